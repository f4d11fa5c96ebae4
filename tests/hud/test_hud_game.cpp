// The in-game HUD, the park view overlay and the floating money texts with
// a fake facade: touches through the engine's slots, keys, wheel and
// buttons through the HUD manager, time as each frame's dt.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/huds/Hud3DView.h"
#include "hud/huds/HudFloatingInfo.h"
#include "hud/huds/HudGame.h"
#include "hud_test_env.h"
#include "recording_layout.h"

namespace {
// An information window that records the highlight it is given.
class RecordingInfoWindow : public RecordingLayout {
public:
    // A call with (0, 0) is not recorded, so the list holds just the highlights that name a place
    // and a test can count them.
    bool OnHighlight(int a, int b) override
    {
        if (a != 0 || b != 0)
            highlights.push_back({a, b});
        return false;
    }
    // The count alone matters: a test uses it to tell whether the window was raised again for a
    // tap.
    bool OnReselect(const void* /*pick*/) override
    {
        ++reselects;
        return false;
    }
    std::vector<std::pair<int, int>> highlights;
    int reselects = 0;
};

// A screen that covers the left half of the screen.
class LeftHalfScreen : public RecordingLayout {
public:
    // The edge belongs to the park: a point at x 239 is on the screen, one at 240 is beside it.
    bool HitTest(const Vector2& point) override { return point.x < 240.0f; }
};

// Builds a hit on the given thing. The two kind fields differ by one: subjectKind holds the
// thing's kind as it is, while kind holds one less. The fixed place (320, 288) is what the
// highlight test expects to get back, so the two have to change together.
PickResult PickOf(int kind, int index)
{
    PickResult pick{};
    pick.state = 1;
    pick.kind = kind - 1;
    pick.subjectCode = MakeThingRef(kind, index);
    pick.subjectKind = static_cast<uint8_t>(kind);
    pick.x = 320;
    pick.y = 288;
    return pick;
}
} // namespace

class HudGameTest : public HudTest {
protected:
    // The key bindings and the park's state are set before the HUD is shown, and the closing
    // Frame() lets the game view start and open its main bars. Tests therefore begin with a
    // running view.
    void SetUp() override
    {
        HudTest::SetUp();
        game->SetKeyBindings(kDefaultKeyBindings);
        game->GetStatus()->state = kTarnelStateParkGame;
        hud->ShowInGameHud();
        Frame();
    }
    // Game() and View() dereference the manager's pointers unchecked, so a test may call them only
    // while the in-game HUD exists, not after it has left for the front end.
    HudGame& Game() { return *hud->GetGameHud(); }
    Hud3DView& View() { return *Game().GetView(); }
    // A main bar that takes no touch, beside the real one: taps on the park
    // open windows only while a main bar is there.
    RecordingLayout* MainBar()
    {
        auto* bar = new RecordingLayout();
        bar->hit = false;
        return static_cast<RecordingLayout*>(layouts().AdoptLayout(bar, kLayoutMain01, false));
    }
    // The layout class makes the window count as an information window, and the owner is the
    // reference by which a tap finds the window already open for a thing. Both are set before the
    // layouts adopt it.
    template <typename T = RecordingLayout> T* InfoWindow(int type, uint64_t owner)
    {
        auto* window = new T();
        window->hit = false;
        window->SetLayoutClass(kLayoutClassInfo);
        window->SetOwnerData(owner);
        return static_cast<T*>(layouts().AdoptLayout(window, type, false));
    }
    // The game and the HUD manager each keep their own setting for touch or pointer, so both are
    // changed. Nothing switches them back within a test.
    void UsePointer()
    {
        game->touchScreen = false;
        hud->SetPointerInterface(false);
    }
    // The frame between press and release lets the HUD's update see the finger down, and the last
    // frame lets it act on the release.
    void Tap(float x, float y)
    {
        const int slot = Touch(x, y);
        Frame();
        Lift(slot);
        Frame();
    }
};

// In-game HUD -------------------------------------------------------------------------------------

