// Ride type 53: a flat-running track on block supports that never rises more
// than half a height step a tile. Every tile that draws adds the track image
// and a thin front image above it; the blocks stand under every tile but the
// last quarter of a turn to the diagonal and the diagonals' far tiles. The
// pieces: flat track, three gentle slopes, stations, quarter turns over 2 x 2
// and 3 x 3 tiles, S-bends, the turns between straight and diagonal track,
// and diagonal track, level and gently sloped. Falling pieces, left turns
// and the directions 2 and 3 of the S-bends are drawn as their twins.
//
// Sections: one-tile pieces and stations; turns and S-bends; turns to the
// diagonal; diagonal pieces; the map.
#include <array>
#include <iterator>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;

constexpr int kTrackTypes = 154;
constexpr uint8_t kClearance = 32;
constexpr int16_t kFrontZ = 27;
constexpr uint8_t kNone = 0xFF;

constexpr uint8_t AxisStyle(int d) { return (d & 1) != 0 ? 1 : 0; }
constexpr uint8_t AxisSide(int d) { return (d & 1) != 0 ? 1 : 0; }

// ---- One-tile pieces and stations ----------------------------------------------------------

// The track image across the tile by axis: 32 x 27 from (0, 2) along x, 27 x 32 from (2, 0) along y.
constexpr TrackImage AcrossImage(int d, uint16_t image, uint8_t lz, int16_t bz)
{
    return (d & 1) != 0 ? TrackBoxImage(T::Track, image, 27, 32, lz, 2, 0, bz)
                        : TrackBoxImage(T::Track, image, 32, 27, lz, 0, 2, bz);
}

// A one-tile piece: its image and chain-lift step by direction, the front
// image's step, the blocks' top piece by direction (0 none), and whether it
// is sloped (a tall thin front image at the far edge; the track image is the
// blocks' top parent in directions 1 and 2).
struct OneTile {
    std::array<uint16_t, 4> image;
    std::array<uint8_t, 4> chain;
    uint8_t front;
    std::array<uint8_t, 4> top;
    bool sloped;
};

constexpr TrackPieceRows<1> OneTilePiece(const TrackStandardShape& shape, const OneTile& p)
{
    return TrackStandardPiece(shape, [&](int d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow row{};
        row.images[0] = AcrossImage(d, p.image[d], 3, 0);
        if (p.sloped && (d == 1 || d == 2))
            row.images[0].flags = kTrackImageTopParent;
        const uint16_t front = static_cast<uint16_t>(p.image[d] + p.front);
        if (p.sloped)
            row.images[1] = alongY ? TrackBoxImage(T::Track, front, 1, 32, 10, 26, 0, 5)
                                   : TrackBoxImage(T::Track, front, 32, 1, 10, 0, 26, 5);
        else
            row.images[1] = AcrossImage(d, front, 1, kFrontZ);
        row.supports[0] = TrackBlocks(AxisStyle(d), p.top[d]);
        row.blocked = kSegmentsAll;
        row.chainOffset = p.chain[d];
        return row;
    });
}

constexpr std::array<uint8_t, 4> kNoChain = {{0, 0, 0, 0}};
constexpr std::array<uint8_t, 4> kSlopeChain = {{56, 56, 56, 56}};
constexpr std::array<uint8_t, 4> kNoTop = {{0, 0, 0, 0}};

// The flat piece's chain-lift images differ by direction pair.
constexpr auto kFlat =
    OneTilePiece(kTrackShapeLevelTunnel6, {{21645, 21646, 21645, 21646}, {56, 56, 60, 60}, 2, kNoTop, false});
// The flat piece that looks alike from either end: the stations' track image.
constexpr auto kPiece99 =
    OneTilePiece(kTrackShapeLevelTunnel6, {{21649, 21650, 21649, 21650}, kNoChain, 2, kNoTop, false});
constexpr auto kFlatToGentle = OneTilePiece(kTrackShapeLevelToGentleTunnel6,
                                            {{21653, 21654, 21655, 21656}, kSlopeChain, 12, {1, 2, 3, 4}, true});
