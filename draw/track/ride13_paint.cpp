// Ride type 13: a small, gently sloped track. Every tile that draws adds a
// low track image and a tall thin front image just behind its far edge, and
// at most one post; nothing stands on block supports. The pieces: straight
// and sloped tiles, quarter turns over 2 x 2 and 3 x 3 tiles, S-bends, and
// U-turns made of two quarter turns, the second one height step above or
// below the first.
#include <array>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;

constexpr int kTrackTypes = 217;
constexpr uint8_t kClearance = 32;
constexpr int8_t kFrontZ = 27;

// ---- Tables: the one-tile pieces ----------------------------------------------------------

// A one-tile piece: the track image by direction, the step to its front
// image, the chain-lift step (0 none), the front image's height, the post's
// extra, the step added while element byte 1 bit 5 is set.
struct OneTile {
    std::array<uint16_t, 4> image;
    uint8_t front;
    uint8_t chain;
    uint8_t frontZ;
    uint8_t postExtra;
    uint8_t alt = 0;
};

constexpr TrackPieceRows<1> OneTilePiece(const TrackStandardShape& shape, const OneTile& p)
{
    return TrackStandardPiece(shape, [&](int d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow row{};
        row.images[0] = alongY ? TrackBoxImage(T::Track, p.image[d], 20, 32, 3, 6, 0, 0)
                               : TrackBoxImage(T::Track, p.image[d], 32, 20, 3, 0, 6, 0);
        const uint16_t front = static_cast<uint16_t>(p.image[d] + p.front);
        row.images[1] = alongY ? TrackBoxImage(T::Track, front, 1, 32, p.frontZ, 27, 0, 0)
                               : TrackBoxImage(T::Track, front, 32, 1, p.frontZ, 0, 27, 0);
        row.supports[0] = TrackCheckeredPost(4, 0, p.postExtra);
        row.blocked = TrackSegmentsAlong(d);
        row.chainOffset = p.chain;
        row.altOffset = p.alt;
        return row;
    });
}

constexpr auto kFlat = OneTilePiece(kTrackShapeLevel, {{14607, 14608, 14607, 14608}, 2, 4, 27, 0});
constexpr auto kGentle = OneTilePiece(kTrackShapeGentle, {{14645, 14646, 14647, 14648}, 4, 24, 51, 8});
constexpr auto kFlatToGentle = OneTilePiece(kTrackShapeLevelToGentle, {{14629, 14630, 14631, 14632}, 4, 24, 43, 3});
constexpr auto kGentleToFlat = OneTilePiece(kTrackShapeGentleToLevel, {{14637, 14638, 14639, 14640}, 4, 24, 35, 6});
constexpr auto kPiece18 = OneTilePiece(kTrackShapeLevel, {{14677, 14678, 14679, 14680}, 4, 0, 27, 0});
constexpr auto kPiece19 = OneTilePiece(kTrackShapeLevel, {{14685, 14686, 14687, 14688}, 4, 0, 27, 0});
constexpr auto kPiece24 = OneTilePiece(kTrackShapeLevelToGentle, {{14709, 14710, 14711, 14712}, 4, 0, 27, 3});
constexpr auto kPiece25 = OneTilePiece(kTrackShapeLevelToGentle, {{14717, 14718, 14719, 14720}, 4, 0, 27, 3});
constexpr auto kPiece26 = OneTilePiece(kTrackShapeGentleToLevel, {{14693, 14694, 14695, 14696}, 4, 0, 27, 6});
constexpr auto kPiece27 = OneTilePiece(kTrackShapeGentleToLevel, {{14701, 14702, 14703, 14704}, 4, 0, 27, 6});
constexpr auto kPiece32 = OneTilePiece(kTrackShapeLevel, {{14725, 14726, 14727, 14728}, 4, 0, 27, 0});
constexpr auto kPiece99 = OneTilePiece(kTrackShapeLevel, {{14617, 14618, 14617, 14618}, 2, 0, 27, 0});
constexpr auto kPiece216 = OneTilePiece(kTrackShapeLevel, {{14621, 14622, 14621, 14622}, 4, 0, 27, 0, 2});

