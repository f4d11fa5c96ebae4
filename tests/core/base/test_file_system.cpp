/*
 * Drives the file layer through real files in the fixture's data and documents folders. A name and
 * a folder number are turned into a path, an open takes one of a fixed set of stream slots, and
 * reads, writes and seeks go through that slot until FileClose gives it back. The same stream
 * calls are run on disk files and on contents held in memory, since callers should not see a
 * difference. Refusals get as much attention as successes: bad names, the read-only data folder,
 * full slots and a disk that takes no bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <sys/time.h>
#include <vector>

#include "core/base/file_system.h"
#include "core/constants.h"
#include "tests/core/file_test_env.h"
#include "tests/engine/log_capture.h"

namespace fsys = std::filesystem;

namespace {
// Without the i >> 8 term the bytes would repeat after 256, as 256 * 7 is a multiple of 256. With
// it byte 0 is 0 and byte 256 is 1, so a read that starts a whole block off is noticed.
std::vector<uint8_t> Pattern(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
    return bytes;
}
} // namespace

using FileSystemTest = FileTest;

TEST_F(FileSystemTest, InitTakesFoldersFromTheEngine)
{
    EXPECT_EQ(std::string(fs->folderPaths[CoreFolderGameData]), DataDir().string());
    EXPECT_EQ(std::string(fs->folderPaths[CoreFolderDocuments]), DocsDir().string());
    // Three folder numbers lead to the same directory; other tests rely on this to reach one file
    // by two numbers.
    EXPECT_EQ(std::string(fs->folderPaths[CoreFolderDocuments2]), DocsDir().string());
    EXPECT_EQ(std::string(fs->folderPaths[CoreFolderSave]), DocsDir().string());
    EXPECT_STREQ(fs->folderPaths[CoreFolderRoot], "");
    EXPECT_STREQ(fs->listPath, "unset");
}

TEST_F(FileSystemTest, ListingMatchesExtensionPatterns)
{
    for (const char* name : {"a.sc6", "B.SC6", "y.sc6x", "config.dat", "readme", "x.sc", "park.sv6"})
        WriteBytes(DocsDir() / name, {1, 2, 3});
    fsys::create_directory(DocsDir() / "folder.sc6"); // directories are never listed

    struct Case {
        const char* pattern;
        std::set<std::string> names;
    };
    const std::set<std::string> everything = {"a.sc6", "B.SC6", "y.sc6x", "config.dat", "readme", "x.sc", "park.sv6"};
    // A pattern is compared without regard to case and only as a start of the extension: sc6 also
    // takes y.sc6x, while x.sc is too short for it. The star in s* ends the comparison, so sv6
    // matches too. An empty or null pattern lists the same files as a star.
    const Case cases[] = {
        {"sc6", {"a.sc6", "B.SC6", "y.sc6x"}},
        {"SC6", {"a.sc6", "B.SC6", "y.sc6x"}},
        {"s*", {"a.sc6", "B.SC6", "y.sc6x", "x.sc", "park.sv6"}},
        {"sc6x", {"y.sc6x"}},
        {"dat", {}},  // config.dat is never listed by extension
        {"*", everything},
        {"", everything},
        {nullptr, everything},
    };
    for (const Case& c : cases) {
        // A set, because the order of a directory listing is not fixed. It stores copies of the
        // names, so they stay valid when FileFindNext moves on.
        std::set<std::string> found;
        for (const char* name = FileFindFirst(fs, c.pattern, CoreFolderDocuments); name != nullptr; name = FileFindNext(fs))
            found.insert(name);
        // Ends the listing before the next pattern starts its own on the same file system.
        FileFindClose(fs);
        EXPECT_EQ(found, c.names) << (c.pattern != nullptr ? c.pattern : "(none)");
    }
}

TEST_F(FileSystemTest, ListingFillsTheCurrentEntry)
{
    WriteBytes(DataDir() / "one.pob", Pattern(10));
    const char* name = FileFindFirst(fs, "pob", CoreFolderGameData);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "one.pob");
    EXPECT_EQ(fs->current.folder, CoreFolderGameData);
    EXPECT_EQ(fs->current.size, 10u);
    EXPECT_GT(fs->current.modified, 0);
    EXPECT_EQ(FileFindNext(fs), nullptr);
    FileFindClose(fs);
    EXPECT_EQ(FileFindNext(fs), nullptr); // closed: nothing more

    // A full path names a file by itself, so that folder number has no directory to list either.
    EXPECT_EQ(FileFindFirst(fs, "*", CoreFolderFullPath), nullptr);
    EXPECT_EQ(FileFindFirst(fs, "*", CoreFolderRoot), nullptr); // folder 4 has no base to list
}

TEST_F(FileSystemTest, EightStreamSlots)
{
    WriteBytes(DocsDir() / "f.bin", Pattern(4));
    std::vector<CoreFileStream*> open;
    for (int i = 0; i < kCoreStreamCount; ++i) {
        open.push_back(FileOpenRead(fs, "f.bin", CoreFolderDocuments, 1));
        ASSERT_NE(open.back(), nullptr) << i;
    }
    // All slots are taken, so one more open fails although the file exists. Closing a single
    // stream is enough to make the next open work.
    EXPECT_EQ(FileOpenRead(fs, "f.bin", CoreFolderDocuments, 1), nullptr);
    EXPECT_EQ(FileClose(fs, open[3]), 0);
    EXPECT_NE(FileOpenRead(fs, "f.bin", CoreFolderDocuments, 1), nullptr);
    // A failed open leaves no slot taken.
    FileClose(fs, open[5]);
    // One slot is free at this point. The failed open must hand it back, or the open after it
    // would find none.
    EXPECT_EQ(FileOpenRead(fs, "missing.bin", CoreFolderDocuments, 1), nullptr);
    EXPECT_NE(FileOpenRead(fs, "f.bin", CoreFolderDocuments, 1), nullptr);
}

TEST_F(FileSystemTest, LongNameIsCutInTheSlotOnly)
{
    std::string name(70, 'n');
    // The name has 74 characters. The slot keeps the first 63 and a terminator for show, while the
    // file on disk gets the full name.
    name += ".sv6";
    CoreFileStream* out = FileOpenWrite(fs, name.c_str(), CoreFolderDocuments, 1);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::strlen(out->name), 63u);
    EXPECT_EQ(std::string(out->name), name.substr(0, 63));
    // The size is filled in when opening for reading, as the tests below show with 100; a stream
    // opened for writing has -1.
    EXPECT_EQ(out->size, -1);
    FileClose(fs, out);
    EXPECT_TRUE(fsys::exists(DocsDir() / name));
}

TEST_F(FileSystemTest, NullStreamsAreRefused)
{
    char buffer[4];
    // Reads, writes and tells answer -1 for no stream, but closing none counts as done and gives
    // 0.
    EXPECT_EQ(FileRead(fs, nullptr, 4, buffer), -1);
    EXPECT_EQ(FileWrite(fs, nullptr, 4, buffer), -1);
    EXPECT_EQ(FileClose(fs, nullptr), 0);
    EXPECT_EQ(FileTell(fs, nullptr), -1);
}

TEST_F(FileSystemTest, SizeRewindsAndSeekMoves)
{
    std::vector<uint8_t> bytes = Pattern(100);
    WriteBytes(DocsDir() / "s.bin", bytes);
    // The same steps run on a disk stream and on one loaded to memory, so both kinds must agree on
    // positions and counts.
    for (bool memory : {false, true}) {
        CoreFileStream* in = FileOpenRead(fs, "s.bin", CoreFolderDocuments, 1);
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(in->size, 100);
        if (memory) {
            ASSERT_EQ(FileLoadToMemory(fs, in), 1);
        }
        uint8_t buffer[100];
        FileSeek(fs, in, 40);
        EXPECT_EQ(FileTell(fs, in), 40);
        // Asking for the size moves the position from 40 back to 0, so a caller who needs the old
        // place must seek again.
        EXPECT_EQ(FileGetSize(fs, in), 100);
        EXPECT_EQ(FileRead(fs, in, 10, buffer), 10);
        EXPECT_EQ(std::memcmp(buffer, bytes.data(), 10), 0) << "read after the size starts at 0";
        FileSkip(fs, in, 5);
        EXPECT_EQ(FileTell(fs, in), 15);
        // 15 - 50 would be -35, which is held at 0.
        FileSkip(fs, in, -50);
        EXPECT_EQ(FileTell(fs, in), 0) << "a skip back stops at the start";
        // A seek to -1 means the end of the stream, here 100, where a read gives 0 bytes and not
        // an error.
        FileSeek(fs, in, -1);
        EXPECT_EQ(FileTell(fs, in), 100);
        EXPECT_EQ(FileRead(fs, in, 10, buffer), 0);
        if (memory) {
            FileSeek(fs, in, 500);
            EXPECT_EQ(FileTell(fs, in), 100) << "memory streams clamp to the size";
        }
        FileClose(fs, in);
    }
}

TEST_F(FileSystemTest, LoadToMemory)
{
    WriteBytes(DocsDir() / "m.bin", Pattern(64));
    WriteBytes(DocsDir() / "empty.bin", {});

    CoreFileStream* in = FileOpenRead(fs, "m.bin", CoreFolderDocuments, 1);
    ASSERT_EQ(FileLoadToMemory(fs, in), 1);
    // After the load the stream works from its memory copy and holds no open file any more.
    EXPECT_EQ(in->file, nullptr);
    EXPECT_NE(in->flags & kStreamMemory, 0);
    EXPECT_EQ(FileLoadToMemory(fs, in), 1) << "already memory-backed";
    uint8_t buffer[80];
    // Asked for 80 bytes, the read returns the 64 there are.
    EXPECT_EQ(FileRead(fs, in, 80, buffer), 64);
    FileClose(fs, in);

    CoreFileStream* out = FileOpenWrite(fs, "w.bin", CoreFolderDocuments, 1);
    // Only streams with something to read can be loaded: one opened for writing is refused, and so
    // is an empty file below. Both are still open afterwards and have to be closed.
    EXPECT_EQ(FileLoadToMemory(fs, out), 0);
    EXPECT_NE(out->file, nullptr) << "a refused load leaves the stream as it was";
    FileClose(fs, out);
    CoreFileStream* empty = FileOpenRead(fs, "empty.bin", CoreFolderDocuments, 1);
    EXPECT_EQ(FileLoadToMemory(fs, empty), 0);
    FileClose(fs, empty);
}

// A memory-backed stream over no bytes may have no buffer at all (callers
// wrap their own, possibly empty, data): reading it gives nothing, and copies
// nothing from the missing buffer.
TEST_F(FileSystemTest, EmptyMemoryStreamWithoutABufferReadsNothing)
{
    // Built by hand without taking a slot. The empty braces leave the buffer null and the size 0,
    // and the flags alone mark it as a readable memory stream.
    CoreFileStream stream{};
    stream.flags = kStreamInUse | kStreamRead | kStreamBinary | kStreamMemory;
    uint8_t buffer[4] = {7, 7, 7, 7};
    EXPECT_EQ(FileRead(fs, &stream, 4, buffer), 0);
    // The sevens show that the destination was not written to.
    EXPECT_EQ(buffer[0], 7);
    EXPECT_EQ(stream.position, 0);
}

TEST_F(FileSystemTest, GameDataFolderIsReadOnly)
{
    WriteBytes(DataDir() / "g1.dat", Pattern(8));
    EXPECT_EQ(FileOpenWrite(fs, "new.dat", CoreFolderGameData, 1), nullptr);
    EXPECT_EQ(FileOpenUpdate(fs, "g1.dat", CoreFolderGameData), nullptr);
    EXPECT_EQ(FileDelete(fs, "g1.dat", CoreFolderGameData), -1);
    EXPECT_EQ(FileRename(fs, "g1.dat", "g2.dat", CoreFolderGameData), -1);
    char path[512];
    // No path is given out for the data folder either, so a caller cannot get around the refusals
    // above by opening the file itself.
    EXPECT_EQ(FileGetFullPath(fs, path, sizeof path, "g1.dat", CoreFolderGameData), 0);
    EXPECT_TRUE(fsys::exists(DataDir() / "g1.dat"));
    EXPECT_FALSE(fsys::exists(DataDir() / "new.dat"));
    CoreFileStream* in = FileOpenRead(fs, "g1.dat", CoreFolderGameData, 1);
    ASSERT_NE(in, nullptr);
    // Writing to a stream opened for reading gives 0 bytes written, unlike the -1 for a missing
    // stream.
    EXPECT_EQ(FileWrite(fs, in, 4, "abcd"), 0);
    FileClose(fs, in);
    EXPECT_EQ(ReadBytes(DataDir() / "g1.dat"), Pattern(8));
}

TEST_F(FileSystemTest, UpdateStreamReadsAndWrites)
{
    WriteBytes(DocsDir() / "u.bin", {1, 2, 3, 4});
    CoreFileStream* file = FileOpenUpdate(fs, "u.bin", CoreFolderDocuments);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->flags & (kStreamUpdate | kStreamBinary), kStreamUpdate | kStreamBinary);
    FileSeek(fs, file, 2);
    // One byte written at position 2 replaces the 3 and leaves the rest, so opening for update
    // does not cut the file. It does not create one either, as the last check shows.
    EXPECT_EQ(FileWrite(fs, file, 1, "\x09"), 1);
    FileClose(fs, file);
    EXPECT_EQ(ReadBytes(DocsDir() / "u.bin"), (std::vector<uint8_t>{1, 2, 9, 4}));
    EXPECT_EQ(FileOpenUpdate(fs, "none.bin", CoreFolderDocuments), nullptr);
}

TEST_F(FileSystemTest, RenameReplacesAndKeepsTargetWhenSourceIsMissing)
{
    WriteBytes(DocsDir() / "temp.qds", {1});
    WriteBytes(DocsDir() / "auto.qds", {2, 2});
    EXPECT_EQ(FileRename(fs, "temp.qds", "auto.qds", CoreFolderDocuments), 0);
    EXPECT_FALSE(fsys::exists(DocsDir() / "temp.qds"));
    EXPECT_EQ(ReadBytes(DocsDir() / "auto.qds"), std::vector<uint8_t>{1});

    // The source went away with the first rename. The target must not be removed before the source
    // is known to exist, or this call would lose it.
    EXPECT_EQ(FileRename(fs, "temp.qds", "auto.qds", CoreFolderDocuments), -1);
    EXPECT_EQ(ReadBytes(DocsDir() / "auto.qds"), std::vector<uint8_t>{1}) << "a failed rename keeps the target";

    const std::string from = (DocsDir() / "auto.qds").string();
    const std::string to = (DocsDir() / "full.qds").string();
    // With the full-path folder both names are used as they stand, so the file can then be found
    // in the documents folder by its short name.
    EXPECT_EQ(FileRename(fs, from.c_str(), to.c_str(), CoreFolderFullPath), 0);
    EXPECT_TRUE(fsys::exists(to));
    EXPECT_EQ(FileDelete(fs, "full.qds", CoreFolderDocuments2), 0);
    EXPECT_FALSE(fsys::exists(to));
    EXPECT_EQ(FileDelete(fs, "full.qds", CoreFolderDocuments2), -1);
}

// Bytes the buffer took but the disk refused show at the close ("/dev/full"
// refuses every write); a replace keeps the old file unless all was written.
TEST_F(FileSystemTest, CloseReportsWhatTheDiskRefusedAndAReplaceKeepsTheOldFile)
{
    CoreFileStream* full = FileOpenWrite(fs, "/dev/full", CoreFolderFullPath, 1);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(FileWrite(fs, full, 4, "abcd"), 4); // the buffer took them
    // The write only reached the buffer; the flush during the close meets the full device. A
    // caller who ignores this result would take lost data for saved.
    EXPECT_EQ(FileClose(fs, full), -1);
    EXPECT_EQ(FileClose(fs, full), 0) << "the slot is free";

    struct Case {
        bool written;  // as the writer found its writes
        bool durable;
        bool replaced;
    };
    // Only written decides whether the old file is replaced; durable changes none of the four
    // results.
    const Case cases[] = {
        {true, false, true},
        {true, true, true},
        {false, false, false},
        {false, true, false},
    };
    for (const Case& c : cases) {
        // Written again for each case, because a case that replaces leaves the new bytes behind.
        WriteBytes(DocsDir() / "a.dat", {'o', 'l', 'd'});
        CoreFileStream* stream = FileOpenWrite(fs, "a.dat.tmp", CoreFolderDocuments, 1);
        ASSERT_NE(stream, nullptr);
        FileWrite(fs, stream, 3, "new");
        // When the writes failed, the temporary file is dropped and -1 comes back even though the
        // close itself may go well.
        EXPECT_EQ(FileCloseAndReplace(fs, stream, c.written, "a.dat.tmp", "a.dat", CoreFolderDocuments, c.durable),
                  c.replaced ? 0 : -1);
        EXPECT_EQ(ReadBytes(DocsDir() / "a.dat"), (c.replaced ? std::vector<uint8_t>{'n', 'e', 'w'}
                                                              : std::vector<uint8_t>{'o', 'l', 'd'}));
        // No temporary file is left in either outcome.
        EXPECT_FALSE(fsys::exists(DocsDir() / "a.dat.tmp"));
    }
}

// A memory file is read in place of the file of its name and folder; its
// bytes stay the setter's.
TEST_F(FileSystemTest, AMemoryFileIsReadInPlaceOfTheFile)
{
    WriteBytes(DocsDir() / "park.sv6", {9, 9});
    // Must stay alive as long as the memory file is set, since the file system only borrows these
    // bytes.
    const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5};
    FileSystemSetMemoryFile(fs, "park.sv6", CoreFolderDocuments, bytes.data(), static_cast<int32_t>(bytes.size()));
    // Opens, loads, reads and closes once, and returns what was read. The buffer of 8 is larger
    // than either content, so the count tells them apart; a result of -1 is raised to 0 before it
    // becomes an unsigned size.
    const auto read = [this](int folder) {
        std::vector<uint8_t> got(8);
        CoreFileStream* in = FileOpenRead(fs, "park.sv6", folder, 1);
        if (in == nullptr)
            return std::vector<uint8_t>();
        EXPECT_EQ(FileLoadToMemory(fs, in), 1);
        got.resize(static_cast<size_t>(std::max(0, FileRead(fs, in, 8, got.data()))));
        EXPECT_EQ(FileClose(fs, in), 0);
        return got;
    };
    EXPECT_EQ(read(CoreFolderDocuments), bytes);
    EXPECT_EQ(read(CoreFolderDocuments), bytes) << "read again: nothing was freed";
    // The match goes by folder number and not by path: Documents2 leads to the same directory, yet
    // gets the two bytes on disk.
    EXPECT_EQ(read(CoreFolderDocuments2), (std::vector<uint8_t>{9, 9})) << "another folder reads the disk";
    // A null name takes the memory file away again.
    FileSystemSetMemoryFile(fs, nullptr, CoreFolderDocuments, nullptr, 0);
    EXPECT_EQ(read(CoreFolderDocuments), (std::vector<uint8_t>{9, 9}));
}

TEST_F(FileSystemTest, NamesNeverLeaveTheirFolder)
{
    // Placed right next to the documents folder, so ../outside.sv6 would reach a real file if the
    // name were let through.
    WriteBytes(DocsDir().parent_path() / "outside.sv6", {7});
    const std::string tooLong(kCoreFileNameMax + 1, 'x');
    // Two dots are refused wherever they stand, so a..b.sv6 fails as well. A slash, an empty name
    // and one character over the limit are the other reasons.
    const char* badNames[] = {"../outside.sv6", "sub/park.sv6", "..", "a..b.sv6", "", tooLong.c_str()};
    LogCapture log;
    for (const char* name : badNames) {
        for (int folder : {CoreFolderGameData, CoreFolderDocuments, CoreFolderDocuments2, CoreFolderSave}) {
            EXPECT_EQ(FileOpenRead(fs, name, folder, 1), nullptr) << name << " " << folder;
            EXPECT_EQ(FileOpenWrite(fs, name, folder, 1), nullptr) << name << " " << folder;
            EXPECT_EQ(FileExists(fs, name, folder), 0) << name;
            EXPECT_EQ(FileDelete(fs, name, folder), -1) << name;
            EXPECT_EQ(FileRename(fs, "x.sv6", name, folder), -1) << name;
            char path[1024];
            EXPECT_EQ(FileGetFullPath(fs, path, sizeof path, name, folder), 0) << name;
        }
    }
    // The file is still there, so none of the deletes above got out of the folder.
    EXPECT_TRUE(fsys::exists(DocsDir().parent_path() / "outside.sv6"));
    EXPECT_TRUE(log.Contains("CoreFileSystem: refused the file name"));
    EXPECT_EQ(FileOpenRead(fs, "x", 6, 1), nullptr) << "unknown folder";

    // The longest accepted name still opens.
    const std::string longest(kCoreFileNameMax, 'y');
    CoreFileStream* out = FileOpenWrite(fs, longest.c_str(), CoreFolderDocuments, 1);
    EXPECT_NE(out, nullptr);
    FileClose(fs, out);
}

TEST_F(FileSystemTest, FullPathNeedsRoomForTheTerminator)
{
    const std::string expected = DocsDir().string() + "/park.sv6";
    std::vector<char> buffer(expected.size() + 1, '#');
    // The length without room for the terminator is refused; one byte more is accepted.
    EXPECT_EQ(FileGetFullPath(fs, buffer.data(), static_cast<int>(expected.size()), "park.sv6", CoreFolderDocuments), 0);
    EXPECT_EQ(FileGetFullPath(fs, buffer.data(), static_cast<int>(buffer.size()), "park.sv6", CoreFolderDocuments), 1);
    EXPECT_EQ(std::string(buffer.data()), expected);
    char root[64];
    // The root folder has an empty base, so the slash and the name make the whole path. Unlike the
    // named folders it takes a name with directories in it.
    EXPECT_EQ(FileGetFullPath(fs, root, sizeof root, "tmp/x", CoreFolderRoot), 1);
    EXPECT_STREQ(root, "/tmp/x");
}

TEST_F(FileSystemTest, SizeTimeAndDateOfNamedFiles)
{
    WriteBytes(DocsDir() / "dated.sv6", Pattern(33));
    std::tm local{};
    local.tm_year = 2021 - 1900;
    // Months count from 0 in std::tm, so 5 is June, and FileGetDate hands back the same 5.
    local.tm_mon = 5;
    local.tm_mday = 15;
    local.tm_hour = 12;
    local.tm_min = 34;
    local.tm_sec = 56;
    // Lets mktime find out by itself whether daylight saving time applies, so the hour comes back
    // as 12 in any time zone.
    local.tm_isdst = -1;
    std::time_t when = std::mktime(&local);
    const timeval times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimes((DocsDir() / "dated.sv6").c_str(), times), 0);

    EXPECT_EQ(FileSizeOf(fs, "dated.sv6", CoreFolderDocuments), 33u);
    EXPECT_EQ(FileExists(fs, "dated.sv6", CoreFolderDocuments), 1);
    EXPECT_EQ(FileGetTime(fs, "dated.sv6", CoreFolderDocuments), static_cast<int64_t>(when));
    // The values start at 1 so that they cannot pass for a result. By the call for the missing
    // file they hold the date above, and all six must be cleared.
    uint16_t year = 1;
    uint8_t month = 1, day = 1, hour = 1, minute = 1, second = 1;
    FileGetDate(fs, "dated.sv6", CoreFolderDocuments, &year, &month, &day, &hour, &minute, &second);
    EXPECT_EQ(year, 2021);
    EXPECT_EQ(month, 5);
    EXPECT_EQ(day, 15);
    EXPECT_EQ(hour, 12);
    EXPECT_EQ(minute, 34);
    EXPECT_EQ(second, 56);

    FileGetDate(fs, "missing.sv6", CoreFolderDocuments, &year, &month, &day, &hour, &minute, &second);
    // None of the parts can be negative, so the sum is 0 only if every one is 0.
    EXPECT_EQ(year + month + day + hour + minute + second, 0);
    EXPECT_EQ(FileSizeOf(fs, "missing.sv6", CoreFolderDocuments), 0u);
    WriteBytes(DocsDir() / "zero.sv6", {});
    EXPECT_EQ(FileExists(fs, "zero.sv6", CoreFolderDocuments), 0) << "an empty file does not count";
}

TEST_F(FileSystemTest, BusyCounterNeverGoesBelowZero)
{
    // A leave without an enter is ignored. If it went to -1, the two enters and one leave below
    // would end at 0 instead of 1.
    FileSystemBusyLeave(fs);
    EXPECT_EQ(fs->busyCount, 0);
    FileSystemBusyEnter(fs);
    FileSystemBusyEnter(fs);
    FileSystemBusyLeave(fs);
    EXPECT_EQ(fs->busyCount, 1);
    FileSystemInit(fs);
    EXPECT_EQ(fs->busyCount, 0);
}

TEST_F(FileSystemTest, ScrambledStreamsReadPlainBytes)
{
    // A file scrambled the way the data tools do it, read back through the
    // layer from the game data folder, whole and in pieces.
    const std::vector<uint8_t> plain = Pattern(10000);
    std::vector<uint8_t> keystream(kScrambleKeystreamSize);
    // The keystream is made from a name with a directory in front, while the stream below is
    // opened as forest.sea. The texts agree only because the directory part does not count.
    FileScrambleKeystream("Scenarios/forest.sea", keystream.data());
    std::vector<uint8_t> scrambled = plain;
    // The last argument is the position of the first byte in the file, 0 for the whole content.
    FileScrambleBytes(keystream.data(), scrambled.data(), static_cast<int32_t>(scrambled.size()), 0);
    EXPECT_NE(scrambled, plain);
    WriteBytes(DataDir() / "forest.sea", scrambled);

    for (bool memory : {false, true}) {
        CoreFileStream* in = FileOpenRead(fs, "forest.sea", CoreFolderGameData, 1);
        ASSERT_NE(in, nullptr);
        if (memory) {
            ASSERT_EQ(FileLoadToMemory(fs, in), 1);
        }
        // Set before the first read, since the bytes are unscrambled as they are read, for disk
        // and memory streams alike.
        ASSERT_EQ(FileSetScrambled(fs, in), 1);
        EXPECT_EQ(in->keystreamLength, kScrambleKeystreamSize);
        std::vector<uint8_t> read(plain.size());
        ASSERT_EQ(FileRead(fs, in, 3, read.data()), 3);
        ASSERT_EQ(FileRead(fs, in, 5000, read.data() + 3), 5000);
        // 3 + 5000 bytes are gone, so 4997 of the 10000 are left and the read comes back short.
        // The odd first piece makes the later reads start in the middle of the keystream.
        ASSERT_EQ(FileRead(fs, in, 5000, read.data() + 5003), 4997);
        EXPECT_EQ(read, plain) << (memory ? "memory" : "file");
        // Position decides: a read from the middle unscrambles too.
        FileSeek(fs, in, 8190);
        uint8_t middle[10];
        ASSERT_EQ(FileRead(fs, in, 10, middle), 10);
        EXPECT_EQ(std::memcmp(middle, plain.data() + 8190, 10), 0);
        FileClose(fs, in);
    }

    // Another name gives another keystream.
    std::vector<uint8_t> other(kScrambleKeystreamSize);
    FileScrambleKeystream("desert.sea", other.data());
    EXPECT_NE(other, keystream);
}
