// The 8-byte banner record shared by banners and the signs of walls and
// large scenery (250 of them in the park state block), laid out as it is
// saved. Every place here is fixed by the record format.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kBannerCapacity = 250;
constexpr uint8_t kBannerFree = 255;

struct BannerRecord {
    uint8_t objectSlot;   // 0: the banner's (or sign owner's) object slot; 255 = free record
    uint8_t flags;        // 1: bit 0 shows the fixed text; other bits belong to the sign's owner
    uint16_t textId;      // 2: user string
    uint8_t colour;       // 4: main colour, or the named ride of a sign that shows a ride's name
    uint8_t textColour;   // 5
    uint8_t tileX;        // 6: x / 32
    uint8_t tileY;        // 7: y / 32
};

static_assert(sizeof(BannerRecord) == 8);
static_assert(offsetof(BannerRecord, textId) == 2);
static_assert(offsetof(BannerRecord, colour) == 4);
static_assert(offsetof(BannerRecord, textColour) == 5);
static_assert(offsetof(BannerRecord, tileX) == 6);
static_assert(offsetof(BannerRecord, tileY) == 7);
