// Sprite drawing: clipping, zoom, remap modes and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/draw_target.h"
#include "core/view/image_set.h"
#include "draw/palette.h"
#include "draw/presenter.h"
#include "draw/sprite.h"
#include "draw/sprite_texture_cache.h"
#include "tests/draw/golden.h"
#include "tests/draw/sprite_fixtures.h"

namespace {

constexpr uint32_t kArrowImage = kTestImageBase;       // 8 x 6, offsets (-4, -3)
constexpr uint32_t kArrowRawImage = kTestImageBase + 1;
constexpr uint32_t kCheckerImage = kTestImageBase + 2; // 16 x 16, zoom test
constexpr uint32_t kTwinImage = kTestImageBase + 3;    // 8 x 8 half-size twin of the next
constexpr uint32_t kTwinnedImage = kTestImageBase + 4;
constexpr uint32_t kRemapImage = kTestImageBase + 5;   // the three remap ranges
constexpr uint32_t kEmptyId = kTestImageBase + 100;    // never filled

std::vector<uint8_t> ArrowPixels()
{
    // An asymmetric shape so that a flip or shift shows.
    const char* rows[6] = {"...aa...", "..abba..", ".abccba.", "abcddcba", "...dd...", "...ee..f"};
    std::vector<uint8_t> pixels;
    for (const char* row : rows)
        for (int x = 0; x < 8; x++)
            pixels.push_back(row[x] == '.' ? 0 : static_cast<uint8_t>(PaletteRampIndex(27 - (row[x] - 'a'), 3)));
    return pixels;
}

class SpriteDrawTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        PaletteRemapsBuild();
        const std::vector<uint8_t> arrow = ArrowPixels();
        PutTestImage(kArrowImage, SpriteImageFromPixels(arrow.data(), 8, 6, -4, -3));
        PutTestImage(kArrowRawImage, RawImage(arrow, 8, 6, -4, -3));

        std::vector<uint8_t> checker(16 * 16);
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                checker[y * 16 + x] = ((x ^ y) & 1) ? PaletteRampIndex(x / 2, 2) : PaletteRampIndex(8 + y / 2, 4);
        PutTestImage(kCheckerImage, SpriteImageFromPixels(checker.data(), 16, 16, 0, 0));

        std::vector<uint8_t> twin(8 * 8, PaletteRampIndex(11, 3));
        PutTestImage(kTwinImage, SpriteImageFromPixels(twin.data(), 8, 8, 0, 0));
        SpriteImage twinned = SpriteImageFromPixels(checker.data(), 16, 16, 0, 0);
        twinned.flags |= kSpriteFlagHasZoomed;
        twinned.zoomedOffset = 1;
        PutTestImage(kTwinnedImage, twinned);

        std::vector<uint8_t> remap(12 * 4);
        for (int k = 0; k < 12; k++) {
            remap[k] = static_cast<uint8_t>(kPalettePrimaryRemapFirst + k);
            remap[12 + k] = static_cast<uint8_t>(kPaletteSecondaryRemapFirst + k);
            remap[24 + k] = static_cast<uint8_t>(kPaletteTertiaryRemapFirst + k);
            remap[36 + k] = PaletteRampIndex(k, k % 6);
        }
        PutTestImage(kRemapImage, SpriteImageFromPixels(remap.data(), 12, 4, 0, 0));
    }
};

TEST_F(SpriteDrawTest, TheInterfacesPictureOfAnImageHoldsItWhole)
{
    // The arrow stands 4 left of and 3 above its origin: the picture is its
    // 8 x 6 box with every pixel of it, not shifted by its offsets again.
    ImageSet set = {};
    set.frameCount = 1;
    set.imagesPerFrame = 1;
    set.aImageIds[0] = kArrowImage;
    ImageSetMeasure(&set, false);
    ASSERT_EQ(set.aWidth[0], 8);
    ASSERT_EQ(set.aHeight[0], 6);
    GameViewPresenter* presenter = GameViewPresenter::Create();
    presenter->SetDeviceSize(8, 6);
    presenter->SetRunning(true);
    uint8_t palette[256][4] = {};
    for (int i = 1; i < 256; ++i)
        palette[i][0] = palette[i][1] = palette[i][2] = static_cast<uint8_t>(i);
    SpriteTextureCache cache;
    cache.BeginFrame(palette);
    cache.DrawFrame(set, 0, 0.0f, 0.0f, 8.0f, 6.0f);
    const std::vector<uint8_t> arrow = ArrowPixels();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint8_t* seen = presenter->GetFrame() + (static_cast<size_t>(y) * 8 + x) * 4;
            EXPECT_EQ(seen[0], arrow[static_cast<size_t>(y) * 8 + x]) << x << ", " << y;
        }
    GameViewPresenter::Destroy();
}

