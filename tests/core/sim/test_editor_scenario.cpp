// A scenario made through the editor's steps, as the data tool makes it:
// it saves, the scenario list shows it, and it starts as a park.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/files/scenario_list.h"
#include "core/files/park_file_info.h"
#include "core/objects/objects.h"
#include "core/park/research.h"
#include "core/sim/editor.h"
#include "core/sim/game_modes.h"
#include "core/text/text.h"
#include "tests/core/park_file_fixture.h"
#include "tools/landgen/landscape.h"

// Unlike the plain editor tests, these need real objects: the built ones are copied into the
// test's folders and indexed before any editor call.
class EditorScenario : public ParkFileTest {
protected:
    void SetUp() override
    {
        ParkFileTest::SetUp();
        // The objects have to be in place before the index rebuild, which otherwise would not find
        // them.
        CopyBuiltObjectsAndEnglish();
        LanguageUnload();
        LanguageSet(0);
        LanguageLoad();
        ObjectIndexRebuildBegin();
        // The condition does the work, one rebuild step per turn until it reports the end. The
        // limit of 1000 keeps a rebuild that does not finish from hanging the tests.
        for (int step = 0; step < 1000 && !ObjectIndexRebuildStep(); step++) {
        }
    }
    void TearDown() override
    {
        // The editor is ended first, then its loaded objects are released, and the index goes
        // after them.
        EditorEnd();
        ObjectsUnloadAll();
        ObjectIndexFree();
        LanguageUnload();
        g_bScreenMode = kScreenModePark;
        ParkFileTest::TearDown();
    }
};

TEST_F(EditorScenario, MadeThroughTheStepsItSavesIsListedAndStarts)
{
    std::string error;
    // Builds the whole scenario and saves it; the error text is filled for the failure message.
    ASSERT_TRUE(LandscapeBuildThroughEditor(kLandscapeFileName, &error)) << error;
    EXPECT_EQ(g_EditorState.step, kEditorStepSave);
    EXPECT_STREQ(g_ScenarioInfo.name, "Willowmere Flats");
    ASSERT_TRUE(std::filesystem::exists(DocsDir() / kLandscapeFileName));

    ScenarioListScan();
    // Stays null when the file is not listed, which the assertion after the loop catches before
    // the entry is read.
    const ScenarioListEntry* found = nullptr;
    for (int i = 0; i < ScenarioListCount(); ++i)
        if (std::string(ScenarioListEntryGet(i)->fileName) == kLandscapeFileName)
            found = ScenarioListEntryGet(i);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->displayName, "Willowmere Flats");
    EXPECT_EQ(found->unfinished, 0);
    EXPECT_EQ(found->category, 4);

    // Objects and park are cleared so that the values checked below come from the loaded file and
    // not from what the editor left in memory.
    ObjectsUnloadAll();
    ResetPark();
    ASSERT_EQ(LoadFile(Load::Scenario, kLandscapeFileName), 0);
    // Loading alone does not begin play; this call switches to park mode.
    ScenarioStart(kLandscapeFileName, CoreFolderDocuments);
    EXPECT_EQ(g_bScreenMode, kScreenModePark);
    EXPECT_EQ(g_iParkCash, 50000);
    EXPECT_NE(g_ParkState.park.parkEntrances.x[0], kParkEntranceNone);
    EXPECT_NE(g_ParkState.tail.guestSpawnPoints[0].x, kSpawnPointNone);
    EXPECT_GT(g_ParkState.ownedLandCount, 0);
}

