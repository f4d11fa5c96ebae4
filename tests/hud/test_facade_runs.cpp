// The facade on a real core without a window: the start-up, every request to
// its running or failure state, the quick saves, the game speed, and the
// mended ends of failed loads and saves.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/files/park_file_save.h"
#include "core/files/quick_save.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/sim/startup.h"
#include "core/world/map.h"
#include "hud/framework/HudResourceManager.h"
#include "tests/hud/core_sound_probe.h"
#include "tests/hud/facade_test_env.h"

namespace fs = std::filesystem;

TEST_F(FacadeRun, StartUpReportsItsStagesThenTheTitleParkRuns)
{
    Start();
    EXPECT_EQ(Status().state, kTarnelStateNone);
    int lastStage = -1;
    ASSERT_TRUE(RunUntil([&] {
        if (Status().state == kTarnelStateStartup) {
            EXPECT_EQ(Status().progressMax, 13);
            EXPECT_GE(Status().progress, lastStage);
            lastStage = Status().progress;
        }
        return Status().state == kTarnelStateStartupDone || Status().state == kTarnelStateTitleParkRequested;
    }));
    EXPECT_EQ(g_bCoreStarted, 1);
    EXPECT_GT(lastStage, 0);
    // The application chose the title park (no quick save): requested, loading, done, running.
    EXPECT_EQ(Tarnel().GetRequestedMode(), kTarnelModeLoadTitlePark);
    ASSERT_TRUE(RunUntilState(kTarnelStateTitlePark));
    EXPECT_EQ(Tarnel().GetMode(), kTarnelModeTitlePark);
    EXPECT_EQ(Status().result, kTarnelResultOk);
    EXPECT_GT(Status().guestsInPark, 0);
    EXPECT_EQ(Status().month, 2);
}

// Every request ends in its running state or a failure state with its result.
TEST_F(FacadeRun, EachRequestEndsRunningOrFailing)
{
    StartToTitlePark();
    WriteFile(Docs() / "Damaged.sv6", std::string(4000, 'd'));
    fs::create_directories(Docs() / "Blocked.sv6.tmp"); // a save cannot open its temporary file
    struct Case {
        const char* what;
        void (*request)();
        uint8_t requestState;
        uint8_t endState;
        int32_t result;
        const char* errorText;    // the failure in words ("" for a request that ends well)
    };
    const Case cases[] = {
        {"scenario", [] { g_pGameManager->StartScenario("Quarnby Common.sea", CoreFolderGameData); },
         kTarnelStateScenarioLoading, kTarnelStateParkGame, kTarnelResultOk, ""},
        {"save", [] { g_pGameManager->SavePark("Run"); }, kTarnelStateParkSaving, kTarnelStateParkGame,
         kTarnelResultOk, ""},
        {"save onto a folder", [] { g_pGameManager->SavePark("Blocked"); }, kTarnelStateParkSaving,
         kTarnelStateSaveFailed, kTarnelResultSaveNotStarted, "it is a folder"},
        {"saved park", [] { g_pGameManager->LoadSavedPark("Run.sv6", CoreFolderDocuments); },
         kTarnelStateSavedParkLoading, kTarnelStateParkGame, kTarnelResultOk, ""},
        {"missing scenario", [] { g_pGameManager->StartScenario("Nowhere.sc6", CoreFolderDocuments); },
         kTarnelStateScenarioLoading, kTarnelStateScenarioLoadFailed, kTarnelResultLoadNotStarted,
         "no such file or folder"},
        {"missing saved park", [] { g_pGameManager->LoadSavedPark("Nowhere.sv6", CoreFolderDocuments); },
         kTarnelStateSavedParkLoading, kTarnelStateSavedParkLoadFailed, kTarnelResultParkNotStarted,
         "no such file or folder"},
        {"damaged saved park", [] { g_pGameManager->LoadSavedPark("Damaged.sv6", CoreFolderDocuments); },
         kTarnelStateSavedParkLoading, kTarnelStateSavedParkLoadFailed, kTarnelResultParkLoadFailed,
         "it is damaged or not a park file: its checksum, header or contents are wrong"},
        {"missing landscape", [] { g_pGameManager->LoadLandscape("Nowhere.sc6", CoreFolderDocuments); },
         kTarnelStateEditorFileLoading, kTarnelStateScenarioLoadFailed, kTarnelResultLoadNotStarted,
         "no such file or folder"},
        {"title park", [] { g_pGameManager->StartTitlePark(); }, kTarnelStateTitleParkRequested,
         kTarnelStateTitlePark, kTarnelResultOk, ""},
        {"scenario editor", [] { g_pGameManager->StartEditor(); }, kTarnelStateEditorPreparing,
         kTarnelStateScenarioEditor, kTarnelResultOk, ""},
        {"design workspace", [] { g_pGameManager->StartWorkspace(); }, kTarnelStateEditorPreparing,
         kTarnelStateDesignWorkspace, kTarnelResultOk, ""},
    };
    for (const Case& c : cases) {
        c.request();
        EXPECT_EQ(Status().state, c.requestState) << c.what << ": at once";
        ASSERT_TRUE(RunUntil([&] {
            const uint8_t state = Status().state;
            return state == c.endState || state == kTarnelStateScenarioLoadFailed ||
                   state == kTarnelStateSavedParkLoadFailed || state == kTarnelStateSaveFailed;
        })) << c.what;
        EXPECT_EQ(Status().state, c.endState) << c.what;
        EXPECT_EQ(Status().result, c.result) << c.what;
        if (c.result != kTarnelResultOk) {
            EXPECT_STREQ(Status().errorText, c.errorText) << c.what;
        }
        // A failed load stays failed: the next frames change nothing (a
        // failed save goes back to the park it could not save).
        Frame();
        EXPECT_EQ(Status().state, c.endState == kTarnelStateSaveFailed ? uint8_t{kTarnelStateParkGame} : c.endState)
            << c.what << ": stays";
        // The next case starts from a running park.
        if (c.result != kTarnelResultOk) {
            g_pGameManager->StartTitlePark();
            ASSERT_TRUE(RunUntilState(kTarnelStateTitlePark)) << c.what;
        }
    }
    EXPECT_TRUE(fs::exists(Docs() / "Run.sv6"));
}

