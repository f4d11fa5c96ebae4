// The vehicles' static motion data: one constant blob of paths (entries of
// three signed 16-bit coordinates and three orientation bytes) grouped by
// motion group and key, and a table of short byte lists.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMotionGroupCount = 17;
constexpr int kMotionListCount = 9;
constexpr int kMotionEntrySize = 9;

#pragma pack(push, 1)
struct MotionEntry {
    int16_t x, y, z;
    uint8_t orientation[3];
};
#pragma pack(pop)
static_assert(sizeof(MotionEntry) == kMotionEntrySize);

// Points the accessors at a blob: uint32 0, uint32 offset of the 17-entry
// group table, uint32 offset of the 9-entry list table. Null uses the blob
// built into the game. Returns false (and keeps no blob) when the header is
// out of range.
bool MotionDataInit(const uint8_t* blob = nullptr, size_t size = 0);

// A path's entries; its entry count is the uint16 stored just before it.
// Null when the group, key or offsets fall outside the blob.
const uint8_t* MotionDataGetPath(int group, int key);
int MotionDataGetPathLength(const uint8_t* path);
// A byte list; its length is the byte stored just before it. Null when out of range.
const uint8_t* MotionDataGetList(int index);
