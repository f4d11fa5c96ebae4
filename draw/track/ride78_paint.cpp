// Ride type 78: a tracked ride whose track runs 16 units below its elements
// on posts: the flat piece, the four-tile quarter turn of ride type 50's
// layout and the one-tile turns, all sunk, and stations that draw the sunk
// track with a side, fence and platform at the element's own height.
#include <array>
#include <iterator>

#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/station.h"
#include "draw/supports.h"
#include "draw/track/ride50_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;

// ---- Tables -------------------------------------------------------------------------------

constexpr int8_t kSink = -16;
constexpr uint16_t kPostExtra = 0xFFFF;   // one piece of the post's second set just under the track

// A piece's rows sunk below the element: images, supports and tunnels 16
// down, and the general support height raised by 16 only.
template <size_t N>
constexpr TrackPieceRows<N> Sunk(TrackPieceRows<N> piece)
{
    for (TrackTileRow& row : piece.rows) {
        for (TrackImage& image : row.images)
            image.z = static_cast<int8_t>(image.z + kSink);
        for (TrackSupportCall& support : row.supports)
            support.z = kSink;
        for (TrackTunnel& tunnel : row.tunnels)
            tunnel.z = kSink;
        row.clearance = 16;
    }
    return piece;
}

// The flat piece: a checkered post of type 4 along x, 5 along y.
constexpr auto kFlat = Sunk(TrackStandardPiece(kTrackShapeLevel, [](int d) {
    TrackTileRow row{};
    row.images[0] = TrackAlongImage(d, static_cast<uint16_t>(16905 + (d & 1)));
    row.supports[0] = TrackCheckeredPost(4, static_cast<uint8_t>((d & 1) ? 5 : 4), kPostExtra);
    row.blocked = TrackSegmentsAlong(d);
    return row;
}));

// The four-tile quarter turn (track type 43) on posts of type 4; 42 is it
// from its other end.
constexpr auto kQuarterTurn = Sunk(TrackQuarterTurnRows(16907, 4, kPostExtra));

// The one-tile turn (track type 50); 51 is it turned by three.
constexpr TrackTileRow SmallTurn(uint16_t image, uint8_t lx, uint8_t ly, int8_t bx, int8_t by,
                                 std::initializer_list<int> segments, TrackTunnel first, TrackTunnel second)
{
    TrackTileRow row{};
    row.images[0] = TrackBoxImage(T::Track, image, lx, ly, 2, bx, by, 0);
    row.blocked = TrackSegments(segments);
    row.tunnels[0] = first;
    row.tunnels[1] = second;
    return row;
}
constexpr auto kSmallTurn = Sunk(TrackPieceRows<1>{{{
    SmallTurn(16931, 26, 24, 6, 2, {1, 4, 5, 7}, TrackTn(0, 0), kNoTunnel),        // direction 0
    SmallTurn(16932, 26, 26, 0, 0, {0, 4, 5, 6}, kNoTunnel, kNoTunnel),            // 1
    SmallTurn(16933, 24, 26, 2, 6, {2, 4, 6, 8}, TrackTn(1, 0), kNoTunnel),        // 2
    SmallTurn(16934, 24, 24, 6, 6, {3, 4, 7, 8}, TrackTn(1, 0), TrackTn(0, 0)),    // 3
}}});

// The stations: the sunk flat track alone, then at the element's height
// every segment and the tunnel; the sides, fence and platform follow in code.
constexpr auto kStationTrack = [] {
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d)
        piece.rows[d].images[0] = kFlat.At(d, 0).images[0];
    return piece;
}();
constexpr auto kStationBase = TrackStandardPiece(kTrackShapeLevelTunnel6, [](int) {
    TrackTileRow row{};
    row.blocked = kSegmentsAll;
    return row;
});
// By axis: the side beside the entrance or exit, elsewhere, the far side, the platform edge.
struct StationSides {
    uint16_t beside, other, far, platformEdge;
};
constexpr StationSides kSides[2] = {{22445, 22447, 22443, 22449}, {22446, 22448, 22444, 22450}};

// ---- Painters with logic -----------------------------------------------------------------

// Track types 1 to 3: the sunk track, the style, the segments and tunnel,
// the side (beside the entrance or exit, or after the fence's next image),
// the fence, the far side, and on a drawn or previewed surface the platform
// edge and platform.
void PaintStation(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    direction &= 3;
    const bool alongY = (direction & 1) != 0;
    TrackPaintRow(kStationTrack.At(direction, 0), element, height);
    StationPaintSetStyle(element->track.rideIndex, 0);
    TrackPaintRow(kStationBase.At(direction, 0), element, height);
    const StationSides& sides = kSides[alongY ? 1 : 0];
    uint32_t side = sides.beside;
    if (!TrackStationBesideEntrance(element, alongY ? g_uViewRotation & 3 : (g_uViewRotation + 1) & 3)) {
        StationPaintNextImage();
        side = sides.other;
    }
    const uint32_t supports = g_aTrackColours[T::Supports];
    const uint16_t h = static_cast<uint16_t>(height);
    if (alongY)
        PaintAddImageWithBox(supports | side, h, 0, 0, 6, 32, 2, 2, 0, 0);
    else
        PaintAddImageWithBox(supports | side, h, 0, 0, 32, 6, 2, 0, 2, 0);
    StationPaintFence(h, alongY ? 1 : 0, 0);
    PaintAddImage(supports | sides.far, h, alongY ? 24 : 0, alongY ? 0 : 24, alongY ? 8 : 32, alongY ? 32 : 8, 2);
    if ((g_aSupportSlots[kSupportSlotGeneral].flags & (kSupportFlagSurface | kSupportFlagPreview)) != 0) {
        const uint16_t platform = static_cast<uint16_t>(height + 2);
        PaintAddImage(supports | sides.platformEdge, platform, alongY ? 31 : 0, alongY ? 0 : 31, alongY ? 1 : 32,
                      alongY ? 32 : 1, 8);
        StationPaintPlatform(platform, alongY ? 2 : 3, 2);
    }
    TrackRaiseGeneralSupport(height, 32);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kStationGroup = TrackSameGroup(PaintStation);

constexpr int kRide78TrackTypes = 52;
constexpr TrackPaintMap<kRide78TrackTypes> MakeMap()
{
    TrackPaintMap<kRide78TrackTypes> map;
    map.Draw(0, kTrackRowGroup<kFlat>)
        .Draw({1, 2, 3}, kStationGroup)
        .Draw(43, kTrackRowGroup<kQuarterTurn>)
        .Draw(50, kTrackRowGroup<kSmallTurn>);
    map.StandardMirrors();
    return map;
}
constexpr auto kRide78PaintMap = MakeMap();
constexpr TrackImageRange kRide78Images[] = {
    {16905, 16918},              // flat track and the four-tile turn
    {16931, 16934},              // the one-tile turns
    {22443, 22450},              // station sides and platform edges
};

} // namespace

const TrackPieceTable kRide78PaintTable = kRide78PaintMap.Table(kRide78Images, std::size(kRide78Images));
