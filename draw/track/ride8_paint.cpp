// Ride type 8: a low guide on the ground without supports. The level piece is
// two thin rails, the corner pieces a floor with a small corner block, the
// stations a plate and a rail in the supports colour word beside the fence.
// Only the stations push a tunnel.
#include <array>
#include <iterator>

#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/station.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;

constexpr TrackImage Box(uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by, int8_t bz)
{
    return TrackBoxImage(T::Track, image, lx, ly, lz, bx, by, bz);
}

// The level piece: a rail on each side, by axis (directions 2 and 3 draw as 0 and 1).
constexpr TrackPieceRows<1> Level()
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[d];
        if (d & 1) {
            row.images[0] = Box(28574, 1, 32, 4, 4, 0, 0);
            row.images[1] = Box(28575, 1, 32, 4, 28, 0, 0);
        } else {
            row.images[0] = Box(28572, 32, 1, 4, 0, 4, 0);
            row.images[1] = Box(28573, 32, 1, 4, 0, 28, 0);
        }
        row.blocked = TrackSegmentsAlong(d);
        row.clearance = 16;
    }
    return piece;
}
constexpr auto kLevel = Level(); // 0

// The corner (track type 50; 51 is it turned back a quarter): a floor over the
// tile and a small block in its far corner, in the order of each direction's
// pictures (direction 3's block comes first).
constexpr TrackImage Floor(uint16_t image) { return Box(image, 32, 32, 1, 0, 0, 0); }
constexpr TrackImage Block(uint16_t image) { return Box(image, 3, 3, 4, 28, 28, 2); }
struct Corner {
    TrackImage first, second;
    uint16_t blocked;
};
constexpr std::array<Corner, 4> kCorners = {{
    {Floor(28576), Block(28577), TrackSegments({4, 5, 7})},
    {Floor(28578), Block(28579), TrackSegments({4, 5, 6})},
    {Floor(28580), Block(28581), TrackSegments({4, 6, 8})},
    {Block(28582), Floor(28583), TrackSegments({4, 7, 8})},
}};
constexpr TrackPieceRows<1> CornerPiece()
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[d];
        row.images[0] = kCorners[d].first;
        row.images[1] = kCorners[d].second;
        row.blocked = kCorners[d].blocked;
        row.clearance = 16;
    }
    return piece;
}
constexpr auto kCorner = CornerPiece(); // 50

// The station: the style, every segment, the level tunnel, then the plate
// beside the back fence (its other picture and the style's next fence image
// unless the tile beyond is the station's entrance or exit), the fence, the
// rail at the front, and on a drawn or previewed surface the platform edge
// and the platform, 2 up.
void PaintStation(const MapElement* element, int direction, int height, int)
{
    const bool alongY = (direction & 1) != 0;
    const uint16_t h = static_cast<uint16_t>(height);
    const uint32_t supports = g_aTrackColours[T::Supports];
    StationPaintSetStyle(element->track.rideIndex, 0);
    TrackBlockSegments(kSegmentsAll);
    PaintPushTunnel(alongY ? 1 : 0, h, 6, 0);
    uint32_t plate = alongY ? 22446 : 22445;
    if (!TrackStationBesideEntrance(element, alongY ? g_uViewRotation & 3 : (g_uViewRotation + 1) & 3)) {
        plate += 2;
        StationPaintNextImage();
    }
    if (alongY)
        PaintAddImageWithBox(supports | plate, h, 0, 0, 6, 32, 2, 2, 0, 0);
    else
        PaintAddImageWithBox(supports | plate, h, 0, 0, 32, 6, 2, 0, 2, 0);
    StationPaintFence(h, alongY ? 1 : 0, 0);
    if (alongY)
        PaintAddImage(supports | 22444, h, 24, 0, 8, 32, 2);
    else
        PaintAddImage(supports | 22443, h, 0, 24, 32, 8, 2);
    if ((g_aSupportSlots[kSupportSlotGeneral].flags & (kSupportFlagSurface | kSupportFlagPreview)) != 0) {
        const uint16_t top = static_cast<uint16_t>(height + 2);
        if (alongY)
            PaintAddImage(supports | 22450, top, 31, 0, 1, 32, 8);
        else
            PaintAddImage(supports | 22449, top, 0, 31, 32, 1, 8);
        StationPaintPlatform(top, alongY ? 2 : 3, 2);
    }
    TrackRaiseGeneralSupport(height, 32);
}

constexpr TrackPaintGroup kStation = TrackSameGroup(PaintStation);

constexpr int kRide8TrackTypes = 52;
constexpr TrackPaintMap<kRide8TrackTypes> MakeMap()
{
    TrackPaintMap<kRide8TrackTypes> map;
    map.Draw(0, kTrackAnySequenceGroup<kLevel>)
        .Draw({1, 2, 3}, kStation)
        .Draw(50, kTrackAnySequenceGroup<kCorner>);
    map.StandardMirrors();
    return map;
}
constexpr auto kRide8PaintMap = MakeMap();
constexpr TrackImageRange kRide8Images[] = {
    {28572, 28583},              // the level and corner pieces
    {22443, 22450},              // station plates, rails and edges
};

} // namespace

const TrackPieceTable kRide8PaintTable = kRide8PaintMap.Table(kRide8Images, std::size(kRide8Images));
