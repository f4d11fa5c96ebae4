// Shared pieces of the track painters.
#include "draw/track_paint_common.h"

#include "draw/paint_session.h"

uint32_t g_aTrackColours[kTrackColourCount];
PaintTileElementsFn g_pfnPaintTileElements;

void TrackPaintEmpty(const MapElement*, int, int, int) {}

namespace {

constexpr int kElementTypeTrack = 2;
constexpr int16_t kDirectionStepX[4] = {-32, 0, 32, 0};
constexpr int16_t kDirectionStepY[4] = {0, 32, 0, -32};

} // namespace

bool TrackPaintHasAdjacentPiece(const MapElement* pElement, int ahead)
{
    if (!pElement || !g_pfnPaintTileElements)
        return false;
    const uint8_t* own = reinterpret_cast<const uint8_t*>(pElement);
    const int direction = own[0] & 3;
    const int sign = ahead ? 1 : -1;
    const int32_t x = g_PaintSession.mapX + sign * kDirectionStepX[direction];
    const int32_t y = g_PaintSession.mapY + sign * kDirectionStepY[direction];
    const MapElement* pTile = g_pfnPaintTileElements(x, y);
    if (!pTile)
        return false;
    for (const uint8_t* other = reinterpret_cast<const uint8_t*>(pTile);; other += 8) {
        if ((other[0] >> 2 & 0xF) == kElementTypeTrack && other[7] == own[7] &&
            (other[2] == own[2] || other[2] + 1 == own[2]))
            return true;
        if (other[1] & 0x80)
            return false;
    }
}
