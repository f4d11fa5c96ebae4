// Ride type 73: a slim track carried 29 units above the element on posts of
// support type 11: flat track and a second level piece, every one-tile slope
// up to the steep one with lift chain pictures, level and sloped pieces that
// raise one edge, the seven-tile and four-tile turns level, rising and
// falling, the S-bends, the ten-tile loop pieces, the three- and four-tile
// pieces that climb over and round themselves, the whole-tile pieces, the
// seven-tile turns that bank, the trackside device of track type 114, the
// pieces that climb into and out of a vertical shaft, the five-tile turns to
// the diagonal and the two-by-two diagonal pieces. Every post but the
// stations' and the low ends' stands on a segment the piece has already
// blocked, so it braces across from a free neighbour. The stations lay a
// floor under the raised track, with the tall fences of the station style.
#include <array>
#include <iterator>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride73_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;
constexpr auto Tn = TrackTn;
constexpr TrackTunnel kNone = kNoTunnel;

constexpr int8_t kRailZ = 29;
constexpr uint8_t kPostType = 11;
constexpr RaisedSet kSet = {{kRailZ, {kPostType, kPostType}}, 0};

// ---- One-tile pieces ----------------------------------------------------------------------

constexpr TrackStandardShape kLevelShape = RaisedShape(kTrackShapeLevel);
constexpr TrackStandardShape kGentleShape = RaisedShape(kTrackShapeGentle);
constexpr TrackStandardShape kSteepShape = RaisedShape(kTrackShapeSteep);
constexpr TrackStandardShape kLevelToGentleShape = RaisedShape(kTrackShapeLevelToGentle);
constexpr TrackStandardShape kGentleSteepShape = RaisedShape(kTrackShapeGentleSteep);
constexpr TrackStandardShape kGentleToLevelShape = RaisedShape(kTrackShapeGentleToLevel);

constexpr int8_t kAlongAxis = -1;  // the middle line alone
constexpr int8_t kOwnEdge = 0;     // the edge by direction
constexpr int8_t kOtherEdge = 2;   // the edge across from it

constexpr auto OneTile(const RaisedOneTilePiece& p) { return RaisedOneTile(kSet, p); }

// track type: images, second images, box z, post segments and height, chain, tall height, edge, shape
constexpr auto kFlat = OneTile({{26602, 26603, 26602, 26603}, {}, 0, {4, 4, 4, 4}, 38, 2, 0, kAlongAxis, kLevelShape}); // 0
constexpr auto kFlat99 =
    OneTile({{26606, 26607, 26606, 26607}, {}, 0, {4, 4, 4, 4}, 38, 0, 0, kAlongAxis, kLevelShape});        // 99, 216
constexpr auto kFlatToGentle =
    OneTile({{26608, 26609, 26610, 26611}, {}, 8, {6, 8, 7, 5}, 48, 52, 0, kAlongAxis, kLevelToGentleShape}); // 6
constexpr auto kGentleToFlat =
    OneTile({{26612, 26613, 26614, 26615}, {}, 8, {6, 8, 7, 5}, 46, 52, 0, kAlongAxis, kGentleToLevelShape}); // 9
constexpr auto kGentle =
    OneTile({{26616, 26617, 26618, 26619}, {}, 16, {6, 8, 7, 5}, 56, 52, 0, kAlongAxis, kGentleShape});       // 4
constexpr auto kGentleToSteep = OneTile({{26620, 26624, 26625, 26623}, {0, 26621, 26622, 0}, 32, {-1, -1, -1, -1},
                                         0, 52, 50, kAlongAxis, kGentleSteepShape});                         // 7
constexpr auto kSteepToGentle = OneTile({{26626, 26630, 26631, 26629}, {0, 26627, 26628, 0}, 32, {6, 8, 7, 5}, 70,
                                         52, 50, kAlongAxis, kGentleSteepShape});                            // 8
constexpr auto kSteep =
    OneTile({{26632, 26633, 26634, 26635}, {}, 64, {-1, -1, -1, -1}, 0, 52, 82, kAlongAxis, kSteepShape});   // 5
// The pieces that raise one edge: level, level to gentle and gentle to level.
constexpr auto kEdgeLeft =
    OneTile({{26704, 26705, 26706, 26707}, {}, 0, {4, 4, 4, 4}, 38, 0, 0, kOwnEdge, kLevelShape});           // 18
constexpr auto kEdgeRight =
    OneTile({{26708, 26709, 26710, 26711}, {}, 0, {4, 4, 4, 4}, 38, 0, 0, kOtherEdge, kLevelShape});         // 19
constexpr auto kEdgeLeftUp =
    OneTile({{26712, 26713, 26714, 26715}, {}, 8, {6, 8, 7, 5}, 46, 0, 0, kOwnEdge, kLevelToGentleShape});   // 24
constexpr auto kEdgeRightUp =
    OneTile({{26716, 26717, 26718, 26719}, {}, 8, {6, 8, 7, 5}, 46, 0, 0, kOtherEdge, kLevelToGentleShape}); // 25
constexpr auto kEdgeLeftDown =
    OneTile({{26720, 26721, 26722, 26723}, {}, 8, {6, 8, 7, 5}, 46, 0, 0, kOwnEdge, kGentleToLevelShape});   // 26
constexpr auto kEdgeRightDown =
    OneTile({{26724, 26725, 26726, 26727}, {}, 8, {6, 8, 7, 5}, 46, 0, 0, kOtherEdge, kGentleToLevelShape}); // 27
constexpr auto kEdgeLevel =
    OneTile({{26728, 26729, 26730, 26731}, {}, 0, {4, 4, 4, 4}, 38, 0, 0, kOwnEdge, kLevelShape});           // 32

