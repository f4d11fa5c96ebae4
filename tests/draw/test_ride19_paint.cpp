// Ride type 19's painters through the recording session: one table a family
// of pieces, of their worked examples and edge cases (the table's rules, the
// stations, the one-tile pieces and their lift chain, the seven-tile turns,
// the shifts, loops and four-tile turns, the sloped four-tile turns, half
// loops and steep three-tile turns, the U-turns, the one-tile steep turns
// and 114, the turns onto the diagonal, the diagonal pieces, the bends
// between level and steep track and the block piece).
#include <gtest/gtest.h>

#include <initializer_list>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride19PaintTest = TrackPainterFixture;
// Passed with every painted case below, so the image numbers in the tables hold for this ride type
// alone.
constexpr int kRideType = 19;
// The set expected where a piece marks the whole tile, as every station row does. Its opposite is
// a plain 0, which says that no segment is marked even if the general support height rises.
constexpr int kAll = kSegmentsAll;
// Builds the last column of a row from segment numbers. The number 4 stands in every set listed
// below that is not empty; the others turn with the direction of the track, so a set copied from
// one direction to another has to be turned too.
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
// Segments under a straight piece in directions 0 and 2. They leave out 5 and 8, which is where a
// station along x puts its two posts.
const int kAlongX = Segs({4, 6, 7});
// The same for directions 1 and 3. Here 6 and 7 are left out, and a station along y has its posts
// on those two.
const int kAlongY = Segs({4, 5, 8});
// The tile painted is (2, 2): the tile beyond the near edge of a station along
// x at view rotation 0 is (2, 1), along y (1, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// A tile is packed with y in the high byte and x in the low one: (2, 1) gives 1 << 8 | 2 = 258 and
// (1, 2) gives 2 << 8 | 1 = 513. Swapping the bytes would name the other neighbour, and the
// station rows would then expect the wrong edge. Both constants fit view rotation 0 only; the row
// for rotation 2 packs (2, 3) by hand.
constexpr uint16_t kBesideY = 2 << 8 | 1;

