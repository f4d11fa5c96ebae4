// Guests' needs and thoughts: every 128 ticks a guest in the park grows
// hungry, thirsty and tired, gets over nausea, drops what it has finished,
// thinks about its most pressing need and may decide to go home. Also the
// texts and faces the screens show, and the small operations on a person
// that other rooms call.
//
// A visit is paced to the park's arrivals, which at their best bring some
// 175 guests a month (more with awards and advertising): a guest that is
// fed, watered, rested and has money left stays about twelve months, so
// that a park with rides for 2,000 guests fills to them in the years a guest
// objective gives. What ends a visit sooner is the player's to mend: hunger,
// thirst and a toilet unseen (each wears the mood down), litter, long
// queues, rain without shelter, prices that empty the guests' pockets, and
// tiredness that rides, a sit after buying and benches put right.
#include <algorithm>
#include <array>

#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/people/guests.h"
#include "core/people/people_internal.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/rides/items.h"
#include "core/rides/ride_record.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/text/text_format.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/paths.h"

namespace {

constexpr uint8_t kContentUpTo = 192; // happiness a content guest grows to by itself
constexpr uint8_t kTiresEvery = 7;        // on foot a guest tires a point when its steps & this are 0 (every eighth)
constexpr uint8_t kRestedAt = 160;        // a guest with less energy sits down on a bench it passes
constexpr uint8_t kBenchRest = 16;        // energy a sit on a bench gives back
constexpr uint8_t kDrawTypeSeat = 2;      // path additions drawn as long items along the sides: benches
constexpr uint8_t kNoThoughtAge = 255;
constexpr uint16_t kTextStatusFirst = 120;
constexpr uint16_t kTextThoughtFirst = 1480;
constexpr uint8_t kSpriteTypeWalking = 0;
constexpr uint8_t kSpriteTypeQueuing = 1;
constexpr uint8_t kSpriteTypeSitting = 2;
constexpr int8_t kHotDay = 25;            // degrees from which guests grow thirsty faster

// The bits of the carried-items word that name foods and drinks.
uint32_t FoodAndDrinkCarried()
{
    uint32_t bits = 0;
    for (uint8_t item = 0; item < 32; ++item)
        if (ItemIsFoodOrDrink(item))
            bits |= 1u << item;
    return bits;
}

uint8_t Raise(uint8_t value, int by)
{
    return static_cast<uint8_t>(std::clamp(value + by, 0, 255));
}

// Something stands over the guest's path: a roof, a track, a tree.
bool Sheltered(const Entity& e)
{
    const int above = e.person.tileHeight + 4;
    return MapTileFind(e.person.tileX, e.person.tileY, [above](const MapElement& m) {
               return m.GetType() != MapElementType::Surface && !m.IsPreview() && m.baseHeight >= above;
           }) != nullptr;
}

// The long wait in a queue wears a guest down by a point a step. Rain without
// an umbrella or a roof keeps it from growing happier and wears it down by a
// point every fourth step, however hard it rains: no stall may sell umbrellas,
// and a wet month at a point a step took every guest below content and the
// tired ones home (a park lost a third of its guests and half its rating in
// one). A hot day makes it thirsty. Returns the thought the weather or the
// queue gives, kThoughtNone for none; *wet when the rain is on it.
uint8_t WeatherAndWait(Entity& e, int* mood, bool* wet)
{
    EntityPerson& p = e.person;
    const WeatherState& weather = g_ParkState.park.weather;
    uint8_t thought = kThoughtNone;
    if (p.state == kStateQueuing) {
        if (p.queueTime < 255)
            ++p.queueTime;
        if (p.queueTime >= kQueueLong) {
            *mood -= 1;
            thought = kThoughtQueuingForAges;
        }
    }
    if (weather.temperature >= kHotDay) {
        p.thirst = Raise(p.thirst, 1);
        if (thought == kThoughtNone)
            thought = kThoughtHot;
    }
    *wet = weather.rainLevel > 0 && e.x != kEntityLocationNull && !Carries(p, kItemUmbrella) && !Sheltered(e);
    if (*wet) {
        if ((p.timeInPark & 3) == 0)
            *mood -= 1;
        thought = kThoughtUmbrella;
    }
    return thought;
}

// A whole bench on the plain path the guest walks on.
bool BenchHere(const Entity& e)
{
    const MapElement* path = PersonCurrentElement(e);
    if (path == nullptr || path->GetType() != MapElementType::Footpath || PathIsQueue(*path))
        return false;
    const uint8_t addition = PathAddition(*path);
    if (addition == 0 || (path->data[1] & kPathAdditionGhost) != 0 || (path->flags & kPathFlagAdditionBroken) != 0)
        return false;
    const PathAdditionObject& item = g_aPathAdditionObjects[addition - 1];
    return item.loaded && item.drawType == kDrawTypeSeat;
}

// A rider whose car stands still because its ride broke down wants to be
// let out: off its seat, or out behind doors that will not open.
uint8_t HeldAboard(const Entity& e)
{
    const EntityPerson& p = e.person;
    if (p.state != kStateOnRide || p.rideVehicle == kEntityIndexNull)
        return kThoughtNone;
    const RideRecord* ride = RideGet(p.currentRide);
    const Entity* car = EntityGet(p.rideVehicle);
    if (ride == nullptr || (ride->lifecycleFlags & kRideFlagBrokenDown) == 0 || car == nullptr
        || car->type != static_cast<uint8_t>(EntityType::Vehicle) || car->vehicle.velocity != 0)
        return kThoughtNone;
    switch (ride->breakdownKind) {
    case kBreakdownDoorsStuck: return kThoughtWantOut;
    case kBreakdownRestraintsStuck:
    case kBreakdownSafetyCutOut:
    case kBreakdownVehicleFault: return kThoughtWantOff;
    default: return kThoughtNone;
    }
}

void AgeThoughts(EntityPerson& p)
{
    if (p.thoughtKind != kThoughtNone && p.thoughtAge < kNoThoughtAge)
        ++p.thoughtAge;
    for (auto& thought : p.olderThoughts)
        if (thought[0] != kThoughtNone && thought[2] < kNoThoughtAge)
            ++thought[2];
}

void SetRideNameArgs(TextFormatArgs& args, uint8_t rideIndex, size_t offset)
{
    const RideRecord& ride = g_ParkState.park.rides[rideIndex < kRideCapacity ? rideIndex : 0];
    TextArgsSetUInt16(args, offset, ride.name);
    TextArgsSetUInt16(args, offset + 2, ride.nameArguments[0]);
    TextArgsSetUInt16(args, offset + 4, ride.nameArguments[1]);
}

void SetRideNameArgs(uint8_t rideIndex, size_t offset)
{
    SetRideNameArgs(g_aTextArgs, rideIndex, offset);
}

// What each thought kind names (its text's {STRINGID}): a ride or an item;
// the kinds not listed name nothing.
constexpr std::array<GuestThoughtSubject, kThoughtKindCount> kThoughtSubjects = [] {
    using S = GuestThoughtSubject;
    std::array<S, kThoughtKindCount> subjects{};
    for (int kind : {0, 4, 5, 7, 17, 18, 23, 24, 25, 28, 29, 30, 39, 40, 41, 42, 43, 55, 56})
        subjects[kind] = S::Ride;
    for (int kind : {6, 8, 10, 12, 63, 64})
        subjects[kind] = S::Item;
    return subjects;
}();

} // namespace

