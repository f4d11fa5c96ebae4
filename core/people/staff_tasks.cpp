// What staff do on their patrols. Every staff member walks the plain paths
// of its patrol area at random; at each tile centre a handyman sweeps up the
// litter there, a mechanic with a call heads for the ride's exit (or
// entrance) and works there until the ride runs again, and security guards
// and entertainers keep walking.
#include <algorithm>
#include <cstdlib>

#include "core/people/guests.h"
#include "core/people/people_internal.h"
#include "core/people/staff.h"
#include "core/park_state.h"
#include "core/rides/ride_record.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/text/text_format.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/paths.h"

namespace {

constexpr uint8_t kStaffHandyman = 0;
constexpr uint8_t kStaffMechanic = 1;
constexpr uint8_t kOrderSweep = 0x01;
constexpr uint8_t kOrderInspect = 0x01;
constexpr uint8_t kOrderFix = 0x02;
constexpr uint16_t kSweepTicks = 32;
constexpr uint16_t kFixTicks = 96;
constexpr uint16_t kInspectTicks = 48;
constexpr uint8_t kTaskInspect = 0x80; // in a mechanic's stepsToGoal: the call is an inspection
constexpr uint16_t kTextStatusFirst = 120;

bool AcceptStaffWay(const Entity&, const MapElement& m)
{
    return m.GetType() == MapElementType::Footpath && !PathIsQueue(m);
}

bool LitterOnTile(const Entity& e)
{
    bool found = false;
    EntityTileForEach(e.person.tileX, e.person.tileY, [&](const Entity& other) {
        found = found || other.type == static_cast<uint8_t>(EntityType::Litter);
    });
    return found;
}

bool RideDoorTile(uint8_t rideIndex, int32_t* x, int32_t* y)
{
    const RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr)
        return false;
    for (size_t s = 0; s < kRideStationCount; ++s) {
        const uint16_t tile = ride->stationExits[s] != kRideTileNull ? ride->stationExits[s] : ride->stationEntrances[s];
        if (tile != kRideTileNull) {
            *x = (tile & 0xFF) * 32;
            *y = (tile >> 8) * 32;
            return true;
        }
    }
    return false;
}

void FinishWork(Entity& e)
{
    EntityPerson& p = e.person;
    if (p.staffType == kStaffMechanic && p.staffTaskRide != kNoRide) {
        if (RideGet(p.staffTaskRide) != nullptr) {
            if ((p.stepsToGoal & kTaskInspect) != 0) {
                RideInspect(p.staffTaskRide);
                ++p.staffTally[1];
            } else {
                RideFixBreakdown(p.staffTaskRide);
                ++p.staffTally[0];
            }
        }
        p.staffTaskRide = kNoRide;
    }
    p.stepsToGoal = 0;
    p.state = kStateStaffWalking;
}

void AtTileCentre(Entity& e)
{
    EntityPerson& p = e.person;
    int32_t goalX = -1;
    int32_t goalY = -1;
    if (p.staffType == kStaffHandyman && (p.staffOrders & kOrderSweep) != 0 && LitterOnTile(e)) {
        LitterRemoveAtTile(p.tileX, p.tileY, e.z);
        ++p.staffTally[0];
        p.state = kStateStaffWorking;
        p.stateTimer = kSweepTicks;
        return;
    }
    if (p.staffType == kStaffMechanic && p.staffTaskRide != kNoRide) {
        if (!RideDoorTile(p.staffTaskRide, &goalX, &goalY)) {
            p.staffTaskRide = kNoRide;
        } else if (std::abs(goalX - p.tileX) + std::abs(goalY - p.tileY) <= 32) {
            p.state = kStateStaffWorking;
            const bool inspecting = (p.stepsToGoal & kTaskInspect) != 0;
            p.stateTimer = inspecting ? kInspectTicks : kFixTicks;
            if (RideRecord* ride = RideGet(p.staffTaskRide))
                ride->mechanicStatus = inspecting ? kMechanicInspecting : kMechanicFixing;
            return;
        }
    }
    if (PersonWalkOn(e, goalX, goalY, AcceptStaffWay) < 0 && PersonCurrentElement(e) == nullptr) {
        // Nothing to walk on: the staff member waits where it stands.
        p.stateTimer = kSweepTicks;
        p.state = kStateStaffWorking;
    }
}

} // namespace

void StaffUpdate(Entity& e)
{
    EntityPerson& p = e.person;
    if (p.state == kStateStaffWorking) {
        if (p.stateTimer > 0) {
            --p.stateTimer;
            return;
        }
        FinishWork(e);
    }
    p.state = kStateStaffWalking;
    if (PersonStep(e))
        AtTileCentre(e);
}

uint16_t StaffCallMechanic(int rideIndex, bool inspect)
{
    int32_t x = 0;
    int32_t y = 0;
    if (!RideDoorTile(static_cast<uint8_t>(rideIndex), &x, &y))
        return kEntityIndexNull;
    Entity* best = nullptr;
    int bestDistance = 0x7FFFFFFF;
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        const EntityPerson& p = e.person;
        if (!IsStaff(e) || p.staffType != kStaffMechanic || p.staffTaskRide != kNoRide)
            return;
        if ((p.staffOrders & (inspect ? kOrderInspect : kOrderFix)) == 0)
            return;
        const int distance = std::abs(p.tileX - x) + std::abs(p.tileY - y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &e;
        }
    });
    if (best == nullptr)
        return kEntityIndexNull;
    best->person.staffTaskRide = static_cast<uint8_t>(rideIndex);
    best->person.stepsToGoal = inspect ? kTaskInspect : 0;
    return best->index;
}

bool StaffMechanicIsOnRide(uint16_t mechanic, int ride)
{
    const Entity* e = EntityGet(mechanic);
    return e != nullptr && IsStaff(*e) && e->person.staffType == kStaffMechanic && e->person.staffTaskRide == ride;
}

uint16_t StaffStatusText(const Entity& e)
{
    const EntityPerson& p = e.person;
    if (p.staffType == kStaffMechanic && p.staffTaskRide != kNoRide) {
        const RideRecord& ride = g_ParkState.park.rides[p.staffTaskRide];
        TextArgsSetUInt16(g_aTextArgs, 0, ride.name);
        TextArgsSetUInt16(g_aTextArgs, 2, ride.nameArguments[0]);
        TextArgsSetUInt16(g_aTextArgs, 4, ride.nameArguments[1]);
        if (p.state == kStateStaffWorking)
            return (p.stepsToGoal & kTaskInspect) != 0 ? kTextStatusFirst + 22 : kTextStatusFirst + 23;
        return kTextStatusFirst + 21;
    }
    switch (p.staffType) {
    case kStaffHandyman: return p.state == kStateStaffWorking ? kTextStatusFirst + 16 : kTextStatusFirst + 20;
    case 3: return kTextStatusFirst + 25;
    default: return kTextStatusFirst + 20;
    }
}

uint16_t StaffFindAt(int32_t, int32_t x, int32_t y)
{
    constexpr int kReach = 16;
    uint16_t found = kEntityIndexNull;
    int best = kReach + 1;
    if (!MapIsOnGrid(x, y))
        return found;
    EntityTileForEach(x, y, [&](const Entity& e) {
        if (!IsStaff(e))
            return;
        const int distance = std::max(std::abs(e.x - x), std::abs(e.y - y));
        if (distance < best) {
            best = distance;
            found = e.index;
        }
    });
    return found;
}
