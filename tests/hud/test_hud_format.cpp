// The HUD's formatters: money in every currency, units, times, ratings,
// error texts, colours and shortening a text to a width.
#include <algorithm>
#include <string>

#include "core/files/park_file_save.h"
#include "core/rides/ride_scale.h"
#include "gui/GUIText.h"
#include "hud/facade/ParkFileErrors.h"
#include "hud/framework/HudFormat.h"
#include "hud_test_env.h"

namespace {
// Checks the functions that turn the game's numbers and error codes into the text and colours a
// player sees. The helpers run a formatter into a local buffer of kHudTextBufferSize and return
// the result as a string, so each test compares whole texts. Formatters that follow the player's
// options read them from the game, so a test sets the currency or unit before it calls them. The
// fitting tests build on the same fixture and add a label whose font measures the text.
class HudFormat : public HudTest {
protected:
    std::string Money(int64_t money, int currency)
    {
        char text[kHudTextBufferSize];
        FormatMoneyInCurrency(text, sizeof text, money, currency);
        return text;
    }
    std::string Whole(int64_t money, int currency)
    {
        char text[kHudTextBufferSize];
        FormatMoneyWholeInCurrency(text, sizeof text, money, currency);
        return text;
    }
    // Takes any formatter whose first two parameters are buffer and size. F is deduced from the
    // function's name, so an overloaded formatter cannot be passed without a cast.
    template <typename F, typename... A> std::string Format(F format, A... args)
    {
        char text[kHudTextBufferSize];
        format(text, sizeof text, args...);
        return text;
    }
};
} // namespace

