// The editor HUD with a fake facade: step screens, file requests waiting for
// their screens, leaving, taps, and refused steps.
#include <string>

#include "hud/facade/TarnelState.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/huds/HudEditor.h"
#include "hud_test_env.h"
#include "recording_layout.h"

// Steps the editor HUD frame by frame over a fake game and checks which screens open, which file
// calls land in game->files and when the editor is left. A file request sets a state, and a later
// frame carries it out once the screens in its way are gone. The tests therefore take turns
// between making requests, running frames and closing screens. The current step is read from
// game->editor.step, which the tests set directly.
class HudEditorTest : public HudTest {
protected:
    // No frame runs here, so a test can still change the step before the first Frame opens that
    // step's screen.
    void SetUp() override
    {
        HudTest::SetUp();
        game->GetStatus()->state = kTarnelStateScenarioEditor;
        game->editor.step = 0;
        hud->ShowEditorHud();
    }
    HudEditor& Editor() { return *hud->GetEditorHud(); }
    // The layout manager owns the screen from AdoptLayout on and deletes it in a layout update
    // after MarkClosed. The returned pointer must not be used after that frame.
    RecordingLayout* Screen(int type, int layoutClass = kLayoutClassPlain)
    {
        auto* screen = new RecordingLayout();
        screen->hit = false;
        screen->SetLayoutClass(layoutClass);
        return static_cast<RecordingLayout*>(layouts().AdoptLayout(screen, type, false));
    }
    // Press and release each get a frame of their own, so the editor sees them in two separate
    // updates.
    void Tap(float x, float y)
    {
        const int slot = Touch(x, y);
        Frame();
        Lift(slot);
        Frame();
    }
};

