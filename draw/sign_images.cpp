// The scrolling signs (see sign_images.h).
//
// Index: the sign font; the sign shapes (our own artwork); the scrolling-sign
// cache.
#include "draw/sign_images.h"

#include <array>
#include <cstring>
#include <mutex>

#include "core/text/glyphs.h"
#include "core/text/text_encoding.h"
#include "core/text/text_format.h"
#include "draw/draw_target.h"
#include "draw/palette.h"
#include "draw/sprite.h"

ScrollingSignSlot g_aScrollingSigns[kScrollingSignSlots];

namespace {

constexpr int kSignCell = 8;                     // a sign glyph is 8 x 8 intensities
constexpr int kSignGlyphBytes = kSignCell * kSignCell;

// Sign font, column by column: glyph g, column c, row r at g * 64 + c * 8 + r.
uint8_t s_aSignFont[kGlyphCount * kSignGlyphBytes];
uint8_t s_aSignFontSmooth[kGlyphCount * kSignGlyphBytes];
uint32_t s_uSignCalls = 0;
// The slots are shared by the drawing threads: a sign found or built by one
// is used by all.
std::mutex s_signMutex;
uint32_t s_uRender = 0;       // the open render's number (0: none open)
uint32_t s_uRenderCount = 0;  // renders begun
int s_iRendersOpen = 0;

// ---- The sign font ----------------------------------------------------------------------------

// Intensity 0-4 of a sign-font pixel by palette index. The glyph sprites draw
// coverage as shades of the primary remap range; any other ink is full.
uint8_t SignIntensity(uint8_t index)
{
    if (index == kPaletteTransparent)
        return 0;
    if (index >= kPalettePrimaryRemapFirst && index < kPalettePrimaryRemapFirst + kRemapShades)
        return static_cast<uint8_t>(1 + (index - kPalettePrimaryRemapFirst) * 4 / kRemapShades);
    return 4;
}

void BuildSignGlyph(int glyph)
{
    uint8_t cell[kSignGlyphBytes] = {};
    DrawTarget target = {cell, 0, 0, kSignCell, kSignCell, 0, 0};
    SpriteDraw(&target, kGlyphImageFirst + kSignFontSizeIndex * kGlyphCount + static_cast<uint32_t>(glyph), 0, 0, 0,
               true);
    uint8_t* out = &s_aSignFont[glyph * kSignGlyphBytes];
    for (int column = 0; column < kSignCell; column++)
        for (int row = 0; row < kSignCell; row++)
            out[column * kSignCell + row] = SignIntensity(cell[row * kSignCell + column]);
}

// ---- The sign shapes ------------------------------------------------------------------------

// One column entry: where the column's top pixel goes in the 64 x 40 image
// (kColumnSkip: leave the column out) and whether it takes the smoothed font.
struct ScrollColumn {
    int16_t position;
    int16_t flags;   // negative: the smoothed font
};
constexpr int16_t kColumnSkip = -2;
constexpr int16_t kColumnSmooth = -0x8000;
constexpr size_t kScrollShapeColumns = kScrollingSignWidth;

// Our sign shapes: the text band runs down to the right (signs seen along one
// map axis) or up to the right (the other), one pixel of height every two
// columns; the odd columns, which sit half a pixel off, take the smoothed font.
// A scroll mode picks the shape by its lowest bit, so the modes of the four view
// directions alternate between the two.
constexpr std::array<ScrollColumn, kScrollShapeColumns> MakeShape(bool rising)
{
    std::array<ScrollColumn, kScrollShapeColumns> shape = {};
    for (int i = 0; i < kScrollingSignWidth; i++) {
        const int top = rising ? (kScrollingSignWidth / 2 - 1) - i / 2 : i / 2;
        shape[static_cast<size_t>(i)] = {static_cast<int16_t>(top * kScrollingSignWidth + i),
                                         static_cast<int16_t>((i & 1) != 0 ? kColumnSmooth : 0)};
    }
    return shape;
}
constexpr std::array<ScrollColumn, kScrollShapeColumns> kShapeFalling = MakeShape(false);
constexpr std::array<ScrollColumn, kScrollShapeColumns> kShapeRising = MakeShape(true);
static_assert((kScrollingSignWidth / 2 - 1 + kSignCell) < kScrollingSignHeight, "the band stays in the image");

const std::array<ScrollColumn, kScrollShapeColumns>& ScrollShape(uint16_t mode)
{
    return (mode & 1) != 0 ? kShapeRising : kShapeFalling;
}

// Text colour codes 142-155 by the colour number they draw in.
constexpr uint8_t kTextColourToColour[] = {0, 1, 2, 28, 14, 18, 20, 15, 8, 4, 22, 25, 10, 24};
static_assert(std::size(kTextColourToColour) == kTextCodeColourLast - kTextCodeColourFirst + 1);

// The palette index of intensity 1-4 in a colour (0 stays transparent).
constexpr int kIntensityShade[5] = {0, 3, 6, 9, 11};
uint8_t ShadeOf(uint8_t colour, int intensity)
{
    if (intensity <= 0)
        return kPaletteTransparent;
    const uint8_t* shades = PaletteColourShades(colour);
    if (shades == nullptr)
        return kPaletteTransparent;
    return shades[kIntensityShade[intensity > 4 ? 4 : intensity]];
}

// Columns the sign font gives one character (its sign-font width).
int SignColumns(uint8_t code)
{
    const int width = g_aGlyphWidths[kFontSizeSign + code - 32];
    return width > 0 ? width : 0;
}

void RegisterSlotImages(int slot)
{
    ScrollingSignSlot& s = g_aScrollingSigns[slot];
    // The text band's middle lies on the anchor the painters give.
    g_aSpriteElements[kImageScrollingSignFirst + slot] = {
        s.image, kScrollingSignWidth, kScrollingSignHeight, -kScrollingSignWidth / 2, -kScrollingSignHeight / 2,
        static_cast<uint16_t>(kSpriteFlagRaw | kSpriteFlagHasZoomed),
        static_cast<uint16_t>(kImageScrollingSignFirst - kImageScrollingSignHalfFirst)};
    g_aSpriteElements[kImageScrollingSignHalfFirst + slot] = {
        s.halfImage, kScrollingSignWidth / 2, kScrollingSignHeight / 2, -kScrollingSignWidth / 4,
        -kScrollingSignHeight / 4, kSpriteFlagRaw, 0};
}

// Writes the text's columns into the slot's intensity and colour buffers.
void WriteSignColumns(const uint8_t* text, uint16_t scrollPosition, uint16_t scrollMode, uint8_t colour,
                      uint8_t* intensity, uint8_t* colours)
{
    // A text without a single glyph column would wrap for ever: it stays blank.
    int passColumns = 0;
    for (const uint8_t* p = text; *p != 0; p++)
        if (*p >= 32 && (*p < kTextCodeColourFirst || *p > kTextCodeColourLast))
            passColumns += SignColumns(*p);
    if (passColumns == 0)
        return;

    const auto& shape = ScrollShape(scrollMode);
    size_t entry = 0;
    uint32_t skip = scrollPosition;
    const uint8_t* p = text;
    while (entry < shape.size()) {
        if (*p == 0) {
            p = text;
            continue;
        }
        const uint8_t code = *p++;
        if (code < 32)
            continue;
        if (code >= kTextCodeColourFirst && code <= kTextCodeColourLast) {
            colour = kTextColourToColour[code - kTextCodeColourFirst];
            continue;
        }
        const int columns = SignColumns(code);
        for (int c = 0; c < columns && entry < shape.size(); c++) {
            if (skip > 0) {
                skip--;
                continue;
            }
            const ScrollColumn& column = shape[entry++];
            if (column.position == kColumnSkip || c >= kSignCell)
                continue;
            const uint8_t* font = column.flags < 0 ? s_aSignFontSmooth : s_aSignFont;
            const uint8_t* glyph = &font[(code - 32) * kSignGlyphBytes + c * kSignCell];
            for (int row = 0; row < kSignCell; row++) {
                const int at = column.position + row * kScrollingSignWidth;
                if (at < 0 || at >= kScrollingSignWidth * kScrollingSignHeight || glyph[row] == 0)
                    continue;
                intensity[at] = glyph[row];
                colours[at] = colour;
            }
        }
    }
}

void BuildSlot(ScrollingSignSlot& slot, const uint8_t* text, uint16_t scrollPosition, uint16_t scrollMode)
{
    constexpr int kPixels = kScrollingSignWidth * kScrollingSignHeight;
    uint8_t intensity[kPixels] = {};
    uint8_t colours[kPixels] = {};
    std::memset(slot.image, 0, sizeof slot.image);
    const uint8_t colour = static_cast<uint8_t>((g_aTextArgs.bytes[7] & 0x7F) % kColourCount);
    WriteSignColumns(text, scrollPosition, scrollMode, colour, intensity, colours);

    // The half image: the mean of each 2 x 2 block, in the colour of its
    // strongest pixel.
    constexpr int kHalfWidth = kScrollingSignWidth / 2;
    for (int y = 0; y < kScrollingSignHeight / 2; y++)
        for (int x = 0; x < kHalfWidth; x++) {
            const int at[4] = {2 * y * kScrollingSignWidth + 2 * x, 2 * y * kScrollingSignWidth + 2 * x + 1,
                               (2 * y + 1) * kScrollingSignWidth + 2 * x,
                               (2 * y + 1) * kScrollingSignWidth + 2 * x + 1};
            int sum = 0;
            int strongest = at[0];
            for (int i : at) {
                sum += intensity[i];
                if (intensity[i] > intensity[strongest])
                    strongest = i;
            }
            slot.halfImage[y * kHalfWidth + x] = ShadeOf(colours[strongest], sum / 4);
        }
    for (int i = 0; i < kPixels; i++)
        slot.image[i] = ShadeOf(colours[i], intensity[i]);
}

uint32_t ArgumentWord(int word)
{
    uint32_t value;
    std::memcpy(&value, g_aTextArgs.bytes + 4 * word, sizeof value);
    return value;
}

} // namespace

