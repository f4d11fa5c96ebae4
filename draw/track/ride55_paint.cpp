// Ride types 55 and 56, which share one table: a coaster whose track runs
// either upright on checkered posts or inverted, hung 24 higher under a
// beam that stands on a taller post beside the track. Each element picks
// its variant by its inverted flag; the upright rows block the whole tile,
// the inverted ones only the segments along the track, and stand their post
// after blocking them, so that it moves aside on a brace. The stations and
// the block brake piece stand on two posts at the track's own height; the
// pieces to the vertical and the three-tile drop and climb stand on none.
#include <array>
#include <initializer_list>
#include <iterator>

#include "core/world/map_element.h"
#include "draw/paint_session.h"
#include "draw/station.h"
#include "draw/supports.h"
#include "draw/track/ride88_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;

constexpr uint8_t kPostType = 11;
constexpr int8_t kInvertedZ = kTrackHungRailHeight;
constexpr uint8_t kLevelClearance = 32;

// The inverted track's post stands under an edge middle of the track by direction.
constexpr std::array<uint8_t, 4> kInvertedPostSegment = {{6, 8, 7, 5}};

// The track image of a one-tile piece along x (directions 0, 2) or y (1, 3),
// lengths 32 x 20 (20 x 32), its box set in by 6 across the track.
constexpr TrackImage AlongImage(int d, uint16_t image, uint8_t lz, int16_t bz)
{
    return (d & 1) ? TrackBoxImage(T::Track, image, 20, 32, lz, 6, 0, bz)
                   : TrackBoxImage(T::Track, image, 32, 20, lz, 0, 6, bz);
}

// ---- Level pieces ----------------------------------------------------------------------

// A level piece (0, 99, 216): one image by axis in each variant; the
// upright post checkered or on every tile, the inverted one always checkered.
struct Level {
    std::array<uint16_t, 2> upright;
    std::array<uint16_t, 2> inverted;
    uint8_t invertedLz;
    int16_t invertedBz;
    uint8_t chainOffset;   // upright only
    uint8_t altOffset;     // byte 1 bit 5, both variants
    bool everyTilePost;    // upright post on every tile
};

constexpr TrackInvertiblePiece<1> LevelPiece(const Level& p)
{
    TrackInvertiblePiece<1> piece{};
    piece.normal = TrackStandardPiece(kTrackShapeLevelTunnel6, [&](int d) {
        TrackTileRow row{};
        row.images[0] = AlongImage(d, p.upright[d & 1], 4, 0);
        row.supports[0] = p.everyTilePost ? TrackPost(4, kPostType) : TrackCheckeredPost(4, kPostType);
        row.blocked = kSegmentsAll;
        row.chainOffset = p.chainOffset;
        row.altOffset = p.altOffset;
        return row;
    });
    piece.inverted = TrackStandardPiece(kTrackShapeLevelTunnel6, [&](int d) {
        TrackTileRow row{};
        row.images[0] = TrackRaised(AlongImage(d, p.inverted[d & 1], p.invertedLz, p.invertedBz), kInvertedZ);
        row.supports[0] = TrackCheckeredPost(4, kPostType, 0, 36);
        row.blocked = TrackSegmentsAlong(d);
        row.altOffset = p.altOffset;
        row.order = TrackRowOrder::SegmentsFirst;
        return row;
    });
    return piece;
}

constexpr auto kLevels = TrackTypePieces<TrackInvertiblePiece<1>>({
    {0, LevelPiece({{15841, 15842}, {26274, 26275}, 2, -2, 2, 0, false})},
    {99, LevelPiece({{16253, 16254}, {26596, 26597}, 4, 0, 0, 0, false})},
    {216, LevelPiece({{16255, 16256}, {26598, 26599}, 4, 0, 0, 2, true})},
});

// ---- One-tile slopes -------------------------------------------------------------------

// How a slope's images of directions 1 and 2 (those seen from the low end)
// are laid out.
enum class SlopeForm : uint8_t {
    Plain,     // as every other direction
    Steep,     // one tall thin image at the far side
    Steepen,   // the track, then a tall wall at the far side (inverted: two tall images)
};

// A rising one-tile piece: the upright images (base + direction), their
// chain offset and post's extra; the inverted images by direction (the
// second of directions 1 and 2 where there is one), their box's z, the
// inverted post's height (0 none); the tunnels and clearance.
struct Slope {
    uint16_t upright;
    uint8_t chainOffset;
    uint16_t extra;
    std::array<uint16_t, 4> inverted;
    std::array<uint16_t, 2> invertedSecond;   // directions 1 and 2
    int16_t invertedBz;
    int8_t invertedPostZ;
    SlopeForm form;
    TrackStandardShape shape;
};

constexpr TrackInvertiblePiece<1> SlopePiece(const Slope& p)
{
    TrackInvertiblePiece<1> piece{};
    piece.normal = TrackStandardPiece(p.shape, [&](int d) {
        TrackTileRow row{};
        const uint16_t image = static_cast<uint16_t>(p.upright + d);
        const bool low = d == 1 || d == 2;
        if (low && p.form == SlopeForm::Steep)
            row.images[0] = d == 1 ? TrackBoxImage(T::Track, image, 1, 32, 99, 27, 0, 0)
                                   : TrackBoxImage(T::Track, image, 32, 1, 99, 0, 27, 0);
        else
            row.images[0] = AlongImage(d, image, 4, 0);
        if (low && p.form == SlopeForm::Steepen) {
            const uint16_t wall = static_cast<uint16_t>(image + 3);
            row.images[1] = d == 1 ? TrackBoxImage(T::Track, wall, 1, 32, 67, 27, 0, 0)
                                   : TrackBoxImage(T::Track, wall, 32, 1, 67, 0, 27, 0);
        }
        row.supports[0] = TrackCheckeredPost(4, kPostType, p.extra);
        row.blocked = kSegmentsAll;
        row.chainOffset = p.chainOffset;
        return row;
    });
    piece.inverted = TrackStandardPiece(p.shape, [&](int d) {
        TrackTileRow row{};
        const uint16_t image = p.inverted[static_cast<size_t>(d)];
        const bool low = d == 1 || d == 2;
        if (low && p.form == SlopeForm::Steep) {
            row.images[0] = d == 1 ? TrackBoxImage(T::Track, image, 2, 32, 82, 4, 0, -18)
                                   : TrackBoxImage(T::Track, image, 32, 2, 82, 0, 4, -18);
        } else if (low && p.form == SlopeForm::Steepen) {
            const uint16_t second = p.invertedSecond[static_cast<size_t>(d - 1)];
            row.images[0] = d == 1 ? TrackBoxImage(T::Track, image, 10, 32, 50, 10, 0, -18)
                                   : TrackBoxImage(T::Track, image, 32, 10, 50, 0, 10, -18);
            row.images[1] = d == 1 ? TrackBoxImage(T::Track, second, 2, 32, 50, 4, 0, -18)
                                   : TrackBoxImage(T::Track, second, 32, 2, 50, 0, 4, -18);
        } else {
            row.images[0] = AlongImage(d, image, 4, p.invertedBz);
        }
        row.images[0].z = kInvertedZ;
        row.images[1].z = kInvertedZ;
        if (p.invertedPostZ != 0)
            row.supports[0] = TrackCheckeredPost(kInvertedPostSegment[static_cast<size_t>(d)], kPostType, 0,
                                                 p.invertedPostZ);
        row.blocked = TrackSegmentsAlong(d);
        row.order = TrackRowOrder::SegmentsFirst;
        return row;
    });
    return piece;
}

constexpr std::array<uint16_t, 4> Run4(uint16_t first)
{
    return {{first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
             static_cast<uint16_t>(first + 3)}};
}

constexpr auto kSlopes = TrackTypePieces<TrackInvertiblePiece<1>>({
    {4, SlopePiece({15915, 28, 8, Run4(26300), {}, 16, 54, SlopeForm::Plain, kTrackShapeGentleTunnel6})},
    {5, SlopePiece({15931, 0, 24, Run4(26316), {}, 64, 0, SlopeForm::Steep, kTrackShapeSteepTunnel6})},
    {6, SlopePiece({15907, 28, 3, Run4(26292), {}, 8, 46, SlopeForm::Plain, kTrackShapeLevelToGentleTunnel6})},
    {7, SlopePiece({15919, 0, 8, {{26304, 26308, 26309, 26307}}, {{26305, 26306}}, 32, 0,
                    SlopeForm::Steepen, kTrackShapeGentleSteepTunnel6})},
    {8, SlopePiece({15925, 0, 16, {{26310, 26314, 26315, 26313}}, {{26311, 26312}}, 32, 68,
                    SlopeForm::Steepen, kTrackShapeGentleSteepTunnel6})},
    {9, SlopePiece({15911, 28, 6, Run4(26296), {}, 8, 44, SlopeForm::Plain, kTrackShapeGentleToLevelTunnel6})},
});

