// Numbered placeholders: every id nothing else draws shows its own number in
// a small box, so a missing picture is easy to name. The scrolling-sign slots
// (1,542-1,605), filled at run time, stay 1 x 1 and transparent.
#include "tools/spritegen/spritegen.h"

#include <string>

#include "draw/palette.h"

namespace {

// 3 x 5 digits, one row of three bits per line.
constexpr uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

SpriteImage Numbered(uint32_t id)
{
    const std::string text = std::to_string(id);
    const int width = static_cast<int>(text.size()) * 4 + 3;
    const int height = 9;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, PaletteRampIndex(0, 1));
    for (int x = 0; x < width; x++) {
        pixels[x] = PaletteRampIndex(29, 4);
        pixels[(height - 1) * width + x] = PaletteRampIndex(29, 4);
    }
    for (int y = 0; y < height; y++) {
        pixels[y * width] = PaletteRampIndex(29, 4);
        pixels[y * width + width - 1] = PaletteRampIndex(29, 4);
    }
    for (size_t i = 0; i < text.size(); i++)
        for (int row = 0; row < 5; row++)
            for (int col = 0; col < 3; col++)
                if (kDigits[text[i] - '0'][row] & (4 >> col))
                    pixels[(2 + row) * width + 2 + static_cast<int>(i) * 4 + col] = kPaletteWhite;
    return SpriteImageFromPixels(pixels.data(), width, height, -width / 2, -height);
}

} // namespace

void DrawPlaceholders(ImageList& images)
{
    for (uint32_t id = 0; id < kSpriteFileImageCount; id++) {
        if (images.Drawn(id))
            continue;
        if (id >= 1542 && id <= 1605)
            images.Put(id, SpriteImageEmpty());
        else
            images.Put(id, Numbered(id));
    }
}
