// The footpath tool and its window on the fake facade: the window opening
// on tile mode, the controls from the availability of the record, costs,
// kinds and path types, taps that select and build, the pointer's hover,
// click and secondary click, and the directional tab.
#include <string>
#include <vector>

#include "construction_test_env.h"
#include "gui/GUIText.h"
#include "screens/construction/HudPath.h"
#include "screens/construction/LoPathConstruction.h"

namespace {

// The tests work the tool from two sides, its window's slots and presses over the park, and look
// at what reaches the fake. The fake logs commands as text, such as "path 9" or "path point 640
// 320 112", and fake->path is the record that the window reads back for its buttons, costs and
// errors. Through onPath and onPathPoint a test plays the game's answer to a command. UsePointer
// comes before OpenTool, because the window is built differently for touch and for the pointer. A
// change to the record shows after a refresh step or a frame.
class PathTest : public ConstructionTest {
protected:
    void SetUp() override
    {
        ConstructionTest::SetUp();
        InGameHud();   // first: it starts with a fresh tool memory
    }
    // Stores plain pointers to the tool and its window, which the HUD and the layouts own. The
    // result is null when the window did not open, which is why the tests assert on it.
    LoPathConstruction* OpenTool()
    {
        InGameHud().OpenPath();
        path = g_pHudPath;
        window = Open<LoPathConstruction>(kLayoutPathConstruction);
        return window;
    }
    // Only path is cleared. After closing, window still holds the old address and must not be used
    // until OpenTool has run again.
    void CloseTool()
    {
        InGameHud().ClosePath();
        path = nullptr;
    }
    // Needs an open window. A slot that holds no control gives null, which the test of the unknown
    // tab relies on.
    GUIObject* Slot(int slot) { return window->GetSlot(slot); }
    std::string Label(int slot) { return ToolButtonLabelText(Slot(slot)); }
    // The cast is unchecked, so this may be used only for slots that hold a text object, such as
    // kPathSlotBuildCost.
    std::string CostText(int slot) { return static_cast<GUIText*>(Slot(slot))->GetText(); }
    void Tap(float x, float y) { Click(x, y); }

