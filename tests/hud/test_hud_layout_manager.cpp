// The layout manager: 32 slots, the type table, ten window layers kept in
// order, information windows, selectors, input to the screens, fitting.
#include <cstring>

#include "gui/GUIButtonBar.h"
#include "gui/GUIText.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudSelectorList.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/huds/HudGame.h"
#include "hud_test_env.h"
#include "recording_layout.h"
#include "screens/controls/LoWarning.h"

namespace {
constexpr int kAnyType = 90;

// Fixture for the manager's rules across several screens, using recording screens in place of real
// ones. Closing only marks a screen; the next frame deletes it and frees its slot and layer. Tests
// therefore read IsClosed before that frame, and read layers and slots after it.
class HudLayouts : public HudTest {
protected:
    // The type is only a number given to the manager, so a recording screen can stand in for a
    // list or a selector in searches by type.
    RecordingLayout* Screen(bool window = false, int type = kAnyType)
    {
        return static_cast<RecordingLayout*>(layouts().AdoptLayout(new RecordingLayout(window), type, false));
    }
    // An information window is a window whose class is set to kLayoutClassInfo; the class is what
    // the counting and the search for the lowest one go by.
    RecordingLayout* InfoWindow()
    {
        RecordingLayout* window = Screen(true);
        window->SetLayoutClass(kLayoutClassInfo);
        return window;
    }
    int Layer(HudLayout* screen) { return HudGetLayer(screen->GetRootObject()); }
    // Makes one entry per flag, named by its index, so List({0, 1}) holds "Entry 0" and a disabled
    // "Entry 1". There is no bound check: the flags must fit the list's entries.
    static HudSelectorList List(std::initializer_list<int> disabled, uint8_t selected = kHudSelectorNone)
    {
        HudSelectorList list;
        for (int flag : disabled) {
            std::snprintf(list.entries[list.count].text, kHudSelectorTextSize, "Entry %d", list.count);
            list.entries[list.count++].disabled = static_cast<uint8_t>(flag);
        }
        list.selected = selected;
        return list;
    }
};
} // namespace

TEST_F(HudLayouts, ThirtyTwoScreensAndTheLowestFreedSlotIsReused)
{
    for (int i = 0; i < kHudLayoutSlotCount; ++i)
        ASSERT_NE(layouts().Create(kLayoutDebug, false), nullptr) << i;
    // The log is emptied here so that the check below sees only what the refused creation wrote.
    log.Clear();
    EXPECT_EQ(layouts().Create(kLayoutDebug, false), nullptr);
    EXPECT_TRUE(log.Lines().empty());   // a full table says nothing
    // Two slots are freed so the choice between them shows: slot 5 must be taken again although 9
    // is free too. The frame is needed because a screen only marked closed still holds its slot.
    layouts().GetLayout(5)->MarkClosed();
    layouts().GetLayout(9)->MarkClosed();
    Frame();
    HudLayout* again = layouts().Create(kLayoutDebug, false);
    EXPECT_EQ(layouts().GetLayout(5), again);
}

TEST_F(HudLayouts, TypesWithoutAScreenOrOfAnotherOperationAreUnknown)
{
    // Rows 4 and 17 have no class and -1 lies outside the table. Each number must give null and
    // one log line, and the log is cleared per type so the lines do not add up.
    for (int type : {61, 0, 4, 17, -1}) {
        log.Clear();
        EXPECT_EQ(layouts().Create(type, false), nullptr) << type;
        EXPECT_EQ(log.Count("HudLayoutManager Error : Unknown Layout type"), 1) << type;
    }
    // Every number that names a screen has its maker.
    for (const HudLayoutTypeRow& row : g_aHudLayoutTypes)
        EXPECT_EQ(row.className == nullptr, row.create == nullptr) << row.type;
    log.Clear();
    // A type's row also says which of the creating calls accept it. A known type passed to the
    // wrong call is refused just like an unknown number, which gives the two log lines counted
    // below; the warning is then made by its own call.
    EXPECT_EQ(layouts().CreateWithText(kLayoutDebug, "text", false), nullptr);   // LoDebug is made by Create only
    EXPECT_EQ(layouts().Create(kLayoutWarning, false), nullptr);
    EXPECT_EQ(log.Count("HudLayoutManager Error : Unknown Layout type"), 2);
    HudLayout* warning = layouts().CreateWarning(kLayoutWarning, "Hello", false, 2.0f);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->GetTypeId(), kLayoutWarning);
}

