// The pool of 15,000 entities (vehicles, persons, effects, litter): the free
// list and the typed lists through which the simulation walks them, the
// spatial index that finds the entities of a tile, and the painter dispatch
// for one tile.
//
// A record is free (type 255, list 0, in no bucket, zero but for its index
// and list links) or used (type 0-3, on one of lists 2-10, in exactly one
// bucket); EntityCreate and EntityRemove are the only transitions.
//
// Nothing of the pool that the simulation reads lies outside the saved
// records but the tile links beside them (below), which the records' own
// fields hold again whenever the park is saved: a free record holds nothing
// (a save would wipe it), and a tile's chain keeps its order through a save
// and a load (EntitySpatialRestore), so that a loaded park runs on as the
// saved one would have.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "core/world/map.h"

// Records 10,000-14,999 are held back until the free count first falls below
// this; kParkFlagEntityReserveLinked then records that they were linked in.
constexpr uint16_t kEntityReserveFirst = 10000;
constexpr uint16_t kEntityReserveThreshold = 5700;
constexpr int kEntityCountAvailableMargin = 400;

constexpr uint8_t kEntityCreateOnEffectList = 0x02; // bit 1 of EntityCreate's listFlag

// Spatial index: bucket (x / 32) * 256 + y / 32 (the tile x in the high byte,
// the transpose of the tile pointer table), and one more bucket for every
// entity off the 0-8191 square (x = 0x8000 among them).
constexpr int kEntitySpatialBuckets = 65537;
constexpr int kEntityBucketOffMap = 65536;
extern uint16_t g_aEntitySpatialHash[kEntitySpatialBuckets]; // chain heads; 0xFFFF empty

// Inline: the painters ask it of every tile they paint.
inline int EntityBucketOf(int32_t x, int32_t y)
{
    if (!MapIsOnGrid(x, y))
        return kEntityBucketOffMap;
    return (x >> 5) * kMapTilesPerSide + (y >> 5);
}

// Inline: every walk of a list or a tile takes each record through it.
inline Entity* EntityGet(uint16_t index)  // null for an index outside the pool
{
    return index < kEntityPoolSize ? &g_aEntities[index] : nullptr;
}
// The pieces of litter on the tile of (x, y), read from counts the pool keeps
// as entities move: the same as a walk of the tile's entities; 0 off the map.
int EntityLitterOnTile(int32_t x, int32_t y);
int EntityVomitOnTile(int32_t x, int32_t y); // of them, the vomit
uint16_t EntityIndexOf(const Entity* entity);

// A list's place among the heads and counts (the list ids go in twos).
constexpr int EntityListSlot(EntityList list) { return static_cast<int>(list) / 2; }
inline uint16_t EntityListHead(EntityList list) { return g_ParkState.tail.listHeads[EntityListSlot(list)]; }
inline uint16_t EntityListCount(EntityList list) { return g_ParkState.tail.listCounts[EntityListSlot(list)]; }

// Calls visit(entity) for every entity of a list, head first. A link out of
// the pool ends the walk, and so does a list longer than the pool, so a
// damaged park cannot loop.
template <typename Visit>
void EntityListForEach(EntityList list, Visit visit)
{
    uint16_t index = EntityListHead(list);
    for (uint32_t steps = 0; steps < kEntityPoolSize; ++steps) {
        Entity* entity = EntityGet(index);
        if (entity == nullptr)
            return;
        index = entity->nextInList;
        visit(*entity);
    }
}

// True as soon as match(entity) holds for an entity of a list, head first;
// the rest of the list is not visited. Bounded as EntityListForEach.
template <typename Match>
bool EntityListAny(EntityList list, Match match)
{
    uint16_t index = EntityListHead(list);
    for (uint32_t steps = 0; steps < kEntityPoolSize; ++steps) {
        Entity* entity = EntityGet(index);
        if (entity == nullptr)
            return false;
        index = entity->nextInList;
        if (match(*entity))
            return true;
    }
    return false;
}

