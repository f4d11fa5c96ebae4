// Large scenery and scenery groups.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"

struct MapElement;
// The items of a loaded scenery group (object type 7): each a scenery id,
// the object's slot plus its type's base (0 small scenery, 256 path
// additions, 512 walls, 768 large scenery, 1024 banners).
int SceneryGroupItemCount(int slot); // 0 when the slot is empty
uint16_t SceneryGroupItem(int slot, int index);

// 44: remove a large scenery item by one of its pieces.
void LargeSceneryRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t baseHeight, int32_t piece,
                        int32_t direction, int32_t, int32_t* cost, int32_t*, int32_t*);

// From any piece, the element of piece 0 at the item's origin; null when none.
MapElement* LargeSceneryFindFirstPiece(int32_t x, int32_t y, MapElement* element);
// Puts every piece of the item into the placement preview list (after
// emptying it and setting its mode to 4, unless appending).
void LargeSceneryHighlight(MapElement* element, int32_t x, int32_t y, bool append);

int LargeSceneryAnimate(int32_t x, int32_t y, int32_t baseHeight);            // tile animation kind 11
