// The game views: projections and the view set.
//
// Index: projections; the view set (opening, targets, palettes, scrolling and
// gliding, zoom, rotation, following, counters).
#include "draw/viewport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/world/land.h"
#include "core/world/map.h"
#include "draw/paint_session.h"

// Finds the map point under a screen pixel within a given tile, and keeps a fixed array of view
// slots, each with its own pixels, position, zoom and rotation. A slot must be opened before use:
// Find hides closed ones, so calls on them do nothing or return a neutral value. Scrolling,
// gliding, zoom and rotation only change the slot's state; PrepareDrawTarget turns that state into
// the target a renderer draws into. The view's centre is kept in screen units of its current
// rotation, so every change of rotation has to convert it.
ViewportSet* g_pViewportSet = nullptr;

// ---- Projections ---------------------------------------------------------------------

void ViewScreenToMapOnTile(const DrawTarget* pView, int rotation, int32_t screenX, int32_t screenY, int32_t tileX,
                           int32_t tileY, int32_t* pX, int32_t* pY, int32_t* pZ)
{
    // With a view, the point arrives in target pixels and is scaled to screen units; without one
    // it must be in screen units already.
    if (pView != nullptr) {
        screenX = pView->x + (screenX << pView->zoomShift);
        screenY = pView->y + (screenY << pView->zoomShift);
    }
    const int32_t left = tileX & ~31;
    const int32_t top = tileY & ~31;
    const MapElement* surface = MapGetSurfaceElement(left, top);
    int32_t z = surface != nullptr ? surface->BaseZ() : 0;
    int32_t x = left + 16;
    int32_t y = top + 16;
    // The height decides which map point lies under the pixel, and the point decides the height,
    // so the two are refined in turn. Clamping keeps each guess on the tile: tileX 77 gives left
    // 64 and x within 64 to 95. The height is read after the clamp, so the z returned belongs to
    // the x and y returned; where no land is found the last z stands.
    for (int round = 0; round < 4; ++round) {
        ViewScreenToMapAtHeight(screenX, screenY, z, &x, &y, rotation);
        x = std::clamp(x, left, left + 31);
        y = std::clamp(y, top, top + 31);
        if (LandHeightAt(x, y) != nullptr)
            z = g_iLandHeight;
    }
    *pX = x;
    *pY = y;
    *pZ = z;
}

// ---- The view set ----------------------------------------------------------------------

const ZoomStep* ZoomStepsForKind(int kind, int* pCount)
{
    if (kind == 0) {
        *pCount = static_cast<int>(std::size(kZoomStepsPreview));
        return kZoomStepsPreview;
    }
    *pCount = static_cast<int>(std::size(kZoomStepsGame));
    return kZoomStepsGame;
}

namespace {

// Discards the old picture: every pixel becomes 0, and the storage may move. Pointers taken from
// the old pixels are then stale, so SetSize and Resize reset drawTarget afterwards.
void MakeTarget(RenderTarget* pTarget, int32_t width, int32_t height)
{
    pTarget->width = std::clamp(width, 0, kViewportTargetMaxSide);
    pTarget->height = std::clamp(height, 0, kViewportTargetMaxSide);
    pTarget->pixels.assign(static_cast<size_t>(pTarget->width) * pTarget->height, 0);
}

// Moves a value a step towards its goal: a share of the distance by glide
// mode, at least one unit, so every glide arrives.
int32_t GlideAxis(int32_t from, int32_t to, int mode)
{
    // Mode 1 is the slowest glide: from 0 to 20 it moves 20 / 8 = 2 units, while mode 3 moves 10.
    // Division truncates towards zero, so a distance of 7 or -7 in mode 1 gives 0 and the one-unit
    // minimum takes over. The step is never longer than the distance, so a glide cannot overshoot.
    static constexpr int kGlideDivisor[4] = {1, 8, 4, 2};
    const int32_t distance = to - from;
    if (distance == 0)
        return from;
    int32_t step = distance / kGlideDivisor[std::clamp(mode, 0, 3)];
    if (step == 0)
        step = distance > 0 ? 1 : -1;
    return from + step;
}

} // namespace

