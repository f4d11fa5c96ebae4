// Land: stand-ins until the land module is built; its commands fail with
// the not-yet-available reason.
#include "core/land.h"

#include "core/map.h"

// The command handlers ignore their arguments and pass only the cost pointer to the shared failure
// call, so they change no tile. LandHeightAt does real work: it finds a tile's surface element,
// returns it and leaves the heights in three globals. These hold the latest query only, so read
// them before calling it again.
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

// ---- Land height (stand-in) -------------------------------------------------------

int16_t g_iLandHeight = 0;
int16_t g_iWaterHeight = 0;
int16_t g_iLandBase = 0;

MapElement* LandHeightAt(int32_t x, int32_t y)
{
    MapElement* surface = MapGetSurfaceElement(x, y);
    // Cleared before the null test, so a miss leaves zeros, not the previous tile's heights.
    g_iLandHeight = g_iWaterHeight = g_iLandBase = 0;
    if (surface == nullptr)
        return nullptr;
    g_iLandBase = static_cast<int16_t>(surface->baseHeight * 8);
    g_iLandHeight = g_iLandBase;
    // The low five bits hold the water level; the mask drops the other three. Level 7 gives 112,
    // the same z as a base height of 14.
    g_iWaterHeight = static_cast<int16_t>((surface->data[1] & 0x1F) * 16);
    return surface;
}
