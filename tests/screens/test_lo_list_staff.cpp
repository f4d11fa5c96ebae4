// The staff list on the fake facade: the rows built near the visible part,
// the hire button's label and a hire that opens the new member's window,
// the uniform colour, the patrol view and its tap on the park.
#include <string>

#include "gui/GUIButton.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "help_rows.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutTypes.h"
#include "park_windows_fake.h"
#include "screens/common/ScreenParts.h"
#include "screens/info/LoInfoStaff.h"
#include "screens/info/LoListStaff.h"

namespace {

// Drives the staff list with simulated releases, toggles and touches, then checks both what the
// screen shows and what it asked of the fake park. A test fills the park or sets its replies
// first, opens the list through OpenList and steps frames so that the list can react. Slots passed
// to GetRow and its kin count the built row views, not the members, so a scrolled list needs
// GetFirstRow added to find the member. Tests that look for a member's window call StartParkGame
// before opening the list.
class ListStaffTest : public ParkWindowTest {
protected:
    LoListStaff* OpenList()
    {
        // The cast is unchecked, so the layout id and the class must stay paired. A null result
        // passes through for the test to assert on.
        auto* list = static_cast<LoListStaff*>(layouts().Create(kLayoutListStaff, false));
        Frame();
        return list;
    }
    void Toggle(GUIObject* button)
    {
        auto* cast = dynamic_cast<GUIButton*>(button);
        // A failed assertion leaves only this helper; the calling test runs on, which is why
        // callers check the patrol state themselves.
        ASSERT_NE(cast, nullptr);
        // The state is flipped before the release is sent, so whatever handles the release already
        // finds the new state.
        cast->SetToggleState(!cast->GetToggleState());
        Release(button);
        Frame();
    }
    // A point of the park over no screen.
    Vector2 FreePoint()
    {
        // Tries points 10 units apart, one line of y after another, and takes the first that no
        // layout covers. While the layouts stand still, repeated calls give the same point, so a
        // touch can begin and end in one place.
        for (float y = 20.0f; y < 300.0f; y += 10.0f)
            for (float x = 20.0f; x < 460.0f; x += 10.0f)
                if (!layouts().IsPointOverLayout(Vector2{x, y}))
                    return Vector2{x, y};
        // Not fatal: the test is marked failed but goes on with the point 0, 0.
        ADD_FAILURE() << "no free point";
        return Vector2{0.0f, 0.0f};
    }
    // Scrolls the list to its end as a finger would, a row view at a time.
    void ScrollToEnd(LoListStaff* list)
    {
        GUIContentView* content = list->GetList()->GetContentView();
        // One jump cannot reach the end, because only the built rows can be scrolled to. Each pass
        // aims at the last built row, and the two frames let the list build further ones. At least
        // one row must exist, or the slot asked for would be -1.
        for (int step = 0; step < 10; ++step) {
            content->ScrollToChild(list->GetRow(list->GetRowsBuilt() - 1), true);
            Frames(2);
        }
    }
};

TEST_F(ListStaffTest, TwentyStaffScrolledToTheEndBuildRowsEightToNineteen)
{
    park->AddStaff(0, 20);
    LoListStaff* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetRowsBuilt(), 12) << "no more rows than the capacity";
    EXPECT_EQ(list->GetFirstRow(), 0);
    ScrollToEnd(list);
    // Of 20 members the last 12 stay built, so the first row is 20 - 12 = 8. Rows 12 to 19 are in
    // sight and 8 to 11 wait above them. Slot 11 then holds index 8 + 11 = 19, whose name counts
    // from one: "Member 20".
    EXPECT_EQ(list->GetFirstVisible(), 12);
    EXPECT_EQ(list->GetFirstRow(), 8);
    EXPECT_EQ(list->GetRowsBuilt(), 12);
    EXPECT_EQ(list->CountRowViews(), 12);
    EXPECT_EQ(std::string(list->GetRowName(11)->GetText()), "Member 20");
    // The last range asked of the park carries the first row as its setting and the number of rows
    // as its value.
    EXPECT_EQ(park->ranges.back().setting, 8);
    EXPECT_EQ(park->ranges.back().value, 12);
}