TEST_F(SpriteDrawTest, ClipsAtEveryEdge)
{
    struct Case {
        int x, y;                   // where the arrow's anchor goes
        int targetX, targetY, pitch;
    };
    const Case cases[] = {
        {8, 6, 0, 0, 0},     // inside
        {1, 6, 0, 0, 0},     // left edge
        {15, 6, 0, 0, 0},    // right edge
        {8, 1, 0, 0, 0},     // top edge
        {8, 11, 0, 0, 0},    // bottom edge
        {0, 0, 0, 0, 0},     // top-left corner
        {16, 12, 0, 0, 0},   // bottom-right corner
        {-4, 6, 0, 0, 0},    // wholly left: nothing
        {8, 30, 0, 0, 0},    // wholly below: nothing
        {13, 9, 5, 3, 3},    // a target window away from the origin, rows with padding
    };
    GoldenStrip strip(12);
    for (const Case& c : cases) {
        TestCanvas canvas(16, 12, 0, c.pitch, c.targetX, c.targetY);
        SpriteDraw(&canvas.target, kArrowImage, c.x, c.y);
        TestCanvas raw(16, 12, 0, c.pitch, c.targetX, c.targetY);
        SpriteDraw(&raw.target, kArrowRawImage, c.x, c.y);
        EXPECT_EQ(canvas.pixels, raw.pixels) << "raw and run-length images differ at " << c.x << ", " << c.y;
        strip.Add(canvas.pixels, 16, 16 + c.pitch);
    }
    const std::vector<uint8_t> pixels = strip.Pixels();
    ExpectGolden("sprite_clip", pixels.data(), strip.width, 12);
}

TEST_F(SpriteDrawTest, EachZoomShift)
{
    struct Case {
        uint32_t image;
        int zoom, targetX, x, y;
    };
    const Case cases[] = {
        {kCheckerImage, 0, 0, 4, 4}, {kCheckerImage, 1, 0, 4, 4}, {kCheckerImage, 2, 0, 4, 4},
        {kCheckerImage, 3, 0, 4, 4}, {kCheckerImage, 1, 1, 4, 4}, // odd window start at half size
        {kCheckerImage, 2, 0, 5, 3},                              // position between target pixels
        {kTwinnedImage, 0, 0, 4, 4}, {kTwinnedImage, 1, 0, 4, 4}, // the twin replaces sampling
        {kTwinnedImage, 2, 0, 4, 4},
    };
    GoldenStrip strip(24);
    for (const Case& c : cases) {
        TestCanvas canvas(24, 24, c.zoom, 0, c.targetX, 0);
        SpriteDraw(&canvas.target, c.image, c.x, c.y);
        // Each zoomed result sits in the top-left of a 24 x 24 cell.
        std::vector<uint8_t> cell(24 * 24, 0);
        const int side = 24 >> c.zoom;
        for (int y = 0; y < side; y++)
            for (int x = 0; x < side; x++)
                cell[y * 24 + x] = canvas.pixels[y * side + x];
        strip.Add(cell, 24, 24);
    }
    const std::vector<uint8_t> pixels = strip.Pixels();
    ExpectGolden("sprite_zoom", pixels.data(), strip.width, 24);
}

TEST_F(SpriteDrawTest, EachRemapMode)
{
    struct Case {
        uint32_t bits;
        uint8_t tertiary;
    };
    const Case cases[] = {
        {0, 0},                                                 // as stored
        {ImageIdWithPrimary(0, 5), 0},                          // bit 29: colour 5
        {ImageIdWithPrimary(0, 47), 0},                         // bit 29: map 47 recolours it all
        {ImageIdWithColours(0, 5, 20), 0},                      // bits 29 and 31: two colours
        {kImageFlagSecondary | 5u << 19 | 20u << 24, 27},       // bit 31 alone: third colour too
        {ImageIdBlended(0, 32), 0},                             // bit 30: water blend
        {0x610013DBu & ~kImageIndexMask, 0},                    // bits 29 and 30: map 32 as well
        {ImageIdBlended(0, 115 + 26), 0},                       // glass in colour 26
        {ImageIdBlended(0, 52), 0},                             // see-through land
    };
    GoldenStrip strip(4);
    for (const Case& c : cases) {
        TestCanvas canvas(12, 4);
        for (int x = 0; x < 12; x++)   // a varied background shows what blending does
            for (int y = 0; y < 4; y++)
                canvas.pixels[y * 12 + x] = PaletteRampIndex((x * 3 + y * 7) % 32, (x + y) % 6);
        SpriteDraw(&canvas.target, kRemapImage | c.bits, 0, 0, c.tertiary);
        strip.Add(canvas.pixels, 12, 12);
    }
    const std::vector<uint8_t> pixels = strip.Pixels();
    ExpectGolden("sprite_remap", pixels.data(), strip.width, 4);
}

