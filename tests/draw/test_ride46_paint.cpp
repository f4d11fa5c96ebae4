// Ride type 46's painters through the recording session: one table of the
// square's tiles (floor, fences and their gaps beside the station's entrance
// or exit, the structure over the centre tile in its position by direction,
// segments and clearance), and the structure following the first vehicle
// with its riders in pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride46PaintTest = FlatRidePainterFixture;
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): at view rotation 0 its -x neighbour is (1, 2),
// its -y neighbour (2, 1).
constexpr uint16_t kLowX = 2 << 8 | 1;
constexpr uint16_t kLowY = 1 << 8 | 2;

constexpr int Open(std::initializer_list<int> segments) { return kAll & ~TrackSegments(segments); }

TEST_F(Ride46PaintTest, WorkedExamples)
{
    const int h = 48 + 64;
    const TrackPaintCase cases[] = {
        {"the centre: blocks and floor only", 123, 0, 0, {}, {"Blocks style0", "W 22176+0 32,32,2 @0,0,0"}, h, kAll},
        {"(-1, -1): both near fences, the structure from (32, 32) at rest in direction 0", 123, 0, 1, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "C 22177+0 1,32,8 @2,0,2",
          "W 0+7 24,24,49 @48,48,0 from32,32"},
         h, Open({0, 5, 6})},
        {"(-1, 0): the near x fence, no structure", 123, 0, 2, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2"}, h, kAll},
        {"(-1, +1): the far y edge's floor and fence", 123, 0, 3, {},
         {"Blocks style0", "W 22175+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2", "W 22178+0 32,1,8 @0,30,2",
          "W 0+7 24,24,49 @48,-16,0 from32,-32"},
         h, Open({2, 6, 8})},
        {"(0, -1): the near y fence, no structure", 123, 0, 4, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2"}, h, kAll},
        {"(0, +1)", 123, 0, 5, {},
         {"Blocks style0", "W 22175+0 32,32,2 @0,0,0", "W 22178+0 32,1,8 @0,30,2",
          "W 0+7 24,24,49 @16,-16,0 from0,-32"},
         h, kAll},
        {"(+1, -1): near y fence, far x fence", 123, 0, 6, {},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "W 22179+0 1,32,8 @30,0,2",
          "W 0+7 24,24,49 @-16,48,0 from-32,32"},
         h, Open({1, 5, 7})},
        {"(+1, +1): the far corner's shortened fences", 123, 0, 7, {},
         {"Blocks style0", "W 22173+0 32,32,2 @0,0,0", "W 22179+0 1,28,8 @29,0,3", "W 22178+0 28,1,8 @0,29,3",
          "W 0+7 24,24,49 @-16,-16,0 from-32,-32"},
         h, Open({3, 7, 8})},
        {"(+1, 0)", 123, 0, 8, {},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "W 22179+0 1,32,8 @30,0,2",
          "W 0+7 24,24,49 @-16,16,0 from-32,0"},
         h, kAll},
        {"direction 1: sequence 1 stands at (-1, +1), odd blocks, position 88 shows image 16", 123, 1, 1, {},
         {"Blocks style1", "W 22175+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2", "W 22178+0 32,1,8 @0,30,2",
          "W 16+7 24,24,49 @48,-16,0 from32,-32"},
         h, Open({2, 6, 8})},
        {"direction 2: position 176 shows image 8", 123, 2, 7, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "C 22177+0 1,32,8 @2,0,2",
          "W 8+7 24,24,49 @48,48,0 from32,32"},
         h, Open({0, 5, 6})},
        {"direction 3: position 48 shows image 0; sequence 8 stands at (0, +1)", 123, 3, 8, {},
         {"Blocks style1", "W 22175+0 32,32,2 @0,0,0", "W 22178+0 32,1,8 @0,30,2",
          "W 0+7 24,24,49 @16,-16,0 from0,-32"},
         h, kAll},
        {"the exit beyond the -x edge: no -x fence", 123, 0, 1, {.exit = kLowX},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2",
          "W 0+7 24,24,49 @48,48,0 from32,32"},
         h, Open({0, 5, 6})},
        {"the entrance beyond the -y edge: no -y fence", 123, 0, 1, {.entrance = kLowY},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2",
          "W 0+7 24,24,49 @48,48,0 from32,32"},
         h, Open({0, 5, 6})},
        {"an entrance of another station opens no gap", 123, 0, 4, {.entrance = kLowY, .station = 2},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2"}, h, kAll},
        {"a higher general support height stays", 123, 0, 0, {.generalBefore = 400},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0"}, 400, kAll},
        {"a sequence beyond the square draws nothing", 123, 0, 9, {}, {}, 0, 0},
        {"no other track type draws", 0, 0, 0, {}, {}, 0, 0},
        {"... nor the one before the square", 122, 1, 0, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(46, c);
}

TEST_F(Ride46PaintTest, TheStructureFollowsTheVehicleAndItsRidersSitInPairs)
{
    // Tile (+1, +1): floor, two fences, then the structure and its riders.
    Entity& v = AddVehicle(200, 5);
    v.heading = 8;
    // Direction 0: (200 + 0 + 16) mod 216 = 0; the pairs at 0, 24 and 48 (seats 4 and 5 last).
    TrackPaintResult r = Paint(46, 123, 0, 7);
    std::vector<uint32_t> n = Numbers(r);
    EXPECT_EQ(n, (std::vector<uint32_t>{22173, 22179, 22178, 0, 24 + 0, 24 + 24, 24 + 48}));
    ASSERT_EQ(r.images.size(), 7u);
    EXPECT_EQ(r.images[6] & ~0x7FFFFu, FlatRideRiderPairColour(5, 6));
    EXPECT_EQ(r.calls[5], "C 24+7 24,24,29 @-16,-16,0 from-32,-32");
    // Direction 3 (tile (-1, -1)): (200 + 48 + 16) mod 216 = 48, image 0; the first pair at 48.
    n = Numbers(Paint(46, 123, 3, 3));
    EXPECT_EQ(n, (std::vector<uint32_t>{22176, 22180, 22177, 0, 24 + 48, 24 + 72, 24 + 96}));
    // Position 200: the second pair's 224 wraps to 8.
    v.heading = 0;
    n = Numbers(Paint(46, 123, 0, 7));
    EXPECT_EQ(n, (std::vector<uint32_t>{22173, 22179, 22178, 200 % 24, 24 + 200, 24 + 8, 24 + 32}));
    // More riders than seats: eight pairs at most.
    v.vehicle.riderCount = 40;
    EXPECT_EQ(Paint(46, 123, 0, 7).images.size(), 4u + 8);
    // Riders are left out at every zoom but the closest; the structure stays.
    SetZoom(1);
    EXPECT_EQ(Numbers(Paint(46, 123, 0, 7)), (std::vector<uint32_t>{22173, 22179, 22178, 200 % 24}));
}

TEST_F(Ride46PaintTest, APreviewDrawsTheStructureInItsWordAndTheRidersInTheirColours)
{
    // Tile (0, +1): floor, far fence, structure, one pair.
    Entity& v = AddVehicle(0, 2);
    v.vehicle.riderColours[0] = 7;
    v.vehicle.riderColours[1] = 9;
    for (uint32_t& word : g_aTrackColours)
        word = 0x21880000u;
    const TrackPaintResult r = Paint(46, 123, 0, 5);
    ASSERT_EQ(r.images.size(), 4u);
    EXPECT_EQ(r.images[2], 0x21880000u | 0);
    EXPECT_EQ(r.images[3], FlatRideRiderPairColour(7, 9) | 24);
    // With the plain third word the structure takes the first vehicle's colours.
    g_aTrackColours[TrackColour::Third] = kTrackColourThirdPlain;
    g_ParkState.park.rides[kRide].vehicleColours[0] = {11, 12};
    EXPECT_EQ(Paint(46, 123, 0, 5).images[2], FlatRideRiderPairColour(11, 12) | 0);
}

} // namespace