// The tile chains' links, held beside the records: `next` is each record's
// successor in its bucket's chain, and `previous` its predecessor, a hint
// checked against the chain before use (kEntityTilePreviousHead: the head).
// A walk of a crowded tile and a step into another square read and write
// these four bytes a record, not the records' lines: the chain's next record
// is known before the record is read, and a planned walker's step into
// another square leaves its predecessor's record alone. The records'
// savedNextInTile is the saved copy: every move but that step writes it
// with the link, and before a save all are written (EntityTileLinksSave); a
// load reads them in (EntitySpatialRestore).
struct EntityTileLink {
    uint16_t next;
    uint16_t previous;
};
constexpr uint16_t kEntityTilePreviousHead = 0xFFFE;
extern EntityTileLink g_aEntityTileLinks[kEntityPoolSize];
inline uint16_t EntityNextInTile(uint16_t index) // the next entity in the record's bucket; 0xFFFF: none
{
    return index < kEntityPoolSize ? g_aEntityTileLinks[index].next : kEntityIndexNull;
}
// Every record's savedNextInTile from the links, as a save writes them.
void EntityTileLinksSave();
// After the records' savedNextInTile were written by other means than the
// pool's (a chain turned round by a test): the links read in from them. A
// load reads them in with the chains (EntitySpatialRestore).
void EntityTileLinksReload();
#ifdef QUARNBY_WALK_CHECK
// Stepped tick by tick, every move writes the record's copy: the two agree.
void EntityTileLinkCheck(uint16_t index);
#endif

// Calls visit(entity) for every entity in the spatial bucket of (x, y), with
// the same bounds as EntityListForEach.
template <typename Visit>
void EntityTileForEach(int32_t x, int32_t y, Visit visit)
{
    uint16_t index = g_aEntitySpatialHash[EntityBucketOf(x, y)];
    for (uint32_t steps = 0; steps < kEntityPoolSize; ++steps) {
        if (index >= kEntityPoolSize)
            return;
#ifdef QUARNBY_WALK_CHECK
        EntityTileLinkCheck(index);
#endif
        Entity& entity = g_aEntities[index];
        index = g_aEntityTileLinks[index].next;
        visit(entity);
    }
}

// True as soon as match(entity) holds for an entity in the spatial bucket of
// (x, y); the rest of the bucket is not visited.
template <typename Match>
bool EntityTileAny(int32_t x, int32_t y, Match match)
{
    uint16_t index = g_aEntitySpatialHash[EntityBucketOf(x, y)];
    for (uint32_t steps = 0; steps < kEntityPoolSize; ++steps) {
        if (index >= kEntityPoolSize)
            return false;
#ifdef QUARNBY_WALK_CHECK
        EntityTileLinkCheck(index);
#endif
        const Entity& entity = g_aEntities[index];
        index = g_aEntityTileLinks[index].next;
        if (match(entity))
            return true;
    }
    return false;
}

