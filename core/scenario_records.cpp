// Scenario records: a stand-in until the records file is built. Records live
// in memory only (nothing is read or written), found by the key's hashes.
#include "core/scenario_records.h"

#include <cstring>

namespace {
constexpr int kStandInCapacity = 64;
ScenarioRecord s_aRecords[kStandInCapacity];
int s_iRecordCount = 0;

struct RecordKey {
    uint64_t hash1;
    uint64_t hash2;
    uint8_t variant;
};

// The key text is the lower-cased file name and the variant digit.
RecordKey MakeKey(const char* key)
{
    RecordKey result = {0, 0, 1};
    constexpr size_t kKeySize = 256;
    size_t nameLength = strnlen(key, kKeySize - 4); // room for the marker bytes
    const unsigned char* marker = reinterpret_cast<const unsigned char*>(key) + nameLength + 1;
    if ((marker[0] & 0x80) != 0 && marker[1] == ' ' && marker[2] == 22)
        result.variant = marker[0] & 0x7F;
    char text[260];
    size_t length = 0;
    for (; length < nameLength && length < sizeof text - 2; ++length) {
        char c = key[length];
        text[length] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    text[length++] = static_cast<char>('0' + result.variant % 10);
    for (size_t i = 0; i < length; ++i)
        result.hash1 = result.hash1 * 33 ^ static_cast<unsigned char>(text[i]);
    for (size_t i = length + 1; i-- > 0;)
        result.hash2 = result.hash2 * 33 ^ (i < length ? static_cast<unsigned char>(text[i]) : 0);
    return result;
}
} // namespace

void ScenarioRecordsLoad() {}
void ScenarioRecordsSave(bool) {}

void ScenarioRecordCreate(const char* key)
{
    if (key == nullptr || s_iRecordCount >= kStandInCapacity)
        return;
    RecordKey k = MakeKey(key);
    ScenarioRecord& record = s_aRecords[s_iRecordCount++];
    record = ScenarioRecord{};
    record.keyHash1 = k.hash1;
    record.keyHash2 = k.hash2;
    record.variant = k.variant;
    record.score = kScenarioRecordNotReached;
}

ScenarioRecord* ScenarioRecordFindByKey(const char* key)
{
    if (key == nullptr)
        return nullptr;
    RecordKey k = MakeKey(key);
    for (int i = 0; i < s_iRecordCount; ++i) {
        ScenarioRecord& record = s_aRecords[i];
        if (record.keyHash1 == k.hash1 && record.keyHash2 == k.hash2 && record.variant == k.variant)
            return &record;
    }
    return nullptr;
}
