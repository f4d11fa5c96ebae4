// The cloud save manager and the achievements over fake platform services
// (or none), with a fake facade.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BEServices.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/huds/HudCloudManager.h"
#include "hud/huds/HudSocialManager.h"
#include "hud_test_env.h"

namespace fs = std::filesystem;

namespace {
// Exercises the HUD's cloud saving and achievements against in-memory services and checks what was
// written to disk, sent to the store and told to the game. A test installs a fake through
// engine->SetServices, acts through the HUD or its cloud manager, and reads the fake's vectors to
// see which calls arrived. The store's events go the other way: they are handed to OnCloudEvent
// and game->cloud shows what the game heard. The data file is a real one in the engine's document
// path, so it is removed before each test.
class FakeCloud : public CloudManager {
public:
    void SetEnabled(bool on) override { enabled = on; }
    bool IsEnabled() override { return enabled; }
    bool IsSupported() override { return true; }
    // Notes one entry per call, not per file: only the first name of the set is kept, so the set
    // must hold at least one.
    void LoadFiles(const CloudFiles& files) override { loads.push_back(files.names[0]); }
    void SaveFiles(const CloudFiles& files) override { saves.push_back(files.names[0]); }
    void ResolveConflictsInFile(const char* fileName) override { resolved.push_back(fileName); }

    bool enabled = false;
    std::vector<std::string> loads;
    std::vector<std::string> saves;
    std::vector<std::string> resolved;
};

// The base's records, with the unlocks the HUD asks for noted.
class FakeSocial : public SocialManager {
public:
    // The request is noted and granted without calling the base, so a repeated unlock leaves a
    // second entry instead of being filtered out.
    bool UnlockAchievement(int index, bool, float percent) override
    {
        unlocked.push_back({index, percent});
        return true;
    }
    // Launching also sets the flag that IsDashboardLaunched answers with, which is how a second
    // key press can find the dashboard open.
    void LaunchAchievements() override
    {
        ++launched;
        shown = true;
    }
    bool IsDashboardLaunched() override { return shown; }
    void CloseDashboard() override { shown = false; }
    std::vector<std::pair<int, float>> unlocked;
    int launched = 0;
    bool shown = false;
};

// A file that cannot be opened gives an empty string, since the stream's iterator is at its end at
// once. Binary mode keeps the bytes as they were written.
std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

class HudCloudTest : public HudTest {
protected:
    // The base comes first because the engine, which knows the document path, is made there.
    // remove_all takes a missing path, a file or a folder alike, and one test leaves a folder at
    // the temporary's name.
    void SetUp() override
    {
        HudTest::SetUp();
        fs::create_directories(engine->GetDocumentPath());
        fs::remove_all(DataFile());
        fs::remove_all(DataFile().string() + ".tmp");
    }
    // The fixture's fake is taken out of the engine before the base tears down, so nothing there
    // can call it.
    void TearDown() override
    {
        if (engine != nullptr)
            engine->SetServices(nullptr, nullptr, nullptr, nullptr, nullptr);
        fs::remove_all(DataFile().string() + ".tmp");
        HudTest::TearDown();
    }
    static fs::path DataFile() { return fs::path(HudCloudManager::DataFilePath()); }
    HudCloudManager& Cloud() { return *hud->GetCloudManager(); }
    // Saving needs both halves: a store in the engine and the player's option in the game. Call it
    // from the test body, after SetUp has made the two objects.
    void WithCloud()
    {
        engine->SetServices(nullptr, &cloud, nullptr, nullptr, nullptr);
        game->cloudSave = true;
    }
    FakeCloud cloud;
};

// The store is present and only the option is off, so the option alone has to stop the save, the
// local file included.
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
    // Reads 1 before any save has begun, and 0 in the test above with the option off: the answer
    // does not depend on a transfer being under way.
    EXPECT_EQ(hud->CloudIsBusy(), 1);
    // The size is the count of bytes to write, without the terminating zero: 8 for "parkdata".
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
    // The save gives up at the temporary, before the data file is touched and before the store is
    // called. Hence "before" survives and the store still counts one save, the first.
    EXPECT_FALSE(Cloud().SaveFile("after!", 6));
    EXPECT_EQ(hud->CloudSaveFile("after!", 6), 0);
    EXPECT_EQ(FileText(DataFile()), "before");
    EXPECT_EQ(cloud.saves.size(), 1u);
}

TEST_F(HudCloudTest, WithoutACloudStoreSwitchingOnSaysSoAndTheOptionReadsOff)
{
    // The option is set by hand first, so that reading false below proves SetCloudEnabled turned
    // it back.
    game->cloudSave = true;
    Cloud().SetCloudEnabled(true);
    EXPECT_EQ(OpenCount(kLayoutDialog), 1);   // the dialog with the connection error
    EXPECT_FALSE(game->cloudSave);
    EXPECT_FALSE(Cloud().IsCloudAvailable());
    // Switching off needs no store and reports nothing: the dialog count stays at 1.
    Cloud().SetCloudEnabled(false);
    EXPECT_EQ(OpenCount(kLayoutDialog), 1);
}

