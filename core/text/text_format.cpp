// Text formatting.
//
//   1. Output and numbers
//   2. Expansion of the format codes
//   3. 8-bit results and upper case
//   4. UTF-8 results
//   5. Colours and comparisons
#include "core/text/text_format.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/config.h"
#include "core/base/hud_bridge.h"
#include "core/text/money.h"

constinit thread_local TextFormatArgs g_aTextArgs = {};
char g_szTextBuffer[kTextBufferSize] = {};

// ---- 1. Output and numbers ---------------------------------------------------------------

namespace {

// Deep enough for every text of the game (a news text naming a ride whose
// name names its type is three); a text that names itself stops here.
constexpr int kTextNestingMax = 16;

void Put(TextOutput& out, char c)
{
    if (out.full || out.length + 1 >= out.capacity) {
        out.full = true;
        return;
    }
    out.buffer[out.length++] = c;
}

// Bytes that belong together (a control and its bytes): all of them or none.
void PutGroup(TextOutput& out, const char* bytes, size_t count)
{
    if (out.full || out.length + count >= out.capacity) {
        out.full = true;
        return;
    }
    std::memcpy(out.buffer + out.length, bytes, count);
    out.length += count;
}

void PutString(TextOutput& out, const char* text)
{
    for (; *text != 0 && !out.full; ++text)
        Put(out, *text);
}

// Decimal digits, with "," between groups of three when grouped.
void PutNumber(TextOutput& out, uint64_t value, bool grouped)
{
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = count - 1; i >= 0; --i) {
        Put(out, digits[i]);
        if (grouped && i > 0 && i % 3 == 0)
            Put(out, ',');
    }
}

// A HUD formatter's UTF-8 result in the 8-bit encoding.
void PutFromHud(TextOutput& out, const char* utf8)
{
    char encoded[64];
    TextFromUtf8(utf8, encoded, sizeof encoded);
    PutString(out, encoded);
}

// ---- 2. Expansion of the format codes ------------------------------------------------------

void ExpandText(const char* text, size_t limit, TextOutput& out, TextArgCursor& args, int depth);

void ExpandId(uint16_t id, TextOutput& out, TextArgCursor& args, int depth)
{
    if (depth > kTextNestingMax) {
        DebugLog("TextFormat: text %u nests deeper than %d texts; cut there", id, kTextNestingMax);
        return;
    }
    size_t limit = 0;
    const char* text = TextGetString(id, &args, &limit);
    if (text != nullptr)
        ExpandText(text, limit, out, args, depth);
}

