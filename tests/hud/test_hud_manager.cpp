// The HUD manager: its parts, the input order, the facade's start-up and
// file states, the UI scale shortcuts and the relayout.
#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudLoadSaveScreen.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudEditor.h"
#include "hud/huds/HudFrontend.h"
#include "hud/huds/HudGame.h"
#include "hud/huds/HudHelp.h"
#include "hud_test_env.h"
#include "recording_layout.h"

namespace {
constexpr int kAnyType = 90;

class HudManagerTest : public HudTest {
protected:
    RecordingLayout* Screen(bool window = true)
    {
        return static_cast<RecordingLayout*>(layouts().AdoptLayout(new RecordingLayout(window), kAnyType, false));
    }
    void State(int state, uint32_t request = 0)
    {
        game->GetStatus()->state = static_cast<uint8_t>(state);
        game->GetStartupRequest()->type = request;
        hud->OnStartupState();
    }
    bool Huds(bool inGame, bool frontend, bool editor)
    {
        return (hud->GetGameHud() != nullptr) == inGame && (hud->GetFrontend() != nullptr) == frontend &&
               (hud->GetEditorHud() != nullptr) == editor;
    }
};
} // namespace

TEST_F(HudManagerTest, ThePartsExistAndTheWidgetClassesAreRegistered)
{
    EXPECT_EQ(g_pHudManager, hud.get());
    EXPECT_NE(g_pHudEventManager, nullptr);
    EXPECT_NE(g_pHudResourceManager, nullptr);
    EXPECT_NE(g_pHudTemplates, nullptr);
    EXPECT_NE(g_pHudLayoutManager, nullptr);
    EXPECT_NE(g_pHudHelp, nullptr);
    EXPECT_NE(g_pSoundManager, nullptr);
    EXPECT_TRUE(Huds(false, false, false));
    EXPECT_NE(gui().SpawnObject(kGUITypeFaceListView, 0), nullptr);
    EXPECT_NE(gui().SpawnObject(kGUITypeCustomDraw, 0), nullptr);
    hud.reset();
    EXPECT_EQ(g_pHudManager, nullptr);
    EXPECT_EQ(g_pHudLayoutManager, nullptr);
    EXPECT_EQ(g_pSoundManager, sound.get());   // the application's: the HUD used it
}

// A touch that begins on a screen reaches no HUD object; its move and end do.
TEST_F(HudManagerTest, ATouchBegunOnAScreenSkipsTheHudObjects)
{
    hud->ShowInGameHud();
    RecordingLayout* screen = Screen();
    Frame();
    const int onScreen = Touch(200.0f, 100.0f);
    EXPECT_FALSE(hud->GetGameHud()->IsPressed());
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"began"}));
    Lift(onScreen);
    const int onPark = Touch(20.0f, 20.0f);
    EXPECT_TRUE(hud->GetGameHud()->IsPressed());
    // A second finger on the screen that then moves far: the move reaches
    // the in-game HUD, which stops its press.
    const int second = Touch(200.0f, 100.0f);
    MoveTouch(second, 400.0f, 300.0f);
    EXPECT_FALSE(hud->GetGameHud()->IsPressed());
    EXPECT_FLOAT_EQ(hud->GetLastTouchPosition().x, 400.0f);
    Lift(second);
    Lift(onPark);
}

TEST_F(HudManagerTest, TwoFingersOutsideTheScreensTimeAPress)
{
    Screen();
    Frame();
    const int first = Touch(20.0f, 20.0f);
    EXPECT_FALSE(hud->IsMultiTouchHeld());
    const int second = Touch(40.0f, 20.0f);
    EXPECT_TRUE(hud->IsMultiTouchHeld());
    Frames(3, 0.1f);
    EXPECT_NEAR(hud->GetPressTime(), 0.3f, 1e-5f);
    MoveTouch(second, 40.5f, 20.0f);   // within one GUI unit: the press goes on
    EXPECT_TRUE(hud->IsMultiTouchHeld());
    MoveTouch(second, 45.0f, 20.0f);
    EXPECT_FALSE(hud->IsMultiTouchHeld());
    EXPECT_FLOAT_EQ(hud->GetPressTime(), 0.0f);
    Lift(second);
    Lift(first);
    // Two fingers on a screen do not.
    const int a = Touch(200.0f, 100.0f);
    const int b = Touch(210.0f, 100.0f);
    EXPECT_FALSE(hud->IsMultiTouchHeld());
    Lift(b);
    Lift(a);
}

