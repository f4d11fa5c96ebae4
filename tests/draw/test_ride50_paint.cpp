// Ride type 50's painters through the recording session: flat and slope
// pieces, turns, stations and the animated piece.
#include <gtest/gtest.h>

#include "core/rides/track_tables.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride50PaintTest = TrackPainterFixture;
using Lines = std::vector<std::string>;

// The calls are compared as a whole list, so their order counts too: track, side wall if there is
// one, support, tunnel. Odd directions swap the axes of the boxes, 32,20 at (0, 6) becoming 20,32
// at (6, 0), and move the tunnel from side 0 to side 1.
TEST_F(Ride50PaintTest, OneTilePiecesDrawTrackSideWallPostBlockedSegmentsAndTunnel)
{
    struct Case {
        int trackType;
        int direction;
        Lines calls;
        uint16_t general;
    };
    // The last number is the general support height, the base of 48 plus the piece's clearance: 80
    // is 32 above it, 88 is 40 and 104 is 56.
    const Case cases[] = {
        {0, 0, {"W 28870+0 32,20,4 @0,6,0", "Checkered seg4 type3 extra0", "Tunnel side0 type0 +0"}, 80},
        {0, 1, {"W 28871+0 20,32,4 @6,0,0", "Checkered seg4 type3 extra0", "Tunnel side1 type0 +0"}, 80},
        {4, 0, {"W 28880+0 32,20,4 @0,6,0", "W 28892+0 32,1,24 @0,27,0", "Checkered seg4 type3 extra8",
                "Tunnel side0 type1 -8"}, 104},
        {9, 1, {"W 28877+0 20,32,4 @6,0,0", "W 28889+0 1,32,16 @27,0,0", "Checkered seg4 type3 extra6",
                "Tunnel side1 type12 +8"}, 88},
        {12, 0, {"W 28878+0 32,20,4 @0,6,0", "W 28890+0 32,1,16 @0,27,0", "Checkered seg4 type3 extra6",
                 "Tunnel side0 type0 +8"}, 88},
        {99, 3, {"W 28931+0 20,32,4 @6,0,0", "Checkered seg4 type3 extra0", "Tunnel side1 type0 +0"}, 80},
    };
    for (const Case& c : cases) {
        const TrackPaintResult r = Paint(50, c.trackType, c.direction);
        EXPECT_EQ(r.calls, c.calls) << c.trackType << " " << c.direction;
        EXPECT_EQ(r.state.slots[kSupportSlotGeneral].height, c.general);
        // Bit 0 of the direction tells the axis. Along x the blocked segments are 4, 6 and 7,
        // along y they are 4, 5 and 8; 0xFFFF marks a blocked slot.
        const bool alongY = c.direction & 1;
        for (int s : {4, alongY ? 5 : 6, alongY ? 8 : 7})
            EXPECT_EQ(r.state.slots[s].height, 0xFFFF) << s;
        // A segment beside the track must keep its 0, otherwise a painter that blocked the whole
        // tile would pass the loop above.
        EXPECT_EQ(r.state.slots[alongY ? 6 : 5].height, 0);
    }
}

// 10 and 15 are their owners turned by two. 42 is 43 turned by one and read from the other end:
// sequence 0 becomes 3, 3 becomes 0, and 2 stays 2. 51 is 50 turned by three, so direction 2 gives
// (2 + 3) & 3 = 1.
TEST_F(Ride50PaintTest, ReversedAndMirroredPiecesDrawTheirOwnersPainting)
{
    struct Case {
        int trackType, direction, sequence;
        int ownerType, ownerDirection, ownerSequence;
    };
    const Case cases[] = {
        {10, 0, 0, 4, 2, 0}, {15, 1, 0, 6, 3, 0},           // turned by two (10, 15 share the tunnels too)
        {42, 0, 0, 43, 1, 3}, {42, 3, 2, 43, 0, 2}, {42, 2, 3, 43, 3, 0},
        {51, 0, 0, 50, 3, 0}, {51, 2, 0, 50, 1, 0},
    };
    for (const Case& c : cases) {
        const TrackPaintResult r = Paint(50, c.trackType, c.direction, c.sequence);
        const TrackPaintResult owner = Paint(50, c.ownerType, c.ownerDirection, c.ownerSequence);
        EXPECT_EQ(r.calls, owner.calls) << c.trackType << " " << c.direction << " " << c.sequence;
        // Two empty lists would compare equal, so this keeps a piece that draws nothing from
        // passing as its owner's match.
        EXPECT_FALSE(r.calls.empty());
    }
    // Track type 12 keeps tunnel type 0 where 9 turned by two would push 12.
    EXPECT_NE(Paint(50, 12, 0).calls, Paint(50, 9, 2).calls);
}

TEST_F(Ride50PaintTest, QuarterTurnTiles)
{
    const TrackPaintResult first = Paint(50, 43, 0, 0);
    EXPECT_EQ(first.calls, (Lines{"W 28900+0 32,20,4 @0,6,0", "Post seg4 type3 extra0", "Tunnel side0 type0 +0"}));
    const TrackPaintResult middle = Paint(50, 43, 2, 2);
    EXPECT_EQ(middle.calls, (Lines{"W 28907+0 16,16,4 @0,0,0"}));
    // The middle tile blocks the centre and one corner's side of the tile although it has no post
    // and no tunnel. Segment 1, checked next, must stay open.
    for (int s : {0, 4, 5, 6})
        EXPECT_EQ(middle.state.slots[s].height, 0xFFFF);
    EXPECT_EQ(middle.state.slots[1].height, 0);
    // Sequence 1: nothing drawn, no support, no tunnel, but the general height rises.
    const TrackPaintResult empty = Paint(50, 43, 1, 1);
    EXPECT_TRUE(empty.calls.empty());
    EXPECT_EQ(empty.state.slots[kSupportSlotGeneral].height, 80);
    EXPECT_EQ(empty.state.slots[4].height, 0);
    // A one-tile turn blocks all nine segments and may push two tunnels.
    const TrackPaintResult turn = Paint(50, 50, 3);
    EXPECT_EQ(turn.calls, (Lines{"W 28899+0 24,24,4 @6,6,0", "Post seg4 type3 extra0", "Tunnel side1 type0 +0",
                                 "Tunnel side0 type0 +0"}));
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(turn.state.slots[s].height, 0xFFFF);
}