// ---- Turns --------------------------------------------------------------------------------

constexpr auto kBoxed = RaisedPlacement::BoxAtPlacement;
constexpr auto kAlwaysBoxed = RaisedPlacement::AlwaysBox;
constexpr auto kPlaced = RaisedPlacement::AtPlacement;

// first image, stride, count down, placement, posts, box z (first, last, others), tunnels, clearances
constexpr RaisedTurn kLevelLarge = {0, 5, false, kBoxed, {38, 38}, {0, 0, 0}, {3, 3}, {0, 0}, 48, 48, 48};
constexpr RaisedTurn kUpLarge = {0, 5, false, kPlaced, {48, 48}, {0, 0, 0}, {4, 5}, {-8, 8}, 88, 80, 88};
constexpr RaisedTurn kDownLarge = {0, 5, true, kPlaced, {48, 48}, {0, 0, 0}, {5, 4}, {8, -8}, 88, 80, 88};
constexpr RaisedTurn kBankLeft = {0, 5, false, kAlwaysBoxed, {44, 56}, {6, 14, 14}, {3, 3}, {0, 16}, 48, 48, 48};
constexpr RaisedTurn kBankRight = {0, 5, false, kAlwaysBoxed, {56, 44}, {14, 6, 14}, {3, 3}, {16, 0}, 48, 48, 48};
constexpr RaisedTurn kLevelQuarter = {0, 3, false, kBoxed, {38, 38}, {0, 0, 0}, {3, 3}, {0, 0}, 48, 48, 48};
constexpr RaisedTurn kLevelQuarterBoxed = {0, 3, false, kAlwaysBoxed, {38, 38}, {0, 0, 0}, {3, 3}, {0, 0}, 48, 48, 48};
constexpr RaisedTurn kUpQuarter = {0, 2, false, kPlaced, {46, 46}, {0, 0, 0}, {4, 5}, {-8, 8}, 88, 88, 72, 1 << 2};
constexpr RaisedTurn kDownQuarter = {0, 2, false, kPlaced, {46, 46}, {0, 0, 0}, {5, 4}, {8, -8}, 88, 88, 72, 1 << 2};

constexpr RaisedTurn From(RaisedTurn turn, uint16_t first)
{
    turn.first = first;
    return turn;
}
constexpr auto Large(const RaisedTurn& turn, uint16_t first)
{
    return RaisedTurnPiece<7>(kSet, kRaisedLargeTurnTiles, From(turn, first));
}
constexpr auto Quarter(const RaisedTurn& turn, uint16_t first)
{
    return RaisedTurnPiece<4>(kSet, kRaisedQuarterTurnTiles, From(turn, first));
}

constexpr auto kLargeTurn = Large(kLevelLarge, 26732);        // 17; 16 is it mirrored
constexpr auto kLargeBankTurn = Large(kLevelLarge, 26776);    // 23; 22
constexpr auto kLargeTurnUp = Large(kUpLarge, 26976);         // 35; 36
constexpr auto kLargeTurnDown = Large(kDownLarge, 26996);     // 37; 34
constexpr auto kLargeTurnLeftBank = Large(kBankLeft, 27136);  // 103; 104
constexpr auto kLargeTurnRightBank = Large(kBankRight, 27156); // 105; 102
constexpr auto kQuarterTurn = Quarter(kLevelQuarter, 26752);  // 43; 42
constexpr auto kQuarterBankTurn = Quarter(kLevelQuarterBoxed, 26764); // 45; 44
constexpr auto kQuarterTurnUp = Quarter(kUpQuarter, 26960);   // 47; 48
constexpr auto kQuarterTurnDown = Quarter(kDownQuarter, 26968); // 49; 46

// ---- S-bends and the ten-tile pieces ------------------------------------------------------

constexpr auto kSBendLeft = RaisedSBend(kSet, kRaisedSBendLeftTiles, 26688, 38, 3, 48);   // 38
constexpr auto kSBendRight = RaisedSBend(kSet, kRaisedSBendRightTiles, 26696, 38, 3, 48); // 39
constexpr auto kTenLeft = RaisedTenPiece(kSet, kRaisedTenLeftTiles, 27064, false, 49, 4, -8);  // 40
constexpr auto kTenRight = RaisedTenPiece(kSet, kRaisedTenRightTiles, 27095, true, 49, 4, -8); // 41

// ---- Three- and four-tile pieces ----------------------------------------------------------

// An image with a box of its own at its image offset, z above the element.
constexpr TrackImage W(uint16_t image, int8_t z, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx,
                       int8_t by, int16_t bz)
{
    return TrackRaised(TrackAt(TrackBoxImage(T::Track, image, lx, ly, lz, bx, by, bz), ox, oy), z);
}

// Track types 52 to 55: three tiles along one edge of the track, one end low
// on the element with its post standing first, the other at the rails. By
// direction 0 and 1 and tile: low, a post, the tunnel side (-1 none).
struct SideTile {
    bool low;
    bool post;
    int8_t tunnelSide;
};
constexpr std::array<SideTile, 6> kHighFirst = {{
    {false, true, 0}, {false, false, -1}, {true, true, -1},       // direction 0
    {false, true, -1}, {false, false, -1}, {true, true, 1},       // direction 1
}};
constexpr std::array<SideTile, 6> kLowFirst = {{
    {true, true, 0}, {false, false, -1}, {false, true, -1},       // direction 0
    {true, true, -1}, {false, false, -1}, {false, true, 1},       // direction 1
}};
// The segments covered, by side: towards +y or +x (0), towards -y or -x (1), by axis.
constexpr uint16_t kSideSegments[2][2] = {{TrackSegments({2, 3, 4, 6, 7, 8}), TrackSegments({1, 3, 4, 5, 7, 8})},
                                          {TrackSegments({0, 1, 4, 5, 6, 7}), TrackSegments({0, 2, 4, 5, 6, 8})}};
