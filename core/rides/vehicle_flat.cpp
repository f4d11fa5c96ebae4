// Flat rides: one car stands on the ride's place and runs a ride of its own,
// turning round the motion data's circle and stepping through a frame run,
// then stops, opens its restraints and waits for the next riders.
//
// Our own rules: a ride lasts max(operation option, 1) turns of the circle
// (64 ticks each); between rides the car opens, lets its riders off and
// loads as a train does at its station (vehicle_station.cpp); the frame run
// is list (ride type mod 9) of the motion data.
#include <algorithm>

#include "core/base/invalidate.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/world/entity_pool.h"

namespace {

constexpr int kFlatTurnTicks = 64;
constexpr uint8_t kStationPhaseRideType = 18;
constexpr uint8_t kOccupantSteps = 48;
constexpr uint32_t kPhaseHeldFlags = (1u << 6) | (1u << 7) | (1u << 10);
constexpr int32_t kFlatSpeed = 0x20000;

} // namespace

void VehicleFlatUpdate(Entity& car, RideRecord& ride)
{
    EntityVehicle& v = car.vehicle;
    const int rideIndex = v.ride;
    if (v.state != kVehicleFlatRunning) {
        v.state = kVehicleFlatIdle;
        v.velocity = 0;
        if (!VehicleStationUpdate(car, ride, rideIndex))
            return;
        v.state = kVehicleFlatRunning;
        v.waitTicks = 0;
        v.motionCounter = 0;
        v.openingPhase = 0;
        if (ride.status == kRideStatusTesting && (ride.lifecycleFlags & kRideFlagTested) == 0 && ride.testTrain == 255) {
            ride.testTrain = 0;
            v.trainFlags |= kTrainUnderTest;
            RideTestBegin(rideIndex, car);
        }
    }
    EntityInvalidate(car);
    ++v.motionCounter;
    v.velocity = kFlatSpeed;
    if (const uint8_t* circle = MotionDataGetPath(kMotionFlatGroup, 0); circle != nullptr) {
        const int count = MotionDataGetPathLength(circle);
        const auto* entries = reinterpret_cast<const MotionEntry*>(circle);
        const MotionEntry& e = entries[v.motionCounter % count];
        car.heading = e.orientation[0];
        car.subFrame = static_cast<uint8_t>(v.motionCounter % count);
    }
    if (const uint8_t* list = MotionDataGetList(ride.type % kMotionListCount); list != nullptr && list[-1] != 0)
        car.frame = list[(v.motionCounter / 4) % list[-1]];
    v.angle = static_cast<int8_t>(VehicleSine(v.motionCounter * 2) >> 8);
    EntityInvalidate(car);
    if (v.motionCounter < std::max<int>(ride.operationOption, 1) * kFlatTurnTicks)
        return;
    // The riders stay seated until the restraints are open again.
    v.state = kVehicleFlatIdle;
    v.angle = 0;
    v.velocity = 0;
    if ((v.trainFlags & kTrainUnderTest) != 0) {
        v.trainFlags = static_cast<uint8_t>((v.trainFlags & ~kTrainUnderTest) | kTrainTestDone);
        RideTestFinish(rideIndex);
    }
}

// Our own choice: the phase also runs while a mechanic is at the ride.
void RideAnimationsUpdate(int index, RideRecord& ride)
{
    if (ride.type == kStationPhaseRideType && (ride.lifecycleFlags & kRideFlagHasVehicles) != 0
        && ((ride.lifecycleFlags & kPhaseHeldFlags) == 0 || ride.mechanicStatus != kMechanicNone)) {
        const int frame = ride.stationAnimationPhase >> 14;
        ride.stationAnimationPhase = static_cast<uint16_t>(ride.stationAnimationPhase + ride.operationOption * 2048);
        if ((ride.stationAnimationPhase >> 14) != frame) {
            for (uint16_t tile : {ride.stationStarts[0], ride.trackOrigin})
                if (tile != kRideTileNull)
                    MapInvalidateTileHeights((tile & 0xFF) * 32, (tile >> 8) * 32, ride.stationHeights[0] * 8,
                                             ride.stationHeights[0] * 8 + 32, ZoomFilter::Any);
        }
    }
    if (ride.type == kOccupantRideType && ride.occupantFlag != 0 && (g_uGameTicks & 3) == 0
        && ++ride.occupantStep >= kOccupantSteps) {
        ride.occupantFlag = 0;
        if (g_pRideOccupantLeaves != nullptr)
            g_pRideOccupantLeaves(index, ride.occupantEntity);
    }
}
