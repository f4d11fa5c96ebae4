// The staff patrol maps, kept in the park state block as they are saved:
// per staff member and per staff type a bit map over 64 x 64 blocks of
// 4 x 4 tiles, and the per-staff patrol flags. Every place here is fixed by
// the record format. The region starts 2 bytes off a 4-byte boundary, so
// its 32-bit words are kept unaligned.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/unaligned.h"

constexpr size_t kStaffPatrolCapacity = 200;
constexpr size_t kStaffTypeCount = 4;
constexpr size_t kStaffPatrolWords = 128;   // two words per row of blocks

// Bit of map point (x, y): word (y / 128) x 2 + x / 4096, bit (x / 128) mod 32.
struct StaffPatrolMap {
    Unaligned<uint32_t> words[kStaffPatrolWords];
};

struct StaffPatrolData {
    StaffPatrolMap staff[kStaffPatrolCapacity];  // by staff number
    StaffPatrolMap types[kStaffTypeCount];       // by staff type
    uint8_t staffFlags[kStaffPatrolCapacity];    // by staff number; bit 1 = has a patrol area
};

static_assert(sizeof(StaffPatrolMap) == 512);
static_assert(sizeof(StaffPatrolData) == 104648);
static_assert(alignof(StaffPatrolData) == 1);
static_assert(offsetof(StaffPatrolData, types) == 102400);
static_assert(offsetof(StaffPatrolData, staffFlags) == 104448);

constexpr uint8_t kStaffFlagHasPatrol = 0x02; // in staffFlags

// The word and bit of map point (x, y) in a patrol map.
constexpr int StaffPatrolWord(int32_t x, int32_t y) { return (y >> 7) * 2 + (x >> 12); }
constexpr uint32_t StaffPatrolBit(int32_t x) { return 1u << ((x >> 7) & 31); }

inline bool StaffPatrolMapTest(const StaffPatrolMap& map, int32_t x, int32_t y)
{
    if (x < 0 || y < 0 || x >= 8192 || y >= 8192)
        return false;
    return (map.words[StaffPatrolWord(x, y)] & StaffPatrolBit(x)) != 0;
}
