// The HUD's cloud saving over Linux's cloud store: one machine saves its
// cloud block through the HUD, another machine on the same store finds it
// and the HUD hands it to its game; a store that cannot be reached is not
// offered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "hud/huds/HudCloudManager.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/CloudManagerLinux.h"
#include "tests/hud/fake_game_manager.h"

namespace fs = std::filesystem;

namespace {
std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One machine: its engine over its own documents and the shared store, the
// HUD's cloud manager and a game that has loaded its options with cloud saving on.
struct Machine {
    Machine(const fs::path& root, const char* name, const fs::path& store)
    {
        setenv("QUARNBY_CLOUD", store.c_str(), 1);
        BEConfig config = LinuxLaunchConfig();
        config.bSocialAutoLogin = false;
        engine = std::make_unique<BrannicEngineLinux>((root / "data").string(), (root / name).string(), &config);
        unsetenv("QUARNBY_CLOUD");
        game.configLoaded = true;
        game.cloudSave = true;
        cloud = std::make_unique<HudCloudManager>();
    }
    ~Machine()
    {
        cloud.reset();
        engine.reset();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine->Update(1.0f / 60.0f);
    }

    std::unique_ptr<BrannicEngineLinux> engine;
    FakeGameManager game;
    std::unique_ptr<HudCloudManager> cloud;
};

class CloudHudTest : public testing::Test {
protected:
    void SetUp() override
    {
        DebugLogSetSink([](const char*, void*) {}, nullptr);
        root = fs::path(QUARNBY_TEST_TMP) / "platform" / "cloud_hud" /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
    }
    void TearDown() override { DebugLogSetSink(nullptr, nullptr); }
    fs::path root;
};
} // namespace

TEST_F(CloudHudTest, ABlockSavedOnOneMachineLoadsOnAnother)
{
    const fs::path store = root / "store";
    {
        Machine first(root, "first", store);
        ASSERT_TRUE(first.cloud->IsCloudAvailable());
        EXPECT_TRUE(first.game.cloud.empty());   // nothing in the store yet: nothing handed over
        ASSERT_TRUE(first.cloud->SaveFile("records block", 13));
        first.Frames(2);
        EXPECT_EQ(first.game.cloud, std::vector<std::string>{"saved"});
        EXPECT_EQ(Read(store / "Documents" / "qztcclouddata.bin"), "records block");
    }
    Machine second(root, "second", store);
    second.cloud->SetCloudEnabled(true);   // the player switches cloud saving on
    second.Frames(4);
    const std::string path = (store / "Documents" / "qztcclouddata.bin").string();
    EXPECT_EQ(second.game.cloud, (std::vector<std::string>{"begin", "file " + path, "end"}));
    EXPECT_TRUE(second.game.cloudSave);   // the option stays on
}

TEST_F(CloudHudTest, AStoreThatCannotBeMadeIsNotOffered)
{
    fs::create_directories(root);
    std::ofstream(root / "blocked") << "a file where the store's folder should be";
    Machine machine(root, "docs", root / "blocked");
    EXPECT_FALSE(machine.cloud->IsCloudAvailable());
    EXPECT_FALSE(machine.cloud->SaveFile("block", 5));
    EXPECT_FALSE(fs::exists(root / "docs" / "qztcclouddata.bin"));
}
