// The park map on the fake facade: the scale kept within its range by pinch
// and wheel, taps and drags, the legend, the tabs; and in the editor the map
// tools: the tap rule, the tool size, the map size's one warning per hold,
// the panels of the sub-tools, and touches over windows.
#include <string>
#include <utility>

#include "gui/GUIButton.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "help_rows.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudEditor.h"
#include "park_windows_fake.h"
#include "screens/common/ToolWidgets.h"
#include "screens/info/LoMap.h"

namespace {

class MapTest : public ParkWindowTest {
protected:
    LoMap* OpenMap()
    {
        auto* map = static_cast<LoMap*>(layouts().Create(kLayoutMap, false));
        Frames(2);
        return map;
    }
    Vector2 ViewCentre(LoMap* map) { return Centre(map->GetSlot(kMapSlotView)); }
    // A point of the park over no screen.
    Vector2 FreePoint()
    {
        for (float y = 300.0f; y > 20.0f; y -= 10.0f)
            for (float x = 460.0f; x > 20.0f; x -= 10.0f)
                if (!layouts().IsPointOverLayout(Vector2{x, y}))
                    return Vector2{x, y};
        ADD_FAILURE() << "no free point";
        return Vector2{0.0f, 0.0f};
    }
    float Scale() const { return hud->GetMapScale(); }
};

// The editor's map: the editor HUD, and the pick of the park the test sets.
class MapToolsTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        UsePointer(false);
        hud->ShowEditorHud();
        Frame();
        park->picked.state = 1;
        park->picked.x = 320;
        park->picked.y = 448;
        park->picked.z = 16;
    }
    void Tap(const Vector2& at) { Click(at.x, at.y); }
    void MoveTo(int32_t x, int32_t y)
    {
        park->picked.x = x;
        park->picked.y = y;
    }
    bool Shown(LoMap* map, int slot) { return ToolShown(map->GetSlot(slot)); }
};

