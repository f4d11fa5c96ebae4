// Ride type 10's painters through the recording session: one table of its
// worked examples and edge cases (level track and slopes with their lift
// chain and descents, the stations with their edge test, the turns and
// shifts with their mirrors, the turns onto the diagonal and the diagonal
// pieces with their posts).
#include <gtest/gtest.h>

#include <initializer_list>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride10PaintTest = TrackPainterFixture;
// Expected where the whole tile ends up blocked: in the station rows, and in the diagonal row that
// starts with segments already set.
constexpr int kAll = kSegmentsAll;
// Takes segment numbers, 0 to 8 in these tables, so a row can be checked against a drawing of the
// tile instead of a bit mask. Straight track blocks {4, 6, 7} along x and {4, 5, 8} along y.
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The tile painted is (2, 2): the tile beyond the near edge of a station along
// x at view rotation 0 is (2, 1), along y (1, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// Shifts bind tighter than |, so this is (2 << 8) | 1 = 0x0201, with y in the high byte and x in
// the low byte. With the two swapped it would equal kBesideX and lie beyond the wrong edge for a
// station along y.
constexpr uint16_t kBesideY = 2 << 8 | 1;

// Even directions run along x and odd ones along y, which swaps the box from 32,20 at 0,6 to 20,32
// at 6,0, the post from type 4 to 5 and the tunnel from side 0 to 1. A descent is its ascent
// turned by two directions: 15 in direction 3 is 6 in direction (3 + 2) % 4 = 1, so those two rows
// expect identical calls.
TEST_F(Ride10PaintTest, OneTilePiecesAndStations)
{
    // A row gives its name, track type, direction, tile of the piece, options, expected calls,
    // clearance height and blocked segments. Signed numbers in the calls are heights relative to
    // the track. Clearance is absolute: the track lies at 48, so level track clearing 32 gives 80
    // and a gentle slope clearing 56 gives 104. Options left out keep their defaults, and those
    // given must follow the order in which the struct declares them. An empty call list with 0, 0
    // means the painter did nothing at all, not even set a clearance.
    const TrackPaintCase cases[] = {
        {"level along y", 0, 1, 0, {},
         {"P 28683+0 20,32,4 @6,0", "Post seg4 type5 extra0", "Tunnel side1 type0 +0"}, 80, Segs({4, 5, 8})},
        {"level along y on a lift chain", 0, 1, 0, {.chain = true},
         {"P 28685+0 20,32,4 @6,0", "Post seg4 type5 extra0", "Tunnel side1 type0 +0"}, 80, Segs({4, 5, 8})},
        {"level, direction 2 as 0", 0, 2, 0, {},
         {"P 28682+0 32,20,4 @0,6", "Post seg4 type4 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"99 has no lift-chain picture", 99, 0, 0, {.chain = true},
         {"P 28684+0 32,20,4 @0,6", "Post seg4 type4 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"216 draws as 99", 216, 3, 0, {.chain = true},
         {"P 28685+0 20,32,4 @6,0", "Post seg4 type5 extra0", "Tunnel side1 type0 +0"}, 80, Segs({4, 5, 8})},
        {"gentle slope", 4, 0, 0, {},
         {"P 28686+0 32,20,4 @0,6", "Post seg4 type4 extra8", "Tunnel side0 type1 -8"}, 104, Segs({4, 6, 7})},
        {"gentle slope on a lift chain: 12 on", 4, 1, 0, {.chain = true},
         {"P 28704+0 20,32,4 @6,0", "Post seg4 type5 extra8", "Tunnel side1 type2 +8"}, 104, Segs({4, 5, 8})},
        {"level to gentle: the post's extra by direction", 6, 1, 0, {},
         {"P 28694+0 20,32,4 @6,0", "Post seg4 type5 extra2", "Tunnel side1 type2 +0"}, 96, Segs({4, 5, 8})},
        {"level to gentle, direction 0", 6, 0, 0, {},
         {"P 28687+0 32,20,4 @0,6", "Post seg4 type4 extra3", "Tunnel side0 type0 +0"}, 96, Segs({4, 6, 7})},
        {"gentle to level", 9, 2, 0, {},
         {"P 28690+0 32,20,4 @0,6", "Post seg4 type4 extra5", "Tunnel side0 type12 +8"}, 88, Segs({4, 6, 7})},
        {"10 in direction 0 is 4 in direction 2", 10, 0, 0, {},
         {"P 28688+0 32,20,4 @0,6", "Post seg4 type4 extra8", "Tunnel side0 type2 +8"}, 104, Segs({4, 6, 7})},
        {"12 in direction 1 is 9 in direction 3, on a lift chain", 12, 1, 0, {.chain = true},
         {"P 28708+0 20,32,4 @6,0", "Post seg4 type5 extra5", "Tunnel side1 type0 -8"}, 88, Segs({4, 5, 8})},
        {"15 in direction 3 is 6 in direction 1", 15, 3, 0, {},
         {"P 28694+0 20,32,4 @6,0", "Post seg4 type5 extra2", "Tunnel side1 type2 +0"}, 96, Segs({4, 5, 8})},
        {"station: floor, track on it, two posts, the edges and platform", 2, 0, 0, {},
         {"StationSetStyle", "W 22467-2 32,28,4 @0,2,2", "C 28684+0 32,20,4 @0,0,0 from0,6", "Post seg5 type3 extra0",
          "Post seg8 type3 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+5 32,8,2 @0,0",
          "StationFence +5 along0 offset5", "P 22401+5 32,8,2 @0,24", "P 22411+7 32,1,8 @0,31",
          "StationPlatform +7 direction3 offset7", "P 22413+7 1,8,8 @31,0"},
         80, kAll},
        {"the station's exit beyond the near edge: the matched edge, no step", 3, 0, 0, {.exit = kBesideX},
         {"StationSetStyle", "W 22467-2 32,28,4 @0,2,2", "C 28684+0 32,20,4 @0,0,0 from0,6", "Post seg5 type3 extra0",
          "Post seg8 type3 extra0", "Tunnel side0 type6 +0", "P 22401+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
          "P 22401+5 32,8,2 @0,24", "P 22409+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7"},
         80, kAll},
        {"... of another station's: no match", 3, 0, 0, {.exit = kBesideX, .station = 2},
         {"StationSetStyle", "W 22467-2 32,28,4 @0,2,2", "C 28684+0 32,20,4 @0,0,0 from0,6", "Post seg5 type3 extra0",
          "Post seg8 type3 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+5 32,8,2 @0,0",
          "StationFence +5 along0 offset5", "P 22401+5 32,8,2 @0,24", "P 22409+7 32,1,8 @0,31",
          "StationPlatform +7 direction3 offset7"},
         80, kAll},
        {"the end piece along y with no surface: no platform, the end image all the same", 1, 1, 0,
         {.surface = 0, .entrance = kBesideY},
         {"StationSetStyle", "W 22468-2 28,32,4 @2,0,2", "C 28685+0 20,32,4 @0,0,0 from6,0", "Post seg6 type3 extra0",
          "Post seg7 type3 extra0", "Tunnel side1 type6 +0", "P 22402+5 8,32,2 @0,0", "StationFence +5 along1 offset5",
          "P 22402+5 8,32,2 @24,0", "P 22424+7 8,1,8 @0,31"},
         80, kAll},
        {"byte 5 bit 7 moves the end piece's edges on by two", 1, 0, 0, {.byte5 = 0x80},
         {"StationSetStyle", "W 22467-2 32,28,4 @0,2,2", "C 28684+0 32,20,4 @0,0,0 from0,6", "Post seg5 type3 extra0",
          "Post seg8 type3 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22421+5 32,8,2 @0,0",
          "StationFence +5 along0 offset5", "P 22429+5 32,8,2 @0,24", "P 22409+7 32,1,8 @0,31",
          "StationPlatform +7 direction3 offset7"},
         80, kAll},
        {"a track type it lacks draws nothing", 5, 0, 0, {}, {}, 0, 0},
        {"... nor a steep slope's descent", 11, 2, 0, {}, {}, 0, 0},
    };
    // The rows carry only the track type, so ride type 10 is supplied here. Nothing stops the loop
    // after a failed row, so one run can report several. GoogleTest builds the fixture once per
    // test, not per row, so all rows of a table share it.
    for (const TrackPaintCase& c : cases)
        ExpectCase(10, c);
}

// The mirrored pieces are checked against the other piece walked from its far end. A large turn 16
// in direction d, tile t, matches 17 in direction (d + 1) % 4, tile 6 - t, so direction 3, tile 6
// gives direction 0, tile 0. The small turn 42 does the same with 43 and 3 - t, while a shift seen
// from direction 2 or 3 is its own piece turned by two, again with 3 - t.
TEST_F(Ride10PaintTest, TurnsAndShifts)
{
    // Image numbers skip the tiles that only clear. The large turn has five images per direction,
    // for tiles 0, 2, 3, 5 and 6, starting at 28738: tile 3 in direction 1 is 28738 + 5 + 2 =
    // 28745, and the last tile in direction 3 is 28738 + 15 + 4 = 28757. The small turn skips tile
    // 1 and so has three per direction. An empty list with 80, 0 therefore still demands a
    // clearance, unlike 0, 0.
    const TrackPaintCase cases[] = {
        {"large turn, first tile: the post 2 below the track", 17, 0, 0, {},
         {"P 28738+0 32,20,4 @0,6", "Post seg4 type4 extra0 -2", "Tunnel side0 type0 +0"}, 80, Segs({2, 4, 6, 7})},
        {"the lift chain changes nothing on it", 17, 0, 0, {.chain = true},
         {"P 28738+0 32,20,4 @0,6", "Post seg4 type4 extra0 -2", "Tunnel side0 type0 +0"}, 80, Segs({2, 4, 6, 7})},
        {"tiles 1 and 4 only clear", 17, 2, 4, {}, {}, 80, 0},
        {"a middle tile", 17, 1, 3, {}, {"P 28745+0 16,16,4 @0,16"}, 80, Segs({2, 4, 6, 8})},
        {"the last tile, 3 below", 17, 3, 6, {},
         {"P 28757+0 32,20,4 @0,6", "Post seg4 type4 extra0 -3"}, 80, Segs({3, 4, 6, 7})},
        {"16 in direction 3, tile 6 is 17 in direction 0, tile 0", 16, 3, 6, {},
         {"P 28738+0 32,20,4 @0,6", "Post seg4 type4 extra0 -2", "Tunnel side0 type0 +0"}, 80, Segs({2, 4, 6, 7})},
        {"16 in direction 0, tile 0 is 17 in direction 1, tile 6", 16, 0, 0, {},
         {"P 28747+0 32,20,4 @0,6", "Post seg4 type4 extra1", "Tunnel side0 type0 +0"}, 80, Segs({0, 4, 6, 7})},
        {"shift left, second tile: a post on an edge", 38, 0, 1, {},
         {"P 28715+0 32,26,4 @0,0", "Post seg5 type4 extra0"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"38 in direction 2 reads direction 0 backwards: no tunnel on tile 0", 38, 2, 0, {},
         {"P 28717+0 32,20,4 @0,6", "Post seg4 type4 extra0"}, 80, Segs({3, 4, 6, 7})},
        {"... the tunnel on tile 3", 38, 2, 3, {},
         {"P 28714+0 32,20,4 @0,6", "Post seg4 type4 extra0", "Tunnel side0 type0 +0"}, 80, Segs({0, 4, 6, 7})},
        {"shift right, second tile: its post 2 below on segment 8", 39, 0, 1, {},
         {"P 28711+0 32,26,4 @0,6", "Post seg8 type4 extra0 -2"}, 80, Segs({2, 3, 4, 6, 7, 8})},
        {"39 in direction 3, tile 0 is direction 1, tile 3", 39, 3, 0, {},
         {"P 28722+0 20,32,4 @6,0", "Post seg4 type5 extra0", "Tunnel side1 type0 +0"}, 80, Segs({0, 4, 5, 8})},
        {"a shift's third tile has no post", 39, 1, 2, {}, {"P 28723+0 26,32,4 @0,0"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"small turn, last tile", 43, 0, 3, {},
         {"P 28728+0 20,32,4 @6,0", "Post seg4 type5 extra0 -3", "Tunnel side1 type0 +0"}, 80, Segs({1, 4, 5, 8})},
        {"small turn, tile 1 only clears", 43, 2, 1, {}, {}, 80, 0},
        {"42 in direction 0, tile 0 is 43 in direction 1, tile 3", 42, 0, 0, {},
         {"P 28731+0 32,20,4 @0,6", "Post seg4 type4 extra3", "Tunnel side0 type0 +0"}, 80, Segs({0, 4, 6, 7})},
    };
    // Mirrored rows spell out their calls in full instead of being compared with the other piece's
    // output, so an error common to both pieces still fails here.
    for (const TrackPaintCase& c : cases)
        ExpectCase(10, c);
}

// A diagonal covers four tiles but is drawn as one image, on the tile whose blocked corner is
// segment 0: tile 1, 3, 2 or 0 for directions 0 to 3. The box of 32 by 32 at -16,-16 is centred on
// that corner. The post stands on tile 3 in whichever corner the direction puts there: segment 1,
// 0, 2 or 3. Image and post thus share a tile only in direction 1.
TEST_F(Ride10PaintTest, DiagonalPieces)
{
    // Descents turn the image by two directions but keep the post on their own tile 3: 153 in
    // direction 1 takes 144's image for direction 3, yet its post stands on segment 0, as 141's
    // does in direction 1. Lift-chain images of the level diagonal lie 16 further on: 28790 + 16 =
    // 28806 in direction 0. A "Limited" entry records the request for a post, so it is listed even
    // where no post gets drawn.
    const TrackPaintCase cases[] = {
        {"onto the diagonal, first tile", 133, 0, 0, {},
         {"W 28774+0 32,20,4 @0,6,0", "Post seg4 type4 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"tile 3 draws nothing but blocks and clears", 133, 1, 3, {}, {}, 80, Segs({0, 4, 5, 6})},
        {"the last tile ends on a corner with its post there", 133, 1, 4, {},
         {"W 28781+0 18,16,4 @16,0,0", "Post seg1 type5 extra0"}, 80, Segs({1, 4, 5, 6, 7, 8})},
        {"134, direction 2, tile 2: a box across most of the tile", 134, 2, 2, {},
         {"W 28768+0 28,28,4 @4,4,0"}, 80, Segs({2, 3, 4, 7, 8})},
        {"135 in direction 0, tile 0 is 134 in direction 2, tile 4", 135, 0, 0, {},
         {"W 28769+0 16,18,4 @0,16,0", "Post seg2 type4 extra0"}, 80, Segs({2, 4, 5, 6, 7, 8})},
        {"136 in direction 1, tile 4 is 133 in direction 0, tile 0", 136, 1, 4, {},
         {"W 28774+0 32,20,4 @0,6,0", "Post seg4 type4 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"diagonal, direction 1: image and post on tile 3", 141, 1, 3, {},
         {"W 28791+0 32,32,4 @-16,-16,0 from-16,-16", "Post seg0 type5 extra0"}, 80, Segs({0, 4, 5, 6})},
        {"diagonal, direction 3: the image on tile 0", 141, 3, 0, {},
         {"W 28793+0 32,32,4 @-16,-16,0 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"... and the post on tile 3", 141, 3, 3, {}, {"Post seg3 type5 extra0"}, 80, Segs({3, 4, 7, 8})},
        {"a tile without image nor post only blocks its corner", 141, 0, 2, {}, {}, 80, Segs({3, 4, 7, 8})},
        {"the diagonal on a lift chain: 16 on", 141, 0, 1, {.chain = true},
         {"W 28806+0 32,32,4 @-16,-16,0 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"sloped diagonals' posts take short braces only", 144, 0, 3, {}, {"Limited seg1 type4 extra0"}, 96,
         Segs({1, 4, 5, 7})},
        {"147's post", 147, 2, 3, {}, {"Limited seg2 type4 extra4"}, 104, Segs({2, 4, 6, 8})},
        {"142, direction 2, on a lift chain", 142, 2, 2, {.chain = true},
         {"W 28820+0 32,32,4 @-16,-16,0 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"148 in direction 0 draws the same image on tile 1", 148, 0, 1, {.chain = true},
         {"W 28820+0 32,32,4 @-16,-16,0 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"153 draws 144's images turned by two", 153, 1, 3, {},
         {"W 28797+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type5 extra0"}, 96, Segs({0, 4, 5, 6})},
        {"150, direction 0, tile 0 clears 48", 150, 0, 0, {}, {}, 96, Segs({2, 4, 6, 8})},
        {"... tile 0 of another direction 56", 150, 1, 0, {}, {}, 104, Segs({3, 4, 7, 8})},
        {"the limited post draws nothing where only long braces reach; the corner is blocked all the same", 142, 0, 3,
         {.segmentsBefore = 0xFFFF},
         {"Limited seg1 type4 extra6"}, 104, kAll},
        {"a tile beyond the piece draws nothing", 141, 0, 4, {}, {}, 0, 0},
    };
    // The row with segmentsBefore set expects kAll rather than its corner alone, so painting has
    // to add to the segments already blocked and not replace them.
    for (const TrackPaintCase& c : cases)
        ExpectCase(10, c);
}

} // namespace
