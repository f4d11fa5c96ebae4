// Drawing targets (see draw_target.h).
#include "core/base/draw_target.h"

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
