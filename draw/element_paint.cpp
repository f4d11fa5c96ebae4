// The element painters by element type.
#include "draw/element_paint.h"

#include "draw/terrain_paint.h"

const ElementPainter ElementPaintTable[kElementPaintTableSize] = {
    PaintSurface,      // 0 surface
    PathPaint,         // 1 footpath
    TrackPaintElement, // 2 track
    SmallSceneryPaint, // 3 small scenery
    EntrancePaint,     // 4 entrance
    WallPaint,         // 5 wall
    LargeSceneryPaint, // 6 large scenery
    PaintBanner,       // 7 banner
    PaintElementNone,  // 8-15: invalid types draw nothing
    PaintElementNone, PaintElementNone, PaintElementNone,
    PaintElementNone, PaintElementNone, PaintElementNone, PaintElementNone,
};

void PaintElementNone(const MapElement*, int, int) {}
