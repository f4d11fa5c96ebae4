// The real window drawing only what changed shows what it shows drawing
// every frame whole (QUARNBY_WHOLE_FRAMES=1), and so does a run that draws
// only the frames it takes pictures of (QUARNBY_PICTURED_FRAMES=1, as the
// other window tests run): the same scripted run over the title park, with
// a drag, a zoom, a window and a tip opening and closing, gives the same
// pictures pixel for pixel each way. So does a run that changes the HUD
// alone while the park plays on under it: a ride window opening (its view
// of the park moving), dragged by its title, the month and the cash
// changing, the window closed, a tutorial tip sliding in and the window
// made smaller and larger; a run with the pause menu, whose picture of
// the park is taken and told in a message; and a save from the pause menu,
// the park playing on after it. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "window_run.h"
#include "window_script.h"

namespace fs = std::filesystem;

namespace {
// A scripted run: its steps, each "FRAME COMMAND ARGUMENTS" with "%s" for
// the folder of its pictures, the frames it runs and the park it opens.
struct ScriptedRun {
    const char* steps;
    int frames;
    fs::path park;
};

// Runs the script with the pictures in folder, the settings before the
// command; "" when it ran, else its output.
std::string RunScript(const ScriptedRun& run, const fs::path& folder, const char* settings)
{
    fs::create_directories(folder);
    {
        std::ofstream script(folder / "run.input");
        std::string steps = run.steps;
        for (size_t at = steps.find("%s"); at != std::string::npos; at = steps.find("%s", at))
            steps.replace(at, 2, folder.string());
        script << steps;
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(settings) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) + " --data " + QUARNBY_DATA_DIR + " --docs " +
            (folder / "docs").string() + " --frames " + std::to_string(run.frames) + " --input " +
            (folder / "run.input").string() + " '" + run.park.string() + "' 2>&1",
        &status);
    return status == 0 ? std::string() : output;
}

// Runs the script partial and whole (and, asked, drawing only its pictured
// frames) and compares the pictures of the shots, pixel for pixel; levels:
// how far a colour may be off (see the pause menu's run).
void ExpectTheSamePictures(const ScriptedRun& run, const fs::path& work, const std::vector<std::string>& shots,
                           bool pictured, int levels = 0)
{
    ASSERT_EQ(RunScript(run, work / "partial", "QUARNBY_WHOLE_FRAMES=0 "), "");
    ASSERT_EQ(RunScript(run, work / "whole", "QUARNBY_WHOLE_FRAMES=1 "), "");
    if (pictured) {
        ASSERT_EQ(RunScript(run, work / "pictured", "QUARNBY_WHOLE_FRAMES=0 QUARNBY_PICTURED_FRAMES=1 "), "");
    }
    // Xvfb's software GL keeps the window's picture: the first run drew only what changed.
    const auto logSays = [&](const char* folder, const char* text) {
        std::ifstream log(work / folder / "docs" / "quarnby.log");
        const std::string lines((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        return lines.find(text) != std::string::npos;
    };
    EXPECT_TRUE(logSays("partial", "Window: each frame draws only what changed"));
    EXPECT_TRUE(logSays("whole", "Window: each frame is drawn whole"));
    std::vector<const char*> compared = {"partial"};
    if (pictured)
        compared.push_back("pictured");
    for (const std::string& shot : shots) {
        WindowPicture whole;
        ASSERT_TRUE(ReadWindowPicture((work / "whole" / (shot + ".png")).string(), whole)) << shot;
        for (const char* folder : compared) {
            WindowPicture picture;
            ASSERT_TRUE(ReadWindowPicture((work / folder / (shot + ".png")).string(), picture))
                << folder << " " << shot;
            EXPECT_EQ(picture.width, whole.width) << folder << " " << shot;
            EXPECT_EQ(picture.height, whole.height) << folder << " " << shot;
            if (picture.rgba.size() != whole.rgba.size())
                continue;
            size_t off = 0;
            int most = 0;
            for (size_t i = 0; i < whole.rgba.size(); ++i) {
                const int by = std::abs(static_cast<int>(picture.rgba[i]) - static_cast<int>(whole.rgba[i]));
                off += by > levels ? 1 : 0;
                most = std::max(most, by);
            }
            EXPECT_EQ(off, 0u) << folder << " " << shot << ": the pictures differ, by up to " << most;
        }
    }
}
} // namespace

TEST(WindowPartialFrames, ThePicturesAreThoseOfFramesDrawnWhole)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-partial-frames";
    fs::remove_all(work);
    // The first click takes the cloud notice away, the second closes the
    // park window; then a drag, a zoom, the ride window (F6) and Escape.
    const ScriptedRun run = {"10 click 500 300\n"
                     "40 click 456 320\n"
                     "60 move 500 300\n"
                     "80 shot %s/before.png\n"
                     "90 rightdown 500 300\n"
                     "95 move 550 320\n"
                     "100 move 600 340\n"
                     "105 rightup 600 340\n"
                     "106 shot %s/dragging.png\n"
                     "130 shot %s/dragged.png\n"
                     "140 wheel 1\n"
                     "142 shot %s/zooming.png\n"
                     "170 shot %s/zoomed.png\n"
                     "175 key F6\n"
                     "200 shot %s/rides.png\n"
                     "205 key Escape\n"
                     "230 shot %s/closed.png\n",
                     232, fs::path(QUARNBY_DATA_DIR) / "Quarnby Vale.sc6"};
    ExpectTheSamePictures(run, work, {"before", "dragging", "dragged", "zooming", "zoomed", "rides", "closed"}, true);
}

