// Walking: one map unit per tick toward the destination, and at each tile
// centre a choice of the next tile among the connected paths and entrances.
// The choice looks one tile ahead only (at most four neighbours), so its
// cost is flat however large the park: toward a goal the neighbour nearest
// to it wins, with one choice in eight at random so that guests find their
// way round corners; without a goal the person wanders, never turning back
// unless the path ends. PeepPathSearch is the bounded breadth-first search
// that the editor runs from the park entrances.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/random.h"
#include "core/people/guests.h"
#include "core/people/people_internal.h"
#include "core/people/staff.h"
#include "core/people/staff_patrol.h"
#include "core/park_state.h"
#include "core/world/entity_pool.h"
#include "core/world/entrances.h"
#include "core/world/map.h"
#include "core/world/paths.h"

namespace {

bool IsWalkable(const MapElement& e)
{
    if (e.IsPreview())
        return false;
    const MapElementType type = e.GetType();
    return type == MapElementType::Footpath || type == MapElementType::Entrance;
}

// The sides of a walkable element open toward each direction (bit d).
uint8_t OpenSides(const MapElement& e)
{
    if (e.GetType() == MapElementType::Footpath)
        return PathEdges(e);
    const uint8_t relative = EntranceOpenings(e) & 0x0F;
    const int d = e.GetDirection();
    return static_cast<uint8_t>(((relative << d) | (relative >> (4 - d))) & 0x0F);
}

// Height in base units of the element's edge toward direction d.
int EdgeHeight(const MapElement& e, int d)
{
    if (e.GetType() == MapElementType::Footpath)
        return PathEdgeHeight(e, d);
    return e.baseHeight;
}

} // namespace

MapElement* PersonCurrentElement(const Entity& e)
{
    // A walkable element at the height, in one masked compare of its first
    // four bytes against each walkable type: the type, no preview, the base.
    static_assert(std::endian::native == std::endian::little && offsetof(MapElement, baseHeight) == 2);
    constexpr uint32_t kMask = kRunHeadTypeMask | kRunHeadPreview | uint32_t{0xFF} << 16;
    const uint32_t height = uint32_t{e.person.tileHeight} << 16;
    const uint32_t path = height | RunHeadOfType(MapElementType::Footpath);
    const uint32_t entrance = height | RunHeadOfType(MapElementType::Entrance);
    MapElement* const first = MapGetFirstElement(e.person.tileX, e.person.tileY);
    if (first == nullptr)
        return nullptr;
    return RunFind<uint32_t>(first, RunStoreEnd(), [=](uint32_t head) {
        head &= kMask;
        return head == path || head == entrance;
    });
}

MapElement* PersonNeighbour(const Entity& e, int direction)
{
    return PersonNeighbour(e, PersonCurrentElement(e), direction);
}

namespace {

// The walkable element beside here in direction d, here being open toward d.
MapElement* NeighbourThroughOpenSide(const Entity& e, const MapElement& here, int direction)
{
    const int edge = EdgeHeight(here, direction);
    const int back = direction ^ 2;
    const int32_t x = e.person.tileX + kMapDirectionStepX[direction];
    const int32_t y = e.person.tileY + kMapDirectionStepY[direction];
    if (!MapIsOnGrid(x, y))
        return nullptr;
    return MapTileFind(x, y, [edge, back](const MapElement& m) {
        return IsWalkable(m) && EdgeHeight(m, back) == edge && (OpenSides(m) & (1 << back)) != 0;
    });
}

} // namespace

MapElement* PersonNeighbour(const Entity& e, const MapElement* here, int direction)
{
    if (here == nullptr || (OpenSides(*here) & (1 << direction)) == 0)
        return nullptr;
    return NeighbourThroughOpenSide(e, *here, direction);
}

