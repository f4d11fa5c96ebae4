// The swinging ride's frames and arms: every frame of the car's circle has
// its arm behind and in front of the car, reaching where the car is.
#include <gtest/gtest.h>

#include "tools/spritegen/spritegen.h"

namespace {

TEST(SpritegenSwingRide, ArmsFollowTheCarRoundItsCircle)
{
    ImageList images;
    DrawSwingRide(images);
    for (uint32_t id = 22041; id < 22109 + 64; id++)
        EXPECT_TRUE(images.Drawn(id)) << id;
    EXPECT_FALSE(images.Drawn(22040));
    EXPECT_FALSE(images.Drawn(22173));
    const auto& all = images.Images();
    for (uint32_t first : {22045u, 22077u, 22109u, 22141u}) {
        // At the top of the circle (frame 16) the arm reaches above the hub;
        // at the bottom (frame 0) it hangs below it.
        EXPECT_LT(all[first + 16].yOffset, all[first].yOffset - 30) << first;
        EXPECT_GT(all[first].yOffset + all[first].height, all[first + 16].yOffset + all[first + 16].height) << first;
    }
    // A quarter of the way round, the car is out along the line: along -x
    // (right on the screen) on the x axis, along +y (also right) on the y axis;
    // three quarters round it is on the other side.
    for (uint32_t first : {22045u, 22077u}) {
        EXPECT_GT(all[first + 8].xOffset + all[first + 8].width, 20) << first;
        EXPECT_LT(all[first + 24].xOffset, -20) << first;
    }
}

} // namespace
