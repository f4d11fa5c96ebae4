// The ride selector and the track design placement window on the fake
// facade: the tabs and entries from the ride list, choosing and creating a
// ride, the designs of an entry, the research page, and placing a design by
// tap and by the hovering pointer until it is built.
#include <string>

#include "../hud/recording_layout.h"
#include "construction_test_env.h"
#include "gui/GUIText.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudScreen.h"
#include "screens/construction/LoRideConstruction.h"
#include "screens/construction/LoRideDesignPlace.h"
#include "screens/construction/LoRideSelector.h"

namespace {

class RideSelectorTest : public ConstructionTest {
protected:
    LoRideSelector* OpenSelector()
    {
        MakeRide(true);
        selector = Open<LoRideSelector>(kLayoutRideSelector);
        return selector;
    }
    std::string BuildLabel() { return ToolButtonLabelText(selector->GetSlot(kSelSlotBuild)); }
    std::string TextOf(int slot) { return static_cast<GUIText*>(selector->GetSlot(slot))->GetText(); }
    // The list frame's height in layout units.
    float ListHeight()
    {
        Vector2 low, high;
        selector->GetSlot(kSelSlotListFrame)->GetBounds(low, high, false);
        return (high.y - low.y) / HudGUIScale();
    }

    LoRideSelector* selector = nullptr;
};

TEST_F(RideSelectorTest, WithNoTabChosenTheFirstTabWithEntriesAndItsFirstEntryAreChosen)
{
    UsePointer(false);
    fake->rides.tabCount = 3;
    fake->AddRide(1, "Swallow Coaster", 52, 4);
    fake->AddRide(1, "Meadow Train", 10, 7);
    ASSERT_NE(OpenSelector(), nullptr);
    EXPECT_EQ(ride->GetSelectorTab(), 1);
    EXPECT_EQ(ride->GetSelectorItem(), 0);
    EXPECT_EQ(ride->GetChosenRideType(), 52);
    EXPECT_EQ(TextOf(kSelSlotName), "Swallow Coaster");
    EXPECT_EQ(selector->GetEntryCount(), 2);
    EXPECT_TRUE(ToolNamed(selector->GetEntryButton(1), "RideSelectorItem1"));
    EXPECT_TRUE(selector->OwnsObject(selector->GetEntryFrame(1)));
}

TEST_F(RideSelectorTest, AnEmptyTabShowsSelectRideDisabled)
{
    UsePointer(false);
    fake->rides.tabCount = 2;
    fake->AddRide(0, "Carpet", 21, 1).estimatedCost = 4000;
    ASSERT_NE(OpenSelector(), nullptr);
    Frame();
    EXPECT_TRUE(ToolEnabled(selector->GetSlot(kSelSlotBuild)));
    EXPECT_EQ(BuildLabel(), Text("HUD_SCENERY_BUILD") + ":");
    EXPECT_NE(TextOf(kSelSlotCost), "");
    EXPECT_EQ(TextOf(kSelSlotEmptyNote), "");
    Release(selector->GetSlot(kSelSlotTab0 + 1));
    Frame();
    EXPECT_EQ(ride->GetSelectorTab(), 1);
    EXPECT_FALSE(ToolEnabled(selector->GetSlot(kSelSlotBuild)));
    EXPECT_EQ(BuildLabel(), Text("HUD_RIDE_SELECT_RIDE"));
    for (int slot : {kSelSlotName, kSelSlotDescription, kSelSlotDesigns, kSelSlotCost})
        EXPECT_EQ(TextOf(slot), "") << slot;
    EXPECT_EQ(TextOf(kSelSlotEmptyNote), Text("HUD_RIDE_NONE_OF_THIS_KIND")) << "the empty list says why";
    Release(selector->GetSlot(kSelSlotTab0));
    Frame();
    EXPECT_EQ(TextOf(kSelSlotEmptyNote), "") << "a tab with rides shows them alone";
}

// In the pointer layout, a tab with no rides says so in its list, and the
// research page does not.
TEST_F(RideSelectorTest, AnEmptyTabSaysSoInItsListWithThePointer)
{
    UsePointer(true);
    fake->rides.tabCount = kRidePickerTabs;
    fake->AddRide(0, "Carpet", 21, 1);
    ASSERT_NE(OpenSelector(), nullptr);
    EXPECT_EQ(TextOf(kSelSlotEmptyNote), "");
    Release(selector->GetSlot(kSelSlotTab0 + 1));
    Frame();
    EXPECT_EQ(TextOf(kSelSlotEmptyNote), Text("HUD_RIDE_NONE_OF_THIS_KIND"));
    Release(selector->GetSlot(kSelSlotTab0 + kSelectorResearchTab));
    Frame();
    EXPECT_EQ(ride->GetSelectorTab(), kSelectorResearchTab);
    EXPECT_EQ(TextOf(kSelSlotEmptyNote), "");
}

TEST_F(RideSelectorTest, TabsPastSevenAreNotBuilt)
{
    for (int tab = 0; tab < kRidePickerTabs; ++tab)
        fake->AddRide(tab, "Ride", static_cast<uint8_t>(tab), 0);
    fake->rides.tabCount = 9;   // more than the list can hold
    ASSERT_NE(OpenSelector(), nullptr);
    EXPECT_EQ(selector->GetTabButtonCount(), kSelectorTabButtons);
    EXPECT_TRUE(ToolNamed(selector->GetSlot(kSelSlotTab0 + 6), "RideSelectorTab6"));
}

TEST_F(RideSelectorTest, BuildingAnEntryCreatesTheRideAndOpensConstruction)
{
    UsePointer(false);
    fake->AddRide(0, "Swallow Coaster", 52, 4);
    fake->ride.layoutKind = kLayoutKindFullTrack;
    ASSERT_NE(OpenSelector(), nullptr);
    Release(selector->GetSlot(kSelSlotBuild));
    EXPECT_TRUE(fake->Called("create 4 52"));
    EXPECT_TRUE(selector->IsClosed());
    EXPECT_NE(Open<LoRideConstruction>(kLayoutRideConstruction), nullptr);
    EXPECT_TRUE(ride->IsConstructionStarted());
}

TEST_F(RideSelectorTest, ARideThatCannotBeCreatedKeepsTheSelectorWithTheWarning)
{
    UsePointer(false);
    fake->AddRide(0, "Swallow Coaster", 52, 4);
    fake->ride.result = kRideConstructionNotBegun;
    fake->ride.errorTitle = -16382;
    std::snprintf(fake->ride.errorText, sizeof fake->ride.errorText, "Can't build this\nToo many rides");
    ASSERT_NE(OpenSelector(), nullptr);
    Release(selector->GetSlot(kSelSlotBuild));
    EXPECT_FALSE(selector->IsClosed());
    EXPECT_EQ(ride->GetSelectorItem(), 0);
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutWarning));
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutRideConstruction));
}

