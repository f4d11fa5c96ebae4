// The key shortcut screen: its rows in their order with the bound keys, the
// capture of a new key (modifiers, refused keys, a key taken from another
// action, the game's shortcuts off meanwhile), "Reset Keys", and how the
// options open it.
#include <string>

#include "front_test_env.h"
#include "gui/GUIText.h"
#include "hud/framework/HudShortcuts.h"
#include "screens/front/LoKeyDefine.h"
#include "screens/front/LoOptions.h"

namespace {
// The front end's facade with a key map that counts its saves.
class KeyGameManager : public FrontGameManager {
public:
    // Writes nothing to disk. It counts the call and notes whether the key map was still marked
    // dirty at that moment, so a test can tell a save asked for after a change from one asked for
    // with nothing new.
    bool SaveKeyMap() override
    {
        ++saves;
        savedDirty = IsKeyMapDirty();
        return true;
    }
    int saves = 0;
    bool savedDirty = false;
};

class LoKeyDefineTest : public FrontTest {
protected:
    // The base set-up comes first because it makes the objects that are then replaced. The raw
    // pointers are taken before the move, since the local pointer is null after it. The counter is
    // zeroed last, so that a save made by ResetKeyMap does not show up in a test's count.
    void SetUp() override
    {
        FrontTest::SetUp();
        auto keyGame = std::make_unique<KeyGameManager>();
        keys = keyGame.get();
        front = keyGame.get();
        facade = front;
        game = std::move(keyGame);
        hud->ResetKeyMap();
        keys->saves = 0;
    }
    // Create's result is not used. The screen is looked up by type after a frame, so the return
    // value is null when it did not open, and callers assert on that before going on.
    LoKeyDefine* OpenKeys(bool frontEnd)
    {
        if (frontEnd)
            hud->ShowFrontend();
        else
            StartParkGame();
        layouts().Create(kLayoutKeyDefine, false);
        Frame();
        return Open<LoKeyDefine>(kLayoutKeyDefine);
    }
    // The row that shows an action.
    static int RowOfAction(LoKeyDefine* screen, int action)
    {
        // A search is needed because row numbers and action numbers differ: action 8 sits in row 2
        // and action 2 in row 18. Without a match the result is -1, and Capture hands the result
        // straight to GetRow, so pass it an action that has a row (0 to 38).
        for (int row = 0; row < screen->GetRowCount(); ++row)
            if (screen->GetRowAction(row) == action)
                return row;
        return -1;
    }
    // Taps the action's row and checks that the screen now waits for a key for that action. It
    // returns void because ASSERT_EQ needs that, and a failed check leaves this helper but not the
    // calling test.
    void Capture(LoKeyDefine* screen, int action)
    {
        Post(screen->GetRow(RowOfAction(screen, action)));
        ASSERT_EQ(screen->GetCapturedAction(), action);
    }
    // Holds the modifiers in the engine's set of pressed keys while the key goes down and up,
    // because they are not part of the call to OnKeyDown. The set is emptied before the frame, so
    // no modifier leaks into that frame or the next key press.
    void PressWith(int key, bool shift, bool ctrl)
    {
        if (shift)
            engine->keys.insert(kEngineKeyShift);
        if (ctrl)
            engine->keys.insert(kEngineKeyControl);
        hud->OnKeyDown(key, 0);
        hud->OnKeyUp(key, 0);
        engine->keys.clear();
        Frame();
    }

    // Not an owner: the object belongs to game, which SetUp fills, so this pointer is good for as
    // long as game keeps it.
    KeyGameManager* keys = nullptr;
};
} // namespace

