// Ride type 19: a steel track on single posts, the sister of ride type 1 with
// pictures of its own. Level track, slopes and banks (the level track's and
// the slopes' chain-lift pictures beside them), stations over a floor,
// seven-tile and four-tile quarter turns (level, banked, climbing and
// falling), S-bends, vertical loops, half loops, steep three-tile turns into
// the upside-down track, U-turns over two quarter turns, one-tile steep
// turns, the four-tile bends between level and steep track, the turns onto
// the diagonal and two sets of diagonal pieces, track type 114 on its plate
// with its signal and the block piece 216. Images stand in boxes at image
// offset (0, 0); the banked pieces lift some directions' images into thin
// walls and lids 27 above the track. Falling pieces, left turns and pieces
// run from their far end are drawn as their twins.
//
// Sections: helpers; one-tile pieces; loops and half loop; one-tile steep
// turns; the bends between level and steep track; the map. The station,
// 114, the banked and sloped turns, the steep three-tile turns, the U-turns'
// quarters, the turns onto the diagonal and the diagonal pieces are the
// layouts of ride1_shapes.h; the quarter turns and shifts those of
// ride10_shapes.h.
#include <array>
#include <iterator>

#include "draw/track/ride10_shapes.h"
#include "draw/track/ride1_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using namespace single_post;

constexpr int kTrackTypes = 217;

// ---- Helpers -----------------------------------------------------------------------------

// An image run by direction: base + d.
constexpr std::array<uint16_t, 4> Run(uint16_t base)
{
    return {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)};
}
// The track image of a straight tile: 32 x 20 (20 x 32 along y) boxed 6 in.
constexpr TrackImage Straight(uint16_t image, bool alongY, uint8_t lz = 4)
{
    return alongY ? Box(image, 20, 32, lz, 6, 0, 0) : Box(image, 32, 20, lz, 0, 6, 0);
}
// A thin upright wall along the far edge, lz high.
constexpr TrackImage ThinWall(uint16_t image, bool alongY, uint8_t lz)
{
    return alongY ? Box(image, 1, 32, lz, 27, 0, 0) : Box(image, 32, 1, lz, 0, 27, 0);
}
// Direction sets as bit masks.
constexpr uint8_t kDirs01 = 0b0011;
constexpr uint8_t kDirs12 = 0b0110;
constexpr uint8_t kDirs23 = 0b1100;
constexpr bool In(uint8_t mask, int d) { return ((mask >> d) & 1) != 0; }

// ---- One-tile pieces ---------------------------------------------------------------------

// A one-tile piece: its images and chain-lift offsets by direction, the
// checkered post's extra, tunnels and clearance from the shape; in some
// directions a second image (first + step, chain lift included) in the thin
// wall, secondZ high, or the one image drawn in that wall.
struct OneTile {
    std::array<uint16_t, 4> images;
    uint8_t extra;
    const TrackStandardShape& shape;
    std::array<uint8_t, 4> chain = {0, 0, 0, 0};
    uint8_t secondDirections = 0;
    uint8_t step = 0;
    uint8_t secondZ = 0;
    uint8_t wallDirections = 0;
    uint8_t wallZ = 0;
};
constexpr TrackPieceRows<1> OneTilePiece(const OneTile& p)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        const bool alongY = (d & 1) != 0;
        const uint16_t image = p.images[static_cast<size_t>(d)];
        TrackTileRow row{};
        row.images[0] = In(p.wallDirections, d) ? ThinWall(image, alongY, p.wallZ) : Straight(image, alongY);
        if (In(p.secondDirections, d))
            row.images[1] = ThinWall(static_cast<uint16_t>(image + p.step), alongY, p.secondZ);
        row.supports[0] = TrackCheckeredPost(4, kPostType, p.extra);
        row.blocked = TrackSegmentsAlong(d);
        row.chainOffset = p.chain[static_cast<size_t>(d)];
        return row;
    });
}

constexpr std::array<uint8_t, 4> kSlopeChain = {28, 28, 28, 28};

