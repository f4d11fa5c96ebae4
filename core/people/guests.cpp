// Guests: making them, the per-tick update of every person, the counts the
// park reads, the resets and the person trails.
//
// Index: creation; the tick; counts; resets; trails.
#include "core/people/guests.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/base/screen_mode.h"
#include "core/people/people_internal.h"
#include "core/people/person_info.h"
#include "core/people/staff.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/rides/vehicles.h"
#include "core/world/entity_pool.h"

namespace {
constexpr uint8_t kHappyAbove = 128;
constexpr uint8_t kLostCounterLimit = 90;
constexpr uint8_t kRecentThoughtAge = 5;
constexpr uint16_t kParkJudgedAfterSteps = 4; // needs steps (a day is about four)

// A park option that was never set (0) counts as a new park's.
uint8_t NewGuestValue(uint8_t parkValue, uint8_t fallback)
{
    return parkValue != 0 ? parkValue : fallback;
}
// A person's screen extents: those of the largest person image (the sprite
// generator's figures), so that a move redraws all of the figure.
constexpr uint8_t kPersonHalfWidth = 16;
constexpr uint8_t kPersonExtentAbove = 38;
constexpr uint8_t kPersonExtentBelow = 8;

uint16_t s_uSelectedPerson = kEntityIndexNull;

template <typename Test>
int CountGuestsInPark(Test test)
{
    int count = 0;
    EntityPersonsForEach([&](const Entity& e) {
        if (IsGuest(e) && e.person.outsidePark == 0 && test(e.person))
            ++count;
    });
    return count;
}

void TrailEmpty(PeepTrailRecord& trail)
{
    trail.readIndex = 0;
    trail.writeIndex = 0;
    std::memset(trail.positions, 0xFF, sizeof trail.positions);
}
} // namespace

// ---- Creation -------------------------------------------------------------------------------

void PersonInitCommon(Entity& e, uint8_t personType, int32_t x, int32_t y, int32_t z)
{
    e.type = static_cast<uint8_t>(EntityType::Person);
    e.personType = personType;
    std::memset(e.typeData, 0, sizeof e.typeData);
    e.halfWidth = kPersonHalfWidth;
    e.extentAbove = kPersonExtentAbove;
    e.extentBelow = kPersonExtentBelow;
    e.typeByte31 = 0;
    e.typeWord32 = 0;
    EntityPerson& p = e.person;
    p.tileX = static_cast<int16_t>(x & ~31);
    p.tileY = static_cast<int16_t>(y & ~31);
    p.tileHeight = static_cast<uint8_t>(z / 8);
    p.destinationX = static_cast<int16_t>(x);
    p.destinationY = static_cast<int16_t>(y);
    p.currentRide = kNoRide;
    p.goalRide = kNoRide;
    p.favouriteRide = kNoRide;
    p.staffTaskRide = kNoRide;
    p.thoughtKind = kThoughtNone;
    for (auto& thought : p.olderThoughts)
        thought[0] = kThoughtNone;
    p.action = kActionNone;
    p.actionPrevious = kActionNone;
    p.voucherKind = 255;
    p.nextInQueue = kEntityIndexNull;
    p.energy = 255;
    p.happiness = kHappyAbove;
    EntityMoveTo(&e, x, y, z);
    EntityMoveToList(&e, EntityList::Persons);
    TrailEmpty(PersonTrailOf(e));
}

// A new guest's liking for ride intensity (whole points, lowest in bits
// 0-3, highest in 4-7), from bits 24-31 of a random word. Our own rule: a
// lowest of 0-3 and a highest 4-8 above it; a scenario whose guests prefer
// less intense rides sends guests who take anything up to 3-6, one whose
// guests prefer more intense rides guests who want at least 2-5 and take
// anything above it.
uint8_t NewGuestIntensityPreference(uint32_t r)
{
    int lowest = (r >> 24) & 3;
    int highest = std::min(15, lowest + 4 + static_cast<int>((r >> 26) % 5));
    if ((g_uParkFlags & kParkFlagPreferLessIntense) != 0) {
        lowest = 0;
        highest = 3 + static_cast<int>((r >> 26) % 4);
    } else if ((g_uParkFlags & kParkFlagPreferMoreIntense) != 0) {
        lowest += 2;
        highest = 15;
    }
    return static_cast<uint8_t>(lowest | highest << 4);
}

