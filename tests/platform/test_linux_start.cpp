// The checks before a run starts, and the sound device looked for in quiet.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/linux/LinuxAudio.h"
#include "platform/linux/LinuxOptions.h"
#include "platform/linux/LinuxStartCheck.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    return text;
}

} // namespace

TEST(LinuxStartCheck, RefusesWhatNoRunCanDo)
{
    const fs::path empty = fs::path(QUARNBY_TEST_TMP) / "platform" / "start" / "empty";
    fs::create_directories(empty);
    struct Case {
        const char* what;
        std::string data;
        bool window;
        const char* save;
        const char* open;
        int status;              // -1: the run starts
        const char* message;     // a part of the one line
    };
    const Case cases[] = {
        {"the title park", QUARNBY_DATA_DIR, true, "", "", -1, ""},
        {"a built-in scenario", QUARNBY_DATA_DIR, false, "", "Quarnby Common", -1, ""},
        {"a park file left to the run", QUARNBY_DATA_DIR, true, "", "missing.sv6", -1, ""},
        {"a save of a headless run", QUARNBY_DATA_DIR, false, "out.sv6", "", -1, ""},
        {"no data", empty.string(), true, "", "", kStartNoData, "no game data in "},
        {"no data folder", "/no/such/folder", false, "", "", kStartNoData, "no game data in /no/such/folder"},
        {"a save of a window run", QUARNBY_DATA_DIR, true, "out.sv6", "", kStartRefused, "--save saves the park of a headless run"},
        {"a misspelled scenario", QUARNBY_DATA_DIR, true, "", "Quarnby Commons", kStartRefused,
         "no built-in scenario named \"Quarnby Commons\"; the built-in scenarios are:\n  Quarnby Common\n"},
        {"a misspelled scenario headless", QUARNBY_DATA_DIR, false, "", "Primrose", kStartRefused,
         "  Primrose Meadow\n"},
    };
    for (const Case& c : cases) {
        LinuxOptions options;
        options.dataFolder = c.data;
        options.save = c.save;
        options.openFile = c.open;
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(LinuxStartCheck(options, c.window, err), c.status) << c.what;
        const std::string said = ReadAll(err);
        std::fclose(err);
        if (c.status < 0)
            EXPECT_EQ(said, "") << c.what;
        else
            EXPECT_NE(said.find(c.message), std::string::npos) << c.what << ": " << said;
    }
}

TEST(LinuxStartCheck, ANameIsAScenarioWhenItIsNoFile)
{
    const struct {
        const char* name;
        bool scenario;
    } cases[] = {
        {"Quarnby Commons", true}, {"Mr. Plum's Garden", true}, {"parks/Old.sv6", false},
        {"old.SV6", false},        {"design.td6", false},       {"", false},
        {QUARNBY_DATA_DIR, false}, // a folder that exists
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinuxNamesScenario(c.name), c.scenario) << c.name;
}

// In a process of its own, so that OpenAL reads its settings afresh: the
// ALSA back end, which on a machine without a sound card fails with a dozen
// lines of its own, says nothing while the device is looked for.
TEST(LinuxSoundDevice, LookingForItSaysNothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "alsa", 1);
            LinuxSoundDeviceFound();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^$");
}