TEST_F(SpriteDrawTest, RemapModesUseTheRightShades)
{
    TestCanvas canvas(12, 4, 0, 0, 0, 0, 0);
    SpriteDraw(&canvas.target, kRemapImage | ImageIdWithColours(0, 5, 20), 0, 0);
    const uint8_t* primary = PaletteColourShades(5);
    const uint8_t* secondary = PaletteColourShades(20);
    for (int k = 0; k < 12; k++) {
        EXPECT_EQ(canvas.pixels[k], primary[k]);
        EXPECT_EQ(canvas.pixels[12 + k], secondary[k]);
        EXPECT_EQ(canvas.pixels[24 + k], kPaletteTertiaryRemapFirst + k);  // untouched with bit 29
    }
}

TEST_F(SpriteDrawTest, BadIdsAndDamagedImagesDrawNothing)
{
    TestCanvas canvas(16, 12);
    const std::vector<uint8_t> before = canvas.pixels;
    SpriteDraw(&canvas.target, kEmptyId, 8, 6);                         // an id with no image
    SpriteDraw(&canvas.target, kImageIndexMask, 8, 6);                  // the last id
    SpriteDraw(&canvas.target, kArrowImage | kImageFlagBlend | 0x3FFu << 19, 8, 6); // no such map
    SpriteDraw(nullptr, kArrowImage, 8, 6);

    // An object image whose run reaches past its row is stopped at that row.
    std::vector<uint8_t> rle = {4, 0, 0, 0, 0x80 | 3, 6, 0, 50, 51, 52};
    SpriteImage damaged;
    damaged.width = 4;
    damaged.height = 1;
    damaged.flags = kSpriteFlagRunLength;
    damaged.data = rle;
    PutTestImage(kTestImageBase + 101, damaged);
    SpriteDraw(&canvas.target, kTestImageBase + 101, 0, 0);
    EXPECT_EQ(canvas.pixels, before);

    // A palette image is not a picture.
    const uint8_t entries[1][3] = {{1, 2, 3}};
    PutTestImage(kTestImageBase + 102, SpriteImagePalette(entries, 10, 1));
    SpriteDraw(&canvas.target, kTestImageBase + 102, 0, 0);
    EXPECT_EQ(canvas.pixels, before);
}

TEST_F(SpriteDrawTest, SeeThroughPixelsInsideRunsKeepWhatIsBeneath)
{
    // The same row stored as our encoder stores it (runs split at see-through
    // pixels) and as a file may store it (one run holding them).
    const uint8_t pixels[8] = {40, 0, 41, 42, 0, 0, 43, 44};
    const SpriteImage split = SpriteImageFromPixels(pixels, 8, 1, 0, 0);
    SpriteImage whole;
    whole.width = 8;
    whole.height = 1;
    whole.flags = kSpriteFlagRunLength;
    whole.data = {4, 0, 0, 0, 0x80 | 8, 0, 0};
    whole.data.insert(whole.data.end(), pixels, pixels + 8);
    const std::vector<uint8_t> table = SpriteImageTableBuild({split, whole});
    const uint8_t* entries = table.data() + kSpriteTableHeaderSize;
    const uint8_t* data = entries + 2 * kSpriteTableEntrySize;
    const uint32_t dataSize = static_cast<uint32_t>(table.size() - (data - table.data()));
    SpriteElement read[2];
    for (uint32_t i = 0; i < 2; i++)
        ASSERT_TRUE(SpriteTableEntryRead(entries, data, dataSize, i, &read[i]));
    EXPECT_TRUE(read[0].solidRuns);
    EXPECT_FALSE(read[1].solidRuns);
    g_aSpriteElements[kTestImageBase + 103] = read[0];
    g_aSpriteElements[kTestImageBase + 104] = read[1];

    const uint32_t words[] = {0, ImageIdWithPrimary(0, 5), ImageIdBlended(0, 32)};
    for (uint32_t word : words) {
        for (int zoom = 0; zoom <= 1; zoom++) {
            TestCanvas a(8, 2, zoom, 0, 0, 0, 9), b(8, 2, zoom, 0, 0, 0, 9);
            SpriteDraw(&a.target, (kTestImageBase + 103) | word, 0, 0);
            SpriteDraw(&b.target, (kTestImageBase + 104) | word, 0, 0);
            EXPECT_EQ(a.pixels, b.pixels) << "colour word " << word << ", zoom " << zoom;
        }
    }
    TestCanvas plain(8, 1, 0, 0, 0, 0, 9);
    SpriteDraw(&plain.target, kTestImageBase + 104, 0, 0);
    EXPECT_EQ(plain.pixels, (std::vector<uint8_t>{40, 9, 41, 42, 9, 9, 43, 44}));
    g_aSpriteElements[kTestImageBase + 103] = SpriteElement{};
    g_aSpriteElements[kTestImageBase + 104] = SpriteElement{};
}

