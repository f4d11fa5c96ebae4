// Ride type 6's painters through the recording session: one table of its
// worked examples and edge cases (level track and slopes on a post every
// second tile, the stations with their edge test under the view's rotations,
// the turns, shifts and turns onto the diagonal with their mirrors, the
// diagonal pieces with their posts).
#include <gtest/gtest.h>

#include <initializer_list>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride6PaintTest = TrackPainterFixture;
// The mask a row expects when the piece blocks every segment of its tile. In these tables the
// station rows do, while plain straight track blocks three.
constexpr int kAll = kSegmentsAll;
// Turns the segment numbers a row lists into the mask it expects. Straight track along x blocks 4,
// 6 and 7, along y 4, 5 and 8, so a row moved to the other axis needs its segments changed
// together with its box and tunnel side.
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }

// Several types are drawn as another type seen from its far end, with the direction turned by two:
// 15 in direction 3 becomes 6 in direction (3 + 2) & 3 = 1, which runs along y, hence the box
// 20,32,4 and tunnel side 1. The station rows show the edge test: without a matching entrance
// StationNextImage comes first and the near strip is 22403, two past the far strip's 22401; with
// one, both strips are 22401.
TEST_F(Ride6PaintTest, OneTilePiecesAndStations)
{
    // A row holds its title, track type, direction, sequence, the settings of the tile, the calls
    // in order, the general support height and the blocked segments. Painting starts at height 48,
    // so level track's 80 is 48 + 32 and the gentle slope's 104 is 48 + 56. The extra 0 at the end
    // of the second row marks a tile where the post does not stand: tileX 96 is tile 3, yet the
    // Checkered call is recorded as before.
    const TrackPaintCase cases[] = {
        {"level: a post on this tile", 0, 0, 0, {},
         {"P 23270+0 32,20,4 @0,6", "Checkered seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, Segs({4, 6, 7})},
        {"level on the next tile: no post, the segments blocked all the same", 0, 2, 0, {.tileX = 96},
         {"P 23270+0 32,20,4 @0,6", "Checkered seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, Segs({4, 6, 7}), 0},
        {"level along y: no lift-chain picture", 0, 1, 0, {.chain = true},
         {"P 23271+0 20,32,4 @6,0", "Checkered seg4 type3 extra0", "Tunnel side1 type6 +0"}, 80, Segs({4, 5, 8})},
        {"gentle slope", 4, 0, 0, {},
         {"P 23292+0 32,20,4 @0,6", "Checkered seg4 type3 extra8", "Tunnel side0 type7 -8"}, 104, Segs({4, 6, 7})},
        {"10 in direction 1 is 4 in direction 3", 10, 1, 0, {},
         {"P 23299+0 20,32,4 @6,0", "Checkered seg4 type3 extra8", "Tunnel side1 type7 -8"}, 104, Segs({4, 5, 8})},
        {"level to gentle", 6, 2, 0, {},
         {"P 23295+0 32,20,4 @0,6", "Checkered seg4 type3 extra3", "Tunnel side0 type8 +0"}, 96, Segs({4, 6, 7})},
        {"15 in direction 3 is 6 in direction 1", 15, 3, 0, {},
         {"P 23300+0 20,32,4 @6,0", "Checkered seg4 type3 extra3", "Tunnel side1 type8 +0"}, 96, Segs({4, 5, 8})},
        {"12 in direction 0 is 9 in direction 2", 12, 0, 0, {},
         {"P 23296+0 32,20,4 @0,6", "Checkered seg4 type3 extra6", "Tunnel side0 type14 +8"}, 88, Segs({4, 6, 7})},
        {"station: floor, track on it, two posts, the strips, rail, platform and end", 2, 3, 0, {},
         {"StationSetStyle", "W 22468-2 28,32,3 @2,0,2", "C 23271+0 20,32,3 @0,0,0 from6,0", "Post seg6 type3 extra0",
          "Post seg7 type3 extra0", "Tunnel side1 type6 +0", "StationNextImage", "P 22404+5 8,32,2 @0,0",
          "StationFence +5 along1 offset5", "P 22402+5 8,32,2 @24,0", "P 22412+7 1,32,8 @31,0",
          "StationPlatform +7 direction2 offset7", "P 22414+7 8,1,8 @0,31"},
         80, kAll},
        {"rotation 2: the tile beyond y + 1 is tested, the entrance there matches", 3, 0, 0,
         {.entrance = 3 << 8 | 2, .rotation = 2},
         {"StationSetStyle", "W 22467-2 32,28,3 @0,2,2", "C 23270+0 32,20,3 @0,0,0 from0,6", "Post seg5 type3 extra0",
          "Post seg8 type3 extra0", "Tunnel side0 type6 +0", "P 22401+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
          "P 22401+5 32,8,2 @0,24", "P 22409+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7"},
         80, kAll},
        {"... an entrance on the other side changes nothing", 3, 0, 0, {.entrance = 1 << 8 | 2, .rotation = 2},
         {"StationSetStyle", "W 22467-2 32,28,3 @0,2,2", "C 23270+0 32,20,3 @0,0,0 from0,6", "Post seg5 type3 extra0",
          "Post seg8 type3 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+5 32,8,2 @0,0",
          "StationFence +5 along0 offset5", "P 22401+5 32,8,2 @0,24", "P 22409+7 32,1,8 @0,31",
          "StationPlatform +7 direction3 offset7"},
         80, kAll},
        {"byte 5 bit 7 raises the end piece's strips in direction 3", 1, 3, 0, {.byte5 = 0x80, .surface = 0},
         {"StationSetStyle", "W 22468-2 28,32,3 @2,0,2", "C 23271+0 20,32,3 @0,0,0 from6,0", "Post seg6 type3 extra0",
          "Post seg7 type3 extra0", "Tunnel side1 type6 +0", "StationNextImage", "P 22422+5 8,32,2 @0,0",
          "StationFence +5 along1 offset5", "P 22430+5 8,32,2 @24,0"},
         80, kAll},
        {"... not in direction 2, where the end image stands without a surface", 1, 2, 0, {.byte5 = 0x80, .surface = 0},
         {"StationSetStyle", "W 22467-2 32,28,3 @0,2,2", "C 23270+0 32,20,3 @0,0,0 from0,6", "Post seg5 type3 extra0",
          "Post seg8 type3 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+5 32,8,2 @0,0",
          "StationFence +5 along0 offset5", "P 22401+5 32,8,2 @0,24", "P 22423+7 1,8,8 @31,0"},
         80, kAll},
        {"a track type it lacks draws nothing", 5, 0, 0, {}, {}, 0, 0},
        {"... nor a diagonal it has no picture for", 151, 1, 0, {}, {}, 0, 0},
    };
    // The ride type is given here and not in the rows, so a row copied into another ride's table
    // is checked against that ride's painters.
    for (const TrackPaintCase& c : cases)
        ExpectCase(6, c);
}

// Mirrored turns change type, direction and tile together. 16 in direction 0, tile 0 is 17 in
// direction 1, tile 6; 17 has five pictures a direction because tiles 1 and 4 have none, so the
// image is 23272 + 5 + 4 = 23281. 38 is its own mirror: direction 2, tile 0 is direction 0, tile
// 3. The turns onto the diagonal differ in their turning: 135 goes by two directions, 136 by
// three, so its direction 1 is 133's (1 + 3) & 3 = 0.
TEST_F(Ride6PaintTest, MultiTilePieces)
{
    // Three kinds of empty tile must be kept apart. No calls with 80 and 0 is a tile of the piece
    // that only raises the general height; no calls with 80 and a mask also blocks segments; no
    // calls with 0 and 0 is a sequence outside the piece, which leaves both untouched.
    const TrackPaintCase cases[] = {
        {"large turn, first tile", 17, 0, 0, {},
         {"P 23272+0 32,20,4 @0,6", "Post seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, Segs({2, 4, 6, 7})},
        {"tiles 1 and 4 only clear", 17, 1, 1, {}, {}, 80, 0},
        {"16 in direction 0, tile 0 is 17 in direction 1, tile 6", 16, 0, 0, {},
         {"P 23281+0 32,20,4 @0,6", "Post seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, Segs({0, 4, 6, 7})},
        {"17 in direction 2 pushes no tunnel at its ends", 17, 2, 6, {},
         {"P 23286+0 20,32,4 @6,0", "Post seg4 type3 extra0"}, 80, Segs({2, 4, 5, 8})},
        {"38 in direction 2, tile 0 is its direction 0, tile 3", 38, 2, 0, {},
         {"P 23311+0 32,20,4 @0,6", "Post seg4 type3 extra0"}, 80, Segs({3, 4, 6, 7})},
        {"... and tile 3 its tile 0, with the tunnel", 38, 2, 3, {},
         {"P 23308+0 32,20,4 @0,6", "Post seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, Segs({0, 4, 6, 7})},
        {"39 along y, second tile: the post on an edge", 39, 1, 1, {},
         {"P 23318+0 26,32,4 @6,0", "Post seg7 type3 extra0"}, 80, Segs({1, 3, 4, 5, 7, 8})},
        {"42 in direction 3, tile 3 is 43 in direction 0, tile 0", 42, 3, 3, {},
         {"P 23320+0 32,20,4 @0,6", "Post seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, Segs({2, 4, 6, 7})},
        {"42 in direction 0, tile 1 is 43's empty tile", 42, 0, 1, {}, {}, 80, 0},
        {"onto the diagonal along y: a tunnel of type 0", 133, 3, 0, {},
         {"W 23360+0 20,32,3 @6,0,0", "Post seg4 type3 extra0", "Tunnel side1 type0 +0"}, 80, Segs({4, 5, 8})},
        {"tile 3 draws nothing but blocks", 133, 0, 3, {}, {}, 80, Segs({1, 4, 5, 7})},
        {"135 in direction 0, tile 0 is 134 in direction 2, tile 4", 135, 0, 0, {},
         {"W 23343+0 16,18,3 @0,16,0", "Post seg2 type3 extra0"}, 80, Segs({2, 4, 5, 6, 7, 8})},
        {"136 in direction 1, tile 3 is 133 in direction 0, tile 1", 136, 1, 3, {},
         {"W 23349+0 32,16,3 @0,0,0"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"diagonal, direction 1: image and post on tile 3", 141, 1, 3, {},
         {"W 23365+0 32,32,3 @-16,-16,0 from-16,-16", "Post seg0 type3 extra0"}, 80, Segs({0, 4, 5, 6})},
        {"no lift-chain picture on the diagonal", 141, 0, 1, {.chain = true},
         {"W 23364+0 32,32,3 @-16,-16,0 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"a tile with neither image nor post", 141, 1, 1, {}, {}, 80, Segs({2, 4, 6, 8})},
        {"the sloped diagonals' posts take short braces only", 142, 0, 3, {}, {"Limited seg1 type3 extra8"}, 104,
         Segs({1, 4, 5, 7})},
        {"148 draws 142's images turned by two", 148, 2, 2, {},
         {"W 23376+0 32,32,3 @-16,-16,0 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"150, direction 0, tile 0 clears 48", 150, 0, 0, {}, {}, 96, Segs({2, 4, 6, 8})},
        {"... tile 0 of direction 2 56", 150, 2, 0, {}, {}, 104, Segs({1, 4, 5, 7})},
        {"a tile beyond the piece draws nothing", 17, 0, 7, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(6, c);
}

} // namespace