Entity* EntityCreate(uint8_t listFlag);   // null when no record is free; the caller sets the type
void EntityMoveToList(Entity* entity, EntityList list);
void EntityRemove(Entity* entity);       // and wipes the record
void EntityMoveTo(Entity* entity, int32_t x, int32_t y, int32_t z);
// A walking person's step: the place and the bucket change at once; its
// screen rectangle and the views' marks of where it was and is wait until
// something reads them (EntityStepsSettle): the steps of all the ticks
// between two pictures are drawn once. A step onto or off the map goes as EntityMoveTo.
// Inline, as every walking person takes one a tick; the rest out of line.
// 1: the record's rectangle waits for a settle (it is listed for it); 2: it
// is listed, its rectangle current (a planned walker, below, or one settled
// alone); 0: neither.
extern uint8_t g_aEntityStepWaits[kEntityPoolSize];
void EntityStepAcross(Entity& entity, int32_t x, int32_t y, int32_t z); // out of its square, onto or off the map, outside the pool
void EntityStepWait(size_t slot); // the record's first step since the last settle
// The record's place in the pool; kEntityPoolSize or more for any other record.
inline size_t EntityPoolSlotOf(const Entity& entity)
{
    return (reinterpret_cast<uintptr_t>(&entity) - reinterpret_cast<uintptr_t>(g_aEntities)) / sizeof(Entity);
}
inline void EntityStepTo(Entity& entity, int32_t x, int32_t y, int32_t z)
{
    const int16_t newX = static_cast<int16_t>(x);
    const int16_t newY = static_cast<int16_t>(y);
    const size_t slot = EntityPoolSlotOf(entity);
    if (((entity.x ^ newX) | (entity.y ^ newY)) >> 5 != 0 || entity.screenLeft == kEntityLocationNull
        || slot >= kEntityPoolSize) {
        EntityStepAcross(entity, x, y, z);
        return;
    }
    entity.x = newX;
    entity.y = newY;
    entity.z = static_cast<int16_t>(z);
    if (g_aEntityStepWaits[slot] != 1)
        EntityStepWait(slot);
}
// Walkers between events. A guest walking between two tile centres whose
// next ticks are plain steps (no arrival, no needs step) is not stepped
// tick by tick:
// g_aEntityWalk[slot].due is the tick of its next event (0: none planned),
// and the person list's pass (EntityWalkPass) goes by it until then. Its
// record holds its place as of the tick of its last real step; the steps
// between (one unit a tick on each axis toward its destination, as its own
// step goes) are taken at once where the place is read: at its event, at
// every settle of rectangles below, and before every move and removal.
// Between frames too a record may be behind: whatever reads the place or
// the rectangle of a person settles it first (EntityStepSettle for one,
// EntityStepsSettle for all: the views before they draw, picking, saving,
// the windows, the park map) or asks for the rectangle it would have
// (EntityScreenRectangleNow: the crowd's sound). In the
// middle of a pass the place is the one of this tick for a walker the pass
// went by and of the tick before for one still ahead. The pass's visitor
// plans the walks (EntityWalkPlan) after the step it takes. A step of the
// plan out of one 32-unit square into the next (a bucket's) is taken in
// the pass of its tick, in the walker's place in the list's order, as the
// step itself would be: the walker's place up to that tick and its move
// between the buckets, and nothing else (EntityWalkCross).
// A slot's walk: its next event, its next step into another square, the
// tick its record's place is of and the plan's number, read together: four
// slots to a line, none across two (a plan writes one line, a visit reads one).
struct alignas(16) EntityWalkSlot {
    uint32_t due;    // the tick of the walker's next event; 0: not planned
    uint32_t from;   // the tick whose place the walker's record holds
    uint32_t cross;  // the tick of its next step into another square before its event; 0: none
    uint32_t plan;   // the plan's number (EntityWalkPlanOf)
};
static_assert(sizeof(EntityWalkSlot) == 16);
extern EntityWalkSlot g_aEntityWalk[kEntityPoolSize];
// After its step of this tick; due: the tick of its next event, cross: of
// its first step into another square before it (0: none). For a person.
void EntityWalkPlan(Entity& entity, uint32_t due, uint32_t cross = 0);
// In the pass, a planned walker's step into another square in its tick
// (with QUARNBY_WALK_CHECK, stepped already: only its plan goes on).
void EntityWalkCross(Entity& entity);
// The same in the pass of tick `now`, for the walker of pool slot `slot`
// holding order number `order` (the pass has them at hand).
void EntityWalkCrossIn(Entity& entity, size_t slot, uint32_t order, uint32_t now);
// The plain steps from `at` before the one out of its 32-unit square toward
// an end `d` units away on one axis; INT32_MAX when the end lies within it.
inline int EntityStepsInSquare(int at, int d)
{
    const int within = at & 31;
    const int across = d > 0 ? 32 - within : d < 0 ? within + 1 : 0;
    return across != 0 && across <= (d < 0 ? -d : d) ? across - 1 : 0x7FFFFFFF;
}
void EntityWalkCatchUp(Entity& entity);            // at its event: the steps up to the tick before; planned no more
// n plain steps from `at` toward `to`, one unit each, as a planned walker takes them.
inline int16_t EntityStepsToward(int16_t at, int16_t to, uint32_t n)
{
    const int d = to - at;
    if (static_cast<uint32_t>(d < 0 ? -d : d) <= n)
        return to;
    return static_cast<int16_t>(d > 0 ? at + static_cast<int>(n) : at - static_cast<int>(n));
}
// EntityWalkCatchUp in the pass of tick `now` for the walker of pool slot
// `slot`: inline, as every planned walker's event takes it.
inline void EntityWalkCatchUpIn(Entity& entity, size_t slot, uint32_t now)
{
    EntityWalkSlot& walk = g_aEntityWalk[slot];
    const uint32_t n = now - 1 - walk.from;
    walk.due = 0;
    if (n == 0)
        return;
    walk.from = now - 1;
    entity.x = EntityStepsToward(entity.x, entity.person.destinationX, n);
    entity.y = EntityStepsToward(entity.y, entity.person.destinationY, n);
    if (g_aEntityStepWaits[slot] != 1)
        EntityStepWait(slot);
}
void EntityWalkPassBegin(uint32_t tick);
void EntityWalkPassEnd();
#ifdef QUARNBY_WALK_CHECK
void EntityWalkCheck(const Entity& entity); // stepped tick by tick, it stands where its plan puts it in this pass
void EntityWalkCheckOrder(); // the order numbers rise along the person list
#endif