// ---- One-tile banked pieces -------------------------------------------------------------

// The banked pieces add, upright, a wall along the tile's far edge in the
// directions the bank leans away; inverted they block six segments, the
// track and the low side. By direction, the six segments of set A (set B is
// set A two directions on).
constexpr std::array<uint16_t, 4> kBankSetA = {{TrackSegments({2, 3, 4, 6, 7, 8}), TrackSegments({1, 3, 4, 5, 7, 8}),
                                                TrackSegments({0, 1, 4, 5, 6, 7}), TrackSegments({0, 2, 4, 5, 6, 8})}};

// A banked piece: the upright images (base + direction), the directions of
// its wall (a mask), the wall's image offset and height, the post's extra;
// the inverted images, their box's z, the set (B or A), the inverted post's
// height and whether it stands at the centre (else under the edge middles);
// the tunnels and clearance. A bank whose upright images of directions 0
// and 1 are the wall alone (32).
struct Bank {
    uint16_t upright;
    uint8_t wallDirections;
    uint8_t wallOffset;
    uint8_t wallHeight;
    uint16_t extra;
    uint16_t inverted;
    int16_t invertedBz;
    bool setB;
    int8_t invertedPostZ;
    bool centrePost;
    bool wallOnly;
    TrackStandardShape shape;
};

constexpr TrackImage Wall(int d, uint16_t image, uint8_t height)
{
    return (d & 1) ? TrackBoxImage(T::Track, image, 1, 32, height, 27, 0, 0)
                   : TrackBoxImage(T::Track, image, 32, 1, height, 0, 27, 0);
}

constexpr TrackInvertiblePiece<1> BankPiece(const Bank& p)
{
    TrackInvertiblePiece<1> piece{};
    piece.normal = TrackStandardPiece(p.shape, [&](int d) {
        TrackTileRow row{};
        const uint16_t image = static_cast<uint16_t>(p.upright + d);
        if (p.wallOnly && d < 2)
            row.images[0] = Wall(d, image, 27);
        else
            row.images[0] = AlongImage(d, image, 4, 0);
        if ((p.wallDirections & 1 << d) != 0)
            row.images[1] = Wall(d, static_cast<uint16_t>(image + p.wallOffset), p.wallHeight);
        row.supports[0] = TrackCheckeredPost(4, kPostType, p.extra);
        row.blocked = kSegmentsAll;
        return row;
    });
    piece.inverted = TrackStandardPiece(p.shape, [&](int d) {
        TrackTileRow row{};
        row.images[0] = TrackRaised(AlongImage(d, static_cast<uint16_t>(p.inverted + d), 4, p.invertedBz), kInvertedZ);
        row.blocked = kBankSetA[static_cast<size_t>((d + (p.setB ? 2 : 0)) & 3)];
        row.supports[0] = TrackCheckeredPost(p.centrePost ? 4 : kInvertedPostSegment[static_cast<size_t>(d)],
                                             kPostType, 0, p.invertedPostZ);
        row.order = TrackRowOrder::SegmentsFirst;
        return row;
    });
    return piece;
}

constexpr uint8_t kFirstTwo = 0x3;    // directions 0 and 1
constexpr uint8_t kLastTwo = 0xC;     // directions 2 and 3
constexpr auto kBanks = TrackTypePieces<TrackInvertiblePiece<1>>({
    {18, BankPiece({15867, kFirstTwo, 8, 27, 0, 26320, -2, false, 36, true, false, kTrackShapeLevelTunnel6})},
    {19, BankPiece({15871, kLastTwo, 4, 27, 0, 26324, -2, true, 36, true, false, kTrackShapeLevelTunnel6})},
    {24, BankPiece({15879, kFirstTwo, 4, 35, 3, 26328, 8, false, 44, false, false, kTrackShapeLevelToGentleTunnel6})},
    {25, BankPiece({15885, kLastTwo, 2, 35, 3, 26332, 8, true, 44, false, false, kTrackShapeLevelToGentleTunnel6})},
    {26, BankPiece({15891, kFirstTwo, 4, 35, 6, 26336, 8, false, 44, false, false, kTrackShapeGentleToLevelTunnel6})},
    {27, BankPiece({15897, kLastTwo, 2, 35, 6, 26340, 8, true, 44, false, false, kTrackShapeGentleToLevelTunnel6})},
    {32, BankPiece({15903, 0, 0, 0, 0, 26344, -2, false, 36, true, true, kTrackShapeLevelTunnel6})},
});

// ---- Four-tile quarter turns ----------------------------------------------------------

// The turns 43 and 45 (42 and 44 are them laid the other way) follow the
// kernel's quarter turn: its boxes, posts and tunnel sides. Tile 1 draws
// nothing in either variant; the others block segments of their own, fewer
// inverted. Images by direction, tiles 0, 2 and 3, from the piece's first.
constexpr uint16_t kAll = kSegmentsAll;
constexpr uint16_t Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
constexpr std::array<uint16_t, 16> kTurnBlocked = {{
    kAll, 0, Segs({3, 4, 7, 8}), kAll,                                       // direction 0
    Segs({3, 4, 5, 8}), 0, Segs({1, 4, 5, 7}), kAll,                         // 1
    kAll, 0, Segs({0, 4, 5, 6}), Segs({2, 4, 5, 8}),                         // 2
    Segs({0, 4, 5, 8}), 0, Segs({2, 4, 6, 8}), Segs({3, 4, 6, 7}),           // 3
}};
constexpr std::array<uint16_t, 16> kTurnBlockedInverted = {{
    Segs({2, 4, 5, 6, 7}), 0, Segs({3, 4, 7, 8}), Segs({1, 4, 5, 6, 8}),     // direction 0
    Segs({3, 4, 5, 6, 8}), 0, Segs({1, 4, 5, 7}), Segs({0, 4, 6, 7, 8}),     // 1
    Segs({1, 4, 6, 7, 8}), 0, Segs({0, 4, 5, 6}), Segs({2, 4, 5, 7, 8}),     // 2
    Segs({0, 4, 5, 7, 8}), 0, Segs({2, 4, 6, 8}), Segs({3, 4, 5, 6, 7}),     // 3
}};

// An upright image of a turn that is not the quarter turn's own box, with
// the image after it where there is one (the walls of the walled turns);
// image numbers from the piece's first.
struct TurnOwnImage {
    uint8_t place;          // direction x tiles + tile
    TrackImage image;
    TrackImage second;
};
// Puts the own images of a turn whose images start at first into its rows.
template <size_t N, size_t K>
constexpr void PlaceOwnImages(TrackPieceRows<N>& rows, uint16_t first, const std::array<TurnOwnImage, K>& own)
{
    for (const TurnOwnImage& o : own) {
        TrackTileRow& row = rows.rows[o.place];
        row.images[0] = o.image;
        row.images[0].image = static_cast<uint16_t>(first + o.image.image);
        row.images[1] = o.second;
        if (o.second.call != TrackImageCall::None)
            row.images[1].image = static_cast<uint16_t>(first + o.second.image);
    }
}

template <size_t K>
constexpr TrackInvertiblePiece<4> Turn(uint16_t upright, uint16_t inverted, const std::array<TurnOwnImage, K>& own)
{
    TrackInvertiblePiece<4> piece{};
    for (size_t i = 0; i < 16; ++i) {
        const TrackQuarterTile& q = kTrackQuarterTurnTiles[i];
        TrackTileRow& up = piece.normal.rows[i];
        TrackTileRow& down = piece.inverted.rows[i];
        up.clearance = down.clearance = kLevelClearance;
        if (q.lx == 0)
            continue;
        const int tile = static_cast<int>(i % 4);
        const uint16_t k = static_cast<uint16_t>((i / 4) * 3 + (tile == 0 ? 0 : tile - 1));
        up.images[0] = TrackBoxImage(T::Track, static_cast<uint16_t>(upright + k), q.lx, q.ly, 4, q.bx, q.by, 0);
        down.images[0] = TrackRaised(
            TrackBoxImage(T::Track, static_cast<uint16_t>(inverted + k), q.lx, q.ly, 4, q.bx, q.by, -2), kInvertedZ);
        if (q.post) {
            up.supports[0] = TrackPost(4, kPostType);
            down.supports[0] = TrackPost(4, kPostType, 0, 36);
        }
        up.blocked = kTurnBlocked[i];
        down.blocked = kTurnBlockedInverted[i];
        down.order = TrackRowOrder::SegmentsFirst;
        if (q.tunnelSide != kTrackNoTunnel)
            up.tunnels[0] = down.tunnels[0] = TrackTn(q.tunnelSide, 6, 0);
    }
    PlaceOwnImages(piece.normal, upright, own);
    return piece;
}