TEST_F(HudLayouts, EveryRowOfTheTypeTableIsItsOwnNumber)
{
    for (int type = 0; type < kHudLayoutTypeCount; ++type) {
        // The table is read by index, so a row put in the wrong place would create another screen
        // than the one asked for. A row without a class must also allow no operation.
        EXPECT_EQ(g_aHudLayoutTypes[type].type, type);
        EXPECT_EQ(g_aHudLayoutTypes[type].className == nullptr, g_aHudLayoutTypes[type].operations == 0) << type;
    }
    EXPECT_EQ(g_aHudLayoutTypes[4].className, nullptr);
    EXPECT_EQ(g_aHudLayoutTypes[17].className, nullptr);
    EXPECT_STREQ(g_aHudLayoutTypes[kLayoutKeyDefine].className, "LoKeyDefine");
}

TEST_F(HudLayouts, ClosingAMiddleWindowMovesTheHigherOnesDown)
{
    RecordingLayout* windows[5];
    for (RecordingLayout*& window : windows)
        window = Screen(true);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Layer(windows[i]), kHudFirstWindowLayer + i);
    EXPECT_EQ(layouts().FindTopWindow(), windows[4]);
    // The five windows hold layers 5 to 9. When the one on 7 goes, those on 8 and 9 step down to 7
    // and 8, so the windows stay without a gap. Entry 4 becomes empty and 9 is the next free
    // layer.
    windows[2]->CloseNow();
    Frame();
    EXPECT_EQ(Layer(windows[3]), 7);
    EXPECT_EQ(Layer(windows[4]), 8);
    EXPECT_EQ(layouts().GetWindowLayout(4), nullptr);
    EXPECT_EQ(layouts().FindNextFreeWindowLayer(), 9);
}

TEST_F(HudLayouts, APressOnALowerWindowBringsItToTheTop)
{
    RecordingLayout* lower = Screen(true);
    RecordingLayout* upper = Screen(true);
    EXPECT_FALSE(lower->IsOnTop());
    EXPECT_TRUE(upper->IsOnTop());
    // The pressed window moves to the end of the order and the others close up: lower goes from 5
    // to 6 and upper from 6 to 5.
    layouts().OnGUIEvent(lower->root, kGUIEventPressed);
    EXPECT_TRUE(lower->IsOnTop());
    EXPECT_FALSE(upper->IsOnTop());
    EXPECT_EQ(Layer(lower), 6);
    EXPECT_EQ(Layer(upper), 5);
    EXPECT_EQ(layouts().FindTopWindow(), lower);
    EXPECT_EQ(lower->events, (std::vector<int>{kGUIEventPressed}));
    EXPECT_EQ(upper->events, (std::vector<int>{kGUIEventPressed}));   // every event reaches every screen
}

TEST_F(HudLayouts, TheTenthWindowEntryIsTheLast)
{
    for (int i = 0; i < kHudWindowLayerCount; ++i)
        Screen(true);
    // This screen is not in the window table, so taking it out frees no entry. With all ten in use
    // there is nowhere to add it, and the manager must log that instead of writing past the last
    // entry.
    RecordingLayout* outside = Screen(false);
    layouts().MoveWindowToTop(outside->root, outside);
    EXPECT_EQ(log.Count("HudLayoutManager InfoMoveToTop Error : Could not re-add object"), 1);
}

