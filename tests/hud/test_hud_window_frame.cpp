// The draggable window frame: its parts, its title, its naming in the two
// input styles, its placement, resizing and the wheel on lists.
#include "gui/GUIBarView.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/framework/HudTemplates.h"
#include "hud_test_env.h"
#include "screens/controls/LoDebug.h"

namespace {
// Checks the template's window builders: the parts they fill in, their names and parents, where
// each placement puts a window, and how resizing, clamping and list scrolling use the pointer. A
// window hangs from its title bar, which holds the frame, which in turn holds the outline and the
// content; the tests therefore read a window's place from the title bar. Screen y grows upward
// from the bottom edge. The input style has to be chosen before a window is built, because the
// names are given out during building.
class HudWindowFrameTest : public HudTest {
protected:
    GUIObject* Make(HudWindowParts& parts, int placement, bool back = false, bool upper = false)
    {
        // CreateWindowFrame takes upper before back, the reverse of Make's own order. Both are
        // bools, so a mix-up would compile.
        return g_pHudTemplates->CreateWindowFrame(parts, 5, placement, false, upper, true, back, 160.0f, 100.0f);
    }
    void UsePointer(bool pointer)
    {
        // Both styles pass false in the second call, so what tells them apart is the game's touch
        // setting, made first.
        game->SetTouchScreenUIOn(!pointer);
        hud->SetPointerInterface(false);
    }
};
} // namespace

TEST_F(HudWindowFrameTest, ThePartsOfAWindow)
{
    HudWindowParts parts;
    GUIObject* frame = Make(parts, kPlaceCentre);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(parts.Get(kWindowFrame), frame);
    EXPECT_EQ(frame->GetParent(), parts.Get(kWindowTitleBar));
    EXPECT_EQ(parts.Get(kWindowOutline)->GetParent(), frame);
    EXPECT_EQ(parts.Get(kWindowContent)->GetParent(), frame);
    // Parts that were not asked for stay null, so code that walks over the parts has to check each
    // one.
    EXPECT_EQ(parts.Get(kWindowUpperPanel), nullptr);
    EXPECT_EQ(parts.Get(kWindowBack), nullptr);
    EXPECT_STREQ(parts.Get(kWindowClose)->GetID(), "DragLayoutClose");
    EXPECT_FLOAT_EQ(parts.Get(kWindowContent)->GetHeight(), 80.0f);   // the height less a 20-unit title
    EXPECT_TRUE(parts.Get(kWindowTitleBar)->HasFlag(kGUIFlagCanDrag));
}

TEST_F(HudWindowFrameTest, TheTitleSitsRightOfABackButton)
{
    HudWindowParts plain;
    Make(plain, kPlaceCentre);
    HudWindowParts withBack;
    Make(withBack, kPlaceCentre, true);
    Vector2 at;
    plain.Get(kWindowTitleText)->GetPosition(at);
    // A plain title starts 4 units in. A back button pushes it 17 further, to 21.
    EXPECT_FLOAT_EQ(at.x, 4.0f);
    withBack.Get(kWindowTitleText)->GetPosition(at);
    EXPECT_FLOAT_EQ(at.x, 21.0f);
    EXPECT_STREQ(withBack.Get(kWindowBack)->GetID(), "DragLayoutBack");
}

TEST_F(HudWindowFrameTest, TheDragNameFollowsTheInputStyle)
{
    UsePointer(false);
    HudWindowParts touch;
    Make(touch, kPlaceCentre);
    // One of the two parts bears the drag name and the other keeps the default ID: the title bar
    // under touch, the title view under a pointer. With the name on both, a drag could be taken up
    // twice.
    EXPECT_STREQ(touch.Get(kWindowTitleBar)->GetID(), "DragLayoutTitle");
    EXPECT_STREQ(touch.Get(kWindowTitleView)->GetID(), "NO ID SET!");
    UsePointer(true);
    HudWindowParts pointer;
    Make(pointer, kPlaceCentre);
    EXPECT_STREQ(pointer.Get(kWindowTitleBar)->GetID(), "NO ID SET!");
    EXPECT_STREQ(pointer.Get(kWindowTitleView)->GetID(), "DragLayoutTitle");
    EXPECT_TRUE(pointer.Get(kWindowTitleView)->GetTouchHold());
}

