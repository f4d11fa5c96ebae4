// Ride type 21's painters through the recording session: the square's tiles
// (blocks, floor by axis, fences and their gaps beside the station's
// entrance or exit, the tower's quarters, segments and clearance) and the
// occupant's figure on the front tile, by step, zoom and colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/park_state.h"
#include "draw/draw_target.h"
#include "draw/paint_session.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

class Ride21PaintTest : public FlatRidePainterFixture {
protected:
    void SetUp() override
    {
        // The override replaces the base's SetUp, so the base has to be called by name before the
        // zoom is set.
        FlatRidePainterFixture::SetUp();
        // Zoom 0 is needed for the occupant's figure, which zoom 1 leaves out.
        SetZoom(0);
    }
    // The flag stays set in the park state after a paint, so a test that wants the ride empty
    // again must clear occupantFlag itself.
    void Occupy(uint8_t step, uint8_t colour = 0)
    {
        RideRecord& ride = g_ParkState.park.rides[kRide];
        ride.occupantFlag = 1;
        ride.occupantStep = step;
        ride.occupantColour = colour;
    }
};

constexpr int kAll = kSegmentsAll;
// The general support height a tile reaches: the element's 48 plus 128 of clearance, 176. It is a
// minimum, so a height of 500 already there is kept.
constexpr int kTop = 48 + 128;
// The tile painted is (2, 2): at view rotation 0 its -x neighbour is (1, 2),
// its -y neighbour (2, 1).
constexpr uint16_t kLowX = 2 << 8 | 1;
constexpr uint16_t kLowY = 1 << 8 | 2;
// The neighbour across a front edge, with y in the high byte and x in the low one. Only back
// fences give way to an entrance or exit, so this one must leave kFrontX drawn.
constexpr uint16_t kHighX = 2 << 8 | 3;

const std::string kFloorX = "W 20601+0 32,32,2 @0,0,0";
const std::string kFloorY = "W 20602+0 32,32,2 @0,0,0";
// Back fences are chained pieces (C), while the front fences below are pieces of their own (W); a
// change from one to the other fails the string comparison even with the same image and box.
const std::string kBackY = "C 20606+0 32,1,8 @0,2,2";
const std::string kBackX = "C 20603+0 1,32,8 @2,0,2";
const std::string kFrontX = "W 20605+0 1,32,8 @30,0,2";
const std::string kFrontY = "W 20604+0 32,1,8 @0,30,2";

