// Footpaths and queue lines: the per-tick sweep and the path commands.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"

struct MapElement;

void PathWideFlagsSweep(); // once per simulation tick

// 17: place a path or queue (or change the one there).
void PathPlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t type, int32_t slope, int32_t addition,
               int32_t* cost, int32_t*, int32_t*);
// 18: place a path with explicit edges.
void PathPlaceWithEdges(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t type, int32_t shape, int32_t,
                        int32_t* cost, int32_t*, int32_t*);
// 19: remove a path.
void PathRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t, int32_t, int32_t, int32_t* cost,
                int32_t*, int32_t*);

// Flags of the path addition object loaded in a slot (0-14; 0 for an empty slot).
constexpr uint16_t kPathAdditionFlagJets = 0x10;     // the addition is a jumping-jet fountain
constexpr uint16_t kPathAdditionFlagSnowJets = 0x20; // a snow-jet fountain
uint16_t PathAdditionObjectFlags(int slot);
// The flags of a footpath element's addition (byte 5: bits 0-3 the slot + 1,
// bit 7 broken); 0 without one or while it is broken.
uint16_t PathElementAdditionFlags(const MapElement& path);

int PathQueueBannerAnimate(int32_t x, int32_t y, int32_t baseHeight); // tile animation kind 1
void PathWideFlagsSweepReset();                                       // the sweep starts again at (0, 0)

// Takes the connections of the neighbouring paths away from an element that is about to go.
void PathUnlinkNeighbours(int32_t x, int32_t y, MapElement* element);
