// Flat ride 14: a 3 x 3 platform on block supports (track type 66), its floor
// fenced round, with the foot of a pole on the centre tile, and further pole
// sections of one tile each (track type 67), capped where nothing stands
// directly on them.
#include <array>

#include "core/world/map_element.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;

constexpr int kPlatformType = 66;
constexpr int kSectionType = 67;
constexpr int kPlatformSequences = static_cast<int>(kFlatRideSquareTiles.size());
constexpr int kClearance = 32;
constexpr uint8_t kPoleTunnel = 6;

constexpr uint16_t kPoleFoot = 15021;
constexpr uint16_t kPoleSection = 15022;
constexpr uint16_t kPoleCap = 15023;
constexpr uint16_t kFloor = 15024;

// One piece of the pole at height z: a thin column over the tile's centre.
void AddPole(uint32_t image, int z, uint8_t lz, int16_t bz)
{
    PaintAddImageWithBox(g_aTrackColours[T::Track] | image, static_cast<uint16_t>(z), 0, 0, 2, 2, lz, 8, 8, bz);
}

// The centre tile: the pole's foot and two sections above it, 95 units in all.
void PaintPoleFoot(int height)
{
    AddPole(kPoleFoot, height, 28, 3);
    AddPole(kPoleSection, height + 32, 31, 0);
    AddPole(kPoleSection, height + 64, 31, 0);
    TrackBlockSegments(kSegmentsAll);
    PaintPushTunnel(2, static_cast<uint16_t>(height + 64), kPoleTunnel, 32);
}

void PaintPlatform(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence < 0 || sequence >= kPlatformSequences)
        return;
    const FlatRideTile tile = FlatRideRotate(kFlatRideSquareTiles[static_cast<size_t>(sequence)], direction, 0);
    const uint16_t h = static_cast<uint16_t>(height);
    PaintSupportBlocks(h, static_cast<uint8_t>(direction & 1), g_aTrackColours[T::Third], 0);
    if (tile.i == 0 && tile.j == 0) {
        PaintAddImageWithBox(g_aTrackColours[T::Supports] | kFloor, h, 0, 0, 32, 32, 2, 0, 0, 0);
        PaintPoleFoot(height);
    } else {
        FlatRidePaintFencedFloor(element, height, tile, -1, 1, kFloor, kFlatRidePoleFences);
    }
    TrackRaiseGeneralSupport(height, kClearance);
}

// True when the element after this one on the tile starts at its clearance
// height: a section stacked right on top of this one hides its cap.
bool CoveredAbove(const MapElement* element)
{
    const MapElement* next = TrackNextOnTile(element);
    return next != nullptr && next->baseHeight == element->clearanceHeight;
}

// A pole section on the piece's first tile; its second tile draws nothing.
void PaintSection(const MapElement* element, int, int height, int sequence)
{
    if (sequence != 0)
        return;
    AddPole(kPoleSection, height, 31, 0);
    if (!CoveredAbove(element))
        PaintAddImageAsChild(g_aTrackColours[T::Track] | kPoleCap, static_cast<uint16_t>(height), 0, 0, 2, 2, 31, 8,
                             8, 0);
    TrackBlockSegments(kSegmentsAll);
    PaintPushTunnel(2, static_cast<uint16_t>(height), kPoleTunnel, 32);
    TrackRaiseGeneralSupport(height, kClearance);
}

constexpr TrackPaintGroup kPlatform = TrackSameGroup(PaintPlatform);
constexpr TrackPaintGroup kSection = TrackSameGroup(PaintSection);

constexpr auto kRide14PaintMap =
    TrackPaintMap<kSectionType + 1>().Draw(kPlatformType, kPlatform).Draw(kSectionType, kSection);
constexpr TrackImageRange kRide14Images[] = {{kPoleFoot, 15028}};

} // namespace

const TrackPieceTable kRide14PaintTable = kRide14PaintMap.Table(kRide14Images, std::size(kRide14Images));
