// The game clock's state; the tick advances it.
#include "core/base/game_clock.h"

#include <algorithm>
#include <ctime>

float g_fTickAccumulator = 0.0f;
int32_t g_iTicksDue = 0;
int32_t g_iTicksToRun = 0;
uint8_t g_bGameSpeed = 0;
uint8_t g_bGamePaused = 0;
uint8_t g_bViewsDirty = 0;
uint32_t g_uClockMs = 0;
uint32_t g_uFrameTicks = 0;
uint32_t g_uRunTicks = 0;
uint16_t g_uPlayTicks16 = 0;
uint16_t g_uEntityTicks16 = 0;
float g_fDebugSecond = 0.0f;
uint32_t g_uDebugTicksPerSecond = 0;
uint16_t g_uClockHour = 0;
uint16_t g_uClockMinute = 0;
uint16_t g_uMapHighlightFlags = 0;

namespace {

// The tick reads the clock thousands of times a second: the local time is
// worked out again only when the second has changed (time zone rules are read
// once a process anyway).
void LocalClock(int* hour, int* minute)
{
    static bool s_known = false;
    static std::time_t s_last = 0;
    static std::tm s_local{};
    const std::time_t now = std::time(nullptr);
    if (!s_known || now != s_last) {
        s_local = std::tm{};
        localtime_r(&now, &s_local);
        s_last = now;
        s_known = true;
    }
    *hour = s_local.tm_hour;
    *minute = s_local.tm_min;
}

WallClockSource s_pWallClockSource = LocalClock;

} // namespace

void WallClockRead()
{
    int hour = 0;
    int minute = 0;
    s_pWallClockSource(&hour, &minute);
    g_uClockHour = static_cast<uint16_t>(std::clamp(hour, 0, 23));
    g_uClockMinute = static_cast<uint16_t>(std::clamp(minute, 0, 59));
}

void WallClockSetSource(WallClockSource source)
{
    s_pWallClockSource = source != nullptr ? source : LocalClock;
}
