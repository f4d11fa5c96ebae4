// Ride types 55 and 56's painters through the recording session: the level
// pieces, stations and block brake, the one-tile slopes and banked pieces,
// the S-bends, the quarter turns of seven and four tiles, the turns onto the
// diagonal, the diagonals level, sloped and banked, the pieces to and from
// the vertical and the three-tile drop and climb, each upright and inverted
// (element byte 6 bit 2), and the pieces between the two and the half
// turns, which draw alike whatever the flag; the two ride types draw alike.
#include <gtest/gtest.h>

#include <initializer_list>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride55PaintTest = TrackPainterFixture;
// The segments figure of a row is the set that the piece blocks. kAll stands where no segment
// stays free, and 0 where a tile only raises the general height or draws nothing.
constexpr int kAll = kSegmentsAll;
// Builds that set from segment numbers 0 to 8 at compile time. Segment 4 is in each list below;
// straight inverted track adds 6 and 7 along x, giving {4, 6, 7}, and 5 and 8 along y, giving {4,
// 5, 8}.
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
// Tested as a single bit, so other bits of byte 6 may be set as well: one level row passes 0x04 |
// 0x03 = 0x07 and still expects the inverted picture.
constexpr uint8_t kInverted = 0x04;
// The tile painted is (2, 2): the tile beyond a station's fence along x at
// view rotation 0 is (2, 1), along y (1, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// A tile is packed with y in the high byte and x in the low one, so (1, 2) becomes 0x0201 and (2,
// 1) becomes 0x0102. With the two swapped, the entrance would no longer lie beside the fence and
// StationNextImage would join the calls.
constexpr uint16_t kBesideY = 2 << 8 | 1;