TEST_F(RideSelectorTest, AnEntryWithDesignsAsksForTheDesignListAndWaitsWhileItIsOpen)
{
    UsePointer(false);
    fake->AddRide(0, "Mine Train", 17, 6, 3);
    ASSERT_NE(OpenSelector(), nullptr);
    EXPECT_EQ(TextOf(kSelSlotDesigns), "3 " + Text("HUD_RIDE_DESIGNS_AVAILABLE"));
    auto* list = new RecordingLayout();
    ASSERT_NE(layouts().AdoptLayout(list, kLayoutRideDesign, false), nullptr);
    Release(selector->GetSlot(kSelSlotBuild));
    EXPECT_FALSE(fake->Called("create 6 17"));
    EXPECT_FALSE(selector->IsClosed());
    list->MarkClosed();
    Frame();
    // The design list opens in the selector's place, for the entry's vehicle and type.
    Release(selector->GetSlot(kSelSlotBuild));
    EXPECT_EQ(ride->GetDesignListVehicle(), 6);
    EXPECT_EQ(ride->GetDesignListRideType(), 17);
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutRideDesign));
    EXPECT_FALSE(fake->Called("create 6 17"));
}

TEST_F(RideSelectorTest, OneDesignIsCountedInTheSingular)
{
    UsePointer(false);
    fake->AddRide(0, "Mine Train", 17, 6, 1);
    ASSERT_NE(OpenSelector(), nullptr);
    EXPECT_EQ(TextOf(kSelSlotDesigns), "1 " + Text("HUD_RIDE_DESIGN_AVAILABLE"));
    EXPECT_EQ(Text("HUD_RIDE_DESIGN_AVAILABLE"), "Design available");
}

