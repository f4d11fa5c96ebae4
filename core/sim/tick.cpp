// The simulation tick: how many ticks a frame runs, the fixed order of one
// tick and the work of the frame after its ticks.
//
// Index: state; due ticks; one tick; the frame; the small per-frame checks;
// views dirty.
#include "core/sim/tick.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <ctime>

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

// ---- State ------------------------------------------------------------------------

TickTraceHook g_TickTrace = {nullptr, nullptr};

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
        RidesInUseList();
        TICK_CALL(PersonsUpdate);
        TICK_CALL(VehiclesUpdate);
        TICK_CALL(EffectEntitiesUpdate);
        TICK_CALL(RideReliabilityUpdate);
        TICK_CALL(ParkUpdate);
        TICK_CALL(ResearchUpdate);
        TICK_CALL(RideScanUpdate);
        TICK_CALL(RideMeasurementsUpdate);
        RidesInUseDrop();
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
    // The frame's steps are worked out where they are read (the views'
    // drawing, picking, saving, the windows): not here, for every walker.
    for (int32_t tick = 0; tick < g_iTicksToRun; ++tick)
        RunTick(tick == 0);

    UpdateMapHighlightFlags();
    // News display times run in real time at every speed.
    if (g_bGamePaused == 0)
        for (int32_t tick = 0; tick < g_iTicksDue; ++tick)
            TICK_CALL(NewsUpdate);

    TICK_CALL(AudioUpdateTitleMusic);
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