namespace {

// The step from a tile's index to its neighbour's in direction d, for a tile
// whose four neighbours all lie on the grid.
constexpr int kTileIndexStep[4] = {-1, kMapTilesPerSide, 1, -kMapTilesPerSide};
static_assert(kMapDirectionStepX[0] == -kMapTileUnits && kMapDirectionStepY[1] == kMapTileUnits
              && kMapDirectionStepX[2] == kMapTileUnits && kMapDirectionStepY[3] == -kMapTileUnits);

// The masked compares of the look-around, by the eight bytes of an element
// (little-endian): its type and no preview in bytes 0-1, its base in byte 2,
// no slope in byte 4 and the joining side in byte 6.
static_assert(std::endian::native == std::endian::little && offsetof(MapElement, data) == 4);
constexpr uint64_t kLookKindMask = kRunHeadTypeMask | kRunHeadPreview;
constexpr uint64_t kLookPath = RunHeadOfType(MapElementType::Footpath);
constexpr uint64_t kLookEntrance = RunHeadOfType(MapElementType::Entrance);
constexpr uint64_t LookJoin(int back) { return uint64_t{1} << back << 48; }
constexpr uint64_t LookMask(int back) { return kLookKindMask | uint64_t{0xFF} << 16 | uint64_t{kPathSloped} << 32 | LookJoin(back); }

// One side of PersonLookAround past its commonest run: the walkable element
// of the run from m that joins an edge at height edge from the side back
// (NeighbourThroughOpenSide's find), a flat joining path by key's compare,
// any other walkable element by the whole test; *walkableBefore whether a
// walkable element came before it. Out of line: one side in twelve or so
// asks it.
[[gnu::noinline]] MapElement* LookSideFind(MapElement* m, const MapElement* end, int edge, int back, bool* walkableBefore)
{
    const uint64_t mask = LookMask(back);
    const uint64_t key = kLookPath | static_cast<uint64_t>(edge) << 16 | LookJoin(back);
    bool before = false;
    MapElement* const found = RunFind<uint64_t>(m, end, [&](uint64_t bytes) {
        if ((bytes & mask) == key)
            return true;
        const uint64_t kind = bytes & kLookKindMask;
        if (kind != kLookPath && kind != kLookEntrance)
            return false;
        const MapElement element = RunElementOf(bytes);
        if (EdgeHeight(element, back) == edge && (OpenSides(element) & 1 << back) != 0)
            return true;
        before = true;
        return false;
    });
    *walkableBefore = before;
    return found;
}

// The first element of the run beside (x, y) in direction d, for a tile on
// the grid's rim (where a neighbour may lie off it).
[[gnu::noinline]] MapElement* LookRimFirst(int32_t x, int32_t y, int d)
{
    return MapGetFirstElement(x + kMapDirectionStepX[d], y + kMapDirectionStepY[d]);
}

} // namespace

