// The park state block: the simulation's saved state, one contiguous record
// of 5,901,696 bytes at fixed offsets. Park files and quick saves write it in
// chunks; each module owns its fields and reaches them through the names
// declared beside it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the state block is stored little-endian as it lies in memory");

constexpr size_t kParkStateSize = 5901696;

struct ParkState {
    uint16_t dateMonthCounter;          // 0: game date
    uint16_t dateDayCounter;            // 2
    uint32_t animationTick;             // 4
    uint32_t randomState[2];            // 8: s0, s1 of RandomNext
    uint8_t elementStore[196608 * 8];   // 16: map element store
    uint32_t uninterpreted;             // 1,572,880: kept as read
    uint8_t entities[15000 * 256];      // 1,572,884: entity pool
    uint8_t entityTail[72];             // 5,412,884
    uint8_t rest[488740];               // 5,412,956: finance, park, rides, news ...
};

static_assert(sizeof(ParkState) == kParkStateSize);
static_assert(offsetof(ParkState, randomState) == 8);
static_assert(offsetof(ParkState, elementStore) == 16);
static_assert(offsetof(ParkState, uninterpreted) == 1572880);
static_assert(offsetof(ParkState, entities) == 1572884);
static_assert(offsetof(ParkState, entityTail) == 5412884);
static_assert(offsetof(ParkState, rest) == 5412956);

extern ParkState g_ParkState;
