// RandomNext: t = ror(s1 ^ 0x1234567F, 7); s0 += t; s1 = ror(old s0, 3).
#include "core/base/random.h"

#include <bit>

#include "core/park_state.h"

uint32_t RandomNextFrom(uint32_t* s0, uint32_t* s1)
{
    uint32_t oldS0 = *s0;
    uint32_t t = std::rotr(*s1 ^ 0x1234567Fu, 7);
    *s0 = t + oldS0;
    *s1 = std::rotr(oldS0, 3);
    return *s1;
}

uint32_t RandomNext()
{
    return RandomNextFrom(&g_ParkState.randomState[0], &g_ParkState.randomState[1]);
}
