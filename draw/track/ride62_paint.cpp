// Ride types 62 and 64 share one table: a coaster whose pieces come in two
// variants, the cars riding on top of a slim rail on posts, or (element byte
// 6 bit 2) the rail hung above them, drawn 24 higher with its posts braced in
// from a free segment beside the track. The stations stand on a floor with a
// platform on both sides; the inverted stations hang their rail over the
// floor.
//
// Sections: shorthands; stations; level track; one-tile slopes; one-tile
// banking pieces; seven-tile turns; four-tile turns; half helices; side
// shifts; loops; tiles written out; diagonal pieces; turns onto the
// diagonal; climbing reversals and turns; turning one-tile climbs and the
// block brake; pieces between the two variants; the map.
#include <array>
#include <iterator>

#include "draw/paint_session.h"
#include "draw/supports.h"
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

// A thin upright image along the far edge, 27 in.
constexpr TrackImage Edge(int d, uint16_t image, uint8_t lz)
{
    return (d & 1) ? TrackBoxImage(T::Track, image, 1, 32, lz, 27, 0, 0)
                   : TrackBoxImage(T::Track, image, 32, 1, lz, 0, 27, 0);
}

// A normal tile: its images, a checkered post on the centre, the track's
// centre row taken.
constexpr TrackTileRow Normal(int d, TrackImage first, TrackImage second = {}, uint16_t extra = 0)
{
    TrackTileRow row{};
    row.images[0] = first;
    row.images[1] = second;
    row.supports[0] = TrackCheckeredPost(4, kPostType, extra);
    row.blocked = TrackSegmentsAlong(d);
    return row;
}
// An inverted tile: its images, the segments taken, then its post (0: none)
// at postZ, which finds its own segment taken and braces in from beside it.
constexpr TrackTileRow Inverted(TrackImage first, TrackImage second, uint16_t blocked, uint8_t segment, int8_t postZ)
{
    TrackTileRow row{};
    row.images[0] = first;
    row.images[1] = second;
    if (postZ != 0)
        row.supports[0] = TrackCheckeredPost(segment, kPostType, 0, postZ);
    row.blocked = blocked;
    row.order = TrackRowOrder::SegmentsFirst;
    return row;
}
// The segment of a sloped inverted tile's post, by direction.
constexpr std::array<uint8_t, 4> kSlopePostSegments = {{6, 8, 7, 5}};

// ---- Stations -----------------------------------------------------------------------------

// The kernel's stations of upright and inverted track: the normal ones the
// track on the floor, the inverted ones the rail hung over a narrower floor
// with the furniture lower; they push tunnel type 9.
constexpr TrackInvertibleStation kStation = TrackInvertibleStationOf(
    {{16271, 16272}, {16267, 16268}, {26604, 26605}, {22461, 22462}, kPostType, kHung, 6, 9});

// ---- Level track --------------------------------------------------------------------------

// The flat piece's lift chain: +2 in directions 0 and 1, +4 in 2 and 3; +2 inverted.
constexpr TrackInvertiblePiece<1> kFlat = {
    TrackStandardPiece(kTrackShapeLevel, [](int d) {
        TrackTileRow row = Normal(d, TrackAlongImage(d, static_cast<uint16_t>(16259 + (d & 1))));
        row.chainOffset = d < 2 ? 2 : 4;
        return row;
    }),
    TrackStandardPiece(kTrackShapeLevel, [](int d) {
        TrackTileRow row = Inverted(TrackAlongImage(d, static_cast<uint16_t>(26602 + (d & 1)), 2, -2, kHung), {},
                                    TrackSegmentsAlong(d), 4, 33);
        row.chainOffset = 2;
        return row;
    }),
};
// Track types 99 and 216 hang the same inverted rail.
constexpr TrackPieceRows<1> kPlainInverted = TrackStandardPiece(kTrackShapeLevel, [](int d) {
    return Inverted(TrackAlongImage(d, static_cast<uint16_t>(26606 + (d & 1)), 4, 0, kHung), {}, TrackSegmentsAlong(d),
                    4, 33);
});
constexpr TrackInvertiblePiece<1> kPlain99 = {
    TrackStandardPiece(kTrackShapeLevel,
                       [](int d) { return Normal(d, TrackAlongImage(d, static_cast<uint16_t>(16265 + (d & 1)))); }),
    kPlainInverted,
};
// Track type 216 shows the station's end track (its second picture while a
// train passes) on a post on every tile.
constexpr TrackInvertiblePiece<1> kPlain216 = {
    TrackStandardPiece(kTrackShapeLevel, [](int d) {
        TrackTileRow row = Normal(d, TrackAlongImage(d, static_cast<uint16_t>(16267 + (d & 1))));
        row.supports[0] = TrackPost(4, kPostType);
        row.altOffset = 2;
        return row;
    }),
    kPlainInverted,
};

// ---- One-tile slopes ----------------------------------------------------------------------

// How a slope stands in directions 1 and 2, where it climbs away from the
// viewer: as its track (gentle), with a tall front image 3 on (steep
// transitions), or as a tall thin wall alone (the steep slope).
enum class Rise : uint8_t { Gentle, Front, Wall };

// A rising one-tile piece: direction d draws image + d in each variant; the
// post's extra length, the inverted images' box height and lift-chain step,
// the inverted post's height (0: none), and its tunnels and clearance.
struct Slope {
    uint16_t normal, inverted;
    uint8_t extra;
    int16_t invertedBoxZ;
    uint8_t invertedChain;
    int8_t invertedPostZ;
    Rise rise;
    TrackStandardShape shape;
};

constexpr TrackInvertiblePiece<1> SlopePiece(const Slope& p)
{
    const auto climbsAway = [](int d) { return d == 1 || d == 2; };
    TrackInvertiblePiece<1> piece{};
    piece.normal = TrackStandardPiece(p.shape, [&](int d) {
        const auto image = static_cast<uint16_t>(p.normal + d);
        TrackTileRow row{};
        if (p.rise == Rise::Wall && climbsAway(d))
            row = Normal(d, Edge(d, image, 99), {}, p.extra);
        else if (p.rise == Rise::Front && climbsAway(d))
            row = Normal(d, TrackAlongImage(d, image), Edge(d, static_cast<uint16_t>(image + 3), 67), p.extra);
        else
            row = Normal(d, TrackAlongImage(d, image), {}, p.extra);
        row.chainOffset = 28;
        return row;
    });
    piece.inverted = TrackStandardPiece(p.shape, [&](int d) {
        const auto image = static_cast<uint16_t>(p.inverted + d);
        const bool alongY = (d & 1) != 0;
        TrackImage first = TrackAlongImage(d, image, 4, p.invertedBoxZ, kHung);
        TrackImage second{};
        // Climbing away, the hung steep pieces stand as tall thin boxes.
        if (p.rise == Rise::Front && climbsAway(d)) {
            first = alongY ? TrackBoxImage(T::Track, static_cast<uint16_t>(image + 3), 10, 32, 50, 10, 0, -18)
                           : TrackBoxImage(T::Track, static_cast<uint16_t>(image + 3), 32, 10, 50, 0, 10, -18);
            second = alongY ? TrackBoxImage(T::Track, image, 2, 32, 50, 4, 0, -18)
                            : TrackBoxImage(T::Track, image, 32, 2, 50, 0, 4, -18);
            first.z = second.z = kHung;
        } else if (p.rise == Rise::Wall && climbsAway(d)) {
            first = alongY ? TrackBoxImage(T::Track, image, 2, 32, 82, 4, 0, -18)
                           : TrackBoxImage(T::Track, image, 32, 2, 82, 0, 4, -18);
            first.z = kHung;
        }
        TrackTileRow row = Inverted(first, second, TrackSegmentsAlong(d), kSlopePostSegments[static_cast<size_t>(d)],
                                    p.invertedPostZ);
        row.chainOffset = p.invertedChain;
        return row;
    });
    return piece;
}

constexpr auto kSlopes = TrackTypePieces<TrackInvertiblePiece<1>>({
    {4, SlopePiece({16321, 26616, 8, 16, 52, 51, Rise::Gentle, kTrackShapeGentle})},
    {5, SlopePiece({16337, 26632, 32, 64, 0, 0, Rise::Wall, kTrackShapeSteep})},
    {6, SlopePiece({16313, 26608, 3, 8, 52, 43, Rise::Gentle, kTrackShapeLevelToGentle})},
    {7, SlopePiece({16325, 26620, 12, 32, 0, 0, Rise::Front, kTrackShapeGentleSteep})},
    {8, SlopePiece({16331, 26626, 20, 32, 0, 65, Rise::Front, kTrackShapeGentleSteep})},
    {9, SlopePiece({16317, 26612, 6, 8, 52, 41, Rise::Gentle, kTrackShapeGentleToLevel})},
});

// ---- One-tile banking pieces --------------------------------------------------------------

// A banking piece: direction d draws image + d in each variant, with a thin
// front image (image + front, 27 high on the level, 35 rising) in directions
// 0 and 1 when it banks to side 2, in 2 and 3 when to side 4; front 0 draws
// only the front image there (the level bank). The inverted piece takes the
// track's centre row and the three segments of one side (side 2: the far
// ones in directions 0 and 1, the near ones in 2 and 3; side 4 the other
// way round).
struct Bank {
    uint16_t normal, inverted;
    uint8_t front;
    bool side2;
    bool rising;
    uint8_t extra;
    TrackStandardShape shape;
};

