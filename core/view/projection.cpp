// The projections between the map and screen space (see projection.h).
#include "core/view/projection.h"

void ViewMapToScreen(int32_t x, int32_t y, int32_t z, int32_t* pScreenX, int32_t* pScreenY, int rotation)
{
    int32_t vx, vy;
    ViewFrameFromMap(x, y, rotation, &vx, &vy);
    *pScreenX = ViewFrameScreenX(vx, vy);
    *pScreenY = ViewFrameScreenY(vx, vy, z);
}

void ViewScreenToMapFlat(int32_t screenX, int32_t screenY, int32_t* pX, int32_t* pY, int rotation)
{
    ViewScreenToMapAtHeight(screenX, screenY, 0, pX, pY, rotation);
}

void ViewScreenToMapAtHeight(int32_t screenX, int32_t screenY, int32_t z, int32_t* pX, int32_t* pY, int rotation)
{
    // vy - vx and vx + vy have the same parity, which restores the half that
    // the projection dropped: every map point comes back exactly.
    const int32_t sum = 2 * (screenY + z) + (screenX & 1);
    const int32_t vx = (sum - screenX) / 2;
    const int32_t vy = (sum + screenX) / 2;
    MapFromViewFrame(vx, vy, rotation, pX, pY);
}
