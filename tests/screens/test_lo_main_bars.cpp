// The main bar and the tool bar of the park game: the figures they show,
// the game speed and its pop-up, the long press, the shortcuts and the
// tool buttons.
#include <algorithm>

#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIFrameView.h"
#include "gui/GUILoadingBar.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/huds/Hud3DView.h"
#include "hud/huds/HudGame.h"
#include "hud/huds/HudPersonTrails.h"
#include "screen_test_env.h"
#include "screens/controls/ControlNames.h"
#include "screens/controls/HudPause.h"
#include "screens/controls/LoMain01.h"
#include "screens/controls/LoMain02.h"
#include "screens/controls/LoSpeedSelector.h"
#include "screens/controls/LoTextSelector.h"

namespace {
class MainBarTest : public ScreenTest {
protected:
    LoMain01* Bar() { return Open<LoMain01>(kLayoutMain01); }
    LoMain02* Tools() { return Open<LoMain02>(kLayoutMain02); }
    // A button's touch area: it is what a finger finds (the icons take their
    // size from the interface sheet, which the tests draw without).
    GUIObject* Named(const char* name) { return Bar()->GetArea(name); }
};

bool ColourIs(const float* colour, float r, float g, float b, float a)
{
    return colour[0] == r && colour[1] == g && colour[2] == b && colour[3] == a;
}
} // namespace

TEST_F(MainBarTest, TheParkGameOpensBothBars)
{
    StartParkGame();
    ASSERT_NE(Bar(), nullptr);
    ASSERT_NE(Tools(), nullptr);
    EXPECT_FLOAT_EQ(Bar()->GetBarWidth(), kMainBarWidthWithMoney);
    EXPECT_NE(Bar()->GetFinancePart(), nullptr);
    EXPECT_NE(Bar()->GetFinancePanel(), nullptr);
    EXPECT_STREQ(Tools()->GetButton(kToolBarTerraform)->GetID(), "Main02Terraform");
}

TEST_F(MainBarTest, AParkWithoutMoneyHasANarrowBarWithoutItsFinancePart)
{
    game->SetKeyBinding(kShortcutFinance, 'F');
    StartParkGame(false);
    LoMain01* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetBarWidth(), kMainBarWidthWithoutMoney);
    EXPECT_FLOAT_EQ(bar->GetBacking()->GetWidth(), 180.0f);
    EXPECT_EQ(bar->GetFinancePart(), nullptr);
    EXPECT_EQ(bar->GetFinancePanel(), nullptr);
    EXPECT_EQ(bar->GetCashText(), nullptr);
    log.Clear();
    Key('F');
    EXPECT_EQ(log.Count("LoFinance"), 0);   // nothing asked for
}

TEST_F(MainBarTest, NegativeMoneyIsRedInTheOutlinedFont)
{
    StartParkGame();
    struct Case {
        int64_t cash;
        bool red;
    };
    for (const Case& c : {Case{-5, true}, Case{0, false}, Case{12345, false}}) {
        facade->GetStatus()->cash = c.cash;
        facade->GetStatus()->weeklyProfit = c.cash;
        Frame();
        GUIText* cash = Bar()->GetCashText();
        GUIText* profit = Bar()->GetProfitText();
        EXPECT_EQ(ColourIs(cash->GetTextColor(), 1.0f, 0.25f, 0.0f, 1.0f), c.red) << c.cash;
        EXPECT_EQ(ColourIs(profit->GetTextColor(), 1.0f, 0.25f, 0.0f, 1.0f), c.red) << c.cash;
        EXPECT_EQ(cash->GetFontTexture(),
                  g_pHudResourceManager->GetResourceSet(c.red ? kHudSetFontOutlined : kHudSetFont));
        if (!c.red) {
            EXPECT_TRUE(ColourIs(cash->GetTextColor(), 1.0f, 0.95f, 0.9f, 1.0f));
            EXPECT_TRUE(ColourIs(profit->GetTextColor(), 0.85f, 0.8f, 0.75f, 1.0f));
        }
    }
    EXPECT_NE(std::string(Bar()->GetProfitText()->GetText()).find(Text("HUD_MAIN_PER_WEEK")), std::string::npos);
}

