// The text entry and the screenshot sizes: what the entry reports and when,
// its limits and keys, and the pictures the size buttons take.
#include <string>

#include "gui/GUIButtonFrame.h"
#include "gui/GUIKeyboard.h"
#include "gui/GUIText.h"
#include "hud/framework/HudEventManager.h"
#include "hud/huds/HudGame.h"
#include "screen_test_env.h"
#include "screens/controls/HudPause.h"
#include "screens/controls/LoDialog.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/controls/LoKeyboard.h"
#include "screens/controls/LoPause.h"
#include "screens/controls/LoScreenshot.h"

namespace {
// Drives the text entry through key codes. A test opens the entry through the hud, types, sends 13
// for enter and then runs frames, because a result travels through the event queue to the
// listening layout that opened the entry.
class LoKeyboardTest : public ScreenTest {
protected:
    // Looks the entry up anew on each call, so a null answer means that it has gone. Use this
    // after running frames instead of keeping an older pointer.
    LoKeyboard* Entry() { return Open<LoKeyboard>(kLayoutKeyboard); }
    // Key takes key codes, not characters, so a lower-case letter is sent under the code of its
    // capital: 'a' goes out as 65, like 'A'. The case of the argument is therefore lost, and
    // without shift "AK" arrives as "ak".
    void Type(const char* text)
    {
        for (const char* c = text; *c != '\0'; ++c)
            Key(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
    }
};
} // namespace

TEST_F(LoKeyboardTest, EnterOnAnEmptyEntryClosesWithoutAResult)
{
    ListeningLayout* opener = Listen();
    hud->ShowKeyboard("RideName", nullptr, 20);
    ASSERT_NE(Entry(), nullptr);
    EXPECT_TRUE(hud->IsTextEntryActive());
    Key(13);
    Frames(2);
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_TRUE(opener->texts.empty());
    EXPECT_FALSE(hud->IsTextEntryActive());
}

TEST_F(LoKeyboardTest, TheResultArrivesAtTheNextDrainUnderTheOpenersName)
{
    ListeningLayout* opener = Listen();
    hud->ShowKeyboard("RideName", "Old", 20);
    Key(8);   // backspace
    // Backspace has turned "Old" into "Ol", and the two keys add "ak", which makes "Olak".
    Type("AK");
    Key(13);
    EXPECT_TRUE(opener->texts.empty());   // not within the key press
    Frame();
    ASSERT_EQ(opener->texts.size(), 1u);
    EXPECT_EQ(opener->texts[0], (RecordedText{kLayoutEventTextEntered, "RideName", "Olak"}));   // no shift held
}

// A file name has 32 bytes with its terminator: the entry takes 31 characters.
TEST_F(LoKeyboardTest, FileNamesStopAtThirtyTwoBytes)
{
    hud->ShowKeyboardShort("SaveGame", nullptr);
    // These are 38 letters, 26 and then 12 more, so the last seven must be dropped.
    Type("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL");
    EXPECT_EQ(std::string(Entry()->GetKeyboard()->GetText()).size(), 31u);
}

TEST_F(LoKeyboardTest, OnTheDesktopTheEntryStandsInTheMiddle)
{
    hud->SetPointerInterface(false);   // the fake's options: the pointer interface
    hud->ShowKeyboard("RideName", nullptr, 20);
    EXPECT_EQ(Entry()->GetKeyboard()->GetVertAnchor(), kAnchorVertCenter);
    // The first entry has to go before the second opens, or the next lookup could find the old one
    // with its old anchor.
    Entry()->CloseNow();
    Frame();
    // With the touch interface on, the same call and the same entry must give the bottom anchor
    // instead of the middle.
    game->SetTouchScreenUIOn(true);
    hud->SetPointerInterface(false);
    hud->ShowKeyboard("RideName", nullptr, 20);
    EXPECT_EQ(Entry()->GetKeyboard()->GetVertAnchor(), kAnchorBottom);
}

TEST_F(LoKeyboardTest, TheCancelKeyAndATapOutsideCloseWithoutAResult)
{
    ListeningLayout* opener = Listen();
    game->SetKeyBinding(kKeyboardCancelShortcut, 27);
    hud->ShowKeyboard("RideName", "Kept", 20);
    Key(27);
    Frames(2);
    EXPECT_EQ(Entry(), nullptr);
    hud->ShowKeyboard("RideName", "Kept", 20);
    Frame();
    LoKeyboard* entry = Entry();
    // The event goes straight to the entry, so its closed flag can be read before the frames that
    // remove it.
    entry->OnGUIEvent(entry->GetTouchCatcher(), kGUIEventReleased);
    EXPECT_TRUE(entry->IsClosed());
    Frames(2);
    // The listener collects over both rounds, so this one check covers the cancel key and the tap.
    EXPECT_TRUE(opener->texts.empty());
}

TEST_F(LoKeyboardTest, AFullEventQueueKeepsTheEntryOpenWithItsText)
{
    ListeningLayout* opener = Listen();
    hud->ShowKeyboard("RideName", "Wheel", 20);
    // Every push must succeed, which shows that the slots were free before and that none is left
    // for the entry's own result.
    for (int i = 0; i < kHudEventSlotCount; ++i)
        ASSERT_TRUE(g_pHudEventManager->PushLayoutEvent(kLayoutEventPaint, "Filler", ""));
    // With no slot for the result the entry has to stay open; closing here would lose the typed
    // text.
    Key(13);
    ASSERT_NE(Entry(), nullptr);
    EXPECT_FALSE(Entry()->IsClosed());
    EXPECT_STREQ(Entry()->GetKeyboard()->GetText(), "Wheel");
    Frame();   // the queue drains
    Key(13);
    // Now the result finds a slot, and the entry can no longer be found even before another frame
    // runs.
    EXPECT_TRUE(Entry() == nullptr);
    Frame();
    // Only the last record is compared, so whatever the drained fillers left in the list does not
    // matter.
    EXPECT_EQ(opener->texts.back(), (RecordedText{kLayoutEventTextEntered, "RideName", "Wheel"}));
}

namespace {
// Starts each test in a park game with the pause menu open and the screenshot sizes above it. The
// facade records the pictures taken in shots, and its shotFails flag makes them fail.
class LoScreenshotTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        StartParkGame();
        g_pHudGame->OpenPause();
        g_pHudPause->OpenScreenshot();
        Frame();
        sizes = Open<LoScreenshot>(kLayoutScreenshot);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests may
        // use sizes without checking it.
        ASSERT_NE(sizes, nullptr);
    }
    // Refers to the layout opened in SetUp. A test that closes and reopens the screen must look it
    // up again.
    LoScreenshot* sizes = nullptr;
};
} // namespace

