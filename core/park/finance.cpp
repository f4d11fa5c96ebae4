// The park's money.
//
// Index: booking and affordability; reset; the dated updates; the loan and
// campaign commands; the finance window; the campaign window.
//
// Sums of money are taken in 64 bits and brought back by MoneySaturate: a
// rich park's day, week or month must stop at the limit, never wrap into a
// loss.
#include "core/park/finance.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/invalidate.h"
#include "core/park/date.h"
#include "core/park/news.h"
#include "core/park/objectives.h"
#include "core/park/research.h"
#include "core/people/staff.h"
#include "core/rides/items.h"
#include "core/rides/rides.h"
#include "core/text/text_format.h"

namespace {
// Categories that count toward the day's income: all but running costs (1),
// staff wages (10), research (12) and loan interest (13), which the daily
// estimate adds on its own.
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

// The daily estimate takes a 600th of the loan as a month's cost, whatever the interest rate: a
// loan of 60,000 counts as 100 a month.
constexpr int64_t kLoanDailyDivisor = 600;
// Weekly interest is rate x loan x 5 / 16,384, the division being a shift by 14. At rate 10, a
// loan of 100,000 gives 5,000,000 >> 14 = 305.
constexpr int kInterestShift = 14;
constexpr int64_t kInterestFactor = 5;
constexpr int kDaysPerWeek = 7;

// Asked by the daily estimate and the weekly interest; FinanceCanAfford tests
// kParkFlagNoMoneySpending instead.
bool ParkHasNoMoney()
{
    return (g_uParkFlags & kParkFlagNoMoney) != 0;
}

// Null for an index past the table and for an empty slot, so callers must test the result. The
// pointer is to the live record in the park state, not to a copy.
const RideRecord* RideAt(uint8_t index)
{
    if (index >= kRideCapacity || !RideExists(g_ParkState.park.rides[index]))
        return nullptr;
    return &g_ParkState.park.rides[index];
}

// Rides with status 0 add nothing. An upkeep of 0xFFFF marks a ride without running cost; left in,
// it would add 65,535.
int64_t RideRunningCostTotal()
{
    int64_t total = 0;
    for (const RideRecord& ride : g_ParkState.park.rides)
        if (RideExists(ride) && ride.status != 0 && ride.upkeep != 0xFFFF)
            total += ride.upkeep;
    return total;
}

ParkMoney CashMinusLoan()
{
    // Widened before the subtraction, so that a deep debt less a large loan reaches MoneySaturate
    // instead of overflowing.
    return MoneySaturate(int64_t{g_iParkCash} - g_iParkLoan);
}

ParkMoney MonthTotal(const ParkMoney (&month)[kExpenditureCategories])
{
    int64_t total = 0;
    for (ParkMoney amount : month)
        total += amount;
    return MoneySaturate(total);
}
} // namespace

// ---- Booking and affordability ------------------------------------------------------

void FinanceSpend(ParkMoney amount)
{
    // A positive amount leaves the park and a negative one is income: -50 adds 50 to the cash. The
    // amount is widened before its sign is turned, because the lowest 32-bit value has no positive
    // counterpart.
    const int64_t change = -int64_t{amount};
    MoneyAdd(g_iParkCash, change);
    // The category comes from a global, so the caller must set it before booking. With a category
    // out of range the cash still moves, but neither the month's table nor the day's income
    // records it.
    uint8_t category = g_bExpenditureCategory;
    if (category < kExpenditureCategories) {
        MoneyAdd(g_ParkState.expenditure[0][category], change);
        if (kCountsTowardDayIncome[category])
            MoneyAdd(g_ParkState.dayIncome, change);
    }
    ScreenRefreshRequest(kRefreshFinance, 0);
}

bool FinanceCanAfford(ParkMoney amount)
{
    // Zero and negative amounts pass even when spending is barred or the cash is below zero, so
    // income is never refused here.
    if (amount <= 0)
        return true;
    if ((g_uParkFlags & kParkFlagNoMoneySpending) == 0 && g_iParkCash >= amount)
        return true;
    // Set on refusal only; after a true result the id still holds whatever was there before.
    g_uErrorMessageId = kTextIdCannotAfford;
    return false;
}

ParkMoney FinanceGetCash()
{
    return g_iParkCash;
}

// ---- Reset ---------------------------------------------------------------------------

