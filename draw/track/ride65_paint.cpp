// Ride type 65: rails at the element's height, one image a tile, every tile
// on block supports. The flat piece and the slopes have lift-chain pictures;
// the slopes end their block columns with a top piece. Stations lay the
// rails over a base image. The descending slopes, the left turns, the second
// six-tile piece and directions 2 and 3 of the S-bends are drawn as their twins.
#include <array>
#include <iterator>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr TrackTunnel Tn(uint8_t side, uint8_t type, int8_t offset = 0) { return TrackTn(side, type, offset); }
constexpr uint16_t S(std::initializer_list<int> segments) { return TrackSegments(segments); }

// The box of a straight tile: 32 x 27 x 3 at (0, 2, 0) along x, 27 x 32 x 3 at (2, 0, 0) along y.
constexpr TrackImage Straight(int direction, uint16_t image)
{
    return (direction & 1) ? TrackBoxImage(T::Track, image, 27, 32, 3, 2, 0, 0)
                           : TrackBoxImage(T::Track, image, 32, 27, 3, 0, 2, 0);
}

// ---- One-tile pieces -----------------------------------------------------------------------

// A straight tile on blocks of its axis (with a top piece by direction), every
// segment, its tunnel by direction and its clearance. Slopes in directions 1
// and 2 make their image the top piece's parent.
struct OneTile {
    uint16_t images[4];
    uint8_t chainOffset;
    uint8_t topPieces[4];
    TrackTunnel tunnels[4];
    uint8_t clearance;
    bool slope;
};
constexpr TrackPieceRows<1> Piece(const OneTile& p)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[d];
        row.images[0] = Straight(d, p.images[d]);
        if (p.slope && (d == 1 || d == 2))
            row.images[0].flags = kTrackImageTopParent;
        row.supports[0] = TrackBlocks(static_cast<uint8_t>(d & 1), p.topPieces[d]);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = p.tunnels[d];
        row.clearance = p.clearance;
        row.chainOffset = p.chainOffset;
    }
    return piece;
}
#define LEVEL {Tn(0, 6), Tn(1, 6), Tn(0, 6), Tn(1, 6)}
constexpr auto kFlat99 = Piece({{21545, 21546, 21545, 21546}, 0, {}, LEVEL, 32, false});                   // 99
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    // images, chain offset, top pieces, tunnels, clearance, slope
    {0, Piece({{21543, 21544, 21543, 21544}, 16, {}, LEVEL, 32, false})},
    {4, Piece({{21555, 21556, 21557, 21558}, 14, {9, 10, 11, 12},
               {Tn(0, 7, -8), Tn(1, 8, 8), Tn(0, 8, 8), Tn(1, 7, -8)}, 56, true})},
    {6, Piece({{21547, 21548, 21549, 21550}, 14, {1, 2, 3, 4},
               {Tn(0, 6), Tn(1, 8), Tn(0, 8), Tn(1, 6)}, 48, true})},
    {9, Piece({{21551, 21552, 21553, 21554}, 14, {5, 6, 7, 8},
               {Tn(0, 6, -8), Tn(1, 14, 8), Tn(0, 14, 8), Tn(1, 6, -8)}, 40, true})},
});
#undef LEVEL

// ---- Multi-tile pieces ---------------------------------------------------------------------

// One tile: image (0 none), plain (PaintAddImage at the offset) or with its
// box offset, lengths, block style (-1 none), tunnel side (-1 none), segments.
struct Tile {
    uint16_t image;
    bool plain;
    int8_t x, y;          // plain: the image offset; else the box offset
    uint8_t lx, ly;
    int8_t blocks;
    int8_t tunnel;
    uint16_t blocked;
};
template <size_t N>
constexpr TrackPieceRows<N> Tiles(const std::array<Tile, 4 * N>& tiles)
{
    TrackPieceRows<N> piece{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Tile& t = tiles[i];
        TrackTileRow& row = piece.rows[i];
        if (t.image != 0)
            row.images[0] = t.plain ? TrackPlainImage(T::Track, t.image, t.x, t.y, t.lx, t.ly, 3)
                                    : TrackBoxImage(T::Track, t.image, t.lx, t.ly, 3, t.x, t.y, 0);
        if (t.blocks >= 0)
            row.supports[0] = TrackBlocks(static_cast<uint8_t>(t.blocks));
        if (t.tunnel >= 0)
            row.tunnels[0] = Tn(static_cast<uint8_t>(t.tunnel), 6);
        row.blocked = t.blocked;
        row.clearance = 32;
    }
    return piece;
}
constexpr uint16_t kAll = kSegmentsAll;

