// Ride type 67's painters through the recording session: one table of its
// worked examples and edge cases (the level piece and the turn with their
// ground test, the stations with their fence test, the slopes and their
// descents, the pieces of two and three tiles on block supports and plates).
#include <gtest/gtest.h>

#include <initializer_list>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride67PaintTest = TrackPainterFixture;
// Rows built on several tiles, and the station rows, expect this full mask even where the picture
// covers only part of the tile: 203's tile 1 draws a small upper box 2 wide, yet blocks the whole
// tile.
constexpr int kAll = kSegmentsAll;
// Builds the expected mask from segment numbers, so a row can be compared with the tile by eye.
// The level piece gives {4, 6, 7} along x and {4, 5, 8} along y; segment 4 is common to both, and
// the other two change with the axis.
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The tile painted is (2, 2): the tile beyond the near edge of a station along
// x at view rotation 0 is (2, 1), along y (1, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// A tile is packed with y in the high byte and x in the low one, so this is x 1, y 2, and kBesideX
// is x 2, y 1. Swapping the halves would silently turn one constant into the other, and the
// station rows that expect a neighbour would find none.
constexpr uint16_t kBesideY = 2 << 8 | 1;

// Surfaces under a piece at height 48 (base height 6).
MapElement Surface(uint8_t baseHeight, uint8_t byte4)
{
    // The braces zero the element first, so a row depends only on the type, the heights and the
    // one data byte set below.
    MapElement s{};
    s.SetType(MapElementType::Surface);
    // Both heights are equal, so the surface takes up no height itself. One unit is 8 of the
    // track's height: base height 6 is level with the track at 48, and 5 lies at 40.
    s.baseHeight = s.clearanceHeight = baseHeight;
    // The byte is stored whole, with no masking, because the rows need its high bits as well as
    // its slope bits to reach the painter.
    s.data[0] = byte4;
    return s;
}
// The one surface here that keeps the rails away from the level piece: it needs both the track's
// own base height and a zero byte. The turn reacts to it in the same way. The elements have static
// storage because the rows hold pointers to them.
const MapElement kFlatAtTrack = Surface(6, 0);
// Differs from the flat surface above in height alone, 5 against 6, so the two rails in its row
// can only come from the height comparison.
const MapElement kFlatBelow = Surface(5, 0);
// Has the track's own height and one low bit set, so its rails come from the byte and not from the
// height.
const MapElement kSloped = Surface(6, 0x01);
// 0xE0 sets bits 5 to 7 and leaves the low five clear. The rails still appear, which pins the
// flatness test to the whole byte being zero; masking off the high bits first would fail this row.
const MapElement kHighBitsOnly = Surface(6, 0xE0);