void FinanceReset()
{
    ParkState& s = g_ParkState;
    g_iParkCash = kFinanceInitialCash;
    g_iParkLoan = kFinanceInitialLoan;
    s.maximumLoan = kFinanceInitialMaximumLoan;
    s.park.interestRate = kFinanceInitialInterestRate;
    FinanceTotalsClear();
    s.park.oldestMonthTotal = 0;
    s.park.companyValue = 0;
    FinanceHistoriesClear();
    // A zero week byte means the campaign is not running, so this ends every campaign without a
    // news item.
    std::memset(s.campaignWeeks, 0, sizeof s.campaignWeeks);
    std::memset(s.campaignTargets, 0, sizeof s.campaignTargets);
    s.park.guestSpendingTotal = 0;
    s.park.objectiveStatus = kObjectiveStatusInProgress;
}

void FinanceTotalsClear()
{
    ParkState& s = g_ParkState;
    std::memset(s.expenditure, 0, sizeof s.expenditure);
    // The day's income, the sum of daily estimates and their day count start over together; a sum
    // kept without its count would spoil the next average.
    s.dayIncome = 0;
    s.weeklyProfit = 0;
    s.profitSum = 0;
    s.profitDays = 0;
}

void FinanceHistoriesClear()
{
    ParkState& s = g_ParkState;
    // Filled with a marker rather than zeros, since zero is a real balance and would read as a
    // recorded week.
    std::fill(std::begin(s.cashHistory), std::end(s.cashHistory), kMoneyHistoryNone);
    std::fill(std::begin(s.profitHistory), std::end(s.profitHistory), kMoneyHistoryNone);
    std::fill(std::begin(s.parkValueHistory), std::end(s.parkValueHistory), kMoneyHistoryNone);
}

// ---- The dated updates -------------------------------------------------------------------

void FinanceDailyUpdate()
{
    ParkState& s = g_ParkState;
    // The income booked since the last daily update is taken as typical and multiplied by seven.
    // It is then cleared, so that no booking counts in two days.
    int64_t weekly = static_cast<int64_t>(kDaysPerWeek) * s.dayIncome;
    s.dayIncome = 0;
    if (!ParkHasNoMoney()) {
        // The costs that are booked weekly or monthly, estimated for a week.
        int64_t costs = -StaffMonthlyWageTotal() - static_cast<int64_t>(g_iParkLoan) / kLoanDailyDivisor
                        - ResearchMonthlyCost() - 2 * RideRunningCostTotal();
        // The costs are for a month, hence the quarter. With a day's income of 100, wages of 400,
        // a loan of 60,000, research of 200 and running costs of 50, costs are -400 - 100 - 200 -
        // 100 = -800, and the week comes to 700 - 200 = 500.
        weekly += costs / 4;
    }
    s.weeklyProfit = MoneySaturate(weekly);
    MoneyAdd(s.profitSum, s.weeklyProfit);
    // The count stops at its top value instead of wrapping to 0, because
    // FinanceWeeklyHistoriesUpdate divides the sum by it.
    if (s.profitDays != UINT16_MAX)
        ++s.profitDays;
    ScreenRefreshRequest(kRefreshFinance, 0);
}

void FinanceWeeklyInterest()
{
    if (ParkHasNoMoney())
        return;
    // Must come before FinanceSpend, which reads the category from this global.
    g_bExpenditureCategory = kExpenditureLoanInterest;
    // The first factor is widened so that the whole product is taken in 64 bits; rate x loan x 5
    // can pass 32 bits long before the shift brings it down.
    const int64_t product = static_cast<int64_t>(g_ParkState.park.interestRate) * g_iParkLoan * kInterestFactor;
    // The shift drops the fraction, so a small loan can cost nothing: at rate 10, a loan of 300
    // gives 15,000 >> 14 = 0.
    FinanceSpend(MoneySaturate(product >> kInterestShift));
}

