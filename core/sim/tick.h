// The simulation's fixed tick of 0.025 seconds and the game speeds: once per
// displayed frame SimulationFrameUpdate turns the real time since the last
// frame into ticks and runs them in one fixed order, then the frame's work.
// The view renderer shares the frame and lives here too.
#pragma once

#include <cstdint>

#include "core/base/game_clock.h"
#include "draw/draw_target.h"

// ---- The frame ------------------------------------------------------------------

// dt: real seconds since the last frame. Returns the ticks that fell due (0-4).
int32_t SimulationFrameUpdate(float dt);

// Places the sound listener on the viewport the HUD names (viewport 0 when
// that one has no view).
void SoundListenerUpdate(int viewportIndex);
// In park mode, while the park is closed and empty, hints to open it once a
// ride is open.
void TutorialOpenParkHintCheck();


uint8_t ViewsDirtyGet();
// Clears the dirty flag, every view's full-redraw flag and every dirty column.
void ViewsDirtyClear();

// ---- The view renderer ------------------------------------------------------------

// Draws the dirty 32-pixel columns of one view into its target: strips
// outside the world's columns and dirty strips are filled with the background
// (palette index 10, or 0 with view flag 0x4000), dirty strips then painted,
// on the drawing threads (draw/paint_threads.h) when there are several; the
// picture is the same on any number. Returns 1.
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
