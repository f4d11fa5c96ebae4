// The simulation's one random source. Its two words live in the park state
// block, so a loaded park continues the same sequence. Defined here, inline:
// the guests draw from it at most steps, and a call costs as much as the step.
#pragma once

#include <bit>
#include <cstdint>

#include "core/park_state.h"

// The same step on a caller's pair: t = ror(s1 ^ 0x1234567F, 7); s0 += t;
// s1 = ror(old s0, 3); the new s1 is the number drawn.
inline uint32_t RandomNextFrom(uint32_t* s0, uint32_t* s1)
{
    const uint32_t oldS0 = *s0;
    const uint32_t t = std::rotr(*s1 ^ 0x1234567Fu, 7);
    *s0 = t + oldS0;
    *s1 = std::rotr(oldS0, 3);
    return *s1;
}

// Steps g_ParkState.randomState.
inline uint32_t RandomNext()
{
    return RandomNextFrom(&g_ParkState.randomState[0], &g_ParkState.randomState[1]);
}