TEST_F(RideSelectorTest, InThePointerLayoutADraggedPressCreatesNoRide)
{
    UsePointer(true);
    fake->AddRide(0, "Swallow Coaster", 52, 4);
    fake->AddRide(0, "Meadow Train", 10, 7);
    ASSERT_NE(OpenSelector(), nullptr);
    ASSERT_TRUE(selector->IsPointerLayout());
    GUIObject* entry = selector->GetEntryButton(1);
    engine->SetPointer(Centre(entry));
    Frame();
    Event(entry, kGUIEventPressed);
    EXPECT_EQ(ride->GetSelectorItem(), 1);
    engine->SetPointer({Centre(entry).x + 60.0f, Centre(entry).y});
    Frame();
    Release(entry);
    EXPECT_FALSE(fake->Called("create 7 10"));
    engine->SetPointer(Centre(entry));
    Frame();
    Event(entry, kGUIEventPressed);
    Release(entry);
    EXPECT_TRUE(fake->Called("create 7 10"));
}

// Grown under the pointer, the list stops above the bottom bars, so that
// the entry's description and price below it stay in sight.
TEST_F(RideSelectorTest, TheGrownListStopsAboveTheBottomBars)
{
    UsePointer(true);
    for (int entry = 0; entry < 12; ++entry)
        fake->AddRide(0, "Meadow Train", 10, 7);
    engine->SetPointer({-100.0f, -100.0f}); // off the window while it is laid out
    ASSERT_NE(OpenSelector(), nullptr);
    Frame();
    engine->SetPointer(Centre(selector->GetSlot(kSelSlotListFrame)));
    Frame();
    Vector2 low, high;
    selector->GetSlot(kSelSlotListFrame)->GetBounds(low, high, false);
    EXPECT_GT(high.y - low.y, kSelectorRestingHeight * HudGUIScale()) << "the list grew: " << high.y - low.y;
    for (int slot : {kSelSlotListFrame, kSelSlotDescription, kSelSlotCost}) {
        selector->GetSlot(slot)->GetBounds(low, high, false);
        EXPECT_GE(low.y / HudGUIScale(), kHudBottomBarsHeight) << "slot " << slot;
    }
}

// Under the pointer the list grows only when it has more rows than the
// resting list shows: an empty tab ("No rides of this kind yet", pointed at
// and clicked) and a tab of one row keep their size; a longer one grows.
TEST_F(RideSelectorTest, TheListGrowsUnderThePointerOnlyForRowsItHasNoRoomFor)
{
    struct Case {
        int entries;
        bool grows;
    };
    // One tab a case, in tab order.
    const Case cases[] = {{12, true}, {0, false}, {3, false}, {5, false}, {6, true}};
    UsePointer(true);
    fake->rides.tabCount = 5;
    for (int tab = 0; tab < 5; ++tab)
        for (int entry = 0; entry < cases[tab].entries; ++entry)
            fake->AddRide(tab, "Carpet", 21, 1);
    engine->SetPointer({-100.0f, -100.0f});
    ASSERT_NE(OpenSelector(), nullptr);
    Frame();
    const float resting = ListHeight();
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(cases[tab].entries);
        engine->SetPointer({-100.0f, -100.0f});
        Frame();
        Release(selector->GetSlot(kSelSlotTab0 + tab));
        Frame();
        ASSERT_EQ(selector->GetEntryCount(), cases[tab].entries);
        EXPECT_NEAR(ListHeight(), resting, 1.0f);
        GUIObject* list = selector->GetSlot(kSelSlotListFrame);
        engine->SetPointer(Centre(list));
        Frame();
        EXPECT_EQ(ListHeight() > resting + 1.0f, cases[tab].grows) << "pointed at: " << ListHeight() << " from " << resting;
        if (cases[tab].entries == 0) {
            // A click on the empty list, pressed and released in one frame.
            const Vector2 at = Centre(list);
            Lift(Touch(at.x, at.y));
            Frames(3);
            EXPECT_NEAR(ListHeight(), resting, 1.0f) << "clicked";
        }
    }
}

