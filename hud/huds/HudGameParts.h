// The HUD objects the in-game HUD and the editor HUD own besides the park
// view overlay: the construction tools, the pause object and the tutorial
// hints. Each is made by kind through the table the screens define
// (screens/common/HudPartTypes.cpp), as the screens themselves are made by layout
// type; a kind whose object is not written yet has no maker and opens nothing.
#pragma once

#include <cstdint>

#include "hud/framework/HudObject.h"

enum HudGamePart : int32_t {
    kPartScenery = 0,       // HudScenery: the scenery placement tool
    kPartRide = 1,          // HudRide: ride construction, made for a ride (or a ride type in the editor)
    kPartPath = 2,          // HudPath: the footpath tool
    kPartPause = 3,         // HudPause: the pause menu's object
    kPartTutorial = 4,      // HudTutorialManager: the tutorial hints
};
constexpr int kHudGamePartCount = 5;

using HudPartMaker = HudObject* (*)(int value);

struct HudGamePartRow {
    int32_t part;
    const char* className;
    HudPartMaker make;      // null: not written yet
};

// One row per kind, defined by the screens.
extern const HudGamePartRow g_aHudGameParts[kHudGamePartCount];

// The object of a kind, or null ("HudGame: NAME is not built yet" is logged).
HudObject* HudMakePart(HudGamePart part, int value);
