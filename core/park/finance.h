// The park's money: cash, loan and interest, expenditure by month and
// category, the weekly profit estimate and histories, the six marketing
// campaigns, and the records the finance and marketing windows read. All
// amounts are ParkMoney (tenths; positive spent, negative received) kept in
// the park state block.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/base/core_util.h"
#include "core/base/game_command.h"
#include "core/park_state.h"

// ---- Park flags the money rules test ------------------------------------------------

constexpr uint32_t kParkFlagMarketingForbidden = 1u << 7;
constexpr uint32_t kParkFlagNoMoneySpending = 1u << 8;      // every positive amount is refused
constexpr uint32_t kParkFlagNoMoney = 1u << 11;             // no entry fee, wages, interest or research cost
constexpr uint32_t kParkFlagCampaignsRestricted = 1u << 13; // campaigns 0 and 2 forbidden

// ---- Categories, constants and texts -------------------------------------------------

constexpr uint8_t kExpenditureRideConstruction = 0;
constexpr uint8_t kExpenditureRideRunningCosts = 1;
constexpr uint8_t kExpenditureLandPurchase = 2;
constexpr uint8_t kExpenditureLandscaping = 3;
constexpr uint8_t kExpenditureParkEntranceTickets = 4;
constexpr uint8_t kExpenditureRideTickets = 5;
constexpr uint8_t kExpenditureShopSales = 6;
constexpr uint8_t kExpenditureShopStock = 7;
constexpr uint8_t kExpenditureFoodDrinkSales = 8;
constexpr uint8_t kExpenditureFoodDrinkStock = 9;
constexpr uint8_t kExpenditureStaffWages = 10;
constexpr uint8_t kExpenditureMarketing = 11;
constexpr uint8_t kExpenditureResearch = 12;
constexpr uint8_t kExpenditureLoanInterest = 13;

constexpr ParkMoney kFinanceInitialCash = 100000;
constexpr ParkMoney kFinanceInitialLoan = 100000;
constexpr ParkMoney kFinanceInitialMaximumLoan = 200000;
constexpr uint8_t kFinanceInitialInterestRate = 10;
constexpr ParkMoney kMoneyHistoryNone = INT32_MIN; // a history entry without a value
constexpr ParkMoney kLoanButtonStep = 10000;

constexpr ParkMoney kStaffMonthlyWages[kStaffTypeCount] = {500, 800, 600, 550}; // handyman, mechanic, security, entertainer
constexpr int kResearchFundingLevels = 4;
constexpr ParkMoney kResearchMonthlyCosts[kResearchFundingLevels] = {0, 1000, 2000, 4000};

constexpr uint16_t kTextLoanMoreTitle = 1918;
constexpr uint16_t kTextLoanRepayTooMuch = 1919;
constexpr uint16_t kTextLoanLessTitle = 1920;
constexpr uint16_t kTextLoanPastLimit = 2365;
constexpr uint16_t kTextResearchFunding = 2260;      // + funding level 0-3
constexpr uint16_t kTextCampaignName = 2424;         // + campaign, not running
constexpr uint16_t kTextCampaignRunning = 2430;      // + campaign, with the target's name
constexpr uint16_t kTextCampaignFinished = 2446;     // + campaign, news with the target's name
constexpr uint16_t kTextCampaignStartTitle = 2858;
constexpr uint16_t kTextMarketingForbidden = 3050;

// ---- Campaigns -----------------------------------------------------------------------

constexpr int kCampaignParkEntryVouchers = 0;
constexpr int kCampaignRideVouchers = 1;
constexpr int kCampaignHalfPriceEntry = 2;
constexpr int kCampaignFoodVouchers = 3;
constexpr int kCampaignParkAdvertising = 4;
constexpr int kCampaignRideAdvertising = 5;

constexpr uint8_t kCampaignStartedThisWeek = 0x80; // in the weeks byte: the starting week does not count
constexpr uint8_t kCampaignWeeksMask = 0x7F;
constexpr uint32_t kCampaignNewsSubject = 4;

enum class CampaignTarget : uint8_t { None, Ride, Item };

struct CampaignInfo {
    ParkMoney weeklyPrice;
    uint16_t probability;  // chance per tick out of 65,536 of a guest it brings
    CampaignTarget target;
};

constexpr CampaignInfo kCampaignTable[kCampaignCount] = {
    {500, 400, CampaignTarget::None},  // 0 free park entry vouchers
    {500, 300, CampaignTarget::Ride},  // 1 free ride vouchers
    {500, 200, CampaignTarget::None},  // 2 half-price park entry
    {500, 200, CampaignTarget::Item},  // 3 free food or drink vouchers
    {3500, 250, CampaignTarget::None}, // 4 park advertising
    {2000, 200, CampaignTarget::Ride}, // 5 ride advertising
};

// ---- Money ------------------------------------------------------------------------------

// A wide amount brought back into ParkMoney without wrapping.
constexpr ParkMoney MoneySaturate(int64_t value)
{
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<ParkMoney>(value);
}

// Adds a wide amount to a money value, stopping at the limits.
inline void MoneyAdd(ParkMoney& value, int64_t amount)
{
    value = MoneySaturate(int64_t{value} + amount);
}

// Pushes a value in front of a history (newest first); the oldest falls off.
template <typename T, size_t N>
void HistoryPush(T (&history)[N], T value)
{
    std::copy_backward(history, history + N - 1, history + N);
    history[0] = value;
}