// The resting list of the pointer layout shows the chosen entry's row
// whole, from its top: the first row as the window opens, a later row when
// its entry was chosen in the grown list.
TEST_F(RideSelectorTest, InThePointerLayoutTheRestingListShowsTheChosenRowWhole)
{
    UsePointer(true);
    for (int entry = 0; entry < 12; ++entry)
        fake->AddRide(0, "Meadow Train", 10, 7);
    engine->SetPointer({-100.0f, -100.0f});
    ASSERT_NE(OpenSelector(), nullptr);
    for (int chosen : {0, 7}) {
        SCOPED_TRACE(chosen);
        if (chosen != ride->GetSelectorItem()) {
            // Pointed at, the list grows; the entry is chosen in it, and the
            // pointer leaves.
            engine->SetPointer(Centre(selector->GetSlot(kSelSlotListFrame)));
            Frame();
            Event(selector->GetEntryButton(chosen), kGUIEventTouchEnter);
            engine->SetPointer({-100.0f, -100.0f});
        }
        Frames(2);
        ASSERT_EQ(ride->GetSelectorItem(), chosen);
        Vector2 listLow, listHigh, low, high;
        selector->GetSlot(kSelSlotListFrame)->GetBounds(listLow, listHigh, false);
        selector->GetEntryFrame(chosen)->GetBounds(low, high, false);
        EXPECT_GE(low.y, listLow.y - 1.0f) << "the row's bottom";
        EXPECT_LE(high.y, listHigh.y + 1.0f) << "the row's top";
    }
}

// A list grown under the pointer goes back to its resting size when a tab
// with one row or none is chosen, the pointer still on the window.
TEST_F(RideSelectorTest, AGrownListShrinksWhenAnEmptyTabIsChosen)
{
    UsePointer(true);
    fake->rides.tabCount = 2;
    for (int entry = 0; entry < 12; ++entry)
        fake->AddRide(0, "Meadow Train", 10, 7);
    engine->SetPointer({-100.0f, -100.0f});
    ASSERT_NE(OpenSelector(), nullptr);
    Frame();
    const float resting = ListHeight();
    engine->SetPointer(Centre(selector->GetSlot(kSelSlotListFrame)));
    Frame();
    ASSERT_GT(ListHeight(), resting + 1.0f);
    Release(selector->GetSlot(kSelSlotTab0 + 1));
    Frame();
    EXPECT_EQ(TextOf(kSelSlotEmptyNote), Text("HUD_RIDE_NONE_OF_THIS_KIND"));
    EXPECT_NEAR(ListHeight(), resting, 1.0f);
}

TEST_F(RideSelectorTest, TheResearchPageNamesTheLastDevelopmentAndLeadsToIt)
{
    UsePointer(false);
    fake->rides.tabCount = 7;
    fake->AddRide(0, "Carpet", 21, 1);
    fake->AddRide(2, "Swallow Coaster", 52, 4);
    fake->research.lastKind = kResearchLastRide;
    fake->research.lastType = 52;
    fake->research.lastVehicle = 4;
    std::snprintf(fake->research.lastName, sizeof fake->research.lastName, "Swallow Coaster");
    ASSERT_NE(OpenSelector(), nullptr);
    selector->SwitchTab(kSelectorResearchTab);
    // The page's two headings, and the kind of the last development beside its label.
    const auto shown = [&](int slot) {
        GUIText* text = GUIText::Cast(selector->GetSlot(kSelSlotResearch0 + slot));
        return std::string(text != nullptr ? text->GetText() : "(none)");
    };
    EXPECT_EQ(shown(0), Text("HUD_RIDE_CURRENTLY_IN_DEVELOPMENT"));
    EXPECT_EQ(shown(8), Text("HUD_RIDE_LAST_DEVELOPMENT"));
    EXPECT_EQ(shown(9), Text("HUD_RIDE_TYPE") + ":");
    EXPECT_EQ(shown(10), Text("HUD_RIDE_RIDE_ATTRACTION"));
    EXPECT_EQ(shown(11), "Swallow Coaster");
    GUIObject* invention = selector->GetSlot(kSelSlotResearch0 + 12);
    ASSERT_TRUE(ToolNamed(invention, "RideSelectorInvention"));
    EXPECT_FALSE(ToolShown(selector->GetSlot(kSelSlotListFrame)));
    // Both headings read in full: they fit the window and are not cut.
    EXPECT_EQ(TextOf(kSelSlotResearch0), Text("HUD_RIDE_CURRENTLY_IN_DEVELOPMENT"));
    EXPECT_EQ(TextOf(kSelSlotResearch0 + 8), Text("HUD_RIDE_LAST_DEVELOPMENT"));
    Release(invention);
    EXPECT_EQ(ride->GetSelectorTab(), 2);
    EXPECT_EQ(ride->GetSelectorItem(), 0);
    EXPECT_TRUE(ToolShown(selector->GetSlot(kSelSlotListFrame)));
    EXPECT_EQ(selector->GetSlot(kSelSlotResearch0 + 12), nullptr);
}

