// The terraforming window on the fake facade: sizes and the area sent to
// the game, selecting a tile, the raise, lower, change and clear buttons
// with their costs, the finger drag that raises step by step, one warning
// for a refusal repeated in a drag, and the tab kept between openings.
#include <cstdio>
#include <string>

#include "../gui/fake_game_facade.h"
#include "construction_test_env.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "screens/construction/LoTerraform.h"
#include "screens/controls/LoTarnelButtonSelector.h"

namespace {

// A screen point over the park for taps and drags. The tile a tap selects comes from the fake's
// pick values and not from these coordinates.
constexpr float kParkX = 640.0f;
constexpr float kParkY = 420.0f;

// The layout manager creates and closes the window; the fixture just keeps a plain pointer to it.
// Slot, Label, TextOf and Grow dereference that pointer, so OpenWindow must have succeeded before
// they are used.
class TerraformTest : public ConstructionTest {
protected:
    void SetUp() override
    {
        ConstructionTest::SetUp();
        // The pick is in world units of 32 to a tile: 320 / 32 = 10 and 352 / 32 = 11, the tile
        // the tests expect after a tap. The height 48 is the start of the drag test.
        fake->pick.state = 1;
        fake->pick.x = 320;
        fake->pick.y = 352;
        fake->pick.z = 48;
    }
    // The window takes its first tab from the shared pointer state, so the tab is written there
    // before the window is created. The default of -1 leaves the stored tab alone, which the
    // reopening test depends on.
    LoTerraform* OpenWindow(int tab = -1)
    {
        if (tab >= 0)
            hud->GetPointerStateBlock()->landTab = tab;
        window = static_cast<LoTerraform*>(layouts().Create(kLayoutTerraform, false));
        return window;
    }
    // The frame lets the closing finish before the pointer is dropped, so a following OpenWindow
    // starts afresh.
    void CloseWindow()
    {
        layouts().CloseType(kLayoutTerraform);
        Frame();
        window = nullptr;
    }
    GUIObject* Slot(int slot) { return window->GetSlot(slot); }
    std::string Label(int slot) { return ToolButtonLabelText(Slot(slot)); }
    // The cast is unchecked, so this may be used just for slots that hold a GUIText, such as the
    // costs.
    std::string TextOf(int slot) { return static_cast<GUIText*>(Slot(slot))->GetText(); }
    // The slot is looked up anew for every press, so a button rebuilt by the press before is not
    // used through an old pointer.
    void Grow(int times)
    {
        for (int i = 0; i < times; ++i)
            Release(Slot(kTerraSlotLarger));
    }

