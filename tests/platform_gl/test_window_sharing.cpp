// Sharing in the real window: the key shortcut screen opened from the
// options takes a new key for a row; the export screen shows each tab and
// sends a design to the mail folder; files handed over at the start are
// imported after a yes, the dialog listing them. The pictures of each step
// are kept in the temporary folder to be looked at; a few of their pixels
// are checked. Skipped without Xvfb.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "window_run.h"

namespace fs = std::filesystem;

namespace {
// The first click dismisses the new player's cloud-saving notice.
constexpr const char* kDismissCloud = "10 click 500 250\n";

struct SharingRun {
    fs::path work;
    std::string output;
    int status = -1;
};

SharingRun RunScript(const std::string& name, const std::string& steps, int frames,
                     const std::function<void(const fs::path&)>& prepare = {})
{
    SharingRun run;
    run.work = fs::path(QUARNBY_TEST_TMP) / "window-sharing" / name;
    fs::remove_all(run.work);
    fs::create_directories(run.work / "docs");
    if (prepare)
        prepare(run.work / "docs");
    {
        std::ofstream script(run.work / "run.input");
        script << kDismissCloud << steps;
    }
    run.output = RunWindowCommand(std::string(kPicturedFramesOnly) +
                                      "ALSOFT_DRIVERS=null xvfb-run -a -s '-screen 0 1280x1024x24' " +
                                      std::string(QUARNBY_EXECUTABLE) + " --data " + QUARNBY_DATA_DIR + " --docs " +
                                      (run.work / "docs").string() + " --frames " + std::to_string(frames) +
                                      " --input " + (run.work / "run.input").string() + " 2>&1",
                                  &run.status);
    return run;
}

bool IsRowGold(const std::vector<int>& pixel)
{
    return pixel[0] > 200 && pixel[1] > 180 && pixel[2] < 120;
}

bool IsLight(const std::vector<int>& pixel)
{
    return pixel[0] > 180 && pixel[1] > 170 && pixel[2] > 160;
}

std::vector<uint8_t> Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST(WindowSharing, TheKeyScreenTakesShiftAndAKeyForARow)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-sharing" / "keys";
    // The options' gear, the list scrolled to its keyboard button, the key
    // screen, a click on its third row (cancel construction), Shift + Q.
    const std::string steps = "100 click 128 722\n150 move 512 400\n160 wheel -5\n170 wheel -5\n180 wheel -5\n"
                              "200 click 512 621\n" +
                              std::to_string(240) + " shot " + (work / "keys.png").string() + "\n" +
                              "250 click 400 311\n" + std::to_string(270) + " shot " +
                              (work / "capture.png").string() + "\n" +
                              "280 keydown Left Shift\n281 key Q\n283 keyup Left Shift\n" + std::to_string(300) +
                              " shot " + (work / "keys-after.png").string() + "\n";
    const SharingRun run = RunScript("keys", steps, 310);
    ASSERT_EQ(run.status, 0) << run.output;
    WindowPicture keys, capture, after;
    ASSERT_TRUE(ReadWindowPicture((work / "keys.png").string(), keys));
    ASSERT_TRUE(ReadWindowPicture((work / "capture.png").string(), capture));
    ASSERT_TRUE(ReadWindowPicture((work / "keys-after.png").string(), after));
    // The capture's light frame stands in the middle, over the list.
    const std::vector<int> middle = capture.At(512.0f, 384.0f);
    EXPECT_TRUE(IsLight(middle)) << middle[0] << " " << middle[1] << " " << middle[2];
    EXPECT_FALSE(IsLight(after.At(512.0f, 384.0f)));
    // "keymap.cfg" holds slot 8 with Shift + Q (0x8051).
    const std::vector<uint8_t> map = Bytes(work / "docs" / "keymap.cfg");
    bool found = false;
    for (size_t i = 0; i + 8 <= map.size(); i += 8)
        found = found || (map[i] == 8 && map[i + 4] == 0x51 && map[i + 5] == 0x80);
    EXPECT_TRUE(found);
}