// Before anything is developed the last development's label reads "None",
// with no colon and no value after it.
TEST_F(RideSelectorTest, TheResearchPageSaysNoneBeforeAnythingIsDeveloped)
{
    UsePointer(false);
    fake->rides.tabCount = 7;
    fake->AddRide(0, "Carpet", 21, 1);
    fake->research.lastKind = kResearchLastNone;
    ASSERT_NE(OpenSelector(), nullptr);
    selector->SwitchTab(kSelectorResearchTab);
    EXPECT_EQ(TextOf(kSelSlotResearch0 + 9), Text("HUD_NONE"));
    EXPECT_EQ(TextOf(kSelSlotResearch0 + 10), "");
    EXPECT_EQ(selector->GetSlot(kSelSlotResearch0 + 12), nullptr);
}

// Each line sits under its own heading, in the window, however the window
// was laid out after the page was made; the last development's kind reads
// in full beside its label.
TEST_F(RideSelectorTest, TheResearchPageLinesSitUnderTheirHeadings)
{
    UsePointer(true);
    fake->rides.tabCount = 7;
    fake->AddRide(0, "Carpet", 21, 1);
    fake->research.lastKind = kResearchLastRide;
    fake->research.lastType = 21;
    std::snprintf(fake->research.current, sizeof fake->research.current, "Yew Maze");
    std::snprintf(fake->research.lastName, sizeof fake->research.lastName, "Carpet");
    ASSERT_NE(OpenSelector(), nullptr);
    selector->SwitchTab(kSelectorResearchTab);
    Frame();
    auto middle = [&](int slot) {
        Vector2 low, high;
        selector->GetSlot(slot)->GetBounds(low, high, false);
        return (low.y + high.y) / 2.0f;
    };
    const float current = middle(kSelSlotResearch0);
    const float last = middle(kSelSlotResearch0 + 8);
    for (int slot : {1, 3, 5}) {
        EXPECT_LT(middle(kSelSlotResearch0 + slot), current) << "slot " << slot;
        EXPECT_GT(middle(kSelSlotResearch0 + slot), last) << "slot " << slot;
    }
    Vector2 low, high;
    selector->GetSlot(kWindowContent)->GetBounds(low, high, false);
    EXPECT_LT(middle(kSelSlotResearch0 + 9), last);
    EXPECT_GT(middle(kSelSlotResearch0 + 9), low.y);
    EXPECT_EQ(TextOf(kSelSlotResearch0 + 9), Text("HUD_RIDE_TYPE") + ":");
    EXPECT_EQ(TextOf(kSelSlotResearch0 + 10), Text("HUD_RIDE_RIDE_ATTRACTION"));
}

// ---- Track design placement ---------------------------------------------------------------------------------

class DesignPlaceTest : public ConstructionTest {
protected:
    LoRideDesignPlace* OpenPlacement(const char* name = "Lantern Lane")
    {
        if (ride == nullptr)
            MakeRide(false);
        ride->SetChosenDesign(2);
        ride->OpenDesignPlacement(name);
        window = Open<LoRideDesignPlace>(kLayoutRideDesignPlace);
        return window;
    }
    LoRideDesignPlace* window = nullptr;
};

TEST_F(DesignPlaceTest, ADesignThatCannotBeMirroredHasNoMirrorButton)
{
    UsePointer(false);
    ASSERT_NE(OpenPlacement(), nullptr);
    EXPECT_TRUE(fake->Called("design begin 2"));
    EXPECT_TRUE(ToolNamed(window->GetSlot(kDesignSlotMirror), "MirrorImage"));
    window->MarkClosed();
    Frame();
    EXPECT_TRUE(fake->Called("design end"));
    fake->design.noMirror = 1;
    ASSERT_NE(OpenPlacement(), nullptr);
    EXPECT_EQ(window->GetSlot(kDesignSlotMirror), nullptr);
    EXPECT_NE(window->GetSlot(kDesignSlotRotate), nullptr);
}

