/*
 * Checks how changes in the park become redraw work, in two parts. Tiles and entities are
 * projected to screen positions and mark vertical columns as dirty in the views concerned, which
 * the tests read back through DirtyColumns. Window refreshes go through g_RefreshQueue, which
 * collects requests while batching and passes them on at the flush, with TickRecorder catching the
 * resulting calls. Both parts live in globals, so SetUp must reset views, marks and queue before
 * each case.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/base/invalidate.h"
#include "core/sim/tick.h"
#include "core/world/entity.h"
#include "draw/paint_session.h"
#include "tests/core/tick_recorder.h"

namespace {
class Invalidate : public ::testing::Test {
protected:
    // Also called by hand between cases, because column marks accumulate until they are cleared.
    void SetUp() override
    {
        ViewsReset();
        ViewsDirtyClear();
        for (int view = 0; view < kViewCount; ++view)
            ViewSetView(view, nullptr);
        // Cleared separately so that a pending refresh of everything from an earlier case cannot
        // replace the requests of this one.
        g_RefreshQueue.refreshAll = false;
        ScreenRefreshBatchBegin();
    }
    // Outside a batch, requests are dispatched at once; leaving batching on would make later code
    // queue them instead.
    void TearDown() override { g_RefreshQueue.batching = false; }

    static std::vector<int> DirtyColumns(int view)
    {
        std::vector<int> columns;
        for (int column = 0; column < kViewColumnCount; ++column)
            if (ViewColumnIsDirty(view, column))
                columns.push_back(column);
        return columns;
    }
    static void Open(int view, int32_t x, int32_t y, int32_t width, int32_t height, uint8_t zoom, int rotation)
    {
        ViewRecord record = {x, y, width, height, zoom};
        ViewSetView(view, &record);
        // Written directly because ViewSetRotation also flags a full redraw, and a view flagged
        // that way receives no column marks.
        g_aViews[view].rotation = static_cast<uint8_t>(rotation);
    }
};

Entity EntityAt(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    Entity entity{};
    entity.screenLeft = left;
    entity.screenTop = top;
    entity.screenRight = right;
    entity.screenBottom = bottom;
    return entity;
}
} // namespace

// ---- Views -------------------------------------------------------------------------------

TEST_F(Invalidate, ViewRecordsRotationAndFullRedraw)
{
    Open(4, -100, 50, 640, 480, 1, 0);
    int32_t x = 0, y = 0;
    int rotation = -1, zoom = -1;
    g_uViewRotation = 2;
    // The centre is the origin plus half the size: -100 + 640 / 2 = 220 and 50 + 480 / 2 = 290.
    // Zoom 1 does not scale it.
    ViewGetCentre(4, &x, &y, &rotation, &zoom);
    EXPECT_EQ(x, 220);
    EXPECT_EQ(y, 290);
    EXPECT_EQ(rotation, 2); // the global view rotation
    EXPECT_EQ(zoom, 1);

    ViewSetView(4, nullptr);
    EXPECT_EQ(g_aViews[4].record.zoom, kViewZoomUnused);
    ViewSetView(15, nullptr); // ignored

    ViewSetRotation(3, 1);
    EXPECT_EQ(g_aViews[3].rotation, 1);
    EXPECT_EQ(g_aViews[3].fullRedraw, 1);
    EXPECT_EQ(g_uViewRotation, 2); // only view 0 turns the global rotation
    ViewSetRotation(0, 3);
    EXPECT_EQ(g_uViewRotation, 3);

    // Reset first, so the 1 below can only come from ViewRequestFullRedraw and not from the
    // rotation changes above.
    g_bViewsDirty = 0;
    ViewRequestFullRedraw(6);
    EXPECT_EQ(g_aViews[6].fullRedraw, 1);
    EXPECT_EQ(g_bViewsDirty, 1);
    ViewsReset();
    for (const ViewState& view : g_aViews) {
        EXPECT_EQ(view.fullRedraw, 0);
        EXPECT_EQ(view.rotation, 0);
    }
}

// ---- Tiles -------------------------------------------------------------------------------

TEST_F(Invalidate, TileMarksTheColumnsOverItsCentreByRotation)
{
    struct Case {
        int rotation;
        int32_t x, y;
        std::vector<int> columns;
    };
    // Columns are 32 pixels wide, and a tile covers 16 pixels to each side of its centre. At
    // rotation 0 the position is 8192 + y - x: tile (32, 0) has its centre at (48, 16), giving
    // 8160 and the span 8144-8176, which touches columns 254 and 255. Rotation 2 uses 8192 + x -
    // y, rotation 1 uses 16384 - (x + y), and rotation 3 uses x + y.
    const Case cases[] = {
        {0, 0, 0, {255, 256}},          // centre 8192: 8176-8208
        {0, 40, 5, {254, 255}},         // tile (32, 0), centre 8160: 8144-8176
        {2, 100, 40, {257, 258}},       // centre (112, 48): 8256
        {1, 16, 16, {510, 511}},        // 16384 - 32: 16336-16368, cut at 16383
        {3, 0, 0, {0, 1}},              // centre 32: 16-48
        {3, 8200, 8176, {511}},         // centre 16384: 16368-16400, cut at 16383
        {1, 8400, 8400, {}},            // entirely left of column 0
        {3, 8300, 8300, {}},            // entirely right of the last column
    };
    for (const Case& c : cases) {
        SetUp();
        // Set in the state directly, since ViewSetRotation would flag the view for a full redraw
        // and leave it without marks.
        g_aViews[5].rotation = static_cast<uint8_t>(c.rotation);
        MapInvalidateTile(c.x, c.y);
        EXPECT_EQ(DirtyColumns(5), c.columns) << c.rotation << " " << c.x << "," << c.y;
    }
}

TEST_F(Invalidate, ViewsFlaggedForFullRedrawAreNotMarked)
{
    // View 3 is left unflagged as the control: the same tile marks it but not view 2.
    g_aViews[2].fullRedraw = 1;
    MapInvalidateTile(0, 0);
    EXPECT_TRUE(DirtyColumns(2).empty());
    EXPECT_EQ(DirtyColumns(3), (std::vector<int>{255, 256})); // unused views are marked too
}

TEST_F(Invalidate, TileHeightsMarkOnlyViewsThatSeeTheBox)
{
    // Tile (64, 64) at rotation 0: centre (80, 80), screen x 0, top 80 - high z.
    struct Case {
        int32_t viewX, viewY, width, height;
        uint8_t zoom;
        ZoomFilter filter;
        bool marked;
    };
    // The box spans screen x -16 to 16 and its top lies at 80 - 80 = 0. With 32 pixels of
    // tolerance a view starting at x 48 still counts, as 16 + 32 = 48, but one starting at 49 does
    // not. A view that passes both the zoom filter and the overlap test gets the same two columns.
    const Case cases[] = {
        {-100, -100, 400, 400, 0, ZoomFilter::Any, true},
        {-100, -100, 400, 400, 2, ZoomFilter::Zoom0Or1, false}, // zoom filtered out
        {-100, -100, 400, 400, 1, ZoomFilter::Zoom1, true},
        {-100, -100, 400, 400, 1, ZoomFilter::Zoom0, false},
        {-100, -100, 400, 400, kViewZoomUnused, ZoomFilter::Any, false},
        {100, -100, 400, 400, 0, ZoomFilter::Any, false},  // box far left of the view
        {-500, -100, 400, 400, 0, ZoomFilter::Any, false}, // box far right of the view
        {-100, 200, 400, 400, 0, ZoomFilter::Any, false},  // box above the view
        {-100, -600, 400, 400, 0, ZoomFilter::Any, false}, // box below the view
        {48, -100, 400, 400, 0, ZoomFilter::Any, true},    // the box's far edge within 32 of the view
        {49, -100, 400, 400, 0, ZoomFilter::Any, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Open(7, c.viewX, c.viewY, c.width, c.height, c.zoom, 0);
        MapInvalidateTileHeights(64, 64, 16, 80, c.filter);
        std::vector<int> expected = c.marked ? std::vector<int>{255, 256} : std::vector<int>{};
        EXPECT_EQ(DirtyColumns(7), expected) << c.viewX << "," << c.viewY << " zoom " << int(c.zoom);
    }
}

// ---- Entities ------------------------------------------------------------------------------

TEST_F(Invalidate, EntityMarksItsRectangleInViewsItOverlaps)
{
    Open(0, -200, -200, 400, 400, 0, 0);
    Open(1, 1000, 1000, 400, 400, 0, 0);  // does not see the entity
    Open(2, -200, -200, 400, 400, 1, 3);  // rotation 3: no column offset
    Open(3, -200, -200, 400, 400, 2, 0);
    // At rotation 0 the edges move by 8192: -10 and 40 become 8182 and 8232, in columns 255 to
    // 257. At rotation 3 nothing is added, so -10 is clamped to 0 and 40 falls into column 1.
    Entity entity = EntityAt(-10, -20, 40, 10);
    EntityInvalidate(entity);
    EXPECT_EQ(DirtyColumns(0), (std::vector<int>{255, 256, 257})); // 8182-8232
    EXPECT_TRUE(DirtyColumns(1).empty());
    EXPECT_EQ(DirtyColumns(2), (std::vector<int>{0, 1}));  // left clamped to 0
    EXPECT_EQ(DirtyColumns(3), (std::vector<int>{255, 256, 257}));
    EXPECT_TRUE(DirtyColumns(4).empty()); // not in use

    SetUp();
    Open(0, -200, -200, 400, 400, 0, 0);
    Open(2, -200, -200, 400, 400, 1, 0);
    Open(3, -200, -200, 400, 400, 2, 0);
    // Reaches zoom 0 only. View 2 has to be checked before the next call, because marks add up and
    // EntityInvalidateNear reaches zoom 1 as well.
    EntityInvalidateZoomedIn(entity);
    EXPECT_FALSE(DirtyColumns(0).empty());
    EXPECT_TRUE(DirtyColumns(2).empty());
    EntityInvalidateNear(entity);
    EXPECT_FALSE(DirtyColumns(2).empty());
    EXPECT_TRUE(DirtyColumns(3).empty());
}

TEST_F(Invalidate, EntityOffTheMapMarksNothing)
{
    for (int view = 0; view < kViewCount; ++view)
        Open(view, -30000, -30000, 60000, 60000, 0, 0);
    // Only the left edge carries the off-map value, -32768. The rectangle up to 40 would overlap
    // these huge views, so it is that value and not the overlap test that prevents the marks.
    Entity entity = EntityAt(static_cast<int16_t>(0x8000), 0, 40, 10);
    EntityInvalidate(entity);
    for (int view = 0; view < kViewCount; ++view)
        EXPECT_TRUE(DirtyColumns(view).empty()) << view;
}

// A moved entity marks where it was and where it is: one span over a short
// step, the two places alone over a jump, one place when the other is off the map.
TEST_F(Invalidate, AMovedEntityMarksBothPlaces)
{
    struct Case {
        const char* what;
        int16_t before[4];
        int16_t after[4];
        std::vector<int> columns;
    };
    const int16_t off = static_cast<int16_t>(0x8000);
    // Over the jump the columns between the two places, 254 to 258, stay unmarked. The step merges
    // -10..40 and -6..44 into -10..44, which is 8182-8236.
    const Case cases[] = {
        {"step", {-10, -20, 40, 10}, {-6, -18, 44, 12}, {255, 256, 257}},       // 8182-8236
        {"jump", {-100, -20, -70, 10}, {100, -20, 130, 10}, {252, 253, 259, 260}}, // 8092-8122, 8292-8322
        {"placed", {off, 0, 0, 0}, {100, -20, 130, 10}, {259, 260}},
        {"removed", {-100, -20, -70, 10}, {off, 0, 0, 0}, {252, 253}},
    };
    for (const Case& c : cases) {
        SetUp();
        Open(0, -200, -200, 400, 400, 0, 0);
        // The entity already holds its new rectangle when the call is made, so the old one has to
        // be passed separately.
        const Entity entity = EntityAt(c.after[0], c.after[1], c.after[2], c.after[3]);
        EntityInvalidateMoved(entity, c.before[0], c.before[1], c.before[2], c.before[3]);
        EXPECT_EQ(DirtyColumns(0), c.columns) << c.what;
    }
}

// ---- The refresh queue --------------------------------------------------------------------

TEST_F(Invalidate, RepeatedRequestsOfAFrameRefreshOnce)
{
    TickRecorder recorder;
    ScreenRefreshRequest(kRefreshRide, 5);
    ScreenRefreshRequest(kRefreshRide, 5);
    ScreenRefreshRequest(kRefreshRide, 6);
    EXPECT_TRUE(recorder.Calls().empty()); // collected until the flush
    EXPECT_EQ(g_RefreshQueue.count, 2);
    // The second request for ride 5 is counted here and not queued, since kind and index both
    // match; ride 6 differs in its index and gets its own entry.
    EXPECT_EQ(g_RefreshQueue.repeats, 1);
    ScreenRefreshFlush();
    ASSERT_EQ(recorder.Calls().size(), 2u);
    // The index sits above the low byte and the window number in it: 5 * 256 + 7 = 1287.
    EXPECT_EQ(recorder.Calls()[0].a, 5 * 256 + 7);
    EXPECT_EQ(recorder.Calls()[1].a, 6 * 256 + 7);
    EXPECT_FALSE(g_RefreshQueue.batching);

    recorder.Clear();
    ScreenRefreshRequest(kRefreshPark, 0); // not batching: at once
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls()[0].a, 9);
}

TEST_F(Invalidate, AFullQueueDispatchesAtOnce)
{
    // The index differs in each request, so none is folded away as a repeat and the queue really
    // fills up.
    for (int i = 0; i < kRefreshQueueCapacity; ++i)
        ScreenRefreshRequest(kRefreshPerson, i);
    EXPECT_EQ(g_RefreshQueue.count, kRefreshQueueCapacity);
    TickRecorder recorder;
    // With no room left, the request is passed on immediately rather than lost, and the queued
    // entries stay where they are.
    ScreenRefreshRequest(kRefreshPerson, 5000);
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls()[0].call, "HudBridgeRefreshWindow");
    EXPECT_EQ(recorder.Calls()[0].a, 5000 * 256 + 8);
    EXPECT_EQ(g_RefreshQueue.count, kRefreshQueueCapacity);
}

TEST_F(Invalidate, RefreshEverythingReplacesTheQueue)
{
    ScreenRefreshRequest(kRefreshRide, 5);
    // The request for ride 5 is already queued, yet the flush below makes no call for it:
    // refreshing everything takes the place of single entries.
    ScreenRefreshAllRequest();
    TickRecorder recorder;
    ScreenRefreshFlush();
    std::vector<std::string> expected = {"StaffListRefresh", "GuestListRefresh", "HudBridgeRefreshAllScreens"};
    EXPECT_EQ(recorder.Names(), expected);
    EXPECT_EQ(recorder.Calls()[0].a, 0xFFFF);
    EXPECT_EQ(recorder.Calls()[1].a, 0xFFFF);
    // The flush also marks all columns of all views, so the park picture is redrawn along with the
    // windows.
    for (int view = 0; view < kViewCount; ++view)
        EXPECT_EQ(DirtyColumns(view).size(), size_t{kViewColumnCount}) << view;
    EXPECT_FALSE(g_RefreshQueue.refreshAll);
    // Unlike the flush of single requests, this one leaves batching on; the queue is empty again
    // once the next batch begins.
    EXPECT_TRUE(g_RefreshQueue.batching);
    ScreenRefreshBatchBegin();
    EXPECT_EQ(g_RefreshQueue.count, 0);
}

TEST_F(Invalidate, DispatchByKind)
{
    struct Case {
        int kind;
        int index;
        const char* call; // null: ignored
        int a;
        int b;
    };
    // Rides and persons put their index above the low byte, the lists pass it on unchanged, and
    // the other windows send a bare number. In 0x0290 the low byte is 0x90: bit 7 arrives as b = 1
    // and the bits below it as 0x10. Kinds 0 and 13 lead to no call.
    const Case cases[] = {
        {kRefreshRide, 3, "HudBridgeRefreshWindow", 3 * 256 + 7, 0},
        {kRefreshRideList, 4, "RideListRefresh", 4, 0},
        {kRefreshResearch, 0, "HudBridgeRefreshWindow", 10, 0},
        {kRefreshScenery, 0, "HudBridgeRefreshWindow", 12, 0},
        {kRefreshPerson, 900, "HudBridgeRefreshWindow", 900 * 256 + 8, 0},
        {kRefreshGuestList, 0xFFFF, "GuestListRefresh", 0xFFFF, 0},
        {kRefreshStaffList, 2, "StaffListRefresh", 2, 0},
        {kRefreshPark, 0, "HudBridgeRefreshWindow", 9, 0},
        {kRefreshFinance, 0, "HudBridgeRefreshWindow", 13, 0},
        {kRefreshMessages, 0, "HudBridgeRefreshWindow", 11, 0},
        {0x0290, 0, "HudBridgeRefreshWindow", 0x10, 1}, // bit 7: the HUD refreshes nothing
        {13, 0, nullptr, 0, 0},
        {0, 0, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps the calls apart, so index 0 is the call this case
        // made.
        TickRecorder recorder;
        // Called directly, this bypasses the queue, so the call happens at once although SetUp
        // turned batching on.
        ScreenRefreshDispatch(c.kind, c.index);
        if (c.call == nullptr) {
            EXPECT_TRUE(recorder.Calls().empty()) << c.kind;
            // There is no recorded call to compare with, so the checks below, which read entry 0,
            // must be skipped.
            continue;
        }
        ASSERT_EQ(recorder.Calls().size(), 1u) << c.kind;
        EXPECT_EQ(recorder.Calls()[0].call, c.call) << c.kind;
        EXPECT_EQ(recorder.Calls()[0].a, c.a) << c.kind;
        EXPECT_EQ(recorder.Calls()[0].b, c.b) << c.kind;
    }
}