TEST_F(HudManagerTest, TheUIScaleShortcutsStopAtTwoAndFour)
{
    game->SetKeyBinding(kShortcutUIScaleDown, 0x4055);
    game->SetKeyBinding(kShortcutUIScaleUp, 0x8055);
    engine->GetConfig()->fUIScale = 2.05f;
    engine->keys = {kEngineKeyControl};
    hud->OnKeyDown(85, 0);
    EXPECT_FLOAT_EQ(engine->GetConfig()->fUIScale, 2.0f);
    engine->GetConfig()->fUIScale = 3.95f;
    engine->keys = {kEngineKeyShift};
    hud->OnKeyDown(85, 0);
    EXPECT_FLOAT_EQ(engine->GetConfig()->fUIScale, 4.0f);
    EXPECT_EQ(hud->GetScreenWidth(), 480);   // the relayout ran
    engine->keys = {};
    engine->GetConfig()->fUIScale = 3.0f;
    hud->OnKeyDown(85, 0);   // no modifier held: neither binding matches
    EXPECT_FLOAT_EQ(engine->GetConfig()->fUIScale, 3.0f);
}

// In a desktop window the keys grow and shrink the interface itself, from
// its fitted size (the window's height / 320) to twice it.
TEST_F(HudManagerTest, InADesktopWindowTheUIScaleKeysResizeTheInterface)
{
    game->SetKeyBinding(kShortcutUIScaleDown, 0x4055);
    game->SetKeyBinding(kShortcutUIScaleUp, 0x8055);
    BEConfig& config = *engine->GetConfig();
    config.iDeviceType = kDeviceDesktopWindow;
    config.fUIScale = kDesktopUIScaleMin;
    const float fitted = static_cast<float>(config.iScreenHeight) / 320.0f;
    ASSERT_FLOAT_EQ(engine->GetGUIScale(), fitted);
    engine->keys = {kEngineKeyShift};
    hud->OnKeyDown(85, 0);
    EXPECT_FLOAT_EQ(config.fUIScale, 1.1f);
    EXPECT_FLOAT_EQ(engine->GetGUIScale(), fitted * 1.1f);
    for (int press = 0; press < 12; ++press)
        hud->OnKeyDown(85, 0);
    EXPECT_FLOAT_EQ(config.fUIScale, kDesktopUIScaleMax);
    engine->keys = {kEngineKeyControl};
    for (int press = 0; press < 12; ++press)
        hud->OnKeyDown(85, 0);
    EXPECT_FLOAT_EQ(config.fUIScale, kDesktopUIScaleMin);
    EXPECT_FLOAT_EQ(engine->GetGUIScale(), fitted);
}

TEST_F(HudManagerTest, KeysGoToTheScreensFirst)
{
    RecordingLayout* screen = Screen();
    hud->OnKeyDown(65, 0);
    hud->OnScrollWheel(0.0f, 1.0f);
    hud->OnSecondaryButtonDown();
    EXPECT_EQ(screen->calls.front(), "key 65");
    EXPECT_EQ(screen->calls.back(), "secondary");
}

TEST_F(HudManagerTest, StartupFinishedShowsTheHudOfTheRequest)
{
    struct Case {
        uint32_t request;
        bool inGame, frontend, editor;
    };
    const Case cases[] = {
        {0, false, true, false}, {1, true, false, false}, {4, true, false, false},
        {5, false, false, true}, {8, false, false, true}, {9, false, false, false},
    };
    for (const Case& c : cases) {
        hud->ShowInGameHud();
        hud->ShowEditorHud();
        log.Clear();
        State(2, c.request);
        EXPECT_TRUE(Huds(c.inGame, c.frontend, c.editor)) << c.request;
        EXPECT_EQ(log.Count("Unknown startup state"), c.request == 9 ? 1 : 0);
    }
}