TEST_F(HudLayouts, TheEighthInformationWindowClosesTheLowest)
{
    RecordingLayout* windows[7];
    for (RecordingLayout*& window : windows)
        window = InfoWindow();
    EXPECT_EQ(layouts().CountClass(kLayoutClassInfo), 7);
    EXPECT_EQ(layouts().FindLowestInfoWindow(), windows[0]);
    // Called before an eighth window is opened: with seven there, the lowest is marked closed and
    // the call reports room.
    EXPECT_TRUE(layouts().MakeRoomForInfoWindow());
    EXPECT_TRUE(windows[0]->IsClosed());
    // Once the frame has removed windows[0], this one is the lowest. With cancels set, the call
    // still reports room but leaves the window unmarked, since its closing is its own affair.
    windows[1]->cancels = true;   // a tool that closes itself
    Frame();
    EXPECT_TRUE(layouts().MakeRoomForInfoWindow());
    EXPECT_FALSE(windows[1]->IsClosed());
}

TEST_F(HudLayouts, WithNoInformationWindowToCloseAWarningShowsForTwoSeconds)
{
    // With no information window there is nothing to close, so the call returns false and its
    // caller must not open another.
    EXPECT_FALSE(layouts().MakeRoomForInfoWindow());
    auto* warning = static_cast<LoWarning*>(layouts().FindType(kLayoutWarning));
    ASSERT_NE(warning, nullptr);
    // No frame has run since the warning was made, so its time is still the full two seconds.
    EXPECT_FLOAT_EQ(warning->GetTimeLeft(), 2.0f);
    EXPECT_EQ(std::string(warning->GetText()->GetText()), "Too many info boxes");
}

TEST_F(HudLayouts, NextEnabledEntry)
{
    struct Case {
        HudSelectorList list;
        int from;
        int expected;
    };
    // The search steps on from the given index, which is itself tried last. In the first case 2
    // steps to 3, wraps to 0 and finds it enabled; in the third the round 2, 0, 1 finds nothing
    // and ends where it began.
    const Case cases[] = {
        {List({0, 1, 0}), 2, 0},     // wraps past the end
        {List({0, 1, 0}), 0, 2},     // skips the disabled one
        {List({1, 1, 1}), 1, 1},     // none enabled: one round, the index back
        {List({}), 3, 3},            // no entries
        {List({0, 0}), 5, 0},        // an index past the end wraps
    };
    for (const Case& c : cases)
        EXPECT_EQ(HudLayoutManager::NextEnabledEntry(&c.list, c.from), c.expected) << c.from;
    // Only entry 63, the last real one, is enabled. A search that believed the count of 200 would
    // read past the array; one held to 64 stops at 63.
    HudSelectorList big = List({1});
    big.count = 200;   // more than the 64 names: read as 64
    big.entries[63].disabled = 0;
    for (int i = 1; i < 63; ++i)
        big.entries[i].disabled = 1;
    EXPECT_EQ(HudLayoutManager::NextEnabledEntry(&big, 0), 63);
}

TEST_F(HudLayouts, SelectorEntryNames)
{
    GUIObject* object = engine->SpawnGUIView(0);
    struct Case {
        const char* id;
        int (*index)(GUIObject*, const char*);
        int expected;
    };
    // An id is the prefix, the selector's name and a number, with "Fake" allowed before the
    // number. "None" gives -2, which keeps choosing nothing apart from -1, an object that is no
    // entry of this selector. A number past the end is no entry either: speeds end at 3 and texts
    // at 63.
    const Case cases[] = {
        {"RideSpeedSelectorFake2", &HudLayoutManager::GetSpeedSelectorIndex, 2},
        {"RideSpeedSelector3", &HudLayoutManager::GetSpeedSelectorIndex, 3},
        {"RideSpeedSelectorNone", &HudLayoutManager::GetSpeedSelectorIndex, -2},
        {"RideSpeedSelector4", &HudLayoutManager::GetSpeedSelectorIndex, -1},
        {"OtherSpeedSelector1", &HudLayoutManager::GetSpeedSelectorIndex, -1},
        {"RideTextSelector63", &HudLayoutManager::GetTextSelectorIndex, 63},
        {"RideTextSelector64", &HudLayoutManager::GetTextSelectorIndex, -1},
        {"RideColourSelector31", &HudLayoutManager::GetColourSelectorIndex, 31},
        {"RideColourSelectorNone", &HudLayoutManager::GetColourSelectorIndex, -2},
        {"RideTarnelButtonSelector7", &HudLayoutManager::GetTarnelSelectorIndex, 7},
    };
    for (const Case& c : cases) {
        object->SetID(c.id);
        EXPECT_EQ(c.index(object, "Ride"), c.expected) << c.id;
    }
    EXPECT_EQ(HudLayoutManager::GetTextSelectorIndex(nullptr, "Ride"), -1);
}

