// Screenshot sizes by kind, the strip rule of the whole-park picture, and the
// whole-park picture of a full-size park written strip by strip.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/park_state.h"
#include "draw/png_writer.h"
#include "draw/screenshot.h"
#include "draw/sprite.h"
#include "draw/palette.h"
#include "tests/draw/sprite_map_fixture.h"

namespace {

// Checks the picture from both ends: the rectangle and strip height are compared as plain numbers,
// and written files are read back with libpng. A rectangle from ScreenshotRectangle goes on to
// ScreenshotRectToPng, while the writer tests drive PngWriter directly in its order of Init,
// Begin, WriteRows and End. End reports success only when all the promised rows have arrived. The
// size reader stops after the header, so it must free the image itself, which a finished read
// would otherwise do.
bool ReadPngSize(const std::string& path, uint32_t* width, uint32_t* height)
{
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return false;
    *width = image.width;
    *height = image.height;
    png_image_free(&image);
    return true;
}

std::string TempPath(const char* name)
{
    return std::string(QUARNBY_TEST_TMP) + "/" + name;
}

} // namespace

TEST(Screenshot, SizesByKind)
{
    const DrawTarget main = {nullptr, 1000, 500, 600, 400, 0, 0};
    struct Case {
        int kind;
        ScreenRect rect;
    };
    // Kinds 2 and 3 show two and three times the view around the same centre, (1300, 700). For
    // kind 2 the left edge is 1300 - 1200 / 2 = 700.
    const Case cases[] = {
        {1, {1000, 500, 600, 400}},
        {2, {700, 300, 1200, 800}},
        {3, {400, 100, 1800, 1200}},
    };
    for (const Case& c : cases) {
        const ScreenRect r = ScreenshotRectangle(main, 0, c.kind);
        EXPECT_EQ(r.x, c.rect.x) << c.kind;
        EXPECT_EQ(r.y, c.rect.y) << c.kind;
        EXPECT_EQ(r.width, c.rect.width) << c.kind;
        EXPECT_EQ(r.height, c.rect.height) << c.kind;
    }
    const DrawTarget odd = {nullptr, 0, 0, 601, 399, 0, 0};
    // Sizes are rounded up, never down: 601 becomes 604, the next multiple of 4.
    EXPECT_EQ(ScreenshotRectangle(odd, 0, 1).width, 604);
    EXPECT_EQ(ScreenshotRectangle(odd, 0, 1).height, 400);
    EXPECT_EQ(ScreenshotScaleGet(true), 2);
    EXPECT_EQ(ScreenshotScaleGet(false), 1);
}

TEST(Screenshot, WholeParkBoundsAndStrips)
{
    const uint16_t saved = g_uMapSize;
    g_uMapSize = 256;
    const DrawTarget main = {nullptr, 0, 0, 640, 480, 0, 0};
    for (int rotation = 0; rotation < 4; rotation++) {
        const ScreenRect r = ScreenshotRectangle(main, rotation, kScreenshotWholePark);
        // 256 tiles at 64 across give 16384. At 32 down they give 8192, and 2048 is added to the
        // height; turning the view changes neither.
        EXPECT_EQ(r.width, 16384) << rotation;
        EXPECT_EQ(r.height, 8192 + 2048) << rotation;
    }
    // The checks above are EXPECTs, which carry on after a failure, so the saved map size is put
    // back either way.
    g_uMapSize = saved;
    // The strip is the picture's height halved until it is small enough: 5000 three times to 625,
    // 2560 once, and 1280 not at all.
    EXPECT_EQ(ScreenshotStripHeight(9000, 5000), 625);
    EXPECT_EQ(ScreenshotStripHeight(4096, 2560), 1280);
    EXPECT_EQ(ScreenshotStripHeight(2048, 1280), 1280);
}

class WholeParkPicture : public SpriteMapFixture {};

