// Ride vehicles: making trains and the per-tick pass over them.
#include "core/rides/vehicles.h"

#include <algorithm>
#include <cstring>

#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles_internal.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"

namespace {

bool IsVehicle(const Entity* entity)
{
    return entity != nullptr && entity->type == static_cast<uint8_t>(EntityType::Vehicle);
}

int CarSpacing(const RideObjectData* object)
{
    return object->carSpacing != 0 ? object->carSpacing : kVehicleDefaultCarSpacing;
}

} // namespace

void VehicleSizeOnScreen(Entity& car, const RideObjectData* object)
{
    // A car that hangs from its rail swings about under it, and over the
    // top lies over its rail: its pictures reach up to two arm's lengths
    // further from its place than those of a car riding on its track.
    const int reach = object != nullptr ? 2 * object->carArm : 0;
    car.halfWidth = static_cast<uint8_t>(16 + reach);
    car.extentAbove = static_cast<uint8_t>(34 + reach); // the riders' heads over a car on a slope
    car.extentBelow = static_cast<uint8_t>(8 + reach);
}

namespace {

Entity* NewCar(int rideIndex, const RideRecord& ride, int train, int carIndex)
{
    Entity* car = EntityCreate(0);
    if (car == nullptr)
        return nullptr;
    car->type = static_cast<uint8_t>(EntityType::Vehicle);
    std::memset(car->typeData, 0, sizeof car->typeData);
    EntityVehicle& v = car->vehicle;
    const RideObjectData* object = RideObjectGet(ride.objectIndex);
    v.nextCar = kEntityIndexNull;
    uint16_t weight = 0;
    if (object != nullptr)
        std::memcpy(&weight, object->carWeight, 2);
    v.weight = weight != 0 ? weight : kVehicleDefaultWeight;
    v.ride = static_cast<uint8_t>(rideIndex);
    v.rideObjectSlot = ride.objectIndex;
    v.runningSoundId = 255;
    v.screamSoundId = 255;
    v.riderEntity = kEntityIndexNull;
    std::fill(std::begin(v.seatPersons), std::end(v.seatPersons), kEntityIndexNull);
    v.trainIndex = static_cast<uint8_t>(train);
    v.carIndex = static_cast<uint8_t>(carIndex);
    v.blockX = kVehicleBlockNone;
    VehicleSizeOnScreen(*car, object);
    return car;
}

// A train made at the station holds the block section it stands in, as a
// train that ran in would: the nearest block piece behind its last car (the
// piece under it included). False when another train holds that piece: the
// train is made later, so that no two trains share a section.
bool HoldSectionBehind(Entity& head, const Entity& last)
{
    int32_t x = last.vehicle.trackX;
    int32_t y = last.vehicle.trackY;
    MapElement* element = VehiclePieceElement(last);
    for (int guard = 0; element != nullptr && guard < 256; ++guard) {
        if (TrackIsBlockPiece(*element)) {
            if ((element->flags & 0x20) != 0)
                return false;
            element->flags |= 0x20;
            head.vehicle.blockX = static_cast<int16_t>(x);
            head.vehicle.blockY = static_cast<int16_t>(y);
            head.vehicle.blockBaseHeight = element->baseHeight;
            return true;
        }
        TrackPreviousPiece previous{};
        int32_t z = 0;
        if (!TrackGetPreviousPiece(x, y, element, &previous)
            || !TrackPieceLocate(previous.tileX, previous.tileY, previous.element->BaseZ(),
                                 previous.element->track.trackType, previous.element->GetDirection(), 0, 0, &x, &y, &z,
                                 &element))
            return true; // open track behind: no section to hold
    }
    return true;
}

// A track ride's train behind the station's front end; false (nothing made)
// when the pool is short, the track behind runs out or its section is held.
bool AddTrain(int rideIndex, RideRecord& ride, int train)
{
    int32_t x = 0;
    int32_t y = 0;
    MapElement* start = nullptr;
    const RideObjectData* object = RideObjectGet(ride.objectIndex);
    if (object == nullptr || !TrackFindRideStart(rideIndex, &x, &y, &start))
        return false;
    const int cars = std::max<int>(1, ride.carsPerTrain);
    if (EntityCountAvailable() < cars)
        return false;
    Entity* previous = nullptr;
    Entity* head = nullptr;
    for (int i = 0; i < cars; ++i) {
        Entity* car = NewCar(rideIndex, ride, train, i);
        VehicleEnterPiece(*car, x, y, start);
        car->vehicle.trackProgress = static_cast<uint16_t>(VehiclePathOf(car->vehicle.trackType).count - 1);
        if (!VehicleMoveBack(*car, i * CarSpacing(object))) {
            EntityRemove(car);
            for (Entity* c = head; c != nullptr;) {
                Entity* next = VehicleNextCar(*c);
                EntityRemove(c);
                c = next;
            }
            return false;
        }
        VehiclePlaceOnPath(*car);
        if (previous != nullptr)
            previous->vehicle.nextCar = car->index;
        else
            head = car;
        previous = car;
    }
    EntityMoveToList(head, EntityList::TrainHeads);
    head->vehicle.state = kVehicleInStation;
    head->vehicle.previousHeading = head->heading;
    // Without block sections it is made only the gap behind the train ahead.
    const bool blocks = VehicleModeRule(ride.operatingMode).blocks;
    if (blocks ? !HoldSectionBehind(*head, *previous)
               : VehicleTrainAhead(*head, ride, rideIndex, kVehicleTrainGap).car != nullptr) {
        for (Entity* c = head; c != nullptr;) {
            Entity* next = VehicleNextCar(*c);
            EntityRemove(c);
            c = next;
        }
        return false;
    }
    ride.trainVehicles[train] = head->index;
    ride.trainCount = static_cast<uint8_t>(train + 1);
    return true;
}

// No car of the ride on a station piece and no train holding a station's block.
bool StationIsClear(int rideIndex, const RideRecord& ride)
{
    for (int t = 0; t < ride.trainCount; ++t) {
        bool clear = true;
        VehicleTrainForEach(RideTrainHead(rideIndex, t), [&](Entity& car) {
            if ((car.vehicle.carFlags & kCarOnStation) != 0)
                clear = false;
        });
        if (!clear)
            return false;
        // A train still holding the block that begins at a station.
        const Entity* head = RideTrainHead(rideIndex, t);
        const EntityVehicle& v = head->vehicle;
        if (v.blockX != kVehicleBlockNone
            && MapTileFind(v.blockX, v.blockY, [&](const MapElement& e) {
                   return e.GetType() == MapElementType::Track && e.track.rideIndex == rideIndex
                       && e.baseHeight == v.blockBaseHeight && e.track.trackType == 1;
               }) != nullptr)
            return false;
    }
    return true;
}

// A shuttle's track carries one train.
int WantedTrains(const RideRecord& ride)
{
    if (VehicleModeRule(ride.operatingMode).run != TrainRun::Circuit)
        return 1;
    const int wanted = std::max<int>(1, ride.requestedTrainCount);
    return std::min<int>(wanted, ride.maxTrains != 0 ? ride.maxTrains : 1);
}

} // namespace

