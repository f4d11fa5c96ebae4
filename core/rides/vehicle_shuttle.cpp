// Shuttles: trains on open track that run out from the station and come back
// the way they came, the last car leading on the way back.
//
// Our own rules. A powered shuttle runs at its ride type's powered speed to
// the far end of its track, stops there as at a station, and on its next
// departure runs back to the near end. A launched shuttle leaves at the
// launch speed of its option and then rolls under gravity: each time its
// direction turns (gravity stops it, or it runs into the buffers at an end of
// the track and is pushed back at station speed) a pass is counted; after
// 2 x circuits - 1 passes it stops as soon as its first car is back on the
// station's front piece. Like every train it never stalls on level track
// (half a unit a tick at least), and station pieces keep it moving at station
// speed, so it comes home; modes that launch on every pass launch it again
// each time it runs forward through the station. A shuttle has one train and
// holds no blocks. With its brakes failed it is held by no brakes and does
// not stop at its station, and it crashes into the buffers at an end of the
// track faster than a crash's speed.
#include <algorithm>
#include <cstdlib>

#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/world/entity.h"
#include "core/world/map.h"

namespace {

int32_t Sign(bool backwards) { return backwards ? -1 : 1; }

Entity* LastCar(Entity& head)
{
    Entity* last = &head;
    VehicleTrainForEach(&head, [&](Entity& car) { last = &car; });
    return last;
}

// Runs the train backwards up to steps entries, its last car leading;
// returns the entries run (fewer where the track behind ends).
int RunBackward(Entity& head, int steps)
{
    Entity* last = LastCar(head);
    // One entry at a time: a move back that fails leaves the car as it was.
    int moved = 0;
    while (moved < steps && VehicleMoveBack(*last, 1))
        ++moved;
    if (moved != 0)
        VehicleTrainForEach(&head, [&](Entity& car) {
            if (&car != last)
                VehicleMoveBack(car, moved);
        });
    if (moved != 0)
        head.vehicle.trainFlags &= static_cast<uint8_t>(~kTrainDeparting);
    return moved;
}

void StopAtStation(EntityVehicle& v)
{
    v.state = kVehicleInStation;
    v.waitTicks = 0;
    v.velocity = 0;
    v.remainder = 0;
    v.trainFlags &= static_cast<uint8_t>(~kTrainLaunching);
}

// The launched shuttle's speed for this tick: friction and gravity, the
// launch, the stations and the brakes. Its direction turns (and a pass is
// counted) where gravity stops it; on level track it keeps rolling at the
// least speed of any train.
int32_t LaunchedSpeed(Entity& head, const RideRecord& ride, const TrainModeRule& rule)
{
    EntityVehicle& v = head.vehicle;
    const TrainForces forces = VehicleTrainForces(head);
    const bool backwards = (v.trainFlags & kTrainReversing) != 0;
    const int32_t way = Sign(backwards);
    int32_t along = v.velocity * way; // speed in the way it runs
    along -= VehicleRollingLoss(VehicleRollingOf(ride.type), std::max(along, 0));
    along += way * forces.pull / std::max(forces.cars, 1);
    const bool onStation = (forces.flags & kCarOnStation) != 0;
    if (!onStation)
        v.trainFlags &= static_cast<uint8_t>(~kTrainLaunching);
    if ((v.trainFlags & kTrainLaunching) != 0 && !backwards) {
        const int32_t launch = VehicleLaunchSpeed(ride);
        along = std::max(along, std::min(std::max(along, kVehicleStationSpeed) + launch / 8, launch));
    }
    if (onStation)
        along = std::max(along, kVehicleStationSpeed);
    along = std::min(along, VehicleBrakesFailed(head, ride) ? kVehicleMaximumSpeed
                                                             : std::min(forces.brakes, kVehicleMaximumSpeed));
    if (along > 0)
        return way * std::max(along, kVehicleMinimumSpeed);
    v.trainFlags ^= kTrainReversing;
    ++v.laps;
    if (backwards && rule.relaunch)
        v.trainFlags |= kTrainLaunching;
    return -way * std::max(-along, kVehicleMinimumSpeed);
}

} // namespace

void VehicleShuttleRun(Entity& head, RideRecord& ride, int rideIndex)
{
    EntityVehicle& v = head.vehicle;
    const TrainModeRule rule = VehicleModeRule(ride.operatingMode);
    VehicleReleaseBlock(head);
    if (rule.run == TrainRun::Shuttle)
        v.velocity = Sign((v.trainFlags & kTrainReversing) != 0) * VehiclePoweredSpeed(ride);
    else
        v.velocity = LaunchedSpeed(head, ride, rule);
    const bool backwards = (v.trainFlags & kTrainReversing) != 0;
    const int steps = VehicleEntriesToRun(v, (backwards ? LastCar(head) : &head)->vehicle.trackType, v.velocity);
    // Forward, nothing stops it but the end of the track.
    const auto never = [](auto...) { return false; };
    const int moved = backwards ? RunBackward(head, steps) : VehicleRunFirstCar(head, rideIndex, steps, never, never);
    if (!backwards)
        for (Entity* car = VehicleNextCar(head); car != nullptr; car = VehicleNextCar(*car))
            VehicleAdvance(*car, moved);
    const uint16_t counter = static_cast<uint16_t>(v.motionCounter + moved);
    VehicleTrainForEach(&head, [&](Entity& car) { car.vehicle.motionCounter = counter; });

    const int passes = 2 * std::max<int>(ride.circuits, 1) - 1;
    if (rule.run == TrainRun::LaunchedShuttle && backwards && v.laps >= passes && v.trackType == 1
        && !VehicleBrakesFailed(head, ride)) {
        v.trainFlags &= static_cast<uint8_t>(~kTrainReversing);
        StopAtStation(v);
    } else if (moved < steps && VehicleBrakesFailed(head, ride) && std::abs(v.velocity) > kVehicleCrashSpeed) {
        // With its brakes gone it runs into the buffers at speed.
        VehiclePlaceTrain(head);
        VehicleTrainCrash(head, ride, rideIndex, (v.trainFlags & kTrainReversing) != 0 ? LastCar(head) : &head);
        return;
    } else if (moved < steps) {
        // An end of the track: a powered shuttle has arrived there; a
        // launched one meets the buffers and is pushed back.
        v.trainFlags ^= kTrainReversing;
        if (rule.run == TrainRun::Shuttle) {
            StopAtStation(v);
        } else {
            v.remainder = 0;
            v.velocity = Sign(!backwards) * kVehicleStationSpeed;
            ++v.laps;
            if (backwards && rule.relaunch)
                v.trainFlags |= kTrainLaunching;
        }
    }
    VehiclePlaceTrain(head);
}
