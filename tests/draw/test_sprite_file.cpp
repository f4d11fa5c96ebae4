// Reading the sprite file: a sound file fills the table, a damaged one
// changes nothing and logs one message.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/draw_target.h"
#include "draw/sprite.h"
#include "draw/sprite_file.h"
#include "tests/draw/sprite_fixtures.h"
#include "tests/engine/log_capture.h"

namespace {

std::string TempPath(const char* name) { return std::string(QUARNBY_TEST_TMP) + "/" + name; }

// A full table with two encodings: image 71 is stored in runs and image 72 as plain bytes, while
// the other ids hold the empty filler image. In 71 the zeros are transparent, so row 0 has one
// run, 10 and 11 from x 1, and row 1 has two.
std::vector<SpriteImage> SoundImages()
{
    std::vector<SpriteImage> images(kSpriteFileImageCount, SpriteImageEmpty());
    const uint8_t pixels[6] = {0, 10, 11, 12, 0, 13};
    images[71] = SpriteImageFromPixels(pixels, 3, 2, -1, -2);
    images[72] = RawImage({40, 41}, 2, 1, 0, 0);
    return images;
}

// The ASSERT below returns without a value, so this helper must stay void. A failure there ends
// the helper, not the calling test.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // An empty vector may give a null data pointer; opening with "wb" has already left an empty
    // file.
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// Overwrites four bytes in place, lowest byte first: 5 becomes 05 00 00 00. The vector must
// already reach past at + 3.
void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(SpriteFile, LoadsWhatWasWritten)
{
    const std::string path = TempPath("g1_sound.dat");
    ASSERT_TRUE(SpriteFileWrite(path.c_str(), SoundImages()));
    ASSERT_NE(SpriteFileLoadFrom(path.c_str()), 0);
    const SpriteElement& e = g_aSpriteElements[71];
    EXPECT_EQ(e.width, 3);
    EXPECT_EQ(e.height, 2);
    EXPECT_EQ(e.xOffset, -1);
    EXPECT_EQ(e.yOffset, -2);
    EXPECT_EQ(e.flags, kSpriteFlagRunLength);
    EXPECT_EQ(g_aSpriteElements[72].pData[1], 41);
    EXPECT_EQ(g_aSpriteElements[0].width, 1);
    SpriteFileUnload();
    EXPECT_EQ(g_aSpriteElements[71].pData, nullptr);
}

TEST(SpriteFile, DamagedFilesAreRefusedWithOneMessage)
{
    const std::vector<uint8_t> sound = SpriteImageTableBuild(SoundImages());
    // Where image 71's table entry begins. The cases below patch its fields at +0 (data offset),
    // +4 (width), +6 (height), +12 (flags) and +14 (distance to the zoomed twin).
    const size_t entry71 = kSpriteTableHeaderSize + kSpriteTableEntrySize * 71;
    const size_t dataStart = kSpriteTableHeaderSize + kSpriteTableEntrySize * kSpriteFileImageCount;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"header only", std::vector<uint8_t>(sound.begin(), sound.begin() + 8)});
    cases.push_back({"truncated data", std::vector<uint8_t>(sound.begin(), sound.end() - 1)});
    // Stops 5 bytes short of the pixel data, inside the last table entry.
    cases.push_back({"truncated table", std::vector<uint8_t>(sound.begin(), sound.begin() + dataStart - 5)});
    {
        std::vector<uint8_t> b = sound;
        Put32(b, 0, kSpriteFileImageCount + 1);
        cases.push_back({"count too large", b});
    }
    {
        std::vector<uint8_t> b = sound;
        Put32(b, 0, 5);
        cases.push_back({"count too small", b});
    }
    {
        std::vector<uint8_t> b = sound;
        // Offsets count from dataStart, so one equal to the whole file's size lands dataStart
        // bytes past the end.
        Put32(b, entry71, static_cast<uint32_t>(sound.size()));
        cases.push_back({"offset past the end", b});
    }
    {
        std::vector<uint8_t> b = sound;
        b[entry71 + 4] = 0xFF;   // width 0xFF: the raw bytes are short, the runs fall outside
        b[entry71 + 6] = 0x40;   // height 64: row offsets past the end
        cases.push_back({"size past the data", b});
    }
    {
        std::vector<uint8_t> b = sound;
        const uint32_t offset71 = b[entry71] | b[entry71 + 1] << 8 | b[entry71 + 2] << 16 | b[entry71 + 3] << 24;
        // The run holds 2 pixels, so from x 2 it would end at 4 in a row 3 wide.
        b[dataStart + offset71 + 8 + 1] = 2;   // first run of row 0 moved to x 2: it reaches past the row
        cases.push_back({"run past its row", b});
    }
    {
        std::vector<uint8_t> b = sound;
        // Or-ing keeps the run-length flag, so the image's own data stays valid and only the twin
        // is wrong: 71 - 200 is -129.
        b[entry71 + 12] |= kSpriteFlagHasZoomed;
        b[entry71 + 14] = 200;   // twin 200 ids back: before id 0
        cases.push_back({"zoomed twin before the table", b});
    }

    const std::string goodPath = TempPath("g1_good.dat");
    WriteBytes(goodPath, sound);
    for (const Case& c : cases) {
        // Each case starts from a freshly loaded good table, so the outcome of one case cannot
        // carry over into the next.
        ASSERT_NE(SpriteFileLoadFrom(goodPath.c_str()), 0);
        const SpriteElement before = g_aSpriteElements[71];
        const std::string path = TempPath("g1_damaged.dat");
        WriteBytes(path, c.bytes);
        // Created after the good load, so that the count below covers the damaged load alone.
        LogCapture log;
        EXPECT_EQ(SpriteFileLoadFrom(path.c_str()), 0) << c.what;
        EXPECT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_TRUE(log.Contains("SpriteFile:")) << c.what;
        // Compares addresses, not pixels: the entry must still point at the very storage the good
        // load gave it.
        EXPECT_EQ(g_aSpriteElements[71].pData, before.pData) << c.what << ": the table changed";
    }
    SpriteFileUnload();
}

