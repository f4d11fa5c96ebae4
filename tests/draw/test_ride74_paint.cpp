// Ride type 74's painters through the recording session: its worked examples
// and edge cases (level track and stations with their lift-chain pictures,
// the one-tile slopes and banks, the steep slopes in thin boxes, the
// block-supported straight and turns, the seven-tile and four-tile turns,
// the helices, the turns onto the diagonal and the diagonal pieces), and the
// pieces drawn with another's painters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride74PaintTest = TrackPainterFixture;
// Every case below is painted as this ride type, so the rows give only the track type, which is
// the first number after the name.
constexpr int kRideType = 74;
// Expected where a piece takes the whole tile: the stations, the straight 68 and the first tile of
// 81.
constexpr int kAll = kSegmentsAll;
// Shortens the segment lists in the tables. A row that gives 0 instead of a list expects no
// segment to be closed, which differs from a row with an empty call list: a tile may draw nothing
// and still close segments, as 82's tile 1 does.
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The straight pieces that don't stand on blocks close these segments in directions 0 and 2, where
// the track runs along x.
const int kX = Segs({4, 6, 7});
// The counterpart for directions 1 and 3, along y. Segment 4 is in both sets, and it is also where
// those pieces put their post.
const int kY = Segs({4, 5, 8});
// The tile painted is (2, 2): the tile beyond the near edge of a station
// along x at view rotation 0 is (2, 1), beyond its far edge (2, 3).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// A tile is packed with y in the high byte and x in the low one, so (2, 3) becomes 3 << 8 | 2 =
// 0x0302. The shift binds tighter than the or, so no brackets are needed.
constexpr uint16_t kFarX = 3 << 8 | 2;

// A diagonal piece's image, drawn from the image tile at (-16, -16).
std::string Diagonal(int image, const char* box = "32,32,2 @-16,-16,0")
{
    // The text must match the recorded call exactly, spaces included: Diagonal(28258) gives "W
    // 28258+0 32,32,2 @-16,-16,0 from-16,-16". Only the box can be replaced. The drawing origin
    // stays at -16,-16 even for the small box at 0,0,0, because the picture is still placed from
    // the same corner when its sorting box shrinks.
    return "W " + std::to_string(image) + "+0 " + box + " from-16,-16";
}