TEST_F(LoScreenshotTest, TheWholeParkIsTakenOnlyAfterItsQuestion)
{
    ClickObject(sizes->GetButton(kScreenshotWhole));
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(std::string(question->GetText()->GetText()), Text("HUD_OPTIONS_SCREENSHOT_DOCUMENTS_CONFIRM"));
    EXPECT_EQ(question->GetKind(), kDialogKindScreenshot);
    EXPECT_TRUE(facade->shots.empty());
    ClickObject(question->GetNoButton());
    EXPECT_TRUE(facade->shots.empty());
    EXPECT_FALSE(sizes->IsClosed());   // open for another choice
    ClickObject(sizes->GetButton(kScreenshotWhole));
    ClickObject(Open<LoDialogYesNo>(kLayoutDialogYesNo)->GetYesButton());
    // The facade notes the size of each picture: 0 for the whole park here, 2 for the medium one
    // further down.
    EXPECT_EQ(facade->shots, (std::vector<int>{0}));
    EXPECT_EQ(g_pHudPause->GetState(), kPauseMenu);
    auto* saved = Open<LoDialog>(kLayoutDialog);
    ASSERT_NE(saved, nullptr);
    EXPECT_NE(std::string(saved->GetText()->GetText()).find("EntireParkScreenshot"), std::string::npos);
}

