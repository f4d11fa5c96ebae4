// The front end in the real window: quarnby without a park opens on the main
// menu over the title park; a click on its start button (a double click)
// opens the scenario selection with the first scenario chosen, Escape leaves
// it for the menu, and after another click on the start button a click on
// Play starts the scenario under the in-game HUD. The pictures of each step are kept in the temporary
// folder to be looked at; their pixels where the buttons and the bar lie are
// checked, and the run's log holds no error line (nothing went wrong) and
// names no library the game does not use. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <string>

#include "window_run.h"

namespace fs = std::filesystem;

namespace {
struct FrontPoint {
    float x;
    float y;
};

// A point in GUI units from the window's centre (y up), as window points.
FrontPoint FromCentre(float gx, float gy)
{
    return {static_cast<float>(kWindowWidth) / 2.0f + gx * kWindowGUIScale,
            static_cast<float>(kWindowHeight) / 2.0f - gy * kWindowGUIScale};
}

// The start button's bar and Play's frame: warm yellow and light green.
bool IsMenuGold(const std::vector<int>& pixel)
{
    return pixel[0] > 200 && pixel[1] > 140 && pixel[1] < 220 && pixel[2] < 110;
}

bool IsPlayGreen(const std::vector<int>& pixel)
{
    return pixel[1] > 200 && pixel[0] > 140 && pixel[0] < 220 && pixel[2] < 110;
}
} // namespace

TEST(WindowFront, TheMenuLeadsIntoAScenario)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-front";
    fs::remove_all(work);
    fs::create_directories(work);
    const float w = static_cast<float>(kWindowWidth) / kWindowGUIScale;
    // The start bar button is 16 above the centre, 112 x 32; its left part is
    // clear of its label.
    const FrontPoint start = FromCentre(-40.0f, 16.0f);
    // Play: the objective panel stands at the right, its centre P / 2 in
    // (P = 0.35 W + 8); the button is 120 x 20, 12 up from the bottom.
    const float p = 0.35f * w + 8.0f;
    const FrontPoint play{static_cast<float>(kWindowWidth) - (p / 2.0f + 45.0f) * kWindowGUIScale,
                          static_cast<float>(kWindowHeight) - 12.0f * kWindowGUIScale};
    {
        std::ofstream script(work / "front.input");
        // A new player's cloud saving is on and no cloud store can be
        // reached: the dialog that says so goes at the first click.
        script << "10 click 500 250\n"
               << "100 shot " << (work / "menu.png").string() << "\n"
               // The player double-clicks the start button: the second
               // press must not choose the park under the pointer in the
               // list the first one opened (a locked one, greying Play).
               << "110 click " << start.x << " " << start.y << "\n"
               << "114 click " << start.x << " " << start.y << "\n"
               << "200 shot " << (work / "selection.png").string() << "\n"
               // Escape leaves the list for the menu, as its close button does.
               << "210 key Escape\n"
               << "300 shot " << (work / "escaped.png").string() << "\n"
               << "310 click " << start.x << " " << start.y << "\n"
               << "410 click " << play.x << " " << play.y << "\n"
               << "800 shot " << (work / "park.png").string() << "\n";
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) +
            " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 810 --input " +
            (work / "front.input").string() + " 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Ran 810 frames in the window"), std::string::npos) << output;

    WindowPicture menu, selection, escaped, park;
    ASSERT_TRUE(ReadWindowPicture((work / "menu.png").string(), menu));
    ASSERT_TRUE(ReadWindowPicture((work / "selection.png").string(), selection));
    ASSERT_TRUE(ReadWindowPicture((work / "escaped.png").string(), escaped));
    ASSERT_TRUE(ReadWindowPicture((work / "park.png").string(), park));
    for (const WindowPicture* shown : {&menu, &escaped}) {
        const std::vector<int> startSeen = shown->At(start.x, start.y);
        EXPECT_TRUE(IsMenuGold(startSeen)) << startSeen[0] << " " << startSeen[1] << " " << startSeen[2];
    }
    const std::vector<int> playSeen = selection.At(play.x, play.y);
    EXPECT_TRUE(IsPlayGreen(playSeen)) << playSeen[0] << " " << playSeen[1] << " " << playSeen[2];
    EXPECT_FALSE(IsPlayGreen(escaped.At(play.x, play.y)));
    // The selection hides the park; the scenario shows it under its bar.
    const FrontPoint middle = FromCentre(0.0f, -60.0f);
    EXPECT_FALSE(IsGrass(selection.At(middle.x, middle.y)));
    const std::vector<int> ground = park.At(middle.x, middle.y);
    EXPECT_TRUE(IsGrass(ground)) << ground[0] << " " << ground[1] << " " << ground[2];
    EXPECT_FALSE(IsMenuGold(park.At(start.x, start.y)));
    // The main bar's backing: left-top, its centre 142 in and 18 down.
    const std::vector<int> bar = park.At(142.0f * kWindowGUIScale, 18.0f * kWindowGUIScale);
    EXPECT_FALSE(IsGrass(bar)) << bar[0] << " " << bar[1] << " " << bar[2];

    // The start, the menu and the scenario's start logged nothing amiss.
    std::ifstream log(work / "docs" / "quarnby.log");
    ASSERT_TRUE(log.good());
    std::string line;
    int lines = 0;
    while (std::getline(log, line)) {
        ++lines;
        std::string lower = line;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* amiss : {"error", "missing", "can't convert", "fmod"})
            EXPECT_EQ(lower.find(amiss), std::string::npos) << line;
    }
    EXPECT_GT(lines, 5);
}