// Books an amount (positive spent, negative received) in the category of
// g_bExpenditureCategory.
void FinanceSpend(ParkMoney amount);
// True when the park can pay the amount; else error 827 and false.
bool FinanceCanAfford(ParkMoney amount);
ParkMoney FinanceGetCash();
// The money values of a new scenario; the objective in progress.
void FinanceReset();
// The expenditure table and the running profit totals back to nothing: a
// scenario starts its accounts afresh from the money it was saved with.
void FinanceTotalsClear();
// The cash, profit and park value histories without values.
void FinanceHistoriesClear();

void FinanceDailyUpdate();          // the weekly profit estimate
void FinanceWeeklyInterest();       // the loan's interest
void CampaignsWeeklyUpdate();       // counts the campaigns down; news when one ends
void FinanceMonthlyUpdate();        // the expenditure table moves one month older
// Categories 6-9 (shop and food sales and stock) of the month before, added up.
int64_t FinanceShopProfitLastMonth();
// Pushes cash - loan, the week's average profit and the park value into
// the histories (the park's weekly update calls it).
void FinanceWeeklyHistoriesUpdate();

// ---- Commands ------------------------------------------------------------------------------

// 45: set the loan to a (tenths).
void SetLoan(int32_t x, int32_t y, GameCommandFlags flags, int32_t loan, int32_t, int32_t, int32_t, int32_t* cost,
             int32_t*, int32_t*);
// 48: start campaign (0-5) with a target for a number of weeks (1-127).
void StartCampaign(int32_t x, int32_t y, GameCommandFlags flags, int32_t campaign, int32_t target, int32_t weeks,
                   int32_t, int32_t* cost, int32_t*, int32_t*);

// ---- The finance window ----------------------------------------------------------------------

constexpr int kFinanceMonthRows = 12;
constexpr int kFinanceHistoryShown = 32;
constexpr int kResearchCategoryCount = 7;

struct FinanceMonthRow {
    int32_t monthNumber;                  // 2 March ... 9 October
    int32_t year;                         // from 1
    ParkMoney categories[kExpenditureCategories];
    ParkMoney total;
};

struct FinanceCampaignRow {
    uint8_t available;                    // the park allows it
    uint8_t running;
    uint8_t canStart;                     // not running, and no conflicting campaign runs
    uint8_t weeksLeft;
    ParkMoney weeklyPrice;
    char text[128];                       // its name; running: with the target's name
};

struct FinanceRecord {
    uint8_t open;                         // first: the window is open
    uint8_t filled;                       // the first fill has been done
    uint8_t objectiveIsFoodProfit;        // objective kind 11
    uint8_t showError;
    int32_t monthsShown;
    FinanceMonthRow months[kFinanceMonthRows]; // 0 the current month
    ParkMoney loan;
    uint8_t interestRate;
    ParkMoney cash;
    ParkMoney parkValue;
    ParkMoney companyValue;
    ParkMoney foodShopProfitLastMonth;    // categories 6-9 of the month before
    ParkMoney cashMinusLoan;
    ParkMoney cashHistory[kFinanceHistoryShown];      // newest first
    ParkMoney parkValueHistory[kFinanceHistoryShown];
    ParkMoney profitHistory[kFinanceHistoryShown];
    ParkMoney weeklyProfit;
    FinanceCampaignRow campaigns[kCampaignCount];
    ListModel fundingList;                // the four funding levels
    uint8_t fundingLevel;
    ParkMoney fundingCost;                // monthly
    uint8_t researchCategoriesLeft;       // bit per category 0-6 with items still to research
    uint8_t researchCategoriesSelected;
    char errorText[256];
};

FinanceRecord& FinanceWindowOpen();
FinanceRecord& FinanceWindowRefresh();
void FinanceWindowClose();
FinanceRecord& FinanceLoanButton(int button);                       // 0 more, 1 less
FinanceRecord& FinanceResearchCategoryToggle(int item, bool on);   // item 3-9 = category 0-6
FinanceRecord& FinanceResearchFundingSelect(int listIndex);
// The image of a finance window tab (0-5), animated by the frame counter.
uint32_t FinanceTabImageSetup(int tab, bool animated, uint32_t frame);

// ---- The marketing campaign window -------------------------------------------------------------

constexpr int kCampaignMinimumWeeks = 2;
constexpr int kCampaignMaximumWeeks = 6;
constexpr int kCampaignRideListLimit = 40;
constexpr uint16_t kCampaignRideTypeExcluded = 0x382; // ride type flags that keep a ride out

struct CampaignRecord {
    uint8_t open;
    uint8_t showError;                    // a start was refused
    uint8_t hasTarget;                    // campaigns 1, 3 and 5 choose a ride or an item
    uint8_t canStart;
    int32_t campaign;                     // 0-5
    char errorText[256];
    char name[128];
    ParkMoney weeklyPrice;
    ParkMoney totalPrice;                 // weekly price x weeks
    ValueRange weeks;                     // 2-6 in steps of 1
    ListModel targets;                    // rides or items; selected 255 none
};

CampaignRecord& CampaignWindowOpen(int campaign);
CampaignRecord& CampaignWindowRefresh();
CampaignRecord& CampaignWindowSetWeeks(int weeks);
CampaignRecord& CampaignWindowSelectTarget(int listIndex);
CampaignRecord& CampaignWindowStart();
void CampaignWindowClose();