TEST_F(FacadeRun, SaveParkAsksModeSeventeenForTheFileInTheDocuments)
{
    StartToScenario();
    g_pGameManager->SavePark("A");
    EXPECT_EQ(Status().state, kTarnelStateParkSaving);
    EXPECT_EQ(Tarnel().GetRequestedMode(), kTarnelModeSavePark);
    EXPECT_STREQ(Tarnel().GetFileName(), "A.sv6");
    EXPECT_EQ(Tarnel().GetLocation(), CoreFolderDocuments);
    ASSERT_TRUE(RunUntilState(kTarnelStateParkGame));
    EXPECT_TRUE(fs::exists(Docs() / "A.sv6"));
}

// A name that does not fit the file-name field used to be cut, so that
// another file was written or read in its place.
TEST_F(FacadeRun, ANameTooLongIsRefusedNotCut)
{
    StartToScenario();
    const std::string name(130, 'n');
    g_pGameManager->SavePark(name.c_str());
    ASSERT_TRUE(RunUntilState(kTarnelStateSaveFailed));
    EXPECT_EQ(Status().result, kTarnelResultSaveNotStarted);
    for (const fs::directory_entry& entry : fs::directory_iterator(Docs()))
        EXPECT_NE(entry.path().filename().string().substr(0, 8), "nnnnnnnn") << "no cut name written";
    // The park plays on after the failed save.
    EXPECT_TRUE(g_pGameManager->FinishFileOperation());
    ASSERT_TRUE(RunUntilState(kTarnelStateParkGame));
    g_pGameManager->LoadSavedPark(name.c_str(), CoreFolderDocuments);
    ASSERT_TRUE(RunUntilState(kTarnelStateSavedParkLoadFailed));
    EXPECT_EQ(Status().result, kTarnelResultParkNotStarted);
}

// A save that failed used to wait in state 16 for ever.
TEST_F(FacadeRun, AFailedSaveEndsInItsFailureState)
{
    StartToScenario();
    g_pGameManager->SaveParkTo("no-such-folder/park.sv6", CoreFolderDocuments);
    ASSERT_TRUE(RunUntil([&] { return Status().state != kTarnelStateParkSaving; }));
    EXPECT_EQ(Status().state, kTarnelStateSaveFailed);
    EXPECT_EQ(Status().result, kTarnelResultSaveNotStarted);
}

