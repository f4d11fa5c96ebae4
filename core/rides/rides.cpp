// Ride management: the ride records and the rules that keep them, the ride
// types' answers to other modules, the lists of loaded ride objects by ride
// type, the resets and load repairs, and the dated updates.
//
// Index: ride types; ride objects and their lists; per-tick updates and
// dated work; resets and load repairs; one ride.
//
// Rules that are our own: the value of a ride (RideComputeValue), the
// maximum number of trains (one per station piece, at most 32; a flat ride's
// cars are its trains, one car each, as many as its object's most cars) and
// the status line; those of its weekly figures are in ride_figures.h.
#include "core/rides/rides.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/invalidate.h"
#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/park/date.h"
#include "core/rides/track_tables.h"
#include "core/park_state.h"
#include "core/rides/maze.h"
#include "core/rides/ride_figures.h"
#include "core/rides/rides_internal.h"
#include "core/rides/track_checks.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"

namespace {

constexpr uint8_t kListEnd = 255;
using ObjectList = std::array<uint8_t, kRideObjectSlots + 1>;
constexpr std::array<ObjectList, kRideTypeTotal> EmptyLists()
{
    std::array<ObjectList, kRideTypeTotal> lists{};
    for (ObjectList& list : lists)
        list.fill(kListEnd);
    return lists;
}
std::array<ObjectList, kRideTypeTotal> s_aObjectLists = EmptyLists();

constexpr uint8_t kMusicStyleCount = 24; // styles this build offers

bool TypeValid(int rideType) { return rideType >= 0 && rideType < kRideTypeTotal; }

} // namespace

// ---- The rides in use --------------------------------------------------------------------

namespace {
bool s_bRidesListed = false;
std::array<uint64_t, 4> s_aRidesInUse{}; // bit r: record r was in use when listed, or made since
} // namespace

void RidesInUseList()
{
    // Each word's records from its last down, its bit 0 shifted in last.
    static_assert(kRideCapacity == 4 * 64 - 1);
    const auto word = [](const RideRecord* first, int count) {
        uint64_t bits = 0;
#pragma GCC unroll 8
        for (int i = count - 1; i >= 0; --i)
            bits = bits << 1 | uint64_t{RideExists(first[i])};
        return bits;
    };
    const RideRecord* rides = g_ParkState.park.rides;
    s_aRidesInUse = {word(rides, 64), word(rides + 64, 64), word(rides + 128, 64), word(rides + 192, 63)};
    s_bRidesListed = true;
}

void RidesInUseDrop()
{
    s_bRidesListed = false;
}

void RidesInUseNoteMade(int index)
{
    if (index >= 0 && index < static_cast<int>(kRideCapacity))
        s_aRidesInUse[index >> 6] |= uint64_t{1} << (index & 63);
}

int RideNextInUse(int from)
{
    constexpr int kEnd = static_cast<int>(kRideCapacity);
    const auto& rides = g_ParkState.park.rides;
    if (!s_bRidesListed) {
        while (from < kEnd && !RideExists(rides[from]))
            ++from;
        return std::min(from, kEnd);
    }
    const int start = from;
    while (from < kEnd) {
        const int word = from >> 6;
        const uint64_t bits = s_aRidesInUse[word] & (~uint64_t{0} << (from & 63));
        if (bits == 0) {
            from = (word + 1) * 64;
            continue;
        }
        from = word * 64 + std::countr_zero(bits);
        if (RideExists(rides[from]))
            break;
        ++from; // freed since it was listed
    }
    from = std::min(from, kEnd);
    for (int r = start; r < from; ++r)
        assert(!RideExists(rides[r]) && "a ride record became a ride while the rides in use were listed");
    return from;
}

// ---- Ride types ---------------------------------------------------------------------------

uint16_t RideTypeFlagWord(int rideType) { return RideTypeRowGet(rideType).flagWord; }
uint8_t RideTypeGuestCapacity(int rideType) { return RideTypeRowGet(rideType).guestCapacity; }
uint32_t RideTypeFlagsGet(int rideType) { return RideTypeFlagsOf(rideType); } // the track tables' flag word
bool RideTypeIsStall(int rideType) { return (RideTypeRowGet(rideType).flags0 & kRideTypeFlag0Stall) != 0; }
bool RideTypeIsThrill(int rideType) { return (RideTypeRowGet(rideType).flags1 & kRideTypeFlag1Thrill) != 0; }
uint8_t RideTypeClass(int rideType) { return RideTypeRowGet(rideType).rideClass; }