// What a member does changes without a word from the game: within a second
// the row says so, and the selection stays on its member.
TEST_F(ListStaffTest, TheStatusColumnFollowsWhatEachMemberDoes)
{
    park->AddStaff(0, 3);
    LoListStaff* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowsBuilt(), 3);
    Release(list->GetRow(1));
    Frame();
    ASSERT_EQ(list->GetSelectedSlot(), 1);
    EXPECT_EQ(std::string(list->GetRowValue(1)->GetText()), "Walking");
    park->staffStatus = "Sweeping the footpath";
    // The test raises no refresh flag here, so the new text has to come from the list's own
    // repeated reading.
    Frames(70);
    ASSERT_EQ(list->GetRowsBuilt(), 3);
    EXPECT_EQ(std::string(list->GetRowValue(1)->GetText()), "Sweeping the footpath");
    EXPECT_EQ(list->GetSelectedSlot(), 1);
}

TEST_F(ListStaffTest, TheHireButtonShowsTheWageOnlyInAParkWithMoney)
{
    struct Case {
        uint8_t noMoney;
        int tab;
        std::string label;
    };
    const std::string hire = Text("HUD_STAFF_HIRE");
    char fifty[32];
    char eighty[32];
    // Amounts are passed in tenths, as the buffer names show: 500 for fifty, 800 for eighty.
    FormatMoney(fifty, sizeof fifty, 500);
    FormatMoney(eighty, sizeof eighty, 800);
    const Case cases[] = {
        {0, 0, hire + " (" + fifty + " " + Text("HUD_PER_MONTH") + ")"},
        {0, 1, hire + " (" + eighty + " " + Text("HUD_PER_MONTH") + ")"},
        {1, 0, hire},
    };
    for (const Case& c : cases) {
        park->GetStatus()->noMoneyOrEditor = c.noMoney;
        LoListStaff* list = OpenList();
        // Tab 0 gets no release: the case relies on a new list opening there.
        if (c.tab != 0)
            Release(list->GetSlot(kStaffListTab0 + c.tab));
        EXPECT_EQ(std::string(list->GetHireLabel()), c.label) << int(c.noMoney) << " " << c.tab;
        EXPECT_EQ(list->GetRowsBuilt(), 0) << "an empty type has no rows";
        // Each case needs a list opened after its money flag was set, so this one goes first.
        list->CloseNow();
        Frame();
    }
}

TEST_F(ListStaffTest, TheRowsShowTheDutyAndPatrolIconsOfTheirTab)
{
    // The low bits choose the duty icons: 0x05 has bits 0 and 2 set, giving ListWork1 and
    // ListWork3, while the clear bit 1 leaves out ListWork2. The patrol flag adds its own icon.
    park->AddStaff(0, 1, kStaffEntryPatrol | 0x05);
    // For type 3 the last argument is the costume: 2 is in the table, 200 lies beyond it.
    park->AddStaff(3, 1, 0, 2);
    park->AddStaff(3, 1, 0, 200);
    LoListStaff* list = OpenList();
    EXPECT_NE(list->GetRowIcon(0, "ListPatrol"), nullptr);
    EXPECT_NE(list->GetRowIcon(0, "ListWork1"), nullptr);
    EXPECT_EQ(list->GetRowIcon(0, "ListWork2"), nullptr);
    EXPECT_NE(list->GetRowIcon(0, "ListWork3"), nullptr);
    // The third icon keeps its place when the second is missing.
    EXPECT_FLOAT_EQ(ObjectCentreUnits(list->GetRowIcon(0, "ListWork3")).x -
                        ObjectCentreUnits(list->GetRowIcon(0, "ListWork1")).x,
                    2.0f * 9.0f);

    Release(list->GetSlot(kStaffListTab0 + 3));
    EXPECT_NE(list->GetRowIcon(0, "ListWork1"), nullptr) << "the costume";
    EXPECT_EQ(list->GetRowIcon(1, "ListWork1"), nullptr) << "a costume outside the table shows nothing";
}