// A load that fails goes back to the title park, the editor HUD too, and the
// error is shown once the title park has loaded.
TEST_F(HudManagerTest, AFailedLoadReturnsToTheTitleParkAndTellsWhy)
{
    for (int failed : {20, 21}) {
        hud->ShowEditorHud();
        hud->ShowInGameHud();
        game->GetStatus()->result = -3;
        State(failed);
        EXPECT_TRUE(Huds(false, false, false)) << failed;
        EXPECT_EQ(game->GetStatus()->state, 9);   // the title park is asked for
        log.Clear();
        State(18);
        EXPECT_TRUE(Huds(false, true, false));
        EXPECT_EQ(layouts().CountType(kLayoutDialog), 1);   // the reason
        EXPECT_EQ(g_pHudEventManager->GetSlot(0).type, kSystemEventBackToFrontend);
        Frame();
        State(18);   // shown once
        EXPECT_EQ(layouts().CountType(kLayoutDialog), 1);
        layouts().CloseType(kLayoutDialog);
        Frame();
    }
}

// A quick save that fails to load is not loaded again (it would fail again,
// and again): the title park comes with the resumed caption off, and the
// reason follows once it has loaded, as after any failed load.
TEST_F(HudManagerTest, AQuickSaveThatFailsFallsBackToTheTitleParkWithTheReason)
{
    for (uint32_t request : {3u, 4u}) {
        std::snprintf(game->GetStartupRequest()->fileName, 256, "%s", "gtbg.qds");
        game->GetStartupRequest()->location = 1;
        hud->ShowInGameHud();
        g_pHudResourceManager->ShowBusyScreen(true, 0);
        g_pHudResourceManager->SetBusyScreenSaving(true);
        game->loaded.clear();
        game->GetStatus()->result = -9;
        State(23, request);
        EXPECT_EQ(game->GetStatus()->state, 9) << "the title park is asked for";
        EXPECT_TRUE(game->loaded.empty()) << "the quick save is not loaded again";
        EXPECT_EQ(game->GetStartupRequest()->type, 0u);
        EXPECT_TRUE(g_pHudResourceManager->GetBusyScreen()->IsResumingCaptionOff());
        EXPECT_TRUE(Huds(false, false, false));
        State(18);
        EXPECT_TRUE(Huds(false, true, false));
        EXPECT_EQ(layouts().CountType(kLayoutDialog), 1) << "the reason";
        layouts().CloseType(kLayoutDialog);
        Frame();
    }
}

// A quick save that the choice at start-up refused (the check before its
// load found it would fail) is told once the title park runs, as a failed
// load is; the choice that took one, or found none, tells nothing.
TEST_F(HudManagerTest, AQuickSaveRefusedAtTheStartIsToldOnceTheTitleParkRuns)
{
    for (bool refused : {true, false}) {
        LoadRefusal refusal = {};
        if (refused) {
            refusal.result = kTarnelResultParkLoadFailed;
            std::snprintf(refusal.reason, sizeof refusal.reason, "%s", "GHOSTQS");
        }
        game->RefuseResume(refusal);
        State(2, 0);
        EXPECT_TRUE(Huds(false, true, false));
        EXPECT_EQ(layouts().CountType(kLayoutDialog), 0) << "not over the busy screen";
        State(18);
        EXPECT_EQ(layouts().CountType(kLayoutDialog), refused ? 1 : 0) << "the reason";
        layouts().CloseType(kLayoutDialog);
        Frame();
        State(18);
        EXPECT_EQ(layouts().CountType(kLayoutDialog), 0) << "told once";
        Frame();
    }
}

