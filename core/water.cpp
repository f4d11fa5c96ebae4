// Water: stand-ins until the water module is built.
#include "core/water.h"

// Answers water requests without doing any water work: both commands report failure through the
// cost, the fill returns at once and the bird query gives false.
void WaterRaiseArea(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                    int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void WaterLowerArea(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                    int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void MapFillLowLandWithWater() {}

bool WaterObjectBirdsVisit()
{
    return false;
}