constexpr auto kTurn = Turn<0>(15989, 26368, {});                                                   // 43
// The walled four-tile turns' own images (45, and the half turns' quarters).
constexpr std::array<TurnOwnImage, 5> kWalledFour = {{
    {7, TrackBoxImage(T::Track, 5, 32, 20, 4, 0, 6, 0), TrackBoxImage(T::Track, 12, 32, 1, 27, 0, 27, 0)},
    {8, TrackBoxImage(T::Track, 6, 32, 1, 27, 0, 27, 0), {}},
    {10, TrackBoxImage(T::Track, 7, 16, 16, 2, 0, 0, 27), {}},
    {11, TrackBoxImage(T::Track, 8, 1, 32, 27, 27, 0, 0), {}},
    {12, TrackBoxImage(T::Track, 9, 20, 32, 4, 6, 0, 0), TrackBoxImage(T::Track, 13, 1, 32, 27, 27, 0, 0)},
}};
constexpr auto kTurnWalled = Turn(16001, 26380, kWalledFour);                     // 45

// ---- Seven-tile quarter turns --------------------------------------------------------

// The turns 17 and 23 (16 and 22 are them laid the other way) by direction
// and tile: the image's lengths and box (none on tiles 1 and 4, which only
// clear), a post and the tunnel side on the end tiles, the segments blocked
// upright and inverted. Images by direction, tiles 0, 2, 3, 5 and 6, from
// the piece's first.
struct SevenTile {
    uint8_t lx, ly;
    int8_t bx, by;
    bool post;
    uint8_t tunnelSide;
    uint16_t blocked;
    uint16_t blockedInverted;
};
constexpr SevenTile kSevenEmpty = {0, 0, 0, 0, false, kTrackNoTunnel, 0, 0};
constexpr std::array<SevenTile, 28> kSevenTurnTiles = {{
    {32, 20, 0, 6, true, 0, kAll, Segs({2, 4, 5, 6, 7})},                                    // direction 0
    kSevenEmpty,
    {32, 16, 0, 16, false, kTrackNoTunnel, Segs({2, 3, 4, 6, 7, 8}), Segs({2, 3, 4, 6, 7, 8})},
    {16, 16, 0, 0, false, kTrackNoTunnel, Segs({0, 4, 5, 6}), Segs({0, 4, 5, 6})},
    kSevenEmpty,
    {16, 32, 16, 0, false, kTrackNoTunnel, Segs({1, 3, 4, 5, 7, 8}), Segs({1, 3, 4, 5, 7, 8})},
    {20, 32, 6, 0, true, 1, kAll, Segs({1, 4, 5, 6, 8})},
    {20, 32, 6, 0, true, kTrackNoTunnel, Segs({3, 4, 5, 8}), Segs({3, 4, 5, 6, 8})},         // direction 1
    kSevenEmpty,
    {16, 32, 16, 0, false, kTrackNoTunnel, Segs({1, 3, 4, 5, 7, 8}), Segs({1, 3, 4, 5, 7, 8})},
    {16, 16, 0, 16, false, kTrackNoTunnel, Segs({2, 4, 6, 8}), Segs({2, 4, 6, 8})},
    kSevenEmpty,
    {32, 16, 0, 0, false, kTrackNoTunnel, Segs({0, 1, 4, 5, 6, 7}), Segs({0, 1, 4, 5, 6, 7})},
    {32, 20, 0, 6, true, 0, kAll, Segs({0, 4, 6, 7, 8})},
    {32, 20, 0, 6, true, kTrackNoTunnel, kAll, Segs({1, 4, 6, 7, 8})},                        // direction 2
    kSevenEmpty,
    {32, 16, 0, 0, false, kTrackNoTunnel, Segs({0, 1, 4, 5, 6, 7}), Segs({0, 1, 4, 5, 6, 7})},
    {16, 16, 16, 16, false, kTrackNoTunnel, Segs({3, 4, 7, 8}), Segs({3, 4, 7, 8})},
    kSevenEmpty,
    {16, 32, 0, 0, false, kTrackNoTunnel, Segs({0, 2, 4, 5, 6, 8}), Segs({0, 2, 4, 5, 6, 8})},
    {20, 32, 6, 0, true, kTrackNoTunnel, Segs({2, 4, 5, 8}), Segs({2, 4, 5, 7, 8})},
    {20, 32, 6, 0, true, 1, Segs({0, 4, 5, 8}), Segs({0, 4, 5, 7, 8})},                       // direction 3
    kSevenEmpty,
    {16, 32, 0, 0, false, kTrackNoTunnel, Segs({0, 2, 4, 5, 6, 8}), Segs({0, 2, 4, 5, 6, 8})},
    {16, 16, 16, 0, false, kTrackNoTunnel, Segs({1, 4, 5, 7}), Segs({1, 4, 5, 7})},
    kSevenEmpty,
    {32, 16, 0, 16, false, kTrackNoTunnel, Segs({2, 3, 4, 6, 7, 8}), Segs({2, 3, 4, 6, 7, 8})},
    {32, 20, 0, 6, true, kTrackNoTunnel, Segs({3, 4, 6, 7}), Segs({3, 4, 5, 6, 7})},
}};

// The turn's rows: images by rule, those of the own list in place of the
// upright ones at their places (direction x 7 + tile). Inverted, the boxes
// begin at invertedBz; with plainAtCorner an inverted box at (0, 0) is the
// plain call.
template <size_t K>
constexpr TrackInvertiblePiece<7> SevenTurn(uint16_t upright, uint16_t inverted, int16_t invertedBz, bool plainAtCorner,
                                         const std::array<TurnOwnImage, K>& own)
{
    constexpr uint8_t kImageOfTile[7] = {0, 0, 1, 2, 0, 3, 4};
    TrackInvertiblePiece<7> piece{};
    for (size_t i = 0; i < kSevenTurnTiles.size(); ++i) {
        const SevenTile& t = kSevenTurnTiles[i];
        TrackTileRow& up = piece.normal.rows[i];
        TrackTileRow& down = piece.inverted.rows[i];
        up.clearance = down.clearance = kLevelClearance;
        if (t.lx == 0)
            continue;
        const uint16_t k = static_cast<uint16_t>((i / 7) * 5 + kImageOfTile[i % 7]);
        up.images[0] = TrackBoxImage(T::Track, static_cast<uint16_t>(upright + k), t.lx, t.ly, 4, t.bx, t.by, 0);
        const uint16_t hung = static_cast<uint16_t>(inverted + k);
        down.images[0] = plainAtCorner && t.bx == 0 && t.by == 0
            ? TrackPlainImage(T::Track, hung, 0, 0, t.lx, t.ly, 4)
            : TrackBoxImage(T::Track, hung, t.lx, t.ly, 4, t.bx, t.by, invertedBz);
        down.images[0].z = kInvertedZ;
        if (t.post) {
            up.supports[0] = TrackPost(4, kPostType);
            down.supports[0] = TrackPost(4, kPostType, 0, 36);
        }
        up.blocked = t.blocked;
        down.blocked = t.blockedInverted;
        down.order = TrackRowOrder::SegmentsFirst;
        if (t.tunnelSide != kTrackNoTunnel)
            up.tunnels[0] = down.tunnels[0] = TrackTn(t.tunnelSide, 6, 0);
    }
    PlaceOwnImages(piece.normal, upright, own);
    return piece;
}

constexpr auto kSevenTurn = SevenTurn<0>(15947, 26348, -2, false, {});                                     // 17
// The walled seven-tile turns' own images (23, and the half turns' quarters).
constexpr std::array<TurnOwnImage, 7> kWalledSeven = {{
    {13, TrackBoxImage(T::Track, 9, 32, 20, 4, 0, 6, 0), TrackBoxImage(T::Track, 20, 32, 1, 27, 0, 27, 0)},
    {14, TrackBoxImage(T::Track, 10, 32, 1, 27, 0, 27, 0), {}},
    {16, TrackBoxImage(T::Track, 11, 32, 16, 2, 0, 0, 27), {}},
    {17, TrackBoxImage(T::Track, 12, 16, 16, 2, 16, 16, 27), {}},
    {19, TrackBoxImage(T::Track, 13, 16, 32, 2, 0, 0, 27), {}},
    {20, TrackBoxImage(T::Track, 14, 1, 32, 27, 27, 0, 0), {}},
    {21, TrackBoxImage(T::Track, 15, 20, 32, 4, 6, 0, 0), TrackBoxImage(T::Track, 21, 1, 32, 27, 27, 0, 0)},
}};
constexpr auto kSevenTurnWalled = SevenTurn(15967, 26392, 0, true, kWalledSeven);   // 23

// ---- Half turns -------------------------------------------------------------------------