constexpr TrackInvertiblePiece<1> BankPiece(const Bank& p)
{
    TrackInvertiblePiece<1> piece{};
    piece.normal = TrackStandardPiece(p.shape, [&](int d) {
        const auto image = static_cast<uint16_t>(p.normal + d);
        const bool fronted = (d < 2) == p.side2;
        const uint8_t lz = p.rising ? 35 : 27;
        if (fronted && p.front == 0)
            return Normal(d, Edge(d, image, lz), {}, p.extra);
        return Normal(d, TrackAlongImage(d, image),
                      fronted ? Edge(d, static_cast<uint16_t>(image + p.front), lz) : TrackImage{}, p.extra);
    });
    piece.inverted = TrackStandardPiece(p.shape, [&](int d) {
        const bool far = (d < 2) == p.side2;
        const uint16_t side = (d & 1) ? (far ? Segs({1, 3, 7}) : Segs({0, 2, 6}))
                                      : (far ? Segs({2, 3, 8}) : Segs({0, 1, 5}));
        const TrackImage image = TrackAlongImage(d, static_cast<uint16_t>(p.inverted + d), 4, p.rising ? 8 : -2, kHung);
        return p.rising ? Inverted(image, {}, TrackSegmentsAlong(d) | side, kSlopePostSegments[static_cast<size_t>(d)], 41)
                        : Inverted(image, {}, TrackSegmentsAlong(d) | side, 4, 33);
    });
    return piece;
}

constexpr auto kBanks = TrackTypePieces<TrackInvertiblePiece<1>>({
    {18, BankPiece({16273, 26704, 8, true, false, 0, kTrackShapeLevel})},
    {19, BankPiece({16277, 26708, 4, false, false, 0, kTrackShapeLevel})},
    {24, BankPiece({16285, 26712, 4, true, true, 3, kTrackShapeLevelToGentle})},
    {25, BankPiece({16291, 26716, 2, false, true, 3, kTrackShapeLevelToGentle})},
    {26, BankPiece({16297, 26720, 4, true, true, 6, kTrackShapeGentleToLevel})},
    {27, BankPiece({16303, 26724, 2, false, true, 6, kTrackShapeGentleToLevel})},
    {32, BankPiece({16309, 26728, 0, true, false, 0, kTrackShapeLevel})},
});

// ---- Seven-tile turns ---------------------------------------------------------------------

// The seven-tile quarter turn's layout is the kernel's.
using TurnTile = TrackLargeTurnTile;
constexpr uint8_t kNoPost = kTrackTurnNoPost;
constexpr uint8_t NT = kTrackNoTunnel;
constexpr const auto& kLargeTurnTiles = kTrackLargeTurnTiles;
constexpr const auto& kLargeTurnImageIndex = kTrackLargeTurnImageIndex;

// How a turn adds its images: with their box; plainly where the box offset
// is 0, 0, 0 (the same box); or plainly at the box offset, the image moved there.
enum class TurnCall : uint8_t { Box, PlainAtZero, PlainAtBox };

// A seven-tile turn on the layout above: the images of direction d run from
// first[d] by step; the calls, the inverted box height, the post's extra
// length, the inverted post's height, the clearance (sequence 3's of its
// own) and the tunnels at the first and the last tile.
struct LargeTurn {
    std::array<uint16_t, 4> normal, inverted;
    int8_t step;
    TurnCall normalCall, invertedCall;
    int16_t invertedBoxZ;
    uint8_t extra;
    int8_t invertedPostZ;
    uint8_t clearance, middleClearance;
    TrackTunnel first, last;   // the side is the layout's
};

constexpr TrackImage TurnImage(TurnCall call, uint16_t image, const TurnTile& t, int16_t bz, int8_t z)
{
    TrackImage i = TrackBoxImage(T::Track, image, t.lx, t.ly, 4, t.bx, t.by, bz);
    if (call == TurnCall::PlainAtBox || (call == TurnCall::PlainAtZero && t.bx == 0 && t.by == 0 && bz == 0))
        i = TrackPlainImage(T::Track, image, call == TurnCall::PlainAtBox ? t.bx : 0,
                            call == TurnCall::PlainAtBox ? t.by : 0, t.lx, t.ly, 4);
    i.z = z;
    return i;
}

constexpr TrackInvertiblePiece<7> LargeTurnPiece(const LargeTurn& p)
{
    TrackInvertiblePiece<7> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            const size_t i = static_cast<size_t>(d * 7 + s);
            const TurnTile& t = kLargeTurnTiles[i];
            TrackTileRow& normal = piece.normal.rows[i];
            TrackTileRow& inverted = piece.inverted.rows[i];
            normal.clearance = inverted.clearance = s == 3 ? p.middleClearance : p.clearance;
            if (t.lx == 0)
                continue;
            const int k = kLargeTurnImageIndex[static_cast<size_t>(s)] * p.step;
            normal.images[0] = TurnImage(p.normalCall, static_cast<uint16_t>(p.normal[d] + k), t, 0, 0);
            inverted.images[0] = TurnImage(p.invertedCall, static_cast<uint16_t>(p.inverted[d] + k), t, p.invertedBoxZ,
                                           kHung);
            normal.blocked = inverted.blocked = t.blocked;
            inverted.order = TrackRowOrder::SegmentsFirst;
            if (t.beside != kNoPost) {
                normal.supports[0] = TrackPost(4, kPostType, p.extra);
                inverted.supports[0] = TrackPost(4, kPostType, 0, p.invertedPostZ);
                inverted.blocked = static_cast<uint16_t>(t.blocked | 1u << t.beside);
            }
            if (t.tunnelSide != NT) {
                TrackTunnel tunnel = s == 0 ? p.first : p.last;
                tunnel.side = t.tunnelSide;
                normal.tunnels[0] = inverted.tunnels[0] = tunnel;
            }
        }
    return piece;
}

constexpr TrackTunnel kLevelEnd = TrackTn(0, 0, 0);
constexpr TrackTunnel kLowEnd = TrackTn(0, 1, -8);
constexpr TrackTunnel kHighEnd = TrackTn(0, 2, 8);

constexpr auto kLargeTurn = LargeTurnPiece({{16369, 16374, 16379, 16384}, {26732, 26737, 26742, 26747}, 1,    // 17
                                            TurnCall::Box, TurnCall::Box, -2, 0, 33, 32, 32, kLevelEnd, kLevelEnd});
constexpr auto kLargeTurnUp = LargeTurnPiece({{16525, 16530, 16535, 16540}, {26976, 26981, 26986, 26991}, 1,  // 35
                                              TurnCall::PlainAtZero, TurnCall::PlainAtBox, 0, 8, 43, 72, 64, kLowEnd,
                                              kHighEnd});
// The falling turn's images run downwards within a direction.
constexpr auto kLargeTurnDown = LargeTurnPiece({{16564, 16549, 16554, 16559}, {27015, 27000, 27005, 27010}, -1, // 37
                                                TurnCall::PlainAtZero, TurnCall::PlainAtBox, 0, 8, 43, 72, 64,
                                                kHighEnd, kLowEnd});

// The banked seven-tile quarter (23, and the large half helices' quarters):
// in direction 2 its track stands on edge on the end tiles and raised 27 on
// the others, and two end tiles add an upright image (+ 11 and + 6 on their
// first).
constexpr TrackPieceRows<7> BankedSeven(TrackPieceRows<7> rows)
{
    for (int s = 0; s < 7; ++s) {
        const TurnTile& t = kLargeTurnTiles[static_cast<size_t>(14 + s)];
        TrackImage& image = rows.rows[static_cast<size_t>(14 + s)].images[0];
        if (t.lx == 0)
            continue;
        if (t.beside != kNoPost)
            image = Edge(t.lx == 32 ? 0 : 1, image.image, 27);
        else
            image = TrackBoxImage(T::Track, image.image, t.lx, t.ly, 2, t.bx, t.by, 27);
    }
    TrackTileRow& d1Last = rows.rows[7 + 6];
    TrackTileRow& d3First = rows.rows[21 + 0];
    d1Last.images[1] = Edge(0, static_cast<uint16_t>(d1Last.images[0].image + 11), 27);
    d3First.images[1] = Edge(1, static_cast<uint16_t>(d3First.images[0].image + 6), 27);
    return rows;
}
// The inverted banked turn has its boxes at box z 0.
constexpr TrackInvertiblePiece<7> BankedLargeTurn()
{
    TrackInvertiblePiece<7> piece = LargeTurnPiece({{16389, 16394, 16399, 16404}, {26776, 26781, 26786, 26791}, 1,
                                                    TurnCall::Box, TurnCall::PlainAtZero, 0, 0, 33, 32, 32, kLevelEnd,
                                                    kLevelEnd});
    piece.normal = BankedSeven(piece.normal);
    return piece;
}
constexpr auto kBankedLargeTurn = BankedLargeTurn();

// ---- Four-tile turns -----------------------------------------------------------------------

// The four-tile turns lie as the kernel's quarter turn (track type 43). On
// the post tiles the inverted track takes the segment beside it that the
// seven-tile turns' end tiles take, by direction, first tile and last.
constexpr uint8_t kQuarterBeside[4][2] = {{5, 6}, {6, 8}, {8, 7}, {7, 5}};

