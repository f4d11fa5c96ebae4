// The pause menu and its pause object: the menu's screens one at a time,
// the quit question, the save that waits for the save screen to go, and
// the editor's variant.
#include <cstdio>
#include <string>

#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/huds/HudEditor.h"
#include "hud/huds/HudGame.h"
#include "screen_test_env.h"
#include "screens/controls/HudPause.h"
#include "screens/controls/LoDialog.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/controls/LoMain01.h"
#include "screens/controls/LoPause.h"

namespace {
// Most of the tests here need a running park with its pause menu open, and this fixture sets that
// up. Clicks go through the menu's buttons, and the results are read from three places: the pause
// object g_pHudPause, the layouts that are open, and the fake game and facade. Open looks up a
// layout that is already there and gives null when there is none.
class LoPauseTest : public ScreenTest {
protected:
    // The order counts: the base set-up comes first, then the game, then the pause, since the menu
    // can only be found once OpenPause has put it up.
    void SetUp() override
    {
        ScreenTest::SetUp();
        StartParkGame();
        g_pHudGame->OpenPause();
        // Opened so that there is a speed pop-up for the options screen to hide and bring back.
        hud->OpenSpeedSelector(nullptr, kSpeedPopUpPrefix, 1);
        Frame();
        menu = Open<LoPause>(kLayoutPause);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use menu and
        // g_pHudPause without checking them again.
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(g_pHudPause, nullptr);
    }
    GUIButtonFrame* Button(int button) { return menu->GetButton(button); }
    // The menu marks the button of the open screen by switching its toggle off, so true here means
    // that this button's screen is the one showing.
    bool OffLook(int button) { return !Button(button)->GetToggleState(); }
    // Borrowed from the layouts and not to be used once the menu has closed; the tests that close
    // it ask the layouts by type instead.
    LoPause* menu = nullptr;
};
} // namespace

TEST_F(LoPauseTest, TheMenuPausesTheGameAndShowsItsFiveButtons)
{
    EXPECT_TRUE(game->paused);
    EXPECT_FALSE(menu->IsEditorVariant());
    // The index doubles as the button number, so both arrays must keep the order of the numbers 0
    // to 4.
    const char* names[] = {"PauseOptions", "PauseScreenshot", "PauseLoadGame", "PauseSaveGame", "PauseQuit"};
    const char* labels[] = {"HUD_PAUSE_OPTIONS", "HUD_OPTIONS_SCREENSHOT", "HUD_LOAD", "HUD_SAVE", "HUD_PAUSE_QUIT"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(Button(i), nullptr) << i;
        EXPECT_STREQ(Button(i)->GetID(), names[i]);
        EXPECT_EQ(std::string(Button(i)->GetLabel()->GetText()), Text(labels[i]));
    }
    // The height follows the number of buttons, 25 for each on top of 4: five give 129, and the
    // editor's two further down give 54.
    EXPECT_FLOAT_EQ(menu->GetPanel()->GetHeight(), 129.0f);
}

TEST_F(LoPauseTest, OptionsTwiceOpensAndClosesThemAndTheSpeedPopUpHidesMeanwhile)
{
    ClickObject(Button(kPauseButtonOptions));
    // The pause state changes within the click; the looks of the buttons and the pop-up are read
    // only after a frame.
    EXPECT_EQ(g_pHudPause->GetState(), kPauseOptions);
    Frame();
    EXPECT_TRUE(OffLook(kPauseButtonOptions));
    EXPECT_FALSE(OffLook(kPauseButtonSave));
    // The pop-up stays open as a layout and only its root stops drawing, so the same object can
    // come back when the options close.
    EXPECT_FALSE(Open(kLayoutSpeedSelector)->GetRootObject()->GetCanDraw());
    ClickObject(Button(kPauseButtonOptions));
    EXPECT_EQ(g_pHudPause->GetState(), kPauseMenu);
    Frame();
    EXPECT_FALSE(OffLook(kPauseButtonOptions));
    EXPECT_TRUE(Open(kLayoutSpeedSelector)->GetRootObject()->GetCanDraw());
}

