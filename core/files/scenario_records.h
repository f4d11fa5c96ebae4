// The records of completed scenarios ("records.idx" in the documents
// folder), the ground of the scenario progression, and their exchange with
// the cloud document store as scrambled packages.
//
// The records file is a run of chunks, all of encoding 5: the 32-byte header,
// then one 144-byte chunk per record.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int32_t kScenarioRecordNotReached = static_cast<int32_t>(0x80000001u); // score of a new record
constexpr uint32_t kScenarioRecordsVersion = 0x20160923;    // written; records carry a check value
constexpr uint32_t kScenarioRecordsVersionOld = 0x20150909; // read; records taken as they are
constexpr uint8_t kScenarioRecordUnranked = 255;
constexpr uint8_t kScenarioRecordRankMax = 200;
constexpr const char* kScenarioRecordsFileName = "records.idx";

struct ScenarioRecordsHeader {
    int32_t count;             // 0
    uint32_t version;          // 4
    uint8_t zero[24];          // 8
};
static_assert(sizeof(ScenarioRecordsHeader) == 32);

struct ScenarioRecord {
    uint64_t keyHash1;         // 0: forward hash of the key text
    uint64_t keyHash2;         // 8: backward hash
    uint8_t variant;           // 16: folder the scenario was started from
    uint8_t objectiveType;     // 17
    uint8_t objectiveYears;    // 18
    uint8_t rank;              // 19: 0 the best of its scenario; 255 not ranked
    uint8_t zero20[8];
    uint32_t checkValue;       // 28
    int64_t completionTime;    // 32: seconds since 1970
    int32_t objectiveValue;    // 40
    int32_t score;             // 44: company value at completion
    uint16_t parkRating;       // 48
    uint8_t zero50[14];
    uint16_t objectiveCount;   // 64
    uint8_t zero66[14];
    char playerName[64];       // 80: entered after completion
};
static_assert(sizeof(ScenarioRecord) == 144);
static_assert(offsetof(ScenarioRecord, variant) == 16);
static_assert(offsetof(ScenarioRecord, rank) == 19);
static_assert(offsetof(ScenarioRecord, checkValue) == 28);
static_assert(offsetof(ScenarioRecord, completionTime) == 32);
static_assert(offsetof(ScenarioRecord, objectiveValue) == 40);
static_assert(offsetof(ScenarioRecord, score) == 44);
static_assert(offsetof(ScenarioRecord, parkRating) == 48);
static_assert(offsetof(ScenarioRecord, objectiveCount) == 64);
static_assert(offsetof(ScenarioRecord, playerName) == 80);

// What a key comes to: the two hashes of its text and its variant.
struct ScenarioRecordKey {
    uint64_t hash1;
    uint64_t hash2;
    uint8_t variant;
};

// --- Scenario keys ------------------------------------------------------------------------
// A park's 256-byte scenario key names the file it was started from: the
// file name, its zero byte, then 128 + the folder, a blank and 22.
constexpr size_t kScenarioKeySize = 256;
void ScenarioKeyMake(char* key, const char* fileName, int folder);
// The folder a key names, or -1 when it lacks the marker; nameLength (may be
// null) receives the length of its file name.
int ScenarioKeyParse(const char* key, size_t* nameLength);

// --- Records ---------------------------------------------------------------------------
ScenarioRecordKey ScenarioRecordKeyFromScenarioKey(const char* key);
ScenarioRecordKey ScenarioRecordKeyFromFile(const char* fileName, int folder);
uint32_t ScenarioRecordCheckValue(const ScenarioRecord& record);

void ScenarioRecordsReset();  // start-up: no records, the current version, the cloud idle
// Reads "records.idx"; when there is none or its version is unknown, writes an empty one.
void ScenarioRecordsLoad();
// Reads a records file into a header and a new list (records failing their
// check value left out). 0 when the file could not be opened (the list empty).
int ScenarioRecordsRead(const char* name, int folder, ScenarioRecordsHeader* header,
                        std::vector<ScenarioRecord>* list);
// Ranks, computes the check values and writes "records.idx" (through a
// temporary file). With startCountdown the cloud upload is due in 180 frames.
// 1 when written.
int ScenarioRecordsSave(bool startCountdown);
void ScenarioRecordCreate(const char* key);                 // appends a record not yet reached
ScenarioRecord* ScenarioRecordFindByKey(const char* key);   // the best record of the key, or null
ScenarioRecord* ScenarioRecordFind(const char* fileName, int folder);
ScenarioRecord* ScenarioRecordGet(int index);               // null out of range
int ScenarioRecordIndexOf(const ScenarioRecord* record);    // -1 for null
int ScenarioRecordCount();
// Appends the records of another records file that equal none of ours.
// Returns the number appended.
int ScenarioRecordsMerge(const char* name, int folder);

// --- Cloud exchange ----------------------------------------------------------------------
constexpr uint8_t kCloudIdle = 0;
constexpr uint8_t kCloudUploading = 1;
constexpr uint8_t kCloudUploadDone = 2;
constexpr uint8_t kCloudUploadFailed = 3;
constexpr int32_t kCloudCountdownAfterSave = 180;  // frames
constexpr int32_t kCloudCountdownRetry = 60;       // frames
constexpr int kCloudIncomingSlots = 32;            // "incloud00.bin" to "incloud1f.bin"

struct ScenarioCloudState {
    uint8_t state;                       // kCloud...
    int32_t countdown;                   // frames until the next upload; 0 none pending
    std::atomic<uint32_t> incomingSlots; // bit n: "incloud%02x.bin" waits
    int32_t added;                       // records merged in since the last save
};
extern ScenarioCloudState g_ScenarioCloud;

void ScenarioCloudUpdate();                  // once per frame from the facade
void ScenarioCloudReceive(const char* fullPath); // a file arriving from the cloud
void ScenarioCloudSetResult(int success);    // the cloud manager's answer to an upload
void ScenarioCloudForceUpdate();             // a level started
int ScenarioCloudUpload();                   // the bridge's result; 0 when nothing could be sent
// Reads one incoming package of the documents folder and merges its records. 1 when handled.
int ScenarioCloudImport(const char* name);

// --- Packages ----------------------------------------------------------------------------
constexpr size_t kRecordPackageHeaderSize = 64;

struct RecordPackageHeader {
    uint32_t checksum;         // 0: of the bytes from 4 to the end
    uint32_t random;           // 4
    int64_t time;              // 8: seconds since 1970
    uint32_t zero16;           // 16
    uint32_t fileLength;       // 20
    uint8_t nameLength;        // 24
    uint8_t one;               // 25
    uint8_t zero26[38];        // 26
};
static_assert(sizeof(RecordPackageHeader) == kRecordPackageHeaderSize);
static_assert(offsetof(RecordPackageHeader, fileLength) == 20);
static_assert(offsetof(RecordPackageHeader, nameLength) == 24);

uint32_t RecordPackageChecksum(const uint8_t* data, size_t length);
void RecordPackageScramble(uint8_t* data, size_t length);
void RecordPackageUnscramble(uint8_t* data, size_t length);
// A whole package of a records file: header, name and file, checksummed and scrambled.
std::vector<uint8_t> RecordPackageBuild(const uint8_t* file, uint32_t length, int64_t time);
// Unscrambles and checks a package in place; on success points at the
// embedded file. False for a short, damaged or inconsistent package.
bool RecordPackageOpen(uint8_t* package, size_t size, const uint8_t** file, uint32_t* length);