TEST_F(LoKeyDefineTest, ThirtyNineRowsInTheirOrderWithTheDefaultKeys)
{
    LoKeyDefine* screen = OpenKeys(false);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetRowCount(), 39);
    // Indexed by row, giving the action. The order is not numeric: 2 to 7 come after 23, and 36
    // comes before 35. That is why the checks below look rows up by action.
    const int order[39] = {0,  1,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 2,  3,
                           4,  5,  6,  7,  24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 36, 35, 37, 38};
    for (int row = 0; row < 39; ++row)
        EXPECT_EQ(screen->GetRowAction(row), order[row]) << row;
    struct Case {
        int action;
        const char* shown;
    };
    const Case cases[] = {
        {0, "Backspace"},         {1, "SHIFT + Backspace"}, {2, "F1"},         {8, "Escape"},
        {9, "Pause"},             {10, "PgUp"},             {11, "PgDown"},    {12, "Return"},
        {13, "Z"},                {14, "1"},                {23, "0"},         {31, "Tab"},
        {34, "SHIFT + A"},        {35, "Equal"},            {36, "Minus"},     {37, "CTRL + U"},
        {38, "SHIFT + U"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screen->GetRowValue(RowOfAction(screen, c.action)), c.shown) << c.action;
    // Each row is named by its number and its label reads the action's name.
    GUIView* row = screen->GetRow(2);
    ASSERT_NE(row, nullptr);
    // Row 2 holds action 8, so the ID follows the row while the label follows the action.
    EXPECT_STREQ(row->GetID(), "KeyDefineView2");
    GUIText* label = GUIText::Cast(row->FindChild("ListLabel", false));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::string(label->GetText()), Text("HUD_DEFINE_CANCEL_CONSTRUCTION") + ":");
}

