// The headless screenshot.
#include "platform/linux/LinuxScreenshot.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/invalidate.h"
#include "draw/png_writer.h"
#include "draw/viewport.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"

// Marks view 0 as needing a full redraw before the game manager draws, so the picture does not
// rest on what earlier frames left, then passes the view's draw target and its render target's
// palette to the PNG writer.
bool HeadlessScreenshotWrite(const char* path)
{
    ViewportSet* views = g_pTarnelInterface != nullptr ? g_pTarnelInterface->GetViewports() : nullptr;
    if (g_pGameManager == nullptr || views == nullptr || !views->IsOpen(0)) {
        DebugLogWarning("Screenshot: no game view to draw");
        return false;
    }
    ViewRequestFullRedraw(0);
    g_pGameManager->Draw();
    const DrawTarget* target = views->GetDrawTargetInfo(0);
    const RenderTarget* render = views->GetRenderTarget(0);
    return target != nullptr && render != nullptr && PngWriteTarget(path, *target, render->palette, "Quarnby");
}
