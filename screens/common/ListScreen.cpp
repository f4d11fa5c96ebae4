// The full-screen list screens' frame, hit, wheel and long press.
#include "screens/common/ListScreen.h"

#include <cstring>

#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"

// Answers the hit test and the wheel for screens built on one frame, and gives up a pending long
// press once the finger drags too far or lifts. The frame and list pointers start null and are
// filled by the derived screens; the wheel passes over a list that is not there.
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

void FileListScreen::OnTouchEnded(int /*slot*/, const Vector2& /*position*/)
{
    if (m_Press.pending)
        m_Press.Clear();
}

void FileListScreen::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates == nullptr)
        return;
    // Both lists receive the same wheel movement; no test here picks one by where the pointer
    // stands.
    if (m_pList != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_pList, dx, dy, 1.0f);
    if (m_pPanelList != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_pPanelList, dx, dy, 1.0f);
}

bool FileListScreen::ShowsStatistic(const char* text) const
{
    // The match is exact, so \"1,234\" does not match \"1234\"; empty slots are skipped.
    for (GUIText* value : m_apStatValues)
        if (value != nullptr && std::strcmp(value->GetText(), text) == 0)
            return true;
    return false;
}
