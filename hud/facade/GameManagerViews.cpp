// The facade's views, picking and icons: opening, moving, zooming, turning
// and dragging the 15 game views, following things, projecting between the
// map and the display, screenshots, sprite icons through the sprite cache,
// and picking what lies under a display point. Display coordinates are
// points of the device with y up; a view's target holds buffer pixels.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/base/config.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/base/sound_glue.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/rides/rides.h"
#include "core/world/entity.h"
#include "core/world/picking.h"
#include "draw/presenter.h"
#include "draw/screenshot.h"
#include "draw/sprite.h"
#include "draw/sprite_texture_cache.h"
#include "draw/viewport.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"
#include "hud/framework/HudResourceManager.h"

namespace {
// The wider centre mask holds every bit of the narrower one: 573 is 41 plus 532 (512 + 16 + 4).
// RotateViewport relies on that when its second pick widens the first.
constexpr uint32_t kMaskCentreTerrain = 41;
constexpr uint32_t kMaskCentreAll = 573;
constexpr uint32_t kMaskColours = 1808;
constexpr uint32_t kMaskTrack = 4;
// DrawPeepIcon maps 28 types, 8 to 35, onto images 5096 to 5123, so the last one lies directly
// below the staff base of 5124. Changing either bound or either base moves that border.
constexpr uint32_t kImagePersonBase = 5096;
constexpr uint32_t kImageStaffBase = 5124;
constexpr uint32_t kImageGuestNone = 29345;
constexpr uint32_t kImageDefaultIcon = 23264;
constexpr int kGuestIconFirst = 8;
constexpr int kGuestIconLast = 35;
constexpr float kIconSide = 32.0f;
constexpr float kIconSideShort = 28.0f;
constexpr int kIconCategoryTall = 10;

// Null until the interface exists, so each caller tests the result before using it.
ViewportSet* Views()
{
    return g_pTarnelInterface != nullptr ? g_pTarnelInterface->GetViewports() : nullptr;
}

// The set when the view is open.
ViewportSet* Open(int index)
{
    // Returns the whole set rather than one view, so callers go on passing the index. A result
    // that is not null also proves that g_pTarnelInterface is set.
    ViewportSet* views = Views();
    return views != nullptr && views->IsOpen(index) ? views : nullptr;
}

float DeviceHeight() { return g_pGameViewPresenter != nullptr ? static_cast<float>(g_pGameViewPresenter->GetDeviceHeight()) : 1.0f; }

// Buffer pixels per display point.
float BufferPerDisplay()
{
    // Without a presenter one point counts as one pixel, which keeps the divisions by this value
    // defined.
    if (g_pGameViewPresenter == nullptr)
        return 1.0f;
    return g_pGameViewPresenter->DeviceToBuffer(1.0f);
}

// Pixels of a view's target per display point: a view at a fine zoom step
// draws fewer pixels, each shown that many times larger (the editors' main
// view on a large screen), and a point or length is taken through that.
float TargetPerDisplay(const ViewportSet* views, int index)
{
    // The clamp keeps the step inside the factor table. With 2 buffer pixels per point and a
    // factor of 2, the result is 1 target pixel per point.
    const int fine = std::clamp<int>(views->GetFineZoom(index), 0, kFineZoomCount - 1);
    return BufferPerDisplay() / static_cast<float>(kFineZoomFactor[fine]);
}

// A display point of a view as a pixel of its target; false outside it.
bool DisplayToTarget(ViewportSet* views, int index, float x, float y, int32_t* px, int32_t* py)
{
    // Both outputs are written even when the point lies outside, and ScrollViewportToMainViewPoint
    // uses them in that case. Only a missing target leaves them untouched.
    float dx = 0.0f, dy = 0.0f;
    views->GetDisplayPosition(index, &dx, &dy);
    const DrawTarget* target = views->GetDrawTargetInfo(index);
    if (target == nullptr)
        return false;
    // The y axis turns over here. For a view at dy 100 with 200 rows and a scale of 2, the top is
    // 100 + 200 / 2 = 200, so y 150 becomes row (200 - 150) * 2 = 100.
    const float scale = TargetPerDisplay(views, index);
    // The target's width and height are stored in units of zoom 0. The shift turns them into real
    // pixels: 1280 at shift 1 is 640.
    const int32_t width = target->width >> target->zoomShift;
    const int32_t height = target->height >> target->zoomShift;
    *px = static_cast<int32_t>(std::floor((x - dx) * scale));
    // Counted from the top of the view's display rectangle.
    const float top = index == 0 ? DeviceHeight() : dy + static_cast<float>(height) / scale;
    *py = static_cast<int32_t>(std::floor((top - y) * scale));
    // The floor above matters for this test: half a pixel left of the view gives -1 and is
    // refused, while a plain cast would round it to 0 and accept it.
    return *px >= 0 && *py >= 0 && *px < width && *py < height;
}

void FullRedraw(int index) { ViewRequestFullRedraw(index); }

// The tile edge nearest a map point: 0 towards -x, 1 +y, 2 +x, 3 -y.
int PickEdgeOf(int32_t x, int32_t y)
{
    // The low five bits are the position inside a 32-unit tile. At (5, 29) the distances are {5,
    // 2, 26, 29}, so the edge is 1. On a tie the lowest edge number wins, as min_element returns
    // the first smallest entry: corner (0, 0) gives 0.
    const int32_t dx = x & 31, dy = y & 31;
    const int32_t distances[4] = {dx, 31 - dy, 31 - dx, dy};
    return static_cast<int>(std::min_element(distances, distances + 4) - distances);
}

// Shows the view's target, or only its region when one is asked for (-1
// none) and set.
bool Present(int index, float x, float y, float width, float height, bool blend, int region = -1)
{
    // A width or height of zero or less stands for the view's own size. The result is false when
    // the view is closed, or when it has no target, palette source or presenter.
    ViewportSet* views = Open(index);
    if (views == nullptr || g_pGameViewPresenter == nullptr)
        return false;
    // Stored before anything can be drawn, because DisplayToTarget and MapToScreen read this
    // position back to convert between the display and the view.
    views->SetDisplayPosition(index, x, y);
    // For the main view only the position is noted here. Its pixels are not presented by this
    // function, yet the caller is told of success.
    if (index == 0)
        return true;
    // A view not drawn yet shows its target as it stands (its background).
    DrawTarget part = {};
    // The region comes first, then the existing target, and a target is prepared only when there
    // is none. The local part has to stay in scope until Present, since target may point at it.
    const DrawTarget* target = views->GetDrawTargetInfo(index);
    if (views->GetRegionTarget(index, region, &part))
        target = &part;
    else if (target == nullptr)
        target = views->PrepareDrawTarget(index);
    const RenderTarget* render = views->GetRenderTarget(index);
    if (target == nullptr || render == nullptr)
        return false;
    const float scale = TargetPerDisplay(views, index);
    // Target pixels go back to display points here: 400 pixels at a scale of 2 are shown 200
    // points wide. Width and height are filled in separately, so a caller may give just one of
    // them.
    if (width <= 0.0f)
        width = static_cast<float>(target->width >> target->zoomShift) / scale;
    if (height <= 0.0f)
        height = static_cast<float>(target->height >> target->zoomShift) / scale;
    // The weather overlay is used only while the changed state is 0. The clamp keeps the park's
    // effect value within the overlays that exist.
    const int rain = views->GetChangedState(index) == 0
                         ? std::clamp<int>(g_ParkState.park.weather.effect, 0, kRainOverlayCount - 1)
                         : 0;
    g_pGameViewPresenter->Present(*target, render->palette, x, y, width, height, rain, blend);
    // Reached only after the view has been presented; the early returns above leave the counter as
    // it was.
    views->ClearCounter(index);
    return true;
}
} // namespace