TEST_F(FacadeRun, TheAutomaticQuickSaveStartsAtTwelveHundredTicks)
{
    StartToScenario();
    const fs::path autoSave = Docs() / "auto.qds";
    fs::remove(autoSave);
    // One tick a frame at speed 0.
    ASSERT_TRUE(RunUntil([&] { return Tarnel().GetTicksSinceAutoSave() >= kAutoQuickSaveTicks - 1; }, kFacadeTick));
    EXPECT_EQ(Tarnel().GetTicksSinceAutoSave(), kAutoQuickSaveTicks - 1);
    EXPECT_FALSE(fs::exists(Docs() / "temp.qds")) << "no quick save began at 1,199 ticks";
    Frame(kFacadeTick);
    EXPECT_EQ(Tarnel().GetTicksSinceAutoSave(), 0);
    ASSERT_TRUE(RunUntil([&] { return fs::exists(autoSave); }, kFacadeTick));
}

// A periodic save that cannot start (its temporary file's name taken by a
// folder that is not empty) waits for its next turn, as one that ran, and the status counts it
// for the HUD to tell; once one is written again the count is back at 0.
TEST_F(FacadeRun, AnAutomaticSaveThatCannotBeWrittenIsCountedAndTriedAtItsNextTurn)
{
    StartToScenario();
    fs::remove(Docs() / "auto.qds");
    fs::create_directories(Docs() / "temp.qds");
    WriteFile(Docs() / "temp.qds" / "held", "x"); // not empty: the save's clearing of the name leaves it
    ASSERT_TRUE(RunUntil([&] { return Tarnel().GetTicksSinceAutoSave() >= kAutoQuickSaveTicks - 1; }, kFacadeTick));
    Frame(kFacadeTick);
    EXPECT_EQ(Status().autoSaveFailures, 1);
    for (int frame = 0; frame < 20; ++frame)
        Frame(kFacadeTick);
    EXPECT_EQ(Status().autoSaveFailures, 1) << "not tried again every frame";
    EXPECT_GT(Tarnel().GetTicksSinceAutoSave(), 0);
    EXPECT_FALSE(fs::exists(Docs() / "auto.qds"));
    fs::remove_all(Docs() / "temp.qds");
    ASSERT_TRUE(RunUntil([&] { return fs::exists(Docs() / "auto.qds"); }, kFacadeTick));
    Frame(kFacadeTick);
    EXPECT_EQ(Status().autoSaveFailures, 0);
}

// The application ending with a quick save or a load under way writes the
// quick save out, abandons the load and leaves no file open, so that the next
// application starts clean.
TEST_F(FacadeRun, AnApplicationEndingMidFileWorkLeavesNothingOpen)
{
    StartToScenario();
    fs::remove(Docs() / "auto.qds");
    ASSERT_TRUE(RunUntil([&] { return Tarnel().GetTicksSinceAutoSave() >= kAutoQuickSaveTicks - 1; }, kFacadeTick));
    Frame(kFacadeTick);
    ASSERT_TRUE(fs::exists(Docs() / "temp.qds")) << "a quick save began";
    ASSERT_FALSE(fs::exists(Docs() / "auto.qds")) << "the quick save is written over later frames";
    m_app.reset();
    EXPECT_EQ(ParkFileQuickSaveStep(), 0);
    EXPECT_TRUE(fs::exists(Docs() / "auto.qds"));
    EXPECT_FALSE(fs::exists(Docs() / "temp.qds"));

    // The next application comes back to the park of the quick save.
    Start();
    ASSERT_TRUE(RunUntilState(kTarnelStateParkGame)) << "state " << int(Status().state);
    g_pGameManager->StartScenario("Quarnby Common.sea", CoreFolderGameData);
    Frame();
    ASSERT_EQ(Tarnel().GetMode(), kTarnelModeLoadScenario);
    ASSERT_TRUE(ParkFileIsBusy());
    m_app.reset();
    EXPECT_FALSE(ParkFileIsBusy());

    // The quick save was offered once; the title park follows.
    StartToTitlePark();
}

// The loaded objects live in the application's memory: when it goes, no
// object slot is left pointing at them for whatever runs next.
TEST_F(FacadeRun, AnApplicationEndingLeavesNoObjectSlotPointingAtItsMemory)
{
    StartToTitlePark();
    ASSERT_NE(ObjectSlotData(kObjectTypeRide, 0), nullptr) << "the title park loads its rides";
    m_app.reset();
    for (int index = 0; index < kObjectSlotTotal; ++index)
        EXPECT_EQ(g_apObjectData[index], nullptr) << "slot " << index;
}

