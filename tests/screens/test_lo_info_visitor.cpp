// The guest window through the real GUI toolkit with the guest fake: its
// tabs, carrying a guest and putting them back however the window goes,
// renaming, the overview's controls and thought ticker, and the needs,
// money, rides, thoughts and carrying pages.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "guest_fake.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUICarryingView.h"
#include "gui/GUILoadingBar.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "help_rows.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "screens/common/ScreenParts.h"
#include "screens/info/LoInfoVisitor.h"

namespace {
// The thing reference packs the index above the low byte and the kind into the low byte, so
// OpenGuest's default index of 42 opens the guest this constant names. Index 43 is spelled out the
// same way where a second guest is needed.
constexpr int64_t kGuest = 42 << 8 | kThingPerson;

// A ride window standing in: it counts its highlights.
class RideWindowStandIn : public RecordingLayout {
public:
    RideWindowStandIn() : RecordingLayout(true) {}
    // Counts the call and does nothing else, so a test can tell an existing window being
    // highlighted once from a second window being opened.
    bool OnHighlight(int, int) override
    {
        ++highlights;
        return true;
    }
    int highlights = 0;
};

// The helpers shared by the tests: opening a guest window on a chosen page and feeding it touches.
// Most tests fill guest->guestInfo first and open the window afterwards, so that the page is built
// from the prepared record.
class LoInfoVisitorTest : public GuestScreenTest {
protected:
    // The frame after creation lets the window settle before a test looks at it. The result can be
    // null, so callers assert on it before use.
    LoInfoVisitor* OpenGuest(int index = 42)
    {
        const PickResult pick = GuestPick(index);
        // The cast is unchecked and relies on kLayoutInfoVisitor creating a LoInfoVisitor.
        auto* window = static_cast<LoInfoVisitor*>(layouts().CreateInfoWindow(kLayoutInfoVisitor, &pick, false));
        Frame();
        return window;
    }
    // Opens guest 42 and taps through to the page. The overview needs no tap because a new window
    // already shows it. The tab must be in the record's tab mask, as a masked tab has no button to
    // tap.
    LoInfoVisitor* OpenOnTab(int tab)
    {
        LoInfoVisitor* window = OpenGuest();
        if (window != nullptr && tab != kGuestTabOverview)
            Tap(window, window->GetTabButton(tab));
        Frame();
        return window;
    }
    float TabX(LoInfoVisitor* window, int tab) { return ObjectCentreUnits(window->GetTabButton(tab)).x; }
    // A point of the park away from every screen (pixels).
    Vector2 ParkPoint()
    {
        // Scans a 10 pixel grid row by row and returns the first point no layout covers. The
        // result depends only on the windows open at that moment, so two calls with the same
        // windows give the same point and tests may call it again to compare.
        for (float y = 10.0f; y < 320.0f; y += 10.0f)
            for (float x = 10.0f; x < 480.0f; x += 10.0f)
                if (!layouts().IsPointOverLayout({x, y}))
                    return {x, y};
        // This failure does not stop the test, so a point must still be returned and the checks
        // that follow run with the origin.
        ADD_FAILURE() << "no free point";
        return {0.0f, 0.0f};
    }
    // A toggle button released: the GUI turns it before the release arrives.
    static void Toggle(LoInfoVisitor* window, GUIButtonIcon* button)
    {
        // Handlers called directly skip the GUI's own flip of the button, so the flip is done by
        // hand between the two events. Without it the release would arrive with the old toggle
        // state.
        window->OnGUIEvent(button, kGUIEventPressed);
        button->SetToggleState(!button->GetToggleState());
        window->OnGUIEvent(button, kGUIEventReleased);
    }
    void TapPark(LoInfoVisitor* window)
    {
        // One point serves both touches, so the window sees a tap and not a drag. The calls go
        // straight to this window and bypass the layout manager, which matters when several
        // windows are open.
        const Vector2 at = ParkPoint();
        window->OnTouchBegan(0, at);
        window->OnTouchEnded(0, at);
    }
};
} // namespace