TEST_F(MainBarTest, TheRatingFillsTheBarAndGuestsAreGrouped)
{
    StartParkGame();
    struct Case {
        int rating;
        float coefficient;
    };
    for (const Case& c : {Case{1000, 1.0f}, Case{0, 0.0f}, Case{500, 0.5f}}) {
        facade->GetStatus()->parkRating = c.rating;
        Frame();
        EXPECT_FLOAT_EQ(Bar()->GetRatingBar()->GetBarCoef(), c.coefficient);
        EXPECT_EQ(std::string(Bar()->GetRatingValueText()->GetText()), std::to_string(c.rating));
    }
    struct Guests {
        int count;
        std::string text;
    };
    for (const Guests& g : {Guests{12345, "12,345 " + Text("HUD_MAIN_GUESTS")}, Guests{0, "0 " + Text("HUD_MAIN_GUESTS")},
                            Guests{1, "1 " + Text("HUD_GUEST_GUEST")}, Guests{2, "2 " + Text("HUD_MAIN_GUESTS")}}) {
        facade->GetStatus()->guestsInPark = g.count;
        Frame();
        EXPECT_EQ(std::string(Bar()->GetGuestText()->GetText()), g.text) << g.count;
    }
}

TEST_F(MainBarTest, TheDetailPanelsShowOnlyWhileATapSlidesThemIn)
{
    StartParkGame();
    Frames(30);
    EXPECT_EQ(Bar()->GetProfitText()->GetMasterAlpha(), 0.0f);
    EXPECT_EQ(Bar()->GetRatingValueText()->GetMasterAlpha(), 0.0f);
    ClickObject(Bar()->GetCashText());
    Frames(20);
    EXPECT_EQ(Bar()->GetProfitText()->GetMasterAlpha(), 1.0f);
    EXPECT_EQ(Bar()->GetRatingValueText()->GetMasterAlpha(), 0.0f);   // the park's panel stays out
    // It has slid into its place beside the cash, whole on the screen, not
    // into the screen's corner.
    Vector2 min;
    Vector2 max;
    Bar()->GetFinancePanel()->GetBounds(min, max, false);
    EXPECT_NEAR((min.x + max.x) / 2.0f, 220.0f, 1.0f);   // its place's middle
    EXPECT_GE(min.x, 0.0f);
    // Read for three seconds, then gone, and not played again.
    // (The toolkit steps its objects by the mean of its recent frames.)
    Frames(240);
    EXPECT_FALSE(Bar()->GetFinancePanel()->IsObjectAnimPlaying());
    EXPECT_EQ(Bar()->GetProfitText()->GetMasterAlpha(), 0.0f);
}

// The park's panel, slid in by a tap on the rating bar, goes at its time
// also when the game's window is resized while it shows.
TEST_F(MainBarTest, TheParkPanelGoesAtItsTimeAlsoThroughAResize)
{
    StartParkGame();
    Frames(30);
    ClickObject(Bar()->GetRatingBar());
    Frames(20);
    ASSERT_EQ(Bar()->GetRatingValueText()->GetMasterAlpha(), 1.0f);
    hud->OnResize(480, 320);
    Frames(240);
    EXPECT_FALSE(Bar()->GetParkPanel()->IsObjectAnimPlaying());
    EXPECT_EQ(Bar()->GetRatingValueText()->GetMasterAlpha(), 0.0f);
}

