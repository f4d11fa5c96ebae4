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

#include "core/rides/track_tables.h"

// Every piece's path starts on its entry edge and ends at the height of its
// end, so a car runs on from one piece to the next.
TEST(MotionData, EveryTrackTypeHasAPathFromItsStartToItsEnd)
{
    ASSERT_TRUE(MotionDataInit());
    for (int type = 0; type < 256; ++type) {
        const uint8_t* path = MotionDataGetTrackPath(type);
        ASSERT_NE(path, nullptr) << type;
        int count = MotionDataGetPathLength(path);
        ASSERT_EQ(count, static_cast<int>(kTrackPieceLength[type])) << type;
        MotionEntry last;
        std::memcpy(&last, path + (count - 1) * sizeof last, sizeof last);
        EXPECT_EQ(int{last.z}, kTrackPieceEndsMain[type].endZ) << type;
        EXPECT_LT(last.orientation[0], 32) << type;
    }
    const uint8_t* circle = MotionDataGetPath(kMotionFlatGroup, 0);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(MotionDataGetPathLength(circle), 64);
}

#include <cmath>

// A car keeps its pace through a piece: the entries lie evenly along the
// path, so its first and last steps (those next to the joints, where a car
// runs on from the piece before or onto the next) are no longer or shorter
// than those in its middle, beyond what whole map units allow.
TEST(MotionData, EntriesAreEvenlySpacedUpToTheJoints)
{
    ASSERT_TRUE(MotionDataInit());
    auto entry = [](const uint8_t* path, int i) {
        MotionEntry e;
        std::memcpy(&e, path + i * sizeof e, sizeof e);
        return e;
    };
    auto span = [&](const uint8_t* path, int from, int to) {
        const MotionEntry a = entry(path, from);
        const MotionEntry b = entry(path, to);
        return std::hypot(std::hypot(b.x - a.x, b.y - a.y), b.z - a.z);
    };
    for (int type = 0; type < 256; ++type) {
        const uint8_t* path = MotionDataGetTrackPath(type);
        const int n = MotionDataGetPathLength(path);
        if (n < 12)
            continue;
        const double middle = std::max(span(path, n / 2 - 2, n / 2 + 2), 0.5);
        for (double end : {span(path, 0, 4), span(path, n - 5, n - 1)}) {
            EXPECT_LT(end / middle, 2.0) << type;
            EXPECT_GT(end / middle, 0.5) << type;
        }
    }
}

#include <cstdlib>

// On a banked turn the cars lean into it: the bank on every step of a piece
// that turns is the side it turns to (left as the heading falls, right as it
// rises), whichever form of the turn, its mirror or its reverse.
TEST(MotionData, CarsOnABankedTurnLeanIntoIt)
{
    ASSERT_TRUE(MotionDataInit());
    int turnsSeen = 0;
    for (int type = 0; type < 256; ++type) {
        const uint8_t* path = MotionDataGetTrackPath(type);
        ASSERT_NE(path, nullptr) << type;
        const int count = MotionDataGetPathLength(path);
        std::vector<MotionEntry> entries(static_cast<size_t>(count));
        std::memcpy(entries.data(), path, entries.size() * sizeof(MotionEntry));
        int turned = 0;
        bool banked = false;
        for (size_t i = 0; i < entries.size(); ++i) {
            const int bank = entries[i].orientation[2];
            banked = banked || bank == kTrackBankLeft || bank == kTrackBankRight;
            if (i > 0)
                turned += ((entries[i].orientation[0] - entries[i - 1].orientation[0] + 48) & 31) - 16;
        }
        if (!banked || std::abs(turned) < 4)
            continue;
        ++turnsSeen;
        const int into = turned < 0 ? kTrackBankLeft : kTrackBankRight;
        for (size_t i = 0; i < entries.size(); ++i) {
            const int bank = entries[i].orientation[2];
            if (bank == kTrackBankLeft || bank == kTrackBankRight) {
                ASSERT_EQ(bank, into) << "track type " << type << ", step " << i;
            }
        }
    }
    EXPECT_EQ(turnsSeen, 32); // 22, 23, 44, 45, 87-94, 102-105, 137-140, 178-181, 217-224
}
