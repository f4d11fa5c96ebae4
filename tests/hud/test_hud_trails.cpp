// The person trail over the park with a fake facade whose trail record the
// tests fill: the markers' looks and places, the head, and stepping along
// the stops.
#include "gui/GUIButtonFrame.h"
#include "gui/GUIView.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudScreen.h"
#include "hud/huds/Hud3DView.h"
#include "hud/huds/HudGame.h"
#include "hud/huds/HudPersonTrails.h"
#include "hud_test_env.h"
#include "recording_layout.h"

// Drives the person trail from a record that the tests write straight into the fake game, then
// reads the markers and the selection the trail makes of it. SetUp enters the park state, shows
// the in-game HUD and empties the record, so that just the stops a test adds are there. Stops are
// written before StartTrail. The selection counts up from the oldest stop, and the value one past
// the newest stands for the person; stepping, scrolling and following all go by it.
class HudTrailTest : public HudTest {
protected:
    static constexpr int kPerson = 42;

    void SetUp() override
    {
        HudTest::SetUp();
        game->GetStatus()->state = kTarnelStateParkGame;
        hud->ShowInGameHud();
        Frame();
        // kTrailEventNone marks an entry as unused. Stops fills from entry 0 upward, so the
        // entries behind its last one must hold this for the trail to end there.
        for (PersonTrailEntry& entry : game->trail.entries)
            entry = PersonTrailEntry{0, 0, 0, kTrailEventNone, {0, 0}, 0, 0};
        game->trail.personX = 400;
        game->trail.personY = 250;
    }
    HudPersonTrails& Trails() { return *g_pHud3DView->GetPersonTrails(); }
    // Stops at (100 + 40 i, 100), one per icon kind given.
    void Stops(std::initializer_list<int> icons)
    {
        int i = 0;
        for (int icon : icons) {
            // With three icons the last stop lies at x = 100 + 40 * 2 = 180, the place the
            // stepping test expects the view to scroll to.
            game->trail.entries[i] = PersonTrailEntry{100 + 40 * i, 100, 0, kTrailEventPassed, {0, 0},
                                                      static_cast<uint8_t>(icon), 0};
            ++i;
        }
        // Raised after the entries are written, as the sign that the record holds something new.
        game->trail.changed = 1;
    }
};

TEST_F(HudTrailTest, EachIconKindHasItsImageSizeAndTint)
{
    // Kinds 8, 9 and 10 share image 261 and its size, and differ in tint alone: green, red and
    // yellow.
    struct Case {
        int kind;
        int image;
        float width, height;
        float tint[3];
    } cases[] = {{1, 47, 30.0f, 25.0f, {0.75f, 0.7f, 0.65f}},  {2, 263, 20.0f, 20.0f, {0.75f, 0.7f, 0.65f}},
                 {5, 38, 24.0f, 24.0f, {0.75f, 0.7f, 0.65f}},  {8, 261, 20.0f, 20.0f, {0.0f, 1.0f, 0.0f}},
                 {9, 261, 20.0f, 20.0f, {1.0f, 0.0f, 0.0f}},   {10, 261, 20.0f, 20.0f, {1.0f, 1.0f, 0.0f}},
                 {7, 22, 20.0f, 20.0f, {0.75f, 0.7f, 0.65f}}};
    for (const Case& c : cases) {
        const TrailIconLook look = TrailIconLookFor(c.kind);
        EXPECT_EQ(look.image, c.image) << c.kind;
        EXPECT_FLOAT_EQ(look.width, c.width) << c.kind;
        EXPECT_FLOAT_EQ(look.height, c.height) << c.kind;
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(look.tint[i], c.tint[i]) << c.kind << " " << i;
    }
    EXPECT_FLOAT_EQ(TrailIconLookFor(9).pressedTint[0], 0.5f);   // half as bright when pressed
    // Kind 1 comes first because its 30 x 25 icon is not square: a marker with width and height
    // swapped, or one with the look of kind 9, would fail.
    Stops({1, 9});
    Trails().StartTrail(kPerson);
    // StartTrail writes the person's number into the game's record, which is how the game learns
    // whose trail is wanted.
    EXPECT_EQ(game->trail.person, static_cast<uint32_t>(kPerson));
    const GUIButtonFrame* marker = Trails().GetPoint(0).marker;
    ASSERT_NE(marker, nullptr);
    EXPECT_FLOAT_EQ(marker->GetIcon()->GetWidth(), 30.0f);
    EXPECT_FLOAT_EQ(marker->GetIcon()->GetHeight(), 25.0f);
}

