// The guest list and the guest window in the real window: quarnby plays the
// title park on a virtual display; the main bar's guests button opens the
// list, its first row opens that guest's window, each of the window's six
// tabs shows its page, and the list's second tab shows the summary. The
// pictures of each step are kept in the temporary folder to be looked at;
// their pixels where the windows lie are checked. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "window_run.h"

namespace fs = std::filesystem;

namespace {
// Pixels of a column that differ between two pictures.
int Differing(const WindowPicture& a, const WindowPicture& b, float x, float top, float bottom)
{
    int count = 0;
    for (float y = top; y < bottom; y += 1.0f)
        count += a.At(x, y) != b.At(x, y) ? 1 : 0;
    return count;
}
} // namespace

TEST(WindowGuests, TheListOpensAGuestWhoseSixPagesAndTheSummaryShow)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-guests";
    fs::remove_all(work);
    fs::create_directories(work);
    // The bar's guests button (left-top, 128 units in, 18 down from the top),
    // the list's first row, the guest window's tab row and the list's
    // second tab, where the first steps of this script put them.
    const int tabX[6] = {35, 87, 138, 191, 243, 296};
    {
        std::ofstream script(work / "guests.input");
        script << "10 click 500 300\n"    // the cloud saving dialog goes
               << "200 click 316 42\n"
               << "260 shot " << (work / "list.png").string() << "\n"
               << "270 click 60 191\n";
        int frame = 320;
        for (int tab = 0; tab < 6; ++tab) {
            if (tab > 0)
                script << frame - 30 << " click " << tabX[tab] << " 240\n";
            script << frame << " shot " << (work / ("page" + std::to_string(tab) + ".png")).string() << "\n";
            frame += 40;
        }
        script << frame << " click 113 148\n"
               << frame + 50 << " shot " << (work / "summary.png").string() << "\n";
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) +
            " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 620 --input " +
            (work / "guests.input").string() + " '" + QUARNBY_DATA_DIR + "/Quarnby Vale.sc6' 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Ran 620 frames in the window"), std::string::npos) << output;

    WindowPicture list, summary;
    ASSERT_TRUE(ReadWindowPicture((work / "list.png").string(), list));
    ASSERT_TRUE(ReadWindowPicture((work / "summary.png").string(), summary));
    // The list stands over the park where its rows are, before and after.
    for (const WindowPicture* picture : {&list, &summary})
        EXPECT_FALSE(IsGrass(picture->At(300.0f, 300.0f)));
    EXPECT_GT(Differing(list, summary, 100.0f, 180.0f, 340.0f), 10);
    // Each page of the guest window stands over the park (its title bar),
    // and each differs from the one before it below the tabs.
    WindowPicture pages[6];
    for (int tab = 0; tab < 6; ++tab) {
        ASSERT_TRUE(ReadWindowPicture((work / ("page" + std::to_string(tab) + ".png")).string(), pages[tab]));
        EXPECT_FALSE(IsGrass(pages[tab].At(300.0f, 192.0f))) << tab;
        if (tab > 0) {
            EXPECT_GT(Differing(pages[tab - 1], pages[tab], 100.0f, 270.0f, 330.0f) +
                          Differing(pages[tab - 1], pages[tab], 300.0f, 270.0f, 330.0f),
                      4)
                << tab;
        }
    }
}