namespace {
// The share of a picture's pixels that show the empty space beyond the map:
// black, where no land is drawn.
double EmptyShare(const WindowPicture& picture)
{
    size_t empty = 0;
    for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
        empty += picture.rgba[i] < 24 && picture.rgba[i + 1] < 24 && picture.rgba[i + 2] < 24 ? 1 : 0;
    return static_cast<double>(empty) / static_cast<double>(picture.rgba.size() / 4);
}
} // namespace

// A player's next start, on the documents of the first: no first-run
// notice; the title view shows the park itself at 2.7 and 11.7 seconds; a
// click on the menu's empty background changes nothing; and after standing
// untouched for twelve seconds, the menu fades and still answers: the
// pointer comes to "Start playing" and a click opens the scenario list.
TEST(WindowFront, OnAUsedDocumentsFolderTheMenuAnswersAfterTwelveSecondsUntouched)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-front-again";
    fs::remove_all(work);
    fs::create_directories(work);
    const std::string run = std::string(kPicturedFramesOnly) +
                            "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
                            std::string(QUARNBY_EXECUTABLE) + " --data " + QUARNBY_DATA_DIR + " --docs " +
                            (work / "docs").string();
    int status = -1;
    // The first start: a new player's notice, gone at a click.
    {
        std::ofstream script(work / "first.input");
        script << "10 click 500 250\n";
    }
    const std::string first = RunWindowCommand(run + " --frames 60 --input " + (work / "first.input").string() + " 2>&1",
                                               &status);
    ASSERT_EQ(status, 0) << first;

    const FrontPoint start = FromCentre(-40.0f, 16.0f);
    const auto shot = [&](const char* name) { return (work / name).string(); };
    {
        std::ofstream script(work / "again.input");
        // The pointer rests off every button (a pointer on one keeps the menu up).
        script << "1 move 40 560\n"
               << "30 shot " << shot("start.png") << "\n"
               // Where the tools panel's designer button stands while the panel is hidden.
               << "60 move 606 43\n"
               << "63 click 606 43\n"
               << "66 move 40 560\n"
               << "120 shot " << shot("background.png") << "\n"
               << "162 shot " << shot("first-view.png") << "\n"
               << "702 shot " << shot("second-view.png") << "\n"
               << "780 shot " << shot("faded.png") << "\n"
               << "790 move " << start.x << " " << start.y << "\n"
               << "793 click " << start.x << " " << start.y << "\n"
               << "900 shot " << shot("list.png") << "\n";
    }
    const std::string output = RunWindowCommand(
        run + " --frames 910 --input " + (work / "again.input").string() + " 2>&1", &status);
    ASSERT_EQ(status, 0) << output;

    WindowPicture begin, background, firstView, secondView, faded, list;
    ASSERT_TRUE(ReadWindowPicture(shot("start.png"), begin));
    ASSERT_TRUE(ReadWindowPicture(shot("background.png"), background));
    ASSERT_TRUE(ReadWindowPicture(shot("first-view.png"), firstView));
    ASSERT_TRUE(ReadWindowPicture(shot("second-view.png"), secondView));
    ASSERT_TRUE(ReadWindowPicture(shot("faded.png"), faded));
    ASSERT_TRUE(ReadWindowPicture(shot("list.png"), list));
    // No notice stands over the menu: its start button shows whole.
    EXPECT_TRUE(IsMenuGold(begin.At(start.x, start.y)));
    const FrontPoint noticeRow = FromCentre(0.0f, 0.0f);   // the notice stood across the menu's middle
    EXPECT_FALSE(NearColour(begin.At(noticeRow.x, noticeRow.y), 235, 225, 215));
    // The background click: the menu is as it was, no editor started.
    EXPECT_TRUE(IsMenuGold(background.At(start.x, start.y)));
    EXPECT_EQ(output.find("Track designer"), std::string::npos);
    // The title park fills the views; the space beyond its map does not show.
    EXPECT_LT(EmptyShare(firstView), 0.01);
    EXPECT_LT(EmptyShare(secondView), 0.01);
    // Twelve seconds untouched: faded. The click on its start button opens the list.
    EXPECT_FALSE(IsMenuGold(faded.At(start.x, start.y)));
    const float w = static_cast<float>(kWindowWidth) / kWindowGUIScale;
    const float p = 0.35f * w + 8.0f;
    const FrontPoint play{static_cast<float>(kWindowWidth) - (p / 2.0f + 45.0f) * kWindowGUIScale,
                          static_cast<float>(kWindowHeight) - 12.0f * kWindowGUIScale};
    const std::vector<int> playSeen = list.At(play.x, play.y);
    EXPECT_TRUE(IsPlayGreen(playSeen)) << playSeen[0] << " " << playSeen[1] << " " << playSeen[2];
}

