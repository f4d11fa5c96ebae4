// The cloud save manager and the achievements over fake platform services
// (or none), with a fake facade.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BEServices.h"
#include "hud/HudCloudManager.h"
#include "hud/HudSocialManager.h"
#include "hud_test_env.h"

namespace fs = std::filesystem;

namespace {
class FakeCloud : public CloudManager {
public:
    void SetEnabled(bool on) override { enabled = on; }
    bool IsEnabled() override { return enabled; }
    void Call6() override {}
    std::string GetPathForFile(const char*) override { return {}; }
    void LoadFiles(void* files) override { loads.push_back(static_cast<CloudFileList*>(files)->paths[0]); }
    void SaveFiles(void* files) override { saves.push_back(static_cast<CloudFileList*>(files)->paths[0]); }
    bool CopyFile(const char*, const char*) override { return false; }
    void Call10() override {}
    void Call11(void*) override {}
    void ResolveConflicts(void* conflicts) override
    {
        resolved.push_back(static_cast<std::vector<std::string>*>(conflicts)->size());
    }
    void Update(float) override {}

    bool enabled = false;
    std::vector<std::string> loads;
    std::vector<std::string> saves;
    std::vector<size_t> resolved;
};

class FakeSocial : public SocialManager {
public:
    void AddAchievementDefinition(int index, const char* const ids[5]) override
    {
        definitions.push_back({index, ids[0], ids[1], ids[2], ids[3], ids[4]});
    }
    void AddAchievement(const BEAchievement&) override {}
    void AddLeaderboardDefinition(int, const char* const[5]) override {}
    void AddLeaderboard(const BELeaderboard&) override {}
    int FindAchievementByName(const char*) override { return -1; }
    int FindAchievementByID(int) override { return -1; }
    int FindLeaderboardByName(const char*) override { return -1; }
    int FindLeaderboardByID(int) override { return -1; }
    bool UnlockAchievement(int index, bool, float percent) override
    {
        unlocked.push_back({index, percent});
        return true;
    }
    bool IsAchievementUnlocked(int) override { return false; }
    void ResetAchievements() override {}
    int SubmitScore(int, int64_t) override { return 0; }
    void ResetLeaderboards() override {}
    void LogIn() override {}
    void LogOut() override {}
    bool IsLoggedIn() override { return false; }
    std::string GetUserID() override { return {}; }
    std::string GetUserName() override { return {}; }
    bool IsDashboardLaunched() override { return false; }
    void LaunchDashboard() override {}
    void LaunchLeaderboard(int) override {}
    void LaunchAchievements() override {}
    bool CanPost(int) override { return false; }
    bool IsPostServiceLoggedIn(int) override { return false; }
    bool Post(int, const char*, const char*, const char*) override { return false; }
    bool IsAvailable(int) override { return true; }
    void Update(float) override {}

    struct Definition {
        int index;
        std::string ids[5];
    };
    std::vector<Definition> definitions;
    std::vector<std::pair<int, float>> unlocked;
};

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

class HudCloudTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        fs::create_directories(engine->GetDocumentPath());
        fs::remove_all(DataFile());
        fs::remove_all(DataFile().string() + ".tmp");
    }
    void TearDown() override
    {
        if (engine != nullptr)
            engine->SetServices(nullptr, nullptr, nullptr, nullptr, nullptr);
        fs::remove_all(DataFile().string() + ".tmp");
        HudTest::TearDown();
    }
    static fs::path DataFile() { return fs::path(HudCloudManager::DataFilePath()); }
    HudCloudManager& Cloud() { return *hud->GetCloudManager(); }
    void WithCloud()
    {
        engine->SetServices(nullptr, &cloud, nullptr, nullptr, nullptr);
        game->cloudSave = true;
    }
    FakeCloud cloud;
};

TEST_F(HudCloudTest, WithCloudSavingOffNothingIsWrittenOrSent)
{
    engine->SetServices(nullptr, &cloud, nullptr, nullptr, nullptr);
    game->cloudSave = false;
    EXPECT_FALSE(Cloud().SaveFile("park", 4));
    EXPECT_EQ(hud->CloudSaveFile("park", 4), 0);
    EXPECT_FALSE(fs::exists(DataFile()));
    EXPECT_TRUE(cloud.saves.empty());
    EXPECT_EQ(hud->CloudIsBusy(), 0);
}

TEST_F(HudCloudTest, ABlockIsWrittenWholeAndSentUp)
{
    WithCloud();
    EXPECT_EQ(hud->CloudIsBusy(), 1);
    EXPECT_TRUE(Cloud().SaveFile("parkdata", 8));
    EXPECT_EQ(FileText(DataFile()), "parkdata");
    EXPECT_FALSE(fs::exists(DataFile().string() + ".tmp"));
    EXPECT_EQ(cloud.saves, std::vector<std::string>{DataFile().string()});
    EXPECT_EQ(DataFile().filename(), "qztcclouddata.bin");
}

