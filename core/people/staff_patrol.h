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
