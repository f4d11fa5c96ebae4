// Walls: stand-ins until the wall module is built.
#include "core/world/walls.h"

void WallRemove(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

int WallAnimateDoors(int32_t, int32_t, int32_t) { return 1; }

int WallAnimateScroll(int32_t, int32_t, int32_t) { return 1; }


void WallsRemoveInHeightRange(int32_t, int32_t, int32_t, int32_t) {}