// A level turn draws its first, third and last tiles (images base + 3 d + 0,
// 1, 2), a sloped one only its first and last (base + 2 d + 0, 1), plainly at
// the box offset; the tiles between clear less. The inverted track lies as
// the level turn's, 24 up with its box 2 down; the sloped one plainly too.
struct QuarterTurn {
    uint16_t normal, inverted;
    bool sloped;
    TrackTunnel first, last;
};
constexpr TrackInvertiblePiece<4> QuarterTurnPiece(const QuarterTurn& p)
{
    TrackInvertiblePiece<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const size_t i = static_cast<size_t>(d * 4 + s);
            const TrackQuarterTile& q = kTrackQuarterTurnTiles[i];
            TrackTileRow& normal = piece.normal.rows[i];
            TrackTileRow& inverted = piece.inverted.rows[i];
            const bool end = s == 0 || s == 3;
            normal.clearance = inverted.clearance = p.sloped ? (end ? 72 : 56) : 32;
            if (q.lx == 0 || (p.sloped && !end))
                continue;
            const int k = p.sloped ? d * 2 + (s == 3) : d * 3 + (s == 0 ? 0 : s - 1);
            const auto n = static_cast<uint16_t>(p.normal + k);
            const auto v = static_cast<uint16_t>(p.inverted + k);
            if (p.sloped) {
                normal.images[0] = TrackPlainImage(T::Track, n, q.bx, q.by, q.lx, q.ly, 4);
                inverted.images[0] = TrackRaised(TrackPlainImage(T::Track, v, q.bx, q.by, q.lx, q.ly, 4), kHung);
            } else {
                normal.images[0] = TrackBoxImage(T::Track, n, q.lx, q.ly, 4, q.bx, q.by, 0);
                inverted.images[0] = TrackRaised(TrackBoxImage(T::Track, v, q.lx, q.ly, 4, q.bx, q.by, -2), kHung);
            }
            normal.blocked = inverted.blocked = q.blocked;
            inverted.order = TrackRowOrder::SegmentsFirst;
            if (q.post) {
                normal.supports[0] = TrackPost(4, kPostType, p.sloped ? 8 : 0);
                inverted.supports[0] = TrackPost(4, kPostType, 0, p.sloped ? 41 : 33);
                inverted.blocked = static_cast<uint16_t>(q.blocked | 1u << kQuarterBeside[d][s == 3]);
            }
            if (q.tunnelSide != NT) {
                TrackTunnel tunnel = s == 0 ? p.first : p.last;
                tunnel.side = q.tunnelSide;
                normal.tunnels[0] = inverted.tunnels[0] = tunnel;
            }
        }
    return piece;
}

constexpr auto kSmallTurn = QuarterTurnPiece({16411, 26752, false, kLevelEnd, kLevelEnd});   // 43

// The banked quarter (45, and the half helices' quarters): in direction 2
// its track stands on edge on the end tiles and raised 27 between them, and
// two end tiles add an upright image (+ 7 and + 4 on their first).
constexpr TrackPieceRows<4> BankedQuarter(TrackPieceRows<4> rows)
{
    for (int s = 0; s < 4; ++s) {
        const TrackQuarterTile& q = kTrackQuarterTurnTiles[static_cast<size_t>(8 + s)];
        TrackImage& image = rows.rows[static_cast<size_t>(8 + s)].images[0];
        if (q.lx == 0)
            continue;
        image = q.post ? Edge(q.lx == 32 ? 0 : 1, image.image, 27)
                       : TrackBoxImage(T::Track, image.image, q.lx, q.ly, 2, q.bx, q.by, 27);
    }
    TrackTileRow& d1Last = rows.rows[4 + 3];
    TrackTileRow& d3First = rows.rows[12 + 0];
    d1Last.images[1] = Edge(0, static_cast<uint16_t>(d1Last.images[0].image + 7), 27);
    d3First.images[1] = Edge(1, static_cast<uint16_t>(d3First.images[0].image + 4), 27);
    return rows;
}
// The inverted banked turn is the level turn's.
constexpr TrackInvertiblePiece<4> BankedSmallTurn()
{
    TrackInvertiblePiece<4> piece = QuarterTurnPiece({16423, 26764, false, kLevelEnd, kLevelEnd});
    piece.normal = BankedQuarter(piece.normal);
    return piece;
}
constexpr auto kBankedSmallTurn = BankedSmallTurn();

// The sloped turns: the rising one's post on its last tile in direction 2 is
// two longer.
constexpr TrackInvertiblePiece<4> SmallTurnUp()
{
    TrackInvertiblePiece<4> piece = QuarterTurnPiece({16565, 26960, true, kLowEnd, kHighEnd});
    piece.normal.rows[8 + 3].supports[0].extra = 10;
    return piece;
}
constexpr auto kSmallTurnUp = SmallTurnUp();                                                    // 47
constexpr auto kSmallTurnDown = QuarterTurnPiece({16573, 26968, true, kHighEnd, kLowEnd});      // 49

// ---- Half helices --------------------------------------------------------------------------

// The eight-tile half helices (88 rising to the right, 90 falling) are two
// banked quarters, the second a direction on; one variant. A quarter's end
// tiles take the segment beside the track on their corner's side too, and
// their posts are 2 longer at its low end, 6 at its high end.
constexpr uint8_t kHelixBeside[4][2] = {{8, 7}, {7, 5}, {5, 6}, {6, 8}};
constexpr TrackPieceRows<8> HalfHelix(uint16_t base, bool risesFromFirst)
{
    const TrackTunnel low = TrackTn(0, 0, 0);
    const TrackTunnel high = TrackTn(0, 0, 8);
    TrackPieceRows<4> quarter =
        BankedQuarter(QuarterTurnPiece({base, base, false, risesFromFirst ? low : high, risesFromFirst ? high : low})
                          .normal);
    for (int d = 0; d < 4; ++d)
        for (int s : {0, 3}) {
            TrackTileRow& row = quarter.rows[static_cast<size_t>(d * 4 + s)];
            row.supports[0].extra = (s == 0) == risesFromFirst ? 2 : 6;
            row.blocked = static_cast<uint16_t>(row.blocked | 1u << kHelixBeside[d][s == 3]);
        }
    return TrackHalfTurn(TrackRuns(quarter), false, kTrackOrderQuarter);
}
constexpr auto kHalfHelixUp = HalfHelix(16497, true);      // 88
constexpr auto kHalfHelixDown = HalfHelix(16511, false);   // 90

// The fourteen-tile half helices (92 rising, 94 falling) are two banked
// seven-tile quarters likewise, their posts 1 longer at a quarter's low end
// and 7 at its high end.
constexpr TrackPieceRows<14> LargeHalfHelix(uint16_t base, bool risesFromFirst)
{
    const TrackTunnel low = TrackTn(0, 0, 0);
    const TrackTunnel high = TrackTn(0, 0, 8);
    const auto b = [&](int d) { return static_cast<uint16_t>(base + 5 * d); };
    TrackPieceRows<7> quarter = BankedSeven(LargeTurnPiece({{b(0), b(1), b(2), b(3)}, {b(0), b(1), b(2), b(3)}, 1,
                                                            TurnCall::Box, TurnCall::Box, 0, 0, 0, 32, 32,
                                                            risesFromFirst ? low : high, risesFromFirst ? high : low})
                                                .normal);
    for (int d = 0; d < 4; ++d)
        for (int s : {0, 6}) {
            TrackTileRow& row = quarter.rows[static_cast<size_t>(d * 7 + s)];
            row.supports[0].extra = (s == 0) == risesFromFirst ? 1 : 7;
            row.blocked = static_cast<uint16_t>(row.blocked | 1u << kHelixBeside[d][s == 6]);
        }
    return TrackHalfTurn(TrackRuns(quarter), false, kTrackOrderSeven);
}
constexpr auto kLargeHalfHelixUp = LargeHalfHelix(16453, true);      // 92
constexpr auto kLargeHalfHelixDown = LargeHalfHelix(16475, false);   // 94

// ---- Side shifts ---------------------------------------------------------------------------

