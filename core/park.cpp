// The park: stand-ins until the park module is built.
#include "core/park.h"

void ParkUpdate() {}

void ParkSetOption(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                   int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

uint16_t g_uHudChangeFlags = 0;

void ParkWeeklyUpdate() {}
void ParkOwnedLandCount() {}
