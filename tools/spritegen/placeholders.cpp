// Numbered placeholders, and the text plates they share with the height
// labels: every id nothing else draws shows its own number in a small box, so
// a missing picture is easy to name. The scrolling-sign cache's images, filled
// at run time, stay 1 x 1 and transparent: each of its 32 slots has its full
// image at kImageScrollingSignFirst + slot and its half-size one a slot count
// below, so the cache spans 1,542 to 1,605.
#include "tools/spritegen/spritegen.h"

#include <string>

#include "draw/palette.h"
#include "draw/sign_images.h"

namespace {

constexpr uint32_t kSignCacheSlots = 32;
constexpr uint32_t kSignCacheFirst = kImageScrollingSignFirst - kSignCacheSlots; // the half images
constexpr uint32_t kSignCacheEnd = kImageScrollingSignFirst + kSignCacheSlots;   // one past the full images
static_assert(kSignCacheEnd == kImageScrollingSignTooFar);

// 3 x 5 glyphs, one row of three bits per line; null for other characters.
const uint8_t* PlateGlyph(char c)
{
    static const uint8_t digits[10][5] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    };
    static const uint8_t minus[5] = {0, 0, 7, 0, 0};
    static const uint8_t point[5] = {0, 0, 0, 0, 2};
    static const uint8_t m[5] = {0, 6, 7, 5, 5};
    static const uint8_t f[5] = {3, 2, 7, 2, 2};
    static const uint8_t t[5] = {2, 7, 2, 2, 3};
    if (c >= '0' && c <= '9')
        return digits[c - '0'];
    switch (c) {
    case '-': return minus;
    case '.': return point;
    case 'm': return m;
    case 'f': return f;
    case 't': return t;
    default: return nullptr;
    }
}

} // namespace

SpriteImage TextPlate(const std::string& text, uint8_t fill, uint8_t border)
{
    const int width = static_cast<int>(text.size()) * 4 + 3;
    const int height = 9;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, fill);
    for (int x = 0; x < width; x++) {
        pixels[x] = border;
        pixels[(height - 1) * width + x] = border;
    }
    for (int y = 0; y < height; y++) {
        pixels[y * width] = border;
        pixels[y * width + width - 1] = border;
    }
    for (size_t i = 0; i < text.size(); i++) {
        const uint8_t* glyph = PlateGlyph(text[i]);
        for (int row = 0; glyph != nullptr && row < 5; row++)
            for (int col = 0; col < 3; col++)
                if (glyph[row] & (4 >> col))
                    pixels[(2 + row) * width + 2 + static_cast<int>(i) * 4 + col] = kPaletteWhite;
    }
    return SpriteImageFromPixels(pixels.data(), width, height, -width / 2, -height);
}

SpriteImage PlaceholderImage(uint32_t id)
{
    return TextPlate(std::to_string(id), PaletteRampIndex(0, 1), PaletteRampIndex(29, 4));
}

void DrawPlaceholders(ImageList& images)
{
    for (uint32_t id = 0; id < kSpriteFileImageCount; id++) {
        if (images.Drawn(id))
            continue;
        if (id >= kSignCacheFirst && id < kSignCacheEnd)
            images.Put(id, SpriteImageEmpty());
        else
            images.Put(id, PlaceholderImage(id));
    }
}