// ---- Tables: the stations -----------------------------------------------------------------

// Under the station's furniture: the track, the floor, two posts, every
// segment blocked and a tunnel of type 6.
constexpr TrackPieceRows<1> StationFront()
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow& row = piece.rows[d];
        row.images[0] = alongY ? TrackBoxImage(T::Track, 14616, 20, 32, 2, 6, 0, 3)
                               : TrackBoxImage(T::Track, 14615, 32, 20, 2, 0, 6, 3);
        row.images[1] = TrackPlainImage(T::Third, kTrackStationFloors[alongY], 0, 0, 32, 32, 2);
        row.supports[0] = TrackPost(alongY ? 6 : 5, 0);
        row.supports[1] = TrackPost(alongY ? 7 : 8, 0);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = TrackTn(alongY ? 1 : 0, 6, 0);
    }
    return piece;
}
constexpr TrackStationScheme kStation = {StationFront(), StationFront(), &kTrackStationImages, 0, 5, 7, true,
                                         kClearance, {}};

// ---- Tables: the turns and S-bends ----------------------------------------------------------

// One tile of a multi-tile piece: the track image (0: the tile is only
// grazed and just raises the general support height), its offset, lengths
// and box; the post's segment (none: no post) and extra; the tunnel side
// and offset; the blocked segments.
constexpr uint8_t kNone = 0xFF;
struct TurnTile {
    uint16_t image;
    int8_t ox, oy;
    uint8_t lx, ly;
    int8_t bx, by;
    uint8_t post;
    uint8_t extra;
    uint8_t side;
    int8_t offset;
    uint16_t blocked;
    uint8_t frontLy = 0;   // the front image's y length where it differs
};
constexpr TurnTile Grazed() { return {0, 0, 0, 0, 0, 0, 0, kNone, 0, kNone, 0, 0}; }
constexpr TurnTile Tile(uint16_t n, uint8_t lx, uint8_t ly, int8_t bx, int8_t by, uint8_t post, uint8_t side,
                        std::initializer_list<int> blocked, uint8_t extra = 0, int8_t offset = 0)
{
    return {n, 0, 0, lx, ly, bx, by, post, extra, side, offset, TrackSegments(blocked)};
}

// The rows of a piece whose tiles are given by direction then sequence;
// `front` is the step to the front image, `add` is added to every image.
template <size_t N>
constexpr TrackPieceRows<N> TurnPiece(const std::array<TurnTile, 4 * N>& tiles, uint16_t front, uint16_t add = 0,
                                      bool plain = false)
{
    TrackPieceRows<N> piece{};
    for (size_t k = 0; k < 4 * N; ++k) {
        const TurnTile& t = tiles[k];
        TrackTileRow& row = piece.rows[k];
        row.clearance = kClearance;
        if (t.image == 0)
            continue;
        const int8_t ox = plain ? 0 : t.ox;
        const int8_t oy = plain ? 0 : t.oy;
        const uint8_t ly = plain && t.ly > 32 ? 32 : t.ly;
        const uint16_t n = static_cast<uint16_t>(t.image + add);
        row.images[0] = TrackAt(TrackBoxImage(T::Track, n, t.lx, ly, 3, t.bx, t.by, 0), ox, oy);
        const uint8_t frontLy = !plain && t.frontLy != 0 ? t.frontLy : ly;
        row.images[1] =
            TrackAt(TrackBoxImage(T::Track, static_cast<uint16_t>(n + front), t.lx, frontLy, 1, t.bx, t.by, kFrontZ),
                    ox, oy);
        if (t.post != kNone)
            row.supports[0] = TrackPost(t.post, 0, t.extra);
        row.blocked = t.blocked;
        if (t.side != kNone)
            row.tunnels[0] = TrackTn(t.side, 0, t.offset);
    }
    return piece;
}

constexpr TurnTile At(TurnTile t, int8_t ox, int8_t oy)
{
    t.ox = ox;
    t.oy = oy;
    return t;
}

