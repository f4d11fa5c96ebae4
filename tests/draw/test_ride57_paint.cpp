// The painters ride types 57 and 58 share, through the recording session: a
// table of worked examples and edge cases for each family of pieces, in both
// forms (upright on posts, inverted with the rail hung above the cars), and
// the two ride types drawing alike.
#include <gtest/gtest.h>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride57PaintTest = TrackPainterFixture;
// The expected marks of a piece that blocks its whole tile, as every station row does. The
// opposite extreme is written as a plain 0, used for tiles that a curve only clips and for the one
// piece that draws nothing at all.
constexpr int kAll = kSegmentsAll;
// Builds the expected marks from segment numbers, which run from 0 to 8 in these tables. Segment 4
// is in every non-empty set; a straight piece along x adds 6 and 7, one along y adds 5 and 8. On
// the diagonals a tile's marks are one corner with the two edges beside it: 0 goes with 5 and 6, 1
// with 5 and 7, 2 with 6 and 8, 3 with 7 and 8, which is a quick check on a new row.
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
// Set through a row's .byte6 to ask for the hung form; rows without it leave the bit clear. The
// flag does not decide the form for every piece: the helices and half loops stay upright with it,
// and the banked gentle turns 103 and 105 are hung without it.
constexpr uint8_t kInverted = 4;   // element byte 6 bit 2
// The tile painted is (2, 2): the tile beyond the near edge of a station
// along x at view rotation 0 is (2, 1), along y (1, 2); at view rotation 1
// the edge along x faces (3, 2), the edge along y (2, 1).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// The row's tile is packed with y in the high byte and x in the low byte, so 2 << 8 | 1 is x 1, y
// 2. Swapping the halves gives the tile beside the other edge, and a station row would then expect
// the open fence instead of the closed one.
constexpr uint16_t kBesideY = 2 << 8 | 1;
// Only the edge along x needs a value of its own at view rotation 1: x 3, y 2. The edge along y
// then faces (2, 1), which is already kBesideX, and that is why the turned row for a piece along y
// passes kBesideX.
constexpr uint16_t kBesideXTurned = 2 << 8 | 3;

