// A failed save or load says why: the system's reason in words where a file
// could not be opened, read or written, and the object that did not load by
// its name. A save stopped by SIGINT takes its temporary file with it and
// leaves the old file whole.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Shared/BrannicEngine2/FileReplace.h"
#include "Shared/BrannicEngine2/TemporaryFiles.h"
#include "core/base/file_system.h"
#include "core/files/scenario_list.h"
#include "core/objects/object_header.h"
#include "core/objects/objects.h"
#include "hud/facade/ParkFileErrors.h"
#include "tests/core/park_file_fixture.h"
#include "tests/engine/log_capture.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

class ParkFileReasonTest : public ParkFileTest {
protected:
    void TearDown() override
    {
        Unmount();
        ParkFileTest::TearDown();
    }

    // Before a death test too: its process starts afresh in this one's mounts.
    void Unmount()
    {
        for (const fs::path& mounted : m_mounts)
            umount2(mounted.c_str(), MNT_DETACH);
        m_mounts.clear();
    }

    // The built objects indexed, the water object loaded in its first slot
    // and a park built over it; the water object's file for the test to
    // damage and put back, and its header.
    Bytes IndexObjectsAndBuildOverWater(ObjectHeader& header)
    {
        CopyBuiltObjectsAndEnglish();
        ObjectIndexRebuildBegin();
        for (int step = 0; step < 1000 && !ObjectIndexRebuildStep(); ++step) {
        }
        Bytes water = ReadBytes(DataDir() / "water1.pob");
        EXPECT_GT(water.size(), sizeof(ObjectHeader) + 16);
        header = {};
        std::memcpy(&header, water.data(), std::min(water.size(), sizeof header));
        EXPECT_EQ(ObjectHeaderType(header), kObjectTypeWater);
        g_ObjectLoad.requestedSlot = 0;
        EXPECT_TRUE(ObjectLoad(header));
        g_ObjectLoad.requestedSlot = -1;
        BuildPark();
        return water;
    }

    // The save folder pointed at a folder of the test's own.
    void SaveInto(const fs::path& folder) const
    {
        std::snprintf(fs->folderPaths[CoreFolderSave], kCoreFolderPathSize, "%s", folder.c_str());
    }

