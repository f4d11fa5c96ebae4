// The editor's file screens, the track designer and the ride design screens
// in the real window: quarnby on a virtual display starts the track designer
// from the main menu's tools, whose screen stands in the corners with the ride tool
// open; then the workspace save window, the workspace picker, the file
// picker, the design save window and the design manager are each opened as
// their openers open them, pictured and closed. The pictures are kept in
// the temporary folder to be looked at; their pixels where each screen lies
// are checked. Skipped without Xvfb.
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

TEST(WindowEditorFiles, TheTrackDesignerAndEachFileScreenOpenInTheWindow)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-editor-files";
    fs::remove_all(work);
    fs::create_directories(work);
    const float w = static_cast<float>(kWindowWidth) / kWindowGUIScale;
    const Shot shots[] = {
        // The designer's tool bar, bottom left (40, 16), 72 wide.
        {"designer.png", nullptr, 57, {-w + 40.0f, -160.0f + 16.0f}},
        // The small save windows stand at the right, centred; their frames lie 180 x 88.
        {"workspace-save.png", "59", 59, {-158.0f, 30.0f}},
        {"design-save.png", "20 1", 20, {-94.0f, 30.0f}},
        // The pickers fill the screen from 4 in at the right edge.
        {"workspace-load.png", "58", 58, {-w / 2.0f, -100.0f}},
        {"file-picker.png", "55", 55, {-w / 2.0f, -100.0f}},
        // The manager is a window in the middle, 390 wide.
        {"design-manager.png", "24 -1 -1", 24, {-w / 2.0f + 150.0f, 0.0f}},
    };
    {
        std::ofstream script(work / "editor.input");
        // A new player's cloud saving is on and no cloud store can be
        // reached: the dialog that says so goes at the first click.
        // The tools tile at the right opens its column, whose first button
        // starts the designer.
        script << "10 click 500 250\n"
               << "40 click 885 137\n"
               << "70 click 606 43\n"
               << "480 click 500 690\n"   // the loading hint goes at a tap
               << "520 shot " << (work / shots[0].file).string() << "\n";
        int frame = 540;
        for (const Shot& shot : shots) {
            if (shot.open == nullptr)
                continue;
            script << frame << " open " << shot.open << "\n"
                   << frame + 40 << " shot " << (work / shot.file).string() << "\n"
                   << frame + 45 << " close " << shot.type << "\n";
            frame += 60;
        }
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) +
            " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 900 --input " +
            (work / "editor.input").string() + " 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;
    for (const Shot& shot : shots) {
        WindowPicture picture;
        ASSERT_TRUE(ReadWindowPicture((work / shot.file).string(), picture)) << shot.file;
        EXPECT_FALSE(IsGrass(picture.At(shot.inside.X(), shot.inside.Y()))) << shot.file;
    }
}