TEST_F(LoPauseTest, OneScreenAtATimeAndLoadingClosesTheTools)
{
    auto* save = new RecordingLayout();
    layouts().AdoptLayout(save, kLayoutSaveGame, false);
    g_pHudPause->OpenSaveGame();
    // A tool is chosen first so that there is one for the load button to end.
    hud->SetToolMode(kToolModeLand);
    ClickObject(Button(kPauseButtonLoad));
    EXPECT_TRUE(save->IsClosed());
    EXPECT_EQ(g_pHudPause->GetState(), kPauseLoad);
    EXPECT_EQ(hud->GetToolMode(), kToolModeNone);
}

TEST_F(LoPauseTest, QuitIsDisabledWhileItsQuestionIsOpenAndNoEnablesIt)
{
    ClickObject(Button(kPauseButtonQuit));
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    // The question carries its own name for the yes button, which shows that this is the quit
    // question and not another yes or no dialog.
    EXPECT_STREQ(question->GetYesButton()->GetID(), "QuitGameDialogYes");
    EXPECT_EQ(question->GetKind(), 8);
    EXPECT_FALSE(Button(kPauseButtonQuit)->IsEnabled());
    ClickObject(question->GetNoButton());
    EXPECT_TRUE(Button(kPauseButtonQuit)->IsEnabled());
    // Closed unanswered, the question answers no as well.
    ClickObject(Button(kPauseButtonQuit));
    EXPECT_FALSE(Button(kPauseButtonQuit)->IsEnabled());
    // A plain dialog takes the question away with neither of its buttons pressed.
    hud->ShowDialog("Something else");
    EXPECT_TRUE(Button(kPauseButtonQuit)->IsEnabled());
}

TEST_F(LoPauseTest, YesLeavesThePark)
{
    ClickObject(Button(kPauseButtonQuit));
    ClickObject(Open<LoDialogYesNo>(kLayoutDialogYesNo)->GetYesButton());
    // Yes leaves a request with the game's HUD, while the pause object goes and the game runs on
    // within the same click, with no frame between.
    EXPECT_EQ(g_pHudGame->GetLeaveRequest(), 1);
    EXPECT_EQ(g_pHudPause, nullptr);
    EXPECT_FALSE(game->paused);
}

