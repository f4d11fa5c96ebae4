// Ride type 61's painters through the recording session: one table of its
// worked examples and edge cases (flat track with its two post types, the
// slopes and their descents, the quarter turn and its mirror, the corner
// turns, the stations with their fence test and end pieces).
#include <gtest/gtest.h>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride61PaintTest = TrackPainterFixture;
// In this table the station rows are the ones that expect the full mask; plain track leaves the
// segments beside it free.
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): the tile beyond the near edge of a station along
// x at view rotation 0 is (2, 1), along y (1, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// Packed with y in the high byte and x in the low one, so this is x 1, y 2. It belongs to stations
// in directions 1 and 3; in directions 0 and 2 the fence faces the other tile.
constexpr uint16_t kBesideY = 2 << 8 | 1;
// Segment 4 is where the post of a straight tile stands; 6 and 7 are the other two that track
// along x covers. The slopes expect the same three as level track.
const int kAlongX = TrackSegments({4, 6, 7});
// The same tile turned by one: 4 stays, and 5 and 8 take the place of 6 and 7.
const int kAlongY = TrackSegments({4, 5, 8});

// Level track has one image for each axis, while the slopes have one for each direction: piece 4
// counts from 16927, so 10 in direction 1 is 4 in direction 3 and shows 16930. The post's extra is
// negative and differs by piece: -1 on level track, -4 on 6, -7 on 9 and -9 on 4. A falling piece
// must bring its twin's extra, clearance and tunnel along with the image, which the rows for 10,
// 12 and 15 check.
TEST_F(Ride61PaintTest, WorkedExamples)
{
    // The quarter turn has three images for four tiles, since tile 1 draws none: direction 0 shows
    // 16907 to 16909 and direction 1 begins at 16910. 42 is 43 one direction on with its end tiles
    // swapped, so direction 3, sequence 0 wraps to direction 0, sequence 3 and shows 16909. Tile 1
    // still raises the height to 80 but takes no segment, whereas sequence 4, past the end, leaves
    // both at 0. Piece 51 is 50 turned by three: direction 3 becomes 6 & 3 = 2 and shows 16933.
    const TrackPaintCase cases[] = {
        {"flat along x: post of type 4", 0, 0, 0, {},
         {"W 16905+0 32,20,4 @0,6,0", "Checkered seg4 type4 extra-1", "Tunnel side0 type0 +0"}, 80, kAlongX},
        {"flat along y: post of type 5", 0, 1, 0, {},
         {"W 16906+0 20,32,4 @6,0,0", "Checkered seg4 type5 extra-1", "Tunnel side1 type0 +0"}, 80, kAlongY},
        {"flat: direction 2 as 0", 0, 2, 0, {},
         {"W 16905+0 32,20,4 @0,6,0", "Checkered seg4 type4 extra-1", "Tunnel side0 type0 +0"}, 80, kAlongX},
        {"flat: direction 3 as 1", 0, 3, 0, {},
         {"W 16906+0 20,32,4 @6,0,0", "Checkered seg4 type5 extra-1", "Tunnel side1 type0 +0"}, 80, kAlongY},
        {"a chain lift changes nothing", 0, 0, 0, {.chain = true},
         {"W 16905+0 32,20,4 @0,6,0", "Checkered seg4 type4 extra-1", "Tunnel side0 type0 +0"}, 80, kAlongX},
        {"gentle slope", 4, 0, 0, {},
         {"W 16927+0 32,20,4 @0,6,0", "Checkered seg4 type4 extra-9", "Tunnel side0 type1 -8"}, 104, kAlongX},
        {"level to gentle along y: type 4 whatever the axis", 6, 1, 0, {},
         {"W 16920+0 20,32,4 @6,0,0", "Checkered seg4 type4 extra-4", "Tunnel side1 type2 +0"}, 96, kAlongY},
        {"gentle to level", 9, 2, 0, {},
         {"W 16925+0 32,20,4 @0,6,0", "Checkered seg4 type4 extra-7", "Tunnel side0 type12 +8"}, 88, kAlongX},
        {"10 in direction 1 is 4 in direction 3", 10, 1, 0, {},
         {"W 16930+0 20,32,4 @6,0,0", "Checkered seg4 type4 extra-9", "Tunnel side1 type1 -8"}, 104, kAlongY},
        {"15 in direction 0 is 6 in direction 2", 15, 0, 0, {},
         {"W 16921+0 32,20,4 @0,6,0", "Checkered seg4 type4 extra-4", "Tunnel side0 type2 +0"}, 96, kAlongX},
        {"12 in direction 3 is 9 in direction 1", 12, 3, 0, {},
         {"W 16924+0 20,32,4 @6,0,0", "Checkered seg4 type4 extra-7", "Tunnel side1 type12 +8"}, 88, kAlongY},
        {"quarter turn, first tile", 43, 0, 0, {},
         {"W 16907+0 32,20,4 @0,6,0", "Post seg4 type4 extra-1", "Tunnel side0 type0 +0"}, 80,
         TrackSegments({2, 4, 6, 7})},
        {"quarter turn, the grazed tile: clearance only", 43, 0, 1, {}, {}, 80, 0},
        {"quarter turn, inner tile: no post", 43, 1, 2, {}, {"W 16911+0 16,16,4 @16,0,0"}, 80,
         TrackSegments({1, 4, 5, 7})},
        {"quarter turn, last tile without tunnel", 43, 2, 3, {},
         {"W 16915+0 20,32,4 @6,0,0", "Post seg4 type4 extra-1"}, 80, TrackSegments({2, 4, 5, 8})},
        {"42 in direction 2, sequence 1 is 43's grazed tile", 42, 2, 1, {}, {}, 80, 0},
        {"42 in direction 3, sequence 0 is 43 in direction 0, sequence 3", 42, 3, 0, {},
         {"W 16909+0 20,32,4 @6,0,0", "Post seg4 type4 extra-1", "Tunnel side1 type0 +0"}, 80,
         TrackSegments({1, 4, 5, 8})},
        {"corner turn: one corner, no post", 50, 0, 0, {}, {"W 16931+0 26,24,2 @6,2,0", "Tunnel side0 type0 +0"}, 80,
         TrackSegments({1, 4, 5, 7})},
        {"corner turn: no tunnel", 50, 1, 0, {}, {"W 16932+0 26,26,2 @0,0,0"}, 80, TrackSegments({0, 4, 5, 6})},
        {"51 in direction 0 is 50 in direction 3: side 1 first", 51, 0, 0, {},
         {"W 16934+0 24,24,2 @6,6,0", "Tunnel side1 type0 +0", "Tunnel side0 type0 +0"}, 80,
         TrackSegments({3, 4, 7, 8})},
        {"51 in direction 3 is 50 in direction 2", 51, 3, 0, {}, {"W 16933+0 24,26,2 @2,6,0", "Tunnel side1 type0 +0"},
         80, TrackSegments({2, 4, 6, 8})},
        {"middle station along x, the exit beyond the near edge", 2, 0, 0, {.exit = kBesideX},
         {"StationSetStyle", "W 22467-2 32,28,2 @0,2,2", "C 16905+0 32,20,2 @0,0,0", "Post seg5 type3 extra0",
          "Post seg8 type3 extra0", "Tunnel side0 type6 +0", "P 22401+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
          "P 22401+5 32,8,2 @0,24", "P 22411+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7",
          "P 22413+7 1,8,8 @31,0"},
         80, kAll},
        {"station along y, nothing beside: the fence's next image", 3, 1, 0, {},
         {"StationSetStyle", "W 22468-2 28,32,2 @2,0,2", "C 16906+0 20,32,2 @0,0,0", "Post seg6 type3 extra0",
          "Post seg7 type3 extra0", "Tunnel side1 type6 +0", "StationNextImage", "P 22404+5 8,32,2 @0,0",
          "StationFence +5 along1 offset5", "P 22402+5 8,32,2 @24,0", "P 22410+7 1,32,8 @31,0",
          "StationPlatform +7 direction2 offset7"},
         80, kAll},
        {"an entrance of another station does not count", 3, 1, 0, {.entrance = kBesideY, .station = 1},
         {"StationSetStyle", "W 22468-2 28,32,2 @2,0,2", "C 16906+0 20,32,2 @0,0,0", "Post seg6 type3 extra0",
          "Post seg7 type3 extra0", "Tunnel side1 type6 +0", "StationNextImage", "P 22404+5 8,32,2 @0,0",
          "StationFence +5 along1 offset5", "P 22402+5 8,32,2 @24,0", "P 22410+7 1,32,8 @31,0",
          "StationPlatform +7 direction2 offset7"},
         80, kAll},
        {"end station, byte 5 bit 7 in direction 3: both edges two on", 1, 3, 0, {.byte5 = 0x80},
         {"StationSetStyle", "W 22468-2 28,32,2 @2,0,2", "C 16906+0 20,32,2 @0,0,0", "Post seg6 type3 extra0",
          "Post seg7 type3 extra0", "Tunnel side1 type6 +0", "StationNextImage", "P 22422+5 8,32,2 @0,0",
          "StationFence +5 along1 offset5", "P 22430+5 8,32,2 @24,0", "P 22410+7 1,32,8 @31,0",
          "StationPlatform +7 direction2 offset7"},
         80, kAll},
        {"end station without a surface: no platform, the end piece all the same", 1, 1, 0, {.surface = 0},
         {"StationSetStyle", "W 22468-2 28,32,2 @2,0,2", "C 16906+0 20,32,2 @0,0,0", "Post seg6 type3 extra0",
          "Post seg7 type3 extra0", "Tunnel side1 type6 +0", "StationNextImage", "P 22404+5 8,32,2 @0,0",
          "StationFence +5 along1 offset5", "P 22402+5 8,32,2 @24,0", "P 22424+7 8,1,8 @0,31"},
         80, kAll},
        {"a track type it lacks draws nothing", 5, 0, 0, {}, {}, 0, 0},
        {"... nor does a turn of another size", 16, 1, 0, {}, {}, 0, 0},
        {"a quarter turn tile beyond the piece draws nothing", 43, 0, 4, {}, {}, 0, 0},
        {"height + clearance 0xFFFF: none", 9, 0, 0, {.height = 0xFFFF - 40},
         {"W 16923+0 32,20,4 @0,6,0", "Checkered seg4 type4 extra-7", "Tunnel side0 type0 -8"}, 0xFFFF, kAlongX},
    };
    // The last row puts the track at 0xFFFF - 40, where piece 9's clearance of 40 lands exactly on
    // 0xFFFF, the largest 16-bit value. The row expects that sum as it is, neither wrapped nor
    // lowered.
    for (const TrackPaintCase& c : cases)
        ExpectCase(61, c);
}

} // namespace