TEST_F(LoInfoVisitorTest, OpensOnTheOverviewWithTheGuestsNameAndSixTabs)
{
    StartParkGame();
    LoInfoVisitor* window = OpenGuest();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetOwnerData(), static_cast<uint64_t>(kGuest));
    EXPECT_EQ(window->GetTabIndex(), kGuestTabOverview);
    auto* title = GUIText::Cast(window->GetParts().Get(kWindowTitleText));
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->GetText(), "Ada Finch");
    for (int tab = 0; tab < kGuestTabCount; ++tab) {
        ASSERT_NE(window->GetTabButton(tab), nullptr) << tab;
        // The identifiers end in the tab index, GuestInfoTab0 upwards, so the order of the tab
        // constants is part of what is checked here.
        EXPECT_EQ(std::string(window->GetTabButton(tab)->GetID()), "GuestInfoTab" + std::to_string(tab));
    }
    EXPECT_STREQ(window->GetStatusText()->GetText(), "Walking about");
    EXPECT_STREQ(window->GetMoveButton()->GetID(), "InfoMovePerson");
    EXPECT_STREQ(window->GetLocateButton()->GetID(), "InfoLocate");
    EXPECT_STREQ(window->GetTrackingButton()->GetID(), "GuestInfoTracking");
    // The core is told the page shown.
    ASSERT_FALSE(guest->tabsTold.empty());
    // Only the last page told counts; the window may report more than once while it opens.
    EXPECT_EQ(guest->tabsTold.back(), kGuestTabOverview);
    // Opening the same guest again highlights this window (the in-game HUD's opener).
    EXPECT_EQ(layouts().FindWindowByOwner(kLayoutClassInfo, static_cast<uint64_t>(kGuest)), window);
}

TEST_F(LoInfoVisitorTest, WithoutMoneyTheMoneyTabIsMissingAndTheLaterTabsMoveLeft)
{
    StartParkGame();
    LoInfoVisitor* full = OpenGuest();
    ASSERT_NE(full, nullptr);
    // The positions are copied out while the full window is open, because that window is closed
    // before the reduced one is measured.
    const float thoughts = TabX(full, kGuestTabThoughts);
    const float carrying = TabX(full, kGuestTabCarrying);
    const float rides = TabX(full, kGuestTabRides);
    full->CloseNow();
    Frame();
    // The mask has to change before the second window opens, since this test never refreshes an
    // open one.
    guest->guestInfo.person.tabMask = kPersonGuestTabs & ~kPersonGuestMoneyTab;
    LoInfoVisitor* window = OpenGuest();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTabButton(kGuestTabMoney), nullptr);
    // Rides lies before the gap and must not move. Thoughts and carrying lie after it and each
    // move left by one tab step of 22 units.
    EXPECT_NEAR(TabX(window, kGuestTabRides), rides, 0.01f);
    EXPECT_NEAR(thoughts - TabX(window, kGuestTabThoughts), 22.0f, 0.01f);
    EXPECT_NEAR(carrying - TabX(window, kGuestTabCarrying), 22.0f, 0.01f);
}

TEST_F(LoInfoVisitorTest, OpeningAGuestWaitingOffTheMapPicksItUp)
{
    StartParkGame();
    // The record is marked before opening and no Move press follows, so the single pick-up counted
    // below can only come from the opening itself.
    guest->guestInfo.person.offMap = 1;
    LoInfoVisitor* window = OpenGuest();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(guest->pickUps, 1);
    EXPECT_TRUE(window->IsInputBlocking());
}

// However the window goes while it carries its guest, the guest is put back.
TEST_F(LoInfoVisitorTest, ACarriedGuestIsPutBackHoweverTheWindowGoes)
{
    struct Case {
        const char* how;
        int way;   // 0 close button, 1 page change, 2 closed with the info windows, 3 made room for
    };
    const Case cases[] = {{"close button", 0}, {"page change", 1}, {"info windows closed", 2}, {"room made", 3}};
    StartParkGame();
    for (const Case& c : cases) {
        // All four cases share one fixture and one fake, so the carried flag and the counter start
        // afresh. Otherwise a put-back from the case before would be counted in this one.
        guest->carried = false;
        guest->putBacks = 0;
        LoInfoVisitor* window = OpenGuest();
        ASSERT_NE(window, nullptr) << c.how;
        Tap(window, window->GetMoveButton());
        ASSERT_TRUE(guest->carried) << c.how;
        switch (c.way) {
        case 0: Tap(window, window->GetParts().Get(kWindowClose)); break;
        case 1: Tap(window, window->GetTabButton(kGuestTabNeeds)); break;
        case 2: hud->CloseInfoWindows(); break;
        default:
            // The carrying window plus kHudInfoWindowLimit - 1 others fill the limit exactly.
            // Making room must then close one, and the checks below require it to be the oldest,
            // which holds the guest.
            for (int other = 0; other < kHudInfoWindowLimit - 1; ++other)
                OpenGuest(100 + other);
            layouts().MakeRoomForInfoWindow();
            break;
        }
        // The put-back is checked after two frames, so a window that finishes closing during a
        // frame update still passes.
        Frames(2);
        EXPECT_FALSE(guest->carried) << c.how;
        // Exactly one put-back is required: a page change or close that handled the guest twice
        // would leave carried false but fail here.
        EXPECT_EQ(guest->putBacks, 1) << c.how;
        // The page change leaves its window open and making room leaves the other guests' windows,
        // so the rest are closed before the next case.
        hud->CloseInfoWindows();
        Frames(2);
    }
}