namespace {
// Puts the name of a campaign's target into the text arguments at offset
// (a ride's name id and its two words, or an item's name id); nothing for
// campaigns without a target.
void CampaignTargetNameArgs(int campaign, uint8_t target, size_t offset)
{
    // Checked before the table is indexed; an unknown campaign leaves the arguments untouched.
    if (campaign < 0 || campaign >= static_cast<int>(kCampaignCount))
        return;
    switch (kCampaignTable[campaign].target) {
    case CampaignTarget::Ride:
        if (const RideRecord* ride = RideAt(target)) {
            // A ride fills six bytes from offset, three words of two bytes, while an item fills
            // only two.
            TextArgsSetUInt16(g_aTextArgs, offset, ride->name);
            TextArgsSetUInt16(g_aTextArgs, offset + 2, ride->nameArguments[0]);
            TextArgsSetUInt16(g_aTextArgs, offset + 4, ride->nameArguments[1]);
        } else {
            TextArgsSetUInt16(g_aTextArgs, offset, 0); // no text: the ride went
        }
        break;
    case CampaignTarget::Item:
        TextArgsSetUInt16(g_aTextArgs, offset, ItemNameId(target));
        break;
    case CampaignTarget::None:
        break;
    }
}
} // namespace

void CampaignsWeeklyUpdate()
{
    for (size_t i = 0; i < kCampaignCount; ++i) {
        // One byte holds both the weeks left and the started-this-week bit, so it is zero only
        // when the campaign is not running.
        uint8_t& weeks = g_ParkState.campaignWeeks[i];
        if (weeks == 0)
            continue;
        ScreenRefreshRequest(kRefreshFinance, 0);
        // The first update after the start only clears the bit, so the part week in which the
        // campaign began is not counted. One bought for 2 weeks goes to 2 without the bit, then 1,
        // then 0 with its news item, at the third update.
        if ((weeks & kCampaignStartedThisWeek) != 0) {
            weeks &= kCampaignWeeksMask;
            continue;
        }
        // The bit is known to be clear here, so the decrement works on the plain number of weeks.
        if (--weeks == 0) {
            // The target's name goes into the shared text arguments before the news item is made.
            // The finished texts have consecutive ids in the order of the campaign table.
            CampaignTargetNameArgs(static_cast<int>(i), g_ParkState.campaignTargets[i], 0);
            NewsItemAdd(kNewsTypeCampaign, static_cast<uint16_t>(kTextCampaignFinished + i), kCampaignNewsSubject);
        }
    }
}

void FinanceMonthlyUpdate()
{
    ParkState& s = g_ParkState;
    // DateUpdate raises the month counter before this runs, so the test holds from the first time
    // the last row contains a real month. With 4 rows, that would be at counter 4, when months 0
    // to 3 fill them. The total must be taken before the shift overwrites the row.
    if (g_GameDate.monthCounter > kExpenditureMonths - 1)
        s.park.oldestMonthTotal = MonthTotal(s.expenditure[kExpenditureMonths - 1]);
    // The rows overlap their destination, which memmove allows and memcpy does not. Row 0 is the
    // running month, so it is cleared only after its copy has reached row 1.
    std::memmove(&s.expenditure[1], &s.expenditure[0], (kExpenditureMonths - 1) * sizeof s.expenditure[0]);
    std::memset(&s.expenditure[0], 0, sizeof s.expenditure[0]);
    ScreenRefreshRequest(kRefreshFinance, 0);
}

// Row 1 is the month just ended once FinanceMonthlyUpdate has shifted the table, which is why
// MonthlyWork runs that before ObjectiveCheck. Stock purchases are booked as negative amounts, so
// adding sales and stock gives the profit. The sum is not saturated here.
int64_t FinanceShopProfitLastMonth()
{
    int64_t profit = 0;
    for (uint8_t category = kExpenditureShopSales; category <= kExpenditureFoodDrinkStock; ++category)
        profit += g_ParkState.expenditure[1][category];
    return profit;
}

void FinanceWeeklyHistoriesUpdate()
{
    ParkState& s = g_ParkState;
    HistoryPush(s.cashHistory, CashMinusLoan());
    // Stores the mean of the daily estimates: 500, 700 and 600 give 1,800 / 3 = 600. With one day
    // the sum is already the mean, and with none the test avoids a division by zero.
    HistoryPush(s.profitHistory, s.profitDays > 1 ? s.profitSum / s.profitDays : s.profitSum);
    HistoryPush(s.parkValueHistory, s.parkValue);
    // Cleared only after the push, so that the next average starts with an empty sum and count.
    s.profitSum = 0;
    s.profitDays = 0;
}

// ---- Commands ----------------------------------------------------------------------------