TEST_F(LoScreenshotTest, AFailedWholeParkShowsTheFailure)
{
    facade->shotFails = true;
    ClickObject(sizes->GetButton(kScreenshotWhole));
    // The question still comes first; the failure shows only after the yes.
    ClickObject(Open<LoDialogYesNo>(kLayoutDialogYesNo)->GetYesButton());
    EXPECT_EQ(std::string(Open<LoDialog>(kLayoutDialog)->GetText()->GetText()),
              Text("HUD_OPTIONS_SCREENSHOT_FAILED"));
}

TEST_F(LoScreenshotTest, ASmallerSizeIsTakenAtOnceAndTapsWaitForItsSave)
{
    ClickObject(sizes->GetButton(kScreenshotMedium));
    EXPECT_EQ(facade->shots, (std::vector<int>{2}));
    EXPECT_TRUE(hud->IsScreenshotPending());
    EXPECT_TRUE(sizes->IsClosed());
    g_pHudPause->OpenScreenshot();
    Frame();
    LoScreenshot* again = Open<LoScreenshot>(kLayoutScreenshot);
    // The screen can be opened again during the save, but its tap must not take a second picture,
    // so the count stays at one.
    ClickObject(again->GetButton(kScreenshotSmall));
    EXPECT_EQ(facade->shots.size(), 1u);   // the save is still pending
    // The report of the finished save ends the wait and brings up the message about the photos.
    hud->OnImageSaved(0);
    EXPECT_FALSE(hud->IsScreenshotPending());
    EXPECT_NE(std::string(Open<LoDialog>(kLayoutDialog)->GetText()->GetText()).find(
                  Text("HUD_OPTIONS_SCREENSHOT_TO_PHOTOS")),
              std::string::npos);
}

TEST_F(LoScreenshotTest, APictureThatWasNotTakenEndsItsWait)
{
    facade->shotFails = true;
    ClickObject(sizes->GetButton(kScreenshotLarge));
    // No save will follow a failed picture, so the wait must end here; otherwise later taps would
    // stay blocked as in the test above.
    EXPECT_FALSE(hud->IsScreenshotPending());
    EXPECT_EQ(std::string(Open<LoDialog>(kLayoutDialog)->GetText()->GetText()),
              Text("HUD_OPTIONS_SCREENSHOT_FAILED"));
}

TEST_F(LoScreenshotTest, TheMenusScreenshotButtonKeepsItsOffLookWhileTheQuestionIsOpen)
{
    hud->SetPointerInterface(false);   // the fake's options: the pointer interface
    auto* menu = Open<LoPause>(kLayoutPause);
    ASSERT_NE(menu, nullptr);
    GUIButtonFrame* button = menu->GetButton(kPauseButtonScreenshot);
    // The sizes opened again by the menu's own button.
    g_pHudPause->CloseScreenshot();
    Frames(2);
    ClickObject(button);
    Frames(2);
    // The pointer from SetUp belongs to the layout just closed, so it is replaced.
    sizes = Open<LoScreenshot>(kLayoutScreenshot);
    ASSERT_NE(sizes, nullptr);
    // The pointer moves on to the whole park: the button keeps its off look.
    button->OnTouchLeave();
    EXPECT_EQ(button->GetState(), kButtonOff);
    ClickObject(sizes->GetButton(kScreenshotWhole));
    ASSERT_NE(Open(kLayoutDialogYesNo), nullptr);
    // Several frames pass to show that the running updates do not bring the normal look back.
    Frames(3);
    EXPECT_EQ(g_pHudPause->GetState(), kPauseScreenshot);
    EXPECT_EQ(button->GetState(), kButtonOff);
    // Another button of the same menu serves as the comparison: only the screenshot button is off.
    EXPECT_EQ(menu->GetButton(kPauseButtonOptions)->GetState(), kButtonNormal);
    // Closed by its button again: the normal look.
    ClickObject(Open<LoDialogYesNo>(kLayoutDialogYesNo)->GetNoButton());
    Frames(2);
    // With the sizes open, the same button closes them and the pause state returns to the menu.
    ClickObject(button);
    Frames(2);
    button->OnTouchLeave();
    EXPECT_EQ(g_pHudPause->GetState(), kPauseMenu);
    EXPECT_EQ(button->GetState(), kButtonNormal);
}
