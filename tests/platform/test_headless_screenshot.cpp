/*
 * Runs the game headless on a 96 by 40 view, writes view zero to a PNG from inside the run, and
 * compares the file with the pixels the view held at that moment. The callback given to
 * LinuxRunGame writes the picture and also copies the view's bytes, because the viewports are gone
 * once the run returns. The comparison then works on that copy alone. The test sets g_pEngine
 * before the run, and unloads the sprite file and clears the pointer after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/invalidate.h"
#include "core/park_state.h"
#include "draw/sprite_file.h"
#include "draw/viewport.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/HeadlessRunner.h"
#include "platform/linux/LinuxOptions.h"
#include "platform/linux/LinuxScreenshot.h"
#include "tests/draw/golden.h"

namespace fs = std::filesystem;

TEST(HeadlessScreenshot, WritesViewZeroAsAPalettizedPicture)
{
    const fs::path folder = fs::path(QUARNBY_TEST_TMP) / "platform" / "screenshot";
    fs::create_directories(folder);
    const std::string path = (folder / "park.png").string();
    // Removes the picture of an earlier run, so that a successful read below can only come from
    // this one.
    fs::remove(path);
    // A data folder without the title park: the run plays the start-up's new park.
    const fs::path data = folder / "data";
    fs::remove_all(data);
    fs::create_directories(data);
    for (const fs::directory_entry& entry : fs::directory_iterator(QUARNBY_DATA_DIR))
        if (entry.path().extension() != ".sc6")
            fs::copy_file(entry.path(), data / entry.path().filename());
    BrannicEngineLinux engine(data.string(), (folder / "docs").string());
    g_pEngine = &engine;
    std::FILE* quiet = std::tmpfile();
    // No saved view (whatever an earlier test left): the view opens at the
    // default place, where an empty park has no tiles.
    g_ParkState.park.savedView = {};
    std::vector<uint8_t> shown;
    const int status = LinuxRunGame(LinuxOptions(), quiet, quiet, {96, 40, false, false},
                                    [&](const LinuxOptions&, std::FILE*, std::FILE*) {
                                        EXPECT_TRUE(HeadlessScreenshotWrite(path.c_str()));
                                        const DrawTarget* target =
                                            g_pTarnelInterface->GetViewports()->GetDrawTargetInfo(0);
                                        for (int row = 0; row < 40; ++row) {
                                            // The pitch counts the bytes after the visible part of
                                            // a row, not the whole row. Row 2 therefore starts at
                                            // 2 * (96 + pitch).
                                            const uint8_t* line = target->pBits + row * (96 + target->pitch);
                                            // Copies the 96 visible bytes and leaves the padding
                                            // out, so the vector ends with 40 * 96 = 3840 bytes,
                                            // laid out like the picture's pixels.
                                            shown.insert(shown.end(), line, line + 96);
                                        }
                                        return kHeadlessOk;
                                    });
    std::fclose(quiet);
    EXPECT_EQ(status, kHeadlessOk);
    EXPECT_EQ(g_pTarnelInterface, nullptr); // nothing left behind
    EXPECT_EQ(g_pViewportSet, nullptr);
    SpriteFileUnload();
    g_pEngine = nullptr;

    PngPicture picture;
    ASSERT_TRUE(PngRead(path, &picture));
    EXPECT_EQ(picture.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(picture.width, 96);
    EXPECT_EQ(picture.height, 40);
    EXPECT_TRUE(picture.pixels == shown) << "the picture is the view's 8-bit target";
}
