// The on-screen keyboard: layouts, typing limits, whole-character backspace,
// shift rules, long presses, variants and hardware keys.
#include <algorithm>
#include <cstring>

#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "fake_game_facade.h"
#include "gui_test_env.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIKeyboard.h"

namespace {

// Each test gets its own engine, sized for keyboards: 20 layers, because Keyboard spawns on layer
// 18, and 2304 slots per layer, because one keyboard is built from many objects. The tests then
// drive a keyboard along three paths, events sent as if from its key buttons, hardware key calls,
// and Update for the passing of time, and read back its text, popup or geometry.
class GUIKeyboardTest : public GUITest {
protected:
    void SetUp() override
    {
        BEConfig config = GUITestConfig();
        config.iGUILayerCount = 20;
        config.iGUISlotsPerLayer = 2304;
        MakeEngine(config);
        // 170 by 160 pixels in 17 columns and 16 rows gives 272 cells of 10 by 10.
        MakeGridTexture(font, 170, 160, 17, 16);
    }
    GUIKeyboard* Keyboard(int kind)
    {
        auto* keyboard = Spawn<GUIKeyboard>(kGUITypeKeyboard, 18);
        keyboard->Setup(&font, kind);
        return keyboard;
    }
    // The event goes straight to the keyboard with the key's button as its sender: 23 is the press
    // and 24 the release. Until the release the key counts as held, and Update advances its long
    // press or repeat.
    void Press(GUIKeyboard* keyboard, int key) { keyboard->HandleGUIEvent(keyboard->GetKeyButton(key), 23); }
    void Release(GUIKeyboard* keyboard, int key) { keyboard->HandleGUIEvent(keyboard->GetKeyButton(key), 24); }
    // No Update runs between the two events, so no time passes and a tap can neither open variants
    // nor start a repeat.
    void Tap(GUIKeyboard* keyboard, int key)
    {
        Press(keyboard, key);
        Release(keyboard, key);
    }

    DataTexture font;
    FakeGameFacade game;
};

// These are indices for GetKeyButton, not character codes: the hardware calls take 65 for the same
// letter a.
constexpr int kKeyA = 20;
constexpr int kKeyB = 33;
constexpr int kKeyO = 18;

} // namespace

TEST_F(GUIKeyboardTest, LayoutsDifferInTheirLabels)
{
    struct Case {
        int kind;
        const char* shown;
        const char* typedWithShift;
    };
    const Case cases[] = {{kKeyboardRestricted, "-", "_"}, {kKeyboardFull, "/", "\""}};
    for (const Case& c : cases) {
        GUIKeyboard* keyboard = Keyboard(c.kind);
        Tap(keyboard, kKeyA);
        // Read before Shift is tapped, so this is the plain label. After the tap the same key
        // types its other character, giving a_ on the restricted layout and a" on the full one.
        EXPECT_STREQ(keyboard->GetShownLabel(36), c.shown);
        Tap(keyboard, kKeyShiftLeft);
        Tap(keyboard, 36);
        EXPECT_STREQ(keyboard->GetText(), (std::string("a") + c.typedWithShift).c_str());
    }
}

TEST_F(GUIKeyboardTest, LeadingSpaceIsIgnored)
{
    GUIKeyboard* keyboard = Keyboard(kKeyboardFull);
    Tap(keyboard, kKeySpace);
    // The hardware path has to refuse a leading space just as the on-screen key does. Once a
    // letter stands in front, a space is accepted.
    keyboard->OnKeyDown(32);
    keyboard->OnKeyUp(32);
    EXPECT_STREQ(keyboard->GetText(), "");
    Tap(keyboard, kKeyA);
    Tap(keyboard, kKeySpace);
    EXPECT_STREQ(keyboard->GetText(), "a ");
}