// Quarter turn over seven tiles (16); images added without a box of their own.
constexpr auto kLargeTurn = Tiles<7>({{
    {21582, true, 0, 2, 32, 27, 0, 0, kAll},                        // direction 0
    {0, true, 0, 0, 0, 0, -1, -1, S({2, 6, 8})},
    {21581, true, 0, 0, 32, 16, 5, -1, S({0, 1, 4, 5, 6, 7})},
    {21580, true, 0, 16, 16, 16, 3, -1, S({0, 2, 3, 4, 5, 6, 7, 8})},
    {0, true, 0, 0, 0, 0, -1, -1, S({2, 6, 8})},
    {21579, true, 16, 0, 16, 34, 5, -1, S({1, 3, 4, 5, 7, 8})},
    {21578, true, 2, 0, 32, 32, 1, -1, kAll},
    {21587, true, 2, 0, 27, 32, 1, -1, kAll},                       // direction 1
    {0, true, 0, 0, 0, 0, -1, -1, S({3, 7, 8})},
    {21586, true, 0, 0, 16, 32, 2, -1, S({0, 2, 4, 5, 6, 8})},
    {21585, true, 16, 16, 16, 16, 4, -1, S({1, 2, 3, 4, 5, 6, 7, 8})},
    {0, true, 0, 0, 0, 0, -1, -1, S({3, 7, 8})},
    {21584, true, 0, 0, 32, 16, 2, -1, S({0, 1, 4, 5, 6, 7})},
    {21583, true, 0, 2, 32, 27, 0, -1, kAll},
    {21592, true, 0, 2, 32, 32, 0, -1, kAll},                       // direction 2
    {0, true, 0, 0, 0, 0, -1, -1, S({1, 5, 6})},
    {21591, true, 0, 16, 32, 16, 3, -1, S({2, 3, 4, 6, 7, 8})},
    {21590, true, 16, 0, 16, 16, 5, -1, S({0, 1, 3, 4, 5, 6, 7, 8})},
    {0, true, 0, 0, 0, 0, -1, -1, S({1, 5, 6})},
    {21589, true, 0, 0, 16, 32, 3, -1, S({0, 2, 4, 5, 6, 8})},
    {21588, true, 2, 0, 27, 32, 1, 1, kAll},
    {21577, true, 2, 0, 32, 32, 1, 1, kAll},                        // direction 3
    {0, true, 0, 0, 0, 0, -1, -1, S({0, 5, 6})},
    {21576, true, 16, 0, 16, 32, 4, -1, S({1, 3, 4, 5, 7, 8})},
    {21575, true, 0, 0, 16, 16, 2, -1, S({0, 1, 2, 4, 5, 6, 7, 8})},
    {0, true, 0, 0, 0, 0, -1, -1, S({0, 5, 6})},
    {21574, true, 0, 16, 32, 16, 4, -1, S({2, 3, 4, 6, 7, 8})},
    {21573, true, 0, 2, 32, 32, 0, 0, kAll},
}});

// Quarter turn over four tiles (42): sequence 1 only sets the clearance, sequence 2 has no supports.
constexpr Tile kClearanceOnly = {0, false, 0, 0, 0, 0, -1, -1, 0};
constexpr auto kSmallTurn = Tiles<4>({{
    {21598, false, 0, 6, 32, 20, 5, 0, kAll},                       // direction 0
    kClearanceOnly,
    {21597, false, 16, 0, 16, 16, -1, -1, S({1, 4, 5, 7})},
    {21596, false, 6, 0, 20, 32, 5, -1, S({0, 1, 2, 3, 4, 5, 6, 8})},
    {21601, false, 6, 0, 20, 32, 2, -1, kAll},                      // direction 1
    kClearanceOnly,
    {21600, false, 0, 0, 16, 16, -1, -1, S({0, 4, 5, 6})},
    {21599, false, 0, 6, 32, 20, 2, -1, kAll},
    {21604, false, 0, 6, 32, 20, 3, -1, kAll},                      // direction 2
    kClearanceOnly,
    {21603, false, 0, 16, 16, 16, -1, -1, S({2, 4, 6, 8})},
    {21602, false, 6, 0, 20, 32, 3, 1, kAll},
    {21595, false, 6, 0, 20, 32, 4, 1, kAll},                       // direction 3
    kClearanceOnly,
    {21594, false, 16, 16, 16, 16, -1, -1, S({3, 4, 7, 8})},
    {21593, false, 0, 6, 32, 20, 4, 0, kAll},
}});

