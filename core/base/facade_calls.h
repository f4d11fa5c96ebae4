// The game facade's view operations that the core calls: the preview views of
// track construction, track designs and the editor, the sound listener and the
// park-file writers reach the game views only through these. The facade's
// core interface object owns the views and answers them (hud/facade/TarnelCoreCalls.cpp).
// A call on a view that is not open does nothing and returns the neutral value
// (0, -1 or null).
#pragma once

#include <cstdint>

#include "core/base/draw_target.h"

// What a view shows: its drawing target (pixels, screen position, size, zoom
// shift) and the rotation it is drawn with.
struct ViewportView {
    DrawTarget target;
    uint8_t rotation;
};

const ViewportView* FacadeGetViewportView(int index); // null when the view is not open
int FacadeOpenViewport(int kind);                     // a free view of 1-14 with that render-target kind, or -1
void FacadeCloseViewport(int index);
// Palette entry 0 of the view's target (blue, green, red, x), shown where
// nothing is drawn; requests a full redraw.
void FacadeSetViewportBackgroundColour(int index, const uint8_t colour[4]);
void FacadeSetViewportPaletteGroup(int index, int group); // 0 game palette, drawn each frame; 1 base palette, drawn by its owner
// unscaled: width and height are buffer pixels; else display pixels, turned
// into buffer pixels through the presenter.
void FacadeResizeViewport(int index, int32_t width, int32_t height, bool unscaled);
void FacadeSetViewportZoom(int index, int level, int fineStep); // level 0-3, fine step 0-3; full redraw
void FacadeSetViewportZoomScale(int index, float scale);        // the nearest table step not below; full redraw
void FacadeSetViewportRotation(int index, int rotation);        // also the core's rotation of the view; full redraw
void FacadeScrollViewportTo(int index, int32_t x, int32_t y, int32_t z, int mode); // 0 (or -1) jumps, 1-3 glide
void FacadeClearViewport(int index, uint8_t colour);            // fills the view's 8-bit target
uint8_t FacadeGetViewportZoomShift(int index);
uint8_t FacadeGetViewportFineZoom(int index);

bool FacadeIsLargeScreen();              // the presenter's game buffer is wider than 799 pixels
void FacadeFlushSpriteTextureCache();    // after object loads and palette changes
// The main view's zoom as the park-file writers store it.
uint8_t FacadeGetSavedMainViewZoom();
uint8_t FacadeGetSavedMainViewZoomAdjusted(); // one level further out on a large screen at fine step 0
uint8_t FacadeGetSavedMainViewSubZoom();
