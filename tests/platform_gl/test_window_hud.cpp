// The HUD in the real window: quarnby runs on a virtual display with an
// input script that opens the debug panel over the title park (F12),
// presses one of its buttons, types a key and closes it again; the pictures
// of each step are kept in the temporary folder to be looked at, and their
// pixels where the panel's buttons lie are checked. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/linux/LinuxWindowRun.h"

namespace fs = std::filesystem;

namespace {
constexpr float kScale = static_cast<float>(kWindowHeight) / 320.0f;   // the window's GUI scale

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    // The pixel at a point of the window (top-left origin).
    std::vector<int> At(float x, float y) const
    {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

bool ReadPicture(const fs::path& path, Picture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return false;
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
}

// The centre of the panel's button (its place in the panel, GUI units) in
// window points: the panel is anchored right and centre, 64 x 88 at (-32, -28);
// its buttons right and bottom.
std::pair<float, float> ButtonCentre(float bx, float by)
{
    const float panelRight = static_cast<float>(kWindowWidth);
    const float panelBottom = static_cast<float>(kWindowHeight) / 2.0f - 28.0f * kScale - 44.0f * kScale;
    const float x = panelRight + bx * kScale;
    const float y = panelBottom + by * kScale;   // from the bottom
    return {x, static_cast<float>(kWindowHeight) - y};
}

bool Near(const std::vector<int>& pixel, int r, int g, int b)
{
    return std::abs(pixel[0] - r) <= 8 && std::abs(pixel[1] - g) <= 8 && std::abs(pixel[2] - b) <= 8;
}

std::string RunCommand(const std::string& command, int* status)
{
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    *status = pclose(pipe);
    return output;
}
} // namespace

TEST(WindowHud, TheDebugPanelOpensTakesAClickAndAKeyAndCloses)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-hud";
    fs::remove_all(work);
    fs::create_directories(work);
    const auto [x3, y3] = ButtonCentre(-46.0f, -6.0f);
    {
        std::ofstream script(work / "debug.input");
        // A second and more between the steps: the panel's fade in is over.
        script << "30 key F12\n"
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
        RunCommand("xvfb-run -a -s '-screen 0 1280x1024x24' " + std::string(QUARNBY_EXECUTABLE) + " --data " +
                QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 210 --input " +
                (work / "debug.input").string() + " 2>&1",
            &status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Ran 210 frames in the window"), std::string::npos) << output;

    Picture open, pressed, key, closed;
    ASSERT_TRUE(ReadPicture(work / "open.png", open));
    ASSERT_TRUE(ReadPicture(work / "pressed.png", pressed));
    ASSERT_TRUE(ReadPicture(work / "key.png", key));
    ASSERT_TRUE(ReadPicture(work / "closed.png", closed));
    ASSERT_EQ(open.width, kWindowWidth);
    // The six buttons in their colours, a little off their centres, clear of
    // the numbers written on them.
    struct Button {
        float x, y;
        int r, g, b;
    };
    const Button buttons[] = {{-46, 12, 255, 0, 0}, {-28, 12, 0, 255, 0}, {-10, 12, 0, 0, 255},
                              {-46, -6, 255, 0, 0}, {-28, -6, 0, 255, 0}, {-10, -6, 0, 0, 255}};
    for (const Button& button : buttons) {
        const auto [x, y] = ButtonCentre(button.x - 5.0f, button.y + 5.0f);
        const std::vector<int> seen = open.At(x, y);
        EXPECT_TRUE(Near(seen, button.r, button.g, button.b))
            << button.x << " " << button.y << ": " << seen[0] << " " << seen[1] << " " << seen[2];
        EXPECT_FALSE(Near(closed.At(x, y), button.r, button.g, button.b)) << button.x << " " << button.y;
    }
    // Button 3 held down shows its pressed grey; let go, its red again.
    const auto [px, py] = ButtonCentre(-51.0f, -1.0f);
    EXPECT_TRUE(Near(pressed.At(px, py), 128, 128, 128));
    EXPECT_TRUE(Near(key.At(px, py), 255, 0, 0));
}

namespace {
// The share of sampled points of the window's middle where b, moved by
// (dx, dy) window points, shows what a showed.
double ShiftedMatch(const Picture& a, const Picture& b, int dx, int dy)
{
    int same = 0;
    int total = 0;
    for (int y = 200; y < 560; y += 7)
        for (int x = 250; x < 770; x += 7) {
            ++total;
            const std::vector<int> seen = a.At(static_cast<float>(x), static_cast<float>(y));
            const std::vector<int> moved = b.At(static_cast<float>(x + dx), static_cast<float>(y + dy));
            same += Near(seen, moved[0], moved[1], moved[2]) ? 1 : 0;
        }
    return static_cast<double>(same) / total;
}
} // namespace

// The in-game HUD over the title park in the real window: a scripted
// right-button drag moves the park with the pointer, the wheel zooms it in,
// and the quit dialog's yes takes the game back to the front end, whose
// title sequence runs behind an empty screen (its menu is not written yet).
TEST(WindowHud, TheParkViewScrollsAndZoomsAndTheFrontEndTakesOver)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-park";
    fs::remove_all(work);
    fs::create_directories(work);
    {
        std::ofstream script(work / "park.input");
        script << "60 move 500 300\n"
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
        RunCommand("xvfb-run -a -s '-screen 0 1280x1024x24' " + std::string(QUARNBY_EXECUTABLE) + " --data " +
                       QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 390 --input " +
                       (work / "park.input").string() + " 2>&1",
                   &status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Ran 390 frames in the window"), std::string::npos) << output;
    Picture before, dragged, zoomed, frontend;
    ASSERT_TRUE(ReadPicture(work / "before.png", before));
    ASSERT_TRUE(ReadPicture(work / "dragged.png", dragged));
    ASSERT_TRUE(ReadPicture(work / "zoomed.png", zoomed));
    ASSERT_TRUE(ReadPicture(work / "frontend.png", frontend));
    // The pointer went 100 right and 40 down: the park went with it, guests
    // and trains aside.
    EXPECT_GT(ShiftedMatch(before, dragged, 100, 40), 0.9);
    EXPECT_LT(ShiftedMatch(before, dragged, 0, 0), 0.8);
    // Zoomed in, the park shows larger: the picture no longer matches itself in place.
    EXPECT_LT(ShiftedMatch(dragged, zoomed, 0, 0), 0.6);
    EXPECT_LT(ShiftedMatch(zoomed, frontend, 0, 0), 0.6);
    // The in-game HUD asked for its main bars; the front end for its menu.
    std::ifstream logFile(work / "docs" / "quarnby.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Unknown Layout type 2"), std::string::npos);
    EXPECT_NE(log.find("Unknown Layout type 14"), std::string::npos);
}
