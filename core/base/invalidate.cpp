// Dirty columns of the views and the screen-refresh queue.
//
// Index: views; marking columns; tiles and entities; the refresh queue.
#include "core/base/invalidate.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "core/base/game_clock.h"
#include "core/base/hud_bridge.h"
#include "core/base/lists.h"
#include "core/base/tick_trace.h"
#include "core/view/view_state.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"

ViewState g_aViews[kViewCount];
int g_iCurrentView = -1;
RefreshQueue g_RefreshQueue;

uint32_t g_uViewsInUse = (1u << kViewCount) - 1;

namespace {
template <typename Mark>
inline void ForEachViewInUse(Mark&& mark)
{
    for (uint32_t views = g_uViewsInUse; views != 0; views &= views - 1)
        mark(g_aViews[std::countr_zero(views)]);
}
} // namespace

// ---- Views ----------------------------------------------------------------------

void ViewsReset()
{
    for (ViewState& view : g_aViews) {
        view.fullRedraw = 0;
        view.rotation = 0;
        std::fill(std::begin(view.dirtyColumns), std::end(view.dirtyColumns), 0u);
    }
    g_iCurrentView = -1;
    // The tool selection, the drawing core's remembered elements and the
    // highlight marker are reset by their owners when they join the build.
}

void ViewSetView(int view, const ViewRecord* record)
{
    if (view < 0 || view >= kViewCount)
        return;
    if (record == nullptr) {
        g_aViews[view].record.zoom = kViewZoomUnused;
        g_uViewsInUse &= ~(1u << view);
        return;
    }
    g_aViews[view].record = *record;
    if (record->zoom == kViewZoomUnused)
        g_uViewsInUse &= ~(1u << view);
    else
        g_uViewsInUse |= 1u << view;
}

void ViewSetRotation(int view, int rotation)
{
    if (view < 0 || view >= kViewCount)
        return;
    g_aViews[view].rotation = static_cast<uint8_t>(rotation & 3);
    g_aViews[view].fullRedraw = 1;
    if (view == 0) {
        g_uViewRotation = static_cast<uint8_t>(rotation & 3);
        EntityRehashAll();
    }
}

void ViewRequestFullRedraw(int view)
{
    if (view < 0 || view >= kViewCount)
        return;
    g_aViews[view].fullRedraw = 1;
    g_bViewsDirty = 1;
}

void ViewRequestFullRedrawAll()
{
    for (ViewState& view : g_aViews)
        view.fullRedraw = 1;
    g_bViewsDirty = 1;
}

void ViewGetCentre(int view, int32_t* x, int32_t* y, int* rotation, int* zoom)
{
    if (view < 0 || view >= kViewCount)
        return;
    const ViewRecord& record = g_aViews[view].record;
    *x = record.x + record.width / 2;
    *y = record.y + record.height / 2;
    *rotation = g_uViewRotation;
    *zoom = record.zoom;
}

void ViewDirtyAllColumns()
{
    for (ViewState& view : g_aViews)
        std::fill(std::begin(view.dirtyColumns), std::end(view.dirtyColumns), 0xFFFFFFFFu);
}

bool ViewColumnIsDirty(int view, int column)
{
    if (view < 0 || view >= kViewCount || column < 0 || column >= kViewColumnCount)
        return false;
    return (g_aViews[view].dirtyColumns[column / 32] >> (column % 32) & 1u) != 0;
}

// ---- Marking columns --------------------------------------------------------------

