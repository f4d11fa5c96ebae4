// Where guests come into the park: the table of the four park entrances and
// the two guest spawn points, laid out as they are saved. Every place here
// is fixed by the record format.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kParkEntranceCount = 4;
constexpr size_t kGuestSpawnPointCount = 2;

// Four slots stored column by column.
struct ParkEntranceTable {
    int16_t x[4];          // map units; 0x8000 = free slot
    int16_t y[4];
    uint16_t z[4];         // world units (base height x 8)
    uint8_t direction[4];
};

static_assert(sizeof(ParkEntranceTable) == 28);
static_assert(offsetof(ParkEntranceTable, y) == 8);
static_assert(offsetof(ParkEntranceTable, z) == 16);
static_assert(offsetof(ParkEntranceTable, direction) == 24);

struct GuestSpawnPoint {
    int16_t x;             // map units; 0xFFFF = unset
    int16_t y;
    uint8_t z;             // units of 16 map z units
    uint8_t direction;
};

// An unset spawn point: x 0xFFFF marks it, and the rest is cleared with it,
// so that nothing of the point it was stays behind.
constexpr int16_t kSpawnPointNone = -1;
constexpr GuestSpawnPoint kGuestSpawnPointUnset = {kSpawnPointNone, kSpawnPointNone, 0, 0};

static_assert(sizeof(GuestSpawnPoint) == 6);
static_assert(offsetof(GuestSpawnPoint, z) == 4);
static_assert(offsetof(GuestSpawnPoint, direction) == 5);
