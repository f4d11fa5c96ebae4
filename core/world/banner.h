// Banners: signs with a scrolling text that stand across a footpath edge. Each
// has a map element of type 7 and a record in the banner table, which the
// signs of walls and large scenery share. Here: the table, the commands that
// place and remove banners, their painter and tile animation, and the fields
// of loaded banner objects.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"
#include "core/world/banner_record.h"
#include "core/world/map_element.h"

struct DrawTarget;

constexpr uint16_t kTextBannerDefaultName = 778; // the text of a new record
constexpr uint16_t kTextBannerText = 1731;       // the record's own text as the argument
constexpr uint16_t kTextBannerNoPath = 2252;
constexpr uint16_t kTextBannerAlreadyHere = 1174;
constexpr uint16_t kTextBannerNoEntry = 2983;    // shown in place of the text with kBannerFlagNoEntry

constexpr uint8_t kBannerFlagNoEntry = 0x01;     // record flags bit 0
constexpr uint8_t kBannerNone = 255;             // BannerAllocate found no free record
constexpr uint8_t kBannerNewColour = 2;
constexpr uint8_t kBannerElementByte0 = 0x1C;    // type 7, direction 0
constexpr uint8_t kBannerElementHeight = 2;      // clearance above the base
constexpr int kBannerAnimationKind = 10;

// The loaded banner objects (object type 4, 32 slots); their loader fills
// these and clears them on unload.
constexpr int kBannerObjectSlots = 32;
constexpr uint8_t kBannerObjectFlagColour = 0x01; // the main colour can be changed
struct BannerObject {
    uint16_t nameStringId;
    uint32_t imageBase;       // two images per edge: back (+0) and front (+1)
    uint8_t scrollModeBase;   // scrolling text mode of edge 0
    uint8_t flags;
    int16_t price;            // tenths of the currency unit
    uint8_t sceneryGroupSlot; // 255 none
};
extern BannerObject g_aBannerObjects[kBannerObjectSlots];

inline const BannerObject* BannerObjectOf(uint8_t slot) // null for a slot past the table
{
    return slot < kBannerObjectSlots ? &g_aBannerObjects[slot] : nullptr;
}
inline uint8_t BannerEdge(const MapElement& element) { return element.data[1] & 3; } // the path edge it stands on

// What the object-type handlers of banners rely on.
bool BannerObjectIsValid(const BannerObject& object); // the price is above 0

// The banner element placed last (also by the wall and large scenery commands
// for their signs) and its byte 0, for the tools to open its sign screen.
extern MapElement* g_pLastPlacedSign;
extern uint8_t g_bLastPlacedSignType;

void BannerTableReset();                     // every record free
uint8_t BannerAllocate(GameCommandFlags flags); // lowest free index, or 255; the apply flag fills it

// 50: place a banner on a path edge at z (z units).
void BannerPlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t slot, int32_t edge, int32_t colour,
                 int32_t* cost, int32_t*, int32_t*);
// 51: remove the banner on an edge at a base height.
void BannerRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t baseHeight, int32_t edge, int32_t, int32_t,
                  int32_t* cost, int32_t*, int32_t*);

int BannerSetColour(int32_t x, int32_t y, MapElement* element, uint8_t colour); // 0 for a null element
// Removes the banners that follow a footpath element in its tile's run.
void BannersRemoveAbovePath(MapElement* pathElement, int32_t x, int32_t y);

int BannerAnimate(int32_t x, int32_t y, int32_t baseHeight);            // tile animation kind 10

