// Ride type 74: steel track on thin posts, drawn from ride type 4's pictures
// and layouts (ride90_shapes.h) with lift-chain pictures of its own, and the
// pieces ride type 4 lacks: the steep one-tile slopes, whose upright pictures
// stand in thin boxes, the steep diagonals, and a block-supported straight
// and pair of seven-tile quarter turns with a wall or a lid over the plate
// (the pieces ride type 79 draws, ride79_shapes.h). Only the level track, the
// gentle one-tile slopes and the level and gentle diagonals show a lift
// chain; every multi-tile piece draws the same with or without one.
//
// Sections: level track and stations; one-tile pieces; multi-tile pieces;
// diagonal pieces; the map.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "draw/track/ride79_shapes.h"
#include "draw/track/ride90_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using namespace ride90_shapes;

// ---- Level track and stations ------------------------------------------------------------

// The level pieces; the plain level track's lift-chain pictures are 176 on.
constexpr auto kLevel = LevelPiece(27854, 27855, 176, 0);
constexpr auto kLevel99 = LevelPiece(28238, 28239, 0, 0);
constexpr auto kLevel216 = LevelPiece(28240, 28241, 0, 2);

// The station on two posts of type 3, its track set in 6 across the floor;
// the end piece draws the same track.
constexpr TrackStationScheme kStation = TrackStationSchemeOnPosts({2, {28236, 28237}, {28236, 28237}, 0, true, 6});

// ---- One-tile pieces ---------------------------------------------------------------------

// Sets the rows' lift-chain offsets so that a chain-lift element draws the
// pictures given by direction in place of the plain ones.
constexpr TrackPieceRows<1> WithChainImages(TrackPieceRows<1> piece, const std::array<uint16_t, 4>& chain)
{
    for (size_t d = 0; d < 4; ++d)
        piece.rows[d].chainOffset = static_cast<uint8_t>(chain[d] - piece.rows[d].images[0].image);
    return piece;
}

// The one-tile pieces ride type 74 draws as ride type 4 does; the gentle
// slopes with its own lift-chain pictures.
constexpr std::array<uint8_t, 10> kOneTileTypes = {{4, 6, 9, 18, 19, 24, 25, 26, 27, 32}};
constexpr std::array<std::array<uint16_t, 4>, 3> kOneTileChainImages = {{
    {{28040, 28041, 28042, 28043}},     // 4
    {{28032, 28033, 28034, 28035}},     // 6
    {{28036, 28037, 28038, 28039}},     // 9
}};
constexpr std::array<TrackPieceRows<1>, 10> OneTiles()
{
    std::array<TrackPieceRows<1>, 10> pieces = OneTilesOf(kSet4, kOneTileTypes);
    for (size_t i = 0; i < kOneTileChainImages.size(); ++i)
        pieces[i] = WithChainImages(pieces[i], kOneTileChainImages[i]);
    return pieces;
}
constexpr auto kOneTiles = OneTiles();

// The steep one-tile pieces: by direction the image (and the second one
// where the slope stands upright), the post's extra, the tunnel. Along x
// and in direction 3 the picture is added plainly over the track's box;
// in directions 1 and 2 in thin boxes set in across the tile.
struct SteepRow {
    uint16_t image, second;     // second 0: one picture
    uint8_t extra;
    TrackTunnel tunnel;
};
struct SteepPiece {
    uint8_t trackType;
    uint8_t clearance;
    uint8_t lz;                 // the thin boxes' height
    uint8_t length, from;       // their length along the track and where they start
    uint8_t width, at;          // the first box's width across the track and where it starts
    uint8_t secondWidth, secondAt;
    SteepRow rows[4];
};
inline constexpr std::array<SteepPiece, 3> kSteepPieces = {{
    {5, 104, 76, 1, 29, 10, 10, 0, 0,
     {{27857, 0, 35, Tn(0, 1, -8)}, {27869, 0, 29, Tn(1, 2, 56)}, {27861, 0, 25, Tn(0, 2, 56)},
      {27871, 0, 32, Tn(1, 1, -8)}}},
    {7, 72, 44, 32, 0, 10, 10, 2, 4,
     {{27859, 0, 12, Tn(0, 1, -8)}, {27902, 27873, 12, Tn(1, 2, 24)}, {27900, 27863, 12, Tn(0, 2, 24)},
      {27875, 0, 14, Tn(1, 1, -8)}}},
    {8, 72, 44, 32, 0, 10, 10, 2, 4,
     {{27867, 0, 20, Tn(0, 1, -8)}, {27903, 27879, 20, Tn(1, 2, 24)}, {27901, 27865, 20, Tn(0, 2, 24)},
      {27877, 0, 20, Tn(1, 1, -8)}}},
}};
constexpr TrackPieceRows<1> Steep(const SteepPiece& p)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const SteepRow& r = p.rows[d];
        const bool alongX = (d & 1) == 0;
        TrackTileRow& row = piece.rows[d];
        if (d == 0 || d == 3) {
            row.images[0] = alongX ? TrackPlainImage(T::Track, r.image, 0, 6, 32, 20, 2)
                                   : TrackPlainImage(T::Track, r.image, 6, 0, 20, 32, 2);
        } else {
            // Direction 1 runs along y: the box lies across x; direction 2 the other way.
            const bool acrossX = d == 1;
            const auto box = [&](uint16_t image, uint8_t width, uint8_t at) {
                const auto a = static_cast<int8_t>(at);
                const auto f = static_cast<int8_t>(p.from);
                TrackImage i = acrossX ? TrackBoxImage(T::Track, image, width, p.length, p.lz, a, f, 0)
                                       : TrackBoxImage(T::Track, image, p.length, width, p.lz, f, a, 0);
                i.ox = acrossX ? 6 : 0;
                i.oy = acrossX ? 0 : 6;
                return i;
            };
            row.images[0] = box(r.image, p.width, p.at);
            if (r.second != 0)
                row.images[1] = box(r.second, p.secondWidth, p.secondAt);
        }
        row.supports[0] = TrackCheckeredPost(4, kSet4.TypeOfDirection(d), r.extra);
        row.blocked = AlongSegments(d);
        row.tunnels[0] = r.tunnel;
        row.clearance = p.clearance;
    }
    return piece;
}
constexpr std::array<TrackPieceRows<1>, 3> kSteep = {{Steep(kSteepPieces[0]), Steep(kSteepPieces[1]),
                                                      Steep(kSteepPieces[2])}};

