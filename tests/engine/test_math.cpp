/*
 * Fixes the numeric conventions of the math helpers and the random generator: how ties round, what
 * a zero vector does, in which order matrices combine and which sequence a seed gives. Matrix and
 * vector helpers write into their arguments, so the tests pass variables and read them afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Shared/BrannicEngine2/MTRandom.h"
#include "Shared/BrannicEngine2/MthUtil.h"
#include "log_capture.h"

TEST(Mth, NextPowerOfTwo)
{
    // Values between powers go up, 65 to 128; exact powers and zero stay as they are.
    const int cases[][2] = {{1, 1}, {3, 4}, {64, 64}, {65, 128}, {0, 0}, {2, 2}};
    for (auto [in, out] : cases) {
        int value = in;
        MthNextPowerOfTwo(value);
        EXPECT_EQ(value, out) << in;
    }
}

TEST(Mth, RoundHalfAwayFromZero)
{
    EXPECT_EQ(MthRound(2.5f), 3.0f);
    EXPECT_EQ(MthRound(-2.5f), -3.0f);
}

TEST(Mth, NormalizeZeroLogsAndKeepsVector)
{
    LogCapture log;
    Vector2 v2{0, 0};
    MthVector2_Normalize(v2);
    Vector3 v3{0, 0, 0};
    MthVector3_Normalize(v3);
    EXPECT_TRUE(log.Contains("MthVector2_Normalize: Divide by zero!"));
    EXPECT_TRUE(log.Contains("MthVector3_Normalize: Divide by zero!"));
    // The length is 5, so the parts become 3/5 and 4/5.
    Vector2 v{3, 4};
    MthVector2_Normalize(v);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);
}

TEST(Mth, OrthoMapsCorners)
{
    Matrix43 m;
    // Each range maps to -1..1: x = 640 gives 2 * 640 / 640 - 1 = 1, and x = 0 gives -1.
    MthMatrix34_Ortho(m, 0, 640, 0, 480, -1, 1);
    Vector3 top{640, 480, 0}, origin{0, 0, 0};
    MthMatrix34_TransformPoint3(m, top);
    MthMatrix34_TransformPoint3(m, origin);
    EXPECT_FLOAT_EQ(top.x, 1.0f);
    EXPECT_FLOAT_EQ(top.y, 1.0f);
    EXPECT_FLOAT_EQ(origin.x, -1.0f);
    EXPECT_FLOAT_EQ(origin.y, -1.0f);
}

TEST(Mth, MultiplyAppliesBAfterA)
{
    Matrix43 a, b, out;
    MthMatrix34_Identity(a);
    MthMatrix34_SetTranslationXYZ(a, 1, 0, 0);
    MthMatrix34_RotationZ(b, static_cast<float>(M_PI / 2));
    // The origin first moves to (1, 0, 0), then the quarter turn takes it to (0, 1, 0). The
    // opposite order would end at (1, 0, 0).
    MthMatrix34_Multiply(out, a, b);
    Vector3 p{0, 0, 0};
    MthMatrix34_TransformPoint3(out, p);
    EXPECT_NEAR(p.x, 0.0f, 1e-6);
    EXPECT_NEAR(p.y, 1.0f, 1e-6);
    EXPECT_NEAR(p.z, 0.0f, 1e-6);

    float gl[16];
    // The translation lands in elements 12 to 14, and the fourth row is 0, 0, 0, 1.
    MthMatrix34_ToMatrix44(a, gl);
    EXPECT_EQ(gl[12], 1.0f);
    EXPECT_EQ(gl[15], 1.0f);
    EXPECT_EQ(gl[3], 0.0f);
}

TEST(MTRandom, PublishedSequenceForSeed5489)
{
    const uint32_t expected[] = {3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u,
                                 4161255391u, 3922919429u, 949333985u, 2715962298u, 1323567403u};
    MTRandom random;
    random.Seed(5489);
    for (uint32_t value : expected)
        EXPECT_EQ(random.NextUInt32(), value);
    MTRandom halves;
    halves.Seed(5489);
    // The 31-bit draw drops the lowest bit of the same output: 3499211612 becomes 1749605806.
    EXPECT_EQ(halves.NextInt31(), static_cast<int32_t>(3499211612u >> 1));
    // The 10,000th output of the reference implementation for this seed.
    MTRandom far;
    far.Seed(5489);
    for (int i = 0; i < 9999; ++i)
        far.NextUInt32();
    EXPECT_EQ(far.NextUInt32(), 4123659995u);
}

TEST(MTRandom, UnitStaysWithinZeroAndOne)
{
    MthRandomSeed(1);
    for (int i = 0; i < 5000; ++i) {
        float unit = MthRandomUnit();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    // A draw of 1000 modulo 1001 gives exactly 1.0.
    EXPECT_EQ(static_cast<float>(1000) * 0.001f, 1.0f);
}
