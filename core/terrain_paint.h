// Painting the land surface.
#pragma once

struct MapElement;

void PaintSurface(const MapElement* element, int direction, int height); // element painter of type 0
