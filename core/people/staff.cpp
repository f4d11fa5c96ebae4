// The staff: the three staff commands, patrol areas, wages and the resets.
#include "core/people/staff.h"

#include <cstring>

#include "core/base/hud_bridge.h"
#include "core/base/invalidate.h"
#include "core/people/guests.h"
#include "core/people/people_internal.h"
#include "core/people/person_info.h"
#include "core/park/finance.h"
#include "core/park/news.h"
#include "core/park_state.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/picking.h"

// Hires, fires and sets up staff, and keeps their patrol areas and wages. The three commands first
// test their arguments, then return without changes unless the apply flag is set, so a trial run
// meets the same argument checks. Patrol data is filed by a member's staffNumber, not by its
// entity index, and a flag per number tells whether that member's map counts. The maps per staff
// type are derived from the members' maps by StaffPatrolTypeMapsRebuild. Firing also ends a carry
// or a patrol edit held in person_info.cpp.
uint16_t g_uStaffPatrolDisplay = kStaffPatrolDisplayNone;

namespace {

// The duties a type can have, which are also the orders a new member starts with: four for
// handymen, two for mechanics, none for guards and entertainers.
constexpr uint8_t kStaffOrdersMask[kStaffTypeCount] = {0x0F, 0x03, 0x00, 0x00};
constexpr uint8_t kEntertainerColour = 5; // costumes have their own colours; this tints what they leave plain
constexpr uint8_t kCostumeFirstSprite = 4;
constexpr uint8_t kUniformTypes = 3;      // the uniform colours of handymen, mechanics and guards live in the park

// The uniform colour of a staff type: the park's for the uniformed types.
uint8_t UniformColour(uint8_t staffType)
{
    return staffType < kUniformTypes ? g_ParkState.staffUniformColours[staffType] : kEntertainerColour;
}

// Calls pay(wage) with the monthly wage of every staff member on the person list.
template <typename Pay>
void ForEachStaffWage(Pay pay)
{
    // Shared by the monthly total and the weekly payment, so both count the same people. The type
    // is tested because it indexes the wage table.
    EntityPersonsForEach([&](const Entity& e) {
        if (IsStaff(e) && e.person.staffType < kStaffTypeCount)
            pay(kStaffMonthlyWages[e.person.staffType]);
    });
}

Entity* StaffAt(int32_t index)
{
    Entity* e = EntityGet(static_cast<uint16_t>(index));
    // Guests give null here, which is how the commands come to refuse them.
    return e != nullptr && IsStaff(*e) ? e : nullptr;
}

// The lowest staff number no staff member uses; kStaffPatrolCapacity when all are taken.
size_t FreeStaffNumber()
{
    // The number is the member's place in the patrol arrays, so two members must not share one.
    // With 0, 1 and 3 in use the result is 2.
    bool used[kStaffPatrolCapacity] = {};
    EntityListForEach(EntityList::Persons, [&](const Entity& e) {
        if (IsStaff(e) && e.person.staffNumber < kStaffPatrolCapacity)
            used[e.person.staffNumber] = true;
    });
    size_t number = 0;
    while (number < kStaffPatrolCapacity && used[number])
        ++number;
    return number;
}

// The number a new staff member of the type goes by ("Mechanic 2"): the lowest
// one no member of that type has, so each kind counts from 1.
uint32_t FreeStaffNameNumber(int staffType)
{
    // Numbers 1 to the staff capacity; one of them is always free.
    bool used[kStaffPatrolCapacity + 2] = {};
    EntityListForEach(EntityList::Persons, [&](const Entity& e) {
        if (IsStaff(e) && e.person.staffType == staffType && e.person.nameArgument <= kStaffPatrolCapacity)
            used[e.person.nameArgument] = true;
    });
    // The entry after the capacity is not set by the loop above, so this search ends inside the
    // array even if the lower numbers are taken.
    uint32_t number = 1;
    while (used[number])
        ++number;
    return number;
}

void Fail(int32_t* cost)
{
    *cost = g_iMoneyFail;
    // No reason is given; RunStaffSetting then puts its own refusal text in the window.
    g_uErrorMessageId = kTextIdNone;
}

} // namespace

// ---- Commands ---------------------------------------------------------------------------