void SetLoan(int32_t, int32_t, GameCommandFlags flags, int32_t loan, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
             int32_t*)
{
    g_bExpenditureCategory = kExpenditureLoanInterest;
    // The argument is the new total of the loan, not the change to it.
    const uint32_t requested = static_cast<uint32_t>(loan);
    const uint32_t current = static_cast<uint32_t>(g_iParkLoan);
    // Compared unsigned: a negative request counts as above the maximum.
    if (requested <= current) {
        // Paying back needs the difference in cash: going from 10,000 to 7,000 takes 3,000. The
        // subtraction is done in 64 bits, so the unsigned values cannot wrap.
        if (static_cast<int64_t>(g_iParkCash) < static_cast<int64_t>(current) - requested) {
            g_uErrorMessageId = kTextLoanRepayTooMuch;
            *cost = g_iMoneyFail;
            return;
        }
    } else if (requested > static_cast<uint32_t>(g_ParkState.maximumLoan)) {
        // As unsigned, a request of -1,000 is 4,294,966,296 and ends up here.
        g_uErrorMessageId = kTextLoanPastLimit;
        *cost = g_iMoneyFail;
        return;
    }
    // Without the apply flag the command only checks the request; cash and loan stay as they are.
    if ((flags & kCommandFlagApply) != 0) {
        // The change is worked out from the old loan, so the cash must move before the loan is
        // replaced. It bypasses FinanceSpend, which keeps borrowed money out of the expenditure
        // table and the day's income.
        MoneyAdd(g_iParkCash, int64_t{loan} - g_iParkLoan);
        g_iParkLoan = loan;
        ScreenRefreshRequest(kRefreshFinance, 0);
    }
    *cost = 0;
}

void StartCampaign(int32_t, int32_t, GameCommandFlags flags, int32_t campaign, int32_t target, int32_t weeks, int32_t,
                   int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = kExpenditureMarketing;
    if ((g_uParkFlags & kParkFlagMarketingForbidden) != 0) {
        g_uErrorMessageId = kTextMarketingForbidden;
        *cost = g_iMoneyFail;
        return;
    }
    // The weeks share their byte with the started-this-week bit, and a ride
    // target names a ride record: anything else would be paid for and then
    // misread.
    const bool validCampaign = campaign >= 0 && campaign < static_cast<int32_t>(kCampaignCount);
    // A larger number would spill into the started-this-week bit or be cut off when stored in the
    // byte.
    const bool validWeeks = weeks >= 1 && weeks <= kCampaignWeeksMask;
    bool validTarget = true;
    // The campaign is known to be valid before the table is indexed, and the target is compared at
    // full width before it is narrowed: 256 cast to a byte would pass as ride 0.
    if (validCampaign && kCampaignTable[campaign].target == CampaignTarget::Ride)
        validTarget = target >= 0 && target < static_cast<int32_t>(kRideCapacity)
                      && RideAt(static_cast<uint8_t>(target)) != nullptr;
    else if (validCampaign && kCampaignTable[campaign].target == CampaignTarget::Item)
        validTarget = target >= 0 && target <= UINT8_MAX;
    if (!validCampaign || !validWeeks || !validTarget) {
        DebugLog("Finance: campaign %d for %d weeks with target %d refused", campaign, weeks, target);
        *cost = g_iMoneyFail;
        return;
    }
    // Without the apply flag the price is still reported through cost, but no campaign starts.
    if ((flags & kCommandFlagApply) != 0) {
        // Replaces the byte, so starting a campaign that is already running sets its weeks anew
        // rather than adding to them.
        g_ParkState.campaignWeeks[campaign] = static_cast<uint8_t>(weeks | kCampaignStartedThisWeek);
        g_ParkState.campaignTargets[campaign] = static_cast<uint8_t>(target);
        ScreenRefreshRequest(kRefreshFinance, 0);
    }
    *cost = weeks * kCampaignTable[campaign].weeklyPrice;
}

// ---- The finance window ------------------------------------------------------------------

