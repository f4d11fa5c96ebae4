// The projections between the map and screen space. Painters give offsets in
// the frame of view rotation 0; the view frame (vx, vy) of a rotation is the
// frame in which the viewer always looks from +vx +vy: map (x, y) is (x, y),
// (y, -x), (-x, -y), (-y, x) for view rotations 0-3. Screen position:
// sx = vy - vx, sy = floor((vx + vy) / 2) - z (rotation 0: sx = y - x,
// sy = (x + y) / 2 - z), in screen units of the closest zoom.
#pragma once

#include <cstdint>

// ---- Frames ------------------------------------------------------------------------

// A map point (or step) in the view frame of a view rotation, and back.
template <typename T>
constexpr void ViewFrameFromMap(T x, T y, int rotation, T* pVx, T* pVy)
{
    switch (rotation & 3) {
    case 0: *pVx = x; *pVy = y; break;
    case 1: *pVx = y; *pVy = -x; break;
    case 2: *pVx = -x; *pVy = -y; break;
    default: *pVx = -y; *pVy = x; break;
    }
}
template <typename T>
constexpr void MapFromViewFrame(T vx, T vy, int rotation, T* pX, T* pY)
{
    switch (rotation & 3) {
    case 0: *pX = vx; *pY = vy; break;
    case 1: *pX = -vy; *pY = vx; break;
    case 2: *pX = -vx; *pY = -vy; break;
    default: *pX = vy; *pY = -vx; break;
    }
}
// Screen position of a view-frame point at height z.
constexpr int32_t ViewFrameScreenX(int32_t vx, int32_t vy) { return vy - vx; }
constexpr int32_t ViewFrameScreenY(int32_t vx, int32_t vy, int32_t z) { return ((vx + vy) >> 1) - z; }

// ---- Projections -------------------------------------------------------------------

void ViewMapToScreen(int32_t x, int32_t y, int32_t z, int32_t* pScreenX, int32_t* pScreenY, int rotation);
// The map point at height 0 under a screen point; exact inverse of
// ViewMapToScreen for z = 0.
void ViewScreenToMapFlat(int32_t screenX, int32_t screenY, int32_t* pX, int32_t* pY, int rotation);
// The same at height z.
void ViewScreenToMapAtHeight(int32_t screenX, int32_t screenY, int32_t z, int32_t* pX, int32_t* pY, int rotation);