    LoTerraform* window = nullptr;
};

TEST_F(TerraformTest, SizesStopAtSevenForLandAndWaterAndAtFiveForClearing)
{
    UsePointer(false);
    struct Case {
        int tab, most;
    };
    for (const Case c : {Case{kTerraLand, 7}, Case{kTerraWater, 7}, Case{kTerraClear, 5}}) {
        ASSERT_NE(OpenWindow(c.tab), nullptr);
        EXPECT_EQ(window->GetTab(), c.tab);
        // Going from size 1 to 7 takes six presses. The surplus ones must be ignored, and the same
        // goes for the ten presses back down.
        Grow(10);
        EXPECT_EQ(window->GetToolSize(), c.most) << c.tab;
        EXPECT_FALSE(ToolEnabled(Slot(kTerraSlotLarger))) << c.tab;
        EXPECT_TRUE(ToolEnabled(Slot(kTerraSlotSmaller))) << c.tab;
        for (int i = 0; i < 10; ++i)
            Release(Slot(kTerraSlotSmaller));
        EXPECT_EQ(window->GetToolSize(), 1) << c.tab;
        EXPECT_FALSE(ToolEnabled(Slot(kTerraSlotSmaller))) << c.tab;
        CloseWindow();
    }
}

TEST_F(TerraformTest, SizeSixDropsToFiveOnTheClearTab)
{
    UsePointer(false);
    ASSERT_NE(OpenWindow(kTerraLand), nullptr);
    // Five presses from size 1 give 6, which land allows but clearing, with its limit of 5, does
    // not.
    Grow(5);
    ASSERT_EQ(window->GetToolSize(), 6);
    Release(window->GetTabButton(kTerraClear));
    EXPECT_EQ(window->GetTab(), kTerraClear);
    EXPECT_EQ(window->GetToolSize(), 5);
    EXPECT_TRUE(fake->Called("clear begin"));
    EXPECT_EQ(window->GetWindowWidth(), 88.0f);
    EXPECT_EQ(window->GetContentHeight(), 68.0f);
}

TEST_F(TerraformTest, TheAreaStartsHalfTheSizeBeforeTheSelectedTile)
{
    UsePointer(false);
    ASSERT_NE(OpenWindow(kTerraLand), nullptr);
    Click(kParkX, kParkY);
    ASSERT_TRUE(window->HasPosition());
    EXPECT_EQ(window->GetTileX(), 10);
    EXPECT_EQ(window->GetTileY(), 11);
    struct Case {
        int size, half;
    };
    // The offset is (size - 1) / 2 in whole numbers, so even sizes lean to one side: size 4 starts
    // one tile before the selected one, and so does size 3.
    for (const Case c : {Case{2, 0}, Case{3, 1}, Case{4, 1}, Case{5, 2}, Case{6, 2}, Case{7, 3}}) {
        // The recorded calls are emptied so that a match can come from this press alone and not
        // from an earlier size.
        fake->calls.clear();
        Release(Slot(kTerraSlotLarger));
        ASSERT_EQ(window->GetToolSize(), c.size);
        EXPECT_TRUE(fake->Called("land area 10 11 " + std::to_string(c.size) + " 2 " + std::to_string(c.half)))
            << c.size;
        EXPECT_EQ(window->GetPreviewCells(), c.size * c.size);
    }
    // The clearing tool is given the area's first tile.
    Release(window->GetTabButton(kTerraClear));
    fake->calls.clear();
    // Switching tabs cut size 7 to 5, and this press makes it 4. Half of that rounds to 1, so the
    // first tile is 10 - 1 = 9 and 11 - 1 = 10.
    Release(Slot(kTerraSlotSmaller));
    EXPECT_TRUE(fake->Called("clear area 9 10 4"));
}

TEST_F(TerraformTest, WithoutAPositionOnlyTheHintShowsAndATapShowsTheCosts)
{
    UsePointer(false);
    // A cost counts once its valid field is set, so both are given before the window opens and the
    // labels can show amounts.
    fake->land.raiseCostValid = 1;
    fake->land.raiseCost = 200;
    fake->land.lowerCostValid = 1;
    fake->land.lowerCost = 150;
    ASSERT_NE(OpenWindow(kTerraLand), nullptr);
    EXPECT_TRUE(ToolShown(Slot(kTerraSlotHint)));
    EXPECT_FALSE(ToolEnabled(Slot(kTerraSlotHint)));
    EXPECT_EQ(Label(kTerraSlotHint), "(" + Text("HUD_SCENERY_SELECT_POSITION") + ")");
    EXPECT_FALSE(ToolShown(Slot(kTerraSlotRaise)));
    EXPECT_FALSE(ToolShown(Slot(kTerraSlotLower)));
    Click(kParkX, kParkY);
    EXPECT_FALSE(ToolShown(Slot(kTerraSlotHint)));
    EXPECT_TRUE(ToolShown(Slot(kTerraSlotRaise)));
    // The colon belongs to the label when a cost follows it; without money the same label ends
    // without one.
    EXPECT_EQ(Label(kTerraSlotRaise), Text("HUD_TERRAFORM_RAISE") + ":");
    EXPECT_NE(TextOf(kTerraSlotRaiseCost), "");
    EXPECT_NE(TextOf(kTerraSlotLowerCost), "");
    // In a park without money the labels stand alone, centred, without costs.
    fake->GetStatus()->noMoneyOrEditor = 1;
    // The window is closed and opened again so that it is built under the changed status, and the
    // tap is repeated because the new window has no position yet.
    CloseWindow();
    ASSERT_NE(OpenWindow(kTerraLand), nullptr);
    Click(kParkX, kParkY);
    EXPECT_EQ(Label(kTerraSlotRaise), Text("HUD_TERRAFORM_RAISE"));
    EXPECT_EQ(TextOf(kTerraSlotRaiseCost), "");
}

TEST_F(TerraformTest, WithBothApplyFlagsOffTheChangeButtonIsHidden)
{
    UsePointer(false);
    // A style cost is on offer from the start, so the button's absence below comes from the apply
    // flags and not from a missing price.
    fake->land.styleFlags = 1;
    fake->land.styleCost = 40;
    ASSERT_NE(OpenWindow(kTerraLand), nullptr);
    Click(kParkX, kParkY);
    EXPECT_FALSE(window->GetApplySurface());
    EXPECT_FALSE(ToolShown(Slot(kTerraSlotChange)));
    // Choosing a surface style in its selector switches applying the surface on.
    GUIView* entry = GUIView::Cast(gui().SpawnObject(kGUITypeView, 5));
    ASSERT_NE(entry, nullptr);
    // The window recognises a choice by the entry's ID, so a plain view with the right name does
    // the work of the selector: the trailing 3 becomes "surface 3".
    entry->SetID("TerraformLandBaseSelectorTarnelButtonSelector3");
    Release(entry);
    EXPECT_TRUE(fake->Called("surface 3"));
    EXPECT_TRUE(window->GetApplySurface());
    EXPECT_TRUE(ToolShown(Slot(kTerraSlotChange)));
    EXPECT_EQ(Label(kTerraSlotChange), Text("HUD_TERRAFORM_CHANGE") + ":");
    // The selector's none entry switches it off again.
    entry->SetID("TerraformLandBaseSelectorTarnelButtonSelectorNone");
    Release(entry);
    EXPECT_FALSE(window->GetApplySurface());
    EXPECT_FALSE(ToolShown(Slot(kTerraSlotChange)));
    // This view belongs to no layout, so the test that spawned it must destroy it.
    gui().DestroyObject(entry);
}

TEST_F(TerraformTest, TheStyleSelectorsShowEveryStylesPicture)
{
    UsePointer(false);
    // Surface and edge pictures get separate number ranges, 1000 and 2000 upward, so a swapped
    // table or a shifted index shows up as a wrong image number.
    for (int i = 0; i < kLandStyleIcons; ++i)
        fake->land.surfaceIcons[i].aImageIds[0] = 1000u + static_cast<uint32_t>(i);
    for (int i = 0; i < kLandEdgeIcons; ++i)
        fake->land.edgeIcons[i].aImageIds[0] = 2000u + static_cast<uint32_t>(i);
    ASSERT_NE(OpenWindow(kTerraLand), nullptr);
    struct Case {
        int slot, count;
        uint32_t firstImage;
    };
    for (const Case c : {Case{kTerraSlotSurfaceStyle, kLandStyleIcons, 1000u}, Case{kTerraSlotEdgeStyle, kLandEdgeIcons, 2000u}}) {
        Release(Slot(c.slot));
        auto* selector = static_cast<LoTarnelButtonSelector*>(layouts().FindType(kLayoutTarnelButtonSelector));
        ASSERT_NE(selector, nullptr) << c.slot;
        ASSERT_EQ(selector->GetCount(), c.count);
        for (int k = 0; k < c.count; ++k) {
            ASSERT_NE(selector->GetEntry(k), nullptr);
            const GameIcon* icon = selector->GetEntry(k)->GetImageList();
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->set.aImageIds[0], c.firstImage + static_cast<uint32_t>(k)) << c.slot << " " << k;
        }
        // The selector is closed before the next pass, so that FindType cannot return the surface
        // selector when the edge one is wanted.
        layouts().CloseType(kLayoutTarnelButtonSelector);
        Frame();
    }
}

