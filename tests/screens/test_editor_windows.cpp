// The editors' windows in a desktop window: the pause menu's shade over the
// step's window, and the step's window through resizes of the game's window
// (inside it, in the middle, clear of the editor's bar).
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

struct Box {
    Vector2 min, max;
    Vector2 Centre() const { return {(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f}; }
    bool Meets(const Box& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

Box BoundsOf(GUIObject* object)
{
    Box box;
    object->GetBounds(box.min, box.max, false);
    return box;
}

class EditorWindowsTest : public EditorSetupTest {
protected:
    // The editor in a desktop window of the size, at step 4 (the objective window).
    void EnterInWindow(int width, int height)
    {
        BEConfig config = HudTestConfig(width, height);
        config.iDeviceType = kDeviceDesktopWindow;
        config.fUIScale = kDesktopUIScaleMin;
        UseScreen(config);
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

// The step's window opens in the middle above the editor's bar; through
// resizes of every shape it stays whole inside the game's window, in the
// middle, clear of the bar.
TEST_F(EditorWindowsTest, TheStepsWindowStaysInTheMiddleThroughResizes)
{
    EnterInWindow(1024, 768);
    ASSERT_NE(Window(), nullptr);
    const auto unitsFromCentre = [&](int width, int height) {
        const Vector2 centre = BoundsOf(Window()->GetFrameObject()).Centre();
        const float s = HudGUIScale();
        return Vector2{(centre.x - width / 2.0f) / s, (centre.y - height / 2.0f) / s};
    };
    const Vector2 opened = unitsFromCentre(1024, 768);
    ASSERT_FALSE(BoundsOf(Window()->GetFrameObject()).Meets(BoundsOf(Bar()->GetBar())));
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1500, 850}, Size{800, 800}, Size{600, 500}, Size{700, 1000}, Size{1024, 768}}) {
        Resize(size.width, size.height);
        const Box frame = BoundsOf(Window()->GetFrameObject());
        EXPECT_GE(frame.min.x, -0.5f) << size.width << " x " << size.height;
        EXPECT_GE(frame.min.y, -0.5f) << size.width << " x " << size.height;
        EXPECT_LE(frame.max.x, size.width + 0.5f) << size.width << " x " << size.height;
        EXPECT_LE(frame.max.y, size.height + 0.5f) << size.width << " x " << size.height;
        EXPECT_FALSE(frame.Meets(BoundsOf(Bar()->GetBar()))) << size.width << " x " << size.height;
        const Vector2 now = unitsFromCentre(size.width, size.height);
        EXPECT_NEAR(now.x, opened.x, 1.0f) << size.width << " x " << size.height;
        EXPECT_NEAR(now.y, opened.y, 1.0f) << size.width << " x " << size.height;
    }
}