    HudPath* path = nullptr;   // the in-game HUD's
    LoPathConstruction* window = nullptr;
};

TEST_F(PathTest, TheToolAlwaysOpensOnTileModeWithFootpaths)
{
    UsePointer(false);
    // The tool memory asks for the directional tab, yet the window must open on tab 0.
    hud->GetPointerStateBlock()->footpathTab = 1;
    fake->path.toolOpen = 1;
    fake->path.notEditor = 1;
    ASSERT_NE(OpenTool(), nullptr);
    EXPECT_EQ(window->GetTab(), 0);
    EXPECT_TRUE(window->IsFootpathKind());
    // Comparing the whole list fixes the order and also that opening sends nothing besides these
    // three commands.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"path begin", "path 14", "path 0"}));
    EXPECT_EQ(std::string(static_cast<GUIText*>(Slot(kWindowTitleText))->GetText()), Text("HUD_PATH_FOOTPATH"));
    EXPECT_TRUE(ToolEnabled(Slot(kPathSlotQueueType)));
    EXPECT_FALSE(ToolToggleOn(Slot(kPathSlotTab0)));
    // The tab in use is what the tool memory keeps when the window goes.
    window->SwitchTab(1);
    CloseTool();
    // The tab is written back as the tool closes. Opening does not obey it, as the first half of
    // the test shows.
    EXPECT_EQ(hud->GetPointerStateBlock()->footpathTab, 1);
    EXPECT_TRUE(fake->Called("path end"));
}

TEST_F(PathTest, InTheScenarioEditorTheQueueButtonStaysDisabled)
{
    UsePointer(false);
    fake->path.toolOpen = 1;
    fake->path.notEditor = 0;
    ASSERT_NE(OpenTool(), nullptr);
    EXPECT_FALSE(ToolEnabled(Slot(kPathSlotQueueType)));
    EXPECT_TRUE(ToolEnabled(Slot(kPathSlotPathType)));

    // A refresh works out the buttons' state again and must not bring the queue button back to
    // life.
    window->Step(kPathInputRefresh);
    EXPECT_FALSE(ToolEnabled(Slot(kPathSlotQueueType)));
}

TEST_F(PathTest, WithNoTileTheBuildButtonAsksForAPositionAndShowsNoCost)
{
    UsePointer(false);
    // With place left at 0 the tool has no tile to build on. The build button then stays visible
    // but disabled, and its label turns into a request in brackets.
    fake->path.placeCost = kMoneyNone;
    ASSERT_NE(OpenTool(), nullptr);
    EXPECT_FALSE(ToolShown(Slot(kPathSlotRemove)));
    EXPECT_FALSE(ToolShown(Slot(kPathSlotChange)));
    EXPECT_TRUE(ToolShown(Slot(kPathSlotBuild)));
    EXPECT_FALSE(ToolEnabled(Slot(kPathSlotBuild)));
    EXPECT_EQ(Label(kPathSlotBuild), "(" + Text("HUD_SCENERY_SELECT_POSITION") + ")");
    EXPECT_EQ(CostText(kPathSlotBuildCost), "");
}

TEST_F(PathTest, ACostOfNothingOrTheSentinelGivesNoCostTextAndNoColon)
{
    UsePointer(false);
    ASSERT_NE(OpenTool(), nullptr);
    const std::string build = Text("HUD_SCENERY_BUILD");
    // Both entries are spelled as int64_t because a braced list in a range loop needs one common
    // type.
    for (int64_t cost : {int64_t{0}, int64_t{kMoneyNone}}) {
        fake->path.place = 1;
        fake->path.placeCost = cost;
        window->Step(kPathInputRefresh);
        EXPECT_EQ(Label(kPathSlotBuild), build) << cost;
        EXPECT_EQ(CostText(kPathSlotBuildCost), "") << cost;
    }
    // The place flag is still 1 from the loop, so the cost is all that changes: 120 brings the
    // colon and a cost text.
    fake->path.placeCost = 120;
    window->Step(kPathInputRefresh);
    EXPECT_EQ(Label(kPathSlotBuild), build + ":");
    EXPECT_NE(CostText(kPathSlotBuildCost), "");
    EXPECT_TRUE(ToolEnabled(Slot(kPathSlotBuild)));
}

TEST_F(PathTest, AnUnknownTabIsLoggedAndBuildsNothing)
{
    UsePointer(false);
    ASSERT_NE(OpenTool(), nullptr);
    // Tabs 0 and 1 exist. For any other number the slots of the former tab must be emptied as
    // well, so the loop finds null from kPathSlotTabFirst to the end.
    window->SwitchTab(2);
    EXPECT_TRUE(log.Contains("LoPathConstruction Error : Unknown tab"));
    for (int slot = kPathSlotTabFirst; slot < kPathSlotCount; ++slot)
        EXPECT_EQ(Slot(slot), nullptr) << slot;
}

TEST_F(PathTest, ATwoFingerTouchArmsNoTap)
{
    UsePointer(false);
    ASSERT_NE(OpenTool(), nullptr);
    // Both fingers go down before the frame runs, so the tool meets them together and never sees a
    // single touch.
    const int first = Touch(400.0f, 60.0f);
    const int second = Touch(420.0f, 80.0f);
    Frame();
    EXPECT_FALSE(path->IsTapArmed());
    Lift(second);
    Lift(first);
    Frame();
    // One finger alone arms the tap again, which shows that the two-finger touch left no lasting
    // block.
    Touch(400.0f, 60.0f);
    Frame();
    EXPECT_TRUE(path->IsTapArmed());
}

TEST_F(PathTest, TheFirstTapSelectsATileAndASecondTapOnItBuilds)
{
    UsePointer(false);
    ASSERT_NE(OpenTool(), nullptr);
    // The picked tile comes from toolPick and not from where the tap lands, so two taps with the
    // same toolPick hit the same tile.
    fake->toolPickHit = true;
    fake->toolPick[0] = 640;
    fake->toolPick[1] = 320;
    fake->toolPick[2] = 112;
    // Plays the game's answer to a selected point: building is possible there and costs 100.
    // Without it the second tap would have nothing to build.
    fake->onPathPoint = [&](int32_t, int32_t) {
        fake->path.place = 1;
        fake->path.placeCost = 100;
    };
    // The park above the tutorial tip, which the tool's opening may bring over the lower middle.
    Tap(400.0f, 200.0f);
    EXPECT_TRUE(fake->Called("path point 640 320 112"));
    EXPECT_TRUE(path->IsCursorValid());
    // "path 9" is the build command. The first tap must send the point and stop at that.
    EXPECT_FALSE(fake->Called("path 9"));
    Tap(400.0f, 200.0f);
    EXPECT_TRUE(fake->Called("path 9"));
    // A tap elsewhere only moves the cursor.
    fake->calls.clear();
    // Moving x from 640 to 672 is one tile of 32 further. The log was cleared before, so the check
    // below sees this tap alone.
    fake->toolPick[0] = 672;
    Tap(440.0f, 200.0f);
    EXPECT_FALSE(fake->Called("path 9"));
}

TEST_F(PathTest, ARefusalWithoutALocationIsAPlainWarningAndAKindChangeKeepsQuiet)
{
    UsePointer(false);
    ASSERT_NE(OpenTool(), nullptr);
    // The same refusal answers both commands, so any difference in the result comes from how the
    // tool treats a kind change and a slope.
    fake->onPath = [&](int input) {
        if (input == kPathInputQueue || input == kPathInputSlopeUp) {
            fake->path.newError = 1;
            fake->path.result = -16382;
            fake->path.errorX = -1;
            std::snprintf(fake->path.errorText, sizeof fake->path.errorText, "Can't build this here\nIn the way");
        }
    };
    fake->path.notEditor = 1;
    // The refusal stays silent and the kind changes all the same: the title already speaks of a
    // queue line.
    Release(Slot(kPathSlotQueueType));
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutWarning));
    EXPECT_FALSE(window->IsFootpathKind());
    EXPECT_EQ(std::string(static_cast<GUIText*>(Slot(kWindowTitleText))->GetText()), Text("HUD_PATH_QUEUE_LINE"));
    window->SwitchTab(1);
    // The slope control needs its flag in the record and a refresh before the press, or the press
    // would meet a disabled button.
    fake->path.slopeUp = 1;
    window->Step(kPathInputRefresh);
    Release(Slot(kPathSlotSlope0 + 2));
    EXPECT_TRUE(fake->Called("path 8"));
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutWarning));
}

