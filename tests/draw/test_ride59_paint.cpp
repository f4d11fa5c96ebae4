// Ride type 59's painters through the recording session: the level and
// sloped pieces on blocks with their lift-chain pictures and top pieces, the
// stations, the one-tile turn and the four-tile quarter turn, and the pieces
// drawn as their twins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride59PaintTest = TrackPainterFixture;

// One bit for each segment, so a row can take bits out: the first tile of 43 in direction 1
// expects this mask without segment 7.
constexpr int kAll = kSegmentsAll;

// A row gives a name, track type, direction, sequence, options, the calls expected in order, then
// the general support height and the segments left behind. In a call the signed number after the
// image is its height from the track, the next three the box and those after @ the box's corner.
// The track stands at 48, so level track clearing 32 expects 80, piece 6 clearing 48 expects 96
// and piece 4 clearing 56 expects 104.
TEST_F(Ride59PaintTest, WorkedExamples)
{
    // Shared by the plain and the chained row of piece 3, so both must record the same calls.
    // Level track goes from 21497 to 21527 on a chain; a station that did so would fail here.
    // StationNextImage comes before the fence because the side is closed, and the fence then shows
    // 22403 and not 22401.
    const std::vector<std::string> station3 = {
        "StationSetStyle", "W 22467-2 32,28,3 @0,2,2", "C 21497+0 32,20,3 @0,0,0", "Blocks style0",
        "Tunnel side0 type6 +0", "StationNextImage", "P 22403+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
        "P 22401+5 32,8,2 @0,24", "P 22409+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7"};
    // Images are numbered by direction: 6 starts at 21499, so 15 in direction 1, turned by two to
    // direction 3, shows 21502 with top piece 1 + 3 = 4. The turn 43 has three images a direction:
    // direction 1 starts at 21511 + 3 = 21514, and 42 in direction 0 shows that direction's third,
    // 21516. Entrances are packed as y << 8 | x in tiles of 32 units: the tile at 320, 640 is (10,
    // 20), and 19 << 8 | 10 is its neighbour (10, 19).
    const TrackPaintCase cases[] = {
        {"level track", 0, 0, 0, {}, {"W 21497+0 32,27,3 @0,2,0", "Blocks style0", "Tunnel side0 type6 +0"}, 80, kAll},
        {"level track along y", 0, 3, 0, {}, {"W 21498+0 27,32,3 @2,0,0", "Blocks style1", "Tunnel side1 type6 +0"}, 80,
         kAll},
        {"a lift chain: a picture of each direction", 0, 0, 0, {.chain = true},
         {"W 21527+0 32,27,3 @0,2,0", "Blocks style0", "Tunnel side0 type6 +0"}, 80, kAll},
        {"... direction 1", 0, 1, 0, {.chain = true},
         {"W 21528+0 27,32,3 @2,0,0", "Blocks style1", "Tunnel side1 type6 +0"}, 80, kAll},
        {"... direction 2", 0, 2, 0, {.chain = true},
         {"W 21529+0 32,27,3 @0,2,0", "Blocks style0", "Tunnel side0 type6 +0"}, 80, kAll},
        {"... direction 3", 0, 3, 0, {.chain = true},
         {"W 21530+0 27,32,3 @2,0,0", "Blocks style1", "Tunnel side1 type6 +0"}, 80, kAll},
        {"level to gentle: a top piece, tunnel type 8 at the upper end", 6, 1, 0, {},
         {"W 21500+0 27,32,3 @2,0,0", "Blocks style1 top2", "Tunnel side1 type8 +0"}, 96, kAll},
        {"gentle to level", 9, 0, 0, {},
         {"W 21503+0 32,27,3 @0,2,0", "Blocks style0 top5", "Tunnel side0 type6 -8"}, 88, kAll},
        {"the gentle slope on a lift chain", 4, 3, 0, {.chain = true},
         {"W 21542+0 27,32,3 @2,0,0", "Blocks style1 top12", "Tunnel side1 type7 -8"}, 104, kAll},
        {"the falling slope is the rising one turned by two", 10, 0, 0, {},
         {"W 21509+0 32,27,3 @0,2,0", "Blocks style0 top11", "Tunnel side0 type8 +8"}, 104, kAll},
        {"... and 15 is 6", 15, 1, 0, {},
         {"W 21502+0 27,32,3 @2,0,0", "Blocks style1 top4", "Tunnel side1 type6 +0"}, 96, kAll},
        {"the one-tile turn", 50, 0, 0, {},
         {"W 21523+0 26,24,3 @6,2,0", "Blocks style5", "Tunnel side0 type6 +0"}, 80, kAll},
        {"... direction 1 pushes no tunnel", 50, 1, 0, {}, {"W 21524+0 26,26,3 @0,0,0", "Blocks style2"}, 80, kAll},
        {"... direction 3 pushes two", 50, 3, 0, {},
         {"W 21526+0 24,24,3 @6,6,0", "Blocks style4", "Tunnel side0 type6 +0", "Tunnel side1 type6 +0"}, 80, kAll},
        {"its mirror is it turned by three", 51, 1, 0, {},
         {"W 21523+0 26,24,3 @6,2,0", "Blocks style5", "Tunnel side0 type6 +0"}, 80, kAll},
        {"quarter turn, first tile", 43, 0, 0, {},
         {"W 21511+0 32,20,3 @0,6,0", "Blocks style4", "Tunnel side0 type6 +0"}, 80, kAll},
        {"the inner tile only raises the clearance", 43, 0, 1, {}, {}, 80, 0},
        {"the corner tile: a quarter, no blocks", 43, 0, 2, {}, {"W 21512+0 16,16,3 @16,16,0"}, 80,
         TrackSegments({3, 4, 7, 8})},
        {"direction 1's first tile leaves segment 7 open", 43, 1, 0, {},
         {"W 21514+0 20,32,3 @6,0,0", "Blocks style5"}, 80, kAll & ~TrackSegments({7})},
        {"direction 3's first tile", 43, 3, 0, {},
         {"W 21520+0 20,32,3 @6,0,0", "Blocks style3", "Tunnel side1 type6 +0"}, 80, kAll},
        {"the left turn's first tile is the right turn's last, turned by one", 42, 0, 0, {},
         {"W 21516+0 32,20,3 @0,6,0", "Blocks style5", "Tunnel side0 type6 +0"}, 80, kAll},
        {"a middle station", 3, 0, 0, {}, station3, 80, kAll},
        {"the lift chain leaves the station track alone", 3, 0, 0, {.chain = true}, station3, 80, kAll},
        {"an entrance beyond the fence side: the first fence image and its strip", 3, 0, 0,
         {.entrance = 19 << 8 | 10, .tileX = 320, .tileY = 640},
         {"StationSetStyle", "W 22467-2 32,28,3 @0,2,2", "C 21497+0 32,20,3 @0,0,0", "Blocks style0",
          "Tunnel side0 type6 +0", "P 22401+5 32,8,2 @0,0", "StationFence +5 along0 offset5", "P 22401+5 32,8,2 @0,24",
          "P 22409+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7"},
         80, kAll},
        {"an end piece without land in the world view: its cap but no platform", 1, 1, 0, {.surface = 0},
         {"StationSetStyle", "W 22468-2 28,32,3 @2,0,2", "C 21498+0 20,32,3 @0,0,0", "Blocks style1",
          "Tunnel side1 type6 +0", "StationNextImage", "P 22404+5 8,32,2 @0,0", "StationFence +5 along1 offset5",
          "P 22402+5 8,32,2 @24,0", "P 22424+7 8,1,8 @0,31"},
         80, kAll},
        {"... painted alone for the preview: the platform too", 1, 1, 0, {.surface = kSupportFlagPreview},
         {"StationSetStyle", "W 22468-2 28,32,3 @2,0,2", "C 21498+0 20,32,3 @0,0,0", "Blocks style1",
          "Tunnel side1 type6 +0", "StationNextImage", "P 22404+5 8,32,2 @0,0", "StationFence +5 along1 offset5",
          "P 22402+5 8,32,2 @24,0", "P 22426+7 1,32,8 @31,0", "StationPlatform +7 direction2 offset7",
          "P 22424+7 8,1,8 @0,31"},
         80, kAll},
        {"an end piece with byte 5 bit 7: both strips two on", 1, 0, 0, {.byte5 = 0x80},
         {"StationSetStyle", "W 22467-2 32,28,3 @0,2,2", "C 21497+0 32,20,3 @0,0,0", "Blocks style0",
          "Tunnel side0 type6 +0", "StationNextImage", "P 22421+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
          "P 22429+5 32,8,2 @0,24", "P 22409+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7"},
         80, kAll},
        {"an empty track type draws nothing", 5, 0, 0, {}, {}, 0, 0},
        {"... nor does 44", 44, 2, 0, {}, {}, 0, 0},
        {"a sequence beyond the turn draws nothing", 43, 0, 4, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(59, c);
}

// The slopes in directions 1 and 2 are the top pieces' parent; the others and
// the level track leave the anchor alone.
TEST_F(Ride59PaintTest, SlopesInDirectionsOneAndTwoAnchorTheirTopPieces)
{
    for (int t : {4, 6, 9})
        for (int d = 0; d < 4; ++d) {
            // Cleared before each paint because the pointer is global and outlives the call.
            // Direction 3 follows direction 2 here, and an anchor left from direction 2 could be
            // taken for its own.
            g_pSupportTopParent = nullptr;
            Paint(59, t, d);
            // Compares two truth values, so it checks that an anchor is set, not which paint entry
            // it names.
            EXPECT_EQ(g_pSupportTopParent != nullptr, d == 1 || d == 2) << t << " " << d;
        }
    g_pSupportTopParent = nullptr;
    // Direction 1 is one where the slopes do set the anchor, so a null here comes from the level
    // piece and not from the direction.
    Paint(59, 0, 1);
    EXPECT_EQ(g_pSupportTopParent, nullptr);
}

} // namespace
