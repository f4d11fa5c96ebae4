// The scenario editor in the real window: from the main menu's tools into
// a new scenario, whose first step shows the object selection under the
// editor's bar; the bar's next button leads to the landscape step with its
// buttons and the park map; a second next is refused with the game's
// reason; the land tool opens from the bar's panel; the pause button
// opens the editor's pause menu, whose save button opens the landscape
// save window, which saves. The pictures of each step are kept in the
// temporary folder to be looked at. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "window_run.h"

namespace fs = std::filesystem;

namespace {
struct EditorPoint {
    float x;
    float y;
};

const float kW = static_cast<float>(kWindowWidth);
const float kH = static_cast<float>(kWindowHeight);
const float kS = kWindowGUIScale;

// The save button's frame: light green.
bool IsSaveGreen(const std::vector<int>& pixel)
{
    return pixel[1] > 200 && pixel[0] > 140 && pixel[0] < 220 && pixel[2] < 110;
}

// The pointer comes to the point a few frames before the command, as a
// player's hand would.
std::string Step(int frame, const char* command, EditorPoint at)
{
    const std::string point = " " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
    return std::to_string(frame - 3) + " move" + point + std::to_string(frame) + " " + command + point;
}
} // namespace

TEST(WindowEditor, TheEditorsBarLeadsThroughItsFirstStepsAndSavesALandscape)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-editor";
    fs::remove_all(work);
    fs::create_directories(work);
    // The main menu's tools column button and, in its panel, the editor's.
    const EditorPoint tools{kW - 58.0f * kS, 56.0f * kS};
    const EditorPoint editor{kW - 174.0f * kS, 50.0f * kS};
    // The editor's bar at the bottom: its next button, the pause button in
    // the corner, and the land tool at the left of the landscape panel.
    // The loading hint over the bar goes at a click on the land above the window.
    const EditorPoint aside{kW / 2.0f, 30.0f};
    const EditorPoint next{kW / 2.0f + 90.0f * kS, kH - 16.0f * kS};
    const EditorPoint pause{kW - 16.0f * kS, kH - 16.0f * kS};
    const EditorPoint land{16.0f * kS, kH - 16.0f * kS};
    // The pause menu's save button; the save window's own.
    const EditorPoint menuSave{kW - 36.0f * kS, kH / 2.0f + 12.0f * kS};
    const EditorPoint save{kW - 158.0f * kS, kH / 2.0f + 31.0f * kS};
    const auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + " shot " + (work / name).string() + "\n";
    };
    {
        std::ofstream script(work / "editor.input");
        // A new player's cloud saving is on and no cloud store can be
        // reached: the dialog that says so goes at the first click.
        script << "10 click 500 250\n"
               << Step(60, "click", tools) << Step(120, "click", editor) << shot(700, "objects.png")
               << Step(704, "click", aside) << Step(730, "click", next) << shot(950, "landscape.png") << Step(960, "click", next)
               << shot(980, "refused.png") << Step(1050, "click", land) << shot(1110, "land.png")
               << Step(1120, "click", pause) << shot(1180, "pause.png") << Step(1190, "click", menuSave)
               << shot(1250, "save.png") << Step(1260, "click", save) << shot(1400, "saved.png");
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) +
            " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 1410 --input " +
            (work / "editor.input").string() + " 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;

    WindowPicture objects, landscape, saveWindow;
    ASSERT_TRUE(ReadWindowPicture((work / "objects.png").string(), objects));
    ASSERT_TRUE(ReadWindowPicture((work / "landscape.png").string(), landscape));
    ASSERT_TRUE(ReadWindowPicture((work / "save.png").string(), saveWindow));
    // The object selection covers the middle; in the landscape step the park shows there.
    EXPECT_FALSE(IsGrass(objects.At(kW / 3.0f, kH / 2.0f)));
    EXPECT_TRUE(IsGrass(landscape.At(kW / 3.0f, kH / 2.0f)));
    // The bar's middle (its title) in both; the map button in the top right corner of the landscape step.
    EXPECT_FALSE(IsGrass(objects.At(kW / 2.0f, kH - 16.0f * kS)));
    EXPECT_FALSE(IsGrass(landscape.At(kW / 2.0f, kH - 16.0f * kS)));
    EXPECT_FALSE(IsGrass(landscape.At(kW - 18.0f * kS, 18.0f * kS)));
    const std::vector<int> button = saveWindow.At(save.x, save.y);
    EXPECT_TRUE(IsSaveGreen(button)) << button[0] << " " << button[1] << " " << button[2];
    // The editor's proposed name was taken: the landscape is written, and no temporary file is left.
    EXPECT_TRUE(fs::exists(work / "docs" / "new scenario.sc6"));
    EXPECT_FALSE(fs::exists(work / "docs" / "new scenario.sc6.tmp"));
}