bool RideTypeCarsAreTrains(int rideType) { return (RideTypeFlagsGet(rideType) & kRideTypeFlagsFlatSet) != 0; }

void RideTypeCopyDefaultValues(int rideType)
{
    if (!TypeValid(rideType))
        return;
    for (int word = 0; word < 2; ++word)
        g_ParkState.rideTypeValues[rideType][word] = static_cast<int32_t>(RideTypeDefaultFeatures(rideType, word));
}

// ---- Ride objects and their lists -------------------------------------------------------------

void RideObjectListsReset()
{
    s_aObjectLists = EmptyLists();
}

const uint8_t* RideTypeObjectList(int rideType)
{
    static const uint8_t kEmpty[1] = {kListEnd};
    return TypeValid(rideType) ? s_aObjectLists[rideType].data() : kEmpty;
}

void RideObjectListAdd(int rideType, int slot)
{
    if (!TypeValid(rideType) || slot < 0 || slot >= kRideObjectSlots)
        return;
    uint8_t* list = s_aObjectLists[rideType].data();
    int n = 0;
    while (list[n] != kListEnd) {
        if (list[n] == slot)
            return;
        ++n;
    }
    list[n] = static_cast<uint8_t>(slot);
    list[n + 1] = kListEnd;
}

void RideObjectListRemove(int slot)
{
    for (ObjectList& list : s_aObjectLists) {
        auto end = std::remove(list.begin(), list.end() - 1, static_cast<uint8_t>(slot));
        std::fill(end, list.end(), kListEnd);
    }
}

const RideObjectData* RideObjectGet(int slot)
{
    if (ObjectSlotLength(kObjectTypeRide, slot) < sizeof(RideObjectData))
        return nullptr;
    return reinterpret_cast<const RideObjectData*>(ObjectSlotData(kObjectTypeRide, slot));
}

bool RideObjectIsLoaded(int slot) { return RideObjectGet(slot) != nullptr; }

uint32_t RideObjectFlags(int slot)
{
    const RideObjectData* object = RideObjectGet(slot);
    return object != nullptr ? LoadLe32(object->flags) : 0;
}

uint8_t RideObjectRideType(int slot, int which)
{
    const RideObjectData* object = RideObjectGet(slot);
    if (object == nullptr || which < 0 || which > 2)
        return kRideObjectNone;
    return object->rideTypes[which];
}

uint8_t RideObjectCategory(int slot, int which)
{
    const RideObjectData* object = RideObjectGet(slot);
    if (object == nullptr || which < 0 || which > 1)
        return kRideObjectNone;
    return object->categories[which];
}

uint8_t RideObjectSoldItem(int slot)
{
    const RideObjectData* object = RideObjectGet(slot);
    return object != nullptr ? object->soldItem : kRideObjectNone;
}

// The object's limit in 16-unit steps, or the ride type's; a free record
// holds nothing up.
int RideMaxSupportHeight(int ride)
{
    const RideRecord* record = RideGet(ride);
    if (record == nullptr)
        return 255;
    const RideObjectData* object = RideObjectGet(record->objectIndex);
    if (object != nullptr && object->heightLimit != 0)
        return object->heightLimit;
    return RideTypeTrackInfoOf(record->type).maxHeight;
}

// ---- Per-tick updates and dated work --------------------------------------------------------


void RidesWeeklyUpdate()
{
    for (int i = 0; i < static_cast<int>(kRideCapacity); ++i) {
        RideRecord& ride = g_ParkState.park.rides[i];
        if (!RideExists(ride))
            continue;
        RideFiguresWeekly(ride, g_ParkState.guestsInPark);
        ScreenRefreshRequest(kRefreshRide, i);
    }
    // Every ride's figures changed: the list is filled and sorted again.
    ScreenRefreshRequest(kRefreshRideList, 0xFFFF);
}

void RidesWeeklyClear()
{
    for (RideRecord& ride : g_ParkState.park.rides)
        if (RideExists(ride))
            ride.weeklyCustomers = 0;
}

// The value falls with age; the countdown of the awards runs down; the
// park pays the running costs.
void RidesHalfMonthlyUpdate()
{
    for (int i = 0; i < static_cast<int>(kRideCapacity); ++i) {
        RideRecord& ride = g_ParkState.park.rides[i];
        if (!RideExists(ride))
            continue;
        if (ride.awardCountdown != 0)
            --ride.awardCountdown;
        ride.value = RideComputeValue(ride);
        RidePayRunningCost(ride);
        ScreenRefreshRequest(kRefreshRide, i);
    }
}

