// What staff do on their patrols. Every staff member walks the plain paths
// of its patrol area at random; a handyman also sweeps the queue lines off
// them (TurnIntoQueue). At each tile centre a handyman does the first
// of its duties that the tile calls for: sweeps up litter, empties a bin with
// anything in it, waters a dry flower bed on this tile or the next, mows long
// grass beside the path. A ride calls the nearest free mechanic by the paths
// whose patrol takes it in, else the nearest who can walk there at all; the
// mechanic takes the shortest way to the ride's exit (or entrance), in its
// patrol or out of it, and works there until the ride runs again. An entertainer stops
// to perform at every tile centre: the guests around it cheer up and those
// queuing there forget some of their wait. Security guards keep walking: a
// guest who sees one within two tiles does not break things (guest_paths.cpp).
#include <algorithm>
#include <cstdlib>

#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/people/guests.h"
#include "core/people/people_internal.h"
#include "core/people/staff.h"
#include "core/people/staff_patrol.h"
#include "core/park_state.h"
#include "core/rides/ride_record.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/text/text_format.h"
#include "core/world/effects.h"
#include "core/world/entrances.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"

namespace {

constexpr uint8_t kOrderSweep = 0x01;
constexpr uint8_t kOrderWater = 0x02;
constexpr uint8_t kOrderEmptyBins = 0x04;
constexpr uint8_t kOrderMow = 0x08;
constexpr uint8_t kOrderInspect = 0x01;
constexpr uint8_t kOrderFix = 0x02;
constexpr uint16_t kSweepTicks = 32;
constexpr uint16_t kEmptyBinTicks = 24;
constexpr uint16_t kWaterTicks = 40;
constexpr uint16_t kMowTicks = 48;
constexpr uint16_t kPerformTicks = 24;
constexpr uint16_t kFixTicks = 96;
constexpr uint16_t kInspectTicks = 48;
constexpr uint8_t kTaskInspect = 0x80; // in a mechanic's stepsToGoal: the call is an inspection
constexpr uint16_t kTextStatusFirst = 120;
constexpr uint8_t kBinEmpty = 0xFF;
constexpr uint8_t kGardenDry = 20;     // a flower bed this old is watered (it withers past 40)
constexpr uint8_t kGrassLong = 4;      // grass this long is mown (drawn as long grass from 4)
constexpr uint8_t kGrassLengthMask = 0x07;
constexpr uint8_t kCheer = 4;          // happiness an entertainer's act gives each guest around
constexpr uint8_t kQueueForgotten = 4; // needs steps of waiting an act takes off a queuing guest

constexpr uint8_t kActDone = 1; // an entertainer's sub-state after an act: it walks on from the next tile centre

bool AcceptStaffWay(const Entity&, const MapElement& m)
{
    return m.GetType() == MapElementType::Footpath && !PathIsQueue(m);
}

bool LitterOnTile(const Entity& e) { return EntityLitterOnTile(e.person.tileX, e.person.tileY) > 0; }

bool OnQueue(const Entity& e)
{
    const MapElement* here = PersonCurrentElement(e);
    return here != nullptr && here->GetType() == MapElementType::Footpath && PathIsQueue(*here);
}

// A handyman in a queue line walks it to its end and back out.
bool AcceptHandymanWay(const Entity& e, const MapElement& m)
{
    return m.GetType() == MapElementType::Footpath && (!PathIsQueue(m) || OnQueue(e));
}

// A handyman that sweeps turns into a queue line beside its path when the
// line's first tile is littered, and one time in four when it is not (the
// litter may lie further in): guests eat and feel sick while they wait, and
// no one else sweeps there. True when it turned in.
bool TurnIntoQueue(Entity& e)
{
    EntityPerson& p = e.person;
    if ((p.staffOrders & kOrderSweep) == 0 || OnQueue(e))
        return false;
    for (int d = 0; d < 4; ++d) {
        const int32_t x = p.tileX + kMapDirectionStepX[d];
        const int32_t y = p.tileY + kMapDirectionStepY[d];
        MapElement* next = PersonNeighbour(e, d);
        if (next == nullptr || next->GetType() != MapElementType::Footpath || !PathIsQueue(*next)
            || !PersonInPatrol(e, x, y))
            continue;
        if (EntityLitterOnTile(x, y) > 0 || (RandomNext() & 3) == 0) {
            PersonHeadTo(e, d, *next);
            return true;
        }
    }
    return false;
}

// How far a handyman looks along its ways for litter: the tiles it takes in,
// nearest first. Further off it walks on as its paths lead, and so comes by
// the flower beds, bins and grass of its patrol too.
constexpr int kLitterInSight = 256;

struct LitterSearch {
    const Entity* handyman;
    bool oldOnly;
    int looked;
    bool found;
    bool sawLitter; // a tile looked at held litter of the patrol (old or not)
};

// The search's goal for a handyman that sees nothing to sweep where it
// stands: the nearest littered tile of its patrol among those in sight, or
// with oldOnly the nearest whose litter is old.
bool LitterToSweep(void* context, int32_t x, int32_t y, uint8_t)
{
    LitterSearch& search = *static_cast<LitterSearch*>(context);
    if (++search.looked > kLitterInSight)
        return true; // out of sight: the search ends with nothing found
    if (EntityLitterOnTile(x, y) == 0 || !PersonInPatrol(*search.handyman, x, y))
        return false;
    search.sawLitter = true;
    search.found = !search.oldOnly || LitterOldOnTile(x, y);
    return search.found;
}

// A sweeping handyman makes for the nearest old litter in sight along its
// ways, else for the nearest litter; true when it saw some and took the first
// step there. Old first: where guests drop litter all day (by the gate, along
// the busy avenue) every handyman of the park kept sweeping the fresh pieces
// nearest it, while a side street's litter lay for months and took the park
// rating down by hundreds.
bool HeadForLitter(Entity& e)
{
    if ((e.person.staffOrders & kOrderSweep) == 0)
        return false;
    for (const bool oldOnly : {true, false}) {
        LitterSearch search = {&e, oldOnly, 0, false, false};
        const int step = PersonSearch(e, -1, AcceptHandymanWay, LitterToSweep, &search);
        MapElement* next = step >= 0 && search.found ? PersonNeighbour(e, step) : nullptr;
        if (next != nullptr) {
            PersonHeadTo(e, step, *next);
            return true;
        }
        // The search for any litter takes the same ways in the same order
        // and looks at the same tiles: with none littered among them it
        // would find nothing.
        if (!search.sawLitter)
            return false;
    }
    return false;
}

// The mechanic's work place: a tile next to the ride's door (the search's goal).
bool NextToDoor(void* context, int32_t x, int32_t y, uint8_t)
{
    const int32_t* door = static_cast<const int32_t*>(context);
    return std::abs(door[0] - x) + std::abs(door[1] - y) <= 32;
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
    if (p.staffType != kStaffEntertainer)
        p.subState = kTaskNone;
    p.stepsToGoal = 0;
    p.state = kStateStaffWalking;
}

void StartWork(EntityPerson& p, uint8_t task, uint16_t ticks)
{
    p.state = kStateStaffWorking;
    p.subState = task;
    p.stateTimer = ticks;
}

// A flower bed that wants water on the tile; null when none does.
MapElement* DryGarden(int32_t x, int32_t y)
{
    if (!MapIsOnGrid(x, y))
        return nullptr;
    return MapTileFind(x, y, [](const MapElement& m) {
        if (m.GetType() != MapElementType::SmallScenery || m.IsPreview() || SmallSceneryAgeOf(m) < kGardenDry)
            return false;
        const SmallSceneryObjectData* object = SmallSceneryObjectOf(SmallScenerySlot(m));
        return object != nullptr && (object->Flags() & kSmallSceneryWatered) != 0;
    });
}

// The surface of an open lawn beside the path whose grass is long; null
// otherwise. Land under a path, a gate or a building is no lawn, whatever
// length its grass was left at.
MapElement* LongGrass(int32_t x, int32_t y)
{
    MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface == nullptr || SurfaceTerrainStyle(*surface) != 0 || !SurfaceIsOwned(*surface) ||
        SurfaceWaterLevel(*surface) != 0 || (surface->data[2] & kGrassLengthMask) < kGrassLong ||
        LandIsCovered(x, y, *surface))
        return nullptr;
    return surface;
}

