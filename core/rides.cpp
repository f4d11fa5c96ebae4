// Rides: stand-ins until ride management is built.
#include "core/rides.h"

void RideReliabilityUpdate() {}
void RideScanUpdate() {}
void RideMeasurementsUpdate() {}

// No limit until the ride tables exist.
int RideMaxSupportHeight(int) { return 255; }
