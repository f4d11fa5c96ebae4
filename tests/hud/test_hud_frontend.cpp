// The front-end HUD with a fake facade: the title sequence by dt, the
// menu's fade, and the start requests.
#include <string>

#include "hud/facade/TarnelState.h"
#include "hud/huds/HudFrontend.h"
#include "hud_test_env.h"
#include "recording_layout.h"

namespace {
// A screen that records the animations it is asked to play.
class AnimatedLayout : public RecordingLayout {
public:
    // The prefixes "in", "hide" and "close" keep the three calls apart in one list, as a fade-out
    // and a close can both name AlphaOutAnim.
    void PlayInAnim(const char* name) override { anims.push_back(std::string("in ") + name); }
    void PlayHideAnim(const char* name) override { anims.push_back(std::string("hide ") + name); }
    // Nothing is really played here, so no end of an animation would ever close the screen;
    // MarkClosed() does it within the call.
    void PlayCloseAnim(const char* name) override
    {
        anims.push_back(std::string("close ") + name);
        MarkClosed();
    }
    std::vector<std::string> anims;
};
} // namespace

class HudFrontendTest : public HudTest {
protected:
    // The title park's state has to be set before ShowFrontend(), and Front() may be used only
    // while the front end exists, as it dereferences the manager's pointer unchecked.
    void SetUp() override
    {
        HudTest::SetUp();
        game->GetStatus()->state = kTarnelStateTitlePark;
        hud->ShowFrontend();
    }
    HudFrontend& Front() { return *hud->GetFrontend(); }
    // The menu takes no touch itself (hit is false), so a test's touch passes it by. Tests read
    // the animations through the returned pointer, which is good only until the closed menu is
    // deleted.
    AnimatedLayout* Menu()
    {
        auto* menu = new AnimatedLayout();
        menu->hit = false;
        return static_cast<AnimatedLayout*>(layouts().AdoptLayout(menu, kLayoutMainMenu, false));
    }
};

TEST_F(HudFrontendTest, TheTitleTrackSetsTheSequencesTimes)
{
    // Track 47 has times of its own; 14 and 0 give the same three, so 0 stands for a track without
    // a special entry.
    struct Case {
        int track;
        float length, switchTime, tourTime;
    } cases[] = {{47, 88.7f, 11.0f, 22.3f}, {14, 103.0f, 10.5f, 21.7f}, {0, 103.0f, 10.5f, 21.7f}};
    for (const Case& c : cases) {
        const TitleTimings timings = TitleTimingsFor(c.track);
        EXPECT_FLOAT_EQ(timings.length, c.length) << c.track;
        EXPECT_FLOAT_EQ(timings.switchTime, c.switchTime) << c.track;
        EXPECT_FLOAT_EQ(timings.tourTime, c.tourTime) << c.track;
    }
}

