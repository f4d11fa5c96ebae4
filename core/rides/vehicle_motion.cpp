// Trains on the track: each car runs the motion path of its piece; the first
// car decides how far the train runs each tick (gravity, friction, chain
// lifts, brakes, stations and block sections) and the others follow it.
//
// Our own rules: a train never rolls back (it keeps at least half a map unit
// per tick); station pieces move trains at one unit per tick; a train stops
// with its first car at the end of a station's front piece (track type 1)
// once it has run the ride's circuits, and leaves by the ride's departure
// rules (vehicle_station.cpp) while the ride is open or testing and not
// broken down. Block sections follow the block flag of the block pieces: a
// train's first car does not run onto a block piece whose flag is set by
// another train. A train that runs off the end of open track faster than
// 1.5 units a tick crashes; a closed ride's crashed trains are cleared away.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "core/base/invalidate.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/walls.h"

namespace {

constexpr uint8_t kTrackBlockFlag = 0x20; // element byte 1 bit 5
constexpr uint8_t kTrainDeparting = 0x08; // first car: leaving the station, its stop not yet passed

struct PathTable {
    VehiclePath paths[kTrackTypeCount];
};

const PathTable& Paths()
{
    static const PathTable table = [] {
        PathTable t{};
        if (MotionDataGetTrackPath(0) == nullptr)
            MotionDataInit(); // not yet done by the start-up (tests, tools)
        for (int type = 0; type < kTrackTypeCount; ++type) {
            const uint8_t* path = MotionDataGetTrackPath(type);
            if (path != nullptr)
                t.paths[type] = {reinterpret_cast<const MotionEntry*>(path), MotionDataGetPathLength(path)};
            if (t.paths[type].count == 0)
                t.paths[type] = {nullptr, 0};
        }
        return t;
    }();
    return table;
}

bool HoldsBlock(const Entity& head, int32_t x, int32_t y, const MapElement& element)
{
    return head.vehicle.blockX == x && head.vehicle.blockY == y && head.vehicle.blockBaseHeight == element.baseHeight;
}

// The piece after the car's; false when the track ends there.
bool NextPiece(const Entity& car, int32_t* x, int32_t* y, MapElement** next)
{
    MapElement* element = VehiclePieceElement(car);
    if (element == nullptr)
        return false;
    int32_t z = 0;
    int direction = 0;
    return TrackGetNextPiece(car.vehicle.trackX, car.vehicle.trackY, element, x, y, &z, &direction, next);
}

// Moves a following car forward by steps path entries; false when the track ends.
bool Advance(Entity& car, int steps)
{
    int progress = car.vehicle.trackProgress + steps;
    for (int guard = 0; guard < 64; ++guard) {
        const int count = VehiclePathOf(car.vehicle.trackType).count;
        if (count == 0)
            return false;
        if (progress < count)
            break;
        int32_t x = 0;
        int32_t y = 0;
        MapElement* next = nullptr;
        if (!NextPiece(car, &x, &y, &next)) {
            car.vehicle.trackProgress = static_cast<uint16_t>(count - 1);
            return false;
        }
        progress -= count;
        VehicleEnterPiece(car, x, y, next);
    }
    car.vehicle.trackProgress = static_cast<uint16_t>(progress);
    return true;
}

bool MayLeaveStation(const RideRecord& ride)
{
    return (ride.status == kRideStatusOpen || ride.status == kRideStatusTesting)
        && (ride.lifecycleFlags & kRideFlagBrokenDown) == 0;
}

// The last car ran onto a block piece: the train holds it and lets go of the
// one it held.
void TakeBlock(Entity& head, const Entity& last)
{
    MapElement* piece = VehiclePieceElement(last);
    if (piece == nullptr || !VehicleIsBlockPiece(*piece) || HoldsBlock(head, last.vehicle.trackX, last.vehicle.trackY, *piece))
        return;
    EntityVehicle& v = head.vehicle;
    VehicleReleaseBlock(head);
    piece->flags |= kTrackBlockFlag;
    MapInvalidateTile(last.vehicle.trackX, last.vehicle.trackY);
    v.blockX = last.vehicle.trackX;
    v.blockY = last.vehicle.trackY;
    v.blockBaseHeight = last.vehicle.trackBaseHeight;
}

// Brakes hold a train to their setting (twice the nibble kept in the
// element's byte 5, in quarters of a unit per tick), at least one unit a
// tick; a setting of 0 gives the default.
int32_t BrakeSpeed(uint8_t setting)
{
    return setting == 0 ? kVehicleBrakeSpeed : std::max(kVehicleStationSpeed, setting * 2 * 0x4000);
}

int32_t NewSpeed(const Entity& head, const RideRecord& ride, int cars)
{
    int32_t pull = 0;
    uint8_t flags = 0;
    int32_t brakes = kVehicleMaximumSpeed;
    VehicleTrainForEach(const_cast<Entity*>(&head), [&](Entity& car) {
        pull -= (kVehicleGravity * VehicleSine(static_cast<int8_t>(car.vehicle.pitch))) >> 14;
        flags |= car.vehicle.carFlags;
        if ((car.vehicle.carFlags & kCarOnBrakes) != 0)
            brakes = std::min(brakes, BrakeSpeed(car.vehicle.brakeSetting));
    });
    int32_t v = head.vehicle.velocity;
    v += pull / std::max(cars, 1) - (v >> 7) - 0x100;
    if ((flags & kCarOnChain) != 0)
        v = std::max(v, std::max<int32_t>(ride.liftHillSpeed, 3) * kVehicleChainSpeedStep);
    if ((head.vehicle.carFlags & kCarOnStation) != 0)
        v = kVehicleStationSpeed;
    if ((flags & kCarOnBlockBrakes) != 0)
        v = std::min(v, kVehicleBlockBrakeSpeed);
    v = std::min(v, brakes);
    return std::clamp(v, kVehicleMinimumSpeed, kVehicleMaximumSpeed);
}

// Runs the first car up to steps entries, stopping at the station's front end
// or before an occupied block; returns the entries run.
int RunHead(Entity& head, RideRecord& ride, int rideIndex, int steps)
{
    EntityVehicle& v = head.vehicle;
    int moved = 0;
    while (steps > 0) {
        const int count = VehiclePathOf(v.trackType).count;
        if (count == 0) {
            v.trainFlags |= kTrainStuck;
            v.velocity = 0;
            return moved;
        }
        const int room = count - 1 - v.trackProgress;
        if (steps <= room) {
            v.trackProgress = static_cast<uint16_t>(v.trackProgress + steps);
            return moved + steps;
        }
        v.trackProgress = static_cast<uint16_t>(count - 1);
        moved += room;
        steps -= room;
        if (v.trackType == 1 && (v.trainFlags & kTrainDeparting) == 0) {
            if (v.laps + 1 >= std::max<int>(ride.circuits, 1) || !MayLeaveStation(ride)) {
                v.state = kVehicleInStation;
                v.waitTicks = 0;
                v.velocity = 0;
                return moved;
            }
            ++v.laps;
        }
        int32_t x = 0;
        int32_t y = 0;
        MapElement* next = nullptr;
        if (!NextPiece(head, &x, &y, &next)) {
            if (v.velocity > kVehicleCrashSpeed)
                v.state = kVehicleCrashed;
            v.trainFlags |= kTrainStuck;
            v.velocity = 0;
            return moved;
        }
        if (VehicleIsBlockPiece(*next) && (next->flags & kTrackBlockFlag) != 0 && !HoldsBlock(head, x, y, *next)) {
            v.state = kVehicleWaiting;
            v.velocity = 0;
            return moved;
        }
        v.trainFlags &= static_cast<uint8_t>(~kTrainDeparting);
        VehicleEnterPiece(head, x, y, next);
        if ((v.trainFlags & kTrainUnderTest) != 0)
            RideMeasurementPieceEntered(rideIndex, head, next->track.trackType, next->TrackHasChainLift());
        --steps;
        ++moved;
    }
    return moved;
}

// Every car at its new place with the train's speed; the first car carries
// the train's sounds: rolling while it moves, a scream while riders drop.
void PlaceTrain(Entity& head)
{
    const int32_t velocity = head.vehicle.velocity;
    int riders = 0;
    VehicleTrainForEach(&head, [&](Entity& car) {
        VehiclePlaceOnPath(car);
        car.vehicle.velocity = velocity;
        riders += car.vehicle.riderCount;
    });
    EntityVehicle& v = head.vehicle;
    v.runningSoundId = velocity >= kVehicleMinimumSpeed ? kVehicleSoundRolling : 255;
    v.runningSoundVolume = static_cast<uint8_t>(std::min(velocity >> 11, 255));
    v.soundPitch = static_cast<uint8_t>(std::min(velocity >> 12, 255));
    const bool dropping = static_cast<int8_t>(v.pitch) <= kVehicleScreamPitch && riders != 0;
    if (dropping && v.screamSoundId == 255) {
        v.screamSoundId = kVehicleSoundScream;
        v.screamSoundVolume = 255;
        v.screamState = 0;
    }
}

// The train ran off open track: every car bursts into debris, the ride is
// marked crashed and the news tells of it.
void Crash(Entity& head, RideRecord& ride, int rideIndex)
{
    const VehicleColour colour = ride.vehicleColours[std::min<int>(head.vehicle.trainIndex, kRideTrainCount - 1)];
    VehicleTrainForEach(&head, [&](Entity& car) {
        car.vehicle.state = kVehicleCrashed;
        car.vehicle.velocity = 0;
        EffectEntityCreateKind3(car.x, car.y, car.z);
        EffectEntityCreateKind5(car.x, car.y, car.z);
        for (int piece = 0; piece < 4; ++piece)
            EffectEntityCreateKind2(car.x, car.y, car.z, colour.body, colour.trim);
    });
    if ((ride.lifecycleFlags & kRideFlagCrashed) == 0) {
        ride.lifecycleFlags |= kRideFlagCrashed;
        RideNews(rideIndex, kTextNewsCrashed);
    }
}

void StationStop(Entity& head, RideRecord& ride, int rideIndex)
{
    if (ride.testTrain == head.vehicle.trainIndex && (head.vehicle.trainFlags & kTrainUnderTest) != 0) {
        head.vehicle.trainFlags = static_cast<uint8_t>((head.vehicle.trainFlags & ~kTrainUnderTest) | kTrainTestDone);
        RideTestFinish(rideIndex);
    }
}

void Depart(Entity& head, RideRecord& ride, int rideIndex)
{
    EntityVehicle& v = head.vehicle;
    v.state = kVehicleTravelling;
    v.laps = 0;
    v.velocity = kVehicleLaunchSpeed;
    v.trainFlags |= kTrainDeparting;
    VehicleTrainForEach(&head, [](Entity& car) { car.vehicle.openingPhase = 0; });
    if (ride.status == kRideStatusTesting && (ride.lifecycleFlags & kRideFlagTested) == 0 && ride.testTrain == 255
        && (v.trainFlags & kTrainTestDone) == 0) {
        ride.testTrain = v.trainIndex;
        v.trainFlags |= kTrainUnderTest;
        RideTestBegin(rideIndex, head);
    }
}

} // namespace

