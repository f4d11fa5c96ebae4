// Ride and park entrances: stand-ins until the entrance module is built.
#include "core/world/entrances.h"

int RideEntranceAnimate(int32_t, int32_t, int32_t) { return 1; }
int ParkEntranceAnimate(int32_t, int32_t, int32_t) { return 1; }
void ParkEntranceRemoveAt(MapElement*, int32_t, int32_t) {}