// Each row gives the track type, direction and tile, the element's special settings, the calls
// expected, then the general support height and the blocked segments. The height is the base 48
// plus the clearance: 48 + 32 = 80. It is only ever raised, so a slot already at 0xFFFF stays
// there. Straight track repeats after two directions, so inverted direction 3 shows 26274 + (3 &
// 1) = 26275, with the box's x and y exchanged and the tunnel on side 1. The rows for 34 and 100
// expect 0 and 0, since a type without a painter must leave the support state untouched too.
const TrackPaintCase kLevelCases[] = {
    {"level, upright: the track on a checkered post", 0, 0, 0, {},
     {"W 15841+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"level, chain lift", 0, 1, 0, {.chain = true},
     {"W 15844+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra0", "Tunnel side1 type6 +0"}, 80, kAll},
    {"level, direction 2 draws direction 0", 0, 2, 0, {},
     {"W 15841+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"level, inverted: hung 24 higher, the post after the segments, the chain ignored", 0, 0, 0,
     {.chain = true, .byte6 = kInverted},
     {"W 26274+24 32,20,2 @0,6,-2", "Checkered seg4 type11 extra0 +36", "Tunnel side0 type6 +0"}, 80,
     Segs({4, 6, 7})},
    {"level, inverted, direction 3", 0, 3, 0, {.byte6 = kInverted | 0x03},
     {"W 26275+24 20,32,2 @6,0,-2", "Checkered seg4 type11 extra0 +36", "Tunnel side1 type6 +0"}, 80,
     Segs({4, 5, 8})},
    {"99, inverted: the taller box", 99, 1, 0, {.byte6 = kInverted},
     {"W 26597+24 20,32,4 @6,0,0", "Checkered seg4 type11 extra0 +36", "Tunnel side1 type6 +0"}, 80,
     Segs({4, 5, 8})},
    {"216: a post on every tile, byte 1 bit 5 moves the image on", 216, 2, 0, {.byte1 = 0x20},
     {"W 16257+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"216, inverted: byte 1 bit 5 too, the post checkered", 216, 0, 0, {.byte1 = 0x20, .byte6 = kInverted},
     {"W 26600+24 32,20,4 @0,6,0", "Checkered seg4 type11 extra0 +36", "Tunnel side0 type6 +0"}, 80,
     Segs({4, 6, 7})},
    {"a general support height above the clearance stays", 0, 0, 0, {.generalBefore = 0xFFFF},
     {"W 15841+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type6 +0"}, 0xFFFF, kAll},
    {"a track type the table lacks draws nothing, inverted or not", 34, 0, 0, {.byte6 = kInverted}, {}, 0, 0},
    {"... nor does 100", 100, 1, 0, {}, {}, 0, 0},
};

// The neighbour beside the fence counts only if both its tile and its station match. Byte 5 holds
// the station from bit 4 up: 0x20 >> 4 = 2 meets the exit of station 2, while 0x10 >> 4 = 1 does
// not, and StationNextImage then comes before the fence. The two posts stand under segments 5 and
// 8 along x, and under 6 and 7 along y. The inverted bit is ignored, so the posts there show no
// added height. Without a surface only the platform call drops out; the fence and the clearance
// stay.
const TrackPaintCase kStationCases[] = {
    {"station, no entrance beside: the next fence image", 2, 0, 0, {},
     {"StationSetStyle", "W 15845+0 32,26,2 @0,3,3", "Post seg5 type11 extra0", "Post seg8 type11 extra0",
      "Tunnel side0 type6 +0", "StationNextImage", "StationFence +9 along0 offset9",
      "StationPlatform +11 direction3 offset11"},
     80, kAll},
    {"the end piece beside its entrance, byte 1 bit 5: the first fence image, the image on by two", 1, 0, 0,
     {.byte1 = 0x20, .entrance = kBesideX},
     {"StationSetStyle", "W 15849+0 32,26,2 @0,3,3", "Post seg5 type11 extra0", "Post seg8 type11 extra0",
      "Tunnel side0 type6 +0", "StationFence +9 along0 offset9", "StationPlatform +11 direction3 offset11"},
     80, kAll},
    {"along y, the exit of station 2 beside; the inverted flag changes nothing", 3, 3, 0,
     {.byte5 = 0x20, .exit = kBesideY, .station = 2, .byte6 = kInverted},
     {"StationSetStyle", "W 15846+0 26,32,2 @3,0,3", "Post seg6 type11 extra0", "Post seg7 type11 extra0",
      "Tunnel side1 type6 +0", "StationFence +9 along1 offset9", "StationPlatform +11 direction2 offset11"},
     80, kAll},
    {"another station's exit is no neighbour", 3, 1, 0, {.byte5 = 0x10, .exit = kBesideY, .station = 2},
     {"StationSetStyle", "W 15846+0 26,32,2 @3,0,3", "Post seg6 type11 extra0", "Post seg7 type11 extra0",
      "Tunnel side1 type6 +0", "StationNextImage", "StationFence +9 along1 offset9",
      "StationPlatform +11 direction2 offset11"},
     80, kAll},
    {"no surface drawn: no platform", 2, 2, 0, {.surface = 0},
     {"StationSetStyle", "W 15845+0 32,26,2 @0,3,3", "Post seg5 type11 extra0", "Post seg8 type11 extra0",
      "Tunnel side0 type6 +0", "StationNextImage", "StationFence +9 along0 offset9"},
     80, kAll},
};

// The order of calls is part of the expectation: the plate goes down before the posts and the
// track. The plate's box is 2 high from 0, so the upright track's box starts at 3, clear of it.
// The first two device pictures follow the direction, 25670 + 3 = 25673 and 25670 + 2 = 25672, and
// their boxes mirror across the tile, x 26 in direction 0 becoming 6 in direction 2. Inverted
// track needs more room, 48 + 64 = 112 against 48 + 48 = 96, but the device stays 3 above the
// element.
const TrackPaintCase kBlockBrakeCases[] = {
    {"block brake: tunnel first, the plate, two posts, the track, the device", 114, 0, 0, {},
     {"Tunnel side0 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type11 extra0", "Post seg8 type11 extra0",
      "W 15841+0 32,20,1 @0,6,3", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31", "P 25664+3 1,1,20 @6,0"},
     96, kAll},
    {"a vehicle passed: the signal's second picture", 114, 3, 0, {.byte5 = 0x10},
     {"Tunnel side1 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg6 type11 extra0", "Post seg7 type11 extra0",
      "W 15842+0 20,32,1 @6,0,3", "P 25673+3 1,1,20 @0,26", "P 25673+3 1,1,20 @31,26", "P 25667+3 1,1,20 @31,6"},
     96, kAll},
    {"inverted: plate and posts stay low, the track hangs, the tunnel later, clearance 64", 114, 2, 0,
     {.byte6 = kInverted},
     {"P 22471+0 32,32,2 @0,0", "Post seg5 type11 extra0", "Post seg8 type11 extra0", "W 26274+24 32,20,4 @0,6,0",
      "Tunnel side0 type6 +0", "P 25672+3 1,1,20 @6,0", "P 25672+3 1,1,20 @6,31", "P 25662+3 1,1,20 @26,31"},
     112, kAll},
};

// A falling piece is drawn as its rising partner turned by two: 10 in direction 0 takes 4's chain
// picture for direction 2, 15945, one on from direction 1's 15944. Tunnel type 7 goes with a mouth
// 8 down, type 8 with one raised by 8, 24 or 56 as the slope steepens. Inverted slopes ignore the
// chain lift, and their checkered post moves from segment 4 to 5, 6 or 7 by direction; the steep
// piece and 7 have no inverted post. Clearance follows the slope: 48 + 56 = 104 for gentle, 48 +
// 104 = 152 for steep.
const TrackPaintCase kSlopeCases[] = {
    {"gentle, upright", 4, 0, 0, {},
     {"W 15915+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra8", "Tunnel side0 type7 -8"}, 104, kAll},
    {"gentle, chain lift", 4, 1, 0, {.chain = true},
     {"W 15944+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra8", "Tunnel side1 type8 +8"}, 104, kAll},
    {"gentle, inverted with the chain: no chain image", 4, 0, 0, {.chain = true, .byte6 = kInverted},
     {"W 26300+24 32,20,4 @0,6,16", "Checkered seg6 type11 extra0 +54", "Tunnel side0 type7 -8"}, 104,
     Segs({4, 6, 7})},
    {"10 is 4 turned by two", 10, 0, 0, {.chain = true},
     {"W 15945+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra8", "Tunnel side0 type8 +8"}, 104, kAll},
    {"10 inverted is 4's inverted twin turned by two", 10, 0, 0, {.byte6 = kInverted},
     {"W 26302+24 32,20,4 @0,6,16", "Checkered seg7 type11 extra0 +54", "Tunnel side0 type8 +8"}, 104,
     Segs({4, 6, 7})},
    {"steep from the low end: one tall thin image; no chain image", 5, 1, 0, {.chain = true},
     {"W 15932+0 1,32,99 @27,0,0", "Checkered seg4 type11 extra24", "Tunnel side1 type8 +56"}, 152, kAll},
    {"steep, inverted: no post", 5, 1, 0, {.byte6 = kInverted},
     {"W 26317+24 2,32,82 @4,0,-18", "Tunnel side1 type8 +56"}, 152, Segs({4, 5, 8})},
    {"steep, inverted, direction 3", 5, 3, 0, {.byte6 = kInverted},
     {"W 26319+24 20,32,4 @6,0,64", "Tunnel side1 type7 -8"}, 152, Segs({4, 5, 8})},
    {"level to gentle, inverted", 6, 3, 0, {.byte6 = kInverted},
     {"W 26295+24 20,32,4 @6,0,8", "Checkered seg5 type11 extra0 +46", "Tunnel side1 type6 +0"}, 96,
     Segs({4, 5, 8})},
    {"15 is 6 turned by two", 15, 1, 0, {.chain = true},
     {"W 15938+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra3", "Tunnel side1 type6 +0"}, 96, kAll},
    {"gentle to steep from the low end: the track and the wall", 7, 2, 0, {},
     {"W 15921+0 32,20,4 @0,6,0", "W 15924+0 32,1,67 @0,27,0", "Checkered seg4 type11 extra8",
      "Tunnel side0 type8 +24"},
     120, kAll},
    {"gentle to steep, inverted: two tall images, no post", 7, 1, 0, {.byte6 = kInverted},
     {"W 26308+24 10,32,50 @10,0,-18", "W 26305+24 2,32,50 @4,0,-18", "Tunnel side1 type8 +24"}, 120,
     Segs({4, 5, 8})},
    {"steep to gentle, inverted, direction 0: the post high up", 8, 0, 0, {.byte6 = kInverted},
     {"W 26310+24 32,20,4 @0,6,32", "Checkered seg6 type11 extra0 +68", "Tunnel side0 type7 -8"}, 120,
     Segs({4, 6, 7})},
    {"steep to gentle, inverted, direction 2", 8, 2, 0, {.byte6 = kInverted},
     {"W 26315+24 32,10,50 @0,10,-18", "W 26312+24 32,2,50 @0,4,-18", "Checkered seg7 type11 extra0 +68",
      "Tunnel side0 type8 +24"},
     120, Segs({4, 6, 7})},
    {"gentle to level", 9, 2, 0, {.chain = true},
     {"W 15941+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra6", "Tunnel side0 type14 +8"}, 88, kAll},
    {"12 inverted is 9's twin turned by two", 12, 1, 0, {.byte6 = kInverted},
     {"W 26299+24 20,32,4 @6,0,8", "Checkered seg5 type11 extra0 +44", "Tunnel side1 type6 -8"}, 88,
     Segs({4, 5, 8})},
};

// Upright banks may need a second image, the raised wall. The track's box runs from 6 to 6 + 20 =
// 26, and the wall gets its own box one unit thick at 27, 27 high on level pieces and 27 + 8 = 35
// high on 24 and 25. Whether there is a wall depends on the direction: 18 has one in direction 1,
// while 21 in direction 0, which is 18 in direction 2, has none. Inverted, one image in the usual
// box does for the whole piece, and a bank blocks six segments where level track blocks three.
const TrackPaintCase kBankCases[] = {
    {"banked to the left, direction 1: the track and its wall", 18, 1, 0, {.chain = true},
     {"W 15868+0 20,32,4 @6,0,0", "W 15876+0 1,32,27 @27,0,0", "Checkered seg4 type11 extra0",
      "Tunnel side1 type6 +0"},
     80, kAll},
    {"21 is 18 turned by two: no wall", 21, 0, 0, {},
     {"W 15869+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"... inverted: six segments of the other set", 21, 0, 0, {.byte6 = kInverted},
     {"W 26322+24 32,20,4 @0,6,-2", "Checkered seg4 type11 extra0 +36", "Tunnel side0 type6 +0"}, 80,
     Segs({0, 1, 4, 5, 6, 7})},
    {"banked to the right, direction 3: its wall", 19, 3, 0, {},
     {"W 15874+0 20,32,4 @6,0,0", "W 15878+0 1,32,27 @27,0,0", "Checkered seg4 type11 extra0",
      "Tunnel side1 type6 +0"},
     80, kAll},
    {"level to banked rise, direction 0", 24, 0, 0, {},
     {"W 15879+0 32,20,4 @0,6,0", "W 15883+0 32,1,35 @0,27,0", "Checkered seg4 type11 extra3",
      "Tunnel side0 type6 +0"},
     96, kAll},
    {"... inverted: the post under an edge middle", 24, 0, 0, {.byte6 = kInverted},
     {"W 26328+24 32,20,4 @0,6,8", "Checkered seg6 type11 extra0 +44", "Tunnel side0 type6 +0"}, 96,
     Segs({2, 3, 4, 6, 7, 8})},
    {"25, direction 2: the wall two on", 25, 2, 0, {},
     {"W 15887+0 32,20,4 @0,6,0", "W 15889+0 32,1,35 @0,27,0", "Checkered seg4 type11 extra3",
      "Tunnel side0 type8 +0"},
     96, kAll},
    {"26 inverted, direction 3", 26, 3, 0, {.byte6 = kInverted},
     {"W 26339+24 20,32,4 @6,0,8", "Checkered seg5 type11 extra0 +44", "Tunnel side1 type6 -8"}, 88,
     Segs({0, 2, 4, 5, 6, 8})},
    {"31 is 24 turned by two", 31, 1, 0, {},
     {"W 15882+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra3", "Tunnel side1 type6 +0"}, 96, kAll},
    {"banked, direction 0: the wall alone", 32, 0, 0, {},
     {"W 15903+0 32,1,27 @0,27,0", "Checkered seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"33 is 32 turned by two: the usual box", 33, 0, 0, {},
     {"W 15905+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"32 inverted, direction 1: the usual box", 32, 1, 0, {.byte6 = kInverted},
     {"W 26345+24 20,32,4 @6,0,-2", "Checkered seg4 type11 extra0 +36", "Tunnel side1 type6 +0"}, 80,
     Segs({1, 3, 4, 5, 7, 8})},
};

// Directions 2 and 3 have no pictures of their own: they are 0 and 1 with the tiles counted from
// the far end, tile t becoming 3 - t. Direction 3, tile 2 is thus direction 1, tile 1, and shows
// 15851 + 4 + 1 = 15856, as four pictures for direction 0 come before the four for direction 1.
// The exchange has to come before the post is chosen, or that tile would get none, as tile 2 does.
// It also moves the tunnel, which direction 2 pushes on tile 3 and not on tile 0.
const TrackPaintCase kSBendCases[] = {
    {"S-bend, tile 0", 38, 0, 0, {},
     {"W 15851+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"... inverted", 38, 0, 0, {.byte6 = kInverted},
     {"W 26276+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +36", "Tunnel side0 type6 +0"}, 80,
     Segs({0, 4, 6, 7})},
    {"direction 1, tile 1: a plain image, the one post with an extra", 38, 1, 1, {},
     {"P 15856+0 26,32,4 @0,0", "Post seg6 type11 extra1"}, 80, Segs({0, 2, 4, 5, 6, 8})},
    {"... inverted: a box at the tile's corner, no extra", 38, 1, 1, {.byte6 = kInverted},
     {"W 26281+24 26,32,4 @0,0,-2", "Post seg6 type11 extra0 +36"}, 80, Segs({0, 2, 4, 5, 6, 8})},
    {"tile 2 has no post", 38, 0, 2, {.chain = true}, {"W 15853+0 32,26,4 @0,6,0"}, 80, kAll},
    {"direction 2, tile 0 is direction 0, tile 3", 38, 2, 0, {},
     {"W 15854+0 32,20,4 @0,6,0", "Post seg4 type11 extra0"}, 80, kAll},
    {"direction 2, tile 3 is direction 0, tile 0", 38, 2, 3, {},
     {"W 15851+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"direction 3, tile 2 is direction 1, tile 1: no post of tile 2's", 38, 3, 2, {},
     {"P 15856+0 26,32,4 @0,0", "Post seg6 type11 extra1"}, 80, Segs({0, 2, 4, 5, 6, 8})},
    {"the other way, direction 0, tile 1", 39, 0, 1, {.byte6 = kInverted},
     {"W 26285+24 32,26,4 @0,6,-2", "Post seg8 type11 extra0 +36"}, 80, Segs({2, 3, 4, 6, 7, 8})},
    {"... direction 1, tile 3: the tunnel", 39, 1, 3, {},
     {"W 15866+0 20,32,4 @6,0,0", "Post seg4 type11 extra0", "Tunnel side1 type6 +0"}, 80, Segs({0, 4, 5, 8})},
};

// Seven tiles share five pictures per direction, since tiles 1 and 4 are empty. Tile 3 has the
// third, so direction 2, tile 3 shows 15947 + 2 * 5 + 2 = 15959. An empty tile still has to raise
// the general height to 80. Turns 16 and 22 are 17 and 23 one direction on, entered from the other
// end, but the tiles do not simply count back as 6 - t: tile 0 becomes 6, yet tile 1 becomes the
// empty tile 4. The banked turn's upright lid is a box 2 high from 27, which keeps it above the
// track's space.
const TrackPaintCase kSevenTurnCases[] = {
    {"large turn, tile 0", 17, 0, 0, {},
     {"W 15947+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"... inverted", 17, 0, 0, {.byte6 = kInverted},
     {"W 26348+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +36", "Tunnel side0 type6 +0"}, 80,
     Segs({2, 4, 5, 6, 7})},
    {"tile 1 only clears, inverted too", 17, 3, 1, {.byte6 = kInverted}, {}, 80, 0},
    {"direction 1, tile 0: fewer segments upright", 17, 1, 0, {},
     {"W 15952+0 20,32,4 @6,0,0", "Post seg4 type11 extra0"}, 80, Segs({3, 4, 5, 8})},
    {"direction 2, tile 3", 17, 2, 3, {}, {"W 15959+0 16,16,4 @16,16,0"}, 80, Segs({3, 4, 7, 8})},
    {"16, tile 0 is 17's direction 1, tile 6", 16, 0, 0, {},
     {"W 15956+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"16, tile 1 is 17's direction 1, tile 4: it only clears", 16, 0, 1, {}, {}, 80, 0},
    {"23, direction 1, tile 6: the track and its wall", 23, 1, 6, {},
     {"W 15976+0 32,20,4 @0,6,0", "W 15987+0 32,1,27 @0,27,0", "Post seg4 type11 extra0",
      "Tunnel side0 type6 +0"},
     80, kAll},
    {"23, direction 2, tile 5: a lid high over the tile", 23, 2, 5, {}, {"W 15980+0 16,32,2 @0,0,27"}, 80,
     Segs({0, 2, 4, 5, 6, 8})},
    {"... inverted: the plain call, the usual lengths", 23, 2, 5, {.byte6 = kInverted},
     {"P 26405+24 16,32,4 @0,0"}, 80, Segs({0, 2, 4, 5, 6, 8})},
    {"23, direction 2, tile 6: a wall alone", 23, 2, 6, {},
     {"W 15981+0 1,32,27 @27,0,0", "Post seg4 type11 extra0"}, 80, Segs({2, 4, 5, 8})},
    {"23, direction 3, tile 0 inverted: its box at the image", 23, 3, 0, {.byte6 = kInverted},
     {"W 26407+24 20,32,4 @6,0,0", "Post seg4 type11 extra0 +36", "Tunnel side1 type6 +0"}, 80,
     Segs({0, 4, 5, 7, 8})},
    {"22, direction 3, tile 0 is 23's direction 0, tile 6", 22, 3, 0, {.byte6 = kInverted},
     {"W 26396+24 20,32,4 @6,0,0", "Post seg4 type11 extra0 +36", "Tunnel side1 type6 +0"}, 80,
     Segs({1, 4, 5, 6, 8})},
};

// The track changes height on the way: in 189 tiles 0 and 1 hang 24 above the element and tile 2
// sits on it. The posts follow, at +36 on tile 0, none on tile 1 and at +0 on tile 2. 187 and 188
// are 189 and 190 turned by two with the tiles reversed, so 187 in direction 2, tile 2 is 189 in
// direction 0, tile 2 - 2 = 0, picture 26412. In direction 0, 189 blocks {2, 3, 4, 6, 7, 8} and
// 190 the mirrored {0, 1, 4, 5, 6, 7}.
const TrackPaintCase kLinkCases[] = {
    {"into the upright track, tile 0: hung, the post after the segments", 189, 0, 0, {},
     {"P 26412+24 32,20,4 @0,6", "Post seg4 type11 extra0 +36", "Tunnel side0 type6 +0"}, 80,
     Segs({2, 3, 4, 6, 7, 8})},
    {"tile 1: hung, no post; the flags change nothing", 189, 0, 1, {.chain = true, .byte6 = kInverted},
     {"P 26413+24 32,20,4 @0,6"}, 80, Segs({2, 3, 4, 6, 7, 8})},
    {"tile 2: low on its post", 189, 0, 2, {}, {"P 26414+0 32,20,4 @0,6", "Post seg4 type11 extra0"}, 80,
     Segs({2, 3, 4, 6, 7, 8})},
    {"direction 1, tile 2: the tunnel on side 1", 189, 1, 2, {},
     {"P 26420+0 20,32,4 @6,0", "Post seg4 type11 extra0", "Tunnel side1 type6 +0"}, 80, Segs({1, 3, 4, 5, 7, 8})},
    {"187, tile 0 is 189's direction 2, tile 2", 187, 0, 0, {},
     {"P 26415+0 32,20,4 @0,6", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, Segs({0, 1, 4, 5, 6, 7})},
    {"187, direction 2, tile 2 hangs its post and pushes the tunnel", 187, 2, 2, {},
     {"P 26412+24 32,20,4 @0,6", "Post seg4 type11 extra0 +36", "Tunnel side0 type6 +0"}, 80,
     Segs({2, 3, 4, 6, 7, 8})},
    {"190 blocks the other side", 190, 0, 1, {}, {"P 26425+24 32,20,4 @0,6"}, 80, Segs({0, 1, 4, 5, 6, 7})},
    {"188, direction 1, tile 0 is 190's direction 3, tile 2", 188, 1, 0, {},
     {"P 26433+0 20,32,4 @6,0", "Post seg4 type11 extra0"}, 80, Segs({1, 3, 4, 5, 7, 8})},
    {"a tile beyond the three draws nothing", 189, 0, 3, {}, {}, 0, 0},
};

// A half turn is two quarters laid end to end, and the quarter is the direction plus its place in
// the turn: direction 3, tile 4 uses quarter (3 + 1) & 3 = 0, picture 16213. A quarter of 88 has
// three pictures, so tile 7 shows 16213 + 3 + 2 = 16218. In the large turn a quarter has seven
// tiles and five pictures, so tile 12 is tile 5 of the second quarter: 16169 + 5 + 3 = 16177. The
// rise starts again with the second quarter, which is why the post on 88's tile 4 goes back to
// extra 2.
const TrackPaintCase kHalfTurnCases[] = {
    {"half turn, tile 0: the post's extra of the low end", 88, 0, 0, {},
     {"W 16213+0 32,20,4 @0,6,0", "Post seg4 type11 extra2", "Tunnel side0 type6 +0"}, 80, kAll},
    {"tile 3: the high end's extra and tunnel", 88, 0, 3, {},
     {"W 16215+0 20,32,4 @6,0,0", "Post seg4 type11 extra6", "Tunnel side1 type6 +8"}, 80, kAll},
    {"tile 4 is the next quarter's first, its own segments", 88, 0, 4, {.byte6 = kInverted},
     {"W 16216+0 20,32,4 @6,0,0", "Post seg4 type11 extra2"}, 80, Segs({3, 4, 5, 7, 8})},
    {"tile 7: the track and its wall", 88, 0, 7, {},
     {"W 16218+0 32,20,4 @0,6,0", "W 16225+0 32,1,27 @0,27,0", "Post seg4 type11 extra6", "Tunnel side0 type6 +8"},
     80, kAll},
    {"direction 3, tile 4 is quarter 0's first", 88, 3, 4, {},
     {"W 16213+0 32,20,4 @0,6,0", "Post seg4 type11 extra2", "Tunnel side0 type6 +0"}, 80, kAll},
    {"89, tile 0 is 88's tile 7", 89, 0, 0, {},
     {"W 16218+0 32,20,4 @0,6,0", "W 16225+0 32,1,27 @0,27,0", "Post seg4 type11 extra6", "Tunnel side0 type6 +8"},
     80, kAll},
    {"89, tile 1 is 88's empty tile 5", 89, 0, 1, {}, {}, 80, 0},
    {"90, direction 2, tile 3: the extras and offsets the other way round", 90, 2, 3, {},
     {"W 16235+0 1,32,27 @27,0,0", "Post seg4 type11 extra2"}, 80, Segs({2, 4, 5, 6, 8})},
    {"large half turn, tile 0", 92, 0, 0, {},
     {"W 16169+0 32,20,4 @0,6,0", "Post seg4 type11 extra1", "Tunnel side0 type6 +0"}, 80, kAll},
    {"94, tile 0: extra 7, the tunnel 8 up", 94, 0, 0, {},
     {"W 16191+0 32,20,4 @0,6,0", "Post seg4 type11 extra7", "Tunnel side0 type6 +8"}, 80, kAll},
    {"93, tile 2 is 92's tile 12", 93, 0, 2, {}, {"W 16177+0 32,16,4 @0,0,0"}, 80, Segs({0, 1, 4, 5, 6, 7})},
    {"93, tile 1 is 92's empty tile 11", 93, 0, 1, {}, {}, 80, 0},
    {"92, direction 2, tile 2: a lid high over the tile", 92, 2, 2, {}, {"W 16180+0 32,16,2 @0,0,27"}, 80,
     Segs({0, 1, 4, 5, 6, 7})},
    {"92, direction 2, tile 7: quarter 3's first, its wall", 92, 2, 7, {},
     {"W 16184+0 20,32,4 @6,0,0", "W 16190+0 1,32,27 @27,0,0", "Post seg4 type11 extra1", "Tunnel side1 type6 +0"},
     80, Segs({0, 4, 5, 6, 8})},
};

// The piece covers a square of four tiles but has one picture, which a single tile draws: tile 1
// in direction 0, tile 3 in direction 1 and tile 0 in direction 3. Its box of 32 by 32 starts at
// -16,-16 so that it is centred on the corner the four tiles share. Each tile blocks one corner
// segment, the two edges beside it and segment 4, such as {1, 4, 5, 7}, and the four sets together
// cover the nine segments. In direction 1 the picture and the post fall on the same tile, so both
// use the corner of segment 0.
const TrackPaintCase kDiagonalCases[] = {
    {"diagonal, direction 0, tile 0: its quarter only, inverted too", 141, 0, 0, {.byte6 = kInverted}, {}, 80,
     Segs({2, 4, 6, 8})},
    {"tile 1 draws the track over the square's middle", 141, 0, 1, {},
     {"W 16079+0 32,32,4 @-16,-16,0 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
    {"... its chain-lift image", 141, 0, 1, {.chain = true}, {"W 16141+0 32,32,4 @-16,-16,0 from-16,-16"}, 80,
     Segs({0, 4, 5, 6})},
    {"... inverted with the chain", 141, 0, 1, {.chain = true, .byte6 = kInverted},
     {"W 26528+24 32,32,4 @-16,-16,-2 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
    {"tile 3 posts under its corner", 141, 0, 3, {}, {"Post seg1 type11 extra0"}, 80, Segs({1, 4, 5, 7})},
    {"... inverted: the post after the segments", 141, 0, 3, {.byte6 = kInverted},
     {"Post seg1 type11 extra0 +36"}, 80, Segs({1, 4, 5, 7})},
    {"direction 1: image and post on tile 3", 141, 1, 3, {},
     {"W 16080+0 32,32,4 @-16,-16,0 from-16,-16", "Post seg0 type11 extra0"}, 80, Segs({0, 4, 5, 6})},
    {"... inverted", 141, 1, 3, {.byte6 = kInverted},
     {"W 26501+24 32,32,4 @-16,-16,-2 from-16,-16", "Post seg0 type11 extra0 +36"}, 80, Segs({0, 4, 5, 6})},
    {"direction 3: the image on tile 0", 141, 3, 0, {}, {"W 16082+0 32,32,4 @-16,-16,0 from-16,-16"}, 80,
     Segs({0, 4, 5, 6})},
};

// A reversed diagonal borrows its partner's picture for the opposite direction but keeps its own
// tile and corner: 151 in direction 3 shows 146's direction 1 picture, 16100, on tile 0, where
// direction 3 draws. Upright posts use limited braces and carry the slope in the extra. Inverted,
// 142 and 147 change to plain posts and carry it in the height, +48 and +42, while 143 and 146
// keep limited braces at +36 with the upright extra. Clearance is 48 + 56 = 104 for 142 and 48 +
// 104 = 152 for 143.
const TrackPaintCase kSlopedDiagonalCases[] = {
    {"direction 0, tile 0 only blocks its quarter, inverted too", 142, 0, 0, {.byte6 = kInverted}, {}, 104,
     Segs({2, 4, 6, 8})},
    {"rising diagonal, the image tile", 142, 0, 1, {}, {"W 16091+0 32,32,4 @-16,-16,0 from-16,-16"}, 104,
     Segs({0, 4, 5, 6})},
    {"... on a chain lift", 142, 0, 1, {.chain = true}, {"W 16153+0 32,32,4 @-16,-16,0 from-16,-16"}, 104,
     Segs({0, 4, 5, 6})},
    {"... inverted on a chain lift: its own chain picture, the box 16 up", 142, 0, 1,
     {.chain = true, .byte6 = kInverted}, {"W 26540+24 32,32,4 @-16,-16,16 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
    {"tile 3: a post of limited braces before the segments", 142, 0, 3, {}, {"Limited seg1 type11 extra8"}, 104,
     Segs({1, 4, 5, 7})},
    {"... inverted: a plain post, higher, after the segments", 142, 0, 3, {.byte6 = kInverted},
     {"Post seg1 type11 extra0 +48"}, 104, Segs({1, 4, 5, 7})},
    {"direction 1: image and post on tile 3", 142, 1, 3, {.chain = true},
     {"W 16154+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type11 extra8"}, 104, Segs({0, 4, 5, 6})},
    {"... inverted", 142, 1, 3, {.chain = true, .byte6 = kInverted},
     {"W 26541+24 32,32,4 @-16,-16,16 from-16,-16", "Post seg0 type11 extra0 +48"}, 104, Segs({0, 4, 5, 6})},
    {"148 shows 142's pictures turned round: a chain picture upright", 148, 0, 1, {.chain = true},
     {"W 16155+0 32,32,4 @-16,-16,0 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
    {"... none inverted", 148, 0, 1, {.chain = true, .byte6 = kInverted},
     {"W 26514+24 32,32,4 @-16,-16,16 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
    {"153 draws 144's direction-2 picture on its own image tile", 153, 0, 1, {},
     {"W 16085+0 32,32,4 @-16,-16,0 from-16,-16"}, 96, Segs({0, 4, 5, 6})},
    {"... its post under segment 1 with no extra", 153, 0, 3, {}, {"Limited seg1 type11 extra0"}, 96,
     Segs({1, 4, 5, 7})},
    {"steep, direction 1: extra 36", 143, 1, 3, {},
     {"W 16104+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type11 extra36"}, 152, Segs({0, 4, 5, 6})},
    {"... inverted: limited braces again, 36 up, the same extra, its own box", 143, 1, 3, {.byte6 = kInverted},
     {"W 26525+24 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type11 extra36 +36"}, 152, Segs({0, 4, 5, 6})},
    {"steep, direction 2, inverted: extra 32, the box 64 up", 143, 2, 2, {.byte6 = kInverted},
     {"W 26526+24 32,32,4 @-16,-16,64 from-16,-16"}, 152, Segs({0, 4, 5, 6})},
    {"146, direction 1: a quarter box at the corner", 146, 1, 3, {},
     {"W 16100+0 16,16,4 @0,0,0 from-16,-16", "Limited seg0 type11 extra21"}, 120, Segs({0, 4, 5, 6})},
    {"... inverted, its box 32 up", 146, 1, 3, {.byte6 = kInverted},
     {"W 26521+24 16,16,4 @0,0,32 from-16,-16", "Limited seg0 type11 extra21 +36"}, 120, Segs({0, 4, 5, 6})},
    {"151 keeps that box where it draws the picture", 151, 3, 0, {},
     {"W 16100+0 16,16,4 @0,0,0 from-16,-16"}, 120, Segs({0, 4, 5, 6})},
    {"150, direction 0, tile 0 clears less", 150, 0, 0, {}, {}, 96, Segs({2, 4, 6, 8})},
    {"... its tile 1 as the rest", 150, 0, 1, {}, {"W 16089+0 32,32,4 @-16,-16,0 from-16,-16"}, 104,
     Segs({0, 4, 5, 6})},
    {"147, tile 3 inverted", 147, 2, 3, {.byte6 = kInverted}, {"Post seg2 type11 extra0 +42"}, 104,
     Segs({2, 4, 6, 8})},
    {"a tile beyond the four draws nothing", 145, 0, 4, {}, {}, 0, 0},
};

// A fifth segment sets these apart from the level diagonal. Inverted banks reach past their own
// quarter, so tile 3 of 170 in direction 0 blocks segment 3 besides {1, 4, 5, 7}. In 171 the tile
// that does so depends on the direction: in direction 1 tile 3 adds segment 2, but in direction 3
// tile 3 keeps its four and tile 2 adds segment 1. The row for 142 stands here as the contrast,
// with four segments on the same tile. The upright lid is a box 1 high at 27, shown by 170 in
// direction 0 and so by 171 in direction 2.
const TrackPaintCase kBankedDiagonalCases[] = {
    {"level bank, direction 0: a thin lid", 170, 0, 1, {}, {"W 16107+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
     Segs({0, 4, 5, 6})},
    {"... inverted: the usual box", 170, 0, 1, {.byte6 = kInverted},
     {"W 26544+24 32,32,4 @-16,-16,-2 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
    {"tile 3 upright: a plain post, four segments", 170, 0, 3, {}, {"Post seg1 type11 extra0"}, 80,
     Segs({1, 4, 5, 7})},
    {"... inverted: five segments, then the post", 170, 0, 3, {.byte6 = kInverted},
     {"Post seg1 type11 extra0 +36"}, 80, Segs({1, 3, 4, 5, 7})},
    {"142 there takes four before its post", 142, 0, 3, {.byte6 = kInverted}, {"Post seg1 type11 extra0 +48"}, 104,
     Segs({1, 4, 5, 7})},
    {"171, direction 2: 170's thin lid on tile 2", 171, 2, 2, {},
     {"W 16107+0 32,32,1 @-16,-16,27 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
    {"171, direction 1, tile 3 inverted: the other corner", 171, 1, 3, {.byte6 = kInverted},
     {"W 26547+24 32,32,4 @-16,-16,-2 from-16,-16", "Post seg0 type11 extra0 +36"}, 80, Segs({0, 2, 4, 5, 6})},
    {"171, direction 3: tile 3 inverted takes four", 171, 3, 3, {.byte6 = kInverted},
     {"Post seg3 type11 extra0 +36"}, 80, Segs({3, 4, 7, 8})},
    {"... and tile 2 inverted the fifth", 171, 3, 2, {.byte6 = kInverted}, {}, 80, Segs({1, 2, 4, 6, 8})},
    {"... but not upright", 171, 3, 2, {}, {}, 80, Segs({2, 4, 6, 8})},
};

// The second, thin picture belongs to one direction of a piece and lies after its four ordinary
// ones: 158 in direction 0 shows 16111 and 16111 + 4 = 16115. For 159 it goes with the third
// picture, so it turns up in 160 at direction 0 as 16118 with 16120. Its box starts at 27 on level
// pieces and at 27 + 8 = 35 on sloped ones. Inverted, it is left out, and the post height grows
// with the slope: 36 for 158, 40 for 162 and 42 for 164. Clearance varies by tile too: 166 takes
// 48 + 48 = 96 on tile 0 in direction 0 and 48 + 56 = 104 elsewhere.
const TrackPaintCase kBankingDiagonalCases[] = {
    {"into a bank, tile 0 only blocks its quarter", 158, 0, 0, {.byte6 = kInverted}, {}, 80, Segs({2, 4, 6, 8})},
    {"... the picture and its thin second picture 27 up", 158, 0, 1, {},
     {"W 16111+0 32,32,4 @-16,-16,0 from-16,-16", "W 16115+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
     Segs({0, 4, 5, 6})},
    {"... inverted: one picture alone; the chain lift changes nothing", 158, 0, 1,
     {.chain = true, .byte6 = kInverted}, {"W 26548+24 32,32,4 @-16,-16,-2 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
    {"... tile 3: a plain post before four segments", 158, 0, 3, {}, {"Post seg1 type11 extra0"}, 80,
     Segs({1, 4, 5, 7})},
    {"... inverted: five segments, then the post", 158, 0, 3, {.byte6 = kInverted}, {"Post seg1 type11 extra0 +36"},
     80, Segs({1, 3, 4, 5, 7})},
    {"other directions: one picture", 158, 2, 2, {.chain = true}, {"W 16113+0 32,32,4 @-16,-16,0 from-16,-16"}, 80,
     Segs({0, 4, 5, 6})},
    {"direction 1: picture, then post, on tile 3", 159, 1, 3, {},
     {"W 16117+0 32,32,4 @-16,-16,0 from-16,-16", "Post seg0 type11 extra0"}, 80, Segs({0, 4, 5, 6})},
    {"... inverted: picture, segments, post", 159, 1, 3, {.byte6 = kInverted},
     {"W 26553+24 32,32,4 @-16,-16,-2 from-16,-16", "Post seg0 type11 extra0 +36"}, 80, Segs({0, 2, 4, 5, 6})},
    {"160 shows 159's pictures turned round, the thin one in direction 0", 160, 0, 1, {},
     {"W 16118+0 32,32,4 @-16,-16,0 from-16,-16", "W 16120+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
     Segs({0, 4, 5, 6})},
    {"... its own corner inverted", 160, 0, 3, {.byte6 = kInverted}, {"Post seg1 type11 extra0 +36"}, 80,
     Segs({1, 3, 4, 5, 7})},
    {"161 takes 159's corner", 161, 3, 3, {.byte6 = kInverted}, {"Post seg3 type11 extra0 +36"}, 80,
     Segs({1, 3, 4, 7, 8})},
    {"161, direction 2: 158's thin picture", 161, 2, 2, {},
     {"W 16111+0 32,32,4 @-16,-16,0 from-16,-16", "W 16115+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
     Segs({0, 4, 5, 6})},
    {"up into a bank: the thin picture 35 up", 164, 0, 1, {},
     {"W 16121+0 32,32,4 @-16,-16,0 from-16,-16", "W 16125+0 32,32,1 @-16,-16,35 from-16,-16"}, 104,
     Segs({0, 4, 5, 6})},
    {"... tile 3: limited braces before the segments", 164, 2, 3, {}, {"Limited seg2 type11 extra4"}, 104,
     Segs({2, 4, 6, 8})},
    {"... inverted: a plain post 42 up after them, no extra", 164, 2, 3, {.byte6 = kInverted},
     {"Post seg2 type11 extra0 +42"}, 104, Segs({2, 4, 6, 8})},
    {"... inverted picture, the box 8 up", 164, 3, 0, {.byte6 = kInverted},
     {"W 26559+24 32,32,4 @-16,-16,8 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
    {"162 there takes four segments", 162, 0, 3, {.byte6 = kInverted}, {"Post seg1 type11 extra0 +40"}, 96,
     Segs({1, 4, 5, 7})},
    {"166, direction 0, tile 0 clears less", 166, 0, 0, {}, {}, 96, Segs({2, 4, 6, 8})},
    {"... 167 too", 167, 0, 0, {.byte6 = kInverted}, {}, 96, Segs({2, 4, 6, 8})},
    {"... 166's other tiles as the rest", 166, 1, 0, {}, {}, 104, Segs({3, 4, 7, 8})},
    {"166, direction 0: 165's thin picture", 166, 0, 1, {},
     {"W 16128+0 32,32,4 @-16,-16,0 from-16,-16", "W 16130+0 32,32,1 @-16,-16,35 from-16,-16"}, 104,
     Segs({0, 4, 5, 6})},
    {"169, direction 2: 162's thin picture", 169, 2, 2, {},
     {"W 16131+0 32,32,4 @-16,-16,0 from-16,-16", "W 16135+0 32,32,1 @-16,-16,35 from-16,-16"}, 96,
     Segs({0, 4, 5, 6})},
    {"168, direction 1, tile 3", 168, 1, 3, {},
     {"W 16139+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type11 extra0"}, 96, Segs({0, 4, 5, 6})},
};

// Side 2 carries the vertical entry, at +56 for 128 and +32 for 126, whatever the direction. The
// ordinary side tunnel is separate: 128 adds it in directions 0 and 3, but 130 has none in
// direction 0 and one in 1 and 2. Inverted, its type changes from 7 to 4 or from 8 to 5, and 128
// and 130 clear 16 more, 48 + 72 = 120 against 48 + 56 = 104 for 128. Partners differ in how they
// treat the tile number: 128, 131 and 126 draw nothing on their second tile, while 129 and 130
// draw whatever it is.
const TrackPaintCase kVerticalCases[] = {
    {"vertical up: the vertical entry, then the side tunnel after the segments", 128, 0, 0, {},
     {"W 16157+0 32,20,4 @0,6,0", "Tunnel side2 type6 +56", "Tunnel side0 type7 -8"}, 104, Segs({4, 6, 7})},
    {"... inverted: hung, its box 56 up, the side tunnel of type 4, clearance 72", 128, 0, 0, {.byte6 = kInverted},
     {"W 26572+24 32,20,4 @0,6,56", "Tunnel side2 type6 +56", "Tunnel side0 type4 -8"}, 120, Segs({4, 6, 7})},
    {"direction 1: the vertical entry alone", 128, 1, 0, {.chain = true},
     {"W 16158+0 20,2,56 @6,24,0", "Tunnel side2 type6 +56"}, 104, Segs({4, 5, 8})},
    {"its second tile draws nothing, in either variant", 128, 0, 1, {.byte6 = kInverted}, {}, 0, 0},
    {"129 is 128 turned by two, whatever the sequence", 129, 0, 1, {},
     {"W 16159+0 2,20,56 @24,6,0", "Tunnel side2 type6 +56"}, 104, Segs({4, 6, 7})},
    {"129, direction 1 inverted is 128's direction 3", 129, 1, 0, {.byte6 = kInverted},
     {"W 26575+24 20,32,4 @6,0,56", "Tunnel side2 type6 +56", "Tunnel side1 type4 -8"}, 120, Segs({4, 5, 8})},
    {"vertical down, direction 1: the side tunnel 48 up", 130, 1, 0, {},
     {"W 16162+0 20,2,32 @6,39,8", "Tunnel side1 type8 +48"}, 128, Segs({4, 5, 8})},
    {"... inverted: the box reaches below the image, tunnel type 5", 130, 1, 0, {.byte6 = kInverted},
     {"W 26577+24 2,32,56 @4,0,-18", "Tunnel side1 type5 +48"}, 144, Segs({4, 5, 8})},
    {"130, direction 0: no tunnel; any sequence draws", 130, 0, 1, {}, {"W 16161+0 6,20,4 @0,6,2"}, 128,
     Segs({4, 6, 7})},
    {"131 is 130 turned by two", 131, 0, 0, {},
     {"W 16163+0 2,20,32 @39,6,8", "Tunnel side0 type8 +48"}, 128, Segs({4, 6, 7})},
    {"... its second tile draws nothing", 131, 0, 1, {}, {}, 0, 0},
    {"steep to vertical: the vertical entry", 126, 0, 0, {},
     {"W 16165+0 2,20,32 @4,6,8", "Tunnel side2 type6 +32"}, 80, Segs({4, 6, 7})},
    {"... inverted, direction 2", 126, 2, 0, {.byte6 = kInverted},
     {"W 26582+24 32,2,32 @0,4,-18", "Tunnel side2 type6 +32"}, 80, Segs({4, 6, 7})},
    {"... its second tile draws nothing, inverted too", 126, 0, 1, {.byte6 = kInverted}, {}, 0, 0},
    {"127 is 126 turned by two", 127, 3, 0, {}, {"W 16166+0 20,2,32 @6,24,8", "Tunnel side2 type6 +32"}, 80,
     Segs({4, 5, 8})},
};

// The drop and the climb use the same two picture sets the other way round: 206 takes the second
// set upright and the first inverted, 253 the first upright and the second inverted. The second
// set is drawn 16 up, and the drop's clearance includes that raise: tile 0 gives 48 + 16 + 48 =
// 112 upright but 48 + 48 = 96 inverted. An upright climb passes the drop's tiles backwards, so
// its tile 2 is the drop's tile 0. The blocked segments stay {4, 5, 8} in each direction, where
// other straight pieces change to {4, 6, 7} along x.
const TrackPaintCase kDropCases[] = {
    {"the drop, tile 0: the second set raised 16, its tunnel with it", 206, 0, 0, {},
     {"W 26586+16 32,20,4 @0,6,0", "Tunnel side0 type6 +16 +16"}, 112, Segs({4, 5, 8})},
    {"... inverted: the first set at the element's height", 206, 0, 0, {.byte6 = kInverted},
     {"W 16243+0 32,20,4 @0,6,24", "Tunnel side0 type6 +16"}, 96, Segs({4, 5, 8})},
    {"253's last tile draws that very tile", 253, 0, 2, {},
     {"W 16243+0 32,20,4 @0,6,24", "Tunnel side0 type6 +16"}, 96, Segs({4, 5, 8})},
    {"254, direction 2, tile 1: a low box", 254, 2, 1, {}, {"W 26591+16 2,20,4 @0,6,2"}, 128, Segs({4, 5, 8})},
    {"... inverted: a tall one", 254, 2, 1, {.byte6 = kInverted}, {"W 16248+0 2,20,64 @24,6,8"}, 112,
     Segs({4, 5, 8})},
    {"the drop's fourth tile draws nothing, in either variant", 206, 1, 3, {.byte6 = kInverted}, {}, 0, 0},
    {"direction 3, tile 2: box y 29", 206, 3, 2, {}, {"W 26593+16 20,2,32 @6,29,8"}, 152, Segs({4, 5, 8})},
    {"the climb, direction 1, tile 0: the drop's last tile", 253, 1, 0, {.chain = true},
     {"W 16244+0 20,2,32 @6,24,8"}, 136, Segs({4, 5, 8})},
    {"... inverted: the second set raised 16, as the drop draws it", 253, 1, 0, {.byte6 = kInverted},
     {"W 26587+16 20,2,32 @6,0,8"}, 120, Segs({4, 5, 8})},
    {"the climb inverted, direction 3, tile 2: the tunnel 16 up", 255, 3, 2, {.byte6 = kInverted},
     {"W 26595+16 20,32,4 @6,0,0", "Tunnel side1 type6 +16 +16"}, 80, Segs({4, 5, 8})},
    {"directions 1 and 2 push no tunnel", 206, 2, 0, {}, {"W 26592+16 2,20,4 @0,6,2"}, 112, Segs({4, 5, 8})},
    {"the climb has three tiles", 253, 0, 3, {}, {}, 0, 0},
};

// Four tiles share three pictures per direction, tile 1 being empty, so 43 in direction 1, tile 2
// shows 15989 + 3 + 1 = 15993. The opposite turn is found one direction on, with tiles 0 and 3
// exchanged and tile 2 kept; direction 3 wraps round to (3 + 1) & 3 = 0. The order on a post tile
// differs by variant: upright the post goes up before the segments are blocked, inverted the
// segments come first and the post follows at +36. Upright 45 needs its own boxes, a wall 27 high
// or a lid 2 high at 27; inverted it goes back to 43's.
const TrackPaintCase kTurnCases[] = {
    {"turn, tile 0: the post first, then every segment", 43, 0, 0, {},
     {"W 15989+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"turn, tile 0 inverted: fewer segments, then the post on its brace", 43, 0, 0, {.byte6 = kInverted},
     {"W 26368+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +36", "Tunnel side0 type6 +0"}, 80,
     Segs({2, 4, 5, 6, 7})},
    {"tile 1 only clears, in either variant", 43, 2, 1, {.byte6 = kInverted}, {}, 80, 0},
    {"direction 1, tile 0: a post but four segments, no tunnel", 43, 1, 0, {},
     {"W 15992+0 20,32,4 @6,0,0", "Post seg4 type11 extra0"}, 80, Segs({3, 4, 5, 8})},
    {"direction 2, tile 0: every segment, no tunnel", 43, 2, 0, {.chain = true},
     {"W 15995+0 32,20,4 @0,6,0", "Post seg4 type11 extra0"}, 80, kAll},
    {"direction 3, tile 2 inverted: no post", 43, 3, 2, {.byte6 = kInverted},
     {"W 26378+24 16,16,4 @0,16,-2"}, 80, Segs({2, 4, 6, 8})},
    {"42, tile 0 is 43's direction 1, tile 3", 42, 0, 0, {},
     {"W 15994+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"42, tile 2 is 43's direction 1, tile 2", 42, 0, 2, {},
     {"W 15993+0 16,16,4 @16,0,0"}, 80, Segs({1, 4, 5, 7})},
    {"42, direction 3, tile 3 is 43's direction 0, tile 0 inverted", 42, 3, 3, {.byte6 = kInverted},
     {"W 26368+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +36", "Tunnel side0 type6 +0"}, 80,
     Segs({2, 4, 5, 6, 7})},
    {"45, direction 1, tile 3: the track and its wall", 45, 1, 3, {},
     {"W 16006+0 32,20,4 @0,6,0", "W 16013+0 32,1,27 @0,27,0", "Post seg4 type11 extra0",
      "Tunnel side0 type6 +0"},
     80, kAll},
    {"... inverted: one image in 43's box", 45, 1, 3, {.byte6 = kInverted},
     {"W 26385+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +36", "Tunnel side0 type6 +0"}, 80,
     Segs({0, 4, 6, 7, 8})},
    {"45, direction 2, tile 2: a lid high over the tile", 45, 2, 2, {},
     {"W 16008+0 16,16,2 @0,0,27"}, 80, Segs({0, 4, 5, 6})},
    {"... inverted: 43's box", 45, 2, 2, {.byte6 = kInverted},
     {"W 26387+24 16,16,4 @0,0,-2"}, 80, Segs({0, 4, 5, 6})},
    {"45, direction 3, tile 0: the track and a wall along y", 45, 3, 0, {},
     {"W 16010+0 20,32,4 @6,0,0", "W 16014+0 1,32,27 @27,0,0", "Post seg4 type11 extra0",
      "Tunnel side1 type6 +0"},
     80, Segs({0, 4, 5, 8})},
    {"44, direction 3, tile 0 is 45's direction 0, tile 3", 44, 3, 0, {},
     {"W 16003+0 20,32,4 @6,0,0", "Post seg4 type11 extra0", "Tunnel side1 type6 +0"}, 80, kAll},
    {"a turn's tile beyond its four draws nothing", 43, 0, 4, {}, {}, 0, 0},
};

// Five tiles share four pictures per direction, tile 3 being empty, so direction 3, tile 4 shows
// 16031 + 3 * 4 + 3 = 16046. The way back is not a plain count from the other end: 135's tiles 0,
// 1 and 2 are 134's 4, 2 and 3. The direction shifts as well, by two for 135 and 139 but by three
// for 136 and 140, so 136 in direction 0 is 133 in direction 3 and has its tunnel on side 1. The
// last tile posts under a corner segment instead of 4. Inverted banked end tiles block one segment
// more than unbanked ones.
const TrackPaintCase kToDiagonalCases[] = {
    {"onto the diagonal, tile 0: the post, then every segment", 133, 0, 0, {},
     {"W 16031+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"... inverted: three segments, then the post on its brace", 133, 0, 0, {.byte6 = kInverted},
     {"W 26452+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +36", "Tunnel side0 type6 +0"}, 80, Segs({4, 6, 7})},
    {"tile 3 only blocks its quarter, in either variant", 133, 0, 3, {.byte6 = kInverted}, {}, 80, Segs({1, 4, 5, 7})},
    {"the straight second tile along y blocks the layout's segments", 133, 1, 1, {},
     {"W 16036+0 16,34,4 @0,0,0"}, 80, Segs({0, 2, 4, 5, 6, 8})},
    {"the chain lift changes nothing", 133, 2, 2, {.chain = true}, {"W 16041+0 16,16,4 @16,0,0"}, 80,
     Segs({0, 1, 4, 5, 7})},
    {"the last tile posts under a corner", 133, 3, 4, {},
     {"W 16046+0 16,16,4 @0,16,0", "Post seg2 type11 extra0"}, 80, kAll},
    {"to the right, direction 2, tile 2: the wide box", 134, 2, 2, {}, {"W 16025+0 28,28,4 @4,4,0"}, 80,
     Segs({2, 3, 4, 7, 8})},
    {"135, tile 0 is 134's direction 2, tile 4", 135, 0, 0, {},
     {"W 16026+0 16,18,4 @0,16,0", "Post seg2 type11 extra0"}, 80, kAll},
    {"... inverted", 135, 0, 0, {.byte6 = kInverted},
     {"W 26447+24 16,18,4 @0,16,-2", "Post seg2 type11 extra0 +36"}, 80, Segs({2, 4, 5, 6, 7, 8})},
    {"135, tile 1 is 134's tile 2", 135, 0, 1, {}, {"W 16025+0 28,28,4 @4,4,0"}, 80, Segs({2, 3, 4, 7, 8})},
    {"135, tile 2 is 134's empty tile 3", 135, 0, 2, {}, {}, 80, Segs({0, 4, 5, 6})},
    {"136, direction 1, tile 4 is 133's direction 0, tile 0: the tunnel on side 0", 136, 1, 4, {.byte6 = kInverted},
     {"W 26452+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +36", "Tunnel side0 type6 +0"}, 80, Segs({4, 6, 7})},
    {"136, direction 0, tile 4: on side 1", 136, 0, 4, {},
     {"W 16043+0 20,32,4 @6,0,0", "Post seg4 type11 extra0", "Tunnel side1 type6 +0"}, 80, kAll},
    {"136, direction 2, tile 4: no tunnel", 136, 2, 4, {},
     {"W 16035+0 20,32,4 @6,0,0", "Post seg4 type11 extra0"}, 80, kAll},
    {"banked, tile 0: the bank on edge", 137, 0, 0, {},
     {"W 16063+0 32,1,27 @0,27,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"... inverted: the unbanked box, one more segment", 137, 0, 0, {.byte6 = kInverted},
     {"W 26484+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +36", "Tunnel side0 type6 +0"}, 80,
     Segs({4, 6, 7, 8})},
    {"banked, direction 1, tile 1: a lid 27 up", 137, 1, 1, {}, {"W 16068+0 16,34,1 @0,0,27"}, 80,
     Segs({0, 2, 4, 5, 6, 8})},
    {"... inverted: 133's box", 137, 1, 1, {.byte6 = kInverted}, {"W 26489+24 16,34,4 @0,0,-2"}, 80,
     Segs({0, 2, 4, 5, 6, 8})},
    {"banked, last tile inverted: one more segment", 137, 0, 4, {.byte6 = kInverted},
     {"W 26487+24 16,16,4 @16,16,-2", "Post seg3 type11 extra0 +36"}, 80, Segs({2, 3, 4, 5, 6, 7, 8})},
    {"banked to the right, direction 0, tile 1: a quarter box", 138, 0, 1, {}, {"W 16048+0 16,16,4 @0,0,0"}, 80,
     kAll},
    {"... inverted: 134's box", 138, 0, 1, {.byte6 = kInverted}, {"W 26469+24 32,16,4 @0,16,-2"}, 80,
     Segs({2, 3, 4, 6, 7, 8})},
    {"138, direction 2, tile 4: a lid, inverted one more segment", 138, 2, 4, {},
     {"W 16058+0 16,18,1 @0,16,27", "Post seg2 type11 extra0"}, 80, kAll},
    {"139, direction 2, tile 0 is 138's direction 0, tile 4 inverted", 139, 2, 0, {.byte6 = kInverted},
     {"W 26471+24 16,16,4 @16,0,-2", "Post seg1 type11 extra0 +36"}, 80, Segs({0, 1, 4, 5, 6, 7, 8})},
    {"140, direction 1, tile 4 is 137's direction 0, tile 0", 140, 1, 4, {},
     {"W 16063+0 32,1,27 @0,27,0", "Post seg4 type11 extra0", "Tunnel side0 type6 +0"}, 80, kAll},
    {"a tile beyond the five draws nothing", 133, 0, 5, {}, {}, 0, 0},
};

// Row names that begin with dots continue the row above, so a new row must not be put between the
// two.
TEST_F(Ride55PaintTest, LevelPieces)
{
    for (const TrackPaintCase& c : kLevelCases)
        ExpectCase(55, c);
}

// These are the rows that set an entrance, an exit, a station number or a missing surface;
// elsewhere the defaults apply.
TEST_F(Ride55PaintTest, Stations)
{
    for (const TrackPaintCase& c : kStationCases)
        ExpectCase(55, c);
}

// Bit 4 of byte 5 marks the passed vehicle here, while on station rows the same bit belongs to the
// station number.
TEST_F(Ride55PaintTest, BlockBrake)
{
    for (const TrackPaintCase& c : kBlockBrakeCases)
        ExpectCase(55, c);
}

TEST_F(Ride55PaintTest, Slopes)
{
    for (const TrackPaintCase& c : kSlopeCases)
        ExpectCase(55, c);
}

TEST_F(Ride55PaintTest, BankedPieces)
{
    for (const TrackPaintCase& c : kBankCases)
        ExpectCase(55, c);
}

TEST_F(Ride55PaintTest, SevenTileTurns)
{
    for (const TrackPaintCase& c : kSevenTurnCases)
        ExpectCase(55, c);
}

TEST_F(Ride55PaintTest, PiecesBetweenInvertedAndUpright)
{
    for (const TrackPaintCase& c : kLinkCases)
        ExpectCase(55, c);
}

TEST_F(Ride55PaintTest, HalfTurns)
{
    for (const TrackPaintCase& c : kHalfTurnCases)
        ExpectCase(55, c);
}

// The sloped and banked diagonals keep this table's tile and corner scheme, so start here when
// several diagonal tests fail together.
TEST_F(Ride55PaintTest, LevelDiagonal)
{
    for (const TrackPaintCase& c : kDiagonalCases)
        ExpectCase(55, c);
}

TEST_F(Ride55PaintTest, SlopedDiagonals)
{
    for (const TrackPaintCase& c : kSlopedDiagonalCases)
        ExpectCase(55, c);
}

TEST_F(Ride55PaintTest, LevelBankedDiagonals)
{
    for (const TrackPaintCase& c : kBankedDiagonalCases)
        ExpectCase(55, c);
}

TEST_F(Ride55PaintTest, DiagonalsIntoAndOutOfBanks)
{
    for (const TrackPaintCase& c : kBankingDiagonalCases)
        ExpectCase(55, c);
}

TEST_F(Ride55PaintTest, PiecesToAndFromTheVertical)
{
    for (const TrackPaintCase& c : kVerticalCases)
        ExpectCase(55, c);
}

// Tile 3 is tried for both the drop and the climb, since a tile past the last must leave heights
// and segments untouched.
TEST_F(Ride55PaintTest, ThreeTileDrops)
{
    for (const TrackPaintCase& c : kDropCases)
        ExpectCase(55, c);
}

TEST_F(Ride55PaintTest, SBends)
{
    for (const TrackPaintCase& c : kSBendCases)
        ExpectCase(55, c);
}

TEST_F(Ride55PaintTest, QuarterTurns)
{
    for (const TrackPaintCase& c : kTurnCases)
        ExpectCase(55, c);
}

TEST_F(Ride55PaintTest, TurnsOntoTheDiagonal)
{
    for (const TrackPaintCase& c : kToDiagonalCases)
        ExpectCase(55, c);
}

// Ride type 56 draws through the same table: every case above alike.
TEST_F(Ride55PaintTest, RideType56DrawsAlike)
{
    // The same entry means the same painters, so the four tables run below serve as a sample and
    // the other pieces are not repeated for 56.
    EXPECT_EQ(RideTypePaintTable[56], RideTypePaintTable[55]);
    for (const TrackPaintCase& c : kLevelCases)
        ExpectCase(56, c);
    for (const TrackPaintCase& c : kSlopeCases)
        ExpectCase(56, c);
    // Station rows also depend on the neighbouring entrance or exit and on the surface, which must
    // be found alike for either ride type.
    for (const TrackPaintCase& c : kStationCases)
        ExpectCase(56, c);
    for (const TrackPaintCase& c : kTurnCases)
        ExpectCase(56, c);
}

// On a tile of the checkerboard's other colour the checkered posts draw
// nothing; the segments and the clearance are as anywhere.
TEST_F(Ride55PaintTest, CheckeredPostsSkipAlternateTiles)
{
    // Tile x is 96 / 32 = 3, so this is tile (3, 2), whose sum is odd, while that of the usual (2,
    // 2) is even. The painter still makes the checkered call, so the list equals that of the first
    // level row; the skipping happens inside the support code. The last 0 is a field that the
    // other rows leave at its default.
    const TrackPaintCase c = {"level off the checkerboard", 0, 0, 0, {.tileX = 96},
                              {"W 15841+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type6 +0"},
                              80, kAll, 0};
    ExpectCase(55, c);
}

} // namespace
