// Ride type 38's painters through the recording session: the square's tiles
// (blocks, floor, fences and their gaps beside the station's entrance or
// exit, the centre drawn from three tiles, segments and clearance), the
// vehicle's frame from its animation or its restraints, its colours and
// its picking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "draw/paint_recorder.h"
#include "draw/paint_session.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

class Ride38PaintTest : public FlatRidePainterFixture {
protected:
    Entity& AddVehicle(uint8_t frame, uint8_t restraints)
    {
        // Named with its class because the two-argument AddVehicle hides the base's; a plain call
        // would not find it.
        Entity& v = FlatRidePainterFixture::AddVehicle(frame);
        v.vehicle.openingPhase = restraints;
        return v;
    }
    // The painter's own images of one tile, each with its interaction kind.
    static std::vector<PaintCall> ImageCalls(const MapElement& e, int direction)
    {
        std::vector<PaintCall> images;
        // Depth 0 leaves out images added inside another recorded call, which would shift the
        // counts and indices the picking test relies on.
        for (const PaintCall& c : RecordCalls(38, e, direction))
            if (c.depth == 0 && (c.op == PaintOp::AddImageWithBox || c.op == PaintOp::AddImageAsChild))
                images.push_back(c);
        return images;
    }
};

constexpr int kAll = kSegmentsAll;
// The element's height 48 plus a clearance of 128, 176 in all.
constexpr int kTop = 48 + 128;
// The tile painted is (2, 2): at view rotation 0 its -x neighbour is (1, 2),
// its -y neighbour (2, 1).
constexpr uint16_t kLowX = 2 << 8 | 1;
constexpr uint16_t kLowY = 1 << 8 | 2;
// This is (3, 2), beyond a front edge, where an entrance opens no gap.
constexpr uint16_t kHighX = 2 << 8 | 3;

// The floor opens a box and the back fences are chained to it; the front fences, at 30 of the
// tile's 32 units, have boxes of their own. Two rows spell a string out because they differ:
// direction 1 chains tile 3's front x fence, and direction 2 shrinks the box of tile 0's floor.
const std::string kFloor = "W 22173+0 32,32,2 @0,0,0";
const std::string kBackY = "C 20606+0 32,1,8 @0,2,2";
const std::string kBackX = "C 20603+0 1,32,8 @2,0,2";
const std::string kFrontX = "W 20605+0 1,32,8 @30,0,2";
const std::string kFrontY = "W 20604+0 32,1,8 @0,30,2";