// The four-tile side shifts (38 to the left, 39 to the right) in directions
// 0 and 1, by tile; directions 2 and 3 read them backwards. The bend's
// tiles cover the centre row and the half towards the other row; the first
// of them has a post on that edge.
struct ShiftTile {
    TurnTile tile;
    int8_t post;         // the post's segment, -1 none
    uint8_t extra;
};
constexpr std::array<ShiftTile, 8> kShiftLeftTiles = {{
    {{32, 20, 0, 6, Segs({0, 4, 6, 7}), kNoPost, 0}, 4, 0},                // direction 0
    {{32, 26, 0, 0, Segs({0, 1, 4, 5, 6, 7}), kNoPost, NT}, 5, 0},
    {{32, 26, 0, 6, Segs({2, 3, 4, 6, 7, 8}), kNoPost, NT}, -1, 0},
    {{32, 20, 0, 6, Segs({3, 4, 6, 7}), kNoPost, NT}, 4, 0},
    {{20, 32, 6, 0, Segs({2, 4, 5, 8}), kNoPost, NT}, 4, 0},               // direction 1
    {{26, 32, 0, 0, Segs({0, 2, 4, 5, 6, 8}), kNoPost, NT}, 6, 1},
    {{26, 32, 6, 0, Segs({1, 3, 4, 5, 7, 8}), kNoPost, NT}, -1, 0},
    {{20, 32, 6, 0, Segs({1, 4, 5, 8}), kNoPost, 1}, 4, 0},
}};
constexpr std::array<ShiftTile, 8> kShiftRightTiles = {{
    {{32, 20, 0, 6, Segs({2, 4, 6, 7}), kNoPost, 0}, 4, 0},                // direction 0
    {{32, 26, 0, 6, Segs({2, 3, 4, 6, 7, 8}), kNoPost, NT}, 8, 0},
    {{32, 26, 0, 0, Segs({0, 1, 4, 5, 6, 7}), kNoPost, NT}, -1, 0},
    {{32, 20, 0, 6, Segs({1, 4, 6, 7}), kNoPost, NT}, 4, 0},
    {{20, 32, 6, 0, Segs({3, 4, 5, 8}), kNoPost, NT}, 4, 0},               // direction 1
    {{26, 32, 6, 0, Segs({1, 3, 4, 5, 7, 8}), kNoPost, NT}, 7, 0},
    {{26, 32, 0, 0, Segs({0, 2, 4, 5, 6, 8}), kNoPost, NT}, -1, 0},
    {{20, 32, 6, 0, Segs({0, 4, 5, 8}), kNoPost, 1}, 4, 0},
}};

// Direction d (0 or 1), tile s draws image + 4 d + s in each variant.
constexpr TrackInvertiblePiece<4> ShiftPiece(const std::array<ShiftTile, 8>& tiles, uint16_t normal,
                                             uint16_t inverted)
{
    TrackInvertiblePiece<4> piece{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const ShiftTile& t = tiles[i];
        TrackTileRow& n = piece.normal.rows[i];
        TrackTileRow& v = piece.inverted.rows[i];
        n.images[0] = TurnImage(TurnCall::PlainAtZero, static_cast<uint16_t>(normal + i), t.tile, 0, 0);
        v.images[0] = TurnImage(TurnCall::Box, static_cast<uint16_t>(inverted + i), t.tile, -2, kHung);
        if (t.post >= 0) {
            n.supports[0] = TrackPost(static_cast<uint8_t>(t.post), kPostType, t.extra);
            v.supports[0] = TrackPost(static_cast<uint8_t>(t.post), kPostType, 0, 33);
        }
        n.blocked = v.blocked = t.tile.blocked;
        v.order = TrackRowOrder::SegmentsFirst;
        if (t.tile.tunnelSide != NT)
            n.tunnels[0] = v.tunnels[0] = TrackTn(t.tile.tunnelSide, 0);
        n.clearance = v.clearance = 32;
    }
    return {TrackPairDirectionsReversed(piece.normal), TrackPairDirectionsReversed(piece.inverted)};
}
constexpr auto kShiftLeft = ShiftPiece(kShiftLeftTiles, 16437, 26688);    // 38
constexpr auto kShiftRight = ShiftPiece(kShiftRightTiles, 16445, 26696);  // 39

// ---- Loops ---------------------------------------------------------------------------------

// The ten-tile loops (40 to the left, 41 to the right) in directions 0 and 1,
// by tile; directions 2 and 3 read them backwards. One variant: the loop turns
// the cars over itself. The pictures are ride type 19's loops': the plain
// ones move with their boxes, the sides of the loop are drawn from the
// tile's corner into their boxes as ride type 19 draws them, so that one
// picture fits both; the top two tiles 32 up; the middle tiles of the top
// draw nothing.
struct LoopTile {
    uint16_t image;          // 0: nothing
    int8_t ox, oy;
    uint8_t lx, ly, lz;
    int8_t extra;            // the post's extra length; -1 no post
    uint16_t blocked;
};
constexpr LoopTile kLoopEmpty = {0, 0, 0, 0, 0, 0, -1, 0};
constexpr std::array<uint8_t, 10> kLoopClearances = {{56, 72, 168, 48, 48, 48, 48, 168, 72, 56}};
constexpr std::array<LoopTile, 20> kLoopLeftTiles = {{
    {16597, 0, 6, 32, 20, 4, 8, Segs({0, 1, 4, 5, 6, 7})},                  // direction 0
    {16598, 0, 0, 32, 26, 4, 20, Segs({0, 1, 4, 5, 6, 7})},
    {16599, 16, 0, 3, 16, 120, -1, Segs({1, 4, 5, 7})},
    {16600, 0, 0, 32, 16, 4, -1, Segs({0, 1, 4, 5, 6, 7})},
    kLoopEmpty, kLoopEmpty,
    {16601, 0, 16, 32, 16, 4, -1, Segs({2, 3, 4, 6, 7, 8})},
    {16602, 10, 16, 4, 16, 120, -1, Segs({2, 4, 6, 8})},
    {16603, 0, 6, 32, 26, 4, 16, Segs({2, 3, 4, 6, 7, 8})},
    {16604, 0, 6, 32, 20, 4, 8, Segs({2, 3, 4, 6, 7, 8})},
    {16605, 6, 0, 20, 32, 4, 8, Segs({0, 2, 4, 5, 6, 8})},                  // direction 1
    {16606, 14, 0, 2, 32, 64, 15, Segs({0, 2, 4, 5, 6, 8})},
    {16607, 0, 12, 16, 3, 120, -1, Segs({0, 4, 5, 6})},
    {16608, 0, 0, 16, 32, 4, -1, Segs({0, 2, 4, 5, 6, 8})},
    kLoopEmpty, kLoopEmpty,
    {16609, 16, 0, 16, 32, 4, -1, Segs({1, 3, 4, 5, 7, 8})},
    {16610, 16, 16, 16, 2, 120, -1, Segs({3, 4, 7, 8})},
    {16611, 6, 0, 26, 32, 4, 10, Segs({1, 3, 4, 5, 7, 8})},
    {16612, 6, 0, 20, 32, 8, 6, Segs({1, 3, 4, 5, 7, 8})},
}};
constexpr std::array<LoopTile, 20> kLoopRightTiles = {{
    {16628, 0, 6, 32, 20, 8, 8, Segs({2, 3, 4, 6, 7, 8})},                  // direction 0
    {16627, 0, 6, 32, 26, 4, 8, Segs({2, 3, 4, 6, 7, 8})},
    {16626, 16, 16, 2, 16, 120, -1, Segs({3, 4, 7, 8})},
    {16625, 0, 16, 32, 16, 4, -1, Segs({2, 3, 4, 6, 7, 8})},
    kLoopEmpty, kLoopEmpty,
    {16624, 0, 0, 32, 16, 4, -1, Segs({0, 1, 4, 5, 6, 7})},
    {16623, 12, 0, 3, 16, 120, -1, Segs({0, 4, 5, 6})},
    {16622, 0, 14, 32, 2, 64, 12, Segs({0, 1, 4, 5, 6, 7})},
    {16621, 0, 6, 32, 20, 4, 8, Segs({0, 1, 4, 5, 6, 7})},
    {16620, 6, 0, 20, 32, 4, 8, Segs({1, 3, 4, 5, 7, 8})},                  // direction 1
    {16619, 6, 0, 26, 32, 4, 16, Segs({1, 3, 4, 5, 7, 8})},
    {16618, 16, 10, 16, 4, 120, -1, Segs({1, 4, 5, 7})},
    {16617, 16, 0, 16, 32, 4, -1, Segs({1, 3, 4, 5, 7, 8})},
    kLoopEmpty, kLoopEmpty,
    {16616, 0, 0, 16, 32, 4, -1, Segs({0, 2, 4, 5, 6, 8})},
    {16615, 0, 16, 16, 2, 120, -1, Segs({2, 4, 6, 8})},
    {16614, 0, 0, 26, 32, 4, 20, Segs({0, 2, 4, 5, 6, 8})},
    {16613, 6, 0, 20, 32, 4, 8, Segs({0, 2, 4, 5, 6, 8})},
}};

constexpr TrackPieceRows<10> LoopPiece(const std::array<LoopTile, 20>& tiles)
{
    TrackPieceRows<10> piece{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const LoopTile& t = tiles[i];
        const size_t s = i % 10;
        TrackTileRow& row = piece.rows[i];
        row.clearance = kLoopClearances[s];
        if (t.image == 0)
            continue;
        const bool side = s == 2 || s == 7;
        row.images[0] = side ? TrackBoxImage(T::Track, t.image, t.lx, t.ly, t.lz, t.ox, t.oy, 0)
                             : TrackPlainImage(T::Track, t.image, t.ox, t.oy, t.lx, t.ly, t.lz);
        row.images[0].z = (s == 3 || s == 6) ? 32 : 0;
        if (t.extra >= 0)
            row.supports[0] = TrackPost(4, kPostType, static_cast<uint16_t>(t.extra));
        row.blocked = t.blocked;
        if (i == 0)
            row.tunnels[0] = TrackTn(0, 1, -8);
        if (i == 19)
            row.tunnels[0] = TrackTn(1, 1, -8);
    }
    return TrackPairDirectionsReversed(piece);
}
constexpr auto kLoopLeft = LoopPiece(kLoopLeftTiles);     // 40
constexpr auto kLoopRight = LoopPiece(kLoopRightTiles);   // 41