TEST_F(HudTrailTest, EachStopBelowRaisesAMarker)
{
    Stops({0, 0, 0});
    game->trail.entries[1].x = game->trail.entries[0].x;
    game->trail.entries[2].x = game->trail.entries[0].x;
    // The first parameter tells how many stops lie below this one at the same place: 1 raises the
    // marker by one step, 2 by two.
    game->trail.entries[1].params[0] = 1;
    game->trail.entries[2].params[0] = 2;
    Trails().StartTrail(kPerson);
    // kTrailStackStep is in GUI units while the positions are in screen pixels, so the step is
    // multiplied by the GUI scale. A raised marker has the larger y.
    const float s = HudGUIScale();
    const float y0 = HudGetScreenPosition(Trails().GetPoint(0).marker).y;
    EXPECT_FLOAT_EQ(HudGetScreenPosition(Trails().GetPoint(1).marker).y - y0, kTrailStackStep * s);
    EXPECT_FLOAT_EQ(HudGetScreenPosition(Trails().GetPoint(2).marker).y - y0, 2.0f * kTrailStackStep * s);
}

TEST_F(HudTrailTest, ThePersonMarkerIsNarrowerWithStopsAndItsFactorFollowsTheZoom)
{
    // Any zoom step but 0, or a fine zoom of 0, gives the fixed far factor here. In the last row
    // the factor comes from the pixel scale: at GUI scale 1 it is 60 / 30 = 2, and the marker is
    // 49 * 2 = 98 wide.
    struct Case {
        bool stops;
        int zoomStep, fineZoom;
        float factor;
        float width;
    } cases[] = {{true, 1, 0, kTrailFarFactor, 49.0f * kTrailFarFactor},
                 {false, 1, 0, kTrailFarFactor, 51.0f * kTrailFarFactor},
                 {true, 0, 0, kTrailFarFactor, 49.0f * kTrailFarFactor},
                 {true, 0, 2, 60.0f / (30.0f * HudGUIScale()), 49.0f * 60.0f / (30.0f * HudGUIScale())}};
    for (const Case& c : cases) {
        // The rows share one HUD and one record. The old markers and the old entries must both go,
        // or the row without stops would still find the two from the row before.
        Trails().Clear();
        for (PersonTrailEntry& entry : game->trail.entries)
            entry.event = kTrailEventNone;
        if (c.stops)
            Stops({0, 0});
        game->zoomStep = c.zoomStep;
        game->fineZoom = c.fineZoom;
        // Set in every row, although the first three must ignore it.
        game->pixelScale = 60.0f;
        Trails().StartTrail(kPerson);
        EXPECT_FLOAT_EQ(Trails().GetHeadFactor(), c.factor) << c.zoomStep << " " << c.fineZoom;
        ASSERT_NE(Trails().GetPersonMarker(), nullptr);
        EXPECT_FLOAT_EQ(Trails().GetPersonMarker()->GetWidth(), c.width) << c.stops;
    }
}

TEST_F(HudTrailTest, OneStopOffersNoStepsAndNextAtTheNewestFollowsThePerson)
{
    Stops({0});
    Trails().StartTrail(kPerson);
    EXPECT_FALSE(Trails().HasPrevious());
    EXPECT_FALSE(Trails().HasNext());

    Trails().Clear();
    Stops({0, 0, 0});
    Trails().StartTrail(kPerson);
    EXPECT_EQ(Trails().GetSelection(), 3);   // past the newest stop: the person
    EXPECT_TRUE(Trails().HasPrevious());
    EXPECT_FALSE(Trails().HasNext());
    Trails().SelectPrevious();
    EXPECT_EQ(Trails().GetSelection(), 2);
    EXPECT_TRUE(Trails().GetPoint(2).selected);
    EXPECT_EQ(game->scrolledTo.back().x, 180);
    // Stepping back ends at 1, not at 0, even though there is a stop 0. A trail of one stop starts
    // at 1, and so has no step to offer.
    Trails().SelectPrevious();
    EXPECT_EQ(Trails().GetSelection(), 1);
    EXPECT_FALSE(Trails().HasPrevious());
    Trails().SelectNext();
    EXPECT_EQ(Trails().GetSelection(), 2);
    EXPECT_EQ(game->follows.back().thing, kThingRefNone);   // stops following to look at the stop
    // From the newest stop the next step leads to the person: the view follows again and the stop
    // loses its mark.
    Trails().SelectNext();
    EXPECT_EQ(Trails().GetSelection(), 3);
    EXPECT_EQ(game->follows.back().thing, MakeThingRef(kThingPerson, kPerson));
    EXPECT_EQ(game->follows.back().mode, 2);
    EXPECT_FALSE(Trails().GetPoint(2).selected);
}

