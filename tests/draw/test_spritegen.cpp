// The generated sprite file: deterministic, complete and readable by the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "core/people/guests.h"
#include "draw/draw_target.h"
#include "draw/sprite.h"
#include "tests/draw/golden.h"

namespace {

std::vector<char> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Finds resources in the build's data folder, as the game finds its own.
class DataFolderEngine : public BrannicEngine {
public:
    std::string GetAppVersion() override { return "0.0.0"; }
    std::string GetResourcePath(const char* name, const char* extension) override
    {
        return std::string(QUARNBY_DATA_DIR) + "/" + name + "." + extension;
    }
    std::string GetDocumentPath() override { return QUARNBY_TEST_TMP; }
    std::string GetSavePath() override { return QUARNBY_TEST_TMP; }
    std::string GetDeviceID() override { return "test"; }
    bool SaveImageToPhotos(const uint8_t*, int, int, int) override { return false; }
};

// Loads the data folder's sprite file, as the game does.
bool LoadBuiltSpriteFile()
{
    DataFolderEngine engine;
    g_pEngine = &engine;
    const int loaded = SpriteFileLoad();
    g_pEngine = nullptr;
    return loaded != 0;
}

// The data folder's file came from a run of its own: a second run writing
// the same bytes shows the generator deterministic.
TEST(Spritegen, ARunWritesTheBytesOfTheBuiltFile)
{
    const std::string path = std::string(QUARNBY_TEST_TMP) + "/g1_run.dat";
    ASSERT_EQ(std::system((std::string(QUARNBY_SPRITEGEN) + " " + path).c_str()), 0);
    const std::vector<char> run = ReadAll(path);
    EXPECT_GT(run.size(), 29357u * 16);
    EXPECT_TRUE(run == ReadAll(std::string(QUARNBY_DATA_DIR) + "/g1.dat"));
    std::remove(path.c_str());
}

TEST(Spritegen, TheGameLoadsTheBuiltFile)
{
    ASSERT_TRUE(LoadBuiltSpriteFile());
    // Every id holds an image.
    for (uint32_t id = 0; id < kSpriteFileImageCount; id++) {
        const SpriteElement& e = g_aSpriteElements[id];
        ASSERT_NE(e.pData, nullptr) << id;
        ASSERT_GE(e.width, 1) << id;
        ASSERT_GE(e.height, 1) << id;
    }
    // Land tiles are the 64-unit-wide diamond; a flat one is 32 high.
    EXPECT_EQ(g_aSpriteElements[1947].width, 64);
    EXPECT_EQ(g_aSpriteElements[1947].height, 32);
    EXPECT_EQ(g_aSpriteElements[1947].xOffset, -32);
    std::vector<uint8_t> pixels(64 * 32, 0);
    DrawTarget target{pixels.data(), 0, 0, 64, 32, 0, 0};
    SpriteDraw(&target, 1947, 32, 0);
    for (int row = 0; row < 32; row++) {
        int opaque = 0;
        for (int x = 0; x < 64; x++)
            opaque += pixels[row * 64 + x] != 0;
        EXPECT_EQ(opaque, 4 + 4 * (row < 16 ? row : 31 - row)) << "row " << row;
    }
    // Sign glyphs fit the 8 x 8 sign cells; the formatting codes are blank.
    for (uint32_t id = 4341; id <= 4564; id++) {
        EXPECT_LE(g_aSpriteElements[id].width, 8) << id;
        EXPECT_LE(g_aSpriteElements[id].height, 8) << id;
    }
    // A sign glyph is whole pixels of full ink, no shades of coverage that
    // would break its strokes apart on a board; its capitals are whole letters.
    for (const char letter : {'A', 'E', 'R', 'N', 'Q', '8'}) {
        const uint32_t id = 4341 + static_cast<uint32_t>(letter - 32);
        const SpriteElement& e = g_aSpriteElements[id];
        std::vector<uint8_t> cell(64, 0);
        DrawTarget glyph{cell.data(), 0, 0, 8, 8, 0, 0};
        SpriteDraw(&glyph, id, 0, 0, 0, true);
        const auto first = std::find_if(cell.begin(), cell.end(), [](uint8_t p) { return p != 0; });
        ASSERT_NE(first, cell.end()) << letter;
        int ink = 0;
        for (const uint8_t pixel : cell) {
            EXPECT_TRUE(pixel == 0 || pixel == *first) << letter;
            ink += pixel != 0;
        }
        EXPECT_GE(ink, 10) << letter << " " << e.width;
    }
    EXPECT_EQ(g_aSpriteElements[3893 + 124 - 32].width, 1);
    // The scrolling-sign slots are left for the text layer.
    EXPECT_EQ(g_aSpriteElements[1574].width, 1);
    SpriteFileUnload();
}

// The mean palette index of a land image's surface, left of the tile's
// middle, right of it or both. Its speckle is as often lighter as darker, so the
// mean is its shade.
double LandShade(uint32_t id, int half)
{
    std::vector<uint8_t> pixels(64 * 80, 0);
    DrawTarget target{pixels.data(), 0, 0, 64, 80, 0, 0};
    SpriteDraw(&target, id, 32, 48);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < 80; y++)
        for (int x = half > 0 ? 33 : 0; x < (half < 0 ? 31 : 64); x++) {
            const uint8_t p = pixels[static_cast<size_t>(y * 64 + x)];
            if (p != 0) {
                sum += p;
                count++;
            }
        }
    return count > 0 ? sum / count : 0;
}