// ---- Multi-tile pieces -------------------------------------------------------------------

// Ride type 4's multi-tile pieces, without its lift chain on the sloped turns.
template <size_t N>
constexpr void DropChain(TrackPieceRows<N>& piece)
{
    for (TrackTileRow& row : piece.rows)
        row.chainOffset = 0;
}
constexpr MultiTilePieces MultiTiles()
{
    MultiTilePieces p = MultiTilePiecesOf(kSet4);
    DropChain(p.smallTurnUp);
    DropChain(p.smallTurnDown);
    return p;
}
constexpr MultiTilePieces kMultiTile = MultiTiles();

// ---- Diagonal pieces ---------------------------------------------------------------------

// The diagonals ride type 4 draws too: the level and gentle ones show the
// lift-chain pictures 72 on. The steep ones follow the same layouts with
// pictures of their own and no lift chain.
constexpr std::array<uint8_t, 21> kDiagonalTypes = {{141, 142, 144, 147, 148, 150, 153, 158, 159, 160, 161,
                                                     162, 163, 164, 165, 166, 167, 168, 169, 170, 171}};
struct SteepDiagonal {
    uint8_t trackType;
    std::array<uint16_t, 4> images;
};
constexpr std::array<SteepDiagonal, 6> kSteepDiagonals = {{
    {143, {{28270, 28271, 28272, 28273}}},
    {145, {{28262, 28263, 28264, 28265}}},
    {146, {{28266, 28267, 28268, 28269}}},
    {149, {{28272, 28273, 28270, 28271}}},
    {151, {{28268, 28269, 28266, 28267}}},
    {152, {{28264, 28265, 28262, 28263}}},
}};
constexpr std::array<TrackPieceRows<4>, 21> Diagonals()
{
    std::array<TrackPieceRows<4>, 21> pieces = DiagonalsOf(kSet4, kDiagonalTypes);
    for (TrackPieceRows<4>& piece : pieces)
        for (TrackTileRow& row : piece.rows)
            if (row.chainOffset != 0)
                row.chainOffset = 72;
    return pieces;
}
constexpr std::array<TrackPieceRows<4>, 6> SteepDiagonals()
{
    std::array<TrackPieceRows<4>, 6> pieces{};
    for (size_t i = 0; i < kSteepDiagonals.size(); ++i) {
        size_t p = 0;
        while (kDiagonalPieces.at(p).trackType != kSteepDiagonals[i].trackType)
            ++p;
        DiagonalPiece piece = kDiagonalPieces[p].piece;
        for (size_t d = 0; d < 4; ++d)
            piece.images4[d] = kSteepDiagonals[i].images[d];
        piece.chain = false;
        pieces[i] = Diagonal(kSet4, piece);
    }
    return pieces;
}
constexpr auto kDiagonals = Diagonals();
constexpr auto kSteepDiagonalRows = SteepDiagonals();

// ---- The map ---------------------------------------------------------------------------------

template <const auto& Piece>
constexpr const TrackPaintGroup& Rows = kTrackRowGroup<Piece>;

constexpr int kRide74TrackTypes = 217;
constexpr TrackPaintMap<kRide74TrackTypes> MakeMap()
{
    TrackPaintMap<kRide74TrackTypes> map;
    DrawMultiTilePieces<kMultiTile>(map);
    map.DrawEach<kOneTiles>(kOneTileTypes)
        .DrawEach<kSteep>(kSteepPieces)
        .DrawEach<kDiagonals>(kDiagonalTypes)
        .DrawEach<kSteepDiagonalRows>(kSteepDiagonals)
        .Draw(0, Rows<kLevel>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(68, Rows<ride79::kStraight>)
        .Draw(81, Rows<ride79::kQuarterLeft>)
        .Draw(82, Rows<ride79::kQuarterRight>)
        .Draw(99, Rows<kLevel99>)
        .Draw(216, Rows<kLevel216>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide74PaintMap = MakeMap();
constexpr TrackImageRange kRide74Images[] = {
    {27854, 28431},              // the pieces drawn as ride type 4's, and the steep ones
    {20859, 20866},              // the block-supported straight
    {20927, 20986},              // the block-supported quarter turns
    kTrackStationEdgeImages,
    kTrackStationFloorImages,
};

} // namespace

const TrackPieceTable kRide74PaintTable = kRide74PaintMap.Table(kRide74Images, std::size(kRide74Images));