// The persons a pass visits. Only those due in its tick are read: every
// person on the list whose walk is not planned, and each planned walker in
// the tick of its event. Each person on the list holds an order number,
// lower toward the list's head (one put at the head takes a number below
// every other, so the numbers keep the list's order), and a bit per number
// marks the persons to visit; the pass reads the bits lowest first. A
// planned walker is unmarked while it waits: a wheel of the ticks ahead
// marks it again in the tick of its event, and a move or a removal that
// ends its plan at once. The numbers are dealt anew, in the list's order,
// when they run low, when they spread far apart, and when the list was
// changed by other means than EntityMoveToList (a load, a copy of the
// records, a reset), which the list's head and count tell, or a tick was
// passed over.
constexpr uint32_t kEntityWalkOrders = 65536;
extern uint64_t g_aEntityWalkMarks[kEntityWalkOrders / 64]; // bit per order number: visit in this tick's pass
extern uint16_t g_aEntityWalkOrderSlot[kEntityWalkOrders];   // the record holding each order number
extern uint16_t g_aEntityWalkOrderOf[kEntityPoolSize];       // each person's order number
// In a pass, the order number of the person visited last (below every
// number before the first visit); a new deal in a visit moves it with the
// numbers.
extern uint32_t g_uEntityWalkCursor;
extern uint32_t g_uEntityWalkOrderEnd; // one past the highest number held
// The start of the pass of tick `now`: the numbers checked (dealt anew where
// they must be) and the walkers whose event falls in this tick marked.
void EntityWalkPassStart(uint32_t now);

// Counts the changes of marks above the pass's cursor (and new deals): the
// pass knows by it whether the person it fetched ahead is still its next.
extern uint32_t g_uEntityWalkMarksChanged;
// The lines of a person's record and its walk slot, fetched ahead of a visit.
inline void EntityPrefetchRecord(uint16_t slot)
{
    const char* const record = reinterpret_cast<const char*>(&g_aEntities[slot]);
    static_assert(sizeof(Entity) == 4 * 64);
    __builtin_prefetch(record);
    __builtin_prefetch(record + 64);
    __builtin_prefetch(record + 128);
    __builtin_prefetch(record + 192);
    __builtin_prefetch(&g_aEntityWalk[slot]);
}

// Calls visit(person) for every entity of the person list, head first, as
// EntityListForEach does (the same records in the same order, with its
// bounds), while the first `Lines` lines of a record some places further
// down the list are fetched: for a walk of the whole crowd, whose records
// lie far apart once there are more than the caches keep (a smaller
// crowd's walk fetches nothing ahead). The list is walked by its links; the
// record ahead is the one holding the order number some above the head's
// (the numbers follow the list while the pool keeps them), a hint only: a
// stale number, or one no record holds, fetches a line for nothing.
constexpr uint16_t kEntityCrowdFetchedAhead = 4096; // persons on the list: a megabyte of records
template <size_t Lines = 1, typename Visit>
void EntityPersonsForEach(Visit visit)
{
    static_assert(Lines >= 1 && Lines * 64 <= sizeof(Entity));
    static_assert(kEntityWalkOrders == 65536); // a 16-bit number ahead wraps within the table
    constexpr uint16_t kAhead = 16;
    if (EntityListCount(EntityList::Persons) < kEntityCrowdFetchedAhead) {
        EntityListForEach(EntityList::Persons, visit);
        return;
    }
    uint16_t index = EntityListHead(EntityList::Persons);
    uint16_t ahead = static_cast<uint16_t>(index < kEntityPoolSize ? g_aEntityWalkOrderOf[index] + kAhead : 0);
    for (uint32_t steps = 0; steps < kEntityPoolSize; ++steps, ++ahead) {
        Entity* entity = EntityGet(index);
        if (entity == nullptr)
            return;
        const uint16_t held = g_aEntityWalkOrderSlot[ahead];
        const uint16_t slot = held < kEntityPoolSize ? held : 0;
        const char* const record = reinterpret_cast<const char*>(&g_aEntities[slot]);
        for (size_t line = 0; line < Lines; ++line)
            __builtin_prefetch(record + line * 64);
        index = entity->nextInList;
        visit(*entity);
    }
}