// S-bends (38 left, 39 right) in directions 0 and 1; 2 and 3 read them backwards.
constexpr Tile kNoTile = {};
constexpr auto kSBendLeft = TrackPairDirectionsReversed(Tiles<4>({{
    {21605, false, 0, 2, 32, 27, 0, 0, kAll},                       // direction 0
    {21606, false, 0, 0, 32, 26, 5, -1, S({0, 1, 4, 5, 6, 7})},
    {21607, false, 0, 6, 32, 26, 3, -1, S({2, 3, 4, 6, 7, 8})},
    {21608, false, 0, 2, 32, 27, 0, -1, kAll},
    {21609, false, 2, 0, 27, 32, 1, -1, kAll},                      // direction 1
    {21610, false, 0, 0, 26, 32, 2, -1, S({0, 2, 4, 5, 6, 8})},
    {21611, false, 6, 0, 26, 32, 4, -1, S({1, 3, 4, 5, 7, 8})},
    {21612, false, 2, 0, 27, 32, 1, 1, kAll},
    kNoTile, kNoTile, kNoTile, kNoTile, kNoTile, kNoTile, kNoTile, kNoTile,
}}));
constexpr auto kSBendRight = TrackPairDirectionsReversed(Tiles<4>({{
    {21613, false, 0, 2, 32, 27, 0, 0, kAll},                       // direction 0
    {21614, false, 0, 6, 32, 26, 4, -1, S({2, 3, 4, 6, 7, 8})},
    {21615, false, 0, 0, 32, 26, 2, -1, S({0, 1, 4, 5, 6, 7})},
    {21616, false, 0, 2, 32, 27, 0, -1, kAll},
    {21617, false, 2, 0, 27, 32, 1, -1, kAll},                      // direction 1
    {21618, false, 6, 0, 26, 32, 5, -1, S({1, 3, 4, 5, 7, 8})},
    {21619, false, 0, 0, 26, 32, 3, -1, S({0, 2, 4, 5, 6, 8})},
    {21620, false, 2, 0, 27, 32, 1, 1, kAll},
    kNoTile, kNoTile, kNoTile, kNoTile, kNoTile, kNoTile, kNoTile, kNoTile,
}}));

// Six straight tiles two wide and three long (211): image 21621 + 6 x direction
// + the tile's place; one end tile per direction records the tunnel.
constexpr TrackPieceRows<6> Wide()
{
    constexpr uint8_t kPlace[6] = {0, 3, 4, 5, 1, 2};
    constexpr int kTunnelSequence[4] = {0, 5, 5, 0};
    TrackPieceRows<6> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 6; ++s) {
            TrackTileRow& row = piece.rows[d * 6 + s];
            row.images[0] = Straight(d, static_cast<uint16_t>(21621 + 6 * d + kPlace[s]));
            row.supports[0] = TrackBlocks(static_cast<uint8_t>(d & 1));
            row.blocked = kSegmentsAll;
            if (s == kTunnelSequence[d])
                row.tunnels[0] = Tn(static_cast<uint8_t>(d & 1), 6);
            row.clearance = 32;
        }
    return piece;
}
constexpr auto kWide = Wide();
constexpr std::array<uint8_t, 6> kWideMirrorOrder = {{5, 3, 2, 1, 4, 0}};

// ---- Stations ----------------------------------------------------------------------------

// The rails chained to a base image in the third colour word, on blocks.
constexpr TrackStationScheme Station()
{
    TrackPieceRows<1> front{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow& row = front.rows[d];
        row.images[0] = Straight(d, kTrackStationPlates[alongY]);
        row.images[0].colour = T::Third;
        row.images[1] = Straight(d, alongY ? 21546 : 21545);
        row.images[1].call = TrackImageCall::Child;
        row.supports[0] = TrackBlocks(alongY ? 1 : 0);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = Tn(alongY ? 1 : 0, 6);
    }
    return TrackStationSchemeOf(front, front, 9, 11, 32);
}
constexpr TrackStationScheme kStation = Station();

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide65TrackTypes = 213;
constexpr TrackPaintMap<kRide65TrackTypes> MakeMap()
{
    TrackPaintMap<kRide65TrackTypes> map;
    map.DrawPieces<kOneTiles>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(16, kTrackRowGroup<kLargeTurn>)
        .Draw(38, kTrackRowGroup<kSBendLeft>)
        .Draw(39, kTrackRowGroup<kSBendRight>)
        .Draw(42, kTrackRowGroup<kSmallTurn>)
        .Draw(99, kTrackRowGroup<kFlat99>)
        .Draw(211, kTrackRowGroup<kWide>)
        .DrawAs(212, 211, 2, kWideMirrorOrder)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide65PaintMap = MakeMap();
constexpr TrackImageRange kRide65Images[] = {
    {21543, 21644},              // the ride type's own pieces
    {22401, 22430},              // station edges, platform edges and end pieces
    kTrackStationPlateImages,    // station bases
};

} // namespace

const TrackPieceTable kRide65PaintTable = kRide65PaintMap.Table(kRide65Images, std::size(kRide65Images));
