// Rides: stand-ins until ride management is built.
#include "core/rides.h"

void RideReliabilityUpdate() {}
void RideScanUpdate() {}
void RideMeasurementsUpdate() {}
