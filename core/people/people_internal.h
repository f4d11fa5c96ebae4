// What the person files share: states, thought kinds, the walking helpers
// and the per-concern update functions that PersonsUpdate dispatches to.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/base/random.h"
#include "core/park/finance.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/rides/items.h"
#include "core/rides/ride_record.h"
#include "core/rides/rides.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/paths.h"

struct MapElement;
struct RideRecord;

constexpr uint8_t kPersonGuest = 0;
constexpr uint8_t kPersonStaff = 1;

// Staff types (the staffType byte).
constexpr uint8_t kStaffHandyman = 0;
constexpr uint8_t kStaffMechanic = 1;
constexpr uint8_t kStaffSecurity = 2;
constexpr uint8_t kStaffEntertainer = 3;

// A handyman's task, kept in the sub-state while it works (the status line
// and its picture read it).
enum HandymanTask : uint8_t { kTaskNone = 0, kTaskSweep, kTaskEmptyBin, kTaskWater, kTaskMow };

// Person states (the state byte).
constexpr uint8_t kStateWalking = 0;
constexpr uint8_t kStateLeavingPark = 1;
constexpr uint8_t kStateQueuing = 2;
constexpr uint8_t kStateEnteringRide = 3;
constexpr uint8_t kStateOnRide = 4;
constexpr uint8_t kStateStaffWalking = 5;
constexpr uint8_t kStateLeavingRide = 6;
constexpr uint8_t kStateStepOffRide = 7;
constexpr uint8_t kStateBuying = 8;
constexpr uint8_t kStatePickedUp = 9;    // carried by the player, off the map
constexpr uint8_t kStateEnteringPark = 13;
constexpr uint8_t kStateStaffWorking = 18;
// A guest entering a ride first waits on the entrance for a seat; it still
// heads its queue there.
constexpr uint8_t kSubWaitForSeat = 0;

// Of the items a guest carries (bit k of itemsCarried, items 0-31).
inline bool Carries(const EntityPerson& p, uint8_t item)
{
    return (p.itemsCarried & (1u << item)) != 0;
}
constexpr uint8_t kNoRide = 255;
constexpr uint8_t kActionNone = 255;
constexpr int kTileCentre = 16;

// Thought kinds (text 1480 + kind).
enum ThoughtKind : uint8_t {
    kThoughtTooExpensive = 0,
    kThoughtNoMoney = 1,
    kThoughtSick = 2,
    kThoughtVerySick = 3,
    kThoughtMoreThrilling = 4,
    kThoughtTooIntense = 5,
    kThoughtNotPayingForItem = 8,
    kThoughtGoHome = 9,
    kThoughtGoodValue = 10,       // an item
    kThoughtCantAffordItem = 12,
    kThoughtLost = 16,
    kThoughtWasGreat = 17,
    kThoughtQueuingForAges = 18,
    kThoughtTired = 19,
    kThoughtHungry = 20,
    kThoughtThirsty = 21,
    kThoughtToilet = 22,
    kThoughtCantFind = 23,        // a ride or stall: no way by the paths leads to it
    kThoughtNotWhileRaining = 25,
    kThoughtLitter = 26,
    kThoughtPathsDisgusting = 31,
    kThoughtVandalism = 33,
    kThoughtSceneryBeautiful = 34,
    kThoughtCleanAndTidy = 35,
    kThoughtGoOnAgain = 39,
    kThoughtGoOn = 40,
    kThoughtRideGoodValue = 43,
    kThoughtParkGoodValue = 44,
    kThoughtParkExpensive = 45,
    kThoughtWantOff = 28,         // a ride: held aboard
    kThoughtWantOut = 29,         // a ride: held behind its doors
    kThoughtNotSafe = 30,         // a ride
    kThoughtUmbrella = 46,
    kThoughtHot = 47,
    kThoughtGreatTime = 48,
    kThoughtBrokenDown = 42,
    kThoughtRunningOutOfMoney = 53,
    kThoughtSickAfter = 56,
    kThoughtGuardsSafe = 57,
    kThoughtEntertainersFun = 58,
    kThoughtMoreBins = 60,
    kThoughtLineTooLong = 55,     // a ride: its line was full to where it starts
    kThoughtNeedCashMachine = 61,
    kThoughtDelicious = 63,
    kThoughtRefreshing = 64,
    kThoughtNone = 255,
};
constexpr int kThoughtKindCount = 66; // texts 1480-1545