TEST_F(FacadeRun, ResigningSavesTheBackgroundQuickSaveOnlyInAPlayedMode)
{
    StartToTitlePark();
    const fs::path background = Docs() / "gtbg.qds";
    RunUntil([&] { return Tarnel().GetTicksSinceBackgroundSave() > kBackgroundQuickSaveTicks; }, kFacadeTick);
    m_app->OnEnterBackground();
    EXPECT_FALSE(fs::exists(background)) << "the title park writes none";
    m_app->OnBecomeActive();

    g_pGameManager->StartScenario("Quarnby Common.sea", CoreFolderGameData);
    ASSERT_TRUE(RunUntilState(kTarnelStateParkGame));
    ASSERT_TRUE(
        RunUntil([&] { return Tarnel().GetTicksSinceBackgroundSave() == kBackgroundQuickSaveTicks; }, kFacadeTick));
    m_app->OnEnterBackground();
    EXPECT_FALSE(fs::exists(background)) << "200 ticks are not more than 200";
    m_app->OnBecomeActive();
    Frame(kFacadeTick);
    m_app->OnEnterBackground();
    EXPECT_TRUE(fs::exists(background));
    EXPECT_EQ(Tarnel().GetTicksSinceBackgroundSave(), 0);
}

// A park resumed from its quick save and closed again before 200 ticks ran
// (looked at, or left paused) is still there the next time: its load
// stamps would otherwise run out after three such visits and the title
// park, which follows, deletes the quick saves.
TEST_F(FacadeRun, AParkResumedAndClosedAtOnceIsResumedAgainEveryTime)
{
    StartToScenario();
    ASSERT_TRUE(RunUntil([&] { return Tarnel().GetTicksSinceBackgroundSave() > kBackgroundQuickSaveTicks; }, kFacadeTick));
    m_app->OnEnterBackground();
    m_app.reset();
    std::filesystem::remove(Docs() / "auto.qds");
    for (int visit = 1; visit <= 5; ++visit) {
        Start();
        ASSERT_TRUE(RunUntilState(kTarnelStateParkGame)) << "visit " << visit << ": state " << int(Status().state);
        ASSERT_LE(Tarnel().GetTicksSinceBackgroundSave(), kBackgroundQuickSaveTicks);
        m_app->OnEnterBackground();
        m_app.reset();
        EXPECT_TRUE(std::filesystem::exists(Docs() / "gtbg.qds")) << "visit " << visit;
    }
}

TEST_F(FacadeRun, TheStartUpRequestFollowsTheNewestUsableQuickSave)
{
    StartToTitlePark();
    EXPECT_EQ(g_pGameManager->ChooseStartupRequest()->type, kStartupTitlePark);

    // A background quick save of the scenario editor.
    g_pGameManager->StartEditor();
    ASSERT_TRUE(RunUntilState(kTarnelStateScenarioEditor));
    ASSERT_EQ(ParkFileQuickSaveBegin(0), 1);
    ASSERT_TRUE(fs::exists(Docs() / "gtbg.qds"));
    const StartupRequest* request = g_pGameManager->ChooseStartupRequest();
    EXPECT_EQ(request->type, kStartupBackgroundSaveEditor);
    EXPECT_STREQ(request->fileName, "gtbg.qds");
    EXPECT_EQ(request->location, CoreFolderDocuments);
}