constexpr auto kGentleToFlat = OneTilePiece(kTrackShapeGentleToLevelTunnel6,
                                            {{21657, 21658, 21659, 21660}, kSlopeChain, 12, {5, 6, 7, 8}, true});
constexpr auto kGentle =
    OneTilePiece(kTrackShapeGentleTunnel6, {{21661, 21662, 21663, 21664}, kSlopeChain, 12, {9, 10, 11, 12}, true});

// Under the station's furniture: the track, blocks of its axis, every
// segment blocked and a tunnel of type 6; edges 9 and platform 11 above the
// track, the shared edge images.
constexpr TrackStationScheme Station()
{
    TrackPieceRows<1> front{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = front.rows[d];
        row.images[0] = AcrossImage(d, (d & 1) != 0 ? 21650 : 21649, 3, 0);
        row.supports[0] = TrackBlocks(AxisStyle(d));
        row.blocked = kSegmentsAll;
        row.tunnels[0] = TrackTn(AxisSide(d), 6, 0);
    }
    return TrackStationSchemeOf(front, front, 9, 11, kClearance);
}
constexpr TrackStationScheme kStation = Station();

// ---- Turns and S-bends ---------------------------------------------------------------------

// One tile of a turn or S-bend: the track image (0: the tile is only grazed:
// its segments blocked and the clearance raised), the image offset, lengths
// and box offset, the blocks' style (kNone: none), the tunnel side (kNone:
// none), the blocked segments.
struct TurnTile {
    uint16_t image;
    int8_t ox, oy;
    uint8_t lx, ly;
    int8_t bx, by;
    uint8_t style;
    uint8_t side;
    uint16_t blocked;
    uint8_t frontLx = 0, frontLy = 0; // the front image's lengths where they differ
};
constexpr TurnTile Grazed(std::initializer_list<int> blocked)
{
    return {0, 0, 0, 0, 0, 0, 0, kNone, kNone, TrackSegments(blocked)};
}
constexpr TurnTile Tile(uint16_t n, uint8_t lx, uint8_t ly, int8_t bx, int8_t by, uint8_t style, uint8_t side,
                        uint16_t blocked)
{
    return {n, 0, 0, lx, ly, bx, by, style, side, blocked};
}
// A tile whose image and front image lie at the offset (x, y), its box there too.
constexpr TurnTile Offset(uint16_t n, int8_t x, int8_t y, uint8_t lx, uint8_t ly, uint8_t style, uint8_t side,
                          uint16_t blocked)
{
    return {n, x, y, lx, ly, x, y, style, side, blocked};
}
constexpr TurnTile Front(TurnTile t, uint8_t lx, uint8_t ly)
{
    t.frontLx = lx;
    t.frontLy = ly;
    return t;
}
constexpr uint16_t S(std::initializer_list<int> segments) { return TrackSegments(segments); }
constexpr uint16_t kAll = kSegmentsAll;

// The rows of a piece whose tiles run by direction then sequence; `front` is
// the step to the front image; `plain` draws the track image with its box at
// the image offset (the seven-tile turn).
template <size_t N>
constexpr TrackPieceRows<N> TurnPiece(const std::array<TurnTile, 4 * N>& tiles, uint16_t front, bool plain = false)
{
    TrackPieceRows<N> piece{};
    for (size_t k = 0; k < 4 * N; ++k) {
        const TurnTile& t = tiles[k];
        TrackTileRow& row = piece.rows[k];
        row.clearance = kClearance;
        row.blocked = t.blocked;
        if (t.style != kNone)
            row.supports[0] = TrackBlocks(t.style);
        if (t.side != kNone)
            row.tunnels[0] = TrackTn(t.side, 6, 0);
        if (t.image == 0)
            continue;
        row.images[0] = plain ? TrackPlainImage(T::Track, t.image, t.ox, t.oy, t.lx, t.ly, 3)
                              : TrackAt(TrackBoxImage(T::Track, t.image, t.lx, t.ly, 3, t.bx, t.by, 0), t.ox, t.oy);
        const uint8_t flx = t.frontLx != 0 ? t.frontLx : t.lx;
        const uint8_t fly = t.frontLy != 0 ? t.frontLy : t.ly;
        row.images[1] = TrackAt(
            TrackBoxImage(T::Track, static_cast<uint16_t>(t.image + front), flx, fly, 1, t.bx, t.by, kFrontZ), t.ox,
            t.oy);
    }
    return piece;
}