inline bool IsGuest(const Entity& e)
{
    return e.type == static_cast<uint8_t>(EntityType::Person) && e.personType == kPersonGuest;
}
inline bool IsStaff(const Entity& e)
{
    return e.type == static_cast<uint8_t>(EntityType::Person) && e.personType == kPersonStaff;
}

// ---- Walking (guest_walk.cpp) -------------------------------------------------------------
// The step of PersonStep onto (x, y) of a sloped path, at the slope's height.
void PersonStepOnSlope(Entity& e, int32_t x, int32_t y);
// One step toward the destination; true when the person stands at it.
// Inline: every walking person takes one a tick.
inline bool PersonStep(Entity& e)
{
    const EntityPerson& p = e.person;
    if (e.x == kEntityLocationNull)
        return false;
    const int dx = p.destinationX - e.x;
    const int dy = p.destinationY - e.y;
    if (std::abs(dx) <= p.destinationTolerance && std::abs(dy) <= p.destinationTolerance)
        return true;
    int32_t x = e.x;
    int32_t y = e.y;
    if (dx != 0)
        x += dx > 0 ? 1 : -1;
    if (dy != 0)
        y += dy > 0 ? 1 : -1;
    if ((p.pathByte4 & kPathSloped) != 0)
        PersonStepOnSlope(e, x, y);
    else
        EntityStepTo(e, x, y, p.tileHeight * 8);
    return false;
}
// The first element on the tile beside the person's stored tile in direction
// d, within two height steps of its own, that is not a preview and that
// match(element) takes; null when none or off the map. The match (a test
// without side effects, as of the element's type) is asked first: it turns
// most elements away at once.
template <typename Match>
MapElement* PersonFindBeside(const EntityPerson& p, int direction, Match match)
{
    const int32_t x = p.tileX + kMapDirectionStepX[direction];
    const int32_t y = p.tileY + kMapDirectionStepY[direction];
    if (!MapIsOnGrid(x, y))
        return nullptr;
    const int height = p.tileHeight;
    return MapTileFind(x, y, [height, &match](const MapElement& m) {
        return match(m) && !m.IsPreview() && std::abs(m.baseHeight - height) <= 2;
    });
}
// A tile's run read a word of each element at a time, two elements to a
// bound check, for the questions a tile centre asks of every element of a
// run: its first four bytes (type and direction, flags, base and clearance
// heights, as one little-endian word) or all eight. Bounded as MapTileFind:
// the run ends at its last-of-tile element, or at the store's end in a
// damaged store.
constexpr uint32_t kRunHeadTypeShift = 2;
constexpr uint32_t kRunHeadTypeMask = 0x3Cu;     // byte 0 bits 2-5
constexpr uint32_t kRunHeadPreview = 0x1000u;    // byte 1 bit 4
constexpr uint32_t kRunHeadLastOfTile = 0x8000u; // byte 1 bit 7
static_assert(sizeof(MapElement) == sizeof(uint64_t));
template <typename Word>
inline Word RunWord(const MapElement& m)
{
    static_assert(sizeof(Word) == 4 || sizeof(Word) == 8);
    Word word;
    __builtin_memcpy(&word, &m, sizeof word);
    return word;
}
inline uint32_t RunHead(const MapElement& m) { return RunWord<uint32_t>(m); }
// The element whose eight bytes a word holds, for the rare element that
// asks the whole test of an element.
inline MapElement RunElementOf(uint64_t word)
{
    MapElement m;
    __builtin_memcpy(&m, &word, sizeof m);
    return m;
}
// The end of the element store, where a run of a damaged store ends at the latest.
inline const MapElement* RunStoreEnd() { return g_pElementStoreBase + kMapElementStoreSlots; }
// The first element of the run from first that stop(word) takes, asked of
// the elements in order; null when none. Element is MapElement or const MapElement.
template <typename Word, typename Element, typename Stop>
[[gnu::always_inline]] inline Element* RunFind(Element* first, const MapElement* end, Stop stop)
{
    Element* element = first;
    for (; element + 1 < end; element += 2) {
        const Word a = RunWord<Word>(element[0]);
        if (stop(a))
            return element;
        if ((a & kRunHeadLastOfTile) != 0)
            return nullptr;
        const Word b = RunWord<Word>(element[1]);
        if (stop(b))
            return element + 1;
        if ((b & kRunHeadLastOfTile) != 0)
            return nullptr;
    }
    return element < end && stop(RunWord<Word>(*element)) ? element : nullptr;
}
// The same by the first four bytes.
template <typename Stop>
const MapElement* RunFindHead(const MapElement* first, const MapElement* end, Stop stop)
{
    return RunFind<uint32_t>(first, end, stop);
}
// The first element of a run within two height steps of height of the type
// that want gives (its type bits of byte 0, as a run head holds them) and not
// a preview: what PersonFindBeside finds for a test of the type alone.
inline const MapElement* RunFindTypeNear(const MapElement* first, const MapElement* end, uint32_t want, int height)
{
    const uint32_t low = static_cast<uint32_t>(height) - 2u;
    return RunFindHead(first, end, [want, low](uint32_t head) {
        return (head & (kRunHeadTypeMask | kRunHeadPreview)) == want && ((head >> 16) & 0xFFu) - low <= 4u;
    });
}
constexpr uint32_t RunHeadOfType(MapElementType type) { return static_cast<uint32_t>(type) << kRunHeadTypeShift; }
// The first elements of the runs of the tiles (dx, dy) tiles from (x, y),
// dx and dy each -1 to 1, as MapGetFirstElement gives them: nine entries,
// row by row from (-1, -1); null off the grid. The tile table is read at
// its offsets from (x, y)'s own entry.
struct TileRunsAround {
    const MapElement* run[3][3]; // [dy + 1][dx + 1]
};
[[gnu::always_inline]] inline void TileRunsAroundRead(int32_t x, int32_t y, TileRunsAround* around)
{
    if (!MapIsOnGrid(x, y)) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                around->run[dy + 1][dx + 1] = MapGetFirstElement(x + dx * 32, y + dy * 32);
        return;
    }
    MapElement* const* const at = &g_apMapTiles[MapTileIndex(x, y)];
    const bool west = x >= 32;
    const bool east = x < kMapUnitsEnd - 32;
    const bool north = y >= 32;
    const bool south = y < kMapUnitsEnd - 32;
