// The message and question dialogs: what opens them, how they grow with
// their text, how the answer reaches the opener, and the question closed
// unanswered.
#include <cctype>

#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/huds/HudCloudManager.h"
#include "screen_test_env.h"
#include "screens/controls/LoDialog.h"
#include "screens/controls/LoDialogYesNo.h"

namespace {
using LoDialogTest = ScreenTest;

// The sound channel whose stamp tells whether letting go of a button played its sound.
constexpr int kReleaseChannel = 2;
} // namespace

TEST_F(LoDialogTest, AnEmptyTextOpensNothingAndLeavesAnOpenDialogAlone)
{
    hud->ShowDialog("The first");
    LoDialog* first = Open<LoDialog>(kLayoutDialog);
    ASSERT_NE(first, nullptr);
    // Empty and null texts must both return before the open dialog is touched; the pointer
    // comparison below shows that it was not closed and built again.
    hud->ShowDialog("");
    hud->ShowDialog(nullptr);
    EXPECT_EQ(Open<LoDialog>(kLayoutDialog), first);
    hud->ShowDialog("The second");
    EXPECT_NE(Open<LoDialog>(kLayoutDialog), first);
    // The replaced dialog can still be read here because no frame has run since it closed. A
    // closed layout leaves the list at the next frame, so a Frame() before this line would leave
    // the pointer dangling.
    EXPECT_TRUE(first->IsClosed());
    EXPECT_EQ(SoundOn(4), 50);   // the error sound
}

TEST_F(LoDialogTest, ALongTextWrapsAtItsWidthAndTheBoxGrowsWithIt)
{
    hud->ShowDialog("A short line");
    LoDialog* shortOne = Open<LoDialog>(kLayoutDialog);
    // The height of a single line is the yardstick for the wrapped text below.
    const Vector2 shortSize = HudMeasureText(shortOne->GetText());
    std::string text;
    // Twelve copies of 35 characters make 420, far more than one line holds.
    for (int i = 0; i < 12; ++i)
        text += "The coaster queue reaches the gate ";
    hud->ShowDialog(text.c_str());
    LoDialog* dialog = Open<LoDialog>(kLayoutDialog);
    const Vector2 size = HudMeasureText(dialog->GetText());
    // The upper bound is the wrap width. The lower one shows that the lines are filled before they
    // break, not cut early.
    EXPECT_LE(size.x, 248.0f);
    EXPECT_GT(size.x, 200.0f);
    EXPECT_GT(size.y, 3.0f * shortSize.y);
    // The box is the measured text plus a fixed margin, 10 across and 8 down: a text 240 wide
    // gives a box 250 wide.
    EXPECT_FLOAT_EQ(dialog->GetBox()->GetWidth(), size.x + 10.0f);
    EXPECT_FLOAT_EQ(dialog->GetBox()->GetHeight(), size.y + 8.0f);
}

TEST_F(LoDialogTest, ATapAnywhereClosesTheMessageAndTheShadeTakesEveryTouch)
{
    hud->ShowDialog("Closed on a tap");
    LoDialog* dialog = Open<LoDialog>(kLayoutDialog);
    Frame();
    // A point by the corner of the screen, away from the text, still counts as over the layout, so
    // nothing behind the dialog gets the touch.
    EXPECT_TRUE(layouts().IsPointOverLayout({5.0f, 5.0f}));
    Click(5.0f, 5.0f);
    EXPECT_TRUE(dialog->IsClosed());
    // Closing only marks the dialog; the frame after it takes the layout out of the list.
    Frame();
    EXPECT_EQ(layouts().FindType(kLayoutDialog), nullptr);
}

TEST_F(LoDialogTest, TheAnswerReachesTheOpenerByNameAndTheButtonsAreDisabledAtOnce)
{
    ListeningLayout* opener = Listen();
    hud->ShowYesNoDialog("Demolish the coaster?", "DemolishRide7", 4);
    LoDialogYesNo* dialog = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(dialog, nullptr);
    // The button names are the opener's own name with DialogYes or DialogNo added. This is how an
    // opener tells the answer to its question from the answer to another.
    EXPECT_STREQ(dialog->GetYesButton()->GetID(), "DemolishRide7DialogYes");
    EXPECT_STREQ(dialog->GetNoButton()->GetID(), "DemolishRide7DialogNo");
    EXPECT_EQ(std::string(dialog->GetYesButton()->GetLabel()->GetText()), Text("HUD_DEMOLISH"));
    EXPECT_EQ(std::string(dialog->GetNoButton()->GetLabel()->GetText()), Text("HUD_CANCELCAPS"));
    ClickObject(dialog->GetYesButton());
    EXPECT_EQ(opener->released, (std::vector<std::string>{"DemolishRide7DialogYes"}));
    // Both buttons go dead with the first answer, so a quick second tap cannot send another.
    EXPECT_FALSE(dialog->GetYesButton()->IsEnabled());
    EXPECT_FALSE(dialog->GetNoButton()->IsEnabled());
    EXPECT_TRUE(dialog->IsClosed());
    // A second release in the same frame finds the dialog answered.
    dialog->OnGUIEvent(dialog->GetYesButton(), kGUIEventReleased);
    EXPECT_TRUE(dialog->IsClosed());
}

