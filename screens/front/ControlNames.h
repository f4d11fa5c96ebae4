// The element names of the front end's controls that have help: the
// screens name their controls with these, and the help table
// (screens/common/HudHelpTable.cpp) reads the same constants, so that a
// renamed control keeps its help.
#pragma once

#include "screens/common/ControlNames.h"

// An option row's controls: its name, then the part.
inline constexpr char kOptionOnOff[] = "OnOff";   // the switch of an on/off row
inline constexpr char kOptionDown[] = "Down";     // the buttons of a row of values
inline constexpr char kOptionUp[] = "Up";

// The rows whose controls have help.
inline constexpr char kOptionSmoothing[] = "Smoothing";
inline constexpr char kOptionGridlines[] = "Gridlines";
inline constexpr char kOptionRealNames[] = "RealNames";
inline constexpr char kOptionExportPlugIns[] = "ExportPlugIns";

inline constexpr auto kNameSmoothingOnOff = JoinName(kOptionSmoothing, kOptionOnOff);
inline constexpr auto kNameGridlinesDown = JoinName(kOptionGridlines, kOptionDown);
inline constexpr auto kNameGridlinesUp = JoinName(kOptionGridlines, kOptionUp);
inline constexpr auto kNameRealNamesOnOff = JoinName(kOptionRealNames, kOptionOnOff);
inline constexpr auto kNameExportPlugInsOnOff = JoinName(kOptionExportPlugIns, kOptionOnOff);
