// Surface painting: a stand-in until the surface painter is built.
#include "core/terrain_paint.h"

void PaintSurface(const MapElement*, int, int) {}
