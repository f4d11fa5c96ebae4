// The scenery tool and its window on the fake facade: the remembered item
// of a tab, the height controls, colours, placing by two taps, the height
// drag of a finger, the modes and the texts with and without money.
#include <string>

#include "construction_test_env.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "screens/construction/HudScenery.h"
#include "screens/construction/LoScenerySelector.h"

namespace {

// A park point far from the window, where the fake's picks land.
constexpr float kParkX = 640.0f;
constexpr float kParkY = 420.0f;

// Fixture for the scenery tool. A test fills the fake's item list, calls OpenTool and then drives
// the tool through its window's slots and taps in the park. The scenery and window pointers are
// borrowed from the HUD and the layouts, and serve only while the tool is open.
class SceneryTest : public ConstructionTest {
protected:
    void SetUp() override
    {
        ConstructionTest::SetUp();
        InGameHud();   // first: it starts with a fresh tool memory
        fake->pick.state = 1;
        // The pick lies 5 and 7 units inside a square whose corner is at 64, 96. The tool rounds
        // down to that corner, which is why the placing test expects "64 96" in the recorded
        // calls.
        fake->pick.x = 64 + 5;
        fake->pick.y = 96 + 7;
        // This is the base height of the item. It also sets how far down a height offset may go:
        // -16.
        fake->pick.z = 16;
    }
    LoScenerySelector* OpenTool()
    {
        InGameHud().OpenScenery();
        // The tool is created by OpenScenery, so the global is read only after that call.
        scenery = g_pHudScenery;
        window = Open<LoScenerySelector>(kLayoutScenerySelector);
        return window;
    }
    void CloseTool()
    {
        InGameHud().CloseScenery();
        scenery = nullptr;
    }
    GUIObject* Slot(int slot) { return window->GetSlot(slot); }
    std::string Label(int slot) { return ToolButtonLabelText(Slot(slot)); }
    // The cast is unchecked, so this is only for slots that hold a plain text, such as the name
    // and the cost. Button texts go through Label.
    std::string TextOf(int slot) { return static_cast<GUIText*>(Slot(slot))->GetText(); }
    // The default point is fixed, so two calls in a row are two taps on the same spot, which the
    // tool takes as a request to place.
    void Tap(float x = kParkX, float y = kParkY) { Click(x, y); }
    // Heights above and below the item wherever it stands.
    void HeightsAround()
    {
        // Each placement the fake receives sets the next heights around its z. At z = 16 they are
        // 24 and 8; at z = 4 the lower one is held at 0 instead of -4.
        fake->onScenery = [this](int32_t z, uint8_t) {
            fake->placement.nextHeightAbove = static_cast<int16_t>(z + 8);
            fake->placement.nextHeightBelow = static_cast<int16_t>(z - 8 > 0 ? z - 8 : 0);
        };
    }

