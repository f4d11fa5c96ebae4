// The framed windows' answers from their frame's parts.
#include "screens/common/FramedWindow.h"

#include "screens/common/ScreenParts.h"

bool FramedWindow::HitTest(const Vector2& point)
{
    return WindowHit(m_Parts, point);
}

void FramedWindow::OnScreenResized()
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->FitWindowToScreenAlt(m_Parts);
}
