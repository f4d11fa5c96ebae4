// Rides: stand-ins until ride management is built. The ride objects are read
// from their loaded data at the byte places the object format fixes; what the
// ride-type tables hold comes with them, so those answer the neutral value.
#include "core/rides/rides.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"

namespace {
// Byte places within a ride object's data.
constexpr int kRideObjectFlagsOffset = 8;        // 32-bit; byte 9 holds the name and separate bits
constexpr int kRideObjectRideTypesOffset = 12;   // three bytes
constexpr int kRideObjectCategoriesOffset = 446; // two bytes

const uint8_t* RideObjectData(int slot)
{
    return ObjectSlotData(kObjectTypeRide, slot);
}
} // namespace

void RideReliabilityUpdate() {}
void RideScanUpdate() {}
void RideMeasurementsUpdate() {}

void RidesWeeklyUpdate() {}
void RidesWeeklyClear() {}
void RidesHalfMonthlyUpdate() {}
void RideObjectListsReset() {}

uint16_t RideTypeFlagWord(int)
{
    return 0;
}

uint8_t RideObjectSoldItem(int)
{
    return 255;
}
uint8_t RideTypeGuestCapacity(int) { return 0; }
uint32_t RideTypeFlagsGet(int) { return 0; }
bool RideTypeIsStall(int) { return false; }
bool RideTypeIsThrill(int) { return false; }
void RideTypeCopyDefaultValues(int) {}

bool RideObjectIsLoaded(int slot)
{
    return RideObjectData(slot) != nullptr;
}

uint32_t RideObjectFlags(int slot)
{
    const uint8_t* data = RideObjectData(slot);
    if (data == nullptr)
        return 0;
    uint32_t flags;
    std::memcpy(&flags, data + kRideObjectFlagsOffset, sizeof flags);
    return flags;
}

uint8_t RideObjectRideType(int slot, int which)
{
    const uint8_t* data = RideObjectData(slot);
    if (data == nullptr || which < 0 || which > 2)
        return kRideObjectNone;
    return data[kRideObjectRideTypesOffset + which];
}

uint8_t RideObjectCategory(int slot, int which)
{
    const uint8_t* data = RideObjectData(slot);
    if (data == nullptr || which < 0 || which > 1)
        return kRideObjectNone;
    return data[kRideObjectCategoriesOffset + which];
}

// No limit until the ride tables exist.
int RideMaxSupportHeight(int) { return 255; }

// ---- Resets and load repairs ----------------------------------------------------------

void RideResetAll()
{
    for (RideRecord& ride : g_ParkState.park.rides)
        ride.type = kRideTypeNull;
    for (RideMeasurement& measurement : g_ParkState.park.measurements)
        measurement.rideIndex = 255;
}

void RideModuleReset() {}
void RideScenarioDateReset() {}
void RideCheckOptionsAfterLoad() {}
void RideApplyVehicleMinimums() {}

uint8_t RideTypeClass(int rideType)
{
    switch (rideType) {
    case 28: case 29: case 30: case 31: case 32: case 34: case 80: case 82: case 83: case 84:
        return 1;
    case 35: case 36: case 45: case 48:
        return 2;
    default:
        return 0;
    }
}

// ---- After a load ----------------------------------------------------------------------------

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
