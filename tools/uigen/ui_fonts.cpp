// The two interface fonts, "Font1" and "FontOutlined", rasterised from DejaVu
// through FreeType into sheets whose region n is glyph n of the GUI's glyph
// map. A glyph region is as wide as the character's advance and as high as
// the font's line, so the text layout can place glyphs edge to edge and lines
// one region-height apart.
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>

#include "tools/uigen/uigen.h"
#include "tools/uigen/uigen_cairo.h"

namespace uigen {
namespace {

constexpr int kOutline = 2;       // rim of the outlined font, in pixels
constexpr int kBlankWidth = 4;    // regions that hold no character
constexpr int kPadding = 2;       // between regions, so filtering never bleeds

struct Bitmap {
    int w = 0, h = 0;
    std::vector<uint8_t> alpha;   // coverage, row by row
};

// Grows coverage by r pixels in every direction (a round brush).
Bitmap Dilate(const Bitmap& in, int r)
{
    Bitmap out{in.w + 2 * r, in.h + 2 * r, {}};
    out.alpha.assign(static_cast<size_t>(out.w) * out.h, 0);
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < in.w; ++x) {
            const uint8_t a = in.alpha[static_cast<size_t>(y) * in.w + x];
            if (a == 0)
                continue;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    if (dx * dx + dy * dy > r * r + 1)
                        continue;
                    uint8_t& o = out.alpha[static_cast<size_t>(y + r + dy) * out.w + (x + r + dx)];
                    o = std::max(o, a);
                }
        }
    return out;
}

struct Glyph {
    int region = 0;
    int advance = kBlankWidth;
    int left = 0, top = 0;        // bitmap's position from the pen and the baseline
    Bitmap coverage;
};

// Writes a premultiplied grey-with-alpha pixel over what is there.
void Over(uint8_t* px, uint8_t grey, uint8_t alpha)
{
    const unsigned inv = 255u - alpha;
    const uint8_t g = static_cast<uint8_t>((grey * alpha + 127) / 255);
    for (int c = 0; c < 3; ++c)
        px[c] = static_cast<uint8_t>(g + (px[c] * inv + 127) / 255);
    px[3] = static_cast<uint8_t>(alpha + (px[3] * inv + 127) / 255);
}

} // namespace

bool ParseGlyphLayout(const std::string& content, const std::string& path, std::vector<FontGlyph>& glyphs,
                      std::string& error)
{
    glyphs.clear();
    std::vector<FontGlyph> read;
    std::istringstream in(content);
    std::string line;
    std::map<int, int> seen;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string region, code;
        if (!(fields >> region))
            continue;
        fields >> code;
        char* end = nullptr;
        const long r = std::strtol(region.c_str(), &end, 10);
        const bool regionOk = *end == '\0' && r >= 0 && r <= 1023;
        const bool codeOk = code.size() > 2 && code.compare(0, 2, "U+") == 0;
        const unsigned long cp = codeOk ? std::strtoul(code.c_str() + 2, &end, 16) : 0;
        if (!regionOk || !codeOk || *end != '\0' || cp == 0 || cp > 0x10FFFF) {
            error = path + ":" + std::to_string(lineNumber) + ": expected \"REGION U+XXXX\"";
            return false;
        }
        if (!seen.emplace(static_cast<int>(r), lineNumber).second) {
            error = path + ":" + std::to_string(lineNumber) + ": region " + region + " given twice";
            return false;
        }
        read.push_back({static_cast<int>(r), static_cast<uint32_t>(cp)});
    }
    std::sort(read.begin(), read.end(), [](const FontGlyph& a, const FontGlyph& b) { return a.region < b.region; });
    glyphs = std::move(read);
    return true;
}

bool DrawFont(const std::string& fontPath, int pixelSize, bool outlined, const std::vector<FontGlyph>& glyphs,
              Sheet& sheet, std::string& error)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontPath.c_str(), 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        if (library != nullptr)
            FT_Done_FreeType(library);
        error = "cannot open the font " + fontPath;
        return false;
    }
    const int rim = outlined ? kOutline : 0;
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int descender = static_cast<int>(-(face->size->metrics.descender >> 6));
    const int lineHeight = ascender + descender + 2 * rim;

    const int count = glyphs.empty() ? 0 : glyphs.back().region + 1;
    std::vector<Glyph> cells(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        cells[static_cast<size_t>(i)].region = i;
    for (const FontGlyph& g : glyphs) {
        Glyph& cell = cells[static_cast<size_t>(g.region)];
        const FT_UInt index = FT_Get_Char_Index(face, g.codepoint);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
            FT_Done_Face(face);
            FT_Done_FreeType(library);
            error = "the font " + fontPath + " has no glyph for U+" + std::to_string(g.codepoint);
            return false;
        }
        const FT_GlyphSlot slot = face->glyph;
        cell.advance = static_cast<int>((slot->advance.x + 32) >> 6) + 2 * rim;
        cell.left = slot->bitmap_left;
        cell.top = slot->bitmap_top;
        cell.coverage.w = static_cast<int>(slot->bitmap.width);
        cell.coverage.h = static_cast<int>(slot->bitmap.rows);
        cell.coverage.alpha.resize(static_cast<size_t>(cell.coverage.w) * cell.coverage.h);
        for (int y = 0; y < cell.coverage.h; ++y)
            for (int x = 0; x < cell.coverage.w; ++x)
                cell.coverage.alpha[static_cast<size_t>(y) * cell.coverage.w + x] =
                    slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    // Shelf packing in region order into the smallest square power-of-two
    // sheet (the texture loader takes 64 to 2048).
    int side = 64;
    std::vector<SheetRegion> regions;
    for (;; side *= 2) {
        if (side > 2048) {
            error = "the font does not fit a 2048 sheet";
            return false;
        }
        regions.clear();
        int x = kPadding, y = kPadding;
        bool fits = true;
        for (const Glyph& cell : cells) {
            if (x + cell.advance + kPadding > side) {
                x = kPadding;
                y += lineHeight + kPadding;
            }
            if (y + lineHeight + kPadding > side) {
                fits = false;
                break;
            }
            regions.push_back({cell.region, x, y, cell.advance, lineHeight});
            x += cell.advance + kPadding;
        }
        if (fits)
            break;
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_surface_flush(surface);
    uint8_t* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Cairo's ARGB32 is a native-endian word: on little-endian machines the
    // bytes are B, G, R, A, and grey needs no care about the order.
    auto blit = [&](const SheetRegion& r, const Glyph& cell, const Bitmap& b, int shift, uint8_t grey) {
        const int originX = r.x + rim + cell.left - shift;
        const int originY = r.y + rim + ascender - cell.top - shift;
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x) {
                const int px = originX + x, py = originY + y;
                // Glyph ink outside its region (a wide italic overhang) is clipped.
                if (px < r.x || px >= r.x + r.w || py < r.y || py >= r.y + r.h)
                    continue;
                const uint8_t a = b.alpha[static_cast<size_t>(y) * b.w + x];
                if (a != 0)
                    Over(pixels + py * stride + px * 4, grey, a);
            }
    };
    for (size_t i = 0; i < regions.size(); ++i) {
        const Glyph& cell = cells[i];
        if (cell.coverage.alpha.empty())
            continue;
        if (outlined)
            blit(regions[i], cell, Dilate(cell.coverage, rim), rim, 0x20);
        blit(regions[i], cell, cell.coverage, 0, 0xFF);
    }
    cairo_surface_mark_dirty(surface);
    return FinishSheet(surface, outlined ? "FontOutlined" : "Font1", regions, sheet, error);
}

} // namespace uigen
