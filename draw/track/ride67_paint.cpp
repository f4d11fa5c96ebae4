// Ride type 67: a low track on centre posts, with side rails and a raised
// layer in the third colour word. The level piece and the one-tile turn show
// their rails only where the track does not lie on flat ground at its own
// height; the slopes always do. Its stations and its straight pieces of two
// and three tiles stand on block supports, each tile's track on a base plate
// with a second image above it.
#include <array>
#include <iterator>

#include "core/park_state.h"
#include "draw/paint_session.h"
#include "draw/station.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;
constexpr auto Tn = TrackTn;

constexpr uint8_t kPostType = 3;
constexpr uint8_t kLevelTunnel = 10;
constexpr uint8_t kClearance = 32;

// ---- One-tile pieces -------------------------------------------------------------------------

// A one-tile piece: the track on its post with its segments, tunnel and
// clearance, then the layer in the third colour word over it; with the
// ground test, the layer only off flat ground.
struct OneTilePiece {
    TrackPieceRows<1> track;
    TrackPieceRows<1> layer;
    bool groundTest;
};

// The track along the painter's x axis (directions 0, 2) or y axis (1, 3).
constexpr TrackImage Along(int direction, uint16_t image)
{
    return (direction & 1) ? TrackBoxImage(T::Track, image, 20, 32, 2, 6, 0, 0)
                           : TrackBoxImage(T::Track, image, 32, 20, 2, 0, 6, 0);
}
constexpr TrackTileRow OnPost(TrackImage image, uint16_t blocked, uint16_t extra, TrackTunnel first,
                              TrackTunnel second, uint8_t clearance)
{
    TrackTileRow row{};
    row.images[0] = image;
    row.supports[0] = TrackPost(4, kPostType, extra);
    row.blocked = blocked;
    row.tunnels[0] = first;
    row.tunnels[1] = second;
    row.clearance = clearance;
    return row;
}
// The two side rails, `height` high, across the piece at 10 and 22.
constexpr TrackTileRow Rails(int direction, uint16_t a, uint16_t b, uint8_t height)
{
    TrackTileRow row{};
    for (int k = 0; k < 2; ++k) {
        const uint16_t image = k == 0 ? a : b;
        const int8_t across = k == 0 ? 10 : 22;
        row.images[k] = (direction & 1) ? TrackBoxImage(T::Third, image, 1, 32, height, across, 0, 2)
                                        : TrackBoxImage(T::Third, image, 32, 1, height, 0, across, 2);
    }
    return row;
}

// Track type 0: one image by axis; the rails off flat ground.
constexpr OneTilePiece Level()
{
    OneTilePiece p{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        p.track.rows[d] = OnPost(Along(d, alongY ? 14440 : 14439), TrackSegmentsAlong(d), 0,
                                 Tn(alongY ? 1 : 0, kLevelTunnel, 0), kNoTunnel, kClearance);
        p.layer.rows[d] = alongY ? Rails(d, 14442, 14444, 8) : Rails(d, 14441, 14443, 8);
    }
    p.groundTest = true;
    return p;
}

// The slopes: track image, rails A and B + the direction, their height, the
// post's extra, the tunnel by direction and the clearance.
struct Slope {
    uint16_t track, railA, railB;
    uint8_t railHeight;
    uint16_t postExtra;
    TrackTunnel tunnels[4];
    uint8_t clearance;
};
constexpr OneTilePiece SlopePiece(const Slope& s)
{
    OneTilePiece p{};
    for (int d = 0; d < 4; ++d) {
        const uint16_t k = static_cast<uint16_t>(d);
        p.track.rows[d] = OnPost(Along(d, s.track + k), TrackSegmentsAlong(d), s.postExtra, s.tunnels[d], kNoTunnel,
                                 s.clearance);
        p.layer.rows[d] = Rails(d, s.railA + k, s.railB + k, s.railHeight);
    }
    return p;
}
constexpr OneTilePiece kLevel = Level();                                                              // 0
constexpr OneTilePiece kLevelToGentle = SlopePiece(
    {14460, 14472, 14480, 12, 0, {Tn(0, 10, 0), Tn(1, 2, 0), Tn(0, 2, 0), Tn(1, 10, 0)}, 48});       // 6