namespace {
// Marks the columns under a span of column space (pixels, both ends included).
void MarkColumns(ViewState& view, int32_t start, int32_t end)
{
    if (start >= kViewColumnSpaceWidth || end < 0)
        return;
    const int first = std::max(start, 0) / kViewColumnWidth;
    const int last = std::min(end, kViewColumnSpaceWidth - 1) / kViewColumnWidth;
    // A word of columns at a time: a moving person marks two or three.
    for (int word = first / 32; word <= last / 32; ++word) {
        const int low = word == first / 32 ? first % 32 : 0;
        const int high = word == last / 32 ? last % 32 : 31;
        view.dirtyColumns[word] |= (2u << high) - (1u << low); // bits low to high; 2u << 31 wraps to 0
    }
}

bool ZoomPasses(const ViewState& view, ZoomFilter filter)
{
    uint8_t zoom = view.record.zoom;
    if (zoom == kViewZoomUnused)
        return false;
    switch (filter) {
    case ZoomFilter::Any: return true;
    case ZoomFilter::Zoom0: return zoom == 0;
    case ZoomFilter::Zoom1: return zoom == 1;
    case ZoomFilter::Zoom0Or1: return zoom <= 1;
    }
    return false;
}

// Screen x of a tile centre in column space, by rotation.
int32_t TileColumnX(int32_t x, int32_t y, int rotation)
{
    switch (rotation & 3) {
    case 0: return y - x + 8192;
    case 1: return 16384 - x - y;
    case 2: return x - y + 8192;
    default: return x + y;
    }
}

void ScreenRectInvalidate(int32_t left, int32_t top, int32_t right, int32_t bottom, ZoomFilter filter)
{
    ForEachViewInUse([&](ViewState& view) {
        if (view.fullRedraw != 0 || !ZoomPasses(view, filter))
            return;
        const ViewRecord& record = view.record;
        if (left > record.x + record.width || right < record.x || top > record.y + record.height
            || bottom < record.y)
            return;
        int32_t origin = ViewColumnOrigin(view.rotation & 3);
        MarkColumns(view, left + origin, right + origin);
    });
}

// The views' marks of an entity's settled rectangle. Out of line, so that
// the settle before it keeps only the entity and the filter across its call.
[[gnu::noinline]] void SettledEntityInvalidate(const Entity& entity, ZoomFilter filter)
{
    if (entity.screenLeft == static_cast<int16_t>(0x8000))
        return;
    ScreenRectInvalidate(entity.screenLeft, entity.screenTop, entity.screenRight, entity.screenBottom, filter);
}

void EntityInvalidateFiltered(const Entity& entity, ZoomFilter filter)
{
    // With no view taking marks (each draws whole next, after settling every
    // walker) a walker's waiting rectangle waits on for its reader.
    if (!ViewsTakeMarks())
        return;
    EntityStepSettle(entity, true);
    SettledEntityInvalidate(entity, filter);
}
} // namespace

// ---- Tiles and entities -----------------------------------------------------------

void MapInvalidateTile(int32_t x, int32_t y)
{
    int32_t cx = (x & ~31) + 16;
    int32_t cy = (y & ~31) + 16;
    for (ViewState& view : g_aViews) {
        if (view.fullRedraw != 0)
            continue;
        int32_t centre = TileColumnX(cx, cy, view.rotation);
        MarkColumns(view, centre - 16, centre + 16);
    }
}

void MapInvalidateTileHeights(int32_t x, int32_t y, int32_t lowZ, int32_t highZ, ZoomFilter filter)
{
    int32_t cx = (x & ~31) + 16;
    int32_t cy = (y & ~31) + 16;
    ForEachViewInUse([&](ViewState& view) {
        if (view.fullRedraw != 0 || !ZoomPasses(view, filter))
            return;
        int rotation = view.rotation & 3;
        int32_t sx;
        int32_t ty;
        switch (rotation) {
        case 0: sx = cy - cx; ty = (cx + cy) / 2 - highZ; break;
        case 1: sx = -(cx + cy); ty = (cy - cx) / 2 - highZ; break;
        case 2: sx = cx - cy; ty = -(cx + cy) / 2 - highZ; break;
        default: sx = cx + cy; ty = (cx - cy) / 2 - highZ; break;
        }
        int32_t bottom = ty + highZ - lowZ;
        const ViewRecord& record = view.record;
        int32_t left = sx - 16 - record.x;
        if (left + 32 < -32 || bottom - record.y < -16 || left > record.width + 32
            || ty - record.y > record.height + 16)
            return;
        int32_t centre = sx + ViewColumnOrigin(rotation);
        MarkColumns(view, centre - 16, centre + 16);
    });
}

void EntityInvalidate(const Entity& entity)
{
    EntityInvalidateFiltered(entity, ZoomFilter::Any);
}

void EntityMarkMoved(const Entity& entity, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const int16_t none = static_cast<int16_t>(0x8000);
    if (left == none) {
        EntityInvalidate(entity);
        return;
    }
    if (entity.screenLeft == none || left > entity.screenRight || right < entity.screenLeft ||
        top > entity.screenBottom || bottom < entity.screenTop) {
        ScreenRectInvalidate(left, top, right, bottom, ZoomFilter::Any);
        EntityInvalidate(entity);
        return;
    }
    // A step of a few pixels: one span over both places, which overlap.
    ScreenRectInvalidate(std::min<int32_t>(left, entity.screenLeft), std::min<int32_t>(top, entity.screenTop),
                         std::max<int32_t>(right, entity.screenRight), std::max<int32_t>(bottom, entity.screenBottom),
                         ZoomFilter::Any);
}