// The seven-tile quarter turn towards +y (track type 17; 23 the same
// footprint with images 40 on, every image at the tile's origin).
constexpr std::array<TurnTile, 28> kQuarter7Tiles = [] {
    std::array<TurnTile, 28> t = {{
        At(Tile(14733, 32, 20, 0, 6, 4, 0, {2, 4, 6, 7}), 0, 2),
        Grazed(),
        At(Tile(14734, 32, 16, 0, 16, kNone, kNone, {2, 3, 4, 6, 7, 8}), 0, 16),
        Tile(14735, 16, 16, 0, 0, kNone, kNone, {0, 4, 5, 6}),
        Grazed(),
        At(Tile(14736, 16, 32, 16, 0, kNone, kNone, {1, 3, 4, 5, 7, 8}), 16, 0),
        At(Tile(14737, 20, 32, 6, 0, 4, 1, {1, 4, 5, 8}), 2, 0),

        At(Tile(14738, 20, 32, 6, 0, 4, kNone, {3, 4, 5, 8}), 2, 0),
        Grazed(),
        At(Tile(14739, 16, 34, 16, 0, kNone, kNone, {1, 3, 4, 5, 7, 8}), 16, 0),
        At(Tile(14740, 16, 16, 0, 16, kNone, kNone, {2, 4, 6, 8}), 0, 16),
        Grazed(),
        Tile(14741, 32, 16, 0, 0, kNone, kNone, {0, 1, 4, 5, 6, 7}),
        At(Tile(14742, 32, 20, 0, 6, 4, 0, {0, 4, 6, 7}), 0, 2),

        At(Tile(14743, 32, 20, 0, 6, 4, kNone, {1, 4, 6, 7}), 0, 2),
        Grazed(),
        Tile(14744, 32, 16, 0, 0, kNone, kNone, {0, 1, 4, 5, 6, 7}),
        At(Tile(14745, 16, 16, 16, 16, kNone, kNone, {3, 4, 7, 8}), 16, 16),
        Grazed(),
        Tile(14746, 16, 32, 0, 0, kNone, kNone, {0, 2, 4, 5, 6, 8}),
        At(Tile(14747, 20, 32, 6, 0, 4, kNone, {2, 4, 5, 8}), 2, 0),

        At(Tile(14748, 20, 32, 6, 0, 4, 1, {0, 4, 5, 8}), 2, 0),
        Grazed(),
        Tile(14749, 16, 32, 0, 0, kNone, kNone, {0, 2, 4, 5, 6, 8}),
        At(Tile(14750, 16, 16, 16, 0, kNone, kNone, {1, 4, 5, 7}), 16, 0),
        Grazed(),
        At(Tile(14751, 32, 16, 0, 16, kNone, kNone, {2, 3, 4, 6, 7, 8}), 0, 16),
        At(Tile(14752, 32, 20, 0, 6, 4, kNone, {3, 4, 6, 7}), 0, 2),
    }};
    t[0].frontLy = 30;   // the first tile's front image reaches further across
    return t;
}();
constexpr auto kQuarter7 = TurnPiece<7>(kQuarter7Tiles, 20);
constexpr auto kQuarter7Second = TurnPiece<7>(kQuarter7Tiles, 20, 40, true);

