// The tutorial tips.
#include "hud/framework/HudObject.h"
#include "hud/huds/HudTutorialManager.h"

#include <cstring>

#include "gui/GUIObject.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/huds/HudGame.h"

// Tips from several sources meet in ShowHint: screen openings, button releases, the ride window's
// trigger, the core's request and a timed chain run from Update. ShowHint drops a tip already seen
// and marks a tip as seen when it shows it, so a source may ask again and again. The tip stays
// current until OnHintClosed accepts its close, which also restarts both timers. Update first
// sends out a tip whose screen has gone or is covered, then runs the chain, but only in the park
// game state.
HudTutorialManager* g_pHudTutorialManager = nullptr;

namespace {
constexpr int kRequestedHint = 10;
constexpr float kRequestSeconds = 10.0f;

// A screen opening shows its tip.
struct ScreenTip {
    int type;
    int hint;
};
constexpr ScreenTip kScreenTips[] = {
    {kLayoutScenerySelector, 23}, {kLayoutRideSelector, 5},      {kLayoutRideDesign, 6},
    {kLayoutRideDesignPlace, 7},  {kLayoutPathConstruction, 20}, {kLayoutListStaff, 27},
};
// The ride construction's tip by what the ride construction builds.
struct ConstructionTip {
    int target;
    int hint;
};
// The target is compared with m_iHintTarget, so SetHintTarget must run before the construction
// screen's opening is reported. Targets 4 and 5 share tip 17, which therefore shows for whichever
// comes first.
constexpr ConstructionTip kConstructionTips[] = {{1, 11}, {2, 14}, {4, 17}, {5, 17}};

// A button's release shows its tip, which speaks of the button's screen.
struct ButtonTip {
    const char* name;
    int hint;
    bool touchOnly;   // not in the pointer interface (there the timed chain shows it)
    int screen;
};
constexpr ButtonTip kButtonTips[] = {
    {"PathConsTab1", 22, false, kLayoutPathConstruction},
    {"SceneryConsRePaint", 24, false, kLayoutScenerySelector},
    {"SceneryConsGround", 25, true, kLayoutScenerySelector},
    {"SceneryConsRaise", 26, true, kLayoutScenerySelector},
    {"SceneryConsLower", 26, true, kLayoutScenerySelector},
    {"StaffListTab1", 28, false, kLayoutListStaff},
    {"StaffListTab2", 29, false, kLayoutListStaff},
    {"StaffListTab3", 30, false, kLayoutListStaff},
    {"StaffListHire", 31, false, kLayoutListStaff},
};

// No game manager counts as tips off, so code past this check may use g_pGameManager without
// testing it again.
bool TipsOn()
{
    return g_pGameManager != nullptr && g_pGameManager->IsTutorialHintsOn();
}

bool Seen(int hint)
{
    return g_pGameManager != nullptr && g_pGameManager->IsTutorialHintSeen(hint);
}

bool ToolExists(HudGamePart part)
{
    return g_pHudGame != nullptr && g_pHudGame->GetPart(part) != nullptr;
}
} // namespace

HudObject* MakeHudTutorialManager(int /*value*/)
{
    return new HudTutorialManager();
}

HudTutorialManager::HudTutorialManager()
{
    g_pHudTutorialManager = this;
}

HudTutorialManager::~HudTutorialManager()
{
    if (g_pHudTutorialManager == this)
        g_pHudTutorialManager = nullptr;
}

bool HudTutorialManager::Update(float dt)
{
    // Turning the tips off drops the current tip's state and both timers, so turning them on again
    // starts every delay from zero.
    if (!TipsOn()) {
        m_bHintShowing = false;
        m_fTimer = 0.0f;
        m_fRequestTimer = 0.0f;
        return false;
    }
    FollowTipScreen();
    if (g_pGameManager->GetStatus()->state == kTarnelStateParkGame)
        CheckTimedHints(dt);
    return false;
}

// Our own rule: a tip that speaks of a screen stays only while that screen is
// open and, when it is a window, the top one.
void HudTutorialManager::FollowTipScreen()
{
    HudLayoutManager* layouts = HudLayouts();
    if (!m_bHintShowing || m_iTipScreen == kNoTipScreen || layouts == nullptr)
        return;
    // Any open screen of the kind will do (two ride windows may be open).
    HudLayout* screen = nullptr;
    for (int slot = 0; slot < kHudLayoutSlotCount && screen == nullptr; ++slot) {
        HudLayout* layout = layouts->GetLayout(slot);
        if (layout != nullptr && layout->GetTypeId() == m_iTipScreen && !layout->IsClosed() && !layout->IsHiding())
            screen = layout;
    }
    HudLayout* top = layouts->FindTopWindow();
    // The comparison is by layout type, so a second window of the same kind on top does not count
    // as covering the tip's screen.
    const bool covered = screen != nullptr && screen->IsWindow() && top != nullptr && top->GetTypeId() != m_iTipScreen;
    if (screen == nullptr || covered) {
        // Forgetting the screen first means the tips are reset once, not on every update until the
        // close arrives. m_bHintShowing stays set until OnHintClosed, which holds back the timed
        // chain meanwhile.
        m_iTipScreen = kNoTipScreen;
        layouts->ResetTutorialHints();
    }
}

