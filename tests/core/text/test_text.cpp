/*
 * Checks the path from a language file on disk to a text looked up by id, the table of
 * player-given names, and the conversions between UTF-8 and the 8-bit game encoding. The
 * `TextTest` cases put a file in place, call `LanguageLoad` and read back through `TextGetString`.
 * They share global state: the loaded language and its number, the object text slots, the user
 * strings in `g_ParkState` and `g_uErrorMessageId`. Order matters, since loading clears the object
 * slots and a loaded language blocks both a second load and a change of number. The `TextEncoding`
 * cases need no language and go through `Plain` and `Encoded`.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/byte_order.h"
#include "core/park_state.h"
#include "tests/core/text_test_env.h"
#include "tests/engine/log_capture.h"

namespace {

// Game encoding to UTF-8. The result is copied into the returned string before the local buffer
// goes, and is cut at 255 bytes.
std::string Plain(const char* text)
{
    char buffer[256];
    TextToPlain(text, buffer, sizeof buffer);
    return buffer;
}

// UTF-8 to the game encoding. Characters without an 8-bit form are lost, so `Plain(Encoded(x))`
// gives back `x` only when all its characters have one.
std::string Encoded(const char* utf8)
{
    char buffer[256];
    TextFromUtf8(utf8, buffer, sizeof buffer);
    return buffer;
}

} // namespace

// ---- The language file ----------------------------------------------------------------

TEST_F(TextTest, LoadsTheBuiltEnglishFile)
{
    // An assertion, because the lookups below would only repeat this failure if the file had not
    // loaded.
    ASSERT_TRUE(LoadBuiltEnglish());
    EXPECT_TRUE(LanguageIsLoaded());
    EXPECT_STREQ(TextGetString(kTextIdNameInUse, nullptr), "That name is already in use");
    EXPECT_STREQ(TextGetString(kTextIdListCaption, nullptr), "Choose");
    EXPECT_STREQ(TextGetString(0, nullptr), "");
    EXPECT_EQ(LanguageTextEntryGet(825)->attributes[0], 0);
    // The file holds 3493 texts, numbered 0 to 3492, so 3493 is the first number without an entry.
    EXPECT_EQ(LanguageTextEntryGet(3493), nullptr);

    // Every name of the pool is there, in order, and comes back as its UTF-8 source.
    const std::vector<std::string> pool = NamePool();
    // Must stop the test on a mismatch: the loop below indexes `pool` up to `kFirstNameCount`.
    ASSERT_EQ(pool.size(), static_cast<size_t>(kFirstNameCount));
    for (int i = 0; i < kFirstNameCount; ++i)
        EXPECT_EQ(Plain(LanguageFirstName(i)), pool[i]) << "first name " << i;
}

// Each case damages one thing in a good file, then expects a failed load, a log line naming the
// damage, and the error text in place of the real ones.
TEST_F(TextTest, DamagedFilesFallBackToTheErrorText)
{
    const std::vector<uint8_t> built = ReadBytes(BuiltEnglish());
    ASSERT_GT(built.size(), kLanguageTextAreaOffset);
    // Length of the text area. Offsets count from its start, so `area` itself is the smallest
    // offset that is out of range.
    const size_t area = built.size() - kLanguageTextAreaOffset;
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage; // null: no file at all
        const char* logged;
    };
    // The file opens with its length at byte 0 and the text count at byte 4; the index follows, 8
    // bytes a text, each entry starting with the text's offset. Text 100 is thus patched at 8 + 8
    // * 100 = 808. Cases that cut the file without correcting the length field fail on the length.
    const Case cases[] = {
        {"missing", nullptr, "English.lng is missing"},
        {"shorter than its index", [](auto& f) { f.resize(1000); }, "is too short (1000 bytes)"},
        {"one text fewer", [](auto& f) { StoreLe32(&f[4], 3492); }, "holds 3492 texts, not 3493"},
        {"count zero", [](auto& f) { StoreLe32(&f[4], 0); }, "holds 0 texts"},
        {"length past the end", [](auto& f) { StoreLe32(&f[0], LoadLe32(&f[0]) + 1); }, "gives its length"},
        {"cut short", [](auto& f) { f.resize(f.size() - 100); }, "gives its length"},
        {"no text area", [](auto& f) { StoreLe32(&f[0], kLanguageTextAreaOffset); }, "gives its length"},
        {"offset past the area", [area](auto& f) { StoreLe32(&f[8 + 8 * 100], area); }, "text 100 starts at"},
        {"huge offset", [](auto& f) { StoreLe32(&f[8 + 8 * 3492], 0xFFFFFFF0u); }, "text 3492 starts at"},
        {"last text without end",
         [area](auto& f) {
             // Starts the last text two bytes before the end and overwrites both bytes with
             // letters, so no zero is left to end it.
             StoreLe32(&f[8 + 8 * 3492], area - 2);
             f[f.size() - 1] = 'x';
             f[f.size() - 2] = 'y';
         },
         "the last text is not terminated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the file of the previous case, which the "missing" case would otherwise load.
        std::filesystem::remove(DataDir() / "English.lng");
        if (c.damage) {
            // A fresh copy for each case, so that damage does not add up.
            std::vector<uint8_t> file = built;
            c.damage(file);
            PutLanguageFile(file);
        }
        // Without this the next `LanguageLoad` would return at once, because even a failed load
        // counts as loaded.
        LanguageUnload();
        LogCapture log;
        EXPECT_FALSE(LanguageLoad());
        // After a failure the error text serves as the language, so callers still get a string to
        // show.
        EXPECT_TRUE(LanguageIsLoaded());
        EXPECT_TRUE(log.Contains("Language: English.lng"));
        EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines()[0]);
        // The first, a middle and the last text id. Attribute 19 followed by 0 marks the error
        // entry; the real entry 825 has 0 in front.
        for (int id : {0, 825, 3492}) {
            EXPECT_STREQ(TextGetString(static_cast<uint16_t>(id), nullptr), kTextLanguageFileError);
            EXPECT_EQ(LanguageTextEntryGet(id)->attributes[0], 19);
            EXPECT_EQ(LanguageTextEntryGet(id)->attributes[1], 0);
        }
        EXPECT_STREQ(TextGetString(0xA005, nullptr), " B."); // no pool: the initial alone
    }
}

TEST_F(TextTest, AShortNamePoolKeepsTheTexts)
{
    std::vector<uint8_t> file = ReadBytes(BuiltEnglish());
    file.resize(file.size() - 40); // the last names are lost
    // The length field must match the shortened file, or the load would fail on the length before
    // it reached the names.
    StoreLe32(&file[0], static_cast<uint32_t>(file.size()));
    // Ends the name that the cut left incomplete.
    file.back() = 0;
    PutLanguageFile(file);
    LogCapture log;
    EXPECT_TRUE(LanguageLoad());
    // Missing names are logged but do not fail the load: a lost name reads as empty and the
    // earlier ones stay intact.
    EXPECT_TRUE(log.Contains("of the 1024 first names"));
    EXPECT_STREQ(TextGetString(kTextIdNameInUse, nullptr), "That name is already in use");
    EXPECT_STREQ(LanguageFirstName(1023), "");
    EXPECT_EQ(Plain(LanguageFirstName(0)), NamePool()[0]);
}

TEST_F(TextTest, LoadsOnceAndKeepsItsLanguage)
{
    ASSERT_TRUE(LoadBuiltEnglish());
    // Three bytes could not pass as a language file, so success here means that the file was not
    // opened again.
    PutLanguageFile({1, 2, 3});
    EXPECT_TRUE(LanguageLoad()); // not read again
    EXPECT_STREQ(TextGetString(kTextIdNameInUse, nullptr), "That name is already in use");
    // Ignored while a language is loaded, so number and texts cannot drift apart.
    LanguageSet(3);
    EXPECT_EQ(LanguageGet(), 0);
}

TEST_F(TextTest, LanguageNumbers)
{
    // `number` is what is asked for and `taken` what `LanguageGet` then reports; numbers that are
    // not supported become 0.
    struct Case { int number; int taken; const char* file; const char* march; };
    // Number 13 is accepted although it reads the English file: only its own words, such as month
    // names, differ.
    const Case cases[] = {
        {0, 0, "English.lng", "March"},
        {1, 1, "American.lng", "March"},
        {2, 2, "French.lng", "mars"},
        {3, 3, "German.lng", "M\xE4rz"},
        {7, 7, "Swedish.lng", "mars"},
        {8, 0, "English.lng", "March"},
        {9, 0, "English.lng", "March"},
        {13, 13, "English.lng", "mar\xE7o"},
        {14, 0, "English.lng", "March"},
        {-1, 0, "English.lng", "March"},
    };
    // No language may be loaded during this loop, or `LanguageSet` would have no effect.
    for (const Case& c : cases) {
        LanguageSet(c.number);
        EXPECT_EQ(LanguageGet(), c.taken) << c.number;
        EXPECT_STREQ(LanguageFileName(), c.file) << c.number;
        // Months count from January here, so 2 is March. The month codes of the formatter count
        // from March instead.
        EXPECT_STREQ(LanguageMonthName(2), c.march) << c.number;
    }
    LanguageSet(13); // Portuguese months over the English texts
    EXPECT_TRUE(LoadBuiltEnglish());
    EXPECT_STREQ(TextGetString(kTextIdNameInUse, nullptr), "That name is already in use");
    EXPECT_STREQ(LanguageMonthName(0), "janeiro");
}

// ---- Text ids -----------------------------------------------------------------------------

TEST_F(TextTest, IdRanges)
{
    // Loads first, because loading would clear the object texts set below.
    ASSERT_TRUE(LoadBuiltEnglish());
    std::strcpy(g_ParkState.park.userStrings.names[0], "Slot Zero");
    std::strcpy(g_ParkState.park.userStrings.names[5], "Slot Five");
    std::strcpy(g_ParkState.park.userStrings.names[1023], "Last Slot");
    TextSetObjectString(kTextIdObjectFirst + 1, "Wooden Roller Coaster");
    TextSetObjectString(kTextIdObjectLast, "Last object");
    // The pool is UTF-8 while `TextGetString` returns the 8-bit encoding, so the expected names
    // are converted.
    const std::string sixth = Encoded(NamePool()[5].c_str());
    const std::string last = Encoded(NamePool()[1023].c_str());

    struct Case { uint32_t id; const char* text; size_t advance; }; // text null: the id has no text
    // For 0x8000 to 0x9FFF the low ten bits pick the slot and bits 10-11 count the 16-bit
    // arguments to skip. 0x87FF is slot 1023 with one argument skipped, so the cursor moves 2
    // bytes. Ids from 0xA000 are generated names and take 4 bytes.
    const Case cases[] = {
        {825, "That name is already in use", 0},
        {3492, "This is not available yet", 0},
        {3493, kTextNull, 0},
        {3508, kTextNull, 0},
        {3509, nullptr, 0},                   // an empty object slot
        {3510, "Wooden Roller Coaster", 0},
        {4487, "Last object", 0},
        {4488, kTextNull, 0},
        {0x7FFF, kTextNull, 0},
        {0x8000, "Slot Zero", 0},
        {0x8C05, "Slot Five", 6},             // bits 10-11: skip three 16-bit arguments
        {0x87FF, "Last Slot", 2},
        {0x9000, "Slot Zero", 0},
        {0xA005, nullptr, 4},                 // generated: checked below
        {0xFFFF, nullptr, 4},
    };
    for (const Case& c : cases) {
        // A new cursor for each id, so that `position` shows what this lookup alone consumed.
        TextArgCursor cursor = TextArgsBegin(nullptr);
        const char* text = TextGetString(static_cast<uint16_t>(c.id), &cursor);
        EXPECT_EQ(cursor.position, c.advance) << c.id;
        if (c.id >= 0xA000)
            continue;
        // A null result, for an empty slot, is told apart from `kTextNull`, which ids outside the
        // ranges give.
        if (c.text == nullptr)
            EXPECT_EQ(text, nullptr) << c.id;
        else
            EXPECT_STREQ(text, c.text) << c.id;
    }
    // The sixth first name, a blank, the initial ((id >> 10) + 24) & 15 and ".".
    EXPECT_EQ(std::string(TextGetString(0xA005, nullptr)), sixth + " B.");
    EXPECT_EQ(std::string(TextGetString(0xFFFF, nullptr)), last + " K.");
    EXPECT_EQ(std::string(TextGetString(0xA405, nullptr)), sixth + " C.");
}

TEST_F(TextTest, ObjectTexts)
{
    TextSetObjectString(kTextIdObjectFirst, "Swings");
    // One id below and one above the object range: both are dropped without touching a slot.
    TextSetObjectString(kTextIdObjectFirst - 1, "ignored");
    TextSetObjectString(kTextIdObjectLast + 1, "ignored");
    EXPECT_STREQ(TextGetString(kTextIdObjectFirst, nullptr), "Swings");
    EXPECT_STREQ(TextGetString(kTextIdObjectFirst - 1, nullptr), kTextNull);
    EXPECT_STREQ(TextGetString(kTextIdObjectLast + 1, nullptr), kTextNull);
    ObjectStringFree(kTextIdObjectFirst);
    // A freed slot gives null, unlike the ids outside the range just above.
    EXPECT_EQ(TextGetString(kTextIdObjectFirst, nullptr), nullptr);

    TextSetObjectString(kTextIdObjectFirst, "Swings");
    ASSERT_TRUE(LoadBuiltEnglish()); // loading clears the object slots
    EXPECT_EQ(TextGetString(kTextIdObjectFirst, nullptr), nullptr);
}

// ---- Player-given names ---------------------------------------------------------------------

TEST_F(TextTest, UserStringsTakeTheLastFreeSlotAndRefuseDuplicates)
{
    const UserStringTable& table = g_ParkState.park.userStrings;
    // Slots are searched from the top, so the first name lands in slot 1023, id 0x8000 + 0x3FF.
    EXPECT_EQ(UserStringAllocate("Wild Mouse", 0), 0x83FF);
    EXPECT_STREQ(table.names[1023], "Wild Mouse");
    EXPECT_EQ(g_uErrorMessageId, 0xFFFF);

    EXPECT_EQ(UserStringAllocate("Wild Mouse", 0), kTextIdInvalid);
    // The refusal leaves its reason in the global error id; after the success above that id read
    // 0xFFFF.
    EXPECT_EQ(g_uErrorMessageId, kTextIdNameInUse);
    EXPECT_EQ(UserStringAllocate("Wild Mouse", kUserStringAllowDuplicate), 0x83FE);

    // Flag 4 asks formatting to skip two 16-bit arguments before the name.
    const uint16_t skipping = UserStringAllocate("Log Flume", 4);
    // 4 << 9 is 0x800, which puts the value 2 in bits 10-11. With slot 1021 the id is 0x8BFD, and
    // looking it up moves the cursor by two 16-bit arguments.
    EXPECT_EQ(skipping, 0x8000 + (1021 | 4 << 9));
    TextArgCursor cursor = TextArgsBegin(nullptr);
    EXPECT_STREQ(TextGetString(skipping, &cursor), "Log Flume");
    EXPECT_EQ(cursor.position, 4u);

    const std::string longName(40, 'x');
    const uint16_t cut = UserStringAllocate(longName.c_str(), 0);
    // A slot has 32 bytes, so 31 characters remain beside the terminator.
    EXPECT_EQ(std::strlen(TextGetString(cut, nullptr)), 31u);

    UserStringFree(0x83FF);
    EXPECT_EQ(table.names[1023][0], 0);
    // The id still carries its skip bits; freeing goes by the slot number alone and clears slot
    // 1021.
    UserStringFree(skipping);
    EXPECT_EQ(table.names[1021][0], 0);
    // Slot 3 is what 0x9003 would hit if only its low ten bits were looked at.
    std::strcpy(g_ParkState.park.userStrings.names[3], "Kept");
    UserStringFree(0x9003); // outside 0x8000-0x8FFF: left alone
    UserStringFree(0x7FFF);
    EXPECT_STREQ(table.names[3], "Kept");
    EXPECT_EQ(UserStringAllocate("Wild Mouse II", 0), 0x83FF); // free again
}

TEST_F(TextTest, UserStringsRefuseWhenFull)
{
    // The names must differ, since a duplicate would be refused before the table is full.
    for (int i = 0; i < 1024; ++i)
        ASSERT_NE(UserStringAllocate(("Ride " + std::to_string(i)).c_str(), 0), kTextIdInvalid) << i;
    EXPECT_EQ(UserStringAllocate("One more", 0), kTextIdInvalid);
    EXPECT_EQ(g_uErrorMessageId, kTextIdTooManyNames);
    // Allowing duplicates does not help when no slot is free.
    EXPECT_EQ(UserStringAllocate("One more", kUserStringAllowDuplicate), kTextIdInvalid);

    UserStringsClear();
    for (const auto& name : g_ParkState.park.userStrings.names)
        ASSERT_EQ(name[0], 0);
    EXPECT_EQ(UserStringAllocate("One more", 0), 0x83FF);
}

TEST_F(TextTest, AnUnterminatedSlotIsReadAsItsThirtyTwoBytes)
{
    ASSERT_TRUE(LoadBuiltEnglish());
    // The last slot of the table, so a read that ran on past its 32 bytes would leave the table
    // altogether. The output buffer is larger than 32, so its capacity is not what stops the text.
    std::memset(g_ParkState.park.userStrings.names[1023], 'A', 32); // as a damaged park file might hold it
    char text[64];
    TextFormat(0x83FF, text, sizeof text, nullptr);
    EXPECT_EQ(std::string(text), std::string(32, 'A'));
}

// ---- Encodings ----------------------------------------------------------------------------------

TEST(TextEncoding, Utf8IntoTheEightBitEncoding)
{
    struct Case { const char* utf8; std::string encoded; };
    const Case cases[] = {
        {"Ñandú", ByteText({209, 'a', 'n', 'd', 250})},
        {"£5 €3 ©", ByteText({163, '5', ' ', 181, '3', ' ', 169})},
        {"Plain {text}", "Plain {text"},         // "}" is a format code
        {"a—b", "ab"},                            // no 8-bit form: the whole character goes, not the "b"
        {"Fun😀Ride", "FunRide"},
        {"ÅÐ!", "!"},
        {"Pipe|Line~", "PipeLine"},               // would read arguments
        {"two\nlines\tand tab", "two" + ByteText({5}) + "linesand tab"},
        {"cut \xC3", "cut "},                     // a sequence cut off by the end
        {"stray \x80\xBFx", "stray x"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Encoded(c.utf8), c.encoded) << c.utf8;

    // Filled beforehand so that an emptied buffer can be told from an untouched one when the input
    // is null.
    char buffer[4] = "zzz";
    TextFromUtf8(nullptr, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
    TextFromUtf8("éééé", buffer, sizeof buffer);
    // Each é becomes the single byte 233, so three of the four fit beside the terminator.
    EXPECT_EQ(std::string(buffer), ByteText({233, 233, 233}));
    TextFromUtf8("abc", buffer, 1);
    EXPECT_STREQ(buffer, "");
}

TEST(TextEncoding, EightBitIntoUtf8)
{
    struct Case { std::string text; const char* utf8; };
    const Case cases[] = {
        {ByteText({209, 'a', 'n', 'd', 250}), "Ñandú"},
        {"say " + ByteText({180}) + "hi" + ByteText({180}), "say \"hi\""},
        {"one" + ByteText({5}) + "two", "one\ntwo"},
        {ByteText({145}) + "red" + ByteText({7}) + "big", "redbig"},     // colour and font codes dropped
        {"a" + ByteText({1, 'Z'}) + "b" + ByteText({23, 'Q', 'R', 'S', 'T'}) + "c", "abc"}, // and a control's own bytes
        {ByteText({197, 181, 160, 200}), "å€È"},
        {"{|}~", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Plain(c.text.c_str()), c.utf8) << c.utf8;

    // The first é fills two bytes; a second would need 5 with the terminator.
    char buffer[4];
    TextToPlain("\xE9\xE9\xE9", buffer, sizeof buffer); // "é" is two bytes: the second does not fit whole
    EXPECT_STREQ(buffer, "é");
    // Byte 181 is the euro sign, three bytes in UTF-8. Capacity 3 has room for two and the
    // terminator, so nothing is written.
    TextToPlain("\xB5", buffer, 3);
    EXPECT_STREQ(buffer, "");
    TextToPlain(ByteText({23, 1, 2}).c_str(), buffer, sizeof buffer); // cut short: no reading past the end
    EXPECT_STREQ(buffer, "");
}

TEST(TextEncoding, AccentedNamesComeBack)
{
    for (const char* name : {"José Núñez", "Zoë", "François Gaël", "Jürgen Müller", "Ñandú", "Begoña Íñiguez",
                             "Øyvind", "Ángel Ó Sé", "£€©"}) {
        const std::string encoded = Encoded(name);
        // Handled apart because the lost letter makes a round trip impossible.
        if (std::strcmp(name, "Øyvind") == 0) {
            EXPECT_EQ(encoded, "yvind"); // Ø has no 8-bit form
            continue;
        }
        EXPECT_EQ(Plain(encoded.c_str()), name);
    }
}
