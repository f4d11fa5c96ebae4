// The message dialog.
#include "screens/controls/LoDialog.h"

#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"

namespace {
// A dismissable dialog is built one layer below a fixed one, and the shade, box and text of a
// dialog share the layer chosen here.
constexpr int kDismissableLayer = 17;
constexpr int kFixedLayer = 18;
constexpr ScreenRgba kShade{0.0f, 0.0f, 0.0f, 0.5f};
constexpr ScreenRgba kTextColour{0.25f, 0.25f, 0.25f, 1.0f};
constexpr float kBoxSize = 256.0f;
constexpr float kTextWidth = 248.0f;
} // namespace

LoDialog::LoDialog(const char* text, bool dismissable) : m_bDismissable(dismissable)
{
    Build(text);
}

LoDialog::~LoDialog()
{
    DestroyObjects();
}

// Each early return leaves the members not yet made null, which is why the event handler checks
// the shade and box before using them.
void LoDialog::Build(const char* text)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayErrorSound();
    const int layer = m_bDismissable ? kDismissableLayer : kFixedLayer;
    m_pBackground = SpawnScreenShade(layer, kShade);
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(1);
    style.SetFrameColor(1.0f, 0.95f, 0.9f, 1.0f);
    m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, layer), nullptr, kAnchorHorzCenter,
                                     kAnchorVertCenter, nullptr, 0.0f, 0.0f, kBoxSize, kBoxSize);
    if (m_pFrame == nullptr)
        return;
    m_pFrame->SetCanCollide(true);
    m_pText = SpawnScreenText(layer, m_pFrame, kAnchorHorzCenter, kAnchorTop, 0.0f, -4.0f, 0.8f, kTextColour,
                              kTextHorzCenter, kTextTop);
    if (m_pText == nullptr)
        return;
    m_pText->SetMaxWidth(kTextWidth, true);
    m_pText->SetText(text != nullptr ? text : "");
    const Vector2 size = HudMeasureText(m_pText);
    // The 256-unit box was only a starting size. It now shrinks or grows to the wrapped text: a
    // text measuring 200 by 40 gives a box of 210 by 48.
    m_pFrame->SetFrameSize(size.x + 10.0f, size.y + 8.0f);
    // Placing comes after sizing, because whether the box stands clear depends on its final size.
    // The result is kept for Update to hand back.
    m_uPlacedFor = PlaceBoxClear(m_pFrame);
}

void LoDialog::DestroyObjects()
{
    DestroyScreenObject(m_pBackground);
    m_pText = nullptr;   // the box's child
    DestroyScreenObject(m_pFrame);
}

bool LoDialog::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    // The last result goes back in with each call and is replaced by the new one. A closed
    // dialog's box is no longer moved.
    if (!closed && !IsClosed())
        m_uPlacedFor = PlaceBoxClear(m_pFrame, {}, m_uPlacedFor);
    return closed;
}

bool LoDialog::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_pBackground, point);
}

void LoDialog::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || !m_bDismissable || eventType != kGUIEventReleased || object == nullptr)
        return;
    // The shade and the box both count, so a tap beside the text closes the dialog as well as one
    // on the box.
    if (object != m_pBackground && object != m_pFrame)
        return;
    // Collision goes off before closing, so that neither object takes another touch on the way
    // out.
    if (m_pBackground != nullptr)
        m_pBackground->SetCanCollide(false);
    if (m_pFrame != nullptr)
        m_pFrame->SetCanCollide(false);
    CloseNow();
}

void LoDialog::OnScreenResized()
{
    FitScreenShade(m_pBackground);
}

GUIObject* LoDialog::GetRootObject()
{
    return m_pFrame;
}

GUIObject* LoDialog::GetLeaveButton()
{
    // A fixed dialog offers no way out by touch, so it has no leave button to name.
    return m_bDismissable ? m_pFrame : nullptr;
}