void SignImagesBuild()
{
    for (int glyph = 0; glyph < kGlyphCount; glyph++)
        BuildSignGlyph(glyph);
    uint8_t before = 0;
    for (size_t i = 0; i < sizeof s_aSignFont; i++) {
        s_aSignFontSmooth[i] = static_cast<uint8_t>(((s_aSignFont[i] + before + 1) >> 1) & 0x7F);
        before = s_aSignFont[i];
    }
    TextScrollingReset();
    for (int slot = 0; slot < kScrollingSignSlots; slot++) {
        std::memset(g_aScrollingSigns[slot].image, 0, sizeof g_aScrollingSigns[slot].image);
        std::memset(g_aScrollingSigns[slot].halfImage, 0, sizeof g_aScrollingSigns[slot].halfImage);
        RegisterSlotImages(slot);
    }
}

uint32_t TextScrollingPrepare(const char* text, uint16_t textId, uint16_t scrollPosition, uint16_t scrollMode)
{
    if (g_pDrawTarget != nullptr && g_pDrawTarget->zoomShift > 1)
        return kImageScrollingSignTooFar;
    const std::lock_guard lock(s_signMutex);
    s_uSignCalls++;
    const uint32_t arg0 = ArgumentWord(0);
    const uint32_t arg1 = ArgumentWord(1);
    // The text is part of the key: a text id names another text once a ride
    // is renamed or another park is loaded.
    const char* shown = text != nullptr ? text : "";
    // A new sign takes the slot built longest ago, but for the slots the
    // open render has handed out: their images are yet to be drawn.
    int oldest = -1;
    for (int i = 0; i < kScrollingSignSlots; i++) {
        ScrollingSignSlot& slot = g_aScrollingSigns[i];
        if (slot.textId == textId && slot.arguments[0] == arg0 && slot.arguments[1] == arg1 &&
            slot.scrollPosition == scrollPosition && slot.scrollMode == scrollMode &&
            std::strncmp(slot.text, shown, sizeof slot.text) == 0) {
            slot.heldRender = s_uRender;
            return kImageScrollingSignFirst + static_cast<uint32_t>(i);
        }
        if ((s_uRender == 0 || slot.heldRender != s_uRender) &&
            (oldest < 0 || slot.buildStamp < g_aScrollingSigns[oldest].buildStamp))
            oldest = i;
    }
    // Every slot holds a sign the open render shows: this one shows no text
    // in this render, as when seen from far off. A player expects each sign
    // to show its own text; a blank board (only while more signs are in view
    // than there are slots, which is rare) is the lesser fault next to
    // another sign's text, or a half-rebuilt one, on it.
    if (oldest < 0)
        return kImageScrollingSignTooFar;
    ScrollingSignSlot& slot = g_aScrollingSigns[oldest];
    slot.textId = textId;
    slot.arguments[0] = arg0;
    slot.arguments[1] = arg1;
    slot.scrollPosition = scrollPosition;
    slot.scrollMode = scrollMode;
    std::strncpy(slot.text, shown, sizeof slot.text - 1);
    slot.text[sizeof slot.text - 1] = 0;
    slot.buildStamp = s_uSignCalls;
    slot.heldRender = s_uRender;
    BuildSlot(slot, reinterpret_cast<const uint8_t*>(shown), scrollPosition, scrollMode);
    RegisterSlotImages(oldest);
    return kImageScrollingSignFirst + static_cast<uint32_t>(oldest);
}

void TextScrollingReset()
{
    for (ScrollingSignSlot& slot : g_aScrollingSigns) {
        slot.textId = kScrollingSignEmpty;
        slot.buildStamp = 0;
        slot.heldRender = 0;
    }
}

void TextScrollingRenderBegin()
{
    const std::lock_guard lock(s_signMutex);
    if (s_iRendersOpen++ == 0) {
        s_uRender = ++s_uRenderCount;
        if (s_uRender == 0)   // the count wrapped round: 0 means none
            s_uRender = ++s_uRenderCount;
    }
}

void TextScrollingRenderEnd()
{
    const std::lock_guard lock(s_signMutex);
    if (s_iRendersOpen > 0 && --s_iRendersOpen == 0)
        s_uRender = 0;
}
