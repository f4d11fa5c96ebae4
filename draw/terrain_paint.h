// Painting the land surface: the land tile in its terrain style and slope,
// its cliff faces with tunnel mouths, water, the park fence, the overlays of
// tools and view options, terrain blending, and the support height slots the
// painters after it read.
#pragma once

#include <cstdint>

struct MapElement;

void PaintSurface(const MapElement* element, int direction, int height); // element painter of type 0

// Set by the track designer's solid-land option: its map-editing modes then
// draw the land solid in the underground and see-through views.
extern uint8_t g_bDesignerSolidLand;

// The slope seen in a view of the given rotation: corner bits turned with the view.
constexpr uint8_t SurfaceRotatedSlope(uint8_t slope, int rotation)
{
    const unsigned corners = slope & 0x0Fu;
    const int r = rotation & 3;
    return static_cast<uint8_t>(((corners << r | corners >> (4 - r)) & 0x0Fu) | (slope & 0x10u));
}
