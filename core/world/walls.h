// Walls and their commands.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"

struct MapElement;

// 42: remove the wall on an edge at a base height.
void WallRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t edge, int32_t baseHeight, int32_t, int32_t,
                int32_t* cost, int32_t*, int32_t*);

// Removes every wall of the tile whose clearance is above z / 8 and whose
// base is below (z + height) / 8 (z and height in z units).
void WallsRemoveInHeightRange(int32_t x, int32_t y, int32_t z, int32_t height);

int WallAnimateDoors(int32_t x, int32_t y, int32_t baseHeight);      // tile animation kind 12
int WallAnimateScroll(int32_t x, int32_t y, int32_t baseHeight);     // tile animation kind 13
