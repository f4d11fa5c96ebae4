// Ride type 2's painters through the recording session: one table of its
// worked examples and edge cases (the raised one-tile pieces with their lift
// chain pictures and tall steep images, the descents, the stations with the
// tall fences, the seven-tile, S-bend and four-tile turns level, rising and
// banking, the turns to the diagonal and the two-by-two diagonal pieces with
// their limited-brace posts).
#include <gtest/gtest.h>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride2PaintTest = TrackPainterFixture;
// The two station rows expect this: a platform tile blocks its whole footprint, while the plain
// straights below block three segments and leave the others as they were.
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): the tile beyond the near edge of a station along
// y at view rotation 0 is (1, 2).
constexpr uint16_t kBesideY = 2 << 8 | 1;
// Straight track in direction 0 or 2 blocks the centre segment 4 and the two on the track's own
// line, 6 and 7. Segments 5 and 8 lie to its sides, which is why the station along x puts its two
// posts on them, clear of the track.
const int kAlongX = TrackSegments({4, 6, 7});
// The same for directions 1 and 3, where the quarter turn puts 5 and 8 on the track's line. A
// straight row moved to the other axis needs more than this constant changed: its box swaps x and
// y (32,20,4 at 0,6 becomes 20,32,4 at 6,0) and its tunnel goes to side 1 in place of side 0.
const int kAlongY = TrackSegments({4, 5, 8});

