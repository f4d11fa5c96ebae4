// The view renderer and the frame's drawing (see view_render.h).
//
// Index: the frame; the renderer.
#include "draw/view_render.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/base/tick_trace.h"
#include "core/sim/tick.h"
#include "core/world/entity_pool.h"
#include "core/world/picking.h"
#include "draw/paint_session.h"
#include "draw/paint_threads.h"
#include "draw/palette.h"
#include "draw/park_map.h"
#include "draw/sign_images.h"
#include "draw/tile_paint.h"

MainViewRecord g_MainViewLastDrawn = {};

// ---- The frame ---------------------------------------------------------------------------

int32_t FrameUpdate(float dt)
{
    const int32_t ticks = SimulationFrameUpdate(dt);
    if (ticks == 0)
        return 0;
    TickTrace("PaletteAnimate", static_cast<int>(g_uClockMs));
    PaletteAnimate(g_uClockMs);
    TICK_CALL(ParkMapTextureUpdate);
    return ticks;
}

// ---- The renderer ------------------------------------------------------------------------

int ViewStripsWalk(int viewIndex, int32_t x, int32_t width, uint8_t zoomShift, int rotation, ViewStripVisitor visit,
                   void* user)
{
    if (viewIndex < 0 || viewIndex >= kViewCount || width <= 0)
        return 0;
    // Column c starts at kViewColumnWidth * c - origin; floor division keeps
    // the strips on their columns also left of column 0, where truncation
    // would shift every following strip by one column.
    int32_t column = static_cast<int32_t>(std::floor((x + ViewColumnOrigin(rotation & 3)) / double{kViewColumnWidth}));
    int32_t stripWidth = kViewColumnWidth - (x & (kViewColumnWidth - 1));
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
        stripWidth = kViewColumnWidth;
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
// On several drawing threads the dirty strips are cut into about this many
// runs per thread, so that a thread that finishes early takes another. Each
// run paints again the tiles at its edges and sorts on its own, and more so
// the narrower it is: cut for eight threads into three runs each, a close
// view did 40% more work than in one run; two runs each keep most of the
// balance at about half that cost.
constexpr int32_t kPaintRunsPerThread = 2;

// Dirty strips painted together.
struct StripRun {
    int32_t x;               // screen units
    int32_t width;
    int32_t offset;          // from the target's first pixel
};

struct RenderWalk {
    const DrawTarget* view;
    uint8_t background;
    int32_t fillX;           // strips gathered for one background fill (width 0: none)
    int32_t fillWidth;
    int32_t fillOffset;
    int32_t dirtyUnits;      // the width of every dirty strip
    int32_t runMaxUnits;
    int32_t runX;            // dirty strips gathered for one paint (width 0: none)
    int32_t runWidth;
    int32_t runOffset;
    int32_t runColumn;       // of the first
    std::vector<StripRun>* pRuns;   // the runs to paint, left to right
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
// adjacent strips in one fill, and the width of the dirty strips. A painted
// strip is filled with its run just before the run is drawn (a narrow run's
// rows then stay in the cache).
void FillStrip(const ViewStrip& strip, void* user)
{
    RenderWalk& walk = *static_cast<RenderWalk*>(user);
    if (strip.action == ViewStripAction::Paint)
        walk.dirtyUnits += strip.width;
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

// A column painted alone; `filled` when its pixels hold the background already.
void PaintColumn(DrawTarget* column, uint8_t background, bool filled)
{
    DrawTarget* const saved = g_pDrawTarget;
    if (!filled)
        DrawTargetFill(column, background);
    PaintSessionReset();
    g_pDrawTarget = PaintBegin(column);
    ViewPaintRotation();
    PaintSortAll();
    PaintDrawAll();
    PaintEnd(column);
    g_pDrawTarget = saved;
}

// The strips of a run: each column of the screen it covers.
template <typename Visit>
void ForEachStripOfRun(const DrawTarget& view, const StripRun& run, Visit visit)
{
    for (int32_t x = run.x, end = run.x + run.width, offset = run.offset; x < end;) {
        const int32_t width = std::min(kViewColumnWidth - (x & (kViewColumnWidth - 1)), end - x);
        visit(x, width, offset);
        x += width;
        offset += width >> view.zoomShift;
    }
}

// Second pass: the dirty strips gathered into runs, each strip traced in
// order as it is gathered; the runs are painted after the walk.
void EndRun(RenderWalk& walk)
{
    if (walk.runWidth <= 0)
        return;
    const StripRun run = {walk.runX, walk.runWidth, walk.runOffset};
    int32_t column = walk.runColumn;
    ForEachStripOfRun(*walk.view, run, [&](int32_t, int32_t, int32_t) { TickTrace("ViewPaintRotation", column++); });
    walk.pRuns->push_back(run);
    walk.runWidth = 0;
}

void PaintStrip(const ViewStrip& strip, void* user)
{
    RenderWalk& walk = *static_cast<RenderWalk*>(user);
    if (strip.action == ViewStripAction::Paint && walk.runWidth > 0 && walk.runX + walk.runWidth == strip.x &&
        walk.runWidth + strip.width <= walk.runMaxUnits) {
        walk.runWidth += strip.width;
        return;
    }
    EndRun(walk);
    if (strip.action != ViewStripAction::Paint)
        return;
    walk.runX = strip.x;
    walk.runWidth = strip.width;
    walk.runOffset = strip.pixelOffset;
    walk.runColumn = strip.column;
}

// Everything visible in a run of dirty strips. Each strip shows what a paint
// of that strip alone shows; a run is painted in one pass (each tile once)
// and then sorted and drawn strip by strip, but for the strips its paint
// cannot be split for, which are painted alone. Runs share no pixels, so
// they may be painted on different threads.
void PaintRun(const DrawTarget& view, uint8_t background, const StripRun& run)
{
    thread_local std::vector<DrawTarget> t_columns, t_split, t_alone;
    t_columns.clear();
    t_split.clear();
    t_alone.clear();
    ForEachStripOfRun(view, run, [&](int32_t x, int32_t width, int32_t offset) {
        t_columns.push_back(StripTarget(view, x, width, offset));
    });
    bool filled = false;
    if (t_columns.size() > 1) {
        DrawTarget target = StripTarget(view, run.x, run.width, run.offset);
        PaintTarget(&target);
        for (const DrawTarget& column : t_columns)
            (PaintPartSeparable(column) ? t_split : t_alone).push_back(column);
        if (!t_split.empty()) {
            // The whole run in one fill (one row at a time, not one per
            // strip and row), the strips painted alone afterwards included:
            // the parts draw only within their own strips.
            DrawTargetFill(&target, background);
            filled = true;
            PaintSortAndDrawParts(t_split.data(), static_cast<int>(t_split.size()));
            PaintEnd(&target);
        }
    } else {
        t_alone = t_columns;
    }
    for (DrawTarget& column : t_alone)
        PaintColumn(&column, background, filled);
}

// The runs of a render and which of them a drawing thread has taken.
struct RenderRuns {
    const RenderWalk* walk;
    std::atomic<bool>* pTaken;   // one a run
    int threads;
};

// Each thread starts on its own share of the runs, left to right, and goes
// on past its share's end, taking the runs nobody has taken yet, around to
// the first. A thread's next run is then mostly the one beside its last, so
// that what it learnt of the tiles they share (where their images lie)
// spares it painting them again; one that finishes early still takes the
// others' runs.
void PaintRunsOnThread(int thread, void* user)
{
    RenderRuns& runs = *static_cast<RenderRuns*>(user);
    const RenderWalk& walk = *runs.walk;
    // The calling thread has begun the render's frame; the others begin
    // their own (what each learns of the tiles stays with it).
    if (thread != 0)
        ViewPaintFrameBegin();
    const size_t count = walk.pRuns->size();
    const size_t first = count * static_cast<size_t>(thread) / static_cast<size_t>(runs.threads);
    for (size_t k = 0; k < count; k++) {
        const size_t i = (first + k) % count;
        if (!runs.pTaken[i].exchange(true, std::memory_order_relaxed))
            PaintRun(*walk.view, walk.background, (*walk.pRuns)[i]);
    }
    if (thread != 0)
        ViewPaintFrameEnd();
}
} // namespace

int ViewportRender(DrawTarget* view, int viewIndex, int rotation, uint16_t viewFlags)
{
    EntityStepsSettle(); // with the rotation the steps were taken in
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
    thread_local std::vector<StripRun> t_runs;
    t_runs.clear();
    RenderWalk walk = {};
    walk.view = view;
    walk.background = (viewFlags & kViewFlagHideEntities) != 0 ? uint8_t{0} : kViewBackground;
    walk.pRuns = &t_runs;
    ViewStripsWalk(viewIndex, view->x, view->width, view->zoomShift, rotation & 3, FillStrip, &walk);
    FillGathered(walk);
    // On several threads the dirty strips are cut into runs enough for all;
    // a run's width changes only how much is painted twice, never a picture.
    const int threads = ViewRenderThreads();
    walk.runMaxUnits = kPaintRunMaxUnits[view->zoomShift & 3];
    if (threads > 1) {
        const int32_t share = walk.dirtyUnits / (threads * kPaintRunsPerThread);
        walk.runMaxUnits = std::clamp((share + kViewColumnWidth - 1) & ~(kViewColumnWidth - 1), kViewColumnWidth,
                                      walk.runMaxUnits);
    }
    ViewStripsWalk(viewIndex, view->x, view->width, view->zoomShift, rotation & 3, PaintStrip, &walk);
    EndRun(walk);
    // The strips of one render share what the view painter learns of each
    // tile (where its images lie), within each drawing thread.
    ViewPaintFrameBegin();
    const int running = std::min<int>(threads, static_cast<int>(t_runs.size()));
    thread_local std::unique_ptr<std::atomic<bool>[]> t_taken;
    thread_local size_t t_takenCount = 0;
    if (t_takenCount < t_runs.size()) {
        t_takenCount = t_runs.size();
        t_taken = std::make_unique<std::atomic<bool>[]>(t_takenCount);
    }
    for (size_t i = 0; i < t_runs.size(); i++)
        t_taken[i].store(false, std::memory_order_relaxed);
    RenderRuns runs = {&walk, t_taken.get(), std::max(running, 1)};
    // The sign images the runs ask for stay theirs until all are drawn.
    TextScrollingRenderBegin();
    PaintThreadsRun(running, PaintRunsOnThread, &runs);
    TextScrollingRenderEnd();
    ViewPaintFrameEnd();
    return 1;
}
