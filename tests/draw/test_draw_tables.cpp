// The fixed tables of the drawing core.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "draw/station.h"
#include "draw/supports.h"
#include "draw/track_paint_common.h"

// Pins table entries to literal image numbers and tile steps, then checks the support tables
// against each other for image ids claimed twice. The tests share no state and can run in any
// order.
TEST(DrawTables, StationStylesAsTheRidesUseThem)
{
    EXPECT_EQ(StationStyleTable[0].imageWord, 0u);
    EXPECT_EQ(StationStyleTable[1].imageWord, 22472u);
    EXPECT_EQ(StationStyleTable[2].imageWord & 0x7FFFF, 22484u);
    // The low 19 bits are compared on their own above because this word also carries flag bits
    // such as bit 31.
    EXPECT_TRUE(StationStyleTable[2].imageWord & 0x80000000u);
    EXPECT_TRUE(StationStyleTable[8].imageWord & 0x40000000u);
    EXPECT_EQ(StationStyleTable[11].imageWord, 22604u);
}

TEST(DrawTables, PackedTileStepsWrapToNeighbours)
{
    const uint16_t tile = 5 | 7 << 8;
    // The sum is computed as int, so the cast brings it back to 16 bits: 0x0705 plus a step of
    // either -1 or 0xFFFF gives 0x0704.
    EXPECT_EQ(static_cast<uint16_t>(tile + g_aPackedTileSteps[0]), 4 | 7 << 8);
    EXPECT_EQ(static_cast<uint16_t>(tile + g_aPackedTileSteps[1]), 5 | 6 << 8);
    EXPECT_EQ(static_cast<uint16_t>(tile + g_aPackedTileSteps[6]), 6 | 7 << 8);
    EXPECT_EQ(static_cast<uint16_t>(tile + g_aPackedTileSteps[7]), 5 | 8 << 8);
}

TEST(DrawTables, BraceImagesOfTheTwoPinnedSupportTypes)
{
    // Eight kinds use four consecutive images: odd kinds add 1 and kinds 4 to 7 add 2, so kind 6
    // of type 0 is 3404.
    const uint32_t type0[8] = {3402, 3403, 3402, 3403, 3404, 3405, 3404, 3405};
    const uint32_t type11[8] = {3418, 3419, 3418, 3419, 3420, 3421, 3420, 3421};
    for (int kind = 0; kind < 8; kind++) {
        EXPECT_EQ(SupportBraceImage(0, kind), type0[kind]) << kind;
        EXPECT_EQ(SupportBraceImage(11, kind), type11[kind]) << kind;
    }
}

TEST(DrawTables, SupportImagesDoNotOverlap)
{
    // Every support image id the tables name, gathered with its use.
    std::vector<std::pair<uint32_t, uint32_t>> ranges; // [first, last]
    ranges.push_back({kSupportPostBase, kSupportPostAlternate16});
    ranges.push_back({kSupportPostSecondBase, kSupportPostSecondBase + 15});
    ranges.push_back({kSupportFootBase, kSupportFootBase + kSupportSlopeShapes - 1});
    for (int t = 0; t < kSupportTypeCount; t++)
        ranges.push_back({kSupportTypes[t].braceBase, kSupportTypes[t].braceBase + 3});
    for (int s = 0; s < kSupportBlockStyleCount; s++) {
        const SupportBlockStyle& st = kSupportBlockStyles[s];
        ranges.push_back({st.block32, st.block32});
        ranges.push_back({st.block16, st.block16});
        ranges.push_back({st.basePlate, st.basePlate});
        // Adding a shared range twice would fail the strict comparison below.
        if (s != 1 && s != 7) // whole-tile rows share their fitted blocks and top pieces
            ranges.push_back({st.fittedBase, st.fittedBase + kSupportSlopeShapes - 1});
        if (st.topPieceBase != 0 && s != 1 && s != 7)
            ranges.push_back({st.topPieceBase, st.topPieceBase + kSupportTopPieceCount - 1});
    }
    // Once sorted by first id, comparing neighbours is enough: [10, 13] then [14, 14] passes,
    // while [13, 13] fails.
    std::sort(ranges.begin(), ranges.end());
    for (size_t i = 1; i < ranges.size(); i++)
        EXPECT_GT(ranges[i].first, ranges[i - 1].second) << ranges[i].first;
}