TEST_F(HudGameTest, TheGameViewStartsWhenTheParkRunsWithItsBarsAskedFor)
{
    EXPECT_TRUE(Game().IsGameViewStarted());
    EXPECT_NE(g_pHud3DView, nullptr);
    // Both main bars opened once.
    EXPECT_EQ(OpenCount(kLayoutMain01), 1);
    EXPECT_EQ(OpenCount(kLayoutMain02), 1);
    // The bars are asked for when the view starts and not in every frame, so ten more frames leave
    // the count at one.
    Frames(10);
    EXPECT_EQ(OpenCount(kLayoutMain01), 1);
    // A view started again opens the bars that were closed.
    Game().CloseMainBars();
    // One frame is enough to remove the closed bars, and the running view does not open them again
    // by itself.
    Frame();
    EXPECT_EQ(OpenCount(kLayoutMain01), 0);
    Game().ResetGameView();
    Frame();
    EXPECT_EQ(OpenCount(kLayoutMain01), 1);
    EXPECT_EQ(OpenCount(kLayoutMain02), 1);
}

TEST_F(HudGameTest, AHeldFingerOpensTheMagnifierAndItsPointOpensTheThingBelowIt)
{
    MainBar();
    game->pick = PickOf(kThingPerson, 5);
    const int slot = Touch(300.0f, 200.0f);
    // Two quarters make exactly 0.5 s in a float. The hold has to be longer than that, so the
    // extra hundredth of a second opens the magnifier.
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutMag));   // 0.5 s: not yet
    Frame(0.01f);
    HudLayout* magnifier = layouts().FindType(kLayoutMag);   // just over: the magnifier opens
    ASSERT_NE(magnifier, nullptr);
    EXPECT_EQ(game->picks.back().mask, kPickMagnifier);
    // The magnifier picks too while it is open. Clearing its picks leaves those made by the
    // release, whose mask asks for things with a window.
    game->picks.clear();
    Lift(slot);
    ASSERT_FALSE(game->picks.empty());
    const auto& pick = game->picks.back();
    EXPECT_EQ(pick.mask, kPickInfo);
    EXPECT_FLOAT_EQ(pick.x, 300.0f);
    // The point looked at lies above the finger, which would otherwise cover it, so the reach,
    // scaled with the GUI, is taken off y while x stays the finger's.
    EXPECT_FLOAT_EQ(pick.y, 200.0f - kHudMagnifierReach * HudGUIScale());
    EXPECT_EQ(OpenCount(kLayoutInfoVisitor), 1);   // the guest's window
    // The magnifier is closed but no frame has run since, so its pointer can still be read here.
    EXPECT_TRUE(magnifier->IsClosed());
}

TEST_F(HudGameTest, ATapOpensTheGuestOrTheStaffWindowAndADragNothing)
{
    MainBar();
    // The pointer's left button too: a drag across the park is no click, so
    // its release opens nothing over a tool in use (the patrol tool).
    struct Case {
        bool pointer;
        bool staff;
        float move;
        int opened;   // the window's type, or -1
    } cases[] = {
        {false, false, 0.0f, kLayoutInfoVisitor},
        {false, true, 0.0f, kLayoutInfoStaff},
        {false, false, 40.0f, -1},
        {true, false, 0.0f, kLayoutInfoVisitor},
        {true, false, 40.0f, -1},
    };
    // The touch cases come first because UsePointer() lasts for the rest of the test; the pointer
    // cases have to stay at the end of the table.
    for (const Case& c : cases) {
        if (c.pointer)
            UsePointer();
        // Both windows are built.
        hud->CloseInfoWindows();
        // The closed windows go in this frame. The counts are taken after it, so that a window
        // from the case before is not mistaken for a new one.
        Frame();
        const int visitor = OpenCount(kLayoutInfoVisitor);
        const int staff = OpenCount(kLayoutInfoStaff);
        game->staff = c.staff;
        game->pick = PickOf(kThingPerson, 7);
        const int slot = Touch(300.0f, 200.0f);
        Frame();
        // The 40 points are moved between two frames, so the update sees the drag before the
        // release comes.
        if (c.move != 0.0f)
            MoveTouch(slot, 300.0f + c.move, 200.0f);
        Frame();
        Lift(slot);
        Frame();
        // The rise of both counts is added up: a tap must open one window and not one of each
        // type, and a drag none. The check on c.opened then tells which type it was.
        const int opened = OpenCount(kLayoutInfoVisitor) - visitor + OpenCount(kLayoutInfoStaff) - staff;
        EXPECT_EQ(opened, c.opened >= 0 ? 1 : 0) << c.pointer << " " << c.staff << " " << c.move;
        if (c.opened >= 0) {
            EXPECT_EQ(OpenCount(c.opened), 1);
        }
    }
}

