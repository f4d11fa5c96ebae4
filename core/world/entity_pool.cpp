// The entity pool: lists, spatial buckets, creation, removal and moves.
//
// Index: state and helpers; lookups; the lists; creation and removal;
// moving; resets and rebuilds; painting one tile.
#include "core/world/entity_pool.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/rides/vehicles.h"
#include "core/text/text.h"
#include "core/view/view_state.h"
#include "core/world/effects.h"
#include "core/world/map.h"

// ---- State and helpers ----------------------------------------------------------------

uint16_t g_aEntitySpatialHash[kEntitySpatialBuckets];
uint8_t g_aEntityStepWaits[kEntityPoolSize];
EntityWalkSlot g_aEntityWalk[kEntityPoolSize];
uint64_t g_aEntityWalkMarks[kEntityWalkOrders / 64];
uint32_t g_uEntityWalkMarksChanged = 0;
uint16_t g_aEntityWalkOrderSlot[kEntityWalkOrders];
uint16_t g_aEntityWalkOrderOf[kEntityPoolSize];
uint32_t g_uEntityWalkCursor = 0;
uint32_t g_uEntityWalkOrderEnd = 0;

namespace {

bool IsPoolIndex(uint16_t index) { return index < kEntityPoolSize; }

bool IsValidList(uint8_t listId) { return listId % 2 == 0 && listId / 2 < kEntityListCount; }

// Each entity's predecessor in its bucket's chain (kBucketHead: the chain's
// head), kept beside the saved single links so that a move unlinks without
// walking a crowded tile's chain. Only a hint: it is checked against the
// chain before use, and a chain that a load or a copy replaced is walked as
// before. It changes which records are visited, never the chains.
constexpr uint16_t kBucketHead = 0xFFFE;
uint16_t s_aPreviousInTile[kEntityPoolSize];

// The records whose step has not been settled yet: their screen rectangle
// is still the one the views last had marked for them. Each is listed once
// while its flag is set; an entry whose flag was cleared since (a move, a
// settle of its own, a removal) is passed over.
uint16_t s_aStepped[kEntityPoolSize];
uint32_t s_uSteppedCount = 0;

// A step flag of a listed record whose rectangle is current: a planned
// walker that steps on, or one settled alone. It stays listed for the
// settles to come.
constexpr uint8_t kStepWaitsWalking = 2;

// The planned walks (g_aEntityWalk): the tick of the person list's last
// pass (in it while s_bWalkInPass). With QUARNBY_WALK_CHECK the walkers are
// stepped tick by tick as well, and every place worked out is checked
// against theirs.
// The count of plans made, which never starts again, so that no two plans
// of a run share a number (EntityWalkSlot::plan).
uint32_t s_uWalkPlans = 0;
uint32_t s_uWalkPassTick = 0;
bool s_bWalkInPass = false;
#ifdef QUARNBY_WALK_CHECK
uint32_t s_aWalkPlanned[kEntityPoolSize]; // the tick of the plan, its place then
int16_t s_aWalkPlannedX[kEntityPoolSize];
int16_t s_aWalkPlannedY[kEntityPoolSize];
#endif

// The person list's order numbers (g_aEntityWalkOrderOf) and marks. While
// s_bWalkOrdersKept they follow the list: the head holds s_uWalkOrderLow,
// the lowest number held, and s_uWalkHead and s_uWalkCount are the list's
// head and count as the numbers last saw them (a list changed behind the
// pool's back shows in them). The marks are those of tick s_uWalkMarkedTick.
uint32_t s_uWalkOrderLow = kEntityWalkOrders;
bool s_bWalkOrdersKept = false;
uint16_t s_uWalkHead = kEntityIndexNull;
uint16_t s_uWalkCount = 0;
uint32_t s_uWalkMarkedTick = 0;
// The planned walkers by the tick of their event or of their step into
// another square: a bit per order number in the wheel's row of that tick
// (tick t in row t % kWalkWheel), for the ticks less than a turn of the
// wheel after the marked one; the start of a tick's pass takes its row
// into the marks and clears it. A plan that ends or leaves the list before
// its ticks takes its bits back, so that a row holds the walkers due in
// its tick and no other. A walker whose tick lies a turn or more ahead
// waits among the far ones, each read at every pass start and marked in
// the tick its walk names (dropped once none lies ahead).
constexpr uint32_t kWalkWheel = 256;
constexpr uint32_t kWalkWords = kEntityWalkOrders / 64;
// A row is a line longer than its marks: rows a power of two apart would
// share the caches' sets, and the rows of the ticks ahead would push each
// other out.
constexpr uint32_t kWalkRowWords = kWalkWords + 8;
uint64_t s_aWalkRows[kWalkWheel][kWalkRowWords];
std::vector<uint16_t> s_aWalkFar;

constexpr uint8_t kPersonsListId = static_cast<uint8_t>(EntityList::Persons);

[[gnu::noinline]] void WalkFarPush(size_t slot)
{
    s_aWalkFar.push_back(static_cast<uint16_t>(slot));
}

// A plan's far ticks: the walker pushed once for each, its event's first.
[[gnu::noinline]] void WalkFarPushPlan(size_t slot, bool dueFar, bool crossFar)
{
    if (dueFar)
        s_aWalkFar.push_back(static_cast<uint16_t>(slot));
    if (crossFar)
        s_aWalkFar.push_back(static_cast<uint16_t>(slot));
}

// The ordered walker of `slot` due in tick `tick`, after the marked one.
inline void WalkArm(size_t slot, uint32_t tick)
{
    if (tick - s_uWalkMarkedTick >= kWalkWheel) {
        WalkFarPush(slot);
        return;
    }
    const uint32_t order = g_aEntityWalkOrderOf[slot];
    s_aWalkRows[tick % kWalkWheel][order / 64] |= uint64_t{1} << (order % 64);
}

// Its bit of tick `tick` taken back, when that tick is still to be marked
// (a far one is dropped when it comes: its walk no longer names it).
inline void WalkDisarm(size_t slot, uint32_t tick)
{
    if (tick <= s_uWalkMarkedTick || tick - s_uWalkMarkedTick >= kWalkWheel)
        return;
    const uint32_t order = g_aEntityWalkOrderOf[slot];
    s_aWalkRows[tick % kWalkWheel][order / 64] &= ~(uint64_t{1} << (order % 64));
}

// The bits of the ordered walker's plan, before the plan ends or its order number goes.
void WalkDisarmPlan(size_t slot)
{
    const EntityWalkSlot& walk = g_aEntityWalk[slot];
    if (walk.due == 0)
        return;
    WalkDisarm(slot, walk.due);
    if (walk.cross != 0)
        WalkDisarm(slot, walk.cross);
}

void WalkMark(size_t slot)
{
    const uint32_t order = g_aEntityWalkOrderOf[slot];
    g_aEntityWalkMarks[order / 64] |= uint64_t{1} << (order % 64);
    if (order > g_uEntityWalkCursor)
        ++g_uEntityWalkMarksChanged;
}

void WalkUnmark(size_t slot)
{
    const uint32_t order = g_aEntityWalkOrderOf[slot];
    g_aEntityWalkMarks[order / 64] &= ~(uint64_t{1} << (order % 64));
    if (order > g_uEntityWalkCursor)
        ++g_uEntityWalkMarksChanged;
}

// Whether the record's order number and mark are kept: it is on the person
// list and the numbers follow it.
bool WalkOrdered(size_t slot)
{
    return s_bWalkOrdersKept && g_aEntities[slot].listId == kPersonsListId;
}

// A listed person's mark as of the marked tick: set unless it waits for an
// event still ahead, which the wheel holds then.
void WalkMarkOrWait(size_t slot)
{
    const uint32_t due = g_aEntityWalk[slot].due;
    const uint32_t cross = g_aEntityWalk[slot].cross;
    if (due == 0 || due <= s_uWalkMarkedTick || (cross != 0 && cross <= s_uWalkMarkedTick)) {
        WalkMark(slot);
        return;
    }
    WalkArm(slot, due);
    if (cross != 0)
        WalkArm(slot, cross);
}

// The numbers dealt anew in the list's order, ending at the top of their
// range, the marks and the wheel made anew for the marked tick. A list that
// comes round to a record again ends there. In a pass the cursor moves with
// the numbers: it stands on the last record it had passed.
void WalkOrdersDeal()
{
    static uint16_t s_aListed[kEntityPoolSize];
    static uint8_t s_seen[kEntityPoolSize];
    std::memset(s_seen, 0, sizeof s_seen);
    uint32_t count = 0;
    for (uint16_t index = g_ParkState.tail.listHeads[EntityListSlot(EntityList::Persons)];
         count < kEntityPoolSize && IsPoolIndex(index) && !s_seen[index]; index = g_aEntities[index].nextInList) {
        s_seen[index] = true;
        s_aListed[count++] = index;
    }
    const bool translate = s_bWalkInPass && s_bWalkOrdersKept;
    const uint32_t first = kEntityWalkOrders - count;
    uint32_t cursor = first - 1;
    std::fill(std::begin(g_aEntityWalkMarks), std::end(g_aEntityWalkMarks), uint64_t{0});
    ++g_uEntityWalkMarksChanged;
    // Every number handed out since the last deal lies at or above the lowest.
    for (uint64_t* row : s_aWalkRows)
        std::fill(row + s_uWalkOrderLow / 64, row + kWalkWords, uint64_t{0});
    s_aWalkFar.clear();
    for (uint32_t i = 0; i < count; ++i) {
        const uint16_t slot = s_aListed[i];
        const uint32_t order = first + i;
        if (translate && g_aEntities[slot].listId == kPersonsListId && g_aEntityWalkOrderOf[slot] <= g_uEntityWalkCursor)
            cursor = order;
        g_aEntityWalkOrderOf[slot] = static_cast<uint16_t>(order);
        g_aEntityWalkOrderSlot[order] = slot;
        WalkMarkOrWait(slot);
    }
    if (s_bWalkInPass)
        g_uEntityWalkCursor = translate ? cursor : first - 1;
    s_uWalkOrderLow = first;
    g_uEntityWalkOrderEnd = kEntityWalkOrders;
    s_uWalkHead = g_ParkState.tail.listHeads[EntityListSlot(EntityList::Persons)];
    s_uWalkCount = g_ParkState.tail.listCounts[EntityListSlot(EntityList::Persons)];
    s_bWalkOrdersKept = true;
}

// The numbers still follow the list as the pool changed it.
bool WalkOrdersFollowList()
{
    return s_bWalkOrdersKept && s_uWalkHead == g_ParkState.tail.listHeads[EntityListSlot(EntityList::Persons)]
           && s_uWalkCount == g_ParkState.tail.listCounts[EntityListSlot(EntityList::Persons)];
}

// The far walkers whose walk names tick `now`, marked; those with a tick
// still ahead kept.
[[gnu::noinline]] void WalkFarTurn(uint32_t now)
{
    size_t kept = 0;
    for (const uint16_t slot : s_aWalkFar) {
        const EntityWalkSlot& walk = g_aEntityWalk[slot];
        if (walk.due == now || (walk.cross == now && walk.due > now)) {
            if (g_aEntities[slot].listId == kPersonsListId)
                WalkMark(slot);
        }
        if (walk.due > now || walk.cross > now)
            s_aWalkFar[kept++] = slot;
    }
    s_aWalkFar.resize(kept);
}

// The walkers whose event or step into another square falls in tick `now`
// marked (the wheel's row of the tick before was taken in the pass before).
void WalkWheelTurn(uint32_t now)
{
    uint64_t* const row = s_aWalkRows[now % kWalkWheel];
    const uint32_t endWord = (g_uEntityWalkOrderEnd + 63) / 64;
    for (uint32_t word = s_uWalkOrderLow / 64; word < endWord; ++word) {
        g_aEntityWalkMarks[word] |= row[word];
        row[word] = 0;
    }
    ++g_uEntityWalkMarksChanged;
    if (!s_aWalkFar.empty())
        WalkFarTurn(now);
}

// The records were replaced (a reset or a load): their rectangles are theirs.
void StepsDrop()
{
    std::fill(std::begin(g_aEntityStepWaits), std::end(g_aEntityStepWaits), uint8_t{0});
    s_uSteppedCount = 0;
    for (EntityWalkSlot& walk : g_aEntityWalk)
        walk.due = 0;
    s_bWalkOrdersKept = false;
}

// The tick up to which a planned walker has stepped now: in a pass, this
// tick for one the pass went by and the tick before for one still ahead.
uint32_t WalkReached(size_t slot)
{
    if (s_bWalkInPass && g_aEntityWalkOrderOf[slot] > g_uEntityWalkCursor)
        return s_uWalkPassTick - 1;
    return s_uWalkPassTick;
}

#ifdef QUARNBY_WALK_CHECK
// At a pass start: a mark for every person held by its number, and a planned
// walker marked exactly when its walk names the tick.
void WalkCheckMarks(uint32_t now)
{
    for (uint32_t order = 0; order < kEntityWalkOrders; ++order) {
        const bool marked = ((g_aEntityWalkMarks[order / 64] >> (order % 64)) & 1) != 0;
        const uint16_t slot = g_aEntityWalkOrderSlot[order];
        const bool held = order >= s_uWalkOrderLow && order < g_uEntityWalkOrderEnd && IsPoolIndex(slot)
                          && g_aEntityWalkOrderOf[slot] == order && g_aEntities[slot].listId == kPersonsListId;
        if (!held && !marked)
            continue;
        const EntityWalkSlot& walk = held ? g_aEntityWalk[slot] : EntityWalkSlot{};
        if (held && (walk.due == 0 || marked == (walk.due == now || (walk.cross == now && walk.due > now))))
            continue;
        DebugLog("EntityWalk: order number %u (record %u, held %d) is %s in tick %u, due %u, crossing %u",
                 unsigned(order), unsigned(slot), int(held), marked ? "marked" : "not marked", now, walk.due, walk.cross);
        std::abort();
    }
}

// The walker stepped tick by tick stands where its plan puts it at tick `to`.
void WalkCheck(const Entity& entity, size_t slot, uint32_t to)
{
    const uint32_t n = to - s_aWalkPlanned[slot];
    const int16_t x = EntityStepsToward(s_aWalkPlannedX[slot], entity.person.destinationX, n);
    const int16_t y = EntityStepsToward(s_aWalkPlannedY[slot], entity.person.destinationY, n);
    if (entity.x == x && entity.y == y)
        return;
    DebugLog("EntityWalk: record %u at (%d, %d), its plan of tick %u puts it at (%d, %d) in tick %u", unsigned(slot),
             entity.x, entity.y, s_aWalkPlanned[slot], x, y, to);
    std::abort();
}
#endif

// Takes a planned walker's steps up to tick `to`; true when it moved.
bool WalkTo(Entity& entity, size_t slot, uint32_t to)
{
    const uint32_t n = to - g_aEntityWalk[slot].from;
    if (n == 0)
        return false;
    g_aEntityWalk[slot].from = to;
#ifdef QUARNBY_WALK_CHECK
    WalkCheck(entity, slot, to);
    return true;
#else
    entity.x = EntityStepsToward(entity.x, entity.person.destinationX, n);
    entity.y = EntityStepsToward(entity.y, entity.person.destinationY, n);
    return true;
#endif
}

// The pieces of litter in each bucket of the map, kept as the chains change
// so that a tile's litter is read without walking its crowd. Litter off the
// map is not counted; the counts are made anew whenever the chains are.
uint16_t s_aLitterInBucket[kEntitySpatialBuckets];
uint16_t s_aVomitInBucket[kEntitySpatialBuckets]; // of that litter, the vomit

bool CountsAsLitter(const Entity& entity, int bucket)
{
    return bucket != kEntityBucketOffMap && entity.type == static_cast<uint8_t>(EntityType::Litter);
}

void CountLitter(const Entity& entity, int bucket, int by)
{
    if (!CountsAsLitter(entity, bucket))
        return;
    const auto count = [by](uint16_t& n) { n = static_cast<uint16_t>(by > 0 || n > 0 ? n + by : 0); };
    count(s_aLitterInBucket[bucket]);
    if (entity.kind == kLitterVomit)
        count(s_aVomitInBucket[bucket]);
}

void RecountLitter()
{
    std::fill(std::begin(s_aLitterInBucket), std::end(s_aLitterInBucket), uint16_t{0});
    std::fill(std::begin(s_aVomitInBucket), std::end(s_aVomitInBucket), uint16_t{0});
    for (const Entity& entity : g_aEntities)
        CountLitter(entity, EntityBucketOf(entity.x, entity.y), 1);
}

// kLitter: the entity may be litter, which the bucket's counts hold (a
// planned walker is a person).
template <bool kLitter = true>
[[gnu::always_inline]] inline void BucketPush(Entity& entity, int bucket)
{
    const uint16_t head = g_aEntitySpatialHash[bucket];
    entity.nextInTile = head;
    if (IsPoolIndex(head))
        s_aPreviousInTile[head] = EntityIndexOf(&entity);
    g_aEntitySpatialHash[bucket] = entity.index;
    s_aPreviousInTile[EntityIndexOf(&entity)] = kBucketHead;
    if constexpr (kLitter)
        CountLitter(entity, bucket, 1);
}

// The link to the entity in the bucket's chain, found by a walk of the
// chain (its predecessor into *previous), or null when the chain does not
// hold it; a chain that loops back on itself (a damaged pool) is walked at
// most once round the pool.
[[gnu::noinline]] uint16_t* BucketFind(uint16_t index, int bucket, uint16_t* previous)
{
    *previous = kBucketHead;
    uint16_t* link = &g_aEntitySpatialHash[bucket];
    for (size_t steps = 0; IsPoolIndex(*link) && *link != index && steps < kEntityPoolSize; ++steps) {
        *previous = *link;
        link = &g_aEntities[*link].nextInTile;
    }
    return *link == index ? link : nullptr;
}

// Takes the entity out of the bucket's chain. Inline: a walker's step into
// another square takes it; the walk of the chain, where the predecessor
// kept is not the chain's, is out of line. kLitter as BucketPush.
template <bool kLitter = true>
[[gnu::always_inline]] inline void BucketUnlink(Entity& entity, int bucket)
{
    const uint16_t index = EntityIndexOf(&entity);
    uint16_t previous = s_aPreviousInTile[index];
    uint16_t* link = nullptr;
    if (previous == kBucketHead && g_aEntitySpatialHash[bucket] == index) {
        link = &g_aEntitySpatialHash[bucket];
    } else if (IsPoolIndex(previous) && g_aEntities[previous].nextInTile == index) {
        link = &g_aEntities[previous].nextInTile;
    } else {
        link = BucketFind(index, bucket, &previous);
        if (link == nullptr)
            return;
    }
    *link = entity.nextInTile;
    if (IsPoolIndex(entity.nextInTile))
        s_aPreviousInTile[entity.nextInTile] = previous;
    if constexpr (kLitter)
        CountLitter(entity, bucket, -1);
}

// The walker stepped up to now and planned no more: moved or removed by
// something else, or at its event.
void WalkStop(Entity& entity, size_t slot, uint32_t reached)
{
    const bool moved = WalkTo(entity, slot, reached);
    const bool ordered = WalkOrdered(slot);
    if (ordered)
        WalkDisarmPlan(slot);
    g_aEntityWalk[slot].due = 0;
    g_aEntityWalk[slot].cross = 0;
    if (ordered)
        WalkMark(slot); // visited from now on, in this pass when it is still ahead
    if (moved && g_aEntityStepWaits[slot] != 1)
        EntityStepWait(slot);
}

// A free record as a fresh pool holds it: zero but for its index and list
// links, type 255 on list 0.
void WipeFreeRecord(Entity& entity)
{
    const uint16_t index = EntityIndexOf(&entity);
    const uint16_t next = entity.nextInList;
    const uint16_t previous = entity.previousInList;
    std::memset(&entity, 0, sizeof entity);
    entity.type = static_cast<uint8_t>(EntityType::Free);
    entity.index = index;
    entity.nextInList = next;
    entity.previousInList = previous;
    entity.listId = static_cast<uint8_t>(EntityList::Free);
}

[[gnu::always_inline]] inline EntityScreenRectangle ScreenRectangleAt(const Entity& entity, int16_t x, int16_t y,
                                                                       int16_t z)
{
    int16_t screenX = 0;
    int16_t screenY = 0;
    // 16-bit arithmetic as the renderer projects; "signed halving" shifts
    // arithmetically (towards minus infinity). Only rotation 0 halves the sum
    // as unsigned: in rotation 2 an entity off the square's low corner (a
    // negative sum) must not wrap to the far side of the screen.
    switch (g_uViewRotation & 3) {
    case 0:
        screenX = static_cast<int16_t>(y - x);
        screenY = static_cast<int16_t>((static_cast<uint16_t>(x + y) >> 1) - z);
        break;
    case 1:
        screenX = static_cast<int16_t>(-x - y);
        screenY = static_cast<int16_t>((static_cast<int16_t>(y - x) >> 1) - z);
        break;
    case 2:
        screenX = static_cast<int16_t>(x - y);
        screenY = static_cast<int16_t>(-(static_cast<int16_t>(x + y) >> 1) - z);
        break;
    default:
        screenX = static_cast<int16_t>(x + y);
        screenY = static_cast<int16_t>((static_cast<int16_t>(x - y) >> 1) - z);
        break;
    }
    return {static_cast<int16_t>(screenX - entity.halfWidth), static_cast<int16_t>(screenY - entity.extentAbove),
            static_cast<int16_t>(screenX + entity.halfWidth), static_cast<int16_t>(screenY + entity.extentBelow)};
}

[[gnu::always_inline]] inline void ScreenRectangleUpdate(Entity& entity, int16_t x, int16_t y, int16_t z)
{
    const EntityScreenRectangle r = ScreenRectangleAt(entity, x, y, z);
    entity.screenLeft = r.left;
    entity.screenTop = r.top;
    entity.screenRight = r.right;
    entity.screenBottom = r.bottom;
}

} // namespace

