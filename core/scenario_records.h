// The records of completed scenarios ("records.idx") and their exchange with
// the cloud document store.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t kScenarioRecordNotReached = static_cast<int32_t>(0x80000001u); // score of a new record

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
static_assert(offsetof(ScenarioRecord, checkValue) == 28);
static_assert(offsetof(ScenarioRecord, completionTime) == 32);
static_assert(offsetof(ScenarioRecord, score) == 44);
static_assert(offsetof(ScenarioRecord, objectiveCount) == 64);
static_assert(offsetof(ScenarioRecord, playerName) == 80);

void ScenarioRecordsLoad();
void ScenarioRecordsSave(bool startCountdown);
// key: a park's 256-byte scenario key (file name, 0, 128 + folder, blank, 22).
void ScenarioRecordCreate(const char* key);
ScenarioRecord* ScenarioRecordFindByKey(const char* key); // the best record of the key, or null
