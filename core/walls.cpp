// Walls: stand-ins until the wall module is built.
#include "core/walls.h"

void WallRemove(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}