// Covers the flat pieces, where neighbouring state matters most: the lift chain, the entrance
// position, the view rotation, the ground and single bits of the ride and track data each change
// the expected calls. The rows that share a picture vary one such input at a time.
TEST_F(Ride74PaintTest, LevelTrackAndStations)
{
    // The full call list for a station along x with the entrance beyond its fence edge, in the
    // order the calls are expected. The strip along that edge is entry 6, counted from 0, and the
    // edits below rely on that position, so an entry added before it means changing both indices.
    const std::vector<std::string> station = {
        "StationSetStyle", "W 22467-2 32,28,2 @0,2,2", "C 28236+0 32,20,2 @0,0,0 from0,6", "Post seg5 type3 extra0",
        "Post seg8 type3 extra0", "Tunnel side0 type6 +0", "P 22401+5 32,8,2 @0,0", "StationFence +5 along0 offset5",
        "P 22401+5 32,8,2 @0,24", "P 22409+7 32,1,8 @0,31", "StationPlatform +7 direction3 offset7"};
    // A copy, because the plain list is still needed by the rows that expect the open strip.
    std::vector<std::string> closed = station;
    // The strip must be replaced before the insertion below, which moves it from entry 6 to entry
    // 7. The strip at the far edge, 22401 at 0,24, stays as it is.
    closed[6] = "P 22403+5 32,8,2 @0,0";
    // The fence's switch to its next picture comes right after the tunnel and before the closed
    // strip, so the order of these calls is tested as well as their presence.
    closed.insert(closed.begin() + 6, "StationNextImage");
    // After the calls come the expected clearance height and the closed segments. The clearances
    // fit a base height of 48, so level track gives 48 + 32 = 80, and 0xFFDF + 32 is exactly
    // 0xFFFF. In the two post rows the calls are identical and only the last number, 4 or 0, tells
    // them apart: the tile's x and y are 64, and 64 ^ 64 leaves bit 5 clear, while 96 ^ 64 = 32
    // sets it. The last two rows expect zero clearance too, since nothing at all is painted; 17
    // has tiles 0 to 6, so 7 is the first beyond its end.
    const TrackPaintCase cases[] = {
        {"level track set in across the tile", 0, 0, 0, {},
         {"P 27854+0 32,20,2 @0,6", "Checkered seg4 type1 extra0", "Tunnel side0 type0 +0"}, 80, kX},
        {"... its lift-chain picture", 0, 0, 0, {.chain = true},
         {"P 28030+0 32,20,2 @0,6", "Checkered seg4 type1 extra0", "Tunnel side0 type0 +0"}, 80, kX},
        {"... direction 2 draws as direction 0", 0, 2, 0, {.chain = true},
         {"P 28030+0 32,20,2 @0,6", "Checkered seg4 type1 extra0", "Tunnel side0 type0 +0"}, 80, kX},
        {"... along y on a post of type 2", 0, 3, 0, {.chain = true},
         {"P 28031+0 20,32,2 @6,0", "Checkered seg4 type2 extra0", "Tunnel side1 type0 +0"}, 80, kY},
        {"99 has no lift-chain picture", 99, 1, 0, {.chain = true},
         {"P 28239+0 20,32,2 @6,0", "Checkered seg4 type2 extra0", "Tunnel side1 type0 +0"}, 80, kY},
        {"216 moves on by two while byte 1 bit 5 is set", 216, 3, 0, {.chain = true, .byte1 = 0x20},
         {"P 28243+0 20,32,2 @6,0", "Checkered seg4 type2 extra0", "Tunnel side1 type0 +0"}, 80, kY},
        {"a post stands where bit 5 of x ^ y is clear", 0, 0, 0, {},
         {"P 27854+0 32,20,2 @0,6", "Checkered seg4 type1 extra0", "Tunnel side0 type0 +0"}, 80, kX, 4},
        {"... and none where it is set; the segments all the same", 0, 0, 0, {.tileX = 96},
         {"P 27854+0 32,20,2 @0,6", "Checkered seg4 type1 extra0", "Tunnel side0 type0 +0"}, 80, kX, 0},
        {"the height's clearance stops at 0xFFFF", 0, 0, 0, {.height = 0xFFDF},
         {"P 27854+0 32,20,2 @0,6", "Checkered seg4 type1 extra0", "Tunnel side0 type0 +0"}, 0xFFFF, kX},
        {"the entrance beyond the fence's edge: its strip, the fence's first picture", 3, 0, 0,
         {.entrance = kBesideX}, station, 80, kAll},
        {"the entrance beyond the other edge: the closed strip, the next picture", 3, 0, 0, {.entrance = kFarX},
         closed, 80, kAll},
        {"... the view turned by two tests the other edge", 3, 2, 0, {.entrance = kFarX, .rotation = 2}, station, 80,
         kAll},
        {"the begin piece's end cap, with no ground drawn", 2, 0, 0, {.surface = 0},
         {"StationSetStyle", "W 22467-2 32,28,2 @0,2,2", "C 28236+0 32,20,2 @0,0,0 from0,6", "Post seg5 type3 extra0",
          "Post seg8 type3 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+5 32,8,2 @0,0",
          "StationFence +5 along0 offset5", "P 22401+5 32,8,2 @0,24", "P 22413+7 1,8,8 @31,0"},
         80, kAll},
        {"the begin piece along y has none", 2, 1, 0, {},
         {"StationSetStyle", "W 22468-2 28,32,2 @2,0,2", "C 28237+0 20,32,2 @0,0,0 from6,0", "Post seg6 type3 extra0",
          "Post seg7 type3 extra0", "Tunnel side1 type6 +0", "StationNextImage", "P 22406+5 8,32,2 @0,0",
          "StationFence +5 along1 offset5", "P 22408+5 8,32,2 @24,0", "P 22410+7 1,32,8 @31,0",
          "StationPlatform +7 direction2 offset7"},
         80, kAll},
        {"the end piece's strips two on with byte 5 bit 7", 1, 0, 0, {.byte5 = 0x80},
         {"StationSetStyle", "W 22467-2 32,28,2 @0,2,2", "C 28236+0 32,20,2 @0,0,0 from0,6", "Post seg5 type3 extra0",
          "Post seg8 type3 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22421+5 32,8,2 @0,0",
          "StationFence +5 along0 offset5", "P 22429+5 32,8,2 @0,24", "P 22409+7 32,1,8 @0,31",
          "StationPlatform +7 direction3 offset7"},
         80, kAll},
        {"a track type without a piece draws nothing", 40, 0, 0, {}, {}, 0, 0},
        {"... nor does one beyond a piece's tiles", 17, 0, 7, {}, {}, 0, 0},
    };
    // The rows are independent of each other, so one can be added or moved without touching the
    // rest.
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Slopes and banks on a single tile. Descending types reuse the painters of the climbing ones with
// the direction turned by two, so 10 in direction 0 must give 4's picture for direction 2, and 11
// in direction 1 must give 5's for direction 3.
TEST_F(Ride74PaintTest, OneTilePieces)
{
    // Post length depends on direction as well as type: the steep slope 5 expects 35, 29 and 25 in
    // directions 0, 1 and 2. Its tunnel moves too, from -8 at the low end to +56 at the high end.
    // Where a steep picture rises away from the viewer, the box is one unit thin and 76 high
    // rather than a flat slab. Clearances again count from 48: the steep slope needs 104, giving
    // 152, and 0xFF97 + 104 is exactly 0xFFFF. Walls on level banks are 27 high, and those on the
    // sloped transitions 35.
    const TrackPaintCase cases[] = {
        {"10 draws 4 turned by two", 10, 0, 0, {},
         {"P 27860+0 32,20,2 @0,6", "Checkered seg4 type1 extra8", "Tunnel side0 type2 +8"}, 104, kX},
        {"... with 4's lift-chain picture", 10, 0, 0, {.chain = true},
         {"P 28042+0 32,20,2 @0,6", "Checkered seg4 type1 extra8", "Tunnel side0 type2 +8"}, 104, kX},
        {"6's post is 5 long in direction 0", 6, 0, 0, {.chain = true},
         {"P 28032+0 32,20,2 @0,6", "Checkered seg4 type1 extra5", "Tunnel side0 type0 +0"}, 96, kX},
        {"9's lift chain along y", 9, 1, 0, {.chain = true},
         {"P 28037+0 20,32,2 @6,0", "Checkered seg4 type2 extra6", "Tunnel side1 type12 +8"}, 88, kY},
        {"the steep slope along x, plainly", 5, 0, 0, {.chain = true},
         {"P 27857+0 32,20,2 @0,6", "Checkered seg4 type1 extra35", "Tunnel side0 type1 -8"}, 152, kX},
        {"... upright in a thin box in direction 1", 5, 1, 0, {},
         {"W 27869+0 10,1,76 @10,29,0 from6,0", "Checkered seg4 type2 extra29", "Tunnel side1 type2 +56"}, 152, kY},
        {"... and in direction 2", 5, 2, 0, {},
         {"W 27861+0 1,10,76 @29,10,0 from0,6", "Checkered seg4 type1 extra25", "Tunnel side0 type2 +56"}, 152, kX},
        {"11 draws 5 turned by two", 11, 1, 0, {},
         {"P 27871+0 20,32,2 @6,0", "Checkered seg4 type2 extra32", "Tunnel side1 type1 -8"}, 152, kY},
        {"gentle to steep: two upright pictures", 7, 2, 0, {.chain = true},
         {"W 27900+0 32,10,44 @0,10,0 from0,6", "W 27863+0 32,2,44 @0,4,0 from0,6", "Checkered seg4 type1 extra12",
          "Tunnel side0 type2 +24"},
         120, kX},
        {"... a post 14 long in direction 3", 7, 3, 0, {},
         {"P 27875+0 20,32,2 @6,0", "Checkered seg4 type2 extra14", "Tunnel side1 type1 -8"}, 120, kY},
        {"steep to gentle along y", 8, 1, 0, {},
         {"W 27903+0 10,32,44 @10,0,0 from6,0", "W 27879+0 2,32,44 @4,0,0 from6,0", "Checkered seg4 type2 extra20",
          "Tunnel side1 type2 +24"},
         120, kY},
        {"13 draws 8 turned by two", 13, 0, 0, {},
         {"W 27901+0 32,10,44 @0,10,0 from0,6", "W 27865+0 32,2,44 @0,4,0 from0,6", "Checkered seg4 type1 extra20",
          "Tunnel side0 type2 +24"},
         120, kX},
        {"into the bank: the track and its wall", 18, 0, 0, {.chain = true},
         {"W 28044+0 32,20,2 @0,6,0", "W 28052+0 32,1,27 @0,27,0", "Checkered seg4 type1 extra0",
          "Tunnel side0 type0 +0"},
         80, kX},
        {"... the track alone in direction 2", 18, 2, 0, {},
         {"W 28046+0 32,20,2 @0,6,0", "Checkered seg4 type1 extra0", "Tunnel side0 type0 +0"}, 80, kX},
        {"banked: the wall alone in direction 0", 32, 0, 0, {},
         {"W 28080+0 32,1,27 @0,27,0", "Checkered seg4 type1 extra0", "Tunnel side0 type0 +0"}, 80, kX},
        {"bank to gentle: a wall 35 high", 24, 1, 0, {},
         {"W 28057+0 20,32,2 @6,0,0", "W 28061+0 1,32,35 @27,0,0", "Checkered seg4 type2 extra3",
          "Tunnel side1 type2 +0"},
         96, kY},
        {"gentle to bank", 27, 3, 0, {},
         {"W 28077+0 20,32,2 @6,0,0", "W 28079+0 1,32,35 @27,0,0", "Checkered seg4 type2 extra6",
          "Tunnel side1 type0 -8"},
         88, kY},
        {"the block-supported straight: plate, wall, blocks", 68, 1, 0, {.chain = true},
         {"W 20860+0 20,32,3 @6,0,0", "W 20864+0 1,32,27 @27,0,0", "Blocks style1", "Tunnel side1 type6 +0"}, 80,
         kAll},
        {"the steep slope's clearance stops at 0xFFFF", 5, 0, 0, {.height = 0xFF97},
         {"P 27857+0 32,20,2 @0,6", "Checkered seg4 type1 extra35", "Tunnel side0 type1 -8"}, 0xFFFF, kX},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Turns over seven tiles, numbered 0 to 6. Types that run the opposite way borrow another type's
// painters from its far end, so 16's first tile is 17's tile 6 in the next direction.
TEST_F(Ride74PaintTest, SevenTileCurves)
{
    // Tiles inside a turn expect no calls but still set a clearance, which is what separates them
    // from a tile that doesn't exist. The sloped turns clear 64 on the middle tile (48 + 64 = 112)
    // and 72 on the tile inside (120). For the turns on blocks the lid's picture is 20 after the
    // plate's, as with 20933 and 20953. For 81 only the plate moves by 40: 20936 + 40 = 20976,
    // while the lid stays at 20936 + 20 = 20956.
    const TrackPaintCase cases[] = {
        {"16 starts with 17's end tile", 16, 0, 0, {},
         {"P 27889+0 32,20,2 @0,6", "Post seg4 type1 extra0", "Tunnel side0 type0 +0"}, 80, Segs({0, 4, 6, 7})},
        {"17's end tile: a post one unit low", 17, 0, 6, {},
         {"P 27884+0 20,32,2 @6,0", "Post seg4 type2 extra0 -1", "Tunnel side1 type0 +0"}, 80, Segs({1, 4, 5, 8})},
        {"... in direction 2 at the height", 17, 2, 6, {},
         {"P 27894+0 20,32,2 @6,0", "Post seg4 type2 extra0"}, 80, Segs({2, 4, 5, 8})},
        {"a tile inside the turn only clears", 17, 1, 4, {.chain = true}, {}, 80, 0},
        {"36 starts at the high end of 35", 36, 0, 0, {},
         {"P 27913+0 32,20,2 @0,6", "Post seg4 type1 extra8", "Tunnel side0 type2 +8"}, 120, Segs({0, 4, 6, 7})},
        {"the sloped turn's middle tile clears 64", 35, 0, 3, {}, {"P 27906+0 16,16,2 @0,0"}, 112,
         Segs({0, 4, 5, 6})},
        {"... the tiles inside 72", 37, 2, 1, {}, {}, 120, 0},
        {"37 begins high", 37, 0, 0, {},
         {"P 27943+0 32,20,2 @0,6", "Post seg4 type1 extra3", "Tunnel side0 type2 +8"}, 120, Segs({2, 4, 6, 7})},
        {"the banked turn's direction 2 lies 27 up", 23, 2, 2, {}, {"W 28095+0 32,16,2 @0,0,27"}, 80,
         Segs({0, 1, 4, 5, 6, 7})},
        {"... its end in direction 1 has a wall", 23, 1, 6, {},
         {"W 28093+0 32,20,2 @0,6,0", "W 28104+0 32,1,27 @0,27,0", "Post seg4 type1 extra0", "Tunnel side0 type0 +0"},
         80, Segs({0, 4, 6, 7})},
        {"the block-supported turn: plate and lid", 82, 1, 2, {},
         {"W 20933+0 16,34,3 @16,0,0", "W 20953+0 16,34,1 @16,0,27", "Blocks style5"}, 80, Segs({1, 3, 4, 5, 7, 8})},
        {"... a tile inside closes three segments", 82, 0, 1, {}, {}, 80, Segs({0, 5, 6})},
        {"81 draws 82 turned, plates 40 on", 81, 0, 0, {},
         {"W 20976+0 32,27,3 @0,2,0", "W 20956+0 32,27,1 @0,2,27", "Blocks style0", "Tunnel side0 type6 +0"}, 80,
         kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Pieces of four tiles, numbered 0 to 3. Here a reversed piece may borrow from itself, as 38 does,
// rather than from another type.
TEST_F(Ride74PaintTest, SBendsAndSmallTurns)
{
    // Running 38 backwards means that tile 0 in direction 2 shows 27951 and tile 3 shows 27948,
    // the picture direction 0 starts with. The tunnel goes with the borrowed tile, so it appears
    // on the last tile rather than the first. For the sloped turns the clearance is 72 on the
    // track tile (48 + 72 = 120) and 56 on the tiles inside (104).
    const TrackPaintCase cases[] = {
        {"42 starts with 43's end tile", 42, 0, 0, {},
         {"P 28111+0 32,20,2 @0,6", "Post seg4 type1 extra0", "Tunnel side0 type0 +0"}, 80, Segs({0, 4, 6, 7})},
        {"... and ends with its first, no tunnel", 42, 0, 3, {}, {"P 28109+0 20,32,2 @6,0", "Post seg4 type2 extra0"},
         80, -1},
        {"38 in direction 2 runs direction 0 backwards", 38, 2, 0, {}, {"P 27951+0 32,20,2 @0,6", "Post seg4 type1 extra0"},
         80, -1},
        {"... its last tile with the tunnel", 38, 2, 3, {},
         {"P 27948+0 32,20,2 @0,6", "Post seg4 type1 extra0", "Tunnel side0 type0 +0"}, 80, -1},
        {"the banked turn's start in direction 2 stands upright", 45, 2, 0, {},
         {"W 28124+0 32,1,27 @0,27,0", "Post seg4 type1 extra0"}, 80, Segs({1, 4, 6, 7})},
        {"the sloped turn: no lift-chain picture, a post 8 longer", 47, 0, 0, {.chain = true},
         {"P 28132+0 32,20,2 @0,6", "Post seg4 type1 extra8", "Tunnel side0 type1 -8"}, 120, Segs({2, 4, 6, 7})},
        {"the sloped turn's tile inside clears 56", 47, 0, 1, {}, {}, 104, 0},
        {"... its second tile too", 49, 3, 2, {}, {}, 104, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Long pieces whose later tiles are reached mostly by borrowing; the tile-by-tile pairs are
// checked in the last test, and these rows pin down the actual pictures, posts and clearances.
TEST_F(Ride74PaintTest, HelicesAndTurnsOntoTheDiagonal)
{
    // Sequences count from 0, so the fourth tile is sequence 3 and the second is sequence 1. The
    // tunnel of 89's first tile lies 8 up because that tile is the high end of 88. The fourth tile
    // of 133 has no picture, yet its four segments must still be closed.
    const TrackPaintCase cases[] = {
        {"89 starts with 88's last tile", 89, 0, 0, {},
         {"W 28169+0 32,20,2 @0,6,0", "W 28176+0 32,1,27 @0,27,0", "Post seg4 type1 extra6", "Tunnel side0 type0 +8"},
         80, -1},
        {"a tile without track clears 32", 88, 0, 1, {}, {}, 80, 0},
        {"136 starts with 133's last tile: no tunnel", 136, 0, 0, {},
         {"W 28365+0 16,16,2 @0,16,0", "Post seg2 type1 extra0"}, 80, -1},
        {"133's fourth tile only clears", 133, 0, 3, {}, {}, 80, Segs({1, 4, 5, 7})},
        {"138's second tile", 138, 0, 1, {}, {"W 28367+0 32,16,2 @0,16,0"}, 80, -1},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// A diagonal piece covers four tiles, but its picture is drawn from just one of them and its post
// from another, so most rows check a single call.
TEST_F(Ride74PaintTest, DiagonalPieces)
{
    // The tile with the picture depends on the direction: in these rows it is tile 1 for direction
    // 0, tile 3 for 1, tile 2 for 2 and tile 0 for 3. The post is on tile 3, so in direction 1
    // both fall on the same tile and 146 expects two calls there, picture first. Lift-chain
    // pictures lie 72 on, as in 28258 + 72 = 28330. For 158 the fifth picture is 28402 + 4 =
    // 28406, in a box one unit thin and 27 up, so that it sorts above the track.
    const TrackPaintCase cases[] = {
        {"142's image tile", 142, 0, 1, {}, {Diagonal(28258)}, 104, Segs({0, 4, 5, 6})},
        {"... its lift-chain picture 72 on", 142, 0, 1, {.chain = true}, {Diagonal(28330)}, 104, Segs({0, 4, 5, 6})},
        {"... its post on tile 3", 142, 0, 3, {}, {"Limited seg1 type1 extra8"}, 104, Segs({1, 4, 5, 7})},
        {"... nothing on tile 0", 142, 0, 0, {}, {}, 104, Segs({2, 4, 6, 8})},
        {"141's lift chain in direction 2", 141, 2, 2, {.chain = true}, {Diagonal(28320)}, 80, Segs({0, 4, 5, 6})},
        {"the steep climb has no lift-chain picture", 143, 0, 1, {.chain = true}, {Diagonal(28270)}, 152,
         Segs({0, 4, 5, 6})},
        {"146 in direction 1: a small box, then the post", 146, 1, 3, {},
         {Diagonal(28267, "16,16,2 @0,0,0"), "Limited seg0 type2 extra21"}, 120, Segs({0, 4, 5, 6})},
        {"148 draws 142's images turned by two", 148, 2, 2, {}, {Diagonal(28258)}, 104, Segs({0, 4, 5, 6})},
        {"149 draws 143's", 149, 0, 1, {}, {Diagonal(28272)}, 152, Segs({0, 4, 5, 6})},
        {"... its post", 149, 0, 3, {}, {"Limited seg1 type1 extra28"}, 152, Segs({1, 4, 5, 7})},
        {"150 with its lift chain", 150, 0, 1, {.chain = true}, {Diagonal(28328)}, 104, Segs({0, 4, 5, 6})},
        {"... its post", 150, 0, 3, {}, {"Limited seg1 type1 extra4"}, 104, Segs({1, 4, 5, 7})},
        {"151 in direction 3: 146's small box", 151, 3, 0, {.chain = true}, {Diagonal(28267, "16,16,2 @0,0,0")}, 120,
         Segs({0, 4, 5, 6})},
        {"152's post", 152, 2, 3, {}, {"Limited seg2 type1 extra8"}, 120, Segs({2, 4, 6, 8})},
        {"158: the track, then the fifth picture 27 up", 158, 0, 1, {},
         {Diagonal(28402), Diagonal(28406, "32,32,1 @-16,-16,27")}, 80, Segs({0, 4, 5, 6})},
        {"171 in direction 2 lies thin 27 up", 171, 2, 2, {.chain = true},
         {Diagonal(28398, "32,32,1 @-16,-16,27")}, 80, Segs({0, 4, 5, 6})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// The pieces drawn with another's painters: each tile draws exactly what the
// owner draws for the direction and tile the rule names.
TEST_F(Ride74PaintTest, PiecesDrawnAsAnother)
{
    // The first three numbers are the tile under test, the other three the tile whose calls it
    // must repeat. Both may name the same type when a piece borrows from itself.
    struct Same {
        int type, direction, sequence;
        int ownerType, ownerDirection, ownerSequence;
    };
    // Reversing a piece is not always a matter of counting tiles down. In the seven-tile turns 0
    // pairs with 6 and 3 with itself, but 2 pairs with 5, as the rows for 34 and 22 show; counting
    // down from 6 would give 4. The direction may change as well: 16 in direction 0 takes
    // direction 1 of 17, and 22 in direction 3 wraps round to direction 0 of 23.
    const Same cases[] = {
        {10, 0, 0, 4, 2, 0}, {15, 3, 0, 6, 1, 0}, {0, 2, 0, 0, 0, 0}, {16, 0, 0, 17, 1, 6}, {16, 0, 3, 17, 1, 3},
        {34, 2, 5, 37, 3, 2}, {22, 3, 2, 23, 0, 5}, {136, 1, 0, 133, 0, 4}, {135, 0, 1, 134, 2, 2},
        {38, 2, 0, 38, 0, 3}, {39, 3, 1, 39, 1, 2}, {88, 1, 0, 88, 0, 4}, {88, 3, 4, 88, 0, 0},
        {90, 2, 6, 90, 3, 2}, {92, 1, 0, 92, 0, 7}, {94, 3, 10, 94, 0, 3}, {89, 0, 0, 88, 0, 7},
        {91, 0, 13, 94, 0, 0}, {44, 0, 0, 45, 1, 3}, {48, 2, 0, 47, 3, 3}, {140, 0, 4, 137, 3, 0},
    };
    for (const Same& c : cases) {
        // The rows have no names, so the trace identifies the failing one by its numbers.
        SCOPED_TRACE(::testing::Message() << "track type " << c.type << ", direction " << c.direction
                                          << ", sequence " << c.sequence);
        // Both paints use the fixture's default options, so the lift chain and other special
        // states are not compared here.
        const TrackPaintResult a = Paint(kRideType, c.type, c.direction, c.sequence);
        const TrackPaintResult b = Paint(kRideType, c.ownerType, c.ownerDirection, c.ownerSequence);
        // Only the calls are compared. Clearance and segments are left to the tables above.
        EXPECT_EQ(a.calls, b.calls);
        // Two empty lists would compare equal and prove nothing, so each row must name a tile that
        // draws something; a tile inside a turn, such as 17's tile 4, can't be used here.
        EXPECT_FALSE(a.calls.empty());
    }
}

} // namespace