// ---- Resets and load repairs ----------------------------------------------------------

void RideResetAll()
{
    for (RideRecord& ride : g_ParkState.park.rides)
        ride.type = kRideTypeNull;
    for (RideMeasurement& measurement : g_ParkState.park.measurements)
        measurement.rideIndex = 255;
}

void RideModuleReset()
{
    RideScanReset();
}

void RideScenarioDateReset()
{
    for (RideRecord& ride : g_ParkState.park.rides)
        if (RideExists(ride))
            ride.dateWord = static_cast<uint16_t>(ride.dateWord - g_GameDate.monthCounter);
}

void RideCheckOptionsAfterLoad()
{
    for (RideRecord& ride : g_ParkState.park.rides) {
        if (!RideExists(ride))
            continue;
        if (!RideTypeOffersMode(ride.type, ride.operatingMode))
            ride.operatingMode = RideTypeRowGet(ride.type).defaultMode;
        if (ride.musicStyle >= kMusicStyleCount)
            ride.musicStyle = 0;
        // No ride opens before it is built; one that a damaged file holds open
        // without a station has nothing for a guest to ride.
        if (ride.status != kRideStatusClosed && !RideHasStation(ride)) {
            DebugLog("Rides: ride %d has no station; it is closed", static_cast<int>(&ride - g_ParkState.park.rides));
            ride.status = kRideStatusClosed;
        }
    }
}

void RideApplyVehicleMinimums()
{
    for (RideRecord& ride : g_ParkState.park.rides) {
        const RideObjectData* object = RideExists(ride) ? RideObjectGet(ride.objectIndex) : nullptr;
        if (object == nullptr)
            continue;
        ride.carsPerTrain = std::max(ride.carsPerTrain, object->minCarsPerTrain);
        ride.requestedCarsPerTrain = std::max(ride.requestedCarsPerTrain, object->minCarsPerTrain);
    }
}

void ParkMarkPrebuiltRides()
{
    constexpr uint8_t kTrackPrebuilt = 0x40;
    const bool prebuilt = g_ParkState.objectiveType == 9;
    const MapElement* end = g_pNextFreeElement;
    for (MapElement* element = g_pElementStoreBase; element < end; ++element) {
        if (element->baseHeight == kMapElementFreeSlot || element->GetType() != MapElementType::Track)
            continue;
        element->flags = static_cast<uint8_t>(prebuilt ? element->flags | kTrackPrebuilt : element->flags & ~kTrackPrebuilt);
    }
    for (RideRecord& ride : g_ParkState.park.rides) {
        if (ride.type == kRideTypeNull || RideTypeClass(ride.type) != 0)
            continue;
        ride.lifecycleFlags = prebuilt ? ride.lifecycleFlags | kRideFlagPrebuilt : ride.lifecycleFlags & ~kRideFlagPrebuilt;
    }
}

void RideQueueCountsRebuild()
{
    for (RideRecord& ride : g_ParkState.park.rides)
        if (ride.type != kRideTypeNull)
            std::fill(std::begin(ride.stationPersonCounts), std::end(ride.stationPersonCounts), 0);
    constexpr uint8_t kStateQueuing = 2;
    constexpr uint8_t kStateLeaving = 6;
    EntityListForEach(EntityList::Persons, [](const Entity& entity) {
        const EntityPerson& person = entity.person;
        if (entity.type != static_cast<uint8_t>(EntityType::Person)
            || (person.state != kStateQueuing && person.state != kStateLeaving))
            return;
        if (person.currentRide >= kRideCapacity || person.currentStation >= kRideStationCount)
            return;
        RideRecord& ride = g_ParkState.park.rides[person.currentRide];
        if (ride.type != kRideTypeNull)
            ++ride.stationPersonCounts[person.currentStation];
    });
}

// ---- One ride -------------------------------------------------------------------------------

RideRecord* RideGet(int ride)
{
    if (ride < 0 || ride >= static_cast<int>(kRideCapacity) || !RideExists(g_ParkState.park.rides[ride]))
        return nullptr;
    return &g_ParkState.park.rides[ride];
}

