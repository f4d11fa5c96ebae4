// Ride type 88's painters through the recording session: the one-tile
// pieces and their partners drawn turned by two, the stations, the trackside
// device, the quarter turns drawn mirrored, the S-bends run backwards, the
// two-quarter pieces, the turns onto the diagonal and the diagonal pieces
// whose one image spans the corner their tiles share.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride88PaintTest = TrackPainterFixture;
// The full segment mask, expected of the stations and the trackside device; plain track closes
// just the segments it covers.
constexpr int kAll = kSegmentsAll;
// Builds the mask of support segments a row expects to find closed after the paint. Straight track
// along x closes 4, 6 and 7, along y 4, 5 and 8, so segment 4 is shared and the other two tell the
// axes apart.
constexpr int Blocked(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The tile painted is (2, 2): at view rotation 0 its -y neighbour is (2, 1).
constexpr uint16_t kLowY = 1 << 8 | 2;

// Partner types borrow a twin's tile, with the sequence counted backwards and the direction
// turned. Type 42 in direction 3, sequence 0 expects 43 at direction (3 + 1) & 3 = 0, sequence 3 -
// 0 = 3. Type 38 in direction 2, sequence 3 comes back to itself at direction 0, sequence 0. Type
// 136 in direction 2, sequence 3 is 133 at direction 1, sequence 4 - 3 = 1. A change to a twin's
// tile therefore changes its partner's row too.
TEST_F(Ride88PaintTest, WorkedExamples)
{
    // The six calls that open the station rows, which are all along x; a row along y could not use
    // them. The rail picture is the flat track's 19377, but its box is 2 high and starts 3 up,
    // where flat track has a box 4 high starting at 0. Two posts, on segments 5 and 8, replace the
    // single checkered one on segment 4.
    const std::vector<std::string> front = {"StationSetStyle",         "W 19377+0 32,20,2 @0,6,3",
                                            "P 22465+0 32,32,2 @0,0",  "Post seg5 type0 extra0",
                                            "Post seg8 type0 extra0",  "Tunnel side0 type6 +0"};
    // Joins the shared opening to a row's own fence, platform and edge calls. The strings of an
    // initializer list do not outlive the call, so they are copied into a vector that the row can
    // keep.
    const auto station = [&](std::initializer_list<std::string> rest) {
        // A copy, so that one row's calls do not pile up in the opening the next row starts from.
        std::vector<std::string> calls = front;
        // Appended behind the opening, because the order of calls is part of what is expected: the
        // entrance row becomes 6 + 6 = 12 calls, the one without a surface 6 + 5 = 11.
        calls.insert(calls.end(), rest);
        return calls;
    };
    // A row holds its title, track type, direction, sequence, the state that differs from the
    // default, the recorded calls, the general support height afterwards and the closed segments.
    // Heights are written as the track's 48 plus the clearance, so flat track leaves 48 + 32 = 80
    // and a gentle slope 48 + 56 = 104. In a call, the number after + is the height above the
    // track, then come the box's size and, after @, its offset. A title that starts with dots
    // continues the row before it.
    const TrackPaintCase cases[] = {
        {"flat track on a checkered post", 0, 0, 0, {},
         {"W 19377+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({4, 6, 7})},
        {"a gentle descent is the climb turned by two", 10, 0, 0, {},
         {"W 19429+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra14", "Tunnel side0 type8 +8"}, 48 + 56,
         Blocked({4, 6, 7})},
        {"gentle to flat along y: tunnel type 14 at the high end", 9, 1, 0, {},
         {"W 19424+0 20,32,4 @6,0,0", "Checkered seg4 type2 extra12", "Tunnel side1 type14 +8"}, 48 + 40,
         Blocked({4, 5, 8})},
        {"a bank with its rail in front", 18, 0, 0, {},
         {"W 19379+0 32,20,4 @0,6,0", "W 19387+0 32,1,27 @0,27,0", "Checkered seg4 type1 extra6",
          "Tunnel side0 type6 +0"},
         48 + 32, Blocked({4, 6, 7})},
        {"a bank to gentle along y: the front layer 35 high", 24, 1, 0, {},
         {"W 19392+0 20,32,4 @6,0,0", "W 19396+0 1,32,35 @27,0,0", "Checkered seg4 type2 extra9",
          "Tunnel side1 type8 +0"},
         48 + 48, Blocked({4, 5, 8})},
        {"banked track in direction 1: the track in the front box, no second image", 32, 1, 0, {},
         {"W 19416+0 1,32,27 @27,0,0", "Checkered seg4 type2 extra6", "Tunnel side1 type6 +0"}, 48 + 32,
         Blocked({4, 5, 8})},
        {"... 33 in direction 3 draws it so", 33, 3, 0, {},
         {"W 19416+0 1,32,27 @27,0,0", "Checkered seg4 type2 extra6", "Tunnel side1 type6 +0"}, 48 + 32,
         Blocked({4, 5, 8})},
        {"the begin piece beside its entrance", 2, 0, 0, {.entrance = kLowY},
         station({"P 22401+9 32,8,2 @0,0", "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24",
                  "P 22411+11 32,1,8 @0,31", "StationPlatform +11 direction3 offset11", "P 22413+11 1,8,8 @31,0"}),
         48 + 32, kAll},
        {"the end piece with byte 5 bit 7, elsewhere", 1, 0, 0, {.byte5 = 0x80},
         station({"StationNextImage", "P 22421+9 32,8,2 @0,0", "StationFence +9 along0 offset9",
                  "P 22429+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31", "StationPlatform +11 direction3 offset11"}),
         48 + 32, kAll},
        {"another station's entrance does not count; no surface, the end image all the same", 2, 0, 0,
         {.surface = 0, .entrance = kLowY, .station = 1},
         station({"StationNextImage", "P 22403+9 32,8,2 @0,0", "StationFence +9 along0 offset9",
                  "P 22401+9 32,8,2 @0,24", "P 22413+11 1,8,8 @31,0"}),
         48 + 32, kAll},
        {"the trackside device: tunnel first, the signal's second picture", 114, 0, 0, {.byte5 = 0x10},
         {"Tunnel side0 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type1 extra6", "Post seg8 type1 extra6",
          "W 19377+0 32,20,1 @0,6,3", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31",
          "P 25668+3 1,1,20 @6,0"},
         48 + 48, kAll},
        {"... along y with byte 5 at 15: the first picture", 114, 1, 15, {},
         {"Tunnel side1 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg6 type2 extra6", "Post seg7 type2 extra6",
          "W 19378+0 20,32,1 @6,0,3", "P 25671+3 1,1,20 @0,6", "P 25671+3 1,1,20 @31,6",
          "P 25665+3 1,1,20 @0,26"},
         48 + 48, kAll},
        {"16 in direction 0, sequence 1 draws 17's empty tile", 16, 0, 1, {}, {}, 48 + 32, 0},
        {"42 in direction 3, sequence 0 draws 43's last tile of direction 0", 42, 3, 0, {},
         {"W 19433+0 20,32,4 @6,0,0", "Post seg4 type2 extra6", "Tunnel side1 type6 +0"}, 48 + 32,
         Blocked({1, 4, 5, 8})},
        {"the banked seven-tile turn lifts its box in direction 2", 23, 2, 2, {}, {"W 19488+0 32,16,2 @0,0,27"},
         48 + 32, Blocked({0, 1, 4, 5, 6, 7})},
        {"... the plain one does not", 17, 2, 2, {}, {"W 19468+0 32,16,4 @0,0,0"}, 48 + 32,
         Blocked({0, 1, 4, 5, 6, 7})},
        {"38 in direction 2, sequence 3 is its first tile of direction 0", 38, 2, 3, {},
         {"W 19499+0 32,20,4 @0,6,0", "Post seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({0, 4, 6, 7})},
        {"38's second tile: a plain image and post extra 3", 38, 0, 1, {},
         {"P 19500+0 32,26,4 @0,0", "Post seg5 type1 extra3"}, 48 + 32, Blocked({0, 1, 4, 5, 6, 7})},
        {"88's last tile: the front layer, extra 15, the tunnel 8 up, one segment more", 88, 0, 7, {},
         {"W 19520+0 32,20,4 @0,6,0", "W 19527+0 32,1,27 @0,27,0", "Post seg4 type1 extra15",
          "Tunnel side0 type6 +8"},
         48 + 32, Blocked({0, 4, 5, 6, 7})},
        {"... 89's first tile is the same tile", 89, 0, 0, {},
         {"W 19520+0 32,20,4 @0,6,0", "W 19527+0 32,1,27 @0,27,0", "Post seg4 type1 extra15",
          "Tunnel side0 type6 +8"},
         48 + 32, Blocked({0, 4, 5, 6, 7})},
        {"88 in direction 3 continues with direction 0's quarter", 88, 3, 4, {},
         {"W 19515+0 32,20,4 @0,6,0", "Post seg4 type1 extra8", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({2, 4, 6, 7, 8})},
        {"91's first tile is 94's last of direction 1", 91, 0, 0, {},
         {"W 19574+0 32,20,4 @0,6,0", "W 19585+0 32,1,27 @0,27,0", "Post seg4 type1 extra7",
          "Tunnel side0 type6 +0"},
         48 + 32, Blocked({0, 4, 5, 6, 7})},
        {"93 in direction 3, sequence 9 is 92's tile 5 of direction 3", 93, 3, 9, {},
         {"W 19561+0 32,16,4 @0,16,0"}, 48 + 32, Blocked({2, 3, 4, 6, 7, 8})},
        {"136 in direction 2, sequence 3 is 133's tile 1 of direction 1: 34 long", 136, 2, 3, {},
         {"W 19608+0 16,34,4 @0,0,0"}, 48 + 32, Blocked({0, 2, 4, 5, 6, 8})},
        {"133's tile 3 only blocks and clears", 133, 0, 3, {}, {}, 48 + 32, Blocked({1, 4, 5, 7})},
        {"135 records its tunnel on its last tile", 135, 2, 4, {},
         {"W 19587+0 32,20,4 @0,6,0", "Post seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({4, 6, 7})},
        {"138 in direction 2, tile 2: a box of its own", 138, 2, 2, {}, {"W 19629+0 28,28,1 @4,4,27"}, 48 + 32,
         Blocked({2, 3, 4, 7, 8})},
        {"140 in direction 0 records its tunnel on side 1", 140, 0, 4, {},
         {"W 19647+0 20,32,4 @6,0,0", "Post seg4 type2 extra6", "Tunnel side1 type6 +0"}, 48 + 32,
         Blocked({4, 5, 8})},
        {"141 in direction 1: image and post both on tile 3", 141, 1, 3, {},
         {"W 19652+0 32,32,4 @-16,-16,0 from-16,-16", "Post seg0 type2 extra6"}, 48 + 32, Blocked({0, 4, 5, 6})},
        {"... its tile 0 only blocks its corner", 141, 1, 0, {}, {}, 48 + 32, Blocked({3, 4, 7, 8})},
        {"158 in direction 0: the image and the upper image on tile 1", 158, 0, 1, {},
         {"W 19671+0 32,32,4 @-16,-16,0 from-16,-16", "W 19675+0 32,32,1 @-16,-16,27 from-16,-16"}, 48 + 32,
         Blocked({0, 4, 5, 6})},
        {"... the post on tile 3", 158, 0, 3, {}, {"Post seg1 type1 extra6"}, 48 + 32, Blocked({1, 4, 5, 7})},
        {"170's image of direction 0 lies in a raised box", 170, 0, 1, {},
         {"W 19667+0 32,32,1 @-16,-16,27 from-16,-16"}, 48 + 32, Blocked({0, 4, 5, 6})},
        {"142's post is braced within limits", 142, 2, 3, {}, {"Limited seg2 type1 extra14"}, 48 + 56,
         Blocked({2, 4, 6, 8})},
        {"150's tile 0 in direction 0 clears 48", 150, 0, 0, {}, {}, 48 + 48, Blocked({2, 4, 6, 8})},
        {"... its other tiles 56", 150, 0, 2, {}, {}, 48 + 56, Blocked({3, 4, 7, 8})},
        {"167 in direction 2: the upper image 35 up", 167, 2, 2, {},
         {"W 19681+0 32,32,4 @-16,-16,0 from-16,-16", "W 19685+0 32,32,1 @-16,-16,35 from-16,-16"}, 48 + 56,
         Blocked({0, 4, 5, 6})},
        {"a chain lift changes nothing", 133, 0, 0, {.chain = true},
         {"W 19603+0 32,20,4 @0,6,0", "Post seg4 type1 extra6", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({4, 6, 7})},
        {"a piece the ride type does not build", 5, 0, 0, {}, {}, 0, 0},
        {"... nor this one", 100, 1, 0, {}, {}, 0, 0},
        {"a clearance already higher stays", 0, 0, 0, {.generalBefore = 200},
         {"W 19377+0 32,20,4 @0,6,0", "Checkered seg4 type1 extra6", "Tunnel side0 type6 +0"}, 200,
         Blocked({4, 6, 7})},
    };
    // In the diagonal rows, the tile that carries the image is the one closing segments 0, 4, 5
    // and 6: sequence 1 in direction 0, sequence 3 in direction 1, sequence 2 in direction 2. The
    // image starts at -16,-16 to reach over the shared corner, and drawing it from a second tile
    // would show it twice. A post goes to the corner segment its own tile closes, such as segment
    // 1 for type 158 at sequence 3. Near the end, 200 survives because 80 is lower, and unbuilt
    // types leave height and segments at 0.
    for (const TrackPaintCase& c : cases)
        ExpectCase(88, c);
}

// The floor under the trackside device keeps its own fixed id, whatever the
// colour words.
TEST_F(Ride88PaintTest, TracksideFloorIsFixed)
{
    // Direction 2 is one the rows above do not paint for this piece; they expect the same floor
    // picture in directions 0 and 1.
    const TrackPaintResult r = Paint(88, 114, 2);
    // Stops the test here if nothing was drawn, since the next line reads the first element.
    ASSERT_GE(r.images.size(), 1u);
    // The floor is the first image although the tunnel is recorded before it, because a tunnel
    // adds no image. The comparison takes the whole id word, so colour bits mixed into it would
    // fail even with picture 22471 unchanged.
    EXPECT_EQ(r.images[0], 0x20000000u | 22471);
}

} // namespace