// The half turns 88, 90, 92 and 94 (87, 89, 91 and 93 run them backwards)
// are the kernel's half helices of the walled turns' quarters, upright only
// whatever the element's flag: direction d is quarter d, then quarter d + 1.
// Their ends post with extras and push tunnels at offsets of their own (the
// one end 8 higher than the other), and they block segments of their own.
constexpr std::array<uint16_t, 16> kHalfTurnSmallBlocked = {{
    kAll, 0, Segs({3, 4, 7, 8}), kAll,                                       // quarter 0
    Segs({3, 4, 5, 7, 8}), 0, Segs({1, 4, 5, 7}), kAll,                      // 1
    kAll, 0, Segs({0, 4, 5, 6}), Segs({2, 4, 5, 6, 8}),                      // 2
    Segs({0, 4, 5, 6, 8}), 0, Segs({2, 4, 6, 8}), Segs({3, 4, 6, 7, 8}),     // 3
}};
constexpr std::array<uint16_t, 28> kHalfTurnLargeBlocked = {{
    kAll, 0, Segs({2, 3, 4, 6, 7, 8}), Segs({0, 4, 5, 6}), 0, Segs({1, 3, 4, 5, 7, 8}), kAll,            // quarter 0
    Segs({3, 4, 5, 7, 8}), 0, Segs({1, 3, 4, 5, 7, 8}), Segs({2, 4, 6, 8}), 0, Segs({0, 1, 4, 5, 6, 7}), kAll, // 1
    kAll, 0, Segs({0, 1, 4, 5, 6, 7}), Segs({3, 4, 7, 8}), 0, Segs({0, 2, 4, 5, 6, 8}),
    Segs({2, 4, 5, 6, 8}),                                                                                // 2
    Segs({0, 4, 5, 6, 8}), 0, Segs({0, 2, 4, 5, 6, 8}), Segs({1, 4, 5, 7}), 0, Segs({2, 3, 4, 6, 7, 8}),
    Segs({3, 4, 6, 7, 8}),                                                                                // 3
}};
constexpr auto kHalfTurnUp = TrackHalfHelix(Turn(16213, 0, kWalledFour).normal, kHalfTurnSmallBlocked, 2, 6, 0, 8);    // 88
constexpr auto kHalfTurnDown = TrackHalfHelix(Turn(16227, 0, kWalledFour).normal, kHalfTurnSmallBlocked, 6, 2, 8, 0);  // 90
constexpr auto kLargeHalfTurnUp = TrackHalfHelix(SevenTurn(16169, 0, 0, false, kWalledSeven).normal,
                                           kHalfTurnLargeBlocked, 1, 7, 0, 8);                                    // 92
constexpr auto kLargeHalfTurnDown = TrackHalfHelix(SevenTurn(16191, 0, 0, false, kWalledSeven).normal,
                                             kHalfTurnLargeBlocked, 7, 1, 8, 0);                                  // 94

// ---- The diagonals ----------------------------------------------------------------------

// The four-tile diagonal pieces on the kernel's diagonal layout: the image
// tile draws the track over the square's middle, tile 3 stands the post
// under its corner at the shared corner, every tile blocks its quarter. A
// piece's images by direction, upright and inverted, their chain-lift
// offsets (0: none), the inverted box's z; the upright post (a plain post or
// one of limited braces) and its extras by direction; the inverted post
// (plain with no extra, or limited with the upright extras) and its height;
// the clearance, and that of direction 0's tile 0 where it differs (0 the
// same). The inverted post tiles of the level banks block one more corner,
// by direction (-1 none). The pieces into and out of a bank add, upright in
// one direction, a thin second picture (the image + step) over the first,
// its box raised.
struct Diagonal {
    std::array<uint16_t, 4> upright, inverted;
    uint8_t chain, invertedChain;
    int16_t invertedBz;
    TrackSupport post;
    std::array<uint8_t, 4> extra;
    TrackSupport invertedPost;
    int8_t invertedPostZ;
    uint8_t clearance;
    uint8_t firstClearance = 0;
    std::array<int8_t, 4> further = {{-1, -1, -1, -1}};
    int8_t secondDirection = -1;
    uint8_t secondStep = 0;
    int16_t secondBz = 0;
};

// A diagonal image; the few images with boxes of their own keep them in
// every piece that draws them.
constexpr TrackImage DiagonalImage(uint16_t image, int16_t bz)
{
    TrackImage i = TrackAt(TrackBoxImage(T::Track, image, 32, 32, 4, -16, -16, bz), -16, -16);
    if (image == 16100 || image == 26521) {   // a quarter box at the shared corner
        i.lx = i.ly = 16;
        i.bx = i.by = 0;
        i.bz = image == 26521 ? 32 : 0;
    }
    if (image == 16107) {                     // the bank, a thin lid 27 up
        i.lz = 1;
        i.bz = 27;
    }
    if (image == 26525)
        i.bz = 0;
    return i;
}

constexpr TrackInvertiblePiece<4> DiagonalPiece(const Diagonal& p)
{
    TrackInvertiblePiece<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int tile = 0; tile < 4; ++tile) {
            const size_t dd = static_cast<size_t>(d);
            TrackTileRow& up = piece.normal.rows[dd * 4 + static_cast<size_t>(tile)];
            TrackTileRow& down = piece.inverted.rows[dd * 4 + static_cast<size_t>(tile)];
            if (tile == kTrackDiagonalImageTile[dd]) {
                up.images[0] = DiagonalImage(p.upright[dd], 0);
                if (d == p.secondDirection)
                    up.images[1] = TrackAt(TrackBoxImage(T::Track, static_cast<uint16_t>(p.upright[dd] + p.secondStep),
                                                         32, 32, 1, -16, -16, p.secondBz),
                                           -16, -16);
                down.images[0] = TrackRaised(DiagonalImage(p.inverted[dd], p.invertedBz), kInvertedZ);
                up.chainOffset = p.chain;
                down.chainOffset = p.invertedChain;
            }
            up.blocked = down.blocked = TrackDiagonalSegments(d, tile);
            if (tile == 3) {
                const uint8_t corner = kTrackDiagonalCorner[d][3];
                const bool limited = p.invertedPost == TrackSupport::PostLimited;
                up.supports[0] = {p.post, corner, kPostType, 0, p.extra[dd]};
                down.supports[0] = {p.invertedPost, corner, kPostType, p.invertedPostZ,
                                    static_cast<uint16_t>(limited ? p.extra[dd] : 0)};
                if (p.further[dd] >= 0)
                    down.blocked = static_cast<uint16_t>(down.blocked | 1u << p.further[dd]);
            }
            down.order = TrackRowOrder::SegmentsFirst;
            up.clearance = down.clearance = d == 0 && tile == 0 && p.firstClearance != 0 ? p.firstClearance
                                                                                           : p.clearance;
        }
    return piece;
}

// The images of a piece that shows its partner's pictures turned by two directions.
constexpr std::array<uint16_t, 4> Turned(const std::array<uint16_t, 4>& images)
{
    return {{images[2], images[3], images[0], images[1]}};
}
constexpr std::array<uint8_t, 4> Every(uint8_t extra) { return {{extra, extra, extra, extra}}; }
constexpr TrackSupport kPlain = TrackSupport::Post;
constexpr TrackSupport kLimited = TrackSupport::PostLimited;


// The level banked diagonals: the inverted post tile takes one more corner,
// on the side the bank leans to, so that its post braces from the other.
constexpr std::array<int8_t, 4> kFurtherLeft = {{3, 1, 0, 2}};
constexpr std::array<int8_t, 4> kFurtherRight = {{0, 2, 3, 1}};
constexpr Diagonal LevelBankDiagonal(const std::array<uint16_t, 4>& upright, const std::array<uint16_t, 4>& inverted,
                                     const std::array<int8_t, 4>& further)
{
    return {upright, inverted, 0, 0, -2, kPlain, Every(0), kPlain, 36, kLevelClearance, 0, further};
}
// Banked the other way: in direction 3 the corner is blocked by tile 2, not by the post tile.
constexpr TrackInvertiblePiece<4> BankedOtherWay()
{
    std::array<int8_t, 4> further = kFurtherRight;
    further[3] = -1;
    TrackInvertiblePiece<4> piece = DiagonalPiece(LevelBankDiagonal(Turned(Run4(16107)), Turned(Run4(26544)), further));
    TrackTileRow& tile2 = piece.inverted.rows[3 * 4 + 2];
    tile2.blocked = static_cast<uint16_t>(tile2.blocked | 1u << kFurtherRight[3]);
    return piece;
}

