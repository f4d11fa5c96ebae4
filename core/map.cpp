// Stand-in until the tile store exists: the paint mode byte alone.
#include "core/map.h"

uint8_t g_bPaintMode = 0;
