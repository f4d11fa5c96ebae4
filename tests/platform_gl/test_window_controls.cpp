// The control screens in the real window: quarnby plays a built-in scenario
// on a virtual display, its main bar over the park; a click on the bar's
// pause button opens the pause menu and the speed pop-up, the menu's
// screenshot button the picture sizes, and a medium picture lands in the
// pictures folder; a second click on the pause button closes the menu. The
// pictures of each step are kept in the temporary folder to be looked at;
// their pixels where the bar and the menu lie are checked. Skipped without
// Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "window_run.h"

namespace fs = std::filesystem;

namespace {
// A point given in GUI units from an anchor of the window (x from its left
// or right edge, y upwards from its bottom, centre or top), as window points
// from the top-left corner.
struct WindowPoint {
    float x;
    float y;
};
enum class Edge { Low, Centre, High };   // left / bottom, centre, right / top

WindowPoint FromAnchor(Edge horizontal, float gx, Edge vertical, float gy)
{
    const float w = static_cast<float>(kWindowWidth);
    const float h = static_cast<float>(kWindowHeight);
    const float baseX = horizontal == Edge::Low ? 0.0f : horizontal == Edge::Centre ? w / 2.0f : w;
    const float baseY = vertical == Edge::Low ? 0.0f : vertical == Edge::Centre ? h / 2.0f : h;
    return {baseX + gx * kWindowGUIScale, h - (baseY + gy * kWindowGUIScale)};
}

bool LooksLikePark(const std::vector<int>& pixel)
{
    return pixel[1] > pixel[0] + 40 && pixel[1] > pixel[2] + 40;   // the grass
}
} // namespace

TEST(WindowControls, TheMainBarStandsOverTheParkAndItsPauseButtonOpensThePauseMenu)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-controls";
    fs::remove_all(work);
    fs::create_directories(work);
    // The pause button sits at the right of the date button (right-bottom
    // (-55, 16), 102 wide), 12 in from its right edge.
    const WindowPoint pause = FromAnchor(Edge::High, -55.0f + 51.0f - 12.0f, Edge::Low, 16.0f);
    // The menu's panel is right-centre (-36, 0); "PauseOptions" 50 above its
    // centre, "PauseQuit" 50 below; each 60 x 25, looked at clear of its label.
    const WindowPoint options = FromAnchor(Edge::High, -36.0f - 20.0f, Edge::Centre, 50.0f + 8.0f);
    const WindowPoint quit = FromAnchor(Edge::High, -36.0f - 20.0f, Edge::Centre, -50.0f + 8.0f);
    const WindowPoint screenshot = FromAnchor(Edge::High, -36.0f, Edge::Centre, 25.0f);
    // The sizes' column is right-centre (-100, 0); "Medium" 12.5 above its centre.
    const WindowPoint medium = FromAnchor(Edge::High, -100.0f, Edge::Centre, 12.5f);
    // The bar's backing: left-top, its centre 142 in and 18 down.
    const WindowPoint backing = FromAnchor(Edge::Low, 142.0f, Edge::High, -18.0f);
    {
        std::ofstream script(work / "controls.input");
        // A new player's cloud saving is on and no cloud store can be
        // reached: the dialog that says so goes at the first click.
        script << "10 click 500 300\n"
               << "150 shot " << (work / "bar.png").string() << "\n"
               << "160 click " << pause.x << " " << pause.y << "\n"
               << "230 shot " << (work / "pause.png").string() << "\n"
               << "240 click " << screenshot.x << " " << screenshot.y << "\n"
               << "290 shot " << (work / "sizes.png").string() << "\n"
               << "300 click " << medium.x << " " << medium.y << "\n"
               << "370 shot " << (work / "saved.png").string() << "\n"
               << "380 click 500 300\n"   // the message goes at a tap
               << "400 click " << pause.x << " " << pause.y << "\n"
               << "470 shot " << (work / "unpaused.png").string() << "\n";
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) +
            " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 480 --input " +
            (work / "controls.input").string() + " 'Quarnby Common' 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Ran 480 frames in the window"), std::string::npos) << output;

    WindowPicture bar, paused, unpaused;
    ASSERT_TRUE(ReadWindowPicture((work / "bar.png").string(), bar));
    ASSERT_TRUE(ReadWindowPicture((work / "pause.png").string(), paused));
    ASSERT_TRUE(ReadWindowPicture((work / "unpaused.png").string(), unpaused));
    ASSERT_EQ(bar.width, kWindowWidth);
    for (const WindowPicture* picture : {&bar, &paused, &unpaused}) {
        const std::vector<int> seen = picture->At(backing.x, backing.y);
        EXPECT_FALSE(LooksLikePark(seen)) << seen[0] << " " << seen[1] << " " << seen[2];
    }
    // The menu's buttons are light over the park only while paused.
    for (const WindowPoint& button : {options, quit}) {
        const std::vector<int> open = paused.At(button.x, button.y);
        EXPECT_GT(open[0] + open[1] + open[2], 3 * 150) << open[0] << " " << open[1] << " " << open[2];
        EXPECT_TRUE(LooksLikePark(bar.At(button.x, button.y)));
        EXPECT_TRUE(LooksLikePark(unpaused.At(button.x, button.y)));
    }
    // The sizes' column shows beside the menu; the medium picture is twice
    // the park's view each way (the scenario opens at the nearest zoom).
    WindowPicture sizes;
    ASSERT_TRUE(ReadWindowPicture((work / "sizes.png").string(), sizes));
    const std::vector<int> button = sizes.At(medium.x - 20.0f * kWindowGUIScale, medium.y - 8.0f * kWindowGUIScale);
    EXPECT_GT(button[0] + button[1] + button[2], 3 * 150) << button[0] << " " << button[1] << " " << button[2];
    std::vector<fs::path> taken;
    for (const auto& entry : fs::directory_iterator(work / "docs" / "Pictures"))
        if (entry.path().extension() == ".png")
            taken.push_back(entry.path());
    ASSERT_EQ(taken.size(), 1u);
    WindowPicture photo;
    ASSERT_TRUE(ReadWindowPicture(taken[0].string(), photo));
    EXPECT_EQ(photo.width, 2 * kWindowWidth);
    EXPECT_EQ(photo.height, 2 * kWindowHeight);
}

