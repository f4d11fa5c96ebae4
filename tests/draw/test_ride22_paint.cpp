// Ride type 22's painters through the recording session: one table of its
// worked examples and edge cases (straight, slopes and their descents, the
// one-tile turns, the stations with their fence test and posts), and the
// block supports' top piece hung from the slopes' plates.
#include <gtest/gtest.h>

#include "draw/paint_session.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride22PaintTest = TrackPainterFixture;
// Each row below that draws expects all segments closed, turns and stations included; the rows
// that draw nothing expect 0.
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): the tile beyond the near edge of a station along
// x at view rotation 0 is (2, 1), along y (1, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// The high byte is the tile's y and the low byte its x, so this is 0x0201 for (1, 2). With the
// view turned once, the tile beyond a direction 0 station is (3, 2) instead, which the rotation
// rows write out as 2 << 8 | 3.
constexpr uint16_t kBesideY = 2 << 8 | 1;

// The expected height is the element's 48 plus the piece's clearance: 32 for straights, turns and
// stations, 40 for type 9, 48 for type 6 and 56 for type 4. It only raises what is there, so 200
// stays over a straight's 80. The row at 0xFFFF - 40 uses type 9 because its clearance of 40
// brings the sum to exactly 0xFFFF, the largest sixteen-bit value, without wrapping. Types 5 and
// 42 leave height and segments at 0, which shows that they touch no support state at all.
TEST_F(Ride22PaintTest, WorkedExamples)
{
    // On slopes the plate is 20810 plus the top piece's number, and the edge is 12 above the
    // plate: type 4 in direction 1 has top10, plate 20820 and edge 20832. The top number rises
    // with the direction from 1 for type 6, 5 for type 9 and 9 for type 4. Descents are the climbs
    // turned by two, so type 15 in direction 3 is type 6 in direction 5 & 3 = 1. Straights have
    // two pictures only and repeat them for directions 2 and 3.
    const TrackPaintCase cases[] = {
        {"straight along x", 0, 0, 0, {},
         {"W 20791+0 32,28,2 @0,2,0", "W 20793+0 32,1,4 @0,29,2", "Blocks style0", "Tunnel side0 type6 +0"}, 80, kAll},
        {"straight along y", 0, 1, 0, {},
         {"W 20792+0 28,32,2 @2,0,0", "W 20794+0 1,32,4 @29,0,2", "Blocks style1", "Tunnel side1 type6 +0"}, 80, kAll},
        {"straight: direction 2 as 0", 0, 2, 0, {},
         {"W 20791+0 32,28,2 @0,2,0", "W 20793+0 32,1,4 @0,29,2", "Blocks style0", "Tunnel side0 type6 +0"}, 80, kAll},
        {"straight: direction 3 as 1", 0, 3, 0, {},
         {"W 20792+0 28,32,2 @2,0,0", "W 20794+0 1,32,4 @29,0,2", "Blocks style1", "Tunnel side1 type6 +0"}, 80, kAll},
        {"gentle slope", 4, 0, 0, {},
         {"W 20819+0 32,28,2 @0,2,0", "W 20831+0 32,1,12 @0,29,2", "Blocks style0 top9", "Tunnel side0 type7 -8"},
         104, kAll},
        {"gentle slope along y", 4, 1, 0, {},
         {"W 20820+0 28,32,2 @2,0,0", "W 20832+0 1,32,12 @29,0,2", "Blocks style1 top10", "Tunnel side1 type8 +8"},
         104, kAll},
        {"level to gentle", 6, 2, 0, {},
         {"W 20813+0 32,28,2 @0,2,0", "W 20825+0 32,1,12 @0,29,2", "Blocks style0 top3", "Tunnel side0 type8 +0"},
         96, kAll},
        {"level to gentle along y", 6, 1, 0, {},
         {"W 20812+0 28,32,2 @2,0,0", "W 20824+0 1,32,12 @29,0,2", "Blocks style1 top2", "Tunnel side1 type8 +0"},
         96, kAll},
        {"gentle to level", 9, 3, 0, {},
         {"W 20818+0 28,32,2 @2,0,0", "W 20830+0 1,32,12 @29,0,2", "Blocks style1 top8", "Tunnel side1 type6 -8"},
         88, kAll},
        {"gentle to level, the far end", 9, 2, 0, {},
         {"W 20817+0 32,28,2 @0,2,0", "W 20829+0 32,1,12 @0,29,2", "Blocks style0 top7", "Tunnel side0 type14 +8"},
         88, kAll},
        {"10 in direction 0 is 4 in direction 2", 10, 0, 0, {},
         {"W 20821+0 32,28,2 @0,2,0", "W 20833+0 32,1,12 @0,29,2", "Blocks style0 top11", "Tunnel side0 type8 +8"},
         104, kAll},
        {"12 in direction 1 is 9 in direction 3", 12, 1, 0, {},
         {"W 20818+0 28,32,2 @2,0,0", "W 20830+0 1,32,12 @29,0,2", "Blocks style1 top8", "Tunnel side1 type6 -8"},
         88, kAll},
        {"15 in direction 3 is 6 in direction 1", 15, 3, 0, {},
         {"W 20812+0 28,32,2 @2,0,0", "W 20824+0 1,32,12 @29,0,2", "Blocks style1 top2", "Tunnel side1 type8 +0"},
         96, kAll},
        {"one-tile turn", 50, 0, 0, {},
         {"W 20836+0 32,28,2 @0,2,0", "W 20840+0 1,1,4 @29,2,2", "W 20844+0 16,1,4 @14,29,2", "Blocks style0",
          "Tunnel side0 type6 +0"},
         80, kAll},
        {"one-tile turn: two edge pieces, no tunnel", 50, 1, 0, {},
         {"W 20837+0 30,30,2 @0,0,0", "W 20841+0 16,1,4 @2,29,2", "W 20845+0 1,16,4 @29,2,2", "Blocks style1"}, 80, kAll},
        {"one-tile turn along y", 50, 2, 0, {},
         {"W 20838+0 28,32,2 @2,0,0", "W 20842+0 1,1,4 @2,2,2", "W 20846+0 1,16,4 @29,14,2", "Blocks style0",
          "Tunnel side1 type6 +0"},
         80, kAll},
        {"one-tile turn: track and corner post, tunnels on both sides", 50, 3, 0, {},
         {"W 20835+0 32,32,2 @0,0,0", "W 20839+0 1,1,4 @29,29,2", "Blocks style1", "Tunnel side0 type6 +0",
          "Tunnel side1 type6 +0"},
         80, kAll},
        {"51 in direction 0 is 50 in direction 3", 51, 0, 0, {},
         {"W 20835+0 32,32,2 @0,0,0", "W 20839+0 1,1,4 @29,29,2", "Blocks style1", "Tunnel side0 type6 +0",
          "Tunnel side1 type6 +0"},
         80, kAll},
        {"51 in direction 2 is 50 in direction 1", 51, 2, 0, {},
         {"W 20837+0 30,30,2 @0,0,0", "W 20841+0 16,1,4 @2,29,2", "W 20845+0 1,16,4 @29,2,2", "Blocks style1"}, 80, kAll},
        {"a track type it lacks draws nothing", 5, 0, 0, {}, {}, 0, 0},
        {"... nor does a turn of another size", 42, 1, 0, {}, {}, 0, 0},
        {"end station piece: fence's next image, edge, platform, two posts", 1, 0, 0, {},
         {"StationSetStyle", "W 20795+0 32,28,2 @0,2,0", "StationNextImage", "StationFence along0 offset0",
          "W 20799+0 32,1,4 @0,29,2", "StationPlatform direction3 offset0", "W 20847+0 3,3,14 @1,1,4",
          "W 20853+0 3,3,14 @1,28,4", "Blocks style0", "Tunnel side0 type6 +0"},
         80, kAll},
        {"byte 5 bit 7 moves the posts on by one in direction 0", 1, 0, 0, {.byte5 = 0x80},
         {"StationSetStyle", "W 20795+0 32,28,2 @0,2,0", "StationNextImage", "StationFence along0 offset0",
          "W 20799+0 32,1,4 @0,29,2", "StationPlatform direction3 offset0", "W 20848+0 3,3,14 @1,1,4",
          "W 20854+0 3,3,14 @1,28,4", "Blocks style0", "Tunnel side0 type6 +0"},
         80, kAll},
        {"... and in direction 3", 1, 3, 0, {.byte5 = 0x80},
         {"StationSetStyle", "W 20798+0 28,32,2 @2,0,0", "StationNextImage", "StationFence along1 offset0",
          "W 20802+0 1,32,4 @29,0,2", "StationPlatform direction2 offset0", "W 20852+0 3,3,14 @1,1,4",
          "W 20858+0 3,3,14 @28,1,4", "Blocks style1", "Tunnel side1 type6 +0"},
         80, kAll},
        {"... but not in direction 1", 1, 1, 0, {.byte5 = 0x80},
         {"StationSetStyle", "W 20796+0 28,32,2 @2,0,0", "StationNextImage", "StationFence along1 offset0",
          "W 20800+0 1,32,4 @29,0,2", "StationPlatform direction2 offset0", "W 20849+0 3,3,14 @1,28,4",
          "W 20855+0 3,3,14 @28,28,4", "Blocks style1", "Tunnel side1 type6 +0"},
         80, kAll},
        {"... nor in direction 2", 1, 2, 0, {.byte5 = 0x80},
         {"StationSetStyle", "W 20797+0 32,28,2 @0,2,0", "StationNextImage", "StationFence along0 offset0",
          "W 20801+0 32,1,4 @0,29,2", "StationPlatform direction3 offset0", "W 20850+0 3,3,14 @28,1,4",
          "W 20856+0 3,3,14 @28,28,4", "Blocks style0", "Tunnel side0 type6 +0"},
         80, kAll},
        {"the entrance beyond the near edge: the fence's first image", 2, 0, 0, {.entrance = kBesideX},
         {"StationSetStyle", "W 20803+0 32,28,2 @0,2,0", "StationFence along0 offset0", "W 20807+0 32,1,4 @0,29,2",
          "StationPlatform direction3 offset0", "Blocks style0", "Tunnel side0 type6 +0"},
         80, kAll},
        {"the exit counts as the entrance does", 3, 1, 0, {.exit = kBesideY},
         {"StationSetStyle", "W 20804+0 28,32,2 @2,0,0", "StationFence along1 offset0", "W 20808+0 1,32,4 @29,0,2",
          "StationPlatform direction2 offset0", "Blocks style1", "Tunnel side1 type6 +0"},
         80, kAll},
        {"an entrance of another station does not count", 3, 1, 0, {.exit = kBesideY, .station = 1},
         {"StationSetStyle", "W 20804+0 28,32,2 @2,0,0", "StationNextImage", "StationFence along1 offset0",
          "W 20808+0 1,32,4 @29,0,2", "StationPlatform direction2 offset0", "Blocks style1", "Tunnel side1 type6 +0"},
         80, kAll},
        {"turning the view moves the test to the other side", 2, 0, 0, {.entrance = kBesideX, .rotation = 1},
         {"StationSetStyle", "W 20803+0 32,28,2 @0,2,0", "StationNextImage", "StationFence along0 offset0",
          "W 20807+0 32,1,4 @0,29,2", "StationPlatform direction3 offset0", "Blocks style0", "Tunnel side0 type6 +0"},
         80, kAll},
        {"... where the tile beyond is the entrance for that view", 2, 0, 0, {.entrance = 2 << 8 | 3, .rotation = 1},
         {"StationSetStyle", "W 20803+0 32,28,2 @0,2,0", "StationFence along0 offset0", "W 20807+0 32,1,4 @0,29,2",
          "StationPlatform direction3 offset0", "Blocks style0", "Tunnel side0 type6 +0"},
         80, kAll},
        {"the platform whatever the surface", 2, 2, 0, {.surface = 0},
         {"StationSetStyle", "W 20805+0 32,28,2 @0,2,0", "StationNextImage", "StationFence along0 offset0",
          "W 20809+0 32,1,4 @0,29,2", "StationPlatform direction3 offset0", "Blocks style0", "Tunnel side0 type6 +0"},
         80, kAll},
        {"a general support height already higher stays", 0, 0, 0, {.generalBefore = 200},
         {"W 20791+0 32,28,2 @0,2,0", "W 20793+0 32,1,4 @0,29,2", "Blocks style0", "Tunnel side0 type6 +0"}, 200, kAll},
        {"height + clearance 0xFFFF: none", 9, 0, 0, {.height = 0xFFFF - 40},
         {"W 20815+0 32,28,2 @0,2,0", "W 20827+0 32,1,12 @0,29,2", "Blocks style0 top5", "Tunnel side0 type6 -8"},
         0xFFFF, kAll},
    };
    // The turn's track image is 20835 + ((direction + 1) & 3), so direction 3 comes first with
    // 20835, and 51 is 50 turned by three: direction 2 becomes 5 & 3 = 1. Stations add the
    // direction to 20795 for type 1 and to 20803 for types 2 and 3, with the edge 4 above. Only
    // type 1 has posts, the second 6 above the first. StationNextImage must come before
    // StationFence, and it is left out when this station's entrance or exit adjoins the near edge.
    for (const TrackPaintCase& c : cases)
        ExpectCase(22, c);
}

// The slopes hang the block supports' top piece from their plate in
// directions 1 and 2 only.
TEST_F(Ride22PaintTest, SlopesHangTheTopPieceFromThePlateInDirectionsOneAndTwo)
{
    // The helper works through the slopes for the ride type given, so what it checks is shared
    // with other rides; a change to it reaches their tests as well.
    ExpectSlopesHangTopPieceInDirectionsOneAndTwo(22);
    // A straight is painted after the slopes, in direction 1, one of the two in which a slope does
    // hang the top piece. A parent left over from a slope, or set for this direction whatever the
    // track, would show here. The result is dropped because only the global matters.
    Paint(22, 0, 1);
    // The pointer refers to a piece of the current paint, so a level piece has to leave it null;
    // otherwise its block supports could be hung from a plate that is not theirs.
    EXPECT_EQ(g_pSupportTopParent, nullptr);
}

} // namespace
