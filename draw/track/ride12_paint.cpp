// Ride type 12: a 3 x 3 base (track type 66) on block supports, its floor
// plates walled round the square's outer edges, with a thin mast standing on
// the centre tile; mast sections (track type 67) stack on it, 32 units each,
// and the top one wears a cap. A wall on the near edges (low x and low y in
// the view) is left out where the station's entrance or exit lies beyond it.
// The pictures are fixed; nothing moves.
#include <array>
#include <iterator>

#include "core/world/map_element.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

// ---- Tables -------------------------------------------------------------------------------

constexpr uint32_t kMastFoot = 14599;
constexpr uint32_t kMastSection = 14600;
constexpr uint32_t kMastCap = 14601;
constexpr uint32_t kFloor = 14602;
constexpr int kClearance = 32;
constexpr uint8_t kShaftTunnel = 6;
constexpr int kShaftTunnelOffset = 32;

// The walls of the base's outer edges, in the order a tile draws them. A
// near wall is a child of the floor and yields to an entrance beyond it.
enum class Edge : uint8_t { LowY, LowX, HighX, HighY };
struct Wall {
    Edge edge;
    uint16_t image;
    uint8_t lx, ly;
    int8_t bx, by;
    uint16_t segments;    // blocked along the edge, drawn or not
};
constexpr std::array<Wall, 4> kWalls = {{
    {Edge::LowY, 14606, 32, 1, 0, 2, TrackSegments({0, 1, 5})},
    {Edge::LowX, 14603, 1, 32, 2, 0, TrackSegments({0, 2, 6})},
    {Edge::HighX, 14605, 1, 32, 30, 0, TrackSegments({1, 3, 7})},
    {Edge::HighY, 14604, 32, 1, 0, 30, TrackSegments({2, 3, 8})},
}};
constexpr uint8_t kWallHeight = 8;
constexpr int8_t kWallZ = 2;

// Whether a tile at (i, j) of the square (from the centre, in the view) lies on an edge.
constexpr bool OnEdge(FlatRideTile tile, Edge edge)
{
    switch (edge) {
    case Edge::LowY:
        return tile.j == -1;
    case Edge::LowX:
        return tile.i == -1;
    case Edge::HighX:
        return tile.i == 1;
    case Edge::HighY:
        return tile.j == 1;
    }
    return false;
}

// ---- Painters with logic -----------------------------------------------------------------

// The floor plate on block supports (third colour word, style by the direction's axis).
void PaintFloor(int direction, uint16_t h)
{
    PaintSupportBlocks(h, static_cast<uint8_t>(direction & 1), g_aTrackColours[TrackColour::Third], 0);
    PaintAddImageWithBox(g_aTrackColours[TrackColour::Supports] | kFloor, h, 0, 0, 32, 32, 2, 0, 0, 0);
}

void PaintCentre(int direction, int height)
{
    const uint32_t track = g_aTrackColours[TrackColour::Track];
    const uint16_t h = static_cast<uint16_t>(height);
    PaintFloor(direction, h);
    PaintAddImageWithBox(track | kMastFoot, h, 0, 0, 2, 2, 28, 8, 8, 3);
    for (int z : {32, 64})
        PaintAddImageWithBox(track | kMastSection, static_cast<uint16_t>(height + z), 0, 0, 2, 2, 31, 8, 8, 0);
    PaintPushTunnel(2, static_cast<uint16_t>(height + 64), kShaftTunnel, kShaftTunnelOffset);
    TrackBlockSegments(kSegmentsAll);
}

void PaintOuter(const MapElement* element, int direction, int height, FlatRideTile tile)
{
    const uint32_t track = g_aTrackColours[TrackColour::Track];
    const uint16_t h = static_cast<uint16_t>(height);
    PaintFloor(direction, h);
    uint16_t walled = 0;
    for (const Wall& wall : kWalls) {
        if (!OnEdge(tile, wall.edge))
            continue;
        walled = static_cast<uint16_t>(walled | wall.segments);
        if (wall.edge == Edge::LowY || wall.edge == Edge::LowX) {
            const int step = wall.edge == Edge::LowX ? g_uViewRotation & 3 : (g_uViewRotation + 1) & 3;
            if (!TrackStationBesideEntrance(element, step))
                PaintAddImageAsChild(track | wall.image, h, 0, 0, wall.lx, wall.ly, kWallHeight, wall.bx, wall.by,
                                     kWallZ);
        } else {
            PaintAddImageWithBox(track | wall.image, h, 0, 0, wall.lx, wall.ly, kWallHeight, wall.bx, wall.by, kWallZ);
        }
    }
    TrackBlockSegments(walled);
    TrackSetSegmentsFlat(static_cast<uint16_t>(kSegmentsAll & ~walled), height + 2);
}

// Track type 66: the tile's place in the square as the viewer sees it picks what it draws.
void PaintBase(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence < 0 || sequence >= static_cast<int>(kFlatRideSquareTiles.size()))
        return;
    const FlatRideTile tile = FlatRideRotate(kFlatRideSquareTiles[static_cast<size_t>(sequence)], direction, 0);
    if (tile.i == 0 && tile.j == 0)
        PaintCentre(direction, height);
    else
        PaintOuter(element, direction, height, tile);
    TrackRaiseGeneralSupport(height, kClearance);
}

// Track type 67: a mast section on its first tile, capped unless the next
// element of the tile starts right on top of it; the second tile draws nothing.
void PaintMast(const MapElement* element, int, int height, int sequence)
{
    if (sequence != 0)
        return;
    const uint32_t track = g_aTrackColours[TrackColour::Track];
    const uint16_t h = static_cast<uint16_t>(height);
    PaintAddImageWithBox(track | kMastSection, h, 0, 0, 2, 2, 31, 8, 8, 0);
    const MapElement* next = TrackNextOnTile(element);
    const bool capped = next == nullptr || element->clearanceHeight != next->baseHeight;
    if (capped)
        PaintAddImageAsChild(track | kMastCap, h, 0, 0, 2, 2, 31, 8, 8, 0);
    TrackBlockSegments(kSegmentsAll);
    PaintPushTunnel(2, h, kShaftTunnel, kShaftTunnelOffset);
    TrackRaiseGeneralSupport(height, kClearance);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kBase = TrackSameGroup(PaintBase);
constexpr TrackPaintGroup kMast = TrackSameGroup(PaintMast);

constexpr auto kRide12PaintMap = TrackPaintMap<68>().Draw(66, kBase).Draw(67, kMast);
constexpr TrackImageRange kRide12Images[] = {
    {14599, 14606},
};

} // namespace

const TrackPieceTable kRide12PaintTable = kRide12PaintMap.Table(kRide12Images, std::size(kRide12Images));
