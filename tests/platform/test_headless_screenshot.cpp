#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/invalidate.h"
#include "core/park_state.h"
#include "core/world/map_new.h"
#include "draw/viewport.h"
#include "platform/linux/LinuxScreenshot.h"
#include "tests/draw/golden.h"

namespace fs = std::filesystem;

TEST(HeadlessScreenshot, WritesViewZeroOfAnEmptyParkAsAPalettizedPicture)
{
    const fs::path folder = fs::path(QUARNBY_TEST_TMP) / "platform" / "screenshot";
    fs::create_directories(folder);
    const std::string path = (folder / "park.png").string();
    fs::remove(path);
    MapReset();                      // whatever park an earlier test left: a new, empty one
    g_ParkState.park.savedView = {}; // no saved view: the default place, where an empty park has no tiles
    ASSERT_TRUE(HeadlessScreenshotWrite(path.c_str(), 96, 40));
    EXPECT_EQ(g_pViewportSet, nullptr);          // nothing left behind
    EXPECT_EQ(g_aViews[0].record.zoom, kViewZoomUnused);

    PngPicture picture;
    ASSERT_TRUE(PngRead(path, &picture));
    bool allBackground = !picture.pixels.empty();
    for (uint8_t pixel : picture.pixels)
        allBackground = allBackground && pixel == 10;
    EXPECT_EQ(picture.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(picture.width, 96);
    EXPECT_EQ(picture.height, 40);
    EXPECT_TRUE(allBackground); // no tiles yet: every strip is background
}
