// The weather: a climate table by month draws the coming weather, and the
// current weather moves toward it one small step at a time. The state is the
// weather record in the park state block.
#pragma once

#include <cstdint>

constexpr int kWeatherTypeCount = 6;
constexpr int kClimateCount = 4;
constexpr uint16_t kWeatherChangeTicks = 1920;  // wait before a new weather starts moving
constexpr uint16_t kWeatherNoticeTicks = 960;   // halfway through the wait the HUD redraws
constexpr uint32_t kWeatherStepTicks = 128;     // one step toward the next weather per this many ticks
constexpr uint8_t kRainLevelHeavy = 3;          // reached in one step

struct WeatherType {
    int8_t temperatureChange; // added to the month's base temperature
    uint8_t effect;           // 0 none, 1, 2
    uint8_t gloom;            // 0-2
    uint8_t rainLevel;        // 0-3
    uint16_t iconImage;
};

constexpr WeatherType WeatherTypeTable[kWeatherTypeCount] = {
    {10, 0, 0, 0, 23229}, // 0
    {5, 0, 0, 0, 23230},  // 1
    {0, 0, 0, 0, 23231},  // 2
    {-2, 1, 1, 1, 23232}, // 3
    {-4, 1, 2, 2, 23233}, // 4
    {2, 2, 2, 2, 23234},  // 5
};

// One month of a climate: its base temperature and the weather list from
// which the next weather is drawn, as the number of entries of each type
// (the list holds the types ascending, each repeated that often).
struct ClimateMonth {
    int8_t baseTemperature;
    uint8_t weatherCounts[kWeatherTypeCount];
};

void WeatherReset(int climate); // at scenario start
void WeatherChooseNext();       // draws the coming weather and restarts the wait
void WeatherUpdate();           // once per unpaused simulation tick; nothing in the editor modes

// The weather type drawn by a random number for a climate and month (0 March).
int WeatherDraw(int climate, int month, uint32_t random);