// Returns the index that the other view calls take, or -1 when there is no view set.
int GameManager::OpenViewport(int kind)
{
    ViewportSet* views = Views();
    return views != nullptr ? views->Open(kind, false) : -1;
}

void GameManager::CloseViewport(int index)
{
    if (ViewportSet* views = Open(index)) {
        views->Close(index);
        // The pointer registered under this index is cleared together with the view, so that
        // lookups by index do not reach a closed one.
        ViewSetView(index, nullptr);
    }
}

void GameManager::SetViewportReference(int index, int linkedView)
{
    if (ViewportSet* views = Open(index))
        views->SetLink(index, linkedView);
}

const ViewportView* GameManager::SetFocusViewport(int index)
{
    // An index that is not open falls back to the main view, and null comes back if that is closed
    // too. The index is then reset to 0, so the zoom handed to the sound below belongs to the view
    // that is returned.
    ViewportSet* views = Open(index) != nullptr ? Views() : Open(0);
    if (views == nullptr)
        return nullptr;
    if (!views->IsOpen(index))
        index = 0;
    const ViewportView* view = views->GetView(index);
    if (view != nullptr)
        AudioSetView(view, views->GetZoomShift(index), views->GetFineZoom(index));
    return view;
}

// Both outputs are written in every case; a closed view reads as zoom 0, fine step 0.
void GameManager::GetViewZoom(int index, int* level, int* fineStep)
{
    ViewportSet* views = Open(index);
    *level = views != nullptr ? views->GetZoomShift(index) : 0;
    *fineStep = views != nullptr ? views->GetFineZoom(index) : 0;
}

float GameManager::GetViewportScale(int index)
{
    ViewportSet* views = Open(index);
    return views != nullptr ? views->GetScale(index) : 1.0f;
}

void GameManager::SetViewportZoomScale(int index, float scale)
{
    if (ViewportSet* views = Open(index)) {
        // The scale is passed on as given. ViewPinch, which calls the set directly, limits its own
        // value to 0..1 first.
        views->SetScale(index, scale);
        FullRedraw(index);
    }
}

void GameManager::ZoomIn(int index)
{
    if (ViewportSet* views = Open(index)) {
        views->StepZoom(index, 1);
        FullRedraw(index);
    }
}

void GameManager::ZoomOut(int index)
{
    if (ViewportSet* views = Open(index)) {
        views->StepZoom(index, -1);
        FullRedraw(index);
    }
}

void GameManager::ResetViewportZoom(int index)
{
    if (ViewportSet* views = Open(index)) {
        // The interface pointer needs no test of its own, because Open has already returned a set
        // obtained through it.
        views->SetZoom(index, 0, g_pTarnelInterface->IsLargeScreen() ? 1 : 0);
        FullRedraw(index);
    }
}