// A screen smaller than the window's usual size: the window opens to fit it.
TEST(WindowFront, TheFirstWindowFitsTheScreen)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-front-small";
    fs::remove_all(work);
    int status = -1;
    const std::string output = RunWindowCommand(
        "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 800x600x24' " + std::string(QUARNBY_EXECUTABLE) + " --data " +
            QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 3 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;
    int width = 0, height = 0;
    const size_t line = output.find("Window ");
    ASSERT_NE(line, std::string::npos) << output;
    ASSERT_EQ(std::sscanf(output.c_str() + line, "Window %d x %d", &width, &height), 2) << output;
    EXPECT_LE(width, 800 * 9 / 10);
    EXPECT_LE(height, 600 * 9 / 10);
    EXPECT_EQ(width * kWindowHeight, height * kWindowWidth) << "the usual shape, smaller";
}

// A quick click on a row of the load list, its press and release in one
// frame (as one batch of events): the row is chosen and no delete / rename
// menu opens, however long the player waits; Load then opens that park.
TEST(WindowFront, AQuickClickOnALoadListRowChoosesItAndOpensNoMenu)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-front-load";
    fs::remove_all(work);
    const std::string docs = (work / "docs").string();
    int status = -1;
    // Two saved parks, made as a player's saves are.
    for (const char* name : {"Lakeside", "Mill Pond"}) {
        const std::string saved = RunWindowCommand(std::string(QUARNBY_EXECUTABLE) + " --headless --data " +
                                                       QUARNBY_DATA_DIR + " --docs " + docs + " --frames 5 --save '" +
                                                       docs + "/" + name + ".sv6' 'Quarnby Common' 2>&1",
                                                   &status);
        ASSERT_EQ(status, 0) << saved;
    }
    constexpr int kLoadPark[2] = {470, 422};
    constexpr int kSecondRow[2] = {200, 129};     // rows of 48 points from (200, 81)
    constexpr int kMenuArea[4] = {60, 160, 345, 240};   // where a held row's menu stands
    constexpr int kLoadButton[2] = {593, 734};
    const auto shot = [&](const char* name) { return (work / name).string(); };
    {
        std::ofstream script(work / "load.input");
        // The saves made without a window leave the first window's notice to come: it goes at a click.
        script << "10 click 500 250\n"
               << "20 move 40 560\n"
               << "60 move " << kLoadPark[0] << " " << kLoadPark[1] << "\n"
               << "63 click " << kLoadPark[0] << " " << kLoadPark[1] << "\n"
               << "140 move " << kSecondRow[0] << " " << kSecondRow[1] << "\n"
               << "145 leftdown " << kSecondRow[0] << " " << kSecondRow[1] << "\n"
               << "145 leftup " << kSecondRow[0] << " " << kSecondRow[1] << "\n"
               << "150 shot " << shot("clicked.png") << "\n"
               << "210 shot " << shot("waited.png") << "\n"
               << "220 move " << kLoadButton[0] << " " << kLoadButton[1] << "\n"
               << "223 click " << kLoadButton[0] << " " << kLoadButton[1] << "\n"
               << "520 shot " << shot("loaded.png") << "\n";
    }
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) + " --data " + QUARNBY_DATA_DIR + " --docs " + docs +
            " --frames 530 --input " + (work / "load.input").string() + " 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;
    WindowPicture clicked, waited, loaded;
    ASSERT_TRUE(ReadWindowPicture(shot("clicked.png"), clicked));
    ASSERT_TRUE(ReadWindowPicture(shot("waited.png"), waited));
    ASSERT_TRUE(ReadWindowPicture(shot("loaded.png"), loaded));
    // The second row is chosen (the list's yellow highlight) ...
    const std::vector<int> row = waited.At(static_cast<float>(kSecondRow[0]), static_cast<float>(kSecondRow[1]));
    EXPECT_TRUE(row[0] > 200 && row[1] > 180 && row[2] < 120) << row[0] << " " << row[1] << " " << row[2];
    // ... and a second later no menu stands below it.
    int changed = 0;
    for (int y = kMenuArea[1]; y < kMenuArea[3]; y += 2)
        for (int x = kMenuArea[0]; x < kMenuArea[2]; x += 2)
            changed += clicked.At(static_cast<float>(x), static_cast<float>(y)) !=
                               waited.At(static_cast<float>(x), static_cast<float>(y))
                           ? 1
                           : 0;
    EXPECT_EQ(changed, 0);
    // The park opened: its main bar stands at the top left.
    const std::vector<int> bar = loaded.At(142.0f * kWindowGUIScale, 18.0f * kWindowGUIScale);
    EXPECT_FALSE(IsGrass(bar)) << bar[0] << " " << bar[1] << " " << bar[2];
}

