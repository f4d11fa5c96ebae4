// The simulation tick: how many ticks a frame runs, the fixed order of one
// tick, the work of the frame after its ticks, and the view renderer's walk
// over the dirty columns.
//
// Index: state; due ticks; one tick; the frame; the small per-frame checks;
// views dirty; the renderer.
#include "core/sim/tick.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <ctime>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/hud_bridge.h"
#include "core/base/invalidate.h"
#include "core/base/lists.h"
#include "core/base/screen_mode.h"
#include "core/base/sound_glue.h"
#include "core/base/tick_trace.h"
#include "core/park/date.h"
#include "core/park/news.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park/weather.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/rides/rides.h"
#include "core/rides/track_construction.h"
#include "core/rides/track_design.h"
#include "core/rides/vehicles.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/path_tool.h"
#include "core/world/paths.h"
#include "draw/paint_session.h"
#include "draw/palette.h"
#include "draw/park_map.h"
#include "draw/tile_paint.h"

// ---- State ------------------------------------------------------------------------

TickTraceHook g_TickTrace = {nullptr, nullptr};
MainViewRecord g_MainViewLastDrawn = {};

namespace {
// Debug counters the HUD shows.
constexpr int kDebugTicksDueRaw = 2;
constexpr int kDebugTicksDue = 3;
constexpr int kDebugPersons = 6;
constexpr int kDebugTicksPerSecond = 7;

constexpr int kTutorialHintOpenPark = 10;

// Ticks are counted one subtraction at a time so that the accumulator keeps
// exactly the single-precision remainder; past this many a frame's time is
// counted by division instead, so a stalled or huge frame still costs a
// bounded number of steps (the ticks beyond the cap are dropped anyway).
constexpr int32_t kTicksCountedExactly = 64;

bool s_bBadFrameTimeLogged = false;

void SetDebugValue(int counter, int value)
{
    TickTrace("HudBridgeSetDebugValue", counter, value);
    HudBridgeSetDebugValue(g_pHudBridgeHandle, counter, value);
}

// ---- Due ticks ----------------------------------------------------------------------

// A frame time the tick can use: negative and non-finite values count as 0.
float SanitiseFrameTime(float dt)
{
    if (std::isfinite(dt) && dt >= 0.0f)
        return dt;
    if (!s_bBadFrameTimeLogged) {
        DebugLog("SimulationFrameUpdate: bad frame time %g treated as 0", static_cast<double>(dt));
        s_bBadFrameTimeLogged = true;
    }
    return 0.0f;
}

// Takes the whole ticks out of the accumulator; the remainder stays.
int32_t TakeDueTicks()
{
    int32_t due = 0;
    while (g_fTickAccumulator >= kTickSeconds && due < kTicksCountedExactly) {
        g_fTickAccumulator -= kTickSeconds;
        ++due;
    }
    if (g_fTickAccumulator >= kTickSeconds) {
        float more = std::floor(g_fTickAccumulator / kTickSeconds);
        due = more >= static_cast<float>(INT32_MAX - kTicksCountedExactly) ? INT32_MAX
                                                                             : due + static_cast<int32_t>(more);
        g_fTickAccumulator = std::fmod(g_fTickAccumulator, kTickSeconds);
    }
    return due;
}

uint32_t ClockStep(float dt, int speed)
{
    float ms = dt * 1000.0f * static_cast<float>(GameSpeedClockTable[speed]);
    if (ms >= 4294967296.0f)
        return UINT32_MAX;
    return static_cast<uint32_t>(ms);
}

// ---- One tick -----------------------------------------------------------------------

void RunTick(bool firstOfFrame)
{
    ++g_uDebugTicksPerSecond;
    ++g_uRunTicks;
    TICK_CALL(WallClockRead);

    if (g_bGamePaused == 0) {
        int viewport = HudBridgeGetTopMiniViewDrawView(g_pHudBridgeHandle);
        TickTrace("SoundListenerUpdate", viewport);
        SoundListenerUpdate(viewport);
        ++g_uScenarioTicks;
        ++g_uGameTicks;
        if (g_uPlayTicks16 != 0xFFFF)
            ++g_uPlayTicks16;
        if (firstOfFrame)
            TICK_CALL(MapElementsCompactStep);
        TICK_CALL(DateUpdate);
        TICK_CALL(WeatherUpdate);
        TICK_CALL(SurfaceUpdateTick);
        TICK_CALL(PathWideFlagsSweep);
        TICK_CALL(PersonsUpdate);
        TICK_CALL(VehiclesUpdate);
        TICK_CALL(EffectEntitiesUpdate);
        TICK_CALL(RideReliabilityUpdate);
        TICK_CALL(ParkUpdate);
        TICK_CALL(ResearchUpdate);
        TICK_CALL(RideScanUpdate);
        TICK_CALL(RideMeasurementsUpdate);
        TICK_CALL(MapAnimationsUpdate);
        TICK_CALL(AudioUpdateVehicleSounds);
        TICK_CALL(AudioUpdateCrowd);
        TICK_CALL(AudioUpdateWeather);
        TICK_CALL(ListsTickUpdate);
    }

    // Previews stay live while the park stands still.
    TICK_CALL(TrackConstructionDrawPreview);
    TICK_CALL(TrackDesignPlacementTick);
    TICK_CALL(PathToolTick);

    ++g_uEntityTicks16;
    g_bViewsDirty = 1;
}

// A request of the list screens is shown from this frame on and ends after
// one frame unless renewed.
void UpdateMapHighlightFlags()
{
    uint16_t flags = g_uMapHighlightFlags;
    uint16_t frame = static_cast<uint16_t>((flags + 0x4000) & kMapHighlightFrameMask);
    flags = static_cast<uint16_t>((flags & ~kMapHighlightFrameMask) | frame);
    flags &= static_cast<uint16_t>(~kMapHighlightGuestsShown);
    if ((flags & kMapHighlightGuestsRequest) != 0)
        flags |= kMapHighlightGuestsShown;
    if ((flags & kMapHighlightStaffRequest) != 0)
        flags |= kMapHighlightStaffShown;
    else
        flags &= static_cast<uint16_t>(~kMapHighlightStaffShown);
    flags &= static_cast<uint16_t>(~(kMapHighlightGuestsRequest | kMapHighlightStaffRequest));
    g_uMapHighlightFlags = flags;
}
} // namespace

