#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/file_system.h"
#include "core/files/park_file_load.h"
#include "core/park_state.h"
#include "core/sim/startup.h"
#include "core/sim/tick.h"
#include "draw/sprite.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/HeadlessRunner.h"
#include "platform/linux/LinuxOptions.h"

namespace fs = std::filesystem;

namespace {
std::string ReadAll(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char buffer[512];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    return text;
}
} // namespace

class HeadlessRunner : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(QUARNBY_TEST_TMP) / "platform" / "headless" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        m_out = std::tmpfile();
        m_err = std::tmpfile();
    }
    void TearDown() override
    {
        std::fclose(m_out);
        std::fclose(m_err);
        SpriteFileUnload();
        g_pEngine = nullptr;
    }

    int Run(LinuxOptions options, const fs::path& data = QUARNBY_DATA_DIR)
    {
        options.headless = true;
        m_engine = std::make_unique<BrannicEngineLinux>(data.string(), (m_root / "docs").string());
        g_pEngine = m_engine.get();
        const int status = HeadlessRun(options, m_out, m_err);
        m_sOut = ReadAll(m_out);
        m_sErr = ReadAll(m_err);
        return status;
    }

    fs::path m_root;
    std::string m_sOut;
    std::string m_sErr;

private:
    std::unique_ptr<BrannicEngineLinux> m_engine;
    std::FILE* m_out = nullptr;
    std::FILE* m_err = nullptr;
};

TEST(HeadlessOptions, SpeedAndSave)
{
    struct Case {
        std::vector<const char*> argv;
        bool ok;
        int speed;
        const char* save;
    };
    const Case cases[] = {
        {{"quarnby", "--speed", "3", "--save", "out.sv6"}, true, 3, "out.sv6"},
        {{"quarnby", "--speed", "0"}, true, 0, ""},
        {{"quarnby"}, true, 0, ""},
        {{"quarnby", "--speed", "4"}, false, 0, ""},
        {{"quarnby", "--speed", "-1"}, false, 0, ""},
        {{"quarnby", "--speed", "fast"}, false, 0, ""},
        {{"quarnby", "--speed"}, false, 0, ""},
        {{"quarnby", "--save"}, false, 0, ""},
    };
    for (const Case& c : cases) {
        LinuxOptions options;
        const bool ok = LinuxOptionsParse(static_cast<int>(c.argv.size()), c.argv.data(), options);
        const std::string row = c.argv.size() > 1 ? std::string(c.argv[1]) + " " + (c.argv.size() > 2 ? c.argv[2] : "") : "";
        EXPECT_EQ(ok, c.ok) << row;
        if (ok) {
            EXPECT_EQ(options.speed, c.speed) << row;
            EXPECT_EQ(options.save, c.save) << row;
        } else {
            EXPECT_FALSE(options.error.empty()) << row;
        }
    }
    EXPECT_NE(std::string(LinuxOptionsUsage()).find("--speed"), std::string::npos);
    EXPECT_NE(std::string(LinuxOptionsUsage()).find("--save"), std::string::npos);
}

TEST_F(HeadlessRunner, StartsTheCoreAndRunsANewParkAtTopSpeed)
{
    LinuxOptions options;
    options.frames = 200;
    options.speed = 3;
    options.screenshot = (m_root / "park.png").string();
    ASSERT_EQ(Run(options), kHeadlessOk) << m_sErr;
    EXPECT_EQ(g_bCoreStarted, 1);
    EXPECT_NE(m_sOut.find("Start-up: 100 %"), std::string::npos) << m_sOut;
    EXPECT_NE(m_sOut.find("New park"), std::string::npos);
    EXPECT_NE(m_sOut.find("Ran 200 frames at speed 3"), std::string::npos) << m_sOut;
    // 200 frames of 1/60 s bring 133 ticks due; at speed 3 each frame with a
    // tick due runs ten.
    EXPECT_EQ(g_bGameSpeed, 3);
    EXPECT_GE(g_uRunTicks, 1300u);
    EXPECT_LE(g_uRunTicks, 1340u);
    EXPECT_TRUE(fs::exists(m_root / "park.png"));
    EXPECT_TRUE(m_sErr.empty()) << m_sErr;
}