TEST_F(HudGameTest, WithSevenWindowsThatCannotCloseATapOpensNothing)
{
    MainBar();
    // The windows belong to persons 100 and up, so none of them shows person 5. The tap needs a
    // new window and cannot be met by raising an open one.
    for (int i = 0; i < kHudInfoWindowLimit; ++i)
        InfoWindow(kLayoutInfoVisitor, static_cast<uint64_t>(MakeThingRef(kThingPerson, 100 + i)));
    game->pick = PickOf(kThingPerson, 5);
    Tap(300.0f, 200.0f);
    // The limit is checked before a window is asked for: neither type is requested, and the player
    // gets the warning in its place.
    EXPECT_EQ(Asked(kLayoutInfoVisitor), 0);
    EXPECT_EQ(Asked(kLayoutInfoStaff), 0);
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutWarning));   // "Too many info boxes"
}

TEST_F(HudGameTest, ATappedThingWhoseWindowIsOpenIsHighlighted)
{
    MainBar();
    game->pick = PickOf(kThingRide, 3);
    // The owner equals the reference in the pick, which is how the tap finds this window instead
    // of asking for a second one.
    auto* window = InfoWindow<RecordingInfoWindow>(kLayoutInfoRide, static_cast<uint32_t>(MakeThingRef(kThingRide, 3)));
    Tap(300.0f, 200.0f);
    EXPECT_EQ(Asked(kLayoutInfoRide), 0);
    // The window is told once, with the pick's own x and y, so it can mark the spot that was
    // tapped.
    ASSERT_EQ(window->highlights.size(), 1u);
    EXPECT_EQ(window->highlights[0], std::make_pair(320, 288));
}

// A list counts with the information windows but shows no one thing: a tap
// on land that names no thing (reference 0) must not raise it.
TEST_F(HudGameTest, ATapOnNoThingRaisesNoListThatShowsNoThing)
{
    MainBar();
    // The list is set up by hand because InfoWindow() would give it an owner. It has the
    // information class but is given no owner, so an empty reference must not be taken for a
    // match.
    auto* list = new RecordingInfoWindow();
    list->hit = false;
    list->SetLayoutClass(kLayoutClassInfo);
    layouts().AdoptLayout(list, kLayoutListStaff, false);
    game->pick = PickOf(kThingPark, 0);
    game->pick.subjectCode = 0;
    game->pick.subjectKind = 0;
    Tap(300.0f, 200.0f);
    EXPECT_EQ(list->reselects, 0);
}

TEST_F(HudGameTest, TheQuitDialogsYesLeavesOnlyOnceTheBarsAndWindowsHaveGone)
{
    RecordingLayout* bar = MainBar();
    RecordingLayout* window = InfoWindow(kLayoutInfoPark, 9);
    game->paused = true;
    // The dialog itself is not needed: the HUD manager goes by the ID of the released object, so a
    // bare view with the button's ID does the same.
    GUIObject* yes = engine->SpawnGUIView(0);
    yes->SetID("HardwareQuitGameDialogYes");
    hud->OnGUIEvent(yes, kGUIEventReleased);
    engine->DestroyGUIObject(yes);
    // The game is set running again at once, while the leaving itself waits for the bars and
    // windows to go.
    EXPECT_FALSE(game->paused);
    EXPECT_EQ(Game().GetLeaveRequest(), kLeaveToFrontend);
    EXPECT_TRUE(bar->IsClosed());
    EXPECT_TRUE(window->IsClosed());
    // A second request while one is pending is ignored.
    Game().RequestLoadPark("Elsewhere.sv6", 3);
    EXPECT_EQ(Game().GetLeaveRequest(), kLeaveToFrontend);
    // The HUD still finds the closed screens in this frame, so no file is loaded yet. The bar and
    // the window are deleted by its end and must not be used afterwards.
    Frame();   // the closed screens are deleted after the HUD's update of this frame
    EXPECT_TRUE(game->files.empty());
    EXPECT_NE(hud->GetGameHud(), nullptr);
    Frame();
    // Now that nothing is open, the title park is loaded, and the in-game HUD gives way to the
    // front end. Game() must not be called any more.
    EXPECT_EQ(game->files, std::vector<std::string>{"title park"});
    EXPECT_EQ(hud->GetGameHud(), nullptr);
    EXPECT_NE(hud->GetFrontend(), nullptr);
}

