// Ride type 86's painters through the recording session: the raised flat
// track with its braced post, the stations' edges, platform edges and end
// images, the slopes drawn from either end, and the pieces into the ground
// with their vertical entries and their second tiles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride86PaintTest = TrackPainterFixture;
// The whole tile, which the station rows expect. Slopes and the pieces into the ground block only
// the strip they cross, however tall their images are.
constexpr int kAll = kSegmentsAll;
// Makes a row's mask from segment numbers. Two lists recur here: {4, 6, 7} for a piece lying along
// x and {4, 5, 8} for one along y.
constexpr int Blocked(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The tile painted is (2, 2): at view rotation 0 its -y neighbour is (2, 1).
constexpr uint16_t kLowY = 1 << 8 | 2;

// The track is drawn at +29. The tall images have a box offset of -18, so their boxes start 29 -
// 18 = 11 above the element. From 126 on, the rows that draw have no post; they record tunnels
// instead, the vertical entry before a side tunnel where a piece has both.
TEST_F(Ride86PaintTest, WorkedExamples)
{
    // What the station rows share, up to the tunnel. It holds for pieces along x only: the tunnel
    // is on side 0, and the posts stand on the edges 5 and 8, beside the track.
    const std::vector<std::string> front = {"StationSetStyle flags3", "W 22469+0 32,28,2 @0,2,0",
                                            "W 19701+29 32,20,4 @0,6,0", "C 22463+29 32,20,4 @0,6,0 from0,6",
                                            "Post seg5 type11 extra0", "Post seg8 type11 extra0",
                                            "Tunnel side0 type9 +0"};
    // Appends a row's edges, fence, platform and end image to the shared calls, and returns a new
    // vector so that the row owns its strings.
    const auto station = [&](std::initializer_list<std::string> rest) {
        // The copy keeps the shared list unchanged for the rows after this one.
        std::vector<std::string> calls = front;
        calls.insert(calls.end(), rest);
        return calls;
    };
    // The two begin piece rows differ in the entrance only: beside it the near edge is 22401 with
    // no StationNextImage, elsewhere the image is stepped and the edge is 22403. Second tiles are
    // not all alike: 128 at sequence 1 expects nothing at all, while 129 at sequence 1 still draws
    // and clears 48 + 72 = 120. 249 gains a second image in direction 1, 19748 + 8 = 19756.
    const TrackPaintCase cases[] = {
        {"flat track: the segments blocked before the post is asked for", 0, 0, 0, {},
         {"W 19701+29 32,20,4 @0,6,0", "Checkered seg4 type11 extra0 +44", "Tunnel side0 type3 +0"}, 48 + 48,
         Blocked({4, 6, 7})},
        {"the begin piece beside its entrance: 22401, not stepped", 2, 0, 0, {.entrance = kLowY},
         station({"P 22401+6 32,8,2 @0,0", "StationFence +6 along0 offset6", "P 22401+6 32,8,2 @0,24",
                  "P 22433+8 32,1,8 @0,31", "StationPlatform +8 direction3 offset8", "P 22413+8 1,8,8 @31,0"}),
         48 + 48, kAll},
        {"... elsewhere: stepped, then 22403", 2, 0, 0, {},
         station({"StationNextImage", "P 22403+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
                  "P 22401+6 32,8,2 @0,24", "P 22433+8 32,1,8 @0,31", "StationPlatform +8 direction3 offset8",
                  "P 22413+8 1,8,8 @31,0"}),
         48 + 48, kAll},
        {"the end piece with byte 5 bit 7: 22421 and 22429", 1, 0, 0, {.byte5 = 0x80},
         station({"StationNextImage", "P 22421+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
                  "P 22429+6 32,8,2 @0,24", "P 22431+8 32,1,8 @0,31", "StationPlatform +8 direction3 offset8"}),
         48 + 48, kAll},
        {"without a surface no platform, the end image all the same", 2, 0, 0, {.surface = 0},
         station({"StationNextImage", "P 22403+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
                  "P 22401+6 32,8,2 @0,24", "P 22413+8 1,8,8 @31,0"}),
         48 + 48, kAll},
        {"flat to gentle: its post braced in, tunnel type 3", 6, 0, 0, {},
         {"W 19703+29 32,20,4 @0,6,8", "Post seg6 type11 extra0 +54", "Tunnel side0 type3 +0"}, 48 + 64,
         Blocked({4, 6, 7})},
        {"a gentle descent is the climb turned by two", 10, 0, 0, {},
         {"W 19713+29 32,20,4 @0,6,16", "Checkered seg7 type11 extra0 +62", "Tunnel side0 type5 +8"}, 48 + 72,
         Blocked({4, 6, 7})},
        {"gentle to steep along y: two tall images from 11 up", 7, 1, 0, {},
         {"W 19719+29 10,32,50 @10,0,-18", "W 19716+29 2,32,50 @4,0,-18", "Tunnel side1 type5 +24"}, 48 + 88,
         Blocked({4, 5, 8})},
        {"126 raises the general support height by 32 only", 126, 0, 0, {},
         {"W 19739+29 32,20,4 @0,6,32", "Tunnel side2 type6 +32"}, 48 + 32, Blocked({4, 6, 7})},
        {"128 records the vertical entry, then its side tunnel", 128, 0, 0, {},
         {"W 19731+29 32,20,4 @0,6,56", "Tunnel side2 type6 +56", "Tunnel side0 type4 -8"}, 48 + 72,
         Blocked({4, 6, 7})},
        {"... its second tile draws nothing", 128, 0, 1, {}, {}, 0, 0},
        {"129 is 128 turned by two and draws whatever its sequence", 129, 0, 1, {},
         {"W 19733+29 32,2,56 @0,4,-18", "Tunnel side2 type6 +56"}, 48 + 72, Blocked({4, 6, 7})},
        {"130 has no vertical entry", 130, 1, 0, {}, {"W 19736+29 2,32,56 @4,0,-18", "Tunnel side1 type5 +48"},
         48 + 96, Blocked({4, 5, 8})},
        {"249 in direction 0: one image", 249, 0, 0, {}, {"W 19747+29 32,20,4 @0,6,96", "Tunnel side2 type6 +96"},
         48 + 96, Blocked({4, 6, 7})},
        {"... in direction 1 a second, 8 on", 249, 1, 0, {},
         {"W 19748+29 20,32,4 @6,0,96", "W 19756+29 32,2,32 @0,4,-18", "Tunnel side2 type6 +96"}, 48 + 96,
         Blocked({4, 5, 8})},
        {"251 is 250 turned once: 250's direction 3 has one image", 251, 2, 0, {},
         {"W 19746+29 20,32,4 @6,0,96", "Tunnel side2 type6 +96"}, 48 + 96, Blocked({4, 5, 8})},
        {"a piece the ride type does not build", 16, 0, 0, {}, {}, 0, 0},
    };
    // Supplies ride type 86 for all the rows, including the one with track type 16, which this
    // ride lacks and which must leave everything at 0.
    for (const TrackPaintCase& c : cases)
        ExpectCase(86, c);
}

} // namespace
