/*
 * Tests how frame time becomes simulation ticks, what one tick calls and in which order, and which
 * screen columns are redrawn afterwards. SimulationFrameUpdate adds the frame time to an
 * accumulator, takes whole ticks out of it, limits them and runs them; FrameUpdate adds the
 * drawing work that follows. TickRecorder notes the calls by name, so tests can compare whole
 * sequences. The last tests mark view columns dirty and walk the strips that the renderer would
 * paint. The state is global, so tests with several cases reset it between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/park/news.h"
#include "core/park_state.h"
#include "core/sim/tick.h"
#include "draw/view_render.h"
#include "tests/core/tick_recorder.h"
#include "tests/engine/log_capture.h"

namespace {
// A clock source that stands at 13:45, so a test can tell that the tick really read it.
void FixedClock(int* hour, int* minute)
{
    *hour = 13;
    *minute = 45;
}

// Fixture for the global tick state. Some tests call SetUp again between cases, so it must stay
// repeatable and set everything that a case can change.
class Tick : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_fTickAccumulator = 0.0f;
        g_iTicksDue = 0;
        g_iTicksToRun = 0;
        g_bGameSpeed = 0;
        g_bGamePaused = 0;
        g_bViewsDirty = 0;
        g_uClockMs = 0;
        g_uFrameTicks = 0;
        g_uRunTicks = 0;
        g_uPlayTicks16 = 0;
        g_uEntityTicks16 = 0;
        g_fDebugSecond = 0.0f;
        g_uDebugTicksPerSecond = 0;
        g_uMapHighlightFlags = 0;
        g_uGameTicks = 0;
        g_uScenarioTicks = 0;
        g_GameDate = {0, 0}; // no daily work inside the ticks these tests count
        g_bScreenMode = kScreenModePark;
        g_uParkFlags = 0;
        g_ParkState.guestsInPark = 0;
        // No ride exists unless a test makes one, which keeps ride work and the open-park hint out
        // of the counts.
        for (RideRecord& ride : g_ParkState.park.rides)
            ride.type = kRideTypeNull;
        NewsReset(); // a queued item would be shown inside the counted tick
        WallClockSetSource(FixedClock);
    }
    // Removes FixedClock, so that tests outside this fixture do not read 13:45.
    void TearDown() override { WallClockSetSource(nullptr); }
};

// The calls of one unpaused tick, in order. The test compares the list as a whole, so reordering
// the tick means changing it here. Map compaction and the news update are left out, because they
// do not run in every tick.
const std::vector<std::string> kUnpausedTick = {
    "WallClockRead",          "SoundListenerUpdate",  "DateUpdate",
    "WeatherUpdate",          "SurfaceUpdateTick",    "PathWideFlagsSweep",
    "PersonsUpdate",          "VehiclesUpdate",       "EffectEntitiesUpdate",
    "RideReliabilityUpdate",  "ParkUpdate",           "ResearchUpdate",
    "RideScanUpdate",         "RideMeasurementsUpdate", "MapAnimationsUpdate",
    "AudioUpdateVehicleSounds", "AudioUpdateCrowd",   "AudioUpdateWeather",
    "ListsTickUpdate",        "TrackConstructionDrawPreview", "TrackDesignPlacementTick",
    "PathToolTick",
};
// What is left of the tick while paused, in the same relative order as in the full list.
const std::vector<std::string> kPausedTick = {
    "WallClockRead", "TrackConstructionDrawPreview", "TrackDesignPlacementTick", "PathToolTick"};
// The frame's work after its ticks: the tick's own, then the frame's drawing.
const std::vector<std::string> kFrameEnd = {
    "AudioUpdateTitleMusic", "TutorialOpenParkHintCheck", "PaletteAnimate", "ParkMapTextureUpdate"};
} // namespace

// ---- Due ticks per frame time and speed --------------------------------------------

TEST_F(Tick, DueTicksPerFrameTimeAndSpeed)
{
    // The returned value is the number of due ticks after the limit, while ticksRun counts what
    // the game speed made of them. The news follows the due ticks, not the ticks run.
    struct Case {
        const char* what;
        uint8_t speed;
        std::vector<float> dts;
        std::vector<int> returns;
        int ticksRun;   // over all frames
        int newsUpdates;
    };
    // A tick is 0.025 s, so 0.024 + 0.002 = 0.026 makes one due in the second frame. Speed sets a
    // minimum rather than multiplying: speeds 1, 2 and 3 raise the ticks to at least 2, 5 and 10,
    // which is why 4 due ticks at speed 1 stay 4. Zero due ticks are not raised.
    const Case cases[] = {
        {"remainder carries to the next frame", 0, {0.024f, 0.002f}, {0, 1}, 1, 1},
        {"a slow frame runs 4 and drops the rest", 0, {0.2f}, {4}, 4, 4},
        {"speed 3 raises one tick to 10", 3, {0.025f}, {1}, 10, 1},
        {"speed 1 raises one tick to 2", 1, {0.03f}, {1}, 2, 1},
        {"speed 1 keeps 4 due ticks", 1, {0.11f}, {4}, 4, 4},
        {"speed 2 raises two ticks to 5", 2, {0.06f}, {2}, 5, 2},
        {"no tick due runs nothing at any speed", 3, {0.01f, 0.01f}, {0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        // Clears the accumulator and counters, or the remainder of one case would make a tick due
        // early in the next.
        SetUp();
        g_bGameSpeed = c.speed;
        TickRecorder recorder;
        std::vector<int> returns;
        for (float dt : c.dts)
            returns.push_back(SimulationFrameUpdate(dt));
        EXPECT_EQ(returns, c.returns) << c.what;
        EXPECT_EQ(static_cast<int>(g_uRunTicks), c.ticksRun) << c.what;
        EXPECT_EQ(recorder.Count("DateUpdate"), c.ticksRun) << c.what;
        EXPECT_EQ(recorder.Count("NewsUpdate"), c.newsUpdates) << c.what;
        // Holds even when ticks were dropped: less than one tick may be carried over, so a slow
        // frame leaves no backlog.
        EXPECT_GE(g_fTickAccumulator, 0.0f) << c.what;
        EXPECT_LT(g_fTickAccumulator, kTickSeconds) << c.what;
    }
}

TEST_F(Tick, FrameTicksAndDebugCountersFollowTheCap)
{
    TickRecorder recorder;
    // 0.21 / 0.025 = 8.4, so 8 ticks are due and 4 are run. Debug slot 2 holds the count before
    // the limit and slot 3 the one after it.
    EXPECT_EQ(SimulationFrameUpdate(0.21f), 4);
    EXPECT_EQ(recorder.DebugValue(2), 8); // raw count before the cap
    EXPECT_EQ(recorder.DebugValue(3), 4);
    EXPECT_EQ(g_uFrameTicks, 4u);
    EXPECT_EQ(g_iTicksToRun, 4);

    SetUp();
    recorder.Clear();
    // Four frames of 0.25 s make exactly one second, with 4 ticks in each. The -1 before each
    // frame shows that nothing was reported yet.
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(recorder.DebugValue(7), -1) << frame;
        SimulationFrameUpdate(0.25f);
    }
    // The report comes at the start of the frame that completes the second:
    // the ticks of the three frames before it.
    EXPECT_EQ(recorder.DebugValue(7), 12);
    // Counting starts again after the report, so this holds just the 4 ticks of the fourth frame.
    EXPECT_EQ(g_uDebugTicksPerSecond, 4u);
}

TEST_F(Tick, NoDueTickSkipsTheFramesWork)
{
    TickRecorder recorder;
    // 0.01 s is less than a tick, so even the drawing work is left out.
    EXPECT_EQ(FrameUpdate(0.01f), 0);
    EXPECT_TRUE(recorder.Names().empty());
    EXPECT_EQ(g_bViewsDirty, 0);
    EXPECT_EQ(g_uClockMs, 10u); // the clock still moves
}

// ---- Bad and huge frame times ----------------------------------------------------------

TEST_F(Tick, BadFrameTimeCountsAsZeroAndIsLoggedOnce)
{
    LogCapture log;
    // A NaN added to the accumulator would stay there and stop play for good, and an infinity
    // would do similar harm, so both have to be caught before the addition.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), -0.5f};
    // Starts with a remainder, so the test also shows that a bad frame neither adds to it nor
    // clears it.
    g_fTickAccumulator = 0.02f;
    for (float dt : bad) {
        EXPECT_EQ(SimulationFrameUpdate(dt), 0) << dt;
        EXPECT_FLOAT_EQ(g_fTickAccumulator, 0.02f) << dt;
        EXPECT_EQ(g_uClockMs, 0u) << dt;
        EXPECT_FLOAT_EQ(g_fDebugSecond, 0.0f) << dt;
    }
    int lines = 0;
    for (const std::string& line : log.Lines())
        lines += line.find("SimulationFrameUpdate: bad frame time") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);

    // The kept 0.02 plus 0.01 makes 0.03, enough for one tick.
    EXPECT_EQ(SimulationFrameUpdate(0.01f), 1); // play goes on
}

TEST_F(Tick, HugeFrameTimeRunsTheCapAndKeepsOnlyTheRemainder)
{
    // The largest float divided by 0.025 no longer fits a float, let alone an int, so the count
    // must be limited before it is converted.
    const float huge[] = {3600.0f, 1.0e9f, std::numeric_limits<float>::max()};
    for (float dt : huge) {
        SetUp();
        TickRecorder recorder;
        EXPECT_EQ(SimulationFrameUpdate(dt), 4) << dt;
        EXPECT_EQ(g_uRunTicks, 4u) << dt;
        EXPECT_GE(g_fTickAccumulator, 0.0f) << dt;
        EXPECT_LT(g_fTickAccumulator, kTickSeconds) << dt;
        // Only shows that the raw count went over the limit of 4; its exact value for such times
        // is left open.
        EXPECT_GE(recorder.DebugValue(2), 5) << dt;
    }
}

// ---- The order of one tick -------------------------------------------------------------

TEST_F(Tick, OneUnpausedTickCallsEveryUpdateInOrder)
{
    TickRecorder recorder;
    ASSERT_EQ(FrameUpdate(0.025f), 1);
    std::vector<std::string> expected = kUnpausedTick;
    // Position 2 is after WallClockRead and SoundListenerUpdate and before DateUpdate.
    expected.insert(expected.begin() + 2, "MapElementsCompactStep"); // first tick of the frame
    // The news update comes after the tick's own calls but before the work at the end of the
    // frame.
    expected.push_back("NewsUpdate");
    expected.insert(expected.end(), kFrameEnd.begin(), kFrameEnd.end());
    EXPECT_EQ(recorder.Names(), expected);
}

TEST_F(Tick, CompactionRunsOnTheFirstTickOfAFrameOnly)
{
    // One due tick is raised to 5, so the once-per-frame work can be told from the work of each
    // tick.
    g_bGameSpeed = 2; // 5 ticks
    TickRecorder recorder;
    ASSERT_EQ(FrameUpdate(0.025f), 1);
    EXPECT_EQ(recorder.Count("MapElementsCompactStep"), 1);
    EXPECT_EQ(recorder.Count("DateUpdate"), 5);
    EXPECT_EQ(recorder.Count("PaletteAnimate"), 1);
    EXPECT_EQ(recorder.Names().back(), "ParkMapTextureUpdate");
}

TEST_F(Tick, PausedTicksKeepPreviewsAndCountersLive)
{
    g_bGamePaused = 1;
    // A non-zero start shows that the counter stands still while paused, and is not cleared.
    g_uGameTicks = 100;
    TickRecorder recorder;
    ASSERT_EQ(FrameUpdate(0.05f), 2);

    std::vector<std::string> expected = kPausedTick;
    // 0.05 s makes two ticks, so the paused list appears twice. Neither compaction nor the news
    // update may appear between them.
    expected.insert(expected.end(), kPausedTick.begin(), kPausedTick.end());
    expected.insert(expected.end(), kFrameEnd.begin(), kFrameEnd.end());
    EXPECT_EQ(recorder.Names(), expected);
    EXPECT_EQ(g_uClockMs, 0u);
    EXPECT_EQ(g_uGameTicks, 100u);
    EXPECT_EQ(g_uScenarioTicks, 0u);
    EXPECT_EQ(g_uPlayTicks16, 0);
    // The run, entity and frame counters go on while paused; the clock, game, scenario and play
    // counters above do not.
    EXPECT_EQ(g_uRunTicks, 2u);
    EXPECT_EQ(g_uEntityTicks16, 2);
    EXPECT_EQ(g_uFrameTicks, 2u);
    EXPECT_EQ(g_bViewsDirty, 1);
    EXPECT_EQ(g_uClockHour, 13);
    EXPECT_EQ(g_uClockMinute, 45);
}

TEST_F(Tick, CountersAndClockOfUnpausedTicks)
{
    g_bGameSpeed = 2;
    // Two below the 16-bit wrap: five ticks would bring a wrapping counter round to 3, but this
    // one has to stop at 0xFFFF.
    g_uPlayTicks16 = 0xFFFE;
    // Four ticks are due and speed 2 raises them to 5, so the return value is 4 while the counters
    // below advance by 5.
    ASSERT_EQ(SimulationFrameUpdate(0.1f), 4);
    EXPECT_EQ(g_uClockMs, 400u); // 0.1 s x 1,000 x 4
    EXPECT_EQ(g_uGameTicks, 5u);
    EXPECT_EQ(g_uScenarioTicks, 5u);
    EXPECT_EQ(g_uPlayTicks16, 0xFFFF); // stops there
    EXPECT_EQ(g_uRunTicks, 5u);
    EXPECT_EQ(g_uEntityTicks16, 5);
}

// ---- Frame work after the ticks ---------------------------------------------------------

TEST_F(Tick, MapHighlightRequestsShowForOneFrame)
{
    struct Case {
        uint16_t before;
        uint16_t after;
    };
    // The top two bits count frames. Bits 0 and 2 are requests, and each frame moves them up to
    // bits 1 and 3, dropping what was shown there. In the last case the counter goes from 1 to 2
    // and 0x5 becomes 0xA, which gives 0x800A. A highlight that should last must be requested
    // again every frame.
    const Case cases[] = {
        {0x0000, 0x4000},          // frame counter advances
        {0xC000, 0x0000},          // and wraps within two bits
        {0x0001, 0x4002},          // guest request shown
        {0x0002, 0x4000},          // not renewed: ends
        {0x0004, 0x4008},          // staff request shown
        {0x0008, 0x4000},          // not renewed: ends
        {0x4005, 0x800A},          // both
    };
    for (const Case& c : cases) {
        SetUp();
        g_uMapHighlightFlags = c.before;
        SimulationFrameUpdate(0.025f);
        EXPECT_EQ(g_uMapHighlightFlags, c.after) << std::hex << c.before;
    }
}

TEST_F(Tick, OpenParkHintWhenARideOpensInAClosedEmptyPark)
{
    struct Case {
        uint8_t screenMode;
        uint32_t parkFlags;
        uint16_t guests;
        uint8_t rideStatus;
        bool hint;
    };
    // The first case meets every condition; each of the others breaks exactly one of them.
    const Case cases[] = {
        {kScreenModePark, 0, 0, 1, true},
        {kScreenModePark, 0, 0, 0, false},  // no ride open
        {kScreenModePark, 1, 0, 1, false},  // park already open
        {kScreenModePark, 0, 3, 1, false},  // guests in the park
        {kScreenModeTitle, 0, 0, 1, false}, // not park mode
    };
    for (const Case& c : cases) {
        SetUp();
        g_bScreenMode = c.screenMode;
        g_uParkFlags = c.parkFlags;
        g_ParkState.guestsInPark = c.guests;
        // The type must not be the null type that SetUp gave, or the slot would count as empty.
        // Index 7 shows that more than the first ride is looked at.
        g_ParkState.park.rides[7].type = 3;
        g_ParkState.park.rides[7].status = c.rideStatus;
        TickRecorder recorder;
        TutorialOpenParkHintCheck();
        EXPECT_EQ(recorder.Count("HudBridgeShowTutorialHint"), c.hint ? 1 : 0);
        // Without a hint the recorder may be empty, and then back() must not be called.
        if (c.hint) {
            EXPECT_EQ(recorder.Calls().back().a, 10);
        }
    }
}

// ---- Views dirty and the renderer's strips -------------------------------------------------

TEST_F(Tick, ViewsDirtyClearResetsFlagsAndColumns)
{
    // Sets both kinds of mark, the redraw flag and the column bits, as the clear has to remove
    // both.
    ViewRequestFullRedraw(3);
    ViewDirtyAllColumns();
    EXPECT_EQ(ViewsDirtyGet(), 1);
    ViewsDirtyClear();
    EXPECT_EQ(ViewsDirtyGet(), 0);
    for (int view = 0; view < kViewCount; ++view) {
        EXPECT_EQ(g_aViews[view].fullRedraw, 0);
        for (int column = 0; column < kViewColumnCount; ++column)
            ASSERT_FALSE(ViewColumnIsDirty(view, column));
    }
}

namespace {
// The walk passes user through untouched, so it must point to a vector of strips, which gets a
// copy of each one.
void CollectStrip(const ViewStrip& strip, void* user)
{
    static_cast<std::vector<ViewStrip>*>(user)->push_back(strip);
}
} // namespace

TEST_F(Tick, StripWalkFollowsTheDirtyColumns)
{
    ViewsDirtyClear();
    // Columns are stored as bits, so bit 1 of word 0 stands for column 1.
    g_aViews[1].dirtyColumns[0] = 1u << 1; // column 1
    std::vector<ViewStrip> strips;
    // Rotation 0: x = -8200 lies in column -1, 8 pixels before column 0.
    EXPECT_EQ(ViewStripsWalk(1, -8200, 100, 1, 0, CollectStrip, &strips), 4);
    struct Expected {
        int32_t x, width, pixelOffset, column;
        ViewStripAction action;
    };
    // The widths add up to the 100 units asked for: 8 + 32 + 32 + 28. Pixel offsets are the
    // distance from the left edge halved by the zoom shift of 1, so column 1 starts at (8 + 32) /
    // 2 = 20.
    const Expected expected[] = {
        {-8200, 8, 0, -1, ViewStripAction::Background},
        {-8192, 32, 4, 0, ViewStripAction::Keep},
        {-8160, 32, 20, 1, ViewStripAction::Paint},
        {-8128, 28, 36, 2, ViewStripAction::Keep},
    };
    ASSERT_EQ(strips.size(), std::size(expected));
    for (size_t i = 0; i < strips.size(); ++i) {
        EXPECT_EQ(strips[i].x, expected[i].x) << i;
        EXPECT_EQ(strips[i].width, expected[i].width) << i;
        EXPECT_EQ(strips[i].pixelOffset, expected[i].pixelOffset) << i;
        EXPECT_EQ(strips[i].column, expected[i].column) << i;
        EXPECT_EQ(strips[i].action, expected[i].action) << i;
    }
}

TEST_F(Tick, StripWalkColumnOriginByRotation)
{
    struct Case {
        int rotation;
        int32_t x;
        int32_t firstColumn;
    };
    // A column is 32 units wide and its origin depends on the rotation: 8192 for 0 and 2, 16384
    // for 1, and 0 for 3. At x = 0 this gives 256, 512 and 0. The division must round down, since
    // x = -1 in rotation 3 belongs to column -1 and not to column 0.
    const Case cases[] = {
        {0, 0, 256}, {2, 0, 256}, {1, 0, 512}, {3, 0, 0}, {3, -1, -1}, {3, 16352, 511}, {1, -16400, -1},
    };
    for (const Case& c : cases) {
        std::vector<ViewStrip> strips;
        // A width of 1 can touch only one column, so exactly one strip comes back.
        ViewStripsWalk(0, c.x, 1, 0, c.rotation, CollectStrip, &strips);
        ASSERT_EQ(strips.size(), 1u);
        EXPECT_EQ(strips[0].column, c.firstColumn) << c.rotation << " " << c.x;
        bool outside = c.firstColumn < 0 || c.firstColumn >= kViewColumnCount;
        EXPECT_EQ(strips[0].action == ViewStripAction::Background, outside) << c.rotation << " " << c.x;
    }
}

TEST_F(Tick, FullRedrawFlagRepaintsTheWholeView)
{
    ViewsDirtyClear();
    g_aViews[2].fullRedraw = 1;
    // With no target nothing can be drawn, but the call still turns the redraw flag into marks on
    // the columns, which the walk below depends on.
    EXPECT_EQ(ViewportRender(nullptr, 2, 1, 0), 1);
    std::vector<ViewStrip> strips;
    // In rotation 1, x = -16384 is the left edge of column 0, and 512 columns of 32 units cover
    // the whole world.
    ViewStripsWalk(2, -16384, 512 * 32, 0, 1, CollectStrip, &strips);
    ASSERT_EQ(strips.size(), 512u);
    for (const ViewStrip& strip : strips)
        ASSERT_EQ(strip.action, ViewStripAction::Paint);
    EXPECT_EQ(g_aViews[2].fullRedraw, 1); // left for ViewsDirtyClear
    EXPECT_EQ(g_iCurrentView, 2);
}
