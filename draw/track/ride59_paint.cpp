// Ride type 59: a small track whose every tile stands on block supports that
// fill it: level track with a lift-chain picture in each direction, the
// stations (the track chained to a base plate), three one-tile slopes whose
// block columns end in a top piece, the one-tile turn and the four-tile
// quarter turn. The falling slopes and the mirrored turns are drawn as
// their twins.
#include <array>
#include <iterator>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;

constexpr int kTrackTypes = 52;
constexpr int kClearance = 32;
constexpr uint8_t kTunnel = 6;

// The box of a straight tile: 32 x 27 x 3 at (0, 2, 0) along x, 27 x 32 x 3 at (2, 0, 0) along y.
constexpr TrackImage Straight(int direction, uint16_t image)
{
    return (direction & 1) ? TrackBoxImage(T::Track, image, 27, 32, 3, 2, 0, 0)
                           : TrackBoxImage(T::Track, image, 32, 27, 3, 0, 2, 0);
}

// ---- One-tile pieces -----------------------------------------------------------------------

// A straight tile on blocks of its axis, with a top piece by direction, every
// segment closed; its lift-chain picture the chain offset on. The slopes in
// directions 1 and 2 make their image the top piece's parent.
struct OneTile {
    uint16_t images[4];
    uint8_t chainOffsets[4];
    uint8_t topPieces[4];
    bool slope;
};
constexpr TrackPieceRows<1> Piece(const TrackStandardShape& shape, const OneTile& p)
{
    return TrackStandardPiece(shape, [&p](int d) {
        TrackTileRow row{};
        row.images[0] = Straight(d, p.images[d]);
        if (p.slope && (d == 1 || d == 2))
            row.images[0].flags = kTrackImageTopParent;
        row.supports[0] = TrackBlocks(static_cast<uint8_t>(d & 1), p.topPieces[d]);
        row.blocked = kSegmentsAll;
        row.chainOffset = p.chainOffsets[d];
        return row;
    });
}
// The level track has one picture an axis but a lift-chain picture a direction.
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, Piece(kTrackShapeLevelTunnel6, {{21497, 21498, 21497, 21498}, {30, 30, 32, 32}, {}, false})},
    {4, Piece(kTrackShapeGentleTunnel6, {{21507, 21508, 21509, 21510}, {32, 32, 32, 32}, {9, 10, 11, 12}, true})},
    {6, Piece(kTrackShapeLevelToGentleTunnel6, {{21499, 21500, 21501, 21502}, {32, 32, 32, 32}, {1, 2, 3, 4}, true})},
    {9, Piece(kTrackShapeGentleToLevelTunnel6, {{21503, 21504, 21505, 21506}, {32, 32, 32, 32}, {5, 6, 7, 8}, true})},
});

// The one-tile turn (50): its image's box, its block style and the sides of
// its tunnels by direction.
struct TurnTile {
    uint16_t image;
    uint8_t lx, ly;
    int8_t bx, by;
    uint8_t style;
    TrackTunnel tunnels[2];
};
constexpr std::array<TurnTile, 4> kTurnTiles = {{
    {21523, 26, 24, 6, 2, 5, {TrackTn(0, kTunnel), kNoTunnel}},
    {21524, 26, 26, 0, 0, 2, {kNoTunnel, kNoTunnel}},
    {21525, 24, 26, 2, 6, 3, {TrackTn(1, kTunnel), kNoTunnel}},
    {21526, 24, 24, 6, 6, 4, {TrackTn(0, kTunnel), TrackTn(1, kTunnel)}},
}};
constexpr TrackPieceRows<1> Turn()
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const TurnTile& t = kTurnTiles[d];
        TrackTileRow& row = piece.rows[d];
        row.images[0] = TrackBoxImage(T::Track, t.image, t.lx, t.ly, 3, t.bx, t.by, 0);
        row.supports[0] = TrackBlocks(t.style);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = t.tunnels[0];
        row.tunnels[1] = t.tunnels[1];
        row.clearance = kClearance;
    }
    return piece;
}
constexpr auto kTurn = Turn();

// ---- The four-tile quarter turn ---------------------------------------------------------------

// The kernel's quarter turn on blocks, its images 21511 on in their boxes.
constexpr auto kQuarterTurn = TrackBlockQuarterTurn({21511, 3, false, kTunnel, kClearance});

// ---- Stations ----------------------------------------------------------------------------

// The track chained to a base plate two below it (third colour word), on
// blocks of its axis; the shared edges and end pieces.
constexpr TrackStationScheme Station()
{
    TrackPieceRows<1> front{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow& row = front.rows[d];
        row.images[0] = alongY ? TrackBoxImage(T::Third, kTrackStationFloors[1], 28, 32, 3, 2, 0, 2)
                               : TrackBoxImage(T::Third, kTrackStationFloors[0], 32, 28, 3, 0, 2, 2);
        row.images[0].z = -2;
        row.images[1] = alongY ? TrackBoxImage(T::Track, 21498, 20, 32, 3, 0, 0, 0)
                               : TrackBoxImage(T::Track, 21497, 32, 20, 3, 0, 0, 0);
        row.images[1].call = TrackImageCall::Child;
        row.supports[0] = TrackBlocks(alongY ? 1 : 0);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = TrackTn(alongY ? 1 : 0, kTunnel);
    }
    return TrackStationSchemeOf(front, front, 5, 7, kClearance);
}
constexpr TrackStationScheme kStation = Station();

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintMap<kTrackTypes> MakeMap()
{
    TrackPaintMap<kTrackTypes> map;
    map.DrawPieces<kOneTiles>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(43, kTrackRowGroup<kQuarterTurn>)
        .Draw(50, kTrackRowGroup<kTurn>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide59PaintMap = MakeMap();
constexpr TrackImageRange kRide59Images[] = {
    {21497, 21542},              // the ride type's own pieces and their lift-chain pictures
    kTrackStationEdgeImages,     // station edges, platform edges and end pieces
    kTrackStationFloorImages,    // the base plates
};

} // namespace

const TrackPieceTable kRide59PaintTable = kRide59PaintMap.Table(kRide59Images, std::size(kRide59Images));