// Several pieces are another piece seen from its far end, and the rows pin the turn between them.
// 10, 15 and 12 draw as 4, 6 and 9 two directions on: 10 in direction 1 gives 14471, the picture
// of 4 in direction 3. The turn 51 is only one direction off, so its direction 1 gives 14446, as
// 50 does in direction 0. The suite takes its name from the alias, so it stays apart from other
// suites on the same fixture.
TEST_F(Ride67PaintTest, WorkedExamples)
{
    // A row reads: name, track type, direction, tile, settings, expected calls in order, general
    // support height, blocked segments. Heights start from 48, so 80 means a clearance of 32.
    // Pictures of the long pieces step by tile, then direction: 201 in direction 1, tile 1 is
    // 14496 + 2 * 1 + 1 = 14499. 205 counts its directions backwards: direction 0, tile 2 is 14568
    // + 3 * 3 + 2 = 14579. Under a plate that drew, the track is a child entry; otherwise it is an
    // entry of its own. Settings must be named in their declared order.
    const TrackPaintCase cases[] = {
        {"level on flat ground at its own height: no rails", 0, 0, 0, {.surfaceElement = &kFlatAtTrack},
         {"W 14439+0 32,20,2 @0,6,0", "Post seg4 type3 extra0", "Tunnel side0 type10 +0"}, 80, Segs({4, 6, 7})},
        {"level one step above the ground: both rails", 0, 0, 0, {.surfaceElement = &kFlatBelow},
         {"W 14439+0 32,20,2 @0,6,0", "Post seg4 type3 extra0", "Tunnel side0 type10 +0",
          "W 14441+0 32,1,8 @0,10,2", "W 14443+0 32,1,8 @0,22,2"},
         80, Segs({4, 6, 7})},
        {"level on sloped ground, along y", 0, 3, 0, {.surfaceElement = &kSloped},
         {"W 14440+0 20,32,2 @6,0,0", "Post seg4 type3 extra0", "Tunnel side1 type10 +0",
          "W 14442+0 1,32,8 @10,0,2", "W 14444+0 1,32,8 @22,0,2"},
         80, Segs({4, 5, 8})},
        {"the surface byte's high bits alone count as not flat", 0, 2, 0, {.surfaceElement = &kHighBitsOnly},
         {"W 14439+0 32,20,2 @0,6,0", "Post seg4 type3 extra0", "Tunnel side0 type10 +0",
          "W 14441+0 32,1,8 @0,10,2", "W 14443+0 32,1,8 @0,22,2"},
         80, Segs({4, 6, 7})},
        {"level painted before the tile's surface: no rails", 0, 1, 0, {},
         {"W 14440+0 20,32,2 @6,0,0", "Post seg4 type3 extra0", "Tunnel side1 type10 +0"}, 80, Segs({4, 5, 8})},
        {"station with no entrance beside: near fence, the stepped fence image", 1, 0, 0, {},
         {"StationSetStyle", "W 14445+0 32,28,2 @0,0,0", "W 14441+0 32,1,8 @0,0,2 from0,-10", "StationNextImage",
          "W 14443+0 32,1,8 @0,31,2 from0,10", "StationFence along0 offset0", "StationPlatform direction3 offset0",
          "Blocks style0", "Tunnel side0 type6 +0"},
         80, kAll},
        {"the entrance beyond the near edge: no near fence, the first fence image", 2, 2, 0, {.entrance = kBesideX},
         {"StationSetStyle", "W 14445+0 32,28,2 @0,0,0", "W 14443+0 32,1,8 @0,31,2 from0,10",
          "StationFence along0 offset0", "StationPlatform direction3 offset0", "Blocks style0",
          "Tunnel side0 type6 +0"},
         80, kAll},
        {"along y the near edge looks the other way; the exit counts as the entrance", 3, 1, 0, {.exit = kBesideY},
         {"StationSetStyle", "W 14445+0 28,32,2 @0,0,0", "W 14444+0 1,32,8 @31,0,2 from10,0",
          "StationFence along1 offset0", "StationPlatform direction2 offset0", "Blocks style1",
          "Tunnel side1 type6 +0"},
         80, kAll},
        {"... and the entrance beyond the x edge is no neighbour of it", 3, 3, 0, {.entrance = kBesideX},
         {"StationSetStyle", "W 14445+0 28,32,2 @0,0,0", "W 14442+0 1,32,8 @0,0,2 from-10,0", "StationNextImage",
          "W 14444+0 1,32,8 @31,0,2 from10,0", "StationFence along1 offset0", "StationPlatform direction2 offset0",
          "Blocks style1", "Tunnel side1 type6 +0"},
         80, kAll},
        {"turning the view moves the test a step round", 1, 0, 0, {.entrance = 2 << 8 | 3, .rotation = 1},
         {"StationSetStyle", "W 14445+0 32,28,2 @0,0,0", "W 14443+0 32,1,8 @0,31,2 from0,10",
          "StationFence along0 offset0", "StationPlatform direction3 offset0", "Blocks style0",
          "Tunnel side0 type6 +0"},
         80, kAll},
        {"no surface drawn: no platform", 2, 1, 0, {.surface = 0},
         {"StationSetStyle", "W 14445+0 28,32,2 @0,0,0", "W 14442+0 1,32,8 @0,0,2 from-10,0", "StationNextImage",
          "W 14444+0 1,32,8 @31,0,2 from10,0", "StationFence along1 offset0", "Blocks style1",
          "Tunnel side1 type6 +0"},
         80, kAll},
        {"level to gentle: rails always, whatever the ground", 6, 0, 0, {.surfaceElement = &kFlatAtTrack},
         {"W 14460+0 32,20,2 @0,6,0", "Post seg4 type3 extra0", "Tunnel side0 type10 +0",
          "W 14472+0 32,1,12 @0,10,2", "W 14480+0 32,1,12 @0,22,2"},
         96, Segs({4, 6, 7})},
        {"level to gentle, direction 1: the slope's tunnel", 6, 1, 0, {},
         {"W 14461+0 20,32,2 @6,0,0", "Post seg4 type3 extra0", "Tunnel side1 type2 +0",
          "W 14473+0 1,32,12 @10,0,2", "W 14481+0 1,32,12 @22,0,2"},
         96, Segs({4, 5, 8})},
        {"gentle to level", 9, 1, 0, {},
         {"W 14465+0 20,32,2 @6,0,0", "Post seg4 type3 extra8", "Tunnel side1 type10 +8",
          "W 14477+0 1,32,12 @10,0,2", "W 14485+0 1,32,12 @22,0,2"},
         88, Segs({4, 5, 8})},
        {"gentle: taller rails", 4, 3, 0, {},
         {"W 14471+0 20,32,2 @6,0,0", "Post seg4 type3 extra8", "Tunnel side1 type1 -8",
          "W 14491+0 1,32,16 @10,0,2", "W 14495+0 1,32,16 @22,0,2"},
         104, Segs({4, 5, 8})},
        {"10 in direction 0 is 4 in direction 2", 10, 0, 0, {},
         {"W 14470+0 32,20,2 @0,6,0", "Post seg4 type3 extra8", "Tunnel side0 type2 +8",
          "W 14490+0 32,1,16 @0,10,2", "W 14494+0 32,1,16 @0,22,2"},
         104, Segs({4, 6, 7})},
        {"10 in direction 1 is 4 in direction 3", 10, 1, 0, {},
         {"W 14471+0 20,32,2 @6,0,0", "Post seg4 type3 extra8", "Tunnel side1 type1 -8",
          "W 14491+0 1,32,16 @10,0,2", "W 14495+0 1,32,16 @22,0,2"},
         104, Segs({4, 5, 8})},
        {"15 in direction 2 is 6 in direction 0", 15, 2, 0, {},
         {"W 14460+0 32,20,2 @0,6,0", "Post seg4 type3 extra0", "Tunnel side0 type10 +0",
          "W 14472+0 32,1,12 @0,10,2", "W 14480+0 32,1,12 @0,22,2"},
         96, Segs({4, 6, 7})},
        {"12 in direction 3 is 9 in direction 1", 12, 3, 0, {},
         {"W 14465+0 20,32,2 @6,0,0", "Post seg4 type3 extra8", "Tunnel side1 type10 +8",
          "W 14477+0 1,32,12 @10,0,2", "W 14485+0 1,32,12 @22,0,2"},
         88, Segs({4, 5, 8})},
        {"turn off the ground, direction 0: the layer, the flat layer above, the corner piece", 50, 0, 0,
         {.surfaceElement = &kFlatBelow},
         {"W 14446+0 26,24,2 @6,2,0", "Post seg4 type3 extra0", "Tunnel side0 type10 +0",
          "C 14450+0 26,24,2 @6,2,0", "W 14454+0 26,24,1 @6,2,24", "W 14458+0 5,5,6 @24,0,2"},
         80, Segs({1, 4, 5, 7})},
        {"turn, direction 1: no tunnel, nothing on flat ground", 50, 1, 0, {.surfaceElement = &kFlatAtTrack},
         {"W 14447+0 26,26,2 @0,0,0", "Post seg4 type3 extra0"}, 80, Segs({0, 4, 5, 6})},
        {"turn, direction 2: the other corner piece", 50, 2, 0, {.surfaceElement = &kSloped},
         {"W 14448+0 24,26,2 @2,6,0", "Post seg4 type3 extra0", "Tunnel side1 type10 +0",
          "C 14452+0 24,26,2 @2,6,0", "W 14456+0 24,26,1 @2,6,24", "W 14459+0 5,5,6 @0,24,2"},
         80, Segs({2, 4, 6, 8})},
        {"turn, direction 3: two tunnels, side 1 first", 50, 3, 0, {},
         {"W 14449+0 24,24,2 @6,6,0", "Post seg4 type3 extra0", "Tunnel side1 type10 +0", "Tunnel side0 type10 +0"},
         80, Segs({3, 4, 7, 8})},
        {"51 in direction 1 is 50 in direction 0", 51, 1, 0, {},
         {"W 14446+0 26,24,2 @6,2,0", "Post seg4 type3 extra0", "Tunnel side0 type10 +0"}, 80, Segs({1, 4, 5, 7})},
        {"two-tile piece on its plate, the upper layer 24 above", 201, 0, 0, {},
         {"Blocks style0", "W 14504+0 32,26,1 @0,3,24", "S 14496+0 plate 3427 drew", "> W 3427+0 32,26,2 @0,3,0",
          "> C 14496+0 32,26,2 @0,3,0", "Tunnel side0 type10 +0"},
         80, kAll},
        {"no blocks drawn: the track alone, without its plate", 201, 1, 1, {.surface = 0},
         {"Blocks style1", "W 14507+0 26,32,1 @3,0,24", "S 14499+0 plate 3428", "> W 14499+0 26,32,2 @3,0,0",
          "Tunnel side1 type10 +0"},
         80, kAll},
        {"202: the second run of images", 202, 2, 1, {},
         {"Blocks style0", "W 14525+0 32,26,1 @0,3,24", "S 14517+0 plate 3427 drew", "> W 3427+0 32,26,2 @0,3,0",
          "> C 14517+0 32,26,2 @0,3,0", "Tunnel side0 type10 +0"},
         80, kAll},
        {"203, tile 0: the upper layer over the whole tile", 203, 0, 0, {},
         {"Blocks style0", "W 14536+0 32,26,1 @0,3,24", "S 14528+0 plate 3427 drew", "> W 3427+0 32,26,2 @0,3,0",
          "> C 14528+0 32,26,2 @0,3,0", "Tunnel side0 type10 +0"},
         80, kAll},
        {"203, tile 1: a small upper box at the end, no tunnel", 203, 0, 1, {},
         {"Blocks style0", "W 14537+0 2,26,4 @30,3,4", "S 14529+0 plate 3427 drew", "> W 3427+0 32,26,2 @0,3,0",
          "> C 14529+0 32,26,2 @0,3,0"},
         80, kAll},
        {"203 along y: the small box across the far y end", 203, 3, 1, {},
         {"Blocks style1", "W 14543+0 26,2,4 @3,30,4", "S 14535+0 plate 3428 drew", "> W 3428+0 26,32,2 @3,0,0",
          "> C 14535+0 26,32,2 @3,0,0"},
         80, kAll},
        {"204, direction 0, tile 2: the narrow track along y", 204, 0, 2, {},
         {"Blocks style1", "W 14558+0 23,2,4 @3,30,4", "S 14546+0 plate 3428 drew", "> W 3428+0 23,32,2 @3,0,0",
          "> C 14546+0 23,32,2 @3,0,0", "Tunnel side1 type10 +0"},
         80, kAll},
        {"205 in the same place is the full width, its directions' images reversed", 205, 0, 2, {},
         {"Blocks style1", "W 14591+0 26,2,4 @3,30,4", "S 14579+0 plate 3428 drew", "> W 3428+0 26,32,2 @3,0,0",
          "> C 14579+0 26,32,2 @3,0,0", "Tunnel side1 type10 +0"},
         80, kAll},
        {"204, direction 1, tile 0: 24 wide", 204, 1, 0, {},
         {"Blocks style1", "W 14559+0 2,24,4 @30,3,4", "S 14547+0 plate 3428 drew", "> W 3428+0 24,32,2 @3,0,0",
          "> C 14547+0 24,32,2 @3,0,0"},
         80, kAll},
        {"204, direction 2: no tunnel on any tile", 204, 2, 0, {},
         {"Blocks style0", "W 14562+0 26,2,4 @3,30,4", "S 14550+0 plate 3427 drew", "> W 3427+0 32,26,2 @0,3,0",
          "> C 14550+0 32,26,2 @0,3,0"},
         80, kAll},
        {"205, direction 3, tile 0: the first images", 205, 3, 0, {},
         {"Blocks style1", "W 14580+0 26,32,1 @3,0,24", "S 14568+0 plate 3428 drew", "> W 3428+0 26,32,2 @3,0,0",
          "> C 14568+0 26,32,2 @3,0,0", "Tunnel side1 type10 +0"},
         80, kAll},
        {"205, direction 3, tile 2: 23 wide along x", 205, 3, 2, {},
         {"Blocks style0", "W 14582+0 2,23,4 @30,3,4", "S 14570+0 plate 3427 drew", "> W 3427+0 32,23,2 @0,3,0",
          "> C 14570+0 32,23,2 @0,3,0"},
         80, kAll},
        {"ground above the track: no blocks, no plate; the general support height stays", 202, 1, 0,
         {.generalBefore = 500},
         {"Blocks style1", "W 14522+0 26,32,1 @3,0,24", "S 14514+0 plate 3428", "> W 14514+0 26,32,2 @3,0,0"},
         500, kAll},
        {"a tile beyond the piece draws nothing", 204, 0, 3, {}, {}, 0, 0},
        {"a track type it lacks draws nothing", 5, 0, 0, {}, {}, 0, 0},
        {"... nor does a larger turn", 42, 1, 0, {}, {}, 0, 0},
    };
    // The 67 selects the painters under test, and the track type in the row selects the piece. The
    // last three rows expect no calls, a height of 0 and no segments, so a tile past the end or a
    // type without a painter must leave the tile's state as it was, not merely draw nothing.
    for (const TrackPaintCase& c : cases)
        ExpectCase(67, c);
}

} // namespace
