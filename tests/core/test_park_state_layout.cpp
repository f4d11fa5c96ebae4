// What the layout's compile-time checks cannot say: that each saved value's
// name is bound to the bytes the file format gives it, and that unaligned
// fields store their values little-endian without touching their neighbours.
#include <gtest/gtest.h>

#include <cstring>

#include "core/park_state.h"

namespace {

// Views the live global block as raw bytes. Reading an object through `uint8_t` is allowed by the
// aliasing rules, so the tests can look at stored bytes directly.
const uint8_t* BlockBytes() { return reinterpret_cast<const uint8_t*>(&g_ParkState); }

// `p` must point into `g_ParkState`: the difference is meaningful only inside one object, and a
// pointer before the block would wrap to a huge `size_t`.
size_t OffsetInBlock(const void* p) { return static_cast<size_t>(static_cast<const uint8_t*>(p) - BlockBytes()); }

} // namespace

TEST(UnalignedTest, RoundTripsAtEveryMisalignment)
{
    // With the extra 1 added below, shifts 0 to 3 put the word at offsets 1 to 4, which covers all
    // four remainders modulo 4.
    for (size_t shift = 0; shift < 4; ++shift) {
        // The aligned buffer makes the misalignment depend on the offset alone, not on where the
        // stack happens to place the array.
        alignas(8) uint8_t buffer[16];
        std::memset(buffer, 0xEE, sizeof buffer);
        // The extra 1 leaves a 0xEE guard byte in front of the word even at shift 0.
        auto* word = reinterpret_cast<Unaligned<uint32_t>*>(buffer + 1 + shift);
        *word = 0x11223344u;
        EXPECT_EQ(static_cast<uint32_t>(*word), 0x11223344u) << "shift " << shift;
        // Guard byte, the four value bytes with the lowest first, guard byte: a store that is one
        // byte too wide on either side fails the comparison.
        const uint8_t expected[6] = {0xEE, 0x44, 0x33, 0x22, 0x11, 0xEE};
        EXPECT_EQ(std::memcmp(buffer + shift, expected, sizeof expected), 0) << "shift " << shift;
    }
}

TEST(UnalignedTest, KeepsSignedValues)
{
    uint8_t buffer[5] = {};
    auto* value = reinterpret_cast<Unaligned<int32_t>*>(buffer + 1);
    *value = -3;
    EXPECT_EQ(value->Load(), -3);
    // -3 is 0xFFFFFFFD, so the lowest byte 0xFD comes first and the top byte 0xFF lies at the end
    // of the buffer.
    EXPECT_EQ(buffer[1], 0xFD);
    EXPECT_EQ(buffer[4], 0xFF);
    EXPECT_EQ(buffer[0], 0);
}

TEST(ParkStateNamesTest, EachNameIsBoundToItsPlaceInTheBlock)
{
    // Two base offsets that keep the table readable: `g_iParkCash` is expected at 5412884 + 32 =
    // 5412916.
    constexpr size_t park = 5417880;
    constexpr size_t tail = 5412884;
    struct Case {
        const char* name;
        const void* address;
        size_t offset;
    };
    // `g_uGameTicks` and `g_uTickCount` have the same offset on purpose: they are two names for
    // one counter. Changing an offset here means changing the saved format.
    const Case cases[] = {
        {"g_GameDate", &g_GameDate, 0},
        {"g_uScenarioTicks", &g_uScenarioTicks, 4},
        {"g_aRandomState", &g_aRandomState, 8},
        {"g_aEntities", &g_aEntities, 1572884},
        {"g_iParkCash", &g_iParkCash, tail + 32},
        {"g_iParkLoan", &g_iParkLoan, tail + 36},
        {"g_uParkFlags", &g_uParkFlags, tail + 40},
        {"g_uMapSizeUnits", &g_uMapSizeUnits, park + 240},
        {"g_uMapSizeOuterUnits", &g_uMapSizeOuterUnits, park + 242},
        {"g_uMapSize", &g_uMapSize, park + 244},
        {"g_uMapSizeMaxUnits", &g_uMapSizeMaxUnits, park + 246},
        {"g_uSurfaceUpdateCursor", &g_uSurfaceUpdateCursor, park + 248},
        {"g_uCompactCursor", &g_uCompactCursor, park + 252},
        {"g_aBanners", &g_aBanners, park + 6628},
        {"g_uGameTicks", &g_uGameTicks, park + 41396},
        {"g_uTickCount", &g_uTickCount, park + 41396},
        {"g_aMapAnimations", &g_aMapAnimations, park + 196448},
        {"g_uMapAnimationCount", &g_uMapAnimationCount, park + 208448},
        {"g_uLandPrice", &g_uLandPrice, 5415360},
        {"g_uConstructionRightsPrice", &g_uConstructionRightsPrice, 5415362},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OffsetInBlock(c.address), c.offset) << c.name;
}

