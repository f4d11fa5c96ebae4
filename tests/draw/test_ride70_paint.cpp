// Ride type 70's painters through the recording session: one table of the
// 4 x 4 square's tiles (floor, fences and their gaps beside the station's
// entrance or exit, the block supports' style by direction, clearance), and
// the segments every tile leaves above its floor.
#include <gtest/gtest.h>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride70PaintTest = TrackPainterFixture;
// The tile painted is (2, 2): at view rotation 0 its -x neighbour is (1, 2),
// its -y neighbour (2, 1), its +x neighbour (3, 2).
constexpr uint16_t kLowX = 2 << 8 | 1;
// Packed with y in the high byte and x in the low one: (2, 1) is 1 << 8 | 2. Swapping the bytes
// would name kLowX's tile.
constexpr uint16_t kLowY = 1 << 8 | 2;
// Beyond a far edge at view rotation 0, where the fence is drawn regardless; at rotation 1 it is
// the tile the -y edge tests.
constexpr uint16_t kHighX = 2 << 8 | 3;
// The painting height 48 plus a clearance of 48. The row that starts from 400 keeps 400, because
// the lower 96 must not replace it.
constexpr int kGeneral = 48 + 48;

// At direction 0 the sequence is 4 * x + y. Direction 1 takes (x, y) to (y, 3 - x): sequence 13 is
// (3, 1) and lands on (1, 0), so it has the near y fence only. Direction 2 gives (3 - x, 3 - y),
// direction 3 (3 - y, x). The block style is direction & 1.
TEST_F(Ride70PaintTest, WorkedExamples)
{
    // In the view, edge -x counts as 0 and edge -y as 1, and the rotation is added to find the
    // neighbour. In the rotation 1 row that gives 1 and 2, the tiles (2, 1) and (3, 2), so the
    // entrance and the exit take away both near fences of (0, 0).
    const TrackPaintCase cases[] = {
        {"(0, 0): the near corner, both near fences tested", 111, 0, 0, {},
         {"Blocks style0", "W 21959+0 30,30,2 @1,1,0", "C 21963+0 32,1,8 @0,2,2", "C 21960+0 1,32,8 @2,0,2"},
         kGeneral, 0},
        {"(0, 2): the near x edge", 111, 0, 2, {},
         {"Blocks style0", "W 21959+0 30,30,2 @1,1,0", "C 21960+0 1,32,8 @2,0,2"}, kGeneral, 0},
        {"(0, 3): near x and far y", 111, 0, 3, {},
         {"Blocks style0", "W 21959+0 30,30,2 @1,1,0", "C 21960+0 1,32,8 @2,0,2", "W 21961+0 32,1,8 @0,30,2"},
         kGeneral, 0},
        {"(1, 1): an inner tile, supports and floor only", 111, 0, 5, {},
         {"Blocks style0", "W 21959+0 30,30,2 @1,1,0"}, kGeneral, 0},
        {"(2, 2): an inner tile", 111, 0, 10, {}, {"Blocks style0", "W 21959+0 30,30,2 @1,1,0"}, kGeneral, 0},
        {"(3, 0): near y and far x", 111, 0, 12, {},
         {"Blocks style0", "W 21959+0 30,30,2 @1,1,0", "C 21963+0 32,1,8 @0,2,2", "W 21962+0 1,32,8 @30,0,2"},
         kGeneral, 0},
        {"(3, 3): the far corner, far y before far x, full length", 111, 0, 15, {},
         {"Blocks style0", "W 21959+0 30,30,2 @1,1,0", "W 21961+0 32,1,8 @0,30,2", "W 21962+0 1,32,8 @30,0,2"},
         kGeneral, 0},
        {"direction 3, sequence 3 is the near corner (0, 0); odd blocks", 111, 3, 3, {},
         {"Blocks style1", "W 21959+0 30,30,2 @1,1,0", "C 21963+0 32,1,8 @0,2,2", "C 21960+0 1,32,8 @2,0,2"},
         kGeneral, 0},
        {"direction 1, sequence 0 is (0, 3)", 111, 1, 0, {},
         {"Blocks style1", "W 21959+0 30,30,2 @1,1,0", "C 21960+0 1,32,8 @2,0,2", "W 21961+0 32,1,8 @0,30,2"},
         kGeneral, 0},
        {"direction 2, sequence 0 is (3, 3): the same images as direction 0's", 111, 2, 0, {},
         {"Blocks style0", "W 21959+0 30,30,2 @1,1,0", "W 21961+0 32,1,8 @0,30,2", "W 21962+0 1,32,8 @30,0,2"},
         kGeneral, 0},
        {"direction 1, sequence 13 is (1, 0)", 111, 1, 13, {},
         {"Blocks style1", "W 21959+0 30,30,2 @1,1,0", "C 21963+0 32,1,8 @0,2,2"}, kGeneral, 0},
        {"the exit beyond the -x edge of (0, 2) removes only that fence", 111, 0, 2, {.exit = kLowX},
         {"Blocks style0", "W 21959+0 30,30,2 @1,1,0"}, kGeneral, 0},
        {"the entrance beyond the -y edge", 111, 0, 0, {.entrance = kLowY},
         {"Blocks style0", "W 21959+0 30,30,2 @1,1,0", "C 21960+0 1,32,8 @2,0,2"}, kGeneral, 0},
        {"an entrance of another station opens no gap", 111, 0, 0, {.entrance = kLowY, .station = 2},
         {"Blocks style0", "W 21959+0 30,30,2 @1,1,0", "C 21963+0 32,1,8 @0,2,2", "C 21960+0 1,32,8 @2,0,2"},
         kGeneral, 0},
        {"a far fence stays beside an entrance", 111, 0, 13, {.entrance = kHighX},
         {"Blocks style0", "W 21959+0 30,30,2 @1,1,0", "W 21962+0 1,32,8 @30,0,2"}, kGeneral, 0},
        {"view rotation 1: the -x edge tests map direction 1, the -y edge map direction 2", 111, 1, 12,
         {.entrance = kLowY, .exit = kHighX, .rotation = 1},
         {"Blocks style1", "W 21959+0 30,30,2 @1,1,0"}, kGeneral, 0},
        {"a higher general support height stays", 111, 0, 5, {.generalBefore = 400},
         {"Blocks style0", "W 21959+0 30,30,2 @1,1,0"}, 400, 0},
        {"no other track type draws", 0, 0, 0, {}, {}, 0, 0},
        {"... nor the other flat-ride squares", 123, 1, 0, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(70, c);
}

// The table's mask of 0 says only that no segment is blocked; the height and slope left in the
// slots are read here.
TEST_F(Ride70PaintTest, EverySegmentStandsAboveTheFloorInTheTrackColour)
{
    g_aTrackColours[TrackColour::Track] = 0xA0000000u | 3u << 19 | 4u << 24;
    // In direction 2 these are (3, 3), (2, 2) and (0, 0): the far corner, an inner tile and the
    // near corner.
    for (int sequence : {0, 5, 15}) {
        const TrackPaintResult r = Paint(70, 111, 2, sequence, 80);
        for (int s = 0; s < kSupportSegmentCount; ++s) {
            EXPECT_EQ(r.state.slots[s].height, 80 + 36) << sequence << " segment " << s;
            EXPECT_EQ(r.state.slots[s].slope, kSupportSlopeFlat) << sequence << " segment " << s;
        }
        // The low 19 bits hold the image number, so masking them off leaves the colour word to
        // compare, whichever picture it is.
        for (uint32_t id : r.images)
            EXPECT_EQ(id & ~0x7FFFFu, g_aTrackColours[TrackColour::Track]) << sequence;
    }
}

} // namespace