// The first duty of the handyman's orders that its tile calls for; true when it set to work.
bool HandymanWork(Entity& e)
{
    EntityPerson& p = e.person;
    if ((p.staffOrders & kOrderSweep) != 0 && LitterOnTile(e)) {
        LitterRemoveAtTile(p.tileX, p.tileY, e.z);
        ++p.staffTally[0];
        StartWork(p, kTaskSweep, kSweepTicks);
        return true;
    }
    MapElement* here = PersonCurrentElement(e);
    if ((p.staffOrders & kOrderEmptyBins) != 0 && here != nullptr && here->GetType() == MapElementType::Footpath &&
        !PathIsQueue(*here) && (PathElementAdditionFlags(*here) & kPathAdditionFlagStatus) != 0 &&
        here->data[3] != kBinEmpty) {
        here->data[3] = kBinEmpty;
        MapInvalidateTile(p.tileX, p.tileY);
        ++p.staffTally[1];
        StartWork(p, kTaskEmptyBin, kEmptyBinTicks);
        return true;
    }
    for (int d = -1; d < 4; ++d) {
        const int32_t x = p.tileX + (d < 0 ? 0 : kMapDirectionStepX[d]);
        const int32_t y = p.tileY + (d < 0 ? 0 : kMapDirectionStepY[d]);
        if ((p.staffOrders & kOrderWater) != 0) {
            if (MapElement* garden = DryGarden(x, y)) {
                garden->data[1] = 0;
                MapInvalidateTileHeights(x, y, garden->BaseZ(), garden->ClearanceZ(), ZoomFilter::Zoom0);
                ++p.staffTally[2];
                StartWork(p, kTaskWater, kWaterTicks);
                return true;
            }
        }
        if (d >= 0 && (p.staffOrders & kOrderMow) != 0) {
            if (MapElement* lawn = LongGrass(x, y)) {
                lawn->data[2] = static_cast<uint8_t>((lawn->data[2] & ~kGrassLengthMask) | kGrassLengthCut);
                MapInvalidateTile(x, y);
                ++p.staffTally[3];
                StartWork(p, kTaskMow, kMowTicks);
                return true;
            }
        }
    }
    return false;
}