void StaffHire(int32_t, int32_t, GameCommandFlags flags, int32_t staffType, int32_t, int32_t, int32_t, int32_t* cost,
               int32_t* extra1, int32_t*)
{
    g_bExpenditureCategory = kExpenditureStaffWages;
    *cost = 0;
    const ParkEntranceTable& entrances = g_ParkState.park.parkEntrances;
    int slot = 0;
    // An entrance slot with a null x is empty. The first one in use is taken, and reaching 4 means
    // the park has no entrance to hire at.
    while (slot < 4 && entrances.x[slot] == kEntityLocationNull)
        ++slot;
    const size_t number = FreeStaffNumber();
    if (staffType < 0 || staffType >= static_cast<int>(kStaffTypeCount) || slot == 4 ||
        number >= kStaffPatrolCapacity || EntityCountAvailable() <= 0) {
        Fail(cost);
        return;
    }
    if ((flags & kCommandFlagApply) == 0)
        return;
    // Worked out before the entity is created, so the new member cannot count itself.
    const uint32_t nameNumber = FreeStaffNameNumber(staffType);
    Entity* e = EntityCreate(0);
    if (e == nullptr) {
        Fail(cost);
        return;
    }
    // On the path inside the gate: a park entrance faces out along its direction.
    const int inward = (entrances.direction[slot] + 2) & 3;
    // Rounded down to the tile corner, since the step to the next tile and the centre offset are
    // both added to it.
    int32_t x = entrances.x[slot] & ~31;
    int32_t y = entrances.y[slot] & ~31;
    const int32_t z = entrances.z[slot];
    const int32_t insideX = x + kMapDirectionStepX[inward];
    const int32_t insideY = y + kMapDirectionStepY[inward];
    // The path must lie at the entrance's own height. Without one the member starts on the
    // entrance tile itself.
    if (MapTileFind(insideX, insideY, [z](const MapElement& m) {
            return m.GetType() == MapElementType::Footpath && m.baseHeight == z / 8;
        }) != nullptr) {
        x = insideX;
        y = insideY;
    }
    PersonInitCommon(*e, kPersonStaff, x + kTileCentre, y + kTileCentre, z);
    EntityPerson& p = e->person;
    p.staffType = static_cast<uint8_t>(staffType);
    p.staffNumber = static_cast<uint8_t>(number);
    p.staffOrders = kStaffOrdersMask[staffType];
    p.colour1 = p.colour2 = UniformColour(p.staffType);
    // Kept as the running month count; PersonInfoFill splits it into month and year.
    p.hireMonth = g_ParkState.date.monthCounter;
    p.spriteType = staffType == 3 ? kCostumeFirstSprite : 0;
    p.state = kStateStaffWalking;
    p.nameArgument = nameNumber;
    // The number may have belonged to someone before, and StaffFire clears just the flag. Without
    // wiping the map, the new member's first patrol change would bring back the old area.
    g_ParkState.park.staffPatrols.staffFlags[number] = 0;
    std::memset(&g_ParkState.park.staffPatrols.staff[number], 0, sizeof(StaffPatrolMap));
    if (extra1 != nullptr)
        *extra1 = e->index;
    ScreenRefreshRequest(kRefreshStaffList, 0);
}

void StaffFire(int32_t, int32_t, GameCommandFlags flags, int32_t index, int32_t, int32_t, int32_t, int32_t* cost,
               int32_t*, int32_t*)
{
    *cost = 0;
    Entity* e = StaffAt(index);
    if (e == nullptr) {
        Fail(cost);
        return;
    }
    if ((flags & kCommandFlagApply) == 0)
        return;
    // Whatever refers to this member is released before EntityRemove, because its index and its
    // staff number can be given out again.
    const uint8_t number = e->person.staffNumber;
    if (number < kStaffPatrolCapacity)
        g_ParkState.park.staffPatrols.staffFlags[number] = 0;
    if (g_uStaffPatrolDisplay == e->index)
        g_uStaffPatrolDisplay = kStaffPatrolDisplayNone;
    // The carry is forgotten, not cancelled: a cancel would set the member back on the map just
    // before its removal.
    if (PersonPickedUp() == e->index)
        PeepPickupClear();
    if (StaffPatrolEdited() == e->index)
        StaffPatrolEnd();
    // The member's window goes with the member, and its news no longer lead
    // to whoever takes its entity next.
    HudBridgeCloseInfoForItem(g_pHudBridgeHandle, e->index << 8 | kSubjectPerson);
    NewsItemDisableSubject(kNewsTypePerson, e->index);
    // Comes before the removal, while the entity still has the position to redraw.
    EntityInvalidate(*e);
    EntityRemove(e);
    ScreenRefreshRequest(kRefreshStaffList, 0);
}

void StaffSetting(int32_t, int32_t, GameCommandFlags flags, int32_t index, int32_t setting, int32_t value, int32_t,
                  int32_t* cost, int32_t*, int32_t*)
{
    *cost = 0;
    Entity* e = StaffAt(index);
    // The null test stands before the staff type is read, since the member is not yet known to
    // exist at this point.
    const bool known = setting == kStaffSettingOrders || setting == kStaffSettingColour ||
                       (setting == kStaffSettingCostume && e != nullptr && e->person.staffType == 3);
    // Values are stored in single bytes, hence the limit of 255.
    if (e == nullptr || !known || value < 0 || value > 255) {
        Fail(cost);
        return;
    }
    if ((flags & kCommandFlagApply) == 0)
        return;
    EntityPerson& p = e->person;
    switch (setting) {
    case kStaffSettingOrders:
        // Duties the type does not have are dropped: 255 sent to a mechanic is stored as 3.
        p.staffOrders = static_cast<uint8_t>(value & kStaffOrdersMask[p.staffType & 3]);
        break;
    case kStaffSettingColour:
        // The colour goes to the whole type, not to one member. For the uniformed types the park
        // remembers it too, so that people hired later get it from UniformColour.
        if (p.staffType < kUniformTypes)
            g_ParkState.staffUniformColours[p.staffType] = static_cast<uint8_t>(value);
        StaffSetColourOfType(p.staffType, static_cast<uint8_t>(value));
        break;
    default:
        // Wraps within eight costumes: a value of 10 becomes entry 2 and so sprite 6.
        p.spriteType = static_cast<uint8_t>(kCostumeFirstSprite + (value & 7));
        break;
    }
    EntityInvalidate(*e);
    // The member's row shows its orders and costume: it is filled again.
    ScreenRefreshRequest(kRefreshStaffList, e->index);
}