void PersonLookAround(const Entity& e, const MapElement* here, PersonAround* around)
{
    for (MapElement*& way : around->way)
        way = nullptr;
    uint8_t ways = 0;
    uint8_t current = 0;
    uint8_t plain = 0;
    if (here != nullptr) {
        // Here's open sides and its edge toward each side: its base, two
        // steps more toward the raised side of a sloped path (EdgeHeight).
        const bool path = here->GetType() == MapElementType::Footpath;
        const uint8_t open = path ? PathEdges(*here) : OpenSides(*here);
        const int base = here->baseHeight;
        const int raised = path && PathIsSloped(*here) ? PathSlopeDirection(*here) : -1;
        const int32_t x = e.person.tileX;
        const int32_t y = e.person.tileY;
        // The open sides only, as PersonNeighbour looks. Away from the grid's
        // rim each neighbour's run is a step from this tile's in the table.
        constexpr uint32_t kInside = kMapUnitsEnd - 2 * kMapTileUnits;
        const bool inside = static_cast<uint32_t>(x - kMapTileUnits) < kInside && static_cast<uint32_t>(y - kMapTileUnits) < kInside;
        const MapElement* const end = RunStoreEnd();
        MapElement* const* const tile = g_apMapTiles + (inside ? MapTileIndex(x, y) : 0);
        const auto side = [&](auto direction) [[gnu::always_inline]] {
            constexpr int d = decltype(direction)::value;
            constexpr int back = d ^ 2;
            if ((open & 1 << d) == 0)
                return;
            MapElement* const m = inside ? tile[kTileIndexStep[d]] : LookRimFirst(x, y, d);
            if (m == nullptr)
                return;
            const int edge = base + (d == raised ? 2 : 0);
            const uint64_t key = kLookPath | static_cast<uint64_t>(edge) << 16 | LookJoin(back);
            // The commonest run of all first: the ground (or anything of no
            // walkable type) and the joining path on it, as the find takes
            // it; a plain path by the same compare with its queue bit (byte
            // 0) clear.
            if (m + 1 < end) {
                const uint64_t ground = RunWord<uint64_t>(m[0]);
                const uint64_t groundKind = ground & kLookKindMask;
                const uint64_t joining = RunWord<uint64_t>(m[1]);
                if ((ground & kRunHeadLastOfTile) == 0 && groundKind != kLookPath && groundKind != kLookEntrance) {
                    const bool plainPath = (joining & (LookMask(back) | kPathFlagQueue)) == key;
                    if (plainPath || (joining & LookMask(back)) == key) {
                        around->way[d] = m + 1;
                        ways = static_cast<uint8_t>(ways | 1 << d);
                        current = static_cast<uint8_t>(current | 1 << d);
                        plain = static_cast<uint8_t>(plain | (plainPath ? 1 << d : 0));
                        return;
                    }
                }
            }
            bool walkableBefore;
            MapElement* const found = LookSideFind(m, end, edge, back, &walkableBefore);
            if (found == nullptr)
                return;
            around->way[d] = found;
            ways = static_cast<uint8_t>(ways | 1 << d);
            plain = static_cast<uint8_t>(plain | ((RunHead(*found) & (kLookKindMask | kPathFlagQueue)) == kLookPath) << d);
            if (!walkableBefore)
                current = static_cast<uint8_t>(current | 1 << d);
        };
        side(std::integral_constant<int, 0>());
        side(std::integral_constant<int, 1>());
        side(std::integral_constant<int, 2>());
        side(std::integral_constant<int, 3>());
    }
    around->ways = ways;
    around->wayIsCurrent = current;
    around->plainPaths = plain;
}

void PersonStepOnSlope(Entity& e, int32_t x, int32_t y)
{
    const EntityPerson& p = e.person;
    EntityStepTo(e, x, y, p.tileHeight * 8 + PathGetSlopeHeight(x, y, p.pathByte4));
}

bool PersonInPatrol(const Entity& e, int32_t x, int32_t y)
{
    if (!IsStaff(e) || e.person.staffNumber >= kStaffPatrolCapacity)
        return true;
    const StaffPatrolData& patrols = g_ParkState.park.staffPatrols;
    if ((patrols.staffFlags[e.person.staffNumber] & kStaffFlagHasPatrol) == 0)
        return true;
    return StaffPatrolMapTest(patrols.staff[e.person.staffNumber], x, y);
}

int PersonWalkOn(Entity& e, int32_t goalX, int32_t goalY, NeighbourFilter accept)
{
    return PersonWalkOn(e, PersonCurrentElement(e), goalX, goalY, accept);
}

int PersonWalkOn(Entity& e, const MapElement* here, int32_t goalX, int32_t goalY, NeighbourFilter accept)
{
    PersonAround around;
    PersonLookAround(e, here, &around);
    return PersonWalkOn(e, around, goalX, goalY, accept);
}

int PersonWalkOn(Entity& e, const PersonAround& around, int32_t goalX, int32_t goalY, NeighbourFilter accept)
{
    if (accept == nullptr)
        return PersonWalkAmong(e, around, around.ways, goalX, goalY);
    return PersonWalkOnThrough(e, around, goalX, goalY, accept);
}