TEST(WindowPartialFrames, TheHUDChangingOverThePlayingParkShowsWhatFramesDrawnWholeShow)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-partial-hud";
    fs::remove_all(work);
    fs::create_directories(work);
    // The title park played headless to the last day of its first month.
    const fs::path park = work / "last-day.sv6";
    int status = -1;
    const std::string made = RunWindowCommand(std::string(QUARNBY_EXECUTABLE) + " --headless --data " +
                                                  QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() +
                                                  " --frames 2380 --speed 3 --save " + park.string() + " '" +
                                                  (fs::path(QUARNBY_DATA_DIR) / "Quarnby Vale.sc6").string() + "' 2>&1",
                                              &status);
    ASSERT_EQ(status, 0) << made;
    ASSERT_NE(made.find("date: 31 March"), std::string::npos) << made;
    // At the top speed: a click on the big wheel opens its ride window,
    // whose title is dragged; April comes, the window closes by its close
    // button, a tutorial tip slides in, and the window is made smaller, then
    // larger than at first, the HUD laid out anew for each size.
    const ScriptedRun run = {"10 click 500 300\n"
                     "20 key =\n"
                     "22 key =\n"
                     "24 key =\n"
                     "30 click 480 500\n"
                     "31 shot %s/opening.png\n"
                     "34 shot %s/opened.png\n"
                     "50 move 400 320\n"
                     "55 leftdown 400 320\n"
                     "60 move 450 290\n"
                     "65 move 500 250\n"
                     "66 shot %s/dragging.png\n"
                     "70 leftup 500 250\n"
                     "80 shot %s/march.png\n"
                     "120 shot %s/april.png\n"
                     "130 click 828 250\n"
                     "140 shot %s/closed.png\n"
                     "144 shot %s/tip1.png\n"
                     "148 shot %s/tip2.png\n"
                     "152 shot %s/tip3.png\n"
                     "156 shot %s/tip4.png\n"
                     "160 shot %s/tip.png\n"
                     "165 resize 800 600\n"
                     "166 shot %s/resizing.png\n"
                     "180 shot %s/resized.png\n"
                     "185 resize 1200 900\n"
                     "186 shot %s/growing.png\n"
                     "200 shot %s/grown.png\n",
                     202, park};
    ExpectTheSamePictures(run, work,
                          {"opening", "opened", "dragging", "march", "april", "closed", "tip1", "tip2", "tip3", "tip4", "tip",
                           "resizing", "resized", "growing", "grown"},
                          false);
    // The run did what it is for: the window's title bar where it opened and
    // where it was dragged to, gone when closed; another month written in the
    // date's place; the tip in its place; the window at its new size.
    const auto picture = [&](const char* shot) {
        WindowPicture read;
        EXPECT_TRUE(ReadWindowPicture((work / "partial" / (std::string(shot) + ".png")).string(), read)) << shot;
        return read;
    };
    const WindowPicture opened = picture("opened"), march = picture("march"), april = picture("april"),
                        closed = picture("closed"), tip = picture("tip"), resized = picture("resized"),
                        grown = picture("grown");
    ASSERT_EQ(opened.width, kWindowWidth);
    constexpr int kTitle[3] = {153, 140, 128};
    EXPECT_TRUE(NearColour(opened.At(400, 320), kTitle[0], kTitle[1], kTitle[2]));
    EXPECT_TRUE(NearColour(march.At(700, 250), kTitle[0], kTitle[1], kTitle[2]));
    EXPECT_FALSE(NearColour(closed.At(700, 250), kTitle[0], kTitle[1], kTitle[2]));
    bool dateChanged = false;
    for (int y = 708; y < 726; ++y)
        for (int x = 820; x < 920; ++x)
            dateChanged = dateChanged || march.At(x, y) != april.At(x, y);
    EXPECT_TRUE(dateChanged);
    EXPECT_TRUE(NearColour(tip.At(static_cast<float>(kTip.x), static_cast<float>(kTip.y)), 255, 204, 0));
    EXPECT_EQ(resized.width, 800);
    EXPECT_EQ(resized.height, 600);
    EXPECT_EQ(grown.width, 1200);
    EXPECT_EQ(grown.height, 900);
}