// The close view and the farthest zoom draw a kept image through a copy of
// the pixels they pick: exactly what the drawer shows reading the same pixels
// in place (an image whose pixels are not kept), in every colour mode and
// see-through, at places of every phase, inside the target and cut at its
// edges.
TEST_F(SpriteDrawTest, KeptCopiesShowThePixelsReadInPlace)
{
    constexpr uint32_t kKept = kTestImageBase + 970;
    constexpr uint32_t kInPlace = kSpriteFileImageCount - 1;   // a file id whose pixels lie outside the file
    const SpriteElement saved = g_aSpriteElements[kInPlace];
    // Pixels of the three remap ranges and a ramp, with see-through ones inside
    // the rows, below three rows and above two that show nothing.
    constexpr int kWidth = 29, kHeight = 21;
    std::vector<uint8_t> pixels(kWidth * kHeight);
    for (int y = 3; y < kHeight - 2; y++)
        for (int x = 0; x < kWidth; x++) {
            const int v = (x * 7 + y * 13) % 17;
            pixels[y * kWidth + x] = v < 3    ? 0
                                     : v < 7  ? static_cast<uint8_t>(kPalettePrimaryRemapFirst + v)
                                     : v < 11 ? static_cast<uint8_t>(kPaletteSecondaryRemapFirst + v - 4)
                                     : v < 14 ? static_cast<uint8_t>(kPaletteTertiaryRemapFirst + v - 9)
                                              : PaletteRampIndex(v, 2);
        }
    PutTestImage(kKept, SpriteImageFromPixels(pixels.data(), kWidth, kHeight, -3, -5));
    PutTestImage(kInPlace, SpriteImageFromPixels(pixels.data(), kWidth, kHeight, -3, -5));
    // See-through in more maps than a drawing thread keeps the pairs of.
    const uint32_t colourWords[] = {0,
                                    ImageIdWithPrimary(0, 3),
                                    ImageIdWithColours(0, 5, 21),
                                    ImageIdWithColours(0, 5, 21) & ~kImageFlagPrimary,
                                    ImageIdBlended(0, 32),
                                    ImageIdBlended(0, 52),
                                    ImageIdBlended(0, 115 + 26),
                                    ImageIdBlended(0, 115 + 12),
                                    ImageIdBlended(0, 115 + 3)};
    // Also on a target narrower than the image, which cuts its rows at both
    // edges.
    const auto expectSame = [&](int zoom, uint32_t word, int phase) {
        for (const int width : {96, 16}) {
            TestCanvas kept(width, 64, zoom, 2, -16, -8), inPlace(width, 64, zoom, 2, -16, -8);
            for (const int32_t x : {-20, 30, 70})
                for (const int32_t y : {-12, 20, 50}) {
                    SpriteDraw(&kept.target, kKept | word, x + phase % 8, y + phase / 8, 9);
                    SpriteDraw(&inPlace.target, kInPlace | word, x + phase % 8, y + phase / 8, 9);
                }
            EXPECT_GT(std::count_if(inPlace.pixels.begin(), inPlace.pixels.end(), [](uint8_t p) { return p != 1; }),
                      width / 10);
            EXPECT_EQ(kept.pixels, inPlace.pixels)
                << "zoom " << zoom << ", colour word " << word << ", phase " << phase << ", width " << width;
        }
    };
    for (const int zoom : {0, 3})
        for (uint32_t word : colourWords)
            for (int phase = 0; phase < 64; phase++)
                expectSame(zoom, word, phase);
    // Rows without see-through pixels, of odd and even lengths, which a
    // see-through map blends two pixels at a time.
    for (int y = 3; y < kHeight - 2; y++)
        for (int x = 0; x < kWidth; x++)
            pixels[y * kWidth + x] = std::abs(x - kWidth / 2) > y ? 0 : PaletteRampIndex(x % 32, 3);
    PutTestImage(kKept, SpriteImageFromPixels(pixels.data(), kWidth, kHeight, -3, -5));
    PutTestImage(kInPlace, SpriteImageFromPixels(pixels.data(), kWidth, kHeight, -3, -5));
    for (const int zoom : {0, 3})
        for (uint32_t word : colourWords)
            for (int phase = 0; phase < 64; phase += 9)
                expectSame(zoom, word, phase);
    // A see-through map whose colours change blends with its new colours.
    const ColourRemap before = g_aPaletteMaps[32];
    ColourRemap water = before;
    for (int i = 1; i < kPaletteSize; i++)
        water.aMap[i] = static_cast<uint8_t>(kPaletteSize - i);
    PaletteMapSet(32, water);
    for (const int zoom : {0, 3})
        expectSame(zoom, ImageIdBlended(0, 32), 0);
    PaletteMapSet(32, before);
    g_aSpriteElements[kInPlace] = saved;
}

