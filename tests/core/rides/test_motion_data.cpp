#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/rides/motion_data.h"

TEST(MotionData, BuiltInBlobStartsWithStraightRun)
{
    ASSERT_TRUE(MotionDataInit());
    const uint8_t* path = MotionDataGetPath(0, 0);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(MotionDataGetPathLength(path), 32);
    MotionEntry entries[3];
    std::memcpy(entries, path, sizeof entries);
    // Copies: the record is packed, so its fields must not be bound by reference.
    EXPECT_EQ(int{entries[0].x}, 31);
    EXPECT_EQ(int{entries[0].y}, 16);
    EXPECT_EQ(int{entries[1].x}, 30);
    EXPECT_EQ(int{entries[2].x}, 29);
    const uint8_t* list = MotionDataGetList(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[-1], 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(list[i], i);
}

TEST(MotionData, OutOfRangeLookupsGiveNull)
{
    ASSERT_TRUE(MotionDataInit());
    EXPECT_EQ(MotionDataGetPath(17, 0), nullptr);
    EXPECT_EQ(MotionDataGetPath(-1, 0), nullptr);
    EXPECT_EQ(MotionDataGetPath(0, 100000), nullptr);
    EXPECT_EQ(MotionDataGetList(9), nullptr);

    std::vector<uint8_t> damaged(12, 0);
    damaged[4] = 0xFF; // group table far past the end
    EXPECT_FALSE(MotionDataInit(damaged.data(), damaged.size()));
    EXPECT_EQ(MotionDataGetPath(0, 0), nullptr);
    EXPECT_EQ(MotionDataGetList(0), nullptr);
    MotionDataInit();
}
