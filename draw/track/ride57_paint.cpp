// Ride types 57 and 58 share one table: a coaster whose pieces come in two
// forms, the cars riding on top of the rail on posts, or (element byte 6
// bit 2) the rail hung 24 above the element with the cars below it, its
// posts starting higher and braced in from a free segment once the track's
// own segments are taken. The stations stand on a floor plate with a
// platform on both sides; the inverted stations hang their rail over a
// narrower floor and draw their furniture lower. A few pieces come in one
// form whatever the flag: the half loops and half helices upright, the
// banked gentle seven-tile turns and the transitions into the hung track
// hung; the rising one-tile slopes of the later set come hung only, their
// falling partners both ways.
//
// Sections: shorthands; stations; one-tile straight pieces; level seven-tile
// turns; seven-tile turns rising or falling; S-bends and four-tile quarter
// turns; the later sloped quarter turns; three-tile transitions and half
// loops; half helices, one-tile steep turns and track type 114; turns onto
// and off the diagonal; the diagonals, level, sloped and banked; one-tile
// slopes drawn hung or falling; the map.
#include <array>
#include <iterator>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride88_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;
constexpr uint16_t Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }

// ---- Shorthands ---------------------------------------------------------------------------

// Every post is of support type 11; the inverted rail hangs 24 above the element.
constexpr uint8_t kPostType = 11;
constexpr int8_t kHung = kTrackHungRailHeight;

// A thin upright image of width w along the track, its box `in` from the near side.
constexpr TrackImage Thin(int d, uint16_t image, uint8_t w, uint8_t lz, int8_t in, int16_t bz = 0, int8_t z = 0)
{
    TrackImage i = (d & 1) ? TrackBoxImage(T::Track, image, w, 32, lz, in, 0, bz)
                           : TrackBoxImage(T::Track, image, 32, w, lz, 0, in, bz);
    i.z = z;
    return i;
}

// ---- Stations -----------------------------------------------------------------------------

// The kernel's stations of upright and inverted track: upright, the track on
// the floor plate, the fence and near edge 9 up, the platform 11 up, the end
// piece's track showing byte 1 bit 5; inverted, the rail hung with a strip in
// the supports colour under it over a narrower floor. Tunnel type 6 either way.
constexpr TrackInvertibleStation kStation = TrackInvertibleStationOf(
    {kTrackSteelStation, kTrackSteelLevel216, {27178, 27179}, {22437, 22438}, kPostType, kHung, 6, 6});

// ---- One-tile straight pieces -------------------------------------------------------------

// One direction of an upright piece: its sprite (drawn as a thin upright
// wall `thin` high along the far side, 27 in, where thin is not 0) and a
// second sprite in that thin form where `second` is not 0.
struct UprightDir {
    uint16_t sprite;
    uint8_t thin;
    uint16_t second;
    uint8_t secondLz;
};
// The four segment sets the inverted banking pieces take: the track's
// centre row and one long side.
constexpr uint16_t kSideW = Segs({2, 3, 4, 6, 7, 8});
constexpr uint16_t kSideX = Segs({1, 3, 4, 5, 7, 8});
constexpr uint16_t kSideY = Segs({0, 1, 4, 5, 6, 7});
constexpr uint16_t kSideZ = Segs({0, 2, 4, 5, 6, 8});
constexpr uint16_t kAlong = 0; // the upright piece's segments

// A one-tile straight piece in both forms. Upright: the sprites by
// direction, the checkered post's extra (a post on every tile with
// everyPost), the lift chain's step by direction. Inverted: the sprites by
// direction at height + 24 with box height lz and box z, the lift chain's
// step; in directions 1 and 2 a steep piece stands as a tall thin box (2
// wide, 4 in, tallLz high, 18 down) after a wider one (10 wide, 10 in) where
// `wide` gives its sprite; the segments by direction, then a checkered post
// postZ up (0: none) on the segment of its direction.
struct Straight {
    std::array<UprightDir, 4> upright;
    uint16_t extra;
    bool everyPost;
    std::array<uint16_t, 4> chain;
    std::array<uint16_t, 4> inverted;
    uint8_t lz;
    int16_t bz;
    uint16_t invertedChain;
    uint8_t tallLz;
    std::array<uint16_t, 4> wide;
    std::array<uint16_t, 4> segments;
    int8_t postZ;
    std::array<uint8_t, 4> postSegments;
    TrackStandardShape shape;
};

constexpr TrackInvertiblePiece<1> StraightPiece(const Straight& p)
{
    TrackInvertiblePiece<1> piece{};
    piece.normal = TrackStandardPiece(p.shape, [&](int d) {
        const UprightDir& u = p.upright[static_cast<size_t>(d)];
        TrackTileRow row{};
        row.images[0] = u.thin ? Thin(d, u.sprite, 1, u.thin, 27) : TrackAlongImage(d, u.sprite);
        if (u.second)
            row.images[1] = Thin(d, u.second, 1, u.secondLz, 27);
        row.supports[0] = p.everyPost ? TrackPost(4, kPostType, p.extra) : TrackCheckeredPost(4, kPostType, p.extra);
        row.blocked = TrackSegmentsAlong(d);
        row.chainOffset = p.chain[static_cast<size_t>(d)];
        return row;
    });
    piece.inverted = TrackStandardPiece(p.shape, [&](int d) {
        const auto i = static_cast<size_t>(d);
        TrackTileRow row{};
        if (p.tallLz && (d == 1 || d == 2)) {
            if (p.wide[i]) {
                row.images[0] = Thin(d, p.wide[i], 10, p.tallLz, 10, -18, kHung);
                row.images[1] = Thin(d, p.inverted[i], 2, p.tallLz, 4, -18, kHung);
            } else {
                row.images[0] = Thin(d, p.inverted[i], 2, p.tallLz, 4, -18, kHung);
            }
        } else {
            row.images[0] = TrackAlongImage(d, p.inverted[i], p.lz, p.bz, kHung);
        }
        if (p.postZ)
            row.supports[0] = TrackCheckeredPost(p.postSegments[i], kPostType, 0, p.postZ);
        row.blocked = p.segments[i] ? p.segments[i] : TrackSegmentsAlong(d);
        row.chainOffset = p.invertedChain;
        row.order = TrackRowOrder::SegmentsFirst;
        return row;
    });
    return piece;
}

// Shorthands for the tables below: four sprites from a first by direction;
// two sprites alternating by axis; plain upright directions.
constexpr std::array<uint16_t, 4> Run(uint16_t first)
{
    return {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
            static_cast<uint16_t>(first + 3)};
}
constexpr std::array<uint16_t, 4> ByAxis(uint16_t x, uint16_t y) { return {x, y, x, y}; }
constexpr std::array<uint16_t, 4> ByAxis(const std::array<uint16_t, 2>& images) { return ByAxis(images[0], images[1]); }
constexpr std::array<UprightDir, 4> Plain(std::array<uint16_t, 4> s)
{
    return {{{s[0], 0, 0, 0}, {s[1], 0, 0, 0}, {s[2], 0, 0, 0}, {s[3], 0, 0, 0}}};
}
constexpr std::array<UprightDir, 4> WithSeconds(uint16_t first, uint16_t s0, uint16_t s1, uint16_t s2, uint16_t s3,
                                                uint8_t lz)
{
    const auto r = Run(first);
    return {{{r[0], 0, s0, lz}, {r[1], 0, s1, lz}, {r[2], 0, s2, lz}, {r[3], 0, s3, lz}}};
}
constexpr std::array<uint16_t, 4> kNoChain = {0, 0, 0, 0};
constexpr std::array<uint16_t, 4> kNoWide = {0, 0, 0, 0};
constexpr std::array<uint16_t, 4> kUpright = {kAlong, kAlong, kAlong, kAlong};
constexpr std::array<uint8_t, 4> kCentre = {4, 4, 4, 4};
constexpr std::array<uint8_t, 4> kSlopePost = {6, 8, 7, 5};
constexpr std::array<uint16_t, 4> kBankLeftSides = {kSideW, kSideX, kSideY, kSideZ};
constexpr std::array<uint16_t, 4> kBankRightSides = {kSideY, kSideZ, kSideW, kSideX};

