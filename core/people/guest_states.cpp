// A guest's tick: the state machine of arriving, walking, queuing, riding,
// buying and leaving. What happens at each tile centre is decided here; the
// rides, stalls and needs have their own files.
#include <algorithm>
#include <cstdlib>

#include "core/base/game_clock.h"
#include "core/people/guests.h"
#include "core/people/people_internal.h"
#include "core/park/finance.h"
#include "core/park/news.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/rides/ride_record.h"
#include "core/rides/ride_types.h"
#include "core/world/entity_pool.h"
#include "core/world/entrances.h"
#include "core/world/map.h"
#include "core/world/paths.h"

namespace {

constexpr uint8_t kStepsBeforeLost = 200;
constexpr uint8_t kVoucherFreeEntry = 0;
constexpr uint8_t kVoucherHalfEntry = 2;
constexpr int kQueueGap = 10; // map units a queuing guest keeps to the one ahead
constexpr uint8_t kWayOutRetry = 16; // tile centres one with no gate in reach walks before it looks again
// Tile centres on the way to a goal after which a guest no longer trusts its
// sense of direction and takes its ways by the paths (WayToGoal).
constexpr uint8_t kStepsBeforeWayToGoal = 48;

bool IsParkEntrance(const MapElement& m)
{
    return m.GetType() == MapElementType::Entrance && m.data[0] == kEntranceKindPark;
}

bool IsRideEntranceOf(const MapElement& m, uint8_t ride)
{
    return m.GetType() == MapElementType::Entrance && m.data[0] == kEntranceKindRide && m.data[3] == ride;
}

// Where the guest may step next, by state.
bool AcceptWalking(const Entity& e, const MapElement& m)
{
    if (m.GetType() == MapElementType::Footpath) {
        if (!PathIsQueue(m))
            return true;
        // A queue only toward the ride the guest heads for, or out of the queue
        // it stands in. A queue cut off from its ride names no ride, as a guest
        // with no goal does: such a guest does not step onto it.
        if (m.data[3] == e.person.goalRide && e.person.goalRide != kNoRide)
            return true;
        const MapElement* here = PersonCurrentElement(e);
        return here != nullptr && (here->GetType() == MapElementType::Entrance ||
                                   (here->GetType() == MapElementType::Footpath && PathIsQueue(*here)));
    }
    return IsRideEntranceOf(m, e.person.goalRide);
}

bool AcceptQueuing(const Entity& e, const MapElement& m)
{
    if (m.GetType() == MapElementType::Footpath)
        return PathIsQueue(m) && m.data[3] == e.person.currentRide;
    return IsRideEntranceOf(m, e.person.currentRide);
}

bool AcceptLeavingRide(const Entity&, const MapElement& m)
{
    return m.GetType() == MapElementType::Footpath && !PathIsQueue(m);
}

bool AcceptParkWay(const Entity&, const MapElement& m)
{
    if (m.GetType() == MapElementType::Footpath)
        return !PathIsQueue(m);
    return IsParkEntrance(m);
}

// The park entrance nearest to the guest's tile; false when the park has none.
bool NearestParkEntrance(const Entity& e, int32_t* x, int32_t* y)
{
    const ParkEntranceTable& table = g_ParkState.park.parkEntrances;
    int best = 0x7FFFFFFF;
    for (int i = 0; i < 4; ++i) {
        if (table.x[i] == kEntityLocationNull)
            continue;
        const int dist = std::abs(table.x[i] - e.person.tileX) + std::abs(table.y[i] - e.person.tileY);
        if (dist < best) {
            best = dist;
            *x = table.x[i] & ~31;
            *y = table.y[i] & ~31;
        }
    }
    return best != 0x7FFFFFFF;
}

bool AtParkEntrance(void*, int32_t x, int32_t y, uint8_t height)
{
    return MapTileFind(x, y, [height](const MapElement& m) {
        return !m.IsPreview() && m.baseHeight == height && IsParkEntrance(m);
    }) != nullptr;
}

// The ways of around the filter takes, among those set in asked. Each of
// the guests' filters takes a plain path or never does, as the look-around
// marked them: it asks only of the rest, without a call.
[[gnu::always_inline]] inline uint8_t WaysAccepted(const Entity& e, const PersonAround& around, uint8_t asked, NeighbourFilter filter)
{
    const uint8_t plain = static_cast<uint8_t>(around.plainPaths & asked);
    const uint8_t rest = static_cast<uint8_t>(asked & ~plain);
    if (filter == AcceptWalking)
        return static_cast<uint8_t>(plain | PersonWaysAccepted(e, around, rest, AcceptWalking));
    if (filter == AcceptQueuing)
        return PersonWaysAccepted(e, around, rest, AcceptQueuing);
    if (filter == AcceptLeavingRide)
        return plain;
    if (filter == AcceptParkWay)
        return static_cast<uint8_t>(plain | PersonWaysAccepted(e, around, rest, AcceptParkWay));
    return filter == nullptr ? asked : PersonWaysAccepted(e, around, asked, filter);
}

// The ways on from here other than back, through the filter; *only is the
// last of them.
int WaysAhead(Entity& e, const PersonAround& around, NeighbourFilter accept, int* only)
{
    const int back = e.person.direction ^ 2;
    const uint8_t ahead = WaysAccepted(e, around, static_cast<uint8_t>(around.ways & ~(1 << back)), accept);
    if (ahead != 0)
        *only = 31 - __builtin_clz(ahead);
    return kPersonWayCount[ahead & 0x0F];
}

// PersonWalkOn through one of the guests' filters.
int WalkThrough(Entity& e, const PersonAround& around, int32_t goalX, int32_t goalY, NeighbourFilter filter)
{
    return PersonWalkAmong(e, around, WaysAccepted(e, around, around.ways, filter), goalX, goalY);
}

// The way to a park entrance by the paths: where the path branches (or
// where searchHere asks) the first step of the shortest way to a gate;
// along a plain stretch, on ahead. -1 at a dead end, or where no gate lies
// within the search's reach: the walk then chooses as for any goal.
// holdOff counts the tile centres still to walk before the next search,
// after one that found no gate.
int WayToGate(Entity& e, const PersonAround& around, bool searchHere, uint8_t& holdOff)
{
    int only = -1;
    const int ahead = WaysAhead(e, around, AcceptParkWay, &only);
    if (holdOff > 0)
        --holdOff;
    if (ahead == 0)
        return -1;
    if (ahead == 1 && !searchHere)
        return only;
    if (holdOff > 0)
        return -1;
    const int way = PersonSearch(e, -1, AcceptParkWay, AtParkEntrance, nullptr);
    if (way < 0)
        holdOff = kWayOutRetry;
    return way;
}

// A leaving guest takes its way out by the paths from the tile where it
// makes up its mind to go. Heading for the nearest gate as the crow flies
// instead would hold it for good in a dead end that lies nearer the gate
// than the way out. Its steps-to-goal count is the hold-off.
int WayOut(Entity& e, const PersonAround& around, bool freshlyLeaving)
{
    return WayToGate(e, around, freshlyLeaving, e.person.stepsToGoal);
}

// A guest on its way in heads for the gate as the crow flies until that
// brings it to a dead end, as a spur outside the park that ends nearer the
// gate than the road does: turned back there, the crow's way would take it
// into the spur again and again. From then on it takes its way by the
// paths, as a leaver does. The end of a road at the map's edge, where
// guests arrive, does not count: the crow's way is no fault there. Its
// steps-to-goal byte, unused outside the park until then, keeps that it
// met a dead end (the top bit) and the hold-off of the search (the bits
// below).
constexpr uint8_t kWayInByPaths = 0x80;

int WayIn(Entity& e, const PersonAround& around)
{
    EntityPerson& p = e.person;
    if ((p.stepsToGoal & kWayInByPaths) == 0) {
        int only = -1;
        if (!TileOnMapEdge(p.tileX, p.tileY) && WaysAhead(e, around, AcceptParkWay, &only) == 0)
            p.stepsToGoal = kWayInByPaths;
        return -1;
    }
    uint8_t holdOff = p.stepsToGoal & ~kWayInByPaths;
    const int way = WayToGate(e, around, false, holdOff);
    p.stepsToGoal = kWayInByPaths | holdOff;
    return way;
}

// Whether the search has come to the guest's goal: its ride's entrance, or
// a tile beside the stall or facility it wants.
struct GoalTile {
    int32_t x, y;
    bool stall;
};

bool AtGoal(void* context, int32_t x, int32_t y, uint8_t)
{
    const GoalTile& goal = *static_cast<const GoalTile*>(context);
    const int32_t off = std::abs(x - goal.x) + std::abs(y - goal.y);
    return goal.stall ? off == kMapTileUnits : off == 0;
}

// A guest long on its way to a goal, which heading for it as the crow flies
// has not brought there (a loop whose far side lies nearer the goal than the
// way round holds such a walker), takes its ways by the paths: where they
// branch, the first step of the shortest way to the goal; along a plain
// stretch, on ahead. -1 at a dead end (the walk turns it), and where no way
// leads to the goal the guest gives it up, so that it searches once a goal,
// with the thought that it cannot find it: while that thought is fresh it
// does not choose the goal again (GuestChooseGoal).
int WayToGoal(Entity& e, const PersonAround& around, int32_t goalX, int32_t goalY)
{
    EntityPerson& p = e.person;
    int only = -1;
    const int ahead = WaysAhead(e, around, AcceptWalking, &only);
    if (ahead <= 1)
        return ahead == 0 ? -1 : only;
    GoalTile goal = {goalX, goalY, RideTypeRowGet(g_ParkState.park.rides[p.goalRide].type).rideClass != kRideClassRide};
    const int way = PersonSearch(e, -1, AcceptWalking, AtGoal, &goal);
    if (way < 0) {
        GuestThink(e, kThoughtCantFind, p.goalRide);
        p.goalRide = kNoRide;
        p.stepsToGoal = 0;
    }
    return way;
}

void EnterPark(Entity& e)
{
    EntityPerson& p = e.person;
    if ((g_uParkFlags & kParkFlagOpen) == 0) {
        GuestRemove(e); // a closed park sends arriving guests home
        return;
    }
    int32_t fee = (g_uParkFlags & kParkFlagNoMoney) != 0 ? 0 : g_ParkState.tail.entryFee;
    if (p.voucherKind == kVoucherFreeEntry)
        fee = 0;
    else if (p.voucherKind == kVoucherHalfEntry)
        fee /= 2;
    if (fee > p.cash) {
        GuestRemove(e);
        return;
    }
    if (p.voucherKind == kVoucherFreeEntry || p.voucherKind == kVoucherHalfEntry)
        p.voucherKind = 255;
    if (fee > 0)
        GuestPay(e, fee, kExpenditureParkEntranceTickets, &EntityPerson::paidToEnter);
    ++g_ParkState.guestTotals[0];
    g_ParkState.guestTotals[1] += static_cast<uint32_t>(fee);
    p.outsidePark = 0;
    p.state = kStateWalking;
    p.stepsToGoal = 0; // kept how it found its way in
    if (g_ParkState.guestsHeadingForPark > 0)
        --g_ParkState.guestsHeadingForPark;
    ++g_ParkState.guestsInPark;
}

// ---- Where the guests in line stand ------------------------------------------------------

// Per square (a spatial bucket) the last two guests in line that marked it,
// the latest first, each with the tick of its mark. The latest mark of every
// guest but one lies among the two, so a square that holds a guest in line
// other than self holds a recent mark of someone other than self.
struct LineMarks {
    uint32_t tick[2];
    uint16_t person[2];
};
LineMarks s_aLineMarks[kEntitySpatialBuckets];
uint32_t s_uLinePassTick = 0;      // the tick of the pass under way, or of the last
bool s_bLinePass = false;          // within a pass
bool s_bLineTrusted = false;       // the marks of this pass and the last one hold every guest in line
bool s_bLinePassBefore = false;    // a pass ran since the persons were last replaced
uint16_t s_uLineListHead = kEntityIndexNull; // the person list as the last pass left it
uint16_t s_uLineListCount = 0;

} // namespace

