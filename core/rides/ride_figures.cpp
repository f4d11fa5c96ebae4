// A ride's satisfaction, popularity and income figures (the rules are listed
// in ride_figures.h).
#include "core/rides/ride_figures.h"

#include <algorithm>
#include <limits>

#include "core/base/game_command.h"
#include "core/park/finance.h"
#include "core/rides/items.h"
#include "core/rides/rides.h"

namespace {

// A rider's points run from 10 - 6 - 8 = -4, which Verdict lifts to 0, up to 10 + 8 = 18, so even
// a perfect ride stays below the top of the scale.
constexpr int kVerdictBase = 10;
constexpr int kVerdictShop = 16;
constexpr int kVerdictExcitementMost = 8;
constexpr int kVerdictTooIntense = 6;
constexpr int kVerdictSick = 8;
constexpr int32_t kVerdictOverpriceStep = 5; // tenths: 0.50 over the fair price costs a point
constexpr int kUnknownPercent = 50;
constexpr int kShopFairFactor = 2;           // a fair price for an item is twice its cost

bool NoMoney() { return (g_uParkFlags & kParkFlagNoMoney) != 0; }

// A price at or under the fair one earns no bonus. Only whole steps count: 12 tenths over costs 12
// / 5 = 2 points. The clamp comes before the cast, so a negative total becomes 0 and does not
// wrap.
uint8_t Verdict(int points, int32_t overprice)
{
    if (overprice > 0)
        points -= static_cast<int>(std::min<int32_t>(overprice / kVerdictOverpriceStep, kRideSatisfactionMost));
    return static_cast<uint8_t>(std::clamp<int>(points, 0, kRideSatisfactionMost));
}

// One step from value toward target.
uint8_t StepToward(uint8_t value, int target)
{
    return static_cast<uint8_t>(value < target ? value + 1 : value > target ? value - 1 : value);
}

// Halfway from value toward target, rounding toward the target.
uint8_t HalfwayToward(uint8_t value, int target)
{
    // Division truncates toward zero and the remainder keeps the gap's sign: a gap of 5 moves 3,
    // one of -5 moves -3. A gap of 1 still moves 1, so the target is always reached.
    const int gap = target - value;
    return static_cast<uint8_t>(value + gap / 2 + gap % 2);
}

// Stops one above the lowest int32, the value a new ride's profit starts with as not yet known, so
// a huge loss cannot be taken for it.
int32_t Saturated(int64_t money)
{
    return static_cast<int32_t>(std::clamp<int64_t>(money, std::numeric_limits<int32_t>::min() + 1,
                                                    std::numeric_limits<int32_t>::max()));
}

// What the ride's customers pay (tenths): nothing in a park without money.
int32_t PricePaid(const RideRecord& ride)
{
    return NoMoney() ? 0 : ride.price;
}

int32_t ItemCost(const RideRecord& ride)
{
    const uint8_t item = RideItem(ride, 0);
    return item == kItemNone ? 0 : ItemRowGet(item).cost;
}

} // namespace

// ---- Satisfaction and popularity ----------------------------------------------------------

int RideSatisfactionPercent(const RideRecord& ride)
{
    return ride.satisfaction == kRideFigureNone ? -1 : ride.satisfaction * kRideSatisfactionPercentStep;
}

int RidePopularityPercent(const RideRecord& ride)
{
    return ride.popularity == kRideFigureNone ? -1 : ride.popularity * kRidePopularityPercentStep;
}

int RideAppealPercent(const RideRecord& ride)
{
    // Both unknown gives (100 + 50 + 50) / 3 = 66. The fixed 100 keeps the result at 33 or more,
    // so an unpopular ride still draws guests.
    const int satisfaction = RideSatisfactionPercent(ride);
    const int popularity = RidePopularityPercent(ride);
    return (100 + (satisfaction < 0 ? kUnknownPercent : satisfaction) + (popularity < 0 ? kUnknownPercent : popularity))
           / 3;
}

uint8_t RideVerdict(int excitement, bool tooIntense, bool sick, int32_t overprice)
{
    // Excitement is in hundredths: 650 adds 6. If that ride is also too intense and 12 tenths
    // overpriced, the verdict is 10 + 6 - 6 - 2 = 8.
    int points = kVerdictBase + std::clamp(excitement / 100, 0, kVerdictExcitementMost);
    if (tooIntense)
        points -= kVerdictTooIntense;
    if (sick)
        points -= kVerdictSick;
    return Verdict(points, overprice);
}

uint8_t ShopVerdict(int32_t overprice)
{
    return Verdict(kVerdictShop, overprice);
}

int32_t RideFairPrice(const RideRecord& ride)
{
    if (RideTypeClass(ride.type) == kRideClassRide)
        return ride.value == 0xFFFF ? -1 : ride.value;
    return ItemFairPrice(RideItem(ride, 0));
}

int32_t ItemFairPrice(uint8_t item)
{
    return item == kItemNone ? 0 : kShopFairFactor * ItemRowGet(item).cost;
}