// Only the clamped sizes are recorded here; slot 0 takes the main size, the others the second one.
// Open reads these sizes when it allocates.
ViewportSet::ViewportSet(int count, int32_t mainWidth, int32_t mainHeight, int32_t width, int32_t height)
    : m_aViews(static_cast<size_t>(std::max(count, 0)))
{
    // Each view's pixels are made when it first opens.
    for (size_t i = 0; i < m_aViews.size(); ++i) {
        RenderTarget& target = m_aViews[i].target;
        target.width = std::clamp(i == 0 ? mainWidth : width, 0, kViewportTargetMaxSide);
        target.height = std::clamp(i == 0 ? mainHeight : height, 0, kViewportTargetMaxSide);
    }
}

// The gate for nearly all access by index: null for an index out of range and for a closed slot
// alike. Code that works on a slot before it is active, as Open does, has to index m_aViews
// directly.
Viewport* ViewportSet::Find(int index)
{
    if (index < 0 || index >= GetCount() || !m_aViews[static_cast<size_t>(index)].active)
        return nullptr;
    return &m_aViews[static_cast<size_t>(index)];
}

const Viewport* ViewportSet::Find(int index) const
{
    return const_cast<ViewportSet*>(this)->Find(index);
}

bool ViewportSet::IsOpen(int index) const { return Find(index) != nullptr; }

// Takes the lowest free slot, passing over slot 0 unless searchFromZero is set, and returns -1
// when none is free.
int ViewportSet::Open(int kind, bool searchFromZero)
{
    for (int index = searchFromZero ? 0 : 1; index < GetCount(); ++index) {
        Viewport& view = m_aViews[static_cast<size_t>(index)];
        if (view.active)
            continue;
        // The render target outlives the reset to defaults, so a reopened slot reuses its pixels
        // without a new allocation. Its size, palette and last picture carry over too; nothing is
        // cleared here.
        RenderTarget target = std::move(view.target);
        view = Viewport{};
        view.target = std::move(target);
        if (view.target.pixels.empty())
            MakeTarget(&view.target, view.target.width, view.target.height);
        view.target.kind = kind;
        view.active = true;
        view.mainView = index == 0;
        view.keepsToMap = kind != 0;
        view.width = view.target.width;
        view.height = view.target.height;
        // Has to come after active and kind are set: SetScale finds the view through Find and
        // picks the zoom table by the target's kind.
        SetScale(index, 1.0f);
        return index;
    }
    return -1;
}

// Only the flag changes; the pixels stay allocated for the next Open.
void ViewportSet::Close(int index)
{
    if (Viewport* view = Find(index))
        view->active = false;
}

void ViewportSet::CloseAll()
{
    for (Viewport& view : m_aViews)
        view.active = false;
}

// Stops gliding and following in the open views. Position, zoom, rotation and the second target
// stay as they are.
void ViewportSet::ResetAll()
{
    for (Viewport& view : m_aViews) {
        if (!view.active)
            continue;
        view.glideMode = 0;
        view.followed = kThingNone;
        view.followMode = 0;
    }
}

void ViewportSet::SetMapSize(int32_t tiles) { m_iMapSize = std::clamp(tiles, 0, 256); }

void ViewportSet::BeginIteration() { m_iIterator = 0; }

// The position is shared by the whole set, so a walk started inside another one disturbs the outer
// walk. It moves on before the index is returned, which lets the caller close that view and carry
// on.
int ViewportSet::NextOpen()
{
    while (m_iIterator < GetCount()) {
        const int index = m_iIterator++;
        if (m_aViews[static_cast<size_t>(index)].active)
            return index;
    }
    return -1;
}