TEST_F(HudCloudTest, AFileThatCannotBeWrittenIsNotSentAndTheOldOneStays)
{
    WithCloud();
    ASSERT_TRUE(Cloud().SaveFile("before", 6));
    // The temporary cannot be made: a folder stands in its place.
    fs::create_directories(DataFile().string() + ".tmp");
    EXPECT_FALSE(Cloud().SaveFile("after!", 6));
    EXPECT_EQ(hud->CloudSaveFile("after!", 6), 0);
    EXPECT_EQ(FileText(DataFile()), "before");
    EXPECT_EQ(cloud.saves.size(), 1u);
}

TEST_F(HudCloudTest, WithoutACloudStoreSwitchingOnSaysSoAndTheOptionReadsOff)
{
    game->cloudSave = true;
    Cloud().SetCloudEnabled(true);
    EXPECT_EQ(OpenCount(kLayoutDialog), 1);   // the dialog with the connection error
    EXPECT_FALSE(game->cloudSave);
    EXPECT_FALSE(Cloud().IsCloudAvailable());
    Cloud().SetCloudEnabled(false);
    EXPECT_EQ(OpenCount(kLayoutDialog), 1);
}

TEST_F(HudCloudTest, SwitchingOnWithAStoreFetchesTheFile)
{
    WithCloud();
    Cloud().SetCloudEnabled(true);
    EXPECT_TRUE(cloud.enabled);
    EXPECT_EQ(cloud.loads, std::vector<std::string>{DataFile().string()});
    EXPECT_EQ(log.Count("HudCloudManager: Starting Loading Documents from Cloud"), 1);
}

TEST_F(HudCloudTest, TheStoresEventsReachTheGame)
{
    WithCloud();
    struct Case {
        int kind;
        int errorKind;
        std::vector<std::string> versions;
        std::vector<std::string> told;
    } cases[] = {
        {1, 2, {}, {"save failed"}},
        {1, 4, {}, {}},
        {4, 0, {}, {"saved"}},
        {14, 0, {}, {"saved"}},
        {3, 0, {}, {"begin", "file /cloud/qztcclouddata.bin", "end"}},
        {12, 0, {}, {"begin", "file /cloud/qztcclouddata.bin", "end"}},
        {7, 0, {"/a.bin", "/b.bin"}, {"begin", "file /a.bin", "file /b.bin", "end"}},
        {15, 0, {}, {}},
        {2, 0, {}, {}},
        {5, 0, {}, {}},
        {6, 0, {}, {}},
        {8, 0, {}, {}},
        {9, 0, {}, {}},
        {10, 0, {}, {}},
        {11, 0, {}, {}},
        {13, 0, {}, {}},
    };
    for (const Case& c : cases) {
        game->cloud.clear();
        CloudEvent event{c.kind, c.errorKind, "/cloud/qztcclouddata.bin", c.versions};
        Cloud().OnCloudEvent(&event);
        EXPECT_EQ(game->cloud, c.told) << c.kind << " " << c.errorKind;
    }
    // Both conflicts were passed back to be resolved, the empty one too.
    EXPECT_EQ(cloud.resolved, (std::vector<size_t>{2, 0}));
    EXPECT_EQ(log.Count("Cloud Event Received! CloudError_SavingToCloud"), 1);
    EXPECT_EQ(log.Count("Cloud Event Received! CloudError_NoNetworkConnection"), 1);
}

TEST_F(HudCloudTest, ElevenAchievementsOneAScenarioGroup)
{
    FakeSocial social;
    engine->SetServices(&social, nullptr, nullptr, nullptr, nullptr);
    hud->CreateSocialManager();
    ASSERT_EQ(social.definitions.size(), 11u);
    for (int i = 0; i < kAchievementCount; ++i) {
        EXPECT_EQ(social.definitions[i].index, i);
        EXPECT_EQ(social.definitions[i].ids[2].size(), 18u) << i;
        EXPECT_EQ(social.definitions[i].ids[3], "");
    }
    EXPECT_EQ(social.definitions[3].ids[0], "CompleteSapphire");
    EXPECT_EQ(social.definitions[3].ids[1], "qztc_complete_sapphire");
    EXPECT_EQ(social.definitions[0].ids[1], "qztc_complete_graphite");
    EXPECT_EQ(social.definitions[10].ids[1], "qztc_complete_bonus");
    struct Case {
        int index;
        bool unlocks;
    } cases[] = {{3, true}, {0, true}, {10, true}, {11, false}, {-1, false}, {1000, false}};
    for (const Case& c : cases) {
        social.unlocked.clear();
        hud->AchievementProgress(c.index);
        EXPECT_EQ(social.unlocked.size(), c.unlocks ? 1u : 0u) << c.index;
        if (c.unlocks) {
            EXPECT_EQ(social.unlocked[0].first, c.index);
            EXPECT_FLOAT_EQ(social.unlocked[0].second, 100.0f);
        }
    }
    social.unlocked.clear();
    hud->AchievementCompleteAll();
    ASSERT_EQ(social.unlocked.size(), 1u);
    EXPECT_EQ(social.unlocked[0].first, 10);
}
