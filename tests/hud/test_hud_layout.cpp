// The screen base: its animation states, closing, docking, window layers
// and the placement of information windows.
#include <cmath>

#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "hud/framework/HudScreen.h"
#include "hud_test_env.h"
#include "recording_layout.h"

namespace {
// The frame length used for animations here; sixty of them make one second, which is the limit in
// FramesWhile.
constexpr float kStep = 1.0f / 60.0f;
constexpr int kAnyType = 90;   // no type of the table: a test screen

// Fixture for one screen at a time, run through the real layout manager. The manager takes the
// screens over and deletes a closed one during a frame, so a pointer got from Screen must not be
// used after the frame that ends a close.
class HudLayoutBase : public HudTest {
protected:
    // Without animate the screen starts past its in animation, so a close, hide or dock call takes
    // effect at once. With it the screen starts in kAnimIn and a close has to wait.
    RecordingLayout* Screen(bool window = false, bool animate = false)
    {
        return static_cast<RecordingLayout*>(layouts().AdoptLayout(new RecordingLayout(window), kAnyType, animate));
    }
    // Frames until the screen's animation state is not the given one (at most a second).
    int FramesWhile(HudLayout* screen, int state)
    {
        // The state is read before each frame, so 0 means the screen had already left it and 60
        // means the wait ran out. The screen is read again after each frame, so this must not wait
        // for the end of a close, where the manager deletes the screen.
        int frames = 0;
        while (screen->GetAnimState() == state && frames < 60) {
            Frame(kStep);
            ++frames;
        }
        return frames;
    }
};
} // namespace

TEST_F(HudLayoutBase, ACloseDuringTheInAnimationWaitsForIt)
{
    // The counter lives in the test, not in the screen, so it can still be read once the screen is
    // deleted.
    int destroyed = 0;
    RecordingLayout* screen = Screen(false, true);
    screen->destroyed = &destroyed;
    EXPECT_EQ(screen->GetAnimState(), kAnimIn);
    EXPECT_TRUE(screen->GetRootObject()->IsObjectAnimPlaying());
    screen->PlayCloseAnim("AlphaOutAnim");
    // The queued close keeps the name of its animation until the in animation ends, but input is
    // switched off at once.
    EXPECT_EQ(screen->GetAnimState(), kAnimCloseQueued);
    EXPECT_STREQ(screen->GetPendingAnim(), "AlphaOutAnim");
    EXPECT_FALSE(screen->IsActive());
    const int inFrames = FramesWhile(screen, kAnimCloseQueued);
    // At 60 frames a second 0.2 s is 12 frames; the bound of 10 leaves room for rounding at both
    // ends.
    EXPECT_GE(inFrames, 10);   // the 0.2 s fade in
    EXPECT_EQ(screen->GetAnimState(), kAnimClose);
    screen->PlayCloseAnim("AlphaOutAnim");   // a second close is ignored
    EXPECT_EQ(screen->GetAnimState(), kAnimClose);
    // The fade out ends: the screen reports itself closed in its update and
    // the manager deletes it there.
    int frames = 0;
    // The counter steps only while the screen lives, so it ends as the number of frames run. If
    // the screen never went it would end at 61, and the count of the type below would catch that.
    while (destroyed == 0 && frames++ < 60)
        Frame(kStep);
    EXPECT_GE(frames, 10);
    EXPECT_EQ(layouts().CountType(kAnyType), 0);
}

TEST_F(HudLayoutBase, CloseWithModeOneFadesWithZeroAtOnce)
{
    RecordingLayout* fading = Screen();
    RecordingLayout* at_once = Screen();
    fading->Close(1);
    at_once->Close(0);
    EXPECT_EQ(fading->GetAnimState(), kAnimClose);
    EXPECT_TRUE(fading->GetRootObject()->IsObjectAnimPlaying());
    EXPECT_FALSE(fading->IsClosed());
    EXPECT_TRUE(at_once->IsClosed());
    Frame(kStep);
    // The screen closed with 0 went in that one frame; the fading one is still counted until its
    // animation ends.
    EXPECT_EQ(layouts().CountType(kAnyType), 1);
}