GuestThoughtSubject GuestThoughtSubjectOf(uint8_t kind)
{
    return kind < kThoughtSubjects.size() ? kThoughtSubjects[kind] : GuestThoughtSubject::None;
}

uint16_t PeepThoughtText(uint8_t kind, uint8_t argument, TextFormatArgs* args)
{
    *args = {};
    switch (GuestThoughtSubjectOf(kind)) {
    case GuestThoughtSubject::Ride: SetRideNameArgs(*args, argument, 0); break;
    case GuestThoughtSubject::Item: TextArgsSetUInt16(*args, 0, ItemNameId(argument)); break;
    default: break;
    }
    return static_cast<uint16_t>(kTextThoughtFirst + kind);
}

void GuestThink(Entity& e, uint8_t kind, uint8_t argument)
{
    EntityPerson& p = e.person;
    if (p.thoughtKind == kind && p.thoughtArgument == argument && p.thoughtAge < 5)
        return; // the same thought again so soon is not news
    for (int i = 2; i > 0; --i)
        std::copy(std::begin(p.olderThoughts[i - 1]), std::end(p.olderThoughts[i - 1]), std::begin(p.olderThoughts[i]));
    p.olderThoughts[0][0] = p.thoughtKind;
    p.olderThoughts[0][1] = p.thoughtArgument;
    p.olderThoughts[0][2] = p.thoughtAge;
    p.thoughtKind = kind;
    p.thoughtArgument = argument;
    p.thoughtAge = 0;
}

