// Ride type 23: a small track on single posts, drawn as two images a tile:
// the track bed at the piece's height and an upper image, a thin upright
// slice along the front edge of the straight and sloped pieces, a flat layer
// 27 above the height on the four-tile pieces. Level track (and a second
// level piece whose post stands on every tile), stations, three slopes and
// their reverses (each with a bed of its own), track type 114 with its
// signal, the S-bends and the quarter turns. The left quarter turn repeats the
// right one's layout with beds of its own.
#include <array>
#include <iterator>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;

constexpr int kTrackTypes = 173;
constexpr int kClearance = 32;
constexpr uint8_t kPostType = 3;
constexpr uint16_t kLevelBed = 21035;       // + direction: also the stations' and 114's track
constexpr uint16_t kLevelUpper = 21039;     // + direction
constexpr uint8_t kUpperZ = 27;             // the four-tile pieces' upper layer above the height

// ---- Straight and sloped pieces --------------------------------------------------------

// Bed (first + direction), upper slice along the front edge (first +
// direction, its height), the centre post (on alternate tiles unless
// everyTile) with its extra, the segments along the piece.
struct Straight {
    uint16_t bed;
    uint16_t upper;
    uint8_t upperHeight;
    uint16_t extra;
    bool everyTile;
};
constexpr TrackPieceRows<1> Piece(const TrackStandardShape& shape, const Straight& p)
{
    return TrackStandardPiece(shape, [&p](int d) {
        TrackTileRow row{};
        const uint16_t bed = static_cast<uint16_t>(p.bed + d);
        const uint16_t upper = static_cast<uint16_t>(p.upper + d);
        if (d & 1) {
            row.images[0] = TrackBoxImage(T::Track, bed, 20, 32, 3, 6, 0, 0);
            row.images[1] = TrackBoxImage(T::Track, upper, 1, 32, p.upperHeight, 27, 0, 0);
        } else {
            row.images[0] = TrackBoxImage(T::Track, bed, 32, 20, 3, 0, 6, 0);
            row.images[1] = TrackBoxImage(T::Track, upper, 32, 1, p.upperHeight, 0, 27, 0);
        }
        row.supports[0] = p.everyTile ? TrackPost(4, kPostType, p.extra) : TrackCheckeredPost(4, kPostType, p.extra);
        row.blocked = TrackSegmentsAlong(d);
        return row;
    });
}
// The fall from the gentle slope to the level pushes tunnel type 1 on its
// upper end in direction 1, where the rise pushes type 2.
constexpr TrackStandardShape kShapeGentleToLevelDown = {
    {TrackTn(0, 0, 0), TrackTn(1, 1, 0), TrackTn(0, 2, 0), TrackTn(1, 0, 0)}, 48};

// shape, bed, upper, upper height, post extra, a post on every tile
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, Piece(kTrackShapeLevel, {kLevelBed, kLevelUpper, 27, 0, false})},
    {4, Piece(kTrackShapeGentle, {21067, 21071, 51, 8, false})},
    {6, Piece(kTrackShapeLevelToGentle, {21051, 21055, 43, 3, false})},
    {9, Piece(kTrackShapeGentleToLevel, {21059, 21063, 35, 6, false})},
    {10, Piece(kTrackShapeGentle, {21083, 21071, 51, 8, false})},
    {12, Piece(kTrackShapeGentleToLevel, {21079, 21063, 35, 6, false})},
    {15, Piece(kShapeGentleToLevelDown, {21075, 21055, 43, 3, false})},
    {172, Piece(kTrackShapeLevel, {21043, 21047, 27, 0, true})},
});

// ---- Four-tile pieces ----------------------------------------------------------------------

// A tile of a four-tile piece: the bed, the upper layer 27 above it with the
// same lengths and box, a post of the ride type's kind, tunnel type 0.
constexpr TrackTileRow FourTile(uint16_t bed, uint16_t upper, uint8_t lx, uint8_t ly, int8_t bx, int8_t by, int8_t post,
                                uint16_t extra, uint16_t blocked, uint8_t tunnelSide)
{
    TrackTileRow row{};
    row.clearance = kClearance;
    row.images[0] = TrackBoxImage(T::Track, bed, lx, ly, 3, bx, by, 0);
    row.images[1] = TrackBoxImage(T::Track, upper, lx, ly, 1, bx, by, kUpperZ);
    if (post >= 0)
        row.supports[0] = TrackPost(static_cast<uint8_t>(post), kPostType, extra);
    row.blocked = blocked;
    if (tunnelSide != kTrackNoTunnel)
        row.tunnels[0] = TrackTn(tunnelSide, 0, 0);
    return row;
}

// The S-bends in the kernel's layout. Directions 0 and 1 have beds and upper
// images of their own (first + tile); directions 2 and 3 draw direction 0's
// and 1's tiles backwards with their upper images, over beds of their own
// (first + the tile read).
struct SBendImages {
    uint16_t beds[4];
    uint16_t uppers[2];
};
constexpr TrackPieceRows<4> SBend(const std::array<TrackSBendTile, 8>& tiles, const SBendImages& images)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const int axis = d & 1;
            const int read = d < 2 ? s : 3 - s;
            const TrackSBendTile& t = tiles[static_cast<size_t>(axis * 4 + read)];
            piece.rows[static_cast<size_t>(d * 4 + s)] =
                FourTile(static_cast<uint16_t>(images.beds[d] + read), static_cast<uint16_t>(images.uppers[axis] + read),
                         t.lx, t.ly, t.bx, t.by, t.post, t.extra, t.blocked, t.tunnelSide);
        }
    return piece;
}
constexpr auto kSBendLeft = SBend(kTrackSBendLeftTiles, {{21155, 21127, 21123, 21159}, {21139, 21143}});      // 38
constexpr auto kSBendRight = SBend(kTrackSBendRightTiles, {{21163, 21135, 21131, 21167}, {21147, 21151}});    // 39