bool RideHasVehicles(const RideRecord& ride)
{
    return RideTypeClass(ride.type) == kRideClassRide && ride.type != kMazeRideType;
}

bool RideIsFlat(const RideRecord& ride)
{
    return (RideTypeFlagsGet(ride.type) & kRideTypeFlagsFlatSet) != 0;
}

bool RideIsTower(const RideRecord& ride)
{
    return RideTypeIsOnePieceStation(ride.type);
}

Entity* VehicleNextCar(const Entity& car)
{
    Entity* next = car.vehicle.nextCar == kEntityIndexNull ? nullptr : EntityGet(car.vehicle.nextCar);
    return IsVehicle(next) ? next : nullptr;
}

Entity* RideTrainHead(int ride, int train)
{
    const RideRecord* record = RideGet(ride);
    if (record == nullptr || train < 0 || train >= static_cast<int>(kRideTrainCount)
        || (record->lifecycleFlags & kRideFlagHasVehicles) == 0)
        return nullptr;
    Entity* head = EntityGet(record->trainVehicles[train]);
    return IsVehicle(head) ? head : nullptr;
}

void RideReleaseBlocks(int ride)
{
    for (int train = 0; train < static_cast<int>(kRideTrainCount); ++train)
        if (Entity* head = RideTrainHead(ride, train); head != nullptr)
            VehicleReleaseBlock(*head);
}