TEST(WindowPartialFrames, APictureOfTheParkTakenFromThePauseMenuShowsWhatFramesDrawnWholeShow)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-partial-picture";
    fs::remove_all(work);
    // The cloud notice goes; the pause menu opens, its picture button shows
    // the sizes, a medium picture is taken and its message shown over the
    // darkened window, the sizes closing under it; a click takes the message
    // away and the pause button closes the menu.
    const std::string steps = "10 click 500 300\n"
                              "60 shot %s/playing.png\n" +
                              ScriptLine(70, "click", kPauseButton) + "72 shot %s/pausing.png\n"
                              "110 shot %s/paused.png\n" +
                              ScriptLine(120, "click", kPauseScreenshot) + "122 shot %s/sizing.png\n"
                              "160 shot %s/sizes.png\n" +
                              ScriptLine(170, "click", kScreenshotMedium) + "172 shot %s/taking.png\n"
                              "230 shot %s/saved.png\n"
                              "240 click 500 300\n"
                              "242 shot %s/told.png\n" +
                              ScriptLine(260, "click", kPauseButton) + "262 shot %s/resuming.png\n"
                              "320 shot %s/resumed.png\n";
    const ScriptedRun run = {steps.c_str(), 322, "Quarnby Common"};
    // Where the sizes closed, the window's darkening is drawn again within
    // a box a few tiles high; Mesa's software renderer blends a quad clipped
    // to so low a scissor box a level darker (its other way of drawing
    // rounds the other way) than the same quad drawn over the whole window.
    // A picture left from an earlier frame would be off by far more.
    ExpectTheSamePictures(run, work,
                          {"playing", "pausing", "paused", "sizing", "sizes", "taking", "saved", "told", "resuming",
                           "resumed"},
                          false, 1);
    // The run did what it is for: a picture of the park was written.
    size_t taken = 0;
    for (const auto& entry : fs::directory_iterator(work / "partial" / "docs" / "Pictures"))
        taken += entry.path().extension() == ".png" ? 1 : 0;
    EXPECT_EQ(taken, 1u);
}

TEST(WindowPartialFrames, AfterASaveFromThePauseMenuThePicturesAreThoseOfFramesDrawnWhole)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-partial-save";
    fs::remove_all(work);
    // The cloud notice goes; the pause menu, its Save, the save window's
    // Save; then the park plays on. The run that draws only its pictured
    // frames draws none before the save: the view it keeps is drawn anew
    // after it, not only where things moved meanwhile.
    const std::string steps = "10 click 500 300\n" + ScriptLine(40, "click", kPauseButton) +
                              ScriptLine(80, "click", kPauseSave) + ScriptLine(140, "click", kSaveButton) +
                              "260 shot %s/saved.png\n"
                              "300 shot %s/playing.png\n";
    const ScriptedRun run = {steps.c_str(), 302, "Quarnby Common"};
    ExpectTheSamePictures(run, work, {"saved", "playing"}, true);
    EXPECT_TRUE(fs::exists(work / "pictured" / "docs" / "Quarnby Common.sv6"));
}