// ---- Lookups ------------------------------------------------------------------------

int EntityLitterOnTile(int32_t x, int32_t y)
{
    const int bucket = EntityBucketOf(x, y);
    return bucket == kEntityBucketOffMap ? 0 : s_aLitterInBucket[bucket];
}

int EntityVomitOnTile(int32_t x, int32_t y)
{
    const int bucket = EntityBucketOf(x, y);
    return bucket == kEntityBucketOffMap ? 0 : s_aVomitInBucket[bucket];
}

uint16_t EntityIndexOf(const Entity* entity) { return static_cast<uint16_t>(entity - g_aEntities); }

// ---- The lists ------------------------------------------------------------------------

void EntityMoveToList(Entity* entity, EntityList list)
{
    const uint8_t newList = static_cast<uint8_t>(list);
    if (entity == nullptr || !IsValidList(newList) || entity->listId == newList)
        return;
    uint16_t* heads = g_ParkState.tail.listHeads;
    uint16_t* counts = g_ParkState.tail.listCounts;
    const uint16_t index = EntityIndexOf(entity);
    const bool persons = entity->listId == kPersonsListId || newList == kPersonsListId;
    if (persons && !WalkOrdersFollowList())
        s_bWalkOrdersKept = false; // dealt anew at the next pass
    if (s_bWalkOrdersKept && entity->listId == kPersonsListId) {
        WalkUnmark(index);
        WalkDisarmPlan(index);
    }
    // A person put at the head takes the number below the lowest: the
    // numbers are dealt anew first when none is left (the person is not
    // on the list yet).
    if (s_bWalkOrdersKept && newList == kPersonsListId && s_uWalkOrderLow == 0)
        WalkOrdersDeal();

    if (IsValidList(entity->listId)) {
        const int oldSlot = entity->listId / 2;
        if (IsPoolIndex(entity->previousInList))
            g_aEntities[entity->previousInList].nextInList = entity->nextInList;
        else
            heads[oldSlot] = entity->nextInList;
        if (IsPoolIndex(entity->nextInList))
            g_aEntities[entity->nextInList].previousInList = entity->previousInList;
        --counts[oldSlot];
    } else {
        DebugLog("EntityPool: entity %u was on no list (%u)", index, entity->listId);
    }

    const int newSlot = newList / 2;
    entity->listId = newList;
    entity->previousInList = kEntityIndexNull;
    entity->nextInList = heads[newSlot];
    if (IsPoolIndex(heads[newSlot]))
        g_aEntities[heads[newSlot]].previousInList = index;
    heads[newSlot] = index;
    ++counts[newSlot];

    if (!persons || !s_bWalkOrdersKept)
        return;
    if (newList == kPersonsListId) {
        const uint32_t order = --s_uWalkOrderLow;
        g_aEntityWalkOrderOf[index] = static_cast<uint16_t>(order);
        g_aEntityWalkOrderSlot[order] = index;
        WalkMarkOrWait(index);
    }
    s_uWalkHead = heads[EntityListSlot(EntityList::Persons)];
    s_uWalkCount = counts[EntityListSlot(EntityList::Persons)];
}

