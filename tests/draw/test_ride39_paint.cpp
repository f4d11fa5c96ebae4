// Ride type 39's painters through the recording session: one table of the
// square's tiles (floor, fences and their gaps beside the station's entrance
// or exit, the picture of the direction over the centre tile, segments and
// clearance), and the picture's colour words and picking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride39PaintTest = FlatRidePainterFixture;
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): at view rotation 0 its -x neighbour is (1, 2),
// its -y neighbour (2, 1).
constexpr uint16_t kLowX = 2 << 8 | 1;
// Positions are packed with y in the high byte and x in the low one: kLowX is 0x0201 for (1, 2),
// kLowY 0x0102 for (2, 1).
constexpr uint16_t kLowY = 1 << 8 | 2;

// Takes the segments that stay free and returns the rest of the full mask, so Open({0, 5, 6})
// expects segments 1, 2, 3, 4, 7 and 8 to be covered.
constexpr int Open(std::initializer_list<int> segments) { return kAll & ~TrackSegments(segments); }

// Fences and floor follow the place where the tile lands after rotation, not its sequence number.
// Direction 1 turns an offset (x, y) into (y, -x), so sequence 1 goes from (-1, -1) to (-1, +1)
// and must match sequence 3 of direction 0, apart from the blocks' style and the picture number.
TEST_F(Ride39PaintTest, WorkedExamples)
{
    // Height 48 plus the square's clearance of 128 gives 176. It only raises the general support
    // height, which is why the row that starts with 400 keeps 400.
    const int h = 48 + 128;
    // A picture is shifted back to the centre tile by -32 times the tile's offset, and its box
    // starts 16 further on: (-1, +1) gives from 32, -32 and a box at 48, -16. The centre, (-1, 0)
    // and (0, -1) draw no picture. Rows that draw nothing also expect height 0 and mask 0, so a
    // rejected piece must leave both untouched.
    const TrackPaintCase cases[] = {
        {"the centre: blocks and floor only", 123, 0, 0, {}, {"Blocks style0", "W 22176+0 32,32,2 @0,0,0"}, h, kAll},
        {"(-1, -1): both near fences, the picture from (32, 32) boxed at the centre", 123, 0, 1, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "C 22177+0 1,32,8 @2,0,2",
          "W 0+3 24,24,48 @48,48,0 from32,32"},
         h, Open({0, 5, 6})},
        {"(-1, 0): the near x fence, no picture", 123, 0, 2, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2"}, h, kAll},
        {"(-1, +1): the plain floor, the far y fence with a box of its own", 123, 0, 3, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2", "W 22178+0 32,1,8 @0,30,2",
          "W 0+3 24,24,48 @48,-16,0 from32,-32"},
         h, Open({2, 6, 8})},
        {"(0, -1): the near y fence, no picture", 123, 0, 4, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2"}, h, kAll},
        {"(0, +1): the far y edge's floor", 123, 0, 5, {},
         {"Blocks style0", "W 22175+0 32,32,2 @0,0,0", "W 22178+0 32,1,8 @0,30,2",
          "W 0+3 24,24,48 @16,-16,0 from0,-32"},
         h, kAll},
        {"(+1, -1): segments 0, 1 and 7 stay free above the floor", 123, 0, 6, {},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "W 22179+0 1,32,8 @30,0,2",
          "W 0+3 24,24,48 @-16,48,0 from-32,32"},
         h, Open({0, 1, 7})},
        {"(+1, +1): the far corner's shortened fences", 123, 0, 7, {},
         {"Blocks style0", "W 22173+0 32,32,2 @0,0,0", "W 22179+0 1,28,8 @29,0,3", "W 22178+0 28,1,8 @0,29,3",
          "W 0+3 24,24,48 @-16,-16,0 from-32,-32"},
         h, Open({3, 7, 8})},
        {"(+1, 0)", 123, 0, 8, {},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "W 22179+0 1,32,8 @30,0,2",
          "W 0+3 24,24,48 @-16,16,0 from-32,0"},
         h, kAll},
        {"direction 1: sequence 1 stands at (-1, +1); odd blocks; picture + 1", 123, 1, 1, {},
         {"Blocks style1", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2", "W 22178+0 32,1,8 @0,30,2",
          "W 1+3 24,24,48 @48,-16,0 from32,-32"},
         h, Open({2, 6, 8})},
        {"direction 2: sequence 8 stands at (-1, 0)", 123, 2, 8, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2"}, h, kAll},
        {"direction 3: sequence 1 stands at (+1, -1), its own segments; picture + 3", 123, 3, 1, {},
         {"Blocks style1", "W 22174+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "W 22179+0 1,32,8 @30,0,2",
          "W 3+3 24,24,48 @-16,48,0 from-32,32"},
         h, Open({0, 1, 7})},
        {"the exit beyond the -x edge: no -x fence", 123, 0, 1, {.exit = kLowX},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2",
          "W 0+3 24,24,48 @48,48,0 from32,32"},
         h, Open({0, 5, 6})},
        {"the entrance beyond the -y edge: no -y fence", 123, 0, 1, {.entrance = kLowY},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2",
          "W 0+3 24,24,48 @48,48,0 from32,32"},
         h, Open({0, 5, 6})},
        {"a higher general support height stays", 123, 0, 0, {.generalBefore = 400},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0"}, 400, kAll},
        {"a sequence beyond the square draws nothing", 123, 0, 9, {}, {}, 0, 0},
        {"no other track type draws", 0, 0, 0, {}, {}, 0, 0},
        {"... nor the one before the square", 122, 3, 0, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(39, c);
}

TEST_F(Ride39PaintTest, ThePictureIsTheDirectionsWithOrWithoutAVehicleAndNoRiders)
{
    // The sequence at (0, +1) in each direction.
    constexpr int kFarMiddle[4] = {5, 2, 4, 8};
    // Sequence 5 lies at (0, +1) in direction 0. Turning (-1, 0) by direction 1, (0, -1) by
    // direction 2 and (+1, 0) by direction 3 lands there too, hence 2, 4 and 8. Floor 22175 and
    // fence 22178 stay the same while the last number is d itself.
    for (int d = 0; d < 4; ++d) {
        const std::vector<uint32_t> n = Numbers(Paint(39, 123, d, kFarMiddle[d]));
        EXPECT_EQ(n, (std::vector<uint32_t>{22175, 22178, static_cast<uint32_t>(d)})) << d;
    }
    // The vehicle's heading of 19 must not reach the picture number, and no further images may
    // appear at either zoom.
    Entity& v = AddVehicle(37, 6);
    v.heading = 19;
    for (int zoom : {0, 2}) {
        SetZoom(static_cast<uint8_t>(zoom));
        EXPECT_EQ(Numbers(Paint(39, 123, 2, 4)), (std::vector<uint32_t>{22175, 22178, 2})) << zoom;
    }
    // A preview: the picture in the preview word; the plain floor in it too.
    for (uint32_t& word : g_aTrackColours)
        word = 0x21880000u;
    // The mask drops the low 19 bits, which hold the image number, and leaves the colour bits to
    // compare. Sequence 3 is used because it draws the plain floor, two fences and the picture.
    for (uint32_t id : Paint(39, 123, 0, 3).images)
        EXPECT_EQ(id & ~0x7FFFFu, 0x21880000u);
}

} // namespace