// The first marked order number from `order` on, or kEntityWalkOrders when
// none is; *word and *bits: the mark word it lies in and that word's marks
// from it on (the found number's the lowest), as the pass walks on by them.
inline uint32_t EntityWalkMarksFrom(uint32_t order, uint32_t* word, uint64_t* bits)
{
    const uint32_t end = g_uEntityWalkOrderEnd;
    if (order >= end)
        return kEntityWalkOrders;
    uint32_t w = order / 64;
    uint64_t b = g_aEntityWalkMarks[w] & (~uint64_t{0} << (order % 64));
    const uint32_t endWord = (end + 63) / 64;
    while (b == 0) {
        if (++w >= endWord)
            return kEntityWalkOrders;
        b = g_aEntityWalkMarks[w];
    }
    *word = w;
    *bits = b;
    return w * 64 + static_cast<uint32_t>(__builtin_ctzll(b));
}

// The pass of tick `now` over the person list: visit(person) for each in
// the list's order, but for the planned walkers whose event is still ahead
// (visit(person, atEvent) when it takes it: true for a planned walker at
// its event, caught up to the tick before).
// A person that a visit marks (its plan ended) is visited in this pass when
// it comes after the visited one, and from the next pass on when it came
// before; a person put on the list in a visit comes first and waits for the
// next pass. With QUARNBY_WALK_CHECK every person is walked past, the
// planned walkers stepped as before (check(person)) and checked against
// their plans, and the order is checked against the list's links.
template <typename Visit>
[[gnu::always_inline]] inline void EntityWalkVisit(Visit& visit, Entity& entity, bool atEvent)
{
    if constexpr (std::is_invocable_v<Visit&, Entity&, bool>)
        visit(entity, atEvent);
    else
        visit(entity);
}
template <typename Visit, typename Check>
void EntityWalkPass(uint32_t now, Visit visit, [[maybe_unused]] Check check)
{
    EntityWalkPassStart(now);
#ifdef QUARNBY_WALK_CHECK
    EntityWalkCheckOrder();
    for (uint32_t order = g_uEntityWalkCursor + 1; order < g_uEntityWalkOrderEnd; order = g_uEntityWalkCursor + 1) {
        g_uEntityWalkCursor = order;
        const uint16_t slot = g_aEntityWalkOrderSlot[order];
        Entity& entity = g_aEntities[slot];
        if (g_aEntityWalkOrderOf[slot] != order || entity.listId != static_cast<uint8_t>(EntityList::Persons))
            continue;
        EntityTileLinkCheck(slot);
        const uint32_t due = g_aEntityWalk[slot].due;
        if (((g_aEntityWalkMarks[order / 64] >> (order % 64)) & 1) == 0 || due > now) {
            check(entity);
            EntityWalkCheck(entity);
            if (due > now && g_aEntityWalk[slot].cross == now)
                EntityWalkCross(entity);
            continue;
        }
        if (due != 0)
            EntityWalkCatchUp(entity);
        EntityWalkVisit(visit, entity, due != 0);
    }
    EntityWalkPassEnd();
#else
    // The next marked person's record is fetched while this one is visited;
    // it is the next one visited unless the visit marked, unmarked or
    // renumbered one after it. The marks are read a word at a time: `bits`
    // holds those of word `word` from the next person's number on, good
    // while no visit changed a mark after the one visited.
    uint32_t word = 0;
    uint64_t bits = 0;
    uint32_t ahead = EntityWalkMarksFrom(g_uEntityWalkCursor + 1, &word, &bits);
    for (uint32_t order = ahead; order < kEntityWalkOrders;) {
        g_uEntityWalkCursor = order;
        const uint16_t slot = g_aEntityWalkOrderSlot[order];
        Entity& entity = g_aEntities[slot];
        bits &= bits - 1; // its own mark, the lowest
        ahead = bits != 0 ? word * 64 + static_cast<uint32_t>(__builtin_ctzll(bits))
                          : EntityWalkMarksFrom(word * 64 + 64, &word, &bits);
        if (ahead < kEntityWalkOrders)
            EntityPrefetchRecord(g_aEntityWalkOrderSlot[ahead]);
        const uint32_t marks = g_uEntityWalkMarksChanged;
        const uint32_t due = g_aEntityWalk[slot].due;
        if (due > now) {
            // Marked while planned: its step into another square is in this tick.
            if (g_aEntityWalk[slot].cross == now)
                EntityWalkCrossIn(entity, slot, order, now);
        } else {
            if (due != 0)
                EntityWalkCatchUpIn(entity, slot, now);
            EntityWalkVisit(visit, entity, due != 0);
        }
        order = marks == g_uEntityWalkMarksChanged ? ahead : EntityWalkMarksFrom(g_uEntityWalkCursor + 1, &word, &bits);
    }
    EntityWalkPassEnd();
#endif
}