    // A tmpfs over folder in a mount namespace of this process's own; false
    // where the process may not make one.
    bool MountTmpfs(const fs::path& folder, const char* options)
    {
        fs::create_directories(folder);
        if (!m_unshared) {
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return false;
            m_unshared = true;
        }
        if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options) != 0)
            return false;
        m_mounts.push_back(folder);
        return true;
    }

    // Runs what in a process of its own that may not write where only root
    // may: the answer of what is its exit code. As another user than root,
    // the folder's permissions are taken away instead.
    static void AsAnotherUser(const fs::path& folder, const std::function<bool()>& what)
    {
        if (geteuid() != 0) {
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
            EXPECT_TRUE(what());
            fs::permissions(folder, fs::perms::owner_all);
            return;
        }
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(
            {
                if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
                    std::_Exit(2);
                const bool answer = what();
                std::fflush(nullptr);
                std::_Exit(answer ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }

    static bool SaveFailsWith(const char* words)
    {
        const int error = SaveGame("Park.sv6", CoreFolderSave);
        const bool named = ParkFileFailureWords() == words && std::strcmp(FileErrorWords(ParkFileLastFailure().systemError), words) == 0;
        if (error == 0 || !named)
            std::fprintf(stderr, "error %d, words \"%s\"\n", error, ParkFileFailureWords().c_str());
        return error != 0 && named;
    }

    std::vector<fs::path> m_mounts;
    bool m_unshared = false;
};

} // namespace

// Each row makes the save folder fail one way and names the words the
// player and the terminal get; the old file, where there is one, keeps its bytes.
TEST_F(ParkFileReasonTest, AFailedSaveNamesTheSystemsReason)
{
    BuildPark();
    const struct Case {
        const char* name;
        const char* words;
        std::function<bool(const fs::path&)> arrange; // false: cannot be made here
    } cases[] = {
        {"no folder", "no such file or folder", [](const fs::path&) { return true; }},
        {"a file in place of the folder", "a part of the path is not a folder",
         [](const fs::path& folder) {
             WriteBytes(folder, {1, 2, 3});
             return true;
         }},
        {"a read-only file system", "read-only file system",
         [this](const fs::path& folder) { return MountTmpfs(folder, "ro,size=64k"); }},
        {"a full file system", "no space left on device",
         [this](const fs::path& folder) { return MountTmpfs(folder, "size=64k"); }},
    };
    for (const Case& c : cases) {
        const fs::path folder = DocsDir() / "saves" / c.name;
        fs::create_directories(folder.parent_path());
        if (!c.arrange(folder)) {
            std::printf("%s: not possible here (%s)\n", c.name, std::strerror(errno));
            continue;
        }
        SaveInto(folder);
        EXPECT_TRUE(SaveFailsWith(c.words)) << c.name;
        // The frame status carries the same words; a failure of another error carries that error's.
        char text[256];
        ParkFileErrorTextCopy(kParkFileErrorWrite, text, sizeof text);
        EXPECT_STREQ(text, c.words) << c.name;
        ParkFileErrorTextCopy(kParkFileErrorBadFile, text, sizeof text);
        EXPECT_STREQ(text, ParkFileErrorText(kParkFileErrorBadFile)) << c.name;
        EXPECT_FALSE(ParkFileIsBusy()) << c.name;
        Unmount();
    }

    // A file size limit stands for a full disk where no tmpfs can be made,
    // and keeps the old file's bytes as the full disk does.
    SaveInto(DocsDir());
    ASSERT_EQ(SaveGame("Park.sv6", CoreFolderSave), 0);
    const Bytes old = FileBytes("Park.sv6");
    EXPECT_TRUE(WithFileSizeLimit(4096, [] { EXPECT_TRUE(SaveFailsWith("the file is too large")); }));
    EXPECT_EQ(FileBytes("Park.sv6"), old);
    EXPECT_FALSE(fs::exists(DocsDir() / "Park.sv6.tmp"));

    // A folder the player may not write to.
    const fs::path locked = DocsDir() / "saves" / "locked";
    fs::create_directories(locked);
    SaveInto(locked);
    AsAnotherUser(locked, [] { return SaveFailsWith("permission denied"); });

    // The last failure is kept through a save that works, until the next failure.
    const ParkFileFailure last = ParkFileLastFailure();
    SaveInto(DocsDir());
    ASSERT_EQ(SaveGame("Park.sv6", CoreFolderSave), 0);
    EXPECT_EQ(ParkFileLastFailure().error, last.error);
    EXPECT_EQ(ParkFileLastFailure().systemError, last.systemError);
}

// Loads the same: the file that is not there, a folder in its place, one
// that may not be read.
TEST_F(ParkFileReasonTest, AFailedLoadNamesTheSystemsReason)
{
    const fs::path folder = DocsDir();
    fs::create_directories(folder / "Folder.sv6");
    const struct {
        const char* file;
        Load kind;
        int error;
        const char* words;
    } cases[] = {
        {"Missing.sv6", Load::Game, kParkFileErrorNoFile, "no such file or folder"},
        {"Missing.sc6", Load::Scenario, kParkFileErrorNoFileLoad, "no such file or folder"},
        {"Folder.sv6", Load::Game, kParkFileErrorNoFile, "it is a folder"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadFile(c.kind, c.file), 1) << c.file; // the begin fails
        EXPECT_EQ(ParkFileLastFailure().error, c.error) << c.file;
        EXPECT_EQ(ParkFileFailureWords(), c.words) << c.file;
        char text[256];
        ParkFileErrorTextCopy(c.error, text, sizeof text);
        EXPECT_STREQ(text, c.words) << c.file;
    }

    BuildPark();
    ASSERT_EQ(SaveGame("Park.sv6"), 0);
    fs::permissions(folder / "Park.sv6", fs::perms::owner_write);
    AsAnotherUser(folder, [] {
        return LoadFile(Load::Game, "Park.sv6") == 1 && ParkFileFailureWords() == "permission denied";
    });
}

// A park whose object list names an object that is nowhere to be found: the
// failure names it, the status carries the name for the load dialog. A name
// of bytes a terminal would obey reaches the terminal and the log escaped.
TEST_F(ParkFileReasonTest, AMissingObjectIsNamed)
{
    BuildPark();
    ASSERT_EQ(SaveGame("Good.sv6"), 0);
    const Bytes good = FileBytes("Good.sv6");
    const std::vector<ChunkAt> chunks = Chunks(good, 0, 2);
    Bytes list = DecodeChunkAt(good, chunks[1].start, kParkFileObjectListSize);
    ASSERT_EQ(list.size(), kParkFileObjectListSize);
    struct Case {
        std::array<char, 8> name;
        const char* kept;     // the name as the failure keeps it
        const char* shown;    // and as a terminal or the log shows it
    };
    const Case cases[] = {
        {{'G', 'H', 'O', 'S', 'T', 'R', 'D', ' '}, "GHOSTRD", "GHOSTRD"},
        {{'\x1b', '[', '2', 'J', 'G', 'H', '\n', ' '}, "\x1b[2JGH\n", "\\x1B[2JGH\\x0A"},
    };
    for (const Case& c : cases) {
        ObjectHeader ghost = {0, {0, 0, 0}, {}, 0};
        std::memcpy(ghost.name, c.name.data(), sizeof ghost.name);
        std::memcpy(list.data(), &ghost, sizeof ghost);
        Bytes file = ReplaceChunk(good, chunks[1], StoredChunk(list));
        FixChecksum(file);
        WriteFile("Ghost.sv6", file);

        LogCapture log;
        EXPECT_EQ(LoadFile(Load::Game, "Ghost.sv6"), kParkFileErrorObjectGame) << c.shown;
        EXPECT_STREQ(ParkFileLastFailure().objectName, c.kept);
        EXPECT_EQ(ParkFileFailureWords(), std::string("it uses the object \"") + c.shown + "\", which could not be loaded");
        char text[256];
        ParkFileErrorTextCopy(kParkFileErrorObjectGame, text, sizeof text);
        EXPECT_STREQ(text, c.kept) << "the load dialog shows the name itself";
        EXPECT_TRUE(log.Contains(std::string("ParkFile: Ghost.sv6 is refused: its object \"") + c.shown
                                 + "\" could not be loaded")) << c.shown;
    }
}

// The check before a load finds an object the load could not load, so
// that the park in play is never given up for it: a listed object that no
// file holds, one whose file is damaged, and a list record in a slot of
// another type. The running park keeps its objects where they were.
TEST_F(ParkFileReasonTest, AnObjectThatCannotBeLoadedIsFoundBeforeTheParkInPlayIsTouched)
{
    ObjectHeader header;
    const Bytes water = IndexObjectsAndBuildOverWater(header);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(SaveGame("Good.sv6"), 0);
    ASSERT_EQ(ParkFileCheckSavedPark("Good.sv6", CoreFolderDocuments), 0);

    const Bytes good = FileBytes("Good.sv6");
    const std::vector<ChunkAt> chunks = Chunks(good, 0, 2);
    const Bytes list = DecodeChunkAt(good, chunks[1].start, kParkFileObjectListSize);
    ASSERT_EQ(list.size(), kParkFileObjectListSize);
    const size_t waterRecord = ObjectSlotBase(kObjectTypeWater) * sizeof(ObjectHeader);
    const auto withList = [&](const std::function<void(Bytes&)>& change) {
        Bytes changed = list;
        change(changed);
        Bytes file = ReplaceChunk(good, chunks[1], StoredChunk(changed));
        FixChecksum(file);
        return file;
    };
    struct Case {
        const char* what;
        Bytes file;
        bool damageObjectFile;   // the object folders' water file loses a byte of its data
        const char* object;
        const char* logged;
    };
    const Case cases[] = {
        {"an object no file holds",
         withList([&](Bytes& bytes) { std::memcpy(&bytes[waterRecord + 4], "NOWHERE ", 8); }), false, "NOWHERE",
         "its object \"NOWHERE\" is missing from the object folders"},
        {"an object whose file is damaged", good, true, "WATER1", "its object \"WATER1\" is damaged"},
        {"a record in a slot of another type",
         withList([&](Bytes& bytes) { std::memcpy(&bytes[0], &bytes[waterRecord], sizeof(ObjectHeader)); }), false,
         "WATER1", "its object \"WATER1\" is damaged"},
    };
    const uint8_t* const running = ObjectSlotData(kObjectTypeWater, 0);
    ASSERT_NE(running, nullptr);
    g_iParkCash = 4321;
    for (const Case& c : cases) {
        WriteFile("Bad.sv6", c.file);
        if (c.damageObjectFile) {
            Bytes damaged = water;
            damaged.pop_back();
            WriteBytes(DataDir() / "water1.pob", damaged);
        }
        LogCapture log;
        // The editors' open of the same file ends with their own object error.
        EXPECT_EQ(ParkFileCheckBeforeLoad("Bad.sv6", CoreFolderDocuments, ParkFileJob::LoadEditor),
                  kParkFileErrorObject) << c.what;
        EXPECT_STREQ(ParkFileLastFailure().objectName, c.object) << c.what;
        EXPECT_EQ(ParkFileCheckSavedPark("Bad.sv6", CoreFolderDocuments), kParkFileErrorObjectGame) << c.what;
        EXPECT_STREQ(ParkFileLastFailure().objectName, c.object) << c.what;
        EXPECT_TRUE(log.Contains(std::string("ParkFile: Bad.sv6 cannot be loaded: ") + c.logged)) << c.what;
        char text[256];
        ParkFileErrorTextCopy(kParkFileErrorObjectGame, text, sizeof text);
        EXPECT_STREQ(text, c.object) << c.what << ": the load screen names the object";
        EXPECT_EQ(ObjectSlotData(kObjectTypeWater, 0), running) << c.what << ": the running park's objects stay";
        EXPECT_EQ(g_iParkCash, 4321) << c.what;
        WriteBytes(DataDir() / "water1.pob", water);
    }
    // The sound file still passes, and its load then runs to its end.
    EXPECT_EQ(ParkFileCheckSavedPark("Good.sv6", CoreFolderDocuments), 0);
    EXPECT_EQ(LoadFile(Load::Game, "Good.sv6"), 0);
}

// A quick save is checked before a load as its load reads it: its own
// header and check value in place of a park file's, then its park and its
// objects, for the game's resume and the editors' alike. One that names an
// object no file holds is refused with that object's name, one with a byte
// changed as damaged, and neither touches the park in play.
TEST_F(ParkFileReasonTest, AQuickSaveIsCheckedAsItsLoadWouldReadIt)
{
    ObjectHeader header;
    const Bytes water = IndexObjectsAndBuildOverWater(header);
    ASSERT_FALSE(HasFailure());
    const int slot = ObjectSlotBase(kObjectTypeWater);
    const auto quickSave = [&](const char* name, const char* objectName) {
        std::memcpy(g_aObjectSlots[slot].header.name, objectName, 8);
        EXPECT_EQ(ParkFileQuickSaveBegin(0), 1);
        std::memcpy(g_aObjectSlots[slot].header.name, header.name, 8);
        if (std::strcmp(name, "gtbg.qds") != 0)
            fs::rename(DocsDir() / "gtbg.qds", DocsDir() / name);
    };
    quickSave("ghost.qds", "NOWHERE ");
    quickSave("gtbg.qds", reinterpret_cast<const char*>(header.name));
    Bytes damaged = FileBytes("gtbg.qds");
    damaged[kQuickSaveHeaderSize + 100] ^= 1;
    WriteFile("damaged.qds", damaged);

    struct Case {
        const char* name;
        ParkFileJob job;
        int result;
        const char* object;
    };
    const Case cases[] = {
        {"gtbg.qds", ParkFileJob::LoadGame, 0, ""},
        {"gtbg.qds", ParkFileJob::LoadEditor, 0, ""},
        {"ghost.qds", ParkFileJob::LoadGame, kParkFileErrorObjectGame, "NOWHERE"},
        {"ghost.qds", ParkFileJob::LoadEditor, kParkFileErrorObjectGame, "NOWHERE"},
        {"damaged.qds", ParkFileJob::LoadGame, kParkFileErrorBadFile, ""},
        {"none.qds", ParkFileJob::LoadGame, kParkFileErrorNoFile, ""},
    };
    const uint8_t* const running = ObjectSlotData(kObjectTypeWater, 0);
    g_iParkCash = 4321;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParkFileCheckBeforeLoad(c.name, CoreFolderDocuments, c.job), c.result);
        if (c.result != 0) {
            EXPECT_EQ(ParkFileLastFailure().error, c.result) << "the refusal is kept as a load's";
            EXPECT_STREQ(ParkFileLastFailure().objectName, c.object);
        }
        EXPECT_EQ(ObjectSlotData(kObjectTypeWater, 0), running) << "the running park's objects stay";
        EXPECT_EQ(g_iParkCash, 4321);
    }
    // What the check passes the load reads.
    EXPECT_EQ(LoadFile(Load::Game, "gtbg.qds"), 0);
}

