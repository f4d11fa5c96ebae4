// Clearance checks: the map's buildable area, other elements by quarter,
// previews, land corners, water, the height limit, callbacks and the
// obstruction texts.
#include <gtest/gtest.h>

#include "core/base/game_command.h"
#include "core/park/park.h"
#include "core/text/text_format.h"
#include "core/world/clearance.h"
#include "tests/core/map_fixture.h"
#include "tests/engine/log_capture.h"

namespace {

// Puts elements on one tile, asks MapCheckClearance whether a height range may be built there, and
// reads the outcome from the returned bool, g_uErrorMessageId and g_bClearanceFlags. Those globals
// outlive a call, so the table-driven checks set the error back to 0xFFFF before they compare a
// message. The callback tests pass lambdas without captures, which reach the test only through
// globals and a static counter. Heights are in element units, with the fixture's land at 14, and
// the low four bits of the quarter mask pick parts of the tile.
constexpr int32_t kX = T(40);
constexpr int32_t kY = T(50);

class ClearanceTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        // 0xFFFF stands for no message, and a check that succeeds must leave it in place.
        g_uErrorMessageId = 0xFFFF;
        // The counter is static and would otherwise carry its count into the next test.
        s_callbackCalls = 0;
    }
    static MapElement* Surface() { return MapGetSurfaceElement(kX, kY); }
    static uint16_t Argument16(size_t offset)
    {
        // Low byte first: 0x8003 is read from the bytes 03 and 80.
        return static_cast<uint16_t>(g_aTextArgs.bytes[offset] | g_aTextArgs.bytes[offset + 1] << 8);
    }
    // Static because a lambda that converts to a plain callback pointer cannot capture the test
    // object.
    static inline int s_callbackCalls = 0;
};

TEST_F(ClearanceTest, OnlyTheInteriorOfTheMapIsBuildable)
{
    struct Case {
        int32_t x, y;
        bool ok;
    };
    // 4768 is 149 * 32, so tile 148 is accepted and tile 149 is not. The heights 20 to 24 are
    // clear of the land at 14, which leaves the position to decide.
    const Case cases[] = {
        {0, kY, false}, {31, kY, false}, {kX, 31, false}, {32, 32, true},
        {T(148), T(148), true}, {4768, kY, false}, {kX, 4768, false}, {T(200), kY, false},
    };
    for (const Case& c : cases) {
        g_uErrorMessageId = 0xFFFF;
        EXPECT_EQ(MapCheckClearance(c.x, c.y, 20, 24, 0x0F), c.ok) << c.x << ", " << c.y;
        EXPECT_EQ(g_uErrorMessageId, c.ok ? 0xFFFF : 1028) << c.x << ", " << c.y;
    }
}

TEST_F(ClearanceTest, OtherElementsCollideBySharedQuartersAndHeights)
{
    // Fills quarters 0 and 1, so mask 0x0C passes at the same height while 0x01 fails.
    Put(kX, kY, MapElementType::Footpath, 20, 24, 0x03);
    // Blocks each quarter at the heights of the last case, so only its preview mark can let that
    // case pass.
    Put(kX, kY, MapElementType::Footpath, 30, 34, 0x0F)->SetPreview(true);
    struct Case {
        const char* name;
        int zLow, zHigh;
        uint32_t quarters;
        bool ok;
    };
    // Ranges that merely touch do not collide: 16 to 20 and 24 to 28 pass beside the path at 20 to
    // 24, while 16 to 21 shares one unit and fails.
    const Case cases[] = {
        {"same range, shared quarter", 20, 24, 0x01, false},
        {"overlapping from below", 16, 21, 0x02, false},
        {"same range, other quarters", 20, 24, 0x0C, true},
        {"just below", 16, 20, 0x0F, true},
        {"just above", 24, 28, 0x0F, true},
        {"a preview is ignored", 30, 34, 0x0F, true},
    };
    for (const Case& c : cases) {
        g_uErrorMessageId = 0xFFFF;
        EXPECT_EQ(MapCheckClearance(kX, kY, c.zLow, c.zHigh, c.quarters), c.ok) << c.name;
        EXPECT_EQ(g_uErrorMessageId, c.ok ? 0xFFFF : 1179) << c.name;
        if (c.ok) {
            EXPECT_EQ(g_bClearanceFlags, kClearanceAboveGround) << c.name;
        }
    }
}

