// Ride type 68's painters through the recording session: one table a family
// of pieces, of their worked examples and edge cases (the level track and its
// two sets of alternate pictures, the stations and their edge test, the
// straight pieces, track type 114, the pieces 110 and 111, the one-tile
// slopes and banks and the banked slopes, the seven-tile turns, the S-bends
// and the four-tile quarter turns, the half helices and the steep one-tile
// turns, the turns onto the diagonal and the diagonal pieces, the four-tile
// transitions).
#include <gtest/gtest.h>

#include <initializer_list>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride68PaintTest = TrackPainterFixture;
// Expected by the stations, by 114 and by the steep one-tile turns 95 to 97, the pieces here that
// leave no segment of their tile free.
constexpr int kAll = kSegmentsAll;
// Keeps the expected masks as segment numbers. Around segment 4 the rows pair each corner with two
// edges: corner 0 goes with 5 and 6, corner 1 with 5 and 7, corner 2 with 6 and 8, corner 3 with 7
// and 8.
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The straight one-tile pieces block the middle and the two edges the track crosses. Directions 0
// and 2 run along x and share this mask.
const int kAlongX = Segs({4, 6, 7});
// The same strip for directions 1 and 3. A row that pairs an odd direction with kAlongX would be
// wrong for a straight piece, which makes the two names a quick check when adding rows.
const int kAlongY = Segs({4, 5, 8});
// The tile painted is (2, 2): the tile beyond the near edge of a station along
// x at view rotation 0 is (2, 1), along y (1, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// Packed as y in the high byte and x in the low one: x 1, y 2. The station rows hand it over as an
// entrance or an exit, and either one counts as a neighbour.
constexpr uint16_t kBesideY = 2 << 8 | 1;
// Where a piece has placed pictures, this bit wins over the lift chain: level track in direction 2
// gives 18423 on a chain and 18731 with both set. Pieces without such pictures, such as the bank
// 18 or the transition 119, must ignore it, and rows set it on them to prove that.
constexpr uint8_t kPlaced = 0x08; // element byte 6 bit 3

// Plain level track has one picture per axis, 18111 along x and 18112 along y, while the chain
// pictures have one per direction, 18421 plus the direction. That is why the distance is 310 in
// direction 1 (18112 to 18422) but 312 in direction 2 (18111 to 18423). Adding a constant to the
// plain picture would go wrong in directions 2 and 3.
TEST_F(Ride68PaintTest, LevelAndStraightPieces)
{
    // 115 and 116 reuse 111 and 110 from two directions on, so 115 in direction 0 gives 18603 + 2
    // = 18605. The box changes with the direction too: where the track's tunnel sits 8 up, the
    // picture stands in a box 1 thick at 27, and where it sits 8 down it lies in the flat box 20
    // wide. 216 chooses by bit 5 of byte 1: set, it shares 99's pictures; clear, both of its
    // pictures are two lower, 18113 and 18117 along x.
    const TrackPaintCase cases[] = {
        {"level", 0, 0, 0, {},
         {"W 18111+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type6 +0"}, 80, kAlongX},
        {"level on a lift chain, direction 1: 310 on", 0, 1, 0, {.chain = true},
         {"W 18422+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type6 +0"}, 80, kAlongY},
        {"... direction 2: 312 on", 0, 2, 0, {.chain = true},
         {"W 18423+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type6 +0"}, 80, kAlongX},
        {"placed with byte 6 bit 3 on a lift chain: the placed pictures win", 0, 2, 0,
         {.chain = true, .byte6 = kPlaced},
         {"W 18731+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type6 +0"}, 80, kAlongX},
        {"any sequence draws as the first", 0, 3, 5, {},
         {"W 18112+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type6 +0"}, 80, kAlongY},
        {"99: a second image 4 on in the thin box above the track", 99, 2, 0, {},
         {"W 18115+0 32,20,4 @0,6,0", "W 18119+0 32,1,12 @0,27,5", "Checkered seg4 type0 extra0",
          "Tunnel side0 type6 +0"},
         80, kAlongX},
        {"100: one image", 100, 3, 0, {.chain = true},
         {"W 18122+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type6 +0"}, 80, kAlongY},
        {"216 with the block flag draws 99's images", 216, 1, 0, {.byte1 = 0x20},
         {"W 18116+0 20,32,4 @6,0,0", "W 18120+0 1,32,12 @27,0,5", "Checkered seg4 type0 extra0",
          "Tunnel side1 type6 +0"},
         80, kAlongY},
        {"... without it two lower", 216, 0, 0, {},
         {"W 18113+0 32,20,4 @0,6,0", "W 18117+0 32,1,12 @0,27,5", "Checkered seg4 type0 extra0",
          "Tunnel side0 type6 +0"},
         80, kAlongX},
        {"110, direction 1: the thin box", 110, 1, 0, {},
         {"W 18600+0 1,32,35 @27,0,0", "Checkered seg4 type0 extra8", "Tunnel side1 type8 +8"}, 104, kAlongY},
        {"111, direction 0: the flat box", 111, 0, 0, {},
         {"W 18603+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra8", "Tunnel side0 type7 -8"}, 104, kAlongX},
        {"115 in direction 0 is 111 in direction 2", 115, 0, 0, {},
         {"W 18605+0 32,1,35 @0,27,0", "Checkered seg4 type0 extra8", "Tunnel side0 type8 +8"}, 104, kAlongX},
        {"116 in direction 1 is 110 in direction 3", 116, 1, 0, {},
         {"W 18602+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra8", "Tunnel side1 type7 -8"}, 104, kAlongY},
        {"a lower general height rises, a higher one stays", 0, 0, 0, {.generalBefore = 200},
         {"W 18111+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type6 +0"}, 200, kAlongX},
        {"a track type it lacks draws nothing and leaves every slot", 40, 0, 0, {}, {}, 0, 0},
        {"... nor 41", 41, 1, 2, {}, {}, 0, 0},
    };
    // The row that starts at a general height of 200 must end at 200, since 48 + 32 = 80 is lower:
    // the painters only ever raise that height. Types 40 and 41 must leave it at 0.
    for (const TrackPaintCase& c : cases)
        ExpectCase(68, c);
}

