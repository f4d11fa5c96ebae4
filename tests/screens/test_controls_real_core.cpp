// The control screens over a real core: the application manager with the
// HUD, a built-in scenario played as a park game, and the player's taps on
// the main bar, the pause menu, the recent messages and the screenshot
// sizes. Frames are driven by the test with a fixed dt.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/base/file_system.h"
#include "core/park/news.h"
#include "draw/sprite.h"
#include "draw/viewport.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"
#include "hud/framework/AppManager.h"
#include "hud/framework/HudManager.h"
#include "hud/huds/HudGame.h"
#include "real_core_env.h"
#include "screens/controls/HudPause.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/controls/LoMain01.h"
#include "screens/controls/LoMessageRecent.h"
#include "screens/controls/LoPause.h"
#include "screens/controls/LoScreenshot.h"
#include "screens/controls/LoSpeedSelector.h"

namespace fs = std::filesystem;

namespace {
constexpr uint16_t kNewsText = 1700;   // any text id: the item's text is not read here

class ControlsOnARealCore : public RealCoreScreenTest {
protected:
    void SetUp() override { StartPark("real-core", "Quarnby Common.sea"); }
    LoMain01* Bar() { return static_cast<LoMain01*>(Open(kLayoutMain01)); }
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

