// The tile painter and the view painter: every element and entity of a tile
// through the element paint table, every tile that can show in the current
// target in back-to-front order; the construction arrow's image and the
// height label images.
#pragma once

#include <cstdint>

#include "core/world/map.h"
#include "core/world/picking.h"

// ---- Tool selection -----------------------------------------------------------------

// The selection, its tiles and the construction arrow are core/view/view_state.h
// (their invalidation core/world/picking.h).

// True when the tile at (x, y) lies in the shown selection rectangle.
bool MapSelectionContains(int32_t x, int32_t y);
// True when the shown selected-tiles list holds the tile at (x, y).
bool MapSelectionTilesContain(int32_t x, int32_t y);
// True when the construction arrow is shown on the tile at (x, y).
bool ConstructionArrowOnTile(int32_t x, int32_t y);

// Construction arrow image: sprite 71 plus the direction byte turned by the view.
constexpr uint32_t kConstructionArrowImage = 71;
constexpr uint32_t kConstructionArrowColour = 18;

// ---- Height labels ------------------------------------------------------------------

// Label sprites: id 5804 + unit + n shows height n (units 0, 256 imperial,
// 512 metric from the configuration); n may run down to -7.
constexpr uint32_t kHeightLabelImage = 5804;
// Image id of the height label at z for the given colour word.
uint32_t PaintHeightLabelImage(uint32_t colourWord, int32_t z);

// ---- Painting -----------------------------------------------------------------------

// Set while the construction preview paints its pieces: every tile painted
// gets the preview flag in slot 9.
extern uint8_t g_bPaintTilePreview;

// How the tile painter paints one element: the element paint table, unless a
// test puts its own painter in.
using PaintElementFn = void (*)(const MapElement* element, int direction, int height);
extern PaintElementFn g_pfnPaintElement;
void PaintElementThroughTable(const MapElement* element, int direction, int height);

// Every element of the tile at (x, y), then the construction arrow and the
// tile's entities, for the current target and view rotation.
void PaintTileAt(int32_t x, int32_t y);
// Every tile and entity that can show in the current target (g_pDrawTarget),
// back to front for the view rotation.
void ViewPaintRotation();
// Around the strips of one render: the view painter keeps where each tile's
// images lie (from the first strip that paints it), and later strips that
// those images cannot reach skip the tile. Tiles holding entities are always
// painted where entities are drawn (not at the farthest zoom, nor when they
// are hidden). Outside a render every candidate tile is painted. Each drawing
// thread keeps its own (begun on the thread that paints).
void ViewPaintFrameBegin();
void ViewPaintFrameEnd();
// Screen reach of what a tile may show beyond its own diamond, used by the
// view painter to find the tiles of a target: images overhang the tile by up
// to kTileReachSide horizontally, rise up to kTileImageRise above the highest
// point of the tile's elements (MapTileTopZ), so never more than
// kTileReachAbove above its ground level at height 0, and hang down to
// kTileReachBelow below it. A tile whose reach misses the target is not painted.
constexpr int32_t kTileReachSide = 32;
constexpr int32_t kTileImageRise = 128;
constexpr int32_t kTileReachAbove = 255 * 8 + kTileImageRise;
constexpr int32_t kTileReachBelow = 48;
