// The headless screenshot.
#include "platform/linux/LinuxScreenshot.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/invalidate.h"
#include "core/sim/tick.h"
#include "draw/palette.h"
#include "draw/png_writer.h"
#include "draw/presenter.h"
#include "draw/viewport.h"

namespace {
// Where a park without a view of its own is looked at.
constexpr int32_t kDefaultViewX = 2400;
constexpr int32_t kDefaultViewY = 2400;
constexpr int32_t kDefaultViewZ = 112;
constexpr int kMainViewKind = 1;
} // namespace

bool HeadlessScreenshotWrite(const char* path, int32_t width, int32_t height)
{
    GameViewPresenter* presenter = GameViewPresenter::Create();
    presenter->SetDeviceSize(width, height);
    presenter->SetRunning(true);
    ViewportSet views(kViewCount, kGameBufferMaxWidth, kGameBufferMaxHeight, 1024, 512);
    g_pViewportSet = &views;

    bool written = false;
    const int view = views.Open(kMainViewKind, true);
    if (view == 0) {
        int32_t bufferWidth, bufferHeight;
        presenter->GetBufferSize(&bufferWidth, &bufferHeight);
        views.SetSize(view, bufferWidth, bufferHeight);
        views.SetZoom(view, 0, 0);
        views.SetRotation(view, 0);
        views.ScrollTo(view, kDefaultViewX, kDefaultViewY, kDefaultViewZ, 0);
        DrawTarget* target = views.PrepareDrawTarget(view);
        ViewRecord record = {target->x, target->y, target->width, target->height, target->zoomShift};
        ViewSetView(view, &record);
        ViewSetRotation(view, views.GetRotation(view));
        ViewRequestFullRedraw(view);
        ViewportRender(target, view, views.GetRotation(view), views.GetViewFlags(view));
        ViewsDirtyClear();

        uint8_t palette[kPaletteSize][4];
        ViewPaletteForFrame(palette);
        views.ApplyPalette(0, palette);
        written = PngWriteTarget(path, *target, views.GetRenderTarget(view)->palette, "Quarnby");
    } else {
        DebugLog("Screenshot: no main view");
    }
    ViewSetView(0, nullptr);
    g_pViewportSet = nullptr;
    GameViewPresenter::Destroy();
    return written;
}
