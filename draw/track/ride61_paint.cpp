// Ride type 61: a low track laid at the element's height, on thin posts
// standing on alternate tiles: flat track, the gentle slope and its two
// transitions, the four-tile quarter turn and the one-tile turn whose track
// covers one corner of the tile. The stations stand on two posts. No piece
// has a lift chain picture.
#include <array>
#include <iterator>

#include "draw/track/ride50_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr auto Tn = TrackTn;

// ---- Tables -------------------------------------------------------------------------------

// A one-tile piece along the axis: its image by direction and its post's
// support type along x and along y and extra (bit 15 set: one short piece).
struct OneTilePiece {
    uint16_t images[4];
    uint8_t postType[2];
    uint16_t postExtra;
    const TrackStandardShape& shape;
};

constexpr TrackPieceRows<1> OneTile(const OneTilePiece& p)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        TrackTileRow row{};
        row.images[0] = TrackAlongImage(d, p.images[d]);
        row.supports[0] = TrackCheckeredPost(4, p.postType[d & 1], p.postExtra);
        row.blocked = TrackSegmentsAlong(d);
        row.tunnels[1] = kNoTunnel;
        return row;
    });
}

// track type: images by direction, post types, post extra, tunnels and clearance
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, OneTile({{16905, 16906, 16905, 16906}, {4, 5}, 0xFFFF, kTrackShapeLevel})},
    {4, OneTile({{16927, 16928, 16929, 16930}, {4, 4}, 0xFFF7, kTrackShapeGentle})},
    {6, OneTile({{16919, 16920, 16921, 16922}, {4, 4}, 0xFFFC, kTrackShapeLevelToGentle})},
    {9, OneTile({{16923, 16924, 16925, 16926}, {4, 4}, 0xFFF9, kTrackShapeGentleToLevel})},
});

// The quarter turn (track type 43); 42 is it mirrored.
constexpr auto kQuarterTurn = TrackQuarterTurnRows(16907, 4, 0xFFFF);

// The one-tile turn (track type 50) by direction: image box, the corner it
// covers, its tunnels; 51 is it turned by three. No post.
constexpr TrackTileRow CornerTile(uint16_t image, uint8_t lx, uint8_t ly, int8_t bx, int8_t by, uint16_t blocked,
                                  TrackTunnel first, TrackTunnel second)
{
    TrackTileRow row{};
    row.images[0] = TrackBoxImage(T::Track, image, lx, ly, 2, bx, by, 0);
    row.blocked = blocked;
    row.tunnels[0] = first;
    row.tunnels[1] = second;
    row.clearance = 32;
    return row;
}
constexpr TrackPieceRows<1> kCornerTurn = {{{
    CornerTile(16931, 26, 24, 6, 2, TrackSegments({1, 4, 5, 7}), Tn(0, 0, 0), kNoTunnel),   // direction 0
    CornerTile(16932, 26, 26, 0, 0, TrackSegments({0, 4, 5, 6}), kNoTunnel, kNoTunnel),     // 1
    CornerTile(16933, 24, 26, 2, 6, TrackSegments({2, 4, 6, 8}), Tn(1, 0, 0), kNoTunnel),   // 2
    CornerTile(16934, 24, 24, 6, 6, TrackSegments({3, 4, 7, 8}), Tn(1, 0, 0), Tn(0, 0, 0)), // 3
}}};

// The station on two posts: the flat track's images set on the floor, 2 high.
constexpr TrackStationScheme kStation = TrackStationSchemeOnPosts({2, {16905, 16906}, {16905, 16906}, 0, true});

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide61TrackTypes = 52;
constexpr TrackPaintMap<kRide61TrackTypes> MakeMap()
{
    TrackPaintMap<kRide61TrackTypes> map;
    map.DrawPieces<kOneTiles>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(43, kTrackRowGroup<kQuarterTurn>)
        .Draw(50, kTrackRowGroup<kCornerTurn>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide61PaintMap = MakeMap();
constexpr TrackImageRange kRide61Images[] = {
    {16905, 16934},              // the ride type's own pieces
    kTrackStationEdgeImages,
    kTrackStationFloorImages,
};

} // namespace

const TrackPieceTable kRide61PaintTable = kRide61PaintMap.Table(kRide61Images, std::size(kRide61Images));