// ---- Tiles written out ---------------------------------------------------------------------

// The pieces whose tiles follow no layout of their own are written out tile
// by tile: an image plainly at its offset (P) or boxed (W, at an image
// offset of its own where it has one), a post on the centre or none, the
// segments taken, a tunnel, the clearance; a post after the segments braces.
constexpr TrackImage P(uint16_t image, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly, uint8_t lz, int8_t z = 0)
{
    return TrackRaised(TrackPlainImage(T::Track, image, ox, oy, lx, ly, lz), z);
}
constexpr TrackImage W(uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by, int16_t bz,
                       int8_t ox = 0, int8_t oy = 0)
{
    return TrackAt(TrackBoxImage(T::Track, image, lx, ly, lz, bx, by, bz), ox, oy);
}
constexpr TrackSupportCall Post(uint16_t extra = 0, int8_t z = 0) { return TrackPost(4, kPostType, extra, z); }
constexpr TrackSupportCall kNone = {};
constexpr TrackTileRow R(TrackImage image, TrackSupportCall post, uint16_t blocked, TrackTunnel tunnel,
                         uint8_t clearance, bool postAfterSegments = false)
{
    TrackTileRow row{};
    row.images[0] = image;
    row.supports[0] = post;
    row.blocked = blocked;
    row.tunnels[0] = tunnel;
    row.clearance = clearance;
    if (postAfterSegments)
        row.order = TrackRowOrder::SegmentsFirst;
    return row;
}

// ---- Diagonal pieces -----------------------------------------------------------------------

// The four-tile diagonal pieces lie as the kernel's diagonal layout: one
// tile draws the image centred on the piece's centre point, tile 3 has the
// post at its corner there (limited to short braces; inverted, a plain post
// braced from another corner once its segments are taken, or none), and
// every tile takes its corner's segments. A piece's images by direction,
// the inverted ones' lift-chain step and box height, the post's extras, the
// inverted post's height (0 none) and the clearance.
struct Diagonal {
    std::array<uint16_t, 4> normal, inverted;
    uint8_t invertedChain;
    int16_t invertedBoxZ;
    std::array<uint8_t, 4> extra;
    int8_t invertedPostZ;
    uint8_t clearance;
    bool limited = true;   // the normal post braces only from beside its corner
};
constexpr uint8_t kDiagonalPostTile = 3;

// The image of a diagonal tile; the few images with boxes of their own keep
// them in every piece that draws them.
constexpr TrackImage DiagonalImage(uint16_t image, int16_t bz, int8_t z)
{
    TrackImage i = W(image, 32, 32, 4, -16, -16, bz, -16, -16);
    if (image == 16690 || image == 26849) {
        i.lx = i.ly = 16;
        i.bx = i.by = 0;
        i.bz = image == 26849 ? 32 : 0;
    }
    if (image == 26853)
        i.bz = 0;
    i.z = z;
    return i;
}

constexpr TrackInvertiblePiece<4> DiagonalPiece(const Diagonal& p)
{
    TrackInvertiblePiece<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const size_t i = static_cast<size_t>(d * 4 + s);
            TrackTileRow& normal = piece.normal.rows[i];
            TrackTileRow& inverted = piece.inverted.rows[i];
            normal.blocked = inverted.blocked = TrackDiagonalSegments(d, s);
            normal.clearance = inverted.clearance = p.clearance;
            inverted.order = TrackRowOrder::SegmentsFirst;
            if (s == kTrackDiagonalImageTile[static_cast<size_t>(d)]) {
                normal.images[0] = DiagonalImage(p.normal[static_cast<size_t>(d)], 0, 0);
                normal.chainOffset = 62;
                inverted.images[0] = DiagonalImage(p.inverted[static_cast<size_t>(d)], p.invertedBoxZ, kHung);
                inverted.chainOffset = p.invertedChain;
            }
            if (s == kDiagonalPostTile) {
                const uint8_t corner = kTrackDiagonalCorner[d][s];
                normal.supports[0] = p.limited ? TrackLimitedPost(corner, kPostType, p.extra[static_cast<size_t>(d)])
                                               : TrackPost(corner, kPostType, p.extra[static_cast<size_t>(d)]);
                if (p.invertedPostZ != 0)
                    inverted.supports[0] = TrackPost(corner, kPostType, 0, p.invertedPostZ);
            }
        }
    return piece;
}

constexpr std::array<uint8_t, 4> Extras(uint8_t e) { return {{e, e, e, e}}; }

// The banked diagonals: no lift-chain pictures; in one direction the normal
// image tile adds a thin image of the bank 27 up (35 on the climbing pieces),
// its first image + step, or shows it alone (step 0, the level bank); the
// inverted post tile of the level pieces takes one further corner, by
// direction, so that its post braces from the other.
struct BankedDiagonal {
    Diagonal diagonal;
    int thinDirection;
    uint8_t thinStep;
    std::array<uint8_t, 4> further;   // 0xFF: none
};
constexpr std::array<uint8_t, 4> kFurtherA = {{3, 1, 0, 2}};
constexpr std::array<uint8_t, 4> kFurtherB = {{0, 2, 3, 1}};
constexpr std::array<uint8_t, 4> kFurtherNone = {{0xFF, 0xFF, 0xFF, 0xFF}};
constexpr TrackInvertiblePiece<4> BankedDiagonalPiece(const BankedDiagonal& b)
{
    TrackInvertiblePiece<4> piece = DiagonalPiece(b.diagonal);
    const int16_t thinBz = b.diagonal.clearance > 32 ? 35 : 27;
    for (int d = 0; d < 4; ++d) {
        const auto di = static_cast<size_t>(d);
        TrackTileRow& image = piece.normal.rows[di * 4 + kTrackDiagonalImageTile[di]];
        image.chainOffset = 0;
        if (d == b.thinDirection) {
            TrackImage thin = W(static_cast<uint16_t>(image.images[0].image + b.thinStep), 32, 32, 1, -16, -16, thinBz,
                                -16, -16);
            image.images[b.thinStep == 0 ? 0 : 1] = thin;
        }
        if (b.further[di] != 0xFF) {
            TrackTileRow& post = piece.inverted.rows[di * 4 + kDiagonalPostTile];
            post.blocked = static_cast<uint16_t>(post.blocked | 1u << b.further[di]);
        }
    }
    return piece;
}
constexpr Diagonal LevelBank(std::array<uint16_t, 4> normal, std::array<uint16_t, 4> inverted)
{
    return {normal, inverted, 0, -2, Extras(0), 33, 32, false};
}

