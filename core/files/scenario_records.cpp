// Scenario records: the records file with its keys, ranking and check
// values, merging another records file, and the cloud exchange (the upload
// package, the incoming slots and the upload state machine).
//
// Index: keys and check values; reading and writing the file; records;
// merging; packages; the cloud.
#include "core/files/scenario_records.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "core/base/core_util.h"
#include "core/base/file_system.h"
#include "core/base/hud_bridge.h"
#include "core/base/park_chunks.h"
#include "core/base/random.h"
#include "core/constants.h"
#include "core/files/scenario_list.h"

// Holds the scenario results in one vector, s_Records, and moves them between memory, the records
// file and scrambled packages. A scenario is identified by two hashes of its file name plus its
// folder number, and lookups return the record ranked 0, so ranks count as current only after a
// save has recomputed them. Incoming packages wait in slot files until ScenarioCloudUpdate imports
// and merges them. Records gained that way, like a save that asks for it, start a countdown, and
// when it runs out the records file is packed and uploaded. g_ScenarioCloud carries the slot bits,
// countdown, upload state and count of added records between these steps.
ScenarioCloudState g_ScenarioCloud = {kCloudIdle, 0, {0}, 0};

namespace {
// Set on the folder byte of a key's marker, so that byte is nonzero even for folder 0 and
// ScenarioKeyParse can tell a marker from zero filling.
constexpr uint8_t kScenarioKeyFolderFlag = 0x80;
constexpr uint8_t kScenarioKeyBlank = 0x20;
constexpr uint8_t kScenarioKeyEnd = 0x16;
constexpr size_t kScenarioKeyNameMax = kScenarioKeySize - 4; // the zero byte and the marker follow
constexpr const char* kRecordsTempName = "records.tmp";
// A merge reads its records from a named file, so an unpacked package is written under this name
// first and deleted after the merge.
constexpr const char* kCloudTempRecords = "__temprec__.bin";
// No package or incoming file is larger than a records file of a few
// thousand records; anything bigger is refused before it is read.
constexpr int32_t kCloudFileMax = 16 * 1024 * 1024;
// A chunk takes its 5-byte header and at least one stored byte, so a file
// cannot hold more records than this fraction of its size.
constexpr int32_t kRecordChunkMinBytes = 6;

ScenarioRecordsHeader s_Header = {0, kScenarioRecordsVersion, {}};
// Lookups hand out pointers into this vector; they stop being valid when it is cleared, replaced
// or grows past its capacity.
std::vector<ScenarioRecord> s_Records;

// ---- Keys and check values ------------------------------------------------------------

ScenarioRecordKey KeyFromText(const char* name, size_t nameLength, uint8_t variant)
{
    // The variant is kept beside the hashes as well as being hashed, because only its last digit
    // goes into the text: variants 2 and 12 both append "2".
    ScenarioRecordKey key = {0, 0, variant};
    // Room for a full-length name, the variant digit and the terminating zero.
    char text[kScenarioKeySize + 2];
    size_t length = 0;
    for (; length < nameLength && length < kScenarioKeySize; ++length) {
        const char c = name[length];
        // Only A to Z are lowered, so file names that differ just in ASCII case give the same key;
        // other bytes are hashed as they are.
        text[length] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    text[length++] = static_cast<char>('0' + variant % 10);
    text[length] = '\0';
    // Each step multiplies by 33 first and then XORs the byte. Name "A" with variant 1 becomes
    // "a1": hash1 goes 0, 97, then 97 * 33 ^ 49 = 3248, while hash2 runs backward through 0, 49,
    // then 49 * 33 ^ 97 = 1584.
    for (size_t i = 0; i < length; ++i)
        key.hash1 = key.hash1 * 33 ^ static_cast<uint8_t>(text[i]);
    // Backward from the terminating zero byte to the first character.
    for (size_t i = length + 1; i-- > 0;)
        key.hash2 = key.hash2 * 33 ^ static_cast<uint8_t>(text[i]);
    return key;
}

bool KeyMatches(const ScenarioRecord& record, const ScenarioRecordKey& key)
{
    return record.keyHash1 == key.hash1 && record.keyHash2 == key.hash2 && record.variant == key.variant;
}

bool SameScenario(const ScenarioRecord& a, const ScenarioRecord& b)
{
    return a.keyHash1 == b.keyHash1 && a.keyHash2 == b.keyHash2 && a.variant == b.variant;
}

bool HasName(const ScenarioRecord& record) { return record.playerName[0] != '\0'; }

// Whether a beats b for the better rank.
bool Beats(const ScenarioRecord& a, const ScenarioRecord& b)
{
    // The higher score wins. On equal scores the larger completion time wins, and only when both
    // are equal does a record with a player name beat one without.
    if (a.score != b.score)
        return a.score > b.score;
    if (a.completionTime != b.completionTime)
        return a.completionTime > b.completionTime;
    return HasName(a) && !HasName(b);
}

// Ranks the records of each scenario separately from 0, the best, without moving them in the list,
// so indexes stay valid.
void RankAll()
{
    for (ScenarioRecord& record : s_Records)
        record.rank = kScenarioRecordUnranked;
    for (ScenarioRecord& first : s_Records) {
        // A record that already has a rank belongs to a scenario handled through an earlier
        // record.
        if (first.rank != kScenarioRecordUnranked)
            continue;
        int next = 0;
        for (;;) {
            ScenarioRecord* best = nullptr;
            // Picks the best record of this scenario still unranked. On a full tie Beats is false,
            // so the record earlier in the list keeps the better rank.
            for (ScenarioRecord& other : s_Records) {
                if (other.rank == kScenarioRecordUnranked && SameScenario(other, first) &&
                    (best == nullptr || Beats(other, *best)))
                    best = &other;
            }
            if (best == nullptr)
                break;
            // Ranks beyond the maximum all share it. The maximum must differ from the unranked
            // mark, or the loop would pick the same record again without end.
            best->rank = static_cast<uint8_t>(std::min(next, static_cast<int>(kScenarioRecordRankMax)));
            ++next;
        }
    }
}

// ---- Reading and writing the file --------------------------------------------------------

bool WriteFile(const char* name, const ScenarioRecordsHeader& header, const std::vector<ScenarioRecord>& records)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    // Everything goes to the temporary file first, so a write that fails partway does not touch
    // the existing records file.
    CoreFileStream* stream = FileOpenTemporary(fs, kRecordsTempName, CoreFolderDocuments);
    if (stream == nullptr)
        return false;
    ParkChunkStateGuard guard;
    // The chunk writer works on the shared g_ParkChunk state, so stream, encoding and sum must all
    // be set before the header, the first chunk, is written.
    g_ParkChunk.stream = stream;
    g_ParkChunk.encoding = ParkChunkKeyedByPosition;
    g_ParkChunk.sum = 0;
    bool ok = ParkChunkWrite(&header, sizeof header) != 0;
    for (size_t i = 0; ok && i < records.size(); ++i)
        ok = ParkChunkWrite(&records[i], sizeof(ScenarioRecord)) != 0;
    // The close and replace step is reached after a failed write too, with ok telling it the
    // outcome; only its result 0 counts as success.
    return FileCloseAndReplace(fs, stream, ok, kRecordsTempName, name, CoreFolderDocuments, true) == 0;
}

bool RecordsEqual(const ScenarioRecord& a, const ScenarioRecord& b)
{
    // Rank and check value are left out: both are recomputed on save, and the rank depends on the
    // other records in the list, so the same result can carry different ones in two files. The
    // bounded name comparison also copes with a name that fills its field.
    return SameScenario(a, b) && a.objectiveType == b.objectiveType && a.objectiveYears == b.objectiveYears &&
           a.completionTime == b.completionTime && a.objectiveValue == b.objectiveValue && a.score == b.score &&
           a.parkRating == b.parkRating && a.objectiveCount == b.objectiveCount &&
           std::strncmp(a.playerName, b.playerName, sizeof a.playerName) == 0;
}

// Reads a whole file of the documents folder; empty when it cannot be read
// or is larger than any file this exchange handles.
std::vector<uint8_t> ReadWholeFile(const char* name, int folder, const char* what)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    std::vector<uint8_t> bytes;
    CoreFileStream* stream = FileOpenRead(fs, name, folder, 1);
    if (stream == nullptr)
        return bytes;
    const int32_t size = FileGetSize(fs, stream);
    if (size > 0 && size <= kCloudFileMax) {
        bytes.resize(static_cast<size_t>(size));
        // A short read empties the buffer, so callers get the whole file or nothing.
        if (FileRead(fs, stream, size, bytes.data()) != size)
            bytes.clear();
    } else if (size > kCloudFileMax) {
        DebugLog("ScenarioRecords: %s is larger than any records package (%d bytes)", what, size);
    }
    FileClose(fs, stream);
    return bytes;
}

