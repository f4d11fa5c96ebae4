// Ride type 23's painters through the recording session: the straight and
// sloped pieces with their upper slices and posts, the reverses with beds of
// their own, the stations, track type 114 with its signal, the S-bends and
// the quarter turns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/paint_session.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride23PaintTest = TrackPainterFixture;

// Stations and type 114 close each segment; the other pieces close only those under their track,
// listed row by row.
constexpr int kAll = kSegmentsAll;
// Shortens the segment lists in the table and stays constexpr. A list turns with the track: a
// level piece closes 4, 6 and 7 along x but 4, 5 and 8 along y, so a row copied to another
// direction needs its list changed too.
constexpr uint16_t S(std::initializer_list<int> segments) { return TrackSegments(segments); }

// A reverse slope has its own bed but borrows the climb's upper slice for the same direction: 15
// in direction 1 puts bed 21076 under slice 21056, which 6 also draws in direction 1. Its tunnel
// does not follow that pairing, being type 1 where 6 has type 2. The post's extra grows with the
// slope, 3 for types 6 and 15, 6 for 9 and 12, and 8 for 4 and 10, while the clearances over the
// element's 48 are 48, 40 and 56.
TEST_F(Ride23PaintTest, WorkedExamples)
{
    // The S-bend's direction 2 shows direction 0's tile 3 - k with beds 32 lower: tile 3 maps to
    // tile 0, so its bed is 21155 - 32 = 21123 and its upper layer stays 21139. In the quarter
    // turns the right turn's upper layer is 12 above its bed. The left turn keeps those upper
    // layers and moves the beds by 24, so 21104 belongs to bed 21092 and is drawn with 21092 + 24
    // = 21116.
    const TrackPaintCase cases[] = {
        {"level track: bed, upper slice, a post on alternate tiles", 0, 0, 0, {},
         {"W 21035+0 32,20,3 @0,6,0", "W 21039+0 32,1,27 @0,27,0", "Checkered seg4 type3 extra0",
          "Tunnel side0 type0 +0"},
         80, S({4, 6, 7})},
        {"... along y", 0, 1, 0, {},
         {"W 21036+0 20,32,3 @6,0,0", "W 21040+0 1,32,27 @27,0,0", "Checkered seg4 type3 extra0",
          "Tunnel side1 type0 +0"},
         80, S({4, 5, 8})},
        {"the lift chain changes nothing", 0, 0, 0, {.chain = true},
         {"W 21035+0 32,20,3 @0,6,0", "W 21039+0 32,1,27 @0,27,0", "Checkered seg4 type3 extra0",
          "Tunnel side0 type0 +0"},
         80, S({4, 6, 7})},
        {"the second level piece: a post on every tile", 172, 2, 0, {},
         {"W 21045+0 32,20,3 @0,6,0", "W 21049+0 32,1,27 @0,27,0", "Post seg4 type3 extra0", "Tunnel side0 type0 +0"},
         80, S({4, 6, 7})},
        {"level to gentle pushes tunnel type 2 at its upper end", 6, 1, 0, {},
         {"W 21052+0 20,32,3 @6,0,0", "W 21056+0 1,32,43 @27,0,0", "Checkered seg4 type3 extra3",
          "Tunnel side1 type2 +0"},
         96, S({4, 5, 8})},
        {"its reverse: a bed of its own, its upper slice, tunnel type 1", 15, 1, 0, {},
         {"W 21076+0 20,32,3 @6,0,0", "W 21056+0 1,32,43 @27,0,0", "Checkered seg4 type3 extra3",
          "Tunnel side1 type1 +0"},
         96, S({4, 5, 8})},
        {"... the same tunnel as 6 in direction 2", 15, 2, 0, {},
         {"W 21077+0 32,20,3 @0,6,0", "W 21057+0 32,1,43 @0,27,0", "Checkered seg4 type3 extra3",
          "Tunnel side0 type2 +0"},
         96, S({4, 6, 7})},
        {"gentle to level", 9, 2, 0, {},
         {"W 21061+0 32,20,3 @0,6,0", "W 21065+0 32,1,35 @0,27,0", "Checkered seg4 type3 extra6",
          "Tunnel side0 type12 +8"},
         88, S({4, 6, 7})},
        {"its reverse", 12, 0, 0, {},
         {"W 21079+0 32,20,3 @0,6,0", "W 21063+0 32,1,35 @0,27,0", "Checkered seg4 type3 extra6",
          "Tunnel side0 type0 -8"},
         88, S({4, 6, 7})},
        {"the gentle slope", 4, 3, 0, {},
         {"W 21070+0 20,32,3 @6,0,0", "W 21074+0 1,32,51 @27,0,0", "Checkered seg4 type3 extra8",
          "Tunnel side1 type1 -8"},
         104, S({4, 5, 8})},
        {"its reverse", 10, 0, 0, {},
         {"W 21083+0 32,20,3 @0,6,0", "W 21071+0 32,1,51 @0,27,0", "Checkered seg4 type3 extra8",
          "Tunnel side0 type1 -8"},
         104, S({4, 6, 7})},
        {"a begin station", 2, 0, 0, {},
         {"StationSetStyle", "W 21035+0 32,20,2 @0,6,3", "P 22467+0 32,32,2 @0,0", "Post seg5 type3 extra0",
          "Post seg8 type3 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+7 32,8,2 @0,0",
          "StationFence +7 along0 offset7", "P 22401+7 32,8,2 @0,24", "P 22411+9 32,1,8 @0,31",
          "StationPlatform +9 direction3 offset9", "P 22413+9 1,8,8 @31,0"},
         80, kAll},
        {"a middle station in direction 3 without land: no platform", 3, 3, 0, {.surface = 0},
         {"StationSetStyle", "W 21038+0 20,32,2 @6,0,3", "P 22468+0 32,32,2 @0,0", "Post seg6 type3 extra0",
          "Post seg7 type3 extra0", "Tunnel side1 type6 +0", "StationNextImage", "P 22404+7 8,32,2 @0,0",
          "StationFence +7 along1 offset7", "P 22402+7 8,32,2 @24,0"},
         80, kAll},
        {"an end station beside its exit", 1, 0, 0, {.exit = 1 << 8 | 2},
         {"StationSetStyle", "W 21035+0 32,20,2 @0,6,3", "P 22467+0 32,32,2 @0,0", "Post seg5 type3 extra0",
          "Post seg8 type3 extra0", "Tunnel side0 type6 +0", "P 22427+7 32,8,2 @0,0",
          "StationFence +7 along0 offset7", "P 22427+7 32,8,2 @0,24", "P 22409+9 32,1,8 @0,31",
          "StationPlatform +9 direction3 offset9"},
         80, kAll},
        {"114: the tunnel first, a plain plate, posts, a lower bed, the signal", 114, 0, 0, {},
         {"Tunnel side0 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type1 extra6", "Post seg8 type1 extra6",
          "W 21035+0 32,20,1 @0,6,3", "W 21039+0 32,1,22 @0,27,5", "P 25670+3 1,1,20 @26,0",
          "P 25670+3 1,1,20 @26,31", "P 25664+3 1,1,20 @6,0"},
         96, kAll},
        {"... once a train has passed, the signal's second picture", 114, 0, 0, {.byte5 = 0x30},
         {"Tunnel side0 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type1 extra6", "Post seg8 type1 extra6",
          "W 21035+0 32,20,1 @0,6,3", "W 21039+0 32,1,22 @0,27,5", "P 25670+3 1,1,20 @26,0",
          "P 25670+3 1,1,20 @26,31", "P 25668+3 1,1,20 @6,0"},
         96, kAll},
        {"... along y: posts of type 2", 114, 1, 0, {},
         {"Tunnel side1 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg6 type2 extra6", "Post seg7 type2 extra6",
          "W 21036+0 20,32,1 @6,0,3", "W 21040+0 1,32,22 @27,0,5", "P 25671+3 1,1,20 @0,6",
          "P 25671+3 1,1,20 @31,6", "P 25665+3 1,1,20 @0,26"},
         96, kAll},
        {"S-bend, first tile: the upper layer 27 above", 38, 0, 0, {},
         {"W 21155+0 32,27,3 @0,2,0", "W 21139+0 32,27,1 @0,2,27", "Post seg4 type3 extra0", "Tunnel side0 type0 +0"},
         80, S({0, 4, 6, 7})},
        {"... direction 2 reads direction 0 backwards over beds of its own", 38, 2, 0, {},
         {"W 21126+0 32,27,3 @0,2,0", "W 21142+0 32,27,1 @0,2,27", "Post seg4 type3 extra0"}, 80, S({3, 4, 6, 7})},
        {"... its last tile pushes direction 0's first tile's tunnel", 38, 2, 3, {},
         {"W 21123+0 32,27,3 @0,2,0", "W 21139+0 32,27,1 @0,2,27", "Post seg4 type3 extra0", "Tunnel side0 type0 +0"},
         80, S({0, 4, 6, 7})},
        {"the post with an extra unit", 38, 1, 1, {},
         {"W 21128+0 26,32,3 @0,0,0", "W 21144+0 26,32,1 @0,0,27", "Post seg6 type3 extra1"}, 80,
         S({0, 2, 4, 5, 6, 8})},
        {"... and direction 3's tile 2 that reads it", 38, 3, 2, {},
         {"W 21160+0 26,32,3 @0,0,0", "W 21144+0 26,32,1 @0,0,27", "Post seg6 type3 extra1"}, 80,
         S({0, 2, 4, 5, 6, 8})},
        {"the right S-bend's tile without a post", 39, 0, 2, {},
         {"W 21165+0 32,26,3 @0,0,0", "W 21149+0 32,26,1 @0,0,27"}, 80, S({0, 1, 4, 5, 6, 7})},
        {"quarter turn, first tile", 43, 0, 0, {},
         {"W 21087+0 32,20,3 @0,6,0", "W 21099+0 32,20,1 @0,6,27", "Post seg4 type3 extra0", "Tunnel side0 type0 +0"},
         80, S({2, 4, 6, 7})},
        {"the inner tile only raises the clearance", 43, 0, 1, {}, {}, 80, 0},
        {"the corner tile", 43, 1, 2, {}, {"W 21091+0 16,16,3 @16,0,0", "W 21103+0 16,16,1 @16,0,27"}, 80,
         S({1, 4, 5, 7})},
        {"the left turn: the right turn's tiles turned by one, beds 24 on", 42, 0, 0, {},
         {"W 21116+0 32,20,3 @0,6,0", "W 21104+0 32,20,1 @0,6,27", "Post seg4 type3 extra0", "Tunnel side0 type0 +0"},
         80, S({0, 4, 6, 7})},
        {"... its inner tile", 42, 2, 1, {}, {}, 80, 0},
        {"an empty track type draws nothing", 5, 0, 0, {}, {}, 0, 0},
        {"... nor 44", 44, 1, 0, {}, {}, 0, 0},
        {"... nor 171", 171, 3, 0, {}, {}, 0, 0},
        {"a sequence beyond the S-bend draws nothing", 38, 0, 4, {}, {}, 0, 0},
    };
    // The two kinds of empty row differ. A turn's inner tile makes no calls and closes no segment
    // but still raises the general height to 80, whereas an empty track type or a sequence past
    // the end leaves the height at 0. Call order is checked as well: type 114 pushes its tunnel
    // before anything else, while the stations push theirs after the posts.
    for (const TrackPaintCase& c : cases)
        ExpectCase(23, c);
}

