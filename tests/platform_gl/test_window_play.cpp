// A new player's first session in the real window, by mouse and keys alone:
// from the main menu into Quarnby Common, land raised with a drag, a flat
// ride and a small coaster built through the ride screens with their
// entrances and exits, tested and opened from their windows, a path and a
// queue laid, the park's gates opened from its window, the game at its top
// speed until guests ride; then the pause menu, a save, the quit to the main
// menu and the load of the save. The park region of the paused picture is
// compared with a golden one by pixels, the loaded park with the paused one,
// the land while the flat ride's entrance is placed with its grass,
// and each picture's HUD by its regions; the saved park run headless tells
// how many guests rode. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "golden_picture.h"
#include "window_run.h"
#include "window_script.h"

namespace fs = std::filesystem;

namespace {
using Point = ScriptPoint;

Point Tile(int x, int y) { return CommonTile(x, y); }

// Window points of the screens' buttons as they open in a 1024 x 768 window.
constexpr Point kConsRightTurn{268, 206};   // the turn over two tiles to the right (the ride draws no wider one)
constexpr Point kRideWindowClose{522, 150};
constexpr Point kTerraformClose{264, 100};
constexpr Point kQueueKind{155, 203};
constexpr Point kFirstQueueStyle{30, 265};
constexpr Point kPathClose{187, 100};
constexpr Point kParkButton{38, 42};
// The park's window, open since the park began, stands above the tool bar; the
// park button makes it pulse in its place, and the tab and gate clicks come
// during the pulse.
constexpr Point kParkEntranceTab{33, 367};   // the window opens on its objective, whose details state it too
constexpr Point kParkOpenClose{446, 421};
constexpr Point kParkWindowTitle{200, 305};
constexpr Point kParkWindowClose{455, 303};
constexpr Point kPauseQuit{937, 504};
constexpr Point kQuitYes{630, 395};
constexpr Point kMenuLoad{470, 422};
constexpr Point kLoadButton{593, 734};

// The park region compared by pixels: the rides, their queue and path, the
// raised land and the walk, clear of every screen of the paused picture.
constexpr int kParkLeft = 384;
constexpr int kParkTop = 224;
constexpr int kParkWidth = 352;
constexpr int kParkHeight = 320;

std::vector<uint8_t> ParkRegion(const WindowPicture& picture)
{
    std::vector<uint8_t> region;
    region.reserve(static_cast<size_t>(kParkWidth) * kParkHeight * 4);
    for (int y = kParkTop; y < kParkTop + kParkHeight; ++y) {
        const size_t row = (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + kParkLeft) * 4;
        region.insert(region.end(), picture.rgba.begin() + static_cast<long>(row),
                      picture.rgba.begin() + static_cast<long>(row + kParkWidth * 4));
    }
    return region;
}

bool IsGreenButton(const std::vector<int>& p)
{
    return p[1] > 200 && p[0] > 140 && p[0] < 220 && p[2] < 110;
}
bool IsGold(const std::vector<int>& p)
{
    return p[0] > 200 && p[1] > 140 && p[1] < 220 && p[2] < 110;
}
std::vector<int> At(const WindowPicture& picture, Point p)
{
    return picture.rgba.empty() ? std::vector<int>{0, 0, 0}
                                : picture.At(static_cast<float>(p.x), static_cast<float>(p.y));
}
} // namespace

