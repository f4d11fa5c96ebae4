/*
 * Checks the map-to-screen projection, the set of views and the facade calls that work on that
 * set. The projection tests compare known values, then send points to the screen and back in the
 * four rotations. The view tests each build their own ViewportSet, open views by kind and read
 * back what zooming, scrolling, rotating or following left behind. The facade test shares global
 * state: it points g_pViewportSet at a local set and touches g_aViews, so it has to put both back
 * before it ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/base/facade_calls.h"
#include "core/base/invalidate.h"
#include "draw/viewport.h"
#include "tests/draw/map_fixture.h"

namespace {

struct MapPoint {
    int32_t x, y, z;
};
// The points mix tile corners, odd coordinates, the far map edge (8191) and negative values
// outside the map, so that rounding and sign errors show up. (1, 2) has an odd coordinate sum,
// which halving for the screen y cannot hold exactly.
const MapPoint kPoints[] = {
    {0, 0, 0},     {32, 64, 16},   {31, 1, 0},      {4095, 17, 112}, {8191, 8191, 2040},
    {-33, 65, 7},  {100, -3, 0},   {5000, 3000, 0}, {1, 2, 255},
};

} // namespace

TEST(ViewProjection, FollowsThePaintSessionsRule)
{
    // (32, 64, 16): view frames (32, 64), (64, -32), (-32, -64), (-64, 32).
    struct Case {
        int rotation;
        int32_t screenX, screenY;
    };
    // Screen x is y - x of the rotated frame, and screen y is half of x + y, less z. For rotation
    // 1 the frame is (64, -32): x is -32 - 64 = -96, and y is 32 / 2 - 16 = 0.
    const Case cases[] = {{0, 32, 32}, {1, -96, 0}, {2, -32, -64}, {3, 96, -32}};
    for (const Case& c : cases) {
        int32_t sx, sy;
        ViewMapToScreen(32, 64, 16, &sx, &sy, c.rotation);
        EXPECT_EQ(sx, c.screenX) << c.rotation;
        EXPECT_EQ(sy, c.screenY) << c.rotation;
    }
}

TEST(ViewProjection, ScreenColumnsMatchTheInvalidationColumns)
{
    // Tile invalidation finds a tile's column from its own formula per
    // rotation; the projection must put the tile in the same column.
    for (int rotation = 0; rotation < 4; ++rotation) {
        for (const MapPoint& p : kPoints) {
            int32_t sx, sy;
            ViewMapToScreen(p.x, p.y, p.z, &sx, &sy, rotation);
            // ViewColumnOrigin makes up the constant part of each formula. In rotation 0 the
            // projection gives p.y - p.x, so the origin has to be 8192; in rotation 3 it gives p.x
            // + p.y, so it has to be 0.
            const int32_t columnX = rotation == 0 ? p.y - p.x + 8192
                                    : rotation == 1 ? 16384 - p.x - p.y
                                    : rotation == 2 ? p.x - p.y + 8192
                                                    : p.x + p.y;
            EXPECT_EQ(sx + ViewColumnOrigin(rotation), columnX) << rotation << " " << p.x << "," << p.y;
        }
    }
}

TEST(ViewProjection, RoundTripsForEveryRotation)
{
    for (int rotation = 0; rotation < 4; ++rotation) {
        for (const MapPoint& p : kPoints) {
            int32_t sx, sy, x, y;
            ViewMapToScreen(p.x, p.y, p.z, &sx, &sy, rotation);
            // The screen point alone fits many map points, so the height must be given to get one
            // back. The bit lost in halving x + y is recovered from the difference, which has the
            // same parity: (1, 2) in rotation 0 has sum 3, halved to 1, and difference 1, so the
            // sum must have been 3 and not 2.
            ViewScreenToMapAtHeight(sx, sy, p.z, &x, &y, rotation);
            EXPECT_EQ(x, p.x) << rotation;
            EXPECT_EQ(y, p.y) << rotation;
            ViewMapToScreen(p.x, p.y, 0, &sx, &sy, rotation);
            ViewScreenToMapFlat(sx, sy, &x, &y, rotation);
            EXPECT_EQ(x, p.x) << rotation;
            EXPECT_EQ(y, p.y) << rotation;
        }
        // Every screen point, odd ones too, comes back to itself.
        for (int32_t sx : {-7, -1, 0, 5, 1234})
            for (int32_t sy : {-9, 0, 3, 777}) {
                int32_t x, y, backX, backY;
                // The other direction must be exact too. Screen (5, 3) in rotation 0 needs
                // difference 5 and sum 6 or 7; only 7 is odd like 5, which gives map (1, 6) and
                // then (5, 3) again.
                ViewScreenToMapFlat(sx, sy, &x, &y, rotation);
                ViewMapToScreen(x, y, 0, &backX, &backY, rotation);
                EXPECT_EQ(backX, sx);
                EXPECT_EQ(backY, sy);
            }
    }
}

class ViewOnTile : public MapFixture {};

TEST_F(ViewOnTile, FindsThePointOnTheTilesLand)
{
    SetTile(3, 6, {MakeSurface(14)}); // land at z 112 over x 96-127, y 192-223
    for (int rotation = 0; rotation < 4; ++rotation) {
        int32_t sx, sy, x, y, z;
        ViewMapToScreen(100, 200, 112, &sx, &sy, rotation);
        // No draw target is passed, so sx and sy are taken as screen units. The point (110, 210)
        // only names the tile: it differs from the expected answer, so a result that merely echoed
        // it would fail.
        ViewScreenToMapOnTile(nullptr, rotation, sx, sy, 110, 210, &x, &y, &z);
        EXPECT_EQ(x, 100) << rotation;
        EXPECT_EQ(y, 200) << rotation;
        EXPECT_EQ(z, 112) << rotation;
        // A point beside the tile is kept on it.
        ViewMapToScreen(300, 200, 112, &sx, &sy, rotation);
        // The point asked for has x 300, far outside the tile, and the answer stops at 127, the
        // tile's last unit.
        ViewScreenToMapOnTile(nullptr, rotation, sx, sy, 96, 192, &x, &y, &z);
        EXPECT_EQ(x, 127) << rotation;
    }
    // Pixels of a view at zoom 1: the view's position and zoom come first.
    DrawTarget view = {nullptr, -100, 40, 512, 512, 0, 1};
    int32_t sx, sy, x, y, z;
    ViewMapToScreen(100, 200, 112, &sx, &sy, 0);
    // The conversion is undone by hand here. Map (100, 200, 112) is screen (100, 38), which is
    // pixel (100, -1) of a view at (-100, 40) with two units per pixel. The checks on x and y
    // allow 1 because a pixel covers two units.
    ViewScreenToMapOnTile(&view, 0, (sx + 100) / 2, (sy - 40) / 2, 96, 192, &x, &y, &z);
    EXPECT_EQ(z, 112);
    EXPECT_NEAR(x, 100, 1);
    EXPECT_NEAR(y, 200, 1);
}

// ---- The view set ---------------------------------------------------------------------------

TEST(ViewportSet, ViewsThatAreNotOpenDoNothingAndAnswerNeutrally)
{
    ViewportSet set(kViewCount, 2048, 1024, 1024, 512);
    set.Open(1);                         // view 1 open, the others closed
    // The list holds both kinds of unusable index: 0, 3 and 14 are valid but closed, while -1, 15
    // and 99 lie outside the 15 views.
    for (int index : {-1, 0, 3, 14, 15, 99}) {
        EXPECT_FALSE(set.IsOpen(index));
        set.SetZoom(index, 2, 1);
        set.SetRotation(index, 3);
        set.Follow(index, 0x107, 2);
        set.SetLink(index, 1);
        set.SetViewFlags(index, 0x10);
        set.CountFrame(index);
        EXPECT_FALSE(set.ScrollTo(index, 100, 100, 0, 0));
        EXPECT_FALSE(set.GlideStep(index, true, 1, 2, 3));
        EXPECT_EQ(set.GetScale(index), 1.0f);
        EXPECT_EQ(set.GetZoomShift(index), 0);
        EXPECT_EQ(set.GetFineZoom(index), 0);
        EXPECT_EQ(set.GetRotation(index), 0);
        EXPECT_EQ(set.GetFollowed(index), -1);
        EXPECT_EQ(set.GetSecondTarget(index), -1);
        EXPECT_EQ(set.GetLink(index), -1);
        EXPECT_EQ(set.GetViewFlags(index), 0);
        EXPECT_EQ(set.GetChangedState(index), 0);
        EXPECT_EQ(set.GetFrameCount(index), 0u);
        EXPECT_FALSE(set.KeepsToMap(index));
        EXPECT_EQ(set.PrepareDrawTarget(index), nullptr);
        EXPECT_EQ(set.GetDrawTargetInfo(index), nullptr);
        EXPECT_EQ(set.GetView(index), nullptr);
        EXPECT_EQ(set.GetDragState(index), nullptr);
        // Starting from 7 shows that the position is written as zeros and not merely left alone,
        // which would sum to 21.
        int32_t x = 7, y = 7, z = 7;
        set.GetPosition(index, &x, &y, &z);
        EXPECT_EQ(x + y + z, 0);
    }
    // The settings above left no trace on a view opened afterwards.
    ASSERT_EQ(set.Open(1), 2);
    // This opens view 3, one of the indices that the loop tried to change while it was closed.
    set.Open(1);
    EXPECT_EQ(set.GetZoomShift(3), 0);
    EXPECT_EQ(set.GetFollowed(3), -1);
    EXPECT_EQ(set.GetFrameCount(3), 0u);
}

TEST(ViewportSet, OpensTheFirstFreeViewWithItsTarget)
{
    ViewportSet set(kViewCount, 2048, 1024, 1024, 512);
    // View 0 is opened only by passing true. Without it the search starts at view 1, even when
    // view 0 is free, as the first Open after CloseAll shows below.
    EXPECT_EQ(set.Open(1, true), 0);
    for (int expected = 1; expected < kViewCount; ++expected)
        EXPECT_EQ(set.Open(0), expected);
    EXPECT_EQ(set.Open(0), -1);          // all 15 in use
    // The first size given to the constructor belongs to view 0, the second to the other views.
    EXPECT_EQ(set.GetRenderTarget(0)->width, 2048);
    EXPECT_EQ(set.GetRenderTarget(0)->height, 1024);
    EXPECT_EQ(set.GetRenderTarget(7)->width, 1024);
    EXPECT_EQ(set.GetRenderTarget(7)->height, 512);
    set.Close(5);
    EXPECT_EQ(set.Open(0), 5);
    EXPECT_EQ(set.Open(0, true), -1);
    set.CloseAll();
    set.BeginIteration();
    EXPECT_EQ(set.NextOpen(), -1);
    // A fresh view: scale 1.0, palette group 0, follows nothing.
    set.Open(1);
    set.Open(0);
    EXPECT_EQ(set.GetScale(2), 1.0f);
    EXPECT_EQ(set.GetChangedState(2), 0);
    EXPECT_EQ(set.GetFollowed(2), -1);
    EXPECT_TRUE(set.KeepsToMap(1));
    EXPECT_FALSE(set.KeepsToMap(2));
    // NextOpen keeps its place inside the set, so BeginIteration must come before each new walk.
    set.BeginIteration();
    EXPECT_EQ(set.NextOpen(), 1);
    EXPECT_EQ(set.NextOpen(), 2);
    EXPECT_EQ(set.NextOpen(), -1);
}

TEST(ViewportSet, ScalesPickTheFirstTableStepNotBelow)
{
    struct Case {
        int kind;
        float scale;
        uint8_t level, fineStep;
        float stored;
    };
    // A scale between two steps goes up to the next one: for kind 1, 0.7 passes 0.6 and takes
    // 0.75, which is level 0 with fine step 1. Values below the table take its lowest step, and
    // 5.0 takes the highest.
    const Case cases[] = {
        {0, 0.0f, 3, 0, 0.25f}, {0, 0.25f, 3, 0, 0.25f}, {0, 0.3f, 2, 0, 0.5f},  {0, 0.6f, 1, 0, 0.75f},
        {0, 1.0f, 0, 0, 1.0f},  {0, 5.0f, 0, 0, 1.0f},   {1, 0.1f, 3, 0, 0.15f}, {1, 0.2f, 2, 0, 0.3f},
        {1, 0.45f, 1, 0, 0.45f}, {1, 0.5f, 0, 0, 0.6f},  {1, 0.7f, 0, 1, 0.75f}, {1, 0.9f, 0, 2, 0.95f},
        {1, 1.0f, 0, 3, 1.0f},  {2, -1.0f, 3, 0, 0.15f},
    };
    for (const Case& c : cases) {
        ViewportSet set(2, 64, 64, 64, 64);
        const int index = set.Open(c.kind);
        set.SetScale(index, c.scale);
        EXPECT_EQ(set.GetZoomShift(index), c.level) << c.kind << " " << c.scale;
        EXPECT_EQ(set.GetFineZoom(index), c.fineStep) << c.kind << " " << c.scale;
        // Exact float comparison works because the stored scale is the table's own value, not the
        // one asked for.
        EXPECT_EQ(set.GetScale(index), c.stored) << c.kind << " " << c.scale;
    }
}

TEST(ViewportSet, ZoomStepsWalkTheTableAndStopAtItsEnds)
{
    ViewportSet set(2, 64, 64, 64, 64);
    const int game = set.Open(1);
    int count;
    const ZoomStep* steps = ZoomStepsForKind(1, &count);
    ASSERT_EQ(count, 7);
    // The table runs from the furthest step to the nearest, and a fresh view starts at its last
    // entry, 1.0. The final pass steps down from entry 0, so it also tries to leave the table.
    for (int i = count - 1; i >= 0; --i) {
        EXPECT_EQ(set.GetScale(game), steps[i].scale);
        set.StepZoom(game, -1);
    }
    EXPECT_EQ(set.GetZoomShift(game), 3);          // stays at the furthest step
    set.StepZoom(game, +1);
    EXPECT_EQ(set.GetZoomShift(game), 2);
    // A zoom set directly takes the scale of its step.
    set.SetZoom(game, 0, 2);
    EXPECT_EQ(set.GetScale(game), 0.95f);
    set.SetZoom(game, 9, 9);                       // out of range: clamped
    EXPECT_EQ(set.GetZoomShift(game), 3);
    EXPECT_EQ(set.GetFineZoom(game), 3);
}

TEST(ViewportSet, DrawTargetCoversTheViewAtItsZoomAndFineStep)
{
    ViewportSet set(2, 64, 64, 1024, 512);
    const int index = set.Open(1);
    set.SetSize(index, 200, 101);
    set.SetZoom(index, 1, 1);                      // 2 screen units per pixel, pixels shown twice as large
    set.ScrollTo(index, 1000, 1000, 0, 0);         // centre (0, 1000) in rotation 0
    const DrawTarget* target = set.PrepareDrawTarget(index);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->zoomShift, 1);
    // Width and height are in screen units, not pixels. Fine step 1 doubles each pixel, so 200
    // view pixels need 100 target pixels, each covering 2 units; height 101 needs 51 pixels, hence
    // 102 units.
    EXPECT_EQ(target->width, 200);                 // 100 pixels
    EXPECT_EQ(target->height, 102);                // 51 pixels (rounded up)
    // The pitch is what remains of a 1024-pixel row after the 100 drawn, not the full row length.
    EXPECT_EQ(target->pitch, 1024 - 100);
    EXPECT_EQ(target->x, -100);
    // Half the height of 102 taken from 1000 gives 949, which goes down to 948, a multiple of the
    // 2 units per pixel.
    EXPECT_EQ(target->y, 1000 - 51 - 1);           // whole pixels of the zoom
    EXPECT_EQ(target->pBits, set.GetRenderTarget(index)->pixels.data());
    const ViewportView* view = FacadeGetViewportView(index);
    EXPECT_EQ(view, nullptr);                      // no view set handed to the facade calls
    // A view larger than its target makes the target grow.
    set.SetSize(index, 1500, 600);
    EXPECT_EQ(set.GetRenderTarget(index)->width, 1500);
    EXPECT_EQ(set.GetRenderTarget(index)->height, 600);
}

TEST(ViewportSet, GlidesArriveAndRotationKeepsTheCentre)
{
    ViewportSet set(2, 64, 64, 64, 64);
    const int index = set.Open(1);
    EXPECT_TRUE(set.ScrollTo(index, 2400, 2400, 112, 0));
    EXPECT_FALSE(set.ScrollTo(index, 2400, 2400, 112, 0)); // already there
    // The last argument picks the movement: 0 jumps at once, while 2 only stores the destination
    // and returns false because nothing has moved yet.
    EXPECT_FALSE(set.ScrollTo(index, 3000, 2000, 0, 2));   // a glide moves only by steps
    int steps = 0;
    // GlideStep returns true while the view still moves. The limit of 100 keeps a glide that never
    // arrives from hanging the test.
    while (set.GlideStep(index) && steps < 100)
        ++steps;
    EXPECT_GT(steps, 2);
    EXPECT_LT(steps, 100);
    int32_t x, y, z;
    set.GetPosition(index, &x, &y, &z);
    EXPECT_EQ(x, 3000);
    EXPECT_EQ(y, 2000);
    EXPECT_EQ(z, 0);
    // Turning the view changes the screen position of every map point, so the scroll position has
    // to be worked out again for the same map centre.
    set.SetRotation(index, 3);
    set.GetPosition(index, &x, &y, &z);
    EXPECT_EQ(x, 3000);
    EXPECT_EQ(y, 2000);
    EXPECT_EQ(set.GetRotation(index), 3);
}

TEST(ViewportSet, PalettesReachTheirGroupAndKeepEachBackground)
{
    ViewportSet set(3, 8, 8, 8, 8);
    const int game = set.Open(1);
    const int preview = set.Open(0);
    set.SetPaletteGroup(preview, 1);
    const uint8_t background[4] = {1, 2, 3, 4};
    set.SetBackground(game, background);
    uint8_t palette[256][4];
    for (int i = 0; i < 256; ++i)
        palette[i][0] = palette[i][1] = palette[i][2] = palette[i][3] = static_cast<uint8_t>(i);
    set.ApplyPalette(0, palette);
    const RenderTarget* target = set.GetRenderTarget(game);
    // The new palette would put 0 here, since each entry holds its own index; 3 is the third byte
    // of the background set earlier.
    EXPECT_EQ(target->palette[0][2], 3);         // the background stays
    EXPECT_EQ(target->palette[200][1], 200);
    EXPECT_EQ(set.GetRenderTarget(preview)->palette[200][1], 0); // other group untouched
}

TEST(ViewportSet, FollowingStopsForEveryViewOfTheThing)
{
    ViewportSet set(4, 8, 8, 8, 8);
    for (int i = 1; i < 4; ++i)
        set.Open(1);
    set.Follow(1, 0x508, 2);
    set.Follow(2, 0x508, 1);
    set.Follow(3, 0x607, 1);
    // The argument is the followed thing, not a view index, so views 1 and 2 are both released
    // although their follow modes differ.
    set.StopFollowing(0x508);
    EXPECT_EQ(set.GetFollowed(1), -1);
    EXPECT_EQ(set.GetFollowMode(1), 0);
    EXPECT_EQ(set.GetFollowed(2), -1);
    EXPECT_EQ(set.GetFollowed(3), 0x607);
    set.ResetAll();
    EXPECT_EQ(set.GetFollowed(3), -1);
}

TEST(FacadeCalls, WorkOnTheViewSetAndRedrawWhatChanged)
{
    ViewportSet set(kViewCount, 64, 64, 64, 64);
    EXPECT_EQ(FacadeOpenViewport(0), -1);          // no view set yet
    g_pViewportSet = &set;
    const int index = FacadeOpenViewport(0);
    EXPECT_EQ(index, 1);
    // Cleared first so that a redraw seen below can only come from the scroll calls.
    g_aViews[index].fullRedraw = 0;
    FacadeScrollViewportTo(index, 0, 0, 0, -1);      // -1 jumps; already there
    EXPECT_EQ(g_aViews[index].fullRedraw, 0);
    // Map (320, 320) projects to screen (0, 320), so the view really moves and a full redraw is
    // due.
    FacadeScrollViewportTo(index, 320, 320, 0, -1);
    EXPECT_EQ(g_aViews[index].fullRedraw, 1);
    FacadeSetViewportZoom(index, 2, 0);
    EXPECT_EQ(FacadeGetViewportZoomShift(index), 2);
    const ViewportView* view = FacadeGetViewportView(index);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->target.zoomShift, 2);
    FacadeSetViewportRotation(index, 1);
    EXPECT_EQ(FacadeGetViewportView(index)->rotation, 1);
    // The rotation is also kept in g_aViews, and both copies have to agree after the call.
    EXPECT_EQ(g_aViews[index].rotation, 1);
    FacadeCloseViewport(index);
    EXPECT_EQ(FacadeGetViewportView(index), nullptr);
    EXPECT_EQ(FacadeGetViewportZoomShift(index), 0);
    // The set is a local object, so the global pointer must be cleared before it is destroyed.
    // Other tests also rely on the null: the draw target test expects the facade to find no view
    // set.
    g_pViewportSet = nullptr;
    ViewsReset();
}