// The four-tile quarter turn towards +y (track type 43; 45 with images 24 on).
constexpr std::array<TurnTile, 16> kQuarter4Tiles = {{
    Tile(14813, 32, 20, 0, 6, 4, 0, {2, 4, 6, 7}),
    Grazed(),
    Tile(14814, 16, 16, 16, 16, kNone, kNone, {3, 4, 7, 8}),
    Tile(14815, 20, 32, 6, 0, 4, 1, {1, 4, 5, 8}),

    Tile(14816, 20, 32, 6, 0, 4, kNone, {3, 4, 5, 8}),
    Grazed(),
    Tile(14817, 16, 16, 16, 0, kNone, kNone, {1, 4, 5, 7}),
    Tile(14818, 32, 20, 0, 6, 4, 0, {0, 4, 6, 7}),

    Tile(14819, 32, 20, 0, 6, 4, kNone, {1, 4, 6, 7}),
    Grazed(),
    Tile(14820, 16, 16, 0, 0, kNone, kNone, {0, 4, 5, 6}),
    Tile(14821, 20, 32, 6, 0, 4, kNone, {2, 4, 5, 8}),

    Tile(14822, 20, 32, 6, 0, 4, 1, {0, 4, 5, 8}),
    Grazed(),
    Tile(14823, 16, 16, 0, 16, kNone, kNone, {2, 4, 6, 8}),
    Tile(14824, 32, 20, 0, 6, 4, kNone, {3, 4, 6, 7}),
}};
constexpr auto kQuarter4 = TurnPiece<4>(kQuarter4Tiles, 12);
constexpr auto kQuarter4Second = TurnPiece<4>(kQuarter4Tiles, 12, 24);

// The S-bends in directions 0 and 1 (38 shifting towards -y, 39 towards
// +y); directions 2 and 3 draw the tiles of 0 and 1 from the other end.
constexpr std::array<TurnTile, 16> kSBendLeftTiles = {{
    Tile(14861, 32, 27, 0, 2, 4, 0, {0, 4, 6, 7}),
    Tile(14862, 32, 26, 0, 0, 5, kNone, {0, 1, 4, 5, 6, 7}),
    Tile(14863, 32, 26, 0, 6, kNone, kNone, {2, 3, 4, 6, 7, 8}),
    Tile(14864, 32, 27, 0, 2, 4, kNone, {3, 4, 6, 7}),
    Tile(14865, 27, 32, 2, 0, 4, kNone, {2, 4, 5, 8}),
    Tile(14866, 26, 32, 0, 0, 6, kNone, {0, 2, 4, 5, 6, 8}, 1),
    Tile(14867, 26, 32, 6, 0, kNone, kNone, {1, 3, 4, 5, 7, 8}),
    Tile(14868, 27, 32, 2, 0, 4, 1, {1, 4, 5, 8}),
    Grazed(), Grazed(), Grazed(), Grazed(), Grazed(), Grazed(), Grazed(), Grazed(),
}};
constexpr std::array<TurnTile, 16> kSBendRightTiles = {{
    Tile(14869, 32, 27, 0, 2, 4, 0, {2, 4, 6, 7}),
    Tile(14870, 32, 26, 0, 6, 8, kNone, {2, 3, 4, 6, 7, 8}),
    Tile(14871, 32, 26, 0, 0, kNone, kNone, {0, 1, 4, 5, 6, 7}),
    Tile(14872, 32, 27, 0, 2, 4, kNone, {1, 4, 6, 7}),
    Tile(14873, 27, 32, 2, 0, 4, kNone, {3, 4, 5, 8}),
    Tile(14874, 26, 32, 6, 0, 7, kNone, {1, 3, 4, 5, 7, 8}),
    Tile(14875, 26, 32, 0, 0, kNone, kNone, {0, 2, 4, 5, 6, 8}),
    Tile(14876, 27, 32, 2, 0, 4, 1, {0, 4, 5, 8}),
    Grazed(), Grazed(), Grazed(), Grazed(), Grazed(), Grazed(), Grazed(), Grazed(),
}};
constexpr auto kSBendLeft = TrackPairDirectionsReversed(TurnPiece<4>(kSBendLeftTiles, 16));
constexpr auto kSBendRight = TrackPairDirectionsReversed(TurnPiece<4>(kSBendRightTiles, 16));

