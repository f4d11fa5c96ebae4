// A ride's satisfaction, popularity and income figures, with worked values.
#include <gtest/gtest.h>

#include "core/park/finance.h"
#include "core/rides/items.h"
#include "core/rides/ride_figures.h"
#include "tests/core/rides/ride_fixture.h"

namespace {

constexpr int kTypeMine = 17;
constexpr int kTypeFoodStall = 28;
constexpr uint8_t kBurger = 6;

class RideFigures : public RideTest {
protected:
    void SetUp() override
    {
        RideTest::SetUp();
        g_uParkFlags = 0;
        std::memset(g_ParkState.expenditure, 0, sizeof g_ParkState.expenditure);
    }
    // A week in which the ride had customers, then the week's work.
    static void Week(int ride, int customers, int guestsInPark)
    {
        Ride(ride).weeklyCustomers = static_cast<uint16_t>(customers);
        RideFiguresWeekly(Ride(ride), guestsInPark);
        Ride(ride).weeklyCustomers = 0;
    }
};

TEST(RideVerdicts, WorkedValues)
{
    struct Case {
        int excitement;
        bool tooIntense;
        bool sick;
        int32_t overprice;
        uint8_t verdict;
    };
    const Case cases[] = {
        {600, false, false, 0, 16},   // 10 and 6 points of excitement: 80%
        {1250, false, false, 0, 18},  // excitement adds 8 at most
        {0, false, false, 0, 10},
        {600, true, false, 0, 10},    // too intense: 6 less
        {600, false, true, 0, 8},     // sick afterwards: 8 less
        {0, true, true, 0, 0},        // never below nothing
        {600, false, false, 12, 14},  // 1.20 over the fair price: two 0.50s less
        {600, false, false, -30, 16}, // below the fair price: no more than a fair one
        {2000, false, false, 500, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RideVerdict(c.excitement, c.tooIntense, c.sick, c.overprice), c.verdict)
            << c.excitement << " " << c.tooIntense << c.sick << " " << c.overprice;
    EXPECT_EQ(ShopVerdict(0), 16);
    EXPECT_EQ(ShopVerdict(25), 11);
    EXPECT_EQ(ShopVerdict(4), 16);
    EXPECT_EQ(ShopVerdict(200), 0);
}

TEST_F(RideFigures, SatisfactionFollowsItsCustomersOneStepAtATime)
{
    const int index = Create(kTypeMine);
    RideRecord& ride = Ride(index);
    EXPECT_EQ(RideSatisfactionPercent(ride), -1);
    const struct {
        uint8_t verdict;
        int percent;
    } steps[] = {{16, 80}, {10, 75}, {10, 70}, {20, 75}, {14, 70}, {14, 70}, {25, 75}};
    for (const auto& step : steps) {
        RideTakeVerdict(ride, step.verdict);
        EXPECT_EQ(RideSatisfactionPercent(ride), step.percent) << int(step.verdict);
    }
    // A week without customers moves it back toward 50%; one with customers leaves it.
    ride.status = kRideStatusOpen;
    Week(index, 3, 10);
    EXPECT_EQ(RideSatisfactionPercent(ride), 75);
    Week(index, 0, 10);
    EXPECT_EQ(RideSatisfactionPercent(ride), 70);
}

TEST_F(RideFigures, PopularityIsTheWeeksShareOfTheGuestsAveragedWithTheWeekBefore)
{
    const int ride = Create(kTypeMine);
    Ride(ride).status = kRideStatusOpen;
    const struct {
        int customers;
        int guests;
        int percent;
    } weeks[] = {
        {40, 80, 52},  // 40 of 80 guests: 12.5 steps, rounded to 13 (52%)
        {80, 80, 76},  // all of them: halfway from 13 to 25 is 19
        {0, 80, 36},   // none: halfway down to 0, rounded toward it, is 9
        {400, 80, 68}, // more customers than guests count as all of them
        {400, 80, 84},
        {400, 80, 92},
        {400, 80, 96},
        {400, 80, 100},
        {400, 80, 100},
        {0, 0, 100},   // no guests in the park: nobody to judge, unchanged
    };
    for (const auto& week : weeks) {
        Week(ride, week.customers, week.guests);
        EXPECT_EQ(RidePopularityPercent(Ride(ride)), week.percent) << week.customers << " of " << week.guests;
    }
    Ride(ride).status = kRideStatusClosed;
    Week(ride, 10, 80);
    EXPECT_EQ(Ride(ride).popularity, kRideFigureNone) << "a closed ride has none";
}

// The date's weekly and half-monthly work over every ride.
TEST_F(RideFigures, TheDatedWorkTakesEveryRide)
{
    const int open = Create(kTypeMine);
    const int closed = Create(kTypeMine);
    Ride(open).status = kRideStatusOpen;
    Ride(open).weeklyCustomers = 40;
    Ride(closed).weeklyCustomers = 40;
    Ride(open).upkeep = Ride(closed).upkeep = 30;
    g_ParkState.guestsInPark = 80;
    RidesWeeklyUpdate();
    RidesWeeklyClear();
    EXPECT_EQ(RidePopularityPercent(Ride(open)), 52);
    EXPECT_EQ(Ride(closed).popularity, kRideFigureNone);
    EXPECT_EQ(Ride(open).weeklyCustomers, 0);
    EXPECT_EQ(Ride(open).customersPerHour, 1280);
    RidesHalfMonthlyUpdate();
    EXPECT_EQ(g_ParkState.expenditure[0][kExpenditureRideRunningCosts], -30) << "only the open ride pays";
}

TEST_F(RideFigures, AppealIsTheMeanOfAllSatisfactionAndPopularity)
{
    RideRecord& ride = Ride(Create(kTypeMine));
    EXPECT_EQ(RideAppealPercent(ride), 66) << "both unknown count 50%";
    ride.satisfaction = 20;
    ride.popularity = 25;
    EXPECT_EQ(RideAppealPercent(ride), 100);
    ride.satisfaction = 0;
    ride.popularity = 0;
    EXPECT_EQ(RideAppealPercent(ride), 33);
}

TEST_F(RideFigures, IncomeFiguresOfARide)
{
    const int index = Create(kTypeMine);
    RideRecord& ride = Ride(index);
    ride.status = kRideStatusOpen;
    ride.price = 40;
    ride.upkeep = 50;
    EXPECT_EQ(RideIncomePerHour(ride), g_iMoneyFail) << "no figures before its first week";
    EXPECT_EQ(RideRunningCostPerHour(ride), 800) << "16 times the upkeep";
    EXPECT_EQ(RideItemsSold(ride, 0), -1) << "a ride sells no items";
    EXPECT_EQ(RideItemsSold(ride, 1), -1);

    // 20 customers in the first week: 32 weeks an hour gives 640; 640 x 4.00 = 2,560.00 an hour.
    Week(index, 20, 100);
    EXPECT_EQ(ride.customersPerHour, 640);
    EXPECT_EQ(RideIncomePerHour(ride), 25600);
    EXPECT_EQ(ride.profit, 25600 - 800);
    // 10 the next: halfway from 640 to 320.
    Week(index, 10, 100);
    EXPECT_EQ(ride.customersPerHour, 480);
    EXPECT_EQ(RideIncomePerHour(ride), 19200);
    EXPECT_EQ(ride.profit, 18400);
    // Closed, it pays no running cost; in a park without money it earns nothing.
    ride.status = kRideStatusClosed;
    Week(index, 0, 100);
    EXPECT_EQ(ride.customersPerHour, 240);
    EXPECT_EQ(ride.profit, 9600);
    g_uParkFlags = kParkFlagNoMoney;
    Week(index, 0, 100);
    EXPECT_EQ(RideIncomePerHour(ride), 0);
    EXPECT_EQ(ride.profit, 0);
}

TEST_F(RideFigures, IncomeFiguresOfAShopAndTheTotalProfit)
{
    PutRideObject(4, kTypeFoodStall, 1, 1, kBurger);
    const int index = Create(kTypeFoodStall, 4);
    RideRecord& stall = Ride(index);
    stall.status = kRideStatusOpen;
    stall.price = 15;
    stall.upkeep = 7;
    ASSERT_EQ(ItemRowGet(kBurger).cost, 5);
    EXPECT_EQ(RideItem(stall, 0), kBurger);
    EXPECT_EQ(RideProfitPerItem(stall, 0), 10) << "1.50 less the burger's 0.50";
    EXPECT_EQ(RideFairPrice(stall), 10) << "twice the item's cost";
    EXPECT_EQ(RideItemsSold(stall, 1), -1) << "no secondary item";

    for (int i = 0; i < 3; ++i)
        RideCountCustomer(stall, 15, 5);
    EXPECT_EQ(RideItemsSold(stall, 0), 3);
    EXPECT_EQ(stall.totalProfit, 30);
    RidePayRunningCost(stall);
    EXPECT_EQ(stall.totalProfit, 23);
    EXPECT_EQ(g_ParkState.expenditure[0][kExpenditureRideRunningCosts], -7) << "the park paid the upkeep";

    // 8 customers a week: 256 an hour, 10 profit on each, less 7 x 16 running cost.
    Week(index, 8, 100);
    EXPECT_EQ(stall.customersPerHour, 256);
    EXPECT_EQ(RideIncomePerHour(stall), 256 * 15);
    EXPECT_EQ(stall.profit, 256 * 10 - 112);
    // A closed stall pays no running cost.
    stall.status = kRideStatusClosed;
    RidePayRunningCost(stall);
    EXPECT_EQ(stall.totalProfit, 23);
}

} // namespace