TEST_F(LoDialogTest, KindsChooseTheLabelsAndAnyOtherKindAsksYesOrNo)
{
    struct Case {
        int kind;
        const char* confirm;
        const char* cancel;
        float width;
    };
    // Kinds with a confirm label of their own get buttons 90 wide, the plain yes and no 60. Kind 0
    // and kind 13, one past the last listed here, both take the plain pair.
    const Case cases[] = {
        {2, "HUD_EDITOR_IMPORT", "HUD_CANCELCAPS", 90.0f},
        {8, "HUD_PAUSE_QUIT_1", "HUD_CANCELCAPS", 90.0f},
        {11, "HUD_OPTIONS_SCREENSHOT_FULL_TAKE", "HUD_CANCELCAPS", 90.0f},
        {12, "HUD_IMPORT_UPGRADES", "HUD_CANCELCAPS", 90.0f},
        {0, "HUD_YES", "HUD_NO", 60.0f},
        {13, "HUD_YES", "HUD_NO", 60.0f},
    };
    for (const Case& c : cases) {
        hud->ShowYesNoDialog("Sure?", "Kind", c.kind);
        LoDialogYesNo* dialog = Open<LoDialogYesNo>(kLayoutDialogYesNo);
        ASSERT_NE(dialog, nullptr) << c.kind;
        EXPECT_EQ(std::string(dialog->GetYesButton()->GetLabel()->GetText()), Text(c.confirm)) << c.kind;
        EXPECT_EQ(std::string(dialog->GetNoButton()->GetLabel()->GetText()), Text(c.cancel)) << c.kind;
        // If the look-up gave an empty string, the label comparison above could pass with a blank
        // button.
        EXPECT_FALSE(std::string(Text(c.confirm)).empty()) << c.kind;
        // The two buttons are written alike: a capital, then small letters.
        for (const char* key : {c.confirm, c.cancel}) {
            const std::string label = Text(key);
            // The cast is needed because islower() is undefined for a negative char, which a
            // letter outside ASCII can be. A label of one letter has no second one to check and
            // passes.
            EXPECT_TRUE(label.size() < 2 || std::islower(static_cast<unsigned char>(label[1])))
                << c.kind << " " << key << " reads " << label;
        }
        EXPECT_FLOAT_EQ(dialog->GetYesButton()->GetWidth(), c.width) << c.kind;
        // The dialog is closed and a frame run so that the next kind is read from a new dialog,
        // not from this one.
        dialog->CloseNow();
        Frame();
    }
}

TEST_F(LoDialogTest, AQuestionLookedUpByItsOpenerIsShownAsItReads)
{
    // The opener passes the text straight from the look-up, whose buffer the
    // button labels' own look-ups use next.
    const std::string question = Text("HUD_LOADSAVE_LOAD_GAME_YOUR_CURRENT_PROGRESS");
    for (int kind : {9, 4, 0}) {
        hud->ShowYesNoDialog(HudText("HUD_LOADSAVE_LOAD_GAME_YOUR_CURRENT_PROGRESS"), "LoadGame", kind);
        LoDialogYesNo* dialog = Open<LoDialogYesNo>(kLayoutDialogYesNo);
        ASSERT_NE(dialog, nullptr) << kind;
        // The expected text is a std::string copied before the loop, so later look-ups cannot
        // change it along with the dialog's text.
        EXPECT_EQ(std::string(dialog->GetText()->GetText()), question) << kind;
        dialog->CloseNow();
        Frame();
    }
}

TEST_F(LoDialogTest, TheScreenshotKindConfirmsWithoutTheReleaseSound)
{
    // Kind 0 is the control: it must sound, which shows that the silence of kind 11 is not just a
    // channel that never plays.
    for (int kind : {11, 0}) {
        hud->ShowYesNoDialog("Take it?", "Shot", kind);
        LoDialogYesNo* dialog = Open<LoDialogYesNo>(kLayoutDialogYesNo);
        Frame();
        const Vector2 at = Centre(dialog->GetYesButton());
        const int slot = Touch(at.x, at.y);
        Frame();
        // The stamp is taken after the press has had its frame, so only the lift can change it.
        const uint32_t before = Stamp(kReleaseChannel);
        Lift(slot);
        Frame();
        EXPECT_EQ(Stamp(kReleaseChannel) != before, kind != 11) << kind;
    }
}