void RideUpdateMaxTrains(int ride)
{
    RideRecord* record = RideGet(ride);
    const RideObjectData* object = record != nullptr ? RideObjectGet(record->objectIndex) : nullptr;
    if (object == nullptr)
        return;
    // Without a station on the map the trains keep their limit until one is built.
    uint8_t maxTrains = record->maxTrains;
    const bool carsAreTrains = RideTypeCarsAreTrains(record->type);
    const int blockPieces = RideTypeClass(record->type) == kRideClassRide ? RideCountLapBlockPieces(ride) : 0;
    int stationPieces = 0;
    for (size_t s = 0; s < kRideStationCount; ++s)
        if (record->stationStarts[s] != kRideTileNull)
            stationPieces += record->stationLengths[s];
    if (record->stationCount != 0 && carsAreTrains)
        maxTrains = static_cast<uint8_t>(std::clamp<int>(object->maxCarsPerTrain, 1, kRideTrainCount));
    else if (record->stationCount != 0 && blockPieces >= 0 && VehicleModeRule(record->operatingMode).blocks)
        // A train a block section but one: the section ahead of a waiting
        // train then always empties, and a train is made at the station only
        // into a free section. Open track or a single section runs one train.
        maxTrains = static_cast<uint8_t>(std::clamp<int>(blockPieces - 1, 1, kRideTrainCount));
    else if (record->stationCount != 0 && blockPieces >= 0)
        // Trains that keep a gap: a train a station piece, one on open track.
        maxTrains = static_cast<uint8_t>(std::clamp<int>(blockPieces == 0 ? 1 : stationPieces, 1, kRideTrainCount));
    const uint8_t minCars = carsAreTrains ? uint8_t{1} : std::max<uint8_t>(object->minCarsPerTrain, 1);
    const uint8_t maxCars = carsAreTrains ? uint8_t{1} : std::max(object->maxCarsPerTrain, minCars);
    if (maxTrains == record->maxTrains && minCars == record->minCarsPerTrain && maxCars == record->maxCarsPerTrain)
        return;
    record->maxTrains = maxTrains;
    record->minCarsPerTrain = minCars;
    record->maxCarsPerTrain = maxCars;
    ScreenRefreshRequest(kRefreshRide, ride);
}

bool RideHasStation(const RideRecord& ride)
{
    // A maze keeps station 0 at its first tile's height after its last tile goes.
    if (ride.type == kMazeRideType && ride.mazeTileCount == 0)
        return false;
    for (uint16_t start : ride.stationStarts)
        if (start != kRideTileNull)
            return true;
    return false;
}

int RideCheckEntrancesAndExits(int ride)
{
    const RideRecord* record = RideGet(ride);
    if (record == nullptr || !RideTypeNeedsEntrances(record->type))
        return 1;
    for (size_t s = 0; s < kRideStationCount; ++s) {
        if (record->stationStarts[s] == kRideTileNull)
            continue;
        if (record->stationEntrances[s] == kRideTileNull) {
            g_uErrorMessageId = kTextNoEntrance;
            return 0;
        }
        if (record->stationExits[s] == kRideTileNull) {
            g_uErrorMessageId = kTextNoExit;
            return 0;
        }
    }
    return 1;
}

void RideInvalidateTestResults(int ride)
{
    RideRecord* record = RideGet(ride);
    if (record == nullptr)
        return;
    for (RideMeasurement& measurement : g_ParkState.park.measurements)
        if (measurement.rideIndex == ride)
            measurement.rideIndex = 255;
    record->excitement = 0xFFFF;
    record->lifecycleFlags &= ~(kRideFlagTested | kRideFlagTestResults);
    record->testTrain = 255;
    for (int train = 0; train < static_cast<int>(kRideTrainCount); ++train)
        if (Entity* head = RideTrainHead(ride, train); head != nullptr)
            head->vehicle.trainFlags &= static_cast<uint8_t>(~(kTrainUnderTest | kTrainTestDone));
    ScreenRefreshRequest(kRefreshRide, ride);
}

void RideRemoveTrains(int ride)
{
    RideRecord* record = RideGet(ride);
    if (record == nullptr)
        return;
    if ((record->lifecycleFlags & kRideFlagHasVehicles) != 0) {
        RideReleaseBlocks(ride);
        for (uint16_t& head : record->trainVehicles) {
            // Each car links to the next; the last link is 0xFFFF.
            uint16_t index = head;
            for (int guard = 0; index != kEntityIndexNull && guard < static_cast<int>(kEntityPoolSize); ++guard) {
                Entity* car = EntityGet(index);
                if (car == nullptr || car->type != static_cast<uint8_t>(EntityType::Vehicle))
                    break;
                index = car->vehicle.nextCar;
                EntityRemove(car);
            }
        }
    }
    std::fill(std::begin(record->trainVehicles), std::end(record->trainVehicles), kEntityIndexNull);
    record->lifecycleFlags &= ~kRideFlagHasVehicles;
}

