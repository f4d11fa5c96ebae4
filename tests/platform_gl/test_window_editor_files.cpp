// The editor's file screens, the track designer and the ride design screens
// in the real window, reached by clicks as a player reaches them: the track
// designer from the main menu's tools, its screen in the corners with the
// ride tool open, and from its pause menu the workspace save window and the
// workspace picker; the scenario editor from the tools and from its pause
// menu the file picker; in the title park, from the ride list, a ride's
// window on its measurements page saves a design; the track designs manager
// from the tools, its object selection, and with one ride vehicle chosen its
// next step, the design manager. The pictures are kept in the temporary
// folder to be looked at; their pixels where each screen lies are checked.
// Skipped without Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "window_run.h"
#include "window_script.h"

namespace fs = std::filesystem;

namespace {
// A point given in GUI units from the window's right edge and centre line.
struct FromRight {
    float gx;
    float gy;
    float X() const { return static_cast<float>(kWindowWidth) + gx * kWindowGUIScale; }
    float Y() const { return static_cast<float>(kWindowHeight) / 2.0f - gy * kWindowGUIScale; }
};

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
    // The main menu's tools tile opens its column: the designer is its first
    // button, the scenario editor its second, the track designs manager its
    // fifth. The pause button stands at the bottom right; its menu's Load and
    // Save one above the other. The editor's next button is on its bar.
    constexpr ScriptPoint kTools{885, 137};
    constexpr ScriptPoint kDesigner{606, 43};
    constexpr ScriptPoint kEditor{606, 119};
    constexpr ScriptPoint kDesignManager{606, 349};
    constexpr ScriptPoint kEditorNext{727, 730};
    constexpr ScriptPoint kPause{985, 728};
    constexpr ScriptPoint kPauseLoad{937, 353};
    constexpr ScriptPoint kPauseSave{937, 413};
    const auto run = [&](const WindowScript& script, const char* name, const std::string& park) {
        int status = -1;
        const std::string output = script.Run(name, park, &status);
        EXPECT_EQ(status, 0) << output;
    };
    // A new player's cloud saving is on and no cloud store can be reached:
    // the dialog that says so goes at the first click. Then a button of the
    // tools, and once the editor is up a tap sends the loading hint away.
    const auto fromTheTools = [&](WindowScript& s, ScriptPoint button) {
        s.At(10);
        s.Command("click 500 250");
        s.At(40);
        s.Click(kTools, 30);
        s.Click(button);
        s.At(480);
        s.Command("click 500 690", 40);
    };
    {
        WindowScript s(work);
        fromTheTools(s, kDesigner);
        s.Shot("designer");
        s.At(540);
        s.Click(kPause, 50);
        s.Click(kPauseSave, 50);
        s.Shot("workspace-save");
        s.At(660);
        s.Click(kPauseLoad, 50);
        s.Shot("workspace-load");
        run(s, "designer", "");
    }
    {
        // On documents of its own, as new as the designer's were.
        fs::create_directories(work / "manager");
        WindowScript s(work / "manager");
        fromTheTools(s, kDesignManager);
        s.Shot("manager-objects");
        s.Click({62, 326}, 40);            // the second ride vehicle's box
        s.Click(kEditorNext, 120);
        s.Shot("design-manager");
        run(s, "manager", "");
    }
    {
        WindowScript s(work);
        s.At(20);
        s.Click(kTools, 40);
        s.Click(kEditor, 340);
        s.Shot("editor");
        s.At(420);
        s.Click(kPause, 50);
        s.Click(kPauseLoad, 50);
        s.Shot("file-picker");
        run(s, "editor", "");
    }
    {
        // The title park's tested coaster: the ride list, its row, the
        // measurements page (tab 7 of 10, 52.8 points apart from 60), and
        // the page's design save. First a tap sends the loading hint away;
        // the first tutorial tip's check box, once it is up, switches the
        // tips off, and a click sends it away.
        WindowScript s(work);
        s.At(150);
        s.Command("click 500 690", 180);
        s.Click(kTipsOff, 70);
        s.Command("click 500 580", 40);
        s.Click({411, 42}, 60);
        s.Click({300, 240}, 60);
        s.Click({377, 290}, 40);
        s.Shot("measurements");
        s.Click({432, 724}, 60);
        s.Shot("design-save");
        run(s, "design", "'" + std::string(QUARNBY_DATA_DIR) + "/Quarnby Vale.sc6'");
    }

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
        {"manager/design-manager.png", "manager/manager-objects.png", 20, 130, 940, 680},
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