// Into and out of a bank: the second members of each pair show the first's
// pictures turned round, their thin picture with them.
struct BankDiagonal {
    uint16_t upright, inverted;      // the first member's first images
    int8_t secondDirection;          // the first member's
    uint8_t secondStep;
};
// A pair's member, turned or not; level (into a level bank, on plain posts,
// the post tile taking one more corner inverted) or sloped (limited braces).
constexpr Diagonal BankMember(const BankDiagonal& b, bool turned, const std::array<int8_t, 4>& further)
{
    const auto images = [&](uint16_t first) { return turned ? Turned(Run4(first)) : Run4(first); };
    Diagonal p = LevelBankDiagonal(images(b.upright), images(b.inverted), further);
    p.secondDirection = static_cast<int8_t>(turned ? (b.secondDirection + 2) & 3 : b.secondDirection);
    p.secondStep = b.secondStep;
    p.secondBz = 27;
    return p;
}
constexpr Diagonal SlopedBankMember(const BankDiagonal& b, bool turned, uint8_t extra, int8_t postZ,
                                    uint8_t clearance, uint8_t firstClearance)
{
    Diagonal p = BankMember(b, turned, {{-1, -1, -1, -1}});
    p.invertedBz = 8;
    p.post = kLimited;
    p.extra = Every(extra);
    p.invertedPostZ = postZ;
    p.clearance = clearance;
    p.firstClearance = firstClearance;
    p.secondBz = 35;
    return p;
}
constexpr BankDiagonal kToBankLeft = {16111, 26548, 0, 4};
constexpr BankDiagonal kToBankRight = {16116, 26552, 2, 2};
constexpr BankDiagonal kUpToBankLeft = {16121, 26556, 0, 4};
constexpr BankDiagonal kUpToBankRight = {16126, 26560, 2, 2};
constexpr BankDiagonal kBankLeftToUp = {16131, 26564, 0, 4};
constexpr BankDiagonal kBankRightToUp = {16136, 26568, 2, 2};
constexpr auto kDiagonals = TrackTypePieces<TrackInvertiblePiece<4>>({
    {141, DiagonalPiece({Run4(16079), Run4(26500), 62, 28, -2, kPlain, Every(0), kPlain, 36, kLevelClearance})},
    {142, DiagonalPiece({Run4(16091), Run4(26512), 62, 28, 16, kLimited, Every(8), kPlain, 48, 56})},
    {143, DiagonalPiece({Run4(16103), Run4(26524), 0, 0, 64, kLimited, {{32, 36, 32, 36}}, kLimited, 36, 104})},
    {144, DiagonalPiece({Run4(16083), Run4(26504), 62, 28, 8, kLimited, Every(0), kPlain, 40, 48})},
    {145, DiagonalPiece({Run4(16095), Run4(26516), 0, 0, 32, kLimited, Every(16), kLimited, 36, 72})},
    {146, DiagonalPiece({Run4(16099), Run4(26520), 0, 0, 32, kLimited, Every(21), kLimited, 36, 72})},
    {147, DiagonalPiece({Run4(16087), Run4(26508), 62, 28, 8, kLimited, Every(4), kPlain, 42, 56})},
    // The falling pieces show their rising partners' pictures turned round,
    // with posts of their own; inverted, none has chain-lift pictures.
    {148, DiagonalPiece({Turned(Run4(16091)), Turned(Run4(26512)), 62, 0, 16, kLimited, Every(8), kPlain, 48, 56})},
    {149, DiagonalPiece({Turned(Run4(16103)), Turned(Run4(26524)), 0, 0, 64, kLimited,
                         {{24, 28, 24, 28}}, kLimited, 36, 104})},
    {150, DiagonalPiece({Turned(Run4(16087)), Turned(Run4(26508)), 62, 0, 8, kLimited, Every(4), kPlain, 42, 56, 48})},
    {151, DiagonalPiece({Turned(Run4(16099)), Turned(Run4(26520)), 0, 0, 32, kLimited, Every(17), kLimited, 36, 72})},
    {152, DiagonalPiece({Turned(Run4(16095)), Turned(Run4(26516)), 0, 0, 32, kLimited, Every(8), kLimited, 36, 72})},
    {153, DiagonalPiece({Turned(Run4(16083)), Turned(Run4(26504)), 62, 0, 8, kLimited, Every(0), kPlain, 40, 48})},
    {158, DiagonalPiece(BankMember(kToBankLeft, false, kFurtherLeft))},
    {159, DiagonalPiece(BankMember(kToBankRight, false, kFurtherRight))},
    {160, DiagonalPiece(BankMember(kToBankRight, true, kFurtherLeft))},
    {161, DiagonalPiece(BankMember(kToBankLeft, true, kFurtherRight))},
    {162, DiagonalPiece(SlopedBankMember(kBankLeftToUp, false, 0, 40, 48, 0))},
    {163, DiagonalPiece(SlopedBankMember(kBankRightToUp, false, 0, 40, 48, 0))},
    {164, DiagonalPiece(SlopedBankMember(kUpToBankLeft, false, 4, 42, 56, 0))},
    {165, DiagonalPiece(SlopedBankMember(kUpToBankRight, false, 4, 42, 56, 0))},
    {166, DiagonalPiece(SlopedBankMember(kUpToBankRight, true, 4, 42, 56, 48))},
    {167, DiagonalPiece(SlopedBankMember(kUpToBankLeft, true, 4, 42, 56, 48))},
    {168, DiagonalPiece(SlopedBankMember(kBankRightToUp, true, 0, 40, 48, 0))},
    {169, DiagonalPiece(SlopedBankMember(kBankLeftToUp, true, 0, 40, 48, 0))},
    {170, DiagonalPiece(LevelBankDiagonal(Run4(16107), Run4(26544), kFurtherLeft))},
    {171, BankedOtherWay()},
});

// ---- S-bends -------------------------------------------------------------------------------

// The S-bends 38 and 39 by direction 0 and 1 and tile (directions 2 and 3
// read them backwards): the image's lengths and box, or its plain offset
// (the box at the image), the post's segment (-1 none) and its upright
// extra, the tunnel side, the segments blocked upright and inverted.
// Inverted, every image has a box 2 below it, at the box's offset (0, 0
// for the plain ones), and every post stands 36 higher.
struct SBendTile {
    uint8_t lx, ly;
    int8_t bx, by;
    bool plain;
    int8_t post;
    uint8_t extra;
    uint8_t tunnelSide;
    uint16_t blocked;
    uint16_t blockedInverted;
};
constexpr uint8_t N = kTrackNoTunnel;
constexpr std::array<SBendTile, 8> kSBendLeft = {{
    {32, 20, 0, 6, false, 4, 0, 0, kAll, Segs({0, 4, 6, 7})},                               // direction 0
    {32, 26, 0, 0, true, 5, 0, N, kAll, Segs({0, 1, 4, 5, 6, 7})},
    {32, 26, 0, 6, false, -1, 0, N, kAll, Segs({2, 3, 4, 6, 7, 8})},
    {32, 20, 0, 6, false, 4, 0, N, kAll, Segs({3, 4, 6, 7})},
    {20, 32, 6, 0, false, 4, 0, N, Segs({2, 4, 5, 8}), Segs({2, 4, 5, 8})},                  // direction 1
    {26, 32, 0, 0, true, 6, 1, N, Segs({0, 2, 4, 5, 6, 8}), Segs({0, 2, 4, 5, 6, 8})},
    {26, 32, 6, 0, false, -1, 0, N, Segs({1, 3, 4, 5, 7, 8}), Segs({1, 3, 4, 5, 7, 8})},
    {20, 32, 6, 0, false, 4, 0, 1, Segs({1, 4, 5, 8}), Segs({1, 4, 5, 8})},
}};
constexpr std::array<SBendTile, 8> kSBendRight = {{
    {32, 20, 0, 6, false, 4, 0, 0, kAll, Segs({2, 4, 6, 7})},                               // direction 0
    {32, 26, 0, 6, false, 8, 0, N, kAll, Segs({2, 3, 4, 6, 7, 8})},
    {32, 26, 0, 0, true, -1, 0, N, kAll, Segs({0, 1, 4, 5, 6, 7})},
    {32, 20, 0, 6, false, 4, 0, N, kAll, Segs({1, 4, 6, 7})},
    {20, 32, 6, 0, false, 4, 0, N, Segs({3, 4, 5, 8}), Segs({3, 4, 5, 8})},                  // direction 1
    {26, 32, 6, 0, false, 7, 0, N, Segs({1, 3, 4, 5, 7, 8}), Segs({1, 3, 4, 5, 7, 8})},
    {26, 32, 0, 0, true, -1, 0, N, Segs({0, 2, 4, 5, 6, 8}), Segs({0, 2, 4, 5, 6, 8})},
    {20, 32, 6, 0, false, 4, 0, 1, Segs({0, 4, 5, 8}), Segs({0, 4, 5, 8})},
}};

