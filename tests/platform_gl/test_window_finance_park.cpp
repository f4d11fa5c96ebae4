// The park-wide windows in the real window: quarnby plays a built-in
// scenario on a virtual display; the main bar's finance button opens the
// finance window, whose six tabs are shown in turn, the marketing page's
// park advertising button the campaign screen; the park window the
// scenario opens with (on its objective) is shown on each of its seven
// tabs, the view page with the park in its mini view. The pictures of
// each step are kept in the temporary folder to be looked at; each page
// must change the window's picture, and the windows must stand over the
// park. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "window_run.h"
#include "window_script.h"

namespace fs = std::filesystem;

namespace {
// Window points (from the top left) of the controls, as the windows are
// laid out on the 1024 x 768 window (GUI scale 2.4): the finance window
// stands above the bar at the right, left of the corner's view buttons, its
// tab k at (218 + 52.8 k, 162); the
// park window the scenario opens stands at the left, its tab k at
// (33 + 52.8 k, 366).
constexpr float kTabStep = 22.0f * kWindowGUIScale;
struct Point {
    float x, y;
};
Point FinanceTab(int k) { return {218.0f + kTabStep * static_cast<float>(k), 162.0f}; }
Point ParkTab(int k) { return {33.0f + kTabStep * static_cast<float>(k), 366.0f}; }
constexpr Point kFinanceButton{643.0f, 42.0f};      // the main bar's finance button
// The marketing page's park advertising: its third start button, since
// Quarnby Common is free at the gate and offers no entry campaigns.
constexpr Point kParkAdvertising{568.0f, 380.0f};
constexpr Point kFinanceBody{700.0f, 240.0f};
constexpr Point kCampaignBody{640.0f, 580.0f};
constexpr Point kParkBody{60.0f, 440.0f};           // grass beside the gate in the view page's mini view

bool LooksLikePark(const std::vector<int>& pixel)
{
    return pixel[1] > pixel[0] + 40 && pixel[1] > pixel[2] + 40;   // the grass
}

// How many pixels of a rectangle differ between two pictures.
int Differing(const WindowPicture& a, const WindowPicture& b, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += a.At(static_cast<float>(x), static_cast<float>(y)) != b.At(static_cast<float>(x),
                                                                                static_cast<float>(y))
                         ? 1
                         : 0;
    return count;
}
} // namespace

TEST(WindowFinanceAndPark, TheFinanceAndParkWindowsShowEachTabAndTheCampaignScreen)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-finance-park";
    fs::remove_all(work);
    fs::create_directories(work);
    const auto shot = [&](const std::string& name) { return (work / (name + ".png")).string(); };
    {
        std::ofstream script(work / "windows.input");
        // A new player's cloud saving is on and no cloud store can be
        // reached: the dialog that says so goes at the first click.
        script << "10 click 500 300\n"
               << "40 shot " << shot("park-before") << "\n"
               // The first tip, up from two seconds into the park: its
               // check box switches the tips off, a click sends it away.
               << "150 click " << kTipsOff.x << " " << kTipsOff.y << "\n"
               << "220 click " << kTip.x << " " << kTip.y << "\n"
               << "260 click " << kFinanceButton.x << " " << kFinanceButton.y << "\n"
               << "300 shot " << shot("finance-0") << "\n";
        int frame = 310;
        for (int tab = 1; tab < 6; ++tab) {
            const Point at = FinanceTab(tab);
            script << frame << " click " << at.x << " " << at.y << "\n"
                   << frame + 20 << " shot " << shot("finance-" + std::to_string(tab)) << "\n";
            frame += 30;
            if (tab == 4) {
                script << frame << " click " << kParkAdvertising.x << " " << kParkAdvertising.y << "\n"
                       << frame + 30 << " shot " << shot("campaign") << "\n";
                frame += 40;
            }
        }
        for (int tab = 0; tab < 7; ++tab) {
            const Point at = ParkTab(tab);
            script << frame << " click " << at.x << " " << at.y << "\n"
                   << frame + 20 << " shot " << shot("park-" + std::to_string(tab)) << "\n";
            frame += 30;
        }
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) +
            " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 840 --input " +
            (work / "windows.input").string() + " 'Quarnby Common' 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;

    WindowPicture before;
    ASSERT_TRUE(ReadWindowPicture(shot("park-before"), before));
    EXPECT_TRUE(LooksLikePark(before.At(kFinanceBody.x, kFinanceBody.y)));
    std::vector<WindowPicture> finance(6);
    for (int tab = 0; tab < 6; ++tab) {
        ASSERT_TRUE(ReadWindowPicture(shot("finance-" + std::to_string(tab)), finance[tab])) << tab;
        EXPECT_FALSE(LooksLikePark(finance[tab].At(kFinanceBody.x, kFinanceBody.y))) << tab;
        if (tab > 0) {   // every page draws its own contents
            EXPECT_GT(Differing(finance[tab - 1], finance[tab], 186, 90, 948, 300), 500) << tab;
        }
    }
    WindowPicture campaign;
    ASSERT_TRUE(ReadWindowPicture(shot("campaign"), campaign));
    EXPECT_TRUE(LooksLikePark(finance[4].At(kCampaignBody.x, kCampaignBody.y)));
    EXPECT_FALSE(LooksLikePark(campaign.At(kCampaignBody.x, kCampaignBody.y)));
    // The view page shows the park itself in its mini view; every other
    // page covers it. The window opens on its objective page, so the view
    // page too changes the picture.
    std::vector<WindowPicture> park(7);
    for (int tab = 0; tab < 7; ++tab) {
        ASSERT_TRUE(ReadWindowPicture(shot("park-" + std::to_string(tab)), park[tab])) << tab;
        EXPECT_EQ(LooksLikePark(park[tab].At(kParkBody.x, kParkBody.y)), tab == 0) << tab;
        if (tab > 0) {
            EXPECT_GT(Differing(park[tab - 1], park[tab], 2, 390, 478, 560), 500) << tab;
        } else {   // left of the finance window, which stood over the park window's right
            EXPECT_GT(Differing(finance[5], park[0], 2, 390, 250, 560), 500);
        }
    }
}