// The seven-tile quarter turn towards +y (track type 17).
constexpr std::array<TurnTile, 28> kQuarter7Tiles = {{
    Offset(21757, 0, 2, 32, 32, 0, 0, kAll),
    Grazed({0, 5, 6}),
    Offset(21758, 0, 16, 32, 16, 4, kNone, S({2, 3, 4, 6, 7, 8})),
    Offset(21759, 0, 0, 16, 16, 2, kNone, S({0, 1, 2, 4, 5, 6, 7, 8})),
    Grazed({0, 5, 6}),
    Offset(21760, 16, 0, 16, 32, 4, kNone, S({1, 3, 4, 5, 7, 8})),
    Offset(21761, 2, 0, 32, 32, 1, 1, kAll),

    Offset(21762, 2, 0, 32, 32, 1, kNone, kAll),
    Grazed({2, 6, 8}),
    Offset(21763, 16, 0, 16, 34, 5, kNone, S({1, 3, 4, 5, 7, 8})),
    Offset(21764, 0, 16, 16, 16, 3, kNone, S({0, 2, 3, 4, 5, 6, 7, 8})),
    Grazed({2, 6, 8}),
    Offset(21765, 0, 0, 32, 16, 5, kNone, S({0, 1, 4, 5, 6, 7})),
    Offset(21766, 0, 2, 32, 27, 0, 0, kAll),

    Offset(21767, 0, 2, 32, 27, 0, kNone, kAll),
    Grazed({3, 7, 8}),
    Offset(21768, 0, 0, 32, 16, 2, kNone, S({0, 1, 4, 5, 6, 7})),
    Offset(21769, 16, 16, 16, 16, 4, kNone, S({1, 2, 3, 4, 5, 6, 7, 8})),
    Grazed({3, 7, 8}),
    Offset(21770, 0, 0, 16, 32, 2, kNone, S({0, 2, 4, 5, 6, 8})),
    Offset(21771, 2, 0, 27, 32, 1, kNone, kAll),

    Offset(21772, 2, 0, 27, 32, 1, 1, kAll),
    Grazed({1, 5, 6}),
    Offset(21773, 0, 0, 16, 32, 3, kNone, S({0, 2, 4, 5, 6, 8})),
    Offset(21774, 16, 0, 16, 16, 5, kNone, S({0, 1, 3, 4, 5, 6, 7, 8})),
    Grazed({1, 5, 6}),
    Offset(21775, 0, 16, 32, 16, 3, kNone, S({2, 3, 4, 6, 7, 8})),
    Offset(21776, 0, 2, 32, 32, 0, kNone, kAll),
}};
constexpr auto kQuarter7 = TurnPiece<7>(kQuarter7Tiles, 20, true);

// The four-tile quarter turn towards +y (track type 43); its grazed tile 1
// only raises the clearance, its tile 2 stands on no blocks.
constexpr std::array<TurnTile, 16> kQuarter4Tiles = {{
    Tile(21733, 32, 20, 0, 6, 4, 0, kAll),
    Grazed({}),
    Tile(21734, 16, 16, 16, 16, kNone, kNone, S({3, 4, 7, 8})),
    Tile(21735, 20, 32, 6, 0, 4, 1, kAll),

    Tile(21736, 20, 32, 6, 0, 5, kNone, S({0, 1, 2, 3, 4, 5, 6, 8})),
    Grazed({}),
    Tile(21737, 16, 16, 16, 0, kNone, kNone, S({1, 4, 5, 7})),
    Tile(21738, 32, 20, 0, 6, 5, 0, kAll),

    Tile(21739, 32, 20, 0, 6, 2, kNone, kAll),
    Grazed({}),
    Tile(21740, 16, 16, 0, 0, kNone, kNone, S({0, 4, 5, 6})),
    Tile(21741, 20, 32, 6, 0, 2, kNone, kAll),

    Tile(21742, 20, 32, 6, 0, 3, 1, kAll),
    Grazed({}),
    Tile(21743, 16, 16, 0, 16, kNone, kNone, S({2, 4, 6, 8})),
    Tile(21744, 32, 20, 0, 6, 3, kNone, kAll),
}};
constexpr auto kQuarter4 = TurnPiece<4>(kQuarter4Tiles, 12);