namespace {
// The one record behind the finance window. Its functions return a reference to it, so a reference
// kept by the caller shows the contents of the latest fill.
FinanceRecord s_Finance;

bool CampaignRunning(int campaign)
{
    return g_ParkState.campaignWeeks[campaign] != 0;
}

// Campaigns 0 and 2 exclude each other; both need the park to allow them.
bool CampaignAllowed(int campaign)
{
    if (campaign != kCampaignParkEntryVouchers && campaign != kCampaignHalfPriceEntry)
        return true;
    if ((g_uParkFlags & kParkFlagCampaignsRestricted) != 0)
        return false;
    // Picks the opposite one of the pair; while that runs, this one cannot be started.
    const int other = campaign == kCampaignParkEntryVouchers ? kCampaignHalfPriceEntry : kCampaignParkEntryVouchers;
    return !CampaignRunning(other);
}

// Fills what stays fixed while the window is open. FinanceFill calls it when filled is 0, which
// FinanceWindowOpen brings about by clearing the record.
void FinanceFirstFill(FinanceRecord& r)
{
    for (int i = 0; i < static_cast<int>(kCampaignCount); ++i) {
        r.campaigns[i].available = (i == kCampaignParkEntryVouchers || i == kCampaignHalfPriceEntry)
                                       ? (g_uParkFlags & kParkFlagCampaignsRestricted) == 0
                                       : 1;
        r.campaigns[i].weeklyPrice = kCampaignTable[i].weeklyPrice;
    }
    ListModelClear(r.fundingList);
    // Each entry carries its level as its value, so that a list choice can be stored as a level
    // and the current level found again in the list.
    for (int level = 0; level < kResearchFundingLevels; ++level)
        ListModelAddStringId(r.fundingList, static_cast<uint16_t>(kTextResearchFunding + level), nullptr,
                             static_cast<uint32_t>(level));
    r.objectiveIsFoodProfit = g_ParkState.objectiveType == kObjectiveShopProfit;
    r.filled = 1;
}

void FinanceFill(FinanceRecord& r)
{
    const ParkState& s = g_ParkState;
    if (r.filled == 0)
        FinanceFirstFill(r);

    const uint16_t counter = g_GameDate.monthCounter;
    // In the first months there are fewer months than rows: counter 0 shows 1 row and counter 10
    // shows 11.
    r.monthsShown = counter <= 10 ? counter + 1 : kFinanceMonthRows;
    for (int row = 0; row < kFinanceMonthRows; ++row) {
        FinanceMonthRow& month = r.months[row];
        // Rows before the park's start are filled too. At counter 0, row 1 wraps to 65,535, but
        // monthsShown is 1, so that row lies past the count.
        const uint16_t shown = static_cast<uint16_t>(counter - row);
        // Same reckoning as DateGet: counter 13 gives 13 % 8 + 2 = 7 (August) and (13 >> 3) + 1 =
        // year 2.
        month.monthNumber = shown % kMonthsPerYear + 2;
        month.year = (shown >> 3) + 1;
        std::memcpy(month.categories, s.expenditure[row], sizeof month.categories);
        month.total = MonthTotal(s.expenditure[row]);
    }

    r.loan = g_iParkLoan;
    r.interestRate = s.park.interestRate;
    r.cash = g_iParkCash;
    r.parkValue = s.parkValue;
    r.companyValue = s.park.companyValue;
    r.foodShopProfitLastMonth = MoneySaturate(FinanceShopProfitLastMonth());
    r.cashMinusLoan = CashMinusLoan();

    // The sizes come from the record's arrays, so these must not be longer than the ones in the
    // park state.
    std::memcpy(r.cashHistory, s.cashHistory, sizeof r.cashHistory);
    std::memcpy(r.parkValueHistory, s.parkValueHistory, sizeof r.parkValueHistory);
    std::memcpy(r.profitHistory, s.profitHistory, sizeof r.profitHistory);
    r.weeklyProfit = s.weeklyProfit;

    for (int i = 0; i < static_cast<int>(kCampaignCount); ++i) {
        FinanceCampaignRow& row = r.campaigns[i];
        row.running = CampaignRunning(i);
        if (row.running != 0) {
            // Masked so that a campaign started this week does not show its marker bit as extra
            // weeks.
            row.weeksLeft = s.campaignWeeks[i] & kCampaignWeeksMask;
            row.canStart = 0;
            // The running text is formatted straight after this, before the next campaign's target
            // overwrites the shared arguments.
            CampaignTargetNameArgs(i, s.campaignTargets[i], 0);
            TextFormatToBuffer(row.text, sizeof row.text, static_cast<uint16_t>(kTextCampaignRunning + i), nullptr);
        } else {
            row.weeksLeft = 0;
            row.canStart = CampaignAllowed(i);
            TextFormatToBuffer(row.text, sizeof row.text, static_cast<uint16_t>(kTextCampaignName + i), nullptr);
        }
    }

    r.fundingLevel = s.researchFundingLevel;
    r.fundingCost = ResearchMonthlyCost();
    ListModelSelectByValue(r.fundingList, s.researchFundingLevel);
    // One bit for each category, from bit 0 up: with 3 categories the mask would be 7. Higher bits
    // are dropped from both sets.
    constexpr uint8_t kCategoryBits = (1u << kResearchCategoryCount) - 1;
    // From the list itself: a new park's saved set stays empty until its
    // first invention, and the page would offer no category to prefer.
    r.researchCategoriesLeft = static_cast<uint8_t>(ResearchCategoriesInList() & kCategoryBits);
    r.researchCategoriesSelected = static_cast<uint8_t>(s.researchPriorityCategories & kCategoryBits);
}
} // namespace

