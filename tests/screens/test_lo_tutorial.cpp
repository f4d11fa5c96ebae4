// The tutorial tips: the timed chain, the screens' and buttons' tips, each
// shown once, and the tip screen's own life.
#include <string>

#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/huds/HudGame.h"
#include "hud/huds/HudTutorialManager.h"
#include "screen_test_env.h"
#include "screens/construction/HudRide.h"
#include "screens/construction/LoRideConstruction.h"
#include "screens/common/ScreenParts.h"
#include "screens/controls/LoTutorialHint.h"

namespace {
class TutorialTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        StartParkGame();
        ASSERT_NE(g_pHudTutorialManager, nullptr);
    }
    LoTutorialHint* Tip() { return Open<LoTutorialHint>(kLayoutTutorialHint); }
    // Marks tips shown as if they had been.
    void SeenAlready(std::initializer_list<int> hints)
    {
        for (int hint : hints)
            facade->MarkTutorialHintSeen(hint);
    }
};
} // namespace

TEST_F(TutorialTest, TheFirstTipComesAfterTwoSecondsOfPlay)
{
    Frames(19, 0.1f);
    EXPECT_EQ(Tip(), nullptr);
    Frames(2, 0.1f);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetHint(), 0);
    EXPECT_EQ(std::string(Tip()->GetText()->GetText()), Text("HUD_TUTORIALHINTS_TIP_0"));
    EXPECT_TRUE(facade->IsTutorialHintSeen(0));
}

TEST_F(TutorialTest, ATapBeforeItsTimeDoesNotDismissATipWhichGoesAfterSeventeenSeconds)
{
    SeenAlready({0, 1, 2, 3, 4});
    g_pHudTutorialManager->ShowHint(30);
    LoTutorialHint* tip = Tip();
    ASSERT_NE(tip, nullptr);
    Frame(0.5f);
    tip->OnGUIEvent(tip->GetFrame(), kGUIEventReleased);
    EXPECT_FALSE(tip->IsHiding());
    Frame(1.0f);   // 1.5 seconds up
    tip->OnGUIEvent(tip->GetFrame(), kGUIEventReleased);
    EXPECT_TRUE(tip->IsHiding());
    Frames(60, 0.1f);
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_FALSE(g_pHudTutorialManager->IsHintShowing());
    g_pHudTutorialManager->ShowHint(31);
    tip = Tip();
    Frames(16, 1.0f);
    EXPECT_FALSE(tip->IsHiding());
    Frame(1.1f);
    EXPECT_TRUE(tip->IsHiding());
}

TEST_F(TutorialTest, ATipShowsOnce)
{
    SeenAlready({0, 1, 2, 3, 4});
    auto* selector = new RecordingLayout();
    layouts().AdoptLayout(selector, kLayoutRideSelector, false);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetHint(), 5);
    Tip()->CloseNow();
    Frame();
    layouts().AdoptLayout(new RecordingLayout(), kLayoutRideSelector, false);
    EXPECT_EQ(Tip(), nullptr);
}

// A screen's tip tells of the screen in front: it goes when that screen
// closes or another window comes over it; a tip of the park stays.
TEST_F(TutorialTest, AScreensTipGoesWithItsScreenOrUnderAnotherWindow)
{
    SeenAlready({0, 1, 2, 3, 4});
    auto* staff = static_cast<RecordingLayout*>(layouts().AdoptLayout(new RecordingLayout(true), kLayoutListStaff, false));
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetHint(), 27);
    Frames(10, 0.1f);
    EXPECT_FALSE(Tip()->IsHiding()) << "its screen is in front";
    layouts().AdoptLayout(new RecordingLayout(true), kLayoutFinance, false);
    Frame();
    EXPECT_TRUE(Tip()->IsHiding()) << "another window came over its screen";
    Frames(30, 0.1f);
    EXPECT_FALSE(g_pHudTutorialManager->IsHintShowing());

    auto* selector = static_cast<RecordingLayout*>(layouts().AdoptLayout(new RecordingLayout(), kLayoutRideSelector, false));
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetHint(), 5);
    selector->CloseNow();
    Frame();
    ASSERT_NE(Tip(), nullptr);
    EXPECT_TRUE(Tip()->IsHiding()) << "its screen closed";
    Frames(30, 0.1f);

    g_pHudTutorialManager->ShowHint(9);
    layouts().AdoptLayout(new RecordingLayout(true), kLayoutMap, false);
    staff->CloseNow();
    Frames(10, 0.1f);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_FALSE(Tip()->IsHiding()) << "a tip of the park stays";
}

