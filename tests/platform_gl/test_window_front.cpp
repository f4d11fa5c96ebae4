// The front end in the real window: quarnby without a park opens on the main
// menu over the title park; a click on its start button opens the scenario
// selection with the first scenario chosen, and a click on Play starts it
// under the in-game HUD. The pictures of each step are kept in the temporary
// folder to be looked at; their pixels where the buttons and the bar lie are
// checked, and the run's log holds no error line (nothing went wrong) and
// names no library the game does not use. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "window_run.h"

namespace fs = std::filesystem;

namespace {
struct FrontPoint {
    float x;
    float y;
};

// A point in GUI units from the window's centre (y up), as window points.
FrontPoint FromCentre(float gx, float gy)
{
    return {static_cast<float>(kWindowWidth) / 2.0f + gx * kWindowGUIScale,
            static_cast<float>(kWindowHeight) / 2.0f - gy * kWindowGUIScale};
}

bool IsGrass(const std::vector<int>& pixel)
{
    return pixel[1] > pixel[0] + 40 && pixel[1] > pixel[2] + 40;
}

// The start button's bar and Play's frame: warm yellow and light green.
bool IsMenuGold(const std::vector<int>& pixel)
{
    return pixel[0] > 200 && pixel[1] > 140 && pixel[1] < 220 && pixel[2] < 110;
}

bool IsPlayGreen(const std::vector<int>& pixel)
{
    return pixel[1] > 200 && pixel[0] > 140 && pixel[0] < 220 && pixel[2] < 110;
}
} // namespace

TEST(WindowFront, TheMenuLeadsIntoAScenario)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-front";
    fs::remove_all(work);
    fs::create_directories(work);
    const float w = static_cast<float>(kWindowWidth) / kWindowGUIScale;
    // The start bar button is 16 above the centre, 112 x 32; its left part is
    // clear of its label.
    const FrontPoint start = FromCentre(-40.0f, 16.0f);
    // Play: the objective panel stands at the right, its centre P / 2 in
    // (P = 0.35 W + 8); the button is 120 x 20, 12 up from the bottom.
    const float p = 0.35f * w + 8.0f;
    const FrontPoint play{static_cast<float>(kWindowWidth) - (p / 2.0f + 45.0f) * kWindowGUIScale,
                          static_cast<float>(kWindowHeight) - 12.0f * kWindowGUIScale};
    {
        std::ofstream script(work / "front.input");
        // A new player's cloud saving is on and no cloud store can be
        // reached: the dialog that says so goes at the first click.
        script << "10 click 500 250\n"
               << "100 shot " << (work / "menu.png").string() << "\n"
               << "110 click " << start.x << " " << start.y << "\n"
               << "200 shot " << (work / "selection.png").string() << "\n"
               << "210 click " << play.x << " " << play.y << "\n"
               << "600 shot " << (work / "park.png").string() << "\n";
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) +
            " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 610 --input " +
            (work / "front.input").string() + " 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Ran 610 frames in the window"), std::string::npos) << output;

    WindowPicture menu, selection, park;
    ASSERT_TRUE(ReadWindowPicture((work / "menu.png").string(), menu));
    ASSERT_TRUE(ReadWindowPicture((work / "selection.png").string(), selection));
    ASSERT_TRUE(ReadWindowPicture((work / "park.png").string(), park));
    const std::vector<int> startSeen = menu.At(start.x, start.y);
    EXPECT_TRUE(IsMenuGold(startSeen)) << startSeen[0] << " " << startSeen[1] << " " << startSeen[2];
    const std::vector<int> playSeen = selection.At(play.x, play.y);
    EXPECT_TRUE(IsPlayGreen(playSeen)) << playSeen[0] << " " << playSeen[1] << " " << playSeen[2];
    // The selection hides the park; the scenario shows it under its bar.
    const FrontPoint middle = FromCentre(0.0f, -60.0f);
    EXPECT_FALSE(IsGrass(selection.At(middle.x, middle.y)));
    const std::vector<int> ground = park.At(middle.x, middle.y);
    EXPECT_TRUE(IsGrass(ground)) << ground[0] << " " << ground[1] << " " << ground[2];
    EXPECT_FALSE(IsMenuGold(park.At(start.x, start.y)));
    // The main bar's backing: left-top, its centre 142 in and 18 down.
    const std::vector<int> bar = park.At(142.0f * kWindowGUIScale, 18.0f * kWindowGUIScale);
    EXPECT_FALSE(IsGrass(bar)) << bar[0] << " " << bar[1] << " " << bar[2];

    // The start, the menu and the scenario's start logged nothing amiss.
    std::ifstream log(work / "docs" / "quarnby.log");
    ASSERT_TRUE(log.good());
    std::string line;
    int lines = 0;
    while (std::getline(log, line)) {
        ++lines;
        std::string lower = line;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* amiss : {"error", "missing", "can't convert", "fmod"})
            EXPECT_EQ(lower.find(amiss), std::string::npos) << line;
    }
    EXPECT_GT(lines, 5);
}