// The U-turns' quarters by quarter g and tile: the rising set (88, 92) has
// the low post and the low tunnel at each quarter's first tile, the falling
// set (90, 94) at its last. The eight-tile turns' quarters are of four
// tiles, the fourteen-tile turns' of seven.
struct UEnd {
    uint8_t low, high;   // the posts' extras at the quarter's low and high end
};
template <size_t R>
constexpr std::array<TurnTile, 4 * R> UQuarters(const std::array<TurnTile, 4 * R>& layout, uint16_t add, UEnd ends,
                                                bool rising)
{
    std::array<TurnTile, 4 * R> tiles = layout;
    for (size_t k = 0; k < tiles.size(); ++k) {
        TurnTile& t = tiles[k];
        if (t.image == 0)
            continue;
        t.image = static_cast<uint16_t>(t.image + add);
        const bool first = k % R == 0;
        const bool last = k % R == R - 1;
        if (!first && !last)
            continue;
        const bool low = first == rising;
        t.extra = low ? ends.low : ends.high;
        t.offset = low ? 0 : 8;
    }
    return tiles;
}
constexpr std::array<TurnTile, 16> kUSmallLayout = {{
    Tile(14893, 32, 20, 0, 6, 4, 0, {2, 4, 6, 7, 8}),
    Grazed(),
    Tile(14894, 16, 16, 16, 16, kNone, kNone, {3, 4, 7, 8}),
    Tile(14895, 20, 32, 6, 0, 4, 1, {1, 4, 5, 7, 8}),
    Tile(14896, 20, 32, 6, 0, 4, kNone, {3, 4, 5, 7, 8}),
    Grazed(),
    Tile(14897, 16, 16, 16, 0, kNone, kNone, {1, 4, 5, 7}),
    Tile(14898, 32, 20, 0, 6, 4, 0, {0, 4, 5, 6, 7}),
    Tile(14899, 32, 20, 0, 6, 4, kNone, {1, 4, 5, 6, 7}),
    Grazed(),
    Tile(14900, 16, 16, 0, 0, kNone, kNone, {0, 4, 5, 6}),
    Tile(14901, 20, 32, 6, 0, 4, kNone, {2, 4, 5, 6, 8}),
    Tile(14902, 20, 32, 6, 0, 4, 1, {0, 4, 5, 6, 8}),
    Grazed(),
    Tile(14903, 16, 16, 0, 16, kNone, kNone, {2, 4, 6, 8}),
    Tile(14904, 32, 20, 0, 6, 4, kNone, {3, 4, 6, 7, 8}),
}};
constexpr std::array<TurnTile, 28> kULargeLayout = {{
    Tile(14941, 32, 20, 0, 6, 4, 0, {2, 4, 6, 7, 8}),
    Grazed(),
    Tile(14942, 32, 16, 0, 16, kNone, kNone, {2, 3, 4, 6, 7, 8}),
    Tile(14943, 16, 16, 0, 0, kNone, kNone, {0, 4, 5, 6}),
    Grazed(),
    Tile(14944, 16, 32, 16, 0, kNone, kNone, {1, 3, 4, 5, 7, 8}),
    Tile(14945, 20, 32, 6, 0, 4, 1, {1, 4, 5, 7, 8}),

    Tile(14946, 20, 32, 6, 0, 4, kNone, {3, 4, 5, 7, 8}),
    Grazed(),
    Tile(14947, 16, 32, 16, 0, kNone, kNone, {1, 3, 4, 5, 7, 8}),
    Tile(14948, 16, 16, 0, 16, kNone, kNone, {2, 4, 6, 8}),
    Grazed(),
    Tile(14949, 32, 16, 0, 0, kNone, kNone, {0, 1, 4, 5, 6, 7}),
    Tile(14950, 32, 20, 0, 6, 4, 0, {0, 4, 5, 6, 7}),

    Tile(14951, 32, 20, 0, 6, 4, kNone, {1, 4, 5, 6, 7}),
    Grazed(),
    Tile(14952, 32, 16, 0, 0, kNone, kNone, {0, 1, 4, 5, 6, 7}),
    Tile(14953, 16, 16, 16, 16, kNone, kNone, {3, 4, 7, 8}),
    Grazed(),
    Tile(14954, 16, 32, 0, 0, kNone, kNone, {0, 2, 4, 5, 6, 8}),
    Tile(14955, 20, 32, 6, 0, 4, kNone, {2, 4, 5, 6, 8}),

    Tile(14956, 20, 32, 6, 0, 4, 1, {0, 4, 5, 6, 8}),
    Grazed(),
    Tile(14957, 16, 32, 0, 0, kNone, kNone, {0, 2, 4, 5, 6, 8}),
    Tile(14958, 16, 16, 16, 0, kNone, kNone, {1, 4, 5, 7}),
    Grazed(),
    Tile(14959, 32, 16, 0, 16, kNone, kNone, {2, 3, 4, 6, 7, 8}),
    Tile(14960, 32, 20, 0, 6, 4, kNone, {3, 4, 6, 7, 8}),
}};

