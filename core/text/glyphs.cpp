// Glyph widths and scrolling-sign images (see glyphs.h).
#include "core/text/glyphs.h"

#include "draw/draw_target.h"

uint16_t g_uTextFontSize = 0;

int TextGetWidth(const char*)
{
    return 0;
}

uint32_t TextScrollingPrepare(const char*, uint16_t, uint16_t, uint16_t)
{
    if (g_pDrawTarget != nullptr && g_pDrawTarget->zoomShift > 1)
        return kImageScrollingSignTooFar;
    return kImageScrollingSignFirst;
}