// A records file this version cannot read (damaged, or written by a later
// version) is kept aside before the empty one takes its place: the player's
// records are never lost.
void KeepUnreadFile()
{
    char path[kCoreFolderPathSize + kCoreFileNameMax + 2];
    if (FileGetFullPath(g_pCoreFileSystem, path, sizeof path, kScenarioRecordsFileName, CoreFolderDocuments) != 0)
        FileKeepUnread(path, "ScenarioRecords", "records file");
}

bool WriteWholeFile(const char* name, int folder, const uint8_t* data, uint32_t length)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = FileOpenWrite(fs, name, folder, 1);
    if (stream == nullptr)
        return false;
    bool ok = FileWrite(fs, stream, static_cast<int32_t>(length), data) == static_cast<int32_t>(length);
    // The close stands first in the expression so that it runs even after a failed write. A close
    // that fails also counts as a failed write.
    ok = FileClose(fs, stream) == 0 && ok;
    // Removes the partial file so that nothing later reads it as a complete one.
    if (!ok)
        FileDelete(fs, name, folder);
    return ok;
}
} // namespace

// ---- Keys and check values ----------------------------------------------------------------

void ScenarioKeyMake(char* key, const char* fileName, int folder)
{
    // Layout: name, zero byte, folder with the flag, blank, end byte, and zeros to the end.
    // "a.sc6" in folder 2 puts the name at 0-4, zero at 5, 0x82 at 6, 0x20 at 7 and 0x16 at 8.
    // Longer names are cut at kScenarioKeyNameMax so the marker still fits.
    std::memset(key, 0, kScenarioKeySize);
    const char* name = fileName != nullptr ? fileName : "";
    const size_t length = strnlen(name, kScenarioKeyNameMax);
    std::memcpy(key, name, length);
    key[length + 1] = static_cast<char>(static_cast<uint8_t>(folder) | kScenarioKeyFolderFlag);
    key[length + 2] = static_cast<char>(kScenarioKeyBlank);
    key[length + 3] = static_cast<char>(kScenarioKeyEnd);
}