TEST_F(HudLayouts, AnEmptyListOpensNoTextSelectorButClosesTheOpenOne)
{
    // A recording screen with the selector's type plays the part of the open selector. It must be
    // closed even though the empty list means that no new one follows.
    RecordingLayout* open = Screen(false, kLayoutTextSelector);
    const HudSelectorList empty = List({});
    layouts().OpenTextSelector(nullptr, "Pick", &empty, 0);
    EXPECT_TRUE(open->IsClosed());
    EXPECT_EQ(log.Count("Unknown Layout type"), 0);
}

TEST_F(HudLayouts, AListButtonShowsTheChoiceOrWhyThereIsNone)
{
    GUIButtonBar* button = GUIButtonBar::Cast(gui().SpawnObject(kGUITypeButtonBar, 0));
    ASSERT_NE(button, nullptr);
    const HudSelectorList empty = List({});
    HudLayoutManager::SetListButtonLabel(button, &empty);
    EXPECT_EQ(std::string(button->GetLabel()->GetText()), "No entries");
    EXPECT_FALSE(button->IsEnabled());
    // Nothing is selected here, as List leaves the selection at kHudSelectorNone unless told
    // otherwise. The entries themselves are enabled, so the button is refused for the lack of a
    // choice only.
    const HudSelectorList none = List({0, 0});
    HudLayoutManager::SetListButtonLabel(button, &none);
    EXPECT_EQ(std::string(button->GetLabel()->GetText()), "No selected entry");
    // Two entries have the indexes 0 and 1, so a selection of 2 must not be used to read a name.
    const HudSelectorList past = List({0, 0}, 2);   // at the count: nothing selected
    HudLayoutManager::SetListButtonLabel(button, &past);
    EXPECT_EQ(std::string(button->GetLabel()->GetText()), "No selected entry");
    EXPECT_FALSE(button->IsEnabled());
    const HudSelectorList chosen = List({0, 0}, 1);
    HudLayoutManager::SetListButtonLabel(button, &chosen);
    EXPECT_EQ(std::string(button->GetLabel()->GetText()), "Entry 1");
    // The same button was disabled by the earlier calls, so this shows that a valid choice also
    // switches it on again.
    EXPECT_TRUE(button->IsEnabled());
}

TEST_F(HudLayouts, InThePointerInterfaceWithThePointerModeOnGUIEventsStop)
{
    RecordingLayout* screen = Screen();
    // Events are held back only when all of this holds: the touch interface is off and touch input
    // is on. Switching touch input off lets the next event through, and the count of one shows
    // that the first was dropped, not kept for later.
    game->SetTouchScreenUIOn(false);
    hud->SetPointerInterface(false);
    hud->SetTouchInputEnabled(true);
    layouts().OnGUIEvent(screen->root, kGUIEventPressed);
    EXPECT_TRUE(screen->events.empty());
    hud->SetTouchInputEnabled(false);
    layouts().OnGUIEvent(screen->root, kGUIEventPressed);
    EXPECT_EQ(screen->events.size(), 1u);
}