// Works out the places and rectangles the steps left waiting and marks the
// views where each stepper was drawn and is now. Every reader of a person's
// place or rectangle (drawing, picking, saving, the windows, the park map,
// the repaint calls, a removal) settles first.
void EntityStepsSettle();
void EntityStepSettle(const Entity& entity); // the same for one record of the pool; others are passed over
// The same, with the views' answer to ViewsTakeMarks() asked once by a
// caller that settles many (settling marks the views but changes none).
void EntityStepSettle(const Entity& entity, bool marks);
// The screen rectangle a settle would give the record now, worked out
// without settling it: for a reader that only asks whether a person is in
// sight (the crowd's sound, each tick), which leaves the record waiting.
struct EntityScreenRectangle {
    int16_t left, top, right, bottom;
    bool operator==(const EntityScreenRectangle&) const = default;
};
EntityScreenRectangle EntityScreenRectangleNow(const Entity& entity);
// A planned walker's plan, as a reader outside the pass sees it: its number
// (a new one for every plan made, never 0) and the last tick it walks by it
// (*lastTick). Until then its place moves one unit a tick at most on each
// axis and nothing else of its rectangle changes (its height changes only
// at its event or by a move, which ends the plan; a person's extents are
// set when it is made). 0 for any other record.
inline uint32_t EntityWalkPlanOfSlot(size_t slot, uint32_t* lastTick) // the same for the record of pool slot `slot`
{
    const EntityWalkSlot& walk = g_aEntityWalk[slot];
    if (walk.due == 0)
        return 0;
    *lastTick = walk.due - 1;
    return walk.plan;
}
inline uint32_t EntityWalkPlanOf(const Entity& entity, uint32_t* lastTick)
{
    const size_t slot = EntityPoolSlotOf(entity);
    return slot < kEntityPoolSize ? EntityWalkPlanOfSlot(slot, lastTick) : 0;
}
uint32_t EntityWalkTick(); // the tick up to which the planned walkers have walked, outside the pass
void EntityRehashAll();                   // after the view rotation changed
int EntityCountAvailable();               // free + effects - 400, not below 0

void EntityPoolReset();
void EntitySpatialRebuild();              // every bucket anew, in index order (highest first)
// After a park's entities were read: the buckets from the records' own
// next-in-tile links, so that every tile keeps the order of its entities as
// they were saved (the order the running park had); a rebuild in index
// order when the links do not make one chain per bucket. False then.
bool EntitySpatialRestore();
// Before saving: no stale bytes in free records a file brought, and every
// record's tile link as the pool holds it (EntityTileLinksSave).
void EntityFreeListClear();