void GameManager::ResetPreviewViewportZoom(int index) { ResetViewportZoom(index); }

int GameManager::GetViewportRotation(int index)
{
    ViewportSet* views = Open(index);
    return views != nullptr ? views->GetRotation(index) : 0;
}

void GameManager::SetViewportRotation(int index, int rotation)
{
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return;
    // A secondary view that follows something is first centred on that thing's present position,
    // so the turn happens around it. The main view skips this step, as does a thing whose position
    // cannot be found.
    const ThingRef followed = views->GetFollowed(index);
    int32_t x = 0, y = 0, z = 0;
    if (index != 0 && followed != kThingRefNone && FacadeEntityPosition(followed, &x, &y, &z))
        views->ScrollTo(index, x, y, z, 0);
    // The mask brings any integer into 0..3, so -1 becomes 3. The view set and the view registry
    // each receive the rotation and have to be given the same value.
    views->SetRotation(index, rotation & 3);
    ViewSetRotation(index, rotation & 3);
    FullRedraw(index);
}

int GameManager::RotateViewport(int index, int steps)
{
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return 0;
    // Steps may be negative and wrap both ways: 3 + 1 gives 0, and 0 - 1 gives 3.
    const int rotation = (views->GetRotation(index) + steps) & 3;
    // With something followed there is no need to search for a centre point, so the shorter path
    // does the turn.
    if (views->GetFollowed(index) != kThingRefNone) {
        SetViewportRotation(index, rotation);
        return rotation;
    }
    // The map point under the centre stays where it is: the land or thing
    // there when one is picked, else the view's position.
    int32_t x = 0, y = 0, z = 0;
    // This position is the fallback, kept when neither pick below finds anything.
    views->GetPosition(index, &x, &y, &z);
    const DrawTarget* target = views->PrepareDrawTarget(index);
    const ViewportView* view = views->GetView(index);
    if (target != nullptr && view != nullptr) {
        const int32_t cx = (target->width >> target->zoomShift) / 2;
        const int32_t cy = (target->height >> target->zoomShift) / 2;
        PickResult pick = {};
        // The narrow mask is tried first and the wide one only if it finds nothing, so land under
        // the centre wins over whatever else the second mask would accept.
        if (MapPick(view, view->rotation, views->GetViewFlags(index), cx, cy, kMaskCentreTerrain, &pick) != nullptr ||
            MapPick(view, view->rotation, views->GetViewFlags(index), cx, cy, kMaskCentreAll, &pick) != nullptr) {
            x = pick.x;
            y = pick.y;
            z = pick.z;
        }
    }
    // The picks had to run before this line: they read the view's rotation, and the picture they
    // search was laid out for the old one.
    views->SetRotation(index, rotation);
    views->ScrollTo(index, x, y, z, 0);
    ViewSetRotation(index, rotation);
    FullRedraw(index);
    return rotation;
}

// Following is ended before the scroll, so the requested point alone decides where the view goes.
// A negative mode reaches FollowTarget unchanged but counts as 0 for the scroll.
void GameManager::ScrollViewportTo(int index, int32_t x, int32_t y, int32_t z, int mode)
{
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return;
    FollowTarget(index, kThingRefNone, mode);
    // A redraw is requested only when ScrollTo returns true.
    if (views->ScrollTo(index, x, y, z, std::max(mode, 0)))
        FullRedraw(index);
}

void GameManager::ScrollViewportToMainViewPoint(int index, float displayX, float displayY, int mode)
{
    ViewportSet* views = Open(index);
    ViewportSet* main = Open(0);
    if (views == nullptr || main == nullptr)
        return;
    const DrawTarget* target = main->GetDrawTargetInfo(0);
    int32_t px = 0, py = 0;
    // The result is not tested, so a point beyond the main view's edge still yields a pixel, and
    // the flat projection carries it on to a map point.
    DisplayToTarget(main, 0, displayX, displayY, &px, &py);
    int32_t x = 0, y = 0;
    // Pixels are scaled back to units of zoom 0 and then offset by the target's origin: with an
    // origin of 1000, pixel 10 at shift 2 lands at 1000 + 40 = 1040.
    ViewScreenToMapFlat(target->x + (px << target->zoomShift), target->y + (py << target->zoomShift), &x, &y,
                        main->GetViewRotation(0));
    FollowTarget(index, kThingRefNone, mode);
    // The height is 0 to match the flat projection, which ignores the land.
    if (views->ScrollTo(index, x, y, 0, std::max(mode, 0)))
        FullRedraw(index);
}

void GameManager::GetTileCentre(int tileX, int tileY, int32_t* x, int32_t* y, int32_t* z)
{
    TileCentre(tileX, tileY, x, y, z);
}

float GameManager::GetViewportPixelScale(int index)
{
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return 1.0f;
    // Halves with each zoom shift: at shift 1 with 2 buffer pixels per point it is 20 / 2 / 2 = 5.
    // The fine step plays no part in it.
    return 20.0f / static_cast<float>(1 << views->GetZoomShift(index)) / BufferPerDisplay();
}

