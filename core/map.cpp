// The map: stand-ins until the tile store is built.
#include "core/map.h"

uint8_t g_bPaintMode = 0;

void MapElementsCompactStep() {}
void MapAnimationsUpdate() {}