void GuestLinesPassBegin(uint32_t now)
{
    // Persons put on the list or taken off it between two passes (arrivals,
    // a crash's riders) or a load in between change the list's head or
    // count: marks made before are not trusted then, nor after a gap.
    s_bLineTrusted = s_bLinePassBefore && now == s_uLinePassTick + 1
        && EntityListHead(EntityList::Persons) == s_uLineListHead && EntityListCount(EntityList::Persons) == s_uLineListCount;
    s_uLinePassTick = now;
    s_bLinePass = true;
}

void GuestLinesPassEnd()
{
    s_bLinePass = false;
    s_bLinePassBefore = true;
    s_uLineListHead = EntityListHead(EntityList::Persons);
    s_uLineListCount = EntityListCount(EntityList::Persons);
}

void GuestLinesForget()
{
    s_bLinePassBefore = false;
    s_bLineTrusted = false;
}

void GuestLineMark(const Entity& e)
{
    if (!IsGuest(e) || !GuestInLine(e.person))
        return;
    LineMarks& marks = s_aLineMarks[EntityBucketOf(e.x, e.y)];
    const uint32_t tick = g_uScenarioTicks;
    if (marks.person[0] != e.index) {
        marks.person[1] = marks.person[0];
        marks.tick[1] = marks.tick[0];
        marks.person[0] = e.index;
    }
    marks.tick[0] = tick;
}