TEST_F(SpriteDrawTest, RegionSizeIsTheLastSpriteDrawn)
{
    TestCanvas canvas(16, 12);
    SpriteDraw(&canvas.target, kCheckerImage, 100, 100);   // clipped away, still measured
    int32_t w = 0, h = 0;
    RegionPaintSizeGet(&w, &h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);
    SpriteDraw(&canvas.target, kArrowImage, 0, 0);
    RegionPaintSizeGet(&w, &h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 6);
}

TEST_F(SpriteDrawTest, MaskedDrawTakesTheMasksShape)
{
    // The mask covers screen (0-7, 0-5); the colour image starts at (4, 3).
    TestCanvas canvas(16, 12, 0, 0, 0, 0, 0);
    SpriteDrawMasked(&canvas.target, kArrowImage, kCheckerImage, 4, 3);
    const std::vector<uint8_t> arrow = ArrowPixels();
    for (int y = 0; y < 12; y++)
        for (int x = 0; x < 16; x++) {
            const bool masked = x < 8 && y < 6 && arrow[y * 8 + x] != 0;
            const int cx = x - 4, cy = y - 3;
            const uint8_t colour = ((cx ^ cy) & 1) ? PaletteRampIndex(cx / 2, 2) : PaletteRampIndex(8 + cy / 2, 4);
            EXPECT_EQ(canvas.pixels[y * 16 + x], masked && cx >= 0 && cy >= 0 ? colour : 0) << x << ", " << y;
        }
}

namespace {

// drawAll(outside, zoom) draws a picture of images outside the sprite file
// (true) or of the file's own: at every zoom the two are the same, from the
// kept stores and after the file is loaded again.
template <typename DrawAll>
void ExpectFileImagesDrawAsOutside(const std::string& file, const DrawAll& drawAll)
{
    for (int zoom = 0; zoom <= 3; zoom++) {
        const std::vector<uint8_t> direct = drawAll(true, zoom);
        ASSERT_GT(std::count_if(direct.begin(), direct.end(), [](uint8_t pixel) { return pixel != 1; }), 20);
        EXPECT_EQ(drawAll(false, zoom), direct) << "zoom " << zoom;
        EXPECT_EQ(drawAll(false, zoom), direct) << "zoom " << zoom << ", from the store";
        ASSERT_NE(SpriteFileLoadFrom(file.c_str()), 0);
        EXPECT_EQ(drawAll(false, zoom), direct) << "zoom " << zoom << ", the file loaded again";
    }
}

} // namespace