constexpr TrackInvertiblePiece<1> BlockPiece()
{
    TrackInvertiblePiece<1> piece = StraightPiece({Plain(ByAxis(kTrackSteelLevel216)), 0, true, kNoChain,
                                                   ByAxis(27384, 27385), 4, 0, 0, 0, kNoWide, kUpright, 39, kCentre,
                                                   kTrackShapeLevelTunnel6});
    for (TrackTileRow& row : piece.normal.rows)
        row.altOffset = 2;
    return piece;
}
constexpr auto kStraights = TrackTypePieces<TrackInvertiblePiece<1>>({
    // Level straight (0): the lift chain's sprites 17523 to 17526, inverted + 2.
    {0, StraightPiece({Plain(ByAxis(kTrackSteelLevel)), 0, false, {342, 342, 344, 344},
                       ByAxis(27176, 27177), 2, -2, 2, 0, kNoWide, kUpright, 39, kCentre,
                       kTrackShapeLevelTunnel6})},
    // The slopes 4 to 9.
    {4, StraightPiece({Plain(Run(17241)), 8, false, kNoChain, Run(27268), 4, 16, 28, 0, kNoWide, kUpright, 57,
                       kSlopePost, kTrackShapeGentleTunnel6})},
    {5, StraightPiece({{{{17257, 0, 0, 0}, {17258, 99, 0, 0}, {17259, 99, 0, 0}, {17260, 0, 0, 0}}},
                       32, false, kNoChain, Run(27284), 4, 64, 0, 82, kNoWide, kUpright, 0, kCentre,
                       kTrackShapeSteepTunnel6})},
    {6, StraightPiece({Plain(Run(17233)), 3, false, kNoChain, Run(27260), 4, 8, 28, 0, kNoWide, kUpright, 49,
                       kSlopePost, kTrackShapeLevelToGentleTunnel6})},
    {7, StraightPiece({WithSeconds(17245, 0, 17249, 17250, 0, 67), 12, false, kNoChain, {27272, 27273, 27274, 27275},
                       4, 32, 0, 50, {0, 27276, 27277, 0}, kUpright, 0, kCentre, kTrackShapeGentleSteepTunnel6})},
    {8, StraightPiece({WithSeconds(17251, 0, 17255, 17256, 0, 67), 20, false, kNoChain, {27278, 27279, 27280, 27281},
                       4, 32, 0, 50, {0, 27282, 27283, 0}, kUpright, 71, kSlopePost, kTrackShapeGentleSteepTunnel6})},
    {9, StraightPiece({Plain(Run(17237)), 6, false, kNoChain, Run(27264), 4, 8, 28, 0, kNoWide, kUpright, 47,
                       kSlopePost, kTrackShapeGentleToLevelTunnel6})},
    // The banking pieces 18, 19 and 32, and the banks onto and off the gentle slope 24 to 27.
    {18, StraightPiece({WithSeconds(17193, 17201, 17202, 0, 0, 27), 0, false, kNoChain, Run(27316), 4, -2, 0, 0,
                        kNoWide, kBankLeftSides, 39, kCentre, kTrackShapeLevelTunnel6})},
    {19, StraightPiece({WithSeconds(17197, 0, 0, 17203, 17204, 27), 0, false, kNoChain, Run(27320), 4, -2, 0, 0,
                        kNoWide, kBankRightSides, 39, kCentre, kTrackShapeLevelTunnel6})},
    {24, StraightPiece({WithSeconds(17205, 17209, 17210, 0, 0, 35), 3, false, kNoChain, Run(27324), 4, 8, 0, 0,
                        kNoWide, kBankLeftSides, 47, kSlopePost, kTrackShapeLevelToGentleTunnel6})},
    {25, StraightPiece({WithSeconds(17211, 0, 0, 17215, 17216, 35), 3, false, kNoChain, Run(27328), 4, 8, 0, 0,
                        kNoWide, kBankRightSides, 47, kSlopePost, kTrackShapeLevelToGentleTunnel6})},
    {26, StraightPiece({WithSeconds(17217, 17221, 17222, 0, 0, 35), 6, false, kNoChain, Run(27332), 4, 8, 0, 0,
                        kNoWide, kBankLeftSides, 47, kSlopePost, kTrackShapeGentleToLevelTunnel6})},
    {27, StraightPiece({WithSeconds(17223, 0, 0, 17227, 17228, 35), 6, false, kNoChain, Run(27336), 4, 8, 0, 0,
                        kNoWide, kBankRightSides, 47, kSlopePost, kTrackShapeGentleToLevelTunnel6})},
    {32, StraightPiece({{{{17229, 27, 0, 0}, {17230, 27, 0, 0}, {17231, 0, 0, 0}, {17232, 0, 0, 0}}},
                        0, false, kNoChain, Run(27340), 4, -2, 0, 0, kNoWide, kBankLeftSides, 39,
                        kCentre, kTrackShapeLevelTunnel6})},
    // The speed-setting piece 99 and the block piece 216 (its second picture
    // while byte 1 bit 5 is set, a post on every tile) hang the same inverted rail.
    {99, StraightPiece({Plain(ByAxis(kTrackSteelLevel99)), 0, false, kNoChain, ByAxis(27384, 27385), 4, 0, 0, 0,
                        kNoWide, kUpright, 39, kCentre, kTrackShapeLevelTunnel6})},
    {216, BlockPiece()},
});

// ---- Level seven-tile turns --------------------------------------------------------------

// The right turn on the kernel's layout: a drawn tile's sprite is first + 5 d
// + its image index; the two end tiles stand on a post and, inverted, take
// the segment beside it too before their post 39 up. The two tiles the
// curve only clips raise the general support height alone, in both forms.
// The banked turn adds a thin side (the sprites after its tiles') in
// direction 1 on its last tile and in 3 on its first, and draws direction 2 upright with boxes of its own; hung,
// its tiles whose box lies at the tile's corner add their sprite plainly.
struct LargeTurn {
    uint16_t upright, inverted;
    int16_t invertedBoxZ;
    bool banked;
};
struct TurnBox {
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int16_t bz;
};
constexpr std::array<TurnBox, 7> kBankedTurnBoxesD2 = {{
    {32, 1, 27, 0, 27, 0}, {}, {32, 16, 2, 0, 0, 27}, {16, 16, 2, 16, 16, 27}, {}, {16, 32, 2, 0, 0, 27},
    {1, 32, 27, 27, 0, 0},
}};

constexpr TrackInvertiblePiece<7> LargeTurnPiece(const LargeTurn& p)
{
    TrackInvertiblePiece<7> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            const auto i = static_cast<size_t>(d * 7 + s);
            const TrackLargeTurnTile& t = kTrackLargeTurnTiles[i];
            TrackTileRow& up = piece.normal.rows[i];
            TrackTileRow& hung = piece.inverted.rows[i];
            up.clearance = hung.clearance = 32;
            if (t.lx == 0)
                continue;
            const int j = kTrackLargeTurnImageIndex[static_cast<size_t>(s)];
            const auto upright = static_cast<uint16_t>(p.upright + 5 * d + j);
            const auto inverted = static_cast<uint16_t>(p.inverted + 5 * d + j);
            if (p.banked && d == 2) {
                const TurnBox& b = kBankedTurnBoxesD2[static_cast<size_t>(s)];
                up.images[0] = TrackBoxImage(T::Track, upright, b.lx, b.ly, b.lz, b.bx, b.by, b.bz);
            } else {
                up.images[0] = TrackBoxImage(T::Track, upright, t.lx, t.ly, 4, t.bx, t.by, 0);
            }
            if (p.banked && d == 1 && s == 6)
                up.images[1] = Thin(0, static_cast<uint16_t>(p.upright + 20), 1, 27, 27);
            if (p.banked && d == 3 && s == 0)
                up.images[1] = Thin(1, static_cast<uint16_t>(p.upright + 21), 1, 27, 27);
            if (p.banked && t.bx == 0 && t.by == 0)
                hung.images[0] = TrackPlainImage(T::Track, inverted, 0, 0, t.lx, t.ly, 4);
            else
                hung.images[0] = TrackBoxImage(T::Track, inverted, t.lx, t.ly, 4, t.bx, t.by, p.invertedBoxZ);
            hung.images[0].z = kHung;
            up.blocked = hung.blocked = t.blocked;
            if (t.beside != kTrackTurnNoPost) {
                up.supports[0] = TrackPost(4, kPostType);
                hung.supports[0] = TrackPost(4, kPostType, 0, 39);
                hung.blocked = static_cast<uint16_t>(hung.blocked | 1u << t.beside);
            }
            hung.order = TrackRowOrder::SegmentsFirst;
            if (t.tunnelSide != kTrackNoTunnel)
                up.tunnels[0] = hung.tunnels[0] = TrackTn(t.tunnelSide, 6);
        }
    return piece;
}
constexpr auto kLargeTurn = LargeTurnPiece({17287, 27180, -2, false});       // 17
constexpr auto kBankedLargeTurn = LargeTurnPiece({17307, 27200, 0, true});   // 23

// ---- Seven-tile turns rising or falling ---------------------------------------------------

// The steep turns (35 rising, 37 falling) lie on the level turn's layout: a
// drawn tile's sprite counts up by direction and tile from `first` on the
// rising turn, down from the far end on the falling one (37's tiles are 35's
// met from the other end, a direction on); a tile whose box lies at the
// tile's corner is added plainly. The low end's mouth is tunnel type 7 at
// -8, the high end's type 8 at +8; the middle tile clears 64, the others 72.
// Hung, the same tiles lie 9983 on, added plainly at their box, the post 49
// up on the segments with the one beside. The later sloped turns (222 and
// 224) stand some upright tiles as tall thin boxes and clear 16 more hung.
constexpr uint16_t kHungSteepTurn = 9983;

