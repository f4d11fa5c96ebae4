// The help bubble.
#include "screens/controls/LoHelpBox.h"

#include <algorithm>
#include <cmath>

#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudHelp.h"
#include "screens/common/ScreenParts.h"

namespace {
constexpr int kLayer = 18;
constexpr int kTextLayer = 16;
constexpr float kScreenMargin = 64.0f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopOvershoot = 1.2f;
constexpr float kTopBand = 48.0f;        // a control this near the top gets its help below
constexpr float kClearance = 2.0f;       // between the control's edge and its help's
constexpr float kClosedTime = 666.0f;    // the countdown is over: it closes once
constexpr ScreenRgba kBlue{0.227f, 0.7f, 1.0f, 1.0f};
constexpr ScreenRgba kHelpText{0.95f, 0.97f, 1.0f, 1.0f};
} // namespace

LoHelpBox::LoHelpBox(const char* text)
{
    Build(text);
}

LoHelpBox::~LoHelpBox()
{
    DestroyObjects();
}

void LoHelpBox::Build(const char* text)
{
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(13);
    style.SetFrameColor(kBlue.r, kBlue.g, kBlue.b, kBlue.a);
    m_pAnchor = SpawnScreenView(kLayer, nullptr, kAnchorLeft, kAnchorBottom, 0.0f, 0.0f, 3.0f, 3.0f,
                                ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false);
    if (m_pAnchor == nullptr)
        return;
    if (g_pHudResourceManager != nullptr)
        m_pAnchor->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    const float screenWidth = ScreenSizeUnits().x;
    m_pBox = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLayer), m_pAnchor, kAnchorHorzCenter,
                                   kAnchorVertCenter, nullptr, 0.0f, 0.0f, screenWidth - kScreenMargin, 256.0f);
    if (m_pBox == nullptr)
        return;
    // The box is its blue darkened by the frame; its text is light upon it.
    m_pText = SpawnScreenText(kTextLayer, m_pBox, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.75f,
                              kHelpText, kTextHorzCenter, kTextVertCenter);
    if (m_pText == nullptr)
        return;
    m_pText->SetText(text != nullptr ? text : "");
    Vector2 size = HudMeasureText(m_pText);
    if (size.x * HudGUIScale() > HudScreenWidth()) {
        m_pText->SetVertAnchor(kAnchorTop);
        m_pText->SetPositionXY(0.0f, -3.0f);
        m_pText->SetVertJustify(kTextTop);
        m_pText->SetMaxWidth(screenWidth - kScreenMargin, true);
        size = HudMeasureText(m_pText);
    }
    m_pBox->SetFrameSize(size.x + 6.0f, size.y + 6.0f);
}

void LoHelpBox::DestroyObjects()
{
    m_pText = nullptr;   // the anchor's descendants
    m_pBox = nullptr;
    DestroyScreenObject(m_pAnchor);
}

GUIObject* LoHelpBox::GetRootObject()
{
    return m_pAnchor;
}

// The help stands under or over its control, clear of it, so that the
// control it tells of stays in sight; when that side has no room on the
// screen it takes the other.
void LoHelpBox::ShowAtObject(GUIObject* control, int mode, float gap)
{
    if (m_pAnchor == nullptr || control == nullptr)
        return;
    m_vTarget = ObjectCentreUnits(control);
    m_fRise = 0.0f;
    const float scale = HudGUIScale();
    const bool nearTop = m_vTarget.y * scale > HudScreenHeight() - kTopBand * scale;
    bool up = mode == 1 && !nearTop;
    if (m_pBox != nullptr) {
        const float boxHalf = m_pBox->GetHeight() / 2.0f;
        const float reach = ObjectSizeUnits(control).y / 2.0f + std::max(gap, 0.0f) + kClearance + boxHalf;
        const float screenHeight = ScreenSizeUnits().y;
        if (up && m_vTarget.y + reach + boxHalf > screenHeight && m_vTarget.y - reach - boxHalf >= 0.0f)
            up = false;
        else if (!up && m_vTarget.y - reach - boxHalf < 0.0f && m_vTarget.y + reach + boxHalf <= screenHeight)
            up = true;
        m_fRise = up ? reach : -reach;
    }
    m_pAnchor->SetPositionXY(m_vTarget.x, m_vTarget.y + m_fRise);
    m_pszPopAnim = up ? "HelpPopInUp" : "HelpPopInDown";
    if (m_pBox != nullptr)
        m_pBox->PlayObjectAnim(m_pszPopAnim);
}

// The box keeps on the screen sideways, with the size it grows to during
// its pop.
bool LoHelpBox::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    m_fPopScale = m_fAge < kPopSeconds ? kPopOvershoot * std::pow(m_fAge / kPopSeconds, 2.0f) : 1.0f;
    if (m_pAnchor != nullptr && m_pBox != nullptr) {
        const float half = m_pBox->GetWidth() * std::min(m_fPopScale, 1.0f) / 2.0f;
        const float screenWidth = ScreenSizeUnits().x;
        const float x = std::clamp(m_vTarget.x, half, std::max(half, screenWidth - half));
        m_pAnchor->SetPositionXY(x, m_vTarget.y + m_fRise);
    }
    m_fAge += dt;
    m_fTimeLeft -= dt;
    if (m_fTimeLeft < 0.0f) {
        m_fTimeLeft = kClosedTime;
        if (m_pBox != nullptr && !IsHiding() && g_pHudHelp != nullptr)
            g_pHudHelp->CloseHelpBox();
    }
    return closed;
}

void LoHelpBox::OnTouchBegan(int /*slot*/, const Vector2& /*position*/)
{
    if (!IsHiding() && g_pHudHelp != nullptr)
        g_pHudHelp->CloseHelpBox();
}