// The sprite file's masked pairs are put together once and then drawn as one
// image: they draw exactly what the pixel-by-pixel drawer draws for the same
// images outside the file, at every zoom and place, plain, remapped and
// see-through, from the store and after the file is loaded again.
TEST(SpriteDrawMaskedPairs, DrawAsThePixelByPixelDrawer)
{
    const std::string file = std::string(QUARNBY_DATA_DIR) + "/g1.dat";
    ASSERT_NE(SpriteFileLoadFrom(file.c_str()), 0);
    PaletteRemapsBuild();
    // The same images outside the file, as raw pixels.
    const auto copyOutside = [](uint32_t id, uint32_t copyId) {
        const SpriteElement e = g_aSpriteElements[id];
        TestCanvas canvas(e.width, e.height, 0, 0, 0, 0, 0);
        SpriteDraw(&canvas.target, id, 0, 0, 0, true);
        PutTestImage(copyId, RawImage(canvas.pixels, e.width, e.height, e.xOffset, e.yOffset));
    };
    struct Pair {
        uint32_t mask, colour;
    };
    // Side masks over slopes, and the blending edges of several styles.
    const Pair pairs[] = {{28970, 29008}, {28956, 29035}, {29007, 29051}, {28941, 29025}, {28989, 29044}};
    const uint32_t colourWords[] = {0, ImageIdWithPrimary(0, 7), ImageIdBlended(0, 1)};
    const int32_t places[][2] = {{0, 0}, {5, 3}, {-7, 11}, {-37, -20}};
    const auto drawAll = [&](bool outside, int zoom) {
        TestCanvas canvas(128, 64, zoom, 3, -64, -32, 1);
        for (size_t p = 0; p < std::size(pairs); p++) {
            const uint32_t mask = outside ? kTestImageBase + 300 + 2 * static_cast<uint32_t>(p) : pairs[p].mask;
            const uint32_t colour = outside ? mask + 1 : pairs[p].colour;
            for (uint32_t word : colourWords)
                for (const auto& place : places)
                    SpriteDrawMasked(&canvas.target, mask, colour | word, place[0] + 8 * static_cast<int32_t>(p),
                                     place[1]);
        }
        return canvas.pixels;
    };
    for (size_t p = 0; p < std::size(pairs); p++) {
        copyOutside(pairs[p].mask, kTestImageBase + 300 + 2 * static_cast<uint32_t>(p));
        copyOutside(pairs[p].colour, kTestImageBase + 301 + 2 * static_cast<uint32_t>(p));
    }
    ExpectFileImagesDrawAsOutside(file, drawAll);
}

// Images of the sprite file are kept as copies with their colours already put
// in, and as the pixels each zoom and placement picks: they draw exactly what
// the pixel-by-pixel drawer draws for the same images outside the file, plain,
// in every remap mode and see-through, at every zoom and at places of every
// phase, one image under several maps in turn, from the store and after the
// file is loaded again.
TEST(SpriteDrawKeptImages, DrawAsThePixelByPixelDrawer)
{
    const std::string file = std::string(QUARNBY_DATA_DIR) + "/g1.dat";
    ASSERT_NE(SpriteFileLoadFrom(file.c_str()), 0);
    PaletteRemapsBuild();
    const auto inRemapRange = [](uint8_t pixel) {
        return pixel >= kPalettePrimaryRemapFirst && pixel < kPaletteTertiaryRemapFirst + kRemapShades;
    };
    // The first few images of the file that hold pixels of the remap ranges,
    // each copied outside the file as run-length rows.
    std::vector<uint32_t> ids;
    for (uint32_t id = 1; id < kSpriteTableSize && ids.size() < 4; id++) {
        const SpriteElement e = g_aSpriteElements[id];
        if (e.pData == nullptr || e.width < 4 || e.width > 96 || e.height <= 0 || e.height > 96 ||
            (e.flags & (kSpriteFlagHasZoomed | kSpriteFlagPalette)) || !(e.flags & kSpriteFlagRunLength))
            continue;
        TestCanvas canvas(e.width, e.height, 0, 0, 0, 0, 0);
        SpriteDraw(&canvas.target, id, 0, 0, 0, true);
        if (std::count_if(canvas.pixels.begin(), canvas.pixels.end(), inRemapRange) < 4)
            continue;
        PutTestImage(kTestImageBase + 320 + static_cast<uint32_t>(ids.size()),
                     SpriteImageFromPixels(canvas.pixels.data(), e.width, e.height, e.xOffset, e.yOffset));
        ids.push_back(id);
    }
    ASSERT_EQ(ids.size(), 4u);
    const uint32_t colourWords[] = {0,
                                    ImageIdWithPrimary(0, 3),
                                    ImageIdWithPrimary(0, 17),
                                    ImageIdWithColours(0, 5, 21),
                                    ImageIdWithColours(0, 5, 21) & ~kImageFlagPrimary,
                                    ImageIdBlended(0, 32)};
    const int32_t places[][2] = {{0, 0}, {5, 3}, {-7, 11}, {-37, -20}};
    const auto drawAll = [&](bool outside, int zoom) {
        TestCanvas canvas(256, 128, zoom, 3, -64, -32, 1);
        for (size_t i = 0; i < ids.size(); i++) {
            const uint32_t id = outside ? kTestImageBase + 320 + static_cast<uint32_t>(i) : ids[i];
            for (uint32_t word : colourWords)
                for (const auto& place : places)
                    SpriteDraw(&canvas.target, id | word, place[0] + 40 * static_cast<int32_t>(i), place[1], 9);
        }
        return canvas.pixels;
    };
    ExpectFileImagesDrawAsOutside(file, drawAll);
}

