// Land: heights, ownership and rights, the surface updates of the tick and
// the land commands.
#pragma once

#include <cstdint>

#include "core/game_command.h"

void SurfaceUpdateTick(); // once per simulation tick

// Command handlers (arguments as the command table passes them).
// 1: one tile to a height (steps) and slope.
void LandSetHeight(int32_t x, int32_t y, GameCommandFlags flags, int32_t height, int32_t slope, int32_t, int32_t,
                   int32_t* cost, int32_t*, int32_t*);
// 20: terrain and edge style over an area (-1 keeps a style).
void LandSetStyleArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t terrainStyle,
                      int32_t edgeStyle, int32_t* cost, int32_t*, int32_t*);
// 23 and 24: raise or lower an area with the land tool's kind.
void LandRaiseArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t kind, int32_t,
                   int32_t* cost, int32_t*, int32_t*);
void LandLowerArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t kind, int32_t,
                   int32_t* cost, int32_t*, int32_t*);
// 25: smooth a mountain; a negative direction lowers.
void LandSmoothMountain(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t direction,
                        int32_t, int32_t* cost, int32_t*, int32_t*);
// 57: clear the scenery of an area.
void ClearSceneryArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t, int32_t,
                      int32_t* cost, int32_t*, int32_t*);

// ---- Land height (stand-in) -------------------------------------------------------
// Until the land module joins the build the height ignores the tile's slope.
extern int16_t g_iLandHeight; // land surface at the point, z units; 0 off the grid
extern int16_t g_iWaterHeight; // water surface (level x 16), 0 without water
extern int16_t g_iLandBase;   // the tile's base height x 8
struct MapElement;
MapElement* LandHeightAt(int32_t x, int32_t y); // the tile's surface (null off the grid); fills the three
