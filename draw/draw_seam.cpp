// The drawing core's calls in the core's draw seam (see draw_seam.h).
//
// Index: start-up; images; object images; views.
#include "draw/draw_seam.h"

#include <cstring>

#include "core/base/draw_seam.h"
#include "core/objects/object_slots.h"
#include "core/world/banner.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"
#include "draw/element_paint.h"
#include "draw/paint_session.h"
#include "draw/palette.h"
#include "draw/park_map.h"
#include "draw/screenshot.h"
#include "draw/sign_images.h"
#include "draw/sprite.h"
#include "draw/sprite_file.h"
#include "draw/supports.h"
#include "draw/tile_paint.h"
#include "draw/track/track_paint.h"
#include "draw/view_render.h"

namespace {

// ---- Start-up -------------------------------------------------------------------------

void Reset()
{
    PaletteResetWorking();
    SupportSlotsReset();
    PaintSessionReset();
}

// ---- Images ---------------------------------------------------------------------------

ImageSize ImageSizeOf(uint32_t imageId)
{
    // Colour bits above the index are masked off, so a recoloured image id gives the same size as
    // the plain one.
    const SpriteElement& e = g_aSpriteElements[imageId & kImageIndexMask];
    return {e.width, e.height, e.xOffset, e.yOffset};
}

// pObject is read for small scenery and walls only and is cast unchecked, so it must point to data
// of the type objectType names. The other types draw from image. Small scenery ignores x, and an
// unlisted type draws nothing.
void PaintObjectPreview(DrawTarget* pTarget, int objectType, const void* pObject, uint32_t image, int32_t x,
                        int32_t y)
{
    switch (objectType) {
    case kObjectTypeSmallScenery:
        SmallSceneryPaintObjectPreview(pTarget, *static_cast<const SmallSceneryObjectData*>(pObject), y);
        break;
    case kObjectTypeLargeScenery: LargeSceneryPaintObjectPreview(pTarget, image, x, y); break;
    case kObjectTypeWall: WallPaintObjectPreview(pTarget, *static_cast<const WallObjectData*>(pObject), x, y); break;
    case kObjectTypeBanner: BannerObjectPaintPreview(pTarget, image, x, y); break;
    case kObjectTypeSceneryGroup: SceneryGroupPaintObjectPreview(pTarget, image, x, y); break;
    default: break;
    }
}

// ---- Object images --------------------------------------------------------------------

bool CheckImages(const uint8_t* entries, const uint8_t* imageData, uint32_t dataSize, uint32_t count)
{
    SpriteElement e;
    // Stops at the first entry that cannot be read. The entry itself is thrown away, and a count
    // of 0 passes.
    for (uint32_t i = 0; i < count; i++)
        if (!SpriteTableEntryRead(entries, imageData, dataSize, i, &e))
            return false;
    return true;
}

// ---- Views ----------------------------------------------------------------------------

void RenderParkPreview(uint8_t* pPixels, int32_t width, int32_t height, uint8_t (*pPalette)[3])
{
    ParkPreviewRender(pPixels, width, height);
    // The animated entries follow the game clock, which runs on from the
    // program's start; the preview takes them at time 0, so that a park file
    // depends on its park only and a re-save of a loaded park is identical.
    uint8_t running[kPaletteSize][4];
    // PaletteAnimate works on the shared working palette, so that is copied aside here and put
    // back at the end; without this the running colours would jump to time 0.
    std::memcpy(running, g_aWorkingPalette, sizeof running);
    PaletteAnimate(0);
    // The first three bytes swap ends on the way out, and the fourth is dropped.
    for (int i = 0; i < 256; ++i) {
        pPalette[i][0] = g_aWorkingPalette[i][2];
        pPalette[i][1] = g_aWorkingPalette[i][1];
        pPalette[i][2] = g_aWorkingPalette[i][0];
    }
    std::memcpy(g_aWorkingPalette, running, sizeof running);
}

// Paints the view into pTarget without drawing it, then asks the sorted images which is topmost
// under the mask. The session is reset before and after, so this must not be called while another
// paint is being collected in it.
bool PickPixel(DrawTarget* pTarget, uint16_t viewFlags, uint32_t mask, PaintInteraction* pPicked)
{
    g_PaintSession.viewFlags = viewFlags;
    DrawTarget* const saved = g_pDrawTarget;
    PaintSessionReset();
    g_pDrawTarget = pTarget;
    ViewPaintRotation();
    PaintSortAll();
    // The result is reduced to a bool before the reset below, so no pointer into the session
    // outlives it.
    const bool found = PaintPickTopmost(mask, pPicked) != nullptr;
    g_pDrawTarget = saved;
    PaintSessionReset();
    return found;
}

int PickImageRects(DrawTarget* pTarget, uint16_t viewFlags, uint32_t mask, PickImageRect* pRects, int capacity)
{
    // Culling keeps exactly the images that meet the target, so a wider
    // target holds every struct of a pixel's paint inside it; the entities a
    // pixel's paint takes by their reach come in with the target widened by it.
    DrawTarget area = *pTarget;
    // With a reach of 8, a 1 by 1 target at (100, 50) becomes 17 by 17 at (92, 42).
    // EntityPaintTile widens only targets of width 1, so the reach is not added a second time.
    area.x -= kEntityPickReach;
    area.y -= kEntityPickReach;
    area.width += 2 * kEntityPickReach;
    area.height += 2 * kEntityPickReach;
    g_PaintSession.viewFlags = viewFlags;
    DrawTarget* const saved = g_pDrawTarget;
    PaintSessionReset();
    g_pDrawTarget = &area;
    ViewPaintRotation();
    // A filled arena means images may be missing from the list, so the answer is -1 rather than a
    // short count.
    int count = PaintArenaFilled() ? -1 : 0;
    if (count == 0) {
        PaintSortAll();
        for (const PaintStruct* ps = g_PaintSession.pSortedFirst; ps != nullptr && count >= 0; ps = ps->pNext)
            for (const PaintStruct* image = ps; image != nullptr; image = image->pChild) {
                // Skips this image alone; its children are still tested, each by its own
                // interaction kind.
                if ((InteractionPickOf(image->interaction.kind).maskBit & mask) == 0)
                    continue;
                // Tested before the write, so exactly capacity matches still succeed and one more
                // gives -1. The negative count also ends the outer loop.
                if (count == capacity) {
                    count = -1;
                    break;
                }
                pRects[count++] = {image->rectLeft, image->rectTop, image->rectRight, image->rectBottom};
            }
    }
    // The global points at the local area until here, so it has to be restored before returning.
    g_pDrawTarget = saved;
    PaintSessionReset();
    return count;
}

void PaintTrackPiece(DrawTarget* pTarget, int32_t x, int32_t y, int32_t z, int ride, int direction, int trackType,
                     uint32_t flags)
{
    // The target is passed through the global that painters read, and the caller's own is put back
    // afterwards.
    DrawTarget* const saved = g_pDrawTarget;
    g_pDrawTarget = pTarget;
    TrackPaintTemporaryPiece(x, y, z, ride, direction, trackType, flags);
    g_pDrawTarget = saved;
}

} // namespace

void DrawSeamFill()
{
    // The entries are matched by position, so their order must follow the members of the core's
    // seam; a swap of two calls with the same signature would still compile.
    g_DrawSeam = {
        Reset,
        SpriteFileLoad,
        PaletteRemapsBuild,
        SignImagesBuild,
        ImageSizeOf,
        SpriteDraw,
        PaintObjectPreview,
        CheckImages,
        SpriteTableImagesPlace,
        SpriteTableImagesClear,
        PaletteApplyWaterObject,
        ViewportRender,
        RenderParkPreview,
        PickPixel,
        PickImageRects,
        PaintTrackPiece,
        ParkMapImageClear,
        ParkMapTextureRelease,
        TrackPaintTableDraws,
    };
}