TEST(WindowSharing, TheExportScreenShowsEachTabAndSendsADesign)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-sharing" / "export";
    const auto prepare = [](const fs::path& docs) {
        int status = -1;
        const std::string saved = RunWindowCommand(std::string(QUARNBY_EXECUTABLE) + " --headless --data " +
                                                       QUARNBY_DATA_DIR + " --docs " + docs.string() +
                                                       " --frames 5 --save " + (docs / "Harbour.sv6").string() +
                                                       " 'Quarnby Common' 2>&1",
                                                   &status);
        ASSERT_EQ(status, 0) << saved;
        fs::copy_file(fs::path(QUARNBY_DATA_DIR) / "Quarnby Vale.sc6", docs / "Lakeside.sc6");
        for (const auto& entry : fs::directory_iterator(QUARNBY_DATA_DIR))
            if (entry.path().extension() == ".td6") {
                fs::copy_file(entry.path(), docs / "Loop.td6");
                break;
            }
    };
    // The tools, Export, then the scenario and design tabs; Export file and yes.
    std::string steps = "100 click 885 137\n160 click 606 273\n";
    steps += "300 shot " + (work / "parks.png").string() + "\n310 click 507 50\n";
    steps += "340 shot " + (work / "scenarios.png").string() + "\n350 click 797 50\n";
    steps += "400 shot " + (work / "designs.png").string() + "\n410 click 741 712\n";
    steps += "440 shot " + (work / "question.png").string() + "\n450 click 629 404\n";
    const SharingRun run = RunScript("export", steps, 470, prepare);
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* name : {"parks.png", "scenarios.png", "designs.png", "question.png"}) {
        WindowPicture picture;
        ASSERT_TRUE(ReadWindowPicture((work / name).string(), picture)) << name;
        // The first row is chosen on every tab.
        if (std::string(name) != "question.png") {
            const std::vector<int> row = picture.At(285.0f, 117.0f);
            EXPECT_TRUE(IsRowGold(row)) << name << ": " << row[0] << " " << row[1] << " " << row[2];
        }
    }
    // The design lands in the mail folder and its path is printed.
    const fs::path sent = work / "docs" / "Export" / "Loop.td6";
    EXPECT_TRUE(fs::exists(sent));
    EXPECT_NE(run.output.find(sent.string()), std::string::npos) << run.output;
}

TEST(WindowSharing, FilesHandedOverAreImportedAfterAYes)
{
    if (!XvfbPresent())
        GTEST_SKIP() << "xvfb-run is missing";
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "window-sharing" / "import";
    const auto prepare = [](const fs::path& docs) {
        fs::copy_file(fs::path(QUARNBY_DATA_DIR) / "Quarnby Vale.sc6", docs / "Gift.sc_");
        std::ofstream(docs / "broken.sv_") << "not a park";
    };
    // The first menu asks at once; yes, then the run and its result.
    std::string steps = "60 shot " + (work / "question.png").string() + "\n70 click 629 395\n";
    steps += "110 shot " + (work / "importing.png").string() + "\n";
    steps += "400 shot " + (work / "imported.png").string() + "\n";
    const SharingRun run = RunScript("import", steps, 410, prepare);
    ASSERT_EQ(run.status, 0) << run.output;
    WindowPicture imported;
    ASSERT_TRUE(ReadWindowPicture((work / "imported.png").string(), imported));
    EXPECT_TRUE(fs::exists(work / "docs" / "Gift.sc6"));
    EXPECT_FALSE(fs::exists(work / "docs" / "broken.sv_"));
    EXPECT_TRUE(fs::exists(work / "docs" / "Import rejected" / "broken.sv_"));
    // The OK button of the result, under its list, left of its label.
    const std::vector<int> ok = imported.At(462.0f, 561.0f);
    EXPECT_TRUE(IsLight(ok)) << ok[0] << " " << ok[1] << " " << ok[2];
}
