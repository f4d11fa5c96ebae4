// The facade's operations the core calls (core/base/facade_calls.h): the
// views of the core interface object's view set (g_pViewportSet, which a
// test may set up alone), its sprite texture cache and its saved main view.
#include "core/base/facade_calls.h"

#include <algorithm>

#include "core/base/invalidate.h"
#include "draw/presenter.h"
#include "draw/sprite_texture_cache.h"
#include "draw/viewport.h"
#include "hud/facade/TarnelInterface.h"

namespace {
// Returns the set only when it exists and the view at this index is open, so callers test one
// pointer for both cases; for a closed view they change nothing and request no redraw.
ViewportSet* OpenSet(int index)
{
    return g_pViewportSet != nullptr && g_pViewportSet->IsOpen(index) ? g_pViewportSet : nullptr;
}
} // namespace

const ViewportView* FacadeGetViewportView(int index)
{
    ViewportSet* set = OpenSet(index);
    return set != nullptr ? set->GetView(index) : nullptr;
}

int FacadeOpenViewport(int kind)
{
    // -1 stands for no view when there is no set, since 0 is a valid index: the main view's.
    return g_pViewportSet != nullptr ? g_pViewportSet->Open(kind, false) : -1;
}

void FacadeCloseViewport(int index)
{
    if (ViewportSet* set = OpenSet(index))
        set->Close(index);
}

void FacadeSetViewportBackgroundColour(int index, const uint8_t colour[4])
{
    if (ViewportSet* set = OpenSet(index)) {
        set->SetBackground(index, colour);
        ViewRequestFullRedraw(index);
    }
}

void FacadeSetViewportPaletteGroup(int index, int group)
{
    if (ViewportSet* set = OpenSet(index))
        set->SetPaletteGroup(index, group);
}

// Unless `unscaled` is set, width and height are in device units and go through the presenter into
// buffer units. The cast drops the fraction, so a converted 100.7 becomes 100. Without a presenter
// the sizes are used as given.
void FacadeResizeViewport(int index, int32_t width, int32_t height, bool unscaled)
{
    ViewportSet* set = OpenSet(index);
    if (set == nullptr)
        return;
    if (!unscaled && g_pGameViewPresenter != nullptr) {
        width = static_cast<int32_t>(g_pGameViewPresenter->DeviceToBuffer(static_cast<float>(width)));
        height = static_cast<int32_t>(g_pGameViewPresenter->DeviceToBuffer(static_cast<float>(height)));
    }
    set->SetSize(index, width, height);
    ViewRequestFullRedraw(index);
}

void FacadeSetViewportZoom(int index, int level, int fineStep)
{
    if (ViewportSet* set = OpenSet(index)) {
        set->SetZoom(index, level, fineStep);
        ViewRequestFullRedraw(index);
    }
}

void FacadeSetViewportZoomScale(int index, float scale)
{
    if (ViewportSet* set = OpenSet(index)) {
        set->SetScale(index, scale);
        ViewRequestFullRedraw(index);
    }
}

void FacadeSetViewportRotation(int index, int rotation)
{
    if (ViewportSet* set = OpenSet(index)) {
        // The rotation is held twice, by the view set and by the core's own view state; both must
        // get the same value before the redraw is requested.
        set->SetRotation(index, rotation);
        ViewSetRotation(index, rotation);
        ViewRequestFullRedraw(index);
    }
}

void FacadeScrollViewportTo(int index, int32_t x, int32_t y, int32_t z, int mode)
{
    if (ViewportSet* set = OpenSet(index)) {
        // A negative mode is passed on as 0. The redraw is requested only when ScrollTo returns
        // true.
        if (set->ScrollTo(index, x, y, z, std::max(mode, 0)))
            ViewRequestFullRedraw(index);
    }
}

void FacadeClearViewport(int index, uint8_t colour)
{
    if (ViewportSet* set = OpenSet(index))
        set->Clear(index, colour);
}

uint8_t FacadeGetViewportZoomShift(int index)
{
    // Unlike the setters, this does not check that the view is open; the index goes straight to
    // the set.
    return g_pViewportSet != nullptr ? g_pViewportSet->GetZoomShift(index) : 0;
}

uint8_t FacadeGetViewportFineZoom(int index)
{
    return g_pViewportSet != nullptr ? g_pViewportSet->GetFineZoom(index) : 0;
}

bool FacadeIsLargeScreen()
{
    return g_pGameViewPresenter != nullptr && g_pGameViewPresenter->IsLargeScreen();
}

void FacadeFlushSpriteTextureCache()
{
    if (g_pTarnelInterface != nullptr)
        g_pTarnelInterface->FlushSpriteTextureCache();
}

// The main view as the facade last kept it in a running mode; without the
// facade (the core's own tests) the live view 0 stands for it.
uint8_t FacadeGetSavedMainViewZoom()
{
    // The saved value is refreshed once a frame, before any mode change closes the views, so it
    // can lag behind the live view 0 but outlasts its closing.
    return g_pTarnelInterface != nullptr ? g_pTarnelInterface->GetSavedMainViewZoom() : FacadeGetViewportZoomShift(0);
}

uint8_t FacadeGetSavedMainViewSubZoom()
{
    return g_pTarnelInterface != nullptr ? g_pTarnelInterface->GetSavedMainViewSubZoom() : FacadeGetViewportFineZoom(0);
}

uint8_t FacadeGetSavedMainViewZoomAdjusted()
{
    if (g_pTarnelInterface != nullptr)
        return g_pTarnelInterface->GetSavedMainViewZoomAdjusted();
    // Same rule as TarnelInterface::RefreshSavedMainView; keep the two in step. On a large screen,
    // zoom 2 with sub-zoom 0 gives 3, zoom 3 stays 3, and zoom 2 with sub-zoom 1 stays 2.
    const uint8_t zoom = FacadeGetSavedMainViewZoom();
    if (FacadeIsLargeScreen() && FacadeGetSavedMainViewSubZoom() == 0 && zoom < 3)
        return static_cast<uint8_t>(zoom + 1);
    return zoom;
}