// Rebuilds the draw target from the view's present centre, size and zoom, so it has to run again
// after any of them changes. Returns null for a closed view or one without pixels.
DrawTarget* ViewportSet::PrepareDrawTarget(int index)
{
    Viewport* view = Find(index);
    if (view == nullptr || view->target.pixels.empty())
        return nullptr;
    const int factor = kFineZoomFactor[view->fineStep];
    // Rounded up so that the enlarged pixels cover the whole view: a width of 641 at factor 2
    // needs 321 pixels. The result is capped at the allocated size.
    const int32_t pixelsWide = std::min((view->width + factor - 1) / factor, view->target.width);
    const int32_t pixelsHigh = std::min((view->height + factor - 1) / factor, view->target.height);
    DrawTarget& target = view->drawTarget;
    target.pBits = view->target.pixels.data();
    target.zoomShift = view->zoom;
    // Width and height are in screen units, pitch in pixels: 321 pixels at zoom 1 span 642 units.
    // Pitch is what remains of an allocated row after the drawn part, so width >> zoomShift plus
    // pitch is always the full row.
    target.width = pixelsWide << view->zoom;
    target.height = pixelsHigh << view->zoom;
    target.pitch = view->target.width - pixelsWide;
    // Whole pixels of the zoom, so that a picture keeps its pixels when the
    // view moves by less than one.
    const int32_t pixelMask = ~((1 << view->zoom) - 1);
    // The mask rounds down for negative positions too: at zoom 2, 1003 becomes 1000 and -5 becomes
    // -8.
    target.x = (view->centreX - target.width / 2) & pixelMask;
    target.y = (view->centreY - target.height / 2) & pixelMask;
    // The view's record keeps the rotation this target was prepared with; GetViewRotation reports
    // it even after SetRotation has chosen another.
    view->view.target = target;
    view->view.rotation = view->rotation;
    return &target;
}

// The target as last prepared, without bringing it up to date. Null before the first preparation
// and again after SetSize or Resize.
const DrawTarget* ViewportSet::GetDrawTargetInfo(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr && view->drawTarget.pBits != nullptr ? &view->drawTarget : nullptr;
}

const ViewportView* ViewportSet::GetView(int index)
{
    if (PrepareDrawTarget(index) == nullptr)
        return nullptr;
    return &m_aViews[static_cast<size_t>(index)].view;
}

RenderTarget* ViewportSet::GetRenderTarget(int index)
{
    Viewport* view = Find(index);
    return view != nullptr ? &view->target : nullptr;
}

// Fills the whole allocation, including pixels beyond the view's current size.
void ViewportSet::Clear(int index, uint8_t colour)
{
    if (Viewport* view = Find(index))
        std::fill(view->target.pixels.begin(), view->target.pixels.end(), colour);
}

void ViewportSet::SetRegion(int index, int region, const ViewportRegion& part)
{
    Viewport* view = Find(index);
    if (view != nullptr && region >= 0 && region < kViewportRegions)
        view->regions[region] = part;
}

// Regions are measured in target pixels and cut to the prepared picture; false means nothing of
// the region is left to draw.
bool ViewportSet::GetRegionTarget(int index, int region, DrawTarget* pOut)
{
    Viewport* view = Find(index);
    if (view == nullptr || region < 0 || region >= kViewportRegions)
        return false;
    const ViewportRegion part = view->regions[region];
    const DrawTarget* whole = PrepareDrawTarget(index);
    if (whole == nullptr || part.width <= 0 || part.height <= 0)
        return false;
    const int32_t wide = whole->width >> whole->zoomShift;
    const int32_t high = whole->height >> whole->zoomShift;
    const int32_t x = std::clamp(part.x, 0, wide), y = std::clamp(part.y, 0, high);
    const int32_t width = std::min(part.width, wide - x), height = std::min(part.height, high - y);
    if (width <= 0 || height <= 0)
        return false;
    // Rows of the region are still full rows of the parent apart. With 640 pixels drawn of 800 the
    // stride is 800; a region 200 wide at (20, 10) starts at pixel 8020 and gets a pitch of 600.
    const int32_t stride = wide + whole->pitch;
    *pOut = *whole;
    pOut->pBits = whole->pBits + static_cast<ptrdiff_t>(y) * stride + x;
    // The region has its own origin, so drawing into it uses coordinates from its corner and not
    // the view's map position.
    pOut->x = 0;
    pOut->y = 0;
    pOut->width = width << whole->zoomShift;
    pOut->height = height << whole->zoomShift;
    pOut->pitch = stride - width;
    return true;
}

// Zeroes the clip slots only; pixels, size and palette are untouched.
void ViewportSet::ResetTarget(int index)
{
    if (Viewport* view = Find(index))
        std::memset(view->target.clip, 0, sizeof view->target.clip);
}

