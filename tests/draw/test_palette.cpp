// The game palette: maps, animation and the water object's colours.
#include <gtest/gtest.h>

#include <cstring>

#include "draw/palette.h"
#include "draw/sprite.h"
#include "tests/draw/sprite_fixtures.h"

namespace {

// Palette, maps and water object base are globals, so each test starts from rebuilt maps and a
// reset working palette.
class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PaletteRemapsBuild();
        PaletteResetWorking();
    }
    // 0xFFFFFFFF stands for no water object. TearDown also runs after a failed ASSERT, so the base
    // never leaks into the next test.
    void TearDown() override { g_uWaterObjectImageBase = 0xFFFFFFFF; }
};

TEST_F(PaletteTest, WorkingPaletteIsBlueGreenRed)
{
    // The sampled entries stay clear of 243-254, which animation rewrites.
    for (int i : {10, 100, 201, 255}) {
        EXPECT_EQ(g_aWorkingPalette[i][0], g_aBuiltinPalette[i][2]) << i;
        EXPECT_EQ(g_aWorkingPalette[i][1], g_aBuiltinPalette[i][1]) << i;
        EXPECT_EQ(g_aWorkingPalette[i][2], g_aBuiltinPalette[i][0]) << i;
    }
}

TEST_F(PaletteTest, ColourRemapsTouchOnlyThePrimaryRange)
{
    for (int c = 0; c < kColourCount; c++) {
        const uint8_t* shades = PaletteColourShades(c);
        // An ASSERT, because the loop below reads through the pointer.
        ASSERT_NE(shades, nullptr);
        for (int i = 0; i < kPaletteSize; i++) {
            // Half-open range of kRemapShades entries; everything outside it has to map to itself.
            const bool primary = i >= kPalettePrimaryRemapFirst && i < kPalettePrimaryRemapFirst + kRemapShades;
            EXPECT_EQ(g_aPaletteMaps[c].aMap[i], primary ? shades[i - kPalettePrimaryRemapFirst] : i);
        }
        // Shades run dark to light inside the colour's own ramp.
        EXPECT_EQ(shades[0], PaletteRampIndex(c, 0));
        EXPECT_EQ(shades[kRemapShades - 1], PaletteRampIndex(c, kColourRampShades - 1));
    }
    // 32 numbers a map but no colour: it is the water surface blend, so it has no shades to give.
    EXPECT_EQ(PaletteColourShades(32), nullptr);
}

TEST_F(PaletteTest, BlendMapsNeverLandOnChangingEntries)
{
    for (int m : {32, 50, 52, 85, 115, 146}) {
        // Entry 0 has to stay 0 in a blend, so the range checks start at 1.
        EXPECT_EQ(g_aPaletteMaps[m].aMap[0], 0) << m;
        for (int i = 1; i < kPaletteSize; i++) {
            const int v = g_aPaletteMaps[m].aMap[i];
            // A blend landing in the primary range would take whatever colour a remap puts there.
            // The bound stops at 237 because 238-242 are allowed: the water surface test needs
            // blends to land on them.
            EXPECT_FALSE(v >= kPalettePrimaryRemapFirst && v <= 237) << m << " " << i;
            EXPECT_FALSE(v >= kPaletteAnimatedFirst && v <= kPaletteAnimatedLast) << m << " " << i;
        }
    }
    // An unlisted number is the identity.
    for (int i = 0; i < kPaletteSize; i++)
        EXPECT_EQ(g_aPaletteMaps[200].aMap[i], i);
}

TEST_F(PaletteTest, AnimationFollowsTheClockOnly)
{
    uint8_t first[kPaletteSize][4];
    PaletteAnimate(1000);
    std::memcpy(first, g_aWorkingPalette, sizeof first);
    // The same clock value twice gives the same bytes, so a repeated call doesn't advance the
    // animation.
    PaletteAnimate(1000);
    EXPECT_EQ(std::memcmp(first, g_aWorkingPalette, sizeof first), 0);
    PaletteAnimate(1160);   // one sparkle step on
    // Colours move down one index per step: 243 now shows what 244 showed before.
    EXPECT_EQ(std::memcmp(g_aWorkingPalette[243], first[244], 4), 0);
    // Only 243-254 change.
    EXPECT_EQ(std::memcmp(g_aWorkingPalette, first, 243 * 4), 0);
    EXPECT_EQ(std::memcmp(g_aWorkingPalette[255], first[255], 4), 0);
}