// The block piece (216): the stations' end track, two on while element byte
// 1 bit 5 is set, on a post on every tile.
constexpr TrackPieceRows<1> BlockPiece()
{
    return TrackStandardPiece(kTrackShapeLevel, [](int d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow row{};
        row.images[0] = Straight(alongY ? 16268 : 16267, alongY);
        row.supports[0] = TrackPost(4, kPostType);
        row.blocked = TrackSegmentsAlong(d);
        row.altOffset = 2;
        return row;
    });
}
// By track type: images by direction, the post's extra, the shape (tunnels
// and clearance), then the lift chain and thin walls.
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, OneTilePiece({{16259, 16260, 16259, 16260}, 0, kTrackShapeLevel, {2, 2, 4, 4}})},
    {4, OneTilePiece({Run(16321), 8, kTrackShapeGentle, kSlopeChain})},
    {5, OneTilePiece({Run(16337), 32, kTrackShapeSteep, kSlopeChain, 0, 0, 0, kDirs12, 99})},
    {6, OneTilePiece({Run(16313), 3, kTrackShapeLevelToGentle, kSlopeChain})},
    {7, OneTilePiece({Run(16325), 12, kTrackShapeGentleSteep, kSlopeChain, kDirs12, 3, 67})},
    {8, OneTilePiece({Run(16331), 20, kTrackShapeGentleSteep, kSlopeChain, kDirs12, 3, 67})},
    {9, OneTilePiece({Run(16317), 6, kTrackShapeGentleToLevel, kSlopeChain})},
    {18, OneTilePiece({Run(16273), 0, kTrackShapeLevel, {}, kDirs01, 8, 27})},
    {19, OneTilePiece({Run(16277), 0, kTrackShapeLevel, {}, kDirs23, 4, 27})},
    {24, OneTilePiece({Run(16285), 3, kTrackShapeLevelToGentle, {}, kDirs01, 4, 35})},
    {25, OneTilePiece({Run(16291), 3, kTrackShapeLevelToGentle, {}, kDirs23, 2, 35})},
    {26, OneTilePiece({Run(16297), 6, kTrackShapeGentleToLevel, {}, kDirs01, 4, 35})},
    {27, OneTilePiece({Run(16303), 6, kTrackShapeGentleToLevel, {}, kDirs23, 2, 35})},
    {32, OneTilePiece({Run(16309), 0, kTrackShapeLevel, {}, 0, 0, 0, kDirs01, 27})},
    {99, OneTilePiece({{16265, 16266, 16265, 16266}, 0, kTrackShapeLevel})},
    {216, BlockPiece()},
});

// ---- Stations, turns, shifts -------------------------------------------------------------

constexpr TrackStationScheme kStation = Station(16271, 16267, 0);
constexpr TrackSignalTrack kSignalTrack = SignalTrack(16259, 1, 0);

// The seven-tile quarter turns: level, banked, climbing and falling.
constexpr auto kLargeTurns = TrackTypePieces<TrackPieceRows<7>>({
    {17, PostTrackPiece<7>(kPostTrackLargeTurn, Style(16369, true))},
    {23, LargeBankedTurn(16389)},
    {35, SlopedLargeTurn(16525, true, true, 0)},
    {37, SlopedLargeTurn(16545, false, true, 0)},
});

// The shifts (38 left, 39 right) number their images base + 4d + tile in
// directions 0 and 1; a tile whose box lies at (0, 0, 0) is a plain image.
// Directions 2 and 3 read them backwards.
template <size_t C = 0>
constexpr TrackPieceRows<4> Shift(const std::array<PostTrackTile, 16>& layout, uint16_t base,
                                  const std::array<PostTrackPostChange, C>& posts = {})
{
    TrackPieceRows<4> piece = PostTrackPiece<4>(layout, Style(base, true), posts);
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackImage& image = piece.rows[static_cast<size_t>(d * 4 + s)].images[0];
            image.image = static_cast<uint16_t>(base + 4 * d + s);
            if (image.bx == 0 && image.by == 0 && image.bz == 0)
                image.call = TrackImageCall::Plain;
        }
    return TrackPairDirectionsReversed(piece);
}
constexpr std::array<PostTrackPostChange, 1> kShiftLeftPosts = {{{1, 1, 0, 1}}};

