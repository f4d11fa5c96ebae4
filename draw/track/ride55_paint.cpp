// Ride types 55 and 56, which share one table: a coaster whose track runs
// either upright on checkered posts or inverted, hung 24 higher under a
// beam that stands on a taller post beside the track. Each element picks
// its variant by its inverted flag; the upright rows block the whole tile,
// the inverted ones only the segments along the track, and stand their post
// after blocking them, so that it moves aside on a brace. The stations and
// the block brake piece stand on two posts at the track's own height.
#include <array>
#include <initializer_list>
#include <iterator>

#include "core/world/map_element.h"
#include "draw/paint_session.h"
#include "draw/station.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;

constexpr uint8_t kPostType = 11;
constexpr int8_t kInvertedZ = 24;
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

constexpr auto kLevel = LevelPiece({{15841, 15842}, {26274, 26275}, 2, -2, 2, 0, false});          // 0
constexpr auto kLevelOnPosts = LevelPiece({{16253, 16254}, {26596, 26597}, 4, 0, 0, 0, false});    // 99
constexpr auto kLevelMarked = LevelPiece({{16255, 16256}, {26598, 26599}, 4, 0, 0, 2, true});      // 216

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

constexpr auto kGentle = SlopePiece({15915, 28, 8, Run4(26300), {}, 16, 54, SlopeForm::Plain,
                                     kTrackShapeGentleTunnel6});                                 // 4
constexpr auto kSteep = SlopePiece({15931, 0, 24, Run4(26316), {}, 64, 0, SlopeForm::Steep,
                                    kTrackShapeSteepTunnel6});                                   // 5
constexpr auto kLevelGentle = SlopePiece({15907, 28, 3, Run4(26292), {}, 8, 46, SlopeForm::Plain,
                                          kTrackShapeLevelToGentleTunnel6});                     // 6
constexpr auto kGentleSteep = SlopePiece({15919, 0, 8, {{26304, 26308, 26309, 26307}}, {{26305, 26306}}, 32, 0,
                                          SlopeForm::Steepen, kTrackShapeGentleSteepTunnel6});   // 7
constexpr auto kSteepGentle = SlopePiece({15925, 0, 16, {{26310, 26314, 26315, 26313}}, {{26311, 26312}}, 32, 68,
                                          SlopeForm::Steepen, kTrackShapeGentleSteepTunnel6});   // 8
constexpr auto kGentleLevel = SlopePiece({15911, 28, 6, Run4(26296), {}, 8, 44, SlopeForm::Plain,
                                          kTrackShapeGentleToLevelTunnel6});                     // 9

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
constexpr auto kBankLeft = BankPiece({15867, kFirstTwo, 8, 27, 0, 26320, -2, false, 36, true, false,
                                      kTrackShapeLevelTunnel6});                                  // 18
constexpr auto kBankRight = BankPiece({15871, kLastTwo, 4, 27, 0, 26324, -2, true, 36, true, false,
                                       kTrackShapeLevelTunnel6});                                 // 19
constexpr auto kBankLeftUp = BankPiece({15879, kFirstTwo, 4, 35, 3, 26328, 8, false, 44, false, false,
                                        kTrackShapeLevelToGentleTunnel6});                        // 24
constexpr auto kBankRightUp = BankPiece({15885, kLastTwo, 2, 35, 3, 26332, 8, true, 44, false, false,
                                         kTrackShapeLevelToGentleTunnel6});                       // 25
constexpr auto kUpBankLeft = BankPiece({15891, kFirstTwo, 4, 35, 6, 26336, 8, false, 44, false, false,
                                        kTrackShapeGentleToLevelTunnel6});                        // 26
constexpr auto kUpBankRight = BankPiece({15897, kLastTwo, 2, 35, 6, 26340, 8, true, 44, false, false,
                                         kTrackShapeGentleToLevelTunnel6});                       // 27
constexpr auto kBanked = BankPiece({15903, 0, 0, 0, 0, 26344, -2, false, 36, true, true,
                                    kTrackShapeLevelTunnel6});                                    // 32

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

// ---- The level diagonal ----------------------------------------------------------------

// Track type 141 on the kernel's level diagonal (a chain lift has images of
// its own in both variants), the hung post 36 up.
constexpr auto kLevelDiagonal =
    TrackLevelDiagonalPiece({16079, 26500, 62, 28, kPostType, kInvertedZ, 36, kLevelClearance});    // 141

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

// A base plate of the generic plate image (a fixed id, whatever the colour
// words), two posts beside the track, the track and the signal device
// (posts and signal). Inverted, the track hangs 24 higher and the tile
// clears more; the plate, posts and device stay.
constexpr uint32_t kBrakePlate = 0x20000000u | 22471u;