TEST_F(Ride21PaintTest, WorkedExamples)
{
    // Sequence 2x + y names a tile at (x, y), and the direction then turns the square: direction 1
    // takes (0, 0) to (0, 1) and (0, 1) to (1, 1). The tower's image rises by three for each
    // direction, so the quarter at (1, 1) is 20588 in direction 0 and 20588 + 9 = 20597 in
    // direction 3. Directions 1 and 2 draw an extra thin quarter there first, 20599 and 20600.
    const TrackPaintCase cases[] = {
        {"(0, 0): both back fences, no tower", 110, 0, 0, {}, {"Blocks style0", kFloorX, kBackY, kBackX}, kTop, kAll},
        {"(0, 1)", 110, 0, 1, {},
         {"Blocks style0", kFloorX, kBackX, kFrontY, "W 20589+0 16,16,109 @16,0,3 from16,16"}, kTop, kAll},
        {"(1, 0)", 110, 0, 2, {},
         {"Blocks style0", kFloorX, kBackY, kFrontX, "W 20587+0 16,16,109 @0,16,3 from16,16"}, kTop, kAll},
        {"(1, 1)", 110, 0, 3, {},
         {"Blocks style0", kFloorX, kFrontX, kFrontY, "W 20588+0 16,8,109 @0,8,3 from16,16"}, kTop, kAll},
        {"direction 1, tile 0 stands at (0, 1): the floor along y, the tower three images on", 110, 1, 0, {},
         {"Blocks style1", kFloorY, kBackX, kFrontY, "W 20592+0 16,16,109 @16,0,3 from16,16"}, kTop, kAll},
        {"direction 1, tile 1 stands at (1, 1): two thin quarters", 110, 1, 1, {},
         {"Blocks style1", kFloorY, kFrontX, kFrontY, "W 20599+0 2,16,109 @-12,0,3 from16,16",
          "W 20591+0 2,16,109 @14,0,3 from16,16"},
         kTop, kAll},
        {"direction 2, tile 0 stands at (1, 1)", 110, 2, 0, {},
         {"Blocks style0", kFloorX, kFrontX, kFrontY, "W 20600+0 16,2,109 @0,-12,3 from16,16",
          "W 20594+0 16,2,109 @0,14,3 from16,16"},
         kTop, kAll},
        {"direction 2, tile 1 stands at (1, 0)", 110, 2, 1, {},
         {"Blocks style0", kFloorX, kBackY, kFrontX, "W 20593+0 16,16,109 @0,16,3 from16,16"}, kTop, kAll},
        {"direction 3, tile 2 stands at (1, 1)", 110, 3, 2, {},
         {"Blocks style1", kFloorY, kFrontX, kFrontY, "W 20597+0 8,16,109 @8,0,3 from16,16"}, kTop, kAll},
        {"direction 3, tile 3 stands at (0, 1)", 110, 3, 3, {},
         {"Blocks style1", kFloorY, kBackX, kFrontY, "W 20598+0 16,16,109 @16,0,3 from16,16"}, kTop, kAll},
        {"the entrance beyond the back y edge of (1, 0)", 110, 0, 2, {.entrance = kLowY},
         {"Blocks style0", kFloorX, kFrontX, "W 20587+0 16,16,109 @0,16,3 from16,16"}, kTop, kAll},
        {"the exit beyond the back x edge of (0, 0)", 110, 0, 0, {.exit = kLowX},
         {"Blocks style0", kFloorX, kBackY}, kTop, kAll},
        {"an exit of another station opens no gap", 110, 0, 0, {.exit = kLowX, .station = 3},
         {"Blocks style0", kFloorX, kBackY, kBackX}, kTop, kAll},
        {"an exit before a front edge leaves its fence", 110, 0, 2, {.exit = kHighX},
         {"Blocks style0", kFloorX, kBackY, kFrontX, "W 20587+0 16,16,109 @0,16,3 from16,16"}, kTop, kAll},
        {"a higher general support height stays", 110, 0, 3, {.generalBefore = 500},
         {"Blocks style0", kFloorX, kFrontX, kFrontY, "W 20588+0 16,8,109 @0,8,3 from16,16"}, 500, kAll},
        {"a sequence beyond the square draws nothing", 110, 1, 4, {}, {}, 0, 0},
        {"no other track type draws", 111, 0, 0, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(21, c);
    // Track type 111 is below this count too, so the last row above tests a type within the table,
    // not one past its end.
    EXPECT_EQ(RideTypePaintTable[21]->count, 122);
}

TEST_F(Ride21PaintTest, TheOccupantsFigureFollowsItsStepOnTheFrontTile)
{
    // Each direction has 46 pictures from 20607, and the step counts from one: direction 3 at step
    // 20 is 20607 + 138 + 19 = 20764. Step 0 shares step 1's picture, and step 47 in direction 2
    // gives 20607 + 92 + 45 = 20744, the last of its 46. From step 48 on there is no figure.
    const struct {
        int direction, sequence;
        uint8_t step;
        std::string figure;   // "" none
    } rows[] = {
        {0, 3, 0, "C 20607+0 16,8,109 @0,8,3 from16,16"},
        {0, 3, 1, "C 20607+0 16,8,109 @0,8,3 from16,16"},
        {0, 3, 2, "C 20608+0 16,8,109 @0,8,3 from16,16"},
        {1, 1, 46, "C 20698+0 2,16,109 @14,0,3 from16,16"},   // chained to the last quarter
        {2, 0, 47, "C 20744+0 16,2,109 @0,14,3 from16,16"},
        {3, 2, 20, "C 20764+0 8,16,109 @8,0,3 from16,16"},
        {0, 3, 48, ""},
        {0, 3, 200, ""},
        {0, 2, 5, ""},   // not the front tile
    };
    for (const auto& row : rows) {
        Occupy(row.step);
        const TrackPaintResult r = Paint(21, 110, row.direction, row.sequence);
        // The figure is chained to the tower's quarter and so has to be the last call. Each row
        // paints a tile that has a quarter, so calls is never empty here and the last call begins
        // with W when no figure follows.
        const std::string last = r.calls.back();
        if (row.figure.empty())
            EXPECT_EQ(last[0], 'W') << int(row.step) << ": the tower's quarter comes last";
        else
            EXPECT_EQ(last, row.figure) << int(row.step);
    }
}

TEST_F(Ride21PaintTest, TheFigureIsDrawnAtTheClosestZoomOnlyAndInTheOccupantsColour)
{
    Occupy(10, 17);
    const uint32_t ghost = 0x21880000u;
    for (uint32_t& word : g_aTrackColours)
        word = ghost;
    std::vector<uint32_t> ids = Paint(21, 110, 0, 3).images;
    // Floor, two front fences, the tower's quarter and then the figure; the blocks' pieces are not
    // counted.
    ASSERT_EQ(ids.size(), 5u);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(ids[k] & ~0x7FFFFu, ghost) << k;
    // Step 10 gives picture 9. The colour word comes from the occupant and not from the track
    // colours: 17 shifted by 19 is 0x880000, so the word is 0x20880000, which differs from ghost
    // in one bit only.
    EXPECT_EQ(ids[4], 0x20000000u | 17u << 19 | (20607 + 9));

    SetZoom(1);
    EXPECT_EQ(Paint(21, 110, 0, 3).images.size(), 4u);
    // The zoom goes back and five images are seen again before the flag is cleared, so the last
    // count of four can only come from the flag.
    SetZoom(0);
    EXPECT_EQ(Paint(21, 110, 0, 3).images.size(), 5u);

    g_ParkState.park.rides[kRide].occupantFlag = 0;
    EXPECT_EQ(Paint(21, 110, 0, 3).images.size(), 4u);
}

} // namespace
