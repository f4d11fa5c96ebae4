// Carrying persons, the person record of the information windows and its
// changes, and the patrol area being edited.
//
// The carried person leaves the map in its own state (9) and keeps its tile
// record, so that a park saved while someone is carried, or a carry that is
// forgotten by a reset, puts the person back on that tile at its next update.
#include "core/people/person_info.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/park/finance.h"
#include "core/rides/items.h"
#include "core/park/park.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/people/people_internal.h"
#include "core/people/staff.h"
#include "core/people/staff_patrol.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/paths.h"

namespace {

// Carries a person by hand from one path to another, and fills and changes the record behind an
// information window. A carry runs PersonPickUp, PersonDropAt, then PersonPickUpGetStatus; the
// chosen place waits in s_Carry until the last call moves the person, while PersonPickUpCancel and
// PeepPickupClear end a carry early. The window operations share one pattern: clear the old
// message, look the person up by index, make the change or store a refusal, then refill the record
// with PersonInfoFill. Staff orders and costumes are sent on as a game command instead of being
// written here. Patrol editing keeps the member's index in s_uPatrolEdited and hands map points to
// the staff code.
constexpr uint16_t kTextCantPutDown = 1925;
constexpr uint16_t kTextSettingRefused = 3359;
constexpr int kUserStringPerson = 2;       // name flags of a person's name
// Must equal the constant of the same name in staff.cpp: StaffSetting stores this plus the costume
// entry, and PersonInfoFill subtracts it again.
constexpr uint8_t kCostumeFirstSprite = 4;

// The carry: who, where it was, the state it had, and the chosen place.
struct Carry {
    // The null index means that nobody is carried; PersonPickedUp returns this field as it is.
    uint16_t index = kEntityIndexNull;
    // A null x means the person had no map position when lifted, so a cancel falls back on its
    // tile record.
    int16_t x = kEntityLocationNull, y = 0, z = 0;
    uint8_t state = 0;
    bool targetValid = false;
    int16_t targetX = 0, targetY = 0;
    // In height steps of 8 map units, as a map element counts them; multiplied by 8 wherever a z
    // is needed.
    uint8_t targetHeight = 0;
};
// One carry at a time: PersonPickUp cancels the one in progress before it fills this again.
Carry s_Carry;
// The staff member whose area StaffPatrolToggle changes. Null while nothing is edited, also while
// the areas of a whole staff type are on show.
uint16_t s_uPatrolEdited = kEntityIndexNull;

Entity* PersonAt(uint16_t index)
{
    // The type is tested because an index kept from earlier, such as the one in s_Carry, may by
    // now belong to another kind of entity.
    Entity* e = EntityGet(index);
    return e != nullptr && e->type == static_cast<uint8_t>(EntityType::Person) ? e : nullptr;
}

bool Riding(uint8_t state)
{
    return state == kStateEnteringRide || state == kStateOnRide || state == kStateStepOffRide;
}

// The path a person may be put down on at a map point (z in map units): a
// plain path (a queue would count it in a line it never joined) within two
// height steps of the point.
const MapElement* PlaceAt(int32_t x, int32_t y, int32_t z)
{
    if (!MapIsOnGrid(x, y))
        return nullptr;
    // With z at 120, paths with a base from 104 to 136 match and one at 96 does not. The tolerance
    // lets a picked point differ a little from the path's base height; PersonDropAt then stores
    // the path's own height, not the picked one.
    return MapTileFind(x, y, [z](const MapElement& m) {
        return m.GetType() == MapElementType::Footpath && !m.IsPreview() && !PathIsQueue(m) &&
               std::abs(m.BaseZ() - z) <= 16;
    });
}

// Sets a person on its feet at (x, y) on a path of this base height, walking.
void SetDown(Entity& e, int32_t x, int32_t y, uint8_t height, uint8_t state)
{
    EntityPerson& p = e.person;
    // The tile record is the corner of the tile: x 1000 gives 992. PersonPutBack later rebuilds a
    // position from these three fields, so they have to describe the spot the person is really set
    // on.
    p.tileX = static_cast<int16_t>(x & ~31);
    p.tileY = static_cast<int16_t>(y & ~31);
    p.tileHeight = height;
    // Stays 0 when no plain path is found. The person is set down all the same, so a caller that
    // needs a path must test for one first, as PersonPickUpGetStatus does.
    p.pathByte4 = 0;
    if (const MapElement* path = PlaceAt(x, y, height * 8))
        p.pathByte4 = path->data[0];
    // The destination is the centre of the person's own tile, so no target from before the move is
    // left to walk to.
    p.destinationX = static_cast<int16_t>(p.tileX + kTileCentre);
    p.destinationY = static_cast<int16_t>(p.tileY + kTileCentre);
    p.destinationTolerance = 0;
    p.state = state;
    p.stateTimer = 0;
    EntityMoveTo(&e, x, y, height * 8);
    EntityInvalidate(e);
}

void Fail(PersonInfoRecord* record, uint16_t text)
{
    // Callers may pass a null record; the refusal is then told by their return value alone.
    if (record == nullptr)
        return;
    record->messageId = text;
    // The text takes its arguments from g_aTextArgs as they stand at this moment.
    TextFormat(text, record->message, sizeof record->message, &g_aTextArgs);
}

void ClearMessage(PersonInfoRecord* record)
{
    if (record != nullptr) {
        // Text and id are cleared together, since PersonInfoFill carries both over into the
        // refilled record.
        record->message[0] = '\0';
        record->messageId = 0;
    }
}

bool RunStaffSetting(uint16_t index, PersonInfoRecord* record, int32_t setting, int32_t value)
{
    // Error title and message are globals shared with other commands, so the title is reset before
    // the command runs.
    g_uErrorTitleId = kTextIdNone;
    const int32_t cost =
        GameCommandExecute(kCommandStaffSetting, 0, 0, kCommandFlagApply, index, setting, value, 0);
    // Success is anything but the fail value; a staff setting costs 0, so the cost must not be
    // tested as true or false.
    if (cost != g_iMoneyFail)
        return true;
    // StaffSetting refuses without naming a reason, in which case the general refusal text is
    // used.
    Fail(record, g_uErrorMessageId != kTextIdNone ? g_uErrorMessageId : kTextSettingRefused);
    return false;
}

} // namespace