Entity* GuestCreateAt(int32_t x, int32_t y, int32_t z)
{
    if (EntityCountAvailable() <= 0)
        return nullptr;
    Entity* guest = EntityCreate(0);
    if (guest == nullptr)
        return nullptr;
    PersonInitCommon(*guest, kPersonGuest, x, y, z);
    EntityPerson& p = guest->person;
    const uint32_t r = RandomNext();
    const uint32_t r2 = RandomNext();
    p.outsidePark = 1;
    p.state = kStateEnteringPark;
    // The park's starting values (the scenario's guest options): its
    // happiness as it stands, and how full and how well watered a guest
    // arrives (255 not hungry at all), which our needs count the other way.
    p.happiness = NewGuestValue(g_ParkState.newGuestHappiness, kNewGuestHappinessReset);
    p.energy = static_cast<uint8_t>(192 + ((r >> 6) & 63));
    p.hunger = static_cast<uint8_t>(255 - NewGuestValue(g_ParkState.newGuestHunger, kNewGuestHungerReset));
    p.thirst = static_cast<uint8_t>(255 - NewGuestValue(g_ParkState.newGuestThirst, kNewGuestThirstReset));
    p.intensityPreference = NewGuestIntensityPreference(r);
    p.nauseaTolerance = static_cast<uint8_t>(r2 & 3);
    p.colour1 = static_cast<uint8_t>((r2 >> 2) & 31);
    p.colour2 = static_cast<uint8_t>((r2 >> 7) & 31);
    if ((g_uParkFlags & kParkFlagNoMoney) == 0) {
        const int32_t base = g_ParkState.newGuestCash != 0 ? g_ParkState.newGuestCash : kNewGuestCashReset;
        p.cash = base * static_cast<int32_t>(3 + ((r2 >> 12) % 3)) / 4; // 3/4, 4/4 or 5/4 of the park's amount
    }
    p.nameArgument = static_cast<uint32_t>(guest->index) + 1; // a guest's number is its record's, so a loaded park numbers alike
    if ((g_uParkFlags & kParkFlagRealNames) != 0)
        guest->name = GuestGivenName(p.nameArgument);
    ++g_ParkState.guestsHeadingForPark;
    return guest;
}

// ---- The tick -----------------------------------------------------------------------------------

namespace {
// What a person's picture is chosen by (see PersonAnimationOf): its place,
// heading, state, costume, what it carries, eats or drinks, whether it feels
// sick, whether it stands at its destination where its state shows that
// (in a queue, at a ride) and, at work, its timer. Taken as it stands
// before the person's tick and held against the person after it only when
// it has not moved: most persons step every tick, and a step has repainted
// already. A change that leaves the picture as it was repaints it once
// more, no harm; a new destination alone (a walker at a tile centre that
// walks on straight ahead) changes nothing drawn.
//
// All of it but the eating countdown lies in one stretch of the record,
// taken as one plain copy (a few wide moves, kept in memory across the
// tick) and read back by field.
class PersonLook {
public:
    explicit PersonLook(const Entity& e) : m_uEating(e.person.litterCountdown)
    {
        std::memcpy(m_aBytes, reinterpret_cast<const uint8_t*>(&e) + kFirst, sizeof m_aBytes);
    }

    bool SamePlace(const Entity& e) const
    {
        return At<int16_t>(offsetof(Entity, x)) == e.x && At<int16_t>(offsetof(Entity, y)) == e.y
            && At<int16_t>(offsetof(Entity, z)) == e.z;
    }

