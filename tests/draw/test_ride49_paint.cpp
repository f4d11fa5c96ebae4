// Ride type 49's painters through the recording session: one table of the
// square's tiles (floor, fences and their gaps beside the station's entrance
// or exit, the structure over the centre tile, segments and clearance), and
// the vehicle named as the structure's picking target.
#include <gtest/gtest.h>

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

using Ride49PaintTest = FlatRidePainterFixture;
// The full mask of support segments, expected where a tile blocks every one of them. Corner tiles
// pass it through Open, so Open({0, 5, 6}) still expects the other six segments to be blocked.
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): at view rotation 0 its -x neighbour is (1, 2),
// its -y neighbour (2, 1), its +x neighbour (3, 2).
constexpr uint16_t kLowX = 2 << 8 | 1;
// A packed position holds y in the high byte and x in the low byte, so (2, 1) becomes 0x0102.
// Swapping the halves gives kLowX, 0x0201, which would open the gap in the other near fence.
constexpr uint16_t kLowY = 1 << 8 | 2;
// (3, 2) packs to 0x0203. It lies beyond the far x fence, which has no gap test: the row using it
// expects that fence to stay.
constexpr uint16_t kHighX = 2 << 8 | 3;

// The corner segments a corner tile leaves at height + 2: the others are blocked.
constexpr int Open(std::initializer_list<int> segments) { return kAll & ~TrackSegments(segments); }