// ---- Carrying ----------------------------------------------------------------------------

bool PersonCanBePickedUp(const Entity* person)
{
    if (person == nullptr || person->type != static_cast<uint8_t>(EntityType::Person))
        return false;
    const EntityPerson& p = person->person;
    // A guest in the leaving state can still be lifted until outsidePark is set. Staff are not
    // tested for being outside.
    if (Riding(p.state) || (IsGuest(*person) && p.outsidePark != 0))
        return false;
    // Someone already carried counts as one who can be picked up; PersonPickUp therefore tests for
    // this state separately.
    if (p.state == kStatePickedUp)
        return true;
    // A list of permitted states: a state added later cannot be carried until it is named here.
    return p.state == kStateWalking || p.state == kStateLeavingPark || p.state == kStateQueuing ||
           p.state == kStateStaffWalking || p.state == kStateLeavingRide || p.state == kStateBuying ||
           p.state == kStateStaffWorking;
}

bool PersonPickUp(uint16_t index)
{
    Entity* e = PersonAt(index);
    // The tests come before the cancel, so a refused pick-up leaves the current carry as it was.
    // Lifting the person already in hand is refused here too.
    if (e == nullptr || !PersonCanBePickedUp(e) || e->person.state == kStatePickedUp)
        return false;
    // Has to run before s_Carry is overwritten, because it needs the former person's place and
    // state to put that one back.
    PersonPickUpCancel();
    EntityPerson& p = e->person;
    s_Carry = Carry{};
    s_Carry.index = index;
    s_Carry.x = e->x;
    s_Carry.y = e->y;
    s_Carry.z = e->z;
    s_Carry.state = p.state;
    // Marks the old spot for redrawing while the entity still has its coordinates; after the move
    // below they are null.
    EntityInvalidate(*e);
    EntityMoveTo(e, kEntityLocationNull, kEntityLocationNull, 0);
    p.state = kStatePickedUp;
    return true;
}

