// Ride types 0 and 87's painters through the recording session: the two
// tables over one set of painters, the stations and their neighbour test,
// the one-tile pieces with their chain-lift pictures, tall boxes and
// partners drawn turned by two (both sets), the quarter turns (level, banked, climbing
// and falling), the half turns, the S-bends, the tall pieces, the kinked
// slopes, the trackside device, the turns onto the diagonal and the
// diagonals, and ride type 0's own square turns.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride0PaintTest = TrackPainterFixture;
constexpr int kAll = kSegmentsAll;
// Shortens the tables: a row lists the segments its tile blocks, and an expected value of 0 means
// that it blocks none.
constexpr int Blocked(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The strip a straight track covers, along x for directions 0 and 2 and along y for 1 and 3.
// Segment 4 belongs to both, and straight pieces stand their supports there.
constexpr int kAlongX = TrackSegments({4, 6, 7});
constexpr int kAlongY = TrackSegments({4, 5, 8});
// Packed tiles beside the tile painted, (2, 2).
constexpr uint16_t kLowY = 1 << 8 | 2;
// The row number sits in the high byte and the column in the low one: (2, 3) packs to 3 * 256 + 2
// = 770.
constexpr uint16_t kHighY = 3 << 8 | 2;
constexpr uint16_t kLowX = 2 << 8 | 1;

// Checks that both ride types give the same calls, then sweeps the whole range of track types to
// catch a piece that is in one table but missing or different in the other.
TEST_F(Ride0PaintTest, TablesDrawAlikeAndLeaveTheRestEmpty)
{
    // A row holds a description, track type, direction, sequence, the options, the expected calls,
    // the expected general support height and the blocked segments. Heights are written as 48 plus
    // the piece's clearance. That height is only ever raised: level track asks for 48 + 32 = 80,
    // so an earlier 200 or 0xFFFF stays. A piece without a painter expects 0, which tells it apart
    // from a tile that draws nothing but still clears. Plain level track is picture 18777, so its
    // chain-lift pictures are 19083 and 19085.
    const TrackPaintCase cases[] = {
        {"10 in direction 0 is 4's direction 2, its chain-lift picture too", 10, 0, 0, {.chain = true},
         {"W 19097+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra14", "Tunnel side0 type8 +8"}, 48 + 56, kAlongX},
        {"level track's chain lift: + 306 in direction 0", 0, 0, 0, {.chain = true},
         {"W 19083+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32, kAlongX},
        {"... + 308 in direction 2", 0, 2, 0, {.chain = true},
         {"W 19085+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32, kAlongX},
        {"... the plain picture without it", 0, 2, 0, {},
         {"W 18777+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32, kAlongX},
        {"a piece neither table draws", 40, 0, 0, {}, {}, 0, 0},
        {"... nor this one", 100, 1, 0, {}, {}, 0, 0},
        {"a clearance already higher stays", 0, 1, 0, {.generalBefore = 200},
         {"W 18778+0 20,32,4 @6,0,0", "Checkered seg4 type2 extra6", "Tunnel side1 type6 +0"}, 200, kAlongY},
        {"... and 0xFFFF too", 0, 1, 0, {.generalBefore = 0xFFFF},
         {"W 18778+0 20,32,4 @6,0,0", "Checkered seg4 type2 extra6", "Tunnel side1 type6 +0"}, 0xFFFF, kAlongY},
    };
    for (int rideType : {0, 87})
        for (const TrackPaintCase& c : cases)
            ExpectCase(rideType, c);
    // Ride type 87 draws every piece as ride type 0 does, but for the two
    // only ride type 0 builds, of which it draws nothing at all.
    for (int trackType = 0; trackType < 249; ++trackType)
        for (int d = 0; d < 4; ++d)
            for (int sequence = 0; sequence < 4; ++sequence) {
                // Both paintings use the same inputs, so a difference can only come from the ride
                // type. The sweep covers sequences 0 to 3.
                const TrackPaintResult a = Paint(0, trackType, d, sequence);
                const TrackPaintResult b = Paint(87, trackType, d, sequence);
                if (trackType == 209 || trackType == 210) {
                    // Only sequence 0 must draw something. The middle tiles of these two turns
                    // raise the clearance without a call, so an empty list is right for them.
                    EXPECT_FALSE(a.calls.empty() && sequence == 0) << trackType << " " << d;
                    EXPECT_TRUE(b.calls.empty()) << trackType << " " << d << " " << sequence;
                    // An empty call list could also come from a tile that only clears. Height 0
                    // and empty tunnel lists show that no painter ran at all.
                    EXPECT_EQ(b.state.slots[kSupportSlotGeneral].height, 0) << trackType << " " << d << " " << sequence;
                    EXPECT_TRUE(b.state.sides[0].empty() && b.state.sides[1].empty()) << trackType << " " << d;
                } else {
                    EXPECT_EQ(a.calls, b.calls) << trackType << " " << d << " " << sequence;
                }
            }
}

// The neighbour test decides the back fence: with the station's own entrance or exit on the tile
// behind, the plain fence image is used and StationNextImage is not called. The neighbour is found
// from the element's direction and the view's rotation together, so the same element can look at
// opposite tiles in different views.
TEST_F(Ride0PaintTest, Stations)
{
    // Builds the calls common to every station tile, then appends what the case adds. Direction 1
    // with track 18786 gives "W 18786+0 20,32,2 @6,0,3", floor 22466, posts under segments 6 and 7
    // and a tunnel on side 1. The posts stand under the two segments beside the track's strip, not
    // under segment 4.
    const auto station = [](int d, uint16_t track, std::initializer_list<std::string> rest) {
        // Odd directions run along y, which swaps the box sides and offsets.
        const bool y = (d & 1) != 0;
        std::vector<std::string> calls = {
            "StationSetStyle",
            "W " + std::to_string(track) + (y ? "+0 20,32,2 @6,0,3" : "+0 32,20,2 @0,6,3"),
            y ? "P 22466+0 32,32,2 @0,0" : "P 22465+0 32,32,2 @0,0",
            y ? "Post seg6 type0 extra0" : "Post seg5 type0 extra0",
            y ? "Post seg7 type0 extra0" : "Post seg8 type0 extra0",
            y ? "Tunnel side1 type6 +0" : "Tunnel side0 type6 +0"};
        calls.insert(calls.end(), rest);
        return calls;
    };
    // The painted tile is (2, 2), so y - 32 is kLowY and y + 32 is kHighY. An element of direction
    // 0 looks at the low side at rotation 0 or 1 and at the high side at rotation 2. An entrance
    // that belongs to another station is ignored even on the right tile. Without a surface the
    // front edge and its StationPlatform call are gone, while end image 22413 is still drawn.
    // Fence pictures lie 9 above the tile and edge pictures 11.
    const TrackPaintCase cases[] = {
        {"the begin piece beside its entrance", 2, 0, 0, {.entrance = kLowY},
         station(0, 18785, {"P 22401+9 32,8,2 @0,0", "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24",
                            "P 22411+11 32,1,8 @0,31", "StationPlatform +11 direction3 offset11",
                            "P 22413+11 1,8,8 @31,0"}),
         48 + 32, kAll},
        {"... beside its exit along y", 2, 1, 0, {.exit = kLowX},
         station(1, 18786, {"P 22408+9 8,32,2 @0,0", "StationFence +9 along1 offset9", "P 22408+9 8,32,2 @24,0",
                            "P 22410+11 1,32,8 @31,0", "StationPlatform +11 direction2 offset11"}),
         48 + 32, kAll},
        {"... elsewhere: the next fence image and the other edge", 2, 2, 0, {},
         station(2, 18785, {"StationNextImage", "P 22405+9 32,8,2 @0,0", "StationFence +9 along0 offset9",
                            "P 22407+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
                            "StationPlatform +11 direction3 offset11"}),
         48 + 32, kAll},
        {"rotated once, an element of direction 0 tests y - 32", 3, 1, 0, {.entrance = kLowY, .rotation = 1},
         station(1, 18786, {"P 22402+9 8,32,2 @0,0", "StationFence +9 along1 offset9", "P 22402+9 8,32,2 @24,0",
                            "P 22410+11 1,32,8 @31,0", "StationPlatform +11 direction2 offset11"}),
         48 + 32, kAll},
        {"rotated twice, it tests y + 32", 3, 2, 0, {.entrance = kHighY, .rotation = 2},
         station(2, 18785, {"P 22401+9 32,8,2 @0,0", "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24",
                            "P 22409+11 32,1,8 @0,31", "StationPlatform +11 direction3 offset11"}),
         48 + 32, kAll},
        {"another station's entrance does not count; no surface, the end image all the same", 2, 0, 0,
         {.surface = 0, .entrance = kLowY, .station = 1},
         station(0, 18785, {"StationNextImage", "P 22403+9 32,8,2 @0,0", "StationFence +9 along0 offset9",
                            "P 22401+9 32,8,2 @0,24", "P 22413+11 1,8,8 @31,0"}),
         48 + 32, kAll},
        {"the end piece with byte 1 bit 5 and byte 5 bit 7 in direction 0", 1, 0, 0, {.byte1 = 0x20, .byte5 = 0x80},
         station(0, 18783, {"StationNextImage", "P 22421+9 32,8,2 @0,0", "StationFence +9 along0 offset9",
                            "P 22429+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
                            "StationPlatform +11 direction3 offset11"}),
         48 + 32, kAll},
        {"... byte 5 bit 7 changes nothing in direction 1", 1, 1, 0, {.byte5 = 0x80},
         station(1, 18782, {"StationNextImage", "P 22404+9 8,32,2 @0,0", "StationFence +9 along1 offset9",
                            "P 22402+9 8,32,2 @24,0", "P 22426+11 1,32,8 @31,0",
                            "StationPlatform +11 direction2 offset11", "P 22424+11 8,1,8 @0,31"}),
         48 + 32, kAll},
    };
    // This table and those below run ride type 0 only; the sweep in the first test ties ride type
    // 87 to it.
    for (const TrackPaintCase& c : cases)
        ExpectCase(0, c);
}

// Partners share pictures by turning: the partner's direction d is painted as (d + 2) & 3 of the
// first piece, so 21 in direction 0 takes 18's picture 18789. The turn also swaps which end of a
// slope faces the viewer, and the tunnel changes with it.
TEST_F(Ride0PaintTest, OneTilePieces)
{
    // The tunnel follows the visible end: a gentle climb shows type 7 at -8 at its low end and
    // type 8 at +8 at its high end. A bank's rail is a second picture in a box one unit thick at
    // offset 27, present only in some directions. Where the track picture itself has that thin
    // box, as with 32 in direction 0, there is no second picture. Clearance grows with the slope,
    // from 32 when level or banked to 104 when steep. The row with tileX 96 expects the support
    // call and the blocked segments all the same.
    const TrackPaintCase cases[] = {
        {"a gentle climb with its chain lift", 4, 0, 0, {.chain = true},
         {"W 19095+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra14", "Tunnel side0 type7 -8"}, 48 + 56, kAlongX},
        {"gentle to steep along y: the second image in the tall box", 7, 1, 0, {.chain = true},
         {"W 18840+0 20,32,4 @6,0,0", "W 18843+0 1,32,67 @27,0,0", "Checkered seg4 type2 extra18",
          "Tunnel side1 type8 +24"},
         48 + 72, kAlongY},
        {"steep to gentle in direction 0: one image", 8, 0, 0, {},
         {"W 18845+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra26", "Tunnel side0 type7 -8"}, 48 + 72, kAlongX},
        {"steep in direction 1: one image, in the tall box", 5, 1, 0, {},
         {"W 18852+0 1,32,99 @27,0,0", "Checkered seg4 type2 extra38", "Tunnel side1 type8 +56"}, 48 + 104,
         kAlongY},
        {"... in direction 3 the usual box", 5, 3, 0, {},
         {"W 18854+0 20,32,4 @6,0,0", "Checkered seg4 type2 extra38", "Tunnel side1 type7 -8"}, 48 + 104, kAlongY},
        {"gentle to level: tunnel type 14 at the high end", 9, 2, 0, {.chain = true},
         {"W 19093+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra12", "Tunnel side0 type14 +8"}, 48 + 40, kAlongX},
        {"a bank's rail in front in direction 0", 18, 0, 0, {},
         {"W 18787+0 32,20,4 @0,6,0", "W 18795+0 32,1,27 @0,27,0", "Checkered seg4 type1 extra6",
          "Tunnel side0 type6 +0"},
         48 + 32, kAlongX},
        {"... none in direction 2", 18, 2, 0, {},
         {"W 18789+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32, kAlongX},
        {"21 in direction 0 is 18's direction 2; a chain lift changes nothing", 21, 0, 0, {.chain = true},
         {"W 18789+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32, kAlongX},
        {"the other bank's rail in direction 3", 19, 3, 0, {},
         {"W 18794+0 20,32,4 @6,0,0", "W 18798+0 1,32,27 @27,0,0", "Checkered seg4 type2 extra6",
          "Tunnel side1 type6 +0"},
         48 + 32, kAlongY},
        {"bank to gentle: the rail 35 high", 24, 1, 0, {},
         {"W 18800+0 20,32,4 @6,0,0", "W 18804+0 1,32,35 @27,0,0", "Checkered seg4 type2 extra9",
          "Tunnel side1 type8 +0"},
         48 + 48, kAlongY},
        {"31 in direction 0 is 24's direction 2", 31, 0, 0, {},
         {"W 18801+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra9", "Tunnel side0 type8 +0"}, 48 + 48, kAlongX},
        {"the other bank to gentle in direction 2", 25, 2, 0, {},
         {"W 18807+0 32,20,4 @0,6,0", "W 18809+0 32,1,35 @0,27,0", "Checkered seg4 type1 extra9",
          "Tunnel side0 type8 +0"},
         48 + 48, kAlongX},
        {"gentle to bank in direction 0", 26, 0, 0, {},
         {"W 18811+0 32,20,4 @0,6,0", "W 18815+0 32,1,35 @0,27,0", "Checkered seg4 type1 extra12",
          "Tunnel side0 type6 -8"},
         48 + 40, kAlongX},
        {"the other gentle to bank in direction 3", 27, 3, 0, {},
         {"W 18820+0 20,32,4 @6,0,0", "W 18822+0 1,32,35 @27,0,0", "Checkered seg4 type2 extra12",
          "Tunnel side1 type6 -8"},
         48 + 40, kAlongY},
        {"banked track in direction 0: the track in the tall box", 32, 0, 0, {},
         {"W 18823+0 32,1,27 @0,27,0", "Checkered seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32, kAlongX},
        {"... 33 in direction 2 draws it so", 33, 2, 0, {},
         {"W 18823+0 32,1,27 @0,27,0", "Checkered seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32, kAlongX},
        {"99 in direction 3 is its direction 1; no chain picture", 99, 3, 0, {.chain = true},
         {"W 18780+0 20,32,4 @6,0,0", "Checkered seg4 type2 extra6", "Tunnel side1 type6 +0"}, 48 + 32, kAlongY},
        {"216 with byte 1 bit 5", 216, 0, 0, {.byte1 = 0x20},
         {"W 18783+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32, kAlongX},
        {"... along y, without a chain picture", 216, 3, 0, {.chain = true, .byte1 = 0x20},
         {"W 18784+0 20,32,4 @6,0,0", "Checkered seg4 type2 extra6", "Tunnel side1 type6 +0"}, 48 + 32, kAlongY},
        {"a tile whose post stands on the next tile still blocks", 6, 1, 0, {.tileX = 96},
         {"W 18828+0 20,32,4 @6,0,0", "Checkered seg4 type2 extra9", "Tunnel side1 type8 +0"}, 48 + 48, kAlongY},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(0, c);
}

// Tiles 0, 2, 3, 5 and 6 have a picture; 1 and 4 only raise the clearance and block nothing. The
// mirrored piece is painted as direction (d + 1) & 3 of the other with the order reversed, 0 for 6
// and 2 for 5, so one set of pictures serves both.
TEST_F(Ride0PaintTest, SevenTileQuarterTurns)
{
    // Five pictures a direction let the numbers be traced. 17 starts at 18881, so direction 1's
    // last tile is 18881 + 5 + 4 = 18890, the picture 16 shows first in direction 0. 22 in
    // direction 3, sequence 2 is 23's tile 5 of direction 0: 18901 + 3 = 18904. For the tiles
    // lying 27 up the picture keeps +0; it is the box that is lifted.
    const TrackPaintCase cases[] = {
        {"17's first tile: a post and a tunnel", 17, 0, 0, {},
         {"W 18881+0 32,20,4 @0,6,0", "Post seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({2, 4, 6, 7})},
        {"... its post stands on any tile", 17, 0, 0, {.tileX = 96},
         {"W 18881+0 32,20,4 @0,6,0", "Post seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({2, 4, 6, 7})},
        {"... its last tile the other tunnel", 17, 0, 6, {},
         {"W 18885+0 20,32,4 @6,0,0", "Post seg4 type2 extra6", "Tunnel side1 type6 +0"}, 48 + 32,
         Blocked({1, 4, 5, 8})},
        {"sequence 1 only clears", 17, 0, 1, {}, {}, 48 + 32, 0},
        {"... so does sequence 4", 23, 3, 4, {}, {}, 48 + 32, 0},
        {"direction 2 records no tunnel", 17, 2, 0, {},
         {"W 18891+0 32,20,4 @0,6,0", "Post seg4 type1 extra6"}, 48 + 32, Blocked({1, 4, 6, 7})},
        {"16 in direction 0, sequence 0 is 17's last tile of direction 1", 16, 0, 0, {},
         {"W 18890+0 32,20,4 @0,6,0", "Post seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({0, 4, 6, 7})},
        {"the banked turn's middle tiles in direction 2 lie 27 up", 23, 2, 2, {},
         {"W 18912+0 32,16,2 @0,0,27"}, 48 + 32, Blocked({0, 1, 4, 5, 6, 7})},
        {"... its first tile in the tall box", 23, 2, 0, {},
         {"W 18911+0 32,1,27 @0,27,0", "Post seg4 type1 extra6"}, 48 + 32, Blocked({1, 4, 6, 7})},
        {"the front layer on direction 1's last tile", 23, 1, 6, {},
         {"W 18910+0 32,20,4 @0,6,0", "W 18921+0 32,1,27 @0,27,0", "Post seg4 type1 extra6",
          "Tunnel side0 type6 +0"},
         48 + 32, Blocked({0, 4, 6, 7})},
        {"... and on direction 3's first", 23, 3, 0, {},
         {"W 18916+0 20,32,4 @6,0,0", "W 18922+0 1,32,27 @27,0,0", "Post seg4 type2 extra6",
          "Tunnel side1 type6 +0"},
         48 + 32, Blocked({0, 4, 5, 8})},
        {"22 draws 23's tiles in the mirrored order", 22, 3, 2, {}, {"W 18904+0 16,32,4 @16,0,0"}, 48 + 32,
         Blocked({1, 3, 4, 5, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(0, c);
}

// Two ways of sharing are at work. An S-bend seen from the other end is the same shape, so 38 in
// direction 2 runs direction 0's tiles backwards, sequence s becoming 3 - s. The quarter turns
// mirror like the seven-tile ones: 42 in direction 0 starts with the last tile of 43's direction
// 1.
TEST_F(Ride0PaintTest, FourTileTurnsAndSBends)
{
    // 38's pictures count up from 18939 in direction 0, so direction 2 begins with 18942 and ends
    // with 18939. The tunnel goes with the tile, not with the sequence number, and so appears at
    // sequence 3. The quarter turns have three pictures a direction, as sequence 1 has none: 45's
    // direction 2, sequence 2 is 18867 + 2 * 3 + 1 = 18874, and the two front layers, 18879 and
    // 18880, follow the twelve.
    const TrackPaintCase cases[] = {
        {"38's second tile: a plain image, the post under segment 5 with extra 3", 38, 0, 1, {},
         {"P 18940+0 32,26,4 @0,0", "Post seg5 type1 extra3"}, 48 + 32, Blocked({0, 1, 4, 5, 6, 7})},
        {"... its third tile no post", 38, 1, 2, {}, {"W 18945+0 26,32,4 @6,0,0"}, 48 + 32,
         Blocked({1, 3, 4, 5, 7, 8})},
        {"38 in direction 2, sequence 0 is its last tile of direction 0", 38, 2, 0, {},
         {"W 18942+0 32,20,4 @0,6,0", "Post seg4 type1 extra6"}, 48 + 32, Blocked({3, 4, 6, 7})},
        {"... and sequence 3 its first, with the tunnel", 38, 2, 3, {},
         {"W 18939+0 32,20,4 @0,6,0", "Post seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({0, 4, 6, 7})},
        {"39's second tile: the post under segment 8", 39, 0, 1, {},
         {"W 18948+0 32,26,4 @0,6,0", "Post seg8 type1 extra6"}, 48 + 32, Blocked({2, 3, 4, 6, 7, 8})},
        {"... its third tile the plain image", 39, 1, 2, {}, {"P 18953+0 26,32,4 @0,0"}, 48 + 32,
         Blocked({0, 2, 4, 5, 6, 8})},
        {"43's sequence 1 only clears", 43, 2, 1, {}, {}, 48 + 32, 0},
        {"a chain lift changes nothing", 43, 0, 0, {.chain = true},
         {"W 18855+0 32,20,4 @0,6,0", "Post seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({2, 4, 6, 7})},
        {"42 in direction 0, sequence 0 is 43's last tile of direction 1", 42, 0, 0, {},
         {"W 18860+0 32,20,4 @0,6,0", "Post seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({0, 4, 6, 7})},
        {"45's front layer on direction 1's last tile", 45, 1, 3, {},
         {"W 18872+0 32,20,4 @0,6,0", "W 18879+0 32,1,27 @0,27,0", "Post seg4 type1 extra6",
          "Tunnel side0 type6 +0"},
         48 + 32, Blocked({0, 4, 6, 7})},
        {"... 44 in direction 0, sequence 0 draws it", 44, 0, 0, {},
         {"W 18872+0 32,20,4 @0,6,0", "W 18879+0 32,1,27 @0,27,0", "Post seg4 type1 extra6",
          "Tunnel side0 type6 +0"},
         48 + 32, Blocked({0, 4, 6, 7})},
        {"45's middle tile in direction 2 lies 27 up", 45, 2, 2, {}, {"W 18874+0 16,16,2 @0,0,27"}, 48 + 32,
         Blocked({0, 4, 5, 6})},
        {"... its last tile in the tall box", 45, 2, 3, {}, {"W 18875+0 1,32,27 @27,0,0", "Post seg4 type2 extra6"},
         48 + 32, Blocked({2, 4, 5, 8})},
        {"... and direction 3's first tile its front layer", 45, 3, 0, {},
         {"W 18876+0 20,32,4 @6,0,0", "W 18880+0 1,32,27 @27,0,0", "Post seg4 type2 extra6",
          "Tunnel side1 type6 +0"},
         48 + 32, Blocked({0, 4, 5, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(0, c);
}

// The sloped turns keep the level ones' tile layout but clear 72, or 64 on the middle tile, and
// their two ends differ: type 7 at -8 marks the lower end and type 8 at +8 the upper. Which
// sequence is the upper end depends on the piece, 6 for 35 and 0 for 37.
TEST_F(Ride0PaintTest, SlopedSevenTileQuarterTurns)
{
    // 37 reads its twenty pictures from 18975 with direction 1 first and the tiles of a direction
    // backwards. Direction 0 is therefore the fourth block, and its first tile is 18975 + 15 + 4 =
    // 18994. 224 is ordered the same way from 19325, which gives its tile 5 of direction 0 as
    // 19325 + 15 + 1 = 19341, the picture 221 shows in direction 3. 222 counts forwards from
    // 19305.
    const TrackPaintCase cases[] = {
        {"35's lower end: tunnel type 7, post extra 14", 35, 0, 0, {},
         {"W 18955+0 32,20,4 @0,6,0", "Post seg4 type1 extra14", "Tunnel side0 type7 -8"}, 48 + 72,
         Blocked({2, 4, 6, 7})},
        {"... its upper end type 8", 35, 0, 6, {},
         {"W 18959+0 20,32,4 @6,0,0", "Post seg4 type2 extra14", "Tunnel side1 type8 +8"}, 48 + 72,
         Blocked({1, 4, 5, 8})},
        {"... its middle tile plain, clearing 64", 35, 0, 3, {}, {"P 18957+0 16,16,4 @0,0"}, 48 + 64,
         Blocked({0, 4, 5, 6})},
        {"sequence 1 only clears 72", 37, 2, 1, {}, {}, 48 + 72, 0},
        {"... so does sequence 4", 224, 1, 4, {}, {}, 48 + 72, 0},
        {"37's upper end is its first tile, its images backwards", 37, 0, 0, {.chain = true},
         {"W 18994+0 32,20,4 @0,6,0", "Post seg4 type1 extra14", "Tunnel side0 type8 +8"}, 48 + 72,
         Blocked({2, 4, 6, 7})},
        {"... direction 1 takes the first five", 37, 1, 6, {},
         {"W 18975+0 32,20,4 @0,6,0", "Post seg4 type1 extra14", "Tunnel side0 type7 -8"}, 48 + 72,
         Blocked({0, 4, 6, 7})},
        {"36 in direction 0, sequence 0 is 35's last tile of direction 1", 36, 0, 0, {},
         {"W 18964+0 32,20,4 @0,6,0", "Post seg4 type1 extra14", "Tunnel side0 type8 +8"}, 48 + 72,
         Blocked({0, 4, 6, 7})},
        {"221 in direction 3, sequence 2 is 224's tile 5 of direction 0", 221, 3, 2, {},
         {"W 19341+0 16,32,4 @16,0,0"}, 48 + 72, Blocked({1, 3, 4, 5, 7, 8})},
        {"224's thin box where 37 draws plain", 224, 3, 2, {}, {"W 19338+0 1,32,35 @27,0,0"}, 48 + 72,
         Blocked({0, 2, 4, 5, 6, 8})},
        {"... 37's tile", 37, 3, 2, {}, {"P 18988+0 16,32,4 @0,0"}, 48 + 72, Blocked({0, 2, 4, 5, 6, 8})},
        {"222's middle tiles in direction 2 in a post-thin box", 222, 2, 3, {}, {"W 19317+0 1,1,35 @30,30,0"},
         48 + 64, Blocked({3, 4, 7, 8})},
        {"... its tile 5 of direction 1 in the front box", 222, 1, 5, {}, {"W 19313+0 32,1,35 @0,27,0"}, 48 + 72,
         Blocked({0, 1, 4, 5, 6, 7})},
        {"223 is 222 mirrored", 223, 0, 0, {},
         {"W 19314+0 32,1,35 @0,27,0", "Post seg4 type1 extra14", "Tunnel side0 type8 +8"}, 48 + 72,
         Blocked({0, 4, 6, 7})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(0, c);
}

// Only the two end tiles are drawn, so a direction has two pictures, and sequences 1 and 2 clear
// 56 without blocking. The mirrored pieces again take the next direction with the ends exchanged.
TEST_F(Ride0PaintTest, SlopedFourTileQuarterTurns)
{
    // 47 starts at 18995, so its direction 2 ends on 18995 + 4 + 1 = 19000, which 48 shows first
    // in direction 1. That tile's post has extra 16, where the matching tile of 49 has 14. The
    // thin boxes of 217, 218 and 220 stand at offset 27, while "from" keeps the 6 that the plain
    // pictures are set in by.
    const TrackPaintCase cases[] = {
        {"47's first tile: a plain image set in, the lower tunnel", 47, 0, 0, {},
         {"P 18995+0 32,20,4 @0,6", "Post seg4 type1 extra14", "Tunnel side0 type7 -8"}, 48 + 72,
         Blocked({2, 4, 6, 7})},
        {"... its last tile the upper", 47, 0, 3, {.chain = true},
         {"P 18996+0 20,32,4 @6,0", "Post seg4 type2 extra14", "Tunnel side1 type8 +8"}, 48 + 72,
         Blocked({1, 4, 5, 8})},
        {"the middle tiles only clear 56", 47, 0, 1, {}, {}, 48 + 56, 0},
        {"... in every piece", 220, 3, 2, {}, {}, 48 + 56, 0},
        {"48 in direction 1, sequence 0 is 47's last tile of direction 2: extra 16", 48, 1, 0, {},
         {"P 19000+0 20,32,4 @6,0", "Post seg4 type2 extra16"}, 48 + 72, Blocked({2, 4, 5, 8})},
        {"46 in direction 1, sequence 0 is 49's: extra 14", 46, 1, 0, {},
         {"P 19008+0 20,32,4 @6,0", "Post seg4 type2 extra14"}, 48 + 72, Blocked({2, 4, 5, 8})},
        {"49's first tile is its upper end", 49, 3, 0, {},
         {"P 19009+0 20,32,4 @6,0", "Post seg4 type2 extra14", "Tunnel side1 type8 +8"}, 48 + 72,
         Blocked({0, 4, 5, 8})},
        {"220's thin box in direction 3", 220, 3, 0, {},
         {"W 19359+0 1,32,35 @27,0,0 from6,0", "Post seg4 type2 extra14", "Tunnel side1 type8 +8"}, 48 + 72,
         Blocked({0, 4, 5, 8})},
        {"218's in direction 1's last tile", 218, 1, 3, {},
         {"W 19348+0 32,1,35 @0,27,0 from0,6", "Post seg4 type1 extra14", "Tunnel side0 type8 +8"}, 48 + 72,
         Blocked({0, 4, 6, 7})},
        {"217 is 220 mirrored", 217, 1, 0, {},
         {"W 19358+0 1,32,35 @27,0,0 from6,0", "Post seg4 type2 extra14"}, 48 + 72, Blocked({2, 4, 5, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(0, c);
}

// A half turn is two quarters in a row, the second painted in the next direction: 88 in direction
// 3 goes on with quarter (3 + 1) & 3 = 0 at sequence 4, and its tunnel comes from that quarter as
// well. The partner pieces walk the same tiles from the far end, sequence s becoming 7 - s with
// four-tile quarters and 13 - s with seven-tile ones.
TEST_F(Ride0PaintTest, HalfTurns)
{
    // The track rises within the piece, so supports and tunnels depend on the place along it and
    // not only on the picture: 88 starts with extra 8 and a tunnel at +0, and its first quarter
    // ends with extra 12 and a tunnel at +8. 93's sequence 6 in direction 2 is 92's sequence 7,
    // tile 0 of quarter 3. 94's sequence 11 is tile 4 of its second quarter, which only clears.
    const TrackPaintCase cases[] = {
        {"88's first tile: extra 8, one segment more", 88, 0, 0, {},
         {"W 19011+0 32,20,4 @0,6,0", "Post seg4 type1 extra8", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({2, 4, 6, 7, 8})},
        {"... the first quarter's end: the tunnel 8 up", 88, 0, 3, {},
         {"W 19013+0 20,32,4 @6,0,0", "Post seg4 type2 extra12", "Tunnel side1 type6 +8"}, 48 + 32,
         Blocked({1, 4, 5, 7, 8})},
        {"88 in direction 1, sequence 0 is its direction 0's sequence 4", 88, 1, 0, {},
         {"W 19014+0 20,32,4 @6,0,0", "Post seg4 type2 extra8"}, 48 + 32, Blocked({3, 4, 5, 7, 8})},
        {"88 in direction 3 continues with quarter 0, its tunnel too", 88, 3, 4, {},
         {"W 19011+0 32,20,4 @0,6,0", "Post seg4 type1 extra8", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({2, 4, 6, 7, 8})},
        {"89's first tile is 88's last, with the front layer", 89, 0, 0, {.chain = true},
         {"W 19016+0 32,20,4 @0,6,0", "W 19023+0 32,1,27 @0,27,0", "Post seg4 type1 extra15",
          "Tunnel side0 type6 +8"},
         48 + 32, Blocked({0, 4, 5, 6, 7})},
        {"tile 1 of a quarter only clears", 90, 2, 5, {}, {}, 48 + 32, 0},
        {"90's quarter 3 starts with its front layer", 90, 3, 0, {},
         {"W 19034+0 20,32,4 @6,0,0", "W 19038+0 1,32,27 @27,0,0", "Post seg4 type2 extra15",
          "Tunnel side1 type6 +8"},
         48 + 32, Blocked({0, 4, 5, 6, 8})},
        {"92's quarter 2 lies 27 up in its middle", 92, 2, 3, {}, {"W 19051+0 16,16,2 @16,16,27"}, 48 + 32,
         Blocked({3, 4, 7, 8})},
        {"93 in direction 2, sequence 6 is 92's sequence 7: quarter 3's first tile", 93, 2, 6, {},
         {"W 19054+0 20,32,4 @6,0,0", "W 19060+0 1,32,27 @27,0,0", "Post seg4 type2 extra7",
          "Tunnel side1 type6 +0"},
         48 + 32, Blocked({0, 4, 5, 6, 8})},
        {"tile 4 of a seven-tile quarter only clears", 94, 0, 11, {}, {}, 48 + 32, 0},
        {"94's last tile: extra 7", 94, 0, 13, {},
         {"W 19070+0 32,20,4 @0,6,0", "W 19081+0 32,1,27 @0,27,0", "Post seg4 type1 extra7",
          "Tunnel side0 type6 +0"},
         48 + 32, Blocked({0, 4, 5, 6, 7})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(0, c);
}

// The tall pieces expect no support call, unlike the slopes after them. Their partners are one
// quarter turn away, 97 in direction 3 being 96's direction 0, whereas the kinked slopes pair up
// turned by two.
TEST_F(Ride0PaintTest, TallPiecesKinkedSlopesAndTheTracksideDevice)
{
    // A tall piece is two pictures, the second in a flat box lifted to 99 within a clearance of
    // 104. A direction records two tunnels, one or none. The device expects its tunnel before any
    // picture, and its posts stand beside the track's strip, under 5 and 8 along x and 6 and 7
    // along y, as in the stations.
    const TrackPaintCase cases[] = {
        {"97 in direction 3 is 96's direction 0: two tunnels, no post", 97, 3, 0, {.chain = true},
         {"W 18923+0 28,28,4 @2,2,0", "W 18927+0 28,28,2 @2,2,99", "Tunnel side0 type7 -8", "Tunnel side1 type7 +56"},
         48 + 104, kAll},
        {"96 in direction 2 records none", 96, 2, 0, {},
         {"W 18925+0 28,28,4 @2,2,0", "W 18929+0 28,28,2 @2,2,99"}, 48 + 104, kAll},
        {"98 in direction 0: its tunnels the other way", 98, 0, 0, {},
         {"W 18931+0 28,28,4 @2,2,0", "W 18935+0 28,28,2 @2,2,99", "Tunnel side0 type7 +56", "Tunnel side1 type7 -8"},
         48 + 104, kAll},
        {"95 in direction 0 is 98's direction 1", 95, 0, 0, {},
         {"W 18932+0 28,28,4 @2,2,0", "W 18936+0 28,28,2 @2,2,99", "Tunnel side0 type8 -8"}, 48 + 104, kAll},
        {"110 in direction 1 in the tall box", 110, 1, 0, {},
         {"W 19262+0 1,32,35 @27,0,0", "Checkered seg4 type2 extra14", "Tunnel side1 type8 +8"}, 48 + 56, kAlongY},
        {"116 in direction 0 is 110's direction 2", 116, 0, 0, {.tileX = 96},
         {"W 19263+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra14", "Tunnel side0 type8 +8"}, 48 + 56, kAlongX},
        {"115 in direction 0 is 111's direction 2, in the tall box", 115, 0, 0, {},
         {"W 19267+0 32,1,35 @0,27,0", "Checkered seg4 type1 extra14", "Tunnel side0 type8 +8"}, 48 + 56, kAlongX},
        {"111 in direction 3", 111, 3, 0, {},
         {"W 19268+0 20,32,4 @6,0,0", "Checkered seg4 type2 extra14", "Tunnel side1 type7 -8"}, 48 + 56, kAlongY},
        {"the trackside device after a vehicle passed: the signal's second picture", 114, 0, 0, {.byte5 = 0x30},
         {"Tunnel side0 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type1 extra6", "Post seg8 type1 extra6",
          "W 18777+0 32,20,1 @0,6,3", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31",
          "P 25668+3 1,1,20 @6,0"},
         48 + 48, kAll},
        {"... byte 5 at 15 is the first picture", 114, 3, 15, {},
         {"Tunnel side1 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg6 type2 extra6", "Post seg7 type2 extra6",
          "W 18778+0 20,32,1 @6,0,3", "P 25673+3 1,1,20 @0,26", "P 25673+3 1,1,20 @31,26",
          "P 25663+3 1,1,20 @31,6"},
         48 + 48, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(0, c);
    // The floor under the device keeps its own id, whatever the colour words.
    const TrackPaintResult r = Paint(0, 114, 2);
    // Stops the test here if nothing was drawn, as the next line reads the first image.
    ASSERT_GE(r.images.size(), 1u);
    EXPECT_EQ(r.images[0], 0x20000000u | 22471);
}

// Five tiles join a straight end to a diagonal one. Sequence 3 draws nothing but still blocks
// segments, unlike the empty tiles of the quarter turns. The tunnel belongs to the straight end,
// which is the first tile of 133 and 137 and the last of 136 and 140.
TEST_F(Ride0PaintTest, TurnsOntoTheDiagonal)
{
    // Four pictures a direction: 133's direction 1 ends on 19115 + 4 + 3 = 19122. Pieces met from
    // the diagonal end borrow these tiles in reverse, each with its own turn: 135 in direction 0
    // uses 134's direction 2, while 136 in direction 1 uses 133's direction 0, picture 19115. The
    // banked pictures lie in boxes one high lifted to 27, or in the thin tall box on the first
    // tile.
    const TrackPaintCase cases[] = {
        {"133's first tile: a post and a tunnel; the chain lift changes nothing", 133, 0, 0, {.chain = true},
         {"W 19115+0 32,20,4 @0,6,0", "Post seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({4, 6, 7})},
        {"... its last tile's post under a corner", 133, 1, 4, {},
         {"W 19122+0 18,16,4 @16,0,0", "Post seg1 type2 extra6"}, 48 + 32, Blocked({1, 4, 5, 6, 7, 8})},
        {"tile 3 only blocks and clears", 134, 2, 3, {}, {}, 48 + 32, Blocked({0, 4, 5, 6})},
        {"135 in direction 0, sequence 0 is 134's last tile of direction 2", 135, 0, 0, {},
         {"W 19110+0 16,18,4 @0,16,0", "Post seg2 type1 extra6"}, 48 + 32, Blocked({2, 4, 5, 6, 7, 8})},
        {"... its sequence 1 is 134's tile 2", 135, 0, 1, {}, {"W 19109+0 28,28,4 @4,4,0"}, 48 + 32,
         Blocked({2, 3, 4, 7, 8})},
        {"136 in direction 1 records its tunnel on its last tile, side 0", 136, 1, 4, {},
         {"W 19115+0 32,20,4 @0,6,0", "Post seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({4, 6, 7})},
        {"... in direction 2 none", 136, 2, 4, {}, {"W 19119+0 20,32,4 @6,0,0", "Post seg4 type2 extra6"}, 48 + 32,
         Blocked({4, 5, 8})},
        {"137's tile 1 in direction 1: a lid 27 up", 137, 1, 1, {}, {"W 19152+0 16,34,1 @0,0,27"}, 48 + 32,
         Blocked({0, 2, 4, 5, 6, 8})},
        {"... its first tile in the tall box", 137, 0, 0, {},
         {"W 19147+0 32,1,27 @0,27,0", "Post seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({4, 6, 7})},
        {"138's tile 2 in direction 2", 138, 2, 2, {}, {"W 19141+0 28,28,1 @4,4,27"}, 48 + 32,
         Blocked({2, 3, 4, 7, 8})},
        {"140 in direction 0 is 137's direction 3", 140, 0, 4, {},
         {"W 19159+0 20,32,4 @6,0,0", "Post seg4 type2 extra6", "Tunnel side1 type6 +0"}, 48 + 32,
         Blocked({4, 5, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(0, c);
}

// A diagonal covers four tiles but has a single tile carrying the picture, shifted by -16, -16 to
// cover its neighbours: sequence 1 in direction 0, 3 in direction 1, 2 in direction 2 and 0 in
// direction 3. The post stays on sequence 3 and changes segment with the direction, so in
// direction 1 one tile has both and the picture comes first.
TEST_F(Ride0PaintTest, Diagonals)
{
    // Supports and clearance vary with the direction, not only with the piece: 143's post reaches
    // 38 in direction 0 and 42 in direction 1, and tile 0 of 150 and 166 clears 48 in direction 0
    // where 150 clears 56 in direction 1. Banked pieces add an upper layer over the same area, its
    // box lifted to 27 on the level and 35 on a slope, or have only such a lid.
    const TrackPaintCase cases[] = {
        {"141's tile 0 in direction 0 only blocks and clears", 141, 0, 0, {}, {}, 48 + 32, Blocked({2, 4, 6, 8})},
        {"... its tile 1 draws the chain-lift picture", 141, 0, 1, {.chain = true},
         {"W 19225+0 32,32,4 @-16,-16,0 from-16,-16"}, 48 + 32, Blocked({0, 4, 5, 6})},
        {"143 has no chain-lift picture", 143, 0, 1, {.chain = true}, {"W 19187+0 32,32,4 @-16,-16,0 from-16,-16"},
         48 + 104, Blocked({0, 4, 5, 6})},
        {"... its posts reach 38 in direction 0", 143, 0, 3, {}, {"Limited seg1 type1 extra38"}, 48 + 104,
         Blocked({1, 4, 5, 7})},
        {"... and 42 in direction 1, after the image", 143, 1, 3, {},
         {"W 19188+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type2 extra42"}, 48 + 104,
         Blocked({0, 4, 5, 6})},
        {"142 in direction 1: the chain-lift picture, then the braced post", 142, 1, 3, {.chain = true},
         {"W 19238+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type2 extra14"}, 48 + 56,
         Blocked({0, 4, 5, 6})},
        {"146's one image in the quarter box", 146, 1, 3, {},
         {"W 19184+0 16,16,4 @0,0,0 from-16,-16", "Limited seg0 type2 extra27"}, 48 + 72, Blocked({0, 4, 5, 6})},
        {"... 151's in direction 3", 151, 3, 0, {}, {"W 19184+0 16,16,4 @0,0,0 from-16,-16"}, 48 + 72,
         Blocked({0, 4, 5, 6})},
        {"152 draws 145's images turned by two, its posts shorter", 152, 0, 1, {},
         {"W 19181+0 32,32,4 @-16,-16,0 from-16,-16"}, 48 + 72, Blocked({0, 4, 5, 6})},
        {"... extra 14", 152, 2, 3, {}, {"Limited seg2 type1 extra14"}, 48 + 72, Blocked({2, 4, 6, 8})},
        {"150's tile 0 in direction 0 clears 48", 150, 0, 0, {}, {}, 48 + 48, Blocked({2, 4, 6, 8})},
        {"... its other tiles 56", 150, 1, 0, {}, {}, 48 + 56, Blocked({3, 4, 7, 8})},
        {"158: the picture and its upper layer 27 up", 158, 0, 1, {},
         {"W 19195+0 32,32,4 @-16,-16,0 from-16,-16", "W 19199+0 32,32,1 @-16,-16,27 from-16,-16"}, 48 + 32,
         Blocked({0, 4, 5, 6})},
        {"... its plain post on tile 3", 158, 0, 3, {}, {"Post seg1 type1 extra6"}, 48 + 32, Blocked({1, 4, 5, 7})},
        {"170's picture in direction 0 is a lid 27 up", 170, 0, 1, {.chain = true},
         {"W 19191+0 32,32,1 @-16,-16,27 from-16,-16"}, 48 + 32, Blocked({0, 4, 5, 6})},
        {"... 171's in direction 2", 171, 2, 2, {}, {"W 19191+0 32,32,1 @-16,-16,27 from-16,-16"}, 48 + 32,
         Blocked({0, 4, 5, 6})},
        {"167 in direction 2: the upper layer 35 up", 167, 2, 2, {},
         {"W 19205+0 32,32,4 @-16,-16,0 from-16,-16", "W 19209+0 32,32,1 @-16,-16,35 from-16,-16"}, 48 + 56,
         Blocked({0, 4, 5, 6})},
        {"... its tile 0 in direction 0 clears 48", 166, 0, 0, {}, {}, 48 + 48, Blocked({2, 4, 6, 8})},
        {"163's upper layer in direction 2", 163, 2, 2, {},
         {"W 19222+0 32,32,4 @-16,-16,0 from-16,-16", "W 19224+0 32,32,1 @-16,-16,35 from-16,-16"}, 48 + 48,
         Blocked({0, 4, 5, 6})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(0, c);
}

// The same turned-by-two sharing with a separate run of pictures: 232, 237 and 248 draw nothing of
// their own but show 225, 236 and 241 from the opposite direction.
TEST_F(Ride0PaintTest, SecondSetOfOneTilePieces)
{
    // The tunnel type shows which end is in view: 225 has type 7 at -8 in direction 0 and type 8
    // at +8 in direction 1. A picture that sits in the thin tall box, as with 233 and 236,
    // replaces both track and rail, so a single W line is expected there.
    const TrackPaintCase cases[] = {
        {"225 in direction 1: the rail behind, the upper tunnel", 225, 1, 0, {.chain = true},
         {"W 19270+0 20,32,4 @6,0,0", "W 19277+0 1,32,35 @27,0,0", "Checkered seg4 type2 extra14",
          "Tunnel side1 type8 +8"},
         48 + 56, kAlongY},
        {"... in direction 0 one image, the lower tunnel", 225, 0, 0, {},
         {"W 19269+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra14", "Tunnel side0 type7 -8"}, 48 + 56, kAlongX},
        {"232 in direction 0 is 225's direction 2", 232, 0, 0, {},
         {"W 19271+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra14", "Tunnel side0 type8 +8"}, 48 + 56, kAlongX},
        {"228's rail in direction 2", 228, 2, 0, {},
         {"W 19285+0 32,20,4 @0,6,0", "W 19288+0 32,1,35 @0,27,0", "Checkered seg4 type1 extra14",
          "Tunnel side0 type8 +8"},
         48 + 56, kAlongX},
        {"242's tunnels both at the height", 242, 3, 0, {},
         {"W 19248+0 20,32,4 @6,0,0", "Checkered seg4 type2 extra9", "Tunnel side1 type6 +0"}, 48 + 48, kAlongY},
        {"243: tunnel type 14 at the upper end", 243, 2, 0, {},
         {"W 19253+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra12", "Tunnel side0 type14 +8"}, 48 + 40, kAlongX},
        {"233 in direction 1: the tall image alone", 233, 1, 0, {},
         {"W 19290+0 1,32,35 @27,0,0", "Checkered seg4 type2 extra9", "Tunnel side1 type8 +0"}, 48 + 48, kAlongY},
        {"236 in direction 2 likewise", 236, 2, 0, {},
         {"W 19303+0 32,1,35 @0,27,0", "Checkered seg4 type1 extra12", "Tunnel side0 type14 +8"}, 48 + 40, kAlongX},
        {"237 in direction 0 is 236's direction 2", 237, 0, 0, {},
         {"W 19303+0 32,1,35 @0,27,0", "Checkered seg4 type1 extra12", "Tunnel side0 type14 +8"}, 48 + 40, kAlongX},
        {"248 in direction 1 is 241's direction 3", 248, 1, 0, {.tileX = 96},
         {"W 19244+0 20,32,4 @6,0,0", "Checkered seg4 type2 extra9", "Tunnel side1 type6 +0"}, 48 + 48, kAlongY},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(0, c);
}

// These two turns climb 16 from end to end: the low end has its tunnel at +0 with extra 14, the
// high end at +16 with extra 17. Pictures exist for the end tiles alone.
TEST_F(Ride0PaintTest, SquareTurnsOfRideTypeZero)
{
    // Two pictures a direction from 19361 put 210's last tile of direction 2 at 19361 + 4 + 1 =
    // 19366. Its tunnel is left out there, although the post is the same as in direction 0. 209
    // counts the other way along the climb, and its direction 3 finishes at the high end.
    const TrackPaintCase cases[] = {
        {"210's first tile: the tunnel at the height", 210, 0, 0, {.chain = true},
         {"P 19361+0 32,20,4 @0,6", "Post seg4 type1 extra14", "Tunnel side0 type6 +0"}, 48 + 72,
         Blocked({2, 4, 6, 7})},
        {"... its last: extra 17, the tunnel 16 up", 210, 0, 3, {},
         {"P 19362+0 20,32,4 @6,0", "Post seg4 type2 extra17", "Tunnel side1 type8 +16"}, 48 + 72,
         Blocked({1, 4, 5, 8})},
        {"the middle tiles only clear 56, blocking nothing", 210, 1, 2, {}, {}, 48 + 56, 0},
        {"210 in direction 2 pushes no tunnel", 210, 2, 3, {}, {"P 19366+0 20,32,4 @6,0", "Post seg4 type2 extra17"},
         48 + 72, Blocked({2, 4, 5, 8})},
        {"209 in direction 3: both ends' tunnels", 209, 3, 3, {},
         {"P 19369+0 32,20,4 @0,6", "Post seg4 type1 extra17", "Tunnel side0 type8 +16"}, 48 + 72,
         Blocked({2, 4, 6, 7})},
        {"... 209 in direction 1 none", 209, 1, 0, {}, {"P 19374+0 20,32,4 @6,0", "Post seg4 type2 extra14"},
         48 + 72, Blocked({2, 4, 5, 8})},
    };
    // Ride type 87 is not tried here, as the sweep in the first test expects nothing from it for
    // 209 and 210.
    for (const TrackPaintCase& c : cases)
        ExpectCase(0, c);
}

} // namespace