void PaintBlockBrake(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    const bool alongY = (direction & 1) != 0;
    const uint16_t h = static_cast<uint16_t>(height);
    const uint32_t track = g_aTrackColours[T::Track];
    const uint32_t supports = g_aTrackColours[T::Supports];
    const auto plateAndPosts = [&] {
        PaintAddImage(kBrakePlate, h, 0, 0, 32, 32, 2);
        PaintSupportPost(h, alongY ? 6 : 5, kPostType, supports, 0);
        PaintSupportPost(h, alongY ? 7 : 8, kPostType, supports, 0);
        TrackBlockSegments(kSegmentsAll);
    };
    const TrackSignalImages& device = kTrackSignalImages[static_cast<size_t>(direction & 3)];
    if (!TrackElementInverted(element)) {
        PaintPushTunnel(alongY ? 1 : 0, h, 6, 0);
        plateAndPosts();
        if (alongY)
            PaintAddImageWithBox(track | 15842, h, 0, 0, 20, 32, 1, 6, 0, 3);
        else
            PaintAddImageWithBox(track | 15841, h, 0, 0, 32, 20, 1, 0, 6, 3);
        TrackPaintSignal(device, element, height + 3);
        TrackRaiseGeneralSupport(height, 48);
        return;
    }
    plateAndPosts();
    const uint16_t hung = static_cast<uint16_t>(height + kInvertedZ);
    if (alongY)
        PaintAddImageWithBox(track | 26275, hung, 0, 0, 20, 32, 4, 6, 0, 0);
    else
        PaintAddImageWithBox(track | 26274, hung, 0, 0, 32, 20, 4, 0, 6, 0);
    PaintPushTunnel(alongY ? 1 : 0, h, 6, 0);
    TrackPaintSignal(device, element, height + 3);
    TrackRaiseGeneralSupport(height, 64);
}
constexpr TrackPaintGroup kBlockBrake = TrackSameGroup(PaintBlockBrake);

// ---- The map ---------------------------------------------------------------------------

constexpr int kRide55TrackTypes = 256;
constexpr TrackPaintMap<kRide55TrackTypes> MakeMap()
{
    TrackPaintMap<kRide55TrackTypes> map;
    map.Draw(0, kTrackInvertibleGroup<kLevel>)
        .Draw({1, 2, 3}, kStation)
        .Draw(4, kTrackInvertibleGroup<kGentle>)
        .Draw(5, kTrackInvertibleGroup<kSteep>)
        .Draw(6, kTrackInvertibleGroup<kLevelGentle>)
        .Draw(7, kTrackInvertibleGroup<kGentleSteep>)
        .Draw(8, kTrackInvertibleGroup<kSteepGentle>)
        .Draw(9, kTrackInvertibleGroup<kGentleLevel>)
        .Draw(18, kTrackInvertibleGroup<kBankLeft>)
        .Draw(19, kTrackInvertibleGroup<kBankRight>)
        .Draw(24, kTrackInvertibleGroup<kBankLeftUp>)
        .Draw(25, kTrackInvertibleGroup<kBankRightUp>)
        .Draw(26, kTrackInvertibleGroup<kUpBankLeft>)
        .Draw(27, kTrackInvertibleGroup<kUpBankRight>)
        .Draw(32, kTrackInvertibleGroup<kBanked>)
        .Draw(17, kTrackInvertibleGroup<kSevenTurn>)
        .DrawAs(16, 17, 1, kTrackOrderSeven)
        .Draw(23, kTrackInvertibleGroup<kSevenTurnWalled>)
        .DrawAs(22, 23, 1, kTrackOrderSeven)
        .Draw(38, kTrackInvertibleGroup<kSBendLeftPiece>)
        .Draw(39, kTrackInvertibleGroup<kSBendRightPiece>)
        .Draw(43, kTrackInvertibleGroup<kTurn>)
        .DrawAs(42, 43, 1, kTrackOrderQuarter)
        .Draw(45, kTrackInvertibleGroup<kTurnWalled>)
        .DrawAs(44, 45, 1, kTrackOrderQuarter)
        .Draw(88, kTrackRowGroup<kHalfTurnUp>)
        .DrawAs(89, 88, 0, kTrackOrderHalfHelixSmall)
        .Draw(90, kTrackRowGroup<kHalfTurnDown>)
        .DrawAs(87, 90, 0, kTrackOrderHalfHelixSmall)
        .Draw(92, kTrackRowGroup<kLargeHalfTurnUp>)
        .DrawAs(93, 92, 0, kTrackOrderHalfHelixLarge)
        .Draw(94, kTrackRowGroup<kLargeHalfTurnDown>)
        .DrawAs(91, 94, 0, kTrackOrderHalfHelixLarge)
        .Draw(99, kTrackInvertibleGroup<kLevelOnPosts>)
        .Draw(114, kBlockBrake)
        .Draw(141, kTrackInvertibleGroup<kLevelDiagonal>)
        .Draw(189, kTrackRowGroup<kLinkLeft>)
        .DrawAs(187, 189, 2, kTrackOrderBackwards3)
        .Draw(190, kTrackRowGroup<kLinkRight>)
        .DrawAs(188, 190, 2, kTrackOrderBackwards3)
        .Draw(216, kTrackInvertibleGroup<kLevelMarked>)
        .StandardDescents();
    return map;
}
constexpr auto kRide55PaintMap = MakeMap();
constexpr TrackImageRange kRide55Images[] = {
    {15841, 15850},    // level track and stations
    {15851, 15866},    // the S-bends
    {15867, 15906},    // the banked pieces and their walls
    {15907, 15946},    // the one-tile slopes and their chain-lift images
    {15947, 16014},    // the seven-tile and four-tile quarter turns
    {16079, 16082},    // the level diagonal
    {16141, 16144},    // its chain-lift images
    {16169, 16240},    // the half turns
    {16253, 16258},    // level pieces 99 and 216
    {22471, 22471},    // the block brake's plate
    {25662, 25673},    // the block brake's device
    {26274, 26275},    // the inverted level track
    {26276, 26291},    // the inverted S-bends
    {26292, 26347},    // the inverted slopes and banked pieces
    {26348, 26411},    // the inverted quarter turns
    {26412, 26435},    // the pieces between the inverted and the upright track
    {26500, 26503},    // the inverted level diagonal
    {26528, 26531},    // its chain-lift images
    {26596, 26601},    // the inverted pieces 99 and 216
};

} // namespace

const TrackPieceTable kRide55PaintTable = kRide55PaintMap.Table(kRide55Images, std::size(kRide55Images));
