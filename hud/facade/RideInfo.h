// The ride part of an information window's record: filled from the ride,
// and changed through the ride commands by the window's setting numbers.
// Every change refills the record; a refusal leaves its text in it.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"

void FacadeRideInfoFill(const ThingRecord& thing, ObjectInfoRecord* out);
// The ride's detail texts; isRide 0 when no ride has the index.
void FacadeRideDetails(int ride, RideDetailsRecord* out);
void RideInfoApplySetting(int ride, ObjectInfoRecord* info, int setting, int32_t value);
void RideInfoApplyCommand(int ride, ObjectInfoRecord* info, int setting, int32_t value);
void RideInfoApplyViewSetting(int ride, ObjectInfoRecord* info, int setting, int32_t value);
void RideInfoRename(int ride, ObjectInfoRecord* info, const char* text);
// For the vehicles (1) and colours (4) tabs: opens the window's preview view
// once (its id kept in the record) and draws the ride's pictures into it.
void RideInfoUpdatePreview(RideInfoPart* part, int tab, float dt);
// Draws the record's preview view afresh when it is such a view (after a
// change, so that a window not being updated shows it too).
void RideInfoRedrawPreview(const RideInfoPart& part);
bool RideInfoOwnsPreview(int32_t view); // the view is such a preview view
// Whether the preview draws the ride's track; the ride's own picture that
// it draws for its train and car where these are not pictures of their own
// (the structure draws them), else 0.
bool RideInfoTrackPictured(const struct RideRecord& ride);
uint32_t RideInfoOwnPicture(const struct RideRecord& ride);
// Closes the view when it is such a preview view (any other is its owner's).
void RideInfoClosePreview(int32_t view);
// The view was closed with every other (a park loaded): it is no preview now.
void RideInfoForgetPreview(int32_t view);
