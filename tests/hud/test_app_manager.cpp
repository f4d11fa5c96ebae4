// The application manager: the engine's language in the core's numbers, its
// start-up requests, the HUD's modal object, and the external object's
// defaults and lists.
#include <gtest/gtest.h>

#include <filesystem>

#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "core/base/hud_bridge.h"
#include "core/files/quick_save.h"
#include "core/park/date.h"
#include "gui/GUIGameFacade.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/AppManager.h"
#include "hud/framework/IHudManager.h"
#include "tests/engine/log_capture.h"
#include "tests/hud/facade_test_env.h"

namespace {
// A HUD manager that counts what the application asks of it.
class FakeHud : public IHudManager {
public:
    // The call is counted first, so finishAfter = 2 makes the second call return 1, the answer
    // that ends the HUD. With finishAfter at 0 it returns 0 however many frames run.
    int Update(float) override { return ++updates, finishAfter > 0 && updates >= finishAfter ? 1 : 0; }
    bool HasOptionalObject() const override { return modal; }
    void UpdateOptionalObject(float) override { ++modalUpdates; }
    void OnStartupState() override { ++startupStates; }
    void DrawWorldOverlay() override { ++overlays; }
    // The field starts at -1, so a caption of 0 can be told from no caption having been set.
    void SetBusyScreenSaving(int caption) override { lastCaption = caption; }
    void OnFileImported() override { ++imports; }
    void OnForegroundHook() override {}
    void OnResumeHook() override { ++resumes; }
    void RestoreGamePause() override { ++pauseRestores; }
    void PauseGameForMenu() override { ++pauses; }
    void SuspendMixer() override { ++suspends; }
    void OnBackgroundHook() override {}
    // The counter indexes the array directly, so callers must keep to 0 to 7. Calls are counted
    // apart from the values, which lets a test see that a call was held back.
    void SetDebugValue(int counter, int value) override { debug[counter] = value; ++debugSets; }
    int GetDebugValue(int counter) override { return debug[counter]; }

    bool modal = false;
    int finishAfter = 0;
    int updates = 0, modalUpdates = 0, startupStates = 0, overlays = 0, lastCaption = -1, imports = 0;
    int resumes = 0, pauseRestores = 0, pauses = 0, suspends = 0, debugSets = 0;
    int debug[8] = {};
};

// Points at the HUD of the latest start. The application manager deletes that object, so a test
// must not read through this pointer once the HUD has finished or m_app is reset.
FakeHud* s_pFake = nullptr;
// The configuration takes a factory rather than an object, so the new HUD is also left in s_pFake
// for the test to reach.
IHudManager* MakeFake()
{
    s_pFake = new FakeHud();
    return s_pFake;
}
} // namespace