#pragma GCC unroll 3
    for (int dy = -1; dy <= 1; ++dy) {
        const bool row = dy < 0 ? north : (dy > 0 ? south : true);
#pragma GCC unroll 3
        for (int dx = -1; dx <= 1; ++dx) {
            const bool column = dx < 0 ? west : (dx > 0 ? east : true);
            around->run[dy + 1][dx + 1] = row && column ? at[dy * kMapTilesPerSide + dx] : nullptr;
        }
    }
}
// The same for the four tiles beside (x, y), by direction (kMapDirectionStepX/Y).
inline void TileRunsBesideRead(int32_t x, int32_t y, const MapElement* beside[4])
{
    if (!MapIsOnGrid(x, y)) {
        for (int d = 0; d < 4; ++d)
            beside[d] = MapGetFirstElement(x + kMapDirectionStepX[d], y + kMapDirectionStepY[d]);
        return;
    }
    MapElement* const* const at = &g_apMapTiles[MapTileIndex(x, y)];
    static_assert(kMapDirectionStepX[0] == -32 && kMapDirectionStepY[0] == 0 && kMapDirectionStepX[1] == 0
                  && kMapDirectionStepY[1] == 32 && kMapDirectionStepX[2] == 32 && kMapDirectionStepY[2] == 0
                  && kMapDirectionStepX[3] == 0 && kMapDirectionStepY[3] == -32);
    beside[0] = x >= 32 ? at[-1] : nullptr;
    beside[1] = y < kMapUnitsEnd - 32 ? at[kMapTilesPerSide] : nullptr;
    beside[2] = x < kMapUnitsEnd - 32 ? at[1] : nullptr;
    beside[3] = y >= 32 ? at[-kMapTilesPerSide] : nullptr;
}
// Small and large scenery (not previews) in the run from first; 0 for null.
inline int RunSceneryCount(const MapElement* first, const MapElement* end)
{
    if (first == nullptr)
        return 0;
    int count = 0;
    RunFindHead(first, end, [&count](uint32_t head) {
        const uint32_t kind = head & (kRunHeadTypeMask | kRunHeadPreview);
        count += (kind == RunHeadOfType(MapElementType::SmallScenery)) + (kind == RunHeadOfType(MapElementType::LargeScenery));
        return false;
    });
    return count;
}
// Heads for the centre of the neighbouring tile in direction d, on the
// walkable element found there. Inline: every tile centre's walk takes it.
inline void PersonHeadTo(Entity& e, int direction, const MapElement& next)
{
    EntityPerson& p = e.person;
    p.tileX = static_cast<int16_t>(p.tileX + kMapDirectionStepX[direction]);
    p.tileY = static_cast<int16_t>(p.tileY + kMapDirectionStepY[direction]);
    p.tileHeight = next.baseHeight;
    p.pathByte4 = next.GetType() == MapElementType::Footpath ? next.data[0] : 0;
    p.destinationX = static_cast<int16_t>(p.tileX + kTileCentre);
    p.destinationY = static_cast<int16_t>(p.tileY + kTileCentre);
    p.destinationTolerance = 0;
    p.direction = static_cast<uint8_t>(direction);
    p.nextDirection = static_cast<uint8_t>(direction);
    e.spriteDirection = static_cast<uint8_t>(direction * 8);
}
// The walkable element on the person's tile (path or entrance at its height); null when none.
MapElement* PersonCurrentElement(const Entity& e);
// The walkable element reached from the person's tile in direction d; null when none.
MapElement* PersonNeighbour(const Entity& e, int direction);
// The same from here, the person's current element as PersonCurrentElement
// found it: a walk that asks all four ways finds its own tile's element once.
MapElement* PersonNeighbour(const Entity& e, const MapElement* here, int direction);
// The ways on from a person's tile centre, each neighbouring tile's
// elements read once however many questions the centre asks of them.
// Its answers hold while the map does not change.
struct PersonAround {
    MapElement* way[4];   // PersonNeighbour(e, here, d)
    uint8_t ways;         // bit d: way[d] is not null
    uint8_t wayIsCurrent; // bit d: way[d] is what PersonCurrentElement finds once the person heads there
    uint8_t plainPaths;   // bit d: way[d] is a path and no queue (PathIsQueue)
};
void PersonLookAround(const Entity& e, const MapElement* here, PersonAround* around);
// Chooses a way on from the tile centre toward (goalX, goalY), or at random
// with goalX < 0; accept(element, direction) filters the neighbours. Returns
// the direction taken, or -1 when the person stays (it then turns round
// when it can).
using NeighbourFilter = bool (*)(const Entity& e, const MapElement& element);
int PersonWalkOn(Entity& e, int32_t goalX, int32_t goalY, NeighbourFilter accept);
// The same from here, the person's current element as PersonCurrentElement
// finds it: a tile centre that has found it already does not find it again.
int PersonWalkOn(Entity& e, const MapElement* here, int32_t goalX, int32_t goalY, NeighbourFilter accept);
// The same among the ways PersonLookAround found from here.
int PersonWalkOn(Entity& e, const PersonAround& around, int32_t goalX, int32_t goalY, NeighbourFilter accept);
bool PersonInPatrol(const Entity& e, int32_t x, int32_t y);
// The set bits of a four-bit mask of directions.
inline constexpr uint8_t kPersonWayCount[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
// The same among the ways of around that are set in accepted (bit d for
// way[d]), which the filter took already. Inline: the tile centre's walk
// takes it, and the filter's mask stays in registers.
[[gnu::always_inline]] inline int PersonWalkAmong(Entity& e, const PersonAround& around, uint8_t accepted, int32_t goalX, int32_t goalY)
{
    EntityPerson& p = e.person;
    if (IsStaff(e)) {
        uint8_t inPatrol = accepted;
        for (uint8_t w = accepted; w != 0; w = static_cast<uint8_t>(w & (w - 1))) {
            const int d = __builtin_ctz(w);
            if (!PersonInPatrol(e, p.tileX + kMapDirectionStepX[d], p.tileY + kMapDirectionStepY[d]))
                inPatrol = static_cast<uint8_t>(inPatrol & ~(1 << d));
        }
        // A member with no way on inside its patrol (placed or hired outside
        // it, or the area drawn elsewhere) walks on where its paths lead
        // until it comes in, rather than standing still for good.
        if (inPatrol != 0)
            accepted = inPatrol;
    }
    if (accepted == 0)
        return -1;
    // The options are the accepted directions in rising order; option i is
    // the i-th of them.
    const int count = kPersonWayCount[accepted & 0x0F];
    const int back = p.direction ^ 2;
    const uint32_t r = RandomNext();
    int chosen = -1;
    if (count == 1) {
        chosen = __builtin_ctz(accepted);
    } else if (goalX >= 0 && (r & 7) != 0) {
        // The nearest of the options, a tie going to a later one by its own
        // random bit (option i's is bit 8 + i). Which way wins is as random
        // as the guests' ways, so the four directions are weighed without a
        // branch: each distance, each comparison and each take is a select.
        const int dx = p.tileX - goalX;
        const int dy = p.tileY - goalY;
        static_assert(kMapDirectionStepX[0] == -32 && kMapDirectionStepY[1] == 32 && kMapDirectionStepX[2] == 32
                      && kMapDirectionStepY[3] == -32);
        const int dist[4] = {std::abs(dx - 32) + std::abs(dy), std::abs(dx) + std::abs(dy + 32),
                             std::abs(dx + 32) + std::abs(dy), std::abs(dx) + std::abs(dy - 32)};
        int best = 0x7FFFFFFF;
        uint32_t tie = r >> 8; // the next option's bit in bit 0
        chosen = 0;
#pragma GCC unroll 4
        for (int d = 0; d < 4; ++d) {
            const uint32_t option = accepted >> d & 1u;
            const uint32_t take = option & (static_cast<uint32_t>(dist[d] < best) | (static_cast<uint32_t>(dist[d] == best) & tie));
            best = take != 0 ? dist[d] : best;
            chosen = take != 0 ? d : chosen;
            tie >>= option;
        }
    } else {
        // Wander: any way but back (one at least, as count is two or more),
        // the remainder by each count's own divisor, a multiply.
        const uint8_t ahead = static_cast<uint8_t>(accepted & ~(1 << back));
        const uint32_t forward = kPersonWayCount[ahead & 0x0F];
        const uint32_t draw = r >> 8;
        uint32_t pick = forward == 1 ? 0 : (forward == 2 ? draw % 2 : (forward == 3 ? draw % 3 : draw % 4));
        uint8_t w = ahead;
        for (; pick > 0; --pick)
            w = static_cast<uint8_t>(w & (w - 1));
        chosen = __builtin_ctz(w);
    }
    PersonHeadTo(e, chosen, *around.way[chosen]);
    return chosen;
}
// The ways of around set in asked (bit d for way[d]) that accept(e, element)
// takes, as a NeighbourFilter would answer.
template <typename Accept>
[[gnu::always_inline]] inline uint8_t PersonWaysAccepted(const Entity& e, const PersonAround& around, uint8_t asked, Accept accept)
{
    uint8_t accepted = 0;
    for (uint8_t w = asked; w != 0; w = static_cast<uint8_t>(w & (w - 1))) {
        const int d = __builtin_ctz(w);
        if (accept(e, static_cast<const MapElement&>(*around.way[d])))
            accepted = static_cast<uint8_t>(accepted | 1 << d);
    }
    return accepted;
}
// PersonWalkOn with a filter the caller's compiler sees: accept(e, element)
// as a NeighbourFilter would answer it.
template <typename Accept>
inline int PersonWalkOnThrough(Entity& e, const PersonAround& around, int32_t goalX, int32_t goalY, Accept accept)
{
    return PersonWalkAmong(e, around, PersonWaysAccepted(e, around, around.ways, accept), goalX, goalY);
}
// Breadth-first over the walkable elements accept lets the walker (a person,
// or a record standing for one) step onto, from its stored tile (toward
// firstDirection only, or -1 any way), each tile once and at most
// kPersonSearchLimit tiles: visit(context, x, y, height) for each tile
// reached, nearest first, until it answers true. Returns the direction of
// the first step of the way to that tile, or -1 when none was found.
constexpr int kPersonSearchLimit = 4096;
// Whether a tile lies on the map's outer usable ring, where guests arrive.
bool TileOnMapEdge(int32_t tileX, int32_t tileY);
using SearchVisit = bool (*)(void* context, int32_t x, int32_t y, uint8_t height);
int PersonSearch(const Entity& walker, int firstDirection, NeighbourFilter accept, SearchVisit visit, void* context);

// ---- Creation and trails (guests.cpp) --------------------------------------------------------
// Fills the person record of a new entity and puts it on the person list at (x, y, z).
void PersonInitCommon(Entity& e, uint8_t personType, int32_t x, int32_t y, int32_t z);
// A person's trail record; a record past the table's end has the spare last one.
inline size_t PersonTrailSlotOf(const Entity& e)
{
    const uint16_t index = e.index;
    return index < kPeepTrailRecords ? index : kPeepTrailRecords;
}
inline PeepTrailRecord& PersonTrailOf(const Entity& e)
{
    return g_aPeepTrails[PersonTrailSlotOf(e)];
}
// Where each trail's next push writes, as the last push left it: only a
// hint of the line to fetch ahead of the push (a trail that a load, a reset
// or a clear wrote since then fetches a line for nothing).
extern uint8_t g_aPersonTrailNext[kPeepTrailRecords + 1];
// The tile the person stepped onto. Inline: every tile centre's walk pushes one.
inline void PersonTrailPush(const Entity& e)
{
    PeepTrailRecord& trail = PersonTrailOf(e);
    constexpr uint8_t kEntries = kPeepTrailPositions / 2;
    if (trail.writeIndex >= kEntries || trail.readIndex >= kEntries)
        trail.readIndex = trail.writeIndex = 0;
    trail.positions[trail.writeIndex * 2] = static_cast<uint8_t>(e.person.tileX >> 5);
    trail.positions[trail.writeIndex * 2 + 1] = static_cast<uint8_t>(e.person.tileY >> 5);
    // Both indexes lie below kEntries here: one on wraps at it.
    const auto next = [](uint8_t index) { return static_cast<uint8_t>(index + 1 == kEntries ? 0 : index + 1); };
    trail.writeIndex = next(trail.writeIndex);
    if (trail.writeIndex == trail.readIndex)
        trail.readIndex = next(trail.readIndex);
    g_aPersonTrailNext[PersonTrailSlotOf(e)] = trail.writeIndex;
}
// A crowd's trails lie far out of the caches, and a tile centre chooses its
// way before it pushes: it asks for the lines the push writes as it
// arrives, its indexes' and the one where its last push left off.
void PersonTrailPrefetch(const Entity& e);

// ---- Guests ------------------------------------------------------------------------------
void GuestUpdate(Entity& e);
void GuestThink(Entity& e, uint8_t kind, uint8_t argument);
void GuestNeedsStep(Entity& e);       // every kNeedsStepTicks (guest_needs.cpp)
constexpr int kNeedsStepTicks = 128;
// The guest's needs step falls in this tick (before its state's part).
inline bool GuestNeedsStepDue(const Entity& e)
{
    return e.person.outsidePark == 0 && ((g_uScenarioTicks + e.index) % kNeedsStepTicks) == 0;
}
// The ticks after `now` before the guest's next needs step (as GuestNeedsStepDue finds it).
inline uint32_t GuestTicksBeforeNeedsStep(const Entity& e, uint32_t now)
{
    return kNeedsStepTicks - 1 - (now + e.index) % kNeedsStepTicks;
}
// The states whose tick is a walk from tile centre to tile centre.
inline bool GuestWalks(uint8_t state)
{
    return state == kStateWalking || state == kStateLeavingPark || state == kStateEnteringPark
           || state == kStateLeavingRide;
}
// Most guests' tick: a walking guest between two tile centres, whose needs
// step is not due, takes its step and does nothing else; true then (and
// for one off the map, which does nothing). False, the guest untouched,
// for every other tick: GuestUpdate's whole tick follows.
inline bool GuestStepOnly(Entity& e)
{
    return IsGuest(e) && GuestWalks(e.person.state) && !GuestNeedsStepDue(e) && !PersonStep(e);
}
// After the step GuestStepOnly took in tick `now`: the ticks up to the
// guest's next event are planned as plain steps (EntityWalkPlan), the event
// being its arrival or its needs step, whichever comes first; a step into
// another square on the way is the pass's (guest_walk.cpp).
void GuestWalkPlan(Entity& e, uint32_t now);
// A planned walker stepped as before takes the plain step its plan holds
// (with QUARNBY_WALK_CHECK: EntityWalkPass).
void GuestWalkCheckStep(Entity& e);
// A need at or above this presses: the guest looks for its remedy, and a
// pressing nausea shows in its face and its walk.
constexpr uint8_t kNeedPressing = 180;
inline bool GuestNauseaShows(uint8_t nausea) { return nausea >= kNeedPressing; }
inline bool GuestFeelsSick(const EntityPerson& p) { return GuestNauseaShows(p.nausea); }
void GuestStartLeaving(Entity& e);
void GuestRemove(Entity& e);
// guest_rides.cpp
void GuestRidesPrepare(); // once per tick before the persons: the open rides
bool GuestCashMachineOpen(); // the park has an open cash machine (as GuestRidesPrepare found)
// What GuestRidesPrepare found of the open rides for the guests' money: an
// open cash machine, and the cheapest ride, meal or drink (-1 when none is open).
extern bool g_bGuestCashMachineOpen;
extern int32_t g_iGuestCheapestPrice;
constexpr int32_t kGuestCashLow = 100; // tenths: a guest with less is running out of money
bool GuestLowOnCash(const EntityPerson& p); // in a park with money
// personFlags bits of ours (bits 3 and 9 belong to the lists).
constexpr uint16_t kPersonFlagCashTaken = 0x0010;  // took money from a cash machine this visit
constexpr uint16_t kPersonFlagParkJudged = 0x0020; // has thought about the park's value for money
// In a park with money: none left, or too little for the cheapest open ride,
// meal or drink (as GuestRidesPrepare found) and no cash machine to use.
// Inline: every tile centre asks it.
inline bool GuestOutOfMoney(const EntityPerson& p)
{
    if ((g_uParkFlags & kParkFlagNoMoney) != 0 || (g_bGuestCashMachineOpen && (p.personFlags & kPersonFlagCashTaken) == 0))
        return false; // it can take out more
    // Nothing left, or what is left pays for no ride, meal or drink.
    return p.cash <= 0 || (g_iGuestCheapestPrice >= 0 && p.cash < g_iGuestCheapestPrice);
}
// What ends a visit (the pacing of guest_needs.cpp): unhappiness, exhaustion,
// money that buys nothing more, or its whole length.
constexpr uint8_t kGuestUnhappy = 40;
constexpr uint8_t kGuestExhausted = 40;
constexpr uint16_t kGuestLongestVisit = 1536; // needs steps: twelve months of 128 steps, a game year and a half
constexpr uint16_t kGuestVisitSpread = 255;   // up to two months more, each guest its own share by its number
// Inline: every tile centre on a plain path asks it.
inline bool GuestWantsToLeave(const Entity& e)
{
    const EntityPerson& p = e.person;
    return p.happiness < kGuestUnhappy || p.energy < kGuestExhausted || GuestOutOfMoney(p)
        || p.timeInPark >= kGuestLongestVisit + (e.index & kGuestVisitSpread);
}
// A ride that exists, stands open and has not broken down.
// Its three tests without a branch between them: a tile centre asks it of
// the goals of guests who come in any order.
inline bool GuestRideUsable(const RideRecord& ride)
{
    return static_cast<bool>(static_cast<unsigned>(RideExists(ride)) & static_cast<unsigned>(ride.status == kRideStatusOpen)
                             & static_cast<unsigned>((ride.lifecycleFlags & kRideFlagBrokenDown) == 0));
}
// Open and running; inline: every tile centre of a guest with a goal asks it.
inline bool GuestRideStillOpen(uint8_t ride)
{
    return ride < kRideCapacity && GuestRideUsable(g_ParkState.park.rides[ride]);
}
// Needs steps (about 2,000 ticks) in a queue before the wait feels long: from
// then on it wears the guest's mood down a point a step.
constexpr uint8_t kQueueLong = 16;
// A guest waits in line until its wait passes its patience: the wait that
// feels long and a quarter of its happiness, which that wait wears down
// (a content guest of 192 gives up after some 55 steps, 7,000 ticks; an
// unhappy one sooner). A line moves well within it (the parks' waits are a
// few steps): only one that stands still, or hardly moves, is given up.
inline bool GuestOutOfPatience(const EntityPerson& p)
{
    return p.queueTime >= kQueueLong + p.happiness / 4;
}
void GuestChooseGoal(Entity& e);
// The tile a guest walks to for a ride: the entrance of the ride's first
// station that has one, else its first station's start; false when it has
// neither, or for no ride. Inline, and its choice made without a branch:
// every tile centre of a guest with a goal asks it, of rides (with
// entrances) and stalls (without) alike.
inline bool GuestRideGoalTile(uint8_t rideIndex, int32_t* x, int32_t* y)
{
    if (rideIndex == kNoRide)
        return false;
    const RideRecord& ride = g_ParkState.park.rides[rideIndex];
    // The four entrances in one read: the lowest station whose entrance is
    // not null holds the lowest zero bit; with none, the last (null) one is
    // read, and the start is taken.
    static_assert(kRideStationCount == 4 && kRideTileNull == 0xFFFF && std::endian::native == std::endian::little);
    uint64_t entrances;
    __builtin_memcpy(&entrances, ride.stationEntrances, sizeof entrances);
    const unsigned lowest = static_cast<unsigned>(__builtin_ctzll(~entrances | uint64_t{1} << 63)) & ~15u;
    const uint32_t entrance = static_cast<uint16_t>(entrances >> lowest);
    const uint32_t none = 0u - static_cast<uint32_t>(entrance == kRideTileNull); // all ones when no entrance
    const uint32_t tile = (entrance & ~none) | (ride.stationStarts[0] & none);
    if (tile == kRideTileNull)
        return false;
    *x = (tile & 0xFF) * 32;
    *y = (tile >> 8) * 32;
    return true;
}
void GuestJoinQueue(Entity& e, uint8_t ride, int station);
// A guest in line: queuing, or waiting at the entrance for a seat.
inline bool GuestInLine(const EntityPerson& p)
{
    return p.state == kStateQueuing || (p.state == kStateEnteringRide && p.subState == kSubWaitForSeat);
}
// Where the guests in line stand (guest_states.cpp). A guest in line waits
// on the one ahead; most ticks the search for it walks a tile's entities,
// on the path beside a queue's mouth a crowd of walkers. Each guest in line
// marks its square at the end of its turn (and wherever it is set in line
// or set down in line), with the tick: within the persons' pass of tick t,
// when the pass of t - 1 ran and nothing replaced the persons since, every
// guest in line stands in a square marked in t - 1 or t, so a square with
// no such mark but the asker's own holds no one to wait on and need not be
// walked. Outside a pass, or after a gap, every square may.
void GuestLinesPassBegin(uint32_t now);
void GuestLinesPassEnd();
void GuestLineMark(const Entity& e); // a guest in line marks the square it stands in; others do nothing
// Whether a guest in line other than `self` may stand in the square of (x, y).
bool GuestLineMayHoldOther(int32_t x, int32_t y, uint16_t self);
void GuestArriveAtRide(Entity& e, const MapElement& entrance);
void GuestRideTick(Entity& e);        // states 3, 4 and 7
bool GuestTryStallsAround(Entity& e);
// The directions (bit d for direction d) in which a tile beside (x, y) holds
// a track element within two height steps of height that is not a preview:
// where GuestTryStallsAround may buy.
unsigned GuestTracksBeside(int32_t x, int32_t y, int height);
void GuestPay(Entity& e, int32_t price, uint8_t category, int32_t EntityPerson::*breakdown);

// ---- Names and news (guest_news.cpp) ------------------------------------------------------
uint16_t GuestGivenName(uint32_t number); // a text id of the generated-name range, fixed by the guest's number
void PersonNameArgs(const Entity& e, size_t offset); // its name as a text id and a 32-bit argument
void GuestLostNews(Entity& e);            // once per guest while it stays lost

// ---- Carrying (person_info.cpp) -------------------------------------------------------------
// A person found carried (state 9) that the carry no longer holds (a load or
// a reset forgot it) is set back on its tile.
void PersonPutBack(Entity& e);

// ---- Guests and the path furniture (guest_paths.cpp) ----------------------------------------
bool GuestPutInBin(Entity& e);                         // a bin with room on or next to the guest's tile
void GuestDropLitter(Entity& e, uint8_t kind);         // into a bin, else onto the path
// At a tile centre on a plain path: litter, vomit, broken items and
// vandalism, a long clean walk, and the scenery around.
void GuestPassPathItems(Entity& e, MapElement& path);
// Small and large scenery (not previews) on the tile of (x, y) and the eight around it.
int GuestSceneryAround(int32_t x, int32_t y);
// A guest whose nausea is this high may be sick on the path (GuestVomit).
constexpr uint8_t kVomitNausea = 200;
void GuestVomit(Entity& e);

// ---- Staff (staff_tasks.cpp) ---------------------------------------------------------------
void StaffUpdate(Entity& e);
uint16_t StaffStatusText(const Entity& e); // arguments in the shared text arguments