bool GuestLineMayHoldOther(int32_t x, int32_t y, uint16_t self)
{
    if (!s_bLinePass || !s_bLineTrusted)
        return true;
    const LineMarks& marks = s_aLineMarks[EntityBucketOf(x, y)];
    const uint32_t now = s_uLinePassTick;
    return (now - marks.tick[0] <= 1 && marks.person[0] != self) || (now - marks.tick[1] <= 1 && marks.person[1] != self);
}

namespace {

// Whether the line of the ride's queue fills the mouth the guest, at the
// centre of the tile before it and headed onto it, is about to step
// through: a guest in line stands within a gap of the edge between the two
// tiles, or is still on the tile before it, on its way in.
bool QueueMouthFull(const Entity& e, uint8_t ride)
{
    const EntityPerson& p = e.person;
    const int32_t mouthX = e.x + kMapDirectionStepX[p.direction] / 2;
    const int32_t mouthY = e.y + kMapDirectionStepY[p.direction] / 2;
    const auto inLine = [&](const Entity& other) {
        return &other != &e && IsGuest(other) && other.person.currentRide == ride
            && (other.person.state == kStateQueuing
                || (other.person.state == kStateEnteringRide && other.person.subState == kSubWaitForSeat));
    };
    const auto atMouth = [&](const Entity& other) {
        return inLine(other) && std::max(std::abs(other.x - mouthX), std::abs(other.y - mouthY)) <= kQueueGap;
    };
    const int32_t fromX = e.x & ~31;
    const int32_t fromY = e.y & ~31;
    const auto onTheWayIn = [&](const Entity& other) {
        return inLine(other) && (other.x & ~31) == fromX && (other.y & ~31) == fromY;
    };
    // The guest walks, it is in no line: a square that no guest in line marked holds none.
    return (GuestLineMayHoldOther(p.tileX, p.tileY, e.index) && EntityTileAny(p.tileX, p.tileY, atMouth))
        || (GuestLineMayHoldOther(e.x, e.y, e.index) && EntityTileAny(e.x, e.y, onTheWayIn));
}

// The next tile: toward the goal of the state, through the state's filter.
[[gnu::noinline]] void WalkOn(Entity& e, const MapElement* here, bool freshlyLeaving = false)
{
    EntityPerson& p = e.person;
    // Every choice below asks of the same four ways: they are read once.
    PersonAround around;
    PersonLookAround(e, here, &around);
    int32_t goalX = -1;
    int32_t goalY = -1;
    NeighbourFilter filter = AcceptWalking;
    switch (p.state) {
    case kStateEnteringPark:
    case kStateLeavingPark:
        NearestParkEntrance(e, &goalX, &goalY);
        filter = AcceptParkWay;
        break;
    case kStateQueuing:
        filter = AcceptQueuing;
        GuestRideGoalTile(p.currentRide, &goalX, &goalY);
        break;
    case kStateLeavingRide:
        filter = AcceptLeavingRide;
        break;
    default:
        if (p.goalRide != kNoRide)
            GuestRideGoalTile(p.goalRide, &goalX, &goalY);
        break;
    }
    int way = -1;
    if (p.state == kStateLeavingPark)
        way = WayOut(e, around, freshlyLeaving);
    else if (p.state == kStateEnteringPark)
        way = WayIn(e, around);
    else if (p.state == kStateWalking && p.goalRide != kNoRide && goalX >= 0 && p.stepsToGoal >= kStepsBeforeWayToGoal)
        way = WayToGoal(e, around, goalX, goalY);
    if (way >= 0)
        PersonHeadTo(e, way, *around.way[way]);
    else if (WalkThrough(e, around, goalX, goalY, filter) < 0)
        return;
    if (p.state == kStateLeavingRide)
        p.state = kStateWalking;
    PersonTrailPush(e);
    // A guest stepping off the path into its ride's queue, or straight onto
    // its entrance, is in the line from the tile's edge on: it stops behind
    // the last guest in line rather than walk through the line to one spot.
    // A line that reaches the queue's mouth has no room: the guest turns
    // back and gives the ride up rather than wait on the path, with the
    // thought that the line was too long, which keeps it from choosing the
    // ride again while the thought is fresh.
    if (p.state == kStateWalking && p.goalRide != kNoRide) {
        // The element the step was chosen onto, unless its tile holds another
        // walkable one at that height before it.
        const MapElement* next =
            (around.wayIsCurrent >> p.direction & 1) != 0 ? around.way[p.direction] : PersonCurrentElement(e);
        if (next != nullptr && next->data[3] == p.goalRide
            && ((next->GetType() == MapElementType::Footpath && PathIsQueue(*next)) || IsRideEntranceOf(*next, p.goalRide))) {
            if (QueueMouthFull(e, p.goalRide)) {
                GuestThink(e, kThoughtLineTooLong, p.goalRide);
                p.goalRide = kNoRide;
                p.stepsToGoal = 0;
                PersonHeadTo(e, p.direction ^ 2, *here);
                return;
            }
            GuestJoinQueue(e, p.goalRide, (next->data[1] >> 4) & 7);
            return;
        }
    }
    if (goalX >= 0 && p.state == kStateWalking && ++p.stepsToGoal >= kStepsBeforeLost) {
        // Too long on the way: the guest gives up and is lost for a while.
        p.lost = 1;
        p.lostCounter = 0;
        p.goalRide = kNoRide;
        p.stepsToGoal = 0;
        GuestThink(e, kThoughtLost, 0);
    }
}

// The path (or the entrance) under the guest was taken away: it steps onto
// a way beside it, lost; with none, it gives up and goes home.
[[gnu::noinline]] void WayGone(Entity& e)
{
    EntityPerson& p = e.person;
    if (p.state == kStateQueuing)
        PersonQueueRemove(&e);
    for (int d = 0; d < 4; ++d) {
        const MapElement* way = PersonFindBeside(p, d, [](const MapElement& m) {
            return m.GetType() == MapElementType::Footpath || m.GetType() == MapElementType::Entrance;
        });
        if (way == nullptr)
            continue;
        if (p.state != kStateEnteringPark && p.state != kStateLeavingPark)
            p.state = kStateWalking;
        p.goalRide = kNoRide;
        p.lost = 1;
        p.lostCounter = 0;
        GuestThink(e, kThoughtLost, 0);
        PersonHeadTo(e, d, *way);
        return;
    }
    GuestThink(e, kThoughtGoHome, 0);
    GuestRemove(e);
}

[[gnu::noinline]] void AtTileCentre(Entity& e)
{
    PersonTrailPrefetch(e);
    EntityPerson& p = e.person;
    MapElement* here = PersonCurrentElement(e);
    if (here == nullptr) {
        WayGone(e);
        return;
    }
    if (IsParkEntrance(*here)) {
        if (p.state == kStateEnteringPark) {
            EnterPark(e);
            if (e.type != static_cast<uint8_t>(EntityType::Person))
                return;
        } else if (p.state == kStateLeavingPark) {
            GuestRemove(e);
            return;
        }
    }
    if (p.state == kStateQueuing && IsRideEntranceOf(*here, p.currentRide)) {
        GuestArriveAtRide(e, *here);
        return;
    }
    if (p.state == kStateWalking && here->GetType() == MapElementType::Entrance && here->data[0] == kEntranceKindRide &&
        here->data[3] == p.goalRide) {
        // An entrance straight off a plain path: the guest queues there and boards at once.
        GuestJoinQueue(e, p.goalRide, (here->data[1] >> 4) & 7);
        GuestArriveAtRide(e, *here);
        return;
    }
    // A goal that closed or broke down is given up. Asked without a branch on
    // whether the guest has a goal (no goal reads ride 0, and stays none), as
    // guests with one and without come in any order.
    static_assert(kNoRide >= kRideCapacity);
    const uint8_t goal = p.goalRide;
    const bool usable = GuestRideUsable(g_ParkState.park.rides[goal < kRideCapacity ? goal : 0]);
    p.goalRide = (static_cast<unsigned>(goal < kRideCapacity) & static_cast<unsigned>(usable)) != 0 ? goal : kNoRide;
    if (p.state == kStateWalking && here->GetType() == MapElementType::Footpath) {
        // A queue that no ride's entrance ends names no ride (255), as does a
        // guest with no goal: such a guest walks over it, it does not join it.
        if (PathIsQueue(*here) && here->data[3] == p.goalRide && p.goalRide != kNoRide) {
            GuestJoinQueue(e, p.goalRide, (here->data[1] >> 4) & 7);
        } else if (!PathIsQueue(*here)) {
            GuestPassPathItems(e, *here);
            if (GuestWantsToLeave(e)) {
                GuestStartLeaving(e);
                WalkOn(e, here, true);
                return;
            }
            if (GuestTryStallsAround(e))
                return;
            GuestChooseGoal(e);
        }
    }
    WalkOn(e, here);
}

// Queuing guests keep their distance: a guest waits while another guest of
// the same queue stands close ahead of it on its way. Guests on one spot let
// the lower record go first; a guest coming the other way (the queue turned
// back) is passed.
int Toward(int from, int to)
{
    return to > from ? 1 : (to < from ? -1 : 0);
}

// The guest that last held each guest back, a hint only: it is tried first,
// and counts only when it still blocks from the tiles a walk would look at,
// so the answer is the walk's. A crowded queue's tiles then need no walk
// while the line stands still.
uint16_t s_aQueueBlocker[kEntityPoolSize];

bool QueueBlocked(const Entity& e)
{
    const EntityPerson& p = e.person;
    const int vx = Toward(e.x, p.destinationX);
    const int vy = Toward(e.y, p.destinationY);
    if (vx == 0 && vy == 0)
        return false;
    const bool offStoredTile = (e.x & ~31) != p.tileX || (e.y & ~31) != p.tileY;
    const auto blocks = [&](const Entity& other) {
        if (&other == &e || !IsGuest(other))
            return false;
        const bool inLine = other.person.state == kStateQueuing
            || (other.person.state == kStateEnteringRide && other.person.subState == kSubWaitForSeat);
        if (!inLine || other.person.currentRide != p.currentRide)
            return false;
        const int dx = other.x - e.x;
        const int dy = other.y - e.y;
        if (std::max(std::abs(dx), std::abs(dy)) > kQueueGap)
            return false;
        const int ahead = dx * vx + dy * vy;
        const int coming = -(dx * Toward(other.x, other.person.destinationX) + dy * Toward(other.y, other.person.destinationY));
        return coming <= 0 && (ahead > 0 || (dx == 0 && dy == 0 && other.index < e.index));
    };
    uint16_t& hint = s_aQueueBlocker[EntityIndexOf(&e)];
    if (const Entity* last = EntityGet(hint); last != nullptr && blocks(*last)) {
        const int bucket = EntityBucketOf(last->x, last->y);
        if (bucket == EntityBucketOf(e.x, e.y) || (offStoredTile && bucket == EntityBucketOf(p.tileX, p.tileY)))
            return true;
    }
    const auto remember = [&](const Entity& other) {
        if (!blocks(other))
            return false;
        hint = other.index;
        return true;
    };
    // Only a guest in line blocks: a square that none but this one marked holds none.
    return (GuestLineMayHoldOther(e.x, e.y, e.index) && EntityTileAny(e.x, e.y, remember))
        || (offStoredTile && GuestLineMayHoldOther(p.tileX, p.tileY, e.index) && EntityTileAny(p.tileX, p.tileY, remember));
}

} // namespace

