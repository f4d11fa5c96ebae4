// The editor's bar through the GUI toolkit with the fake facade: the step's
// name and buttons, their fades, the pause button's hold in the track
// designer, the speed indicator, a chosen speed, and a refused step.
#include <cstdio>
#include <string>

#include "core/sim/editor.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "help_rows.h"
#include "hud/facade/TarnelState.h"
#include "hud/huds/HudEditor.h"
#include "screen_test_env.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/controls/LoPause.h"
#include "screens/controls/LoSpeedSelector.h"
#include "screens/editors/LoEditorMain01.h"

namespace {
// Each test writes the step and state into the fake facade, runs frames so that the bar reads
// them, then checks the bar or what its buttons wrote back to the facade.
class EditorBarTest : public ScreenTest {
protected:
    // The facade is filled in before the editor's HUD is shown, so its first frame already sees
    // the right step and state. Tests may call this again in a loop to start over with another
    // step.
    void StartEditor(int step, uint8_t state = kTarnelStateScenarioEditor)
    {
        facade->GetStatus()->state = state;
        facade->editor.step = step;
        facade->editor.result = 1;
        hud->ShowEditorHud();
        Frame();
    }
    LoEditorMain01* Bar() { return Open<LoEditorMain01>(kLayoutEditorMain01); }
    std::string Id(GUIObject* object) { return object->GetID(); }
    // The bar's icons take their size from the interface sheet, which the
    // tests draw without: the toolkit's events are posted as a touch would.
    void Press(GUIObject* object)
    {
        // A failed ASSERT leaves this helper only, not the test that called it, so the null check
        // is repeated in Release().
        ASSERT_NE(object, nullptr);
        gui().PostEvent(object, kGUIEventPressed);
    }
    void Release(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        gui().PostEvent(object, kGUIEventReleased);
        // Release() runs a frame and Press() does not. In Tap() both events therefore fall in the
        // same frame, while HoldPause() puts its time between them.
        Frame();
    }
    void Tap(GUIObject* object)
    {
        Press(object);
        Release(object);
    }
    // A press on the pause button held for a time, then let go.
    void HoldPause(float seconds)
    {
        Frame();
        Press(Bar()->GetPauseButton());
        // A frame of zero length lets the bar notice the press without adding time, so the hold
        // lasts exactly the seconds given to the next frame.
        Frame(0.0f);
        Frame(seconds);
        Release(Bar()->GetPauseButton());
    }
};
} // namespace

TEST_F(EditorBarTest, EachStepHasItsTitleAndButtonNames)
{
    struct Case {
        int step;
        const char* title;
        const char* back;   // null: no back button
        const char* next;
    } cases[] = {
        {0, "HUD_EDITOR_OBJECT_SELECTION", nullptr, "EditObjectNext"},
        {1, "HUD_EDITOR_LANDSCAPE_EDITOR", "EditLandscapeBack", "EditLandscapeNext"},
        {2, "HUD_EDITOR_INVENTION_LIST", "EditInventionBack", "EditInventionNext"},
        {3, "HUD_EDITOR_OPTIONS_SELECTION", "EditOptionsBack", "EditOptionsNext"},
        {4, "HUD_EDITOR_OBJECTIVE_SELECTION", "EditObjectiveBack", "EditObjectiveNext"},
        {5, "HUD_EDITOR_SAVE_SCENARIO", "EditSaveScenarioBack", nullptr},
        {6, "HUD_EDITOR_TRACK_DESIGNER", "EditLandscapeBack", nullptr},
        {7, "HUD_EDITOR_TRACK_MANAGER", "NO ID SET!", nullptr},
    };
    StartEditor(0);
    for (const Case& c : cases) {
        facade->editor.step = c.step;
        // Twenty frames let the fades finish; the alpha checks below compare with exactly 0 and 1.
        Frames(20);
        LoEditorMain01* bar = Bar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(std::string(bar->GetTitle()->GetText()), Text(c.title)) << c.step;
        EXPECT_EQ(bar->IsBackShown(), c.back != nullptr) << c.step;
        EXPECT_EQ(bar->IsNextShown(), c.next != nullptr) << c.step;
        EXPECT_EQ(bar->GetBackButton()->IsEnabled(), c.back != nullptr) << c.step;
        EXPECT_EQ(bar->GetNextButton()->IsEnabled(), c.next != nullptr) << c.step;
        // The name is compared only when the button shows, since the table gives none for a hidden
        // one.
        if (c.back != nullptr) {
            EXPECT_EQ(Id(bar->GetBackButton()), c.back) << c.step;
        }
        if (c.next != nullptr) {
            EXPECT_EQ(Id(bar->GetNextButton()), c.next) << c.step;
        }
        EXPECT_EQ(bar->GetBackButton()->GetMasterAlpha(), c.back != nullptr ? 1.0f : 0.0f) << c.step;
        EXPECT_EQ(bar->GetNextButton()->GetMasterAlpha(), c.next != nullptr ? 1.0f : 0.0f) << c.step;
    }
    // A step the game does not name says so, with its number; the next button shows.
    facade->editor.step = 9;
    Frames(20);
    char unknown[64];
    std::snprintf(unknown, sizeof unknown, Text("HUD_EDITOR_UNKNOWN_STAGE").c_str(), 9);
    EXPECT_EQ(std::string(Bar()->GetTitle()->GetText()), unknown);
    // The title and the expected text come from the same format, so they would match even if it
    // left the number out. This checks that the 9 is really there.
    EXPECT_NE(std::string(unknown).find('9'), std::string::npos);
    EXPECT_TRUE(Bar()->IsNextShown());
}

