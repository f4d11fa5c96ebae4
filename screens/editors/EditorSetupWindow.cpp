// What the scenario editor's objective and options windows share.
#include "screens/editors/EditorSetupWindow.h"

#include "gui/GUIManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolLinks.h"
#include "screens/common/ToolWidgets.h"

// Runs the input and upkeep of a set-up window over the slot table that its concrete class
// supplies. A press reaches HoldEvent, which starts the hold; Update then repeats the step through
// StepRows, and ReleaseStep makes the single step if no repeat came. Selectors take their own path
// through SelectorEvent, with the held slot remembered until the touch ends.
bool EditorSetupWindow::BuildFrame(float width, float height, bool tabs, float lift)
{
    // The height counts from the bottom, so a positive lift moves the window up: on a screen 720
    // high, lift 10 at scale 2 gives 380.
    return EditorBuildFrame(*this, m_ppSlots, &m_iLayer, width, height, tabs, HudScreenWidth() / 2.0f,
                            HudScreenHeight() / 2.0f + lift * HudGUIScale());
}

HudWindowParts EditorSetupWindow::Parts() const
{
    return WindowPartsOf(m_ppSlots);
}

void EditorSetupWindow::ResizeContent(float height)
{
    if (g_pHudTemplates == nullptr || m_ppSlots[kWindowFrame] == nullptr)
        return;
    HudWindowParts parts = Parts();
    g_pHudTemplates->ResizeWindowHeight(parts, height);
}

void EditorSetupWindow::DestroySlots(int first)
{
    EditorDestroySlots(m_ppSlots, m_iSlotCount, first);
}

bool EditorSetupWindow::Update(float dt)
{
    HudLayout::Update(dt);
    // An inactive window stops here, so a hold gathers no time and makes no steps meanwhile.
    if (!IsActive())
        return IsClosed();
    if (HudPointerInterface() && m_iHeldSelector >= 0 && g_pHudManager != nullptr)
        g_pHudManager->ToggleOffButtonBar(GetSlot(m_iHeldSelector));
    if (m_Hold.Tick(dt))
        StepRows(m_Hold.object);
    return IsClosed();
}

void EditorSetupWindow::OnTouchEnded(int, const Vector2&)
{
    m_iHeldSelector = -1;
}

bool EditorSetupWindow::HitTest(const Vector2& point)
{
    return ToolWindowHit(m_ppSlots, point);
}

bool EditorSetupWindow::OwnsObject(GUIObject* object)
{
    return ToolWindowOwns(m_ppSlots, static_cast<size_t>(m_iSlotCount), object);
}

void EditorSetupWindow::OnScreenResized()
{
    if (g_pHudTemplates == nullptr)
        return;
    HudWindowParts parts = Parts();
    g_pHudTemplates->KeepWindowPlaceFromCentre(parts);
    g_pHudTemplates->FitWindowToScreen(parts);
}

bool EditorSetupWindow::SelectorEvent(GUIObject* object, int eventType, int slot, const char* name,
                                      const ListModel& list)
{
    if (object == nullptr || object != GetSlot(slot) || g_pHudManager == nullptr)
        return false;
    HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
    const bool pointer = HudPointerInterface();
    if (eventType == kGUIEventPressed) {
        g_pHudManager->PlayButtonPressSound();
        // In pointer mode the list is open only while the button is down: the press opens it and
        // the release closes it. Otherwise the release opens it.
        if (pointer && layouts != nullptr) {
            m_iHeldSelector = slot;
            // The list is copied into a member, so the address handed over stays valid after this
            // call.
            EditorSelectorList(list, &m_Selector);
            layouts->OpenTextSelector(object, name, &m_Selector, 1);
        }
    } else if (eventType == kGUIEventReleased) {
        g_pHudManager->PlayButtonReleaseSound();
        if (layouts == nullptr)
            return true;
        if (pointer) {
            layouts->CloseTextSelector();
        } else {
            EditorSelectorList(list, &m_Selector);
            layouts->OpenTextSelector(object, name, &m_Selector, 0);
        }
    }
    return true;
}

bool EditorSetupWindow::HoldEvent(GUIObject* object, int eventType, bool rowButton)
{
    switch (eventType) {
    case kGUIEventFocusLost:
    case kGUIEventTouchLeave:
        // Only held is cleared. The repeated mark stays, so a release that still follows a
        // repeated hold adds no extra step.
        if (rowButton)
            m_Hold.held = false;
        return true;
    case kGUIEventPressed:
        if (rowButton) {
            m_Hold.Start(object);
            if (g_pHudManager != nullptr)
                g_pHudManager->PlayButtonPressSound();
            return true;
        }
        return false;
    // A release is never finished here, which leaves it to the caller to pass to ReleaseStep.
    case kGUIEventReleased: return false;
    default: return true;
    }
}

void EditorSetupWindow::ReleaseStep(GUIObject* object, bool rowButton)
{
    if (!m_Hold.repeated) {
        StepRows(object);
        if (rowButton && g_pHudManager != nullptr)
            g_pHudManager->PlayButtonReleaseSound();
    }
    // Reset comes last because it clears the repeated mark tested above.
    if (rowButton)
        m_Hold.Reset();
}
