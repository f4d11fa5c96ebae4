// The landscape step's buttons through the GUI toolkit with the fake
// facade: the park map with the step, a short press and a held press on
// the map, the view options, the view turns, the tools with their
// shortcuts and the information windows' docking.
#include <string>
#include <vector>

#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "hud/facade/TarnelState.h"
#include "hud/huds/HudEditor.h"
#include "hud/huds/HudGame.h"
#include "screen_test_env.h"
#include "screens/construction/LoTerraform.h"
#include "screens/controls/LoTextSelector.h"
#include "screens/editors/LoEditorLandscape.h"

namespace {
class EditorLandscapeTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        facade->GetStatus()->state = kTarnelStateScenarioEditor;
        facade->editor.step = 1;
        facade->editor.result = 1;
        hud->ShowEditorHud();
        Frame();
        Frame();
    }
    LoEditorLandscape* Bar() { return Open<LoEditorLandscape>(kLayoutEditorLandscape); }
    // The icons take their size from the interface sheet, which the tests
    // draw without: the toolkit's events are posted as a touch would.
    void Release(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        gui().PostEvent(object, kGUIEventReleased);
        Frame();
    }
    void Tap(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        gui().PostEvent(object, kGUIEventPressed);
        Release(object);
    }
    void Hold(GUIObject* object, float seconds)
    {
        ASSERT_NE(object, nullptr);
        gui().PostEvent(object, kGUIEventPressed);
        Frame(0.0f);
        Frame(seconds);
        Release(object);
    }
    void CloseMap()
    {
        layouts().CloseType(kLayoutMap);
        Frames(2);
        ASSERT_EQ(OpenCount(kLayoutMap), 0);
    }
};
} // namespace

TEST_F(EditorLandscapeTest, TheStepOpensTheBarWithTheParkMap)
{
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(OpenCount(kLayoutMap), 1);
    EXPECT_EQ(std::string(Bar()->GetTool(kLandscapeTerraform)->GetID()), "Main02Terraform");
    EXPECT_EQ(std::string(Bar()->GetTool(kLandscapePath)->GetID()), "Main02Path");
    // Only once: a later frame opens no second map.
    CloseMap();
    Frames(3);
    EXPECT_EQ(OpenCount(kLayoutMap), 0);
}

TEST_F(EditorLandscapeTest, AShortPressOpensTheMapAndAHeldOneTheViewOptionsAlone)
{
    CloseMap();
    for (GUIObject* pressed : {static_cast<GUIObject*>(Bar()->GetMapButton()),
                               static_cast<GUIObject*>(Bar()->GetMapArea())}) {
        Hold(pressed, 0.31f);
        EXPECT_NE(Open(kLayoutTextSelector), nullptr);
        EXPECT_EQ(OpenCount(kLayoutMap), 0);   // the release that ended the hold opened nothing
        EXPECT_FALSE(Bar()->IsHolding());
        layouts().CloseType(kLayoutTextSelector);
        Frame();
    }
    Hold(Bar()->GetMapArea(), 0.1f);
    EXPECT_EQ(OpenCount(kLayoutMap), 1);
    EXPECT_EQ(Open(kLayoutTextSelector), nullptr);
    // Asked again, the open map comes forward: still one.
    Tap(Bar()->GetMapButton());
    EXPECT_EQ(OpenCount(kLayoutMap), 1);
}

TEST_F(EditorLandscapeTest, ACancelledPressEndsTheHoldAndShowsTheButtonNormal)
{
    gui().PostEvent(Bar()->GetMapArea(), kGUIEventPressed);
    Frame(0.0f);
    EXPECT_TRUE(Bar()->IsHolding());
    EXPECT_EQ(Bar()->GetMapButton()->GetState(), kButtonDown);
    gui().PostEvent(Bar()->GetMapArea(), kGUIEventTouchLeave);
    Frame(0.5f);
    EXPECT_FALSE(Bar()->IsHolding());
    EXPECT_EQ(Bar()->GetMapButton()->GetState(), kButtonNormal);
    EXPECT_EQ(Open(kLayoutTextSelector), nullptr);
}

TEST_F(EditorLandscapeTest, AViewOptionChosenTwiceIsBackOff)
{
    for (bool expected : {true, false}) {
        Hold(Bar()->GetMapButton(), 0.31f);
        auto* options = Open<LoTextSelector>(kLayoutTextSelector);
        ASSERT_NE(options, nullptr);
        Release(options->GetEntry(3));
        EXPECT_EQ(facade->GetViewFlag(3), expected);
        layouts().CloseType(kLayoutTextSelector);
        Frame();
    }
}

TEST_F(EditorLandscapeTest, TheTwoTurnsAndTheShortcutTurnOppositeWays)
{
    game->SetKeyBinding(12, 13);
    Tap(Bar()->GetRotateRightArea());
    Tap(Bar()->GetRotateLeft());
    Key(13);
    EXPECT_EQ(facade->rotations, (std::vector<int>{1, 255, 255}));
    // A press on a touch area shows its button pressed, a cancelled one normal again.
    gui().PostEvent(Bar()->GetRotateLeftArea(), kGUIEventPressed);
    EXPECT_EQ(Bar()->GetRotateLeft()->GetState(), kButtonDown);
    gui().PostEvent(Bar()->GetRotateLeftArea(), kGUIEventTouchLeave);
    EXPECT_EQ(Bar()->GetRotateLeft()->GetState(), kButtonNormal);
}

TEST_F(EditorLandscapeTest, TheWaterShortcutOpensTheLandToolOnItsWaterTab)
{
    game->SetKeyBinding(3, 113);   // F2
    Key(113);
    Frame();
    auto* land = Open<LoTerraform>(kLayoutTerraform);
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->GetTab(), 1);
    EXPECT_EQ(hud->GetToolMode(), kToolModeLand);
    // Again while open: the same window, on the tab asked for.
    game->SetKeyBinding(4, 114);
    Key(114);
    Frame();
    EXPECT_EQ(Open<LoTerraform>(kLayoutTerraform), land);
    EXPECT_EQ(OpenCount(kLayoutTerraform), 1);
    EXPECT_EQ(land->GetTab(), 2);
}

TEST_F(EditorLandscapeTest, ASecondToolDocksTheInformationWindowsNoMoreThanOnce)
{
    CloseMap();
    auto* info = new RecordingLayout(true);
    info->hit = false;
    layouts().AdoptLayout(info, kLayoutInfoRide, false);
    info->SetLayoutClass(kLayoutClassInfo);
    Tap(Bar()->GetTool(kLandscapeTerraform));
    EXPECT_EQ(hud->GetToolMode(), kToolModeLand);
    EXPECT_TRUE(info->IsDockMoving());
    info->Undock();
    Frames(60);
    ASSERT_FALSE(info->IsDockMoving());
    Tap(Bar()->GetTool(kLandscapeScenery));
    EXPECT_EQ(hud->GetToolMode(), kToolModeScenery);
    EXPECT_FALSE(info->IsDockMoving());
}