uint16_t PersonPickedUp()
{
    return s_Carry.index;
}

void PersonPickUpCancel()
{
    Entity* e = PersonAt(s_Carry.index);
    // The state is tested as well, because the person may have been put back by other means since;
    // then the carry is merely forgotten.
    if (e != nullptr && e->person.state == kStatePickedUp) {
        EntityPerson& p = e->person;
        if (s_Carry.x != kEntityLocationNull) {
            // The former state returns with the exact position, so someone lifted out of a queue
            // is queuing again and not just walking.
            p.state = s_Carry.state;
            EntityMoveTo(e, s_Carry.x, s_Carry.y, s_Carry.z);
            EntityInvalidate(*e);
            GuestLineMark(*e); // back in line where it stood
        } else {
            PersonPutBack(*e);
        }
    }
    s_Carry = Carry{};
}

bool PersonDropAt(int32_t, int32_t, int32_t pickX, int32_t pickY, int32_t pickZ, int32_t)
{
    // Cleared first, so that a failed pick also withdraws a place chosen earlier.
    s_Carry.targetValid = false;
    if (PersonAt(s_Carry.index) == nullptr)
        return false;
    const MapElement* path = PlaceAt(pickX, pickY, pickZ);
    if (path == nullptr)
        return false;
    s_Carry.targetValid = true;
    // The person will stand at the centre of the picked tile, wherever in the tile the point lay:
    // a pickX of 992 and one of 1023 give the same target.
    s_Carry.targetX = static_cast<int16_t>((pickX & ~31) + kTileCentre);
    s_Carry.targetY = static_cast<int16_t>((pickY & ~31) + kTileCentre);
    s_Carry.targetHeight = path->baseHeight;
    return true;
}

void PersonPickUpGetStatus(CarriedPersonStatus* status)
{
    CarriedPersonStatus result = {};
    Entity* e = PersonAt(s_Carry.index);
    // The place is looked up again because the map may have changed since PersonDropAt, for
    // instance by removal of the path. After a refusal s_Carry is kept, so another place can be
    // chosen.
    if (e == nullptr || e->person.state != kStatePickedUp || !s_Carry.targetValid ||
        PlaceAt(s_Carry.targetX, s_Carry.targetY, s_Carry.targetHeight * 8) == nullptr) {
        result.textId = kTextCantPutDown;
        TextFormat(kTextCantPutDown, result.text, sizeof result.text, &g_aTextArgs);
    } else {
        EntityPerson& p = e->person;
        if (s_Carry.state == kStateQueuing) {
            // While carried, the state was the picked-up one. The queuing state is set again just
            // for PersonQueueRemove; SetDown then replaces it with walking.
            p.state = kStateQueuing; // counted in its queue until now
            PersonQueueRemove(e);
        }
        // The guest's route was meant for the old spot, so its goal and the counters that go with
        // it start afresh.
        if (IsGuest(*e)) {
            p.goalRide = kNoRide;
            p.lost = 0;
            p.stepsToGoal = 0;
        }
        // A mechanic set down away from its ride walks back and starts its work there again.
        SetDown(*e, s_Carry.targetX, s_Carry.targetY, s_Carry.targetHeight,
                IsStaff(*e) ? kStateStaffWalking : kStateWalking);
        PersonTrailPush(*e);
        result.placed = 1;
        // Cleared last, since the target and the former state are read from it up to here.
        s_Carry = Carry{};
    }
    // A null status still carries out the drop; just the report is lost.
    if (status != nullptr)
        *status = result;
}

void PersonPutBack(Entity& e)
{
    EntityPerson& p = e.person;
    // Works from the tile record alone, without s_Carry, so it also serves when the carry has been
    // forgotten. The person ends at the tile's centre, walking, whatever it did before.
    SetDown(e, p.tileX + kTileCentre, p.tileY + kTileCentre, p.tileHeight,
            IsStaff(e) ? kStateStaffWalking : kStateWalking);
}

void PeepPickupClear()
{
    // Forgets the carry without touching the person, who stays off the map in the picked-up state.
    // Use PersonPickUpCancel to bring the person back; StaffFire uses this one because the entity
    // is about to be removed.
    s_Carry = Carry{};
}

