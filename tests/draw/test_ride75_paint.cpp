// Ride type 75's painters through the recording session: straight track and
// the station with its edges by the entrance test, the tall pieces (the
// tower on its base plate with and without blocks under it, the uprights'
// vertical entries, the pieces drawn from their other ends), the quarter
// turns in both styles and the one-tile pieces; and the combined colour word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride75PaintTest = TrackPainterFixture;
// The rows number the segments 0 to 8, and this mask stands for the whole tile. It is expected
// even where the image's box is smaller than the tile, as with the 26 by 26 towers.
constexpr int kAll = kSegmentsAll;
// Lets a row name its segments by number instead of giving a raw mask: Blocked({3, 7, 8}) is the
// expectation for the tile that 17 only clips in direction 2.
constexpr int Blocked(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The tile painted is (2, 2): at view rotation 0 its -y neighbour is (2, 1).
constexpr uint16_t kLowY = 1 << 8 | 2;

// A row holds its name, track type, direction, sequence, the options it changes, the expected
// calls in order, then the general support height and the blocked segments. In a call the signed
// number after the image is its offset from the element's height; the box's size follows and,
// after the @, the box's offset, so @16,16,27 starts 27 up. The element stands at 48 unless a row
// sets its height, so 48 + 32 means a clearance of 32.
TEST_F(Ride75PaintTest, WorkedExamples)
{
    // The calls that open each station row below. Directions 0 and 2 can share them because both
    // expect image 22267 with the same 32 by 20 box; a station row along y would need another
    // list, since the boxes swap their x and y sizes there.
    const std::vector<std::string> front = {"StationSetStyle", "W 22467-2 32,28,2 @0,2,2", "C 22267+0 32,20,2 @0,6,0",
                                            "Blocks style0"};
    // Joins the shared opening to a row's own calls. The strings in the initializer list live only
    // until the end of the expression that makes the call, so they are copied into the returned
    // vector and no reference to them is kept.
    const auto station = [&](std::initializer_list<std::string> rest) {
        // Works on a copy, so one row's calls do not pile up in the opening that the next row
        // starts from.
        std::vector<std::string> calls = front;
        calls.insert(calls.end(), rest);
        return calls;
    };
    // Neighbouring rows often differ in one option, to pin down one branch. The tower clears 48 +
    // 240 = 288: on its plate the height rises to 288, but with 400 already there it stays 400,
    // and the plate 3427 is no longer drawn. A tile that draws nothing but belongs to a piece
    // still has its clearance and segments, as 17's sequence 4 does, while a track type the ride
    // lacks leaves both at 0.
    const TrackPaintCase cases[] = {
        {"straight track on blocks", 0, 0, 0, {},
         {"W 22265+0 32,20,2 @0,6,0", "Blocks style0", "Tunnel side0 type6 +0"}, 48 + 32, kAll},
        {"track type 99 along y", 99, 3, 0, {},
         {"W 22270+0 20,32,2 @6,0,0", "Blocks style1", "Tunnel side1 type6 +0"}, 48 + 32, kAll},
        {"the station beside its exit: the near edge 22455, the style not stepped", 2, 0, 0, {.exit = kLowY},
         station({"P 22455+5 32,8,2 @0,0", "StationFence +5 along0 offset5", "P 22451+5 32,8,2 @0,24",
                  "P 22409+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7", "Tunnel side0 type6 +0"}),
         48 + 32, kAll},
        {"... with the side open: stepped, then 22453", 1, 2, 0, {},
         station({"StationNextImage", "P 22453+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
                  "P 22451+5 32,8,2 @0,24", "P 22409+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7",
                  "Tunnel side0 type6 +0"}),
         48 + 32, kAll},
        {"... on a tile without a surface: no platform", 3, 0, 0, {.surface = 0},
         station({"StationNextImage", "P 22453+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
                  "P 22451+5 32,8,2 @0,24", "Tunnel side0 type6 +0"}),
         48 + 32, kAll},
        {"the rise's first tile along y: style 0 and no tunnel", 124, 1, 0, {},
         {"W 22310+0 32,20,2 @6,0,0", "C 22285+0 32,20,2 @6,0,0", "Blocks style0"}, 48 + 48, kAll},
        {"its fourth tile along x, in the track colour's order", 124, 0, 3, {},
         {"W 22306+0 32,20,38 @0,6,0", "C 22282+0 32,20,38 @0,6,0", "Blocks style0"}, 48 + 176, kAll},
        {"the tower on its base plate", 124, 0, 5, {},
         {"Blocks style0", "S 22309+0 plate 3427 drew", "> W 3427+0 26,26,127 @3,3,0",
          "> C 22309+0 26,26,127 @3,3,0"},
         48 + 240, kAll},
        {"... without blocks under it, the tower alone", 124, 0, 5, {.generalBefore = 400},
         {"Blocks style0", "S 22309+0 plate 3427", "> W 22309+0 26,26,127 @3,3,0"}, 400, kAll},
        {"215 from its tall end: 124's upright in direction 2, the track image first", 215, 0, 0, {},
         {"W 22296+0 1,20,127 @27,6,0", "C 22322+0 1,20,127 @27,6,0", "Blocks style0", "Tunnel side2 type6 +240"},
         48 + 240, kAll},
        {"the short tower draws no supports", 125, 0, 0, {}, {"W 22275+0 26,26,80 @3,3,0"}, 48 + 80, kAll},
        {"its upright opens the ground", 125, 1, 1, {}, {"W 22272+0 20,2,80 @6,30,0", "Tunnel side2 type6 +80"},
         48 + 80, kAll},
        {"214 from the other end: 125's upright in direction 2", 214, 0, 0, {},
         {"W 22273+0 2,20,80 @30,6,0", "Tunnel side2 type6 +80"}, 48 + 80, kAll},
        {"213 in direction 2 draws its tiles backwards", 213, 2, 0, {},
         {"W 22399+0 5,20,2 @24,6,0", "C 22391+0 5,20,2 @24,6,0"}, 48 + 80, kAll},
        {"a tile the turn only clips", 17, 2, 4, {}, {}, 48 + 32, Blocked({3, 7, 8})},
        {"16 tile 0 is 17's last tile turned once", 16, 0, 0, {},
         {"P 22340+0 32,27,3 @0,2", "Blocks style0", "Tunnel side0 type6 +0"}, 48 + 32, kAll},
        {"17's one box longer than a tile", 17, 1, 2, {}, {"P 22337+0 16,34,3 @16,0", "Blocks style5"}, 48 + 32,
         Blocked({1, 3, 4, 5, 7, 8})},
        {"23 in direction 2: a thin tall image and no tunnel", 23, 2, 0, {},
         {"W 22361+0 32,1,27 @0,27,0", "Blocks style0"}, 48 + 32, kAll},
        {"... its middle tiles' boxes start 27 up", 23, 2, 3, {}, {"W 22363+0 16,16,2 @16,16,27", "Blocks style4"},
         48 + 32, Blocked({1, 2, 3, 4, 5, 6, 7, 8})},
        {"23 in direction 1, tile 6: the rail 11 images on", 23, 1, 6, {},
         {"W 22360+0 32,20,4 @0,6,0", "W 22371+0 32,1,27 @0,27,0", "Blocks style0", "Tunnel side0 type6 +0"},
         48 + 32, kAll},
        {"track type 32 in direction 0: the thin image only", 32, 0, 0, {},
         {"W 22385+0 32,1,27 @0,27,0", "Blocks style0", "Tunnel side0 type6 +0"}, 48 + 32, kAll},
        {"... in direction 2 the flat one only", 32, 2, 0, {},
         {"W 22387+0 32,20,4 @0,6,0", "Blocks style0", "Tunnel side0 type6 +0"}, 48 + 32, kAll},
        {"21 is 18 turned by two", 21, 0, 0, {},
         {"W 22375+0 32,20,4 @0,6,0", "Blocks style0", "Tunnel side0 type6 +0"}, 48 + 32, kAll},
        {"18 in direction 1: flat, then thin 8 on", 18, 1, 0, {},
         {"W 22374+0 20,32,4 @6,0,0", "W 22382+0 1,32,27 @27,0,0", "Blocks style1", "Tunnel side1 type6 +0"},
         48 + 32, kAll},
        {"a piece the ride type does not build", 4, 0, 0, {}, {}, 0, 0},
    };
    // The rows hold no ride type, so it is given here once; a new case needs only a new row.
    for (const TrackPaintCase& c : cases)
        ExpectCase(75, c);
}

// Checks the colour bits above the image number. The numbers used stay below 1 << 19, where the
// first colour begins, so adding one to a colour word cannot carry into the colours and each sum
// can be compared whole.
TEST_F(Ride75PaintTest, TheStructuresTakeTheCombinedColourWord)
{
    // The colours 3, 4 and 5 all differ, so a colour taken from the wrong word shows in the
    // result. This word also has bit 31 set, which the supports word below does not.
    g_aTrackColours[TrackColour::Track] = 0xA0000000u | 3u << 19 | 4u << 24;
    // There is no second colour here, so the 4 in the combined word can only come from the track
    // word. The first colour 5 must replace the track's 3, giving 0xA4280000 before the image is
    // added.
    g_aTrackColours[TrackColour::Supports] = 0x20000000u | 5u << 19;
    // The supports word with the track word's second colour and its remap bit.
    EXPECT_EQ(Paint(75, 125, 0, 0).images[0], (0xA0000000u | 5u << 19 | 4u << 24) + 22275);
    // The upright stays in the track word.
    EXPECT_EQ(Paint(75, 125, 0, 1).images[0], g_aTrackColours[TrackColour::Track] + 22271);
    // A track word without its remap bit: the supports word alone.
    g_aTrackColours[TrackColour::Track] = 0x21880000u;
    // The track word now carries 17 at bit 19 and 1 at bit 24, with bit 31 clear. Neither colour
    // may reach the tower: the expected word is 0x20280000 plus 22275.
    EXPECT_EQ(Paint(75, 125, 0, 0).images[0], g_aTrackColours[TrackColour::Supports] + 22275);
}

} // namespace