// The kept copies of images drawn through a map, and the pairs a see-through
// map blends with, are made again once the map's bytes change through either
// of its writers: a draw after the change shows what the pixel-by-pixel
// drawer shows with the new bytes. A secondary remap's copies follow its
// third colour.
TEST(SpriteDrawKeptImages, FollowTheMapsNewBytes)
{
    const std::string file = std::string(QUARNBY_DATA_DIR) + "/g1.dat";
    ASSERT_NE(SpriteFileLoadFrom(file.c_str()), 0);
    PaletteRemapsBuild();
    // A file image with primary-range pixels (kept as a remapped copy when
    // drawn off its zoom's grid), and copies of it outside the file: one
    // drawn from the copies a zoom keeps, one always pixel by pixel.
    constexpr uint32_t kSampled = kTestImageBase + 330, kInPlace = kSpriteFileImageCount - 1;
    const SpriteElement saved = g_aSpriteElements[kInPlace];
    uint32_t fileId = 0;
    for (uint32_t id = 1; id < kSpriteFileImageCount && fileId == 0; id++) {
        const SpriteElement e = g_aSpriteElements[id];
        if (e.pData == nullptr || e.width < 8 || e.width > 96 || e.height < 8 || e.height > 96 ||
            (e.flags & (kSpriteFlagHasZoomed | kSpriteFlagPalette)) || !(e.flags & kSpriteFlagRunLength))
            continue;
        TestCanvas canvas(e.width, e.height, 0, 0, 0, 0, 0);
        SpriteDraw(&canvas.target, id, 0, 0, 0, true);
        if (std::count_if(canvas.pixels.begin(), canvas.pixels.end(), [](uint8_t p) {
                return p >= kPalettePrimaryRemapFirst && p < kPalettePrimaryRemapFirst + kRemapShades;
            }) < 8)
            continue;
        fileId = id;
        const SpriteImage copy = SpriteImageFromPixels(canvas.pixels.data(), e.width, e.height, e.xOffset, e.yOffset);
        PutTestImage(kSampled, copy);
        PutTestImage(kInPlace, copy);
    }
    ASSERT_NE(fileId, 0u);
    const auto draw = [](uint32_t id, int zoom, int32_t targetX, uint8_t tertiary) {
        TestCanvas canvas(128, 128, zoom, 0, targetX, -48);
        SpriteDraw(&canvas.target, id, 0, 0, tertiary);
        return canvas.pixels;
    };
    // Map numbers drawn through as a colour, as a whole-image recolour and
    // see-through; the kept image at zooms whose copies hold the map's
    // colours, and the file image off the grid of zoom 1.
    struct Case {
        uint32_t id;
        int zoom;
        int32_t targetX;
        int map;
    };
    const Case cases[] = {
        {fileId | ImageIdWithPrimary(0, 3), 1, -47, 3},   {fileId | ImageIdWithPrimary(0, 47), 1, -47, 47},
        {kSampled | ImageIdWithPrimary(0, 3), 0, -48, 3}, {kSampled | ImageIdWithPrimary(0, 3), 3, -48, 3},
        {kSampled | ImageIdBlended(0, 32), 0, -48, 32},   {kSampled | ImageIdBlended(0, 32), 3, -48, 32},
    };
    for (const Case& c : cases) {
        const uint32_t inPlace = kInPlace | (c.id & ~kImageIndexMask);
        const std::vector<uint8_t> first = draw(c.id, c.zoom, c.targetX, 0);
        ASSERT_EQ(first, draw(inPlace, c.zoom, c.targetX, 0)) << c.map;
        // Every colour but 0 sent elsewhere.
        ColourRemap changed = g_aPaletteMaps[c.map];
        for (int i = 1; i < kPaletteSize; i++)
            changed.aMap[i] = static_cast<uint8_t>(kPaletteSize - i);
        PaletteMapSet(c.map, changed);
        const std::vector<uint8_t> after = draw(c.id, c.zoom, c.targetX, 0);
        EXPECT_NE(after, first) << c.map << ", zoom " << c.zoom;
        EXPECT_EQ(after, draw(inPlace, c.zoom, c.targetX, 0)) << c.map << ", zoom " << c.zoom;
        PaletteRemapsBuild();
        EXPECT_EQ(draw(c.id, c.zoom, c.targetX, 0), first) << c.map << ", zoom " << c.zoom << ", built again";
    }
    // The secondary remap alone takes the caller's third colour: an image of
    // the three ranges, in blocks the farthest zoom keeps.
    std::vector<uint8_t> ranges(48 * 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 48; x++)
            ranges[y * 48 + x] = static_cast<uint8_t>(kPalettePrimaryRemapFirst + (x / 8 + y / 8) % 3 * kRemapShades + x % 12);
    PutTestImage(kSampled, SpriteImageFromPixels(ranges.data(), 48, 16, 0, 0));
    PutTestImage(kInPlace, SpriteImageFromPixels(ranges.data(), 48, 16, 0, 0));
    const uint32_t secondary = ImageIdWithColours(0, 5, 21) & ~kImageFlagPrimary;
    for (const int zoom : {0, 3}) {
        const std::vector<uint8_t> third9 = draw(kSampled | secondary, zoom, -48, 9);
        const std::vector<uint8_t> third27 = draw(kSampled | secondary, zoom, -48, 27);
        EXPECT_NE(third9, third27) << "zoom " << zoom;
        EXPECT_EQ(third9, draw(kInPlace | secondary, zoom, -48, 9)) << "zoom " << zoom;
        EXPECT_EQ(third27, draw(kInPlace | secondary, zoom, -48, 27)) << "zoom " << zoom;
    }
    g_aSpriteElements[kInPlace] = saved;
}

