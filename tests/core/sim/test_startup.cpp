/*
 * Drives the core start-up one step at a time, first over the complete built data folder and then
 * over a copy whose sprite file is missing or damaged. Begin installs a test engine and the file
 * system over a chosen data folder, after which steps are taken until g_bCoreStarted is set or a
 * limit is reached. Progress, stage, failed stage and busy count are globals, and the tests read
 * them between steps. CoreStartupReset is needed before the sequence can be run again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/config.h"
#include "core/base/file_system.h"
#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park_state.h"
#include "core/sim/startup.h"
#include "core/text/text.h"
#include "draw/sprite.h"
#include "tests/core/file_test_env.h"
#include "tests/engine/log_capture.h"

namespace fs = std::filesystem;

// Each test gets a folder named after itself, so two tests do not share the files that the
// start-up writes.
class Startup : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(QUARNBY_TEST_TMP) / "core_startup" / info->name();
        // Removes what an earlier run left, so that config.dat and records.idx, when found later,
        // were written by this run.
        fs::remove_all(m_root);
        fs::create_directories(m_root / "docs");
        // Kept so that TearDown can put it back. The test engine belongs to m_engine, which is
        // destroyed after TearDown, so g_pEngine would otherwise be left dangling.
        m_previousEngine = g_pEngine;
        MemoryManager::Create();
        CoreStartupReset();
        LanguageUnload();
        LanguageSet(0);
    }
    void TearDown() override
    {
        // Objects, language and sprites are released while the file system and the memory manager
        // still exist; those two go last.
        ObjectsUnloadAll();
        ObjectIndexFree();
        ObjectsReset();
        LanguageUnload();
        SpriteFileUnload();
        ScenarioRecordsReset();
        FileSystemDestroy();
        MemoryManager::Destroy();
        CoreStartupReset();
        g_pEngine = m_previousEngine;
    }

    // The engine and file layer over a data folder, as the facade sets them up.
    void Begin(const fs::path& data)
    {
        // The engine has to be in place before the file system is created over it.
        m_engine = std::make_unique<TestFileEngine>(data.string(), (m_root / "docs").string());
        g_pEngine = m_engine.get();
        FileSystemCreate();
        FileSystemInit(g_pCoreFileSystem);
    }

    // The built data folder without its sprite file (or with another one).
    fs::path DataWithoutSprites()
    {
        const fs::path data = m_root / "data";
        fs::create_directories(data);
        // Takes only the direct entries of the built folder; copy_file would throw on a subfolder.
        for (const fs::directory_entry& entry : fs::directory_iterator(QUARNBY_DATA_DIR)) {
            if (entry.path().filename() != "g1.dat")
                fs::copy_file(entry.path(), data / entry.path().filename());
        }
        return data;
    }

    // Steps until started or the limit; the number of steps taken.
    static int Run(int limit)
    {
        // Counts the finishing step too. A result equal to the limit usually means that the
        // start-up did not finish, so callers also check g_bCoreStarted.
        int steps = 0;
        while (steps < limit && g_bCoreStarted == 0) {
            CoreStartupStep();
            ++steps;
        }
        return steps;
    }

    fs::path m_root;

private:
    std::unique_ptr<TestFileEngine> m_engine;
    BrannicEngine* m_previousEngine = nullptr;
};

TEST_F(Startup, RunsEveryStageOverTheBuiltDataFolder)
{
    Begin(QUARNBY_DATA_DIR);
    LogCapture log;
    // Starts below any valid progress, so the first comparison passes. Equal values are accepted
    // too, as a stage may take several steps.
    int lastProgress = -1;
    int steps = 0;
    bool rising = true;
    // The limit of 1000 turns a start-up that hangs into a failed assertion instead of an endless
    // loop.
    while (steps < 1000 && CoreStartupStep() == 0) {
        rising = rising && CoreStartupProgress() >= lastProgress;
        lastProgress = CoreStartupProgress();
        ++steps;
    }
    ASSERT_EQ(g_bCoreStarted, 1);
    EXPECT_TRUE(rising);
    EXPECT_EQ(CoreStartupProgress(), 100);
    EXPECT_EQ(g_bStartupFailedStage, kStartupNoFailure);
    EXPECT_STREQ(g_szCoreVersion, "2.12.002");
    EXPECT_TRUE(LanguageIsLoaded());
    EXPECT_GT(ObjectIndexCount(), 0);
    EXPECT_NE(g_aSpriteElements[0].pData, nullptr) << "the sprite file is read";
    EXPECT_EQ(g_pCoreFileSystem->busyCount, 0);
    EXPECT_EQ(g_uMapSize, 150) << "a new map";
    EXPECT_TRUE(fs::exists(m_root / "docs" / "config.dat"));
    EXPECT_TRUE(fs::exists(m_root / "docs" / "records.idx"));
    EXPECT_TRUE(log.Contains("Current config version 20170328"));
    EXPECT_TRUE(log.Contains("This code config version 20170328"));
    EXPECT_GE(g_iStartupMonth, 1);

    // Once started, a step changes nothing.
    g_uMapSize = 77;
    EXPECT_EQ(CoreStartupStep(), 1);
    EXPECT_EQ(g_uMapSize, 77);
    // Puts back the size that the probe value 77 replaced.
    g_uMapSize = 150;

    // With the object index now current, stage 6 goes straight to stage 8.
    CoreStartupReset();
    // The 12 includes the step that finishes the start-up.
    EXPECT_EQ(Run(1000), 12);
    EXPECT_EQ(g_bCoreStarted, 1);
}

TEST_F(Startup, AMissingOrDamagedSpriteFileHoldsStageTenUntilItCanBeRead)
{
    const fs::path data = DataWithoutSprites();
    Begin(data);
    // The order matters: the damaged file is written into the same folder, so the missing case has
    // to come first.
    for (const char* what : {"missing", "damaged"}) {
        // The first pass ends with the busy count at 1 and the second expects 1 again, not 2, so
        // the set-up of a pass must also clear what the last one left open.
        CoreStartupReset();
        FileSystemInit(g_pCoreFileSystem); // as the facade does before stage 0
        // Writes 100 bytes of 0xEE. The stream is a temporary, so the file is closed before the
        // first step.
        if (std::string(what) == "damaged")
            std::ofstream(data / "g1.dat", std::ios::binary) << std::string(100, '\xEE');
        LogCapture log;
        Run(200);
        EXPECT_EQ(g_bCoreStarted, 0) << what;
        EXPECT_EQ(g_bStartupStage, kStartupStageSprites) << what;
        EXPECT_EQ(g_bStartupFailedStage, kStartupStageSprites) << what;
        EXPECT_LT(CoreStartupProgress(), 100) << what;
        // Up to 200 steps retry the same stage, yet the message must appear once. The second pass
        // expects it again, so a reset also lets it be told anew.
        int told = 0;
        for (const std::string& line : log.Lines())
            told += line.find("Startup: the sprite file") != std::string::npos ? 1 : 0;
        EXPECT_EQ(told, 1) << what << ": retried every frame, said once";
        EXPECT_EQ(g_pCoreFileSystem->busyCount, 1) << "the object and list stages are still under way";
    }

    // The file turns up: the next try reads it and the start-up goes on.
    fs::copy_file(fs::path(QUARNBY_DATA_DIR) / "g1.dat", data / "g1.dat", fs::copy_options::overwrite_existing);
    // There is no reset before this, so the start-up resumes at the sprite stage and needs only
    // three steps. Starting over would need more.
    EXPECT_EQ(Run(10), 3);
    EXPECT_EQ(g_bCoreStarted, 1);
    EXPECT_EQ(g_bStartupFailedStage, kStartupNoFailure);
    EXPECT_EQ(g_pCoreFileSystem->busyCount, 0);
}
