// Glyph widths, text measuring and the scrolling-sign cache over a small font
// built in code: a few glyphs of known widths in the sprite table.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/text/glyphs.h"
#include "core/text/text_format.h"
#include "draw/draw_target.h"
#include "draw/palette.h"
#include "draw/sign_images.h"
#include "draw/sprite.h"

namespace {

constexpr uint32_t kGlyphRange = kGlyphFontSizes * kGlyphCount;
constexpr uint8_t kInk = kPalettePrimaryRemapFirst + 11; // full intensity

uint32_t GlyphId(int size, char c)
{
    return kGlyphImageFirst + static_cast<uint32_t>(size * kGlyphCount + static_cast<uint8_t>(c) - 32);
}

class GlyphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (uint32_t i = 0; i < kGlyphRange; i++)
            m_saved[i] = g_aSpriteElements[kGlyphImageFirst + i];
        m_savedSigns.assign(&g_aSpriteElements[kImageScrollingSignHalfFirst],
                            &g_aSpriteElements[kImageScrollingSignTooFar + 1]);
        m_savedTarget = g_pDrawTarget;
        m_pixels.fill(kInk);
        for (uint32_t i = 0; i < kGlyphRange; i++)
            g_aSpriteElements[kGlyphImageFirst + i] = {};
        // 'A' and 'B' in every size; the sign font's 'A' is 5 wide, 'B' 3 wide.
        for (int size = 0; size < kGlyphFontSizes; size++) {
            Put(GlyphId(size, 'A'), static_cast<int16_t>(5 + size));
            Put(GlyphId(size, 'B'), static_cast<int16_t>(3 + size));
        }
        Put(GlyphId(2, 'A'), 5);
        Put(GlyphId(2, 'B'), 3);
        Put(GlyphId(2, ' '), 1, false);
        g_uTextFontSize = 0;
        g_aTextArgs = {};
        g_pDrawTarget = nullptr;
        PaletteRemapsBuild();
        TextInitGlyphs();
    }
    void TearDown() override
    {
        for (uint32_t i = 0; i < kGlyphRange; i++)
            g_aSpriteElements[kGlyphImageFirst + i] = m_saved[i];
        std::copy(m_savedSigns.begin(), m_savedSigns.end(), &g_aSpriteElements[kImageScrollingSignHalfFirst]);
        g_pDrawTarget = m_savedTarget;
        g_uTextFontSize = 0;
        TextScrollingReset();
    }
    void Put(uint32_t id, int16_t width, bool ink = true)
    {
        g_aSpriteElements[id] = {ink ? m_pixels.data() : m_blank.data(), width, 8, 0, 0, kSpriteFlagRaw, 0};
    }
    static uint32_t Prepare(const std::string& text, uint16_t textId, uint16_t position = 0, uint16_t mode = 0)
    {
        return TextScrollingPrepare(text.c_str(), textId, position, mode);
    }

    std::array<uint8_t, 8 * 8> m_pixels{};
    std::array<uint8_t, 8 * 8> m_blank{};
    std::array<SpriteElement, kGlyphRange> m_saved{};
    std::vector<SpriteElement> m_savedSigns;
    DrawTarget* m_savedTarget = nullptr;
};

} // namespace

TEST_F(GlyphTest, WidthsAreSpriteWidthLessOneAndOneMoreInTheSignFont)
{
    EXPECT_EQ(g_aGlyphWidths[0 * kGlyphCount + 'A' - 32], 4);
    EXPECT_EQ(g_aGlyphWidths[1 * kGlyphCount + 'A' - 32], 5);
    EXPECT_EQ(g_aGlyphWidths[2 * kGlyphCount + 'A' - 32], 6);
    EXPECT_EQ(g_aGlyphWidths[3 * kGlyphCount + 'A' - 32], 7);
    EXPECT_EQ(g_aGlyphWidths[2 * kGlyphCount + ' ' - 32], 2);
    EXPECT_EQ(g_aGlyphWidths[0 * kGlyphCount + 'Z' - 32], 0);   // no sprite: 0, not -1
    EXPECT_EQ(g_aGlyphWidths[2 * kGlyphCount + 130 - 32], 0);   // format codes measure 0
}