void ViewportSet::SetTargetClip(int index, int slot, int32_t a, int32_t b, int32_t c)
{
    Viewport* view = Find(index);
    if (view == nullptr || slot < 0 || slot >= kViewportClipSlots)
        return;
    view->target.clip[slot][0] = a;
    view->target.clip[slot][1] = b;
    view->target.clip[slot][2] = c;
}

// The allocation grows but never shrinks: an 800 by 600 target asked for 1000 by 400 becomes 1000
// by 600. Growing clears the picture, while a size that fits keeps the pixels.
void ViewportSet::SetSize(int index, int32_t width, int32_t height)
{
    Viewport* view = Find(index);
    if (view == nullptr)
        return;
    width = std::clamp(width, 0, kViewportTargetMaxSide);
    height = std::clamp(height, 0, kViewportTargetMaxSide);
    if (width > view->target.width || height > view->target.height)
        MakeTarget(&view->target, std::max(width, view->target.width), std::max(height, view->target.height));
    view->width = width;
    view->height = height;
    // The old target may point into released pixels and describes the old size, so it is dropped
    // until the next PrepareDrawTarget.
    view->drawTarget = DrawTarget{};
}

// Unlike SetSize, this always reallocates to the exact size and clears the picture. The view's
// size is read back from the target because MakeTarget clamps it.
void ViewportSet::Resize(int index, int32_t width, int32_t height)
{
    Viewport* view = Find(index);
    if (view == nullptr)
        return;
    MakeTarget(&view->target, width, height);
    view->width = view->target.width;
    view->height = view->target.height;
    view->drawTarget = DrawTarget{};
}

void ViewportSet::SetDisplayPosition(int index, float x, float y)
{
    if (Viewport* view = Find(index)) {
        view->displayX = x;
        view->displayY = y;
    }
}

void ViewportSet::GetDisplayPosition(int index, float* pX, float* pY) const
{
    const Viewport* view = Find(index);
    *pX = view != nullptr ? view->displayX : 0.0f;
    *pY = view != nullptr ? view->displayY : 0.0f;
}

// Sets palette entry 0, which ApplyPalette leaves alone, so each view keeps its own colour there.
// ViewportRender fills with index 0 in views that hide entities.
void ViewportSet::SetBackground(int index, const uint8_t colour[4])
{
    if (Viewport* view = Find(index))
        std::memcpy(view->target.palette[0], colour, 4);
}

void ViewportSet::SetPaletteGroup(int index, int group)
{
    if (Viewport* view = Find(index))
        view->paletteGroup = static_cast<uint8_t>(group);
}

// Returns the palette group set by SetPaletteGroup, or 0 for a closed view.
uint8_t ViewportSet::GetChangedState(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr ? view->paletteGroup : 0;
}

// Reaches only views open at the time. The copy starts at entry 1 and leaves out the four bytes of
// entry 0, so pPalette must hold as many entries as the target's palette.
void ViewportSet::ApplyPalette(int group, const uint8_t (*pPalette)[4])
{
    for (Viewport& view : m_aViews)
        if (view.active && view.paletteGroup == group)
            std::memcpy(view.target.palette[1], pPalette[1], sizeof view.target.palette - 4);
}

// With a positive mode this only records the goal and returns false; the movement comes from later
// GlideStep calls. Otherwise the view jumps at once, any running glide ends, and the result tells
// whether the centre changed.
bool ViewportSet::ScrollTo(int index, int32_t x, int32_t y, int32_t z, int mode)
{
    Viewport* view = Find(index);
    if (view == nullptr)
        return false;
    view->glideX = x;
    view->glideY = y;
    view->glideZ = z;
    if (mode > 0) {
        view->glideMode = static_cast<uint8_t>(std::min(mode, 3));
        return false;
    }
    view->glideMode = 0;
    int32_t screenX, screenY;
    ViewMapToScreen(x, y, z, &screenX, &screenY, view->rotation);
    const bool moved = screenX != view->centreX || screenY != view->centreY;
    view->centreX = screenX;
    view->centreY = screenY;
    return moved;
}