// A tile drawn as a tall thin box 35 high: a wall along x or along y at the
// tile's far side, or a pin at its far corner.
enum class Tall : uint8_t { AlongX, AlongY, Pin };
struct TallTile {
    int8_t d = -1, s = -1;
    Tall kind = Tall::AlongX;
};
using TallTiles = std::array<TallTile, 7>;
constexpr TallTiles kNoTall = {};
constexpr TrackImage TallImage(Tall kind, uint16_t sprite, int8_t ox, int8_t oy)
{
    const TrackImage image = kind == Tall::AlongX ? TrackBoxImage(T::Track, sprite, 32, 1, 35, 0, 27, 0)
                             : kind == Tall::AlongY ? TrackBoxImage(T::Track, sprite, 1, 32, 35, 27, 0, 0)
                                                    : TrackBoxImage(T::Track, sprite, 1, 1, 35, 30, 30, 0);
    return TrackAt(image, ox, oy);
}
// The tall kind of tile s in direction d, or -1.
constexpr int FindTall(const TallTiles& tall, int d, int s)
{
    for (const TallTile& t : tall)
        if (t.d == d && t.s == s)
            return static_cast<int>(t.kind);
    return -1;
}

constexpr int LargeTurnSprite(uint16_t first, bool falling, int d, int s)
{
    const int k = kTrackLargeTurnImageIndex[static_cast<size_t>(s)];
    return falling ? first + 5 * ((d + 3) & 3) + 4 - k : first + 5 * d + k;
}
// The mouth at a turn's end tile: the low end on the first tile of a rising turn.
constexpr TrackTunnel SlopedTurnTunnel(uint8_t side, bool low, TrackTunnel lowEnd, TrackTunnel highEnd)
{
    TrackTunnel t = low ? lowEnd : highEnd;
    t.side = side;
    return t;
}

constexpr TrackInvertiblePiece<7> SteepLargeTurnPiece(uint16_t first, bool falling, uint16_t hungStep = kHungSteepTurn,
                                                      uint8_t hungMore = 0, const TallTiles& tall = kNoTall)
{
    TrackInvertiblePiece<7> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            const auto i = static_cast<size_t>(d * 7 + s);
            const TrackLargeTurnTile& t = kTrackLargeTurnTiles[i];
            TrackTileRow& up = piece.normal.rows[i];
            TrackTileRow& hung = piece.inverted.rows[i];
            up.clearance = s == 3 ? 64 : 72;
            hung.clearance = static_cast<uint8_t>(up.clearance + hungMore);
            if (t.lx == 0)
                continue;
            const auto sprite = static_cast<uint16_t>(LargeTurnSprite(first, falling, d, s));
            up.images[0] = (t.bx == 0 && t.by == 0) ? TrackPlainImage(T::Track, sprite, 0, 0, t.lx, t.ly, 4)
                                                    : TrackBoxImage(T::Track, sprite, t.lx, t.ly, 4, t.bx, t.by, 0);
            if (const int high = FindTall(tall, d, s); high >= 0)
                up.images[0] = TallImage(static_cast<Tall>(high), sprite, 0, 0);
            hung.images[0] = TrackPlainImage(T::Track, static_cast<uint16_t>(sprite + hungStep), t.bx, t.by, t.lx,
                                             t.ly, 4);
            hung.images[0].z = kHung;
            up.blocked = hung.blocked = t.blocked;
            if (t.beside != kTrackTurnNoPost) {
                up.supports[0] = TrackPost(4, kPostType, 8);
                hung.supports[0] = TrackPost(4, kPostType, 0, 49);
                hung.blocked = static_cast<uint16_t>(hung.blocked | 1u << t.beside);
            }
            hung.order = TrackRowOrder::SegmentsFirst;
            if (t.tunnelSide != kTrackNoTunnel)
                up.tunnels[0] = hung.tunnels[0] =
                    SlopedTurnTunnel(t.tunnelSide, (s == 0) != falling, TrackTn(0, 7, -8), TrackTn(0, 8, 8));
        }
    return piece;
}
constexpr auto kSteepTurnUp = SteepLargeTurnPiece(17361, false);     // 35
constexpr auto kSteepTurnDown = SteepLargeTurnPiece(17381, true);    // 37

// The banked gentle turns (103 rising, 105 falling) come hung only, whatever
// the element's flag: each tile's box 24 up, 6 above that at the low end and
// 14 elsewhere; the end tiles' posts 41 up at the low end and 53 at the high
// end, after the marks; tunnel type 9, +16 at the high end; every tile clears 48.
constexpr TrackPieceRows<7> GentleBankedTurnPiece(uint16_t first, bool falling)
{
    TrackPieceRows<7> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            const auto i = static_cast<size_t>(d * 7 + s);
            const TrackLargeTurnTile& t = kTrackLargeTurnTiles[i];
            TrackTileRow& row = piece.rows[i];
            row.clearance = 48;
            if (t.lx == 0)
                continue;
            const bool low = (s == 0) != falling;
            const bool end = s == 0 || s == 6;
            const auto sprite = static_cast<uint16_t>(LargeTurnSprite(first, false, d, s));
            row.images[0] = TrackBoxImage(T::Track, sprite, t.lx, t.ly, 4, t.bx, t.by, end && low ? 6 : 14);
            row.images[0].z = kHung;
            row.blocked = t.blocked;
            if (t.beside != kTrackTurnNoPost) {
                row.supports[0] = TrackPost(4, kPostType, 0, low ? 41 : 53);
                row.blocked = static_cast<uint16_t>(row.blocked | 1u << t.beside);
            }
            row.order = TrackRowOrder::SegmentsFirst;
            if (t.tunnelSide != kTrackNoTunnel)
                row.tunnels[0] = SlopedTurnTunnel(t.tunnelSide, low, TrackTn(0, 9, 0), TrackTn(0, 9, 16));
        }
    return piece;
}
constexpr auto kGentleBankedTurnUp = GentleBankedTurnPiece(27220, false);     // 103
constexpr auto kGentleBankedTurnDown = GentleBankedTurnPiece(27240, true);    // 105

// ---- S-bends and four-tile quarter turns ---------------------------------------------------

// A box at the tile's corner, added plainly; elsewhere with its box.
constexpr TrackImage CornerPlain(uint16_t image, uint8_t lx, uint8_t ly, int8_t bx, int8_t by)
{
    return (bx == 0 && by == 0) ? TrackPlainImage(T::Track, image, 0, 0, lx, ly, 4)
                                : TrackBoxImage(T::Track, image, lx, ly, 4, bx, by, 0);
}

// The S-bends (38 left, 39 right) on the kernel's S-bend layout, the end
// tiles along the axis: sprite first + 4 d + tile, hung 9955 on and 2 down
// in their boxes, the same marks, the posts 39 up after them (extra 0).
// Directions 2 and 3 run directions 0 and 1 backwards.
constexpr uint16_t kHungSBend = 9955;

constexpr TrackInvertiblePiece<4> SBendPiece(const std::array<TrackSBendTile, 8>& tiles, uint16_t first)
{
    TrackInvertiblePiece<4> piece{};
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 4; ++s) {
            const auto i = static_cast<size_t>(d * 4 + s);
            TrackSBendTile t = tiles[i];
            if (s == 0 || s == 3) {
                t.lx = d ? 20 : 32;
                t.ly = d ? 32 : 20;
                t.bx = d ? 6 : 0;
                t.by = d ? 0 : 6;
            }
            const auto sprite = static_cast<uint16_t>(first + 4 * d + s);
            TrackTileRow& up = piece.normal.rows[i];
            TrackTileRow& hung = piece.inverted.rows[i];
            up.images[0] = CornerPlain(sprite, t.lx, t.ly, t.bx, t.by);
            hung.images[0] = TrackBoxImage(T::Track, static_cast<uint16_t>(sprite + kHungSBend), t.lx, t.ly, 4, t.bx,
                                           t.by, -2);
            hung.images[0].z = kHung;
            if (t.post >= 0) {
                up.supports[0] = TrackPost(static_cast<uint8_t>(t.post), kPostType, t.extra);
                hung.supports[0] = TrackPost(static_cast<uint8_t>(t.post), kPostType, 0, 39);
            }
            up.blocked = hung.blocked = t.blocked;
            hung.order = TrackRowOrder::SegmentsFirst;
            if (t.tunnelSide != kTrackNoTunnel)
                up.tunnels[0] = hung.tunnels[0] = TrackTn(t.tunnelSide, 6);
            up.clearance = hung.clearance = 32;
        }
    piece.normal = TrackPairDirectionsReversed(piece.normal);
    piece.inverted = TrackPairDirectionsReversed(piece.inverted);
    return piece;
}
constexpr auto kSBendLeft = SBendPiece(kTrackSBendLeftTiles, 17345);    // 38
constexpr auto kSBendRight = SBendPiece(kTrackSBendRightTiles, 17353);  // 39

// The four-tile quarter turns on the kernel's layout, tile 1 drawing
// nothing. Hung, the end tiles take the segment beside their post too (the
// same as the seven-tile turn's end tiles) before the post; a tile's sprite
// is first + (tiles drawn) d + its place among the drawn tiles.
constexpr uint8_t QuarterBeside(int d, int s)
{
    return kTrackLargeTurnTiles[static_cast<size_t>(d * 7 + (s == 0 ? 0 : 6))].beside;
}
constexpr int QuarterPlace(int s) { return s == 0 ? 0 : s - 1; }

