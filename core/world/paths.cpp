// Footpaths: stand-ins until the path module is built, and the addition
// flags of a path element.
#include "core/world/paths.h"

#include "core/world/map_element.h"

uint16_t PathElementAdditionFlags(const MapElement& path)
{
    const uint8_t addition = path.data[1];
    if ((addition & 0x0F) == 0 || (addition & 0x80) != 0)
        return 0;
    return PathAdditionObjectFlags((addition & 0x0F) - 1);
}

void PathWideFlagsSweep() {}

void PathPlace(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
               int32_t*)
{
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


void PathWideFlagsSweepReset() {}

uint16_t PathAdditionObjectFlags(int) { return 0; }

void PathUnlinkNeighbours(int32_t, int32_t, MapElement*) {}