constexpr auto kURisingSmallQuarters = TurnPiece<4>(UQuarters<4>(kUSmallLayout, 0, {2, 6}, true), 12);
constexpr auto kUFallingSmallQuarters = TurnPiece<4>(UQuarters<4>(kUSmallLayout, 24, {2, 6}, false), 12);
constexpr auto kURisingLargeQuarters = TurnPiece<7>(UQuarters<7>(kULargeLayout, 0, {1, 7}, true), 20);
constexpr auto kUFallingLargeQuarters = TurnPiece<7>(UQuarters<7>(kULargeLayout, 40, {1, 7}, false), 20);

// A U-turn in direction d: quarter d, then quarter d + 1.
constexpr auto kURisingSmall = TrackHalfTurn(TrackRuns(kURisingSmallQuarters), false, std::array<uint8_t, 4>{});
constexpr auto kUFallingSmall = TrackHalfTurn(TrackRuns(kUFallingSmallQuarters), false, std::array<uint8_t, 4>{});
constexpr auto kURisingLarge = TrackHalfTurn(TrackRuns(kURisingLargeQuarters), false, std::array<uint8_t, 7>{});
constexpr auto kUFallingLarge = TrackHalfTurn(TrackRuns(kUFallingLargeQuarters), false, std::array<uint8_t, 7>{});

// ---- The map ------------------------------------------------------------------------------

constexpr auto kRide13PaintMap = TrackPaintMap<kTrackTypes>()
                                     .Draw(0, kTrackRowGroup<kFlat>)
                                     .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
                                     .Draw(4, kTrackRowGroup<kGentle>)
                                     .Draw(6, kTrackRowGroup<kFlatToGentle>)
                                     .Draw(9, kTrackRowGroup<kGentleToFlat>)
                                     .Draw(18, kTrackRowGroup<kPiece18>)
                                     .Draw(19, kTrackRowGroup<kPiece19>)
                                     .Draw(24, kTrackRowGroup<kPiece24>)
                                     .Draw(25, kTrackRowGroup<kPiece25>)
                                     .Draw(26, kTrackRowGroup<kPiece26>)
                                     .Draw(27, kTrackRowGroup<kPiece27>)
                                     .Draw(32, kTrackRowGroup<kPiece32>)
                                     .Draw(99, kTrackRowGroup<kPiece99>)
                                     .Draw(216, kTrackRowGroup<kPiece216>)
                                     .StandardDescents()
                                     .Draw(17, kTrackRowGroup<kQuarter7>)
                                     .Draw(23, kTrackRowGroup<kQuarter7Second>)
                                     .Draw(43, kTrackRowGroup<kQuarter4>)
                                     .Draw(45, kTrackRowGroup<kQuarter4Second>)
                                     .Draw(38, kTrackRowGroup<kSBendLeft>)
                                     .Draw(39, kTrackRowGroup<kSBendRight>)
                                     .Draw(88, kTrackRowGroup<kURisingSmall>)
                                     .Draw(90, kTrackRowGroup<kUFallingSmall>)
                                     .Draw(92, kTrackRowGroup<kURisingLarge>)
                                     .Draw(94, kTrackRowGroup<kUFallingLarge>)
                                     .StandardMirrors();

constexpr TrackImageRange kRide13Images[] = {{14607, 15020}, kTrackStationEdgeImages, kTrackStationFloorImages};

} // namespace

const TrackPieceTable kRide13PaintTable = kRide13PaintMap.Table(kRide13Images, std::size(kRide13Images));