constexpr OneTilePiece kGentleToLevel = SlopePiece(
    {14464, 14476, 14484, 12, 8, {Tn(0, 0, -8), Tn(1, 10, 8), Tn(0, 10, 8), Tn(1, 0, -8)}, 40});     // 9
constexpr OneTilePiece kGentle = SlopePiece(
    {14468, 14488, 14492, 16, 8, {Tn(0, 1, -8), Tn(1, 2, 8), Tn(0, 2, 8), Tn(1, 1, -8)}, 56});       // 4

// Track type 50, the one-tile turn (51 is it turned by three): the track's
// lengths and box by direction; off flat ground, the raised layer as the
// track's child, a flat layer 24 above and, in directions 0 and 2, a corner piece.
struct TurnTile {
    uint8_t lx, ly;
    int8_t bx, by;
    uint16_t blocked;
    TrackTunnel first, second;
};
constexpr std::array<TurnTile, 4> kTurnTiles = {{
    {26, 24, 6, 2, TrackSegments({1, 4, 5, 7}), Tn(0, kLevelTunnel, 0), kNoTunnel},
    {26, 26, 0, 0, TrackSegments({0, 4, 5, 6}), kNoTunnel, kNoTunnel},
    {24, 26, 2, 6, TrackSegments({2, 4, 6, 8}), Tn(1, kLevelTunnel, 0), kNoTunnel},
    {24, 24, 6, 6, TrackSegments({3, 4, 7, 8}), Tn(1, kLevelTunnel, 0), Tn(0, kLevelTunnel, 0)},
}};
constexpr OneTilePiece Turn()
{
    OneTilePiece p{};
    for (int d = 0; d < 4; ++d) {
        const TurnTile& t = kTurnTiles[static_cast<size_t>(d)];
        const uint16_t k = static_cast<uint16_t>(d);
        p.track.rows[d] = OnPost(TrackBoxImage(T::Track, 14446 + k, t.lx, t.ly, 2, t.bx, t.by, 0), t.blocked, 0,
                                 t.first, t.second, kClearance);
        TrackTileRow& layer = p.layer.rows[d];
        layer.images[0] = TrackBoxImage(T::Third, 14450 + k, t.lx, t.ly, 2, t.bx, t.by, 0);
        layer.images[0].call = TrackImageCall::Child;
        layer.images[1] = TrackBoxImage(T::Third, 14454 + k, t.lx, t.ly, 1, t.bx, t.by, 24);
        if (d == 0)
            layer.images[2] = TrackBoxImage(T::Third, 14458, 5, 5, 6, 24, 0, 2);
        if (d == 2)
            layer.images[2] = TrackBoxImage(T::Third, 14459, 5, 5, 6, 0, 24, 2);
    }
    p.groundTest = true;
    return p;
}
constexpr OneTilePiece kTurn = Turn();

// True when the tile's surface is painted and the track does not lie on it
// flat at its own height (any bit of the surface's slope byte counts).
bool OffFlatGround(const MapElement* element)
{
    if ((g_uPaintTileFlags & kPaintTileSurfacePainted) == 0 || g_pPaintSurfaceElement == nullptr)
        return false;
    return element->baseHeight != g_pPaintSurfaceElement->baseHeight || g_pPaintSurfaceElement->data[0] != 0;
}

template <const OneTilePiece& Piece>
void PaintOneTile(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    TrackPaintRow(Piece.track.At(direction, 0), element, height);
    if (!Piece.groundTest || OffFlatGround(element))
        TrackPaintRow(Piece.layer.At(direction, 0), element, height);
}
template <const OneTilePiece& Piece>
constexpr TrackPaintGroup kOneTileGroup = TrackSameGroup(PaintOneTile<Piece>);

// ---- Stations --------------------------------------------------------------------------------

// Track types 1 to 3 look alike: the track, the near fence (left out beside
// the station's entrance or exit, where the station's fence keeps its first
// image) and the far fence in the third colour word, the station's fence and
// platform, block supports.
struct StationAxis {
    uint8_t lx, ly;
    uint16_t nearFence, farFence;
    int8_t nearX, nearY, farX, farY;   // the fences' image offsets
    uint8_t fenceLx, fenceLy;
    int8_t farBoxX, farBoxY;
    uint8_t platformDirection;
};
constexpr std::array<StationAxis, 2> kStationAxes = {{
    {32, 28, 14441, 14443, 0, -10, 0, 10, 32, 1, 0, 31, 3},   // along x
    {28, 32, 14442, 14444, -10, 0, 10, 0, 1, 32, 31, 0, 2},   // along y
}};
constexpr uint32_t kStationTrack = 14445;

