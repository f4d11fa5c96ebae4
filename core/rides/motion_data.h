// The vehicles' static motion data: one constant blob of paths (entries of
// three signed 16-bit coordinates and three orientation bytes) grouped by
// motion group and key, and a table of short byte lists.
//
// The built-in blob (generated from the track pieces) holds in groups 0-15
// the path over every track type of the main set (group = track type >> 4,
// key = track type & 15), written for direction 0 with x and y in map units
// from the origin tile's corner and z from the piece's z, one entry per map
// unit; orientation bytes are heading 0-31, pitch (signed, 256ths of a turn)
// and bank (0 none, 2 left, 4 right, 15 upside down). Group 16 key 0 is the
// circle that flat rides' cars follow; the lists are flat-ride frame runs.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMotionGroupCount = 17;
constexpr int kMotionListCount = 9;
constexpr int kMotionEntrySize = 9;
constexpr int kMotionFlatGroup = 16;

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

// The path of a track type of the main set; null when none.
inline const uint8_t* MotionDataGetTrackPath(int trackType)
{
    return MotionDataGetPath(trackType >> 4, trackType & 15);
}