namespace {
// A point given in GUI units from the window's top-left corner.
FrontPoint FromCorner(float gx, float gy)
{
    return {gx * kWindowGUIScale, gy * kWindowGUIScale};
}

// A chosen scenario's button: the warm yellow of its toggled frame.
bool IsChosenGold(const std::vector<int>& pixel)
{
    return pixel[0] > 200 && pixel[1] > 170 && pixel[2] < 110;
}

// The share of the preview's pixels above the details' strip that are not
// near black: the park's picture, where a missing one leaves the panel dark.
// The preview is 0.35 W square in the detail panel at the top right, under
// the name's strip (R high).
double PreviewShown(const WindowPicture& picture)
{
    const float w = static_cast<float>(kWindowWidth) / kWindowGUIScale;
    const float d = 0.35f * w;
    const float p = d + 8.0f;
    const float left = w - p / 2.0f - d / 2.0f;
    size_t shown = 0;
    size_t all = 0;
    for (float y = 34.0f; y < 90.0f; y += 2.0f)
        for (float x = left + 4.0f; x < left + d - 4.0f; x += 2.0f, ++all) {
            const std::vector<int> pixel = picture.At(x * kWindowGUIScale, y * kWindowGUIScale);
            shown += pixel[0] + pixel[1] + pixel[2] > 60 ? 1 : 0;
        }
    return all > 0 ? static_cast<double>(shown) / static_cast<double>(all) : 0.0;
}
} // namespace