TEST_F(HudLayoutBase, HidingIsIgnoredWhileHiding)
{
    RecordingLayout* screen = Screen();
    screen->PlayHideAnim("AlphaOutAnim");
    EXPECT_EQ(screen->GetAnimState(), kAnimHide);
    EXPECT_FALSE(screen->IsActive());
    // The first hide switched input off. Switching it on by hand shows whether the second hide did
    // anything, since the state would read kAnimHide either way.
    screen->SetInputEnabled(true);
    screen->PlayHideAnim("AlphaOutAnim");
    EXPECT_TRUE(screen->IsActive());   // ignored: input stays as it was set
    FramesWhile(screen, kAnimHide);
    // Unlike a close, a hide ends in the idle state and the screen lives on.
    EXPECT_EQ(screen->GetAnimState(), kAnimIdle);
    EXPECT_FALSE(screen->IsClosed());
}

TEST_F(HudLayoutBase, WithoutARootOnlyInputChanges)
{
    // With layer 99 the screen gets no root object, so there is nothing to animate or move. The
    // close still switches input off, but neither call may leave the idle state.
    auto* screen = static_cast<RecordingLayout*>(layouts().AdoptLayout(new RecordingLayout(false, 99), kAnyType, false));
    ASSERT_EQ(screen->GetRootObject(), nullptr);
    screen->PlayCloseAnim("AlphaOutAnim");
    EXPECT_EQ(screen->GetAnimState(), kAnimIdle);
    EXPECT_FALSE(screen->IsInputEnabled());
    screen->DockAt(-1);
    EXPECT_EQ(screen->GetAnimState(), kAnimIdle);
}

TEST_F(HudLayoutBase, NoFreeWindowLayerGivesSixteen)
{
    for (int i = 0; i < kHudWindowLayerCount; ++i)
        ASSERT_TRUE(Screen(true)->IsWindow());
    // This screen is not adopted and not made as a window, so the explicit call is the only failed
    // registration and the log holds exactly one line.
    RecordingLayout extra;
    EXPECT_FALSE(extra.IsWindow());
    EXPECT_EQ(extra.RegisterAsWindow(), kHudNoLayer);
    EXPECT_EQ(log.Count("HudLayout Error : Invalid layer"), 1);
    EXPECT_FALSE(extra.IsOnTop());
}

TEST_F(HudLayoutBase, DockingHalvesTheDistanceAndSnaps)
{
    RecordingLayout* window = Screen(true);
    const Vector2 start = HudGetScreenPosition(window->root);
    window->DockAt(-1);
    ASSERT_EQ(window->GetAnimState(), kAnimDocking);
    const Vector2 target = window->GetDockTargetPosition();
    // Positions are centres with y upwards, and the window is 100 x 60. Its left edge lands at 154
    // - 50 = 104 and its top edge at -30 + 30 = 0, just below the screen.
    EXPECT_FLOAT_EQ(target.x, 104.0f + 50.0f);
    EXPECT_FLOAT_EQ(target.y, -10.0f - 20.0f);
    EXPECT_FLOAT_EQ(window->GetDockReturnPosition().x, start.x);
    Frame(kStep);
    Vector2 at = HudGetScreenPosition(window->root);
    // Each frame covers half of what is left: a half, then a quarter, then an eighth. That alone
    // would only approach the target, so the docking has to snap for the exact comparison further
    // down to hold.
    EXPECT_FLOAT_EQ(at.x, start.x + (target.x - start.x) * 0.5f);
    EXPECT_FLOAT_EQ(at.y, start.y + (target.y - start.y) * 0.5f);
    FramesWhile(window, kAnimDocking);
    EXPECT_EQ(window->GetAnimState(), kAnimDocked);
    at = HudGetScreenPosition(window->root);
    EXPECT_FLOAT_EQ(at.x, target.x);
    EXPECT_FLOAT_EQ(at.y, target.y);
    // Docked: no index docks again only with an index.
    window->DockAt(-1);
    EXPECT_EQ(window->GetAnimState(), kAnimDocked);
    window->DockAt(0);
    EXPECT_EQ(window->GetAnimState(), kAnimDocking);
    FramesWhile(window, kAnimDocking);
    window->Undock();
    EXPECT_EQ(window->GetAnimState(), kAnimUndocking);
    FramesWhile(window, kAnimUndocking);
    EXPECT_EQ(window->GetAnimState(), kAnimIdle);
    // The second docking began at the docked place, yet the window comes back to its first
    // position: docking again must not overwrite the return position.
    EXPECT_FLOAT_EQ(HudGetScreenPosition(window->root).x, start.x);
}

