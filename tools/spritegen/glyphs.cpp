// The four glyph fonts (ids 3,893-4,788): 224 glyphs each for the codes
// 32-255 of the game's text encoding, drawn with FreeType from DejaVu. Glyph
// pixels use the primary remap range (coverage to shade), so the text colour is
// a colour remap. Sizes 0, 1 and 3 are one pixel wider than the advance the
// text layer measures; the sign font (size 2) one pixel narrower, so that its
// glyphs fit the 8 x 8 sign cells.
#include "tools/spritegen/spritegen.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

#include "draw/palette.h"

namespace {

constexpr uint32_t kGlyphBase = 3893;
constexpr int kGlyphCount = 224;

struct FontSize {
    int pixels;     // FreeType pixel size
    int lineHeight; // sprite height
    bool bold;
    int widthAdjust; // sprite width = advance + widthAdjust
};
constexpr FontSize kSizes[4] = {
    {10, 12, false, 1},   // 0 medium
    {8, 10, false, 1},    // 1 small
    {8, 8, false, -1},    // 2 signs
    {13, 16, true, 1},    // 3 large
};

// The character a code of the game's text encoding stands for; 0 = none.
uint32_t CodePoint(int code)
{
    if (code >= 123 && code <= 158)
        return 0;   // formatting and colour codes, measured as width 0
    if (code == 181)
        return 0x20AC;   // the euro sign
    return static_cast<uint32_t>(code);
}

} // namespace

bool DrawGlyphs(ImageList& images, const char* regularFont, const char* boldFont)
{
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0)
        return false;
    bool ok = true;
    for (int s = 0; s < 4 && ok; s++) {
        FT_Face face;
        if (FT_New_Face(library, kSizes[s].bold ? boldFont : regularFont, 0, &face) != 0) {
            std::fprintf(stderr, "spritegen: cannot read font %s\n", kSizes[s].bold ? boldFont : regularFont);
            ok = false;
            break;
        }
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(kSizes[s].pixels));
        const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
        for (int i = 0; i < kGlyphCount; i++) {
            const uint32_t id = kGlyphBase + static_cast<uint32_t>(s * kGlyphCount + i);
            const uint32_t cp = CodePoint(32 + i);
            // The sign font is drawn hinted in whole pixels: at 8 pixels
            // shades of coverage break a letter's strokes apart on a board.
            const bool sign = s == 2;
            const FT_Int32 load = sign ? FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME
                                       : FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL;
            if (cp == 0 || FT_Load_Char(face, cp, load) != 0) {
                images.Put(id, SpriteImageEmpty());
                continue;
            }
            const FT_GlyphSlot g = face->glyph;
            const int advance = static_cast<int>((g->advance.x + 32) >> 6);
            // A glyph that reaches past its advance keeps its ink; the sign
            // font stays within its 8-pixel cells.
            int width = std::max({1, advance + kSizes[s].widthAdjust, g->bitmap_left + static_cast<int>(g->bitmap.width)});
            if (s == 2)
                width = std::min(width, 8);
            const int height = kSizes[s].lineHeight;
            std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, 0);
            const int top = std::min(ascent, height) - g->bitmap_top;
            for (unsigned row = 0; row < g->bitmap.rows; row++)
                for (unsigned col = 0; col < g->bitmap.width; col++) {
                    const int x = g->bitmap_left + static_cast<int>(col);
                    const int y = top + static_cast<int>(row);
                    if (x < 0 || x >= width || y < 0 || y >= height)
                        continue;
                    const uint8_t* line = g->bitmap.buffer + static_cast<ptrdiff_t>(row) * g->bitmap.pitch;
                    const int coverage =
                        g->bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((line[col >> 3] >> (7 - (col & 7))) & 1) * 255 : line[col];
                    if (coverage < 64)
                        continue;
                    pixels[y * width + x] = static_cast<uint8_t>(
                        kPalettePrimaryRemapFirst + (coverage >= 160 ? 10 : coverage >= 100 ? 7 : 4));
                }
            images.Put(id, SpriteImageFromPixels(pixels.data(), width, height, 0, 0));
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return ok;
}
