// Ride entrances and exits and the park entrance.
#pragma once

#include <cstdint>

struct MapElement;

int RideEntranceAnimate(int32_t x, int32_t y, int32_t baseHeight);         // tile animation kind 0
int ParkEntranceAnimate(int32_t x, int32_t y, int32_t baseHeight);         // tile animation kind 3
// Removes the whole park entrance that this piece belongs to.
void ParkEntranceRemoveAt(MapElement* element, int32_t x, int32_t y);