TEST(SpriteFile, MissingFileIsRefused)
{
    // A folder opens on Linux but cannot be read as a file.
    for (const char* name : {"no_such_g1.dat", "."}) {
        LogCapture log;
        EXPECT_EQ(SpriteFileLoadFrom(TempPath(name).c_str()), 0) << name;
        EXPECT_EQ(log.Lines().size(), 1u) << name;
    }
}

TEST(SpriteFile, RunLengthRowsRoundTrip)
{
    // Rows with no pixels, runs longer than one run holds, pixels at both ends.
    const int width = 300, height = 4;
    // Rows 0 and 3 stay empty. Row 1 is filled across all 300 pixels with values 1 to 200, never
    // the transparent 0.
    std::vector<uint8_t> pixels(width * height, 0);
    for (int x = 0; x < width; x++)
        pixels[width + x] = static_cast<uint8_t>(1 + x % 200);
    // This pixel and the next are the first and last of row 2, with a gap of 298 between them.
    pixels[2 * width] = 7;
    pixels[3 * width - 1] = 9;
    const SpriteImage image = SpriteImageFromPixels(pixels.data(), width, height, 0, 0);
    // The element only borrows the image's bytes, so the image must outlive its use in the table.
    SpriteElement e{image.data.data(), width, height, 0, 0, image.flags, 0};
    EXPECT_TRUE(SpriteImageCheck(e, image.data.size()));
    // One byte less must fail, which shows that the check accounts for the data up to its last
    // byte.
    EXPECT_FALSE(SpriteImageCheck(e, image.data.size() - 1));

    // Starts at 0, the transparent value, so pixels the drawing skips match the source and the
    // whole buffers can be compared.
    std::vector<uint8_t> canvas(width * height, 0);
    DrawTarget target{canvas.data(), 0, 0, width, height, 0, 0};
    g_aSpriteElements[kSpriteObjectImageBase + 200] = e;
    SpriteDraw(&target, kSpriteObjectImageBase + 200, 0, 0);
    EXPECT_EQ(canvas, pixels);
    // Clears the borrowed slot before the image is destroyed; the global table would otherwise
    // keep a dangling pointer for later tests.
    g_aSpriteElements[kSpriteObjectImageBase + 200] = SpriteElement{};
}

} // namespace