// ---- The person record -------------------------------------------------------------------------

namespace {

// A need's remap colour and warning, by how well the guest fares with it
// (0 badly to 255 well): green, yellow, red; a warning below 48.
constexpr uint8_t kNeedColourGood = 14;
constexpr uint8_t kNeedColourFair = 17;
constexpr uint8_t kNeedColourBad = 28;
constexpr int kNeedWellGood = 128;
constexpr int kNeedWellFair = 64;
constexpr int kNeedWellWarning = 48;

uint16_t NeedWord(uint8_t fill, int well)
{
    const uint8_t colour = well >= kNeedWellGood ? kNeedColourGood : well >= kNeedWellFair ? kNeedColourFair
                                                                                           : kNeedColourBad;
    // Packs bar, colour and warning into one word. Hunger 215 reaches this as fill 215 and well
    // 40: the bar is red (28) and blinks, giving 0x9CD7. Colour indices must stay below 128 or
    // they would run into the warning bit.
    return static_cast<uint16_t>(fill | colour << kGuestNeedColourShift |
                                 (well < kNeedWellWarning ? kGuestNeedWarning : 0));
}

uint16_t Money16(int32_t tenths)
{
    // Amounts below zero show as 0 and those above 65535 tenths as 65535, where a plain cast would
    // wrap: 70000 would become 4464.
    return static_cast<uint16_t>(std::clamp<int32_t>(tenths, 0, 0xFFFF));
}

// One needs step of a guest counts as a game minute.
void GuestPartFill(const Entity& e, PersonGuestPart* guest)
{
    // Expects a part that has just been zeroed, as PersonInfoFill hands it over: rideCount is
    // counted up from its present value and unused rows are not cleared.
    const EntityPerson& p = e.person;
    const uint8_t fills[kGuestNeedCount] = {p.happiness, p.energy, p.hunger, p.thirst, p.nausea, p.toilet};
    // Happiness and energy are good when high, the other four when low. Those four are inverted
    // for the colour, while the bar keeps the real value: thirst 200 fills the bar to 200 but
    // fares as 55.
    for (int i = 0; i < kGuestNeedCount; ++i)
        guest->needs[i] = NeedWord(fills[i], i < 2 ? fills[i] : 255 - fills[i]);
    guest->timeInPark = p.timeInPark;
    // Two limits in one byte, the lower in the low four bits: 0x73 is a preference from 3 to 7.
    guest->intensityMin = static_cast<uint8_t>(p.intensityPreference & 15);
    guest->intensityMax = static_cast<uint8_t>(p.intensityPreference >> 4);
    guest->nauseaTolerance = static_cast<uint8_t>(std::min<int>(p.nauseaTolerance, 3));
    guest->cashInPocket = Money16(p.cash);
    guest->cashSpent = p.cashSpent;
    guest->paidToEnter = Money16(p.paidToEnter);
    guest->spentOnRides = Money16(p.paidOnRides);
    guest->spentOnFood = Money16(p.paidOnFood);
    guest->spentOnDrinks = Money16(p.paidOnDrink);
    guest->spentOnSouvenirs = Money16(p.paidOnSouvenirs);
    guest->ridesRidden = static_cast<uint8_t>(std::min<int>(p.ridesRidden, 255));
    guest->foodBought = p.foodBought;
    guest->drinksBought = p.drinksBought;
    guest->souvenirsBought = p.souvenirsBought;
    for (int ride = 0; ride < static_cast<int>(kRideCapacity) && guest->rideCount < kGuestRideCapacity; ++ride) {
        const RideRecord* record = RideGet(ride);
        // One bit per ride, eight to a byte: ride 21 is bit 5 of byte 2. Stalls use ride indices
        // too but are left out of the list.
        if (record == nullptr || (p.ridesBeenOn[ride >> 3] >> (ride & 7) & 1) == 0 ||
            RideTypeRowGet(record->type).stall != RideStallKind::None)
            continue;
        guest->rides[guest->rideCount++] = static_cast<uint8_t>(ride);
    }
    // Set first, so an index that no longer leads to a ride shows as no favourite.
    guest->favouriteRide = kNoRide;
    if (const RideRecord* favourite = RideGet(p.favouriteRide)) {
        guest->favouriteRide = p.favouriteRide;
        TextFormatArgs args = {};
        TextArgsSetUInt16(args, 0, favourite->nameArguments[0]);
        TextArgsSetUInt16(args, 2, favourite->nameArguments[1]);
        TextFormat(favourite->name, guest->favouriteName, sizeof guest->favouriteName, &args);
    }
    for (int slot = 0; slot < 4; ++slot)
        PeepFormatThought(&e, slot, guest->thoughts[slot], sizeof guest->thoughts[slot]);
    // The first slot counts as new just while its age is 0.
    guest->newestThought = p.thoughtKind != kThoughtNone && p.thoughtAge == 0 ? 0 : kGuestNoThought;
    int row = 0;
    // Goes by item number, lowest first; when the rows are full, the higher numbered items are
    // left out.
    for (int item = 0; item < 32 && row < kGuestItemRows; ++item) {
        if ((p.itemsCarried >> item & 1u) == 0)
            continue;
        TextFormat(ItemNameId(static_cast<uint8_t>(item)), guest->items[row], sizeof guest->items[row], nullptr);
        guest->itemSets[row] = 1;
        guest->itemNumbers[row] = static_cast<uint8_t>(item);
        ++row;
    }
    guest->personIndex = e.index;
    guest->moodFace = PeepGetMoodFace(&e);
}

} // namespace