void HudTutorialManager::ShowHint(int hint, int screen)
{
    // A paused game shows no tip, as the timed ones wait while it is paused:
    // the tip comes when it is triggered again in play.
    if (!TipsOn() || Seen(hint) || g_pGameManager->IsGamePaused())
        return;
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr)
        return;
    layouts->ResetTutorialHints();
    if (HudLayout* tip = layouts->CreateWithArg(kLayoutTutorialHint, hint, false))
        tip->PlayAnimIfIdle("TutorialHintInAnim");
    m_bHintShowing = true;
    m_iTipScreen = screen;
    m_iShownHint = hint;
    g_pGameManager->MarkTutorialHintSeen(hint);
}

void HudTutorialManager::OnHintClosed(int hint)
{
    // For example, when tip 24 replaces tip 23, the late close of 23 finds m_iShownHint at 24 and
    // is ignored. Without this the chain could start while 24 is still up.
    if (m_bHintShowing && hint != m_iShownHint)
        return;
    m_bHintShowing = false;
    m_iShownHint = -1;
    m_iTipScreen = kNoTipScreen;
    m_fTimer = 0.0f;
    m_fRequestTimer = 0.0f;
}

void HudTutorialManager::OnLayoutOpened(int type)
{
    if (!TipsOn())
        return;
    if (type == kLayoutRideConstruction) {
        for (const ConstructionTip& tip : kConstructionTips)
            if (tip.target == m_iHintTarget)
                ShowHint(tip.hint, type);
        return;
    }
    for (const ScreenTip& tip : kScreenTips)
        if (tip.type == type)
            ShowHint(tip.hint, type);
}

void HudTutorialManager::OnGUIEvent(GUIObject* object, int eventType)
{
    if (eventType != kGUIEventReleased || object == nullptr || !TipsOn())
        return;
    // In the pointer interface the touch-only rows are skipped, and tips 25 and 26 come from the
    // last branch of CheckTimedHints instead.
    for (const ButtonTip& tip : kButtonTips)
        if (std::strcmp(object->GetID(), tip.name) == 0 && !(tip.touchOnly && HudPointerInterface()))
            ShowHint(tip.hint, tip.screen);
}

void HudTutorialManager::TriggerHint16()
{
    if (m_iHintTarget == 2)
        ShowHint(16, kLayoutInfoRide);
}

// A missing game manager also counts as blocked.
bool HudTutorialManager::IsBlocked() const
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts != nullptr && (layouts->IsTypeOpen(kLayoutTutorialHint) || layouts->IsTypeOpen(kLayoutLoadingHint) ||
                               layouts->IsTypeOpen(kLayoutKeyboard) || layouts->IsDialogOpen()))
        return true;
    return g_pGameManager == nullptr || g_pGameManager->IsGamePaused();
}

void HudTutorialManager::RequestHint(int hint)
{
    if (hint != kRequestedHint || !TipsOn() || Seen(kRequestedHint) || m_bHintShowing || IsBlocked())
        return;
    // Time adds up only on calls that pass the checks above, one frame time per call. A pause in
    // the asking keeps the sum, which goes back to zero when a tip closes or the tips are turned
    // off.
    m_fRequestTimer += g_pHudManager != nullptr ? g_pHudManager->GetFrameTime() : 0.0f;
    if (m_fRequestTimer > kRequestSeconds)
        ShowHint(kRequestedHint);
}

// The timed chain: the first tip whose turn it is, after its delay.
void HudTutorialManager::CheckTimedHints(float dt)
{
    // The timer stands still while a tip shows or something blocks, so a delay measures free play
    // since the last tip closed.
    if (m_bHintShowing || IsBlocked())
        return;
    int hint = -1;
    float delay = 0.0f;
    int screen = kNoTipScreen;
    auto firstUnseen = [](std::initializer_list<int> hints) {
        for (int h : hints)
            if (!Seen(h))
                return h;
        return -1;
    };
    HudLayoutManager* layouts = HudLayouts();
    // The order of the branches is the priority. Tip 0 comes after 2 seconds and, once it has
    // closed, tip 1 after 2 more; tips 2, 3 and 4 follow at 5 seconds each. A later branch is
    // reached only when the conditions of those before it fail.
    if (int h = firstUnseen({0, 1}); h >= 0) {
        hint = h;
        delay = 2.0f;
    } else if (int h2 = firstUnseen({2, 3, 4}); h2 >= 0) {
        hint = h2;
        delay = 5.0f;
    } else if (!Seen(9) && (Seen(8) || Seen(16))) {
        hint = 9;
        delay = 10.0f;
    } else if (!Seen(13) && Seen(12) && layouts != nullptr && layouts->FindRideWindowOnMainTab() != nullptr) {
        hint = 13;
        delay = 10.0f;
        screen = kLayoutInfoRide;
    } else if (!Seen(21) && Seen(20) && ToolExists(kPartPath)) {
        hint = 21;
        delay = 5.0f;
        screen = kLayoutPathConstruction;
    } else if (HudPointerInterface() && ToolExists(kPartScenery)) {
        // Tip 25 waits until 23 has been seen and 26 until 25 has. If neither is due, hint stays
        // -1 although the delay is set, and the check below ends the step.
        if (!Seen(25) && Seen(23))
            hint = 25;
        else if (!Seen(26) && Seen(25))
            hint = 26;
        delay = 5.0f;
        screen = kLayoutScenerySelector;
    }
    if (hint < 0)
        return;
    // One timer serves the whole chain and is kept when the candidate changes. With 6 seconds
    // gathered towards tip 13, closing the ride window while tip 21 is due shows 21 at once, as
    // its delay is 5.
    m_fTimer += dt;
    if (m_fTimer > delay)
        ShowHint(hint, screen);
}
