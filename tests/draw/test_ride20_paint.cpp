// Ride type 20's painter through the recording session: the floor and block
// supports of every tile, the wall pieces its element's mask names (turned
// with the direction), the wall style the ride's supports colour picks, and
// the centre post's segment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/park_state.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride20PaintTest = TrackPainterFixture;

struct WallCase {
    const char* what;
    // The sixteen bits go round in groups of four, one group for each direction step. 0x1000 in
    // direction 1 becomes 0x10000, and the bit pushed off the top re-enters as 0x0001, so that row
    // expects the same calls as 0x0001 in direction 0.
    uint16_t mask;           // element bytes 5 (low) and 6 (high)
    int direction;
    uint8_t style = 0;       // the ride's first supports colour
    int rotation = 0;
    std::vector<std::string> walls = {};   // the calls after the floor and the blocks
    bool centre = false;     // segment 4 set to the height
};

TEST_F(Ride20PaintTest, WorkedExamples)
{
    // Wall styles step through the image numbers: bit 3 is 21990 in style 0 and 22016 in style 3,
    // while style 9 falls back to 21990. Bits 3 and 15 share image 21990 and differ only in where
    // it stands.
    const WallCase cases[] = {
        {"no walls: the floor and the blocks alone", 0, 0},
        {"bit 0: its wall, the corner post, the edge's middle post", 0x0001, 0, 0, 0,
         {"W 21993+0 10,1,10 @3,1,2 from2,0", "W 22002+0 1,1,10 @1,1,2", "W 21999+0 2,1,10 @15,1,2 from14,0"}},
        {"direction 1 moves the bits by four: bit 0 is drawn as bit 4", 0x0001, 1, 0, 0,
         {"W 21994+0 1,10,10 @1,19,2 from0,18", "W 22002+0 1,1,10 @1,30,2 from0,30",
          "W 21998+0 1,2,10 @1,15,2 from0,14"}},
        {"bit 12 turned once comes round to bit 0", 0x1000, 1, 0, 0,
         {"W 21993+0 10,1,10 @3,1,2 from2,0", "W 22002+0 1,1,10 @1,1,2", "W 21999+0 2,1,10 @15,1,2 from14,0"}},
        {"bit 2 reaches the centre: the post takes segment 4", 0x0004, 0, 0, 0,
         {"W 21991+0 10,4,10 @3,14,2 from2,14", "W 21998+0 1,2,10 @1,15,2 from0,14",
          "W 21997+0 2,2,9 @15,15,2 from14,14"},
         true},
        {"bit 15, in element byte 6", 0x8000, 0, 0, 0, {"W 21990+0 10,10,10 @19,3,2 from18,2"}},
        {"wall style 3", 0x0008, 0, 3, 0, {"W 22016+0 10,10,10 @3,3,2 from2,2"}},
        {"a wall style beyond the four draws style 0", 0x0008, 0, 9, 0, {"W 21990+0 10,10,10 @3,3,2 from2,2"}},
        {"an odd view rotation turns the blocks", 0, 0, 0, 1},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_ParkState.park.rides[kRide].trackColourSupports[0] = c.style;
        g_uViewRotation = static_cast<uint8_t>(c.rotation);
        // Segments start at 20, a height that is neither 48 nor kSupportHeightNone, so a segment
        // the painter left alone can be told from one it set or closed.
        m_segmentHeight = 20;
        MapElement e = Element(101, 0, 48);
        // The mask is split over two unrelated fields of the element: 0x8000 leaves the sequence 0
        // and puts 0x80 in the colour.
        e.track.sequence = static_cast<uint8_t>(c.mask & 0xFF);
        e.track.colour = static_cast<uint8_t>(c.mask >> 8);
        const TrackPaintResult r = Paint(20, e, c.direction, 48);
        g_uViewRotation = 0;
        m_segmentHeight = 0;
        // The comparison is ordered, so the floor must come first and the blocks second. The
        // blocks' style follows the view rotation alone: rows in direction 1 still expect style 1.
        std::vector<std::string> expected = {"P 2517+0 32,32,1 @0,0", c.rotation & 1 ? "Blocks style0" : "Blocks style1"};
        expected.insert(expected.end(), c.walls.begin(), c.walls.end());
        EXPECT_EQ(r.calls, expected) << ::testing::PrintToString(r.calls);
        EXPECT_EQ(r.state.slots[kSupportSlotGeneral].height, 48 + 32);
        for (int s = 0; s < kSupportSegmentCount; ++s)
            if (s != 4) {
                EXPECT_EQ(r.state.slots[s].height, kSupportHeightNone) << s;
            }
        // Segment 4 keeps its starting 20 unless a wall reaches the centre, where it takes the
        // element's height.
        EXPECT_EQ(r.state.slots[4].height, c.centre ? 48 : 20);
    }
}

TEST_F(Ride20PaintTest, WallsAreInTheThirdColourWordAndOnlyTrackType101Draws)
{
    g_aTrackColours[TrackColour::Third] = 0x21880000u;
    MapElement e = Element(101, 0, 48);
    e.track.sequence = 0x08;
    const std::vector<uint32_t> ids = Paint(20, e, 0, 48).images;
    // The two images are the floor and bit 3's wall; the blocks are not in this list. Asserting
    // the size stops the test before ids[1] could be read out of range.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], 0x21880000u | 2517);
    EXPECT_EQ(ids[1], 0x21880000u | 21990);
    EXPECT_TRUE(Paint(20, 0, 0).calls.empty());
    EXPECT_TRUE(Paint(20, 100, 0).calls.empty());
}

} // namespace