// ---- Creation and removal ---------------------------------------------------------------

Entity* EntityCreate(uint8_t listFlag)
{
    uint16_t* heads = g_ParkState.tail.listHeads;
    uint16_t& freeCount = g_ParkState.tail.listCounts[0];
    if ((g_uParkFlags & kParkFlagEntityReserveLinked) == 0 && freeCount < kEntityReserveThreshold) {
        for (size_t i = kEntityReserveFirst; i < kEntityPoolSize; ++i) {
            Entity& reserve = g_aEntities[i];
            reserve.type = static_cast<uint8_t>(EntityType::Free);
            reserve.index = static_cast<uint16_t>(i);
            reserve.listId = static_cast<uint8_t>(EntityList::Free);
            reserve.previousInList = kEntityIndexNull;
            reserve.nextInList = heads[0];
            if (IsPoolIndex(heads[0]))
                g_aEntities[heads[0]].previousInList = static_cast<uint16_t>(i);
            heads[0] = static_cast<uint16_t>(i);
        }
        g_uParkFlags |= kParkFlagEntityReserveLinked;
    }
    if (freeCount == 0)
        return nullptr;
    if (!IsPoolIndex(heads[0])) {
        DebugLog("EntityPool: free count %u but the free list is empty", freeCount);
        return nullptr;
    }

    Entity& entity = g_aEntities[heads[0]];
    entity.index = heads[0];
    EntityMoveToList(&entity, (listFlag & kEntityCreateOnEffectList) != 0 ? EntityList::Effects : EntityList::New);
    BucketPush(entity, kEntityBucketOffMap);
    entity.name = 0;
    entity.halfWidth = 16;
    entity.extentAbove = 20;
    entity.extentBelow = 8;
    entity.typeWord12 = 0;
    entity.x = kEntityLocationNull;
    entity.y = kEntityLocationNull;
    entity.z = 0;
    entity.screenLeft = kEntityLocationNull;
    return &entity;
}