TEST_F(HudGameTest, ALeaveRequestWithANameTooLongIsRefusedWhole)
{
    // The limit counts the terminating zero: a name of kHudLeaveNameSize characters is one too
    // long, and one character less just fits.
    const std::string name(kHudLeaveNameSize, 'q');
    Game().RequestLoadScenario(name.c_str(), 0);
    EXPECT_EQ(Game().GetLeaveRequest(), kLeaveNone);
    const std::string fits(kHudLeaveNameSize - 1, 'q');
    Game().RequestLoadScenario(fits.c_str(), 2);
    EXPECT_EQ(Game().GetLeaveRequest(), kLeaveToScenario);
    Frame();   // the closed main bars are deleted after the HUD's update of this frame
    Frame();
    // The longest name arrives uncut, together with its location.
    EXPECT_EQ(game->loaded, fits);
    EXPECT_EQ(game->loadedLocation, 2);
    // Unlike the way to the front end, this one leaves an in-game HUD in place. The request has to
    // be cleared, or the scenario would be loaded again in the next frame.
    EXPECT_EQ(Game().GetLeaveRequest(), kLeaveNone);   // the HUD manager took it
}

TEST_F(HudGameTest, DamagedParkDataIsToldOnce)
{
    game->parkDataInvalid = true;
    Frame();
    EXPECT_EQ(OpenCount(kLayoutDialog), 1);
    // Showing the dialog clears the flag. That keeps the next frame from opening a second one,
    // even while the first is still on the screen.
    EXPECT_FALSE(game->parkDataInvalid);
    Frame();
    EXPECT_EQ(OpenCount(kLayoutDialog), 1);
}

TEST_F(HudGameTest, ThePointerBecomesAHandOverAThingThatOpens)
{
    UsePointer();
    MainBar();
    Tap(100.0f, 100.0f);   // a click before does not stop the hover
    engine->SetPointer(Vector2{300.0f, 200.0f});
    game->pick = PickOf(kThingRide, 2);
    engine->cursors.clear();
    // The update picks below the pointer without any button pressed and sets the cursor once for
    // the ride.
    Frame();
    EXPECT_EQ(engine->cursors, std::vector<int>{kHudCursorOpenable});
    game->pick = PickOf(kThingRide, 2);
    // The pick is still of kind ride, but its subject code names nothing to open, and that decides
    // the cursor.
    game->pick.subjectCode = kSubjectNone;
    engine->cursors.clear();
    // Three frames give one entry: the cursor is set when it changes and not in each frame.
    Frames(3);
    EXPECT_EQ(engine->cursors, std::vector<int>{kHudCursorDefault});   // back to the arrow
}

// Park view overlay -------------------------------------------------------------------------------

