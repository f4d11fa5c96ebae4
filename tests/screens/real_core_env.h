// What the screens' real-core tests share: an engine whose documents folder
// is the test's own, the frames they drive with a fixed dt until the game
// reaches a state, and a bench that plays a built-in park under the in-game
// HUD with the steps a test takes there (find an open screen, click an
// object where the window shows it).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "../hud/hud_test_env.h"
#include "core/base/file_system.h"
#include "draw/sprite.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"
#include "hud/framework/AppManager.h"
#include "hud/framework/HudManager.h"

class DocsFolderEngine : public HudTestEngine {
public:
    DocsFolderEngine(const BEConfig& config, std::string docs) : HudTestEngine(config), m_sDocs(std::move(docs)) {}
    std::string GetDocumentPath() override { return m_sDocs + "/"; }
    std::string GetSavePath() override { return m_sDocs + "/"; }

private:
    std::string m_sDocs;
};

// Frames of an engine: one at a time, a number, or until done (at most 20,000).
struct CoreFrames {
    BrannicEngine* engine = nullptr;
    void Frame(float dt = 1.0f / 60.0f) const { engine->Update(dt); }
    void Frames(int count) const
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    bool RunUntil(const std::function<bool()>& done) const
    {
        for (int frame = 0; frame < 20000 && !done(); ++frame)
            Frame();
        return done();
    }
};

class RealCoreScreenTest : public testing::Test {
protected:
    // The application on the title park, then the built-in park of the file
    // as a park game under the in-game HUD, its first dialog gone.
    void StartPark(const char* folder, const char* file, const BEConfig& config = HudTestConfig())
    {
        StartApp(folder, config);
        if (HasFatalFailure())
            return;
        g_pHudManager->StartScenario(file, CoreFolderGameData);
        ASSERT_TRUE(RunUntil([] { return Open(kLayoutMain01) != nullptr; }));
        DismissCloudDialog();
    }
    // The application on the title park, its documents in the test's folder.
    void StartApp(const char* folder, const BEConfig& config = HudTestConfig())
    {
        m_root = std::filesystem::path(QUARNBY_TEST_TMP) / "screens" / folder;
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "docs");
        m_engine = std::make_unique<DocsFolderEngine>(config, (m_root / "docs").string());
        m_frames.engine = m_engine.get();
        AppManagerConfig app;
        app.createHud = &HudManagerCreate;
        m_app = std::make_unique<AppManager>(app);
        m_app->OnBecomeActive();
        ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateTitlePark; }));
    }
    // A new player's cloud saving is on, and no cloud store can be
    // reached: the dialog that says so goes at a tap.
    void DismissCloudDialog()
    {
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

    void Frame(float dt = 1.0f / 60.0f) { m_frames.Frame(dt); }
    bool RunUntil(const std::function<bool()>& done) { return m_frames.RunUntil(done); }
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
    std::unique_ptr<DocsFolderEngine> m_engine;
    CoreFrames m_frames;
    std::unique_ptr<AppManager> m_app;
};
