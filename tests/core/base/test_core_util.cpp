/*
 * Checks small helpers that work on data the caller owns: a bit search, a list of bounded size, a
 * value range, an 8-byte comparison and the clock. Most cases look at the edge where a helper must
 * leave its output alone or cut its input.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/base/core_util.h"

TEST(BitFindLowest, Cases)
{
    struct Case { uint32_t word; int found; int index; };
    // 0x18 has bits 3 and 4 set, so the lower one, 3, is found. For 0 the function returns 0 and
    // index keeps the -7 it was given.
    const Case cases[] = {{0x80000000u, 1, 31}, {1, 1, 0}, {0x18, 1, 3}, {0, 0, -7}};
    for (const Case& c : cases) {
        int index = -7;
        EXPECT_EQ(BitFindLowest(&index, c.word), c.found) << c.word;
        EXPECT_EQ(index, c.index) << c.word;
    }
}

TEST(ListModel, HoldsAtMost64Entries)
{
    ListModel list{};
    ListModelClear(list);
    // Entry i carries the value i * 10, so selecting by value 120 below must land on entry 12.
    for (int i = 0; i < 64; ++i)
        ListModelAddText(list, ("entry " + std::to_string(i)).c_str(), static_cast<uint32_t>(i * 10));
    EXPECT_EQ(list.count, 64);
    // The full list is compared byte by byte with this copy, so a refused entry may not change the
    // count, the selection or any text.
    ListModel before = list;
    ListModelAddText(list, "one too many", 999);
    EXPECT_EQ(std::memcmp(&before, &list, sizeof list), 0);

    ListModelSelectByValue(list, 120);
    EXPECT_EQ(list.selected, 12);
    ListModelSelectByValue(list, 7); // no such value: selection stays
    EXPECT_EQ(list.selected, 12);
    EXPECT_STREQ(list.entries[3].text, "entry 3");
}

TEST(ListModel, LongTextIsCutToTheEntry)
{
    ListModel list{};
    ListModelClear(list);
    std::string longText(100, 'q');
    ListModelAddText(list, longText.c_str(), 1);
    EXPECT_EQ(std::strlen(list.entries[0].text), 63u);
}

TEST(ValueRange, InitFillsFields)
{
    ValueRange range{};
    ValueRangeInit(range, -5, 50, 10, 5);
    EXPECT_EQ(range.current, 10);
    EXPECT_EQ(range.minimum, -5);
    EXPECT_EQ(range.maximum, 50);
    EXPECT_EQ(range.step, 5);
    EXPECT_EQ(range.flag, 0);
}

TEST(CoreUtil, Bytes8EqualAndTime)
{
    // The second pair differs only in its last byte, so all eight bytes have to be compared.
    EXPECT_EQ(Bytes8Equal("ABCDEFGH", "ABCDEFGH"), 1);
    EXPECT_EQ(Bytes8Equal("ABCDEFGH", "ABCDEFGX"), 0);
    int day = 0, month = 0;
    LocalDateGet(&day, &month);
    EXPECT_GE(day, 1);
    EXPECT_LE(day, 31);
    // Months count from 1 here.
    EXPECT_GE(month, 1);
    EXPECT_LE(month, 12);
    EXPECT_GT(TimeNow(), 1700000000);
}