TEST_F(WholeParkPicture, FullSizeParkIsWrittenInStrips)
{
    g_uMapSize = 256;
    const std::string path = TempPath("whole_park.png");
    // A picture left by an earlier run would satisfy the size checks, so it is removed first.
    std::filesystem::remove(path);
    const DrawTarget main = {nullptr, 0, 0, 640, 480, 0, 2};
    const ScreenRect rect = ScreenshotRectangle(main, 0, kScreenshotWholePark);
    // At zoom 2 the picture is 4,096 x 2,560 pixels: two strips of 1,280 rows.
    ASSERT_TRUE(ScreenshotRectToPng(path.c_str(), rect, 2, 0, 0, "EntireParkScreenshot"));
    uint32_t width = 0, height = 0;
    ASSERT_TRUE(ReadPngSize(path, &width, &height));
    // The rectangle is 16384 x 10240, and zoom 2 divides both sides by 4.
    EXPECT_EQ(width, 4096u);
    EXPECT_EQ(height, 2560u);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::filesystem::remove(path);
}

TEST(Screenshot, FailedPictureLeavesNoFile)
{
    const std::string path = TempPath("no_such_folder/picture.png");
    const DrawTarget main = {nullptr, 0, 0, 64, 32, 0, 0};
    EXPECT_FALSE(ScreenshotRectToPng(path.c_str(), ScreenshotRectangle(main, 0, 1), 0, 0, 0, "x"));
    EXPECT_FALSE(std::filesystem::exists(path));

    // A picture cut short is refused and removed.
    const std::string shortPath = TempPath("short.png");
    PngWriter writer;
    // The writer is promised four rows and gets one, so End must fail and leave neither the
    // picture nor its temporary file.
    PngWriterInit(&writer, shortPath.c_str(), 1, 4, 4, "");
    ASSERT_TRUE(PngWriterBegin(&writer));
    EXPECT_FALSE(PngWriterBegin(&writer));   // already open
    const uint8_t row[4] = {1, 2, 3, 4};
    PngWriterWriteRows(&writer, row, g_aWorkingPalette, 4, 4, 1);
    EXPECT_FALSE(PngWriterEnd(&writer));
    EXPECT_FALSE(std::filesystem::exists(shortPath));
    EXPECT_FALSE(std::filesystem::exists(shortPath + ".tmp"));
}

TEST(Screenshot, RowsGoThroughThePaletteAsRgb)
{
    const std::string path = TempPath("rows.png");
    uint8_t palette[256][4] = {};
    palette[5][0] = 30;   // blue
    palette[5][1] = 20;
    palette[5][2] = 10;   // red
    PngWriter writer;
    PngWriterInit(&writer, path.c_str(), 1, 2, 2, "Title");
    ASSERT_TRUE(PngWriterBegin(&writer));
    // Three columns in, the third past the writer's width.
    const uint8_t pixels[6] = {5, 0, 9, 0, 5, 9};
    // The row pitch of 3 is wider than the writer's 2, so each 9 is dropped and the rows become 5,
    // 0 and 0, 5.
    PngWriterWriteRows(&writer, pixels, palette, 3, 3, 2);
    ASSERT_TRUE(PngWriterEnd(&writer));
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0);
    image.format = PNG_FORMAT_RGB;
    // Two rows of two pixels at three bytes each make 12; a row stride of 0 asks libpng for rows
    // without padding.
    uint8_t rgb[12] = {};
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgb, 0, nullptr), 0);
    EXPECT_EQ(rgb[0], 10);
    EXPECT_EQ(rgb[1], 20);
    EXPECT_EQ(rgb[2], 30);
    EXPECT_EQ(rgb[3], 0);
    // Byte 9 is pixel 3, (1 x 2 + 1) x 3. Had the extra column been kept, this pixel would be the
    // second row's leading 0.
    EXPECT_EQ(rgb[9], 10);   // row 2, column 2
    std::filesystem::remove(path);
}
