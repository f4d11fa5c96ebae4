// The paint session: arena, depth buckets, sorting, drawing and picking.
#include "draw/paint_session.h"

PaintSession g_PaintSession;
uint8_t g_uViewRotation;
PaintStruct* g_pLastPaintStruct;
const MapElement* g_pPaintSurfaceElement;
uint16_t g_uPaintTileFlags;
PaintImageStack g_aPaintImageStack;

void PaintSessionReset() {}
void PaintSortAll() {}
void PaintDrawAll() {}
DrawTarget* PaintBegin(DrawTarget* pTarget) { return pTarget; }
DrawTarget* PaintEnd(DrawTarget* pTarget) { return pTarget; }

int PaintAddImage(uint32_t, uint16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return 0; }
int PaintAddImageWithBox(uint32_t, uint16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int32_t, int32_t, int32_t)
{
    return 0;
}
int PaintAddImageAsChild(uint32_t, uint16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int32_t, int32_t, int32_t)
{
    return 0;
}
int PaintAddImageOnSupports(int, int, uint32_t, uint16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t,
                            int16_t, int16_t, uint32_t, uint32_t, uint32_t)
{
    return 0;
}
AttachedPaintStruct* PaintAttachImage(uint32_t, int16_t, int16_t) { return nullptr; }
AttachedPaintStruct* PaintAttachImageAfter(uint32_t, int16_t, int16_t) { return nullptr; }
void PaintPushParent() {}
void PaintPopParent() {}
PaintStruct* PaintPickTopmost(uint32_t, PaintInteraction*) { return nullptr; }
void PaintTileAt(int32_t, int32_t) {}
void ViewPaintRotation() {}
void ViewMapToScreen(int32_t, int32_t, int32_t, int32_t*, int32_t*, int) {}
void ViewScreenToMapFlat(int32_t, int32_t, int32_t*, int32_t*, int) {}