TEST_F(LoInfoVisitorTest, TheCurrentTabsButtonDoesNotBuildThePageAgain)
{
    StartParkGame();
    LoInfoVisitor* window = OpenGuest();
    ASSERT_NE(window, nullptr);
    // The text object stands for the page: if the tap on the current tab built the page again, the
    // window would hold a new object in its place.
    GUIText* status = window->GetStatusText();
    Tap(window, window->GetTabButton(kGuestTabOverview));
    EXPECT_EQ(window->GetStatusText(), status);
    EXPECT_EQ(window->GetTabIndex(), kGuestTabOverview);
    Tap(window, window->GetTabButton(kGuestTabThoughts));
    EXPECT_EQ(window->GetTabIndex(), kGuestTabThoughts);
    // The status text belongs to the overview alone, so its getter gives null once another page
    // has replaced it.
    EXPECT_EQ(window->GetStatusText(), nullptr);
}

TEST_F(LoInfoVisitorTest, ATapOnTheTitleRenamesADragDoesNot)
{
    StartParkGame();
    LoInfoVisitor* window = OpenGuest();
    ASSERT_NE(window, nullptr);
    GUIObject* bar = window->GetParts().Get(kWindowTitleBar);
    // A drag: pressed, moved beyond the drag distance, released.
    window->OnGUIEvent(bar, kGUIEventPressed);
    // The 60 pixel move comes between press and release. That alone separates this sequence from
    // the tap below, which must open the keyboard.
    window->OnTouchMoved(0, {100.0f, 100.0f}, {160.0f, 100.0f});
    window->OnGUIEvent(bar, kGUIEventReleased);
    EXPECT_EQ(OpenCount(kLayoutKeyboard), 0);
    // A tap.
    Tap(window, bar);
    EXPECT_EQ(OpenCount(kLayoutKeyboard), 1);
    // The keyboard's answer reaches only this window.
    char name[48];
    // The request name carries the owner reference in upper-case hexadecimal. Two guest windows
    // therefore use different names, and a text event sent to both is taken by one.
    std::snprintf(name, sizeof name, "InfoVisitorText%llX", static_cast<unsigned long long>(kGuest));
    // The name has the right prefix but another reference, so it must be ignored; a check of the
    // prefix alone would rename this guest.
    window->OnTextEntered(kLayoutEventTextEntered, "InfoVisitorText1", "Wrong window");
    EXPECT_TRUE(guest->renames.empty());
    window->OnTextEntered(kLayoutEventTextEntered, name, "Bea Moss");
    EXPECT_EQ(guest->renames, (std::vector<std::string>{"Bea Moss"}));
    EXPECT_STREQ(GUIText::Cast(window->GetParts().Get(kWindowTitleText))->GetText(), "Bea Moss");
    // A refused name keeps the old one and says why.
    guest->refuseNames = true;
    window->OnTextEntered(kLayoutEventTextEntered, name, "Taken");
    EXPECT_STREQ(GUIText::Cast(window->GetParts().Get(kWindowTitleText))->GetText(), "Bea Moss");
    // The refusal shows as one warning window, while the title check above proves the new name was
    // not displayed before the game accepted it.
    EXPECT_EQ(OpenCount(kLayoutWarning), 1);
}

// ---- Overview: carrying ---------------------------------------------------------------------------------

TEST_F(LoInfoVisitorTest, TwoMovePressesWithoutATapBetweenPutTheGuestBack)
{
    StartParkGame();
    LoInfoVisitor* window = OpenGuest();
    ASSERT_NE(window, nullptr);
    Tap(window, window->GetMoveButton());
    // The first press takes the guest in hand and makes the window block input. With no drop place
    // chosen, the second press means cancel: it counts as a put-back and must not attempt a
    // commit.
    EXPECT_EQ(guest->pickUps, 1);
    EXPECT_TRUE(window->IsInputBlocking());
    Frame();
    Tap(window, window->GetMoveButton());
    EXPECT_EQ(guest->putBacks, 1);
    EXPECT_EQ(guest->commits, 0);
    EXPECT_FALSE(guest->carried);
}