TEST_F(FacadeRun, TheGameSpeedKeepsToItsFourValues)
{
    Start();
    struct Case {
        int asked;
        int stored;
    };
    const Case cases[] = {{0, 0}, {2, 2}, {3, 3}, {7, 3}, {-1, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(g_pGameManager->SetGameSpeed(c.asked), c.stored) << c.asked;
}

TEST_F(FacadeRun, PausingStopsTheParkAndTheCountersKeepStill)
{
    StartToScenario();
    EXPECT_TRUE(g_pGameManager->SetGamePaused(true));
    const uint32_t ticks = g_uGameTicks;
    for (int frame = 0; frame < 10; ++frame)
        Frame(kFacadeTick);
    EXPECT_EQ(g_uGameTicks, ticks);
    EXPECT_EQ(Status().paused & 1, 1);
    EXPECT_FALSE(g_pGameManager->SetGamePaused(false));
    Frame(kFacadeTick);
    EXPECT_GT(g_uGameTicks, ticks);
}

// The intro of the front end shows the title park behind the menus: it is
// silent then, and its rides, queues and guests are still drawn.
TEST_F(FacadeRun, TheIntroSilencesTheTitleParkButDrawsItWhole)
{
    Start();
    g_pGameManager->SetParkDisplayFlag(true);
    EXPECT_TRUE(CoreParkSoundMuted());
    EXPECT_EQ(g_bPaintMode & kPaintModeSuppressed, 0);
    g_pGameManager->SetParkDisplayFlag(false);
    EXPECT_FALSE(CoreParkSoundMuted());
    EXPECT_EQ(g_bPaintMode & kPaintModeSuppressed, 0);
}

// Before research chooses its first item the research page's type reads
// None; once an item is chosen, its name.
TEST_F(FacadeRun, TheResearchStatusNamesNoItemBeforeTheFirstChoice)
{
    Start();
    ASSERT_TRUE(RunUntilState(kTarnelStateTitlePark));
    const int32_t chosen = g_ParkState.researchCurrentItem;
    g_ParkState.researchCurrentItem = -1;
    EXPECT_STREQ(g_pGameManager->GetResearchStatus()->current, HudText("HUD_NONE"));
    g_ParkState.researchCurrentItem = chosen;
}

// The research page says how far the work on the current item is, in words
// of its own for each of the three phases.
TEST_F(FacadeRun, TheResearchStatusNamesEachPhaseOfTheWork)
{
    Start();
    ASSERT_TRUE(RunUntilState(kTarnelStateTitlePark));
    const uint8_t phase = g_ParkState.researchPhase;
    std::vector<std::string> words;
    for (uint8_t p : {kResearchPhaseChoosing, kResearchPhaseDesigning, kResearchPhaseCompleting}) {
        g_ParkState.researchPhase = p;
        words.emplace_back(g_pGameManager->GetResearchStatus()->progress);
        EXPECT_FALSE(words.back().empty()) << int{p};
    }
    g_ParkState.researchPhase = phase;
    EXPECT_NE(words[0], words[1]);
    EXPECT_NE(words[1], words[2]);
}

// The date research expects to finish reads as a day and a month's name.
TEST_F(FacadeRun, TheResearchStatusGivesTheExpectedDateAsADayAndAMonth)
{
    Start();
    ASSERT_TRUE(RunUntilState(kTarnelStateTitlePark));
    const uint8_t day = g_ParkState.researchExpectedDay;
    const uint8_t month = g_ParkState.researchExpectedMonth;
    const struct {
        uint8_t day, month;
        const char* shown;
    } cases[] = {{19, 4, "20 July"}, {0, 0, "1 March"}, {30, 7, "31 October"}};
    for (const auto& c : cases) {
        g_ParkState.researchExpectedDay = c.day;
        g_ParkState.researchExpectedMonth = c.month;
        EXPECT_STREQ(g_pGameManager->GetResearchStatus()->expected, c.shown);
    }
    g_ParkState.researchExpectedDay = kResearchExpectedNone;
    EXPECT_STREQ(g_pGameManager->GetResearchStatus()->expected, "");
    g_ParkState.researchExpectedDay = day;
    g_ParkState.researchExpectedMonth = month;
}

// A data folder without the title park: its load cannot start.
class FacadeWithoutTitlePark : public FacadeRun {
protected:
    std::string DataFolder() const override
    {
        const fs::path data = fs::path(QUARNBY_TEST_TMP) / "hud" / "data-without-title-park";
        if (!fs::exists(data / "g1.dat")) {
            fs::create_directories(data);
            for (const fs::directory_entry& entry : fs::directory_iterator(QUARNBY_DATA_DIR))
                if (entry.path().extension() != ".sc6")
                    fs::copy_file(entry.path(), data / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
        return data.string();
    }
};

// A failed title-park load used to set no state at all.
TEST_F(FacadeWithoutTitlePark, AFailedTitleParkLoadEndsInTheLoadFailureState)
{
    Start();
    ASSERT_TRUE(RunUntil([&] { return Status().state == kTarnelStateScenarioLoadFailed; }));
    EXPECT_EQ(Status().result, kTarnelResultLoadNotStarted);
    EXPECT_EQ(Tarnel().GetMode(), kTarnelModeLoadTitlePark);
    // The park the start-up made plays instead, when asked.
    g_pGameManager->ContinueCurrentPark();
    ASSERT_TRUE(RunUntilState(kTarnelStateParkGame));
}