TEST(ParkStateNamesTest, WritesThroughNamesLandInTheBlockLittleEndian)
{
    // 0x0196 has different low and high bytes, so swapped storage would show: 0x96 is expected at
    // 244 and 0x01 at 245.
    g_uMapSize = 0x0196;
    g_uGameTicks = 0x0A0B0C0D;
    const uint8_t* bytes = BlockBytes();
    EXPECT_EQ(bytes[5417880 + 244], 0x96);
    EXPECT_EQ(bytes[5417880 + 245], 0x01);
    EXPECT_EQ(bytes[5417880 + 41396], 0x0D);
    EXPECT_EQ(bytes[5417880 + 41399], 0x0A);
    EXPECT_EQ(g_ParkState.park.mapSizeTiles, 0x0196);
    EXPECT_EQ(g_uTickCount, 0x0A0B0C0Du);
}

TEST(ParkStateLayoutTest, UnalignedFieldsOfTheBlockStoreInPlace)
{
    // A news subject, a research item and a staff patrol word all lie off
    // their natural alignment inside the block.
    NewsItem& news = g_ParkState.park.newsArchive[49];
    // The neighbours are cleared first, so that a subject store that spills onto them is noticed
    // below.
    news.type = 0;
    news.displayTicks = 0;
    news.subject = 0xCAFEF00Du;
    EXPECT_EQ(news.subject.Load(), 0xCAFEF00Du);
    EXPECT_EQ(news.type, 0);
    EXPECT_EQ(news.displayTicks, 0);
    // The subject starts 2 bytes into the item, and its lowest byte, 0x0D, comes first.
    EXPECT_EQ(BlockBytes()[OffsetInBlock(&news) + 2], 0x0D);

    ResearchItem& item = g_ParkState.park.researchList[499];
    item.item = kResearchMarkerEnd;
    item.category = 6;
    EXPECT_EQ(item.item.Load(), -3);
    // Confirms that this item really is misaligned; otherwise the check above would prove nothing
    // about unaligned access.
    EXPECT_EQ(OffsetInBlock(&item) % 4, 3u);

    Unaligned<uint32_t>& word = g_ParkState.park.staffPatrols.staff[199].words[127];
    word = 0x80000001u;
    EXPECT_EQ(OffsetInBlock(&word) % 4, 2u);
    EXPECT_EQ(word.Load(), 0x80000001u);
    // Relies on this word being zero beforehand, as the test does not clear it.
    EXPECT_EQ(g_ParkState.park.staffPatrols.types[0].words[0].Load(), 0u);
}

TEST(ParkStateLayoutTest, EntityVehicleNamesShareTheHeaderBytes)
{
    // Writes through one set of names and reads through the other, which works only while both
    // describe the same bytes.
    Entity& e = g_aEntities[14999];
    e.spriteDirection = 17;
    e.typeByte31 = 200;
    e.typeWord32 = 0x1234;
    EXPECT_EQ(e.heading, 17);
    EXPECT_EQ(e.frame, 200);
    EXPECT_EQ(e.subFrame, 0x34); // the low byte of the word at 32
}