// Half-second frames add up exactly in a float, so the times noted below are the sums the HUD
// sees.
TEST_F(HudFrontendTest, TheIntroShowsTwoTilesThenTheTourChangesTargetEveryNineSeconds)
{
    game->randomRide.found = 1;
    game->randomRide.extra = 0x200 | 1;   // its second train is under way
    game->followTarget = MakeThingRef(kThingFollow, 12);
    Frame(0.5f);
    EXPECT_TRUE(Front().IsStarted());
    EXPECT_EQ(game->achievementUpdates, 1);
    EXPECT_TRUE(game->parkDisplay);   // the intro is silent
    // A tile is 32 units wide and the view aims at its middle: tile 47 gives 47 * 32 + 16 = 1520,
    // tile 70 gives 2256.
    EXPECT_EQ(game->scrolledTo.back().x, 47 * 32 + 16);
    EXPECT_EQ(game->scrolledTo.back().y, 70 * 32 + 16);
    EXPECT_EQ(game->rotations.back(), 2);
    Frames(20, 0.5f);   // 10.5 s: still the first view
    EXPECT_EQ(game->rotations.back(), 2);
    // The time is now 11.0 s. The switch at 10.5 s needs a time beyond it, which is why the frame
    // before still had the first view.
    Frame(0.5f);
    EXPECT_EQ(game->scrolledTo.back().x, 70 * 32 + 16);
    EXPECT_EQ(game->scrolledTo.back().y, 78 * 32 + 16);
    EXPECT_EQ(game->rotations.back(), 0);
    EXPECT_TRUE(game->follows.empty());
    // The frame that ends at 21.5 s is still intro and the one at 22.0 s starts the tour, which
    // picks its first target at once. The ride's extra value is handed on unchanged as 0x201.
    Frames(22, 0.5f);   // 22 s: past the tour time of 21.7 s
    EXPECT_TRUE(Front().IsTourPhase());
    ASSERT_EQ(game->follows.size(), 1u);
    EXPECT_EQ(game->follows[0].thing, MakeThingRef(kThingFollow, 12));
    EXPECT_EQ(game->follows[0].mode, 0);
    EXPECT_EQ(game->followValues, std::vector<int>{0x201});
    Frame(0.5f);
    EXPECT_FALSE(game->parkDisplay);   // the tour has the park's sounds
    // With the frame before, 19 half-second frames have passed since the tour began, which is more
    // than nine seconds once but not twice, so exactly one new target is due.
    Frames(18, 0.5f);   // 9.5 s of tour
    ASSERT_EQ(game->follows.size(), 2u);
    EXPECT_EQ(game->follows[1].mode, 2);
    // A ride without a train to follow is brought into view instead.
    game->followTarget = kThingRefNone;
    Frames(19, 0.5f);
    EXPECT_EQ(game->focuses, std::vector<int>{2});
}

TEST_F(HudFrontendTest, WithoutARunningRideTheTourKeepsTheView)
{
    // 46 frames make 23 s, past the tour time of 21.7 s. The next 40 add 20 s, enough for two
    // changes of target, and neither may follow or focus anything.
    game->randomRide.found = 0;
    Frames(46, 0.5f);
    EXPECT_TRUE(Front().IsTourPhase());
    Frames(40, 0.5f);
    EXPECT_TRUE(game->follows.empty());
    EXPECT_TRUE(game->focuses.empty());
}

TEST_F(HudFrontendTest, TheSequenceStartsAgainWhenItsTimeRunsOutOrATitleTrackStarts)
{
    Frames(46, 0.5f);
    ASSERT_TRUE(Front().IsTourPhase());
    // The reset works at once, without a frame, and puts the phase time back to zero, so the next
    // 46 frames reach the tour just as the first did.
    Front().ResetTitleCamera();
    EXPECT_FALSE(Front().IsTourPhase());
    EXPECT_FLOAT_EQ(Front().GetPhaseTime(), 0.0f);
    Frames(46, 0.5f);
    ASSERT_TRUE(Front().IsTourPhase());
    // 166 frames are 83 s, a little more than is left, so the new round is still early in its
    // intro and far from the next tour.
    Frames(166, 0.5f);   // the 81.3 s left of the 103 s run out
    EXPECT_FALSE(Front().IsTourPhase());
}

TEST_F(HudFrontendTest, TheMenuFadesAfterTenIdleSecondsAndATouchBringsItBack)
{
    AnimatedLayout* menu = Menu();
    Front().WakeMenu();
    EXPECT_TRUE(Front().IsMenuVisible());
    EXPECT_EQ(menu->anims, std::vector<std::string>{"in AlphaInAnim"});
    Frames(20, 0.5f);
    EXPECT_TRUE(Front().IsMenuVisible());   // 10 s is not more than 10 s
    Frame(0.5f);
    EXPECT_FALSE(Front().IsMenuVisible());
    EXPECT_EQ(menu->anims.back(), "hide AlphaOutAnim");
    EXPECT_FALSE(menu->IsClosed());   // it stays open
    // There is no Frame() between the touch and the checks: the touch itself wakes the menu and
    // clears the idle time.
    const int slot = Touch(100.0f, 100.0f);
    Lift(slot);
    EXPECT_TRUE(Front().IsMenuVisible());
    EXPECT_EQ(menu->anims.back(), "in AlphaInAnim");
    EXPECT_FLOAT_EQ(Front().GetIdleTime(), 0.0f);
}

