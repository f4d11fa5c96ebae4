/*
 * Pins RandomNext to exact values for known seeds in g_ParkState and steps it beside
 * RandomNextFrom.
 */
#include <gtest/gtest.h>

#include "core/base/random.h"
#include "core/park_state.h"

TEST(RandomNext, FromZeroSeeds)
{
    g_ParkState.randomState[0] = 0;
    g_ParkState.randomState[1] = 0;
    EXPECT_EQ(RandomNext(), 0u);
    EXPECT_EQ(g_ParkState.randomState[0], 0xFE2468ACu);
    EXPECT_EQ(g_ParkState.randomState[1], 0u);
    // 0x9FC48D15 is 0xFE2468AC, the state word checked above, rotated right by three bits.
    EXPECT_EQ(RandomNext(), 0x9FC48D15u);
}

TEST(RandomNext, FromCallerPairMatchesGlobalStep)
{
    uint32_t s0 = 0x12345678, s1 = 0x9ABCDEF0;
    g_ParkState.randomState[0] = s0;
    g_ParkState.randomState[1] = s1;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(RandomNextFrom(&s0, &s1), RandomNext());
}
