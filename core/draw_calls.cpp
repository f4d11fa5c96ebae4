// Temporary definitions of the drawing core's calls (see draw_calls.h).
#include "core/draw_calls.h"

uint8_t g_uViewRotation = 0;

void PaletteAnimate(uint32_t) {}
void ParkMapTextureUpdate() {}