// Returns the folder number, or -1 when no marker follows the name. The key must be a full
// kScenarioKeySize buffer, since the marker is read beyond the name's zero byte.
int ScenarioKeyParse(const char* key, size_t* nameLength)
{
    // The name, its zero byte and the three marker bytes all lie within the key.
    const size_t length = strnlen(key, kScenarioKeyNameMax);
    // Filled in even when the marker turns out to be missing; ScenarioRecordKeyFromScenarioKey
    // still hashes the name in that case.
    if (nameLength != nullptr)
        *nameLength = length;
    const uint8_t* marker = reinterpret_cast<const uint8_t*>(key) + length + 1;
    if ((marker[0] & kScenarioKeyFolderFlag) == 0 || marker[1] != kScenarioKeyBlank || marker[2] != kScenarioKeyEnd)
        return -1;
    // Taking off the flag gives back the folder that ScenarioKeyMake stored: 0x82 becomes 2.
    return marker[0] & ~kScenarioKeyFolderFlag;
}

ScenarioRecordKey ScenarioRecordKeyFromScenarioKey(const char* key)
{
    if (key == nullptr)
        return KeyFromText("", 0, 1);
    size_t nameLength = 0;
    const int folder = ScenarioKeyParse(key, &nameLength);
    // A key without a marker, like a null key, is taken as variant 1.
    return KeyFromText(key, nameLength, static_cast<uint8_t>(folder >= 0 ? folder : 1));
}