TEST_F(HudGameTest, AReleaseFlingsOnlyAfterAMoveOfMoreThanTwentyPoints)
{
    struct Case {
        float move;
        bool flings;
    } cases[] = {{20.0f, false}, {21.0f, true}};
    for (const Case& c : cases) {
        game->drags.clear();
        game->views.clear();
        const int slot = Touch(100.0f, 100.0f);
        MoveTouch(slot, 100.0f + c.move, 100.0f);
        Lift(slot);
        // No time passes between the move and the release, and the velocity is simply the last
        // move: 21 gives 21.
        EXPECT_FLOAT_EQ(View().GetFlingVelocity().x, c.flings ? c.move : 0.0f) << c.move;
        EXPECT_EQ(View().IsViewDragActive(), c.flings) << c.move;
        if (!c.flings)
            continue;
        // The fling slows evenly and stops after a second.
        Frame(0.25f);
        // What is left of the second scales the velocity, and fractions are dropped: 21 * 0.75 =
        // 15.75 moves by 15, 21 * 0.5 = 10.5 by 10, and 21 * 0.25 = 5.25 by 5.
        Frame(0.25f);
        Frame(0.25f);
        EXPECT_TRUE(View().IsViewDragActive());
        // The fourth quarter completes the second, so the fling ends the view's drag and adds no
        // further step.
        Frame(0.25f);
        EXPECT_FALSE(View().IsViewDragActive());
        EXPECT_EQ(game->views.back(), "end");
        // The finger's own move of 21 comes first in this list, as a fling's steps reach the park
        // in the same mode as a finger's drag.
        std::vector<float> steps;
        for (const FakeGameManager::Move& drag : game->drags)
            if (drag.mode == 0)
                steps.push_back(drag.dx);
        EXPECT_EQ(steps, (std::vector<float>{21.0f, 15.0f, 10.0f, 5.0f}));
    }
}

TEST_F(HudGameTest, ANewTouchStopsAFlingAndIsNoTap)
{
    MainBar();
    const int slot = Touch(100.0f, 100.0f);
    MoveTouch(slot, 140.0f, 100.0f);
    Lift(slot);
    ASSERT_TRUE(View().IsViewDragActive());
    // This press is spent on stopping the fling. It does not count as pressed, so its release
    // cannot open a window for whatever lies below. The main bar is there because without it no
    // tap would open one anyway.
    Touch(200.0f, 200.0f);
    EXPECT_FLOAT_EQ(View().GetFlingVelocity().x, 0.0f);
    EXPECT_FALSE(Game().IsPressed());
}

TEST_F(HudGameTest, TheWheelZoomsThePark_ButNotOverAScreen)
{
    // The screen covers x below 240, so the pointer at 100 is on it and the one at 400 is over the
    // park. The first two cases turn the wheel the same way and differ in the place alone.
    layouts().AdoptLayout(new LeftHalfScreen(), kLayoutOptions, false);
    struct Case {
        Vector2 pointer;
        float dy;
        const char* zoom;
    } cases[] = {{{100.0f, 130.0f}, 1.0f, nullptr},
                 {{400.0f, 250.0f}, 1.0f, "zoom in"},
                 {{400.0f, 250.0f}, -1.0f, "zoom out"}};
    for (const Case& c : cases) {
        game->views.clear();
        engine->SetPointer(c.pointer);
        hud->OnScrollWheel(0.0f, c.dy);
        // A null zoom in the table means that the park's view must get no call of any kind.
        if (c.zoom == nullptr) {
            EXPECT_TRUE(game->views.empty());
        } else {
            EXPECT_EQ(game->views, std::vector<std::string>{c.zoom});
        }
    }
}

TEST_F(HudGameTest, PageUpAndPageDownZoom)
{
    // The keys work through the bindings given in SetUp() and act in the key event itself, without
    // a frame. Code 33 zooms out and 34 zooms in.
    hud->OnKeyDown(33, 0);
    hud->OnKeyDown(34, 0);
    EXPECT_EQ(game->views, (std::vector<std::string>{"zoom out", "zoom in"}));
}

