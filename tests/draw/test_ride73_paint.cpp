// Ride type 73's painters through the recording session, one table a family
// of pieces: the one-tile pieces, descents and stations; the seven-tile
// turns; the S-bends, ten-tile pieces and four-tile turns; the three- and
// four-tile pieces; the whole-tile pieces, banked seven-tile turns, the
// trackside device and the vertical shaft; the turns to the diagonal; the
// two-by-two diagonal pieces and those that raise one edge.
#include <gtest/gtest.h>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

// Shared by the tables and by the direct Paint call in the preview test, so that both reach the
// same painters.
constexpr int kRideType = 73;
// Adds one helper to the common fixture, so that a test can hand its whole table over as a braced
// list without naming an array.
class Ride73PaintTest : public TrackPainterFixture {
protected:
    // The list does not own its rows: they live in a temporary array until the call that was given
    // them ends. Looping here is fine, but keeping the list for later would leave it pointing at
    // dead rows.
    void ExpectAll(std::initializer_list<TrackPaintCase> cases)
    {
        for (const TrackPaintCase& c : cases)
            ExpectCase(kRideType, c);
    }
};
// Expected for stations, the trackside device, the whole-tile pieces and a few middle tiles of
// longer pieces.
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): the tile beyond the near edge of a station along
// y at view rotation 0 is (1, 2).
constexpr uint16_t kBesideY = 2 << 8 | 1;
// Straight pieces in directions 0 and 2. Wider pieces add to these: 18 in direction 2 also blocks
// 0, 1 and 5.
const int kAlongX = TrackSegments({4, 6, 7});
// The same for directions 1 and 3, where 5 and 8 take the place of 6 and 7 beside the centre
// segment 4.
const int kAlongY = TrackSegments({4, 5, 8});