constexpr TrackInvertiblePiece<4> SBend(const std::array<SBendTile, 8>& tiles, uint16_t upright, uint16_t inverted)
{
    TrackPieceRows<4> up{};
    TrackPieceRows<4> down{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const SBendTile& t = tiles[i];
        const uint16_t k = static_cast<uint16_t>(i);
        TrackTileRow& u = up.rows[i];
        TrackTileRow& v = down.rows[i];
        u.images[0] = t.plain ? TrackPlainImage(T::Track, static_cast<uint16_t>(upright + k), 0, 0, t.lx, t.ly, 4)
                              : TrackBoxImage(T::Track, static_cast<uint16_t>(upright + k), t.lx, t.ly, 4, t.bx, t.by, 0);
        v.images[0] = TrackRaised(
            TrackBoxImage(T::Track, static_cast<uint16_t>(inverted + k), t.lx, t.ly, 4, t.bx, t.by, -2), kInvertedZ);
        if (t.post >= 0) {
            u.supports[0] = TrackPost(static_cast<uint8_t>(t.post), kPostType, t.extra);
            v.supports[0] = TrackPost(static_cast<uint8_t>(t.post), kPostType, 0, 36);
        }
        u.blocked = t.blocked;
        v.blocked = t.blockedInverted;
        v.order = TrackRowOrder::SegmentsFirst;
        if (t.tunnelSide != N)
            u.tunnels[0] = v.tunnels[0] = TrackTn(t.tunnelSide, 6, 0);
        u.clearance = v.clearance = kLevelClearance;
    }
    return {TrackPairDirectionsReversed(up), TrackPairDirectionsReversed(down)};
}
constexpr auto kSBendLeftPiece = SBend(kSBendLeft, 15851, 26276);      // 38
constexpr auto kSBendRightPiece = SBend(kSBendRight, 15859, 26284);    // 39

// ---- Turns onto the diagonal ------------------------------------------------------------

// The five-tile turns from the straight onto the diagonal (133 to the left,
// 134 to the right; 137 and 138 banked) lie as ride type 88's: its tiles'
// boxes, posts, tunnel sides and segments, the banked turns' upright boxes
// those of its banked turns. Upright, the end tiles and the straight second
// tile along x block the whole tile; inverted, every tile blocks the
// layout's segments (the banked ends one more) and hangs its image in the
// unbanked box. Images by direction, one a drawn tile (tile 3 draws none).
using light_track_layout::Tile;

// The segment the inverted end tiles of a banked turn block beside the
// layout's, by direction: tile 0, tile 4.
using EndSegments = std::array<std::array<int8_t, 2>, 4>;
constexpr EndSegments kNoEndSegments = {{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}};

constexpr TrackInvertiblePiece<5> ToDiagonal(const std::array<Tile, 20>& layout, const std::array<Tile, 20>& boxes,
                                             uint16_t upright, uint16_t inverted, const EndSegments& ends)
{
    TrackInvertiblePiece<5> piece{};
    for (int d = 0; d < 4; ++d) {
        uint16_t k = static_cast<uint16_t>(4 * d);
        for (int s = 0; s < 5; ++s) {
            const size_t i = static_cast<size_t>(d * 5 + s);
            const Tile& t = layout[i];
            const Tile& b = boxes[i];
            TrackTileRow& up = piece.normal.rows[i];
            TrackTileRow& down = piece.inverted.rows[i];
            up.clearance = down.clearance = kLevelClearance;
            up.blocked = down.blocked = t.blocked.mask;
            if (s == 0 || s == 4 || (s == 1 && (d & 1) == 0))
                up.blocked = kAll;
            if (t.image == 0)
                continue;
            up.images[0] = TrackBoxImage(T::Track, static_cast<uint16_t>(upright + k), b.lx, b.ly, b.lz, b.bx, b.by, b.bz);
            down.images[0] = TrackRaised(
                TrackBoxImage(T::Track, static_cast<uint16_t>(inverted + k), t.lx, t.ly, 4, t.bx, t.by, -2), kInvertedZ);
            ++k;
            if (t.post != light_track_layout::kNo) {
                up.supports[0] = TrackPost(static_cast<uint8_t>(t.post), kPostType);
                down.supports[0] = TrackPost(static_cast<uint8_t>(t.post), kPostType, 0, 36);
                const int8_t end = ends[static_cast<size_t>(d)][s == 0 ? 0 : 1];
                if (end >= 0)
                    down.blocked = static_cast<uint16_t>(down.blocked | 1u << end);
            }
            down.order = TrackRowOrder::SegmentsFirst;
            if (t.side != light_track_layout::kNo)
                up.tunnels[0] = down.tunnels[0] = TrackTn(static_cast<uint8_t>(t.side), 6, 0);
        }
    }
    return piece;
}

// The banked turn to the right lies in ride type 88's banked boxes but for
// its second tile of direction 0, a quarter box at the tile's corner.
constexpr std::array<Tile, 20> BankedRightBoxes()
{
    std::array<Tile, 20> boxes = light_track_layout::kBankedEighthRightTiles;
    boxes[1].lx = boxes[1].ly = 16;
    boxes[1].by = 0;
    return boxes;
}

constexpr auto kToDiagonalLeft = ToDiagonal(light_track_layout::kEighthLeftTiles, light_track_layout::kEighthLeftTiles,
                                            16031, 26452, kNoEndSegments);                     // 133
constexpr auto kToDiagonalRight = ToDiagonal(light_track_layout::kEighthRightTiles,
                                             light_track_layout::kEighthRightTiles, 16015, 26436,
                                             kNoEndSegments);                                  // 134
constexpr auto kBankedToDiagonalLeft = ToDiagonal(light_track_layout::kEighthLeftTiles,
                                                  light_track_layout::kBankedEighthLeftTiles, 16063, 26484,
                                                  {{{8, 2}, {7, 3}, {5, 1}, {6, 0}}});         // 137
constexpr auto kBankedToDiagonalRight = ToDiagonal(light_track_layout::kEighthRightTiles, BankedRightBoxes(), 16047,
                                                   26468, {{{5, 0}, {6, 2}, {8, 1}, {7, 1}}}); // 138

// ---- Three-tile pieces into and out of the inverted track -----------------------------

// Pieces 189 and 190 (187 and 188 are them run backwards) lead the track
// from the inverted height to the upright one over three tiles, whatever
// the element's flag. Their twelve images run in four groups of three: the
// first and the second kind along x, then along y. A first-kind tile hangs
// its image 24 higher but for its last, which lies low on its post; a
// second-kind tile lies low on its post at its first and hangs the rest.
struct LinkGroup {
    int8_t ox, oy;
    uint8_t lx, ly;
    bool second;
};
constexpr std::array<LinkGroup, 4> kLinkGroups = {{
    {0, 6, 32, 20, false}, {0, 6, 32, 20, true}, {6, 0, 20, 32, false}, {6, 0, 20, 32, true},
}};

// The tile of group g at position k (image first + 3g + k) with the group's
// segments; the first tile of each along-x group and the last of each
// along-y group push a tunnel.
constexpr TrackTileRow LinkTile(uint16_t first, int g, int k, uint16_t blocked)
{
    const LinkGroup& group = kLinkGroups[static_cast<size_t>(g)];
    TrackTileRow row{};
    const bool low = group.second ? k == 0 : k == 2;
    row.images[0] = TrackPlainImage(T::Track, static_cast<uint16_t>(first + 3 * g + k), group.ox, group.oy, group.lx,
                                    group.ly, 4);
    row.images[0].z = low ? 0 : kInvertedZ;
    if (k != 1)
        row.supports[0] = TrackPost(4, kPostType, 0, low ? 0 : 36);
    row.order = low ? TrackRowOrder::ImagesFirst : TrackRowOrder::SegmentsFirst;
    row.blocked = blocked;
    if (g < 2 && k == 0)
        row.tunnels[0] = TrackTn(0, 6, 0);
    if (g >= 2 && k == 2)
        row.tunnels[0] = TrackTn(1, 6, 0);
    row.clearance = kLevelClearance;
    return row;
}

// The piece by direction: the first-kind groups forwards in directions 0
// and 1, the second-kind ones backwards in 2 and 3. blocked: by group.
constexpr TrackPieceRows<3> Link(uint16_t first, const std::array<uint16_t, 4>& blocked)
{
    constexpr int kGroupOf[4] = {0, 2, 1, 3};
    TrackPieceRows<3> piece{};
    for (int d = 0; d < 4; ++d) {
        const int g = kGroupOf[d];
        for (int sq = 0; sq < 3; ++sq)
            piece.rows[static_cast<size_t>(d * 3 + sq)] =
                LinkTile(first, g, d < 2 ? sq : 2 - sq, blocked[static_cast<size_t>(g)]);
    }
    return piece;
}
constexpr auto kLinkLeft = Link(26412, {{Segs({2, 3, 4, 6, 7, 8}), Segs({0, 1, 4, 5, 6, 7}), Segs({1, 3, 4, 5, 7, 8}),
                                         Segs({0, 2, 4, 5, 6, 8})}});                        // 189
constexpr auto kLinkRight = Link(26424, {{Segs({0, 1, 4, 5, 6, 7}), Segs({2, 3, 4, 6, 7, 8}), Segs({0, 2, 4, 5, 6, 8}),
                                          Segs({1, 3, 4, 5, 7, 8})}});                       // 190