namespace {
// A guest whose wait has passed its patience leaves the line: it is out of
// the queue, turns back toward the queue's mouth and walks out as any
// guest on a queue walks, and it gives the ride up with the thought that
// the line was too long, which keeps it from choosing the ride again while
// the thought is fresh (as after a full line).
[[gnu::noinline]] void GiveUpQueue(Entity& e)
{
    EntityPerson& p = e.person;
    const uint8_t ride = p.currentRide;
    PersonQueueRemove(&e);
    p.state = kStateWalking;
    p.goalRide = kNoRide;
    p.stepsToGoal = 0;
    GuestThink(e, kThoughtLineTooLong, ride);
    const int back = p.direction ^ 2;
    if (const MapElement* way = PersonNeighbour(e, back); way != nullptr)
        PersonHeadTo(e, back, *way);
}

// A queuing guest steps on unless the guest ahead is too close. Held back on
// its way onto the entrance, it is there: it waits for a seat where it
// stands, in the line of those waiting, and walks to its car from there.
void QueueStep(Entity& e)
{
    if (GuestOutOfPatience(e.person)) {
        GiveUpQueue(e);
        return;
    }
    if (QueueBlocked(e)) {
        const MapElement* next = PersonCurrentElement(e);
        if (next != nullptr && IsRideEntranceOf(*next, e.person.currentRide))
            GuestArriveAtRide(e, *next);
        return;
    }
    if (PersonStep(e))
        AtTileCentre(e);
}

// The step, then the mark of the square the guest stands in when it is
// still in line.
[[gnu::noinline]] void QueueStepThenMark(Entity& e)
{
    QueueStep(e);
    GuestLineMark(e);
}

// The guest's state's part of its tick. Every call in it is its last deed,
// so that a walking guest's tick saves no registers.
[[gnu::always_inline]] inline void GuestStateTick(Entity& e)
{
    EntityPerson& p = e.person;
    switch (p.state) {
    case kStateEnteringRide:
    case kStateOnRide:
    case kStateStepOffRide:
        GuestRideTick(e);
        return;
    case kStateBuying:
    case kStateStaffWorking:
        if (p.stateTimer > 0) {
            --p.stateTimer;
            return;
        }
        p.state = kStateWalking;
        WalkOn(e, PersonCurrentElement(e));
        return;
    case kStateQueuing:
        QueueStepThenMark(e);
        return;
    case kStateEnteringPark:
    case kStateLeavingPark:
    case kStateWalking:
    case kStateLeavingRide:
        if (PersonStep(e))
            AtTileCentre(e);
        return;
    default:
        p.state = kStateWalking;
        return;
    }
}

// The needs' step, then the state's part unless the needs sent the guest home.
[[gnu::noinline]] void NeedsThenState(Entity& e)
{
    GuestNeedsStep(e);
    if (e.type != static_cast<uint8_t>(EntityType::Person))
        return;
    GuestStateTick(e);
}
} // namespace

