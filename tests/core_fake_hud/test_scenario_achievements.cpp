// The achievements the scenario progression reports through the bridge: a
// group's once all its scenarios are completed, at every run of the check.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/text/text.h"
#include "recording_sound_bridge.h"
#include "tests/core/file_test_env.h"
#include "tests/core/scenario_files.h"

namespace {
constexpr int kGroup = 3;   // its achievement is the sapphire one

// Completes a built-in scenario: its record exists.
void Complete(const std::string& name)
{
    const std::string key = scenario_files::CompletedKey(name);
    if (ScenarioRecordFindByKey(key.c_str()) == nullptr)
        ScenarioRecordCreate(key.c_str());
}
} // namespace

class ScenarioAchievements : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        std::filesystem::copy_file(std::filesystem::path(QUARNBY_DATA_DIR) / "English.lng", DataDir() / "English.lng");
        LanguageUnload();
        LanguageSet(0);
        LanguageLoad();
        ScenarioRecordsReset();
        g_RecordingSound.Clear();
    }
    void TearDown() override
    {
        ScenarioRecordsReset();
        ScenarioListScan();
        LanguageUnload();
        FileTest::TearDown();
    }
};

TEST_F(ScenarioAchievements, AGroupCompletedIsReportedAtEveryRunOfTheCheck)
{
    std::vector<std::string> group;
    for (int i = 0; i < kScenarioTableSize; ++i) {
        const ScenarioTableRow* row = ScenarioTableGet(i);
        // The table counts the groups from 1: group 0 and ours are listed.
        if (row->group != 1 && row->group != kGroup + 1)
            continue;
        if (row->group == kGroup + 1)
            group.push_back(row->fileName);
        const ScenarioInfo info = scenario_files::Info(row->fileName);
        WriteBytes(DataDir() / row->fileName,
                   scenario_files::Scrambled(row->fileName, scenario_files::ParkFile(1, &info)));
    }
    ScenarioListScan();
    ASSERT_GT(group.size(), 1u);

    for (size_t i = 0; i + 1 < group.size(); ++i)
        Complete(group[i]);
    ScenarioProgressionUpdate(0);
    EXPECT_TRUE(g_RecordingSound.achievements.empty()) << "one scenario of the group is left";

    Complete(group.back());
    ScenarioProgressionUpdate(0);
    EXPECT_EQ(g_RecordingSound.achievements, std::vector<int>{kGroup});
    // Every later run reports it again; group 0, never completed, never.
    g_RecordingSound.Clear();
    ScenarioAchievementsReport();
    ScenarioProgressionUpdate(0);
    EXPECT_EQ(g_RecordingSound.achievements, (std::vector<int>{kGroup, kGroup}));
}