TEST_F(LoInfoVisitorTest, ATapOnTheParkChoosesThePlaceAndTheMoveButtonPutsTheGuestThere)
{
    StartParkGame();
    LoInfoVisitor* window = OpenGuest();
    ASSERT_NE(window, nullptr);
    // A tap before the guest is in hand chooses nothing.
    TapPark(window);
    // Input is only claimed while carrying, so a tap on the park with nobody in hand must not
    // leave a drop place behind for a later Move press.
    EXPECT_TRUE(guest->drops.empty());
    Tap(window, window->GetMoveButton());
    TapPark(window);
    ASSERT_EQ(guest->drops.size(), 1u);
    // No window has opened or closed since the tap, so ParkPoint gives the same point again.
    EXPECT_EQ(guest->drops[0].x, ParkPoint().x);
    EXPECT_TRUE(window->HasDropTarget());
    // A place the guest cannot stand: the guest stays in hand and the reason shows.
    guest->placeable = false;
    Tap(window, window->GetMoveButton());
    // The fake counts the attempt even though it is refused, so commits reaches 1 while the guest
    // is still carried.
    EXPECT_EQ(guest->commits, 1);
    EXPECT_TRUE(guest->carried);
    EXPECT_EQ(OpenCount(kLayoutWarning), 1);
    guest->placeable = true;
    // No new tap comes before this press. It commits again rather than putting back, which shows
    // that the chosen place survives a refusal.
    Tap(window, window->GetMoveButton());
    EXPECT_EQ(guest->commits, 2);
    EXPECT_FALSE(guest->carried);
    EXPECT_EQ(guest->putBacks, 0);
}

TEST_F(LoInfoVisitorTest, WithThePointerTheGuestFollowsItAndAClickOverTheParkPutsThemDown)
{
    // Both switches are set before the park starts and the window opens, so the whole test runs
    // with the pointer's rules instead of the touch rules.
    facade->touchScreen = false;
    hud->SetPointerInterface(false);
    StartParkGame();
    LoInfoVisitor* window = OpenGuest();
    ASSERT_NE(window, nullptr);
    Tap(window, window->GetMoveButton());
    ASSERT_TRUE(guest->carried);
    // Over the park the guest follows the pointer each frame.
    const Vector2 park = ParkPoint();
    engine->SetPointer(park);
    Frames(3);
    // Three frames must give at least three drops, one for each frame, without any touch being
    // sent.
    EXPECT_GE(guest->drops.size(), 3u);
    EXPECT_EQ(guest->drops.back().x, park.x);
    // Over a window it does not.
    const size_t followed = guest->drops.size();
    const Vector2 over = Centre(window->GetParts().Get(kWindowTitleBar));
    engine->SetPointer(over);
    Frames(2);
    EXPECT_EQ(guest->drops.size(), followed);
    // A click over a window does nothing; one over the park puts the guest down.
    window->OnTouchBegan(0, over);
    window->OnTouchEnded(0, over);
    EXPECT_EQ(guest->commits, 0);
    EXPECT_TRUE(guest->carried);
    // With the pointer, the click itself commits. On a touch screen the same tap only chooses a
    // place and the Move button commits.
    TapPark(window);
    EXPECT_EQ(guest->commits, 1);
    EXPECT_FALSE(guest->carried);
}

TEST_F(LoInfoVisitorTest, WithSeveralWindowsATapOnTheParkGoesToTheCarryingOneOnly)
{
    StartParkGame();
    LoInfoVisitor* first = OpenGuest(42);
    LoInfoVisitor* second = OpenGuest(43);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Tap(second, second->GetMoveButton());
    Frame();
    EXPECT_FALSE(first->IsInputBlocking());
    EXPECT_TRUE(second->IsInputBlocking());
    // The layout manager hands the park's touch to every screen.
    const Vector2 at = ParkPoint();
    // The touch goes through the layout manager and not through TapPark, so both windows get the
    // chance to react and only the carrying one may take it.
    layouts().OnTouchBegan(0, at);
    layouts().OnTouchEnded(0, at);
    // One drop in total shows that the first window did not also forward the touch.
    EXPECT_EQ(guest->drops.size(), 1u);
    EXPECT_FALSE(first->HasDropTarget());
    EXPECT_TRUE(second->HasDropTarget());
    // Closing the other window leaves the guest in hand.
    first->CloseNow();
    Frames(2);
    // A closing window may only put back a guest it carries itself. If it did so regardless,
    // closing the first window would take the second one's guest out of hand.
    EXPECT_TRUE(guest->carried);
}

// ---- Overview: the thought ticker, tracking, locate and the mark -----------------------------------