TEST_F(HudGameTest, AnArrowKeyScrollsByTheScrollSpeedEachFrame)
{
    UsePointer();
    // The setting is stored lower than it is shown, and the scroll goes by the shown number: a
    // stored 2 moves the park by 6 per frame.
    game->scrollSpeed = 2;   // shown as 6
    struct Case {
        int key;
        float dx, dy;   // the park's movement: the view goes the way the key points
    } cases[] = {{kEngineKeyRight, -6.0f, 0.0f}, {kEngineKeyLeft, 6.0f, 0.0f}, {kEngineKeyUp, 0.0f, -6.0f},
                 {kEngineKeyDown, 0.0f, 6.0f}};
    for (const Case& c : cases) {
        game->scrolls.clear();
        engine->keys = {c.key};
        // A held key scrolls once in each frame, so two frames give two scrolls, and the second
        // shows that the pace does not change.
        Frames(2);
        ASSERT_EQ(game->scrolls.size(), 2u) << c.key;
        EXPECT_FLOAT_EQ(game->scrolls[1].dx, c.dx) << c.key;
        EXPECT_FLOAT_EQ(game->scrolls[1].dy, c.dy) << c.key;
    }
    // The keys are read as a state in each frame; once the list is empty, the scrolling stops
    // without running on.
    engine->keys.clear();
    game->scrolls.clear();
    Frame();
    EXPECT_TRUE(game->scrolls.empty());
}

TEST_F(HudGameTest, ARightButtonDragMovesTheParkWithThePointerAtTheScrollSpeedsPace)
{
    UsePointer();
    struct Case {
        int scrollSpeed;
        // Reversing turns the sign and leaves the pace alone: 30 points become -30. The stored
        // speed -1 passes the 30 on as they are, and 2 doubles them to 60.
        bool reverse;
        float dx;   // the drag for a pointer that moved 30 to the right
    } cases[] = {{-1, false, 30.0f}, {2, false, 60.0f}, {-1, true, -30.0f}};
    for (const Case& c : cases) {
        game->scrollSpeed = c.scrollSpeed;
        game->reverseRightMouse = c.reverse;
        game->drags.clear();
        engine->SetPointer(Vector2{200.0f, 150.0f});
        hud->OnSecondaryButtonDown();
        EXPECT_TRUE(View().IsMouseButtonHeld());
        engine->SetPointer(Vector2{230.0f, 150.0f});
        Frame();
        ASSERT_EQ(game->drags.size(), 1u) << c.scrollSpeed;
        EXPECT_FLOAT_EQ(game->drags[0].dx, c.dx) << c.scrollSpeed << c.reverse;
        // A mouse drag reaches the park as mode 1, apart from the finger's and the fling's mode 0.
        EXPECT_EQ(game->drags[0].mode, 1);
        EXPECT_TRUE(View().IsMouseDragged());
        hud->OnSecondaryButtonUp();
        // The pointer goes back where the drag began; the button counts as down two frames more.
        EXPECT_FLOAT_EQ(engine->GetPointerPosition().x, 200.0f);
        EXPECT_TRUE(View().IsMouseDown());
        // The button still counts as down after these two frames, and the third one clears it.
        // Code that asks IsMouseDown() thus still sees the drag's button shortly after the
        // release.
        Frames(2);
        EXPECT_TRUE(View().IsMouseDown());
        Frame();
        EXPECT_FALSE(View().IsMouseDown());
    }
}

TEST_F(HudGameTest, APointerAtAnEdgeDuringADragGoesBackToTheMiddle)
{
    UsePointer();
    engine->SetPointer(Vector2{200.0f, 150.0f});
    hud->OnSecondaryButtonDown();
    // The pointer at 475 has come to the window's right edge, where it could move no further. The
    // HUD puts it back in the middle so that the drag can go on.
    engine->SetPointer(Vector2{475.0f, 150.0f});
    Frame();
    // Neither the way to the edge nor the jump back may reach the park as a drag, or the view
    // would leap.
    EXPECT_TRUE(game->drags.empty());
    EXPECT_FLOAT_EQ(engine->GetPointerPosition().x, HudScreenWidth() / 2.0f);
    EXPECT_FLOAT_EQ(engine->GetPointerPosition().y, HudScreenHeight() / 2.0f);
    hud->OnSecondaryButtonUp();
}