// Converts the centre back to a map point on flat ground, so z is always 0 and the height once
// given to ScrollTo is not recovered.
void ViewportSet::GetPosition(int index, int32_t* pX, int32_t* pY, int32_t* pZ) const
{
    const Viewport* view = Find(index);
    *pX = *pY = *pZ = 0;
    if (view != nullptr)
        ViewScreenToMapFlat(view->centreX, view->centreY, pX, pY, view->rotation);
}

void ViewportSet::GetGlideTarget(int index, int32_t* pX, int32_t* pY, int32_t* pZ) const
{
    const Viewport* view = Find(index);
    *pX = view != nullptr ? view->glideX : 0;
    *pY = view != nullptr ? view->glideY : 0;
    *pZ = view != nullptr ? view->glideZ : 0;
}

// Moves the view one step along its glide and returns whether the centre changed. A new goal
// replaces the old one in mid-glide.
bool ViewportSet::GlideStep(int index, bool newTarget, int32_t x, int32_t y, int32_t z)
{
    Viewport* view = Find(index);
    if (view == nullptr)
        return false;
    if (newTarget) {
        view->glideX = x;
        view->glideY = y;
        view->glideZ = z;
        // A glide already running keeps its pace; a fresh one takes the follow mode, raised to at
        // least 1 because mode 0 means no glide.
        if (view->glideMode == 0)
            view->glideMode = static_cast<uint8_t>(std::clamp(view->followMode, 1, 3));
    }
    if (view->glideMode == 0)
        return false;
    int32_t screenX, screenY;
    // The goal is kept in map coordinates and projected anew on each step, so a rotation during
    // the glide still leads to the same place.
    ViewMapToScreen(view->glideX, view->glideY, view->glideZ, &screenX, &screenY, view->rotation);
    const int32_t nextX = GlideAxis(view->centreX, screenX, view->glideMode);
    const int32_t nextY = GlideAxis(view->centreY, screenY, view->glideMode);
    const bool moved = nextX != view->centreX || nextY != view->centreY;
    view->centreX = nextX;
    view->centreY = nextY;
    // Clearing the mode on arrival makes further calls return false until a new goal is set.
    if (nextX == screenX && nextY == screenY)
        view->glideMode = 0;
    return moved;
}

bool ViewportSet::KeepsToMap(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr && view->keepsToMap;
}

int ViewportSet::GetLink(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr ? view->link : -1;
}

void ViewportSet::SetLink(int index, int link)
{
    // Any link outside the set is stored as -1, the value GetLink also gives for a closed view.
    // Whether the linked slot is open is not checked.
    if (Viewport* view = Find(index))
        view->link = link >= 0 && link < GetCount() ? link : -1;
}

void ViewportSet::SetZoom(int index, int level, int fineStep)
{
    Viewport* view = Find(index);
    if (view == nullptr)
        return;
    view->zoom = static_cast<uint8_t>(std::clamp(level, 0, kZoomLevelCount - 1));
    view->fineStep = static_cast<uint8_t>(std::clamp(fineStep, 0, kFineZoomCount - 1));
    int count;
    const ZoomStep* steps = ZoomStepsForKind(view->target.kind, &count);
    // Scale follows the level and fine step when the kind's table has that pair; otherwise it
    // keeps its former value, and StepZoom continues from there.
    for (int i = 0; i < count; ++i)
        if (steps[i].level == view->zoom && steps[i].fineStep == view->fineStep)
            view->scale = steps[i].scale;
}

namespace {
// The first step whose scale is not below the given one (the last for a
// larger scale).
int StepForScale(const ZoomStep* steps, int count, float scale)
{
    // Relies on the scales rising through the table. With steps 0.5, 1 and 2, a scale of 0.7 picks
    // 1 and a scale of 3 picks 2.
    for (int i = 0; i < count; ++i)
        if (steps[i].scale >= scale)
            return i;
    return count - 1;
}
} // namespace

void ViewportSet::StepZoom(int index, int step)
{
    Viewport* view = Find(index);
    if (view == nullptr)
        return;
    int count;
    const ZoomStep* steps = ZoomStepsForKind(view->target.kind, &count);
    // Only the sign of step counts, so each call moves one table entry at most and stops at either
    // end.
    const int next = std::clamp(StepForScale(steps, count, view->scale) + (step > 0 ? 1 : step < 0 ? -1 : 0), 0,
                                count - 1);
    SetScale(index, steps[next].scale);
}

