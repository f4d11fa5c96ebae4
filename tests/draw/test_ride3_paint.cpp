// Ride type 3's painters through the recording session: a table of worked
// examples and edge cases for each family of pieces (the one-tile pieces
// and stations, the seven-tile turns, the S-bends, tall ten-tile pieces and
// four-tile turns, the small rises, humps and capped tiles, the banking
// turns and the signal, the turns to the diagonal, the two-by-two pieces of
// both runs, the second run of slopes and turns, the tall seven-tile
// pieces), each piece drawn as another reaching the owner's tile.
#include <gtest/gtest.h>

#include "core/view/view_state.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride3PaintTest = TrackPainterFixture;
constexpr int kAll = kSegmentsAll;
// Every ExpectCase and Paint call below passes this. The type in an expected Tunnel string is the
// tunnel's own and changes from row to row, so its 3 has nothing to do with this 3.
constexpr int kRideType = 3;
// The tile painted is (2, 2): at view rotation 0 the tile beyond the near
// edge of a station along x is (2, 1), along y (1, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// The high byte is y and the low byte x: kBesideX is 0x0102 for (2, 1), kBesideY 0x0201 for (1,
// 2). Swapping the two would put the entrance or exit beside the wrong edge, and the station rows
// would then expect the wrong fence.
constexpr uint16_t kBesideY = 2 << 8 | 1;
// Segment 4 is the middle of the tile, 0 to 3 are its corners and 5 to 8 its edges: 5 at -y, 6 at
// -x, 7 at +x and 8 at +y. Straight track along x thus covers 4, 6 and 7.
const int kAlongX = TrackSegments({4, 6, 7});
// The same strip turned a quarter: the middle with the -y and +y edges. In the rows below, odd
// directions run along y and even ones along x.
const int kAlongY = TrackSegments({4, 5, 8});
// Six segments, leaving out 0, 1 and 5, so the strip along the -y edge stays free.
const int kK0 = TrackSegments({2, 3, 4, 6, 7, 8});
// Leaves out 0, 2 and 6, so the strip along the -x edge stays free.
const int kK1 = TrackSegments({1, 3, 4, 5, 7, 8});
// Leaves out 2, 3 and 8, the strip along the +y edge. It is the counterpart of kK0 for a piece
// that hugs the other side of the tile.
const int kK2 = TrackSegments({0, 1, 4, 5, 6, 7});

