// The HUD's formatters.
//
// Sections: money; units and times; ratings and errors; colours; fitting.
#include "hud/framework/HudFormat.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/MoneyText.h"
#include "hud/framework/HudResourceManager.h"

namespace {
// Guards the texts built as std::string: a null buffer or a capacity of 0 writes nothing, and a
// longer text is cut to capacity - 1 bytes plus the terminator.
void Write(char* buffer, size_t capacity, const std::string& text)
{
    if (buffer != nullptr && capacity > 0)
        std::snprintf(buffer, capacity, "%s", text.c_str());
}

// Money: the game's one table of currencies is the core's (facade/MoneyText.h).
static_assert(kMoneyUndefined == kMoneyUndefinedAmount && kCurrencyCount == kMoneyCurrencyCount);

// Read anew on each call, so a changed option shows the next time a text is formatted. Without a
// game manager the currency is 0.
int CurrentCurrency()
{
    return g_pGameManager != nullptr ? g_pGameManager->GetCurrency() : 0;
}

// 0 gives mph and feet, 1 gives km/h and metres. For another value the formatters below print the
// bare number, and without a game manager the unit is 0.
int DistanceUnit()
{
    return g_pGameManager != nullptr ? g_pGameManager->GetDistanceUnit() : 0;
}

// Expects digits without a sign. Both callers take the minus off first and put it back in front,
// so that it is not counted when the digits are grouped.
std::string Separated(const std::string& digits)
{
    // Roomy for the callers: the 19 digits of the largest long long take six separators.
    char out[64];
    InsertThousandsSeparators(digits.c_str(), out, sizeof out);
    return out;
}

// A signed whole number with thousands separators.
std::string SeparatedNumber(long long value)
{
    // Callers pass an int, or an int times 840, widened to long long. Negating is therefore exact
    // even for the smallest int: -2147483648 becomes 2147483648.
    const std::string digits = std::to_string(value < 0 ? -value : value);
    return (value < 0 ? "-" : "") + Separated(digits);
}

} // namespace

void FormatMoney(char* buffer, size_t capacity, int64_t money)
{
    FormatMoneyInCurrency(buffer, capacity, money, CurrentCurrency());
}

void FormatMoneyInCurrency(char* buffer, size_t capacity, int64_t money, int currency)
{
    MoneyFormat(buffer, capacity, money, currency);
}

int FormatMoneyWhole(char* buffer, size_t capacity, int64_t money)
{
    return FormatMoneyWholeInCurrency(buffer, capacity, money, CurrentCurrency());
}

int FormatMoneyWholeInCurrency(char* buffer, size_t capacity, int64_t money, int currency)
{
    return MoneyFormatWhole(buffer, capacity, money, currency);
}

void InsertThousandsSeparators(const char* digits, char* output, size_t capacity)
{
    MoneyDigitsWithThousands(digits, output, capacity);
}

void InsertDecimalAndThousands(const char* digits, char* output, size_t capacity)
{
    MoneyDigitsWithDecimals(digits, output, capacity);
}

// Units and times -------------------------------------------------------------------------

void FormatTemperature(char* buffer, size_t capacity, int degrees)
{
    // The option picks the suffix alone and the number is printed as given: 20 reads "20°C" for
    // unit 0, "20F" for unit 1 and "20" for another unit.
    const int unit = g_pGameManager != nullptr ? g_pGameManager->GetTemperatureUnit() : 0;
    std::snprintf(buffer, capacity, "%d%s", degrees, unit == 0 ? "°C" : unit == 1 ? "F" : "");
}

void FormatSignedDegrees(char* buffer, size_t capacity, int value)
{
    // Only the plus has to be added, since %d writes the minus itself: 5 gives "+5°", -5 gives
    // "-5°" and 0 gives "0°" without a sign.
    std::snprintf(buffer, capacity, "%s%d%s", value > 0 ? "+" : "", value, "°");
}

