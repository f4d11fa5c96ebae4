// The platform's services in the real window: the local game service signs
// the player in at start (its overlay shows only to a signed-in player), F11
// opens its achievements overlay over the park
// and a tap closes it; then the monochrome effect turns the park grey. The
// pictures stay in the temporary folder to be looked at. And a cloud save
// and load between two machines sharing a store. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "window_run.h"

namespace fs = std::filesystem;

namespace {
// The share of a box's pixels that pass a test.
template <typename Test>
double Share(const WindowPicture& picture, float left, float top, float size, Test test)
{
    int passed = 0;
    int seen = 0;
    for (float y = top; y < top + size; y += 4.0f)
        for (float x = left; x < left + size; x += 4.0f, ++seen)
            passed += test(picture.At(x, y)) ? 1 : 0;
    return static_cast<double>(passed) / seen;
}

bool Light(const std::vector<int>& pixel)
{
    return pixel[0] + pixel[1] + pixel[2] > 3 * 200;
}

bool Grey(const std::vector<int>& pixel)
{
    return std::abs(pixel[0] - pixel[1]) <= 3 && std::abs(pixel[1] - pixel[2]) <= 3;
}
} // namespace

TEST(WindowServices, TheAchievementsOverlayOpensFromTheHudAndMonochromeGreysThePark)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-services";
    fs::remove_all(work);
    fs::create_directories(work);
    {
        std::ofstream script(work / "services.input");
        // A new player's first park says cloud saving is not available (this
        // run has no cloud store): the dialog goes at the first click.
        // The park window the scenario opens with goes at its close button.
        script << "10 click 500 300\n"
               << "40 click 456 320\n"
               << "80 shot " << (work / "park.png").string() << "\n"
               << "90 key F11\n"
               << "150 shot " << (work / "overlay.png").string() << "\n"
               << "160 click " << kWindowWidth / 2 << " " << kWindowHeight / 2 << "\n"
               << "230 shot " << (work / "closed.png").string() << "\n"
               << "240 effect 2 on 0\n"
               << "300 shot " << (work / "grey.png").string() << "\n";
    }
    int status = -1;
    const std::string output = RunWindowCommand(
        std::string(kPicturedFramesOnly) + "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
            std::string(QUARNBY_EXECUTABLE) +
            " --data " + QUARNBY_DATA_DIR + " --docs " + (work / "docs").string() + " --frames 310 --input " +
            (work / "services.input").string() + " 'Quarnby Common' 2>&1",
        &status);
    ASSERT_EQ(status, 0) << output;

    WindowPicture park, overlay, closed, grey;
    ASSERT_TRUE(ReadWindowPicture((work / "park.png").string(), park));
    ASSERT_TRUE(ReadWindowPicture((work / "overlay.png").string(), overlay));
    ASSERT_TRUE(ReadWindowPicture((work / "closed.png").string(), closed));
    ASSERT_TRUE(ReadWindowPicture((work / "grey.png").string(), grey));
    // The overlay's light box stands over the middle of the park, and goes at the tap.
    const float box = 80.0f;
    const float left = kWindowWidth / 2.0f - box / 2.0f;
    const float top = kWindowHeight / 2.0f - box / 2.0f;
    EXPECT_LT(Share(park, left, top, box, Light), 0.2);
    EXPECT_GT(Share(overlay, left, top, box, Light), 0.5);
    EXPECT_LT(Share(closed, left, top, box, Light), 0.2);
    // The grass left of the middle was green and reads grey under
    // monochrome (the HUD, drawn after the composite, keeps its colours).
    const float grassTop = kWindowHeight / 2.0f + 20.0f;
    EXPECT_GT(Share(closed, 20.0f, grassTop, 100.0f, IsGrass), 0.9);
    EXPECT_EQ(Share(grey, 20.0f, grassTop, 100.0f, IsGrass), 0.0);
    EXPECT_GT(Share(grey, 20.0f, grassTop, 100.0f, Grey), 0.95);
}

TEST(WindowServices, ACloudSaveAndLoadRoundTripRunsThroughTheHud)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-cloud";
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path store = work / "store";
    // Two machines share one cloud store: the first plays a park, whose start
    // sends its records up through the HUD; the second starts, and the HUD
    // hands it what the store holds, which its core takes in. A script
    // without steps: the frames follow each other unpaced.
    {
        std::ofstream script(work / "none.input");
        script << "# no input\n";
    }
    auto run = [&](const char* docs, int frames) {
        int status = -1;
        const std::string output = RunWindowCommand(
            std::string(kPicturedFramesOnly) + "QUARNBY_CLOUD=" + store.string() +
                " ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " + std::string(QUARNBY_EXECUTABLE) +
                " --data " + QUARNBY_DATA_DIR + " --docs " + (work / docs).string() + " --frames " +
                std::to_string(frames) + " --input " + (work / "none.input").string() + " 'Quarnby Common' 2>&1",
            &status);
        EXPECT_EQ(status, 0) << output;
    };
    auto log = [&](const char* docs) {
        std::ifstream in(work / docs / "quarnby.log");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    run("first", 400);
    const fs::path uploaded = store / "Documents" / "qztcclouddata.bin";
    ASSERT_TRUE(fs::exists(uploaded)) << log("first");
    EXPECT_EQ(fs::file_size(uploaded), fs::file_size(work / "first" / "qztcclouddata.bin"));
    EXPECT_NE(log("first").find("Cloud Event Received! CloudEvent_DidSaveToCloud"), std::string::npos);

    run("second", 120);
    const std::string second = log("second");
    EXPECT_NE(second.find("HudCloudManager: DLFC: " + uploaded.string()), std::string::npos) << second;
    EXPECT_NE(second.find("Cloud file handled"), std::string::npos) << second;
    EXPECT_FALSE(fs::exists(work / "second" / "incloud00.bin"));   // taken in, then removed
}
