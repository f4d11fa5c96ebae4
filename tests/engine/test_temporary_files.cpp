// The temporary files of our writers: the system's reasons in words, a held
// temporary file removed by SIGINT and SIGTERM, and the sweep at start that
// removes only the stale files of our own names.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "Shared/BrannicEngine2/FileReplace.h"
#include "Shared/BrannicEngine2/TemporaryFiles.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder(const char* name)
{
    const fs::path folder = fs::path(QUARNBY_TEST_TMP) / "temporary_files" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void Touch(const fs::path& path, const char* text = "old bytes")
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(FileErrorWords, TheReasonsAPlayerMeetsReadAsWords)
{
    const struct {
        int error;
        const char* words;
    } cases[] = {
        {EROFS, "read-only file system"},
        {ENOSPC, "no space left on device"},
        {EACCES, "permission denied"},
        {EPERM, "permission denied"},
        {EDQUOT, "the disk quota is used up"},
        {EFBIG, "the file is too large"},
        {ENOENT, "no such file or folder"},
        {ENOTDIR, "a part of the path is not a folder"},
        {EISDIR, "it is a folder"},
        {EIO, "input/output error"},
        {0, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(FileErrorWords(c.error), c.words) << c.error;
    // A reason of our table's no row still comes in words, never as a number.
    EXPECT_STREQ(FileErrorWords(EAGAIN), std::strerror(EAGAIN));
}

TEST(TemporaryFiles, OurNamesAreTheGamesFileKindsWithTmpAfterThem)
{
    const struct {
        const char* name;
        bool ours;
    } cases[] = {
        {"Meadow Park.sv6.tmp", true},
        {"Harbour.SC6.TMP", true},        // a name keeps the case its writer gave it
        {"Harbour.sc6.tmp", true},
        {"Lantern Lane.td6.tmp", true},
        {"birch.pob.tmp", true},
        {"plugin.idx.tmp", true},
        {"config.dat.tmp", true},
        {"keymap.cfg.tmp", true},
        {"device.id.tmp", true},
        {"userdata.txt.tmp", true},
        {"records.tmp", true},
        {"notes.tmp", false},             // not a kind of ours
        {".sv6.tmp", false},              // no name before the kind
        {"Meadow Park.sv6", false},       // the file itself
        {"Meadow Park.tmp.sv6", false},
        {"Meadow Park.sv6.tmp.bak", false},
        {"temp.qds", false},              // the quick save's own temporary is written over, never left
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemporaryFileNameIsOurs(c.name), c.ours) << c.name;
    EXPECT_FALSE(TemporaryFileNameIsOurs(nullptr));
}

// Left behind by a stopped run: removed. A writer's own, still held: kept.
// Anything else, and a folder of such a name: kept.
TEST(TemporaryFiles, TheSweepRemovesOnlyStaleFilesOfOurNames)
{
    const fs::path folder = Folder("sweep");
    for (const char* name : {"Meadow Park.sv6.tmp", "config.dat.tmp", "records.tmp", "Meadow Park.sv6", "notes.tmp",
                             "Writing.sv6.tmp"})
        Touch(folder / name);
    fs::create_directories(folder / "Folder.sv6.tmp");
    fs::create_directories(folder / "below");
    Touch(folder / "below" / "Deep.sv6.tmp");

    // A writer of this process holds "Writing.sv6.tmp" open and locked.
    const int writing = ::open((folder / "Writing.sv6.tmp").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writing, 0);
    const int slot = TemporaryFileHold((folder / "Writing.sv6.tmp").c_str(), writing);
    EXPECT_GE(slot, 0);

    EXPECT_EQ(TemporaryFilesSweep(folder.c_str()), 3);
    for (const char* gone : {"Meadow Park.sv6.tmp", "config.dat.tmp", "records.tmp"})
        EXPECT_FALSE(fs::exists(folder / gone)) << gone;
    for (const char* kept : {"Meadow Park.sv6", "notes.tmp", "Writing.sv6.tmp", "Folder.sv6.tmp", "below/Deep.sv6.tmp"})
        EXPECT_TRUE(fs::exists(folder / kept)) << kept;

    // Once its writer let go, it is stale too.
    TemporaryFileRelease(slot);
    ::close(writing);
    EXPECT_EQ(TemporaryFilesSweep(folder.c_str()), 1);
    EXPECT_FALSE(fs::exists(folder / "Writing.sv6.tmp"));
    EXPECT_EQ(TemporaryFilesSweep((folder / "none").c_str()), 0);
    EXPECT_EQ(TemporaryFilesSweep(nullptr), 0);
}

// In a process of its own: the signal ends it as it would have, after the
// held temporary file went; the file it was to replace, and a temporary file
// already let go, stay.
TEST(TemporaryFiles, SigintAndSigtermRemoveTheHeldFileAndEndTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int signal : {SIGINT, SIGTERM}) {
        const fs::path folder = Folder(signal == SIGINT ? "sigint" : "sigterm");
        Touch(folder / "Park.sv6", "the old park");
        EXPECT_EXIT(
            {
                TemporaryFilesRemoveOnSignals();
                std::FILE* file = std::fopen((folder / "Park.sv6.tmp").c_str(), "wb");
                TemporaryFileHold((folder / "Park.sv6.tmp").c_str(), ::fileno(file));
                std::fputs("half a park", file);
                std::fflush(file);
                Touch(folder / "Done.sv6.tmp");
                TemporaryFileRelease(TemporaryFileHold((folder / "Done.sv6.tmp").c_str(), -1));
                std::raise(signal);
                std::exit(0); // not reached
            },
            testing::KilledBySignal(signal), "");
        EXPECT_FALSE(fs::exists(folder / "Park.sv6.tmp")) << signal;
        EXPECT_EQ(Read(folder / "Park.sv6"), "the old park") << signal;
        EXPECT_TRUE(fs::exists(folder / "Done.sv6.tmp")) << signal;
    }
}

// A handler the program set before stays in charge after ours removed the file.
TEST(TemporaryFiles, AHandlerSetBeforeIsCalledAfterTheRemoval)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path folder = Folder("chained");
    EXPECT_EXIT(
        {
            std::signal(SIGTERM, [](int) { std::_Exit(7); });
            TemporaryFilesRemoveOnSignals();
            Touch(folder / "Park.sv6.tmp");
            TemporaryFileHold((folder / "Park.sv6.tmp").c_str(), -1);
            std::raise(SIGTERM);
            std::exit(0);
        },
        testing::ExitedWithCode(7), "");
    EXPECT_FALSE(fs::exists(folder / "Park.sv6.tmp"));
}

// A writer through FileReplace holds its temporary file while it writes.
TEST(TemporaryFiles, FileReplaceHoldsItsTemporaryFileWhileWriting)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path folder = Folder("replace");
    Touch(folder / "config.dat", "old options");
    EXPECT_EXIT(
        {
            TemporaryFilesRemoveOnSignals();
            FileReplace((folder / "config.dat").c_str(), "Test", [](std::FILE* file) {
                std::fputs("new options", file);
                std::fflush(file);
                std::raise(SIGINT);
                return true;
            });
            std::exit(0);
        },
        testing::KilledBySignal(SIGINT), "");
    EXPECT_FALSE(fs::exists(folder / "config.dat.tmp"));
    EXPECT_EQ(Read(folder / "config.dat"), "old options");
}