void PersonInfoFill(const Entity* person, PersonInfoRecord* record)
{
    if (record == nullptr)
        return;
    const int32_t view = record->view;
    // View and message belong to the window and not to the person, so they are taken out before
    // the clearing and put back after it. This lets callers set a refusal first and refill
    // afterwards.
    const uint16_t messageId = record->messageId;
    char message[sizeof record->message];
    std::memcpy(message, record->message, sizeof message);
    *record = PersonInfoRecord{};
    record->view = view;
    record->messageId = messageId;
    std::memcpy(record->message, message, sizeof message);
    // 0 would be the first costume, so having none needs a value of its own, also for guests and
    // for a null person.
    record->costumeSelected = 255;
    if (person == nullptr || person->type != static_cast<uint8_t>(EntityType::Person))
        return;
    const EntityPerson& p = person->person;
    TextFormatArgs nameArgs = {};
    TextArgsSetInt32(nameArgs, 0, static_cast<int32_t>(p.nameArgument));
    TextFormat(PersonNameId(*person), record->name, sizeof record->name, &nameArgs);
    // The status is formatted from g_aTextArgs, so no other text arguments may be written between
    // these two calls.
    const uint16_t statusText = PeepGetStatusText(person);
    TextFormat(statusText, record->status, sizeof record->status, &g_aTextArgs);
    record->offMap = person->x == kEntityLocationNull ? 1 : 0;
    record->canBePickedUp = PersonCanBePickedUp(person) ? 1 : 0;
    record->isCarried = s_Carry.index == person->index ? 1 : 0;
    record->tracked = PeepSelected() == person->index ? 1 : 0;
    if (IsGuest(*person)) {
        record->tabMask = kPersonGuestTabs & ((g_uParkFlags & kParkFlagNoMoney) != 0 ? ~kPersonGuestMoneyTab : ~0u);
        GuestPartFill(*person, &record->guest);
        // Staff fields stay zero for a guest, just as the guest part stays zero for staff.
        return;
    }
    record->tabMask = p.staffType == kStaffSecurity ? kPersonGuardTabs : kPersonStaffTabs;
    // Indexed by staff type: handyman, mechanic, guard, entertainer. Types out of range give 0
    // instead of reading past the table.
    constexpr uint8_t kKindBits[kStaffTypeCount] = {1, 2, 0, 4};
    record->staffKindBits = p.staffType < kStaffTypeCount ? kKindBits[p.staffType] : 0;
    if (p.staffType == kStaffHandyman)
        for (int duty = 0; duty < 4; ++duty)
            record->duties[duty] = (p.staffOrders >> duty) & 1;
    if (p.staffType == kStaffMechanic)
        for (int duty = 0; duty < 2; ++duty)
            record->duties[4 + duty] = (p.staffOrders >> duty) & 1;
    if (p.staffType == kStaffEntertainer) {
        // Every costume is on offer in every park.
        record->costumeCount = kPersonCostumeCount;
        for (int i = 0; i < kPersonCostumeCount; ++i)
            record->costumeNames[i] = static_cast<uint16_t>(kTextCostumeFirst + i);
        // Sprite 6 is entry 2 of the list. A sprite below 4 gives a negative entry and so 255, no
        // costume.
        const int costume = p.spriteType - kCostumeFirstSprite;
        record->costumeSelected = costume >= 0 && costume < kPersonCostumeCount ? static_cast<uint8_t>(costume) : 255;
    }
    record->showWages = (g_uParkFlags & kParkFlagNoMoney) == 0 ? 1 : 0;
    record->wage = p.staffType < kStaffTypeCount ? static_cast<uint16_t>(kStaffMonthlyWages[p.staffType]) : 0;
    // The month counter runs eight months to a year: a value of 13 is year 1, month 5 of the
    // season, shown as 7.
    record->hireMonth = static_cast<uint8_t>((p.hireMonth & 7) + 2);
    const uint16_t year = static_cast<uint16_t>(p.hireMonth >> 3);
    record->hireYear = year == (g_ParkState.date.monthCounter >> 3) ? 0xFFFF : year;
    if (p.staffType == kStaffHandyman) {
        // The tally has its own order, which differs from that of the record; counts of the other
        // trades stay 0.
        record->counts[0] = p.staffTally[3]; // lawns mown
        record->counts[1] = p.staffTally[2]; // gardens watered
        record->counts[2] = p.staffTally[0]; // litter swept
        record->counts[3] = p.staffTally[1]; // bins emptied
    } else if (p.staffType == kStaffMechanic) {
        record->counts[4] = p.staffTally[1]; // rides inspected
        record->counts[5] = p.staffTally[0]; // rides fixed
    }
}