ScenarioRecordKey ScenarioRecordKeyFromFile(const char* fileName, int folder)
{
    const char* name = fileName != nullptr ? fileName : "";
    // The name limit and the 7-bit folder mask match what ScenarioKeyMake and ScenarioKeyParse do,
    // so a file and the scenario key made from it lead to the same record.
    return KeyFromText(name, strnlen(name, kScenarioKeyNameMax), static_cast<uint8_t>(folder & 0x7F));
}

uint32_t ScenarioRecordCheckValue(const ScenarioRecord& record)
{
    uint8_t bytes[sizeof(ScenarioRecord)];
    std::memcpy(bytes, &record, sizeof bytes);
    // The check value's own field is zeroed in the copy, so the result is the same whether the
    // record holds an old value, a new one or none.
    std::memset(bytes + offsetof(ScenarioRecord, checkValue), 0, sizeof record.checkValue);
    uint32_t value = kRecordCheckStart;
    for (uint8_t byte : bytes)
        value = (value ^ byte) * kRecordCheckMultiplier;
    return value ^ kRecordCheckXor;
}

// ---- Records ------------------------------------------------------------------------------

void ScenarioRecordsReset()
{
    s_Header = {0, kScenarioRecordsVersion, {}};
    s_Records.clear();
    g_ScenarioCloud.state = kCloudIdle;
    g_ScenarioCloud.countdown = 0;
    g_ScenarioCloud.incomingSlots.store(0);
    g_ScenarioCloud.added = 0;
}

// Returns 1 as soon as the file opens, even if its contents are unusable; callers must look at the
// header's version. It is 0 for an unreadable header, and an unknown version comes back as read,
// with no records.
int ScenarioRecordsRead(const char* name, int folder, ScenarioRecordsHeader* header, std::vector<ScenarioRecord>* list)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    ScenarioRecordsHeader read = {0, 0, {}};
    std::vector<ScenarioRecord> records;
    CoreFileStream* stream = FileOpenRead(fs, name, folder, 1);
    if (stream == nullptr) {
        if (header != nullptr)
            *header = read;
        if (list != nullptr)
            list->clear();
        return 0;
    }
    ParkChunkStateGuard guard;
    FileLoadToMemory(fs, stream);
    const int32_t size = FileGetSize(fs, stream);
    if (ParkChunkReadWhole(stream, &read, sizeof read) != sizeof read) {
        DebugLog("ScenarioRecords: %s has no readable header", name);
        read = {0, 0, {}};
    } else if (read.version == kScenarioRecordsVersion || read.version == kScenarioRecordsVersionOld) {
        // The header's count is only a claim: the file's size bounds it.
        const int32_t claimed = std::max(read.count, 0);
        // Limits both the reservation and the loop: a 600-byte file that claims 1000 records is
        // tried for at most 600 / 6 = 100. A negative claim counts as 0.
        const int32_t count = std::min(claimed, std::max(size, 0) / kRecordChunkMinBytes);
        records.reserve(static_cast<size_t>(count) + 1);
        int dropped = 0;
        for (int32_t i = 0; i < count; ++i) {
            ScenarioRecord record;
            // An unreadable chunk ends the reading, and the records before it are kept; a record
            // that only fails its check value is skipped instead.
            if (ParkChunkReadWhole(stream, &record, sizeof record) != sizeof record)
                break;
            // Files of the old version are accepted without this test; their records get a current
            // check value at the next save.
            if (read.version == kScenarioRecordsVersion && record.checkValue != ScenarioRecordCheckValue(record)) {
                ++dropped;
                continue;
            }
            records.push_back(record);
        }
        // Dropped records were present in the file, so they count here: 10 claimed, 7 kept and 3
        // dropped gives no message about missing ones.
        if (static_cast<int32_t>(records.size()) + dropped < claimed)
            DebugLog("ScenarioRecords: %s holds %zu of the %d records it announces", name,
                     records.size() + static_cast<size_t>(dropped), claimed);
        if (dropped > 0)
            DebugLog("ScenarioRecords: dropped %d records of %s whose check value failed", dropped, name);
        // From here on the count means the records kept, not the number the file claimed.
        read.count = static_cast<int32_t>(records.size());
    }
    FileClose(fs, stream);
    if (header != nullptr)
        *header = read;
    if (list != nullptr)
        *list = std::move(records);
    return 1;
}

