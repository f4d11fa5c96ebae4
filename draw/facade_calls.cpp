// The facade's view operations the core calls, answered over the drawing
// core's view set until the facade joins the build (core/base/facade_calls.h):
// the draw seam's view calls.
#include "draw/facade_calls.h"

#include <algorithm>

#include "core/base/invalidate.h"
#include "draw/presenter.h"
#include "draw/viewport.h"

namespace {

// Forwards view operations to the global view set and gathers them in one constant table of
// function pointers. Calls that change an existing view go through OpenSet, which gives null when
// there is no set or the index is not open, so such a call then does nothing. Several of them go
// on to request a full redraw, after the set has taken the new value. Sizes may first be converted
// by the game view presenter.
ViewportSet* OpenSet(int index)
{
    return g_pViewportSet != nullptr && g_pViewportSet->IsOpen(index) ? g_pViewportSet : nullptr;
}

const ViewportView* GetViewportView(int index)
{
    ViewportSet* set = OpenSet(index);
    return set != nullptr ? set->GetView(index) : nullptr;
}

// Gives -1 when there is no view set; otherwise the result is what the set's Open returns.
int OpenViewport(int kind)
{
    return g_pViewportSet != nullptr ? g_pViewportSet->Open(kind, false) : -1;
}

void CloseViewport(int index)
{
    if (ViewportSet* set = OpenSet(index))
        set->Close(index);
}

void SetViewportBackgroundColour(int index, const uint8_t colour[4])
{
    if (ViewportSet* set = OpenSet(index)) {
        set->SetBackground(index, colour);
        ViewRequestFullRedraw(index);
    }
}

void SetViewportPaletteGroup(int index, int group)
{
    if (ViewportSet* set = OpenSet(index))
        set->SetPaletteGroup(index, group);
}

// With unscaled true, or without a presenter, the size is taken as it is. Otherwise both sides are
// converted from device to buffer pixels, and the cast drops the fraction: 400.7 becomes 400.
void ResizeViewport(int index, int32_t width, int32_t height, bool unscaled)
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

void SetViewportZoom(int index, int level, int fineStep)
{
    if (ViewportSet* set = OpenSet(index)) {
        set->SetZoom(index, level, fineStep);
        ViewRequestFullRedraw(index);
    }
}

void SetViewportZoomScale(int index, float scale)
{
    if (ViewportSet* set = OpenSet(index)) {
        set->SetScale(index, scale);
        ViewRequestFullRedraw(index);
    }
}

// The rotation goes to the view set and to ViewSetRotation, both before the redraw is requested.
void SetViewportRotation(int index, int rotation)
{
    if (ViewportSet* set = OpenSet(index)) {
        set->SetRotation(index, rotation);
        ViewSetRotation(index, rotation);
        ViewRequestFullRedraw(index);
    }
}

void ScrollViewportTo(int index, int32_t x, int32_t y, int32_t z, int mode)
{
    if (ViewportSet* set = OpenSet(index)) {
        // A negative mode is raised to 0. The redraw is requested only when ScrollTo returns true.
        if (set->ScrollTo(index, x, y, z, std::max(mode, 0)))
            ViewRequestFullRedraw(index);
    }
}

void ClearViewport(int index, uint8_t colour)
{
    if (ViewportSet* set = OpenSet(index))
        set->Clear(index, colour);
}

// Does not go through OpenSet: 0 stands for a missing set only, and an index that is not open is
// passed on to the set.
uint8_t GetViewportZoomShift(int index)
{
    return g_pViewportSet != nullptr ? g_pViewportSet->GetZoomShift(index) : 0;
}

uint8_t GetViewportFineZoom(int index)
{
    return g_pViewportSet != nullptr ? g_pViewportSet->GetFineZoom(index) : 0;
}

bool IsLargeScreen()
{
    return g_pGameViewPresenter != nullptr && g_pGameViewPresenter->IsLargeScreen();
}

void FlushSpriteTextureCache()
{
    // No sprite texture cache before the GL path.
}

} // namespace

// The entries are matched to the fields of FacadeViewCalls by position, so their order must follow
// that struct.
const FacadeViewCalls kFacadeViewCalls = {
    GetViewportView,
    OpenViewport,
    CloseViewport,
    SetViewportBackgroundColour,
    SetViewportPaletteGroup,
    ResizeViewport,
    SetViewportZoom,
    SetViewportZoomScale,
    SetViewportRotation,
    ScrollViewportTo,
    ClearViewport,
    GetViewportZoomShift,
    GetViewportFineZoom,
    IsLargeScreen,
    FlushSpriteTextureCache,
};
