// The staff window on the fake facade: its tabs, carrying a person to a new
// place, the patrol tool shared between windows, the orders and statistics
// pages, renaming, and the person put back however the window ends.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIText.h"
#include "help_rows.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "park_windows_fake.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolWidgets.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/controls/LoTextSelector.h"
#include "screens/info/LoInfoStaff.h"

namespace {

// Drives staff windows over a fake park that records the calls it gets and answers from a person
// record the tests fill in. A test sets the record, opens a window for a person by index, works
// its controls by slot number or by screen position, and compares the park's logs with what the
// window shows. Values that steer the opening must be set before OpenStaff, while later changes
// need some frames to pass before the page shows them. The patrol tests open two windows at once,
// because the tool is one state that all of them share.
constexpr float kParkX = 400.0f;   // a point of the park over no window
constexpr float kParkY = 40.0f;

class InfoStaffTest : public ParkWindowTest {
protected:
    // The index picks the person, so two different indices give two windows side by side. The
    // frame run before returning lets the new window settle. The pointer must not be used once the
    // window has been closed.
    LoInfoStaff* OpenStaff(int index, int x = 640, int y = 640)
    {
        ThingRecord thing;
        thing.code = MakeThingRef(kThingPerson, index);
        thing.x = static_cast<int16_t>(x);
        thing.y = static_cast<int16_t>(y);
        auto* window = static_cast<LoInfoStaff*>(layouts().CreateInfoWindowById(kLayoutInfoStaff, &thing, false));
        Frame();
        return window;
    }
    static bool ToggleOn(GUIObject* button)
    {
        GUIButton* cast = dynamic_cast<GUIButton*>(button);
        // A slot that is empty or holds something else fails the test here, even where the caller
        // expects false.
        EXPECT_NE(cast, nullptr);
        return cast != nullptr && cast->GetToggleState();
    }
    // A click on a toggle as the toolkit reports it: the toggle flips, then the release.
    void Toggle(GUIObject* button)
    {
        GUIButton* cast = dynamic_cast<GUIButton*>(button);
        // This assertion leaves only the helper; the calling test runs on after the failure.
        ASSERT_NE(cast, nullptr);
        cast->SetToggleState(!cast->GetToggleState());
        Release(button);
        Frame();
    }
    // The cast is unchecked, so the caller must pass an existing GUIText.
    static std::string TextOf(GUIObject* text) { return static_cast<GUIText*>(text)->GetText(); }
};

TEST_F(InfoStaffTest, AGuardHasTheViewAndStatisticsTabsSideBySide)
{
    // Makes person 7 the guard, while person 8 further down keeps the record's usual kind and so
    // has all three tabs.
    park->guardCode = MakeThingRef(kThingPerson, 7);
    LoInfoStaff* guard = OpenStaff(7);
    ASSERT_NE(guard, nullptr);
    EXPECT_NE(guard->GetSlot(kStaffSlotTab0), nullptr);
    EXPECT_EQ(guard->GetSlot(kStaffSlotTab0 + 1), nullptr) << "no orders tab";
    ASSERT_NE(guard->GetSlot(kStaffSlotTab0 + 2), nullptr);
    EXPECT_FLOAT_EQ(ToolPosition(guard->GetSlot(kStaffSlotTab0)).x, 14.0f);
    // Tabs stand 22 apart from 14 on. Without the orders tab the statistics tab moves up to 36,
    // where the handyman has his orders; his own statistics tab stands at 58.
    EXPECT_FLOAT_EQ(ToolPosition(guard->GetSlot(kStaffSlotTab0 + 2)).x, 36.0f);

    LoInfoStaff* handyman = OpenStaff(8);
    EXPECT_FLOAT_EQ(ToolPosition(handyman->GetSlot(kStaffSlotTab0 + 1)).x, 36.0f);
    EXPECT_FLOAT_EQ(ToolPosition(handyman->GetSlot(kStaffSlotTab0 + 2)).x, 58.0f);
}

TEST_F(InfoStaffTest, AJustHiredMemberIsCarriedAtOncePlacedByATapAndTheMoveButton)
{
    UsePointer(false);
    // Both values must be set before the window opens, because it picks the person up while
    // opening and no button is pressed for it.
    park->info.person.offMap = 1;
    park->hiredOffMap = true;
    LoInfoStaff* window = OpenStaff(3);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(park->calls.empty());
    EXPECT_EQ(park->calls.front(), "PickUp");
    EXPECT_EQ(park->info.person.isCarried, 1);
    // The move button works the other way round from what one might expect: off means that the
    // person is being carried.
    EXPECT_FALSE(ToggleOn(window->GetSlot(kStaffSlotMove))) << "the move button shows the person carried";

    Click(kParkX, kParkY);
    ASSERT_EQ(park->drops.size(), 1u) << "the tap chose the place";
    EXPECT_FLOAT_EQ(park->drops[0].x, kParkX);
    EXPECT_EQ(park->placed, 0) << "not placed before the move button confirms";

    // The same button that starts a move also ends it. With a place chosen the press puts the
    // person down there; without one it cancels, as the next test shows.
    Release(window->GetSlot(kStaffSlotMove));
    EXPECT_EQ(park->placed, 1);
    EXPECT_EQ(park->info.person.isCarried, 0);
}

TEST_F(InfoStaffTest, TwoMovePressesWithoutATapPutThePersonBack)
{
    UsePointer(false);
    LoInfoStaff* window = OpenStaff(3);
    Release(window->GetSlot(kStaffSlotMove));
    EXPECT_EQ(park->info.person.isCarried, 1);
    Frame();
    Release(window->GetSlot(kStaffSlotMove));
    EXPECT_EQ(park->info.person.isCarried, 0);
    // The whole list is compared, so a stray call between picking up and cancelling would fail
    // too.
    EXPECT_EQ(park->calls, (std::vector<std::string>{"PickUp", "CancelPickUp"}));
    EXPECT_TRUE(park->drops.empty());
}

TEST_F(InfoStaffTest, ACarriedPersonIsPutBackHoweverTheWindowEnds)
{
    UsePointer(false);
    // Each pass opens a new window, picks the person up and ends the window another way, and after
    // all three the person must no longer be carried.
    for (int way = 0; way < 3; ++way) {
        park->calls.clear();
        LoInfoStaff* window = OpenStaff(3);
        Release(window->GetSlot(kStaffSlotMove));
        ASSERT_EQ(park->info.person.isCarried, 1);
        if (way == 0)
            layouts().CloseType(kLayoutInfoStaff);       // closed with the other windows
        else if (way == 1)
            window->CloseNow();                          // closed to make room
        else
            Release(window->GetSlot(kWindowClose));      // its close button
        Frame();
        EXPECT_EQ(OpenCount(kLayoutInfoStaff), 0);
        EXPECT_EQ(park->info.person.isCarried, 0) << "way " << way;
    }
}

TEST_F(InfoStaffTest, StartingThePatrolToolInOneWindowTurnsTheOthersBack)
{
    LoInfoStaff* first = OpenStaff(3);
    LoInfoStaff* second = OpenStaff(4);
    // The patrol button reads on while the tool is idle, so this flip turns it off and the release
    // starts the tool for person 3.
    Toggle(first->GetSlot(kStaffSlotPatrol));
    EXPECT_TRUE(first->IsPatrolOn());
    EXPECT_EQ(park->patrolStarts, (std::vector<int64_t>{MakeThingRef(kThingPerson, 3)}));

    second->BringToTop();
    Toggle(second->GetSlot(kStaffSlotPatrol));
    EXPECT_TRUE(second->IsPatrolOn());
    EXPECT_FALSE(first->IsPatrolOn());
    EXPECT_TRUE(ToggleOn(first->GetSlot(kStaffSlotPatrol))) << "back to its normal look";
    // Taking the tool over is not an end: the count stays 0 here and becomes 1 only when the
    // second window switches the tool off.
    EXPECT_EQ(park->patrolEnds, 0) << "the tool now belongs to the second window";

    Frames(10);
    Toggle(second->GetSlot(kStaffSlotPatrol));
    EXPECT_FALSE(second->IsPatrolOn());
    EXPECT_EQ(park->patrolEnds, 1);
}

TEST_F(InfoStaffTest, WithThePatrolToolATapInAnotherMiniViewTogglesTheBlockShownThere)
{
    UsePointer(false);
    // The answer the fake gives to a pick, the same for each tap. What tells the taps apart is the
    // view that each pick was made in.
    park->picked.state = 1;
    park->picked.x = 320;
    park->picked.y = 448;
    LoInfoStaff* editing = OpenStaff(3);
    Toggle(editing->GetSlot(kStaffSlotPatrol));
    ASSERT_TRUE(editing->IsPatrolOn());
    // The tool belongs to the window of person 3, but the tap will land in the view of person 4's
    // window.
    LoInfoStaff* other = OpenStaff(4);
    other->BringToTop();
    Frames(3);
    GUIObject* mini = other->GetSlot(kStaffSlotMiniView);
    ASSERT_NE(mini, nullptr);
    // Without an active mini view the tap below would have no view to pick in, so the test stops
    // here.
    ASSERT_TRUE(GUIMiniView::Cast(mini)->IsActive());

    const Vector2 at = Centre(mini);
    Click(at.x, at.y);
    ASSERT_EQ(park->toggles.size(), 1u);
    EXPECT_EQ(park->toggles[0].x, 320);
    EXPECT_EQ(park->toggles[0].y, 448);
    // The pick must use the view drawn in the tapped window. The later tap on the open park uses
    // view 0 instead.
    EXPECT_EQ(park->pickViews.back(), GUIMiniView::Cast(mini)->GetDrawView());
    EXPECT_EQ(park->pickMasks.back(), 0x81001u);

    Frames(10);
    Click(kParkX, kParkY);
    ASSERT_EQ(park->toggles.size(), 2u) << "a tap on the park toggles the block under it";
    EXPECT_EQ(park->pickViews.back(), 0);

    Frames(10);
    // A title bar is neither park nor mini view, so a tap there must leave the count at 2.
    const Vector2 title = Centre(other->GetSlot(kWindowTitleBar));
    Click(title.x, title.y);
    EXPECT_EQ(park->toggles.size(), 2u) << "a tap on a window elsewhere does nothing";
}

TEST_F(InfoStaffTest, TheOrdersPageHoldsTheDutiesOfTheStaffKind)
{
    struct Case {
        uint8_t kind;
        float height;
        int duties;
        bool costume;
    };
    // The heights of the duty pages fit 22 for each duty plus 2: four duties give 90 and two give
    // 46. Kind 4 has no duties, only the costume button, on a page of 20.
    for (const Case c : {Case{1, 90.0f, 4, false}, Case{2, 46.0f, 2, false}, Case{4, 20.0f, 0, true}}) {
        park->info.person.staffKindBits = c.kind;
        LoInfoStaff* window = OpenStaff(3);
        Release(window->GetSlot(kStaffSlotTab0 + 1));
        Frame();
        EXPECT_EQ(window->GetCurrentTab(), 1);
        EXPECT_FLOAT_EQ(window->GetHeight(), c.height) << "kind " << int(c.kind);
        int duties = 0;
        // Each duty takes three slots in a row, so duty 2 is found at kStaffSlotDuty0 + 6. An
        // empty slot means that the duty is not offered to this kind.
        for (int d = 0; d < kStaffDutyCount; ++d)
            duties += window->GetSlot(kStaffSlotDuty0 + 3 * d) != nullptr ? 1 : 0;
        EXPECT_EQ(duties, c.duties);
        EXPECT_EQ(window->GetSlot(kStaffSlotCostume) != nullptr && c.costume, c.costume);
        window->CloseNow();
        Frame();
    }
}

TEST_F(InfoStaffTest, ADutyToggleAsksTheGameAndShowsARefusal)
{
    // The first duty starts switched on, so the first toggle must ask for 0 and the second for 1.
    park->info.person.duties[0] = 1;
    LoInfoStaff* window = OpenStaff(3);
    Release(window->GetSlot(kStaffSlotTab0 + 1));
    GUIObject* sweep = window->GetSlot(kStaffSlotDuty0);
    ASSERT_NE(sweep, nullptr);
    EXPECT_TRUE(ToggleOn(sweep));
    Toggle(sweep);
    ASSERT_FALSE(park->settings.empty());
    EXPECT_EQ(park->settings.back().setting, 3);
    EXPECT_EQ(park->settings.back().value, 0);
    EXPECT_FALSE(ToggleOn(sweep));

    // From here on the fake turns requests down with this text. The request is still logged, which
    // is why the log grows to 2.
    park->refuse = "Not allowed";
    Frames(10);
    Toggle(sweep);
    ASSERT_EQ(park->settings.size(), 2u);
    EXPECT_EQ(park->settings.back().value, 1);
    EXPECT_EQ(OpenCount(kLayoutWarning), 1);
    // Toggle had already flipped the button to on before the release, so the window itself has to
    // set it back.
    EXPECT_FALSE(ToggleOn(sweep)) << "the refresh shows what the game kept";
}

TEST_F(InfoStaffTest, TheStatisticsRowsStandWhereTheirRecordPutsThem)
{
    struct Case {
        uint8_t kind;
        uint8_t wages;
        float height;
        std::vector<std::pair<int, float>> rows;
    };
    // Rows stand 12 apart, with 14 below the employed row, and the page ends 8 below the last one:
    // 58 + 8 gives 66 and 46 + 8 gives 54. Showing wages adds a row above the employed one.
    const Case cases[] = {
        {1, 0, 66.0f,
         {{kStaffStatEmployed, -8.0f}, {kStaffStatLawnsMown, -22.0f}, {kStaffStatGardensWatered, -34.0f},
          {kStaffStatLitterSwept, -46.0f}, {kStaffStatBinsEmptied, -58.0f}}},
        {2, 1, 54.0f,
         {{kStaffStatWages, -8.0f}, {kStaffStatEmployed, -20.0f}, {kStaffStatRidesInspected, -34.0f},
          {kStaffStatRidesFixed, -46.0f}}},
    };
    for (const Case& c : cases) {
        park->info.person.staffKindBits = c.kind;
        park->info.person.showWages = c.wages;
        LoInfoStaff* window = OpenStaff(3);
        Release(window->GetSlot(kStaffSlotTab0 + 2));
        EXPECT_FLOAT_EQ(window->GetHeight(), c.height);
        // Counts all rows built, so a row that the table does not list fails the test as well as a
        // missing one.
        int built = 0;
        for (int row = 0; row < kStaffStatRows; ++row)
            built += window->GetStatValue(row) != nullptr ? 1 : 0;
        EXPECT_EQ(built, static_cast<int>(c.rows.size()));
        for (const auto& [row, y] : c.rows) {
            // Every statistics row takes two slots, with its label in the first, so row 3 has its
            // label at kStaffSlotStat0 + 6.
            GUIObject* label = window->GetSlot(kStaffSlotStat0 + 2 * row);
            ASSERT_NE(label, nullptr) << "row " << row;
            EXPECT_FLOAT_EQ(ToolPosition(label).y, y) << "row " << row;
        }
        window->CloseNow();
        Frame();
    }
}

TEST_F(InfoStaffTest, TheHiringDateAndTheCountsReadAsTextsOfOurOwn)
{
    park->info.person.showWages = 1;
    park->info.person.wage = 500;
    park->info.person.counts[2] = 12345;
    LoInfoStaff* window = OpenStaff(3);
    Release(window->GetSlot(kStaffSlotTab0 + 2));
    const std::string may = Text("HUD_DATE_MONTHLONG4");
    EXPECT_EQ(TextOf(window->GetStatValue(kStaffStatEmployed)), may + ", " + Text("HUD_RIDE_THIS_YEAR"));
    EXPECT_EQ(TextOf(window->GetStatValue(kStaffStatLitterSwept)), "12,345");
    // Only the ending is looked for, so the test does not depend on how the amount itself is
    // written.
    EXPECT_NE(TextOf(window->GetStatValue(kStaffStatWages)).find(Text("HUD_PER_MONTH")), std::string::npos);

    park->info.person.hireYear = 3;
    park->info.person.counts[2] = 1000;
    Frames(70);   // the page shows its values again every second
    // Years are stored from zero and shown from one, so a stored 3 reads as year 4.
    EXPECT_EQ(TextOf(window->GetStatValue(kStaffStatEmployed)), may + ", " + Text("HUD_DATE_YEAR") + " 4");
    EXPECT_EQ(TextOf(window->GetStatValue(kStaffStatLitterSwept)), "1,000");

    park->info.person.hireMonth = 200;   // a month outside the season: no raw key, the year alone
    Frames(70);
    EXPECT_EQ(TextOf(window->GetStatValue(kStaffStatEmployed)), Text("HUD_DATE_YEAR") + " 4");
}

TEST_F(InfoStaffTest, InPointerModeTheCostumeSelectorOpensOnThePressAndItsButtonStaysOffUntilTheReply)
{
    UsePointer(true);
    park->info.person.staffKindBits = 4;
    park->info.person.costumeCount = 3;
    // The names are text numbers, which the fake's texts turn into "Costume 3460" and so on. Entry
    // 0 is selected, so the button starts with the first.
    park->info.person.costumeNames[0] = 3460;
    park->info.person.costumeNames[1] = 3461;
    park->info.person.costumeNames[2] = 3462;
    park->info.person.costumeSelected = 0;
    LoInfoStaff* window = OpenStaff(3);
    Release(window->GetSlot(kStaffSlotTab0 + 1));
    GUIObject* costume = window->GetSlot(kStaffSlotCostume);
    ASSERT_NE(costume, nullptr);
    EXPECT_EQ(ToolButtonLabelText(costume), std::string("Costume 3460"));

    // Only the press is sent, with no release, to show that the selector does not wait for one.
    Event(costume, kGUIEventPressed);
    EXPECT_EQ(OpenCount(kLayoutTextSelector), 1) << "opened on the press";
    // Flips the button on by hand while the selector is open; the window must turn it off again
    // within the next frames.
    dynamic_cast<GUIButton*>(costume)->SetToggleState(true);
    Frames(2);
    EXPECT_FALSE(ToggleOn(costume)) << "kept off while the selector is open";

    auto* selector = Open<LoTextSelector>(kLayoutTextSelector);
    ASSERT_NE(selector, nullptr);
    GUIObject* choice = selector->GetEntry(2);
    ASSERT_NE(choice, nullptr);
    char entry[96];
    // The entry's name carries the person's reference in hex and the place in the list, which lets
    // the reply reach the right window with the value 2.
    std::snprintf(entry, sizeof entry, "InfoStaffCostumeName%" PRIX64 "TextSelector2",
                  static_cast<uint64_t>(MakeThingRef(kThingPerson, 3)));
    EXPECT_STREQ(choice->GetID(), entry);
    Release(choice);
    EXPECT_EQ(park->settings.back().setting, kPersonListCostume);
    // The value is the place in the list, not the text number, so entry 2 changes the label to
    // "Costume 3462".
    EXPECT_EQ(park->settings.back().value, 2);
    Frames(2);
    EXPECT_TRUE(ToggleOn(costume)) << "back on with the reply";
    EXPECT_EQ(ToolButtonLabelText(costume), std::string("Costume 3462"));
}

TEST_F(InfoStaffTest, ATapOnTheTitleRenamesADragDoesNot)
{
    UsePointer(false);
    LoInfoStaff* window = OpenStaff(3);
    GUIObject* title = window->GetSlot(kWindowTitleBar);
    const Vector2 at = Centre(title);
    // Touch, move and lift each get a frame of their own, so the window sees a drag of 60 across
    // before the finger leaves.
    const int slot = Touch(at.x, at.y);
    Frame();
    MoveTouch(slot, at.x + 60.0f, at.y - 40.0f);
    Frame();
    Lift(slot);
    Frame();
    EXPECT_EQ(OpenCount(kLayoutKeyboard), 0) << "dragging by the title does not rename";

    // The title is looked up again because the drag may have moved the window away from the point
    // kept in at.
    ClickObject(window->GetSlot(kWindowTitleBar));
    ASSERT_EQ(OpenCount(kLayoutKeyboard), 1);

    char name[64];
    std::snprintf(name, sizeof name, "InfoStaffText%" PRIX64, static_cast<uint64_t>(MakeThingRef(kThingPerson, 3)));
    // The result is broadcast to the windows, and the reference inside the name tells which of
    // them it is meant for.
    layouts().BroadcastTextResult(kLayoutEventTextEntered, name, "Ollie Brannock");
    EXPECT_STREQ(window->GetName(), "Ollie Brannock");

    // The fake now refuses, so the window must go on showing the name the game kept and open a
    // warning with it.
    park->refuse = "Name already in use";
    layouts().BroadcastTextResult(kLayoutEventTextEntered, name, "Someone Else");
    EXPECT_STREQ(window->GetName(), "Ollie Brannock") << "the title keeps the old name";
    EXPECT_EQ(OpenCount(kLayoutWarning), 1);
}

TEST_F(InfoStaffTest, SackingAsksFirstAndFiresOnYes)
{
    LoInfoStaff* window = OpenStaff(3);
    // The press only opens the question. The command goes out with the answer, and the list at the
    // end must hold exactly one entry, for this person.
    Release(window->GetSlot(kStaffSlotSack));
    Frame();
    ASSERT_EQ(OpenCount(kLayoutDialogYesNo), 1);
    auto* dialog = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    char yes[64];
    std::snprintf(yes, sizeof yes, "DeleteStaff%" PRIX64 "DialogYes",
                  static_cast<uint64_t>(MakeThingRef(kThingPerson, 3)));
    EXPECT_STREQ(dialog->GetYesButton()->GetID(), yes);
    ClickObject(dialog->GetYesButton());
    EXPECT_EQ(park->commands, (std::vector<int64_t>{MakeThingRef(kThingPerson, 3)}));
}

TEST_F(InfoStaffTest, ATabChangeTearsTheViewPageDown)
{
    LoInfoStaff* window = OpenStaff(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetCurrentTab(), 0);
    EXPECT_NE(window->GetSlot(kStaffSlotMiniView), nullptr);
    Release(window->GetSlot(kStaffSlotTab0 + 2));
    EXPECT_EQ(window->GetSlot(kStaffSlotMiniView), nullptr) << "the view page went with the tab change";
    // The window must also forget its own pointer to the view, or it would go on using one that
    // was destroyed with the page.
    EXPECT_EQ(window->GetMiniView(), nullptr);
}

} // namespace

// Every help row of the staff window names one of its controls: a handyman's
// and an entertainer's pages built in turn.
TEST_F(InfoStaffTest, HelpRowsOfTheStaffWindowNameItsControls)
{
    // One set gathers names over both kinds and all tabs, since no single page holds every control
    // the help rows name.
    std::set<std::string> seen;
    for (uint8_t kind : {1, 4}) {   // a handyman, an entertainer
        park->info.person.staffKindBits = kind;
        LoInfoStaff* window = OpenStaff(8);
        ASSERT_NE(window, nullptr);
        for (int tab = 0; tab < 3; ++tab) {
            if (GUIObject* button = window->GetSlot(kStaffSlotTab0 + tab))
                Release(button);
            Frame();
            // Names are taken after each tab, because changing to the next one tears the current
            // page down.
            CollectNames(gui(), seen);
        }
        window->CloseNow();
        Frame();
    }
    // An empty list means that each row found its control; otherwise the failure prints the names
    // left over.
    EXPECT_EQ(ListedNames(MissingHelpRows({"StaffInfo"}, seen)), "");
}
