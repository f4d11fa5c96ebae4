// Ride type 69: a 3 x 3 fenced floor on block supports with a pole rising
// from its centre tile (track type 66), and pole sections of one tile each
// stacked on it (track type 67), the top one capped. Every image is a fixed
// sprite-file number; nothing is read of the ride's vehicles.
#include <array>
#include <cstdint>

#include "core/world/map_element.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;

constexpr int kBaseType = 66;
constexpr int kSectionType = 67;
constexpr int kBaseSequences = static_cast<int>(kFlatRideSquareTiles.size());
constexpr int kClearance = 32;
constexpr uint8_t kPoleTunnel = 6;
constexpr int kPoleTunnelOffset = 32;

constexpr uint32_t kSection = 14593;
constexpr uint32_t kCap = 14594;
constexpr uint32_t kPoleFoot = 14595;   // + 2 along y
constexpr uint32_t kPoleLevel = 14596;  // + 2 along y
constexpr uint32_t kFloor = 15024;

// The pole's three images over the centre tile: height above the element,
// box height above the image, box length up.
struct PolePart {
    uint32_t image;
    uint8_t z, boxZ, lz;
};
constexpr std::array<PolePart, 3> kPole = {{
    {kPoleFoot, 0, 3, 28},
    {kPoleLevel, 32, 0, 31},
    {kPoleLevel, 64, 0, 31},
}};

// The foot of every tile: block supports in the third colour word (the near
// x edge's tiles and the centre by the direction's axis, the others style
// 0), then the floor in the supports colour word.
void PaintFloor(FlatRideTile tile, int direction, int height)
{
    const uint16_t h = static_cast<uint16_t>(height);
    const bool byAxis = tile.i == -1 || (tile.i == 0 && tile.j == 0);
    const uint8_t style = byAxis ? static_cast<uint8_t>(direction & 1) : 0;
    PaintSupportBlocks(h, style, g_aTrackColours[T::Third], 0);
    PaintAddImageWithBox(g_aTrackColours[T::Supports] | kFloor, h, 0, 0, 32, 32, 2, 0, 0, 0);
}

// The centre tile: the pole, every segment blocked, the ground opened for it.
void PaintPoleFoot(int direction, int height)
{
    const uint32_t along = (direction & 1) != 0 ? 2 : 0;
    for (const PolePart& part : kPole)
        PaintAddImageWithBox(g_aTrackColours[T::Track] | (part.image + along), static_cast<uint16_t>(height + part.z),
                             0, 0, 2, 2, part.lz, 8, 8, part.boxZ);
    TrackBlockSegments(kSegmentsAll);
    PaintPushTunnel(2, static_cast<uint16_t>(height + 64), kPoleTunnel, kPoleTunnelOffset);
    TrackRaiseGeneralSupport(height, kClearance);
}

// A sequence beyond the piece's tiles (a damaged park) draws nothing.
void PaintBase(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence < 0 || sequence >= kBaseSequences)
        return;
    const FlatRideTile tile = FlatRideRotate(kFlatRideSquareTiles[static_cast<size_t>(sequence)], direction, 0);
    PaintFloor(tile, direction, height);
    if (tile.i == 0 && tile.j == 0) {
        PaintPoleFoot(direction, height);
        return;
    }
    FlatRidePaintFences(element, height, tile, -1, 1, kFlatRidePoleFences);
    FlatRideBlockOuterEdges(height, tile, -1, 1);
    TrackRaiseGeneralSupport(height, kClearance);
}

// A pole section on the piece's first tile (the second draws nothing): the
// top section of its tile wears the cap; one with a section standing right
// on it blocks the tile's segments and opens the ground for the pole.
void PaintSection(const MapElement* element, int, int height, int sequence)
{
    if (sequence != 0)
        return;
    const uint32_t track = g_aTrackColours[T::Track];
    const uint16_t h = static_cast<uint16_t>(height);
    PaintAddImageWithBox(track | kSection, h, 0, 0, 2, 2, 31, 8, 8, 0);
    if (element != nullptr && element->IsLastOfTile()) {
        PaintAddImageAsChild(track | kCap, h, 0, 0, 2, 2, 31, 8, 8, 0);
        return;
    }
    const MapElement* next = TrackNextOnTile(element);
    if (next == nullptr || next->baseHeight != element->clearanceHeight)
        return;
    TrackBlockSegments(kSegmentsAll);
    PaintPushTunnel(2, h, kPoleTunnel, kPoleTunnelOffset);
    TrackRaiseGeneralSupport(height, kClearance);
}

constexpr TrackPaintGroup kBase = TrackSameGroup(PaintBase);
constexpr TrackPaintGroup kSection67 = TrackSameGroup(PaintSection);

constexpr auto kRide69PaintMap = TrackPaintMap<kSectionType + 1>().Draw(kBaseType, kBase).Draw(kSectionType, kSection67);
constexpr TrackImageRange kRide69Images[] = {{kSection, kPoleLevel + 2}, {kFloor, kFloor + 4}};

} // namespace

const TrackPieceTable kRide69PaintTable = kRide69PaintMap.Table(kRide69Images, std::size(kRide69Images));
