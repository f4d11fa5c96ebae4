// The real window drawing only what changed shows what it shows drawing
// every frame whole (QUARNBY_WHOLE_FRAMES=1), and so does a run that draws
// only the frames it takes pictures of (QUARNBY_PICTURED_FRAMES=1, as the
// other window tests run): the same scripted run over the title park, with
// a drag, a zoom, a window and a tip opening and closing, gives the same
// pictures pixel for pixel each way. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "window_run.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kShots[] = {"before", "dragging", "dragged", "zooming", "zoomed", "rides", "closed"};

// Runs the script with the pictures in folder, the settings before the
// command; "" when it ran, else its output.
std::string RunScript(const fs::path& folder, const char* settings)
{
    fs::create_directories(folder);
    {
        std::ofstream script(folder / "run.input");
        // The first click takes the cloud notice away, the second closes the
        // park window; then a drag, a zoom, the ride window (F6) and Escape.
        script << "10 click 500 300\n"
               << "40 click 456 320\n"
               << "60 move 500 300\n"
               << "80 shot " << (folder / "before.png").string() << "\n"
               << "90 rightdown 500 300\n"
               << "95 move 550 320\n"
               << "100 move 600 340\n"
               << "105 rightup 600 340\n"
               << "106 shot " << (folder / "dragging.png").string() << "\n"
               << "130 shot " << (folder / "dragged.png").string() << "\n"
               << "140 wheel 1\n"
               << "142 shot " << (folder / "zooming.png").string() << "\n"
               << "170 shot " << (folder / "zoomed.png").string() << "\n"
               << "175 key F6\n"
               << "200 shot " << (folder / "rides.png").string() << "\n"
               << "205 key Escape\n"
               << "230 shot " << (folder / "closed.png").string() << "\n";
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(settings) +
            "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " + std::string(QUARNBY_EXECUTABLE) +
            " --data " + QUARNBY_DATA_DIR + " --docs " + (folder / "docs").string() + " --frames 232 --input " +
            (folder / "run.input").string() + " '" + (fs::path(QUARNBY_DATA_DIR) / "Quarnby Vale.sc6").string() +
            "' 2>&1",
        &status);
    return status == 0 ? std::string() : output;
}
} // namespace

TEST(WindowPartialFrames, ThePicturesAreThoseOfFramesDrawnWhole)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-partial-frames";
    fs::remove_all(work);
    ASSERT_EQ(RunScript(work / "partial", "QUARNBY_WHOLE_FRAMES=0 "), "");
    ASSERT_EQ(RunScript(work / "whole", "QUARNBY_WHOLE_FRAMES=1 "), "");
    ASSERT_EQ(RunScript(work / "pictured", "QUARNBY_WHOLE_FRAMES=0 QUARNBY_PICTURED_FRAMES=1 "), "");
    // Xvfb's software GL keeps the window's picture: the first run drew only what changed.
    const auto logSays = [&](const char* run, const char* text) {
        std::ifstream log(work / run / "docs" / "quarnby.log");
        const std::string lines((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        return lines.find(text) != std::string::npos;
    };
    EXPECT_TRUE(logSays("partial", "Window: each frame draws only what changed"));
    EXPECT_TRUE(logSays("whole", "Window: each frame is drawn whole"));
    for (const char* shot : kShots) {
        WindowPicture whole;
        ASSERT_TRUE(ReadWindowPicture((work / "whole" / (std::string(shot) + ".png")).string(), whole)) << shot;
        for (const char* run : {"partial", "pictured"}) {
            WindowPicture picture;
            ASSERT_TRUE(ReadWindowPicture((work / run / (std::string(shot) + ".png")).string(), picture))
                << run << " " << shot;
            EXPECT_EQ(picture.width, whole.width) << run << " " << shot;
            EXPECT_EQ(picture.height, whole.height) << run << " " << shot;
            EXPECT_TRUE(picture.rgba == whole.rgba) << run << " " << shot << ": the pictures differ";
        }
    }
}