// A new scenario offers none of the texts of the park played before it.
TEST_F(EditorScenario, ANewScenarioStartsUnnamed)
{
    // Puts another park's texts into the shared scenario information, which the new scenario has
    // to replace.
    std::snprintf(g_ScenarioInfo.name, sizeof g_ScenarioInfo.name, "%s", "Played Before");
    std::snprintf(g_ScenarioInfo.details, sizeof g_ScenarioInfo.details, "%s", "The park played before.");
    EditorStartNewScenario();
    EditorSetupObjectiveLists();
    EXPECT_STREQ(g_EditorState.scenarioName, "New Scenario");
    EXPECT_STRNE(g_EditorState.details, "The park played before.");
    EXPECT_STRNE(g_EditorState.details, "");
    // The save name is derived on finalising, so it is read after this call; "New Scenario"
    // becomes "new scenario".
    EditorFinaliseScenario();
    EXPECT_STREQ(ParkFileGetSaveName(), "new scenario") << "no scenario is saved under the name of the one before";
}

TEST_F(EditorScenario, TheTrackDesignerStartsAtItsDesignStepWithEveryRideInvented)
{
    EditorStartTrackDesigner();
    EXPECT_EQ(g_bScreenMode, kScreenModeTrackDesigner);
    EXPECT_EQ(g_EditorState.step, kEditorStepTrackDesigner);
    EXPECT_STREQ(ParkFileGetSaveName(), "workspace");
    EXPECT_EQ(g_uMapSize, 200); // the designer's workspace
    // Counts the filled slots so that the loop cannot pass by finding no rides at all.
    int rides = 0;
    for (int slot = 0; slot < kObjectSlotCounts[kObjectTypeRide]; ++slot)
        if (ObjectSlotData(kObjectTypeRide, slot) != nullptr) {
            ++rides;
            EXPECT_TRUE(ResearchRideObjectIsInvented(slot)) << slot;
        }
    EXPECT_GT(rides, 0);
    EditorChangeStep(-1);
    EXPECT_EQ(g_EditorState.step, kEditorStepObjectSelection);
}

TEST_F(EditorScenario, AParkThatHasNotRunKeepsItsStep)
{
    g_bScreenMode = kScreenModeScenarioEditor;
    g_EditorState.step = kEditorStepOptions;
    // No started flag means the park has not run, so the editor keeps the step it was at and marks
    // nothing as converted.
    g_uParkFlags = 0;
    EditorStartFromPark(1);
    EXPECT_EQ(g_EditorState.step, kEditorStepOptions);
    EXPECT_EQ(g_EditorState.converted, 0);
}

TEST_F(EditorScenario, LeavingTheSelectionNamesWhatIsMissing)
{
    EditorStartDesignManager(); // nothing selected in the designs manager
    EXPECT_EQ(g_EditorState.step, kEditorStepObjectSelection);
    // The refusal gives the kind of object that is missing as well as the message, so a caller can
    // lead the player to it.
    EditorChangeStep(1);
    EXPECT_EQ(g_EditorState.step, kEditorStepObjectSelection);
    EXPECT_EQ(g_EditorState.missingType, kObjectTypeRide);
    EXPECT_STREQ(g_EditorState.errorText, "Can't go on to the next stage\nAt least one ride must be selected");
}

TEST_F(EditorScenario, ThePreviewNamesTheObjectAndDescribesIt)
{
    EditorStartNewScenario();
    ObjectHeader carpet = {};
    // The object type sits in the low four bits and 8 in the high four. Both parts belong to the
    // header that is looked up.
    carpet.flags = static_cast<uint8_t>(kObjectTypeRide | 8 << 4);
    // The name field is eight characters padded with a space and has no terminator, so it is
    // copied by length.
    std::memcpy(carpet.name, "CARPET1 ", 8);
    const int entry = ObjectSelectionEntryOf(carpet);
    ASSERT_GE(entry, 0);
    EditorObjectPreview(entry);
    EXPECT_STRNE(g_EditorState.selection.previewName, "");
    // A prefix test: the identity begins with the object's name, its padding dropped, and a slash.
    EXPECT_EQ(std::string(g_EditorState.selection.previewIdentity).rfind("CARPET1/", 0), 0u)
        << g_EditorState.selection.previewIdentity;
    EXPECT_EQ(g_ObjectTemporary.pData, nullptr); // the temporary object is freed again
}
