// The element names of the in-game controls' controls that have help: the
// screens name their controls with these, and the help table
// (screens/common/HudHelpTable.cpp) reads the same constants, so that a
// renamed control keeps its help.
#pragma once

inline constexpr char kNameMain01Park[] = "Main01Park";
inline constexpr char kNameMain01Rides[] = "Main01Rides";
inline constexpr char kNameMain01Guests[] = "Main01Guests";
inline constexpr char kNameMain01Staff[] = "Main01Staff";
inline constexpr char kNameMain01Finance[] = "Main01Finance";
inline constexpr char kNameMain01RotateRight[] = "Main01RotateRight";
inline constexpr char kNameMain01RotateLeft[] = "Main01RotateLeft";
inline constexpr char kNameMain02Terraform[] = "Main02Terraform";
inline constexpr char kNameMain02Scenery[] = "Main02Scenery";
inline constexpr char kNameMain02Path[] = "Main02Path";
inline constexpr char kNameMain02Rides[] = "Main02Rides";
inline constexpr char kNameGuestInfoActivities[] = "GuestInfoActivities";
inline constexpr char kNameGuestInfoActivitiesPrev[] = "GuestInfoActivitiesPrev";
inline constexpr char kNameGuestInfoActivitiesNext[] = "GuestInfoActivitiesNext";
inline constexpr char kNameMessageShowInfo[] = "MessageShowInfo";