void GuestUpdate(Entity& e)
{
    if (GuestNeedsStepDue(e))
        NeedsThenState(e);
    else
        GuestStateTick(e);
}

void GuestRemove(Entity& e)
{
    EntityPerson& p = e.person;
    if (p.state == kStateQueuing)
        PersonQueueRemove(&e);
    if (p.outsidePark == 0) {
        if (g_ParkState.guestsInPark > 0)
            --g_ParkState.guestsInPark;
    } else if (g_ParkState.guestsHeadingForPark > 0) {
        --g_ParkState.guestsHeadingForPark;
    }
    if (p.favouriteRide != kNoRide) {
        RideRecord& ride = g_ParkState.park.rides[p.favouriteRide];
        if (RideExists(ride) && ride.favouriteCount > 0)
            --ride.favouriteCount;
    }
    NewsItemDisableSubject(kNewsTypeGuest, e.index);
    EntityRemove(&e);
}

void GuestStartLeaving(Entity& e)
{
    EntityPerson& p = e.person;
    p.state = kStateLeavingPark;
    p.goalRide = kNoRide;
    p.stepsToGoal = 0;
    // One that goes for want of money says so before it says it goes.
    if (p.cash > 0 && GuestOutOfMoney(p))
        GuestThink(e, kThoughtNoMoney, 0);
    GuestThink(e, kThoughtGoHome, 0);
}