TEST_F(HudCloudTest, SwitchingOnWithAStoreFetchesTheFile)
{
    WithCloud();
    // Enabling does two things in the one call: it switches the store on and asks it for the data
    // file by its full path.
    Cloud().SetCloudEnabled(true);
    EXPECT_TRUE(cloud.enabled);
    EXPECT_EQ(cloud.loads, std::vector<std::string>{DataFile().string()});
    EXPECT_EQ(log.Count("HudCloudManager: Starting Loading Documents from Cloud"), 1);
}

TEST_F(HudCloudTest, TheStoresEventsReachTheGame)
{
    WithCloud();
    // Each row is an event's kind, its error code, the conflicting versions and the calls the game
    // should get. Kind 1 shows why the code matters: 2 is told as a failed save, 4 tells the game
    // nothing. Kinds 1 to 15 all appear, so a kind that starts to reach the game by mistake is
    // caught.
    struct Case {
        int kind;
        int errorKind;
        std::vector<const char*> versions;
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
        {7, 0, {}, {}},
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
        CloudConflictFileSet set;
        std::snprintf(set.fileName, sizeof set.fileName, "%s", "qztcclouddata.bin");
        for (const char* path : c.versions) {
            set.versions.emplace_back();
            std::snprintf(set.versions.back().path, sizeof set.versions.back().path, "%s", path);
        }
        CloudEvent event;
        event.type = c.kind;
        event.code = c.errorKind;
        std::snprintf(event.path, sizeof event.path, "%s", "/cloud/qztcclouddata.bin");
        // The set goes with every one of the seventeen events, whatever the kind. Only three names
        // end up in cloud.resolved, so the other events must leave it alone.
        event.conflict = &set;
        Cloud().OnCloudEvent(&event);
        EXPECT_EQ(game->cloud, c.told) << c.kind << " " << c.errorKind;
    }
    // Every conflict was passed back to be resolved by its file, the empty ones too.
    EXPECT_EQ(cloud.resolved, (std::vector<std::string>(3, "qztcclouddata.bin")));
    EXPECT_EQ(log.Count("Cloud Event Received! CloudError_SavingToCloud"), 1);
    EXPECT_EQ(log.Count("Cloud Event Received! CloudError_NoNetworkConnection"), 1);
}

TEST_F(HudCloudTest, ElevenAchievementsOneAScenarioGroup)
{
    FakeSocial social;
    engine->SetServices(&social, nullptr, nullptr, nullptr, nullptr);
    // The definitions go into the service the engine holds at this moment, so SetServices has to
    // come first.
    hud->CreateSocialManager();
    const std::vector<SocialAchievementData>& definitions = social.GetAchievements();
    ASSERT_EQ(definitions.size(), 11u);
    // The key, this platform's identifier in slot 1, the second service's in slot 3.
    for (int i = 0; i < kAchievementCount; ++i) {
        EXPECT_EQ(definitions[i].index, i);
        EXPECT_EQ(std::string(definitions[i].platformIds[3]).size(), 18u) << i;
        EXPECT_STREQ(definitions[i].platformIds[0], "");
        EXPECT_STREQ(definitions[i].platformIds[2], "");
        EXPECT_STREQ(definitions[i].platformIds[4], "");
    }
    EXPECT_STREQ(definitions[3].key, "CompleteSapphire");
    EXPECT_STREQ(definitions[3].platformIds[1], "qztc_complete_sapphire");
    EXPECT_STREQ(definitions[0].platformIds[1], "qztc_complete_graphite");
    EXPECT_STREQ(definitions[10].platformIds[1], "qztc_complete_bonus");
    // Both ends of the table, 0 and 10, and the first index past it, 11. An index outside the
    // table must not reach the service at all.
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
            // One progress report is a full unlock: 100 percent, with no steps between.
            EXPECT_FLOAT_EQ(social.unlocked[0].second, 100.0f);
        }
    }
    social.unlocked.clear();
    // Despite the name this unlocks a single achievement, index 10, and not all eleven.
    hud->AchievementCompleteAll();
    ASSERT_EQ(social.unlocked.size(), 1u);
    EXPECT_EQ(social.unlocked[0].first, 10);
}

TEST_F(HudCloudTest, F11ShowsTheGameServicesAchievementsAndASecondF11HidesThem)
{
    FakeSocial social;
    engine->SetServices(&social, nullptr, nullptr, nullptr, nullptr);
    // The key acts on what the service says: closed, it launches; open, it closes. Three presses
    // therefore give launched counts of 1, 1 and 2.
    hud->OnKeyDown(kKeyAchievements, 0);
    EXPECT_EQ(social.launched, 1);
    EXPECT_TRUE(social.shown);
    hud->OnKeyDown(kKeyDebugPanel - 2, 0);   // F10: nothing of the service's
    EXPECT_EQ(social.launched, 1);
    hud->OnKeyDown(kKeyAchievements, 0);
    EXPECT_FALSE(social.shown);
    EXPECT_EQ(social.launched, 1);
    hud->OnKeyDown(kKeyAchievements, 0);
    EXPECT_TRUE(social.shown);
    EXPECT_EQ(social.launched, 2);
}