TEST_F(MainBarTest, OnlyATrendOfOneOrTwoShowsItsImage)
{
    StartParkGame();
    struct Case {
        int trend;
        int region;   // -1 hidden
    };
    for (const Case& c : {Case{2, 197}, Case{1, 195}, Case{3, -1}, Case{0, -1}}) {
        facade->GetStatus()->guestTrend = static_cast<uint8_t>(c.trend);
        Frame();
        GUIView* trend = Bar()->GetGuestTrend();
        EXPECT_EQ(trend->GetAlpha() == 0.0f, c.region < 0) << c.trend;
        if (c.region >= 0) {
            EXPECT_EQ(trend->GetDisplayedRegion(), c.region) << c.trend;
        }
    }
}

TEST_F(MainBarTest, TheDateAndTheWeather)
{
    StartParkGame();
    facade->GetStatus()->month = 2;
    facade->GetStatus()->year = 3;
    facade->GetStatus()->weather = 1;
    facade->GetStatus()->weatherForecast = 1;
    Frame();
    EXPECT_EQ(std::string(Bar()->GetDateText()->GetText()),
              Text("HUD_DATE_MONTHLONG2") + ", " + Text("HUD_DATE_YEAR") + " 3");
    EXPECT_FALSE(Bar()->GetWeatherView(1)->GetCanDraw());   // the same weather: one picture
    EXPECT_FALSE(Bar()->GetForecastArrow()->GetCanDraw());
    facade->GetStatus()->weatherForecast = 3;
    Frame();
    EXPECT_TRUE(Bar()->GetWeatherView(1)->GetCanDraw());
    EXPECT_EQ(Bar()->GetWeatherView(1)->GetDisplayedRegion(), 56);
}

TEST_F(MainBarTest, SpeedZeroHidesTheIndicatorAndFasterSpeedsBlink)
{
    StartParkGame();
    game->speed = 0;
    Frame(0.1f);
    EXPECT_FALSE(Bar()->GetSpeedIndicator()->GetCanDraw());
    for (int speed = 1; speed <= 3; ++speed) {
        game->speed = speed;
        Frame(0.1f);   // phase 0.1: shown
        GUIView* indicator = Bar()->GetSpeedIndicator();
        EXPECT_TRUE(indicator->GetCanDraw()) << speed;
        EXPECT_EQ(indicator->GetDisplayedRegion(), 246 + speed);
        const float shown = indicator->GetAlpha();
        Frame(0.15f);   // 0.25: dark
        const float dark = indicator->GetAlpha();
        Frame(0.2f);    // past 0.4: again from 0
        EXPECT_FLOAT_EQ(shown, 1.0f) << speed;
        EXPECT_FLOAT_EQ(dark, 0.0f) << speed;
        EXPECT_FLOAT_EQ(indicator->GetAlpha(), 1.0f) << speed;
    }
}

TEST_F(MainBarTest, TheSpeedShortcutsWrapAround)
{
    game->SetKeyBinding(kShortcutSpeedUp, 187);
    game->SetKeyBinding(kShortcutSpeedDown, 189);
    StartParkGame();
    struct Case {
        int from;
        int key;
        int to;
    };
    for (const Case& c : {Case{3, 187, 0}, Case{0, 187, 1}, Case{0, 189, 3}, Case{2, 189, 1}}) {
        game->speed = c.from;
        Key(c.key);
        EXPECT_EQ(game->speed, c.to) << c.from << " " << c.key;
    }
}

TEST_F(MainBarTest, HoldingTheDateButtonOpensTheSpeedPopUpAndTheReleaseOpensNoMessages)
{
    StartParkGame();
    GUIButtonFrame* date = Bar()->GetDateButton();
    const Vector2 at = Centre(date);
    int slot = Touch(at.x, at.y);
    Frame(0.0f);
    EXPECT_TRUE(Bar()->IsSpeedTimerArmed());
    Frame(0.31f);
    ASSERT_NE(Open(kLayoutSpeedSelector), nullptr);
    Lift(slot);
    Frame();
    EXPECT_EQ(layouts().FindType(kLayoutMessageRecent), nullptr);
    // A choice in the pop-up sets the speed.
    auto* speeds = Open<LoSpeedSelector>(kLayoutSpeedSelector);
    ClickObject(speeds->GetButton(2));
    EXPECT_EQ(game->speed, 2);
    // A plain tap asks for the recent messages.
    log.Clear();
    slot = Touch(at.x, at.y);
    Frame(0.05f);
    Lift(slot);
    Frame();
    EXPECT_EQ(Open(kLayoutSpeedSelector), nullptr);
    EXPECT_TRUE(layouts().FindType(kLayoutMessageRecent) != nullptr || log.Count("LoMessageRecent") == 1);
}

