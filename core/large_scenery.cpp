// Large scenery: stand-ins until the large scenery module is built.
#include "core/large_scenery.h"

// Gives fixed answers: removal reports a not-yet-available failure through its cost argument, the
// animation call returns 1, the piece search finds nothing, and painting and highlighting do
// nothing.
void LargeSceneryRemove(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost,
                        int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

int LargeSceneryAnimate(int32_t, int32_t, int32_t) { return 1; }

void LargeSceneryPaint(const MapElement*, int, int) {}

MapElement* LargeSceneryFindFirstPiece(int32_t, int32_t, MapElement*) { return nullptr; }

void LargeSceneryHighlight(MapElement*, int32_t, int32_t, bool) {}
