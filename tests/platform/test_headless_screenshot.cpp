#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/invalidate.h"
#include "draw/viewport.h"
#include "platform/linux/LinuxScreenshot.h"

namespace fs = std::filesystem;

namespace {
bool ReadPng(const std::string& path, int* pColourType, int* pWidth, int* pHeight, std::vector<uint8_t>* pPixels)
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
        *pColourType = png_get_color_type(png, info);
        *pWidth = static_cast<int>(png_get_image_width(png, info));
        *pHeight = static_cast<int>(png_get_image_height(png, info));
        pPixels->assign(static_cast<size_t>(*pWidth) * *pHeight, 0);
        if (*pColourType == PNG_COLOR_TYPE_PALETTE)
            for (int y = 0; y < *pHeight; ++y)
                png_read_row(png, pPixels->data() + static_cast<size_t>(y) * *pWidth, nullptr);
        ok = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return ok;
}
} // namespace

TEST(HeadlessScreenshot, WritesViewZeroOfAnEmptyParkAsAPalettizedPicture)
{
    const fs::path folder = fs::path(QUARNBY_TEST_TMP) / "platform" / "screenshot";
    fs::create_directories(folder);
    const std::string path = (folder / "park.png").string();
    fs::remove(path);
    ASSERT_TRUE(HeadlessScreenshotWrite(path.c_str(), 96, 40));
    EXPECT_EQ(g_pViewportSet, nullptr);          // nothing left behind
    EXPECT_EQ(g_aViews[0].record.zoom, kViewZoomUnused);

    int colourType = -1, width = 0, height = 0;
    std::vector<uint8_t> pixels;
    ASSERT_TRUE(ReadPng(path, &colourType, &width, &height, &pixels));
    bool allBackground = !pixels.empty();
    for (uint8_t pixel : pixels)
        allBackground = allBackground && pixel == 10;
    EXPECT_EQ(colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(width, 96);
    EXPECT_EQ(height, 40);
    EXPECT_TRUE(allBackground); // no tiles yet: every strip is background
}