TEST_F(MainBarTest, AHoldWhilePausedOpensNothingUntilTheReleaseOpensTheMessages)
{
    StartParkGame();
    game->paused = true;
    const Vector2 at = Centre(Bar()->GetDateButton());
    const int slot = Touch(at.x, at.y);
    Frame(0.0f);
    Frame(0.5f);
    EXPECT_EQ(Open(kLayoutSpeedSelector), nullptr);
    EXPECT_FALSE(Bar()->IsSpeedTimerArmed());
    log.Clear();
    Lift(slot);
    Frame();
    EXPECT_TRUE(layouts().FindType(kLayoutMessageRecent) != nullptr || log.Count("LoMessageRecent") == 1);
}

TEST_F(MainBarTest, ThePauseButtonPausesWithTheSpeedPopUpAndUnpausesAgain)
{
    StartParkGame();
    ClickObject(Named("Main01Pause"));
    ASSERT_NE(g_pHudPause, nullptr);
    EXPECT_TRUE(game->paused);
    ASSERT_NE(Open(kLayoutPause), nullptr);
    auto* speeds = Open<LoSpeedSelector>(kLayoutSpeedSelector);
    ASSERT_NE(speeds, nullptr);
    EXPECT_EQ(speeds->GetBackground(), nullptr);   // no dismiss area while paused
    Frame();
    EXPECT_FALSE(Bar()->GetButton("Main01Pause")->GetToggleState());   // the off look marks the pause
    ClickObject(Named("Main01Pause"));
    EXPECT_EQ(g_pHudPause, nullptr);
    EXPECT_FALSE(game->paused);
    Frame();
    EXPECT_EQ(Open(kLayoutPause), nullptr);
    EXPECT_EQ(Open(kLayoutSpeedSelector), nullptr);
    EXPECT_TRUE(Bar()->GetButton("Main01Pause")->GetToggleState());
}

TEST_F(MainBarTest, TheRotateButtonsTurnTheViewBothWays)
{
    game->SetKeyBinding(kShortcutRotateBack, 13);
    StartParkGame();
    ClickObject(Named("Main01RotateRight"));
    ClickObject(Named("Main01RotateLeft"));
    Key(13);
    EXPECT_EQ(facade->rotations, (std::vector<int>{1, 255, 255}));
}

TEST_F(MainBarTest, HoldingTheMapButtonOpensTheViewOptionsAndAChoiceTogglesItsFlag)
{
    StartParkGame();
    const Vector2 at = Centre(Named("Main01Map"));
    const int slot = Touch(at.x, at.y);
    Frame(0.0f);
    Frame(0.31f);
    ASSERT_NE(Open(kLayoutTextSelector), nullptr);
    Lift(slot);
    Frame();
    ASSERT_NE(Open(kLayoutTextSelector), nullptr);   // the release was not a choice
    GUIObject* entry = Open<LoTextSelector>(kLayoutTextSelector)->GetEntry(3);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->GetID(), "ViewOptionsPopUpTextSelector3");
    ClickObject(entry);
    EXPECT_TRUE(game->GetViewFlag(3));
}