bool PersonInfoApplySetting(uint16_t index, PersonInfoRecord* record, int setting, int value)
{
    // The order matters: the old message goes first, then a refusal may be stored, and the refill
    // at the end keeps whatever is there.
    ClearMessage(record);
    const Entity* e = PersonAt(index);
    bool done = false;
    if (e == nullptr || setting != kPersonSettingView) {
        Fail(record, kTextSettingRefused);
    } else {
        if (record != nullptr)
            record->view = value;
        done = true;
    }
    PersonInfoFill(e, record);
    return done;
}

bool PersonInfoApplyCommand(uint16_t index, PersonInfoRecord* record, int setting, int value)
{
    ClearMessage(record);
    Entity* e = PersonAt(index);
    bool done = false;
    if (e == nullptr) {
        Fail(record, kTextSettingRefused);
    } else if (setting == kPersonCommandTracking) {
        // Turning tracking off clears the selection just when this person holds it, so another
        // person's trail is left alone.
        if (value != 0)
            PeepSelect(index);
        else if (PeepSelected() == index)
            PeepSelect(kEntityIndexNull);
        done = true;
    } else if (setting >= kPersonCommandDutyFirst && setting <= kPersonCommandDutyLast && IsStaff(*e)) {
        // Settings 3 to 6 are handyman duties and 7 to 8 mechanic duties; a duty of the wrong
        // trade is refused.
        const bool handymanDuty = setting < kPersonCommandDutyFirst + 4;
        const uint8_t type = e->person.staffType;
        if ((handymanDuty && type != kStaffHandyman) || (!handymanDuty && type != kStaffMechanic)) {
            Fail(record, kTextSettingRefused);
        } else {
            // Both trades count their duties from bit 0: setting 8 gives 8 - 3 - 4 = 1, the
            // mechanic's second bit.
            const int bit = 1 << (handymanDuty ? setting - kPersonCommandDutyFirst : setting - kPersonCommandDutyFirst - 4);
            // The command takes the whole set of orders, so one bit is changed in the present
            // value and the rest is sent back unchanged.
            const int orders = value != 0 ? (e->person.staffOrders | bit) : (e->person.staffOrders & ~bit);
            done = RunStaffSetting(index, record, kStaffSettingOrders, orders);
        }
    } else if (setting == kPersonListCostume && IsStaff(*e)) {
        // Just the range is tested here; that the member is an entertainer is left to
        // StaffSetting, which refuses the others.
        if (value < 0 || value >= kPersonCostumeCount)
            Fail(record, kTextSettingRefused);
        else
            done = RunStaffSetting(index, record, kStaffSettingCostume, value);
    } else {
        Fail(record, kTextSettingRefused);
    }
    PersonInfoFill(e, record);
    return done;
}