    // The same picture as the person, in its place, now has; a staff member
    // at work shows its timer by fours.
    bool SameLook(const Entity& e) const
    {
        const EntityPerson& p = e.person;
        const uint8_t state = At<uint8_t>(offsetof(Entity, person.state));
        return state == p.state && At<uint8_t>(offsetof(Entity, spriteDirection)) == e.spriteDirection
            && At<uint8_t>(offsetof(Entity, person.spriteType)) == p.spriteType
            && At<uint32_t>(offsetof(Entity, person.itemsCarried)) == p.itemsCarried && m_uEating == p.litterCountdown
            && At<uint8_t>(offsetof(Entity, person.thoughtKind)) == p.thoughtKind
            && At<uint8_t>(offsetof(Entity, person.thoughtArgument)) == p.thoughtArgument
            && (!IsStaff(e) || At<uint16_t>(offsetof(Entity, person.stateTimer)) >> 2 == p.stateTimer >> 2)
            && GuestNauseaShows(At<uint8_t>(offsetof(Entity, person.nausea))) == GuestFeelsSick(p)
            && (!ShowsArrival(state) || AtDestination() == (e.x == p.destinationX && e.y == p.destinationY));
    }

    // The states whose picture shows whether the person stands at its
    // destination (PersonAnimationOf's standing in line).
    static bool ShowsArrival(uint8_t state) { return state == kStateQueuing || state == kStateEnteringRide; }

private:
    static constexpr size_t kFirst = offsetof(Entity, x);
    static constexpr size_t kEnd = offsetof(Entity, person.itemsCarried) + sizeof(uint32_t);
    static_assert(offsetof(Entity, spriteDirection) >= kFirst && offsetof(Entity, person.stateTimer) < kEnd
                  && offsetof(Entity, person.nausea) < kEnd && offsetof(Entity, person.thoughtKind) < kEnd
                  && offsetof(Entity, person.thoughtArgument) < kEnd && offsetof(Entity, person.destinationY) < kEnd);

    bool AtDestination() const
    {
        return At<int16_t>(offsetof(Entity, x)) == At<int16_t>(offsetof(Entity, person.destinationX))
            && At<int16_t>(offsetof(Entity, y)) == At<int16_t>(offsetof(Entity, person.destinationY));
    }

    template <typename T>
    T At(size_t offset) const
    {
        T value;
        std::memcpy(&value, m_aBytes + (offset - kFirst), sizeof value);
        return value;
    }

    uint8_t m_aBytes[kEnd - kFirst];
    uint8_t m_uEating;
};

// The look of each food a guest eats as it walks (items 0-31; any other food
// is a bun). Whatever a guest drinks is a cup.
constexpr uint8_t kNotFood = 0xFF;
constexpr std::array<uint8_t, 32> kFoodOfItem = {{
    kNotFood, kNotFood, kNotFood, kNotFood, kNotFood, // balloon, cuddly toy, park map, ride photo, umbrella
    kNotFood,          // 5 soft drink
    kPersonFoodBun,    // 6 burger
    kPersonFoodCarton, // 7 fries
    kPersonFoodCone,   // 8 ice cream
    kPersonFoodCone,   // 9 candyfloss
    kNotFood, kNotFood, kNotFood, // empty can, rubbish, empty burger box
    kPersonFoodSlice,  // 13 pizza
    kNotFood,          // 14 voucher
    kPersonFoodCarton, // 15 popcorn
    kPersonFoodBun,    // 16 hot dog
    kPersonFoodCarton, // 17 fried squid
    kNotFood,          // 18 hat
    kPersonFoodCone,   // 19 toffee apple
    kNotFood,          // 20 T-shirt
    kPersonFoodBun,    // 21 doughnut
    kNotFood,          // 22 coffee
    kNotFood,          // 23 empty cup
    kPersonFoodCarton, // 24 fried chicken
    kNotFood,          // 25 lemonade
    kNotFood, kNotFood, kNotFood, kNotFood, kNotFood, kNotFood, // empties, keyring, badge
}};

// A guest eats or drinks what it bought until it drops the wrapper, while
// the purchase is still its newest thought; kPersonFoods when it does not.
int FoodInHand(const EntityPerson& p)
{
    if (p.litterCountdown == 0 || (p.thoughtKind != kThoughtDelicious && p.thoughtKind != kThoughtRefreshing))
        return kPersonFoods;
    if (p.thoughtKind == kThoughtRefreshing)
        return kPersonFoodCup;
    const int food = p.thoughtArgument < kFoodOfItem.size() ? kFoodOfItem[p.thoughtArgument] : kNotFood;
    return food == kNotFood ? static_cast<int>(kPersonFoodBun) : food;
}

} // namespace

