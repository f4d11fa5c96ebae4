// The staff: their wages; the rest are stand-ins until the staff module is built.
#include "core/people/staff.h"

#include "core/park/finance.h"
#include "core/world/entity_pool.h"

uint16_t g_uStaffPatrolDisplay = kStaffPatrolDisplayNone;

namespace {
constexpr uint8_t kPersonStaff = 1;

// Calls pay(wage) with the monthly wage of every staff member on the person list.
template <typename Pay>
void ForEachStaffWage(Pay pay)
{
    EntityListForEach(EntityList::Persons, [&](const Entity& e) {
        if (e.type == static_cast<uint8_t>(EntityType::Person) && e.personType == kPersonStaff
            && e.person.staffType < kStaffTypeCount)
            pay(kStaffMonthlyWages[e.person.staffType]);
    });
}
} // namespace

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
    ForEachStaffWage([&](ParkMoney wage) { total += wage / 4; });
    if (total == 0)
        return;
    g_bExpenditureCategory = kExpenditureStaffWages;
    FinanceSpend(MoneySaturate(total));
}

void StaffResetAll() {}
void StaffModuleReset() {}
void StaffScenarioReset() {}
void StaffStartOfPlay() {}