bool StaffInfoApplyCommand(uint16_t index, PersonInfoRecord* record, int setting, int value)
{
    return PersonInfoApplyCommand(index, record, setting, value);
}

bool PersonInfoRename(uint16_t index, PersonInfoRecord* record, int, const char* text)
{
    ClearMessage(record);
    Entity* e = PersonAt(index);
    bool done = false;
    if (e == nullptr) {
        Fail(record, kTextSettingRefused);
    } else if (text == nullptr || text[0] == '\0') {
        UserStringFree(e->name);
        const bool given = IsGuest(*e) && (g_uParkFlags & kParkFlagRealNames) != 0;
        e->name = given ? GuestGivenName(e->person.nameArgument) : 0;
        done = true;
    } else {
        char name[33];
        // strncpy writes no terminator when the text fills the space, hence the explicit one
        // below. A longer text is cut to 32 bytes.
        std::strncpy(name, text, sizeof name - 1);
        name[sizeof name - 1] = '\0';
        // The new name is allocated before the old one is freed, so a failure leaves the person
        // with its present name.
        const uint16_t id = UserStringAllocate(name, kUserStringPerson);
        if (id == kTextIdInvalid) {
            Fail(record, g_uErrorMessageId);
        } else {
            UserStringFree(e->name);
            e->name = id;
            done = true;
        }
    }
    if (done) {
        ScreenRefreshRequest(kRefreshPerson, index);
        // The lists show names as well, so the row is refreshed along with the person's window.
        ScreenRefreshRequest(IsStaff(*e) ? kRefreshStaffList : kRefreshGuestList, index);   // the person's row
    }
    PersonInfoFill(e, record);
    return done;
}

// ---- Patrol editing -------------------------------------------------------------------------

void StaffPatrolBegin(uint16_t staffIndex)
{
    // A staff type is told from an entity index by the display bit, so this has to be tested
    // before the value is looked up as a person.
    if ((staffIndex & kStaffPatrolDisplayType) != 0 && (staffIndex & ~kStaffPatrolDisplayType) < kStaffTypeCount) {
        // The areas of a whole staff type are shown; none is edited.
        s_uPatrolEdited = kEntityIndexNull;
        g_uStaffPatrolDisplay = staffIndex;
    } else {
        const Entity* e = PersonAt(staffIndex);
        // A guest or an unknown index leaves nothing to edit, and the display follows the same
        // value.
        s_uPatrolEdited = e != nullptr && IsStaff(*e) ? staffIndex : kEntityIndexNull;
        g_uStaffPatrolDisplay = s_uPatrolEdited;
    }
    // An area can lie anywhere on the map, so all views are redrawn and not just one spot.
    ViewDirtyAllColumns();
}

void StaffPatrolEnd()
{
    s_uPatrolEdited = kEntityIndexNull;
    g_uStaffPatrolDisplay = kStaffPatrolDisplayNone;
    ViewDirtyAllColumns();
}

uint16_t StaffPatrolEdited()
{
    return s_uPatrolEdited;
}

void StaffPatrolToggle(int32_t x, int32_t y)
{
    if (s_uPatrolEdited == kEntityIndexNull)
        return;
    // Calls the three-argument function in staff.cpp, which checks the member and the map limits
    // but does not redraw the views.
    StaffPatrolToggle(s_uPatrolEdited, x, y);
    ViewDirtyAllColumns();
}
