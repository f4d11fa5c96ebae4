// Ride type 14's painters through the recording session: the platform's
// tiles (blocks, floor, fences and their gaps, the pole's foot, segments at
// the floor's top or closed, tunnel, clearance) and the pole sections, their
// cap hidden by a section stacked directly on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/park_state.h"
#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride14PaintTest = TrackPainterFixture;

// The element's height 48 plus 32 of clearance gives 80, the general support height after a drawn
// tile unless it was higher before.
constexpr int kTop = 48 + 32;
// The tile painted is (2, 2): at view rotation 0 its -x neighbour is (1, 2),
// its -y neighbour (2, 1).
constexpr uint16_t kLowX = 2 << 8 | 1;
// The back edges are the low ones, so an entrance or exit at (2, 1) or (1, 2) opens a gap in a
// fence.
constexpr uint16_t kLowY = 1 << 8 | 2;
// This is (2, 3), beyond a front edge, and serves to show that the front fences ignore what lies
// there.
constexpr uint16_t kHighY = 3 << 8 | 2;

const std::string kFloor = "W 15024+0 32,32,2 @0,0,0";
const std::string kBackY = "C 15028+0 32,1,8 @0,2,2";
const std::string kBackX = "C 15025+0 1,32,8 @2,0,2";
const std::string kFrontX = "W 15027+0 1,32,8 @30,0,2";
const std::string kFrontY = "W 15026+0 32,1,8 @0,30,2";
// The foot starts at 3 and is 28 high, so it ends at 31, just below the first section drawn at
// +32. The second follows at +64, and the tunnel call lists the same two heights.
const std::vector<std::string> kFoot = {
    "W 15021+0 2,2,28 @8,8,3", "W 15022+32 2,2,31 @8,8,0", "W 15022+64 2,2,31 @8,8,0", "Tunnel side2 type6 +32 +64"};