TEST_F(HudWindowFrameTest, PlacementsAboveSevenActAsTheCentre)
{
    Vector2 centre;
    // Placement 1 must stay first in the list, as it sets the centre the others are compared with.
    for (int placement : {1, 8, 100}) {
        HudWindowParts parts;
        Make(parts, placement);
        const Vector2 at = HudGetScreenPosition(parts.Get(kWindowTitleBar));
        if (placement == 1)
            centre = at;
        EXPECT_FLOAT_EQ(at.x, centre.x) << placement;
        EXPECT_FLOAT_EQ(at.y, centre.y) << placement;
    }
    EXPECT_FLOAT_EQ(centre.x, 240.0f);
    // The screen is 480 x 320, so its middle is (240, 160). The title bar sits 48 above that,
    // which leaves the window hanging below it roughly centred.
    EXPECT_FLOAT_EQ(centre.y, 160.0f + 48.0f);
}

TEST_F(HudWindowFrameTest, PlacementsByTheLastTouchAndTheScale)
{
    MakeHud(HudTestConfig(960, 640, 2.0f));   // GUI scale 2
    // Comes after MakeHud, because the last touch is kept by the HUD that has just been made.
    hud->SetLastTouchPosition({300.0f, 500.0f});
    struct Case {
        int placement;
        float x, y;
    };
    // The places are in pixels at GUI scale 2, so the 84 below the top edge is 42 GUI units. The
    // bar placements take no y from the touch, and those to the left or right take no x either.
    const Case cases[] = {
        {kPlaceAtTouch, 300.0f, 500.0f},
        {kPlaceAboveBar, 300.0f, 640.0f - 84.0f},
        {kPlaceLeftOverBar, 0.0f, 640.0f - 84.0f},
        {kPlaceAboveToolBar, 300.0f, 640.0f - 144.0f},
        {kPlaceRightOverBar, 960.0f, 640.0f - 128.0f},
        {kPlaceRightOverToolBar, 960.0f, 640.0f - 144.0f},
        {kPlaceAtTouchHigh, 300.0f, 100.0f + 96.0f},
    };
    for (const Case& c : cases) {
        HudWindowParts parts;
        Make(parts, c.placement);
        const Vector2 at = HudGetScreenPosition(parts.Get(kWindowTitleBar));
        EXPECT_FLOAT_EQ(at.x, c.x) << c.placement;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.placement;
    }
    // Near the right edge the bar placement drops lower.
    hud->SetLastTouchPosition({900.0f, 500.0f});
    HudWindowParts parts;
    Make(parts, kPlaceAboveBar);
    // At x = 300 the same placement gave 84 below the top. Here it gives 128, the drop that
    // kPlaceRightOverBar uses.
    EXPECT_FLOAT_EQ(HudGetScreenPosition(parts.Get(kWindowTitleBar)).y, 640.0f - 128.0f);
}

TEST_F(HudWindowFrameTest, ResizingStaysWithinItsLimits)
{
    HudTemplates& style = *g_pHudTemplates;
    // The pointer must be in place before the resize begins, since its position then is the start
    // that later moves are measured from.
    engine->SetPointer({100.0f, 100.0f});
    style.BeginWindowResize(150.0f, 90.0f);
    EXPECT_TRUE(hud->IsResizing());
    // The pointer moves 30 right and 20 down. Width becomes 150 + 30 = 180, and height 90 + 20 =
    // 110: downward means a smaller y, yet it makes the window taller.
    engine->SetPointer({130.0f, 80.0f});
    Vector2 size = style.GetResizedWindowSize({100.0f, 50.0f}, {300.0f, 200.0f});
    EXPECT_FLOAT_EQ(size.x, 180.0f);
    EXPECT_FLOAT_EQ(size.y, 110.0f);
    // Far beyond both limits: 150 + 900 and 90 + 1100 are cut to 300 and 200.
    engine->SetPointer({1000.0f, -1000.0f});
    size = style.GetResizedWindowSize({100.0f, 50.0f}, {300.0f, 200.0f});
    EXPECT_FLOAT_EQ(size.x, 300.0f);
    EXPECT_FLOAT_EQ(size.y, 200.0f);
    size = style.GetResizedWindowSize({400.0f, 400.0f}, {300.0f, 200.0f});   // the maximum wins
    EXPECT_FLOAT_EQ(size.x, 300.0f);
    // The calls for one side hand back the other as it was at the start: height 90 here, width 150
    // in the next line.
    EXPECT_FLOAT_EQ(style.GetResizedWindowWidth(100.0f, 250.0f).y, 90.0f);
    EXPECT_FLOAT_EQ(style.GetResizedWindowHeight(50.0f, 120.0f).x, 150.0f);
    // No grip was ever made, and ending the resize has to manage with the empty set.
    HudResizeGripParts grips;
    style.EndWindowResize(grips, false, 200.0f, 120.0f);
    EXPECT_FALSE(hud->IsResizing());
}