    HudScenery* scenery = nullptr;   // the in-game HUD's
    LoScenerySelector* window = nullptr;
};

TEST_F(SceneryTest, TheRememberedItemOfATabIsSelectedWithinTheItemCount)
{
    UsePointer(false);
    struct Case {
        int remembered, items, selected;
    };
    // The remembered index is clamped to the list. Of 5 items, 2 stays 2, both 5 and 9 become the
    // last index 4, and -1 becomes 0. With no items the result is -1, meaning no selection.
    const Case cases[] = {{2, 5, 2}, {5, 5, 4}, {9, 5, 4}, {-1, 5, 0}, {0, 0, -1}};
    for (const Case& c : cases) {
        fake->sceneryList = SceneryItemList{};
        for (int i = 0; i < c.items; ++i)
            fake->AddScenery(0, ("Item " + std::to_string(i)).c_str());
        // With zero items AddScenery does not run, so the tab count is set by hand to keep the tab
        // present in the empty case.
        fake->sceneryList.tabCount = 1;
        // Status value 0 holds the item remembered for tab 0. It is set before the tool opens,
        // which is when the selection is made from it.
        hud->SetStatusValue(0, c.remembered);
        ASSERT_NE(OpenTool(), nullptr);
        EXPECT_EQ(window->GetItemCount(), c.items) << c.remembered;
        EXPECT_EQ(scenery->m_iItem, c.selected) << c.remembered << " of " << c.items;
        if (c.selected < 0) {
            // An empty tab: no item, the build button asks for a position and is disabled.
            EXPECT_FALSE(ToolEnabled(Slot(kScenerySlotBuild)));
            EXPECT_EQ(Label(kScenerySlotBuild), "(" + Text("HUD_SCENERY_SELECT_POSITION") + ")");
        } else {
            EXPECT_EQ(TextOf(kScenerySlotName), "Item " + std::to_string(c.selected));
        }
        CloseTool();
        Frame();
    }
}

TEST_F(SceneryTest, ChoosingAnItemRemembersItForItsTabAndCopiesItsProperties)
{
    UsePointer(false);
    for (int i = 0; i < 3; ++i)
        fake->AddScenery(0, "Bench");
    SceneryPickerEntry& lamp = fake->AddScenery(1, "Lamp", 220, 1);
    lamp.flags[2] = 1;   // fixed height
    lamp.flags[5] = 1;   // repairable
    // Each bit stands for one colour button: 3 is bits 0 and 1, so the first two colours are shown
    // and the third is not.
    lamp.colourMask = 3;
    ASSERT_NE(OpenTool(), nullptr);
    EXPECT_EQ(window->GetTabButtonCount(), 2);
    // Tab slots follow each other from kScenerySlotTab0, so adding 1 reaches the second tab.
    Release(window->GetSlot(kScenerySlotTab0 + 1));
    EXPECT_EQ(window->GetTab(), 1);
    EXPECT_EQ(scenery->m_iItem, 0);
    EXPECT_EQ(scenery->m_uKind, 1);
    EXPECT_EQ(scenery->m_iPrice, 220);
    EXPECT_FALSE(scenery->TakesHeight());
    EXPECT_TRUE(ToolShown(Slot(kScenerySlotRepair)));
    EXPECT_TRUE(ToolShown(Slot(kScenerySlotColour1)));
    EXPECT_TRUE(ToolShown(Slot(kScenerySlotColour2)));
    EXPECT_FALSE(ToolShown(Slot(kScenerySlotColour3)));

    Release(window->GetSlot(kScenerySlotTab0));
    Event(window->GetItem(2), kGUIEventPressed);
    Release(window->GetItem(2));
    EXPECT_EQ(scenery->m_iItem, 2);
    // The choice is written to the status value of tab 0 at once, while the tool is still open.
    EXPECT_EQ(hud->GetStatusValue(0), 2);
}

TEST_F(SceneryTest, TappingTheSelectedItemResetsRaiseLowerGroundAndMatch)
{
    UsePointer(false);
    fake->AddScenery(0, "Tree");
    fake->AddScenery(0, "Bush");
    // Raise needs a next height above the item. Without this the tap would leave the raise button
    // no known height to go to.
    HeightsAround();
    ASSERT_NE(OpenTool(), nullptr);
    Tap();
    ASSERT_TRUE(scenery->m_bValid);
    Release(Slot(kScenerySlotRaise));
    EXPECT_TRUE(scenery->m_bHeightLock);
    EXPECT_NE(scenery->m_iOffset, 0);
    // Both modes are switched on directly in the tool, so the reset has something to undo whatever
    // the buttons allow.
    scenery->m_bMatch = true;
    scenery->m_bGround = true;

    const int selected = scenery->m_iItem;
    Event(window->GetItem(selected), kGUIEventPressed);
    Release(window->GetItem(selected));
    EXPECT_EQ(scenery->m_iItem, selected);
    EXPECT_FALSE(scenery->m_bHeightLock);
    EXPECT_FALSE(scenery->m_bMatch);
    EXPECT_FALSE(scenery->m_bGround);
    EXPECT_EQ(scenery->m_iOffset, 0);
    // The toggle state is the reverse of the mode: the button reads as on while the mode is off.
    // The repair and repaint tests rely on the same rule when they set a toggle to false before
    // the release.
    EXPECT_TRUE(ToolToggleOn(Slot(kScenerySlotMatch)));
    EXPECT_TRUE(ToolToggleOn(Slot(kScenerySlotGround)));
}

TEST_F(SceneryTest, TheNoneEntryOfTheColourSelectorChangesNoColour)
{
    UsePointer(false);
    fake->AddScenery(0, "Fountain").colourMask = 1;
    ASSERT_NE(OpenTool(), nullptr);
    const int before = scenery->m_aiColours[0];
    Release(Slot(kScenerySlotColour1));
    // This view stands in for an entry of the colour selector. The tool tells the entries apart by
    // their ID, so one view with its ID changed can play two of them.
    GUIView* none = GUIView::Cast(gui().SpawnObject(kGUITypeView, 5));
    ASSERT_NE(none, nullptr);
    none->SetID("ScenerySelectorColourSelectorNone");
    Release(none);
    EXPECT_EQ(scenery->m_aiColours[0], before);

    none->SetID("ScenerySelectorColourSelector5");
    Release(none);
    // The colour is read from the number at the end of the ID, so "...Selector5" gives colour 5.
    EXPECT_EQ(scenery->m_aiColours[0], 5);
    // The test spawned the view itself and so has to destroy it.
    gui().DestroyObject(none);
    // The colours go back to the tool memory when the tool ends.
    CloseTool();
    EXPECT_EQ(hud->GetPointerStateBlock()->sceneryColours[0], 5);
}

TEST_F(SceneryTest, ATapShowsTheGhostAndASecondTapOnTheSameSpotPlacesIt)
{
    UsePointer(false);
    fake->AddScenery(0, "Statue", 300);
    ASSERT_NE(OpenTool(), nullptr);
    EXPECT_TRUE(fake->Called("scenery begin"));
    // The calls made while opening are dropped, so the checks below see only what the taps cause.
    fake->calls.clear();
    Tap();
    // The last number is the flags of the call: 1 for the ghost and 0 for the real placement. The
    // first tap must send only the former.
    EXPECT_TRUE(fake->Called("scenery 64 96 16 1"));   // the ghost
    EXPECT_TRUE(scenery->m_bValid);
    EXPECT_TRUE(ToolEnabled(Slot(kScenerySlotBuild)));
    EXPECT_EQ(Label(kScenerySlotBuild), Text("HUD_SCENERY_BUILD") + ":");
    EXPECT_FALSE(fake->Called("scenery 64 96 16 0"));
    Tap();
    EXPECT_TRUE(fake->Called("scenery 64 96 16 0"));    // placed for real

    // A refusal shows the game's text as a warning.
    fake->calls.clear();
    // Only calls without the kSceneryProbe bit are refused; the others keep the fake's normal
    // answer.
    fake->onScenery = [this](int32_t, uint8_t flags) {
        if ((flags & kSceneryProbe) == 0) {
            fake->placement.status = kSceneryPlacementRefused;
            fake->placement.errorCode = -16382;
            std::snprintf(fake->placement.errorText, sizeof fake->placement.errorText, "Not enough room");
        }
    };
    // While this flag is set the tool keeps a refusal to itself, so it is cleared before the
    // rotation makes the tool try the placement again.
    scenery->m_bSuppressError = false;
    Release(Slot(kScenerySlotRotate));
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutWarning));
    EXPECT_FALSE(scenery->m_bValid);
}