// A zoomed-out view filters each 2 x 2 block of a kept image down to one
// pixel: opaque where its first pixel is or where most of it is, in the
// colour family most of its pixels share at their mean shade; animated
// colours are never mixed.
TEST(SpriteDrawZoomFilter, BlocksTakeTheirSharedColourAtTheMeanShade)
{
    PaletteRemapsBuild();
    const uint8_t green0 = PaletteRampIndex(11, 0), green2 = PaletteRampIndex(11, 2), green4 = PaletteRampIndex(11, 4);
    const uint8_t red = PaletteRampIndex(27, 3);
    const uint8_t shirt = kPalettePrimaryRemapFirst + 4, shirtLight = kPalettePrimaryRemapFirst + 8;
    const uint8_t lamp = kPaletteAnimatedFirst + 4;
    struct Case {
        uint8_t block[4]; // top-left, top-right, bottom-left, bottom-right
        uint8_t expected;
        const char* what;
    };
    const Case cases[] = {
        {{green0, green4, green0, green4}, green2, "one ramp: the mean shade"},
        {{red, green0, green2, green4}, green2, "the family most pixels share"},
        {{red, red, green2, green2}, red, "a tie goes to the first pixel's family"},
        {{0, 0, 0, red}, 0, "mostly see-through: see-through"},
        {{red, 0, 0, 0}, red, "the first pixel opaque: opaque"},
        {{0, green0, green4, green4}, PaletteRampIndex(11, 3), "most of the block opaque: opaque"},
        {{shirt, shirtLight, shirt, shirtLight}, kPalettePrimaryRemapFirst + 6, "a remap range blends within itself"},
        {{lamp, lamp + 1, lamp, lamp + 1}, lamp, "animated colours are not mixed"},
    };
    const int n = static_cast<int>(std::size(cases));
    std::vector<uint8_t> pixels(static_cast<size_t>(2 * n) * 2, 0);
    for (int i = 0; i < n; i++)
        for (int k = 0; k < 4; k++)
            pixels[(k / 2) * 2 * n + 2 * i + (k % 2)] = cases[i].block[k];
    PutTestImage(kTestImageBase + 950, SpriteImageFromPixels(pixels.data(), 2 * n, 2, 0, 0));
    TestCanvas canvas(2 * n, 2, 1, 0, 0, 0, 0);
    SpriteDraw(&canvas.target, kTestImageBase + 950, 0, 0);
    for (int i = 0; i < n; i++)
        EXPECT_EQ(static_cast<int>(canvas.pixels[i]), static_cast<int>(cases[i].expected)) << cases[i].what;
}

TEST(DrawTargetFill, FillsTheWindowAndNotThePadding)
{
    TestCanvas canvas(8, 4, 1, 2, 0, 0, 9);   // 4 x 2 pixels, 2 bytes padding a row
    DrawTargetFill(&canvas.target, 77);
    const std::vector<uint8_t> expected = {77, 77, 77, 77, 9, 9, 77, 77, 77, 77, 9, 9};
    EXPECT_EQ(canvas.pixels, expected);
}

} // namespace