// The centre lies where the four tiles meet, so tile (x, y) draws it from 16 - 32x, 16 - 32y: (0,
// 1) gives 16,-16. The tile standing at (0, 0) leaves it to the other three. The direction picks
// the part and is added to 0, 22193 and 22197. Parts 0 and 1 start with the vehicle and end with
// the side piece; parts 2 and 3 start with the side piece and end with the vehicle.
TEST_F(Ride38PaintTest, WorkedExamples)
{
    // A back fence is left out when an entrance or exit of the same station lies beyond its edge.
    // Which neighbour that is depends on the view: at rotation 1 the back x fence is opened by (2,
    // 1), which at rotation 0 lies beyond the back y edge.
    const TrackPaintCase cases[] = {
        {"(0, 0): both back fences, no centre", 110, 0, 0, {}, {"Blocks style0", kFloor, kBackY, kBackX}, kTop, kAll},
        {"(0, 1): the centre from 16 along x, 16 back along y; part 0's side piece 32 further on", 110, 0, 1, {},
         {"Blocks style0", kFloor, kBackX, kFrontY, "W 0+2 20,20,45 @16,-16,0 from16,-16",
          "C 22193+2 20,20,45 @16,-16,0 from16,-16", "W 22197+2 20,2,45 @16,16,0 from16,-16"},
         kTop, kAll},
        {"(1, 0)", 110, 0, 2, {},
         {"Blocks style0", kFloor, kBackY, kFrontX, "W 0+2 20,20,45 @-16,16,0 from-16,16",
          "C 22193+2 20,20,45 @-16,16,0 from-16,16", "W 22197+2 20,2,45 @-16,48,0 from-16,16"},
         kTop, kAll},
        {"(1, 1): both front fences", 110, 0, 3, {},
         {"Blocks style0", kFloor, kFrontX, kFrontY, "W 0+2 20,20,45 @-16,-16,0 from-16,-16",
          "C 22193+2 20,20,45 @-16,-16,0 from-16,-16", "W 22197+2 20,2,45 @-16,16,0 from-16,-16"},
         kTop, kAll},
        {"direction 1, tile 3 stands at (1, 0): its front x fence is chained; part 1", 110, 1, 3, {},
         {"Blocks style1", kFloor, kBackY, "C 20605+0 1,32,8 @30,0,2", "W 1+2 20,20,45 @-16,16,0 from-16,16",
          "C 22194+2 20,20,45 @-16,16,0 from-16,16", "W 22198+2 2,20,45 @18,16,0 from-16,16"},
         kTop, kAll},
        {"direction 1, tile 2 stands at (0, 0)", 110, 1, 2, {}, {"Blocks style1", kFloor, kBackY, kBackX}, kTop, kAll},
        {"direction 2, tile 0 stands at (1, 1): its floor's box is a unit smaller; part 2 draws the vehicle last",
         110, 2, 0, {},
         {"Blocks style0", "W 22173+0 31,31,2 @1,1,0", kFrontX, kFrontY, "W 22199+2 20,2,45 @-16,-26,0 from-16,-16",
          "W 22195+2 20,20,45 @-16,-11,0 from-16,-16", "C 2+2 20,20,45 @-16,-11,0 from-16,-16"},
         kTop, kAll},
        {"direction 2, tile 3 stands at (0, 0)", 110, 2, 3, {}, {"Blocks style0", kFloor, kBackY, kBackX}, kTop, kAll},
        {"direction 3, tile 0 stands at (1, 0); part 3", 110, 3, 0, {},
         {"Blocks style1", kFloor, kBackY, kFrontX, "W 22200+2 2,20,45 @-26,16,0 from-16,16",
          "W 22196+2 20,20,45 @-11,16,0 from-16,16", "C 3+2 20,20,45 @-11,16,0 from-16,16"},
         kTop, kAll},
        {"the exit beyond the back x edge of (0, 1)", 110, 0, 1, {.exit = kLowX},
         {"Blocks style0", kFloor, kFrontY, "W 0+2 20,20,45 @16,-16,0 from16,-16",
          "C 22193+2 20,20,45 @16,-16,0 from16,-16", "W 22197+2 20,2,45 @16,16,0 from16,-16"},
         kTop, kAll},
        {"entrance and exit beyond both back edges of (0, 0)", 110, 0, 0, {.entrance = kLowY, .exit = kLowX},
         {"Blocks style0", kFloor}, kTop, kAll},
        {"an entrance of another station opens no gap", 110, 0, 0, {.entrance = kLowY, .station = 2},
         {"Blocks style0", kFloor, kBackY, kBackX}, kTop, kAll},
        {"an entrance before a front edge leaves its fence", 110, 0, 2, {.entrance = kHighX},
         {"Blocks style0", kFloor, kBackY, kFrontX, "W 0+2 20,20,45 @-16,16,0 from-16,16",
          "C 22193+2 20,20,45 @-16,16,0 from-16,16", "W 22197+2 20,2,45 @-16,48,0 from-16,16"},
         kTop, kAll},
        {"a turned view tests the back x edge one step along y", 110, 0, 0, {.exit = kLowY, .rotation = 1},
         {"Blocks style0", kFloor, kBackY}, kTop, kAll},
        {"a higher general support height stays", 110, 0, 0, {.generalBefore = 400},
         {"Blocks style0", kFloor, kBackY, kBackX}, 400, kAll},
        {"a sequence beyond the square draws nothing", 110, 0, 4, {}, {}, 0, 0},
        {"no other track type draws", 111, 0, 0, {}, {}, 0, 0},
        {"... nor the level piece", 0, 0, 0, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(38, c);
    EXPECT_EQ(RideTypePaintTable[38]->count, 124);
}

TEST_F(Ride38PaintTest, TheVehicleShowsItsFrameOrItsRestraintsOpening)
{
    // Without trains: the object's first image of the part.
    EXPECT_EQ(Paint(38, 110, 1, 3).images[3] & 0x7FFFF, 1u);
    Entity& v = AddVehicle(2, 0);
    // The restraints' byte counts in steps of 64. Below 64 the animation frame 2 set above stays;
    // from 64, 128 and 192 the restraints give frames 1, 2 and 3 in its place. So 63 and 128 both
    // expect 2, but from different sources.
    const struct {
        uint8_t restraints;
        uint32_t frame;
    } rows[] = {{0, 2}, {63, 2}, {64, 1}, {127, 1}, {128, 2}, {191, 2}, {192, 3}, {255, 3}};
    for (const auto& row : rows) {
        v.vehicle.openingPhase = row.restraints;
        // A frame has four pictures, one for each part: part 1 of frame 3 is 1 + 4 * 3 = 13. Index
        // 3 is the vehicle, after the floor and two fences.
        EXPECT_EQ(Paint(38, 110, 1, 3).images[3] & 0x7FFFF, 1 + 4 * row.frame) << int(row.restraints);
    }
    // Part 2 chains the vehicle last.
    v.vehicle.openingPhase = 200;
    // 200 falls in the last step, frame 3, so part 2 is 2 + 4 * 3 = 14.
    EXPECT_EQ(Paint(38, 110, 2, 0).images.back() & 0x7FFFF, 2u + 12);
}

TEST_F(Ride38PaintTest, TheVehicleTakesTheTrainsColoursExceptInAPreview)
{
    UseDistinctColours();
    std::vector<uint32_t> ids = Paint(38, 110, 0, 3).images;
    ASSERT_EQ(ids.size(), 6u);
    EXPECT_EQ(ids[0], g_aTrackColours[TrackColour::Supports] | 22173);
    EXPECT_EQ(ids[1], g_aTrackColours[TrackColour::Track] | 20605);
    // The vehicle's word holds the colours 14 and 9 at bits 24 and 19 over picture number 0. The
    // next image, 22193, keeps the plain third colour, so the train's colours reach the vehicle
    // alone.
    EXPECT_EQ(ids[3], 0xA0000000u | 14u << 24 | 9u << 19);
    EXPECT_EQ(ids[4], kTrackColourThirdPlain | 22193);
    const uint32_t ghost = 0x21880000u;
    // With the third word no longer plain, the vehicle gives up the train's colours too, and the
    // six images share one word.
    for (uint32_t& word : g_aTrackColours)
        word = ghost;
    ids = Paint(38, 110, 0, 3).images;
    ASSERT_EQ(ids.size(), 6u);
    for (uint32_t id : ids)
        EXPECT_EQ(id & ~0x7FFFFu, ghost);
}

TEST_F(Ride38PaintTest, TheCentrePicksTheFirstVehicleOnceTheTrainsExist)
{
    const MapElement e = Element(110, 3);
    std::vector<PaintCall> calls = ImageCalls(e, 0);
    // Sequence 3 in direction 0 stands at (1, 1): a floor, two fences and three centre pieces.
    ASSERT_EQ(calls.size(), 6u);
    for (const PaintCall& c : calls)
        EXPECT_EQ(c.kind, kInteractionRide);

    AddVehicle(0, 0);
    calls = ImageCalls(e, 0);
    ASSERT_EQ(calls.size(), 6u);
    // The floor and fences still pick the ride. The three centre pieces pick the entity, not just
    // the vehicle's own picture.
    for (size_t c = 0; c < calls.size(); ++c)
        EXPECT_EQ(calls[c].kind, c < 3 ? kInteractionRide : kInteractionEntity) << c;
    EXPECT_EQ(g_PaintSession.interaction.kind, kInteractionRide) << "put back after the centre";
    // The pointer has to go back along with the kind, or images added later could still refer to
    // the vehicle.
    EXPECT_EQ(g_PaintSession.interaction.pThing, nullptr);
}

} // namespace
