// Context help: a long press (touch) or a resting pointer on a named control
// opens the help box with the control's text.
#include "gui/GUIView.h"
#include "hud/huds/HudHelp.h"
#include "hud_test_env.h"
#include "recording_layout.h"

namespace {
class HudHelpTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        watcher = static_cast<RecordingLayout*>(layouts().AdoptLayout(new RecordingLayout(false, 99), 90, false));
        control = GUIView::Cast(engine->SpawnGUIView(1));
        control->SetSize(40.0f, 40.0f);
        control->SetPositionXY(100.0f, 100.0f);
        control->SetCanCollide(true);
        control->SetID("GridlinesUp");
        Frame();
    }
    // The help boxes shown (a box sent out stays counted until it has gone).
    int Shown() { return layouts().CountType(kLayoutHelpBox); }
    // Holds a touch on the control: the press arrives in a frame of no
    // time, then one frame of the seconds passes.
    int HoldFor(float seconds)
    {
        const int slot = Touch(100.0f, 100.0f);
        Frame(0.0f);
        Frame(seconds);
        return slot;
    }
    RecordingLayout* watcher = nullptr;
    GUIView* control = nullptr;
};
} // namespace

TEST_F(HudHelpTest, TheTableNamesEveryControlOnce)
{
    EXPECT_STREQ(HudHelp::FindEntry("GridlinesDown")->textKey, "HELP_4028");
    EXPECT_STREQ(HudHelp::FindEntry("GridlinesUp")->textKey, "HELP_4028");
    EXPECT_EQ(HudHelp::FindEntry("Main01Park")->mode, 2);
    EXPECT_EQ(HudHelp::FindEntry("Main02Terraform")->mode, 1);
    EXPECT_EQ(HudHelp::FindEntry("NoSuchControl"), nullptr);
    for (const HudHelpEntry& entry : g_aHudHelpTable) {
        EXPECT_FALSE(Text(entry.textKey).empty()) << entry.textKey;
        EXPECT_EQ(HudHelp::FindEntry(entry.elementName), &entry) << entry.elementName;
    }
}

TEST_F(HudHelpTest, APressOfThreeTenthsShowsNothing)
{
    const int slot = HoldFor(0.3f);
    EXPECT_EQ(Shown(), 0);
    Lift(slot);
    Frame(0.0f);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(g_pHudHelp->IsHoldPending());
    // The release was a click of the control.
    EXPECT_EQ(std::count(watcher->events.begin(), watcher->events.end(), kGUIEventReleased), 1);
}

TEST_F(HudHelpTest, ALongerPressShowsTheHelpOnceAndSwallowsTheRelease)
{
    const int slot = HoldFor(0.2f);
    Frame(0.11f);
    EXPECT_EQ(Shown(), 1);
    Frames(10, 0.05f);
    EXPECT_EQ(Shown(), 1);
    Lift(slot);
    Frame(0.05f);
    EXPECT_EQ(std::count(watcher->events.begin(), watcher->events.end(), kGUIEventReleased), 0);
}

TEST_F(HudHelpTest, APressWithoutAnIdOrANameOutsideTheTableStartsNothing)
{
    control->SetID("NoSuchControl");
    Lift(HoldFor(0.5f));
    EXPECT_EQ(Shown(), 0);
    GUIView* plain = GUIView::Cast(engine->SpawnGUIView(1));
    plain->SetSize(40.0f, 40.0f);
    plain->SetPositionXY(300.0f, 100.0f);
    plain->SetCanCollide(true);
    Frame();
    const int slot = Touch(300.0f, 100.0f);
    Frame(0.05f);
    EXPECT_FALSE(g_pHudHelp->IsHoldPending());
    Lift(slot);
}

TEST_F(HudHelpTest, AControlDestroyedDuringThePressShowsNoHelp)
{
    const int slot = Touch(100.0f, 100.0f);
    Frame(0.05f);
    ASSERT_TRUE(g_pHudHelp->IsHoldPending());
    engine->DestroyGUIObject(control);
    Frames(10, 0.05f);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(g_pHudHelp->IsHoldPending());
    Lift(slot);
}

TEST_F(HudHelpTest, MovingAwayBeforeTheTimeCancels)
{
    const int slot = Touch(100.0f, 100.0f);
    Frame(0.05f);
    MoveTouch(slot, 110.0f, 100.0f);
    Frames(10, 0.05f);
    EXPECT_EQ(Shown(), 0);
    Lift(slot);
}

TEST_F(HudHelpTest, InThePointerInterfaceARestingPointerShowsHelp)
{
    game->SetTouchScreenUIOn(false);
    hud->SetPointerInterface(false);
    g_pHudHelp->OnGUIEvent(control, kGUIEventToolTipShow);
    EXPECT_EQ(Shown(), 0);
    Frame();
    EXPECT_EQ(Shown(), 1);
    EXPECT_STREQ(g_pHudHelp->GetElementName(), "");
    // Leaving the control sends the help box out.
    RecordingLayout* box = static_cast<RecordingLayout*>(layouts().AdoptLayout(new RecordingLayout(), 13, false));
    g_pHudHelp->OnGUIEvent(control, kGUIEventTouchLeave);
    EXPECT_EQ(box->GetAnimState(), kAnimClose);
}

// A help goes with its control: a control hidden (its window closed) sends
// its help out at once, not after the help's five seconds.
TEST_F(HudHelpTest, TheHelpGoesWithItsControl)
{
    game->SetTouchScreenUIOn(false);
    hud->SetPointerInterface(false);
    g_pHudHelp->OnGUIEvent(control, kGUIEventToolTipShow);
    Frame();
    HudLayout* box = layouts().FindType(kLayoutHelpBox);
    ASSERT_NE(box, nullptr);
    Frames(3);
    ASSERT_EQ(layouts().FindType(kLayoutHelpBox), box);
    EXPECT_NE(box->GetAnimState(), kAnimClose);   // shown while its control is
    control->SetCanDraw(false);
    Frame();
    HudLayout* after = layouts().FindType(kLayoutHelpBox);
    EXPECT_TRUE(after == nullptr || after->GetAnimState() == kAnimClose || after->IsClosed());
}
