/*
 * Runs text codes 128, 129 and 140 through the formatter while a fake HUD supplies the money and
 * length strings. Each case stores its text in one object string slot, packs the arguments at byte
 * offsets and checks the expansion, as 8-bit bytes or as UTF-8. The fake HUD and the argument
 * block are global, so setup renews both.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/text/text.h"
#include "core/text/text_format.h"
#include "fake_hud_bridge.h"

namespace {

constexpr uint16_t kSlot = kTextIdObjectFirst;

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    // Each value becomes one byte, so 181 stays a single 8-bit character, not a UTF-8 sequence.
    for (int value : values)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

class TextHudCodesTest : public testing::Test {
protected:
    void SetUp() override
    {
        LanguageUnload();
        g_FakeHud = FakeHud();
        std::memset(&g_aTextArgs, 0, sizeof g_aTextArgs);
    }
    void TearDown() override { LanguageUnload(); }

    // The 8-bit expansion of text with a 32-bit and a 16-bit argument after it.
    static std::string Format(const std::string& text, int32_t value, uint16_t after = 0)
    {
        TextSetObjectString(kSlot, text.c_str());
        TextFormatArgs args{};
        TextArgsSetInt32(args, 0, value);
        // Offset 4 is just past the 32-bit value.
        TextArgsSetUInt16(args, 4, after);
        char buffer[64];
        TextFormat(kSlot, buffer, sizeof buffer, &args);
        return buffer;
    }
};

} // namespace

// Money and lengths come from the HUD's formatters as UTF-8 and are kept in
// the 8-bit encoding ("€" is 181).
TEST_F(TextHudCodesTest, MoneyAndLengthsComeFromTheHud)
{
    struct Case { std::string text; int32_t value; bool imperial; std::string expected; };
    // Money counts tenths: 12345 gives 1,234.50, while code 129 drops the last digit, so 1234567
    // gives 123,456.
    const Case cases[] = {
        {"Cost " + Bytes({128}), 12345, false, "Cost " + Bytes({181}) + "1,234.50"},
        {"Cost " + Bytes({128}), -5, false, "Cost -" + Bytes({181}) + "0.50"},
        {"Cash " + Bytes({129}), 1234567, false, "Cash " + Bytes({181}) + "123,456"},
        {Bytes({140}), 12, false, "12m"},
        {Bytes({140}), 12, true, "39ft"},
        {Bytes({140}), 100, true, "328ft"},
    };
    for (const Case& c : cases) {
        g_FakeHud.imperial = c.imperial;
        EXPECT_EQ(Format(c.text, c.value), c.expected) << c.value;
    }
    // The HUD is handed metres even when it answers in feet.
    EXPECT_EQ(g_FakeHud.lastLength, 100);
}

TEST_F(TextHudCodesTest, TheCodesReadTheirArguments)
{
    // 128 and 129 take 4 bytes, 140 takes 2.
    EXPECT_EQ(Format(Bytes({128, ' ', 127}), 20, 7), Bytes({181}) + "2.00 7");
    EXPECT_EQ(g_FakeHud.lastMoney, 20);
    EXPECT_EQ(Format(Bytes({129, ' ', 127}), 20, 7), Bytes({181}) + "2 7");
    // The low half, 5, is the length; the high half, 9, sits at offset 2, where the next code
    // reads.
    EXPECT_EQ(Format(Bytes({140, ' ', 127}), 0x00090005, 0), "5m 9");
}

TEST_F(TextHudCodesTest, TheHudTextReachesScreensAsUtf8)
{
    TextSetObjectString(kSlot, ("Not enough cash - this needs " + Bytes({128})).c_str());
    TextArgsSetInt32(g_aTextArgs, 0, 5000);
    EXPECT_STREQ(TextFormatToUtf8(kSlot), "Not enough cash - this needs €500.00");
    // 29 characters, three bytes of euro sign and the terminator make exactly 33.
    char buffer[33];
    TextFormatToBuffer(buffer, sizeof buffer, kSlot, nullptr);
    EXPECT_STREQ(buffer, "Not enough cash - this needs €");
    TextFormatToBuffer(buffer, 32, kSlot, nullptr); // the euro sign does not fit whole
    EXPECT_STREQ(buffer, "Not enough cash - this needs ");
}
