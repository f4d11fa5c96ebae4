// Land: stand-ins until the land module is built; its commands fail with
// the not-yet-available reason.
#include "core/land.h"

void SurfaceUpdateTick() {}

void LandSetHeight(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                   int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void LandSetStyleArea(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost,
                      int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void LandRaiseArea(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                   int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void LandLowerArea(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                   int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void LandSmoothMountain(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost,
                        int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void ClearSceneryArea(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                      int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}
