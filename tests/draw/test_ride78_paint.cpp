// Ride type 78's painters through the recording session: one table of its
// worked examples and edge cases (the sunk flat piece on checkered posts, the
// four-tile and one-tile turns and their mirrors, the stations with their
// side, fence and platform at the element's own height).
#include <gtest/gtest.h>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride78PaintTest = TrackPainterFixture;
// Only the station rows expect the whole tile blocked; flat track and turns leave some segments
// free for other supports.
constexpr int kAll = kSegmentsAll;
// Turns segment numbers into the mask a row expects. The lists show the layout: 4 is the centre, 0
// to 3 are the corners and 5 to 8 the edges, so Segs({4, 6, 7}) is the strip of a track along x
// and Segs({4, 5, 8}) the strip along y.
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The tile painted is (2, 2): the tile beyond the near edge of a station along
// x at view rotation 0 is (2, 1), along y (1, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// The low byte is x and the high byte y, so this is x 1, y 2. With the bytes swapped it would be
// kBesideX's tile, and the row for the entrance along y would expect the plain side 22448 instead
// of 22446.
constexpr uint16_t kBesideY = 2 << 8 | 1;

// The element stands at 48 unless a row sets its height. Track, posts and tunnels are expected at
// -16, that is at 32, while the general support height is 48 + 16 = 64. A station sinks only its
// track: its tunnel, sides and fence are at +0 and its platform at +2, and it clears 48 + 32 = 80.
// The order of the calls is part of the expectation, so moving a tunnel before its post in a
// painter means changing the rows too.
TEST_F(Ride78PaintTest, WorkedExamples)
{
    // The parity row moves the tile to x 96, which is tile 3 instead of 2, so x + y is odd. The
    // painter still asks for the post and blocks the same segments; the extra 0 at the row's end
    // is the expectation for the post that does not appear. In the station rows StationNextImage
    // is listed only where no entrance or exit lies beside the near edge. The last row uses height
    // 65519: adding 16 gives 65535, the largest 16-bit value, without wrapping.
    const TrackPaintCase cases[] = {
        {"flat track 16 down on a checkered post", 0, 0, 0, {},
         {"W 16905-16 32,20,4 @0,6,0", "Checkered seg4 type4 extra-1 -16", "Tunnel side0 type0 +0 -16"}, 64,
         Segs({4, 6, 7})},
        {"flat track along y: support type 5", 0, 3, 0, {},
         {"W 16906-16 20,32,4 @6,0,0", "Checkered seg4 type5 extra-1 -16", "Tunnel side1 type0 +0 -16"}, 64,
         Segs({4, 5, 8})},
        {"flat track on a tile of the other parity: no post, the same segments", 0, 2, 0, {.tileX = 96},
         {"W 16905-16 32,20,4 @0,6,0", "Checkered seg4 type4 extra-1 -16", "Tunnel side0 type0 +0 -16"}, 64,
         Segs({4, 6, 7}), 0},
        {"four-tile turn: the entry tile", 43, 0, 0, {},
         {"W 16907-16 32,20,4 @0,6,0", "Post seg4 type4 extra-1 -16", "Tunnel side0 type0 +0 -16"}, 64,
         Segs({2, 4, 6, 7})},
        {"four-tile turn: the blank tile only clears 16", 43, 1, 1, {}, {}, 64, 0},
        {"four-tile turn: the tile ahead, no post", 43, 2, 2, {}, {"W 16914-16 16,16,4 @0,0,0"}, 64,
         Segs({0, 4, 5, 6})},
        {"four-tile turn: the exit tile", 43, 0, 3, {},
         {"W 16909-16 20,32,4 @6,0,0", "Post seg4 type4 extra-1 -16", "Tunnel side1 type0 +0 -16"}, 64,
         Segs({1, 4, 5, 8})},
        {"four-tile turn: the entry in direction 3 on side 1", 43, 3, 0, {},
         {"W 16916-16 20,32,4 @6,0,0", "Post seg4 type4 extra-1 -16", "Tunnel side1 type0 +0 -16"}, 64,
         Segs({0, 4, 5, 8})},
        {"42 in direction 0, sequence 0, is T1's exit tile with its tunnel", 42, 0, 0, {},
         {"W 16912-16 32,20,4 @0,6,0", "Post seg4 type4 extra-1 -16", "Tunnel side0 type0 +0 -16"}, 64,
         Segs({0, 4, 6, 7})},
        {"... and its sequence 3 T1's entry tile, no tunnel", 42, 0, 3, {},
         {"W 16910-16 20,32,4 @6,0,0", "Post seg4 type4 extra-1 -16"}, 64, Segs({3, 4, 5, 8})},
        {"one-tile turn", 50, 0, 0, {}, {"W 16931-16 26,24,2 @6,2,0", "Tunnel side0 type0 +0 -16"}, 64,
         Segs({1, 4, 5, 7})},
        {"one-tile turn: no tunnel", 50, 1, 0, {}, {"W 16932-16 26,26,2 @0,0,0"}, 64, Segs({0, 4, 5, 6})},
        {"one-tile turn along y", 50, 2, 0, {}, {"W 16933-16 24,26,2 @2,6,0", "Tunnel side1 type0 +0 -16"}, 64,
         Segs({2, 4, 6, 8})},
        {"51 in direction 0 is 50 in direction 3: two tunnels", 51, 0, 0, {},
         {"W 16934-16 24,24,2 @6,6,0", "Tunnel side1 type0 +0 -16", "Tunnel side0 type0 +0 -16"}, 64,
         Segs({3, 4, 7, 8})},
        {"station: sunk track, style, tunnel, next fence image, side, fence, far side, platform", 1, 0, 0, {},
         {"W 16905-16 32,20,4 @0,6,0", "StationSetStyle", "Tunnel side0 type6 +0", "StationNextImage",
          "W 22447+0 32,6,2 @0,2,0", "StationFence along0 offset0", "P 22443+0 32,8,2 @0,24", "P 22449+2 32,1,8 @0,31",
          "StationPlatform +2 direction3 offset2"},
         80, kAll},
        {"the exit beyond the near edge: the side beside it, the fence's first image", 3, 2, 0, {.exit = kBesideX},
         {"W 16905-16 32,20,4 @0,6,0", "StationSetStyle", "Tunnel side0 type6 +0", "W 22445+0 32,6,2 @0,2,0",
          "StationFence along0 offset0", "P 22443+0 32,8,2 @0,24", "P 22449+2 32,1,8 @0,31",
          "StationPlatform +2 direction3 offset2"},
         80, kAll},
        {"the entrance along y", 2, 1, 0, {.entrance = kBesideY},
         {"W 16906-16 20,32,4 @6,0,0", "StationSetStyle", "Tunnel side1 type6 +0", "W 22446+0 6,32,2 @2,0,0",
          "StationFence along1 offset0", "P 22444+0 8,32,2 @24,0", "P 22450+2 1,32,8 @31,0",
          "StationPlatform +2 direction2 offset2"},
         80, kAll},
        {"turning the view moves the test to the other side", 2, 0, 0, {.entrance = kBesideX, .rotation = 1},
         {"W 16905-16 32,20,4 @0,6,0", "StationSetStyle", "Tunnel side0 type6 +0", "StationNextImage",
          "W 22447+0 32,6,2 @0,2,0", "StationFence along0 offset0", "P 22443+0 32,8,2 @0,24", "P 22449+2 32,1,8 @0,31",
          "StationPlatform +2 direction3 offset2"},
         80, kAll},
        {"no surface drawn: no platform edge and no platform", 2, 3, 0, {.surface = 0},
         {"W 16906-16 20,32,4 @6,0,0", "StationSetStyle", "Tunnel side1 type6 +0", "StationNextImage",
          "W 22448+0 6,32,2 @2,0,0", "StationFence along1 offset0", "P 22444+0 8,32,2 @24,0"},
         80, kAll},
        {"... but a construction preview has them", 2, 3, 0, {.surface = kSupportFlagPreview},
         {"W 16906-16 20,32,4 @6,0,0", "StationSetStyle", "Tunnel side1 type6 +0", "StationNextImage",
          "W 22448+0 6,32,2 @2,0,0", "StationFence along1 offset0", "P 22444+0 8,32,2 @24,0", "P 22450+2 1,32,8 @31,0",
          "StationPlatform +2 direction2 offset2"},
         80, kAll},
        {"a track type it lacks draws nothing", 4, 0, 0, {}, {}, 0, 0},
        {"... nor does the other four-tile turn", 16, 1, 0, {}, {}, 0, 0},
        {"height + 16 is 0xFFFF: none", 43, 0, 1, {.height = 0xFFFF - 16}, {}, 0xFFFF, 0},
    };
    // Ride type 78 is passed in here because the rows leave it out. Each row's name is its first
    // field, so it should say which branch the row covers.
    for (const TrackPaintCase& c : cases)
        ExpectCase(78, c);
}

} // namespace