TEST_F(MapTest, TheScaleStaysWithinOneAndTwoByPinchAndByWheel)
{
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    const Vector2 centre = ViewCentre(map);
    // Two fingers on the map spread far apart.
    const int a = Touch(centre.x - 5.0f, centre.y);
    Frame();
    const int b = Touch(centre.x + 5.0f, centre.y);
    Frame();
    MoveTouch(b, centre.x + 80.0f, centre.y);
    Frame();
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    MoveTouch(b, centre.x - 4.0f, centre.y);
    Frame();
    EXPECT_GE(Scale(), 1.0f);
    Lift(b);
    Lift(a);
    Frame();
    EXPECT_FLOAT_EQ(park->mapScales.back(), Scale() * HudGUIScale() * 0.5f);

    engine->SetPointer(centre);
    for (int i = 0; i < 10; ++i)
        hud->OnScrollWheel(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    for (int i = 0; i < 10; ++i)
        hud->OnScrollWheel(0.0f, -1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(park->mapScales.back(), HudGUIScale() * 0.5f);
}

TEST_F(MapTest, ATapMovesTheMainViewADragPansAndNeverMovesIt)
{
    LoMap* map = OpenMap();
    const Vector2 centre = ViewCentre(map);
    Click(centre.x, centre.y);
    ASSERT_EQ(park->viewScrolls.size(), 1u);
    EXPECT_EQ(park->viewScrolls[0].index, 0);
    EXPECT_EQ(park->viewScrolls[0].mode, 2);

    const int slot = Touch(centre.x, centre.y);
    Frame();
    MoveTouch(slot, centre.x + 30.0f, centre.y + 10.0f);
    Frame();
    Lift(slot);
    Frame();
    EXPECT_EQ(park->viewScrolls.size(), 1u) << "a drag never moves the main view";
    EXPECT_FALSE(park->mapScrolls.empty()) << "it pans the map";

    // A tap beside the park moves nothing.
    park->pointOffMap = true;
    Click(centre.x, centre.y);
    EXPECT_EQ(park->viewScrolls.size(), 1u);
}

TEST_F(MapTest, APinchNeedsBothTouchesOnTheMap)
{
    LoMap* map = OpenMap();
    const Vector2 centre = ViewCentre(map);
    const Vector2 outside = FreePoint();
    const float before = Scale();
    const int a = Touch(centre.x, centre.y);
    Frame();
    const int b = Touch(outside.x, outside.y);
    Frame();
    park->mapScrolls.clear();
    MoveTouch(a, centre.x + 20.0f, centre.y);
    Frame();
    EXPECT_FLOAT_EQ(Scale(), before);
    EXPECT_TRUE(park->mapScrolls.empty()) << "neither pans nor zooms";
    Lift(a);
    Lift(b);
    Frame();
}

TEST_F(MapTest, TheLegendIsAbsentInTheEditorsAndTheWindowIsLower)
{
    LoMap* map = OpenMap();
    park->parkMap.legendShown = 1;
    Release(map->GetSlot(kMapSlotTab0 + 1));
    const float withLegend = map->GetHeight();
    EXPECT_NE(map->GetSlot(kMapSlotLegend), nullptr);
    Release(map->GetSlot(kMapSlotTab0));
    park->parkMap.legendShown = 0;
    Release(map->GetSlot(kMapSlotTab0 + 1));
    EXPECT_EQ(map->GetSlot(kMapSlotLegend), nullptr);
    EXPECT_FLOAT_EQ(withLegend - map->GetHeight(), 64.0f);
}

TEST_F(MapTest, TheSameTabsButtonRebuildsNothing)
{
    LoMap* map = OpenMap();
    const int builds = map->GetBuildCount();
    GUIObject* view = map->GetSlot(kMapSlotView);
    Release(map->GetSlot(kMapSlotTab0));
    EXPECT_EQ(map->GetBuildCount(), builds);
    EXPECT_EQ(map->GetSlot(kMapSlotView), view);
    Release(map->GetSlot(kMapSlotTab0 + 1));
    EXPECT_EQ(map->GetBuildCount(), builds + 1);
    EXPECT_EQ(map->GetTab(), 1);
}

TEST_F(MapTest, OutsideTheEditorsTheMapHasNoTools)
{
    LoMap* map = OpenMap();
    EXPECT_FALSE(map->ToolsShown());
    EXPECT_EQ(map->GetSlot(kMapSlotToolLand), nullptr);
    EXPECT_FLOAT_EQ(map->GetHeight(), map->GetViewHeight() + 6.0f);
    map->CloseNow();
    Frame();
    EXPECT_EQ(park->parkMap.open, 0) << "the map's picture is released";
}

TEST_F(MapToolsTest, ASingleTapOnlyPositionsASecondOnTheSameTileActsOnAnotherMoves)
{
    LoMap* map = OpenMap();
    ASSERT_TRUE(map->ToolsShown());
    EXPECT_EQ(map->GetSubTool(), kMapToolLand);
    const Vector2 park1 = FreePoint();
    Tap(park1);
    EXPECT_TRUE(map->HasPosition());
    EXPECT_EQ(park->CountCalls("ApplyLand"), 0) << "a single tap never changes the park";
    MoveTo(352, 448);
    Tap(park1);
    EXPECT_EQ(park->CountCalls("ApplyLand"), 0) << "another tile: the tool moves";
    EXPECT_EQ(park->editor.landToolX, 352);
    Tap(park1);
    EXPECT_EQ(park->CountCalls("ApplyLand"), 1) << "the same tile again: it acts";
    EXPECT_TRUE(map->HasPosition()) << "the land tool keeps its square";

    // The entrance: a second tap builds, and the tool has no position after.
    Release(map->GetSlot(kMapSlotToolEntrance));
    Tap(park1);
    EXPECT_EQ(park->CountCalls("BuildEntrance"), 0);
    Tap(park1);
    EXPECT_EQ(park->CountCalls("BuildEntrance"), 1);
    EXPECT_FALSE(map->HasPosition());
}

TEST_F(MapToolsTest, TheToolSizeStaysWithinOneAndEightWithItsButtonsHiddenAtTheEnds)
{
    LoMap* map = OpenMap();
    EXPECT_FALSE(Shown(map, kMapSlotToolGrow)) << "no position yet";
    EXPECT_FALSE(Shown(map, kMapSlotToolShrink));
    Tap(FreePoint());
    ASSERT_TRUE(map->HasPosition());
    EXPECT_TRUE(Shown(map, kMapSlotToolGrow));
    EXPECT_FALSE(Shown(map, kMapSlotToolShrink)) << "at size 1";
    for (int i = 0; i < 10; ++i)
        Release(map->GetSlot(kMapSlotToolGrow));
    EXPECT_EQ(map->GetToolSize(), 8);
    EXPECT_FALSE(Shown(map, kMapSlotToolGrow)) << "at size 8";
    EXPECT_TRUE(Shown(map, kMapSlotToolShrink));
    EXPECT_EQ(park->editor.landToolSize, 8);
    for (int i = 0; i < 10; ++i)
        Release(map->GetSlot(kMapSlotToolShrink));
    EXPECT_EQ(map->GetToolSize(), 1);
}

TEST_F(MapToolsTest, HoldingTheMapSizeButtonsAtTheLimitsWarnsOncePerHold)
{
    LoMap* map = OpenMap();
    park->editor.mapSize = 254;
    GUIObject* grow = map->GetSlot(kMapSlotSizeGrow);
    ASSERT_NE(grow, nullptr);
    Event(grow, kGUIEventPressed);
    Frames(120);   // two seconds held: a step every tenth after the first half second
    Release(grow);
    Frame();
    EXPECT_EQ(park->editor.mapSize, 256);
    EXPECT_GT(park->CountCalls("MapSize"), 5);
    EXPECT_EQ(OpenCount(kLayoutWarning), 1);
    layouts().CloseType(kLayoutWarning);
    Frame();

    park->editor.mapSize = 50;
    GUIObject* shrink = map->GetSlot(kMapSlotSizeShrink);
    Release(shrink);   // one click: one step, one warning
    Frame();
    EXPECT_EQ(park->editor.mapSize, 50);
    EXPECT_EQ(OpenCount(kLayoutWarning), 1);
    GUIText* value = dynamic_cast<GUIText*>(map->GetSlot(kMapSlotSizeValue)->GetFirstChild());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::string(value->GetText()), "50x50");
}

TEST_F(MapToolsTest, ChoosingTheEntranceEndsTheLandToolAndMakesThePanelTwentyHigh)
{
    LoMap* map = OpenMap();
    EXPECT_FLOAT_EQ(map->GetPanelHeight(), 64.0f);
    Release(map->GetSlot(kMapSlotToolEntrance));
    EXPECT_EQ(map->GetSubTool(), kMapToolEntrance);
    EXPECT_EQ(park->CountCalls("EndLand"), 1);
    EXPECT_EQ(park->editorCalls.back(), "BeginEntrance");
    EXPECT_FLOAT_EQ(map->GetPanelHeight(), 20.0f);
    EXPECT_FLOAT_EQ(map->GetHeight(), map->GetViewHeight() + kMapToolsHeight + 20.0f);
    EXPECT_FALSE(dynamic_cast<GUIButton*>(map->GetSlot(kMapSlotToolEntrance))->GetToggleState());
    EXPECT_TRUE(dynamic_cast<GUIButton*>(map->GetSlot(kMapSlotToolLand))->GetToggleState());

    // The same button again: no tool.
    Release(map->GetSlot(kMapSlotToolEntrance));
    EXPECT_EQ(map->GetSubTool(), kMapToolNone);
    EXPECT_FLOAT_EQ(map->GetPanelHeight(), -2.0f);
}

TEST_F(MapToolsTest, TouchesOverWindowsNeverMoveATool)
{
    LoMap* map = OpenMap();
    const Vector2 title = Centre(map->GetSlot(kWindowTitleBar));
    Tap(title);
    Tap(ViewCentre(map));
    EXPECT_EQ(park->CountCalls("LandArea"), 0);
    EXPECT_FALSE(map->HasPosition());
}

TEST_F(MapToolsTest, AnExistingEntranceIsRemovedInsteadOfBuilt)
{
    LoMap* map = OpenMap();
    Release(map->GetSlot(kMapSlotToolEntrance));
    park->existingEntrance = true;
    Tap(FreePoint());
    EXPECT_TRUE(Shown(map, kMapSlotRemoveEntrance));
    EXPECT_FALSE(Shown(map, kMapSlotPlaceEntrance));
    Release(map->GetSlot(kMapSlotRemoveEntrance));
    EXPECT_EQ(park->CountCalls("RemoveEntrance"), 1);
    EXPECT_EQ(park->CountCalls("BuildEntrance"), 0);
}

// The rotate buttons of the entrance and the guests' start show the turning
// arrow every rotate button shows, on the action buttons' back, once the
// tool has a position.
TEST_F(MapToolsTest, TheRotateButtonsShowTheTurningArrow)
{
    LoMap* map = OpenMap();
    for (auto [tool, rotate] : {std::pair{kMapSlotToolEntrance, kMapSlotEntranceRotate},
                                std::pair{kMapSlotToolGuests, kMapSlotGuestsRotate}}) {
        Release(map->GetSlot(tool));
        Tap(FreePoint());
        ASSERT_TRUE(Shown(map, rotate)) << rotate;
        auto* button = dynamic_cast<GUIButtonIcon*>(map->GetSlot(rotate));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->GetIcon(), nullptr);
        EXPECT_EQ(button->GetIcon()->GetDisplayedRegion(), kRotateIconImage) << rotate;
    }
}

} // namespace

