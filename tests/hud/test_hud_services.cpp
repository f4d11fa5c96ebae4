// The HUD manager's services: dialogs and warnings, interface sounds by the
// button-sound option, shortcuts, the pointer switches and cursors, the tool
// memory, screenshots, the focus target and the core's requests.
#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/huds/HudMessage.h"
#include "hud_test_env.h"
#include "recording_layout.h"
#include "screens/controls/LoWarning.h"

namespace {
// For screens a test reaches only through its own pointer; tests that count or find screens by
// type pass a named type instead.
constexpr int kAnyType = 90;

// Adds two ways to look at results: a screen that records what the HUD does to it, and the sound
// slots read back through the sound manager and the recording kit.
class HudServices : public HudTest {
protected:
    // The layout manager takes the new screen and the tests never delete it. Where a test checks
    // that a screen was closed, it does so before the next Frame(), while the pointer can still be
    // read.
    RecordingLayout* Screen(int type = kAnyType, bool window = false)
    {
        return static_cast<RecordingLayout*>(layouts().AdoptLayout(new RecordingLayout(window), type, false));
    }
    // The sound now on an interface channel, -1 for none.
    int UISound(int channel) const { return g_pSoundManager->GetUISlot(channel).soundId; }
    // Two steps: the slot names a channel of the kit, and the kit holds that channel's state. at()
    // throws for a channel the kit never made, so a sound that did not play fails the test instead
    // of reading as zeros.
    RecordingKit::ChannelState UIChannel(int channel) const
    {
        return kit->channels.at(g_pSoundManager->GetUISlot(channel).channel);
    }
};
} // namespace

TEST_F(HudServices, AWarningWithAnEmptyTextLeavesTheDialogsAlone)
{
    // The open dialog is the witness: a warning with a text closes it, so it must still be open
    // after the empty and the null one.
    RecordingLayout* dialog = Screen(kLayoutDialog);
    hud->ShowWarning("", 2.0f);
    hud->ShowWarning(nullptr, 2.0f);
    EXPECT_FALSE(dialog->IsClosed());
    EXPECT_EQ(layouts().CountType(kLayoutWarning), 0);
    hud->ShowWarning("Not enough cash", 2.0f);
    EXPECT_TRUE(dialog->IsClosed());
    HudLayout* warning = layouts().FindType(kLayoutWarning);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->GetAnimState(), kAnimIn);
}

TEST_F(HudServices, CloseDialogsClosesDialogsAndWarnings)
{
    RecordingLayout* yesNo = Screen(kLayoutDialogYesNo);
    RecordingLayout* warning = Screen(kLayoutWarning);
    RecordingLayout* other = Screen();
    hud->CloseDialogs();
    EXPECT_TRUE(yesNo->IsClosed());
    EXPECT_TRUE(warning->IsClosed());
    EXPECT_FALSE(other->IsClosed());
}

TEST_F(HudServices, InterfaceSoundsFollowTheButtonSoundOption)
{
    // The pan comes from the last touch, so this is set before the sound plays. The middle of 480
    // is 240; 360 lies 120 to its right, and 120 / 240 = 0.5.
    hud->SetLastTouchPosition({360.0f, 100.0f});
    hud->PlayButtonPressSound();
    EXPECT_EQ(UISound(1), 4);
    EXPECT_FLOAT_EQ(UIChannel(1).pan, 0.5f);   // right of the middle of a 480-wide screen
    hud->PlayErrorSound();
    EXPECT_EQ(UISound(4), 50);
    hud->PlayCameraShutterSound();
    EXPECT_EQ(UISound(5), 64);
    // Channels 3 and 6 have played nothing so far in this test, so -1 below means that the sounds
    // never started, not that they were stopped.
    game->SetButtonSoundsOn(false);
    hud->PlayWindowOpenSound();
    hud->PlayTutorialHintSound();
    EXPECT_EQ(UISound(3), -1);
    EXPECT_EQ(UISound(6), -1);
}

