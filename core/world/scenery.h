// Small scenery: elements, objects and commands.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"

struct MapElement;
void SceneryTabsRefresh(); // rebuilds the scenery tool's tabs from the loaded groups and invented items

// 14: remove the small scenery item at a base height.
void SmallSceneryRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t baseHeight, int32_t slot,
                        int32_t elementByte0, int32_t, int32_t* cost, int32_t*, int32_t*);
// 15: place an item; placement = quadrant | direction << 8, colours = primary | secondary << 8.
void SmallSceneryPlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t slot, int32_t placement,
                       int32_t colours, int32_t* cost, int32_t*, int32_t*);

// One ageing step of a small scenery element (the surface update visits it).
void SmallSceneryAge(int32_t x, int32_t y, MapElement* element);
// Of the small scenery object loaded in a slot: its height (z units) and its
// removal price (whole currency units, may be negative); 0 for an empty slot.
uint8_t SmallSceneryObjectHeight(int slot);
int16_t SmallSceneryObjectRemovalPrice(int slot);

int SmallSceneryAnimate(int32_t x, int32_t y, int32_t baseHeight);            // tile animation kind 2

// Every scenery item invented (the editors show everything).
void SceneryMarkAllInvented();