void GuestNeedsStep(Entity& e)
{
    EntityPerson& p = e.person;
    AgeThoughts(p);
    if (p.timeInPark < 0xFFFF)
        ++p.timeInPark;
    // A meal or a drink lasts a guest a month or so (a hot day makes it
    // thirstier, a drink sends it to the toilet sooner).
    p.hunger = Raise(p.hunger, 1);
    p.thirst = Raise(p.thirst, 1);
    p.toilet = Raise(p.toilet, 1);
    // Sitting on a ride or resting after buying gives strength back, and so
    // does a bench that a tired guest walks by; on foot a guest tires slowly,
    // from fresh to tired in about ten months.
    if (p.state == kStateOnRide || p.state == kStateBuying)
        p.energy = Raise(p.energy, 1);
    else if (p.state == kStateWalking && p.energy < kRestedAt && BenchHere(e))
        p.energy = Raise(p.energy, kBenchRest);
    else if ((p.timeInPark & kTiresEvery) == 0)
        p.energy = Raise(p.energy, -1);
    p.nausea = Raise(p.nausea, -4);
    if (p.lost != 0 && p.lostCounter < 255 && ++p.lostCounter >= 30)
        p.lost = 0;
    GuestLostNews(e);

    int mood = 0;
    if (p.hunger >= kNeedPressing || p.thirst >= kNeedPressing || p.toilet >= kNeedPressing ||
        p.nausea >= kNeedPressing)
        mood -= 2;
    if (p.energy < 60)
        mood -= 1;
    if (p.lost != 0)
        mood -= 1;
    bool wet = false;
    const uint8_t weatherThought = WeatherAndWait(e, &mood, &wet);
    // A guest with nothing on its mind grows a little happier.
    if (mood == 0 && !wet && p.happiness < kContentUpTo)
        mood = 1;
    p.happiness = Raise(p.happiness, mood);

    if (p.litterCountdown > 0 && --p.litterCountdown == 0) {
        // What it ate and drank is finished: only the litter is left of it.
        p.itemsCarried &= ~FoodAndDrinkCarried();
        if (e.x != kEntityLocationNull) {
            const uint32_t r = RandomNext();
            GuestDropLitter(e, static_cast<uint8_t>(kLitterVomit + 1 + r % (kLitterKindCount - 1)));
        }
    }

    const uint32_t r = RandomNext();
    if (p.nausea >= kVomitNausea && (r & 0x100) != 0 && e.x != kEntityLocationNull
        && (p.state == kStateWalking || p.state == kStateQueuing))
        GuestVomit(e);
    if ((r & 3) == 0) {
        const uint8_t held = HeldAboard(e);
        if (held != kThoughtNone)
            GuestThink(e, held, p.currentRide);
        else if (p.nausea >= kNeedPressing)
            GuestThink(e, p.nausea >= 230 ? kThoughtVerySick : kThoughtSick, 0);
        else if (p.thirst >= kNeedPressing)
            GuestThink(e, kThoughtThirsty, 0);
        else if (p.hunger >= kNeedPressing)
            GuestThink(e, kThoughtHungry, 0);
        else if (p.toilet >= kNeedPressing)
            GuestThink(e, kThoughtToilet, 0);
        else if (p.energy < 60)
            GuestThink(e, kThoughtTired, 0);
        else if (GuestLowOnCash(p) && p.goalRide == kNoRide)
            GuestThink(e, GuestCashMachineOpen() ? kThoughtRunningOutOfMoney : kThoughtNeedCashMachine, 0);
        else if (weatherThought != kThoughtNone)
            GuestThink(e, weatherThought, weatherThought == kThoughtQueuingForAges ? p.currentRide : 0);
        else if (p.happiness >= 220)
            GuestThink(e, kThoughtGreatTime, 0);
    }
}

// ---- Texts and faces ----------------------------------------------------------------

uint8_t PeepGetMoodFace(const Entity* person)
{
    if (person == nullptr || !IsGuest(*person))
        return 6;
    const EntityPerson& p = person->person;
    if (GuestFeelsSick(p))
        return 12;
    return static_cast<uint8_t>((255 - p.happiness) * 12 / 255);
}