// The four-tile quarter turns (level, banked, climbing, falling) and the shifts.
constexpr auto kFourTileTurns = TrackTypePieces<TrackPieceRows<4>>({
    {43, PostTrackPiece<4>(kPostTrackSmallTurn, Style(16411, true))},
    {45, SmallBankedTurn(16423)},
    {47, SlopedSmallTurn(16565, true, 0)},
    {49, SlopedSmallTurn(16573, false, 0)},
    {38, Shift(kPostTrackShiftLeft, 16437, kShiftLeftPosts)},
    {39, Shift(kPostTrackShiftRight, 16445)},
});

constexpr auto kSteepTurns =
    TrackTypePieces<TrackPieceRows<3>>({{58, SteepTurnLeft(16645)}, {59, SteepTurnRight(16657)}});

// The U-turns' quarters: first image, posts' extras and tunnels' offsets on
// a quarter's first and last tile.
constexpr auto kSmallRising = SmallQuarters({16497, 2, 6, 0, 8});
constexpr auto kSmallFalling = SmallQuarters({16511, 6, 2, 8, 0});
constexpr auto kLargeRising = LargeQuarters({16453, 1, 7, 0, 8});
constexpr auto kLargeFalling = LargeQuarters({16475, 7, 1, 8, 0});
// A turn whose set runs forwards starts on its own direction's quarter; one
// whose set runs backwards on the next direction's, each quarter read from its far end.
constexpr auto kSmallUTurns = TrackHalfTurns(kSmallRising, kSmallFalling);
constexpr auto kLargeUTurns = TrackHalfTurns(kLargeRising, kLargeFalling);

// The turns onto the diagonal, plain and banked.
constexpr auto kToDiagonals = TrackTypePieces<TrackPieceRows<5>>({
    {133, ToDiagonalLeft(16775)},
    {134, ToDiagonalRight(16759)},
    {137, BankedToDiagonalLeft(16807)},
    {138, BankedToDiagonalRight(16791)},
});

// The level and sloped diagonals (141-153), their chain-lift pictures 62 on.
constexpr auto kDiagonals =
    Diagonals({Run(16669), Run(16681), Run(16693), Run(16673), Run(16685), Run(16689), Run(16677)}, 62);
// The banked diagonals (158-171).
constexpr auto kBankedDiagonals = BankedDiagonals({{Run(16701), 16705}, {Run(16706), 16710}, {Run(16721), 16725},
                                                   {Run(16726), 16730}, {Run(16711), 16715}, {Run(16716), 16720},
                                                   Run(16697)});

// ---- Loops and half loop -----------------------------------------------------------------

constexpr TrackTunnel kLow0 = TrackTn(0, 1, -8);
constexpr TrackTunnel kLow1 = TrackTn(1, 1, -8);

