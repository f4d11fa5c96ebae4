// Small scenery: stand-ins until the scenery module is built.
#include "core/world/scenery.h"

#include <cstring>

#include "core/park_state.h"

void SceneryTabsRefresh() {}

void SmallSceneryRemove(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost,
                        int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void SmallSceneryPlace(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost,
                       int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

int SmallSceneryAnimate(int32_t, int32_t, int32_t) { return 1; }


void SmallSceneryAge(int32_t, int32_t, MapElement*) {}

uint8_t SmallSceneryObjectHeight(int) { return 0; }

int16_t SmallSceneryObjectRemovalPrice(int) { return 0; }

void SceneryMarkAllInvented()
{
    std::memset(g_ParkState.inventedScenery, 0xFF, sizeof g_ParkState.inventedScenery);
}
