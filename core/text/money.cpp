// Money in the player's currency.
#include "core/text/money.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The position is the option value, so the order matters. A row left out would leave null signs at
// the end, which MoneyFormat cannot append to a string.
constexpr std::array<MoneyCurrency, kMoneyCurrencyCount> kCurrencies = {{
    {"£", "", false},       // 0 pound
    {"$", "", false},       // 1 dollar
    {"", "F", false},       // 2 franc
    {"DM", "", false},      // 3 mark
    {"Y", "", true},        // 4 yen
    {"", "Pts", false},     // 5 peseta
    {"L", "", true},        // 6 lira
    {"Dfl.", "", false},    // 7 guilder
    {"", "kr", false},      // 8 krona
    {"€", "", false},       // 9 euro
}};

// A longer text is cut to capacity - 1 bytes and still terminated; with a null buffer or no
// capacity nothing is written.
void Write(char* buffer, size_t capacity, const std::string& text)
{
    if (buffer != nullptr && capacity > 0)
        std::snprintf(buffer, capacity, "%s", text.c_str());
}

std::string WithThousands(const std::string& digits)
{
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when a multiple of three digits remains: "12345" gets it at i = 2,
        // giving "12,345". The test of i keeps "123" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

long long Magnitude(int64_t money) { return money < 0 ? -static_cast<long long>(money) : static_cast<long long>(money); }

} // namespace

const MoneyCurrency& MoneyCurrencyOf(int currency)
{
    // Static, because a reference to it is returned. Its signs are empty rather than null, so
    // callers append them without a check.
    static constexpr MoneyCurrency kNone = {"", "", false};
    return currency >= 0 && currency < kMoneyCurrencyCount ? kCurrencies[static_cast<size_t>(currency)] : kNone;
}

void MoneyFormat(char* buffer, size_t capacity, int64_t money, int currency)
{
    if (money == kMoneyUndefinedAmount) {
        Write(buffer, capacity, "");
        return;
    }
    const MoneyCurrency& look = MoneyCurrencyOf(currency);
    const long long m = Magnitude(money);
    std::string digits;
    // Amounts below ten tenths have no digit before the decimal point, and MoneyDigitsWithDecimals
    // would return just "50" for 5 tenths. They are written out here: 5 gives "0.50".
    if (m == 0) {
        digits = "0.00";
    } else if (m <= 9) {
        digits = "0." + std::to_string(m) + "0";
    } else {
        char out[64];
        // The added "0" turns tenths into hundredths: 12345 becomes "123450", then "1,234.50", or
        // "123,450" for a currency with wholeHundredths.
        const std::string hundredths = std::to_string(m) + "0";
        if (look.wholeHundredths)
            MoneyDigitsWithThousands(hundredths.c_str(), out, sizeof out);
        else
            MoneyDigitsWithDecimals(hundredths.c_str(), out, sizeof out);
        digits = out;
    }
    // The minus sign comes before the currency sign, as in "-£1,234.50".
    Write(buffer, capacity, std::string(money < 0 ? "-" : "") + look.prefix + digits + look.suffix);
}

int MoneyFormatWhole(char* buffer, size_t capacity, int64_t money, int currency)
{
    if (money == kMoneyUndefinedAmount) {
        Write(buffer, capacity, "");
        return 0;
    }
    const MoneyCurrency& look = MoneyCurrencyOf(currency);
    const long long m = Magnitude(money);
    std::string digits = "0";
    if (m > 9)
        digits = WithThousands(std::to_string(m / 10) + (look.wholeHundredths ? "0" : ""));
    Write(buffer, capacity, std::string(money < 0 ? "-" : "") + look.prefix + digits + look.suffix);
    // Counts the bytes that fitted, not characters: "£" counts as two.
    return buffer != nullptr && capacity > 0 ? static_cast<int>(std::strlen(buffer)) : 0;
}

void MoneyDigitsWithThousands(const char* digits, char* output, size_t capacity)
{
    Write(output, capacity, WithThousands(digits != nullptr ? digits : ""));
}

void MoneyDigitsWithDecimals(const char* digits, char* output, size_t capacity)
{
    // From the right: "." after the second digit, then "," after every third,
    // while digits follow.
    const std::string in = digits != nullptr ? digits : "";
    std::string reversed;
    size_t count = 0;
    // Runs from the last digit and builds the result backwards: "123450" gives "05.432,1", which
    // is turned round to "1,234.50" at the end.
    for (size_t i = in.size(); i-- > 0;) {
        reversed += in[i];
        ++count;
        // Leaving at the first digit keeps a separator from being put in front of the number.
        if (i == 0)
            break;
        if (count == 2)
            reversed += '.';
        else if (count > 2 && (count - 2) % 3 == 0)
            reversed += ',';
    }
    Write(output, capacity, std::string(reversed.rbegin(), reversed.rend()));
}