TEST_F(EditorBarTest, TheTrackDesignersObjectStepNamesItsNextButtonApart)
{
    StartEditor(0, kTarnelStateDesignWorkspace);
    Frame();
    // The same step 0 in the scenario editor is named EditObjectNext, so the name depends on the
    // state as well as the step.
    EXPECT_EQ(Id(Bar()->GetNextButton()), "EditObjectTrackNext");
    EXPECT_FALSE(Bar()->IsBackShown());
}

TEST_F(EditorBarTest, AScenarioFromASavedParkShowsBackOnlyAwayFromItsObjective)
{
    StartEditor(4);
    facade->editor.backRefused = 1;
    // With backRefused set, the back button hides at step 4 alone. Step 0 shows it here, though
    // without the flag it has none.
    for (int step : {4, 5, 0}) {
        facade->editor.step = step;
        Frame();
        EXPECT_EQ(Bar()->IsBackShown(), step != 4) << step;
    }
}

TEST_F(EditorBarTest, TheButtonsFadeOnlyWhenTheyComeOrGo)
{
    StartEditor(1);
    Frames(30);
    // The pointer is kept through all the steps below: the bar renames and fades one button and
    // does not build a new one for each step.
    GUIButtonIcon* back = Bar()->GetBackButton();
    EXPECT_FLOAT_EQ(back->GetMasterAlpha(), 1.0f);
    // From step 1 to 2 the back button stays: no fade starts again.
    facade->editor.step = 2;
    Frame();
    // A fade started again by the change of step would have taken the alpha below 1 in this frame.
    EXPECT_FLOAT_EQ(back->GetMasterAlpha(), 1.0f);
    EXPECT_EQ(Id(back), "EditInventionBack");
    // To step 0 it fades out and cannot be pressed.
    facade->editor.step = 0;
    Frame();
    // A tenth of a second falls inside the fade, so the alpha is strictly between 0 and 1. The
    // button must already be disabled then, or a tap on its fading picture would still count.
    Frame(0.1f);
    EXPECT_LT(back->GetMasterAlpha(), 1.0f);
    EXPECT_GT(back->GetMasterAlpha(), 0.0f);
    EXPECT_FALSE(back->IsEnabled());
    Frames(30);
    EXPECT_FLOAT_EQ(back->GetMasterAlpha(), 0.0f);
}

TEST_F(EditorBarTest, TheStepButtonsAskTheEditorForAStepAndUnpause)
{
    StartEditor(1);
    // The game starts out paused so that the tap has something to undo.
    facade->paused = true;
    Tap(Bar()->GetNextButton());
    EXPECT_EQ(facade->editor.step, 2);
    EXPECT_FALSE(facade->paused);
    Frames(20);
    Tap(Bar()->GetBackButton());
    EXPECT_EQ(facade->editor.step, 1);
}

TEST_F(EditorBarTest, ARefusedStepShowsTheGamesReasonAndStays)
{
    StartEditor(1);
    // The fake facade turns the step down and leaves its reason in errorText, which the bar has to
    // pass on as a warning while the step stays at 1.
    facade->nextStepAllowed = false;
    std::snprintf(facade->editor.errorText, sizeof facade->editor.errorText, "%s", "The park has no entrance");
    Tap(Bar()->GetNextButton());
    EXPECT_EQ(facade->editor.step, 1);
    EXPECT_NE(layouts().FindType(kLayoutWarning), nullptr);
}