TEST_F(TutorialTest, TipNineWaitsForEightOrSixteen)
{
    SeenAlready({0, 1, 2, 3, 4});
    Frames(30, 1.0f);
    EXPECT_EQ(Tip(), nullptr);
    SeenAlready({16});
    Frames(9, 1.0f);
    EXPECT_EQ(Tip(), nullptr);   // its delay is ten seconds
    Frame(1.0f);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetHint(), 9);
}

TEST_F(TutorialTest, WithTheTipsOffNothingShowsAndTheTimersStayAtZero)
{
    facade->hintsOn = false;
    Frames(30, 1.0f);
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_FLOAT_EQ(g_pHudTutorialManager->GetTimer(), 0.0f);
    g_pHudTutorialManager->ShowHint(5);
    EXPECT_EQ(Tip(), nullptr);
}

TEST_F(TutorialTest, TheCheckBoxSwitchesTheTipsOff)
{
    g_pHudTutorialManager->ShowHint(22);
    LoTutorialHint* tip = Tip();
    EXPECT_TRUE(tip->GetToggle()->GetToggleState());
    tip->OnGUIEvent(tip->GetToggle(), kGUIEventReleased);
    EXPECT_FALSE(facade->hintsOn);
    Frame();
    EXPECT_FALSE(g_pHudTutorialManager->IsHintShowing());
}

TEST_F(TutorialTest, ButtonTipsAndTheTouchOnlyOnes)
{
    SeenAlready({0, 1, 2, 3, 4});
    GUIView* control = GUIView::Cast(engine->SpawnGUIView(1));
    control->SetID("SceneryConsGround");
    hud->SetPointerInterface(false);   // the fake's options: the pointer interface
    g_pHudTutorialManager->OnGUIEvent(control, kGUIEventReleased);
    EXPECT_EQ(Tip(), nullptr);
    control->SetID("StaffListHire");
    g_pHudTutorialManager->OnGUIEvent(control, kGUIEventReleased);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetHint(), 31);
}

TEST_F(TutorialTest, TheCoresRequestShowsTipTenAfterTenSeconds)
{
    SeenAlready({0, 1, 2, 3, 4});
    for (int i = 0; i < 10; ++i) {
        Frame(1.0f);
        hud->ShowTutorialHint(10);
    }
    EXPECT_EQ(Tip(), nullptr);
    Frame(1.0f);
    hud->ShowTutorialHint(10);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetHint(), 10);
}

TEST_F(TutorialTest, EveryTipReadsAsEnglishInBothInterfaces)
{
    for (bool touch : {true, false}) {
        game->touchScreen = touch;
        hud->SetPointerInterface(false);
        for (int hint = 0; hint <= 31; ++hint) {
            for (int seen = 0; seen < 256; ++seen)
                facade->seen[seen] = false;
            g_pHudTutorialManager->ShowHint(hint);
            Frame();
            ASSERT_NE(Tip(), nullptr) << hint;
            const std::string text = Tip()->GetText()->GetText();
            EXPECT_FALSE(text.empty()) << hint;
            EXPECT_EQ(text.find("HUD_"), std::string::npos) << hint << " " << text;
        }
    }
}

TEST_F(TutorialTest, ATipTriggeredWhileAScreenIsMadeKeepsASlotOfItsOwn)
{
    // The ride construction window triggers tip 18 while it is being made,
    // when its build button is offered and usable (the tip of its opening
    // was shown before).
    SeenAlready({17});
    g_pHudGame->OpenRide(0);
    RideConstructionStatus record{};
    record.layoutKind = kLayoutKindFullTrack;
    record.available[kConsBuild] = 1;
    record.allowed[kConsBuild] = 1;
    record.specialPieces.selected = 255;
    ASSERT_NE(layouts().CreateRideConstruction(kLayoutRideConstruction, &record, false), nullptr);
    EXPECT_EQ(OpenCount(kLayoutRideConstruction), 1);
    ASSERT_NE(Tip(), nullptr) << "the tip was made, then lost its slot";
    EXPECT_EQ(Tip()->GetHint(), 18);
    g_pHudGame->CloseRide();
    Frame();
}

