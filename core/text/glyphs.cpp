// Glyph widths and text measuring (see glyphs.h).
//
// Index: the width table; measuring.
#include "core/text/glyphs.h"

#include "core/base/draw_seam.h"
#include "core/text/text_encoding.h"

// Stays all zero until TextInitGlyphs has run, so glyphs measured earlier add nothing to a text's
// width.
int8_t g_aGlyphWidths[kGlyphFontSizes * kGlyphCount] = {};
constinit thread_local uint16_t g_uTextFontSize = 0;

namespace {

// ---- The width table ------------------------------------------------------------------------

bool IsUnmeasuredCode(int code)
{
    // These codes keep width 0, and their sprites are never asked for.
    return code >= 123 && code <= 158;
}

} // namespace

void TextInitGlyphs()
{
    for (int size = 0; size < kGlyphFontSizes; size++)
        for (int i = 0; i < kGlyphCount; i++) {
            int width = 0;
            if (!IsUnmeasuredCode(32 + i)) {
                // Size 2, code 65 has i = 33, so its image is 3,893 + 448 + 33 = 4,374.
                const ImageSize glyph = g_DrawSeam.imageSize(kGlyphImageFirst + size * kGlyphCount + i);
                // The sign font advances one pixel more than its image is wide, the other sizes
                // one pixel less.
                width = glyph.width + (size == kSignFontSizeIndex ? 1 : -1);
            }
            // A missing glyph (no sprite) measures 0, never negative.
            g_aGlyphWidths[size * kGlyphCount + i] = static_cast<int8_t>(width < 0 ? 0 : width > 127 ? 127 : width);
        }
    g_DrawSeam.buildSignImages();
}

// ---- Measuring ------------------------------------------------------------------------------

int TextGetWidth(const char* text)
{
    if (text == nullptr)
        return 0;
    const auto* p = reinterpret_cast<const uint8_t*>(text);
    int size = g_uTextFontSize;
    int width = 0;
    // Skips up to n argument bytes, never past the text's end.
    const auto skip = [&p](int n) {
        for (; n > 0 && *p != 0; n--)
            p++;
    };
    while (*p != 0) {
        const uint8_t code = *p++;
        if (code >= 32) {
            // The size offset comes from a 16-bit variable that can hold more than 672, so the
            // index is checked. The largest valid one is 672 + 255 - 32 = 895.
            if (size + code - 32 < kGlyphFontSizes * kGlyphCount)
                width += g_aGlyphWidths[size + code - 32];
            continue;
        }
        switch (code) {
        // The argument byte is itself a number of pixels to add.
        case 1:
            if (*p != 0)
                width += *p++;
            break;
        // Codes 7-10 change the size for the rest of this text only; g_uTextFontSize keeps its
        // value.
        case 7: size = 448; break;
        case 8: size = 672; break;
        case 9: size = 224; break;
        case 10: size = 0; break;
        case 23: {
            // The copy stops at a zero byte, so a text that ends inside its argument is not read
            // past its terminator, and the image is then left out.
            uint8_t b[3] = {};
            for (int i = 0; i < 3 && p[i] != 0; i++)
                b[i] = p[i];
            if (b[0] != 0 && b[1] != 0 && b[2] != 0) {
                const uint32_t id = (b[0] | b[1] << 8 | (b[2] & 7u) << 16) & kImageIndexMask;
                width += g_DrawSeam.imageSize(id).width;
            }
            skip(4);
            break;
        }
        default:
            // Codes 2-4 carry one byte (as the formatter writes them), 17-22 two, 24-31 four.
            skip(code >= 24 ? 4 : TextControlArgumentBytes(code));
            break;
        }
    }
    return width;
}