void RideStationsReset(int ride)
{
    RideRecord* record = RideGet(ride);
    if (record == nullptr)
        return;
    std::fill(std::begin(record->stationQueueHeads), std::end(record->stationQueueHeads), kEntityIndexNull);
    std::fill(std::begin(record->stationQueueLengths), std::end(record->stationQueueLengths), uint16_t{0});
    std::fill(std::begin(record->stationQueueTimes), std::end(record->stationQueueTimes), uint16_t{0});
}

void RideRefreshOperatingSettings(int ride)
{
    RideRecord* record = RideGet(ride);
    if (record == nullptr || RideObjectGet(record->objectIndex) == nullptr)
        return;
    RideUpdateMaxTrains(ride);
    if (record->maxTrains == 0)
        return; // no station yet: nothing to fit the trains to
    record->trainCount = std::min(record->trainCount, record->maxTrains);
    record->requestedTrainCount = std::min(record->requestedTrainCount, record->maxTrains);
    record->carsPerTrain = std::clamp(record->carsPerTrain, record->minCarsPerTrain, record->maxCarsPerTrain);
    record->requestedCarsPerTrain =
        std::clamp(record->requestedCarsPerTrain, record->minCarsPerTrain, record->maxCarsPerTrain);
}

int RideFindNearest(int32_t x, int32_t y, int32_t z)
{
    for (int dx = -32; dx <= 32; dx += 32)
        for (int dy = -32; dy <= 32; dy += 32) {
            const MapElement* element = MapTileFind(x + dx, y + dy, [](const MapElement& e) {
                return e.GetType() == MapElementType::Track && RideExists(g_ParkState.park.rides[e.track.rideIndex]);
            });
            if (element != nullptr)
                return element->track.rideIndex;
        }
    (void)z;
    int best = 255;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < static_cast<int>(kRideCapacity); ++i) {
        const RideRecord& ride = g_ParkState.park.rides[i];
        if (!RideExists(ride) || ride.referenceTile == kRideTileNull ||
            (RideTypeFlagsGet(ride.type) & kRideTypeFlagsFlatSet) != 0)
            continue;
        const int tileX = ride.referenceTile & 0xFF;
        const int tileY = ride.referenceTile >> 8;
        const int distance = std::abs(tileX * 32 - x) + std::abs(tileY * 32 - y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Text ids of the ride list's status line.
constexpr uint16_t kTextStatusClosed = 100;
constexpr uint16_t kTextStatusOpen = 101;
constexpr uint16_t kTextStatusBrokenDown = 102;
constexpr uint16_t kTextStatusCrashed = 103;
constexpr uint16_t kTextStatusTesting = 104;
constexpr uint16_t kTextStatusUnderConstruction = 106;

void RideGetStatusText(int ride, uint16_t* textId, uint32_t* argument)
{
    const RideRecord* record = RideGet(ride);
    uint16_t id = kTextStatusClosed;
    uint32_t value = 0;
    if (record == nullptr)
        id = kTextStatusClosed;
    else if ((record->lifecycleFlags & kRideFlagNotCounted) != 0)
        id = kTextStatusCrashed;
    else if ((record->lifecycleFlags & kRideFlagBrokenDown) != 0)
        id = kTextStatusBrokenDown;
    else if (record->status == kRideStatusTesting)
        id = kTextStatusTesting;
    else if (record->status == kRideStatusOpen)
        id = kTextStatusOpen;
    else if (record->stationCount == 0)
        id = kTextStatusUnderConstruction;
    if (textId != nullptr)
        *textId = id;
    if (argument != nullptr)
        *argument = value;
}

// Value in tenths: three parts excitement, two parts intensity, less one
// part nausea, over 15 (a flat ride of excitement 2 and intensity 5 is worth
// about $8, a good coaster well over $20); then less with age: a tenth in
// its second year (from 13 months), a quarter from its sixth (40 months),
// half from its twelfth (88), so that a park's rides keep drawing guests
// for years and then want replacing.
uint16_t RideComputeValue(const RideRecord& ride)
{
    if (ride.excitement == 0xFFFF)
        return 0xFFFF;
    int32_t value = (3 * ride.excitement + 2 * ride.intensity - ride.nausea) / 15;
    value = std::max(value, 0);
    const int age = static_cast<uint16_t>(g_GameDate.monthCounter - ride.buildMonth);
    if (age >= 88)
        value /= 2;
    else if (age >= 40)
        value -= value / 4;
    else if (age >= 13)
        value -= value / 10;
    return static_cast<uint16_t>(std::min(value, 0xFFFE));
}
