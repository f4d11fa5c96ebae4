/*
 * Checks how scenario records are saved, ranked, loaded and merged, and how they travel through
 * the cloud. Records live in one global list; ScenarioRecordsSave writes it to records.idx as a
 * header chunk followed by one chunk per record, and ScenarioRecordsLoad drops what does not pass
 * its check. Files that the save function would not produce are written chunk by chunk by the
 * fixture. For the cloud, a records file is wrapped in a package, received into a numbered slot
 * file and merged by the next ScenarioCloudUpdate.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/park_chunks.h"
#include "core/files/scenario_records.h"
#include "tests/core/file_test_env.h"
#include "tests/engine/log_capture.h"

namespace {
// Each chunk has 5 bytes in front of its data. These sizes let a test find a field in the stored
// file.
constexpr size_t kHeaderChunk = 5 + sizeof(ScenarioRecordsHeader);
constexpr size_t kRecordChunk = 5 + sizeof(ScenarioRecord);

// A park's scenario key: the name, 0, 128 + folder, a blank and 22.
std::string Key(const char* name, int folder = 1)
{
    // The fields behind the name lie past its terminator, so the buffer has a fixed size of 256
    // and callers pass c_str() as a pointer to all of it. For "mine.sc6" the terminator is at 8,
    // 0x81 at 9, the blank at 10 and the 22 at 11. Names may have at most 252 characters.
    std::string key(256, '\0');
    const size_t length = std::strlen(name);
    std::memcpy(key.data(), name, length);
    key[length + 1] = static_cast<char>(0x80 | folder);
    key[length + 2] = ' ';
    key[length + 3] = 22;
    return key;
}

// Reads in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Relies on ScenarioRecordCreate putting the new record at the end of the list. Rank and check
// value are not set here, so tests save before they depend on either. The pointer goes into the
// list; use it before adding another record.
ScenarioRecord* Add(const std::string& key, int32_t score, int64_t time, const char* name = "")
{
    ScenarioRecordCreate(key.c_str());
    ScenarioRecord* record = ScenarioRecordGet(ScenarioRecordCount() - 1);
    record->score = score;
    record->completionTime = time;
    std::strncpy(record->playerName, name, sizeof record->playerName - 1);
    return record;
}
} // namespace

class Records : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        ScenarioRecordsReset();
    }
    void TearDown() override
    {
        ScenarioRecordsReset();
        FileTest::TearDown();
    }

    // A records file as another device or an older build might have written it.
    void WriteRecordsFile(const char* name, ScenarioRecordsHeader header, const std::vector<ScenarioRecord>& records)
    {
        // The header is written as given, and its count need not match the records. The tests of
        // damaged files depend on that.
        CoreFileStream* stream = FileOpenWrite(fs, name, CoreFolderDocuments, 1);
        ASSERT_NE(stream, nullptr);
        // The chunk writer finds its stream and encoding in this global. It is saved after the
        // ASSERT above, so an early return leaves nothing changed.
        const ParkChunkState saved = g_ParkChunk;
        g_ParkChunk.stream = stream;
        g_ParkChunk.encoding = ParkChunkKeyedByPosition;
        ParkChunkWrite(&header, sizeof header);
        for (const ScenarioRecord& record : records)
            ParkChunkWrite(&record, sizeof record);
        FileClose(fs, stream);
        // Put back after the close, so the global does not go on pointing at a closed stream.
        g_ParkChunk = saved;
    }

    // Builds a record that passes the check on load without touching the global list.
    static ScenarioRecord Sealed(const std::string& key, int32_t score)
    {
        const ScenarioRecordKey k = ScenarioRecordKeyFromScenarioKey(key.c_str());
        ScenarioRecord record = {};
        record.keyHash1 = k.hash1;
        record.keyHash2 = k.hash2;
        record.variant = k.variant;
        record.score = score;
        // Comes last: a field changed after this would no longer match the check value, and
        // loading would drop the record.
        record.checkValue = ScenarioRecordCheckValue(record);
        return record;
    }

    // Returns copies, which stay valid when the list is reset.
    std::vector<ScenarioRecord> All() const
    {
        std::vector<ScenarioRecord> all;
        for (int i = 0; i < ScenarioRecordCount(); ++i)
            all.push_back(*ScenarioRecordGet(i));
        return all;
    }

    std::filesystem::path RecordsPath() const { return DocsDir() / "records.idx"; }
};

TEST_F(Records, SavedRecordsLoadBackWithTheirRanks)
{
    const std::string a = Key("Gull Point.sea", 0);
    const std::string b = Key("mine.sc6");
    // objectiveValue serves as a label here, to tell which of two records with the same key a
    // lookup returned.
    Add(a, 500, 10, "Ann")->objectiveValue = 1;
    Add(a, 900, 5)->objectiveValue = 2;
    Add(b, 100, 7, "Bo")->parkRating = 640;
    ASSERT_EQ(ScenarioRecordsSave(false), 1);
    ASSERT_TRUE(std::filesystem::exists(RecordsPath()));
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "records.tmp"));
    // Taken after the save, so the copies include the ranks and check values that the loaded
    // records are compared with byte by byte.
    const std::vector<ScenarioRecord> saved = All();

    ScenarioRecordsReset();
    ScenarioRecordsLoad();
    ASSERT_EQ(ScenarioRecordCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::memcmp(ScenarioRecordGet(i), &saved[static_cast<size_t>(i)], sizeof(ScenarioRecord)), 0) << i;
    EXPECT_EQ(ScenarioRecordFindByKey(a.c_str())->objectiveValue, 2); // the higher score is rank 0
    // Records keep their order in the file and only the rank tells the best. The first one, with
    // 500 points against 900, stays at index 0 and has rank 1.
    EXPECT_EQ(ScenarioRecordGet(0)->rank, 1);
    // Letter case in the name makes no difference, while the folder number does.
    EXPECT_EQ(ScenarioRecordFind("GULL POINT.sea", 0), ScenarioRecordFindByKey(a.c_str()));
    EXPECT_EQ(ScenarioRecordFind("Gull Point.sea", 1), nullptr); // another folder, another scenario
    EXPECT_EQ(ScenarioRecordFindByKey(b.c_str())->parkRating, 640);
}

TEST_F(Records, RankingPrefersScoreThenLaterTimeThenAName)
{
    struct Case {
        int32_t scoreA;
        int64_t timeA;
        const char* nameA;
        int32_t scoreB;
        int64_t timeB;
        const char* nameB;
        int best; // 0 A, 1 B
    };
    const Case cases[] = {
        {700, 1, "", 600, 9, "Zed", 0},  // the higher score wins over a later time
        {600, 1, "", 600, 9, "", 1},     // equal scores: the later completion
        {600, 5, "", 600, 5, "Kim", 1},  // equal times too: the one with a name
        {600, 5, "Al", 600, 5, "", 0},
    };
    const std::string key = Key("rank.sc6");
    for (const Case& c : cases) {
        ScenarioRecordsReset();
        // The label is 0 for A and 1 for B, so the lookup's answer can be compared with best
        // directly.
        Add(key, c.scoreA, c.timeA, c.nameA)->objectiveValue = 0;
        Add(key, c.scoreB, c.timeB, c.nameB)->objectiveValue = 1;
        // Saving settles the ranks that the lookup goes by. Without it the two records would not
        // be ordered yet.
        ScenarioRecordsSave(false);
        EXPECT_EQ(ScenarioRecordFindByKey(key.c_str())->objectiveValue, c.best) << c.scoreA << " " << c.timeB;
    }
}

TEST_F(Records, ARecordChangedInTheFileIsDroppedOnLoad)
{
    Add(Key("one.sc6"), 100, 1, "Ann");
    Add(Key("two.sc6"), 200, 2, "Bob");
    ScenarioRecordsSave(false);
    std::vector<uint8_t> bytes = ReadBytes(RecordsPath());
    // Skips the header chunk, the first record's chunk and the 5 bytes before the second record's
    // data, which lands on the first byte of Bob's name.
    bytes[kHeaderChunk + kRecordChunk + 5 + offsetof(ScenarioRecord, playerName)] ^= 0x20;
    WriteBytes(RecordsPath(), bytes);

    LogCapture log;
    ScenarioRecordsLoad();
    // Loading replaces the list: the two records still in memory do not add to the count, and
    // Bob's is gone because of the changed bit.
    ASSERT_EQ(ScenarioRecordCount(), 1);
    EXPECT_STREQ(ScenarioRecordGet(0)->playerName, "Ann");
    EXPECT_TRUE(log.Contains("check value"));
}

TEST_F(Records, DamagedHeadersAreRefusedOrBounded)
{
    const ScenarioRecord one = Sealed(Key("one.sc6"), 100);
    struct Case {
        const char* what;
        ScenarioRecordsHeader header;
        size_t written;
        int loaded;
    };
    // The count is only an upper bound. 1000000 with one record written loads 1, and 3 with two
    // written loads 2, as reading ends with the file. The two are the same record twice, so
    // loading does not weed out duplicates. A negative count loads none.
    const Case cases[] = {
        {"a count far past the file", {1000000, kScenarioRecordsVersion, {}}, 1, 1},
        {"a negative count", {-5, kScenarioRecordsVersion, {}}, 1, 0},
        {"an unknown version", {1, 0x12345678, {}}, 1, 0},
        {"a count past the records written", {3, kScenarioRecordsVersion, {}}, 2, 2},
    };
    for (const Case& c : cases) {
        ScenarioRecordsReset();
        WriteRecordsFile("records.idx", c.header, std::vector<ScenarioRecord>(c.written, one));
        ScenarioRecordsLoad();
        EXPECT_EQ(ScenarioRecordCount(), c.loaded) << c.what;
    }
    // The unknown version was replaced by an empty file of this version,
    // and kept aside whole first; a second one does not take its place.
    for (const char* kept : {"records.idx.damaged", "records.idx.damaged.2"})
        std::filesystem::remove(DocsDir() / kept);
    ScenarioRecordsHeader header;
    std::vector<ScenarioRecord> list;
    WriteRecordsFile("records.idx", {1, 0x12345678, {}}, {one});
    // Read before the load, which puts an empty file in the place of this one.
    const std::string unread = ReadText(RecordsPath());
    LogCapture log;
    ScenarioRecordsLoad();
    // Reads the file into the test's own header and list, so what is on disk is checked apart from
    // the records in memory.
    ASSERT_EQ(ScenarioRecordsRead("records.idx", CoreFolderDocuments, &header, &list), 1);
    EXPECT_EQ(header.version, kScenarioRecordsVersion);
    EXPECT_EQ(header.count, 0);
    EXPECT_EQ(ReadText(DocsDir() / "records.idx.damaged"), unread);
    EXPECT_TRUE(log.Contains("ScenarioRecords: the unread records file is kept as records.idx.damaged"));
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load opens the file.
    std::ofstream(RecordsPath(), std::ios::binary) << "not records";
    ScenarioRecordsLoad();
    EXPECT_EQ(ReadText(DocsDir() / "records.idx.damaged"), unread);
    EXPECT_EQ(ReadText(DocsDir() / "records.idx.damaged.2"), "not records");
    // An empty file holds nothing to keep.
    std::ofstream(RecordsPath(), std::ios::binary).flush();
    ScenarioRecordsLoad();
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "records.idx.damaged.3"));
}

TEST_F(Records, OlderFilesAreTakenWithoutCheckValuesAndAMissingFileIsWritten)
{
    ScenarioRecord unchecked = Sealed(Key("old.sc6"), 100);
    // In a file of the current version a zero check value would get the record dropped. The older
    // version has no check values and its records are taken as they are.
    unchecked.checkValue = 0;
    WriteRecordsFile("records.idx", {1, kScenarioRecordsVersionOld, {}}, {unchecked});
    ScenarioRecordsLoad();
    EXPECT_EQ(ScenarioRecordCount(), 1);

    std::filesystem::remove(RecordsPath());
    ScenarioRecordsReset();
    // A missing file is not an error: the list stays empty and a new file is written.
    ScenarioRecordsLoad();
    EXPECT_EQ(ScenarioRecordCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(RecordsPath()));
}

TEST_F(Records, MergeAppendsOnlyRecordsNotHeldAlready)
{
    Add(Key("one.sc6"), 100, 1, "Ann");
    ScenarioRecordsSave(false);
    std::filesystem::copy_file(RecordsPath(), DocsDir() / "other.idx");
    // With the file gone, its presence later shows whether the merge saved.
    std::filesystem::remove(RecordsPath());

    EXPECT_EQ(ScenarioRecordsMerge("other.idx", CoreFolderDocuments), 0);
    EXPECT_FALSE(std::filesystem::exists(RecordsPath())) << "nothing added, nothing saved";

    // Replaces the copy with one record that is already held and one that is new, so only the
    // second may be added.
    WriteRecordsFile("other.idx", {2, kScenarioRecordsVersion, {}}, {*ScenarioRecordGet(0), Sealed(Key("two.sc6"), 50)});
    EXPECT_EQ(ScenarioRecordsMerge("other.idx", CoreFolderDocuments), 1);
    EXPECT_EQ(ScenarioRecordCount(), 2);
    EXPECT_EQ(g_ScenarioCloud.added, 1);
    EXPECT_TRUE(std::filesystem::exists(RecordsPath()));
}

TEST_F(Records, KeysLowerTheNameAndCarryTheFolder)
{
    const ScenarioRecordKey marked = ScenarioRecordKeyFromScenarioKey(Key("PARK.SC6", 0).c_str());
    const ScenarioRecordKey byFile = ScenarioRecordKeyFromFile("park.sc6", 0);
    EXPECT_EQ(marked.hash1, byFile.hash1);
    EXPECT_EQ(marked.hash2, byFile.hash2);
    EXPECT_EQ(marked.variant, 0);
    // The folder is part of the hashed text, not just of the variant, so equal names in two
    // folders do not meet.
    EXPECT_NE(ScenarioRecordKeyFromFile("park.sc6", 1).hash1, byFile.hash1);
    // Without the marker the key is taken as a documents scenario.
    std::string bare(256, '\0');
    std::memcpy(bare.data(), "park.sc6", 8);
    EXPECT_EQ(ScenarioRecordKeyFromScenarioKey(bare.c_str()).variant, 1);
    // h = h * 33 ^ byte over "a0" forward; backward from the terminator.
    const ScenarioRecordKey a = ScenarioRecordKeyFromFile("A", 0);
    // The name is lowered to "a" and the folder digit follows. Forward: 97 * 33 = 3201, and 3201 ^
    // 48 = 3249. Backward: 48 * 33 = 1584, and 1584 ^ 97 = 1617. The terminator met first on the
    // way back leaves the hash at 0.
    EXPECT_EQ(a.hash1, (uint64_t{'a'} * 33) ^ '0');
    EXPECT_EQ(a.hash2, (uint64_t{'0'} * 33) ^ 'a');
}

TEST(RecordPackage, OpensWhatItBuiltAndRefusesDamage)
{
    const std::vector<uint8_t> file = {1, 2, 3, 4, 5, 250};
    std::vector<uint8_t> package = RecordPackageBuild(file.data(), static_cast<uint32_t>(file.size()), 1700000000);
    // 64 bytes of header, 11 of name without a terminator and 6 of file, 81 in all.
    ASSERT_EQ(package.size(), 64 + std::strlen("records.idx") + file.size());

    // Opening unscrambles the buffer in place, so each attempt works on a new copy. The embedded
    // pointer goes into that copy and is valid only as long as it is.
    std::vector<uint8_t> copy = package;
    const uint8_t* embedded = nullptr;
    uint32_t length = 0;
    ASSERT_TRUE(RecordPackageOpen(copy.data(), copy.size(), &embedded, &length));
    EXPECT_EQ(std::vector<uint8_t>(embedded, embedded + length), file);
    EXPECT_EQ(std::memcmp(copy.data() + 64, "records.idx", 11), 0);

    copy = package;
    // Byte 70 lies in the name, behind the header, so the checksum covers more than the embedded
    // file.
    copy[70] ^= 1;
    EXPECT_FALSE(RecordPackageOpen(copy.data(), copy.size(), nullptr, nullptr)) << "checksum";
    copy = package;
    EXPECT_FALSE(RecordPackageOpen(copy.data(), 40, nullptr, nullptr)) << "shorter than its header";

    // A package whose checksum is right but whose lengths claim more than it holds.
    copy = package;
    // The order matters: unscramble, change the length, work out the checksum over the plain
    // bytes, then scramble again. With any other order the package would fail on its checksum and
    // the length test would not be reached.
    RecordPackageUnscramble(copy.data(), copy.size());
    RecordPackageHeader header;
    std::memcpy(&header, copy.data(), sizeof header);
    header.fileLength = 0x7FFFFFFF;
    std::memcpy(copy.data(), &header, sizeof header);
    // The checksum fills the first four bytes and leaves itself out.
    const uint32_t checksum = RecordPackageChecksum(copy.data() + 4, copy.size() - 4);
    std::memcpy(copy.data(), &checksum, 4);
    RecordPackageScramble(copy.data(), copy.size());
    EXPECT_FALSE(RecordPackageOpen(copy.data(), copy.size(), nullptr, nullptr)) << "lengths past the package";
}

TEST_F(Records, AFileFromTheCloudIsCopiedToASlotAndMerged)
{
    Add(Key("one.sc6"), 100, 1, "Ann");
    ScenarioRecordsSave(false);
    WriteRecordsFile("theirs.idx", {1, kScenarioRecordsVersion, {}}, {Sealed(Key("two.sc6"), 50)});
    const std::vector<uint8_t> theirs = ReadBytes(DocsDir() / "theirs.idx");
    const std::filesystem::path arriving = DocsDir() / "arriving.bin";
    WriteBytes(arriving, RecordPackageBuild(theirs.data(), static_cast<uint32_t>(theirs.size()), 1));

    LogCapture log;
    ScenarioCloudReceive(arriving.c_str());
    // One bit per slot. Bit 0 stands for incloud00.bin; the file is only copied so far, and no
    // record has been merged.
    EXPECT_EQ(g_ScenarioCloud.incomingSlots.load(), 1u);
    EXPECT_TRUE(std::filesystem::exists(DocsDir() / "incloud00.bin"));
    EXPECT_TRUE(log.Contains("Copy successful!"));

    // The merge happens here. It then frees the slot, deletes the copy and sets the added count
    // back to 0.
    ScenarioCloudUpdate();
    EXPECT_EQ(ScenarioRecordCount(), 2);
    EXPECT_EQ(g_ScenarioCloud.incomingSlots.load(), 0u);
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "incloud00.bin"));
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "__temprec__.bin"));
    EXPECT_EQ(g_ScenarioCloud.added, 0);
    EXPECT_EQ(g_ScenarioCloud.countdown, kCloudCountdownAfterSave - 1) << "saved with the countdown, then one frame";
    EXPECT_TRUE(log.Contains("Cloud file handled"));

    // A damaged package changes nothing.
    std::vector<uint8_t> damaged = ReadBytes(arriving);
    // Past the header and the name, which end at byte 75, so the damage is in the embedded
    // records.
    damaged[80] ^= 0xFF;
    WriteBytes(arriving, damaged);
    ScenarioCloudReceive(arriving.c_str());
    ScenarioCloudUpdate();
    EXPECT_EQ(ScenarioRecordCount(), 2);
    EXPECT_TRUE(log.Contains("Cloud file failed verify"));
}

TEST_F(Records, WithEverySlotTakenAnArrivingFileIsNotCopied)
{
    const std::filesystem::path arriving = DocsDir() / "arriving.bin";
    WriteBytes(arriving, {1, 2, 3});
    // All 32 bits set: no slot is free, and the arriving file is passed over before any copying
    // starts.
    g_ScenarioCloud.incomingSlots.store(0xFFFFFFFFu);
    LogCapture log;
    ScenarioCloudReceive(arriving.c_str());
    EXPECT_FALSE(log.Contains("Copying cloud file"));
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "incloud00.bin"));
}

TEST_F(Records, UploadsWaitForTheCloudAndRetryEverySixtyFrames)
{
    LogCapture log;
    // Starts the countdown only when none is running. A second call must not push back an upload
    // that is already due soon.
    ScenarioCloudForceUpdate();
    EXPECT_EQ(g_ScenarioCloud.countdown, kCloudCountdownAfterSave);
    EXPECT_TRUE(log.Contains("Forcing Cloud update by level start"));
    g_ScenarioCloud.countdown = 5;
    ScenarioCloudForceUpdate();
    EXPECT_EQ(g_ScenarioCloud.countdown, 5) << "a running countdown is kept";

    // No cloud without a HUD: each time the countdown runs out it starts again.
    g_ScenarioCloud.countdown = 1;
    // The countdown goes from 1 to 0, the upload is tried without a cloud, and the wait begins
    // again with the state back at idle.
    ScenarioCloudUpdate();
    EXPECT_EQ(g_ScenarioCloud.state, kCloudIdle);
    EXPECT_EQ(g_ScenarioCloud.countdown, kCloudCountdownRetry);
    // One update short of the whole wait, which brings the countdown to 1; the update after the
    // loop triggers the next try.
    for (int i = 0; i < kCloudCountdownRetry - 1; ++i)
        ScenarioCloudUpdate();
    EXPECT_EQ(g_ScenarioCloud.countdown, 1);
    ScenarioCloudUpdate();
    EXPECT_EQ(g_ScenarioCloud.countdown, kCloudCountdownRetry);

    // The cloud manager's answers.
    g_ScenarioCloud.countdown = 0;
    ScenarioCloudSetResult(0);
    ScenarioCloudUpdate();
    EXPECT_EQ(g_ScenarioCloud.state, kCloudIdle);
    EXPECT_EQ(g_ScenarioCloud.countdown, kCloudCountdownRetry);
    g_ScenarioCloud.countdown = 0;
    ScenarioCloudSetResult(1);
    ScenarioCloudUpdate();
    EXPECT_EQ(g_ScenarioCloud.state, kCloudIdle);
    EXPECT_EQ(g_ScenarioCloud.countdown, 0);
}
