// Ride type 25's painters through the recording session: the square's tiles
// by their place in the view (walls on the outer edges, the back ones left
// out beside the station's entrance or exit), the roof by the square's axis
// and the picture laid over it, and the segments taken up to the roof.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride25PaintTest = TrackPainterFixture;
constexpr int kAllOpen = 0;
// The tile painted is (2, 2): at view rotation 0 its -y neighbour is (2, 1).
constexpr uint16_t kLowY = 1 << 8 | 2;

TEST_F(Ride25PaintTest, WorkedExamples)
{
    const std::string floor = "W 21964+0 30,30,2 @1,1,0";
    // The picture's parent is the roof: its place among all the calls made, the blocks' pieces counted.
    const TrackPaintCase cases[] = {
        {"sequence 0 in direction 0: the back corner, both back walls, an even column's roof", 111, 0, 0, {},
         {"Blocks style0", floor, "C 21976+0 32,1,8 @0,2,2", "C 21973+0 1,32,8 @2,0,2", "P 21967+30 32,32,3 @0,0",
          "AttachImage 0x419055D3 at(0,0) parent7"},
         48 + 48, kAllOpen},
        {"direction 2 draws sequence 0 at the front corner: the front walls, an odd column's roof", 111, 2, 0, {},
         {"Blocks style0", floor, "W 21974+0 32,1,8 @0,30,2", "W 21975+0 1,32,8 @30,0,2", "P 21965+30 32,32,3 @0,0",
          "AttachImage 0x419055D1 at(0,0) parent7"},
         48 + 48, kAllOpen},
        {"direction 1 draws sequence 0 at column 0, row 3: the roof by rows", 111, 1, 0, {},
         {"Blocks style1", floor, "C 21973+0 1,32,8 @2,0,2", "W 21974+0 32,1,8 @0,30,2", "P 21968+30 32,32,3 @0,0",
          "AttachImage 0x419055D4 at(0,0) parent7"},
         48 + 48, kAllOpen},
        {"direction 3 draws sequence 5 at column 2, row 1: an inner tile, an odd row", 111, 3, 5, {},
         {"Blocks style1", floor, "P 21968+30 32,32,3 @0,0", "AttachImage 0x419055D4 at(0,0) parent5"}, 48 + 48,
         kAllOpen},
        {"direction 1, sequence 6: column 2, row 2, an even row", 111, 1, 6, {},
         {"Blocks style1", floor, "P 21966+30 32,32,3 @0,0", "AttachImage 0x419055D2 at(0,0) parent5"}, 48 + 48,
         kAllOpen},
        {"an entrance across the low y edge of a tile in row 0 takes only that wall away", 111, 0, 4,
         {.entrance = kLowY},
         {"Blocks style0", floor, "P 21965+30 32,32,3 @0,0", "AttachImage 0x419055D1 at(0,0) parent5"}, 48 + 48,
         kAllOpen},
        {"... and leaves the low x wall of the corner beside it", 111, 0, 0, {.entrance = kLowY},
         {"Blocks style0", floor, "C 21973+0 1,32,8 @2,0,2", "P 21967+30 32,32,3 @0,0",
          "AttachImage 0x419055D3 at(0,0) parent6"},
         48 + 48, kAllOpen},
        {"a higher general support height stays", 111, 0, 5, {.generalBefore = 500},
         {"Blocks style0", floor, "P 21965+30 32,32,3 @0,0", "AttachImage 0x419055D1 at(0,0) parent2"}, 500,
         kAllOpen},
        {"no other track type draws", 123, 0, 0, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(25, c);
}

TEST_F(Ride25PaintTest, EverySegmentIsTakenUpToTheRoof)
{
    const TrackPaintResult r = Paint(25, 111, 0, 5);
    for (int s = 0; s < kSupportSegmentCount; ++s) {
        EXPECT_EQ(r.state.slots[s].height, 48 + 36) << s;
        EXPECT_EQ(r.state.slots[s].slope, kSupportSlopeFlat) << s;
    }
}

} // namespace