// ---- The pieces to and from the vertical ---------------------------------------------

// Pieces 126 (steep to vertical), 128 (vertical up) and 130 (vertical
// down), one image a tile and no post: 127, 129 and 131 draw as they do
// turned by two. A row by direction: the image, its
// lengths and box; the vertical entry's offset (0 none; type 6), the side
// tunnel's side (-1 none), type and offset; the clearance. Every tile
// blocks the centre and the two ends along the track.
struct VerticalRow {
    uint16_t image;
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int16_t bz;
    int16_t verticalOffset;
    int8_t side;
    uint8_t type;
    int16_t offset;
    uint8_t clearance;
};
using VerticalRows = std::array<VerticalRow, 4>;
constexpr VerticalRows kVerticalUp = {{
    {16157, 32, 20, 4, 0, 6, 0, 56, 0, 7, -8, 56},
    {16158, 20, 2, 56, 6, 24, 0, 56, -1, 0, 0, 56},
    {16159, 2, 20, 56, 24, 6, 0, 56, -1, 0, 0, 56},
    {16160, 20, 32, 4, 6, 0, 0, 56, 1, 7, -8, 56},
}};
constexpr VerticalRows kVerticalUpInverted = {{
    {26572, 32, 20, 4, 0, 6, 56, 56, 0, 4, -8, 72},
    {26573, 2, 32, 56, 4, 0, -18, 56, -1, 0, 0, 72},
    {26574, 32, 2, 56, 0, 4, -18, 56, -1, 0, 0, 72},
    {26575, 20, 32, 4, 6, 0, 56, 56, 1, 4, -8, 72},
}};
constexpr VerticalRows kVerticalDown = {{
    {16161, 6, 20, 4, 0, 6, 2, 0, -1, 0, 0, 80},
    {16162, 20, 2, 32, 6, 39, 8, 0, 1, 8, 48, 80},
    {16163, 2, 20, 32, 39, 6, 8, 0, 0, 8, 48, 80},
    {16164, 20, 6, 4, 6, 0, 2, 0, -1, 0, 0, 80},
}};
constexpr VerticalRows kVerticalDownInverted = {{
    {26576, 32, 20, 4, 0, 6, 56, 0, -1, 0, 0, 96},
    {26577, 2, 32, 56, 4, 0, -18, 0, 1, 5, 48, 96},
    {26578, 32, 2, 56, 0, 4, -18, 0, 0, 5, 48, 96},
    {26579, 20, 32, 4, 6, 0, 56, 0, -1, 0, 0, 96},
}};
constexpr VerticalRows kSteepToVertical = {{
    {16165, 2, 20, 32, 4, 6, 8, 32, -1, 0, 0, 32},
    {16166, 20, 2, 32, 6, 24, 8, 32, -1, 0, 0, 32},
    {16167, 2, 20, 32, 24, 6, 8, 32, -1, 0, 0, 32},
    {16168, 20, 2, 32, 6, 4, 8, 32, -1, 0, 0, 32},
}};
constexpr VerticalRows kSteepToVerticalInverted = {{
    {26580, 32, 20, 4, 0, 6, 32, 32, -1, 0, 0, 32},
    {26581, 2, 32, 32, 4, 0, -18, 32, -1, 0, 0, 32},
    {26582, 32, 2, 32, 0, 4, -18, 32, -1, 0, 0, 32},
    {26583, 20, 32, 4, 6, 0, 32, 32, -1, 0, 0, 32},
}};

constexpr TrackPieceRows<1> VerticalPiece(const VerticalRows& rows, int8_t z)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const VerticalRow& v = rows[static_cast<size_t>(d)];
        TrackTileRow& row = piece.rows[static_cast<size_t>(d)];
        row.images[0] = TrackRaised(TrackBoxImage(T::Track, v.image, v.lx, v.ly, v.lz, v.bx, v.by, v.bz), z);
        row.blocked = TrackSegmentsAlong(d);
        int t = 0;
        if (v.verticalOffset != 0)
            row.tunnels[t++] = TrackTn(2, 6, v.verticalOffset);
        if (v.side >= 0)
            row.tunnels[t] = TrackTn(static_cast<uint8_t>(v.side), v.type, v.offset);
        row.clearance = v.clearance;
    }
    return piece;
}
constexpr TrackInvertiblePiece<1> VerticalPieces(const VerticalRows& upright, const VerticalRows& inverted)
{
    return {VerticalPiece(upright, 0), VerticalPiece(inverted, kInvertedZ)};
}
constexpr TrackInvertiblePiece<1> TurnedByTwo(const TrackInvertiblePiece<1>& piece)
{
    return {TrackReuse(piece.normal, 2, {{0}}), TrackReuse(piece.inverted, 2, {{0}})};
}
constexpr auto kSteepToVerticalPiece = VerticalPieces(kSteepToVertical, kSteepToVerticalInverted);   // 126
constexpr auto kVerticalUpPiece = VerticalPieces(kVerticalUp, kVerticalUpInverted);                 // 128
constexpr auto kVerticalTopPiece = TurnedByTwo(kVerticalUpPiece);                                   // 129
constexpr auto kVerticalDownPiece = VerticalPieces(kVerticalDown, kVerticalDownInverted);           // 130
constexpr auto kVerticalToSteepPiece = TurnedByTwo(kVerticalDownPiece);                             // 131

// Pieces 129 and 130 lie on one tile and draw it whatever their element's
// sequence; 128, 131 and 126 (127) leave their second tile undrawn.
template <const TrackInvertiblePiece<1>& Piece>
void PaintAnySequence(const MapElement* element, int direction, int height, int)
{
    TrackPaintRow((TrackElementInverted(element) ? Piece.inverted : Piece.normal).At(direction, 0), element, height);
}
template <const TrackInvertiblePiece<1>& Piece>
constexpr TrackPaintGroup kAnySequenceGroup = TrackSameGroup(PaintAnySequence<Piece>);

// ---- The three-tile drops ---------------------------------------------------------------

// Piece 206 runs off level track over into a shaft and 253 climbs one and
// over; 254 and 255 draw as they do. The element's flag picks between two
// sets of images: 206 draws the second set raised 16 (its first set when
// inverted), 253 the first set as 206's tiles read backwards (the second set
// when inverted, raised 16 too: 253 inverted is 206 upright run backwards, on
// the same heights over its elements, so they share pictures at one height). A row by direction and tile: the box and the clearance, and
// whether the tile pushes the tunnel (directions 0 and 3 only, side 0 and
// 1, 16 up from the image's height); images by rule. Every tile blocks the
// centre and the middles of the edges along y, whatever the direction.
struct DropTile {
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int16_t bz;
    uint8_t clearance;
    bool tunnel;
};
using DropTiles = std::array<DropTile, 12>;
constexpr DropTiles kDropFirstSet = {{
    {32, 20, 4, 0, 6, 24, 48, true}, {2, 20, 32, -8, 6, 0, 64, false}, {2, 20, 32, 4, 6, 8, 88, false},    // 0
    {20, 2, 32, 6, 24, 8, 48, false}, {20, 2, 64, 6, 24, 8, 64, false}, {20, 2, 32, 6, 24, 8, 88, false},  // 1
    {2, 20, 32, 24, 6, 8, 48, false}, {2, 20, 64, 24, 6, 8, 64, false}, {2, 20, 32, 24, 6, 8, 88, false},  // 2
    {20, 32, 4, 6, 0, 24, 48, true}, {20, 2, 32, 6, -8, 0, 64, false}, {20, 2, 32, 6, 4, 8, 88, false},    // 3
}};
constexpr DropTiles kDropSecondSet = {{
    {32, 20, 4, 0, 6, 0, 64, true}, {2, 20, 32, 24, 6, 0, 80, false}, {2, 20, 32, 28, 6, 8, 104, false},   // 0
    {20, 2, 4, 6, 0, 2, 64, false}, {20, 2, 4, 6, 0, 2, 80, false}, {20, 2, 32, 6, 0, 8, 104, false},      // 1
    {2, 20, 4, 0, 6, 2, 64, false}, {2, 20, 4, 0, 6, 2, 80, false}, {2, 20, 32, 0, 6, 8, 104, false},      // 2
    {20, 32, 4, 6, 0, 0, 64, true}, {20, 2, 32, 6, 24, 0, 80, false}, {20, 2, 32, 6, 29, 8, 104, false},   // 3
}};
constexpr DropTiles kClimbSecondSet = {{
    {2, 20, 32, 28, 6, 8, 72, false}, {2, 20, 32, 24, 6, 0, 48, false}, {32, 20, 4, 0, 6, 0, 32, true},    // 0
    {20, 2, 32, 6, 0, 8, 72, false}, {20, 2, 64, 6, 0, 8, 48, false}, {20, 2, 32, 6, 0, 8, 32, false},     // 1
    {2, 20, 32, 0, 6, 8, 72, false}, {2, 20, 64, 0, 6, 8, 48, false}, {2, 20, 32, 0, 6, 8, 32, false},     // 2
    {20, 2, 32, 6, 28, 8, 72, false}, {20, 2, 32, 6, 24, 0, 48, false}, {20, 32, 4, 6, 0, 0, 32, true},    // 3
}};

