// The magnifying glass.
#include "screens/controls/LoMag.h"

#include <cstdio>

#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ScreenParts.h"

namespace {
constexpr int kLayer = 17;
constexpr int kFrameLayer = 1;
// 2047 is binary 111 1111 1111, the low eleven bits set. Refresh passes it unchanged with each
// pick.
constexpr uint32_t kPickMask = 2047;
constexpr float kBlue[4] = {0.227f, 0.7f, 1.0f, 1.0f};
constexpr float kRed[4] = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr ScreenRgba kClear{0.0f, 0.0f, 0.0f, 0.0f};

// A ride's status as the magnifier names it; ours.
constexpr const char* kRideStatusKeys[] = {"HUD_MAG_RIDE_CLOSED", "HUD_MAG_RIDE_OPEN", "HUD_MAG_RIDE_TESTING",
                                           "HUD_MAG_RIDE_BROKEN_DOWN"};
} // namespace

LoMag::LoMag(const PickResult* pick)
{
    Build(pick);
}

LoMag::~LoMag()
{
    DestroyObjects();
}

// Builds parents before children and returns at the first piece it can't get. The members after
// that point stay null, so Refresh and ShowTexts test the pointers they use.
void LoMag::Build(const PickResult* pick)
{
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    // The template object is shared with other screens, so settings left there by an earlier build
    // are reset before the frame's image and colour are chosen.
    style.Reset();
    style.SetFrameImage(13);
    style.SetFrameColor(kBlue[0], kBlue[1], kBlue[2], kBlue[3]);
    m_pRoot = SpawnScreenView(kLayer, nullptr, kAnchorLeft, kAnchorBottom, 0.0f, 0.0f, m_fSize, m_fSize, kClear,
                              false);
    if (m_pRoot == nullptr)
        return;
    if (g_pHudResourceManager != nullptr)
        m_pRoot->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kFrameLayer), m_pRoot, kAnchorHorzCenter,
                                     kAnchorVertCenter, nullptr, 0.0f, 0.0f, m_fSize, m_fSize);
    if (m_pFrame == nullptr)
        return;
    // Positions give an object's centre. A 128-unit square centred 64 units above the frame's
    // bottom edge therefore covers the whole 128-unit frame.
    m_pCover = SpawnScreenView(kLayer, m_pFrame, kAnchorHorzCenter, kAnchorBottom, 0.0f, 64.0f, 128.0f, 128.0f,
                               kClear, true);
    m_pMiniView = GUIMiniView::Cast(SpawnScreenObject(kGUITypeMiniView, kLayer));
    if (m_pMiniView == nullptr)
        return;
    m_pMiniView->SetParent(m_pFrame);
    m_pMiniView->SetCanCollide(true);
    m_pMiniView->SetHorzAnchor(kAnchorLeft);
    m_pMiniView->SetVertAnchor(kAnchorTop);
    m_pMiniView->SetSize(124.0f, 124.0f);
    // The centre lies 64 units right of and 64 below the frame's top left corner, so the 124-unit
    // view leaves a 2-unit rim on each side of the 128-unit frame.
    m_pMiniView->SetPositionXY(64.0f, -64.0f);
    m_pMiniView->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    if (pick != nullptr)
        m_pMiniView->Setup(pick->x, pick->y, pick->z, 1);
    // The draw view number identifies this view to the game manager. Refresh picks through the
    // same number and DestroyObjects closes it.
    if (g_pGameManager != nullptr)
        g_pGameManager->SetViewportReference(m_pMiniView->GetDrawView(), 0);
    const ScreenRgba faint{kBlue[0], kBlue[1], kBlue[2], 0.2f};
    const ScreenRgba line{kBlue[0], kBlue[1], kBlue[2], 0.6f};
    SpawnScreenView(kLayer, m_pFrame, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 62.0f, 3.0f, faint, false);
    SpawnScreenView(kLayer, m_pFrame, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 3.0f, 62.0f, faint, false);
    SpawnScreenView(kLayer, m_pFrame, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 66.0f, 1.0f, line, false);
    SpawnScreenView(kLayer, m_pFrame, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 1.0f, 66.0f, line, false);
    const ScreenRgba blue{kBlue[0], kBlue[1], kBlue[2], kBlue[3]};
    // Centred 9 units below the top and 14 high, the strip covers 2 to 16 units from the frame's
    // edge, so it starts where the mini view starts.
    m_pTitleBack = SpawnScreenView(kLayer, m_pFrame, kAnchorHorzCenter, kAnchorTop, 0.0f, -9.0f, 124.0f, 14.0f,
                                   ScreenRgba{0.0f, 0.0f, 0.0f, 0.6f}, false);
    m_pTitleText = SpawnScreenText(kLayer, m_pFrame, kAnchorHorzCenter, kAnchorTop, 0.0f, -9.0f, 0.7f, blue,
                                   kTextHorzCenter, kTextVertCenter);
    m_pDetailBack = SpawnScreenView(kLayer, m_pFrame, kAnchorHorzCenter, kAnchorBottom, 0.0f, 9.0f, 124.0f, 14.0f,
                                    ScreenRgba{0.0f, 0.0f, 0.0f, 0.6f}, false);
    m_pDetailText = SpawnScreenText(kLayer, m_pFrame, kAnchorHorzCenter, kAnchorBottom, 0.0f, 9.0f, 0.7f, blue,
                                    kTextHorzCenter, kTextVertCenter);
    // Empty texts hide both strips until the first Refresh has picked something.
    ShowTexts("", "", kBlue);
}

