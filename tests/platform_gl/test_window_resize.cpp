// A park in a window that the player resizes and whose interface they grow:
// the HUD is laid out again for the new size (the pause button in the new
// bottom right corner, the view buttons in the top right), and the UI-scale
// key makes the main bar larger; the next start opens the window at that
// size; a construction window open through a resize keeps its title row
// below the top bar. The pictures stay in the temporary folder to be looked
// at. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "window_run.h"

namespace fs = std::filesystem;

namespace {
// A fresh folder for one test's script, pictures and documents.
fs::path FreshFolder(const char* name)
{
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / name;
    fs::remove_all(work);
    fs::create_directories(work);
    return work;
}

// Quarnby Common in the window for that many frames, played by the folder's
// "resize.input"; returns what the game printed.
std::string PlayCommon(const fs::path& work, int frames, int* status)
{
    return RunWindowCommand(std::string(kPicturedFramesOnly) +
                                "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
                                std::string(QUARNBY_EXECUTABLE) + " --data " + QUARNBY_DATA_DIR + " --docs " +
                                (work / "docs").string() + " --frames " + std::to_string(frames) + " --input " +
                                (work / "resize.input").string() + " 'Quarnby Common' 2>&1",
                            status);
}
} // namespace

TEST(WindowResize, TheHudIsLaidOutAgainForANewSizeAndGrowsWithTheUIScale)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = FreshFolder("window-resize");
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
    const std::string output = PlayCommon(work, 180, &status);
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

// A construction window open while the window is made smaller keeps its
// title row below the top bar, where it opened, rather than under the bar.
TEST(WindowResize, AConstructionWindowKeepsItsTitleRowBelowTheTopBar)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = FreshFolder("window-resize-construction");
    const auto shot = [&](const char* name) { return (work / name).string(); };
    {
        // The notice and the park window, the first tip switched off, then
        // the ghost train from the ride tool's gentle tab with a track of
        // the player's own.
        std::ofstream script(work / "resize.input");
        script << "10 click 500 300\n"
               << "40 click 456 320\n"
               << "60 move 400 300\n"
               << "150 click 283 643\n"
               << "190 click 500 580\n"
               << "230 key F6\n"
               << "270 move 86 150\n"
               << "273 click 86 150\n"
               << "300 move 66 270\n"
               << "303 click 66 270\n"
               << "340 move 156 652\n"
               << "343 click 156 652\n"
               << "380 shot " << shot("open.png") << "\n"
               << "400 resize 900 700\n"
               << "440 shot " << shot("smaller.png") << "\n";
    }
    int status = -1;
    const std::string output = PlayCommon(work, 460, &status);
    ASSERT_EQ(status, 0) << output;
    WindowPicture open, smaller;
    ASSERT_TRUE(ReadWindowPicture(shot("open.png"), open));
    ASSERT_TRUE(ReadWindowPicture(shot("smaller.png"), smaller));
    ASSERT_EQ(smaller.height, 700);
    // A plain stretch of the title row, right of the title, 42 units below
    // the window's top at either size (320 units high).
    const std::vector<int> title = open.At(270.0f, 42.0f * open.height / 320.0f);
    const std::vector<int> after = smaller.At(270.0f, 42.0f * smaller.height / 320.0f);
    EXPECT_TRUE(NearColour(after, title[0], title[1], title[2]))
        << "the title row is " << title[0] << " " << title[1] << " " << title[2] << ", after the resize "
        << after[0] << " " << after[1] << " " << after[2];
}
