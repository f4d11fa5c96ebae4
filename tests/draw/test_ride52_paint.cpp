// Ride type 52's painters through the recording session: a table of worked
// examples and edge cases for each family of pieces (level track and
// stations, the one-tile slopes, banking and banked slopes, the five-tile
// and three-tile quarter turns, level and sloped, the S-bends, the one-tile
// steep turns and banked slopes, the signal piece, the diagonals, the water
// section, the turns to and from the diagonal, the loops, the helices with
// supports chosen by the ground below), and the block
// supports' top piece chained behind the rails of the steep pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride52PaintTest = TrackPainterFixture;
using Calls = std::vector<std::string>;
// Bit n of a segment mask stands for segment n, as kBut7 below relies on, so this mask claims
// segments 0 to 8. A case that expects 0 instead says that the tile marked no segment.
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): the tile beyond the first side of a station
// along x at view rotation 0 is (2, 1), along y (1, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// The row goes in the high byte and the column in the low byte: (1, 2) packs to 0x0201 here, while
// (2, 1) packs to 0x0102 for kBesideX. Swapping the two would put the entrance beside the wrong
// side of the station.
constexpr uint16_t kBesideY = 2 << 8 | 1;

// An image pair in short form: the timber, then the rails (+ 870) as its child.
Calls Pair(int image, const std::string& rest)
{
    // W starts a new picture and C chains one to the picture before it. Both get the same text, so
    // they share one box: Pair(23792, ...) gives W 23792 and C 24662. The height offset is fixed
    // at +0, so pictures drawn higher, such as the water at +16 or a loop's top at +32, have to be
    // written out by hand.
    return {"W " + std::to_string(image) + "+0 " + rest, "C " + std::to_string(image + 870) + "+0 " + rest};
}
// Strings the parts of an expected recording together in the order given. Taking lists of calls
// lets a case mix Pair results with bare brace lists such as {"Blocks style0", "Tunnel side0 type6
// +0"}.
Calls Join(std::initializer_list<Calls> parts)
{
    Calls all;
    // An empty part adds nothing, so a piece without supports or a tunnel can simply leave that
    // part out.
    for (const Calls& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}
// A box reads as its size in x, y and z, then @ and its offset in the tile. This one runs the full
// 32 along x and is 25 wide from y = 3 to 28. Where a case appends "from0,2", the picture is drawn
// from that offset; without it the picture sits at the tile's origin.
const std::string kAlongX = "32,25,3 @0,3,0";
// The same box with x and y exchanged, for the odd directions.
const std::string kAlongY = "25,32,3 @3,0,0";
// The near timber is a thin wall: 1 thick at y = 26, 10 high, from 5 to 15 above the track's base.
// It is a box apart from the track's own, which is why the cases that have it list a second pair.
const std::string kNearX = "32,1,10 @0,26,5";
const std::string kNearY = "1,32,10 @26,0,5";

// Stations differ from level track in more than pictures: their track box is 27 wide instead of
// 25, and a style call comes before the track. The cases vary one input at a time (entrance or
// exit, element bytes, surface, direction), so a failing case points to the test that chose the
// picture.
TEST_F(Ride52PaintTest, LevelTrackAndStations)
{
    // A station tile: style, track pair, blocks, tunnel, the first side (its
    // second image and the fence's next image unless an entrance or exit is
    // beyond), fence, second side, platform edge and platform, end piece.
    const auto station = [](int track, int d, bool beside, int first, int second, int edge, const Calls& end,
                            bool platform = true) {
        // Directions 1 and 3 run along y, 0 and 2 along x. This one flag picks the box, the block
        // style, the tunnel side and the fence's axis.
        const bool y = (d & 1) != 0;
        Calls calls = Pair(track, y ? "27,32,3 @2,0,0 from2,0" : "32,27,3 @0,2,0 from0,2");
        // Inserted at the front because the style is set before the station's first picture is
        // drawn; the calls below are appended after the track pair.
        calls.insert(calls.begin(), "StationSetStyle");
        calls.push_back(y ? "Blocks style1" : "Blocks style0");
        calls.push_back(y ? "Tunnel side1 type6 +0" : "Tunnel side0 type6 +0");
        // With an entrance or exit beyond the first side, the image is not advanced and that side
        // draws the same picture as the second: the exit case expects 22427 twice, where the plain
        // end piece has 22419 and 22427.
        if (!beside)
            calls.push_back("StationNextImage");
        // The two sides lie 9 above the base and are 8 deep. This one starts at 0, the second at
        // 24, so that it ends at the tile's far edge, 24 + 8 = 32.
        calls.push_back("P " + std::to_string(first) + "+9 " + (y ? "8,32,2 @0,0" : "32,8,2 @0,0"));
        // The fence belongs to the first side, so it is recorded between the two sides and not
        // after them.
        calls.push_back(y ? "StationFence +9 along1 offset9" : "StationFence +9 along0 offset9");
        calls.push_back("P " + std::to_string(second) + "+9 " + (y ? "8,32,2 @24,0" : "32,8,2 @0,24"));
        // The platform and its edge come and go together. Without a surface they are both left
        // out, while the sides, the fence and the end image are still expected.
        if (platform) {
            // The edge starts at 11, on top of the sides (9 up and 2 high), and is a wall 1 thick
            // at 31, the last unit of the tile.
            calls.push_back("P " + std::to_string(edge) + "+11 " + (y ? "1,32,8 @31,0" : "32,1,8 @0,31"));
            calls.push_back(y ? "StationPlatform +11 direction2 offset11" : "StationPlatform +11 direction3 offset11");
        }
        // The end image comes last, and an empty list means that this direction has none. It does
        // not hang on the platform, as the case with surface 0 shows.
        calls.insert(calls.end(), end.begin(), end.end());
        return calls;
    };
    // The end images of track type 1, needed in directions 1 (here) and 2 (below). Type 2 has
    // pictures of its own, 22413 and 22414, in directions 0 and 3. The platform edge changes along
    // with them: 22426 beside this image, but 22410 where there is none.
    const Calls endY = {"P 22424+11 8,1,8 @0,31"};
    const Calls endX = {"P 22423+11 1,8,8 @31,0"};
    // A case holds its text, the track type, direction and sequence, the setup, the expected
    // calls, then the general support height and the segment mask afterwards. The element stands
    // at height 48 unless the setup moves it, so level track with a clearance of 32 leaves 80.
    // Plain pictures depend on the axis only (23792 for directions 0 and 2, 23793 for 3), those on
    // a lift chain on the direction (23789 for 1, 23790 for 2). A text that starts with "..."
    // continues the case above it, so keep such cases in order.
    const TrackPaintCase cases[] = {
        {"level track along x", 0, 0, 0, {},
         Join({Pair(23792, kAlongX + " from0,2"), {"Blocks style0", "Tunnel side0 type6 +0"}}), 80, kAll},
        {"... direction 2 shows the same picture", 0, 2, 0, {},
         Join({Pair(23792, kAlongX + " from0,2"), {"Blocks style0", "Tunnel side0 type6 +0"}}), 80, kAll},
        {"on a lift chain it has a picture a direction", 0, 2, 0, {.chain = true},
         Join({Pair(23790, kAlongX + " from0,2"), {"Blocks style0", "Tunnel side0 type6 +0"}}), 80, kAll},
        {"... direction 1 on a lift chain", 0, 1, 0, {.chain = true},
         Join({Pair(23789, kAlongY + " from2,0"), {"Blocks style1", "Tunnel side1 type6 +0"}}), 80, kAll},
        {"level track along y", 0, 3, 0, {},
         Join({Pair(23793, kAlongY + " from2,0"), {"Blocks style1", "Tunnel side1 type6 +0"}}), 80, kAll},
        {"99 takes no chain picture", 99, 2, 0, {.chain = true},
         Join({Pair(23794, kAlongX + " from0,2"), {"Blocks style0", "Tunnel side0 type6 +0"}}), 80, kAll},
        {"216 with element byte 1 bit 5", 216, 1, 0, {.byte1 = 0x20},
         Join({Pair(23799, kAlongY + " from2,0"), {"Blocks style1", "Tunnel side1 type6 +0"}}), 80, kAll},
        {"216 without it", 216, 3, 0, {},
         Join({Pair(23797, kAlongY + " from2,0"), {"Blocks style1", "Tunnel side1 type6 +0"}}), 80, kAll},
        {"the end piece along x", 1, 0, 0, {}, station(23800, 0, false, 22419, 22427, 22409, {}), 80, kAll},
        {"the end piece along y with its end image", 1, 1, 0, {}, station(23801, 1, false, 22404, 22402, 22426, endY),
         80, kAll},
        {"the exit of its own station beyond the first side", 1, 0, 0, {.exit = kBesideX},
         station(23800, 0, true, 22427, 22427, 22409, {}), 80, kAll},
        {"an entrance of another station does not count", 1, 0, 0, {.entrance = kBesideX, .station = 1},
         station(23800, 0, false, 22419, 22427, 22409, {}), 80, kAll},
        {"along y the test looks at the -x neighbour", 2, 1, 0, {.entrance = kBesideY},
         station(24017, 1, true, 22408, 22408, 22410, {}), 80, kAll},
        {"byte 1 bit 5 and byte 5 bit 7 on the end piece", 1, 0, 0, {.byte1 = 0x20, .byte5 = 0x80},
         station(23802, 0, false, 22421, 22429, 22409, {}), 80, kAll},
        {"... and in direction 3", 1, 3, 0, {.byte5 = 0x80}, station(23801, 3, false, 22422, 22430, 22410, {}), 80,
         kAll},
        {"... but not in direction 2", 1, 2, 0, {.byte5 = 0x80}, station(23800, 2, false, 22403, 22401, 22425, endX),
         80, kAll},
        {"the begin piece's end image", 2, 0, 0, {},
         station(24016, 0, false, 22403, 22401, 22411, {"P 22413+11 1,8,8 @31,0"}), 80, kAll},
        {"no surface drawn: no platform, the end image all the same", 2, 3, 0, {.surface = 0},
         station(24017, 3, false, 22404, 22402, 22412, {"P 22414+11 8,1,8 @0,31"}, false), 80, kAll},
        {"a preview draws the platform", 3, 0, 0, {.surface = kSupportFlagPreview},
         station(24016, 0, false, 22403, 22401, 22409, {}), 80, kAll},
        {"the middle piece's direction 2 draws what 0 draws", 3, 2, 0, {},
         station(24016, 2, false, 22403, 22401, 22409, {}), 80, kAll},
        {"a track type it lacks draws nothing", 100, 0, 0, {}, {}, 0, 0},
        {"a higher general support height stays", 0, 0, 0, {.generalBefore = 300},
         Join({Pair(23792, kAlongX + " from0,2"), {"Blocks style0", "Tunnel side0 type6 +0"}}), 300, kAll},
    };
    // The ride type is fixed here, so the first number in a case is the track type.
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// Types 10, 12, 13, 14 and 15 have no pictures of their own here: they draw 4, 9, 8, 7 and 6
// turned by half a circle, (direction + 2) & 3. Type 10 in direction 0 therefore expects what 4
// draws in direction 2, with its blocks and tunnel.
TEST_F(Ride52PaintTest, OneTileSlopes)
{
    // Pictures and support tops both count up with the drawn direction. Type 4 starts at picture
    // 23584 and top 9, so direction 2 gives 23586 and top 11; 6 starts at top 1, 9 at top 5, 7 at
    // 13, 8 at 17 and 5 at 21. The clearance goes by piece: 40 for 9 (88), 48 for 6 (96), 56 for 4
    // (104), 72 for 7 and 8 (120), 104 for 5 (152). The last case puts the element at 0xFFFF - 40,
    // so that the sum lands exactly on 0xFFFF.
    const TrackPaintCase cases[] = {
        {"4 in direction 1: the near timber as a second pair", 4, 1, 0, {},
         Join({Pair(23585, kAlongY), Pair(23608, kNearY), {"Blocks style1 top10", "Tunnel side1 type8 +8"}}), 104,
         kAll},
        {"10 in direction 0 draws 4 in direction 2", 10, 0, 0, {},
         Join({Pair(23586, kAlongX), Pair(23609, kNearX), {"Blocks style0 top11", "Tunnel side0 type8 +8"}}), 104,
         kAll},
        {"4 in direction 0: one pair", 4, 0, 0, {},
         Join({Pair(23584, kAlongX), {"Blocks style0 top9", "Tunnel side0 type7 -8"}}), 104, kAll},
        {"15 on a lift chain in direction 3 draws 6's chain pictures", 15, 3, 0, {.chain = true},
         Join({Pair(23611, kAlongY), Pair(23638, kNearY), {"Blocks style1 top2", "Tunnel side1 type8 +0"}}), 96,
         kAll},
        {"6 in direction 0", 6, 0, 0, {},
         Join({Pair(23576, kAlongX), {"Blocks style0 top1", "Tunnel side0 type6 +0"}}), 96, kAll},
        {"9 in direction 0", 9, 0, 0, {},
         Join({Pair(23580, kAlongX), {"Blocks style0 top5", "Tunnel side0 type6 -8"}}), 88, kAll},
        {"9 in direction 2 on a lift chain", 9, 2, 0, {.chain = true},
         Join({Pair(23616, kAlongX), Pair(23641, kNearX), {"Blocks style0 top7", "Tunnel side0 type14 +8"}}), 88,
         kAll},
        {"12 in direction 1 draws 9 in direction 3", 12, 1, 0, {},
         Join({Pair(23583, kAlongY), {"Blocks style1 top8", "Tunnel side1 type6 -8"}}), 88, kAll},
        {"7 in direction 1 stands before the viewer", 7, 1, 0, {},
         Join({Pair(23590, "24,2,44 @4,28,2"), Pair(23589, "2,32,44 @4,0,0"),
               {"Blocks style1 top14", "Tunnel side1 type8 +24"}}),
         120, kAll},
        {"13 in direction 0 draws 8 in direction 2", 13, 0, 0, {},
         Join({Pair(23598, "24,1,62 @4,28,-16"), Pair(23597, "32,2,44 @0,4,0"),
               {"Blocks style0 top19", "Tunnel side0 type8 +24"}}),
         120, kAll},
        {"8 in direction 3", 8, 3, 0, {},
         Join({Pair(23599, kAlongY), {"Blocks style1 top20", "Tunnel side1 type7 -8"}}), 120, kAll},
        {"5 on a lift chain draws its plain pictures", 5, 0, 0, {.chain = true},
         Join({Pair(23600, kAlongX), {"Blocks style0 top21", "Tunnel side0 type7 -8"}}), 152, kAll},
        {"5 in direction 2: one tall pair", 5, 2, 0, {},
         Join({Pair(23602, "2,24,94 @28,4,-16"), {"Blocks style0 top23", "Tunnel side0 type8 +56"}}), 152, kAll},
        {"14 on a lift chain in direction 3 draws 7 in direction 1 plain", 14, 3, 0, {.chain = true},
         Join({Pair(23590, "24,2,44 @4,28,2"), Pair(23589, "2,32,44 @4,0,0"),
               {"Blocks style1 top14", "Tunnel side1 type8 +24"}}),
         120, kAll},
        {"a higher general support height stays", 4, 0, 0, {.generalBefore = 500},
         Join({Pair(23584, kAlongX), {"Blocks style0 top9", "Tunnel side0 type7 -8"}}), 500, kAll},
        {"height + clearance 0xFFFF: none", 9, 0, 0, {.height = 0xFFFF - 40},
         Join({Pair(23580, kAlongX), {"Blocks style0 top5", "Tunnel side0 type6 -8"}}), 0xFFFF, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// Banked slopes take the same block tops, tunnels and clearances as the plain slopes of the same
// shape, and only the pictures differ. Type 225 in direction 2 has top 11 and a tunnel of type 8
// at +8, just as type 4 has.
TEST_F(Ride52PaintTest, BankingAndBankedSlopes)
{
    // Whether there is a second pair depends on the piece as well as the direction, so it can't be
    // carried over from the plain slopes: 4 has one in direction 2, while 225 has none there. The
    // same goes for 18, which has one in direction 3 but not in 2. The reversed types shown (20,
    // 31, 33, 232, 239 and 248) again add 2 to the direction.
    const TrackPaintCase cases[] = {
        {"20 in direction 2 draws 19 in direction 0, with 19's own second picture", 20, 2, 0, {},
         Join({Pair(23540, kAlongX), Pair(23575, kNearX), {"Blocks style0", "Tunnel side0 type6 +0"}}), 80, kAll},
        {"18 in direction 2: one pair", 18, 2, 0, {},
         Join({Pair(23538, kAlongX), {"Blocks style0", "Tunnel side0 type6 +0"}}), 80, kAll},
        {"18 in direction 3: two", 18, 3, 0, {},
         Join({Pair(23539, kAlongY), Pair(23565, kNearY), {"Blocks style1", "Tunnel side1 type6 +0"}}), 80, kAll},
        {"33 in direction 1 draws 32 in direction 3", 33, 1, 0, {},
         Join({Pair(23547, kAlongY), {"Blocks style1", "Tunnel side1 type6 +0"}}), 80, kAll},
        {"232 in direction 0 draws 225 in direction 2", 232, 0, 0, {},
         Join({Pair(24306, kAlongX), {"Blocks style0 top11", "Tunnel side0 type8 +8"}}), 104, kAll},
        {"31 in direction 3 draws 24 in direction 1", 31, 3, 0, {},
         Join({Pair(23557, kAlongY), Pair(23571, kNearY), {"Blocks style1 top2", "Tunnel side1 type8 +0"}}), 96,
         kAll},
        {"26 in direction 2", 26, 2, 0, {},
         Join({Pair(23550, kAlongX), Pair(23568, kNearX), {"Blocks style0 top7", "Tunnel side0 type14 +8"}}), 88,
         kAll},
        {"241 in direction 0", 241, 0, 0, {},
         Join({Pair(24268, kAlongX), {"Blocks style0 top1", "Tunnel side0 type6 +0"}}), 96, kAll},
        {"244 in direction 1", 244, 1, 0, {},
         Join({Pair(24281, kAlongY), Pair(24290, kNearY), {"Blocks style1 top6", "Tunnel side1 type14 +8"}}), 88,
         kAll},
        {"248 in direction 3 draws 241 in direction 1", 248, 3, 0, {},
         Join({Pair(24269, kAlongY), Pair(24284, kNearY), {"Blocks style1 top2", "Tunnel side1 type8 +0"}}), 96,
         kAll},
        {"a lift chain changes nothing", 236, 2, 0, {.chain = true},
         Join({Pair(24334, kAlongX), Pair(24343, kNearX), {"Blocks style0 top7", "Tunnel side0 type14 +8"}}), 88,
         kAll},
        {"228 in direction 3", 228, 3, 0, {},
         Join({Pair(24319, kAlongY), {"Blocks style1 top12", "Tunnel side1 type7 -8"}}), 104, kAll},
        {"239 in direction 2 draws 234 in direction 0", 239, 2, 0, {},
         Join({Pair(24324, kAlongX), {"Blocks style0 top1", "Tunnel side0 type6 +0"}}), 96, kAll},
        {"a higher general support height stays", 32, 0, 0, {.generalBefore = 90},
         Join({Pair(23544, kAlongX), {"Blocks style0", "Tunnel side0 type6 +0"}}), 90, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// Short name for the masks in the tables below. Being constexpr, it can also be used where a
// constant is needed.
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
// For tiles that leave only segment 7 to others, such as the start of 43 in direction 1.
constexpr int kBut7 = kAll & ~(1 << 7);

// These turns cover seven tiles, sequences 0 to 6. Types 16 and 22 walk the tiles of 17 and 23
// backwards from the next direction on: 16 in direction 3 starts on the tile where 17 in direction
// 0 ends, since (3 + 1) & 3 = 0.
TEST_F(Ride52PaintTest, FiveTileQuarterTurns)
{
    // A direction has five pictures, because two of its tiles are only grazed. Sequences 0, 2, 3,
    // 5 and 6 take pictures 0 to 4: 17 in direction 2 at sequence 3 is 23644 + 2 * 5 + 2 = 23656.
    // Type 23 uses the same layout 30 pictures on, starting from 23674. A grazed tile draws
    // nothing but still has to claim segments and raise the general height to 80, or supports of
    // other track could run through the turn.
    const TrackPaintCase cases[] = {
        {"17's start tile: its pictures at their box, a second pair 27 up", 17, 0, 0, {},
         Join({Pair(23644, "32,32,3 @0,2,0 from0,2"), Pair(23664, "32,32,1 @0,2,27 from0,2"),
               {"Blocks style0", "Tunnel side0 type6 +0"}}),
         80, kAll},
        {"23's at the tile's origin", 23, 0, 0, {},
         Join({Pair(23674, "32,32,3 @0,2,0"), Pair(23694, "32,32,1 @0,2,27"), {"Blocks style0", "Tunnel side0 type6 +0"}}),
         80, kAll},
        {"16 in direction 3 starts on 17's end tile of direction 0", 16, 3, 0, {},
         Join({Pair(23648, "32,32,3 @2,0,0 from2,0"), Pair(23668, "32,32,1 @2,0,27 from2,0"),
               {"Blocks style1", "Tunnel side1 type6 +0"}}),
         80, kAll},
        {"22's grazed tile: segments and clearance only", 22, 0, 1, {}, {}, 80, Segs({2, 6, 8})},
        {"17's one box 34 wide", 17, 1, 2, {}, Join({Pair(23650, "16,34,3 @16,0,0 from16,0"), {"Blocks style5"}}), 80,
         Segs({1, 3, 4, 5, 7, 8})},
        {"... 23's 32", 23, 1, 2, {}, Join({Pair(23680, "16,32,3 @16,0,0"), {"Blocks style5"}}), 80,
         Segs({1, 3, 4, 5, 7, 8})},
        {"the middle tile; a lift chain changes nothing", 17, 2, 3, {.chain = true},
         Join({Pair(23656, "16,16,3 @16,16,0 from16,16"), Pair(23671, "16,16,1 @16,16,27 from16,16"),
               {"Blocks style4"}}),
         80, Segs({1, 2, 3, 4, 5, 6, 7, 8})},
        {"direction 1's end tile: one pair and the tunnel", 23, 1, 6, {},
         Join({Pair(23683, "32,27,3 @0,2,0"), {"Blocks style0", "Tunnel side0 type6 +0"}}), 80, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// The sloped turns keep the tile order and the five pictures a direction of the level ones. Their
// two ends borrow the support tops and tunnels of the one-tile slope 4: top 9 with a tunnel at -8
// at the low end, tops 10 and 11 with one at +8 at the high end.
TEST_F(Ride52PaintTest, FiveTileSlopedQuarterTurns)
{
    // Type 36 in direction 0 starts on 35's last tile of direction 1: 23804 + 5 + 4 = 23813. Type
    // 222 draws 35's pictures 540 on, so its last tile in direction 0 is 23804 + 4 + 540 = 24348.
    // The clearance changes within one piece: 72 at the ends and on the grazed tile (120), 64 on
    // the middle tile (112), and the second pair's box moves with it, 67 up at the ends and 59 in
    // the middle.
    const TrackPaintCase cases[] = {
        {"35's middle tile: second pair 59 up, clearance 64", 35, 0, 3, {},
         Join({Pair(23806, "16,16,3 @0,0,0"), Pair(23845, "16,16,1 @0,0,59"), {"Blocks style2"}}), 112,
         Segs({0, 1, 2, 4, 5, 6, 7, 8})},
        {"35's start: the rising slope's top piece and its low tunnel", 35, 0, 0, {},
         Join({Pair(23804, "32,27,3 @0,2,0"), {"Blocks style0 top9", "Tunnel side0 type7 -8"}}), 120, kAll},
        {"36 in direction 0 starts on 35's end tile of direction 1", 36, 0, 0, {},
         Join({Pair(23813, "32,27,3 @0,2,0"), Pair(23849, "32,27,1 @0,2,67"),
               {"Blocks style0 top11", "Tunnel side0 type8 +8"}}),
         120, kAll},
        {"224's middle tile: 540 on", 224, 2, 3, {},
         Join({Pair(24371, "16,16,3 @16,16,0"), Pair(24397, "16,16,1 @16,16,59"), {"Blocks style4"}}), 112,
         Segs({1, 2, 3, 4, 5, 6, 7, 8})},
        {"34's grazed tile", 34, 1, 4, {}, {}, 120, Segs({3, 7, 8})},
        {"37's start: high end, type 8", 37, 0, 0, {},
         Join({Pair(23843, "32,27,3 @0,2,0"), Pair(23865, "32,27,1 @0,2,67"),
               {"Blocks style0 top11", "Tunnel side0 type8 +8"}}),
         120, kAll},
        {"222's end tile in direction 0", 222, 0, 6, {},
         Join({Pair(24348, "27,32,3 @2,0,0"), Pair(24387, "27,32,1 @2,0,67"),
               {"Blocks style1 top10", "Tunnel side1 type8 +8"}}),
         120, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// An S-bend turned by half a circle is the same bend walked from its other end, so 38 and 39 have
// pictures for directions 0 and 1 only. Directions 2 and 3 use those with the sequence reversed, 0
// for 3 and 3 for 0.
TEST_F(Ride52PaintTest, SBendsAndThreeTileQuarterTurns)
{
    // S-bends have four pictures a direction: 39's last tile in direction 1 is 23772 + 4 + 3 =
    // 23779. Three-tile turns have four sequences but three pictures, as sequence 1 is only
    // grazed: 43 in direction 1 ends on 23866 + 3 + 2 = 23871, which is where 42 in direction 0
    // starts. Unlike the grazed tile of a five-tile turn, this one claims no segment (mask 0) and
    // only raises the general height.
    const TrackPaintCase cases[] = {
        {"38 in direction 2 starts on its own last tile of direction 0, no tunnel", 38, 2, 0, {},
         Join({Pair(23767, "32,25,3 @0,3,0"), {"Blocks style0"}}), 80, kAll},
        {"... and ends on its first, with the tunnel", 38, 2, 3, {},
         Join({Pair(23764, "32,25,3 @0,3,0"), {"Blocks style0", "Tunnel side0 type6 +0"}}), 80, kAll},
        {"39 in direction 3 starts on its last tile of direction 1", 39, 3, 0, {},
         Join({Pair(23779, "25,32,3 @3,0,0"), {"Blocks style1", "Tunnel side1 type6 +0"}}), 80, kAll},
        {"39's start with its second pair", 39, 0, 0, {},
         Join({Pair(23772, "32,25,3 @0,3,0"), Pair(23784, "32,25,1 @0,3,27"), {"Blocks style0", "Tunnel side0 type6 +0"}}),
         80, kAll},
        {"38's last second pair has a box of its own", 38, 1, 3, {},
         Join({Pair(23771, "25,32,3 @3,0,0"), Pair(23783, "27,32,1 @2,0,27"), {"Blocks style1", "Tunnel side1 type6 +0"}}),
         80, kAll},
        {"38's second tile", 38, 0, 1, {}, Join({Pair(23765, "32,26,3 @0,0,0"), {"Blocks style5"}}), 80,
         Segs({0, 1, 4, 5, 6, 7})},
        {"a three-tile turn's grazed tile: clearance only", 43, 0, 1, {}, {}, 80, 0},
        {"42 in direction 0 starts on 43's end tile of direction 1", 42, 0, 0, {},
         Join({Pair(23871, "32,20,3 @0,6,0 from0,6"), {"Blocks style5", "Tunnel side0 type6 +0"}}), 80, kAll},
        {"44 in direction 3 ends on 45's start of direction 0", 44, 3, 3, {},
         Join({Pair(23884, "32,20,3 @0,6,0"), Pair(23896, "32,20,1 @0,6,27"), {"Blocks style4", "Tunnel side0 type6 +0"}}),
         80, kAll},
        {"43's quarter tile: pictures, no supports", 43, 0, 2, {},
         Join({Pair(23867, "16,16,3 @16,16,0 from16,16"), Pair(23879, "16,16,1 @16,16,27 from16,16")}), 80,
         Segs({3, 4, 7, 8})},
        {"43's start in direction 1 leaves segment 7 free", 43, 1, 0, {},
         Join({Pair(23869, "20,32,3 @6,0,0 from6,0"), {"Blocks style5"}}), 80, kBut7},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// On a slope the quarter tile of a three-tile turn has no pictures, only segments and clearance,
// so a direction has two pictures, one for each end. The level turns above do draw there.
TEST_F(Ride52PaintTest, ThreeTileSlopedQuarterTurns)
{
    // Type 218 in direction 2 ends on 23938 + 2 * 2 + 1 + 26 = 23969: two directions on, second
    // picture, 26 past 47's set. Clearances differ by tile and by type. The ends of 47 need 72
    // (120) and its other tiles 56 (104), while 179 needs 64 at its end (112) and 178 only 48 on
    // its grazed tile (96). The reversed types 46, 48 and 178 again take their tiles from the next
    // direction.
    const TrackPaintCase cases[] = {
        {"47's start: the low end", 47, 0, 0, {},
         Join({Pair(23938, "32,20,3 @0,6,0 from0,6"), Pair(23954, "32,20,1 @0,6,67 from0,6"),
               {"Blocks style4", "Tunnel side0 type7 -8"}}),
         120, kAll},
        {"47's quarter tile: segments, clearance 56", 47, 0, 2, {}, {}, 104, Segs({3, 4, 7, 8})},
        {"47's grazed tile: clearance only", 47, 0, 1, {}, {}, 104, 0},
        {"179's end: type 8 without offset, clearance 64", 179, 0, 3, {},
         Join({Pair(23991, "20,32,3 @6,0,0 from6,0"), Pair(24007, "20,32,1 @6,0,67 from6,0"),
               {"Blocks style4", "Tunnel side1 type8 +0"}}),
         112, kAll},
        {"48 in direction 0 starts on 47's end of direction 1", 48, 0, 0, {},
         Join({Pair(23941, "32,20,3 @0,6,0 from0,6"), Pair(23956, "32,20,1 @0,6,67 from0,6"),
               {"Blocks style5", "Tunnel side0 type8 +8"}}),
         120, kAll},
        {"46 in direction 2 ends on 49's start of direction 3", 46, 2, 3, {},
         Join({Pair(23952, "20,32,3 @6,0,0 from6,0"), Pair(23963, "20,32,1 @6,0,67 from6,0"),
               {"Blocks style3", "Tunnel side1 type8 +8"}}),
         120, kAll},
        {"178 in direction 0 ends on 181's start of direction 1", 178, 0, 3, {},
         Join({Pair(24000, "20,32,3 @6,0,0 from6,0"), {"Blocks style5"}}), 112, kBut7},
        {"178's grazed tile: clearance 48", 178, 0, 1, {}, {}, 96, 0},
        {"218: 47's pictures 26 on", 218, 2, 3, {},
         Join({Pair(23969, "20,32,3 @6,0,0 from6,0"), Pair(23984, "20,32,1 @6,0,67 from6,0"), {"Blocks style2"}}),
         120, kAll},
        {"181's start: type 8, no offset", 181, 0, 0, {},
         Join({Pair(23998, "32,20,3 @0,6,0 from0,6"), Pair(24011, "32,20,1 @0,6,67 from0,6"),
               {"Blocks style4", "Tunnel side0 type8 +0"}}),
         112, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// Three kinds of piece share this table. The one-tile steep turns have no supports, and the number
// of their tunnels runs from none to two with the direction. The banked slopes follow the one-tile
// slopes. Type 114 is level track with a device beside it.
TEST_F(Ride52PaintTest, SteepOneTileTurnsBankedSlopesAndTheSignalPiece)
{
    // The upper pair lies in a flat box from 99 to 101, just under the clearance of 104 that these
    // turns set (48 + 104 = 152).
    const std::string high = "28,28,2 @2,2,99";
    // The track itself has a box only 4 high at the base. With one box at the bottom and one at
    // the top, nothing is claimed for sorting in between.
    const std::string low = "28,28,4 @2,2,0";
    // In direction 0 the device's two matching parts stand at x = 26, one on either edge of the
    // tile (y = 0 and 31). The countdown does not change them, so three cases share this list.
    // Direction 2 mirrors them to x = 6.
    const Calls signal0 = {"P 23532+16 1,1,20 @26,0", "P 23532+16 1,1,20 @26,31"};
    // In the steep turns the upper picture is 8 past the lower one, 24252 and 24260. Type 95 takes
    // 98's tile of the next direction and 97 that of 96. For 114, the two matching parts are 23532
    // plus the direction. The third part goes by byte 5: both 0x30 and 0x10 give 23530, and 0
    // gives 23526, so the picture changes only when the count reaches zero. The clearance is 48
    // instead of level track's 32, which makes 96.
    const TrackPaintCase cases[] = {
        {"95 in direction 0 draws 98 in direction 1: no supports", 95, 0, 0, {},
         Join({Pair(24252, low), Pair(24260, high), {"Tunnel side0 type8 -8"}}), 152, kAll},
        {"97 in direction 3 draws 96 in direction 0: two tunnels, side 0 first", 97, 3, 0, {},
         Join({Pair(24256, low), Pair(24264, high), {"Tunnel side0 type7 -8", "Tunnel side1 type7 +56"}}), 152, kAll},
        {"95 in direction 1: no tunnel", 95, 1, 0, {}, Join({Pair(24253, low), Pair(24261, high)}), 152, kAll},
        {"96 in direction 2: no tunnel", 96, 2, 0, {}, Join({Pair(24258, low), Pair(24266, high)}), 152, kAll},
        {"98 in direction 0", 98, 0, 0, {},
         Join({Pair(24255, low), Pair(24263, high), {"Tunnel side0 type7 +56", "Tunnel side1 type7 -8"}}), 152, kAll},
        {"116 in direction 0 draws 110 in direction 2", 116, 0, 0, {},
         Join({Pair(24294, kAlongX), Pair(24301, kNearX), {"Blocks style0 top11", "Tunnel side0 type8 +8"}}), 104,
         kAll},
        {"111 on a lift chain draws its plain pictures", 111, 1, 0, {.chain = true},
         Join({Pair(24297, kAlongY), Pair(24302, kNearY), {"Blocks style1 top10", "Tunnel side1 type8 +8"}}), 104,
         kAll},
        {"115 in direction 1 draws 111 in direction 3", 115, 1, 0, {},
         Join({Pair(24299, kAlongY), {"Blocks style1 top12", "Tunnel side1 type7 -8"}}), 104, kAll},
        {"114 while the countdown runs: the signal's second picture", 114, 0, 0, {.byte5 = 0x30},
         Join({Pair(23792, kAlongX + " from0,2"), {"Blocks style0", "Tunnel side0 type9 +0"}, signal0,
               {"P 23530+16 1,1,20 @6,0"}}),
         96, kAll},
        {"... its last step", 114, 0, 0, {.byte5 = 0x10},
         Join({Pair(23792, kAlongX + " from0,2"), {"Blocks style0", "Tunnel side0 type9 +0"}, signal0,
               {"P 23530+16 1,1,20 @6,0"}}),
         96, kAll},
        {"... and once it has run out", 114, 0, 0, {},
         Join({Pair(23792, kAlongX + " from0,2"), {"Blocks style0", "Tunnel side0 type9 +0"}, signal0,
               {"P 23526+16 1,1,20 @6,0"}}),
         96, kAll},
        {"114 in direction 2 on a lift chain: the plain track, the device at the other end", 114, 2, 0, {.chain = true},
         Join({Pair(23792, kAlongX + " from0,2"), {"Blocks style0", "Tunnel side0 type9 +0"},
               {"P 23534+16 1,1,20 @6,0", "P 23534+16 1,1,20 @6,31", "P 23524+16 1,1,20 @26,31"}}),
         96, kAll},
        {"114 in direction 3", 114, 3, 0, {},
         Join({Pair(23793, kAlongY + " from2,0"), {"Blocks style1", "Tunnel side1 type9 +0"},
               {"P 23535+16 1,1,20 @0,26", "P 23535+16 1,1,20 @31,26", "P 23525+16 1,1,20 @31,6"}}),
         96, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// A diagonal covers four tiles but draws its pictures on one: sequence 1 in direction 0, 3 in
// direction 1, 2 in direction 2 and 0 in direction 3. The two side tiles, 1 and 2, carry the
// blocks. The tiles that draw nothing still claim their segments and the clearance.
TEST_F(Ride52PaintTest, DiagonalPieces)
{
    // The box is one whole tile moved back by half a tile both ways, so that it is centred on the
    // tile's corner, where the diagonal track crosses.
    const std::string track = "32,32,3 @-16,-16,0 from-16,-16";
    // The second pair uses the same square, 1 high; only its height varies with the piece, 43 for
    // type 142 and 35 for 147 and 144.
    const auto upper = [](int z) { return "32,32,1 @-16,-16," + std::to_string(z) + " from-16,-16"; };
    // A reversed piece turns the direction by 2 and the sequence around: 148 in direction 2 at
    // sequence 2 draws what 142 draws in direction 0 at sequence 1. On a lift chain 142's pictures
    // are 42 on, 24108 for 24066, but 143 keeps its plain ones. BlocksAbove carries the 16 by
    // which the blocks start above the element's height. The steepest pieces, 143 and 151, show no
    // supports on the tile that draws them.
    const TrackPaintCase cases[] = {
        {"141 in direction 1: the end tile draws the pair, no support", 141, 1, 3, {}, Pair(24049, track), 80, kAll},
        {"... the side tiles stand on blocks", 141, 1, 1, {}, {"Blocks style3"}, 80, kAll},
        {"... styles 3 and 5", 141, 1, 2, {}, {"Blocks style5"}, 80, kAll},
        {"... the start tile only marks", 141, 1, 0, {}, {}, 80, kAll},
        {"142 in direction 0: both pairs on a side tile, blocks above the base", 142, 0, 1, {},
         Join({Pair(24066, track), Pair(24070, upper(43)), {"BlocksAbove style2 +16"}}), 104, kAll},
        {"... on a lift chain 42 on", 142, 0, 1, {.chain = true},
         Join({Pair(24108, track), Pair(24112, upper(43)), {"BlocksAbove style2 +16"}}), 104, kAll},
        {"... its other side tile", 142, 0, 2, {}, {"BlocksAbove style4 +16"}, 104, kAll},
        {"143 takes no chain picture", 143, 3, 0, {.chain = true}, Pair(24087, track), 152, kAll},
        {"150 in direction 0 draws 147 in direction 2 backwards", 150, 0, 1, {},
         Join({Pair(24062, track), Pair(24065, upper(35)), {"BlocksAbove style2 +16"}}), 104, kAll},
        {"150's start tile clears as much", 150, 0, 0, {}, {}, 104, kAll},
        {"148 in direction 2 draws 142 in direction 0 backwards", 148, 2, 2, {},
         Join({Pair(24066, track), Pair(24070, upper(43)), {"BlocksAbove style2 +16"}}), 104, kAll},
        {"151 in direction 3: 146's picture with a box of its own", 151, 3, 0, {},
         Pair(24079, "16,16,3 @0,0,0 from-16,-16"), 120, kAll},
        {"144 on a lift chain, blocks at the element's height", 144, 2, 2, {.chain = true},
         Join({Pair(24098, track), Pair(24101, upper(35)), {"Blocks style2"}}), 96, kAll},
        {"height + clearance 0xFFFF: none", 141, 0, 0, {.height = 0xFFFF - 32}, {}, 0xFFFF, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// Banked diagonals keep the plain ones' drawing tiles and block styles. Here 171 stands for 170,
// 161 for 158, 166 for 165 and 167 for 164, each turned by half a circle.
TEST_F(Ride52PaintTest, BankedDiagonalPieces)
{
    const std::string track = "32,32,3 @-16,-16,0 from-16,-16";
    // The second pair is 27 up on the level pieces and 35 up on the sloped ones.
    const auto upper = [](int z) { return "32,32,1 @-16,-16," + std::to_string(z) + " from-16,-16"; };
    // Pictures count by direction: 170 in direction 1 is 24115 and in direction 2, through 171,
    // 24116. In this table the slopes with a clearance of 56 (104) stand on blocks raised by 16,
    // while 162 with 48 (96) and the level pieces with 32 (80) have theirs at the element's
    // height.
    const TrackPaintCase cases[] = {
        {"170 in direction 1: the end tile's pair", 170, 1, 3, {}, Pair(24115, track), 80, kAll},
        {"... blocks on the side tiles", 170, 1, 1, {}, {"Blocks style3"}, 80, kAll},
        {"171 in direction 0 draws 170 in direction 2", 171, 0, 1, {},
         Join({Pair(24116, track), Pair(24119, upper(27)), {"Blocks style2"}}), 80, kAll},
        {"158 in direction 0", 158, 0, 1, {},
         Join({Pair(24120, track), Pair(24124, upper(27)), {"Blocks style2"}}), 80, kAll},
        {"161 in direction 2 draws it backwards", 161, 2, 2, {},
         Join({Pair(24120, track), Pair(24124, upper(27)), {"Blocks style2"}}), 80, kAll},
        {"... and its other side tile", 161, 2, 1, {}, {"Blocks style4"}, 80, kAll},
        {"166 in direction 0 draws 165 in direction 2", 166, 0, 1, {},
         Join({Pair(24140, track), Pair(24143, upper(35)), {"BlocksAbove style2 +16"}}), 104, kAll},
        {"167 in direction 0 draws 164 in direction 2", 167, 0, 1, {},
         Join({Pair(24134, track), Pair(24137, upper(35)), {"BlocksAbove style2 +16"}}), 104, kAll},
        {"162 in direction 2: blocks at the element's height", 162, 2, 2, {},
         Join({Pair(24146, track), Pair(24149, upper(35)), {"Blocks style2"}}), 96, kAll},
        {"164 in direction 3: the start tile's pair", 164, 3, 0, {}, Pair(24135, track), 104, kAll},
        {"... a side tile above the base", 164, 3, 1, {}, {"BlocksAbove style5 +16"}, 104, kAll},
        {"a lift chain changes nothing", 159, 0, 1, {.chain = true},
         Join({Pair(24126, track), Pair(24130, upper(27)), {"Blocks style2"}}), 80, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// The whole tile is one chain of pictures in one box, so it is sorted as a unit and its layers
// keep the order in which they were added: the near timber must come after the water to show in
// front of it.
TEST_F(Ride52PaintTest, FiveTileWaterSection)
{
    // A tile's eight pictures, each chained to the one before: the track
    // pair, the water 16 up, the timber in the supports colour, the near pair.
    const auto tile = [](int track, int timber, int near, bool alongY) {
        const std::string box = alongY ? "25,32,3 @3,0,0" : "32,25,3 @0,3,0";
        // Only this first picture starts a chain (W); the seven after it hang on it, directly or
        // through one another.
        Calls calls = Pair(track, box);
        calls.push_back("C 5083+16 " + box);
        calls.push_back("C 5088+16 " + box);
        // Timber and rails are written out as two C calls because Pair would begin with a W, which
        // starts a new picture and breaks the chain.
        calls.push_back("C " + std::to_string(timber) + "+0 " + box);
        calls.push_back("C " + std::to_string(timber + 870) + "+0 " + box);
        calls.push_back("C " + std::to_string(near) + "+0 " + box);
        calls.push_back("C " + std::to_string(near + 870) + "+0 " + box);
        // The supports are the plain flat blocks of level track, although the clearance is 48
        // instead of 32.
        calls.push_back(alongY ? "Blocks style1" : "Blocks style0");
        return calls;
    };
    // Along x the timber is 8 and the near timber 4 past the track picture on the tiles shown
    // (24032, 24040, 24036); along y on the middle tile they are 4 and 2 past it. Directions 2 and
    // 3 walk the tiles of 0 and 1 backwards, 4 for 0. The tunnel is 16 up, at the level where the
    // neighbouring track joins. A sequence past the last tile draws nothing and leaves height and
    // segments alone, hence 0 and 0.
    const TrackPaintCase cases[] = {
        {"the first tile: the tunnel at the joining level", 117, 0, 0, {},
         Join({tile(24032, 24040, 24036, false), {"Tunnel side0 type6 +16"}}), 96, kAll},
        {"direction 2 starts on direction 0's last tile", 117, 2, 0, {},
         Join({tile(24030, 24038, 24034, false), {"Tunnel side0 type6 +16"}}), 96, kAll},
        {"direction 1's middle tile: pictures one on, no tunnel", 117, 1, 2, {}, tile(24043, 24047, 24045, true), 96,
         kAll},
        {"direction 3's last tile is direction 1's first", 117, 3, 4, {},
         Join({tile(24033, 24041, 24037, true), {"Tunnel side1 type6 +16"}}), 96, kAll},
        {"height + 48 = 0xFFFF: none", 117, 0, 1, {.height = 0xFFFF - 48}, tile(24020, 24028, 24024, false), 0xFFFF,
         kAll},
        {"no sixth tile", 117, 0, 5, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// The water's pictures are the terrain's, in no colour word, also in a preview.
TEST_F(Ride52PaintTest, TheWaterTakesNoColourWord)
{
    // With one recognisable value in every colour word, a picture that took any of them shows it
    // in its upper bits.
    for (uint32_t& word : g_aTrackColours)
        word = 0x21880000u;
    // Sequence 2 is the middle tile, whose list is the eight pictures alone.
    const TrackPaintResult r = Paint(52, 117, 0, 2);
    // Asserted and not just expected, because the lines below index up to 7.
    ASSERT_EQ(r.images.size(), 8u);
    // The low bits 0x13DB are picture 5083; the bits above them are the picture's own flags and
    // hold nothing of 0x21880000.
    EXPECT_EQ(r.images[2], 0x610013DBu);
    // The second water picture has no bits above its number at all.
    EXPECT_EQ(r.images[3], 5088u);
    // The mask drops the low 19 bits, the picture number, and leaves the colour part. These six
    // are the timber and rails around the water at 2 and 3.
    for (size_t i : {0u, 1u, 4u, 5u, 6u, 7u})
        EXPECT_EQ(r.images[i] & ~0x7FFFFu, 0x21880000u) << i;
}

// Five sequences lead from the axis to the diagonal. One of them has no picture but still stands
// on blocks, while the tile at the diagonal end has a picture and no supports. The tunnel is only
// at the axis end.
TEST_F(Ride52PaintTest, TurnsToAndFromTheDiagonal)
{
    // Four pictures a direction: sequences 0, 1, 2 and 4 take pictures 0 to 3, so 134 in direction
    // 2 ends on 24156 + 2 * 4 + 3 = 24167, which is where 135 in direction 0 starts. Types 137 and
    // 139 use the same layout 48 on (24167 becomes 24215). Walked backwards, the tile without a
    // picture comes at sequence 2, as 136 shows, and not at 3. The last case reaches the top
    // exactly: 0xFFDF + 32 = 0xFFFF.
    const TrackPaintCase cases[] = {
        {"133's first tile", 133, 0, 0, {},
         Join({Pair(24180, "32,32,3 @0,0,0"), {"Blocks style0", "Tunnel side0 type6 +0"}}), 80, kAll},
        {"133's tile without a picture still stands on blocks", 133, 0, 3, {}, {"Blocks style5"}, 80, kAll},
        {"133's last tile: no supports", 133, 0, 4, {}, Pair(24183, "16,16,3 @16,16,0"), 80, kAll},
        {"a box 2 past the tile, its second pair 32", 133, 1, 1, {},
         Join({Pair(24185, "16,34,3 @0,0,0"), Pair(24197, "16,32,1 @0,0,27"), {"Blocks style1"}}), 80, kAll},
        {"134's box at (4, 4)", 134, 2, 2, {},
         Join({Pair(24166, "28,28,3 @4,4,0"), Pair(24178, "28,28,1 @4,4,27"), {"Blocks style4"}}), 80, kAll},
        {"135 in direction 0 starts on 134's last tile of direction 2", 135, 0, 0, {},
         Join({Pair(24167, "16,18,3 @0,16,0"), Pair(24179, "16,16,1 @0,16,27")}), 80, kAll},
        {"139 there: 48 on", 139, 0, 0, {},
         Join({Pair(24215, "16,18,3 @0,16,0"), Pair(24227, "16,16,1 @0,16,27")}), 80, kAll},
        {"135's axis end in direction 2", 135, 2, 4, {},
         Join({Pair(24156, "32,32,3 @0,0,0"), Pair(24172, "32,32,1 @0,0,27"), {"Blocks style0", "Tunnel side0 type6 +0"}}),
         80, kAll},
        {"136 in direction 0 ends on 133's first tile of direction 3", 136, 0, 4, {},
         Join({Pair(24192, "32,32,3 @0,0,0"), Pair(24200, "32,32,1 @0,0,27"), {"Blocks style1", "Tunnel side1 type6 +0"}}),
         80, kAll},
        {"136's tile without a picture", 136, 1, 2, {}, {"Blocks style5"}, 80, kAll},
        {"137's pictures 48 on", 137, 3, 0, {.chain = true},
         Join({Pair(24240, "32,32,3 @0,0,0"), Pair(24248, "32,32,1 @0,0,27"), {"Blocks style1", "Tunnel side1 type6 +0"}}),
         80, kAll},
        {"height + 32 = 0xFFFF: none", 134, 1, 3, {.height = 0xFFDF}, {"Blocks style5"}, 0xFFFF, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// Loops draw single pictures instead of timber and rails, and stand on posts at segment 4 instead
// of blocks. Directions 2 and 3 walk the ten tiles of 0 and 1 backwards, so entry and exit change
// places.
TEST_F(Ride52PaintTest, Loops)
{
    // Sequences 4 and 5 have no picture, which leaves eight a direction: 40 in direction 1 at
    // sequence 7 is 23492 + 8 + 5 = 23505. Type 41's pictures run the other way, 23523 at sequence
    // 0 in direction 0 down to 23517 at 8. The clearance is 168 on the vertical tile (216), 72 on
    // the climb, 56 at the ends and 48 at the top. Only that large one makes 0xFF57 + 168 come out
    // at 0xFFFF.
    const TrackPaintCase cases[] = {
        {"40's entry: a post, the tunnel", 40, 0, 0, {},
         {"P 23492+0 32,20,4 @0,6", "Post seg4 type3 extra8", "Tunnel side0 type7 -8"}, 104, Segs({0, 1, 4, 5, 6, 7})},
        {"40's climb", 40, 0, 1, {}, {"P 23493+0 32,26,4 @0,0", "Post seg4 type3 extra20"}, 120,
         Segs({0, 1, 4, 5, 6, 7})},
        {"the vertical tile: no post", 40, 0, 2, {}, {"P 23494+0 5,16,120 @16,0"}, 48 + 168, Segs({1, 4, 5, 7})},
        {"a top tile 32 up", 40, 0, 3, {}, {"P 23495+32 32,16,4 @0,0"}, 96, Segs({0, 1, 4, 5, 6, 7})},
        {"the tiles inside the top draw nothing", 40, 0, 4, {}, {}, 96, 0},
        {"... both of them", 41, 3, 5, {}, {}, 96, 0},
        {"40's exit in direction 1: the tunnel", 40, 1, 9, {},
         {"P 23507+0 20,32,8 @6,0", "Post seg4 type3 extra8", "Tunnel side1 type7 -8"}, 104, Segs({1, 3, 4, 5, 7, 8})},
        {"direction 2 starts on direction 0's exit", 40, 2, 0, {},
         {"P 23499+0 32,20,4 @0,6", "Post seg4 type3 extra8"}, 104, Segs({2, 3, 4, 6, 7, 8})},
        {"... and ends on its entry with the tunnel", 40, 2, 9, {},
         {"P 23492+0 32,20,4 @0,6", "Post seg4 type3 extra8", "Tunnel side0 type7 -8"}, 104, Segs({0, 1, 4, 5, 6, 7})},
        {"direction 3 starts on direction 1's exit", 40, 3, 0, {},
         {"P 23507+0 20,32,8 @6,0", "Post seg4 type3 extra8", "Tunnel side1 type7 -8"}, 104, Segs({1, 3, 4, 5, 7, 8})},
        {"41's entry, 8 high", 41, 0, 0, {},
         {"P 23523+0 32,20,8 @0,6", "Post seg4 type3 extra8", "Tunnel side0 type7 -8"}, 104, Segs({2, 3, 4, 6, 7, 8})},
        {"41's descent in direction 1", 41, 1, 8, {}, {"P 23509+0 26,32,4 @0,0", "Post seg4 type3 extra20"}, 120,
         Segs({0, 2, 4, 5, 6, 8})},
        {"a lift chain changes nothing", 41, 0, 8, {.chain = true}, {"P 23517+0 32,2,64 @0,14", "Post seg4 type3 extra9"},
         120, Segs({0, 1, 4, 5, 6, 7})},
        {"height + 168 = 0xFFFF: none", 40, 1, 7, {.height = 0xFF57}, {"P 23505+0 16,4,120 @16,16"}, 0xFFFF,
         Segs({3, 4, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// A helix tile looks at the general support height before it raises it. If that is below the
// element's 48 the tile stands on blocks; otherwise it gets a post or nothing, and its tunnel may
// move up.
TEST_F(Ride52PaintTest, EightTileHelices)
{
    // The tile's ground: below the track (general support height 0) or level with it.
    const TrackCaseSetup ground{};
    // Exactly the element's height, so these cases pin the comparison at equality: 48 against 48
    // already counts as not below.
    const TrackCaseSetup level{.generalBefore = 48};
    // Shared by the entry tiles of 88 and 90, which differ in pictures, post and tunnel but not in
    // boxes.
    const std::string entry = "32,20,3 @0,6,0";
    const std::string entryUpper = "32,20,1 @0,6,27";
    // The eight tiles are two quarters of four. The second is the first quarter of the next
    // direction, so 88 at sequence 7 draws 23902 + 3 + 2 = 23907. In the post cases the length and
    // the tunnel go together: extra 2 with a tunnel at +0, extra 6 with one at +8. Type 88 has the
    // short post at its entry and the long one at its exit, and 90 the reverse. Off the ground an
    // end tile also claims one segment less: 8 at the entry, 7 at the exit.
    const TrackPaintCase cases[] = {
        {"88's entry on the ground: blocks, segments at height", 88, 0, 0, ground,
         Join({Pair(23902, entry), Pair(23914, entryUpper), {"Blocks style4", "Tunnel side0 type6 +0"}}), 80,
         Segs({2, 4, 6, 7, 8})},
        {"... level with the ground: a post", 88, 0, 0, level,
         Join({Pair(23902, entry), Pair(23914, entryUpper), {"Post seg4 type1 extra2", "Tunnel side0 type6 +0"}}), 80,
         Segs({2, 4, 6, 7})},
        {"the first middle tile: blocks on the ground", 88, 0, 1, ground, {"Blocks style2"}, 80, 0},
        {"... nothing off it", 88, 0, 1, level, {}, 80, 0},
        {"the second middle tile: no supports either way", 88, 0, 2, level,
         Join({Pair(23903, "16,16,3 @16,16,0"), Pair(23915, "16,16,1 @16,16,27")}), 80, Segs({3, 4, 7, 8})},
        {"the exit's tunnel 8 up off the ground", 88, 0, 3, level,
         Join({Pair(23904, "20,32,3 @6,0,0"), Pair(23916, "20,32,1 @6,0,27"),
               {"Post seg4 type2 extra6", "Tunnel side1 type6 +8"}}),
         80, Segs({1, 4, 5, 8})},
        {"... at the element's height on it", 88, 0, 3, ground,
         Join({Pair(23904, "20,32,3 @6,0,0"), Pair(23916, "20,32,1 @6,0,27"), {"Blocks style4", "Tunnel side1 type6 +0"}}),
         80, Segs({1, 4, 5, 7, 8})},
        {"88's second quarter is its first of direction 1", 88, 0, 7, level,
         Join({Pair(23907, "32,20,3 @0,6,0"), {"Post seg4 type1 extra6", "Tunnel side0 type6 +8"}}), 80,
         Segs({0, 4, 6, 7})},
        {"89 in direction 0 starts on A(1)'s exit", 89, 0, 0, level,
         Join({Pair(23907, "32,20,3 @0,6,0"), {"Post seg4 type1 extra6", "Tunnel side0 type6 +8"}}), 80,
         Segs({0, 4, 6, 7})},
        {"... and ends on A(0)'s entry", 89, 0, 7, ground,
         Join({Pair(23902, entry), Pair(23914, entryUpper), {"Blocks style4", "Tunnel side0 type6 +0"}}), 80,
         Segs({2, 4, 6, 7, 8})},
        {"90's entry: B, the longer post and the raised tunnel", 90, 0, 0, level,
         Join({Pair(23920, entry), Pair(23932, entryUpper), {"Post seg4 type1 extra6", "Tunnel side0 type6 +8"}}), 80,
         Segs({2, 4, 6, 7})},
        {"90's exit: the short post, the tunnel at 0", 90, 0, 3, level,
         Join({Pair(23922, "20,32,3 @6,0,0"), Pair(23934, "20,32,1 @6,0,27"),
               {"Post seg4 type2 extra2", "Tunnel side1 type6 +0"}}),
         80, Segs({1, 4, 5, 8})},
        {"87 draws 90 backwards", 87, 1, 7, ground,
         Join({Pair(23923, "20,32,3 @6,0,0"), {"Blocks style5"}}), 80, Segs({3, 4, 5, 7, 8})},
        {"height + 32 = 0xFFFF: none", 88, 0, 1, {.height = 0xFFDF}, {"Blocks style2"}, 0xFFFF, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// The segments a helix tile on the ground sets to the element's height.
TEST_F(Ride52PaintTest, HelixTilesOnTheGroundMarkSegmentsAtTheirHeight)
{
    // The fixture still has its general height of 0, so this is the case on the ground.
    const TrackPaintResult entry = Paint(52, 88, 0, 0);
    // These four are the segments missing from the entry's mask {2, 4, 6, 7, 8}. A mask can't tell
    // an untouched segment from one set to a height, so they are checked here one by one.
    for (int s : {0, 1, 3, 5}) {
        EXPECT_EQ(entry.state.slots[s].height, 48) << s;
        EXPECT_EQ(entry.state.slots[s].slope, kSupportSlopeFlat) << s;
    }
    m_generalHeight = 48;   // level with the ground: the post path leaves them
    const TrackPaintResult post = Paint(52, 88, 0, 0);
    // Off the ground the same four keep the 0 they had before the tile was painted.
    for (int s : {0, 1, 3, 5})
        EXPECT_EQ(post.state.slots[s].height, 0) << s;
    // Segment 8 is claimed on the ground but not here, so it is left alone as well.
    EXPECT_EQ(post.state.slots[8].height, 0);
    // Back on the ground for the next painting; the setting stays with the fixture until it is
    // changed.
    m_generalHeight = 0;
    // A blank tile of the large helix marks its three segments on the ground only.
    const TrackPaintResult blank = Paint(52, 92, 1, 1);
    // The tile leaves no call behind, so its segments are the only trace of which path it took.
    EXPECT_TRUE(blank.calls.empty());
    for (int s : {2, 6, 8})
        EXPECT_EQ(blank.state.slots[s].height, 48) << s;
    // Well above the element's 48, unlike the equal height used for the entry.
    m_generalHeight = 100;
    const TrackPaintResult high = Paint(52, 92, 1, 1);
    for (int s : {2, 6, 8})
        EXPECT_EQ(high.state.slots[s].height, 0) << s;
    // The tile's own clearance would give 48 + 32 = 80; since 100 is higher it stays.
    EXPECT_EQ(high.state.slots[kSupportSlotGeneral].height, 100);
    m_generalHeight = 0;
}

// The large helix is two halves of seven tiles, and the second half is the first of the next
// direction. Types 93 and 91 walk 92 and 94 backwards.
TEST_F(Ride52PaintTest, FourteenTileHelices)
{
    const TrackCaseSetup ground{};
    const TrackCaseSetup level{.generalBefore = 48};
    // Five pictures a half: sequences 0, 3, 5 and 6 take numbers 0, 2, 3 and 4. Type 92 in
    // direction 1 at sequence 6 is 23704 + 5 + 4 = 23713, the very tile on which 93 in direction 0
    // starts. Posts again go with the tunnel at the ends, extra 1 with +0 and extra 7 with +8. A
    // post can stand on an edge segment too, 7 in the case at sequence 5. Unlike in the small
    // helix, the entry claims segment 8 both on and off the ground.
    const TrackPaintCase cases[] = {
        {"A0's entry on the ground", 92, 0, 0, ground,
         Join({Pair(23704, "32,20,3 @0,6,0"), Pair(23724, "32,20,1 @0,6,27"), {"Blocks style0", "Tunnel side0 type6 +0"}}),
         80, Segs({2, 4, 6, 7, 8})},
        {"... off it: the post, the tunnel still at 0", 92, 0, 0, level,
         Join({Pair(23704, "32,20,3 @0,6,0"), Pair(23724, "32,20,1 @0,6,27"),
               {"Post seg4 type1 extra1", "Tunnel side0 type6 +0"}}),
         80, Segs({2, 4, 6, 7, 8})},
        {"a blank tile draws nothing", 92, 0, 1, ground, {}, 80, 0},
        {"the middle tile off the ground: no support", 92, 0, 3, level,
         Join({Pair(23706, "16,16,3 @0,0,0"), Pair(23726, "16,16,1 @0,0,27")}), 80, Segs({0, 4, 5, 6})},
        {"a post on an edge segment", 92, 0, 5, level,
         Join({Pair(23707, "16,32,3 @16,0,0"), Pair(23727, "16,32,1 @16,0,27"), {"Post seg7 type2 extra5"}}), 80,
         Segs({1, 3, 4, 5, 7, 8})},
        {"the half's high end: the tunnel 8 up off the ground", 92, 0, 6, level,
         Join({Pair(23708, "20,32,3 @6,0,0"), Pair(23728, "20,32,1 @6,0,27"),
               {"Post seg4 type2 extra7", "Tunnel side1 type6 +8"}}),
         80, Segs({1, 4, 5, 7, 8})},
        {"93 in direction 0 starts on 92's last tile", 93, 0, 0, level,
         Join({Pair(23713, "32,20,3 @0,6,0"), {"Post seg4 type1 extra7", "Tunnel side0 type6 +8"}}), 80,
         Segs({0, 4, 5, 6, 7})},
        {"... as 92 draws it in direction 1 at sequence 6", 92, 1, 6, level,
         Join({Pair(23713, "32,20,3 @0,6,0"), {"Post seg4 type1 extra7", "Tunnel side0 type6 +8"}}), 80,
         Segs({0, 4, 5, 6, 7})},
        {"A2's upper boxes climb", 92, 2, 5, ground,
         Join({Pair(23717, "16,32,3 @0,0,0"), Pair(23732, "16,32,1 @0,0,33"), {"Blocks style2"}}), 80,
         Segs({0, 2, 4, 5, 6, 8})},
        {"B0's entry: the post and upper box of A0's exit, the raised tunnel", 94, 0, 0, level,
         Join({Pair(23734, "32,20,3 @0,6,0"), Pair(23754, "32,20,1 @0,6,27"),
               {"Post seg4 type1 extra7", "Tunnel side0 type6 +8"}}),
         80, Segs({2, 4, 6, 7, 8})},
        {"B0's exit: the plain tunnel", 94, 0, 6, level,
         Join({Pair(23738, "20,32,3 @6,0,0"), Pair(23758, "20,32,1 @6,0,27"),
               {"Post seg4 type2 extra1", "Tunnel side1 type6 +0"}}),
         80, Segs({1, 4, 5, 7, 8})},
        {"B2's entry, 33 up", 94, 2, 0, ground,
         Join({Pair(23744, "32,27,3 @0,2,0"), Pair(23759, "32,27,1 @0,2,33"), {"Blocks style0"}}), 80,
         Segs({1, 4, 5, 6, 7})},
        {"91 draws 94 backwards", 91, 3, 13, level,
         Join({Pair(23749, "20,32,3 @6,0,0"), {"Post seg4 type2 extra7", "Tunnel side1 type6 +8"}}), 80,
         Segs({0, 4, 5, 6, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(52, c);
}

// The timber carries the supports colour as its primary colour with the
// rest of the track colour word; the rails the track colour word.
TEST_F(Ride52PaintTest, TheTimberTakesTheSupportsColour)
{
    // The primary colour sits from bit 19 up and the second from bit 24. Two different numbers, 7
    // and 11, show which of them is replaced and which is kept.
    g_aTrackColours[TrackColour::Track] = 0xA0000000u | 7u << 19 | 11u << 24;
    // Only the 22 may reach the timber; the top bits differ from the track word's, so taking this
    // word whole would also fail.
    g_aTrackColours[TrackColour::Supports] = 0x20000000u | 22u << 19;
    const TrackPaintResult r = Paint(52, 0, 0);
    // Both images are read below, so the test stops here if there are fewer.
    ASSERT_GE(r.images.size(), 2u);
    // The track word with 7 replaced by 22: the 11 and the top bits still come from the track.
    EXPECT_EQ(r.images[0], 0xA0000000u | 22u << 19 | 11u << 24 | 23792);
    EXPECT_EQ(r.images[1], 0xA0000000u | 7u << 19 | 11u << 24 | (23792 + 870));
    // The device beside track type 114 takes the third colour word alone.
    g_aTrackColours[TrackColour::Third] = 0x20000000u | 3u << 19;
    const TrackPaintResult device = Paint(52, 114, 1);
    // Timber and rails, then the device's three pictures, which is why the loop starts at 2.
    ASSERT_EQ(device.images.size(), 5u);
    for (size_t i = 2; i < 5; ++i)
        EXPECT_EQ(device.images[i] & ~0x7FFFFu, 0x20000000u | 3u << 19) << i;
}

// The banked one-tile slopes hang the top piece behind the rails of their
// first pair in directions 1 and 2, as the steep pieces do.
TEST_F(Ride52PaintTest, BankedSlopesHangTheTopPieceInDirectionsOneAndTwo)
{
    // Two types and the two that draw them turned round: 115 draws 111, and 116 draws 110.
    for (int trackType : {110, 111, 115, 116})
        for (int d = 0; d < 4; ++d) {
            const TrackPaintResult r = Paint(52, trackType, d);
            // The direction whose pictures are drawn, which decides the matter, not the element's
            // own. Type 115 in direction 0 draws direction 2 and hangs the top piece; in direction
            // 1 it draws 3 and does not.
            const int own = trackType >= 115 ? (d + 2) & 3 : d;
            if (own == 1 || own == 2) {
                // Asserted because the next line reads through the pointer.
                ASSERT_NE(g_pSupportTopParent, nullptr) << trackType << " " << d;
                // Image 0 is the timber and image 1 its rails, so the parent must be the child of
                // the first pair, not the pair's head or the near pair.
                EXPECT_EQ(g_pSupportTopParent->imageId, r.images.at(1)) << trackType << " " << d;
            } else {
                // Direction 3 is painted right after 2, which sets the pointer for 110 and 111, so
                // this also checks that no parent is left over from the painting before.
                EXPECT_EQ(g_pSupportTopParent, nullptr) << trackType << " " << d;
            }
        }
}

// The steep pieces in directions 1 and 2 hang the block supports' top piece
// behind the rails of their first pair; no other piece does.
TEST_F(Ride52PaintTest, SteepPiecesHangTheTopPieceBehindTheirFirstRails)
{
    // Six steep types come first, then six others (gentle slopes, level track, banking and a
    // banked slope) that must leave the pointer null in all four directions.
    for (int trackType : {5, 7, 8, 11, 13, 14, 4, 6, 9, 0, 18, 225})
        for (int d = 0; d < 4; ++d) {
            const TrackPaintResult r = Paint(52, trackType, d);
            const bool steep = trackType == 5 || trackType == 7 || trackType == 8 || trackType == 11
                || trackType == 13 || trackType == 14;
            // Types 10 to 15 are drawn from their counterpart half a circle on: 13 in direction 0
            // draws 8 in direction 2, so its top piece hangs although the element's own direction
            // is 0.
            const int own = trackType >= 10 && trackType <= 15 ? (d + 2) & 3 : d;
            // Both conditions count: type 7 in direction 0 is steep and type 4 in direction 1 is
            // turned the right way, yet neither may set a parent.
            if (steep && (own == 1 || own == 2)) {
                ASSERT_NE(g_pSupportTopParent, nullptr) << trackType << " " << d;
                EXPECT_EQ(g_pSupportTopParent->imageId, r.images.at(1)) << trackType << " " << d;
            } else {
                EXPECT_EQ(g_pSupportTopParent, nullptr) << trackType << " " << d;
            }
        }
}

} // namespace