FinanceRecord& FinanceWindowOpen()
{
    // Clearing the record also sets filled to 0, so the funding list and campaign prices are built
    // again and an old error text disappears.
    s_Finance = FinanceRecord{};
    s_Finance.open = 1;
    FinanceFill(s_Finance);
    return s_Finance;
}

FinanceRecord& FinanceWindowRefresh()
{
    FinanceFill(s_Finance);
    return s_Finance;
}

void FinanceWindowClose()
{
    // Only the open mark changes; the contents stay until the next opening.
    s_Finance.open = 0;
}

FinanceRecord& FinanceLoanButton(int button)
{
    const bool more = button == 0;
    // Button 0 borrows more and any other value pays back. At a loan of 0, paying back asks for a
    // negative total, which SetLoan refuses as above the maximum.
    const int64_t loan = static_cast<int64_t>(g_iParkLoan) + (more ? kLoanButtonStep : -kLoanButtonStep);
    g_uErrorTitleId = more ? kTextLoanMoreTitle : kTextLoanLessTitle;
    const int32_t result = GameCommandExecute(kCommandSetLoan, 0, 0, kCommandFlagApply, MoneySaturate(loan), 0, 0, 0);
    // Filled after the command, so the record shows the new loan and cash, or the unchanged ones
    // after a refusal.
    FinanceFill(s_Finance);
    if (result == g_iMoneyFail) {
        std::strncpy(s_Finance.errorText, g_szCommandError, sizeof s_Finance.errorText - 1);
        // strncpy adds no terminator when the text fills the buffer, so the last byte is set by
        // hand.
        s_Finance.errorText[sizeof s_Finance.errorText - 1] = '\0';
        s_Finance.showError = 1;
    } else {
        s_Finance.showError = 0;
        s_Finance.errorText[0] = '\0';
    }
    return s_Finance;
}

FinanceRecord& FinanceResearchCategoryToggle(int item, bool on)
{
    constexpr int kFirstCategoryItem = 3;
    // The category boxes start at item 3: item 5 is category 2, bit 0x04. Other items change
    // nothing, but the record is still refreshed.
    const int category = item - kFirstCategoryItem;
    if (category >= 0 && category < kResearchCategoryCount) {
        uint8_t& selected = g_ParkState.researchPriorityCategories;
        selected = static_cast<uint8_t>(on ? selected | 1u << category : selected & ~(1u << category));
    }
    FinanceFill(s_Finance);
    return s_Finance;
}

FinanceRecord& FinanceResearchFundingSelect(int listIndex)
{
    // The list is empty until the first fill, and without it every index would be rejected.
    if (s_Finance.filled == 0)
        FinanceFill(s_Finance);
    if (listIndex >= 0 && listIndex < s_Finance.fundingList.count)
        g_ParkState.researchFundingLevel = static_cast<uint8_t>(s_Finance.fundingList.entries[listIndex].value);
    FinanceFill(s_Finance);
    return s_Finance;
}

uint32_t FinanceTabImageSetup(int tab, bool animated, uint32_t frame)
{
    // Shifting the frame right by one holds each picture for two frames, and the mask starts the
    // cycle again. On tab 0, frame 9 gives 5296 + 4 = 5300. A tab that is not animated shows its
    // first picture.
    switch (tab) {
    case 0:
        return 5296 + (animated ? (frame >> 1) & 7 : 0);
    case 1:
        return 5410 + (animated ? (frame >> 1) & 15 : 0);
    case 2:
        return 5442 + (animated ? (frame >> 1) & 15 : 0);
    case 3:
        return 5426 + (animated ? (frame >> 1) & 15 : 0);
    case 4:
        // This cycle has 19 pictures, which no mask can wrap, so the frame is taken modulo 38:
        // frame 37 gives 5458 + 18 = 5476 and frame 38 starts over.
        return 5458 + (animated ? (frame % 38) >> 1 : 0);
    case 5:
        return 5362 + (animated ? (frame >> 1) & 3 : 0);
    default:
        return 5235;
    }
}

