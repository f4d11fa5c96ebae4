// The news strip.
#include "screens/controls/LoMessage.h"

#include <algorithm>

#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ControlNames.h"
#include "screens/common/ScreenParts.h"
#include "screens/controls/ControlNames.h"
#include "screens/controls/NewsButtons.h"

namespace {
constexpr int kLayer = 15;
// The strip takes the screen's width less this much: a screen 480 units wide gives a strip of 268.
constexpr float kScreenInset = 212.0f;
constexpr float kNarrowest = 160.0f;    // in the pointer interface
constexpr float kStripHeight = 24.0f;
constexpr float kButtonWidth = 20.0f;
constexpr int kLightFrame = 1;          // the sheet's light frame, which shows the news colour as it is
} // namespace

LoMessage::LoMessage()
{
    // The record is copied into the strip, so its buttons keep acting on the message it was opened
    // for even when the game's current news changes. Build reads the copy, so this has to come
    // first. Without a current message the record stays zeroed.
    if (g_pGameManager != nullptr)
        if (const NewsMessageRecord* record = g_pGameManager->GetCurrentNews())
            m_Record = *record;
    Build();
}

LoMessage::~LoMessage()
{
    DestroyObjects();
}

void LoMessage::Build()
{
    if (g_pHudTemplates == nullptr)
        return;
    float width = ScreenSizeUnits().x - kScreenInset;
    // On a screen 320 units wide the inset leaves 108, which is raised to 160 when the pointer
    // switch is on.
    if (width < kNarrowest && g_pHudManager != nullptr && g_pHudManager->GetPointerSwitch(kPointerHover))
        width = kNarrowest;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    // The strip shows the news colour bright and nearly opaque, so that its
    // black text reads over any part of the park.
    style.SetFrameImage(kLightFrame);
    const ScreenRgba colour = NewsColour(m_Record);
    style.SetFrameColor(colour.r, colour.g, colour.b, 0.95f);
    // The strip's animations move it about the middle of its parent: a clear
    // holder of its size stands where it belongs.
    m_pHolder = SpawnScreenView(kLayer, nullptr, kAnchorHorzCenter, kAnchorBottom, -3.0f, 16.0f, width, kStripHeight,
                                ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false);
    m_pStrip = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLayer), m_pHolder, kAnchorHorzCenter,
                                     kAnchorVertCenter, nullptr, 0.0f, 0.0f, width, kStripHeight);
    // The holder may already exist at this point. DestroyObjects frees it through m_pHolder,
    // whether or not the strip was made.
    if (m_pStrip == nullptr)
        return;
    // The strip acts as a button of its own, because a tap on it retires the message, so it must
    // be open to hits as well as the two buttons on it.
    m_pStrip->SetCanCollide(true);
    m_pText = SpawnScreenText(kLayer, m_pStrip, kAnchorLeft, kAnchorVertCenter, 0.0f, 0.0f, 0.6f,
                              ScreenRgba{0.0f, 0.0f, 0.0f, 1.0f}, kTextHorzCenter, kTextVertCenter);
    if (m_pText != nullptr)
        m_pText->SetText(m_Record.text);
    const NewsButtons buttons = NewsButtonsOf(m_Record);
    const bool gone = (m_Record.flags & kNewsFlagSubjectGone) != 0;
    if (buttons.action != kNewsActionNone) {
        style.Reset();
        style.SetInfoIconButtonStyle();
        style.SetIconButtonImages(buttons.icon, buttons.icon, buttons.icon, buttons.icon, 6, 7, 7, 7);
        // The info button moves in by 20, one button's width, when the locate button takes the
        // place at the right end.
        m_pInfoButton = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kLayer), m_pStrip, kAnchorRight,
                                               kAnchorVertCenter, kNameMessageShowInfo, buttons.locate ? -32.0f : -12.0f,
                                               0.0f);
    }
    if (buttons.locate) {
        style.Reset();
        style.SetLocateButtonStyle();
        // The background depends on the neighbour: beside an info button the locate button uses 8
        // and 9, alone it uses 1 and 2.
        const int back = buttons.action != kNewsActionNone ? 8 : 1;
        style.SetIconButtonImages(60, 60, 60, 60, back, back + 1, back + 1, back + 1);
        m_pLocateButton = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kLayer), m_pStrip,
                                                 kAnchorRight, kAnchorVertCenter, kNameInfoLocate, -12.0f, 0.0f);
    }
    // Buttons for a subject that is gone are still created and then hidden, so the text is laid
    // out as if they were there.
    if (gone)
        HideButtons();
    // The fitting comes last because the text's width depends on which buttons exist.
    FitStrip(width);
}