void GameManager::MapToScreen(int index, int32_t x, int32_t y, int32_t z, float* displayX, float* displayY)
{
    *displayX = 0.0f;
    *displayY = 0.0f;
    // Both outputs were zeroed above, so a closed view gives the point (0, 0).
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return;
    // The target is prepared before the projection, so that the view and its target agree with the
    // current position and zoom.
    views->PrepareDrawTarget(index);
    const ViewportView* view = views->GetView(index);
    int32_t sx = 0, sy = 0;
    MapToViewScreen(view, view->rotation, x, y, z, &sx, &sy);
    float dx = 0.0f, dy = 0.0f;
    views->GetDisplayPosition(index, &dx, &dy);
    const float scale = TargetPerDisplay(views, index);
    const DrawTarget* target = views->GetDrawTargetInfo(index);
    // The top edge follows the same rule as in DisplayToTarget, which this method reverses. Change
    // one and the other must follow, or a projected point will no longer pick the place it came
    // from. Across, a view at 10 with a scale of 2 puts pixel 40 at 10 + 40 / 2 = 30.
    const float top = index == 0 ? DeviceHeight() : dy + static_cast<float>(target->height >> target->zoomShift) / scale;
    *displayX = dx + static_cast<float>(sx) / scale;
    *displayY = top - static_cast<float>(sy) / scale;
}

int32_t GameManager::ScreenLengthToMap(float length)
{
    ViewportSet* views = Open(0);
    if (views == nullptr)
        return 0;
    // Points become target pixels, and the shift then undoes the zoom: 10 points at 2 pixels per
    // point and shift 1 give 10 * 2 * 2 = 40. The main view's zoom is used whichever view the
    // length was measured in.
    return static_cast<int32_t>(length * static_cast<float>(1 << views->GetZoomShift(0)) * TargetPerDisplay(views, 0));
}

ThingRef GameManager::GetFollowTarget(const ThingRecord& thing, int value) { return FacadeFollowTarget(thing, value); }

// The return value is 1 even when the view is closed, so it says nothing about whether following
// began.
int GameManager::FollowTarget(int index, ThingRef thing, int mode)
{
    if (ViewportSet* views = Open(index))
        views->Follow(index, thing, mode);
    return 1;
}

void GameManager::SwapViewportTargets(int index)
{
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return;
    // Both targets are read before either is written; otherwise the first write would overwrite
    // one half of the swap. If there was no second target, the view stops following and the old
    // target waits in the second slot.
    const ThingRef followed = views->GetFollowed(index);
    const ThingRef second = views->GetSecondTarget(index);
    views->SetSecondTarget(index, followed);
    views->Follow(index, second, 2);
}

void GameManager::ClearSecondViewportTarget(int index)
{
    if (ViewportSet* views = Open(index))
        views->SetSecondTarget(index, kThingRefNone);
}

// The result points at a member that the next call overwrites, so a caller that needs it longer
// must copy it. It is never null; a closed view gives an empty record with no thing.
const ViewportTargetInfo* GameManager::GetViewportTargetInfo(int index, bool withName)
{
    m_ViewTarget = {};
    m_ViewTarget.followed = kThingRefNone;
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return &m_ViewTarget;
    m_ViewTarget.followed = views->GetFollowed(index);
    // The second target stands in when nothing is followed. The flag is set even if that slot is
    // empty too, so it is the followed field that tells whether there is a target at all.
    if (m_ViewTarget.followed == kThingRefNone) {
        m_ViewTarget.followed = views->GetSecondTarget(index);
        m_ViewTarget.isSecondTarget = 1;
    }
    if (!withName || m_ViewTarget.followed == kThingRefNone)
        return &m_ViewTarget;
    const int kind = ThingRefKind(m_ViewTarget.followed);
    const int entity = ThingRefIndex(m_ViewTarget.followed);
    // The cast turns a negative index into a huge one, so this single comparison rejects both ends
    // of the range before g_aEntities is indexed.
    const bool inPool = static_cast<size_t>(entity) < kEntityPoolSize;
    if (kind == kThingPerson && inPool)
        FacadePersonName(g_aEntities[entity], m_ViewTarget.name, sizeof m_ViewTarget.name);
    else if (kind == kThingFollow && inPool)
        FacadeVehicleName(g_aEntities[entity], m_ViewTarget.name, sizeof m_ViewTarget.name);
    else
        std::snprintf(m_ViewTarget.name, sizeof m_ViewTarget.name, "%s (%d)", HudText("HUD_FOLLOW_OTHER"), kind);
    return &m_ViewTarget;
}

void GameManager::StopFollowingThing(ThingRef thing)
{
    // This works by thing and not by view index, so the set is enough and no particular view has
    // to be open.
    if (ViewportSet* views = Views())
        views->StopFollowing(thing);
}

void GameManager::ResizeViewport(int index, float width, float height)
{
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return;
    const int zoom = views->GetZoomShift(index);
    const int fine = views->GetFineZoom(index);
    // The new size is counted in buffer pixels, so it is set at zoom 0 and fine step 0, and the
    // saved zoom is put back afterwards. Setting it while zoomed would mix two units. At 2 pixels
    // per point, a width of 400 points becomes 800.
    views->SetZoom(index, 0, 0);
    const float scale = BufferPerDisplay();
    views->SetSize(index, static_cast<int32_t>(width * scale), static_cast<int32_t>(height * scale));
    views->SetZoom(index, zoom, fine);
    FullRedraw(index);
}