TEST_F(ClearanceTest, LandCornersCollideInTheirQuarters)
{
    struct Case {
        const char* name;
        uint8_t slope;
        int zLow;
        uint32_t quarters;
        bool ok;
    };
    // A raised corner lifts its quarter 2 above the base of 14, so slope 1 blocks quarter 0x01
    // until 16. The steep slope 0x1B has its top corner at 18, while the corner of quarter 0x02
    // stays at 16. In mask 0x11 the high nibble names the same corner as the low one and takes it
    // out of the land test.
    const Case cases[] = {
        {"flat land, at its base", 0x00, 14, 0x0F, true},
        {"slope 1: raised corner's quarter", 0x01, 14, 0x01, false},
        {"slope 1: the opposite quarter", 0x01, 14, 0x04, true},
        {"slope 1: above the raised corner", 0x01, 16, 0x01, true},
        {"steep 0x1B: its top corner is 4 up", 0x1B, 17, 0x01, false},
        {"steep 0x1B: at its top corner", 0x1B, 18, 0x01, true},
        {"steep 0x1B: another raised corner is 2 up", 0x1B, 16, 0x02, true},
        {"high nibble leaves the corner out", 0x01, 14, 0x11, true},
        {"high nibble 0xF skips the land", 0x0F, 10, 0xFF, true},
        {"below the base", 0x00, 12, 0x0F, false},
    };
    for (const Case& c : cases) {
        // The cases share one tile, so the slope is written even when it is 0x00, to undo the
        // previous case.
        Surface()->data[0] = c.slope;
        g_uErrorMessageId = 0xFFFF;
        EXPECT_EQ(MapCheckClearance(kX, kY, c.zLow, c.zLow + 4, c.quarters), c.ok) << c.name;
        if (!c.ok) {
            EXPECT_EQ(g_uErrorMessageId, 933) << c.name;
        }
    }
}

TEST_F(ClearanceTest, FlagsTellUndergroundAndWater)
{
    struct Case {
        const char* name;
        uint8_t water;
        int zLow, zHigh;
        bool ok;
        uint8_t flags;
        uint16_t error;
    };
    // Water is stored in steps of two height units, so 9 puts the surface at 18. The range 16 to
    // 20 crosses it and is allowed with the water flag set, 14 to 17 stays below it and is
    // refused, and a range starting at 18 is not in water.
    const Case cases[] = {
        {"above the land", 0, 14, 18, true, kClearanceAboveGround, 0xFFFF},
        {"wholly below the land", 0, 4, 14, true, kClearanceUnderground, 0xFFFF},
        {"through the water surface", 9, 16, 20, true, kClearanceAboveGround | kClearanceInWater, 0xFFFF},
        {"wholly under water", 9, 14, 17, false, kClearanceAboveGround | kClearanceInWater, 1029},
        {"under water, flat tile, nothing else", 9, 15, 16, false, kClearanceAboveGround | kClearanceInWater, 1029},
        {"on the water surface", 9, 18, 22, true, kClearanceAboveGround, 0xFFFF},
    };
    for (const Case& c : cases) {
        Surface()->data[1] = c.water;
        g_uErrorMessageId = 0xFFFF;
        EXPECT_EQ(MapCheckClearance(kX, kY, c.zLow, c.zHigh, 0x0F), c.ok) << c.name;
        EXPECT_EQ(g_bClearanceFlags, c.flags) << c.name;
        EXPECT_EQ(g_uErrorMessageId, c.error) << c.name;
    }
}

TEST_F(ClearanceTest, HeightLimitStopsVolumesFarAboveTheLand)
{
    g_uParkFlags = kParkFlagHeightLimit;
    // The limit counts from the land at 14 to the top of the range: 32 is 18 above and passes, 33
    // is 19 above and fails.
    EXPECT_TRUE(MapCheckClearance(kX, kY, 20, 14 + 18, 0x0F));
    EXPECT_FALSE(MapCheckClearance(kX, kY, 20, 14 + 19, 0x0F));
    EXPECT_EQ(g_uErrorMessageId, 1035);
    g_uParkFlags = 0;
    EXPECT_TRUE(MapCheckClearance(kX, kY, 20, 14 + 19, 0x0F));
}

TEST_F(ClearanceTest, CallbackDecidesAboutEachCollidingElement)
{
    Put(kX, kY, MapElementType::SmallScenery, 20, 24);
    Put(kX, kY, MapElementType::Footpath, 22, 26);

    // Lets small scenery pass and removes it, stepping the walk back.
    auto clearScenery = [](MapElement** element) -> int {
        ++s_callbackCalls;
        if ((*element)->GetType() != MapElementType::SmallScenery)
            return 0;
        MapElementRemove(*element);
        // The element that followed moves into this slot, and without the step back the walk's
        // increment would jump over it.
        --*element;
        return 1;
    };
    EXPECT_FALSE(MapCheckClearanceWithCallback(kX, kY, 20, 26, 0x0F, clearScenery));
    EXPECT_EQ(s_callbackCalls, 2);
    EXPECT_EQ(g_uErrorMessageId, 1179); // the footpath is named
    // The scenery stays removed although the check as a whole failed; 14 is the land and 22 the
    // path.
    EXPECT_EQ(Bases(kX, kY), (std::vector<int>{14, 22}));
    // The unary plus turns the lambda into the plain function pointer that the global still holds
    // after the call.
    EXPECT_EQ(g_fnClearanceCallback, +clearScenery);
}