// The first list is taken by value, so the caller's list stays as it was and the result keeps the
// order of recording: first the blocks and floor, then the foot.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Ride14PaintTest, WorkedExamples)
{
    // The platform is a 3 by 3 square, and each step of direction moves a tile from (x, y) to (y,
    // 2 - x). Tile 1 at (0, 0) goes to (0, 2) in direction 1. Tile 3 at (0, 2) goes by (2, 2) to
    // (2, 0) in direction 2. The fences and the blocked segments follow the new place, not the
    // tile's number. The block style follows the direction's parity: 0 and 2 give style 0, 1 and 3
    // give style 1.
    const TrackPaintCase cases[] = {
        {"the centre: the pole's foot, every segment closed, the shaft's mouth", 66, 0, 0, {},
         Join({"Blocks style0", kFloor}, kFoot), kTop, kSegmentsAll},
        {"the centre in direction 1: only the block style changes", 66, 1, 0, {},
         Join({"Blocks style1", kFloor}, kFoot), kTop, kSegmentsAll},
        {"(0, 0)", 66, 0, 1, {}, {"Blocks style0", kFloor, kBackY, kBackX}, kTop, TrackSegments({0, 1, 2, 5, 6})},
        {"(0, 1)", 66, 0, 2, {}, {"Blocks style0", kFloor, kBackX}, kTop, TrackSegments({0, 2, 6})},
        {"(2, 2)", 66, 0, 7, {}, {"Blocks style0", kFloor, kFrontX, kFrontY}, kTop, TrackSegments({1, 2, 3, 7, 8})},
        {"(2, 1)", 66, 0, 8, {}, {"Blocks style0", kFloor, kFrontX}, kTop, TrackSegments({1, 3, 7})},
        {"direction 1, tile 1 stands at (0, 2)", 66, 1, 1, {}, {"Blocks style1", kFloor, kBackX, kFrontY}, kTop,
         TrackSegments({0, 2, 3, 6, 8})},
        {"direction 2, tile 3 stands at (2, 0)", 66, 2, 3, {}, {"Blocks style0", kFloor, kBackY, kFrontX}, kTop,
         TrackSegments({0, 1, 3, 5, 7})},
        {"direction 3, tile 5 stands at (0, 1)", 66, 3, 5, {}, {"Blocks style1", kFloor, kBackX}, kTop,
         TrackSegments({0, 2, 6})},
        {"the entrance beyond the back y edge: no fence, the edge's segments still closed", 66, 0, 1,
         {.entrance = kLowY}, {"Blocks style0", kFloor, kBackX}, kTop, TrackSegments({0, 1, 2, 5, 6})},
        {"the exit beyond the back x edge", 66, 0, 1, {.exit = kLowX}, {"Blocks style0", kFloor, kBackY}, kTop,
         TrackSegments({0, 1, 2, 5, 6})},
        {"an exit before a front edge leaves its fence", 66, 0, 7, {.exit = kHighY},
         {"Blocks style0", kFloor, kFrontX, kFrontY}, kTop, TrackSegments({1, 2, 3, 7, 8})},
        {"an entrance of another station opens no gap", 66, 0, 1, {.entrance = kLowY, .station = 1},
         {"Blocks style0", kFloor, kBackY, kBackX}, kTop, TrackSegments({0, 1, 2, 5, 6})},
        {"a pole section alone on its tile: capped", 67, 0, 0, {},
         {"W 15022+0 2,2,31 @8,8,0", "C 15023+0 2,2,31 @8,8,0", "Tunnel side2 type6 +32"}, kTop, kSegmentsAll},
        {"a section painted alone outside the store (a preview) has nothing after it: capped", 67, 0, 0,
         {.followingBase = 6},
         {"W 15022+0 2,2,31 @8,8,0", "C 15023+0 2,2,31 @8,8,0", "Tunnel side2 type6 +32"}, kTop, kSegmentsAll},
        {"... the same in every direction", 67, 3, 0, {},
         {"W 15022+0 2,2,31 @8,8,0", "C 15023+0 2,2,31 @8,8,0", "Tunnel side2 type6 +32"}, kTop, kSegmentsAll},
        {"a higher general support height stays", 67, 0, 0, {.generalBefore = 300},
         {"W 15022+0 2,2,31 @8,8,0", "C 15023+0 2,2,31 @8,8,0", "Tunnel side2 type6 +32"}, 300, kSegmentsAll},
        {"a section's second tile draws and changes nothing", 67, 1, 1, {}, {}, 0, 0},
        {"a sequence beyond the platform draws nothing", 66, 0, 9, {}, {}, 0, 0},
        {"no other track type draws", 65, 0, 0, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(14, c);
    // The table is indexed by track type, and 67 is the highest type drawn here, so it needs the
    // entries 0 to 67.
    EXPECT_EQ(RideTypePaintTable[14]->count, 68);
}

TEST_F(Ride14PaintTest, AnEdgeTileLeavesItsInnerSegmentsAtTheFloorsTop)
{
    // Tile 1 in direction 0 is the back corner, whose two edges close 0, 1, 2, 5 and 6. The four
    // that remain are set to 48 + 2 = 50, the top of the floor.
    const TrackPaintResult r = Paint(14, 66, 0, 1);
    for (int s : {3, 4, 7, 8}) {
        EXPECT_EQ(r.state.slots[s].height, 50) << s;
        EXPECT_EQ(r.state.slots[s].slope, 0x20) << s;
    }
}

// The cap shows unless the next element of the tile starts at the section's
// clearance height, whatever it is.
TEST_F(Ride14PaintTest, ASectionStackedDirectlyOnTopHidesTheCap)
{
    // The painted element and the one after it lie in the element store.
    m_tileInStore = true;
    // The clearance height is the value compared with the next element's base, so the rows below
    // are written around 10.
    MapElement section = Element(67, 0);
    section.clearanceHeight = 10;
    // A base of 10 meets the section and hides the cap, while 11 leaves a gap and 9 starts lower,
    // so both keep it. In the last row the base matches but the section ends its tile, so what
    // follows in the store belongs elsewhere and must not count.
    const struct {
        int nextBase;
        bool last;
        bool cap;
    } rows[] = {{10, false, false}, {11, false, true}, {9, false, true}, {10, true, true}};
    for (const auto& row : rows) {
        m_followingBase = static_cast<uint8_t>(row.nextBase);
        // The same element is used for each row, so the flag has to be cleared as well as set.
        section.SetLastOfTile(row.last);
        const TrackPaintResult r = Paint(14, section, 0);
        // Two images are the section and its cap, one is the section alone.
        EXPECT_EQ(r.images.size(), row.cap ? 2u : 1u) << row.nextBase << " " << row.last;
    }
    m_followingBase = 0;
    m_tileInStore = false;
}

} // namespace
