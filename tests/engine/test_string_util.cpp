/*
 * Checks the UTF-8, split, replace, tokenize and path functions against tables of inputs or short
 * call sequences. The tests share no state and can run in any order. A decode is judged by its
 * value, its length and the lines a LogCapture holds, the other functions by their results alone.
 * Table loops attach the input or the expected message to most checks, so that a failure names its
 * row.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Shared/BrannicEngine2/StringUtil.h"
#include "log_capture.h"

TEST(Utf8, DecodeCases)
{
    struct Case { const char* bytes; uint32_t value; int length; const char* log; };
    // The length counts the bytes taken, on errors too: E2 announces three bytes, the third is
    // 'A', so two are taken and 'A' is left. The literal is split there because \x82A would read
    // as one escape.
    const Case cases[] = {
        {"A", 'A', 1, nullptr},
        {"\xC3\xA9", 0xE9, 2, nullptr},
        {"\xE2\x82\xAC", 0x20AC, 3, nullptr},
        {"\xF0\x9F\x8E\xA2", 0x1F3A2, 4, nullptr},
        {"\xC3", 0, 1, "UTF8 Decode Error. Premature End of string reached!"},
        {"\x80", 0, 1, "UTF8 Decode Error. Start Byte is type 6"},
        {"\xFF", 0, 1, "UTF8 Decode Error. Start Byte is type 7"},
        {"\xE2\x82" "A", 0, 2, "UTF8 Decode Error. MultiByte Continuation Byte missing!"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // No row expects -1, so a decoder that never sets the length fails.
        int length = -1;
        EXPECT_EQ(Utf8DecodeChar(c.bytes, length), c.value) << c.bytes;
        EXPECT_EQ(length, c.length) << c.bytes;
        if (c.log != nullptr)
            EXPECT_TRUE(log.Contains(c.log)) << c.log;
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(StringUtil, SplitString)
{
    struct Case { const char* text; std::vector<std::string> pieces; };
    // A comma ends a piece: "a,,b," gives three with none after the last comma, and "," gives one
    // empty piece.
    const Case cases[] = {
        {"a,,b,", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"", {}},
        {"abc", {"abc"}},
        {",", {""}},
    };
    for (const Case& c : cases) {
        // The old entry must go, even when the text is empty.
        StringList list{"stale"};
        StringSplit(list, c.text, ',');
        EXPECT_EQ(list, c.pieces) << c.text;
    }
    StringList list{"x", "y"};
    EXPECT_EQ(StringListGetCount(list), 2);
    EXPECT_STREQ(StringListGetAt(list, 1), "y");
    EXPECT_EQ(StringListGetAt(list, 2), nullptr);
}

TEST(StringUtil, ReplaceAllNeverRescansReplacement)
{
    std::string text = "a\\nb\\n";
    StringReplaceAll(text, "\\n", "\n");
    EXPECT_EQ(text, "a\nb\n");
    std::string grow = "aa";
    // Each "a" is replaced once, giving four; rescanning the inserted text would never end.
    StringReplaceAll(grow, "a", "aa");
    EXPECT_EQ(grow, "aaaa");
    std::string same = "abc";
    StringReplaceAll(same, "", "x");
    EXPECT_EQ(same, "abc");
}

TEST(StringUtil, Tokenize)
{
    char text[] = "one two,three";
    char* cursor = text;
    EXPECT_STREQ(StringTokenize(&cursor, " ,"), "one");
    EXPECT_STREQ(StringTokenize(&cursor, " ,"), "two");
    EXPECT_STREQ(StringTokenize(&cursor, " ,"), "three");
    // The cursor turns null with the last token, and a null cursor yields null again.
    EXPECT_EQ(cursor, nullptr);
    EXPECT_EQ(StringTokenize(&cursor, " ,"), nullptr);
}

TEST(StringUtil, PathSplitCases)
{
    struct Case { const char* path; bool ok; const char* folder; const char* name; const char* ext; };
    // The name stops at the first dot and the extension at the second, so "a.b.c" gives "a" and
    // "b".
    const Case cases[] = {
        {"/docs/save/park.sv6", true, "/docs/save/", "park", "sv6"},
        {"dir/a.b.c", true, "dir/", "a", "b"},
        {"dir/file", false, "", "", ""},
        {"dir/.hidden", true, "dir/", "", "hidden"},
        {"park.sv6", true, "", "park", "sv6"},
        {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        std::string folder, name, ext;
        ASSERT_EQ(PathSplit(c.path, &folder, &name, &ext), c.ok) << c.path;
        if (c.ok) {
            EXPECT_EQ(folder, c.folder) << c.path;
            EXPECT_EQ(name, c.name) << c.path;
            EXPECT_EQ(ext, c.ext) << c.path;
        }
    }
    EXPECT_TRUE(PathSplit("a/b.c", nullptr, nullptr, nullptr));
}

TEST(StringUtil, PathExists)
{
    EXPECT_TRUE(PathExists("/"));
    EXPECT_FALSE(PathExists("/no/such/quarnby/path"));
    EXPECT_FALSE(PathExists(nullptr));
}
