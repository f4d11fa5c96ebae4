// Change notices out of the core: the dirty 32-pixel screen columns of each
// view, which the renderer repaints, and the queue of screen refreshes that
// goes to the HUD once per frame.
#pragma once

#include <bit>
#include <cstdint>

struct Entity;

// ---- Views and their dirty columns ------------------------------------------------

constexpr int kViewCount = 15;                // view 0 is the main view
constexpr int kViewColumnCount = 512;         // columns of the world's screen space
constexpr int32_t kViewColumnWidth = 32;      // screen units of a column: the renderer's strips are these columns
static_assert((kViewColumnWidth & (kViewColumnWidth - 1)) == 0, "a column's start is found with a mask");
constexpr int kViewColumnWords = kViewColumnCount / 32;
constexpr int32_t kViewColumnSpaceWidth = kViewColumnCount * kViewColumnWidth;
constexpr uint8_t kViewZoomUnused = 255;      // a view that is not in use

// Where a view looks, in screen units of the closest zoom.
struct ViewRecord {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    uint8_t zoom;                             // zoom shift 0-3; 255 not in use
};

struct ViewState {
    ViewRecord record;
    uint8_t rotation;                         // 0-3
    uint8_t fullRedraw;                       // the whole view must be repainted
    uint32_t dirtyColumns[kViewColumnWords];  // bit c % 32 of word c / 32: column c
};
extern ViewState g_aViews[kViewCount];
extern int g_iCurrentView;                    // the view being drawn; -1 none
// Bit v: view v may be in use. A view never set counts as in use, as its zoom
// of 0 says; one set to "not in use" is passed over by the marking loops,
// which are run for every moving thing of every tick.
extern uint32_t g_uViewsInUse;

// True when a view in use takes column marks: one that waits to be repainted
// whole takes none, so a tick of moves while every view waits so (or none is
// in use) marks nothing, and need work out nothing.
inline bool ViewsTakeMarks()
{
    for (uint32_t views = g_uViewsInUse; views != 0; views &= views - 1)
        if (g_aViews[std::countr_zero(views)].fullRedraw == 0)
            return true;
    return false;
}

// Column c starts at screen x kViewColumnWidth * c - this, by rotation.
constexpr int32_t ViewColumnOrigin(int rotation)
{
    return rotation == 1 ? kViewColumnSpaceWidth : rotation == 3 ? 0 : kViewColumnSpaceWidth / 2;
}

// Zoom filters of the invalidation calls.
enum class ZoomFilter : uint8_t {
    Any = 0,
    Zoom0 = 1,
    Zoom1 = 2,
    Zoom0Or1 = 3,
};

void ViewsReset();
void ViewSetView(int view, const ViewRecord* record); // null: not in use; views above 14 ignored
void ViewSetRotation(int view, int rotation);
void ViewRequestFullRedraw(int view);
void ViewRequestFullRedrawAll();
void ViewGetCentre(int view, int32_t* x, int32_t* y, int* rotation, int* zoom);
void ViewDirtyAllColumns();
bool ViewColumnIsDirty(int view, int column);

void MapInvalidateTile(int32_t x, int32_t y);
void MapInvalidateTileHeights(int32_t x, int32_t y, int32_t lowZ, int32_t highZ, ZoomFilter filter);
void EntityInvalidate(const Entity& entity);         // any zoom
// A moved entity: where it was (its screen rectangle before the move; left
// 0x8000 when it was not on the map) and where it is. Inline, as every step
// of every tick asks it: the question first, the marks out of line.
void EntityMarkMoved(const Entity& entity, int32_t left, int32_t top, int32_t right, int32_t bottom);
inline void EntityInvalidateMoved(const Entity& entity, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (ViewsTakeMarks())
        EntityMarkMoved(entity, left, top, right, bottom);
}
void EntityInvalidateZoomedIn(const Entity& entity); // zoom 0
void EntityInvalidateNear(const Entity& entity);     // zoom 0 or 1

// ---- Screen refreshes ----------------------------------------------------------------

// Refresh kinds the HUD acts on; every other kind is accepted and ignored.
constexpr int kRefreshRide = 12;        // the screens of ride index
constexpr int kRefreshRideList = 15;
constexpr int kRefreshResearch = 16;    // research and new-ride screens
constexpr int kRefreshScenery = 18;     // scenery selection
constexpr int kRefreshPerson = 23;      // the screens of person index
constexpr int kRefreshGuestList = 24;
constexpr int kRefreshStaffList = 25;
constexpr int kRefreshPark = 27;        // the park window
constexpr int kRefreshFinance = 28;     // finance and marketing windows
constexpr int kRefreshMessages = 31;    // recent messages

constexpr int kRefreshQueueCapacity = 4096;

struct RefreshRequest {
    uint16_t kind;
    uint16_t index;
};
struct RefreshQueue {
    RefreshRequest requests[kRefreshQueueCapacity];
    int count;
    int repeats;            // requests of this frame already queued
    bool batching;
    bool refreshAll;
};
extern RefreshQueue g_RefreshQueue;

void ScreenRefreshAllRequest();
void ScreenRefreshBatchBegin();               // the facade, at the start of each frame's update
void ScreenRefreshRequest(int kind, int index);
void ScreenRefreshFlush();                    // the facade, at the end of each frame's update
void ScreenRefreshDispatch(int kind, int index);
