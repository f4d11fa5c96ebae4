// The 16-byte identity of an object, as it stands in object files, the index
// cache, the object slots, park files and track designs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

struct ObjectHeader {
    uint8_t flags;          // 0: bits 0-3 object type 0-10, bits 4-7 source group (0 user-made)
    uint8_t moreFlags[3];   // 1: carried and compared, not interpreted
    char name[8];           // 4: padded with blanks
    uint32_t checksum;      // 12
};

static_assert(sizeof(ObjectHeader) == 16);
static_assert(offsetof(ObjectHeader, name) == 4);
static_assert(offsetof(ObjectHeader, checksum) == 12);

constexpr uint8_t kObjectHeaderListEnd = 255; // flags byte that ends a run of headers

inline int ObjectHeaderType(const ObjectHeader& header) { return header.flags & 0x0F; }

// A user-made object (source group 0) must match in all 16 bytes; one of the
// game's own set matches by type and name.
inline bool ObjectHeaderMatches(const ObjectHeader& stored, const ObjectHeader& wanted)
{
    if ((stored.flags & 0xF0) == 0)
        return std::memcmp(&stored, &wanted, sizeof(ObjectHeader)) == 0;
    return ObjectHeaderType(stored) == ObjectHeaderType(wanted) &&
           std::memcmp(stored.name, wanted.name, sizeof stored.name) == 0;
}
