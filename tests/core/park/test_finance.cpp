/*
 * Checks the park's money: booking, the daily, weekly and monthly updates, the loan, marketing
 * campaigns and the finance windows. Each test starts from FinanceReset with no rides, staff or
 * news, writes the state it needs straight into the globals, runs updates, game commands or window
 * calls and reads the globals or the returned record. FinanceSpend books under whatever category
 * g_bExpenditureCategory holds, so that must be set first; wages, interest and the commands choose
 * their own. Cash and loan both start at 100,000, and many expected numbers build on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <set>

#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/park/finance.h"
#include "core/park/news.h"
#include "core/park/objectives.h"
#include "core/park_state.h"
#include "core/people/staff.h"
#include "core/text/text_format.h"
#include "tests/core/tick_recorder.h"
#include "tests/engine/log_capture.h"

namespace {

class Finance : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_bScreenMode = kScreenModePark;
        g_GameDate = {0, 0};
        g_uParkFlags = 0;
        g_RefreshQueue.batching = false;
        g_bCommandNesting = 0;
        g_uErrorTitleId = kTextIdNone;
        FinanceReset();
        g_ParkState.researchFundingLevel = 0;
        g_ParkState.objectiveType = 1;
        g_ParkState.parkValue = 0;
        // The enumerator is halved to index the list heads; a null head is an empty list, so no
        // staff left by another test draw wages.
        g_ParkState.tail.listHeads[static_cast<size_t>(EntityList::Persons) / 2] = kEntityIndexNull;
        for (RideRecord& ride : g_ParkState.park.rides)
            ride.type = kRideTypeNull;
        NewsReset();
    }
    void TearDown() override
    {
        NewsReset();
        for (RideRecord& ride : g_ParkState.park.rides)
            ride.type = kRideTypeNull;
        // PutOnPersonList fills slots from 1 up, so freeing 0 to 7 covers lists of up to seven
        // persons.
        for (int i = 0; i < 8; ++i)
            g_ParkState.entities[i].type = static_cast<uint8_t>(EntityType::Free);
    }

    // Makes the slot a ride by giving it a type other than null; the defaults give an open ride
    // without running costs. The name arguments hold the index as a low and a high word, which the
    // campaign news copies out behind the name. Returns the record so that a caller can set more,
    // such as the value.
    static RideRecord& AddRide(uint8_t index, uint16_t name, uint8_t status = 1, uint16_t upkeep = 0xFFFF)
    {
        RideRecord& ride = g_ParkState.park.rides[index];
        ride.type = 3;
        ride.name = name;
        ride.nameArguments[0] = static_cast<uint16_t>(index);
        ride.nameArguments[1] = 0;
        ride.status = status;
        ride.upkeep = upkeep;
        ride.value = 0;
        return ride;
    }

    // Persons 1, 2, ... on the person list in this order: a staff type, or -1 for a guest.
    static void PutOnPersonList(std::initializer_list<int> persons)
    {
        Entity* e = g_ParkState.entities;
        // Needs at least one person: the head points at slot 1 even for an empty list, and slot 0
        // is not used for a person.
        g_ParkState.tail.listHeads[static_cast<size_t>(EntityList::Persons) / 2] = 1;
        uint16_t index = 1;
        for (int person : persons) {
            e[index].type = static_cast<uint8_t>(EntityType::Person);
            e[index].personType = person < 0 ? 0 : 1;
            e[index].person.staffType = static_cast<uint8_t>(person < 0 ? 0 : person);
            e[index].nextInList = static_cast<uint16_t>(index + 1);
            ++index;
        }
        e[index - 1].nextInList = kEntityIndexNull;
    }

    static uint16_t ArgWord(size_t offset)
    {
        uint16_t value;
        std::memcpy(&value, g_aTextArgs.bytes + offset, sizeof value);
        return value;
    }
};
} // namespace

// ---- Booking ---------------------------------------------------------------------------

TEST_F(Finance, SpendBooksByCategory)
{
    // Spending is positive and income negative, so tickets at -250 raise the cash by 250.
    // countsToday marks what also goes into the day's income; wages, running costs and interest
    // stay out, as the daily estimate works out such costs by itself.
    struct Case {
        uint8_t category;
        ParkMoney amount;
        bool countsToday;
    };
    const Case cases[] = {
        {kExpenditureStaffWages, 100, false},
        {kExpenditureRideRunningCosts, 40, false},
        {kExpenditureRideTickets, -250, true},
        {kExpenditureLandscaping, 70, true},
        {kExpenditureLoanInterest, 305, false},
    };
    for (const Case& c : cases) {
        FinanceReset();
        g_bExpenditureCategory = c.category;
        FinanceSpend(c.amount);
        EXPECT_EQ(g_iParkCash, kFinanceInitialCash - c.amount) << int(c.category);
        EXPECT_EQ(g_ParkState.expenditure[0][c.category], -c.amount) << int(c.category);
        EXPECT_EQ(g_ParkState.dayIncome, c.countsToday ? -c.amount : 0) << int(c.category);
    }
}

// The first call would take cash and the category total below INT32_MIN, the second cash above
// INT32_MAX. Both stop at the limit; a wrapped sum would turn deep debt into a fortune.
TEST_F(Finance, SpendSaturatesInsteadOfWrapping)
{
    g_iParkCash = INT32_MIN + 10;
    g_bExpenditureCategory = kExpenditureLandscaping;
    g_ParkState.expenditure[0][kExpenditureLandscaping] = INT32_MIN + 5;
    FinanceSpend(1000);
    EXPECT_EQ(g_iParkCash, INT32_MIN);
    EXPECT_EQ(g_ParkState.expenditure[0][kExpenditureLandscaping], INT32_MIN);
    g_iParkCash = INT32_MAX - 3;
    FinanceSpend(-1000);
    EXPECT_EQ(g_iParkCash, INT32_MAX);
}

TEST_F(Finance, CanAfford)
{
    struct Case {
        uint32_t flags;
        ParkMoney cash, amount;
        bool ok;
    };
    // An amount of 0 or less passes even at -500. With the no-spending flag a positive amount is
    // refused however much cash there is, while income still passes.
    const Case cases[] = {
        {0, 100, 100, true},
        {0, 99, 100, false},
        {0, -500, 0, true},
        {0, -500, -20, true},
        {kParkFlagNoMoneySpending, 1000000, 1, false},
        {kParkFlagNoMoneySpending, 0, -1, true},
    };
    for (const Case& c : cases) {
        g_uParkFlags = c.flags;
        g_iParkCash = c.cash;
        g_uErrorMessageId = kTextIdNone;
        EXPECT_EQ(FinanceCanAfford(c.amount), c.ok) << c.cash << " " << c.amount;
        EXPECT_EQ(g_uErrorMessageId, c.ok ? kTextIdNone : kTextIdCannotAfford);
    }
}

TEST_F(Finance, ResetGivesTheNewScenarioValues)
{
    g_ParkState.park.objectiveStatus = 1234;
    g_ParkState.campaignWeeks[2] = 4;
    g_ParkState.expenditure[3][5] = 99;
    FinanceReset();
    EXPECT_EQ(g_iParkCash, 100000);
    EXPECT_EQ(g_iParkLoan, 100000);
    EXPECT_EQ(g_ParkState.maximumLoan, 200000);
    EXPECT_EQ(g_ParkState.park.interestRate, 10);
    EXPECT_EQ(g_ParkState.park.objectiveStatus, kObjectiveStatusInProgress);
    EXPECT_EQ(g_ParkState.campaignWeeks[2], 0);
    EXPECT_EQ(g_ParkState.expenditure[3][5], 0);
    EXPECT_EQ(g_ParkState.cashHistory[0], kMoneyHistoryNone);
    EXPECT_EQ(g_ParkState.profitHistory[127], kMoneyHistoryNone);
    EXPECT_EQ(g_ParkState.parkValueHistory[64], kMoneyHistoryNone);
}

// ---- The dated updates ---------------------------------------------------------------------

TEST_F(Finance, DailyEstimateOfTheWeeklyProfit)
{
    // Two staff (handyman 500, mechanic 800) with a guest between them.
    PutOnPersonList({0, -1, 1});
    AddRide(0, 2, 1, 100);    // open, running cost 100
    AddRide(1, 2, 0, 300);    // closed: no cost
    AddRide(2, 2, 1, 0xFFFF); // no running cost
    g_ParkState.researchFundingLevel = 2;
    g_ParkState.dayIncome = 1000;

    // Wages 1,300, interest 166, research 2,000 and running costs 200 make 3,666; a quarter is
    // 916.5, cut towards zero to 916. Rounding the negative sum down would give 917 and a profit
    // of 6,083. The guest, the closed ride and the ride marked 0xFFFF add nothing.
    FinanceDailyUpdate();
    // 7 x 1,000 + (-1,300 - 100,000 / 600 - 2,000 - 2 x 100) / 4 = 7,000 - 916
    EXPECT_EQ(g_ParkState.weeklyProfit, 6084);
    EXPECT_EQ(g_ParkState.dayIncome, 0);
    EXPECT_EQ(g_ParkState.profitSum, 6084);
    EXPECT_EQ(g_ParkState.profitDays, 1);

    // With this flag the costs drop out and only 7 x 1,000 is left. The first update set dayIncome
    // to 0, so it is filled again; the sum goes on to 6,084 + 7,000 = 13,084.
    g_uParkFlags = kParkFlagNoMoney;
    g_ParkState.dayIncome = 1000;
    FinanceDailyUpdate();
    EXPECT_EQ(g_ParkState.weeklyProfit, 7000);
    EXPECT_EQ(g_ParkState.profitSum, 13084);
    EXPECT_EQ(g_ParkState.profitDays, 2);
}

// The quarter is cut for each person: 550 / 4 = 137 twice gives 274, where a quarter of the joint
// 1,100 would be 275.
TEST_F(Finance, WeeklyWagesBookAQuarterOfEachStaffMembersWage)
{
    // Two entertainers (550 a month each) and a guest: 137 + 137.
    PutOnPersonList({3, -1, 3});
    // A wrong category on purpose: the wages must choose their own.
    g_bExpenditureCategory = kExpenditureLandscaping;
    StaffWeeklyWages();
    EXPECT_EQ(g_iParkCash, kFinanceInitialCash - 274);
    EXPECT_EQ(g_ParkState.expenditure[0][kExpenditureStaffWages], -274);
    EXPECT_EQ(g_ParkState.dayIncome, 0); // wages are estimated apart

    g_uParkFlags = kParkFlagNoMoney;
    StaffWeeklyWages();
    EXPECT_EQ(g_iParkCash, kFinanceInitialCash - 274);
}

// With no costs the estimate is just 7 x 400,000,000 = 2,800,000,000, past INT32_MAX at
// 2,147,483,647. The sum starts 1 below its limit and the day count at its limit, so a single
// update tries all three.
TEST_F(Finance, DailyEstimateSaturates)
{
    g_uParkFlags = kParkFlagNoMoney;
    g_ParkState.dayIncome = 400000000; // 7 x this passes 32 bits
    g_ParkState.profitSum = INT32_MAX - 1;
    g_ParkState.profitDays = UINT16_MAX;
    FinanceDailyUpdate();
    EXPECT_EQ(g_ParkState.weeklyProfit, INT32_MAX);
    EXPECT_EQ(g_ParkState.profitSum, INT32_MAX);
    EXPECT_EQ(g_ParkState.profitDays, UINT16_MAX);
}

TEST_F(Finance, WeeklyInterest)
{
    struct Case {
        uint8_t rate;
        ParkMoney loan;
        uint32_t flags;
        ParkMoney spent;
    };
    // The interest expected is loan x rate x 5 / 16,384 rounded down: 100,000 x 10 x 5 / 16,384 =
    // 305. For the large loan the product is 2,550,000,000,000.
    const Case cases[] = {
        {10, 100000, 0, 305},
        {10, 0, 0, 0},
        {255, 2000000000, 0, 155639648}, // the product needs 64 bits
        {10, 100000, kParkFlagNoMoney, 0},
    };
    for (const Case& c : cases) {
        FinanceReset();
        g_uParkFlags = c.flags;
        g_ParkState.park.interestRate = c.rate;
        g_iParkLoan = c.loan;
        g_bExpenditureCategory = kExpenditureLandscaping;
        FinanceWeeklyInterest();
        EXPECT_EQ(g_iParkCash, kFinanceInitialCash - c.spent) << c.loan;
        EXPECT_EQ(g_ParkState.expenditure[0][kExpenditureLoanInterest], -c.spent) << c.loan;
        EXPECT_EQ(g_ParkState.dayIncome, 0) << "interest is not part of the day's income";
    }
}

TEST_F(Finance, WeeklyHistoriesReplaceTheMarkerAtTheNewestEnd)
{
    // The cash history records cash less the loan, 150,000 - 100,000; the profit history records
    // the mean per day, 700 / 7. Slot 0 is the newest.
    g_iParkCash = 150000;
    g_iParkLoan = 100000;
    g_ParkState.parkValue = 777;
    g_ParkState.profitSum = 700;
    g_ParkState.profitDays = 7;
    FinanceWeeklyHistoriesUpdate();
    EXPECT_EQ(g_ParkState.cashHistory[0], 50000);
    EXPECT_EQ(g_ParkState.cashHistory[1], kMoneyHistoryNone);
    EXPECT_EQ(g_ParkState.profitHistory[0], 100);
    EXPECT_EQ(g_ParkState.parkValueHistory[0], 777);
    EXPECT_EQ(g_ParkState.profitSum, 0);
    EXPECT_EQ(g_ParkState.profitDays, 0);

    g_ParkState.profitSum = 300; // a single day is taken as it is
    g_ParkState.profitDays = 1;
    FinanceWeeklyHistoriesUpdate();
    EXPECT_EQ(g_ParkState.profitHistory[0], 300);
    EXPECT_EQ(g_ParkState.profitHistory[1], 100);
    EXPECT_EQ(g_ParkState.cashHistory[2], kMoneyHistoryNone);
}

TEST_F(Finance, MonthlyUpdateKeepsSixteenMonths)
{
    // Month m, category c holds m x 100 + c, so a value tells where it came from: 1,403 in row 15
    // was in row 14 before the shift.
    for (size_t m = 0; m < kExpenditureMonths; ++m)
        for (size_t c = 0; c < kExpenditureCategories; ++c)
            g_ParkState.expenditure[m][c] = static_cast<ParkMoney>(m * 100 + c);
    g_ParkState.park.oldestMonthTotal = -1;

    g_GameDate.monthCounter = 15; // not yet: nothing has dropped out
    FinanceMonthlyUpdate();
    EXPECT_EQ(g_ParkState.park.oldestMonthTotal, -1);
    EXPECT_EQ(g_ParkState.expenditure[1][3], 3);
    EXPECT_EQ(g_ParkState.expenditure[15][3], 1403);
    EXPECT_EQ(g_ParkState.expenditure[0][3], 0);

    // The second shift drops row 15, which was row 14 at first: fourteen categories of 1,400 plus
    // 0 to 13, which add up to 91, make 19,691.
    g_GameDate.monthCounter = 16;
    FinanceMonthlyUpdate();
    EXPECT_EQ(g_ParkState.park.oldestMonthTotal, 14 * 1400 + 91); // month 14 of before, now dropped
    EXPECT_EQ(g_ParkState.expenditure[2][3], 3);
}

TEST_F(Finance, MonthTotalSaturates)
{
    for (size_t c = 0; c < kExpenditureCategories; ++c)
        g_ParkState.expenditure[15][c] = INT32_MAX;
    g_GameDate.monthCounter = 20;
    FinanceMonthlyUpdate();
    EXPECT_EQ(g_ParkState.park.oldestMonthTotal, INT32_MAX);
}

// ---- The loan ---------------------------------------------------------------------------

TEST_F(Finance, LoanStepsAndRefusals)
{
    struct Case {
        const char* what;
        ParkMoney loan, cash, request;
        uint16_t error; // none: accepted
        ParkMoney loanAfter, cashAfter;
    };
    // A repayment is refused when loan less request is more than the cash: 10,000 against 9,999.
    // That also refuses an unchanged loan at cash -1, as 0 is more than -1, and lets it through at
    // 0.
    const Case cases[] = {
        {"raise to the maximum", 190000, 5000, 200000, kTextIdNone, 200000, 15000},
        {"raise past the maximum", 195000, 5000, 205000, kTextLoanPastLimit, 195000, 5000},
        {"negative counts as above the maximum", 0, 5000, -10000, kTextLoanPastLimit, 0, 5000},
        {"repay with enough cash", 100000, 10000, 90000, kTextIdNone, 90000, 0},
        {"repay more than the cash", 100000, 9999, 90000, kTextLoanRepayTooMuch, 100000, 9999},
        {"repay while in debt", 100000, -1, 100000, kTextLoanRepayTooMuch, 100000, -1},
        {"the same loan with cash", 100000, 0, 100000, kTextIdNone, 100000, 0},
    };
    for (const Case& c : cases) {
        g_iParkLoan = c.loan;
        g_iParkCash = c.cash;
        int32_t cost = GameCommandExecute(kCommandSetLoan, 0, 0, kCommandFlagApply, c.request, 0, 0, 0);
        // The cost stays 0 because borrowed or repaid money moves between loan and cash and is not
        // spent.
        if (c.error == kTextIdNone) {
            EXPECT_EQ(cost, 0) << c.what;
        } else {
            EXPECT_EQ(cost, g_iMoneyFail) << c.what;
            EXPECT_EQ(g_uErrorMessageId, c.error) << c.what;
        }
        EXPECT_EQ(g_iParkLoan, c.loanAfter) << c.what;
        EXPECT_EQ(g_iParkCash, c.cashAfter) << c.what;
        EXPECT_EQ(g_bExpenditureCategory, kExpenditureLoanInterest) << c.what;
    }
}

TEST_F(Finance, LoanButtons)
{
    // From a loan of 0, one step of 10,000 down asks for -10,000, which is answered like a request
    // past the maximum.
    g_iParkLoan = 0;
    FinanceWindowOpen();
    FinanceRecord& less = FinanceLoanButton(1);
    EXPECT_EQ(g_uErrorMessageId, kTextLoanPastLimit);
    EXPECT_EQ(g_uErrorTitleId, kTextLoanLessTitle);
    EXPECT_EQ(less.showError, 1);
    EXPECT_EQ(g_iParkLoan, 0);

    FinanceRecord& more = FinanceLoanButton(0);
    EXPECT_EQ(g_uErrorTitleId, kTextLoanMoreTitle);
    EXPECT_EQ(g_iParkLoan, 10000);
    EXPECT_EQ(more.loan, 10000);
    EXPECT_EQ(more.cash, kFinanceInitialCash + 10000);
}

// ---- Campaigns ----------------------------------------------------------------------------

TEST_F(Finance, CampaignRunsItsWeeksAndEndsWithNews)
{
    AddRide(12, 1234);
    int32_t cost = GameCommandExecute(kCommandStartCampaign, 0, 0, kCommandFlagApply, kCampaignRideAdvertising, 12, 3, 0);
    EXPECT_EQ(cost, 3 * 2000);
    EXPECT_EQ(g_iParkCash, kFinanceInitialCash - 6000);
    EXPECT_EQ(g_ParkState.expenditure[0][kExpenditureMarketing], -6000);
    // 0x80 marks a campaign that has just started; the low seven bits hold the weeks.
    EXPECT_EQ(g_ParkState.campaignWeeks[kCampaignRideAdvertising], 0x83);
    EXPECT_EQ(g_ParkState.campaignTargets[kCampaignRideAdvertising], 12);

    TickRecorder recorder;
    // The first update only takes off the mark, 0x83 to 3, and later ones count down, so three
    // paid weeks take four updates and the news comes with the fourth.
    const int weeksLeft[] = {3, 2, 1, 0};
    for (int week = 0; week < 4; ++week) {
        EXPECT_EQ(recorder.Count("NewsItemAdd"), 0) << week;
        CampaignsWeeklyUpdate();
        EXPECT_EQ(g_ParkState.campaignWeeks[kCampaignRideAdvertising], weeksLeft[week]) << week;
    }
    ASSERT_EQ(recorder.Count("NewsItemAdd"), 1);
    for (const TracedCall& c : recorder.Calls()) {
        if (c.call == "NewsItemAdd") {
            EXPECT_EQ(c.a, kNewsTypeCampaign);
            EXPECT_EQ(c.b, kTextCampaignFinished + kCampaignRideAdvertising);
        }
    }
    EXPECT_EQ(ArgWord(0), 1234); // the ride's name and its two words
    EXPECT_EQ(ArgWord(2), 12);
    EXPECT_EQ(ArgWord(4), 0);
    EXPECT_EQ(static_cast<uint32_t>(g_ParkState.park.newsQueue[0].subject), kCampaignNewsSubject);
    CampaignsWeeklyUpdate(); // ended: nothing more
    EXPECT_EQ(recorder.Count("NewsItemAdd"), 1);
}

TEST_F(Finance, FoodCampaignNewsNamesTheItem)
{
    // The names do not sit at one offset from the item number: item 40 is 33 past item 7, its name
    // 129 past. One item could not stand for the other.
    const struct {
        uint8_t item;
        uint16_t name;
    } cases[] = {{7, 2023}, {40, 2152}};
    for (const auto& c : cases) {
        g_ParkState.campaignWeeks[kCampaignFoodVouchers] = 1;
        g_ParkState.campaignTargets[kCampaignFoodVouchers] = c.item;
        CampaignsWeeklyUpdate();
        EXPECT_EQ(ArgWord(0), c.name) << int(c.item);
    }
}

TEST_F(Finance, CampaignRefusals)
{
    AddRide(3, 100);
    struct Case {
        const char* what;
        uint32_t flags;
        int32_t campaign, target, weeks;
        uint16_t error;
    };
    // Arguments out of range fail without a message for the player but leave a log line; the
    // forbidden case has a message. It comes first, so the none expected after it also shows the
    // old message being cleared. Weeks stop at 127, as 0x80 is taken by the start mark.
    const Case cases[] = {
        {"marketing forbidden", kParkFlagMarketingForbidden, 0, 0, 2, kTextMarketingForbidden},
        {"no such campaign", 0, 6, 0, 2, kTextIdNone},
        {"negative campaign", 0, -1, 0, 2, kTextIdNone},
        {"no weeks", 0, 4, 0, 0, kTextIdNone},
        {"weeks past the byte", 0, 4, 0, 128, kTextIdNone},
        {"ride target without a ride", 0, 1, 4, 2, kTextIdNone},
        {"ride target out of range", 0, 5, 255, 2, kTextIdNone},
        {"item target out of range", 0, 3, 300, 2, kTextIdNone},
    };
    for (const Case& c : cases) {
        LogCapture log;
        g_uParkFlags = c.flags;
        int32_t cost = GameCommandExecute(kCommandStartCampaign, 0, 0, kCommandFlagApply, c.campaign, c.target, c.weeks, 0);
        EXPECT_EQ(cost, g_iMoneyFail) << c.what;
        EXPECT_EQ(g_uErrorMessageId, c.error) << c.what;
        EXPECT_EQ(g_iParkCash, kFinanceInitialCash) << c.what;
        for (uint8_t weeks : g_ParkState.campaignWeeks)
            EXPECT_EQ(weeks, 0) << c.what;
        if (c.error == kTextIdNone) {
            EXPECT_TRUE(log.Contains("Finance: campaign")) << c.what;
        }
    }
    g_uParkFlags = 0;
    // 127 weeks at 3,500 cost 444,500, more than the starting cash. The stored byte is 0x80 + 127
    // = 0xFF.
    g_iParkCash = 1000000;
    EXPECT_EQ(GameCommandExecute(kCommandStartCampaign, 0, 0, kCommandFlagApply, 4, -1, 127, 0), 127 * 3500);
    EXPECT_EQ(g_ParkState.campaignWeeks[4], 0xFF);
}

// ---- The windows ------------------------------------------------------------------------------

TEST_F(Finance, WindowMonthRows)
{
    struct Case {
        uint16_t counter;
        int shown;
        int lastMonth, lastYear; // of the last row shown
    };
    // Rows shown are counter + 1, at most 12. At 30 the last row is counter 19 = 2 x 8 + 3, hence
    // month 2 + 3 = 5 of year 3.
    const Case cases[] = {{0, 1, 2, 1}, {10, 11, 2, 1}, {11, 12, 2, 1}, {30, 12, 5, 3}};
    for (const Case& c : cases) {
        g_GameDate.monthCounter = c.counter;
        g_ParkState.expenditure[1][kExpenditureShopSales] = 300;
        g_ParkState.expenditure[1][kExpenditureFoodDrinkStock] = -120;
        g_ParkState.expenditure[1][kExpenditureRideTickets] = 50;
        const FinanceRecord& r = FinanceWindowOpen();
        EXPECT_EQ(r.open, 1);
        EXPECT_EQ(r.monthsShown, c.shown) << c.counter;
        EXPECT_EQ(r.months[c.shown - 1].monthNumber, c.lastMonth) << c.counter;
        EXPECT_EQ(r.months[c.shown - 1].year, c.lastYear) << c.counter;
        // 300 - 120 + 50 = 230, and the food and shop profit leaves out the tickets: 180. Row 1 is
        // filled in even at counter 0, when a single row is shown.
        EXPECT_EQ(r.months[1].total, 230);
        EXPECT_EQ(r.foodShopProfitLastMonth, 180);
        EXPECT_EQ(r.cashMinusLoan, 0);
    }
    FinanceWindowClose();
}

TEST_F(Finance, WindowCampaignRows)
{
    g_ParkState.campaignWeeks[kCampaignParkEntryVouchers] = 0x84;
    const FinanceRecord& r = FinanceWindowOpen();
    EXPECT_EQ(r.campaigns[0].running, 1);
    EXPECT_EQ(r.campaigns[0].weeksLeft, 4);
    EXPECT_EQ(r.campaigns[2].canStart, 0); // 0 and 2 exclude each other
    EXPECT_EQ(r.campaigns[4].canStart, 1);
    EXPECT_EQ(r.campaigns[4].weeklyPrice, 3500);

    // Ended first, so that the restriction alone can keep campaigns 0 and 2 from starting.
    g_ParkState.campaignWeeks[kCampaignParkEntryVouchers] = 0;
    g_uParkFlags = kParkFlagCampaignsRestricted;
    const FinanceRecord& restricted = FinanceWindowOpen();
    EXPECT_EQ(restricted.campaigns[0].available, 0);
    EXPECT_EQ(restricted.campaigns[0].canStart, 0);
    EXPECT_EQ(restricted.campaigns[2].canStart, 0);
    EXPECT_EQ(restricted.campaigns[1].canStart, 1);
}

TEST_F(Finance, WindowResearchPage)
{
    g_ParkState.researchFundingLevel = 3;
    g_ParkState.researchPriorityCategories = 0x7F;
    const FinanceRecord& r = FinanceWindowOpen();
    EXPECT_EQ(r.fundingList.count, 4);
    EXPECT_EQ(r.fundingList.selected, 3);
    EXPECT_EQ(r.fundingCost, 4000);

    // List items 3 to 9 stand for categories 0 to 6, so item 5 clears bit 2: 0x7F becomes 0x7B.
    // Items 2 and 10 lie just outside and change nothing.
    FinanceResearchCategoryToggle(5, false); // category 2
    EXPECT_EQ(g_ParkState.researchPriorityCategories, 0x7B);
    FinanceResearchCategoryToggle(2, false); // not a category item
    FinanceResearchCategoryToggle(10, false);
    EXPECT_EQ(g_ParkState.researchPriorityCategories, 0x7B);
    const FinanceRecord& funded = FinanceResearchFundingSelect(1);
    EXPECT_EQ(g_ParkState.researchFundingLevel, 1);
    EXPECT_EQ(funded.fundingCost, 1000);
    FinanceResearchFundingSelect(4);
    EXPECT_EQ(g_ParkState.researchFundingLevel, 1);
}

TEST_F(Finance, CampaignWindowRideListKeepsTheFortyMostValuable)
{
    // Rides 0, 2 and so on to 88 are worth 1,000 down to 560, so the forty to keep are the first
    // forty. Even indices keep a ride's index apart from its place in the list.
    for (uint8_t i = 0; i < 45; ++i)
        AddRide(static_cast<uint8_t>(i * 2), 100).value = static_cast<uint16_t>(1000 - i * 10);
    CampaignRecord& r = CampaignWindowOpen(kCampaignRideVouchers);
    ASSERT_EQ(r.targets.count, 40);
    std::set<uint32_t> listed;
    for (int i = 0; i < r.targets.count; ++i)
        listed.insert(r.targets.entries[i].value);
    for (uint8_t i = 0; i < 45; ++i)
        EXPECT_EQ(listed.count(i * 2u), i < 40 ? 1u : 0u) << int(i);
    // 255 stands for no choice, which holds canStart at 0; the price is shown all the same, 2
    // weeks at 500.
    EXPECT_EQ(r.targets.selected, 255);
    EXPECT_EQ(r.canStart, 0);
    EXPECT_EQ(r.weeks.current, 2);
    EXPECT_EQ(r.totalPrice, 1000);
    CampaignWindowClose();
}

TEST_F(Finance, CampaignWindowStart)
{
    AddRide(8, 100);
    CampaignWindowOpen(kCampaignRideVouchers);
    LogCapture log;
    CampaignWindowStart(); // nothing chosen: no command
    EXPECT_EQ(g_ParkState.campaignWeeks[kCampaignRideVouchers], 0);
    EXPECT_TRUE(log.Contains("Finance: campaign 1 has no target"));

    CampaignWindowSetWeeks(9); // outside 2-6: kept
    CampaignWindowSetWeeks(5);
    CampaignRecord& r = CampaignWindowSelectTarget(0);
    EXPECT_EQ(r.canStart, 1);
    EXPECT_EQ(r.totalPrice, 2500);
    CampaignWindowStart();
    // r still refers to the window's record, so it shows the result of the start though the return
    // value is dropped.
    EXPECT_EQ(r.showError, 0);
    EXPECT_EQ(g_ParkState.campaignWeeks[kCampaignRideVouchers], 0x85);
    EXPECT_EQ(g_ParkState.campaignTargets[kCampaignRideVouchers], 8);
    EXPECT_EQ(g_iParkCash, kFinanceInitialCash - 2500);

    // A park campaign needs no target, so the start gets as far as the command and the refusal
    // comes from there.
    g_uParkFlags = kParkFlagMarketingForbidden;
    CampaignWindowOpen(kCampaignParkAdvertising);
    CampaignRecord& refused = CampaignWindowStart();
    EXPECT_EQ(refused.showError, 1);
    EXPECT_EQ(g_uErrorMessageId, kTextMarketingForbidden);
    EXPECT_EQ(g_uErrorTitleId, kTextCampaignStartTitle);
    CampaignWindowClose();
}