TEST_F(HudLayouts, AWindowDroppedAwayFromTheBarsIsOnlyKeptOnTheLeft)
{
    hud->ShowInGameHud();
    RecordingLayout* window = Screen(true);
    // The place of the last touch decides which limits apply. In the middle of the screen only the
    // left limit does, so the y of -500 is left alone.
    hud->SetLastTouchPosition({240.0f, 160.0f});   // the middle of the screen
    HudSetScreenPosition(window->root, -200.0f, -500.0f);
    layouts().KeepWindowOnScreen(window->root);
    Vector2 at = HudGetScreenPosition(window->root);
    EXPECT_FLOAT_EQ(at.x, -10.0f);   // 40 of its 100 units stay on the screen
    EXPECT_FLOAT_EQ(at.y, -500.0f);
    // Dropped on the main bar's corner, it is also kept below the bars.
    hud->SetLastTouchPosition({10.0f, 315.0f});
    HudSetScreenPosition(window->root, 200.0f, 330.0f);
    layouts().KeepWindowOnScreen(window->root);
    at = HudGetScreenPosition(window->root);
    // The screen is 320 high and the top bar takes 32, so the window's top edge may reach 288.
    // With a half height of 30 its centre comes down from 330 to 258.
    EXPECT_FLOAT_EQ(at.y, 320.0f - 32.0f - 30.0f);
}

// A window the old screen held may lie off a new one: after a resize each
// window is whole on the screen and below the top bar, as one opened there.
TEST_F(HudLayouts, AfterAResizeEveryWindowIsWholeOnTheScreenBelowTheTopBar)
{
    hud->ShowInGameHud();
    RecordingLayout* window = Screen(true);     // 100 x 60
    RecordingLayout* screen = Screen();          // not a window: left where it is
    HudSetScreenPosition(window->root, -30.0f, 340.0f);
    HudSetScreenPosition(screen->root, -30.0f, 340.0f);
    layouts().OnScreenResized();
    Vector2 at = HudGetScreenPosition(window->root);
    // This is stricter than after a drop, where the centre may go to -10: here the left edge must
    // be at 0, so the centre is at 50.
    EXPECT_FLOAT_EQ(at.x, 50.0f);
    EXPECT_FLOAT_EQ(at.y, 320.0f - 32.0f - 30.0f);
    at = HudGetScreenPosition(screen->root);
    EXPECT_FLOAT_EQ(at.x, -30.0f);
    // Below the bottom it comes up to the screen's edge.
    HudSetScreenPosition(window->root, 200.0f, -40.0f);
    // The y of -40 would leave the window wholly below the screen; its centre is raised to its
    // half height of 30.
    layouts().OnScreenResized();
    at = HudGetScreenPosition(window->root);
    EXPECT_FLOAT_EQ(at.x, 200.0f);
    EXPECT_FLOAT_EQ(at.y, 30.0f);
}

TEST_F(HudLayouts, ScreenFittingClamps)
{
    RecordingLayout* screen = Screen();
    HudSetScreenPosition(screen->root, 1000.0f, -50.0f);
    // The second argument raises the lower limit only: y goes from -50 to 30 + 10 = 40, while x
    // stops at 480 - 50 = 430 with no margin taken off.
    layouts().ClampToScreen(screen->root, 10.0f);
    Vector2 at = HudGetScreenPosition(screen->root);
    EXPECT_FLOAT_EQ(at.x, 480.0f - 50.0f);
    EXPECT_FLOAT_EQ(at.y, 30.0f + 10.0f);
    HudSetScreenPosition(screen->root, -5.0f, 400.0f);
    layouts().ClampToScreen(screen->root, 0.0f);
    at = HudGetScreenPosition(screen->root);
    EXPECT_FLOAT_EQ(at.x, 50.0f);
    // The plain clamp takes no account of the top bar, so the centre may go up to 290, not 258 as
    // for windows after a resize.
    EXPECT_FLOAT_EQ(at.y, 320.0f - 30.0f);
}