TEST_F(GUIKeyboardTest, MaximumLengthCountsCharactersAndBackspaceTakesWholeOnes)
{
    GUIKeyboard* keyboard = Keyboard(kKeyboardFull);
    keyboard->SetMaxLength(32);
    keyboard->SetText(std::string(30, 'a').c_str());
    keyboard->TypeHardwareKey(65);
    EXPECT_EQ(std::strlen(keyboard->GetText()), 31u);
    // Thirty letters and é are 31 characters in 32 bytes. SetText keeps all of them and the next
    // key adds nothing, so a limit of 32 admits 31 characters; the first case, 30 letters plus
    // one, reaches the same count.
    keyboard->SetText((std::string(30, 'a') + "\xC3\xA9").c_str());
    keyboard->TypeHardwareKey(65);
    EXPECT_EQ(std::strlen(keyboard->GetText()), 32u);   // "é" is one character of two bytes
    // Both bytes of é must go together, 32 down to 30, or half a character would be left at the
    // end of the text.
    keyboard->Backspace();
    EXPECT_EQ(std::string(keyboard->GetText()), std::string(30, 'a'));
    keyboard->SetText("\xE2\x82\xAC");   // a three-byte character goes whole as well
    keyboard->Backspace();
    EXPECT_STREQ(keyboard->GetText(), "");
    keyboard->Backspace();
    EXPECT_STREQ(keyboard->GetText(), "");
    // A limit above the keyboard's own capacity doesn't raise it: 3000 letters are cut to 1023
    // bytes, and a key typed at that length is dropped.
    keyboard->SetMaxLength(5000);
    keyboard->SetText(std::string(3000, 'b').c_str());
    EXPECT_EQ(std::strlen(keyboard->GetText()), 1023u);
    keyboard->TypeHardwareKey(65);
    EXPECT_EQ(std::strlen(keyboard->GetText()), 1023u);
}

TEST_F(GUIKeyboardTest, LongPressOpensTheVariants)
{
    GUIKeyboard* keyboard = Keyboard(kKeyboardFull);
    Tap(keyboard, kKeyShiftLeft);
    Press(keyboard, kKeyO);
    // The key is held for 0.3 s, too short, and then for 0.6 s in all, which opens the popup. The
    // time adds up over updates.
    keyboard->Update(0.3f);
    EXPECT_FALSE(keyboard->IsShowingVariants());
    keyboard->Update(0.3f);
    ASSERT_TRUE(keyboard->IsShowingVariants());
    EXPECT_STREQ(keyboard->GetVariantText(3), "\xC3\x95");   // Õ
    EXPECT_NE(keyboard->GetVariantButton(4), nullptr);
    // The ordinary keys are disabled while the popup is open and come back once it closes.
    EXPECT_FALSE(keyboard->GetKeyButton(0)->IsEnabled());
    // Releasing on a variant types it and closes the popup. The held O key adds nothing of its
    // own, so the text is Õ alone.
    keyboard->HandleGUIEvent(keyboard->GetVariantButton(3), 24);
    EXPECT_STREQ(keyboard->GetText(), "\xC3\x95");
    EXPECT_FALSE(keyboard->IsShowingVariants());
    EXPECT_TRUE(keyboard->GetKeyButton(0)->IsEnabled());
}

TEST_F(GUIKeyboardTest, VariantsFollowTheCase)
{
    GUIKeyboard* keyboard = Keyboard(kKeyboardFull);
    // The lower-case b has no variants, so holding it opens nothing. With Shift on, the same key
    // offers one, and index 1 is already past the end.
    Press(keyboard, kKeyB);
    keyboard->Update(0.6f);
    EXPECT_FALSE(keyboard->IsShowingVariants());
    Release(keyboard, kKeyB);
    Tap(keyboard, kKeyShiftLeft);
    Press(keyboard, kKeyB);
    keyboard->Update(0.6f);
    ASSERT_TRUE(keyboard->IsShowingVariants());
    EXPECT_STREQ(keyboard->GetVariantText(0), "\xC3\x9F");   // ß alone
    EXPECT_EQ(keyboard->GetVariantButton(1), nullptr);
}

TEST_F(GUIKeyboardTest, ShiftTappedOrHeld)
{
    GUIKeyboard* keyboard = Keyboard(kKeyboardFull);
    // A tapped Shift lasts for one letter, so the b after it is lower case again.
    Tap(keyboard, kKeyShiftLeft);
    Tap(keyboard, kKeyA);
    Tap(keyboard, kKeyB);
    EXPECT_STREQ(keyboard->GetText(), "Ab");
    // A held Shift applies to every letter until its release, and that release must not count as a
    // tap that leaves Shift on.
    Press(keyboard, kKeyShiftRight);
    Tap(keyboard, kKeyA);
    Tap(keyboard, kKeyB);
    Release(keyboard, kKeyShiftRight);
    EXPECT_STREQ(keyboard->GetText(), "AbAB");
    EXPECT_FALSE(keyboard->IsShiftOn());
}