// ---- The frame ------------------------------------------------------------------------

int32_t SimulationFrameUpdate(float dt)
{
    dt = SanitiseFrameTime(dt);
    int speed = std::min<int>(g_bGameSpeed, kGameSpeedCount - 1);

    g_fDebugSecond += dt;
    if (g_fDebugSecond >= 1.0f) {
        SetDebugValue(kDebugTicksPerSecond, static_cast<int>(g_uDebugTicksPerSecond));
        g_uDebugTicksPerSecond = 0;
        g_fDebugSecond = 0.0f;
    }
    SetDebugValue(kDebugPersons, EntityListCount(EntityList::Persons));

    g_iTicksDue = 0;
    if (g_bGamePaused == 0)
        g_uClockMs += ClockStep(dt, speed);

    g_fTickAccumulator += dt;
    g_iTicksDue = TakeDueTicks();
    SetDebugValue(kDebugTicksDueRaw, g_iTicksDue);
    if (g_iTicksDue > kMaxTicksDuePerFrame)
        g_iTicksDue = kMaxTicksDuePerFrame;
    SetDebugValue(kDebugTicksDue, g_iTicksDue);
    if (g_iTicksDue == 0)
        return 0;

    g_uFrameTicks += static_cast<uint32_t>(g_iTicksDue);
    g_iTicksToRun = speed == 0 ? g_iTicksDue : std::max<int32_t>(g_iTicksDue, GameSpeedTickTable[speed]);
    for (int32_t tick = 0; tick < g_iTicksToRun; ++tick)
        RunTick(tick == 0);

    UpdateMapHighlightFlags();
    // News display times run in real time at every speed.
    if (g_bGamePaused == 0)
        for (int32_t tick = 0; tick < g_iTicksDue; ++tick)
            TICK_CALL(NewsUpdate);

    TICK_CALL(AudioUpdateTitleMusic);
    TickTrace("PaletteAnimate", static_cast<int>(g_uClockMs));
    PaletteAnimate(g_uClockMs);
    TICK_CALL(ParkMapTextureUpdate);
    TICK_CALL(TutorialOpenParkHintCheck);
    return g_iTicksDue;
}

// ---- Small per-frame checks ---------------------------------------------------------

void SoundListenerUpdate(int viewportIndex)
{
    int index = viewportIndex;
    const ViewportView* view = FacadeGetViewportView(index);
    if (view == nullptr) {
        index = 0;
        view = FacadeGetViewportView(index);
    }
    if (view != nullptr)
        AudioSetView(view, FacadeGetViewportZoomShift(index), FacadeGetViewportFineZoom(index));
}

