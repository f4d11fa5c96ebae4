// The core's 8-bit text encoding: its format codes, the bytes a drawing
// control carries, and the letters above 127 with their UTF-8 forms. Header
// only, so that the language file tool writes the very encoding the core reads.
#pragma once

#include <cstdint>
#include <iterator>

// Format codes: bytes that read arguments, expand other texts or break lines.
enum TextCode : uint8_t {
    kTextCodeLineBreak = 5,
    kTextCodeUInt32 = 124,
    kTextCodeHundredths = 125,
    kTextCodeComma16 = 126,
    kTextCodeUInt16 = 127,
    kTextCodeMoneyDecimals = 128,
    kTextCodeMoney = 129,
    kTextCodeStringId = 130,
    kTextCodeMonthYear = 133,
    kTextCodeMonth = 134,
    kTextCodeVelocity = 135,
    kTextCodeSkip16 = 136,
    kTextCodeBack16 = 137,
    kTextCodeLength = 140,
    kTextCodeSkip32 = 141,
    kTextCodeColourFirst = 142,
    kTextCodeColourLast = 155,
    kTextCodeQuote = 180, // a second double quote
};

// Bytes that follow a drawing control in a text: 1 for codes 1-4, 2 for 17-22,
// 4 for 23, else 0.
constexpr int TextControlArgumentBytes(uint8_t code)
{
    if (code >= 1 && code <= 4)
        return 1;
    if (code >= 17 && code <= 22)
        return 2;
    return code == 23 ? 4 : 0;
}

// One letter of the encoding above 127 and its UTF-8 form.
struct TextEncodedChar {
    const char* utf8;
    uint8_t code;
};

// The conversion table. It gives "å" the code 197 (Latin-1's "Å") and has no
// "Å": both directions follow it, so 197 always comes back as "å".
inline constexpr TextEncodedChar kTextEncodedChars[] = {
    {"£", 163}, {"€", 181}, {"©", 169},
    {"ä", 228}, {"Ä", 196}, {"â", 226}, {"Â", 194}, {"à", 224}, {"À", 192}, {"á", 225}, {"Á", 193},
    {"å", 197}, {"ë", 235}, {"Ë", 203}, {"é", 233}, {"É", 201}, {"è", 232}, {"È", 200}, {"ê", 234},
    {"Ê", 202}, {"ì", 236}, {"Ì", 204}, {"í", 237}, {"Í", 205}, {"î", 238}, {"Î", 206}, {"ï", 239},
    {"Ï", 207}, {"ö", 246}, {"Ö", 214}, {"ó", 243}, {"Ó", 211}, {"ò", 242}, {"Ò", 210}, {"õ", 245},
    {"Õ", 213}, {"ô", 244}, {"Ô", 212}, {"ù", 249}, {"Ù", 217}, {"ú", 250}, {"Ú", 218}, {"û", 251},
    {"Û", 219}, {"ü", 252}, {"Ü", 220}, {"ç", 231}, {"ß", 223}, {"ñ", 241}, {"Ñ", 209},
};
static_assert(std::size(kTextEncodedChars) == 50);