TEST_F(EditorBarTest, AHoldOnPauseInTheTrackDesignerOpensOnlyTheSpeedPopUp)
{
    StartEditor(6, kTarnelStateDesignWorkspace);
    // 0.31 seconds is enough to count as a hold, while the 0.1 used for taps elsewhere is not. The
    // release after a hold must not pause as well, hence the checks on the pause screen and the
    // flag.
    HoldPause(0.31f);
    EXPECT_NE(Open(kLayoutSpeedSelector), nullptr);
    EXPECT_EQ(Open(kLayoutPause), nullptr);
    EXPECT_FALSE(facade->paused);
    // A hold left pending would open the pop-up again with no finger down.
    EXPECT_FALSE(Bar()->IsHoldPending());
}

TEST_F(EditorBarTest, AShortTapPausesAndInTheTrackDesignerAlsoOpensTheSpeedPopUp)
{
    for (uint8_t state : {kTarnelStateScenarioEditor, kTarnelStateDesignWorkspace}) {
        StartEditor(state == kTarnelStateDesignWorkspace ? 6 : 1, state);
        HoldPause(0.1f);
        EXPECT_NE(Open(kLayoutPause), nullptr) << int(state);
        EXPECT_TRUE(facade->paused) << int(state);
        // The tap pauses in both editors; the speed pop-up comes with it in the track designer
        // alone.
        EXPECT_EQ(Open(kLayoutSpeedSelector) != nullptr, state == kTarnelStateDesignWorkspace) << int(state);
        Frame();
        EXPECT_FALSE(Bar()->GetPauseButton()->GetToggleState());   // the off look marks the pause
        // A second tap closes the pause screen and unpauses.
        Tap(Bar()->GetPauseButton());
        Frame();
        EXPECT_EQ(Open(kLayoutPause), nullptr) << int(state);
        EXPECT_FALSE(facade->paused) << int(state);
    }
}

// Quitting from the pause menu leaves the editor whole: its bar, the step's
// screen (the track designer's corner controls, the designs manager's
// window) and the speed pop-up go with it, before the front end shows.
TEST_F(EditorBarTest, QuittingFromThePauseMenuClosesTheEditorsScreensBeforeTheFrontEnd)
{
    // The last field is the screen that the step opens by itself, which has to go together with
    // the bar.
    struct Case {
        int step;
        uint8_t state;
        int screen;
    } cases[] = {{6, kTarnelStateDesignWorkspace, kLayoutEditorTrackDesigner},
                 {7, kTarnelStateThirdEditor, kLayoutRideDesign}};
    for (const Case& c : cases) {
        StartEditor(c.step, c.state);
        Frame();
        ASSERT_NE(Open(c.screen), nullptr) << c.step;
        // A short hold counts as a tap and brings up the pause menu; in the track designer it also
        // opens the speed pop-up, so that one has to be cleared away too.
        HoldPause(0.1f);
        auto* menu = Open<LoPause>(kLayoutPause);
        ASSERT_NE(menu, nullptr) << c.step;
        Tap(menu->GetButton(kPauseButtonQuit));
        auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
        ASSERT_NE(question, nullptr) << c.step;
        Tap(question->GetYesButton());
        // Thirty frames give every screen time to finish closing before the list is checked.
        Frames(30);
        const int gone[] = {kLayoutEditorMain01, c.screen, kLayoutSpeedSelector, kLayoutPause};
        for (int type : gone)
            EXPECT_EQ(Open(type), nullptr) << c.step << " " << type;
        EXPECT_EQ(hud->GetEditorHud(), nullptr) << c.step;
        // Quitting starts from a paused game, so the pause has to be lifted on the way out or it
        // would carry over.
        EXPECT_FALSE(facade->paused) << c.step;
    }
}

TEST_F(EditorBarTest, AHoldInTheScenarioEditorIsAPlainTap)
{
    StartEditor(1);
    // Half a second is well past the 0.31 that opens the pop-up in the track designer, so the time
    // held is not what makes the difference here.
    HoldPause(0.5f);
    EXPECT_EQ(Open(kLayoutSpeedSelector), nullptr);
    EXPECT_NE(Open(kLayoutPause), nullptr);
}

TEST_F(EditorBarTest, MovingOffThePauseButtonEndsTheHold)
{
    StartEditor(6, kTarnelStateDesignWorkspace);
    Frame();
    // The touch gives MoveTouch() a finger to move, while the press on the button is posted apart
    // from it. The hold needs both, since it ends when the finger leaves the button.
    const Vector2 at = Centre(Bar()->GetBar());
    const int slot = Touch(at.x, at.y);
    Press(Bar()->GetPauseButton());
    Frame(0.0f);
    EXPECT_TRUE(Bar()->IsHoldPending());
    MoveTouch(slot, at.x - 200.0f, at.y + 200.0f);
    Frame(0.0f);
    EXPECT_FALSE(Bar()->IsHoldPending());
    // The wait is longer than a full hold, so the pop-up stays away because the hold was dropped
    // and not because its time was too short.
    Frame(0.5f);
    EXPECT_EQ(Open(kLayoutSpeedSelector), nullptr);
    Lift(slot);
    Frame();
}

