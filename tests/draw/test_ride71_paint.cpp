// Ride type 71's painters through the recording session: one table of the
// square's tiles (floor, fences and their gaps beside the station's entrance
// or exit, the structure drawn from four tiles in their own boxes, segments
// and clearance), and the vehicle named as the structure's picking target.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "draw/paint_recorder.h"
#include "draw/paint_session.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride71PaintTest = TrackObjectPainterFixture;
// Blocked on the centre and the four edge tiles of the square; the corners use Open instead.
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): at view rotation 0 its -x neighbour is (1, 2),
// its -y neighbour (2, 1), its +x neighbour (3, 2).
constexpr uint16_t kLowX = 2 << 8 | 1;
constexpr uint16_t kLowY = 1 << 8 | 2;
// Used to show that the far x fence is drawn without a test, and, at view rotation 1, as the
// neighbour that edge -y looks at.
constexpr uint16_t kHighX = 2 << 8 | 3;

// The segments a corner tile leaves at height + 2: the others are blocked.
constexpr int Open(std::initializer_list<int> segments) { return kAll & ~TrackSegments(segments); }

// At direction 0 the sequences are the centre, (-1, -1), (-1, 0), (-1, +1), (0, -1), (0, +1), (+1,
// -1), (+1, +1) and, out of the pattern, (+1, 0) as 8. Direction 1 takes (x, y) to (y, -x), so
// sequence 6 at (+1, -1) lands on (-1, -1); direction 3 takes it to (-y, x), so sequence 1 lands
// on (+1, -1).
TEST_F(Ride71PaintTest, WorkedExamples)
{
    // The structure belongs to the middle of the square, so a tile that draws it shifts the
    // picture back by its own place times 32: (+1, -1) gives from-32,32 and (-1, +1) gives
    // from32,-32. The picture is 30000 plus the direction on whichever tile draws it; the box is
    // what differs. A fence left out for an entrance changes neither the open segments nor the
    // general height 48 + 128. The station number comes from byte 5, where 0x10 means station 1.
    const TrackPaintCase cases[] = {
        {"the centre: blocks and floor only, every segment blocked", 123, 0, 0, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0"}, 48 + 128, kAll},
        {"(-1, -1): both near fences tested, no structure", 123, 0, 1, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "C 22177+0 1,32,8 @2,0,2"},
         48 + 128, Open({0, 5, 6})},
        {"(-1, 0): the near x fence", 123, 0, 2, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2"}, 48 + 128, kAll},
        {"(-1, +1): the structure in the first box", 123, 0, 3, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2", "W 22178+0 32,1,8 @0,30,2",
          "W 30000+3 42,24,128 @6,0,0 from32,-32"},
         48 + 128, Open({2, 6, 8})},
        {"(0, -1): the near y fence", 123, 0, 4, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2"}, 48 + 128, kAll},
        {"(0, +1): the far y edge's floor, no structure", 123, 0, 5, {},
         {"Blocks style0", "W 22175+0 32,32,2 @0,0,0", "W 22178+0 32,1,8 @0,30,2"}, 48 + 128, kAll},
        {"(+1, -1): the structure in the box along y; segment 0 stays open, not 5", 123, 0, 6, {},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "W 22179+0 1,32,8 @30,0,2",
          "W 30000+3 24,42,128 @0,6,0 from-32,32"},
         48 + 128, Open({0, 1, 7})},
        {"(+1, +1): the far corner's shortened fences, the structure in a square box", 123, 0, 7, {},
         {"Blocks style0", "W 22173+0 32,32,2 @0,0,0", "W 22179+0 1,28,8 @29,0,3", "W 22178+0 28,1,8 @0,29,3",
          "W 30000+3 32,32,128 @-16,-16,0 from-32,-32"},
         48 + 128, Open({3, 7, 8})},
        {"(+1, 0): the structure in a box with no ground area", 123, 0, 8, {},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "W 22179+0 1,32,8 @30,0,2",
          "W 30000+3 0,0,128 @0,0,0 from-32,0"},
         48 + 128, kAll},
        {"direction 1, sequence 6 is (-1, -1); odd blocks", 123, 1, 6, {},
         {"Blocks style1", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "C 22177+0 1,32,8 @2,0,2"},
         48 + 128, Open({0, 5, 6})},
        {"direction 1, sequence 3 is (+1, +1): the structure's picture + 1", 123, 1, 3, {},
         {"Blocks style1", "W 22173+0 32,32,2 @0,0,0", "W 22179+0 1,28,8 @29,0,3", "W 22178+0 28,1,8 @0,29,3",
          "W 30001+3 32,32,128 @-16,-16,0 from-32,-32"},
         48 + 128, Open({3, 7, 8})},
        {"direction 3, sequence 1 is (+1, -1): picture + 3", 123, 3, 1, {},
         {"Blocks style1", "W 22174+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "W 22179+0 1,32,8 @30,0,2",
          "W 30003+3 24,42,128 @0,6,0 from-32,32"},
         48 + 128, Open({0, 1, 7})},
        {"direction 2, sequence 8 is (-1, 0)", 123, 2, 8, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2"}, 48 + 128, kAll},
        {"the exit beyond the -x edge: no -x fence; the segments stay", 123, 0, 1, {.exit = kLowX},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2"}, 48 + 128, Open({0, 5, 6})},
        {"the entrance beyond the -y edge: no -y fence", 123, 0, 1, {.entrance = kLowY},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2"}, 48 + 128, Open({0, 5, 6})},
        {"an entrance of another station opens no gap", 123, 0, 1, {.entrance = kLowY, .station = 1},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "C 22177+0 1,32,8 @2,0,2"},
         48 + 128, Open({0, 5, 6})},
        {"the station of byte 5 is the one tested", 123, 0, 1, {.byte5 = 0x10, .entrance = kLowY, .station = 1},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2"}, 48 + 128, Open({0, 5, 6})},
        {"a far fence stays beside an entrance", 123, 0, 8, {.entrance = kHighX},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "W 22179+0 1,32,8 @30,0,2",
          "W 30000+3 0,0,128 @0,0,0 from-32,0"},
         48 + 128, kAll},
        {"view rotation 1: the -x edge tests map direction 1, the -y edge map direction 2", 123, 1, 6,
         {.entrance = kLowY, .exit = kHighX, .rotation = 1},
         {"Blocks style1", "W 22176+0 32,32,2 @0,0,0"}, 48 + 128, Open({0, 5, 6})},
        {"a higher general support height stays", 123, 0, 0, {.generalBefore = 400},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0"}, 400, kAll},
        {"a sequence beyond the square draws nothing", 123, 0, 9, {}, {}, 0, 0},
        {"no other track type draws", 0, 0, 0, {}, {}, 0, 0},
        {"... nor the last track type before the square", 122, 2, 0, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(71, c);
}

// The three words are given different values, so a picture drawn in the wrong one changes the id
// and fails the comparison. Their low 19 bits must stay clear for the image number.
TEST_F(Ride71PaintTest, ColourWordsOfFloorsFencesAndStructure)
{
    g_aTrackColours[TrackColour::Track] = 0xA0000000u | 3u << 19 | 4u << 24;
    g_aTrackColours[TrackColour::Supports] = 0x20000000u | 5u << 19;
    g_aTrackColours[TrackColour::Third] = kTrackColourThirdPlain;
    // Sequence 3 stands at (-1, +1): floor in the supports word, fences and structure in the third.
    const std::vector<uint32_t> ids = Paint(71, 123, 0, 3).images;
    // Stops the test if a picture is missing, since the indexing below would otherwise run past
    // the end of the vector.
    ASSERT_EQ(ids.size(), 4u);
    // The word is 0x20000000 | 5 << 19 = 0x20280000, and with image 22176 (0x56A0) the id is
    // 0x202856A0.
    EXPECT_EQ(ids[0], g_aTrackColours[TrackColour::Supports] | 22176);
    EXPECT_EQ(ids[1], kTrackColourThirdPlain | 22177);
    EXPECT_EQ(ids[2], kTrackColourThirdPlain | 22178);
    // At direction 0 nothing is added to the object's first image, the one the table shows as
    // 30000.
    EXPECT_EQ(ids[3], kTrackColourThirdPlain | kObjectImages);
    // The far corner's floor 22173 takes the track word, unlike the floor 22176 above, which takes
    // the supports word.
    EXPECT_EQ(Paint(71, 123, 0, 7).images[0], g_aTrackColours[TrackColour::Track] | 22173);
}

// An object index of 255 stands for a ride without an object. Sequence 7 normally ends with the
// structure's call, so the exact list shows that this call alone drops out while blocks, floor and
// both shortened fences stay.
TEST_F(Ride71PaintTest, WithoutItsObjectTheSquareHasNoStructure)
{
    g_ParkState.park.rides[kRide].objectIndex = 255;
    EXPECT_EQ(Paint(71, 123, 0, 7).calls,
              (std::vector<std::string>{"Blocks style0", "W 22173+0 32,32,2 @0,0,0", "W 22179+0 1,28,8 @29,0,3",
                                        "W 22178+0 28,1,8 @0,29,3"}));
}

TEST_F(Ride71PaintTest, TheStructurePicksTheRidesVehicleAndTheTileStaysTrack)
{
    // Sequence 7 is one of the four tiles that draw the structure; on a tile such as the centre
    // there would be no structure picture to pick.
    ExpectStructurePicksVehicle(71, Element(123, 7));
}

} // namespace