void FormatGForce(char* buffer, size_t capacity, int hundredths)
{
    // Two decimals show the hundredths exactly: 345 reads "3.45g".
    std::snprintf(buffer, capacity, "%.2fg", static_cast<double>(hundredths) / 100.0);
}

void FormatSpeed(char* buffer, size_t capacity, int mph)
{
    switch (DistanceUnit()) {
    // 1648/1024 is 1.609375, the kilometres in a mile in integer arithmetic. The shift drops the
    // fraction: 60 mph is 98880 >> 10, which reads "96km/h".
    case 1: std::snprintf(buffer, capacity, "%d%s", (mph * 1648) >> 10, "km/h"); break;
    case 0: std::snprintf(buffer, capacity, "%d%s", mph, "mph"); break;
    default: std::snprintf(buffer, capacity, "%d", mph); break;
    }
}

void FormatDistance(char* buffer, size_t capacity, int metres)
{
    switch (DistanceUnit()) {
    case 1: Write(buffer, capacity, SeparatedNumber(metres) + "m"); break;
    // 840/256 is 3.28125 feet to the metre: 100 m is 84000 >> 8, so "328ft". The widening comes
    // before the multiplication because a large int times 840 would overflow an int.
    case 0: Write(buffer, capacity, SeparatedNumber((static_cast<long long>(metres) * 840) >> 8) + "ft"); break;
    default: Write(buffer, capacity, SeparatedNumber(metres)); break;
    }
}

void FormatDistanceFloat(char* buffer, size_t capacity, float metres)
{
    const int unit = DistanceUnit();
    // The same factor as in FormatDistance, but in floating point, so the result is rounded by the
    // print below and not cut: 1.5 m is 4.92 feet and reads "5ft".
    const double value = unit == 0 ? static_cast<double>(metres) * 840.0 / 256.0 : static_cast<double>(metres);
    char number[64];
    std::snprintf(number, sizeof number, "%.0f", value);
    // The sign is taken from the printed text, so the character skipped below is exactly the one
    // snprintf wrote: "-1234" is grouped from its second character on and gets its minus back in
    // front.
    const bool negative = number[0] == '-';
    const std::string text = (negative ? "-" : "") + Separated(number + (negative ? 1 : 0));
    Write(buffer, capacity, text + (unit == 1 ? "m" : unit == 0 ? "ft" : ""));
}

// Shows minutes and seconds and leaves out a part that is zero, except that 0 itself reads as zero
// seconds. With the words "m" and "s", 45 gives "45s", 120 gives "2m" and 125 gives "2m:5s"; the
// seconds are not padded.
void FormatDuration(char* buffer, size_t capacity, uint32_t seconds)
{
    const uint32_t minutes = seconds / 60;
    const uint32_t rest = seconds % 60;
    // The minute word is copied before the second lookup, so it stays intact even if HudText uses
    // the same storage for its next answer.
    char minText[kHudTextBufferSize];
    std::snprintf(minText, sizeof minText, "%s", HudText("HUD_MIN"));
    const char* secText = HudText("HUD_SEC");
    // Tested first so that a duration of 0 takes this branch and still shows a number.
    if (minutes == 0)
        std::snprintf(buffer, capacity, "%u%s", rest, secText);
    else if (rest != 0)
        std::snprintf(buffer, capacity, "%u%s:%u%s", minutes, minText, rest, secText);
    else
        std::snprintf(buffer, capacity, "%u%s", minutes, minText);
}

void FormatSeconds(char* buffer, size_t capacity, int hundredths)
{
    // The unit is fixed text here, unlike the looked-up words of FormatDuration: 1234 reads
    // "12.34sec".
    std::snprintf(buffer, capacity, "%.2fsec", static_cast<double>(hundredths) / 100.0);
}

// Ratings and errors ------------------------------------------------------------------------