// The viewport has to be closed first, because its number is read from the mini view. The pointers
// to descendants are then cleared, and destroying the root takes the objects themselves.
void LoMag::DestroyObjects()
{
    // A view number of 0 or less is not closed. Viewport 0 is the one the main bar rotates and
    // follows people in.
    if (m_pMiniView != nullptr && g_pGameManager != nullptr && m_pMiniView->GetDrawView() > 0)
        g_pGameManager->CloseViewport(m_pMiniView->GetDrawView());
    m_pFrame = nullptr;   // the root's descendants
    m_pCover = m_pTitleBack = m_pDetailBack = nullptr;
    m_pTitleText = m_pDetailText = nullptr;
    m_pMiniView = nullptr;
    DestroyScreenObject(m_pRoot);
}

GUIObject* LoMag::GetRootObject()
{
    return m_pRoot;
}

GUIObject* LoMag::GetFrameObject()
{
    return m_pFrame;
}

bool LoMag::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_pRoot, point);
}

bool LoMag::Update(float dt)
{
    // The base class runs first. Once it reports the layout closed, the window is not refreshed
    // again; until then it is refreshed each frame, so the texts keep up with moving things under
    // a resting finger.
    const bool closed = HudLayout::Update(dt);
    if (!closed)
        Refresh();
    return closed;
}

// Both strings must be non-null, since their first characters decide whether the dark strips are
// shown. The detail's colour is set on each call, so red from a broken-down ride does not stay for
// the next subject.
void LoMag::ShowTexts(const char* title, const char* detail, const float* detailColour)
{
    const float scale = 0.7f;
    char text[kHudTextBufferSize];
    if (m_pTitleText != nullptr) {
        std::snprintf(text, sizeof text, "%s", title);
        m_pTitleText->SetText(text);
        // 128 - 8 gives a limit of 120 units, which keeps the text inside the 124-unit strip.
        FitTextToWidth(text, sizeof text, m_pTitleText, m_fSize - 8.0f, scale, scale);
    }
    if (m_pDetailText != nullptr) {
        std::snprintf(text, sizeof text, "%s", detail);
        m_pDetailText->SetText(text);
        m_pDetailText->SetTextColor(detailColour);
        FitTextToWidth(text, sizeof text, m_pDetailText, m_fSize - 8.0f, scale, scale);
    }
    ShowScreenObject(m_pTitleBack, title[0] != '\0');
    ShowScreenObject(m_pDetailBack, detail[0] != '\0');
}

// The window follows the finger and names what lies under its cross-hair,
// picked in its own view.
void LoMag::Refresh()
{
    if (m_pRoot == nullptr || g_pHudManager == nullptr)
        return;
    const Vector2 touch = g_pHudManager->GetLastTouchPosition();
    // The lift is in GUI units while touches are in scaled screen units. At a scale of 2, 88
    // becomes 176.
    const float lift = kMagnifierLift * HudGUIScale();
    m_pRoot->SetPositionXYEx(touch.x, touch.y + lift, false, false);
    if (m_pMiniView == nullptr || g_pGameManager == nullptr)
        return;
    // The view is scrolled to the finger itself, not to the lifted point where the window is
    // drawn.
    m_pMiniView->ScrollToScreenPoint(static_cast<int>(touch.x), static_cast<int>(touch.y));
    const int view = m_pMiniView->GetDrawView();
    if (g_pHudGame != nullptr)
        g_pHudGame->SetMagnifierViewport(view);
    // The lifted point is the window's centre, so the pick goes through the magnifier's own view
    // exactly under the cross-hair.
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(view, touch.x, touch.y + lift, kPickMask);
    char title[kHudTextBufferSize] = "";
    char detail[kHudTextBufferSize] = "";
    const float* colour = kBlue;
    if (pick != nullptr && pick->state >= 0) {
        const int kind = pick->subjectKind;
        if (kind == kThingBanner) {
            std::snprintf(title, sizeof title, "%s", HudText("HUD_BANNER"));
        } else if (kind == kThingSign) {
            std::snprintf(title, sizeof title, "%s", HudText("HUD_SIGN"));
        } else if (kind == kThingRide || kind == kThingPerson || kind == kThingPark) {
            // Cleared first, so that nothing from the previous frame's subject remains if the
            // lookup fills in less.
            m_Info = ObjectInfoRecord{};
            g_pGameManager->GetObjectInfo(FacadeThingFromPick(*pick), &m_Info, -1);
            // A park passes this test but matches neither branch below, so it shows its name
            // without a detail line.
            if (m_Info.kind != kThingNothing) {
                std::snprintf(title, sizeof title, "%s", m_Info.name);
                if (kind == kThingRide) {
                    const int status = m_Info.ride.status;
                    // The status indexes a table of four keys, so it is limited to 0 to 3. Another
                    // value leaves the detail empty and its strip hidden.
                    if (status >= 0 && status <= kRideStatusBrokenDown)
                        std::snprintf(detail, sizeof detail, "%s", HudText(kRideStatusKeys[status]));
                    if (status == kRideStatusBrokenDown)
                        colour = kRed;
                    g_pGameManager->ReleaseObjectInfo(&m_Info);
                } else if (kind == kThingPerson) {
                    std::snprintf(detail, sizeof detail, "%s", m_Info.person.status);
                }
            }
        }
    }
    ShowTexts(title, detail, colour);
}