// The level turns (43, and 45 banked): posts on the centre, type 6 mouths,
// hung 2 down in the level turn's boxes. The banked turn adds a tall side
// (the sprites after its tiles') in direction 1 on its last tile and in
// direction 3 on its first, and draws
// three tiles of direction 2 in boxes of its own.
struct BankedQuarterBox {
    int s;
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int16_t bz;
};
constexpr std::array<BankedQuarterBox, 3> kBankedQuarterD2 = {{
    {0, 32, 1, 27, 0, 27, 0}, {2, 16, 16, 2, 0, 0, 27}, {3, 1, 32, 27, 27, 0, 0},
}};

constexpr TrackInvertiblePiece<4> LevelQuarterPiece(uint16_t upright, uint16_t inverted, bool banked)
{
    TrackInvertiblePiece<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const auto i = static_cast<size_t>(d * 4 + s);
            const TrackQuarterTile& t = kTrackQuarterTurnTiles[i];
            TrackTileRow& up = piece.normal.rows[i];
            TrackTileRow& hung = piece.inverted.rows[i];
            up.clearance = hung.clearance = 32;
            if (t.lx == 0)
                continue;
            const auto k = static_cast<uint16_t>(3 * d + QuarterPlace(s));
            const auto sprite = static_cast<uint16_t>(upright + k);
            up.images[0] = TrackBoxImage(T::Track, sprite, t.lx, t.ly, 4, t.bx, t.by, 0);
            if (banked && d == 2)
                for (const BankedQuarterBox& b : kBankedQuarterD2)
                    if (b.s == s)
                        up.images[0] = TrackBoxImage(T::Track, sprite, b.lx, b.ly, b.lz, b.bx, b.by, b.bz);
            if (banked && d == 1 && s == 3)
                up.images[1] = Thin(0, static_cast<uint16_t>(upright + 12), 1, 27, 27);
            if (banked && d == 3 && s == 0)
                up.images[1] = Thin(1, static_cast<uint16_t>(upright + 13), 1, 27, 27);
            hung.images[0] =
                TrackBoxImage(T::Track, static_cast<uint16_t>(inverted + k), t.lx, t.ly, 4, t.bx, t.by, -2);
            hung.images[0].z = kHung;
            up.blocked = hung.blocked = t.blocked;
            if (t.post) {
                up.supports[0] = TrackPost(4, kPostType);
                hung.supports[0] = TrackPost(4, kPostType, 0, 39);
                hung.blocked = static_cast<uint16_t>(hung.blocked | 1u << QuarterBeside(d, s));
            }
            hung.order = TrackRowOrder::SegmentsFirst;
            if (t.tunnelSide != kTrackNoTunnel)
                up.tunnels[0] = hung.tunnels[0] = TrackTn(t.tunnelSide, 6);
        }
    return piece;
}
constexpr auto kQuarterTurn = LevelQuarterPiece(17261, 27434, false);        // 43
constexpr auto kBankedQuarterTurn = LevelQuarterPiece(17273, 27446, true);   // 45

// The quarter turns rising (47) or falling (49) 32: only the end tiles
// draw, added plainly at their box, posts extra 8 (47's last tile in
// direction 2: 10), the low end's mouth type 7 at -8 and the high end's type
// 8 at +8; hung, the segment beside the post too and the post 47 up. The
// end tiles clear 72, the two between 56.
constexpr TrackInvertiblePiece<4> SlopedQuarterPiece(uint16_t upright, uint16_t inverted, bool falling,
                                                     uint8_t hungMore = 0, const TallTiles& tall = kNoTall)
{
    TrackInvertiblePiece<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const auto i = static_cast<size_t>(d * 4 + s);
            const TrackQuarterTile& t = kTrackQuarterTurnTiles[i];
            TrackTileRow& up = piece.normal.rows[i];
            TrackTileRow& hung = piece.inverted.rows[i];
            const bool end = s == 0 || s == 3;
            up.clearance = end ? 72 : 56;
            hung.clearance = static_cast<uint8_t>(up.clearance + hungMore);
            if (!end)
                continue;
            const auto k = static_cast<uint16_t>(2 * d + (s == 3 ? 1 : 0));
            up.images[0] = TrackPlainImage(T::Track, static_cast<uint16_t>(upright + k), t.bx, t.by, t.lx, t.ly, 4);
            if (const int high = FindTall(tall, d, s); high >= 0)
                up.images[0] = TallImage(static_cast<Tall>(high), static_cast<uint16_t>(upright + k), t.bx, t.by);
            hung.images[0] = TrackPlainImage(T::Track, static_cast<uint16_t>(inverted + k), t.bx, t.by, t.lx, t.ly, 4);
            hung.images[0].z = kHung;
            up.blocked = t.blocked;
            hung.blocked = static_cast<uint16_t>(t.blocked | 1u << QuarterBeside(d, s));
            up.supports[0] = TrackPost(4, kPostType, !falling && d == 2 && s == 3 ? 10 : 8);
            hung.supports[0] = TrackPost(4, kPostType, 0, 47);
            hung.order = TrackRowOrder::SegmentsFirst;
            if (t.tunnelSide != kTrackNoTunnel)
                up.tunnels[0] = hung.tunnels[0] =
                    SlopedTurnTunnel(t.tunnelSide, (s == 0) != falling, TrackTn(0, 7, -8), TrackTn(0, 8, 8));
        }
    return piece;
}
constexpr auto kQuarterTurnUp = SlopedQuarterPiece(17401, 27458, false);    // 47
constexpr auto kQuarterTurnDown = SlopedQuarterPiece(17409, 27466, true);   // 49

// ---- The later sloped quarter turns ---------------------------------------------------------

// 218 and 220 (rising and falling 32) lie as 47 and 49 do, 222 and 224
// (rising and falling 64) as 35 and 37; on the side the turn leans away
// from the viewer some upright tiles stand as tall thin boxes; hung, every
// tile clears 16 more.
constexpr auto kLateQuarterTurnUp = SlopedQuarterPiece(
    18051, 27798, false, 16, {{{1, 3, Tall::AlongX}, {2, 0, Tall::AlongX}, {2, 3, Tall::AlongY}}});    // 218
constexpr auto kLateQuarterTurnDown = SlopedQuarterPiece(
    18059, 27806, true, 16, {{{2, 0, Tall::AlongX}, {2, 3, Tall::AlongY}, {3, 0, Tall::AlongY}}});     // 220
constexpr auto kLateSevenTurnUp =
    SteepLargeTurnPiece(17995, false, 9819, 16,
                        {{{1, 5, Tall::AlongX}, {1, 6, Tall::AlongX}, {2, 0, Tall::AlongX}, {2, 2, Tall::Pin},
                          {2, 3, Tall::Pin}, {2, 5, Tall::Pin}, {2, 6, Tall::AlongY}}});    // 222
constexpr auto kLateSevenTurnDown =
    SteepLargeTurnPiece(18015, true, 9819, 16,
                        {{{2, 0, Tall::AlongX}, {2, 2, Tall::Pin}, {2, 3, Tall::Pin}, {2, 5, Tall::Pin},
                          {2, 6, Tall::AlongY}, {3, 0, Tall::AlongY}, {3, 2, Tall::AlongY}}});    // 224

// ---- Three-tile transitions and half loops -----------------------------------------------

// These come in one form, whatever the element's flag. The three-tile
// transitions falling 16 (187, and 188 its mirror, marking the other side)
// draw their high tile 5 down on a post there, before the marks, and the two
// low tiles hung 24 up, the last on a post 39 up after the marks; sprites
// count up from the first tile in directions 0 and 1, down in 2 and 3.
// Type 6 mouths at the ends, every tile clears 32.
constexpr std::array<uint16_t, 4> kTransitionSegments = {{Segs({0, 1, 4, 5, 6, 7}), Segs({0, 2, 4, 5, 6, 8}),
                                                   Segs({2, 3, 4, 6, 7, 8}), Segs({1, 3, 4, 5, 7, 8})}};
// The tile of each direction whose end meets the ground.
constexpr std::array<uint8_t, 4> kTransitionMouthTile = {{0, 2, 2, 0}};