namespace {
[[gnu::always_inline]] inline void UpdateOf(Entity& e)
{
    if (IsGuest(e))
        GuestUpdate(e);
    else if (IsStaff(e))
        StaffUpdate(e);
}

// A person's tick in the pass; atEvent: a planned walker at its event (its
// arrival or its needs step), whose tick is never a plain step. Out of
// line: the pass over a crowd of planned walkers then keeps its own values
// in registers.
[[gnu::noinline]] void PersonTick(Entity& e, uint32_t now, bool atEvent)
{
    // A step moves the picture and repaints: no picture to compare.
    if (!atEvent && GuestStepOnly(e)) {
        GuestWalkPlan(e, now);
        return;
    }
#ifdef QUARNBY_WALK_CHECK
    if (atEvent && GuestStepOnly(e)) {
        DebugLog("PersonTick: guest %u's planned event is a plain step", unsigned(e.index));
        std::abort();
    }
#endif
    if (e.person.state == kStatePickedUp) {
        if (PersonPickedUp() != e.index)
            PersonPutBack(e);
        return;
    }
    // A person who changes its picture where it stands (a staff member at
    // work, a guest stopping, turning or sitting down) repaints there; one
    // who moves has repainted already, and one off the map (riding) shows
    // nothing. A new destination alone (a walker at a tile centre that
    // walks straight on) changes nothing drawn.
    if (e.x == kEntityLocationNull) {
        UpdateOf(e);
    } else {
        const PersonLook before(e);
        UpdateOf(e);
        if (e.type != static_cast<uint8_t>(EntityType::Person))
            return;
        if (before.SamePlace(e) && e.screenLeft != kEntityLocationNull && !before.SameLook(e))
            EntityInvalidate(e);
    }
    if (e.type != static_cast<uint8_t>(EntityType::Person))
        return;
    // A guest walking on from here (a tile centre, its needs step) takes
    // plain steps from the next tick, planned as after any step: when it
    // stands at the height its steps keep (as they would set it).
    if (IsGuest(e) && GuestWalks(e.person.state) && e.z == e.person.tileHeight * 8)
        GuestWalkPlan(e, now);
}
} // namespace

void PersonsUpdate()
{
    if (IsEditorMode())
        return;
    GuestRidesPrepare();
    VehicleSeatSearchesBegin();
    const uint32_t now = g_uScenarioTicks;
    GuestLinesPassBegin(now);
    EntityWalkPass(now, [now](Entity& e, bool atEvent) { PersonTick(e, now, atEvent); }, GuestWalkCheckStep);
    GuestLinesPassEnd();
    VehicleSeatSearchesEnd();
}

uint8_t g_aPersonTrailNext[kPeepTrailRecords + 1];

void PersonTrailPrefetch(const Entity& e)
{
    const size_t slot = PersonTrailSlotOf(e);
    const char* const first = reinterpret_cast<const char*>(&g_aPeepTrails[slot]);
    // The two bytes of an entry lie in one line: every entry starts at an even address.
    static_assert(sizeof(PeepTrailRecord) % 2 == 0 && offsetof(PeepTrailRecord, positions) % 2 == 0);
    __builtin_prefetch(first, 1);
    __builtin_prefetch(first + offsetof(PeepTrailRecord, positions) + g_aPersonTrailNext[slot] * 2, 1);
}

uint32_t GuestAnimationFirstImage()
{
    return kPersonImageFirst;
}