TEST_F(DesignPlaceTest, HoveringOverTheSameTileAndHeightCallsTheGameOnce)
{
    UsePointer(true);
    fake->pick.kind = 0;
    fake->pick.x = 20 * 32 + 5;
    fake->pick.y = 30 * 32;
    fake->pick.z = 112;
    fake->design.cost = 25000;
    ASSERT_NE(OpenPlacement(), nullptr);
    engine->SetPointer({400.0f, 200.0f});
    Frames(3);
    fake->pick.x = 20 * 32 + 20;   // the same tile
    Frames(2);
    EXPECT_EQ(fake->Count("design move 645 960"), 1);
    EXPECT_TRUE(ride->IsPlaced());
    EXPECT_EQ(std::string(static_cast<GUIText*>(window->GetSlot(kDesignSlotCost))->GetText()),
              Text("HUD_SCENERY_BUILD") + ": " + [&] {
                  char money[64];
                  FormatMoneyWhole(money, sizeof money, 25000);
                  return std::string(money);
              }());
    fake->pick.y = 31 * 32;
    Frame();
    EXPECT_EQ(fake->Count("design move 660 992"), 1);
}

TEST_F(DesignPlaceTest, TurningAfterAPlacementMovesTheDesignAgainAndUpdatesThePrice)
{
    UsePointer(false);
    fake->pick.kind = 0;
    fake->pick.x = 320;
    fake->pick.y = 640;
    ASSERT_NE(OpenPlacement(), nullptr);
    GUIObject* build = window->GetSlot(kDesignSlotBuild);
    EXPECT_FALSE(ToolEnabled(build));
    EXPECT_EQ(std::string(ToolButtonLabelText(build)), "(" + Text("HUD_SCENERY_SELECT_POSITION") + ")");
    fake->design.cost = 12000;
    const int slot = Touch(400.0f, 60.0f);
    ride->OnTouchBegan(slot, {400.0f, 60.0f});
    Lift(slot);
    ride->OnTouchEnded(slot, {400.0f, 60.0f});
    Frame();
    EXPECT_TRUE(ride->IsPlaced());
    EXPECT_TRUE(ToolEnabled(build));
    fake->design.cost = 13000;
    Release(window->GetSlot(kDesignSlotRotate));
    EXPECT_TRUE(fake->Called("design rotate"));
    EXPECT_EQ(fake->Count("design move 320 640"), 2);
    EXPECT_EQ(ride->GetDesignPrice(), 13000);
}

TEST_F(DesignPlaceTest, AnOpenCircuitOpensConstructionAfterBuilding)
{
    UsePointer(false);
    ASSERT_NE(OpenPlacement(), nullptr);
    ride->SetPlaced(true);
    fake->onDesignPlace = [&] {
        fake->design.result = 32000;
        fake->design.needsEntrance = 1;
        fake->design.subject = 5 << 8 | 7;
    };
    fake->ride.layoutKind = kLayoutKindFullTrack;
    Frame();
    Release(window->GetSlot(kDesignSlotBuild));
    EXPECT_TRUE(fake->Called("design place"));
    EXPECT_TRUE(fake->Called("begin"));
    EXPECT_TRUE(window->IsClosed());
    EXPECT_NE(Open<LoRideConstruction>(kLayoutRideConstruction), nullptr);
    // The construction the design left open is the tool's to end.
    ride.reset();
    EXPECT_TRUE(fake->Called("end construction"));
}

TEST_F(DesignPlaceTest, ARefusedBuildKeepsTheWindowWithTheWarning)
{
    UsePointer(false);
    ASSERT_NE(OpenPlacement(), nullptr);
    ride->SetPlaced(true);
    fake->onDesignPlace = [&] {
        fake->design.status = kDesignPlacementFailed;
        fake->design.code = kDesignPlacementCodeError;
        std::snprintf(fake->design.text, sizeof fake->design.text, "Can't build this here\nLand not owned");
    };
    Release(window->GetSlot(kDesignSlotBuild));
    EXPECT_FALSE(window->IsClosed());
    EXPECT_FALSE(ride->IsPlaced());
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutWarning));
}

} // namespace