TEST_F(ListStaffTest, TheEntertainersHaveNoUniformAndIgnoreColourReplies)
{
    LoListStaff* list = OpenList();
    // Shows that a colour control exists on the first tab, so the nulls below mean that it was
    // removed.
    ASSERT_NE(list->GetSlot(kStaffListColour0), nullptr);
    Release(list->GetSlot(kStaffListTab0 + 3));
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_EQ(list->GetSlot(kStaffListColour0 + tab), nullptr);
    GUIView* reply = SpawnScreenView(2, nullptr, 0, 0, 0.0f, 0.0f, 4.0f, 4.0f, ScreenRgba{0, 0, 0, 0}, false);
    // The reply is recognised by its ID, and the digit at the end is the chosen colour, here 6.
    reply->SetID("StaffListUniformColorColourSelector6");
    Release(reply);
    EXPECT_TRUE(park->uniformSets.empty());

    // The same view counts on a tab with a uniform, which shows that the tab, not the ID, made the
    // first release void.
    Release(list->GetSlot(kStaffListTab0 + 1));
    Release(reply);
    ASSERT_EQ(park->uniformSets.size(), 1u);
    EXPECT_EQ(park->uniformSets[0].setting, 1);
    EXPECT_EQ(park->uniformSets[0].value, 6);
}

TEST_F(ListStaffTest, HiringOpensTheNewMembersWindowWithThePersonInHand)
{
    StartParkGame();
    park->info.person.offMap = 1;
    // Together with offMap this makes the new member start outside the park, the case in which the
    // window takes the person in hand.
    park->hiredOffMap = true;
    LoListStaff* list = OpenList();
    Release(list->GetSlot(kStaffListHire));
    Frame();
    ASSERT_EQ(park->hires, (std::vector<int>{0}));
    EXPECT_EQ(list->GetRowsBuilt(), 1);
    auto* window = Open<LoInfoStaff>(kLayoutInfoStaff);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetThing().code, MakeThingRef(kThingPerson, 501));
    EXPECT_EQ(park->info.person.isCarried, 1) << "picked up for placing";

    // A refused hire brings a warning and leaves the count of member windows at one.
    park->hireRefusal = "Not enough cash";
    Release(list->GetSlot(kStaffListHire));
    Frame();
    EXPECT_EQ(OpenCount(kLayoutWarning), 1);
    EXPECT_EQ(OpenCount(kLayoutInfoStaff), 1);
}

TEST_F(ListStaffTest, HiringWithSevenWindowsOpenClosesTheLowest)
{
    StartParkGame();
    // Six windows with different owners and the list itself make seven of the info class. The hire
    // needs an eighth place, so person 10, opened first, has to go.
    for (int i = 0; i < 6; ++i) {
        ThingRecord thing;
        thing.code = MakeThingRef(kThingPerson, 10 + i);
        layouts().CreateInfoWindowById(kLayoutInfoStaff, &thing, false);
        Frame();
    }
    LoListStaff* list = OpenList();
    ASSERT_EQ(layouts().CountClass(kLayoutClassInfo), 7);
    Release(list->GetSlot(kStaffListHire));
    Frames(2);
    EXPECT_EQ(layouts().CountClass(kLayoutClassInfo), 7);
    EXPECT_NE(layouts().FindWindowByOwner(kLayoutClassInfo, static_cast<uint32_t>(MakeThingRef(kThingPerson, 501))),
              nullptr);
    EXPECT_EQ(layouts().FindWindowByOwner(kLayoutClassInfo, static_cast<uint32_t>(MakeThingRef(kThingPerson, 10))),
              nullptr)
        << "the lowest window made room";
}

TEST_F(ListStaffTest, ATapOnARowOpensThatMembersWindowOrHighlightsIt)
{
    StartParkGame();
    park->AddStaff(0, 3);
    LoListStaff* list = OpenList();
    Release(list->GetRow(1));
    Frame();
    EXPECT_EQ(park->elementAsked.back(), 101);
    EXPECT_EQ(list->GetSelectedSlot(), 1);
    EXPECT_EQ(OpenCount(kLayoutInfoStaff), 1);
    Release(list->GetRow(1));
    Frame();
    EXPECT_EQ(OpenCount(kLayoutInfoStaff), 1) << "highlighted, not opened again";
}