// Separates two kinds of empty tile. A track type without a painter (50, 120, 200) leaves the
// general support height at 0, while tile 1 of type 17 draws nothing and still raises it to 80.
// The other rows fix how that height is raised: it takes the larger of the old value and height +
// clearance, so 200 stays 200 where the piece alone would give 80.
TEST_F(Ride19PaintTest, TheTablesRules)
{
    // A row reads: name, track type, direction, tile of the piece, the settings that differ from
    // the defaults, the expected records in drawing order, the general support height afterwards,
    // and the segments marked. The default track height is 48, so a clearance of 32 shows as 80
    // and one of 56 as 104. In a record the number after the image is its height relative to the
    // track, then come the box's size and, after @, its offset; W records give that offset in
    // three parts, P records in two.
    const TrackPaintCase cases[] = {
        {"a track type it lacks draws nothing and leaves every slot", 50, 0, 0, {}, {}, 0, 0},
        {"... nor 120", 120, 1, 0, {}, {}, 0, 0},
        {"... nor 200", 200, 2, 3, {}, {}, 0, 0},
        {"a tile that draws nothing still raises the general support height", 17, 0, 1, {}, {}, 80, 0},
        {"a general support height already above is left alone", 0, 0, 0, {.generalBefore = 200},
         {"W 16259+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type0 +0"}, 200, kAlongX},
        {"... and 0xFFFF is never lowered", 4, 0, 0, {.generalBefore = 0xFFFF},
         {"W 16321+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra8", "Tunnel side0 type1 -8"}, 0xFFFF, kAlongX},
        {"height + clearance of 0xFFFF sets 0xFFFF", 0, 1, 0, {.height = 0xFFFF - 32},
         {"W 16260+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type0 +0"}, 0xFFFF, kAlongY},
        {"a level turn on a lift chain draws as without it", 17, 0, 0, {.chain = true},
         {"W 16369+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80,
         Segs({2, 4, 6, 7})},
    };
    // Each row needs support state of its own. The general height is never lowered, so after the
    // rows that end at 0xFFFF the last one could not reach its 80 if anything carried over. Names
    // that open with dots read on from the row above, which matters when rows are moved or
    // inserted.
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// The edge strip depends on whether the neighbouring tile holds this station's entrance or exit.
// If it does, both edges get the same image, 22401 twice along x. If not, StationNextImage comes
// first and the near edge gets 22403 while the far one keeps 22401. An entrance that belongs to
// another station number counts as no match. The strips sit 9 above the track and the platform 11
// above it.
TEST_F(Ride19PaintTest, Stations)
{
    // The order of the records is part of the expectation: the style is set before anything is
    // drawn, the track comes before its floor plate, and StationNextImage has to fall before the
    // first strip, since it changes that strip's image. Track images go by axis, 16271 along x and
    // 16272 along y for the middle piece. For the end piece byte 1 bit 5 adds two: 16268 belongs
    // to direction 1, so direction 0 has 16267 and shows 16269 with the bit set.
    const TrackPaintCase cases[] = {
        {"middle piece beside its exit: the matched edge twice, no step", 3, 0, 0, {.exit = kBesideX},
         {"StationSetStyle", "W 16271+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "P 22401+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"... elsewhere: the style stepped, the other edge", 3, 0, 0, {},
         {"StationSetStyle", "W 16271+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"... another station's entrance does not count", 3, 0, 0, {.entrance = kBesideX, .station = 1},
         {"StationSetStyle", "W 16271+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"along y at view rotation 0 the tile at x - 1 is tested", 3, 1, 0, {.entrance = kBesideY},
         {"StationSetStyle", "W 16272+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type0 extra0",
          "Post seg7 type0 extra0", "Tunnel side1 type6 +0", "P 22402+9 8,32,2 @0,0",
          "StationFence +9 along1 offset9", "P 22402+9 8,32,2 @24,0", "P 22410+11 1,32,8 @31,0",
          "StationPlatform +11 direction2 offset11"},
         80, kAll},
        {"at view rotation 2 along x the tile at y + 1", 3, 2, 0, {.exit = 3 << 8 | 2, .rotation = 2},
         {"StationSetStyle", "W 16271+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "P 22401+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"begin piece: its end image", 2, 0, 0, {.entrance = kBesideX},
         {"StationSetStyle", "W 16271+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "P 22401+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22411+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11", "P 22413+11 1,8,8 @31,0"},
         80, kAll},
        {"end piece with no surface: no strip nor platform, the end image all the same", 1, 1, 0,
         {.surface = 0, .entrance = kBesideY},
         {"StationSetStyle", "W 16268+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type0 extra0",
          "Post seg7 type0 extra0", "Tunnel side1 type6 +0", "P 22402+9 8,32,2 @0,0",
          "StationFence +9 along1 offset9", "P 22402+9 8,32,2 @24,0", "P 22424+11 8,1,8 @0,31"},
         80, kAll},
        {"end piece: byte 1 bit 5 moves the track on by two, byte 5 bit 7 both edges", 1, 0, 0,
         {.byte1 = 0x20, .byte5 = 0x80},
         {"StationSetStyle", "W 16269+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22421+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22429+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"the middle piece ignores byte 1 bit 5 and the lift chain", 3, 3, 0,
         {.chain = true, .byte1 = 0x20, .entrance = kBesideY},
         {"StationSetStyle", "W 16272+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type0 extra0",
          "Post seg7 type0 extra0", "Tunnel side1 type6 +0", "P 22402+9 8,32,2 @0,0",
          "StationFence +9 along1 offset9", "P 22402+9 8,32,2 @24,0", "P 22410+11 1,32,8 @31,0",
          "StationPlatform +11 direction2 offset11"},
         80, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Falling pieces have no pictures of their own here: they are the rising piece seen from the other
// end, so the direction turns by two and the tile stays 0. Type 10 in direction 0 thus gives what
// type 4 gives in direction 2, with the tunnel of the upper end (+8) in place of the lower end's
// (-8). The lift chain has to be carried through that turn as well, which the row for 10 checks.
TEST_F(Ride19PaintTest, OneTilePieces)
{
    // The lift chain's step is not the same in every direction. The level piece has 16259 along x
    // and 16260 along y; on a chain direction 1 shows 16260 + 2 = 16262, but direction 2 shows
    // 16259 + 4 = 16263, because with a chain the two ways along an axis no longer share an image.
    // In the sloped rows directions 0 and 3 push the tunnel of the lower end, directions 1 and 2
    // that of the upper end.
    const TrackPaintCase cases[] = {
        {"level", 0, 0, 0, {},
         {"W 16259+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, kAlongX},
        {"level on a lift chain, direction 1: 2 on", 0, 1, 0, {.chain = true},
         {"W 16262+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type0 +0"}, 80, kAlongY},
        {"... direction 2: 4 on", 0, 2, 0, {.chain = true},
         {"W 16263+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, kAlongX},
        {"steep slope, direction 1: a wall 99 high", 5, 1, 0, {},
         {"W 16338+0 1,32,99 @27,0,0", "Checkered seg4 type0 extra32", "Tunnel side1 type2 +56"}, 152,
         kAlongY},
        {"gentle to steep on a lift chain, direction 1: its wall moves with it", 7, 1, 0, {.chain = true},
         {"W 16354+0 20,32,4 @6,0,0", "W 16357+0 1,32,67 @27,0,0", "Checkered seg4 type0 extra12",
          "Tunnel side1 type2 +24"},
         120, kAlongY},
        {"gentle to level: tunnel type 12", 9, 2, 0, {},
         {"W 16319+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra6", "Tunnel side0 type12 +8"}, 88, kAlongX},
        {"10 in direction 0 is 4 in direction 2, lift chain and all", 10, 0, 0, {.chain = true},
         {"W 16351+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra8", "Tunnel side0 type2 +8"}, 104, kAlongX},
        {"11 in direction 2 is 5 in direction 0", 11, 2, 0, {},
         {"W 16337+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra32", "Tunnel side0 type1 -8"}, 152, kAlongX},
        {"banked pieces ignore the lift chain", 18, 0, 0, {.chain = true},
         {"W 16273+0 32,20,4 @0,6,0", "W 16281+0 32,1,27 @0,27,0", "Checkered seg4 type0 extra0",
          "Tunnel side0 type0 +0"},
         80, kAlongX},
        {"21 in direction 1 is 18 in direction 3: no wall", 21, 1, 0, {},
         {"W 16276+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type0 +0"}, 80, kAlongY},
        {"a bank into the slope, its wall 35 high", 25, 3, 0, {},
         {"W 16294+0 20,32,4 @6,0,0", "W 16296+0 1,32,35 @27,0,0", "Checkered seg4 type0 extra3",
          "Tunnel side1 type0 +0"},
         96, kAlongY},
        {"29 in direction 0 is 26 in direction 2", 29, 0, 0, {},
         {"W 16299+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra6", "Tunnel side0 type12 +8"}, 88, kAlongX},
        {"banked level, direction 1: the one image a wall", 32, 1, 0, {},
         {"W 16310+0 1,32,27 @27,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type0 +0"}, 80, kAlongY},
        {"... direction 2 the flat box", 32, 2, 0, {},
         {"W 16311+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, kAlongX},
        {"99 looks alike from either end and ignores the lift chain", 99, 3, 0, {.chain = true},
         {"W 16266+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type0 +0"}, 80, kAlongY},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// A turn to one hand is the other hand's turn run backwards: direction d, tile t becomes direction
// d + 1 (modulo 4), tile 6 - t. So 16 in direction 0, tile 0 is 17 in direction 1, tile 6, and 34
// in direction 3, tile 6 wraps round to 37 in direction 0, tile 0. Tunnel, post and segments come
// along with the picture.
TEST_F(Ride19PaintTest, SevenTileTurns)
{
    // Tiles 1 and 4 take no image, so a direction uses five numbers for seven tiles. For type 17
    // they start at 16369: direction 1, tile 6 is 16369 + 5 + 4 = 16378 and direction 2, tile 6 is
    // 16369 + 10 + 4 = 16383. The banked turn 23 follows the same count, and its two extra walls,
    // 16409 and 16410, come after the twenty. Type 37 counts downwards instead: tile 0 is 16564
    // and tile 2, the next one drawn, 16563.
    const TrackPaintCase cases[] = {
        {"tiles 1 and 4 only clear", 35, 2, 4, {}, {}, 120, 0},
        {"16 in direction 0, tile 0 is 17 in direction 1, tile 6", 16, 0, 0, {},
         {"W 16378+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80,
         Segs({0, 4, 6, 7})},
        {"direction 2 pushes no tunnel", 17, 2, 6, {}, {"W 16383+0 20,32,4 @6,0,0", "Post seg4 type0 extra0"}, 80,
         Segs({2, 4, 5, 8})},
        {"banked, direction 1's last tile: a wall after it", 23, 1, 6, {},
         {"W 16398+0 32,20,4 @0,6,0", "W 16409+0 32,1,27 @0,27,0", "Post seg4 type0 extra0",
          "Tunnel side0 type0 +0"},
         80, Segs({0, 4, 6, 7})},
        {"... direction 2: the end tile a wall", 23, 2, 0, {}, {"W 16399+0 32,1,27 @0,27,0", "Post seg4 type0 extra0"},
         80, Segs({1, 4, 6, 7})},
        {"... the middle tiles lids 27 up", 23, 2, 3, {}, {"W 16401+0 16,16,2 @16,16,27"}, 80, Segs({3, 4, 7, 8})},
        {"... direction 3's first tile", 23, 3, 0, {},
         {"W 16404+0 20,32,4 @6,0,0", "W 16410+0 1,32,27 @27,0,0", "Post seg4 type0 extra0",
          "Tunnel side1 type0 +0"},
         80, Segs({0, 4, 5, 8})},
        {"climbing: the lower end's tunnel, no lift-chain pictures", 35, 0, 0, {.chain = true},
         {"W 16525+0 32,20,4 @0,6,0", "Post seg4 type0 extra8", "Tunnel side0 type1 -8"}, 120,
         Segs({2, 4, 6, 7})},
        {"the middle tile clears 64", 35, 0, 3, {}, {"W 16527+0 16,16,4 @0,0,0"}, 112, Segs({0, 4, 5, 6})},
        {"falling, direction 0: its images numbered downwards from 16564", 37, 0, 2, {},
         {"W 16563+0 32,16,4 @0,16,0"}, 120, Segs({2, 3, 4, 6, 7, 8})},
        {"... direction 1 from 16549", 37, 1, 0, {}, {"W 16549+0 20,32,4 @6,0,0", "Post seg4 type0 extra8"}, 120,
         Segs({3, 4, 5, 8})},
        {"34 in direction 3, tile 6 is 37 in direction 0, tile 0", 34, 3, 6, {},
         {"W 16564+0 32,20,4 @0,6,0", "Post seg4 type0 extra8", "Tunnel side0 type2 +8"}, 120,
         Segs({2, 4, 6, 7})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Three ways of running a piece backwards meet here. Shift 38 and loop 40 are their own reverse:
// the direction turns by two and the tile counts from the far end, 3 - t for the shift and 9 - t
// for the loop. Loop 41 does the same among its own tiles, so direction 3, tile 1 is direction 1,
// tile 8. The four-tile turn 42 borrows from 43, one direction on, with tile 3 - t.
TEST_F(Ride19PaintTest, ShiftsLoopsAndFourTileTurns)
{
    // Tiles that draw nothing also take no image number. The loop skips tiles 4 and 5 and so has
    // eight per direction: from 16597, direction 1, tile 6 is 16597 + 8 + 4 = 16609 and tile 9 is
    // 16612. The banked four-tile turn skips tile 1 and has three: direction 1 ends on 16428,
    // direction 2's tile 2 is 16430, direction 3 starts on 16432, and the walls 16435 and 16436
    // follow the twelve.
    const TrackPaintCase cases[] = {
        {"shift left, tile 1: a plain image, a post on an edge", 38, 0, 1, {},
         {"P 16438+0 32,26,4 @0,0", "Post seg5 type0 extra0"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"... along y its post reaching further", 38, 1, 1, {},
         {"P 16442+0 26,32,4 @0,0", "Post seg6 type0 extra1"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"38 in direction 2, tile 0 is direction 0, tile 3: no tunnel", 38, 2, 0, {},
         {"W 16440+0 32,20,4 @0,6,0", "Post seg4 type0 extra0"}, 80, Segs({3, 4, 6, 7})},
        {"shift right, tile 1 boxed, its post on segment 7", 39, 1, 1, {},
         {"W 16450+0 26,32,4 @6,0,0", "Post seg7 type0 extra0"}, 80, Segs({1, 3, 4, 5, 7, 8})},
        {"loop, an upright tile: no post, clearance 168", 40, 0, 2, {}, {"W 16599+0 3,16,120 @16,0,0"}, 216,
         Segs({1, 4, 5, 7})},
        {"... a top tile 32 up", 40, 1, 6, {}, {"P 16609+32 16,32,4 @16,0"}, 96, Segs({1, 3, 4, 5, 7, 8})},
        {"... tiles 4 and 5 only clear 48", 40, 0, 4, {}, {}, 96, 0},
        {"... direction 1", 40, 1, 5, {}, {}, 96, 0},
        {"direction 2, tile 9 is direction 0, tile 0, its tunnel with it", 40, 2, 9, {},
         {"P 16597+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type1 -8"}, 104,
         Segs({0, 1, 4, 5, 6, 7})},
        {"... its last tile along y 8 high", 40, 1, 9, {},
         {"P 16612+0 20,32,8 @6,0", "Post seg4 type0 extra6", "Tunnel side1 type1 -8"}, 104,
         Segs({1, 3, 4, 5, 7, 8})},
        {"the mirror's first tile 8 high, five segments", 41, 0, 0, {},
         {"P 16628+0 32,20,8 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type1 -8"}, 104,
         Segs({0, 2, 4, 6, 7})},
        {"41 in direction 3, tile 1 is direction 1, tile 8", 41, 3, 1, {},
         {"P 16614+0 26,32,4 @0,0", "Post seg4 type0 extra20"}, 120, Segs({0, 2, 4, 5, 6, 8})},
        {"42 in direction 0, tile 0 is 43 in direction 1, tile 3", 42, 0, 0, {},
         {"W 16416+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80,
         Segs({0, 4, 6, 7})},
        {"tile 1 only clears 32", 43, 2, 1, {}, {}, 80, 0},
        {"banked, direction 1's last tile: a wall after it", 45, 1, 3, {},
         {"W 16428+0 32,20,4 @0,6,0", "W 16435+0 32,1,27 @0,27,0", "Post seg4 type0 extra0",
          "Tunnel side0 type0 +0"},
         80, Segs({0, 4, 6, 7})},
        {"... direction 2, tile 2 a lid", 45, 2, 2, {}, {"W 16430+0 16,16,2 @0,0,27"}, 80, Segs({0, 4, 5, 6})},
        {"... direction 3's first tile", 45, 3, 0, {},
         {"W 16432+0 20,32,4 @6,0,0", "W 16436+0 1,32,27 @27,0,0", "Post seg4 type0 extra0",
          "Tunnel side1 type0 +0"},
         80, Segs({0, 4, 5, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// The reversals differ from family to family. 48 is 47 one direction on with tile 3 - t. 57 keeps
// the direction of 56 and only counts the tiles backwards. Among the steep turns 60 goes one
// direction on to 59 (direction 3, tile 2 to direction 0, tile 0), while 61 goes one back to 58
// (direction 3, tile 2 to direction 2, tile 0). Using one family's rule for another would pick the
// wrong picture and tunnel.
TEST_F(Ride19PaintTest, SlopedQuarterTurnsHalfLoopsAndSteepTurns)
{
    // Clearance belongs to the tile, not to the piece: the steep turn's middle tile clears 72 and
    // its end tiles 48, which gives 120 and 96 from a height of 48. The last row puts the middle
    // tile at 0xFFB7, where 65463 + 72 is exactly 65535, the largest value the height can reach
    // without wrapping.
    const TrackPaintCase cases[] = {
        {"climbing, the entry tile", 47, 0, 0, {},
         {"P 16565+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type1 -8"}, 120, Segs({2, 4, 6, 7})},
        {"the tiles between only clear 56", 49, 1, 1, {}, {}, 104, 0},
        {"the one longer post", 47, 2, 3, {}, {"P 16570+0 20,32,4 @6,0", "Post seg4 type0 extra10"}, 120,
         Segs({2, 4, 5, 8})},
        {"48 in direction 1, tile 0 is 47 in direction 2, tile 3", 48, 1, 0, {},
         {"P 16570+0 20,32,4 @6,0", "Post seg4 type0 extra10"}, 120, Segs({2, 4, 5, 8})},
        {"48 in direction 0, tile 3 is 47 in direction 1, tile 0", 48, 0, 3, {},
         {"P 16567+0 20,32,4 @6,0", "Post seg4 type0 extra8"}, 120, Segs({3, 4, 5, 8})},
        {"falling, the exit tile the lower end", 49, 0, 3, {},
         {"P 16574+0 20,32,4 @6,0", "Post seg4 type0 extra8", "Tunnel side1 type1 -8"}, 120, Segs({1, 4, 5, 8})},
        {"half loop, second tile: a box at the image offset", 56, 0, 1, {},
         {"W 16630+0 32,20,4 @0,6,0", "Post seg4 type0 extra20"}, 120, kAll},
        {"... direction 1: the box set apart from the image", 56, 1, 1, {},
         {"W 16638+0 20,3,64 @6,28,0 from14,0", "Post seg4 type0 extra15"}, 120, kAll},
        {"... the upright tile: no post, clearance 168", 56, 0, 2, {}, {"P 16631+0 2,16,120 @16,0"}, 216,
         Segs({1, 3, 4, 5, 7, 8})},
        {"57 in direction 0, tile 0 is 56's tile 3: 32 up, its tunnel", 57, 0, 0, {},
         {"P 16632+32 32,16,4 @0,0", "Tunnel side0 type0 +0"}, 96, Segs({4, 6, 7})},
        {"steep turn, middle tile: no post, every segment", 59, 1, 1, {}, {"W 16661+0 20,20,4 @6,6,10"}, 120,
         kAll},
        {"58 in direction 2 marks before its first post", 58, 2, 0, {},
         {"W 16651+0 32,20,4 @0,6,4", "Post seg4 type0 extra0"}, 96, Segs({3, 4, 6, 7, 8})},
        {"61 in direction 3, tile 2 is that same tile", 61, 3, 2, {},
         {"W 16651+0 32,20,4 @0,6,4", "Post seg4 type0 extra0"}, 96, Segs({3, 4, 6, 7, 8})},
        {"the last tile's post 35 up", 59, 0, 2, {},
         {"W 16659+0 20,32,4 @6,0,24", "Post seg4 type0 extra0 +35", "Tunnel side1 type0 +8"}, 96,
         Segs({1, 4, 5, 7, 8})},
        {"60 in direction 3, tile 2 is 59 in direction 0, tile 0", 60, 3, 2, {},
         {"W 16657+0 32,20,4 @0,6,4", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 96,
         Segs({2, 4, 6, 7, 8})},
        {"a clearance of 72 at 0xFFB7 leaves 0xFFFF", 59, 0, 1, {.height = 0xFFB7},
         {"W 16658+0 20,20,4 @6,6,10"}, 0xFFFF, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Where the post follows the marking it finds its own segment taken and
// braces from a free one, which it takes at the track's height; its twins,
// drawn before the marking, stand on their own segment.
TEST_F(Ride19PaintTest, ASteepTurnsLatePostBracesFromAFreeSegment)
{
    // Counts the segments left at the track's own height. Only a slot a post has taken and no
    // later marking has overwritten still holds 48, the default height Paint uses. The tables
    // cannot show this: a post that braces from elsewhere is recorded as the same "Post seg4 type0
    // extra0" as one that stands on segment 4.
    const auto atTrack = [](const TrackPaintResult& r) {
        int n = 0;
        for (int s = 0; s < kSupportSegmentCount; ++s)
            n += r.state.slots[s].height == 48 ? 1 : 0;
        return n;
    };
    // Here segment 4 is marked before the post is asked for, so the post takes one of the segments
    // outside the marked 3, 4, 6, 7 and 8, and that slot keeps 48.
    EXPECT_EQ(atTrack(Paint(kRideType, 58, 2, 0)), 1);
    // With the post drawn first it uses segment 4, and the marking that follows overwrites the
    // slot, so none is left at 48. Swapping the two steps in either painter changes one of these
    // counts.
    EXPECT_EQ(atTrack(Paint(kRideType, 59, 2, 0)), 0);
}

// A half helix is two quarter turns in a row, four tiles each for the small one and seven for the
// large. Going forwards, the first half uses the quarter of the direction and the second half the
// next: 90 in direction 1, tile 6 is quarter 2, tile 2. The reversed types start with the later
// quarter and count its tiles down, so 89 in direction 0 gives quarter 1's last tile at tile 0 and
// quarter 0's last at tile 4.
TEST_F(Ride19PaintTest, HalfHelicesSteepTurnsAnd114)
{
    // Image numbers count by quarter and skip the blank tiles. The small rising helix has three
    // per quarter from 16497, so quarter 1's last tile is 16497 + 3 + 2 = 16502. The large one has
    // five from 16453: 93's tile 0 is 16453 + 5 + 4 = 16462, and the wall 16473 follows the
    // twenty. In the one-tile steep turns the lid is four on from the track, 16581 and 16585. Type
    // 114 is the one piece here whose tunnel is recorded before its pictures.
    const TrackPaintCase cases[] = {
        {"small rising, quarter 0's first tile", 88, 0, 0, {},
         {"W 16497+0 32,20,4 @0,6,0", "Post seg4 type0 extra2", "Tunnel side0 type0 +0"}, 80,
         Segs({2, 4, 6, 7, 8})},
        {"a blank block only clears", 88, 0, 1, {}, {}, 80, 0},
        {"89, direction 0, tile 0: quarter 1's last tile, its wall", 89, 0, 0, {},
         {"W 16502+0 32,20,4 @0,6,0", "W 16509+0 32,1,27 @0,27,0", "Post seg4 type0 extra6",
          "Tunnel side0 type0 +8"},
         80, Segs({0, 4, 5, 6, 7})},
        {"... tile 4: quarter 0's last tile", 89, 0, 4, {},
         {"W 16499+0 20,32,4 @6,0,0", "Post seg4 type0 extra6", "Tunnel side1 type0 +8"}, 80,
         Segs({1, 4, 5, 7, 8})},
        {"small falling, quarter 2 a lid", 90, 1, 6, {}, {"W 16518+0 16,16,2 @0,0,27"}, 80, Segs({0, 4, 5, 6})},
        {"87, direction 2, tile 7: quarter 2's first tile a wall", 87, 2, 7, {},
         {"W 16517+0 32,1,27 @0,27,0", "Post seg4 type0 extra6"}, 80, Segs({1, 4, 5, 6, 7})},
        {"large rising, quarter 3's first tile", 92, 3, 0, {},
         {"W 16468+0 20,32,4 @6,0,0", "W 16474+0 1,32,27 @27,0,0", "Post seg4 type0 extra1",
          "Tunnel side1 type0 +0"},
         80, Segs({0, 4, 5, 6, 8})},
        {"... blocks 1 and 4 only clear", 94, 2, 11, {}, {}, 80, 0},
        {"93, direction 0, tile 0: quarter 1's last tile", 93, 0, 0, {},
         {"W 16462+0 32,20,4 @0,6,0", "W 16473+0 32,1,27 @0,27,0", "Post seg4 type0 extra7",
          "Tunnel side0 type0 +8"},
         80, Segs({0, 4, 5, 6, 7})},
        {"91, direction 1, tile 13: quarter 1's first tile, falling", 91, 1, 13, {},
         {"W 16480+0 20,32,4 @6,0,0", "Post seg4 type0 extra7"}, 80, Segs({3, 4, 5, 7, 8})},
        {"a helix at 0xFFDF leaves 0xFFFF", 92, 0, 2, {.height = 0xFFDF}, {"W 16454+0 32,16,4 @0,16,0"}, 0xFFFF,
         Segs({2, 3, 4, 6, 7, 8})},
        {"steep turn right: the track and its lid, two tunnels at the height", 96, 0, 0, {},
         {"W 16581+0 28,28,4 @2,2,0", "W 16585+0 28,28,2 @2,2,99", "Tunnel side0 type1 -8",
          "Tunnel side1 type1 +56"},
         152, kAll},
        {"... direction 2 pushes none", 96, 2, 0, {},
         {"W 16583+0 28,28,4 @2,2,0", "W 16587+0 28,28,2 @2,2,99"}, 152, kAll},
        {"97 in direction 0 is 96 in direction 1", 97, 0, 0, {},
         {"W 16582+0 28,28,4 @2,2,0", "W 16586+0 28,28,2 @2,2,99", "Tunnel side0 type2 +56"}, 152, kAll},
        {"95 in direction 0 is 98 in direction 1", 95, 0, 0, {},
         {"W 16590+0 28,28,4 @2,2,0", "W 16594+0 28,28,2 @2,2,99", "Tunnel side0 type2 -8"}, 152, kAll},
        {"114: the tunnel first, the plate, posts, the track, the signal", 114, 0, 0, {},
         {"Tunnel side0 type0 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type0 extra0", "Post seg8 type0 extra0",
          "W 16259+0 32,20,1 @0,6,3", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31",
          "P 25664+3 1,1,20 @6,0"},
         96, kAll},
        {"... a countdown at 16: the signal's second picture", 114, 1, 0, {.byte5 = 0x10},
         {"Tunnel side1 type0 +0", "P 22471+0 32,32,2 @0,0", "Post seg6 type0 extra0", "Post seg7 type0 extra0",
          "W 16260+0 20,32,1 @6,0,3", "P 25671+3 1,1,20 @0,6", "P 25671+3 1,1,20 @31,6",
          "P 25669+3 1,1,20 @0,26"},
         96, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// The reversed turns go one direction back, but their tiles are not simply counted from the far
// end. Tile 4 of 136 is tile 0 of 133, yet tile 1 of 140 is tile 2 of 137, where 4 - t would give
// 3. Tile 3, which draws nothing in the forward turn, is therefore met as tile 2 in the reversed
// one. It still marks its segments, unlike the blank tiles of the other turns.
TEST_F(Ride19PaintTest, TurnsOntoTheDiagonalAndTheLevelDiagonal)
{
    // The level diagonal covers four tiles but draws its picture from one, chosen by direction:
    // tile 1 in direction 0, tile 3 in 1, tile 2 in 2 and tile 0 in 3. That tile marks segments 0,
    // 4, 5 and 6 each time. The post always belongs to tile 3, on segment 1, 0, 2 or 3 for
    // directions 0 to 3. Image 16669 plus the direction gives the picture, and a lift chain adds
    // 62: 16669 + 3 + 62 = 16734.
    const TrackPaintCase cases[] = {
        {"first tile", 133, 0, 0, {},
         {"W 16775+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"tile 3 draws nothing but marks and clears", 134, 2, 3, {}, {}, 80, Segs({0, 4, 5, 6})},
        {"the banked one's first tile a wall", 137, 0, 0, {},
         {"W 16807+0 32,1,27 @0,27,0", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"... direction 1's tiles plates 1 high", 137, 1, 4, {},
         {"W 16814+0 18,16,1 @16,0,27", "Post seg1 type0 extra0"}, 80, Segs({1, 4, 5, 6, 7, 8})},
        {"138, direction 0, tile 1: a box of its own", 138, 0, 1, {}, {"W 16792+0 16,16,4 @0,0,0"}, 80,
         Segs({2, 3, 4, 6, 7, 8})},
        {"... 134 there", 134, 0, 1, {}, {"W 16760+0 32,16,4 @0,16,0"}, 80, Segs({2, 3, 4, 6, 7, 8})},
        {"138, direction 2, tile 2", 138, 2, 2, {}, {"W 16801+0 28,28,1 @4,4,27"}, 80, Segs({2, 3, 4, 7, 8})},
        {"136 in direction 1, tile 4 is 133 in direction 0, tile 0: its tunnel", 136, 1, 4, {},
         {"W 16775+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"... tile 2 the blank tile", 136, 1, 2, {}, {}, 80, Segs({1, 4, 5, 7})},
        {"140 in direction 1, tile 1 is 137 in direction 0, tile 2", 140, 1, 1, {},
         {"W 16809+0 16,16,4 @0,16,0"}, 80, Segs({2, 3, 4, 6, 8})},
        {"the lift chain changes no turn", 134, 1, 4, {.chain = true},
         {"W 16766+0 16,16,4 @0,0,0", "Post seg0 type0 extra0"}, 80, Segs({0, 4, 5, 6, 7, 8})},
        {"level diagonal, direction 0: the image on tile 1", 141, 0, 1, {},
         {"W 16669+0 32,32,4 @-16,-16,0 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"... on a lift chain 62 on", 141, 3, 0, {.chain = true}, {"W 16734+0 32,32,4 @-16,-16,0 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"... tile 3 its post, no tunnel", 141, 2, 3, {}, {"Post seg2 type0 extra0"}, 80, Segs({2, 4, 6, 8})},
        {"... a marking tile only", 141, 1, 0, {}, {}, 80, Segs({3, 4, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Sloped diagonals keep the level one's layout, with the picture on one tile and the post on tile
// 3, but ask for limited posts. In direction 1 both fall on tile 3, and the picture is recorded
// before the post. The steep piece's post length depends on the axis, 36 in direction 3 and 32 in
// direction 2, so one direction's value cannot stand for all four.
TEST_F(Ride19PaintTest, RisingDiagonals)
{
    const TrackPaintCase cases[] = {
        {"direction 1: tile 3 the image, then the post", 142, 1, 3, {},
         {"W 16682+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type0 extra8"}, 104, Segs({0, 4, 5, 6})},
        {"on a lift chain 62 on", 144, 0, 1, {.chain = true}, {"W 16735+0 32,32,4 @-16,-16,0 from-16,-16"}, 96,
         Segs({0, 4, 5, 6})},
        {"the steep one's post longer along y", 143, 3, 3, {}, {"Limited seg3 type0 extra36"}, 152,
         Segs({3, 4, 7, 8})},
        {"... shorter along x", 143, 2, 3, {}, {"Limited seg2 type0 extra32"}, 152, Segs({2, 4, 6, 8})},
        {"146, direction 1: a quarter box", 146, 1, 3, {},
         {"W 16690+0 16,16,4 @0,0,0 from-16,-16", "Limited seg0 type0 extra21"}, 120, Segs({0, 4, 5, 6})},
        {"gentle to level, tile 3's post", 147, 0, 3, {}, {"Limited seg1 type0 extra4"}, 104, Segs({1, 4, 5, 7})},
        {"gentle to steep at 0xFFB7 leaves 0xFFFF", 145, 0, 0, {.height = 0xFFB7}, {}, 0xFFFF, Segs({2, 4, 6, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// A falling diagonal takes only the image number from its rising twin two directions on; the tile
// that draws, the post's segment and the markings stay those of its own direction. So 148 in
// direction 0 still draws on tile 1, but with 16683, one on from the 16682 that 142 shows in
// direction 1. Turning the tile as well would put the picture on tile 2.
TEST_F(Ride19PaintTest, FallingAndBankedDiagonals)
{
    // Clearance can differ within one piece: 150 and 166 in direction 0 clear 48 on tile 0, giving
    // 96, while 150's tile 1 clears 56, giving 104. For the banked pieces a second picture appears
    // in one direction only, in a box 1 high that is raised 27, or 35 on the sloped ones. With 170
    // and 171 that raised plate is the whole picture, and both use 16697.
    const TrackPaintCase cases[] = {
        {"falling: the rising twin's images turned by two", 148, 0, 1, {},
         {"W 16683+0 32,32,4 @-16,-16,0 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"151, direction 3: on a lift chain, the same quarter box", 151, 3, 0, {.chain = true},
         {"W 16752+0 16,16,4 @0,0,0 from-16,-16"}, 120, Segs({0, 4, 5, 6})},
        {"149's post alternates: 28 along y", 149, 1, 3, {},
         {"W 16696+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type0 extra28"}, 152, Segs({0, 4, 5, 6})},
        {"150, direction 0: tile 0 clears 48", 150, 0, 0, {}, {}, 96, Segs({2, 4, 6, 8})},
        {"... tile 1 56", 150, 0, 1, {}, {"W 16679+0 32,32,4 @-16,-16,0 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"152's own extra", 152, 0, 3, {}, {"Limited seg1 type0 extra8"}, 120, Segs({1, 4, 5, 7})},
        {"banked: a second image in the plate 27 up, the lift chain ignored", 158, 0, 1, {.chain = true},
         {"W 16701+0 32,32,4 @-16,-16,0 from-16,-16", "W 16705+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"... one image in the other directions", 158, 1, 3, {},
         {"W 16702+0 32,32,4 @-16,-16,0 from-16,-16", "Post seg0 type0 extra0"}, 80, Segs({0, 4, 5, 6})},
        {"160 in direction 0 draws 159's direction 2, its plate with it", 160, 0, 1, {},
         {"W 16708+0 32,32,4 @-16,-16,0 from-16,-16", "W 16710+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"the sloped ones' plate 35 up", 163, 2, 2, {},
         {"W 16728+0 32,32,4 @-16,-16,0 from-16,-16", "W 16730+0 32,32,1 @-16,-16,35 from-16,-16"}, 96,
         Segs({0, 4, 5, 6})},
        {"... their posts limited", 164, 3, 3, {}, {"Limited seg3 type0 extra4"}, 104, Segs({3, 4, 7, 8})},
        {"166, direction 0: tile 0 clears 48", 166, 0, 0, {}, {}, 96, Segs({2, 4, 6, 8})},
        {"167, direction 1: every tile 56", 167, 1, 0, {}, {}, 104, Segs({3, 4, 7, 8})},
        {"170, direction 0: the raised plate alone", 170, 0, 1, {},
         {"W 16697+0 32,32,1 @-16,-16,27 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"171, direction 2: the same", 171, 2, 2, {}, {"W 16697+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"... its post on tile 3", 171, 2, 3, {}, {"Post seg2 type0 extra0"}, 80, Segs({2, 4, 6, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Types 121 and 122 are 118 and 119 from the other end: the direction turns by two and the tile
// becomes 3 - t. A tunnel belongs to one end of the piece only, so 118 in direction 0 pushes it on
// tile 0 and nothing on tile 3, while in direction 1 the steep end on tile 3 has it, 24 up.
TEST_F(Ride19PaintTest, BendsBetweenLevelAndSteepAndTheBlockPiece)
{
    // All four tiles draw, so an image is the base plus four per direction plus the tile. From
    // 16823, type 118 in direction 2, tile 3 is 16823 + 8 + 3 = 16834, the picture 121 shows in
    // direction 0, tile 0. The clearance grows towards the steep end: 48 on 118's first tile and
    // 80 on its last, which gives 96 and 128. The block piece shares the end station's images,
    // 16267 and 16268, plus two with the bit set.
    const TrackPaintCase cases[] = {
        {"level into steep, first tile: tunnel type 6", 118, 0, 0, {},
         {"W 16823+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra3", "Tunnel side0 type6 +0"}, 96, kAlongX},
        {"... its steep end seen in direction 1: a wall 99 high", 118, 1, 3, {},
         {"W 16830+0 1,32,99 @27,0,0", "Checkered seg4 type0 extra18", "Tunnel side1 type8 +24"}, 128, kAlongY},
        {"... in direction 0 the flat box", 118, 0, 3, {}, {"W 16826+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra18"},
         128, kAlongX},
        {"steep to level, first tile in direction 2: the wall", 119, 2, 0, {},
         {"W 16847+0 32,1,99 @0,27,0", "Checkered seg4 type0 extra20"}, 128, kAlongX},
        {"... its level end: type 6, 8 up", 119, 2, 3, {},
         {"W 16850+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra5", "Tunnel side0 type6 +8"}, 88, kAlongX},
        {"121 in direction 0, tile 0 is 118 in direction 2, tile 3", 121, 0, 0, {},
         {"W 16834+0 32,1,99 @0,27,0", "Checkered seg4 type0 extra18", "Tunnel side0 type8 +24"}, 128, kAlongX},
        {"121 in direction 1, tile 3 is 118 in direction 3, tile 0", 121, 1, 3, {},
         {"W 16835+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra3", "Tunnel side1 type6 +0"}, 96, kAlongY},
        {"122 in direction 3, tile 3 is 119 in direction 1, tile 0: type 7", 122, 3, 3, {},
         {"W 16843+0 1,32,99 @27,0,0", "Checkered seg4 type0 extra20"}, 128, kAlongY},
        {"block piece: a post on every tile", 216, 2, 0, {},
         {"W 16267+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, kAlongX},
        {"... two on while byte 1 bit 5 is set", 216, 3, 0, {.byte1 = 0x20},
         {"W 16270+0 20,32,4 @6,0,0", "Post seg4 type0 extra0", "Tunnel side1 type0 +0"}, 80, kAlongY},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

} // namespace
