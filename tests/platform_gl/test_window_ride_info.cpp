// The ride window in the real window: quarnby plays the title park on a
// virtual display; a click on its big wheel opens the wheel's information
// window, and a click on each tab button shows that page. A picture of each
// page is kept in the temporary folder to be looked at; the window's frame
// stands where the click put it, the clicked tab is the one drawn raised,
// and every page's rows differ from the others'. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "window_run.h"

namespace fs = std::filesystem;

namespace {
// The wheel stands at the middle of the title park's opening view; the
// window opens under the click, its frame's left edge 210 points in, its tab
// row 365 down (22 GUI units a tab, from 14 units in).
constexpr float kWheelX = 480.0f;
constexpr float kWheelY = 480.0f;
constexpr float kFrameLeft = 210.0f;
constexpr float kTabRowY = 365.0f;
constexpr int kTabs = 10;
// The close button of the park window that the scenario opens with, over the wheel's left.
constexpr float kParkWindowCloseX = 456.0f;
constexpr float kParkWindowCloseY = 320.0f;

float TabX(int tab)
{
    return kFrameLeft + (14.0f + 22.0f * static_cast<float>(tab)) * kWindowGUIScale;
}

int Brightness(const std::vector<int>& pixel)
{
    return pixel[0] + pixel[1] + pixel[2];
}

// The mean brightness of a tab button, its back and its picture.
int TabBrightness(const WindowPicture& picture, int tab)
{
    int sum = 0, count = 0;
    for (int dy = -8; dy <= 8; dy += 2)
        for (int dx = -8; dx <= 8; dx += 2, ++count)
            sum += Brightness(picture.At(TabX(tab) + static_cast<float>(dx) * kWindowGUIScale,
                                         kTabRowY + static_cast<float>(dy) * kWindowGUIScale));
    return sum / count;
}

// A digest of the page's area: its pixels summed by rows of 8.
std::vector<long> PageDigest(const WindowPicture& picture)
{
    std::vector<long> rows;
    for (int y = 395; y < 560; y += 8) {
        long sum = 0;
        for (int x = static_cast<int>(kFrameLeft) + 4; x < static_cast<int>(kFrameLeft) + 540; x += 3)
            sum += Brightness(picture.At(static_cast<float>(x), static_cast<float>(y)));
        rows.push_back(sum);
    }
    return rows;
}
} // namespace

TEST(WindowRideInfo, AClickOnARideOpensItsWindowAndEachTabShowsItsPage)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-ride-info";
    fs::remove_all(work);
    fs::create_directories(work);
    {
        std::ofstream script(work / "ride.input");
        // A new player's cloud saving is on and no cloud store can be
        // reached: the dialog that says so goes at the first click.
        // The park window a scenario opens with goes at its close button.
        script << "10 click 500 300\n"
               << "60 click " << kParkWindowCloseX << " " << kParkWindowCloseY << "\n"
               << "100 click " << kWheelX << " " << kWheelY << "\n"
               << "170 shot " << (work / "tab0.png").string() << "\n";
        for (int tab = 1; tab < kTabs; ++tab)
            script << 170 + 40 * tab << " click " << TabX(tab) << " " << kTabRowY << "\n"
                   << 200 + 40 * tab << " shot " << (work / ("tab" + std::to_string(tab) + ".png")).string() << "\n";
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) +
            " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 580 --input " +
            (work / "ride.input").string() + " '" + QUARNBY_DATA_DIR + "/Quarnby Vale.sc6' 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Ran 580 frames in the window"), std::string::npos) << output;

    std::vector<WindowPicture> pictures(kTabs);
    for (int tab = 0; tab < kTabs; ++tab)
        ASSERT_TRUE(ReadWindowPicture((work / ("tab" + std::to_string(tab) + ".png")).string(), pictures[tab])) << tab;
    std::set<std::vector<long>> pages;
    for (int tab = 0; tab < kTabs; ++tab) {
        const WindowPicture& picture = pictures[tab];
        // The title band over the park.
        EXPECT_FALSE(IsGrass(picture.At(kFrameLeft + 100.0f, 320.0f))) << tab;
        // The clicked tab is drawn raised: lighter than on the pages of the
        // other tabs (each tab's face is a picture of its own).
        const int shown = TabBrightness(picture, tab);
        for (int other = 0; other < kTabs; ++other) {
            if (other != tab) {
                EXPECT_GT(shown, TabBrightness(pictures[other], tab) + 30) << tab << " " << other;
            }
        }
        pages.insert(PageDigest(picture));
    }
    EXPECT_EQ(pages.size(), static_cast<size_t>(kTabs));
}
