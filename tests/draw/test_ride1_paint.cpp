// Ride type 1's painters through the recording session: one table a family
// of pieces, of their worked examples and edge cases (one-tile pieces and
// their lift chain, the stations and their edge test, track type 114, the
// level, banked and sloped turns with the pieces drawn as them, the loops,
// half loops and steep turns, the U-turns, the turns onto the diagonal and
// the diagonal pieces).
#include <gtest/gtest.h>

#include <initializer_list>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride1PaintTest = TrackPainterFixture;
constexpr int kAll = kSegmentsAll;
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
// A straight piece blocks segment 4 plus one pair: 6 and 7 when it lies along x (directions 0 and
// 2), 5 and 8 when it lies along y (directions 1 and 3). The station rows use the leftover pair
// for their posts, so the two masks and those rows have to agree.
const int kAlongX = Segs({4, 6, 7});
const int kAlongY = Segs({4, 5, 8});
// The tile painted is (2, 2): the tile beyond the near edge of a station along
// x at view rotation 0 is (2, 1), along y (1, 2).
constexpr uint16_t kBesideX = 1 << 8 | 2;
// Tiles are packed with y in the high byte and x in the low one, so 2 << 8 | 1 is 513, the tile x
// 1, y 2. The shift binds tighter than the bitwise or, hence no parentheses. Swapping the bytes
// would turn this tile into kBesideX, and the edge tests would then look for a door on the wrong
// side.
constexpr uint16_t kBesideY = 2 << 8 | 1;

