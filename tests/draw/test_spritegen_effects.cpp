// Effect and litter images of the sprite generator: every frame the effect
// painters can index is drawn art, and the animations move the right way.
#include <gtest/gtest.h>

#include "tools/spritegen/spritegen.h"

namespace {

struct Range {
    uint32_t first;
    uint32_t count;
    const char* what;
};

ImageList& Effects()
{
    static ImageList images = [] {
        ImageList list;
        DrawEffects(list);
        return list;
    }();
    return images;
}

TEST(SpritegenEffects, EveryFrameThePaintersIndexIsDrawn)
{
    const Range ranges[] = {
        {22616, 5 * 12, "debris: 5 pieces x 12 frames"},
        {22676, 14, "steam puff"},
        {22690, 8 + 4, "balloon, then popping"},
        {22918, 17, "explosion cloud (its first id is a park fence piece)"},
        {22935, 31, "explosion flare"},
        {22966, 28, "splash"},
        {23012, 4 * 16, "water jet: 4 directions x 16 steps"},
        {23076, 4 * 16, "snow jet"},
        {23140, 8 * 2 + 4 * 4, "litter: 8 kinds x 2 turns, 4 large kinds x 4 turns"},
        {23172, 14 * 4, "bird: 14 frames x 4 directions"},
    };
    for (const Range& range : ranges)
        for (uint32_t id = range.first; id < range.first + range.count; id++) {
            EXPECT_TRUE(Effects().Drawn(id)) << range.what << " " << id;
            EXPECT_GT(Effects().Images()[id].width, 1) << range.what << " " << id;
        }
    EXPECT_FALSE(Effects().Drawn(22616 - 1));
    EXPECT_FALSE(Effects().Drawn(23172 + 56));
}

TEST(SpritegenEffects, JetsTravelTowardsTheirDirection)
{
    // Map direction 0 (-x) runs right and up on the screen, 1 (+y) right and
    // down, 2 (+x) left and down, 3 (-y) left and up.
    const int screenX[4] = {1, 1, -1, -1};
    for (uint32_t base : {23012u, 23076u})
        for (int d = 0; d < 4; d++) {
            const SpriteImage& first = Effects().Images()[base + 16 * d];
            const SpriteImage& last = Effects().Images()[base + 16 * d + 15];
            EXPECT_EQ((last.xOffset - first.xOffset) * screenX[d] > 0, true) << base << " direction " << d;
        }
}

TEST(SpritegenEffects, SpreadingEffectsGrowAndBirdsSpreadTheirWings)
{
    const auto width = [](uint32_t id) { return Effects().Images()[id].width; };
    EXPECT_LT(width(22676), width(22676 + 13)); // steam puff
    EXPECT_LT(width(22918), width(22917 + 17)); // cloud
    EXPECT_LT(width(22966), width(22966 + 20)); // splash ring
    for (uint32_t d = 0; d < 4; d++)
        EXPECT_GT(width(23172 + 4 * 8 + d) + width(23172 + 4 * 11 + d), 2 * width(23172 + d)) << d;
}

} // namespace
