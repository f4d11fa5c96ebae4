/*
 * Round-trips small palette pictures through the PNG writer: each is written into a scratch
 * folder, then either read back and compared or left in place as the old file that failed writes
 * must not disturb. Palette bytes go in as blue, green, red and come back as named colour fields,
 * so a swapped channel shows up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/draw_target.h"
#include "draw/png_writer.h"
#include "tests/draw/golden.h"
#include "tests/engine/log_capture.h"

namespace fs = std::filesystem;

namespace {

// Makes the folder on every call; one that already exists is simply reused.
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
    // The extents count unzoomed units: 6 x 4 at zoom 1 gives 3 x 2 bytes.
    const DrawTarget target = {pixels, 0, 0, 6, 4, 1, 1};
    const std::string path = (Folder() / "target.png").string();
    ASSERT_TRUE(PngWriteTarget(path.c_str(), target, palette, "Quarnby park"));
    PngPicture back;
    ASSERT_TRUE(PngRead(path, &back) && back.IsIndexed8());
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, (std::vector<uint8_t>{0, 10, 255, 3, 2, 1}));
    ASSERT_EQ(back.palette.size(), 256u);
    // Entry 10 was stored as blue 10, green 7, red 255 - 10 = 245.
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
    // Taken before the refused calls, for comparison afterwards.
    const auto size = fs::file_size(path);
    LogCapture log;
    EXPECT_FALSE(PngWriteIndexed(path.c_str(), pixels, 0, 2, 2, palette));      // empty picture
    EXPECT_FALSE(PngWriteIndexed(path.c_str(), pixels, 2, 2, 1, palette));      // rows overlap
    EXPECT_FALSE(PngWriteIndexed((Folder() / "missing" / "x.png").string().c_str(), pixels, 2, 2, 2, palette));
    EXPECT_TRUE(log.Contains("PngWriter: "));
    EXPECT_EQ(fs::file_size(path), size);
}