void ScenarioRecordsLoad()
{
    // Without a file layer there is nothing to read; the records in memory stay.
    if (g_pCoreFileSystem == nullptr)
        return;
    ScenarioRecordsHeader header;
    std::vector<ScenarioRecord> records;
    const int opened = ScenarioRecordsRead(kScenarioRecordsFileName, CoreFolderDocuments, &header, &records);
    if (opened != 0 && (header.version == kScenarioRecordsVersion || header.version == kScenarioRecordsVersionOld)) {
        s_Header = header;
        s_Records = std::move(records);
        // Leaves room for one more record, so the first ScenarioRecordCreate after loading does
        // not move the list and pointers into it stay valid.
        s_Records.reserve(s_Records.size() + 1);
        return;
    }
    if (opened != 0) {
        DebugLog("ScenarioRecords: records file of unknown version %08x replaced by an empty one", header.version);
        // Must come before the save below, which puts an empty file under the same name.
        KeepUnreadFile();
    }
    s_Header = {0, kScenarioRecordsVersion, {}};
    s_Records.clear();
    // A missing file gets here too, so an empty records file is written at once, without starting
    // an upload countdown.
    ScenarioRecordsSave(false);
}

int ScenarioRecordsSave(bool startCountdown)
{
    // Ranking comes first because the check value covers the whole record, rank included; the
    // other way round, a changed rank would make the record fail its check on the next load.
    RankAll();
    for (ScenarioRecord& record : s_Records)
        record.checkValue = ScenarioRecordCheckValue(record);
    s_Header.count = static_cast<int32_t>(s_Records.size());
    s_Header.version = kScenarioRecordsVersion;
    if (g_pCoreFileSystem == nullptr || !WriteFile(kScenarioRecordsFileName, s_Header, s_Records)) {
        DebugLogWarning("Fail to save records file");
        return 0;
    }
    // Reached only after a successful write, so a failed save does not schedule an upload.
    if (startCountdown)
        g_ScenarioCloud.countdown = kCloudCountdownAfterSave;
    return 1;
}

void ScenarioRecordCreate(const char* key)
{
    if (key == nullptr)
        return;
    const ScenarioRecordKey k = ScenarioRecordKeyFromScenarioKey(key);
    // The zeroed record has rank 0, so lookups can return it before any save has ranked it. If the
    // scenario already has a record ranked 0 earlier in the list, that one is still found first.
    ScenarioRecord record = {};
    record.keyHash1 = k.hash1;
    record.keyHash2 = k.hash2;
    record.variant = k.variant;
    record.score = kScenarioRecordNotReached;
    // This may move the whole list, so pointers from earlier lookups must be fetched again.
    // Nothing is written to disk until ScenarioRecordsSave.
    s_Records.push_back(record);
    s_Header.count = static_cast<int32_t>(s_Records.size());
}

namespace {
ScenarioRecord* FindBest(const ScenarioRecordKey& key)
{
    for (ScenarioRecord& record : s_Records) {
        // Rank 0 marks the best record of a scenario; lower-ranked ones are reachable only by
        // index.
        if (KeyMatches(record, key) && record.rank == 0)
            return &record;
    }
    return nullptr;
}
} // namespace

ScenarioRecord* ScenarioRecordFindByKey(const char* key)
{
    return key != nullptr ? FindBest(ScenarioRecordKeyFromScenarioKey(key)) : nullptr;
}

ScenarioRecord* ScenarioRecordFind(const char* fileName, int folder)
{
    return fileName != nullptr ? FindBest(ScenarioRecordKeyFromFile(fileName, folder)) : nullptr;
}

ScenarioRecord* ScenarioRecordGet(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= s_Records.size())
        return nullptr;
    return &s_Records[static_cast<size_t>(index)];
}

