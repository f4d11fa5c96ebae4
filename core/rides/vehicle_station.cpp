// Trains at their stations: opening the doors, letting the riders off,
// loading guests and deciding when to leave; the same for a flat ride's car
// between its rides. The guests' side of boarding is in the people room
// (guest_rides.cpp); the two meet in the car's seat list.
//
// Our own rules: doors and restraints open by 20 a tick and riders get off
// only once they are fully open; a stop lasts at least two seconds, and the
// minimum waiting time when its flag is set; a train never leaves while a
// guest is on the way to one of its seats, nor (without block sections) with
// another train close ahead. Then it leaves at once unless it
// waits for a load; waiting for a load, it leaves when its seated riders
// reach the load (a share of all the train's seats, or any one rider), at
// the maximum waiting time when that flag is set, or when another train of
// the ride waits to come in and the leave-if flag is set. A ride under test
// waits for no load. A ride that stops running (closed or broken down) lets
// the riders of its standing trains off and keeps the trains there; with
// its doors stuck a train that comes in keeps them shut, with its restraints
// stuck it opens them and its riders stay in their seats, till it is fixed.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/people/guests.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/world/entity_pool.h"

namespace {

constexpr int kDoorStep = 20;
constexpr uint8_t kPhaseArriving = 0;
constexpr uint8_t kPhaseLoading = 1;

bool RideRuns(const RideRecord& ride)
{
    return (ride.status == kRideStatusOpen || ride.status == kRideStatusTesting)
        && (ride.lifecycleFlags & kRideFlagBrokenDown) == 0;
}

bool Standing(const Entity& head)
{
    return head.vehicle.state == kVehicleInStation || head.vehicle.state == kVehicleFlatIdle;
}

int SeatsHeld(const Entity& car)
{
    return static_cast<int>(std::count_if(std::begin(car.vehicle.seatPersons), std::end(car.vehicle.seatPersons),
                                          [](uint16_t person) { return person != kEntityIndexNull; }));
}

// Every car's doors one step further open; true once all are fully open.
bool OpenDoors(Entity& head)
{
    bool open = true;
    VehicleTrainForEach(&head, [&](Entity& car) {
        car.vehicle.openingPhase = static_cast<uint8_t>(std::min(255, car.vehicle.openingPhase + kDoorStep));
        open &= car.vehicle.openingPhase == 255;
    });
    return open;
}

// The car's riders and the guests on the way to its seats are handed to the
// guests' code, and its seats emptied.
void LetRidersOff(Entity& car)
{
    EntityVehicle& v = car.vehicle;
    if ((v.riderCount != 0 || SeatsHeld(car) != 0) && g_pVehicleRidersArrive != nullptr)
        g_pVehicleRidersArrive(car);
    v.riderCount = 0;
    v.riderEntity = kEntityIndexNull;
    std::fill(std::begin(v.seatPersons), std::end(v.seatPersons), kEntityIndexNull);
}

bool SomeoneOnTheWay(Entity& head)
{
    bool walking = false;
    VehicleTrainForEach(&head, [&](Entity& car) {
        for (uint16_t person : car.vehicle.seatPersons)
            if (person != kEntityIndexNull) {
                const Entity* guest = EntityGet(person);
                walking |= guest != nullptr && GuestWalksToSeat(*guest, car.index);
            }
    });
    return walking;
}

bool AnotherTrainWaiting(const Entity& head, int rideIndex, const RideRecord& ride)
{
    for (int t = 0; t < ride.trainCount; ++t) {
        const Entity* other = RideTrainHead(rideIndex, t);
        if (other != nullptr && other != &head && other->vehicle.state == kVehicleWaiting)
            return true;
    }
    return false;
}

bool LoadReached(Entity& head, uint8_t load)
{
    int riders = 0;
    int seats = 0;
    VehicleTrainForEach(&head, [&](Entity& car) {
        riders += car.vehicle.riderCount;
        seats += VehicleSeats(car);
    });
    if (load >= kLoadAny)
        return riders > 0;
    return riders * 4 >= seats * (load + 1);
}

// Without block sections a train leaves with the gap and a tile of track
// clear ahead of it, so that it does not stop again at once.
bool RoomToLeave(const Entity& head, const RideRecord& ride, int rideIndex)
{
    const TrainModeRule rule = VehicleModeRule(ride.operatingMode);
    if (ride.trainCount < 2 || rule.blocks || rule.run != TrainRun::Circuit)
        return true;
    const int64_t clear = kVehicleTrainGap + (int64_t{kMapTileUnits} << 16);
    return VehicleTrainAhead(head, ride, rideIndex, clear).car == nullptr;
}

bool MayDepart(Entity& head, const RideRecord& ride, int rideIndex)
{
    const EntityVehicle& v = head.vehicle;
    const uint8_t flags = ride.departureFlags;
    int minimum = kStationMinimumTicks;
    if ((flags & kDepartureMinimumWait) != 0)
        minimum = std::max(minimum, ride.minWaitingTime * kVehicleTicksPerSecond);
    if (v.waitTicks < minimum || SomeoneOnTheWay(head) || !RoomToLeave(head, ride, rideIndex))
        return false;
    if (ride.status == kRideStatusTesting || (flags & kDepartureWaitForLoad) == 0)
        return true;
    if ((flags & kDepartureMaximumWait) != 0 && v.waitTicks >= ride.maxWaitingTime * kVehicleTicksPerSecond)
        return true;
    if ((flags & kDepartureLeaveIfAnother) != 0 && AnotherTrainWaiting(head, rideIndex, ride))
        return true;
    return LoadReached(head, flags & kDepartureLoadMask);
}

} // namespace