TEST_F(GUIKeyboardTest, BackspaceRepeats)
{
    GUIKeyboard* keyboard = Keyboard(kKeyboardFull);
    keyboard->SetText("abcdefgh");
    Press(keyboard, kKeyBackspace);
    // The press alone deletes nothing. The first repeat comes between 0.45 s and 0.55 s of
    // holding.
    keyboard->Update(0.45f);
    EXPECT_STREQ(keyboard->GetText(), "abcdefgh");
    keyboard->Update(0.1f);   // 0.55 s
    EXPECT_STREQ(keyboard->GetText(), "abcdefg");
    keyboard->Update(0.05f);
    keyboard->Update(0.06f);   // 0.1 s later
    EXPECT_STREQ(keyboard->GetText(), "abcdef");
    // The release deletes a letter too, even after repeats: f goes here.
    Release(keyboard, kKeyBackspace);
    EXPECT_STREQ(keyboard->GetText(), "abcde");
    // The hardware key works the other way round: it deletes on the way down, and its release
    // deletes nothing. Its repeat also starts later, between 0.9 s and 1.1 s.
    keyboard->OnKeyDown(8);
    EXPECT_STREQ(keyboard->GetText(), "abcd");
    keyboard->Update(0.9f);
    EXPECT_STREQ(keyboard->GetText(), "abcd");
    keyboard->Update(0.2f);
    EXPECT_STREQ(keyboard->GetText(), "abc");
    keyboard->OnKeyUp(8);
    keyboard->Update(2.0f);
    EXPECT_STREQ(keyboard->GetText(), "abc");
}

TEST_F(GUIKeyboardTest, HardwareTables)
{
    struct Case {
        int kind;
        const char* text;
    };
    const Case cases[] = {{kKeyboardFull, "a'"}, {kKeyboardRestricted, "a"}, {kKeyboardFieldRestricted, "a"}};
    for (const Case& c : cases) {
        GUIKeyboard* keyboard = Keyboard(c.kind);
        keyboard->OnKeyDown(65);
        keyboard->OnKeyUp(65);
        // Key 192 types an apostrophe on the full layout and nothing on either restricted one.
        keyboard->OnKeyDown(192);
        keyboard->OnKeyUp(192);
        EXPECT_STREQ(keyboard->GetText(), c.text) << c.kind;
    }
    GUIKeyboard* keyboard = Keyboard(kKeyboardFull);
    // Key 16 acts as Shift while it is down. Key 20 stays in force for the next letter, so C is
    // upper case although 16 is up again. Letters are typed on the way down: 67 is never released.
    keyboard->OnKeyDown(16);
    keyboard->OnKeyDown(66);
    keyboard->OnKeyUp(66);
    keyboard->OnKeyUp(16);
    keyboard->OnKeyDown(20);
    keyboard->OnKeyDown(67);
    EXPECT_STREQ(keyboard->GetText(), "BC");
    keyboard->OnKeyDown(13);
    EXPECT_EQ(engine->journal.TypesOf(keyboard).back(), kGUIEventKeyboardDone);
}

// The caret stands just after the last letter as the field draws it, on a
// screen whose font is drawn at its own size and on a desktop window's.
TEST_F(GUIKeyboardTest, TheCaretFollowsTheLastLetterAsDrawn)
{
    for (const int device : {1, kDeviceDesktopWindow}) {
        BEConfig config = GUITestConfig(device);
        if (device == kDeviceDesktopWindow) {
            config.iScreenWidth = 1024;   // a GUI scale of 2.4
            config.iScreenHeight = 768;
        }
        config.iGUILayerCount = 20;
        config.iGUISlotsPerLayer = 2304;
        MakeEngine(config);
        GUIKeyboard* keyboard = Keyboard(kKeyboardFieldFull);
        for (const char* text : {"ab", "Ghost Train 1"}) {
            keyboard->SetText(text);
            Frame();
            const GUIText* field = keyboard->GetFieldText();
            ASSERT_NE(field, nullptr);
            ASSERT_GT(field->GetVertexCount(), 0) << text;
            float right = -1e9f;
            // Vertices are stored as x, y pairs, so the x values sit at the even indices. The
            // largest is the right edge of the last letter drawn.
            for (int v = 0; v < field->GetVertexCount(); ++v)
                right = std::max(right, field->GetWorldVertices()[2 * v]);
            Vector2 min;
            Vector2 max;
            const_cast<GUIView*>(keyboard->GetCaret())->GetQuadBounds(min, max);
            // The caret's left edge may lie from 1 unit before that edge to 8 units after it.
            EXPECT_GE(min.x, right - 1.0f) << device << " " << text;
            EXPECT_LE(min.x, right + 8.0f) << device << " " << text;
        }
        // Destruction is finished by the next frame, so one is run before the loop replaces the
        // engine.
        gui().DestroyObject(keyboard);
        Frame();
    }
}