constexpr TrackPieceRows<3> TransitionPiece(uint16_t offset, bool mirrored)
{
    constexpr std::array<int, 4> kFirst = {{27477, 27483, 27476, 27482}};
    TrackPieceRows<3> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 3; ++s) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 3 + s)];
            const int step = d < 2 ? s : -s;
            const auto sprite = static_cast<uint16_t>(kFirst[static_cast<size_t>(d)] + offset + step);
            const bool alongY = (d & 1) != 0;
            row.images[0] = alongY ? TrackPlainImage(T::Track, sprite, 6, 0, 20, 32, 4)
                                   : TrackPlainImage(T::Track, sprite, 0, 6, 32, 20, 4);
            // The low tiles of the first form in direction 0 keep their box apart from the image.
            if (!mirrored && d == 0 && s > 0)
                row.images[0] = TrackAt(TrackBoxImage(T::Track, sprite, 32, 20, 4, 0, 6, 0), 0, 6);
            row.images[0].z = s == 0 ? -5 : kHung;
            row.blocked = kTransitionSegments[static_cast<size_t>(mirrored ? (d + 2) & 3 : d)];
            if (s == 0) {
                row.supports[0] = TrackPost(4, kPostType, 0, -5);
            } else if (s == 2) {
                row.supports[0] = TrackPost(4, kPostType, 0, 39);
                row.order = TrackRowOrder::SegmentsFirst;
            }
            if (kTransitionMouthTile[static_cast<size_t>(d)] == s)
                row.tunnels[0] = TrackTn(alongY ? 1 : 0, 6);
            row.clearance = 32;
        }
    return piece;
}
constexpr auto kHungTransition = TransitionPiece(0, false);          // 187
constexpr auto kHungTransitionMirror = TransitionPiece(12, true);    // 188

// The half loop rising 120 (191): by direction and tile, the image (with a
// box apart from it where `box`), the segments; posts on the first two
// tiles (extra 8 on the first), the top tile 32 up; the low end's mouth type
// 7 at -8, the top's type 6. Sprites count up from the first tile in
// directions 0 and 1, down in 2 and 3.
struct HalfLoopTile {
    bool box;
    int8_t ox, oy;
    uint8_t lx, ly, lz;
    int8_t bx, by;
    uint16_t blocked;
};
constexpr std::array<HalfLoopTile, 16> kHalfLoopTiles = {{
    {false, 0, 6, 32, 20, 4, 0, 0, Segs({4, 6, 7})},                       // direction 0
    {true, 0, 0, 32, 20, 4, 0, 6, kSegmentsAll},
    {false, 16, 0, 2, 16, 120, 0, 0, Segs({1, 3, 4, 5, 7, 8})},
    {false, 0, 0, 32, 16, 4, 0, 0, Segs({4, 6, 7})},
    {false, 6, 0, 20, 32, 12, 0, 0, Segs({4, 5, 8})},                      // direction 1
    {true, 14, 0, 20, 3, 64, 6, 28, kSegmentsAll},
    {true, 0, 12, 16, 3, 120, 0, 12, Segs({0, 4, 5, 6, 7})},
    {false, 0, 0, 16, 32, 4, 0, 0, Segs({4, 5, 8})},
    {false, 0, 6, 32, 20, 10, 0, 0, Segs({4, 6, 7})},                      // direction 2
    {true, 0, 6, 3, 20, 64, 28, 6, kSegmentsAll},
    {false, 10, 16, 4, 12, 120, 0, 0, Segs({0, 2, 4, 5, 6, 8})},
    {false, 0, 16, 32, 12, 4, 0, 0, Segs({4, 6, 7})},
    {false, 6, 0, 20, 32, 8, 0, 0, Segs({4, 5, 8})},                       // direction 3
    {false, 6, 0, 20, 32, 4, 0, 0, kSegmentsAll},
    {true, 16, 16, 16, 2, 120, 6, 15, Segs({2, 3, 4, 6, 7, 8})},
    {false, 16, 0, 12, 32, 4, 0, 0, Segs({4, 5, 8})},
}};
constexpr std::array<uint16_t, 4> kHalfLoopSecondPostExtra = {{20, 15, 16, 16}};
constexpr std::array<uint8_t, 4> kHalfLoopClearance = {{56, 72, 168, 48}};

constexpr TrackPieceRows<4> HalfLoopPiece()
{
    constexpr std::array<int, 4> kFirst = {{17663, 17671, 17670, 17678}};
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const auto i = static_cast<size_t>(d * 4 + s);
            const HalfLoopTile& t = kHalfLoopTiles[i];
            TrackTileRow& row = piece.rows[i];
            const auto sprite = static_cast<uint16_t>(kFirst[static_cast<size_t>(d)] + (d < 2 ? s : -s));
            row.images[0] = t.box
                                ? TrackAt(TrackBoxImage(T::Track, sprite, t.lx, t.ly, t.lz, t.bx, t.by, 0), t.ox, t.oy)
                                : TrackPlainImage(T::Track, sprite, t.ox, t.oy, t.lx, t.ly, t.lz);
            row.images[0].z = s == 3 ? 32 : 0;
            row.blocked = t.blocked;
            if (s == 0)
                row.supports[0] = TrackPost(4, kPostType, 8);
            if (s == 1)
                row.supports[0] = TrackPost(4, kPostType, kHalfLoopSecondPostExtra[static_cast<size_t>(d)]);
            if (d == 0 || d == 3) {
                const uint8_t side = d == 0 ? 0 : 1;
                if (s == 0)
                    row.tunnels[0] = TrackTn(side, 7, -8);
                if (s == 3)
                    row.tunnels[0] = TrackTn(side, 6);
            }
            row.clearance = kHalfLoopClearance[static_cast<size_t>(s)];
        }
    return piece;
}
constexpr auto kHalfLoop = HalfLoopPiece();   // 191

// ---- Half helices, one-tile steep turns and track type 114 ---------------------------------

// The half helices come upright only, whatever the element's flag: the
// kernel's half helix of the banked quarter turns (four tiles for 88 and 90,
// seven for 92 and 94, drawn from sprites of their own), every end tile
// taking one segment more than the turn.
constexpr std::array<uint16_t, 16> kSmallHelixBlocked = {{
    Segs({2, 4, 6, 7, 8}), 0, Segs({3, 4, 7, 8}), Segs({1, 4, 5, 7, 8}),       // quarter 0
    Segs({3, 4, 5, 7, 8}), 0, Segs({1, 4, 5, 7}), Segs({0, 4, 5, 6, 7}),       // 1
    Segs({1, 4, 5, 6, 7}), 0, Segs({0, 4, 5, 6}), Segs({2, 4, 5, 6, 8}),       // 2
    Segs({0, 4, 5, 6, 8}), 0, Segs({2, 4, 6, 8}), Segs({3, 4, 6, 7, 8}),       // 3
}};
constexpr std::array<uint16_t, 28> kLargeHelixBlocked = {{
    Segs({2, 4, 6, 7, 8}), 0, Segs({2, 3, 4, 6, 7, 8}), Segs({0, 4, 5, 6}), 0, Segs({1, 3, 4, 5, 7, 8}),
    Segs({1, 4, 5, 7, 8}),                                                                                // quarter 0
    Segs({3, 4, 5, 7, 8}), 0, Segs({1, 3, 4, 5, 7, 8}), Segs({2, 4, 6, 8}), 0, Segs({0, 1, 4, 5, 6, 7}),
    Segs({0, 4, 5, 6, 7}),                                                                                // 1
    Segs({1, 4, 5, 6, 7}), 0, Segs({0, 1, 4, 5, 6, 7}), Segs({3, 4, 7, 8}), 0, Segs({0, 2, 4, 5, 6, 8}),
    Segs({2, 4, 5, 6, 8}),                                                                                // 2
    Segs({0, 4, 5, 6, 8}), 0, Segs({0, 2, 4, 5, 6, 8}), Segs({1, 4, 5, 7}), 0, Segs({2, 3, 4, 6, 7, 8}),
    Segs({3, 4, 6, 7, 8}),                                                                                // 3
}};

// The steep one-tile turns (96 right rising, 98 right falling; 97 and 95 are
// them a direction on): the track and a tall side 99 up in boxes 2 in from
// the tile's edges, every segment, no post, up to two mouths (side 0 first),
// clearance 104. Hung, the same boxes 5 down, the side first.
struct SteepTurnDir {
    uint16_t sprite, inverted;
    TrackTunnel tunnels[2];
};
constexpr TrackInvertiblePiece<1> SteepTurnPiece(const std::array<SteepTurnDir, 4>& dirs)
{
    TrackInvertiblePiece<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const SteepTurnDir& p = dirs[static_cast<size_t>(d)];
        TrackTileRow& up = piece.normal.rows[static_cast<size_t>(d)];
        TrackTileRow& hung = piece.inverted.rows[static_cast<size_t>(d)];
        up.images[0] = TrackBoxImage(T::Track, p.sprite, 28, 28, 4, 2, 2, 0);
        up.images[1] = TrackBoxImage(T::Track, static_cast<uint16_t>(p.sprite + 4), 28, 28, 2, 2, 2, 99);
        hung.images[0] = TrackBoxImage(T::Track, p.inverted, 28, 28, 4, 2, 2, 0);
        hung.images[1] = TrackBoxImage(T::Track, static_cast<uint16_t>(p.inverted - 4), 28, 28, 2, 2, 2, 99);
        hung.images[0].z = hung.images[1].z = -5;
        up.blocked = hung.blocked = kSegmentsAll;
        for (int k = 0; k < 2; ++k)
            up.tunnels[k] = hung.tunnels[k] = p.tunnels[k];
        up.clearance = hung.clearance = 104;
    }
    return piece;
}
constexpr auto kSteepTurnRightUp = SteepTurnPiece({{
    {17329, 27390, {TrackTn(0, 7, -8), TrackTn(1, 7, 56)}}, {17330, 27391, {TrackTn(0, 8, 56), kNoTunnel}},
    {17331, 27392, {kNoTunnel, kNoTunnel}}, {17332, 27393, {TrackTn(1, 7, -8), kNoTunnel}},
}});   // 96
constexpr auto kSteepTurnRightDown = SteepTurnPiece({{
    {17337, 27398, {TrackTn(0, 7, 56), TrackTn(1, 7, -8)}}, {17338, 27399, {TrackTn(0, 8, -8), kNoTunnel}},
    {17339, 27400, {kNoTunnel, kNoTunnel}}, {17340, 27401, {TrackTn(1, 7, 56), kNoTunnel}},
}});   // 98

