// Ride type 8's painters through the recording session: the station with its
// plate by the entrance test in the view's frame, the level rails and the
// corners, none with a support or, but for the station, a tunnel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride8PaintTest = TrackPainterFixture;
constexpr int kAll = kSegmentsAll;
// Mask of the segments a row expects closed. The corner closes a different set as it turns: 4, 5,
// 7 in direction 0, then 4, 5, 6 in direction 1 and 4, 7, 8 in direction 3.
constexpr int Blocked(std::initializer_list<int> segments) { return TrackSegments(segments); }
// Neighbours of the tile painted, (2, 2).
constexpr uint16_t kLowY = 1 << 8 | 2;
// Packed with y in the high byte and x in the low one: 2 << 8 | 1 is tile (1, 2).
constexpr uint16_t kLowX = 2 << 8 | 1;
// Tile (3, 2), the neighbour that takes over from (1, 2) once the view is turned twice.
constexpr uint16_t kHighX = 2 << 8 | 3;

// The station draws by axis, so direction 2 expects direction 0's calls and 3 those of 1. An
// entrance or exit on the neighbour tile keeps the first plate, 22445 along x or 22446 along y;
// otherwise the style is stepped and the plate is two ids on, 22447 or 22448.
TEST_F(Ride8PaintTest, WorkedExamples)
{
    // The neighbour is looked up in the view's frame: direction 1 unturned and direction 3 at
    // rotation 2 both draw along y, yet the first finds its exit at -x and the second at +x.
    // Corner pictures go in pairs, 28576 + 2 * direction, so direction 3 starts at 28582; there
    // the block has the lower id and is drawn before the floor.
    const TrackPaintCase cases[] = {
        {"a station along x beside its entrance: plate 22445, the style not stepped", 2, 0, 0, {.entrance = kLowY},
         {"StationSetStyle", "Tunnel side0 type6 +0", "W 22445+0 32,6,2 @0,2,0", "StationFence along0 offset0",
          "P 22443+0 32,8,2 @0,24", "P 22449+2 32,1,8 @0,31", "StationPlatform +2 direction3 offset2"},
         48 + 32, kAll},
        {"direction 2 draws as 0, here beside nothing: stepped, 22447", 1, 2, 0, {},
         {"StationSetStyle", "Tunnel side0 type6 +0", "StationNextImage", "W 22447+0 32,6,2 @0,2,0",
          "StationFence along0 offset0", "P 22443+0 32,8,2 @0,24", "P 22449+2 32,1,8 @0,31",
          "StationPlatform +2 direction3 offset2"},
         48 + 32, kAll},
        {"along y beside its exit at -x", 3, 1, 0, {.exit = kLowX},
         {"StationSetStyle", "Tunnel side1 type6 +0", "W 22446+0 6,32,2 @2,0,0", "StationFence along1 offset0",
          "P 22444+0 8,32,2 @24,0", "P 22450+2 1,32,8 @31,0", "StationPlatform +2 direction2 offset2"},
         48 + 32, kAll},
        {"... the view turned twice looks at +x", 3, 3, 0, {.exit = kHighX, .rotation = 2},
         {"StationSetStyle", "Tunnel side1 type6 +0", "W 22446+0 6,32,2 @2,0,0", "StationFence along1 offset0",
          "P 22444+0 8,32,2 @24,0", "P 22450+2 1,32,8 @31,0", "StationPlatform +2 direction2 offset2"},
         48 + 32, kAll},
        {"no surface drawn: no edge and no platform", 2, 1, 0, {.surface = 0},
         {"StationSetStyle", "Tunnel side1 type6 +0", "StationNextImage", "W 22448+0 6,32,2 @2,0,0",
          "StationFence along1 offset0", "P 22444+0 8,32,2 @24,0"},
         48 + 32, kAll},
        {"the level rails along x", 0, 2, 0, {},
         {"W 28572+0 32,1,4 @0,4,0", "W 28573+0 32,1,4 @0,28,0"}, 48 + 16, Blocked({4, 6, 7})},
        {"... along y", 0, 3, 0, {},
         {"W 28574+0 1,32,4 @4,0,0", "W 28575+0 1,32,4 @28,0,0"}, 48 + 16, Blocked({4, 5, 8})},
        {"the corner: floor, then its block", 50, 0, 0, {},
         {"W 28576+0 32,32,1 @0,0,0", "W 28577+0 3,3,4 @28,28,2"}, 48 + 16, Blocked({4, 5, 7})},
        {"51 in direction 0 is 50 in direction 3: the block first", 51, 0, 0, {},
         {"W 28582+0 3,3,4 @28,28,2", "W 28583+0 32,32,1 @0,0,0"}, 48 + 16, Blocked({4, 7, 8})},
        {"a general support height above the corner's stays", 50, 1, 0, {.generalBefore = 300},
         {"W 28578+0 32,32,1 @0,0,0", "W 28579+0 3,3,4 @28,28,2"}, 300, Blocked({4, 5, 6})},
        {"a piece the ride type does not build", 4, 0, 0, {}, {}, 0, 0},
    };
    // Stations leave 48 + 32 = 80, rails and corners 48 + 16 = 64. A height of 300 set beforehand
    // stays, as the painter raises this value and does not lower it.
    for (const TrackPaintCase& c : cases)
        ExpectCase(8, c);
}

} // namespace
