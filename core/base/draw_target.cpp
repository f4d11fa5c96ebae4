// Drawing targets (see draw_target.h).
#include "core/base/draw_target.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

void DrawTargetFill(DrawTarget* pTarget, uint8_t colour)
{
    if (pTarget == nullptr || pTarget->pBits == nullptr || pTarget->zoomShift > 3 || pTarget->pitch < 0)
        return;
    const int32_t width = pTarget->width >> pTarget->zoomShift;
    const int32_t height = pTarget->height >> pTarget->zoomShift;
    if (width <= 0 || height <= 0)
        return;
    for (int32_t y = 0; y < height; y++)
        std::memset(pTarget->pBits + static_cast<ptrdiff_t>(y) * (width + pTarget->pitch), colour,
                    static_cast<size_t>(width));
}

bool DrawTargetDrawnBox(const DrawTarget& target, uint8_t background, int32_t* pLeft, int32_t* pTop, int32_t* pRight,
                        int32_t* pBottom)
{
    if (target.pBits == nullptr || target.zoomShift > 3 || target.pitch < 0)
        return false;
    const int32_t wide = target.width >> target.zoomShift, high = target.height >> target.zoomShift;
    int32_t x0 = wide, y0 = high, x1 = -1, y1 = -1;
    for (int32_t row = 0; row < high; ++row) {
        const uint8_t* pixels = target.pBits + static_cast<ptrdiff_t>(row) * (wide + target.pitch);
        for (int32_t column = 0; column < wide; ++column)
            if (pixels[column] != background) {
                x0 = std::min(x0, column);
                x1 = std::max(x1, column);
                y0 = std::min(y0, row);
                y1 = std::max(y1, row);
            }
    }
    if (x1 < 0)
        return false;
    *pLeft = target.x + (x0 << target.zoomShift);
    *pTop = target.y + (y0 << target.zoomShift);
    *pRight = target.x + ((x1 + 1) << target.zoomShift);
    *pBottom = target.y + ((y1 + 1) << target.zoomShift);
    return true;
}