TEST_F(HudServices, StatusValuesOutsideTheirTwentyAreIgnored)
{
    hud->SetStatusValue(19, 7);
    EXPECT_EQ(hud->GetStatusValue(19), 7);
    // 20 is the first index past the end. Reading it back gives -1 and not 9, so the value was
    // dropped and not stored elsewhere.
    hud->SetStatusValue(20, 9);
    hud->SetStatusValue(-1, 9);
    EXPECT_EQ(hud->GetStatusValue(20), -1);
    EXPECT_EQ(hud->GetStatusValue(-1), -1);
}

TEST_F(HudServices, TheToolMemoryResets)
{
    // The same pointer is read again after the reset: the block is refilled in place, so a holder
    // of the pointer sees the defaults.
    HudToolMemory* memory = hud->GetPointerStateBlock();
    memory->sceneryColours[0] = 3;
    memory->landTab = 2;
    hud->SetMapScale(1.0f);
    // The id packs the index above the type's low byte: 3 << 8 | 7 = 0x307.
    hud->SetFocusTarget(7, 3, 0x307);
    hud->ResetPointerState();
    EXPECT_EQ(memory->sceneryColours[0], 26);
    EXPECT_EQ(memory->sceneryColours[1], 18);
    EXPECT_EQ(memory->sceneryColours[2], 24);
    EXPECT_EQ(memory->landTab, 0);
    EXPECT_FLOAT_EQ(hud->GetMapScale(), 2.0f);
    EXPECT_EQ(hud->GetFocusId(), 0u);
}

TEST_F(HudServices, ShortcutModifiers)
{
    struct Case {
        int binding;
        std::set<int> held;
        bool matches;
    };
    // The low byte is the key (0x41 = 65), bit 14 asks for Control and bit 15 for Shift. The held
    // modifiers must match exactly: one too many refuses the shortcut just as one too few does.
    const Case cases[] = {
        {65, {}, true},
        {65, {kEngineKeyShift}, false},
        {0x8041, {kEngineKeyShift}, true},
        {0x8041, {kEngineKeyShift, kEngineKeyControl}, false},   // bit 15 alone: key 17 must be up
        {0x8041, {}, false},
        {0x4041, {kEngineKeyControl}, true},
        {0x4041, {kEngineKeyControl, kEngineKeyShift}, false},
        {0xC041, {kEngineKeyControl, kEngineKeyShift}, true},
        {0xC041, {kEngineKeyShift}, false},
    };
    for (const Case& c : cases) {
        game->SetKeyBinding(40, c.binding);
        engine->keys = c.held;
        EXPECT_EQ(hud->IsShortcutPressed(65, 40), c.matches) << std::hex << c.binding;
        EXPECT_FALSE(hud->IsShortcutPressed(66, 40));
    }
    // -1 means unbound. Key 65 without modifiers matched the plain binding 65 above, so the
    // refusal here comes from the binding alone.
    game->SetKeyBinding(40, -1);
    engine->keys = {};
    EXPECT_FALSE(hud->IsShortcutPressed(65, 40));
}

TEST_F(HudServices, TextEntryStopsEveryShortcut)
{
    game->SetKeyBinding(kShortcutFirstViewOption, 49);
    hud->SetTextEntryActive(true);
    EXPECT_FALSE(hud->IsShortcutPressed(49, kShortcutFirstViewOption));
    EXPECT_FALSE(hud->AreShortcutsEnabled());
    // The handler obeys the same gate. The identical call after text entry ends does set the flag,
    // which shows that the gate stopped it and not a wrong key.
    hud->HandleViewOptionShortcuts(49);
    EXPECT_FALSE(game->GetViewFlag(0));
    hud->SetTextEntryActive(false);
    hud->HandleViewOptionShortcuts(49);
    EXPECT_TRUE(game->GetViewFlag(0));
    // A second gate, independent of text entry, which is off by now.
    hud->SetShortcutsBlocked(true);
    EXPECT_FALSE(hud->IsShortcutPressed(49, kShortcutFirstViewOption));
}

