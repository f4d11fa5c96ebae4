/*
 * Checks what each way into a park, from the title screen, a scenario file, a saved park or the
 * editor, does to the global game state. The tests set up that state, call one or more mode
 * functions and read the globals back, so the order of the calls is part of what is tested. The
 * fixture gives the tick counters and view flags non-zero values beforehand, which lets a test
 * tell cleared from untouched. Other tests follow memory blocks, the random state, the busy count
 * and the saved main view.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/config.h"
#include "core/base/facade_calls.h"
#include "core/base/file_system.h"
#include "core/files/scenario_records.h"
#include "core/park/finance.h"
#include "core/park/objectives.h"
#include "core/park/park.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "draw/presenter.h"
#include "draw/viewport.h"
#include "tests/core/world_fixture.h"

// Fixture on top of the shared test world. The mode functions work on globals, so whatever a test
// changes here has to be undone in TearDown or it leaks into the next test.
class GameModes : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        ScenarioRecordsReset();
        // Three different non-zero values: a zero afterwards proves that the transition cleared
        // the counter, and an 11 in g_uRunTicks proves that it did not run.
        g_uRunTicks = 11;
        g_uFrameTicks = 12;
        g_uPlayTicks16 = 13;
        ViewFlagsSet(0x0180);
    }
    void TearDown() override
    {
        // The snapshot is a block of the memory manager, so it is given back before the base class
        // takes its world down.
        TitleSnapshotRelease();
        ScenarioRecordsReset();
        g_bScreenMode = kScreenModePark;
        WorldTest::TearDown();
    }

    // Counts the manager's entries that hold a pointer. Only differences between two counts are
    // meaningful, because the fixture may hold blocks of its own.
    static int TrackedBlocks()
    {
        int count = 0;
        for (int i = 0; i < MemoryManager::kBlockCount; ++i)
            count += g_pMemoryManager->GetEntry(i).pointer != nullptr ? 1 : 0;
        return count;
    }
    // The text in when is added to each failure, since several tests share these checks.
    static void ExpectCountersCleared(const char* when)
    {
        EXPECT_EQ(g_uRunTicks, 0u) << when;
        EXPECT_EQ(g_uFrameTicks, 0u) << when;
        EXPECT_EQ(g_uPlayTicks16, 0u) << when;
        EXPECT_EQ(ViewFlagsGet(), 0u) << when;
    }
};

TEST_F(GameModes, TheTitleParkKeepsOneSnapshotAndMarksItsKey)
{
    // Taken before the first entry, so that the one extra block counted later can only be the
    // snapshot.
    const int before = TrackedBlocks();
    TitleParkEnter("Title.sc6", 0);
    ASSERT_NE(g_pTitleSnapshot, nullptr);
    EXPECT_STREQ(g_pTitleSnapshot->park.scenarioKey, "Title.sc6");
    EXPECT_EQ(g_bScreenMode, kScreenModeTitle);
    ExpectCountersCleared("title park");
    const char* key = g_ParkState.park.scenarioKey;
    EXPECT_STREQ(key, "Title.sc6");
    // The name takes bytes 0 to 8 and its terminator byte 9, so the marks from byte 10 on are
    // invisible to string compares. The cast is needed because a signed char holding 0x80 would
    // read as -128 and never equal 128.
    EXPECT_EQ(static_cast<uint8_t>(key[10]), 0x80);
    EXPECT_EQ(key[11], ' ');
    EXPECT_EQ(key[12], 22);
    EXPECT_EQ(key[13], 0) << "the rest of the field is cleared";

    // The second entry finds a snapshot already there. If it allocated another without releasing
    // or reusing the first, the count would be before + 2.
    TitleParkEnter("Title.sc6", 0);
    EXPECT_EQ(TrackedBlocks(), before + 1) << "entering twice keeps one snapshot";

    BeforeLoadFromFrontEnd();
    EXPECT_EQ(g_pTitleSnapshot, nullptr);
    EXPECT_EQ(TrackedBlocks(), before);
}

TEST_F(GameModes, WithoutMemoryForTheSnapshotTheTitleParkIsNotRebuilt)
{
    // Starts in park mode, so that a rebuild would show as a change to title mode.
    g_bScreenMode = kScreenModePark;
    MemoryManager* manager = g_pMemoryManager;
    // Without a manager the snapshot cannot be allocated. The pointer is put back straight after
    // the call, because the tear-down still needs the manager.
    g_pMemoryManager = nullptr;
    TitleParkEnter("Title.sc6", 0);
    g_pMemoryManager = manager;
    EXPECT_EQ(g_pTitleSnapshot, nullptr);
    EXPECT_EQ(g_bScreenMode, kScreenModePark) << "the rebuild was skipped as a whole";
    EXPECT_EQ(g_uRunTicks, 11u);
    EXPECT_EQ(ViewFlagsGet(), 0u) << "the view flags are cleared all the same";
}

TEST_F(GameModes, AScenarioContinuesTheRandomSequenceOfTheTitlePark)
{
    // The same title park state, two scenario files with different words.
    uint32_t after[2][2];
    for (int run = 0; run < 2; ++run) {
        // Both runs must begin from the same world, or a difference in the results could come from
        // something other than the file's words.
        Reset();
        g_aRandomState[0] = 0xAAAA0001;
        g_aRandomState[1] = 0xBBBB0002;
        // Has to run before the load: it copies the live random state aside, and loading then
        // overwrites that state.
        BeforeLoadScenario();
        EXPECT_EQ(g_uRandomStateAtLoad[0], 0xAAAA0001u);
        EXPECT_EQ(g_uRandomStateAtLoad[1], 0xBBBB0002u);
        // Run 0 leaves the words 1 and 7, run 1 leaves 2 and 14. If the start used them, the two
        // results would differ.
        g_aRandomState[0] = 1u + static_cast<uint32_t>(run); // what the scenario file held
        g_aRandomState[1] = 7u * static_cast<uint32_t>(run + 1);
        ScenarioStart("Gull Point.sea", 0);
        after[run][0] = g_aRandomState[0];
        after[run][1] = g_aRandomState[1];
    }
    EXPECT_EQ(after[0][0], after[1][0]) << "the file's words do not count";
    EXPECT_EQ(after[0][1], after[1][1]);
}

TEST_F(GameModes, AScenarioStartsItsPlay)
{
    struct Case {
        bool noMoney;
        bool open;
        uint16_t fee;
    };
    const Case cases[] = {
        {true, true, 0},    // a park without money opens free
        {false, false, 250}, // with money, closed and with its fee
    };
    for (const Case& c : cases) {
        Reset();
        // Each case starts with the opposite of what it expects: the first has only the request
        // and must gain the no-money flag, the second has the flag without a request and must lose
        // it.
        g_uParkFlags = c.noMoney ? kParkFlagNoMoneyRequested : kParkFlagNoMoney;
        g_ParkState.tail.entryFee = 250;
        // Leftovers of an earlier game, from here to the objective status, which the start has to
        // wipe.
        g_ParkState.expenditure[0][3] = 999;
        g_ParkState.profitSum = 77;
        g_ParkState.campaignWeeks[2] = 5;
        g_ParkState.ratingPenalty = 40;
        g_ParkState.park.objectiveStatus = kObjectiveStatusFailed;
        g_iParkCash = 5000;
        g_iParkLoan = 2000;
        g_bScreenMode = kScreenModeTitle;
        ScenarioStart("Gull Point.sea", 0);

        EXPECT_EQ(g_bScreenMode, kScreenModePark);
        EXPECT_EQ((g_uParkFlags & kParkFlagNoMoney) != 0, c.noMoney);
        EXPECT_EQ((g_uParkFlags & kParkFlagOpen) != 0, c.open);
        EXPECT_NE(g_uParkFlags & kParkFlagScenarioStarted, 0u);
        EXPECT_EQ(g_ParkState.tail.entryFee, c.fee);
        EXPECT_EQ(g_ParkState.expenditure[0][3], 0);
        EXPECT_EQ(g_ParkState.profitSum, 0);
        EXPECT_EQ(g_ParkState.campaignWeeks[2], 0);
        EXPECT_EQ(g_ParkState.ratingPenalty, 0);
        EXPECT_EQ(g_ParkState.park.objectiveStatus, kObjectiveStatusInProgress);
        // Cash less loan: 5000 - 2000 = 3000.
        EXPECT_EQ(g_ParkState.park.oldestMonthTotal, 3000);
        EXPECT_EQ(g_ParkState.park.companyValue, CompanyValueGet());
        EXPECT_EQ(g_GameDate.monthCounter, 0);
        EXPECT_STREQ(g_ParkState.park.scenarioKey, "Gull Point.sea");
        EXPECT_EQ(g_ScenarioCloud.countdown, kCloudCountdownAfterSave) << "a level started";
        ExpectCountersCleared("scenario");
    }
}

// The scenario start sets the park's key from the file it started, then the
// built-in scenario fix sees it.
TEST_F(GameModes, AScenarioStartAppliesTheBuiltInScenarioFix)
{
    // Set before the start, because the fix changes the park in memory. The spawn point should go
    // from y 2864 to 2128, from z 4 to 7 and from direction 0 to 2.
    g_ParkState.park.parkEntrances.x[0] = 5024;
    g_ParkState.park.parkEntrances.y[0] = 2112;
    g_ParkState.tail.guestSpawnPoints[0] = {5087, 2864, 4, 0};
    ScenarioStart("Harbour Heights.sea", 0);
    const GuestSpawnPoint& spawn = g_ParkState.tail.guestSpawnPoints[0];
    EXPECT_EQ(spawn.y, 2128);
    EXPECT_EQ(spawn.z, 7);
    EXPECT_EQ(spawn.direction, 2);
}

TEST_F(GameModes, ASavedParkContinuesAsItWas)
{
    g_bScreenMode = kScreenModeTitle;
    // Unlike a scenario start, continuing must leave the open flag, fee and month alone; only the
    // mode and the counters change.
    g_uParkFlags = kParkFlagOpen;
    g_ParkState.tail.entryFee = 300;
    g_GameDate.monthCounter = 17;
    SavedParkContinue();
    EXPECT_EQ(g_bScreenMode, kScreenModePark);
    EXPECT_EQ(g_uParkFlags, kParkFlagOpen);
    EXPECT_EQ(g_ParkState.tail.entryFee, 300);
    EXPECT_EQ(g_GameDate.monthCounter, 17);
    ExpectCountersCleared("saved park");
}

TEST_F(GameModes, TheBusySectionFollowsTheEntries)
{
    // This test reads the busy count directly, so it makes the file system itself and destroys it
    // at the end.
    FileSystemCreate();
    g_pCoreFileSystem->busyCount = 0;
    BeforeLoadFromEditor();
    EXPECT_EQ(g_pCoreFileSystem->busyCount, 1);
    EditorEnter(1);
    EXPECT_EQ(g_pCoreFileSystem->busyCount, 0);
    LeaveToFrontEnd();
    EXPECT_EQ(g_pCoreFileSystem->busyCount, 1);
    // These two entries are checked as a pair: together they must leave the count at 1, and only
    // the design workspace brings it back to 0.
    EditorEnterTrackDesigner();
    EditorEnterLandscape();
    EXPECT_EQ(g_pCoreFileSystem->busyCount, 1);
    EditorEnterDesignWorkspace();
    EXPECT_EQ(g_pCoreFileSystem->busyCount, 0);
    EditorEnterFromPark(0, 1);
    EXPECT_EQ(g_bScreenMode, kScreenModeScenarioEditor);
    FileSystemDestroy();
}

TEST_F(GameModes, TheSavedMainViewIsConvertedForTheScreen)
{
    // Screen position (64, 32) under rotation 0 lies over map point (0, 64).
    g_ParkState.park.savedView = {64, 32, static_cast<uint16_t>(2 << 8 | 2)};
    // The separate zoom bytes differ from the zoom of 2 packed in savedView, so the result shows
    // which source was used.
    g_ParkState.park.savedViewZoom = 3;
    g_ParkState.park.savedViewSubZoom = 1;
    struct Case {
        uint32_t version;
        bool large;
        uint8_t savedZoom;
        int zoom;
        int halfZoom;
    };
    // On a large screen an older zoom drops by one, 3 to 2 and 1 to 0. Zoom 0 cannot go lower, so
    // the half zoom is set instead.
    const Case cases[] = {
        {210000, false, 2, 2, 0}, // older file, small screen: as saved
        {210000, true, 0, 0, 1},  // older file, large screen: one step closer
        {210000, true, 1, 0, 0},
        {210000, true, 3, 2, 0},
        {212002, true, 2, 3, 1},  // newer files keep their own two bytes
    };
    for (const Case& c : cases) {
        g_ParkState.park.formatStamp = c.version;
        // The high byte holds the rotation and the low byte the zoom, so only the zoom varies
        // between cases.
        g_ParkState.park.savedView.rotationZoom = static_cast<uint16_t>(2 << 8 | c.savedZoom);
        if (c.large) {
            GameViewPresenter::Create()->SetDeviceSize(2048, 1536);
            ASSERT_TRUE(FacadeIsLargeScreen());
        }
        int32_t x = 0;
        int32_t y = 0;
        // -1 is not an expected result, so an output that was never written fails the checks.
        int zoom = -1;
        int rotation = -1;
        int halfZoom = -1;
        MainViewRestore(&x, &y, &zoom, &rotation, &halfZoom);
        if (c.large)
            GameViewPresenter::Destroy();
        EXPECT_EQ(zoom, c.zoom) << c.version << " " << c.large << " " << int(c.savedZoom);
        EXPECT_EQ(halfZoom, c.halfZoom) << c.version << " " << c.large << " " << int(c.savedZoom);
        EXPECT_EQ(rotation, 2);
        int32_t expectX = 0;
        int32_t expectY = 0;
        // Uses rotation 2, the one stored in the high byte, since the same screen point lies over
        // another map point in each rotation.
        ViewScreenToMapFlat(64, 32, &expectX, &expectY, 2);
        EXPECT_EQ(x, expectX);
        EXPECT_EQ(y, expectY);
    }
}
