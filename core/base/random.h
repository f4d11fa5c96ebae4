// The simulation's one random source. Its two words live in the park state
// block, so a loaded park continues the same sequence.
#pragma once

#include <cstdint>

uint32_t RandomNext();                            // steps g_ParkState.randomState
uint32_t RandomNextFrom(uint32_t* s0, uint32_t* s1); // the same step on a caller's pair