bool VehicleIsBlockPiece(const MapElement& element)
{
    switch (element.track.trackType) {
    case 1: case 123: case 216: return true;
    case 9: case 63: case 147: case 155: return element.TrackHasChainLift();
    default: return false;
    }
}

void VehicleReleaseBlock(Entity& head)
{
    EntityVehicle& v = head.vehicle;
    if (v.blockX == kVehicleBlockNone)
        return;
    MapElement* held = MapTileFind(v.blockX, v.blockY, [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.rideIndex == v.ride && e.baseHeight == v.blockBaseHeight
            && VehicleIsBlockPiece(e);
    });
    if (held != nullptr) {
        held->flags &= static_cast<uint8_t>(~kTrackBlockFlag);
        MapInvalidateTile(v.blockX, v.blockY);
    }
    v.blockX = kVehicleBlockNone;
}

VehiclePath VehiclePathOf(int trackType)
{
    return Paths().paths[trackType & 0xFF];
}

int32_t VehicleSine(int angle)
{
    static const auto table = [] {
        std::array<int16_t, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = static_cast<int16_t>(std::lround(std::sin(i * 2 * 3.14159265358979323846 / 256) * 16384));
        return t;
    }();
    return table[angle & 0xFF];
}

MapElement* VehiclePieceElement(const Entity& car)
{
    const EntityVehicle& v = car.vehicle;
    return MapTileFind(v.trackX, v.trackY, [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.rideIndex == v.ride && e.track.trackType == v.trackType
            && e.baseHeight == v.trackBaseHeight && e.track.Sequence() == 0;
    });
}