// A quick second click on the pause button ends the pause it began: its
// first click opens the pause menu and the speed pop-up elsewhere, so the
// second press, 0.1 seconds later on the same point, is no stale press of
// a double click (the one dropped when the first click opened a screen
// under the pointer).
TEST(WindowControls, AQuickSecondClickOnThePauseButtonEndsThePause)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-quick-pause";
    fs::remove_all(work);
    fs::create_directories(work);
    const WindowPoint pause = FromAnchor(Edge::High, -55.0f + 51.0f - 12.0f, Edge::Low, 16.0f);
    // One of the button's two bars, yellow while the game is paused.
    const WindowPoint bar = {pause.x - 5.0f * kWindowGUIScale, pause.y};
    const WindowPoint options = FromAnchor(Edge::High, -36.0f - 20.0f, Edge::Centre, 50.0f + 8.0f);
    {
        std::ofstream script(work / "pause.input");
        script << "10 click 500 300\n"   // the cloud notice of a new player goes
               << "150 move " << pause.x << " " << pause.y << "\n"
               << "160 click " << pause.x << " " << pause.y << "\n"
               << "163 shot " << (work / "paused.png").string() << "\n"
               << "166 click " << pause.x << " " << pause.y << "\n"
               << "240 shot " << (work / "unpaused.png").string() << "\n";
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) + " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() +
            " --frames 250 --input " + (work / "pause.input").string() + " 'Quarnby Common' 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;
    WindowPicture paused, unpaused;
    ASSERT_TRUE(ReadWindowPicture((work / "paused.png").string(), paused));
    ASSERT_TRUE(ReadWindowPicture((work / "unpaused.png").string(), unpaused));
    const auto yellow = [](const std::vector<int>& p) { return p[0] > 200 && p[1] > 150 && p[2] < 120; };
    const std::vector<int> before = paused.At(bar.x, bar.y);
    const std::vector<int> after = unpaused.At(bar.x, bar.y);
    EXPECT_TRUE(yellow(before)) << "paused by the first click: " << before[0] << " " << before[1] << " " << before[2];
    EXPECT_FALSE(yellow(after)) << "going again after the second: " << after[0] << " " << after[1] << " " << after[2];
    EXPECT_TRUE(LooksLikePark(unpaused.At(options.x, options.y))) << "the pause menu closed";
}
