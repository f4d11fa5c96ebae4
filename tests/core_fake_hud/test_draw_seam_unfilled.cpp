// The core without the drawing core: this binary never fills the draw seam (no
// core interface object is made, and the core itself names nothing of draw/),
// so every call through it answers the neutral value and the core's callers
// go on.
#include <gtest/gtest.h>

#include <cstring>

#include "core/base/draw_seam.h"
#include "core/text/glyphs.h"
#include "core/view/image_set.h"
#include "core/view/view_state.h"

TEST(DrawSeamUnfilled, EveryCallAnswersTheNeutralValue)
{
    uint8_t pixels[16];
    std::memset(pixels, 7, sizeof pixels);
    DrawTarget target = {pixels, 0, 0, 4, 4, 0, 0};
    const uint8_t entries[16] = {};
    PaintInteraction picked = {kInteractionTerrain, 1, 2, nullptr};

    EXPECT_EQ(g_DrawSeam.loadSpriteFile(), 0);
    EXPECT_EQ(g_DrawSeam.imageSize(kGlyphImageFirst).width, 0);
    EXPECT_FALSE(g_DrawSeam.checkImages(entries, entries, 0, 1));
    EXPECT_FALSE(g_DrawSeam.pickPixel(&target, 0, 0xFFFF, &picked));
    PickImageRect rects[2];
    EXPECT_EQ(g_DrawSeam.pickImageRects(&target, 0, 0xFFFF, rects, 2), -1); // nothing known: every point is tried
    EXPECT_EQ(g_DrawSeam.renderView(&target, 1, 0, 0), 1);
    g_DrawSeam.drawImage(&target, kGlyphImageFirst, 0, 0, 0, false);
    g_DrawSeam.paintObjectPreview(&target, 4, nullptr, 0, 0, 0);
    for (uint8_t pixel : pixels)
        EXPECT_EQ(pixel, 7); // nothing drawn
    EXPECT_EQ(picked.kind, kInteractionTerrain); // nothing picked
}

TEST(DrawSeamUnfilled, ImageSetsMeasureEmpty)
{
    ImageSet set = {};
    set.frameCount = 2;
    set.imagesPerFrame = 1;
    set.aImageIds[0] = kGlyphImageFirst;
    set.aImageIds[kImageSetImagesPerFrame] = kGlyphImageFirst + 1;
    ImageSetMeasure(&set, false);
    for (int frame = 0; frame < 2; frame++) {
        EXPECT_EQ(set.aWidth[frame], 0) << frame;
        EXPECT_EQ(set.aHeight[frame], 0) << frame;
    }
}

TEST(DrawSeamUnfilled, GlyphWidthsMeasureZero)
{
    TextInitGlyphs();
    EXPECT_EQ(g_aGlyphWidths[0], 0);
    g_uTextFontSize = 0;
    EXPECT_EQ(TextGetWidth("Quarnby"), 0);
}