TEST_F(MainBarTest, TheFollowBarNamesTheFollowedThingUnlessAMessageIsOpen)
{
    StartParkGame();
    Frame();
    EXPECT_FALSE(Bar()->GetFollowBar()->GetCanDraw());
    facade->target.followed = MakeThingRef(kThingPerson, 12);
    std::snprintf(facade->target.name, sizeof facade->target.name, "%s", "Ada Finch");
    Frame();
    EXPECT_TRUE(Bar()->GetFollowBar()->GetCanDraw());
    EXPECT_STREQ(Bar()->GetFollowText()->GetText(), "Ada Finch");
    EXPECT_TRUE(Bar()->HitTestOverlay(Centre(Bar()->GetFollowBar())));
}

// The followed guest's activities: the follow bar's toggle shows the trail
// of the person (the park view overlay draws it), and its back and forward
// buttons step along the stops.
TEST_F(MainBarTest, TheActivitiesToggleShowsTheFollowedPersonsTrailAndItsButtonsStepAlongIt)
{
    StartParkGame();
    constexpr int kPerson = 12;
    constexpr int kFocusKindPerson = 1;   // as the guest window sets it
    facade->target.followed = MakeThingRef(kThingPerson, kPerson);
    hud->SetFocusTarget(kFocusKindPerson, kPerson, 1);
    for (PersonTrailEntry& entry : facade->trail.entries)
        entry = PersonTrailEntry{0, 0, 0, kTrailEventNone, {0, 0}, 0, 0};
    for (int i = 0; i < 3; ++i)
        facade->trail.entries[i] = PersonTrailEntry{100 + 40 * i, 100, 0, kTrailEventPassed, {0, 0}, 0, 0};
    facade->trail.changed = 1;
    Frame();
    GUIButtonIcon* activities = Bar()->GetButton("GuestInfoActivities");
    GUIButtonIcon* back = Bar()->GetButton("GuestInfoActivitiesPrev");
    GUIButtonIcon* forward = Bar()->GetButton("GuestInfoActivitiesNext");
    ASSERT_NE(activities, nullptr);
    ASSERT_TRUE(activities->GetCanDraw());
    EXPECT_FALSE(back->GetCanDraw());
    HudPersonTrails& trails = *g_pHud3DView->GetPersonTrails();
    // A release on a button, the toggle flipped first as the toolkit flips it.
    const auto release = [&](GUIButtonIcon* button) {
        if (button == activities)
            button->SetToggleState(!button->GetToggleState());
        hud->OnGUIEvent(button, kGUIEventReleased);
        Frame();
    };
    release(activities);
    EXPECT_TRUE(trails.IsTracking());
    EXPECT_EQ(facade->trail.person, static_cast<uint32_t>(kPerson));
    // At the person: back is offered, forward is not.
    ASSERT_TRUE(back->GetCanDraw());
    EXPECT_FALSE(forward->GetCanDraw());
    release(back);
    EXPECT_EQ(trails.GetSelection(), 2);
    ASSERT_TRUE(forward->GetCanDraw());
    release(forward);
    EXPECT_EQ(trails.GetSelection(), 3);
    // The toggle again ends the trail.
    release(activities);
    EXPECT_FALSE(trails.IsTracking());
    EXPECT_TRUE(facade->trailEnded);
    EXPECT_FALSE(back->GetCanDraw());
}

TEST_F(MainBarTest, TheRidesToolButtonHighlightsAnOpenConstructionScreen)
{
    StartParkGame();
    auto* construction = new RecordingLayout(true);
    layouts().AdoptLayout(construction, kLayoutRideConstruction, false);
    Frame();
    ClickObject(Tools()->GetArea(kToolBarRides));
    EXPECT_EQ(construction->GetAnimState(), kAnimIdle);
    EXPECT_TRUE(construction->IsOnTop());
    EXPECT_EQ(hud->GetToolMode(), kToolModeNone);   // no new ride selection began
}