// Directions 0 and 1 of such a piece: image first + 6d + s, on the given side.
constexpr TrackPieceRows<3> SideOwn(const std::array<SideTile, 6>& tiles, uint16_t first, int side)
{
    std::array<RaisedFreeTile, 12> rows{};
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 3; ++s) {
            const SideTile& t = tiles[static_cast<size_t>(d * 3 + s)];
            RaisedFreeTile& r = rows[static_cast<size_t>(d * 3 + s)];
            const uint16_t image = static_cast<uint16_t>(first + 6 * d + s);
            r.image = TrackRaised(d == 0 ? TrackPlainImage(T::Track, image, 0, 6, 32, 20, 4)
                                         : TrackPlainImage(T::Track, image, 6, 0, 20, 32, 4),
                                  t.low ? 0 : kRailZ);
            r.blocked.mask = kSideSegments[side][d];
            if (t.post) {
                r.post = 4;
                r.postZ = t.low ? 0 : 38;
                r.postFirst = t.low;
            }
            if (t.tunnelSide >= 0)
                r.tunnels[0] = Tn(static_cast<uint8_t>(t.tunnelSide), 3, 0);
            r.clearance = 48;
        }
    return RaisedFreePiece<3>(kSet, rows);
}
constexpr auto kOwn52 = SideOwn(kHighFirst, 27040, 0);
constexpr auto kOwn54 = SideOwn(kLowFirst, 27043, 1);
constexpr auto kOwn53 = SideOwn(kHighFirst, 27052, 1);
constexpr auto kOwn55 = SideOwn(kLowFirst, 27055, 0);
constexpr auto kSide52 = RaisedJoinReversed(kOwn52, kOwn54);
constexpr auto kSide54 = RaisedJoinReversed(kOwn54, kOwn52);
constexpr auto kSide53 = RaisedJoinReversed(kOwn53, kOwn55);
constexpr auto kSide55 = RaisedJoinReversed(kOwn55, kOwn53);

// Track type 56 (57 is it from the other end): four tiles climbing up and over.
constexpr TrackSegmentList kEvery = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr auto kOverTheTop = RaisedFreePiece<4>(kSet, {{
    {W(27120, 29, 0, 6, 32, 20, 4, 0, 6, 16), {4, 6, 7}, 6, 56, false, {Tn(0, 4, -8), kNone}, 72},  // direction 0
    {W(27121, 29, 0, 0, 32, 2, 4, 0, 29, 0), kEvery, -1, 0, false, {kNone, kNone}, 88},
    {W(27122, 2, 16, 0, 5, 2, 120, 16, 29, 0), {1, 3, 4, 5, 7, 8}, -1, 0, false, {kNone, kNone}, 168},
    {W(27123, 34, 0, 0, 32, 20, 4, 0, 6, 0), {4, 6, 7}, -1, 0, false, {Tn(0, 3, 32), kNone}, 64},
    {W(27128, 29, 6, 0, 20, 32, 4, 6, 0, 16), {4, 5, 8}, 8, 56, false, {kNone, kNone}, 72},       // direction 1
    {W(27129, 29, 14, 0, 2, 32, 64, 29, 0, 0), kEvery, -1, 0, false, {kNone, kNone}, 88},
    {W(27130, 2, 0, 12, 2, 32, 120, -6, 0, 0), {0, 4, 5, 6, 7}, -1, 0, false, {kNone, kNone}, 168},
    {W(27131, 34, 0, 0, 2, 2, 4, 0, 0, -40), {4, 5, 8}, -1, 0, false, {kNone, kNone}, 64},
    {W(27127, 29, 0, 6, 32, 20, 4, 0, 6, 16), {4, 6, 7}, 7, 56, false, {kNone, kNone}, 72},       // direction 2
    {W(27126, 29, 0, 6, 32, 2, 4, 0, 0, 0), kEvery, -1, 0, false, {kNone, kNone}, 88},
    {W(27125, 2, 10, 16, 4, 2, 120, 10, 0, 0), {0, 2, 4, 5, 6, 8}, -1, 0, false, {kNone, kNone}, 168},
    {W(27124, 34, 0, 16, 32, 2, 4, 0, 0, -40), {4, 6, 7}, -1, 0, false, {kNone, kNone}, 64},
    {W(27135, 29, 6, 0, 20, 32, 4, 6, 0, 16), {4, 5, 8}, 5, 56, false, {Tn(1, 4, -8), kNone}, 72}, // direction 3
    {W(27134, 29, 6, 0, 2, 2, 4, 20, 29, 0), kEvery, -1, 0, false, {kNone, kNone}, 88},
    {W(27133, 2, 16, 16, 2, 2, 120, 29, 29, 0), {2, 3, 4, 6, 7, 8}, -1, 0, false, {kNone, kNone}, 168},
    {W(27132, 34, 16, 0, 20, 32, 4, 6, 0, 0), {4, 5, 8}, -1, 0, false, {Tn(1, 3, 32), kNone}, 64},
}});

