// The information windows' frame and tab row.
#include "screens/info/InfoTabWindow.h"

#include <cstdio>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/framework/HudManager.h"
#include "screens/common/InfoWindowParts.h"
#include "screens/common/ScreenParts.h"

// Builds a framed window with a row of tabs and translates raw GUI events on that frame into
// requests which the derived window carries out. MakeFrame comes first, since AddTab needs its
// layer and frame; ShowTabs then marks the current tab. FrameEvent itself neither closes the
// window nor changes the page, but returns what was asked. DestroyFrame ends the frame and clears
// the pointers that the hit tests compare with.
InfoTabWindow::InfoTabWindow()
{
    BeginInfoWindow(*this);
}

bool InfoTabWindow::MakeFrame(int placement, float width, float height)
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return false;
    // The layer is fixed before the frame is made, and AddTab later puts the tab buttons on the
    // same one. The width and height given here are not stored: GetContentWidth and
    // GetContentHeight change only through the two setters below.
    m_iLayer = RegisterAsWindow();
    g_pHudTemplates->Reset();
    return g_pHudTemplates->CreateWindowFrame(m_Parts, m_iLayer, placement, true, false, true, false, width,
                                              height) != nullptr;
}

void InfoTabWindow::AddTab(int tab, uint32_t sprite, const char* name, int place)
{
    if (tab < 0 || tab >= kMaxTabs)
        return;
    // The button is given the address of this icon, so the icon is kept in the window and not in a
    // local variable. The tab number picks the slot and place the position in the row, so the two
    // may differ.
    m_aTabIcons[tab] = InfoTabIcon(sprite);
    m_apTabs[tab] = SpawnInfoTab(m_iLayer, m_Parts.Get(kWindowFrame), &m_aTabIcons[tab], name, place);
}

void InfoTabWindow::ShowTabs(int current)
{
    for (int tab = 0; tab < kMaxTabs; ++tab)
        ShowInfoTab(m_apTabs[tab], tab == current);
}

void InfoTabWindow::SetContentWidth(float width)
{
    m_fWidth = width;
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ResizeWindowWidth(m_Parts, width);
}

void InfoTabWindow::SetContentHeight(float height)
{
    m_fHeight = height;
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ResizeWindowHeight(m_Parts, height);
}

bool InfoTabWindow::OwnsFrameObject(GUIObject* object) const
{
    // Part and tab slots not in use hold null, so a null object would match one of them if it were
    // let through.
    if (object == nullptr)
        return false;
    for (GUIObject* part : m_Parts.parts)
        if (part == object)
            return true;
    for (GUIObject* tab : m_apTabs)
        if (tab == object)
            return true;
    return false;
}

InfoFrameEvent InfoTabWindow::FrameEvent(GUIObject* object, int eventType, int current)
{
    InfoFrameEvent asked{InfoFrameAction::None, -1};
    if (object == nullptr || g_pHudManager == nullptr)
        return asked;
    GUIObject* close = m_Parts.Get(kWindowClose);
    GUIObject* closeArea = m_Parts.Get(kWindowCloseArea);
    int tab = -1;
    for (int i = 0; i < kMaxTabs; ++i)
        if (m_apTabs[i] != nullptr && m_apTabs[i] == object)
            tab = i;
    if (eventType == kGUIEventTouchLeave && object == closeArea) {
        g_pHudManager->DeselectIconButton(close);
    } else if (eventType == kGUIEventPressed) {
        // The tab already shown makes no press sound. A press on the area around the close button
        // only lights the button up, and leaving that area puts the light out again.
        if (object == close || (tab >= 0 && tab != current))
            g_pHudManager->PlayButtonPressSound();
        else if (object == closeArea)
            g_pHudManager->SelectIconButton(close);
    } else if (eventType == kGUIEventReleased) {
        if (object == close || object == closeArea) {
            g_pHudManager->PlayButtonReleaseSound();
            asked.action = InfoFrameAction::Close;
        } else if (tab >= 0) {
            // A release on the current tab is reported too: with tab 2 shown, releasing on it
            // returns Tab and 2, and the caller decides whether anything changes.
            asked = {InfoFrameAction::Tab, tab};
        }
    }
    return asked;
}

void InfoTabWindow::CloseByButton()
{
    if (GUIButtonIcon* button = GUIButtonIcon::Cast(m_Parts.Get(kWindowClose)))
        button->SetEnabled(false);
    CloseNow();
}

void InfoTabWindow::DestroyFrame()
{
    // The tab pointers are cleared along with the frame because destroying the title bar takes the
    // whole window with it. With the parts reset as well, OwnsFrameObject matches nothing
    // afterwards.
    for (GUIObject*& tab : m_apTabs)
        tab = nullptr;   // children of the frame
    DestroyScreenObject(m_Parts.parts[kWindowTitleBar]);
    m_Parts = HudWindowParts{};
}