// A user-made object travels packed in the parks that use it: where no
// object file holds it, the packed copy passes the check when it is sound
// (the load installs it) and is refused by it when damaged.
TEST_F(ParkFileReasonTest, APackedObjectPassesTheCheckOnlyWhenItIsSound)
{
    CopyBuiltObjectsAndEnglish();
    const Bytes water = ReadBytes(DataDir() / "water1.pob");
    ObjectHeader mine;
    std::memcpy(&mine, water.data(), sizeof mine);
    mine.flags = static_cast<uint8_t>(mine.flags & 0x0F);   // user-made
    std::memcpy(mine.name, "MYLAKE  ", 8);
    const Bytes data = DecodeChunkAt(water, sizeof(ObjectHeader), kObjectDataMax);
    ASSERT_FALSE(data.empty());
    mine.checksum = ObjectChecksumCompute(mine, data.data(), data.size());
    Bytes file(reinterpret_cast<const uint8_t*>(&mine), reinterpret_cast<const uint8_t*>(&mine) + sizeof mine);
    const Bytes chunk = StoredChunk(data);
    file.insert(file.end(), chunk.begin(), chunk.end());
    WriteBytes(DataDir() / "mylake.pob", file);
    const auto rebuild = [] {
        ObjectIndexRebuildBegin();
        for (int step = 0; step < 1000 && !ObjectIndexRebuildStep(); ++step) {
        }
    };
    rebuild();
    g_ObjectLoad.requestedSlot = 0;
    ASSERT_TRUE(ObjectLoad(mine));
    g_ObjectLoad.requestedSlot = -1;
    BuildPark();
    ConfigLoad();
    ConfigSetExportPlugIns(true);
    ASSERT_EQ(SaveGame("Packed.sv6"), 0);
    // The object's own file goes: only the park's packed copy holds it.
    std::filesystem::remove(DataDir() / "mylake.pob");
    rebuild();
    g_ObjectLoad.requestedSlot = 0;
    ASSERT_TRUE(ObjectLoad(*reinterpret_cast<const ObjectHeader*>(water.data())));
    g_ObjectLoad.requestedSlot = -1;
    EXPECT_EQ(ParkFileCheckSavedPark("Packed.sv6", CoreFolderDocuments), 0);

    Bytes damaged = FileBytes("Packed.sv6");
    const std::vector<ChunkAt> head = Chunks(damaged, 0, 1);
    const size_t packedData = head[0].start + 5 + head[0].stored + sizeof(ObjectHeader) + 5;
    damaged[packedData + data.size() / 2] ^= 0x5A;
    FixChecksum(damaged);
    WriteFile("Damaged.sv6", damaged);
    LogCapture log;
    EXPECT_EQ(ParkFileCheckSavedPark("Damaged.sv6", CoreFolderDocuments), kParkFileErrorObjectGame);
    EXPECT_STREQ(ParkFileLastFailure().objectName, "MYLAKE");
    EXPECT_TRUE(log.Contains("Objects: the packed object MYLAKE"));
    EXPECT_NE(ObjectSlotData(kObjectTypeWater, 0), nullptr) << "the running park keeps its objects";
    // The sound copy is installed by the load, which then runs to its end.
    EXPECT_EQ(LoadFile(Load::Game, "Packed.sv6"), 0);
}

