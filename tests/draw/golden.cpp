// Palettized PNG fixtures for the drawing tests.
#include "tests/draw/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "draw/palette.h"
#include "draw/png_writer.h"

namespace {

// Fixtures carry the built-in palette.
bool GoldenWrite(const std::string& path, const uint8_t* pPixels, int width, int height)
{
    return PngWriteIndexedBuiltin(path.c_str(), pPixels, width, height);
}

} // namespace

void GoldenWriteViews(const std::string& name, int width, int height,
                      const std::function<std::vector<uint8_t>(int rotation, int zoom)>& render)
{
    const char* folder = std::getenv("QUARNBY_GOLDEN_VIEWS");
    // Without the variable render is never called, so ordinary runs don't pay for the pictures.
    if (folder == nullptr)
        return;
    for (int zoom : {0, 1})
        for (int rotation = 0; rotation < 4; ++rotation) {
            const std::vector<uint8_t> pixels = render(rotation, zoom);
            const std::string path = std::string(folder) + "/" + name + "_r" + std::to_string(rotation) + "_z"
                                   + std::to_string(zoom) + ".png";
            // The picture must already be at the reduced size: 640 x 480 at zoom 1 is written as
            // 320 x 240.
            EXPECT_TRUE(GoldenWrite(path, pixels.data(), width >> zoom, height >> zoom)) << path;
        }
}

void ExpectGolden(const std::string& name, const uint8_t* pPixels, int width, int height)
{
    std::string path = QUARNBY_TEST_FIXTURES "/draw/golden/";
    path += name + ".png";
    const char* update = std::getenv("QUARNBY_UPDATE_GOLDEN");
    // Only the exact value 1 writes the fixture, and then nothing is compared.
    if (update != nullptr && std::strcmp(update, "1") == 0) {
        EXPECT_TRUE(GoldenWrite(path, pPixels, width, height)) << path;
        return;
    }
    PngPicture expected;
    // The pixels are filled only for 8-bit palettized files, so this has to hold before they are
    // indexed.
    ASSERT_TRUE(PngRead(path, &expected) && expected.IsIndexed8())
        << path << " is missing; run with QUARNBY_UPDATE_GOLDEN=1 to write it";
    // The loop below indexes both pictures with the caller's size, so the sizes must match first.
    ASSERT_EQ(expected.width, width) << name;
    ASSERT_EQ(expected.height, height) << name;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const size_t i = static_cast<size_t>(y) * width + x;
            // Stops at the first differing pixel in row order; the casts make the message show
            // numbers instead of characters.
            ASSERT_EQ(static_cast<int>(expected.pixels[i]), static_cast<int>(pPixels[i]))
                << name << ": first difference at (" << x << ", " << y << ")";
        }
}