int ScenarioRecordIndexOf(const ScenarioRecord* record)
{
    // The pointer must lie inside the list's own storage: a copy of a record gives -1 even when
    // its contents are equal.
    if (record == nullptr || s_Records.empty() || record < s_Records.data() || record >= s_Records.data() + s_Records.size())
        return -1;
    return static_cast<int>(record - s_Records.data());
}

int ScenarioRecordCount() { return static_cast<int>(s_Records.size()); }

// ---- Merging ------------------------------------------------------------------------------

int ScenarioRecordsMerge(const char* name, int folder)
{
    ScenarioRecordsHeader header;
    std::vector<ScenarioRecord> other;
    if (ScenarioRecordsRead(name, folder, &header, &other) == 0)
        return 0;
    int appended = 0;
    for (const ScenarioRecord& record : other) {
        bool known = false;
        // The search includes records appended earlier in this loop, so a result that occurs twice
        // in the other file is added once.
        for (const ScenarioRecord& mine : s_Records)
            known = known || RecordsEqual(record, mine);
        if (!known) {
            s_Records.push_back(record);
            ++appended;
        }
    }
    if (appended > 0) {
        // Adds up over several merges; ScenarioCloudUpdate reads the total and resets it once the
        // waiting slots are done.
        g_ScenarioCloud.added += appended;
        s_Header.count = static_cast<int32_t>(s_Records.size());
        // Saving first recomputes the ranks, so the progression update finds the right best record
        // among old and merged ones. The countdown is left to ScenarioCloudUpdate.
        ScenarioRecordsSave(false);
        ScenarioProgressionUpdate(0);
    }
    return appended;
}

// ---- Packages -----------------------------------------------------------------------------

uint32_t RecordPackageChecksum(const uint8_t* data, size_t length)
{
    uint32_t value = 0;
    // The rotation after each byte makes the order count, so swapped bytes normally change the
    // sum. Empty data gives 0.
    for (size_t i = 0; i < length; ++i)
        value = std::rotl(value ^ data[i], kRecordPackageChecksumRotation);
    return value;
}

void RecordPackageScramble(uint8_t* data, size_t length)
{
    uint8_t key = kRecordPackageKeyStart;
    for (size_t i = 0; i < length; ++i) {
        // The plain byte is saved before it is overwritten because the next key is made from it,
        // wrapping at 256.
        const uint8_t plain = data[i];
        data[i] = plain ^ key;
        key = static_cast<uint8_t>(plain + kRecordPackageKeyAdd);
    }
}

void RecordPackageUnscramble(uint8_t* data, size_t length)
{
    uint8_t key = kRecordPackageKeyStart;
    for (size_t i = 0; i < length; ++i) {
        // The plain byte has to be recovered first, since it yields the key for the next one.
        // Decoding therefore runs from the start of the package and cannot begin in the middle.
        const uint8_t plain = data[i] ^ key;
        data[i] = plain;
        key = static_cast<uint8_t>(plain + kRecordPackageKeyAdd);
    }
}

std::vector<uint8_t> RecordPackageBuild(const uint8_t* file, uint32_t length, int64_t time)
{
    const size_t nameLength = std::strlen(kScenarioRecordsFileName);
    // Layout: header, file name without a terminating zero, file contents. The header's nameLength
    // tells the reader where the contents start.
    std::vector<uint8_t> package(kRecordPackageHeaderSize + nameLength + length, 0);
    RecordPackageHeader header = {};
    // The random word comes from its own generator seeded by the time, so an
    // upload never moves the park's random sequence.
    uint32_t s0 = static_cast<uint32_t>(time);
    uint32_t s1 = static_cast<uint32_t>(static_cast<uint64_t>(time) >> 32) ^ 0x9E3779B9u;
    header.random = RandomNextFrom(&s0, &s1);
    header.time = time;
    header.fileLength = length;
    header.nameLength = static_cast<uint8_t>(nameLength);
    header.one = 1;
    std::memcpy(package.data(), &header, sizeof header);
    std::memcpy(package.data() + kRecordPackageHeaderSize, kScenarioRecordsFileName, nameLength);
    if (length > 0)
        std::memcpy(package.data() + kRecordPackageHeaderSize + nameLength, file, length);
    // The checksum sits in the first four bytes and covers all that follows, so it is computed
    // once the package is filled in, and stored before scrambling, which covers it as well.
    const uint32_t checksum = RecordPackageChecksum(package.data() + 4, package.size() - 4);
    std::memcpy(package.data(), &checksum, sizeof checksum);
    RecordPackageScramble(package.data(), package.size());
    return package;
}