TEST(AppLanguage, EngineIndexToCoreNumber)
{
    struct Case {
        int engine;
        uint8_t core;
    };
    // The two numberings do not differ by a fixed offset: engine 5 stays 5, while 6 becomes 3 and
    // 7 becomes 4. The last row lies outside the engine's 2 to 8 and gives 255.
    const Case cases[] = {
        {2, 1}, // English (American), and every language the engine does not know
        {3, 0}, // English (United Kingdom)
        {4, 2}, // French
        {5, 5}, // Italian
        {6, 3}, // German
        {7, 4}, // Spanish
        {8, 6}, // Dutch
        {9, 255}, {1, 255}, {-1, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppLanguageFromEngine(c.engine), c.core) << c.engine;
}

TEST(ExternalObject, DefaultsAnswerAsGiven)
{
    // The base class is used with nothing overridden, so these are the answers a derived object
    // gets for methods it leaves alone.
    IExternalObject object;
    EXPECT_TRUE(object.AcceptsEvent(3));
    EXPECT_FALSE(object.Reserved38());
    EXPECT_TRUE(object.ReservedTrue());
    EXPECT_EQ(object.OnSystemEvent24(1, 2, 3), nullptr);
}

using AppManagerRun = FacadeRun;

TEST_F(AppManagerRun, MakesTheFacadeRegistersAndTakesOnlyItsEvents)
{
    Start();
    EXPECT_EQ(g_pAppManager, m_app.get());
    ASSERT_NE(g_pGameManager, nullptr);
    ASSERT_NE(g_pTarnelInterface, nullptr);
    EXPECT_EQ(g_pEngine->GetGfxContextHandler(), m_app.get());
    EXPECT_EQ(g_pSoundManager, nullptr) << "without a HUD manager no sound manager is made";
    // Of the twelve types tried, 4 and 8 must be accepted and the other ten turned down.
    for (int type = 0; type < 12; ++type)
        EXPECT_EQ(m_app->AcceptsEvent(type), type == 4 || type == 8) << type;
    // Destroying the manager has to clear the global pointers too, or a later test would find them
    // set to objects that are gone.
    m_app.reset();
    EXPECT_EQ(g_pAppManager, nullptr);
    EXPECT_EQ(g_pGameManager, nullptr);
    EXPECT_EQ(g_pTarnelInterface, nullptr);
}

TEST_F(AppManagerRun, AnUnknownStartUpRequestIsLoggedAndStartsNothing)
{
    Start();
    // Made after Start, so the message found below comes from StartRequest and not from the start
    // itself.
    LogCapture log;
    // The type is written straight into the facade's own request record, which StartRequest then
    // reads. A 9 matches no request, so state and mode stay as they were after Start.
    g_pGameManager->GetStartupRequest()->type = 9;
    m_app->StartRequest();
    EXPECT_TRUE(log.Contains("Unknown startup state"));
    EXPECT_EQ(Status().state, kTarnelStateNone);
    EXPECT_EQ(Tarnel().GetRequestedMode(), kTarnelModeStartup);
}

TEST_F(AppManagerRun, WhileTheHudsModalObjectExistsTheGameStandsStill)
{
    AppManagerConfig config;
    config.createHud = MakeFake;
    Start(config);
    ASSERT_NE(s_pFake, nullptr);
    // Set before the first frame. Had one frame run earlier, updates would not be 0 below and the
    // start-up would already have begun.
    s_pFake->modal = true;
    for (int frame = 0; frame < 5; ++frame)
        Frame();
    EXPECT_EQ(s_pFake->modalUpdates, 5);
    EXPECT_EQ(s_pFake->updates, 0);
    EXPECT_EQ(Status().state, kTarnelStateNone) << "no start-up stage ran";
    // Once the modal object is gone, a single frame both enters the start-up state and gives the
    // HUD its first ordinary update.
    s_pFake->modal = false;
    Frame();
    EXPECT_EQ(Status().state, kTarnelStateStartup);
    EXPECT_EQ(s_pFake->updates, 1);
    EXPECT_EQ(s_pFake->debug[0], 1) << "the frames updated, counted through the bridge";
}

// With a HUD the start-up's end and every request's states go to it, and
// the request waits for the HUD to finish it.
TEST_F(AppManagerRun, TheHudSeesTheStatesAndEndsTheRequests)
{
    AppManagerConfig config;
    config.createHud = MakeFake;
    Start(config);
    ASSERT_TRUE(RunUntilState(kTarnelStateLoadDone));
    EXPECT_EQ(s_pFake->lastCaption, 0);
    EXPECT_GT(s_pFake->startupStates, 1);
    // Three more frames show that the state is held by the HUD and is not just waiting for the
    // next frame.
    for (int frame = 0; frame < 3; ++frame)
        Frame();
    EXPECT_EQ(Status().state, kTarnelStateLoadDone) << "the HUD has not finished it";
    // Stands in for the HUD's own call when its file operation ends. The state changes in the
    // frame after it, not in the call.
    EXPECT_TRUE(g_pGameManager->FinishFileOperation());
    Frame();
    EXPECT_EQ(Status().state, kTarnelStateTitlePark);
    m_app->Draw();
    EXPECT_EQ(s_pFake->overlays, 1);
}

// A start without a request of its own resumes the park the player left:
// the newest quick save, loaded under the busy screen's resuming caption.
TEST_F(AppManagerRun, TheNextStartResumesTheQuickSaveUnderTheResumingCaption)
{
    StartToScenario();
    ASSERT_EQ(ParkFileQuickSaveBegin(0), 1);
    ASSERT_TRUE(std::filesystem::exists(Docs() / "gtbg.qds"));
    // Copied by value, because the second start loads the park into the same global date.
    const GameDate left = g_GameDate;
    // The first manager must be gone before the second start, which then finds the quick save on
    // disk as a new run would.
    m_app.reset();

    AppManagerConfig config;
    config.createHud = MakeFake;
    Start(config);
    ASSERT_TRUE(RunUntilState(kTarnelStateLoadDone)) << "state " << int(Status().state);
    EXPECT_EQ(g_pGameManager->GetStartupRequest()->type, kStartupBackgroundSavePark);
    EXPECT_STREQ(g_pGameManager->GetStartupRequest()->fileName, "gtbg.qds");
    EXPECT_EQ(s_pFake->lastCaption, 1) << "the resuming caption";
    EXPECT_TRUE(g_pGameManager->FinishFileOperation());
    Frame();
    EXPECT_EQ(Status().state, kTarnelStateParkGame);
    // The counter and the progress within the month are both compared, so a load that fell back to
    // the start of the month would fail here.
    EXPECT_EQ(g_GameDate.monthCounter, left.monthCounter);
    EXPECT_EQ(g_GameDate.monthProgress, left.monthProgress);
}

TEST_F(AppManagerRun, AFinishedHudIsDeleted)
{
    AppManagerConfig config;
    config.createHud = MakeFake;
    Start(config);
    // The first frame's update returns 0 and the second's returns 1, so the HUD must still exist
    // between them. After the second, s_pFake no longer points at a live object.
    s_pFake->finishAfter = 2;
    Frame();
    EXPECT_NE(m_app->GetHudManager(), nullptr);
    Frame();
    EXPECT_EQ(m_app->GetHudManager(), nullptr);
    EXPECT_EQ(g_pHudManagerInterface, nullptr);
}

TEST_F(AppManagerRun, ResigningRemembersThePauseAndComingBackRestoresIt)
{
    AppManagerConfig config;
    config.createHud = MakeFake;
    Start(config);
    m_app->OnEnterBackground();
    EXPECT_EQ(s_pFake->pauses, 1);
    EXPECT_EQ(s_pFake->suspends, 1);
    m_app->OnBecomeActive();
    EXPECT_EQ(s_pFake->pauseRestores, 2) << "once at the start, once now";
    m_app->OnFileImported();
    EXPECT_EQ(s_pFake->imports, 1);
}

TEST_F(AppManagerRun, TheEngineResumesOnlyWhatTheBackgroundPaused)
{
    // Made before Start, so a reference count error in the very first activation is caught as
    // well.
    LogCapture log;
    Start();   // the first activation: nothing was paused
    m_app->OnWillResignActive();
    // Resigning alone pauses nothing in the engine, so this return must not resume anything. A
    // resume without its pause would take the counts below zero.
    m_app->OnBecomeActive();   // back without the background
    m_app->OnEnterBackground();
    EXPECT_EQ(g_pEngine->GetPauseEngineUpdates(), 1);
    EXPECT_EQ(g_pEngine->GetPauseDraw(), 1);
    m_app->OnBecomeActive();
    for (int count : {g_pEngine->GetPauseEngineUpdates(), g_pEngine->GetPauseExternalUpdates(), g_pEngine->GetPauseDraw()})
        EXPECT_EQ(count, 0);
    EXPECT_EQ(log.Count("Ref Count Error"), 0);
}

TEST(ExternalObjectLists, UpdateDrawAndUILayersCallTheirObjects)
{
    struct Counting : IExternalObject {
        void OnUpdate(float dt) override { updates += dt; }
        void OnDraw(int layer) override { drawLayer = layer; }
        void OnDrawUI(int layer) override { uiLayer = layer; }
        // Sums the time steps, so a second call in the same update would show as 1.0 instead of
        // 0.5.
        float updates = 0.0f;
        int drawLayer = -1;
        int uiLayer = -1;
    };
    TestFileEngine engine(QUARNBY_DATA_DIR, QUARNBY_TEST_TMP);
    Counting object;
    engine.AddExternalUpdate(&object);
    engine.AddExternalDraw(&object, 2);
    engine.AddExternalDrawUI(&object, 99); // no such layer: ignored
    engine.Update(0.5f);
    engine.Draw();
    EXPECT_EQ(object.updates, 0.5f);
    EXPECT_EQ(object.drawLayer, 2);
    EXPECT_EQ(object.uiLayer, -1);
    // The object is declared after the engine and so is destroyed before it. Without these
    // removals the engine would be left holding pointers to a dead object.
    engine.RemoveExternalDraw(&object);
    engine.RemoveExternalUpdate(&object);
}

// The bridge reaches the HUD's counters 0-7 only (a negative counter used to
// be passed on).
TEST_F(AppManagerRun, TheBridgePassesOnlyTheHudsCounters)
{
    AppManagerConfig config;
    config.createHud = MakeFake;
    Start(config);
    // The start may already have set counters through the bridge, so the calls are compared with
    // this count and not with zero.
    const int before = s_pFake->debugSets;
    for (int counter : {-1, -100, 8, 64})
        HudBridgeSetDebugValue(nullptr, counter, 5);
    EXPECT_EQ(s_pFake->debugSets, before);
    HudBridgeSetDebugValue(nullptr, 3, 7);
    EXPECT_EQ(s_pFake->debug[3], 7);
    EXPECT_EQ(HudBridgeGetDebugValue(nullptr, 3), 7);
    EXPECT_EQ(HudBridgeGetDebugValue(nullptr, -1), 0);
    // Filled beforehand, so an empty result proves that the bridge wrote the terminator itself.
    char text[8] = "stale";
    HudBridgeFormatCurrency(nullptr, 100, text, sizeof text);
    EXPECT_STREQ(text, "") << "a HUD that formats nothing leaves the text empty";
}

TEST_F(AppManagerRun, TheToolkitReachesTheGameThroughTheFacade)
{
    StartToTitlePark();
    ASSERT_NE(g_pGUIGame, nullptr);
    // View 0 is the main view, so a newly opened one has to be 1 or higher.
    const int view = g_pGUIGame->OpenViewport(2);
    EXPECT_GE(view, 1);
    EXPECT_EQ(g_pGUIGame->GetViewportRotation(0), g_pGameManager->GetViewportRotation(0));
    g_pGUIGame->ResizeViewport(view, 64, 48);
    EXPECT_TRUE(g_pGUIGame->DrawViewport(view, 10, 10));
    g_pGUIGame->CloseViewport(view);
    // The same call that drew a moment ago must now fail, which shows that closing really ended
    // the view.
    EXPECT_FALSE(g_pGUIGame->DrawViewport(view, 10, 10));
    EXPECT_EQ(g_pGUIGame->GetResourceSet(3), nullptr) << "no HUD, no textures";
    m_app.reset();
    EXPECT_EQ(g_pGUIGame, nullptr);
}