// Track types 58 and 59 (61 and 60 are them from the other end): three
// tiles turning while they climb over themselves. By direction: the
// segments of the first and last tiles and their tunnel sides (-1 none).
struct CurlDirection {
    TrackSegmentList first, last;
    int8_t firstTunnel, lastTunnel;
};
// The first tile lies along the direction's axis with its box 4 up and its
// post after the segments, the middle one over the tile's centre, the last
// across the axis with its box 10 up and its post before the segments.
constexpr TrackPieceRows<3> Curl(uint16_t first, const std::array<CurlDirection, 4>& directions)
{
    std::array<RaisedFreeTile, 12> rows{};
    for (int d = 0; d < 4; ++d) {
        const CurlDirection& c = directions[static_cast<size_t>(d)];
        const uint16_t image = static_cast<uint16_t>(first + 3 * d);
        const bool alongY = (d & 1) != 0;
        RaisedFreeTile& a = rows[static_cast<size_t>(d * 3)];
        a.image = alongY ? W(image, kRailZ, 0, 0, 20, 32, 4, 6, 0, 4) : W(image, kRailZ, 0, 0, 32, 20, 4, 0, 6, 4);
        a.blocked = c.first;
        a.post = 4;
        a.postZ = 44;
        if (c.firstTunnel >= 0)
            a.tunnels[0] = Tn(static_cast<uint8_t>(c.firstTunnel), 3, 0);
        a.clearance = 64;
        RaisedFreeTile& m = rows[static_cast<size_t>(d * 3 + 1)];
        m.image = W(static_cast<uint16_t>(image + 1), 14, 0, 0, 20, 20, 4, 6, 6, 10);
        m.blocked = kEvery;
        m.clearance = 88;
        RaisedFreeTile& b = rows[static_cast<size_t>(d * 3 + 2)];
        b.image = alongY ? W(static_cast<uint16_t>(image + 2), kRailZ, 0, 0, 32, 20, 4, 0, 6, 10)
                         : W(static_cast<uint16_t>(image + 2), kRailZ, 0, 0, 20, 32, 4, 6, 0, 10);
        b.blocked = c.last;
        b.post = 4;
        b.postZ = 28;
        b.postFirst = true;
        if (c.lastTunnel >= 0)
            b.tunnels[0] = Tn(static_cast<uint8_t>(c.lastTunnel), 3, 40);
        b.clearance = 64;
    }
    return RaisedFreePiece<3>(kSet, rows);
}
constexpr auto kCurlLeft = Curl(27096, {{
    {{0, 2, 3, 4, 6, 7, 8}, {0, 2, 3, 4, 5, 6, 8}, 0, -1},
    {{1, 2, 3, 4, 5, 7, 8}, {1, 2, 3, 4, 6, 7, 8}, -1, -1},
    {{0, 1, 3, 4, 5, 6, 7}, {0, 1, 3, 4, 5, 7, 8}, -1, 1},
    {{0, 1, 2, 4, 5, 6, 8}, {0, 1, 2, 4, 5, 6, 7}, 1, 0},
}});
constexpr auto kCurlRight = Curl(27108, {{
    {{0, 1, 2, 4, 5, 6, 7}, {0, 1, 2, 4, 5, 6, 8}, 0, 1},
    {{0, 2, 3, 4, 5, 6, 8}, {0, 2, 3, 4, 6, 7, 8}, -1, 0},
    {{1, 2, 3, 4, 6, 7, 8}, {1, 2, 3, 4, 5, 7, 8}, -1, -1},
    {{0, 1, 3, 4, 5, 7, 8}, {0, 1, 3, 4, 5, 6, 7}, 1, -1},
}});

// ---- Whole-tile pieces --------------------------------------------------------------------

// Track types 96 and 98 (97 and 95 are them turned): two images over the
// whole tile, the second 99 up; every segment; their tunnels.
constexpr TrackPieceRows<1> WholeTile(uint16_t first, const std::array<std::array<TrackTunnel, 2>, 4>& tunnels)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[static_cast<size_t>(d)];
        const uint16_t image = static_cast<uint16_t>(first + d);
        row.images[0] = TrackRaised(TrackBoxImage(T::Track, image, 28, 28, 4, 2, 2, 0), 5);
        row.images[1] = TrackRaised(TrackBoxImage(T::Track, static_cast<uint16_t>(image - 4), 28, 28, 2, 2, 2, 99), 5);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = tunnels[static_cast<size_t>(d)][0];
        row.tunnels[1] = tunnels[static_cast<size_t>(d)][1];
        row.clearance = 104;
    }
    return piece;
}
constexpr auto kWhole96 = WholeTile(26948, {{{Tn(0, 4, -8), Tn(1, 4, 56)}, {Tn(0, 5, 56), kNone}, {kNone, kNone},
                                             {Tn(1, 4, -8), kNone}}});
constexpr auto kWhole98 = WholeTile(26956, {{{Tn(0, 4, 56), Tn(1, 4, -8)}, {Tn(0, 5, -8), kNone}, {kNone, kNone},
                                             {Tn(1, 4, 56), kNone}}});

// ---- The vertical shaft -------------------------------------------------------------------

// Track types 126, 129 and 130 (127, 128 and 131 are them from the other
// end): one image whose box takes one of four shapes, its lift chain
// picture chain on; the vertical entry at the rails' height + z (none with
// 0), the segments along the axis, a further tunnel, the clearance.
constexpr TrackImage ShaftImage(int shape, uint16_t image, uint8_t z)
{
    switch (shape) {
    case 0: return TrackRaised(TrackBoxImage(T::Track, image, 32, 20, 4, 0, 6, z), kRailZ);
    case 1: return TrackRaised(TrackBoxImage(T::Track, image, 2, 32, z, 4, 0, -18), kRailZ);
    case 2: return TrackRaised(TrackBoxImage(T::Track, image, 32, 2, z, 0, 4, -18), kRailZ);
    default: return TrackRaised(TrackBoxImage(T::Track, image, 20, 32, 4, 6, 0, z), kRailZ);
    }
}
struct ShaftPiece {
    uint16_t images[4];
    uint8_t shapes[4];
    uint8_t z;
    uint8_t chain;
    bool entry;
    TrackTunnel tunnels[4];
    uint8_t clearance;
};
constexpr TrackPieceRows<1> Shaft(const ShaftPiece& p)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[static_cast<size_t>(d)];
        row.images[0] = ShaftImage(p.shapes[d], p.images[d], p.z);
        row.blocked = TrackSegmentsAlong(d);
        row.tunnels[0] = p.entry ? Tn(2, 6, p.z) : p.tunnels[d];
        row.tunnels[1] = p.entry ? p.tunnels[d] : kNone;
        row.chainOffset = p.chain;
        row.order = TrackRowOrder::ImagesFirst;
        row.clearance = p.clearance;
    }
    return piece;
}
constexpr auto kShaft126 =
    Shaft({{26652, 26653, 26654, 26655}, {0, 1, 2, 3}, 32, 4, true, {kNone, kNone, kNone, kNone}, 32});
