#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/draw_target.h"
#include "draw/png_writer.h"
#include "tests/engine/log_capture.h"

namespace fs = std::filesystem;

namespace {

struct ReadBack {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    std::vector<png_color> palette;
    std::string title;
};

bool ReadPng(const std::string& path, ReadBack* pOut)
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
        if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) {
            pOut->width = static_cast<int>(png_get_image_width(png, info));
            pOut->height = static_cast<int>(png_get_image_height(png, info));
            png_colorp palette = nullptr;
            int count = 0;
            png_get_PLTE(png, info, &palette, &count);
            pOut->palette.assign(palette, palette + count);
            png_textp text = nullptr;
            int texts = 0;
            png_get_text(png, info, &text, &texts);
            for (int i = 0; i < texts; ++i)
                if (std::string(text[i].key) == "Title")
                    pOut->title = text[i].text;
            pOut->pixels.assign(static_cast<size_t>(pOut->width) * pOut->height, 0);
            for (int y = 0; y < pOut->height; ++y)
                png_read_row(png, pOut->pixels.data() + static_cast<size_t>(y) * pOut->width, nullptr);
            ok = true;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return ok;
}

fs::path Folder()
{
    fs::path folder = fs::path(QUARNBY_TEST_TMP) / "png_writer";
    fs::create_directories(folder);
    return folder;
}

} // namespace

TEST(PngWriter, WritesTheIndicesAndThePalette)
{
    uint8_t palette[256][4] = {};
    for (int i = 0; i < 256; ++i) {
        palette[i][0] = static_cast<uint8_t>(i);       // blue
        palette[i][1] = 7;                             // green
        palette[i][2] = static_cast<uint8_t>(255 - i); // red
    }
    // A 3 x 2 target at zoom 1 with one spare byte per row.
    uint8_t pixels[] = {0, 10, 255, 99, 3, 2, 1, 99};
    const DrawTarget target = {pixels, 0, 0, 6, 4, 1, 1};
    const std::string path = (Folder() / "target.png").string();
    ASSERT_TRUE(PngWriteTarget(path.c_str(), target, palette, "Quarnby park"));
    ReadBack back;
    ASSERT_TRUE(ReadPng(path, &back));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, (std::vector<uint8_t>{0, 10, 255, 3, 2, 1}));
    ASSERT_EQ(back.palette.size(), 256u);
    EXPECT_EQ(back.palette[10].red, 245);
    EXPECT_EQ(back.palette[10].green, 7);
    EXPECT_EQ(back.palette[10].blue, 10);
    EXPECT_EQ(back.title, "Quarnby park");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST(PngWriter, RefusesWhatItCannotWriteAndKeepsTheOldFile)
{
    uint8_t palette[256][4] = {};
    uint8_t pixels[4] = {1, 2, 3, 4};
    const std::string path = (Folder() / "kept.png").string();
    ASSERT_TRUE(PngWriteIndexed(path.c_str(), pixels, 2, 2, 2, palette));
    const auto size = fs::file_size(path);
    LogCapture log;
    EXPECT_FALSE(PngWriteIndexed(path.c_str(), pixels, 0, 2, 2, palette));      // empty picture
    EXPECT_FALSE(PngWriteIndexed(path.c_str(), pixels, 2, 2, 1, palette));      // rows overlap
    EXPECT_FALSE(PngWriteIndexed((Folder() / "missing" / "x.png").string().c_str(), pixels, 2, 2, 2, palette));
    EXPECT_TRUE(log.Contains("PngWriter: "));
    EXPECT_EQ(fs::file_size(path), size);
}
