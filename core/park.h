// The park: rating, value, guest arrival and park settings.
#pragma once

#include <cstdint>

#include "core/game_command.h"

void ParkUpdate(); // once per unpaused simulation tick; nothing in the editor modes

// 34: open or close the park, or set the item price flags; option in b, value through extra1.
void ParkSetOption(int32_t x, int32_t y, GameCommandFlags flags, int32_t, int32_t option, int32_t, int32_t,
                   int32_t* cost, int32_t* value, int32_t*);