constexpr auto kDiagonals = TrackTypePieces<TrackInvertiblePiece<4>>({
    {147, DiagonalPiece({{16677, 16678, 16679, 16680}, {26836, 26837, 26838, 26839}, 28, 8, Extras(4), 39, 56})},
    {142, DiagonalPiece({{16681, 16682, 16683, 16684}, {26840, 26841, 26842, 26843}, 28, 16, Extras(8), 45, 56})},
    {145, DiagonalPiece({{16685, 16686, 16687, 16688}, {26844, 26845, 26846, 26847}, 0, 32, Extras(16), 0, 72})},
    {146, DiagonalPiece({{16689, 16690, 16691, 16692}, {26848, 26849, 26850, 26851}, 0, 32, Extras(21), 0, 72})},
    {143, DiagonalPiece({{16693, 16694, 16695, 16696}, {26852, 26853, 26854, 26855}, 0, 64, {{32, 36, 32, 36}}, 0,
                         104})},
    // The falling pieces show their rising partners' pictures turned round, with posts of their own.
    {150, DiagonalPiece({{16679, 16680, 16677, 16678}, {26838, 26839, 26836, 26837}, 0, 8, Extras(4), 39, 56})},
    {153, DiagonalPiece({{16675, 16676, 16673, 16674}, {26834, 26835, 26832, 26833}, 0, 8, Extras(0), 37, 48})},
    {148, DiagonalPiece({{16683, 16684, 16681, 16682}, {26842, 26843, 26840, 26841}, 0, 16, Extras(8), 45, 56})},
    {151, DiagonalPiece({{16691, 16692, 16689, 16690}, {26850, 26851, 26848, 26849}, 0, 32, Extras(17), 0, 72})},
    {152, DiagonalPiece({{16687, 16688, 16685, 16686}, {26846, 26847, 26844, 26845}, 0, 32, Extras(8), 0, 72})},
    {149, DiagonalPiece({{16695, 16696, 16693, 16694}, {26854, 26855, 26852, 26853}, 0, 64, {{24, 28, 24, 28}}, 0,
                         104})},
    {170, BankedDiagonalPiece({LevelBank({{16697, 16698, 16699, 16700}}, {{26916, 26917, 26918, 26919}}), 0, 0,
                               kFurtherA})},
    {171, BankedDiagonalPiece({LevelBank({{16699, 16700, 16697, 16698}}, {{26918, 26919, 26916, 26917}}), 2, 0,
                               kFurtherB})},
    {158, BankedDiagonalPiece({LevelBank({{16701, 16702, 16703, 16704}}, {{26920, 26921, 26922, 26923}}), 0, 4,
                               kFurtherA})},
    {161, BankedDiagonalPiece({LevelBank({{16703, 16704, 16701, 16702}}, {{26922, 26923, 26920, 26921}}), 2, 4,
                               kFurtherB})},
    {159, BankedDiagonalPiece({LevelBank({{16706, 16707, 16708, 16709}}, {{26924, 26925, 26926, 26927}}), 2, 2,
                               kFurtherB})},
    {160, BankedDiagonalPiece({LevelBank({{16708, 16709, 16706, 16707}}, {{26926, 26927, 26924, 26925}}), 0, 2,
                               kFurtherA})},
    {162, BankedDiagonalPiece({{{16721, 16722, 16723, 16724}, {26936, 26937, 26938, 26939}, 0, 8, Extras(0), 37, 48},
                               0, 4, kFurtherNone})},
    {163, BankedDiagonalPiece({{{16726, 16727, 16728, 16729}, {26940, 26941, 26942, 26943}, 0, 8, Extras(0), 37, 48},
                               2, 2, kFurtherNone})},
    {164, BankedDiagonalPiece({{{16711, 16712, 16713, 16714}, {26928, 26929, 26930, 26931}, 0, 8, Extras(4), 39, 56},
                               0, 4, kFurtherNone})},
    {165, BankedDiagonalPiece({{{16716, 16717, 16718, 16719}, {26932, 26933, 26934, 26935}, 0, 8, Extras(4), 39, 56},
                               2, 2, kFurtherNone})},
    // The falling pieces between the bank and the slope show their rising
    // partners' pictures turned round, thin image and all.
    {166, BankedDiagonalPiece({{{16718, 16719, 16716, 16717}, {26934, 26935, 26932, 26933}, 0, 8, Extras(4), 39, 56},
                               0, 2, kFurtherNone})},
    {167, BankedDiagonalPiece({{{16713, 16714, 16711, 16712}, {26930, 26931, 26928, 26929}, 0, 8, Extras(4), 39, 56},
                               2, 4, kFurtherNone})},
    {168, BankedDiagonalPiece({{{16728, 16729, 16726, 16727}, {26942, 26943, 26940, 26941}, 0, 8, Extras(0), 37, 48},
                               0, 2, kFurtherNone})},
    {169, BankedDiagonalPiece({{{16723, 16724, 16721, 16722}, {26938, 26939, 26936, 26937}, 0, 8, Extras(0), 37, 48},
                               2, 4, kFurtherNone})},
    // The diagonal from level to rising: its inverted image's box 8 up.
    {144, DiagonalPiece({{16673, 16674, 16675, 16676}, {26832, 26833, 26834, 26835}, 28, 8, Extras(0), 37, 48})},
    // The level diagonal: plain posts, no higher clearance.
    {141, DiagonalPiece({{16669, 16670, 16671, 16672}, {26828, 26829, 26830, 26831}, 28, -2, Extras(0), 33, 32,
                         false})},
});

// ---- Turns onto the diagonal ---------------------------------------------------------------

// The five-tile turns from the straight onto the diagonal (133 to the left,
// 134 to the right), by direction and tile: the image's lengths and box
// offset (none on tile 3, which the track only crosses), the segments, the
// post (the centre on the straight first tile, a corner on the diagonal
// last, -1 none). The straight first tile pushes the tunnel in directions 0
// and 3. Images by direction run on by four, one a drawn tile.
struct EighthTile {
    uint8_t lx, ly;         // 0: no image
    int8_t bx, by;
    uint16_t blocked;
    int8_t post;
};
constexpr std::array<EighthTile, 20> kToDiagonalLeftTiles = {{
    {32, 20, 0, 6, Segs({4, 6, 7}), 4}, {32, 16, 0, 0, Segs({0, 1, 4, 5, 6, 7}), -1},            // direction 0
    {16, 16, 0, 16, Segs({2, 3, 4, 6, 8}), -1}, {0, 0, 0, 0, Segs({1, 4, 5, 7}), -1},
    {16, 16, 16, 16, Segs({3, 4, 5, 6, 7, 8}), 3},
    {20, 32, 6, 0, Segs({4, 5, 8}), 4}, {16, 34, 0, 0, Segs({0, 2, 4, 5, 6, 8}), -1},            // direction 1
    {16, 16, 16, 16, Segs({1, 3, 4, 7, 8}), -1}, {0, 0, 0, 0, Segs({0, 4, 5, 6}), -1},
    {18, 16, 16, 0, Segs({1, 4, 5, 6, 7, 8}), 1},
    {32, 20, 0, 6, Segs({4, 6, 7}), 4}, {32, 16, 0, 16, Segs({2, 3, 4, 6, 7, 8}), -1},           // direction 2
    {16, 16, 16, 0, Segs({0, 1, 4, 5, 7}), -1}, {0, 0, 0, 0, Segs({2, 4, 6, 8}), -1},
    {16, 16, 0, 0, Segs({0, 4, 5, 6, 7, 8}), 0},
    {20, 32, 6, 0, Segs({4, 5, 8}), 4}, {16, 32, 16, 0, Segs({1, 3, 4, 5, 7, 8}), -1},           // direction 3
    {16, 16, 0, 0, Segs({0, 2, 4, 5, 6}), -1}, {0, 0, 0, 0, Segs({3, 4, 7, 8}), -1},
    {16, 16, 0, 16, Segs({2, 4, 5, 6, 7, 8}), 2},
}};
constexpr std::array<EighthTile, 20> kToDiagonalRightTiles = {{
    {32, 20, 0, 6, Segs({4, 6, 7}), 4}, {32, 16, 0, 16, Segs({2, 3, 4, 6, 7, 8}), -1},           // direction 0
    {16, 16, 0, 0, Segs({0, 1, 4, 5, 6}), -1}, {0, 0, 0, 0, Segs({3, 4, 7, 8}), -1},
    {16, 16, 16, 0, Segs({1, 4, 5, 6, 7, 8}), 1},
    {20, 32, 6, 0, Segs({4, 5, 8}), 4}, {16, 32, 16, 0, Segs({1, 3, 4, 5, 7, 8}), -1},           // direction 1
    {16, 16, 0, 16, Segs({0, 2, 4, 6, 8}), -1}, {0, 0, 0, 0, Segs({1, 4, 5, 7}), -1},
    {16, 16, 0, 0, Segs({0, 4, 5, 6, 7, 8}), 0},
    {32, 20, 0, 6, Segs({4, 6, 7}), 4}, {34, 16, 0, 0, Segs({0, 1, 4, 5, 6, 7}), -1},            // direction 2
    {28, 28, 4, 4, Segs({2, 3, 4, 7, 8}), -1}, {0, 0, 0, 0, Segs({0, 4, 5, 6}), -1},
    {16, 18, 0, 16, Segs({2, 4, 5, 6, 7, 8}), 2},
    {20, 32, 6, 0, Segs({4, 5, 8}), 4}, {16, 32, 0, 0, Segs({0, 2, 4, 5, 6, 8}), -1},            // direction 3
    {16, 16, 16, 0, Segs({1, 3, 4, 5, 7}), -1}, {0, 0, 0, 0, Segs({2, 4, 6, 8}), -1},
    {16, 16, 16, 16, Segs({3, 4, 5, 6, 7, 8}), 3},
}};

constexpr TrackInvertiblePiece<5> ToDiagonalPiece(const std::array<EighthTile, 20>& tiles, uint16_t normal,
                                                  uint16_t inverted)
{
    TrackInvertiblePiece<5> piece{};
    for (int d = 0; d < 4; ++d) {
        int k = 0;
        for (int s = 0; s < 5; ++s) {
            const size_t i = static_cast<size_t>(d * 5 + s);
            const EighthTile& t = tiles[i];
            TrackTileRow& n = piece.normal.rows[i];
            TrackTileRow& v = piece.inverted.rows[i];
            n.blocked = v.blocked = t.blocked;
            n.clearance = v.clearance = 32;
            v.order = TrackRowOrder::SegmentsFirst;
            if (t.lx != 0) {
                const int image = d * 4 + k++;
                n.images[0] = TrackBoxImage(T::Track, static_cast<uint16_t>(normal + image), t.lx, t.ly, 4, t.bx, t.by, 0);
                v.images[0] = TrackRaised(
                    TrackBoxImage(T::Track, static_cast<uint16_t>(inverted + image), t.lx, t.ly, 4, t.bx, t.by, -2), kHung);
            }
            if (t.post >= 0) {
                n.supports[0] = TrackPost(static_cast<uint8_t>(t.post), kPostType);
                v.supports[0] = TrackPost(static_cast<uint8_t>(t.post), kPostType, 0, 33);
            }
            if (s == 0 && (d == 0 || d == 3))
                n.tunnels[0] = v.tunnels[0] = TrackTn(d == 0 ? 0 : 1, 0);
        }
    }
    return piece;
}
constexpr auto kToDiagonalLeft = ToDiagonalPiece(kToDiagonalLeftTiles, 16775, 26812);    // 133
constexpr auto kToDiagonalRight = ToDiagonalPiece(kToDiagonalRightTiles, 16759, 26796);  // 134