void PaintStation(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    const bool alongY = (direction & 1) != 0;
    const StationAxis& a = kStationAxes[alongY ? 1 : 0];
    const uint16_t h = static_cast<uint16_t>(height);
    const uint32_t third = g_aTrackColours[T::Third];
    StationPaintSetStyle(element->track.rideIndex, 0);
    PaintAddImageWithBox(g_aTrackColours[T::Track] | kStationTrack, h, 0, 0, a.lx, a.ly, 2, 0, 0, 0);
    const int k = alongY ? g_uViewRotation & 3 : (g_uViewRotation + 1) & 3;
    if (!TrackStationBesideEntrance(element, k)) {
        PaintAddImageWithBox(third | a.nearFence, h, a.nearX, a.nearY, a.fenceLx, a.fenceLy, 8, 0, 0, 2);
        StationPaintNextImage();
    }
    PaintAddImageWithBox(third | a.farFence, h, a.farX, a.farY, a.fenceLx, a.fenceLy, 8, a.farBoxX, a.farBoxY, 2);
    StationPaintFence(h, alongY ? 1 : 0, 0);
    if ((g_aSupportSlots[kSupportSlotGeneral].flags & (kSupportFlagSurface | kSupportFlagPreview)) != 0)
        StationPaintPlatform(h, a.platformDirection, 0);
    PaintSupportBlocks(h, alongY ? 1 : 0, g_aTrackColours[T::Supports], 0);
    TrackBlockSegments(kSegmentsAll);
    PaintPushTunnel(alongY ? 1 : 0, h, 6, 0);
    TrackRaiseGeneralSupport(height, kClearance);
}
constexpr TrackPaintGroup kStation = TrackSameGroup(PaintStation);

// ---- Pieces of two and three tiles ---------------------------------------------------------

// Every tile: block supports, the upper image (a layer 24 above the track, or
// a small box 4 above it at one end), the track on a base plate where the
// supports drew, every segment blocked, maybe a tunnel, clearance 32.
struct LongTile {
    uint8_t axis;        // 0 along x, 1 along y: the supports' style and the plate
    uint8_t width;       // the track's width across its axis
    bool small;          // the upper image as a small box
    uint8_t ux, uy;      // ... its lengths
    int8_t ubx, uby;     // ... and box offset
    uint8_t tunnel;      // side, or kTrackNoTunnel
};
constexpr LongTile Standard(uint8_t axis, uint8_t tunnel, uint8_t width = 26)
{
    return {axis, width, false, 0, 0, 0, 0, tunnel};
}
constexpr LongTile Small(uint8_t axis, uint8_t ux, uint8_t uy, int8_t ubx, int8_t uby, uint8_t width = 26)
{
    return {axis, width, true, ux, uy, ubx, uby, kTrackNoTunnel};
}
constexpr uint8_t kNone = kTrackNoTunnel;
// The small upper images at the far x end and at the far y end of a tile.
constexpr LongTile EndX(uint8_t axis, uint8_t length = 26, uint8_t width = 26)
{
    return Small(axis, 2, length, 30, 3, width);
}
constexpr LongTile EndY(uint8_t axis, uint8_t length = 26, uint8_t width = 26)
{
    return Small(axis, length, 2, 3, 30, width);
}

constexpr TrackTileRow LongRow(const LongTile& t, uint16_t track, uint16_t upper)
{
    const bool alongY = t.axis == 1;
    const uint8_t lx = alongY ? t.width : 32;
    const uint8_t ly = alongY ? 32 : t.width;
    const int8_t bx = alongY ? 3 : 0;
    const int8_t by = alongY ? 0 : 3;
    TrackTileRow row{};
    row.supports[0] = TrackBlocks(t.axis);
    row.images[0] = t.small ? TrackBoxImage(T::Track, upper, t.ux, t.uy, 4, t.ubx, t.uby, 4)
                            : TrackBoxImage(T::Track, upper, lx, ly, 1, bx, by, 24);
    row.images[1] = TrackBoxImage(T::Track, track, lx, ly, 2, bx, by, 0);
    row.images[1].call = TrackImageCall::OnSupports;
    row.images[1].plate = static_cast<uint16_t>(3427 + t.axis);
    row.blocked = kSegmentsAll;
    if (t.tunnel != kTrackNoTunnel)
        row.tunnels[0] = Tn(t.tunnel, kLevelTunnel, 0);
    row.clearance = kClearance;
    row.order = TrackRowOrder::SupportsFirst;
    return row;
}

