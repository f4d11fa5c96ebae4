// The 5-byte entry of the research list, laid out as it is saved (500 of
// them in the park state block). Every place here is fixed by the record
// format; the entries follow each other without padding, so the item word
// is kept unaligned.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/unaligned.h"

constexpr size_t kResearchListCapacity = 500;

// Markers that divide the list.
constexpr int32_t kResearchMarkerInvented = -1;   // ends the invented items
constexpr int32_t kResearchMarkerResearch = -2;   // ends the items to research
constexpr int32_t kResearchMarkerEnd = -3;        // ends the alternative pairs

struct ResearchItem {
    Unaligned<int32_t> item;  // 0: scenery group 0-18, or 0x10000 | ride type << 8 | ride object slot; -1..-3 markers
    uint8_t category;         // 4: 0-6
};

static_assert(sizeof(ResearchItem) == 5);
static_assert(offsetof(ResearchItem, category) == 4);