constexpr auto kShaft129 = Shaft(
    {{26638, 26639, 26636, 26637}, {2, 3, 0, 1}, 56, 8, true, {kNone, Tn(1, 4, -8), Tn(0, 4, -8), kNone}, 72});
constexpr auto kShaft130 = Shaft(
    {{26640, 26641, 26642, 26643}, {0, 1, 2, 3}, 56, 8, false, {kNone, Tn(1, 5, 48), Tn(0, 5, 48), kNone}, 96});
constexpr auto kShaft128 = TrackReuse<1>(kShaft129, 2, {{0}});
constexpr auto kShaft131 = TrackReuse<1>(kShaft130, 2, {{0}});

// ---- Five-tile pieces ---------------------------------------------------------------------

constexpr RaisedEighth kEighth = {4, 38, 3, 48};
// Track type 133, the turn to the diagonal on the left; 136 is it reversed.
constexpr std::array<RaisedEighthTile, 20> kEighthLeftTiles = {{
    {26812, 32, 20, 0, 6, {4, 6, 7}, 4},                         // direction 0
    {26813, 32, 16, 0, 0, {0, 1, 4, 5, 6, 7}, -1},
    {26814, 16, 16, 0, 16, {2, 3, 4, 6, 8}, -1},
    {0, 0, 0, 0, 0, {1, 4, 5, 7}, -1},
    {26815, 16, 16, 16, 16, {3, 4, 5, 6, 7, 8}, 3},
    {26816, 20, 32, 6, 0, {4, 5, 8}, 4},                         // direction 1
    {26817, 16, 34, 0, 0, {0, 2, 4, 5, 6, 8}, -1},
    {26818, 16, 16, 16, 16, {1, 3, 4, 7, 8}, -1},
    {0, 0, 0, 0, 0, {0, 4, 5, 6}, -1},
    {26819, 18, 16, 16, 0, {1, 4, 5, 6, 7, 8}, 1},
    {26820, 32, 20, 0, 6, {4, 6, 7}, 4},                         // direction 2
    {26821, 32, 16, 0, 16, {2, 3, 4, 6, 7, 8}, -1},
    {26822, 16, 16, 16, 0, {0, 1, 4, 5, 7}, -1},
    {0, 0, 0, 0, 0, {2, 4, 6, 8}, -1},
    {26823, 16, 16, 0, 0, {0, 4, 5, 6, 7, 8}, 0},
    {26824, 20, 32, 6, 0, {4, 5, 8}, 4},                         // direction 3
    {26825, 16, 32, 16, 0, {1, 3, 4, 5, 7, 8}, -1},
    {26826, 16, 16, 0, 0, {0, 2, 4, 5, 6}, -1},
    {0, 0, 0, 0, 0, {3, 4, 7, 8}, -1},
    {26827, 16, 16, 0, 16, {2, 4, 5, 6, 7, 8}, 2},
}};
// Track type 134, the turn to the diagonal on the right; 135 is it reversed.
constexpr std::array<RaisedEighthTile, 20> kEighthRightTiles = {{
    {26796, 32, 20, 0, 6, {4, 6, 7}, 4},                         // direction 0
    {26797, 32, 16, 0, 16, {2, 3, 4, 6, 7, 8}, -1},
    {26798, 16, 16, 0, 0, {0, 1, 4, 5, 6}, -1},
    {0, 0, 0, 0, 0, {3, 4, 7, 8}, -1},
    {26799, 16, 16, 16, 0, {1, 4, 5, 6, 7, 8}, 1},
    {26800, 20, 32, 6, 0, {4, 5, 8}, 4},                         // direction 1
    {26801, 16, 32, 16, 0, {1, 3, 4, 5, 7, 8}, -1},
    {26802, 16, 16, 0, 16, {0, 2, 4, 6, 8}, -1},
    {0, 0, 0, 0, 0, {1, 4, 5, 7}, -1},
    {26803, 16, 16, 0, 0, {0, 4, 5, 6, 7, 8}, 0},
    {26804, 32, 20, 0, 6, {4, 6, 7}, 4},                         // direction 2
    {26805, 34, 16, 0, 0, {0, 1, 4, 5, 6, 7}, -1},
    {26806, 28, 28, 4, 4, {2, 3, 4, 7, 8}, -1},
    {0, 0, 0, 0, 0, {0, 4, 5, 6}, -1},
    {26807, 16, 18, 0, 16, {2, 4, 5, 6, 7, 8}, 2},
    {26808, 20, 32, 6, 0, {4, 5, 8}, 4},                         // direction 3
    {26809, 16, 32, 0, 0, {0, 2, 4, 5, 6, 8}, -1},
    {26810, 16, 16, 16, 0, {1, 3, 4, 5, 7}, -1},
    {0, 0, 0, 0, 0, {2, 4, 6, 8}, -1},
    {26811, 16, 16, 16, 16, {3, 4, 5, 6, 7, 8}, 3},
}};
// Track types 137 and 138 (140 and 139): the same turns with their own
// images, 88 on, whose first and last tiles each cover one segment more.
constexpr std::array<RaisedEighthTile, 20> Wider(std::array<RaisedEighthTile, 20> tiles,
                                                 const std::array<TrackSegmentList, 8>& ends)
{
    for (size_t d = 0; d < 4; ++d) {
        for (size_t s = 0; s < 5; ++s)
            if (tiles[d * 5 + s].image != 0)
                tiles[d * 5 + s].image = static_cast<uint16_t>(tiles[d * 5 + s].image + 88);
        tiles[d * 5].blocked = ends[d * 2];
        tiles[d * 5 + 4].blocked = ends[d * 2 + 1];
    }
    return tiles;
}
constexpr auto kEighthLeft = RaisedEighthPiece(kSet.track, kEighth, kEighthLeftTiles);
constexpr auto kEighthRight = RaisedEighthPiece(kSet.track, kEighth, kEighthRightTiles);
constexpr auto kEighthLeftWide = RaisedEighthPiece(kSet.track, kEighth, Wider(kEighthLeftTiles, {{
    {4, 6, 7, 8}, {2, 3, 4, 5, 6, 7, 8}, {4, 5, 7, 8}, {1, 3, 4, 5, 6, 7, 8},
    {4, 5, 6, 7}, {0, 1, 4, 5, 6, 7, 8}, {4, 5, 6, 8}, {0, 2, 4, 5, 6, 7, 8},
}}));
constexpr auto kEighthRightWide = RaisedEighthPiece(kSet.track, kEighth, Wider(kEighthRightTiles, {{
    {4, 5, 6, 7}, {0, 1, 4, 5, 6, 7, 8}, {4, 5, 6, 8}, {0, 2, 4, 5, 6, 7, 8},
    {4, 6, 7, 8}, {1, 2, 4, 5, 6, 7, 8}, {4, 5, 7, 8}, {1, 3, 4, 5, 6, 7, 8},
}}));

