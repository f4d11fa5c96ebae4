// The weather: the climate table, drawing the coming weather and the slow
// change toward it.
#include "core/park/weather.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/base/screen_mode.h"
#include "core/park/date.h"
#include "core/park/park.h"
#include "core/park_state.h"

namespace {
// Each change of weather runs in two stages: the target is drawn by weight from the current
// month's row and held for a fixed wait, then the current values in the park state's weather
// record move to it. WeatherReset sets a starting weather and has WeatherChooseNext fill in the
// first target. WeatherUpdate then counts the wait down, moves one value per step, and calls
// WeatherChooseNext again once everything matches. The month comes from the game date, so the date
// must be set before a reset.
constexpr ClimateMonth kClimateTable[kClimateCount][kMonthsPerYear] = {
    {
        {8, {1, 5, 7, 3, 2, 0}},  // 0 March
        {10, {0, 5, 9, 3, 3, 1}}, // 0 April
        {14, {3, 6, 4, 3, 1, 0}}, // 0 May
        {17, {4, 7, 4, 2, 0, 0}}, // 0 June
        {19, {10, 6, 5, 1, 1, 0}}, // 0 July
        {20, {6, 8, 4, 1, 3, 1}}, // 0 August
        {16, {3, 5, 6, 2, 2, 1}}, // 0 September
        {13, {2, 4, 6, 2, 1, 1}}, // 0 October
    },
    {
        {12, {5, 8, 7, 0, 1, 0}}, // 1 March
        {13, {5, 6, 9, 1, 0, 1}}, // 1 April
        {16, {6, 6, 4, 1, 0, 0}}, // 1 May
        {19, {6, 7, 4, 1, 0, 0}}, // 1 June
        {21, {10, 9, 3, 0, 0, 0}}, // 1 July
        {22, {9, 5, 2, 0, 0, 1}}, // 1 August
        {19, {5, 5, 6, 1, 0, 0}}, // 1 September
        {16, {2, 5, 9, 0, 1, 0}}, // 1 October
    },
    {
        {12, {4, 8, 2, 1, 0, 0}}, // 2 March
        {14, {5, 5, 2, 0, 0, 0}}, // 2 April
        {16, {6, 4, 1, 0, 0, 0}}, // 2 May
        {19, {6, 3, 0, 0, 0, 0}}, // 2 June
        {21, {10, 3, 0, 0, 0, 0}}, // 2 July
        {22, {9, 2, 0, 0, 0, 0}}, // 2 August
        {21, {7, 3, 1, 0, 0, 1}}, // 2 September
        {16, {8, 3, 1, 1, 0, 0}}, // 2 October
    },
    {
        {4, {4, 5, 7, 1, 1, 0}},  // 3 March
        {5, {4, 5, 9, 1, 1, 1}},  // 3 April
        {7, {4, 7, 4, 1, 1, 0}},  // 3 May
        {9, {4, 7, 4, 2, 0, 0}},  // 3 June
        {10, {10, 6, 5, 1, 1, 0}}, // 3 July
        {11, {6, 10, 4, 1, 1, 1}}, // 3 August
        {9, {5, 5, 6, 1, 1, 1}},  // 3 September
        {6, {2, 4, 6, 2, 1, 1}},  // 3 October
    },
};

// A climate out of range (a damaged park file) would read past the table:
// such a park gets climate 0, once logged.
int ValidClimate()
{
    // Taken by reference so the correction lands in the park state; later calls then find a valid
    // climate and log nothing.
    uint8_t& climate = g_ParkState.park.weather.climate;
    if (climate >= kClimateCount) {
        DebugLog("Weather: climate %u out of range, using 0", climate);
        climate = 0;
    }
    return climate;
}

// Callers must first check that the values differ: equal ones would step down by one.
template <typename T>
T StepToward(T value, T target)
{
    return static_cast<T>(value < target ? value + 1 : value - 1);
}
} // namespace