int VehicleStationOf(const Entity& head, const RideRecord& ride)
{
    const EntityVehicle& v = head.vehicle;
    int best = 0;
    int bestDistance = 0x7FFFFFFF;
    for (int s = 0; s < static_cast<int>(kRideStationCount); ++s) {
        const uint16_t tile = ride.stationStarts[s];
        if (tile == kRideTileNull)
            continue;
        // A station at another height counts as far away.
        const int distance = std::abs((tile & 0xFF) * 32 - v.trackX) + std::abs((tile >> 8) * 32 - v.trackY)
                           + (ride.stationHeights[s] == v.trackBaseHeight ? 0 : 0x10000);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = s;
        }
    }
    return best;
}

bool VehicleStationUpdate(Entity& head, RideRecord& ride, int rideIndex)
{
    EntityVehicle& v = head.vehicle;
    if (v.waitTicks == 0) {
        v.boardingPhase = kPhaseArriving;
        v.stationIndex = static_cast<uint8_t>(VehicleStationOf(head, ride));
    }
    if (v.waitTicks < 0xFFFF)
        ++v.waitTicks;
    // Stuck doors stay as they are; stuck restraints hold the riders in.
    const bool broken = (ride.lifecycleFlags & kRideFlagBrokenDown) != 0;
    if (broken && ride.breakdownKind == kBreakdownDoorsStuck && v.boardingPhase == kPhaseArriving)
        return false;
    if (!OpenDoors(head))
        return false;
    if (broken && ride.breakdownKind == kBreakdownRestraintsStuck && v.boardingPhase == kPhaseArriving)
        return false;
    if (v.boardingPhase == kPhaseArriving) {
        VehicleTrainForEach(&head, LetRidersOff);
        v.boardingPhase = kPhaseLoading;
    }
    if (!RideRuns(ride)) {
        VehicleTrainForEach(&head, LetRidersOff);
        return false;
    }
    if (!MayDepart(head, ride, rideIndex))
        return false;
    v.boardingPhase = kPhaseArriving;
    return true;
}

// ---- Seats ---------------------------------------------------------------------------------

static_assert(std::size(EntityVehicle{}.seatPersons) == kRideCarSeatsMost);
static_assert(std::size(EntityVehicle{}.riderColours) == kRideCarSeatsMost);

int VehicleSeats(const Entity& car)
{
    const RideObjectData* object = RideObjectGet(car.vehicle.rideObjectSlot);
    const int seats = object != nullptr ? RideObjectCarSeats(*object) : kRideDefaultCarSeats;
    return std::min(seats, kRideCarSeatsMost);
}

bool RideCarriesRiders(int rideIndex)
{
    const RideRecord* ride = RideGet(rideIndex);
    return ride != nullptr && RideHasVehicles(*ride) && RideObjectGet(ride->objectIndex) != nullptr;
}

