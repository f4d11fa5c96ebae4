// The park's date: 8 months a year (March to October) of 16,384 ticks each,
// and the daily, weekly, half-monthly and monthly work they drive. The date
// itself is g_GameDate in the park state block.
#pragma once

#include <cstdint>

constexpr int kMonthsPerYear = 8;
constexpr uint16_t kMonthProgressPerTick = 4; // 65,536 / 4 = 16,384 ticks a month
constexpr uint8_t MonthDaysTable[kMonthsPerYear] = {31, 30, 31, 30, 31, 31, 30, 31}; // March first

void DateReset();  // month counter, progress and g_uScenarioTicks = 0
void DateUpdate(); // once per unpaused simulation tick; nothing in the editor modes

// day 0-based within the month, month number 2-9 (2 = March), year from 1.
void DateGet(int* day, int* monthNumber, int* year);

// The days of the month the counter is in.
inline int DateMonthDays(uint16_t monthCounter)
{
    return MonthDaysTable[monthCounter % kMonthsPerYear];
}
