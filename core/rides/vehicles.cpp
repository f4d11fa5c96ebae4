// Vehicles: a stand-in until the vehicle code is built.
#include "core/rides/vehicles.h"

void VehiclesUpdate() {}