// Track type 114 upright is the kernel's; hung, the same floor and posts
// and every segment, then the level track's hung rail, the tunnel and the
// device as upright, clearance 64. Either draws whatever the sequence bits hold.
constexpr TrackInvertibleSignalTrack kSignalTrack = {
    TrackSignalTrackOnPosts(kPostType),
    {.track = {27176, 27177}, .postType = {kPostType, kPostType}, .lz = 4, .trackZ = kHung, .boxZ = 0,
     .tunnelLast = true, .clearance = 64},
};

constexpr auto kHelixUp = TrackHalfHelix(LevelQuarterPiece(17417, 0, true).normal, kSmallHelixBlocked, 2, 6, 0, 8);
constexpr auto kHelixDown = TrackHalfHelix(LevelQuarterPiece(17431, 0, true).normal, kSmallHelixBlocked, 6, 2, 8, 0);
constexpr auto kLargeHelixUp =
    TrackHalfHelix(LargeTurnPiece({17445, 0, 0, true}).normal, kLargeHelixBlocked, 1, 7, 0, 8);
constexpr auto kLargeHelixDown =
    TrackHalfHelix(LargeTurnPiece({17467, 0, 0, true}).normal, kLargeHelixBlocked, 7, 1, 8, 0);

// ---- Turns onto and off the diagonal ------------------------------------------------------

// The five-tile turns onto the diagonal on the light track's layouts (133
// left, 134 right; 137 and 138 banked, in the banked layouts but for 138's
// second tile of direction 0, a corner box): sprites first + 4 d + the drawn
// tile's place; tile 3 only blocks its segments, in both forms. Hung, the
// plain turn's boxes 24 up and 2 down from sprites 9971 on, the marks (the
// banked turns' end tiles one segment more) before the posts 39 up.
constexpr uint16_t kHungEighth = 9971;
using EighthTiles = std::array<light_track_layout::Tile, 20>;
// The segment the banked turns' hung end tiles add, by direction, first tile then last.
using EighthExtra = std::array<std::array<int8_t, 2>, 4>;
constexpr EighthExtra kNoEighthExtra = {{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}};
constexpr EighthExtra kBankedEighthLeftExtra = {{{8, 2}, {7, 3}, {5, 1}, {6, 0}}};
constexpr EighthExtra kBankedEighthRightExtra = {{{5, 0}, {6, 2}, {8, 1}, {7, 1}}};

constexpr TrackInvertiblePiece<5> EighthTurnPiece(EighthTiles upright, const EighthTiles& plain, uint16_t first,
                                                 const EighthExtra& extra)
{
    TrackInvertiblePiece<5> piece{};
    for (int d = 0; d < 4; ++d) {
        int place = 0;
        for (int s = 0; s < 5; ++s) {
            const auto i = static_cast<size_t>(d * 5 + s);
            const light_track_layout::Tile& u = upright[i];
            const light_track_layout::Tile& g = plain[i];
            TrackTileRow& up = piece.normal.rows[i];
            TrackTileRow& hung = piece.inverted.rows[i];
            up.blocked = hung.blocked = u.blocked.mask;
            up.clearance = hung.clearance = 32;
            if (u.image == 0)
                continue;
            const auto sprite = static_cast<uint16_t>(first + 4 * d + place++);
            up.images[0] = TrackBoxImage(T::Track, sprite, u.lx, u.ly, u.lz, u.bx, u.by, u.bz);
            hung.images[0] = TrackBoxImage(T::Track, static_cast<uint16_t>(sprite + kHungEighth), g.lx, g.ly, g.lz,
                                           g.bx, g.by, -2);
            hung.images[0].z = kHung;
            if (u.post != light_track_layout::kNo) {
                up.supports[0] = TrackPost(static_cast<uint8_t>(u.post), kPostType);
                hung.supports[0] = TrackPost(static_cast<uint8_t>(u.post), kPostType, 0, 39);
            }
            const auto& ends = extra[static_cast<size_t>(d)];
            const int8_t more = s == 0 ? ends[0] : s == 4 ? ends[1] : -1;
            if (more >= 0)
                hung.blocked = static_cast<uint16_t>(hung.blocked | 1u << more);
            hung.order = TrackRowOrder::SegmentsFirst;
            if (u.side != light_track_layout::kNo)
                up.tunnels[0] = hung.tunnels[0] = TrackTn(static_cast<uint8_t>(u.side), 6);
        }
    }
    return piece;
}
constexpr EighthTiles BankedEighthRightTiles()
{
    EighthTiles tiles = light_track_layout::kBankedEighthRightTiles;
    tiles[1] = {1, 16, 16, 4, 0, 0, 0, -1, 0, -1, {2, 3, 4, 6, 7, 8}};
    return tiles;
}
constexpr auto kEighthLeft = EighthTurnPiece(light_track_layout::kEighthLeftTiles, light_track_layout::kEighthLeftTiles,
                                             17583, kNoEighthExtra);    // 133
constexpr auto kEighthRight = EighthTurnPiece(light_track_layout::kEighthRightTiles,
                                              light_track_layout::kEighthRightTiles, 17567, kNoEighthExtra);   // 134
constexpr auto kBankedEighthLeft = EighthTurnPiece(light_track_layout::kBankedEighthLeftTiles,
                                                   light_track_layout::kEighthLeftTiles, 17615,
                                                   kBankedEighthLeftExtra);    // 137
constexpr auto kBankedEighthRight = EighthTurnPiece(BankedEighthRightTiles(), light_track_layout::kEighthRightTiles,
                                                    17599, kBankedEighthRightExtra);   // 138

// ---- The diagonals ------------------------------------------------------------------------

// The diagonals on the kernel's diagonal layout: the image tile draws the
// track over the square's middle (a second image, a lid over it, on one
// direction's image tile of some), the post tile its post under the corner
// at the shared corner, every tile its quarter. Hung, the rail 24 up in a
// box of its own height, the marks (on some level banks one segment more)
// before the post. The falling and mirrored pieces draw in direction d the
// sprites of direction d + 2.
struct DiagonalSlope {
    uint16_t upright, inverted;        // direction 0's sprites
    bool turned = false;               // sprites by direction + 2
    uint16_t chain = 0, hungChain = 0; // the lift chain's step upright and hung
    int8_t boxZ = -2;                  // the hung box's z
    int8_t flatDir = -1;               // the direction whose hung box lies at z 0
    uint8_t clearance = 32;
    uint8_t firstClearance = 0;        // tile 0 of direction 0, where not 0
    TrackSupport post = TrackSupport::PostLimited;
    uint16_t extra = 0, extraY = 0xFFFF; // in directions 0 and 2, and 1 and 3 (0xFFFF: the same)
    TrackSupport hungPost = TrackSupport::Post;
    int8_t hungPostZ = 39;
    bool hungExtra = false;            // the hung post takes the upright extra, else 0
    int8_t secondDir = -1;             // the direction with a second image
    uint16_t second = 0;
    int8_t secondZ = 27;
    int8_t lidDir = -1;                // the direction whose image is itself a lid 27 up
    int8_t cornerDir = -1;             // the direction whose image lies in a 16 x 16 corner box
    std::array<int8_t, 4> hungSegment = {-1, -1, -1, -1}; // the segment the hung post tile adds
    int8_t hungSegmentBesideDir = -1;  // the direction where tile 2 adds it instead
};