TEST_F(HudLayouts, InputReachesEveryScreenAndTheWheelOnlyTheOneUnderThePointer)
{
    RecordingLayout* first = Screen(true);
    RecordingLayout* second = Screen(true);
    second->root->SetPositionXY(400.0f, 250.0f);
    Frame();
    // The touch at (1, 1) lies on neither window, yet both record it: touches, keys and the
    // secondary button are passed on without a hit test. Only the wheel is sent by the pointer's
    // position.
    layouts().OnTouchBegan(0, {1.0f, 1.0f});
    layouts().OnKeyDown(65, 0);
    layouts().OnSecondaryButtonDown();
    EXPECT_EQ(first->calls, (std::vector<std::string>{"began", "key 65", "secondary"}));
    EXPECT_EQ(second->calls, first->calls);
    engine->SetPointer({400.0f, 250.0f});
    layouts().OnScrollWheel(0.0f, 3.0f);
    EXPECT_EQ(second->calls.back(), "wheel 3");
    EXPECT_EQ(first->calls.back(), "secondary");
    RecordingLayout* full = Screen();
    // The full screen layout is put at the same place as the second window and is not a window
    // itself. It takes the wheel in front of that window, which therefore still has "wheel 3" as
    // its last call.
    full->fullScreen = true;
    full->root->SetPositionXY(400.0f, 250.0f);
    Frame();
    layouts().OnScrollWheel(0.0f, 4.0f);
    EXPECT_EQ(full->calls.back(), "wheel 4");
    EXPECT_EQ(second->calls.back(), "wheel 3");
}

TEST_F(HudLayouts, TheCloseShortcutsAndTheDockShortcuts)
{
    game->SetKeyBinding(kShortcutCloseTopWindow, 8);
    game->SetKeyBinding(kShortcutCloseAllWindows, 27);
    game->SetKeyBinding(kShortcutDockWindows, 65);
    RecordingLayout* lower = InfoWindow();
    RecordingLayout* upper = InfoWindow();
    RecordingLayout* kept = Screen(true);
    kept->SetClosableByShortcut(false);
    hud->OnKeyDown(65, 0);
    EXPECT_EQ(lower->GetAnimState(), kAnimDocking);
    // The shortcut looks at the top window only. If that one may not be closed nothing happens; it
    // does not go on to the next window below.
    hud->OnKeyDown(8, 0);   // the top window is the one that cannot be closed
    EXPECT_FALSE(upper->IsClosed());
    // Closing all passes over the window that may not be closed and takes the others, including
    // one that is still docking.
    hud->OnKeyDown(27, 0);
    EXPECT_TRUE(lower->IsClosed());
    EXPECT_TRUE(upper->IsClosed());
    EXPECT_FALSE(kept->IsClosed());
}

TEST_F(HudLayouts, TheCancelKeyClosesTheTopWindowUnlessAScreenActedOnIt)
{
    game->SetKeyBinding(kShortcutCloseTopWindow, 8);
    game->SetKeyBinding(kShortcutCancel, 27);
    RecordingLayout* lower = InfoWindow();
    RecordingLayout* upper = InfoWindow();
    RecordingLayout* tool = Screen();
    // A screen that acts on the cancel key uses it up, so the window stays open. With the flag off
    // again the same key reaches the top window.
    tool->takesCancel = true;
    hud->OnKeyDown(27, 0);
    Frame();
    EXPECT_FALSE(upper->IsClosed());
    tool->takesCancel = false;
    hud->OnKeyDown(27, 0);
    EXPECT_TRUE(upper->IsClosed()); // read before the frame deletes it
    EXPECT_FALSE(lower->IsClosed());
    // The frame deletes the upper window and makes the lower one the top, so the next press closes
    // that. Only windows are closed this way: the tool stays.
    Frame();
    hud->OnKeyDown(27, 0);
    EXPECT_TRUE(lower->IsClosed());
    EXPECT_FALSE(tool->IsClosed());
}

