// Game values as the texts the screens show: money in the player's
// currency, speeds, distances, temperatures, g-forces, times, rating words,
// the texts of game-command and load or save error codes, palette colours
// as RGBA, and the shortening of a text to a width. Each writes into the
// caller's buffer of the given capacity (always terminated, cut to fit);
// words come from the HUD's text table by key.
#pragma once

#include <cstddef>
#include <cstdint>

class GUIText;

constexpr size_t kHudTextBufferSize = 256;   // what callers give for a formatted text
constexpr int64_t kMoneyUndefined = -2147483648LL;
constexpr int kCurrencyCount = 10;

// Money, in tenths of the currency unit.
void FormatMoney(char* buffer, size_t capacity, int64_t money);
void FormatMoneyInCurrency(char* buffer, size_t capacity, int64_t money, int currency);
int FormatMoneyWhole(char* buffer, size_t capacity, int64_t money);   // the length written
int FormatMoneyWholeInCurrency(char* buffer, size_t capacity, int64_t money, int currency);
void InsertThousandsSeparators(const char* digits, char* output, size_t capacity);
void InsertDecimalAndThousands(const char* digits, char* output, size_t capacity);

// Units, by the game's options.
void FormatTemperature(char* buffer, size_t capacity, int degrees);
void FormatSignedDegrees(char* buffer, size_t capacity, int value);
void FormatGForce(char* buffer, size_t capacity, int hundredths);
void FormatSpeed(char* buffer, size_t capacity, int mph);
void FormatDistance(char* buffer, size_t capacity, int metres);
void FormatDistanceFloat(char* buffer, size_t capacity, float metres);
void FormatDuration(char* buffer, size_t capacity, uint32_t seconds);
void FormatSeconds(char* buffer, size_t capacity, int hundredths);
void GetRatingText(char* buffer, size_t capacity, int level);

// Error texts.
void GetGameErrorText(char* buffer, size_t capacity, int code, const char* text);
void GetLoadSaveErrorText(char* buffer, size_t capacity, int code, const char* objectName);

// Palette colours as four floats 0-1 (alpha 1); an index outside a table
// gives its first entry.
void GetRemapColourRgba(int index, float rgba[4]);
void GetScenarioGroupColourRgba(int index, float rgba[4]);
void GetTextColourRgba(int index, float rgba[4]);
void GetMessageTextColourRgba(int index, float rgba[4]);

// Shortens text (whole characters at a time) with "..." until the GUI text
// showing it fits width at the character size (cw, ch), and shows the
// result in the GUI text. A text that fits is left as it is.
void FitTextToWidth(char* text, size_t capacity, GUIText* label, float width, float cw, float ch);
