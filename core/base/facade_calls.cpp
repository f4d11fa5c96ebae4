// The facade's view calls, answered through the draw seam until the facade
// joins the build (see facade_calls.h).
#include "core/base/facade_calls.h"

#include "core/base/draw_seam.h"

const ViewportView* FacadeGetViewportView(int index) { return g_DrawSeam.views.getViewportView(index); }
int FacadeOpenViewport(int kind) { return g_DrawSeam.views.openViewport(kind); }
void FacadeCloseViewport(int index) { g_DrawSeam.views.closeViewport(index); }
void FacadeSetViewportBackgroundColour(int index, const uint8_t colour[4])
{
    g_DrawSeam.views.setViewportBackgroundColour(index, colour);
}
void FacadeSetViewportPaletteGroup(int index, int group) { g_DrawSeam.views.setViewportPaletteGroup(index, group); }
void FacadeResizeViewport(int index, int32_t width, int32_t height, bool unscaled)
{
    g_DrawSeam.views.resizeViewport(index, width, height, unscaled);
}
void FacadeSetViewportZoom(int index, int level, int fineStep) { g_DrawSeam.views.setViewportZoom(index, level, fineStep); }
void FacadeSetViewportZoomScale(int index, float scale) { g_DrawSeam.views.setViewportZoomScale(index, scale); }
void FacadeSetViewportRotation(int index, int rotation) { g_DrawSeam.views.setViewportRotation(index, rotation); }
void FacadeScrollViewportTo(int index, int32_t x, int32_t y, int32_t z, int mode)
{
    g_DrawSeam.views.scrollViewportTo(index, x, y, z, mode);
}
void FacadeClearViewport(int index, uint8_t colour) { g_DrawSeam.views.clearViewport(index, colour); }
uint8_t FacadeGetViewportZoomShift(int index) { return g_DrawSeam.views.getViewportZoomShift(index); }
uint8_t FacadeGetViewportFineZoom(int index) { return g_DrawSeam.views.getViewportFineZoom(index); }
bool FacadeIsLargeScreen() { return g_DrawSeam.views.isLargeScreen(); }
void FacadeFlushSpriteTextureCache() { g_DrawSeam.views.flushSpriteTextureCache(); }

// The facade keeps the main view as the last frame left it; until then the
// live view 0 stands for it.
uint8_t FacadeGetSavedMainViewZoom() { return FacadeGetViewportZoomShift(0); }

uint8_t FacadeGetSavedMainViewSubZoom() { return FacadeGetViewportFineZoom(0); }

uint8_t FacadeGetSavedMainViewZoomAdjusted()
{
    const uint8_t zoom = FacadeGetSavedMainViewZoom();
    if (FacadeIsLargeScreen() && FacadeGetSavedMainViewSubZoom() == 0 && zoom < 3)
        return static_cast<uint8_t>(zoom + 1);
    return zoom;
}
