// The park's money. Spending and the affordability test are here already
// because every game command books through them; the rest of the finances
// come with the finance module.
#include "core/finance.h"

#include "core/invalidate.h"

namespace {
// Categories that count toward the day's income: all but running costs (1),
// staff wages (10), research (12) and loan interest (13).
constexpr bool kCountsTowardDayIncome[kExpenditureCategories] = {
    true,  // 0 ride construction
    false, // 1 ride running costs
    true,  // 2 land purchase
    true,  // 3 landscaping
    true,  // 4 park entrance tickets
    true,  // 5 ride tickets
    true,  // 6 shop sales
    true,  // 7 shop stock
    true,  // 8 food and drink sales
    true,  // 9 food and drink stock
    false, // 10 staff wages
    true,  // 11 marketing
    false, // 12 research
    false, // 13 loan interest
};
} // namespace

void FinanceSpend(ParkMoney amount)
{
    g_iParkCash -= amount;
    uint8_t category = g_bExpenditureCategory;
    if (category < kExpenditureCategories) {
        g_ParkState.expenditure[0][category] -= amount;
        if (kCountsTowardDayIncome[category])
            g_ParkState.dayIncome -= amount;
    }
    ScreenRefreshRequest(kRefreshFinance, 0);
}

bool FinanceCanAfford(ParkMoney amount)
{
    if (amount <= 0)
        return true;
    if ((g_uParkFlags & kParkFlagNoMoneySpending) == 0 && g_iParkCash >= amount)
        return true;
    g_uErrorMessageId = kTextIdCannotAfford;
    return false;
}

void SetLoan(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void StartCampaign(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                   int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}
