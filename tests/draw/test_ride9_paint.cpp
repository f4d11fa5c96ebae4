// Ride type 9's painters through the recording session: the table and the
// pieces drawn as their twins, the stations on blocks, the one-tile pieces
// with their top pieces and lift-chain pictures, and the four-tile turns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride9PaintTest = TrackPainterFixture;

constexpr int kRideType = 9;
constexpr int kAll = kSegmentsAll;

// A twin is drawn by turning the direction and, for turns of several tiles, reversing the
// sequence. Type 51 in direction 0 is 50 in direction 3, hence its two tunnels. Type 42 in
// direction 0, sequence 0 is 43 in direction 1, sequence 3, hence picture 28675. Type 10 in
// direction 0 is type 4 in direction 2, lift-chain picture included.
TEST_F(Ride9PaintTest, TableDrawsTwinsAndNothingElse)
{
    // An empty entry and a sequence past the piece's last tile must look alike: no call, height 0
    // and no closed segment. That differs from a tile which draws nothing but still raises the
    // clearance, such as type 43 at sequence 1, which leaves 80.
    const TrackPaintCase cases[] = {
        {"track type 16 is empty", 16, 0, 0, {}, {}, 0, 0},
        {"... and 44", 44, 1, 0, {}, {}, 0, 0},
        {"... and 61", 61, 2, 0, {}, {}, 0, 0},
        {"the mirrored one-tile turn is it turned by three", 51, 0, 0, {},
         {"P 28669+0 24,24,2 @6,6", "Blocks style4", "Tunnel side0 type0 +0", "Tunnel side1 type0 +0"}, 80, kAll},
        {"the left turn's first tile is the right turn's last, turned by one", 42, 0, 0, {},
         {"P 28675+0 32,20,2 @0,6", "Blocks style5", "Tunnel side0 type0 +0"}, 80, kAll},
        {"a descent on a lift chain draws its twin's picture", 10, 0, 0, {.chain = true},
         {"W 28630+0 32,25,2 @0,3,0 from0,2", "Blocks style0 top11", "Tunnel side0 type2 +8"}, 104, kAll},
        {"the flat piece has no lift-chain picture", 0, 2, 0, {.chain = true},
         {"P 28584+0 32,20,2 @0,6", "Blocks style0", "Tunnel side0 type0 +0"}, 80, TrackSegments({4, 6, 7})},
        {"a sequence beyond the turn draws nothing", 43, 0, 4, {}, {}, 0, 0},
        {"... nor beyond a one-tile piece", 4, 0, 1, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Stations put a plate 2 below the track, draw the flat piece's rail picture over it and stand on
// blocks, style 0 along x and style 1 along y. Their tunnel is type 6, where the flat piece pushes
// type 0.
TEST_F(Ride9PaintTest, StationsStandOnBlocks)
{
    // Named because two rows expect exactly these calls: a begin piece with no entrance set, and
    // one whose neighbour tile holds an entrance of a different station.
    const std::vector<std::string> begin = {
        "StationSetStyle", "W 22467-2 32,28,2 @0,2,2", "C 28584+0 32,20,2 @0,0,0 from0,6", "Blocks style0",
        "Tunnel side0 type6 +0", "StationNextImage", "P 22403+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
        "P 22401+5 32,8,2 @0,24", "P 22411+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7",
        "P 22413+7 1,8,8 @31,0"};
    // The entrance is packed as y << 8 | x in tiles, while tileX and tileY are in map units of 32
    // a tile: 320 and 640 are tile (10, 20), so 19 << 8 | 10 is its -y neighbour. A match skips
    // StationNextImage and draws fence 22401 in place of 22403. With byte 5 at 1 << 4 the piece
    // belongs to another station than the entrance, and the match is off.
    const TrackPaintCase cases[] = {
        {"the begin piece", 2, 0, 0, {}, begin, 80, kAll},
        {"its entrance beyond the fence side: the first fence image", 2, 0, 0,
         {.entrance = 19 << 8 | 10, .tileX = 320, .tileY = 640},
         {"StationSetStyle", "W 22467-2 32,28,2 @0,2,2", "C 28584+0 32,20,2 @0,0,0 from0,6", "Blocks style0",
          "Tunnel side0 type6 +0", "P 22401+5 32,8,2 @0,0", "StationFence +5 along0 offset5", "P 22401+5 32,8,2 @0,24",
          "P 22411+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7", "P 22413+7 1,8,8 @31,0"},
         80, kAll},
        {"another station's entrance there does not count", 2, 0, 0,
         {.byte5 = 1 << 4, .entrance = 19 << 8 | 10, .station = 0, .tileX = 320, .tileY = 640}, begin, 80, kAll},
        {"the middle piece along y", 3, 3, 0, {},
         {"StationSetStyle", "W 22468-2 28,32,2 @2,0,2", "C 28585+0 20,32,2 @0,0,0 from6,0", "Blocks style1",
          "Tunnel side1 type6 +0", "StationNextImage", "P 22404+5 8,32,2 @0,0", "StationFence +5 along1 offset5",
          "P 22402+5 8,32,2 @24,0", "P 22410+7 1,32,8 @31,0", "StationPlatform +7 direction2 offset7"},
         80, kAll},
        {"the end piece ignores byte 1 bit 5; byte 5 bit 7 moves both edges on", 1, 0, 0,
         {.byte1 = 0x20, .byte5 = 0x80},
         {"StationSetStyle", "W 22467-2 32,28,2 @0,2,2", "C 28584+0 32,20,2 @0,0,0 from0,6", "Blocks style0",
          "Tunnel side0 type6 +0", "StationNextImage", "P 22421+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
          "P 22429+5 32,8,2 @0,24", "P 22409+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7"},
         80, kAll},
        {"without a surface: no platform, the end image all the same", 1, 1, 0, {.byte5 = 0x80, .surface = 0},
         {"StationSetStyle", "W 22468-2 28,32,2 @2,0,2", "C 28585+0 20,32,2 @0,0,0 from6,0", "Blocks style1",
          "Tunnel side1 type6 +0", "StationNextImage", "P 22404+5 8,32,2 @0,0", "StationFence +5 along1 offset5",
          "P 22402+5 8,32,2 @24,0", "P 22424+7 8,1,8 @0,31"},
         80, kAll},
    };
    // Byte 5 bit 7 turns edges 22403 and 22401 into 22421 and 22429 on the end piece with a
    // surface. In the row without a surface the same bit leaves the usual edges 22404 and 22402,
    // the platform and its edge drop out, and the closing image 22424 is still drawn.
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Apart from the flat piece, these pieces close the full set of segments, so what varies is the
// picture, the block style with its top piece, the tunnel and the clearance. The one-tile turn has
// tunnels on side 0 in direction 0, none in direction 1, side 1 in direction 2 and both in
// direction 3.
TEST_F(Ride9PaintTest, OneTilePieces)
{
    // Heights here are absolute, with the track at 48: 80 is 32 above it, 104 is 56 and 152 is
    // 104. The flat rows start with the segments closed at 0xFFFF, so a segment the painter forgot
    // to open would show up as an extra bit in the mask. The steep slope's box starts 16 below the
    // track and is 94 high, so it ends 78 above it.
    const TrackPaintCase cases[] = {
        {"the flat piece closes its rails' segments and lays the others at its height", 0, 0, 0,
         {.segmentsBefore = 0xFFFF},
         {"P 28584+0 32,20,2 @0,6", "Blocks style0", "Tunnel side0 type0 +0"}, 80, TrackSegments({4, 6, 7})},
        {"... along y", 0, 1, 0, {.segmentsBefore = 0xFFFF},
         {"P 28585+0 20,32,2 @6,0", "Blocks style1", "Tunnel side1 type0 +0"}, 80, TrackSegments({4, 5, 8})},
        {"the gentle slope", 4, 0, 0, {},
         {"W 28586+0 32,25,2 @0,3,0 from0,2", "Blocks style0 top9", "Tunnel side0 type1 -8"}, 104, kAll},
        {"the steep slope in direction 2: one tall image, its box below the track", 5, 2, 0, {},
         {"W 28591+0 2,24,94 @28,4,-16 from0,6", "Blocks style0 top23", "Tunnel side0 type2 +56"}, 152, kAll},
        {"level to gentle", 6, 3, 0, {},
         {"W 28604+0 25,32,2 @3,0,0 from2,0", "Blocks style1 top4", "Tunnel side1 type0 +0"}, 96, kAll},
        {"gentle to steep in direction 1 on a lift chain: both tall images", 7, 1, 0, {.chain = true},
         {"W 28652+0 24,2,44 @4,28,2 from6,0", "W 28643+0 2,32,44 @4,0,0 from6,0", "Blocks style1 top14",
          "Tunnel side1 type2 +24"},
         120, kAll},
        {"steep to gentle in direction 2", 8, 2, 0, {},
         {"W 28611+0 2,24,44 @28,4,2 from0,6", "W 28595+0 32,2,44 @0,4,0 from0,6", "Blocks style0 top19",
          "Tunnel side0 type2 +24"},
         120, kAll},
        {"gentle to level", 9, 1, 0, {},
         {"W 28608+0 25,32,2 @3,0,0 from2,0", "Blocks style1 top6", "Tunnel side1 type12 +8"}, 88, kAll},
        {"the falling slope draws the rising one's direction 3", 10, 1, 0, {},
         {"W 28600+0 25,32,2 @3,0,0 from2,0", "Blocks style1 top12", "Tunnel side1 type1 -8"}, 104, kAll},
        {"level to steep in direction 2", 62, 2, 0, {},
         {"W 28616+0 2,24,44 @28,4,2 from0,6", "W 28619+0 32,2,44 @0,4,0 from0,6", "Blocks style0 top31",
          "Tunnel side0 type2 +24"},
         112, kAll},
        {"steep to level on a lift chain", 63, 3, 0, {.chain = true},
         {"W 28663+0 25,32,2 @3,0,0 from2,0", "Blocks style1 top36", "Tunnel side1 type1 -8"}, 120, kAll},
        {"steep to level falling is level to steep turned by two", 65, 0, 0, {},
         {"W 28616+0 2,24,44 @28,4,2 from0,6", "W 28619+0 32,2,44 @0,4,0 from0,6", "Blocks style0 top31",
          "Tunnel side0 type2 +24"},
         112, kAll},
        {"the one-tile turn", 50, 0, 0, {},
         {"W 28666+0 26,24,2 @6,2,0 from6,0", "Blocks style5", "Tunnel side0 type0 +0"}, 80, kAll},
        {"... in direction 1 pushes no tunnel", 50, 1, 0, {.chain = true}, {"P 28667+0 26,26,2 @0,0", "Blocks style2"},
         80, kAll},
        {"... in direction 2", 50, 2, 0, {},
         {"W 28668+0 24,26,2 @2,6,0 from0,6", "Blocks style3", "Tunnel side1 type0 +0"}, 80, kAll},
        {"... in direction 3 pushes two", 50, 3, 0, {},
         {"P 28669+0 24,24,2 @6,6", "Blocks style4", "Tunnel side0 type0 +0", "Tunnel side1 type0 +0"}, 80, kAll},
        {"a higher general support height stays", 4, 0, 0, {.generalBefore = 500},
         {"W 28586+0 32,25,2 @0,3,0 from0,2", "Blocks style0 top9", "Tunnel side0 type1 -8"}, 500, kAll},
    };
    // In the last row the slope asks for 104, less than the 500 already there, so 500 stays.
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// The flat piece lays its six open segments at its own height with the flat
// slope mark, whatever they held.
TEST_F(Ride9PaintTest, FlatPieceLaysItsOpenSegmentsAtItsHeight)
{
    // Starts the segments closed, so an open height found later must have been written by the
    // painter.
    m_segmentHeight = 0xFFFF;
    // Sequence 0 with the track at height 48, the value the open segments are compared with below.
    const TrackPaintResult r = Paint(kRideType, 0, 0, 0, 48);
    // The six segments the rails of a piece along x do not cover.
    for (int s : {0, 1, 2, 3, 5, 8}) {
        EXPECT_EQ(r.state.slots[s].height, 48) << s;
        // Height and slope mark are checked apart, since a segment could get the right height and
        // keep an old slope.
        EXPECT_EQ(r.state.slots[s].slope, kSupportSlopeFlat) << s;
    }
    // The rails' own segments have to stay at 0xFFFF; laying the other six must not open them.
    for (int s : {4, 6, 7})
        EXPECT_EQ(r.state.slots[s].height, 0xFFFF) << s;
}

// Every slope in directions 1 and 2 makes its first image the top piece's
// parent; the others, the flat piece and the turns leave the anchor alone.
TEST_F(Ride9PaintTest, SlopesInDirectionsOneAndTwoAnchorTheirTopPieces)
{
    // The falling types are left out: the rows above show 10 drawn as 4, and 65 as 62, with the
    // direction turned by two.
    for (int t : {4, 5, 6, 7, 8, 9, 62, 63})
        for (int d = 0; d < 4; ++d) {
            // The anchor is a global that outlives a paint. Cleared before each one, it cannot
            // carry direction 2's anchor into direction 3, where null is expected.
            g_pSupportTopParent = nullptr;
            const TrackPaintResult r = Paint(kRideType, t, d);
            // These are the directions in which the slope has to hand its image on to the top
            // piece.
            if (d == 1 || d == 2) {
                // Ends the test on null, because the next line dereferences the pointer.
                ASSERT_NE(g_pSupportTopParent, nullptr) << t << " " << d;
                // The first image matters where a slope draws two: type 8 in direction 2 draws
                // 28611 and then 28595, and the anchor has to be 28611.
                EXPECT_EQ(g_pSupportTopParent->imageId, r.images.at(0)) << t << " " << d;
            } else {
                // Null here means the painter did not touch the anchor, as it was cleared just
                // before the paint.
                EXPECT_EQ(g_pSupportTopParent, nullptr) << t << " " << d;
            }
        }
    // The flat piece and the one-tile turn, painted in direction 1, where a slope would have set
    // the anchor.
    for (int t : {0, 50}) {
        // Cleared again for each piece, so that the turn is not judged by what the flat piece
        // left.
        g_pSupportTopParent = nullptr;
        Paint(kRideType, t, 1);
        EXPECT_EQ(g_pSupportTopParent, nullptr) << t;
    }
}

// A turn's two end tiles carry the supports. On the flat turn sequence 1 is empty and sequence 2
// draws a quarter image, both at clearance 80; on the climbing turn sequences 1 and 2 draw nothing
// and leave 104, against 120 at the ends. The flat turn stands on blocks, the sloped ones on a
// post at segment 4.
TEST_F(Ride9PaintTest, FourTileTurns)
{
    // The climbing turn's last tile, with its tunnel 8 up on side 1, while the first tile has one
    // 8 down on side 0. Pictures advance by two a direction, so 48's first tile, which is 47's
    // last in direction 1, is 25583 + 2 = 25585.
    const std::vector<std::string> upLast = {"P 25583+0 20,32,2 @6,0", "Post seg4 type0 extra8", "Tunnel side1 type2 +8"};
    const TrackPaintCase cases[] = {
        {"flat turn, first tile", 43, 0, 0, {},
         {"P 28670+0 32,20,2 @0,6", "Blocks style4", "Tunnel side0 type0 +0"}, 80, kAll},
        {"the inner tile only raises the clearance", 43, 0, 1, {}, {}, 80, 0},
        {"the corner tile: a quarter image, no supports", 43, 0, 2, {}, {"P 28671+0 16,16,2 @16,16"}, 80,
         TrackSegments({3, 4, 7, 8})},
        {"the last tile", 43, 0, 3, {}, {"P 28672+0 20,32,2 @6,0", "Blocks style4", "Tunnel side1 type0 +0"}, 80, kAll},
        {"direction 1's first tile leaves segment 7 as it was", 43, 1, 0, {.segmentsBefore = 40},
         {"P 28673+0 20,32,2 @6,0", "Blocks style5"}, 80, kAll & ~TrackSegments({7})},
        {"direction 2 pushes no tunnel", 43, 2, 3, {}, {"P 28678+0 20,32,2 @6,0", "Blocks style2"}, 80, kAll},
        {"the lift chain changes nothing on the flat turn", 43, 3, 0, {.chain = true},
         {"P 28679+0 20,32,2 @6,0", "Blocks style3", "Tunnel side1 type0 +0"}, 80, kAll},
        {"the climbing turn's first tile on a lift chain", 47, 0, 0, {.chain = true},
         {"P 25598+0 32,20,2 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type1 -8"}, 120,
         TrackSegments({2, 4, 6, 7})},
        {"its tiles between only raise the clearance", 47, 0, 1, {}, {}, 104, 0},
        {"... both of them", 47, 0, 2, {}, {}, 104, 0},
        {"its last tile", 47, 0, 3, {}, upLast, 120, TrackSegments({1, 4, 5, 8})},
        {"direction 2 pushes no tunnel", 47, 2, 0, {}, {"P 25586+0 32,20,2 @0,6", "Post seg4 type0 extra8"}, 120,
         TrackSegments({1, 4, 6, 7})},
        {"the falling turn's first tile", 49, 0, 0, {},
         {"P 25590+0 32,20,2 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type2 +8"}, 120,
         TrackSegments({2, 4, 6, 7})},
        {"its last tile in direction 3 on a lift chain", 49, 3, 3, {.chain = true},
         {"P 25613+0 32,20,2 @0,6", "Post seg4 type0 extra8"}, 120, TrackSegments({3, 4, 6, 7})},
        {"48's first tile is 47's last turned by one", 48, 0, 0, {},
         {"P 25585+0 32,20,2 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type2 +8"}, 120,
         TrackSegments({0, 4, 6, 7})},
        {"46's first tile is 49's last turned by one", 46, 0, 0, {},
         {"P 25593+0 32,20,2 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type1 -8"}, 120,
         TrackSegments({0, 4, 6, 7})},
    };
    // Type 43 in direction 1 starts with the segments at 40 and leaves segment 7 there, so its
    // mask is the full set without that bit. A lift chain changes pictures on the sloped turns but
    // not on the flat one, which expects plain 28679 with the chain on.
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

} // namespace
