// A park in a window that the player resizes and whose interface they grow:
// the HUD is laid out again for the new size (the pause button in the new
// bottom right corner, the view buttons in the top right), and the UI-scale
// key makes the main bar larger; the next start opens the window at that
// size. The pictures stay in the temporary folder to be looked at. Skipped
// without Xvfb.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "window_run.h"

namespace fs = std::filesystem;

namespace {
} // namespace

TEST(WindowResize, TheHudIsLaidOutAgainForANewSizeAndGrowsWithTheUIScale)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-resize";
    fs::remove_all(work);
    fs::create_directories(work);
    const auto shot = [&](const char* name) { return (work / name).string(); };
    {
        std::ofstream script(work / "resize.input");
        // A new player's notice, then the park window the scenario opens with.
        script << "10 click 500 300\n"
               << "40 click 456 320\n"
               << "60 move 400 300\n"
               << "90 resize 800 600\n"
               << "120 shot " << shot("resized.png") << "\n"
               << "130 keydown Left Shift\n"
               << "131 key U\n"
               << "133 key U\n"
               << "135 key U\n"
               << "137 keyup Left Shift\n"
               << "170 shot " << shot("larger.png") << "\n";
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) + " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() +
            " --frames 180 --input " + (work / "resize.input").string() + " 'Quarnby Common' 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;
    WindowPicture resized, larger;
    ASSERT_TRUE(ReadWindowPicture(shot("resized.png"), resized));
    ASSERT_TRUE(ReadWindowPicture(shot("larger.png"), larger));
    ASSERT_EQ(resized.width, 800);
    ASSERT_EQ(resized.height, 600);
    // The corners' buttons stand in the corners of the smaller window.
    EXPECT_FALSE(IsGrass(resized.At(770.0f, 568.0f))) << "no pause button in the bottom right corner";
    EXPECT_FALSE(IsGrass(resized.At(765.0f, 35.0f))) << "no map button in the top right corner";
    // Three steps of the UI scale: the main bar reaches further right.
    EXPECT_TRUE(IsGrass(resized.At(650.0f, 42.0f)));
    EXPECT_FALSE(IsGrass(larger.At(650.0f, 42.0f))) << "the main bar did not grow";

    // The next start on the same documents opens the window at the size it
    // was left at.
    const std::string again = RunWindowCommand("ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
                                                    std::string(QUARNBY_EXECUTABLE) + " --data " + QUARNBY_DATA_DIR +
                                                    " --docs " + (work / "docs").string() + " --frames 3 2>&1",
                                                &status);
    ASSERT_EQ(status, 0) << again;
    int width = 0, height = 0;
    const size_t line = again.find("Window ");
    ASSERT_NE(line, std::string::npos) << again;
    ASSERT_EQ(std::sscanf(again.c_str() + line, "Window %d x %d", &width, &height), 2) << again;
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
}