// The tip stands whole on the screen above the bars along its bottom, its
// check box with it.
TEST_F(TutorialTest, ATipStandsOnTheScreenAboveTheBottomBars)
{
    SeenAlready({0, 1, 2, 3, 4});
    g_pHudTutorialManager->ShowHint(30);
    LoTutorialHint* tip = Tip();
    ASSERT_NE(tip, nullptr);
    Frames(60, 0.05f);   // its animation has run
    const float s = engine->GetGUIScale();
    const float height = static_cast<float>(engine->GetConfig()->iScreenHeight);
    for (GUIObject* part : {static_cast<GUIObject*>(tip->GetFrame()), static_cast<GUIObject*>(tip->GetToggle())}) {
        Vector2 min;
        Vector2 max;
        part->GetBounds(min, max, true);
        EXPECT_GE(min.y, 30.0f * s) << part->GetTypeName();
        EXPECT_LE(max.y, height) << part->GetTypeName();
    }
    Vector2 min;
    Vector2 max;
    tip->GetFrame()->GetBounds(min, max, false);
    EXPECT_NEAR(min.y, 40.0f * s, 0.5f);
    // As wide as the screen less 212 units, from the start as after a resize.
    const float widthUnits = static_cast<float>(engine->GetConfig()->iScreenWidth) / s;
    EXPECT_NEAR((max.x - min.x) / s, widthUnits - 212.0f, 0.5f);
    tip->OnScreenResized();
    tip->GetFrame()->GetBounds(min, max, false);
    EXPECT_NEAR((max.x - min.x) / s, widthUnits - 212.0f, 0.5f);
}

// A tip is as tall as its text and its check box need, 72 units at most:
// under a short text only the check box's row is left, no band of empty
// yellow.
TEST_F(TutorialTest, ATipIsAsTallAsItsTextNeeds)
{
    const float s = engine->GetGUIScale();
    int measured = 0;
    int shorter = 0;
    for (int hint = 0; hint <= 31; ++hint) {
        SCOPED_TRACE(hint);
        for (int seen = 0; seen < 256; ++seen)
            facade->seen[seen] = false;
        g_pHudTutorialManager->ShowHint(hint);
        Frames(60, 0.05f);   // its animation has run
        LoTutorialHint* tip = Tip();
        if (tip == nullptr || tip->GetHint() != hint)
            continue;   // a tip of a screen that is not open goes at once
        ++measured;
        Vector2 frame[2];
        Vector2 text[2];
        Vector2 toggle[2];
        tip->GetFrame()->GetBounds(frame[0], frame[1], false);
        tip->GetText()->GetBounds(text[0], text[1], true);
        tip->GetToggle()->GetBounds(toggle[0], toggle[1], true);
        const float height = (frame[1].y - frame[0].y) / s;
        EXPECT_LE(height, 72.5f);
        EXPECT_NEAR(frame[0].y / s, 40.0f, 0.5f);   // y up: its foot stays above the bars
        EXPECT_LE(text[1].y, frame[1].y);
        if (height < 72.0f) {
            ++shorter;
            // Under the text's foot only the check box's row (the least tip
            // is 54 units, room for its icon over its check box), and the
            // check box's top clear of the text.
            if (height > 54.5f) {
                EXPECT_LE((text[0].y - frame[0].y) / s, 30.0f);
            }
            EXPECT_GE(text[0].y, toggle[1].y);
        }
    }
    EXPECT_GE(measured, 8);
    EXPECT_GE(shorter, 1);
}