// The main view was sized to the frame buffer when the park opened. A window
// that grows or shrinks later changes the buffer: a view kept at its old size
// is shown stretched over the new screen, and a click on the park picks the
// point that lies under it on the stretched picture's unstretched pixels.
void GameManager::FitMainViewToScreen()
{
    ViewportSet* views = Open(0);
    const DrawTarget* target = views != nullptr ? views->GetDrawTargetInfo(0) : nullptr;
    if (target == nullptr || g_pGameViewPresenter == nullptr)
        return;
    int32_t width = 0, height = 0;
    g_pGameViewPresenter->GetBufferSize(&width, &height);
    const int fine = std::clamp<int>(views->GetFineZoom(0), 0, kFineZoomCount - 1);
    // The target's pixels times the fine factor are the buffer pixels it covers: 640 at a factor
    // of 2 fills a buffer 1280 wide. When both sides match, nothing is resized or redrawn, so the
    // check is cheap to repeat.
    if ((target->width >> target->zoomShift) * kFineZoomFactor[fine] == width &&
        (target->height >> target->zoomShift) * kFineZoomFactor[fine] == height)
        return;
    // The comparison above is in buffer pixels, but ResizeViewport expects display points and
    // converts them itself, hence the device size here.
    ResizeViewport(0, static_cast<float>(g_pGameViewPresenter->GetDeviceWidth()),
                   static_cast<float>(g_pGameViewPresenter->GetDeviceHeight()));
}

bool GameManager::ShowViewport(int index, float x, float y) { return Present(index, x, y, 0.0f, 0.0f, false); }

bool GameManager::ShowViewportAtFloat(int index, float x, float y) { return Present(index, x, y, 0.0f, 0.0f, false); }

bool GameManager::ShowViewportScaled(int index, float x, float y, float width, float height)
{
    return Present(index, x, y, width, height, true);
}

bool GameManager::ShowViewportRegion(int index, int region, float x, float y, float width, float height)
{
    // If the region has no target, Present falls back to the whole view.
    return Present(index, x, y, width, height, true, region);
}

bool GameManager::ShowViewportResized(int index, float size, float x, float y, float width, float height)
{
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return false;
    // The view becomes a square of this many buffer pixels: size 50 at 2 pixels per point gives
    // 100. A size of zero or less leaves the target alone, and only the displayed width and height
    // apply.
    const auto side = static_cast<int32_t>(size * BufferPerDisplay());
    if (side > 0)
        views->Resize(index, side, side);
    return Present(index, x, y, width, height, false);
}

ViewportDrag* GameManager::ViewDragBegin(int index)
{
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return nullptr;
    // Following ends first, so that it does not compete with the finger for the view's position.
    views->Follow(index, kThingRefNone, 0);
    ViewportDrag* drag = views->GetDragState(index);
    drag->dragging = 1;
    drag->deltaX = drag->deltaY = 0.0f;
    // ViewDragBy works out each position from this start point, so a drag has to begin here before
    // it is moved.
    views->GetPosition(index, &drag->startX, &drag->startY, &drag->startZ);
    return drag;
}

ViewportDrag* GameManager::ViewDragBy(int index, float dx, float dy, int mode, float /*momentum*/)
{
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return nullptr;
    ViewportDrag* drag = views->GetDragState(index);
    // The deltas hold the whole movement since the drag began. Moves of 3 and 4 points are
    // converted once as 7 from the start, so rounding to map units does not pile up over many
    // small moves.
    drag->deltaX += dx;
    drag->deltaY += dy;
    int32_t mapDx = 0, mapDy = 0;
    if (g_pGameViewPresenter != nullptr)
        g_pGameViewPresenter->DeviceDeltaToMapDelta(drag->deltaX, drag->deltaY, views->GetZoomShift(index),
                                                    views->GetFineZoom(index), views->GetRotation(index), &mapDx,
                                                    &mapDy);
    // The offset is subtracted because the view moves against the finger, which makes the map
    // appear to move with it. Without a presenter the offset is zero and the view goes to the
    // start point.
    views->ScrollTo(index, drag->startX - mapDx, drag->startY - mapDy, drag->startZ, std::max(mode, 0));
    FullRedraw(index);
    return drag;
}

ViewportDrag* GameManager::ViewDragEnd(int index, float momentum)
{
    // A move of zero places the view once more at the drag's final position, this time with mode
    // 0. The deltas are cleared only afterwards, because that step still needs them.
    ViewportDrag* drag = ViewDragBy(index, 0.0f, 0.0f, 0, momentum);
    if (drag != nullptr) {
        drag->dragging = 0;
        drag->deltaX = drag->deltaY = 0.0f;
    }
    return drag;
}

