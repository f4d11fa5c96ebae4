// The view renderer: the dirty columns of a view drawn into its target, strip
// by strip, on the drawing threads; and the frame's drawing after the
// simulation's ticks.
#pragma once

#include <cstdint>

#include "core/base/draw_target.h"

// ---- The frame ------------------------------------------------------------------

// One displayed frame of the simulation: SimulationFrameUpdate (core/sim/tick.h)
// with the real seconds dt since the last frame, then, when ticks fell due, the
// frame's drawing work: the palette animated by the game clock and the next
// band of the park map. Returns the ticks that fell due, as the tick does. The
// frame driver then renders the views.
int32_t FrameUpdate(float dt);

// ---- The renderer ----------------------------------------------------------------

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