bool RecordPackageOpen(uint8_t* package, size_t size, const uint8_t** file, uint32_t* length)
{
    // Also keeps the size - 4 below from wrapping around on a tiny buffer.
    if (package == nullptr || size < kRecordPackageHeaderSize)
        return false;
    // Works in place: the buffer is changed even when opening fails, and must not be opened a
    // second time. On success the returned file pointer points into it, so the buffer must outlive
    // its use.
    RecordPackageUnscramble(package, size);
    RecordPackageHeader header;
    std::memcpy(&header, package, sizeof header);
    if (header.checksum != RecordPackageChecksum(package + 4, size - 4))
        return false;
    // The lengths inside are the sender's word: the package must hold them.
    const uint64_t end = uint64_t{kRecordPackageHeaderSize} + header.nameLength + header.fileLength;
    // The sum is made in 64 bits so that a length near 0xFFFFFFFF cannot wrap to a small value and
    // pass. Bytes beyond the end are accepted and ignored.
    if (end > size)
        return false;
    if (file != nullptr)
        *file = package + kRecordPackageHeaderSize + header.nameLength;
    if (length != nullptr)
        *length = header.fileLength;
    return true;
}

// ---- The cloud ----------------------------------------------------------------------------

namespace {
void IncomingSlotName(int slot, char* buffer, size_t capacity)
{
    // The slot number is written as two hex digits, so slot 10 would be "incloud0a.bin". Receiving
    // and importing both build the name here and so agree on it.
    std::snprintf(buffer, capacity, "incloud%02x.bin", slot);
}
} // namespace

int ScenarioCloudImport(const char* name)
{
    std::vector<uint8_t> package = ReadWholeFile(name, CoreFolderDocuments, "Cloud file");
    if (package.empty()) {
        DebugLog("Cloud file couldn't be accessed");
        return 0;
    }
    const uint8_t* file = nullptr;
    uint32_t length = 0;
    if (!RecordPackageOpen(package.data(), package.size(), &file, &length)) {
        DebugLog("Cloud file failed verify");
        return 0;
    }
    if (!WriteWholeFile(kCloudTempRecords, CoreFolderDocuments, file, length)) {
        DebugLog("Cloud file failed to write temp");
        return 0;
    }
    // The result is not needed: a package whose records are all known already still counts as
    // handled, and new ones are added to g_ScenarioCloud.added.
    ScenarioRecordsMerge(kCloudTempRecords, CoreFolderDocuments);
    FileDelete(g_pCoreFileSystem, kCloudTempRecords, CoreFolderDocuments);
    DebugLog("Cloud file handled");
    return 1;
}

int ScenarioCloudUpload()
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    if (FileSizeOf(fs, kScenarioRecordsFileName, CoreFolderDocuments) == 0)
        return 0;
    std::vector<uint8_t> file = ReadWholeFile(kScenarioRecordsFileName, CoreFolderDocuments, "Records file");
    if (file.empty())
        return 0;
    std::vector<uint8_t> package = RecordPackageBuild(file.data(), static_cast<uint32_t>(file.size()), TimeNow());
    // A nonzero result only means that the upload was taken on; its outcome arrives later through
    // ScenarioCloudSetResult.
    return HudBridgeCloudSaveFile(g_pHudBridgeHandle, package.data(), static_cast<int>(package.size()));
}