// A ride's highest drop is counted in steps of 8 map units (0.8 m) and shown
// in metres or feet to the nearest: from the steps, not from whole metres.
TEST_F(HudFormat, ADropsStepsShowInMetresAndInFeet)
{
    struct Case {
        uint8_t steps;
        const char* metres;
        const char* feet;
    };
    // Three steps show why the feet come from the steps: 2.4 m is 7.9 ft and shows as 8ft, while
    // the rounded 2 m would give 6.6 ft and show as 7ft. 255 is the largest count the byte can
    // hold.
    const Case cases[] = {
        {0, "0m", "0ft"},
        {1, "1m", "3ft"},      // 0.8 m, 2.6 ft
        {2, "2m", "5ft"},      // 1.6 m, 5.3 ft
        {3, "2m", "8ft"},      // 2.4 m, 7.9 ft
        {5, "4m", "13ft"},     // 4.0 m, 13.1 ft
        {22, "18m", "58ft"},   // 17.6 m, 57.8 ft
        {255, "204m", "669ft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.steps));
        game->SetDistanceUnit(1);
        EXPECT_EQ(Format(FormatDistanceFloat, RideDropMetres(c.steps)), c.metres);
        game->SetDistanceUnit(0);
        EXPECT_EQ(Format(FormatDistanceFloat, RideDropMetres(c.steps)), c.feet);
    }
}

TEST_F(HudFormat, MoneyInEveryCurrency)
{
    struct Case {
        int64_t money;
        int currency;
        const char* expected;
    };
    // Money is counted in tenths, so 12345 is 1,234.50. Currencies 4 and 6 have no decimals and
    // show a hundred units for each whole one: 123,450. The minus goes before the symbol, an index
    // outside the table (-1 or 10) drops the symbol but keeps the number, and kMoneyUndefined
    // gives an empty text.
    const Case cases[] = {
        {0, 0, "£0.00"},          {-5, 0, "-£0.50"},       {5, 0, "£0.50"},          {12345, 0, "£1,234.50"},
        {12345, 1, "$1,234.50"},  {12345, 2, "1,234.50F"}, {12345, 3, "DM1,234.50"}, {12345, 4, "Y123,450"},
        {12345, 5, "1,234.50Pts"}, {12345, 6, "L123,450"}, {12345, 7, "Dfl.1,234.50"}, {12345, 8, "1,234.50kr"},
        {12345, 9, "€1,234.50"},  {12345, 10, "1,234.50"}, {12345, -1, "1,234.50"},  {10, 0, "£1.00"},
        {-1234567, 0, "-£123,456.70"}, {kMoneyUndefined, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Money(c.money, c.currency), c.expected) << c.money << " in " << c.currency;
}

TEST_F(HudFormat, WholeMoney)
{
    struct Case {
        int64_t money;
        int currency;
        const char* expected;
    };
    // The fraction is cut, not rounded, and towards zero: 19 tenths show as 1 and -12345 as
    // -1,234. For currency 4 the whole amount is cut first and then gets its zero, so 12345
    // becomes 1234 and then 12,340.
    const Case cases[] = {
        {12345, 0, "£1,234"}, {12345, 4, "Y12,340"}, {7, 0, "£0"}, {0, 9, "€0"}, {-12345, 0, "-£1,234"},
        {19, 0, "£1"},        {kMoneyUndefined, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Whole(c.money, c.currency), c.expected) << c.money << " in " << c.currency;
    char text[kHudTextBufferSize];
    // The return value is a length in bytes, not characters: the pound sign takes two in UTF-8, so
    // this text of six characters counts 7.
    EXPECT_EQ(FormatMoneyWholeInCurrency(text, sizeof text, 12345, 0), static_cast<int>(std::string("£1,234").size()));
}

TEST_F(HudFormat, TheCurrentCurrencyComesFromTheGame)
{
    // The formatters without a currency argument must give what the tables above give for currency
    // 4.
    game->SetCurrency(4);
    EXPECT_EQ(Format(FormatMoney, int64_t{12345}), "Y123,450");
    EXPECT_EQ(Format(FormatMoneyWhole, int64_t{12345}), "Y12,340");
}

TEST_F(HudFormat, SeparatorsAndDecimals)
{
    char out[64];
    InsertThousandsSeparators("1234567", out, sizeof out);
    EXPECT_STREQ(out, "1,234,567");
    InsertThousandsSeparators("123", out, sizeof out);
    EXPECT_STREQ(out, "123");
    // The input is a row of digits whose last two are the decimals: 1234560 splits into 12345 and
    // 60, and only the front part gets separators.
    InsertDecimalAndThousands("1234560", out, sizeof out);
    EXPECT_STREQ(out, "12,345.60");
    InsertDecimalAndThousands("100", out, sizeof out);
    EXPECT_STREQ(out, "1.00");
}

TEST_F(HudFormat, UnitsFollowTheOptions)
{
    // Speeds come in as miles per hour and distances as metres. Unit 1 therefore converts the
    // speed, 100 to 160, and leaves the distance, while unit 0 leaves the speed and turns 100 m
    // into 328 ft.
    game->SetDistanceUnit(1);
    EXPECT_EQ(Format(FormatSpeed, 100), "160km/h");
    EXPECT_EQ(Format(FormatDistance, 1234), "1,234m");
    game->SetDistanceUnit(0);
    EXPECT_EQ(Format(FormatSpeed, 100), "100mph");
    EXPECT_EQ(Format(FormatDistance, 100), "328ft");
    EXPECT_EQ(Format(FormatDistanceFloat, 100.0f), "328ft");
    // A unit that is neither 0 nor 1 shows the bare number, unconverted and without a suffix.
    game->SetDistanceUnit(2);
    EXPECT_EQ(Format(FormatSpeed, 100), "100");
    EXPECT_EQ(Format(FormatDistance, 1000), "1,000");
    // Temperatures are never converted here: the option picks only the suffix, so the caller must
    // pass a value already in that unit.
    game->SetTemperatureUnit(0);
    EXPECT_EQ(Format(FormatTemperature, 21), "21°C");
    game->SetTemperatureUnit(1);
    EXPECT_EQ(Format(FormatTemperature, 70), "70F");
    EXPECT_EQ(Format(FormatSignedDegrees, 5), "+5°");
    EXPECT_EQ(Format(FormatSignedDegrees, -5), "-5°");
    // Both this and the seconds below arrive in hundredths: 125 is 1.25 and 1234 is 12.34.
    EXPECT_EQ(Format(FormatGForce, 125), "1.25g");
    EXPECT_EQ(Format(FormatSeconds, 1234), "12.34sec");
}

TEST_F(HudFormat, DurationsInMinutesAndSeconds)
{
    // The expected texts are built from the text table, so the test does not depend on the
    // language's words.
    const std::string sec = Text("HUD_SEC");
    const std::string min = Text("HUD_MIN");
    ASSERT_FALSE(sec.empty());
    EXPECT_EQ(Format(FormatDuration, 59u), "59" + sec);
    // A part that is zero is left out: 120 seconds show no seconds and 59 show no minutes. Seconds
    // after minutes are not padded, so 125 ends in 5 and not 05.
    EXPECT_EQ(Format(FormatDuration, 120u), "2" + min);
    EXPECT_EQ(Format(FormatDuration, 125u), "2" + min + ":5" + sec);
}

TEST_F(HudFormat, RatingWords)
{
    // The valid ratings run from 0 to 5; a value on either side of them gives the fixed word.
    EXPECT_EQ(Format(GetRatingText, 0), Text("HUD_LOW"));
    EXPECT_EQ(Format(GetRatingText, 5), Text("HUD_ULTRA_EXTREME"));
    EXPECT_EQ(Format(GetRatingText, 6), "Unknown");
    EXPECT_EQ(Format(GetRatingText, -1), "Unknown");   // was read before the table
}

TEST_F(HudFormat, GameErrorTexts)
{
    EXPECT_EQ(Format(GetGameErrorText, -3, "x"), Text("HUD_ERROR_NOTENOUGHCASH"));
    EXPECT_EQ(Format(GetGameErrorText, -18, "x"), Text("HUD_ERROR_RIDEPLACEMENTNOTREADY"));
    // A code without words of its own gets the general text with its number behind it, so a report
    // still tells which one it was.
    EXPECT_EQ(Format(GetGameErrorText, -15, "x"), Text("HUD_ERROR_UNKNOWNERROR") + " -15");
    // Code -16382 hands the choice of words to the caller. An empty text is shown as empty, and
    // only null is answered with the error text. For the other codes here the caller's "x" is
    // ignored.
    EXPECT_EQ(Format(GetGameErrorText, -16382, "Own reason"), "Own reason");
    EXPECT_EQ(Format(GetGameErrorText, -16382, ""), "");
    EXPECT_EQ(Format(GetGameErrorText, -16382, static_cast<const char*>(nullptr)), "ERROR Error: ErrorString == NULL");
    EXPECT_EQ(Format(GetGameErrorText, -16383, "x"), Text("HUD_ERROR_NONSPECIFICERROR"));
}

TEST_F(HudFormat, LoadAndSaveErrorTexts)
{
    EXPECT_EQ(Format(GetLoadSaveErrorText, -3, ""), Text("HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE"));
    // A reason from the system is made into a sentence of its own: first letter raised, full stop
    // added. For -6 the text names an object instead, so it follows a colon and stays as it is.
    EXPECT_EQ(Format(GetLoadSaveErrorText, -3, "permission denied"),
              Text("HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE") + " Permission denied.");
    EXPECT_EQ(Format(GetLoadSaveErrorText, -6, "Birch fence"),
              Text("HUD_ERROR_LOADSAVE_SCENARIOUSESMISSINGPLUGINOBJECT") + ": Birch fence");
    // The status's other failures have words too: no number reaches the player.
    EXPECT_EQ(Format(GetLoadSaveErrorText, -9, ""), Text("HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE"));
    EXPECT_EQ(Format(GetLoadSaveErrorText, -10, "no space left on device"),
              Text("HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILEFORSAVE") + " No space left on device.");
    // Here the extra text is dropped and the number is shown in its place.
    EXPECT_EQ(Format(GetLoadSaveErrorText, -11, "x"), Text("HUD_ERROR_LOADSAVE_UNKNOWNERROR") + " -11");
}

// Why a park file could not be loaded or saved is told in the text table's
// words; the frame status carries them when the system gave no reason of its own.
TEST_F(HudFormat, AParkFilesFailureIsToldInTheTablesWords)
{
    // Several codes share one text, and -99, which none of the named rows covers, falls back to
    // the unfinished reason.
    const struct {
        int error;
        const char* key;
    } cases[] = {
        {kParkFileErrorBadFile, "HUD_ERROR_LOADSAVE_REASON_DAMAGED"},
        {kParkFileErrorObject, "HUD_ERROR_LOADSAVE_REASON_OBJECT"},
        {kParkFileErrorObjectGame, "HUD_ERROR_LOADSAVE_REASON_OBJECT"},
        {kParkFileErrorNoFile, "HUD_ERROR_LOADSAVE_REASON_UNREADABLE"},
        {kParkFileErrorNoFileLoad, "HUD_ERROR_LOADSAVE_REASON_UNREADABLE"},
        {kParkFileErrorWrite, "HUD_ERROR_LOADSAVE_REASON_UNWRITABLE"},
        {kParkFileErrorNewer, "HUD_ERROR_LOADSAVE_REASON_NEWER"},
        {-99, "HUD_ERROR_LOADSAVE_REASON_UNFINISHED"},
    };
    for (const auto& c : cases) {
        const std::string words = Text(c.key);
        // Guards the two comparisons below: if the lookup merely handed the key back, they could
        // agree without any real words behind them.
        EXPECT_NE(words, c.key) << c.key << ": the table holds it";
        EXPECT_EQ(ParkFileErrorShownText(c.error), words) << c.error;
        char status[512];
        ParkFileErrorTextCopy(c.error, status, sizeof status);
        // The last failure outlives a single test. When its code is the one asked for, the status
        // may carry that failure's own reason, so the table's words are expected only for other
        // codes.
        if (ParkFileLastFailure().error != c.error) { // else a load of another test left its own reason
            EXPECT_EQ(std::string(status), words) << c.error;
        }
    }
}

TEST_F(HudFormat, ColoursAndIndicesOutsideTheirTables)
{
    float rgba[4];
    // 31 is the last colour of this table. Components are bytes divided by 255, and the alpha is
    // 1.
    GetRemapColourRgba(31, rgba);
    EXPECT_FLOAT_EQ(rgba[0], 235.0f / 255.0f);
    EXPECT_FLOAT_EQ(rgba[3], 1.0f);
    GetTextColourRgba(5, rgba);
    EXPECT_FLOAT_EQ(rgba[2], 95.0f / 255.0f);
    GetMessageTextColourRgba(5, rgba);
    EXPECT_FLOAT_EQ(rgba[0], 231.0f / 255.0f);
    GetScenarioGroupColourRgba(10, rgba);
    EXPECT_FLOAT_EQ(rgba[1], 205.0f / 255.0f);
    // Just below the table, just above it and far outside: each must give the one fixed colour and
    // must not read beyond the table.
    for (int bad : {-1, 32, 1000}) {
        GetRemapColourRgba(bad, rgba);
        EXPECT_FLOAT_EQ(rgba[0], 35.0f / 255.0f) << bad;
        GetScenarioGroupColourRgba(bad, rgba);
        EXPECT_FLOAT_EQ(rgba[0], 47.0f / 255.0f) << bad;
    }
}

// The scenario list tints each group's column and badge with its colour,
// over a dark back: none of the colours is so dark that it vanishes there.
TEST_F(HudFormat, EveryScenarioGroupsColourReadsOnADarkBack)
{
    for (int group = 0; group < 11; ++group) {
        float rgba[4];
        GetScenarioGroupColourRgba(group, rgba);
        // The brightest component decides, so a pure deep colour passes as long as one channel
        // reaches 102 of 255. Group 10, with a green of 205, is well above that.
        EXPECT_GE(std::max({rgba[0], rgba[1], rgba[2]}), 0.4f) << group;
    }
}

namespace {
class HudFitText : public HudFormat {
protected:
    // The label can measure only once it has a font, and the resource manager that holds the font
    // set comes from the base's SetUp.
    void SetUp() override
    {
        HudFormat::SetUp();
        label = GUIText::Cast(engine->SpawnGUIText(0));
        label->SetFontTexture(g_pHudResourceManager->GetResourceSet(kHudSetFont));
    }
    // Measures at scale 0.65, the same as each call to FitTextToWidth below; with another scale
    // the widths would not compare. The result is in units four times finer than that function's
    // width, hence the division by 4 in the tests.
    float Width(const char* text)
    {
        float width = 0.0f;
        label->MeasureString(text, &width, nullptr, 0.65f, 0.65f);
        return width;
    }
    GUIText* label = nullptr;
};
} // namespace

TEST_F(HudFitText, ATextThatFitsIsLeftAlone)
{
    char text[64] = "Pinwheel";
    // A text that fits is not written to the label either, so the caller has to set it there.
    label->SetText("unchanged");
    FitTextToWidth(text, sizeof text, label, Width(text) / 4.0f + 4.0f, 0.65f, 0.65f);
    EXPECT_STREQ(text, "Pinwheel");
    EXPECT_STREQ(label->GetText(), "unchanged");
}

TEST_F(HudFitText, ALongTextEndsInDotsAndShowsThem)
{
    char text[64] = "Lantern Ghost Cars";
    // Room for the first word and a margin of 4. The cut drops the space after the word too, so
    // the dots follow it directly.
    const float width = Width("Lantern") / 4.0f + 4.0f;
    FitTextToWidth(text, sizeof text, label, width, 0.65f, 0.65f);
    EXPECT_STREQ(text, "Lantern...");
    EXPECT_STREQ(label->GetText(), "Lantern...");
}

// Whole characters go: a pound or euro sign or a degree sign is never split.
TEST_F(HudFitText, MultiByteCharactersAreCutWhole)
{
    for (const char* sign : {"£", "€", "°"}) {
        char text[64];
        std::snprintf(text, sizeof text, "12%s%s", sign, sign);
        // With room for one sign, "12££" must become "12£...". The pound and degree signs take two
        // bytes in UTF-8 and the euro three, so taking off single bytes could leave half a
        // character before the dots.
        std::string keep = std::string("12") + sign;
        FitTextToWidth(text, sizeof text, label, Width(keep.c_str()) / 4.0f + 4.0f, 0.65f, 0.65f);
        EXPECT_EQ(std::string(text), keep + "...") << sign;
    }
}

TEST_F(HudFitText, NothingLeftIsDotsAndASmallBufferKeepsItsEnd)
{
    char text[64] = "Tumbler Arm";
    FitTextToWidth(text, sizeof text, label, 4.0f, 0.65f, 0.65f);
    EXPECT_STREQ(text, "...");
    // Six bytes hold five characters and the zero. The width is slightly too small for the whole
    // text, and the three dots then leave room for just two letters, so "Sky C" becomes "Sk...".
    char tight[6] = "Sky C";   // the dots need room: more characters go
    FitTextToWidth(tight, sizeof tight, label, Width("Sky C") / 4.0f + 3.0f, 0.65f, 0.65f);
    EXPECT_STREQ(tight, "Sk...");
    // An empty text stays empty even at a width of 1, although the buffer could hold the dots.
    char empty[4] = "";
    FitTextToWidth(empty, sizeof empty, label, 1.0f, 0.65f, 0.65f);
    EXPECT_STREQ(empty, "");
}
