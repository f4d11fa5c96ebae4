// A ride's figures for the player and for its guests: satisfaction and
// popularity, which the ride window, the ride list and the guests' choice of
// rides read, and the income figures of the ride window and the ride list.
//
// Rules that are our own (no Part gives them):
// - Satisfaction (0-20, 5% a step): each guest who rides the ride or buys
//   there leaves a verdict (RideVerdict, ShopVerdict) and the ride's
//   satisfaction moves one step toward it (the first verdict sets it), so it
//   follows what most of its customers think; a week without customers
//   moves it one step back toward 50%.
// - Popularity (0-25, 4% a step): every week it moves halfway, rounding
//   toward it, to the week's share of the park's guests: the week's
//   customers against the guests in the park, all of them at most (100%).
//   A closed ride has none.
// - An hour of the income figures is eight months of play: the ride list
//   shows 16 times the upkeep word as the running cost per hour, and the
//   park pays the upkeep twice a month (RidePayRunningCost).
// - Customers per hour: every week halfway to 32 times the week's customers
//   (the first week sets it). Income per hour is that times the price,
//   profit per hour the income less the items' cost and, while the ride is
//   open, its running cost. The total profit is what the customers paid less
//   the items' cost and the running costs paid.
// - A shop sells one item to each customer: its items sold are its
//   customers; guests buy no secondary items, so those stay at 0.
#pragma once

#include <cstdint>

#include "core/rides/ride_record.h"

constexpr uint8_t kRideFigureNone = 255;      // popularity or satisfaction not known yet
constexpr uint8_t kRideSatisfactionMost = 20; // 100%
constexpr uint8_t kRidePopularityMost = 25;   // 100%
constexpr int kRideSatisfactionPercentStep = 5;
constexpr int kRidePopularityPercentStep = 4;
constexpr int kRideWeeksPerHour = 32;         // 4 weeks a month, 8 months an hour
constexpr int kRideUpkeepPerHour = 16;        // running cost per hour = upkeep word x 16

// Percentages as the screens show them; -1 while not known.
int RideSatisfactionPercent(const RideRecord& ride);
int RidePopularityPercent(const RideRecord& ride);
// The chance in 100 that a guest who considers the ride goes for it: the
// mean of 100, its satisfaction and its popularity, an unknown one counting 50.
int RideAppealPercent(const RideRecord& ride);

// A rider's verdict, 0-20: 10, one more for each whole point of excitement
// (8 at most), 6 less when it was too intense for the guest, 8 less when it
// left the guest sick, and one less for each 0.50 paid over its fair price.
uint8_t RideVerdict(int excitement, bool tooIntense, bool sick, int32_t overprice);
// A customer's verdict on a purchase, 0-20: 16, one less for each 0.50 paid
// over its fair price.
uint8_t ShopVerdict(int32_t overprice);
// What a customer would call a fair price (tenths): a ride's value, twice
// the cost of a shop's item, nothing for a facility; -1 while a ride has no value.
int32_t RideFairPrice(const RideRecord& ride);
int32_t ItemFairPrice(uint8_t item); // twice its cost; 0 for kItemNone
void RideTakeVerdict(RideRecord& ride, uint8_t verdict);
// One customer who paid (tenths) for the ride or for an item that cost the park cost.
void RideCountCustomer(RideRecord& ride, int32_t paid, int32_t cost);

void RideFiguresWeekly(RideRecord& ride, int guestsInPark); // before the week's customers are cleared
void RidePayRunningCost(RideRecord& ride);                  // twice a month: the upkeep of an open ride

// The item a ride sells (which 0 its item, 1 its secondary item), its price
// and cost, and the figures of the income and customers pages.
uint8_t RideItem(const RideRecord& ride, int which);     // kItemNone when none
int32_t RideItemPrice(const RideRecord& ride, int which);
int32_t RideItemsSold(const RideRecord& ride, int which); // -1: no such item
int32_t RideProfitPerItem(const RideRecord& ride, int which);
int32_t RideRunningCostPerHour(const RideRecord& ride);   // money sentinel while the upkeep is unknown
int32_t RideIncomePerHour(const RideRecord& ride);        // money sentinel before its first week