void GameManager::ViewScrollBy(int index, float dx, float dy)
{
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return;
    // The park moves by (dx, dy) display points, y up, as under a drag of
    // that length: the arrow keys move the view the way they point.
    int32_t mapDx = 0, mapDy = 0;
    if (g_pGameViewPresenter != nullptr)
        g_pGameViewPresenter->DeviceDeltaToMapDelta(dx, dy, views->GetZoomShift(index), views->GetFineZoom(index),
                                                    views->GetRotation(index), &mapDx, &mapDy);
    // Unlike a drag, each call starts from the present position and keeps no drag state. Anything
    // the view follows is left as it is.
    int32_t x = 0, y = 0, z = 0;
    views->GetPosition(index, &x, &y, &z);
    views->ScrollTo(index, x - mapDx, y - mapDy, z, 0);
    FullRedraw(index);
}

bool GameManager::ViewPinch(int index, float x1, float y1, float x2, float y2, float centreX, float centreY,
                            float threshold)
{
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return false;
    ViewportDrag* drag = views->GetDragState(index);
    const float distance = std::hypot(x2 - x1, y2 - y1);
    // The first call of a pinch only records where the fingers, centre and scale stood, and ends
    // following. It returns false, as nothing has moved yet.
    if (drag->pinching == 0) {
        drag->pinching = 1;
        drag->pinchStart[0] = x1;
        drag->pinchStart[1] = y1;
        drag->pinchStart[2] = centreX;
        drag->pinchStart[3] = centreY;
        drag->startDistance = distance;
        drag->startScale = views->GetScale(index);
        views->Follow(index, kThingRefNone, 0);
        return false;
    }
    bool changed = false;
    const float change = distance - drag->startDistance;
    // Finger movement up to 8 times the threshold does not zoom, and testing for a positive
    // threshold also protects the division below.
    if (threshold > 0.0f && std::fabs(change) > threshold * 8.0f) {
        // Measured from the scale at the start, so fingers that go back out of the pinch also
        // bring the scale back. At threshold 1 each point adds 0.004: a change of 100 takes 0.3 to
        // 0.7. Past the dead zone the whole change counts, so the first step is about 0.032.
        const float scale = std::clamp(drag->startScale + 0.4f * 0.01f / threshold * change, 0.0f, 1.0f);
        if (scale != views->GetScale(index)) {
            views->SetScale(index, scale);
            changed = true;
        }
    }
    // Panning is measured from the centre at the last pan, not from the start of the pinch. It
    // comes after the zoom, so the conversion below uses the new zoom shift and fine step.
    const float panX = centreX - drag->pinchStart[2];
    const float panY = centreY - drag->pinchStart[3];
    if (panX != 0.0f || panY != 0.0f) {
        int32_t mapDx = 0, mapDy = 0;
        if (g_pGameViewPresenter != nullptr)
            g_pGameViewPresenter->DeviceDeltaToMapDelta(panX, panY, views->GetZoomShift(index),
                                                        views->GetFineZoom(index), views->GetRotation(index), &mapDx,
                                                        &mapDy);
        int32_t x = 0, y = 0, z = 0;
        views->GetPosition(index, &x, &y, &z);
        views->ScrollTo(index, x - mapDx, y - mapDy, z, 0);
        // The centre moves on with each pan; if it stayed, the next call would apply the same
        // movement again.
        drag->pinchStart[2] = centreX;
        drag->pinchStart[3] = centreY;
        changed = true;
    }
    if (changed)
        FullRedraw(index);
    return changed;
}

void GameManager::ViewPinchEnd(int index)
{
    ViewportSet* views = Open(index);
    if (views == nullptr)
        return;
    ViewportDrag* drag = views->GetDragState(index);
    drag->pinching = 0;
    // If one finger is still dragging, the drag starts afresh from where the pinch left the view.
    // Its old start point and deltas would make the next ViewDragBy jump back to the place before
    // the pinch.
    if (drag->dragging != 0)
        ViewDragBegin(index);
}

// ---- View options ----------------------------------------------------------------------------

void GameManager::SetViewFlag(int bit, bool on)
{
    // The options are 16 bits wide, so only bits 0 to 15 are accepted and others are ignored.
    if (m_pTarnel == nullptr || bit < 0 || bit > 15)
        return;
    uint16_t options = m_pTarnel->GetViewOptions();
    // The shift binds tighter than the or: switching bit 3 on turns 0x0001 into 0x0009.
    options = static_cast<uint16_t>(on ? options | 1u << bit : options & ~(1u << bit));
    m_pTarnel->SetViewOptions(options);
}

bool GameManager::GetViewFlag(int bit)
{
    return m_pTarnel != nullptr && bit >= 0 && bit <= 15 && (m_pTarnel->GetViewOptions() >> bit & 1) != 0;
}

// ---- Screenshots and icons -------------------------------------------------------------------

const ScreenshotResult* GameManager::TakeScreenshot(int kind)
{
    m_Screenshot = {};
    // This value stays in place when the main view is closed, so the caller can tell that no
    // picture was taken. The record is a member and is reset by the next call.
    m_Screenshot.success = 255;
    ViewportSet* views = Open(0);
    if (views == nullptr)
        return &m_Screenshot;
    views->PrepareDrawTarget(0);
    const ViewportView* view = views->GetView(0);
    ScreenshotTake(view, view->rotation, views->GetViewFlags(0), kind, &m_Screenshot);
    return &m_Screenshot;
}

