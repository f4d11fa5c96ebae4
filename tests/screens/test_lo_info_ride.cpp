// The ride window through the real GUI toolkit with the fake facade: its
// frame and tab bar, the pages' rows and what their controls ask of the
// game, driven by GUI events and the frame time.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudSelectorList.h"
#include "hud/huds/HudTutorialManager.h"
#include "ride_info_fake.h"
#include "../gui/fake_game_facade.h"
#include "screens/info/LoInfoRide.h"
#include "screens/controls/LoTutorialHint.h"
#include "screens/info/RideInfoTables.h"

namespace {

// GetPosition hands its result back through a reference, so this wrapper lets a position stand
// directly inside an expectation. The result is in the same units as the 14 + 22k tab positions
// and the graph buttons' d / 8 + 2.
float X(GUIObject* object)
{
    Vector2 at;
    object->GetPosition(at);
    return at.x;
}

// ---- The frame and the tab bar ---------------------------------------------------------------

TEST_F(RideInfoTest, TabButtonsArePackedFrom14In22UnitSteps)
{
    // Bit n of the mask offers tab n, so 0x1 | 0x10 | 0x100 offers tabs 0, 4 and 8.
    struct Case {
        uint32_t mask;
        std::vector<int> tabs;
    };
    const Case cases[] = {
        {0x3FF, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {0x1 | 0x10 | 0x100, {0, 4, 8}},   // a shop: view, colours, income
        {0x1 | 0x40 | 0x200, {0, 6, 9}},
    };
    for (const Case& c : cases) {
        // The mask goes into the fake's record before the window opens, because the tab bar is
        // examined as it was built on opening.
        ride->info.ride.tabMask = c.mask;
        LoInfoRide* window = OpenFromPick();
        ASSERT_NE(window, nullptr);
        // k counts the offered tabs and not the tab numbers, which is what makes the expected
        // positions packed. With tabs 0, 4 and 8 they are 14, 36 and 58, with no gaps for the tabs
        // left out.
        int k = 0;
        for (int tab = 0; tab < kRideInfoTabCount; ++tab) {
            GUIObject* button = window->GetSlot(kSlotTabFirst + tab);
            // The shift binds tighter than the &, so this reads as (mask >> tab) & 1.
            const bool offered = (c.mask >> tab & 1) != 0;
            // A tab that is not offered must leave its slot null, not hold a hidden button. The
            // assertion stops the test here, since the lines below call through the pointer.
            ASSERT_EQ(button != nullptr, offered) << "tab " << tab;
            if (!offered)
                continue;
            EXPECT_EQ(button->GetID(), "RideInfoTab" + std::to_string(tab));
            // k advances here, after an offered tab has been matched; the continue above keeps it
            // still for the others.
            EXPECT_FLOAT_EQ(X(button), 14.0f + 22.0f * static_cast<float>(k++)) << "tab " << tab;
        }
        // The window is closed and a frame run before the next mask, so that each case looks at a
        // window opened for its own mask.
        window->CloseNow();
        Frame();
    }
}

// The toggle state reads the other way round from what one expects: off marks the current tab, on
// marks the others.
TEST_F(RideInfoTest, TheCurrentTabIsSelectedAndAReleaseOnItDoesNotRebuild)
{
    LoInfoRide* window = OpenFromPick();
    auto* first = GUIButtonTarnelDraw::Cast(window->GetSlot(kSlotTabFirst));
    auto* third = GUIButtonTarnelDraw::Cast(window->GetSlot(kSlotTabFirst + 2));
    EXPECT_FALSE(first->GetToggleState());
    EXPECT_TRUE(third->GetToggleState());
    // The address of the preview serves as a mark of the page's identity. If pressing the current
    // tab built the page again, the slot could hold another object.
    GUIObject* preview = window->GetSlot(kSlotPreview);
    Press(first);
    EXPECT_EQ(window->GetSlot(kSlotPreview), preview);
    Press(third);
    EXPECT_EQ(window->GetTabIndex(), 2);
    // Changing the tab swaps the page's parts: the first page's preview leaves its slot and the
    // operation page's mode bar appears, while the two tab buttons stay and exchange their toggle
    // states.
    EXPECT_EQ(window->GetSlot(kSlotPreview), nullptr);
    EXPECT_NE(window->GetSlot(kSlotModeBar), nullptr);
    EXPECT_TRUE(first->GetToggleState());
    EXPECT_FALSE(third->GetToggleState());
}

TEST_F(RideInfoTest, AnUnknownTabIsLoggedAndShowsNoPage)
{
    LoInfoRide* window = OpenFromPick();
    // The tabs run from 0 to 9, so 10 is the first number past the end.
    window->ShowPage(10);
    EXPECT_TRUE(log.Contains("LoInfoRide Error : Unknown tab"));
    // The loop covers the slots that belong to pages. The frame's own slots lie below
    // kRideInfoPageFirstSlot and are not looked at, since the frame and tab bar do not depend on a
    // page.
    for (int slot = kRideInfoPageFirstSlot; slot < kRideInfoSlotCount; ++slot)
        EXPECT_EQ(window->GetSlot(slot), nullptr) << slot;
    // One more frame makes the window update itself while it has no page, which must work with
    // every page slot null.
    Frame();
}

TEST_F(RideInfoTest, TheFirstViewFollowsWhatWasTapped)
{
    // In train and station, -1 means that this kind of part was not tapped. In entry, -1 means
    // that no view is chosen.
    struct Case {
        int train;
        int station;
        int entry;   // the view entry selected
    };
    const Case cases[] = {
        {1, -1, 4},    // the second train: 512 + 1
        {-1, 1, 2},    // the second station: 256 + 1
        {-1, -1, 0},   // the track: the whole ride
        {5, -1, -1},   // a train the list does not have: nothing chosen
    };
    for (const Case& c : cases) {
        // Earlier cases left their calls behind, and the check below takes the first view call, so
        // the list must start empty.
        ride->calls.clear();
        // The tapped part is set before opening because the first view is sent while OpenFromPick
        // runs; the calls are read straight after it.
        ride->pickedTrain = c.train;
        ride->pickedStation = c.station;
        LoInfoRide* window = OpenFromPick();
        const std::vector<int32_t> views = ride->Sent("view", kRideSettingViewTarget);
        if (c.entry < 0) {
            // Two outcomes pass for a train that is not in the list: no view is sent, or the first
            // one sent is the whole ride, entry 0.
            EXPECT_TRUE(views.empty() || views.front() == 0);
        } else {
            // front() on an empty vector is undefined, so the emptiness check has to be an
            // assertion that ends the test.
            ASSERT_FALSE(views.empty());
            EXPECT_EQ(views.front(), c.entry);
        }
        window->CloseNow();
        Frame();
    }
}

// A quick click on the park, its press and release in one frame, opens the
// window at the release with its title under the pointer: that click renames
// nothing. A press of its own on the title then does.
TEST_F(RideInfoTest, TheQuickClickThatOpensTheWindowDoesNotPressItsTitle)
{
    // This first window serves to find where the title bar lies on the screen. It is closed again
    // before the click that the test is about.
    LoInfoRide* window = OpenFromPick();
    Frame();
    Vector2 min;
    Vector2 max;
    window->GetSlot(kWindowTitleBar)->GetBounds(min, max, false);
    const Vector2 title{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
    window->CloseNow();
    Frames(2);
    // The touch goes down while no ride window is open and is kept down until Lift(slot), so the
    // window below appears between the press and the release of one click.
    const int slot = Touch(title.x, title.y);
    PickResult pick = {};
    pick.state = 1;
    pick.subjectCode = MakeThingRef(kThingRide, 3);
    // The pick is filled by hand and the window created directly, so that nothing else happens
    // between the press and the creation.
    pick.subjectKind = kThingRide;
    pick.x = 100;
    pick.y = 100;
    window = static_cast<LoInfoRide*>(layouts().CreateInfoWindow(kLayoutInfoRide, &pick, false));
    ASSERT_NE(window, nullptr);
    // Its parts in their places at once, as the window's placement on the screen leaves them.
    window->GetRootObject()->UpdateTransform();
    window->GetRootObject()->UpdateChildTransforms();
    // The release now falls on the title bar, which did not get the press. The three frames after
    // it give a keyboard time to appear if the release had been taken for a click.
    Lift(slot);
    Frames(3);
    EXPECT_EQ(layouts().FindType(kLayoutKeyboard), nullptr);
    // The same title bar with its own press and release does open the keyboard, which shows that
    // the check above did not pass merely because the title ignores clicks.
    Press(window->GetSlot(kWindowTitleBar));
    Frame();
    EXPECT_NE(layouts().FindType(kLayoutKeyboard), nullptr);
}

TEST_F(RideInfoTest, TheTitleBarRenamesTheRideThroughTheKeyboard)
{
    LoInfoRide* window = OpenFromPick();
    Press(window->GetSlot(kWindowTitleBar));
    Frame();
    EXPECT_NE(layouts().FindType(kLayoutKeyboard), nullptr);
    char name[64];
    // OwnName gives the name under which this window asks for a text. The answer comes back with
    // that name, and the window compares it to tell its own answers from those meant for other
    // windows.
    window->OwnName(name, sizeof name, "InfoRideText");
    window->OnTextEntered(3, "InfoRideText99", "Elsewhere");   // another window's answer
    EXPECT_TRUE(ride->Sent("rename", 0).empty());
    window->OnTextEntered(3, name, "Puffin Plunge");
    // Exactly one rename reaches the game, and the title shows the new name without the test
    // asking for a refresh.
    EXPECT_EQ(ride->Sent("rename", 0).size(), 1u);
    EXPECT_EQ(TextOf(window->GetSlot(kWindowTitleText)), "Puffin Plunge");
}

TEST_F(RideInfoTest, ARefusalShowsTheRecordsTextForTwoSeconds)
{
    LoInfoRide* window = OpenFromPick();
    // The refusal is set after the window has opened, so that it meets the press on the state
    // button and not the view request made on opening.
    ride->refusal = "The ride must be finished first";
    Press(window->GetSlot(kSlotState));
    Frame();
    ASSERT_EQ(OpenCount(kLayoutWarning), 1);
    // 100 frames of 1/50 second make up the two seconds. The 30 frames after them leave the
    // warning time to finish closing before it is counted.
    Frames(100, 1.0f / 50.0f);   // 2.0 seconds
    Frames(30);
    EXPECT_EQ(OpenCount(kLayoutWarning), 0);
}

TEST_F(RideInfoTest, ARefusalWhileTheWindowOpensWaitsForItsFirstFrame)
{
    // Here the refusal is in place before the window exists, so the view request made during
    // opening is the one refused. Both the window and the warning must be open when OpenFromPick
    // returns.
    ride->refusal = "That view cannot be shown";
    LoInfoRide* window = OpenFromPick();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(OpenCount(kLayoutInfoRide), 1);
    EXPECT_EQ(OpenCount(kLayoutWarning), 1);
}

TEST_F(RideInfoTest, ARefreshOfAGoneRideClosesTheWindow)
{
    LoInfoRide* window = OpenFromPick();
    // Setting the flag in the record does nothing by itself; the window learns of it when Refresh
    // reads the record, and closes.
    ride->info.ride.gone = 1;
    window->Refresh();
    EXPECT_TRUE(window->IsClosed());
}

// ---- The view and status page ------------------------------------------------------------------

TEST_F(RideInfoTest, TheStateButtonCyclesTheStatus)
{
    struct Case {
        bool designer;
        uint8_t blocked;
        uint8_t testable;
        uint8_t status;
        int32_t sent;
    };
    // The columns are designer, blocked, testable, status and the status sent; 0 is closed, 1 open
    // and 2 testing. In a park a testable ride goes 0, 2, 1, 0. In the designer's workspace it
    // goes 0, 2, 0, and an open one sends 1 again. With the start blocked, a closed ride sends 0,
    // its own status.
    const Case cases[] = {
        {false, 0, 0, 0, 1}, {false, 0, 0, 1, 0}, {false, 0, 0, 2, 2},   // closed and open
        {false, 0, 1, 0, 2}, {false, 0, 1, 2, 1}, {false, 0, 1, 1, 0},   // closed, testing, open
        {false, 1, 0, 1, 0}, {false, 1, 0, 0, 0}, {false, 1, 0, 2, 2},   // start blocked
        {false, 1, 1, 2, 1}, {false, 1, 1, 1, 0}, {false, 1, 1, 0, 0},
        {true, 0, 0, 0, 1},  {true, 0, 0, 1, 0},  {true, 0, 0, 2, 2},    // the designer's workspace
        {true, 0, 1, 0, 2},  {true, 0, 1, 2, 0},  {true, 0, 1, 1, 1},
        {true, 1, 0, 1, 0},  {true, 1, 0, 0, 0},  {true, 1, 1, 2, 0},  {true, 1, 1, 1, 1},
    };
    // One window serves all the cases, and Refresh brings each changed record into it before the
    // press.
    LoInfoRide* window = OpenFromPick();
    for (const Case& c : cases) {
        ride->GetStatus()->state = c.designer ? kTarnelStateDesignWorkspace : kTarnelStateParkGame;
        ride->info.ride.startBlocked = c.blocked;
        ride->info.ride.testable = c.testable;
        ride->info.ride.status = c.status;
        window->Refresh();
        // The calls are cleared after the refresh, so what remains is the press's own. Comparing
        // with a list of one value also demands that a change is sent when it equals the present
        // status, as for a closed ride that is blocked.
        ride->calls.clear();
        Press(window->GetSlot(kSlotState));
        EXPECT_EQ(ride->Sent("change", kRideSettingStatus), std::vector<int32_t>{c.sent})
            << c.designer << " " << int(c.blocked) << " " << int(c.testable) << " " << int(c.status);
    }
}

TEST_F(RideInfoTest, TheStatusLineIsRedForABreakdown)
{
    LoInfoRide* window = OpenFromPick();
    // The text object is fetched once and read again after the refresh, so the test also expects
    // the line to be recoloured in place.
    auto* status = GUIText::Cast(window->GetSlot(kSlotStatusText));
    // Index 1 is the green part of the colour. The normal line has 0.8 there, while the alert has
    // full red and no green.
    EXPECT_FLOAT_EQ(status->GetTextColor()[1], 0.8f);
    ride->info.ride.statusColourKind = kRideStatusColourAlert;
    window->Refresh();
    EXPECT_FLOAT_EQ(status->GetTextColor()[0], 1.0f);
    EXPECT_FLOAT_EQ(status->GetTextColor()[1], 0.0f);
}

TEST_F(RideInfoTest, TheViewSelectorChoosesWhatThePreviewShows)
{
    LoInfoRide* window = OpenFromPick();
    ride->calls.clear();
    // SelectorAnswer supplies the view that a selector list would send back for entry 3, so no
    // list has to be opened and searched. The entry's number is what goes to the game, and its
    // text ends up on the bar.
    Event(SelectorAnswer(window, "InfoRideMainViewOption", 3), kGUIEventReleased);
    EXPECT_EQ(ride->Sent("view", kRideSettingViewTarget).front(), 3);
    Frame();
    EXPECT_EQ(TextOf(GUIButtonBar::Cast(window->GetSlot(kSlotViewBar))->GetLabel()), "Train 1");
    // Another window's answer is not this one's.
    ride->calls.clear();
    // An answer's ID is made of the asking window's name, the kind of selector and the entry
    // number. Here the option name is right but the window's part is not, so entry 1 must be
    // ignored.
    answer->SetID("InfoRideMainViewOption1234TextSelector1");
    Event(answer, kGUIEventReleased);
    EXPECT_TRUE(ride->Sent("view", kRideSettingViewTarget).empty());
    // A train's view asked for by the HUD.
    window->SetTab(1, 0, 0);
    // Train index 1 is the second train, which is entry 4 in the view list; entry 3 is Train 1.
    // The index asked for therefore has to be turned into an entry before it is sent.
    EXPECT_EQ(ride->Sent("view", kRideSettingViewTarget).back(), 4);
}

TEST_F(RideInfoTest, DemolishingAsksFirstAndARefusalKeepsTheWindow)
{
    LoInfoRide* window = OpenFromPick();
    // The press opens the question and nothing more. The demolition is counted further down, when
    // the yes arrives.
    Press(window->GetSlot(kSlotDemolish));
    Frame();
    EXPECT_EQ(OpenCount(kLayoutDialogYesNo), 1);
    char name[64];
    window->OwnName(name, sizeof name, "DemolishRide");
    GUIView* yes = GUIView::Cast(engine->SpawnGUIView(2));
    // The yes button is imitated by a view that carries the ID such a button has: the window's own
    // name for this question followed by DialogYes.
    yes->SetID((std::string(name) + "DialogYes").c_str());
    ride->demolish.status = kObjectCommandFailed;
    Event(yes, kGUIEventReleased);
    // The request did reach the game and was refused. The window must go by the returned status
    // and not by the fact that it asked.
    EXPECT_EQ(ride->demolitions, 1);
    EXPECT_FALSE(window->IsClosed());
    ride->demolish.status = kObjectCommandDone;
    // The same answer is sent once more with the command now succeeding, and this time the window
    // closes.
    Event(yes, kGUIEventReleased);
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(RideInfoTest, WithAPointerTheViewBarStepsToTheNextViewAndWraps)
{
    // Pointer input is switched on before the window opens, and it gives the bar two actions: the
    // press opens the list and the release steps to the next view.
    UsePointer(true);
    LoInfoRide* window = OpenFromPick();
    GUIObject* bar = window->GetSlot(kSlotViewBar);
    Event(bar, kGUIEventPressed);
    Frame();
    EXPECT_EQ(OpenCount(kLayoutTextSelector), 1);   // opened on the press
    ride->calls.clear();
    Event(bar, kGUIEventReleased);
    // The step starts from the selected entry in the record, so entry 0 gives 1. The next case
    // starts from 4, the last entry, and comes round to 0.
    EXPECT_EQ(ride->Sent("view", kRideSettingViewTarget), std::vector<int32_t>{1});
    ride->info.ride.views.selected = 4;
    window->Refresh();
    ride->calls.clear();
    Event(bar, kGUIEventReleased);
    EXPECT_EQ(ride->Sent("view", kRideSettingViewTarget), std::vector<int32_t>{0});
}

TEST_F(RideInfoTest, TappingTheRideAgainTurnsBackToTheViewUnlessItPaints)
{
    // The window starts on page 2, so that turning back to page 0 is a visible change.
    LoInfoRide* window = OpenOnPage(2);
    PickResult pick = {};
    pick.state = 1;
    pick.subjectCode = MakeThingRef(kThingRide, 3);
    EXPECT_FALSE(window->OnReselect(&pick));
    EXPECT_EQ(window->GetTabIndex(), 0);
    window->ShowPage(4);
    auto* paint = RideInfoButton(window->GetSlot(kSlotPaint));
    // For this button off means painting, so the state is set to off before the press that starts
    // it.
    paint->SetToggleState(false);
    Press(paint);
    ASSERT_TRUE(window->IsPainting());
    // While the window paints, a tap on the ride belongs to the painting. Turning the page would
    // end it, so both the page and the paint mode must survive.
    EXPECT_FALSE(window->OnReselect(&pick));
    EXPECT_EQ(window->GetTabIndex(), 4);
    EXPECT_TRUE(window->IsPainting());
}

// ---- Steppers -----------------------------------------------------------------------------------

TEST_F(RideInfoTest, HoldingPlusStepsAfterHalfASecondThenEveryTenthWithNoStepOnRelease)
{
    // The fake writes the sent value back into its record, as a game that accepts the change
    // would. Without this each step would start from 3 again, and the calls would be 4, 4, 4 in
    // place of 4, 5, 6.
    ride->react = [this](const std::string& call, int setting, int32_t value) {
        if (call == "change" && setting == kRideSettingOption)
            ride->info.ride.option.current = value;
    };
    LoInfoRide* window = OpenOnPage(2);
    // A stepper row takes consecutive slots: the label, the value at + 1, minus at + 2 and plus at
    // + 3.
    GUIObject* plus = window->GetSlot(kSlotOptionRow + 3);
    ASSERT_NE(plus, nullptr);
    Event(plus, kGUIEventPressed);
    Frame(0.25f);
    // 0.25 and 0.25 add up to exactly half a second, and the first step needs more than that. The
    // next 0.1 brings the time to 0.6 and sends 4. After that 0.05 is too little for another step,
    // and 0.06 more makes 0.11, which sends 5.
    Frame(0.25f);
    EXPECT_TRUE(ride->Sent("change", kRideSettingOption).empty());
    Frame(0.1f);   // past half a second: the first step
    EXPECT_EQ(ride->Sent("change", kRideSettingOption), std::vector<int32_t>{4});
    Frame(0.05f);
    EXPECT_EQ(ride->Sent("change", kRideSettingOption).size(), 1u);
    Frame(0.06f);  // a tenth later: the next
    EXPECT_EQ(ride->Sent("change", kRideSettingOption), (std::vector<int32_t>{4, 5}));
    Event(plus, kGUIEventReleased);
    // The release ends a hold that has already stepped, so the count stays at two. The quick press
    // below has not stepped by its release and sends its one step then.
    EXPECT_EQ(ride->Sent("change", kRideSettingOption).size(), 2u);
    // A press and a quick release steps once.
    Press(plus);
    EXPECT_EQ(ride->Sent("change", kRideSettingOption), (std::vector<int32_t>{4, 5, 6}));
}

TEST_F(RideInfoTest, AStepNeverSendsAValueOutsideTheRange)
{
    struct Case {
        // The range is written as current, minimum, maximum and step first.
        ValueRange range;
        bool plus;
        std::vector<int32_t> sent;
    };
    // A step is cut to the limit: 95 + 10 would be 105 and sends 100, and 5 - 10 would be -5 and
    // sends 0. When the current value is already at the limit there is no change, so no call is
    // made.
    const Case cases[] = {
        {{10, 1, 10, 1, 0}, true, {}},        // plus at the maximum sends nothing
        {{1, 1, 10, 1, 0}, false, {}},        // minus at the minimum
        {{95, 0, 100, 10, 0}, true, {100}},   // a step past the limit sends the limit
        {{5, 0, 100, 10, 0}, false, {0}},
        {{50, 0, 100, 10, 0}, true, {60}},
    };
    LoInfoRide* window = OpenOnPage(2);
    for (const Case& c : cases) {
        ride->info.ride.option = c.range;
        window->Refresh();
        ride->calls.clear();
        // Plus lies at offset 3 of the row and minus at offset 2.
        Press(window->GetSlot(kSlotOptionRow + (c.plus ? 3 : 2)));
        EXPECT_EQ(ride->Sent("change", kRideSettingOption), c.sent) << c.range.current;
    }
}

TEST_F(RideInfoTest, ListsAreReadWithinTheirRoom)
{
    struct Case {
        uint8_t count;
        uint8_t selected;
        int chosen;
    };
    // A list has room for 64 entries, whatever its count says. A count of 200 is therefore read as
    // 64, which makes 63 the last valid selection and 64 none. A selection equal to the count,
    // 255, or any selection in an empty list also means none.
    const Case cases[] = {{5, 2, 2}, {5, 5, -1}, {5, 255, -1}, {200, 63, 63}, {200, 64, -1}, {0, 0, -1}};
    for (const Case& c : cases) {
        ListModel list = {};
        list.count = c.count;
        list.selected = c.selected;
        EXPECT_EQ(RideListSelected(list), c.chosen) << int(c.count) << " " << int(c.selected);
        HudSelectorList shown;
        RideListToSelector(list, nullptr, &shown);
        EXPECT_LE(shown.count, 64);
        // The two forms mark a missing selection differently: RideListSelected returns -1 and the
        // selector list holds kHudSelectorNone.
        EXPECT_EQ(shown.selected, c.chosen < 0 ? kHudSelectorNone : c.chosen);
    }
    // A view list past its room: the window opens and shows no choice.
    ride->info.ride.views.count = 200;
    // 100 is below the stated count of 200 but past the 64 entries there is room for, so the bar
    // must show the text for no selection and not read beyond the list.
    ride->info.ride.views.selected = 100;
    ride->pickedTrain = 5;   // a train the list does not name: no view is chosen on opening
    LoInfoRide* window = OpenFromPick();
    Frames(2);
    EXPECT_EQ(TextOf(GUIButtonBar::Cast(window->GetSlot(kSlotViewBar))->GetLabel()),
              Text("HUD_RIDE_NO_SELECTED_ENTRY"));
}

TEST_F(RideInfoTest, StepperValuesAreFormattedByKind)
{
    struct Case {
        int format;
        int32_t value;
        std::string text;
    };
    const std::string min = Text("HUD_MIN");
    const std::string sec = Text("HUD_SEC");
    const std::string secs = Text("HUD_SECS");
    // From a minute up the form is minutes, a colon and seconds: 90 is 1 and 30. Below a minute
    // the minutes are left out, and 45 takes the short word without a space. Plain seconds have a
    // space and change the word with the number, and money of 0 is shown as free.
    const Case cases[] = {
        {kValueMinutesSeconds, 90, "1" + min + ":30" + secs},
        {kValueMinutesSeconds, 45, "45" + sec},
        {kValueSeconds, 1, "1 " + sec},
        {kValueSeconds, 45, "45 " + secs},
        {kValueMoney, 0, Text("HUD_FREE")},
        {kValuePlain, 7, "7"},
    };
    char text[256];
    for (const Case& c : cases) {
        FormatRideValue(text, sizeof text, c.format, c.value);
        EXPECT_EQ(text, c.text) << c.format << " " << c.value;
    }
    char speed[64];
    // The expected text comes from the speed formatter itself, so the test checks the scaling, 20
    // x 9 / 4 = 45, and does not depend on the unit in use.
    FormatSpeed(speed, sizeof speed, 45);
    FormatRideValue(text, sizeof text, kValueSpeedScaled, 20);   // 20 x 9 / 4
    EXPECT_STREQ(text, speed);
}

TEST_F(RideInfoTest, TheOperationPageShowsTheModesRows)
{
    // The option's kind chooses the row's label, the format of its value and the ID of its
    // buttons. A time limit of 90 is thus shown as minutes and seconds.
    ride->info.ride.optionKind = kRideOptionTimeLimit;
    ride->info.ride.option = {90, 10, 300, 10, 0};
    LoInfoRide* window = OpenOnPage(2);
    EXPECT_EQ(TextOf(window->GetSlot(kSlotOptionRow)), Text("HUD_RIDE_TIME_LIMIT") + ":");
    EXPECT_EQ(TextOf(window->GetSlot(kSlotOptionRow + 1)), "1" + Text("HUD_MIN") + ":30" + Text("HUD_SECS"));
    EXPECT_EQ(window->GetSlot(kSlotOptionRow + 3)->GetID(), std::string("RideInfoTimeLimit"));
    EXPECT_EQ(window->GetSlot(kSlotLiftRow), nullptr);   // no lift hill speed for this ride
    // The mode's texts are the window's: "Continuous circuit" for mode 1.
    EXPECT_EQ(TextOf(GUIButtonBar::Cast(window->GetSlot(kSlotModeBar))->GetLabel()), Text("HUD_RIDE_MODE_1"));
    // A new mode rebuilds the page.
    GUIObject* before = window->GetSlot(kSlotModeBar);
    // In answer to the new mode the fake takes the option feature away from the ride. The window
    // must notice this after its own request, since the test does not call Refresh.
    ride->react = [this](const std::string& call, int setting, int32_t) {
        if (call == "view" && setting == kRideSettingOperatingMode)
            ride->info.ride.features &= ~kRideInfoFeatureOption;
    };
    Event(SelectorAnswer(window, "InfoRideSettingsMode", 1), kGUIEventReleased);
    // A choice from a list goes out as a "view" call with the entry's number, while a stepper
    // sends a "change" with the value itself.
    EXPECT_EQ(ride->Sent("view", kRideSettingOperatingMode), std::vector<int32_t>{1});
    // The old bar's address is compared and not followed, since the rebuild may have destroyed the
    // object.
    EXPECT_NE(window->GetSlot(kSlotModeBar), before);
    EXPECT_EQ(window->GetSlot(kSlotOptionRow), nullptr);
}

TEST_F(RideInfoTest, TheWaitingTogglesSendTheirCommands)
{
    LoInfoRide* window = OpenOnPage(2);
    // This row has one more part than a plain stepper: a toggle at + 4, behind the plus button.
    auto* minimum = RideInfoButton(window->GetSlot(kSlotMinimumWaitRow + 4));
    ASSERT_NE(minimum, nullptr);
    // The toggle's state is set by hand before the press, and the value sent agrees with it: on
    // sends 1 here, and off sends 0 for the wait below.
    minimum->SetToggleState(true);
    Press(minimum);
    EXPECT_EQ(ride->Sent("command", kRideSettingMinimumWaitOn), std::vector<int32_t>{1});
    auto* waitFor = RideInfoButton(window->GetSlot(kSlotWaitForToggle));
    waitFor->SetToggleState(false);
    Press(waitFor);
    EXPECT_EQ(ride->Sent("command", kRideSettingWaitFor), std::vector<int32_t>{0});
    EXPECT_EQ(TextOf(window->GetSlot(kSlotMinimumWaitRow + 1)), "10 " + Text("HUD_SECS"));
}

// ---- Vehicles ------------------------------------------------------------------------------------

TEST_F(RideInfoTest, TheVehiclesPageShowsFactorsAndOneCarTypeAsText)
{
    // The flag is added with |= so that the features the fake already has stay in place.
    ride->info.ride.features |= kRideInfoFeatureFactors;
    ride->info.ride.excitementFactor = 20;
    ride->info.ride.nauseaFactor = 0;
    LoInfoRide* window = OpenOnPage(1);
    // With a single type of car there is nothing to choose, so the name stands as text and the
    // bar's slot is null.
    EXPECT_EQ(window->GetSlot(kSlotCarTypeBar), nullptr);
    EXPECT_EQ(TextOf(window->GetSlot(kSlotCarTypeText)), "Gullwing cars");
    EXPECT_EQ(TextOf(window->GetSlot(39)), "+20%");
    EXPECT_EQ(window->GetSlot(42), nullptr);   // a factor of 0 has no row
    EXPECT_EQ(TextOf(window->GetSlot(37)), "4 riders a car");
    // The height is remembered so that the missing trains row can be measured as 18 units.
    const float tall = window->GetSize().y;
    ride->info.ride.trains.count = 0;
    ride->info.ride.carsPerTrain.count = 0;
    window->Refresh();
    // Going to another page and back builds the vehicles page from the changed record. The row
    // with the trains bar then has no entries to offer and is left out, and the window becomes
    // shorter by that row.
    window->ShowPage(2);
    window->ShowPage(1);
    EXPECT_EQ(window->GetSlot(kSlotTrainsBar), nullptr);
    EXPECT_FLOAT_EQ(window->GetSize().y, tall - 18.0f);
}

// The pictures of the vehicles and colours pages are regions of the one
// preview view the game opens for the window: the train region 0, the track
// (or maze) 1, the car 2, the entrance 3, each fitted to its region's size.
TEST_F(RideInfoTest, ThePicturesAreRegionsOfTheWindowsOnePreviewView)
{
    ride->info.ride.features |= kRideInfoFeatureTrackDrawing | kRideInfoFeatureVehicleDrawing |
                                kRideInfoFeatureEntranceDrawing | kRideInfoFeatureEntranceStyle;
    LoInfoRide* window = OpenOnPage(1);
    Frame();
    // This second facade is there to record: what a picture draws arrives in its list of calls,
    // apart from the calls that ride collects.
    FakeGameFacade drawn;
    // The region call a picture makes: view, region, then where and how large.
    auto region = [&](int slot) {
        // The list is emptied before a draw so that a region call left by another picture cannot
        // be taken for this one's.
        drawn.calls.clear();
        if (GUIObject* picture = window->GetSlot(slot))
            picture->Draw();
        // The call is cut after its second number. The search starts at 7, just behind "region ",
        // finds the space after the view and then the one after the region; "region 5 0 10 20 224
        // 29" would give "region 5 0".
        for (const std::string& call : drawn.calls)
            if (call.rfind("region ", 0) == 0)
                return call.substr(0, call.find(' ', call.find(' ', 7) + 1));
        // An empty slot and a picture that draws no region both give this word, which then shows
        // up in the failed comparison.
        return std::string("none");
    };
    const std::string view = "region " + std::to_string(RideInfoFake::kPreviewView);
    EXPECT_EQ(region(kSlotTrainDrawing), view + " 0");
    window->ShowPage(4);
    Frame();
    EXPECT_EQ(region(kSlotTrackDrawing), view + " 1");
    EXPECT_EQ(region(kSlotVehicleDrawing), view + " 2");
    EXPECT_EQ(region(kSlotEntranceDrawing), view + " 3");
    // Going from page 1 to page 4 must keep the view that is already open. The tabs noted below
    // show that it was asked for on behalf of those two pages and no other.
    EXPECT_EQ(ride->previewOpens, 1) << "one view for both pages";
    for (int tab : ride->previewTabs)
        EXPECT_TRUE(tab == 1 || tab == 4) << tab;
    // The train's 300 x 40 fitted into its 224 x 32 drawing: 224 x 29.
    window->ShowPage(1);
    Frame();
    drawn.calls.clear();
    window->GetSlot(kSlotTrainDrawing)->Draw();
    // The width sets the scale: 224 / 300 is about 0.747 and 32 / 40 is 0.8, so the smaller one
    // applies. The height is then 40 x 0.747 = 29.87, which is cut to 29.
    int v = 0, r = 0, x = 0, y = 0, w = 0, h = 0;
    ASSERT_FALSE(drawn.calls.empty());
    bool found = false;
    // Six values must be read for a match. Once one call has matched, the || skips sscanf for the
    // rest, so a later call cannot overwrite the numbers.
    for (const std::string& call : drawn.calls)
        found = found || std::sscanf(call.c_str(), "region %d %d %d %d %d %d", &v, &r, &x, &y, &w, &h) == 6;
    ASSERT_TRUE(found);
    EXPECT_EQ(w, 224);
    EXPECT_EQ(h, 29);
    window->CloseNow();
    Frame();
    // The view is looked for after the close and one frame, and emptiness is ruled out first
    // because back() needs an element.
    ASSERT_FALSE(ride->releasedViews.empty());
    EXPECT_EQ(ride->releasedViews.back(), RideInfoFake::kPreviewView) << "the window gives its view back";
}

// The trains and cars bars, and the lists they open, say what they count.
TEST_F(RideInfoTest, TheTrainAndCarBarsNameWhatTheyCount)
{
    AddRideEntry(ride->info.ride.carsPerTrain, "1", 1);
    AddRideEntry(ride->info.ride.carsPerTrain, "4", 4);
    // The selection is an index into the list and not a number of cars: entry 0 is the one that
    // says 1.
    ride->info.ride.carsPerTrain.selected = 0;
    LoInfoRide* window = OpenOnPage(1);
    auto label = [&](int slot) {
        const GUIButtonBar* bar = GUIButtonBar::Cast(window->GetSlot(slot));
        // A missing bar gives a marked text, so the comparison fails and says why where a null
        // pointer would have ended the program.
        return bar != nullptr ? TextOf(bar->GetLabel()) : std::string("<none>");
    };
    EXPECT_EQ(label(kSlotTrainsBar), "2 " + Text("HUD_RIDE_TRAIN_COUNT_MANY"));
    EXPECT_EQ(label(kSlotCarsBar), "1 " + Text("HUD_RIDE_CAR_COUNT_ONE"));
    HudSelectorList list;
    // The list's entries hold bare numbers. The table passed here adds the word, in its singular
    // form for 1 and its plural form for the other counts.
    RideListToSelector(ride->info.ride.trains, &kRideTrainCountTexts, &list);
    EXPECT_EQ(std::string(list.entries[0].text), "1 " + Text("HUD_RIDE_TRAIN_COUNT_ONE"));
    RideListToSelector(ride->info.ride.carsPerTrain, &kRideCarCountTexts, &list);
    EXPECT_EQ(std::string(list.entries[1].text), "4 " + Text("HUD_RIDE_CAR_COUNT_MANY"));
}

// A coaster whose circuit has just closed: the game's record offers one more
// train at the next refresh, before any test, and the trains bar chooses it.
TEST_F(RideInfoTest, TheTrainsBarOffersWhatTheTrackTakesAtItsNextRefresh)
{
    // This is the fake's own list, taken by reference, so the changes below alter what the window
    // will read at its next refresh.
    ListModel& trains = ride->info.ride.trains;
    trains.count = 0;
    AddRideEntry(trains, "1", 1);
    trains.selected = 0;
    LoInfoRide* window = OpenOnPage(1);
    // The bar is looked up again at each call, so the label stays valid if the page has been
    // rebuilt in between.
    auto label = [&] { return TextOf(GUIButtonBar::Cast(window->GetSlot(kSlotTrainsBar))->GetLabel()); };
    EXPECT_EQ(label(), "1 " + Text("HUD_RIDE_TRAIN_COUNT_ONE"));

    AddRideEntry(trains, "2", 2);
    window->Refresh();
    HudSelectorList list;
    // The list is taken from the window's record and not from the fake, which proves that the
    // refresh carried the second entry over.
    RideListToSelector(window->GetRecord().ride.trains, &kRideTrainCountTexts, &list);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(std::string(list.entries[1].text), "2 " + Text("HUD_RIDE_TRAIN_COUNT_MANY"));

    ride->calls.clear();
    // The game's side of the choice: it stores the chosen entry. The bar shows what the record
    // says, so without this its label would stay at one train.
    ride->react = [this](const std::string& call, int setting, int32_t value) {
        if (call == "view" && setting == kRideSettingTrains)
            ride->info.ride.trains.selected = static_cast<uint8_t>(value);
    };
    Event(SelectorAnswer(window, "InfoRideDescriptionVehicleCount", 1), kGUIEventReleased);
    // The value sent is entry 1, the second in the list, which stands for two trains.
    EXPECT_EQ(ride->Sent("view", kRideSettingTrains), std::vector<int32_t>{1});
    EXPECT_EQ(label(), "2 " + Text("HUD_RIDE_TRAIN_COUNT_MANY"));
}

// A circuit run by its block brakes shows how many sections it has.
TEST_F(RideInfoTest, TheOperationPageCountsTheBlockSections)
{
    // The feature flag brings the row onto the page, and the number comes from its own field.
    ride->info.ride.features |= kRideInfoFeatureBlockSections;
    ride->info.ride.blockSections = 3;
    LoInfoRide* window = OpenOnPage(2);
    EXPECT_EQ(TextOf(window->GetSlot(kSlotBlockSections)), Text("HUD_RIDE_BLOCK_SECTIONS") + ":");
    EXPECT_EQ(TextOf(window->GetSlot(kSlotBlockSections + 1)), "3");
}

// A stepper's value sits on its box: the box is the value's own background,
// so nothing of the row is drawn over the figure.
TEST_F(RideInfoTest, AStepperValueIsDrawnOverItsBox)
{
    LoInfoRide* window = OpenOnPage(2);
    for (const int slot : {kSlotOptionRow + 1, kSlotCircuitsRow + 1, kSlotMinimumWaitRow + 1}) {
        GUIText* value = GUIText::Cast(window->GetSlot(slot));
        ASSERT_NE(value, nullptr) << slot;
        // A box made as a child would be drawn over the figure, so the value must have no child at
        // all.
        EXPECT_EQ(value->GetFirstChild(), nullptr) << slot;
        float colour[4] = {};
        value->GetColour(colour);
        // Index 3 is the opacity. The value's own colour is the box behind the figure, half
        // transparent.
        EXPECT_FLOAT_EQ(colour[3], 0.5f) << slot;
        EXPECT_GT(value->GetWidth(), 16.0f) << slot;   // the box spans the value's room
    }
}

// The window's pages are dark: a figure beside its label, a stepper's value
// and a ride's test results read light on them (dark ones were lost there).
TEST_F(RideInfoTest, FiguresAndStepperValuesReadLightOnTheDarkBody)
{
    ride->info.ride.features |= kRideInfoFeatureTestResults | kRideInfoFeatureRatings | kRideInfoFeatureGForces;
    // These figures lie well below the limits at which they turn red: 26 against 1000 for
    // intensity and 110 against 500 for the vertical force. The test is thus about the ordinary
    // colour.
    ride->info.ride.intensity = 26;
    ride->info.ride.maxPositiveVerticalG = 110;
    std::snprintf(ride->info.ride.lastBreakdown, 64, "%s", "Brakes failed");
    struct Case {
        int page;
        int slot;
    };
    const Case cases[] = {
        {2, kSlotOptionRow + 1},     // a stepper's value
        {3, kSlotReliabilityValue},  // a maintenance figure
        {3, kSlotBreakdown + 1},     // the last breakdown
        {6, 118},                    // an intensity that is not alarming
        {6, 132},                    // a G-force that is not alarming
    };
    for (const Case& c : cases) {
        LoInfoRide* window = OpenOnPage(c.page);
        ASSERT_NE(window, nullptr) << c.page;
        const GUIText* text = GUIText::Cast(window->GetSlot(c.slot));
        ASSERT_NE(text, nullptr) << c.page << "/" << c.slot;
        const float* colour = text->GetTextColor();
        // The weights give a rough brightness in which green counts most. White reaches 1.0 and
        // pure red 0.3, so a dark or a red text would fall short of 0.6.
        EXPECT_GT(0.3f * colour[0] + 0.6f * colour[1] + 0.1f * colour[2], 0.6f) << c.page << "/" << c.slot;
        window->CloseNow();
        Frame();
    }
}

// ---- Maintenance and music ------------------------------------------------------------------------

TEST_F(RideInfoTest, TheInspectionAgeAndItsTextsChangeAtMostOnceASecond)
{
    // 255 is shown as a text for more than four hours and not as a number of minutes.
    ride->info.ride.minutesSinceInspection = 255;
    LoInfoRide* window = OpenOnPage(3);
    GUIObject* age = window->GetSlot(kSlotInspectionAge + 1);
    EXPECT_EQ(TextOf(age), Text("HUD_RIDE_MORE_THAN_4_HOURS"));
    ride->info.ride.minutesSinceInspection = 1;
    // Half a second is too early and the old text stays. With 0.6 more the time comes to 1.1
    // seconds and the new age appears. The test never calls Refresh, so the window reads the age
    // by its own clock.
    Frame(0.5f);
    EXPECT_EQ(TextOf(age), Text("HUD_RIDE_MORE_THAN_4_HOURS"));
    Frame(0.6f);
    EXPECT_EQ(TextOf(age), "1 " + Text("HUD_MINUTE"));
    ride->info.ride.minutesSinceInspection = 30;
    Frame(1.1f);
    EXPECT_EQ(TextOf(age), "30 " + Text("HUD_MINUTES"));
    EXPECT_EQ(TextOf(window->GetSlot(kSlotReliabilityValue)), "87%");
    EXPECT_EQ(TextOf(GUIButtonBar::Cast(window->GetSlot(kSlotInspectionBar))->GetLabel()),
              Text("HUD_RIDE_INSPECT_2"));
}

TEST_F(RideInfoTest, ABreakdownWithAMechanicOnTheWayShowsInRed)
{
    // A current breakdown is one whose text is not empty, and that text alone decides between the
    // red and the ordinary colour.
    std::snprintf(ride->info.ride.currentBreakdown, 64, "%s", "Brakes failed");
    std::snprintf(ride->info.ride.mechanicStatus, 64, "%s", "A mechanic is on the way");
    LoInfoRide* window = OpenOnPage(3);
    auto* value = GUIText::Cast(window->GetSlot(kSlotBreakdown + 1));
    EXPECT_STREQ(value->GetText(), "Brakes failed");
    EXPECT_FLOAT_EQ(value->GetTextColor()[1], kNegativeOnBody.g);
    EXPECT_EQ(TextOf(window->GetSlot(kSlotMechanicStatus)), "A mechanic is on the way");
    // Writing a zero into the first character empties the text. The row then falls back to the
    // last breakdown in the ordinary colour. The mechanic's line goes blank too, although its own
    // text is still in the record, because it is shown only with a current breakdown.
    ride->info.ride.currentBreakdown[0] = '\0';
    std::snprintf(ride->info.ride.lastBreakdown, 64, "%s", "Brakes failed");
    window->Refresh();
    EXPECT_FLOAT_EQ(value->GetTextColor()[1], kFigureOnBody.g);
    EXPECT_EQ(TextOf(window->GetSlot(kSlotMechanicStatus)), "");
    // No free mechanic: the game's text.
    std::snprintf(ride->mechanic.errorText, sizeof ride->mechanic.errorText, "%s", "No mechanic can come");
    Press(window->GetSlot(kSlotCallMechanic));
    Frame();
    EXPECT_EQ(OpenCount(kLayoutWarning), 1);
}

TEST_F(RideInfoTest, TheMusicStyleBarIsDisabledWhileMusicIsOff)
{
    LoInfoRide* window = OpenOnPage(5);
    auto* bar = RideInfoButton(window->GetSlot(kSlotMusicStyleBar));
    // The bar remains on the page while music is off and is merely disabled, so the same object
    // can be checked again after the refresh.
    EXPECT_FALSE(bar->IsEnabled());
    ride->info.ride.musicOn = 1;
    window->Refresh();
    EXPECT_TRUE(bar->IsEnabled());
    auto* toggle = RideInfoButton(window->GetSlot(kSlotMusicToggle));
    toggle->SetToggleState(false);
    Press(toggle);
    EXPECT_EQ(ride->Sent("command", kRideSettingMusic), std::vector<int32_t>{0});
}

// ---- Colours and painting ----------------------------------------------------------------------

TEST_F(RideInfoTest, TrackColourButtonsFollowTheScheme)
{
    LoInfoRide* window = OpenOnPage(4);
    // Both buttons exist in their slots. The scheme decides which are drawn, so the check is on
    // visibility and not on null.
    EXPECT_TRUE(Drawn(window->GetSlot(kSlotTrackColourFirst)));
    EXPECT_FALSE(Drawn(window->GetSlot(kSlotTrackColourFirst + 2)));   // no supports colour
    Event(window->GetSlot(kSlotTrackColourFirst + 1), kGUIEventReleased);
    Frame();
    ASSERT_EQ(OpenCount(kLayoutColourSelector), 1);
    char name[64];
    window->OwnName(name, sizeof name, "InfoRideSchemeColour1");
    GUIView* colour = GUIView::Cast(engine->SpawnGUIView(2));
    // The number at the end of the ID is the colour, 12. The 1 in the name above it is the button,
    // the second one, which is why the change goes to the additional track colour.
    colour->SetID((std::string(name) + "ColourSelector12").c_str());
    Event(colour, kGUIEventReleased);
    EXPECT_EQ(ride->Sent("change", kRideSettingTrackColourAdditional), std::vector<int32_t>{12});
}

TEST_F(RideInfoTest, PaintModeInOneWindowEndsItInTheOthers)
{
    LoInfoRide* first = OpenOnPage(4);
    // The one fake serves both windows, so its record is turned into ride 4 before the second
    // window opens and reads it.
    ride->info.ride.rideIndex = 4;
    LoInfoRide* second = OpenFromPick(MakeThingRef(kThingRide, 4));
    second->ShowPage(4);
    Frame();
    auto start = [this](LoInfoRide* window) {
        auto* paint = RideInfoButton(window->GetSlot(kSlotPaint));
        paint->SetToggleState(false);   // a release takes the toggle off: painting starts
        Press(paint);
    };
    start(first);
    Frame();
    EXPECT_TRUE(first->IsPainting());
    EXPECT_TRUE(Drawn(first->GetSlot(kSlotPaintHint)));
    // Returning true means that the window takes the park's touches, which it does while it
    // paints.
    EXPECT_TRUE(first->OnHighlight(0, 0));
    start(second);
    Frame();
    EXPECT_TRUE(second->IsPainting());
    // Starting in the second window must also put the first window's button back to on, or it
    // would still look as if it were painting.
    EXPECT_FALSE(first->IsPainting());
    EXPECT_TRUE(RideInfoButton(first->GetSlot(kSlotPaint))->GetToggleState());
    // A tap on the park paints; a tap that moved paints nothing.
    const Vector2 park{470.0f, 10.0f};
    // The touch must land on the park itself. If a window lay under this point, it would get the
    // touch and the checks below would say nothing about painting.
    ASSERT_FALSE(layouts().IsPointOverLayout(park));
    layouts().OnTouchBegan(0, park);
    layouts().OnTouchEnded(0, park);
    ASSERT_EQ(ride->paints.size(), 1u);
    // Ride 4 belongs to the second window, the one that took over the painting.
    EXPECT_EQ(ride->paints[0].ride, 4);
    layouts().OnTouchBegan(0, park);
    // The finger travels 60 units both ways before it lifts, which makes it a drag and not a tap,
    // so the count stays at one.
    layouts().OnTouchMoved(0, park, Vector2{park.x - 60.0f, park.y + 60.0f});
    layouts().OnTouchEnded(0, Vector2{park.x - 60.0f, park.y + 60.0f});
    EXPECT_EQ(ride->paints.size(), 1u);
}

// ---- Measurements and design saving ------------------------------------------------------------

TEST_F(RideInfoTest, RatingsShowTheirLevelAndAlarmingFiguresInRed)
{
    ride->info.ride.features |= kRideInfoFeatureTestResults | kRideInfoFeatureRatings | kRideInfoFeatureGForces |
                                kRideInfoFeatureSpeeds;
    // Ratings are stored in hundredths: 650 is shown as 6.50 and 1280 as 12.80, each followed by
    // the word for its level.
    ride->info.ride.excitement = 650;
    ride->info.ride.nausea = 1280;
    LoInfoRide* window = OpenOnPage(6);
    EXPECT_EQ(TextOf(window->GetSlot(116)), "6.50 (" + Text("HUD_HIGH") + ")");
    EXPECT_EQ(TextOf(window->GetSlot(120)), "12.80 (" + Text("HUD_ULTRA_EXTREME") + ")");
    struct Case {
        int slot;
        // A pointer to a member lets one loop write a different field of the record for each case.
        int16_t RideInfoPart::*g;
        int32_t value;
        bool red;
    };
    // The limits themselves still count as normal: 500, -200 and 280 keep the ordinary colour, and
    // one step beyond each turns red. The negative limit is passed downwards, at -201.
    const Case gs[] = {
        {132, &RideInfoPart::maxPositiveVerticalG, 500, false}, {132, &RideInfoPart::maxPositiveVerticalG, 501, true},
        {134, &RideInfoPart::maxNegativeVerticalG, -200, false}, {134, &RideInfoPart::maxNegativeVerticalG, -201, true},
        {136, &RideInfoPart::maxLateralG, 280, false}, {136, &RideInfoPart::maxLateralG, 281, true},
    };
    for (const Case& c : gs) {
        ride->info.ride.*(c.g) = static_cast<int16_t>(c.value);
        window->Refresh();
        // The green part is enough to tell the two text colours apart.
        const float green = GUIText::Cast(window->GetSlot(c.slot))->GetTextColor()[1];
        EXPECT_FLOAT_EQ(green, c.red ? kNegativeOnBody.g : kFigureOnBody.g) << c.slot << " " << c.value;
    }
    // Intensity follows the same rule, with 1000 the last figure in the ordinary colour.
    for (int32_t intensity : {1000, 1001}) {
        ride->info.ride.intensity = intensity;
        window->Refresh();
        EXPECT_FLOAT_EQ(GUIText::Cast(window->GetSlot(118))->GetTextColor()[1],
                        intensity > 1000 ? kNegativeOnBody.g : kFigureOnBody.g);
    }
    ride->info.ride.rideTime[0] = 0;
    // The second time is shown behind a slash in a slot of its own, also when the first one is 0.
    ride->info.ride.rideTime[1] = 45;
    window->Refresh();
    char time[64];
    FormatDuration(time, sizeof time, 45);
    EXPECT_EQ(TextOf(window->GetSlot(128)), std::string("/") + time);
}

TEST_F(RideInfoTest, TheAssessedValueIsMoney)
{
    ride->info.ride.features |= kRideInfoFeatureTestResults | kRideInfoFeatureRatings | kRideInfoFeatureValue;
    ride->info.ride.excitement = 200;
    ride->info.ride.assessedValue = 65; // tenths
    LoInfoRide* window = OpenOnPage(6);
    char money[64];
    // FormatMoney takes the same tenths as the record, so 65 stands for 6.5. Building the expected
    // text with it keeps the test free of the currency's form.
    FormatMoney(money, sizeof money, 65);
    EXPECT_EQ(TextOf(window->GetSlot(146)), money);
}

TEST_F(RideInfoTest, TheFirstTestResultsRebuildThePage)
{
    LoInfoRide* window = OpenOnPage(6);
    EXPECT_EQ(TextOf(window->GetSlot(kSlotNoResults)), Text("HUD_RIDE_NO_TEST_RESULTS_YET"));
    EXPECT_EQ(window->GetSlot(116), nullptr);
    // The window is on this page already, and Refresh must see that the set of features has
    // changed. Filling in texts would not do, since the rows for the ratings do not exist yet.
    ride->info.ride.features |= kRideInfoFeatureTestResults | kRideInfoFeatureRatings;
    ride->info.ride.excitement = 300;
    window->Refresh();
    EXPECT_NE(window->GetSlot(116), nullptr);
    EXPECT_EQ(window->GetSlot(kSlotNoResults), nullptr);
}

TEST_F(RideInfoTest, ABrandRideRefusesSaving)
{
    ride->info.ride.brand = 1;
    // Saving is both offered and possible, so the refusal below can come only from the brand.
    ride->info.ride.designSaveOffered = ride->info.ride.designSavePossible = 1;
    LoInfoRide* window = OpenOnPage(6);
    EXPECT_NE(window->GetSlot(kSlotBrandLogo), nullptr);
    Press(window->GetSlot(kSlotSaveDesign));
    Frame();
    EXPECT_EQ(OpenCount(kLayoutWarning), 1);
    EXPECT_FALSE(window->IsSelectingScenery());
    // The game must not have been told of a selection at all, not even of one that was ended
    // again.
    EXPECT_EQ(ride->selections, 0);
}

TEST_F(RideInfoTest, TheScenerySelectionCountsItemsAndEndsWhenTheDesignIsSaved)
{
    ride->info.ride.designSaveOffered = ride->info.ride.designSavePossible = 1;
    LoInfoRide* window = OpenOnPage(6);
    Press(window->GetSlot(kSlotSaveDesign));
    ASSERT_TRUE(window->IsSelectingScenery());
    EXPECT_EQ(ride->designRide, 3);
    EXPECT_TRUE(window->OnHighlight(0, 0));   // the park's taps come here
    // With nothing selected there is nothing to reset, so the button is hidden; it appears with
    // the first item and goes again when the count returns to 0.
    EXPECT_FALSE(Drawn(window->GetSlot(kSlotResetSelection)));
    const Vector2 park{470.0f, 10.0f};
    layouts().OnTouchBegan(0, park);
    layouts().OnTouchEnded(0, park);
    EXPECT_EQ(window->GetSceneryCount(), 1);
    EXPECT_TRUE(Drawn(window->GetSlot(kSlotResetSelection)));
    Press(window->GetSlot(kSlotSelectNearby));
    // The nearby items are added to the one tapped before: the fake supplies three, which makes
    // four.
    EXPECT_EQ(window->GetSceneryCount(), 4);
    Press(window->GetSlot(kSlotResetSelection));
    EXPECT_EQ(window->GetSceneryCount(), 0);
    EXPECT_FALSE(Drawn(window->GetSlot(kSlotResetSelection)));
    Press(window->GetSlot(kSlotSaveSelection));
    Frame();
    // This event comes with no name and no text, so the window cannot match it by its own name as
    // it does with an entered text. It ends the selection nevertheless.
    window->OnTextEntered(12, "", "");
    EXPECT_FALSE(window->IsSelectingScenery());
    // The game is told of the end once, and the page returns to the state with the save button.
    EXPECT_EQ(ride->selectionEnds, 1);
    EXPECT_NE(window->GetSlot(kSlotSaveDesign), nullptr);
}

// ---- Graphs ---------------------------------------------------------------------------------------

TEST_F(RideInfoTest, GraphFlagsThreeGiveTwoButtons)
{
    ride->info.ride.graphFlags = kRideGraphsBasic;
    LoInfoRide* window = OpenOnPage(7);
    // The buttons sit in the middle of quarters of this width, so the first is at d / 8 + 2 and
    // the next a quarter further on. The quarters stay the same with fewer than four buttons.
    const float d = kRideInfoWidth - 4.0f;
    ASSERT_NE(window->GetSlot(kSlotGraphButtonFirst), nullptr);
    ASSERT_NE(window->GetSlot(kSlotGraphButtonFirst + 1), nullptr);
    EXPECT_EQ(window->GetSlot(kSlotGraphButtonFirst + 2), nullptr);
    EXPECT_EQ(window->GetSlot(kSlotGraphButtonFirst + 3), nullptr);
    EXPECT_FLOAT_EQ(X(window->GetSlot(kSlotGraphButtonFirst)), d / 8.0f + 2.0f);
    EXPECT_FLOAT_EQ(X(window->GetSlot(kSlotGraphButtonFirst + 1)), d / 8.0f + 2.0f + d / 4.0f);
    EXPECT_EQ(window->GetGraph(), 0);
    // The buttons stand on the window's own layer, drawn under any window above it.
    EXPECT_EQ(HudGetLayer(window->GetSlot(kSlotGraphButtonFirst)), HudGetLayer(window->GetRootObject()));
    // Nothing logged: the status shows and the axis labels are invisible.
    EXPECT_EQ(TextOf(window->GetSlot(kSlotGraphStatus)), Text("HUD_RIDE_GRAPH_NO_DATA"));
    // The axis strip exists without data too and is made transparent, so the slot is not null
    // here.
    EXPECT_FLOAT_EQ(window->GetSlot(kSlotGraphAxis)->GetMasterAlpha(), 0.0f);
}

TEST_F(RideInfoTest, TheGGraphsPutZeroOnTheMiddleLine)
{
    LoInfoRide* window = OpenOnPage(7);
    EXPECT_FLOAT_EQ(window->GetGraphYOffset(), 0.0f);
    Press(window->GetSlot(kSlotGraphButtonFirst + 2));
    EXPECT_EQ(window->GetGraph(), 2);
    // This repeats the window's own sum. A line is 12 x 0.75 = 9 GUI scales high, the graph is
    // 120, so 13 whole lines fit. Half of that in whole numbers is 6, and the offset is 54 GUI
    // scales.
    const float scale = 1.5f * HudGUIScale() * 0.5f;
    const int lines = static_cast<int>(120.0f * HudGUIScale() / (12.0f * scale));
    EXPECT_FLOAT_EQ(window->GetGraphYOffset(), scale * 12.0f * static_cast<float>(lines / 2));
    // The current graph's button again stops following the newest sample.
    EXPECT_TRUE(window->IsGraphFollowing());
    Press(window->GetSlot(kSlotGraphButtonFirst + 2));
    EXPECT_FALSE(window->IsGraphFollowing());
}

TEST_F(RideInfoTest, AUnitsChangeRelabelsTheYAxisOnly)
{
    LoInfoRide* window = OpenOnPage(7);
    GUIObject* strip = window->GetSlot(kSlotGraphAxis);
    ASSERT_NE(strip, nullptr);
    // The text is copied now, because the strip it belongs to may be replaced when the unit
    // changes.
    const std::string before = TextOf(strip->GetFirstChild());
    const int xLabels = window->GetAxisLabelCount();
    GUIObject* graph = window->GetSlot(kSlotGraph);
    ride->SetDistanceUnit(1);
    // Changing the unit in the fake does not reach the window by itself; this event is what makes
    // it write the labels anew.
    hud->DispatchLayoutEvent(8, "", "");
    // The strip is fetched again since it may be a new object, while the graph must still be the
    // very same one, with as many labels on the other axis.
    GUIObject* after = window->GetSlot(kSlotGraphAxis);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(TextOf(after->GetFirstChild()), before);
    EXPECT_EQ(window->GetAxisLabelCount(), xLabels);
    EXPECT_EQ(window->GetSlot(kSlotGraph), graph);
}

// ---- Income and customers -----------------------------------------------------------------------

TEST_F(RideInfoTest, IncomeWithoutValueHidesItsRows)
{
    LoInfoRide* window = OpenOnPage(8);
    // The rows exist but are hidden while the record has no figures for them.
    EXPECT_FALSE(Drawn(window->GetSlot(kSlotIncome)));
    EXPECT_FALSE(Drawn(window->GetSlot(kSlotProfit)));
    EXPECT_FALSE(Drawn(window->GetSlot(kSlotTotalProfit)));
    EXPECT_EQ(TextOf(window->GetSlot(kSlotRunningCost + 1)), Text("HUD_RIDE_UNKNOWN"));
    ride->info.ride.incomePerHour = 125;
    // A loss is a figure like any other: the row for the total appears with -40, so being negative
    // does not count as having no value.
    ride->info.ride.totalProfit = -40;
    window->Refresh();
    EXPECT_TRUE(Drawn(window->GetSlot(kSlotIncome)));
    EXPECT_TRUE(Drawn(window->GetSlot(kSlotTotalProfit)));
}

TEST_F(RideInfoTest, AFreeRideCannotGoLower)
{
    // The price stands at its minimum of 0, so minus has nowhere to go and sends nothing, while
    // plus sends 1.
    ride->info.ride.priceRange = {0, 0, 200, 1, 0};
    LoInfoRide* window = OpenOnPage(8);
    EXPECT_EQ(TextOf(window->GetSlot(kSlotPriceRow + 1)), Text("HUD_FREE"));
    Press(window->GetSlot(kSlotPriceRow + 2));
    EXPECT_TRUE(ride->Sent("change", kRideSettingPrice).empty());
    Press(window->GetSlot(kSlotPriceRow + 3));
    EXPECT_EQ(ride->Sent("change", kRideSettingPrice), std::vector<int32_t>{1});
}

TEST_F(RideInfoTest, TheBuiltRowSaysWhen)
{
    struct Case {
        uint16_t age;
        std::string text;
    };
    const Case cases[] = {
        {0, Text("HUD_RIDE_THIS_YEAR")},
        {1, Text("HUD_RIDE_LAST_YEAR")},
        {4, "4 " + Text("HUD_RIDE_YEARS_AGO")},
    };
    LoInfoRide* window = OpenOnPage(9);
    for (const Case& c : cases) {
        ride->info.ride.age = c.age;
        window->Refresh();
        // In the customer rows the label comes first and its value in the next slot, so the values
        // checked here lie at odd offsets.
        EXPECT_EQ(TextOf(window->GetSlot(kSlotCustomerRowsFirst + 17)), c.text);
    }
    EXPECT_EQ(TextOf(window->GetSlot(kSlotCustomerRowsFirst + 3)), Text("HUD_RIDE_UNKNOWN"));
    EXPECT_EQ(window->GetSlot(kSlotCustomerRowsFirst + 9), nullptr);   // sells no items: no sold rows
}

TEST_F(RideInfoTest, TheCustomersPageShowsTheHoursCustomersAndPercentages)
{
    ride->info.ride.customersPerHour = 1280;
    ride->info.ride.popularity = 52;
    ride->info.ride.satisfaction = 75;
    LoInfoRide* window = OpenOnPage(9);
    // The hourly count is written whole with a separator for the thousands.
    EXPECT_EQ(TextOf(window->GetSlot(kSlotCustomerRowsFirst + 1)), "1,280 " + Text("HUD_RIDE_PER_HOUR"));
    EXPECT_EQ(TextOf(window->GetSlot(kSlotCustomerRowsFirst + 3)), "52%");
    EXPECT_EQ(TextOf(window->GetSlot(kSlotCustomerRowsFirst + 5)), "75%");
}

TEST_F(RideInfoTest, AShopHasOnlyTheThoughtsButton)
{
    ride->info.ride.isShop = 1;
    // Every tab is offered, so what is missing from the page below is due to the ride being a
    // shop.
    ride->info.ride.tabMask = 0x3FF;
    LoInfoRide* window = OpenOnPage(9);
    EXPECT_NE(window->GetSlot(kSlotGuestsThoughts), nullptr);
    EXPECT_EQ(window->GetSlot(kSlotGuestsOn), nullptr);
    EXPECT_EQ(window->GetSlot(kSlotGuestsQueue), nullptr);
    EXPECT_EQ(window->GetSlot(kSlotCustomerRowsFirst + 6), nullptr);   // no queue time
}

TEST_F(RideInfoTest, TheQueueButtonRefiltersAnOpenGuestList)
{
    // A layout that records its calls takes the place of the guest list before the button is
    // pressed, so the button finds one open.
    auto* list = new RecordingLayout();
    layouts().AdoptLayout(list, kLayoutListGuest, false);
    LoInfoRide* window = OpenOnPage(9);
    Press(window->GetSlot(kSlotGuestsQueue));
    ASSERT_FALSE(list->calls.empty());
    // The open list is told to show another tab. The count of one shows that no second list was
    // opened beside it.
    EXPECT_EQ(list->calls.back(), "tab 4");
    EXPECT_EQ(OpenCount(kLayoutListGuest), 1);
}

// The window opened for a ride by its id (the ride list, the news) over a
// ride whose stations are complete shows tip 16 on its third update, while
// the ride construction last built kind 2, and only then.
TEST_F(RideInfoTest, TipSixteenFollowsARideOfTheSecondKind)
{
    HudTutorialManager tips;
    // The order matters: a tip that has been seen stays seen, so kind 1, which must not show it,
    // has to come before kind 2, which does.
    for (int target : {1, 2}) {
        tips.SetHintTarget(target);
        ThingRecord thing;
        thing.code = MakeThingRef(kThingRide, 3);
        // The window is opened from a record with the ride's reference, not from a pick on the
        // park as in the other tests.
        HudLayout* window = layouts().CreateInfoWindowById(kLayoutInfoRide, &thing, false);
        ASSERT_NE(window, nullptr);
        // After two updates the tip must not have come for either kind; the third one decides.
        Frames(2);
        EXPECT_FALSE(ride->IsTutorialHintSeen(16)) << "kind " << target;
        Frame();
        EXPECT_EQ(ride->IsTutorialHintSeen(16), target == 2) << "kind " << target;
        EXPECT_EQ(OpenCount(kLayoutTutorialHint), target == 2 ? 1 : 0) << "kind " << target;
        window->CloseNow();
        Frame();
    }
}

// Tip 16 tells of the ride window that showed it: it goes when the window
// closes, and the timed chain's next tip (9) comes in its time after it. In
// play the construction's tip is still up when the window opens: tip 16
// sends it out, and its close, told an update later, is not tip 16's.
TEST_F(RideInfoTest, TipSixteenGoesWithItsRideWindow)
{
    HudTutorialManager tips;
    // Tips 0 to 4 are marked as seen so that the timed chain passes over them and has tip 9 as its
    // next.
    for (int seen = 0; seen <= 4; ++seen)
        ride->MarkTutorialHintSeen(seen);
    tips.SetHintTarget(2);
    // Tip 15 plays the part of the tip that is still up when the ride window opens.
    tips.ShowHint(15);
    Frame(0.1f);
    ThingRecord thing;
    thing.code = MakeThingRef(kThingRide, 3);
    HudLayout* window = layouts().CreateInfoWindowById(kLayoutInfoRide, &thing, false);
    ASSERT_NE(window, nullptr);
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // The manager is updated by hand after each frame with the same 0.1 second, so ten
            // steps are one second for the windows and for the tips alike.
            Frame(0.1f);
            tips.Update(0.1f);
        }
    };
    step(3);
    ASSERT_TRUE(ride->IsTutorialHintSeen(16));
    // One further second is enough for the late news of tip 15's close to arrive. If the manager
    // took it for tip 16's, IsHintShowing would be false below.
    step(10);
    ASSERT_EQ(OpenCount(kLayoutTutorialHint), 1) << "the tip stays while its window is open";
    EXPECT_EQ(static_cast<LoTutorialHint*>(layouts().FindType(kLayoutTutorialHint))->GetHint(), 16);
    EXPECT_TRUE(tips.IsHintShowing());
    window->CloseNow();
    // Three seconds after the window's close the tip is gone and the manager holds none, and the
    // next in the chain has not come yet.
    step(30);
    EXPECT_EQ(OpenCount(kLayoutTutorialHint), 0) << "the tip went with its window";
    EXPECT_FALSE(tips.IsHintShowing());
    step(100);
    // Ten more seconds bring the next tip. Its presence is asserted first, because the cast and
    // the call below need a layout to be found.
    ASSERT_EQ(OpenCount(kLayoutTutorialHint), 1);
    auto* tip = static_cast<LoTutorialHint*>(layouts().FindType(kLayoutTutorialHint));
    EXPECT_EQ(tip->GetHint(), 9);
}

} // namespace