// The cancel key presses the leave button of the top screen that has one
// (pressed, then released, as by the pointer) when it stands above every
// window; a window above it is closed first, and a button that cannot be
// pressed is passed over.
TEST_F(HudLayouts, TheCancelKeyPressesTheTopLeaveButtonAboveTheWindows)
{
    game->SetKeyBinding(kShortcutCancel, 27);
    // Makes a screen on the given layer with a leave control on the same layer. The control has a
    // size and can collide because it must be one that could be pressed.
    const auto leavable = [&](int layer) {
        auto* screen = static_cast<RecordingLayout*>(layouts().AdoptLayout(new RecordingLayout(false, layer), kAnyType, false));
        screen->leave = g_pEngine->SpawnGUIView(layer);
        screen->leave->SetSize(20.0f, 20.0f);
        screen->leave->SetCanCollide(true);
        return screen;
    };
    RecordingLayout* under = leavable(0);
    RecordingLayout* window = InfoWindow();
    // The order from below is now under on 0, the window on one of the window layers and list on
    // 15. The first press finds the leave button of list above the window, so neither the window
    // nor under is touched.
    RecordingLayout* list = leavable(15);
    ASSERT_LT(Layer(window), 15);
    hud->OnKeyDown(27, 0);
    EXPECT_EQ(list->leaveEvents, (std::vector<int>{kGUIEventPressed, kGUIEventReleased}));
    EXPECT_TRUE(under->leaveEvents.empty());
    EXPECT_FALSE(window->IsClosed());

    // Without collision this button cannot be pressed, so the search passes to under. The window
    // stands above that one and is closed instead; only after the frame has removed it does the
    // third press reach the button of under.
    list->leave->SetCanCollide(false);
    hud->OnKeyDown(27, 0);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_TRUE(under->leaveEvents.empty());
    Frame();
    hud->OnKeyDown(27, 0);
    EXPECT_EQ(under->leaveEvents, (std::vector<int>{kGUIEventPressed, kGUIEventReleased}));
    EXPECT_EQ(list->leaveEvents.size(), 2u);
    // The test spawned the leave controls itself, so it also destroys them.
    g_pEngine->DestroyGUIObject(list->leave);
    g_pEngine->DestroyGUIObject(under->leave);
}

TEST_F(HudLayouts, TheTopListWindowIsToldToTheGame)
{
    RecordingLayout* staff = Screen(true, kLayoutListStaff);
    RecordingLayout* guests = Screen(true, kLayoutListGuest);
    Frame();
    // The guest list was opened last and is on top, which the game is told as 2. Pressing the
    // staff list brings it up and gives 1, and with no list window left the value returns to 0.
    // The value is updated in a frame, so each step needs one before the check.
    EXPECT_EQ(game->openList, 2);
    layouts().OnGUIEvent(staff->root, kGUIEventPressed);
    Frame();
    EXPECT_EQ(game->openList, 1);
    staff->CloseNow();
    guests->CloseNow();
    Frame();
    EXPECT_EQ(game->openList, 0);
}

TEST_F(HudLayouts, GroupOperations)
{
    RecordingLayout* a = Screen(false, 70);
    RecordingLayout* b = Screen(false, 70);
    RecordingLayout* c = Screen(false, 71);
    // The third screen differs in both type and class, so it shows what a call by type leaves out
    // and what a call by class reaches. Refreshing type 70 counts two and refreshing the
    // information windows counts one, three in all.
    c->SetLayoutClass(kLayoutClassInfo);
    EXPECT_EQ(layouts().CountType(70), 2);
    layouts().RefreshType(70);
    layouts().RefreshInfoWindows();
    EXPECT_EQ(a->refreshes + b->refreshes + c->refreshes, 3);
    layouts().BroadcastTextResult(3, "Name", "Text");
    EXPECT_EQ(c->texts.size(), 1u);
    layouts().OnScreenResized();
    EXPECT_EQ(a->resizes, 1);
    layouts().SetAllInputEnabled(false);
    EXPECT_FALSE(b->IsActive());
    layouts().CloseType(70);
    EXPECT_TRUE(a->IsClosed());
    EXPECT_TRUE(b->IsClosed());
    EXPECT_FALSE(c->IsClosed());
    // Animating a type out starts the closing animation instead of marking the screen closed, so
    // it is the state that is checked here and not IsClosed.
    layouts().AnimateOutType(71, "AlphaOutAnim");
    EXPECT_EQ(c->GetAnimState(), kAnimClose);
}