TEST_F(LoInfoVisitorTest, ANewThoughtRunsOnceAt48UnitsASecondAndStandsStillWhilePaused)
{
    StartParkGame();
    std::snprintf(guest->guestInfo.person.guest.thoughts[0], 128, "%s", "I'm having a great time!");
    // The newest thought is an index into the thoughts array and is set before opening, so the
    // ticker starts with the window.
    guest->guestInfo.person.guest.newestThought = 0;
    LoInfoVisitor* window = OpenGuest();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsTickerRunning());
    EXPECT_STREQ(window->GetTickerText()->GetText(), "I'm having a great time!");
    const float x = window->GetTickerX();
    Frame(0.5f);
    // At 48 units a second, half a second moves the text 24 units to the left.
    EXPECT_NEAR(window->GetTickerX(), x - 24.0f, 0.01f);
    facade->paused = true;
    Frame(0.5f);
    // The position equals the one before the pause, so the ticker must take its time from the park
    // and not from the frames drawn.
    EXPECT_NEAR(window->GetTickerX(), x - 24.0f, 0.01f);
    facade->paused = false;
    // It runs off the picture and ends; the record still calls the thought
    // new, and it does not run again.
    Frames(40, 0.5f);
    EXPECT_FALSE(window->IsTickerRunning());
    EXPECT_STREQ(window->GetTickerText()->GetText(), "");
    // Once the record has said otherwise, the next new thought runs.
    guest->guestInfo.person.guest.newestThought = kGuestNoThought;
    Frame();
    guest->guestInfo.person.guest.newestThought = 0;
    Frame();
    EXPECT_TRUE(window->IsTickerRunning());
}

TEST_F(LoInfoVisitorTest, AfterTheTrackingButtonLocateFollowsAgainAndTheNextPressReleases)
{
    StartParkGame();
    LoInfoVisitor* window = OpenGuest();
    ASSERT_NE(window, nullptr);
    Tap(window, window->GetLocateButton());
    ASSERT_EQ(guest->follows.size(), 1u);
    EXPECT_EQ(guest->follows[0].thing, kGuest);
    EXPECT_EQ(guest->follows[0].mode, 2);
    EXPECT_TRUE(window->IsFocused());
    // The test states by hand what the main view follows, so that the window finds its guest there
    // in the next frame and keeps its focus.
    facade->target.followed = kGuest;   // the main view follows the guest
    Frame();
    // Tracking: the trail is recorded, and the focus flag is dropped.
    Toggle(window, window->GetTrackingButton());
    ASSERT_EQ(guest->commands.size(), 1u);
    EXPECT_EQ(guest->commands[0].setting, kPersonCommandTracking);
    // The command carries the wanted state, 1 to start the trail and 0 to stop it, as the last
    // check of this test shows.
    EXPECT_EQ(guest->commands[0].value, 1);
    EXPECT_FALSE(window->GetTrackingButton()->GetToggleState());
    EXPECT_FALSE(window->IsFocused());
    Tap(window, window->GetLocateButton());
    // Tracking dropped the focus, so this press follows the guest again. Had the flag stayed set,
    // the press would have released the view and the next one would have followed.
    EXPECT_EQ(guest->follows.size(), 2u);
    EXPECT_TRUE(window->IsFocused());
    Tap(window, window->GetLocateButton());
    ASSERT_EQ(guest->follows.size(), 3u);
    EXPECT_EQ(guest->follows[2].thing, kThingRefNone);   // released
    EXPECT_FALSE(window->IsFocused());
    // Pressing tracking again stops the trail.
    Toggle(window, window->GetTrackingButton());
    EXPECT_EQ(guest->commands.back().value, 0);
}

TEST_F(LoInfoVisitorTest, OneLocatePressClearsEveryOtherWindowsFocus)
{
    StartParkGame();
    LoInfoVisitor* first = OpenGuest(42);
    LoInfoVisitor* second = OpenGuest(43);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    facade->target.followed = kGuest;
    Tap(first, first->GetLocateButton());
    Frame();
    EXPECT_TRUE(first->IsFocused());
    // The followed thing moves to guest 43 before the tap, so the first window's focus no longer
    // matches the view by the time the frame runs.
    facade->target.followed = 43 << 8 | kThingPerson;
    Tap(second, second->GetLocateButton());
    Frame();
    EXPECT_TRUE(second->IsFocused());
    EXPECT_FALSE(first->IsFocused());
}

TEST_F(LoInfoVisitorTest, OnlyTheTopmostWindowKeepsTheMiniViewMark)
{
    StartParkGame();
    LoInfoVisitor* first = OpenGuest(42);
    LoInfoVisitor* second = OpenGuest(43);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The first window takes the mark while alone in asking for it, which makes its loss further
    // down meaningful.
    Tap(first, first->GetFocusArea());
    Frame();
    EXPECT_TRUE(first->HasMiniView());
    EXPECT_TRUE(first->GetFocusIcon()->GetCanDraw());
    Tap(second, second->GetFocusArea());
    // The mark goes with the stacking order, so the second window is raised explicitly before the
    // frames in which the first has to give its mark up.
    second->BringToTop();
    Frames(2);
    EXPECT_TRUE(second->HasMiniView());
    EXPECT_FALSE(first->HasMiniView());
    EXPECT_FALSE(first->GetFocusIcon()->GetCanDraw());
}