void TutorialOpenParkHintCheck()
{
    if (g_bScreenMode != kScreenModePark || (g_uParkFlags & kParkFlagOpen) != 0 || g_ParkState.guestsInPark != 0)
        return;
    for (const RideRecord& ride : g_ParkState.park.rides) {
        if (RideExists(ride) && ride.status == 1) {
            TickTrace("HudBridgeShowTutorialHint", kTutorialHintOpenPark);
            HudBridgeShowTutorialHint(g_pHudBridgeHandle, kTutorialHintOpenPark);
            return;
        }
    }
}

// ---- Views dirty ----------------------------------------------------------------------

uint8_t ViewsDirtyGet()
{
    return g_bViewsDirty;
}

void ViewsDirtyClear()
{
    g_bViewsDirty = 0;
    for (ViewState& view : g_aViews) {
        view.fullRedraw = 0;
        std::fill(std::begin(view.dirtyColumns), std::end(view.dirtyColumns), 0u);
    }
}

// ---- The renderer ------------------------------------------------------------------------

int ViewStripsWalk(int viewIndex, int32_t x, int32_t width, uint8_t zoomShift, int rotation, ViewStripVisitor visit,
                   void* user)
{
    if (viewIndex < 0 || viewIndex >= kViewCount || width <= 0)
        return 0;
    // Column c starts at 32c - origin; floor division keeps the strips on
    // their columns also left of column 0, where truncation would shift
    // every following strip by one column.
    int32_t column = static_cast<int32_t>(std::floor((x + ViewColumnOrigin(rotation & 3)) / 32.0));
    int32_t stripWidth = 32 - (x & 31);
    int32_t remaining = width;
    int32_t pixelOffset = 0;
    int strips = 0;
    while (remaining > 0) {
        stripWidth = std::min(stripWidth, remaining);
        ViewStrip strip = {x, stripWidth, pixelOffset, column, ViewStripAction::Keep};
        if (column < 0 || column >= kViewColumnCount)
            strip.action = ViewStripAction::Background;
        else if (ViewColumnIsDirty(viewIndex, column))
            strip.action = ViewStripAction::Paint;
        visit(strip, user);
        ++strips;
        x += stripWidth;
        pixelOffset += stripWidth >> zoomShift;
        remaining -= stripWidth;
        ++column;
        stripWidth = 32;
    }
    return strips;
}

