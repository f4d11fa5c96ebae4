// Temporary definitions of world_pending.h until the modules they belong to land.
#include "core/world_pending.h"

#include "draw/draw_target.h"

void TextFormatBanner(uint16_t id, char* buffer, size_t capacity, const TextFormatArgs* args)
{
    TextFormatToBuffer(buffer, capacity, id, args);
}

uint16_t g_uTextFontSize = 0;

int TextGetWidth(const char*)
{
    return 0;
}

// Image of the first slot of the scrolling-sign cache.
uint32_t TextScrollingPrepare(const char*, uint16_t, uint16_t, uint16_t)
{
    if (g_pDrawTarget != nullptr && g_pDrawTarget->zoomShift > 1)
        return kImageScrollingSignTooFar;
    return 1574;
}

uint16_t g_uToolSelectionFlags = 0;
ToolSelection g_ToolSelection = {0, 0, 0, 0, 4};
uint8_t g_uLandToolMode = 0;

void MapPreviewInvalidate() {}
