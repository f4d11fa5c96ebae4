// The park's information windows in the real window: quarnby plays the
// title park on a virtual display; a click on the main bar's staff button
// opens the staff list, its hire button a new handyman's window, whose tabs
// show the view, orders and statistics pages; the list's tabs show each
// staff type; the rides button opens the ride list with its three tabs and
// the map button the park map with its two. The pictures of each step are
// kept in the temporary folder to be looked at; their pixels where each
// page differs from the others are checked. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "window_run.h"
#include "window_script.h"

namespace fs = std::filesystem;

namespace {
// Window points (top-left origin) where the windows stand once opened by
// the clicks below: the main bar's buttons, the staff list's hire button and
// tabs, the staff window's tabs and close button, the ride list's tabs and
// the map's.
struct Point {
    int x, y;
};
constexpr Point kStaffButton{365, 42};
constexpr Point kRidesButton{411, 42};
constexpr Point kMapButton{980, 42};
constexpr Point kHire{425, 148};
constexpr Point kStaffListTabs[4] = {{86, 148}, {139, 148}, {192, 148}, {245, 148}};
constexpr Point kStaffListClose{652, 101};
constexpr Point kUniformButton{648, 148};
constexpr Point kStaffTabs[3] = {{266, 195}, {319, 195}, {372, 195}};
constexpr Point kStaffClose{592, 148};
constexpr Point kPatrolButton{583, 250};
constexpr Point kRideTabs[3] = {{156, 148}, {209, 148}, {262, 148}};
constexpr Point kRideListClose{674, 101};
constexpr Point kFourthRow{400, 326};
constexpr Point kMapTabs[2] = {{554, 220}, {606, 220}};   // left of the corner's view buttons
constexpr Point kMapView{640, 400};   // left of the map's middle, on the park's land
constexpr Point kFirstSwatch{545, 580};
constexpr Point kAside{1010, 400};   // the park at the right edge, under no window

bool IsBlue(const std::vector<int>& p)
{
    return p[2] > 180 && p[2] > p[0] + 100;
}
bool IsRed(const std::vector<int>& p)
{
    return p[0] > 150 && p[0] > p[1] + 80 && p[0] > p[2] + 80;
}
} // namespace

TEST(WindowParkWindows, TheStaffListTheStaffWindowTheRideListAndTheMapShowEachTab)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-park-windows";
    fs::remove_all(work);
    fs::create_directories(work);
    auto shot = [&](const char* name) { return (work / name).string(); };
    int frames = 0;
    {
        std::ofstream script(work / "windows.input");
        // One step every 60 frames: each window's opening and closing fades are over by the next.
        int frame = 10;
        // The pointer leaves each button it clicked: its tip would cover what the pictures show.
        auto click = [&](Point p) {
            script << frame << " click " << p.x << " " << p.y << "\n";
            script << frame + 5 << " move " << kAside.x << " " << kAside.y << "\n";
            frame += 60;
        };
        auto take = [&](const char* name) {
            script << frame << " shot " << shot(name) << "\n";
            frame += 10;
        };
        // A new player's cloud saving is on and no cloud store can be
        // reached: the dialog that says so goes at the first click.
        click({500, 300});
        frame = 150;   // the first tip has come
        // The first tip's check box switches the tips off, and a click sends it away.
        click({kTipsOff.x, kTipsOff.y});
        click({kTip.x, kTip.y});
        click(kStaffButton);
        click(kHire);
        take("staff-view.png");
        click(kStaffTabs[1]);
        take("staff-orders.png");
        click(kStaffTabs[2]);
        take("staff-statistics.png");
        click(kStaffClose);
        take("list-handymen.png");
        click(kStaffListTabs[1]);
        take("list-mechanics.png");
        click(kStaffListTabs[2]);
        take("list-guards.png");
        click(kStaffListTabs[3]);
        take("list-entertainers.png");
        click(kStaffListClose);
        click(kRidesButton);
        take("rides.png");
        click(kRideTabs[1]);
        take("rides-shops.png");
        click(kRideTabs[2]);
        take("rides-facilities.png");
        click(kRideListClose);
        click(kMapButton);
        take("map-people.png");
        click(kMapTabs[1]);
        take("map-rides.png");
        frames = frame;
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) +
            " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames " +
            std::to_string(frames) + " --input " +
            (work / "windows.input").string() + " '" + QUARNBY_DATA_DIR + "/Quarnby Vale.sc6' 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Ran " + std::to_string(frames) + " frames in the window"), std::string::npos) << output;

    auto read = [&](const char* name) {
        WindowPicture picture;
        EXPECT_TRUE(ReadWindowPicture(shot(name), picture)) << name;
        return picture;
    };
    auto at = [](const WindowPicture& picture, Point p) {
        return picture.rgba.empty() ? std::vector<int>{0, 0, 0} : picture.At(static_cast<float>(p.x),
                                                                              static_cast<float>(p.y));
    };
    // The staff window: the patrol button on its view page only.
    EXPECT_TRUE(IsBlue(at(read("staff-view.png"), kPatrolButton)));
    for (const char* page : {"staff-orders.png", "staff-statistics.png"}) {
        const std::vector<int> seen = at(read(page), kPatrolButton);
        EXPECT_FALSE(IsBlue(seen) || IsGrass(seen)) << page;
    }
    // The staff list: each type's uniform colour, none for the entertainers.
    EXPECT_TRUE(IsRed(at(read("list-handymen.png"), kUniformButton)));
    EXPECT_TRUE(IsBlue(at(read("list-mechanics.png"), kUniformButton)));
    const std::vector<int> entertainers = at(read("list-entertainers.png"), kUniformButton);
    EXPECT_FALSE(IsRed(entertainers) || IsBlue(entertainers));
    // The ride list: four rides, three shops and stalls.
    const WindowPicture rides = read("rides.png");
    const WindowPicture shops = read("rides-shops.png");
    EXPECT_NE(at(rides, kFourthRow), at(shops, kFourthRow)) << "a fourth row among the rides only";
    EXPECT_FALSE(IsGrass(at(read("rides-facilities.png"), kFourthRow)));
    // The map: the park's land on the people map, the legend's first swatch on the ride map.
    const std::vector<int> map = at(read("map-people.png"), kMapView);
    EXPECT_TRUE(IsGrass(map)) << map[0] << " " << map[1] << " " << map[2];
    EXPECT_TRUE(IsRed(at(read("map-rides.png"), kFirstSwatch)));
}