// Many rows check that a piece travelled the other way gives the pictures of its opposite. A slope
// turns by two directions: 10 in direction 0 matches 4 in direction 2. A quarter turn goes one
// direction on and is entered from its other end: 16 in direction 2, sequence 6 matches 17 in
// direction 3, sequence 0. The tiles between are not simply counted down, as sequence 2 of 46
// matches sequence 2 of 49. A changed picture, box or post height of one piece therefore shows up
// in the rows of its opposite as well.
TEST_F(Ride2PaintTest, WorkedExamples)
{
    // Heights inside the calls are relative to the element, such as +44 for a flat piece's post,
    // while the general support height is absolute: 48 + 48 = 96 for the flat piece, 48 + 120 =
    // 168 for the steep one. Empty calls come in two kinds: a rising turn's second tile draws
    // nothing yet still raises the height to 136, whereas a piece or tile the ride lacks leaves 0.
    // On a lift chain the flat piece takes the station track's image, the gentle slope goes 28 on
    // (26022 to 26050), and 13, 143 and 216 keep their usual pictures.
    const TrackPaintCase cases[] = {
        {"flat: segments, then the post braced from a free one", 0, 0, 0, {},
         {"W 26008+29 32,20,4 @0,6,0", "Checkered seg4 type0 extra0 +44", "Tunnel side0 type3 +0"}, 96, kAlongX},
        {"flat on a lift chain draws the station track's image", 0, 1, 0, {.chain = true},
         {"W 26011+29 20,32,4 @6,0,0", "Checkered seg4 type0 extra0 +44", "Tunnel side1 type3 +0"}, 96, kAlongY},
        {"216 draws what 99 draws, lift chain or not", 216, 2, 0, {.chain = true},
         {"W 26164+29 32,20,4 @0,6,0", "Checkered seg4 type0 extra0 +44", "Tunnel side0 type3 +0"}, 96, kAlongX},
        {"10 in direction 0 is 4 in direction 2", 10, 0, 0, {},
         {"W 26022+29 32,20,4 @0,6,16", "Checkered seg7 type0 extra0 +62", "Tunnel side0 type5 +8"}, 120, kAlongX},
        {"... on a lift chain 28 on", 10, 0, 0, {.chain = true},
         {"W 26050+29 32,20,4 @0,6,16", "Checkered seg7 type0 extra0 +62", "Tunnel side0 type5 +8"}, 120, kAlongX},
        {"gentle to level along y: tunnel type 13", 9, 1, 0, {},
         {"W 26017+29 20,32,4 @6,0,8", "Checkered seg8 type0 extra0 +52", "Tunnel side1 type13 +8"}, 104, kAlongY},
        {"13 in direction 3 is 8 in direction 1: two tall images, no lift chain picture", 13, 3, 0, {.chain = true},
         {"W 26034+29 10,32,50 @10,0,-18", "W 26031+29 2,32,50 @4,0,-18", "Checkered seg8 type0 extra0 +76",
          "Tunnel side1 type5 +24"},
         136, kAlongY},
        {"gentle to steep in direction 2: no post", 7, 2, 0, {},
         {"W 26029+29 32,10,50 @0,10,-18", "W 26026+29 32,2,50 @0,4,-18", "Tunnel side0 type5 +24"}, 136, kAlongX},
        {"11 in direction 1 is 5 in direction 3", 11, 1, 0, {}, {"W 26039+29 20,32,4 @6,0,64", "Tunnel side1 type4 -8"},
         168, kAlongY},
        {"steep in direction 1: one tall image", 5, 1, 0, {}, {"W 26037+29 2,32,82 @4,0,-18", "Tunnel side1 type5 +56"},
         168, kAlongY},
        {"middle station along x, nothing beside", 2, 0, 0, {},
         {"StationSetStyle flags3", "W 22469+0 32,28,2 @0,2,0", "W 26010+29 32,20,4 @0,6,0",
          "C 22439+29 32,20,4 @0,6,0 from0,6", "Post seg5 type0 extra0", "Post seg8 type0 extra0",
          "Tunnel side0 type9 +0", "StationNextImage", "P 22403+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
          "P 22401+6 32,8,2 @0,24", "P 22433+8 32,1,8 @0,31", "StationPlatform +8 direction3 offset8",
          "P 22413+8 1,8,8 @31,0"},
         96, kAll},
        {"end station in direction 3, bit 7 and the entrance behind", 1, 3, 0, {.byte5 = 0x80, .entrance = kBesideY},
         {"StationSetStyle flags3", "W 22470+0 28,32,2 @2,0,0", "W 26011+29 20,32,4 @6,0,0",
          "C 22440+29 20,32,4 @6,0,0 from6,0", "Post seg6 type0 extra0", "Post seg7 type0 extra0",
          "Tunnel side1 type9 +0", "P 22430+6 8,32,2 @0,0", "StationFence +6 along1 offset6",
          "P 22430+6 8,32,2 @24,0", "P 22432+8 1,32,8 @31,0", "StationPlatform +8 direction2 offset8"},
         96, kAll},
        {"16 in direction 2, sequence 6 is 17 in direction 3, sequence 0", 16, 2, 6, {},
         {"W 26067+29 20,32,4 @6,0,0", "Post seg4 type0 extra0 +44", "Tunnel side1 type3 +0"}, 96,
         TrackSegments({0, 4, 5, 7, 8})},
        {"17 in direction 2 pushes no tunnel at its start", 17, 2, 0, {},
         {"W 26062+29 32,20,4 @0,6,0", "Post seg4 type0 extra0 +44"}, 96, TrackSegments({1, 4, 6, 7, 8})},
        {"36 in direction 0, sequence 0 is 35 in direction 1, sequence 6", 36, 0, 0, {},
         {"P 26133+29 32,20,4 @0,6", "Post seg4 type0 extra0 +54", "Tunnel side0 type5 +8"}, 136,
         TrackSegments({0, 4, 6, 7, 8})},
        {"34 in direction 1, sequence 3 is 37 in direction 2, sequence 3: the middle clears less", 34, 1, 3, {},
         {"P 26151+29 16,16,4 @16,16"}, 128, TrackSegments({3, 4, 7, 8})},
        {"a rising turn's second tile only clears", 35, 0, 1, {}, {}, 136, 0},
        {"a rising turn's tile with a box of its own", 35, 0, 5, {}, {"W 26127+29 16,32,4 @16,0,8 from16,0"}, 136,
         TrackSegments({1, 3, 4, 5, 7, 8})},
        {"a box 12 high", 37, 2, 6, {}, {"P 26149+29 20,32,12 @6,0", "Post seg4 type0 extra0 +54"}, 136,
         TrackSegments({2, 4, 5, 7, 8})},
        {"38 in direction 2, sequence 3 is 38's first tile", 38, 2, 3, {},
         {"P 26186+29 32,20,4 @0,6", "Post seg4 type0 extra0 +44", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({0, 4, 6, 7})},
        {"39 in direction 3, sequence 2: its post on an edge segment", 39, 3, 2, {},
         {"P 26196+29 26,32,4 @6,0", "Post seg7 type0 extra0 +44"}, 96, TrackSegments({1, 3, 4, 5, 7, 8})},
        {"42 in direction 3, sequence 0 is 43 in direction 0, sequence 3", 42, 3, 0, {},
         {"W 26114+29 20,32,4 @6,0,0", "Post seg4 type0 extra0 +44", "Tunnel side1 type3 +0"}, 96,
         TrackSegments({1, 4, 5, 6, 8})},
        {"48's inner tiles clear less than its ends", 48, 0, 1, {}, {}, 120, 0},
        {"46 in direction 3, sequence 2 is 49 in direction 0, sequence 2", 46, 3, 2, {}, {}, 120, 0},
        {"47 in direction 2: a box 12 high", 47, 2, 0, {}, {"P 26170+29 32,20,12 @0,6", "Post seg4 type0 extra0 +54"},
         136, TrackSegments({1, 4, 6, 7, 8})},
        {"108 in direction 0, sequence 0 is 107's last tile in direction 1", 108, 0, 0, {},
         {"W 26081+29 32,20,4 @0,6,14", "Post seg4 type0 extra0 +58", "Tunnel side0 type3 +16"}, 96,
         TrackSegments({0, 4, 6, 7, 8})},
        {"... and its sequence 6 107's first", 108, 0, 6, {},
         {"W 26077+29 20,32,4 @6,0,6", "Post seg4 type0 extra0 +46"}, 96, TrackSegments({3, 4, 5, 6, 8})},
        {"109 takes its ends' values from the other end: 106 in direction 3, sequence 0", 106, 3, 0, {},
         {"W 26096+29 20,32,4 @6,0,6", "Post seg4 type0 extra0 +46", "Tunnel side1 type3 +0"}, 96,
         TrackSegments({1, 4, 5, 6, 8})},
        {"... and sequence 6", 106, 3, 6, {},
         {"W 26092+29 32,20,4 @0,6,14", "Post seg4 type0 extra0 +58", "Tunnel side0 type3 +16"}, 96,
         TrackSegments({2, 4, 5, 6, 7})},
        {"a banking turn's middle tile", 107, 2, 3, {}, {"W 26084+29 16,16,4 @16,16,14"}, 96, TrackSegments({3, 4, 7, 8})},
        {"135 in direction 0, sequence 0 is 134 in direction 2, sequence 4", 135, 0, 0, {},
         {"W 26209+29 16,18,4 @0,16,0", "Post seg2 type0 extra0 +44"}, 96, TrackSegments({1, 2, 4, 5, 6, 7, 8})},
        {"135 in direction 2, sequence 4 is 134's start with its tunnel", 135, 2, 4, {},
         {"W 26198+29 32,20,4 @0,6,0", "Post seg4 type0 extra0 +44", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({4, 5, 6, 7})},
        {"a box inside the tile", 134, 2, 2, {}, {"W 26208+29 28,28,4 @4,4,0"}, 96, TrackSegments({2, 3, 4, 7, 8})},
        {"a diagonal's limited-brace post, its extra by the axis", 143, 1, 3, {},
         {"W 26255+29 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type0 extra36 +44"}, 168,
         TrackSegments({0, 4, 5, 6})},
        {"... and along x", 143, 0, 3, {}, {"Limited seg1 type0 extra32 +44"}, 168, TrackSegments({1, 4, 5, 7})},
        {"an image with a small box of its own", 151, 3, 0, {}, {"W 26251+29 16,16,4 @0,0,32 from-16,-16"}, 136,
         TrackSegments({0, 4, 5, 6})},
        {"149 draws no post", 149, 2, 3, {}, {}, 168, TrackSegments({2, 4, 6, 8})},
        {"152's post extra", 152, 0, 3, {}, {"Limited seg1 type0 extra8 +44"}, 136, TrackSegments({1, 4, 5, 7})},
        {"153 on a lift chain", 153, 0, 1, {.chain = true}, {"W 26264+29 32,32,4 @-16,-16,8 from-16,-16"}, 112,
         TrackSegments({0, 4, 5, 6})},
        {"143 has no lift chain picture", 143, 0, 1, {.chain = true}, {"W 26254+29 32,32,4 @-16,-16,64 from-16,-16"},
         168, TrackSegments({0, 4, 5, 6})},
        {"a track type it lacks draws nothing", 18, 0, 0, {}, {}, 0, 0},
        {"... nor a turn it lacks", 40, 0, 0, {}, {}, 0, 0},
        {"a turn tile beyond the piece draws nothing", 17, 0, 7, {}, {}, 0, 0},
        {"height + clearance 0xFFFF: none", 0, 0, 0, {.height = 0xFFFF - 48},
         {"W 26008+29 32,20,4 @0,6,0", "Checkered seg4 type0 extra0 +44", "Tunnel side0 type3 +0"}, 0xFFFF, kAlongX},
    };
    // The last row puts the element at 0xFFFF - 48 = 65487, where the clearance of 48 brings the
    // sum to exactly 0xFFFF, the largest 16-bit value. It has to arrive there without wrapping
    // round to a small height. Its calls equal those of the first row although the element is so
    // much higher, because the heights written in them are relative. The first argument is the
    // ride type whose table is run, so the rows themselves do not name it.
    for (const TrackPaintCase& c : cases)
        ExpectCase(2, c);
}

} // namespace
