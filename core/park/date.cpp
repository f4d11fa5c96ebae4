// The date advances a fixed step every tick and is the park's scheduler: it
// runs the daily, weekly, half-monthly and monthly work of every module in
// one fixed order.
#include "core/park/date.h"

#include "core/base/game_clock.h"
#include "core/base/screen_mode.h"
#include "core/base/tick_trace.h"
#include "core/park/finance.h"
#include "core/park/objectives.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/people/staff.h"
#include "core/rides/rides.h"
#include "core/world/effects.h"
#include "core/world/water.h"

namespace {
constexpr int kBirdSpawnTries = 100;

// Objective kinds tested every day as well as at the month's end.
bool ObjectiveTestedDaily(uint8_t kind)
{
    return kind <= 10 && ((0x760u >> kind) & 1u) != 0;
}

void DailyWork()
{
    TICK_CALL(FinanceDailyUpdate);
    TICK_CALL(GuestsDailyUpdate);
    TICK_CALL(WallClockRead);
    TICK_CALL(RatingWarningDaily);
    if (ObjectiveTestedDaily(g_ParkState.objectiveType))
        TICK_CALL(ObjectiveCheck);
}

void WeeklyWork()
{
    TICK_CALL(StaffWeeklyWages);
    TICK_CALL(ResearchWeeklyCost);
    TICK_CALL(FinanceWeeklyInterest);
    TICK_CALL(CampaignsWeeklyUpdate);
    TICK_CALL(GuestsWeeklyUpdate);
    TICK_CALL(RidesWeeklyUpdate);
    TICK_CALL(RidesWeeklyClear);
    // Water birds come in the first two months of the year only.
    if ((g_GameDate.monthCounter & 6) == 0 && WaterObjectBirdsVisit()) {
        for (int attempt = 0; attempt < kBirdSpawnTries; ++attempt) {
            TickTrace("BirdsSpawnTry", attempt);
            if (BirdsSpawnTry() != 0)
                break;
        }
    }
    TICK_CALL(ParkWeeklyUpdate);
    TICK_CALL(ParkOwnedLandCount);
}

void MonthlyWork()
{
    TICK_CALL(FinanceMonthlyUpdate);
    TICK_CALL(ObjectiveCheck);
    TICK_CALL(EntryFeeWarningMonthly);
    TICK_CALL(AwardsMonthly);
}
} // namespace

void DateReset()
{
    g_GameDate.monthCounter = 0;
    g_GameDate.monthProgress = 0;
    g_uScenarioTicks = 0;
}

void DateUpdate()
{
    if (IsEditorMode())
        return;

    const uint32_t days = static_cast<uint32_t>(DateMonthDays(g_GameDate.monthCounter));
    const uint32_t progress = g_GameDate.monthProgress;

    // The day index is bits 16-23 of days x progress; the sum past the month's
    // end is kept in 32 bits so the last day of the month is seen too.
    if (((days * progress) >> 16 & 0xFF) != ((days * (progress + kMonthProgressPerTick)) >> 16 & 0xFF))
        DailyWork();
    if ((progress & 0x3FFF) * 4 + 16 >= 0x10000)
        WeeklyWork();
    if ((progress & 0x7FFF) * 2 + 8 >= 0x10000)
        TICK_CALL(RidesHalfMonthlyUpdate);

    const uint32_t next = progress + kMonthProgressPerTick;
    g_GameDate.monthProgress = static_cast<uint16_t>(next);
    if (next > 0xFFFF) {
        ++g_GameDate.monthCounter;
        TickTrace("MonthBegins", g_GameDate.monthCounter);
        g_uHudChangeFlags |= kHudChangeNewMonth;
        MonthlyWork();
    }
}

void DateGet(int* day, int* monthNumber, int* year)
{
    const uint16_t counter = g_GameDate.monthCounter;
    *day = static_cast<int>((static_cast<uint32_t>(DateMonthDays(counter)) * g_GameDate.monthProgress) >> 16);
    *monthNumber = counter % kMonthsPerYear + 2;
    *year = (counter >> 3) + 1;
}
