// The control screens over a real core: the application manager with the
// HUD, a built-in scenario played as a park game, and the player's taps on
// the main bar, the pause menu, the recent messages and the screenshot
// sizes. Frames are driven by the test with a fixed dt.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../hud/hud_test_env.h"
#include "core/base/file_system.h"
#include "core/park/news.h"
#include "draw/sprite.h"
#include "draw/viewport.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIView.h"
#include "hud/AppManager.h"
#include "hud/GameManager.h"
#include "hud/HudGame.h"
#include "hud/HudManager.h"
#include "hud/TarnelInterface.h"
#include "screens/HudPause.h"
#include "screens/LoDialogYesNo.h"
#include "screens/LoMain01.h"
#include "screens/LoMessageRecent.h"
#include "screens/LoPause.h"
#include "screens/LoScreenshot.h"
#include "screens/LoSpeedSelector.h"

namespace fs = std::filesystem;

namespace {
constexpr int kFrameLimit = 20000;
constexpr uint16_t kNewsText = 1700;   // any text id: the item's text is not read here

// The HUD's engine with documents of the test's own.
class RealCoreEngine : public HudTestEngine {
public:
    RealCoreEngine(const BEConfig& config, std::string docs) : HudTestEngine(config), m_sDocs(std::move(docs)) {}
    std::string GetDocumentPath() override { return m_sDocs + "/"; }
    std::string GetSavePath() override { return m_sDocs + "/"; }

private:
    std::string m_sDocs;
};

class ControlsOnARealCore : public testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::path(QUARNBY_TEST_TMP) / "screens" / "real-core";
        fs::remove_all(m_root);
        fs::create_directories(m_root / "docs");
        m_engine = std::make_unique<RealCoreEngine>(HudTestConfig(), (m_root / "docs").string());
        AppManagerConfig config;
        config.createHud = &HudManagerCreate;
        m_app = std::make_unique<AppManager>(config);
        m_app->OnBecomeActive();
        ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateTitlePark; }));
        g_pHudManager->StartScenario("Quarnby Common.sea", CoreFolderGameData);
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
    bool RunUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < kFrameLimit && !done(); ++frame)
            Frame();
        return done();
    }
    static HudLayout* Open(int type)
    {
        HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
        HudLayout* layout = layouts != nullptr ? layouts->FindType(type) : nullptr;
        return layout != nullptr && !layout->IsClosed() ? layout : nullptr;
    }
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
    LoMain01* Bar() { return static_cast<LoMain01*>(Open(kLayoutMain01)); }

    fs::path m_root;
    LogCapture m_log;
    std::unique_ptr<RealCoreEngine> m_engine;
    std::unique_ptr<AppManager> m_app;
};
} // namespace

TEST_F(ControlsOnARealCore, PauseStopsTheParkAndTheSpeedPopUpSetsTheSpeed)
{
    ASSERT_NE(Bar(), nullptr);
    Click(Bar()->GetArea("Main01Pause"));
    ASSERT_NE(g_pHudPause, nullptr);
    EXPECT_TRUE(g_pGameManager->IsGamePaused());
    ASSERT_NE(Open(kLayoutPause), nullptr);
    auto* speeds = static_cast<LoSpeedSelector*>(Open(kLayoutSpeedSelector));
    ASSERT_NE(speeds, nullptr);
    Click(speeds->GetArea(2));
    EXPECT_EQ(g_pGameManager->GetGameSpeed(), 2);
    Click(Bar()->GetArea("Main01Pause"));
    EXPECT_EQ(g_pHudPause, nullptr);
    EXPECT_FALSE(g_pGameManager->IsGamePaused());
}

TEST_F(ControlsOnARealCore, TheRecentMessagesLocateTheirSubject)
{
    // Two messages about places near two corners of the map, archived at once.
    NewsItemAdd(kNewsTypeLocation, kNewsText, 48u | 48u << 16);
    NewsItemAdd(kNewsTypeLocation, kNewsText, 2000u | 2000u << 16);
    NewsItemArchiveAll();
    Frame();
    Click(Bar()->GetDateButton());
    auto* recent = static_cast<LoMessageRecent*>(Open(kLayoutMessageRecent));
    ASSERT_NE(recent, nullptr);
    ASSERT_GE(recent->GetRowCount(), 2);
    GUIButtonIcon* locate = recent->GetRowButton(recent->GetRowCount() - 1, 1);
    ASSERT_NE(locate, nullptr);
    ViewportSet* views = g_pTarnelInterface->GetViewports();
    ASSERT_NE(views, nullptr);
    recent->OnGUIEvent(locate, kGUIEventReleased);
    // The main view glides (as it is drawn) to the newest message's place.
    int32_t x = 0, y = 0, z = 0;
    views->GetGlideTarget(0, &x, &y, &z);
    EXPECT_EQ(x, 2000);
    EXPECT_EQ(y, 2000);
}

TEST_F(ControlsOnARealCore, TheWholeParkPictureIsWrittenIntoTheDocuments)
{
    Click(Bar()->GetArea("Main01Pause"));
    Click(static_cast<LoPause*>(Open(kLayoutPause))->GetButton(kPauseButtonScreenshot));
    auto* sizes = static_cast<LoScreenshot*>(Open(kLayoutScreenshot));
    ASSERT_NE(sizes, nullptr);
    Click(sizes->GetButton(kScreenshotWhole));
    auto* question = static_cast<LoDialogYesNo*>(Open(kLayoutDialogYesNo));
    ASSERT_NE(question, nullptr);
    Click(question->GetYesButton());
    const fs::path picture = m_root / "docs" / "EntireParkScreenshot.png";
    ASSERT_TRUE(fs::exists(picture));
    EXPECT_GT(fs::file_size(picture), 1000u);
    ASSERT_NE(Open(kLayoutDialog), nullptr);   // the saved message
}

TEST_F(ControlsOnARealCore, SaveAsFromThePauseMenuWritesThePark)
{
    Click(Bar()->GetArea("Main01Pause"));
    ASSERT_NE(g_pHudPause, nullptr);
    ASSERT_TRUE(g_pHudPause->SaveAs("A"));
    const fs::path saved = m_root / "docs" / "A.sv6";
    ASSERT_TRUE(RunUntil([&] {
        const uint8_t state = g_pGameManager->GetStatus()->state;
        return fs::exists(saved) && state >= kTarnelStateRunningFirst && state <= kTarnelStateRunningLast;
    }));
    EXPECT_GT(fs::file_size(saved), 1000u);
    EXPECT_EQ(g_pHudPause, nullptr);
    EXPECT_FALSE(g_pGameManager->IsGamePaused());
    ASSERT_NE(Bar(), nullptr);
    EXPECT_TRUE(Bar()->IsInputEnabled());
}
