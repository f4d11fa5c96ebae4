// Ride type 44's painters through the recording session: its worked examples
// and edge cases (level track and stations, the one-tile slopes and banks,
// the pieces that rise steeply, the signal piece, the vertical pieces, the
// loops, the turns, helices and turns onto the diagonal, the diagonal
// pieces), and the pieces drawn with another's painters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/world/map.h"
#include "draw/supports.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride44PaintTest = TrackPainterFixture;
// Every ExpectCase and Paint call below passes this one number, so each picture number, post
// length and tunnel height in the tables holds for this ride type alone.
constexpr int kRideType = 44;
// Expected for pieces that close the whole tile whatever their direction: the stations, the signal
// piece and the steep turn.
constexpr int kAll = kSegmentsAll;
constexpr int Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The segments a straight piece closes when it runs along x. In the one-tile tables this set goes
// with "Tunnel side0" rows, mostly directions 0 and 2. A piece drawn as another turned by an odd
// number of steps changes axis, as 252 does.
const int kX = Segs({4, 6, 7});
// The same for a piece along y, paired with "Tunnel side1". Segment 4 is in both sets; the other
// two change with the axis.
const int kY = Segs({4, 5, 8});
// Packed tiles (x | y << 8).
constexpr uint16_t Tile(int x, int y) { return static_cast<uint16_t>(x | y << 8); }

// A diagonal piece's image, drawn from the image tile at (-16, -16).
std::string Diagonal(int image, const char* box = "32,32,4 @-16,-16,0")
{
    // Diagonal(17837) gives "W 17837+0 32,32,4 @-16,-16,0 from-16,-16". Only the box can be
    // replaced. With the default box the picture spans -16 to 16 on both axes, so it straddles the
    // corner where four tiles meet. The comparison is on text, so spacing and order must match the
    // recorder's exactly.
    return "W " + std::to_string(image) + "+0 " + box + " from-16,-16";
}