// Types drawn from their far end turn by two directions: 13 in direction 3 is 8 in direction (3 +
// 2) & 3 = 1 and shows 8's images 26630 and 26627. On a lift chain slopes move on by 52, so 26618
// becomes 26670, and where a steep tile has two tall images both must move: 26682 and 26679. Flat
// track does not follow that rule: it changes from 26602 to 26604, the image the stations draw. 26
// and 216 have no chain picture, so the setting must leave them alone.
TEST_F(Ride73PaintTest, OneTilePiecesAndStations)
{
    // General heights start at 48: the gentle slope's 120 is 48 + 72, the steep one's 168 is 48 +
    // 120. The last row chooses its height so that 0xFFFF - 48 plus the flat clearance 48 is
    // exactly 0xFFFF, the value that means no support height. For stations, an entrance at (1, 2)
    // keeps the near strip at the far strip's image only if it belongs to the same station; with
    // station 1 set and the element in station 0, StationNextImage is still called and the strip
    // is 22404 beside 22402.
    ExpectAll({
        {"gentle slope in full: segments, then the checkered post", 4, 0, 0, {},
         {"W 26616+29 32,20,4 @0,6,16", "Checkered seg6 type11 extra0 +56", "Tunnel side0 type4 -8"}, 120, kAlongX},
        {"10 in direction 0 is 4 in direction 2", 10, 0, 0, {},
         {"W 26618+29 32,20,4 @0,6,16", "Checkered seg7 type11 extra0 +56", "Tunnel side0 type5 +8"}, 120, kAlongX},
        {"... on a lift chain 52 on", 10, 0, 0, {.chain = true},
         {"W 26670+29 32,20,4 @0,6,16", "Checkered seg7 type11 extra0 +56", "Tunnel side0 type5 +8"}, 120, kAlongX},
        {"steep to gentle along y on a lift chain: both tall images 52 on", 8, 1, 0, {.chain = true},
         {"W 26682+29 10,32,50 @10,0,-18", "W 26679+29 2,32,50 @4,0,-18", "Checkered seg8 type11 extra0 +70",
          "Tunnel side1 type5 +24"},
         136, kAlongY},
        {"13 in direction 3 is 8 in direction 1", 13, 3, 0, {},
         {"W 26630+29 10,32,50 @10,0,-18", "W 26627+29 2,32,50 @4,0,-18", "Checkered seg8 type11 extra0 +70",
          "Tunnel side1 type5 +24"},
         136, kAlongY},
        {"gentle to steep draws no post", 14, 0, 0, {},
         {"W 26625+29 32,10,50 @0,10,-18", "W 26622+29 32,2,50 @0,4,-18", "Tunnel side0 type5 +24"}, 136, kAlongX},
        {"11 in direction 1 is 5 in direction 3", 11, 1, 0, {}, {"W 26635+29 20,32,4 @6,0,64", "Tunnel side1 type4 -8"},
         168, kAlongY},
        {"steep in direction 2: one tall image", 5, 2, 0, {}, {"W 26634+29 32,2,82 @0,4,-18", "Tunnel side0 type5 +56"},
         168, kAlongX},
        {"gentle to level along y: tunnel type 13", 9, 1, 0, {},
         {"W 26613+29 20,32,4 @6,0,8", "Checkered seg8 type11 extra0 +46", "Tunnel side1 type13 +8"}, 104, kAlongY},
        {"flat in direction 2 as in 0; on a lift chain the station track's image", 0, 2, 0, {.chain = true},
         {"W 26604+29 32,20,4 @0,6,0", "Checkered seg4 type11 extra0 +38", "Tunnel side0 type3 +0"}, 96, kAlongX},
        {"216 draws what 99 draws, lift chain or not", 216, 1, 0, {.chain = true},
         {"W 26607+29 20,32,4 @6,0,0", "Checkered seg4 type11 extra0 +38", "Tunnel side1 type3 +0"}, 96, kAlongY},
        {"21 in direction 0 is 18 in direction 2: the edge towards -y", 21, 0, 0, {},
         {"W 26706+29 32,20,4 @0,6,0", "Checkered seg4 type11 extra0 +38", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({0, 1, 4, 5, 6, 7})},
        {"28 in direction 1 is 27 in direction 3, which covers the other edge", 28, 1, 0, {},
         {"W 26727+29 20,32,4 @6,0,8", "Checkered seg5 type11 extra0 +46", "Tunnel side1 type3 -8"}, 104,
         TrackSegments({1, 3, 4, 5, 7, 8})},
        {"26 in direction 1 in full, no lift chain picture", 26, 1, 0, {.chain = true},
         {"W 26721+29 20,32,4 @6,0,8", "Checkered seg8 type11 extra0 +46", "Tunnel side1 type13 +8"}, 104,
         TrackSegments({1, 3, 4, 5, 7, 8})},
        {"a tile where the checkered post stands not: segments and clearance all the same", 4, 0, 0,
         {.tileX = 96},
         {"W 26616+29 32,20,4 @0,6,16", "Checkered seg6 type11 extra0 +56", "Tunnel side0 type4 -8"}, 120, kAlongX, 0},
        {"middle station along x, nothing beside", 2, 0, 0, {},
         {"StationSetStyle flags3", "W 22469+0 32,28,2 @0,2,0", "W 26604+29 32,20,4 @0,6,0",
          "C 22461+29 32,20,4 @0,6,0 from0,6", "Post seg5 type11 extra0", "Post seg8 type11 extra0",
          "Tunnel side0 type9 +0", "StationNextImage", "P 22403+6 32,8,2 @0,0", "StationFence +6 along0 offset6",
          "P 22401+6 32,8,2 @0,24", "P 22433+8 32,1,8 @0,31", "StationPlatform +8 direction3 offset8",
          "P 22413+8 1,8,8 @31,0"},
         96, kAll},
        {"end station in direction 3, bit 7 and the entrance behind", 1, 3, 0, {.byte5 = 0x80, .entrance = kBesideY},
         {"StationSetStyle flags3", "W 22470+0 28,32,2 @2,0,0", "W 26605+29 20,32,4 @6,0,0",
          "C 22462+29 20,32,4 @6,0,0 from6,0", "Post seg6 type11 extra0", "Post seg7 type11 extra0",
          "Tunnel side1 type9 +0", "P 22430+6 8,32,2 @0,0", "StationFence +6 along1 offset6",
          "P 22430+6 8,32,2 @24,0", "P 22432+8 1,32,8 @31,0", "StationPlatform +8 direction2 offset8"},
         96, kAll},
        {"the entrance of another station steps the fence", 3, 1, 0, {.entrance = kBesideY, .station = 1},
         {"StationSetStyle flags3", "W 22470+0 28,32,2 @2,0,0", "W 26605+29 20,32,4 @6,0,0",
          "C 22462+29 20,32,4 @6,0,0 from6,0", "Post seg6 type11 extra0", "Post seg7 type11 extra0",
          "Tunnel side1 type9 +0", "StationNextImage", "P 22404+6 8,32,2 @0,0", "StationFence +6 along1 offset6",
          "P 22402+6 8,32,2 @24,0", "P 22432+8 1,32,8 @31,0", "StationPlatform +8 direction2 offset8"},
         96, kAll},
        {"an end station under the surface: no platform, the extra edge still", 1, 1, 0, {.surface = 0},
         {"StationSetStyle flags3", "W 22470+0 28,32,2 @2,0,0", "W 26605+29 20,32,4 @6,0,0",
          "C 22462+29 20,32,4 @6,0,0 from6,0", "Post seg6 type11 extra0", "Post seg7 type11 extra0",
          "Tunnel side1 type9 +0", "StationNextImage", "P 22404+6 8,32,2 @0,0", "StationFence +6 along1 offset6",
          "P 22402+6 8,32,2 @24,0", "P 22424+8 8,1,8 @0,31"},
         96, kAll},
        {"a track type it lacks draws nothing", 50, 0, 0, {}, {}, 0, 0},
        {"... nor one beyond its pieces", 172, 0, 0, {}, {}, 0, 0},
        {"a one-tile piece beyond its tile draws nothing", 4, 0, 1, {}, {}, 0, 0},
        {"height + clearance 0xFFFF: none", 0, 0, 0, {.height = 0xFFFF - 48},
         {"W 26602+29 32,20,4 @0,6,0", "Checkered seg4 type11 extra0 +38", "Tunnel side0 type3 +0"}, 0xFFFF, kAlongX},
    });
}

// A mirrored turn is looked up one direction on, but its tiles are not simply counted backwards.
// Sequence 0 maps to 6 and 6 to 0, the middle tile 3 stays, and 2 maps to 5, not to 6 - 2 = 4: 22
// in direction 3, sequence 2 is 23 in direction (3 + 1) & 3 = 0, sequence 5. Reversing the number
// would pick a tile that is only grazed and has no picture.
TEST_F(Ride73PaintTest, SevenTileTurns)
{
    // Sequences 1 and 4 have no picture, which leaves five a direction in the order 0, 2, 3, 5, 6.
    // So 16's first tile, 17's last in direction 1, is 26732 + 5 + 4 = 26741, and 36 in direction
    // 1, sequence 3 is 35's middle tile in direction 2: 26976 + 10 + 2 = 26988. On the sloped
    // turns the middle tile clears 80 (128 - 48), the tiles around it 88, including the grazed
    // ones that draw nothing.
    ExpectAll({
        {"16 in direction 0, sequence 0 is 17 in direction 1, sequence 6", 16, 0, 0, {},
         {"W 26741+29 32,20,4 @0,6,0", "Post seg4 type11 extra0 +38", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({0, 4, 6, 7, 8})},
        {"... and its sequence 6 17's first tile, without a tunnel", 16, 0, 6, {},
         {"W 26737+29 20,32,4 @6,0,0", "Post seg4 type11 extra0 +38"}, 96, TrackSegments({3, 4, 5, 6, 8})},
        {"a level turn's tile whose box lies at 0, 0", 17, 0, 3, {}, {"P 26734+29 16,16,4 @0,0"}, 96,
         TrackSegments({0, 4, 5, 6})},
        {"22 in direction 3, sequence 2 is 23 in direction 0, sequence 5", 22, 3, 2, {},
         {"W 26779+29 16,32,4 @16,0,0"}, 96, TrackSegments({1, 3, 4, 5, 7, 8})},
        {"36 in direction 1, sequence 3 is 35's middle tile: less clearance", 36, 1, 3, {},
         {"P 26988+29 16,16,4 @16,16"}, 128, TrackSegments({3, 4, 7, 8})},
        {"34 in direction 0, sequence 0: the falling turn counts its images down", 34, 0, 0, {},
         {"P 26996+29 32,20,4 @0,6", "Post seg4 type11 extra0 +48", "Tunnel side0 type4 -8"}, 136,
         TrackSegments({0, 4, 6, 7, 8})},
        {"the falling turn's last tile in direction 0", 37, 0, 6, {},
         {"P 27011+29 20,32,4 @6,0", "Post seg4 type11 extra0 +48", "Tunnel side1 type4 -8"}, 136,
         TrackSegments({1, 4, 5, 6, 8})},
        {"a rising turn's first tile", 35, 0, 0, {},
         {"P 26976+29 32,20,4 @0,6", "Post seg4 type11 extra0 +48", "Tunnel side0 type4 -8"}, 136,
         TrackSegments({2, 4, 5, 6, 7})},
        {"a tile the track only grazes clears", 23, 1, 1, {}, {}, 96, 0},
        {"... on a sloped turn more", 35, 0, 4, {}, {}, 136, 0},
        {"the lift chain changes nothing", 17, 0, 0, {.chain = true},
         {"W 26732+29 32,20,4 @0,6,0", "Post seg4 type11 extra0 +38", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({2, 4, 5, 6, 7})},
        {"no tunnel at the start in direction 2", 17, 2, 0, {},
         {"W 26742+29 32,20,4 @0,6,0", "Post seg4 type11 extra0 +38"}, 96, TrackSegments({1, 4, 6, 7, 8})},
        {"a tile beyond the piece draws nothing", 17, 0, 7, {}, {}, 0, 0},
        {"height + clearance 0xFFFF: none", 35, 0, 3, {.height = 0xFFFF - 80}, {"P 26978+29 16,16,4 @0,0"}, 0xFFFF,
         TrackSegments({0, 4, 5, 6})},
    });
}

// The S-bends and ten-tile pieces are their own mirrors: turned by two, the tiles do count
// backwards, 3 - n for 39 and 9 - n for 40. The quarter turns instead change to a partner type one
// direction on and exchange only their ends, 0 with 3, while 1 and 2 stay: 44 in direction 1,
// sequence 0 is 45 in direction 2, sequence 3, but 48's sequence 2 is still 47's third tile.
TEST_F(Ride73PaintTest, SBendsTenTilePiecesAndQuarterTurns)
{
    // Pictures are counted without the tiles that have none. In the ten-tile pieces sequences 4
    // and 5 only clear, so the last tile, sequence 9, is 27064 + 7 = 27071 and not + 9. In the
    // quarter turns tile 1 is the empty one, which leaves three pictures a direction. The S-bends
    // have a picture on each of their four tiles and pictures for two directions: 38 in direction
    // 3, sequence 0 becomes direction 1, sequence 3, which is 26695.
    ExpectAll({
        {"38 in direction 3, sequence 0 is 38's last tile along y", 38, 3, 0, {},
         {"W 26695+29 20,32,4 @6,0,0", "Post seg4 type11 extra0 +38", "Tunnel side1 type3 +0"}, 96,
         TrackSegments({1, 4, 5, 8})},
        {"39 in direction 2, sequence 1 is its direction 0, sequence 2: no post", 39, 2, 1, {},
         {"P 26698+29 32,26,4 @0,0"}, 96, TrackSegments({0, 1, 4, 5, 6, 7})},
        {"an S-bend's post on an edge segment", 38, 0, 1, {},
         {"P 26689+29 32,26,4 @0,0", "Post seg5 type11 extra0 +38"}, 96, TrackSegments({0, 1, 4, 5, 6, 7})},
        {"40 in direction 2, sequence 0 is its last tile along x", 40, 2, 0, {},
         {"W 27071+29 32,2,4 @0,29,0 from0,6", "Post seg7 type11 extra0 +49"}, 120,
         TrackSegments({0, 2, 3, 4, 5, 6, 7, 8})},
        {"... and sequence 9 its first, with the tunnel", 40, 2, 9, {},
         {"W 27064+29 32,2,4 @0,29,0 from0,6", "Post seg6 type11 extra0 +49", "Tunnel side0 type4 -8"}, 120,
         TrackSegments({0, 1, 3, 4, 5, 6, 7, 8})},
        {"a tall tile from just above the element", 41, 1, 2, {}, {"W 27085+2 2,4,120 @0,10,0 from16,10"}, 216,
         TrackSegments({1, 4, 5, 7})},
        {"a tile under the top with its box reaching down", 40, 0, 3, {}, {"W 27067+34 32,2,4 @0,0,-40"}, 112,
         TrackSegments({0, 1, 4, 5, 6, 7})},
        {"the top's two tiles only clear", 41, 3, 4, {}, {}, 112, 0},
        {"... in every direction", 40, 1, 5, {}, {}, 112, 0},
        {"44 in direction 1, sequence 0 is 45 in direction 2, sequence 3", 44, 1, 0, {},
         {"W 26772+29 20,32,4 @6,0,0", "Post seg4 type11 extra0 +38"}, 96, TrackSegments({2, 4, 5, 7, 8})},
        {"42 in direction 0, sequence 0 is 43 in direction 1, sequence 3", 42, 0, 0, {},
         {"W 26757+29 32,20,4 @0,6,0", "Post seg4 type11 extra0 +38", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({0, 4, 6, 7, 8})},
        {"43's tile at 0, 0 without a box of its own", 43, 2, 2, {}, {"P 26759+29 16,16,4 @0,0"}, 96,
         TrackSegments({0, 4, 5, 6})},
        {"... 45's with one", 45, 2, 2, {}, {"W 26771+29 16,16,4 @0,0,0"}, 96, TrackSegments({0, 4, 5, 6})},
        {"a rising quarter turn's last tile", 47, 0, 3, {},
         {"P 26961+29 20,32,4 @6,0", "Post seg4 type11 extra0 +46", "Tunnel side1 type5 +8"}, 136,
         TrackSegments({1, 4, 5, 6, 8})},
        {"48 in direction 3, sequence 2 is 47's third tile: nothing but clearance", 48, 3, 2, {}, {}, 120, 0},
        {"46 in direction 3, sequence 1 is 49's second tile", 46, 3, 1, {}, {}, 120, 0},
        {"a level quarter turn's grazed tile", 43, 0, 1, {}, {}, 96, 0},
        {"a ten-tile piece beyond its tiles draws nothing", 41, 0, 10, {}, {}, 0, 0},
    });
}

// The partners here are reached in different ways. 54 turns 52 by two and counts its three tiles
// backwards, so its sequence 0 shows 27042 and its sequence 2 shows 27040. 60 is 59 one direction
// on, its middle tile staying in the middle: direction 2 becomes 3. 61 is 58 three directions on:
// direction 0 becomes 3, and its first tile shows 27096 + 3 * 3 + 2 = 27107.
TEST_F(Ride73PaintTest, ThreeAndFourTilePieces)
{
    // The calls must come in the order listed. 52's low end has a post standing at the tile's
    // base, so it carries no offset and the image is drawn at +0, while the high end has image at
    // +29 and post at +38. 57 counts 56's tiles backwards: sequence 0 shows 27123 and sequence 2
    // shows 27121. The tallest box, 120 high from just above the element, goes with the largest
    // clearance, 216 - 48 = 168.
    ExpectAll({
        {"54 in direction 2, sequence 0 is 52's low end: its post first", 54, 2, 0, {},
         {"P 27042+0 32,20,4 @0,6", "Post seg4 type11 extra0"}, 96, TrackSegments({2, 3, 4, 6, 7, 8})},
        {"... and sequence 2 52's high end: segments, post, tunnel", 54, 2, 2, {},
         {"P 27040+29 32,20,4 @0,6", "Post seg4 type11 extra0 +38", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({2, 3, 4, 6, 7, 8})},
        {"53 in direction 3, sequence 2 is 55's low end along y", 53, 3, 2, {},
         {"P 27061+0 20,32,4 @6,0", "Post seg4 type11 extra0"}, 96, TrackSegments({1, 3, 4, 5, 7, 8})},
        {"53 covers the other side from 52", 53, 0, 0, {},
         {"P 27052+29 32,20,4 @0,6", "Post seg4 type11 extra0 +38", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({0, 1, 4, 5, 6, 7})},
        {"a middle tile carries no post, lift chain or not", 52, 1, 1, {.chain = true}, {"P 27047+29 20,32,4 @6,0"}, 96,
         TrackSegments({1, 3, 4, 5, 7, 8})},
        {"57 in direction 0, sequence 0 is 56's last tile", 57, 0, 0, {},
         {"W 27123+34 32,20,4 @0,6,0", "Tunnel side0 type3 +32"}, 112, TrackSegments({4, 6, 7})},
        {"... and its sequence 2 covers every segment", 57, 0, 2, {}, {"W 27121+29 32,2,4 @0,29,0"}, 136, kAll},
        {"56's tall tile clears the most", 56, 0, 2, {}, {"W 27122+2 5,2,120 @16,29,0 from16,0"}, 216,
         TrackSegments({1, 3, 4, 5, 7, 8})},
        {"56's first tile along y", 56, 3, 0, {},
         {"W 27135+29 20,32,4 @6,0,16 from6,0", "Post seg5 type11 extra0 +56", "Tunnel side1 type4 -8"}, 120,
         TrackSegments({4, 5, 8})},
        {"61 in direction 0, sequence 0 is 58's last tile in direction 3", 61, 0, 0, {},
         {"W 27107+29 32,20,4 @0,6,10", "Post seg4 type11 extra0 +28", "Tunnel side0 type3 +40"}, 112,
         TrackSegments({0, 1, 2, 4, 5, 6, 7})},
        {"58's first tile: segments, then the post", 58, 0, 0, {},
         {"W 27096+29 32,20,4 @0,6,4", "Post seg4 type11 extra0 +44", "Tunnel side0 type3 +0"}, 112,
         TrackSegments({0, 2, 3, 4, 6, 7, 8})},
        {"60 in direction 2, sequence 1 is 59's middle tile in direction 3", 60, 2, 1, {},
         {"W 27118+14 20,20,4 @6,6,10"}, 136, kAll},
        {"a four-tile piece beyond its tiles draws nothing", 56, 0, 4, {}, {}, 0, 0},
    });
}

// The banked turns map like the level ones: 104 in direction 0, sequence 0 is 103's last tile in
// direction 1, 27136 + 5 + 4 = 27145. 102 maps to 105 in the same way, (3 + 1) & 3 = 0, but 105 is
// high at its first tile and low at its last, the reverse of 103. So its first tile has the post
// at +56 and the tunnel at +16, its last the post at +44 and the tunnel at +0.
TEST_F(Ride73PaintTest, WholeTileBankedTurnsDeviceAndShaft)
{
    // The device's pictures follow direction and byte 5. At rest the last one is 25664 plus the
    // direction, 25667 in direction 3; with 0x30 in byte 5 it is four further on, 25668 in
    // direction 0, while 0x10 leaves it at rest. The pair drawn before it is 25670 plus the
    // direction whatever byte 5 holds. In the shaft pieces only the first tile draws; the second
    // leaves even the general height untouched, hence 0 and 0 rather than a height.
    ExpectAll({
        {"95 in direction 3 is 98 in direction 0: two tunnels", 95, 3, 0, {},
         {"W 26956+5 28,28,4 @2,2,0", "W 26952+5 28,28,2 @2,2,99", "Tunnel side0 type4 +56", "Tunnel side1 type4 -8"},
         152, kAll},
        {"96 in direction 2 pushes none", 96, 2, 0, {}, {"W 26950+5 28,28,4 @2,2,0", "W 26946+5 28,28,2 @2,2,99"}, 152,
         kAll},
        {"104 in direction 0, sequence 0 is 103's last tile in direction 1", 104, 0, 0, {},
         {"W 27145+29 32,20,4 @0,6,14", "Post seg4 type11 extra0 +56", "Tunnel side0 type3 +16"}, 96,
         TrackSegments({0, 4, 6, 7, 8})},
        {"102 in direction 3, sequence 0: 105 takes its ends from the other end", 102, 3, 0, {},
         {"W 27160+29 20,32,4 @6,0,6", "Post seg4 type11 extra0 +44", "Tunnel side1 type3 +0"}, 96,
         TrackSegments({1, 4, 5, 6, 8})},
        {"105's first tile", 105, 0, 0, {},
         {"W 27156+29 32,20,4 @0,6,14", "Post seg4 type11 extra0 +56", "Tunnel side0 type3 +16"}, 96,
         TrackSegments({2, 4, 5, 6, 7})},
        {"a banked turn's tile at 0, 0 keeps its box", 103, 0, 3, {}, {"W 27138+29 16,16,4 @0,0,14"}, 96,
         TrackSegments({0, 4, 5, 6})},
        {"a banked turn's grazed tile only clears", 103, 0, 4, {}, {}, 96, 0},
        {"the device at rest", 114, 0, 0, {},
         {"P 22471+0 32,32,2 @0,0", "Post seg5 type11 extra0", "Post seg8 type11 extra0", "W 26602+29 32,20,4 @0,6,0",
          "Tunnel side0 type3 +0", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31", "P 25664+3 1,1,20 @6,0"},
         112, kAll},
        {"... while a passing vehicle's countdown runs, no lift chain picture", 114, 0, 0,
         {.chain = true, .byte5 = 0x30},
         {"P 22471+0 32,32,2 @0,0", "Post seg5 type11 extra0", "Post seg8 type11 extra0", "W 26602+29 32,20,4 @0,6,0",
          "Tunnel side0 type3 +0", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31", "P 25668+3 1,1,20 @6,0"},
         112, kAll},
        {"the device along y", 114, 3, 0, {.byte5 = 0x10},
         {"P 22471+0 32,32,2 @0,0", "Post seg6 type11 extra0", "Post seg7 type11 extra0", "W 26603+29 20,32,4 @6,0,0",
          "Tunnel side1 type3 +0", "P 25673+3 1,1,20 @0,26", "P 25673+3 1,1,20 @31,26", "P 25667+3 1,1,20 @31,6"},
         112, kAll},
        {"into the shaft: the vertical entry", 126, 0, 0, {.chain = true},
         {"W 26656+29 32,20,4 @0,6,32", "Tunnel side2 type6 +32"}, 80, kAlongX},
        {"... whose second tile draws nothing", 126, 0, 1, {}, {}, 0, 0},
        {"127 in direction 0 is 126 in direction 2", 127, 0, 0, {.chain = true},
         {"W 26658+29 32,2,32 @0,4,-18", "Tunnel side2 type6 +32"}, 80, kAlongX},
        {"128 in direction 1 is 129 in direction 3", 128, 1, 0, {.chain = true},
         {"W 26645+29 2,32,56 @4,0,-18", "Tunnel side2 type6 +56"}, 120, kAlongY},
        {"... and its second tile nothing", 128, 1, 1, {}, {}, 0, 0},
        {"129 in direction 1: the vertical entry, then a tunnel", 129, 1, 0, {},
         {"W 26639+29 20,32,4 @6,0,56", "Tunnel side2 type6 +56", "Tunnel side1 type4 -8"}, 120, kAlongY},
        {"131 in direction 0 is 130 in direction 2: no vertical entry", 131, 0, 0, {},
         {"W 26642+29 32,2,56 @0,4,-18", "Tunnel side0 type5 +48"}, 144, kAlongX},
        {"... and its second tile nothing", 131, 0, 1, {}, {}, 0, 0},
    });
}

// The device tile draws five pictures: the floor, the track and three for the device. The floor
// alone has to keep a fixed colour word, while track and device take whatever the colour table
// holds.
TEST_F(Ride73PaintTest, TheDeviceFloorKeepsItsColoursOnAPreview)
{
    // All words get one value, so it does not matter which of them a picture uses: an id without
    // 0x21880000 can only come from a picture that ignores the table.
    for (uint32_t& word : g_aTrackColours)
        word = 0x21880000u;
    const TrackPaintResult r = Paint(kRideType, 114, 0);
    // Posts and tunnels are recorded as calls but are not images, so five is the full count; the
    // check also guards the index 4 used below.
    ASSERT_EQ(r.images.size(), 5u);
    // 0x20000000 in place of the word set above shows that the floor did not read the table.
    EXPECT_EQ(r.images[0], 0x20000000u | 22471);
    EXPECT_EQ(r.images[1], 0x21880000u | 26602);
    // The last of the three device pictures, at rest and in direction 0, so nothing is added to
    // 25664.
    EXPECT_EQ(r.images[4], 0x21880000u | 25664);
}

// 135 and 139 are their partners turned by two, 136 its partner turned by three, so 136 in
// direction 0 is 133 in direction 3. The tiles are exchanged by a fixed pairing and not by 4 - n:
// 0 becomes 4 and 3 becomes 1, but 1 becomes 2. 135's sequence 1 therefore shows 134's 26806 and
// its sequence 3 shows 26805.
TEST_F(Ride73PaintTest, TurnsToTheDiagonal)
{
    // Tile 3 has no picture, so a direction has four and the last tile, sequence 4, is the fourth
    // of them: 133 in direction 3 starts at 26824 and ends at 26827, and 137 in direction 3 ends
    // at 26900 + 3 * 4 + 3 = 26915. The general height stays 48 + 48 on the empty tile too, which
    // still blocks its segments.
    ExpectAll({
        {"a turn's fourth tile covers segments only", 133, 0, 3, {}, {}, 96, TrackSegments({1, 4, 5, 7})},
        {"136 in direction 0, sequence 0 is 133's last tile in direction 3", 136, 0, 0, {},
         {"W 26827+29 16,16,4 @0,16,0", "Post seg2 type11 extra0 +38"}, 96, TrackSegments({2, 4, 5, 6, 7, 8})},
        {"... and its sequence 4 133's first, with the tunnel", 136, 0, 4, {},
         {"W 26824+29 20,32,4 @6,0,0", "Post seg4 type11 extra0 +38", "Tunnel side1 type3 +0"}, 96,
         TrackSegments({4, 5, 8})},
        {"135 in direction 0, sequence 1 is 134 in direction 2, sequence 2: a box inside the tile", 135, 0, 1, {},
         {"W 26806+29 28,28,4 @4,4,0"}, 96, TrackSegments({2, 3, 4, 7, 8})},
        {"... and sequence 3 its second tile, 34 long", 135, 0, 3, {}, {"W 26805+29 34,16,4 @0,0,0"}, 96,
         TrackSegments({0, 1, 4, 5, 6, 7})},
        {"139 in direction 2, sequence 4 is 138's first tile: one segment more", 139, 2, 4, {},
         {"W 26884+29 32,20,4 @0,6,0", "Post seg4 type11 extra0 +38", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({4, 5, 6, 7})},
        {"137's first tile", 137, 0, 0, {},
         {"W 26900+29 32,20,4 @0,6,0", "Post seg4 type11 extra0 +38", "Tunnel side0 type3 +0"}, 96,
         TrackSegments({4, 6, 7, 8})},
        {"137's last tile in direction 3", 137, 3, 4, {}, {"W 26915+29 16,16,4 @0,16,0", "Post seg2 type11 extra0 +38"},
         96, TrackSegments({0, 2, 4, 5, 6, 7, 8})},
        {"the lift chain changes nothing", 133, 1, 1, {.chain = true}, {"W 26817+29 16,34,4 @0,0,0"}, 96,
         TrackSegments({0, 2, 4, 5, 6, 8})},
        {"a tile beyond the turn draws nothing", 140, 0, 5, {}, {}, 0, 0},
    });
}

// One picture serves the whole two-by-two piece, drawn from a tile that depends on the direction:
// sequence 1 in direction 0, 3 in direction 1, 2 in direction 2 and 0 in direction 3. The post
// stands on sequence 3 whatever the direction, at segment 1, 0, 2 or 3 for directions 0 to 3. So
// direction 1 is the one where image and post meet on the same tile, and in the others a row for
// sequence 3 expects a post alone.
TEST_F(Ride73PaintTest, TwoByTwoDiagonalPieces)
{
    // Pieces that raise one edge block a further segment on the last tile. In direction 0 that
    // tile blocks 1, 4, 5 and 7; 158 adds 3, while 159, of the second kind, adds 0. 170 in
    // direction 1 adds 1 to 0, 4, 5 and 6. 149 in direction 3 shows 26853, which 143 shows in
    // direction (3 + 2) & 3 = 1, but in direction 1 it has 26855 with a box raised by 64 and a
    // post extra of 28 where 143 has 36.
    ExpectAll({
        {"in direction 1 the first three tiles draw nothing", 141, 1, 0, {}, {}, 96, TrackSegments({3, 4, 7, 8})},
        {"... the last draws the image and the post", 141, 1, 3, {},
         {"W 26829+29 32,32,4 @-16,-16,0 from-16,-16", "Post seg0 type11 extra0 +38"}, 96,
         TrackSegments({0, 4, 5, 6})},
        {"a limited-brace post, its extra by the axis; 26853 keeps its box low", 143, 1, 3, {},
         {"W 26853+29 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type11 extra36 +38"}, 168,
         TrackSegments({0, 4, 5, 6})},
        {"... and along x", 143, 0, 3, {}, {"Limited seg1 type11 extra32 +38"}, 168, TrackSegments({1, 4, 5, 7})},
        {"149's partner image with its own extra", 149, 1, 3, {},
         {"W 26855+29 32,32,4 @-16,-16,64 from-16,-16", "Limited seg0 type11 extra28 +38"}, 168,
         TrackSegments({0, 4, 5, 6})},
        {"... and 26853 where 149 draws it", 149, 3, 0, {}, {"W 26853+29 32,32,4 @-16,-16,0 from-16,-16"}, 168,
         TrackSegments({0, 4, 5, 6})},
        {"an image with a small box of its own", 151, 3, 0, {}, {"W 26849+29 16,16,4 @0,0,32 from-16,-16"}, 136,
         TrackSegments({0, 4, 5, 6})},
        {"153 on a lift chain", 153, 0, 1, {.chain = true}, {"W 26862+29 32,32,4 @-16,-16,8 from-16,-16"}, 112,
         TrackSegments({0, 4, 5, 6})},
        {"145 has no lift chain picture", 145, 0, 1, {.chain = true}, {"W 26844+29 32,32,4 @-16,-16,32 from-16,-16"},
         136, TrackSegments({0, 4, 5, 6})},
        {"150 clears as 147 does", 150, 2, 3, {}, {"Post seg2 type11 extra0 +44"}, 120, TrackSegments({2, 4, 6, 8})},
        {"152's post extra", 152, 0, 3, {}, {"Limited seg1 type11 extra8 +38"}, 136, TrackSegments({1, 4, 5, 7})},
        {"158's last tile covers its side corner", 158, 0, 3, {}, {"Post seg1 type11 extra0 +38"}, 96,
         TrackSegments({1, 3, 4, 5, 7})},
        {"170 in direction 1: image, side corner and post on one tile", 170, 1, 3, {},
         {"W 26917+29 32,32,4 @-16,-16,0 from-16,-16", "Post seg0 type11 extra0 +38"}, 96,
         TrackSegments({0, 1, 4, 5, 6})},
        {"171 in direction 3: the side corner of the second kind", 171, 3, 3, {}, {"Post seg3 type11 extra0 +38"}, 96,
         TrackSegments({1, 3, 4, 7, 8})},
        {"... only on the last tile", 171, 3, 2, {}, {}, 96, TrackSegments({2, 4, 6, 8})},
        {"... its image its partner's turned", 171, 3, 0, {}, {"W 26917+29 32,32,4 @-16,-16,0 from-16,-16"}, 96,
         TrackSegments({0, 4, 5, 6})},
        {"159, of the second kind, in direction 0", 159, 0, 3, {}, {"Post seg1 type11 extra0 +38"}, 96,
         TrackSegments({0, 1, 4, 5, 7})},
        {"166 clears as 165 does", 166, 0, 0, {}, {}, 120, TrackSegments({2, 4, 6, 8})},
        {"162's image raised, no side corner, lift chain or not", 162, 2, 2, {.chain = true},
         {"W 26938+29 32,32,4 @-16,-16,8 from-16,-16"}, 112, TrackSegments({0, 4, 5, 6})},
        {"164's higher post", 164, 2, 3, {}, {"Post seg2 type11 extra0 +44"}, 120, TrackSegments({2, 4, 6, 8})},
        {"a tile beyond the piece draws nothing", 141, 0, 4, {}, {}, 0, 0},
    });
}

} // namespace