// The banked turns onto the diagonal (137, 138) lie as the level ones with
// images of their own. In one direction the normal bank stands on edge on
// the first tile and is raised 27 on the others; in one direction beside it
// only the first tile stands on edge. Inverted, the first and last tiles
// take one segment more each, by direction.
struct BankedEighth {
    int raised;                      // the direction raised
    int onEdge;                      // the direction whose first tile alone stands on edge
    std::array<uint8_t, 4> first, last;
};
constexpr TrackInvertiblePiece<5> BankedToDiagonal(const std::array<EighthTile, 20>& tiles, uint16_t normal,
                                                   uint16_t inverted, const BankedEighth& b)
{
    TrackInvertiblePiece<5> piece = ToDiagonalPiece(tiles, normal, inverted);
    for (int d = 0; d < 4; ++d) {
        const auto di = static_cast<size_t>(d);
        piece.inverted.rows[di * 5].blocked = static_cast<uint16_t>(piece.inverted.rows[di * 5].blocked | 1u << b.first[di]);
        piece.inverted.rows[di * 5 + 4].blocked =
            static_cast<uint16_t>(piece.inverted.rows[di * 5 + 4].blocked | 1u << b.last[di]);
        if (d != b.raised && d != b.onEdge)
            continue;
        for (int s = 0; s < 5; ++s) {
            const EighthTile& t = tiles[di * 5 + static_cast<size_t>(s)];
            TrackImage& image = piece.normal.rows[di * 5 + static_cast<size_t>(s)].images[0];
            if (s == 0)
                image = Edge(d, image.image, 27);
            else if (d == b.raised && t.lx != 0)
                image = TrackBoxImage(T::Track, image.image, t.lx, t.ly, 1, t.bx, t.by, 27);
        }
    }
    return piece;
}
constexpr auto kBankedToDiagonalLeft = BankedToDiagonal(kToDiagonalLeftTiles, 16807, 26900,             // 137
                                                        {1, 0, {{8, 7, 5, 6}}, {{2, 3, 1, 0}}});
constexpr auto kBankedToDiagonalRight = BankedToDiagonal(kToDiagonalRightTiles, 16791, 26884,           // 138
                                                         {2, 3, {{5, 6, 8, 7}}, {{0, 2, 1, 1}}});

// ---- Climbing reversals and three-tile climbing turns --------------------------------------

// Track type 191 climbs, stands up on its third tile and comes back over its
// second, 120 up; 192 is it run backwards. One variant, as the loops.
constexpr TrackPieceRows<4> kReversal = {{{
    R(P(16629, 0, 6, 32, 20, 4), Post(8), Segs({4, 6, 7}), TrackTn(0, 1, -8), 56),           // direction 0
    R(W(16630, 32, 20, 4, 0, 6, 0), Post(20), kSegmentsAll, kNoTunnel, 72),
    R(P(16631, 16, 0, 2, 16, 120), kNone, Segs({1, 3, 4, 5, 7, 8}), kNoTunnel, 168),
    R(P(16632, 0, 0, 32, 16, 4, 32), kNone, Segs({4, 6, 7}), TrackTn(0, 0, 0), 48),
    R(P(16637, 6, 0, 20, 32, 12), Post(8), Segs({4, 5, 8}), kNoTunnel, 56),                  // direction 1
    R(W(16638, 20, 3, 64, 6, 28, 0, 14, 0), Post(15), kSegmentsAll, kNoTunnel, 72),
    R(W(16639, 16, 3, 120, 0, 12, 0, 0, 12), kNone, Segs({0, 1, 4, 5, 6, 7}), kNoTunnel, 168),
    R(P(16640, 0, 0, 16, 32, 4, 32), kNone, Segs({4, 5, 8}), kNoTunnel, 48),
    R(P(16636, 0, 6, 32, 20, 10), Post(8), Segs({4, 6, 7}), kNoTunnel, 56),                  // direction 2
    R(W(16635, 3, 20, 64, 28, 6, 0, 0, 6), Post(16), kSegmentsAll, kNoTunnel, 72),
    R(P(16634, 10, 16, 4, 12, 120), kNone, Segs({0, 2, 4, 5, 6, 8}), kNoTunnel, 168),
    R(P(16633, 0, 16, 32, 12, 4, 32), kNone, Segs({4, 6, 7}), kNoTunnel, 48),
    R(P(16644, 6, 0, 20, 32, 8), Post(8), Segs({4, 5, 8}), TrackTn(1, 1, -8), 56),           // direction 3
    R(P(16643, 6, 0, 20, 32, 4), Post(16), kSegmentsAll, kNoTunnel, 72),
    R(W(16642, 16, 2, 120, 6, 15, 0, 16, 16), kNone, Segs({2, 3, 4, 6, 7, 8}), kNoTunnel, 168),
    R(P(16641, 16, 0, 12, 32, 4, 32), kNone, Segs({4, 5, 8}), TrackTn(1, 0, 0), 48),
}}};

// The three-tile climbing turns (193 to the left, 194 to the right): image
// base + 3 d + s, the first tile along the direction's axis with its box 4
// up, the middle a 20 x 20 box 10 up taking every segment, the last across
// it 24 up with its post 35 up after its segments. By direction: the
// segments of the first and last tiles, whether the first tile's post comes
// after its segments too, and the tunnels of the two ends.
struct ClimbTurnEnds {
    uint16_t first, last;
    bool firstPostAfter;
    TrackTunnel firstTunnel, lastTunnel;
};
constexpr TrackPieceRows<3> ClimbTurn(uint16_t base, const std::array<ClimbTurnEnds, 4>& ends)
{
    TrackPieceRows<3> piece{};
    for (int d = 0; d < 4; ++d) {
        const ClimbTurnEnds& e = ends[static_cast<size_t>(d)];
        const auto image = static_cast<uint16_t>(base + 3 * d);
        const bool alongY = (d & 1) != 0;
        piece.rows[static_cast<size_t>(d * 3)] =
            R(alongY ? W(image, 20, 32, 4, 6, 0, 4) : W(image, 32, 20, 4, 0, 6, 4), Post(), e.first, e.firstTunnel, 48,
              e.firstPostAfter);
        piece.rows[static_cast<size_t>(d * 3 + 1)] =
            R(W(static_cast<uint16_t>(image + 1), 20, 20, 4, 6, 6, 10), kNone, kSegmentsAll, kNoTunnel, 72);
        piece.rows[static_cast<size_t>(d * 3 + 2)] =
            R(alongY ? W(static_cast<uint16_t>(image + 2), 32, 20, 4, 0, 6, 24)
                     : W(static_cast<uint16_t>(image + 2), 20, 32, 4, 6, 0, 24),
              Post(0, 35), e.last, e.lastTunnel, 48, true);
    }
    return piece;
}
constexpr auto kClimbTurnLeft = ClimbTurn(16645, {{                                                   // 193
    {Segs({0, 4, 5, 6, 7}), Segs({1, 4, 5, 7, 8}), false, TrackTn(0, 0, 0), kNoTunnel},
    {Segs({2, 4, 5, 6, 8}), Segs({0, 4, 5, 6, 7}), false, kNoTunnel, kNoTunnel},
    {Segs({3, 4, 6, 7, 8}), Segs({2, 4, 5, 6, 8}), true, kNoTunnel, TrackTn(1, 0, 8)},
    {Segs({1, 4, 5, 7, 8}), Segs({3, 4, 6, 7, 8}), false, TrackTn(1, 0, 0), TrackTn(0, 0, 8)},
}});
constexpr auto kClimbTurnRight = ClimbTurn(16657, {{                                                  // 194
    {Segs({2, 4, 6, 7, 8}), Segs({1, 4, 5, 7, 8}), false, TrackTn(0, 0, 0), TrackTn(1, 0, 8)},
    {Segs({3, 4, 5, 7, 8}), Segs({0, 4, 5, 6, 7}), false, kNoTunnel, TrackTn(0, 0, 8)},
    {Segs({1, 4, 5, 6, 7}), Segs({2, 4, 5, 6, 8}), false, kNoTunnel, kNoTunnel},
    {Segs({0, 4, 5, 6, 8}), Segs({3, 4, 6, 7, 8}), false, TrackTn(1, 0, 0), kNoTunnel},
}});

// ---- Pieces between the two variants -----------------------------------------------------