void EntityRemove(Entity* entity)
{
    if (entity == nullptr || entity->type == static_cast<uint8_t>(EntityType::Free))
        return; // removing twice would free the name a second time
    if (const size_t slot = EntityPoolSlotOf(*entity); slot < kEntityPoolSize && g_aEntityWalk[slot].due != 0)
        WalkStop(*entity, slot, WalkReached(slot));
    EntityStepSettle(*entity); // the views repaint its last step
    if (entity->type == static_cast<uint8_t>(EntityType::Person))
        PersonSideRecordClear(entity);
    EntityMoveToList(entity, EntityList::Free);
    UserStringFree(entity->name);
    BucketUnlink(*entity, EntityBucketOf(entity->x, entity->y));
    entity->type = static_cast<uint8_t>(EntityType::Free);
    // Nothing of the entity stays behind: a save wipes every free record, so
    // a byte kept here would be a byte the park had before a save and not
    // after it, and a later entity made from this record could carry it.
    WipeFreeRecord(*entity);
}

int EntityCountAvailable()
{
    const int available = EntityListCount(EntityList::Free) + EntityListCount(EntityList::Effects)
                          - kEntityCountAvailableMargin;
    return available > 0 ? available : 0;
}

// ---- Moving -----------------------------------------------------------------------------

