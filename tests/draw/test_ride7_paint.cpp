// Ride type 7's painters through the recording session: one table of its
// worked examples and edge cases (the raised one-tile pieces with their
// lift chain pictures and checkered posts, the descents, the stations with
// their fence test and lowered platform edges, the turns, S-bends, the turns
// to the diagonal and the two-by-two diagonal pieces).
#include <gtest/gtest.h>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride7PaintTest = TrackPainterFixture;
// Expected by the station rows alone. The open track of this ride blocks only the segments it
// passes over, so other supports can still stand beside it.
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): the tile beyond the near edge of a station along
// x at view rotation 0 is (2, 1), along y (1, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// The centre 4 with the edges 6 and 7, the strip that a track along x covers. The edges 5 and 8
// stay free on either side of it; a station along x stands its two posts on exactly those.
const int kAlongX = TrackSegments({4, 6, 7});
// The same strip turned by a quarter: the centre with the edges 5 and 8. Slopes use it as well as
// flat track, since the height of a piece does not change which segments it crosses.
const int kAlongY = TrackSegments({4, 5, 8});

// The track is drawn 24 above the element and a post under flat track reaches +30. On the slopes
// the post rises with the box: a box 16 up gives 30 + 16 = 46, and one 8 up gives 38. A lift chain
// swaps the image only, 28436 for 28486 on the gentle slope and 28546 for 28562 on the diagonal,
// and leaves posts, tunnels, heights and segments as they were. The clearance is added to the
// element's 48, so flat track expects 48 + 48 = 96.
TEST_F(Ride7PaintTest, WorkedExamples)
{
    // Many rows check a piece that is drawn as another one, turned or run backwards, so a change
    // to one piece's table can fail rows of its partner: 10 in direction 0 must match 4 in
    // direction 2, and 135 in direction 0 takes its sequence 0 from 134's sequence 4. The
    // station's 22441 is drawn at +24 with a box offset of -24, so its box starts at the element's
    // own height. Without a surface the platform calls go, but the end piece 22423 stays. Height
    // 0xFFFF - 48 plus 48 reaches 0xFFFF without wrapping.
    const TrackPaintCase cases[] = {
        {"flat along x: segments, then the post", 0, 0, 0, {},
         {"P 28432+24 32,20,2 @0,6", "Checkered seg4 type1 extra0 +30", "Tunnel side0 type0 +0"}, 96, kAlongX},
        {"flat: direction 2 as 0", 0, 2, 0, {},
         {"P 28432+24 32,20,2 @0,6", "Checkered seg4 type1 extra0 +30", "Tunnel side0 type0 +0"}, 96, kAlongX},
        {"flat along y: support type 2", 0, 3, 0, {},
         {"P 28433+24 20,32,2 @6,0", "Checkered seg4 type2 extra0 +30", "Tunnel side1 type0 +0"}, 96, kAlongY},
        {"flat on a lift chain", 0, 1, 0, {.chain = true},
         {"P 28483+24 20,32,2 @6,0", "Checkered seg4 type2 extra0 +30", "Tunnel side1 type0 +0"}, 96, kAlongY},
        {"gentle slope: post on an edge segment", 4, 0, 0, {},
         {"W 28434+24 32,20,2 @0,6,16 from0,6", "Checkered seg6 type1 extra0 +46", "Tunnel side0 type1 -8"}, 120,
         kAlongX},
        {"10 in direction 0 is 4 in direction 2", 10, 0, 0, {},
         {"W 28436+24 32,20,2 @0,6,16 from0,6", "Checkered seg7 type1 extra0 +46", "Tunnel side0 type2 +8"}, 120,
         kAlongX},
        {"... on a lift chain", 10, 0, 0, {.chain = true},
         {"W 28486+24 32,20,2 @0,6,16 from0,6", "Checkered seg7 type1 extra0 +46", "Tunnel side0 type2 +8"}, 120,
         kAlongX},
        {"15 in direction 1 is 6 in direction 3", 15, 1, 0, {},
         {"W 28443+24 20,32,2 @6,0,8 from6,0", "Checkered seg5 type2 extra0 +38", "Tunnel side1 type0 +0"}, 112,
         kAlongY},
        {"12 in direction 3 is 9 in direction 1", 12, 3, 0, {},
         {"W 28445+24 20,32,2 @6,0,8 from6,0", "Checkered seg8 type2 extra0 +38", "Tunnel side1 type12 +8"}, 104,
         kAlongY},
        {"middle station along x, nothing beside", 2, 0, 0, {},
         {"StationSetStyle flags2", "W 22469+0 32,28,2 @0,2,0", "P 28482+24 32,20,2 @0,6",
          "C 22441+24 32,20,2 @0,2,-24 from0,6", "Post seg5 type3 extra0", "Post seg8 type3 extra0",
          "Tunnel side0 type6 +0", "StationNextImage", "P 22403+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
          "P 22401+6 32,8,2 @0,24", "P 22433+8 32,1,8 @0,31", "StationPlatform +8 direction3 offset8",
          "P 22413+8 1,8,8 @31,0"},
         80, kAll},
        {"the station track ignores the lift chain; end piece with bit 7 and the entrance behind", 1, 0, 0,
         {.chain = true, .byte5 = 0x80, .entrance = kBesideX},
         {"StationSetStyle flags2", "W 22469+0 32,28,2 @0,2,0", "P 28482+24 32,20,2 @0,6",
          "C 22441+24 32,20,2 @0,2,-24 from0,6", "Post seg5 type3 extra0", "Post seg8 type3 extra0",
          "Tunnel side0 type6 +0", "P 22429+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
          "P 22429+6 32,8,2 @0,24", "P 22431+8 32,1,8 @0,31", "StationPlatform +8 direction3 offset8"},
         80, kAll},
        {"end station without a surface: its end piece all the same", 1, 2, 0, {.surface = 0},
         {"StationSetStyle flags2", "W 22469+0 32,28,2 @0,2,0", "P 28482+24 32,20,2 @0,6",
          "C 22441+24 32,20,2 @0,2,-24 from0,6", "Post seg5 type3 extra0", "Post seg8 type3 extra0",
          "Tunnel side0 type6 +0", "StationNextImage", "P 22403+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
          "P 22401+6 32,8,2 @0,24", "P 22423+8 1,8,8 @31,0"},
         80, kAll},
        {"16 in direction 0, sequence 0 is 17 in direction 1, sequence 6", 16, 0, 0, {},
         {"P 28455+24 32,20,2 @0,6", "Post seg4 type1 extra0 +30", "Tunnel side0 type0 +0"}, 96,
         TrackSegments({0, 4, 6, 7, 8})},
        {"the seven-tile turn's second tile: clearance only", 17, 2, 1, {}, {}, 96, 0},
        {"... its last tile in direction 2: no tunnel", 17, 2, 6, {},
         {"P 28460+24 20,32,2 @6,0", "Post seg4 type2 extra0 +30"}, 96, TrackSegments({2, 4, 5, 7, 8})},
        {"38 in direction 2 draws sequence 0 with its direction 0's last tile", 38, 2, 0, {},
         {"P 28473+24 32,20,2 @0,6", "Post seg4 type1 extra0 +30"}, 96, TrackSegments({3, 4, 6, 7})},
        {"... and its sequence 3 with the first, tunnel and all", 38, 2, 3, {},
         {"P 28470+24 32,20,2 @0,6", "Post seg4 type1 extra0 +30", "Tunnel side0 type0 +0"}, 96,
         TrackSegments({0, 4, 6, 7})},
        {"an S-bend post on an edge segment", 39, 1, 1, {}, {"P 28480+24 26,32,2 @6,0", "Post seg7 type2 extra0 +30"},
         96, TrackSegments({1, 3, 4, 5, 7, 8})},
        {"42 in direction 0, sequence 0 is 43 in direction 1, sequence 3", 42, 0, 0, {},
         {"P 28501+24 32,20,4 @0,6", "Post seg4 type1 extra0 +30", "Tunnel side0 type0 +0"}, 80,
         TrackSegments({0, 4, 6, 7, 8})},
        {"... its sequence 1 only clears", 42, 0, 1, {}, {}, 80, 0},
        {"135 in direction 0, sequence 0 is 134 in direction 2, sequence 4", 135, 0, 0, {},
         {"W 28519+24 16,18,2 @0,16,0", "Post seg2 type1 extra0 +30"}, 96, TrackSegments({1, 2, 4, 5, 6, 7, 8})},
        {"... its sequence 1 is 134's sequence 2", 135, 0, 1, {}, {"W 28518+24 28,28,2 @4,2,0"}, 96,
         TrackSegments({2, 3, 4, 7, 8})},
        {"135 in direction 2, sequence 4 is 134 in direction 0 with its tunnel", 135, 2, 4, {},
         {"W 28508+24 32,20,2 @0,6,0", "Post seg4 type1 extra0 +30", "Tunnel side0 type0 +0"}, 96,
         TrackSegments({4, 5, 6, 7})},
        {"136 in direction 1, sequence 4 is 133 in direction 0", 136, 1, 4, {},
         {"W 28524+24 32,20,2 @0,6,0", "Post seg4 type1 extra0 +30", "Tunnel side0 type0 +0"}, 96,
         TrackSegments({4, 6, 7, 8})},
        {"a five-tile piece's sequence 3 blocks a corner and clears", 133, 0, 3, {}, {}, 96, TrackSegments({1, 4, 5, 7})},
        {"133's start in direction 3 pushes a tunnel on side 1", 133, 3, 0, {},
         {"W 28536+24 20,32,2 @6,0,0", "Post seg4 type2 extra0 +30", "Tunnel side1 type0 +0"}, 96,
         TrackSegments({4, 5, 6, 8})},
        {"a diagonal's image tile", 141, 2, 2, {}, {"W 28542+24 32,32,2 @-16,-16,0 from-16,-16"}, 96,
         TrackSegments({0, 4, 5, 6})},
        {"a diagonal's post tile", 141, 0, 3, {}, {"Post seg1 type1 extra0 +30"}, 96, TrackSegments({1, 4, 5, 7})},
        {"in direction 1 the image and the post share a tile", 141, 1, 3, {},
         {"W 28541+24 32,32,2 @-16,-16,0 from-16,-16", "Post seg0 type2 extra0 +30"}, 96,
         TrackSegments({0, 4, 5, 6})},
        {"a tile that draws nothing blocks its corner and clears", 144, 1, 0, {}, {}, 112,
         TrackSegments({3, 4, 7, 8})},
        {"153 draws 144's image of the direction turned by two", 153, 0, 1, {},
         {"W 28546+24 32,32,2 @-16,-16,8 from-16,-16"}, 112, TrackSegments({0, 4, 5, 6})},
        {"... on a lift chain 16 on", 153, 0, 1, {.chain = true}, {"W 28562+24 32,32,2 @-16,-16,8 from-16,-16"}, 112,
         TrackSegments({0, 4, 5, 6})},
        {"150 clears as 147 does", 150, 3, 3, {}, {"Post seg3 type2 extra0 +36"}, 120, TrackSegments({3, 4, 7, 8})},
        {"148's image", 148, 3, 0, {}, {"W 28553+24 32,32,2 @-16,-16,16 from-16,-16"}, 120,
         TrackSegments({0, 4, 5, 6})},
        {"a track type it lacks draws nothing", 5, 0, 0, {}, {}, 0, 0},
        {"... nor does a diagonal it lacks", 143, 0, 0, {}, {}, 0, 0},
        {"a turn tile beyond the piece draws nothing", 17, 0, 7, {}, {}, 0, 0},
        {"height + clearance 0xFFFF: none", 0, 0, 0, {.height = 0xFFFF - 48},
         {"P 28432+24 32,20,2 @0,6", "Checkered seg4 type1 extra0 +30", "Tunnel side0 type0 +0"}, 0xFFFF, kAlongX},
    };
    // Three kinds of empty result go through this call and differ only in their last two fields. A
    // turn's second tile gives 96 and no segments, a diagonal's blank tile gives its clearance and
    // a corner, and a missing track type or a sequence beyond the piece gives 0 and 0. Keep those
    // numbers exact when adding a row, as the empty call list alone does not tell these cases
    // apart.
    for (const TrackPaintCase& c : cases)
        ExpectCase(7, c);
}

} // namespace
