// Nothing lost when the window closes: a player starts Quarnby Common from
// the main menu, opens its gates and plays two minutes at the top speed
// (months of the park's time), then closes the window; started again without a file, the game comes back in
// that park where it was (its figures as the window left them, the in-game
// HUD over it), not on the main menu. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "window_run.h"

namespace fs = std::filesystem;

namespace {
struct Point {
    int x, y;
};

// The main menu's first click (a new player's cloud dialog), "Start playing",
// the first scenario's Play, and a click on the park for the loading hint.
constexpr Point kMenuSteps[] = {{500, 250}, {416, 346}, {727, 739}, {700, 600}};
constexpr int kMenuStepFrames[] = {10, 110, 210, 420};
// The park window from the main bar: its entrance page opens the gates.
constexpr Point kParkButton{38, 42};
constexpr Point kParkEntranceTab{12, 225};
constexpr Point kParkOpenClose{473, 217};
constexpr Point kParkWindowClose{455, 125};
constexpr int kPlayFrames = 2 * 60 * 60;   // two minutes of frames of 1/60 s

std::string Click(int frame, Point p)
{
    const std::string at = std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    return std::to_string(frame) + " move " + at + std::to_string(frame + 3) + " click " + at;
}

std::string FiguresOf(const std::string& output)
{
    const size_t at = output.find("Guests in park:");
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

// The main bar's backing at the top left: the in-game HUD is up.
bool HasMainBar(const WindowPicture& picture)
{
    const std::vector<int> p = picture.At(142.0f * kWindowGUIScale, 18.0f * kWindowGUIScale);
    return !(p[1] > p[0] + 40 && p[1] > p[2] + 40);
}
} // namespace

TEST(WindowResume, AParkPlayedAndLeftComesBackWhereItWasAtTheNextStart)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-resume";
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path docs = work / "docs";

    std::string play;
    for (size_t i = 0; i < std::size(kMenuSteps); ++i)
        play += Click(kMenuStepFrames[i], kMenuSteps[i]);
    play += Click(600, kParkButton) + Click(640, kParkEntranceTab) + Click(670, kParkOpenClose) +
            Click(710, kParkWindowClose);
    play += "760 key -\n";
    const int frames = 760 + kPlayFrames;
    play += std::to_string(frames - 5) + " shot " + (work / "left.png").string() + "\n";
    {
        std::ofstream(work / "play.input") << play;
        std::ofstream(work / "look.input") << "20 shot " + (work / "back.png").string() + "\n";
    }
    const auto run = [&](const std::string& input, int runFrames, int* status) {
        return RunWindowCommand(std::string(kPicturedFramesOnly) +
                                    "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
                                    QUARNBY_EXECUTABLE + " --data " + QUARNBY_DATA_DIR + " --docs " + docs.string() +
                                    " --frames " + std::to_string(runFrames) + " --input " + input + " 2>&1",
                                status);
    };

    int status = -1;
    const std::string first = run((work / "play.input").string(), frames, &status);
    ASSERT_EQ(status, 0) << first;
    ASSERT_NE(first.find("Title park"), std::string::npos) << "a first start opens on the main menu: " << first;
    const std::string left = FiguresOf(first);
    ASSERT_FALSE(left.empty()) << first;
    EXPECT_EQ(left.find("date: 1 March"), std::string::npos) << "the park played on: " << left;
    ASSERT_TRUE(fs::exists(docs / "gtbg.qds")) << "closing the window writes the background quick save";

    // Started again without a file: the park comes back as the window left
    // it (no frame has run yet), then plays on under its HUD.
    const std::string again = run("/dev/null", 0, &status);
    ASSERT_EQ(status, 0) << again;
    EXPECT_NE(again.find("Resumed gtbg.qds"), std::string::npos) << again;
    EXPECT_EQ(FiguresOf(again), left);
    const std::string looked = run((work / "look.input").string(), 30, &status);
    ASSERT_EQ(status, 0) << looked;
    EXPECT_NE(looked.find("Resumed gtbg.qds"), std::string::npos) << "the same quick save, loaded again";
    WindowPicture before;
    WindowPicture after;
    ASSERT_TRUE(ReadWindowPicture((work / "left.png").string(), before));
    ASSERT_TRUE(ReadWindowPicture((work / "back.png").string(), after));
    EXPECT_TRUE(HasMainBar(before));
    EXPECT_TRUE(HasMainBar(after)) << "the in-game HUD, not the main menu";
}
