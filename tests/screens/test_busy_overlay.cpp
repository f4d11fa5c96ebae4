// The busy overlay: the progress ring follows the game's progress, the
// second ring comes and goes with the game's second progress, and the
// saving badge stands alone.
#include <cmath>

#include "front_test_env.h"
#include "gui/GUICircularBar.h"
#include "gui/GUIView.h"
#include "hud/framework/HudLoadSaveScreen.h"
#include "hud/framework/HudResourceManager.h"

namespace {
class BusyOverlayTest : public FrontTest {
protected:
    // The turn of a view, from its local transform's first axis.
    static float AngleOf(GUIView* view)
    {
        // The two terms are the sine and cosine of the turn, so the angle comes back in radians
        // between -pi and pi. A test must read it before the view has turned past half a circle,
        // or the value wraps to the other sign.
        const Matrix43& m = view->GetLocalTransform();
        return std::atan2(m.M[0][1], m.M[0][0]);
    }
};
} // namespace

TEST_F(BusyOverlayTest, ProgressFiftyFillsHalfTheRing)
{
    g_pHudResourceManager->ShowBusyScreen(false, 0);
    HudLoadSaveScreen* busy = g_pHudResourceManager->GetBusyScreen();
    ASSERT_NE(busy, nullptr);
    ASSERT_NE(busy->GetProgressRing(), nullptr);
    for (int progress : {0, 50, 100}) {
        front->GetStatus()->progress = progress;
        Frame();
        Frame();
        // Multiplying before dividing keeps the integer sum exact enough: 50 gives 64 * 50 / 100 =
        // 32 segments, while 50 / 100 taken first would give 0.
        EXPECT_EQ(busy->GetProgressRing()->GetSegmentCount(), 64 * progress / 100) << progress;
    }
}

TEST_F(BusyOverlayTest, TheSecondRingFollowsTheSecondProgress)
{
    g_pHudResourceManager->ShowBusyScreen(false, 0);
    HudLoadSaveScreen* busy = g_pHudResourceManager->GetBusyScreen();
    ASSERT_NE(busy, nullptr);
    Frame();
    EXPECT_EQ(busy->GetSecondRing(), nullptr);
    front->GetStatus()->objectScanActive = 1;
    // Counter 1 is the part done and counter 2 the total: 1 of 4 fills a quarter of the 64
    // segments, the 16 expected below.
    front->GetStatus()->objectScanCounters[1] = 1;
    front->GetStatus()->objectScanCounters[2] = 4;
    Frame();
    Frame();
    ASSERT_NE(busy->GetSecondRing(), nullptr);
    EXPECT_EQ(busy->GetSecondRing()->GetSegmentCount(), 16);
    // The counters keep their 1 and 4, so the flag alone must take the ring away.
    front->GetStatus()->objectScanActive = 0;
    Frame();
    EXPECT_EQ(busy->GetSecondRing(), nullptr);
}

TEST_F(BusyOverlayTest, ASavingOverlayShowsOnlyTheBadge)
{
    g_pHudResourceManager->ShowSavingIndicator();
    // The same getter hands out the saving overlay, although IsBusyScreenShown stays false for it.
    HudLoadSaveScreen* saving = g_pHudResourceManager->GetBusyScreen();
    ASSERT_NE(saving, nullptr);
    EXPECT_TRUE(g_pHudResourceManager->IsSavingShown());
    EXPECT_FALSE(g_pHudResourceManager->IsBusyScreenShown());
    EXPECT_EQ(saving->GetProgressRing(), nullptr);
    // Resuming gives the busy screen a caption, but must add none to the badge.
    saving->SetResuming(true);
    EXPECT_EQ(saving->GetCaption(), nullptr);
}

TEST_F(BusyOverlayTest, ResumingTwiceMakesOneCaption)
{
    g_pHudResourceManager->ShowBusyScreen(false, 0);
    HudLoadSaveScreen* busy = g_pHudResourceManager->GetBusyScreen();
    ASSERT_NE(busy, nullptr);
    busy->SetResuming(true);
    GUIText* caption = busy->GetCaption();
    busy->SetResuming(true);
    // The same pointer shows that the second call kept the caption instead of making another.
    EXPECT_EQ(busy->GetCaption(), caption);
    busy->SetResuming(false);
    EXPECT_EQ(busy->GetCaption(), nullptr);
}

TEST_F(BusyOverlayTest, TheBusyPictureTurnsItsSpinnerAndTheBadgeTurnsAlike)
{
    g_pHudResourceManager->ShowBusyScreen(false, 0);
    HudLoadSaveScreen* busy = g_pHudResourceManager->GetBusyScreen();
    ASSERT_NE(busy, nullptr);
    ASSERT_NE(busy->GetBanner(), nullptr);
    ASSERT_NE(busy->GetSpinner(), nullptr);
    EXPECT_EQ(busy->GetSavingIcon(), nullptr);
    Frames(30, 0.05f);
    // 30 frames of 0.05 s are 1.5 s, at one radian a second in the negative direction. The
    // tolerance of 0.1 allows two frames' turn.
    EXPECT_NEAR(AngleOf(busy->GetSpinner()), -1.5f, 0.1f);
    g_pHudResourceManager->ShowSavingIndicator();
    // Fetched anew, because the getter now returns the saving overlay; the earlier pointer is not
    // used again.
    HudLoadSaveScreen* saving = g_pHudResourceManager->GetBusyScreen();
    ASSERT_NE(saving, nullptr);
    EXPECT_EQ(saving->GetSpinner(), nullptr);
    EXPECT_EQ(saving->GetBanner(), nullptr);
    ASSERT_NE(saving->GetSavingIcon(), nullptr);
    Frames(10, 0.05f);
    // The badge's turn counts from its own showing: 10 frames of 0.05 s give -0.5, not a
    // continuation of the spinner's -1.5.
    EXPECT_NEAR(AngleOf(saving->GetSavingIcon()), -0.5f, 0.1f);
}
