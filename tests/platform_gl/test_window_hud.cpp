// The HUD in the real window: quarnby runs on a virtual display with an
// input script that opens the debug panel over the title park (F12),
// presses one of its buttons, types a key and closes it again; the pictures
// of each step are kept in the temporary folder to be looked at, and their
// pixels where the panel's buttons lie are checked. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "screens/controls/LoDebug.h"
#include "window_run.h"

namespace fs = std::filesystem;

namespace {
constexpr float kScale = kWindowGUIScale;

// The centre of the panel's button (its place in the panel, GUI units) in
// window points: the panel is anchored right and centre, its buttons right
// and bottom.
std::pair<float, float> ButtonCentre(float bx, float by)
{
    const float panelRight = static_cast<float>(kWindowWidth);
    const float panelBottom =
        static_cast<float>(kWindowHeight) / 2.0f + (kDebugPanelY - kDebugPanelHeight / 2.0f) * kScale;
    const float x = panelRight + bx * kScale;
    const float y = panelBottom + by * kScale;   // from the bottom
    return {x, static_cast<float>(kWindowHeight) - y};
}
} // namespace

TEST(WindowHud, TheDebugPanelOpensTakesAClickAndAKeyAndCloses)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-hud";
    fs::remove_all(work);
    fs::create_directories(work);
    const auto [x3, y3] = ButtonCentre(kDebugButtons[3].x, kDebugButtons[3].y);
    {
        std::ofstream script(work / "debug.input");
        // A new player's cloud saving is on and no cloud store can be
        // reached: the dialog that says so goes at the first click.
        // A second and more between the steps: the panel's fade in is over.
        script << "10 click 500 300\n"
               << "30 key F12\n"
               << "40 move 500 300\n"
               << "100 shot " << (work / "open.png").string() << "\n"
               << "110 click " << x3 << " " << y3 << "\n"
               << "110 shot " << (work / "pressed.png").string() << "\n"
               << "120 key A\n"
               << "180 shot " << (work / "key.png").string() << "\n"
               << "190 key F12\n"
               << "200 shot " << (work / "closed.png").string() << "\n";
    }
    int status = -1;
    const std::string output =
        RunWindowCommand(std::string(kPicturedFramesOnly) + "xvfb-run -a -s '-screen 0 1280x1024x24' " +
                             std::string(QUARNBY_EXECUTABLE) + " --data " +
                QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 210 --input " +
                (work / "debug.input").string() + " 2>&1",
            &status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Ran 210 frames in the window"), std::string::npos) << output;

    WindowPicture open, pressed, key, closed;
    ASSERT_TRUE(ReadWindowPicture((work / "open.png").string(), open));
    ASSERT_TRUE(ReadWindowPicture((work / "pressed.png").string(), pressed));
    ASSERT_TRUE(ReadWindowPicture((work / "key.png").string(), key));
    ASSERT_TRUE(ReadWindowPicture((work / "closed.png").string(), closed));
    ASSERT_EQ(open.width, kWindowWidth);
    // The six buttons in their colours, a little off their centres, clear of
    // the numbers written on them.
    const auto byte = [](float c) { return static_cast<int>(c * 255.0f); };
    for (const DebugButtonRow& button : kDebugButtons) {
        const auto [x, y] = ButtonCentre(button.x - 5.0f, button.y + 5.0f);
        const std::vector<int> seen = open.At(x, y);
        EXPECT_TRUE(NearColour(seen, byte(button.r), byte(button.g), byte(button.b)))
            << button.x << " " << button.y << ": " << seen[0] << " " << seen[1] << " " << seen[2];
        EXPECT_FALSE(NearColour(closed.At(x, y), byte(button.r), byte(button.g), byte(button.b)))
            << button.x << " " << button.y;
    }
    // Button 3 held down shows its pressed grey; let go, its red again.
    const auto [px, py] = ButtonCentre(kDebugButtons[3].x - 5.0f, kDebugButtons[3].y + 5.0f);
    EXPECT_TRUE(NearColour(pressed.At(px, py), 128, 128, 128));
    EXPECT_TRUE(NearColour(key.At(px, py), byte(kDebugButtons[3].r), 0, 0));
}

