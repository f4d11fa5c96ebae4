// The park in one game view.
#include "platform/linux/LinuxParkView.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/invalidate.h"
#include "core/files/scenario_records.h"
#include "core/park_state.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "draw/palette.h"
#include "draw/presenter.h"
#include "draw/view_render.h"
#include "draw/viewport.h"

namespace {
// Where a park without a view of its own is looked at.
constexpr int32_t kDefaultViewX = 2400;
constexpr int32_t kDefaultViewY = 2400;
constexpr int32_t kDefaultViewZ = 112;
constexpr int kMainViewKind = 1;
} // namespace

LinuxParkView::LinuxParkView(int32_t width, int32_t height, bool gl)
{
    // The presenter comes first because Resize() below already works through the global one. The
    // destructor destroys it.
    GameViewPresenter* presenter = GameViewPresenter::Create();
    presenter->SetDeviceSize(width, height);
    presenter->SetRunning(true);
    if (gl)
        presenter->SetGL(true);
    m_pViews = std::make_unique<ViewportSet>(kViewCount, kGameBufferMaxWidth, kGameBufferMaxHeight, 1024, 512);
    // The global only borrows the set; m_pViews owns it.
    g_pViewportSet = m_pViews.get();
    m_iView = m_pViews->Open(kMainViewKind, true);
    // Only view 0 is accepted, since Render() applies the palette to view 0 and the destructor
    // clears view 0 by number. Returning here skips the size, zoom and position.
    if (m_iView != 0) {
        DebugLogWarning("ParkView: no main view");
        return;
    }
    Resize(width, height);
    m_pViews->SetZoom(m_iView, 0, 0);
    m_pViews->SetRotation(m_iView, 0);
    // A park that was saved with a view opens where it was looked at.
    const SavedMainView& saved = g_ParkState.park.savedView;
    // A saved position of (0, 0) stands for no saved view; one non-zero coordinate is enough to
    // use it.
    if (saved.x != 0 || saved.y != 0) {
        int32_t x = 0, y = 0;
        int zoom = 0, rotation = 0, halfZoom = 0;
        MainViewRestore(&x, &y, &zoom, &rotation, &halfZoom);
        m_pViews->ScrollTo(m_iView, x, y, 0, 0);
    } else {
        m_pViews->ScrollTo(m_iView, kDefaultViewX, kDefaultViewY, kDefaultViewZ, 0);
    }
}

LinuxParkView::~LinuxParkView()
{
    ViewSetView(0, nullptr);
    // Members are destroyed after this body, so the global is cleared while the set it points to
    // still exists.
    g_pViewportSet = nullptr;
    GameViewPresenter::Destroy();
}

void LinuxParkView::Resize(int32_t width, int32_t height)
{
    // Set even without an open view, as the presenter still shows a blank picture then. The buffer
    // size is read back only afterwards, so that it belongs to the new device size.
    g_pGameViewPresenter->SetDeviceSize(width, height);
    if (!IsOpen())
        return;
    int32_t bufferWidth, bufferHeight;
    g_pGameViewPresenter->GetBufferSize(&bufferWidth, &bufferHeight);
    m_pViews->SetSize(m_iView, bufferWidth, bufferHeight);
}

// Draws the whole view anew on each call. The view's record and rotation are set before
// ViewportRender() so that they match the target it draws into, and the palette is applied last.
const DrawTarget* LinuxParkView::Render()
{
    if (!IsOpen())
        return nullptr;
    DrawTarget* target = m_pViews->PrepareDrawTarget(m_iView);
    ViewRecord record = {target->x, target->y, target->width, target->height, target->zoomShift};
    ViewSetView(m_iView, &record);
    ViewSetRotation(m_iView, m_pViews->GetRotation(m_iView));
    ViewRequestFullRedraw(m_iView);
    ViewportRender(target, m_iView, m_pViews->GetRotation(m_iView), m_pViews->GetViewFlags(m_iView));
    // The full redraw has covered whatever was marked dirty, so the marks are dropped for the next
    // frame.
    ViewsDirtyClear();
    uint8_t palette[kPaletteSize][4];
    ViewPaletteForFrame(palette);
    m_pViews->ApplyPalette(0, palette);
    return target;
}

const RenderTarget* LinuxParkView::GetRenderTarget() const
{
    return IsOpen() ? m_pViews->GetRenderTarget(m_iView) : nullptr;
}

// Takes a distance in device pixels. What that means on the map depends on the zoom and the
// rotation, so it is converted with the view's current ones and added to its position; the height
// z stays.
void LinuxParkView::ScrollBy(float dx, float dy)
{
    if (!IsOpen())
        return;
    int32_t mapDx = 0, mapDy = 0;
    g_pGameViewPresenter->DeviceDeltaToMapDelta(dx, dy, m_pViews->GetZoomShift(m_iView),
                                                m_pViews->GetFineZoom(m_iView), m_pViews->GetRotation(m_iView), &mapDx,
                                                &mapDy);
    int32_t x, y, z;
    m_pViews->GetPosition(m_iView, &x, &y, &z);
    m_pViews->ScrollTo(m_iView, x + mapDx, y + mapDy, z, 0);
}

// Only the sign of step counts: 3 and 1 both make a single step, and 0 does nothing.
void LinuxParkView::Zoom(int step)
{
    if (IsOpen() && step != 0)
        m_pViews->StepZoom(m_iView, step > 0 ? 1 : -1);
}

// The simulation moves first, then the view. Held keys scroll a fixed number of pixels per update,
// not scaled by dt, so their speed follows the update rate.
void LinuxParkView::OnUpdate(float dt)
{
    FrameUpdate(dt);
    ScenarioCloudUpdate();
    // The keys move the eye over the map: the map moves the other way.
    if (m_iKeyX != 0 || m_iKeyY != 0)
        ScrollBy(static_cast<float>(-m_iKeyX * kParkViewKeyScrollPixels),
                 static_cast<float>(-m_iKeyY * kParkViewKeyScrollPixels));
}

void LinuxParkView::OnDraw(int worldLayer)
{
    // The park belongs to layer 0 alone; drawing it for other layers would render and count the
    // same frame again.
    if (worldLayer != 0)
        return;
    const DrawTarget* target = Render();
    // Fetched after Render(), which applies the frame's palette; Present() below is given the
    // palette from this render target.
    const RenderTarget* render = GetRenderTarget();
    if (target == nullptr || render == nullptr) {
        // A blank picture returns before CountFrame(), so only frames that show the park are
        // counted.
        g_pGameViewPresenter->ShowBlank();
        return;
    }
    g_pGameViewPresenter->Present(*target, render->palette, 0.0f, 0.0f,
                                  static_cast<float>(g_pGameViewPresenter->GetDeviceWidth()),
                                  static_cast<float>(g_pGameViewPresenter->GetDeviceHeight()), 0, false);
    g_pGameViewPresenter->CountFrame();
}

void LinuxParkView::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    // The map follows the finger: a move from (100, 50) to (130, 40) scrolls by (30, -10). Every
    // slot is treated alike.
    ScrollBy(to.x - from.x, to.y - from.y);
}