void VehicleEnterPiece(Entity& car, int32_t tileX, int32_t tileY, MapElement* element)
{
    EntityVehicle& v = car.vehicle;
    TrackPieceOrigin origin{tileX, tileY, element->BaseZ()};
    TrackElementPieceOrigin(tileX, tileY, element, &origin);
    v.trackX = static_cast<int16_t>(tileX);
    v.trackY = static_cast<int16_t>(tileY);
    v.trackZ = static_cast<int16_t>(origin.z);
    v.trackType = element->track.trackType;
    v.trackDirection = element->GetDirection();
    v.trackBaseHeight = element->baseHeight;
    v.trackProgress = 0;
    uint8_t flags = 0;
    switch (v.trackType) {
    case 1: case 2: case 3: flags |= kCarOnStation; break;
    case 99:
        flags |= kCarOnBrakes;
        v.brakeSetting = static_cast<uint8_t>(element->track.sequence >> 4);
        break;
    case 216: flags |= kCarOnBlockBrakes; break;
    case 114:
        // The photo section's countdown: its animation redraws it until 0.
        element->track.sequence = static_cast<uint8_t>((element->track.sequence & 0x0F) | 0x30);
        MapAnimationAdd(tileX, tileY, element->baseHeight, 6);
        break;
    default: break;
    }
    if (element->TrackHasChainLift())
        flags |= kCarOnChain;
    if ((element->track.colour & kTrackInverted) != 0)
        flags |= kCarUpsideDown;
    v.carFlags = flags;
}

