// Ride type 53's painters through the recording session: the one-tile
// pieces with their chain images and top pieces, the stations' edges by the
// entrance test, the turns and S-bends drawn from their mirrors and other
// ends, the diagonal pieces' image tiles and side blocks, and the turns to
// and from the diagonal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/paint_session.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride53PaintTest = TrackPainterFixture;
// Wraps a list of segment numbers, 0 to 8 in the cases below, as the mask a case expects to find
// blocked. Tiles that are only partly covered use it: naming every number but 7 says that segment
// 7 stays free. A wholly blocked tile is written as 0x1FF, nine set bits, and a tile that blocks
// nothing as a plain 0.
constexpr int Blocked(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The tile painted is (2, 2): at view rotation 0 its -y neighbour is (2, 1).
constexpr uint16_t kLowY = 1 << 8 | 2;

// Each case paints one tile of one track piece and gives the calls that should be recorded, then
// the general support height and the blocked segments left behind. An empty call list is still a
// real expectation, because a tile can draw nothing and yet change the support state: a type that
// is not built leaves 0 and 0, while a tile the turn only grazes still raises the height to 48 +
// 32. Several names starting with dots continue the case above them, so moving such a row away
// from its neighbour makes its name meaningless.
TEST_F(Ride53PaintTest, WorkedExamples)
{
    // The calls shared by the station cases painted in direction 0, up to the tunnel. What follows
    // depends on the entrance, the surface and the piece, so each case adds that part itself.
    const std::vector<std::string> stationAlongX = {"StationSetStyle", "W 21649+0 32,27,3 @0,2,0", "Blocks style0",
                                                    "Tunnel side0 type6 +0"};
    // The same opening for directions 1 and 3, with the axes exchanged: the box 32,27,3 at 0,2,0
    // becomes 27,32,3 at 2,0,0, the image goes from 21649 to 21650, and both the block style and
    // the tunnel side go from 0 to 1.
    const std::vector<std::string> stationAlongY = {"StationSetStyle", "W 21650+0 27,32,3 @2,0,0", "Blocks style1",
                                                    "Tunnel side1 type6 +0"};
    // Joins a shared opening to a case's own edge calls, keeping the order of track, blocks and
    // tunnel first, then fences and platform. The tails show the entrance test at work: with the
    // exit at kLowY, which packs y 1 above x 2, the first edge is 22401 and there is no
    // StationNextImage; with that side open, StationNextImage comes first and the edge is 22403.
    const auto station = [&](const std::vector<std::string>& front, std::initializer_list<std::string> rest) {
        // Works on a copy because one opening serves several cases; appending to it directly would
        // carry one case's edges into the next.
        std::vector<std::string> calls = front;
        calls.insert(calls.end(), rest);
        return calls;
    };
    // After the name come track type, direction, tile, the options that differ from their
    // defaults, the calls, the support height and the segments. Heights are written as 48 plus the
    // clearance, so a tile that "clears 48" expects 48 + 48. On a chain the flat piece in
    // direction 2 moves both images up by 60, from 21645 and 21647 to 21705 and 21707. In the
    // diagonal cases one tile draws the whole image, and which one depends on direction: tile 1 in
    // direction 0, tile 3 in direction 1, tile 2 in direction 2. The other diagonal tiles give
    // only blocks or nothing, yet still block 0x1FF.
    const TrackPaintCase cases[] = {
        {"a piece the ride type does not build draws nothing", 5, 0, 0, {}, {}, 0, 0},
        {"flat track on a lift chain in direction 2: the second pair of chain images", 0, 2, 0, {.chain = true},
         {"W 21705+0 32,27,3 @0,2,0", "W 21707+0 32,27,1 @0,2,27", "Blocks style0", "Tunnel side0 type6 +0"},
         48 + 32, 0x1FF},
        {"... and without the chain", 0, 2, 0, {},
         {"W 21645+0 32,27,3 @0,2,0", "W 21647+0 32,27,1 @0,2,27", "Blocks style0", "Tunnel side0 type6 +0"},
         48 + 32, 0x1FF},
        {"the gentle descent is the climb turned by two, tunnel and top piece included", 10, 0, 0, {},
         {"W 21663+0 32,27,3 @0,2,0", "W 21675+0 32,1,10 @0,26,5", "Blocks style0 top11", "Tunnel side0 type8 +8"},
         48 + 56, 0x1FF},
        {"flat to gentle along y on a lift chain", 6, 3, 0, {.chain = true},
         {"W 21712+0 27,32,3 @2,0,0", "W 21724+0 1,32,10 @26,0,5", "Blocks style1 top4", "Tunnel side1 type6 +0"},
         48 + 48, 0x1FF},
        {"gentle to flat in direction 1: tunnel type 14 eight above", 9, 1, 0, {},
         {"W 21658+0 27,32,3 @2,0,0", "W 21670+0 1,32,10 @26,0,5", "Blocks style1 top6", "Tunnel side1 type14 +8"},
         48 + 40, 0x1FF},
        {"track type 99 draws the station's track and ignores the chain", 99, 3, 0, {.chain = true},
         {"W 21650+0 27,32,3 @2,0,0", "W 21652+0 27,32,1 @2,0,27", "Blocks style1", "Tunnel side1 type6 +0"},
         48 + 32, 0x1FF},
        {"a begin piece beside its exit: the edge 22401, the style not stepped", 2, 0, 0, {.exit = kLowY},
         station(stationAlongX, {"P 22401+9 32,8,2 @0,0", "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24",
                                 "P 22411+11 32,1,8 @0,31", "StationPlatform +11 direction3 offset11",
                                 "P 22413+11 1,8,8 @31,0"}),
         48 + 32, 0x1FF},
        {"... with the side open: the style stepped, the near edge 22403", 2, 0, 0, {},
         station(stationAlongX, {"StationNextImage", "P 22403+9 32,8,2 @0,0", "StationFence +9 along0 offset9",
                                 "P 22401+9 32,8,2 @0,24", "P 22411+11 32,1,8 @0,31",
                                 "StationPlatform +11 direction3 offset11", "P 22413+11 1,8,8 @31,0"}),
         48 + 32, 0x1FF},
        {"on a tile without a surface: no platform, but the end image", 2, 0, 0, {.surface = 0},
         station(stationAlongX, {"StationNextImage", "P 22403+9 32,8,2 @0,0", "StationFence +9 along0 offset9",
                                 "P 22401+9 32,8,2 @0,24", "P 22413+11 1,8,8 @31,0"}),
         48 + 32, 0x1FF},
        {"the end piece along y with byte 5 bit 7 and the side open: 22422 and 22430", 1, 3, 0, {.byte5 = 0x80},
         station(stationAlongY, {"StationNextImage", "P 22422+9 8,32,2 @0,0", "StationFence +9 along1 offset9",
                                 "P 22430+9 8,32,2 @24,0", "P 22410+11 1,32,8 @31,0",
                                 "StationPlatform +11 direction2 offset11"}),
         48 + 32, 0x1FF},
        {"a middle piece along y: the same but for the axis", 3, 1, 0, {},
         station(stationAlongY, {"StationNextImage", "P 22404+9 8,32,2 @0,0", "StationFence +9 along1 offset9",
                                 "P 22402+9 8,32,2 @24,0", "P 22410+11 1,32,8 @31,0",
                                 "StationPlatform +11 direction2 offset11"}),
         48 + 32, 0x1FF},
        {"the seven-tile turn's first tile: the image's box at its offset", 17, 0, 0, {},
         {"P 21757+0 32,32,3 @0,2", "W 21777+0 32,32,1 @0,2,27 from0,2", "Blocks style0", "Tunnel side0 type6 +0"},
         48 + 32, 0x1FF},
        {"its mirror: 16 tile 1 is 17's tile 4 turned once, only grazed", 16, 0, 1, {}, {}, 48 + 32,
         Blocked({2, 6, 8})},
        {"17 in direction 3 grazes its tiles 1 and 4 at segments 1, 5 and 6", 17, 3, 4, {}, {}, 48 + 32,
         Blocked({1, 5, 6})},
        {"17 in direction 1, tile 2: 34 long", 17, 1, 2, {},
         {"P 21763+0 16,34,3 @16,0", "W 21783+0 16,34,1 @16,0,27 from16,0", "Blocks style5"}, 48 + 32,
         Blocked({1, 3, 4, 5, 7, 8})},
        {"42 tile 0 in direction 3 is 43's last tile in direction 0", 42, 3, 0, {},
         {"W 21735+0 20,32,3 @6,0,0", "W 21747+0 20,32,1 @6,0,27", "Blocks style4", "Tunnel side1 type6 +0"},
         48 + 32, 0x1FF},
        {"43 in direction 1, tile 0, leaves segment 7 free", 43, 1, 0, {},
         {"W 21736+0 20,32,3 @6,0,0", "W 21748+0 20,32,1 @6,0,27", "Blocks style5"}, 48 + 32,
         Blocked({0, 1, 2, 3, 4, 5, 6, 8})},
        {"43's grazed tile blocks nothing, only clears", 43, 2, 1, {}, {}, 48 + 32, 0},
        {"43's tile 2 stands on no blocks", 43, 2, 2, {},
         {"W 21740+0 16,16,3 @0,0,0", "W 21752+0 16,16,1 @0,0,27"}, 48 + 32, Blocked({0, 4, 5, 6})},
        {"the S-bend from its other end: 38 in direction 2, tile 0, no tunnel", 38, 2, 0, {},
         {"W 21930+0 32,27,3 @0,2,0", "W 21946+0 32,27,1 @0,2,27", "Blocks style0"}, 48 + 32, 0x1FF},
        {"... and its tile 3 pushes the tunnel", 38, 2, 3, {},
         {"W 21927+0 32,27,3 @0,2,0", "W 21943+0 32,27,1 @0,2,27", "Blocks style0", "Tunnel side0 type6 +0"},
         48 + 32, 0x1FF},
        {"an S-bend's middle tile covers half the tile", 39, 1, 1, {},
         {"W 21940+0 26,32,3 @6,0,0", "W 21956+0 26,32,1 @6,0,27", "Blocks style5"}, 48 + 32,
         Blocked({1, 3, 4, 5, 7, 8})},
        {"the flat diagonal in direction 1: tile 3 draws the image on a chain, no blocks", 141, 1, 3, {.chain = true},
         {"W 21886+0 32,32,3 @-16,-16,0 from-16,-16"}, 48 + 32, 0x1FF},
        {"... its side tiles stand on blocks", 141, 1, 1, {}, {"Blocks style3"}, 48 + 32, 0x1FF},
        {"...", 141, 1, 2, {}, {"Blocks style5"}, 48 + 32, 0x1FF},
        {"... and tile 0 only blocks and clears", 141, 1, 0, {}, {}, 48 + 32, 0x1FF},
        {"the diagonal slope on a chain in direction 2: front image and blocks above the base", 142, 2, 2,
         {.chain = true},
         {"W 21905+0 32,32,3 @-16,-16,0 from-16,-16", "W 21908+0 32,32,1 @-16,-16,43 from-16,-16",
          "BlocksAbove style2 +16"},
         48 + 56, 0x1FF},
        {"the reversed slope keeps its partner's front image", 148, 0, 1, {},
         {"W 21881+0 32,32,3 @-16,-16,0 from-16,-16", "W 21884+0 32,32,1 @-16,-16,43 from-16,-16",
          "BlocksAbove style2 +16"},
         48 + 56, 0x1FF},
        {"the falling transition to flat in direction 0: tile 0 clears 48", 150, 0, 0, {}, {}, 48 + 48, 0x1FF},
        {"... its image tile 56", 150, 0, 1, {},
         {"W 21875+0 32,32,3 @-16,-16,0 from-16,-16", "W 21878+0 32,32,1 @-16,-16,35 from-16,-16",
          "BlocksAbove style2 +16"},
         48 + 56, 0x1FF},
        {"... and in direction 1 tile 0 clears 56", 150, 1, 0, {}, {}, 48 + 56, 0x1FF},
        {"... where tile 3 draws the image", 150, 1, 3, {}, {"W 21876+0 32,32,3 @-16,-16,0 from-16,-16"}, 48 + 56,
         0x1FF},
        {"the transition 153 stands on plain blocks", 153, 3, 2, {}, {"Blocks style3"}, 48 + 48, 0x1FF},
        {"135 tile 0 is 134's last tile in direction 2: a longer image than its front, no blocks", 135, 0, 0, {},
         {"W 21808+0 16,18,3 @0,16,0", "W 21824+0 16,16,1 @0,16,27"}, 48 + 32, 0x1FF},
        {"136 tile 4 in direction 1 is 133's first tile in direction 0", 136, 1, 4, {},
         {"W 21829+0 32,32,3 @0,0,0", "W 21845+0 32,32,1 @0,0,27", "Blocks style0", "Tunnel side0 type6 +0"},
         48 + 32, 0x1FF},
        {"a turn's tile 3 stands on blocks alone", 133, 2, 3, {}, {"Blocks style3"}, 48 + 32, 0x1FF},
        {"the general support height is never lowered", 134, 2, 2, {.generalBefore = 200},
         {"W 21807+0 28,28,3 @4,4,0", "W 21823+0 28,28,1 @4,4,27", "Blocks style4"}, 200, 0x1FF},
    };
    // The ride type is passed here since the rows hold only track types, so the whole table
    // applies to ride type 53 alone. The last row starts with a general height of 200 and expects
    // 200 back, although the same flat turn gives 48 + 32 elsewhere: the painter may raise that
    // height but not reduce it.
    for (const TrackPaintCase& c : cases)
        ExpectCase(53, c);
}

// The sloped one-tile pieces hang their blocks' top piece from the track
// image in directions 1 and 2 only.
TEST_F(Ride53PaintTest, SlopesHangTheTopPieceFromTheTrackInDirectionsOneAndTwo)
{
    // The check itself lives in the fixture and needs only the ride type. The table above cannot
    // stand in for it: its one-tile slopes cover directions 0, 1 and 3 but not 2, and their
    // expected strings give a top number in the same form whether the direction is 0 (top11) or 1
    // (top6), without saying what the piece hangs from.
    ExpectSlopesHangTopPieceInDirectionsOneAndTwo(53);
}

} // namespace