// The level track's post stands on alternate tiles; the second level piece's
// on every tile. Both close their segments everywhere.
TEST_F(Ride23PaintTest, TheLevelPostStandsOnAlternateTiles)
{
    // Two neighbouring tiles along x, 32 units apart, so one has the level post and the other does
    // not.
    for (int tileX : {64, 96}) {
        m_tileX = tileX;
        const TrackPaintResult level = Paint(23, 0, 0);
        const TrackPaintResult every = Paint(23, 172, 0);
        // 64 ^ 64 is 0, so the first tile has the post; 96 ^ 64 is 32, so the second goes without.
        const bool alternate = ((tileX ^ 64) & 32) == 0;
        // The post's pieces are counted in routineImages, apart from the track's own images, so
        // bed and slice cannot hide a missing post.
        EXPECT_EQ(level.routineImages > 0, alternate) << tileX;
        EXPECT_GT(every.routineImages, 0) << tileX;
        // Segment 4 must be closed on the tile without a post too, as the track still covers it.
        EXPECT_EQ(level.state.slots[4].height, kSupportHeightNone) << tileX;
    }
    // Puts back the tile the test started from.
    m_tileX = 64;
}

// A preview of 114: the base plate keeps its own colours; the track, the
// posts and the signal take the preview colour.
TEST_F(Ride23PaintTest, APreviewOf114KeepsItsBasePlatesOwnColours)
{
    const uint32_t ghost = 0x21880000u;
    // Every colour word gets the same value, so the test does not depend on which word a piece
    // uses.
    for (uint32_t& word : g_aTrackColours)
        word = ghost;
    const std::vector<uint32_t> ids = Paint(23, 114, 0).images;
    // The plate, the bed, the upper slice and three signal pictures. The posts are not in this
    // list, so their colour is not compared here.
    ASSERT_EQ(ids.size(), 6u);
    // The bare image number, with no colour bits set at all; this index relies on the plate being
    // the first image painted.
    EXPECT_EQ(ids[0], 22471u);
    // The low 19 bits hold the image number; masking them off leaves the colour word to compare.
    for (size_t k = 1; k < ids.size(); ++k)
        EXPECT_EQ(ids[k] & ~0x7FFFFu, ghost) << k;
}

} // namespace