// Each row gives track type, direction and sequence, then the setup, the expected calls in
// painting order, the general support height and the blocked segments. In direction 0 the
// sequences 1 to 8 stand at (-1, -1), (-1, 0), (-1, +1), (0, -1), (0, +1), (+1, -1), (+1, +1) and
// (+1, 0). Another direction turns these places, so the same fences appear under a different
// sequence.
TEST_F(Ride49PaintTest, WorkedExamples)
{
    // The structure's offset undoes the tile's place in the square: at (-1, +1) it is painted from
    // (32, -32), and its box starts 16 further along both axes, at (48, -16). In these rows its
    // image number equals the direction. The general height becomes 48 + 128 = 176 unless a higher
    // value, such as 400, is already stored. The rows with a foreign type or sequence 9 expect 0
    // in both last fields, because a painter that draws nothing there must leave the slots alone
    // as well.
    const TrackPaintCase cases[] = {
        {"the centre: blocks and floor only", 123, 0, 0, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0"}, 48 + 128, kAll},
        {"(-1, -1): both near fences tested, the structure from (32, 32)", 123, 0, 1, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "C 22177+0 1,32,8 @2,0,2",
          "W 0+3 24,24,48 @48,48,0 from32,32"},
         48 + 128, Open({0, 5, 6})},
        {"(-1, 0): the near x fence, no structure", 123, 0, 2, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2"}, 48 + 128, kAll},
        {"(-1, +1): the floor in the supports word, the far y fence", 123, 0, 3, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2", "W 22178+0 32,1,8 @0,30,2",
          "W 0+3 24,24,48 @48,-16,0 from32,-32"},
         48 + 128, Open({2, 6, 8})},
        {"(0, -1): the near y fence, no structure", 123, 0, 4, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2"}, 48 + 128, kAll},
        {"(0, +1): the far y edge's floor", 123, 0, 5, {},
         {"Blocks style0", "W 22175+0 32,32,2 @0,0,0", "W 22178+0 32,1,8 @0,30,2",
          "W 0+3 24,24,48 @16,-16,0 from0,-32"},
         48 + 128, kAll},
        {"(+1, -1): near y fence, far x fence", 123, 0, 6, {},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "W 22179+0 1,32,8 @30,0,2",
          "W 0+3 24,24,48 @-16,48,0 from-32,32"},
         48 + 128, Open({1, 5, 7})},
        {"(+1, +1): the far corner's shortened fences", 123, 0, 7, {},
         {"Blocks style0", "W 22173+0 32,32,2 @0,0,0", "W 22179+0 1,28,8 @29,0,3", "W 22178+0 28,1,8 @0,29,3",
          "W 0+3 24,24,48 @-16,-16,0 from-32,-32"},
         48 + 128, Open({3, 7, 8})},
        {"(+1, 0)", 123, 0, 8, {},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "W 22179+0 1,32,8 @30,0,2",
          "W 0+3 24,24,48 @-16,16,0 from-32,0"},
         48 + 128, kAll},
        {"direction 1 turns the square: sequence 1 stands at (-1, +1); odd blocks; structure image + 1", 123, 1, 1,
         {},
         {"Blocks style1", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2", "W 22178+0 32,1,8 @0,30,2",
          "W 1+3 24,24,48 @48,-16,0 from32,-32"},
         48 + 128, Open({2, 6, 8})},
        {"direction 3: sequence 8 stands at (0, +1)", 123, 3, 8, {},
         {"Blocks style1", "W 22175+0 32,32,2 @0,0,0", "W 22178+0 32,1,8 @0,30,2",
          "W 3+3 24,24,48 @16,-16,0 from0,-32"},
         48 + 128, kAll},
        {"the exit beyond the -x edge: no -x fence; the -y fence stays", 123, 0, 1, {.exit = kLowX},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2",
          "W 0+3 24,24,48 @48,48,0 from32,32"},
         48 + 128, Open({0, 5, 6})},
        {"the entrance beyond the -y edge: no -y fence", 123, 0, 1, {.entrance = kLowY},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2",
          "W 0+3 24,24,48 @48,48,0 from32,32"},
         48 + 128, Open({0, 5, 6})},
        {"an entrance of another station opens no gap", 123, 0, 1, {.entrance = kLowY, .station = 1},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "C 22177+0 1,32,8 @2,0,2",
          "W 0+3 24,24,48 @48,48,0 from32,32"},
         48 + 128, Open({0, 5, 6})},
        {"a far fence stays beside an entrance", 123, 0, 8, {.entrance = kHighX},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "W 22179+0 1,32,8 @30,0,2",
          "W 0+3 24,24,48 @-16,16,0 from-32,0"},
         48 + 128, kAll},
        {"turning the view moves the -x test to the -y neighbour's step", 123, 0, 2, {.exit = kLowY, .rotation = 1},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0"}, 48 + 128, kAll},
        {"a higher general support height stays", 123, 0, 0, {.generalBefore = 400},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0"}, 400, kAll},
        {"a sequence beyond the square draws nothing", 123, 0, 9, {}, {}, 0, 0},
        {"no other track type draws", 0, 0, 0, {}, {}, 0, 0},
        {"... nor the last of the flat set before the square", 122, 2, 0, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(49, c);
}

TEST_F(Ride49PaintTest, ColourWordsOfFloorFencesAndStructure)
{
    UseDistinctColours();
    // Sequence 3 stands at (-1, +1): floor in the supports word, fences in the third.
    std::vector<uint32_t> ids = Paint(49, 123, 0, 3).images;
    // Asserted rather than expected, because the checks below index the vector and must not read
    // past a shorter one.
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[0], g_aTrackColours[TrackColour::Supports] | 22176);
    EXPECT_EQ(ids[1], kTrackColourThirdPlain | 22177);
    EXPECT_EQ(ids[2], kTrackColourThirdPlain | 22178);
    // 14 in the bits from 24 and 9 in the bits from 19 make 0xAE480000. The low 19 bits stay 0
    // because the structure's image in direction 0 is number 0.
    EXPECT_EQ(ids[3], 0xA0000000u | 14u << 24 | 9u << 19);   // the first vehicle's colours
    // Every other floor is in the track word.
    EXPECT_EQ(Paint(49, 123, 0, 7).images[0], g_aTrackColours[TrackColour::Track] | 22173);
    // A preview: the third word everywhere the third word or the vehicle's colours go.
    const uint32_t ghost = 0x21880000u;
    // Overwriting every word also takes the plain value out of the third one, and with it the
    // condition under which the structure shows the vehicle's colours.
    for (uint32_t& word : g_aTrackColours)
        word = ghost;
    ids = Paint(49, 123, 0, 3).images;
    ASSERT_EQ(ids.size(), 4u);
    // The mask drops the 19 bits of the image number, so floor, fences and structure can be
    // compared with one colour word.
    for (uint32_t id : ids)
        EXPECT_EQ(id & ~0x7FFFFu, ghost);
}

// The check needs a tile that paints the structure. In direction 0 the sequences 0, 2 and 4 paint
// none, as the table above shows.
TEST_F(Ride49PaintTest, TheStructurePicksTheRidesVehicleAndTheTileStaysTrack)
{
    ExpectStructurePicksVehicle(49, Element(123, 1));
}

} // namespace