constexpr TrackInvertiblePiece<4> DiagonalSlopePiece(const DiagonalSlope& p)
{
    TrackInvertiblePiece<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int tile = 0; tile < 4; ++tile) {
            TrackTileRow& up = piece.normal.rows[static_cast<size_t>(d * 4 + tile)];
            TrackTileRow& hung = piece.inverted.rows[static_cast<size_t>(d * 4 + tile)];
            const int k = p.turned ? (d + 2) & 3 : d;
            if (tile == kTrackDiagonalImageTile[static_cast<size_t>(d)]) {
                const bool corner = d == p.cornerDir;
                const uint8_t l = corner ? 16 : 32;
                const int8_t b = corner ? 0 : -16;
                up.images[0] = d == p.lidDir
                                   ? TrackBoxImage(T::Track, static_cast<uint16_t>(p.upright + k), 32, 32, 1, -16, -16,
                                                   27)
                                   : TrackBoxImage(T::Track, static_cast<uint16_t>(p.upright + k), l, l, 4, b, b, 0);
                up.images[0] = TrackAt(up.images[0], -16, -16);
                if (d == p.secondDir)
                    up.images[1] = TrackAt(TrackBoxImage(T::Track, p.second, 32, 32, 1, -16, -16, p.secondZ), -16, -16);
                hung.images[0] = TrackRaised(
                    TrackAt(TrackBoxImage(T::Track, static_cast<uint16_t>(p.inverted + k), l, l, 4, b, b,
                                          d == p.flatDir ? 0 : p.boxZ),
                            -16, -16),
                    kHung);
                up.chainOffset = p.chain;
                hung.chainOffset = p.hungChain;
            }
            if (tile == 3) {
                const uint8_t at = kTrackDiagonalCorner[d][3];
                const uint16_t extra = (d & 1) != 0 && p.extraY != 0xFFFF ? p.extraY : p.extra;
                up.supports[0] = {p.post, at, kPostType, 0, extra};
                hung.supports[0] = {p.hungPost, at, kPostType, p.hungPostZ, p.hungExtra ? extra : uint16_t{0}};
            }
            up.blocked = hung.blocked = TrackDiagonalSegments(d, tile);
            const int8_t more = p.hungSegment[static_cast<size_t>(d)];
            if (more >= 0 && tile == (d == p.hungSegmentBesideDir ? 2 : 3))
                hung.blocked = static_cast<uint16_t>(hung.blocked | 1u << more);
            hung.order = TrackRowOrder::SegmentsFirst;
            up.clearance = hung.clearance = d == 0 && tile == 0 && p.firstClearance ? p.firstClearance : p.clearance;
        }
    return piece;
}




// The banked level diagonals 158 to 161, 170 and 171 and the diagonals from
// bank to slope 162 to 165: plain posts on the level ones, limited in their
// braces on the sloped ones; the chain never read. Hung, a level bank's post
// tile takes the segment at one corner too (171 in direction 3 takes its
// segment on tile 2 instead).
constexpr std::array<int8_t, 4> kBankLeftCorner = {3, 1, 0, 2};
constexpr std::array<int8_t, 4> kBankRightCorner = {0, 2, 3, 1};
constexpr DiagonalSlope LevelBank(uint16_t upright, uint16_t inverted, bool turned, int8_t secondDir, uint16_t second,
                                  const std::array<int8_t, 4>& corner)
{
    return {.upright = upright, .inverted = inverted, .turned = turned, .post = TrackSupport::Post,
            .secondDir = secondDir, .second = second, .hungSegment = corner};
}
constexpr DiagonalSlope BankedDiagonal(bool turned, int8_t lidDir, const std::array<int8_t, 4>& corner,
                                       int8_t besideDir)
{
    DiagonalSlope p = LevelBank(17861, 27630, turned, -1, 0, corner);
    p.lidDir = lidDir;
    p.hungSegmentBesideDir = besideDir;
    return p;
}
// fromLevel: the values of the pieces rising from level (162, 163, and the
// falling 168 and 169 drawn with their sprites), else those rising to level.
constexpr DiagonalSlope SlopeBank(uint16_t upright, uint16_t inverted, bool turned, int8_t secondDir, uint16_t second,
                                  bool fromLevel, uint8_t firstClearance = 0)
{
    return {.upright = upright,
            .inverted = inverted,
            .turned = turned,
            .boxZ = 8,
            .clearance = fromLevel ? uint8_t{48} : uint8_t{56},
            .firstClearance = firstClearance,
            .extra = fromLevel ? uint16_t{0} : uint16_t{4},
            .hungPostZ = fromLevel ? int8_t{43} : int8_t{45},
            .secondDir = secondDir,
            .second = second,
            .secondZ = 35};
}
constexpr auto kDiagonals = TrackTypePieces<TrackInvertiblePiece<4>>({
    // The level diagonal (141): plain posts, the chain lift's images 70 on
    // upright and 56 hung.
    {141, DiagonalSlopePiece({.upright = 17825, .inverted = 27602, .chain = 70, .hungChain = 56,
                              .post = TrackSupport::Post})},
    // The rising diagonals 142 to 147, in the order of their sprites: their
    // upright posts limited in their braces.
    {144, DiagonalSlopePiece({.upright = 17829, .inverted = 27606, .chain = 70, .hungChain = 56, .boxZ = 8,
                              .clearance = 48, .hungPostZ = 43})},
    {147, DiagonalSlopePiece({.upright = 17833, .inverted = 27610, .chain = 70, .hungChain = 56, .boxZ = 8,
                              .clearance = 56, .extra = 4, .hungPostZ = 45})},
    {142, DiagonalSlopePiece({.upright = 17837, .inverted = 27614, .chain = 70, .hungChain = 56, .boxZ = 16,
                              .clearance = 56, .extra = 8, .hungPostZ = 51})},
    {145, DiagonalSlopePiece({.upright = 17841, .inverted = 27618, .chain = 70, .boxZ = 32, .clearance = 72,
                              .extra = 16, .hungPost = TrackSupport::PostLimited, .hungExtra = true})},
    {146, DiagonalSlopePiece({.upright = 17845, .inverted = 27622, .chain = 70, .boxZ = 32, .clearance = 72,
                              .extra = 21, .hungPost = TrackSupport::PostLimited, .hungExtra = true, .cornerDir = 1})},
    {143, DiagonalSlopePiece({.upright = 17849, .inverted = 27626, .chain = 70, .boxZ = 64, .flatDir = 1,
                              .clearance = 104, .extra = 32, .extraY = 36, .hungPost = TrackSupport::PostLimited,
                              .hungExtra = true})},
    // The falling diagonals 148 to 153: the rising ones' sprites turned, the
    // chain read upright only, posts of their own.
    {148, DiagonalSlopePiece({.upright = 17837, .inverted = 27614, .turned = true, .chain = 70, .boxZ = 16,
                              .clearance = 56, .extra = 8, .hungPostZ = 51})},
    {149, DiagonalSlopePiece({.upright = 17849, .inverted = 27626, .turned = true, .chain = 70, .boxZ = 64,
                              .flatDir = 3, .clearance = 104, .extra = 24, .extraY = 28,
                              .hungPost = TrackSupport::PostLimited, .hungExtra = true})},
    {150, DiagonalSlopePiece({.upright = 17833, .inverted = 27610, .turned = true, .chain = 70, .boxZ = 8,
                              .clearance = 56, .firstClearance = 48, .extra = 4, .hungPostZ = 45})},
    {151, DiagonalSlopePiece({.upright = 17845, .inverted = 27622, .turned = true, .chain = 70, .boxZ = 32,
                              .clearance = 72, .extra = 17, .hungPost = TrackSupport::PostLimited, .hungExtra = true,
                              .cornerDir = 3})},
    {152, DiagonalSlopePiece({.upright = 17841, .inverted = 27618, .turned = true, .chain = 70, .boxZ = 32,
                              .clearance = 72, .extra = 8, .hungPost = TrackSupport::PostLimited, .hungExtra = true})},
    {153, DiagonalSlopePiece({.upright = 17829, .inverted = 27606, .turned = true, .chain = 70, .boxZ = 8,
                              .clearance = 48, .hungPostZ = 43})},
    {158, DiagonalSlopePiece(LevelBank(17865, 27634, false, 0, 17869, kBankLeftCorner))},
    {159, DiagonalSlopePiece(LevelBank(17870, 27638, false, 2, 17874, kBankRightCorner))},
    {160, DiagonalSlopePiece(LevelBank(17870, 27638, true, 0, 17874, kBankLeftCorner))},
    {161, DiagonalSlopePiece(LevelBank(17865, 27634, true, 2, 17869, kBankRightCorner))},
    {170, DiagonalSlopePiece(BankedDiagonal(false, 0, kBankLeftCorner, -1))},
    {171, DiagonalSlopePiece(BankedDiagonal(true, 2, kBankRightCorner, 3))},
    {162, DiagonalSlopePiece(SlopeBank(17885, 27650, false, 0, 17889, true))},
    {163, DiagonalSlopePiece(SlopeBank(17890, 27654, false, 2, 17894, true))},
    {164, DiagonalSlopePiece(SlopeBank(17875, 27642, false, 0, 17879, false))},
    {165, DiagonalSlopePiece(SlopeBank(17880, 27646, false, 2, 17884, false))},
    // The diagonals falling 8, 166 to 169: those sprites turned; the first tile
    // of 166 and 167 in direction 0 clears 48.
    {166, DiagonalSlopePiece(SlopeBank(17880, 27646, true, 0, 17884, false, 48))},
    {167, DiagonalSlopePiece(SlopeBank(17875, 27642, true, 2, 17879, false, 48))},
    {168, DiagonalSlopePiece(SlopeBank(17890, 27654, true, 0, 17894, true))},
    {169, DiagonalSlopePiece(SlopeBank(17885, 27650, true, 2, 17889, true))},
});

// ---- One-tile slopes drawn hung or falling ------------------------------------------------