// The order of the calls is part of what is tested. The style is set first, then come track,
// plate, posts and tunnel, then the edges. StationNextImage must come before the near edge, and
// only when no entrance or exit lies beyond it: the picture is then 22403 in place of 22401. Piece
// 114 breaks the pattern and pushes its tunnel before anything is drawn.
TEST_F(Ride68PaintTest, StationsAnd114)
{
    // Posts stand on segments 5 and 8 along x but 6 and 7 along y. With no surface drawn, the end
    // piece loses both the strip at 31 and the platform call, yet keeps its end cap 22424. Byte 5
    // bit 7 changes the strips to 22421 and 22429 in direction 0 only; direction 1 with the same
    // bit still draws 22402 twice. Byte 1 bit 5 moves just the track picture, here from 18113 to
    // 18115. The numbers 9 and 11 are heights above the track.
    const TrackPaintCase cases[] = {
        {"middle piece beside its exit: the matched edge, the style's first fence", 3, 0, 0, {.exit = kBesideX},
         {"StationSetStyle", "W 18123+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "P 22401+9 32,8,2 @0,0", "StationFence +9 along0 offset9",
          "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31", "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"... elsewhere: the style stepped, the other edge", 3, 2, 0, {},
         {"StationSetStyle", "W 18123+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"at view rotation 1 the edge test along y looks at the tile at y - 1", 3, 1, 0,
         {.entrance = kBesideX, .rotation = 1},
         {"StationSetStyle", "W 18124+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type0 extra0",
          "Post seg7 type0 extra0", "Tunnel side1 type6 +0", "P 22402+9 8,32,2 @0,0", "StationFence +9 along1 offset9",
          "P 22402+9 8,32,2 @24,0", "P 22410+11 1,32,8 @31,0", "StationPlatform +11 direction2 offset11"},
         80, kAll},
        {"begin piece: its end cap", 2, 0, 0, {.entrance = kBesideX},
         {"StationSetStyle", "W 18123+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "P 22401+9 32,8,2 @0,0", "StationFence +9 along0 offset9",
          "P 22401+9 32,8,2 @0,24", "P 22411+11 32,1,8 @0,31", "StationPlatform +11 direction3 offset11",
          "P 22413+11 1,8,8 @31,0"},
         80, kAll},
        {"end piece with no surface: no platform, the end cap all the same", 1, 1, 0,
         {.surface = 0, .entrance = kBesideY},
         {"StationSetStyle", "W 18114+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type0 extra0",
          "Post seg7 type0 extra0", "Tunnel side1 type6 +0", "P 22402+9 8,32,2 @0,0", "StationFence +9 along1 offset9",
          "P 22402+9 8,32,2 @24,0", "P 22424+11 8,1,8 @0,31"},
         80, kAll},
        {"end piece: byte 1 bit 5 moves the track on by two, byte 5 bit 7 both strips", 1, 0, 0,
         {.byte1 = 0x20, .byte5 = 0x80},
         {"StationSetStyle", "W 18115+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22421+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22429+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"... direction 1 pays byte 5 bit 7 no heed", 1, 1, 0, {.byte5 = 0x80, .entrance = kBesideY},
         {"StationSetStyle", "W 18114+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type0 extra0",
          "Post seg7 type0 extra0", "Tunnel side1 type6 +0", "P 22402+9 8,32,2 @0,0", "StationFence +9 along1 offset9",
          "P 22402+9 8,32,2 @24,0", "P 22426+11 1,32,8 @31,0", "StationPlatform +11 direction2 offset11",
          "P 22424+11 8,1,8 @0,31"},
         80, kAll},
        {"114: the tunnel first, the plate, posts, the track, the signal", 114, 0, 0, {},
         {"Tunnel side0 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type0 extra0", "Post seg8 type0 extra0",
          "W 18111+0 32,20,1 @0,6,3", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31",
          "P 25664+3 1,1,20 @6,0"},
         96, kAll},
        {"... its countdown running: the signal's second picture", 114, 3, 0, {.byte5 = 0x10},
         {"Tunnel side1 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg6 type0 extra0", "Post seg7 type0 extra0",
          "W 18112+0 20,32,1 @6,0,3", "P 25673+3 1,1,20 @0,26", "P 25673+3 1,1,20 @31,26",
          "P 25667+3 1,1,20 @31,6"},
         96, kAll},
    };
    // Both 114 rows end at 96, a clearance of 48, where the stations end at 80. Its track picture
    // is the level one, 18111 or 18112, but in a box 1 high and raised by 3.
    for (const TrackPaintCase& c : cases)
        ExpectCase(68, c);
}

// The descending types are checked against the climbing ones two directions on: 10 with 4, 15 with
// 6, 21 with 18, 33 with 32, 232 with 225 and 245 with 244. So 10 in direction 0 gives 18173 + 2 =
// 18175, with the tunnel 8 up instead of 8 down. A change to one of the climbing pieces therefore
// also shows up in the rows of its descent.
TEST_F(Ride68PaintTest, OneTileSlopesAndBanks)
{
    // Which alternate pictures exist differs by piece. The gentle slope has both sets: direction 1
    // is 18174 plain, 18434 on a chain and 18742 when placed, the last again 308 past the chain
    // picture. The steep slope ignores the chain, and the banks 18 and 244 ignore both settings.
    // Clearances follow from the heights less 48: 32 for banks, 40 for gentle to level, 48 into a
    // slope, 56 for gentle, 72 between gentle and steep, 104 for steep.
    const TrackPaintCase cases[] = {
        {"gentle slope", 4, 0, 0, {},
         {"W 18173+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra8", "Tunnel side0 type7 -8"}, 104, kAlongX},
        {"... on a lift chain: 260 on", 4, 1, 0, {.chain = true},
         {"W 18434+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra8", "Tunnel side1 type8 +8"}, 104, kAlongY},
        {"... placed and on a lift chain: 568 on", 4, 1, 0, {.chain = true, .byte6 = kPlaced},
         {"W 18742+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra8", "Tunnel side1 type8 +8"}, 104, kAlongY},
        {"steep slope, direction 1: its one image in the thin box", 5, 1, 0, {},
         {"W 18190+0 1,32,99 @27,0,0", "Checkered seg4 type0 extra32", "Tunnel side1 type8 +56"}, 152, kAlongY},
        {"... direction 0 in the flat box; no lift chain pictures", 5, 0, 0, {.chain = true},
         {"W 18189+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra32", "Tunnel side0 type7 -8"}, 152, kAlongX},
        {"gentle to steep placed, direction 1: the front image follows the main one", 7, 1, 0,
         {.chain = true, .byte6 = kPlaced},
         {"W 18746+0 20,32,4 @6,0,0", "W 18749+0 1,32,67 @27,0,0", "Checkered seg4 type0 extra12",
          "Tunnel side1 type8 +24"},
         120, kAlongY},
        {"steep to gentle, direction 2", 8, 2, 0, {},
         {"W 18185+0 32,20,4 @0,6,0", "W 18188+0 32,1,67 @0,27,0", "Checkered seg4 type0 extra20",
          "Tunnel side0 type8 +24"},
         120, kAlongX},
        {"gentle to level: tunnel type 14 at the top", 9, 2, 0, {},
         {"W 18171+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra6", "Tunnel side0 type14 +8"}, 88, kAlongX},
        {"10 in direction 0 is 4 in direction 2", 10, 0, 0, {},
         {"W 18175+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra8", "Tunnel side0 type8 +8"}, 104, kAlongX},
        {"15 on a lift chain is 6 on one", 15, 3, 0, {.chain = true},
         {"W 18426+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra3", "Tunnel side1 type8 +0"}, 96, kAlongY},
        {"a bank: the front image in the thin box 27 high", 18, 0, 0, {.chain = true, .byte6 = kPlaced},
         {"W 18125+0 32,20,4 @0,6,0", "W 18133+0 32,1,27 @0,27,0", "Checkered seg4 type0 extra0",
          "Tunnel side0 type6 +0"},
         80, kAlongX},
        {"21 in direction 0 is 18 in direction 2: no front image", 21, 0, 0, {},
         {"W 18127+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type6 +0"}, 80, kAlongX},
        {"banked into a slope", 25, 3, 0, {},
         {"W 18146+0 20,32,4 @6,0,0", "W 18148+0 1,32,35 @27,0,0", "Checkered seg4 type0 extra3",
          "Tunnel side1 type6 +0"},
         96, kAlongY},
        {"banked: directions 0 and 1 in the thin box", 32, 1, 0, {},
         {"W 18162+0 1,32,27 @27,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type6 +0"}, 80, kAlongY},
        {"... 33 in direction 0 is 32 in direction 2, the flat box", 33, 0, 0, {},
         {"W 18163+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type6 +0"}, 80, kAlongX},
        {"banked gentle slope, direction 1: a front image in the thin box", 225, 1, 0, {},
         {"W 18608+0 20,32,4 @6,0,0", "W 18615+0 1,32,35 @27,0,0", "Checkered seg4 type0 extra8",
          "Tunnel side1 type8 +8"},
         104, kAlongY},
        {"... 232 in direction 3 is 225 in direction 1", 232, 3, 0, {},
         {"W 18608+0 20,32,4 @6,0,0", "W 18615+0 1,32,35 @27,0,0", "Checkered seg4 type0 extra8",
          "Tunnel side1 type8 +8"},
         104, kAlongY},
        {"234, direction 2: its one image in the thin box", 234, 2, 0, {},
         {"W 18633+0 32,1,35 @0,27,0", "Checkered seg4 type0 extra3", "Tunnel side0 type8 +0"}, 96, kAlongX},
        {"... direction 3 keeps the flat box", 234, 3, 0, {},
         {"W 18634+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra3", "Tunnel side1 type6 +0"}, 96, kAlongY},
        {"the banked slopes have no alternate pictures", 244, 2, 0, {.chain = true, .byte6 = kPlaced},
         {"W 18595+0 32,20,4 @0,6,0", "W 18598+0 32,1,35 @0,27,0", "Checkered seg4 type0 extra6",
          "Tunnel side0 type14 +8"},
         88, kAlongX},
        {"245 in direction 0 is 244 in direction 2", 245, 0, 0, {},
         {"W 18595+0 32,20,4 @0,6,0", "W 18598+0 32,1,35 @0,27,0", "Checkered seg4 type0 extra6",
          "Tunnel side0 type14 +8"},
         88, kAlongX},
    };
    // A front image is a second entry in a box 1 thick at 27, drawn after the main one and before
    // the post. Only some directions have it: the bank 18 has one in direction 0 (18133, 8 past
    // 18125) and none in direction 2. Pieces with a single picture, such as 32 and 234, change
    // that picture's own box instead.
    for (const TrackPaintCase& c : cases)
        ExpectCase(68, c);
}

// The S-bend stores pictures for two directions only. Directions 2 and 3 walk the same four tiles
// from the other end, so direction 2, tile 0 draws tile 3's 18280 and its tile 3 draws 18277. The
// tunnel travels with the tile's picture: direction 2 pushes it at its last tile, not at its
// first. Direction 1 starts four pictures on, so its tile 2 is 18281 + 2 = 18283.
TEST_F(Ride68PaintTest, SBendsAndQuarterTurns)
{
    // A flat quarter turn has four tiles but three pictures a direction, because tile 1 draws
    // nothing. In direction 1 the corner, tile 2, is thus 18193 + 3 + 1 = 18197. The climbing ones
    // draw at their two ends only, which leaves two pictures a direction: 47 in direction 2, tile
    // 3 is 18333 + 4 + 1 = 18338. At the ends, the opposite-handed piece is the same turn one
    // direction on, walked backwards: 42 in direction 3, tile 0 is 43 in direction 0, tile 3.
    const TrackPaintCase cases[] = {
        {"S-bend, first step: drawn at the image offset", 38, 0, 1, {},
         {"P 18278+0 32,26,4 @0,0", "Post seg5 type0 extra0"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"... the second step in its box, no post", 38, 1, 2, {},
         {"W 18283+0 26,32,4 @6,0,0"}, 80, Segs({1, 3, 4, 5, 7, 8})},
        {"... direction 2 reads direction 0 backwards: no tunnel at its first tile", 38, 2, 0, {},
         {"W 18280+0 32,20,4 @0,6,0", "Post seg4 type0 extra0"}, 80, Segs({3, 4, 6, 7})},
        {"... and its last tile pushes direction 0's first tunnel", 38, 2, 3, {},
         {"W 18277+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type6 +0"}, 80, Segs({0, 4, 6, 7})},
        {"right S-bend: the second step at the image offset", 39, 1, 2, {},
         {"P 18291+0 26,32,4 @0,0"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"quarter turn, direction 0, the first tile", 43, 0, 0, {},
         {"W 18193+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type6 +0"}, 80, Segs({2, 4, 6, 7})},
        {"... the tile it grazes raises the general height alone", 43, 0, 1, {}, {}, 80, 0},
        {"... the corner", 43, 1, 2, {}, {"W 18197+0 16,16,4 @16,0,0"}, 80, Segs({1, 4, 5, 7})},
        {"42 in direction 3, tile 0, is 43's direction 0, tile 3", 42, 3, 0, {},
         {"W 18195+0 20,32,4 @6,0,0", "Post seg4 type0 extra0", "Tunnel side1 type6 +0"}, 80, Segs({1, 4, 5, 8})},
        {"banked turn, direction 1, tile 3: a front image in the thin box", 45, 1, 3, {},
         {"W 18210+0 32,20,4 @0,6,0", "W 18217+0 32,1,27 @0,27,0", "Post seg4 type0 extra0",
          "Tunnel side0 type6 +0"},
         80, Segs({0, 4, 6, 7})},
        {"... direction 2: the corner a lid above the track", 45, 2, 2, {}, {"W 18212+0 16,16,2 @0,0,27"}, 80,
         Segs({0, 4, 5, 6})},
        {"... and its last tile upright", 45, 2, 3, {},
         {"W 18213+0 1,32,27 @27,0,0", "Post seg4 type0 extra0"}, 80, Segs({2, 4, 5, 8})},
        {"44 in direction 2, tile 3, is 45's direction 3, tile 0", 44, 2, 3, {},
         {"W 18214+0 20,32,4 @6,0,0", "W 18218+0 1,32,27 @27,0,0", "Post seg4 type0 extra0",
          "Tunnel side1 type6 +0"},
         80, Segs({0, 4, 5, 8})},
        {"climbing quarter turn: the low end's tunnel", 47, 0, 0, {},
         {"P 18333+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type7 -8"}, 120, Segs({2, 4, 6, 7})},
        {"... its middle tiles raise the general height alone, by 56", 47, 0, 2, {}, {}, 104, 0},
        {"48 in direction 1, tile 0, is 47's direction 2, tile 3: its post 10 over", 48, 1, 0, {},
         {"P 18338+0 20,32,4 @6,0", "Post seg4 type0 extra10"}, 120, Segs({2, 4, 5, 8})},
        {"falling quarter turn: the high end first", 49, 1, 3, {},
         {"P 18344+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type7 -8"}, 120, Segs({0, 4, 6, 7})},
        {"219 in direction 0, tile 0, is 218's direction 1, tile 3: in the thin box", 219, 0, 0, {},
         {"W 18686+0 32,1,35 @0,27,0 from0,6", "Post seg4 type0 extra8", "Tunnel side0 type8 +8"}, 120,
         Segs({0, 4, 6, 7})},
        {"219 in direction 1, tile 0, is 218's direction 2, tile 3", 219, 1, 0, {},
         {"W 18688+0 1,32,35 @27,0,0 from6,0", "Post seg4 type0 extra10"}, 120, Segs({2, 4, 5, 8})},
        {"217 in direction 3, tile 3, is 220's direction 0, tile 0", 217, 3, 3, {},
         {"P 18691+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type8 +8"}, 120, Segs({2, 4, 6, 7})},
        {"220 in direction 3, tile 0, in the thin box", 220, 3, 0, {},
         {"W 18697+0 1,32,35 @27,0,0 from6,0", "Post seg4 type0 extra8", "Tunnel side1 type8 +8"}, 120,
         Segs({0, 4, 5, 8})},
        {"a general height at 0xFFFF stays", 43, 0, 1, {.generalBefore = 0xFFFF}, {}, 0xFFFF, 0},
    };
    // A tile without a picture still has work to do: it raises the general height, by 32 on the
    // flat turn and by 56 on the climbing one, and blocks no segment. The last row starts from
    // 0xFFFF, the top of a 16-bit height, and expects that to survive.
    for (const TrackPaintCase& c : cases)
        ExpectCase(68, c);
}

// Seven tiles share five pictures a direction. Tile 1 has none, the middle tile 3 takes the third
// and tile 6 the fifth. So 17 in direction 1, tile 6 is 18219 + 5 + 4 = 18228, and the banked 23
// in direction 2, tile 3 is 18239 + 10 + 2 = 18251. Counting the tile number straight into the
// pictures would run into the next direction's set.
TEST_F(Ride68PaintTest, SevenTileTurns)
{
    // The opposite turn is found one direction on with the ends exchanged: 16 in direction 0, tile
    // 0 is 17 in direction 1, tile 6, while the middle tile stays tile 3, as 36 in direction 3
    // shows. The falling turn 37 counts its pictures down: direction 0's first tile has 18332 and
    // direction 1's last has 18313. The distance to a banked turn's second image depends on the
    // tile, 11 on from 18248 but 6 on from 18254, giving 18259 and 18260 side by side.
    const TrackPaintCase cases[] = {
        {"level turn, direction 0: the first tile", 17, 0, 0, {},
         {"W 18219+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type6 +0"}, 80, Segs({2, 4, 6, 7})},
        {"... tile 1 raises the general height alone", 17, 0, 1, {}, {}, 80, 0},
        {"... the last tile", 17, 0, 6, {},
         {"W 18223+0 20,32,4 @6,0,0", "Post seg4 type0 extra0", "Tunnel side1 type6 +0"}, 80, Segs({1, 4, 5, 8})},
        {"16 in direction 0, tile 0, is 17's direction 1, tile 6", 16, 0, 0, {},
         {"W 18228+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type6 +0"}, 80, Segs({0, 4, 6, 7})},
        {"banked turn, direction 1, last tile: a second image 11 on", 23, 1, 6, {},
         {"W 18248+0 32,20,4 @0,6,0", "W 18259+0 32,1,27 @0,27,0", "Post seg4 type0 extra0",
          "Tunnel side0 type6 +0"},
         80, Segs({0, 4, 6, 7})},
        {"... direction 2: its middle in a lid 27 above", 23, 2, 3, {}, {"W 18251+0 16,16,2 @16,16,27"}, 80,
         Segs({3, 4, 7, 8})},
        {"... direction 3, first tile: a second image 6 on", 23, 3, 0, {},
         {"W 18254+0 20,32,4 @6,0,0", "W 18260+0 1,32,27 @27,0,0", "Post seg4 type0 extra0",
          "Tunnel side1 type6 +0"},
         80, Segs({0, 4, 5, 8})},
        {"climbing turn, direction 0, the middle: at the image offset, clearance 64", 35, 0, 3, {},
         {"P 18295+0 16,16,4 @0,0"}, 112, Segs({0, 4, 5, 6})},
        {"... its top end", 35, 0, 6, {},
         {"W 18297+0 20,32,4 @6,0,0", "Post seg4 type0 extra8", "Tunnel side1 type8 +8"}, 120, Segs({1, 4, 5, 8})},
        {"36 in direction 3, tile 3, is 35's direction 0, tile 3", 36, 3, 3, {}, {"P 18295+0 16,16,4 @0,0"}, 112,
         Segs({0, 4, 5, 6})},
        {"falling turn numbered downwards: direction 0's first tile", 37, 0, 0, {},
         {"W 18332+0 32,20,4 @0,6,0", "Post seg4 type0 extra8", "Tunnel side0 type8 +8"}, 120, Segs({2, 4, 6, 7})},
        {"... direction 1's last tile", 37, 1, 6, {},
         {"W 18313+0 32,20,4 @0,6,0", "Post seg4 type0 extra8", "Tunnel side0 type7 -8"}, 120, Segs({0, 4, 6, 7})},
        {"34 in direction 0, tile 0, records 37's far end", 34, 0, 0, {},
         {"W 18313+0 32,20,4 @0,6,0", "Post seg4 type0 extra8", "Tunnel side0 type7 -8"}, 120, Segs({0, 4, 6, 7})},
        {"banked climbing turn, direction 2: a middle tile in a thin post box", 222, 2, 2, {},
         {"W 18654+0 1,1,35 @30,30,0"}, 120, Segs({0, 1, 4, 5, 6, 7})},
        {"223 in direction 0, tile 0, is 222's direction 1, tile 6", 223, 0, 0, {},
         {"W 18652+0 32,1,35 @0,27,0", "Post seg4 type0 extra8", "Tunnel side0 type8 +8"}, 120, Segs({0, 4, 6, 7})},
        {"banked falling turn, direction 3: its first tiles upright", 224, 3, 2, {},
         {"W 18676+0 1,32,35 @27,0,0"}, 120, Segs({0, 2, 4, 5, 6, 8})},
        {"... direction 1, tile 5 at the image offset", 224, 1, 5, {}, {"P 18664+0 32,16,4 @0,0"}, 120,
         Segs({0, 1, 4, 5, 6, 7})},
        {"221 in direction 1, tile 1: the empty tile raises by 72", 221, 1, 1, {}, {}, 120, 0},
    };
    // Clearance varies along a climbing turn: the middle tile of 35 takes 64, giving 112, and its
    // ends take 72, giving 120. On the banked climb 221 even the tile with no picture raises the
    // height by the full 72.
    for (const TrackPaintCase& c : cases)
        ExpectCase(68, c);
}

// A half helix is two quarter turns in one sequence. From sequence 4 on the small one, or 7 on the
// large one, the painter goes one direction on and starts again at tile 0. So 88 in direction 3,
// sequence 5 is direction 0, tile 1, and 92 in direction 0, sequence 13 is direction 1, tile 6.
// That last tile appears twice in the table, reached both ways, and must give identical calls.
TEST_F(Ride68PaintTest, HalfHelicesAndSteepTurns)
{
    // 87, 89, 91 and 93 walk 90, 88, 94 and 92 from the far end: sequence 0 of 89 lands on
    // sequence 7 of 88, and sequence 0 of 93 on sequence 13 of 92. On the large helix the inner
    // tiles are no plain countdown: sequence 11 of 91 goes to tile 4, which draws nothing, where
    // 13 - 11 would give tile 2. The entry and exit tunnels differ by 8 in height, but the general
    // height is 80 throughout.
    const TrackPaintCase cases[] = {
        {"small helix up, direction 0: the entry, an edge middle more", 88, 0, 0, {},
         {"W 18349+0 32,20,4 @0,6,0", "Post seg4 type0 extra2", "Tunnel side0 type6 +0"}, 80,
         Segs({2, 4, 6, 7, 8})},
        {"... the exit 8 up", 88, 0, 3, {},
         {"W 18351+0 20,32,4 @6,0,0", "Post seg4 type0 extra6", "Tunnel side1 type6 +8"}, 80,
         Segs({1, 4, 5, 7, 8})},
        {"... its second quarter a direction on: direction 3, tile 5 is direction 0's tile 1", 88, 3, 5, {}, {}, 80,
         0},
        {"... direction 1's exit: a front image 7 on", 88, 1, 3, {},
         {"W 18354+0 32,20,4 @0,6,0", "W 18361+0 32,1,27 @0,27,0", "Post seg4 type0 extra6",
          "Tunnel side0 type6 +8"},
         80, Segs({0, 4, 5, 6, 7})},
        {"89 in direction 3: sequence 0 is 88's direction 0, tile 3", 89, 3, 0, {},
         {"W 18351+0 20,32,4 @6,0,0", "Post seg4 type0 extra6", "Tunnel side1 type6 +8"}, 80,
         Segs({1, 4, 5, 7, 8})},
        {"... and sequence 7 its direction 3, tile 0", 89, 3, 7, {},
         {"W 18358+0 20,32,4 @6,0,0", "W 18362+0 1,32,27 @27,0,0", "Post seg4 type0 extra2",
          "Tunnel side1 type6 +0"},
         80, Segs({0, 4, 5, 6, 8})},
        {"small helix down: the entry 8 up", 90, 0, 0, {},
         {"W 18363+0 32,20,4 @0,6,0", "Post seg4 type0 extra6", "Tunnel side0 type6 +8"}, 80,
         Segs({2, 4, 6, 7, 8})},
        {"87 in direction 0, sequence 4 is 90's direction 0, tile 3", 87, 0, 4, {},
         {"W 18365+0 20,32,4 @6,0,0", "Post seg4 type0 extra2", "Tunnel side1 type6 +0"}, 80,
         Segs({1, 4, 5, 7, 8})},
        {"large helix up, direction 1's exit: its post 3 over, a front image 11 on", 92, 1, 6, {},
         {"W 18386+0 32,20,4 @0,6,0", "W 18397+0 32,1,27 @0,27,0", "Post seg4 type0 extra3",
          "Tunnel side0 type6 +8"},
         80, Segs({0, 4, 5, 6, 7})},
        {"... the same tile as direction 0's sequence 13", 92, 0, 13, {},
         {"W 18386+0 32,20,4 @0,6,0", "W 18397+0 32,1,27 @0,27,0", "Post seg4 type0 extra3",
          "Tunnel side0 type6 +8"},
         80, Segs({0, 4, 5, 6, 7})},
        {"... direction 0's exit: its post 7 over", 92, 0, 6, {},
         {"W 18381+0 20,32,4 @6,0,0", "Post seg4 type0 extra7", "Tunnel side1 type6 +8"}, 80,
         Segs({1, 4, 5, 7, 8})},
        {"93 in direction 0, sequence 0 is 92's direction 1, tile 6", 93, 0, 0, {},
         {"W 18386+0 32,20,4 @0,6,0", "W 18397+0 32,1,27 @0,27,0", "Post seg4 type0 extra3",
          "Tunnel side0 type6 +8"},
         80, Segs({0, 4, 5, 6, 7})},
        {"large helix down, direction 2: a lid above the track, no tunnel", 94, 2, 3, {},
         {"W 18411+0 16,16,2 @16,16,27"}, 80, Segs({3, 4, 7, 8})},
        {"91 in direction 2, sequence 11 is 94's direction 2, tile 4: nothing but the clearance", 91, 2, 11, {}, {},
         80, 0},
        {"steep turn up: two images, tunnels on both sides, every segment", 96, 0, 0, {},
         {"W 18261+0 28,28,4 @2,2,0", "W 18265+0 28,28,2 @2,2,99", "Tunnel side0 type7 -8",
          "Tunnel side1 type7 +56"},
         152, kAll},
        {"... direction 2: no tunnel", 96, 2, 0, {},
         {"W 18263+0 28,28,4 @2,2,0", "W 18267+0 28,28,2 @2,2,99"}, 152, kAll},
        {"97 in direction 0 is 96 in direction 1", 97, 0, 0, {},
         {"W 18262+0 28,28,4 @2,2,0", "W 18266+0 28,28,2 @2,2,99", "Tunnel side0 type8 +56"}, 152, kAll},
        {"95 in direction 2 is 98 in direction 3", 95, 2, 0, {},
         {"W 18272+0 28,28,4 @2,2,0", "W 18276+0 28,28,2 @2,2,99", "Tunnel side1 type7 +56"}, 152, kAll},
    };
    // The steep one-tile turns draw two pictures each, the second four past the first and 99 above
    // it: 18261 and 18265 in direction 0. 97 and 95 take the pictures of 96 and 98 one direction
    // on. Tunnels depend on the direction, from two in direction 0 of 96 to none in direction 2.
    for (const TrackPaintCase& c : cases)
        ExpectCase(68, c);
}

// These turns have five tiles and four pictures a direction, since tile 3 draws nothing and only
// blocks its segments. The exit on tile 4 therefore takes the fourth picture: 133 in direction 1
// is 18453 + 4 + 3 = 18460. The post stands on segment 4 at the straight end, but on a corner at
// the diagonal end: segment 3 for direction 0 and segment 1 for direction 1.
TEST_F(Ride68PaintTest, TurnsOntoTheDiagonalAndDiagonals)
{
    // The reversed turns do not share one rule. 135 reads 134 two directions on, so its direction
    // 2 ends on direction 0's entry; 136 and 140 read 133 and 137 one direction back, so 140 in
    // direction 0 ends on direction 3's entry, 18485 + 12 = 18497. The diagonal has a single
    // picture for its four tiles, drawn from half a tile back, on tile 1 in direction 0, tile 3 in
    // direction 1 and tile 2 in direction 2.
    const TrackPaintCase cases[] = {
        {"left turn onto the diagonal, direction 0: the entry's tunnel", 133, 0, 0, {},
         {"W 18453+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type6 +0"}, 80, Segs({4, 6, 7})},
        {"... tile 3 blocks its segments alone", 133, 0, 3, {}, {}, 80, Segs({1, 4, 5, 7})},
        {"... the exit on a corner post", 133, 1, 4, {},
         {"W 18460+0 18,16,4 @16,0,0", "Post seg1 type0 extra0"}, 80, Segs({1, 4, 5, 6, 7, 8})},
        {"right turn, direction 2: a square box over the middle", 134, 2, 2, {}, {"W 18447+0 28,28,4 @4,4,0"}, 80,
         Segs({2, 3, 4, 7, 8})},
        {"135 in direction 2: its last tile is 134's direction 0 entry", 135, 2, 4, {},
         {"W 18437+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type6 +0"}, 80, Segs({4, 6, 7})},
        {"136 in direction 1, tile 0, is 133's direction 0 exit", 136, 1, 0, {},
         {"W 18456+0 16,16,4 @16,16,0", "Post seg3 type0 extra0"}, 80, Segs({3, 4, 5, 6, 7, 8})},
        {"banked left turn, direction 1, tile 1: a lid 27 up", 137, 1, 1, {}, {"W 18490+0 16,34,1 @0,0,27"}, 80,
         Segs({0, 2, 4, 5, 6, 8})},
        {"... direction 0's entry in a thin box", 137, 0, 0, {},
         {"W 18485+0 32,1,27 @0,27,0", "Post seg4 type0 extra0", "Tunnel side0 type6 +0"}, 80, Segs({4, 6, 7})},
        {"banked right turn, direction 3's entry upright", 138, 3, 0, {},
         {"W 18481+0 1,32,27 @27,0,0", "Post seg4 type0 extra0", "Tunnel side1 type6 +0"}, 80, Segs({4, 5, 8})},
        {"140 in direction 0, tile 4 is 137's direction 3 entry", 140, 0, 4, {},
         {"W 18497+0 20,32,4 @6,0,0", "Post seg4 type0 extra0", "Tunnel side1 type6 +0"}, 80, Segs({4, 5, 8})},
        {"diagonal, direction 0: the image half a tile back", 141, 0, 1, {},
         {"W 18501+0 32,32,4 @-16,-16,0 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"... on a lift chain 62 on", 141, 2, 2, {.chain = true},
         {"W 18565+0 32,32,4 @-16,-16,0 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"... direction 1: image and post on the last tile", 141, 1, 3, {},
         {"W 18502+0 32,32,4 @-16,-16,0 from-16,-16", "Post seg0 type0 extra0"}, 80, Segs({0, 4, 5, 6})},
        {"... a tile without the image blocks its corner alone", 141, 1, 0, {}, {}, 80, Segs({3, 4, 7, 8})},
    };
    // On the diagonal the lift chain adds the same 62 in each direction, so direction 2 goes from
    // 18503 to 18565. That works here because the plain diagonal, unlike the level track, already
    // has a picture for each direction.
    for (const TrackPaintCase& c : cases)
        ExpectCase(68, c);
}

// Each of these pieces covers four tiles, and a tile has up to two jobs: one tile shows the
// picture and tile 3 carries the post. In direction 0 they are apart, on tiles 1 and 3; in
// direction 1 both fall on tile 3, picture first. Whatever the direction, the picture tile blocks
// corner 0 with segments 4, 5 and 6. The remaining tiles draw nothing, but must still block their
// own corner and raise the height.
TEST_F(Ride68PaintTest, CornerTrianglePieces)
{
    // A reversed piece borrows the picture of its partner two directions on but keeps its own
    // layout: 153 in direction 2 shows 144's 18505 on tile 2, and its post stands on segment 2 of
    // its own tile 3. The kind of post matters as well: the slopes record Limited, while the
    // diagonal into a bank, 158, records a plain Post. 150 and 167 clear 48 on tile 0 and more on
    // other tiles, so their heights must be looked up by tile.
    const TrackPaintCase cases[] = {
        {"diagonal into a slope, direction 0: the picture tile", 144, 0, 1, {},
         {"W 18505+0 32,32,4 @-16,-16,0 from-16,-16"}, 96, Segs({0, 4, 5, 6})},
        {"... on a lift chain 62 on", 144, 0, 1, {.chain = true},
         {"W 18567+0 32,32,4 @-16,-16,0 from-16,-16"}, 96, Segs({0, 4, 5, 6})},
        {"... the post tile: a post that braces no further than it may", 144, 0, 3, {},
         {"Limited seg1 type0 extra0"}, 96, Segs({1, 4, 5, 7})},
        {"... a tile between marks its corner alone", 144, 0, 2, {}, {}, 96, Segs({3, 4, 7, 8})},
        {"153 in direction 2 shows 144's direction 0 picture", 153, 2, 2, {},
         {"W 18505+0 32,32,4 @-16,-16,0 from-16,-16"}, 96, Segs({0, 4, 5, 6})},
        {"... its post at its own last tile", 153, 2, 3, {}, {"Limited seg2 type0 extra0"}, 96, Segs({2, 4, 6, 8})},
        {"the steep pieces have no lift chain pictures", 145, 1, 3, {.chain = true},
         {"W 18518+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type0 extra16"}, 120, Segs({0, 4, 5, 6})},
        {"150 in direction 0, tile 0 clears 48", 150, 0, 0, {}, {}, 96, Segs({2, 4, 6, 8})},
        {"... its other tiles 56", 150, 0, 2, {}, {}, 104, Segs({3, 4, 7, 8})},
        {"146 in direction 1: the small box", 146, 1, 3, {},
         {"W 18522+0 16,16,4 @0,0,0 from-16,-16", "Limited seg0 type0 extra21"}, 120, Segs({0, 4, 5, 6})},
        {"... 151 in direction 3 the same", 151, 3, 0, {}, {"W 18522+0 16,16,4 @0,0,0 from-16,-16"}, 120,
         Segs({0, 4, 5, 6})},
        {"143's posts by direction", 143, 1, 3, {},
         {"W 18526+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type0 extra36"}, 152, Segs({0, 4, 5, 6})},
        {"... 149's", 149, 2, 3, {}, {"Limited seg2 type0 extra24"}, 152, Segs({2, 4, 6, 8})},
        {"diagonal into a bank: the top image 27 up", 158, 0, 1, {},
         {"W 18533+0 32,32,4 @-16,-16,0 from-16,-16", "W 18537+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"... its post a plain one", 158, 0, 3, {}, {"Post seg1 type0 extra0"}, 80, Segs({1, 4, 5, 7})},
        {"161 in direction 2 shows 158's direction 0 pictures", 161, 2, 2, {},
         {"W 18533+0 32,32,4 @-16,-16,0 from-16,-16", "W 18537+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"159 in direction 0 has no top image", 159, 0, 1, {}, {"W 18538+0 32,32,4 @-16,-16,0 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"the banked diagonal in direction 0: one image as a lid", 170, 0, 1, {},
         {"W 18529+0 32,32,1 @-16,-16,27 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"... 171 in direction 2 the same", 171, 2, 2, {}, {"W 18529+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"a bank into a slope: the top image 35 up, the post limited", 164, 0, 1, {},
         {"W 18543+0 32,32,4 @-16,-16,0 from-16,-16", "W 18547+0 32,32,1 @-16,-16,35 from-16,-16"}, 104,
         Segs({0, 4, 5, 6})},
        {"167 in direction 0, tile 0 clears 48", 167, 0, 0, {}, {}, 96, Segs({2, 4, 6, 8})},
        {"166 in direction 1: picture then post", 166, 1, 3, {},
         {"W 18551+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type0 extra4"}, 104, Segs({0, 4, 5, 6})},
        {"168 in direction 0 shows 163's direction 2 pictures", 168, 0, 1, {},
         {"W 18560+0 32,32,4 @-16,-16,0 from-16,-16", "W 18562+0 32,32,1 @-16,-16,35 from-16,-16"}, 96,
         Segs({0, 4, 5, 6})},
    };
    // Top images are lids 1 high, 27 above the track on the level banks and 35 on the sloped ones.
    // They lie four past the main picture on 158 and 164, but only two past it on 163, where 18560
    // goes with 18562. The banked diagonal 170 has the lid alone in direction 0, with no picture
    // below it.
    for (const TrackPaintCase& c : cases)
        ExpectCase(68, c);
}

// A long transition has one picture for each tile and direction, stepping by tile first: 118 in
// direction 1, tile 3 is 18699 + 4 + 3 = 18706. When placed, the same tile is 62 on, 18768. The
// lift chain has no effect on it. The descent 121 reads the climb from two directions on and from
// the far tile, so direction 0, tile 0 becomes direction 2, tile 3, and the placed pictures must
// follow it there, to 18772.
TEST_F(Ride68PaintTest, FourTileTransitions)
{
    // Clearance grows with the climb: 118 needs 48 on its first tile, 64 on tile 2 and 80 on the
    // last, which gives 96, 112 and 128. On 118 and 119 a tunnel is expected at the end tiles
    // only, and not at each of them: the steep first tile of 119 pushes none. 119 also ignores the
    // placed bit, so its direction 2, tile 0 stays at 18715 + 8 = 18723.
    const TrackPaintCase cases[] = {
        {"level to steep, direction 0: the first tile's tunnel", 118, 0, 0, {},
         {"W 18699+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra3", "Tunnel side0 type6 +0"}, 96, kAlongX},
        {"... direction 1, last tile placed: 62 on, the thin box", 118, 1, 3, {.byte6 = kPlaced},
         {"W 18768+0 1,32,99 @27,0,0", "Checkered seg4 type0 extra12", "Tunnel side1 type8 +24"}, 128, kAlongY},
        {"... not placed", 118, 1, 3, {.chain = true},
         {"W 18706+0 1,32,99 @27,0,0", "Checkered seg4 type0 extra12", "Tunnel side1 type8 +24"}, 128, kAlongY},
        {"... a middle tile pushes no tunnel", 118, 2, 2, {}, {"W 18709+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra7"},
         112, kAlongX},
        {"121 in direction 0, tile 0 is 118's direction 2, tile 3", 121, 0, 0, {},
         {"W 18710+0 32,1,99 @0,27,0", "Checkered seg4 type0 extra12", "Tunnel side0 type8 +24"}, 128, kAlongX},
        {"... placed too", 121, 0, 0, {.byte6 = kPlaced},
         {"W 18772+0 32,1,99 @0,27,0", "Checkered seg4 type0 extra12", "Tunnel side0 type8 +24"}, 128, kAlongX},
        {"steep to level has no placed pictures; direction 2's first tile thin", 119, 2, 0, {.byte6 = kPlaced},
         {"W 18723+0 32,1,99 @0,27,0", "Checkered seg4 type0 extra16"}, 128, kAlongX},
        {"... its last tile's tunnel", 119, 2, 3, {},
         {"W 18726+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra5", "Tunnel side0 type6 +8"}, 88, kAlongX},
        {"122 in direction 3, tile 3 is 119's direction 1, tile 0", 122, 3, 3, {},
         {"W 18719+0 1,32,99 @27,0,0", "Checkered seg4 type0 extra16"}, 128, kAlongY},
        {"the rise over four tiles, direction 0, tile 2: a front image 3 on", 123, 0, 2, {},
         {"W 18753+0 32,20,4 @0,6,0", "W 18756+0 32,1,67 @0,27,0", "Checkered seg4 type0 extra20",
          "Tunnel side0 type8 +24"},
         120, kAlongX},
        {"... direction 2, tile 0 is direction 0's tile 1", 123, 2, 0, {},
         {"W 18739+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra6", "Tunnel side0 type6 +8"}, 88, kAlongX},
        {"... direction 3, tile 3 in the thin box", 123, 3, 3, {.byte6 = kPlaced},
         {"W 18758+0 1,32,99 @27,0,0", "Checkered seg4 type0 extra32", "Tunnel side1 type8 +56"}, 152, kAlongY},
    };
    // On 123 the heights run from 88 to 152 by tile. Its last row sets the placed bit and still
    // ends in the thin box with the tunnel 56 up, the same clearance of 104 and tunnel height as
    // the steep slope 5 in direction 1.
    for (const TrackPaintCase& c : cases)
        ExpectCase(68, c);
}

} // namespace
