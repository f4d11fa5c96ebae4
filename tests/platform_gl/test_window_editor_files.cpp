// The editor's file screens, the track designer and the ride design screens
// in the real window, reached by clicks as a player reaches them: the track
// designer from the main menu's tools, its screen in the corners with the
// ride tool open, and from its pause menu the workspace save window and the
// workspace picker; the scenario editor from the tools and from its pause
// menu the file picker; in the title park, from the ride list, a ride's
// window on its measurements page saves a design. The design manager (the
// track designs manager's step, which no screen of the front end opens) is
// opened as its opener would. The pictures are kept in the temporary folder
// to be looked at; their pixels where each screen lies are checked. Skipped
// without Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "window_run.h"

namespace fs = std::filesystem;

namespace {
// A point given in GUI units from the window's right edge and centre line.
struct FromRight {
    float gx;
    float gy;
    float X() const { return static_cast<float>(kWindowWidth) + gx * kWindowGUIScale; }
    float Y() const { return static_cast<float>(kWindowHeight) / 2.0f - gy * kWindowGUIScale; }
};

bool IsGrass(const std::vector<int>& pixel)
{
    return pixel[1] > pixel[0] + 40 && pixel[1] > pixel[2] + 40;
}

struct Shot {
    const char* file;
    const char* open;     // the script's open command, or null
    int type;
    FromRight inside;     // a point of the screen's window, clear of its texts
};
} // namespace

namespace {
// Runs quarnby on the script (and a park, when named) for the frames.
std::string RunScript(const fs::path& work, const char* name, const std::string& text, int frames,
                      const std::string& park = std::string())
{
    const fs::path script = work / (std::string(name) + ".input");
    {
        std::ofstream out(script);
        out << text;
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) + " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() +
            " --frames " + std::to_string(frames) + " --input " + script.string() +
            (park.empty() ? std::string() : " '" + park + "'") + " 2>&1",
        &status);
    EXPECT_EQ(status, 0) << output;
    return output;
}

// A click as a person makes it: the pointer there, the button a little later.
std::string ClickAt(int frame, int x, int y)
{
    return std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(frame + 3) + " click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
} // namespace

TEST(WindowEditorFiles, TheTrackDesignerAndEachFileScreenAreReachedByClicks)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-editor-files";
    fs::remove_all(work);
    fs::create_directories(work);
    const float w = static_cast<float>(kWindowWidth) / kWindowGUIScale;
    const auto picture = [&](const char* file) { return (work / file).string(); };
    const auto shotAt = [&](int frame, const char* file) {
        return std::to_string(frame) + " move 1010 700\n" + std::to_string(frame + 5) + " shot " + picture(file) + "\n";
    };
    // The main menu's tools tile opens its column: the designer is its first
    // button, the scenario editor its second. The pause button stands at the
    // bottom right; its menu's Load and Save one above the other.
    const int tools[2] = {885, 137};
    const int designer[2] = {606, 43};
    const int editor[2] = {606, 119};
    const int pause[2] = {985, 728};
    const int pauseLoad[2] = {937, 353};
    const int pauseSave[2] = {937, 413};
    // A new player's cloud saving is on and no cloud store can be reached:
    // the dialog that says so goes at the first click.
    RunScript(work, "designer",
              "10 click 500 250\n" + ClickAt(40, tools[0], tools[1]) + ClickAt(70, designer[0], designer[1]) +
                  "480 click 500 690\n" +   // the loading hint goes at a tap
                  shotAt(520, "designer.png") + ClickAt(540, pause[0], pause[1]) +
                  ClickAt(590, pauseSave[0], pauseSave[1]) + shotAt(640, "workspace-save.png") +
                  ClickAt(660, pauseLoad[0], pauseLoad[1]) + shotAt(710, "workspace-load.png") +
                  ClickAt(730, pause[0], pause[1]) + "780 open 24 -1 -1\n" + shotAt(820, "design-manager.png"),
              840);
    RunScript(work, "editor",
              ClickAt(20, tools[0], tools[1]) + ClickAt(60, editor[0], editor[1]) +
                  shotAt(400, "editor.png") + ClickAt(420, pause[0], pause[1]) +
                  ClickAt(470, pauseLoad[0], pauseLoad[1]) +
                  shotAt(520, "file-picker.png"),
              540);
    // The title park's tested coaster: the ride list, its row, the
    // measurements page (tab 7 of 10, 52.8 points apart from 60), and the
    // page's design save.
    RunScript(work, "design",
              "150 click 157 643\n220 click 500 580\n" +   // the first tip's check box switches the tips off; a click sends it away
                  ClickAt(260, 411, 42) + ClickAt(320, 300, 240) + ClickAt(380, 377, 290) +
                  shotAt(420, "measurements.png") + ClickAt(440, 432, 724) + shotAt(500, "design-save.png"),
              520, std::string(QUARNBY_DATA_DIR) + "/Quarnby Vale.sc6");

    // Each screen stands where it is looked for: most of that rectangle
    // (window points) changed from the picture before it opened.
    struct Shot {
        const char* file;
        const char* before;
        int left, top, right, bottom;
    };
    const Shot shots[] = {
        {"workspace-save.png", "designer.png", 440, 290, 850, 480},
        {"workspace-load.png", "designer.png", 20, 80, 850, 740},
        {"design-manager.png", "designer.png", 20, 130, 940, 680},
        {"file-picker.png", "editor.png", 20, 100, 850, 740},
        {"design-save.png", "measurements.png", 305, 435, 560, 472},   // its Save button
    };
    for (const Shot& shot : shots) {
        WindowPicture seen, before;
        ASSERT_TRUE(ReadWindowPicture(picture(shot.file), seen)) << shot.file;
        ASSERT_TRUE(ReadWindowPicture(picture(shot.before), before)) << shot.before;
        int changed = 0, all = 0;
        for (int y = shot.top; y < shot.bottom; y += 4)
            for (int x = shot.left; x < shot.right; x += 4, ++all)
                changed += seen.At(static_cast<float>(x), static_cast<float>(y)) !=
                                   before.At(static_cast<float>(x), static_cast<float>(y))
                               ? 1
                               : 0;
        EXPECT_GT(changed * 2, all) << shot.file;
    }
    // The designer's tool bar, bottom left (40, 16), 72 wide, on its grey land.
    WindowPicture designerShot;
    ASSERT_TRUE(ReadWindowPicture(picture("designer.png"), designerShot));
    const FromRight toolBar{-w + 40.0f, -160.0f + 16.0f};
    EXPECT_FALSE(IsGrass(designerShot.At(toolBar.X(), toolBar.Y())));
}