// The quarter turn to the right (43) in the kernel's layout: beds 21087 on,
// three a direction, each upper image 12 on; tile 1 only raises the general
// support height.
constexpr uint16_t kQuarterTurnBeds = 21087;
constexpr uint16_t kQuarterTurnUpper = 12;
constexpr TrackPieceRows<4> QuarterTurn()
{
    TrackPieceRows<4> piece{};
    uint16_t bed = kQuarterTurnBeds;
    for (size_t i = 0; i < kTrackQuarterTurnTiles.size(); ++i) {
        const TrackQuarterTile& t = kTrackQuarterTurnTiles[i];
        if (t.lx == 0) {
            piece.rows[i].clearance = kClearance;
            continue;
        }
        piece.rows[i] = FourTile(bed, static_cast<uint16_t>(bed + kQuarterTurnUpper), t.lx, t.ly, t.bx, t.by,
                                 t.post ? 4 : -1, 0, t.blocked, t.tunnelSide);
        ++bed;
    }
    return piece;
}
constexpr auto kQuarterTurnRight = QuarterTurn();
// The quarter turn to the left (42): the right turn's tiles turned by one
// and read with the end tiles exchanged, over beds 24 further on.
constexpr uint16_t kLeftTurnBeds = 24;
constexpr TrackPieceRows<4> LeftTurn()
{
    TrackPieceRows<4> piece = TrackReuse(kQuarterTurnRight, 1, kTrackOrderQuarter);
    for (TrackTileRow& row : piece.rows)
        if (row.images[0].call != TrackImageCall::None)
            row.images[0].image = static_cast<uint16_t>(row.images[0].image + kLeftTurnBeds);
    return piece;
}
constexpr auto kQuarterTurnLeft = LeftTurn();

// ---- Stations ----------------------------------------------------------------------------

// The level track (a bed of each direction, 2 high) over a floor in the third
// colour word, on two posts.
constexpr TrackStationScheme Station()
{
    TrackPieceRows<1> front{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow& row = front.rows[d];
        const uint16_t bed = static_cast<uint16_t>(kLevelBed + d);
        row.images[0] = alongY ? TrackBoxImage(T::Track, bed, 20, 32, 2, 6, 0, 3)
                               : TrackBoxImage(T::Track, bed, 32, 20, 2, 0, 6, 3);
        row.images[1] = TrackPlainImage(T::Third, kTrackStationFloors[alongY], 0, 0, 32, 32, 2);
        row.supports[0] = TrackPost(alongY ? 6 : 5, kPostType);
        row.supports[1] = TrackPost(alongY ? 7 : 8, kPostType);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = TrackTn(alongY ? 1 : 0, 6);
    }
    return TrackStationSchemeOf(front, front, 7, 9, kClearance);
}
constexpr TrackStationScheme kStation = Station();

// ---- Track type 114 ----------------------------------------------------------------------

// The level track, lower, on a plain base plate between two posts, with the
// signal beside it; the tunnel comes first.
void PaintType114(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    const bool alongY = (direction & 1) != 0;
    const uint16_t h = static_cast<uint16_t>(height);
    const uint32_t track = g_aTrackColours[T::Track];
    PaintPushTunnel(alongY ? 1 : 0, h, 6, 0);
    TrackPaintSignalBase(kTrackPlateImage, direction, height, alongY ? 2 : 1, 6);
    const uint32_t bed = track | (kLevelBed + static_cast<uint32_t>(direction));
    const uint32_t upper = track | (kLevelUpper + static_cast<uint32_t>(direction));
    if (alongY) {
        PaintAddImageWithBox(bed, h, 0, 0, 20, 32, 1, 6, 0, 3);
        PaintAddImageWithBox(upper, h, 0, 0, 1, 32, 22, 27, 0, 5);
    } else {
        PaintAddImageWithBox(bed, h, 0, 0, 32, 20, 1, 0, 6, 3);
        PaintAddImageWithBox(upper, h, 0, 0, 32, 1, 22, 0, 27, 5);
    }
    TrackPaintSignal(kTrackSignalImages[static_cast<size_t>(direction & 3)], element, height + 3);
    TrackRaiseGeneralSupport(height, 48);
}
constexpr TrackPaintGroup kType114 = TrackSameGroup(PaintType114);

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintMap<kTrackTypes> MakeMap()
{
    TrackPaintMap<kTrackTypes> map;
    map.DrawPieces<kOneTiles>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(38, kTrackRowGroup<kSBendLeft>)
        .Draw(39, kTrackRowGroup<kSBendRight>)
        .Draw(42, kTrackRowGroup<kQuarterTurnLeft>)
        .Draw(43, kTrackRowGroup<kQuarterTurnRight>)
        .Draw(114, kType114);
    return map;
}
constexpr auto kRide23PaintMap = MakeMap();
constexpr TrackImageRange kRide23Images[] = {
    {21035, 21170},              // the ride type's own pieces
    kTrackStationEdgeImages,     // station edges, platform edges and end pieces
    kTrackStationFloorImages,    // the station floors
    kTrackPlateImages,           // 114's base plate
    kTrackSignalImageRange,      // 114's posts and signal
};

} // namespace

const TrackPieceTable kRide23PaintTable = kRide23PaintMap.Table(kRide23Images, std::size(kRide23Images));