PersonAnimationGroup PersonAnimationOf(const Entity& e, int* frame)
{
    const EntityPerson& p = e.person;
    const int walkFrame = ((e.x + e.y) >> 2) % kPersonFrames;
    *frame = 0;
    if (IsStaff(e) && p.staffType == kStaffEntertainer) {
        const int costume = std::clamp(p.spriteType - 4, 0, kPersonCostumes - 1);
        const bool performing = p.state == kStateStaffWorking;
        *frame = performing ? (p.stateTimer >> 2) % kPersonFrames : walkFrame;
        return static_cast<PersonAnimationGroup>(kPersonGroupCostumeFirst + costume * 2 + (performing ? 1 : 0));
    }
    if (IsStaff(e)) {
        const bool working = p.state == kStateStaffWorking;
        *frame = working ? (p.stateTimer >> 2) % kPersonFrames : walkFrame;
        switch (p.staffType) {
        case kStaffHandyman:
            if (!working)
                return kPersonGroupStaffWalking;
            switch (p.subState) {
            case kTaskEmptyBin: return kPersonGroupEmptyingBin;
            case kTaskWater: return kPersonGroupWatering;
            case kTaskMow: return kPersonGroupMowing;
            default: return kPersonGroupStaffWorking; // sweeping, or waiting with broom in hand
            }
        case kStaffMechanic:
            if (working && p.staffTaskRide != kNoRide)
                return kPersonGroupFixing;
            if (working)
                *frame = 0; // waiting with nowhere to walk
            return kPersonGroupStaffWalking;
        default: // a guard walks its beat, or waits on it
            if (working)
                *frame = 0;
            return kPersonGroupGuard;
        }
    }
    switch (p.state) {
    case kStateQueuing:
    case kStateEnteringRide: // waiting for a seat, then walking to it
        if (e.x == p.destinationX && e.y == p.destinationY)
            return kPersonGroupStanding;
        *frame = walkFrame;
        return kPersonGroupWalking;
    case kStateBuying:
        return kPersonGroupStanding;
    case kStateOnRide:
        return kPersonGroupSitting;
    default: {
        *frame = walkFrame;
        if (g_ParkState.park.weather.rainLevel > 0 && Carries(p, kItemUmbrella))
            return kPersonGroupUmbrella;
        if (GuestFeelsSick(p))
            return kPersonGroupSick;
        const int food = FoodInHand(p);
        if (food < kPersonFoods)
            return PersonEatingGroup(static_cast<PersonFood>(food));
        if (Carries(p, kItemBalloon))
            return kPersonGroupBalloon;
        if (Carries(p, kItemHat))
            return kPersonGroupHat;
        return kPersonGroupWalking;
    }
    }
}

// ---- Counts ------------------------------------------------------------------------------------

void PersonSideRecordClear(Entity* entity)
{
    if (entity == nullptr)
        return;
    PeepTrailRecord& trail = PersonTrailOf(*entity);
    TrailEmpty(trail);
    std::memset(trail.reserved, 0, sizeof trail.reserved);
    if (s_uSelectedPerson == entity->index)
        s_uSelectedPerson = kEntityIndexNull;
}

// Once a visit, a day after it came in, a guest who paid to enter weighs
// what it paid against what the rides are worth (the park's ride value
// sum): good value at most half of it, too expensive above it.
void GuestsDailyUpdate()
{
    if ((g_uParkFlags & kParkFlagNoMoney) != 0)
        return;
    const int32_t worth = g_ParkState.rideValueSum;
    EntityPersonsForEach<2>([worth](Entity& e) {
        EntityPerson& p = e.person;
        if (!IsGuest(e) || p.outsidePark != 0 || (p.personFlags & kPersonFlagParkJudged) != 0 || p.paidToEnter <= 0
            || p.timeInPark < kParkJudgedAfterSteps)
            return;
        p.personFlags |= kPersonFlagParkJudged;
        if (2 * p.paidToEnter <= worth)
            GuestThink(e, kThoughtParkGoodValue, 0);
        else if (p.paidToEnter > worth)
            GuestThink(e, kThoughtParkExpensive, 0);
    });
}