void GameManager::SetIconBackgroundColour(uint32_t colour)
{
    if (m_pTarnel != nullptr)
        m_pTarnel->GetSpriteCache()->SetBackgroundColour(colour);
}

void GameManager::SetIconPaletteMode(int value)
{
    if (m_pTarnel != nullptr)
        m_pTarnel->GetSpriteCache()->SetPaletteMode(value);
}

void GameManager::SetIconOption(int value)
{
    if (m_pTarnel != nullptr)
        m_pTarnel->GetSpriteCache()->SetOption(value);
}

void GameManager::SetIconTint(int a, int b, int c)
{
    if (m_pTarnel != nullptr)
        m_pTarnel->GetSpriteCache()->SetTint(a, b, c);
}

void GameManager::DrawSpriteFrame(GameIcon* icon, int /*category*/, int frame, float /*scale*/, float x, float y,
                                  float width, float height)
{
    if (m_pTarnel == nullptr || icon == nullptr)
        return;
    SpriteTextureCache* cache = m_pTarnel->GetSpriteCache();
    if (icon->hudIcon != 0) {
        // The icon's set is refreshed from the game clock in seconds, so 1500 ms is passed as 1.5.
        // For such icons the caller's width and height are replaced: 32 wide, and 32 or 28 high
        // depending on the category.
        FacadeIconSprite(icon, icon->animate != 0, static_cast<float>(g_uClockMs) / 1000.0f);
        width = kIconSide;
        height = icon->category == kIconCategoryTall ? kIconSide : kIconSideShort;
        cache->SetStage(2, 0);
    }
    // A set the game filled without its sizes (a tab's picture) is measured
    // before it is drawn: unmeasured, it would draw as one pixel.
    if (frame >= 0 && frame < kImageSetFrames && icon->set.aWidth[frame] == 0 && icon->set.aHeight[frame] == 0)
        ImageSetMeasure(&icon->set, true);
    // The measured sizes are kept in the icon's own set, so later draws of the frame find them
    // there and skip the measuring.
    cache->DrawFrame(icon->set, frame, x, y, width, height);
}

namespace {
void DrawImage(uint32_t image, float x, float y, float width, float height)
{
    if (g_pTarnelInterface == nullptr)
        return;
    // A lone image is wrapped as a set of one frame, because the cache draws only sets. The set is
    // local, so it has to be measured on each call.
    ImageSet set = {};
    set.frameCount = 1;
    set.imagesPerFrame = 1;
    set.aImageIds[0] = image;
    ImageSetMeasure(&set, false);
    g_pTarnelInterface->GetSpriteCache()->DrawFrame(set, 0, x, y, width, height);
}

// Nothing picked: no kind, no subject, no point on a tile.
void ClearPick(PickResult* pick)
{
    *pick = {};
    pick->state = -1;
    // Callers test for kind >= 0, so the -1 is what marks a miss; the zero left by the reset would
    // look like a hit.
    pick->kind = -1;
    pick->subjectCode = kSubjectNone;
    // Real values here run from 0 to 3, so 255 cannot be mistaken for a quarter or an edge.
    std::memset(pick->pointBytes, 255, sizeof pick->pointBytes);
}

// The pick's exact point on its tile, with the quarter of the tile it falls in
// and the tile's nearest edge.
void SetPickPoint(PickResult* pick, int32_t x, int32_t y, int32_t z)
{
    pick->pointX = x;
    pick->pointY = y;
    pick->pointZ = z;
    // Each quarter is 8 units wide: x 77 is 13 units into its tile, which gives 13 >> 3 = 1.
    pick->pointBytes[0] = static_cast<uint8_t>((x & 31) >> 3);
    pick->pointBytes[1] = static_cast<uint8_t>((y & 31) >> 3);
    pick->pointBytes[2] = static_cast<uint8_t>(PickEdgeOf(x, y));
}
} // namespace

void GameManager::DrawPersonIcon(int /*person*/, int animation, float x, float y, float width, float height, int)
{
    DrawImage(kImagePersonBase + static_cast<uint32_t>(animation), x, y, width, height);
}

void GameManager::DrawStaffIcon(int /*person*/, int animation, float x, float y, float width, float height, int)
{
    DrawImage(kImageStaffBase + static_cast<uint32_t>(animation), x, y, width, height);
}

void GameManager::DrawPeepIcon(int type, int /*frame*/, float x, float y, float width, float height)
{
    // Type 8 gives image 5096 and type 35 gives 5123. Any other type shows the fallback image
    // instead of running into the staff images.
    const uint32_t image = type >= kGuestIconFirst && type <= kGuestIconLast
                               ? kImagePersonBase + static_cast<uint32_t>(type - kGuestIconFirst)
                               : kImageGuestNone;
    DrawImage(image, x, y, width, height);
}

void GameManager::DrawDefaultIcon(float x, float y, float width, float height, int)
{
    DrawImage(kImageDefaultIcon, x, y, width, height);
}

// ---- Picking ---------------------------------------------------------------------------------