void GetRatingText(char* buffer, size_t capacity, int level)
{
    // The level is the index, 0 for low up to 5 for ultra extreme, so the order of the keys is
    // part of the meaning. The bound is taken from the array and follows when a key is added at
    // the end.
    static const char* const kLevels[] = {"HUD_LOW",       "HUD_MEDIUM",  "HUD_HIGH",
                                          "HUD_VERY_HIGH", "HUD_EXTREME", "HUD_ULTRA_EXTREME"};
    // Negative levels are no rating either (they were read as an index before).
    const bool known = level >= 0 && level < static_cast<int>(std::size(kLevels));
    // Level 6 or -1 shows the unknown text. The looked-up words go through "%s", so a percent sign
    // in them is printed and not read as a format.
    std::snprintf(buffer, capacity, "%s", HudText(known ? kLevels[level] : "HUD_RIDE_UNKNOWN"));
}

namespace {
// Pairs an error code with the key of its text. Codes may have gaps, so the tables are searched by
// FindKey and not indexed.
struct ErrorRow {
    int code;
    const char* key;
};

// A code without a row, such as -15, is shown as the unknown-error words followed by its number.
constexpr ErrorRow kGameErrors[] = {
    {-1, "HUD_ERROR_FOUNDNOTHING"},
    {-2, "HUD_ERROR_MODENOTREADY"},
    {-3, "HUD_ERROR_NOTENOUGHCASH"},
    {-4, "HUD_ERROR_TERRAFORMFAILED"},
    {-5, "HUD_ERROR_CANTREMOVETHIS"},
    {-6, "HUD_ERROR_LANDTOOFARBELOWTRACK"},
    {-7, "HUD_ERROR_TOOHIGH"},
    {-8, "HUD_ERROR_TOOLOW"},
    {-9, "HUD_ERROR_OFFMAP"},
    {-10, "HUD_ERROR_FORBIDDENBYAUTHORITY"},
    {-11, "HUD_ERROR_NOTWHILEGAMEPAUSED"},
    {-12, "HUD_ERROR_CANTRAISELAND"},
    {-13, "HUD_ERROR_LANDNOTOWNED"},
    {-14, "HUD_ERROR_TILECLEARFAILED"},
    {-18, "HUD_ERROR_RIDEPLACEMENTNOTREADY"},
    {-16383, "HUD_ERROR_NONSPECIFICERROR"},
};
// Has no row above because its text arrives as an argument and not by key.
constexpr int kGameErrorOwnText = -16382;   // the caller's own text

// Kept apart from the game errors because the numbers overlap: -3 is a lack of cash there and a
// game file that cannot be opened here. The last three rows reuse the keys of -2, -3 and -5.
constexpr ErrorRow kLoadSaveErrors[] = {
    {-1, "HUD_ERROR_LOADSAVE_INITFAILURE"},
    {-2, "HUD_ERROR_LOADSAVE_CANNOTOPENSCENARIOFILE"},
    {-3, "HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE"},
    {-4, "HUD_ERROR_LOADSAVE_INVALIDSCENARIODATAFILE"},
    {-5, "HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILEFORSAVE"},
    {-6, "HUD_ERROR_LOADSAVE_SCENARIOUSESMISSINGPLUGINOBJECT"},   // with the object's name
    {-7, "HUD_ERROR_LOADSAVE_SAVEGAMEUSESMISSINGPLUGINOBJECT"},   // with the object's name
    // Ours: the status's other failures, so that no error number reaches the player.
    {-8, "HUD_ERROR_LOADSAVE_CANNOTOPENSCENARIOFILE"},
    {-9, "HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE"},
    {-10, "HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILEFORSAVE"},
};

// Gives the key of the first row with the code, or nullptr when there is none. Callers test for
// nullptr before they look the text up.
const char* FindKey(const ErrorRow* rows, size_t count, int code)
{
    for (size_t i = 0; i < count; ++i)
        if (rows[i].code == code)
            return rows[i].key;
    return nullptr;
}
} // namespace

