// Water: the water level of each tile (kept in its surface element), the
// per-tile water primitive and the commands that raise and lower water over
// the tool's selection, the loaded water object's fields, and the lake of the
// designer workspace.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"

constexpr uint16_t kTextWaterLowerTitle = 1166;
constexpr uint16_t kTextWaterRaiseTitle = 1167;

constexpr int32_t kWaterSetLevelPrice = 250;
constexpr int kWaterHighest = 58;            // heights of 59 and more are refused as too high
constexpr uint8_t kWaterWorkspaceLevel = 7;  // the lake of the designer workspace
constexpr uint8_t kWaterLowLandHeight = 13;  // land at or below this height goes under that lake

// The per-tile primitive: the water surface of (x, y) to a height (units, even;
// the level becomes height / 2, or none when the land is not below it). Run
// directly by commands 26 and 27 with their flags; returns the cost or
// g_iMoneyFail with g_uErrorMessageId set.
int32_t WaterSetLevel(int32_t x, int32_t y, GameCommandFlags flags, int32_t height);

// 26 and 27: raise the lowest or lower the highest water of an area.
void WaterRaiseArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t, int32_t,
                    int32_t* cost, int32_t*, int32_t*);
void WaterLowerArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t, int32_t,
                    int32_t* cost, int32_t*, int32_t*);

// Tool operations of the water screen, over the tool selection.
void WaterToolQueryCosts(int32_t* raiseCost, int32_t* lowerCost);
int32_t WaterToolLower(GameCommandFlags flags);
int32_t WaterToolRaise(GameCommandFlags flags);
int32_t WaterToolApply(bool raise, int32_t* result, bool silent);

// Water level 7 on every tile with 1 <= tx, ty <= 254 whose base height is 13 or less.
void MapFillLowLandWithWater();

// The loaded water object (object type 9, one slot); its loader fills this
// and clears it again on unload.
constexpr uint8_t kWaterObjectFlagBirds = 0x01; // water birds visit the park's lakes
struct WaterObject {
    uint16_t nameStringId;  // 0 when no water object is loaded
    uint32_t imageBase;
    uint32_t paletteImage1; // image base + 1
    uint32_t paletteImage4; // image base + 4
    uint8_t flags;
};
extern WaterObject g_WaterObject;
// The water object's image base as the palette takes it, set by its load and
// cleared by its unload (0xFFFFFFFF = none).
extern uint32_t g_uWaterObjectImageBase;

// Whether the loaded water object invites water birds.
bool WaterObjectBirdsVisit();