void GuestsNewsThrottleReset()
{
    EntityListForEach(EntityList::Persons, [](Entity& e) {
        if (IsGuest(e))
            e.person.newsThrottle = 0;
    });
}

void GuestsCelebrate()
{
    EntityListForEach(EntityList::Persons, [](Entity& e) {
        if (IsGuest(e) && e.person.outsidePark == 0) {
            e.person.happiness = static_cast<uint8_t>(std::min(255, e.person.happiness + 32));
            GuestThink(e, kThoughtGreatTime, 0);
        }
    });
}

namespace {
bool Happy(const EntityPerson& p) { return p.happiness > kHappyAbove; }
bool Lost(const EntityPerson& p) { return p.lost != 0 && p.lostCounter < kLostCounterLimit; }
} // namespace

int GuestsCountHappy()
{
    return CountGuestsInPark(Happy);
}

int GuestsCountLost()
{
    return CountGuestsInPark(Lost);
}

GuestsHappyAndLost GuestsCountHappyAndLost()
{
    GuestsHappyAndLost counts;
    EntityPersonsForEach([&](const Entity& e) {
        if (IsGuest(e) && e.person.outsidePark == 0) {
            counts.happy += Happy(e.person);
            counts.lost += Lost(e.person);
        }
    });
    return counts;
}

int GuestsCountRecentThought(uint64_t kinds)
{
    return CountGuestsInPark([kinds](const EntityPerson& p) {
        return p.thoughtKind < 64 && ((kinds >> p.thoughtKind) & 1) != 0 && p.thoughtAge <= kRecentThoughtAge;
    });
}

int StaffCount()
{
    int count = 0;
    EntityListForEach(EntityList::Persons, [&](const Entity& e) { count += IsStaff(e) ? 1 : 0; });
    return count;
}

int StaffCountOfType(int staffType)
{
    int count = 0;
    EntityListForEach(EntityList::Persons, [&](const Entity& e) {
        if (IsStaff(e) && e.person.staffType == staffType)
            ++count;
    });
    return count;
}

void StaffSetColourOfType(int staffType, uint8_t colour)
{
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        if (IsStaff(e) && e.person.staffType == staffType) {
            e.person.colour1 = colour;
            e.person.colour2 = colour;
        }
    });
}

// ---- Resets -----------------------------------------------------------------------------------------

void PeepResetNumbering()
{
    s_uSelectedPerson = kEntityIndexNull;
}

void PeepResetState()
{
    s_uSelectedPerson = kEntityIndexNull;
}

void PeepSelect(uint16_t index)
{
    s_uSelectedPerson = index;
}

void PersonPositionGet(const Entity* person, int32_t* x, int32_t* y, int32_t* z)
{
    if (person != nullptr)
        EntityStepSettle(*person);
    *x = person != nullptr ? person->x : kEntityLocationNull;
    *y = person != nullptr ? person->y : kEntityLocationNull;
    *z = person != nullptr ? person->z : 0;
}

uint16_t PeepSelected()
{
    return s_uSelectedPerson;
}

// ---- Person trails ----------------------------------------------------------------

PeepTrailRecord g_aPeepTrails[kPeepTrailRecords + 1];

void PeepTrailClearAll()
{
    std::memset(g_aPeepTrails, 0xFF, sizeof g_aPeepTrails);
}

void PeepTrailStartAll()
{
    PeepTrailClearAll();
    EntityListForEach(EntityList::Persons, [&](const Entity& e) {
        if (!IsGuest(e))
            return;
        TrailEmpty(PersonTrailOf(e));
    });
}

void PeepTrailClearEmpty()
{
    for (PeepTrailRecord& trail : g_aPeepTrails)
        if (trail.readIndex == trail.writeIndex)
            std::memset(trail.positions, 0xFF, sizeof trail.positions);
}