TEST_F(HudWindowFrameTest, AResizedWindowKeepsItsPartsTogether)
{
    HudWindowParts parts;
    Make(parts, kPlaceCentre);
    // The size given here is that of the content, with the title added on top: 120 makes a frame
    // of 140. CreateWindowFrame counts the other way, its height of 100 including the title and
    // leaving 80 for the content.
    g_pHudTemplates->ResizeWindow(parts, 200.0f, 120.0f);
    auto* frame = GUIFrameView::Cast(parts.Get(kWindowFrame));
    EXPECT_FLOAT_EQ(parts.Get(kWindowContent)->GetWidth(), 200.0f);
    EXPECT_FLOAT_EQ(parts.Get(kWindowContent)->GetHeight(), 120.0f);
    EXPECT_FLOAT_EQ(frame->GetHeight(), 140.0f);   // the 20-unit title and the content
    HudResizeGripParts grips;
    // The grips take the size of the whole frame, so 140 and not the content's 120. The side grip
    // comes out 14 shorter than that, at 126, while the bottom one keeps the full width.
    g_pHudTemplates->CreateResizeGrip(grips, 5, frame, false, true, true, 200.0f, 140.0f);
    ASSERT_NE(grips.parts[kGripSide], nullptr);
    EXPECT_EQ(grips.parts[kGripSide]->GetParent(), grips.parts[kGripCornerTall]);
    EXPECT_FLOAT_EQ(grips.parts[kGripSide]->GetHeight(), 126.0f);
    EXPECT_FLOAT_EQ(grips.parts[kGripBottom]->GetWidth(), 200.0f);
}

TEST_F(HudWindowFrameTest, TheWheelScrollsOnlyAShownListUnderThePointer)
{
    auto* list = GUIMultiView::Cast(engine->SpawnGUIMultiView(5));
    list->SetSize(100.0f, 100.0f);
    list->SetPositionXY(100.0f, 100.0f);
    // The wheel is checked against the list's place on the screen, which is worked out during a
    // frame.
    Frame();
    engine->SetPointer({100.0f, 100.0f});
    EXPECT_EQ(g_pHudTemplates->ScrollListOnWheelY(list, 0.0f, 1.0f, 1.0f), 1);
    engine->SetPointer({400.0f, 300.0f});
    EXPECT_EQ(g_pHudTemplates->ScrollListOnWheelY(list, 0.0f, 1.0f, 1.0f), 0);
    // The pointer goes back over the list first, so that being hidden is the one reason left for
    // the 0.
    engine->SetPointer({100.0f, 100.0f});
    list->SetCanDraw(false);
    EXPECT_EQ(g_pHudTemplates->ScrollListOnWheelY(list, 0.0f, 1.0f, 1.0f), 0);
    EXPECT_EQ(g_pHudTemplates->ScrollListOnWheel(nullptr, 0.0f, 1.0f, 1.0f), 0);
}