// A run's save is a park the core's own loader takes back, and a later run
// opens it from the command line.
TEST_F(HeadlessRunner, ARunSavesAParkThatLoadsBack)
{
    // The run keeps a memory manager it did not make, so that the objects it
    // loaded stay valid for the load below.
    MemoryManager::Create();
    const fs::path park = m_root / "parks" / "run.sv6";
    fs::create_directories(park.parent_path());
    LinuxOptions options;
    options.frames = 4000;
    options.speed = 3;
    options.save = park.string();
    ASSERT_EQ(Run(options), kHeadlessOk) << m_sErr;
    EXPECT_NE(m_sOut.find("Saved " + park.string()), std::string::npos) << m_sOut;
    ASSERT_TRUE(fs::is_regular_file(park));
    EXPECT_FALSE(fs::exists(park.string() + ".tmp"));
    EXPECT_FALSE(fs::exists(m_root / "docs" / "run.sv6")) << "written where asked, not into the documents";

    const GameDate date = g_GameDate;
    const uint32_t ticks = g_uGameTicks;
    ASSERT_GT(ticks, 0u);
    g_GameDate = {};
    g_uGameTicks = 0;
    FileSystemCreate();
    FileSystemInit(g_pCoreFileSystem);
    ASSERT_EQ(ParkFileLoadGameBegin(park.c_str(), CoreFolderFullPath), 1);
    int done = 0;
    int progress = 0;
    int error = 0;
    for (int step = 0; step < 1000 && done == 0 && error == 0; ++step)
        done = ParkFileLoadGameStep(&progress, &error);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(g_GameDate.monthCounter, date.monthCounter);
    EXPECT_EQ(g_GameDate.monthProgress, date.monthProgress);
    EXPECT_EQ(g_uGameTicks, ticks);
    FileSystemDestroy();
    MemoryManager::Destroy();

    LinuxOptions reopen;
    reopen.frames = 10;
    reopen.openFile = park.string();
    EXPECT_EQ(Run(reopen), kHeadlessOk) << m_sErr;
    EXPECT_NE(m_sOut.find("Opened " + park.string()), std::string::npos) << m_sOut;
}

TEST_F(HeadlessRunner, AFileThatCannotBeLoadedEndsTheRunWithAMessage)
{
    struct Case {
        std::string file;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {(m_root / "missing.sv6").string(), kHeadlessFailed, "could not be opened"},
        {(m_root / "missing.sc6").string(), kHeadlessFailed, "could not be opened"},
        {(m_root / "coaster.td6").string(), kHeadlessCannotOpen, "opens only parks"},
    };
    for (const Case& c : cases) {
        LinuxOptions options;
        options.frames = 1;
        options.openFile = c.file;
        EXPECT_EQ(Run(options), c.status) << c.file;
        EXPECT_NE(m_sErr.find(c.message), std::string::npos) << m_sErr;
        EXPECT_EQ(m_sOut.find("Ran "), std::string::npos) << "no frames after a failed load";
    }
}

TEST_F(HeadlessRunner, ASaveThatCannotBeWrittenFailsTheRun)
{
    LinuxOptions options;
    options.frames = 1;
    options.save = (m_root / "no-such-folder" / "park.sv6").string();
    EXPECT_EQ(Run(options), kHeadlessFailed);
    EXPECT_NE(m_sErr.find("could not be saved"), std::string::npos) << m_sErr;
}

TEST_F(HeadlessRunner, AStartUpWithoutTheSpriteFileGivesUp)
{
    const fs::path data = m_root / "data";
    fs::create_directories(data);
    for (const fs::directory_entry& entry : fs::directory_iterator(QUARNBY_DATA_DIR)) {
        if (entry.path().filename() != "g1.dat")
            fs::copy_file(entry.path(), data / entry.path().filename());
    }
    LinuxOptions options;
    options.frames = 1;
    EXPECT_EQ(Run(options, data), kHeadlessFailed);
    EXPECT_NE(m_sErr.find("\"g1.dat\" could not be read"), std::string::npos) << m_sErr;
    EXPECT_EQ(g_bCoreStarted, 0);
}
