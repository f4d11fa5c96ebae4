// What the core calls of the drawing core and reads of its state. The
// drawing core defines them; the definitions in draw_calls.cpp are
// temporary and go when it joins the build.
#pragma once

#include <cstdint>

void PaletteAnimate(uint32_t clockMs); // once per frame, by the millisecond game clock
void ParkMapTextureUpdate();           // once per frame: redraws the park map texture when asked

extern uint8_t g_uViewRotation;        // 0-3, the rotation of the view being drawn