// The title park itself failing is told once, over the front end, with what
// failed before it; nothing is asked again until the player asks, and the
// next request's failure is told anew.
TEST_F(HudManagerTest, ATitleParkThatFailsIsToldOnceAndNotAskedAgain)
{
    hud->ShowInGameHud();
    game->GetStatus()->result = -7;
    State(21);                       // a saved park failed: back to the title park
    ASSERT_EQ(game->GetStatus()->state, 9);
    game->titleParkLoad = true;
    game->GetStatus()->result = -2;
    log.Clear();
    for (int frame = 0; frame < 3; ++frame) {
        State(20);                   // it reports its failure every frame
        EXPECT_EQ(game->GetStatus()->state, 20) << "not asked for again";
    }
    EXPECT_TRUE(Huds(false, true, false));
    EXPECT_EQ(layouts().CountType(kLayoutDialog), 1);
    EXPECT_TRUE(log.Contains("HudManager: the title park could not be loaded"));
    layouts().CloseType(kLayoutDialog);
    Frame();
    State(20);
    EXPECT_EQ(layouts().CountType(kLayoutDialog), 0) << "told once";
    State(10);                       // the player starts a scenario
    State(20);
    EXPECT_EQ(layouts().CountType(kLayoutDialog), 1) << "a new failure is told";
    layouts().CloseType(kLayoutDialog);
    Frame();
    game->titleParkLoad = false;
}

TEST_F(HudManagerTest, ASaveThatEndsWellOrBadlyGivesTheScreensTheirInputBack)
{
    for (int state : {19, 22}) {
        RecordingLayout* screen = Screen();
        layouts().SetAllInputEnabled(false);
        g_pHudResourceManager->ShowSavingIndicator();
        log.Clear();
        State(state);
        EXPECT_TRUE(screen->IsActive()) << state;
        EXPECT_EQ(layouts().CountType(kLayoutDialog), state == 22 ? 1 : 0);   // the error's dialog
        layouts().CloseType(kLayoutDialog);
        Frame();
        EXPECT_EQ(g_pHudResourceManager->GetBusyScreen(), nullptr) << state;
    }
}

TEST_F(HudManagerTest, StartingAndLeavingGamesSwitchesTheHuds)
{
    hud->ShowFrontend();
    hud->StartScenario("Quarnby Common", 0);
    EXPECT_TRUE(Huds(true, false, false));
    EXPECT_TRUE(hud->GetShowParkInfoOnStart());
    EXPECT_EQ(game->GetStatus()->state, 10);
    hud->ReturnToFrontend();
    EXPECT_TRUE(Huds(false, true, false));
    EXPECT_EQ(game->GetStatus()->state, 9);
    hud->StartEditorModeA();
    EXPECT_TRUE(Huds(false, false, true));
    hud->ReturnToFrontend();
    EXPECT_TRUE(Huds(false, true, false));
    hud->ReturnToFrontend();   // no game or editor to leave: the front end stays as it is
    EXPECT_TRUE(Huds(false, true, false));
}

TEST_F(HudManagerTest, TheRelayoutTellsEveryScreen)
{
    RecordingLayout* screen = Screen();
    hud->OnResize(800, 600);
    EXPECT_EQ(screen->resizes, 1);
    EXPECT_EQ(hud->GetScreenWidth(), 800);
    EXPECT_EQ(hud->GetScreenHeight(), 600);
}

TEST_F(HudManagerTest, TheDebugPanelComesAndGoesWithF12)
{
    hud->OnKeyDown(kKeyDebugPanel, 0);
    ASSERT_NE(layouts().FindType(kLayoutDebug), nullptr);
    EXPECT_EQ(hud->GetDebugLayout(), layouts().FindType(kLayoutDebug));
    hud->SetDebugValue(2, 77);
    EXPECT_EQ(hud->GetDebugValue(2), 77);
    hud->OnKeyDown(kKeyDebugPanel, 0);
    Frame();
    EXPECT_EQ(layouts().FindType(kLayoutDebug), nullptr);
    EXPECT_EQ(hud->GetDebugLayout(), nullptr);
    hud->SetDebugValue(2, 5);   // nothing without a panel
    EXPECT_EQ(hud->GetDebugValue(2), 0);
}

// The HUD starts in the touch interface; once the options are read the
// game's choice holds: the pointer interface unless the touch screen is on.
TEST_F(HudManagerTest, TheInputStyleFollowsTheOptionOnceTheStartUpEnds)
{
    EXPECT_TRUE(hud->IsTouchUI());
    game->SetTouchScreenUIOn(false);
    State(2, 0);
    EXPECT_FALSE(hud->IsTouchUI());
    EXPECT_TRUE(hud->GetPointerSwitch(kPointerHover));
    game->SetTouchScreenUIOn(true);
    State(2, 0);
    EXPECT_TRUE(hud->IsTouchUI());
}
