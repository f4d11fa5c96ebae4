// The text entry.
#include "screens/controls/LoKeyboard.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIKeyboard.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "screens/common/ScreenParts.h"

namespace {
constexpr int kLayer = 18;
constexpr ScreenRgba kClear{0.0f, 0.0f, 0.0f, 0.0f};
} // namespace

LoKeyboard::LoKeyboard(const char* name, const char* text, int maxLength, int mode)
    : m_sName(name != nullptr ? name : "")
{
    // Text entry is switched on before anything is built and off again in the destructor, so the
    // manager's flag spans the life of this object even when Build stops early.
    if (g_pHudManager != nullptr)
        g_pHudManager->SetTextEntryActive(true);
    Build(text, maxLength, mode);
}

LoKeyboard::~LoKeyboard()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetTextEntryActive(false);
    DestroyObjects();
}

void LoKeyboard::Build(const char* text, int maxLength, int mode)
{
    m_pTouchCatcher = SpawnScreenShade(kLayer, kClear);
    m_pPanel = SpawnScreenShade(kLayer, kClear);
    if (m_pPanel == nullptr)
        return;
    // Both shades are clear and cover the screen, but only the touch catcher takes touches. With
    // the panel colliding too, a tap outside the keyboard could land on it and not close the
    // entry.
    m_pPanel->SetCanCollide(false);
    if (g_pHudResourceManager != nullptr)
        m_pPanel->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    m_pKeyboard = GUIKeyboard::Cast(SpawnScreenObject(kGUITypeKeyboard, kLayer));
    if (m_pKeyboard == nullptr)
        return;
    m_pKeyboard->SetParent(m_pPanel);
    m_pKeyboard->Setup(ScreenSet(kHudSetFont), mode);
    m_pKeyboard->SetHorzAnchor(kAnchorHorzCenter);
    // With a hardware keyboard the entry stands in the middle of the screen.
    const bool centred = mode == kKeyboardFieldFull || mode == kKeyboardFieldRestricted;
    m_pKeyboard->SetVertAnchor(centred ? kAnchorVertCenter : kAnchorBottom);
    // At the bottom the keyboard is raised by half its height, so that its lower edge meets the
    // screen's: a height of 120 gives 60. The height is read after Setup has laid the keyboard
    // out.
    m_pKeyboard->SetPositionXY(0.0f, centred ? 0.0f : m_pKeyboard->GetHeight() / 2.0f);
    if (text != nullptr)
        m_pKeyboard->SetText(text);
    m_pKeyboard->SetMaxLength(maxLength);
}

void LoKeyboard::DestroyObjects()
{
    m_pKeyboard = nullptr;   // the panel's child
    DestroyScreenObject(m_pPanel);
    DestroyScreenObject(m_pTouchCatcher);
}

GUIObject* LoKeyboard::GetRootObject()
{
    return m_pPanel;
}

bool LoKeyboard::Update(float dt)
{
    return HudLayout::Update(dt);
}

bool LoKeyboard::HitTest(const Vector2& point)
{
    // The keyboard is asked separately, so a point on it counts even when the panel's own test
    // fails.
    return IsDrawnAndHit(m_pPanel, point) || (m_pKeyboard != nullptr && m_pKeyboard->IsPointInside(point));
}

// The entered text goes out through the event queue; when the queue is full
// the entry stays open with its text, so that nothing typed is lost, and
// the next enter tries again.
void LoKeyboard::Finish()
{
    const char* text = m_pKeyboard != nullptr ? m_pKeyboard->GetText() : "";
    // An empty text sends no event and simply closes, so the opener hears of no name. Without an
    // event manager a typed text keeps the entry open.
    if (text[0] != '\0') {
        if (g_pHudEventManager == nullptr)
            return;
        if (!g_pHudEventManager->PushLayoutEvent(kLayoutEventTextEntered, m_sName.c_str(), text)) {
            DebugLogWarning("LoKeyboard: the entered text waits for room in the event queue");
            return;
        }
    }
    CloseNow();
}

void LoKeyboard::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    // The keyboard sees each event before the entry judges it, so its text is up to date when its
    // done event leads to Finish.
    if (m_pKeyboard != nullptr)
        m_pKeyboard->HandleGUIEvent(object, eventType);
    if (eventType == kGUIEventReleased && object == m_pTouchCatcher)
        CloseNow();
    else if (eventType == kGUIEventKeyboardDone && object == m_pKeyboard)
        Finish();
}

void LoKeyboard::OnKeyDown(int key, int /*extra*/)
{
    if (!IsActive())
        return;
    // The cancel key is tested first and goes no further, so it is never typed into the text. The
    // text is dropped without an event.
    if (g_pHudManager != nullptr && g_pHudManager->IsShortcutKey(key, kKeyboardCancelShortcut)) {
        CloseNow();
        return;
    }
    if (m_pKeyboard != nullptr)
        m_pKeyboard->OnKeyDown(key);
}

void LoKeyboard::OnKeyUp(int key, int /*extra*/)
{
    // Releases go on only while the entry is active, the same condition as for presses.
    if (IsActive() && m_pKeyboard != nullptr)
        m_pKeyboard->OnKeyUp(key);
}

void LoKeyboard::OnScreenResized()
{
    // The shades are fitted first because the keyboard is anchored to the panel and must be laid
    // out against its new size.
    FitScreenShade(m_pTouchCatcher);
    FitScreenShade(m_pPanel);
    if (m_pKeyboard != nullptr)
        m_pKeyboard->Relayout();
}