void ExpandText(const char* text, size_t limit, TextOutput& out, TextArgCursor& args, int depth)
{
    const uint8_t* at = reinterpret_cast<const uint8_t*>(text);
    size_t read = 0;
    // The next byte of the text; 0 at its end (and from then on).
    auto next = [&]() -> uint8_t {
        if (read >= limit || at[read] == 0)
            return 0;
        return at[read++];
    };
    char hud[64];
    while (!out.full) {
        const uint8_t c = next();
        if (c == 0)
            break;
        if (const int extra = TextControlArgumentBytes(c)) {
            char group[5] = {static_cast<char>(c)};
            for (int i = 1; i <= extra; ++i)
                if ((group[i] = static_cast<char>(next())) == 0)
                    return; // a control cut short by the end of the text is dropped
            PutGroup(out, group, static_cast<size_t>(extra) + 1);
            continue;
        }
        switch (c) {
        case kTextCodeUInt32:
            PutNumber(out, args.ReadUInt32(), false);
            break;
        case kTextCodeHundredths: {
            const uint32_t value = args.ReadUInt32();
            PutNumber(out, value / 100, true);
            Put(out, '.');
            Put(out, static_cast<char>('0' + value / 10 % 10));
            Put(out, static_cast<char>('0' + value % 10));
            break;
        }
        case kTextCodeComma16:
            PutNumber(out, args.ReadUInt16(), true);
            break;
        case kTextCodeUInt16:
            PutNumber(out, args.ReadUInt16(), false);
            break;
        case kTextCodeMoneyDecimals: {
            const int32_t money = static_cast<int32_t>(args.ReadUInt32());
            HudBridgeFormatValue(g_pHudBridgeHandle, money, hud, sizeof hud);
            // Ours: without a HUD to answer (a headless run, the data tools,
            // a park before its HUD exists) the amount is written here, in
            // the same currency, rather than left out of the text (and out of
            // a news item saved with the park).
            if (hud[0] == '\0')
                MoneyFormat(hud, sizeof hud, money, ConfigGetCurrency());
            PutFromHud(out, hud);
            break;
        }
        case kTextCodeMoney: {
            const int32_t money = static_cast<int32_t>(args.ReadUInt32());
            HudBridgeFormatCurrency(g_pHudBridgeHandle, money, hud, sizeof hud);
            if (hud[0] == '\0')
                MoneyFormatWhole(hud, sizeof hud, money, ConfigGetCurrency());
            PutFromHud(out, hud);
            break;
        }
        case kTextCodeStringId:
            ExpandId(args.ReadUInt16(), out, args, depth + 1);
            break;
        case kTextCodeMonthYear: {
            const uint16_t months = args.ReadUInt16();
            const uint16_t year = static_cast<uint16_t>((months >> 3) + 1);
            const uint16_t month = months & 7;
            const uint8_t record[4] = {static_cast<uint8_t>(year), static_cast<uint8_t>(year >> 8),
                                       static_cast<uint8_t>(month), 0};
            TextArgCursor dateArgs = {record, sizeof record, 0};
            ExpandText(LanguageDateTemplate(), SIZE_MAX, out, dateArgs, depth + 1);
            break;
        }
        case kTextCodeMonth:
            PutString(out, LanguageMonthName((args.ReadUInt16() & 7) + 2)); // 0 is March
            break;
        case kTextCodeVelocity: {
            const bool metric = ConfigGetDistanceUnit() == 1;
            uint32_t speed = args.ReadUInt16();
            if (metric)
                speed = speed * 1648 >> 10;
            PutNumber(out, speed, true);
            PutString(out, LanguageSpeedUnit(metric));
            break;
        }
        case kTextCodeSkip16:
            args.Skip(2);
            break;
        case kTextCodeBack16:
            args.Back(2);
            break;
        case kTextCodeLength:
            HudBridgeFormatDistance(g_pHudBridgeHandle, args.ReadUInt16(), hud, sizeof hud);
            PutFromHud(out, hud);
            break;
        case kTextCodeSkip32:
            args.Skip(4);
            break;
        case 131: case 132: case 138: case 139: case 156: case 157: case 158:
            break; // print nothing
        default:
            if (c == kTextCodeQuote)
                Put(out, '"');
            else if (c >= 160 && c <= 190 && c != 161 && c != 162 && !(c >= 166 && c <= 169) && c != 174 && c != 179)
                break; // signs without a glyph
            else
                Put(out, static_cast<char>(c)); // characters, colours, font sizes, line breaks
            break;
        }
    }
}

TextOutput OutputBegin(char* buffer, size_t capacity)
{
    return {buffer, capacity, 0, buffer == nullptr || capacity == 0};
}

void OutputEnd(TextOutput& out)
{
    if (out.buffer != nullptr && out.capacity > 0)
        out.buffer[out.length] = '\0';
}

// ---- 3. 8-bit results and upper case -----------------------------------------------------

// ISO 8859-1 upper case; the bytes that follow a drawing control are left alone.
void MakeUpper(char* text)
{
    for (uint8_t* at = reinterpret_cast<uint8_t*>(text); *at != 0; ++at) {
        const uint8_t c = *at;
        if (c >= 'a' && c <= 'z')
            *at = static_cast<uint8_t>(c - 32);
        else if ((c >= 224 && c <= 246) || (c >= 248 && c <= 252))
            *at = static_cast<uint8_t>(c - 32);
        for (int skip = TextControlArgumentBytes(c); skip > 0 && at[1] != 0; --skip)
            ++at;
    }
}

} // namespace

void TextFormatId(uint16_t id, TextOutput& out, TextArgCursor& args)
{
    ExpandId(id, out, args, 0);
    OutputEnd(out);
}

void TextFormat(uint16_t id, char* buffer, size_t capacity, const TextFormatArgs* args)
{
    TextOutput out = OutputBegin(buffer, capacity);
    TextArgCursor cursor = TextArgsBegin(args);
    TextFormatId(id, out, cursor);
}

void TextFormatBanner(uint16_t id, char* buffer, size_t capacity, const TextFormatArgs* args)
{
    TextFormat(id, buffer, capacity, args);
    if (buffer != nullptr && capacity > 0 && ConfigGetUppercaseBanners())
        MakeUpper(buffer);
}

void TextFormatUpper(uint16_t id, char* buffer, size_t capacity, const TextFormatArgs* args)
{
    TextFormat(id, buffer, capacity, args);
    if (buffer != nullptr && capacity > 0)
        MakeUpper(buffer);
}

// ---- 4. UTF-8 results ------------------------------------------------------------------------

