// A full documents folder: every file the core writes there by replacing it
// (the object index, the scenario records, the design index, the options,
// a saved park, both quick saves, a scenario, a design workspace and a track
// design) keeps its old bytes, the writer that can tell says it
// failed, and no temporary file is left behind. The folder fills up for real
// on a small tmpfs where this process may mount one; a file size limit stands
// in for the full disk everywhere.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/config.h"
#include "core/files/quick_save.h"
#include "core/files/scenario_records.h"
#include "core/objects/objects.h"
#include "core/rides/track_design.h"
#include "core/text/text.h"
#include "tests/core/park_file_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDesign = "Lantern Lane.td6"; // a built-in design of the data folder

class FullDocumentsTest : public ParkFileTest {
protected:
    void TearDown() override
    {
        if (m_mounted)
            umount2(DocsDir().c_str(), MNT_DETACH);
        ObjectIndexFree();
        ObjectsReset();
        ScenarioRecordsReset();
        ParkFileTest::TearDown();
    }

    // A tmpfs of 8 MB over the (empty) documents folder, in a mount namespace
    // of this process's own so that nobody else sees it; false where the
    // process may not make one.
    bool MountSmallTmpfs()
    {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return false;
        m_mounted = mount("tmpfs", DocsDir().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=8m") == 0;
        return m_mounted;
    }

    // Takes every free block of the documents folder's file system.
    void FillDocuments() const
    {
        std::FILE* filler = std::fopen((DocsDir() / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::vector<char> block(64 * 1024, 'x');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
        }
        // A last few bytes as well, down to the final partial page.
        while (std::fputc('x', filler) != EOF && std::fflush(filler) == 0) {
        }
        EXPECT_EQ(errno, ENOSPC);
        std::fclose(filler);
    }

    // The five writers; each writes something other for another variant.
    struct Writer {
        const char* file;
        std::function<bool(int variant)> write; // false when it reported a failure
    };
    std::vector<Writer> Writers() const
    {
        return {
            {kObjectIndexFileName,
             [this](int variant) {
                 // A rebuild that cannot write its cache keeps the index in memory and says so in the log only.
                 if (variant != 0)
                     fs::remove(DataDir() / "water1.pob");
                 ObjectIndexRebuildBegin();
                 for (int step = 0; step < 1000 && !ObjectIndexRebuildStep(); ++step) {
                 }
                 return true;
             }},
            {"records.idx",
             [](int variant) {
                 char key[kScenarioKeySize];
                 ScenarioKeyMake(key, variant == 0 ? "Gull Point.sc6" : "Heron Bay.sc6", CoreFolderDocuments);
                 ScenarioRecordCreate(key);
                 return ScenarioRecordsSave(false) == 1;
             }},
            {"tracks.idx",
             [](int) {
                 TrackDesignIndexRebuild(1);
                 return true;
             }},
            {"config.dat",
             [](int variant) {
                 // Read first, as at start-up: the options file is written only
                 // once it has been read (an earlier test may have started anew).
                 if (variant == 0)
                     ConfigLoad();
                 g_ConfigRecord.currency = static_cast<uint8_t>(variant + 2);
                 return ConfigSave() == kConfigSaved;
             }},
            {"Park.sv6",
             [](int variant) {
                 g_iParkCash = 123456 + variant;
                 return SaveGame("Park.sv6") == 0;
             }},
            // The player's other work: the quick save written on leaving, the
            // periodic one written a step at a time, a scenario, a design
            // workspace and a track design.
            {"gtbg.qds",
             [](int variant) {
                 g_iParkCash = 222 + variant;
                 return ParkFileQuickSaveBegin(0) == 1 && ParkFileQuickSaveError() == 0;
             }},
            {"auto.qds",
             [](int variant) {
                 g_iParkCash = 333 + variant;
                 if (ParkFileQuickSaveBegin(1) != 1)
                     return false;
                 ParkFileQuickSaveFinish();
                 return ParkFileQuickSaveError() == 0;
             }},
            {"Land.sc6",
             [](int variant) {
                 g_iParkCash = 444 + variant;
                 return SaveScenario("Land.sc6") == 0;
             }},
            {"Lab.rd6",
             [](int variant) {
                 g_iParkCash = 555 + variant;
                 return SaveScenario("Lab.rd6", 0, 1) == 0;
             }},
            {"Copy.td6",
             [](int variant) {
                 if (TrackDesignLoad(CoreFolderGameData, kDesign) != 1)
                     return false;
                 g_TrackDesign.excitement = static_cast<uint8_t>(40 + variant);
                 return TrackDesignWriteFile(CoreFolderDocuments, "Copy.td6") == 1;
             }},
        };
    }

    void CheckFullFolderKeepsOldBytes(const char* how)
    {
        CopyBuiltObjectsAndEnglish();
        fs::copy_file(fs::path(QUARNBY_DATA_DIR) / kDesign, DataDir() / kDesign);
        LanguageSet(0);
        BuildPark();
        ConfigLoad(); // the options are read before they are written, as at start-up
        const std::vector<Writer> writers = Writers();
        std::vector<Bytes> old;
        for (const Writer& writer : writers) {
            EXPECT_TRUE(writer.write(0)) << how << ": " << writer.file;
            old.push_back(FileBytes(writer.file));
            EXPECT_FALSE(old.back().empty()) << how << ": " << writer.file;
        }
        // A design of the player's, so that the design index would change too.
        fs::copy_file(DataDir() / kDesign, DocsDir() / "Mine.td6");

        // What failed to be written is told as a warning, which reaches
        // the terminal as well as the log.
        std::vector<std::string> warnings;
        DebugLogSetLevelSink(
            [](DebugLogLevel level, const char* line, void* user) {
                if (level == DebugLogLevel::Warning)
                    static_cast<std::vector<std::string>*>(user)->emplace_back(line);
            },
            &warnings);
        m_fill();
        for (size_t i = 0; i < writers.size(); ++i) {
            warnings.clear();
            const bool reported = !writers[i].write(1);
            EXPECT_FALSE(warnings.empty()) << how << ": " << writers[i].file << " failed without a warning";
            if (std::strcmp(writers[i].file, kObjectIndexFileName) != 0 && std::strcmp(writers[i].file, "tracks.idx") != 0) {
                EXPECT_TRUE(reported) << how << ": " << writers[i].file << " reported success";
            }
            EXPECT_EQ(FileBytes(writers[i].file), old[i]) << how << ": " << writers[i].file;
        }
        m_unfill();
        DebugLogSetLevelSink(nullptr, nullptr);
        for (const fs::directory_entry& entry : fs::directory_iterator(DocsDir())) {
            EXPECT_NE(entry.path().extension(), ".tmp") << how << ": " << entry.path();
            EXPECT_NE(entry.path().filename(), "temp.qds") << how << ": the quick saves' temporary file";
        }
    }

    std::function<void()> m_fill;
    std::function<void()> m_unfill;
    bool m_mounted = false;
};

TEST_F(FullDocumentsTest, EveryReplacedFileKeepsItsOldBytes)
{
    if (MountSmallTmpfs()) {
        m_fill = [this] { FillDocuments(); };
        m_unfill = [this] { fs::remove(DocsDir() / "filler"); };
        CheckFullFolderKeepsOldBytes("a full tmpfs");
    } else {
        std::printf("No tmpfs of our own here (%s): only the file size limit stands in for a full disk\n",
                    std::strerror(errno));
    }
}

TEST_F(FullDocumentsTest, EveryReplacedFileKeepsItsOldBytesUnderAFileSizeLimit)
{
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    m_fill = [] {
        struct rlimit none {};
        getrlimit(RLIMIT_FSIZE, &none);
        none.rlim_cur = 0; // every write past a file's first byte fails, as on a full disk
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    };
    m_unfill = [saved] { setrlimit(RLIMIT_FSIZE, &saved); };
    CheckFullFolderKeepsOldBytes("a file size limit");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
}

} // namespace
