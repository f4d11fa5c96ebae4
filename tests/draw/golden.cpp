// Palettized PNG fixtures for the drawing tests.
#include "tests/draw/golden.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "draw/palette.h"

bool GoldenRead(const std::string& path, std::vector<uint8_t>* pPixels, int* pWidth, int* pHeight)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8) {
            *pWidth = static_cast<int>(png_get_image_width(png, info));
            *pHeight = static_cast<int>(png_get_image_height(png, info));
            pPixels->assign(static_cast<size_t>(*pWidth) * *pHeight, 0);
            for (int y = 0; y < *pHeight; y++)
                png_read_row(png, pPixels->data() + static_cast<size_t>(y) * *pWidth, nullptr);
            ok = true;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return ok;
}

bool GoldenWrite(const std::string& path, const uint8_t* pPixels, int width, int height)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_color palette[kPaletteSize];
        for (int i = 0; i < kPaletteSize; i++)
            palette[i] = {g_aBuiltinPalette[i][0], g_aBuiltinPalette[i][1], g_aBuiltinPalette[i][2]};
        png_set_PLTE(png, info, palette, kPaletteSize);
        png_write_info(png, info);
        for (int y = 0; y < height; y++)
            png_write_row(png, pPixels + static_cast<size_t>(y) * width);
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && ok;
}

void ExpectGolden(const std::string& name, const uint8_t* pPixels, int width, int height)
{
    const std::string path = std::string(QUARNBY_TEST_FIXTURES) + "/draw/golden/" + name + ".png";
    const char* update = std::getenv("QUARNBY_UPDATE_GOLDEN");
    if (update != nullptr && std::strcmp(update, "1") == 0) {
        EXPECT_TRUE(GoldenWrite(path, pPixels, width, height)) << path;
        return;
    }
    std::vector<uint8_t> expected;
    int expectedWidth = 0, expectedHeight = 0;
    ASSERT_TRUE(GoldenRead(path, &expected, &expectedWidth, &expectedHeight))
        << path << " is missing; run with QUARNBY_UPDATE_GOLDEN=1 to write it";
    ASSERT_EQ(expectedWidth, width) << name;
    ASSERT_EQ(expectedHeight, height) << name;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const size_t i = static_cast<size_t>(y) * width + x;
            ASSERT_EQ(static_cast<int>(expected[i]), static_cast<int>(pPixels[i]))
                << name << ": first difference at (" << x << ", " << y << ")";
        }
}
