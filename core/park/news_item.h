// The 268-byte news item of the park's message queue and archive, laid out
// as it is saved. Every place here is fixed by the record format; the
// subject lies at byte 2 and is kept unaligned.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/unaligned.h"

constexpr size_t kNewsQueueSlots = 11;  // 10 items and the terminator slot that is always empty
constexpr size_t kNewsArchiveSlots = 50;

struct NewsItem {
    uint8_t type;                 // 0: 0 = empty slot
    uint8_t flags;                // 1: bit 0 the subject no longer exists
    Unaligned<uint32_t> subject;  // 2: ride, entity, map position (x low, y high) or research item
    uint16_t displayTicks;        // 6: real ticks shown
    uint16_t monthCounter;        // 8: date when made
    uint16_t day;                 // 10: day of the month when made
    char text[256];               // 12: formatted, in the game's 8-bit encoding
};

static_assert(sizeof(NewsItem) == 268);
static_assert(offsetof(NewsItem, subject) == 2);
static_assert(offsetof(NewsItem, displayTicks) == 6);
static_assert(offsetof(NewsItem, monthCounter) == 8);
static_assert(offsetof(NewsItem, day) == 10);
static_assert(offsetof(NewsItem, text) == 12);
