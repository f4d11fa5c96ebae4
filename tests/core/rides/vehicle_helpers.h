// What the vehicle tests share: a stand-in coaster ride object put in a slot,
// the vehicles' ticks, and a trace of every car of a ride.
#pragma once

#include <cstdint>
#include <vector>

#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/rides_internal.h"
#include "core/rides/vehicles.h"

// A ride object serving the ride type, with 1-4 cars 20 units apart, in the
// slot and listed under the type; its bytes are kept in data.
inline void PutVehicleObject(std::vector<uint8_t>& data, int slot, uint8_t rideType)
{
    data.assign(sizeof(RideObjectData), 0);
    auto& object = *reinterpret_cast<RideObjectData*>(data.data());
    object.rideTypes[0] = rideType;
    object.rideTypes[1] = object.rideTypes[2] = 255;
    object.minCarsPerTrain = 1;
    object.maxCarsPerTrain = 4;
    object.carSpacing = 20;
    g_apObjectData[ObjectSlotBase(kObjectTypeRide) + slot] = data.data();
    g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + slot].length = sizeof(RideObjectData);
    RideObjectListsReset();
    RideObjectListAdd(rideType, slot);
}

inline void RemoveVehicleObject(int slot)
{
    g_apObjectData[ObjectSlotBase(kObjectTypeRide) + slot] = nullptr;
    g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + slot].length = 0;
    RideObjectListsReset();
}

// The ride updates of the tick that concern vehicles, in the tick's order.
inline void RunVehicleTicks(int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        VehiclesUpdate();
        RideReliabilityUpdate();
        RideMeasurementsUpdate();
        ++g_uGameTicks;
    }
}

// Every car of the ride's trains: position, heading, speed and place on the track.
inline std::vector<int> VehicleTrace(int ride)
{
    std::vector<int> out;
    const RideRecord* record = RideGet(ride);
    for (int t = 0; record != nullptr && t < record->trainCount; ++t)
        VehicleTrainForEach(RideTrainHead(ride, t), [&](Entity& car) {
            out.insert(out.end(), {car.x, car.y, car.z, car.heading, car.vehicle.velocity, car.vehicle.trackType,
                                   car.vehicle.trackProgress, car.vehicle.state});
        });
    return out;
}
