// The loading hint.
#include "screens/front/LoLoadingHint.h"

#include <cstdio>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/MTRandom.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"

namespace {
constexpr int kHintIconRegion = 272;

// The screen width is divided by the GUI scale before the inset comes off, because the inset is in
// GUI points. A width of 1920 at scale 2 gives 960 - 212 = 748.
float StripWidth()
{
    return HudScreenWidth() / HudGUIScale() - kLoadingHintInset;
}

// Without a resource manager the busy screen counts as gone, so the timer and touches may then
// close the hint.
bool BusyShown()
{
    return g_pHudResourceManager != nullptr && g_pHudResourceManager->IsBusyScreenShown();
}
} // namespace

LoLoadingHint::LoLoadingHint()
{
    Build();
}

LoLoadingHint::~LoLoadingHint()
{
    DestroyObjects();
}

GUIObject* LoLoadingHint::GetRootObject()
{
    return m_pRoot;
}

// Children go before their parents: the title before its frame, the root last. No member is then
// destroyed through a pointer whose parent has already taken it along.
void LoLoadingHint::DestroyObjects()
{
    DestroyScreenObject(m_pBody);
    DestroyScreenObject(m_pIcon);
    DestroyScreenObject(m_pTitle);
    DestroyScreenObject(m_pTitleFrame);
    DestroyScreenObject(m_pRoot);
}

void LoLoadingHint::Build()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    const float w = StripWidth();
    style.Reset();
    style.SetFrameImage(11);
    style.SetFrameColor(1.0f, 0.9f, 0.6f, 1.0f);
    style.SetFrameCornerSize(8.0f, 8.0f);
    m_pRoot = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLoadingHintLayer), nullptr,
                                    kAnchorHorzCenter, kAnchorBottom, nullptr, 0.0f, kLoadingHintHeight / 2.0f, w,
                                    kLoadingHintHeight);
    if (m_pRoot == nullptr)
        return;
    m_pRoot->SetCanCollide(true);
    style.SetFrameImage(10);
    style.SetFrameColor(0.0f, 0.0f, 0.0f, 0.75f);   // dark under the yellow title
    // The middle at w / 6 + 4 with a width of w / 3 puts the box's left edge 4 units inside the
    // strip.
    m_pTitleFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLoadingHintLayer), m_pRoot,
                                          kAnchorLeft, kAnchorTop, nullptr, w / 6.0f + 4.0f, -12.0f, w / 3.0f, 16.0f);
    GameManager* game = g_pGameManager;
    if (m_pTitleFrame != nullptr) {
        const bool tips = game != nullptr && game->IsLoadingTipsOn();
        const bool facts = game != nullptr && game->IsLoadingFactsOn();
        // With exactly one kind switched on, that kind is forced. With both on or both off the
        // flag stays as the last hint left it, and since each hint sets it to the opposite kind,
        // tips and facts alternate.
        if (g_pHudManager != nullptr && tips != facts)
            g_pHudManager->SetLoadingFactNext(facts);
        m_bFact = g_pHudManager != nullptr && g_pHudManager->IsLoadingFactNext();
        m_pTitle = SpawnScreenText(kLoadingHintLayer, m_pTitleFrame, kAnchorLeft, kAnchorVertCenter, 4.0f, 0.0f, 0.75f,
                                   ScreenRgba{1.0f, 0.85f, 0.25f, 1.0f}, kTextLeft, kTextVertCenter);
        if (m_pTitle != nullptr) {
            m_pTitle->SetMaxWidth(w / 3.0f - 8.0f, true);
            m_pTitle->SetAutoScale(false, 1.0f);
            m_pTitle->SetText(HudText(m_bFact ? "HUD_TIPSHINTS_HINTTITLE" : "HUD_TIPSHINTS_TIPTITLE"));
        }
        m_pIcon = SpawnScreenView(kLoadingHintLayer, m_pRoot, kAnchorLeft, kAnchorVertCenter, 24.0f, 0.0f, 32.0f,
                                  32.0f, ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f}, false, kHintIconRegion);
    } else if (g_pHudManager != nullptr) {
        // Without a title frame the options are not consulted, but the body still needs to know
        // which kind of text to take.
        m_bFact = g_pHudManager->IsLoadingFactNext();
    }

    if (m_bFact) {
        std::snprintf(m_szKey, sizeof m_szKey, "HUD_TIPSHINTS_HINT_%d", MthRandomInt() % kLoadingFactCount + 1);
        if (g_pHudManager != nullptr)
            g_pHudManager->SetLoadingFactNext(false);
    } else {
        // The stored index counts from 0 and the text keys from 1. Index 21 shows
        // HUD_TIPSHINTS_TIP_22 and stores 0 again; an index outside 0 to 21 starts over at the
        // first tip.
        int tip = game != nullptr ? game->GetLoadingHintIndex() : 0;
        if (tip < 0 || tip >= kLoadingTipCount)
            tip = 0;
        // Tips 1 and 3 speak of touches; with the pointer interface they have their own texts.
        const bool pointer = game != nullptr && !game->IsTouchScreenUI();
        std::snprintf(m_szKey, sizeof m_szKey, "HUD_TIPSHINTS_TIP_%d%s", tip + 1,
                      pointer && (tip == 0 || tip == 2) ? "_DT" : "");
        if (g_pHudManager != nullptr)
            g_pHudManager->SetLoadingFactNext(true);
        if (game != nullptr)
            game->SetLoadingHintIndex(tip >= kLoadingTipCount - 1 ? 0 : tip + 1);
    }
    // The text hangs down from its place, under the title's box (which ends
    // 20 units below the strip's top): set by its top line, as the tip's is.
    m_pBody = SpawnScreenText(kLoadingHintLayer, m_pRoot, kAnchorHorzCenter, kAnchorTop, 16.0f, -24.0f, 0.75f,
                              ScreenRgba{0.0f, 0.0f, 0.0f, 1.0f}, kTextHorzCenter, kTextTop);
    if (m_pBody != nullptr) {
        // Shifted right by 16 and 48 narrower than the strip, the text runs from 40, where the
        // icon ends, to 8 short of the right edge. For w = 748 that is 40 to 740.
        m_pBody->SetMaxWidth(w - 48.0f, true);
        m_pBody->SetText(HudText(m_szKey));
    }
}

