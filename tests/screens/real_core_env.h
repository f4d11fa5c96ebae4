// The screens' bench over a real core: the application manager with the
// HUD, a built-in park played as a park game, frames driven by the test
// with a fixed dt, and the steps a test takes there (find an open screen,
// click an object where the window shows it).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../hud/hud_test_env.h"
#include "core/base/file_system.h"
#include "draw/sprite.h"
#include "hud/AppManager.h"
#include "hud/GameManager.h"
#include "hud/HudManager.h"
#include "hud/TarnelInterface.h"

// The HUD's engine with documents of the test's own.
class RealCoreEngine : public HudTestEngine {
public:
    RealCoreEngine(const BEConfig& config, std::string docs) : HudTestEngine(config), m_sDocs(std::move(docs)) {}
    std::string GetDocumentPath() override { return m_sDocs + "/"; }
    std::string GetSavePath() override { return m_sDocs + "/"; }

private:
    std::string m_sDocs;
};

class RealCoreScreenTest : public testing::Test {
protected:
    static constexpr int kRealCoreFrameLimit = 20000;

    // The application on the title park, then the built-in park of the file
    // as a park game under the in-game HUD, its first dialog gone.
    void StartPark(const char* folder, const char* file, const BEConfig& config = HudTestConfig())
    {
        m_root = std::filesystem::path(QUARNBY_TEST_TMP) / "screens" / folder;
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "docs");
        m_engine = std::make_unique<RealCoreEngine>(config, (m_root / "docs").string());
        AppManagerConfig app;
        app.createHud = &HudManagerCreate;
        m_app = std::make_unique<AppManager>(app);
        m_app->OnBecomeActive();
        ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateTitlePark; }));
        g_pHudManager->StartScenario(file, CoreFolderGameData);
        ASSERT_TRUE(RunUntil([] { return Open(kLayoutMain01) != nullptr; }));
        // A new player's cloud saving is on, and no cloud store can be
        // reached: the dialog that says so goes at a tap.
        if (HudLayout* dialog = Open(kLayoutDialog))
            Click(dialog->GetRootObject());
        ASSERT_EQ(Open(kLayoutDialog), nullptr);
    }
    void TearDown() override
    {
        m_app.reset();
        SpriteFileUnload();
        m_engine.reset();
    }

    void Frame(float dt = 1.0f / 60.0f) { m_engine->Update(dt); }
    bool RunUntil(const std::function<bool()>& done, int limit = kRealCoreFrameLimit)
    {
        for (int frame = 0; frame < limit && !done(); ++frame)
            Frame();
        return done();
    }
    // The open screen of a type (a closed one waits for deletion).
    static HudLayout* Open(int type)
    {
        HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
        HudLayout* layout = layouts != nullptr ? layouts->FindType(type) : nullptr;
        return layout != nullptr && !layout->IsClosed() ? layout : nullptr;
    }
    // A press at the middle of the object's bounds, a frame, the release.
    void Click(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        Frame();
        Vector2 min;
        Vector2 max;
        object->GetBounds(min, max, false);
        const Vector2 at{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
        const int slot = m_engine->TouchAddPosition(&at, -1);
        Frame();
        m_engine->TouchRemovePosition(slot);
        Frame();
    }

    std::filesystem::path m_root;
    LogCapture m_log;
    std::unique_ptr<RealCoreEngine> m_engine;
    std::unique_ptr<AppManager> m_app;
};
