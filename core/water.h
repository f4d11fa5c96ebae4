// Water levels and the water commands.
#pragma once

#include <cstdint>

#include "core/game_command.h"

// 26 and 27: raise or lower the water over an area.
void WaterRaiseArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t, int32_t,
                    int32_t* cost, int32_t*, int32_t*);
void WaterLowerArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t, int32_t,
                    int32_t* cost, int32_t*, int32_t*);

// Water level 7 on every tile with 1 <= tx, ty <= 254 whose base height is 13 or less.
void MapFillLowLandWithWater();

// Whether the loaded water object invites water birds (its flag bit 0).
bool WaterObjectBirdsVisit();