TEST_F(HudLayoutBase, OwnerDataAndShortcutClosing)
{
    RecordingLayout* screen = Screen();
    EXPECT_FALSE(screen->HasOwnerData());
    screen->SetOwnerData(0x1234);
    EXPECT_TRUE(screen->HasOwnerData());
    // The screen is not a window, so the search goes by layout class and owner data and not by
    // window layers.
    EXPECT_EQ(layouts().FindWindowByOwner(kLayoutClassPlain, 0x1234), screen);
    EXPECT_TRUE(screen->IsClosableByShortcut());
    screen->ClearScrollIndicator(7);   // ignored
}

// A new information window steps down below one it would cover.
TEST_F(HudLayoutBase, ANewInformationWindowCascades)
{
    RecordingLayout* older = Screen(true);
    RecordingLayout* newer = Screen(true);
    newer->root->SetPositionXY(200.0f, 100.0f);   // right on the older one
    newer->PlaceInfoWindow();
    // The half height of 30 turns a centre into a top edge. The older window at y 100 has its top
    // at 130, so the newer one must end with its top at 110, which puts its centre at 80.
    const float olderTop = HudGetScreenPosition(older->root).y + 30.0f;
    EXPECT_FLOAT_EQ(HudGetScreenPosition(newer->root).y + 30.0f, olderTop - 20.0f);
    RecordingLayout* apart = Screen(true);
    apart->root->SetPositionXY(20.0f, 250.0f);
    apart->PlaceInfoWindow();
    EXPECT_FLOAT_EQ(HudGetScreenPosition(apart->root).y, 250.0f);
}

namespace {
// A screen with a list whose scroll indicator the base keeps.
class ListScreen : public RecordingLayout {
public:
    ListScreen()
    {
        list = GUIMultiView::Cast(g_pEngine->SpawnGUIMultiView(0));
        list->SetSize(50.0f, 100.0f);
        marker = GUIView::Cast(g_pEngine->SpawnGUIView(0));
        marker->SetSize(4.0f, 10.0f);
        marker->SetParent(list);
        // Slot 0 ties the marker to the list; the same index is passed to ClearScrollIndicator
        // later.
        m_aScrollIndicators[0] = {2, 0.0f, false, list, marker};
    }
    GUIMultiView* list = nullptr;
    GUIView* marker = nullptr;
};
} // namespace

TEST_F(HudLayoutBase, AScrollIndicatorShowsWhileTheListMovesAndFadesAfter)
{
    auto* screen = static_cast<ListScreen*>(layouts().AdoptLayout(new ListScreen(), kAnyType, false));
    // The scroll events are sent for the list's content view, not for the list itself, and the
    // base has to find the indicator from it.
    GUIObject* content = screen->list->GetContentView();
    layouts().OnGUIEvent(content, kGUIEventScrolling);
    Frame(kStep);
    EXPECT_FLOAT_EQ(screen->marker->GetMasterAlpha(), 0.75f);
    layouts().OnGUIEvent(content, kGUIEventScrollEnded);
    Frame(0.5f);   // drawn at its alpha, then 0.75 of it goes
    Frame(0.5f);
    // A frame shows the alpha first and lowers it afterwards, so the second half second shows what
    // the first one left: 0.75 * 0.25 = 0.1875. The short frame that follows shows the result of
    // the second.
    EXPECT_NEAR(screen->marker->GetMasterAlpha(), 0.75f * 0.25f, 1e-4f);
    Frame(kStep);
    EXPECT_FLOAT_EQ(screen->marker->GetMasterAlpha(), 0.0f);
    screen->ClearScrollIndicator(0);
    layouts().OnGUIEvent(content, kGUIEventScrolling);
    Frame(kStep);
    EXPECT_FLOAT_EQ(screen->marker->GetMasterAlpha(), 0.0f);   // no longer kept
}