TEST_F(TerraformTest, EachStylePictureStaysInItsButtonAndClearOfTheCornerPad)
{
    UsePointer(false);
    ASSERT_NE(OpenWindow(kTerraLand), nullptr);
    Frame();
    // The picture positions are read from this second fake's calls, so it must exist before the
    // slots are drawn.
    FakeGameFacade drawn;
    struct Rect {
        Vector2 min, max;
    };
    auto bounds = [](GUIObject* object) {
        Rect r;
        object->GetBounds(r.min, r.max, false);
        return r;
    };
    // Draws one slot and turns the recorded icon call, given as x, y, width and height, into a
    // rectangle. Calls without all five numbers are skipped, and the last match wins if there are
    // several.
    auto picture = [&](int slot) {
        drawn.calls.clear();
        Slot(slot)->Draw();
        Rect r;
        for (const std::string& call : drawn.calls) {
            int animate = 0;
            int x = 0;
            int y = 0;
            int w = 0;
            int h = 0;
            if (std::sscanf(call.c_str(), "icon %d %d %d %d %d", &animate, &x, &y, &w, &h) == 5)
                r = Rect{Vector2{static_cast<float>(x), static_cast<float>(y)},
                         Vector2{static_cast<float>(x + w), static_cast<float>(y + h)}};
        }
        return r;
    };
    // The comparisons are strict, so rectangles that merely share an edge do not count as
    // overlapping.
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const Rect pictures[2] = {picture(kTerraSlotSurfaceStyle), picture(kTerraSlotEdgeStyle)};
    for (int s = 0; s < 2; ++s) {
        // An empty rectangle could pass the overlap checks without proving anything, so a real
        // width is demanded first.
        ASSERT_GT(pictures[s].max.x - pictures[s].min.x, 0.0f) << s;
        // Adding s relies on the edge style slot following directly after the surface style slot;
        // the four corner slots must be consecutive too.
        const Rect button = bounds(Slot(kTerraSlotSurfaceStyle + s));
        EXPECT_GE(pictures[s].min.x, button.min.x) << s;
        EXPECT_LE(pictures[s].max.x, button.max.x) << s;
        EXPECT_GE(pictures[s].min.y, button.min.y) << s;
        EXPECT_LE(pictures[s].max.y, button.max.y) << s;
        for (int c = 0; c < 4; ++c)
            EXPECT_FALSE(overlap(pictures[s], bounds(Slot(kTerraSlotCorner0 + c)))) << s << " corner " << c;
    }
    EXPECT_FALSE(overlap(pictures[0], pictures[1]));
}