// A player's way through the scenario selection in the real window: the
// campaign's groups side by side with their names, a click on a park of the
// second group chooses it, the list closed, the first pack's list opened from
// the menu, a click on its third park and on Play starts that park. The
// pictures of each step are kept in the temporary folder to be looked at; the
// chosen buttons' pixels and the parks' pictures are checked.
TEST(WindowFront, AParkIsChosenByGroupAndFromAPackAndStarted)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-selection";
    fs::remove_all(work);
    fs::create_directories(work);
    const float w = static_cast<float>(kWindowWidth) / kWindowGUIScale;
    const FrontPoint start = FromCentre(-40.0f, 16.0f);
    // The buttons of the groups' columns: rows of 20 from 86 down; the first
    // column's centre 72 in, the second's 203 (half the list's width on).
    const FrontPoint firstOfVillage = FromCorner(30.0f, 86.0f);   // left of its name
    const FrontPoint firstOfCoast = FromCorner(203.0f, 86.0f);
    const FrontPoint coastLeft = FromCorner(160.0f, 86.0f);
    // The pack list: its category's title, then rows of 20 from 62 down.
    const FrontPoint firstOfPack = FromCorner(40.0f, 62.0f);
    const FrontPoint thirdOfPack = FromCorner(40.0f, 102.0f);
    const FrontPoint close = FromCorner(11.0f, 11.0f);
    // The menu's first pack button: the right column's second picture.
    const FrontPoint firstPack{885.0f, 277.0f};
    const float p = 0.35f * w + 8.0f;
    const FrontPoint play{static_cast<float>(kWindowWidth) - (p / 2.0f + 45.0f) * kWindowGUIScale,
                          static_cast<float>(kWindowHeight) - 12.0f * kWindowGUIScale};
    const auto shot = [&](const char* name) { return (work / name).string(); };
    {
        std::ofstream script(work / "selection.input");
        script << "10 click 500 250\n"
               << "110 click " << start.x << " " << start.y << "\n"
               << "200 shot " << shot("groups.png") << "\n"
               << "210 click " << firstOfCoast.x << " " << firstOfCoast.y << "\n"
               << "260 shot " << shot("coast.png") << "\n"
               << "270 click " << close.x << " " << close.y << "\n"
               << "360 click " << firstPack.x << " " << firstPack.y << "\n"
               << "440 shot " << shot("pack.png") << "\n"
               << "450 click " << thirdOfPack.x << " " << thirdOfPack.y << "\n"
               << "500 shot " << shot("pack-park.png") << "\n"
               << "510 click " << play.x << " " << play.y << "\n"
               << "900 shot " << shot("park.png") << "\n";
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) + " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() +
            " --frames 910 --input " + (work / "selection.input").string() + " 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;
    WindowPicture groups, coast, pack, packPark, park;
    ASSERT_TRUE(ReadWindowPicture(shot("groups.png"), groups));
    ASSERT_TRUE(ReadWindowPicture(shot("coast.png"), coast));
    ASSERT_TRUE(ReadWindowPicture(shot("pack.png"), pack));
    ASSERT_TRUE(ReadWindowPicture(shot("pack-park.png"), packPark));
    ASSERT_TRUE(ReadWindowPicture(shot("park.png"), park));
    const auto chosen = [](const WindowPicture& picture, FrontPoint at) { return IsChosenGold(picture.At(at.x, at.y)); };
    // The first park of the first group is chosen at first, then the coast's.
    EXPECT_TRUE(chosen(groups, firstOfVillage));
    EXPECT_FALSE(chosen(groups, coastLeft));
    EXPECT_FALSE(chosen(coast, firstOfVillage));
    EXPECT_TRUE(chosen(coast, coastLeft));
    // The pack's first park is chosen at first, then its third.
    EXPECT_TRUE(chosen(pack, firstOfPack));
    EXPECT_FALSE(chosen(packPark, firstOfPack));
    EXPECT_TRUE(chosen(packPark, thirdOfPack));
    EXPECT_TRUE(IsPlayGreen(packPark.At(play.x, play.y)));
    // Each chosen park shows its picture.
    EXPECT_GT(PreviewShown(groups), 0.5);
    EXPECT_GT(PreviewShown(coast), 0.5);
    EXPECT_GT(PreviewShown(packPark), 0.5);
    // The park runs under the main bar: the selection is gone.
    EXPECT_FALSE(IsPlayGreen(park.At(play.x, play.y)));
    EXPECT_FALSE(chosen(park, thirdOfPack));
    const std::vector<int> bar = park.At(142.0f * kWindowGUIScale, 18.0f * kWindowGUIScale);
    EXPECT_FALSE(IsGrass(bar)) << bar[0] << " " << bar[1] << " " << bar[2];
}
