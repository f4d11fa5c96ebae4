// Ride type 12's painters through the recording session: the base's centre
// with its mast, the outer tiles with their walls (the near walls yield to
// the station's entrance or exit beyond them, the far walls never do), the
// tiles' places turning with the direction, and the mast sections' caps.
#include <gtest/gtest.h>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride12PaintTest = TrackPainterFixture;
// Segments are numbered 0 to 8 over the tile, and the masks below give their places: the low-x
// edge holds 0, 2 and 6, the low-y edge 0, 1 and 5, the high-x edge 1, 3 and 7, the high-y edge 2,
// 3 and 8, and 4 is the centre. A corner tile joins two edges, so low x with low y blocks 0, 1, 2,
// 5 and 6.
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): at view rotation 0 the tile beyond its low-x
// edge is (1, 2), beyond its low-y edge (2, 1), beyond its high-x edge (3, 2).
constexpr uint16_t kBeyondLowX = 2 << 8 | 1;
// The tile's y goes in the high byte and its x in the low byte, so (2, 1) is 0x0102.
constexpr uint16_t kBeyondLowY = 1 << 8 | 2;
constexpr uint16_t kBeyondHighX = 2 << 8 | 3;

// A picture line gives the image number, the height added to the element's, the box size and,
// after the @, the box offset. The floor is 2 thick, which is why the walls start at z 2.
const char* const kFloor = "W 14602+0 32,32,2 @0,0,0";
const char* const kLowX = "C 14603+0 1,32,8 @2,0,2";
const char* const kLowY = "C 14606+0 32,1,8 @0,2,2";
const char* const kHighX = "W 14605+0 1,32,8 @30,0,2";
const char* const kHighY = "W 14604+0 32,1,8 @0,30,2";
const char* const kSection = "W 14600+0 2,2,31 @8,8,0";
// The cap shares the section's box and is recorded straight after it.
const char* const kCap = "C 14601+0 2,2,31 @8,8,0";

