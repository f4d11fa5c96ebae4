// The drawing core's headers that the core's frame, renderer and
// invalidation use.
#pragma once

#include "draw/paint_session.h"
#include "draw/palette.h"
#include "draw/park_map.h"
#include "draw/tile_paint.h"
#include "draw/viewport.h"
