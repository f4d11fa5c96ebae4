// What the core calls of the drawing core that has no home there yet. The
// definitions in draw_calls.cpp are temporary and go when the drawing core
// provides them.
#pragma once

#include "draw/paint_session.h"
#include "draw/palette.h"
#include "draw/viewport.h"

void ParkMapTextureUpdate(); // once per frame: redraws the park map texture when asked