TEST_F(HudGameTest, TwoFingersPinchAndTheOneLeftGoesOnDragging)
{
    const int first = Touch(100.0f, 100.0f);
    const int second = Touch(200.0f, 100.0f);
    MoveTouch(second, 240.0f, 100.0f);
    // The pinch is looked for among the calls and not at a fixed place, since other view calls may
    // come before or after it.
    EXPECT_NE(std::find(game->views.begin(), game->views.end(), "pinch"), game->views.end());
    // Lifting one finger ends the pinch, but the other finger is still down and takes over the
    // drag.
    Lift(second);
    EXPECT_NE(std::find(game->views.begin(), game->views.end(), "pinch end"), game->views.end());
    game->drags.clear();
    MoveTouch(first, 90.0f, 100.0f);
    ASSERT_EQ(game->drags.size(), 1u);
    // The move is measured from the remaining finger's own last place, 100 to 90, and not from the
    // middle of the two, which would make the park jump.
    EXPECT_FLOAT_EQ(game->drags[0].dx, -10.0f);
    Lift(first);
}

TEST_F(HudGameTest, WithDragScrollOffAFingerDoesNotMoveThePark)
{
    View().SetDragScrollEnabled(false);
    const int slot = Touch(100.0f, 100.0f);
    MoveTouch(slot, 150.0f, 100.0f);
    Lift(slot);
    EXPECT_TRUE(game->drags.empty());
    // Two fingers still pinch the zoom; with the pinch off too, nothing moves.
    for (bool pinch : {true, false}) {
        // The two settings are independent: dragging stays off in both passes while the pinch is
        // on in the first and off in the second.
        View().SetPinchZoomEnabled(pinch);
        game->views.clear();
        const int first = Touch(100.0f, 100.0f);
        const int second = Touch(200.0f, 100.0f);
        MoveTouch(second, 240.0f, 100.0f);
        Lift(second);
        // Both fingers are lifted before the next pass, so that its first touch does not count as
        // a third finger.
        Lift(first);
        EXPECT_EQ(std::count(game->views.begin(), game->views.end(), "pinch"), pinch ? 1 : 0) << pinch;
        EXPECT_TRUE(game->drags.empty());
    }
}

// Floating money texts ------------------------------------------------------------------------------

TEST_F(HudGameTest, CostsAndMoneyFloatWithTheirSignAndColour)
{
    HudFloatingInfo& floating = *View().GetFloatingInfo();
    struct Case {
        bool cost;
        int32_t amount;
        char sign;
        float red, green;
    } cases[] = {{true, -500, '+', 0.0f, 1.0f}, {false, -500, '-', 1.0f, 0.0f}, {true, 500, '-', 1.0f, 0.0f},
                 {false, 500, '+', 0.0f, 1.0f}};
    for (const Case& c : cases) {
        if (c.cost)
            View().ShowFloatingCost(c.amount, 100, 100, 0);
        else
            View().ShowFloatingMoney(c.amount, 100, 100, 0);
        // No time passes in this loop, so no text runs out and the slots fill from the front. The
        // newest is therefore at the count less one.
        const FloatingSlot& slot = floating.GetSlot(floating.CountInUse() - 1);
        ASSERT_NE(slot.text, nullptr);
        const std::string text = slot.text->GetText();
        EXPECT_EQ(text[0], c.sign) << text;
        // The search is loose on purpose of the check: it asks for the leading digits and leaves
        // the form of the currency and its decimals open.
        EXPECT_NE(text.find("50"), std::string::npos) << text;
        EXPECT_FLOAT_EQ(slot.text->GetTextColor()[0], c.red);
        EXPECT_FLOAT_EQ(slot.text->GetTextColor()[1], c.green);
    }
}

TEST_F(HudGameTest, NothingOrTheSentinelFloatsNothing)
{
    // Both ways in have to refuse zero and kMoneyNone before a slot is taken; otherwise an empty
    // or senseless amount would use one up.
    View().ShowFloatingCost(0, 100, 100, 0);
    View().ShowFloatingMoney(0, 100, 100, 0);
    View().ShowFloatingCost(kMoneyNone, 100, 100, 0);
    View().ShowFloatingMoney(kMoneyNone, 100, 100, 0);
    EXPECT_EQ(View().GetFloatingInfo()->CountInUse(), 0);
}

