// The scenario's objective (tested daily for some kinds and at every month
// end), the warnings about a low park rating and a high entry fee, and the
// monthly park awards.
#pragma once

#include <cstdint>

constexpr int32_t kObjectiveStatusInProgress = INT32_MIN; // 0x80000000
constexpr int32_t kObjectiveStatusFailed = INT32_MIN + 1;  // 0x80000001; any other status: met, the company value

// Objective kinds (the objective text is kTextObjectiveFirst + kind).
constexpr uint8_t kObjectiveGuestsByDate = 1;
constexpr uint8_t kObjectiveParkValueByDate = 2;
constexpr uint8_t kObjectiveHaveFun = 3;
constexpr uint8_t kObjectiveBuildBest = 4;
constexpr uint8_t kObjectiveTenCoasters = 5;
constexpr uint8_t kObjectiveGuestsAndRating = 6;
constexpr uint8_t kObjectiveRideIncome = 7;
constexpr uint8_t kObjectiveTenLongCoasters = 8;
constexpr uint8_t kObjectiveFinishFiveCoasters = 9;
constexpr uint8_t kObjectiveRepayLoan = 10;
constexpr uint8_t kObjectiveShopProfit = 11;

constexpr int kAwardTypeCount = 17;
constexpr uint16_t kAwardMonths = 5;
constexpr uint32_t kAwardNegativeTypes = 0x8A21; // types 0, 5, 9, 11, 15

constexpr uint16_t kTextEntryFeeTooHigh = 2813;
constexpr uint16_t kTextAwardNewsFirst = 2831; // + award type
constexpr uint16_t kTextRatingWarningFirst = 3075; // 3075-3078 the warnings, 3079 the park closed

void ObjectiveCheck(); // tests the objective while it is in progress: met, failed or neither
void ObjectiveMet();
void ObjectiveRecordName(const char* name); // the player's name for the record of the met objective
void RatingWarningDaily();     // rating warnings and the decay of the rating penalty
void EntryFeeWarningMonthly(); // warns when the entry fee is above the park's worth
void AwardsMonthly();          // grants at most one award and counts the held ones down
// Whether an award of the type would be granted now, conflicts included.
bool AwardTest(int type);