TEST_F(HudServices, ResetKeyMapWritesTheDefaults)
{
    // Emptied first, so that what is read below can only come from the reset. 0x8008 is Shift with
    // key 8, 0x4055 is Control with key 85; action 39 has no default and stays at -1.
    game->ClearKeyMap();
    hud->ResetKeyMap();
    EXPECT_EQ(game->GetKeyBinding(1), 0x8008);
    EXPECT_EQ(game->GetKeyBinding(37), 0x4055);
    EXPECT_EQ(game->GetKeyBinding(39), -1);
}

TEST_F(HudServices, AnEmptyKeyMapGetsTheDefaultsAndAChosenOneStays)
{
    game->ClearKeyMap();
    hud->OnKeyMapLoaded();
    EXPECT_EQ(game->GetKeyBinding(8), 27);   // Escape ends a tool
    EXPECT_EQ(game->CountKeyBindings(), kDefaultKeyBindingCount);
    game->ClearKeyMap();
    // The pair with -1 ends the list. One binding is enough for the map to count as chosen: the
    // total stays 1, so no defaults are mixed in.
    const KeyBinding chosen[] = {{8, 81}, {-1, kKeyNone}};
    game->SetKeyBindings(chosen);
    hud->OnKeyMapLoaded();
    EXPECT_EQ(game->GetKeyBinding(8), 81);
    EXPECT_EQ(game->CountKeyBindings(), 1);
}