TEST_F(ListStaffTest, APatrolViewTapOpensTheCoveringMemberWithThePatrolToolOn)
{
    StartParkGame();
    UsePointer(false);
    // The fake reports this pick wherever the touch lands, so the free point only has to miss the
    // layouts.
    park->picked.state = 1;
    park->picked.x = 96;
    park->picked.y = 160;
    park->patrolMember = 42;
    LoListStaff* list = OpenList();
    Release(list->GetSlot(kStaffListTab0 + 1));
    Toggle(list->GetSlot(kStaffListPatrol));
    ASSERT_TRUE(list->IsPatrolViewOn());
    EXPECT_EQ(park->typePatrolViews, (std::vector<int>{1}));

    list->OnTouchBegan(0, FreePoint());
    list->OnTouchEnded(0, FreePoint());
    Frame();
    ASSERT_EQ(park->patrolFinds.size(), 1u);
    EXPECT_EQ(park->patrolFinds[0].setting, 1) << "of the tab's type";
    EXPECT_EQ(park->patrolFinds[0].value, 96);
    auto* window = Open<LoInfoStaff>(kLayoutInfoStaff);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetThing().code, MakeThingRef(kThingPerson, 42));
    EXPECT_TRUE(window->IsPatrolOn());
    Frame();
    EXPECT_FALSE(list->IsPatrolViewOn()) << "the member's window took the tool";

    // A second tap, with the view on again, highlights the open window and starts its tool.
    Toggle(list->GetSlot(kStaffListPatrol));
    Frame();
    // The tool has one holder at a time: turning the list's view on took it from the window, and
    // the next tap hands it back.
    EXPECT_FALSE(window->IsPatrolOn());
    list->OnTouchBegan(0, FreePoint());
    list->OnTouchEnded(0, FreePoint());
    Frame();
    EXPECT_EQ(OpenCount(kLayoutInfoStaff), 1);
    EXPECT_TRUE(window->IsPatrolOn());
}

TEST_F(ListStaffTest, SwitchingTabsEndsThePatrolViewAndClearsTheSelection)
{
    park->AddStaff(0, 3);
    LoListStaff* list = OpenList();
    // A press without its release selects the row.
    Event(list->GetRow(2), kGUIEventPressed);
    EXPECT_EQ(list->GetSelectedSlot(), 2);
    Toggle(list->GetSlot(kStaffListPatrol));
    ASSERT_TRUE(list->IsPatrolViewOn());
    Release(list->GetSlot(kStaffListTab0 + 2));
    EXPECT_FALSE(list->IsPatrolViewOn());
    EXPECT_EQ(park->patrolEnds, 1);
    EXPECT_EQ(list->GetSelectedSlot(), -1);
    EXPECT_EQ(list->GetTab(), 2);
}

TEST_F(ListStaffTest, ARefreshAtTheEndFollowsANewMember)
{
    park->AddStaff(0, 20);
    LoListStaff* list = OpenList();
    ScrollToEnd(list);
    ASSERT_EQ(list->GetFirstRow(), 8);
    park->AddStaff(0, 1);
    // The flag makes the list read its members again. With 21 of them the first row moves to 21 -
    // 12 = 9, and the last slot holds the new one.
    park->staffList->refresh = 1;
    Frames(4);
    EXPECT_EQ(list->GetFirstRow(), 9);
    EXPECT_EQ(std::string(list->GetRowName(list->GetRowsBuilt() - 1)->GetText()), "Member 21");
}

} // namespace

// Every help row of the staff list names one of its controls: its four tabs.
TEST_F(ListStaffTest, HelpRowsOfTheStaffListNameItsControls)
{
    // Names are gathered over all tabs, since a tab may lack controls that another has.
    std::set<std::string> seen;
    LoListStaff* list = OpenList();
    ASSERT_NE(list, nullptr);
    for (int tab = 0; tab < kStaffListTabs; ++tab) {
        Release(list->GetSlot(kStaffListTab0 + tab));
        Frame();
        CollectNames(gui(), seen);
    }
    EXPECT_EQ(ListedNames(MissingHelpRows({"StaffList"}, seen)), "");
}