TEST_F(LoKeyDefineTest, KeyNamesCoverTheModifiersAndTheFunctionKeys)
{
    hud->ShowFrontend();
    Frame();
    struct Case {
        int code;
        const char* name;
    };
    // The high bits of a code are the modifiers, 0x8000 for Shift and 0x4000 for Ctrl, and the
    // rest is the key. 0xC000 | 'B' has both, and Shift is written first. Code 200 has no name and
    // reads as empty, just like kKeyNone.
    const Case cases[] = {
        {kKeyNone, ""},        {112, "F1"},           {121, "F10"},         {122, "F11"},
        {123, "F12"},          {'Q', "Q"},            {'7', "7"},           {0xC000 | 'B', "SHIFT + CTRL + B"},
        {0x4000 | 27, "CTRL + Escape"}, {20, "Caps lock"}, {36, "Home"},   {16, "Shift"},
        {17, "Ctrl"},          {200, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyCodeName(c.code), c.name) << c.code;
    // The last action is 38, so 39 is the first number past the end. It gives a readable text with
    // the number in it.
    EXPECT_EQ(KeyActionName(39), "UNKNOWN KEYDEFINE 39");
}

TEST_F(LoKeyDefineTest, AKeyTakenFromAnotherActionLeavesItEmpty)
{
    LoKeyDefine* screen = OpenKeys(false);
    ASSERT_NE(screen, nullptr);
    Capture(screen, 24);
    ASSERT_NE(screen->GetCaptureBackdrop(), nullptr);
    EXPECT_TRUE(screen->IsWaitingForKey());
    PressWith('R', false, false);
    // R belonged to action 26. Binding it to 24 must clear 26 in the key map and also refresh its
    // row, which is not the row that was tapped, so both rows are read again.
    EXPECT_EQ(game->GetKeyBinding(24), 'R');
    EXPECT_EQ(game->GetKeyBinding(26), kKeyNone);
    EXPECT_EQ(screen->GetRowValue(RowOfAction(screen, 24)), "R");
    EXPECT_EQ(screen->GetRowValue(RowOfAction(screen, 26)), "");
    EXPECT_FALSE(screen->IsWaitingForKey());
    EXPECT_EQ(screen->GetCaptureBackdrop(), nullptr);
    // The two changed bindings go out in a single save, and the map is still marked dirty when
    // that save is made.
    EXPECT_EQ(keys->saves, 1);
    EXPECT_TRUE(keys->savedDirty);
}

TEST_F(LoKeyDefineTest, ShiftMakesADifferentKeyAndShiftAloneChangesNothing)
{
    LoKeyDefine* screen = OpenKeys(false);
    ASSERT_NE(screen, nullptr);
    // A: stack windows; Shift + A: unstack windows; both stay.
    Capture(screen, 25);
    // A modifier is a key press of its own and arrives before the letter it belongs to. If it were
    // accepted as the new key, Shift + A could not be entered. These presses must leave the
    // capture waiting, the old key D in place and nothing saved.
    PressWith(kEngineKeyShift, true, false);
    PressWith(kEngineKeyControl, false, true);
    PressWith(200, false, false);   // no shortcut key
    EXPECT_TRUE(screen->IsWaitingForKey());
    EXPECT_EQ(game->GetKeyBinding(25), 'D');
    EXPECT_EQ(keys->saves, 0);
    // 'A' is 0x41, so with both modifiers the new code is 0xC041. It equals neither 0x41 (action
    // 33) nor 0x8041 (action 34), so both of those keep their keys.
    PressWith('A', true, true);
    EXPECT_EQ(game->GetKeyBinding(25), 0xC000 | 'A');
    EXPECT_EQ(game->GetKeyBinding(33), 'A');
    EXPECT_EQ(game->GetKeyBinding(34), 0x8000 | 'A');
    // The accepted key ended the capture, so the row has to be tapped again before another key is
    // taken.
    Capture(screen, 25);
    // This code is 0x8041, exactly what action 34 holds, so 34 loses it. Action 33 with plain 0x41
    // is untouched: a clash means the whole code matches, modifiers included.
    PressWith('A', true, false);
    EXPECT_EQ(game->GetKeyBinding(25), 0x8000 | 'A');
    EXPECT_EQ(game->GetKeyBinding(33), 'A');
    EXPECT_EQ(game->GetKeyBinding(34), kKeyNone);
}

TEST_F(LoKeyDefineTest, WhileCapturingTheGameShortcutsDoNothing)
{
    LoKeyDefine* screen = OpenKeys(false);
    ASSERT_NE(screen, nullptr);
    Capture(screen, 30);
    // 9 is Tab, at this point still bound to action 31. The answer is false because of the
    // capture, not because the key is unbound.
    EXPECT_FALSE(hud->IsShortcutPressed(9, 31));
    // Tab, the map's key, goes to the messages and opens no map, in this frame or the next.
    PressWith(9, false, false);
    EXPECT_EQ(game->GetKeyBinding(30), 9);
    EXPECT_EQ(game->GetKeyBinding(31), kKeyNone);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutMap));
    // A second frame, so that a map opened with a delay would be caught as well.
    Frame();
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutMap));
    // Afterwards the shortcuts work again.
    EXPECT_TRUE(hud->IsShortcutPressed(9, 30));
}

TEST_F(LoKeyDefineTest, TheCaptureShowsTheActionAndItsBackdropCancels)
{
    LoKeyDefine* screen = OpenKeys(false);
    ASSERT_NE(screen, nullptr);
    Capture(screen, 31);
    ASSERT_NE(screen->GetCaptureText(), nullptr);
    EXPECT_EQ(std::string(screen->GetCaptureText()->GetText()),
              Text("HUD_PRESS_NEW_SHORTCUT") + "\n\"" + Text("HUD_DEFINE_SHOW_MAP") + "\"");
    // Cancelling ends the wait, keeps Tab (9) on action 31, saves nothing and lets the shortcuts
    // work again, although no key was pressed.
    Post(screen->GetCaptureBackdrop());
    EXPECT_FALSE(screen->IsWaitingForKey());
    EXPECT_EQ(game->GetKeyBinding(31), 9);
    EXPECT_TRUE(hud->IsShortcutPressed(9, 31));
    EXPECT_EQ(keys->saves, 0);
}