TEST(WindowPlay, APlayerBuildsRidesGuestsRideThemAndTheSavedParkLoads)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-play";
    fs::remove_all(work);
    fs::create_directories(work);
    WindowScript s(work);

    // The main menu: a new player's cloud dialog goes at the first click,
    // then "Start playing" and the first scenario's Play. A click on the
    // park sends the loading hint away.
    s.At(10);
    s.Click({500, 250});
    s.At(110);
    s.Click({416, 346});
    s.At(210);
    s.Click({727, 739});
    s.At(420);
    s.Click({700, 600});
    // The first tutorial tip comes two seconds into the park, over the middle
    // of the screen: the player switches the tips off in its check box and
    // clicks it away.
    s.At(580);
    s.Click(kTipsOff, 80);
    s.Click(kTip, 40);

    // Land: the terraform tool by its key, the land drawn up by a drag.
    s.Key("F1", 40);
    s.DragUp(Tile(44, 64));
    s.Shot("terraform");
    s.Click(kTerraformClose, 40);

    // The ride tool by its key, the tab of the ride's kind and the ride in
    // its list.
    auto chooseRide = [&](Point tab, Point ride) {
        s.Key("F6", 40);
        s.Click(tab, 30);
        s.Click(ride, 30);
    };
    // The construction window closes and the ride's window opens: its state
    // button starts the test run, a second click opens the ride.
    auto finishRide = [&](const char* picture) {
        s.Click(kConsClose, 40);
        s.Click(kRideState, 10);
        s.Click(kRideState, 10);
        if (picture != nullptr)
            s.Shot(picture);
        s.Click(kRideWindowClose, 40);
    };

    // A flat ride north of the walk, its entrance and exit facing it.
    chooseRide(kGentleTab, kSkyCarpet);
    s.Click(Tile(49, 67), 10);
    s.Shot("flat-ride-entrance");   // the ride down, its entrance asked for (in the click's own gap)
    s.Click(Tile(49, 68));
    s.Click(Tile(48, 68));
    s.Shot("flat-ride");
    finishRide(nullptr);

    // The ghost train, a small tracked ride, south of the walk: the station running west from
    // (52, 72), two straights, a U-turn of two right turns over two tiles
    // each, six straights back and a U-turn home; its entrance and exit
    // between it and the walk. After a turn construction suggests the wider
    // turn, which this ride type does not draw, so straight track: each turn
    // is chosen again.
    chooseRide(kGentleTab, kGhostTrain);
    s.Click(kCustomDesign, 30);
    s.Click(Tile(52, 72));
    auto build = [&](Point piece, int times) {
        if (piece.x != 0)
            s.Click(piece);
        for (int i = 0; i < times; ++i)
            s.Click(kConsBuild);
    };
    build({0, 0}, 3);
    build(kConsStraight, 2);
    build(kConsRightTurn, 1);
    build(kConsRightTurn, 1);
    build(kConsStraight, 6);
    build(kConsRightTurn, 1);
    build(kConsRightTurn, 1);
    s.Click(kConsEntrance);
    s.Click(Tile(52, 71));
    s.Click(Tile(50, 71));
    s.Shot("coaster");
    finishRide("coaster-window");

    // A path from the flat ride's exit and a queue to its entrance.
    s.Key("F5", 40);
    s.Click(Tile(48, 69));
    s.Click(kQueueKind, 30);
    s.Click(kFirstQueueStyle, 30);
    s.Click(Tile(49, 69));
    s.Shot("paths");
    s.Click(kPathClose, 40);

    // The park's window from the main bar: its entrance page opens the
    // gates. The game runs at its top speed.
    s.Click(kParkButton, 40);
    s.Click(kParkEntranceTab, 30);
    s.Click(kParkOpenClose, 30);
    s.Shot("gates");
    s.Click(kParkWindowClose, 40);
    s.Key("-");
    s.Wait(1200);
    s.Shot("riding");

    // The pause menu stops the park: its picture is the golden one. Then a
    // save, the quit to the main menu and the load of the save.
    s.Click(kPauseButton, 40);
    s.Shot("paused");
    s.Click(kPauseSave, 60);
    s.Click(kSaveButton, 120);
    s.Click(kPauseButton, 40);
    s.Click(kPauseQuit, 40);
    s.Click(kQuitYes, 200);
    s.Shot("menu");
    s.Click(kMenuLoad, 80);
    s.Shot("load");
    s.Click(kLoadButton, 400);
    s.Shot("loaded");
    int status = -1;
    const std::string output = s.Run("play", "", &status);
    ASSERT_EQ(status, 0) << output;
    ASSERT_NE(output.find("Ran " + std::to_string(s.Frames()) + " frames in the window"), std::string::npos)
        << output;

    auto read = [&](const char* name) {
        WindowPicture picture;
        EXPECT_TRUE(ReadWindowPicture(s.Picture(name), picture)) << name;
        return picture;
    };
    // The HUD of the park game in every park picture: the main bar's backing
    // at the top left, the tool bar's at the bottom left.
    const Point mainBar{static_cast<int>(142.0f * kWindowGUIScale), static_cast<int>(18.0f * kWindowGUIScale)};
    const Point toolBar{static_cast<int>(52.0f * kWindowGUIScale),
                        kWindowHeight - static_cast<int>(16.0f * kWindowGUIScale)};
    for (const char* name : {"terraform", "flat-ride", "coaster", "paths", "riding", "paused", "loaded"}) {
        const WindowPicture picture = read(name);
        EXPECT_FALSE(IsGrass(At(picture, mainBar))) << name << ": no main bar";
        EXPECT_FALSE(IsGrass(At(picture, toolBar))) << name << ": no tool bar";
    }
    // While the flat ride's entrance is placed the land stays as it is, green
    // (the underground view would show it dark, under a grid): most points of
    // the park's lower half are grass.
    {
        const WindowPicture placing = read("flat-ride-entrance");
        int grass = 0, all = 0;
        for (int y = kWindowHeight / 2; y < kWindowHeight - 80; y += 16)
            for (int x = 300; x < kWindowWidth - 40; x += 16, ++all)
                grass += IsGrass(At(placing, {x, y})) ? 1 : 0;
        EXPECT_GT(grass * 2, all) << "the land is dark while the entrance is placed: " << grass << " of " << all;
    }
    // The screens of each step where they open.
    EXPECT_FALSE(IsGrass(At(read("coaster"), kConsBuild))) << "no construction window";
    EXPECT_FALSE(IsGrass(At(read("coaster-window"), kRideState))) << "no ride window";
    EXPECT_FALSE(IsGrass(At(read("gates"), kParkWindowTitle))) << "no park window";
    EXPECT_FALSE(IsGrass(At(read("paused"), kPauseSave))) << "no pause menu";
    EXPECT_TRUE(IsGold(At(read("menu"), kMenuLoad))) << "not back on the main menu";
    EXPECT_TRUE(IsGreenButton(At(read("load"), kLoadButton))) << "no load screen";

    // The park as built, paused, by pixels; the loaded park shows the same
    // rides, paths and land, the guests and cars having moved on a little
    // (on a busy path the guests moving on change about a tenth of it).
    const WindowPicture paused = read("paused");
    const WindowPicture loaded = read("loaded");
    ASSERT_EQ(paused.width, kWindowWidth);
    ASSERT_EQ(loaded.width, kWindowWidth);
    const std::vector<uint8_t> park = ParkRegion(paused);
    BrannicEngineLinux engine(QUARNBY_DATA_DIR, (work / "reader").string());
    ExpectGoldenPicture(engine, "window-play", "window_play_park", park, kParkWidth, kParkHeight);
    const std::vector<uint8_t> again = ParkRegion(loaded);
    size_t same = 0;
    for (size_t i = 0; i < park.size(); i += 4)
        same += park[i] == again[i] && park[i + 1] == again[i + 1] && park[i + 2] == again[i + 2] ? 1 : 0;
    EXPECT_GT(same * 100, park.size() / 4 * 85) << "the loaded park differs from the saved one";

    // The saved park, run on headless for a moment, has guests and its two
    // rides open, ridden by them.
    const std::string docs = (work / "docs").string();
    const std::string saved = docs + "/Quarnby Common.sv6";
    ASSERT_TRUE(fs::exists(saved)) << output;
    const std::string figures = RunWindowCommand(std::string(QUARNBY_EXECUTABLE) + " --headless --data " +
                                                     QUARNBY_DATA_DIR + " --docs " + docs + " --frames 1 '" + saved +
                                                     "' 2>&1",
                                                 &status);
    ASSERT_EQ(status, 0) << figures;
    int guests = 0, open = 0, customers = 0;
    const size_t line = figures.find("Guests in park:");
    ASSERT_NE(line, std::string::npos) << figures;
    ASSERT_EQ(std::sscanf(figures.c_str() + line, "Guests in park: %d, rides open: %d (%d customers)", &guests, &open,
                          &customers),
              3)
        << figures;
    EXPECT_GT(guests, 0);
    EXPECT_EQ(open, 2);
    EXPECT_GT(customers, 0) << "nobody rode";
}