// ---- The campaign window -----------------------------------------------------------------

namespace {
// Holds one campaign window at a time; opening another replaces its weeks, targets and selection.
CampaignRecord s_Campaign;


void RideName(uint8_t index, char* buffer, size_t capacity)
{
    const RideRecord& ride = g_ParkState.park.rides[index];
    // Uses its own arguments, so naming a list of rides leaves the shared g_aTextArgs alone. The
    // index is not checked; the caller passes existing rides.
    TextFormatArgs args{};
    TextArgsSetUInt16(args, 0, ride.nameArguments[0]);
    TextArgsSetUInt16(args, 2, ride.nameArguments[1]);
    TextFormatToBuffer(buffer, capacity, ride.name, &args);
}

// Every eligible ride is considered before the list's capacity applies, so
// the rides dropped are the ones of lowest value, not the last ones.
void BuildRideTargets(ListModel& list)
{
    // Ride indexes are kept as bytes here and in campaignTargets, so the ride capacity must not go
    // above 256.
    uint8_t rides[kRideCapacity];
    int count = 0;
    for (size_t i = 0; i < kRideCapacity; ++i) {
        const RideRecord& ride = g_ParkState.park.rides[i];
        if (RideExists(ride) && (RideTypeFlagWord(ride.type) & kCampaignRideTypeExcluded) == 0)
            rides[count++] = static_cast<uint8_t>(i);
    }
    while (count > kCampaignRideListLimit) {
        int lowest = 0;
        for (int i = 1; i < count; ++i)
            if (g_ParkState.park.rides[rides[i]].value < g_ParkState.park.rides[rides[lowest]].value)
                lowest = i;
        // The last ride takes the place of the dropped one, which breaks the index order; the sort
        // by name below settles the final order. Among equal values the first found is dropped.
        rides[lowest] = rides[--count];
    }
    // Has room for the list limit only, so names can be written only after the loop above has
    // brought count down to it.
    char names[kCampaignRideListLimit][sizeof(ListModelEntry::text)];
    for (int i = 0; i < count; ++i)
        RideName(rides[i], names[i], sizeof names[i]);
    for (int pass = 0; pass + 1 < count; ++pass) {
        for (int i = 0; i + 1 < count - pass; ++i) {
            if (TextCompare(names[i], names[i + 1]) > 0) {
                // Index and name move together, or an entry would show one ride and advertise
                // another.
                std::swap(rides[i], rides[i + 1]);
                char held[sizeof names[0]];
                std::memcpy(held, names[i], sizeof held);
                std::memcpy(names[i], names[i + 1], sizeof held);
                std::memcpy(names[i + 1], held, sizeof held);
            }
        }
    }
    // The ride's index is stored as the entry's value, and CampaignWindowStart sends it as the
    // target.
    for (int i = 0; i < count; ++i)
        ListModelAddText(list, names[i], rides[i]);
}

void BuildItemTargets(ListModel& list)
{
    // Marked per item first, so an item sold by several shops is listed once, and the list runs in
    // item order.
    bool sold[kItemCount] = {};
    for (const RideRecord& ride : g_ParkState.park.rides) {
        if (!RideExists(ride))
            continue;
        const uint8_t item = RideObjectSoldItem(ride.objectIndex);
        // The sold item may be a value outside the table, which must not be used as an index.
        if (item < kItemCount)
            sold[item] = true;
    }
    for (int item = 0; item < kItemCount; ++item)
        if (sold[item] && ItemIsFoodOrDrink(static_cast<uint8_t>(item)))
            ListModelAddStringId(list, ItemNameId(static_cast<uint8_t>(item)), nullptr, static_cast<uint32_t>(item));
}

void CampaignFill(CampaignRecord& r)
{
    // Needs a valid campaign number, which is why it runs only for a record that
    // CampaignWindowOpen has marked open.
    const CampaignInfo& info = kCampaignTable[r.campaign];
    TextFormatToBuffer(r.name, sizeof r.name, static_cast<uint16_t>(kTextCampaignName + r.campaign), nullptr);
    r.weeklyPrice = info.weeklyPrice;
    r.hasTarget = info.target != CampaignTarget::None;
    // The unselected value 255 is not below the count, so a campaign with a target cannot start
    // until one is chosen, nor when its list is empty.
    r.canStart = r.hasTarget == 0 || r.targets.selected < r.targets.count;
    // The same product that StartCampaign charges: 4 weeks at 500 a week show 2,000.
    r.totalPrice = r.weeklyPrice * r.weeks.current;
}
} // namespace