TEST_F(MainBarTest, TheWaterShortcutOpensTheLandToolOnItsWaterTab)
{
    game->SetKeyBinding(3, 113);
    StartParkGame();
    auto* land = new RecordingLayout(true);
    layouts().AdoptLayout(land, kLayoutTerraform, false);
    Frame();
    Key(113);
    EXPECT_NE(std::find(land->calls.begin(), land->calls.end(), "tab 1"), land->calls.end());
}

TEST_F(MainBarTest, AToolButtonStartsItsToolAndEndsFollowing)
{
    StartParkGame();
    auto* window = new RecordingLayout();
    layouts().AdoptLayout(window, kLayoutInfoVisitor, false);
    ClickObject(Tools()->GetArea(kToolBarTerraform));
    EXPECT_EQ(hud->GetToolMode(), kToolModeLand);
    Frame();
    // Every screen hears that the view follows nothing any more.
    ASSERT_FALSE(window->texts.empty());
    EXPECT_EQ(window->texts.back(), (RecordedText{kLayoutEventFocus, "InfoFocusPressed", "All"}));
}

// A desktop window lays its interface out 320 units high, or as wide as a
// 4:3 window (427 units) where that is the smaller: in a tall narrow window
// the top bar, the corner's view buttons, the date and the tool bar all
// stand inside and apart, as in a wide one.
TEST_F(MainBarTest, EveryWindowShapeKeepsTheBarsInsideAndApart)
{
    struct Shape {
        int width, height;
        float scale;   // the GUI scale it lays out at
    };
    const float wide = 320.0f * 4.0f / 3.0f;
    const Shape shapes[] = {
        {1280, 720, 720.0f / 320.0f},   // wide: the height rules
        {1024, 768, 2.4f},              // 4:3: both alike
        {900, 700, 900.0f / wide},      // a little narrower: the width rules
        {700, 1000, 700.0f / wide},     // tall and narrow
        {480, 900, 480.0f / wide},
    };
    for (const Shape& shape : shapes) {
        BEConfig config = HudTestConfig(shape.width, shape.height);
        config.iDeviceType = kDeviceDesktopWindow;
        config.fUIScale = kDesktopUIScaleMin;
        MakeHud(config);
        auto screenGame = std::make_unique<ScreenGameManager>();
        facade = screenGame.get();
        game = std::move(screenGame);
        ASSERT_FLOAT_EQ(engine->GetGUIScale(), shape.scale) << shape.width << " x " << shape.height;
        StartParkGame();
        Frames(5);
        const auto bounds = [](GUIObject* object) {
            Vector2 min;
            Vector2 max;
            object->GetBounds(min, max, false);
            return std::pair{min, max};
        };
        const auto inside = [&](GUIObject* object) {
            const auto [min, max] = bounds(object);
            return min.x >= -0.5f && min.y >= -0.5f && max.x <= shape.width + 0.5f && max.y <= shape.height + 0.5f;
        };
        ASSERT_NE(Bar(), nullptr);
        ASSERT_NE(Tools(), nullptr);
        GUIObject* backing = Bar()->GetBacking();
        EXPECT_TRUE(inside(backing)) << shape.width << " x " << shape.height;
        EXPECT_TRUE(inside(Bar()->GetDateButton())) << shape.width << " x " << shape.height;
        EXPECT_TRUE(inside(Tools()->GetRootObject())) << shape.width << " x " << shape.height;
        const float barRight = bounds(backing).second.x;
        // The corner's buttons (their touch areas reach past the edge on purpose).
        for (const char* corner : {kNameMain01RotateRight, kNameMain01RotateLeft, "Main01Map"}) {
            GUIObject* button = Bar()->GetButton(corner);
            GUIObject* area = Bar()->GetArea(corner);
            ASSERT_NE(button, nullptr) << corner;
            ASSERT_NE(area, nullptr) << corner;
            EXPECT_TRUE(inside(button)) << corner << " in " << shape.width << " x " << shape.height;
            EXPECT_LT(barRight, bounds(area).first.x) << corner << " in " << shape.width << " x " << shape.height;
        }
    }
}