TEST_F(TerraformTest, AFingerDragUpRaisesEightUnitsAStepUntilAStepFails)
{
    UsePointer(false);
    int raised = 0;
    // The fake's land tool lets three raises through, to 56, 64 and 72, and refuses from the
    // fourth on. Lowering is ignored.
    fake->onLand = [&](bool raise) {
        if (!raise)
            return;
        if (raised == 3) {
            fake->land.status = kLandToolFailed;
            std::snprintf(fake->land.errorText, sizeof fake->land.errorText, "Too high");
            return;
        }
        ++raised;
        fake->land.changeZ = 48 + 8 * raised;
    };
    ASSERT_NE(OpenWindow(kTerraLand), nullptr);
    Click(kParkX, kParkY);
    ASSERT_EQ(window->GetSelectedZ(), 48);
    // The drag starts on the selected point, away from the arrows.
    fake->land.centreX = 10;
    fake->land.centreY = 10;
    const int slot = Touch(kParkX, kParkY);
    Frame();
    // The facade's length is the display length here; the drag takes half of it.
    MoveTouch(slot, kParkX, kParkY + 34.0f);
    Frame();
    // A move of 34 counts as 17 units of height, which holds two whole steps of 8: 48 + 16 = 64.
    EXPECT_EQ(fake->Count("raise"), 2);
    EXPECT_EQ(window->GetSelectedZ(), 64);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutWarning));
    MoveTouch(slot, kParkX, kParkY + 80.0f);
    Frame();
    // The third step went, the fourth failed: one warning, and the loop stopped there.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(window->GetSelectedZ(), 72);
    // A move of 80 counts as 40, or five steps. Two were done before, the third succeeds and the
    // fourth is refused, so the fifth is never tried and the count stops at 4.
    EXPECT_EQ(fake->Count("raise"), 4);
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutWarning));
    // The first warning is closed so that a second one would be noticed below.
    layouts().CloseType(kLayoutWarning);
    Frame();
    // The same refusal again in the same drag is not shown twice.
    MoveTouch(slot, kParkX, kParkY + 90.0f);
    Frame();
    // The drag does try the step again, which brings the count to 5; it is just the repeated
    // message that is held back.
    EXPECT_EQ(fake->Count("raise"), 5);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutWarning));
    Lift(slot);
    Frame();
}