bool VehicleMoveBack(Entity& car, int distance)
{
    int progress = car.vehicle.trackProgress - distance;
    for (int guard = 0; progress < 0 && guard < 64; ++guard) {
        MapElement* element = VehiclePieceElement(car);
        TrackPreviousPiece previous{};
        if (element == nullptr || !TrackGetPreviousPiece(car.vehicle.trackX, car.vehicle.trackY, element, &previous))
            return false;
        int32_t ox = 0;
        int32_t oy = 0;
        int32_t oz = 0;
        MapElement* origin = nullptr;
        if (!TrackPieceLocate(previous.tileX, previous.tileY, previous.element->BaseZ(),
                              previous.element->track.trackType, previous.element->GetDirection(), 0, 0, &ox, &oy,
                              &oz, &origin))
            return false;
        VehicleEnterPiece(car, ox, oy, origin);
        progress += VehiclePathOf(car.vehicle.trackType).count;
    }
    if (progress < 0)
        return false;
    car.vehicle.trackProgress = static_cast<uint16_t>(progress);
    return true;
}

void VehiclePlaceOnPath(Entity& car)
{
    EntityVehicle& v = car.vehicle;
    const VehiclePath path = VehiclePathOf(v.trackType);
    if (path.count == 0)
        return;
    const MotionEntry& e = path.entries[std::min<int>(v.trackProgress, path.count - 1)];
    int32_t rx = e.x - 16;
    int32_t ry = e.y - 16;
    for (int d = 0; d < (v.trackDirection & 3); ++d) {
        const int32_t t = rx;
        rx = ry;
        ry = -t;
    }
    const uint8_t heading = static_cast<uint8_t>((e.orientation[0] + 8 * v.trackDirection) & 31);
    v.pitch = e.orientation[1];
    v.bank = e.orientation[2];
    if ((v.carFlags & kCarUpsideDown) != 0)
        v.bank = v.bank == 15 ? 0 : v.bank == 0 ? 15 : v.bank;
    const int32_t x = v.trackX + rx + 16;
    const int32_t y = v.trackY + ry + 16;
    const int32_t z = v.trackZ + e.z;
    if (x == car.x && y == car.y && z == car.z && heading == car.heading)
        return;
    if (((x ^ car.x) & ~31) + ((y ^ car.y) & ~31) != 0)
        WallDoorsVehicleCrossing(car.x, car.y, x, y, z, v.nextCar == kEntityIndexNull);
    EntityInvalidate(car);
    car.heading = heading;
    EntityMoveTo(&car, x, y, z);
    EntityInvalidate(car);
}

void VehicleTrainUpdate(Entity& head, RideRecord& ride, int rideIndex)
{
    EntityVehicle& v = head.vehicle;
    if (v.state == kVehicleCrashed)
        return;
    v.previousHeading = head.heading;
    v.previousPitch = v.pitch;
    if (v.state == kVehicleInStation) {
        if (v.waitTicks == 0)
            StationStop(head, ride, rideIndex);
        if (!VehicleStationUpdate(head, ride, rideIndex))
            return;
        Depart(head, ride, rideIndex);
    }
    if ((ride.lifecycleFlags & kRideFlagBrokenDown) != 0 && ride.breakdownKind == kBreakdownSafetyCutOut) {
        v.velocity = 0;
        PlaceTrain(head);
        return;
    }
    v.state = kVehicleTravelling;
    int cars = 0;
    VehicleTrainForEach(&head, [&](Entity&) { ++cars; });
    v.velocity = NewSpeed(head, ride, cars);
    const uint32_t run = static_cast<uint32_t>(v.remainder) + static_cast<uint32_t>(v.velocity);
    v.remainder = static_cast<uint16_t>(run & 0xFFFF);
    const int steps = static_cast<int>(run >> 16);
    const int moved = RunHead(head, ride, rideIndex, steps);
    if (moved < steps)
        v.remainder = 0;
    v.motionCounter = static_cast<uint16_t>(v.motionCounter + moved);
    if (moved == 0) {
        PlaceTrain(head);
        return;
    }
    Entity* last = &head;
    for (Entity* car = VehicleNextCar(head); car != nullptr; car = VehicleNextCar(*car)) {
        Advance(*car, moved);
        car->vehicle.motionCounter = v.motionCounter;
        last = car;
    }
    // The last car's progress restarts on each piece it runs onto.
    if (last->vehicle.trackProgress < moved)
        TakeBlock(head, *last);
    PlaceTrain(head);
    if (v.state == kVehicleCrashed)
        Crash(head, ride, rideIndex);
}