// Covers the plain straight, its lift-chain pictures and the station variants. Station lists are
// long and differ by an entry or two, so they are built from one base list first and named in the
// table.
TEST_F(Ride44PaintTest, LevelTrackAndStations)
{
    // A station piece along y at view rotation 0 on tile (10, 20): its fence
    // lies towards x - 1.
    const std::vector<std::string> beside = {
        "StationSetStyle", "W 17192+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type3 extra0",
        "Post seg7 type3 extra0", "Tunnel side1 type6 +0", "P 22456+9 8,32,2 @0,0", "StationFence +9 along1 offset9",
        "P 22452+9 8,32,2 @24,0", "P 22410+11 1,32,8 @31,0", "StationPlatform +11 direction2 offset11"};
    // A full copy, because the lists below are each edited from another one. A change to the base
    // list by adding or removing entries shifts the fixed indexes 1 and 6 used here.
    std::vector<std::string> elsewhere = beside;
    // Index 6 is the fence-side strip, 22456, which becomes 22454. This has to come before the
    // insertion below, after which index 6 holds "StationNextImage" and the strip has moved to 7.
    elsewhere[6] = "P 22454+9 8,32,2 @0,0";
    // Goes in ahead of the strip, so the list grows from 11 entries to 12 and the recorded order
    // becomes tunnel, StationNextImage, strip, fence.
    elsewhere.insert(elsewhere.begin() + 6, "StationNextImage");
    std::vector<std::string> bare = elsewhere;
    // Drops the last two of the 12 entries, the edge picture 22410 and the platform call. The two
    // strips and the fence stay, since they are drawn without land as well.
    bare.resize(bare.size() - 2);
    std::vector<std::string> endPiece = elsewhere;
    // Index 1 is the track picture and lies before the inserted entry, so it is still in place.
    // 17188 is the odd-direction partner of the 17187 that the 216 row expects in direction 2 with
    // the same bit set.
    endPiece[1] = "W 17188+0 20,32,2 @6,0,3";
    // A tile is 32 units wide, so 320 / 32 = 10 and 640 / 32 = 20. The exits below are given in
    // tiles while these are in units; the two must describe neighbouring places for the fence
    // cases to mean anything.
    const TrackCaseSetup onTile = {.tileX = 320, .tileY = 640};
    TrackCaseSetup exitBeside = onTile;
    // Tile(9, 20) is 9 | 20 << 8 = 0x1409, the neighbour at x - 1, which is the side the fence
    // stands on.
    exitBeside.exit = Tile(9, 20);
    TrackCaseSetup exitElsewhere = onTile;
    // The neighbour at x + 1, on the far side of the track from the fence. The later setups copy
    // this one, so they all expect the "elsewhere" strip and fence picture.
    exitElsewhere.exit = Tile(11, 20);
    TrackCaseSetup noSurface = exitElsewhere;
    // Zero stands for a tile where no land was drawn, which removes the edge and the platform from
    // the expected calls.
    noSurface.surface = 0;
    TrackCaseSetup preview = noSurface;
    // Replaces the zero copied from noSurface. The preview flag alone is enough to bring the edge
    // and platform back, so the expected list is the full one again.
    preview.surface = kSupportFlagPreview;
    TrackCaseSetup endFlag = exitElsewhere;
    // Bit 5 of byte 1. It moves the end piece's track picture two on and leaves the rest of the
    // station list as it was.
    endFlag.byte1 = 0x20;

    // Each row gives a label, track type, direction, sequence, setup, the recorded calls in order,
    // the clearance and the closed segments. Some rows add a last value for the post: 4 when one
    // is placed and 0 when not. The recorded "Checkered" call is the same in both cases, so only
    // that last value tells them apart.
    const TrackPaintCase cases[] = {
        {"level track", 0, 0, 0, {},
         {"W 17181+0 32,20,4 @0,6,0", "Checkered seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, kX},
        {"... a lift-chain picture a direction", 0, 0, 0, {.chain = true},
         {"W 17523+0 32,20,4 @0,6,0", "Checkered seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, kX},
        {"... direction 1", 0, 1, 0, {.chain = true},
         {"W 17524+0 20,32,4 @6,0,0", "Checkered seg4 type3 extra0", "Tunnel side1 type6 +0"}, 80, kY},
        {"... direction 2, although its plain picture is direction 0's", 0, 2, 0, {.chain = true},
         {"W 17525+0 32,20,4 @0,6,0", "Checkered seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, kX},
        {"... direction 3", 0, 3, 0, {.chain = true},
         {"W 17526+0 20,32,4 @6,0,0", "Checkered seg4 type3 extra0", "Tunnel side1 type6 +0"}, 80, kY},
        {"99 has no lift chain", 99, 3, 0, {.chain = true},
         {"W 17184+0 20,32,4 @6,0,0", "Checkered seg4 type3 extra0", "Tunnel side1 type6 +0"}, 80, kY},
        {"216 two on while byte 1 bit 5 is set", 216, 2, 0, {.byte1 = 0x20},
         {"W 17187+0 32,20,4 @0,6,0", "Checkered seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, kX},
        {"a post where bit 5 of x ^ y is clear", 0, 0, 0, {},
         {"W 17181+0 32,20,4 @0,6,0", "Checkered seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, kX, 4},
        {"... none where it is set; the segments all the same", 0, 0, 0, {.tileX = 96},
         {"W 17181+0 32,20,4 @0,6,0", "Checkered seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, kX, 0},
        {"the height's clearance stops at 0xFFFF", 0, 0, 0, {.height = 0xFFDF},
         {"W 17181+0 32,20,4 @0,6,0", "Checkered seg4 type3 extra0", "Tunnel side0 type6 +0"}, 0xFFFF, kX},
        {"the exit beyond the fence: its strip and the fence's first picture", 2, 1, 0, exitBeside, beside, 80, kAll},
        {"the exit across the track: the other strip, the next picture", 2, 1, 0, exitElsewhere, elsewhere, 80, kAll},
        {"3 draws as 2", 3, 1, 0, exitElsewhere, elsewhere, 80, kAll},
        {"the end piece: 216's track, two on with byte 1 bit 5", 1, 1, 0, endFlag, endPiece, 80, kAll},
        {"no land drawn: no edge, no platform", 2, 1, 0, noSurface, bare, 80, kAll},
        {"... but painted alone for the preview, both", 2, 1, 0, preview, elsewhere, 80, kAll},
        {"a track type without a piece draws nothing", 50, 0, 0, {}, {}, 0, 0},
        {"... nor does one beyond a piece's tiles", 17, 0, 7, {}, {}, 0, 0},
    };
    // The clearances are absolute: the usual height is 48, so a level piece that clears 32 is
    // listed as 80. The row with height 0xFFDF reaches 0xFFDF + 32 = 0xFFFF. A changed clearance
    // therefore needs a changed height in that row as well.
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// The straight slopes and banks. Opposite ends of a slope share one set of pictures: 10 in
// direction 0 must show what 4 shows in direction 2, with the lift chain or without.
TEST_F(Ride44PaintTest, OneTilePieces)
{
    // Upright pictures get a box one unit thick at 27 on the axis across the track: "32,1,h
    // @0,27,0" along x and "1,32,h @27,0,0" along y. Banked pieces use a height of 27 where they
    // stay level and 35 where they climb. Rows that set the chain but expect the plain picture,
    // such as 18 and 111, prove that the piece ignores it.
    const TrackPaintCase cases[] = {
        {"10 draws 4 turned by two", 10, 0, 0, {},
         {"W 17243+0 32,20,4 @0,6,0", "Checkered seg4 type3 extra8", "Tunnel side0 type8 +8"}, 104, kX},
        {"... with 4's lift-chain picture", 10, 0, 0, {.chain = true},
         {"W 17537+0 32,20,4 @0,6,0", "Checkered seg4 type3 extra8", "Tunnel side0 type8 +8"}, 104, kX},
        {"the steep slope upright in direction 1", 5, 1, 0, {},
         {"W 17258+0 1,32,99 @27,0,0", "Checkered seg4 type3 extra32", "Tunnel side1 type8 +56"}, 152, kY},
        {"... the track alone in direction 0", 5, 0, 0, {.chain = true},
         {"W 17551+0 32,20,4 @0,6,0", "Checkered seg4 type3 extra32", "Tunnel side0 type7 -8"}, 152, kX},
        {"gentle to steep: the track, then its wall", 7, 1, 0, {},
         {"W 17246+0 20,32,4 @6,0,0", "W 17249+0 1,32,67 @27,0,0", "Checkered seg4 type3 extra12",
          "Tunnel side1 type8 +24"},
         120, kY},
        {"gentle to level along y with its lift chain", 9, 1, 0, {.chain = true},
         {"W 17532+0 20,32,4 @6,0,0", "Checkered seg4 type3 extra6", "Tunnel side1 type14 +8"}, 88, kY},
        {"level to gentle", 6, 2, 0, {},
         {"W 17235+0 32,20,4 @0,6,0", "Checkered seg4 type3 extra3", "Tunnel side0 type8 +0"}, 96, kX},
        {"into the bank: no lift chain, a wall 27 high", 18, 0, 0, {.chain = true},
         {"W 17193+0 32,20,4 @0,6,0", "W 17201+0 32,1,27 @0,27,0", "Checkered seg4 type3 extra0",
          "Tunnel side0 type6 +0"},
         80, kX},
        {"banked level: the wall alone", 32, 1, 0, {},
         {"W 17230+0 1,32,27 @27,0,0", "Checkered seg4 type3 extra0", "Tunnel side1 type6 +0"}, 80, kY},
        {"bank to gentle: a wall 35 high", 24, 0, 0, {},
         {"W 17205+0 32,20,4 @0,6,0", "W 17209+0 32,1,35 @0,27,0", "Checkered seg4 type3 extra3",
          "Tunnel side0 type6 +0"},
         96, kX},
        {"gentle to bank", 27, 3, 0, {},
         {"W 17226+0 20,32,4 @6,0,0", "W 17228+0 1,32,35 @27,0,0", "Checkered seg4 type3 extra6",
          "Tunnel side1 type6 -8"},
         88, kY},
        {"the banked gentle slope: a wall alone in direction 1", 110, 1, 0, {},
         {"W 17952+0 1,32,35 @27,0,0", "Checkered seg4 type3 extra8", "Tunnel side1 type8 +8"}, 104, kY},
        {"... the other bank in direction 2", 111, 2, 0, {.chain = true},
         {"W 17957+0 32,1,35 @0,27,0", "Checkered seg4 type3 extra8", "Tunnel side0 type8 +8"}, 104, kX},
        {"into the banked slope: the track, then a wall", 225, 1, 0, {},
         {"W 17960+0 20,32,4 @6,0,0", "W 17967+0 1,32,35 @27,0,0", "Checkered seg4 type3 extra8",
          "Tunnel side1 type8 +8"},
         104, kY},
        {"... the other bank in direction 2", 226, 2, 0, {},
         {"W 17965+0 32,20,4 @0,6,0", "W 17968+0 32,1,35 @0,27,0", "Checkered seg4 type3 extra8",
          "Tunnel side0 type8 +8"},
         104, kX},
        {"banked level to banked slope: a wall alone", 233, 0, 0, {},
         {"W 17979+0 32,1,35 @0,27,0", "Checkered seg4 type3 extra3", "Tunnel side0 type6 +0"}, 96, kX},
        {"banked slope to unbanked level", 244, 2, 0, {},
         {"W 17947+0 32,20,4 @0,6,0", "W 17950+0 32,1,35 @0,27,0", "Checkered seg4 type3 extra6",
          "Tunnel side0 type14 +8"},
         88, kX},
        {"248 draws 241 turned by two", 248, 3, 0, {},
         {"W 17932+0 20,32,4 @6,0,0", "W 17939+0 1,32,35 @27,0,0", "Checkered seg4 type3 extra3",
          "Tunnel side1 type8 +0"},
         96, kY},
        {"the steep slope's clearance stops at 0xFFFF", 5, 0, 0, {.height = 0xFF97},
         {"W 17257+0 32,20,4 @0,6,0", "Checkered seg4 type3 extra32", "Tunnel side0 type7 -8"}, 0xFFFF, kX},
    };
    // The tunnel offset follows the end that faces the viewer's side of the tile: the steep slope
    // 5 has +56 in direction 1 and -8 in direction 0. Its clearance is 48 + 104 = 152, and the
    // last row uses 0xFF97 because 0xFF97 + 104 = 0xFFFF.
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Pieces that do not follow the usual pattern of track, checkered post and one tunnel. Several
// have no support at all, some push two tunnels or none, and 62 to 64 and 132 use a plain "Post",
// which does not depend on the tile's position.
TEST_F(Ride44PaintTest, SpecialOneTilePieces)
{
    // The order is part of the expectation: tunnel, plate, two posts, track, then the three
    // signals. SignalPlateKeepsItsColourOnAPreview relies on it too, taking the plate as the first
    // picture and the track as the second.
    const std::vector<std::string> signal = {
        "Tunnel side0 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type3 extra0", "Post seg8 type3 extra0",
        "W 17181+0 32,20,1 @0,6,3", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31", "P 25668+3 1,1,20 @6,0"};
    std::vector<std::string> signalAtRest = signal;
    // Only the last signal changes, from 25668 to 25664; the two at x 26 keep 25670 in both
    // states. back() depends on that signal staying the final entry.
    signalAtRest.back() = "P 25664+3 1,1,20 @6,0";
    // The signal's countdown is in the high bits of byte 5, hence 0x30 for a running one; the row
    // with sequence 3 shows that the low bits do not count. Where a piece draws two pictures, both
    // move with the direction: 249 has 18036 and 18044 in direction 1, and 18038 and 18046 in
    // direction 3, which is what 252 shows in direction 0.
    const TrackPaintCase cases[] = {
        {"level to steep: its lift chain, a post on every tile", 62, 1, 0, {.chain = true, .tileX = 96},
         {"W 17502+0 24,1,44 @4,29,2", "W 17505+0 2,32,44 @4,0,0", "Post seg4 type3 extra1", "Tunnel side1 type8 +24"},
         112, kY},
        {"... flat in direction 0", 62, 0, 0, {},
         {"W 17489+0 32,27,5 @0,2,0", "Post seg4 type3 extra1", "Tunnel side0 type6 +0"}, 112, kX},
        {"64 draws 63 turned by two", 64, 0, 0, {},
         {"W 17497+0 1,24,44 @29,4,2", "W 17500+0 32,2,44 @0,4,0", "Post seg4 type3 extra16",
          "Tunnel side0 type6 +24"},
         120, kX},
        {"steep to gentle ignores the lift chain", 132, 1, 0, {.chain = true},
         {"W 17520+0 27,32,5 @2,0,0", "Post seg4 type3 extra16", "Tunnel side1 type7 -8"}, 120, kY},
        {"the steep turn: two tunnels in direction 0, no support", 96, 0, 0, {},
         {"W 17329+0 28,28,4 @2,2,0", "W 17333+0 28,28,2 @2,2,99", "Tunnel side0 type7 -8", "Tunnel side1 type7 +56"},
         152, kAll},
        {"... none in direction 2", 98, 2, 0, {},
         {"W 17339+0 28,28,4 @2,2,0", "W 17343+0 28,28,2 @2,2,99"}, 152, kAll},
        {"the signal piece while its countdown runs", 114, 0, 0, {.byte5 = 0x30}, signal, 96, kAll},
        {"... once it has run down", 114, 0, 0, {}, signalAtRest, 96, kAll},
        {"... whatever sequence its low bits hold", 114, 0, 3, {}, signalAtRest, 96, kAll},
        {"the vertical piece: the shaft's entry", 126, 0, 0, {},
         {"W 17563+0 2,20,32 @4,6,8", "Tunnel side2 type6 +32"}, 80, kX},
        {"... its second tile draws nothing", 126, 0, 1, {}, {}, 0, 0},
        {"129 draws 128 turned by two, whatever its sequence", 129, 0, 2, {},
         {"W 17557+0 2,20,56 @24,6,0", "Tunnel side2 type6 +56"}, 104, kX},
        {"128 on the level: a side tunnel too", 128, 0, 0, {},
         {"W 17555+0 32,20,4 @0,6,0", "Tunnel side2 type6 +56", "Tunnel side0 type7 -8"}, 104, kX},
        {"130 in direction 0 pushes no tunnel", 130, 0, 0, {}, {"W 17559+0 32,20,4 @0,6,8"}, 128, kX},
        {"... in direction 1 a side tunnel only", 130, 1, 0, {},
         {"W 17560+0 20,2,32 @6,24,8", "Tunnel side1 type8 +48"}, 128, kY},
        {"249 in direction 1: two pictures", 249, 1, 0, {},
         {"W 18036+0 20,2,64 @6,4,8", "W 18044+0 20,2,64 @6,24,8", "Tunnel side2 type6 +96"}, 144, kY},
        {"252 draws 249 turned by three", 252, 0, 0, {},
         {"W 18038+0 20,2,64 @6,4,8", "W 18046+0 20,2,64 @6,24,8", "Tunnel side2 type6 +96"}, 144, kY},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// The pieces that stand up hang the block supports' top piece from their
// first picture; the flat ones leave it alone.
TEST_F(Ride44PaintTest, SteepPiecesAnchorTheTopPieceToTheirFirstPicture)
{
    // 62 and 63 stand up in direction 1 and lie flat in direction 0, while 132 is the other way
    // round. The two conditional directions below pick the upright case first and the flat one
    // second.
    for (int trackType : {62, 63, 132}) {
        const TrackPaintResult up = Paint(kRideType, trackType, trackType == 132 ? 0 : 1);
        // A fatal check, because the next line reads through the pointer. It also ends the loop,
        // so a failure at 62 leaves 63 and 132 untested in that run.
        ASSERT_NE(g_pSupportTopParent, nullptr) << trackType;
        // An upright piece can draw two pictures, as 62 does with 17502 and 17505 in direction 1.
        // The anchor has to be the first, not the one drawn last.
        EXPECT_EQ(g_pSupportTopParent->imageId, up.images.at(0)) << trackType;
        // The pointer is global and would otherwise still hold the upright piece's picture. With
        // it cleared, the check after the next paint fails only if the flat piece sets it.
        g_pSupportTopParent = nullptr;
        Paint(kRideType, trackType, trackType == 132 ? 1 : 0);
        EXPECT_EQ(g_pSupportTopParent, nullptr) << trackType;
    }
}

// The signal piece's plate keeps the fixed colour on a preview element,
// whose track and signals take the preview colour.
TEST_F(Ride44PaintTest, SignalPlateKeepsItsColourOnAPreview)
{
    MapElement e = Element(114, 0);
    // This flag marks the element as a preview. It is set by hand because the element goes
    // straight to Paint here, without a TrackCaseSetup.
    e.flags = 0x10;
    const TrackPaintResult r = Paint(kRideType, e, 0);
    // Fatal, since the lines below index the first two pictures and operator[] does not check its
    // range.
    ASSERT_GE(r.images.size(), 2u);
    // The whole value is compared, so both the picture number and the fixed colour in the bits
    // above it must match.
    EXPECT_EQ(r.images[0], 0x20000000u | 22471);
    // 0x7FFFF keeps the low 19 bits, which hold the picture number, and so leaves the colour out.
    // This confirms that the second entry really is the track before its colour is looked at.
    EXPECT_EQ(r.images[1] & 0x7FFFF, 17181u);
    // The complement keeps only the colour bits. The test asks that they differ from the plate's
    // and does not pin down which preview colour is used.
    EXPECT_NE(r.images[1] & ~0x7FFFFu, 0x20000000u);
}

// Turns of opposite hand share pictures. The piece is followed from its other end, so 16 in
// direction 0 starts with the last tile of 17 in direction 1. Seven-tile turns exchange 0 with 6
// and 2 with 5, and keep 3; four-tile turns exchange 0 with 3.
TEST_F(Ride44PaintTest, CurvesAndSBends)
{
    // An empty call list with a clearance, such as {} and 80, is a tile that draws nothing but
    // still reserves its height. The S-bend 38 in direction 2 reads direction 0's pictures
    // backwards: tile 0 shows 17348, tile 2 shows 17346 and tile 3 shows 17345.
    const TrackPaintCase cases[] = {
        {"16 starts with 17's end tile", 16, 0, 0, {},
         {"W 17296+0 32,20,4 @0,6,0", "Post seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, Segs({0, 4, 6, 7})},
        {"a tile inside the turn only clears", 17, 0, 4, {.chain = true}, {}, 80, 0},
        {"36 starts at 35's high end", 36, 0, 0, {},
         {"W 17370+0 32,20,4 @0,6,0", "Post seg4 type3 extra8", "Tunnel side0 type8 +8"}, 120, Segs({0, 4, 6, 7})},
        {"the sloped turn's middle tile clears 64, added plainly", 35, 0, 3, {}, {"P 17363+0 16,16,4 @0,0"}, 112,
         Segs({0, 4, 5, 6})},
        {"... the tiles inside 72", 37, 2, 1, {}, {}, 120, 0},
        {"22 in direction 1 starts with 23's thin wall", 22, 1, 0, {},
         {"W 17321+0 1,32,27 @27,0,0", "Post seg4 type3 extra0"}, 80, Segs({2, 4, 5, 8})},
        {"23's end in direction 1: the track, then a wall", 23, 1, 6, {},
         {"W 17316+0 32,20,4 @0,6,0", "W 17327+0 32,1,27 @0,27,0", "Post seg4 type3 extra0", "Tunnel side0 type6 +0"},
         80, Segs({0, 4, 6, 7})},
        {"... direction 2 lies 27 up", 23, 2, 2, {}, {"W 17318+0 32,16,2 @0,0,27"}, 80, Segs({0, 1, 4, 5, 6, 7})},
        {"38 in direction 2 runs direction 0 backwards", 38, 2, 0, {},
         {"W 17348+0 32,20,4 @0,6,0", "Post seg4 type3 extra0"}, 80, Segs({3, 4, 6, 7})},
        {"... its last tile with the tunnel", 38, 2, 3, {},
         {"W 17345+0 32,20,4 @0,6,0", "Post seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, Segs({0, 4, 6, 7})},
        {"... the middle post on tile 2", 38, 2, 2, {}, {"P 17346+0 32,26,4 @0,0", "Post seg5 type3 extra0"}, 80,
         Segs({0, 1, 4, 5, 6, 7})},
        {"in direction 3 the post one higher", 38, 3, 2, {}, {"P 17350+0 26,32,4 @0,0", "Post seg6 type3 extra1"}, 80,
         Segs({0, 2, 4, 5, 6, 8})},
        {"42 starts with 43's end tile", 42, 0, 0, {},
         {"W 17266+0 32,20,4 @0,6,0", "Post seg4 type3 extra0", "Tunnel side0 type6 +0"}, 80, Segs({0, 4, 6, 7})},
        {"... and ends with its first, no tunnel", 42, 0, 3, {}, {"W 17264+0 20,32,4 @6,0,0", "Post seg4 type3 extra0"},
         80, Segs({3, 4, 5, 8})},
        {"the banked turn's corner in direction 2 lies 27 up", 45, 2, 2, {}, {"W 17280+0 16,16,2 @0,0,27"}, 80,
         Segs({0, 4, 5, 6})},
        {"... its start in direction 3 has a wall", 45, 3, 0, {},
         {"W 17282+0 20,32,4 @6,0,0", "W 17286+0 1,32,27 @27,0,0", "Post seg4 type3 extra0", "Tunnel side1 type6 +0"},
         80, Segs({0, 4, 5, 8})},
        {"the sloped turn: added plainly, a post 8 longer", 47, 0, 0, {.chain = true},
         {"P 17401+0 32,20,4 @0,6", "Post seg4 type3 extra8", "Tunnel side0 type7 -8"}, 120, Segs({2, 4, 6, 7})},
        {"48 in direction 1 starts with 47's raised post", 48, 1, 0, {},
         {"P 17406+0 20,32,4 @6,0", "Post seg4 type3 extra10"}, 120, Segs({2, 4, 5, 8})},
        {"49's end tile in direction 2 has the common post", 49, 2, 3, {},
         {"P 17414+0 20,32,4 @6,0", "Post seg4 type3 extra8"}, 120, Segs({2, 4, 5, 8})},
        {"the sloped turn's corner clears 56", 46, 3, 2, {}, {}, 104, 0},
        {"a middle tile's clearance stops at 0xFFFF", 46, 0, 1, {.height = 0xFFC7}, {}, 0xFFFF, 0},
    };
    // Clearances differ between tiles of one turn: in the sloped turn 35 the middle tile has 48 +
    // 64 = 112, and the tiles inside have 48 + 72 = 120. The last row's height follows from its
    // tile's 56, as 0xFFC7 + 56 = 0xFFFF.
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Turns that slope, bank or do both. Their supports differ by direction and end as well as by
// piece: 179 in direction 2 has a post of 0 at its banked end and 2 at the other.
TEST_F(Ride44PaintTest, SlopedAndBankedTurns)
{
    // A "from" part gives the picture's own offset where it is not that of the box. In "32,1,27
    // @0,27,0 from0,6" the wall is drawn from (0, 6) like the track beneath it, but its box is a
    // thin strip at y 27. Setting both to the same values would move either the picture or its
    // sorting.
    const TrackPaintCase cases[] = {
        {"180 starts with 179's end tile", 180, 0, 0, {},
         {"P 17754+0 32,20,4 @0,6", "Post seg4 type3 extra0", "Tunnel side0 type8 +0"}, 112, Segs({0, 4, 6, 7})},
        {"... and ends with its first", 180, 0, 3, {}, {"P 17753+0 20,32,4 @6,0", "Post seg4 type3 extra0"}, 112,
         Segs({3, 4, 5, 8})},
        {"179 at its banked end: the track, then a wall", 179, 2, 0, {},
         {"P 17755+0 32,20,4 @0,6", "W 17767+0 32,1,27 @0,27,0 from0,6", "Post seg4 type3 extra0"}, 112,
         Segs({1, 4, 6, 7})},
        {"... its post 2 longer at the other end", 179, 2, 3, {}, {"P 17756+0 20,32,4 @6,0", "Post seg4 type3 extra2"},
         112, Segs({2, 4, 5, 8})},
        {"178 in direction 1 starts with 181's wall", 178, 1, 0, {},
         {"P 17764+0 20,32,4 @6,0", "W 17768+0 1,32,27 @27,0,0 from6,0", "Post seg4 type3 extra0"}, 112,
         Segs({2, 4, 5, 8})},
        {"181 begins with a tunnel of the slope", 181, 0, 0, {},
         {"P 17759+0 32,20,4 @0,6", "Post seg4 type3 extra0", "Tunnel side0 type8 +0"}, 112, Segs({2, 4, 6, 7})},
        {"the tiles between only clear", 181, 0, 2, {}, {}, 96, 0},
        {"the banked four-tile slope: a wall 35 high", 218, 1, 3, {},
         {"W 18054+0 32,1,35 @0,27,0 from0,6", "Post seg4 type3 extra8", "Tunnel side0 type8 +8"}, 120,
         Segs({0, 4, 6, 7})},
        {"219 in direction 1 starts with 218's longer post", 219, 1, 0, {},
         {"W 18056+0 1,32,35 @27,0,0 from6,0", "Post seg4 type3 extra10"}, 120, Segs({2, 4, 5, 8})},
        {"220 in direction 3 begins upright", 220, 3, 0, {},
         {"W 18065+0 1,32,35 @27,0,0 from6,0", "Post seg4 type3 extra8", "Tunnel side1 type8 +8"}, 120,
         Segs({0, 4, 5, 8})},
        {"the middle tiles clear 56", 217, 0, 1, {}, {}, 104, 0},
        {"223 starts with 222's wall", 223, 0, 0, {},
         {"W 18004+0 32,1,35 @0,27,0", "Post seg4 type3 extra8", "Tunnel side0 type8 +8"}, 120, Segs({0, 4, 6, 7})},
        {"... its middle tile", 223, 0, 3, {}, {"W 18002+0 16,16,4 @0,16,0"}, 112, Segs({2, 4, 6, 8})},
        {"... a tile inside only clears", 223, 0, 1, {}, {}, 120, 0},
        {"222 in direction 2: a post's width", 222, 2, 2, {}, {"W 18006+0 1,1,35 @30,30,0"}, 120,
         Segs({0, 1, 4, 5, 6, 7})},
        {"221 in direction 3 ends with 224's first tile", 221, 3, 6, {},
         {"W 18034+0 32,20,4 @0,6,0", "Post seg4 type3 extra8", "Tunnel side0 type8 +8"}, 120, Segs({2, 4, 6, 7})},
        {"224 in direction 1: added plainly", 224, 1, 5, {}, {"P 18016+0 32,16,4 @0,0"}, 120,
         Segs({0, 1, 4, 5, 6, 7})},
    };
    // 221 and 222 borrow from 224 and 223 or the reverse, in the seven-tile order used for the
    // flat turns: 221 in direction 3, tile 6, is tile 0 of 224 in direction 0, the direction
    // wrapping past 3.
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// Each loop has ten tiles, 0 to 9. Directions 2 and 3 walk the pictures of 0 and 1 from the other
// end, so tile s becomes tile 9 - s: tile 0 in direction 2 shows 17638 and tile 9 shows 17631.
TEST_F(Ride44PaintTest, Loops)
{
    // The tall sides clear 48 + 168 = 216, far more than the track tiles beside them, and the last
    // row uses 0xFF57 because 0xFF57 + 168 = 0xFFFF. The top is drawn 32 up, as "P 17634+32", yet
    // its tile clears only 48. A reversed direction also moves the tunnel to whichever tile is now
    // the low end.
    const TrackPaintCase cases[] = {
        {"the loop's start", 40, 0, 0, {.chain = true},
         {"P 17631+0 32,20,4 @0,6", "Post seg4 type3 extra8", "Tunnel side0 type7 -8"}, 104,
         Segs({0, 1, 4, 5, 6, 7})},
        {"... a post under its second tile", 40, 0, 1, {}, {"P 17632+0 32,26,4 @0,0", "Post seg4 type3 extra20"}, 120,
         Segs({0, 1, 4, 5, 6, 7})},
        {"... a side 120 high", 40, 0, 2, {}, {"W 17633+0 3,16,120 @16,0,0 from16,0"}, 216, Segs({1, 4, 5, 7})},
        {"... the top 32 up", 40, 0, 3, {}, {"P 17634+32 32,16,4 @0,0"}, 96, Segs({0, 1, 4, 5, 6, 7})},
        {"... tiles 4 and 5 only clear", 40, 1, 5, {}, {}, 96, 0},
        {"in direction 2 tile 0 is direction 0's last", 40, 2, 0, {},
         {"P 17638+0 32,20,4 @0,6", "Post seg4 type3 extra8"}, 104, Segs({2, 3, 4, 6, 7, 8})},
        {"... and tile 9 its first, with the tunnel", 40, 2, 9, {},
         {"P 17631+0 32,20,4 @0,6", "Post seg4 type3 extra8", "Tunnel side0 type7 -8"}, 104,
         Segs({0, 1, 4, 5, 6, 7})},
        {"in direction 3 the tunnel at tile 0", 40, 3, 0, {},
         {"P 17646+0 20,32,8 @6,0", "Post seg4 type3 extra6", "Tunnel side1 type7 -8"}, 104,
         Segs({1, 3, 4, 5, 7, 8})},
        {"41's second-last tile along y", 41, 1, 8, {}, {"P 17648+0 26,32,4 @0,0", "Post seg4 type3 extra20"}, 120,
         Segs({0, 2, 4, 5, 6, 8})},
        {"41's start closes five segments", 41, 0, 0, {},
         {"P 17662+0 32,20,8 @0,6", "Post seg4 type3 extra8", "Tunnel side0 type7 -8"}, 104, Segs({0, 2, 4, 6, 7})},
        {"a side's clearance stops at 0xFFFF", 41, 0, 7, {.height = 0xFF57},
         {"W 17657+0 3,16,120 @12,0,0 from12,0"}, 0xFFFF, Segs({0, 4, 5, 6})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// A helix climbs a little over its length, so its two ends differ: 88 has a post of 2 and a tunnel
// at +0 where it starts, and a post of 6 and a tunnel at +8 where it ends. The pieces running the
// other way start with the high end's values.
TEST_F(Ride44PaintTest, HelicesAndTurnsOntoTheDiagonal)
{
    // The second half of a helix takes the next quarter's pictures, wrapping round: 88 in
    // direction 3 begins with quarter 3 and goes on with quarter 0. In the turns onto the diagonal
    // only the straight end pushes a tunnel, so 136, which starts from the diagonal end, has it on
    // tile 4 and not on tile 0.
    const TrackPaintCase cases[] = {
        {"89 starts with 88's last tile", 89, 0, 0, {},
         {"W 17422+0 32,20,4 @0,6,0", "W 17429+0 32,1,27 @0,27,0", "Post seg4 type3 extra6", "Tunnel side0 type6 +8"},
         80, Segs({0, 4, 5, 6, 7})},
        {"88's start", 88, 0, 0, {},
         {"W 17417+0 32,20,4 @0,6,0", "Post seg4 type3 extra2", "Tunnel side0 type6 +0"}, 80, Segs({2, 4, 6, 7, 8})},
        {"direction 3 starts with quarter 3", 88, 3, 0, {},
         {"W 17426+0 20,32,4 @6,0,0", "W 17430+0 1,32,27 @27,0,0", "Post seg4 type3 extra2", "Tunnel side1 type6 +0"},
         80, Segs({0, 4, 5, 6, 8})},
        {"... its second half is quarter 0", 88, 3, 7, {},
         {"W 17419+0 20,32,4 @6,0,0", "Post seg4 type3 extra6", "Tunnel side1 type6 +8"}, 80, Segs({1, 4, 5, 7, 8})},
        {"90 exchanges the posts and tunnel offsets", 90, 0, 0, {},
         {"W 17431+0 32,20,4 @0,6,0", "Post seg4 type3 extra6", "Tunnel side0 type6 +8"}, 80, Segs({2, 4, 6, 7, 8})},
        {"a tile without track clears 32", 88, 0, 1, {}, {}, 80, 0},
        {"the large helix: quarter 2's middle 27 up", 92, 2, 2, {}, {"W 17456+0 32,16,2 @0,0,27"}, 80,
         Segs({0, 1, 4, 5, 6, 7})},
        {"94's start: the post of the high end", 94, 0, 0, {},
         {"W 17467+0 32,20,4 @0,6,0", "Post seg4 type3 extra7", "Tunnel side0 type6 +8"}, 80, Segs({2, 4, 6, 7, 8})},
        {"136 starts with 133's last tile: no tunnel", 136, 0, 0, {},
         {"W 17598+0 16,16,4 @0,16,0", "Post seg2 type3 extra0"}, 80, Segs({2, 4, 5, 6, 7, 8})},
        {"... and ends with its first", 136, 0, 4, {},
         {"W 17595+0 20,32,4 @6,0,0", "Post seg4 type3 extra0", "Tunnel side1 type6 +0"}, 80, Segs({4, 5, 8})},
        {"133's fourth tile only closes and clears", 133, 0, 3, {}, {}, 80, Segs({1, 4, 5, 7})},
        {"a box past the tile", 133, 1, 1, {}, {"W 17588+0 16,34,4 @0,0,0"}, 80, Segs({0, 2, 4, 5, 6, 8})},
        {"134 in direction 2", 134, 2, 2, {}, {"W 17577+0 28,28,4 @4,4,0"}, 80, Segs({2, 3, 4, 7, 8})},
        {"the banked turn lies 27 up in direction 1", 137, 1, 4, {},
         {"W 17622+0 18,16,1 @16,0,27", "Post seg1 type3 extra0"}, 80, Segs({1, 4, 5, 6, 7, 8})},
        {"... 138 stands upright in direction 3", 138, 3, 0, {},
         {"W 17611+0 1,32,27 @27,0,0", "Post seg4 type3 extra0", "Tunnel side1 type6 +0"}, 80, Segs({4, 5, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// A diagonal piece covers four tiles but draws its picture from just one of them: tile 1 in
// direction 0, tile 3 in direction 1, tile 2 in direction 2 and tile 0 in direction 3. The other
// tiles still set their clearance and segments.
TEST_F(Ride44PaintTest, DiagonalPieces)
{
    // The post is on tile 3, at segment 1, 0, 2 or 3 for directions 0 to 3. In direction 1 that is
    // also the picture's tile, so those rows expect both calls, the picture first. A piece drawn
    // as another turned by two takes its picture but keeps its own posts: 143 has 36 and 32 in
    // directions 1 and 2, and 149 has 24 and 28 in directions 0 and 3.
    const TrackPaintCase cases[] = {
        {"142's image tile", 142, 0, 1, {}, {Diagonal(17837)}, 104, Segs({0, 4, 5, 6})},
        {"... its lift-chain picture 70 on", 142, 0, 1, {.chain = true}, {Diagonal(17907)}, 104, Segs({0, 4, 5, 6})},
        {"... its post on tile 3", 142, 0, 3, {}, {"Limited seg1 type3 extra8"}, 104, Segs({1, 4, 5, 7})},
        {"... nothing on tile 0 but the clearance", 142, 0, 0, {}, {}, 104, Segs({2, 4, 6, 8})},
        {"the level diagonal's post on every tile", 141, 3, 3, {}, {"Post seg3 type3 extra0"}, 80, Segs({3, 4, 7, 8})},
        {"the steep climb's lift chain", 143, 1, 3, {.chain = true}, {Diagonal(17920), "Limited seg0 type3 extra36"},
         152, Segs({0, 4, 5, 6})},
        {"... its post 32 in direction 2", 143, 2, 3, {}, {"Limited seg2 type3 extra32"}, 152, Segs({2, 4, 6, 8})},
        {"146 in direction 1: a small box, then the post", 146, 1, 3, {},
         {Diagonal(17846, "16,16,4 @0,0,0"), "Limited seg0 type3 extra21"}, 120, Segs({0, 4, 5, 6})},
        {"148 draws 142's images turned by two", 148, 2, 2, {}, {Diagonal(17837)}, 104, Segs({0, 4, 5, 6})},
        {"149 draws 143's", 149, 0, 1, {}, {Diagonal(17851)}, 152, Segs({0, 4, 5, 6})},
        {"... its post 24, 28 along the other axis", 149, 0, 3, {}, {"Limited seg1 type3 extra24"}, 152,
         Segs({1, 4, 5, 7})},
        {"... ", 149, 3, 3, {}, {"Limited seg3 type3 extra28"}, 152, Segs({3, 4, 7, 8})},
        {"150 with its lift chain", 150, 0, 1, {.chain = true}, {Diagonal(17905)}, 104, Segs({0, 4, 5, 6})},
        {"151 in direction 3: 146's small box", 151, 3, 0, {}, {Diagonal(17846, "16,16,4 @0,0,0")}, 120,
         Segs({0, 4, 5, 6})},
        {"152's post", 152, 2, 3, {}, {"Limited seg2 type3 extra8"}, 120, Segs({2, 4, 6, 8})},
        {"level to steep: 5 high, its lift chain", 154, 0, 1, {.chain = true}, {Diagonal(17923, "32,32,5 @-16,-16,0")},
         112, Segs({0, 4, 5, 6})},
        {"156 clears 72, 157 64", 156, 0, 0, {}, {}, 120, Segs({2, 4, 6, 8})},
        {"...", 157, 0, 0, {}, {}, 112, Segs({2, 4, 6, 8})},
        {"160: the track, then the fifth picture 27 up", 160, 0, 1, {.chain = true},
         {Diagonal(17872), Diagonal(17874, "32,32,1 @-16,-16,27")}, 80, Segs({0, 4, 5, 6})},
        {"164: the fifth picture 35 up", 164, 0, 1, {},
         {Diagonal(17875), Diagonal(17879, "32,32,1 @-16,-16,35")}, 104, Segs({0, 4, 5, 6})},
        {"... its post 4 long", 164, 0, 3, {}, {"Limited seg1 type3 extra4"}, 104, Segs({1, 4, 5, 7})},
        {"171 in direction 2 lies thin 27 up", 171, 2, 2, {.chain = true},
         {Diagonal(17861, "32,32,1 @-16,-16,27")}, 80, Segs({0, 4, 5, 6})},
        {"169 in direction 2", 169, 2, 2, {}, {Diagonal(17885), Diagonal(17889, "32,32,1 @-16,-16,35")}, 96,
         Segs({0, 4, 5, 6})},
    };
    // Unlike the other pieces, the level diagonal 141 has a plain "Post" on every tile. The
    // climbing rows record "Limited" instead, and the two are different calls to the recorder.
    for (const TrackPaintCase& c : cases)
        ExpectCase(kRideType, c);
}

// The pieces drawn with another's painters: each tile draws exactly what the
// owner draws for the direction and tile the rule names.
TEST_F(Ride44PaintTest, PiecesDrawnAsAnother)
{
    // One row says that the first triple must draw what the second triple, the owner, draws.
    struct Same {
        int type, direction, sequence;
        int ownerType, ownerDirection, ownerSequence;
    };
    // The direction shift depends on the family. Straight pieces turn by two (10 in 0 is 4 in 2),
    // opposite turns by one (16 in 0 is 17 in 1), and the helices not at all (89 in 1 is 88 in 1).
    // Of the turns onto the diagonal, 135 and 139 turn by two and 140 by three. Directions wrap at
    // 4, so 22 in direction 3 uses 23 in direction 0.
    const Same cases[] = {
        {3, 1, 0, 2, 1, 0},     {0, 2, 0, 0, 0, 0},       {99, 2, 0, 99, 0, 0},     {10, 0, 0, 4, 2, 0},
        {15, 3, 0, 6, 1, 0},    {64, 1, 0, 63, 3, 0},     {65, 0, 0, 62, 2, 0},     {95, 0, 0, 98, 1, 0},
        {97, 2, 0, 96, 3, 0},   {252, 0, 0, 249, 3, 0},   {251, 1, 0, 250, 2, 0},   {127, 0, 0, 126, 2, 0},
        {131, 1, 0, 130, 3, 0}, {40, 0, 4, 40, 0, 5},     {40, 2, 0, 40, 0, 9},     {41, 3, 2, 41, 1, 7},
        {221, 0, 0, 224, 1, 6}, {221, 2, 3, 224, 3, 3},   {16, 0, 0, 17, 1, 6},     {34, 2, 5, 37, 3, 2},
        {22, 3, 2, 23, 0, 5},   {36, 1, 6, 35, 2, 0},     {44, 0, 0, 45, 1, 3},     {46, 3, 0, 49, 0, 3},
        {178, 0, 3, 181, 1, 0}, {217, 2, 0, 220, 3, 3},   {89, 1, 2, 88, 1, 6},     {91, 0, 13, 94, 0, 0},
        {93, 2, 5, 92, 2, 9},   {135, 0, 1, 134, 2, 2},   {139, 3, 0, 138, 1, 4},   {140, 0, 4, 137, 3, 0},
        {115, 0, 0, 111, 2, 0}, {232, 1, 0, 225, 3, 0},   {248, 2, 0, 241, 0, 0},   {33, 0, 0, 32, 2, 0},
    };
    for (const Same& c : cases) {
        // The checks below name only the two call lists, so this adds the row to any failure
        // message.
        SCOPED_TRACE(::testing::Message() << "track type " << c.type << ", direction " << c.direction
                                          << ", sequence " << c.sequence);
        const TrackPaintResult a = Paint(kRideType, c.type, c.direction, c.sequence);
        const TrackPaintResult b = Paint(kRideType, c.ownerType, c.ownerDirection, c.ownerSequence);
        // Only the recorded calls are compared. The clearances and closed segments of these pieces
        // are covered by the tables above, where a row lists them.
        EXPECT_EQ(a.calls, b.calls);
        // Two empty lists would compare equal and prove nothing, so a row must draw something.
        // Type 40 is let off because its tiles 4 and 5 only clear, which makes both sides of that
        // row empty.
        EXPECT_FALSE(a.calls.empty() && c.type != 40);
    }
}

} // namespace
