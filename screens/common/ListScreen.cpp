// The full-screen list screens' frame, hit, wheel and long press.
#include "screens/common/ListScreen.h"

#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"

GUIObject* ListScreen::GetRootObject()
{
    return m_pFrame;
}

bool ListScreen::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_pFrame, point);
}

void ListScreen::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates != nullptr && m_pList != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_pList, dx, dy, 1.0f);
}

void FileListScreen::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    m_Press.CancelIfDragged(from, to);
}