// Treats the counts as a list without building it, taking each type's count off the index until it
// falls inside one. For climate 0 in March the counts total 18, so random 20 gives index 2; type 0
// takes 1, and the remaining 1 is below type 1's count of 5, giving type 1. A type with count 0 is
// never drawn. The month's counts must not all be 0, or the remainder would divide by zero.
int WeatherDraw(int climate, int month, uint32_t random)
{
    const ClimateMonth& entry = kClimateTable[climate][month];
    uint32_t length = 0;
    for (uint8_t count : entry.weatherCounts)
        length += count;
    uint32_t index = random % length;
    for (int type = 0; type < kWeatherTypeCount; ++type) {
        if (index < entry.weatherCounts[type])
            return type;
        index -= entry.weatherCounts[type];
    }
    return kWeatherTypeCount - 1; // not reached: the index lies within the list
}

void WeatherChooseNext()
{
    WeatherState& w = g_ParkState.park.weather;
    const int month = g_GameDate.monthCounter % kMonthsPerYear;
    const int climate = ValidClimate();
    const int type = WeatherDraw(climate, month, RandomNext());
    const WeatherType& next = WeatherTypeTable[type];
    w.nextWeather = static_cast<uint8_t>(type);
    w.nextTemperature = static_cast<int8_t>(kClimateTable[climate][month].baseTemperature + next.temperatureChange);
    w.nextEffect = next.effect;
    w.nextGloom = next.gloom;
    w.nextRainLevel = next.rainLevel;
    w.timer = kWeatherChangeTicks;
}

void WeatherReset(int climate)
{
    WeatherState& w = g_ParkState.park.weather;
    // Stored before ValidClimate reads it back below.
    w.climate = static_cast<uint8_t>(climate);
    const int month = g_GameDate.monthCounter % kMonthsPerYear;
    const WeatherType& start = WeatherTypeTable[1];
    w.weather = 1;
    w.temperature = static_cast<int8_t>(kClimateTable[ValidClimate()][month].baseTemperature + start.temperatureChange);
    w.effect = start.effect;
    w.gloom = start.gloom;
    w.rainLevel = start.rainLevel;
    WeatherChooseNext();
}

void WeatherUpdate()
{
    if (IsEditorMode())
        return;
    WeatherState& w = g_ParkState.park.weather;
    if (w.timer != 0) {
        // Tested before the decrement, so it matches on one tick of each wait.
        if (w.timer == kWeatherNoticeTicks)
            g_uHudChangeFlags |= kHudChangeWeather;
        --w.timer;
        return;
    }
    // Steps follow the shared tick counter, so the first may come up to 128 ticks after the wait
    // ends.
    if (g_uScenarioTicks % kWeatherStepTicks != 0)
        return;

    // Temperature settles first, then gloom, then effect and rain. In climate 0 in March, going
    // from type 1 to type 4 takes 9 temperature steps (13 to 4), 2 for gloom, 2 for rain and 1 to
    // finish: 14 steps, or 1,792 ticks.
    if (w.temperature != w.nextTemperature) {
        w.temperature = StepToward(w.temperature, w.nextTemperature);
        g_uHudChangeFlags |= kHudChangeWeather;
    } else if (w.gloom != w.nextGloom) {
        w.gloom = StepToward(w.gloom, w.nextGloom);
        ScreenRefreshAllRequest();
    } else {
        w.effect = w.nextEffect;
        if (w.rainLevel == w.nextRainLevel) {
            // The type changes last, so it names the old weather throughout the transition.
            w.weather = w.nextWeather;
            WeatherChooseNext();
            g_uHudChangeFlags |= kHudChangeWeather;
        } else if (w.nextRainLevel == kRainLevelHeavy) {
            w.rainLevel = kRainLevelHeavy;
        } else {
            w.rainLevel = StepToward(w.rainLevel, w.nextRainLevel);
        }
    }
}