namespace {
// The share of sampled points of the window's middle where b, moved by
// (dx, dy) window points, shows what a showed.
double ShiftedMatch(const WindowPicture& a, const WindowPicture& b, int dx, int dy)
{
    int same = 0;
    int total = 0;
    for (int y = 200; y < 560; y += 7)
        for (int x = 250; x < 770; x += 7) {
            ++total;
            const std::vector<int> seen = a.At(static_cast<float>(x), static_cast<float>(y));
            const std::vector<int> moved = b.At(static_cast<float>(x + dx), static_cast<float>(y + dy));
            same += NearColour(seen, moved[0], moved[1], moved[2]) ? 1 : 0;
        }
    return static_cast<double>(same) / total;
}
} // namespace

// The in-game HUD over the title park, named on the command line, in the
// real window: a scripted right-button drag moves the park with the pointer,
// the wheel zooms it in, and the quit dialog's yes takes the game back to the
// front end and its main menu.
TEST(WindowHud, TheParkViewScrollsAndZoomsAndTheFrontEndTakesOver)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-park";
    fs::remove_all(work);
    fs::create_directories(work);
    {
        std::ofstream script(work / "park.input");
        // A new player's cloud saving is on and no cloud store can be
        // reached: the dialog that says so goes at the first click.
        // The park window the scenario opens with goes at its close button,
        // so that the park alone moves under the pointer.
        script << "10 click 500 300\n"
               << "40 click 456 320\n"
               << "60 move 500 300\n"
               << "80 shot " << (work / "before.png").string() << "\n"
               << "90 rightdown 500 300\n"
               << "95 move 550 320\n"
               << "100 move 600 340\n"
               << "105 rightup 600 340\n"
               << "130 shot " << (work / "dragged.png").string() << "\n"
               << "140 wheel 1\n"
               << "170 shot " << (work / "zoomed.png").string() << "\n"
               << "180 press HardwareQuitGameDialogYes\n"
               << "380 shot " << (work / "frontend.png").string() << "\n";
    }
    int status = -1;
    const std::string output =
        RunWindowCommand(std::string(kPicturedFramesOnly) + "xvfb-run -a -s '-screen 0 1280x1024x24' " +
                             std::string(QUARNBY_EXECUTABLE) + " --data " +
                       QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 390 --input " +
                       (work / "park.input").string() + " '" + (fs::path(QUARNBY_DATA_DIR) / "Quarnby Vale.sc6").string() + "' 2>&1",
                   &status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Ran 390 frames in the window"), std::string::npos) << output;
    WindowPicture before, dragged, zoomed, frontend;
    ASSERT_TRUE(ReadWindowPicture(work / "before.png", before));
    ASSERT_TRUE(ReadWindowPicture(work / "dragged.png", dragged));
    ASSERT_TRUE(ReadWindowPicture(work / "zoomed.png", zoomed));
    ASSERT_TRUE(ReadWindowPicture(work / "frontend.png", frontend));
    // The pointer went 100 right and 40 down: the park went with it, guests
    // and trains aside.
    EXPECT_GT(ShiftedMatch(before, dragged, 100, 40), 0.9);
    EXPECT_LT(ShiftedMatch(before, dragged, 0, 0), 0.8);
    // Zoomed in, the park shows larger: the picture no longer matches itself in place.
    EXPECT_LT(ShiftedMatch(dragged, zoomed, 0, 0), 0.6);
    EXPECT_LT(ShiftedMatch(zoomed, frontend, 0, 0), 0.6);
    // The in-game HUD opened its main bars and the front end its menu.
    std::ifstream logFile(work / "docs" / "quarnby.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(log.find("(layout type 2)"), std::string::npos) << log;
    EXPECT_EQ(log.find("(layout type 14)"), std::string::npos) << log;
}
