// The drawing core's side of the draw seam (core/base/draw_seam.h): every
// program that runs the core with pictures fills the seam once at start-up,
// before the core's own start-up.
#pragma once

// Puts the drawing core's calls into the core's draw seam.
void DrawSeamFill();
