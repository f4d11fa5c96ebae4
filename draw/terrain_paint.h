// Painting the land surface: the land tile in its terrain style and slope,
// its cliff faces with tunnel mouths, water, the park fence, the overlays of
// tools and view options, terrain blending, and the support height slots the
// painters after it read.
#pragma once

#include <cstdint>

struct MapElement;

// The element painter of type 0; height is the element's base z (0 and up).
void PaintSurface(const MapElement* element, int direction, int height);

// Set by the track designer's solid-land option: its map-editing modes then
// draw the land solid in the underground and see-through views.
extern uint8_t g_bDesignerSolidLand;

// The first of the 19 slope images of the land in the map-editing modes: a
// set of their own, clear of the guest spawn ring and the ownership marks.
constexpr uint32_t kEditorLandImage = 29062;

// The level water surface's two pictures: the surface, drawn see-through
// (map 32) with bit 24, and its sparkle over it.
constexpr uint32_t kTerrainWaterImage = 0x610013DB;   // 5083
constexpr uint32_t kTerrainWaterOverlayImage = 5088;

// The slope seen in a view of the given rotation: corner bits turned with the view.
constexpr uint8_t SurfaceRotatedSlope(uint8_t slope, int rotation)
{
    const unsigned corners = slope & 0x0Fu;
    const int r = rotation & 3;
    return static_cast<uint8_t>(((corners << r | corners >> (4 - r)) & 0x0Fu) | (slope & 0x10u));
}

// The colour word of the staff patrol overlay at a map point for the patrol
// area shown (a staff member's own area, or a staff type's); 0 when none.
uint32_t PatrolAreaColour(int32_t x, int32_t y);