// The S-bends in directions 0 and 1 (38 shifting towards -y, 39 towards
// +y); directions 2 and 3 draw the tiles of 0 and 1 from the other end.
constexpr std::array<TurnTile, 16> kSBendLeftTiles = {{
    Tile(21927, 32, 27, 0, 2, 0, 0, kAll),
    Tile(21928, 32, 26, 0, 0, 5, kNone, S({0, 1, 4, 5, 6, 7})),
    Tile(21929, 32, 26, 0, 6, 3, kNone, S({2, 3, 4, 6, 7, 8})),
    Tile(21930, 32, 27, 0, 2, 0, kNone, kAll),
    Tile(21931, 27, 32, 2, 0, 1, kNone, kAll),
    Tile(21932, 26, 32, 0, 0, 2, kNone, S({0, 2, 4, 5, 6, 8})),
    Tile(21933, 26, 32, 6, 0, 4, kNone, S({1, 3, 4, 5, 7, 8})),
    Tile(21934, 27, 32, 2, 0, 1, 1, kAll),
    Grazed({}), Grazed({}), Grazed({}), Grazed({}), Grazed({}), Grazed({}), Grazed({}), Grazed({}),
}};
constexpr std::array<TurnTile, 16> kSBendRightTiles = {{
    Tile(21935, 32, 27, 0, 2, 0, 0, kAll),
    Tile(21936, 32, 26, 0, 6, 4, kNone, S({2, 3, 4, 6, 7, 8})),
    Tile(21937, 32, 26, 0, 0, 2, kNone, S({0, 1, 4, 5, 6, 7})),
    Tile(21938, 32, 27, 0, 2, 0, kNone, kAll),
    Tile(21939, 27, 32, 2, 0, 1, kNone, kAll),
    Tile(21940, 26, 32, 6, 0, 5, kNone, S({1, 3, 4, 5, 7, 8})),
    Tile(21941, 26, 32, 0, 0, 3, kNone, S({0, 2, 4, 5, 6, 8})),
    Tile(21942, 27, 32, 2, 0, 1, 1, kAll),
    Grazed({}), Grazed({}), Grazed({}), Grazed({}), Grazed({}), Grazed({}), Grazed({}), Grazed({}),
}};
constexpr auto kSBendLeft = TrackPairDirectionsReversed(TurnPiece<4>(kSBendLeftTiles, 16));
constexpr auto kSBendRight = TrackPairDirectionsReversed(TurnPiece<4>(kSBendRightTiles, 16));

// ---- Turns to the diagonal -----------------------------------------------------------------