TEST_F(SceneryTest, HeightDragOffsetsAreMultiplesOfEightNeverBelowMinusTheBase)
{
    UsePointer(false);
    fake->AddScenery(0, "Arch");
    // The game finds the next height 8 above wherever the item stands, and always something below.
    fake->onScenery = [this](int32_t z, uint8_t) {
        fake->placement.nextHeightAbove = static_cast<int16_t>(z + 8);
        fake->placement.nextHeightBelow = -1;
    };
    ASSERT_NE(OpenTool(), nullptr);
    Tap();
    ASSERT_TRUE(scenery->m_bValid);
    // The finger goes down where the tap has just shown the ghost, and that makes it a height
    // drag.
    const int slot = Touch(kParkX, kParkY);
    Frame();
    ASSERT_TRUE(scenery->m_bHeightDrag);
    for (float dy : {3.0f, 13.0f, 29.0f, 5.0f, -11.0f, -40.0f, -7.0f, -200.0f}) {
        MoveTouch(slot, kParkX, kParkY + dy);
        Frame();
        EXPECT_EQ(scenery->m_iOffset % 8, 0) << dy;
        // The offset counts from the base height, so this keeps the item's height at zero or
        // above. With a base of 16 the lowest offset is -16, which the move of -200 reaches.
        EXPECT_GE(scenery->m_iOffset, -scenery->m_iZ) << dy;
    }
    EXPECT_EQ(scenery->m_iOffset, -16);
    MoveTouch(slot, kParkX, kParkY + 17.0f);
    Frame();
    // The offset follows the finger's distance from where it went down and not the whole path.
    // After the far move down to -200, a position of 17 still gives 24.
    EXPECT_EQ(scenery->m_iOffset, 24);   // the first move up started from the next height up
    EXPECT_TRUE(scenery->m_bHeightLock);
    Lift(slot);
    Frame();
    EXPECT_FALSE(scenery->m_bHeightDrag);
    // The drag moved the finger: no item was placed.
    EXPECT_FALSE(fake->Called("scenery 64 96 32 8"));
}