uint16_t PeepGetStatusText(const Entity* person)
{
    if (person == nullptr || person->type != static_cast<uint8_t>(EntityType::Person))
        return 0;
    const EntityPerson& p = person->person;
    if (p.state == kStatePickedUp)
        return kTextStatusFirst + 15; // "Being carried"
    if (IsStaff(*person))
        return StaffStatusText(*person);
    switch (p.state) {
    case kStateEnteringPark: return kTextStatusFirst + 1;
    case kStateLeavingPark: return kTextStatusFirst + 2;
    case kStateQueuing: SetRideNameArgs(p.currentRide, 0); return kTextStatusFirst + 3;
    case kStateEnteringRide:
    case kStateOnRide: SetRideNameArgs(p.currentRide, 0); return kTextStatusFirst + 4;
    case kStateLeavingRide:
    case kStateStepOffRide: SetRideNameArgs(p.currentRide, 0); return kTextStatusFirst + 5;
    case kStateBuying: return kTextStatusFirst + 8; // resting after buying: "Sitting down"
    default: break;
    }
    if (p.lost != 0)
        return kTextStatusFirst + 12;
    if (p.goalRide != kNoRide) {
        SetRideNameArgs(p.goalRide, 0);
        return kTextStatusFirst + 6;
    }
    return kTextStatusFirst;
}

uint16_t PeepGetThoughtText(const Entity* person, int kind)
{
    if (person == nullptr || !IsGuest(*person))
        return 0;
    if (kind == 0)
        return PeepGetStatusText(person);
    const EntityPerson& p = person->person;
    if (p.thoughtKind == kThoughtNone || p.thoughtAge > 5)
        return 0;
    return PeepThoughtText(p.thoughtKind, p.thoughtArgument, &g_aTextArgs);
}

bool PeepFormatThought(const Entity* person, int slot, char* out, size_t capacity)
{
    if (out == nullptr || capacity == 0)
        return false;
    out[0] = '\0';
    if (person == nullptr || !IsGuest(*person) || slot < 0 || slot > 3)
        return false;
    const EntityPerson& p = person->person;
    const uint8_t kind = slot == 0 ? p.thoughtKind : p.olderThoughts[slot - 1][0];
    const uint8_t argument = slot == 0 ? p.thoughtArgument : p.olderThoughts[slot - 1][1];
    if (kind == kThoughtNone)
        return false;
    TextFormatArgs args;
    const uint16_t text = PeepThoughtText(kind, argument, &args);
    TextFormat(text, out, capacity, &args);
    return true;
}

int GuestGroupOf(const Entity& person)
{
    const EntityPerson& p = person.person;
    if (p.outsidePark != 0)
        return 5;
    switch (p.state) {
    case kStateQueuing: return 1;
    case kStateEnteringRide:
    case kStateOnRide:
    case kStateStepOffRide:
    case kStateLeavingRide: return 2;
    case kStateBuying: return 3;
    case kStateLeavingPark: return 4;
    default: return 0;
    }
}

// ---- Operations on a person ------------------------------------------------------------

void PeepReleaseAtTile(int32_t x, int32_t y, int32_t z)
{
    const int32_t tileX = x & ~31;
    const int32_t tileY = y & ~31;
    EntityTileForEach(x, y, [&](Entity& e) {
        if (e.type != static_cast<uint8_t>(EntityType::Person) || e.z != z)
            return;
        EntityPerson& p = e.person;
        if (p.state != kStateBuying && p.state != kStateStaffWorking)
            return;
        p.state = IsStaff(e) ? kStateStaffWalking : kStateWalking;
        p.stateTimer = 0;
        p.destinationX = static_cast<int16_t>(tileX + kTileCentre);
        p.destinationY = static_cast<int16_t>(tileY + kTileCentre);
        EntityMoveTo(&e, p.destinationX, p.destinationY, z);
    });
}

void PeepUpdateActionSprite(Entity* person)
{
    if (person == nullptr)
        return;
    EntityPerson& p = person->person;
    uint8_t sprite = kSpriteTypeWalking;
    if (p.action < 254)
        sprite = kSpriteTypeSitting;
    else if (p.state == kStateQueuing)
        sprite = kSpriteTypeQueuing;
    if (IsStaff(*person) && p.staffType == 3)
        sprite = static_cast<uint8_t>(p.spriteType >= 4 ? p.spriteType : 4);
    if (sprite == p.spriteType)
        return;
    EntityInvalidate(*person);
    p.spriteType = sprite;
    EntityInvalidate(*person);
}

void PersonSetAction(Entity* person, uint8_t action)
{
    if (person == nullptr)
        return;
    EntityPerson& p = person->person;
    if (p.action >= 254)
        p.actionFrame = 0;
    p.actionPrevious = p.action;
    p.action = action;
    PeepUpdateActionSprite(person);
}