// Several types here are another type seen from its far end, drawn with the direction turned by
// two: 13 in direction 3 is 8 in direction 1, since (3 + 2) mod 4 is 1. Such a row must give the
// image, post, tunnel and mask of its twin. Straight level track looks alike from both ends, so
// its direction matters only by axis: 0 and 2 both give 27176 with a tunnel on side 0.
TEST_F(Ride3PaintTest, OneTilePiecesAndStations)
{
    // A row holds its title, track type, direction, sequence, options, the calls in order, the
    // general support height and the segment mask. The height is the tile's own plus the piece's
    // clearance: flat track gives 48 + 48 = 96, gentle 48 + 72 = 120, steep 48 + 120 = 168. The
    // row at height 0xFFFF - 48 reaches exactly 0xFFFF with the same 48. In the two rows with
    // station 1, byte5 of 0x10 carries a 1 in its upper four bits, which makes the exit its own
    // station's, while 0 leaves the entrance another's.
    const std::vector<TrackPaintCase> cases = {
        {"flat: segments, then the checkered post", 0, 0, 0, {},
         {"W 27176+29 32,20,4 @0,6,0", "Checkered seg4 type3 extra0 +44", "Tunnel side0 type3 +0"}, 96, kAlongX},
        {"flat in direction 2 draws what direction 0 draws", 0, 2, 0, {},
         {"W 27176+29 32,20,4 @0,6,0", "Checkered seg4 type3 extra0 +44", "Tunnel side0 type3 +0"}, 96, kAlongX},
        {"flat on a lift chain draws the station track's image", 0, 1, 0, {.chain = true},
         {"W 27179+29 20,32,4 @6,0,0", "Checkered seg4 type3 extra0 +44", "Tunnel side1 type3 +0"}, 96, kAlongY},
        {"216 draws what 99 draws, lift chain or not", 216, 2, 0, {.chain = true},
         {"W 27384+29 32,20,4 @0,6,0", "Checkered seg4 type3 extra0 +44", "Tunnel side0 type3 +0"}, 96, kAlongX},
        {"gentle in direction 0, in full", 4, 0, 0, {},
         {"W 27268+29 32,20,4 @0,6,16", "Checkered seg6 type3 extra0 +62", "Tunnel side0 type4 -8"}, 120, kAlongX},
        {"10 in direction 0 is 4 in direction 2", 10, 0, 0, {},
         {"W 27270+29 32,20,4 @0,6,16", "Checkered seg7 type3 extra0 +62", "Tunnel side0 type5 +8"}, 120, kAlongX},
        {"... on a lift chain 28 on", 10, 0, 0, {.chain = true},
         {"W 27298+29 32,20,4 @0,6,16", "Checkered seg7 type3 extra0 +62", "Tunnel side0 type5 +8"}, 120, kAlongX},
        {"gentle to level along y: tunnel type 13", 9, 1, 0, {},
         {"W 27265+29 20,32,4 @6,0,8", "Checkered seg8 type3 extra0 +52", "Tunnel side1 type13 +8"}, 104, kAlongY},
        {"13 in direction 3 is 8 in direction 1: two tall images, no lift chain picture", 13, 3, 0, {.chain = true},
         {"W 27282+29 10,32,50 @10,0,-18", "W 27279+29 2,32,50 @4,0,-18", "Checkered seg8 type3 extra0 +76",
          "Tunnel side1 type5 +24"},
         136, kAlongY},
        {"gentle to steep in direction 2: no post", 7, 2, 0, {},
         {"W 27277+29 32,10,50 @0,10,-18", "W 27274+29 32,2,50 @0,4,-18", "Tunnel side0 type5 +24"}, 136, kAlongX},
        {"11 in direction 1 is 5 in direction 3", 11, 1, 0, {}, {"W 27287+29 20,32,4 @6,0,64", "Tunnel side1 type4 -8"},
         168, kAlongY},
        {"steep in direction 2: one tall image", 5, 2, 0, {}, {"W 27286+29 32,2,82 @0,4,-18", "Tunnel side0 type5 +56"},
         168, kAlongX},
        {"20 in direction 1 is 19 in direction 3: the far edge", 20, 1, 0, {},
         {"W 27323+29 20,32,4 @6,0,0", "Checkered seg4 type3 extra0 +44", "Tunnel side1 type3 +0"}, 96, kK1},
        {"28 in direction 0 is 27 in direction 2", 28, 0, 0, {},
         {"W 27338+29 32,20,4 @0,6,8", "Checkered seg7 type3 extra0 +52", "Tunnel side0 type13 +8"}, 104, kK0},
        {"an edge rising along y", 24, 1, 0, {},
         {"W 27325+29 20,32,4 @6,0,8", "Checkered seg8 type3 extra0 +52", "Tunnel side1 type5 +0"}, 112, kK1},
        {"33 in direction 0 is 32 in direction 2", 33, 0, 0, {},
         {"W 27342+29 32,20,4 @0,6,0", "Checkered seg4 type3 extra0 +44", "Tunnel side0 type3 +0"}, 96, kK2},
        {"middle station along x, nothing beside, in full", 2, 0, 0, {},
         {"StationSetStyle flags3", "W 22469+0 32,28,2 @0,2,0", "W 27178+29 32,20,4 @0,6,0",
          "C 22437+29 32,20,4 @0,6,0 from0,6", "Post seg5 type3 extra0", "Post seg8 type3 extra0",
          "Tunnel side0 type9 +0", "StationNextImage", "P 22403+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
          "P 22401+6 32,8,2 @0,24", "P 22433+8 32,1,8 @0,31", "StationPlatform +8 direction3 offset8",
          "P 22413+8 1,8,8 @31,0"},
         96, kAll},
        {"end station in direction 3, bit 7 and the entrance behind", 1, 3, 0, {.byte5 = 0x80, .entrance = kBesideY},
         {"StationSetStyle flags3", "W 22470+0 28,32,2 @2,0,0", "W 27179+29 20,32,4 @6,0,0",
          "C 22438+29 20,32,4 @6,0,0 from6,0", "Post seg6 type3 extra0", "Post seg7 type3 extra0",
          "Tunnel side1 type9 +0", "P 22430+6 8,32,2 @0,0", "StationFence +6 along1 offset6",
          "P 22430+6 8,32,2 @24,0", "P 22432+8 1,32,8 @31,0", "StationPlatform +8 direction2 offset8"},
         96, kAll},
        {"no surface drawn: no platform, the extra edge all the same", 1, 2, 0, {.surface = 0},
         {"StationSetStyle flags3", "W 22469+0 32,28,2 @0,2,0", "W 27178+29 32,20,4 @0,6,0",
          "C 22437+29 32,20,4 @0,6,0 from0,6", "Post seg5 type3 extra0", "Post seg8 type3 extra0",
          "Tunnel side0 type9 +0", "StationNextImage", "P 22403+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
          "P 22401+6 32,8,2 @0,24", "P 22423+8 1,8,8 @31,0"},
         96, kAll},
        {"beside another station's entrance: the plain back edge", 3, 0, 0, {.entrance = kBesideX, .station = 1},
         {"StationSetStyle flags3", "W 22469+0 32,28,2 @0,2,0", "W 27178+29 32,20,4 @0,6,0",
          "C 22437+29 32,20,4 @0,6,0 from0,6", "Post seg5 type3 extra0", "Post seg8 type3 extra0",
          "Tunnel side0 type9 +0", "StationNextImage", "P 22403+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
          "P 22401+6 32,8,2 @0,24", "P 22431+8 32,1,8 @0,31", "StationPlatform +8 direction3 offset8"},
         96, kAll},
        {"... its own station's exit: the fence keeps its image", 3, 0, 0,
         {.byte5 = 0x10, .exit = kBesideX, .station = 1},
         {"StationSetStyle flags3", "W 22469+0 32,28,2 @0,2,0", "W 27178+29 32,20,4 @0,6,0",
          "C 22437+29 32,20,4 @0,6,0 from0,6", "Post seg5 type3 extra0", "Post seg8 type3 extra0",
          "Tunnel side0 type9 +0", "P 22401+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
          "P 22401+6 32,8,2 @0,24", "P 22431+8 32,1,8 @0,31", "StationPlatform +8 direction3 offset8"},
         96, kAll},
        {"a track type it lacks draws nothing", 50, 0, 0, {}, {}, 0, 0},
        {"height + clearance 0xFFFF: none", 0, 0, 0, {.height = 0xFFFF - 48},
         {"W 27176+29 32,20,4 @0,6,0", "Checkered seg4 type3 extra0 +44", "Tunnel side0 type3 +0"}, 0xFFFF, kAlongX},
    };
    // ExpectCase gets the ride type apart from the row, so the tables can stay free of it.
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// A turn and its opposite share tiles: type 16 in direction d is 17 in direction d + 1 walked from
// the other end, and 22 and 23, 36 and 35, and 34 and 37 pair up the same way. The sequences are
// not simply 6 - s. Sequences 0 and 6 swap and 3 stays, but 2 becomes 5, as the row for 22 in
// direction 3 shows. A table that mapped 2 to 4 would pick a different tile of the turn.
TEST_F(Ride3PaintTest, SevenTileTurns)
{
    // Level turns have five images a direction for seven tiles, so 17 starts at 27180 + 5d: 27190
    // in direction 2, 27195 in direction 3. Sequence 2 takes the second image, hence 27186 in
    // direction 1. Type 37 counts down instead: in direction 0 its sequence 0 is 27383 and its
    // sequence 6 is 27379. A tile without an image still raises the general height, to 96 or 136,
    // but covers no segments. Sequence 7 is past the last tile, 6, and leaves height and mask at
    // 0.
    const std::vector<TrackPaintCase> cases = {
        {"17's first tile in full", 17, 0, 0, {},
         {"W 27180+29 32,20,4 @0,6,0", "Post seg4 type3 extra0 +44", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({2, 4, 5, 6, 7})},
        {"a middle tile at the image offset", 17, 0, 3, {}, {"P 27182+29 16,16,4 @0,0"}, 96, TrackSegments({0, 4, 5, 6})},
        {"16 in direction 2, sequence 6 is 17 in direction 3, sequence 0", 16, 2, 6, {},
         {"W 27195+29 20,32,4 @6,0,0", "Post seg4 type3 extra0 +44", "Tunnel side1 type3 +0"}, 96,
         TrackSegments({0, 4, 5, 7, 8})},
        {"22 in the same place is 23's tile", 22, 2, 6, {},
         {"W 27215+29 20,32,4 @6,0,0", "Post seg4 type3 extra0 +44", "Tunnel side1 type3 +0"}, 96,
         TrackSegments({0, 4, 5, 7, 8})},
        {"22 in direction 3, sequence 2 is 23 in direction 0, sequence 5", 22, 3, 2, {},
         {"W 27203+29 16,32,4 @16,0,0"}, 96, TrackSegments({1, 3, 4, 5, 7, 8})},
        {"17 in direction 2 pushes no tunnel at its start", 17, 2, 0, {},
         {"W 27190+29 32,20,4 @0,6,0", "Post seg4 type3 extra0 +44"}, 96, TrackSegments({1, 4, 6, 7, 8})},
        {"a lift chain changes nothing", 17, 1, 2, {.chain = true}, {"W 27186+29 16,32,4 @16,0,0"}, 96,
         TrackSegments({1, 3, 4, 5, 7, 8})},
        {"16 in direction 0, sequence 1 only clears", 16, 0, 1, {}, {}, 96, 0},
        {"35's first tile in full", 35, 0, 0, {},
         {"P 27344+29 32,20,4 @0,6", "Post seg4 type3 extra0 +54", "Tunnel side0 type4 -8"}, 136,
         TrackSegments({2, 4, 5, 6, 7})},
        {"36 in direction 0, sequence 0 is 35 in direction 1, sequence 6", 36, 0, 0, {},
         {"P 27353+29 32,20,4 @0,6", "Post seg4 type3 extra0 +54", "Tunnel side0 type5 +8"}, 136,
         TrackSegments({0, 4, 6, 7, 8})},
        {"a rising turn's second tile only clears", 35, 0, 1, {}, {}, 136, 0},
        {"37's first tile: its tunnel the other way", 37, 0, 0, {},
         {"P 27383+29 32,20,4 @0,6", "Post seg4 type3 extra0 +54", "Tunnel side0 type5 +8"}, 136,
         TrackSegments({2, 4, 5, 6, 7})},
        {"37's last tile in direction 1", 37, 1, 6, {},
         {"P 27364+29 32,20,4 @0,6", "Post seg4 type3 extra0 +54", "Tunnel side0 type4 -8"}, 136,
         TrackSegments({0, 4, 6, 7, 8})},
        {"34 in direction 1, sequence 3 is 37 in direction 2, sequence 3: the middle clears less", 34, 1, 3, {},
         {"P 27371+29 16,16,4 @16,16"}, 128, TrackSegments({3, 4, 7, 8})},
        {"34 in direction 3, sequence 0 is 37 in direction 0, sequence 6", 34, 3, 0, {},
         {"P 27379+29 20,32,4 @6,0", "Post seg4 type3 extra0 +54", "Tunnel side1 type4 -8"}, 136,
         TrackSegments({1, 4, 5, 6, 8})},
        {"a turn tile beyond the piece draws nothing", 17, 0, 7, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// An S-bend seen from its far end is the same S-bend, so 38 and 39 in direction d + 2 reuse their
// own tiles with sequence 3 - s. Types 40 and 41 do likewise over ten tiles: sequence 7 in
// direction 2 is sequence 2 in direction 0. The four-tile turns pair two types instead, one
// direction on, with 0 and 3 swapped and 2 kept: 44 in direction 0, sequence 3 is 45 in direction
// 1, sequence 0. A tunnel belongs to the tile's place after rotation, so 38's first tile loses it
// in direction 2.
TEST_F(Ride3PaintTest, SBendsTallPiecesAndQuarterTurns)
{
    // Type 40 has eight images for ten tiles, because sequences 4 and 5 draw none: sequence 3 is
    // 27405 and the last tile, sequence 9, is 27409 rather than 27411. Its tall tile reserves 48 +
    // 168 = 216, room for the box of 120 that stands in it, while its neighbour stops at 112. The
    // level four-tile turns have three images a direction: 45 in direction 2, sequence 2 is 27446
    // + 6 + 1 = 27453. A tile that only clears must still expect its height, here 96, 112 or 120,
    // with an empty mask.
    const std::vector<TrackPaintCase> cases = {
        {"38 in direction 3, sequence 0 is 38 in direction 1, sequence 3", 38, 3, 0, {},
         {"W 27307+29 20,32,4 @6,0,0", "Post seg4 type3 extra0 +44", "Tunnel side1 type3 +0"}, 96,
         TrackSegments({1, 4, 5, 8})},
        {"38 in direction 2, sequence 0 is 38's last tile: no tunnel", 38, 2, 0, {},
         {"W 27303+29 32,20,4 @0,6,0", "Post seg4 type3 extra0 +44"}, 96, TrackSegments({3, 4, 6, 7})},
        {"an S-bend's post on an edge segment", 38, 0, 1, {}, {"P 27301+29 32,26,4 @0,0", "Post seg5 type3 extra0 +44"},
         96, kK2},
        {"39 in direction 2, sequence 1 is 39 in direction 0, sequence 2", 39, 2, 1, {}, {"P 27310+29 32,26,4 @0,0"}, 96,
         kK2},
        {"40's first tile in full", 40, 0, 0, {},
         {"W 27402+29 32,2,4 @0,29,0 from0,6", "Post seg6 type3 extra0 +55", "Tunnel side0 type4 -8"}, 120,
         TrackSegments({0, 1, 3, 4, 5, 6, 7, 8})},
        {"40 in direction 2, sequence 7 is 40 in direction 0, sequence 2: tall from 2 up", 40, 2, 7, {},
         {"W 27404+2 5,2,120 @16,29,0 from16,0"}, 216, TrackSegments({1, 4, 5, 7})},
        {"the box 40 below the image", 40, 0, 3, {}, {"W 27405+34 32,2,4 @0,0,-40"}, 112, kK2},
        {"sequences 4 and 5 only clear", 40, 0, 5, {}, {}, 112, 0},
        {"... in direction 3 too", 40, 3, 4, {}, {}, 112, 0},
        {"40 in direction 2, sequence 0 is 40's last tile", 40, 2, 0, {},
         {"W 27409+29 32,2,4 @0,29,0 from0,6", "Post seg7 type3 extra0 +55"}, 120,
         TrackSegments({0, 2, 3, 4, 5, 6, 7, 8})},
        {"41 in direction 3, sequence 0 is 41 in direction 1, sequence 9", 41, 3, 0, {},
         {"W 27418+29 2,32,4 @29,0,0 from6,0", "Post seg5 type3 extra0 +55", "Tunnel side1 type4 -8"}, 120,
         TrackSegments({0, 2, 3, 4, 5, 6, 7, 8})},
        {"43's first tile in full", 43, 0, 0, {},
         {"W 27434+29 32,20,4 @0,6,0", "Post seg4 type3 extra0 +44", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({2, 4, 5, 6, 7})},
        {"42 in direction 1, sequence 2 is 43 in direction 2, sequence 2: the box at the image", 42, 1, 2, {},
         {"P 27441+29 16,16,4 @0,0"}, 96, TrackSegments({0, 4, 5, 6})},
        {"45 gives that tile a box of its own", 45, 2, 2, {}, {"W 27453+29 16,16,4 @0,0,0"}, 96,
         TrackSegments({0, 4, 5, 6})},
        {"44 in direction 0, sequence 3 is 45 in direction 1, sequence 0", 44, 0, 3, {},
         {"W 27449+29 20,32,4 @6,0,0", "Post seg4 type3 extra0 +44"}, 96, TrackSegments({3, 4, 5, 6, 8})},
        {"a level turn's second tile only clears", 43, 0, 1, {}, {}, 96, 0},
        {"47's first tile in full", 47, 0, 0, {},
         {"P 27458+29 32,20,4 @0,6", "Post seg4 type3 extra0 +52", "Tunnel side0 type4 -8"}, 136,
         TrackSegments({2, 4, 5, 6, 7})},
        {"48 in direction 3, sequence 0 is 47 in direction 0, sequence 3", 48, 3, 0, {},
         {"P 27459+29 20,32,4 @6,0", "Post seg4 type3 extra0 +52", "Tunnel side1 type5 +8"}, 136,
         TrackSegments({1, 4, 5, 6, 8})},
        {"46 in direction 3, sequence 0 is 49 in direction 0, sequence 3", 46, 3, 0, {},
         {"P 27467+29 20,32,4 @6,0", "Post seg4 type3 extra0 +52", "Tunnel side1 type4 -8"}, 136,
         TrackSegments({1, 4, 5, 6, 8})},
        {"46's inner tiles clear less than its ends", 46, 0, 2, {}, {}, 120, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// The pairs in this table do not share one rule. Type 54 is 52 turned by two directions with
// sequence 2 - s. Type 57 keeps 56's direction and takes 3 - s. Type 60 is 59 one direction on,
// while 61 is 58 one direction back, so 61 in direction 0 uses 58 in direction 3. Types 97 and 95
// are 96 and 98 one direction on. Copying the turn from one family to another would give the right
// kind of piece facing the wrong way.
TEST_F(Ride3PaintTest, RisesHumpsAndCappedTiles)
{
    // Which end pushes the tunnel depends on the axis: 52 does so at sequence 0 along x but at
    // sequence 2 along y, since that is the end at the near edge there. The height follows the end
    // too: 58's low end has its tunnel at +0 and its post at +50, its high end a tunnel at +40 and
    // a post at +28. The capped pieces draw a second image four numbers below the first, 27386
    // under 27390, in a box from 99 to 101, and their clearance of 104 (152 - 48) stays above it.
    const std::vector<TrackPaintCase> cases = {
        {"52's first tile: segments, then the post", 52, 0, 0, {},
         {"P 27474+29 32,20,4 @0,6", "Post seg4 type3 extra0 +44", "Tunnel side0 type3 +0"}, 96, kK0},
        {"54 in direction 2, sequence 0 is 52's low last tile: the post first", 54, 2, 0, {},
         {"P 27476+0 32,20,4 @0,6", "Post seg4 type3 extra0"}, 96, kK0},
        {"... sequence 1", 54, 2, 1, {}, {"P 27475+29 32,20,4 @0,6"}, 96, kK0},
        {"... and sequence 2 with the tunnel", 54, 2, 2, {},
         {"P 27474+29 32,20,4 @0,6", "Post seg4 type3 extra0 +44", "Tunnel side0 type3 +0"}, 96, kK0},
        {"54 in direction 3, sequence 2 is 52 in direction 1, sequence 0: no tunnel", 54, 3, 2, {},
         {"P 27480+29 20,32,4 @6,0", "Post seg4 type3 extra0 +44"}, 96, kK1},
        {"52's low end along y pushes its tunnel", 52, 1, 2, {},
         {"P 27482+0 20,32,4 @6,0", "Post seg4 type3 extra0", "Tunnel side1 type3 +0"}, 96, kK1},
        {"55's first tile, low", 55, 0, 0, {}, {"P 27489+0 32,20,4 @0,6", "Post seg4 type3 extra0", "Tunnel side0 type3 +0"},
         96, kK0},
        {"56's first tile in full", 56, 0, 0, {},
         {"W 27498+29 32,20,4 @0,6,16 from0,6", "Post seg6 type3 extra0 +62", "Tunnel side0 type4 -8"}, 120, kAlongX},
        {"56's tall tile", 56, 0, 2, {}, {"W 27500+2 5,2,120 @16,29,0 from16,0"}, 216, kK1},
        {"56's last tile along y pushes a tunnel 32 up", 56, 3, 3, {},
         {"W 27510+34 20,32,4 @6,0,0 from16,0", "Tunnel side1 type3 +32"}, 112, kAlongY},
        {"57 in direction 1, sequence 0 is 56 in direction 1, sequence 3", 57, 1, 0, {}, {"W 27509+34 2,2,4 @0,0,-40"},
         112, kAlongY},
        {"58's first tile in full", 58, 0, 0, {},
         {"W 27514+29 32,20,4 @0,6,4", "Post seg4 type3 extra0 +50", "Tunnel side0 type3 +0"}, 112,
         TrackSegments({0, 2, 3, 4, 6, 7, 8})},
        {"58's middle tile covers every segment and draws no post", 58, 0, 1, {}, {"W 27515+14 20,20,4 @6,6,10"}, 136,
         kAll},
        {"58's last tile: the post before its segments", 58, 0, 2, {},
         {"W 27516+29 20,32,4 @6,0,10", "Post seg4 type3 extra0 +28"}, 112, TrackSegments({0, 2, 3, 4, 5, 6, 8})},
        {"61 in direction 0, sequence 0 is 58 in direction 3, sequence 2", 61, 0, 0, {},
         {"W 27525+29 32,20,4 @0,6,10", "Post seg4 type3 extra0 +28", "Tunnel side0 type3 +40"}, 112,
         TrackSegments({0, 1, 2, 4, 5, 6, 7})},
        {"60 in direction 0, sequence 2 is 59 in direction 1, sequence 0", 60, 0, 2, {},
         {"W 27529+29 20,32,4 @6,0,4", "Post seg4 type3 extra0 +50"}, 112, TrackSegments({0, 2, 3, 4, 5, 6, 8})},
        {"96 in direction 0, in full", 96, 0, 0, {},
         {"W 27390+0 28,28,4 @2,2,0", "W 27386+0 28,28,2 @2,2,99", "Tunnel side0 type4 -8", "Tunnel side1 type4 +56"},
         152, kAll},
        {"97 in direction 3 is 96 in direction 0", 97, 3, 0, {},
         {"W 27390+0 28,28,4 @2,2,0", "W 27386+0 28,28,2 @2,2,99", "Tunnel side0 type4 -8", "Tunnel side1 type4 +56"},
         152, kAll},
        {"95 in direction 2 is 98 in direction 3", 95, 2, 0, {},
         {"W 27401+0 28,28,4 @2,2,0", "W 27397+0 28,28,2 @2,2,99", "Tunnel side1 type4 +56"}, 152, kAll},
        {"98 in direction 2 pushes no tunnel", 98, 2, 0, {}, {"W 27400+0 28,28,4 @2,2,0", "W 27396+0 28,28,2 @2,2,99"},
         152, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Types 103 and 105 share the seven-tile layout but start at opposite heights. 103 begins low,
// with the box at 6, the post at +46 and the tunnel at +0, and ends high, at 14, +58 and +16. 105
// begins with the high values and ends with the low ones. Type 104 in direction 3 is 103 in
// direction 0 walked backwards, so its sequence 0 must show 103's high end and its sequence 6 the
// low one. Swapping the end values would leave the images right and the supports and tunnels at
// the wrong height.
TEST_F(Ride3PaintTest, BankingTurnsAndSignal)
{
    // Images again run five to a direction: 103 in direction 2, sequence 3 is 27220 + 10 + 2 =
    // 27232. For 114 the countdown sits in the upper four bits of byte5, so 0x30 is 3 and 0x10 is
    // 1. Both give 25668 for the last image and zero gives 25664, so the choice is between zero
    // and not zero, not between steps. The two posts stand on the edges beside the track, 5 and 8
    // along x, 6 and 7 along y, and are placed before the track's own image.
    const std::vector<TrackPaintCase> cases = {
        {"103's first tile in full", 103, 0, 0, {},
         {"W 27220+29 32,20,4 @0,6,6", "Post seg4 type3 extra0 +46", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({2, 4, 5, 6, 7})},
        {"104 in direction 3, sequence 0 is 103's high end", 104, 3, 0, {},
         {"W 27224+29 20,32,4 @6,0,14", "Post seg4 type3 extra0 +58", "Tunnel side1 type3 +16"}, 96,
         TrackSegments({1, 4, 5, 6, 8})},
        {"... and its sequence 6 103's low end", 104, 3, 6, {},
         {"W 27220+29 32,20,4 @0,6,6", "Post seg4 type3 extra0 +46", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({2, 4, 5, 6, 7})},
        {"102 in direction 0, sequence 1 only clears", 102, 0, 1, {}, {}, 96, 0},
        {"105 takes its ends' values from the other end", 105, 0, 0, {},
         {"W 27240+29 32,20,4 @0,6,14", "Post seg4 type3 extra0 +58", "Tunnel side0 type3 +16"}, 96,
         TrackSegments({2, 4, 5, 6, 7})},
        {"... its last tile in direction 3", 105, 3, 6, {}, {"W 27259+29 32,20,4 @0,6,6", "Post seg4 type3 extra0 +46"},
         96, TrackSegments({3, 4, 5, 6, 7})},
        {"a banking turn's middle tile", 103, 2, 3, {}, {"W 27232+29 16,16,4 @16,16,14"}, 96, TrackSegments({3, 4, 7, 8})},
        {"114 while a vehicle's countdown runs", 114, 0, 0, {.byte5 = 0x30},
         {"P 22471+0 32,32,2 @0,0", "Post seg5 type3 extra0", "Post seg8 type3 extra0", "W 27176+29 32,20,4 @0,6,0",
          "Tunnel side0 type3 +0", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31", "P 25668+3 1,1,20 @6,0"},
         112, kAll},
        {"... its last step", 114, 0, 0, {.byte5 = 0x10},
         {"P 22471+0 32,32,2 @0,0", "Post seg5 type3 extra0", "Post seg8 type3 extra0", "W 27176+29 32,20,4 @0,6,0",
          "Tunnel side0 type3 +0", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31", "P 25668+3 1,1,20 @6,0"},
         112, kAll},
        {"... and no countdown", 114, 0, 0, {},
         {"P 22471+0 32,32,2 @0,0", "Post seg5 type3 extra0", "Post seg8 type3 extra0", "W 27176+29 32,20,4 @0,6,0",
          "Tunnel side0 type3 +0", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31", "P 25664+3 1,1,20 @6,0"},
         112, kAll},
        {"114 along y", 114, 3, 0, {},
         {"P 22471+0 32,32,2 @0,0", "Post seg6 type3 extra0", "Post seg7 type3 extra0", "W 27177+29 20,32,4 @6,0,0",
          "Tunnel side1 type3 +0", "P 25673+3 1,1,20 @0,26", "P 25673+3 1,1,20 @31,26", "P 25663+3 1,1,20 @31,6"},
         112, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// The floor under track type 114 keeps its own colours on a preview element.
TEST_F(Ride3PaintTest, SignalFloorKeepsItsColoursOnAPreview)
{
    // The element painter gives a preview element the preview colour in every colour word.
    const uint32_t ghost = kGhostColours[0];
    // The colour words are global and shared with the painters, so the old values are kept here
    // before all of them are overwritten.
    uint32_t saved[kTrackColourCount];
    for (int k = 0; k < kTrackColourCount; ++k) {
        saved[k] = g_aTrackColours[k];
        // All words get the preview colour, whichever one a part of the piece reads, so an image
        // that comes out in another colour cannot have taken it from this table.
        g_aTrackColours[k] = ghost;
    }
    // Painted while the ghost colours are in place. The result holds its own list of images, which
    // is what lets the colours be put back before anything is checked.
    const TrackPaintResult r = Paint(kRideType, 114, 0);
    // This comes before the first ASSERT because a failing ASSERT returns from the test at once.
    // Restoring later would then leave the ghost colours in the global table.
    for (int k = 0; k < kTrackColourCount; ++k)
        g_aTrackColours[k] = saved[k];
    // The checks below read indexes 0 to 2, so a shorter list has to end the test here instead of
    // being read past its end.
    ASSERT_GE(r.images.size(), 3u);
    // The floor is the first image and carries its fixed colour word, 0x20000000, instead of the
    // ghost one. The OR simply joins the word with the image number in the low bits.
    EXPECT_EQ(r.images[0], 0x20000000u | 22471);
    // The two posts between floor and track in the table above add no entry to this list, so index
    // 1 is already the track. It and the signal must show the ghost colour, which proves that only
    // the floor is exempt among these three.
    EXPECT_EQ(r.images[1], ghost | 27176);
    EXPECT_EQ(r.images[2], ghost | 25670);
}

// Type 136 is 133 walked backwards, one direction back: 136 in direction 1 uses 133 in direction
// 0, and 136 in direction 0 wraps round to 133 in direction 3. Types 135 and 139 turn by two
// directions instead, onto 134 and 138. The ends swap, 0 with 4, but the inner tiles do not follow
// 4 - s: 136's sequence 2 is 133's sequence 3, and 135's sequence 1 is 134's sequence 2. Each
// piece ends on a corner, so its last tile's post stands on a corner segment, not on the middle
// one.
TEST_F(Ride3PaintTest, TurnsToTheDiagonal)
{
    // Five tiles share four images a direction: 138 in direction 3 ends at 27570 + 12 + 3 = 27585.
    // The tile without an image still covers segments, {1, 4, 5, 7} or {3, 4, 7, 8} as it turns,
    // so an empty list of calls here does not mean an empty mask. The starts of the two diagonal
    // turns differ by one edge: 137 adds segment 8 to the strip along x, 138 adds segment 5.
    const std::vector<TrackPaintCase> cases = {
        {"133's first tile in full", 133, 0, 0, {},
         {"W 27554+29 32,20,4 @0,6,0", "Post seg4 type3 extra0 +44", "Tunnel side0 type3 +0"}, 96, kAlongX},
        {"136 in direction 1, sequence 0 is 133 in direction 0, sequence 4", 136, 1, 0, {},
         {"W 27557+29 16,16,4 @16,16,0", "Post seg3 type3 extra0 +44"}, 96, TrackSegments({3, 4, 5, 6, 7, 8})},
        {"... its sequence 2 the tile that draws nothing", 136, 1, 2, {}, {}, 96, TrackSegments({1, 4, 5, 7})},
        {"... its sequence 4 133's start with the tunnel", 136, 1, 4, {},
         {"W 27554+29 32,20,4 @0,6,0", "Post seg4 type3 extra0 +44", "Tunnel side0 type3 +0"}, 96, kAlongX},
        {"139 in direction 2, sequence 4 is 138's start", 139, 2, 4, {},
         {"W 27570+29 32,20,4 @0,6,0", "Post seg4 type3 extra0 +44", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({4, 5, 6, 7})},
        {"137's start covers one more segment", 137, 0, 0, {},
         {"W 27586+29 32,20,4 @0,6,0", "Post seg4 type3 extra0 +44", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({4, 6, 7, 8})},
        {"137's last tile in direction 3", 137, 3, 4, {}, {"W 27601+29 16,16,4 @0,16,0", "Post seg2 type3 extra0 +44"},
         96, TrackSegments({0, 2, 4, 5, 6, 7, 8})},
        {"138's last tile in direction 3", 138, 3, 4, {}, {"W 27585+29 16,16,4 @16,16,0", "Post seg3 type3 extra0 +44"},
         96, TrackSegments({1, 3, 4, 5, 6, 7, 8})},
        {"a box longer than the tile", 134, 2, 1, {}, {"W 27547+29 34,16,4 @0,0,0"}, 96, kK2},
        {"a box inside the tile", 138, 2, 2, {}, {"W 27580+29 28,28,4 @4,4,0"}, 96, TrackSegments({2, 3, 4, 7, 8})},
        {"135 in direction 3, sequence 1 is 134 in direction 1, sequence 2", 135, 3, 1, {}, {"W 27544+29 16,16,4 @0,16,0"},
         96, TrackSegments({0, 2, 4, 6, 8})},
        {"136 in direction 0, sequence 2 is 133 in direction 3, sequence 3", 136, 0, 2, {}, {}, 96,
         TrackSegments({3, 4, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// One image serves all four tiles, and the tile that draws it changes with the direction: sequence
// 1, 3, 2 and 0 for directions 0, 1, 2 and 3. After rotation that is the same place, which is why
// those rows share the mask {0, 4, 5, 6} and the shift of -16, -16. The post stays with sequence
// 3, so in direction 1 image and post fall on one tile. Its segment is the corner facing the
// piece: 1 in direction 0, 0 in direction 1 and 3 in direction 3.
TEST_F(Ride3PaintTest, TwoByTwoPieces)
{
    // A falling piece borrows the rising one's image two directions on: 149 in direction 3 is 143
    // in direction 1, image 27627, and 160 in direction 0 is 159 in direction 2, image 27640. A
    // lift chain adds 56 where there is a picture for it: 27602 becomes 27658, and 150 in
    // direction 0 takes 147's 27612 + 56 = 27668. Type 143 has none and keeps 27626. The extra of
    // a limited post belongs to the type and can differ by direction: 149 has 24 in direction 0
    // and 28 in direction 1. Type 166 reserves 112 on its first tile but 120 on the next.
    const std::vector<TrackPaintCase> cases = {
        {"141's first tile only covers its corner", 141, 0, 0, {}, {}, 96, TrackSegments({2, 4, 6, 8})},
        {"141's image over the four tiles", 141, 0, 1, {}, {"W 27602+29 32,32,4 @-16,-16,0 from-16,-16"}, 96,
         TrackSegments({0, 4, 5, 6})},
        {"... on a lift chain", 141, 0, 1, {.chain = true}, {"W 27658+29 32,32,4 @-16,-16,0 from-16,-16"}, 96,
         TrackSegments({0, 4, 5, 6})},
        {"141's last tile carries the post", 141, 0, 3, {}, {"Post seg1 type3 extra0 +44"}, 96,
         TrackSegments({1, 4, 5, 7})},
        {"150 draws 147's images turned, on a lift chain", 150, 0, 1, {.chain = true},
         {"W 27668+29 32,32,4 @-16,-16,8 from-16,-16"}, 120, TrackSegments({0, 4, 5, 6})},
        {"147 in direction 2", 147, 2, 2, {}, {"W 27612+29 32,32,4 @-16,-16,8 from-16,-16"}, 120,
         TrackSegments({0, 4, 5, 6})},
        {"143 in direction 1: the box at the image's height, the limited post", 143, 1, 3, {},
         {"W 27627+29 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type3 extra36 +44"}, 168,
         TrackSegments({0, 4, 5, 6})},
        {"143 in direction 3: the post's extra by the axis", 143, 3, 3, {}, {"Limited seg3 type3 extra36 +44"}, 168,
         TrackSegments({3, 4, 7, 8})},
        {"143 has no lift chain picture", 143, 0, 1, {.chain = true}, {"W 27626+29 32,32,4 @-16,-16,64 from-16,-16"},
         168, TrackSegments({0, 4, 5, 6})},
        {"an image with a small box of its own", 146, 1, 3, {},
         {"W 27623+29 16,16,4 @0,0,32 from-16,-16", "Limited seg0 type3 extra21 +44"}, 136, TrackSegments({0, 4, 5, 6})},
        {"... wherever it is drawn", 151, 3, 0, {}, {"W 27623+29 16,16,4 @0,0,32 from-16,-16"}, 136,
         TrackSegments({0, 4, 5, 6})},
        {"a tile that only covers its corner still clears", 145, 2, 0, {}, {}, 136, TrackSegments({1, 4, 5, 7})},
        {"152's post extra", 152, 0, 3, {}, {"Limited seg1 type3 extra8 +44"}, 136, TrackSegments({1, 4, 5, 7})},
        {"149 in direction 0", 149, 0, 1, {}, {"W 27628+29 32,32,4 @-16,-16,64 from-16,-16"}, 168,
         TrackSegments({0, 4, 5, 6})},
        {"... its post", 149, 0, 3, {}, {"Limited seg1 type3 extra24 +44"}, 168, TrackSegments({1, 4, 5, 7})},
        {"149 in direction 1", 149, 1, 3, {},
         {"W 27629+29 32,32,4 @-16,-16,64 from-16,-16", "Limited seg0 type3 extra28 +44"}, 168,
         TrackSegments({0, 4, 5, 6})},
        {"149 in direction 3: the box at the image's height", 149, 3, 0, {},
         {"W 27627+29 32,32,4 @-16,-16,0 from-16,-16"}, 168, TrackSegments({0, 4, 5, 6})},
        {"160 in direction 0 draws 159's image of direction 2", 160, 0, 1, {},
         {"W 27640+29 32,32,4 @-16,-16,0 from-16,-16"}, 96, TrackSegments({0, 4, 5, 6})},
        {"159 in direction 2", 159, 2, 2, {}, {"W 27640+29 32,32,4 @-16,-16,0 from-16,-16"}, 96,
         TrackSegments({0, 4, 5, 6})},
        {"158's post tile covers one more corner", 158, 0, 3, {}, {"Post seg1 type3 extra0 +44"}, 96,
         TrackSegments({1, 3, 4, 5, 7})},
        {"... 159's the other one", 159, 0, 3, {}, {"Post seg1 type3 extra0 +44"}, 96, TrackSegments({0, 1, 4, 5, 7})},
        {"159's post tile in direction 3", 159, 3, 3, {}, {"Post seg3 type3 extra0 +44"}, 96,
         TrackSegments({1, 3, 4, 7, 8})},
        {"171 in direction 3: the tile before the post covers corner 1", 171, 3, 2, {}, {}, 96,
         TrackSegments({1, 2, 4, 6, 8})},
        {"... and the post's tile only its own corner", 171, 3, 3, {}, {"Post seg3 type3 extra0 +44"}, 96,
         TrackSegments({3, 4, 7, 8})},
        {"162's first tile", 162, 0, 0, {}, {}, 112, TrackSegments({2, 4, 6, 8})},
        {"164's image and post on one tile in direction 1", 164, 1, 3, {},
         {"W 27643+29 32,32,4 @-16,-16,8 from-16,-16", "Post seg0 type3 extra0 +50"}, 120, TrackSegments({0, 4, 5, 6})},
        {"166's first tile in direction 0 clears less", 166, 0, 0, {}, {}, 112, TrackSegments({2, 4, 6, 8})},
        {"... its others as much as the rest", 166, 0, 1, {}, {"W 27648+29 32,32,4 @-16,-16,8 from-16,-16"}, 120,
         TrackSegments({0, 4, 5, 6})},
        {"167 in direction 1, sequence 0", 167, 1, 0, {}, {}, 120, TrackSegments({3, 4, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// The slopes pair by two directions, as in the first run: 246 in direction 1 is 243 in direction
// 3. The turns pair by one direction with the end tiles swapped: 219 in direction 0, sequence 0 is
// 218 in direction 1, sequence 3. The three slope shapes differ in clearance, 64, 56 and 72 above
// the tile, giving 112, 104 and 120, and in the height of the post. The chain option is set on 228
// to show that the picture stays the same, unlike type 10, which moves 28 on.
TEST_F(Ride3PaintTest, SecondRunOfSlopesAndTurns)
{
    // Type 241 has one image a direction, counted up from 27742, so 248 in direction 0 expects
    // 27744. The four-tile turn 218 has two, for its end tiles alone: direction 1, sequence 3 is
    // 27798 + 2 + 1 = 27801, and direction 2 starts at 27802. Its middle tiles reserve 120 against
    // 136 at the ends and cover nothing. Types 222 and 224 begin with the same box, post and mask,
    // so the tunnel, type 4 at -8 against type 5 at +8, tells which way the turn slopes.
    const std::vector<TrackPaintCase> cases = {
        {"241 in direction 0, in full", 241, 0, 0, {},
         {"W 27742+29 32,20,4 @0,6,8", "Checkered seg6 type3 extra0 +54", "Tunnel side0 type3 +0"}, 112, kAlongX},
        {"241 along y", 241, 1, 0, {},
         {"W 27743+29 20,32,4 @6,0,8", "Checkered seg8 type3 extra0 +54", "Tunnel side1 type5 +0"}, 112, kAlongY},
        {"248 in direction 0 is 241 in direction 2", 248, 0, 0, {},
         {"W 27744+29 32,20,4 @0,6,8", "Checkered seg7 type3 extra0 +54", "Tunnel side0 type5 +0"}, 112, kAlongX},
        {"246 in direction 1 is 243 in direction 3", 246, 1, 0, {},
         {"W 27753+29 20,32,4 @6,0,8", "Checkered seg5 type3 extra0 +52", "Tunnel side1 type3 -8"}, 104, kAlongY},
        {"the second shape's far end: tunnel type 13", 236, 2, 0, {},
         {"W 27796+29 32,20,4 @0,6,8", "Checkered seg7 type3 extra0 +52", "Tunnel side0 type13 +8"}, 104, kAlongX},
        {"110: the third shape", 110, 0, 0, {},
         {"W 27758+29 32,20,4 @0,6,16", "Checkered seg6 type3 extra0 +62", "Tunnel side0 type4 -8"}, 120, kAlongX},
        {"115 in direction 0 is 111 in direction 2", 115, 0, 0, {},
         {"W 27764+29 32,20,4 @0,6,16", "Checkered seg7 type3 extra0 +62", "Tunnel side0 type5 +8"}, 120, kAlongX},
        {"no lift chain pictures", 228, 3, 0, {.chain = true},
         {"W 27781+29 20,32,4 @6,0,16", "Checkered seg5 type3 extra0 +62", "Tunnel side1 type4 -8"}, 120, kAlongY},
        {"222's first tile in full", 222, 0, 0, {},
         {"P 27814+29 32,20,4 @0,6", "Post seg4 type3 extra0 +54", "Tunnel side0 type4 -8"}, 136,
         TrackSegments({2, 4, 5, 6, 7})},
        {"223 in direction 3, sequence 3 is 222 in direction 0, sequence 3", 223, 3, 3, {}, {"P 27816+29 16,16,4 @0,0"},
         128, TrackSegments({0, 4, 5, 6})},
        {"224's first tile: its tunnel the other way", 224, 0, 0, {},
         {"P 27853+29 32,20,4 @0,6", "Post seg4 type3 extra0 +54", "Tunnel side0 type5 +8"}, 136,
         TrackSegments({2, 4, 5, 6, 7})},
        {"219 in direction 0, sequence 0 is 218 in direction 1, sequence 3", 219, 0, 0, {},
         {"P 27801+29 32,20,4 @0,6", "Post seg4 type3 extra0 +52", "Tunnel side0 type5 +8"}, 136,
         TrackSegments({0, 4, 6, 7, 8})},
        {"218's middle tiles only clear", 218, 0, 1, {}, {}, 120, 0},
        {"218 in direction 2 pushes no tunnel", 218, 2, 0, {}, {"P 27802+29 32,20,4 @0,6", "Post seg4 type3 extra0 +52"},
         136, TrackSegments({1, 4, 6, 7, 8})},
        {"220's last tile: its tunnel the other way", 220, 0, 3, {},
         {"P 27807+29 20,32,4 @6,0", "Post seg4 type3 extra0 +52", "Tunnel side1 type4 -8"}, 136,
         TrackSegments({1, 4, 5, 6, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Types 186 and 185 are 183 and 184 walked backwards in the same direction, with sequence 6 - s:
// 185's sequence 2 is 184's sequence 4. No direction changes here, unlike the seven-tile turns. At
// the high end the direction picks the side of the tile: directions 0 and 3 have a post extra of
// 27 and a tunnel at +32, directions 1 and 2 an extra of 25 and no tunnel. The box and the free
// strip move to the opposite side with it.
TEST_F(Ride3PaintTest, TallSevenTilePieces)
{
    // Seven images a direction, one for each tile: 183 in direction 2, sequence 6 is 27686 + 14 +
    // 6 = 27706. Type 184's blocks lie in reverse order, direction 3 ending at 27720, direction 2
    // starting at 27721 and direction 1 ending at 27734, so adding 7 per direction would fetch the
    // wrong view. Clearance varies along the piece: 56 on the first tile (104), 224 in the middle
    // (272), 128 on 184's sequence 4 (176) and 40 on the last (88).
    const std::vector<TrackPaintCase> cases = {
        {"183's last tile in full: the post before the segments", 183, 0, 6, {},
         {"W 27692+0 32,16,1 @0,16,32", "Post seg4 type3 extra27", "Tunnel side0 type6 +32"}, 88, kK0},
        {"186 in direction 0, sequence 0 is 183's last tile", 186, 0, 0, {},
         {"W 27692+0 32,16,1 @0,16,32", "Post seg4 type3 extra27", "Tunnel side0 type6 +32"}, 88, kK0},
        {"... its sequence 6 183's first", 186, 0, 6, {}, {"W 27686+0 32,20,4 @0,6,29", "Tunnel side0 type4 -8"}, 104,
         kAlongX},
        {"a middle tile reserves the most", 183, 0, 3, {}, {"W 27689+0 8,16,4 @24,0,29"}, 272, kK2},
        {"183 in direction 2: the shorter post, no tunnel", 183, 2, 6, {},
         {"W 27706+0 32,16,1 @0,0,0", "Post seg4 type3 extra25"}, 88, kK2},
        {"184 in direction 1: the shorter post", 184, 1, 6, {}, {"W 27734+0 16,32,1 @0,0,0", "Post seg4 type3 extra25"},
         88, TrackSegments({0, 2, 4, 5, 6, 8})},
        {"184 in direction 3", 184, 3, 6, {},
         {"W 27720+0 16,32,1 @16,0,32", "Post seg4 type3 extra27", "Tunnel side1 type6 +32"}, 88, kK1},
        {"185 in direction 3, sequence 2 is 184 in direction 3, sequence 4", 185, 3, 2, {},
         {"W 27718+0 16,2,4 @16,30,110"}, 176, TrackSegments({3, 4, 7, 8})},
        {"185 in direction 2, sequence 6 is 184 in direction 2, sequence 0", 185, 2, 6, {},
         {"W 27721+0 32,20,4 @0,6,29"}, 104, kAlongX},
        {"a second tile with a taller box", 184, 2, 1, {}, {"W 27722+0 32,20,20 @0,6,29"}, 120, kAlongX},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

} // namespace
