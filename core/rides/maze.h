// Mazes: the maze commands.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"

constexpr int kMazeRideType = 20;    // the ride type of hedge mazes
constexpr int kMazeTrackType = 101;  // the one track type of a maze tile

// The room a maze tile claims above its base, in height steps of 8 units:
// the ride type's vehicle clearance, as a piece laid by the place command
// claims it.
int MazeClearanceSteps();

// 38: x, y on an 8-unit grid; direction 0-3 or 4 none; mode 0 build hedge, 1 move only, 2 clear hedge.
void GameCommandMaze(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t ride, int32_t direction,
                     int32_t mode, int32_t* cost, int32_t*, int32_t*);
// 49: one maze tile of a design with its 16 wall bits.
void GameCommandPlaceMazeDesignTile(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t ride,
                                    int32_t maskLow, int32_t maskHigh, int32_t* cost, int32_t*, int32_t*);
