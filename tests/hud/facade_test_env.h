// The facade on a real core, without a window: an engine over the build's
// data folder and a documents folder of the test, the application manager
// (no HUD, silent), and frames driven by the test with a fixed dt.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/base/game_clock.h"
#include "core/objects/object_slots.h"
#include "draw/sprite.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"
#include "hud/framework/AppManager.h"
#include "tests/core/file_test_env.h"

constexpr float kFacadeFrame = 1.0f / 60.0f;
constexpr float kFacadeTick = 0.025f;
constexpr int kFacadeFrameLimit = 20000;

class FacadeRun : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        m_root = std::filesystem::path(QUARNBY_TEST_TMP) / "hud" / info->test_suite_name() / info->name();
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(Docs());
        m_previousEngine = g_pEngine;
        m_engine = std::make_unique<TestFileEngine>(DataFolder(), Docs().string());
        g_pEngine = m_engine.get();
    }

    void TearDown() override
    {
        m_app.reset();
        SpriteFileUnload();
        g_pEngine = m_previousEngine;
    }

    // The game data folder the run uses (a test may give one of its own).
    virtual std::string DataFolder() const { return QUARNBY_DATA_DIR; }

    std::filesystem::path Docs() const { return m_root / "docs"; }

    // The application, in the foreground (its game view started).
    void Start(const AppManagerConfig& config = {})
    {
        m_app = std::make_unique<AppManager>(config);
        m_app->OnBecomeActive();
    }

    const GameFrameStatus& Status() const { return *g_pGameManager->GetStatus(); }
    TarnelInterface& Tarnel() const { return *g_pTarnelInterface; }

    void Frame(float dt = kFacadeFrame) { m_app->Update(dt); }

    // Frames until the condition holds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, float dt = 0.0f)
    {
        for (int frame = 0; frame < kFacadeFrameLimit; ++frame) {
            if (done())
                return true;
            Frame(dt);
        }
        return done();
    }

    bool RunUntilState(int state) { return RunUntil([&] { return Status().state == state; }); }

    // Start-up, then the title park running (the application's own choice).
    void StartToTitlePark()
    {
        Start();
        ASSERT_TRUE(RunUntilState(kTarnelStateTitlePark)) << "state " << int(Status().state);
    }

    // Start-up, then a built-in scenario played as a park game.
    void StartToScenario(const char* scenario = "Quarnby Common.sea")
    {
        StartToTitlePark();
        g_pGameManager->StartScenario(scenario, CoreFolderGameData);
        ASSERT_TRUE(RunUntilState(kTarnelStateParkGame)) << "state " << int(Status().state);
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    std::unique_ptr<AppManager> m_app;
    std::filesystem::path m_root;

private:
    std::unique_ptr<TestFileEngine> m_engine;
    BrannicEngine* m_previousEngine = nullptr;
};