// ---- Two-by-two diagonal pieces -----------------------------------------------------------

constexpr auto kPost = TrackSupport::Post;
constexpr auto kLimited = TrackSupport::PostLimited;
// images by direction, box z, the post, its height and extra by axis, clearance, chain offset
constexpr RaisedDiagonal kDiagFlat = {{26828, 26829, 26830, 26831}, 0, kPost, 38, {0, 0}, 48, 28};
constexpr RaisedDiagonal kDiagGentle = {{26832, 26833, 26834, 26835}, 8, kPost, 42, {0, 0}, 64, 28};
constexpr RaisedDiagonal kDiagFlatToGentle = {{26836, 26837, 26838, 26839}, 8, kPost, 44, {0, 0}, 72, 28};
constexpr RaisedDiagonal kDiagGentleToFlat = {{26840, 26841, 26842, 26843}, 16, kPost, 50, {0, 0}, 72, 28};
constexpr RaisedDiagonal kDiagGentleToSteep = {{26844, 26845, 26846, 26847}, 32, kLimited, 38, {16, 16}, 88, 0};
constexpr RaisedDiagonal kDiagSteepToGentle = {{26848, 26849, 26850, 26851}, 32, kLimited, 38, {21, 21}, 88, 0};
constexpr RaisedDiagonal kDiagSteep = {{26852, 26853, 26854, 26855}, 64, kLimited, 38, {32, 36}, 120, 0};
// The diagonals that raise one edge, and their partners.
constexpr RaisedDiagonal kDiagEdge170 = {{26916, 26917, 26918, 26919}, 0, kPost, 38, {0, 0}, 48, 0};
constexpr RaisedDiagonal kDiagEdge158 = {{26920, 26921, 26922, 26923}, 0, kPost, 38, {0, 0}, 48, 0};
constexpr RaisedDiagonal kDiagEdge159 = {{26924, 26925, 26926, 26927}, 0, kPost, 38, {0, 0}, 48, 0};
constexpr RaisedDiagonal kDiagEdge164 = {{26928, 26929, 26930, 26931}, 8, kPost, 44, {0, 0}, 72, 0};
constexpr RaisedDiagonal kDiagEdge165 = {{26932, 26933, 26934, 26935}, 8, kPost, 44, {0, 0}, 72, 0};
constexpr RaisedDiagonal kDiagEdge162 = {{26936, 26937, 26938, 26939}, 8, kPost, 42, {0, 0}, 64, 0};
constexpr RaisedDiagonal kDiagEdge163 = {{26940, 26941, 26942, 26943}, 8, kPost, 42, {0, 0}, 64, 0};

// Two images keep boxes of their own wherever they are drawn.
constexpr TrackPieceRows<4> Diagonal(RaisedDiagonal p)
{
    TrackPieceRows<4> piece = RaisedDiagonalPiece(kSet.track, 4, p);
    for (TrackTileRow& row : piece.rows) {
        TrackImage& image = row.images[0];
        if (image.image == 26849) {
            image.lx = image.ly = 16;
            image.bx = image.by = 0;
            image.bz = 32;
        } else if (image.image == 26853) {
            image.bz = 0;
        }
    }
    return piece;
}
constexpr RaisedDiagonal Partner(RaisedDiagonal p, uint16_t evenExtra, uint16_t oddExtra)
{
    p = RaisedDiagonalTurned(p);
    p.extra[0] = evenExtra;
    p.extra[1] = oddExtra;
    return p;
}
constexpr auto Turned = RaisedDiagonalTurned;
constexpr int kFirstKind = 0;
constexpr int kSecondKind = 1;
constexpr auto Edge(const RaisedDiagonal& p, int kind) { return RaisedWithSideCorner(Diagonal(p), kind); }

