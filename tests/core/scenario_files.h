// Small park files for the scenario list, records and start-up tests, built
// byte by byte: the header chunk, the scenario information chunk and the
// closing byte sum, optionally scrambled as the shipped ".sea" files are.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/constants.h"
#include "core/files/park_file_save.h"

namespace scenario_files {

inline void AppendChunk(std::vector<uint8_t>& bytes, const void* data, uint32_t length)
{
    bytes.push_back(0); // stored
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(length >> (8 * i)));
    const uint8_t* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + length);
}

inline ScenarioInfo Info(const char* name, uint8_t marker = 255, uint8_t category = 0, uint8_t objectiveType = 1)
{
    ScenarioInfo info = {};
    info.editorMarker = marker;
    info.category = category;
    info.objectiveType = objectiveType;
    info.objectiveYears = 3;
    info.objectiveValue = 50000;
    info.objectiveCount = 1500;
    std::strncpy(info.name, name, sizeof info.name - 1);
    std::strncpy(info.details, "Details of the park.", sizeof info.details - 1);
    std::memset(&info.textObject, 0xFF, sizeof info.textObject);
    return info;
}

// kind 1 with the information block; kind 0 a bare saved-park start.
inline std::vector<uint8_t> ParkFile(uint8_t kind, const ScenarioInfo* info)
{
    std::vector<uint8_t> bytes;
    uint8_t header[32] = {};
    header[0] = kind;
    AppendChunk(bytes, header, sizeof header);
    if (info != nullptr)
        AppendChunk(bytes, info, sizeof *info);
    uint32_t sum = 0;
    for (uint8_t b : bytes)
        sum += b;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(sum >> (8 * i)));
    return bytes;
}

// As the shipped ".sea" files are: scrambled by the file's base name.
inline std::vector<uint8_t> Scrambled(const std::string& name, std::vector<uint8_t> bytes)
{
    std::vector<uint8_t> keystream(kScrambleKeystreamSize);
    FileScrambleKeystream(name.c_str(), keystream.data());
    FileScrambleBytes(keystream.data(), bytes.data(), static_cast<int32_t>(bytes.size()), 0);
    return bytes;
}

// The key of a built-in scenario's record (its file name, then the record's
// kind bytes): a record under it marks the scenario completed.
inline std::string CompletedKey(const std::string& name)
{
    std::string key(256, '\0');
    std::memcpy(key.data(), name.data(), name.size());
    key[name.size() + 1] = static_cast<char>(0x80);
    key[name.size() + 2] = ' ';
    key[name.size() + 3] = 22;
    return key;
}

} // namespace scenario_files
