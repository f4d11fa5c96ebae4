/*
 * Drives the scenario editor through its public calls and checks what they leave in the global
 * park and editor state. The Editor fixture brings up a small world, the English texts and the
 * object selection step; each test then sets the globals it depends on, makes the calls and reads
 * the results back. Most calls report through g_EditorState, where result is 1 for done and 0 for
 * refused or clamped, with the reason in errorText. The second half covers the map tools, which
 * follow a ghost-then-place order, and the invention list. The last test runs on the people
 * fixture instead, because it needs footpaths leading to a park entrance.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/base/game_command.h"
#include "core/files/park_file_save.h"
#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/sim/editor.h"
#include "core/sim/game_modes.h"
#include "core/sim/editor_tools.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/map_new.h"
#include "core/base/file_system.h"
#include "core/text/text.h"
#include "tests/core/file_test_env.h"
#include "tests/core/people/people_fixture.h"
#include "tests/core/world_fixture.h"

// The editor works on globals, so SetUp has to put each one it relies on into a known state, and
// TearDown has to hand the engine pointer and screen mode back for the tests that follow.
class Editor : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The messages are read from the built English texts.
        const std::filesystem::path docs = std::filesystem::path(QUARNBY_TEST_TMP) / "core_editor";
        std::filesystem::create_directories(docs);
        // The engine is installed before the file system is created and the language loaded, so
        // that both work with the test's data and documents folders. The previous engine is kept
        // for TearDown.
        m_engine = std::make_unique<TestFileEngine>(QUARNBY_DATA_DIR, docs.string());
        m_previousEngine = g_pEngine;
        g_pEngine = m_engine.get();
        FileSystemCreate();
        FileSystemInit(g_pCoreFileSystem);
        LanguageUnload();
        LanguageSet(0);
        // Several tests compare whole messages, so a failed load stops here; the test body is then
        // skipped while TearDown still runs.
        ASSERT_TRUE(LanguageLoad());
        g_bScreenMode = kScreenModeScenarioEditor;
        EditorResetOptions();
        // With the park flags at zero the park counts as not yet run. Tests that need a started
        // park set kParkFlagScenarioStarted themselves.
        g_EditorState.step = kEditorStepObjectSelection;
        g_uParkFlags = 0;
    }
    void TearDown() override
    {
        // Editor, texts and file system are shut down while the test engine is still installed.
        // The engine object itself goes later, with the fixture, when g_pEngine no longer points
        // at it.
        EditorEnd();
        LanguageUnload();
        FileSystemDestroy();
        g_pEngine = m_previousEngine;
        g_bScreenMode = kScreenModePark;
        WorldTest::TearDown();
    }
    std::unique_ptr<TestFileEngine> m_engine;
    BrannicEngine* m_previousEngine = nullptr;

    static std::string Error() { return g_EditorState.errorText; }
    // Reads an option back from the global that holds it, not from the editor's own state, so a
    // test sees what the park would really use. An option without a case gives -1, so a new row in
    // the table below needs its case here first.
    static int32_t Stored(int option)
    {
        switch (option) {
        case kEditorOptionCash: return g_iParkCash;
        case kEditorOptionInterestRate: return g_ParkState.park.interestRate;
        case kEditorOptionGuestHunger: return g_ParkState.newGuestHunger;
        case kEditorOptionEntryFee: return g_ParkState.tail.entryFee;
        case kEditorOptionObjectiveYear: return g_ParkState.objectiveYear;
        default: return -1;
        }
    }
};

// A value out of range is not dropped: the nearest limit is stored and the call still reports 0.
// Cash of -1, for instance, is stored as 0 with "Initial cash is too low", while 100000 is exactly
// the limit and passes with 1.
TEST_F(Editor, ValueOptionsClampWithTheirMessages)
{
    struct Case {
        int option;
        int32_t value;
        // What the park holds after the call, which differs from value when the value was clamped.
        int32_t stored;
        uint8_t result;
        const char* message; // the start of the error text when refused
    };
    const Case cases[] = {
        {kEditorOptionCash, 100000, 100000, 1, ""},
        {kEditorOptionCash, 100001, 100000, 0, "Initial cash is too high"},
        {kEditorOptionCash, -1, 0, 0, "Initial cash is too low"},
        {kEditorOptionInterestRate, 81, 80, 0, "Interest rate is too high"},
        {kEditorOptionInterestRate, 4, 5, 0, "Interest rate is too low"},
        {kEditorOptionGuestHunger, 20, 40, 0, "Value is too low"},
        {kEditorOptionEntryFee, 1010, 1000, 0, "Value is too high"},
        {kEditorOptionObjectiveYear, 12, 12, 1, ""},
    };
    for (const Case& c : cases) {
        EditorSetOptionValue(c.option, c.value);
        const EditorState* state = EditorGetState();
        EXPECT_EQ(state->result, c.result) << c.option << " " << c.value;
        EXPECT_EQ(Stored(c.option), c.stored) << c.option << " " << c.value;
        // rfind with position 0 can match only at the start, so this is a prefix test. Accepted
        // rows skip it, and their empty message is not compared.
        if (c.result == 0) {
            EXPECT_EQ(Error().rfind(c.message, 0), 0u) << Error();
        }
    }
}

// The maximum follows the loan upwards when the asked value is in range: 30000 lifts it from
// 20000. After the clamped call the loan of 50000000 stands above the maximum of 30000, so code
// reading the two cannot take loan <= maximum for granted here.
TEST_F(Editor, TheLoanRaisesTheMaximumLoan)
{
    g_ParkState.maximumLoan = 20000;
    EditorSetOptionValue(kEditorOptionLoan, 30000);
    EXPECT_EQ(g_iParkLoan, 30000);
    EXPECT_EQ(g_ParkState.maximumLoan, 30000);
    EditorSetOptionValue(kEditorOptionLoan, 10000);
    EXPECT_EQ(g_ParkState.maximumLoan, 30000); // never lowered
    EditorSetOptionValue(kEditorOptionLoan, 60000000);
    EXPECT_EQ(g_iParkLoan, 50000000);
    EXPECT_EQ(g_ParkState.maximumLoan, 30000); // a clamped value does not raise it
}

// Setting one preference clears the other. Both views are checked, the fields that EditorGetState
// returns and the park flag bits: after the second call bit 6 is clear and bit 9 is set.
TEST_F(Editor, IntensityPreferencesExcludeEachOther)
{
    EditorSetOptionFlag(kEditorOptionPreferLessIntense, true);
    EXPECT_EQ(EditorGetState()->preferLessIntense, 1);
    EditorSetOptionFlag(kEditorOptionPreferMoreIntense, true);
    EXPECT_EQ(EditorGetState()->preferMoreIntense, 1);
    EXPECT_EQ(EditorGetState()->preferLessIntense, 0);
    EXPECT_EQ(g_uParkFlags & (1u << 6), 0u);
    EXPECT_NE(g_uParkFlags & (1u << 9), 0u);
}

// Choice 0 makes entry free and sets the flag; choice 1 clears the flag and brings in a fee of
// 100. The fee after the second call is a fresh default, since the first call had set it to 0.
TEST_F(Editor, EntryTypeSetsTheFeeAndTheFlag)
{
    EditorSetOptionChoice(kEditorOptionEntryType, 0);
    EXPECT_NE(g_uParkFlags & kParkFlagCampaignsRestricted, 0u);
    EXPECT_EQ(g_ParkState.tail.entryFee, 0);
    EditorSetOptionChoice(kEditorOptionEntryType, 1);
    EXPECT_EQ(g_uParkFlags & kParkFlagCampaignsRestricted, 0u);
    EXPECT_EQ(g_ParkState.tail.entryFee, 100);
}

TEST_F(Editor, ObjectiveListsFollowTheMoneyRules)
{
    // Setting up the lists also repairs the objective: a type that is not on offer is replaced by
    // the first suitable one, together with its default targets, here type 1 with 1500 guests by
    // year 3.
    g_ParkState.objectiveType = 3; // not offered with money
    EditorSetupObjectiveLists();
    EXPECT_EQ(g_ParkState.objectiveType, 1);
    EXPECT_EQ(g_ParkState.objectiveGuests, 1500);
    EXPECT_EQ(g_ParkState.objectiveYear, 3);
    EXPECT_EQ(g_EditorState.objectiveType.count, 7); // type 7 only with free entry
    EXPECT_EQ(g_EditorState.showGuests, 1);
    EXPECT_EQ(g_EditorState.showYear, 1);

    // The flag is set directly, so the lists have to be set up again to follow it. Type 1 now
    // drops out in its turn and becomes type 6 with 2000 guests, and the list shrinks from 7
    // entries to 5.
    g_uParkFlags |= kParkFlagNoMoneyRequested;
    EditorSetupObjectiveLists();
    EXPECT_EQ(g_ParkState.objectiveType, 6);
    EXPECT_EQ(g_ParkState.objectiveGuests, 2000);
    EXPECT_EQ(g_EditorState.objectiveType.count, 5);

    // Choosing the excitement target sets its holder and clamps with it.
    EditorSetOptionChoice(kEditorOptionObjectiveType, 3); // list entry 3 is type 9
    EXPECT_EQ(g_ParkState.objectiveType, 9);
    EXPECT_EQ(g_ParkState.objectiveValue, 670);
    EXPECT_EQ(g_EditorState.showExcitement, 1);
    // The limit depends on the objective type: for this one 2000 is cut to 1000 and reported as
    // refused.
    EditorSetOptionValue(kEditorOptionObjectiveValue, 2000);
    EXPECT_EQ(g_ParkState.objectiveValue, 1000);
    EXPECT_EQ(g_EditorState.result, 0);
}

// Walks from the invention list through options and objective to the save step and back again. No
// land or guests are needed, because none of the steps left here is the landscape, whose check
// would refuse.
TEST_F(Editor, StepsWalkForwardAndBack)
{
    g_EditorState.step = kEditorStepInventionList;
    EXPECT_TRUE(EditorLeaveStepForward());
    EXPECT_EQ(g_EditorState.step, kEditorStepOptions);
    EXPECT_TRUE(EditorLeaveStepForward());
    EXPECT_EQ(g_EditorState.step, kEditorStepObjective);
    EXPECT_TRUE(EditorLeaveStepForward());
    EXPECT_EQ(g_EditorState.step, kEditorStepSave);
    // Copies the current step into the scenario information, so it has to be called while the save
    // step is still current.
    EditorSetSaveMarker(0, 0);
    EXPECT_EQ(g_ScenarioInfo.editorMarker, kEditorStepSave); // saved with the file
    EXPECT_TRUE(EditorLeaveStepBack());
    EXPECT_EQ(g_EditorState.step, kEditorStepObjective);
    EXPECT_TRUE(EditorLeaveStepBack());
    EXPECT_TRUE(EditorLeaveStepBack());
    EXPECT_EQ(g_EditorState.step, kEditorStepInventionList); // back from the options
    EXPECT_TRUE(EditorLeaveStepBack());
    EXPECT_EQ(g_EditorState.step, kEditorStepLandscape);
}

TEST_F(Editor, AStepSaysWhetherItWasMade)
{
    // A clamped option leaves its refusal in the status; the step after it is made all the same.
    g_EditorState.step = kEditorStepOptions;
    EditorSetOptionValue(kEditorOptionInterestRate, 1000);
    ASSERT_EQ(g_EditorState.result, 0);
    // A successful step overwrites the old refusal: result goes from 0 to 1 and the error text is
    // emptied. Without that, a caller would take the earlier clamp for a refused step.
    EditorChangeStep(1);
    EXPECT_EQ(g_EditorState.step, kEditorStepObjective);
    EXPECT_EQ(g_EditorState.result, 1);
    EXPECT_STREQ(g_EditorState.errorText, "");
    // Refused with the reason, and refused without one.
    g_EditorState.step = kEditorStepLandscape;
    // The landscape check refuses because the park owns no land, so the step stays and a reason is
    // given.
    EditorChangeStep(1);
    EXPECT_EQ(g_EditorState.step, kEditorStepLandscape);
    EXPECT_EQ(g_EditorState.result, 0);
    EXPECT_STRNE(g_EditorState.errorText, "");
    g_uParkFlags |= kParkFlagScenarioStarted;
    // Going back from the landscape would normally work; the started flag set just above is what
    // refuses it.
    EditorChangeStep(-1);
    EXPECT_EQ(g_EditorState.step, kEditorStepLandscape);
    EXPECT_EQ(g_EditorState.result, 0);
}

TEST_F(Editor, StepBackIsRefusedInAParkThatHasRun)
{
    g_EditorState.step = kEditorStepLandscape;
    g_uParkFlags |= kParkFlagScenarioStarted;
    EXPECT_FALSE(EditorLeaveStepBack());
    EXPECT_EQ(g_EditorState.step, kEditorStepLandscape);
    // The refusal also shows in the state that EditorGetState returns, so a caller can tell in
    // advance that going back is closed.
    EXPECT_EQ(EditorGetState()->backRefused, 1);
    g_EditorState.step = kEditorStepSave; // the save step may always go back
    EXPECT_TRUE(EditorLeaveStepBack());
}

TEST_F(Editor, TheLandscapeCheckNamesWhatIsMissing)
{
    g_EditorState.step = kEditorStepLandscape;
    EXPECT_FALSE(EditorLeaveStepForward());
    EXPECT_EQ(g_EditorState.step, kEditorStepLandscape);
    // The message has two lines: the general refusal first, then the specific thing that is
    // missing.
    EXPECT_EQ(Error(), "Can't finish the landscape\nThe park must own some land");
}

TEST_F(Editor, AStepThatGoesThroughReportsSuccessAfterARefusal)
{
    g_EditorState.step = kEditorStepLandscape;
    EditorChangeStep(1);   // refused: the park owns no land
    EXPECT_EQ(g_EditorState.result, 0);
    EXPECT_EQ(g_EditorState.step, kEditorStepLandscape);
    // Going back is allowed because SetUp cleared the park flags, and the success replaces the 0
    // left by the refused step forward.
    EditorChangeStep(-1);
    EXPECT_EQ(g_EditorState.step, kEditorStepObjectSelection);
    EXPECT_EQ(g_EditorState.result, 1);
}

TEST_F(Editor, TabImages)
{
    // The third argument picks the picture of an animated tab: 6 moves tab 0 on by 3 pictures, and
    // 12 moves tab 1 on by 3. Tab 2 stays at its base picture with the same 12.
    EXPECT_EQ(EditorTabImageSetup(0, true, 6), 5296u + 3);
    EXPECT_EQ(EditorTabImageSetup(1, true, 12), 5603u + 3);
    EXPECT_EQ(EditorTabImageSetup(2, true, 12), 5501u);
    EXPECT_EQ(EditorTabImageSetup(5, false, 0), 5235u);
}

// ---- Tools ----------------------------------------------------------------------------------

TEST_F(Editor, LandRightsSquares)
{
    // The square reaches (size - 1) / 2 tiles of 32 units to the low side and size / 2 to the high
    // side, so even sizes lean to the high side. Size 4 at 8180 gives 8148 and 8244, and the
    // latter is cut to 8190; size 5 at 0 gives -64, cut to 0.
    struct Case {
        int32_t x, y, size;
        int32_t x1, x2;
    };
    const Case cases[] = {
        {64, 64, 1, 64, 64},
        {64, 64, 2, 64, 96},
        {64, 64, 3, 32, 96},
        {0, 0, 5, 0, 64},
        {8180, 8180, 4, 8148, 8190},
    };
    for (const Case& c : cases) {
        int32_t x1, y1, x2, y2;
        EditorLandRightsSquare(c.x, c.y, c.size, &x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, c.x1) << c.size;
        EXPECT_EQ(x2, c.x2) << c.size;
        // Every point has x equal to y, so one expected pair serves both axes.
        EXPECT_EQ(y1, c.x1);
        EXPECT_EQ(y2, c.x2);
    }
}

// At either limit the size stays put and a message says why; one step inward works again.
// MapSetSizeWords jumps straight to the limits instead of resizing a tile at a time.
TEST_F(Editor, MapSizeStaysBetween50And256)
{
    MapSetSizeWords(50);
    EditorMapResize(-1);
    EXPECT_EQ(g_uMapSize, 50);
    EXPECT_EQ(Error(), "The map is already as small as it can be");
    EditorMapResize(1);
    EXPECT_EQ(g_uMapSize, 51);
    EXPECT_EQ(g_EditorState.result, 1);
    MapSetSizeWords(256);
    EditorMapResize(1);
    EXPECT_EQ(g_uMapSize, 256);
    EXPECT_EQ(Error(), "The map is already as large as it can be");
    EditorMapResize(-1);
    EXPECT_EQ(g_uMapSize, 255);
    // The size in units is one tile short of the full map: 255 tiles give 254 * 32 = 8128.
    EXPECT_EQ(g_ParkState.park.mapSizeUnits, 254 * 32);
}

TEST_F(Editor, SpawnsKeepTheLastTwo)
{
    EditorSpawnToolStart();
    const int32_t spots[3][2] = {{320, 320}, {352, 320}, {384, 320}};
    for (const auto& spot : spots) {
        // The place call takes no position, so the ghost has to be set first on every round.
        EditorSpawnToolGhost(spot[0], spot[1], 112, 2);
        EditorSpawnPlace();
    }
    const GuestSpawnPoint* spawns = g_ParkState.tail.guestSpawnPoints;
    // The point is moved from the tile's middle towards the side it faces. For direction 2 that is
    // 15 units along x: 384 + 16 + 15 = 415, the tile's last unit, while y stays in the middle at
    // 336.
    EXPECT_EQ(spawns[0].x, 384 + 16 + 15);
    EXPECT_EQ(spawns[0].y, 320 + 16);
    // The height is stored in steps of 16: 112 / 16 = 7.
    EXPECT_EQ(spawns[0].z, 7);
    EXPECT_EQ(spawns[0].direction, 2);
    EXPECT_EQ(spawns[1].x, 352 + 16 + 15);
}

TEST_F(Editor, ASpawnGhostOnOwnedLandIsRefusedSilently)
{
    EditorSpawnToolStart();
    MapElement* surface = LandHeightAt(320, 320);
    ASSERT_NE(surface, nullptr);
    // LandHeightAt gives the map's own element, so setting the bit changes the tile the ghost call
    // looks at.
    surface->data[3] |= 0x20; // owned
    EditorSpawnToolGhost(320, 320, 112, 0);
    // Refusal shows as a ghost position of 0xFFFF while result stays 1, so no message is raised.
    // Placing without a ghost then leaves the first spawn point unset.
    EXPECT_EQ(g_EditorState.spawnGhostX, 0xFFFF);
    EXPECT_EQ(g_EditorState.result, 1);
    EditorSpawnPlace();
    EXPECT_EQ(g_ParkState.tail.guestSpawnPoints[0].x, -1);
}

TEST_F(Editor, AParkEntranceIsPlacedFromItsGhostAndRemovedWhenChosen)
{
    // With all entries emptied, the new entrance is sure to land in entry 0, which is read below.
    for (size_t i = 0; i < kParkEntranceCount; ++i)
        g_ParkState.park.parkEntrances.x[i] = kParkEntranceNone;
    EditorEntranceToolStart();
    EditorEntranceToolPick(30 * 32, 20 * 32, nullptr);
    // The tool state is 0 with nothing picked, 1 with a ghost ready to place and 2 with a standing
    // entrance chosen for removal.
    ASSERT_EQ(g_EditorState.entranceToolState, 1) << Error();
    EXPECT_NE(MapTileFind(30 * 32, 20 * 32, [](const MapElement& e) { return e.IsPreview(); }), nullptr); // a ghost
    EditorEntrancePlace();
    EXPECT_EQ(g_EditorState.entranceToolState, 0);
    EXPECT_EQ(g_ParkState.park.parkEntrances.x[0], 30 * 32);
    EXPECT_EQ(g_EditorState.result, 1);

    // Previews are left out of the search, so a ghost left behind cannot pass for the placed
    // entrance.
    const MapElement* entrance = MapTileFind(30 * 32, 20 * 32, [](const MapElement& e) {
        return e.GetType() == MapElementType::Entrance && !e.IsPreview();
    });
    ASSERT_NE(entrance, nullptr);
    EditorEntranceToolPick(30 * 32, 20 * 32, entrance);
    EXPECT_EQ(g_EditorState.entranceToolState, 2);
    EditorEntranceRemove();
    EXPECT_EQ(g_ParkState.park.parkEntrances.x[0], kParkEntranceNone);
    EditorEntranceToolEnd();
    EXPECT_EQ(g_EditorState.entranceToolActive, 0);
}

TEST_F(Editor, TheInventionListCountsAndKeepsItsMarkedItems)
{
    // One default item stands before the invented marker and two items between it and the research
    // marker. The entry count of 5 takes in both markers but not the end marker.
    const int32_t items[] = {5 | kResearchMarkDefault, kResearchMarkerInvented, 3, 4, kResearchMarkerResearch,
                             kResearchMarkerEnd};
    for (size_t i = 0; i < std::size(items); ++i) {
        g_ParkState.park.researchList[i].item = items[i];
        g_ParkState.park.researchList[i].category = kResearchCategorySceneryGroup;
    }
    EditorInventionListBuild();
    EXPECT_EQ(g_EditorState.inventionCount, 5);
    EXPECT_EQ(g_EditorState.inventionPreInvented, 1);
    EXPECT_EQ(g_EditorState.inventionAfterMarker, 2);
    EXPECT_EQ(g_EditorState.inventionToInvent, 2);
    EXPECT_EQ(g_EditorState.inventionEntries[0].defaultGroup, 1);
    EXPECT_STREQ(g_EditorState.inventionEntries[1].name, "!");
    EXPECT_EQ(g_EditorState.inventionEntries[1].marker, 1);

    EditorInventionListMove(0, 3); // a default group stays where it is
    EXPECT_EQ(int32_t(g_ParkState.park.researchList[0].item), items[0]);
    // The target is counted before the item is taken out: moving entry 2 to before entry 4 leaves
    // it at index 3, so 3, 4 becomes 4, 3.
    EditorInventionListMove(2, 4); // before the end of the items to research
    EXPECT_EQ(int32_t(g_ParkState.park.researchList[2].item), 4);
    EXPECT_EQ(int32_t(g_ParkState.park.researchList[3].item), 3);
}

// ---- The way in from a park entrance ---------------------------------------------------------

namespace {
using EditorEntranceWay = PeopleTest;
} // namespace

// Guests come in at the map edge: the footpath must lead there from the
// entrance's front (here toward x = 0). A footpath only behind it does not
// do, even when it reaches the edge too.
TEST_F(EditorEntranceWay, TheFootpathMustLeadFromTheEntrancesFrontToTheMapEdge)
{
    // The entrance stands on tile (9, 12) with its front towards (8, 12). The two failures differ:
    // nothing joined to the front is "blocked", even with a path behind, while a path that starts
    // at the front but stops at (6, 12) leads "nowhere".
    const struct Case {
        const char* what;
        std::vector<std::pair<int, int>> paths;
        uint16_t error;   // 0: the way is found
    } cases[] = {
        {"no footpath at all", {}, kTextEditorEntrancePathBlocked},
        {"a footpath in front that ends short", {{8, 12}, {7, 12}, {6, 12}}, kTextEditorEntrancePathNowhere},
        {"a footpath from the front to the edge",
         {{8, 12}, {7, 12}, {6, 12}, {5, 12}, {4, 12}, {3, 12}, {2, 12}, {1, 12}},
         0},
        {"a footpath behind that reaches the edge",
         {{10, 12}, {10, 11}, {10, 10}, {10, 9}, {10, 8}, {10, 7}, {10, 6}, {10, 5}, {10, 4}, {10, 3}, {10, 2}, {10, 1}},
         kTextEditorEntrancePathBlocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Paths and the entrance from one case would open the way in the next, so the world is
        // rebuilt for each.
        Reset();
        ASSERT_EQ(Run(kCommandPlaceParkEntrance, T(9), T(12), kCommandFlagApply, kBase / 2, 0), 0);
        for (const auto& [tx, ty] : c.paths)
            Path(tx, ty);
        // The spawn point is the same in every case, which leaves the footpath as the one thing
        // that varies.
        g_ParkState.tail.guestSpawnPoints[0] = {static_cast<int16_t>(T(1) + 16), static_cast<int16_t>(T(12) + 16),
                                                kBase / 2, 0};
        // Cleared first, so that 0 afterwards means the check itself raised nothing.
        g_uErrorMessageId = 0;
        EXPECT_EQ(EditorLandscapeCheck(), c.error == 0);
        EXPECT_EQ(g_uErrorMessageId, c.error);
    }
}
