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
constexpr Point kMapTabs[2] = {{626, 220}, {678, 220}};
constexpr Point kMapView{800, 270};
constexpr Point kFirstSwatch{617, 580};

bool IsBlue(const std::vector<int>& p)
{
    return p[2] > 180 && p[2] > p[0] + 100;
}
bool IsRed(const std::vector<int>& p)
{
    return p[0] > 150 && p[0] > p[1] + 80 && p[0] > p[2] + 80;
}
bool IsGreen(const std::vector<int>& p)
{
    return p[1] > p[0] + 40 && p[1] > p[2] + 40;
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
    {
        std::ofstream script(work / "windows.input");
        auto click = [&](int frame, Point p) { script << frame << " click " << p.x << " " << p.y << "\n"; };
        // A new player's cloud saving is on and no cloud store can be
        // reached: the dialog that says so goes at the first click.
        click(10, {500, 300});
        click(30, {500, 300});
        click(60, kStaffButton);
        click(100, kHire);
        script << "140 shot " << shot("staff-view.png") << "\n";
        click(150, kStaffTabs[1]);
        script << "180 shot " << shot("staff-orders.png") << "\n";
        click(190, kStaffTabs[2]);
        script << "220 shot " << shot("staff-statistics.png") << "\n";
        click(230, kStaffClose);
        script << "250 shot " << shot("list-handymen.png") << "\n";
        click(260, kStaffListTabs[1]);
        script << "290 shot " << shot("list-mechanics.png") << "\n";
        click(300, kStaffListTabs[2]);
        script << "330 shot " << shot("list-guards.png") << "\n";
        click(340, kStaffListTabs[3]);
        script << "370 shot " << shot("list-entertainers.png") << "\n";
        click(380, kStaffListClose);
        click(400, kRidesButton);
        script << "440 shot " << shot("rides.png") << "\n";
        click(450, kRideTabs[1]);
        script << "480 shot " << shot("rides-shops.png") << "\n";
        click(490, kRideTabs[2]);
        script << "520 shot " << shot("rides-facilities.png") << "\n";
        click(530, kRideListClose);
        click(550, kMapButton);
        script << "590 shot " << shot("map-people.png") << "\n";
        click(600, kMapTabs[1]);
        script << "640 shot " << shot("map-rides.png") << "\n";
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " + std::string(QUARNBY_EXECUTABLE) +
            " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 650 --input " +
            (work / "windows.input").string() + " '" + QUARNBY_DATA_DIR + "/Quarnby Vale.sc6' 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Ran 650 frames in the window"), std::string::npos) << output;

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
        EXPECT_FALSE(IsBlue(seen) || IsGreen(seen)) << page;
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
    EXPECT_FALSE(IsGreen(at(read("rides-facilities.png"), kFourthRow)));
    // The map: its picture on the people map, the legend's first swatch on the ride map.
    const std::vector<int> map = at(read("map-people.png"), kMapView);
    EXPECT_LT(map[0] + map[1] + map[2], 3 * 60) << "the map's dark ground";
    EXPECT_TRUE(IsRed(at(read("map-rides.png"), kFirstSwatch)));
}
