// A scenario made through the editor's steps, as the data tool makes it:
// it saves, the scenario list shows it, and it starts as a park.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/files/scenario_list.h"
#include "core/objects/objects.h"
#include "core/sim/editor.h"
#include "core/sim/game_modes.h"
#include "core/text/text.h"
#include "tests/core/park_file_fixture.h"
#include "tools/landgen/landscape.h"

class EditorScenario : public ParkFileTest {
protected:
    void SetUp() override
    {
        ParkFileTest::SetUp();
        CopyBuiltObjectsAndEnglish();
        LanguageUnload();
        LanguageSet(0);
        LanguageLoad();
        ObjectIndexRebuildBegin();
        for (int step = 0; step < 1000 && !ObjectIndexRebuildStep(); step++) {
        }
    }
    void TearDown() override
    {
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
    ASSERT_TRUE(LandscapeBuildThroughEditor(kLandscapeFileName, &error)) << error;
    EXPECT_EQ(g_EditorState.step, kEditorStepSave);
    EXPECT_STREQ(g_ScenarioInfo.name, "Willowmere Flats");
    ASSERT_TRUE(std::filesystem::exists(DocsDir() / kLandscapeFileName));

    ScenarioListScan();
    const ScenarioListEntry* found = nullptr;
    for (int i = 0; i < ScenarioListCount(); ++i)
        if (std::string(ScenarioListEntryGet(i)->fileName) == kLandscapeFileName)
            found = ScenarioListEntryGet(i);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->displayName, "Willowmere Flats");
    EXPECT_EQ(found->unfinished, 0);
    EXPECT_EQ(found->category, 4);

    ObjectsUnloadAll();
    ResetPark();
    ASSERT_EQ(LoadFile(Load::Scenario, kLandscapeFileName), 0);
    ScenarioStart(kLandscapeFileName, CoreFolderDocuments);
    EXPECT_EQ(g_bScreenMode, kScreenModePark);
    EXPECT_EQ(g_iParkCash, 50000);
    EXPECT_NE(g_ParkState.park.parkEntrances.x[0], kParkEntranceNone);
    EXPECT_NE(g_ParkState.tail.guestSpawnPoints[0].x, kSpawnPointNone);
    EXPECT_GT(g_ParkState.ownedLandCount, 0);
}
