// The editors' windows in a desktop window: the pause menu's shade over the
// step's window.
#include "editor_setup_fake.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIView.h"
#include "hud/framework/HudScreen.h"
#include "hud/huds/HudGame.h"
#include "screens/controls/LoPause.h"
#include "screens/editors/LoEditorMain01.h"
#include "screens/editors/LoEditorObjective.h"

namespace {

class EditorWindowsTest : public EditorSetupTest {
protected:
    // The editor in a desktop window of the size, at step 4 (the objective window).
    void EnterInWindow(int width, int height)
    {
        BEConfig config = HudTestConfig(width, height);
        config.iDeviceType = kDeviceDesktopWindow;
        config.fUIScale = kDesktopUIScaleMin;
        MakeHud(config);
        auto replacement = std::make_unique<EditorSetupFake>();
        fake = replacement.get();
        facade = replacement.get();
        game = std::move(replacement);
        fake->SetTouchScreenUIOn(true);
        hud->SetPointerInterface(false);
        EnterEditor(4);
        Frames(10);
    }
    void Resize(int width, int height)
    {
        engine->GetConfig()->iScreenWidth = width;
        engine->GetConfig()->iScreenHeight = height;
        hud->OnResize(width, height);
        Frames(10);
    }
    LoEditorObjective* Window() { return Open<LoEditorObjective>(kLayoutEditorObjective); }
    LoEditorMain01* Bar() { return Open<LoEditorMain01>(kLayoutEditorMain01); }
};

} // namespace

// In the editors the step's window fills much of the screen: the pause
// menu's shade lies over it (under the editor's bar and the menu), where in
// the park game it lies over the park, under the windows.
TEST_F(EditorWindowsTest, ThePauseShadeLiesOverTheStepsWindowUnderTheBarAndTheMenu)
{
    EnterInWindow(1024, 768);
    ASSERT_NE(Window(), nullptr);
    ASSERT_NE(Bar(), nullptr);
    layouts().Create(kLayoutPause, false);
    Frame();
    auto* menu = Open<LoPause>(kLayoutPause);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsEditorVariant());
    const int shade = HudGetLayer(menu->GetBackdrop());
    EXPECT_GT(shade, HudGetLayer(Window()->GetRootObject()));
    EXPECT_LT(shade, HudGetLayer(Bar()->GetPauseButton()));
    EXPECT_LT(shade, HudGetLayer(menu->GetPanel()));
    // Through a resize it keeps to the screen's height, 10 units short at each end.
    for (const float height : {850.0f, 500.0f}) {
        Resize(1500, static_cast<int>(height));
        EXPECT_FLOAT_EQ(menu->GetBackdrop()->GetHeight(), height / HudGUIScale() - 20.0f) << height;
    }
}

TEST_F(EditorWindowsTest, InTheParkGameThePauseShadeLiesUnderEveryWindow)
{
    StartParkGame();
    g_pHudGame->OpenPause();
    Frame();
    auto* menu = Open<LoPause>(kLayoutPause);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->IsEditorVariant());
    EXPECT_LT(HudGetLayer(menu->GetBackdrop()), kHudFirstWindowLayer);
}