// The rows of a set: tile s of direction d draws image first + 3d + s, or
// + 3d + (2 - s) read backwards, at z.
constexpr TrackPieceRows<3> DropPiece(const DropTiles& tiles, uint16_t first, bool backwards, int8_t z)
{
    TrackPieceRows<3> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 3; ++s) {
            const size_t i = static_cast<size_t>(d * 3 + s);
            const DropTile& t = tiles[i];
            TrackTileRow& row = piece.rows[i];
            const uint16_t image = static_cast<uint16_t>(first + 3 * d + (backwards ? 2 - s : s));
            row.images[0] = TrackRaised(TrackBoxImage(T::Track, image, t.lx, t.ly, t.lz, t.bx, t.by, t.bz), z);
            row.blocked = TrackSegments({4, 5, 8});
            if (t.tunnel)
                row.tunnels[0] = {static_cast<uint8_t>(d == 0 ? 0 : 1), 6, 16, z};
            row.clearance = t.clearance;
        }
    return piece;
}
constexpr TrackPieceRows<3> kDropFirstRows = DropPiece(kDropFirstSet, 16241, true, 0);
constexpr TrackInvertiblePiece<3> kDrop = {DropPiece(kDropSecondSet, 26584, true, 16), kDropFirstRows};          // 206
constexpr TrackInvertiblePiece<3> kClimb = {TrackReuse(kDropFirstRows, 0, kTrackOrderBackwards3),
                                            DropPiece(kClimbSecondSet, 26584, false, 16)};                     // 253

// ---- Stations --------------------------------------------------------------------------

// What lies under a station's fence and platform, by direction: the track
// (the end piece's own, moved on by two with element byte 1 bit 5), two
// posts beside it, every segment blocked, the tunnel.
constexpr TrackPieceRows<1> StationFront(std::array<uint16_t, 2> images, uint8_t altOffset)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[static_cast<size_t>(d)];
        const bool alongY = (d & 1) != 0;
        row.images[0] = alongY ? TrackBoxImage(T::Track, images[1], 26, 32, 2, 3, 0, 3)
                               : TrackBoxImage(T::Track, images[0], 32, 26, 2, 0, 3, 3);
        row.supports[0] = TrackPost(alongY ? 6 : 5, kPostType);
        row.supports[1] = TrackPost(alongY ? 7 : 8, kPostType);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = TrackTn(alongY ? 1 : 0, 6, 0);
        row.altOffset = altOffset;
    }
    return piece;
}
constexpr auto kStationFront = StationFront({{15845, 15846}}, 0);
constexpr auto kStationEndFront = StationFront({{15847, 15848}}, 2);

// The station pieces draw alike whichever variant the element asks for:
// the front, the fence (its next image unless the tile beyond is the
// station's entrance or exit) and the platform where the surface is drawn.
void PaintStation(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence != 0 || element == nullptr)
        return;
    const bool alongY = (direction & 1) != 0;
    StationPaintSetStyle(element->track.rideIndex, 0);
    const auto& front = element->track.trackType == 1 ? kStationEndFront : kStationFront;
    TrackPaintRow(front.At(direction, 0), element, height);
    if (!TrackStationBesideEntrance(element, alongY ? g_uViewRotation : g_uViewRotation + 1))
        StationPaintNextImage();
    StationPaintFence(static_cast<uint16_t>(height + 9), alongY ? 1 : 0, 9);
    if ((g_aSupportSlots[kSupportSlotGeneral].flags & (kSupportFlagSurface | kSupportFlagPreview)) != 0)
        StationPaintPlatform(static_cast<uint16_t>(height + 11), alongY ? 2 : 3, 11);
    TrackRaiseGeneralSupport(height, kLevelClearance);
}
constexpr TrackPaintGroup kStation = TrackSameGroup(PaintStation);

// ---- The block brake piece -------------------------------------------------------------

// The kernel's track type 114: the plate (kTrackPlateImage in colours of its
// own, whatever the colour words), two posts beside the track, the track and
// the signal device. Inverted, the track hangs 24 higher, pushes its tunnel
// after it and the tile clears more; the plate, posts and device stay.
constexpr TrackInvertibleSignalTrack kBlockBrake = {
    {.track = {15841, 15842}, .postType = {kPostType, kPostType}, .firstOnly = true},
    {.track = {26274, 26275}, .postType = {kPostType, kPostType}, .lz = 4, .trackZ = kInvertedZ, .boxZ = 0,
     .tunnelLast = true, .clearance = 64, .firstOnly = true},
};

// ---- The map ---------------------------------------------------------------------------

constexpr int kRide55TrackTypes = 256;
constexpr TrackPaintMap<kRide55TrackTypes> MakeMap()
{
    TrackPaintMap<kRide55TrackTypes> map;
    map.DrawPieces<kLevels, kSlopes, kBanks, kDiagonals>()
        .Draw({1, 2, 3}, kStation)
        .Draw(17, kTrackInvertibleGroup<kSevenTurn>)
        .Draw(23, kTrackInvertibleGroup<kSevenTurnWalled>)
        .Draw(38, kTrackInvertibleGroup<kSBendLeftPiece>)
        .Draw(39, kTrackInvertibleGroup<kSBendRightPiece>)
        .Draw(43, kTrackInvertibleGroup<kTurn>)
        .Draw(45, kTrackInvertibleGroup<kTurnWalled>)
        .Draw(88, kTrackRowGroup<kHalfTurnUp>)
        .Draw(90, kTrackRowGroup<kHalfTurnDown>)
        .Draw(92, kTrackRowGroup<kLargeHalfTurnUp>)
        .Draw(94, kTrackRowGroup<kLargeHalfTurnDown>)
        .Draw(114, kTrackInvertibleSignalGroup<kBlockBrake>)
        .Draw(126, kTrackInvertibleGroup<kSteepToVerticalPiece>)
        .Draw(128, kTrackInvertibleGroup<kVerticalUpPiece>)
        .Draw(129, kAnySequenceGroup<kVerticalTopPiece>)
        .Draw(130, kAnySequenceGroup<kVerticalDownPiece>)
        .Draw(131, kTrackInvertibleGroup<kVerticalToSteepPiece>)
        .Draw(133, kTrackInvertibleGroup<kToDiagonalLeft>)
        .Draw(134, kTrackInvertibleGroup<kToDiagonalRight>)
        .Draw(137, kTrackInvertibleGroup<kBankedToDiagonalLeft>)
        .Draw(138, kTrackInvertibleGroup<kBankedToDiagonalRight>)
        .Draw(189, kTrackRowGroup<kLinkLeft>)
        .Draw(190, kTrackRowGroup<kLinkRight>)
        .Draw({206, 254}, kTrackInvertibleGroup<kDrop>)
        .Draw({253, 255}, kTrackInvertibleGroup<kClimb>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide55PaintMap = MakeMap();
constexpr TrackImageRange kRide55Images[] = {
    {15841, 15850},    // level track and stations
    {15851, 15866},    // the S-bends
    {15867, 15906},    // the banked pieces and their walls
    {15907, 15946},    // the one-tile slopes and their chain-lift images
    {15947, 16014},    // the seven-tile and four-tile quarter turns
    {16015, 16078},    // the turns onto the diagonal
    {16079, 16140},    // the diagonals
    {16141, 16156},    // their chain-lift images
    {16157, 16168},    // the pieces to and from the vertical
    {16169, 16240},    // the half turns
    {16241, 16252},    // the three-tile drops
    {16253, 16258},    // level pieces 99 and 216
    kTrackPlateImages,           // the block brake's plate
    kTrackSignalImageRange,      // the block brake's device
    {26274, 26275},    // the inverted level track
    {26276, 26291},    // the inverted S-bends
    {26292, 26347},    // the inverted slopes and banked pieces
    {26348, 26411},    // the inverted quarter turns
    {26412, 26435},    // the pieces between the inverted and the upright track
    {26436, 26499},    // the inverted turns onto the diagonal
    {26500, 26527},    // the inverted diagonals
    {26528, 26543},    // their chain-lift images
    {26544, 26571},    // the inverted banked diagonals
    {26572, 26583},    // the inverted pieces to and from the vertical
    {26584, 26595},    // the three-tile drops' second set
    {26596, 26601},    // the inverted pieces 99 and 216
};

} // namespace

const TrackPieceTable kRide55PaintTable = kRide55PaintMap.Table(kRide55Images, std::size(kRide55Images));