void GetGameErrorText(char* buffer, size_t capacity, int code, const char* text)
{
    // Handled before the table is searched, as a search would find no row and show the unknown
    // error in place of the caller's text. A null text gets a fixed message, since "%s" must not
    // be given a null pointer.
    if (code == kGameErrorOwnText) {
        std::snprintf(buffer, capacity, "%s", text != nullptr ? text : "ERROR Error: ErrorString == NULL");
        return;
    }
    if (const char* key = FindKey(kGameErrors, std::size(kGameErrors), code))
        std::snprintf(buffer, capacity, "%s", HudText(key));
    else
        std::snprintf(buffer, capacity, "%s %d", HudText("HUD_ERROR_UNKNOWNERROR"), code);
}

// The meaning of objectName depends on the code: for -6 and -7 it is the name of the missing
// object and follows a colon, for other known codes it is an optional reason. A reason "disk full"
// is added as " Disk full.", with its first letter raised and a full stop.
void GetLoadSaveErrorText(char* buffer, size_t capacity, int code, const char* objectName)
{
    const char* key = FindKey(kLoadSaveErrors, std::size(kLoadSaveErrors), code);
    // An unknown code shows its number and leaves objectName out. This test has to come first,
    // because the branches below look up the key.
    if (key == nullptr)
        std::snprintf(buffer, capacity, "%s %d", HudText("HUD_ERROR_LOADSAVE_UNKNOWNERROR"), code);
    else if (code == -6 || code == -7)
        std::snprintf(buffer, capacity, "%s: %s", HudText(key), objectName != nullptr ? objectName : "");
    else if (objectName == nullptr || objectName[0] == '\0')
        std::snprintf(buffer, capacity, "%s", HudText(key));
    else // ours: the core's reason follows as a sentence of its own ("Read-only file system.")
        std::snprintf(buffer, capacity, "%s %c%s.", HudText(key), std::toupper(static_cast<unsigned char>(objectName[0])),
                      objectName + 1);
}

// Colours ------------------------------------------------------------------------------------------

namespace {
using Rgb = std::array<uint8_t, 3>;

// Bytes 0-255 in the order red, green, blue. The position is the index callers pass, so reordering
// changes colours elsewhere; entry 0 also stands in for an index outside the table.
constexpr std::array<Rgb, 32> kRemapColours = {{
    {35, 51, 51},   {91, 115, 115}, {159, 175, 175}, {51, 55, 103},  {99, 99, 155},   {123, 63, 171}, {7, 51, 167},
    {43, 103, 223}, {119, 187, 239}, {23, 127, 119}, {99, 187, 187}, {23, 103, 0},    {59, 115, 75},  {87, 127, 51},
    {55, 159, 23},  {111, 135, 79}, {119, 123, 47},  {243, 203, 27}, {191, 139, 15},  {119, 63, 0},   {255, 83, 0},
    {147, 63, 0},   {159, 115, 51}, {111, 75, 23},   {107, 83, 51},  {187, 115, 83},  {143, 39, 39}, {115, 0, 0},
    {199, 0, 0},    {123, 11, 63},  {183, 39, 111},  {235, 159, 159},
}};

// Group 0 wears a sea green: every group's colour reads on the list's dark
// back as its column's tint and its badge.
constexpr std::array<Rgb, 11> kScenarioGroupColours = {{
    {47, 159, 143}, {59, 115, 75}, {115, 0, 0}, {7, 51, 167}, {123, 63, 171}, {255, 83, 0}, {251, 253, 255},
    {147, 63, 0}, {162, 163, 164}, {243, 203, 27}, {153, 205, 238},
}};

// Runs parallel to kMessageTextColours: the same index names the same colour in both, so an entry
// added or moved here belongs there too.
constexpr std::array<Rgb, 14> kTextColours = {{
    {23, 35, 35},    {159, 175, 175}, {239, 243, 243}, {255, 7, 0},     {111, 207, 87}, {255, 243, 95}, {255, 183, 107},
    {175, 219, 195}, {143, 211, 243}, {215, 195, 243}, {219, 199, 135}, {255, 191, 191}, {131, 207, 207},
    {155, 131, 99},
}};

// As the text colours, but a deeper yellow for entry 5.
constexpr std::array<Rgb, 14> kMessageTextColours = {{
    {23, 35, 35},    {159, 175, 175}, {239, 243, 243}, {255, 7, 0},     {111, 207, 87}, {231, 199, 57}, {255, 183, 107},
    {175, 219, 195}, {143, 211, 243}, {215, 195, 243}, {219, 199, 135}, {255, 191, 191}, {131, 207, 207},
    {155, 131, 99},
}};

// N comes from the table passed in, so the range check fits each palette whatever its size. {255,
// 83, 0} becomes 1.0, 0.325, 0.0 with alpha 1.0.
template <size_t N> void Rgba(const std::array<Rgb, N>& table, int index, float rgba[4])
{
    // With a null target nothing is written.
    if (rgba == nullptr)
        return;
    const Rgb& rgb = table[index >= 0 && static_cast<size_t>(index) < N ? static_cast<size_t>(index) : 0];
    for (int i = 0; i < 3; ++i)
        rgba[i] = static_cast<float>(rgb[static_cast<size_t>(i)]) / 255.0f;
    rgba[3] = 1.0f;
}
} // namespace

