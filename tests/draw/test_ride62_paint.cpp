// The painters ride types 62 and 64 share, through the recording session:
// a table of worked examples and edge cases for each family of pieces, in
// both variants (the normal track on posts, the inverted track hung above
// the cars), and the two ride types drawing alike.
#include <gtest/gtest.h>

#include "core/rides/track_tables.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride62PaintTest = TrackPainterFixture;
// Expected by the stations, the block brake and the one-tile climbs 95 to 98, and by the second
// tiles of 191 and 193.
constexpr int kAll = kSegmentsAll;
// Lets a row pass a braced list of segment numbers. Segment 4, common to both straight directions,
// is in the lists of the corner tiles too.
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The cases pass it as byte6; the tests at the end write it to track.colour, which replaces the
// whole field. One level-track row adds 3 to it and still expects the hung track, so the painters
// must test the bit and not compare the byte.
constexpr uint8_t kInverted = 4;   // element byte 6 bit 2
// The tile painted is (2, 2): the tile beyond the fence edge of a station
// along x at view rotation 0 is (2, 1), along y (1, 2); at view rotation 1
// the edge along x faces (3, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
constexpr uint16_t kBesideY = 2 << 8 | 1;
// x 3, y 2. A second row keeps kBesideX at rotation 1 and expects the closed fence; together they
// show that the neighbour looked at turns with the view.
constexpr uint16_t kBesideXTurned = 2 << 8 | 3;

