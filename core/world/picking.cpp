// Map picking and the tool selection. The preview list's invalidation is the
// drawing core's (draw/tile_paint.cpp), which keeps the list's tiles.
#include "core/world/picking.h"

uint16_t g_uToolSelectionFlags = 0;
ToolSelection g_ToolSelection = {0, 0, 0, 0, 4};
uint8_t g_uLandToolMode = 0;
