// Tunnel lists, the station routines and the neighbour test of flat rides.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "core/park_state.h"
#include "draw/paint_recorder.h"
#include "tests/draw/map_fixture.h"
#include "tests/draw/paint_fixture.h"

namespace {

using TunnelsTest = PaintFixture;
using StationsTest = PaintFixture;
using AdjacentPieceTest = PaintFixture;

// The arguments are side, height, type and height offset. Sides 0 and 1 are lists that grow, side
// 2 is a single record, and other side numbers must leave everything as it was. Heights are stored
// in steps of 16, rounded down.
TEST_F(TunnelsTest, SidesAppendAndEndWith255AndSideTwoSetsTheShaft)
{
    PaintPushTunnel(0, 64, 1, -8);         // (64 - 8) >> 4 = 3
    PaintPushTunnel(0, 96, 6, 0);
    PaintPushTunnel(1, 40, 7, 16);
    // 48 >> 4 = 3, kept with type 9 as the one vertical entry.
    PaintPushTunnel(2, 48, 9, 0);
    PaintPushTunnel(3, 48, 2, 0);           // no such side
    PaintPushTunnel(-1, 48, 2, 0);
    PaintPushTunnel(1, 0xFFF8, 3, 16);      // 16-bit sum: 8 >> 4 = 0
    const PaintTileState state = PaintTileStateRead();
    ASSERT_EQ(state.sides[0].size(), 2u);
    EXPECT_EQ(state.sides[0][0].height, 3);
    EXPECT_EQ(state.sides[0][0].type, 1);
    EXPECT_EQ(state.sides[0][1].height, 6);
    EXPECT_EQ(state.sides[0][1].type, 6);
    // The slot after the last entry holds the end mark, so a reader can stop there without the
    // count.
    EXPECT_EQ(g_TunnelList.aSides[0][2].height, kTunnelNone);
    ASSERT_EQ(state.sides[1].size(), 2u);
    EXPECT_EQ(state.sides[1][0].height, 3);
    EXPECT_EQ(state.sides[1][1].height, 0);
    EXPECT_EQ(state.vertical.height, 3);
    EXPECT_EQ(state.vertical.type, 9);
}

// One slot is kept for the end mark, so a list takes at most kTunnelListCapacity - 1 entries.
TEST_F(TunnelsTest, FullListDropsFurtherPushes)
{
    // Stepping by 16 makes each stored height equal its push number, so the height in the last
    // used slot shows that later pushes did not overwrite it.
    for (int i = 0; i < kTunnelListCapacity + 5; i++)
        PaintPushTunnel(0, static_cast<uint16_t>(i * 16), 0, 0);
    EXPECT_EQ(g_TunnelList.aCount[0], kTunnelListCapacity - 1);
    EXPECT_EQ(g_TunnelList.aSides[0][kTunnelListCapacity - 2].height, kTunnelListCapacity - 2);
    EXPECT_EQ(g_TunnelList.aSides[0][kTunnelListCapacity - 1].height, kTunnelNone);
    EXPECT_EQ(g_TunnelList.aCount[1], 0);     // the other side is untouched
    EXPECT_EQ(g_TunnelList.aSides[1][0].height, kTunnelNone);
}

// Writes ride 7's station style byte into the park state for the test.
class StationStyleScope {
public:
    // The ride indexes the array directly, so it must be a valid one.
    StationStyleScope(uint8_t ride, uint8_t style)
        : m_pByte(&g_ParkState.park.rides[ride].stationStyle), m_saved(*m_pByte)
    {
        *m_pByte = style;
    }
    // Runs even when an ASSERT leaves the test early, so the style does not leak into later tests.
    ~StationStyleScope() { *m_pByte = m_saved; }

private:
    // Must stay declared before m_saved, whose initialiser reads through it.
    uint8_t* m_pByte;
    uint8_t m_saved;
};

// Flag 1 picks the tall variant, 6 images on and 16 higher (23 + 16 = 39); flag 2 adds 8 to the
// height alone (23 + 8 = 31). With both, 23 + 16 + 8 = 47.
TEST_F(StationsTest, StyleSelectsImagesAndFenceHeight)
{
    StationStyleScope style(7, 2);
    struct Row {
        uint32_t flags;
        uint32_t thirdWord;
        uint32_t image;
        uint16_t fenceHeight;
    };
    const Row rows[] = {
        {0, kTrackColourThirdPlain, 22484 | 0x80000000u, 23},
        {2, kTrackColourThirdPlain, 22484 | 0x80000000u, 31},
        {1, kTrackColourThirdPlain, (22484 | 0x80000000u) + 6, 39},
        {3, kTrackColourThirdPlain, (22484 | 0x80000000u) + 6, 47},
        {0, 0x21780000, 22484, 23},              // a preview keeps the image number alone
    };
    for (const Row& row : rows) {
        g_aTrackColours[TrackColour::Third] = row.thirdWord;
        StationPaintSetStyle(7, row.flags);
        EXPECT_EQ(g_StationPaint.fenceImage, row.image) << row.flags;
        EXPECT_EQ(g_StationPaint.platformImage, row.image) << row.flags;
        EXPECT_EQ(g_StationPaint.fenceHeight, row.fenceHeight) << row.flags;
    }
    // The last row's style is still set, with its bare image number 22484. Only the fence image
    // moves on; the platform keeps its own.
    StationPaintNextImage();
    EXPECT_EQ(g_StationPaint.fenceImage, 22485u);
    EXPECT_EQ(g_StationPaint.platformImage, 22484u);
}

TEST_F(StationsTest, RideWithoutARecordOrAStyleOutOfRangeHasNoFurniture)
{
    EXPECT_EQ(StationStyleOfRide(255), 0);
    // Ride 9 has a record to write to, so the 0 here comes from the range check on style 40 and
    // not from a missing ride.
    StationStyleScope style(9, 40);
    EXPECT_EQ(StationStyleOfRide(9), 0);
}

TEST_F(StationsTest, PlainStyleFencesAndPlatform)
{
    StationStyleScope style(7, 1);
    g_aTrackColours[TrackColour::Track] = 0xA1880000;
    StationPaintSetStyle(7, 0);
    PaintRecorder recorder;
    StationPaintFence(48, 0, 0);
    // Affects the second fence only: edge 1 adds 3 to 22473, while the platforms below still count
    // from 22472.
    StationPaintNextImage();
    // With a last argument of 0 the box starts one above the image (49 over 48); with 2 both start
    // at 46.
    StationPaintFence(48, 1, 2);
    StationPaintPlatform(48, 3, 0);
    StationPaintPlatform(48, 2, 0);
    const std::vector<PaintCall> images = recorder.Images();
    ASSERT_EQ(images.size(), 4u);
    // The platforms' boxes lie at the fence height above the base, 48 + 23 = 71. The image ids
    // have their top bit set, so they are stored as negative numbers and cast back for the
    // comparison.
    const std::array<std::array<int32_t, 10>, 4> expected = {{
        // image, z, xLength, yLength, zLength, boxX, boxY, boxZ (absolute)
        {static_cast<int32_t>(0xA1880000u | 22472), 48, 30, 1, 23, 1, 0, 49},
        {static_cast<int32_t>(0xA1880000u | (22473 + 3)), 46, 1, 30, 23, 0, 1, 46},
        {static_cast<int32_t>(0xA1880000u | (22472 + 2)), 48, 32, 32, 1, 0, 0, 48 + 23},
        {static_cast<int32_t>(0xA1880000u | (22472 + 5)), 48, 32, 32, 1, 0, 0, 48 + 23},
    }};
    for (size_t i = 0; i < 4; i++) {
        const PaintCall& call = images[i];
        EXPECT_EQ(call.op, PaintOp::AddImageWithBox) << i;
        EXPECT_EQ(call.imageId, static_cast<uint32_t>(expected[i][0])) << i;
        EXPECT_EQ(call.z, expected[i][1]) << i;
        EXPECT_EQ(call.xOffset, 0) << i;
        EXPECT_EQ(call.yOffset, 0) << i;
        EXPECT_EQ(call.xLength, expected[i][2]) << i;
        EXPECT_EQ(call.yLength, expected[i][3]) << i;
        EXPECT_EQ(call.zLength, expected[i][4]) << i;
        EXPECT_EQ(call.boxX, expected[i][5]) << i;
        EXPECT_EQ(call.boxY, expected[i][6]) << i;
        EXPECT_EQ(call.boxZ, expected[i][7]) << i;
    }
}

// Each fence or platform gives two images: a base layer without the track colours, then a blended
// one 12 images further on, attached as its child.
TEST_F(StationsTest, TwoLayerStyleChainsItsSeeThroughLayer)
{
    StationStyleScope style(7, 8);
    g_aTrackColours[TrackColour::Track] = 0xA0000000 | 5u << 19 | 9u << 24;   // primary colour 5
    StationPaintSetStyle(7, 0);
    PaintRecorder recorder;
    StationPaintFence(48, 0, 0);
    StationPaintFence(48, 1, 0);
    StationPaintPlatform(48, 3, 0);
    StationPaintPlatform(48, 1, 0);
    const std::vector<PaintCall> images = recorder.Images();
    ASSERT_EQ(images.size(), 8u);
    // The blend uses only the primary colour of the track word: 115 + 5 = 120, shifted into the
    // colour bits. The 9 in the other colour field must not show up.
    const uint32_t seeThrough = kImageFlagBlend | (115u + 5) << 19;
    const uint32_t expected[8] = {22556,      seeThrough | (22556 + 12), 22559, seeThrough | (22556 + 15),
                                  22558,      seeThrough | (22556 + 14), 22561, seeThrough | (22556 + 17)};
    // One box for each pair, as the child layer reports the same box as its base.
    const int32_t boxes[4][3] = {{1, 0, 49}, {0, 1, 49}, {0, 0, 71}, {0, 0, 71}};
    for (size_t i = 0; i < 8; i++) {
        EXPECT_EQ(images[i].imageId, expected[i]) << i;
        EXPECT_EQ(images[i].op, i % 2 ? PaintOp::AddImageAsChild : PaintOp::AddImageWithBox) << i;
        EXPECT_EQ(images[i].boxX, boxes[i / 2][0]) << i;
        EXPECT_EQ(images[i].boxY, boxes[i / 2][1]) << i;
        EXPECT_EQ(images[i].boxZ, boxes[i / 2][2]) << i;
    }
    EXPECT_EQ(images[1].parent, 1);   // the call index of the layer it hangs from
}

// Image 0 means no furniture, but moving on or choosing the tall variant turns it into a small
// non-zero number. A painter that tested only for 0 would draw those.
TEST_F(StationsTest, StyleWithoutFurnitureDrawsNothing)
{
    StationStyleScope style(7, 0);
    StationPaintSetStyle(7, 0);
    PaintRecorder recorder;
    StationPaintFence(48, 0, 0);
    StationPaintPlatform(48, 3, 0);
    StationPaintNextImage();                   // 1: still no fence
    StationPaintFence(48, 0, 0);
    EXPECT_TRUE(recorder.Images().empty());
    // Tall variant of no style: images 6-7 are no furniture either.
    StationPaintSetStyle(7, 1);
    StationPaintFence(48, 0, 0);
    StationPaintPlatform(48, 3, 0);
    EXPECT_TRUE(recorder.Images().empty());
}

// A tiny map for the neighbour test: tiles by (x, y) in world units.
struct FakeTile {
    int32_t x, y;
    // Raw element bytes, read in place as map elements, so the vector must outlive every pointer
    // handed out.
    std::vector<std::array<uint8_t, 8>> elements;
};
// The hook is a plain function and cannot capture the test's local tiles, so it reaches them
// through this pointer, which must be set before the hook is called.
std::vector<FakeTile>* g_pFakeTiles;

const MapElement* FakeTileElements(int32_t x, int32_t y)
{
    for (FakeTile& tile : *g_pFakeTiles)
        if (tile.x == x && tile.y == y)
            return reinterpret_cast<const MapElement*>(tile.elements.data());
    return nullptr;
}

// Direction must be 0 to 3, or it spills into the type bits. Type 2, direction 1, base 14, ride 3,
// last gives {9, 0x80, 14, 18, 1, 0, 0, 3}.
std::array<uint8_t, 8> Element(int type, int direction, uint8_t base, uint8_t ride, bool last)
{
    return {static_cast<uint8_t>(type << 2 | direction), static_cast<uint8_t>(last ? 0x80 : 0), base,
            static_cast<uint8_t>(base + 4), 1, 0, 0, ride};
}

TEST_F(AdjacentPieceTest, LooksAheadAndBehindInTheStoredDirection)
{
    std::vector<FakeTile> tiles;
    g_pFakeTiles = &tiles;
    const PaintTileElementsFn saved = g_pfnPaintTileElements;
    g_pfnPaintTileElements = FakeTileElements;
    // The element on tile (64, 64), direction 1 (+y), base 14, ride 3.
    const std::array<uint8_t, 8> own = Element(2, 1, 14, 3, true);
    struct Row {
        const char* what;
        int32_t x, y;
        std::vector<std::array<uint8_t, 8>> elements;
        int ahead;
        bool expected;
    };
    // A neighbour counts at the same base height or one step lower, whatever its own direction. In
    // the first row the search must also step past an element that is not track.
    const std::vector<Row> rows = {
        {"same ride, same height ahead", 64, 96, {Element(0, 0, 14, 0, false), Element(2, 3, 14, 3, true)}, 1, true},
        {"one step lower ahead", 64, 96, {Element(2, 1, 13, 3, true)}, 1, true},
        {"two steps lower", 64, 96, {Element(2, 1, 12, 3, true)}, 1, false},
        {"higher", 64, 96, {Element(2, 1, 15, 3, true)}, 1, false},
        {"another ride", 64, 96, {Element(2, 1, 14, 4, true)}, 1, false},
        {"not a track element", 64, 96, {Element(1, 1, 14, 3, true)}, 1, false},
        {"behind", 64, 32, {Element(2, 1, 14, 3, true)}, 0, true},
        {"behind is not ahead", 64, 32, {Element(2, 1, 14, 3, true)}, 1, false},
        {"the view rotation does not turn the direction", 64, 96, {Element(2, 1, 14, 3, true)}, 1, true},
    };
    for (size_t i = 0; i < rows.size(); i++) {
        const Row& row = rows[i];
        tiles = {{row.x, row.y, row.elements}};
        // Only the last row is tried in a turned view, so new rows belong before it.
        g_uViewRotation = i + 1 == rows.size() ? 3 : 0;
        // The element does not carry its position; the neighbour is found from the session's
        // current tile.
        PaintSessionBeginTile(64, 64);
        EXPECT_EQ(TrackPaintHasAdjacentPiece(reinterpret_cast<const MapElement*>(own.data()), row.ahead),
                  row.expected)
            << row.what;
    }
    // The fake tiles still hold the last row, which matched, so a false result now shows that they
    // are no longer asked.
    g_pfnPaintTileElements = nullptr;
    EXPECT_FALSE(TrackPaintHasAdjacentPiece(reinterpret_cast<const MapElement*>(own.data()), 1));
    g_pfnPaintTileElements = saved;
    // The tiles are local to this test, and the pointer would dangle after it.
    g_pFakeTiles = nullptr;
}

using AdjacentPieceOnMapTest = MapFixture;

TEST_F(AdjacentPieceOnMapTest, LooksAtTheMapItselfUnlessATestPutsAFakeIn)
{
    // Two pieces of ride 3 heading +x on tiles (1, 1) and (2, 1).
    MapElement piece = MakeElement(MapElementType::Track, 14);
    // Direction 2 is +x, so from tile (1, 1) the piece ahead is on (2, 1) and behind is (0, 1),
    // which gets no piece here.
    piece.SetDirection(2);
    piece.track.rideIndex = 3;
    SetTile(1, 1, {MakeSurface(14), piece});
    SetTile(2, 1, {MakeSurface(14), piece});
    // World position 32 is tile 1; the + 1 steps over the surface element to the track piece.
    const MapElement* own = MapGetFirstElement(32, 32) + 1;
    PaintSessionBeginTile(32, 32);
    EXPECT_TRUE(TrackPaintHasAdjacentPiece(own, 1));
    EXPECT_FALSE(TrackPaintHasAdjacentPiece(own, 0));
}

} // namespace
