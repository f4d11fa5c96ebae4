// The park's money: cash, loan, expenditure by month and category, and the
// marketing campaigns.
#pragma once

#include <cstdint>

#include "core/game_command.h"
#include "core/park_state.h"

constexpr uint32_t kParkFlagNoMoneySpending = 1u << 8; // every positive amount is refused

// Books an amount (positive spent, negative received) in the category of
// g_bExpenditureCategory.
void FinanceSpend(ParkMoney amount);
// True when the park can pay the amount; else error 827 and false.
bool FinanceCanAfford(ParkMoney amount);

// 45: set the loan to a (tenths).
void SetLoan(int32_t x, int32_t y, GameCommandFlags flags, int32_t loan, int32_t, int32_t, int32_t, int32_t* cost,
             int32_t*, int32_t*);
// 48: start campaign (0-5) with a target for a number of weeks.
void StartCampaign(int32_t x, int32_t y, GameCommandFlags flags, int32_t campaign, int32_t target, int32_t weeks,
                   int32_t, int32_t* cost, int32_t*, int32_t*);