namespace {
// Background of the strips: palette index 10, or the view's own background
// (index 0) in views that hide entities (the previews).
constexpr uint8_t kViewBackground = 10;

// Adjacent dirty strips are painted as one run up to this width in screen
// units, by zoom: a zoomed-out strip shows more tiles, and a run's images
// must fit the paint arena.
constexpr int32_t kPaintRunMaxUnits[4] = {2048, 2048, 1024, 512};

struct RenderWalk {
    const DrawTarget* view;
    uint8_t background;
    int32_t fillX;           // strips gathered for one background fill (width 0: none)
    int32_t fillWidth;
    int32_t fillOffset;
    int32_t runX;            // dirty strips gathered for one paint (width 0: none)
    int32_t runWidth;
    int32_t runOffset;
    int32_t runColumn;       // of the first
};

// The part of the view's target under screen x .. x + width.
DrawTarget StripTarget(const DrawTarget& view, int32_t x, int32_t width, int32_t pixelOffset)
{
    DrawTarget target = view;
    target.pBits += pixelOffset;
    target.x = x;
    target.width = width;
    target.pitch = view.pitch + (view.width >> view.zoomShift) - (width >> view.zoomShift);
    return target;
}

void FillGathered(RenderWalk& walk)
{
    if (walk.fillWidth <= 0)
        return;
    DrawTarget target = StripTarget(*walk.view, walk.fillX, walk.fillWidth, walk.fillOffset);
    DrawTargetFill(&target, walk.background);
    walk.fillWidth = 0;
}

// First pass: the background of the strips outside the map's columns,
// adjacent strips in one fill. A painted strip is filled with its run just
// before the run is drawn (a narrow run's rows then stay in the cache).
void FillStrip(const ViewStrip& strip, void* user)
{
    RenderWalk& walk = *static_cast<RenderWalk*>(user);
    if (strip.action != ViewStripAction::Background) {
        FillGathered(walk);
        return;
    }
    if (walk.fillWidth > 0 && walk.fillX + walk.fillWidth == strip.x) {
        walk.fillWidth += strip.width;
        return;
    }
    FillGathered(walk);
    walk.fillX = strip.x;
    walk.fillWidth = strip.width;
    walk.fillOffset = strip.pixelOffset;
}

// Paints everything visible in the target (to be drawn part by part, see
// PaintPartSeparable).
void PaintTarget(DrawTarget* target)
{
    DrawTarget* const saved = g_pDrawTarget;
    PaintSessionReset();
    g_pDrawTarget = PaintBegin(target);
    ViewPaintRotation();
    g_pDrawTarget = saved;
}

void PaintColumn(DrawTarget* column, uint8_t background)
{
    DrawTarget* const saved = g_pDrawTarget;
    DrawTargetFill(column, background);
    PaintSessionReset();
    g_pDrawTarget = PaintBegin(column);
    ViewPaintRotation();
    PaintSortAll();
    PaintDrawAll();
    PaintEnd(column);
    g_pDrawTarget = saved;
}

// Second pass: everything visible in each run of dirty strips. Each strip
// shows what a paint of that strip alone shows; a run is painted in one pass
// (each tile once) and then sorted and drawn strip by strip, but for the
// strips its paint cannot be split for, which are painted alone.
void PaintRun(RenderWalk& walk)
{
    static std::vector<DrawTarget> s_columns, s_split, s_alone;
    if (walk.runWidth <= 0)
        return;
    const DrawTarget& view = *walk.view;
    s_columns.clear();
    for (int32_t x = walk.runX, end = walk.runX + walk.runWidth, offset = walk.runOffset; x < end;) {
        const int32_t width = std::min(32 - (x & 31), end - x);
        TickTrace("ViewPaintRotation", walk.runColumn + static_cast<int32_t>(s_columns.size()));
        s_columns.push_back(StripTarget(view, x, width, offset));
        x += width;
        offset += width >> view.zoomShift;
    }
    walk.runWidth = 0;
    s_split.clear();
    s_alone.clear();
    if (s_columns.size() > 1) {
        DrawTarget run = StripTarget(view, walk.runX, s_columns.back().x + s_columns.back().width - walk.runX,
                                     walk.runOffset);
        PaintTarget(&run);
        for (const DrawTarget& column : s_columns)
            (PaintPartSeparable(column) ? s_split : s_alone).push_back(column);
        if (!s_split.empty()) {
            if (s_alone.empty())
                DrawTargetFill(&run, walk.background);
            else
                for (DrawTarget& column : s_split)
                    DrawTargetFill(&column, walk.background);
            PaintSortAndDrawParts(s_split.data(), static_cast<int>(s_split.size()));
            PaintEnd(&run);
        }
    } else {
        s_alone = s_columns;
    }
    for (DrawTarget& column : s_alone)
        PaintColumn(&column, walk.background);
}

void PaintStrip(const ViewStrip& strip, void* user)
{
    RenderWalk& walk = *static_cast<RenderWalk*>(user);
    if (strip.action == ViewStripAction::Paint && walk.runWidth > 0 && walk.runX + walk.runWidth == strip.x &&
        walk.runWidth + strip.width <= kPaintRunMaxUnits[walk.view->zoomShift & 3]) {
        walk.runWidth += strip.width;
        return;
    }
    PaintRun(walk);
    if (strip.action != ViewStripAction::Paint)
        return;
    walk.runX = strip.x;
    walk.runWidth = strip.width;
    walk.runOffset = strip.pixelOffset;
    walk.runColumn = strip.column;
}
} // namespace

int ViewportRender(DrawTarget* view, int viewIndex, int rotation, uint16_t viewFlags)
{
    g_uViewRotation = static_cast<uint8_t>(rotation & 3);
    g_PaintSession.viewFlags = viewFlags;
    g_iCurrentView = viewIndex;
    if (viewIndex == 0) {
        RememberedElementsRefind();
        if (view != nullptr)
            g_MainViewLastDrawn = {*view, static_cast<uint8_t>(rotation & 3), viewFlags, 1};
    }
    if (viewIndex >= 0 && viewIndex < kViewCount && g_aViews[viewIndex].fullRedraw != 0)
        std::fill(std::begin(g_aViews[viewIndex].dirtyColumns), std::end(g_aViews[viewIndex].dirtyColumns),
                  0xFFFFFFFFu);
    if (view == nullptr || view->pBits == nullptr || view->zoomShift > 3 || view->pitch < 0)
        return 1;
    RenderWalk walk = {view, (viewFlags & kViewFlagHideEntities) != 0 ? uint8_t{0} : kViewBackground, 0, 0, 0, 0, 0,
                       0, 0};
    ViewStripsWalk(viewIndex, view->x, view->width, view->zoomShift, rotation & 3, FillStrip, &walk);
    FillGathered(walk);
    // The strips of one render share what the view painter learns of each
    // tile (where its images lie).
    ViewPaintFrameBegin();
    ViewStripsWalk(viewIndex, view->x, view->width, view->zoomShift, rotation & 3, PaintStrip, &walk);
    PaintRun(walk);
    ViewPaintFrameEnd();
    return 1;
}