// Every help row of the park map names one of its controls: both tabs, and
// the editor's tools.
TEST_F(MapToolsTest, HelpRowsOfTheParkMapNameItsControls)
{
    std::set<std::string> seen;
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    CollectNames(gui(), seen);
    Release(map->GetSlot(kMapSlotTab0 + 1));
    Frame();
    CollectNames(gui(), seen);
    EXPECT_EQ(ListedNames(MissingHelpRows({"MapTab"}, seen)), "");
}

// The map view, the tool row under it and the sub-tool's panel under that
// stand apart, inside the window's body, for each sub-tool: the map's
// drawing fills its view to the edge, and a row over the view's bottom hid
// the map's lowest corner behind the tool buttons.
TEST_F(MapToolsTest, TheMapViewTheToolRowAndThePanelStandApartInsideTheBody)
{
    LoMap* map = OpenMap();
    auto box = [](GUIObject* object) {
        Vector2 min, max;
        object->GetBounds(min, max, false);
        return std::pair{min, max};
    };
    for (GUIObject* tool : {map->GetSlot(kMapSlotToolEntrance), map->GetSlot(kMapSlotToolGuests),
                            map->GetSlot(kMapSlotToolLand)}) {
        Release(tool);
        Frame();
        SCOPED_TRACE(tool->GetID());
        const auto [viewMin, viewMax] = box(map->GetSlot(kMapSlotView));
        const auto [rowMin, rowMax] = box(map->GetSlot(kMapSlotToolLand));
        const auto [bodyMin, bodyMax] = box(map->GetSlot(kWindowContent));
        EXPECT_LT(rowMax.y, viewMin.y);
        EXPECT_GT(rowMin.y, bodyMin.y);
        if (GUIObject* panel = map->GetSlot(kMapSlotPanel)) {
            const auto [panelMin, panelMax] = box(panel);
            EXPECT_LT(panelMax.y, rowMin.y);
            EXPECT_GT(panelMin.y, bodyMin.y);
        }
    }
}