namespace {

// Every 8-bit character is at most 3 bytes of UTF-8 ("€"), so nothing is cut.
char s_szUtf8Result[kTextBufferSize * 3];

// The HUD's form is the plain form without line breaks: the colour codes and
// the other bytes of 142-190 it drops have no letter in the conversion table,
// so the plain conversion drops them too.
const char* FormatUtf8(uint16_t id, const TextFormatArgs* args)
{
    TextFormat(id, g_szTextBuffer, sizeof g_szTextBuffer, args);
    TextToPlain(g_szTextBuffer, s_szUtf8Result, sizeof s_szUtf8Result, false);
    return s_szUtf8Result;
}

} // namespace

const char* TextFormatToUtf8(uint16_t id)
{
    return FormatUtf8(id, nullptr);
}

void TextFormatToBuffer(char* buffer, size_t capacity, uint16_t textId, const TextFormatArgs* args)
{
    if (buffer == nullptr || capacity == 0)
        return;
    const char* text = FormatUtf8(textId, args);
    while (*text == ' ')
        ++text;
    size_t length = std::strlen(text);
    if (length >= capacity) {
        length = capacity - 1;
        while (length > 0 && (static_cast<uint8_t>(text[length]) & 0xC0) == 0x80)
            --length; // never half a character
    }
    std::memmove(buffer, text, length);
    buffer[length] = '\0';
}

void TextFormatTitleAndMessage(uint16_t titleId, uint16_t messageId, char* buffer, size_t capacity)
{
    if (buffer == nullptr || capacity == 0)
        return;
    buffer[0] = '\0';
    if (titleId == kTextIdInvalid) {
        if (messageId != kTextIdInvalid)
            TextFormatToBuffer(buffer, capacity, messageId, nullptr);
        return;
    }
    TextFormatToBuffer(buffer, capacity, titleId, nullptr);
    const size_t length = std::strlen(buffer);
    if (messageId == kTextIdInvalid || capacity - length < 3)
        return;
    buffer[length] = '\n';
    TextFormatToBuffer(buffer + length + 1, capacity - length - 1, messageId, nullptr);
}

// ---- 5. Colours and comparisons ------------------------------------------------------------

int TextGetColourIndex(const char* text)
{
    for (const uint8_t* at = reinterpret_cast<const uint8_t*>(text != nullptr ? text : ""); *at != 0; ++at) {
        if (*at >= kTextCodeColourFirst && *at <= kTextCodeColourLast)
            return *at - kTextCodeColourFirst;
        for (int skip = TextControlArgumentBytes(*at); skip > 0 && at[1] != 0; --skip)
            ++at;
    }
    return 1;
}

namespace {

int FoldCase(char c)
{
    const signed char s = static_cast<signed char>(c);
    return s >= 'a' && s <= 'z' ? s - 32 : s;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int Order(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

int TextCompare(const char* a, const char* b)
{
    a = a != nullptr ? a : "";
    b = b != nullptr ? b : "";
    for (;; ++a, ++b) {
        const int order = Order(static_cast<signed char>(*a), static_cast<signed char>(*b));
        if (order != 0 || *a == 0)
            return order;
    }
}

int TextCompareNoCase(const char* a, const char* b)
{
    a = a != nullptr ? a : "";
    b = b != nullptr ? b : "";
    for (;; ++a, ++b) {
        const int order = Order(FoldCase(*a), FoldCase(*b));
        if (order != 0 || *a == 0)
            return order;
    }
}

int TextCompareNatural(const char* a, const char* b)
{
    a = a != nullptr ? a : "";
    b = b != nullptr ? b : "";
    while (true) {
        if (IsDigit(*a) && IsDigit(*b)) {
            // Runs of digits by value: fewer significant digits is smaller,
            // then digit by digit; so no run is too long to compare.
            while (*a == '0' && IsDigit(a[1]))
                ++a;
            while (*b == '0' && IsDigit(b[1]))
                ++b;
            size_t lengthA = 0, lengthB = 0;
            while (IsDigit(a[lengthA]))
                ++lengthA;
            while (IsDigit(b[lengthB]))
                ++lengthB;
            if (lengthA != lengthB)
                return lengthA < lengthB ? -1 : 1;
            const int order = std::strncmp(a, b, lengthA);
            if (order != 0)
                return order < 0 ? -1 : 1;
            a += lengthA;
            b += lengthB;
            continue;
        }
        const int order = Order(FoldCase(*a), FoldCase(*b));
        if (order != 0 || *a == 0)
            return order;
        ++a;
        ++b;
    }
}
