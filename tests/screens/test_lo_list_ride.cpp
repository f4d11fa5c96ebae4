// The ride list on the fake facade: the figures each tab offers, with and
// without money, the rows it builds, the alert colour, sorting, open and
// close all with the refusals reported, and a row that opens its ride.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "gui/GUIButtonText.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "help_rows.h"
#include "hud/framework/HudLayoutTypes.h"
#include "park_windows_fake.h"
#include "screens/common/ToolWidgets.h"
#include "screens/controls/LoTextSelector.h"
#include "screens/info/LoListRide.h"

namespace {

class ListRideTest : public ParkWindowTest {
protected:
    LoListRide* OpenList()
    {
        auto* list = static_cast<LoListRide*>(layouts().Create(kLayoutListRide, false));
        Frame();
        return list;
    }
    // Names count from 1 while row slots count from 0, so slot 1 shows "Ride 2". The category
    // matches the tab the rides appear on: 0 for the first tab, 1 for the second. Call it before
    // OpenList, so that the first build finds them.
    void AddRides(int category, int count, const char* prefix = "Ride")
    {
        for (int i = 0; i < count; ++i)
            park->rides.push_back({std::string(prefix) + " " + std::to_string(i + 1), category, 0});
    }
    // Picks entry n of the open text selector as the player would.
    void Choose(int n)
    {
        // The selector must be open already: a test releases the button that opens it and runs a
        // frame first. n is a place in the menu, which need not be the number of the figure.
        auto* selector = Open<LoTextSelector>(kLayoutTextSelector);
        ASSERT_NE(selector, nullptr);
        GUIObject* entry = selector->GetEntry(n);
        ASSERT_NE(entry, nullptr);
        Release(entry);
        Frame();
    }
    // Passes on the text's own pointer and makes no copy, so the tests fetch it again after an
    // event that may recolour or rebuild the rows.
    static const float* Colour(GUIText* text) { return text->GetTextColor(); }
};

TEST_F(ListRideTest, WithoutMoneyTheRidesTabOffersNineFiguresAndTheFourthIsTheQueueLength)
{
    park->GetStatus()->noMoneyOrEditor = 1;
    AddRides(0, 3);
    LoListRide* list = OpenList();
    ASSERT_NE(list, nullptr);
    Release(list->GetSlot(kRideListInfoType));
    Frame();
    ASSERT_EQ(list->GetMenu().count, 9);
    EXPECT_EQ(std::string(list->GetMenu().entries[3].text), Text("HUD_RIDE_QUEUE_LENGTH"));
    EXPECT_EQ(list->GetMenu().selected, 0) << "status marked";
    Choose(3);
    // The menu leaves out figure 3 when there is no money, so place 3 holds figure 4. Handing the
    // menu's place straight to the park would pick the wrong figure.
    EXPECT_EQ(park->infoTypes.back(), 4);

    park->GetStatus()->noMoneyOrEditor = 0;
    Release(list->GetSlot(kRideListInfoType));
    Frame();
    EXPECT_EQ(list->GetMenu().count, 11);
    // With money nothing is left out and place and number agree, so the same figure 4 is now
    // marked at place 4. The menu is made anew on opening, which is why the changed status shows.
    EXPECT_EQ(list->GetMenu().selected, 4);
}

TEST_F(ListRideTest, ShopsAndFacilitiesOfferTheFirstFourFigures)
{
    AddRides(1, 2, "Stall");
    LoListRide* list = OpenList();
    Release(list->GetSlot(kRideListTab0 + 1));
    Release(list->GetSlot(kRideListInfoType));
    Frame();
    EXPECT_EQ(list->GetMenu().count, 4);
    EXPECT_EQ(list->GetTab(), 1);
}

TEST_F(ListRideTest, InAParkWithoutMoneyTheOtherTabsFallBackToSatisfaction)
{
    park->GetStatus()->noMoneyOrEditor = 1;
    LoListRide* list = OpenList();
    for (int tab : {1, 2}) {
        // Back to the first tab, so that the release further down is a real change of tab in both
        // rounds.
        Release(list->GetSlot(kRideListTab0));
        park->rideList->infoColumn = 3;
        park->infoTypes.clear();
        Release(list->GetSlot(kRideListTab0 + tab));
        // Figure 3 needs money, so the change of tab sets figure 2 in its place, and does so once.
        EXPECT_EQ(park->infoTypes, (std::vector<int>{2})) << "tab " << tab;
    }
    Release(list->GetSlot(kRideListTab0));
    // Figure 1 is offered without money too, so changing the tab must leave it alone: no figure is
    // set at all.
    park->rideList->infoColumn = 1;
    park->infoTypes.clear();
    Release(list->GetSlot(kRideListTab0 + 1));
    EXPECT_TRUE(park->infoTypes.empty()) << "popularity stays";
}

TEST_F(ListRideTest, ABrokenDownRideShowsItsStatusInRedAndDarkRedWhenSelected)
{
    AddRides(0, 3);
    // Set before the list opens, because the colour is chosen when the row is built. Rows 0 and 2
    // have no alert and serve as the normal case.
    park->rides[1].alerts = 1;
    LoListRide* list = OpenList();
    const float* red = Colour(list->GetRowValue(1));
    EXPECT_FLOAT_EQ(red[0], 1.0f);
    EXPECT_FLOAT_EQ(red[1], 0.0f);
    EXPECT_FLOAT_EQ(Colour(list->GetRowValue(0))[0], 0.85f);
    Event(list->GetRow(1), kGUIEventPressed);
    // Selection changes both texts but not to the same colour: the alert's value gets a red part
    // of 0.2 and the name 0.1, so the alert can still be told apart on a selected row.
    EXPECT_FLOAT_EQ(Colour(list->GetRowValue(1))[0], 0.2f);
    EXPECT_FLOAT_EQ(Colour(list->GetRowName(1))[0], 0.1f);

    // Another figure than the status is never red.
    Release(list->GetSlot(kRideListInfoType));
    Frame();
    Choose(1);
    // The alert is still set on this ride. The normal 0.85 shows that red needs both an alert and
    // the status figure.
    EXPECT_FLOAT_EQ(Colour(list->GetRowValue(1))[0], 0.85f);
}

TEST_F(ListRideTest, AtMostFourteenRowViewsExist)
{
    AddRides(0, 40);
    LoListRide* list = OpenList();
    EXPECT_EQ(list->GetRowCapacity(), 14);
    // The list's own count is compared with the views really present, and the last request to the
    // park also asks for 14, not for the 40 rides.
    EXPECT_EQ(list->GetRowsBuilt(), 14);
    EXPECT_EQ(list->CountRowViews(), 14);
    EXPECT_EQ(park->rideRanges.back().value, 14);
}

TEST_F(ListRideTest, TheSortButtonSortsByTheFigureShown)
{
    AddRides(0, 3);
    LoListRide* list = OpenList();
    EXPECT_EQ(park->sorts, (std::vector<int>{0})) << "opened sorted by the first figure";
    Release(list->GetSlot(kRideListInfoType));
    Frame();
    // The park has money here, so place 6 in the menu is also figure 6.
    Choose(6);
    Release(list->GetSlot(kRideListSort));
    EXPECT_EQ(park->sorts.back(), 6);
}

TEST_F(ListRideTest, OpenAllAndCloseAllReportTheRidesThatRefused)
{
    AddRides(1, 2, "Stall");
    LoListRide* list = OpenList();
    Release(list->GetSlot(kRideListTab0 + 1));
    Release(list->GetSlot(kRideListOpenClose));
    Frame();
    Choose(0);
    // The menu's order is the reverse of the flag: place 0 sends 1 for open and place 1 sends 0
    // for close.
    EXPECT_EQ(park->openClose, (std::vector<int>{1})) << "the first entry opens";
    EXPECT_EQ(OpenCount(kLayoutWarning), 0);

    // Set after the first round, so that the same steps are seen once without refusals and once
    // with them. Two rides refuse, yet one warning covers both.
    park->refusedRides = 2;
    Release(list->GetSlot(kRideListOpenClose));
    Frame();
    Choose(1);
    EXPECT_EQ(park->openClose.back(), 0) << "the second closes";
    EXPECT_EQ(OpenCount(kLayoutWarning), 1) << "the refusals are shown";
}

TEST_F(ListRideTest, ATapOnARowOpensTheRidesWindow)
{
    StartParkGame();
    AddRides(0, 2);
    LoListRide* list = OpenList();
    Release(list->GetRow(1));
    Frame();
    EXPECT_EQ(park->elementAsked.back(), 1);
    EXPECT_EQ(OpenCount(kLayoutInfoRide), 1);
    EXPECT_EQ(list->GetSelectedSlot(), 1);
    // The first tap left the row selected and its window open. The same tap again must find that
    // window, so the count stays at 1.
    Release(list->GetRow(1));
    Frame();
    EXPECT_EQ(OpenCount(kLayoutInfoRide), 1) << "highlighted, not opened again";
}

TEST_F(ListRideTest, AnUnknownFigureReadsAsSuchAndClosingReleasesTheList)
{
    LoListRide* list = OpenList();
    EXPECT_EQ(std::string(ToolButtonLabelText(list->GetSlot(kRideListInfoType))), Text("HUD_RIDE_STATUS"));
    // The column is changed while another tab is showing. Coming back to the first tab makes the
    // list read it again, and 42, which is no figure, must give a text of its own instead of
    // reading past the names.
    Release(list->GetSlot(kRideListTab0 + 1));
    park->rideList->infoColumn = 42;
    Release(list->GetSlot(kRideListTab0));
    EXPECT_EQ(std::string(ToolButtonLabelText(list->GetSlot(kRideListInfoType))), Text("HUD_RIDE_UNKNOWN_STATE"));
    list->CloseNow();
    Frame();
    // The fake counts releases, so this catches a list that is not given back on closing and also
    // one given back twice.
    EXPECT_EQ(park->rideListReleases, 1);
}

} // namespace

// Every help row of the ride list names one of its controls.
TEST_F(ListRideTest, HelpRowsOfTheRideListNameItsControls)
{
    std::set<std::string> seen;
    // With no rides there would be no rows, and names that belong to a row's parts would be
    // missing from the set.
    AddRides(0, 3);
    ASSERT_NE(OpenList(), nullptr);
    CollectNames(gui(), seen);
    EXPECT_EQ(ListedNames(MissingHelpRows({"RideList"}, seen)), "");
}