void RideTakeVerdict(RideRecord& ride, uint8_t verdict)
{
    // The cap also keeps a verdict of 255 from being stored as the unknown mark.
    verdict = std::min(verdict, kRideSatisfactionMost);
    ride.satisfaction = ride.satisfaction == kRideFigureNone ? verdict : StepToward(ride.satisfaction, verdict);
}

void RideCountCustomer(RideRecord& ride, int32_t paid, int32_t cost)
{
    ++ride.totalCustomers;
    // Stops at 65535, since wrapping to 0 would make a crowded week look empty to
    // RideFiguresWeekly.
    if (ride.weeklyCustomers < std::numeric_limits<uint16_t>::max())
        ++ride.weeklyCustomers;
    ride.totalProfit = Saturated(int64_t{ride.totalProfit} + paid - cost);
}

// ---- The dated work ---------------------------------------------------------------------

void RideFiguresWeekly(RideRecord& ride, int guestsInPark)
{
    const int week = ride.weeklyCustomers;
    // A ride under test counts as not open here too. Its first open week then sets the share
    // outright. With no guests in the park the old popularity stands, which also avoids dividing
    // by zero.
    if (ride.status != kRideStatusOpen) {
        ride.popularity = kRideFigureNone;
    } else if (guestsInPark > 0) {
        // Half the guests are added to round to nearest: 30 customers among 200 guests give (750 +
        // 100) / 200 = 4. A popularity of 10 then falls to 7.
        const int share = std::min<int>((week * kRidePopularityMost + guestsInPark / 2) / guestsInPark,
                                        kRidePopularityMost);
        ride.popularity = ride.popularity == kRideFigureNone ? static_cast<uint8_t>(share)
                                                             : HalfwayToward(ride.popularity, share);
    }
    if (week == 0 && ride.satisfaction != kRideFigureNone)
        ride.satisfaction = StepToward(ride.satisfaction, kRideSatisfactionMost / 2);

    // The field holds 16 bits, so 2048 or more customers a week all give 65535.
    const int perHour = std::min<int>(week * kRideWeeksPerHour, std::numeric_limits<uint16_t>::max());
    // Must be read before profit is overwritten below, as that field is the only mark of a first
    // week.
    const bool first = ride.profit == g_iMoneyFail;
    ride.customersPerHour = static_cast<uint16_t>(
        first ? perHour : ride.customersPerHour + (perHour - ride.customersPerHour) / 2);
    int64_t profit = int64_t{ride.customersPerHour} * (PricePaid(ride) - ItemCost(ride));
    // Upkeep counts for any status but closed, testing included, as in RidePayRunningCost.
    if (ride.status != kRideStatusClosed && ride.upkeep != 0xFFFF && !NoMoney())
        profit -= int64_t{ride.upkeep} * kRideUpkeepPerHour;
    ride.profit = Saturated(profit);
}

void RidePayRunningCost(RideRecord& ride)
{
    if (ride.status == kRideStatusClosed || ride.upkeep == 0xFFFF || ride.upkeep == 0 || NoMoney())
        return;
    // The category is a global that other commands leave at their own value, so it is set right
    // before the spend.
    g_bExpenditureCategory = kExpenditureRideRunningCosts;
    FinanceSpend(ride.upkeep);
    ride.totalProfit = Saturated(int64_t{ride.totalProfit} - ride.upkeep);
}

// ---- The income and customers pages --------------------------------------------------------

uint8_t RideItem(const RideRecord& ride, int which)
{
    // A ride can be created without an object; such a ride sells nothing, as does one whose object
    // names an item that is not sold.
    const RideObjectData* object = RideObjectGet(ride.objectIndex);
    if (object == nullptr)
        return kItemNone;
    const uint8_t item = which == 0 ? object->soldItem : object->secondaryItem;
    return ItemIsSold(item) ? item : kItemNone;
}

int32_t RideItemPrice(const RideRecord& ride, int which)
{
    return which == 0 ? ride.price : ride.secondaryPrice;
}

int32_t RideItemsSold(const RideRecord& ride, int which)
{
    if (RideItem(ride, which) == kItemNone)
        return -1;
    return which == 0 ? static_cast<int32_t>(std::min<uint32_t>(ride.totalCustomers, INT32_MAX)) : 0;
}

int32_t RideProfitPerItem(const RideRecord& ride, int which)
{
    // Uses the set price even in a park without money, unlike the hourly figures, and is negative
    // when the price is below cost.
    const uint8_t item = RideItem(ride, which);
    return item == kItemNone ? 0 : RideItemPrice(ride, which) - ItemRowGet(item).cost;
}

int32_t RideRunningCostPerHour(const RideRecord& ride)
{
    return ride.upkeep == 0xFFFF ? g_iMoneyFail : ride.upkeep * kRideUpkeepPerHour;
}

int32_t RideIncomePerHour(const RideRecord& ride)
{
    // Profit stands in for the customers figure here: RideFiguresWeekly sets both together, and an
    // unset customersPerHour would read as a real 0.
    if (ride.profit == g_iMoneyFail)
        return g_iMoneyFail;
    return Saturated(int64_t{ride.customersPerHour} * PricePaid(ride));
}
