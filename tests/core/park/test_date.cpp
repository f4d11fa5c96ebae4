/*
 * Drives the park calendar one tick at a time and checks which dated work a tick sets off. The
 * tests put a month and a progress into g_GameDate, call DateUpdate and read back the date or the
 * calls a TickRecorder caught. The progress is a 16-bit fraction of the month that grows by 4 a
 * tick, so work falls on the ticks that cross a day, week or half-month boundary. Date, park state
 * and clock source are globals, so the fixture sets them before each test and puts the date and
 * clock back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/park/date.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/sim/tick.h"
#include "core/world/water.h"
#include "tests/core/tick_recorder.h"

namespace {
void FixedClock(int* hour, int* minute)
{
    *hour = 9;
    *minute = 30;
}

class Date : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_bScreenMode = kScreenModePark;
        g_GameDate = {0, 0};
        g_uScenarioTicks = 0;
        g_uHudChangeFlags = 0;
        g_uParkFlags = 0;
        // Type 1 is not tested daily, so ObjectiveCheck stays out of the daily work until a test
        // picks another type.
        g_ParkState.objectiveType = 1;
        for (uint8_t& weeks : g_ParkState.campaignWeeks)
            weeks = 0;
        g_RefreshQueue.batching = false;
        g_WaterObject = {}; // no birds: their tries would join the weekly work
        WallClockSetSource(FixedClock);
    }
    void TearDown() override
    {
        g_GameDate = {0, 0};
        WallClockSetSource(nullptr);
    }

    // The progress before each tick in which call was made, over one month.
    static std::vector<uint32_t> ProgressOfCalls(const std::string& call)
    {
        TickRecorder recorder;
        std::vector<uint32_t> progress;
        // 16,384 ticks of 4 make 65,536, one whole month, so the progress ends where it began and
        // the month counter is one higher.
        for (int tick = 0; tick < 16384; ++tick) {
            // Read before the update, because the tick that ends the month wraps the progress to
            // 0.
            uint32_t before = g_GameDate.monthProgress;
            int count = recorder.Count(call);
            DateUpdate();
            if (recorder.Count(call) != count)
                progress.push_back(before);
        }
        return progress;
    }
};
} // namespace

TEST_F(Date, DailyStepsOfA31DayMonth)
{
    std::vector<uint32_t> days = ProgressOfCalls("FinanceDailyUpdate");
    ASSERT_EQ(days.size(), 31u);
    EXPECT_EQ(days.front(), 2112u); // 31 x p crosses 65,536 between 2,112 and 2,116
    EXPECT_EQ(days.back(), 65532u); // the tick that ends the month
    EXPECT_EQ(g_GameDate.monthCounter, 1);
    EXPECT_EQ(g_GameDate.monthProgress, 0);
}

TEST_F(Date, DailyStepsOfA30DayMonth)
{
    g_GameDate.monthCounter = 1; // April
    EXPECT_EQ(ProgressOfCalls("FinanceDailyUpdate").size(), 30u);
}

TEST_F(Date, WeeklyAndHalfMonthlySteps)
{
    EXPECT_EQ(ProgressOfCalls("StaffWeeklyWages"), (std::vector<uint32_t>{16380, 32764, 49148, 65532}));
    g_GameDate = {0, 0};
    EXPECT_EQ(ProgressOfCalls("RidesHalfMonthlyUpdate"), (std::vector<uint32_t>{32764, 65532}));
}

TEST_F(Date, MonthRollOverRunsTheWorkInOrder)
{
    g_ParkState.objectiveType = 5; // tested daily as well
    // The last tick of a month is also a day, week and half-month boundary, so one update runs all
    // the dated work.
    g_GameDate.monthProgress = 65532;
    TickRecorder recorder;
    DateUpdate();
    // ObjectiveCheck stands here twice: once in the daily work because of type 5, once in the
    // monthly work.
    const std::vector<std::string> expected = {
        "FinanceDailyUpdate",     "GuestsDailyUpdate",     "WallClockRead",         "RatingWarningDaily",
        "ObjectiveCheck",         "StaffWeeklyWages",      "ResearchWeeklyCost",    "FinanceWeeklyInterest",
        "CampaignsWeeklyUpdate",  "GuestsWeeklyUpdate",    "RidesWeeklyUpdate",     "RideListRefresh",
        "RidesWeeklyClear",       "ParkWeeklyUpdate",      "ParkOwnedLandCount",    "RidesHalfMonthlyUpdate",
        "MonthBegins",            "FinanceMonthlyUpdate",  "ObjectiveCheck",        "EntryFeeWarningMonthly",
        "AwardsMonthly",
    };
    std::vector<std::string> names;
    for (const TracedCall& c : recorder.Calls())
        if (c.call != "HudBridgeRefreshWindow") // the finance updates' screen refreshes
            names.push_back(c.call);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(g_GameDate.monthCounter, 1);
    EXPECT_NE(g_uHudChangeFlags & kHudChangeNewMonth, 0);
    EXPECT_EQ(g_uClockHour, 9); // the wall clock was read
}

TEST_F(Date, ObjectiveTestedDailyOnlyForItsKinds)
{
    for (int kind = 0; kind <= 12; ++kind) {
        g_ParkState.objectiveType = static_cast<uint8_t>(kind);
        // 31 x 2,112 = 65,472 and 31 x 2,116 = 65,596, so this tick begins a day but no week or
        // month, and a check seen here is the daily one.
        g_GameDate = {0, 2112};
        TickRecorder recorder;
        DateUpdate();
        const bool daily = kind == 5 || kind == 6 || kind == 8 || kind == 9 || kind == 10;
        EXPECT_EQ(recorder.Count("ObjectiveCheck"), daily ? 1 : 0) << "kind " << kind;
    }
}

TEST_F(Date, AfterOctoberComesMarchOfTheNextYear)
{
    // A year has eight months, March to October, so counter 8 is the first month of year 2;
    // DateGet counts days and months from 0.
    g_GameDate = {7, 65532};
    DateUpdate();
    int day = -1, month = -1, year = -1;
    DateGet(&day, &month, &year);
    EXPECT_EQ(g_GameDate.monthCounter, 8);
    EXPECT_EQ(day, 0);
    EXPECT_EQ(month, 2);
    EXPECT_EQ(year, 2);
}

TEST_F(Date, DateGetReadsTheDayFromTheProgress)
{
    struct Case {
        uint16_t counter;
        uint16_t progress;
        int day, month, year;
    };
    // The day is progress x days / 65,536 rounded down: 30 x 32,768 / 65,536 = 15. Counter 15 is 8
    // + 7, so month 2 + 7 = 9 of year 2.
    const Case cases[] = {
        {0, 0, 0, 2, 1},
        {0, 2116, 1, 2, 1},
        {0, 65532, 30, 2, 1},
        {1, 32768, 15, 3, 1},
        {15, 65535, 30, 9, 2},
    };
    for (const Case& c : cases) {
        g_GameDate = {c.counter, c.progress};
        int day, month, year;
        DateGet(&day, &month, &year);
        EXPECT_EQ(day, c.day) << c.counter << "/" << c.progress;
        EXPECT_EQ(month, c.month) << c.counter << "/" << c.progress;
        EXPECT_EQ(year, c.year) << c.counter << "/" << c.progress;
    }
}

TEST_F(Date, EditorModesStopTheDate)
{
    g_bScreenMode = kScreenModeScenarioEditor;
    // In park mode the next tick would end the month here, so a date that stays put shows that the
    // mode stopped it.
    g_GameDate = {3, 65532};
    TickRecorder recorder;
    DateUpdate();
    EXPECT_TRUE(recorder.Calls().empty());
    EXPECT_EQ(g_GameDate.monthCounter, 3);
    EXPECT_EQ(g_GameDate.monthProgress, 65532);
}

TEST_F(Date, ResetClearsDateAndScenarioTicks)
{
    g_GameDate = {12, 400};
    g_uScenarioTicks = 77;
    DateReset();
    EXPECT_EQ(g_GameDate.monthCounter, 0);
    EXPECT_EQ(g_GameDate.monthProgress, 0);
    EXPECT_EQ(g_uScenarioTicks, 0u);
}