// ---- Searching the ways -------------------------------------------------------------------

int PersonSearch(const Entity& walker, int firstDirection, NeighbourFilter accept, SearchVisit visit, void* context)
{
    // Each tile once (by a bit per tile), in order of distance; a node keeps
    // the direction of the way's first step from the start.
    // It keeps the walkable element the step reached too when that is the
    // one the walker stands on there (the look's wayIsCurrent), else null.
    struct Node {
        int16_t x, y;
        uint8_t height;
        int8_t firstStep;
        const MapElement* element;
    };
    static Node queue[kPersonSearchLimit];
    // Clear between searches: each search clears the bits it set (the start
    // and every queued tile) before it returns, so the table is never swept.
    static uint8_t seen[256 * 256 / 8];
    auto bitOf = [](int32_t tx, int32_t ty) { return (ty >> 5) * 256 + (tx >> 5); };
    auto mark = [&](int32_t tx, int32_t ty) {
        const int bit = bitOf(tx, ty);
        const bool was = (seen[bit >> 3] >> (bit & 7)) & 1;
        seen[bit >> 3] = static_cast<uint8_t>(seen[bit >> 3] | 1 << (bit & 7));
        return !was;
    };
    const int32_t startX = walker.person.tileX;
    const int32_t startY = walker.person.tileY;
    int head = 0;
    int tail = 0;
    const auto done = [&](int result) {
        const int startBit = bitOf(startX, startY);
        seen[startBit >> 3] = static_cast<uint8_t>(seen[startBit >> 3] & ~(1 << (startBit & 7)));
        for (int i = 0; i < tail; ++i) {
            const int bit = bitOf(queue[i].x, queue[i].y);
            seen[bit >> 3] = static_cast<uint8_t>(seen[bit >> 3] & ~(1 << (bit & 7)));
        }
        return result;
    };
    mark(startX, startY);
    const auto found = [](const PersonAround& around, int d) {
        return (around.wayIsCurrent >> d & 1) != 0 ? around.way[d] : nullptr;
    };
    // A tile is visited as it is queued rather than as it is taken off the
    // queue: the queue is taken in the order it was filled, so the tiles are
    // visited in the same order either way, and the search ends without
    // reading the ways on from the tiles queued before the one found.
    const auto reach = [&](int32_t nx, int32_t ny, const MapElement& next, int8_t firstStep, const MapElement* element) {
        queue[tail++] = {static_cast<int16_t>(nx), static_cast<int16_t>(ny), next.baseHeight, firstStep, element};
        return visit(context, nx, ny, next.baseHeight);
    };
    PersonAround around;
    PersonLookAround(walker, PersonCurrentElement(walker), &around);
    for (int d = 0; d < 4; ++d) {
        if (firstDirection >= 0 && d != firstDirection)
            continue;
        const MapElement* next = around.way[d];
        const int32_t nx = startX + kMapDirectionStepX[d];
        const int32_t ny = startY + kMapDirectionStepY[d];
        if (next != nullptr && (accept == nullptr || accept(walker, *next)) && mark(nx, ny)
            && reach(nx, ny, *next, static_cast<int8_t>(d), found(around, d)))
            return done(d);
    }
    // The walker as it would stand on each tile reached, which the finds and
    // the filter read. Without a filter only its tile is read, so no copy of
    // the whole record is made; with one, a copy is made once a tile's ways
    // are read.
    static Entity bare{};
    Entity copy;
    Entity* at = nullptr;
    while (head < tail) {
        const Node node = queue[head++];
        if (at == nullptr) {
            if (accept != nullptr) {
                copy = walker;
                at = &copy;
            } else {
                at = &bare;
            }
        }
        at->person.tileX = node.x;
        at->person.tileY = node.y;
        at->person.tileHeight = node.height;
        // The ways on, each neighbouring tile read once, in the order of the
        // directions.
        PersonLookAround(*at, node.element != nullptr ? node.element : PersonCurrentElement(*at), &around);
        for (unsigned ways = around.ways; ways != 0 && tail < kPersonSearchLimit; ways &= ways - 1) {
            const int d = __builtin_ctz(ways);
            const MapElement* next = around.way[d];
            const int32_t nx = node.x + kMapDirectionStepX[d];
            const int32_t ny = node.y + kMapDirectionStepY[d];
            if ((accept == nullptr || accept(*at, *next)) && mark(nx, ny)
                && reach(nx, ny, *next, node.firstStep, found(around, d)))
                return done(node.firstStep);
        }
    }
    return done(-1);
}