TEST_F(HudEditorTest, EachStepOpensItsScreen)
{
    // Type 0 means no screen, for step 8 as for the invalid step -1. The last two numbers are the
    // screen's arguments and argumentCount says how many count: step 5 passes just the 1, step 7
    // passes -1 twice.
    struct Case {
        int step;
        EditorStepScreen screen;
    } cases[] = {{0, {kLayoutEditorObject, 0, 0, 0}},         {1, {kLayoutEditorLandscape, 0, 0, 0}},
                 {5, {kLayoutEditorSaveLandscape, 1, 1, 0}},  {6, {kLayoutEditorTrackDesigner, 0, 0, 0}},
                 {7, {kLayoutRideDesign, 2, -1, -1}},         {8, {0, 0, 0, 0}},
                 {-1, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        const EditorStepScreen screen = EditorStepScreenFor(c.step);
        EXPECT_EQ(screen.type, c.screen.type) << c.step;
        EXPECT_EQ(screen.argumentCount, c.screen.argumentCount) << c.step;
        EXPECT_EQ(screen.a, c.screen.a) << c.step;
        EXPECT_EQ(screen.b, c.screen.b) << c.step;
    }
    // Entering the editor at step 5 asks for the landscape's save screen
    // (made with 1); step 8 asks for nothing but the editor's bar.
    game->editor.step = 5;
    Frame();
    EXPECT_EQ(OpenCount(kLayoutEditorMain01), 1);
    // After one frame the screen may be only asked for or already open. The sum accepts either,
    // but not both and not neither.
    EXPECT_EQ(Asked(kLayoutEditorSaveLandscape) + OpenCount(kLayoutEditorSaveLandscape), 1);
    EXPECT_NE(Editor().GetView(), nullptr);
    const int asked = Asked();
    // Enters the editor anew, and the old screens are closed by hand so that they cannot be
    // counted again. At step 8 the bar comes back while the number of screens asked for stays put.
    hud->ShowEditorHud();
    layouts().CloseType(kLayoutEditorMain01);
    layouts().CloseType(kLayoutEditorSaveLandscape);
    game->editor.step = 8;
    Frame();
    EXPECT_EQ(OpenCount(kLayoutEditorMain01), 1);
    EXPECT_EQ(Asked(), asked);
}

TEST_F(HudEditorTest, ASaveWaitsForItsScreenThenSavesAndIsDoneThatFrame)
{
    Frame();
    // A second save screen, put there by the test at step 0, is what the request has to wait for:
    // three frames pass without a save.
    RecordingLayout* saveScreen = Screen(kLayoutEditorSaveLandscape);
    Editor().RequestSaveLandscape("Heathrow Dell");
    EXPECT_EQ(Editor().GetFileState(), kEditorSaveLandscape);
    Frames(3);
    EXPECT_TRUE(game->files.empty());
    saveScreen->MarkClosed();
    // The editor updates before the layouts, so in this frame it still finds the closed screen.
    // Only the next frame sees it gone and saves.
    Frame();   // deleted in this frame's layout update, after the editor's
    EXPECT_TRUE(game->files.empty());
    Frame();
    EXPECT_EQ(game->files, std::vector<std::string>{"save landscape Heathrow Dell"});
    // This save finishes within the call, so there is no running state to wait in. The saving
    // indicator outlives it and still shows.
    EXPECT_EQ(Editor().GetFileState(), kEditorIdle);
    EXPECT_TRUE(g_pHudResourceManager->IsSavingShown());
}

TEST_F(HudEditorTest, LeavingWaitsForTheBarEveryWindowAndTheSavingIndicator)
{
    Frame();
    RecordingLayout* bar = Screen(kLayoutEditorMain01);
    // The bar is closed in the call itself, but leaving goes on over the following frames.
    Editor().BeginQuit();
    EXPECT_EQ(Editor().GetFileState(), kEditorLeaving);
    EXPECT_TRUE(bar->IsClosed());
    // Opened after the quit began, and it holds the editor back all the same: the windows are
    // looked at each time, not just once at the start.
    RecordingLayout* window = Screen(kLayoutInfoSign, kLayoutClassInfo);
    g_pHudResourceManager->ShowSavingIndicator();
    Frames(3);
    EXPECT_NE(hud->GetEditorHud(), nullptr);
    window->MarkClosed();
    Frames(3);
    EXPECT_NE(hud->GetEditorHud(), nullptr);   // the saving indicator still shows
    hud->OnSystemEvent(kSystemEventFileDone);  // it goes with the end of the save
    Frames(2);
    // From here on Editor() would dereference null, so the checks go through hud.
    EXPECT_EQ(hud->GetEditorHud(), nullptr);
    EXPECT_NE(hud->GetFrontend(), nullptr);
    EXPECT_EQ(game->files, std::vector<std::string>{"title park"});
}

// Save and leave: when the save fails the player stays in the editor, at the
// step they were at, with its screens open again and the reason shown; when
// it ends well the editor is left.
TEST_F(HudEditorTest, AFailedSaveAndLeaveKeepsThePlayerInTheEditor)
{
    // The failing round comes first because it leaves the editor in place for the second one; the
    // successful round ends it.
    for (const bool fails : {true, false}) {
        game->files.clear();
        game->editor.step = 5;
        Frame();
        ASSERT_EQ(OpenCount(kLayoutEditorMain01), 1);
        ASSERT_EQ(OpenCount(kLayoutEditorSaveLandscape), 1);
        Editor().RequestSaveLandscapeAndQuit("Heathrow Dell");
        EXPECT_EQ(OpenCount(kLayoutEditorMain01), 0) << "the screens close for leaving";
        EXPECT_EQ(OpenCount(kLayoutEditorSaveLandscape), 0);
        Frames(3);
        // Save and leave makes a different call from a plain save and then stays in
        // kEditorMarkedSaveRunning until the game reports the outcome.
        ASSERT_EQ(game->files, std::vector<std::string>{"save marked Heathrow Dell"});
        ASSERT_EQ(Editor().GetFileState(), kEditorMarkedSaveRunning);
        game->GetStatus()->state = fails ? kTarnelStateSaveFailed : kTarnelStateSaveDone;
        game->GetStatus()->result = fails ? kTarnelResultSaveFailed : kTarnelResultOk;
        // The outcome is taken from the status during this call, so state and result are set
        // before it, and the state goes back to the editor only after it.
        hud->OnStartupState();
        game->GetStatus()->state = kTarnelStateScenarioEditor;   // the facade is back in the editor
        Frames(3);
        if (fails) {
            ASSERT_NE(hud->GetEditorHud(), nullptr);
            EXPECT_EQ(Editor().GetFileState(), kEditorIdle);
            EXPECT_EQ(OpenCount(kLayoutEditorMain01), 1) << "the editor's screens are back";
            EXPECT_EQ(OpenCount(kLayoutEditorSaveLandscape), 1) << "at the step it was at";
            EXPECT_NE(Editor().GetView(), nullptr);
            EXPECT_EQ(layouts().CountType(kLayoutDialog), 1) << "the reason";
            // Clears the dialog and both screens and enters the editor again, so the next round's
            // counts start from one bar and one save screen.
            layouts().CloseType(kLayoutDialog);
            layouts().CloseType(kLayoutEditorMain01);
            layouts().CloseType(kLayoutEditorSaveLandscape);
            Frame();
            hud->ShowEditorHud();
        } else {
            EXPECT_EQ(hud->GetEditorHud(), nullptr) << "the editor is left";
            EXPECT_NE(hud->GetFrontend(), nullptr);
        }
    }
}

TEST_F(HudEditorTest, ARequestWaitsForTheLoadUnderWayToEnd)
{
    Frame();
    Editor().RequestLoadLandscape("Marsh Flats", 2);
    Frame();
    EXPECT_EQ(game->files, std::vector<std::string>{"load landscape Marsh Flats"});
    EXPECT_EQ(Editor().GetFileState(), kEditorLandscapeLoading);
    // A save asked for now would hide the load's end: it waits.
    Editor().RequestSaveWorkspace("Later");
    EXPECT_EQ(Editor().GetFileState(), kEditorLandscapeLoading);
    EXPECT_TRUE(Editor().HasDeferredRequest());
    Frame();
    EXPECT_EQ(Editor().GetFileState(), kEditorLandscapeLoading);
    Editor().OnLoadFinished();
    EXPECT_EQ(Editor().GetFileState(), kEditorIdle);
    // The first frame after the load takes up the kept request, and the frame after that performs
    // the save.
    Frame();
    EXPECT_FALSE(Editor().HasDeferredRequest());
    Frame();
    EXPECT_EQ(game->files.back(), "save workspace Later");
}

TEST_F(HudEditorTest, ANameTooLongIsRefusedWhole)
{
    Frame();
    // kEditorNameSize includes the terminating zero, so this name is one character too long and
    // the one below, a character shorter, just fits. A refused name leaves the state idle; cutting
    // it instead could name another file.
    const std::string name(kEditorNameSize, 'w');
    Editor().RequestSaveLandscape(name.c_str());
    Editor().RequestLoadPark(name.c_str(), 0);
    EXPECT_EQ(Editor().GetFileState(), kEditorIdle);
    const std::string fits(kEditorNameSize - 1, 'w');
    Editor().RequestSaveLandscape(fits.c_str());
    EXPECT_EQ(Editor().GetSaveName(), fits);
}

TEST_F(HudEditorTest, ATappedRideOpensItsWindowOnlyInTheTrackDesigner)
{
    // The fake game reports ride 4 under every tap, so only the step decides whether a window
    // opens.
    game->pick.state = 1;
    game->pick.subjectCode = MakeThingRef(kThingRide, 4);
    game->pick.subjectKind = kThingRide;
    struct Case {
        int step;
        int opened;
    } cases[] = {{1, 0}, {6, 1}};
    for (const Case& c : cases) {
        game->editor.step = c.step;
        Frame();
        // The landscape step's map would lie under the tap.
        layouts().CloseType(kLayoutMap);
        Frames(2);
        // Counted as a difference, because a window opened by an earlier row may still be there.
        const int asked = OpenCount(kLayoutInfoRide);
        Tap(300.0f, 200.0f);
        Frame();
        EXPECT_EQ(OpenCount(kLayoutInfoRide) - asked, c.opened) << c.step;
        // Holds in both rows: the landscape step also asks what lies under the tap, and then opens
        // no ride window.
        EXPECT_EQ(game->picks.back().mask, kPickEditorTap);
    }
    // A tap that turned into a drag opens nothing.
    const int asked = OpenCount(kLayoutInfoRide);
    const int slot = Touch(300.0f, 200.0f);
    // Moving 40 units before the lift is enough to make it a drag, even in the track designer,
    // where a tap would open the ride.
    MoveTouch(slot, 340.0f, 200.0f);
    Lift(slot);
    Frame();
    EXPECT_EQ(OpenCount(kLayoutInfoRide), asked);
}

TEST_F(HudEditorTest, ARefusedStepShowsItsTextForTwoSeconds)
{
    Frame();
    game->nextStepAllowed = false;
    std::snprintf(game->editor.errorText, sizeof game->editor.errorText, "%s", "The park needs an entrance");
    Editor().NextStep();
    EXPECT_EQ(game->editor.step, 0);
    HudLayout* warning = layouts().FindType(kLayoutWarning);
    ASSERT_NE(warning, nullptr);
    // Eight frames of 0.25 s add up to exactly 2.0 s and the warning still stands; the next 0.01 s
    // starts its closing.
    Frames(8, 0.25f);   // two seconds shown
    EXPECT_EQ(warning->GetAnimState(), kAnimIdle);
    Frame(0.01f);
    EXPECT_EQ(warning->GetAnimState(), kAnimClose);   // then it fades out
    game->nextStepAllowed = true;
    // Step and screen both change inside the call, with no frame between.
    Editor().NextStep();
    EXPECT_EQ(game->editor.step, 1);
    EXPECT_EQ(OpenCount(kLayoutEditorLandscape), 1);
}

TEST_F(HudEditorTest, WithThePointerAndTouchInputOnTouchesDoNotReachTheEditor)
{
    game->touchScreen = false;
    hud->SetPointerInterface(false);
    // The flag works against its first impression: with touch input enabled the editor gets no
    // tap, with it disabled the touch does arrive.
    struct Case {
        bool touchInput;
        bool reaches;
    } cases[] = {{true, false}, {false, true}};
    // The first step's window would take the touch for itself.
    Frame();
    layouts().CloseType(kLayoutEditorObject);
    Frames(2);
    for (const Case& c : cases) {
        hud->SetTouchInputEnabled(c.touchInput);
        const int slot = Touch(300.0f, 200.0f);
        // Read between the press and the next frame, while a tap that reached the editor is still
        // pending.
        EXPECT_EQ(Editor().IsTapPending(), c.reaches) << c.touchInput;
        Lift(slot);
        Frame();
    }
}