bool LoLoadingHint::Update(float dt)
{
    HudLayout::Update(dt);
    // A request raised by the timer below is carried out one update later. The time goes back to 0
    // so that the passed limit cannot raise the request again at once.
    if (m_iCloseRequested != 0) {
        m_fDisplayTime = 0.0f;
        m_iCloseRequested = 0;
        PlayCloseAnim("HintOutAnim");
    }
    // Its time runs only while it can be read.
    if (!StandAsideForDialogs(m_pRoot, m_bAside) && !IsHiding()) {
        // Time under the busy screen counts too, though the limit is not acted on until that
        // screen is gone: after 20 seconds of loading, the first update without it asks for the
        // close.
        m_fDisplayTime += dt;
        if (!BusyShown() && m_fDisplayTime > kLoadingHintSeconds)
            m_iCloseRequested = 1;
    }
    return IsClosed();
}

// A touch closes the hint at once, without the closing animation the timer uses. It has no effect
// under the busy screen or once the hint is already hiding.
void LoLoadingHint::CloseOnTouch()
{
    if (!BusyShown() && !IsHiding())
        CloseNow();
}

void LoLoadingHint::OnTouchMoved(int /*slot*/, const Vector2& /*from*/, const Vector2& /*to*/)
{
    CloseOnTouch();
}

void LoLoadingHint::OnTouchEnded(int /*slot*/, const Vector2& /*position*/)
{
    CloseOnTouch();
}

void LoLoadingHint::OnGUIEvent(GUIObject* object, int eventType)
{
    if (IsActive())
        HudLayout::OnGUIEvent(object, eventType);
}

bool LoLoadingHint::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_pRoot, point);
}

void LoLoadingHint::OnScreenResized()
{
    const float w = StripWidth();
    if (m_pRoot != nullptr) {
        m_pRoot->SetSize(w, kLoadingHintHeight);
        m_pRoot->SetFrameSize(w, kLoadingHintHeight);
    }
    // The same width as in Build; the two must stay equal, or the text would no longer fit beside
    // the icon after a resize.
    if (m_pBody != nullptr)
        m_pBody->SetMaxWidth(w - 48.0f, true);
}
