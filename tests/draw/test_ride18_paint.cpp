// Ride type 18's painters through the recording session: one table of its
// pieces (the rail, the towers and their posts drawn again from the base
// where they cannot brace, the station's middle and end pictures chosen by
// the track beside them, edges open beside the entrance or exit, the walls
// and platform only on a drawn surface), and the end figure's frames.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/park_state.h"
#include "core/world/map.h"
#include "draw/track/track_kernel.h"
#include "draw/track_paint_common.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): at view rotation 0 its -y neighbour is (2, 1).
constexpr uint16_t kLowY = 1 << 8 | 2;

// The one track element of the ride beside the painted tile, at (x, y)
// in map units: the element painted (stored direction 0) has (32, 64)
// ahead of it and (96, 64) behind it.
struct Neighbour {
    // No tile lies at -1, so a fresh neighbour matches no lookup and the painted tile stands
    // alone.
    int32_t x = -1, y = -1;
    MapElement element{};
};
// The hook is a plain function pointer and cannot carry the fixture with it, so the neighbour has
// to live outside the class.
Neighbour g_neighbour;
// Stands in for the map lookup. It answers for one exact position in map units, where a tile is 32
// wide, and gives null for any other, which the painter takes as no track there.
const MapElement* NeighbourElements(int32_t x, int32_t y)
{
    return x == g_neighbour.x && y == g_neighbour.y ? &g_neighbour.element : nullptr;
}

// Replaces the lookup of tile elements for the length of a test, so that a station piece sees just
// the neighbour the test has placed.
class Ride18PaintTest : public TrackPainterFixture {
protected:
    void SetUp() override
    {
        TrackPainterFixture::SetUp();
        // The old hook must be saved before the next line overwrites it, or TearDown would have
        // nothing to put back.
        m_saved = g_pfnPaintTileElements;
        g_pfnPaintTileElements = NeighbourElements;
        // The neighbour outlives a test, so it is cleared here; a leftover would turn end pictures
        // into middle ones in the next test.
        g_neighbour = Neighbour{};
    }
    void TearDown() override
    {
        // The hook is put back before the base fixture is taken down, the reverse of the order in
        // SetUp.
        g_pfnPaintTileElements = m_saved;
        TrackPainterFixture::TearDown();
    }
    // Track of the ride on the tile at (x, y), `steps` height steps below the painted element.
    void PlaceNeighbour(int32_t x, int32_t y, int steps = 0)
    {
        g_neighbour.x = x;
        g_neighbour.y = y;
        // A height step is 8 units: steps 1 gives 40, 2 gives 32 and -1 gives 56, against the
        // painted element's 48. Building the element anew also undoes what an earlier call or the
        // test changed in it, such as the ride index.
        g_neighbour.element = Element(0, 0, 48 - 8 * steps);
        // The neighbour is a single element with no array behind it, so a walk over the tile has
        // to stop at it. The flag is set after the assignment above, which would overwrite it.
        g_neighbour.element.flags = 0x80;   // the last of its tile
    }

private:
    PaintTileElementsFn m_saved = nullptr;
};

