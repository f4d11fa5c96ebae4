// The game's clock: the tick length and game speeds, the frame's tick counts,
// the pause, the millisecond and wall clocks and the map highlight flags.
// The tick (core/sim/tick.h) advances them; every room may read them.
#pragma once

#include <cstdint>

constexpr float kTickSeconds = 0.025f;
constexpr int32_t kMaxTicksDuePerFrame = 4; // a slow frame does not catch up later
constexpr int kGameSpeedCount = 4;
constexpr uint8_t GameSpeedTickTable[kGameSpeedCount] = {1, 2, 5, 10};  // least ticks run in a frame with one due
constexpr uint8_t GameSpeedClockTable[kGameSpeedCount] = {1, 2, 4, 8};  // multiplier of the millisecond clock

// ---- Frame timing (process-wide, not saved) --------------------------------------

extern float g_fTickAccumulator;      // seconds not yet turned into ticks
extern int32_t g_iTicksDue;           // ticks due this frame, after the cap of 4
extern int32_t g_iTicksToRun;         // ticks run this frame, raised by the game speed
extern uint8_t g_bGameSpeed;          // 0-3, set by the facade
extern uint8_t g_bGamePaused;         // nonzero: the park does not advance
extern uint8_t g_bViewsDirty;         // a tick ran or a view wants a full redraw
extern uint32_t g_uClockMs;           // game clock; stands while paused; drives palette animation
extern uint32_t g_uFrameTicks;        // sum of the due ticks of all frames (real-time pace)
extern uint32_t g_uRunTicks;          // every tick run, paused or not
extern uint16_t g_uPlayTicks16;       // every unpaused tick, stops at 0xFFFF
extern uint16_t g_uEntityTicks16;     // every tick run; reset with the entity pool
extern float g_fDebugSecond;          // seconds since the last once-per-second report
extern uint32_t g_uDebugTicksPerSecond;

// The device's local time of day, refreshed every tick (the clock scenery).
extern uint16_t g_uClockHour;         // 0-23
extern uint16_t g_uClockMinute;       // 0-59

// Map highlight flags: the list screens request, the tick shows for a frame.
extern uint16_t g_uMapHighlightFlags;
constexpr uint16_t kMapHighlightGuestsRequest = 1u << 0;
constexpr uint16_t kMapHighlightGuestsShown = 1u << 1;
constexpr uint16_t kMapHighlightStaffRequest = 1u << 2;
constexpr uint16_t kMapHighlightStaffShown = 1u << 3;
constexpr uint16_t kMapHighlightFrameMask = 0xC000; // two-bit frame counter for blinking

// Refreshes g_uClockHour and g_uClockMinute from the wall-clock source.
void WallClockRead();
using WallClockSource = void (*)(int* hour, int* minute);
void WallClockSetSource(WallClockSource source); // null: the device's local time
