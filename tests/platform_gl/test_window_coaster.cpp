// A player's coaster in the real window, by clicks alone: Quarnby Common's
// ghost train through the ride tool and the construction window, its
// station, a straight, a U-turn of two one-tile turns, the long straight
// back, a U-turn home and the straights that close the circuit; then its
// entrance and exit, the ride's window, its test run and its opening; the
// park saved from the pause menu and run on headless says the ride is open.
// The build button's preview shows the piece chosen, and another picture for
// another piece.
// The pictures stay in the temporary folder to be looked at. Skipped
// without Xvfb.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "window_run.h"
#include "window_script.h"

namespace fs = std::filesystem;

namespace {
// Window points of the screens' buttons as they open in a 1024 x 768 window.
constexpr ScriptPoint kCloudNotice{500, 300};
constexpr ScriptPoint kParkWindowClose{456, 320};      // the park window the scenario opens with
constexpr ScriptPoint kSmallLeftTurn{76, 206};          // the one-tile left turn
// The build button's preview, inside its frame (window points).
constexpr int kPreviewLeft = 70, kPreviewTop = 365, kPreviewRight = 280, kPreviewBottom = 560;

// The preview's pixels that are not its backdrop (the colour most of them
// have), and how many of them differ between two pictures.
struct PreviewPixels {
    int drawn = 0;
    int all = 0;
};
PreviewPixels DrawnInPreview(const WindowPicture& p)
{
    std::vector<std::vector<int>> seen;
    std::vector<int> counts;
    PreviewPixels pixels;
    for (int y = kPreviewTop; y < kPreviewBottom; y += 2)
        for (int x = kPreviewLeft; x < kPreviewRight; x += 2, ++pixels.all) {
            const std::vector<int> c = p.At(static_cast<float>(x), static_cast<float>(y));
            size_t i = 0;
            while (i < seen.size() && seen[i] != c)
                ++i;
            if (i == seen.size()) {
                seen.push_back(c);
                counts.push_back(0);
            }
            ++counts[i];
        }
    int backdrop = 0;
    for (int count : counts)
        backdrop = std::max(backdrop, count);
    pixels.drawn = pixels.all - backdrop;
    return pixels;
}
int ChangedInPreview(const WindowPicture& a, const WindowPicture& b)
{
    int changed = 0;
    for (int y = kPreviewTop; y < kPreviewBottom; y += 2)
        for (int x = kPreviewLeft; x < kPreviewRight; x += 2)
            changed += a.At(static_cast<float>(x), static_cast<float>(y)) !=
                       b.At(static_cast<float>(x), static_cast<float>(y));
    return changed;
}
} // namespace

TEST(WindowCoaster, APlayersCoasterWithTurnsClosesIntoACircuitIsTestedAndOpens)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-coaster";
    fs::remove_all(work);
    fs::create_directories(work);
    WindowScript s(work);
    s.At(10);
    s.Click(kCloudNotice, 30);
    s.Click(kParkWindowClose);
    s.At(150);
    s.Click(kTipsOff, 70);
    s.Click(kTip, 40);

    s.Key("F6", 40);
    s.Click(kGentleTab, 30);
    s.Click(kGhostTrain, 30);
    s.Click(kCustomDesign, 30);
    // The station begins at (52, 72) and runs west.
    s.Click(CommonTile(52, 72));
    auto build = [&](ScriptPoint piece, int times) {
        if (piece.x != 0)
            s.Click(piece);
        for (int i = 0; i < times; ++i)
            s.Click(kConsBuild);
    };
    build({0, 0}, 3);
    s.Click(kConsStraight);
    s.Shot("preview-straight");
    build({0, 0}, 1);
    s.Click(kSmallLeftTurn);
    s.Shot("preview-turn");
    build({0, 0}, 2);
    s.Shot("u-turn");
    build(kConsStraight, 6);
    build(kSmallLeftTurn, 2);
    build(kConsStraight, 2);
    s.Shot("circuit");
    // The entrance and the exit south of the station.
    s.Click(kConsEntrance);
    s.Click(CommonTile(51, 73));
    s.Click(CommonTile(50, 73));
    s.Shot("entrance-exit");
    s.Click(kConsClose, 40);
    s.Shot("ride-window");
    s.Click(kRideState, 20);
    // At the top speed the test run (some 1,500 frames at the normal one)
    // is long done, before the ride, without a mechanic, breaks down.
    s.Key("-");
    s.Wait(1500);
    s.Shot("tested");
    s.Click(kRideState, 30);
    s.Shot("opened");
    s.Click(kPauseButton, 40);
    s.Click(kPauseSave, 60);
    s.Click(kSaveButton, 120);
    s.Shot("saved");
    int status = -1;
    const std::string output = s.Run("coaster", "'Quarnby Common'", &status);
    ASSERT_EQ(status, 0) << output;

    const std::string docs = (work / "docs").string();
    const std::string saved = docs + "/Quarnby Common.sv6";
    ASSERT_TRUE(fs::exists(saved)) << output;
    const std::string figures = RunWindowCommand(std::string(QUARNBY_EXECUTABLE) + " --headless --data " +
                                                     QUARNBY_DATA_DIR + " --docs " + docs + " --frames 1 '" + saved +
                                                     "' 2>&1",
                                                 &status);
    ASSERT_EQ(status, 0) << figures;
    int guests = 0, open = 0;
    const size_t line = figures.find("Guests in park:");
    ASSERT_NE(line, std::string::npos) << figures;
    ASSERT_EQ(std::sscanf(figures.c_str() + line, "Guests in park: %d, rides open: %d", &guests, &open), 2) << figures;
    EXPECT_EQ(open, 1) << "the coaster did not open";

    // The preview draws the chosen piece, small in its middle: more than one
    // of its pixels in 200 is not its backdrop (an empty preview has none),
    // and the turn looks otherwise than the straight.
    WindowPicture straight, turn;
    ASSERT_TRUE(ReadWindowPicture(s.Picture("preview-straight"), straight));
    ASSERT_TRUE(ReadWindowPicture(s.Picture("preview-turn"), turn));
    for (const WindowPicture* shot : {&straight, &turn}) {
        const PreviewPixels pixels = DrawnInPreview(*shot);
        EXPECT_GT(pixels.drawn * 200, pixels.all) << (shot == &straight ? "the straight" : "the turn")
                                                << ": " << pixels.drawn << " of " << pixels.all;
    }
    EXPECT_GT(ChangedInPreview(straight, turn) * 200, DrawnInPreview(straight).all)
        << "the preview did not change with the piece";
}