using Lines = std::vector<std::string>;
// Works on a copy of the first list, so the shared beginnings can be used by many rows.
Lines Join(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What the station pictures begin with, along x and along y.
const Lines kBeginX = {"StationSetStyle flags2", "Blocks style0"};
// The block style follows the axis the station runs along: 0 for x in directions 0 and 2, 1 for y
// in directions 1 and 3.
const Lines kBeginY = {"StationSetStyle flags2", "Blocks style1"};
const std::string kFloor = "W 14602+0 32,32,2 @0,0,0";

// Many pieces are drawn as another piece in a turned direction, and the rows check this by image
// number. The one-tile turn 50 uses 20567 plus the direction, and 51 is 50 turned by three, so 51
// in direction 1 gives (1 + 3) & 3 = 0 and 20567. The poles, posts and tunnels turn with it.
TEST_F(Ride18PaintTest, WorkedExamples)
{
    // The general height is 48 plus a clearance that differs by piece: 32 for level track, turns
    // and stations, 56 for the slope, 48 for level to up and 40 for up to level. With
    // .segmentsBefore = 0xFFFF the segments are closed beforehand, so the post fails to brace and
    // is repeated as FromBase, on both segments for the turn. E(n) is the station's end picture
    // with its image 20583 + n. The end piece adds two to its direction: direction 0 gives E(2)
    // and 20585, direction 1 gives E(3) and 20586.
    const TrackPaintCase cases[] = {
        {"flat along x: the rail only", 0, 0, 0, {}, {"W 20539+0 32,6,3 @0,13,28", "Tunnel side0 type6 +0"}, 48 + 32,
         kAll},
        {"flat along y", 0, 3, 0, {}, {"W 20540+0 6,32,3 @13,0,28", "Tunnel side1 type6 +0"}, 48 + 32, kAll},
        {"up 16: no supports", 4, 1, 0, {}, {"W 20556+0 6,32,3 @13,0,28", "Tunnel side1 type8 +8"}, 48 + 56, kAll},
        {"down 16 is up 16 turned round", 10, 0, 0, {}, {"W 20557+0 32,6,3 @0,13,28", "Tunnel side0 type8 +8"},
         48 + 56, kAll},
        {"level to up: the tower on its post", 6, 0, 0, {},
         {"W 20547+0 32,6,3 @0,13,28", "W 20559+0 4,4,26 @14,14,1", "Post seg4 type10 extra0", "Tunnel side0 type6 +0"},
         48 + 48, kAll},
        {"a post that cannot brace is drawn again from the base", 6, 0, 0, {.segmentsBefore = 0xFFFF},
         {"W 20547+0 32,6,3 @0,13,28", "W 20559+0 4,4,26 @14,14,1", "Post seg4 type10 extra0",
          "FromBase seg4 type10 extra0", "Tunnel side0 type6 +0"},
         48 + 48, kAll},
        {"up to level", 9, 1, 0, {},
         {"W 20552+0 6,32,3 @13,0,28", "W 20564+0 4,4,26 @14,14,1", "Post seg4 type10 extra0",
          "Tunnel side1 type14 +8"},
         48 + 40, kAll},
        {"down to level is up to level turned round", 12, 0, 0, {},
         {"W 20553+0 32,6,3 @0,13,28", "W 20565+0 4,4,26 @14,14,1", "Post seg4 type10 extra0",
          "Tunnel side0 type14 +8"},
         48 + 40, kAll},
        {"level to down is level to up turned round", 15, 3, 0, {},
         {"W 20548+0 6,32,3 @13,0,28", "W 20560+0 4,4,26 @14,14,1", "Post seg4 type10 extra0", "Tunnel side1 type8 +0"},
         48 + 48, kAll},
        {"the one-tile turn: two poles on two posts", 50, 0, 0, {},
         {"W 20567+0 16,16,3 @16,0,28", "W 20571+0 2,2,28 @16,4,0", "W 20575+0 2,2,28 @28,16,0",
          "Post seg5 type10 extra0", "Post seg7 type10 extra0", "Tunnel side0 type6 +0"},
         48 + 32, kAll},
        {"the turn in direction 1 pushes no tunnel", 50, 1, 0, {},
         {"W 20568+0 16,16,3 @0,0,28", "W 20572+0 2,2,28 @16,4,0", "W 20576+0 2,2,28 @4,16,0",
          "Post seg5 type10 extra0", "Post seg6 type10 extra0"},
         48 + 32, kAll},
        {"a post that cannot brace: both again from the base; two tunnels", 50, 3, 0, {.segmentsBefore = 0xFFFF},
         {"W 20570+0 16,16,3 @16,16,28", "W 20574+0 2,2,28 @28,16,0", "W 20578+0 2,2,28 @16,28,0",
          "Post seg7 type10 extra0", "Post seg8 type10 extra0", "FromBase seg7 type10 extra0",
          "FromBase seg8 type10 extra0", "Tunnel side0 type6 +0", "Tunnel side1 type6 +0"},
         48 + 32, kAll},
        {"the other turn is the turn turned by three", 51, 1, 0, {},
         {"W 20567+0 16,16,3 @16,0,28", "W 20571+0 2,2,28 @16,4,0", "W 20575+0 2,2,28 @28,16,0",
          "Post seg5 type10 extra0", "Post seg7 type10 extra0", "Tunnel side0 type6 +0"},
         48 + 32, kAll},
        {"a middle station piece always lets the rail through", 3, 0, 0, {},
         Join(kBeginX, {"W 20541+0 32,6,3 @0,13,28", kFloor, "C 14606+0 32,1,8 @0,2,2", "StationNextImage",
                        "StationFence along0 offset0", "W 14604+0 32,1,28 @0,30,2", "StationPlatform direction3 offset0",
                        "W 20545+2 1,1,8 @1,16,0 from0,16", "W 20545+2 1,1,8 @1,16,0 from30,16",
                        "Tunnel side0 type6 +0"}),
         48 + 32, kAll},
        {"beside the exit the side edge is left out", 3, 2, 0, {.exit = kLowY},
         Join(kBeginX, {"W 20543+0 32,6,3 @0,13,28", kFloor, "StationFence along0 offset0",
                        "W 14604+0 32,1,28 @0,30,2", "StationPlatform direction3 offset0",
                        "W 20545+2 1,1,8 @1,16,0 from0,16", "W 20545+2 1,1,8 @1,16,0 from30,16",
                        "Tunnel side0 type6 +0"}),
         48 + 32, kAll},
        {"along y", 3, 1, 0, {},
         Join(kBeginY, {"W 20542+0 6,32,3 @13,0,28", kFloor, "C 14603+0 1,32,8 @2,0,2", "StationNextImage",
                        "StationFence along1 offset0", "W 14605+0 1,32,28 @30,0,2", "StationPlatform direction2 offset0",
                        "W 20546+2 1,1,8 @16,1,0 from16,0", "W 20546+2 1,1,8 @16,1,0 from16,30",
                        "Tunnel side1 type6 +0"}),
         48 + 32, kAll},
        {"a start piece with nothing behind closes the tile: E(0)", 2, 0, 0, {},
         Join(kBeginX, {kFloor, "C 14606+0 32,1,8 @0,2,4", "StationNextImage", "StationFence along0 offset0",
                        "W 14604+0 32,1,28 @0,30,4", "StationPlatform direction3 offset0", "W 14605+0 1,28,28 @30,2,4",
                        "W 20579+0 4,4,27 @14,14,4", "C 20583+0 4,4,27 @14,14,4", "W 20545+2 1,1,8 @1,16,0 from0,16",
                        "Tunnel side0 type6 +0"}),
         48 + 32, kAll},
        {"E(1): the low end edge, no tunnel", 2, 1, 0, {},
         Join(kBeginY, {kFloor, "C 14603+0 1,32,8 @2,0,4", "StationNextImage", "StationFence along1 offset0",
                        "C 14606+0 28,1,8 @2,2,4", "W 14605+0 1,32,28 @30,0,4", "StationPlatform direction2 offset0",
                        "W 20579+0 4,4,27 @14,14,4", "C 20584+0 4,4,27 @14,14,4",
                        "W 20546+2 1,1,8 @16,1,0 from16,30"}),
         48 + 32, kAll},
        {"an end piece with nothing ahead draws the end of the opposite direction: E(2)", 1, 0, 0, {},
         Join(kBeginX, {kFloor, "C 14606+0 32,1,8 @0,2,4", "StationNextImage", "StationFence along0 offset0",
                        "C 14603+0 1,28,8 @2,2,4", "W 14604+0 32,1,28 @0,30,4", "StationPlatform direction3 offset0",
                        "W 20579+0 4,4,27 @14,14,4", "C 20585+0 4,4,27 @14,14,4",
                        "W 20545+2 1,1,8 @1,16,0 from30,16"}),
         48 + 32, kAll},
        {"E(3)", 1, 1, 0, {},
         Join(kBeginY, {kFloor, "C 14603+0 1,32,8 @2,0,4", "StationNextImage", "StationFence along1 offset0",
                        "W 14605+0 1,32,28 @30,0,4", "StationPlatform direction2 offset0", "W 14604+0 28,1,28 @2,30,4",
                        "W 20579+0 4,4,27 @14,14,4", "C 20586+0 4,4,27 @14,14,4", "W 20546+2 1,1,8 @16,1,0 from16,0",
                        "Tunnel side1 type6 +0"}),
         48 + 32, kAll},
        {"without a drawn surface: no walls and no platform; E(1)'s low edge stays", 2, 1, 0, {.surface = 0},
         Join(kBeginY, {kFloor, "C 14603+0 1,32,8 @2,0,4", "StationNextImage", "StationFence along1 offset0",
                        "C 14606+0 28,1,8 @2,2,4", "W 20579+0 4,4,27 @14,14,4", "C 20584+0 4,4,27 @14,14,4",
                        "W 20546+2 1,1,8 @16,1,0 from16,30"}),
         48 + 32, kAll},
        {"in the construction preview the platform is drawn", 3, 0, 0, {.surface = kSupportFlagPreview},
         Join(kBeginX, {"W 20541+0 32,6,3 @0,13,28", kFloor, "C 14606+0 32,1,8 @0,2,2", "StationNextImage",
                        "StationFence along0 offset0", "W 14604+0 32,1,28 @0,30,2", "StationPlatform direction3 offset0",
                        "W 20545+2 1,1,8 @1,16,0 from0,16", "W 20545+2 1,1,8 @1,16,0 from30,16",
                        "Tunnel side0 type6 +0"}),
         48 + 32, kAll},
        {"a higher general support height stays", 0, 0, 0, {.generalBefore = 500},
         {"W 20539+0 32,6,3 @0,13,28", "Tunnel side0 type6 +0"}, 500, kAll},
        {"track types beyond the ride's draw nothing", 5, 0, 0, {}, {}, 0, 0},
        {"... nor the diagonal", 17, 0, 0, {}, {}, 0, 0},
    };
    // The last two rows expect height 0 and no segments as well as no calls, so a type without a
    // painter must leave the supports untouched.
    for (const TrackPaintCase& c : cases)
        ExpectCase(18, c);
}

// A station piece draws the middle picture, with the rail running through, when track of its ride
// continues beside it, and the closed end otherwise. The neighbour must be of the same ride and
// stand level with the piece or one step lower. The cases move one neighbour around and ask both
// pieces each time it matters.
TEST_F(Ride18PaintTest, StationPiecesLookForTrackBesideThemInTheirStoredDirection)
{
    // The start piece looks behind (+x of the tile, stored direction 0), the end piece ahead (-x).
    const auto middle = [&](int trackType) {
        // Tells the middle picture from the end by the third call. The two calls before it open
        // both pictures, and the third is then either the rail or the floor. The size is checked
        // first so that a short list gives false instead of a read past its end. The rail image is
        // the one for direction 0, so the helper paints in that direction.
        const std::vector<std::string> calls = Paint(18, trackType, 0).calls;
        return calls.size() > 2 && calls[2] == "W 20541+0 32,6,3 @0,13,28";
    };
    // SetUp has cleared the neighbour, so both pieces close their end here. This is the state the
    // later checks are compared with.
    EXPECT_FALSE(middle(2));
    EXPECT_FALSE(middle(1));
    PlaceNeighbour(96, 64);
    EXPECT_TRUE(middle(2));
    EXPECT_FALSE(middle(1));
    // There is one neighbour, so placing it at (32, 64) also takes it away from (96, 64): the
    // start piece loses its track as the end piece gains it. Its height is now 48 - 8 = 40.
    PlaceNeighbour(32, 64, 1);
    EXPECT_FALSE(middle(2));
    EXPECT_TRUE(middle(1)) << "one step lower counts";
    // Two steps put the track at 32, too low to join the station.
    PlaceNeighbour(32, 64, 2);
    EXPECT_FALSE(middle(1)) << "two steps lower does not";
    // A negative step raises the track to 56, and the match does not work in that direction.
    PlaceNeighbour(32, 64, -1);
    EXPECT_FALSE(middle(1)) << "nor a step higher";
    PlaceNeighbour(96, 64);
    // Changed after PlaceNeighbour, which builds the element for the painted ride; position and
    // height still fit, so the ride index alone decides.
    g_neighbour.element.track.rideIndex = kRide + 1;
    EXPECT_FALSE(middle(2)) << "track of another ride";
    // The view rotation turns the picture, not the look beside it.
    PlaceNeighbour(96, 64);
    // Half a turn of the view would swap ahead and behind if the lookup followed the picture. It
    // would then search (32, 64), find nothing and draw the end.
    g_uViewRotation = 2;
    EXPECT_TRUE(middle(2));
    // The rotation is a global, so it is put back for whatever paints next.
    g_uViewRotation = 0;
}

// The end figure consists of two images, one after the other. The first changes with the station
// phase and the second with the direction, and the sixteen combinations show that neither affects
// the other.
TEST_F(Ride18PaintTest, TheEndFigureTakesItsFrameFromTheStationPhase)
{
    // A reference into the park state, so the phase written in the loop is the one the painter
    // reads.
    RideRecord& ride = g_ParkState.park.rides[kRide];
    for (int d = 0; d < 4; ++d)
        for (uint32_t frame = 0; frame < 4; ++frame) {
            // The frame is the top two bits of the 16-bit phase. For frame 3 the value is 0xC000 |
            // 0x1234 = 0xD234, and 0xD234 >> 14 is 3 again. The low bits are filled on purpose, to
            // show that they do not disturb the choice.
            ride.stationAnimationPhase = static_cast<uint16_t>(frame << 14 | 0x1234);
            // A start piece with no neighbour placed, so the end picture with its figure is drawn
            // in all four directions.
            const TrackPaintResult r = Paint(18, 2, d);
            bool found = false;
            // Stops one short of the end, because a match also reads the call after it. The figure
            // is searched for since its place in the list varies: direction 1 draws a low end edge
            // before the platform, direction 0 a wall after it.
            for (size_t i = 0; i + 1 < r.calls.size(); ++i)
                if (r.calls[i] == "W " + std::to_string(20579 + frame) + "+0 4,4,27 @14,14,4") {
                    found = true;
                    // The second image must come directly after the first. It is 20583 plus the
                    // direction, so direction 2 gives 20585 whatever the frame.
                    EXPECT_EQ(r.calls[i + 1], "C " + std::to_string(20583 + d) + "+0 4,4,27 @14,14,4");
                }
            // Without this flag a missing figure would pass unnoticed, as the check inside the
            // loop would not run at all.
            EXPECT_TRUE(found) << d << " " << frame;
        }
}

} // namespace
