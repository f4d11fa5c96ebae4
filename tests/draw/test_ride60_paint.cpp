// Ride type 60's painters through the recording session: one table of its
// slopes (plate, wall as tall as the climb, blocks with their top piece
// hung from the plate in directions 1 and 2, tunnels and clearance), the
// falling pieces turned round with plates of their own, and the level
// pieces and stations it draws as ride type 79 does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride60PaintTest = TrackPainterFixture;
// The full segment mask. Two rows of 17 list their segments instead, and the clipped tile takes 0,
// 5 and 6 though it draws nothing.
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): at view rotation 0 its -y neighbour is (2, 1).
constexpr uint16_t kLowY = 1 << 8 | 2;

// The heights are written as sums to keep two parts apart: the track stands at 48 and the second
// number is the piece's clearance. Where a slope or level tile has a wall, its box is 5 lower than
// that clearance: 27 for 32 on level track, 51 for 56 on piece 4, 99 for 104 on piece 5. If one of
// the two changes, the other has to follow. The row with generalBefore 600 shows that a higher
// value already there is kept: 48 + 104 = 152 does not replace it.
TEST_F(Ride60PaintTest, WorkedExamples)
{
    // A rising piece's wall image is its plate's plus four, one step for each direction: piece 4
    // in direction 1 shows 20884 and 20888. A falling piece takes wall, blocks and top piece from
    // its rising twin turned by two. Piece 10 in direction 0 uses direction 2 of piece 4, so wall
    // 20889 and top piece 9 + 2 = 11, but its plate is 20899 + 2 = 20901, where piece 4 has 20885.
    // The step of four therefore fails for 10, 12 and 15; 11, 13 and 14 keep the twin's plate and
    // the step.
    const TrackPaintCase cases[] = {
        {"flat: the plate and the wall", 0, 0, 0, {},
         {"W 20859+0 32,20,3 @0,6,0", "W 20863+0 32,1,27 @0,27,0", "Blocks style0", "Tunnel side0 type6 +0"},
         48 + 32, kAll},
        {"up 16 in direction 1: the blocks' top piece hangs from the plate", 4, 1, 0, {},
         {"W 20884+0 20,32,3 @6,0,0", "W 20888+0 1,32,51 @27,0,0", "Blocks style1 top10", "Tunnel side1 type8 +8"},
         48 + 56, kAll},
        {"up 64", 5, 2, 0, {},
         {"W 20921+0 32,20,3 @0,6,0", "W 20925+0 32,1,99 @0,27,0", "Blocks style0 top23", "Tunnel side0 type8 +56"},
         48 + 104, kAll},
        {"down 64 is up 64 turned round", 11, 0, 0, {},
         {"W 20921+0 32,20,3 @0,6,0", "W 20925+0 32,1,99 @0,27,0", "Blocks style0 top23", "Tunnel side0 type8 +56"},
         48 + 104, kAll},
        {"level to up 16", 6, 1, 0, {},
         {"W 20868+0 20,32,3 @6,0,0", "W 20872+0 1,32,43 @27,0,0", "Blocks style1 top2", "Tunnel side1 type8 +0"},
         48 + 48, kAll},
        {"up 16 to up 64", 7, 0, 0, {},
         {"W 20903+0 32,20,3 @0,6,0", "W 20907+0 32,1,67 @0,27,0", "Blocks style0 top13", "Tunnel side0 type7 -8"},
         48 + 72, kAll},
        {"down 64 to down 16 is up 16 to up 64 turned round", 14, 0, 0, {},
         {"W 20905+0 32,20,3 @0,6,0", "W 20909+0 32,1,67 @0,27,0", "Blocks style0 top15", "Tunnel side0 type8 +24"},
         48 + 72, kAll},
        {"down 16 to down 64 is up 64 to up 16 turned round", 13, 1, 0, {},
         {"W 20914+0 20,32,3 @6,0,0", "W 20918+0 1,32,67 @27,0,0", "Blocks style1 top20", "Tunnel side1 type7 -8"},
         48 + 72, kAll},
        {"up 16 to level", 9, 0, 0, {},
         {"W 20875+0 32,20,3 @0,6,0", "W 20879+0 32,1,35 @0,27,0", "Blocks style0 top5", "Tunnel side0 type6 -8"},
         48 + 40, kAll},
        {"down 16: its own plate over up 16's wall and blocks", 10, 0, 0, {},
         {"W 20901+0 32,20,3 @0,6,0", "W 20889+0 32,1,51 @0,27,0", "Blocks style0 top11", "Tunnel side0 type8 +8"},
         48 + 56, kAll},
        {"down 16 to level", 12, 3, 0, {},
         {"W 20896+0 20,32,3 @6,0,0", "W 20880+0 1,32,35 @27,0,0", "Blocks style1 top6", "Tunnel side1 type14 +8"},
         48 + 40, kAll},
        {"level to down 16 in direction 3 pushes tunnel type 7", 15, 3, 0, {},
         {"W 20892+0 20,32,3 @6,0,0", "W 20872+0 1,32,43 @27,0,0", "Blocks style1 top2", "Tunnel side1 type7 +0"},
         48 + 48, kAll},
        {"level to down 16 in direction 0", 15, 0, 0, {},
         {"W 20893+0 32,20,3 @0,6,0", "W 20873+0 32,1,43 @0,27,0", "Blocks style0 top3", "Tunnel side0 type8 +0"},
         48 + 48, kAll},
        {"a station tile with the station's edges", 3, 0, 0, {},
         {"StationSetStyle", "W 20859+0 32,20,2 @0,6,3", "P 22467+0 32,32,2 @0,0", "Blocks style0",
          "Tunnel side0 type6 +0", "StationNextImage", "P 22453+7 32,8,2 @0,0", "StationFence +7 along0 offset7",
          "P 22451+7 32,8,2 @0,24", "P 22409+9 32,1,8 @0,31", "StationPlatform +9 direction3 offset9"},
         48 + 32, kAll},
        {"beside the entrance the near edge is open and the fence does not step", 2, 0, 0, {.entrance = kLowY},
         {"StationSetStyle", "W 20859+0 32,20,2 @0,6,3", "P 22467+0 32,32,2 @0,0", "Blocks style0",
          "Tunnel side0 type6 +0", "P 22455+7 32,8,2 @0,0", "StationFence +7 along0 offset7",
          "P 22451+7 32,8,2 @0,24", "P 22409+9 32,1,8 @0,31", "StationPlatform +9 direction3 offset9"},
         48 + 32, kAll},
        {"without a drawn surface: no platform", 1, 1, 0, {.surface = 0},
         {"StationSetStyle", "W 20860+0 20,32,2 @6,0,3", "P 22468+0 32,32,2 @0,0", "Blocks style1",
          "Tunnel side1 type6 +0", "StationNextImage", "P 22454+7 8,32,2 @0,0", "StationFence +7 along1 offset7",
          "P 22452+7 8,32,2 @24,0"},
         48 + 32, kAll},
        {"the seven-tile turn's clipped tile takes three segments", 17, 0, 1, {}, {}, 48 + 32,
         TrackSegments({0, 5, 6})},
        {"its tile with the wide box", 17, 1, 2, {},
         {"W 20933+0 16,34,3 @16,0,0", "W 20953+0 16,34,1 @16,0,27", "Blocks style5"}, 48 + 32,
         TrackSegments({1, 3, 4, 5, 7, 8})},
        {"the mirror turn", 16, 0, 0, {},
         {"W 20976+0 32,27,3 @0,2,0", "W 20956+0 32,27,1 @0,2,27", "Blocks style0", "Tunnel side0 type6 +0"}, 48 + 32,
         kAll},
        {"an S-bend read backwards", 38, 2, 3, {},
         {"W 21019+0 32,27,3 @0,2,0", "W 21003+0 32,27,1 @0,2,27", "Blocks style0", "Tunnel side0 type6 +0"}, 48 + 32,
         kAll},
        {"a higher general support height stays", 5, 0, 0, {.generalBefore = 600},
         {"W 20919+0 32,20,3 @0,6,0", "W 20923+0 32,1,99 @0,27,0", "Blocks style0 top21", "Tunnel side0 type7 -8"},
         600, kAll},
        {"the banked pieces are not drawn", 18, 0, 0, {}, {}, 0, 0},
        {"... nor those beyond the S-bends", 40, 1, 0, {}, {}, 0, 0},
    };
    // The ride type is given once here, so the rows hold track types alone. The rows for 18 and 40
    // expect no calls, height 0 and no segments, which tells an undrawn piece from a clipped tile
    // that still raises the height.
    for (const TrackPaintCase& c : cases)
        ExpectCase(60, c);
}

} // namespace