TEST_F(GUIKeyboardTest, PopupStaysOnTheScreen)
{
    GUIKeyboard* keyboard = Keyboard(kKeyboardFull);
    Frame();
    Press(keyboard, kKeyA);
    keyboard->Update(0.6f);
    GUIFrameView* popup = keyboard->GetVariantPopup();
    ASSERT_NE(popup, nullptr);
    popup->Invalidate(true);
    Vector2 min;
    Vector2 max;
    popup->GetQuadBounds(min, max);
    EXPECT_NEAR(min.x, 0.0f, 1e-3f);
    Release(keyboard, kKeyA);
    // Here the sender is the keyboard itself, not a key or a variant: such a release types no
    // variant, and the popup is closed after it.
    keyboard->HandleGUIEvent(keyboard, 24);
    EXPECT_FALSE(keyboard->IsShowingVariants());
    gui().DestroyObject(keyboard);
    Frame();
    EXPECT_EQ(gui().GetHighestSlot(0), -1);
}

TEST_F(GUIKeyboardTest, KeysAreSizedFromTheScreen)
{
    GUIKeyboard* keyboard = Keyboard(kKeyboardFull);
    // The 480 units of width lose two margins of 8 and 20 units of gaps; the remaining 444 are
    // shared by 12 key widths. Nothing here runs a frame, as the sizes are ready once Setup
    // returns.
    const float k = (480.0f - 16.0f - 20.0f) / 12.0f;   // 37
    EXPECT_FLOAT_EQ(keyboard->GetKeySize(), k);
    // Five rows of 37, four gaps of 2 and two margins of 8 make 209.
    EXPECT_FLOAT_EQ(keyboard->GetHeight(), 5.0f * k + 24.0f);
    Vector2 position;
    keyboard->GetKeyButton(0)->GetPosition(position);
    EXPECT_FLOAT_EQ(position.x, k / 2.0f + 8.0f);
    EXPECT_FLOAT_EQ(position.y, -(k / 2.0f + 8.0f));
    keyboard->GetKeyButton(kKeyBackspace)->GetPosition(position);
    // The tenth key's centre is nine steps of k + 2 from the first. From there to the centre of
    // Backspace is half a key, a gap of 2 and half of 1.5 k, so 1.25 k + 2; the result is 425.75.
    EXPECT_FLOAT_EQ(position.x, k / 2.0f + 8.0f + 9.0f * (k + 2.0f) + 1.25f * k + 2.0f);
    EXPECT_FLOAT_EQ(keyboard->GetKeyButton(kKeyBackspace)->GetWidth(), 1.5f * k);
    keyboard->GetKeyButton(kKeySpace)->GetPosition(position);
    // Positions are key centres and y falls downwards, so the fifth row lies four steps lower, at
    // -182.5.
    EXPECT_FLOAT_EQ(position.y, -(k / 2.0f + 8.0f) - 4.0f * (k + 2.0f));
    EXPECT_FLOAT_EQ(keyboard->GetKeyButton(kKeySpace)->GetWidth(), 6.0f * k);
    GUIKeyboard* field = Keyboard(kKeyboardFieldFull);
    // The field kinds have no on-screen keys, so a key lookup gives null.
    EXPECT_EQ(field->GetKeyButton(0), nullptr);
    EXPECT_EQ(GUIKeyboard::Cast(keyboard->GetKeyButton(0)), nullptr);
    EXPECT_TRUE(log.Contains("GUIKeyboard: Can't convert from GUIObject!"));
}
