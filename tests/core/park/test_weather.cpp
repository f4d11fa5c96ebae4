/*
 * Checks how a climate's month list turns a random number into a weather type, and how the current
 * weather then moves to the drawn one. The tests share the weather record inside the global park
 * state, reached through W(), and SetUp leaves that record alone, so each test that depends on it
 * fills it first. WeatherUpdate reads the scenario tick counter, the screen mode and the timer, so
 * the tests advance or set those by hand before calling it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/park/park.h"
#include "core/park/weather.h"
#include "core/park_state.h"
#include "tests/engine/log_capture.h"

namespace {
class Weather : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_bScreenMode = kScreenModePark;
        g_GameDate = {0, 0};
        g_uScenarioTicks = 0;
        g_uHudChangeFlags = 0;
        g_RefreshQueue.refreshAll = false;
        g_aRandomState[0] = 0;
        g_aRandomState[1] = 0;
    }
    void TearDown() override { g_GameDate = {0, 0}; }

    // Returns a reference to the live state, so assignments through W() are what the weather code
    // sees next.
    static WeatherState& W() { return g_ParkState.park.weather; }
};
} // namespace

TEST_F(Weather, DrawWalksTheMonthsList)
{
    // Climate 0, March: 0, 1 x 5, 2 x 7, 3 x 3, 4 x 2 (18 entries).
    const std::vector<std::pair<uint32_t, int>> march = {
        {0, 0}, {1, 1}, {5, 1}, {6, 2}, {12, 2}, {13, 3}, {15, 3}, {16, 4}, {17, 4}, {18, 0}, {19, 1},
    };
    // Random 18 gives entry 0 again and 19 gives entry 1: the number wraps at the list's length of
    // 18.
    for (auto [random, type] : march)
        EXPECT_EQ(WeatherDraw(0, 0, random), type) << random;
    // Climate 2, June: 0 x 6, 1 x 3 (9 entries).
    EXPECT_EQ(WeatherDraw(2, 3, 5), 0);
    EXPECT_EQ(WeatherDraw(2, 3, 8), 1);
    EXPECT_EQ(WeatherDraw(2, 3, 9), 0);
    // Climate 3, August ends with a single 5 (23 entries).
    EXPECT_EQ(WeatherDraw(3, 5, 22), 5);
}

TEST_F(Weather, ResetStartsFromTypeOneAndDrawsTheNext)
{
    g_GameDate.monthCounter = 2; // May; climate 1 has base 16
    WeatherReset(1);
    EXPECT_EQ(W().climate, 1);
    EXPECT_EQ(W().weather, 1);
    // Base 16 plus 5 for type 1 makes 21.
    EXPECT_EQ(W().temperature, 21);
    EXPECT_EQ(W().effect, 0);
    EXPECT_EQ(W().gloom, 0);
    EXPECT_EQ(W().rainLevel, 0);
    EXPECT_EQ(W().timer, kWeatherChangeTicks);
    // The next type depends on the draw, so the expected values are looked up from whichever type
    // was chosen.
    const WeatherType& next = WeatherTypeTable[W().nextWeather];
    EXPECT_EQ(W().nextTemperature, 16 + next.temperatureChange);
    EXPECT_EQ(W().nextRainLevel, next.rainLevel);
    EXPECT_EQ(W().nextGloom, next.gloom);
}

TEST_F(Weather, ChangeWaitsThenStepsEvery128Ticks)
{
    W() = {};
    W().weather = 1;
    W().nextWeather = 3;
    W().temperature = 10;
    W().nextTemperature = 12;
    W().nextGloom = 1;
    W().nextEffect = 1;
    W().nextRainLevel = 1;
    W().timer = kWeatherChangeTicks;

    struct Step {
        uint32_t tick;
        const char* what;
    };
    std::vector<Step> seen;
    // This must be a copy: W() is a reference and would change along with the update it is
    // compared against.
    WeatherState before = W();
    for (uint32_t tick = 1; tick <= 2560; ++tick) {
        ++g_uScenarioTicks;
        // Cleared before each update, so a raised flag belongs to this tick alone.
        g_uHudChangeFlags = 0;
        g_RefreshQueue.refreshAll = false;
        WeatherUpdate();
        // One tick gets at most one label. The notice comes last because it counts only when no
        // tested field changed.
        if (W().timer == kWeatherChangeTicks && before.timer == 0)
            seen.push_back({tick, "next weather"});
        else if (W().temperature != before.temperature)
            seen.push_back({tick, "temperature"});
        else if (W().gloom != before.gloom)
            seen.push_back({tick, g_RefreshQueue.refreshAll ? "gloom, full refresh" : "gloom"});
        else if (W().rainLevel != before.rainLevel)
            seen.push_back({tick, "rain"});
        else if (g_uHudChangeFlags & kHudChangeWeather)
            seen.push_back({tick, "notice"});
        before = W();
    }
    // Steps fall on multiples of 128: 2048 is 16 x 128 and 2560 is 20 x 128. Temperature goes 10,
    // 11, 12 over two of them, then gloom, rain and type take one each.
    const std::vector<std::pair<uint32_t, std::string>> expected = {
        {961, "notice"},        {2048, "temperature"}, {2176, "temperature"},
        {2304, "gloom, full refresh"}, {2432, "rain"},  {2560, "next weather"},
    };
    // Stops the test on a mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].tick, expected[i].first) << i;
        EXPECT_EQ(seen[i].what, expected[i].second) << i;
    }
    EXPECT_EQ(W().weather, 3);
    EXPECT_EQ(W().effect, 1); // taken at once with the rain step
    EXPECT_NE(g_uHudChangeFlags & kHudChangeWeather, 0);
}

TEST_F(Weather, RainLevelThreeIsReachedInOneStep)
{
    W() = {};
    W().rainLevel = 0;
    W().nextRainLevel = 3;
    // A multiple of 128 with the timer at zero, so this single update performs a step.
    g_uScenarioTicks = 128;
    WeatherUpdate();
    EXPECT_EQ(W().rainLevel, 3);
    W().nextRainLevel = 1;
    g_uScenarioTicks = 256;
    WeatherUpdate();
    EXPECT_EQ(W().rainLevel, 2); // down one step at a time
}

TEST_F(Weather, EditorModesStopTheWeather)
{
    W() = {};
    W().timer = 5;
    g_bScreenMode = kScreenModeTrackDesigner;
    WeatherUpdate();
    // The timer would have counted down in park mode.
    EXPECT_EQ(W().timer, 5);
}

TEST_F(Weather, ClimateOutOfRangeFallsBackToTheFirst)
{
    LogCapture log;
    W() = {};
    W().climate = 9; // a damaged park
    WeatherChooseNext();
    // The corrected climate is written back to the state, not just used for this draw.
    EXPECT_EQ(W().climate, 0);
    EXPECT_TRUE(log.Contains("Weather: climate 9 out of range"));
    EXPECT_EQ(W().timer, kWeatherChangeTicks);
}