TEST_F(PaletteTest, WaterObjectPaletteIsCopiedAndUndone)
{
    // Blue first. Placed from entry 239, the rows fill 239, 240 and 241, so entry 240 begins with
    // 4 and entry 241 ends with 9.
    const uint8_t water[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    const uint8_t sparkle[1][3] = {{50, 60, 70}};
    const uint32_t base = kTestImageBase + 300;
    PutTestImage(base, SpriteImagePalette(water, 239, 3));
    PutTestImage(base + 1, SpriteImagePalette(sparkle, 243, 1));
    g_uWaterObjectImageBase = base;
    PaletteApplyWaterObject();
    EXPECT_EQ(g_aWorkingPalette[240][0], 4);   // blue first, as stored
    EXPECT_EQ(g_aWorkingPalette[241][2], 9);
    PaletteAnimate(0);
    EXPECT_EQ(g_aWorkingPalette[243][0], 50);

    g_uWaterObjectImageBase = 0xFFFFFFFF;
    // Applying with no object puts the built-in colours back; those are stored red first, hence
    // index 2 for blue.
    PaletteApplyWaterObject();
    EXPECT_EQ(g_aWorkingPalette[240][0], g_aBuiltinPalette[240][2]);
}

// Water of another colour (molten rock) blends what lies beneath it toward
// its own colours, landing on them where they are nearest; our own water's
// colours give back the tint the palette was built with.
TEST_F(PaletteTest, TheWaterSurfaceTintFollowsTheWaterObjectsColours)
{
    constexpr int kWaterSurface = 32;
    // A copy, not a reference: applying the object rewrites this map in place, and the last check
    // compares against the earlier bytes.
    const ColourRemap ours = g_aPaletteMaps[kWaterSurface];
    const uint8_t lava[5][3] = {{10, 40, 150}, {20, 85, 205}, {10, 150, 240}, {40, 190, 250}, {110, 230, 255}};
    const uint32_t base = kTestImageBase + 330;
    PutTestImage(base, SpriteImagePalette(lava, 238, 5));
    g_uWaterObjectImageBase = base;
    PaletteApplyWaterObject();
    int warmer = 0, onLava = 0;
    for (int i = 1; i < kPaletteSize; i++) {
        // Two lookups give the colour seen through the water: the map turns entry i into another
        // index, and the working palette turns that into a colour.
        const uint8_t* shown = g_aWorkingPalette[g_aPaletteMaps[kWaterSurface].aMap[i]];
        warmer += shown[2] > shown[0] ? 1 : 0;   // red over blue
        onLava += g_aPaletteMaps[kWaterSurface].aMap[i] >= 238 && g_aPaletteMaps[kWaterSurface].aMap[i] <= 242;
    }
    // Of the 255 entries tried, up to 54 may stay cool.
    EXPECT_GT(warmer, 200) << "the surface still blends toward blue";
    EXPECT_GT(onLava, 0) << "no blend lands on the object's own colours";

    g_uWaterObjectImageBase = 0xFFFFFFFF;
    PaletteApplyWaterObject();
    EXPECT_EQ(std::memcmp(g_aPaletteMaps[kWaterSurface].aMap, ours.aMap, sizeof ours.aMap), 0);
}

TEST_F(PaletteTest, ImagesLoseTheirAnimatedColours)
{
    // 243 and 254 are the ends of the animated range and become 1; 10 and 255 lie outside it and
    // are kept.
    const uint8_t pixels[4] = {243, 10, 254, 255};
    PutTestImage(kTestImageBase + 310, SpriteImageFromPixels(pixels, 4, 1, 0, 0));
    ImageClearPaletteAnimation(kTestImageBase + 310);
    TestCanvas canvas(4, 1, 0, 0, 0, 0, 1);
    SpriteDraw(&canvas.target, kTestImageBase + 310, 0, 0);
    const std::vector<uint8_t> expected = {1, 10, 1, 255};
    EXPECT_EQ(canvas.pixels, expected);
}

TEST(ImageSetMeasure, FramesAndPlacementOffsets)
{
    const uint8_t pixel = 5;
    PutTestImage(kTestImageBase + 320, SpriteImageFromPixels(&pixel, 1, 1, 0, 0));
    const SpriteImage a = SpriteImageFromPixels(std::vector<uint8_t>(40, 5).data(), 10, 4, -3, 2);
    PutTestImage(kTestImageBase + 321, a);
    PutTestImage(kTestImageBase + 322, SpriteImageFromPixels(std::vector<uint8_t>(12, 5).data(), 6, 2, 4, -1));

    ImageSet set{};
    set.frameCount = 1;
    set.imagesPerFrame = 2;
    set.aImageIds[0] = kTestImageBase + 321;
    set.aImageIds[1] = kTestImageBase + 322;
    ImageSetMeasure(&set, false);
    EXPECT_EQ(set.aWidth[0], 13);    // x from -3 to 10
    EXPECT_EQ(set.aHeight[0], 7);    // y from -1 to 6
    EXPECT_EQ(set.aOwnX[0], -3);
    EXPECT_EQ(set.aOwnY[1], -1);
    // A placement is the image's own offset minus the frame's least offset: x gives -3 + 3 = 0 and
    // 4 + 3 = 7, y gives 2 + 1 = 3 and -1 + 1 = 0.
    EXPECT_EQ(set.aPlaceX[0], 0);
    EXPECT_EQ(set.aPlaceY[0], 3);
    EXPECT_EQ(set.aPlaceX[1], 7);
    EXPECT_EQ(set.aPlaceY[1], 0);

    set.aPlaceX[0] = 99;
    // Without offsets the frame is the larger image in each direction, 10 over 6 and 4 over 2. The
    // 99 neither widens it nor gets overwritten.
    set.ignoreSpriteOffsets = 1;
    ImageSetMeasure(&set, true);
    EXPECT_EQ(set.aWidth[0], 10);
    EXPECT_EQ(set.aHeight[0], 4);
    EXPECT_EQ(set.aPlaceX[0], 99);   // kept
}

TEST(IndexedImage, OwnsClearedPixels)
{
    IndexedImage image(5, 3);
    ASSERT_NE(image.m_pPixels, nullptr);
    // 5 x 3 pixels, so the whole buffer is read.
    for (int i = 0; i < 15; i++)
        EXPECT_EQ(image.m_pPixels[i], 0);
    EXPECT_EQ(image.m_iWidth, 5);
}

} // namespace