void EntityInvalidateZoomedIn(const Entity& entity)
{
    EntityInvalidateFiltered(entity, ZoomFilter::Zoom0);
}

void EntityInvalidateNear(const Entity& entity)
{
    EntityInvalidateFiltered(entity, ZoomFilter::Zoom0Or1);
}

// ---- The refresh queue ------------------------------------------------------------

void ScreenRefreshAllRequest()
{
    g_RefreshQueue.refreshAll = true;
}

void ScreenRefreshBatchBegin()
{
    g_RefreshQueue.count = 0;
    g_RefreshQueue.repeats = 0;
    g_RefreshQueue.batching = true;
}

void ScreenRefreshRequest(int kind, int index)
{
    RefreshQueue& queue = g_RefreshQueue;
    if (!queue.batching || queue.count >= kRefreshQueueCapacity) {
        ScreenRefreshDispatch(kind, index);
        return;
    }
    RefreshRequest request = {static_cast<uint16_t>(kind), static_cast<uint16_t>(index)};
    for (int i = 0; i < queue.count; ++i) {
        if (queue.requests[i].kind == request.kind && queue.requests[i].index == request.index) {
            ++queue.repeats;
            return;
        }
    }
    queue.requests[queue.count++] = request;
}

void ScreenRefreshFlush()
{
    RefreshQueue& queue = g_RefreshQueue;
    if (queue.refreshAll) {
        // Everything repaints and refreshes; the queue is left for the next
        // batch to empty.
        queue.refreshAll = false;
        ViewDirtyAllColumns();
        TickTrace("StaffListRefresh", 0xFFFF);
        StaffListRefresh(0xFFFF);
        TickTrace("GuestListRefresh", 0xFFFF);
        GuestListRefresh(0xFFFF);
        TickTrace("HudBridgeRefreshAllScreens");
        HudBridgeRefreshAllScreens(g_pHudBridgeHandle);
        return;
    }
    for (int i = 0; i < queue.count; ++i)
        ScreenRefreshDispatch(queue.requests[i].kind, queue.requests[i].index);
    queue.batching = false;
}

namespace {
enum class RefreshTarget : uint8_t {
    Window,        // the HUD's screens about a subject code
    IndexWindow,   // the screens of one ride or person: index x 256 + code
    RideList,
    GuestList,
    StaffList,
};
struct RefreshRoute {
    uint8_t kind;
    RefreshTarget target;
    uint8_t subject;
};
constexpr RefreshRoute kRefreshRoutes[] = {
    {kRefreshRide, RefreshTarget::IndexWindow, 7},   // a ride's screens
    {kRefreshRideList, RefreshTarget::RideList, 0},
    {kRefreshResearch, RefreshTarget::Window, 10},   // research and ride selection
    {kRefreshScenery, RefreshTarget::Window, 12},    // scenery selection
    {kRefreshPerson, RefreshTarget::IndexWindow, 8}, // a person's screens
    {kRefreshGuestList, RefreshTarget::GuestList, 0},
    {kRefreshStaffList, RefreshTarget::StaffList, 0},
    {kRefreshPark, RefreshTarget::Window, 9},        // park window
    {kRefreshFinance, RefreshTarget::Window, 13},    // finance and marketing
    {kRefreshMessages, RefreshTarget::Window, 11},   // recent messages
};

void RefreshWindow(int subject, int skip, int extra)
{
    TickTrace("HudBridgeRefreshWindow", subject, skip);
    HudBridgeRefreshWindow(g_pHudBridgeHandle, subject, skip, extra);
}
} // namespace

void ScreenRefreshDispatch(int kind, int index)
{
    kind &= 0xFFFF;
    index &= 0xFFFF;
    if ((kind & 0x80) != 0) {
        // Reaches the HUD with its refresh flag cleared: nothing is refreshed.
        RefreshWindow(kind & 0x7F, 1, kind >> 8);
        return;
    }
    for (const RefreshRoute& route : kRefreshRoutes) {
        if (route.kind != kind)
            continue;
        switch (route.target) {
        case RefreshTarget::Window: RefreshWindow(route.subject, 0, 0); break;
        case RefreshTarget::IndexWindow: RefreshWindow(index * 256 + route.subject, 0, 0); break;
        case RefreshTarget::RideList:
            TickTrace("RideListRefresh", index);
            RideListRefresh(index);
            break;
        case RefreshTarget::GuestList:
            TickTrace("GuestListRefresh", index);
            GuestListRefresh(index);
            break;
        case RefreshTarget::StaffList:
            TickTrace("StaffListRefresh", index);
            StaffListRefresh(index);
            break;
        }
        return;
    }
}