// Inverted track is drawn 24 above the track height, and its level post reaches 33 up. There the
// segments are taken before the post is asked for, on normal track after it. The order matters
// because a post whose own segment is taken braces in from a free one beside the track. Hanging
// the track does not change the clearance: both level variants expect 80.
TEST_F(Ride62PaintTest, StationsFlatTrackAndTheTwoPlainPieces)
{
    // Level track shows 16259 plus the axis but has four chain images from 16261, so direction 2
    // gives 16263; the inverted chain has one for each axis, 26602 + 2 = 26604. A passing train,
    // bit 0x20 of byte 1, adds 2 to the end track: 16267 + 1 + 2 = 16270 in direction 3. With byte
    // 5 bit 7 the end piece's far strip is 22427 + 2 = 22429, and a closed near side shows the
    // image 8 before it, 22421. Inverted stations set the fence and platform 3 lower, at 6 and 8
    // rather than 9 and 11.
    const TrackPaintCase cases[] = {
        {"flat", 0, 0, 0, {},
         {"W 16259+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"flat along y", 0, 1, 0, {},
         {"W 16260+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra0", "Tunnel side1 type0 +0"}, 80, Segs({4, 5, 8})},
        {"flat with the chain in direction 1: + 2", 0, 1, 0, {.chain = true},
         {"W 16262+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra0", "Tunnel side1 type0 +0"}, 80, Segs({4, 5, 8})},
        {"flat with the chain in direction 2: + 4", 0, 2, 0, {.chain = true},
         {"W 16263+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"inverted flat: hung 24 up, the segments taken before its post", 0, 0, 0, {.byte6 = kInverted},
         {"W 26602+24 32,20,2 @0,6,-2", "Checkered seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({4, 6, 7})},
        {"inverted flat with the chain in direction 2: + 2", 0, 2, 0, {.chain = true, .byte6 = kInverted},
         {"W 26604+24 32,20,2 @0,6,-2", "Checkered seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({4, 6, 7})},
        {"inverted flat along y", 0, 3, 0, {.byte6 = kInverted | 3},
         {"W 26603+24 20,32,2 @6,0,-2", "Checkered seg4 type11 extra0 +33", "Tunnel side1 type0 +0"}, 80,
         Segs({4, 5, 8})},
        {"99: an image of its own, no chain images", 99, 1, 0, {.chain = true},
         {"W 16266+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra0", "Tunnel side1 type0 +0"}, 80, Segs({4, 5, 8})},
        {"99 inverted", 99, 2, 0, {.byte6 = kInverted},
         {"W 26606+24 32,20,4 @0,6,0", "Checkered seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({4, 6, 7})},
        {"216: the station's end track on a post on every tile", 216, 0, 0, {},
         {"W 16267+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"216 while a train passes: its second picture", 216, 3, 0, {.byte1 = 0x20},
         {"W 16270+0 20,32,4 @6,0,0", "Post seg4 type11 extra0", "Tunnel side1 type0 +0"}, 80, Segs({4, 5, 8})},
        {"216 inverted is 99 inverted: no second picture, a checkered post", 216, 0, 0,
         {.byte1 = 0x20, .byte6 = kInverted},
         {"W 26606+24 32,20,4 @0,6,0", "Checkered seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({4, 6, 7})},
        {"middle station, closed side: the next fence image and the closed edge", 3, 0, 0, {},
         {"StationSetStyle", "W 16271+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type11 extra0",
          "Post seg8 type11 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"begin piece beside its entrance: the fence's first image, its end", 2, 0, 0, {.entrance = kBesideX},
         {"StationSetStyle", "W 16271+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type11 extra0",
          "Post seg8 type11 extra0", "Tunnel side0 type6 +0", "P 22401+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22411+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11", "P 22413+11 1,8,8 @31,0"},
         80, kAll},
        {"begin piece in direction 1 beside its exit", 2, 1, 0, {.exit = kBesideY},
         {"StationSetStyle", "W 16272+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type11 extra0",
          "Post seg7 type11 extra0", "Tunnel side1 type6 +0", "P 22408+9 8,32,2 @0,0",
          "StationFence +9 along1 offset9", "P 22408+9 8,32,2 @24,0", "P 22410+11 1,32,8 @31,0",
          "StationPlatform +11 direction2 offset11"},
         80, kAll},
        {"end piece, byte 5 bit 7 and a closed side: 22427 - 8 + 2, far 22427 + 2", 1, 0, 0, {.byte5 = 0x80},
         {"StationSetStyle", "W 16267+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type11 extra0",
          "Post seg8 type11 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22421+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22429+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"end piece in direction 1 while a train passes: its second track picture, its end", 1, 1, 0,
         {.byte1 = 0x20, .entrance = kBesideY},
         {"StationSetStyle", "W 16270+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type11 extra0",
          "Post seg7 type11 extra0", "Tunnel side1 type6 +0", "P 22402+9 8,32,2 @0,0",
          "StationFence +9 along1 offset9", "P 22402+9 8,32,2 @24,0", "P 22426+11 1,32,8 @31,0",
          "StationPlatform +11 direction2 offset11", "P 22424+11 8,1,8 @0,31"},
         80, kAll},
        {"turning the view tests the tile at x + 1", 3, 0, 0, {.entrance = kBesideXTurned, .rotation = 1},
         {"StationSetStyle", "W 16271+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type11 extra0",
          "Post seg8 type11 extra0", "Tunnel side0 type6 +0", "P 22401+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"... and no longer the tile at y - 1", 3, 0, 0, {.entrance = kBesideX, .rotation = 1},
         {"StationSetStyle", "W 16271+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type11 extra0",
          "Post seg8 type11 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"no surface: no platform edge and no platform, the end image all the same", 2, 3, 0, {.surface = 0},
         {"StationSetStyle", "W 16272+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type11 extra0",
          "Post seg7 type11 extra0", "Tunnel side1 type6 +0", "StationNextImage", "P 22404+9 8,32,2 @0,0",
          "StationFence +9 along1 offset9", "P 22402+9 8,32,2 @24,0", "P 22414+11 8,1,8 @0,31"},
         80, kAll},
        {"... but a preview draws them", 2, 3, 0, {.surface = kSupportFlagPreview},
         {"StationSetStyle", "W 16272+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type11 extra0",
          "Post seg7 type11 extra0", "Tunnel side1 type6 +0", "StationNextImage", "P 22404+9 8,32,2 @0,0",
          "StationFence +9 along1 offset9", "P 22402+9 8,32,2 @24,0", "P 22412+11 1,32,8 @31,0",
          "StationPlatform +11 direction2 offset11", "P 22414+11 8,1,8 @0,31"},
         80, kAll},
        {"inverted station: floor, hung track, rail; posts before the marks; tunnel type 9; lower furniture", 3, 0,
         0, {.byte6 = kInverted},
         {"StationSetStyle", "W 22469+0 32,28,2 @0,2,0", "W 26604+24 32,20,4 @0,6,0", "C 22461+24 32,20,2 @0,6,0 from0,6",
          "Post seg5 type11 extra0", "Post seg8 type11 extra0", "Tunnel side0 type9 +0", "StationNextImage",
          "P 22403+6 32,8,2 @0,0", "StationFence +6 along0 offset6", "P 22401+6 32,8,2 @0,24",
          "P 22431+8 32,1,8 @0,31", "StationPlatform +8 direction3 offset8"},
         80, kAll},
        {"inverted end piece: the same track, the end's platform images, no second picture", 1, 1, 0,
         {.byte1 = 0x20, .byte6 = kInverted},
         {"StationSetStyle", "W 22470+0 28,32,2 @2,0,0", "W 26605+24 20,32,4 @6,0,0", "C 22462+24 20,32,2 @6,0,0 from6,0",
          "Post seg6 type11 extra0", "Post seg7 type11 extra0", "Tunnel side1 type9 +0", "StationNextImage",
          "P 22404+6 8,32,2 @0,0", "StationFence +6 along1 offset6", "P 22402+6 8,32,2 @24,0",
          "P 22436+8 1,32,8 @31,0", "StationPlatform +8 direction2 offset8", "P 22424+8 8,1,8 @0,31"},
         80, kAll},
        {"inverted end piece with byte 5 bit 7: its platform images move on by two", 1, 3, 0,
         {.byte5 = 0x80, .entrance = kBesideY, .byte6 = kInverted},
         {"StationSetStyle", "W 22470+0 28,32,2 @2,0,0", "W 26605+24 20,32,4 @6,0,0", "C 22462+24 20,32,2 @6,0,0 from6,0",
          "Post seg6 type11 extra0", "Post seg7 type11 extra0", "Tunnel side1 type9 +0", "P 22430+6 8,32,2 @0,0",
          "StationFence +6 along1 offset6", "P 22430+6 8,32,2 @24,0", "P 22432+8 1,32,8 @31,0",
          "StationPlatform +8 direction2 offset8"},
         80, kAll},
        {"a track type without painters draws nothing", 50, 0, 0, {}, {}, 0, 0},
        {"... nor does 215", 215, 3, 0, {.byte6 = kInverted}, {}, 0, 0},
        {"a general support height already higher stays", 0, 0, 0, {.generalBefore = 200},
         {"W 16259+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type0 +0"}, 200, Segs({4, 6, 7})},
        {"height + 32 is 0xFFFF: none", 3, 0, 0, {.surface = 0, .height = 0xFFFF - 32},
         {"StationSetStyle", "W 16271+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type11 extra0",
          "Post seg8 type11 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24"},
         0xFFFF, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// The normal post's extra depends on the piece: 3 for 6, 6 for 9, 8 for 4, 12 for 7, 20 for 8 and
// 32 for 5. The clearances are 48, 40, 56, 72, 72 and 104, so neither can be worked out from the
// other. Inverted 6, 9 and 4 have extra 0 and an offset instead, 43, 41 and 51, and their post is
// asked for on an outer segment of the axis and not on 4.
TEST_F(Ride62PaintTest, OneTileSlopes)
{
    // Falling pieces are rising ones turned by two, so 10 in direction 0 shows 16321 + 2 = 16323.
    // A chain adds 28: piece 7 in direction 1 goes from 16326 to 16354, and its front image is 3
    // on from there, 16357, so the chain step comes first. The inverted chain step is 52, 26608 to
    // 26660 on piece 6, but inverted 8 has none. Steep pieces climbing away from the viewer get
    // tall thin boxes; those climbing towards the viewer get one flat box.
    const TrackPaintCase cases[] = {
        {"10 in direction 0 is 4 in direction 2", 10, 0, 0, {},
         {"W 16323+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra8", "Tunnel side0 type2 +8"}, 104, Segs({4, 6, 7})},
        {"9 along y", 9, 1, 0, {},
         {"W 16318+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra6", "Tunnel side1 type12 +8"}, 88, Segs({4, 5, 8})},
        {"6: the shortest post extra", 6, 3, 0, {},
         {"W 16316+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra3", "Tunnel side1 type0 +0"}, 96, Segs({4, 5, 8})},
        {"7 climbing away on a chain: + 28, and its front image + 3 on that", 7, 1, 0, {.chain = true},
         {"W 16354+0 20,32,4 @6,0,0", "W 16357+0 1,32,67 @27,0,0", "Checkered seg4 type11 extra12",
          "Tunnel side1 type2 +24"},
         120, Segs({4, 5, 8})},
        {"8 towards the viewer: no front image", 8, 3, 0, {},
         {"W 16334+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra20", "Tunnel side1 type1 -8"}, 120,
         Segs({4, 5, 8})},
        {"5 climbing away is a tall wall alone", 5, 2, 0, {.chain = true},
         {"W 16367+0 32,1,99 @0,27,0", "Checkered seg4 type11 extra32", "Tunnel side0 type2 +56"}, 152,
         Segs({4, 6, 7})},
        {"inverted 6: hung, its box 8 up, its post at segment 6 after the marks", 6, 0, 0, {.byte6 = kInverted},
         {"W 26608+24 32,20,4 @0,6,8", "Checkered seg6 type11 extra0 +43", "Tunnel side0 type0 +0"}, 96,
         Segs({4, 6, 7})},
        {"inverted 6 on a chain: + 52", 6, 0, 0, {.chain = true, .byte6 = kInverted},
         {"W 26660+24 32,20,4 @0,6,8", "Checkered seg6 type11 extra0 +43", "Tunnel side0 type0 +0"}, 96,
         Segs({4, 6, 7})},
        {"inverted 12 in direction 0 is inverted 9 in direction 2", 12, 0, 0, {.byte6 = kInverted},
         {"W 26614+24 32,20,4 @0,6,8", "Checkered seg7 type11 extra0 +41", "Tunnel side0 type12 +8"}, 88,
         Segs({4, 6, 7})},
        {"inverted 4 along y", 4, 3, 0, {.byte6 = kInverted},
         {"W 26619+24 20,32,4 @6,0,16", "Checkered seg5 type11 extra0 +51", "Tunnel side1 type1 -8"}, 104,
         Segs({4, 5, 8})},
        {"inverted 7 climbing away: two tall boxes, no post", 7, 1, 0, {.byte6 = kInverted},
         {"W 26624+24 10,32,50 @10,0,-18", "W 26621+24 2,32,50 @4,0,-18", "Tunnel side1 type2 +24"}, 120,
         Segs({4, 5, 8})},
        {"inverted 8 climbing away on a chain: no chain pictures, a post", 8, 2, 0, {.chain = true, .byte6 = kInverted},
         {"W 26631+24 32,10,50 @0,10,-18", "W 26628+24 32,2,50 @0,4,-18", "Checkered seg7 type11 extra0 +65",
          "Tunnel side0 type2 +24"},
         120, Segs({4, 6, 7})},
        {"inverted 5 towards the viewer: its box 64 up, no post", 5, 0, 0, {.chain = true, .byte6 = kInverted},
         {"W 26632+24 32,20,4 @0,6,64", "Tunnel side0 type1 -8"}, 152, Segs({4, 6, 7})},
        {"inverted 11 in direction 0 is inverted 5 in direction 2: a thin wall", 11, 0, 0, {.byte6 = kInverted},
         {"W 26634+24 32,2,82 @0,4,-18", "Tunnel side0 type2 +56"}, 152, Segs({4, 6, 7})},
        {"inverted 14 in direction 3 is inverted 7 in direction 1", 14, 3, 0, {.byte6 = kInverted},
         {"W 26624+24 10,32,50 @10,0,-18", "W 26621+24 2,32,50 @4,0,-18", "Tunnel side1 type2 +24"}, 120,
         Segs({4, 5, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// A front image is a wall one unit thick at the near edge, 27 high on the level pieces and 35 on
// 25. Whether there is one depends on direction: 18 has it in direction 0 and not in 2. The
// inverted rows have none; there the piece takes three segments on one side besides those of its
// axis: 18 adds 2, 3 and 8 to 4, 6 and 7, while 19 adds 0, 1 and 5.
TEST_F(Ride62PaintTest, OneTileBankingPieces)
{
    // The front images of 18 and 19 follow their eight track images: 18 in direction 0 adds 8,
    // 16273 to 16281, and 19 in direction 3 adds 4, 16280 to 16284. 21 turns 18 by two, so its
    // direction 2 gains the front image its direction 0 lacks. In the normal variant 25 has extra
    // 3 and clears 48 as 6 does, and 27 has extra 6 and clears 40 as 9 does.
    const TrackPaintCase cases[] = {
        {"21 in direction 0 is 18 in direction 2: no front image", 21, 0, 0, {},
         {"W 16275+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"21 in direction 2 is 18 in direction 0: its front image + 8", 21, 2, 0, {},
         {"W 16273+0 32,20,4 @0,6,0", "W 16281+0 32,1,27 @0,27,0", "Checkered seg4 type11 extra0",
          "Tunnel side0 type0 +0"},
         80, Segs({4, 6, 7})},
        {"the chain changes nothing", 19, 3, 0, {.chain = true},
         {"W 16280+0 20,32,4 @6,0,0", "W 16284+0 1,32,27 @27,0,0", "Checkered seg4 type11 extra0",
          "Tunnel side1 type0 +0"},
         80, Segs({4, 5, 8})},
        {"32 in direction 0: the front image alone", 32, 0, 0, {},
         {"W 16309+0 32,1,27 @0,27,0", "Checkered seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"32 in direction 2: the track alone", 32, 2, 0, {},
         {"W 16311+0 32,20,4 @0,6,0", "Checkered seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"33 in direction 1 is 32 in direction 3", 33, 1, 0, {},
         {"W 16312+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra0", "Tunnel side1 type0 +0"}, 80, Segs({4, 5, 8})},
        {"25 rising with its front image + 2, 35 high", 25, 2, 0, {},
         {"W 16293+0 32,20,4 @0,6,0", "W 16295+0 32,1,35 @0,27,0", "Checkered seg4 type11 extra3",
          "Tunnel side0 type2 +0"},
         96, Segs({4, 6, 7})},
        {"27 along y", 27, 1, 0, {},
         {"W 16304+0 20,32,4 @6,0,0", "Checkered seg4 type11 extra6", "Tunnel side1 type12 +8"}, 88, Segs({4, 5, 8})},
        {"inverted 18: six segments before its post on the centre", 18, 0, 0, {.byte6 = kInverted},
         {"W 26704+24 32,20,4 @0,6,-2", "Checkered seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({2, 3, 4, 6, 7, 8})},
        {"inverted 19: the other side", 19, 0, 0, {.byte6 = kInverted},
         {"W 26708+24 32,20,4 @0,6,-2", "Checkered seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({0, 1, 4, 5, 6, 7})},
        {"inverted 32 along y", 32, 3, 0, {.byte6 = kInverted},
         {"W 26731+24 20,32,4 @6,0,-2", "Checkered seg4 type11 extra0 +33", "Tunnel side1 type0 +0"}, 80,
         Segs({0, 2, 4, 5, 6, 8})},
        {"inverted 26: its box 8 up, its post beside the track", 26, 1, 0, {.byte6 = kInverted},
         {"W 26721+24 20,32,4 @6,0,8", "Checkered seg8 type11 extra0 +41", "Tunnel side1 type12 +8"}, 88,
         Segs({1, 3, 4, 5, 7, 8})},
        {"inverted 31 in direction 0 is inverted 24 in direction 2", 31, 0, 0, {.byte6 = kInverted},
         {"W 26714+24 32,20,4 @0,6,8", "Checkered seg7 type11 extra0 +41", "Tunnel side0 type2 +0"}, 96,
         Segs({0, 1, 4, 5, 6, 7})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// Sequences 1 and 4 are tiles the curve only clips: they raise the height and draw nothing, so
// seven sequences need five images a direction, and 17 in direction 1, sequence 6 is 16369 + 5 + 4
// = 16378. 16 runs 17's tiles from the far end, one direction on. Its sequences go through a map
// and not a subtraction: 0 becomes 6, but 1 becomes 4 and not 5, so that a clipped tile meets a
// clipped one.
TEST_F(Ride62PaintTest, SevenTileTurns)
{
    // The sloped turns clear 72, but the quarter tile of 35 clears 64 and expects 48 + 64 = 112.
    // 37 numbers its images downwards: sequence 5 shows 16561 and sequence 6 shows 16560. On the
    // banked 23 in direction 2 the end tile is a single wall, 16399, and the quarter tile's box is
    // lifted to z 27. Inverted end tiles take one segment more than normal ones, for 17 in
    // direction 0 segment 5 besides 2, 4, 6 and 7.
    const TrackPaintCase cases[] = {
        {"17: the first tile, its post and tunnel", 17, 0, 0, {},
         {"W 16369+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({2, 4, 6, 7})},
        {"17 inverted: one segment more, the post 33 up", 17, 0, 0, {.byte6 = kInverted},
         {"W 26732+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({2, 4, 5, 6, 7})},
        {"17: a tile the curve only clips draws nothing, takes no segment, raises the height", 17, 0, 1,
         {.byte6 = kInverted}, {}, 80, 0},
        {"17: the quarter tile, its box at 0, 0, 0 all the same", 17, 0, 3, {},
         {"W 16371+0 16,16,4 @0,0,0"}, 80, Segs({0, 4, 5, 6})},
        {"17: a half tile inverted takes the same segments", 17, 3, 5, {.byte6 = kInverted},
         {"W 26750+24 32,16,4 @0,16,-2"}, 80, Segs({2, 3, 4, 6, 7, 8})},
        {"17: no tunnel in direction 2", 17, 2, 6, {},
         {"W 16383+0 20,32,4 @6,0,0", "Post seg4 type11 extra0"}, 80, Segs({2, 4, 5, 8})},
        {"16 in direction 0, sequence 0 is 17 in direction 1, sequence 6", 16, 0, 0, {},
         {"W 16378+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({0, 4, 6, 7})},
        {"... inverted", 16, 0, 0, {.byte6 = kInverted},
         {"W 26741+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({0, 4, 6, 7, 8})},
        {"16 in direction 0, sequence 1 is 17's clipped tile of direction 1, sequence 4", 16, 0, 1, {}, {}, 80, 0},
        {"16 in direction 2, sequence 6 pushes its tunnel on side 1", 16, 2, 6, {},
         {"W 16384+0 20,32,4 @6,0,0", "Post seg4 type11 extra0", "Tunnel side1 type0 +0"}, 80, Segs({0, 4, 5, 8})},
        {"height + 32 is 0xFFFF: none", 17, 1, 4, {.height = 0xFFFF - 32}, {}, 0xFFFF, 0},
        {"35: the low end, the post 8 longer", 35, 0, 0, {},
         {"W 16525+0 32,20,4 @0,6,0", "Post seg4 type11 extra8", "Tunnel side0 type1 -8"}, 120, Segs({2, 4, 6, 7})},
        {"35 inverted: the image moved to its box, no box of its own; the post 43 up", 35, 0, 0, {.byte6 = kInverted},
         {"P 26976+24 32,20,4 @0,6", "Post seg4 type11 extra0 +43", "Tunnel side0 type1 -8"}, 120,
         Segs({2, 4, 5, 6, 7})},
        {"35: the quarter tile at 0, 0 is added plainly and clears 64", 35, 0, 3, {},
         {"P 16527+0 16,16,4 @0,0"}, 112, Segs({0, 4, 5, 6})},
        {"35: a clipped tile clears 72", 35, 2, 4, {}, {}, 120, 0},
        {"36 in direction 0, sequence 0 is 35 in direction 1, sequence 6: the high end", 36, 0, 0, {},
         {"W 16534+0 32,20,4 @0,6,0", "Post seg4 type11 extra8", "Tunnel side0 type2 +8"}, 120, Segs({0, 4, 6, 7})},
        {"... inverted", 36, 0, 0, {.byte6 = kInverted},
         {"P 26985+24 32,20,4 @0,6", "Post seg4 type11 extra0 +43", "Tunnel side0 type2 +8"}, 120,
         Segs({0, 4, 6, 7, 8})},
        {"37: its images run downwards", 37, 0, 5, {},
         {"W 16561+0 16,32,4 @16,0,0"}, 120, Segs({1, 3, 4, 5, 7, 8})},
        {"37: the low end last", 37, 0, 6, {},
         {"W 16560+0 20,32,4 @6,0,0", "Post seg4 type11 extra8", "Tunnel side1 type1 -8"}, 120, Segs({1, 4, 5, 8})},
        {"37 inverted, a half tile at 0, 0", 37, 2, 2, {.byte6 = kInverted},
         {"P 27004+24 32,16,4 @0,0"}, 120, Segs({0, 1, 4, 5, 6, 7})},
        {"34 in direction 0, sequence 6 is 37 in direction 1, sequence 0: no tunnel", 34, 0, 6, {},
         {"W 16549+0 20,32,4 @6,0,0", "Post seg4 type11 extra8"}, 120, Segs({3, 4, 5, 8})},
        {"23: two images where the bank rises beside the viewer", 23, 1, 6, {},
         {"W 16398+0 32,20,4 @0,6,0", "W 16409+0 32,1,27 @0,27,0", "Post seg4 type11 extra0",
          "Tunnel side0 type0 +0"},
         80, Segs({0, 4, 6, 7})},
        {"... one inverted, its box at box z 0", 23, 1, 6, {.byte6 = kInverted},
         {"W 26785+24 32,20,4 @0,6,0", "Post seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({0, 4, 6, 7, 8})},
        {"22 in direction 0, sequence 0 is 23 in direction 1, sequence 6", 22, 0, 0, {},
         {"W 16398+0 32,20,4 @0,6,0", "W 16409+0 32,1,27 @0,27,0", "Post seg4 type11 extra0",
          "Tunnel side0 type0 +0"},
         80, Segs({0, 4, 6, 7})},
        {"23 in direction 3: the second image + 6", 23, 3, 0, {},
         {"W 16404+0 20,32,4 @6,0,0", "W 16410+0 1,32,27 @27,0,0", "Post seg4 type11 extra0",
          "Tunnel side1 type0 +0"},
         80, Segs({0, 4, 5, 8})},
        {"23 in direction 2: the end tile on edge alone", 23, 2, 0, {},
         {"W 16399+0 32,1,27 @0,27,0", "Post seg4 type11 extra0"}, 80, Segs({1, 4, 6, 7})},
        {"... flat inverted", 23, 2, 0, {.byte6 = kInverted},
         {"W 26786+24 32,20,4 @0,6,0", "Post seg4 type11 extra0 +33"}, 80, Segs({1, 4, 6, 7, 8})},
        {"23 in direction 2: the quarter tile raised 27", 23, 2, 3, {},
         {"W 16401+0 16,16,2 @16,16,27"}, 80, Segs({3, 4, 7, 8})},
        {"23: the quarter tile at 0, 0 is boxed, its inverted one plain", 23, 0, 3, {},
         {"W 16391+0 16,16,4 @0,0,0"}, 80, Segs({0, 4, 5, 6})},
        {"... inverted", 23, 0, 3, {.byte6 = kInverted}, {"P 26778+24 16,16,4 @0,0"}, 80, Segs({0, 4, 5, 6})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// Tile 1 draws nothing in either variant, so 43 has three images a direction: direction 1,
// sequence 3 is 16411 + 3 + 2 = 16416. 42 goes one direction on and swaps the end tiles, while
// sequence 1 stays itself, as the row for 44 shows on the banked pair. The chain flag on 42
// changes nothing.
TEST_F(Ride62PaintTest, FourTileTurns)
{
    // 47 draws its end tiles alone, two images a direction: direction 2, sequence 3 is 16565 + 4 +
    // 1 = 16570. Its ends clear 72 and its middle tiles 56, so one piece expects 120 or 104. That
    // last tile's post has extra 10 where the other sloped ends here have 8, and the inverted
    // posts are 41 up, not 43 as on the seven-tile slope. The banked 45 has no fixed step to its
    // second image: 16428 to 16435 in direction 1, 16432 to 16436 in direction 3.
    const TrackPaintCase cases[] = {
        {"43: the entry tile", 43, 0, 0, {},
         {"W 16411+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({2, 4, 6, 7})},
        {"43 inverted: the segment beside taken too before its post", 43, 0, 0, {.byte6 = kInverted},
         {"W 26752+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({2, 4, 5, 6, 7})},
        {"43: the tile beside the entry draws nothing, inverted or not", 43, 2, 1, {.byte6 = kInverted}, {}, 80, 0},
        {"43: the tile ahead, the same segments inverted", 43, 2, 2, {.byte6 = kInverted},
         {"W 26759+24 16,16,4 @0,0,-2"}, 80, Segs({0, 4, 5, 6})},
        {"42 in direction 0, sequence 0 is 43 in direction 1, sequence 3", 42, 0, 0, {.chain = true},
         {"W 16416+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({0, 4, 6, 7})},
        {"45: the banked turn's second image", 45, 1, 3, {},
         {"W 16428+0 32,20,4 @0,6,0", "W 16435+0 32,1,27 @0,27,0", "Post seg4 type11 extra0",
          "Tunnel side0 type0 +0"},
         80, Segs({0, 4, 6, 7})},
        {"45 in direction 2: the entry on edge", 45, 2, 0, {},
         {"W 16429+0 32,1,27 @0,27,0", "Post seg4 type11 extra0"}, 80, Segs({1, 4, 6, 7})},
        {"... inverted flat", 45, 2, 0, {.byte6 = kInverted},
         {"W 26770+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +33"}, 80, Segs({1, 4, 6, 7, 8})},
        {"45 in direction 2: the tile ahead raised 27", 45, 2, 2, {}, {"W 16430+0 16,16,2 @0,0,27"}, 80,
         Segs({0, 4, 5, 6})},
        {"45 in direction 3: the entry's second image + 4", 45, 3, 0, {},
         {"W 16432+0 20,32,4 @6,0,0", "W 16436+0 1,32,27 @27,0,0", "Post seg4 type11 extra0",
          "Tunnel side1 type0 +0"},
         80, Segs({0, 4, 5, 8})},
        {"44 in direction 3, sequence 1 is 45's of direction 0: nothing", 44, 3, 1, {}, {}, 80, 0},
        {"47: the low end, plain at its offset", 47, 0, 0, {},
         {"P 16565+0 32,20,4 @0,6", "Post seg4 type11 extra8", "Tunnel side0 type1 -8"}, 120, Segs({2, 4, 6, 7})},
        {"47 inverted: 24 up, the post 41 up", 47, 0, 0, {.byte6 = kInverted},
         {"P 26960+24 32,20,4 @0,6", "Post seg4 type11 extra0 +41", "Tunnel side0 type1 -8"}, 120,
         Segs({2, 4, 5, 6, 7})},
        {"47: the middle tiles draw nothing and clear 56", 47, 1, 2, {.byte6 = kInverted}, {}, 104, 0},
        {"47 in direction 2: the last post two longer", 47, 2, 3, {},
         {"P 16570+0 20,32,4 @6,0", "Post seg4 type11 extra10"}, 120, Segs({2, 4, 5, 8})},
        {"48 in direction 3, sequence 3 is 47 in direction 0, sequence 0", 48, 3, 3, {},
         {"P 16565+0 32,20,4 @0,6", "Post seg4 type11 extra8", "Tunnel side0 type1 -8"}, 120, Segs({2, 4, 6, 7})},
        {"49: the high end first", 49, 0, 0, {},
         {"P 16573+0 32,20,4 @0,6", "Post seg4 type11 extra8", "Tunnel side0 type2 +8"}, 120, Segs({2, 4, 6, 7})},
        {"46 in direction 0, sequence 0 is 49 in direction 1, sequence 3", 46, 0, 0, {.byte6 = kInverted},
         {"P 26971+24 32,20,4 @0,6", "Post seg4 type11 extra0 +41", "Tunnel side0 type1 -8"}, 120,
         Segs({0, 4, 6, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// A half helix is two quarter turns in a row. From sequence 4, or 7 on the fourteen-tile pieces,
// the next direction's quarter starts over: 88 in direction 3, sequence 4 becomes direction 0,
// sequence 0 and shows 16497 with a tunnel in the middle of the piece. These pieces have no
// inverted or chain images, so 88 with both flags set expects the normal picture at +0 and not at
// +24.
TEST_F(Ride62PaintTest, HalfHelicesOfEightAndFourteenTiles)
{
    // A quarter has three images on the eight-tile pieces and five on the others: 88 in direction
    // 1, sequence 6 is 16497 + 6 + 1 = 16504, and 92 in direction 2, sequence 5 is 16453 + 10 + 3
    // = 16466. Along a quarter the tunnel goes from +0 to +8 and the post's extra from 2 to 6, or
    // 1 to 7 on the longer pieces, while the clearance stays 32. 87, 89, 91 and 93 run a twin
    // backwards, so 87 starts on the last tile of 90's second quarter.
    const TrackPaintCase cases[] = {
        {"88: the low end of the first quarter", 88, 0, 0, {},
         {"W 16497+0 32,20,4 @0,6,0", "Post seg4 type11 extra2", "Tunnel side0 type0 +0"}, 80,
         Segs({2, 4, 6, 7, 8})},
        {"88: the high end, its post 6 longer", 88, 0, 3, {},
         {"W 16499+0 20,32,4 @6,0,0", "Post seg4 type11 extra6", "Tunnel side1 type0 +8"}, 80,
         Segs({1, 4, 5, 7, 8})},
        {"88 in direction 0, sequence 4 is the quarter of direction 1", 88, 0, 4, {},
         {"W 16500+0 20,32,4 @6,0,0", "Post seg4 type11 extra2"}, 80, Segs({3, 4, 5, 7, 8})},
        {"88 in direction 3, sequence 4 is the quarter of direction 0: its tunnel mid-piece", 88, 3, 4, {},
         {"W 16497+0 32,20,4 @0,6,0", "Post seg4 type11 extra2", "Tunnel side0 type0 +0"}, 80,
         Segs({2, 4, 6, 7, 8})},
        {"the corner tiles draw nothing", 88, 0, 5, {.byte6 = kInverted}, {}, 80, 0},
        {"88 in direction 2: on edge, inverted and on a chain alike", 88, 2, 0, {.chain = true, .byte6 = kInverted},
         {"W 16503+0 32,1,27 @0,27,0", "Post seg4 type11 extra2"}, 80, Segs({1, 4, 5, 6, 7})},
        {"88 in direction 2: the tile ahead raised 27", 88, 1, 6, {}, {"W 16504+0 16,16,2 @0,0,27"}, 80,
         Segs({0, 4, 5, 6})},
        {"90: the high end first", 90, 0, 0, {},
         {"W 16511+0 32,20,4 @0,6,0", "Post seg4 type11 extra6", "Tunnel side0 type0 +8"}, 80,
         Segs({2, 4, 6, 7, 8})},
        {"87 in direction 0, sequence 0 is 90's quarter of direction 1, its last tile", 87, 0, 0, {},
         {"W 16516+0 32,20,4 @0,6,0", "W 16523+0 32,1,27 @0,27,0", "Post seg4 type11 extra2",
          "Tunnel side0 type0 +0"},
         80, Segs({0, 4, 5, 6, 7})},
        {"89 in direction 0, sequence 4 is 88's quarter of direction 0, its last tile", 89, 0, 4, {},
         {"W 16499+0 20,32,4 @6,0,0", "Post seg4 type11 extra6", "Tunnel side1 type0 +8"}, 80,
         Segs({1, 4, 5, 7, 8})},
        {"92: the low end of the first quarter", 92, 0, 0, {},
         {"W 16453+0 32,20,4 @0,6,0", "Post seg4 type11 extra1", "Tunnel side0 type0 +0"}, 80,
         Segs({2, 4, 6, 7, 8})},
        {"92 in direction 3, sequence 7 is the quarter of direction 0: its tunnel mid-piece", 92, 3, 7, {},
         {"W 16453+0 32,20,4 @0,6,0", "Post seg4 type11 extra1", "Tunnel side0 type0 +0"}, 80,
         Segs({2, 4, 6, 7, 8})},
        {"92: the high end with its second image", 92, 1, 6, {},
         {"W 16462+0 32,20,4 @0,6,0", "W 16473+0 32,1,27 @0,27,0", "Post seg4 type11 extra7",
          "Tunnel side0 type0 +8"},
         80, Segs({0, 4, 5, 6, 7})},
        {"92 in direction 2: a half tile raised 27", 92, 2, 5, {.byte6 = kInverted}, {"W 16466+0 16,32,2 @0,0,27"},
         80, Segs({0, 2, 4, 5, 6, 8})},
        {"92: the clipped corners draw nothing", 92, 0, 11, {}, {}, 80, 0},
        {"91 in direction 0, sequence 0 is 94's quarter of direction 1, its last tile", 91, 0, 0, {},
         {"W 16484+0 32,20,4 @0,6,0", "W 16495+0 32,1,27 @0,27,0", "Post seg4 type11 extra1",
          "Tunnel side0 type0 +0"},
         80, Segs({0, 4, 5, 6, 7})},
        {"91 in direction 0, sequence 1 is a clipped corner", 91, 0, 1, {}, {}, 80, 0},
        {"94 in direction 3: the high end first with its second image + 6", 94, 3, 0, {.chain = true},
         {"W 16490+0 20,32,4 @6,0,0", "W 16496+0 1,32,27 @27,0,0", "Post seg4 type11 extra7",
          "Tunnel side1 type0 +8"},
         80, Segs({0, 4, 5, 6, 8})},
        {"93 in direction 0, sequence 10 is 92's quarter of direction 0, tile 3", 93, 0, 10, {},
         {"W 16455+0 16,16,4 @0,0,0"}, 80, Segs({0, 4, 5, 6})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// Directions 2 and 3 have no images of their own: they are 0 and 1 walked backwards, sequence 3 -
// s. So 38 in direction 2 has its tunnel at sequence 3, which is the first tile of direction 0,
// and none at sequence 0.
TEST_F(Ride62PaintTest, SideShifts)
{
    // Four images a direction: 38 in direction 1, sequence 1 is 16437 + 4 + 1 = 16442. The bend's
    // posts stand off the middle, on segment 5, 6 or 7, and the one on 6 has extra 1 in the normal
    // variant but 0 when inverted. The bend tiles of 38 are added plain on normal track and boxed
    // on inverted track.
    const TrackPaintCase cases[] = {
        {"38: the first tile and its tunnel", 38, 0, 0, {},
         {"W 16437+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({0, 4, 6, 7})},
        {"38: the bend's first tile, plain at 0, 0, its post on the edge", 38, 0, 1, {},
         {"P 16438+0 32,26,4 @0,0", "Post seg5 type11 extra0"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"... inverted: boxed, the post 33 up, the same segments", 38, 0, 1, {.byte6 = kInverted},
         {"W 26689+24 32,26,4 @0,0,-2", "Post seg5 type11 extra0 +33"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"38 along y: the one post one longer", 38, 1, 1, {},
         {"P 16442+0 26,32,4 @0,0", "Post seg6 type11 extra1"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"... inverted: none longer", 38, 1, 1, {.byte6 = kInverted},
         {"W 26693+24 26,32,4 @0,0,-2", "Post seg6 type11 extra0 +33"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"38 in direction 2, sequence 0 is direction 0, sequence 3: no tunnel", 38, 2, 0, {},
         {"W 16440+0 32,20,4 @0,6,0", "Post seg4 type11 extra0"}, 80, Segs({3, 4, 6, 7})},
        {"38 in direction 2, sequence 3 is direction 0, sequence 0", 38, 2, 3, {},
         {"W 16437+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({0, 4, 6, 7})},
        {"38 in direction 3, sequence 2 is the post tile of direction 1", 38, 3, 2, {.byte6 = kInverted},
         {"W 26693+24 26,32,4 @0,0,-2", "Post seg6 type11 extra0 +33"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"39: the bend's second tile, no post", 39, 0, 2, {},
         {"P 16447+0 32,26,4 @0,0"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"39 along y, its post on segment 7", 39, 1, 1, {},
         {"W 16450+0 26,32,4 @6,0,0", "Post seg7 type11 extra0"}, 80, Segs({1, 3, 4, 5, 7, 8})},
        {"39 in direction 3, sequence 0 is direction 1, sequence 3: the tunnel on side 1", 39, 3, 0,
         {.byte6 = kInverted},
         {"W 26703+24 20,32,4 @6,0,-2", "Post seg4 type11 extra0 +33", "Tunnel side1 type0 +0"}, 80,
         Segs({0, 4, 5, 8})},
        {"height + 32 is 0xFFFF: none", 39, 0, 2, {.height = 0xFFFF - 32}, {"P 16447+0 32,26,4 @0,0"}, 0xFFFF,
         Segs({0, 1, 4, 5, 6, 7})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// The loops draw alike in both variants, so the inverted first tile expects +0 and a post with
// extra 8, not a hung track. The clearance changes along the piece: 56 at the ends, 72 on the
// tiles next to them, 168 on the tall side and 48 at the top. The middle of the top draws nothing
// but still raises the height to 96.
TEST_F(Ride62PaintTest, Loops)
{
    // Ten sequences have eight images a direction: 40 begins direction 1 at 16597 + 8 = 16605 and
    // ends it at 16612. 41 counts downwards, 16615 for sequence 7 and 16614 for 8 in direction 1.
    // Directions 2 and 3 are 0 and 1 backwards, 9 - s, so 41 in direction 3, sequence 2 is
    // direction 1, sequence 7.
    const TrackPaintCase cases[] = {
        {"40: the first tile, its image moved with its box, the tunnel", 40, 0, 0, {},
         {"P 16597+0 32,20,4 @0,6", "Post seg4 type11 extra8", "Tunnel side0 type1 -8"}, 104,
         Segs({0, 1, 4, 5, 6, 7})},
        {"... inverted alike", 40, 0, 0, {.byte6 = kInverted},
         {"P 16597+0 32,20,4 @0,6", "Post seg4 type11 extra8", "Tunnel side0 type1 -8"}, 104,
         Segs({0, 1, 4, 5, 6, 7})},
        {"40: the rising side, boxed from the tile's corner as ride type 19 draws it, no post", 40, 0, 2, {},
         {"W 16599+0 3,16,120 @16,0,0"}, 216, Segs({1, 4, 5, 7})},
        {"40: the top 32 up", 40, 0, 3, {}, {"P 16600+32 32,16,4 @0,0"}, 96, Segs({0, 1, 4, 5, 6, 7})},
        {"40: the middle of the top draws nothing", 40, 1, 4, {}, {}, 96, 0},
        {"40 along y: the post 15 longer", 40, 1, 1, {},
         {"P 16606+0 2,32,64 @14,0", "Post seg4 type11 extra15"}, 120, Segs({0, 2, 4, 5, 6, 8})},
        {"40: the last tile along y and its tunnel", 40, 1, 9, {},
         {"P 16612+0 20,32,8 @6,0", "Post seg4 type11 extra6", "Tunnel side1 type1 -8"}, 104,
         Segs({1, 3, 4, 5, 7, 8})},
        {"40 in direction 0, sequence 9: no tunnel", 40, 0, 9, {},
         {"P 16604+0 32,20,4 @0,6", "Post seg4 type11 extra8"}, 104, Segs({2, 3, 4, 6, 7, 8})},
        {"40 in direction 2, sequence 9 is direction 0, sequence 0", 40, 2, 9, {},
         {"P 16597+0 32,20,4 @0,6", "Post seg4 type11 extra8", "Tunnel side0 type1 -8"}, 104,
         Segs({0, 1, 4, 5, 6, 7})},
        {"41: the mirror segments", 41, 0, 0, {},
         {"P 16628+0 32,20,8 @0,6", "Post seg4 type11 extra8", "Tunnel side0 type1 -8"}, 104,
         Segs({2, 3, 4, 6, 7, 8})},
        {"41 in direction 3, sequence 2 is direction 1, sequence 7", 41, 3, 2, {},
         {"W 16615+0 16,2,120 @0,16,0"}, 216, Segs({2, 4, 6, 8})},
        {"41 along y: the run-out's post 20 longer", 41, 1, 8, {},
         {"P 16614+0 26,32,4 @0,0", "Post seg4 type11 extra20"}, 120, Segs({0, 2, 4, 5, 6, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// Whether a post comes before or after its tile's segments is set tile by tile: 193's first tile
// asks for it first in direction 0 and last in direction 2. These pieces draw alike in both
// variants, and the chain flag on 192 leaves its picture as 191's.
TEST_F(Ride62PaintTest, ClimbingReversalsAndClimbingTurns)
{
    // 193 has three images a direction: direction 3, sequence 2 is 16645 + 9 + 2 = 16656. Its box
    // climbs with the track, z 4, 10 and 24. 195 and 196 both take sequence 2 - s but turn
    // differently: 195 is 194 one direction on, 196 is 193 three on, so its direction 0 shows
    // 16656 as well. 191's four tiles clear 56, 72, 168 and 48, and the tall one leaves 1, 3 and 7
    // free.
    const TrackPaintCase cases[] = {
        {"191: the first tile plain at its offset, the tunnel", 191, 0, 0, {.byte6 = kInverted},
         {"P 16629+0 32,20,4 @0,6", "Post seg4 type11 extra8", "Tunnel side0 type1 -8"}, 104, Segs({4, 6, 7})},
        {"191: the second tile takes every segment", 191, 1, 1, {},
         {"W 16638+0 20,3,64 @6,28,0 from14,0", "Post seg4 type11 extra15"}, 120, kAll},
        {"191: the tall third tile leaves three segments free", 191, 2, 2, {},
         {"P 16634+0 4,12,120 @10,16"}, 216, Segs({0, 2, 4, 5, 6, 8})},
        {"191: the last tile 32 up", 191, 3, 3, {},
         {"P 16641+32 12,32,4 @16,0", "Tunnel side1 type0 +0"}, 96, Segs({4, 5, 8})},
        {"192 in direction 0, sequence 0 is 191's last tile", 192, 0, 0, {.chain = true},
         {"P 16632+32 32,16,4 @0,0", "Tunnel side0 type0 +0"}, 96, Segs({4, 6, 7})},
        {"193: the first tile, its post before the segments", 193, 0, 0, {},
         {"W 16645+0 32,20,4 @0,6,4", "Post seg4 type11 extra0", "Tunnel side0 type0 +0"}, 96,
         Segs({0, 4, 5, 6, 7})},
        {"193 in direction 2: the first tile's post after them", 193, 2, 0, {},
         {"W 16651+0 32,20,4 @0,6,4", "Post seg4 type11 extra0"}, 96, Segs({3, 4, 6, 7, 8})},
        {"193: the middle takes every segment", 193, 1, 1, {.byte6 = kInverted},
         {"W 16649+0 20,20,4 @6,6,10"}, 120, kAll},
        {"193: the last tile's post 35 up", 193, 3, 2, {},
         {"W 16656+0 32,20,4 @0,6,24", "Post seg4 type11 extra0 +35", "Tunnel side0 type0 +8"}, 96,
         Segs({3, 4, 6, 7, 8})},
        {"194's last tile and its tunnel", 194, 0, 2, {},
         {"W 16659+0 20,32,4 @6,0,24", "Post seg4 type11 extra0 +35", "Tunnel side1 type0 +8"}, 96,
         Segs({1, 4, 5, 7, 8})},
        {"195 in direction 0, sequence 0 is 194 in direction 1, sequence 2", 195, 0, 0, {},
         {"W 16662+0 32,20,4 @0,6,24", "Post seg4 type11 extra0 +35", "Tunnel side0 type0 +8"}, 96,
         Segs({0, 4, 5, 6, 7})},
        {"196 in direction 0, sequence 0 is 193 in direction 3, sequence 2", 196, 0, 0, {},
         {"W 16656+0 32,20,4 @0,6,24", "Post seg4 type11 extra0 +35", "Tunnel side0 type0 +8"}, 96,
         Segs({3, 4, 6, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// 95 to 98 stack two images on one tile, a foot at z 0 and a top whose box starts at 99, under a
// clearance of 104. On normal track the top is the foot's image plus 4, 16590 and 16594; inverted
// it is 4 less, 26956 and 26952, and the foot stays at +0 instead of hanging 24 up.
TEST_F(Ride62PaintTest, TurningOneTileClimbsAndTheBlockBrake)
{
    // 95 starts its images at direction 3: that is 16589, and direction 0 is 16590. 98 is 95
    // turned by three, 97 is 96 turned by one. The block brake pushes its tunnel before the plate
    // on normal track and after the hung track when inverted. Its posts stand where a station's
    // do, on 5 and 8 along x and on 6 and 7 along y. Inverted it clears 64 and not 48, so it
    // expects 112 rather than 96.
    const TrackPaintCase cases[] = {
        {"95: the foot and the top 99 up, no post, every segment", 95, 0, 0, {},
         {"W 16590+0 28,28,4 @2,2,0", "W 16594+0 28,28,2 @2,2,99", "Tunnel side0 type2 -8"}, 152, kAll},
        {"95 inverted: no higher, the top the image before", 95, 3, 0, {.byte6 = kInverted},
         {"W 26956+0 28,28,4 @2,2,0", "W 26952+0 28,28,2 @2,2,99", "Tunnel side0 type1 +56",
          "Tunnel side1 type1 -8"},
         152, kAll},
        {"96 in direction 2: no tunnel", 96, 2, 0, {.chain = true},
         {"W 16583+0 28,28,4 @2,2,0", "W 16587+0 28,28,2 @2,2,99"}, 152, kAll},
        {"97 in direction 0 is 96 in direction 1", 97, 0, 0, {},
         {"W 16582+0 28,28,4 @2,2,0", "W 16586+0 28,28,2 @2,2,99", "Tunnel side0 type2 +56"}, 152, kAll},
        {"98 in direction 0 is 95 in direction 3", 98, 0, 0, {},
         {"W 16589+0 28,28,4 @2,2,0", "W 16593+0 28,28,2 @2,2,99", "Tunnel side0 type1 +56",
          "Tunnel side1 type1 -8"},
         152, kAll},
        {"114: the tunnel first, the plate, two posts, the thin track, the signal", 114, 0, 0, {},
         {"Tunnel side0 type0 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type11 extra0", "Post seg8 type11 extra0",
          "W 16259+0 32,20,1 @0,6,3", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31",
          "P 25664+3 1,1,20 @6,0"},
         96, kAll},
        {"114 after a train: the signal's second picture", 114, 3, 0, {.byte5 = 0x30},
         {"Tunnel side1 type0 +0", "P 22471+0 32,32,2 @0,0", "Post seg6 type11 extra0", "Post seg7 type11 extra0",
          "W 16260+0 20,32,1 @6,0,3", "P 25673+3 1,1,20 @0,26", "P 25673+3 1,1,20 @31,26",
          "P 25667+3 1,1,20 @31,6"},
         96, kAll},
        {"114 inverted: the track hung, the tunnel after it, higher clearance", 114, 1, 0, {.byte6 = kInverted},
         {"P 22471+0 32,32,2 @0,0", "Post seg6 type11 extra0", "Post seg7 type11 extra0",
          "W 26603+24 20,32,4 @6,0,0", "Tunnel side1 type0 +0", "P 25671+3 1,1,20 @0,6",
          "P 25671+3 1,1,20 @31,6", "P 25665+3 1,1,20 @0,26"},
         112, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// The floor plate of the block brake keeps its own colours on a preview.
TEST_F(Ride62PaintTest, TheBlockBrakesPlateKeepsItsColours)
{
    // The three colour words get one value that differs from the plate's, so a plate drawn in the
    // track's colours would show. Their low 19 bits are clear, which leaves the image number
    // readable.
    g_aTrackColours[TrackColour::Track] = g_aTrackColours[TrackColour::Supports] = 0x21880000;
    g_aTrackColours[TrackColour::Third] = 0x21880000;
    const TrackPaintResult r = Paint(62, 114, 0);
    // Stops the test when fewer images came, since the next two checks index the list.
    ASSERT_GE(r.images.size(), 2u);
    // The plate comes first and the track second, though the calls record two posts between them:
    // the posts add nothing to this list.
    EXPECT_EQ(r.images[0], 0x20000000u | 22471);
    EXPECT_EQ(r.images[1], 0x21880000u | 16259);
}

// Sequence 3 draws nothing but takes its segments, so five tiles have four images a direction: 133
// in direction 1 starts at 16779, shows 16780 for sequence 1 and 16782 for 4. The last tile lies
// on the diagonal, and its post moves from the middle to a corner: segment 1 for 133 in direction
// 1, segment 2 for 134 in direction 2.
TEST_F(Ride62PaintTest, FlatTurnsOntoTheDiagonalAndTheFlatDiagonal)
{
    // 135 is 134 turned by two and 136 is 133 turned by three, both with sequence 4 - s, so 136 in
    // direction 1, sequence 4 comes back to 133's first tile and its tunnel. The flat diagonal 141
    // shows one image for its four tiles, on sequence 1 in direction 0 and on 3 in direction 1, in
    // a box from -16, -16. The post belongs to sequence 3, so direction 1 has both on one tile.
    // The chain adds 62, 16669 to 16731, or 28 when inverted.
    const TrackPaintCase cases[] = {
        {"133: the straight first tile and its tunnel", 133, 0, 0, {},
         {"W 16775+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"133 inverted", 133, 0, 0, {.byte6 = kInverted},
         {"W 26812+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({4, 6, 7})},
        {"133: a tile only crossed takes its segments, draws nothing", 133, 2, 3, {.byte6 = kInverted}, {}, 80,
         Segs({2, 4, 6, 8})},
        {"133: a box longer than the tile", 133, 1, 1, {}, {"W 16780+0 16,34,4 @0,0,0"}, 80,
         Segs({0, 2, 4, 5, 6, 8})},
        {"133: the diagonal last tile's post on a corner", 133, 1, 4, {},
         {"W 16782+0 18,16,4 @16,0,0", "Post seg1 type11 extra0"}, 80, Segs({1, 4, 5, 6, 7, 8})},
        {"134 in direction 2: the box 4 in", 134, 2, 2, {.chain = true}, {"W 16769+0 28,28,4 @4,4,0"}, 80,
         Segs({2, 3, 4, 7, 8})},
        {"135 in direction 0, sequence 0 is 134 in direction 2, sequence 4", 135, 0, 0, {},
         {"W 16770+0 16,18,4 @0,16,0", "Post seg2 type11 extra0"}, 80, Segs({2, 4, 5, 6, 7, 8})},
        {"... inverted", 135, 0, 0, {.byte6 = kInverted},
         {"W 26807+24 16,18,4 @0,16,-2", "Post seg2 type11 extra0 +33"}, 80, Segs({2, 4, 5, 6, 7, 8})},
        {"136 in direction 1, sequence 4 is 133 in direction 0, sequence 0", 136, 1, 4, {},
         {"W 16775+0 32,20,4 @0,6,0", "Post seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"133 in direction 3: the tunnel on side 1", 133, 3, 0, {},
         {"W 16787+0 20,32,4 @6,0,0", "Post seg4 type11 extra0", "Tunnel side1 type0 +0"}, 80, Segs({4, 5, 8})},
        {"141 on a chain: + 62", 141, 0, 1, {.chain = true}, {"W 16731+0 32,32,4 @-16,-16,0 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"... inverted: + 28", 141, 0, 1, {.chain = true, .byte6 = kInverted},
         {"W 26856+24 32,32,4 @-16,-16,-2 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"141 in direction 1: image and a plain post on one tile", 141, 1, 3, {},
         {"W 16670+0 32,32,4 @-16,-16,0 from-16,-16", "Post seg0 type11 extra0"}, 80, Segs({0, 4, 5, 6})},
        {"... inverted, the post 33 up", 141, 1, 3, {.byte6 = kInverted},
         {"W 26829+24 32,32,4 @-16,-16,-2 from-16,-16", "Post seg0 type11 extra0 +33"}, 80, Segs({0, 4, 5, 6})},
        {"141: the others draw nothing", 141, 1, 0, {}, {}, 80, Segs({3, 4, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// A banked tile comes in three shapes: a wall on edge, a thin box raised 27, or the level turn's
// flat box. 137 starts on edge in directions 0 and 1, then goes on flat in direction 0 and raised
// in direction 1. Inverted tiles lie flat at +24, and the end tiles take one segment more: 8 on
// the first tile in direction 0, 3 on the last in direction 1.
TEST_F(Ride62PaintTest, BankedTurnsOntoTheDiagonalAndTheDiagonalRising8)
{
    // Four images a direction, as on the level turns: 137 in direction 1, sequence 1 is 16807 + 4
    // + 1 = 16812, or 26900 + 4 + 1 = 26905 inverted. 144 clears 48; its normal post is a limited
    // one, and the inverted variant uses a plain one 37 up.
    const TrackPaintCase cases[] = {
        {"137 in direction 0: the first tile on edge", 137, 0, 0, {},
         {"W 16807+0 32,1,27 @0,27,0", "Post seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"... inverted flat, one segment more", 137, 0, 0, {.byte6 = kInverted},
         {"W 26900+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({4, 6, 7, 8})},
        {"137 in direction 0: the others flat", 137, 0, 1, {}, {"W 16808+0 32,16,4 @0,0,0"}, 80,
         Segs({0, 1, 4, 5, 6, 7})},
        {"137 in direction 1: on edge, then raised 27", 137, 1, 0, {},
         {"W 16811+0 1,32,27 @27,0,0", "Post seg4 type11 extra0"}, 80, Segs({4, 5, 8})},
        {"... raised", 137, 1, 1, {}, {"W 16812+0 16,34,1 @0,0,27"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"... inverted, the level turn's box", 137, 1, 1, {.byte6 = kInverted}, {"W 26905+24 16,34,4 @0,0,-2"}, 80,
         Segs({0, 2, 4, 5, 6, 8})},
        {"137 in direction 1: the last tile raised, inverted a corner more", 137, 1, 4, {.byte6 = kInverted},
         {"W 26907+24 18,16,4 @16,0,-2", "Post seg1 type11 extra0 +33"}, 80, Segs({1, 3, 4, 5, 6, 7, 8})},
        {"138 in direction 2: the last tile raised", 138, 2, 4, {},
         {"W 16802+0 16,18,1 @0,16,27", "Post seg2 type11 extra0"}, 80, Segs({2, 4, 5, 6, 7, 8})},
        {"... inverted a corner more", 138, 2, 4, {.byte6 = kInverted},
         {"W 26895+24 16,18,4 @0,16,-2", "Post seg2 type11 extra0 +33"}, 80, Segs({1, 2, 4, 5, 6, 7, 8})},
        {"138 in direction 3: the first tile on edge", 138, 3, 0, {},
         {"W 16803+0 1,32,27 @27,0,0", "Post seg4 type11 extra0", "Tunnel side1 type0 +0"}, 80, Segs({4, 5, 8})},
        {"139 in direction 0, sequence 0 is 138 in direction 2, sequence 4", 139, 0, 0, {},
         {"W 16802+0 16,18,1 @0,16,27", "Post seg2 type11 extra0"}, 80, Segs({2, 4, 5, 6, 7, 8})},
        {"140 in direction 1, sequence 4 is 137 in direction 0, sequence 0", 140, 1, 4, {.byte6 = kInverted},
         {"W 26900+24 32,20,4 @0,6,-2", "Post seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({4, 6, 7, 8})},
        {"144: the image on a chain, its box 8 up inverted", 144, 2, 2, {.chain = true, .byte6 = kInverted},
         {"W 26862+24 32,32,4 @-16,-16,8 from-16,-16"}, 96, Segs({0, 4, 5, 6})},
        {"144: a limited post", 144, 3, 3, {}, {"Limited seg3 type11 extra0"}, 96, Segs({3, 4, 7, 8})},
        {"... inverted 37 up", 144, 3, 3, {.byte6 = kInverted}, {"Post seg3 type11 extra0 +37"}, 96,
         Segs({3, 4, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// A diagonal's image sits on sequence 1, 3, 2 or 0 for directions 0 to 3 and takes segments 0, 4,
// 5 and 6 there; the post is on sequence 3 in each direction. Tiles with neither still take their
// corner and raise the height. Normal track asks for a limited post before the segments, inverted
// track for a plain one after them, with an offset in place of the extra: 147 goes from extra 4 to
// 39 up.
TEST_F(Ride62PaintTest, SlopedDiagonals)
{
    // A falling diagonal shows the rising one's image from two directions on, but on its own
    // direction's tile: 150 in direction 0 draws 147's direction 2, 16679 + 62 = 16741 on a chain,
    // at sequence 1. Turning the sequence too would put the picture on another tile. The inverted
    // chain step holds for 147, which adds 28, but not for 150 or 143. Extras are not shared by
    // such twins: 143 in direction 1 has 36, 149 in direction 3 has 28.
    const TrackPaintCase cases[] = {
        {"147: a tile that draws nothing takes its corner", 147, 0, 0, {.byte6 = kInverted}, {}, 104,
         Segs({2, 4, 6, 8})},
        {"147: the image tile, centred on the piece's middle", 147, 0, 1, {},
         {"W 16677+0 32,32,4 @-16,-16,0 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"... on a chain: + 62", 147, 0, 1, {.chain = true},
         {"W 16739+0 32,32,4 @-16,-16,0 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"... inverted on a chain: + 28", 147, 0, 1, {.chain = true, .byte6 = kInverted},
         {"W 26864+24 32,32,4 @-16,-16,8 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"147: the post tile, a limited post before the segments", 147, 0, 3, {},
         {"Limited seg1 type11 extra4"}, 104, Segs({1, 4, 5, 7})},
        {"... inverted: a plain post 39 up after them", 147, 0, 3, {.byte6 = kInverted},
         {"Post seg1 type11 extra0 +39"}, 104, Segs({1, 4, 5, 7})},
        {"147 in direction 1: image and post on one tile", 147, 1, 3, {},
         {"W 16678+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type11 extra4"}, 104, Segs({0, 4, 5, 6})},
        {"143: the post longer in direction 1", 143, 1, 3, {},
         {"W 16694+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type11 extra36"}, 152, Segs({0, 4, 5, 6})},
        {"... inverted: no post, the image's box at z 0", 143, 1, 3, {.chain = true, .byte6 = kInverted},
         {"W 26853+24 32,32,4 @-16,-16,0 from-16,-16"}, 152, Segs({0, 4, 5, 6})},
        {"146 in direction 1: the small box", 146, 1, 3, {},
         {"W 16690+0 16,16,4 @0,0,0 from-16,-16", "Limited seg0 type11 extra21"}, 120, Segs({0, 4, 5, 6})},
        {"... inverted", 146, 1, 3, {.byte6 = kInverted}, {"W 26849+24 16,16,4 @0,0,32 from-16,-16"}, 120,
         Segs({0, 4, 5, 6})},
        {"150 in direction 0 shows 147's picture of direction 2 on its own image tile", 150, 0, 1, {.chain = true},
         {"W 16741+0 32,32,4 @-16,-16,0 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"... inverted, no chain step", 150, 0, 1, {.chain = true, .byte6 = kInverted},
         {"W 26838+24 32,32,4 @-16,-16,8 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"153: its own post and clearance", 153, 2, 3, {.byte6 = kInverted}, {"Post seg2 type11 extra0 +37"}, 96,
         Segs({2, 4, 6, 8})},
        {"151 in direction 3: the small box", 151, 3, 0, {}, {"W 16690+0 16,16,4 @0,0,0 from-16,-16"}, 120,
         Segs({0, 4, 5, 6})},
        {"149 in direction 3, inverted: box at z 0", 149, 3, 0, {.byte6 = kInverted},
         {"W 26853+24 32,32,4 @-16,-16,0 from-16,-16"}, 152, Segs({0, 4, 5, 6})},
        {"149's post", 149, 3, 3, {}, {"Limited seg3 type11 extra28"}, 152, Segs({3, 4, 7, 8})},
        {"height + clearance is 0xFFFF: none", 148, 0, 2, {.height = 0xFFFF - 56}, {}, 0xFFFF, Segs({3, 4, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// Banked diagonals may have a second, thin image, one unit high, at z 27 on level pieces and z 35
// on sloped ones. Its distance from the main image varies: 158 adds 4, 159 adds 2. The inverted
// rows drop it, and on the level pieces their post tile takes one further corner, segment 1 for
// 170 in direction 1; the sloped 162 takes none.
TEST_F(Ride62PaintTest, BankedDiagonalsRisingAndFalling)
{
    // 171, 160, 166 and 167 turn the picture by two directions and keep the tile of their own: 171
    // in direction 2 shows 170's 16697 on sequence 2. A borrowed image brings its own step to the
    // thin one, so 160 in direction 0 shows 16708 and 16710 as 159 does. Inverted posts are 33 up
    // where the piece clears 32, 37 where it clears 48 and 39 where it clears 56.
    const TrackPaintCase cases[] = {
        {"170 in direction 0: the thin image alone, no chain pictures", 170, 0, 1, {.chain = true},
         {"W 16697+0 32,32,1 @-16,-16,27 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"170 in direction 1: image and a plain post", 170, 1, 3, {},
         {"W 16698+0 32,32,4 @-16,-16,0 from-16,-16", "Post seg0 type11 extra0"}, 80, Segs({0, 4, 5, 6})},
        {"... inverted, a further corner before its post", 170, 1, 3, {.byte6 = kInverted},
         {"W 26917+24 32,32,4 @-16,-16,-2 from-16,-16", "Post seg0 type11 extra0 +33"}, 80,
         Segs({0, 1, 4, 5, 6})},
        {"171 in direction 2 draws 170's picture of direction 0", 171, 2, 2, {},
         {"W 16697+0 32,32,1 @-16,-16,27 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"171's inverted post tile: the other further corner", 171, 3, 3, {.byte6 = kInverted},
         {"Post seg3 type11 extra0 +33"}, 80, Segs({1, 3, 4, 7, 8})},
        {"158 in direction 0: the image and its thin image + 4", 158, 0, 1, {},
         {"W 16701+0 32,32,4 @-16,-16,0 from-16,-16", "W 16705+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"... inverted: no thin image", 158, 0, 1, {.byte6 = kInverted},
         {"W 26920+24 32,32,4 @-16,-16,-2 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"159 in direction 2: its thin image + 2", 159, 2, 2, {},
         {"W 16708+0 32,32,4 @-16,-16,0 from-16,-16", "W 16710+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"160 in direction 0 draws 159's picture of direction 2", 160, 0, 1, {},
         {"W 16708+0 32,32,4 @-16,-16,0 from-16,-16", "W 16710+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"158's inverted post tile in direction 2", 158, 2, 3, {.byte6 = kInverted},
         {"Post seg2 type11 extra0 +33"}, 80, Segs({0, 2, 4, 6, 8})},
        {"162: the thin image 35 up", 162, 0, 1, {},
         {"W 16721+0 32,32,4 @-16,-16,0 from-16,-16", "W 16725+0 32,32,1 @-16,-16,35 from-16,-16"}, 96,
         Segs({0, 4, 5, 6})},
        {"162: a limited post; inverted no further corner", 162, 0, 3, {.byte6 = kInverted},
         {"Post seg1 type11 extra0 +37"}, 96, Segs({1, 4, 5, 7})},
        {"164: its post 4 longer", 164, 1, 3, {},
         {"W 16712+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type11 extra4"}, 104, Segs({0, 4, 5, 6})},
        {"165 inverted: its box 8 up, the post 39 up", 165, 1, 3, {.byte6 = kInverted},
         {"W 26933+24 32,32,4 @-16,-16,8 from-16,-16", "Post seg0 type11 extra0 +39"}, 104, Segs({0, 4, 5, 6})},
        {"166 in direction 0 shows 165's pictures of direction 2 on its own image tile", 166, 0, 1, {.chain = true},
         {"W 16718+0 32,32,4 @-16,-16,0 from-16,-16", "W 16720+0 32,32,1 @-16,-16,35 from-16,-16"}, 104,
         Segs({0, 4, 5, 6})},
        {"... inverted", 166, 0, 1, {.byte6 = kInverted}, {"W 26934+24 32,32,4 @-16,-16,8 from-16,-16"}, 104,
         Segs({0, 4, 5, 6})},
        {"167 in direction 2: its thin image + 4", 167, 2, 2, {},
         {"W 16711+0 32,32,4 @-16,-16,0 from-16,-16", "W 16715+0 32,32,1 @-16,-16,35 from-16,-16"}, 104,
         Segs({0, 4, 5, 6})},
        {"168: a tile that draws nothing clears 48", 168, 0, 0, {.byte6 = kInverted}, {}, 96, Segs({2, 4, 6, 8})},
        {"169's limited post", 169, 2, 3, {}, {"Limited seg2 type11 extra0"}, 96, Segs({2, 4, 6, 8})},
        {"... inverted 37 up", 169, 2, 3, {.byte6 = kInverted}, {"Post seg2 type11 extra0 +37"}, 96,
         Segs({2, 4, 6, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// These pieces change from one variant to the other along the way, so the variant bit is ignored
// and the tile decides the height: 187 in direction 0 is at +0 on tile 0 and at +24 on tiles 1 and
// 2. 189 and 190 start at the hung end: they are 187 and 188 turned by two with sequence 2 - s.
TEST_F(Ride62PaintTest, PiecesBetweenNormalAndInvertedTrack)
{
    // The image numbers run up in some directions and down in others: 187 in direction 0 goes from
    // 27019 to 27021, but in direction 2, seen through 189, from 27018 at the normal end to 27016
    // at the hung one. The number therefore cannot be stepped from the sequence alone. The hung
    // tiles of 187 in direction 0 are boxed, the other tiles here are added plain. Tunnels come at
    // the normal end in direction 0 and at the hung end of 187 in direction 1.
    const TrackPaintCase cases[] = {
        {"187: the normal first tile, its post straight up", 187, 0, 0, {.byte6 = kInverted},
         {"P 27019+0 32,20,4 @0,6", "Post seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80,
         Segs({0, 1, 4, 5, 6, 7})},
        {"187 in direction 0: the hung middle boxed", 187, 0, 1, {.chain = true},
         {"W 27020+24 32,20,4 @0,6,0 from0,6"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"187: the far hung tile, its post 33 up after the segments", 187, 0, 2, {},
         {"W 27021+24 32,20,4 @0,6,0 from0,6", "Post seg4 type11 extra0 +33"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"187 along y: the tunnel at the hung end", 187, 1, 2, {},
         {"P 27027+24 20,32,4 @6,0", "Post seg4 type11 extra0 +33", "Tunnel side1 type0 +0"}, 80,
         Segs({0, 2, 4, 5, 6, 8})},
        {"188: the other half of the tile", 188, 0, 0, {},
         {"P 27031+0 32,20,4 @0,6", "Post seg4 type11 extra0", "Tunnel side0 type0 +0"}, 80,
         Segs({2, 3, 4, 6, 7, 8})},
        {"188: the middle has no post", 188, 3, 1, {}, {"P 27035+24 20,32,4 @6,0"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"189 in direction 0, sequence 0 is 187 in direction 2, sequence 2", 189, 0, 0, {},
         {"P 27016+24 32,20,4 @0,6", "Post seg4 type11 extra0 +33", "Tunnel side0 type0 +0"}, 80,
         Segs({2, 3, 4, 6, 7, 8})},
        {"189 in direction 0, sequence 2: normal, no tunnel", 189, 0, 2, {},
         {"P 27018+0 32,20,4 @0,6", "Post seg4 type11 extra0"}, 80, Segs({2, 3, 4, 6, 7, 8})},
        {"190 in direction 1 is 188 in direction 3 backwards", 190, 1, 0, {},
         {"P 27034+24 20,32,4 @6,0", "Post seg4 type11 extra0 +33"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"height + 32 is 0xFFFF: none", 188, 2, 1, {.height = 0xFFFF - 32}, {"P 27029+24 32,20,4 @0,6"}, 0xFFFF,
         Segs({0, 1, 4, 5, 6, 7})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(62, c);
}

// The inverted post finds its own segment taken and braces in from a free
// segment beside the track, which then holds the post's height; the normal
// post stands on its own segment.
TEST_F(Ride62PaintTest, TheInvertedPostBracesInFromBesideTheTrack)
{
    MapElement e = Element(0, 0);
    e.track.colour = kInverted;
    const TrackPaintResult inverted = Paint(62, e, 0);
    const TrackPaintResult normal = Paint(62, 0, 0);
    // Takes 0 as a slot nobody wrote and kSupportHeightNone as one the track closed; another
    // height must come from a post.
    const auto bracedFrom = [](const TrackPaintResult& r, int segment) {
        return r.state.slots[segment].height != 0 && r.state.slots[segment].height != kSupportHeightNone;
    };
    // In direction 0 the track takes 4, 6 and 7, so 5 and 8 are the free neighbours on its two
    // sides. Either one will do: the test does not fix which the post picks.
    EXPECT_TRUE(bracedFrom(inverted, 5) || bracedFrom(inverted, 8));
    // The normal post is asked for while segment 4 is still open, so it needs no neighbour and
    // both stay as they were.
    EXPECT_FALSE(bracedFrom(normal, 5) || bracedFrom(normal, 8));
}

// Every tile of every piece in the inverted variant: its images within the
// table's runs; its tunnels and clearance those of the normal variant (the
// stations push tunnel type 9 instead, the block brake clears more); the
// pieces without an inverted variant drawn alike in both.
TEST_F(Ride62PaintTest, TheInvertedVariantOfEveryTile)
{
    const TrackPieceTable& table = *RideTypePaintTable[62];
    // The runs include both ends. An id carries colour bits above the image number, so the low 19
    // bits are cut out first: 0x21880000 | 16259 gives 16259.
    const auto inRuns = [&](uint32_t id) {
        const uint32_t n = id & 0x7FFFF;
        for (int r = 0; r < table.imageRanges; ++r)
            if (n >= table.images[r].first && n <= table.images[r].last)
                return true;
        return false;
    };
    // Pieces that ignore the variant bit: the loops, the half helices 87 to 94, and 187 to 196.
    // The climbs 95 to 98 are not among them, since their inverted images differ.
    const auto sameVariants = [](int t) { return t == 40 || t == 41 || (t >= 87 && t <= 94) || (t >= 187 && t <= 196); };
    // Flattens the tunnels into pairs of height and type, side by side in the order they are
    // stored, so one comparison of two paints shows a tunnel that moved up or changed its type.
    const auto tunnels = [](const TrackPaintResult& r) {
        std::vector<int> all;
        for (const auto& side : r.state.sides)
            for (const TunnelEntry& e : side)
                all.insert(all.end(), {e.height, e.type});
        return all;
    };
    for (int t = 0; t < table.count; ++t) {
        if (table.entries[t].group == &kTrackEmptyGroup)
            continue;
        // Taken from the piece's track blocks, so a turn is painted to its last tile and no
        // sequence past the end is asked for.
        const int sequences = TrackBlockCount(TrackBlocksOf(62, t));
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < sequences; ++s)
                for (bool chain : {false, true}) {
                    SCOPED_TRACE(::testing::Message() << t << " " << d << " " << s << (chain ? " chain" : ""));
                    // A fresh element each round, because the variant is written into it below and
                    // would otherwise carry over into the next normal paint.
                    MapElement e = Element(t, s);
                    if (chain)
                        e = Chain(e);
                    const TrackPaintResult normal = Paint(62, e, d);
                    e.track.colour = kInverted;
                    const TrackPaintResult inverted = Paint(62, e, d);
                    for (uint32_t id : inverted.images)
                        EXPECT_TRUE(inRuns(id)) << (id & 0x7FFFF);
                    // Here the whole call lists must match, with images, boxes and posts in their
                    // order. For the other pieces these differ by variant, and the two checks
                    // below compare what still has to agree.
                    if (sameVariants(t)) {
                        EXPECT_EQ(inverted.calls, normal.calls);
                    }
                    // Types 1 to 3 are the stations, where tunnel type 6 becomes 9 on inverted
                    // track.
                    if (t < 1 || t > 3) {
                        EXPECT_EQ(tunnels(inverted), tunnels(normal));
                    }
                    // The block brake clears 48 on normal track and 64 on inverted track, so its
                    // heights cannot match.
                    if (t != 114) {
                        EXPECT_EQ(inverted.state.slots[kSupportSlotGeneral].height,
                                  normal.state.slots[kSupportSlotGeneral].height);
                    }
                }
    }
}

// Ride type 64 draws every piece as ride type 62 does, in both variants.
TEST_F(Ride62PaintTest, RideType64DrawsAsRideType62)
{
    // Compares pointers: both ride types must use the very same table, which also makes the count
    // of 62 right for 64 in the loop below.
    ASSERT_EQ(RideTypePaintTable[62], RideTypePaintTable[64]);
    // Paints the first tile of each piece. The empty track types take part too; for them both call
    // lists are empty.
    for (int t = 0; t < RideTypePaintTable[62]->count; ++t)
        for (uint8_t variant : {0, 4})
            for (int d = 0; d < 4; ++d) {
                MapElement e = Element(t, 0);
                e.track.colour = variant;
                const TrackPaintResult a = Paint(62, e, d);
                const TrackPaintResult b = Paint(64, e, d);
                // The variant is turned into an int because a uint8_t would be streamed as a
                // character and not as a number.
                EXPECT_EQ(a.calls, b.calls) << t << " " << d << " " << int{variant};
            }
}

} // namespace
