// Untextured lines and rectangles for the graph views, through the engine.
#pragma once

#include "Shared/BrannicEngine2/MthUtil.h"

// One line of width 1 in the colour (r, g, b, a).
void GUIDrawLine(const Vector2& from, const Vector2& to, const float colour[4]);
// One filled rectangle with its lower-left corner at (x, y).
void GUIDrawRect(const float colour[4], float x, float y, float width, float height);