// In a process of its own, stopped by SIGINT halfway through a save: the
// temporary file goes, the park saved before keeps its bytes.
TEST_F(ParkFileReasonTest, ASaveStoppedBySigintLeavesNoTemporaryFile)
{
    // The process of the death test runs this test afresh up to it: the
    // old file's bytes are the same there (a save holds the time it was made).
    BuildPark();
    const Bytes saved = {'t', 'h', 'e', ' ', 'o', 'l', 'd', ' ', 'p', 'a', 'r', 'k'};
    WriteFile("Park.sv6", saved);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TemporaryFilesRemoveOnSignals();
            g_iParkCash = 99;
            if (ParkFileSaveGameBegin("Park.sv6", CoreFolderDocuments) == 0)
                std::_Exit(2);
            int progress = 0;
            int error = 0;
            for (int step = 0; step < 3; ++step)
                ParkFileSaveGameStep(&progress, &error);
            if (!fs::exists(DocsDir() / "Park.sv6.tmp"))
                std::_Exit(3);
            std::raise(SIGINT);
            std::_Exit(4);
        },
        testing::KilledBySignal(SIGINT), "");
    EXPECT_FALSE(fs::exists(DocsDir() / "Park.sv6.tmp"));
    EXPECT_EQ(FileBytes("Park.sv6"), saved);
}

