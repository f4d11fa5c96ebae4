// The 8-bit drawing target that sprites and the paint session draw into: a
// window of screen space backed by a buffer of palette indices. The core
// hands targets to the drawing core (base/draw_seam.h) and fills them.
#pragma once

#include <cstdint>

// x, y, width and height are screen units of the closest zoom; the buffer holds
// (width >> zoomShift) x (height >> zoomShift) pixels, one row every
// (width >> zoomShift) + pitch bytes.
struct DrawTarget {
    uint8_t* pBits;     // first pixel of the window
    int32_t x;          // screen position of the first pixel
    int32_t y;
    int32_t width;      // screen units (pixels << zoomShift)
    int32_t height;
    int32_t pitch;      // bytes between the end of one row and the start of the next
    uint8_t zoomShift;  // 0 closest; entities are skipped above 2, signs above 1
};

// Fills the target's whole window with one palette index.
void DrawTargetFill(DrawTarget* pTarget, uint8_t colour);

// The screen box (units of the closest zoom, ends exclusive) of the pixels
// of the target's window that are not the background; false when none is.
bool DrawTargetDrawnBox(const DrawTarget& target, uint8_t background, int32_t* pLeft, int32_t* pTop, int32_t* pRight,
                        int32_t* pBottom);