void GetRemapColourRgba(int index, float rgba[4])
{
    Rgba(kRemapColours, index, rgba);
}

void GetScenarioGroupColourRgba(int index, float rgba[4])
{
    Rgba(kScenarioGroupColours, index, rgba);
}

void GetTextColourRgba(int index, float rgba[4])
{
    Rgba(kTextColours, index, rgba);
}

void GetMessageTextColourRgba(int index, float rgba[4])
{
    Rgba(kMessageTextColours, index, rgba);
}

// Fitting -------------------------------------------------------------------------------------------------

namespace {
// The length of text without its last UTF-8 character.
size_t WithoutLastCharacter(const char* text, size_t length)
{
    // Also keeps length - 1 from wrapping round to a huge size_t.
    if (length == 0)
        return 0;
    size_t cut = length - 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to its first
    // byte. "20°" has 4 bytes, the last two being the degree sign: the cut goes from 3 to 2 and
    // leaves "20".
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}
} // namespace

void FitTextToWidth(char* text, size_t capacity, GUIText* label, float width, float cw, float ch)
{
    // Returns without touching the text or the label.
    if (text == nullptr || label == nullptr || text[0] == '\0' || capacity == 0)
        return;
    // The measured width is in font pixels at the character size; the limit
    // is the width less a margin of 4, four font pixels to a unit.
    const float limit = (width - 4.0f) * 4.0f;
    // Counted in bytes, like the capacity, and kept up to date by the loops below.
    size_t length = std::strlen(text);
    bool cut = false;
    float measured = 0.0f;
    label->MeasureString(text, &measured, nullptr, cw, ch);
    // The length test ends the loop when the limit cannot be met, for instance a negative one from
    // a width below 4; the text is then empty.
    while (measured > limit && length > 0) {
        length = WithoutLastCharacter(text, length);
        text[length] = '\0';
        cut = true;
        label->SetText(text);
        label->MeasureString(text, &measured, nullptr, cw, ch);
    }
    // Nothing was removed, so the label is not set either: it is expected to show this text
    // already.
    if (!cut)
        return;
    // Room for the dots: whole characters go until they fit the buffer.
    while (length > 0 && length + 4 > capacity)
        length = WithoutLastCharacter(text, length);
    // The 4 counts three dots and the terminator. With capacity 8 a text of 6 letters goes down to
    // 4, and 4 + 4 fits. A capacity below 4 never fits, and the text stays as the width loop left
    // it, without dots.
    if (length + 4 > capacity)
        return;
    std::memcpy(text + length, "...", 4);
    // The width loop last gave the label the text without dots, so it has to be set once more.
    label->SetText(text);
}