// A temporary file a stopped run left in the documents folder goes at the
// next start; one being written by a running save stays.
TEST_F(ParkFileReasonTest, TheSweepLeavesTheTemporaryFileOfASaveUnderWay)
{
    BuildPark();
    WriteFile("Old.sv6.tmp", {1, 2, 3});
    ASSERT_EQ(ParkFileSaveGameBegin("Park.sv6", CoreFolderDocuments), 1);
    EXPECT_EQ(TemporaryFilesSweep(DocsDir().c_str()), 1);
    EXPECT_FALSE(fs::exists(DocsDir() / "Old.sv6.tmp"));
    EXPECT_TRUE(fs::exists(DocsDir() / "Park.sv6.tmp"));
    EXPECT_EQ(ErrorOf(ParkFileRunSteps(ParkFileSaveGameStep)), 0);
    EXPECT_TRUE(fs::exists(DocsDir() / "Park.sv6"));
    EXPECT_FALSE(fs::exists(DocsDir() / "Park.sv6.tmp"));
}

// A name the saved-park list shows saves under that very name, loads back
// and is listed, up to the longest the list holds; a blank name, one that
// would leave the folder, a longer one, or one with characters the list
// leaves out is refused with its reason in the words, and writes nothing.
TEST_F(ParkFileReasonTest, ANameSavesAsItStandsOrIsRefusedWithItsReason)
{
    BuildPark();
    const std::string longest = std::string(kSavedParkNameMax, 'n') + ".sv6";
    const std::string tooLong = "n" + longest;
    const char* blank = "the name is blank or only dots";
    const char* outside = "the name holds a \"/\" or \"..\"";
    const char* unlisted = "the name holds characters a file list does not show";
    const struct Case {
        std::string name;
        const char* refusedWith;   // null: saved
    } cases[] = {
        {"Str & Sons (old) 'n' _1.sv6", nullptr},
        {"-leading dash.sv6", nullptr},
        {" spaced  out .sv6", nullptr},
        {longest, nullptr},
        {"Caf\xC3\xA9 Str\xC3\xB6m.sv6", unlisted},
        {"Star *.sv6", unlisted},
        {"\"Quoted\".sv6", unlisted},
        {"100% $HOME #1.sv6", unlisted},
        {"\xF0\x9F\x8E\xA1 wheel.sv6", unlisted},
        {"tab\there.sv6", unlisted},
        {tooLong, "the name is too long"},
        {"../Outside.sv6", outside},
        {"sub/Park.sv6", outside},
        {"Two..Dots.sv6", outside},
        {"", blank},
        {".sv6", blank},
        {" .sv6", blank},
        {"   .sv6", blank},
        {"..sv6", blank},
        {". ..sv6", blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const int error = SaveGame(c.name.c_str());
        if (c.refusedWith == nullptr) {
            ASSERT_EQ(error, 0);
            EXPECT_TRUE(fs::is_regular_file(DocsDir() / c.name));
            EXPECT_FALSE(fs::exists(DocsDir() / (c.name + ".tmp")));
            EXPECT_EQ(LoadFile(Load::Game, c.name.c_str()), 0);
            continue;
        }
        EXPECT_NE(error, 0);
        EXPECT_EQ(ParkFileFailureWords(), c.refusedWith);
        EXPECT_TRUE(log.Contains("ParkFile: cannot save as"));
        EXPECT_FALSE(ParkFileIsBusy());
        EXPECT_FALSE(fs::is_regular_file(DocsDir() / c.name));
    }
    EXPECT_FALSE(fs::exists(DocsDir().parent_path() / "Outside.sv6"));
    EXPECT_FALSE(fs::exists(DocsDir() / "sub"));

    // Every park saved is in the list the load screen shows.
    for (const Case& c : cases) {
        if (c.refusedWith != nullptr)
            continue;
        bool listed = false;
        for (const SavedParkEntry* entry = SavedGameListGet(); entry != nullptr; entry = entry->next)
            listed = listed || (entry->fileName == c.name && entry->name == c.name.substr(0, c.name.size() - 4));
        EXPECT_TRUE(listed) << c.name << ": a saved park the list does not show is lost to the player";
    }

}

// A scenario or editor file saved under the longest name the scenario lists
// take is listed; a longer name is refused, since the lists would never show
// it, and writes nothing.
TEST_F(ParkFileReasonTest, AScenarioSavedUnderALongNameIsListedOrRefused)
{
    BuildPark();
    for (const char* extension : {".sc6", ".rd6"}) {
        // A blank name is refused as a park's is.
        EXPECT_NE(SaveScenario((std::string(" ") + extension).c_str()), 0);
        EXPECT_EQ(ParkFileFailureWords(), "the name is blank or only dots");
        EXPECT_FALSE(fs::exists(DocsDir() / (std::string(" ") + extension)));
        const std::string longest = std::string(kScenarioFileNameMax - 4, 's') + extension;
        for (const std::string& name : {longest, "s" + longest}) {
            SCOPED_TRACE(name);
            LogCapture log;
            const int error = SaveScenario(name.c_str());
            if (name == longest) {
                ASSERT_EQ(error, 0);
                EXPECT_EQ(LoadFile(Load::Editor, name.c_str()), 0);
                continue;
            }
            EXPECT_NE(error, 0);
            EXPECT_EQ(ParkFileFailureWords(), "the name is too long");
            EXPECT_TRUE(log.Contains("ParkFile: cannot save as"));
            EXPECT_FALSE(fs::exists(DocsDir() / name));
            EXPECT_FALSE(fs::exists(DocsDir() / (name + ".tmp")));
        }
        ScenarioListScan();
        bool listed = false;
        for (int i = 0; i < ScenarioListCount(); ++i)
            listed = listed || ScenarioListEntryGet(i)->fileName == longest;
        EXPECT_TRUE(listed) << "a scenario the lists do not show is lost to the player";
    }
}