TEST_F(Ride12PaintTest, WorkedExamples)
{
    // A row holds track type, direction, sequence, the fixture settings it changes, the expected
    // calls, the general support height afterwards and the blocked segments. The element stands at
    // 48, so 80 is 48 + 32. A wall that is left out still blocks its edge: without the low-x wall,
    // 0, 2 and 6 stay in the mask. In the station rows 0x20 >> 4 is 2 and matches .station = 2,
    // while 0x10 >> 4 is 1 and does not.
    const TrackPaintCase cases[] = {
        {"centre: floor, mast foot, two sections, the shaft's entry", 66, 0, 0, {},
         {"Blocks style0", kFloor, "W 14599+0 2,2,28 @8,8,3", "W 14600+32 2,2,31 @8,8,0", "W 14600+64 2,2,31 @8,8,0",
          "Tunnel side2 type6 +32 +64"},
         80, kAll},
        {"centre in direction 3: blocks of style 1", 66, 3, 0, {},
         {"Blocks style1", kFloor, "W 14599+0 2,2,28 @8,8,3", "W 14600+32 2,2,31 @8,8,0", "W 14600+64 2,2,31 @8,8,0",
          "Tunnel side2 type6 +32 +64"},
         80, kAll},
        {"back corner: both near walls", 66, 0, 1, {}, {"Blocks style0", kFloor, kLowY, kLowX}, 80,
         TrackSegments({0, 1, 2, 5, 6})},
        {"an entrance beyond the low-x edge leaves that wall out, its segments blocked", 66, 0, 1,
         {.entrance = kBeyondLowX}, {"Blocks style0", kFloor, kLowY}, 80, TrackSegments({0, 1, 2, 5, 6})},
        {"an exit beyond the low-y edge leaves that wall out", 66, 0, 1, {.exit = kBeyondLowY},
         {"Blocks style0", kFloor, kLowX}, 80, TrackSegments({0, 1, 2, 5, 6})},
        {"an entrance of another station leaves the wall standing", 66, 0, 1,
         {.byte5 = 0x10, .entrance = kBeyondLowX, .station = 2}, {"Blocks style0", kFloor, kLowY, kLowX}, 80,
         TrackSegments({0, 1, 2, 5, 6})},
        {"... and the station's own counts", 66, 0, 1, {.byte5 = 0x20, .entrance = kBeyondLowX, .station = 2},
         {"Blocks style0", kFloor, kLowY}, 80, TrackSegments({0, 1, 2, 5, 6})},
        {"side tile: near wall and far wall", 66, 0, 3, {}, {"Blocks style0", kFloor, kLowX, kHighY}, 80,
         TrackSegments({0, 2, 3, 6, 8})},
        {"front corner: the far walls stand whatever lies beyond", 66, 0, 7, {.entrance = kBeyondHighX},
         {"Blocks style0", kFloor, kHighX, kHighY}, 80, TrackSegments({1, 2, 3, 7, 8})},
        {"an edge tile: one wall", 66, 0, 2, {}, {"Blocks style0", kFloor, kLowX}, 80, TrackSegments({0, 2, 6})},
        {"direction 1's first outer tile is the side tile", 66, 1, 1, {}, {"Blocks style1", kFloor, kLowX, kHighY}, 80,
         TrackSegments({0, 2, 3, 6, 8})},
        {"direction 3's first outer tile is the other side tile", 66, 3, 1, {},
         {"Blocks style1", kFloor, kLowY, kHighX}, 80, TrackSegments({0, 1, 3, 5, 7})},
        {"direction 2's sequence 8 lies on the near x edge", 66, 2, 8, {}, {"Blocks style0", kFloor, kLowX}, 80,
         TrackSegments({0, 2, 6})},
        {"view rotation 1: the low-x wall looks one step along y", 66, 1, 1, {.entrance = kBeyondLowY, .rotation = 1},
         {"Blocks style1", kFloor, kHighY}, 80, TrackSegments({0, 2, 3, 6, 8})},
        {"... and the low-y wall one step along x", 66, 0, 1, {.entrance = kBeyondHighX, .rotation = 1},
         {"Blocks style0", kFloor, kLowX}, 80, TrackSegments({0, 1, 2, 5, 6})},
        {"a mast section at the top of its tile wears the cap", 67, 0, 0, {.byte1 = kMapElementFlagLastOfTile},
         {kSection, kCap, "Tunnel side2 type6 +32"}, 80, kAll},
        {"another section right on top: no cap", 67, 2, 0, {.followingBase = 6, .tileInStore = true}, {kSection, "Tunnel side2 type6 +32"},
         80, kAll},
        {"an element above with a gap: the cap", 67, 1, 0, {.followingBase = 7, .tileInStore = true},
         {kSection, kCap, "Tunnel side2 type6 +32"}, 80, kAll},
        {"a section painted alone outside the store (a preview) has nothing after it: the cap", 67, 2, 0,
         {.followingBase = 6}, {kSection, kCap, "Tunnel side2 type6 +32"}, 80, kAll},
        {"the mast's second tile draws nothing", 67, 0, 1, {}, {}, 0, 0},
        {"a track type it lacks draws nothing", 0, 0, 0, {}, {}, 0, 0},
        {"a base tile beyond the square draws nothing", 66, 0, 9, {}, {}, 0, 0},
    };
    // The rows with no calls also expect height 0 and no blocked segment, so a tile that draws
    // nothing must leave the support state alone too.
    for (const TrackPaintCase& c : cases)
        ExpectCase(12, c);
}

// Every other segment of an outer tile is set two above the floor, flat.
TEST_F(Ride12PaintTest, OuterTilesSetTheirOpenSegmentsOnTheFloor)
{
    const TrackPaintResult r = Paint(12, 66, 0, 5);   // the far y edge: segments 2, 3 and 8 walled
    // The three segments left out of this list belong to the wall; 50 is the base height 48 plus
    // the floor's 2.
    for (int segment : {0, 1, 4, 5, 6, 7}) {
        EXPECT_EQ(r.state.slots[segment].height, 50) << segment;
        EXPECT_EQ(r.state.slots[segment].slope, kSupportSlopeFlat) << segment;
    }
}

} // namespace
