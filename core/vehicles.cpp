// Vehicles: a stand-in until the vehicle code is built.
#include "core/vehicles.h"

void VehiclesUpdate() {}

void VehiclePaint(Entity*, int, int) {}