TEST_F(LoKeyDefineTest, ResetKeysRestoresTheDefaultsAndSavesThem)
{
    LoKeyDefine* screen = OpenKeys(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->GetBackdrop(), nullptr);
    Capture(screen, 0);
    PressWith('Q', false, true);
    // Action 50 has no row on the screen, so this shows that the reset covers the whole key map
    // and not just the 39 rows listed.
    game->SetKeyBinding(50, 'X');
    // The key captured above was saved too. Zeroing here leaves the reset's own save as the one
    // counted.
    keys->saves = 0;
    Post(screen->GetResetButton());
    EXPECT_EQ(keys->saves, 1);
    EXPECT_TRUE(keys->savedDirty);
    EXPECT_EQ(game->GetKeyBinding(0), 8);
    // Shift (0x8000) plus Backspace (8). In the same way 0x4055 is Ctrl + U and 0x8055 is Shift +
    // U, U being 0x55.
    EXPECT_EQ(game->GetKeyBinding(1), 0x8008);
    EXPECT_EQ(game->GetKeyBinding(37), 0x4055);
    EXPECT_EQ(game->GetKeyBinding(38), 0x8055);
    EXPECT_EQ(game->GetKeyBinding(35), 187);
    EXPECT_EQ(game->GetKeyBinding(36), 189);
    EXPECT_EQ(game->GetKeyBinding(50), kKeyNone);
    EXPECT_EQ(screen->GetRowValue(RowOfAction(screen, 0)), "Backspace");
}

TEST_F(LoKeyDefineTest, TheCloseButtonAndTheFrontEndBackdropClose)
{
    for (bool backdrop : {false, true}) {
        LoKeyDefine* screen = OpenKeys(true);
        ASSERT_NE(screen, nullptr);
        // A capture is started and cancelled before closing, so the shortcut check at the end also
        // covers a screen that had switched them off during its life. 113 is F2, the key of action
        // 3.
        Capture(screen, 3);
        Post(screen->GetCaptureBackdrop());
        Post(backdrop ? screen->GetBackdrop() : screen->GetCloseButton());
        EXPECT_EQ(Open<LoKeyDefine>(kLayoutKeyDefine), nullptr) << backdrop;
        EXPECT_TRUE(hud->IsShortcutPressed(113, 3));
    }
}

TEST_F(LoKeyDefineTest, ClosingWhileCapturingTurnsTheShortcutsBackOn)
{
    LoKeyDefine* screen = OpenKeys(false);
    ASSERT_NE(screen, nullptr);
    Capture(screen, 3);
    // Closes with the capture still running, so neither a key nor the backdrop has ended it. The
    // closing itself must turn the shortcuts on again, or the game would stay deaf to its keys.
    screen->CloseNow();
    Frames(2);
    EXPECT_EQ(Open<LoKeyDefine>(kLayoutKeyDefine), nullptr);
    EXPECT_TRUE(hud->IsShortcutPressed(113, 3));
}

TEST_F(LoKeyDefineTest, TheOptionsOpenItInTheGameAndOnTheFrontEnd)
{
    for (bool frontEnd : {false, true}) {
        if (frontEnd)
            hud->ShowFrontend();
        else
            StartParkGame();
        layouts().Create(kLayoutOptions, false);
        Frame();
        LoOptions* options = Open<LoOptions>(kLayoutOptions);
        ASSERT_NE(options, nullptr);
        Post(Named(options, "KeysDefineButton"));
        Frame();
        EXPECT_EQ(Open<LoOptions>(kLayoutOptions), nullptr) << frontEnd;
        LoKeyDefine* screen = Open<LoKeyDefine>(kLayoutKeyDefine);
        ASSERT_NE(screen, nullptr) << frontEnd;
        // The backdrop exists on the front end and is missing in the game, so its presence has to
        // equal the loop's flag.
        EXPECT_EQ(screen->GetBackdrop() != nullptr, frontEnd);
        // Closed so that the second round starts without a key screen left over from the first.
        screen->CloseNow();
        Frame();
    }
}
