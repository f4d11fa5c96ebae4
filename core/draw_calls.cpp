// Temporary definitions of the drawing core's calls (see draw_calls.h).
#include "core/draw_calls.h"

void ParkMapTextureUpdate() {}