// The vertical loops (40 to the left, 41 to the right) in directions 0 and
// 1; tiles 4 and 5 draw nothing. The top tiles' images stand 32 up.
constexpr auto kLoopLeft = ReadBackwards<10>({{
    Row(Img(16597, 0, 6, 32, 20, 4), 8, S({0, 1, 4, 5, 6, 7}), kLow0, 56),            // direction 0
    Row(Img(16598, 0, 0, 32, 26, 4), 20, S({0, 1, 4, 5, 6, 7}), kNo, 72),
    Row(Box(16599, 3, 16, 120, 16, 0, 0), kNoPost, S({1, 4, 5, 7}), kNo, 168),
    Row(Img(16600, 0, 0, 32, 16, 4, 32), kNoPost, S({0, 1, 4, 5, 6, 7}), kNo, 48),
    Clear(48),
    Clear(48),
    Row(Img(16601, 0, 16, 32, 16, 4, 32), kNoPost, S({2, 3, 4, 6, 7, 8}), kNo, 48),
    Row(Box(16602, 4, 16, 120, 10, 16, 0), kNoPost, S({2, 4, 6, 8}), kNo, 168),
    Row(Img(16603, 0, 6, 32, 26, 4), 16, S({2, 3, 4, 6, 7, 8}), kNo, 72),
    Row(Img(16604, 0, 6, 32, 20, 4), 8, S({2, 3, 4, 6, 7, 8}), kNo, 56),
    Row(Img(16605, 6, 0, 20, 32, 4), 8, S({0, 2, 4, 5, 6, 8}), kNo, 56),              // direction 1
    Row(Img(16606, 14, 0, 2, 32, 64), 15, S({0, 2, 4, 5, 6, 8}), kNo, 72),
    Row(Box(16607, 16, 3, 120, 0, 12, 0), kNoPost, S({0, 4, 5, 6}), kNo, 168),
    Row(Img(16608, 0, 0, 16, 32, 4, 32), kNoPost, S({0, 2, 4, 5, 6, 8}), kNo, 48),
    Clear(48),
    Clear(48),
    Row(Img(16609, 16, 0, 16, 32, 4, 32), kNoPost, S({1, 3, 4, 5, 7, 8}), kNo, 48),
    Row(Box(16610, 16, 2, 120, 16, 16, 0), kNoPost, S({3, 4, 7, 8}), kNo, 168),
    Row(Img(16611, 6, 0, 26, 32, 4), 10, S({1, 3, 4, 5, 7, 8}), kNo, 72),
    Row(Img(16612, 6, 0, 20, 32, 8), 6, S({1, 3, 4, 5, 7, 8}), kLow1, 56),
}});
constexpr auto kLoopRight = ReadBackwards<10>({{
    Row(Img(16628, 0, 6, 32, 20, 8), 8, S({0, 2, 4, 6, 7}), kLow0, 56),               // direction 0
    Row(Img(16627, 0, 6, 32, 26, 4), 8, S({0, 2, 4, 6, 7}), kNo, 72),
    Row(Box(16626, 2, 16, 120, 16, 16, 0), kNoPost, S({1, 4, 5, 7}), kNo, 168),
    Row(Img(16625, 0, 16, 32, 16, 4, 32), kNoPost, S({2, 3, 4, 6, 7, 8}), kNo, 48),
    Clear(48),
    Clear(48),
    Row(Img(16624, 0, 0, 32, 16, 4, 32), kNoPost, S({0, 1, 4, 5, 6, 7}), kNo, 48),
    Row(Box(16623, 3, 16, 120, 12, 0, 0), kNoPost, S({0, 4, 5, 6}), kNo, 168),
    Row(Img(16622, 0, 14, 32, 2, 64), 12, S({0, 1, 4, 5, 6, 7}), kNo, 72),
    Row(Img(16621, 0, 6, 32, 20, 4), 8, S({0, 1, 4, 5, 6, 7}), kNo, 56),
    Row(Img(16620, 6, 0, 20, 32, 4), 8, S({1, 3, 4, 5, 7, 8}), kNo, 56),              // direction 1
    Row(Img(16619, 6, 0, 26, 32, 4), 16, S({1, 3, 4, 5, 7, 8}), kNo, 72),
    Row(Box(16618, 16, 4, 120, 16, 10, 0), kNoPost, S({1, 4, 5, 7}), kNo, 168),
    Row(Img(16617, 16, 0, 16, 32, 4, 32), kNoPost, S({1, 3, 4, 5, 7, 8}), kNo, 48),
    Clear(48),
    Clear(48),
    Row(Img(16616, 0, 0, 16, 32, 4, 32), kNoPost, S({0, 2, 4, 5, 6, 8}), kNo, 48),
    Row(Box(16615, 16, 2, 120, 0, 16, 0), kNoPost, S({2, 4, 6, 8}), kNo, 168),
    Row(Img(16614, 0, 0, 26, 32, 4), 20, S({0, 2, 4, 5, 6, 8}), kNo, 72),
    Row(Img(16613, 6, 0, 20, 32, 4), 8, S({0, 2, 4, 5, 6, 8}), kLow1, 56),
}});