TEST_F(HudServices, ThePointerInterfaceSetsEverySwitch)
{
    // The game's option decides the interface, so it is set before the call. The same argument,
    // false, gives the pointer interface here and leaves the cursor alone in
    // NoCursorsInTheTouchInterface, where the option is on.
    game->SetTouchScreenUIOn(false);
    hud->SetPointerInterface(false);
    EXPECT_FALSE(hud->IsTouchUI());
    for (int i = 0; i < kHudPointerSwitchCount; ++i)
        EXPECT_TRUE(hud->GetPointerSwitch(i)) << i;
    hud->SetTouchInputEnabled(true);
    hud->SetTouchInputEnabled(true);   // unchanged: not passed on again
    EXPECT_EQ(engine->pointerModes, (std::vector<bool>{true}));
    RecordingLayout* window = Screen(kAnyType, true);
    game->SetTouchScreenUIOn(true);
    hud->SetPointerInterface(true);
    EXPECT_TRUE(hud->IsTouchUI());
    EXPECT_FALSE(hud->GetPointerSwitch(0));
    // The second entry comes from the switch to the touch interface, which turns the pointer input
    // off by itself.
    EXPECT_EQ(engine->pointerModes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(HudServices, ACursorReturnsToTheDefaultTwoFramesLater)
{
    game->SetTouchScreenUIOn(false);
    hud->SetPointerInterface(false);
    hud->SetCursor(6);
    EXPECT_EQ(engine->cursors, (std::vector<int>{6}));
    Frame();
    EXPECT_EQ(engine->cursors, (std::vector<int>{6}));
    Frame();
    EXPECT_EQ(engine->cursors, (std::vector<int>{6, 7}));
    engine->cursors.clear();
    // Each call renews the two-frame wait, so the default 7 never comes back. The engine hears of
    // 6 once, since a cursor already set is not sent again.
    for (int frame = 0; frame < 5; ++frame) {
        hud->SetCursor(6);   // set every frame, it stays
        Frame();
    }
    EXPECT_EQ(engine->cursors, (std::vector<int>{6}));
}

TEST_F(HudServices, NoCursorsInTheTouchInterface)
{
    game->SetTouchScreenUIOn(true);
    hud->SetPointerInterface(false);
    hud->SetCursor(6);
    // Three frames outlast the two-frame wait, so a return to the default would show up here too.
    Frames(3);
    EXPECT_TRUE(engine->cursors.empty());
}

TEST_F(HudServices, AScreenshotResultIsShownOnce)
{
    hud->RequestScreenshot(1, "Quarnby Vale.png");
    EXPECT_TRUE(hud->IsScreenshotPending());
    hud->OnImageSaved(0);
    EXPECT_FALSE(hud->IsScreenshotPending());
    EXPECT_EQ(layouts().CountType(kLayoutDialog), 1);   // the message
    // No request is pending any more, so this result adds no second message.
    hud->OnImageSaved(0);
    EXPECT_EQ(layouts().CountType(kLayoutDialog), 1);
}

TEST_F(HudServices, ClearFocusTellsEveryScreen)
{
    RecordingLayout* screen = Screen();
    hud->SetFocusTarget(8, 12, 0x0C08);
    hud->ClearFocus();
    EXPECT_EQ(hud->GetFocusId(), 0u);
    // The focus id is cleared at once, but the screens' event is read only after a frame has run.
    Frame();
    EXPECT_EQ(screen->texts, (std::vector<RecordedText>{{kLayoutEventFocus, "InfoFocusPressed", "All"}}));
}

// The ride's window is open: its tab is chosen and it is highlighted; no second opens.
TEST_F(HudServices, InformationForAnOpenRideSelectsItsTab)
{
    const int info = 1;
    // Stands for "a record exists". It points to a plain int, so nothing on this path may read a
    // PickResult through it.
    game->info = reinterpret_cast<const PickResult*>(&info);
    RecordingLayout* window = Screen(kLayoutInfoRide, true);
    window->SetLayoutClass(kLayoutClassInfo);
    // The open window is recognised by its class and this id: type 7 in the low byte, index 3
    // above it, the same 3 that is passed to OpenInfoForItem.
    window->SetOwnerData(3 << 8 | 7);
    game->SetGameSpeed(2);
    hud->OpenInfoForItem(3, 4, true);
    EXPECT_EQ(game->GetGameSpeed(), 0);
    EXPECT_EQ(window->calls, (std::vector<std::string>{"tab 4", "follow"}));
    EXPECT_EQ(layouts().CountType(kLayoutInfoRide), 1);
    game->info = nullptr;
    hud->OpenInfoForItem(3, 1, false);   // no record: nothing
    EXPECT_EQ(window->calls.size(), 2u);
}

TEST_F(HudServices, ClosingTheInformationOfAThingThatWent)
{
    RecordingLayout* window = Screen(kLayoutInfoVisitor, true);
    window->SetLayoutClass(kLayoutClassInfo);
    window->SetOwnerData(0x1208);
    // The focus is on the same thing, 0x12 << 8 | 8 = 0x1208, so closing its information has to
    // clear the focus as well.
    hud->SetFocusTarget(8, 0x12, 0x1208);
    hud->CloseInfoForItem(0x1208);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(window->texts, (std::vector<RecordedText>{{kLayoutEventSubjectGone, "", ""}}));
    EXPECT_EQ(hud->GetFocusId(), 0u);
}

TEST_F(HudServices, TheCoresRefreshesReachTheirScreens)
{
    RecordingLayout* park = Screen(kLayoutInfoPark);
    RecordingLayout* finance = Screen(kLayoutFinance);
    RecordingLayout* campaign = Screen(kLayoutFinanceCampaign);
    RecordingLayout* ride = Screen(kLayoutInfoRide);
    ride->SetLayoutClass(kLayoutClassInfo);
    ride->SetOwnerData(0x207);
    hud->RefreshLayoutForCore(9, 0);
    hud->RefreshLayoutForCore(13, 0);
    hud->RefreshLayoutForCore(0x207, 0);
    // The counts are read after all four calls, so a 1 for the ride also shows that this call
    // added nothing.
    hud->RefreshLayoutForCore(0x207, 1);   // skipped
    EXPECT_EQ(park->refreshes, 1);
    EXPECT_EQ(finance->refreshes, 1);
    EXPECT_EQ(campaign->refreshes, 1);
    EXPECT_EQ(ride->refreshes, 1);
    RecordingLayout* construction = Screen(kLayoutRideConstruction);
    hud->RefreshRideConstruction();
    EXPECT_EQ(construction->texts, (std::vector<RecordedText>{{kLayoutEventRefreshConstruction, "", ""}}));
    hud->CloseInfoWindows();
    EXPECT_TRUE(park->IsClosed());
    EXPECT_FALSE(construction->IsClosed());
}

TEST_F(HudServices, ButtonStates)
{
    GUIButtonIcon* button = GUIButtonIcon::Cast(engine->SpawnGUIButtonIcon(0));
    hud->SelectIconButton(button);
    EXPECT_EQ(button->GetState(), kButtonDown);
    // Selecting a button also plays the press sound, 4 on channel 1, as PlayButtonPressSound does.
    EXPECT_EQ(UISound(1), 4);
    hud->DeselectIconButton(button);
    EXPECT_EQ(button->GetState(), kButtonNormal);
    hud->SelectFrameButton(button);   // another class: ignored
    hud->SelectIconButton(nullptr);
    EXPECT_EQ(button->GetState(), kButtonNormal);
    hud->ToggleOffIconButton(button);
    EXPECT_FALSE(button->GetToggleState());
}

TEST_F(HudServices, UnlockTextsCopyEachLookupBeforeTheNext)
{
    char text[512];
    hud->ShowUnlockedGroupPair(text, sizeof text, 1, 2);
    // Lookups share one buffer, so a function that kept pointers would repeat its last text in
    // every part. Text() gives strings of its own, which is why several can be joined here.
    EXPECT_EQ(std::string(text), Text("HUD_UNOCK_SCENARIO_GROUP_1") + " " + Text("HUD_SCENARIOGROUP1") + " " +
                                     Text("HUD_UNOCK_SCENARIO_GROUP_2") + " " + Text("HUD_SCENARIOGROUP2") + "!");
    hud->ShowUnlockedScenarioInGroup(text, sizeof text, 0, "Primrose Meadow");
    EXPECT_EQ(std::string(text),
              Text("HUD_UNOCK_SCENARIO_IN_GROUP") + " " + Text("HUD_SCENARIOGROUP0") + " - Primrose Meadow !");
    hud->ShowUnlockedFinal(text, sizeof text, "Willowbank Green");
    EXPECT_EQ(std::string(text), Text("HUD_UNOCK_SCENARIO_FINAL") + " - Willowbank Green!");
    game->SetCurrency(9);
    // The last digit is cut off, not rounded: 12345 becomes 1,234.
    hud->FormatCurrency(12345, text, sizeof text);
    EXPECT_STREQ(text, "€1,234");
}

TEST_F(HudServices, PauseIsRememberedAndRestored)
{
    game->SetGamePaused(true);
    hud->PauseGameForMenu();
    // Changed in between, so that only the remembered pause can make the game paused again.
    game->SetGamePaused(false);
    hud->RestoreGamePause();
    EXPECT_TRUE(game->IsGamePaused());
}

// A news message replaces the one on screen and rings, when message sounds are on.
TEST_F(HudServices, ANewsMessageReplacesTheOneShownAndRings)
{
    HudMessage message;
    hud->ShowInGameHud();
    RecordingLayout* shown = Screen(kLayoutMessage);
    hud->ShowNewsMessage(nullptr);
    EXPECT_TRUE(shown->IsClosed());
    EXPECT_EQ(UISound(0), 39);
    Frame();
    game->SetMessageSoundsOn(false);
    // Slot 0 may still name sound 39 from the first message, so silence is shown by the kit's
    // channel count not growing.
    const int channels = static_cast<int>(kit->channels.size());
    message.ShowMessage(nullptr);
    EXPECT_EQ(static_cast<int>(kit->channels.size()), channels);
    RecordingLayout* again = Screen(kLayoutMessage);
    hud->CloseNewsMessage();
    EXPECT_TRUE(again->IsClosed());
}