// Fourteen pairs of a rising piece and its falling partner, the same piece
// run the other way. The rising piece draws only hung (upright, nothing at
// all): its sprite by direction 24 up in its box, the marks along the axis,
// then a post every other tile on the edge of its direction, its tunnel
// set's mouth. The falling piece draws upright (a low track along the axis,
// or a tall thin wall, and on some a wall after the track in direction 0 or
// 3, the sprites by direction + 2; a post every other tile on the centre)
// and, hung, as its partner in direction + 2; both forms push the same mouth.
struct HungRise {
    uint16_t sprite;                   // direction 0's
    int16_t boxZ;
    int8_t postZ;
    const TrackStandardShape* tunnels; // the mouths by direction
    uint8_t clearance;
};
struct FallingSlope {
    uint16_t sprite;                   // direction 2's
    uint8_t tall;                      // bit d: direction d's track is a tall wall
    int8_t wallDir;                    // the direction with a wall after the track (-1 none)
    uint16_t extra;
    uint8_t clearance;
};
struct SlopePair {
    uint8_t rising, falling;           // the track types
    HungRise rise;
    FallingSlope fall;
};
constexpr const TrackStandardShape* kGentleSet = &kTrackShapeGentleTunnel6;
constexpr const TrackStandardShape* kLevelToGentleSet = &kTrackShapeLevelToGentleTunnel6;
constexpr const TrackStandardShape* kGentleToLevelSet = &kTrackShapeGentleToLevelTunnel6;
constexpr std::array<SlopePair, 14> kSlopePairs = {{
    {110, 116, {27758, 16, 57, kGentleSet, 72}, {17951, 0b1000, -1, 8, 56}},
    {111, 115, {27762, 16, 57, kGentleSet, 72}, {17955, 0b0001, -1, 8, 56}},
    {225, 232, {27766, 16, 57, kGentleSet, 72}, {17959, 0, 3, 8, 56}},
    {226, 231, {27770, 16, 57, kGentleSet, 72}, {17963, 0, 0, 8, 56}},
    {227, 230, {27774, 16, 57, kGentleSet, 72}, {17969, 0, 3, 8, 56}},
    {228, 229, {27778, 16, 57, kGentleSet, 72}, {17973, 0, 0, 8, 56}},
    {233, 240, {27782, 8, 49, kLevelToGentleSet, 64}, {17979, 0b1100, -1, 3, 48}},
    {234, 239, {27786, 8, 49, kLevelToGentleSet, 64}, {17983, 0b0001, -1, 3, 48}},
    {235, 238, {27790, 8, 47, kGentleToLevelSet, 56}, {17987, 0b1100, -1, 6, 40}},
    {236, 237, {27794, 8, 47, kGentleToLevelSet, 56}, {17991, 0b0001, -1, 6, 40}},
    {241, 248, {27742, 8, 49, kLevelToGentleSet, 64}, {17931, 0, 3, 3, 48}},
    {242, 247, {27746, 8, 49, kLevelToGentleSet, 64}, {17935, 0, 0, 3, 48}},
    {243, 246, {27750, 8, 47, kGentleToLevelSet, 56}, {17941, 0, 3, 6, 40}},
    {244, 245, {27754, 8, 47, kGentleToLevelSet, 56}, {17945, 0, 0, 6, 40}},
}};

constexpr TrackPieceRows<1> HungRiseRows(const HungRise& r)
{
    TrackPieceRows<1> rows{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = rows.rows[static_cast<size_t>(d)];
        row.images[0] = TrackAlongImage(d, static_cast<uint16_t>(r.sprite + d), 4, r.boxZ, kHung);
        row.blocked = TrackSegmentsAlong(d);
        row.supports[0] = TrackCheckeredPost(kSlopePost[static_cast<size_t>(d)], kPostType, 0, r.postZ);
        row.order = TrackRowOrder::SegmentsFirst;
        row.tunnels[0] = r.tunnels->tunnels[d];
        row.clearance = r.clearance;
    }
    return rows;
}
constexpr std::array<TrackInvertiblePiece<1>, 28> SlopePairPieces()
{
    std::array<TrackInvertiblePiece<1>, 28> pieces{};
    for (size_t i = 0; i < kSlopePairs.size(); ++i) {
        const SlopePair& p = kSlopePairs[i];
        const TrackPieceRows<1> hung = HungRiseRows(p.rise);
        pieces[2 * i].inverted = hung;
        TrackInvertiblePiece<1>& falling = pieces[2 * i + 1];
        for (int d = 0; d < 4; ++d) {
            const int back = (d + 2) & 3;
            falling.inverted.rows[static_cast<size_t>(d)] = hung.rows[static_cast<size_t>(back)];
            TrackTileRow& row = falling.normal.rows[static_cast<size_t>(d)];
            const auto sprite = static_cast<uint16_t>(p.fall.sprite + back);
            row.images[0] = (p.fall.tall >> d & 1) != 0 ? Thin(d, sprite, 1, 35, 27) : TrackAlongImage(d, sprite);
            if (d == p.fall.wallDir)
                row.images[1] = Thin(d, static_cast<uint16_t>(sprite + (d == 0 ? 3 : 7)), 1, 35, 27);
            row.supports[0] = TrackCheckeredPost(4, kPostType, p.fall.extra);
            row.blocked = TrackSegmentsAlong(d);
            row.tunnels[0] = p.rise.tunnels->tunnels[back];
            row.clearance = p.fall.clearance;
        }
    }
    return pieces;
}
constexpr auto kSlopePairPieces = SlopePairPieces();   // rising, falling, pair by pair

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintMap<249> MakeMap()
{
    TrackPaintMap<249> map;
    map.DrawPieces<kStraights, kDiagonals>()
        .Draw({1, 2, 3}, kTrackInvertibleStationGroup<kStation>)
        .Draw(17, kTrackInvertibleGroup<kLargeTurn>)
        .Draw(23, kTrackInvertibleGroup<kBankedLargeTurn>)
        .Draw(35, kTrackInvertibleGroup<kSteepTurnUp>)
        .Draw(37, kTrackInvertibleGroup<kSteepTurnDown>)
        .Draw(103, kTrackRowGroup<kGentleBankedTurnUp>)
        .Draw(105, kTrackRowGroup<kGentleBankedTurnDown>)
        .Draw(38, kTrackInvertibleGroup<kSBendLeft>)
        .Draw(39, kTrackInvertibleGroup<kSBendRight>)
        .Draw(43, kTrackInvertibleGroup<kQuarterTurn>)
        .Draw(45, kTrackInvertibleGroup<kBankedQuarterTurn>)
        .Draw(47, kTrackInvertibleGroup<kQuarterTurnUp>)
        .Draw(49, kTrackInvertibleGroup<kQuarterTurnDown>)
        .Draw(218, kTrackInvertibleGroup<kLateQuarterTurnUp>)
        .Draw(220, kTrackInvertibleGroup<kLateQuarterTurnDown>)
        .Draw(222, kTrackInvertibleGroup<kLateSevenTurnUp>)
        .Draw(224, kTrackInvertibleGroup<kLateSevenTurnDown>)
        .Draw(187, kTrackRowGroup<kHungTransition>)
        .Draw(188, kTrackRowGroup<kHungTransitionMirror>)
        .Draw(191, kTrackRowGroup<kHalfLoop>)
        .Draw(88, kTrackRowGroup<kHelixUp>)
        .Draw(90, kTrackRowGroup<kHelixDown>)
        .Draw(92, kTrackRowGroup<kLargeHelixUp>)
        .Draw(94, kTrackRowGroup<kLargeHelixDown>)
        .Draw(96, kTrackInvertibleGroup<kSteepTurnRightUp>)
        .Draw(98, kTrackInvertibleGroup<kSteepTurnRightDown>)
        .Draw(114, kTrackInvertibleSignalGroup<kSignalTrack>)
        .Draw(133, kTrackInvertibleGroup<kEighthLeft>)
        .Draw(134, kTrackInvertibleGroup<kEighthRight>)
        .Draw(137, kTrackInvertibleGroup<kBankedEighthLeft>)
        .Draw(138, kTrackInvertibleGroup<kBankedEighthRight>)
        .StandardDescents();
    for (size_t i = 0; i < kSlopePairs.size(); ++i) {
        map.Draw(kSlopePairs[i].rising, *kTrackInvertibleGroups<kSlopePairPieces>[2 * i]);
        map.Draw(kSlopePairs[i].falling, *kTrackInvertibleGroups<kSlopePairPieces>[2 * i + 1]);
    }
    map.StandardMirrors();
    return map;
}
constexpr auto kRide57PaintMap = MakeMap();
constexpr TrackImageRange kRide57Images[] = {
    {17181, 18066},              // the upright pieces
    {27176, 27853},              // the inverted pieces
    kTrackStationEdgeImages,     // the platform edges
    {22437, 22438},              // the inverted stations' strips under the rail
    kTrackStationPlateImages,    // the station floors
    kTrackStationNarrowFloorImages,
    kTrackPlateImages,           // the plate under track type 114
    kTrackSignalImageRange,      // its signal posts and signals
};

} // namespace

const TrackPieceTable kRide57PaintTable = kRide57PaintMap.Table(kRide57Images, std::size(kRide57Images));
