// The game-command dispatcher: every change to the park goes through it.
#pragma once

#include <cstdint>

extern uint16_t g_uErrorMessageId;  // reason of the last failure; 0xFFFF none
