// Rides: stand-ins until ride management is built.
#include "core/rides.h"

void RideReliabilityUpdate() {}
void RideScanUpdate() {}
void RideMeasurementsUpdate() {}

void RidesWeeklyUpdate() {}
void RidesWeeklyClear() {}
void RidesHalfMonthlyUpdate() {}

uint16_t RideTypeFlagWord(int)
{
    return 0;
}

uint8_t RideObjectSoldItem(int)
{
    return 255;
}
