// The tool bar of the park game over the construction screens' fake facade:
// its scenery, footpath and rides buttons make their tools through the
// in-game HUD, and each tool's window ends its tool there again.
#include "construction_test_env.h"
#include "gui/GUIView.h"
#include "hud/facade/TarnelState.h"
#include "hud/huds/HudGame.h"
#include "screens/construction/HudPath.h"
#include "screens/construction/HudRide.h"
#include "screens/construction/HudScenery.h"
#include "screens/controls/LoMain02.h"

namespace {

class ToolBarToolsTest : public ConstructionTest {
protected:
    void SetUp() override
    {
        ConstructionTest::SetUp();
        UsePointer(false);
        fake->path.toolOpen = 1;
        fake->AddScenery(0, "Bench");
        fake->AddRide(0, "Swallow Coaster", 52, 4);
        // The park game: the in-game HUD makes its bars in its first frame.
        hud->ShowInGameHud();
        fake->GetStatus()->state = kTarnelStateParkGame;
        Frame();
    }
};

} // namespace

TEST_F(ToolBarToolsTest, TheSceneryPathAndRideButtonsStartTheirToolsAndTheirWindowsEndThem)
{
    auto* bar = Open<LoMain02>(kLayoutMain02);
    ASSERT_NE(bar, nullptr);
    struct Case {
        int button;
        int mode;
        HudGamePart part;
        int window;
        const void* (*tool)();
    };
    const Case cases[] = {
        {kToolBarScenery, kToolModeScenery, kPartScenery, kLayoutScenerySelector,
         [] { return static_cast<const void*>(g_pHudScenery); }},
        {kToolBarPath, kToolModePath, kPartPath, kLayoutPathConstruction,
         [] { return static_cast<const void*>(g_pHudPath); }},
        {kToolBarRides, kToolModeRide, kPartRide, kLayoutRideSelector,
         [] { return static_cast<const void*>(g_pHudRide); }},
    };
    for (const Case& c : cases) {
        Frame();
        ClickOn(bar->GetArea(c.button));
        EXPECT_EQ(hud->GetToolMode(), c.mode) << c.button;
        ASSERT_NE(c.tool(), nullptr) << c.button;
        EXPECT_EQ(g_pHudGame->GetPart(c.part), c.tool());
        HudLayout* window = Open<HudLayout>(c.window);
        ASSERT_NE(window, nullptr) << c.button;
        // The window's close ends the tool through the in-game HUD.
        EXPECT_TRUE(window->CancelTool());
        EXPECT_EQ(hud->GetToolMode(), kToolModeNone) << c.button;
        EXPECT_EQ(c.tool(), nullptr) << c.button;
        Frame();
        EXPECT_FALSE(layouts().IsTypeOpen(c.window)) << c.button;
    }
    EXPECT_EQ(log.Count("is not built yet"), 0);
}