// By direction, then tile.
template <size_t N>
using LongTiles = std::array<LongTile, 4 * N>;
constexpr LongTiles<2> kTwoTiles = {{
    Standard(0, 0), Standard(0, kNone),
    Standard(1, kNone), Standard(1, 1),
    Standard(0, kNone), Standard(0, 0),
    Standard(1, 1), Standard(1, kNone),
}};
// Track type 203 has the small upper image at one end.
constexpr LongTiles<2> kTwoTilesEnded = {{
    Standard(0, 0), EndX(0),
    EndY(1), Standard(1, 1),
    EndX(0), Standard(0, 0),
    Standard(1, 1), EndY(1),
}};
constexpr LongTile Tunnelled(LongTile t, uint8_t side)
{
    t.tunnel = side;
    return t;
}
// Track types 204 and 205 differ on two tiles only.
constexpr LongTiles<3> kThreeTiles = {{
    Standard(0, 0), EndX(0), Tunnelled(EndY(1, 23, 23), 1),
    EndX(1, 24, 24), Standard(1, kNone), Standard(0, 0),
    EndY(0), Standard(0, kNone), Standard(1, kNone),
    Standard(1, 1), EndY(1), EndX(0),
}};
constexpr LongTiles<3> kThreeTilesOther = {{
    Standard(0, 0), EndX(0), Tunnelled(EndY(1), 1),
    EndX(1, 24, 24), Standard(1, kNone), Standard(0, 0),
    EndY(0), Standard(0, kNone), Standard(1, kNone),
    Standard(1, 1), EndY(1), EndX(0, 23, 23),
}};

// Track images from `track`, upper images from `upper`, N a direction; a
// reversed piece runs its directions' images backwards.
template <size_t N>
constexpr TrackPieceRows<N> LongPiece(const LongTiles<N>& tiles, uint16_t track, uint16_t upper, bool reversed)
{
    TrackPieceRows<N> piece{};
    for (int d = 0; d < 4; ++d)
        for (size_t s = 0; s < N; ++s) {
            const uint16_t k = static_cast<uint16_t>((reversed ? 3 - d : d) * N + s);
            piece.rows[d * N + s] = LongRow(tiles[d * N + s], track + k, upper + k);
        }
    return piece;
}
constexpr auto kTwoTile201 = LongPiece<2>(kTwoTiles, 14496, 14504, false);
constexpr auto kTwoTile202 = LongPiece<2>(kTwoTiles, 14512, 14520, false);
constexpr auto kTwoTile203 = LongPiece<2>(kTwoTilesEnded, 14528, 14536, false);
constexpr auto kThreeTile204 = LongPiece<3>(kThreeTiles, 14544, 14556, false);
constexpr auto kThreeTile205 = LongPiece<3>(kThreeTilesOther, 14568, 14580, true);

// ---- The map ---------------------------------------------------------------------------------

constexpr auto kRide67PaintMap = TrackPaintMap<206>()
                                     .Draw(0, kOneTileGroup<kLevel>)
                                     .Draw({1, 2, 3}, kStation)
                                     .Draw(4, kOneTileGroup<kGentle>)
                                     .Draw(6, kOneTileGroup<kLevelToGentle>)
                                     .Draw(9, kOneTileGroup<kGentleToLevel>)
                                     .Draw(50, kOneTileGroup<kTurn>)
                                     .Draw(201, kTrackRowGroup<kTwoTile201>)
                                     .Draw(202, kTrackRowGroup<kTwoTile202>)
                                     .Draw(203, kTrackRowGroup<kTwoTile203>)
                                     .Draw(204, kTrackRowGroup<kThreeTile204>)
                                     .Draw(205, kTrackRowGroup<kThreeTile205>)
                                     .StandardDescents()
                                     .StandardMirrors();
constexpr TrackImageRange kRide67Images[] = {{3427, 3428}, {14439, 14591}};

} // namespace

const TrackPieceTable kRide67PaintTable = kRide67PaintMap.Table(kRide67Images, std::size(kRide67Images));
