// Drawing targets.
#include "draw/draw_target.h"

DrawTarget* g_pDrawTarget;

void DrawTargetFill(DrawTarget*, uint8_t) {}
