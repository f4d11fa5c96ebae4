// Ride type 13's painters through the recording session: the one-tile
// pieces with their chain and alternate images and checkered posts, the
// stations' edges by the entrance test, the quarter turns and S-bends drawn
// from their mirrors and other ends, and the U-turns' quarters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride13PaintTest = TrackPainterFixture;
// Names the blocked segments by number where the station rows write the mask 0x1FF, the nine low
// bits, for all of them. Level track along x takes 4, 6 and 7, the centre and the middles of the
// two x edges it crosses; along y it takes 4, 5 and 8. A turn adds the segments its curve passes
// over.
constexpr int Blocked(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The tile painted is (2, 2): at view rotation 0 its -y neighbour is (2, 1).
constexpr uint16_t kLowY = 1 << 8 | 2;

// Mirrored pieces are checked by the images of the piece they borrow from, with the tile order
// reversed. In the seven-tile turn, tile 0 of 16 is tile 6 - 0 = 6 of 17. In the large U-turns the
// tiles add up to 13, so tile 7 of 93 is tile 6 of 92 and tile 13 of 91 is tile 0 of 94. A change
// to a borrowed tile therefore shows up in the rows of both pieces.
TEST_F(Ride13PaintTest, WorkedExamples)
{
    // The calls that open the station rows, which are all in direction 0. The track runs along x,
    // so the posts stand on segments 5 and 8, the middles of the two edges beside it, and the
    // tunnel goes on side 0. The edges, fence and platform follow, and they depend on the piece,
    // the entrance or exit beside it and the surface.
    const std::vector<std::string> stationFront = {"StationSetStyle", "W 14615+0 32,20,2 @0,6,3",
                                                   "P 22467+0 32,32,2 @0,0", "Post seg5 type0 extra0",
                                                   "Post seg8 type0 extra0", "Tunnel side0 type6 +0"};
    // Copies the shared opening before adding a row's own calls, so no row changes what the next
    // one starts from.
    const auto station = [&](std::initializer_list<std::string> rest) {
        std::vector<std::string> calls = stationFront;
        calls.insert(calls.end(), rest);
        return calls;
    };
    // The images step by fixed amounts that the rows pin down: the chain adds 4 to level track,
    // 14607 to 14611 and 14609 to 14613, but 24 to the slope, 14647 to 14671 and 14651 to 14675.
    // The general height is 48 + 32 on level pieces and 48 + 56 on the gentle slope. With .tileX =
    // 96 the tile is 96 / 32 = 3, and 3 + 2 is odd, so that row ends in an extra 0 for the post.
    // An entrance or exit at (2, 1) closes the side, which removes StationNextImage and makes both
    // edge images the same.
    const TrackPaintCase cases[] = {
        {"flat track on a lift chain", 0, 0, 0, {.chain = true},
         {"W 14611+0 32,20,3 @0,6,0", "W 14613+0 32,1,27 @0,27,0", "Checkered seg4 type0 extra0",
          "Tunnel side0 type0 +0"},
         48 + 32, Blocked({4, 6, 7})},
        {"... along y", 0, 1, 0, {.chain = true},
         {"W 14612+0 20,32,3 @6,0,0", "W 14614+0 1,32,27 @27,0,0", "Checkered seg4 type0 extra0",
          "Tunnel side1 type0 +0"},
         48 + 32, Blocked({4, 5, 8})},
        {"a gentle descent is the climb turned by two", 10, 0, 0, {},
         {"W 14647+0 32,20,3 @0,6,0", "W 14651+0 32,1,51 @0,27,0", "Checkered seg4 type0 extra8",
          "Tunnel side0 type2 +8"},
         48 + 56, Blocked({4, 6, 7})},
        {"... on a lift chain", 10, 0, 0, {.chain = true},
         {"W 14671+0 32,20,3 @0,6,0", "W 14675+0 32,1,51 @0,27,0", "Checkered seg4 type0 extra8",
          "Tunnel side0 type2 +8"},
         48 + 56, Blocked({4, 6, 7})},
        {"on a tile whose x + y is odd the post stands not, the segments are blocked all the same", 0, 0, 0,
         {.tileX = 96},
         {"W 14607+0 32,20,3 @0,6,0", "W 14609+0 32,1,27 @0,27,0", "Checkered seg4 type0 extra0",
          "Tunnel side0 type0 +0"},
         48 + 32, Blocked({4, 6, 7}), 0},
        {"track type 216 while element byte 1 bit 5 is set", 216, 2, 0, {.byte1 = 0x20},
         {"W 14623+0 32,20,3 @0,6,0", "W 14627+0 32,1,27 @0,27,0", "Checkered seg4 type0 extra0",
          "Tunnel side0 type0 +0"},
         48 + 32, Blocked({4, 6, 7})},
        {"a middle station piece beside its exit: the edge 22401 twice, the style not stepped", 3, 0, 0,
         {.exit = kLowY},
         station({"P 22401+5 32,8,2 @0,0", "StationFence +5 along0 offset5", "P 22401+5 32,8,2 @0,24",
                  "P 22409+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7"}),
         48 + 32, 0x1FF},
        {"... with the side open: the style stepped, the near edge 22403", 3, 0, 0, {},
         station({"StationNextImage", "P 22403+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
                  "P 22401+5 32,8,2 @0,24", "P 22409+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7"}),
         48 + 32, 0x1FF},
        {"the end piece with byte 5 bit 7 and the side open: 22421 and 22429", 1, 0, 0, {.byte5 = 0x80},
         station({"StationNextImage", "P 22421+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
                  "P 22429+5 32,8,2 @0,24", "P 22409+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7"}),
         48 + 32, 0x1FF},
        {"... and with the side closed: 22429 twice", 1, 0, 0, {.byte5 = 0x80, .entrance = kLowY},
         station({"P 22429+5 32,8,2 @0,0", "StationFence +5 along0 offset5", "P 22429+5 32,8,2 @0,24",
                  "P 22409+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7"}),
         48 + 32, 0x1FF},
        {"on a tile without a surface no platform, but the begin piece's end image", 2, 0, 0, {.surface = 0},
         station({"StationNextImage", "P 22403+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
                  "P 22401+5 32,8,2 @0,24", "P 22413+7 1,8,8 @31,0"}),
         48 + 32, 0x1FF},
        {"the seven-tile turn's mirror: 16 tile 0 is 17's last tile turned once", 16, 0, 0, {},
         {"W 14742+0 32,20,3 @0,6,0 from0,2", "W 14762+0 32,20,1 @0,6,27 from0,2", "Post seg4 type0 extra0",
          "Tunnel side0 type0 +0"},
         48 + 32, Blocked({0, 4, 6, 7})},
        {"17's first tile: the front image reaches 30 across", 17, 0, 0, {},
         {"W 14733+0 32,20,3 @0,6,0 from0,2", "W 14753+0 32,30,1 @0,6,27 from0,2", "Post seg4 type0 extra0",
          "Tunnel side0 type0 +0"},
         48 + 32, Blocked({2, 4, 6, 7})},
        {"17 in direction 1, tile 2: both images 34 long", 17, 1, 2, {},
         {"W 14739+0 16,34,3 @16,0,0 from16,0", "W 14759+0 16,34,1 @16,0,27 from16,0"}, 48 + 32,
         Blocked({1, 3, 4, 5, 7, 8})},
        {"... the second image set keeps 32 and the tile's origin", 23, 1, 2, {},
         {"W 14779+0 16,32,3 @16,0,0", "W 14799+0 16,32,1 @16,0,27"}, 48 + 32, Blocked({1, 3, 4, 5, 7, 8})},
        {"a tile the turn only grazes just raises the general support height", 42, 2, 1, {}, {}, 48 + 32, 0},
        {"the four-tile turn's second set", 45, 0, 3, {},
         {"W 14839+0 20,32,3 @6,0,0", "W 14851+0 20,32,1 @6,0,27", "Post seg4 type0 extra0", "Tunnel side1 type0 +0"},
         48 + 32, Blocked({1, 4, 5, 8})},
        {"the S-bend from its other end: 38 in direction 2, tile 0", 38, 2, 0, {},
         {"W 14864+0 32,27,3 @0,2,0", "W 14880+0 32,27,1 @0,2,27", "Post seg4 type0 extra0"}, 48 + 32,
         Blocked({3, 4, 6, 7})},
        {"the S-bend's middle post along y stands one higher", 38, 1, 1, {},
         {"W 14866+0 26,32,3 @0,0,0", "W 14882+0 26,32,1 @0,0,27", "Post seg6 type0 extra1"}, 48 + 32,
         Blocked({0, 2, 4, 5, 6, 8})},
        {"the rising U-turn's second quarter starts with quarter 0 in direction 3", 88, 3, 4, {},
         {"W 14893+0 32,20,3 @0,6,0", "W 14905+0 32,20,1 @0,6,27", "Post seg4 type0 extra2", "Tunnel side0 type0 +0"},
         48 + 32, Blocked({2, 4, 6, 7, 8})},
        {"its falling mirror from the far end: 89 tile 0 is 88's tile 7", 89, 0, 0, {},
         {"W 14898+0 32,20,3 @0,6,0", "W 14910+0 32,20,1 @0,6,27", "Post seg4 type0 extra6", "Tunnel side0 type0 +8"},
         48 + 32, Blocked({0, 4, 5, 6, 7})},
        {"93 tile 7 is 92's tile 6", 93, 0, 7, {},
         {"W 14945+0 20,32,3 @6,0,0", "W 14965+0 20,32,1 @6,0,27", "Post seg4 type0 extra7", "Tunnel side1 type0 +8"},
         48 + 32, Blocked({1, 4, 5, 7, 8})},
        {"91 tile 13 is 94's tile 0 in the same direction", 91, 1, 13, {},
         {"W 14986+0 20,32,3 @6,0,0", "W 15006+0 20,32,1 @6,0,27", "Post seg4 type0 extra7"}, 48 + 32,
         Blocked({3, 4, 5, 7, 8})},
        {"a corner-only tile of the large U-turn", 92, 0, 8, {}, {}, 48 + 32, 0},
        {"a piece the ride type does not build draws nothing", 5, 0, 0, {}, {}, 0, 0},
    };
    // Two kinds of row expect no calls, and the last two columns tell them apart. A tile the turn
    // only grazes still raises the general height to 48 + 32, whereas track type 5, which this
    // ride type has no painter for, leaves it at 0.
    for (const TrackPaintCase& c : cases)
        ExpectCase(13, c);
}

} // namespace