namespace {
// The views repaint where the entity was and where it is now: a view draws
// only its changed strips. The rectangle it had is held as one word until
// the call, which leaves the step registers enough to save none.
inline uint64_t RectangleWord(const Entity& entity)
{
    static_assert(offsetof(Entity, screenTop) == offsetof(Entity, screenLeft) + 2
                  && offsetof(Entity, screenRight) == offsetof(Entity, screenLeft) + 4
                  && offsetof(Entity, screenBottom) == offsetof(Entity, screenLeft) + 6);
    uint64_t word = 0;
    std::memcpy(&word, &entity.screenLeft, sizeof word);
    return word;
}

inline void MarkMoved(const Entity& entity, uint64_t was)
{
    const auto side = [was](int shift) { return static_cast<int32_t>(static_cast<int16_t>(was >> shift)); };
    EntityMarkMoved(entity, side(0), side(16), side(32), side(48));
}

inline void PlaceAndMark(Entity& entity, int16_t x, int16_t y, int16_t z)
{
    const uint64_t was = RectangleWord(entity);
    if (x == kEntityLocationNull)
        entity.screenLeft = kEntityLocationNull;
    else
        ScreenRectangleUpdate(entity, x, y, z);
    entity.x = x;
    entity.y = y;
    entity.z = z;
    if (ViewsTakeMarks())
        MarkMoved(entity, was);
}

// A move out of the 32-unit square the entity stood in, which may change its
// bucket; kLitter as BucketPush.
template <bool kLitter = true>
[[gnu::always_inline]] inline void MoveBucket(Entity& entity, int16_t x, int16_t y)
{
    const int oldBucket = EntityBucketOf(entity.x, entity.y);
    const int newBucket = EntityBucketOf(x, y);
    if (oldBucket != newBucket) {
        BucketUnlink<kLitter>(entity, oldBucket);
        BucketPush<kLitter>(entity, newBucket);
    }
}

// MoveBucket<false> for a planned walker's step into another square, its
// record's pool slot at hand: the chains' common case (its predecessor kept
// is the chain's) in line, any other unlink as BucketUnlink takes it.
[[gnu::noinline]] void WalkerUnlinkByWalk(Entity& entity, int bucket)
{
    BucketUnlink<false>(entity, bucket);
}

[[gnu::always_inline]] inline void WalkerMoveBucket(Entity& entity, size_t slot, int16_t x, int16_t y)
{
    const int oldBucket = EntityBucketOf(entity.x, entity.y);
    const int newBucket = EntityBucketOf(x, y);
    if (oldBucket == newBucket)
        return;
    const uint16_t index = static_cast<uint16_t>(slot);
    const uint16_t previous = s_aPreviousInTile[slot];
    const uint16_t next = entity.nextInTile;
    if (IsPoolIndex(previous) && g_aEntities[previous].nextInTile == index) [[likely]] {
        g_aEntities[previous].nextInTile = next;
        if (IsPoolIndex(next))
            s_aPreviousInTile[next] = previous;
    } else {
        WalkerUnlinkByWalk(entity, oldBucket);
    }
    BucketPush<false>(entity, newBucket);
}

// The same out of line, so that a step within a square saves no registers.
[[gnu::noinline]] void ChangeSquares(Entity& entity, int16_t x, int16_t y)
{
    MoveBucket(entity, x, y);
}

[[gnu::noinline]] void MoveAcrossSquares(Entity& entity, int16_t x, int16_t y, int16_t z)
{
    ChangeSquares(entity, x, y);
    PlaceAndMark(entity, x, y, z);
}

// The rectangle a step left waiting, worked out where the stepper stands
// now; the views repaint where they last drew it and where it is (the
// places it passed between were never drawn).
void SettleStep(Entity& entity, size_t index, bool marks)
{
    g_aEntityStepWaits[index] = 0;
    const uint64_t was = RectangleWord(entity);
    ScreenRectangleUpdate(entity, entity.x, entity.y, entity.z);
    if (marks)
        MarkMoved(entity, was);
}

// The rectangle of a listed record, settled; a planned walker that steps on
// after it is listed again (true).
bool SettleListed(Entity& entity, size_t slot, bool marks)
{
    if (g_aEntityWalk[slot].due == 0) {
        if (g_aEntityStepWaits[slot] == 1)
            SettleStep(entity, slot, marks);
        return false;
    }
    const uint32_t reached = WalkReached(slot);
    if (WalkTo(entity, slot, reached) || g_aEntityStepWaits[slot] == 1)
        SettleStep(entity, slot, marks);
    if (reached + 1 >= g_aEntityWalk[slot].due)
        return false; // its next tick is its event, a real step
    g_aEntityStepWaits[slot] = kStepWaitsWalking;
    return true;
}

} // namespace

