// Every row of the help table names a control that exists: each screen with
// help rows is built over its fake facade and shown in the states that make
// its controls (every page, every layout, every step), and every name the
// table gives the screen's controls must be among the names of the objects
// it built. A renamed control, or one no longer made, fails here.
#include <set>
#include <string>
#include <vector>

#include "construction_test_env.h"
#include "help_rows.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/huds/HudHelp.h"
#include "hud/huds/HudMessage.h"
#include "ride_info_fake.h"
#include "screen_test_env.h"
#include "screens/construction/HudRide.h"
#include "screens/construction/LoPathConstruction.h"
#include "screens/construction/LoRideConstruction.h"
#include "screens/construction/LoRideSelector.h"
#include "screens/info/LoInfoRide.h"

TEST_F(ScreenTest, HelpRowsOfTheBarsNameTheirControls)
{
    StartParkGame();
    std::set<std::string> seen;
    CollectNames(gui(), seen);
    // A news message about a ride, with its window's and its place's buttons.
    facade->current = NewsMessageRecord{};
    facade->current.type = kNewsTypeRide;
    facade->current.locateKind = kThingRide;
    facade->current.canGoTo = true;
    facade->current.canLocate = true;
    facade->current.researchRideType = 255;
    g_pHudMessage->ShowMessage(nullptr);
    Frame();
    CollectNames(gui(), seen);
    EXPECT_EQ(ListedNames(MissingHelpRows({"Main01", "Main02", "GuestInfoActivities", "MessageShowInfo"}, seen)), "");
}

TEST_F(ConstructionTest, HelpRowsOfTheRideToolNameItsControls)
{
    std::set<std::string> seen;
    for (int tab = 0; tab < kSelectorResearchTab; ++tab)
        fake->AddRide(tab, "Lantern Lane", 52, 4);
    fake->rides.tabCount = kSelectorTabButtons;
    fake->research.lastKind = kResearchLastRide;
    MakeRide(true);
    Frame();
    CollectNames(gui(), seen);
    auto* selector = Open<LoRideSelector>(kLayoutRideSelector);
    ASSERT_NE(selector, nullptr);
    Release(selector->GetSlot(kSelSlotTab0 + kSelectorResearchTab));
    Frame();
    CollectNames(gui(), seen);
    // Every layout of the construction window, and the controls that come
    // with a piece's kind: the alternative track, brakes, boosters, a linear
    // motor, a helix.
    for (uint8_t& on : fake->ride.available)
        on = 1;
    for (uint8_t& on : fake->ride.allowed)
        on = 1;
    for (int kind = 0; kind < kLayoutKindCount; ++kind)
        for (int variant = 0; variant < 6; ++variant) {
            RideConstructionStatus& record = fake->ride;
            record.layoutKind = static_cast<uint8_t>(kind);
            record.altTrack = variant == 1;
            record.isBrakes = variant == 2;
            record.isBooster = variant == 3;
            record.isLsm = variant == 4;
            record.isBooster |= variant == 4;
            record.isHelix = variant == 5;
            ride->OpenConstruction(&record, false, 0);
            Frame();
            CollectNames(gui(), seen);
            layouts().CloseType(kLayoutRideConstruction);
            Frame();
        }
    ride->SetChosenDesign(2);
    ride->OpenDesignPlacement("Lantern Lane");
    Frame();
    CollectNames(gui(), seen);
    EXPECT_EQ(ListedNames(MissingHelpRows({"RideSelector", "RideCons", "MazeCons", "RotateRight90", "MirrorImage", "DragLayoutClose",
                              "DragLayoutBack", "DragLayoutTitle"},
                             seen)),
              "");
}

TEST_F(ConstructionTest, HelpRowsOfTheFootpathSceneryAndLandToolsNameTheirControls)
{
    std::set<std::string> seen;
    InGameHud().OpenPath();
    Frame();
    CollectNames(gui(), seen);
    auto* path = Open<LoPathConstruction>(kLayoutPathConstruction);
    ASSERT_NE(path, nullptr);
    path->SwitchTab(1);
    Frame();
    CollectNames(gui(), seen);
    InGameHud().ClosePath();
    fake->AddScenery(0, "Lantern Post");
    for (bool pointer : {false, true}) {
        UsePointer(pointer);
        InGameHud().OpenScenery();
        Frame();
        CollectNames(gui(), seen);
        InGameHud().CloseScenery();
        Frame();
    }
    for (int tab = 0; tab < 3; ++tab) {
        hud->GetPointerStateBlock()->landTab = tab;
        layouts().Create(kLayoutTerraform, false);
        Frame();
        CollectNames(gui(), seen);
        layouts().CloseType(kLayoutTerraform);
        Frame();
    }
    EXPECT_EQ(ListedNames(MissingHelpRows({"PathCons", "SceneryCons", "Terra"}, seen)), "");
}

TEST_F(RideInfoTest, HelpRowsOfTheRideWindowNameItsControls)
{
    std::set<std::string> seen;
    ride->info.ride.tabMask = 0x3FF;
    ride->info.ride.features = 0xFFFFFFFFu;
    ride->info.ride.designSaveOffered = 1;
    ride->info.ride.designSavePossible = 1;
    // Each operation option shows its own row.
    for (int option = kRideOptionRotations; option <= kRideOptionGuests; ++option) {
        ride->info.ride.optionKind = option;
        LoInfoRide* window = OpenFromPick();
        ASSERT_NE(window, nullptr);
        for (int tab = 0; tab < kRideInfoTabCount; ++tab) {
            window->ShowPage(tab);
            Frame();
            CollectNames(gui(), seen);
        }
        window->CloseNow();
        Frame();
    }
    EXPECT_EQ(ListedNames(MissingHelpRows({"RideInfo", "InfoLocate", "DragLayoutTitleName"}, seen)), "");
}

// Every row of the table belongs to one of the groups above.
TEST(HelpTable, EveryRowBelongsToAScreenGroupAbove)
{
    std::vector<std::string> outside;
    for (const HudHelpEntry& entry : g_aHudHelpTable)
        if (HelpGroupOf(entry.elementName).empty())
            outside.push_back(entry.elementName);
    EXPECT_EQ(ListedNames(outside), "");
}