TEST_F(TerraformTest, TheWaterTabReopensOnWater)
{
    UsePointer(false);
    ASSERT_NE(OpenWindow(kTerraLand), nullptr);
    Release(window->GetTabButton(kTerraWater));
    EXPECT_TRUE(fake->Called("water begin"));
    EXPECT_EQ(window->GetWindowWidth(), 88.0f);
    CloseWindow();
    EXPECT_TRUE(fake->Called("land end"));
    EXPECT_TRUE(fake->Called("area end"));
    // No tab is passed, so the window has to find water in the state kept from before it was
    // closed.
    ASSERT_NE(OpenWindow(), nullptr);
    EXPECT_EQ(window->GetTab(), kTerraWater);
    // The toggle reads the other way round from what one may expect: it is off for the tab being
    // shown and on for the others.
    EXPECT_FALSE(ToolToggleOn(window->GetTabButton(kTerraWater)));
    EXPECT_TRUE(ToolToggleOn(window->GetTabButton(kTerraLand)));
}

TEST_F(TerraformTest, AnUnknownTabIsLoggedAndBuildsNothing)
{
    UsePointer(false);
    ASSERT_NE(OpenWindow(kTerraLand), nullptr);
    // The valid tab's controls exist at this point, so the null slots below show that they were
    // removed and that nothing took their place.
    window->SetTab(3, 0, 0);
    EXPECT_TRUE(log.Contains("LoTerraform Error : Unknown tab"));
    for (int slot = kTerraSlotTabFirst; slot < kTerraSlotPreview; ++slot)
        EXPECT_EQ(Slot(slot), nullptr) << slot;
}

TEST_F(TerraformTest, InTheEditorSizeOneShrinksIntoDragMode)
{
    UsePointer(false);
    fake->GetStatus()->noMoneyOrEditor = 1;
    ASSERT_NE(OpenWindow(kTerraLand), nullptr);
    EXPECT_FALSE(ToolEnabled(Slot(kTerraSlotSmaller)));
    // Size 1 can shrink further once a position is selected, so the tap has to come before the
    // press.
    Click(kParkX, kParkY);
    EXPECT_TRUE(ToolEnabled(Slot(kTerraSlotSmaller)));
    Release(Slot(kTerraSlotSmaller));
    EXPECT_TRUE(window->IsDragMode());
    EXPECT_TRUE(fake->Called("land dragging"));
    // Drag mode previews 25 cells, the same as a 5 x 5 area, although the size was 1. Leaving it
    // with the larger button returns to size 1 and does not go on to 2.
    EXPECT_EQ(window->GetPreviewCells(), 25);
    Release(Slot(kTerraSlotLarger));
    EXPECT_FALSE(window->IsDragMode());
    EXPECT_EQ(window->GetToolSize(), 1);
}

TEST_F(TerraformTest, TurningTheViewTurnsTheChosenCorner)
{
    UsePointer(false);
    ASSERT_NE(OpenWindow(kTerraLand), nullptr);
    Release(Slot(kTerraSlotCorner0 + 3));
    EXPECT_TRUE(window->IsSingleCorner());
    EXPECT_EQ(window->GetCorner(), 3);
    // A single corner is reported as size 0, below the smallest area, and the chosen corner's own
    // button is disabled.
    EXPECT_EQ(window->GetToolSize(), 0);
    EXPECT_FALSE(ToolEnabled(Slot(kTerraSlotCorner0 + 3)));
    fake->rotation = 1;
    // The window notices the turn during its update, so a frame must pass. Corner 3 moves on by
    // one and wraps round to 0; turning back restores 3.
    Frame();
    EXPECT_EQ(window->GetCorner(), 0);
    fake->rotation = 0;
    Frame();
    EXPECT_EQ(window->GetCorner(), 3);
}

} // namespace
