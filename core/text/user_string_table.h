// The table of player-given names (park, rides, persons, signs), kept in the
// park state block as it is saved. Slot = text id & 0x3FF.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kUserStringCount = 1024;
constexpr size_t kUserStringLength = 32;   // a name and its terminator; first byte 0 = free slot

struct UserStringTable {
    char names[kUserStringCount][kUserStringLength];
};

static_assert(sizeof(UserStringTable) == 32768);
