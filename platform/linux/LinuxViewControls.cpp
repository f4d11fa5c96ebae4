// The window's controls of the game view.
#include "platform/linux/LinuxViewControls.h"

#include "draw/presenter.h"
#include "draw/viewport.h"
#include "hud/GameManager.h"
#include "hud/TarnelInterface.h"

// Turns drags, held arrow keys and zoom steps into calls on the game manager for view 0. Drags and
// keys both end in ScrollBy, where the presenter converts display pixels to a map distance from
// the view's zoom and rotation, and the sum with the current position becomes the new target, z
// unchanged.
void LinuxViewControls::ScrollBy(float dx, float dy)
{
    ViewportSet* views = g_pTarnelInterface != nullptr ? g_pTarnelInterface->GetViewports() : nullptr;
    if (views == nullptr || !views->IsOpen(0) || g_pGameViewPresenter == nullptr || g_pGameManager == nullptr)
        return;
    int32_t mapDx = 0, mapDy = 0;
    g_pGameViewPresenter->DeviceDeltaToMapDelta(dx, dy, views->GetZoomShift(0), views->GetFineZoom(0),
                                                views->GetRotation(0), &mapDx, &mapDy);
    int32_t x = 0, y = 0, z = 0;
    views->GetPosition(0, &x, &y, &z);
    g_pGameManager->ScrollViewportTo(0, x + mapDx, y + mapDy, z, 0);
}

void LinuxViewControls::Zoom(int step)
{
    // Only the sign of step counts: 3 makes one ZoomIn call, just as 1 does.
    if (g_pGameManager == nullptr || step == 0)
        return;
    if (step > 0)
        g_pGameManager->ZoomIn(0);
    else
        g_pGameManager->ZoomOut(0);
}

void LinuxViewControls::OnUpdate(float /*dt*/)
{
    // The keys move the eye over the map: the map moves the other way.
    if (m_iKeyX != 0 || m_iKeyY != 0)
        ScrollBy(static_cast<float>(-m_iKeyX * kParkViewKeyScrollPixels),
                 static_cast<float>(-m_iKeyY * kParkViewKeyScrollPixels));
}

void LinuxViewControls::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    ScrollBy(to.x - from.x, to.y - from.y);
}