// A long message makes the strip taller rather than being cut; the strip's
// foot stays 4 units above the screen's bottom.
void LoMessage::FitStrip(float width)
{
    if (m_pStrip == nullptr || m_pHolder == nullptr)
        return;
    // The text must have its width limit before it is measured, since the limit decides how many
    // lines it wraps to.
    PlaceText(width);
    const float text = m_pText != nullptr ? HudMeasureText(m_pText).y : 0.0f;
    // A text 20 high keeps the strip at 24, while one 30 high gives 34.
    const float height = text > kStripHeight ? text + 4.0f : kStripHeight;
    m_pStrip->SetFrameSize(width, height);
    // The holder takes the strip's size too, so that the strip, anchored to its middle, still
    // fills it exactly.
    m_pHolder->SetSize(width, height);
    // The position is the holder's middle, so half the height plus 4 keeps the foot in place: 16
    // for a height of 24, 21 for a height of 34.
    m_pHolder->SetPositionXY(-3.0f, height / 2.0f + 4.0f);
}

// Centres the text in what the buttons leave free, with a margin of 4 on either side. A strip 268
// wide with two buttons leaves 268 - 8 - 40 = 220, so the middle is at 114 and the text runs from
// 4 to 224.
void LoMessage::PlaceText(float width)
{
    if (m_pText == nullptr)
        return;
    const int count = (m_pInfoButton != nullptr ? 1 : 0) + (m_pLocateButton != nullptr ? 1 : 0);
    const float available = width - 8.0f - kButtonWidth * static_cast<float>(count);
    m_pText->SetPositionXY(available / 2.0f + 4.0f, 0.0f);
    m_pText->SetMaxWidth(available, true);
}

// The buttons are hidden, not destroyed: the pointers stay set, PlaceText goes on counting them
// and the text does not shift.
void LoMessage::HideButtons()
{
    ShowScreenObject(m_pInfoButton, false);
    ShowScreenObject(m_pLocateButton, false);
}

void LoMessage::DestroyObjects()
{
    m_pText = nullptr;   // the strip's children
    m_pInfoButton = nullptr;
    m_pLocateButton = nullptr;
    m_pStrip = nullptr;  // the holder's child
    DestroyScreenObject(m_pHolder);
}

GUIObject* LoMessage::GetRootObject()
{
    // The strip is the root, not the holder, because the strip is what is seen and what the
    // animations move.
    return m_pStrip;
}

bool LoMessage::Update(float dt)
{
    return HudLayout::Update(dt);
}

bool LoMessage::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_pStrip, point);
}

void LoMessage::OnTextEntered(int type, const char* /*name*/, const char* /*text*/)
{
    // Layout events arrive through this text callback too. Only the type matters here, and the two
    // strings are ignored.
    if (type == kLayoutEventRefreshMessages)
        HideButtons();
}

void LoMessage::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    // The null object was turned away above, so a button that was never made cannot match.
    const bool own = object == m_pStrip || object == m_pInfoButton || object == m_pLocateButton;
    if (!own)
        return;
    if (eventType == kGUIEventPressed) {
        g_pHudManager->PlayButtonPressSound();
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    g_pHudManager->PlayButtonReleaseSound();
    if (object == m_pStrip) {
        // Input goes off before the message is dismissed, so that a second tap while the strip is
        // closing does not dismiss again.
        SetInputEnabled(false);
        if (g_pGameManager != nullptr)
            g_pGameManager->DismissCurrentNews();
    } else if (object == m_pLocateButton) {
        LocateNewsSubject(m_Record);
    } else {
        // Only the info button is left at this point. Its action is worked out from the record
        // again, by the same function that chose its icon.
        RunNewsAction(NewsButtonsOf(m_Record).action, m_Record);
        if (NewsButtonsOf(m_Record).action == kNewsActionInvention && g_pHudManager->GetLayoutManager() != nullptr)
            g_pHudManager->GetLayoutManager()->DockInfoWindows(-1);
    }
}

// The text is measured again at the new width: a message that needs more
// lines there makes the strip taller, one that needs fewer makes it lower.
void LoMessage::OnScreenResized()
{
    FitStrip(ScreenSizeUnits().x - kScreenInset);
}