TEST_F(GlyphTest, MeasuringFollowsSizeCodesAndControls)
{
    g_aSpriteElements[kGlyphImageFirst + 3 * kGlyphCount + 'Z' - 32].width = 0;
    struct Case {
        std::string text;
        uint16_t size;
        int width;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"AB", 0, 4 + 2},
        {"AB", kFontSizeSign, 6 + 4},
        {std::string("A\x09" "AB"), 0, 4 + 5 + 3},          // code 9: size 1 for the rest
        {std::string("\x07" "A\x0A" "A"), 224, 6 + 4},       // 7 the sign size, 10 size 0
        {std::string("A\x01\x0C" "A"), 0, 4 + 12 + 4},      // code 1 moves on by its byte
        {std::string("\x02\x41" "B"), 0, 2},                 // code 2 skips its byte
        {std::string("\x11\x41\x41" "B"), 0, 2},             // 17 skips two
        {std::string("\x18\x41\x41\x41\x41" "B"), 0, 2},     // 24 skips four
        {std::string("\x01"), 0, 0},                         // a control cut off by the end
    };
    for (const Case& c : cases) {
        g_uTextFontSize = c.size;
        EXPECT_EQ(TextGetWidth(c.text.c_str()), c.width) << c.text.size() << " bytes at size " << c.size;
        EXPECT_EQ(g_uTextFontSize, c.size);
    }
}

TEST_F(GlyphTest, InlineImageAddsItsSpriteWidth)
{
    const std::string text = std::string("A\x17") + static_cast<char>(0x41) + static_cast<char>(0x0F) +
                             static_cast<char>(0x08) + static_cast<char>(0x01) + "B";
    const uint32_t id = 0x0F41; // the third byte 8 adds nothing: only its bits 0-2 count
    const SpriteElement saved = g_aSpriteElements[id];
    g_aSpriteElements[id].width = 17;
    EXPECT_EQ(TextGetWidth(text.c_str()), 4 + 17 + 2);
    g_aSpriteElements[id] = saved;
}

TEST_F(GlyphTest, SameSignTwiceIsOneSlotAndChangesBuildAgain)
{
    const uint32_t first = Prepare("AB", 100, 0, 0);
    EXPECT_GE(first, kImageScrollingSignFirst);
    EXPECT_LT(first, kImageScrollingSignTooFar);
    EXPECT_EQ(Prepare("AB", 100, 0, 0), first);
    EXPECT_NE(Prepare("AB", 100, 1, 0), first);  // another scroll position
    EXPECT_NE(Prepare("AB", 100, 0, 1), first);  // another mode
    // Another text under the same id and arguments (a renamed ride, another park's strings).
    const uint32_t renamed = Prepare("CD", 100, 0, 0);
    EXPECT_NE(renamed, first);
    EXPECT_STREQ(g_aScrollingSigns[renamed - kImageScrollingSignFirst].text, "CD");
    EXPECT_EQ(Prepare("CD", 100, 0, 0), renamed);
    g_aTextArgs.bytes[4] = 1;
    EXPECT_NE(Prepare("AB", 100, 0, 0), first);  // other arguments
    const SpriteElement& image = g_aSpriteElements[first];
    EXPECT_EQ(image.width, kScrollingSignWidth);
    EXPECT_EQ(image.height, kScrollingSignHeight);
    EXPECT_EQ(image.zoomedOffset, 32);
    EXPECT_EQ(g_aSpriteElements[first - 32].width, kScrollingSignWidth / 2);
}

TEST_F(GlyphTest, ThirtyThirdSignEvictsTheOldestBuildEvenIfJustDrawn)
{
    for (uint16_t id = 0; id < kScrollingSignSlots; id++)
        Prepare("A", id);
    const uint32_t oldest = Prepare("A", 0);   // a hit: not refreshed
    const uint32_t fresh = Prepare("A", 999);
    EXPECT_EQ(fresh, oldest);
    EXPECT_EQ(g_aScrollingSigns[fresh - kImageScrollingSignFirst].textId, 999);
}