TEST_F(LoInfoVisitorTest, ATapOnThePictureLooksForWhatIsThereInThePicturesView)
{
    StartParkGame();
    LoInfoVisitor* window = OpenGuest();
    ASSERT_NE(window, nullptr);
    auto* mini = static_cast<GUIMiniView*>(window->GetMiniView());
    ASSERT_NE(mini, nullptr);
    ASSERT_GE(mini->GetDrawView(), 3);
    EXPECT_EQ(guest->viewsTold.back(), mini->GetDrawView());   // the core knows the guest's view
    // The release alone triggers the search. The view number passed on must be the picture's own,
    // or the search would look in another view of the park.
    window->OnGUIEvent(mini, kGUIEventReleased);
    ASSERT_FALSE(guest->pickedViews.empty());
    EXPECT_EQ(guest->pickedViews.back(), mini->GetDrawView());
}

// ---- Needs and money ----------------------------------------------------------------------------------

TEST_F(LoInfoVisitorTest, TimeInParkReadsHoursAndMinutesWithTheirWords)
{
    struct Case {
        uint16_t minutes;
        std::string shown;
    };
    StartParkGame();
    // 61 minutes split into 61 / 60 = 1 hour and 61 % 60 = 1 minute, both in the singular. 60
    // leaves 0 minutes, which takes the plural, and 59 drops the hour part altogether.
    const Case cases[] = {
        {61, "1 " + Text("HUD_HOUR") + " 1 " + Text("HUD_MIN")},
        {60, "1 " + Text("HUD_HOUR") + " 0 " + Text("HUD_MINS")},
        {59, "59 " + Text("HUD_MINS")},
        {121, "2 " + Text("HUD_HOURS") + " 1 " + Text("HUD_MIN")},
    };
    for (const Case& c : cases) {
        guest->guestInfo.person.guest.timeInPark = c.minutes;
        LoInfoVisitor* window = OpenOnTab(kGuestTabNeeds);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetNeedsValue(0)->GetText(), c.shown) << c.minutes;
        hud->CloseInfoWindows();
        Frame();
    }
}

TEST_F(LoInfoVisitorTest, PreferredIntensityAndNauseaToleranceRead)
{
    struct Case {
        uint8_t low, high, tolerance;
        std::string intensity, toleranceKey;
    };
    StartParkGame();
    // A low bound of 0 gives "< high" even when the high bound is 15. With a higher low bound, 15
    // means no upper limit and gives "> low"; otherwise both bounds are shown. The tolerance runs
    // from 0 to 3 through the four words.
    const Case cases[] = {
        {0, 15, 0, "< 15", "HUD_NONE"},
        {4, 15, 1, "> 4", "HUD_LOW"},
        {4, 9, 2, "4 " + Text("HUD_GUEST_TO") + " 9", "HUD_AVERAGE"},
        {0, 6, 3, "< 6", "HUD_HIGH"},
    };
    for (const Case& c : cases) {
        guest->guestInfo.person.guest.intensityMin = c.low;
        guest->guestInfo.person.guest.intensityMax = c.high;
        guest->guestInfo.person.guest.nauseaTolerance = c.tolerance;
        LoInfoVisitor* window = OpenOnTab(kGuestTabNeeds);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetNeedsValue(1)->GetText(), c.intensity);
        EXPECT_EQ(window->GetNeedsValue(2)->GetText(), Text(c.toleranceKey.c_str()));
        hud->CloseInfoWindows();
        Frame();
    }
}

TEST_F(LoInfoVisitorTest, NeedBarsFillByTheRecordAndAWarningBarBlinks)
{
    StartParkGame();
    PersonGuestPart& part = guest->guestInfo.person.guest;
    // Each need packs its fill into the low byte and its colour number above it, with the warning
    // as a flag on top. A fill of 255 gives a bar of 1.0 and 51 gives 51 / 255 = 0.2.
    part.needs[0] = static_cast<uint16_t>(255 | 14 << 8);                      // full, green
    part.needs[2] = static_cast<uint16_t>(51 | 28 << 8 | kGuestNeedWarning);   // a fifth, red, warning
    part.needs[3] = static_cast<uint16_t>(128 | 100 << 8);                     // no such colour
    LoInfoVisitor* window = OpenOnTab(kGuestTabNeeds);
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->GetNeedBar(0)->GetBarCoef(), 1.0f);
    EXPECT_FLOAT_EQ(window->GetNeedBar(2)->GetBarCoef(), 0.2f);
    // Over half a second in steps of 0.05 s the warning bar is hidden for
    // about a quarter second; the others never.
    int hidden[6] = {};
    // Ten steps of 0.05 s cover half a second. A bar counts as hidden when its segment colour has
    // an alpha of 0, and the range of 4 to 6 hidden steps allows for where in the blink the count
    // starts.
    for (int step = 0; step < 10; ++step) {
        Frame(0.05f);
        for (int need = 0; need < 6; ++need)
            hidden[need] += window->GetNeedBar(need)->GetSegmentColor()[3] == 0.0f ? 1 : 0;
    }
    EXPECT_GE(hidden[2], 4);
    EXPECT_LE(hidden[2], 6);
    EXPECT_EQ(hidden[0], 0);
    EXPECT_EQ(hidden[3], 0);
    // The unknown colour draws the neutral grey, not the table's first entry.
    const float* neutral = window->GetNeedBar(3)->GetSegmentColor();
    EXPECT_FLOAT_EQ(neutral[0], 0.6f);
    float green[4];
    // The expected green comes from the game's colour table instead of a written number, so a
    // change to the table does not break this check.
    GetRemapColourRgba(14, green);
    EXPECT_FLOAT_EQ(window->GetNeedBar(0)->GetSegmentColor()[1], green[1]);
}