// Five tiles by direction then sequence: tile 3 carries only blocks, tile 4
// only its image; every tile is wholly covered.
constexpr std::array<TurnTile, 20> kToDiagonalLeftTiles = {{
    Tile(21829, 32, 32, 0, 0, 0, 0, kAll),
    Tile(21830, 32, 16, 0, 0, 0, kNone, kAll),
    Tile(21831, 16, 16, 0, 16, 3, kNone, kAll),
    Tile(0, 0, 0, 0, 0, 5, kNone, kAll),
    Tile(21832, 16, 16, 16, 16, kNone, kNone, kAll),

    Tile(21833, 32, 32, 0, 0, 1, kNone, kAll),
    Front(Tile(21834, 16, 34, 0, 0, 1, kNone, kAll), 16, 32),
    Tile(21835, 16, 16, 16, 16, 4, kNone, kAll),
    Tile(0, 0, 0, 0, 0, 2, kNone, kAll),
    Front(Tile(21836, 18, 16, 16, 0, kNone, kNone, kAll), 16, 16),

    Tile(21837, 32, 32, 0, 0, 0, kNone, kAll),
    Tile(21838, 32, 16, 0, 16, 0, kNone, kAll),
    Tile(21839, 16, 16, 16, 0, 5, kNone, kAll),
    Tile(0, 0, 0, 0, 0, 3, kNone, kAll),
    Tile(21840, 16, 16, 0, 0, kNone, kNone, kAll),

    Tile(21841, 32, 32, 0, 0, 1, 1, kAll),
    Tile(21842, 16, 32, 16, 0, 1, kNone, kAll),
    Tile(21843, 16, 16, 0, 0, 2, kNone, kAll),
    Tile(0, 0, 0, 0, 0, 4, kNone, kAll),
    Tile(21844, 16, 16, 0, 16, kNone, kNone, kAll),
}};
constexpr std::array<TurnTile, 20> kToDiagonalRightTiles = {{
    Tile(21797, 32, 32, 0, 0, 0, 0, kAll),
    Tile(21798, 32, 16, 0, 16, 0, kNone, kAll),
    Tile(21799, 16, 16, 0, 0, 2, kNone, kAll),
    Tile(0, 0, 0, 0, 0, 4, kNone, kAll),
    Tile(21800, 16, 16, 16, 0, kNone, kNone, kAll),

    Tile(21801, 32, 32, 0, 0, 1, kNone, kAll),
    Tile(21802, 16, 32, 16, 0, 1, kNone, kAll),
    Tile(21803, 16, 16, 0, 16, 3, kNone, kAll),
    Tile(0, 0, 0, 0, 0, 5, kNone, kAll),
    Tile(21804, 16, 16, 0, 0, kNone, kNone, kAll),

    Tile(21805, 32, 32, 0, 0, 0, kNone, kAll),
    Front(Tile(21806, 34, 16, 0, 0, 0, kNone, kAll), 32, 16),
    Tile(21807, 28, 28, 4, 4, 4, kNone, kAll),
    Tile(0, 0, 0, 0, 0, 2, kNone, kAll),
    Front(Tile(21808, 16, 18, 0, 16, kNone, kNone, kAll), 16, 16),

    Tile(21809, 32, 32, 0, 0, 1, 1, kAll),
    Tile(21810, 16, 32, 0, 0, 1, kNone, kAll),
    Tile(21811, 16, 16, 16, 0, 5, kNone, kAll),
    Tile(0, 0, 0, 0, 0, 3, kNone, kAll),
    Tile(21812, 16, 16, 16, 16, kNone, kNone, kAll),
}};
constexpr auto kToDiagonalLeft = TurnPiece<5>(kToDiagonalLeftTiles, 16);
constexpr auto kToDiagonalRight = TurnPiece<5>(kToDiagonalRightTiles, 16);

// ---- Diagonal pieces -----------------------------------------------------------------------

// A diagonal piece: its image by direction, the front image's step in
// directions 0 and 2 (the others draw none), the front's box height, blocks
// above the base (at + 16) in place of plain blocks, and the clearance.
struct Diagonal {
    std::array<uint16_t, 4> image;
    uint8_t front0, front2;
    int16_t frontZ;
    bool aboveBase;
    uint8_t clearance;
};
// The blocks' styles on the side tiles 1 and 2 by direction.
constexpr uint8_t kDiagonalStyles[4][2] = {{2, 4}, {3, 5}, {4, 2}, {5, 3}};

