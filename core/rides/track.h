// Track elements and the tables of track pieces.
#pragma once

#include <cstdint>

struct MapElement;

// Tile animations of kinds 4-8, by the track type they follow.
int TrackAnimateTile112(int32_t x, int32_t y, int32_t baseHeight);
int TrackAnimateTile113(int32_t x, int32_t y, int32_t baseHeight);
int TrackAnimateTile114(int32_t x, int32_t y, int32_t baseHeight);
int TrackAnimateTile120(int32_t x, int32_t y, int32_t baseHeight);
int TrackAnimateTile173(int32_t x, int32_t y, int32_t baseHeight);


// The ride's first track element on the map; false when the ride has none.
bool TrackFindRideStart(int ride, int32_t* x, int32_t* y, MapElement** element);
