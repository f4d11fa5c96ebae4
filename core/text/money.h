// Money as the player's currency writes it, in UTF-8: the currencies' signs
// and the digits with their separators. The HUD's formatters show money so,
// and the core's texts when no HUD formats for them (a headless run, the data
// tools, a park before its HUD exists), so that a text never loses its amounts.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMoneyCurrencyCount = 10;
constexpr int64_t kMoneyUndefinedAmount = -2147483648LL;   // a query without a value: shown as nothing

struct MoneyCurrency {
    const char* prefix;
    const char* suffix;
    bool wholeHundredths;   // the amount shows as whole hundredths (12345 tenths: 123,450)
};
// The currency of an option value 0-9; no signs for any other.
const MoneyCurrency& MoneyCurrencyOf(int currency);

// Money in tenths of the currency unit: with two decimals ("£1,234.50"), or
// in whole units ("£1,234"); the latter returns the length written.
void MoneyFormat(char* buffer, size_t capacity, int64_t money, int currency);
int MoneyFormatWhole(char* buffer, size_t capacity, int64_t money, int currency);
// Digits with "," before every group of three from the right; digits of
// hundredths with "." before the last two as well.
void MoneyDigitsWithThousands(const char* digits, char* output, size_t capacity);
void MoneyDigitsWithDecimals(const char* digits, char* output, size_t capacity);