void EntityWalkPlan(Entity& entity, uint32_t due, uint32_t cross)
{
    const size_t slot = EntityPoolSlotOf(entity);
    if (slot >= kEntityPoolSize)
        return;
    if (++s_uWalkPlans == 0)
        s_uWalkPlans = 1;
    EntityWalkSlot& walk = g_aEntityWalk[slot];
    const bool ordered = WalkOrdered(slot);
    if (walk.due != 0 && ordered) [[unlikely]]
        WalkDisarmPlan(slot); // a plan still running (a walker at its event or stepping has none)
    walk = {due, s_uWalkPassTick, cross, s_uWalkPlans};
#ifdef QUARNBY_WALK_CHECK
    s_aWalkPlanned[slot] = s_uWalkPassTick;
    s_aWalkPlannedX[slot] = entity.x;
    s_aWalkPlannedY[slot] = entity.y;
#endif
    if (g_aEntityStepWaits[slot] == 0)
        EntityStepWait(slot);
    // Unmarked until the wheel brings its event round; an event whose tick
    // was marked already is marked still. As WalkUnmark and WalkArm, with
    // its number's word and bit worked out once.
    const uint32_t marked = s_uWalkMarkedTick;
    if (!ordered || due <= marked || (cross != 0 && cross <= marked))
        return;
    const uint32_t order = g_aEntityWalkOrderOf[slot];
    const uint32_t word = order / 64;
    const uint64_t bit = uint64_t{1} << (order % 64);
    g_aEntityWalkMarks[word] &= ~bit;
    if (order > g_uEntityWalkCursor)
        ++g_uEntityWalkMarksChanged;
    const bool dueFar = due - marked >= kWalkWheel;
    const bool crossFar = cross != 0 && cross - marked >= kWalkWheel;
    if (!dueFar)
        s_aWalkRows[due % kWalkWheel][word] |= bit;
    if (cross != 0 && !crossFar)
        s_aWalkRows[cross % kWalkWheel][word] |= bit;
    if (dueFar || crossFar) [[unlikely]]
        WalkFarPushPlan(slot, dueFar, crossFar);
}

void EntityWalkCross(Entity& entity)
{
    const size_t slot = EntityPoolSlotOf(entity);
    EntityWalkCrossIn(entity, slot, g_aEntityWalkOrderOf[slot], s_uWalkPassTick);
}

void EntityWalkCrossIn(Entity& entity, size_t slot, uint32_t order, uint32_t now)
{
    EntityWalkSlot& walk = g_aEntityWalk[slot];
    const int16_t toX = entity.person.destinationX;
    const int16_t toY = entity.person.destinationY;
#ifdef QUARNBY_WALK_CHECK
    const int16_t x = entity.x;
    const int16_t y = entity.y;
#else
    // Its place as of this tick, out of the square its record's place (of
    // an earlier tick of the plan) lies in, as EntityStepTo takes it.
    const uint32_t n = now - walk.from;
    const int16_t x = EntityStepsToward(entity.x, toX, n);
    const int16_t y = EntityStepsToward(entity.y, toY, n);
    WalkerMoveBucket(entity, slot, x, y);
    entity.x = x;
    entity.y = y;
#endif
    walk.from = now;
    // A planned walker stays listed for the settles (flag 1 or 2) until the
    // tick before its event, which comes after this one: its rectangle waits.
    if (uint8_t& waits = g_aEntityStepWaits[slot]; waits != 0) [[likely]]
        waits = 1;
    else
        EntityStepWait(slot);
    // The next step into another square, when it comes before the event
    // (seldom: a walk from a square's edge to a tile centre stays in it).
    const int steps = std::min(EntityStepsInSquare(x, toX - x), EntityStepsInSquare(y, toY - y));
    walk.cross = 0;
    if (steps < static_cast<int>(walk.due - now - 1)) [[unlikely]] {
        walk.cross = now + static_cast<uint32_t>(steps) + 1;
        WalkArm(slot, walk.cross);
    }
    g_aEntityWalkMarks[order / 64] &= ~(uint64_t{1} << (order % 64));
    if (order > g_uEntityWalkCursor)
        ++g_uEntityWalkMarksChanged;
}

#ifdef QUARNBY_WALK_CHECK
void EntityWalkCheck(const Entity& entity)
{
    WalkCheck(entity, EntityPoolSlotOf(entity), s_uWalkPassTick);
}
#endif

void EntityWalkCatchUp(Entity& entity)
{
    // As WalkStop, but the pass visits it for its mark already.
    const size_t slot = EntityPoolSlotOf(entity);
    const bool moved = WalkTo(entity, slot, s_uWalkPassTick - 1);
    g_aEntityWalk[slot].due = 0;
    if (moved && g_aEntityStepWaits[slot] != 1)
        EntityStepWait(slot);
}

void EntityWalkPassBegin(uint32_t tick)
{
    s_uWalkPassTick = tick;
    s_bWalkInPass = true;
}

void EntityWalkPassStart(uint32_t now)
{
    const uint32_t count = g_ParkState.tail.listCounts[EntityListSlot(EntityList::Persons)];
    // Dealt anew when the list changed behind the pool's back, when a tick
    // went by without a pass (its bucket never came round), when a tick's
    // arrivals could use up the numbers left, and when the numbers held
    // spread over more than twice the list (the marks read grow with them).
    const bool deal = !WalkOrdersFollowList() || now != s_uWalkMarkedTick + 1 || s_uWalkOrderLow < kEntityPoolSize
                      || g_uEntityWalkOrderEnd - s_uWalkOrderLow > 2 * count + 4096;
    s_uWalkMarkedTick = now;
    if (deal)
        WalkOrdersDeal();
    else
        WalkWheelTurn(now);
#ifdef QUARNBY_WALK_CHECK
    WalkCheckMarks(now);
#endif
    EntityWalkPassBegin(now);
    g_uEntityWalkCursor = s_uWalkOrderLow - 1; // below every number: nobody passed yet
}

