// The park: rating, value, guest arrival and park settings, and the bits of
// the park flag word (g_uParkFlags, kept in the park state block) that other
// modules test.
#pragma once

#include <cstdint>

#include "core/game_command.h"
#include "core/park_state.h"

constexpr uint32_t kParkFlagLandscapeLocked = 1u << 2; // outside the scenario editor the land and water stay as they are
constexpr uint32_t kParkFlagTallSceneryKept = 1u << 3; // small scenery taller than 64 is not cleared away by construction
constexpr uint32_t kParkFlagRealNames = 1u << 4; // guests carry given names, not numbers
constexpr uint32_t kParkFlagHeightLimit = 1u << 5; // nothing may be built far above the land
constexpr uint32_t kParkFlagEntityReserveLinked = 1u << 20; // entity records 10,000-14,999 are in the free list

void ParkUpdate(); // once per unpaused simulation tick; nothing in the editor modes

// 34: open or close the park, or set the item price flags; option in b, value through extra1.
void ParkSetOption(int32_t x, int32_t y, GameCommandFlags flags, int32_t, int32_t option, int32_t, int32_t,
                   int32_t* cost, int32_t* value, int32_t*);