TEST_F(HudGameTest, MoneyOffTheWindowIsNotShownButACostIs)
{
    // x 2000 lies beyond the window. Money is dropped there before it takes a slot, while a cost
    // at the same place takes one.
    View().ShowFloatingMoney(500, 2000, 100, 0);
    EXPECT_EQ(View().GetFloatingInfo()->CountInUse(), 0);
    View().ShowFloatingCost(500, 2000, 100, 0);
    EXPECT_EQ(View().GetFloatingInfo()->CountInUse(), 1);
    // The core's money reaches the overlay through the HUD manager.
    hud->ShowFloatingMoney(500, 100, 100, 0);
    EXPECT_EQ(View().GetFloatingInfo()->CountInUse(), 2);
}

TEST_F(HudGameTest, The129thTextWithinTwoSecondsIsRefused)
{
    // One call more than there are slots, with no update between them, so no slot comes free. The
    // amounts start at 100 because a zero would be refused for another reason.
    for (int i = 0; i < kFloatingSlotCount + 1; ++i)
        View().ShowFloatingCost(100 + i, 100, 100, 0);
    EXPECT_EQ(log.Count("HudFloatingInfo Warning : Out of FloatingCost slots"), 1);
    // The text that finds no slot is dropped with one warning; none of those already floating is
    // replaced.
    EXPECT_EQ(View().GetFloatingInfo()->CountInUse(), kFloatingSlotCount);
}

TEST_F(HudGameTest, ATextFadesFromItsSecondSecondAndGoesAfterTwo)
{
    // An overlay of its own, outside the HUD, gets its time from Update() alone, so the ages below
    // are exact.
    HudFloatingInfo floating;
    floating.ShowCost(500, 100, 100, 0);
    const FloatingSlot& slot = floating.GetSlot(0);
    float alphas[4] = {};
    for (float& alpha : alphas) {
        // An update shows the text at the age it had before the step is added: the four show ages
        // 0, 0.5, 1.0 and 1.5. From one second on, alpha is 2 less the age, so 1.0 still gives 1
        // and 1.5 gives 0.5.
        floating.Update(0.5f);
        alpha = slot.text->GetTextColor()[3];
    }
    // The update of age 1.5 shows alpha 0.5.
    EXPECT_FLOAT_EQ(alphas[0], 1.0f);
    EXPECT_FLOAT_EQ(alphas[2], 1.0f);
    EXPECT_FLOAT_EQ(alphas[3], 0.5f);
    // Four steps add up to 2.0 s, and the slot is still taken, since the end is noticed in a later
    // update.
    EXPECT_TRUE(slot.inUse);
    floating.Update(0.5f);
    floating.Update(0.01f);
    EXPECT_FALSE(floating.GetSlot(0).inUse);
    EXPECT_EQ(floating.CountInUse(), 0);
}

TEST_F(HudGameTest, TheZoomSizesTheTexts)
{
    struct Case {
        int step, fine;
        // At step 0 the fine zoom counts: 1, 2 and 3 give 1.0, 1.5 and 2.0 for both factors.
        // Farther out the size stops at 0.5 while the motion goes on down to 0.25, and step 4
        // falls back to 1.0.
        float size, motion;
    } cases[] = {{0, 2, 1.5f, 1.5f}, {0, 3, 2.0f, 2.0f}, {0, 1, 1.0f, 1.0f}, {1, 0, 0.5f, 0.5f},
                 {2, 0, 0.5f, 0.25f}, {3, 2, 0.5f, 0.25f}, {4, 0, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        const FloatingZoomFactors factors = FloatingZoomFactorsFor(c.step, c.fine);
        EXPECT_FLOAT_EQ(factors.size, c.size) << c.step << " " << c.fine;
        EXPECT_FLOAT_EQ(factors.motion, c.motion) << c.step << " " << c.fine;
    }
    // The zoom is set before the text is shown, because its width is checked without an update:
    // the start size is already multiplied by the 1.5 of step 0, fine 2.
    game->zoomStep = 0;
    game->fineZoom = 2;
    View().ShowFloatingCost(500, 100, 100, 0);
    EXPECT_FLOAT_EQ(View().GetFloatingInfo()->GetSlot(0).text->GetCharWidthScale(), kFloatingStartSize * 1.5f);
}