TEST_F(PathTest, AnEntryOfTheTypeSelectorChoosesThatType)
{
    UsePointer(false);
    ASSERT_NE(OpenTool(), nullptr);
    // A bare object with nothing but an ID is enough, because the choice is read from the ID: the
    // ending 2 becomes "path type 2", and the queue kind is then sent as "path 1".
    GUIObject entry;
    entry.SetID("PathQueueSelectorTarnelButtonSelector2");
    Release(&entry);
    EXPECT_TRUE(fake->Called("path type 2"));
    EXPECT_EQ(fake->calls.back(), "path 1");
    GUIObject none;
    none.SetID("PathPathSelectorTarnelButtonSelectorNone");
    const size_t before = fake->calls.size();
    Release(&none);
    // An ID ending in None names no type, so the log must not grow at all.
    EXPECT_EQ(fake->calls.size(), before);
}

TEST_F(PathTest, TheDirectionalTabSendsDirectionsAndBuildsTheNextPiece)
{
    UsePointer(false);
    ASSERT_NE(OpenTool(), nullptr);
    window->SwitchTab(1);
    EXPECT_TRUE(fake->Called("path 15"));
    EXPECT_EQ(window->GetContentHeight(), 157.0f);
    GUIObject* build = Slot(kPathSlotBuild);
    EXPECT_FALSE(ToolEnabled(build));
    EXPECT_EQ(std::string(ToolButtonLabelText(build)), "(" + Text("HUD_PATH_SELECT_START_POSITION") + ")");
    // Three states of an arrow are covered: 2 shows it disabled, 1 enabled, and the third entry,
    // left alone, keeps its arrow hidden.
    fake->path.arrows[0] = 2;
    fake->path.arrows[1] = 1;
    fake->path.build = 1;
    fake->path.removeLast = 1;
    fake->path.costShown = 120;
    // A frame is enough for the window to take over the changed record; no explicit refresh step
    // is sent.
    Frame();
    EXPECT_TRUE(ToolEnabled(build));
    EXPECT_FALSE(ToolEnabled(Slot(kPathSlotDirection0)));
    EXPECT_TRUE(ToolEnabled(Slot(kPathSlotDirection0 + 1)));
    EXPECT_FALSE(ToolShown(Slot(kPathSlotDirection0 + 2)));
    // The press goes to a separate hit slot and not to the arrow's own. Index 1 gives "path 3".
    Release(Slot(kPathSlotDirectionHit0 + 1));
    EXPECT_TRUE(fake->Called("path 3"));
    // Answers the extend command with a cost and a place, as a piece that was built would.
    fake->onPath = [&](int input) {
        if (input == kPathInputExtend) {
            fake->path.lastCost = 120;
            fake->path.costX = 100;
        }
    };
    Release(build);
    EXPECT_TRUE(fake->Called("path 10"));
    // Building must stay possible afterwards, so that a path can be laid piece by piece from the
    // same button.
    EXPECT_TRUE(path->IsBuildEnabled());
    Release(Slot(kPathSlotRemove));
    // On this tab removing sends "path 12". In tile mode the secondary click sends "path 11"
    // instead.
    EXPECT_TRUE(fake->Called("path 12"));
}

// ---- The pointer ------------------------------------------------------------------------------------------------