// A narrow screen (a tall window) leaves the tip no strip to read in: it
// keeps a readable width, its text takes more lines inside it, and it stays
// whole between the bottom bars and the top bar, whether it was shown there
// or the screen narrowed under it.
TEST_F(TutorialTest, OnANarrowScreenATipKeepsAReadableWidthBelowTheTopBar)
{
    SeenAlready({0, 1, 2, 3, 4});
    const float s = engine->GetGUIScale();
    auto resize = [&](int width, int height) {
        engine->GetConfig()->iScreenWidth = width;
        engine->GetConfig()->iScreenHeight = height;
        hud->OnResize(width, height);
    };
    for (bool resizedUnder : {false, true}) {
        SCOPED_TRACE(resizedUnder);
        resize(480, 320);
        Frame();
        if (!resizedUnder)
            resize(224, 320);
        facade->seen[10] = false;
        g_pHudTutorialManager->ShowHint(10);   // the longest text
        LoTutorialHint* tip = Tip();
        ASSERT_NE(tip, nullptr);
        if (resizedUnder)
            resize(224, 320);
        Frames(60, 0.05f);   // its animation has run
        const float screenWidth = static_cast<float>(engine->GetConfig()->iScreenWidth) / s;
        const float screenHeight = static_cast<float>(engine->GetConfig()->iScreenHeight) / s;
        Vector2 frame[2];
        Vector2 text[2];
        tip->GetFrame()->GetBounds(frame[0], frame[1], false);
        tip->GetText()->GetBounds(text[0], text[1], true);
        EXPECT_GE((frame[1].x - frame[0].x) / s, 200.0f);
        EXPECT_GE(frame[0].x / s, 0.0f);
        EXPECT_LE(frame[1].x / s, screenWidth);
        EXPECT_NEAR(frame[0].y / s, 40.0f, 0.5f);
        EXPECT_LE(frame[1].y / s, screenHeight - 32.0f);
        // The text's lines inside the frame, above the check box.
        EXPECT_GE(text[0].x, frame[0].x);
        EXPECT_LE(text[1].x, frame[1].x);
        EXPECT_LE(text[1].y, frame[1].y);
        Vector2 toggle[2];
        tip->GetToggle()->GetBounds(toggle[0], toggle[1], true);
        EXPECT_GE(text[0].y, toggle[1].y);
        tip->CloseNow();
        Frame();
    }
}

TEST_F(TutorialTest, ATipTriggeredDirectlyWhileTheGameIsPausedWaitsForPlay)
{
    facade->SetGamePaused(true);
    g_pHudTutorialManager->ShowHint(12);
    Frame();
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_FALSE(facade->IsTutorialHintSeen(12));
    facade->SetGamePaused(false);
    g_pHudTutorialManager->ShowHint(12);
    Frame();
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetHint(), 12);
}

// A dialog that waits for its answer holds the tips back: the timed chain
// does not run on, and a tip already up stands aside (hidden, its time
// held) until the dialog is closed.
TEST_F(TutorialTest, TipsWaitWhileADialogWaitsForItsAnswer)
{
    hud->ShowNotice("Cloud saving is not available.");
    Frame();
    ASSERT_TRUE(layouts().IsDialogOpen());
    Frames(40, 0.1f);   // twice the first tip's time
    EXPECT_EQ(Tip(), nullptr);
    layouts().CloseType(kLayoutDialog);
    Frames(21, 0.1f);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->GetHint(), 0);

    LoTutorialHint* tip = Tip();
    ASSERT_TRUE(IsDrawn(tip->GetFrame()));
    hud->ShowNotice("Another notice.");
    Frame();
    EXPECT_FALSE(IsDrawn(tip->GetFrame()));
    EXPECT_FALSE(tip->HitTest(Centre(tip->GetFrame())));
    Frames(30, 1.0f);   // longer than a tip stays
    ASSERT_EQ(Tip(), tip);
    EXPECT_FALSE(tip->IsHiding());
    layouts().CloseType(kLayoutDialog);
    Frames(2);
    EXPECT_TRUE(IsDrawn(tip->GetFrame()));
    Frames(20, 1.0f);
    // Its time up, the tip hides and may be gone (and its screen with it).
    EXPECT_TRUE(Tip() == nullptr || Tip()->IsHiding());
}