// A hillside that climbs across the grain is a run of one-corner and
// three-corner tiles, each half level and half sloped: a tile shades as the
// hillside does, all of a piece, so that the hillside does not read as
// upright stripes where the tiles split on the view's upright diagonal. A
// saddle is a valley between its raised corners: the one raised at the
// view's top and bottom splits across, its left and right halves alike too.
TEST(Spritegen, LandShadesAsItsHillsideDoes)
{
    ASSERT_TRUE(LoadBuiltSpriteFile());
    constexpr uint32_t kRock = 2574;
    // Slope images: corner raised at the left, at the right; corner low at
    // the right, at the left; the saddle raised at the top and bottom.
    for (const uint32_t image : {1u, 4u, 11u, 14u, 10u})
        EXPECT_NEAR(LandShade(kRock + image, -1), LandShade(kRock + image, 1), 0.2) << image;
    SpriteFileUnload();
}

// Every animation group of the persons in a row, first frame, facing the
// viewer: the guests' and staff figures, each costume walking and
// performing, then the guests under an umbrella, sick, with a balloon, in a
// hat, eating and drinking each food, and the staff emptying a bin,
// watering, mowing, fixing (kneeling, the one figure below full height) and
// on guard.
TEST(Spritegen, PersonFigures)
{
    ASSERT_TRUE(LoadBuiltSpriteFile());
    constexpr int kCell = 36;
    constexpr int kWidth = kCell * kPersonGroupCount;
    constexpr int kHeight = 60; // a balloon above the head, water falling to the ground
    std::vector<uint8_t> pixels(kWidth * kHeight, 0);
    DrawTarget target{pixels.data(), 0, 0, kWidth, kHeight, 0, 0};
    for (int group = 0; group < kPersonGroupCount; ++group) {
        const uint32_t id = kPersonImageFirst + static_cast<uint32_t>(group * kPersonImagesPerGroup + 1);
        EXPECT_GT(g_aSpriteElements[id].height, group == kPersonGroupFixing ? 18 : 24) << group;
        SpriteDraw(&target, id, group * kCell + kCell / 2, 50);
    }
    ExpectGolden("persons", pixels.data(), kWidth, kHeight);
    SpriteFileUnload();
}

} // namespace
