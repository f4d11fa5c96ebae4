// Footpaths: stand-ins until the path module is built.
#include "core/paths.h"

// Placing and removing paths fail through the cost pointer, while the other functions do nothing
// or return a constant without looking at their arguments.
void PathWideFlagsSweep() {}

void PathPlace(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
               int32_t*)
{
    // Only cost is passed on; the two pointers after it stay unwritten.
    GameCommandFailNotYetAvailable(cost);
}

void PathPlaceWithEdges(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost,
                        int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void PathRemove(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

int PathQueueBannerAnimate(int32_t, int32_t, int32_t) { return 1; }

void PathPaint(const MapElement*, int, int) {}

void PathWideFlagsSweepReset() {}

// No bit is set, so a caller's test for any flag fails, whatever the index.
uint16_t PathAdditionObjectFlags(int) { return 0; }

void PathUnlinkNeighbours(int32_t, int32_t, MapElement*) {}
