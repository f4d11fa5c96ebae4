// Ride type 79's painters through the recording session: one table of its
// worked examples and edge cases (the straight with its wall, the stations,
// the seven-tile quarter turns and the S-bends with their lids, the pieces
// drawn as another with plates of their own).
#include <gtest/gtest.h>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride79PaintTest = TrackPainterFixture;
// Also serves as the base for a mask with one segment taken out: the middle of the bend expects
// kAll & ~(1 << 2), which leaves corner 2 free for a neighbour's supports.
constexpr int kAll = kSegmentsAll;
// Keeps the rows readable as lists of segments. A tile that the bend only crosses blocks one
// corner and the two edges beside it, without the centre: Segs({0, 5, 6}) in direction 0 and
// Segs({3, 7, 8}) in direction 2.
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The tile painted is (2, 2): the tile beyond the near edge of a station along
// x at view rotation 0 is (2, 1), along y (1, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// Packed with y in the high byte and x in the low one, so 2 << 8 | 1 is the tile one step down in
// x. The row for the exit along y needs it: the near edge of a station along y faces that way, and
// an exit on kBesideX's tile would not be beside it.
constexpr uint16_t kBesideY = 2 << 8 | 1;

// The expected images follow fixed steps, which helps when a row has to be worked out. The
// straight takes 20859 plus the direction and its wall 4 more. A quarter turn's lid is 20 after
// its plate, as 20927 and 20947, and an S-bend's is 16 after, as 20988 and 21004. Lids are 1 high
// and start 27 up, over a plate 3 high. A station has its track's box 3 up, its edges at +7 and
// its platform at +9.
TEST_F(Ride79PaintTest, WorkedExamples)
{
    // A piece drawn as another keeps that piece's lid but takes a plate of its own. For 16 the
    // plate is 40 further on: direction 3, sequence 0 expects 20971 where 17 has 20931, and both
    // have lid 20951. For the S-bends it is 32: 38 in direction 2, sequence 3 expects 21019 with
    // lid 21003, whose usual plate would be 21003 - 16 = 20987. The general support height only
    // rises, so 200 stays although this piece asks for 48 + 32 = 80. In the last row 65503 + 32 is
    // exactly 65535, with no wrap.
    const TrackPaintCase cases[] = {
        {"straight with its wall", 0, 0, 0, {},
         {"W 20859+0 32,20,3 @0,6,0", "W 20863+0 32,1,27 @0,27,0", "Blocks style0", "Tunnel side0 type6 +0"}, 80, kAll},
        {"straight along y", 0, 1, 0, {},
         {"W 20860+0 20,32,3 @6,0,0", "W 20864+0 1,32,27 @27,0,0", "Blocks style1", "Tunnel side1 type6 +0"}, 80, kAll},
        {"straight: each direction its own images", 0, 2, 0, {},
         {"W 20861+0 32,20,3 @0,6,0", "W 20865+0 32,1,27 @0,27,0", "Blocks style0", "Tunnel side0 type6 +0"}, 80, kAll},
        {"station: track on the floor, next fence image, edges, platform", 1, 0, 0, {},
         {"StationSetStyle", "W 20859+0 32,20,2 @0,6,3", "P 22467+0 32,32,2 @0,0", "Blocks style0",
          "Tunnel side0 type6 +0", "StationNextImage", "P 22453+7 32,8,2 @0,0", "StationFence +7 along0 offset7",
          "P 22451+7 32,8,2 @0,24", "P 22409+9 32,1,8 @0,31", "StationPlatform +9 direction3 offset9"},
         80, kAll},
        {"the middle piece draws as the end piece", 3, 0, 0, {},
         {"StationSetStyle", "W 20859+0 32,20,2 @0,6,3", "P 22467+0 32,32,2 @0,0", "Blocks style0",
          "Tunnel side0 type6 +0", "StationNextImage", "P 22453+7 32,8,2 @0,0", "StationFence +7 along0 offset7",
          "P 22451+7 32,8,2 @0,24", "P 22409+9 32,1,8 @0,31", "StationPlatform +9 direction3 offset9"},
         80, kAll},
        {"the entrance beyond the near edge: the entrance edge, the fence's first image", 2, 2, 0,
         {.entrance = kBesideX},
         {"StationSetStyle", "W 20861+0 32,20,2 @0,6,3", "P 22467+0 32,32,2 @0,0", "Blocks style0",
          "Tunnel side0 type6 +0", "P 22455+7 32,8,2 @0,0", "StationFence +7 along0 offset7", "P 22451+7 32,8,2 @0,24",
          "P 22409+9 32,1,8 @0,31", "StationPlatform +9 direction3 offset9"},
         80, kAll},
        {"the exit along y", 2, 1, 0, {.exit = kBesideY},
         {"StationSetStyle", "W 20860+0 20,32,2 @6,0,3", "P 22468+0 32,32,2 @0,0", "Blocks style1",
          "Tunnel side1 type6 +0", "P 22456+7 8,32,2 @0,0", "StationFence +7 along1 offset7", "P 22452+7 8,32,2 @24,0",
          "P 22410+9 1,32,8 @31,0", "StationPlatform +9 direction2 offset9"},
         80, kAll},
        {"turning the view moves the test to the other side", 1, 0, 0, {.entrance = kBesideX, .rotation = 1},
         {"StationSetStyle", "W 20859+0 32,20,2 @0,6,3", "P 22467+0 32,32,2 @0,0", "Blocks style0",
          "Tunnel side0 type6 +0", "StationNextImage", "P 22453+7 32,8,2 @0,0", "StationFence +7 along0 offset7",
          "P 22451+7 32,8,2 @0,24", "P 22409+9 32,1,8 @0,31", "StationPlatform +9 direction3 offset9"},
         80, kAll},
        {"no surface drawn: no platform edge and no platform", 2, 3, 0, {.surface = 0},
         {"StationSetStyle", "W 20862+0 20,32,2 @6,0,3", "P 22468+0 32,32,2 @0,0", "Blocks style1",
          "Tunnel side1 type6 +0", "StationNextImage", "P 22454+7 8,32,2 @0,0", "StationFence +7 along1 offset7",
          "P 22452+7 8,32,2 @24,0"},
         80, kAll},
        {"... but a construction preview has them", 2, 3, 0, {.surface = kSupportFlagPreview},
         {"StationSetStyle", "W 20862+0 20,32,2 @6,0,3", "P 22468+0 32,32,2 @0,0", "Blocks style1",
          "Tunnel side1 type6 +0", "StationNextImage", "P 22454+7 8,32,2 @0,0", "StationFence +7 along1 offset7",
          "P 22452+7 8,32,2 @24,0", "P 22410+9 1,32,8 @31,0", "StationPlatform +9 direction2 offset9"},
         80, kAll},
        {"quarter turn: the start tile and its tunnel", 17, 0, 0, {},
         {"W 20927+0 32,32,3 @0,2,0", "W 20947+0 32,32,1 @0,2,27", "Blocks style0", "Tunnel side0 type6 +0"}, 80, kAll},
        {"quarter turn: a half tile with its lid", 17, 0, 2, {},
         {"W 20928+0 32,16,3 @0,16,0", "W 20948+0 32,16,1 @0,16,27", "Blocks style4"}, 80, Segs({2, 3, 4, 6, 7, 8})},
        {"quarter turn: a tile only crossed sets three segments", 17, 0, 1, {}, {}, 80, Segs({0, 5, 6})},
        {"... and so does sequence 4", 17, 2, 4, {}, {}, 80, Segs({3, 7, 8})},
        {"quarter turn: the middle of the bend", 17, 3, 3, {},
         {"W 20944+0 16,16,3 @16,0,0", "W 20964+0 16,16,1 @16,0,27", "Blocks style5"}, 80, kAll & ~(1 << 2)},
        {"quarter turn: the end tile pushes its tunnel on side 1", 17, 0, 6, {},
         {"W 20931+0 32,32,3 @2,0,0", "W 20951+0 32,32,1 @2,0,27", "Blocks style1", "Tunnel side1 type6 +0"}, 80, kAll},
        {"quarter turn: the end in direction 1 on side 0", 17, 1, 6, {},
         {"W 20936+0 32,27,3 @0,2,0", "W 20956+0 32,27,1 @0,2,27", "Blocks style0", "Tunnel side0 type6 +0"}, 80, kAll},
        {"quarter turn: none in direction 2", 17, 2, 0, {},
         {"W 20937+0 32,27,3 @0,2,0", "W 20957+0 32,27,1 @0,2,27", "Blocks style0"}, 80, kAll},
        {"the tile 34 long", 17, 1, 2, {},
         {"W 20933+0 16,34,3 @16,0,0", "W 20953+0 16,34,1 @16,0,27", "Blocks style5"}, 80, Segs({1, 3, 4, 5, 7, 8})},
        {"16 in direction 3, sequence 0, is 17 in direction 0, sequence 6 with its own plate", 16, 3, 0, {},
         {"W 20971+0 32,32,3 @2,0,0", "W 20951+0 32,32,1 @2,0,27", "Blocks style1", "Tunnel side1 type6 +0"}, 80, kAll},
        {"16 in direction 0, sequence 5, is the tile 34 long", 16, 0, 5, {},
         {"W 20973+0 16,34,3 @16,0,0", "W 20953+0 16,34,1 @16,0,27", "Blocks style5"}, 80, Segs({1, 3, 4, 5, 7, 8})},
        {"16: no tunnel in direction 1", 16, 1, 0, {},
         {"W 20981+0 27,32,3 @2,0,0", "W 20961+0 27,32,1 @2,0,27", "Blocks style1"}, 80, kAll},
        {"16: a tile only crossed", 16, 0, 1, {}, {}, 80, Segs({2, 6, 8})},
        {"S-bend to the left", 38, 0, 1, {},
         {"W 20988+0 32,26,3 @0,0,0", "W 21004+0 32,26,1 @0,0,27", "Blocks style5"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"S-bend: the end in direction 1 pushes its tunnel", 38, 1, 3, {},
         {"W 20994+0 27,32,3 @2,0,0", "W 21010+0 27,32,1 @2,0,27", "Blocks style1", "Tunnel side1 type6 +0"}, 80, kAll},
        {"38 in direction 2, sequence 3, is direction 0, sequence 0 with its own plate", 38, 2, 3, {},
         {"W 21019+0 32,27,3 @0,2,0", "W 21003+0 32,27,1 @0,2,27", "Blocks style0", "Tunnel side0 type6 +0"}, 80, kAll},
        {"S-bend to the right", 39, 0, 1, {},
         {"W 20996+0 32,26,3 @0,6,0", "W 21012+0 32,26,1 @0,6,27", "Blocks style4"}, 80, Segs({2, 3, 4, 6, 7, 8})},
        {"39 in direction 3, sequence 0, is direction 1, sequence 3", 39, 3, 0, {},
         {"W 21034+0 27,32,3 @2,0,0", "W 21018+0 27,32,1 @2,0,27", "Blocks style1", "Tunnel side1 type6 +0"}, 80, kAll},
        {"a track type it lacks draws nothing", 4, 0, 0, {}, {}, 0, 0},
        {"... nor the S-bend's neighbours", 37, 2, 0, {}, {}, 0, 0},
        {"a general support height already higher stays", 0, 1, 0, {.generalBefore = 200},
         {"W 20860+0 20,32,3 @6,0,0", "W 20864+0 1,32,27 @27,0,0", "Blocks style1", "Tunnel side1 type6 +0"}, 200, kAll},
        {"height + 32 is 0xFFFF: none", 17, 0, 4, {.height = 0xFFFF - 32}, {}, 0xFFFF, Segs({0, 5, 6})},
    };
    // The same call checks the drawing rows and the empty ones. For a track type the ride lacks,
    // an empty list with 0 and 0 means that no image, no support height and no segment may result,
    // whereas a crossed tile has an empty list but still expects 80 and its segments.
    for (const TrackPaintCase& c : cases)
        ExpectCase(79, c);
}

} // namespace