// The half loop up (56); the half loop down (57) is it run backwards.
constexpr TrackPieceRows<4> kHalfLoop = {{{
    Row(Img(16629, 0, 6, 32, 20, 4), 8, S({4, 6, 7}), kLow0, 56),                     // direction 0
    Row(Box(16630, 32, 20, 4, 0, 6, 0), 20, kAll, kNo, 72),
    Row(Img(16631, 16, 0, 2, 16, 120), kNoPost, S({1, 3, 4, 5, 7, 8}), kNo, 168),
    Row(Img(16632, 0, 0, 32, 16, 4, 32), kNoPost, S({4, 6, 7}), TrackTn(0, 0), 48),
    Row(Img(16637, 6, 0, 20, 32, 12), 8, S({4, 5, 8}), kNo, 56),                      // direction 1
    Row(TrackAt(Box(16638, 20, 3, 64, 6, 28, 0), 14, 0), 15, kAll, kNo, 72),
    Row(TrackAt(Box(16639, 16, 3, 120, 0, 12, 0), 0, 12), kNoPost, S({0, 4, 5, 6, 7}), kNo, 168),
    Row(Img(16640, 0, 0, 16, 32, 4, 32), kNoPost, S({4, 5, 8}), kNo, 48),
    Row(Img(16636, 0, 6, 32, 20, 10), 8, S({4, 6, 7}), kNo, 56),                      // direction 2
    Row(TrackAt(Box(16635, 3, 20, 64, 28, 6, 0), 0, 6), 16, kAll, kNo, 72),
    Row(Img(16634, 10, 16, 4, 12, 120), kNoPost, S({0, 2, 4, 5, 6, 8}), kNo, 168),
    Row(Img(16633, 0, 16, 32, 12, 4, 32), kNoPost, S({4, 6, 7}), kNo, 48),
    Row(Img(16644, 6, 0, 20, 32, 8), 8, S({4, 5, 8}), kLow1, 56),                     // direction 3
    Row(Img(16643, 6, 0, 20, 32, 4), 16, kAll, kNo, 72),
    Row(TrackAt(Box(16642, 16, 2, 120, 6, 15, 0), 16, 16), kNoPost, S({2, 3, 4, 6, 7, 8}), kNo, 168),
    Row(Img(16641, 16, 0, 12, 32, 4, 32), kNoPost, S({4, 5, 8}), TrackTn(1, 0), 48),
}}};

// ---- One-tile steep turns ----------------------------------------------------------------

// The one-tile turns that climb 64 (96 to the right, drawn from set A; 98 to
// the left falling, from set B): the track and a lid 99 above it (image +
// 4), every segment, no post, up to two tunnels (side 0 first), clearance 104.
struct SteepTurnTile {
    uint16_t image;
    TrackTunnel first, second;
};
constexpr TrackPieceRows<1> OneTileSteepTurn(const std::array<SteepTurnTile, 4>& tiles)
{
    TrackPieceRows<1> piece{};
    for (size_t d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[d];
        row.images[0] = Box(tiles[d].image, 28, 28, 4, 2, 2, 0);
        row.images[1] = Box(static_cast<uint16_t>(tiles[d].image + 4), 28, 28, 2, 2, 2, 99);
        row.blocked = kAll;
        row.tunnels[0] = tiles[d].first;
        row.tunnels[1] = tiles[d].second;
        row.clearance = 104;
    }
    return piece;
}
constexpr auto kOneTileSteepTurns = TrackTypePieces<TrackPieceRows<1>>({
    {96, OneTileSteepTurn({{
             {16581, TrackTn(0, 1, -8), TrackTn(1, 1, 56)},
             {16582, TrackTn(0, 2, 56), kNo},
             {16583, kNo, kNo},
             {16584, TrackTn(1, 1, -8), kNo},
         }})},
    {98, OneTileSteepTurn({{
             {16589, TrackTn(0, 1, 56), TrackTn(1, 1, -8)},
             {16590, TrackTn(0, 2, -8), kNo},
             {16591, kNo, kNo},
             {16592, TrackTn(1, 1, 56), kNo},
         }})},
});