const PickResult* GameManager::PickAtScreenPoint(int index, float x, float y, uint32_t mask)
{
    // The picks that return a PickResult share this one member, so a result holds only until the
    // next of them. It is cleared first, so that a closed view or a point outside it reads as
    // nothing picked.
    ClearPick(&m_Pick);
    ViewportSet* views = Open(index);
    int32_t px = 0, py = 0;
    if (views == nullptr || !DisplayToTarget(views, index, x, y, &px, &py))
        return &m_Pick;
    const ViewportView* view = views->GetView(index);
    ViewPickAt(view, view->rotation, views->GetViewFlags(index), px, py, mask, &m_Pick);
    // A point of the land: the exact point on the tile under the finger.
    if (m_Pick.kind >= 0 && m_Pick.isElement != 0 && m_Pick.pThing != nullptr &&
        static_cast<const MapElement*>(m_Pick.pThing)->GetType() == MapElementType::Surface) {
        // The element flag is tested before the cast above, since the pointer is read as a map
        // element only under that flag. The pick names the tile, and the pixel then settles the
        // exact point on it.
        int32_t pointX = 0, pointY = 0, pointZ = 0;
        ViewScreenToMapOnTile(&view->target, view->rotation, px, py, m_Pick.x, m_Pick.y, &pointX, &pointY, &pointZ);
        SetPickPoint(&m_Pick, pointX, pointY, pointZ);
    }
    return &m_Pick;
}

const PickResult* GameManager::PickMapPointAtScreen(int index, float x, float y, int32_t height)
{
    ClearPick(&m_Pick);
    ViewportSet* views = Open(index);
    int32_t px = 0, py = 0;
    if (views == nullptr || !DisplayToTarget(views, index, x, y, &px, &py))
        return &m_Pick;
    const DrawTarget* target = views->GetDrawTargetInfo(index);
    int32_t mapX = 0, mapY = 0;
    // The point is taken on a level plane at the given height, whatever is drawn there. Pixels are
    // first brought back to units of zoom 0 and offset by the target's origin.
    ViewScreenToMapAtHeight(target->x + (px << target->zoomShift), target->y + (py << target->zoomShift), height,
                            &mapX, &mapY, views->GetViewRotation(index));
    // The exact point is filled in only when PickTile accepts the tile, so a place it refuses
    // keeps the cleared point bytes.
    if (PickTile(mapX, mapY, &m_Pick))
        SetPickPoint(&m_Pick, mapX, mapY, height);
    return &m_Pick;
}

bool GameManager::PickForTool(int index, float x, float y, int32_t* outX, int32_t* outY, int32_t* outHeight,
                              uint8_t* outDirection, MapElement** outElement, uint32_t flags)
{
    *outDirection = 255;
    if (outElement != nullptr)
        *outElement = nullptr;
    ViewportSet* views = Open(index);
    int32_t px = 0, py = 0;
    if (views == nullptr || !DisplayToTarget(views, index, x, y, &px, &py))
        return false;
    const ViewportView* view = views->GetView(index);
    bool isWater = false, isPath = false;
    // Bit 0 of the flags is the only one read here. On failure the direction stays at the 255 set
    // above.
    if (!PickToolPosition(view, view->rotation, views->GetViewFlags(index), px, py, outX, outY, outHeight, &isWater,
                          &isPath, (flags & 1) != 0))
        return false;
    int32_t z = 0, nextX = 0, nextY = 0;
    int direction = 0, reverse = 0;
    // Copies are passed because PickPathEdge takes them by address, while the caller's position
    // must survive and is used again for the nearest edge.
    int32_t ex = *outX, ey = *outY;
    // A path edge gives its plain direction. Otherwise the nearest tile edge is returned with the
    // top bit set, so edge 2 reads as 130 and the caller can tell the two cases apart.
    if (isPath && PickPathEdge(&ex, &ey, &z, &nextX, &nextY, &direction, &reverse))
        *outDirection = static_cast<uint8_t>(direction);
    else
        *outDirection = static_cast<uint8_t>(PickEdgeOf(*outX, *outY) | 0x80);
    return true;
}

const PickResult* GameManager::GetMapElementInfo(int kind, int index)
{
    ClearPick(&m_Pick);
    SubjectLocate(kind, index, &m_Pick);
    return &m_Pick;
}

const PickResult* GameManager::GetMapElementInfoPacked(uint32_t packed)
{
    // The low byte is the kind and the next 16 bits are the index; the top byte is ignored. So
    // 0x00012305 asks for kind 5, index 0x0123 = 291.
    return GetMapElementInfo(static_cast<int>(packed & 0xFF), static_cast<int>((packed >> 8) & 0xFFFF));
}

const PickResult* GameManager::PickAndSetColours(int index, float x, float y, uint8_t colour1, uint8_t colour2,
                                                 uint8_t colour3)
{
    const PickResult* pick = PickAtScreenPoint(index, x, y, kMaskColours);
    // Colours are set only after a hit. The returned pick is the one made before the change, and a
    // miss is returned with kind -1.
    if (pick->kind >= 0)
        FacadeThingSetColours(FacadeThingFromPick(*pick), colour1, colour2, colour3);
    return pick;
}

bool GameManager::PickTrackPiece(int index, float x, float y, int ride, int piece)
{
    const PickResult* pick = PickAtScreenPoint(index, x, y, kMaskTrack);
    // The piece is looked up only when the pick has hit something, so the helper never receives a
    // cleared result.
    return pick->kind >= 0 && FacadePickTrackPiece(*pick, ride, piece);
}