// Track types 187 and 188 pass from normal track on their first tile to
// inverted track on the other two (189 and 190 are them run backwards): each
// tile takes one half of its segments, the normal tile and the far inverted
// tile have a post, the inverted one braced in from beside the track.
constexpr TrackImage Hung(TrackImage image) { return TrackRaised(image, kHung); }
constexpr TrackSupportCall kHungPost = Post(0, 33);
constexpr uint16_t kHalfNearX = Segs({0, 1, 4, 5, 6, 7});
constexpr uint16_t kHalfFarX = Segs({2, 3, 4, 6, 7, 8});
constexpr uint16_t kHalfNearY = Segs({0, 2, 4, 5, 6, 8});
constexpr uint16_t kHalfFarY = Segs({1, 3, 4, 5, 7, 8});
constexpr TrackPieceRows<3> kToInvertedLeft = {{{                                                         // 187
    R(P(27019, 0, 6, 32, 20, 4), Post(), kHalfNearX, TrackTn(0, 0), 32),                                   // direction 0
    R(Hung(W(27020, 32, 20, 4, 0, 6, 0, 0, 6)), kNone, kHalfNearX, kNoTunnel, 32),
    R(Hung(W(27021, 32, 20, 4, 0, 6, 0, 0, 6)), kHungPost, kHalfNearX, kNoTunnel, 32, true),
    R(P(27025, 6, 0, 20, 32, 4), Post(), kHalfNearY, kNoTunnel, 32),                                       // direction 1
    R(P(27026, 6, 0, 20, 32, 4, kHung), kNone, kHalfNearY, kNoTunnel, 32),
    R(P(27027, 6, 0, 20, 32, 4, kHung), kHungPost, kHalfNearY, TrackTn(1, 0), 32, true),
    R(P(27018, 0, 6, 32, 20, 4), Post(), kHalfFarX, kNoTunnel, 32),                                        // direction 2
    R(P(27017, 0, 6, 32, 20, 4, kHung), kNone, kHalfFarX, kNoTunnel, 32),
    R(P(27016, 0, 6, 32, 20, 4, kHung), kHungPost, kHalfFarX, TrackTn(0, 0), 32, true),
    R(P(27024, 6, 0, 20, 32, 4), Post(), kHalfFarY, TrackTn(1, 0), 32),                                    // direction 3
    R(P(27023, 6, 0, 20, 32, 4, kHung), kNone, kHalfFarY, kNoTunnel, 32),
    R(P(27022, 6, 0, 20, 32, 4, kHung), kHungPost, kHalfFarY, kNoTunnel, 32, true),
}}};
constexpr TrackPieceRows<3> kToInvertedRight = {{{                                                        // 188
    R(P(27031, 0, 6, 32, 20, 4), Post(), kHalfFarX, TrackTn(0, 0), 32),                                    // direction 0
    R(P(27032, 0, 6, 32, 20, 4, kHung), kNone, kHalfFarX, kNoTunnel, 32),
    R(P(27033, 0, 6, 32, 20, 4, kHung), kHungPost, kHalfFarX, kNoTunnel, 32, true),
    R(P(27037, 6, 0, 20, 32, 4), Post(), kHalfFarY, kNoTunnel, 32),                                        // direction 1
    R(P(27038, 6, 0, 20, 32, 4, kHung), kNone, kHalfFarY, kNoTunnel, 32),
    R(P(27039, 6, 0, 20, 32, 4, kHung), kHungPost, kHalfFarY, TrackTn(1, 0), 32, true),
    R(P(27030, 0, 6, 32, 20, 4), Post(), kHalfNearX, kNoTunnel, 32),                                       // direction 2
    R(P(27029, 0, 6, 32, 20, 4, kHung), kNone, kHalfNearX, kNoTunnel, 32),
    R(P(27028, 0, 6, 32, 20, 4, kHung), kHungPost, kHalfNearX, TrackTn(0, 0), 32, true),
    R(P(27036, 6, 0, 20, 32, 4), Post(), kHalfNearY, TrackTn(1, 0), 32),                                   // direction 3
    R(P(27035, 6, 0, 20, 32, 4, kHung), kNone, kHalfNearY, kNoTunnel, 32),
    R(P(27034, 6, 0, 20, 32, 4, kHung), kHungPost, kHalfNearY, kNoTunnel, 32, true),
}}};

// ---- Turning one-tile climbs and the block brake ------------------------------------------

// The steep one-tile climbs that turn (95 to the left, 96 to the right): the
// piece's foot and, 99 up, its top (the next image on, inverted the one
// before), both over the tile with 2 to spare; no post, every segment taken.
// Inverted the piece lies no higher.
struct TurningClimb {
    std::array<uint16_t, 4> normal, inverted;
    std::array<std::array<TrackTunnel, 2>, 4> tunnels;
};
constexpr TrackInvertiblePiece<1> TurningClimbPiece(const TurningClimb& p)
{
    TrackInvertiblePiece<1> piece{};
    for (size_t d = 0; d < 4; ++d)
        for (bool inverted : {false, true}) {
            const uint16_t image = inverted ? p.inverted[d] : p.normal[d];
            TrackTileRow& row = (inverted ? piece.inverted : piece.normal).rows[d];
            row.images[0] = W(image, 28, 28, 4, 2, 2, 0);
            row.images[1] = W(static_cast<uint16_t>(inverted ? image - 4 : image + 4), 28, 28, 2, 2, 2, 99);
            row.blocked = kSegmentsAll;
            row.tunnels[0] = p.tunnels[d][0];
            row.tunnels[1] = p.tunnels[d][1];
            row.clearance = 104;
        }
    return piece;
}
constexpr auto kTurningClimbLeft = TurningClimbPiece({{16590, 16591, 16592, 16589}, {26957, 26958, 26959, 26956}, {{ // 95
    {TrackTn(0, 2, -8), kNoTunnel},
    {kNoTunnel, kNoTunnel},
    {TrackTn(1, 1, 56), kNoTunnel},
    {TrackTn(0, 1, 56), TrackTn(1, 1, -8)},
}}});
constexpr auto kTurningClimbRight = TurningClimbPiece({{16581, 16582, 16583, 16584}, {26948, 26949, 26950, 26951}, {{ // 96
    {TrackTn(0, 1, -8), TrackTn(1, 1, 56)},
    {TrackTn(0, 2, 56), kNoTunnel},
    {kNoTunnel, kNoTunnel},
    {TrackTn(1, 1, -8), kNoTunnel},
}}});

// Track type 114, the kernel's: a floor plate in its own colours, two posts
// beside the track, every segment, the level track (thin on the floor, or
// hung 24 up), then the trackside signal 3 up. The normal piece pushes its
// tunnel first, the inverted one after the track.
constexpr TrackInvertibleSignalTrack kBlockBrake = {
    {.track = {16259, 16260}, .postType = {kPostType, kPostType}, .tunnelType = 0, .firstOnly = true},
    {.track = {26602, 26603}, .postType = {kPostType, kPostType}, .lz = 4, .trackZ = kHung, .boxZ = 0,
     .tunnelType = 0, .tunnelLast = true, .clearance = 64, .firstOnly = true},
};

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide62TrackTypes = 217;
constexpr TrackPaintMap<kRide62TrackTypes> MakeMap()
{
    TrackPaintMap<kRide62TrackTypes> map;
    map.DrawPieces<kSlopes, kBanks, kDiagonals>()
        .Draw(0, kTrackInvertibleGroup<kFlat>)
        .Draw({1, 2, 3}, kTrackInvertibleStationGroup<kStation>)
        .Draw(99, kTrackInvertibleGroup<kPlain99>)
        .Draw(216, kTrackInvertibleGroup<kPlain216>)
        .Draw(17, kTrackInvertibleGroup<kLargeTurn>)
        .Draw(35, kTrackInvertibleGroup<kLargeTurnUp>)
        .Draw(37, kTrackInvertibleGroup<kLargeTurnDown>)
        .Draw(23, kTrackInvertibleGroup<kBankedLargeTurn>)
        .Draw(38, kTrackInvertibleGroup<kShiftLeft>)
        .Draw(39, kTrackInvertibleGroup<kShiftRight>)
        .Draw(40, kTrackRowGroup<kLoopLeft>)
        .Draw(41, kTrackRowGroup<kLoopRight>)
        .Draw(43, kTrackInvertibleGroup<kSmallTurn>)
        .Draw(45, kTrackInvertibleGroup<kBankedSmallTurn>)
        .Draw(47, kTrackInvertibleGroup<kSmallTurnUp>)
        .Draw(49, kTrackInvertibleGroup<kSmallTurnDown>)
        .Draw(88, kTrackRowGroup<kHalfHelixUp>)
        .Draw(90, kTrackRowGroup<kHalfHelixDown>)
        .Draw(92, kTrackRowGroup<kLargeHalfHelixUp>)
        .Draw(94, kTrackRowGroup<kLargeHalfHelixDown>)
        .Draw(95, kTrackInvertibleGroup<kTurningClimbLeft>)
        .Draw(96, kTrackInvertibleGroup<kTurningClimbRight>)
        .Draw(114, kTrackInvertibleSignalGroup<kBlockBrake>)
        .Draw(133, kTrackInvertibleGroup<kToDiagonalLeft>)
        .Draw(134, kTrackInvertibleGroup<kToDiagonalRight>)
        .Draw(137, kTrackInvertibleGroup<kBankedToDiagonalLeft>)
        .Draw(138, kTrackInvertibleGroup<kBankedToDiagonalRight>)
        .Draw(187, kTrackRowGroup<kToInvertedLeft>)
        .Draw(188, kTrackRowGroup<kToInvertedRight>)
        .Draw(191, kTrackRowGroup<kReversal>)
        .Draw(193, kTrackRowGroup<kClimbTurnLeft>)
        .Draw(194, kTrackRowGroup<kClimbTurnRight>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide62PaintMap = MakeMap();
constexpr TrackImageRange kRide62Images[] = {
    {16259, 16822},              // the normal pieces
    {26602, 27039},              // the inverted pieces
    kTrackStationEdgeImages,
    {22461, 22462},              // the inverted stations' rails
    kTrackStationPlateImages,    // the station floors
    kTrackStationNarrowFloorImages,
    kTrackSignalImageRange,      // the block brake's signal
    kTrackPlateImages,           // ... and its floor plate
};

} // namespace

const TrackPieceTable kRide62PaintTable = kRide62PaintMap.Table(kRide62Images, std::size(kRide62Images));