TEST_F(HudTrailTest, AFullTrailFollowingThePersonMovesNoPointsLines)
{
    // Every entry is used, laid out in rows of ten, 32 apart: entry 13 lies at (16 + 96, 16 + 32)
    // = (112, 48). The person's selection then equals the size of the array, so code that uses it
    // as an index has to check it first.
    for (int i = 0; i < kPersonTrailEntries; ++i)
        game->trail.entries[i] = PersonTrailEntry{16 + 32 * (i % 10), 16 + 32 * (i / 10), 0, kTrailEventPassed, {0, 0}, 0, 0};
    game->trail.changed = 1;
    Trails().StartTrail(kPerson);
    Trails().BackToPerson();
    EXPECT_EQ(Trails().GetSelection(), kPersonTrailEntries);
    // The selection lies past every point: drawing touches none of them.
    g_pHud3DView->DrawOverlays();
    // Already at the person, so the selection must stay and not run on past the end.
    Trails().SelectNext();
    EXPECT_EQ(Trails().GetSelection(), kPersonTrailEntries);
}

TEST_F(HudTrailTest, PressingAMarkerSelectsItAndPressingItAgainDeselects)
{
    Stops({0, 0});
    Trails().StartTrail(kPerson);
    GUIObject* marker = Trails().GetPoint(0).marker;
    // The event goes in through the HUD, as a real press would, so the way from the marker to its
    // stop is checked too.
    hud->OnGUIEvent(marker, kGUIEventReleased);
    EXPECT_TRUE(Trails().GetPoint(0).selected);
    hud->OnGUIEvent(marker, kGUIEventReleased);
    EXPECT_FALSE(Trails().GetPoint(0).selected);
}

TEST_F(HudTrailTest, ATapOnAMarkerOpensNoWindow)
{
    Stops({0});
    Trails().StartTrail(kPerson);
    auto* bar = new RecordingLayout();
    bar->hit = false;
    layouts().AdoptLayout(bar, kLayoutMain01, false);
    Frame();   // the marker's place on the screen is worked out
    GUIButtonFrame* marker = Trails().GetPoint(0).marker;
    Vector2 min, max;
    marker->GetBounds(min, max, false);
    const Vector2 centre{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
    EXPECT_TRUE(g_pHud3DView->IsOverTrailMarker(centre));
    // A person lies under the tap. Without one to pick, no visitor window could open and the final
    // 0 would prove nothing.
    game->pick.state = 1;
    game->pick.subjectCode = MakeThingRef(kThingPerson, 3);
    game->pick.subjectKind = kThingPerson;
    // Press and release are each given a frame of their own, so that the HUD sees them one after
    // the other as a tap.
    const int slot = Touch(centre.x, centre.y);
    Frame();
    Lift(slot);
    Frame();
    EXPECT_EQ(Asked(kLayoutInfoVisitor), 0);
}

TEST_F(HudTrailTest, StoppingEndsTheRecordingAndHidesThePoints)
{
    Stops({0, 0});
    Trails().StartTrail(kPerson);
    g_pHud3DView->StopPersonTrail();
    EXPECT_TRUE(game->trailEnded);
    EXPECT_FALSE(Trails().IsTracking());
    EXPECT_FALSE(Trails().GetPoint(0).shown);
    // The first stop was at this spot. A hidden marker must no longer count as hit, or it would go
    // on swallowing taps meant for the park.
    EXPECT_FALSE(g_pHud3DView->IsOverTrailMarker(Vector2{100.0f, 100.0f}));
}