// ---- Bends between level and steep track -------------------------------------------------

// The four-tile bends from level track into the steep climb (118) and from
// the steep climb to level (119): images base + 4d + tile along the axis,
// the steep end seen in directions 1 and 2 in a wall 99 high; a checkered
// post of the tile's extra, the axis's segments, a tunnel on the piece's
// first tile in directions 0 and 3 and on its last in directions 1 and 2.
struct BendTile {
    uint8_t extra, clearance;
};
struct Bend {
    uint16_t base;
    std::array<BendTile, 4> tiles;
    int steepTile;
    TrackTunnel firstTunnel[2];   // directions 0 and 3
    TrackTunnel lastTunnel[2];    // directions 1 and 2
};
constexpr TrackPieceRows<4> BendPiece(const Bend& p)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const bool alongY = (d & 1) != 0;
            const uint16_t image = static_cast<uint16_t>(p.base + 4 * d + s);
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 4 + s)];
            const bool wall = s == p.steepTile && (d == 1 || d == 2);
            row.images[0] = wall ? ThinWall(image, alongY, 99) : Straight(image, alongY);
            row.supports[0] = TrackCheckeredPost(4, kPostType, p.tiles[static_cast<size_t>(s)].extra);
            row.blocked = TrackSegmentsAlong(d);
            if (s == 0 && (d == 0 || d == 3))
                row.tunnels[0] = p.firstTunnel[d == 0 ? 0 : 1];
            if (s == 3 && (d == 1 || d == 2))
                row.tunnels[0] = p.lastTunnel[d == 1 ? 0 : 1];
            row.clearance = p.tiles[static_cast<size_t>(s)].clearance;
        }
    return piece;
}
// the first image, the tiles' (post extra, clearance), the steep tile, the tunnels
constexpr auto kBends = TrackTypePieces<TrackPieceRows<4>>({
    {118, BendPiece({16823, {{{3, 48}, {7, 48}, {9, 64}, {18, 80}}}, 3, {TrackTn(0, 6), TrackTn(1, 6)},
                     {TrackTn(1, 8, 24), TrackTn(0, 8, 24)}})},
    {119, BendPiece({16839, {{{20, 80}, {16, 80}, {13, 56}, {5, 40}}}, 0, {TrackTn(0, 7), TrackTn(1, 7)},
                     {TrackTn(1, 6, 8), TrackTn(0, 6, 8)}})},
});

// ---- The map -----------------------------------------------------------------------------

constexpr TrackPaintMap<kTrackTypes> MakeMap()
{
    TrackPaintMap<kTrackTypes> map;
    map.DrawPieces<kOneTiles, kLargeTurns, kFourTileTurns, kSteepTurns, kSmallUTurns, kLargeUTurns,
                   kOneTileSteepTurns, kBends, kToDiagonals>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(40, kTrackRowGroup<kLoopLeft>)
        .Draw(41, kTrackRowGroup<kLoopRight>)
        .Draw(56, kTrackRowGroup<kHalfLoop>)
        .Draw(114, kTrackSignalGroup<kSignalTrack>)
        .DrawRun<kDiagonals>(141)
        .DrawRun<kBankedDiagonals>(158)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide19PaintMap = MakeMap();
constexpr TrackImageRange kRide19Images[] = {
    {16259, 16854},              // the ride type's own pieces
    kTrackStationEdgeImages,     // station edges, platform edges and end pieces
    kTrackStationPlateImages,    // the station floors
    kTrackPlateImages,           // 114's base plate
    kTrackSignalImageRange,      // 114's posts and signal
};

} // namespace

const TrackPieceTable kRide19PaintTable = kRide19PaintMap.Table(kRide19Images, std::size(kRide19Images));