TEST_F(LoPauseTest, AfterSaveAsNothingTakesInputUntilTheSaveScreenHasGone)
{
    // SaveAs needs an open save screen to wait for, and this layout stands in for it.
    auto* save = new RecordingLayout();
    layouts().AdoptLayout(save, kLayoutSaveGame, false);
    g_pHudPause->OpenSaveGame();
    // True means that the name was accepted, not that the park is saved: the facade has no save
    // until two frames later.
    ASSERT_TRUE(g_pHudPause->SaveAs("A"));
    EXPECT_EQ(g_pHudPause->GetState(), kPauseSaving);
    EXPECT_FALSE(menu->IsInputEnabled());
    EXPECT_FALSE(Open(kLayoutMain01)->IsInputEnabled());
    EXPECT_TRUE(facade->saved.empty());
    Frame();   // the save screen goes in this frame
    EXPECT_TRUE(facade->saved.empty());
    // The save is made in the frame after the one that removes the screen, and the pause object
    // ends with it.
    Frame();
    EXPECT_EQ(facade->saved, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(g_pHudResourceManager->IsSavingShown());
    EXPECT_EQ(g_pHudPause, nullptr);
    EXPECT_FALSE(game->paused);
    // The save's end gives the screens their input back, well or badly.
    facade->GetStatus()->state = kTarnelStateSaveFailed;
    facade->GetStatus()->result = kTarnelResultSaveFailed;
    std::snprintf(facade->GetStatus()->errorText, sizeof facade->GetStatus()->errorText, "read-only file system");
    // The HUD learns of the failure by reading the status, so state, result and text are filled in
    // before this call.
    hud->OnStartupState();
    EXPECT_TRUE(Open(kLayoutMain01)->IsInputEnabled());
    // The reason, in words and without an error number.
    auto* dialog = Open<LoDialog>(kLayoutDialog);
    ASSERT_NE(dialog, nullptr);
    // The facade's text is made into a sentence: "read-only file system" gets a capital and a full
    // stop and follows the fixed first sentence.
    EXPECT_EQ(std::string(dialog->GetText()->GetText()), "The park could not be saved. Read-only file system.");
}

TEST_F(LoPauseTest, ASaveNameLongerThanItsRecordIsRefused)
{
    const std::string fits(66, 'a');
    const std::string longer(67, 'a');
    // One character too many is refused before anything changes, so the menu keeps its state and
    // its input, and the shorter name is still accepted afterwards.
    EXPECT_FALSE(g_pHudPause->SaveAs(longer.c_str()));
    EXPECT_EQ(g_pHudPause->GetState(), kPauseMenu);
    EXPECT_TRUE(menu->IsInputEnabled());
    EXPECT_EQ(log.Count("HudPause: the save name is longer than 66 characters"), 1);
    EXPECT_TRUE(g_pHudPause->SaveAs(fits.c_str()));
    EXPECT_STREQ(g_pHudPause->GetSaveName(), fits.c_str());
}

// Escape closes the screen the menu opened, as its button pressed again
// does; with only the menu open it closes the menu as the bar's pause
// button does, and the game goes on.
TEST_F(LoPauseTest, TheCancelKeyClosesTheScreenTheMenuOpenedThenTheMenu)
{
    game->SetKeyBinding(kShortcutCancel, 27);
    struct Case {
        int button;
        int type;
    };
    // Each case pairs a button with the layout type that it opens.
    const Case cases[] = {
        {kPauseButtonOptions, kLayoutOptions},
        {kPauseButtonScreenshot, kLayoutScreenshot},
        {kPauseButtonLoad, kLayoutLoadGame},
        {kPauseButtonSave, kLayoutSaveGame},
    };
    for (const Case& c : cases) {
        ClickObject(Button(c.button));
        Frame();
        ASSERT_TRUE(layouts().IsTypeOpen(c.type)) << c.type;
        hud->OnKeyDown(27, 0);
        // The frames give the screen time to go completely, as the check wants the type no longer
        // open.
        Frames(30);
        EXPECT_FALSE(layouts().IsTypeOpen(c.type)) << c.type;
        // Back at the bare menu, which is also where the next round has to start.
        EXPECT_EQ(g_pHudPause->GetState(), kPauseMenu) << c.type;
    }
    hud->OnKeyDown(27, 0);
    Frames(30);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutPause));
    EXPECT_EQ(g_pHudPause, nullptr);
    EXPECT_FALSE(game->paused);
    // The next Escape has no menu to close and opens none.
    hud->OnKeyDown(27, 0);
    Frames(30);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutPause));
}

// The quit question stands over the menu: Escape answers it no first, then
// closes the menu.
TEST_F(LoPauseTest, TheCancelKeyAnswersTheQuitQuestionBeforeItClosesTheMenu)
{
    game->SetKeyBinding(kShortcutCancel, 27);
    ClickObject(Button(kPauseButtonQuit));
    Frame();
    ASSERT_NE(Open(kLayoutDialogYesNo), nullptr);
    hud->OnKeyDown(27, 0);
    Frames(30);
    EXPECT_EQ(Open(kLayoutDialogYesNo), nullptr);
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutPause));
    // The enabled button shows that the key gave the answer no and did not merely hide the
    // question.
    EXPECT_TRUE(Button(kPauseButtonQuit)->IsEnabled());
    hud->OnKeyDown(27, 0);
    Frames(30);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutPause));
    EXPECT_FALSE(game->paused);
}

namespace {
using LoPauseEditorTest = ScreenTest;
} // namespace