TEST_F(LoInfoVisitorTest, TheMoneyPageShowsTheLargestCashInPocketAndTheSpending)
{
    StartParkGame();
    PersonGuestPart& part = guest->guestInfo.person.guest;
    // 65535 is the largest value of 16 bits. Amounts are counted in tenths, so it must read
    // 6,553.5; a signed 16-bit step on the way would turn it negative.
    part.cashInPocket = 65535;
    part.cashSpent = 1234;
    part.paidToEnter = 100;
    part.spentOnRides = 80;
    part.ridesRidden = 3;
    part.spentOnDrinks = 25;
    part.drinksBought = 1;
    LoInfoVisitor* window = OpenOnTab(kGuestTabMoney);
    ASSERT_NE(window, nullptr);
    char money[64];
    FormatMoney(money, sizeof money, 65535);
    EXPECT_STREQ(window->GetMoneyValue(0)->GetText(), money);
    // Only the digits are searched for, which leaves the currency sign and its position open.
    EXPECT_NE(std::string(money).find("6,553.5"), std::string::npos) << money;
    FormatMoney(money, sizeof money, 1234);
    EXPECT_STREQ(window->GetMoneyValue(1)->GetText(), money);
    FormatMoney(money, sizeof money, 80);
    EXPECT_EQ(window->GetMoneyText(1)->GetText(),
              std::string(money) + " " + Text("HUD_GUEST_SPENT_ON") + " 3 " + Text("HUD_GUEST_RIDES"));
    FormatMoney(money, sizeof money, 25);
    EXPECT_EQ(window->GetMoneyText(3)->GetText(),
              std::string(money) + " " + Text("HUD_GUEST_SPENT_ON") + " 1 " + Text("HUD_GUEST_DRINKS"));
    EXPECT_EQ(window->GetContentHeight(), 90.0f);
}

// ---- Rides, thoughts and carrying ------------------------------------------------------------------------

TEST_F(LoInfoVisitorTest, TheRidesPageMarksTheFavouriteByIndexAndARowOpensOrHighlightsItsRide)
{
    StartParkGame();
    // Two rides share a name on purpose: a favourite found by comparing names would mark row 1 as
    // well as row 2.
    guest->rideNames = {"Loop 1", "Twin Name", "Twin Name"};
    PersonGuestPart& part = guest->guestInfo.person.guest;
    part.rideCount = 3;
    part.rides[0] = 0;
    part.rides[1] = 1;
    part.rides[2] = 2;
    part.favouriteRide = 2;
    LoInfoVisitor* window = OpenOnTab(kGuestTabRides);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetRideRowCount(), 3);
    EXPECT_STREQ(window->GetRideText(1)->GetText(), "Twin Name");
    EXPECT_EQ(window->GetFavouriteMark(1), nullptr);   // same name, another ride
    EXPECT_NE(window->GetFavouriteMark(2), nullptr);
    EXPECT_EQ(window->GetContentHeight(), 91.0f);
    // The ride's window is open (a stand-in with its owner): the row highlights it.
    auto* rideWindow = new RideWindowStandIn();
    // The window is adopted first and then given the info class and ride 1's reference as owner.
    // The row's lookup needs both to find it.
    layouts().AdoptLayout(rideWindow, kLayoutInfoRide, false);
    rideWindow->SetLayoutClass(kLayoutClassInfo);
    rideWindow->SetOwnerData(static_cast<uint64_t>(1 << 8 | kThingRide));
    Tap(window, window->GetRideRow(1));
    EXPECT_EQ(window->GetSelectedRide(), 1);
    // The row asks for the ride by its full reference, the index above the kind, just as guests
    // are named.
    EXPECT_EQ(guest->elementsAsked.back(), 1 << 8 | kThingRide);
    EXPECT_EQ(rideWindow->highlights, 1);
    // Still one ride window: the row highlighted the open one and did not create another.
    EXPECT_EQ(OpenCount(kLayoutInfoRide), 1);
}

