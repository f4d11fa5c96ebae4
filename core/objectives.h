// Scenario objectives, the park's warnings and the monthly awards.
#pragma once

#include <cstdint>

constexpr int32_t kObjectiveStatusInProgress = INT32_MIN; // 0x80000000
constexpr int32_t kObjectiveStatusFailed = INT32_MIN + 1;  // 0x80000001

void ObjectiveCheck();          // tests the objective while it is in progress
void RatingWarningDaily();      // rating warnings and the decay of the rating penalty
void EntryFeeWarningMonthly();  // warns when the entry fee is above the park's worth
void AwardsMonthly();           // grants at most one award and counts the held ones down