TEST_F(SceneryTest, ARepairPickWithoutATargetAsksForAnItemAgain)
{
    UsePointer(false);
    fake->AddScenery(0, "Litter bin", 100, 1).flags[5] = 1;
    ASSERT_NE(OpenTool(), nullptr);
    fake->repair.canAct = 1;
    fake->repair.kind = 8;
    std::snprintf(fake->repair.name, sizeof fake->repair.name, "Litter bin");
    ASSERT_TRUE(ToolShown(Slot(kScenerySlotRepair)));
    // The toggle must be off at the release for the mode to switch on.
    ToolToggle(Slot(kScenerySlotRepair), false);
    Release(Slot(kScenerySlotRepair));
    EXPECT_TRUE(scenery->m_bRepair);
    EXPECT_TRUE(fake->Called("repair begin"));
    Tap();
    EXPECT_TRUE(scenery->m_bRepairTarget);
    EXPECT_TRUE(ToolEnabled(Slot(kScenerySlotRepairButton)));
    EXPECT_EQ(Label(kScenerySlotRepairButton), Text("HUD_SCENERY_FIX"));

    // From now on the fake reports nothing to repair at the picked point. The tap must drop the
    // old target and not keep it for the repair button.
    fake->repair.canAct = 0;
    Tap(kParkX + 64.0f, kParkY);
    EXPECT_FALSE(scenery->m_bRepairTarget);
    EXPECT_TRUE(fake->Called("repair clear"));
    EXPECT_FALSE(ToolEnabled(Slot(kScenerySlotRepairButton)));
    EXPECT_EQ(Label(kScenerySlotRepairButton), "(" + Text("HUD_SCENERY_SELECT_ITEM_TO_REPAIR") + ")");
}

TEST_F(SceneryTest, WithoutMoneyNoCostTextsAndNoColons)
{
    UsePointer(false);
    fake->AddScenery(0, "Hedge", 500);
    fake->GetStatus()->noMoneyOrEditor = 1;
    ASSERT_NE(OpenTool(), nullptr);
    Tap();
    ASSERT_TRUE(scenery->m_bValid);
    // The colon announces a cost after the label. Without money no cost follows, so the label
    // stands bare.
    EXPECT_EQ(Label(kScenerySlotBuild), Text("HUD_SCENERY_BUILD"));
    EXPECT_FALSE(ToolShown(Slot(kScenerySlotCost)));
}

TEST_F(SceneryTest, WithThePointerTheCostLineNamesTheMode)
{
    UsePointer(true);
    engine->SetPointer({900.0f, 600.0f});
    fake->AddScenery(0, "Flower bed", 120);
    ASSERT_NE(OpenTool(), nullptr);
    EXPECT_FALSE(window->IsExpanded());
    // rfind with position 0 matches only at the start, so this checks that the line begins with
    // the cost label and leaves the amount open.
    EXPECT_EQ(TextOf(kScenerySlotCost).rfind(Text("HUD_COST") + ": ", 0), 0u);
    fake->GetStatus()->noMoneyOrEditor = 1;
    // The window is updated by hand, so the changed status reaches the cost line without a frame
    // being run.
    window->Update(0.0f);
    EXPECT_EQ(TextOf(kScenerySlotCost), Text("HUD_SCENERY_BUILD"));
    ToolToggle(Slot(kScenerySlotRepaint), false);
    Release(Slot(kScenerySlotRepaint));
    window->Update(0.0f);
    EXPECT_TRUE(scenery->m_bRepaint);
    EXPECT_EQ(TextOf(kScenerySlotCost), Text("HUD_SCENERY_REPAINT"));
}

TEST_F(SceneryTest, ClosingTheToolLeavesNoGhostAndEndsTheGameTool)
{
    UsePointer(false);
    fake->AddScenery(0, "Tree");
    ASSERT_NE(OpenTool(), nullptr);
    Tap();
    // One turn from the fresh tool memory makes the rotation 1. Closing has to write it back, as
    // the last check reads it from the HUD's block and not from the tool.
    scenery->RotateForward();
    CloseTool();
    Frame();
    EXPECT_TRUE(fake->Called("scenery end"));
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutScenerySelector));
    EXPECT_EQ(hud->GetPointerStateBlock()->sceneryRotation, 1);
}

} // namespace