#ifdef QUARNBY_WALK_CHECK
void EntityWalkCheckOrder()
{
    uint32_t previous = 0;
    uint32_t steps = 0;
    for (uint16_t index = g_ParkState.tail.listHeads[EntityListSlot(EntityList::Persons)];
         IsPoolIndex(index) && steps < kEntityPoolSize; index = g_aEntities[index].nextInList, ++steps) {
        const uint32_t order = g_aEntityWalkOrderOf[index];
        if (order >= s_uWalkOrderLow && order < g_uEntityWalkOrderEnd && g_aEntityWalkOrderSlot[order] == index
            && (steps == 0 || order > previous)) {
            previous = order;
            continue;
        }
        DebugLog("EntityWalk: person %u of the list (record %u) holds order number %u, out of the list's order",
                 unsigned(steps), unsigned(index), unsigned(order));
        std::abort();
    }
}
#endif

void EntityWalkPassEnd()
{
    s_bWalkInPass = false;
}

void EntityMoveTo(Entity* entity, int32_t x, int32_t y, int32_t z)
{
    if (entity == nullptr)
        return;
    if (const size_t slot = EntityPoolSlotOf(*entity); slot < kEntityPoolSize && g_aEntityWalk[slot].due != 0)
        WalkStop(*entity, slot, WalkReached(slot));
    // A waiting step first: a move off the map keeps the rest of the
    // rectangle the last place on it had.
    if (const size_t slot = EntityPoolSlotOf(*entity); slot < kEntityPoolSize && g_aEntityStepWaits[slot] == 1)
        SettleStep(*entity, slot, ViewsTakeMarks());
    const int16_t newX = static_cast<int16_t>(x);
    const int16_t newY = static_cast<int16_t>(y);
    const int16_t newZ = static_cast<int16_t>(z);
    // Most moves are steps within a tile: the same 32 units in both
    // coordinates keep the bucket (the grid's ends fall on tile edges).
    static_assert(kMapUnitsEnd % kMapTileUnits == 0 && kMapTileUnits == 32);
    if (((entity->x ^ newX) | (entity->y ^ newY)) >> 5 != 0)
        MoveAcrossSquares(*entity, newX, newY, newZ);
    else
        PlaceAndMark(*entity, newX, newY, newZ);
}

void EntityStepAcross(Entity& entity, int32_t x, int32_t y, int32_t z)
{
    const size_t slot = EntityPoolSlotOf(entity);
    const int16_t newX = static_cast<int16_t>(x);
    const int16_t newY = static_cast<int16_t>(y);
    if (slot >= kEntityPoolSize || entity.screenLeft == kEntityLocationNull || newX == kEntityLocationNull) {
        EntityMoveTo(&entity, x, y, z);
        return;
    }
    ChangeSquares(entity, newX, newY);
    entity.x = newX;
    entity.y = newY;
    entity.z = static_cast<int16_t>(z);
    if (g_aEntityStepWaits[slot] != 1)
        EntityStepWait(slot);
}

void EntityStepWait(size_t slot)
{
    if (g_aEntityStepWaits[slot] == kStepWaitsWalking) {
        g_aEntityStepWaits[slot] = 1; // listed already
        return;
    }
    if (s_uSteppedCount == kEntityPoolSize)
        EntityStepsSettle(); // the list is full of entries settled one by one
    g_aEntityStepWaits[slot] = 1;
    s_aStepped[s_uSteppedCount++] = static_cast<uint16_t>(slot);
}

void EntityStepsSettle()
{
    if (s_uSteppedCount == 0)
        return;
    const bool marks = ViewsTakeMarks();
    uint32_t kept = 0;
    // Each record settles alone and the marks add up, so the order is free:
    // a long list goes in the pool's order, which reads the records one
    // after another rather than all over the pool.
    constexpr uint32_t kSettleInPoolOrder = 512;
    if (s_uSteppedCount >= kSettleInPoolOrder) {
        for (size_t base = 0; base < kEntityPoolSize; base += sizeof(uint64_t)) {
            uint64_t word = 0;
            std::memcpy(&word, &g_aEntityStepWaits[base], sizeof word);
            if (word == 0)
                continue;
            for (size_t slot = base; slot < base + sizeof word; ++slot) {
                if (g_aEntityStepWaits[slot] == 0)
                    continue;
                if (SettleListed(g_aEntities[slot], slot, marks)) {
                    g_aEntityStepWaits[slot] = kStepWaitsWalking;
                    s_aStepped[kept++] = static_cast<uint16_t>(slot);
                } else {
                    g_aEntityStepWaits[slot] = 0; // no longer listed
                }
            }
        }
        s_uSteppedCount = kept;
        return;
    }
    // Walkers that step on stay listed, once each (flag 3 while this runs).
    constexpr uint8_t kListedAgain = 3;
    for (uint32_t i = 0; i < s_uSteppedCount; ++i) {
        const uint16_t slot = s_aStepped[i];
        const uint8_t waits = g_aEntityStepWaits[slot];
        if (waits == 0 || waits == kListedAgain)
            continue;
        if (SettleListed(g_aEntities[slot], slot, marks)) {
            g_aEntityStepWaits[slot] = kListedAgain;
            s_aStepped[kept++] = slot;
        } else {
            g_aEntityStepWaits[slot] = 0; // no longer listed
        }
    }
    for (uint32_t i = 0; i < kept; ++i)
        g_aEntityStepWaits[s_aStepped[i]] = kStepWaitsWalking;
    s_uSteppedCount = kept;
}

void EntityStepSettle(const Entity& entity)
{
    const size_t slot = EntityPoolSlotOf(entity);
    if (slot < kEntityPoolSize && g_aEntityStepWaits[slot] != 0)
        EntityStepSettle(entity, ViewsTakeMarks());
}

void EntityStepSettle(const Entity& entity, bool marks)
{
    const size_t slot = EntityPoolSlotOf(entity);
    if (slot >= kEntityPoolSize || g_aEntityStepWaits[slot] == 0)
        return;
    SettleListed(g_aEntities[slot], slot, marks);
    // It stays on the list, current: its next step need not list it again
    // (the repaints settle the same walkers each tick).
    g_aEntityStepWaits[slot] = kStepWaitsWalking;
}