// The desktop's GUI scale follows the window's height: a 1280 x 720 and a
// 1920 x 1080 window show the same HUD, only larger, and all of it inside.
TEST_F(HudWindowFrameTest, WindowsOfEverySizeLayOutAlike)
{
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1280, 720}, Size{1920, 1080}}) {
        BEConfig config = HudTestConfig(size.width, size.height);
        config.iDeviceType = kDeviceDesktopWindow;
        config.fUIScale = kDesktopUIScaleMin;   // the fitted size
        MakeHud(config);
        // The layout is drawn up for a height of 320: a window 720 high has scale 2.25, one 1080
        // high 3.375.
        const float s = static_cast<float>(size.height) / 320.0f;
        ASSERT_FLOAT_EQ(HudGUIScale(), s);
        HudWindowParts parts;
        Make(parts, kPlaceCentre);
        hud->OnKeyDown(kKeyDebugPanel, 0);
        // Two pixels from the right edge and five from the bottom, so that anything placed by the
        // last touch would stick out unless it is held inside.
        hud->SetLastTouchPosition({static_cast<float>(size.width) - 2.0f, 5.0f});
        hud->ShowWarning("Not enough cash", 2.0f);
        // Twenty frames of 0.05 make one second: time for the layouts to settle, but less than the
        // warning's 2.0, so it is still there to be measured.
        Frames(20, 0.05f);
        auto inside = [&](GUIObject* object) {
            Vector2 min;
            Vector2 max;
            object->GetBounds(min, max, false);
            // Half a pixel is allowed on each side for rounding at scales that are not whole
            // numbers.
            return min.x >= -0.5f && min.y >= -0.5f && max.x <= size.width + 0.5f && max.y <= size.height + 0.5f;
        };
        GUIObject* frame = parts.Get(kWindowFrame);
        EXPECT_TRUE(inside(frame)) << size.width;
        Vector2 min;
        Vector2 max;
        frame->GetBounds(min, max, false);
        // At scale 2.25 the 160 units come to 360 pixels.
        EXPECT_NEAR(max.x - min.x, 160.0f * s, 1.0f) << size.width;
        EXPECT_NEAR((min.x + max.x) / 2.0f, size.width / 2.0f, 1.0f) << size.width;
        HudLayout* panel = layouts().FindType(kLayoutDebug);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(inside(panel->GetRootObject())) << size.width;
        panel->GetRootObject()->GetBounds(min, max, false);
        EXPECT_NEAR(max.y - min.y, kDebugPanelHeight * s, 1.0f) << size.width;
        EXPECT_NEAR(max.x, static_cast<float>(size.width), 1.0f) << size.width;
        HudLayout* warning = layouts().FindType(kLayoutWarning);
        ASSERT_NE(warning, nullptr);
        EXPECT_TRUE(inside(warning->GetRootObject())) << size.width;
    }
}

TEST_F(HudWindowFrameTest, ALabelWithItsValueBeside)
{
    GUIText* row[2] = {};
    g_pHudTemplates->CreateLabelWithValue(row, 5, nullptr, Text("HUD_OPTIONS_TEMPERATURE").c_str(), 10.0f, -10.0f,
                                          150.0f, 0.7f);
    ASSERT_NE(row[0], nullptr);
    ASSERT_NE(row[1], nullptr);
    // The value is a child of its label, anchored to the label's right side, so moving the label
    // takes the value along.
    EXPECT_EQ(row[1]->GetParent(), row[0]);
    EXPECT_EQ(row[1]->GetHorzAnchor(), kAnchorRight);
    EXPECT_EQ(std::string(row[0]->GetText()), Text("HUD_OPTIONS_TEMPERATURE"));
    // The degree sign takes more than one byte in UTF-8, and the text has to come back byte for
    // byte.
    row[1]->SetText("21°C");
    EXPECT_STREQ(row[1]->GetText(), "21°C");
}

TEST_F(HudWindowFrameTest, AWindowDraggedOffTheScreenComesBack)
{
    HudWindowParts parts;
    Make(parts, kPlaceCentre);
    GUIObject* titleBar = parts.Get(kWindowTitleBar);
    // Far past the right edge and below the bottom, so that both directions need correcting in one
    // call.
    HudSetScreenPosition(titleBar, 900.0f, -300.0f);
    g_pHudTemplates->ClampWindowToScreen(parts);
    const Vector2 at = HudGetScreenPosition(titleBar);
    // The title bar's x is its middle. With a width of 160, half of it, 80, must fit left of the
    // edge at 480.
    EXPECT_FLOAT_EQ(at.x, 480.0f - 80.0f);
    // The content (80 high) and 34 more stay above the bottom.
    EXPECT_FLOAT_EQ(at.y, 10.0f + 80.0f + 34.0f);
    HudWindowParts empty;
    g_pHudTemplates->ClampWindowToScreen(empty);   // nothing without a title bar
}

TEST_F(HudWindowFrameTest, AListScrollsAtItsEdges)
{
    auto* list = GUIMultiView::Cast(engine->SpawnGUIMultiView(5));
    list->SetSize(100.0f, 200.0f);
    // The position is the list's middle, so with a height of 200 it reaches from y = 50 to y =
    // 250.
    list->SetPositionXY(100.0f, 150.0f);
    Frame();
    engine->SetPointer({100.0f, 240.0f});   // 10 below the top
    EXPECT_EQ(g_pHudTemplates->AutoScrollListAtEdge(list), 1);
    engine->SetPointer({100.0f, 150.0f});   // the middle
    EXPECT_EQ(g_pHudTemplates->AutoScrollListAtEdge(list), 0);
    engine->SetPointer({100.0f, 60.0f});    // 10 above the bottom
    // Both edges return 1: the result tells that the list scrolled, not which way.
    EXPECT_EQ(g_pHudTemplates->AutoScrollListAtEdge(list), 1);
}