TEST_F(EditorBarTest, TheSpeedIndicatorHidesAtSpeedZeroAndOnTheFirstStepElseBlinks)
{
    StartEditor(0);
    // Speed 2 shows the indicator on later steps, so at step 0 the step alone hides it. The next
    // check turns this round, with step 1 and speed 0.
    facade->speed = 2;
    Frame(0.1f);
    EXPECT_FALSE(Bar()->GetSpeedIndicator()->GetCanDraw());
    facade->editor.step = 1;
    facade->speed = 0;
    Frame(0.1f);
    EXPECT_FALSE(Bar()->GetSpeedIndicator()->GetCanDraw());
    EXPECT_FALSE(Bar()->GetSpeedArea()->GetCanDraw());
    // The blink is timed from when the indicator appears. If the hidden frames before counted too,
    // the next frame would end at 0.3 or later, in the dark part.
    facade->speed = 2;
    Frame(0.1f);   // 0.1 of the 0.4 period: shown
    GUIView* indicator = Bar()->GetSpeedIndicator();
    EXPECT_TRUE(indicator->GetCanDraw());
    EXPECT_EQ(indicator->GetDisplayedRegion(), 248);
    EXPECT_FLOAT_EQ(indicator->GetAlpha(), 1.0f);
    Frame(0.15f);   // 0.25: dark
    EXPECT_FLOAT_EQ(indicator->GetAlpha(), 0.0f);
    Frame(0.2f);    // past 0.4: again from 0
    EXPECT_FLOAT_EQ(indicator->GetAlpha(), 1.0f);
}

TEST_F(EditorBarTest, AChosenSpeedUnpausesAndKeepsTheStepsOwnSaveScreen)
{
    // Step 5 is the step that saves the scenario, so the save screen belongs to it and must stay.
    // At step 3 the same screen is a leftover and has to close.
    for (int step : {5, 3}) {
        StartEditor(step);
        facade->speed = 1;
        HoldPause(0.05f);   // the pause screen
        ASSERT_NE(Open(kLayoutPause), nullptr);
        auto* save = new ListeningLayout();
        save->hit = false;
        // The layout is handed over to the layouts, so the test does not delete it.
        layouts().AdoptLayout(save, kLayoutEditorSaveLandscape, false);
        // The selector is opened directly because a hold on the pause button does not open it in
        // the scenario editor.
        hud->OpenSpeedSelector(Bar()->GetPauseButton(), kEditorSpeedPopUp, 0);
        auto* speeds = Open<LoSpeedSelector>(kLayoutSpeedSelector);
        ASSERT_NE(speeds, nullptr);
        ClickObject(speeds->GetButton(3));
        Frame();
        EXPECT_EQ(facade->speed, 3) << step;
        EXPECT_FALSE(facade->paused) << step;
        EXPECT_EQ(Open(kLayoutPause), nullptr) << step;
        EXPECT_EQ(Open(kLayoutEditorSaveLandscape) != nullptr, step == 5) << step;
        // The pass at step 5 leaves the save screen open; if it stayed, the next pass would find
        // it and fail.
        layouts().CloseType(kLayoutEditorSaveLandscape);
        Frame();
    }
}

TEST_F(EditorBarTest, ThePauseShortcutActsAsTheButton)
{
    // Shortcut 9 is bound to key 19, and the key press below goes through that binding.
    game->SetKeyBinding(9, 19);
    StartEditor(2);
    Key(19);
    Frame();
    EXPECT_NE(Open(kLayoutPause), nullptr);
    EXPECT_TRUE(facade->paused);
}

// Every help row of the editor's bar names one of its buttons: every step
// of the scenario editor, and the track designer's first step.
TEST_F(EditorBarTest, HelpRowsOfTheEditorsBarNameItsButtons)
{
    // The bar renames its buttons from step to step, so the names are gathered over all steps
    // before the help rows are compared.
    std::set<std::string> seen;
    StartEditor(0);
    for (int step = 0; step <= 5; ++step) {
        facade->editor.step = step;
        Frames(20);
        CollectNames(gui(), seen);
    }
    // The editor is started again in the track designer's state because EditObjectTrackNext
    // appears only there.
    StartEditor(0, kTarnelStateDesignWorkspace);
    Frames(20);
    CollectNames(gui(), seen);
    // The rows without a button are joined into one string, so a failure prints their names.
    EXPECT_EQ(ListedNames(MissingHelpRows({"EditObject", "EditLandscape", "EditInvention", "EditOptions",
                                           "EditObjective", "EditSaveScenario"},
                                          seen)),
              "");
}