bool VehicleHasSeatOf(const Entity& car, uint16_t person)
{
    return person != kEntityIndexNull
        && std::find(std::begin(car.vehicle.seatPersons), std::end(car.vehicle.seatPersons), person)
               != std::end(car.vehicle.seatPersons);
}

namespace {

// A station's last search that found no seat: the seat generation and the
// ride's state it was made in.
struct NoSeat {
    uint32_t generation;
    uint8_t status;
    uint32_t lifecycleFlags;
};
bool s_bSeatSearches = false;
uint32_t s_uSeatGeneration = 1;   // moved on whenever a seat is given back
NoSeat s_aNoSeat[kRideCapacity][kRideStationCount];

} // namespace

void VehicleSeatSearchesBegin()
{
    s_bSeatSearches = true;
    if (++s_uSeatGeneration == 0) {   // after a wrap no old entry may match
        std::memset(s_aNoSeat, 0, sizeof s_aNoSeat);
        s_uSeatGeneration = 1;
    }
}

void VehicleSeatSearchesEnd() { s_bSeatSearches = false; }

namespace {
// The search of the ride's trains for a free seat; a search that finds none
// is kept in memo (when there is one) for the rest of the pass.
[[gnu::noinline]] Entity* SearchSeat(int rideIndex, int station, NoSeat* memo)
{
    const RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr || !RideRuns(*ride))
        return nullptr;
    if ((ride->lifecycleFlags & kRideFlagHasVehicles) == 0)
        return nullptr;
    for (uint16_t headIndex : ride->trainVehicles) {
        Entity* head = EntityGet(headIndex);
        if (head == nullptr || head->type != static_cast<uint8_t>(EntityType::Vehicle) || !Standing(*head) || head->vehicle.boardingPhase != kPhaseLoading
            || (head->vehicle.state == kVehicleInStation && head->vehicle.stationIndex != station))
            continue;
        Entity* found = nullptr;
        VehicleTrainForEach(head, [&](Entity& car) {
            if (found == nullptr && SeatsHeld(car) < VehicleSeats(car))
                found = &car;
        });
        if (found != nullptr)
            return found;
    }
    if (memo != nullptr)
        *memo = {s_uSeatGeneration, ride->status, ride->lifecycleFlags};
    return nullptr;
}
} // namespace

Entity* VehicleFindSeat(int rideIndex, int station)
{
    // A search that found no seat in this pass, in the ride's state of now,
    // answers first: the ride's own checks would refuse no differently. The
    // search itself is out of line, so that this answer saves no registers.
    NoSeat* memo = nullptr;
    if (s_bSeatSearches && rideIndex >= 0 && rideIndex < static_cast<int>(kRideCapacity)) {
        const RideRecord& record = g_ParkState.park.rides[rideIndex];
        memo = &s_aNoSeat[rideIndex][station & 3];
        if (memo->generation == s_uSeatGeneration && memo->status == record.status
            && memo->lifecycleFlags == record.lifecycleFlags)
            return nullptr;
    }
    return SearchSeat(rideIndex, station, memo);
}

bool VehicleReserveSeat(Entity& car, uint16_t person)
{
    if (VehicleHasSeatOf(car, person))
        return true;
    if (person == kEntityIndexNull || SeatsHeld(car) >= VehicleSeats(car))
        return false;
    *std::find(std::begin(car.vehicle.seatPersons), std::end(car.vehicle.seatPersons), kEntityIndexNull) = person;
    return true;
}

void VehicleReleaseSeat(Entity& car, uint16_t person)
{
    ++s_uSeatGeneration;
    for (uint16_t& seat : car.vehicle.seatPersons)
        if (seat == person)
            seat = kEntityIndexNull;
}

bool VehicleAddRider(Entity& car, uint16_t person, uint8_t colour)
{
    EntityVehicle& v = car.vehicle;
    if (v.riderCount >= VehicleSeats(car) || !VehicleReserveSeat(car, person))
        return false;
    if (v.riderCount == 0)
        v.riderEntity = person;
    v.riderColours[v.riderCount++] = colour;
    return true;
}