TEST_F(LoInfoVisitorTest, ThoughtsStackByTheirHeightAndNoneShrinkThePage)
{
    StartParkGame();
    LoInfoVisitor* empty = OpenOnTab(kGuestTabThoughts);
    ASSERT_NE(empty, nullptr);
    // With no thoughts the page shrinks to 16 units instead of keeping the height of a filled
    // page.
    EXPECT_EQ(empty->GetContentHeight(), 16.0f);
    hud->CloseInfoWindows();
    Frame();
    PersonGuestPart& part = guest->guestInfo.person.guest;
    std::snprintf(part.thoughts[0], 128, "%s", "I'm hungry");
    std::snprintf(part.thoughts[1], 128, "%s",
                  "This is a very long thought that goes on and on about the queue for the big wheel");
    std::snprintf(part.thoughts[2], 128, "%s", "I'm tired");
    LoInfoVisitor* window = OpenOnTab(kGuestTabThoughts);
    ASSERT_NE(window, nullptr);
    const float line = ObjectSizeUnits(window->GetThoughtText(0)).y;
    const float wrapped = ObjectSizeUnits(window->GetThoughtText(1)).y;
    // The long thought must really wrap, or the stacking checks below would pass even if every row
    // had the same fixed height.
    EXPECT_GT(wrapped, line * 1.5f);
    // Centre plus half the height is the top edge, as y grows upwards. The distance between the
    // tops of thoughts 1 and 2 must equal the height of thought 1, so wrapped lines push the next
    // thought down.
    const float y1 = ObjectCentreUnits(window->GetThoughtText(1)).y + wrapped / 2.0f;
    const float y2 = ObjectCentreUnits(window->GetThoughtText(2)).y + ObjectSizeUnits(window->GetThoughtText(2)).y / 2.0f;
    EXPECT_NEAR(y1 - y2, wrapped, 1.0f);
    // The page height is 14 units above, the three measured heights and 4 units below, so it
    // follows the text and not a number of rows.
    EXPECT_NEAR(window->GetContentHeight(), 14.0f + line + wrapped + ObjectSizeUnits(window->GetThoughtText(2)).y + 4.0f,
                0.5f);
}

TEST_F(LoInfoVisitorTest, CarryingNothingSaysSoAndItemsShowWithTheirPictures)
{
    StartParkGame();
    LoInfoVisitor* empty = OpenOnTab(kGuestTabCarrying);
    ASSERT_NE(empty, nullptr);
    // The message for empty hands uses the first item's text, so that text stays visible while the
    // picture beside it is hidden.
    EXPECT_EQ(empty->GetItemText(0)->GetText(), Text("HUD_INFO_CARRYING_NOTHING"));
    EXPECT_TRUE(empty->GetItemText(0)->GetCanDraw());
    EXPECT_FALSE(empty->GetItemView(0)->GetCanDraw());
    // The message takes one row: 18 + 12 = 30. Two items below give 18 + 24 = 42.
    EXPECT_EQ(empty->GetContentHeight(), 30.0f);
    hud->CloseInfoWindows();
    Frame();
    PersonGuestPart& part = guest->guestInfo.person.guest;
    std::snprintf(part.items[0], 128, "%s", "Balloon");
    std::snprintf(part.items[1], 128, "%s", "Umbrella");
    part.itemSets[0] = part.itemSets[1] = 1;
    part.itemNumbers[1] = 4;
    LoInfoVisitor* window = OpenOnTab(kGuestTabCarrying);
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(window->GetItemText(1)->GetText(), "Umbrella");
    EXPECT_TRUE(window->GetItemView(1)->GetCanDraw());
    // The record names two items, so the third picture must stay hidden rather than show a
    // leftover or default one.
    EXPECT_FALSE(window->GetItemView(2)->GetCanDraw());
    EXPECT_EQ(window->GetContentHeight(), 18.0f + 24.0f);
}

// Every help row of the guest window names one of its controls: its pages
// built in turn.
TEST_F(LoInfoVisitorTest, HelpRowsOfTheGuestWindowNameItsControls)
{
    // The names gather over all the tabs, because a page's controls exist only while that page is
    // shown and no single page could satisfy every help row.
    std::set<std::string> seen;
    for (int tab = 0; tab < kGuestTabCount; ++tab) {
        LoInfoVisitor* window = OpenOnTab(tab);
        ASSERT_NE(window, nullptr);
        // The names are collected while the window is still open; once it closes its controls are
        // gone from the GUI.
        CollectNames(gui(), seen);
        window->CloseNow();
        Frame();
    }
    // Comparing the listed names with an empty string makes a failure print the missing rows
    // themselves.
    EXPECT_EQ(ListedNames(MissingHelpRows({"GuestInfo", "InfoMovePerson"}, seen)), "");
}