void ScenarioCloudUpdate()
{
    // Works from one snapshot of the bits, so a slot filled during the loop waits for the next
    // call.
    const uint32_t waiting = g_ScenarioCloud.incomingSlots.load();
    if (waiting != 0) {
        for (int slot = 0; slot < kCloudIncomingSlots; ++slot) {
            const uint32_t bit = 1u << slot;
            if ((waiting & bit) == 0)
                continue;
            char name[32];
            IncomingSlotName(slot, name, sizeof name);
            ScenarioCloudImport(name);
            // The file is deleted before the bit is cleared. Once the bit is clear,
            // ScenarioCloudReceive may fill the slot again, and a later delete would remove the
            // new file. A failed import frees its slot too.
            FileDelete(g_pCoreFileSystem, name, CoreFolderDocuments);
            g_ScenarioCloud.incomingSlots.fetch_and(~bit);
        }
        if (g_ScenarioCloud.added > 0) {
            // The merges have saved already; this save starts the upload countdown. Slots that
            // bring 2 and 3 new records lead to a single countdown, and slots with nothing new to
            // none.
            ScenarioRecordsSave(true);
            g_ScenarioCloud.added = 0;
        }
    }

    switch (g_ScenarioCloud.state) {
    case kCloudUploadFailed:
        g_ScenarioCloud.state = kCloudIdle;
        g_ScenarioCloud.countdown = kCloudCountdownRetry;
        return;
    case kCloudUploadDone:
        g_ScenarioCloud.state = kCloudIdle;
        return;
    // The countdown stands still while an upload runs, so a save made meanwhile is uploaded
    // afterwards.
    case kCloudUploading:
        return;
    default:
        break;
    }
    // Zero means that no upload is due, not that one is due now.
    if (g_ScenarioCloud.countdown == 0)
        return;
    // Drops by one per call: a countdown of 3 goes on to the upload attempt on the third call.
    if (--g_ScenarioCloud.countdown != 0)
        return;
    if (HudBridgeCloudIsBusy(g_pHudBridgeHandle) == 0) {
        g_ScenarioCloud.countdown = kCloudCountdownRetry;
        return;
    }
    // Set before the call so that a result reported while it is still running is not overwritten
    // by the uploading state.
    g_ScenarioCloud.state = kCloudUploading;
    if (ScenarioCloudUpload() == 0) {
        g_ScenarioCloud.state = kCloudIdle;
        g_ScenarioCloud.countdown = kCloudCountdownRetry;
    }
}

void ScenarioCloudReceive(const char* fullPath)
{
    if (fullPath == nullptr)
        return;
    std::vector<uint8_t> bytes;
    for (int slot = 0; slot < kCloudIncomingSlots; ++slot) {
        const uint32_t bit = 1u << slot;
        if ((g_ScenarioCloud.incomingSlots.load() & bit) != 0)
            continue;
        char name[32];
        IncomingSlotName(slot, name, sizeof name);
        DebugLog("Copying cloud file to slot %d as %s", slot, name);
        // Read only once a free slot is found, then kept, so a failed write to one slot tries the
        // next without reading the source again.
        if (bytes.empty())
            bytes = ReadWholeFile(fullPath, CoreFolderFullPath, "Cloud file");
        if (bytes.empty()) {
            DebugLog("Cloud file couldn't be accessed");
            return;
        }
        if (WriteWholeFile(name, CoreFolderDocuments, bytes.data(), static_cast<uint32_t>(bytes.size()))) {
            // The bit is set only after the copy is complete; the update imports slots by their
            // bits and so does not pick up a half-written file.
            g_ScenarioCloud.incomingSlots.fetch_or(bit);
            DebugLog("Copy successful!");
            return;
        }
    }
}

void ScenarioCloudSetResult(int success)
{
    // Only notes the outcome; the next ScenarioCloudUpdate returns the state to idle and, after a
    // failure, starts the retry countdown.
    g_ScenarioCloud.state = success != 0 ? kCloudUploadDone : kCloudUploadFailed;
}

void ScenarioCloudForceUpdate()
{
    // A countdown already running is left alone, so repeated level starts cannot keep pushing the
    // upload back.
    if (g_ScenarioCloud.state == kCloudIdle && g_ScenarioCloud.countdown == 0) {
        g_ScenarioCloud.countdown = kCloudCountdownAfterSave;
        DebugLog("Forcing Cloud update by level start");
    }
}
