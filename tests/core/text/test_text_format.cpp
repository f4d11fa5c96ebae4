/*
 * Checks how a text with format codes and a record of argument bytes becomes finished text, in the
 * 8-bit encoding or UTF-8, along with upper case, colour lookup and comparison. The formatter
 * takes text ids, so `Format` and `ToBuffer` put the text under test in an object slot, pack
 * `Args` into a record and call it with a chosen capacity. The results also depend on the global
 * language number and on `g_ConfigRecord`. Tests that need the English file load it before filling
 * slots, because loading clears them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/base/config.h"
#include "core/park/news.h"
#include "core/park_state.h"
#include "tests/core/text_test_env.h"
#include "tests/engine/log_capture.h"

namespace {

// Argument bytes, little-endian, in the order the codes read them.
struct Args {
    // Grows without limit; `Record` does the cutting to the size of the real record.
    std::vector<uint8_t> bytes;
    // Keeps the low 16 bits of `value`, low byte first, and returns the object so that calls can
    // be chained in reading order.
    Args& U16(uint32_t value)
    {
        bytes.push_back(static_cast<uint8_t>(value));
        bytes.push_back(static_cast<uint8_t>(value >> 8));
        return *this;
    }
    // Low half first, so 0x11223344 is stored as 44 33 22 11.
    Args& U32(uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
    TextFormatArgs Record() const
    {
        // Zeroed, so that arguments a case does not supply read as 0.
        TextFormatArgs record{};
        // The empty case is skipped because `data()` may then be null, which `memcpy` does not
        // allow. Bytes beyond the record are dropped.
        if (!bytes.empty())
            std::memcpy(record.bytes, bytes.data(), std::min(bytes.size(), sizeof record.bytes));
        return record;
    }
};

// The slot after it, `kSlot + 1`, serves for nested and second texts; the helpers overwrite
// `kSlot` on each call.
constexpr uint16_t kSlot = kTextIdObjectFirst; // the texts under test are put in object slots

} // namespace

class TextFormatTest : public TextTest {
protected:
    // Formats an 8-bit text with the given arguments into a buffer of the given capacity.
    static std::string Format(const std::string& text, const Args& args = {}, size_t capacity = 256)
    {
        // Passed as a C string, so a zero byte inside `text` would end it there.
        TextSetObjectString(kSlot, text.c_str());
        const TextFormatArgs record = args.Record();
        // Eight spare bytes beyond the capacity, all '#', so that a write too far stays inside the
        // vector and shows up as a string that is too long.
        std::vector<char> buffer(capacity + 8, '#');
        TextFormat(kSlot, buffer.data(), capacity, &record);
        EXPECT_LT(std::strlen(buffer.data()), std::max<size_t>(capacity, 1)) << "wrote past the capacity";
        return buffer.data();
    }

    // As `Format`, but through `TextFormatToBuffer`, whose result is UTF-8 without leading blanks.
    static std::string ToBuffer(const std::string& text, size_t capacity, const Args& args = {})
    {
        TextSetObjectString(kSlot, text.c_str());
        const TextFormatArgs record = args.Record();
        std::vector<char> buffer(capacity + 8, '#');
        TextFormatToBuffer(buffer.data(), capacity, kSlot, &record);
        return buffer.data();
    }
};

TEST_F(TextFormatTest, CodesAndTheirArguments)
{
    // The nested text reads its number from the arguments left after the code that named it: in
    // that case 42 follows the 2-byte id.
    TextSetObjectString(kSlot + 1, ByteText({'<', 127, '>'}).c_str());
    struct Case { std::string text; Args args; std::string expected; };
    // Code 133 splits a month count into years of 8 months, March to October: 25 is 3 full years
    // and 1 month, hence "April, Year 4". Code 137 steps back 2 bytes, 136 skips 2 and 141 skips
    // 4. Colour, font and position codes pass through together with their own bytes, even where
    // these look like letters.
    const Case cases[] = {
        {"Plain text 123", {}, "Plain text 123"},
        {ByteText({124}), Args().U32(0), "0"},
        {ByteText({124}), Args().U32(4294967295u), "4294967295"},
        {ByteText({125}), Args().U32(1234567), "12,345.67"},
        {ByteText({125}), Args().U32(5), "0.05"},
        {ByteText({125}), Args().U32(100000), "1,000.00"},
        {ByteText({125}), Args().U32(4294967295u), "42,949,672.95"},
        {ByteText({126}), Args().U16(1234), "1,234"},
        {ByteText({126}), Args().U16(999), "999"},
        {ByteText({126}), Args().U16(12345), "12,345"},
        {ByteText({126}), Args().U16(0), "0"},
        {ByteText({127}), Args().U16(65535), "65535"},
        {ByteText({127, ' ', 137, 127}), Args().U16(7), "7 7"},              // read the same argument twice
        {ByteText({136, 127}), Args().U16(1).U16(2), "2"},
        {ByteText({141, 127}), Args().U32(99).U16(3), "3"},
        {ByteText({134}), Args().U16(0), "March"},
        {ByteText({134}), Args().U16(7), "October"},
        {ByteText({133}), Args().U16(25), "April, Year 4"},
        {ByteText({133}), Args().U16(0), "March, Year 1"},
        {ByteText({133, ' ', 127}), Args().U16(8).U16(5), "March, Year 2 5"}, // the date takes 2 bytes only
        {ByteText({135}), Args().U16(100), "100mph"},
        {ByteText({135}), Args().U16(12345), "12,345mph"},
        {ByteText({130, '!'}), Args().U16(kSlot + 1).U16(42), "<42>!"},       // nested on the same arguments
        {ByteText({131, 132, 138, 139, 156, 157, 158}) + "x", {}, "x"},
        {ByteText({142, 'a', 155, 1, 200, 'b', 17, 3, 4, 23, 1, 2, 3, 4, 5, 9, 159}),
         {}, ByteText({142, 'a', 155, 1, 200, 'b', 17, 3, 4, 23, 1, 2, 3, 4, 5, 9, 159})},
        {ByteText({180, 'q', 180}), {}, "\"q\""},
        {ByteText({160, 161, 163, 165, 166, 174, 179, 181, 190, 191, 233}), {}, ByteText({161, 166, 174, 179, 191, 233})},
        {"cut" + ByteText({23, 1, 2}), {}, "cut"},                                 // a control cut short is dropped
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.text, c.args), c.expected) << "text: " << c.text;
}

TEST_F(TextFormatTest, ArgumentsBeyondTheRecordReadAsZero)
{
    Args all;
    // Sixteen 32-bit values are 64 bytes of arguments; the seventeenth code below finds nothing
    // left.
    for (int i = 0; i < 16; ++i)
        all.U32(4294967295u);
    std::string text;
    for (int i = 0; i < 17; ++i)
        text += ByteText({124, ' '});
    std::string expected;
    for (int i = 0; i < 16; ++i)
        expected += "4294967295 ";
    EXPECT_EQ(Format(text, all, 512), expected + "0 ");
    EXPECT_EQ(Format(ByteText({137, 137, 127}), Args().U16(6)), "6"); // stepping back stops at the start
}

TEST_F(TextFormatTest, SpeedsFollowTheUnitsAndTheLanguage)
{
    struct Case { int language; int metric; uint16_t speed; const char* expected; };
    // Converted speeds lose their fraction: 100 mph is about 160.9 km/h and prints as 160. The
    // largest input, 65535, gives 105,470, so the result needs more than 16 bits. The unit's
    // wording follows the language, the conversion follows the setting.
    const Case cases[] = {
        {0, 0, 100, "100mph"},
        {0, 1, 100, "160km/h"},
        {0, 1, 10000, "16,093km/h"},
        {0, 1, 65535, "105,470km/h"},
        {2, 0, 50, "50miles/h"},
        {6, 1, 100, "160kmu"},
    };
    for (const Case& c : cases) {
        // Takes effect only while no language file is loaded.
        LanguageSet(c.language);
        g_ConfigRecord.distanceUnit = static_cast<uint8_t>(c.metric);
        EXPECT_EQ(Format(ByteText({135}), Args().U16(c.speed)), c.expected) << c.language << " " << c.metric;
    }
}

TEST_F(TextFormatTest, DatesFollowTheLanguage)
{
    struct Case { int language; const char* expected; };
    // The French word uses an octal escape because the "e" after it would be read as part of a
    // hexadecimal one.
    const Case cases[] = {
        {0, "April, Year 4"},
        {2, "avril, Ann\351e 4"},
        {3, "April, Jahr 4"},
        {4, "abril, A\xF1o 4"},
        {6, "april, jaar 4"},
        {7, "april, \xC5r 4"},
        {13, "abril, Ano 4"},
    };
    for (const Case& c : cases) {
        LanguageSet(c.language);
        EXPECT_EQ(Format(ByteText({133}), Args().U16(25)), c.expected) << c.language;
    }
}

// Without a HUD to format them the core writes the amounts itself, in the
// player's currency (they once came out empty, and so were saved in the
// park's news); a length still prints nothing. The codes take their
// arguments: 4, 4 and 2 bytes.
TEST_F(TextFormatTest, WithoutAHudMoneyIsFormattedByTheCoreAndLengthsPrintNothing)
{
    struct Case {
        int currency;
        const char* expected;
    };
    // Amounts are in tenths: 12345 prints as $1,234.50 through code 128, and 678 as $67 through
    // code 129, which drops the fraction.
    const Case cases[] = {{1, "[$1,234.50][$67][]77"}, {2, "[1,234.50F][67F][]77"}, {4, "[Y123,450][Y670][]77"}};
    // The configuration is global and outlives the test, so the player's currency is put back at
    // the end.
    const uint8_t saved = g_ConfigRecord.currency;
    for (const Case& c : cases) {
        g_ConfigRecord.currency = static_cast<uint8_t>(c.currency);
        // The closing 77 is the real check on argument use: it prints only if the three codes
        // consumed 4, 4 and 2 bytes, including the length that shows nothing.
        EXPECT_EQ(Format("[" + ByteText({128}) + "][" + ByteText({129}) + "][" + ByteText({140}) + "]" + ByteText({127}),
                         Args().U32(12345).U32(678).U16(12).U16(77)),
                  c.expected)
            << c.currency;
    }
    g_ConfigRecord.currency = saved;
}

// The news of a met objective, made without a HUD (as a headless run makes
// it), keeps its company value in the text the park saves.
TEST_F(TextFormatTest, ANewsItemMadeWithoutAHudKeepsItsAmount)
{
    ASSERT_TRUE(LoadBuiltEnglish());
    const uint8_t saved = g_ConfigRecord.currency;
    g_ConfigRecord.currency = 1;
    // Empties the queue, so that the new item is found at index 0.
    NewsReset();
    // Must be set before `NewsItemAdd`, which formats the text from these shared arguments. 123450
    // tenths are the $12,345 expected below.
    TextArgsSetInt32(g_aTextArgs, 0, 123450);
    NewsItemAdd(kNewsTypeLocation, kTextNewsObjectiveMet, 0);
    const std::string text = g_ParkState.park.newsQueue[0].text + 1;   // after the highlight byte
    EXPECT_NE(text.find("with a company value of $12,345!"), std::string::npos) << text;
    NewsReset();
    g_ConfigRecord.currency = saved;
}

TEST_F(TextFormatTest, NamesInsideTexts)
{
    // Has to come first: loading afterwards would wipe the object slots used here.
    ASSERT_TRUE(LoadBuiltEnglish());
    const uint16_t ride = UserStringAllocate("Thunder Run", 0);
    const std::string person = NamePool()[5];
    // "{STRINGID} rides {STRINGID}": a generated person name takes 4 argument bytes.
    TextSetObjectString(kSlot + 1, (ByteText({130}) + " rides " + ByteText({130})).c_str());
    // The outer code takes the id of the nested text, then 0xA005 is the person. The 4 bytes of
    // 0xDEADBEEF are skipped by the generated name; if they were not, the second code would take
    // part of them as the ride's id.
    EXPECT_EQ(Format(ByteText({130}), Args().U16(kSlot + 1).U16(0xA005).U32(0xDEADBEEF).U16(ride)),
              person + " B. rides Thunder Run");
    // The English texts of the game read the same way.
    TextFormatArgs args{};
    TextArgsSetUInt16(args, 0, ride);
    char text[64];
    // A text of the real file, with the ride's name id as its first argument.
    TextFormat(1171, text, sizeof text, &args);
    EXPECT_STREQ(text, "Thunder Run - Closed");
}

TEST_F(TextFormatTest, ATextThatNamesItselfStops)
{
    Args self;
    // Each level consumes one id, so the record is filled with the same one to keep the nesting
    // going until the limit stops it.
    for (int i = 0; i < 32; ++i)
        self.U16(kSlot);
    LogCapture log;
    // The outer text and 16 nested ones print one x each, which makes 17.
    EXPECT_EQ(Format("x" + ByteText({130}), self), std::string(17, 'x'));
    EXPECT_TRUE(log.Contains("TextFormat: text 3509 nests deeper than 16 texts"));
}

TEST_F(TextFormatTest, OutputStopsAtTheCapacityOnAWholeCharacter)
{
    struct Case { std::string text; Args args; size_t capacity; std::string expected; };
    // Capacity includes the terminator, so 4 leaves room for "Hel". Output ends at the first piece
    // that does not fit: in the fourth case "c" alone would still have fitted after "ab", but it
    // is not written. A date has no such protection and may be cut in the middle, as in "aMarch,
    // ".
    const Case cases[] = {
        {"Hello", {}, 4, "Hel"},
        {"Hello", {}, 6, "Hello"},
        {"Hello", {}, 1, ""},
        {"ab" + ByteText({1, 9}) + "c", {}, 4, "ab"},              // a control and its byte go together
        {"ab" + ByteText({1, 9}) + "c", {}, 5, "ab" + ByteText({1, 9})},
        {ByteText({23, 1, 2, 3, 4}), {}, 5, ""},
        {ByteText({23, 1, 2, 3, 4}) + "z", {}, 6, ByteText({23, 1, 2, 3, 4})},
        {ByteText({124}) + "tail", Args().U32(42), 3, "42"},
        {"a" + ByteText({133}), Args().U16(0), 9, "aMarch, "},
        {ByteText({130}) + "!", Args().U16(kSlot + 1), 4, "<>1"}, // a full output stops the outer text too
    };
    // Set once before the loop, since `Format` replaces only `kSlot`.
    TextSetObjectString(kSlot + 1, "<>123");
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.text, c.args, c.capacity), c.expected) << c.capacity;

    // With capacity 0 not even a terminator may be written.
    char untouched[2] = "#";
    TextFormat(kSlot, untouched, 0, nullptr);
    EXPECT_STREQ(untouched, "#");
    // A null buffer must be tolerated whatever capacity is given; returning at all is the check.
    TextFormat(kSlot, nullptr, 10, nullptr);
}

TEST_F(TextFormatTest, ToBufferCutsOnAUtf8CharacterAndDropsLeadingBlanks)
{
    struct Case { std::string text; size_t capacity; const char* expected; };
    // "Café" needs 6 bytes: three letters, two for the é and the terminator. With 5 the é is left
    // out whole.
    const Case cases[] = {
        {"Caf\xE9", 6, "Café"},
        {"Caf\xE9", 5, "Caf"},                 // "é" is two bytes: never half of it
        {"\xE9\xE9", 4, "é"},
        {"   Indented", 32, "Indented"},
        {"x", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToBuffer(c.text, c.capacity), c.expected) << c.capacity;
}

TEST_F(TextFormatTest, Utf8KeepsPrintableTextAndLetters)
{
    // Colour codes, the line break, code 123 and the control 1 with its "Q" all vanish, while 180
    // becomes a plain quotation mark.
    TextSetObjectString(kSlot, ("A" + ByteText({142}) + "B" + ByteText({180, 5, 123}) + "C" +
                                ByteText({233, 163, 181, 169, 160, 157, 1, 'Q', 200}))
                                   .c_str());
    // 163 and 181 are among the signs that 8-bit formatting drops.
    EXPECT_STREQ(TextFormatToUtf8(kSlot), "AB\"Cé©È");
    // The result is shared: the next call replaces it.
    TextSetObjectString(kSlot + 1, "next");
    // Holds the pointer, not a copy, which is why it reads "next" after the second call. Callers
    // that keep a result must copy it.
    const char* first = TextFormatToUtf8(kSlot);
    EXPECT_STREQ(TextFormatToUtf8(kSlot + 1), "next");
    EXPECT_STREQ(first, "next");
}

TEST_F(TextFormatTest, LongestTextFitsTheSharedBuffers)
{
    // Longer than the 8-bit buffer and made of characters that double in UTF-8, the worst case for
    // both buffers.
    TextSetObjectString(kSlot, std::string(600, '\xE9').c_str());
    const char* utf8 = TextFormatToUtf8(kSlot);
    // The 8-bit step keeps `kTextBufferSize - 1` characters, each two bytes in UTF-8, so the UTF-8
    // buffer must hold twice that and a terminator.
    EXPECT_EQ(std::strlen(utf8), (kTextBufferSize - 1) * 2);
    EXPECT_EQ(std::strlen(g_szTextBuffer), kTextBufferSize - 1);
}

TEST_F(TextFormatTest, UpperCase)
{
    // Accented letters drop by 32, as 233 to 201, but 247 and 255 have no capital in this encoding
    // and stay. The bytes after controls 1 and 23 are parameters that happen to look like letters;
    // changing them would alter the control.
    const std::string text = "abc z" + ByteText({224, 233, 246, 247, 248, 252, 255, 1, 'a', 23, 'a', 'b', 'c', 'd'}) + "q";
    const std::string upper = "ABC Z" + ByteText({192, 201, 214, 247, 216, 220, 255, 1, 'a', 23, 'a', 'b', 'c', 'd'}) + "Q";
    TextSetObjectString(kSlot, text.c_str());
    char buffer[64];
    TextFormatUpper(kSlot, buffer, sizeof buffer, nullptr);
    EXPECT_EQ(std::string(buffer), upper);

    // Follows the banner setting: the text is unchanged until upper case is switched on below.
    TextFormatBanner(kSlot, buffer, sizeof buffer, nullptr);
    EXPECT_EQ(std::string(buffer), text);
    ConfigSetUppercaseBanners(true);
    TextFormatBanner(kSlot, buffer, sizeof buffer, nullptr);
    EXPECT_EQ(std::string(buffer), upper);
}

TEST_F(TextFormatTest, TitleAndMessage)
{
    TextSetObjectString(kSlot, "Can't build this here");
    TextSetObjectString(kSlot + 1, "Too high");
    struct Case { uint16_t title; uint16_t message; size_t capacity; const char* expected; };
    // The title has 21 characters. Capacity 23 would leave room for the line break but no letter
    // of the message, so the break is left out too; at 24 one letter fits. An invalid id on either
    // side drops that part and the break.
    const Case cases[] = {
        {kSlot, kSlot + 1, 64, "Can't build this here\nToo high"},
        {kTextIdInvalid, kSlot + 1, 64, "Too high"},
        {kSlot, kTextIdInvalid, 64, "Can't build this here"},
        {kTextIdInvalid, kTextIdInvalid, 64, ""},
        {kSlot, kSlot + 1, 23, "Can't build this here"},        // 2 bytes left: no line break
        {kSlot, kSlot + 1, 24, "Can't build this here\nT"},
        {kSlot, kSlot + 1, 25, "Can't build this here\nTo"},
        {kSlot, kSlot + 1, 10, "Can't bui"},
    };
    for (const Case& c : cases) {
        char buffer[80];
        // Filled so that a missing terminator shows up as stray '#' characters.
        std::memset(buffer, '#', sizeof buffer);
        TextFormatTitleAndMessage(c.title, c.message, buffer, c.capacity);
        EXPECT_STREQ(buffer, c.expected) << c.capacity;
    }
}

TEST(TextColour, FirstColourCode)
{
    struct Case { std::string text; int colour; };
    // The index is the code less 142, so 155 gives 13. The first colour code decides, and a text
    // without one gives 1.
    const Case cases[] = {
        {"", 1},
        {"abc", 1},
        {ByteText({142}), 0},
        {"a" + ByteText({143}) + "b", 1},
        {ByteText({144}), 2},
        {ByteText({155, 142}), 13},
        {ByteText({1, 142, 'x', 145}), 3}, // a control's byte is not a colour
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextGetColourIndex(c.text.c_str()), c.colour) << c.colour;
    EXPECT_EQ(TextGetColourIndex(nullptr), 1);
}

TEST(TextComparison, PlainNoCaseAndNatural)
{
    struct Case { const char* a; const char* b; int plain; int noCase; int natural; };
    // Natural order ignores case and compares runs of digits by value, so 9 comes before 10 and
    // 007 equals 7. The two longest numbers have 20 and 21 digits, too many for a 64-bit integer,
    // so the runs cannot simply be converted.
    const Case cases[] = {
        {"Park 9", "Park 10", 1, 1, -1},
        {"Park 10", "Park 9", -1, -1, 1},
        {"abc", "ABC", 1, 0, 0},
        {"abc", "abd", -1, -1, -1},
        {"", "a", -1, -1, -1},
        {"same", "same", 0, 0, 0},
        {"\xE9", "a", -1, -1, -1},           // signed: 233 sorts before ASCII
        {"Ride 007", "Ride 7", -1, -1, 0},
        {"x2y", "x10", 1, 1, -1},
        {"a1", "ab", -1, -1, -1},            // a digit against a letter: as characters
        {"Guest 99999999999999999999", "Guest 100000000000000000000", 1, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextCompare(c.a, c.b), c.plain) << c.a << " / " << c.b;
        EXPECT_EQ(TextCompareNoCase(c.a, c.b), c.noCase) << c.a << " / " << c.b;
        EXPECT_EQ(TextCompareNatural(c.a, c.b), c.natural) << c.a << " / " << c.b;
    }
    // A null text compares as an empty one.
    EXPECT_EQ(TextCompare(nullptr, ""), 0);
}