bool TileOnMapEdge(int32_t tileX, int32_t tileY)
{
    const int32_t last = static_cast<int32_t>(g_ParkState.park.mapSizeUnits) - 32;
    return tileX <= 32 || tileY <= 32 || tileX >= last || tileY >= last;
}

int PeepPathSearch(int32_t x, int32_t y, int32_t z, int direction, uint8_t flags, uint8_t* result)
{
    // Breadth-first over walkable elements from (x, y) at base height z,
    // starting toward direction; found when the walk leaves the map's
    // outer usable ring or reaches a tile of the map edge. The result takes
    // flag 0x40 when the first step is already barred.
    Entity walker{};
    walker.type = static_cast<uint8_t>(EntityType::Person);
    walker.personType = kPersonGuest;
    walker.person.tileX = static_cast<int16_t>(x & ~31);
    walker.person.tileY = static_cast<int16_t>(y & ~31);
    walker.person.tileHeight = static_cast<uint8_t>(z);
    const SearchVisit onTheEdge = [](void*, int32_t tx, int32_t ty, uint8_t) { return TileOnMapEdge(tx, ty); };
    const bool found = PersonSearch(walker, direction & 3, nullptr, onTheEdge, nullptr) >= 0;
    // Blocked: not even the first step is open; else the way leads nowhere.
    const bool blocked = !found && PersonNeighbour(walker, direction & 3) == nullptr;
    if (result != nullptr)
        *result = static_cast<uint8_t>(blocked ? flags | 0x40 : flags & ~0x40);
    return found ? 0 : 1;
}

void GuestWalkPlan(Entity& e, uint32_t now)
{
    const EntityPerson& p = e.person;
    // A step onto a slope sets the height each tick, and one without a
    // rectangle moves as a whole move: those are stepped tick by tick.
    if (e.x == kEntityLocationNull || e.screenLeft == kEntityLocationNull || (p.pathByte4 & kPathSloped) != 0)
        return;
    const int dx = p.destinationX - e.x;
    const int dy = p.destinationY - e.y;
    // The plain steps before it stands within its tolerance of the destination.
    int steps = std::max({0, std::abs(dx) - p.destinationTolerance, std::abs(dy) - p.destinationTolerance});
    if (p.outsidePark == 0)
        steps = std::min(steps, static_cast<int>(GuestTicksBeforeNeedsStep(e, now)));
    // The plain steps before the first one out of its tile's square
    // (EntityStepTo), which the pass takes in its tick.
    const int inSquare = std::min(EntityStepsInSquare(e.x, dx), EntityStepsInSquare(e.y, dy));
    if (steps > 0)
        EntityWalkPlan(e, now + static_cast<uint32_t>(steps) + 1,
                       inSquare < steps ? now + static_cast<uint32_t>(inSquare) + 1 : 0);
}

void GuestWalkCheckStep(Entity& e)
{
    const int bucket = EntityBucketOf(e.x, e.y);
    const size_t slot = EntityPoolSlotOf(e);
    const bool crosses = slot < kEntityPoolSize && g_aEntityWalk[slot].cross == EntityWalkTick();
    if (!GuestStepOnly(e) || (EntityBucketOf(e.x, e.y) != bucket && !crosses)) {
        DebugLog("GuestWalkCheckStep: guest %u's planned tick is not a plain step", unsigned(e.index));
        std::abort();
    }
}