constexpr TrackPieceRows<4> DiagonalPiece(const Diagonal& p)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow& row = piece.rows[d * 4 + s];
            if (s == kTrackDiagonalImageTile[d]) {
                row.images[0] = TrackAt(TrackBoxImage(T::Track, p.image[d], 32, 32, 3, -16, -16, 0), -16, -16);
                if (d == 0 || d == 2) {
                    const uint8_t front = d == 0 ? p.front0 : p.front2;
                    row.images[1] = TrackAt(TrackBoxImage(T::Track, static_cast<uint16_t>(p.image[d] + front), 32,
                                                          32, 1, -16, -16, p.frontZ),
                                            -16, -16);
                }
            }
            if (s == 1 || s == 2) {
                const uint8_t style = kDiagonalStyles[d][s - 1];
                row.supports[0] = p.aboveBase ? TrackBlocksAboveBase(style, 16) : TrackBlocks(style);
            }
            row.blocked = kSegmentsAll;
            row.chainOffset = 24;
            row.clearance = p.clearance;
        }
    return piece;
}

constexpr auto kDiagFlat = DiagonalPiece({{21861, 21862, 21863, 21864}, 4, 3, 27, false, 32});
constexpr auto kDiagFlatToGentle = DiagonalPiece({{21867, 21868, 21869, 21870}, 4, 3, 35, false, 48});
constexpr auto kDiagGentleToFlat = DiagonalPiece({{21873, 21874, 21875, 21876}, 4, 3, 35, true, 56});
constexpr auto kDiagGentle = DiagonalPiece({{21879, 21880, 21881, 21882}, 4, 3, 43, true, 56});
constexpr auto kDiagGentleToFlatDown = DiagonalPiece({{21869, 21870, 21867, 21868}, 3, 4, 35, false, 48});
constexpr auto kDiagGentleDown = DiagonalPiece({{21881, 21882, 21879, 21880}, 3, 4, 43, true, 56});
// The falling transition to flat: its first tile in direction 0 clears less.
constexpr TrackPieceRows<4> FlatToGentleDown()
{
    TrackPieceRows<4> piece = DiagonalPiece({{21875, 21876, 21873, 21874}, 3, 4, 35, true, 56});
    piece.rows[0].clearance = 48;
    return piece;
}
constexpr auto kDiagFlatToGentleDown = FlatToGentleDown();

// ---- The map -------------------------------------------------------------------------------

constexpr auto kRide53PaintMap = TrackPaintMap<kTrackTypes>()
                                     .Draw(0, kTrackRowGroup<kFlat>)
                                     .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
                                     .Draw(4, kTrackRowGroup<kGentle>)
                                     .Draw(6, kTrackRowGroup<kFlatToGentle>)
                                     .Draw(9, kTrackRowGroup<kGentleToFlat>)
                                     .Draw(99, kTrackRowGroup<kPiece99>)
                                     .StandardDescents()
                                     .Draw(17, kTrackRowGroup<kQuarter7>)
                                     .Draw(43, kTrackRowGroup<kQuarter4>)
                                     .Draw(38, kTrackRowGroup<kSBendLeft>)
                                     .Draw(39, kTrackRowGroup<kSBendRight>)
                                     .Draw(133, kTrackRowGroup<kToDiagonalLeft>)
                                     .Draw(134, kTrackRowGroup<kToDiagonalRight>)
                                     .Draw(141, kTrackRowGroup<kDiagFlat>)
                                     .Draw(142, kTrackRowGroup<kDiagGentle>)
                                     .Draw(144, kTrackRowGroup<kDiagFlatToGentle>)
                                     .Draw(147, kTrackRowGroup<kDiagGentleToFlat>)
                                     .Draw(148, kTrackRowGroup<kDiagGentleDown>)
                                     .Draw(150, kTrackRowGroup<kDiagFlatToGentleDown>)
                                     .Draw(153, kTrackRowGroup<kDiagGentleToFlatDown>)
                                     .StandardMirrors();

constexpr TrackImageRange kRide53Images[] = {{21645, 21958}, kTrackStationEdgeImages};

} // namespace

const TrackPieceTable kRide53PaintTable = kRide53PaintMap.Table(kRide53Images, std::size(kRide53Images));