// In a render a slot handed out, found or built, is not built again for
// another sign until the render ends; with every slot held a new sign shows
// no text. Renders may overlap: the slots are free when the last one ends.
TEST_F(GlyphTest, ASlotHandedOutInARenderIsKeptUntilTheRenderEnds)
{
    for (uint16_t id = 0; id < kScrollingSignSlots; id++)
        Prepare("A", id);
    TextScrollingRenderBegin();
    const uint32_t oldest = Prepare("A", 0);   // a hit on the oldest build: held
    const uint32_t second = Prepare("A", 999);
    EXPECT_NE(second, oldest);
    EXPECT_EQ(g_aScrollingSigns[oldest - kImageScrollingSignFirst].textId, 0);
    EXPECT_EQ(g_aScrollingSigns[second - kImageScrollingSignFirst].textId, 999);
    for (uint16_t id = 1000; id < 1000 + kScrollingSignSlots - 2; id++)
        EXPECT_NE(Prepare("A", id), kImageScrollingSignTooFar) << id;
    EXPECT_EQ(Prepare("A", 2000), kImageScrollingSignTooFar);   // every slot held
    EXPECT_EQ(Prepare("A", 0), oldest);                         // held signs are still found
    EXPECT_EQ(Prepare("A", 999), second);
    for (const ScrollingSignSlot& slot : g_aScrollingSigns)
        EXPECT_NE(slot.textId, 2000);
    TextScrollingRenderBegin();   // a second render, overlapping
    TextScrollingRenderEnd();
    EXPECT_EQ(Prepare("A", 2000), kImageScrollingSignTooFar);
    TextScrollingRenderEnd();
    EXPECT_EQ(Prepare("A", 2000), oldest);   // the oldest build goes first again
}

TEST_F(GlyphTest, FarZoomShowsNoTextAndLeavesTheCache)
{
    uint8_t pixel = 0;
    DrawTarget target = {&pixel, 0, 0, 4, 4, 0, 2};
    g_pDrawTarget = &target;
    EXPECT_EQ(Prepare("AB", 5), kImageScrollingSignTooFar);
    for (const ScrollingSignSlot& slot : g_aScrollingSigns)
        EXPECT_EQ(slot.textId, kScrollingSignEmpty);
    target.zoomShift = 1;
    EXPECT_NE(Prepare("AB", 5), kImageScrollingSignTooFar);
}

TEST_F(GlyphTest, TextInTheArgumentColourAndColourCodesSwitchIt)
{
    g_aTextArgs.bytes[7] = 0x80 | 7;   // the high bit is not part of the colour
    const uint32_t id = Prepare("A", 1);
    const ScrollingSignSlot& slot = g_aScrollingSigns[id - kImageScrollingSignFirst];
    const uint8_t* shades = PaletteColourShades(7);
    const uint8_t full = shades[11];
    ASSERT_NE(full, 0);
    const std::set<uint8_t> allowed = {0, shades[3], shades[6], shades[9], shades[11]};
    int inked = 0;
    for (uint8_t pixel : slot.image) {
        EXPECT_TRUE(allowed.count(pixel) != 0) << int(pixel);
        inked += pixel == full;
    }
    EXPECT_GT(inked, 0);
    const uint32_t red = Prepare(std::string("\x8E") + "A", 2);  // text colour 0 draws in colour 0
    bool colourZero = false;
    for (uint8_t pixel : g_aScrollingSigns[red - kImageScrollingSignFirst].image)
        colourZero |= pixel == PaletteColourShades(0)[11];
    EXPECT_TRUE(colourZero);
    bool halfInked = false;
    for (uint8_t pixel : slot.halfImage)
        halfInked |= pixel != 0;
    EXPECT_TRUE(halfInked);
}

TEST_F(GlyphTest, EmptyOrGlyphlessTextGivesABlankImage)
{
    for (const std::string& text : {std::string(), std::string("\x8E\x8F"), std::string("Z")}) {
        const uint32_t id = Prepare(text, 7, 3, 0);
        ASSERT_NE(id, kImageScrollingSignTooFar);
        for (uint8_t pixel : g_aScrollingSigns[id - kImageScrollingSignFirst].image)
            ASSERT_EQ(pixel, 0);
    }
}

TEST_F(GlyphTest, ScrollPositionSkipsColumnsAndTheTextWraps)
{
    // "A" is 6 sign columns: 5 inked, then a gap. At position 0 the first
    // column is inked; at position 5 the gap comes first; past the width the
    // text has wrapped round.
    const auto firstColumnInked = [](uint32_t id) {
        const ScrollingSignSlot& slot = g_aScrollingSigns[id - kImageScrollingSignFirst];
        for (int row = 0; row < 8; row++)
            if (slot.image[row * kScrollingSignWidth] != 0)
                return true;
        return false;
    };
    EXPECT_TRUE(firstColumnInked(Prepare("A", 9, 0, 0)));
    EXPECT_FALSE(firstColumnInked(Prepare("A", 9, 5, 0)));
    EXPECT_TRUE(firstColumnInked(Prepare("A", 9, 6, 0)));
}