// The act: every guest in the park on the entertainer's tile and the eight around it.
void Entertain(Entity& e)
{
    EntityPerson& p = e.person;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int32_t x = p.tileX + dx * 32;
            const int32_t y = p.tileY + dy * 32;
            if (!MapIsOnGrid(x, y))
                continue;
            EntityTileForEach(x, y, [](Entity& guest) {
                if (!IsGuest(guest) || guest.person.outsidePark != 0 || guest.x == kEntityLocationNull)
                    return;
                EntityPerson& g = guest.person;
                g.happiness = static_cast<uint8_t>(std::min(255, g.happiness + kCheer));
                if (g.state == kStateQueuing)
                    g.queueTime = static_cast<uint8_t>(std::max(0, g.queueTime - kQueueForgotten));
                if ((RandomNext() & 15) == 0)
                    GuestThink(guest, kThoughtEntertainersFun, 0);
            });
        }
    StartWork(p, kActDone, kPerformTicks);
}

void AtTileCentre(Entity& e)
{
    EntityPerson& p = e.person;
    int32_t goalX = -1;
    int32_t goalY = -1;
    if (p.staffType == kStaffHandyman && (HandymanWork(e) || TurnIntoQueue(e) || HeadForLitter(e)))
        return;
    if (p.staffType == kStaffEntertainer && p.subState != kActDone && PersonCurrentElement(e) != nullptr) {
        Entertain(e); // every other tile centre
        return;
    }
    p.subState = kTaskNone;
    if (p.staffType == kStaffMechanic && p.staffTaskRide != kNoRide) {
        int32_t door[2] = {0, 0};
        if (!RideDoorTile(p.staffTaskRide, &door[0], &door[1])) {
            p.staffTaskRide = kNoRide;
        } else if (NextToDoor(door, p.tileX, p.tileY, 0)) {
            p.state = kStateStaffWorking;
            const bool inspecting = (p.stepsToGoal & kTaskInspect) != 0;
            p.stateTimer = inspecting ? kInspectTicks : kFixTicks;
            if (RideRecord* ride = RideGet(p.staffTaskRide))
                ride->mechanicStatus = inspecting ? kMechanicInspecting : kMechanicFixing;
            return;
        } else {
            // On a call the mechanic takes the shortest way to the ride,
            // inside its patrol or not; with no way there (the paths
            // changed) it gives up the call, and the ride calls again.
            const int step = PersonSearch(e, -1, AcceptStaffWay, NextToDoor, door);
            MapElement* next = step >= 0 ? PersonNeighbour(e, step) : nullptr;
            if (next == nullptr) {
                p.staffTaskRide = kNoRide;
                p.stepsToGoal = 0;
            } else {
                PersonHeadTo(e, step, *next);
                return;
            }
        }
    }
    if (PersonWalkOn(e, goalX, goalY, p.staffType == kStaffHandyman ? AcceptHandymanWay : AcceptStaffWay) < 0
        && PersonCurrentElement(e) == nullptr) {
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

namespace {

// The free mechanics a call may go to, and what the search found of them.
struct CallSearch {
    static constexpr int kMost = 64;
    uint16_t mechanics[kMost];
    bool covers[kMost]; // its patrol takes in the ride's door (or it has none)
    int count = 0;
    int nearest = -1;        // of them all, by the way
    int nearestCovering = -1;
};

bool FindCalledMechanic(void* context, int32_t x, int32_t y, uint8_t height)
{
    CallSearch& search = *static_cast<CallSearch*>(context);
    for (int i = 0; i < search.count; ++i) {
        const Entity* e = EntityGet(search.mechanics[i]);
        if (e == nullptr || e->person.tileX != x || e->person.tileY != y || e->person.tileHeight != height)
            continue;
        if (search.nearest < 0)
            search.nearest = i;
        if (search.covers[i]) {
            search.nearestCovering = i;
            return true;
        }
    }
    return false;
}

} // namespace

uint16_t StaffCallMechanic(int rideIndex, bool inspect)
{
    int32_t x = 0;
    int32_t y = 0;
    if (!RideDoorTile(static_cast<uint8_t>(rideIndex), &x, &y))
        return kEntityIndexNull;
    CallSearch search;
    EntityPersonsForEach([&](Entity& e) {
        const EntityPerson& p = e.person;
        if (!IsStaff(e) || p.staffType != kStaffMechanic || p.staffTaskRide != kNoRide || e.x == kEntityLocationNull
            || (p.staffOrders & (inspect ? kOrderInspect : kOrderFix)) == 0 || search.count == CallSearch::kMost)
            return;
        search.covers[search.count] = PersonInPatrol(e, x, y);
        search.mechanics[search.count++] = e.index;
    });
    if (search.count == 0)
        return kEntityIndexNull;
    // The nearest by the paths from the ride's door whose patrol takes the
    // ride in; when none does, the nearest who can walk there at all.
    const MapElement* door = MapTileFind(x, y, [rideIndex](const MapElement& m) {
        return m.GetType() == MapElementType::Entrance && m.data[0] != kEntranceKindPark && m.data[3] == rideIndex;
    });
    if (door == nullptr)
        return kEntityIndexNull;
    Entity walker{};
    walker.type = static_cast<uint8_t>(EntityType::Person);
    walker.personType = kPersonStaff;
    walker.person.tileX = static_cast<int16_t>(x);
    walker.person.tileY = static_cast<int16_t>(y);
    walker.person.tileHeight = door->baseHeight;
    walker.person.staffNumber = 0xFF;
    PersonSearch(walker, -1, AcceptStaffWay, FindCalledMechanic, &search);
    const int chosen = search.nearestCovering >= 0 ? search.nearestCovering : search.nearest;
    if (chosen < 0)
        return kEntityIndexNull;
    Entity* best = EntityGet(search.mechanics[chosen]);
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
    // Sweeping, emptying a bin, watering, mowing; walking is patrolling.
    constexpr uint16_t kHandymanTaskText[] = {kTextStatusFirst + 20, kTextStatusFirst + 16, kTextStatusFirst + 17,
                                              kTextStatusFirst + 19, kTextStatusFirst + 18};
    switch (p.staffType) {
    case kStaffHandyman:
        return p.state == kStateStaffWorking && p.subState <= kTaskMow ? kHandymanTaskText[p.subState]
                                                                        : kTextStatusFirst + 20;
    case kStaffEntertainer: return kTextStatusFirst + 25;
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

uint16_t StaffFindAtPatrolPoint(int32_t staffType, int32_t x, int32_t y)
{
    uint16_t found[2] = {kEntityIndexNull, kEntityIndexNull}; // covering the point, any
    int best[2] = {0x7FFFFFFF, 0x7FFFFFFF};
    EntityPersonsForEach([&](const Entity& e) {
        if (!IsStaff(e) || e.person.staffType != staffType || e.x == kEntityLocationNull)
            return;
        const int distance = std::abs(e.x - x) + std::abs(e.y - y);
        // Only a patrol area drawn on the map covers a point; without one a member goes anywhere.
        const StaffPatrolData& patrols = g_ParkState.park.staffPatrols;
        const uint8_t number = e.person.staffNumber;
        const bool covers = number < kStaffPatrolCapacity && (patrols.staffFlags[number] & kStaffFlagHasPatrol) != 0 &&
                            StaffPatrolMapTest(patrols.staff[number], x, y);
        for (int kind = covers ? 0 : 1; kind < 2; ++kind)
            if (distance < best[kind]) {
                best[kind] = distance;
                found[kind] = e.index;
            }
    });
    return found[0] != kEntityIndexNull ? found[0] : found[1];
}

uint16_t StaffFindMechanicForRide(int ride)
{
    uint16_t found = kEntityIndexNull;
    EntityPersonsForEach([&](const Entity& e) {
        if (found == kEntityIndexNull && IsStaff(e) && e.person.staffType == kStaffMechanic &&
            e.person.staffTaskRide == ride)
            found = e.index;
    });
    return found;
}