CampaignRecord& CampaignWindowOpen(int campaign)
{
    s_Campaign = CampaignRecord{};
    // An unknown campaign returns the cleared record with open at 0, which makes the later window
    // calls leave it alone.
    if (campaign < 0 || campaign >= static_cast<int>(kCampaignCount)) {
        DebugLog("Finance: no campaign %d", campaign);
        return s_Campaign;
    }
    s_Campaign.open = 1;
    s_Campaign.campaign = campaign;
    ValueRangeInit(s_Campaign.weeks, kCampaignMinimumWeeks, kCampaignMaximumWeeks, kCampaignMinimumWeeks, 1);
    ListModelClear(s_Campaign.targets);
    s_Campaign.targets.caption[0] = '\0';
    if (kCampaignTable[campaign].target == CampaignTarget::Ride)
        BuildRideTargets(s_Campaign.targets);
    else if (kCampaignTable[campaign].target == CampaignTarget::Item)
        BuildItemTargets(s_Campaign.targets);
    // Set after the list is built, so that no target is selected at first.
    s_Campaign.targets.selected = 255;
    CampaignFill(s_Campaign);
    return s_Campaign;
}

CampaignRecord& CampaignWindowRefresh()
{
    if (s_Campaign.open != 0)
        CampaignFill(s_Campaign);
    return s_Campaign;
}

CampaignRecord& CampaignWindowSetWeeks(int weeks)
{
    // Weeks outside the range are ignored, not clamped; the earlier choice stays.
    if (s_Campaign.open != 0 && weeks >= s_Campaign.weeks.minimum && weeks <= s_Campaign.weeks.maximum)
        s_Campaign.weeks.current = weeks;
    return CampaignWindowRefresh();
}

CampaignRecord& CampaignWindowSelectTarget(int listIndex)
{
    if (s_Campaign.open != 0 && listIndex >= 0 && listIndex < s_Campaign.targets.count)
        s_Campaign.targets.selected = static_cast<uint8_t>(listIndex);
    return CampaignWindowRefresh();
}

CampaignRecord& CampaignWindowStart()
{
    if (s_Campaign.open == 0)
        return s_Campaign;
    // Filled again so that canStart reflects the present selection before it is tested.
    CampaignFill(s_Campaign);
    if (s_Campaign.canStart == 0) {
        DebugLog("Finance: campaign %d has no target to start with", s_Campaign.campaign);
        return s_Campaign;
    }
    // The entry's value is a ride index or an item number, depending on the campaign. The
    // selection is known to lie within the list, because canStart was just tested.
    const int32_t target = s_Campaign.hasTarget != 0
                               ? static_cast<int32_t>(s_Campaign.targets.entries[s_Campaign.targets.selected].value)
                               : 0;
    g_uErrorTitleId = kTextCampaignStartTitle;
    const int32_t result =
        GameCommandExecute(kCommandStartCampaign, 0, 0, kCommandFlagApply, s_Campaign.campaign, target,
                           s_Campaign.weeks.current, 0);
    CampaignFill(s_Campaign);
    // A refusal leaves the window open with the command's error text; success clears the error
    // mark and leaves the window open as well.
    if (result == g_iMoneyFail) {
        std::strncpy(s_Campaign.errorText, g_szCommandError, sizeof s_Campaign.errorText - 1);
        s_Campaign.errorText[sizeof s_Campaign.errorText - 1] = '\0';
        s_Campaign.showError = 1;
    } else {
        s_Campaign.showError = 0;
    }
    ScreenRefreshRequest(kRefreshFinance, 0);
    return s_Campaign;
}

void CampaignWindowClose()
{
    s_Campaign.open = 0;
}