EntityScreenRectangle EntityScreenRectangleNow(const Entity& entity)
{
    const EntityScreenRectangle held = {entity.screenLeft, entity.screenTop, entity.screenRight, entity.screenBottom};
    const size_t slot = EntityPoolSlotOf(entity);
    if (slot >= kEntityPoolSize || g_aEntityStepWaits[slot] == 0)
        return held;
    // As SettleListed: worked out anew where a step waits or a planned walk
    // went on since the record's place was last taken.
    bool moved = g_aEntityStepWaits[slot] == 1;
    int16_t x = entity.x;
    int16_t y = entity.y;
    if (g_aEntityWalk[slot].due != 0) {
        const uint32_t reached = WalkReached(slot);
        if (const uint32_t n = reached - g_aEntityWalk[slot].from; n != 0) {
            moved = true;
#ifdef QUARNBY_WALK_CHECK
            WalkCheck(entity, slot, reached);
#else
            x = EntityStepsToward(x, entity.person.destinationX, n);
            y = EntityStepsToward(y, entity.person.destinationY, n);
#endif
        }
    }
    return moved ? ScreenRectangleAt(entity, x, y, entity.z) : held;
}

uint32_t EntityWalkTick()
{
    return s_uWalkPassTick;
}

void EntityRehashAll()
{
    for (Entity& entity : g_aEntities) {
        if (entity.type != static_cast<uint8_t>(EntityType::Free))
            EntityMoveTo(&entity, entity.x, entity.y, entity.z);
    }
}

// ---- Resets and rebuilds ------------------------------------------------------------------

void EntityPoolReset()
{
    g_uEntityTicks16 = 0;
    g_uParkFlags &= ~kParkFlagEntityReserveLinked;
    std::memset(g_aEntities, 0, sizeof g_aEntities);
    for (size_t i = 0; i < kEntityListCount; ++i) {
        g_ParkState.tail.listHeads[i] = kEntityIndexNull;
        g_ParkState.tail.listCounts[i] = 0;
    }
    for (size_t i = 0; i < kEntityPoolSize; ++i) {
        Entity& entity = g_aEntities[i];
        entity.type = static_cast<uint8_t>(EntityType::Free);
        entity.index = static_cast<uint16_t>(i);
        entity.nextInList = kEntityIndexNull;
        entity.listId = static_cast<uint8_t>(EntityList::Free);
    }
    // Records 0-9,999 chained in ascending order; the reserve waits.
    for (size_t i = 0; i < kEntityReserveFirst; ++i) {
        g_aEntities[i].previousInList = i == 0 ? kEntityIndexNull : static_cast<uint16_t>(i - 1);
        g_aEntities[i].nextInList = i + 1 < kEntityReserveFirst ? static_cast<uint16_t>(i + 1) : kEntityIndexNull;
    }
    g_ParkState.tail.listHeads[0] = 0;
    g_ParkState.tail.listCounts[0] = static_cast<uint16_t>(kEntityPoolSize);
    StepsDrop();
    EntitySpatialRebuild();
}

void EntitySpatialRebuild()
{
    // The records may be new ones: the walks planned for the old are
    // forgotten, and the list's order is read anew.
    for (EntityWalkSlot& walk : g_aEntityWalk)
        walk.due = 0;
    s_bWalkOrdersKept = false;
    for (uint16_t& head : g_aEntitySpatialHash)
        head = kEntityIndexNull;
    std::fill(std::begin(s_aLitterInBucket), std::end(s_aLitterInBucket), uint16_t{0});
    std::fill(std::begin(s_aVomitInBucket), std::end(s_aVomitInBucket), uint16_t{0});
    for (Entity& entity : g_aEntities) {
        if (entity.type != static_cast<uint8_t>(EntityType::Free))
            BucketPush(entity, EntityBucketOf(entity.x, entity.y));
    }
}

bool EntitySpatialRestore()
{
    StepsDrop();
    for (uint16_t& head : g_aEntitySpatialHash)
        head = kEntityIndexNull;
    constexpr uint16_t kNoPredecessor = 0xFFFF;
    std::fill(std::begin(s_aPreviousInTile), std::end(s_aPreviousInTile), kNoPredecessor);
    const auto used = [](uint16_t index) {
        return IsPoolIndex(index) && g_aEntities[index].type != static_cast<uint8_t>(EntityType::Free);
    };

    // Every link must lead to a used record of the same bucket that no other
    // record leads to; the records no link leads to are the heads, one a bucket.
    bool whole = true;
    size_t usedCount = 0;
    for (uint16_t index = 0; whole && index < kEntityPoolSize; ++index) {
        const Entity& entity = g_aEntities[index];
        if (!used(index))
            continue;
        ++usedCount;
        const uint16_t next = entity.nextInTile;
        if (next == kEntityIndexNull)
            continue;
        whole = used(next) && s_aPreviousInTile[next] == kNoPredecessor
                && EntityBucketOf(g_aEntities[next].x, g_aEntities[next].y) == EntityBucketOf(entity.x, entity.y);
        if (whole)
            s_aPreviousInTile[next] = index;
    }
    // Each record has one predecessor at most, so a walk from a head cannot
    // come round again; a loop of links has no head and is not reached.
    size_t reached = 0;
    for (uint16_t index = 0; whole && index < kEntityPoolSize; ++index) {
        if (!used(index) || s_aPreviousInTile[index] != kNoPredecessor)
            continue;
        uint16_t& head = g_aEntitySpatialHash[EntityBucketOf(g_aEntities[index].x, g_aEntities[index].y)];
        whole = head == kEntityIndexNull;
        head = index;
        s_aPreviousInTile[index] = kBucketHead;
        for (uint16_t link = index; IsPoolIndex(link); link = g_aEntities[link].nextInTile)
            ++reached;
    }
    if (whole && reached == usedCount) {
        RecountLitter();
        return true;
    }
    DebugLog("EntityPool: the entities' tile links do not make one chain a tile; the tiles are chained anew");
    EntitySpatialRebuild();
    return false;
}

void EntityFreeListClear()
{
    uint16_t index = g_ParkState.tail.listHeads[0];
    for (size_t steps = 0; IsPoolIndex(index) && steps < kEntityPoolSize; ++steps) {
        Entity& entity = g_aEntities[index];
        index = entity.nextInList;
        WipeFreeRecord(entity);
    }
}