TEST_F(PathTest, WithThePointerHoverMovesTheCursorAClickBuildsAndASecondaryClickRemoves)
{
    UsePointer(true);
    ASSERT_NE(OpenTool(), nullptr);
    // In tile mode the pointer window is 50 high; the touch window on the directional tab is 157.
    EXPECT_EQ(window->GetContentHeight(), 50.0f);
    fake->toolPickHit = true;
    fake->toolPick[0] = 640;
    fake->toolPick[1] = 320;
    fake->onPathPoint = [&](int32_t, int32_t) {
        fake->path.place = 1;
        fake->path.remove = 1;
    };
    // The park above the tutorial tip, which the tool's opening may bring over the lower middle.
    engine->SetPointer({400.0f, 200.0f});
    Frame();
    // The last number is 0 because this test leaves toolPick[2] unset.
    EXPECT_EQ(fake->Count("path point 640 320 0"), 1);
    Frame();
    EXPECT_EQ(fake->Count("path point 640 320 0"), 1) << "the same point is not sent again";
    // The tile-mode buttons only show costs with the pointer: their release does nothing.
    Release(Slot(kPathSlotBuild));
    EXPECT_FALSE(fake->Called("path 9"));
    Click(400.0f, 200.0f);
    EXPECT_TRUE(fake->Called("path 9"));
    hud->OnSecondaryButtonDown();
    hud->OnSecondaryButtonUp();
    EXPECT_TRUE(fake->Called("path 11"));
    // A secondary press dragged beyond the drag distance removes nothing.
    fake->calls.clear();
    hud->OnSecondaryButtonDown();
    engine->SetPointer({460.0f, 200.0f});
    // The frame between moving and releasing lets the tool see the pointer 60 points away while
    // the button is down. That turns the press into a drag.
    Frame();
    hud->OnSecondaryButtonUp();
    EXPECT_FALSE(fake->Called("path 11"));
}

// A drag that crosses several tiles in one frame lays each tile it passed
// over, in order, and none twice.
TEST_F(PathTest, AQuickDragLaysEveryTileThePointerPassedOver)
{
    UsePointer(true);
    ASSERT_NE(OpenTool(), nullptr);
    fake->toolPickHit = true;
    // The division is cut to a whole tile: 400 / 32 is 12.5, so x becomes 12 * 32 = 384, and at
    // 560 it becomes 17 * 32 = 544.
    fake->toolPickAt = [](float px, float, int32_t* x, int32_t* y) {
        *x = static_cast<int32_t>(px / 32.0f) * 32;   // a tile each 32 points across
        *y = 320;
    };
    fake->onPathPoint = [&](int32_t, int32_t) { fake->path.place = 1; };
    engine->SetPointer({400.0f, 200.0f});
    Frame();
    const int slot = Touch(400.0f, 200.0f);
    Frame();
    // The press has already dealt with tile 12. Clearing the log here leaves tiles 13 to 17 to be
    // counted.
    fake->calls.clear();
    engine->SetPointer({560.0f, 200.0f});   // five tiles on in one frame
    MoveTouch(slot, 560.0f, 200.0f);
    Frame();
    Lift(slot);
    Frame();
    for (int tile = 13; tile <= 17; ++tile)
        EXPECT_EQ(fake->Count("path point " + std::to_string(tile * 32) + " 320 0"), 1) << "tile " << tile;
    // Five tiles give five builds: the starting tile is not laid again and lifting the finger adds
    // none.
    EXPECT_EQ(fake->Count("path 9"), 5);
}

// A press in the same frame as the move that brought the pointer to a new
// tile builds on that tile, not on the one the cursor stood on before.
TEST_F(PathTest, APressAsThePointerArrivesBuildsUnderThePointer)
{
    UsePointer(true);
    ASSERT_NE(OpenTool(), nullptr);
    fake->toolPickHit = true;
    fake->toolPickAt = [](float px, float, int32_t* x, int32_t* y) {
        *x = static_cast<int32_t>(px / 32.0f) * 32;
        *y = 320;
    };
    std::vector<int32_t> built;
    int32_t lastPoint = -1;
    // Remembers the last point sent, so that the handler below can tell which tile the cursor
    // stood on when a build came.
    fake->onPathPoint = [&](int32_t x, int32_t) {
        fake->path.place = 1;
        lastPoint = x;
    };
    fake->onPath = [&](int input) {
        if (input == 9)
            built.push_back(lastPoint);
    };
    engine->SetPointer({400.0f, 200.0f});
    Frame();
    // Makes sure that the cursor stands on tile 12 before the jump, or the test could not tell the
    // old tile from the new one.
    ASSERT_EQ(lastPoint, 12 * 32);
    // The move and the press are both made before the next frame. The tool must send the new point
    // first and build after it.
    engine->SetPointer({560.0f, 200.0f});
    const int slot = Touch(560.0f, 200.0f);
    Frame();
    Lift(slot);
    Frame();
    // Comparing the whole vector also demands exactly one build, at 17 * 32 = 544.
    EXPECT_EQ(built, std::vector<int32_t>{17 * 32}) << "built on the tile the pointer left";
}

} // namespace