// A save named on the command line writes its temporary file beside its
// target, outside the documents folder: while it is held it stands on the
// documents' list, so that the next start removes it even after a kill,
// which no handler hears. A file another writer still holds stays listed.
TEST(TemporaryFiles, OneHeldOutsideTheDocumentsIsRemovedAtTheNextStartEvenAfterAKill)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path docs = Folder("listed-docs");
    const fs::path elsewhere = Folder("listed-elsewhere");
    Touch(elsewhere / "Park.sv6", "the old park");
    EXPECT_EXIT(
        {
            TemporaryFilesListIn(docs.c_str());
            std::FILE* file = std::fopen((elsewhere / "Park.sv6.tmp").c_str(), "wb");
            TemporaryFileHold((elsewhere / "Park.sv6.tmp").c_str(), ::fileno(file));
            std::fputs("half a park", file);
            std::fflush(file);
            // A file of the documents is not listed; one let go leaves the list.
            Touch(docs / "config.dat.tmp");
            TemporaryFileRelease(TemporaryFileHold((docs / "config.dat.tmp").c_str(), -1));
            Touch(elsewhere / "Done.sv6.tmp");
            TemporaryFileRelease(TemporaryFileHold((elsewhere / "Done.sv6.tmp").c_str(), -1));
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(fs::exists(elsewhere / "Park.sv6.tmp"));
    EXPECT_EQ(Read(docs / kTemporaryListName), (elsewhere / "Park.sv6.tmp").string() + "\n");

    // Another run writes there now, and holds its file.
    const int writing = ::open((elsewhere / "Other.sv6.tmp").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(::flock(writing, LOCK_EX | LOCK_NB), 0);
    std::ofstream(docs / kTemporaryListName, std::ios::app) << (elsewhere / "Other.sv6.tmp").string() << "\n"
                                                             << "/etc/passwd\n" << "relative/Park.sv6.tmp\n";

    EXPECT_EQ(TemporaryFilesSweepListed(docs.c_str()), 1);
    EXPECT_FALSE(fs::exists(elsewhere / "Park.sv6.tmp"));
    EXPECT_EQ(Read(elsewhere / "Park.sv6"), "the old park");
    EXPECT_TRUE(fs::exists(elsewhere / "Done.sv6.tmp")) << "not listed: never ours to remove";
    EXPECT_TRUE(fs::exists("/etc/passwd"));
    EXPECT_EQ(Read(docs / kTemporaryListName), (elsewhere / "Other.sv6.tmp").string() + "\n");
    ::close(writing);
    EXPECT_EQ(TemporaryFilesSweepListed(docs.c_str()), 1);
    EXPECT_FALSE(fs::exists(docs / kTemporaryListName)) << "an empty list goes";
    EXPECT_EQ(TemporaryFilesSweepListed(docs.c_str()), 0);
}