// ---- Patrols ------------------------------------------------------------------------------

void StaffPatrolToggle(uint16_t staffIndex, int32_t x, int32_t y)
{
    Entity* e = StaffAt(staffIndex);
    // 8192 is 256 tiles of 32 units; a point beyond it would lead outside the patrol map.
    if (e == nullptr || e->person.staffNumber >= kStaffPatrolCapacity || x < 0 || y < 0 || x >= 8192 || y >= 8192)
        return;
    StaffPatrolData& patrols = g_ParkState.park.staffPatrols;
    const uint8_t number = e->person.staffNumber;
    StaffPatrolMap& map = patrols.staff[number];
    const int word = StaffPatrolWord(x, y);
    map.words[word] = map.words[word] ^ StaffPatrolBit(x);
    // Once the last bit is cleared the flag goes as well, so that the member counts as having no
    // area instead of an empty one.
    bool any = false;
    for (const auto& w : map.words)
        any = any || w != 0u;
    patrols.staffFlags[number] = static_cast<uint8_t>(any ? patrols.staffFlags[number] | kStaffFlagHasPatrol
                                                          : patrols.staffFlags[number] & ~kStaffFlagHasPatrol);
    // The type's map is rebuilt in full because clearing one bit in it would be wrong when another
    // member of the type still covers that place.
    StaffPatrolTypeMapsRebuild();
    // The member's row marks whether it has a patrol area.
    ScreenRefreshRequest(kRefreshStaffList, staffIndex);
}

void StaffPatrolTypeMapsRebuild()
{
    StaffPatrolData& patrols = g_ParkState.park.staffPatrols;
    std::memset(patrols.types, 0, sizeof patrols.types);
    EntityListForEach(EntityList::Persons, [&](const Entity& e) {
        if (!IsStaff(e) || e.person.staffNumber >= kStaffPatrolCapacity || e.person.staffType >= kStaffTypeCount)
            return;
        // A member's map is read just when its flag is set, so leftover bits under a cleared flag
        // do not count.
        if ((patrols.staffFlags[e.person.staffNumber] & kStaffFlagHasPatrol) == 0)
            return;
        StaffPatrolMap& type = patrols.types[e.person.staffType];
        const StaffPatrolMap& own = patrols.staff[e.person.staffNumber];
        // Areas are united: members with 0011 and 0110 give their type 0111.
        for (size_t w = 0; w < kStaffPatrolWords; ++w)
            type.words[w] = type.words[w] | own.words[w];
    });
}

// ---- Wages --------------------------------------------------------------------------------

int64_t StaffMonthlyWageTotal()
{
    int64_t total = 0;
    ForEachStaffWage([&](ParkMoney wage) { total += wage; });
    return total;
}

void StaffWeeklyWages()
{
    if ((g_uParkFlags & kParkFlagNoMoney) != 0)
        return;
    int64_t total = 0;
    // Each member's quarter is rounded down before it is added: a wage of 550 would pay 137 a
    // week.
    ForEachStaffWage([&](ParkMoney wage) { total += wage / 4; });
    if (total == 0)
        return;
    // Set before the spending, so that the amount is booked under wages.
    g_bExpenditureCategory = kExpenditureStaffWages;
    // The sum is kept in 64 bits and brought into the money range here.
    FinanceSpend(MoneySaturate(total));
}

// ---- Resets ---------------------------------------------------------------------------------

void StaffResetAll()
{
    StaffPatrolData& patrols = g_ParkState.park.staffPatrols;
    // Clearing the flags first makes the rebuild skip every member, which leaves the type maps
    // empty.
    std::memset(patrols.staffFlags, 0, sizeof patrols.staffFlags);
    StaffPatrolTypeMapsRebuild();
}

void StaffModuleReset()
{
    // Resets the display alone; the patrol areas stored with the park are left as they are.
    g_uStaffPatrolDisplay = kStaffPatrolDisplayNone;
}

void StaffScenarioReset()
{
    // Puts the park's stored uniform colours on the staff of the three uniformed types;
    // entertainers are passed over.
    for (uint8_t type = 0; type < kUniformTypes; ++type)
        StaffSetColourOfType(type, UniformColour(type));
}

void StaffStartOfPlay()
{
    // The type maps are derived, so they are made afresh from the members' maps before play relies
    // on them.
    StaffPatrolTypeMapsRebuild();
}