// From a base of 48 this tile raises the general height to 80, a step of 32. From 0xFFDF the same
// step reaches 65503 + 32 = 65535, the top of the 16-bit range.
TEST_F(Ride50PaintTest, HeightNearTheTopSaturatesTheGeneralSupport)
{
    const TrackPaintResult r = Paint(50, 43, 0, 1, 0xFFDF);
    EXPECT_EQ(r.state.slots[kSupportSlotGeneral].height, 0xFFFF);
}

TEST_F(Ride50PaintTest, StationFenceAndBackRailFollowTheEntranceBeyondTheFence)
{
    // Current tile (2, 2); direction 0 at view rotation 0 looks along step 1 (y - 1).
    RideRecord& ride = g_ParkState.park.rides[kRide];
    ride.stationStyle = 1;
    // No entrance lies beyond the fence yet, so the back rail is preceded by StationNextImage and
    // uses image 22403.
    const TrackPaintResult away = Paint(50, 2, 0);
    EXPECT_EQ(away.calls, (Lines{"StationSetStyle", "W 22467-2 32,28,4 @0,2,2", "C 28870+0 32,20,4 @0,0,0",
                                 "Post seg5 type3 extra0", "Post seg8 type3 extra0", "Tunnel side0 type6 +0",
                                 "StationNextImage", "P 22403+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
                                 "P 22401+5 32,8,2 @0,24", "P 22411+7 32,1,8 @0,31",
                                 "StationPlatform +7 direction3 offset7", "P 22413+7 1,8,8 @31,0"}))
        << ::testing::PrintToString(away.calls);
    // Packed with y high and x low, this is tile (2, 1), the neighbour that direction 0 tests. The
    // style step disappears from the list, so index 6 now holds the rail itself, with image 22401
    // instead of 22403.
    ride.stationEntrances[0] = static_cast<uint16_t>(1 << 8 | 2);
    const TrackPaintResult beside = Paint(50, 2, 0);
    EXPECT_EQ(beside.calls[6], "P 22401+5 32,8,2 @0,0");
    EXPECT_EQ(beside.state.slots[kSupportSlotGeneral].height, 80);
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(beside.state.slots[s].height, 0xFFFF);
    // Surface not drawn: no platform and no edge, but the end cap stays.
    m_surfaceFlags = 0;
    const TrackPaintResult bare = Paint(50, 1, 1);
    EXPECT_EQ(bare.calls.back(), "P 22424+7 8,1,8 @0,31");
    // The exact end cap is checked above; here the whole list is searched, since a platform call
    // could stand anywhere before it.
    for (const std::string& call : bare.calls)
        EXPECT_EQ(call.find("StationPlatform"), std::string::npos);
    // Byte 5 bit 7 moves the end piece's rails on by two in directions 0 and 3.
    m_surfaceFlags = kSupportFlagSurface;
    MapElement end = Element(1, 0);
    end.track.sequence = 0x80;
    const TrackPaintResult moved = Paint(50, end, 3);
    EXPECT_EQ(moved.calls[7], "P 22422+5 8,32,2 @0,0");
}

// The frame is the tick count divided by four, modulo four: tick 15 gives 3 and tick 16 returns to
// 0. The listed ticks sit on both sides of a step and of the wrap.
TEST_F(Ride50PaintTest, AnimatedPieceStepsEveryFourTicks)
{
    g_aTrackColours[TrackColour::Track] = 0xA0000000 | 3u << 19 | 5u << 24;
    g_aTrackColours[TrackColour::Supports] = 0x20000000 | 9u << 19;
    // The moving images keep the supports word's first colour, 9, and take only the second colour,
    // 5, from the track word together with bit 31. The result is 0xA5480000; the track word's own
    // first colour, 3, must not appear.
    const uint32_t colour = 0x20000000 | 9u << 19 | 0x80000000 | 5u << 24;
    const int frames[][2] = {{0, 0}, {3, 0}, {4, 1}, {15, 3}, {16, 0}};
    for (const auto& f : frames) {
        g_uTickCount = static_cast<uint32_t>(f[0]);
        const TrackPaintResult r = Paint(50, 173, 0);
        ASSERT_EQ(r.images.size(), 3u);
        // Both moving images advance together, 8 numbers apart: at tick 4 they are 28915 and
        // 28923.
        EXPECT_EQ(r.images[1], colour | (28914u + f[1])) << f[0];
        EXPECT_EQ(r.images[2], colour | (28922u + f[1]));
    }
    // An odd direction swaps the box axes and selects the other block style. The blocks come at
    // index 3, after the three images.
    const TrackPaintResult y = Paint(50, 173, 3);
    EXPECT_EQ(y.calls[0], "W 28913+0 20,28,4 @6,2,0");
    EXPECT_EQ(y.calls[3], "Blocks style1");
}

} // namespace