constexpr auto kDiag141 = Diagonal(kDiagFlat);
constexpr auto kDiag144 = Diagonal(kDiagGentle);
constexpr auto kDiag153 = Diagonal(Turned(kDiagGentle));
constexpr auto kDiag147 = Diagonal(kDiagFlatToGentle);
constexpr auto kDiag150 = Diagonal(Turned(kDiagFlatToGentle));
constexpr auto kDiag142 = Diagonal(kDiagGentleToFlat);
constexpr auto kDiag148 = Diagonal(Turned(kDiagGentleToFlat));
constexpr auto kDiag145 = Diagonal(kDiagGentleToSteep);
constexpr auto kDiag152 = Diagonal(Partner(kDiagGentleToSteep, 8, 8));
constexpr auto kDiag146 = Diagonal(kDiagSteepToGentle);
constexpr auto kDiag151 = Diagonal(Partner(kDiagSteepToGentle, 17, 17));
constexpr auto kDiag143 = Diagonal(kDiagSteep);
constexpr auto kDiag149 = Diagonal(Partner(kDiagSteep, 24, 28));
constexpr auto kDiag170 = Edge(kDiagEdge170, kFirstKind);
constexpr auto kDiag171 = Edge(Turned(kDiagEdge170), kSecondKind);
constexpr auto kDiag158 = Edge(kDiagEdge158, kFirstKind);
constexpr auto kDiag161 = Edge(Turned(kDiagEdge158), kSecondKind);
constexpr auto kDiag159 = Edge(kDiagEdge159, kSecondKind);
constexpr auto kDiag160 = Edge(Turned(kDiagEdge159), kFirstKind);
constexpr auto kDiag164 = Diagonal(kDiagEdge164);
constexpr auto kDiag167 = Diagonal(Turned(kDiagEdge164));
constexpr auto kDiag165 = Diagonal(kDiagEdge165);
constexpr auto kDiag166 = Diagonal(Turned(kDiagEdge165));
constexpr auto kDiag162 = Diagonal(kDiagEdge162);
constexpr auto kDiag169 = Diagonal(Turned(kDiagEdge162));
constexpr auto kDiag163 = Diagonal(kDiagEdge163);
constexpr auto kDiag168 = Diagonal(Turned(kDiagEdge163));

// ---- Stations and the trackside device ------------------------------------------------------

// The station track (the flat track's lift chain pictures) over the floor, on posts of type 11.
constexpr TrackStationScheme kStation = RaisedStationScheme(
    kSet.track, {{TrackBoxImage(T::Track, 26604, 32, 20, 4, 0, 6, 0), TrackBoxImage(T::Track, 26605, 20, 32, 4, 6, 0, 0)},
                 {22461, 22462}, kPostType, 9, 3, 48});

