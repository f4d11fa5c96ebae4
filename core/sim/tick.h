// The simulation's fixed tick of 0.025 seconds and the game speeds: once per
// displayed frame SimulationFrameUpdate turns the real time since the last
// frame into ticks and runs them in one fixed order, then the frame's work.
// The view renderer shares the frame and lives here too.
#pragma once

#include <cstdint>

#include "draw/draw_target.h"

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

// ---- The frame ------------------------------------------------------------------

// dt: real seconds since the last frame. Returns the ticks that fell due (0-4).
int32_t SimulationFrameUpdate(float dt);

// Places the sound listener on the viewport the HUD names (viewport 0 when
// that one has no view).
void SoundListenerUpdate(int viewportIndex);
// In park mode, while the park is closed and empty, hints to open it once a
// ride is open.
void TutorialOpenParkHintCheck();

// Refreshes g_uClockHour and g_uClockMinute from the wall-clock source.
void WallClockRead();
using WallClockSource = void (*)(int* hour, int* minute);
void WallClockSetSource(WallClockSource source); // null: the device's local time

uint8_t ViewsDirtyGet();
// Clears the dirty flag, every view's full-redraw flag and every dirty column.
void ViewsDirtyClear();

// ---- The view renderer ------------------------------------------------------------

// Draws the dirty 32-pixel columns of one view into its target: strips
// outside the world's columns and dirty strips are filled with the background
// (palette index 10, or 0 with view flag 0x4000), dirty strips then painted.
// Returns 1.
int ViewportRender(DrawTarget* view, int viewIndex, int rotation, uint16_t viewFlags);

// The main view as last drawn (the preview image of a saved park is drawn with it).
struct MainViewRecord {
    DrawTarget target;
    uint8_t rotation;
    uint16_t viewFlags;
    uint8_t valid;        // view 0 was drawn since start-up
};
extern MainViewRecord g_MainViewLastDrawn;

// One strip of a view and what the renderer does with it.
enum class ViewStripAction : uint8_t {
    Background, // outside the world's columns: background colour only
    Paint,      // dirty: background, then everything visible in the strip
    Keep,       // clean: the pixels stay
};
struct ViewStrip {
    int32_t x;           // screen x of the strip's first pixel
    int32_t width;       // screen units
    int32_t pixelOffset; // from the target's first pixel
    int32_t column;      // column index; outside 0-511 for background strips
    ViewStripAction action;
};
using ViewStripVisitor = void (*)(const ViewStrip& strip, void* user);

// Walks a view's target (screen x, width, zoom shift) strip by strip against
// the view's dirty columns for a rotation; returns the number of strips.
int ViewStripsWalk(int viewIndex, int32_t x, int32_t width, uint8_t zoomShift, int rotation, ViewStripVisitor visit,
                   void* user);