TEST_F(HudFrontendTest, AWokenMenuTakesTouchesAgainAndAMovingPointerWakesIt)
{
    auto* menu = new RecordingLayout();   // the layout's own animations: the fade switches input off
    menu->hit = false;
    layouts().AdoptLayout(menu, kLayoutMainMenu, false);
    Front().WakeMenu();
    // The pointer is placed before the idle frames and then left alone, so its position cannot
    // count as a movement during them.
    engine->SetPointer(Vector2{50.0f, 50.0f});
    Frames(21, 0.5f);
    ASSERT_FALSE(Front().IsMenuVisible());
    EXPECT_FALSE(menu->IsActive());
    // Ten points to the right are a movement, which is noticed in the next frame's update, unlike
    // a touch.
    engine->SetPointer(Vector2{60.0f, 50.0f});
    Frame(0.5f);
    EXPECT_TRUE(Front().IsMenuVisible());
    EXPECT_TRUE(menu->IsActive());
    // A still pointer is idleness; a touch wakes it too.
    Frames(21, 0.5f);
    ASSERT_FALSE(menu->IsActive());
    const int slot = Touch(100.0f, 100.0f);
    Lift(slot);
    EXPECT_TRUE(menu->IsActive());
}

TEST_F(HudFrontendTest, TheMenuNeverFadesWhileTheOptionsAreOpen)
{
    Menu();
    Front().WakeMenu();
    auto* options = new RecordingLayout();
    options->hit = false;
    layouts().AdoptLayout(options, kLayoutOptions, false);
    // 60 s is six times the idle limit; the open options screen alone holds the fade back, though
    // nothing is touched.
    Frames(120, 0.5f);
    EXPECT_TRUE(Front().IsMenuVisible());
}

TEST_F(HudFrontendTest, AStartRequestWaitsForItsScreensAndASecondIsIgnored)
{
    AnimatedLayout* menu = Menu();
    auto* list = new RecordingLayout();
    list->hit = false;
    layouts().AdoptLayout(list, kLayoutLoadScenarioProgression, false);
    // The request closes both screens straight away but loads nothing yet. The list must also stop
    // taking input, or a further choice could be made on it while it goes.
    Front().RequestStartScenario("Primrose Meadow.sea", 1);
    EXPECT_EQ(Front().GetRequest(), kStartScenario);
    EXPECT_EQ(menu->anims.back(), "close AlphaOutAnim");
    EXPECT_TRUE(list->IsClosed());
    EXPECT_FALSE(list->IsInputEnabled());
    // The pending request keeps its name; a later one must not overwrite it halfway.
    Front().RequestLoadPark("Other.sv6", 0);
    EXPECT_EQ(Front().GetRequestName(), std::string("Primrose Meadow.sea"));
    // The HUD is updated before the layouts, so it still finds the closed screens in this frame
    // and leaves in the next. Neither menu nor list may be used after this line.
    Frame();   // the closed screens go in this frame's layout update
    EXPECT_NE(hud->GetFrontend(), nullptr);
    Frame();
    // Front() must not be called from here on, as there is no front end to dereference.
    EXPECT_EQ(hud->GetFrontend(), nullptr);
    EXPECT_NE(hud->GetGameHud(), nullptr);
    EXPECT_EQ(game->loaded, "Primrose Meadow.sea");
    EXPECT_EQ(game->loadedLocation, 1);
}

TEST_F(HudFrontendTest, AStartRequestWithANameTooLongIsRefusedWhole)
{
    // The name has as many characters as the buffer has bytes, which leaves no room for the
    // terminating zero.
    const std::string name(kFrontendNameSize, 'p');
    Front().RequestLoadPark(name.c_str(), 0);
    EXPECT_EQ(Front().GetRequest(), kStartNone);
    // A refused name must leave no request behind, or this one would be ignored as a second. No
    // screen is open, so a single frame carries it out.
    Front().RequestEditorModeB();
    EXPECT_EQ(Front().GetRequest(), kStartEditorB);
    Frame();
    EXPECT_EQ(hud->GetFrontend(), nullptr);
    EXPECT_NE(hud->GetEditorHud(), nullptr);
}