bool RideCreateTrains(int rideIndex)
{
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr || RideObjectGet(ride->objectIndex) == nullptr || !RideHasVehicles(*ride))
        return false;
    int32_t x = 0;
    int32_t y = 0;
    MapElement* start = nullptr;
    if (!TrackFindRideStart(rideIndex, &x, &y, &start))
        return false;
    RideRemoveTrains(rideIndex);
    ride->trainCount = 0;
    // Rides without a station front to leave from (flat rides, the one-piece
    // rides) get their cars standing on their first piece, each a train of
    // its own; a pole's or a tower's at its foot, on its station's tile, the
    // base's centre; cars that roam a floor at their places round its middle.
    if (RideIsFlat(*ride) || start->track.trackType != 1) {
        const int cars = RideTypeCarsAreTrains(ride->type)
            ? std::clamp<int>(ride->requestedTrainCount, 1, std::max<int>(ride->maxTrains, 1))
            : 1;
        if (EntityCountAvailable() < cars)
            return false;
        if (RideIsTower(*ride) && ride->stationStarts[0] != kRideTileNull) {
            x = (ride->stationStarts[0] & 0xFF) * kMapTileUnits;
            y = (ride->stationStarts[0] >> 8) * kMapTileUnits;
        }
        for (int k = 0; k < cars; ++k) {
            Entity* car = NewCar(rideIndex, *ride, k, 0);
            car->vehicle.trackX = static_cast<int16_t>(x);
            car->vehicle.trackY = static_cast<int16_t>(y);
            car->vehicle.trackZ = static_cast<int16_t>(start->BaseZ());
            car->vehicle.state = kVehicleFlatIdle;
            car->vehicle.openingPhase = 255;
            EntityMoveToList(car, EntityList::TrainHeads);
            EntityMoveTo(car, x + 16, y + 16, start->BaseZ());
            if (RideCarsRoamTheFloor(ride->type))
                VehicleFloorPlace(*car, k * kVehicleFloorCircle / cars);
            ride->trainVehicles[k] = car->index;
        }
        ride->trainCount = static_cast<uint8_t>(cars);
    } else if (!AddTrain(rideIndex, *ride, 0)) {
        return false;
    }
    ride->lifecycleFlags |= kRideFlagHasVehicles;
    ride->testTrain = 255;
    return true;
}

void VehiclesUpdate()
{
    if (IsScenarioEditor())
        return;
    for (int r = RideNextInUse(0); r < static_cast<int>(kRideCapacity); r = RideNextInUse(r + 1)) {
        RideRecord& ride = g_ParkState.park.rides[r];
        RideAnimationsUpdate(r, ride);
        // A crashed ride's wreck is cleared once it is closed and a mechanic has seen to it.
        if (ride.status == kRideStatusClosed && (ride.lifecycleFlags & kRideFlagCrashed) != 0
            && (ride.lifecycleFlags & kRideFlagBrokenDown) == 0) {
            RideRemoveTrains(r);
            ride.lifecycleFlags &= ~kRideFlagCrashed;
        }
        if (ride.status == kRideStatusClosed || ride.objectIndex == kRideObjectNone)
            continue;
        if ((ride.lifecycleFlags & kRideFlagHasVehicles) == 0) {
            // Tried every 64 ticks, rides in turn, since a ride that cannot
            // have trains yet would otherwise search the map every tick.
            if (((g_uGameTicks + static_cast<uint32_t>(r)) & 63) == 0)
                RideCreateTrains(r);
        } else if (!RideIsFlat(ride) && ride.trainCount < WantedTrains(ride) && RideTrainHead(r, 0) != nullptr
                   && RideTrainHead(r, 0)->vehicle.state <= kVehicleWaiting
                   && (ride.lifecycleFlags & kRideFlagBrokenDown) == 0 && StationIsClear(r, ride)) {
            AddTrain(r, ride, ride.trainCount);
        }
    }
    EntityListForEach(EntityList::TrainHeads, [](Entity& head) {
        if (!IsVehicle(&head))
            return;
        RideRecord* ride = RideGet(head.vehicle.ride);
        if (ride == nullptr)
            return;
        if (head.vehicle.state == kVehicleFlatIdle || head.vehicle.state == kVehicleFlatRunning)
            VehicleFlatUpdate(head, *ride);
        else
            VehicleTrainUpdate(head, *ride, head.vehicle.ride);
    });
}