TEST_F(LoPauseEditorTest, TheWorkspaceEditorsLoadAndSaveOpenTheWorkspaceScreens)
{
    hud->ShowEditorHud();
    // Set before the menu is created, so that the menu finds the workspace state when it chooses
    // its buttons.
    facade->GetStatus()->state = kTarnelStateDesignWorkspace;
    layouts().Create(kLayoutPause, false);
    auto* menu = Open<LoPause>(kLayoutPause);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsEditorVariant());
    EXPECT_EQ(menu->GetButton(kPauseButtonLoad), nullptr);
    EXPECT_EQ(menu->GetButton(kPauseButtonSave), nullptr);
    ASSERT_NE(menu->GetButton(kPauseButtonLoadWorkspace), nullptr);
    ClickObject(menu->GetButton(kPauseButtonLoadWorkspace));
    EXPECT_NE(Open(kLayoutEditorLoad), nullptr);
    // In the editor the open screen is tracked by the menu itself, not by the game's pause object.
    EXPECT_EQ(menu->GetEditorState(), kPauseEditorLoadWorkspace);
    ClickObject(menu->GetButton(kPauseButtonSaveWorkspace));
    Frame();
    EXPECT_NE(Open(kLayoutEditorSave), nullptr);
    // Saving replaced loading without a second press on the load button: the editor's menu too
    // keeps one screen open at a time.
    EXPECT_EQ(Open(kLayoutEditorLoad), nullptr);
    EXPECT_EQ(menu->GetEditorState(), kPauseEditorSaveWorkspace);
    // Escape closes the open one, as its button pressed again does.
    game->SetKeyBinding(kShortcutCancel, 27);
    ClickObject(menu->GetButton(kPauseButtonLoadWorkspace));
    ASSERT_NE(Open(kLayoutEditorLoad), nullptr);
    hud->OnKeyDown(27, 0);
    Frames(30);
    EXPECT_EQ(Open(kLayoutEditorLoad), nullptr);
    EXPECT_EQ(menu->GetEditorState(), kPauseEditorNone);
    // Then the bare menu goes, as the editor bar's pause button takes it.
    hud->OnKeyDown(27, 0);
    Frames(30);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutPause));
}

TEST_F(LoPauseEditorTest, TheLandscapeEditorsMenuAndARefusedSave)
{
    hud->ShowEditorHud();
    facade->GetStatus()->state = kTarnelStateScenarioEditor;
    facade->canSaveLandscape = false;
    layouts().Create(kLayoutPause, false);
    auto* menu = Open<LoPause>(kLayoutPause);
    ASSERT_NE(menu->GetButton(kPauseButtonSave), nullptr);
    EXPECT_FLOAT_EQ(menu->GetPanel()->GetHeight(), 104.0f);
    ClickObject(menu->GetButton(kPauseButtonSave));
    // The facade refuses the save, so a warning comes up in place of a save screen and the menu
    // records none as open.
    EXPECT_NE(Open(kLayoutWarning), nullptr);
    EXPECT_EQ(menu->GetEditorState(), kPauseEditorNone);
}

TEST_F(LoPauseEditorTest, WithALandscapeSaveOpenOnlyOptionsAndQuitShow)
{
    hud->ShowEditorHud();
    // The save screen has to be open before the menu is created, since the check is on the buttons
    // the menu is built with.
    layouts().AdoptLayout(new RecordingLayout(), kLayoutEditorSaveLandscape, false);
    layouts().Create(kLayoutPause, false);
    auto* menu = Open<LoPause>(kLayoutPause);
    EXPECT_FLOAT_EQ(menu->GetPanel()->GetHeight(), 54.0f);
    EXPECT_NE(menu->GetButton(kPauseButtonOptions), nullptr);
    EXPECT_NE(menu->GetButton(kPauseButtonQuit), nullptr);
    for (int button : {kPauseButtonLoad, kPauseButtonSave, kPauseButtonLoadWorkspace, kPauseButtonSaveWorkspace})
        EXPECT_EQ(menu->GetButton(button), nullptr) << button;
}