TEST_F(ClearanceTest, CallbackThatFailsWithANullPointerKeepsItsError)
{
    Put(kX, kY, MapElementType::Footpath, 20, 24);
    // A null element leaves the check nothing to name, so the callback's 4242 must survive instead
    // of the path's 1179.
    auto refuse = [](MapElement** element) -> int {
        *element = nullptr;
        g_uErrorMessageId = 4242;
        return 0;
    };
    EXPECT_FALSE(MapCheckClearanceWithCallback(kX, kY, 20, 24, 0x0F, refuse));
    EXPECT_EQ(g_uErrorMessageId, 4242);
}

TEST_F(ClearanceTest, CallbackMayLetWaterPassOrRestartTheWalk)
{
    Surface()->data[1] = 9;
    auto allowAll = [](MapElement**) -> int { return 1; };
    // 14 to 17 lies under the water surface at 18, which is refused without a callback. Accepting
    // it does not hide the water: the flag is still set.
    EXPECT_TRUE(MapCheckClearanceWithCallback(kX, kY, 14, 17, 0x0F, allowAll));
    EXPECT_NE(g_bClearanceFlags & kClearanceInWater, 0);

    auto refuse = [](MapElement**) -> int { return 0; };
    EXPECT_FALSE(MapCheckClearanceWithCallback(kX, kY, 14, 17, 0x0F, refuse));
    EXPECT_EQ(g_uErrorMessageId, 1029);

    // Restarting without removing anything would never end.
    Surface()->data[1] = 0;
    Put(kX, kY, MapElementType::Footpath, 20, 24);
    auto restart = [](MapElement** element) -> int {
        ++s_callbackCalls;
        *element = MapGetFirstElement(kX, kY) - 1;
        return 1;
    };
    LogCapture log;
    EXPECT_FALSE(MapCheckClearanceWithCallback(kX, kY, 20, 24, 0x0F, restart));
    // The path collides again on each round, so the walk has to give up after a few, report
    // failure and log it.
    EXPECT_LE(s_callbackCalls, 4);
    EXPECT_TRUE(log.Contains("Clearance: "));
}

TEST_F(ClearanceTest, ObstructionErrorNamesTheElement)
{
    // Ride 7 is the one the track elements below refer to in byte7.
    RideRecord& ride = g_ParkState.park.rides[7];
    ride.name = 0x8003;
    ride.nameArguments[0] = 11;
    ride.nameArguments[1] = 12;
    struct Case {
        const char* name;
        MapElementType type;
        uint8_t byte4;
        uint8_t byte5;
        uint8_t byte7;
        uint16_t error;
    };
    // For entrances byte4 selects the message: 0, 1 and 2 give 934, 935 and 936, and 3 falls back
    // to the general 881.
    const Case cases[] = {
        {"footpath", MapElementType::Footpath, 0, 0, 0, 1179},
        {"track", MapElementType::Track, 0, 0, 7, 1411},
        {"small scenery", MapElementType::SmallScenery, 3, 0, 0, 1411},
        {"ride entrance", MapElementType::Entrance, 0, 0, 0, 934},
        {"ride exit", MapElementType::Entrance, 1, 0, 0, 935},
        {"park entrance", MapElementType::Entrance, 2, 0, 0, 936},
        {"other entrance", MapElementType::Entrance, 3, 0, 0, 881},
        {"wall", MapElementType::Wall, 5, 0, 0, 1411},
        {"large scenery", MapElementType::LargeScenery, 5, 0x01, 0, 1411},
        {"banner", MapElementType::Banner, 0, 0, 0, 881},
    };
    for (const Case& c : cases) {
        MapElement element = {0, 0, 20, 24, {{c.byte4, c.byte5, 0, c.byte7}}};
        element.SetType(c.type);
        MapSetObstructionError(&element);
        EXPECT_EQ(g_uErrorMessageId, c.error) << c.name;
    }
    MapElement track = {0, 0, 20, 24, {{0, 0, 0, 7}}};
    track.SetType(MapElementType::Track);
    MapSetObstructionError(&track);
    // The ride's name comes first and its own arguments follow it, two bytes each.
    EXPECT_EQ(Argument16(0), 0x8003);
    EXPECT_EQ(Argument16(2), 11);
    EXPECT_EQ(Argument16(4), 12);
    MapSetObstructionError(Surface());
    EXPECT_EQ(g_uErrorMessageId, 933);
}

} // namespace