// Many track types are another type seen from its far end, painted with the direction turned by
// two and wrapped at four: 14 in direction 3 becomes 7 in direction 1, since 3 + 2 is 5, which
// wraps to 1. The tunnel belongs to whichever end faces side 0 or side 1. So 7 in direction 0
// shows its lower end, 8 below the track, while in direction 1 it shows its higher end, 24 above.
TEST_F(Ride1PaintTest, OneTilePieces)
{
    // A row reads: name, track type, direction, tile of the piece, options, the expected calls in
    // drawing order, the general support height left behind, and the blocked segments. The track
    // stands at height 48 unless a row sets another, so a level piece that clears 32 expects 80
    // and a steep one that clears 104 expects 152. A type without a painter expects 0 for both,
    // because nothing may be touched. Lift-chain pictures lie a fixed step further on: 7 in
    // direction 1 goes from 25324 and 25295 to 25458 and 25449, steps of 134 and 154.
    const TrackPaintCase cases[] = {
        {"level", 0, 0, 0, {},
         {"P 25276+0 32,20,4 @0,6", "Checkered seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, kAlongX},
        {"level on a lift chain, direction 0", 0, 0, 0, {.chain = true},
         {"P 25430+0 32,20,4 @0,6", "Checkered seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, kAlongX},
        {"... direction 1", 0, 1, 0, {.chain = true},
         {"P 25431+0 20,32,4 @6,0", "Checkered seg4 type0 extra0", "Tunnel side1 type0 +0"}, 80, kAlongY},
        {"... direction 2: the end of the chain-lift block", 0, 2, 0, {.chain = true},
         {"P 25500+0 32,20,4 @0,6", "Checkered seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, kAlongX},
        {"... direction 3", 0, 3, 0, {.chain = true},
         {"P 25501+0 20,32,4 @6,0", "Checkered seg4 type0 extra0", "Tunnel side1 type0 +0"}, 80, kAlongY},
        {"gentle slope on a lift chain", 4, 1, 0, {.chain = true},
         {"P 25444+0 20,32,4 @6,0", "Checkered seg4 type0 extra8", "Tunnel side1 type2 +8"}, 104, kAlongY},
        {"steep slope, direction 1: a thin box across the tile", 5, 1, 0, {},
         {"W 25291+0 10,1,76 @10,29,0 from6,0", "Checkered seg4 type0 extra32", "Tunnel side1 type2 +56"}, 152,
         kAlongY},
        {"... direction 2", 5, 2, 0, {},
         {"W 25283+0 1,10,76 @29,10,0 from0,6", "Checkered seg4 type0 extra32", "Tunnel side0 type2 +56"}, 152,
         kAlongX},
        {"gentle to steep, direction 0: one image", 7, 0, 0, {},
         {"P 25281+0 32,20,4 @0,6", "Checkered seg4 type0 extra12", "Tunnel side0 type1 -8"}, 120, kAlongX},
        {"... direction 1: front and rail, their lift chains 134 and 154 on", 7, 1, 0, {.chain = true},
         {"W 25458+0 10,32,44 @10,0,0 from6,0", "W 25449+0 2,32,44 @4,0,0 from6,0", "Checkered seg4 type0 extra12",
          "Tunnel side1 type2 +24"},
         120, kAlongY},
        {"steep to gentle, direction 2, no lift chain", 8, 2, 0, {},
         {"W 25323+0 32,10,44 @0,10,0 from0,6", "W 25287+0 32,2,44 @0,4,0 from0,6", "Checkered seg4 type0 extra20",
          "Tunnel side0 type2 +24"},
         120, kAlongX},
        {"gentle to level: tunnel type 12", 9, 1, 0, {},
         {"P 25300+0 20,32,4 @6,0", "Checkered seg4 type0 extra6", "Tunnel side1 type12 +8"}, 88, kAlongY},
        {"10 in direction 0 is 4 in direction 2", 10, 0, 0, {},
         {"P 25282+0 32,20,4 @0,6", "Checkered seg4 type0 extra8", "Tunnel side0 type2 +8"}, 104, kAlongX},
        {"14 in direction 3 is 7 in direction 1, two images", 14, 3, 0, {},
         {"W 25324+0 10,32,44 @10,0,0 from6,0", "W 25295+0 2,32,44 @4,0,0 from6,0", "Checkered seg4 type0 extra12",
          "Tunnel side1 type2 +24"},
         120, kAlongY},
        {"banked pieces have no lift-chain pictures", 18, 0, 0, {.chain = true},
         {"P 25328+0 32,20,4 @0,6", "Checkered seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, kAlongX},
        {"21 in direction 1 is 18 in direction 3", 21, 1, 0, {},
         {"P 25330+0 20,32,4 @6,0", "Checkered seg4 type0 extra0", "Tunnel side1 type0 +0"}, 80, kAlongY},
        {"gentle into a bank, direction 2", 26, 2, 0, {},
         {"P 25360+0 32,20,4 @0,6", "Checkered seg4 type0 extra6", "Tunnel side0 type12 +8"}, 88, kAlongX},
        {"99 looks alike from either end", 99, 2, 0, {.chain = true},
         {"P 25616+0 32,20,4 @0,6", "Checkered seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, kAlongX},
        {"216 two on while byte 1 bit 5 is set", 216, 3, 0, {.byte1 = 0x20},
         {"P 25621+0 20,32,4 @6,0", "Checkered seg4 type0 extra0", "Tunnel side1 type0 +0"}, 80, kAlongY},
        {"a track type it lacks draws nothing and leaves every slot", 50, 0, 0, {}, {}, 0, 0},
        {"... nor 154", 154, 1, 2, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(1, c);
}

// The edge test compares the tile beyond the platform's near edge with the ride's entrance and
// exit. On a match the style is not stepped and the first edge piece is 22401 along x; without one
// StationNextImage comes first and the piece is 22403. The second edge, at offset 24, stays 22401
// in both cases. View rotation changes which neighbour counts as near, which is why rotation 1
// expects y - 1 along y and x + 1 along x.
TEST_F(Ride1PaintTest, StationsAnd114)
{
    // Posts stand on the two segments the track itself leaves free, 5 and 8 along x and 6 and 7
    // along y, yet the whole tile ends up blocked. Byte 1 bit 5 adds two to the track image: the
    // end piece shows 25619 in direction 1 without it, and 25620 instead of 25618 in direction 0
    // with it. In byte 5 the two kinds of piece read different things: bit 7 picks other edge
    // pieces for a station, while for 114 the value 0x10 is a countdown of 1. The order of the
    // calls differs too, as 114 records its tunnel before its plate.
    const TrackPaintCase cases[] = {
        {"middle piece beside its exit: the matched edge twice, no step", 3, 0, 0, {.exit = kBesideX},
         {"StationSetStyle", "W 25614+0 32,20,2 @0,6,3 from0,6", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "P 22401+9 32,8,2 @0,0", "StationFence +9 along0 offset9",
          "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31", "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"... elsewhere: the style stepped, the other edge", 3, 0, 0, {},
         {"StationSetStyle", "W 25614+0 32,20,2 @0,6,3 from0,6", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22403+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"at view rotation 1 the edge test along y looks at the tile at y - 1", 3, 1, 0,
         {.entrance = kBesideX, .rotation = 1},
         {"StationSetStyle", "W 25615+0 20,32,2 @6,0,3 from6,0", "P 22466+0 32,32,2 @0,0", "Post seg6 type0 extra0",
          "Post seg7 type0 extra0", "Tunnel side1 type6 +0", "P 22402+9 8,32,2 @0,0", "StationFence +9 along1 offset9",
          "P 22402+9 8,32,2 @24,0", "P 22410+11 1,32,8 @31,0", "StationPlatform +11 direction2 offset11"},
         80, kAll},
        {"... along x at the tile at x + 1", 3, 2, 0, {.exit = 2 << 8 | 3, .rotation = 1},
         {"StationSetStyle", "W 25614+0 32,20,2 @0,6,3 from0,6", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "P 22401+9 32,8,2 @0,0", "StationFence +9 along0 offset9",
          "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31", "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"begin piece: its end image", 2, 0, 0, {.entrance = kBesideX},
         {"StationSetStyle", "W 25614+0 32,20,2 @0,6,3 from0,6", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "P 22401+9 32,8,2 @0,0", "StationFence +9 along0 offset9",
          "P 22401+9 32,8,2 @0,24", "P 22411+11 32,1,8 @0,31", "StationPlatform +11 direction3 offset11",
          "P 22413+11 1,8,8 @31,0"},
         80, kAll},
        {"end piece with no surface: no platform, the end image all the same", 1, 1, 0,
         {.surface = 0, .entrance = kBesideY},
         {"StationSetStyle", "W 25619+0 20,32,2 @6,0,3 from6,0", "P 22466+0 32,32,2 @0,0", "Post seg6 type0 extra0",
          "Post seg7 type0 extra0", "Tunnel side1 type6 +0", "P 22402+9 8,32,2 @0,0", "StationFence +9 along1 offset9",
          "P 22402+9 8,32,2 @24,0", "P 22424+11 8,1,8 @0,31"},
         80, kAll},
        {"end piece: byte 1 bit 5 moves the track on by two, byte 5 bit 7 both edges", 1, 0, 0,
         {.byte1 = 0x20, .byte5 = 0x80},
         {"StationSetStyle", "W 25620+0 32,20,2 @0,6,3 from0,6", "P 22465+0 32,32,2 @0,0", "Post seg5 type0 extra0",
          "Post seg8 type0 extra0", "Tunnel side0 type6 +0", "StationNextImage", "P 22421+9 32,8,2 @0,0",
          "StationFence +9 along0 offset9", "P 22429+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
          "StationPlatform +11 direction3 offset11"},
         80, kAll},
        {"114: the tunnel first, the plate, posts, the raised track, the signal", 114, 0, 0, {},
         {"Tunnel side0 type0 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type0 extra0", "Post seg8 type0 extra0",
          "W 25276+0 32,20,2 @0,6,3 from0,6", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31",
          "P 25664+3 1,1,20 @6,0"},
         96, kAll},
        {"... a countdown of 1: the signal's second picture", 114, 2, 0, {.byte5 = 0x10},
         {"Tunnel side0 type0 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type0 extra0", "Post seg8 type0 extra0",
          "W 25276+0 32,20,2 @0,6,3 from0,6", "P 25672+3 1,1,20 @6,0", "P 25672+3 1,1,20 @6,31",
          "P 25666+3 1,1,20 @26,31"},
         96, kAll},
        {"... along y", 114, 3, 0, {},
         {"Tunnel side1 type0 +0", "P 22471+0 32,32,2 @0,0", "Post seg6 type0 extra0", "Post seg7 type0 extra0",
          "W 25277+0 20,32,2 @6,0,3 from6,0", "P 25673+3 1,1,20 @0,26", "P 25673+3 1,1,20 @31,26",
          "P 25663+3 1,1,20 @31,6"},
         96, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(1, c);
}

// A preview of 114: the base plate keeps its own colours; the track, the
// posts and the signal take the preview colour.
TEST_F(Ride1PaintTest, APreviewOf114KeepsItsBasePlatesOwnColours)
{
    // The low 19 bits of an image word hold the image number and the bits above them the colours.
    // This value has its low 19 bits clear, so adding an image number leaves the colour part
    // unchanged and the masked comparison below can be exact.
    const uint32_t ghost = 0x21880000u;
    // The colour words are shared globals that the painter reads, so they must be set before Paint
    // runs. Filling every entry makes the result independent of which one a given part of the
    // piece uses.
    for (uint32_t& word : g_aTrackColours)
        word = ghost;
    const std::vector<uint32_t> ids = Paint(1, 114, 0).images;
    // The five are the base plate, the track, the two posts of the signal and the signal, as in
    // the rows for 114; tunnel and support calls add no image. A wrong count has to end the test
    // here, because the next lines index into the list.
    ASSERT_EQ(ids.size(), 5u);
    // The plate is drawn first, so it sits at index 0. Its word is compared whole, image number
    // included, to show that nothing of the preview colour got into it.
    EXPECT_EQ(ids[0], 0x20000000u | 22471u);
    // Starting at 1 skips the plate. The mask drops the image number, so only the colours are
    // compared, and the index is printed to tell which part failed.
    for (size_t k = 1; k < ids.size(); ++k)
        EXPECT_EQ(ids[k] & ~0x7FFFFu, ghost) << k;
}

// A turn the other way is painted as its partner from the far end, with the direction one further
// on, wrapped at four, and the tiles renumbered: 16 in direction 0, tile 0 becomes 17 in direction
// 1, tile 6. The renumbering is not simply 6 minus the tile. Tiles 1 and 4 swap with each other,
// as 22's tile 1 and 34's tile 4 show, so that the tiles that only clear still land on tiles that
// only clear.
TEST_F(Ride1PaintTest, SevenTileTurns)
{
    // Tiles 1 and 4 have no image, which leaves five images a direction, for tiles 0, 2, 3, 5 and
    // 6. For 17 the block starts at 25302, so direction 1, tile 6 is 25302 + 5 + 4 = 25311. The
    // banked 23 counts the same way from 25502: direction 3, tile 0 is 25502 + 15 = 25517, and its
    // separate wall images come after those twenty, at 25522 and 25523. Tunnels appear only on an
    // end that faces side 0 or side 1, so direction 2's first tile has none.
    const TrackPaintCase cases[] = {
        {"level, first tile", 17, 0, 0, {},
         {"P 25302+0 32,20,4 @0,6", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, Segs({2, 4, 6, 7})},
        {"tiles 1 and 4 only clear", 17, 2, 4, {}, {}, 80, 0},
        {"16 in direction 0, tile 0 is 17 in direction 1, tile 6", 16, 0, 0, {},
         {"P 25311+0 32,20,4 @0,6", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, Segs({0, 4, 6, 7})},
        {"banked, direction 1's last tile: a wall chained on, the same colour word", 23, 1, 6, {},
         {"W 25511+0 32,20,4 @0,6,0", "W 25522+0 32,1,27 @0,27,0", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"},
         80, Segs({0, 4, 6, 7})},
        {"banked, direction 2: the end tile a wall", 23, 2, 0, {},
         {"W 25512+0 32,1,27 @0,27,0", "Post seg4 type0 extra0"}, 80, Segs({1, 4, 6, 7})},
        {"... the middle tiles lids 27 up", 23, 2, 3, {}, {"W 25514+0 16,16,2 @16,16,27"}, 80, Segs({3, 4, 7, 8})},
        {"banked, direction 3's first tile: its wall 6 on", 23, 3, 0, {},
         {"W 25517+0 20,32,4 @6,0,0", "W 25523+0 1,32,27 @27,0,0", "Post seg4 type0 extra0", "Tunnel side1 type0 +0"},
         80, Segs({0, 4, 5, 8})},
        {"22 in direction 1, tile 1 is 23 in direction 2, tile 4: nothing", 22, 1, 1, {}, {}, 80, 0},
        {"climbing on a lift chain: 86 on, the lower end's tunnel", 35, 0, 0, {.chain = true},
         {"P 25460+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type1 -8"}, 120, Segs({2, 4, 6, 7})},
        {"tile 3 clears 64", 35, 2, 3, {}, {"P 25386+0 16,16,4 @16,16"}, 112, Segs({3, 4, 7, 8})},
        {"36 in direction 0, tile 0 is 35 in direction 1, tile 6: the higher end", 36, 0, 0, {},
         {"P 25383+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type2 +8"}, 120, Segs({0, 4, 6, 7})},
        {"falling, its images numbered downwards", 37, 1, 5, {}, {"P 25395+0 32,16,4 @0,0"}, 120,
         Segs({0, 1, 4, 5, 6, 7})},
        {"... its last tile the lower end", 37, 0, 6, {},
         {"P 25409+0 20,32,4 @6,0", "Post seg4 type0 extra8", "Tunnel side1 type1 -8"}, 120, Segs({1, 4, 5, 8})},
        {"34 in direction 3, tile 4 is 37 in direction 0, tile 1: it only clears", 34, 3, 4, {}, {}, 120, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(1, c);
}

// These turns borrow their partner's painter as the seven-tile ones do, with tile 0 and tile 3
// changing places and the direction going up by one: 46 in direction 3, tile 3 wraps to 49 in
// direction 0, tile 0. The S-bends need no partner. They are the same shape from either end, so 38
// in direction 2 is its own direction 0 read backwards.
TEST_F(Ride1PaintTest, FourTileTurnsAndSBends)
{
    // Images are counted only for the tiles that draw. Flat and banked turns skip tile 1 and have
    // three a direction: from 25568, 45 in direction 3, tile 3 is 25568 + 9 + 2 = 25579. The
    // climbing ones also skip tile 2 and have two: from 25582, 47 in direction 2, tile 3 is 25582
    // + 4 + 1 = 25587. Clearance varies inside a piece as well, 72 on the climbing ends and 56 on
    // the tiles between, so 120 and 104.
    const TrackPaintCase cases[] = {
        {"42 in direction 0, tile 0 is 43 in direction 1, tile 3", 42, 0, 0, {},
         {"P 25561+0 32,20,4 @0,6", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, Segs({0, 4, 6, 7})},
        {"tile 1 only clears", 43, 3, 1, {}, {}, 80, 0},
        {"44 in direction 2, tile 0 is 45 in direction 3, tile 3: one image", 44, 2, 0, {},
         {"W 25579+0 32,20,4 @0,6,0", "Post seg4 type0 extra0"}, 80, Segs({3, 4, 6, 7})},
        {"44 in direction 2, tile 3 is 45 in direction 3, tile 0: its wall 4 on", 44, 2, 3, {},
         {"W 25577+0 20,32,4 @6,0,0", "W 25581+0 1,32,27 @27,0,0", "Post seg4 type0 extra0", "Tunnel side1 type0 +0"},
         80, Segs({0, 4, 5, 8})},
        {"45, direction 2, tile 2: a lid", 45, 2, 2, {}, {"W 25575+0 16,16,2 @0,0,27"}, 80, Segs({0, 4, 5, 6})},
        {"climbing, tile 0 on a lift chain: 16 on", 47, 0, 0, {.chain = true},
         {"P 25598+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type1 -8"}, 120, Segs({2, 4, 6, 7})},
        {"the tiles between draw nothing, lift chain or not", 47, 0, 1, {.chain = true}, {}, 104, 0},
        {"... tile 2 neither", 47, 1, 2, {}, {}, 104, 0},
        {"the one longer post", 47, 2, 3, {}, {"P 25587+0 20,32,4 @6,0", "Post seg4 type0 extra10"}, 120,
         Segs({2, 4, 5, 8})},
        {"48 in direction 0, tile 0 is 47 in direction 1, tile 3", 48, 0, 0, {},
         {"P 25585+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type2 +8"}, 120, Segs({0, 4, 6, 7})},
        {"46 in direction 3, tile 3 is 49 in direction 0, tile 0", 46, 3, 3, {},
         {"P 25590+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type2 +8"}, 120, Segs({2, 4, 6, 7})},
        {"S-bend left, tile 1: a post on an edge", 38, 0, 1, {},
         {"P 25419+0 32,26,4 @0,0", "Post seg5 type0 extra0"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"... along y, its post reaching further", 38, 1, 1, {},
         {"P 25424+0 26,32,4 @0,0", "Post seg6 type0 extra1"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"38 in direction 2 reads direction 0 backwards: no tunnel on tile 0", 38, 2, 0, {},
         {"P 25421+0 32,20,4 @0,6", "Post seg4 type0 extra0"}, 80, Segs({3, 4, 6, 7})},
        {"... the tunnel on tile 3", 38, 2, 3, {},
         {"P 25418+0 32,20,4 @0,6", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, Segs({0, 4, 6, 7})},
        {"S-bend right, tile 2 has no post", 39, 1, 2, {}, {"P 25427+0 26,32,4 @0,0"}, 80, Segs({0, 2, 4, 5, 6, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(1, c);
}

// Each family turns its pieces round in its own way, and mixing them up draws the wrong end. A
// loop in direction 2 or 3 is itself two directions back with the tiles reversed, 0 for 9. Of the
// steep turns, 61 goes one direction back, from 0 to 3, while 60 goes one forward, from 3 to 0,
// both with tile 0 and tile 2 exchanged.
TEST_F(Ride1PaintTest, LoopsHalfLoopsAndSteepTurns)
{
    // The steep turns have three images a direction. From 25638, 58 in direction 1, tile 1 is
    // 25638 + 3 + 1 = 25642, and direction 3, tile 2 is 25638 + 9 + 2 = 25649, the image 61 shows
    // on its tile 0. The row at height 0xFFFF - 48 clears 48, so the sum is exactly 65535, the
    // largest 16-bit value, and has to be stored as it is.
    const TrackPaintCase cases[] = {
        {"loop, first tile", 40, 0, 0, {},
         {"P 25524+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type1 -8"}, 104,
         Segs({0, 1, 4, 5, 6, 7})},
        {"an upright side tile: no post, clearance 168", 40, 0, 2, {}, {"P 25526+0 5,16,120 @16,0"}, 216,
         Segs({1, 4, 5, 7})},
        {"a top tile 32 up", 40, 1, 3, {}, {"P 25535+32 16,32,4 @0,0"}, 96, Segs({0, 2, 4, 5, 6, 8})},
        {"tiles 4 and 5 only clear", 40, 1, 5, {}, {}, 96, 0},
        {"direction 2, tile 0 is direction 0, tile 9: no tunnel", 40, 2, 0, {},
         {"P 25531+0 32,20,4 @0,6", "Post seg4 type0 extra8"}, 104, Segs({2, 3, 4, 6, 7, 8})},
        {"... tile 9 is tile 0, its tunnel with it", 40, 2, 9, {},
         {"P 25524+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type1 -8"}, 104,
         Segs({0, 1, 4, 5, 6, 7})},
        {"the mirror's first tiles block five segments", 41, 0, 1, {},
         {"P 25554+0 32,26,4 @0,6", "Post seg4 type0 extra16"}, 120, Segs({0, 2, 4, 6, 7})},
        {"direction 3, tile 0 is direction 1, tile 9: the side-1 tunnel", 41, 3, 0, {},
         {"P 25540+0 20,32,4 @6,0", "Post seg4 type0 extra8", "Tunnel side1 type1 -8"}, 104,
         Segs({0, 2, 4, 5, 6, 8})},
        {"a height whose clearance is 0xFFFF leaves the general support height at 0xFFFF", 40, 0, 3,
         {.height = 0xFFFF - 48}, {"P 25527+32 32,16,4 @0,0"}, 0xFFFF, Segs({0, 1, 4, 5, 6, 7})},
        {"half loop, second tile: box set in", 56, 2, 1, {},
         {"W 25628+0 32,2,4 @0,20,0 from0,6", "Post seg4 type0 extra16"}, 120, kAll},
        {"57 in direction 0, tile 0 is 56's tile 3", 57, 0, 0, {},
         {"P 25625+32 32,16,4 @0,0", "Tunnel side0 type0 +0"}, 96, Segs({4, 6, 7})},
        {"the upright tile: no post, clearance 168", 56, 3, 2, {}, {"W 25635+0 16,2,120 @6,15,0 from16,16"}, 216,
         Segs({2, 3, 4, 6, 7, 8})},
        {"steep turn, middle tile: no post, every segment", 58, 1, 1, {}, {"W 25642+0 20,20,4 @6,6,10"}, 120, kAll},
        {"61 in direction 0, tile 0 is 58 in direction 3, tile 2: the post 35 up", 61, 0, 0, {},
         {"W 25649+0 32,20,4 @0,6,24", "Post seg4 type0 extra0 +35", "Tunnel side0 type0 +8"}, 96,
         Segs({3, 4, 6, 7, 8})},
        {"60 in direction 3, tile 2 is 59 in direction 0, tile 0", 60, 3, 2, {},
         {"W 25650+0 32,20,4 @0,6,4", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 96,
         Segs({2, 4, 6, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(1, c);
}

// Where the post follows the blocking it finds its own segment blocked and
// braces from a free one, which it takes at the track's height; its twins,
// drawn before the blocking, stand on their own segment.
TEST_F(Ride1PaintTest, ASteepTurnsLatePostBracesFromAFreeSegment)
{
    // Counts the segments whose slot was left at 48, the height the track stands at. That value is
    // the trace a braced post leaves on the segment it borrowed.
    const auto atTrack = [](const TrackPaintResult& r) {
        int n = 0;
        // Every slot is searched because the test does not fix which free segment gets used, only
        // how many.
        for (int s = 0; s < kSupportSegmentCount; ++s)
            n += r.state.slots[s].height == 48 ? 1 : 0;
        return n;
    };
    // Only the direction differs between the two paintings. Direction 2 blocks before it places
    // its post and must borrow exactly one segment; direction 0 places the post first and must
    // borrow none. Moving the post call across the blocking in either branch changes these counts.
    EXPECT_EQ(atTrack(Paint(1, 58, 2, 0)), 1);
    EXPECT_EQ(atTrack(Paint(1, 58, 0, 0)), 0);
}

// A U-turn is two quarter turns, the second taking the next direction with wrapping: 90 in
// direction 3 starts its second half on tile 4 with quarter 0. Turns the other way run the
// quarters in the opposite order, each from its far end. So 91 in direction 0 begins with quarter
// 1, and its tile 7, the first of the second half, is quarter 0's last tile.
TEST_F(Ride1PaintTest, UTurns)
{
    // A large quarter has seven tiles, so 94's tile 11 is tile 4 of its second half, 11 - 7, one
    // of the two that only clear. Five images remain a quarter: 92 starts at 25828, and 93 in
    // direction 2, tile 0 is quarter 3's last, 25828 + 15 + 4 = 25847. The extra length of the
    // posts depends on quarter and tile, from 1 to 7 in these rows, so it cannot be shared between
    // them.
    const TrackPaintCase cases[] = {
        {"90, direction 3, tile 4: the second half wraps to quarter 0", 90, 3, 4, {},
         {"W 25886+0 32,20,4 @0,6,0", "Post seg4 type0 extra6", "Tunnel side0 type0 +8"}, 80, Segs({2, 4, 6, 7, 8})},
        {"87, direction 0, tile 0: quarter 1 from its far end, its wall 7 on", 87, 0, 0, {},
         {"W 25891+0 32,20,4 @0,6,0", "W 25898+0 32,1,27 @0,27,0", "Post seg4 type0 extra2", "Tunnel side0 type0 +0"},
         80, Segs({0, 4, 5, 6, 7})},
        {"the grazed tile only clears", 88, 0, 1, {}, {}, 80, 0},
        {"a middle tile: no post, no tunnel", 89, 1, 2, {}, {"W 25879+0 16,16,2 @0,0,27"}, 80, Segs({0, 4, 5, 6})},
        {"large, quarter 0's first tile", 92, 0, 0, {},
         {"W 25828+0 32,20,4 @0,6,0", "Post seg4 type0 extra1", "Tunnel side0 type0 +0"}, 80, Segs({2, 4, 6, 7, 8})},
        {"... tiles 1 and 4 only clear", 94, 2, 11, {}, {}, 80, 0},
        {"91, direction 0, tile 7: quarter 0's last tile", 91, 0, 7, {},
         {"W 25854+0 20,32,4 @6,0,0", "Post seg4 type0 extra1", "Tunnel side1 type0 +0"}, 80, Segs({1, 4, 5, 7, 8})},
        {"93, direction 2, tile 0: quarter 3's last tile", 93, 2, 0, {},
         {"W 25847+0 32,20,4 @0,6,0", "Post seg4 type0 extra7"}, 80, Segs({3, 4, 6, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(1, c);
}

// The types that run from the diagonal back to the straight reuse these painters with the tiles
// reversed, 4 minus the tile. For 136 in direction 0 that makes tile 4 the straight end and tile 0
// the diagonal one. The tunnel belongs to the straight end, so in a reversed piece it must be
// asked for on tile 4.
TEST_F(Ride1PaintTest, TurnsOntoTheDiagonal)
{
    // Tile 3 has no image but still has to block and clear, so tile 4 takes the fourth image of
    // its direction. From 25690, 133 in direction 3 has 25690 + 12 = 25702 on tile 0 and 25690 +
    // 12 + 3 = 25705 on tile 4, the two that 136 shows. In the banked turns the box follows the
    // picture: a wall 1 deep and 27 high, a lid 27 up, or the plain low box, depending on
    // direction and tile.
    const TrackPaintCase cases[] = {
        {"first tile", 133, 0, 0, {},
         {"W 25690+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"tile 3 draws nothing but blocks and clears", 133, 0, 3, {}, {}, 80, Segs({1, 4, 5, 7})},
        {"the banked one's first tile a wall", 137, 0, 0, {},
         {"W 25722+0 32,1,27 @0,27,0", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"... direction 1's tiles lids 1 high", 137, 1, 1, {}, {"W 25727+0 16,34,1 @0,0,27"}, 80,
         Segs({0, 2, 4, 5, 6, 8})},
        {"... direction 2 as the plain one", 137, 2, 4, {}, {"W 25733+0 16,16,4 @0,0,0", "Post seg0 type0 extra0"}, 80,
         Segs({0, 4, 5, 6, 7, 8})},
        {"138, direction 0, tile 1: a box of its own", 138, 0, 1, {}, {"W 25707+0 16,16,4 @0,0,0"}, 80,
         Segs({2, 3, 4, 6, 7, 8})},
        {"138, direction 2, tile 2", 138, 2, 2, {}, {"W 25716+0 28,28,1 @4,4,27"}, 80, Segs({2, 3, 4, 7, 8})},
        {"136 in direction 0 is 133 in direction 3 backwards: the straight end", 136, 0, 4, {},
         {"W 25702+0 20,32,4 @6,0,0", "Post seg4 type0 extra0", "Tunnel side1 type0 +0"}, 80, Segs({4, 5, 8})},
        {"... the diagonal end", 136, 0, 0, {}, {"W 25705+0 16,16,4 @0,16,0", "Post seg2 type0 extra0"}, 80,
         Segs({2, 4, 5, 6, 7, 8})},
        {"135's tunnels come from its tile 4 in direction 2", 135, 2, 4, {},
         {"W 25674+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type0 +0"}, 80, Segs({4, 6, 7})},
        {"the lift chain changes nothing", 134, 1, 4, {.chain = true},
         {"W 25681+0 16,16,4 @0,0,0", "Post seg0 type0 extra0"}, 80, Segs({0, 4, 5, 6, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(1, c);
}

// A diagonal piece covers four tiles but is drawn whole from a single one, which depends on the
// direction: tile 1, 3, 2 and 0 for directions 0 to 3. The box starts 16 before that tile on both
// axes, so it spreads over its neighbours. The post is separate and stays on tile 3, under segment
// 1, 0, 2 or 3 by direction. In direction 1 both fall on the same tile, and the image comes first.
TEST_F(Ride1PaintTest, DiagonalPieces)
{
    // The tile with the image blocks segments 0, 4, 5 and 6 whatever the direction. Flat pieces
    // use the plain post and sloped ones the limited one. Lift-chain images lie 62 further on,
    // 25738 to 25800, but the banked 158 ignores the chain: its row with a chain shows the same
    // images as 161 without one. Reversed types turn the direction by two, so 151 in direction 3
    // draws 146's direction 1 image, on tile 0 instead of tile 3 and without the post.
    const TrackPaintCase cases[] = {
        {"level, direction 0: the image on tile 1", 141, 0, 1, {}, {"W 25738+0 32,32,4 @-16,-16,0 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"... on a lift chain 62 on", 141, 0, 1, {.chain = true}, {"W 25800+0 32,32,4 @-16,-16,0 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"... tiles 0 and 2 only block and clear", 141, 0, 2, {}, {}, 80, Segs({3, 4, 7, 8})},
        {"... tile 3 its post", 141, 0, 3, {}, {"Post seg1 type0 extra0"}, 80, Segs({1, 4, 5, 7})},
        {"direction 1: tile 3 the image, then the post", 142, 1, 3, {},
         {"W 25751+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type0 extra8"}, 104, Segs({0, 4, 5, 6})},
        {"the steep one's post longer along y", 143, 3, 3, {}, {"Limited seg3 type0 extra36"}, 152,
         Segs({3, 4, 7, 8})},
        {"... its reverse's", 149, 1, 3, {.chain = true},
         {"W 25827+0 32,32,4 @-16,-16,0 from-16,-16", "Limited seg0 type0 extra28"}, 152, Segs({0, 4, 5, 6})},
        {"146, direction 1: the image in a quarter box", 146, 1, 3, {},
         {"W 25759+0 16,16,4 @0,0,0 from-16,-16", "Limited seg0 type0 extra21"}, 120, Segs({0, 4, 5, 6})},
        {"151, direction 3: the same image and box", 151, 3, 0, {}, {"W 25759+0 16,16,4 @0,0,0 from-16,-16"}, 120,
         Segs({0, 4, 5, 6})},
        {"150, direction 0: tile 0 clears 48", 150, 0, 0, {}, {}, 96, Segs({2, 4, 6, 8})},
        {"... tile 1 56", 150, 0, 1, {}, {"W 25748+0 32,32,4 @-16,-16,0 from-16,-16"}, 104, Segs({0, 4, 5, 6})},
        {"banked: a second image in the thin box", 158, 0, 1, {.chain = true},
         {"W 25770+0 32,32,4 @-16,-16,0 from-16,-16", "W 25774+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"161 in direction 2 as 158 in direction 0", 161, 2, 2, {},
         {"W 25770+0 32,32,4 @-16,-16,0 from-16,-16", "W 25774+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"the sloped ones' thin box 35 up, their posts limited", 162, 0, 1, {},
         {"W 25790+0 32,32,4 @-16,-16,0 from-16,-16", "W 25794+0 32,32,1 @-16,-16,35 from-16,-16"}, 96,
         Segs({0, 4, 5, 6})},
        {"... tile 3's post", 164, 2, 3, {}, {"Limited seg2 type0 extra4"}, 104, Segs({2, 4, 6, 8})},
        {"166, direction 0: tile 0 clears 48, tile 1 56", 166, 0, 0, {}, {}, 96, Segs({2, 4, 6, 8})},
        {"170, direction 0: its one image in the thin box", 170, 0, 1, {},
         {"W 25766+0 32,32,1 @-16,-16,27 from-16,-16"}, 80, Segs({0, 4, 5, 6})},
        {"171, direction 2: the same", 171, 2, 2, {}, {"W 25766+0 32,32,1 @-16,-16,27 from-16,-16"}, 80,
         Segs({0, 4, 5, 6})},
        {"... in direction 1 the main box", 171, 1, 3, {},
         {"W 25769+0 32,32,4 @-16,-16,0 from-16,-16", "Post seg0 type0 extra0"}, 80, Segs({0, 4, 5, 6})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(1, c);
}

} // namespace