TEST_F(LoDialogTest, AQuestionClosedUnansweredAnswersNo)
{
    ListeningLayout* opener = Listen();
    hud->ShowYesNoDialog("Quit?", "QuitGame", 8);
    LoDialogYesNo* dialog = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    hud->ShowWarning("Not enough cash", 2.0f);   // closes every dialog first
    EXPECT_TRUE(dialog->IsClosed());
    // The opener hears the same name as if the no button had been tapped, so it needs no separate
    // case for a question that was closed for it.
    EXPECT_EQ(opener->released, (std::vector<std::string>{"QuitGameDialogNo"}));
    hud->CloseDialogs();   // already answered: no second answer
    // Closing sends an answer only while none has been given, so the count stays at one.
    EXPECT_EQ(opener->released.size(), 1u);
    Frame();
    EXPECT_EQ(layouts().FindType(kLayoutDialogYesNo), nullptr);
}

TEST_F(LoDialogTest, TheButtonLabelsStandInTheMiddleOfTheirButtons)
{
    for (int kind : {8, 0}) {
        hud->ShowYesNoDialog("Quit the game?", "QuitGame", kind);
        LoDialogYesNo* dialog = Open<LoDialogYesNo>(kLayoutDialogYesNo);
        ASSERT_NE(dialog, nullptr);
        Frames(2);
        for (GUIButtonFrame* button : {dialog->GetYesButton(), dialog->GetNoButton()}) {
            const Vector2 label = Centre(button->GetLabel());
            const Vector2 frame = Centre(button);
            // Only the horizontal centre is compared, with 2 units of play either way. Kind 8 and
            // kind 0 cover both button widths, 90 and 60.
            EXPECT_NEAR(label.x, frame.x, 2.0f) << kind << " " << button->GetID();
        }
        hud->CloseDialogs();
        Frame();
    }
}

// The cancel key answers a question as its cancel button does, and closes a
// message that a tap would close; a message that must stay, stays.
TEST_F(LoDialogTest, TheCancelKeyAnswersNoAndClosesADismissableMessage)
{
    // The binding is set on the fake game first, since the key code 27 means cancel only through
    // it.
    game->SetKeyBinding(kShortcutCancel, 27);
    ListeningLayout* opener = Listen();
    hud->ShowYesNoDialog("Quit the game?", "QuitGame", 8);
    LoDialogYesNo* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    Frame();
    hud->OnKeyDown(27, 0);
    EXPECT_TRUE(question->IsClosed());
    EXPECT_EQ(opener->released, (std::vector<std::string>{"QuitGameDialogNo"}));
    Frame();

    hud->ShowDialog("Closed at the key");
    LoDialog* message = Open<LoDialog>(kLayoutDialog);
    Frame();
    hud->OnKeyDown(27, 0);
    EXPECT_TRUE(message->IsClosed());
    Frame();

    // ShowDialogPlain() opens the same layout type as ShowDialog(), so the type alone does not
    // tell whether the key may close it.
    hud->ShowDialogPlain("Stays at the key");
    LoDialog* plain = Open<LoDialog>(kLayoutDialog);
    Frame();
    hud->OnKeyDown(27, 0);
    EXPECT_FALSE(plain->IsClosed());
}

// The notice that cloud saving is off does not push aside a dialog the
// player has still to read (a park that did not load), in either order:
// it waits for it, or comes back once the dialog that replaced it is closed.
TEST_F(LoDialogTest, TheCloudNoticeWaitsForAnOpenDialogAndComesBackAfterOne)
{
    ASSERT_NE(hud->GetCloudManager(), nullptr);
    const std::string notice = Text("HUD_CLOUD_CONNECTION_ERROR_IOS");
    // With no dialog open this gives an empty string, so a failed comparison prints both texts
    // instead of reading through null.
    const auto shown = [&]() -> std::string {
        LoDialog* dialog = Open<LoDialog>(kLayoutDialog);
        return dialog != nullptr ? dialog->GetText()->GetText() : "";
    };
    // In the first pass the notice arrives second and has to wait; in the second pass it is
    // already up when the load error replaces it, and has to return. The second pass also shows
    // that the notice can be raised again after it was closed once.
    for (const bool noticeFirst : {false, true}) {
        SCOPED_TRACE(noticeFirst ? "the notice first" : "the load error first");
        if (noticeFirst)
            hud->GetCloudManager()->SetCloudEnabled(true);
        hud->ShowDialog("The park could not be loaded");
        if (!noticeFirst)
            hud->GetCloudManager()->SetCloudEnabled(true);
        Frame();
        EXPECT_EQ(shown(), "The park could not be loaded");
        Click(5.0f, 5.0f);
        Frame();
        EXPECT_EQ(shown(), notice);
        Click(5.0f, 5.0f);
        Frame();
        // The extra frame gives a notice still waiting the time to open again, which would fail
        // the check below.
        Frame();
        EXPECT_EQ(layouts().FindType(kLayoutDialog), nullptr) << "a notice once closed stays closed";
    }
}
