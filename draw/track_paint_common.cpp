// Shared pieces of the track painters.
#include "draw/track_paint_common.h"

#include "core/world/map.h"
#include "draw/paint_session.h"

namespace {

const MapElement* MapTileElements(int32_t mapX, int32_t mapY) { return MapGetFirstElement(mapX, mapY); }

} // namespace

constinit thread_local uint32_t g_aTrackColours[kTrackColourCount]{};
PaintTileElementsFn g_pfnPaintTileElements = MapTileElements;

void TrackPaintEmpty(const MapElement*, int, int, int) {}

bool TrackPaintHasAdjacentPiece(const MapElement* pElement, int ahead)
{
    if (!pElement || !g_pfnPaintTileElements)
        return false;
    const int direction = pElement->GetDirection();
    const int sign = ahead ? 1 : -1;
    const int32_t x = g_PaintSession.mapX + sign * kMapDirectionStepX[direction];
    const int32_t y = g_PaintSession.mapY + sign * kMapDirectionStepY[direction];
    // A run ends with its last-of-tile element; the bound only keeps a damaged
    // store from being read past its end.
    const MapElement* other = g_pfnPaintTileElements(x, y);
    for (size_t steps = 0; other != nullptr && steps < kMapElementStoreSlots; steps++, other++) {
        if (other->GetType() == MapElementType::Track && other->track.rideIndex == pElement->track.rideIndex &&
            (other->baseHeight == pElement->baseHeight || other->baseHeight + 1 == pElement->baseHeight))
            return true;
        if (other->IsLastOfTile())
            return false;
    }
    return false;
}