void ViewportSet::SetScale(int index, float scale)
{
    Viewport* view = Find(index);
    if (view == nullptr)
        return;
    // A NaN compares false with every step and would otherwise end up at the last one.
    if (!std::isfinite(scale))
        scale = 1.0f;
    int count;
    const ZoomStep* steps = ZoomStepsForKind(view->target.kind, &count);
    const ZoomStep& chosen = steps[StepForScale(steps, count, scale)];
    // The table's scale is stored, not the requested one, so StepZoom later finds exactly this
    // entry.
    view->scale = chosen.scale;
    view->zoom = chosen.level;
    view->fineStep = chosen.fineStep;
}

float ViewportSet::GetScale(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr ? view->scale : 1.0f;
}

uint8_t ViewportSet::GetZoomShift(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr ? view->zoom : 0;
}

uint8_t ViewportSet::GetFineZoom(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr ? view->fineStep : 0;
}

void ViewportSet::SetRotation(int index, int rotation)
{
    Viewport* view = Find(index);
    if (view == nullptr)
        return;
    int32_t x, y;
    // The map point under the centre is taken with the old rotation, before it is overwritten, and
    // projected with the new one. The view thus turns about its middle, measured at height 0.
    ViewScreenToMapFlat(view->centreX, view->centreY, &x, &y, view->rotation);
    view->rotation = static_cast<uint8_t>(rotation & 3);
    ViewMapToScreen(x, y, 0, &view->centreX, &view->centreY, view->rotation);
}

uint8_t ViewportSet::GetRotation(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr ? view->rotation : 0;
}

// The rotation of the last prepared picture, which can lag behind GetRotation until
// PrepareDrawTarget runs again.
uint8_t ViewportSet::GetViewRotation(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr ? view->view.rotation : 0;
}

// Records what to follow without moving the view; the mode sets the pace of glides that GlideStep
// starts. A negative thing ends the following and zeroes the mode.
void ViewportSet::Follow(int index, int32_t thing, int32_t mode)
{
    Viewport* view = Find(index);
    if (view == nullptr)
        return;
    view->followed = thing < 0 ? kThingNone : thing;
    view->followMode = view->followed == kThingNone ? 0 : mode;
}

int32_t ViewportSet::GetFollowed(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr ? view->followed : kThingNone;
}

int32_t ViewportSet::GetFollowMode(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr ? view->followMode : 0;
}

void ViewportSet::SetSecondTarget(int index, int32_t thing)
{
    if (Viewport* view = Find(index))
        view->secondTarget = thing < 0 ? kThingNone : thing;
}

int32_t ViewportSet::GetSecondTarget(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr ? view->secondTarget : kThingNone;
}

// Releases every open view that follows this thing. Second targets are not touched.
void ViewportSet::StopFollowing(int32_t thing)
{
    for (Viewport& view : m_aViews) {
        if (view.active && view.followed == thing && thing != kThingNone) {
            view.followed = kThingNone;
            view.followMode = 0;
        }
    }
}

uint16_t ViewportSet::GetViewFlags(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr ? view->viewFlags : 0;
}

void ViewportSet::SetViewFlags(int index, uint16_t flags)
{
    if (Viewport* view = Find(index))
        view->viewFlags = flags;
}

void ViewportSet::CountFrame(int index)
{
    if (Viewport* view = Find(index))
        ++view->frameCounter;
}

void ViewportSet::ClearCounter(int index)
{
    if (Viewport* view = Find(index))
        view->frameCounter = 0;
}

uint32_t ViewportSet::GetFrameCount(int index) const
{
    const Viewport* view = Find(index);
    return view != nullptr ? view->frameCounter : 0;
}

// Hands out the view's own drag state for the caller to change in place. Open resets it along with
// the rest of the slot.
ViewportDrag* ViewportSet::GetDragState(int index)
{
    Viewport* view = Find(index);
    return view != nullptr ? &view->drag : nullptr;
}