// Track type 114: a fixed floor over the tile on two posts, every segment,
// the flat track, then the device 3 up.
constexpr uint32_t kDeviceFloor = 22471;   // drawn in its own colours, a preview's too
void PaintTrackside(const MapElement* element, int direction, int height, int)
{
    const bool alongY = (direction & 1) != 0;
    const uint16_t h = static_cast<uint16_t>(height);
    const uint32_t supports = g_aTrackColours[T::Supports];
    PaintAddImage(kTrackColourThirdPlain | kDeviceFloor, h, 0, 0, 32, 32, 2);
    PaintSupportPost(h, alongY ? 6 : 5, kPostType, supports, 0);
    PaintSupportPost(h, alongY ? 7 : 8, kPostType, supports, 0);
    TrackBlockSegments(kSegmentsAll);
    const uint16_t rails = static_cast<uint16_t>(height + kRailZ);
    const uint32_t track = g_aTrackColours[T::Track];
    if (alongY)
        PaintAddImageWithBox(track | 26603, rails, 0, 0, 20, 32, 4, 6, 0, 0);
    else
        PaintAddImageWithBox(track | 26602, rails, 0, 0, 32, 20, 4, 0, 6, 0);
    PaintPushTunnel(alongY ? 1 : 0, h, 3, 0);
    TrackPaintSignal(kTrackSignalImages[static_cast<size_t>(direction & 3)], element, height + 3);
    TrackRaiseGeneralSupport(height, 64);
}
constexpr TrackPaintGroup kTracksideGroup = TrackSameGroup(PaintTrackside);

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide73TrackTypes = 217;
constexpr TrackPaintMap<kRide73TrackTypes> MakeMap()
{
    TrackPaintMap<kRide73TrackTypes> map;
    map.Draw(0, kTrackRowGroup<kFlat>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(4, kTrackRowGroup<kGentle>)
        .Draw(5, kTrackRowGroup<kSteep>)
        .Draw(6, kTrackRowGroup<kFlatToGentle>)
        .Draw(7, kTrackRowGroup<kGentleToSteep>)
        .Draw(8, kTrackRowGroup<kSteepToGentle>)
        .Draw(9, kTrackRowGroup<kGentleToFlat>)
        .Draw(18, kTrackRowGroup<kEdgeLeft>)
        .Draw(19, kTrackRowGroup<kEdgeRight>)
        .Draw(24, kTrackRowGroup<kEdgeLeftUp>)
        .Draw(25, kTrackRowGroup<kEdgeRightUp>)
        .Draw(26, kTrackRowGroup<kEdgeLeftDown>)
        .Draw(27, kTrackRowGroup<kEdgeRightDown>)
        .Draw(32, kTrackRowGroup<kEdgeLevel>)
        .StandardDescents()
        .Draw(17, kTrackRowGroup<kLargeTurn>)
        .DrawAs(16, 17, 1, kTrackOrderSeven)
        .Draw(23, kTrackRowGroup<kLargeBankTurn>)
        .DrawAs(22, 23, 1, kTrackOrderSeven)
        .Draw(35, kTrackRowGroup<kLargeTurnUp>)
        .DrawAs(36, 35, 1, kTrackOrderSeven)
        .Draw(37, kTrackRowGroup<kLargeTurnDown>)
        .DrawAs(34, 37, 1, kTrackOrderSeven)
        .Draw(38, kTrackRowGroup<kSBendLeft>)
        .Draw(39, kTrackRowGroup<kSBendRight>)
        .Draw(40, kTrackRowGroup<kTenLeft>)
        .Draw(41, kTrackRowGroup<kTenRight>)
        .Draw(43, kTrackRowGroup<kQuarterTurn>)
        .DrawAs(42, 43, 1, kTrackOrderQuarter)
        .Draw(45, kTrackRowGroup<kQuarterBankTurn>)
        .DrawAs(44, 45, 1, kTrackOrderQuarter)
        .Draw(47, kTrackRowGroup<kQuarterTurnUp>)
        .DrawAs(48, 47, 1, kTrackOrderQuarter)
        .Draw(49, kTrackRowGroup<kQuarterTurnDown>)
        .DrawAs(46, 49, 1, kTrackOrderQuarter)
        .Draw(52, kTrackRowGroup<kSide52>)
        .Draw(53, kTrackRowGroup<kSide53>)
        .Draw(54, kTrackRowGroup<kSide54>)
        .Draw(55, kTrackRowGroup<kSide55>)
        .Draw(56, kTrackRowGroup<kOverTheTop>)
        .DrawAs(57, 56, 0, kTrackOrderBackwards4)
        .Draw(58, kTrackRowGroup<kCurlLeft>)
        .Draw(59, kTrackRowGroup<kCurlRight>)
        .DrawAs(60, 59, 1, kTrackOrderBackwards3)
        .DrawAs(61, 58, 3, kTrackOrderBackwards3)
        .Draw(96, kTrackAnySequenceGroup<kWhole96>)
        .DrawAs(97, 96, 1)
        .Draw(98, kTrackAnySequenceGroup<kWhole98>)
        .DrawAs(95, 98, 1)
        .Draw({99, 216}, kTrackRowGroup<kFlat99>)
        .Draw(103, kTrackRowGroup<kLargeTurnLeftBank>)
        .DrawAs(104, 103, 1, kTrackOrderSeven)
        .Draw(105, kTrackRowGroup<kLargeTurnRightBank>)
        .DrawAs(102, 105, 1, kTrackOrderSeven)
        .Draw(114, kTracksideGroup)
        .Draw(126, kTrackRowGroup<kShaft126>)
        .DrawAs(127, 126, 2)
        .Draw(128, kTrackRowGroup<kShaft128>)
        .Draw(129, kTrackAnySequenceGroup<kShaft129>)
        .Draw(130, kTrackAnySequenceGroup<kShaft130>)
        .Draw(131, kTrackRowGroup<kShaft131>)
        .Draw(133, kTrackRowGroup<kEighthLeft>)
        .Draw(134, kTrackRowGroup<kEighthRight>)
        .DrawAs(135, 134, 2, kTrackOrderEighth)
        .DrawAs(136, 133, 3, kTrackOrderEighth)
        .Draw(137, kTrackRowGroup<kEighthLeftWide>)
        .Draw(138, kTrackRowGroup<kEighthRightWide>)
        .DrawAs(139, 138, 2, kTrackOrderEighth)
        .DrawAs(140, 137, 3, kTrackOrderEighth)
        .Draw(141, kTrackRowGroup<kDiag141>)
        .Draw(142, kTrackRowGroup<kDiag142>)
        .Draw(143, kTrackRowGroup<kDiag143>)
        .Draw(144, kTrackRowGroup<kDiag144>)
        .Draw(145, kTrackRowGroup<kDiag145>)
        .Draw(146, kTrackRowGroup<kDiag146>)
        .Draw(147, kTrackRowGroup<kDiag147>)
        .Draw(148, kTrackRowGroup<kDiag148>)
        .Draw(149, kTrackRowGroup<kDiag149>)
        .Draw(150, kTrackRowGroup<kDiag150>)
        .Draw(151, kTrackRowGroup<kDiag151>)
        .Draw(152, kTrackRowGroup<kDiag152>)
        .Draw(153, kTrackRowGroup<kDiag153>)
        .Draw(158, kTrackRowGroup<kDiag158>)
        .Draw(159, kTrackRowGroup<kDiag159>)
        .Draw(160, kTrackRowGroup<kDiag160>)
        .Draw(161, kTrackRowGroup<kDiag161>)
        .Draw(162, kTrackRowGroup<kDiag162>)
        .Draw(163, kTrackRowGroup<kDiag163>)
        .Draw(164, kTrackRowGroup<kDiag164>)
        .Draw(165, kTrackRowGroup<kDiag165>)
        .Draw(166, kTrackRowGroup<kDiag166>)
        .Draw(167, kTrackRowGroup<kDiag167>)
        .Draw(168, kTrackRowGroup<kDiag168>)
        .Draw(169, kTrackRowGroup<kDiag169>)
        .Draw(170, kTrackRowGroup<kDiag170>)
        .Draw(171, kTrackRowGroup<kDiag171>);
    return map;
}
constexpr auto kRide73PaintMap = MakeMap();
constexpr TrackImageRange kRide73Images[] = {
    {26602, 27175},              // the ride type's own pieces and their lift chain pictures
    kTrackStationEdgeImages,
    {22461, 22462},              // chained to the station track
    {22469, 22470},              // the station floors
    {kDeviceFloor, kDeviceFloor},
    {25662, 25673},              // 114's posts and device
};

} // namespace

const TrackPieceTable kRide73PaintTable = kRide73PaintMap.Table(kRide73Images, std::size(kRide73Images));
