// Clearance checks: is a volume of a tile, in the quarters something new
// occupies, free of other elements, of the land and of water, and inside the
// buildable map? The obstructing element is named in the error text.
#pragma once

#include <cstdint>

struct MapElement;

// g_bClearanceFlags: facts the last check leaves for its caller.
constexpr uint8_t kClearanceAboveGround = 0x01;
constexpr uint8_t kClearanceUnderground = 0x02; // wholly below the land surface
constexpr uint8_t kClearanceInWater = 0x04;     // reaches into water
extern uint8_t g_bClearanceFlags;

// Gets the address of the walk's current element pointer; returns non-zero
// to let the element pass. It may remove the element and step the pointer
// back one slot, or set it to the slot before the tile's first element to
// restart the walk; returning 0 with the pointer null fails with the error
// id the callback left.
using ClearanceCallback = int (*)(MapElement** element);
extern ClearanceCallback g_fnClearanceCallback; // the callback of the check in progress

// Quarters mask: bits 0-3 the tile quarters the new thing occupies (bit k is
// compared with the other elements' occupied quarters and with land corner
// k); a corner is left out of the land test when bit k + 4 is also set, so a
// high nibble of 0xF skips the land test.
bool MapCheckClearance(int32_t x, int32_t y, int32_t zLow, int32_t zHigh, uint32_t quarters);
bool MapCheckClearanceWithCallback(int32_t x, int32_t y, int32_t zLow, int32_t zHigh, uint32_t quarters,
                                   ClearanceCallback callback);

// Sets g_uErrorMessageId (and the shared text arguments) to name the element.
void MapSetObstructionError(const MapElement* element);
