// Text tables: the key hash, the line format and lookups.
#include <gtest/gtest.h>

#include <cstring>

#include "Shared/BrannicEngine2/DataTypes/DataMLT.h"
#include "log_capture.h"

TEST(EngineMLT, KeyHash)
{
    struct Case { const char* key; uint64_t hash; };
    // Each step multiplies the hash by 32 and XORs in the next byte, so "AB" gives 65 * 32 = 2080,
    // then 2080 ^ 66 = 2146.
    const Case cases[] = {
        {"", 0}, {"A", 65}, {"AB", 65 * 32 ^ 66},
        {"\xff", 0xFFFFFFFFFFFFFFFFull},   // bytes count as signed values
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataMLT::HashKey(c.key), c.hash) << c.key;
    // Bits rotated out of the low word stay in the upper half.
    EXPECT_EQ(DataMLT::HashKey("ABCDEFGHIJ") >> 32 != 0, true);
}

TEST(EngineMLT, LinesAndFields)
{
    // The count is the number of texts the table holds, not of lines: a repeated key counts once
    // and a line without a value not at all.
    struct Case { const char* what; const char* text; size_t count; const char* key; const char* value; };
    const Case cases[] = {
        {"crlf", "HUD_A|Alpha\r\nHUD_B|Beta\r\nHUD_C|Gamma\r\n", 3, "HUD_B", "Beta"},
        {"lf only", "HUD_A|Alpha\nHUD_B|Beta\n", 2, "HUD_B", "Beta"},
        {"no last break", "HUD_A|Alpha\r\nHUD_B|Beta", 2, "HUD_B", "Beta"},
        {"comment field", "HUD_A|Alpha|note\nHUD_B|Beta|note\n", 2, "HUD_A", "Alpha"},
        {"one character", "HUD_A|A\nHUD_B|B\n", 2, "HUD_B", "B"},
        {"first wins", "HUD_A|First\nHUD_A|Second\nHUD_B|B\n", 2, "HUD_A", "First"},
        {"key only", "HUD_A\nHUD_B|Beta\nHUD_C|Gamma\n", 2, "HUD_C", "Gamma"},
        {"escaped break", "HUD_A|Line\\nTwo\nHUD_B|B\n", 2, "HUD_A", "Line\\nTwo"},
    };
    for (const Case& c : cases) {
        DataMLT table;
        // The length is passed separately, so a last line without a break ends there.
        table.Parse(c.text, std::strlen(c.text));
        EXPECT_EQ(table.GetTextCount(), c.count) << c.what;
        EXPECT_STREQ(table.GetText(c.key), c.value) << c.what;
    }
}

TEST(EngineMLT, ATableNeedsMoreThanOneText)
{
    DataMLT table;
    const char* one = "HUD_A|Alpha\r\n";
    // False is only the verdict on the size: the single text is stored and can be looked up.
    EXPECT_FALSE(table.Parse(one, std::strlen(one)));
    EXPECT_STREQ(table.GetText("HUD_A"), "Alpha");
}

TEST(EngineMLT, MissingKeysShowThemselvesAndAreLoggedOnce)
{
    DataMLT table;
    const char* text = "HUD_A|Alpha\nHUD_B|Beta\n";
    table.Parse(text, std::strlen(text));
    LogCapture log;
    EXPECT_STREQ(table.GetText("HUD_NONE"), "HUD_NONE");
    EXPECT_STREQ(table.GetText("HUD_NONE"), "HUD_NONE");
    EXPECT_EQ(log.Count("Missing MLT! - HUD_NONE"), 1);
    // Null and empty keys give an empty string rather than null, so the result can be printed
    // without a check.
    EXPECT_STREQ(table.GetText(nullptr), "");
    EXPECT_STREQ(table.GetText(""), "");
    // The pointer is good only until the next lookup on this table, which writes over the same
    // buffer; a caller that needs two texts at once must copy the first.
    const char* first = table.GetText("HUD_A");
    table.GetText("HUD_B");
    EXPECT_STREQ(first, "Beta"); // one result buffer per table
}