// A station's near edge depends on the tile beyond it. When the row's entrance or exit is that
// tile, the closed picture (22401 along x) comes at once; otherwise StationNextImage must come
// first and the open picture, 22403, follows. The far edge picture and the StationPlatform call
// both go when .surface is 0, while the corner of a begin piece stays. Byte 1 bit 5 moves the
// upright end piece's track from 17185 to 17187; byte 5 bit 7 changes its fences in the rows for
// directions 0 and 3, but not in direction 1.
TEST_F(Ride57PaintTest, Stations)
{
    // A row holds its name, piece type, direction, tile within the piece, the conditions it sets,
    // the calls in their order, the general support height afterwards and the marked segments. In
    // a call the plus gives the offset above the tile's height, then come the box's lengths and,
    // after @, its position, the third number being vertical. So W 17191+0 32,20,2 @0,6,3 is a box
    // 32 by 20 and 2 high, 6 in along y and 3 up. Hung furniture at +6 and +8 is the upright +9
    // and +11 less 3.
    const TrackPaintCase cases[] = {
        {"begin piece beside its exit: closed edge, no next fence image, the corner", 2, 0, 0, {.exit = kBesideX},
         {"StationSetStyle", "W 17191+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type11 extra0",
          "Post seg8 type11 extra0", "Tunnel side0 type6 +0", "P 22401+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22411+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11", "P 22413+11 1,8,8 @31,0"},
         80, kAll},
        {"begin piece with neither beside: the next fence image, the open edge", 2, 0, 0, {},
         {"StationSetStyle", "W 17191+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type11 extra0",
          "Post seg8 type11 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22411+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11", "P 22413+11 1,8,8 @31,0"},
         80, kAll},
        {"view rotation 1: the piece along x looks at x + 1", 3, 0, 0, {.entrance = kBesideXTurned, .rotation = 1},
         {"StationSetStyle", "W 17191+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type11 extra0",
          "Post seg8 type11 extra0", "Tunnel side0 type6 +0", "P 22401+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"view rotation 1: the piece along y looks at y - 1", 3, 1, 0, {.entrance = kBesideX, .rotation = 1},
         {"StationSetStyle", "W 17192+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type11 extra0",
          "Post seg7 type11 extra0", "Tunnel side1 type6 +0", "P 22402+9 8,32,2 @0,0",
          "StationFence +9 along1 offset9", "P 22402+9 8,32,2 @24,0", "P 22410+11 1,32,8 @31,0",
          "StationPlatform +11 direction2 offset11"},
         80, kAll},
        {"no surface drawn: no platform side, the corner all the same", 2, 3, 0, {.surface = 0},
         {"StationSetStyle", "W 17192+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type11 extra0",
          "Post seg7 type11 extra0", "Tunnel side1 type6 +0", "StationNextImage", "P 22404+9 8,32,2 @0,0",
          "StationFence +9 along1 offset9", "P 22402+9 8,32,2 @24,0", "P 22414+11 8,1,8 @0,31"},
         80, kAll},
        {"end piece closed, byte 1 bit 5 and byte 5 bit 7", 1, 0, 0,
         {.byte1 = 0x20, .byte5 = 0x80, .entrance = kBesideX},
         {"StationSetStyle", "W 17187+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type11 extra0",
          "Post seg8 type11 extra0", "Tunnel side0 type6 +0", "P 22429+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22429+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"end piece open with byte 5 bit 7", 1, 0, 0, {.byte5 = 0x80},
         {"StationSetStyle", "W 17185+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type11 extra0",
          "Post seg8 type11 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22421+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22429+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"byte 5 bit 7 leaves the end piece alone in direction 1", 1, 1, 0, {.byte5 = 0x80, .exit = kBesideY},
         {"StationSetStyle", "W 17186+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type11 extra0",
          "Post seg7 type11 extra0", "Tunnel side1 type6 +0", "P 22402+9 8,32,2 @0,0",
          "StationFence +9 along1 offset9", "P 22402+9 8,32,2 @24,0", "P 22426+11 1,32,8 @31,0",
          "StationPlatform +11 direction2 offset11", "P 22424+11 8,1,8 @0,31"},
         80, kAll},
        {"inverted: floor, hung track and strip, posts before the marks, furniture 3 lower", 3, 0, 0,
         {.byte6 = kInverted},
         {"StationSetStyle", "W 22469+0 32,28,2 @0,2,0", "W 27178+24 32,20,4 @0,6,0",
          "C 22437+24 32,20,2 @0,6,0 from0,6", "Post seg5 type11 extra0", "Post seg8 type11 extra0",
          "Tunnel side0 type6 +0", "StationNextImage", "P 22403+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
          "P 22401+6 32,8,2 @0,24", "P 22431+8 32,1,8 @0,31", "StationPlatform +8 direction3 offset8"},
         80, kAll},
        {"inverted end piece: byte 1 bit 5 not read, byte 5 bit 7 read", 1, 3, 0,
         {.byte1 = 0x20, .byte5 = 0x80, .entrance = kBesideY, .byte6 = kInverted},
         {"StationSetStyle", "W 22470+0 28,32,2 @2,0,0", "W 27179+24 20,32,4 @6,0,0",
          "C 22438+24 20,32,2 @6,0,0 from6,0", "Post seg6 type11 extra0", "Post seg7 type11 extra0",
          "Tunnel side1 type6 +0", "P 22430+6 8,32,2 @0,0", "StationFence +6 along1 offset6",
          "P 22430+6 8,32,2 @24,0", "P 22432+8 1,32,8 @31,0", "StationPlatform +8 direction2 offset8"},
         80, kAll},
        {"inverted begin piece: its corner 8 up", 2, 0, 0, {.surface = 0, .exit = kBesideX, .byte6 = kInverted},
         {"StationSetStyle", "W 22469+0 32,28,2 @0,2,0", "W 27178+24 32,20,4 @0,6,0",
          "C 22437+24 32,20,2 @0,6,0 from0,6", "Post seg5 type11 extra0", "Post seg8 type11 extra0",
          "Tunnel side0 type6 +0", "P 22401+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
          "P 22401+6 32,8,2 @0,24", "P 22413+8 1,8,8 @31,0"},
         80, kAll},
    };
    // The tables in this file are all painted as ride type 57. The last test ties ride type 58 to
    // it by requiring one shared paint table, so no row has to be repeated for 58.
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// These pieces fill one tile, so the tile number stays 0. Directions two apart share an axis: 0
// and 2 push their tunnel on side 0, 1 and 3 on side 1, and the marks follow the same split except
// under a hung bank, which takes more. A falling piece is its rising partner turned half round: 4
// in direction 1 expects 17242, and 10 in direction 0 expects 17243, the picture of 4 in direction
// 2. The tunnel turns with it, so a change to a rising piece shows up in the falling one too.
TEST_F(Ride57PaintTest, StraightPiecesBanksAndTheTwoLevelPieces)
{
    // The expected general support height is the tile's height plus the piece's clearance. The row
    // at height 0xFFDF ends at 0xFFFF, so a level piece clears 32, and level rows ending at 80
    // must stand at 48. From there 88, 96, 104, 120 and 152 are clearances of 40, 48, 56, 72 and
    // 104. The value is only raised: 200 beforehand stays 200, because 80 is lower. 0xFFFF is also
    // the largest value sixteen bits hold, so that row sits on the last height whose sum does not
    // wrap.
    const TrackPaintCase cases[] = {
        {"level on the lift chain, direction 2", 0, 2, 0, {.chain = true},
         {"W 17525+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80,
         Segs({4, 6, 7})},
        {"the same inverted: hung, the marks before the post 39 up, the tunnel at the height", 0, 2, 0,
         {.chain = true, .byte6 = kInverted},
         {"W 27178+24 32,20,2 @0,6,-2", "Checkered seg4 type11 extra0 +39", "Tunnel side0 type6 +0"}, 80,
         Segs({4, 6, 7})},
        {"inverted level along y", 0, 3, 0, {.byte6 = kInverted},
         {"W 27177+24 20,32,2 @6,0,-2", "Checkered seg4 type11 extra0 +39", "Tunnel side1 type6 +0"}, 80,
         Segs({4, 5, 8})},
        {"gentle slope: the chain changes nothing upright", 4, 1, 0, {.chain = true},
         {"W 17242+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra8", "Tunnel side1 type8 +8"}, 104,
         Segs({4, 5, 8})},
        {"gentle slope inverted on the chain: + 28, its post on an edge", 4, 1, 0,
         {.chain = true, .byte6 = kInverted},
         {"W 27297+24 20,32,4 @6,0,16", "Checkered seg8 type11 extra0 +57", "Tunnel side1 type8 +8"}, 104,
         Segs({4, 5, 8})},
        {"10 in direction 0 is 4 in direction 2", 10, 0, 0, {},
         {"W 17243+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra8", "Tunnel side0 type8 +8"}, 104,
         Segs({4, 6, 7})},
        {"steep slope climbing away: a tall thin wall", 5, 1, 0, {},
         {"W 17258+0 1,32,99 @27,0,0", "Checkered seg4 type11 extra32", "Tunnel side1 type8 +56"}, 152,
         Segs({4, 5, 8})},
        {"steep slope inverted: a tall thin box, no post", 5, 2, 0, {.byte6 = kInverted},
         {"W 27286+24 32,2,82 @0,4,-18", "Tunnel side0 type8 +56"}, 152, Segs({4, 6, 7})},
        {"steep slope inverted towards the viewer", 5, 0, 0, {.byte6 = kInverted},
         {"W 27284+24 32,20,4 @0,6,64", "Tunnel side0 type7 -8"}, 152, Segs({4, 6, 7})},
        {"level to gentle", 6, 0, 0, {},
         {"W 17233+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra3", "Tunnel side0 type6 +0"}, 96,
         Segs({4, 6, 7})},
        {"level to gentle inverted on the chain", 6, 3, 0, {.chain = true, .byte6 = kInverted},
         {"W 27291+24 20,32,4 @6,0,8", "Checkered seg5 type11 extra0 +49", "Tunnel side1 type6 +0"}, 96,
         Segs({4, 5, 8})},
        {"gentle to steep: track and its tall front", 7, 2, 0, {},
         {"W 17247+0 32,20,4 @0,6,0", "W 17250+0 32,1,67 @0,27,0", "Checkered seg4 type11 extra12",
          "Tunnel side0 type8 +24"},
         120, Segs({4, 6, 7})},
        {"gentle to steep inverted: a wide box then a thin one, no post", 7, 1, 0, {.byte6 = kInverted},
         {"W 27276+24 10,32,50 @10,0,-18", "W 27273+24 2,32,50 @4,0,-18", "Tunnel side1 type8 +24"}, 120,
         Segs({4, 5, 8})},
        {"steep to gentle inverted: its post 71 up", 8, 2, 0, {.byte6 = kInverted},
         {"W 27283+24 32,10,50 @0,10,-18", "W 27280+24 32,2,50 @0,4,-18", "Checkered seg7 type11 extra0 +71",
          "Tunnel side0 type8 +24"},
         120, Segs({4, 6, 7})},
        {"gentle to level inverted", 9, 0, 0, {.byte6 = kInverted},
         {"W 27264+24 32,20,4 @0,6,8", "Checkered seg6 type11 extra0 +47", "Tunnel side0 type6 -8"}, 88,
         Segs({4, 6, 7})},
        {"bank to the left: its front wall", 18, 0, 0, {},
         {"W 17193+0 32,20,4 @0,6,0", "W 17201+0 32,1,27 @0,27,0", "Checkered seg4 type11 extra0",
          "Tunnel side0 type6 +0"},
         80, Segs({4, 6, 7})},
        {"bank to the left inverted: six segments", 18, 0, 0, {.byte6 = kInverted},
         {"W 27316+24 32,20,4 @0,6,-2", "Checkered seg4 type11 extra0 +39", "Tunnel side0 type6 +0"}, 80,
         Segs({2, 3, 4, 6, 7, 8})},
        {"bank to the right inverted in direction 1", 19, 1, 0, {.byte6 = kInverted},
         {"W 27321+24 20,32,4 @6,0,-2", "Checkered seg4 type11 extra0 +39", "Tunnel side1 type6 +0"}, 80,
         Segs({0, 2, 4, 5, 6, 8})},
        {"21 in direction 0 is 18 in direction 2", 21, 0, 0, {},
         {"W 17195+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80,
         Segs({4, 6, 7})},
        {"bank onto the slope, direction 3", 25, 3, 0, {},
         {"W 17214+0 20,32,4 @6,0,0", "W 17216+0 1,32,35 @27,0,0", "Checkered seg4 type11 extra3",
          "Tunnel side1 type6 +0"},
         96, Segs({4, 5, 8})},
        {"slope onto the bank inverted", 26, 2, 0, {.byte6 = kInverted},
         {"W 27334+24 32,20,4 @0,6,8", "Checkered seg7 type11 extra0 +47", "Tunnel side0 type14 +8"}, 88,
         Segs({0, 1, 4, 5, 6, 7})},
        {"banked level, direction 1: a thin wall alone", 32, 1, 0, {},
         {"W 17230+0 1,32,27 @27,0,0", "Checkered seg4 type11 extra0", "Tunnel side1 type6 +0"}, 80,
         Segs({4, 5, 8})},
        {"speed piece: alternate posts", 99, 0, 0, {.chain = true},
         {"W 17183+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80,
         Segs({4, 6, 7})},
        {"block piece closed: its second picture on a post every tile", 216, 1, 0, {.byte1 = 0x20},
         {"W 17188+0 20,32,4 @6,0,0", "Post seg4 type11 extra0", "Tunnel side1 type6 +0"}, 80, Segs({4, 5, 8})},
        {"block piece inverted: the speed piece's rail, whatever byte 1", 216, 0, 0,
         {.byte1 = 0x20, .byte6 = kInverted},
         {"W 27384+24 32,20,4 @0,6,0", "Checkered seg4 type11 extra0 +39", "Tunnel side0 type6 +0"}, 80,
         Segs({4, 6, 7})},
        {"height + clearance 0xFFFF: the general support height becomes 0xFFFF", 0, 0, 0, {.height = 0xFFDF},
         {"W 17181+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type6 +0"}, 0xFFFF,
         Segs({4, 6, 7})},
        {"the general support height already above stays", 0, 0, 0, {.generalBefore = 200},
         {"W 17181+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type6 +0"}, 200,
         Segs({4, 6, 7})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// Two of these turns borrow their tiles. 16 is 17 run backwards and 22 is 23 run backwards, each
// one direction on, so 16 in direction 3, tile 0, expects what 17 has in direction 0, tile 6. The
// tunnel comes with the borrowed tile. An end pushes one only where it meets side 0 or side 1: the
// first tile does so in directions 0 and 3, the last in directions 0 and 1, and direction 2 has
// none at either end.
TEST_F(Ride57PaintTest, LevelSevenTileTurns)
{
    // Five of the seven tiles have a picture, and the numbers run on direction by direction. Tile
    // 3 comes third, so 17 in direction 1 expects 17287 + 5 + 2 = 17294; tile 6 comes fifth, so
    // direction 2 expects 17287 + 10 + 4 = 17301. Tiles 1 and 4 are the clipped ones. They expect
    // no call and no marks, yet they still raise the general support height to 80, so their
    // painter cannot simply do nothing.
    const TrackPaintCase cases[] = {
        {"first tile: its post, its tunnel", 17, 0, 0, {},
         {"W 17287+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, Segs({2, 4, 6, 7})},
        {"first tile inverted: one segment more, then the post 39 up", 17, 0, 0, {.byte6 = kInverted},
         {"W 27180+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +39", "Tunnel side0 type6 +0"}, 80,
         Segs({2, 4, 5, 6, 7})},
        {"a tile the curve only clips: the general support height alone", 17, 2, 4, {}, {}, 80, 0},
        {"... inverted the same", 23, 1, 1, {.byte6 = kInverted}, {}, 80, 0},
        {"a middle tile, direction 1", 17, 1, 3, {},
         {"W 17294+0 16,16,4 @0,16,0"}, 80, Segs({2, 4, 6, 8})},
        {"16 in direction 3, tile 0, is 17 in direction 0, tile 6", 16, 3, 0, {},
         {"W 17291+0 20,32,4 @6,0,0", "Post seg4 type11 extra0", "Tunnel side1 type6 +0"}, 80, Segs({1, 4, 5, 8})},
        {"direction 2 pushes no tunnel", 17, 2, 6, {},
         {"W 17301+0 20,32,4 @6,0,0", "Post seg4 type11 extra0"}, 80, Segs({2, 4, 5, 8})},
        {"banked, last tile of direction 1: its thin side", 23, 1, 6, {},
         {"W 17316+0 32,20,4 @0,6,0", "W 17327+0 32,1,27 @0,27,0", "Post seg4 type11 extra0",
          "Tunnel side0 type6 +0"},
         80, Segs({0, 4, 6, 7})},
        {"22 in direction 1, tile 6, is 23 in direction 2, tile 0: its own box", 22, 1, 6, {},
         {"W 17317+0 32,1,27 @0,27,0", "Post seg4 type11 extra0"}, 80, Segs({1, 4, 6, 7})},
        {"banked direction 2 upright, a middle tile", 23, 2, 3, {},
         {"W 17319+0 16,16,2 @16,16,27"}, 80, Segs({3, 4, 7, 8})},
        {"banked inverted, direction 2: the table's box", 23, 2, 3, {.byte6 = kInverted},
         {"W 27212+24 16,16,4 @16,16,0"}, 80, Segs({3, 4, 7, 8})},
        {"banked inverted, a tile whose box lies at the corner: added plainly", 23, 2, 2, {.byte6 = kInverted},
         {"P 27211+24 32,16,4 @0,0"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"banked inverted, first tile of direction 3: no thin side", 23, 3, 0, {.byte6 = kInverted},
         {"W 27215+24 20,32,4 @6,0,0", "Post seg4 type11 extra0 +39", "Tunnel side1 type6 +0"}, 80,
         Segs({0, 4, 5, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// A rising turn run backwards is a falling one, so the borrowed partner has the opposite slope: 34
// takes its tiles from 37, 36 from 35, 102 from 105 and 104 from 103, each one direction on. The
// tile order is not a plain 6 - tile. The ends do swap, 0 with 6, but 34's tile 1 is 37's tile 4,
// where the subtraction would give 5; a clipped tile has to land on a clipped tile, or the turn
// would draw a picture where there is none.
TEST_F(Ride57PaintTest, SlopedSevenTileTurns)
{
    // The tunnel goes with the height of the end, not with the tile number. On the steep turns the
    // low end expects type 7 at -8 and the high end type 8 at +8; on the banked gentle turns it is
    // type 9 at +0 and at +16. So 37, which falls, has +8 on its first tile and -8 on its last.
    // Hung steep turns drop the post's extra of 8 and raise the post 49 instead. The ends clear 72
    // and the middle tile 64, giving 120 and 112; every tile of a banked gentle turn shown here
    // clears 48.
    const TrackPaintCase cases[] = {
        {"steep turn rising, first tile: post before the marks, the low end's mouth", 35, 0, 0, {},
         {"W 17361+0 32,20,4 @0,6,0", "Post seg4 type11 extra8", "Tunnel side0 type7 -8"}, 120, Segs({2, 4, 6, 7})},
        {"the same inverted: added plainly 24 up, one segment more, then the post 49 up", 35, 0, 0,
         {.byte6 = kInverted},
         {"P 27344+24 32,20,4 @0,6", "Post seg4 type11 extra0 +49", "Tunnel side0 type7 -8"}, 120,
         Segs({2, 4, 5, 6, 7})},
        {"the middle tile clears 64, its box at the corner added plainly", 35, 0, 3, {},
         {"P 17363+0 16,16,4 @0,0"}, 112, Segs({0, 4, 5, 6})},
        {"inverted middle tile at its box", 35, 1, 3, {.byte6 = kInverted},
         {"P 27351+24 16,16,4 @0,16"}, 112, Segs({2, 4, 6, 8})},
        {"34, tile 1, is 37's clipped tile 4: the general support height alone", 34, 0, 1, {}, {}, 120, 0},
        {"... the inverted flag changes nothing", 34, 0, 1, {.byte6 = kInverted}, {}, 120, 0},
        {"steep turn falling, first tile: the high end's mouth", 37, 0, 0, {},
         {"W 17400+0 32,20,4 @0,6,0", "Post seg4 type11 extra8", "Tunnel side0 type8 +8"}, 120, Segs({2, 4, 6, 7})},
        {"falling, last tile of direction 1: the low end", 37, 1, 6, {.byte6 = kInverted},
         {"P 27364+24 32,20,4 @0,6", "Post seg4 type11 extra0 +49", "Tunnel side0 type7 -8"}, 120,
         Segs({0, 4, 6, 7, 8})},
        {"34 in direction 2, tile 6, borrows 37's first tile of direction 3 and its mouth", 34, 2, 6, {},
         {"W 17395+0 20,32,4 @6,0,0", "Post seg4 type11 extra8", "Tunnel side1 type8 +8"}, 120, Segs({0, 4, 5, 8})},
        {"36 in direction 0, tile 0, is 35's last tile of direction 1", 36, 0, 0, {},
         {"W 17370+0 32,20,4 @0,6,0", "Post seg4 type11 extra8", "Tunnel side0 type8 +8"}, 120, Segs({0, 4, 6, 7})},
        {"direction 2 of a right turn pushes no tunnel", 35, 2, 6, {},
         {"W 17375+0 20,32,4 @6,0,0", "Post seg4 type11 extra8"}, 120, Segs({2, 4, 5, 8})},
        {"banked gentle turn rising: hung without the flag, the low end 6 up, the post 41 up", 103, 0, 0, {},
         {"W 27220+24 32,20,4 @0,6,6", "Post seg4 type11 extra0 +41", "Tunnel side0 type9 +0"}, 96,
         Segs({2, 4, 5, 6, 7})},
        {"... and the same with it", 103, 0, 0, {.byte6 = kInverted},
         {"W 27220+24 32,20,4 @0,6,6", "Post seg4 type11 extra0 +41", "Tunnel side0 type9 +0"}, 96,
         Segs({2, 4, 5, 6, 7})},
        {"banked gentle turn rising, a middle tile 14 up", 103, 0, 3, {},
         {"W 27222+24 16,16,4 @0,0,14"}, 96, Segs({0, 4, 5, 6})},
        {"banked gentle turn rising, a clipped tile clears 48", 103, 3, 4, {}, {}, 96, 0},
        {"banked gentle turn falling: the high end first, type 9 at +16", 105, 0, 0, {},
         {"W 27240+24 32,20,4 @0,6,14", "Post seg4 type11 extra0 +53", "Tunnel side0 type9 +16"}, 96,
         Segs({2, 4, 5, 6, 7})},
        {"102 in direction 0, tile 0, is 105's low end in direction 1", 102, 0, 0, {},
         {"W 27249+24 32,20,4 @0,6,6", "Post seg4 type11 extra0 +41", "Tunnel side0 type9 +0"}, 96,
         Segs({0, 4, 6, 7, 8})},
        {"104 in direction 3, tile 6, is 103's first tile of direction 0", 104, 3, 6, {},
         {"W 27220+24 32,20,4 @0,6,6", "Post seg4 type11 extra0 +41", "Tunnel side0 type9 +0"}, 96,
         Segs({2, 4, 5, 6, 7})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// An S-bend looks the same from either end, so two directions of tiles serve all four: direction 2
// walks direction 0's tiles backwards, 3 for 0 and 0 for 3, and direction 3 does the same with
// direction 1. The quarter turns lack that symmetry. 42 is 43 backwards and one direction on, and
// the sloped 46 must borrow from a turn of the opposite slope, 49. That is why 46 in direction 0,
// tile 0, has the low mouth, type 7 at -8, that belongs to 49's last tile.
TEST_F(Ride57PaintTest, SBendsAndFourTileQuarterTurns)
{
    // The step from one direction to the next is the number of tiles with a picture. An S-bend has
    // four: 38, tile 1, is 17346 in direction 0 and 17350 in direction 1. A level quarter turn has
    // three, tile 1 being only grazed: direction 2, tile 2, is 17261 + 6 + 1 = 17268. A sloped
    // quarter turn has two, its ends: 47 in direction 2, tile 3, is 17401 + 4 + 1 = 17406. The
    // tiles between those ends expect no call but still clear 56, against 72 at the ends.
    const TrackPaintCase cases[] = {
        {"S-bend left, second tile: its post on a side segment, the box at the corner added plainly", 38, 0, 1, {},
         {"P 17346+0 32,26,4 @0,0", "Post seg5 type11 extra0"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"... in direction 1 with extra 1", 38, 1, 1, {},
         {"P 17350+0 26,32,4 @0,0", "Post seg6 type11 extra1"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"... inverted: in its box 2 down, the marks first, the post 39 up with extra 0", 38, 1, 1,
         {.byte6 = kInverted},
         {"W 27305+24 26,32,4 @0,0,-2", "Post seg6 type11 extra0 +39"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"direction 2, tile 0, is direction 0's last tile: no tunnel", 38, 2, 0, {},
         {"W 17348+0 32,20,4 @0,6,0", "Post seg4 type11 extra0"}, 80, Segs({3, 4, 6, 7})},
        {"direction 2, tile 3, is direction 0's first tile with its mouth", 38, 2, 3, {},
         {"W 17345+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, Segs({0, 4, 6, 7})},
        {"S-bend right, second tile inverted", 39, 0, 1, {.byte6 = kInverted},
         {"W 27309+24 32,26,4 @0,6,-2", "Post seg8 type11 extra0 +39"}, 80, Segs({2, 3, 4, 6, 7, 8})},
        {"S-bend right, direction 3, tile 1, is direction 1's tile 2", 39, 3, 1, {},
         {"P 17359+0 26,32,4 @0,0"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"quarter turn, first tile", 43, 0, 0, {},
         {"W 17261+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, Segs({2, 4, 6, 7})},
        {"... inverted: the segment beside, then the post 39 up", 43, 0, 0, {.byte6 = kInverted},
         {"W 27434+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +39", "Tunnel side0 type6 +0"}, 80,
         Segs({2, 4, 5, 6, 7})},
        {"the grazed tile: the general support height alone", 43, 2, 1, {}, {}, 80, 0},
        {"42 in direction 0, tile 0, is 43 in direction 1, tile 3", 42, 0, 0, {},
         {"W 17266+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, Segs({0, 4, 6, 7})},
        {"level turn, direction 2, tile 2, at the tile's height", 43, 2, 2, {},
         {"W 17268+0 16,16,4 @0,0,0"}, 80, Segs({0, 4, 5, 6})},
        {"banked turn, the same tile: 2 high, 27 up", 45, 2, 2, {},
         {"W 17280+0 16,16,2 @0,0,27"}, 80, Segs({0, 4, 5, 6})},
        {"banked turn, last tile of direction 1: its tall side after the track", 45, 1, 3, {},
         {"W 17278+0 32,20,4 @0,6,0", "W 17285+0 32,1,27 @0,27,0", "Post seg4 type11 extra0",
          "Tunnel side0 type6 +0"},
         80, Segs({0, 4, 6, 7})},
        {"banked turn inverted: the level turn's box, no tall side", 45, 3, 0, {.byte6 = kInverted},
         {"W 27455+24 20,32,4 @6,0,-2", "Post seg4 type11 extra0 +39", "Tunnel side1 type6 +0"}, 80,
         Segs({0, 4, 5, 7, 8})},
        {"sloped quarter turn rising, first tile: the low end's mouth", 47, 0, 0, {},
         {"P 17401+0 32,20,4 @0,6", "Post seg4 type11 extra8", "Tunnel side0 type7 -8"}, 120, Segs({2, 4, 6, 7})},
        {"rising, last tile of direction 2: extra 10", 47, 2, 3, {},
         {"P 17406+0 20,32,4 @6,0", "Post seg4 type11 extra10"}, 120, Segs({2, 4, 5, 8})},
        {"falling, the same tile: extra 8", 49, 2, 3, {},
         {"P 17414+0 20,32,4 @6,0", "Post seg4 type11 extra8"}, 120, Segs({2, 4, 5, 8})},
        {"the tiles between clear 56", 47, 1, 2, {.byte6 = kInverted}, {}, 104, 0},
        {"falling inverted, first tile: the high end, the post 47 up", 49, 0, 0, {.byte6 = kInverted},
         {"P 27466+24 32,20,4 @0,6", "Post seg4 type11 extra0 +47", "Tunnel side0 type8 +8"}, 120,
         Segs({2, 4, 5, 6, 7})},
        {"46 in direction 0, tile 0, is 49 in direction 1, tile 3", 46, 0, 0, {},
         {"P 17412+0 32,20,4 @0,6", "Post seg4 type11 extra8", "Tunnel side0 type7 -8"}, 120, Segs({0, 4, 6, 7})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// In 187 to 189 the tile decides the height and the form, not the flag: tile 0 of 187 is drawn 5
// below the tile's height with its post 5 down as well, while its low end hangs 24 up with a post
// at 39, flag clear. 189 is 187 run backwards and turned half round, so its tile 2 in direction 0
// is 187's tile 0 in direction 2. The high tile has a mouth in direction 0 and none in direction
// 2, and the low end the reverse.
TEST_F(Ride57PaintTest, ThreeTileTransitionsAndHalfLoops)
{
    // The half loop's tiles clear very different heights: the first 56, the second 72, the upright
    // one 168 and the top one 48, which gives 104, 120, 216 and 96. The second tile's post needs
    // an extra that changes with the direction, 20, 15 and 16 for directions 0, 1 and 2. Where
    // "from" appears, the image has its own position apart from the box: 17672 is placed at 14,0
    // while its thin box, 20 by 3 and 64 high, stands at 6,28. 192 starts at the top, so its tile
    // 0 expects 17666, the number after tile 2's 17665.
    const TrackPaintCase cases[] = {
        {"transition, high tile: 5 down, its post there before the marks, whatever the flag", 187, 0, 0,
         {.byte6 = kInverted},
         {"P 27477-5 32,20,4 @0,6", "Post seg4 type11 extra0 -5", "Tunnel side0 type6 +0"}, 80,
         Segs({0, 1, 4, 5, 6, 7})},
        {"transition, low end in direction 0: hung, its box apart, the post 39 up after the marks", 187, 0, 2, {},
         {"W 27479+24 32,20,4 @0,6,0 from0,6", "Post seg4 type11 extra0 +39"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"transition, low end in direction 1 with its mouth", 187, 1, 2, {},
         {"P 27485+24 20,32,4 @6,0", "Post seg4 type11 extra0 +39", "Tunnel side1 type6 +0"}, 80,
         Segs({0, 2, 4, 5, 6, 8})},
        {"the mirror form marks the other side", 188, 0, 1, {},
         {"P 27490+24 32,20,4 @0,6"}, 80, Segs({2, 3, 4, 6, 7, 8})},
        {"189, tile 2, is 187's high tile of direction 2: no mouth", 189, 0, 2, {},
         {"P 27476-5 32,20,4 @0,6", "Post seg4 type11 extra0 -5"}, 80, Segs({2, 3, 4, 6, 7, 8})},
        {"189, tile 0, is 187's low end of direction 2 with its mouth", 189, 0, 0, {},
         {"P 27474+24 32,20,4 @0,6", "Post seg4 type11 extra0 +39", "Tunnel side0 type6 +0"}, 80,
         Segs({2, 3, 4, 6, 7, 8})},
        {"half loop, second tile: its post, then every segment", 191, 0, 1, {},
         {"W 17664+0 32,20,4 @0,6,0", "Post seg4 type11 extra20"}, 120, kAll},
        {"... in direction 1 a tall thin box apart from the image, extra 15", 191, 1, 1, {},
         {"W 17672+0 20,3,64 @6,28,0 from14,0", "Post seg4 type11 extra15"}, 120, kAll},
        {"... in direction 2, extra 16", 191, 2, 1, {},
         {"W 17669+0 3,20,64 @28,6,0 from0,6", "Post seg4 type11 extra16"}, 120, kAll},
        {"half loop, the upright tile clears 168", 191, 0, 2, {},
         {"P 17665+0 2,16,120 @16,0"}, 216, Segs({1, 3, 4, 5, 7, 8})},
        {"half loop inverted draws upright: first tile of direction 3", 191, 3, 0, {.byte6 = kInverted},
         {"P 17678+0 20,32,8 @6,0", "Post seg4 type11 extra8", "Tunnel side1 type7 -8"}, 104, Segs({4, 5, 8})},
        {"192, tile 0, is the half loop's top tile: 32 up, no post, clears 48", 192, 0, 0, {},
         {"P 17666+32 32,16,4 @0,0", "Tunnel side0 type6 +0"}, 96, Segs({4, 6, 7})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// A helix is two quarter turns, the second one direction further on. With three pictures to a
// quarter, the small helix's last tile in direction 0 is 17417 + 3 + 2 = 17422, and 89, which runs
// 88 backwards, expects that number on its tile 0. The large helix joins two seven-tile turns, so
// its second quarter begins at tile 7; such a turn pairs 2 with 5 when reversed, and 93's tile 2
// is therefore 92's tile 7 + 5 = 12, not 11. The low end's tunnel is at the tile's height, the
// high end's 8 above it.
TEST_F(Ride57PaintTest, HalfHelicesSteepOneTileTurnsAndTheSignalPiece)
{
    // The tall side of a steep one-tile turn is the track's number plus 4 upright (17329, 17333)
    // but minus 4 hung (27390, 27386). The hung form moves both pictures 5 down, while the tunnels
    // keep -8 and +56. For the signal piece, the low four bits of byte 5 hold the tile number, so
    // its device may only look at the bits above them: 0x10 moves 25664 to 25668 and 15 does not.
    // Its tunnel comes before the track when upright and after the rail when hung, where it also
    // clears 64 instead of 48.
    const TrackPaintCase cases[] = {
        {"small helix rising, first tile: upright whatever the flag and the chain", 88, 0, 0,
         {.chain = true, .byte6 = kInverted},
         {"W 17417+0 32,20,4 @0,6,0", "Post seg4 type11 extra2", "Tunnel side0 type6 +0"}, 80,
         Segs({2, 4, 6, 7, 8})},
        {"small helix falling, first tile: the other extra and offset", 90, 0, 0, {},
         {"W 17431+0 32,20,4 @0,6,0", "Post seg4 type11 extra6", "Tunnel side0 type6 +8"}, 80,
         Segs({2, 4, 6, 7, 8})},
        {"a blank tile: the general support height alone", 88, 0, 1, {}, {}, 80, 0},
        {"89, tile 0, is 88's last tile: quarter 1's end with its tall side", 89, 0, 0, {},
         {"W 17422+0 32,20,4 @0,6,0", "W 17429+0 32,1,27 @0,27,0", "Post seg4 type11 extra6",
          "Tunnel side0 type6 +8"},
         80, Segs({0, 4, 5, 6, 7})},
        {"quarter 2 in its banked box", 88, 2, 2, {}, {"W 17424+0 16,16,2 @0,0,27"}, 80, Segs({0, 4, 5, 6})},
        {"large helix rising, last tile", 92, 0, 13, {},
         {"W 17454+0 32,20,4 @0,6,0", "W 17465+0 32,1,27 @0,27,0", "Post seg4 type11 extra7",
          "Tunnel side0 type6 +8"},
         80, Segs({0, 4, 5, 6, 7})},
        {"large helix falling, direction 3's first tile", 94, 3, 0, {},
         {"W 17482+0 20,32,4 @6,0,0", "W 17488+0 1,32,27 @27,0,0", "Post seg4 type11 extra7",
          "Tunnel side1 type6 +8"},
         80, Segs({0, 4, 5, 6, 8})},
        {"large helix, its second blank tile", 92, 1, 4, {}, {}, 80, 0},
        {"93, tile 2, is 92's tile 12", 93, 0, 2, {}, {"W 17453+0 32,16,4 @0,0,0"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"a helix tile where height + 32 is 0xFFFF", 88, 0, 2, {.height = 0xFFDF},
         {"W 17418+0 16,16,4 @16,16,0"}, 0xFFFF, Segs({3, 4, 7, 8})},
        {"steep one-tile turn: track, tall side, two mouths, every segment, no post", 96, 0, 0, {},
         {"W 17329+0 28,28,4 @2,2,0", "W 17333+0 28,28,2 @2,2,99", "Tunnel side0 type7 -8",
          "Tunnel side1 type7 +56"},
         152, kAll},
        {"... inverted: 5 down, the side's sprite below the track's, the mouths at the height", 96, 0, 0,
         {.byte6 = kInverted},
         {"W 27390-5 28,28,4 @2,2,0", "W 27386-5 28,28,2 @2,2,99", "Tunnel side0 type7 -8",
          "Tunnel side1 type7 +56"},
         152, kAll},
        {"97 in direction 0 is 96 in direction 1", 97, 0, 0, {},
         {"W 17330+0 28,28,4 @2,2,0", "W 17334+0 28,28,2 @2,2,99", "Tunnel side0 type8 +56"}, 152, kAll},
        {"95 in direction 0 is 98 in direction 1", 95, 0, 0, {},
         {"W 17338+0 28,28,4 @2,2,0", "W 17342+0 28,28,2 @2,2,99", "Tunnel side0 type8 -8"}, 152, kAll},
        {"98 in direction 2 pushes no tunnel", 98, 2, 0, {.byte6 = kInverted},
         {"W 27400-5 28,28,4 @2,2,0", "W 27396-5 28,28,2 @2,2,99"}, 152, kAll},
        {"signal piece: the tunnel first, its device's second picture at byte 5 = 16", 114, 0, 0, {.byte5 = 0x10},
         {"Tunnel side0 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type11 extra0", "Post seg8 type11 extra0",
          "W 17181+0 32,20,1 @0,6,3", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31",
          "P 25668+3 1,1,20 @6,0"},
         96, kAll},
        {"... byte 5 = 15 (the sequence bits) shows the first picture", 114, 0, 15, {},
         {"Tunnel side0 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type11 extra0", "Post seg8 type11 extra0",
          "W 17181+0 32,20,1 @0,6,3", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31",
          "P 25664+3 1,1,20 @6,0"},
         96, kAll},
        {"signal piece inverted: posts before the marks, the hung rail, the tunnel after, clearance 64", 114, 1, 0,
         {.byte6 = kInverted},
         {"P 22471+0 32,32,2 @0,0", "Post seg6 type11 extra0", "Post seg7 type11 extra0", "W 27177+24 20,32,4 @6,0,0",
          "Tunnel side1 type6 +0", "P 25671+3 1,1,20 @0,6", "P 25671+3 1,1,20 @31,6", "P 25665+3 1,1,20 @0,26"},
         112, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// These turns cover five tiles, four with a picture; tile 3 only marks segments. A direction is
// therefore four numbers, and 133's last tile in direction 3 is 17583 + 12 + 3 = 17598. 136 and
// 135 are the same turns entered from the diagonal end, with tile 0 swapped for 4. The change of
// direction differs between them: 136 in direction 0 is 133 in direction 3, but 135 in direction 0
// is 134 in direction 2, so one rule for both would be wrong. The tunnel stays at the straight
// end, which is tile 4 of 136.
TEST_F(Ride57PaintTest, TurnsOntoAndOffTheDiagonalAndTheLevelDiagonal)
{
    // Of a diagonal's four tiles one carries the image and tile 3 the post; the others only mark
    // segments. The image tile changes with the direction: tile 1 in direction 0 and tile 3 in
    // direction 1, where image and post meet on one tile. The later tables add tile 2 for
    // direction 2 and tile 0 for direction 3. The box of 32 by 32 at -16,-16 reaches from -16 to
    // 16 on both axes, so it is centred on the tile's corner. The lift chain adds 70 to the
    // upright number, 17825 to 17895, but 56 to the hung one.
    const TrackPaintCase cases[] = {
        {"turn onto the diagonal, first tile: its post, its mouth", 133, 0, 0, {},
         {"W 17583+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, Segs({4, 6, 7})},
        {"tile 3 only blocks, inverted too", 133, 0, 3, {.byte6 = kInverted}, {}, 80, Segs({1, 4, 5, 7})},
        {"136, tile 0, is 133's last tile of direction 3", 136, 0, 0, {},
         {"W 17598+0 16,16,4 @0,16,0", "Post seg2 type11 extra0"}, 80, Segs({2, 4, 5, 6, 7, 8})},
        {"136, tile 4, is 133's first tile of direction 3 with its mouth", 136, 0, 4, {},
         {"W 17595+0 20,32,4 @6,0,0", "Post seg4 type11 extra0", "Tunnel side1 type6 +0"}, 80, Segs({4, 5, 8})},
        {"135, tile 0, is 134's last tile of direction 2", 135, 0, 0, {},
         {"W 17578+0 16,18,4 @0,16,0", "Post seg2 type11 extra0"}, 80, Segs({2, 4, 5, 6, 7, 8})},
        {"banked turn, first tile: its tall edge box", 137, 0, 0, {},
         {"W 17615+0 32,1,27 @0,27,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, Segs({4, 6, 7})},
        {"... inverted: the plain turn's box, one segment more, the post 39 up", 137, 0, 0, {.byte6 = kInverted},
         {"W 27586+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +39", "Tunnel side0 type6 +0"}, 80,
         Segs({4, 6, 7, 8})},
        {"banked right turn, second tile upright: a corner box", 138, 0, 1, {},
         {"W 17600+0 16,16,4 @0,0,0"}, 80, Segs({2, 3, 4, 6, 7, 8})},
        {"... inverted: the plain turn's box", 138, 0, 1, {.byte6 = kInverted},
         {"W 27571+24 32,16,4 @0,16,-2"}, 80, Segs({2, 3, 4, 6, 7, 8})},
        {"plain right turn inverted, its wide middle tile", 134, 2, 2, {.byte6 = kInverted},
         {"W 27548+24 28,28,4 @4,4,-2"}, 80, Segs({2, 3, 4, 7, 8})},
        {"banked right turn inverted, last tile: one segment more", 138, 3, 4, {.byte6 = kInverted},
         {"W 27585+24 16,16,4 @16,16,-2", "Post seg3 type11 extra0 +39"}, 80, Segs({1, 3, 4, 5, 6, 7, 8})},
        {"level diagonal, the image tile", 141, 0, 1, {},
         {"W 17825+0 32,32,4 @-16,-16,0 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"... on the lift chain 70 on", 141, 0, 1, {.chain = true},
         {"W 17895+0 32,32,4 @-16,-16,0 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"direction 1: image and post on one tile, hung with the chain 56 on", 141, 1, 3,
         {.chain = true, .byte6 = kInverted},
         {"W 27659+24 32,32,4 @-16,-16,-2 from-16,-16", "Post seg0 type11 extra0 +39"}, 80, Segs({0, 4, 5, 6})},
        {"the post tile of direction 2", 141, 2, 3, {}, {"Post seg2 type11 extra0"}, 80, Segs({2, 4, 6, 8})},
        {"a marking tile, inverted the same", 141, 0, 0, {.byte6 = kInverted}, {}, 80, Segs({2, 4, 6, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// A diagonal's post stands in one corner of tile 3, picked by the direction: segment 1, 0, 2 and 3
// for directions 0 to 3. The kind of post depends on slope and form together. Upright slopes ask
// for a limited post with an extra. Hung, the gentle piece and the one leading up to it change to
// a plain post without extra, raised 51 or 43, while the steep piece and those next to it keep the
// limited post and its extra, raised 39. Treating the hung slopes alike would break one of the two
// groups.
TEST_F(Ride57PaintTest, RisingDiagonals)
{
    // On the steep pieces even the box and the extra depend on the direction: hung, 143 has its
    // box 0 up in direction 1 but 64 up in direction 2, and its post's extra is 36 in direction 1
    // and 32 in direction 0. In direction 1, 146 has a 16 by 16 box at 0,0 while its image stays
    // at -16,-16, so the box cannot be worked out from the image's position. The last row repeats
    // the upper limit for the steep clearance: 0xFF97 + 104 = 0xFFFF.
    const TrackPaintCase cases[] = {
        {"gentle, the image tile on the lift chain: 70 on", 142, 0, 1, {.chain = true},
         {"W 17907+0 32,32,4 @-16,-16,0 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"... inverted the chain's 56 on, 16 up in its box", 142, 0, 1, {.chain = true, .byte6 = kInverted},
         {"W 27670+24 32,32,4 @-16,-16,16 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"gentle, the post tile: limited in its brace", 142, 0, 3, {},
         {"Limited seg1 type11 extra8"}, 104, Segs({1, 4, 5, 7})},
        {"... inverted: the marks, then a plain post 51 up", 142, 0, 3, {.byte6 = kInverted},
         {"Post seg1 type11 extra0 +51"}, 104, Segs({1, 4, 5, 7})},
        {"level to gentle, direction 1: image and post on one tile", 144, 1, 3, {},
         {"W 17830+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type11 extra0"}, 96, Segs({0, 4, 5, 6})},
        {"... inverted: image, marks, post 43 up", 144, 1, 3, {.byte6 = kInverted},
         {"W 27607+24 32,32,4 @-16,-16,8 from-16,-16", "Post seg0 type11 extra0 +43"}, 96, Segs({0, 4, 5, 6})},
        {"gentle to level, a marking tile, inverted the same", 147, 2, 0, {.byte6 = kInverted}, {}, 104,
         Segs({1, 4, 5, 7})},
        {"gentle to steep inverted: the chain not read, the limited post keeps its extra", 145, 3, 3,
         {.chain = true, .byte6 = kInverted},
         {"Limited seg3 type11 extra16 +39"}, 120, Segs({3, 4, 7, 8})},
        {"gentle to steep upright on the chain", 145, 3, 0, {.chain = true},
         {"W 17914+0 32,32,4 @-16,-16,0 from-16,-16"}, 120, Segs({0, 4, 5, 6})},
        {"steep to gentle, direction 1: a corner box", 146, 1, 3, {},
         {"W 17846+0 16,16,4 @0,0,0 from-16,-16", "Limited seg0 type11 extra21"}, 120, Segs({0, 4, 5, 6})},
        {"... inverted 32 up", 146, 1, 3, {.byte6 = kInverted},
         {"W 27623+24 16,16,4 @0,0,32 from-16,-16", "Limited seg0 type11 extra21 +39"}, 120, Segs({0, 4, 5, 6})},
        {"steep inverted, direction 1: its box at z 0, extra 36", 143, 1, 3, {.byte6 = kInverted},
         {"W 27627+24 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type11 extra36 +39"}, 152, Segs({0, 4, 5, 6})},
        {"steep inverted, direction 2: 64 up", 143, 2, 2, {.byte6 = kInverted},
         {"W 27628+24 32,32,4 @-16,-16,64 from-16,-16"}, 152, Segs({0, 4, 5, 6})},
        {"steep, direction 0's post: extra 32", 143, 0, 3, {}, {"Limited seg1 type11 extra32"}, 152,
         Segs({1, 4, 5, 7})},
        {"steep where height + 104 is 0xFFFF", 143, 0, 0, {.height = 0xFF97}, {}, 0xFFFF, Segs({2, 4, 6, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// A falling diagonal takes its picture from the rising partner two directions on, but the tile
// that carries it and the post's corner stay with its own direction. So 148 in direction 0 expects
// 17909, two after the 17907 of 142 in direction 0, and still has its image on tile 1 and its post
// on segment 1. Turning the tiles along with the picture would put the image on the wrong tile.
TEST_F(Ride57PaintTest, FallingDiagonals)
{
    // The chain adds 70 upright but nothing hung. 142's hung chain row gives 27670, less the
    // chain's 56 is 27614, and two directions on is 27616, which is what 148 expects with its
    // chain set. Clearance can depend on the tile as well as the piece: 150 clears 48 on tile 0 of
    // direction 0, giving 96, and 56 on its other tiles, giving 104. The boxes come with the
    // borrowed direction, so 149 hung in direction 3 has the 0 of 143's direction 1.
    const TrackPaintCase cases[] = {
        {"gentle fall, direction 0: the rising piece's sprite of direction 2, the chain 70 on", 148, 0, 1,
         {.chain = true},
         {"W 17909+0 32,32,4 @-16,-16,0 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"... inverted: the chain not read", 148, 0, 1, {.chain = true, .byte6 = kInverted},
         {"W 27616+24 32,32,4 @-16,-16,16 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"... its post tile inverted: the marks, then the post 51 up", 148, 0, 3, {.byte6 = kInverted},
         {"Post seg1 type11 extra0 +51"}, 104, Segs({1, 4, 5, 7})},
        {"steep fall inverted, direction 3: its box at z 0", 149, 3, 0, {.byte6 = kInverted},
         {"W 27627+24 32,32,4 @-16,-16,0 from-16,-16"}, 152, Segs({0, 4, 5, 6})},
        {"steep fall, direction 1: extra 28, the limited post after the image", 149, 1, 3, {},
         {"W 17852+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type11 extra28"}, 152, Segs({0, 4, 5, 6})},
        {"steep fall inverted, direction 2: extra 24, 39 up", 149, 2, 3, {.byte6 = kInverted},
         {"Limited seg2 type11 extra24 +39"}, 152, Segs({2, 4, 6, 8})},
        {"level into the fall: tile 0 of direction 0 clears 48", 150, 0, 0, {.byte6 = kInverted}, {}, 96,
         Segs({2, 4, 6, 8})},
        {"... its other tiles 56", 150, 1, 0, {}, {}, 104, Segs({3, 4, 7, 8})},
        {"gentle into steep, direction 3: a corner box", 151, 3, 0, {},
         {"W 17846+0 16,16,4 @0,0,0 from-16,-16"}, 120, Segs({0, 4, 5, 6})},
        {"... inverted 32 up", 151, 3, 0, {.byte6 = kInverted},
         {"W 27623+24 16,16,4 @0,0,32 from-16,-16"}, 120, Segs({0, 4, 5, 6})},
        {"steep into gentle inverted: the limited post keeps extra 8", 152, 0, 3, {.byte6 = kInverted},
         {"Limited seg1 type11 extra8 +39"}, 120, Segs({1, 4, 5, 7})},
        {"gentle to level, direction 1: image and post on one tile, hung", 153, 1, 3, {.byte6 = kInverted},
         {"W 27609+24 32,32,4 @-16,-16,8 from-16,-16", "Post seg0 type11 extra0 +43"}, 96, Segs({0, 4, 5, 6})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// Each banked track with a lid has four pictures, one for each direction, and the lid's number
// after them: 158 in direction 0 is 17865 with its lid at 17869, and 159 in direction 2 is 17872
// with its lid at 17874, four after 17870. The lid belongs to direction 0 on a left bank and
// direction 2 on a right one. Run backwards, a left bank is a right bank, so 160, which leaves the
// left bank, expects 159's picture and lid from two directions on.
TEST_F(Ride57PaintTest, BankedDiagonalsAndDiagonalsFromBankToSlope)
{
    // Hung rows have no lid, and the level banked pieces mark one corner more instead. That corner
    // depends on both direction and tile: on tile 3, 158 in direction 0 adds segment 3 and 161 in
    // direction 1 adds segment 2, but 171 in direction 3 adds segment 1 on tile 2 and nothing on
    // tile 3. The piece from the bank onto the slope, 162, adds none. Lids sit 27 up on level
    // pieces and 35 up on sloped ones.
    const TrackPaintCase cases[] = {
        {"bank to the left, direction 0: the track, then its lid 27 up; the chain not read", 158, 0, 1,
         {.chain = true},
         {"W 17865+0 32,32,4 @-16,-16,0 from-16,-16", "W 17869+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"... inverted: no lid, 2 down", 158, 0, 1, {.byte6 = kInverted},
         {"W 27634+24 32,32,4 @-16,-16,-2 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"... its post tile inverted: one corner more, then the post 39 up", 158, 0, 3, {.byte6 = kInverted},
         {"Post seg1 type11 extra0 +39"}, 80, Segs({1, 3, 4, 5, 7})},
        {"... upright: a plain post first", 158, 0, 3, {}, {"Post seg1 type11 extra0"}, 80, Segs({1, 4, 5, 7})},
        {"bank to the right has its lid in direction 2", 159, 2, 2, {},
         {"W 17872+0 32,32,4 @-16,-16,0 from-16,-16", "W 17874+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"off the left bank, direction 0: the right bank's sprite turned, its lid", 160, 0, 1, {},
         {"W 17872+0 32,32,4 @-16,-16,0 from-16,-16", "W 17874+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"off the right bank inverted, direction 1", 161, 1, 3, {.byte6 = kInverted},
         {"W 27637+24 32,32,4 @-16,-16,-2 from-16,-16", "Post seg0 type11 extra0 +39"}, 80, Segs({0, 2, 4, 5, 6})},
        {"banked left, direction 0: its only image a lid", 170, 0, 1, {},
         {"W 17861+0 32,32,1 @-16,-16,27 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"... inverted the level box", 170, 0, 1, {.byte6 = kInverted},
         {"W 27630+24 32,32,4 @-16,-16,-2 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"banked right, direction 2: the lid", 171, 2, 2, {},
         {"W 17861+0 32,32,1 @-16,-16,27 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"banked right inverted, direction 3: tile 2 takes segment 1", 171, 3, 2, {.byte6 = kInverted}, {}, 80,
         Segs({1, 2, 4, 6, 8})},
        {"... upright it does not", 171, 3, 2, {}, {}, 80, Segs({2, 4, 6, 8})},
        {"... and tile 3 takes none more", 171, 3, 3, {.byte6 = kInverted},
         {"Post seg3 type11 extra0 +39"}, 80, Segs({3, 4, 7, 8})},
        {"banked right inverted, direction 0: a corner more on tile 3", 171, 0, 3, {.byte6 = kInverted},
         {"Post seg1 type11 extra0 +39"}, 80, Segs({0, 1, 4, 5, 7})},
        {"left bank onto the slope: its lid 35 up", 162, 0, 1, {},
         {"W 17885+0 32,32,4 @-16,-16,0 from-16,-16", "W 17889+0 32,32,1 @-16,-16,35 from-16,-16"}, 96,
         Segs({0, 4, 5, 6})},
        {"... hung: no segment more, a plain post 43 up", 162, 0, 3, {.byte6 = kInverted},
         {"Post seg1 type11 extra0 +43"}, 96, Segs({1, 4, 5, 7})},
        {"slope onto the right bank: a limited post, extra 4", 165, 3, 3, {},
         {"Limited seg3 type11 extra4"}, 104, Segs({3, 4, 7, 8})},
        {"... inverted 8 up in its box", 165, 3, 0, {.byte6 = kInverted},
         {"W 27649+24 32,32,4 @-16,-16,8 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// These four borrow like the other falling diagonals, with the bank's hand changed as well. 166
// takes its pictures from 165: direction 0 + 2 gives 17882, and direction 3 + 2 wraps to 1 and
// gives 17881. The lid, 17884, is expected with direction 0 only. The image tile still follows the
// piece's own direction, tile 1 in direction 0 and tile 0 in direction 3.
TEST_F(Ride57PaintTest, DiagonalsFallingOneStep)
{
    // 166 has one tile that clears less: tile 0 in direction 0 ends at 48 + 48 = 96, while its
    // other rows clear 56 and end at 104, whatever the flag. Upright, 168 has a limited post;
    // hung, 167 and 169 have plain ones without extra, 45 and 43 up. In the last row 96 is below
    // the 200 already there, so 200 stays, but the segments are marked all the same.
    const TrackPaintCase cases[] = {
        {"166, direction 0: 165's sprite of direction 2, then its lid 35 up", 166, 0, 1, {},
         {"W 17882+0 32,32,4 @-16,-16,0 from-16,-16", "W 17884+0 32,32,1 @-16,-16,35 from-16,-16"}, 104,
         Segs({0, 4, 5, 6})},
        {"... direction 3 on tile 0, no lid", 166, 3, 0, {}, {"W 17881+0 32,32,4 @-16,-16,0 from-16,-16"}, 104,
         Segs({0, 4, 5, 6})},
        {"... its first tile of direction 0 clears 48, inverted too", 166, 0, 0, {.byte6 = kInverted}, {}, 96,
         Segs({2, 4, 6, 8})},
        {"167: the lid in direction 2", 167, 2, 2, {},
         {"W 17875+0 32,32,4 @-16,-16,0 from-16,-16", "W 17879+0 32,32,1 @-16,-16,35 from-16,-16"}, 104,
         Segs({0, 4, 5, 6})},
        {"167 inverted, direction 1: image 8 up, the marks, the post 45 up", 167, 1, 3, {.byte6 = kInverted},
         {"W 27645+24 32,32,4 @-16,-16,8 from-16,-16", "Post seg0 type11 extra0 +45"}, 104, Segs({0, 4, 5, 6})},
        {"168: a limited post, extra 0", 168, 0, 3, {}, {"Limited seg1 type11 extra0"}, 96, Segs({1, 4, 5, 7})},
        {"169 inverted: no lid, the post 43 up", 169, 2, 3, {.byte6 = kInverted},
         {"Post seg2 type11 extra0 +43"}, 96, Segs({2, 4, 6, 8})},
        {"169 inverted, the image tile", 169, 2, 2, {.byte6 = kInverted},
         {"W 27650+24 32,32,4 @-16,-16,8 from-16,-16"}, 96, Segs({0, 4, 5, 6})},
        {"a general support height already above stays", 168, 1, 0, {.generalBefore = 200}, {}, 200,
         Segs({3, 4, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// What sets these turns apart from the earlier sloped ones is that the hung form clears 16 more on
// every kind of tile. The ends go from 72 to 88, the tiles between a four-tile turn's ends from 56
// to 72, and the middle of a seven-tile turn from 64 to 80. That includes tiles that draw nothing,
// so here the flag has to be read even on a clipped tile, whereas on 34's clipped tile it changes
// nothing.
TEST_F(Ride57PaintTest, LaterSlopedQuarterTurns)
{
    // Each borrowed turn is its partner of opposite slope run backwards, one direction on: 217
    // from 220, 219 from 218, 221 from 224 and 223 from 222. The four-tile turns have two pictures
    // to a direction, so 219's tile 0 is 18054 in direction 0 and 18056 in direction 1. Some
    // upright tiles have a thin wall as their box while the image keeps its usual place, as in
    // "@27,0,0 from6,0". Those boxes belong to the upright form alone: 222 in direction 2, tile 2,
    // has a 1 by 1 pin at 30,30 upright but an ordinary 32 by 16 box hung.
    const TrackPaintCase cases[] = {
        {"four-tile turn rising, last tile of direction 2: a tall wall, extra 10", 218, 2, 3, {},
         {"W 18056+0 1,32,35 @27,0,0 from6,0", "Post seg4 type11 extra10"}, 120, Segs({2, 4, 5, 8})},
        {"219 in direction 1, tile 0, is that tile", 219, 1, 0, {},
         {"W 18056+0 1,32,35 @27,0,0 from6,0", "Post seg4 type11 extra10"}, 120, Segs({2, 4, 5, 8})},
        {"219 in direction 0, tile 0, is 218's last tile of direction 1 with its mouth", 219, 0, 0, {},
         {"W 18054+0 32,1,35 @0,27,0 from0,6", "Post seg4 type11 extra8", "Tunnel side0 type8 +8"}, 120,
         Segs({0, 4, 6, 7})},
        {"217 in direction 0, tile 0, is 220's last tile of direction 1", 217, 0, 0, {},
         {"P 18062+0 32,20,4 @0,6", "Post seg4 type11 extra8", "Tunnel side0 type7 -8"}, 120, Segs({0, 4, 6, 7})},
        {"four-tile turn rising inverted: the segment beside, the post 47 up, 16 more clearance", 218, 0, 0,
         {.byte6 = kInverted},
         {"P 27798+24 32,20,4 @0,6", "Post seg4 type11 extra0 +47", "Tunnel side0 type7 -8"}, 136,
         Segs({2, 4, 5, 6, 7})},
        {"a tile between upright clears 56", 218, 0, 1, {}, {}, 104, 0},
        {"... inverted 72", 218, 0, 1, {.byte6 = kInverted}, {}, 120, 0},
        {"four-tile turn falling, direction 3's first tile: a tall wall and the high end's mouth", 220, 3, 0, {},
         {"W 18065+0 1,32,35 @27,0,0 from6,0", "Post seg4 type11 extra8", "Tunnel side1 type8 +8"}, 120,
         Segs({0, 4, 5, 8})},
        {"seven-tile turn rising, direction 2: a pin at the far corner", 222, 2, 2, {},
         {"W 18006+0 1,1,35 @30,30,0"}, 120, Segs({0, 1, 4, 5, 6, 7})},
        {"... inverted: the level box added plainly", 222, 2, 2, {.byte6 = kInverted},
         {"P 27825+24 32,16,4 @0,0"}, 136, Segs({0, 1, 4, 5, 6, 7})},
        {"the middle tile clears 8 less", 222, 0, 3, {}, {"P 17997+0 16,16,4 @0,0"}, 112, Segs({0, 4, 5, 6})},
        {"... inverted 80", 222, 0, 3, {.byte6 = kInverted}, {"P 27816+24 16,16,4 @0,0"}, 128, Segs({0, 4, 5, 6})},
        {"a clipped tile inverted clears 88", 222, 1, 4, {.byte6 = kInverted}, {}, 136, 0},
        {"seven-tile turn falling, last tile of direction 1: the low end", 224, 1, 6, {},
         {"W 18015+0 32,20,4 @0,6,0", "Post seg4 type11 extra8", "Tunnel side0 type7 -8"}, 120, Segs({0, 4, 6, 7})},
        {"... inverted, its post 49 up", 224, 1, 6, {.byte6 = kInverted},
         {"P 27834+24 32,20,4 @0,6", "Post seg4 type11 extra0 +49", "Tunnel side0 type7 -8"}, 136,
         Segs({0, 4, 6, 7, 8})},
        {"seven-tile turn falling, direction 3: a tall wall on tile 2", 224, 3, 2, {},
         {"W 18028+0 1,32,35 @27,0,0"}, 120, Segs({0, 2, 4, 5, 6, 8})},
        {"221 in direction 0, tile 0, is 224's last tile of direction 1", 221, 0, 0, {},
         {"W 18015+0 32,20,4 @0,6,0", "Post seg4 type11 extra8", "Tunnel side0 type7 -8"}, 120, Segs({0, 4, 6, 7})},
        {"223 in direction 0, tile 6, is 222's first tile of direction 1: no mouth", 223, 0, 6, {},
         {"W 18000+0 20,32,4 @6,0,0", "Post seg4 type11 extra8"}, 120, Segs({3, 4, 5, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// A piece here can lack one of the two forms. 225 upright has to leave everything as it was: the
// general support height stays 0 instead of rising to 48 plus a clearance, which sets it apart
// from the clipped tiles of the turns. A falling piece has both forms, built in different ways:
// upright it has its own track and wall pictures, and hung it is its rising partner two directions
// on.
TEST_F(Ride57PaintTest, OneTileSlopesHungOrFalling)
{
    // A hung slope's post stands on an edge picked by the direction in which the track rises:
    // segment 6, 8, 7 and 5 for directions 0 to 3, as on the straight slopes. So 225 in direction
    // 0 has its post on 6, but 229 in direction 0, painted as its partner in direction 2, has it
    // on 7. Hanging adds 16 to the clearance: 229 goes from 56 to 72 and 238 from 40 to 56. The
    // tunnels are the same in both forms, as 229's two rows show.
    const TrackPaintCase cases[] = {
        {"a rising piece upright draws nothing and leaves the general support height", 225, 0, 0, {}, {}, 0, 0},
        {"... hung: 16 up in its box, the marks, a post every other tile on its edge 57 up", 225, 0, 0,
         {.byte6 = kInverted},
         {"W 27766+24 32,20,4 @0,6,16", "Checkered seg6 type11 extra0 +57", "Tunnel side0 type7 -8"}, 120,
         Segs({4, 6, 7})},
        {"110 hung in direction 1", 110, 1, 0, {.byte6 = kInverted},
         {"W 27759+24 20,32,4 @6,0,16", "Checkered seg8 type11 extra0 +57", "Tunnel side1 type8 +8"}, 120,
         Segs({4, 5, 8})},
        {"a falling piece hung is its partner hung in direction + 2", 229, 0, 0, {.byte6 = kInverted},
         {"W 27780+24 32,20,4 @0,6,16", "Checkered seg7 type11 extra0 +57", "Tunnel side0 type8 +8"}, 120,
         Segs({4, 6, 7})},
        {"... upright: its track, a wall after it, the post first, the same mouth", 229, 0, 0, {},
         {"W 17975+0 32,20,4 @0,6,0", "W 17978+0 32,1,35 @0,27,0", "Checkered seg4 type11 extra8",
          "Tunnel side0 type8 +8"},
         104, Segs({4, 6, 7})},
        {"230's wall in direction 3", 230, 3, 0, {},
         {"W 17970+0 20,32,4 @6,0,0", "W 17977+0 1,32,35 @27,0,0", "Checkered seg4 type11 extra8",
          "Tunnel side1 type8 +8"},
         104, Segs({4, 5, 8})},
        {"116 in direction 3: a tall wall alone", 116, 3, 0, {},
         {"W 17952+0 1,32,35 @27,0,0", "Checkered seg4 type11 extra8", "Tunnel side1 type8 +8"}, 104,
         Segs({4, 5, 8})},
        {"238 in direction 2: a tall wall, the gentle-to-level mouths", 238, 2, 0, {},
         {"W 17987+0 32,1,35 @0,27,0", "Checkered seg4 type11 extra6", "Tunnel side0 type6 -8"}, 88,
         Segs({4, 6, 7})},
        {"... direction 3", 238, 3, 0, {},
         {"W 17988+0 1,32,35 @27,0,0", "Checkered seg4 type11 extra6", "Tunnel side1 type14 +8"}, 88,
         Segs({4, 5, 8})},
        {"238 hung clears 16 more", 238, 0, 0, {.byte6 = kInverted},
         {"W 27792+24 32,20,4 @0,6,8", "Checkered seg7 type11 extra0 +47", "Tunnel side0 type14 +8"}, 104,
         Segs({4, 6, 7})},
        {"240 in direction 1: the level-to-gentle mouths, extra 3", 240, 1, 0, {},
         {"W 17982+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra3", "Tunnel side1 type6 +0"}, 96,
         Segs({4, 5, 8})},
        {"243 hung in direction 3", 243, 3, 0, {.byte6 = kInverted},
         {"W 27753+24 20,32,4 @6,0,8", "Checkered seg5 type11 extra0 +47", "Tunnel side1 type6 -8"}, 104,
         Segs({4, 5, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(57, c);
}

// Ride type 58 draws every piece as ride type 57 does, in both forms.
TEST_F(Ride57PaintTest, RideType58DrawsAsRideType57)
{
    // Compares the two table pointers, so both ride types must use the very same table, not merely
    // two that agree. A failure ends the test here, which matters because the loop below takes its
    // range from 57's table and uses it for 58 as well.
    ASSERT_EQ(RideTypePaintTable[57], RideTypePaintTable[58]);
    // Goes through every track type the table holds, in both forms and all four directions, so a
    // type added to the table is covered without a new row. Only the recorded calls are compared
    // here; the worked values themselves are checked by the tables above.
    for (int t = 0; t < RideTypePaintTable[57]->count; ++t)
        for (uint8_t form : {0, 4})
            for (int d = 0; d < 4; ++d) {
                // The element is built anew for each combination, so nothing set for one form or
                // direction carries over into the next.
                MapElement e = Element(t, 0);
                // The form bit lives in the field named colour. The whole byte is written: 0 is
                // upright, and 4 is the same value as kInverted, with every other bit clear.
                e.track.colour = form;
                // Both sides paint the same element in the same direction, so only the ride type
                // differs. On failure the message gives the track type, direction and form; the
                // form is converted to int because a uint8_t would be printed as a character, and
                // 0 and 4 are not printable ones.
                EXPECT_EQ(Paint(57, e, d).calls, Paint(58, e, d).calls) << t << " " << d << " " << int{form};
            }
}

} // namespace
