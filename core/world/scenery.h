// Small scenery: the element of type 3, the small scenery object (type 1)
// with its handlers, the place (15) and remove (14) commands, colours,
// ageing and the tile animation; the scenery ids and the invented bitmap with
// the scenery tabs (scenery_groups.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/base/game_command.h"
#include "core/byte_order.h"
#include "core/world/map_element.h"

struct DrawTarget;

// ---- Texts ----------------------------------------------------------------------
constexpr uint16_t kTextSceneryNotOnWater = 1034;    // can only be built on land / not on this water
constexpr uint16_t kTextSceneryLevelLandRequired = 1328;

// ---- The object ------------------------------------------------------------------
constexpr int kSmallScenerySlots = 252;

// Flag bits of the small scenery object.
constexpr uint32_t kSmallSceneryFullTile = 1u << 0;
constexpr uint32_t kSmallScenerySolid = 1u << 1;
constexpr uint32_t kSmallSceneryNeedsFlatLand = 1u << 2;
constexpr uint32_t kSmallSceneryRotatable = 1u << 3;
constexpr uint32_t kSmallSceneryAnimated = 1u << 4;
constexpr uint32_t kSmallSceneryWithers = 1u << 5;
constexpr uint32_t kSmallSceneryWatered = 1u << 6;
constexpr uint32_t kSmallSceneryPreviewOverlay = 1u << 7;
constexpr uint32_t kSmallSceneryDiagonal = 1u << 8;
constexpr uint32_t kSmallSceneryGlass = 1u << 9;
constexpr uint32_t kSmallSceneryPrimaryColour = 1u << 10;
constexpr uint32_t kSmallSceneryAnimCycle = 1u << 11;
constexpr uint32_t kSmallSceneryAnimLayers = 1u << 12;
constexpr uint32_t kSmallSceneryClock = 1u << 13;
constexpr uint32_t kSmallSceneryAnimPhased = 1u << 14;
constexpr uint32_t kSmallSceneryFrameList = 1u << 15;
constexpr uint32_t kSmallSceneryAnimationKinds = 0x1Fu << 11;
constexpr uint32_t kSmallSceneryFrameOffset4 = 1u << 16;
constexpr uint32_t kSmallSceneryStackable = 1u << 17;
constexpr uint32_t kSmallSceneryRemovesWalls = 1u << 18;
constexpr uint32_t kSmallScenerySecondaryColour = 1u << 19;
constexpr uint32_t kSmallSceneryNoSupports = 1u << 20;
constexpr uint32_t kSmallSceneryLayersOnly = 1u << 21;
constexpr uint32_t kSmallSceneryFrameUnphased = 1u << 22;
constexpr uint32_t kSmallScenerySetsSegments = 1u << 23;
constexpr uint32_t kSmallSceneryThreeQuarter = 1u << 24;
constexpr uint32_t kSmallSceneryHalfPattern = 1u << 25;
constexpr uint32_t kSmallScenerySupportsColoured = 1u << 26;
constexpr uint32_t kSmallSceneryBlocksCentre = 1u << 27;

// The object's data: this fixed part, the name's string table, the 16-byte
// header of its scenery group (first byte 0xFF none), with flags bit 15 the
// frame list (bytes ended by 0xFF), then the image table.
struct SmallSceneryObjectData {
    uint16_t nameStringId;       // 0: set on load
    uint8_t imageBase[4];        // 2: set on load
    uint8_t flags[4];            // 6: kSmallScenery... bits
    uint8_t height;              // 10: z units
    uint8_t toolId;              // 11: not read here
    int16_t price;               // 12: whole currency units (x 10 into money)
    int16_t removalPrice;        // 14: whole currency units, may be negative
    uint8_t frameListOffset[4];  // 16: set on load, from the start of the data
    uint8_t frameShift;          // 20
    uint8_t reserved;            // 21
    uint16_t frameMask;          // 22
    uint16_t frameCount;         // 24
    uint8_t sceneryGroup;        // 26: set on load; 255 none
    uint8_t reserved2;           // 27

    uint32_t Flags() const { return LoadLe32(flags); }
    uint32_t ImageBase() const { return LoadLe32(imageBase); }
};
static_assert(sizeof(SmallSceneryObjectData) == 28);
static_assert(offsetof(SmallSceneryObjectData, flags) == 6);
static_assert(offsetof(SmallSceneryObjectData, height) == 10);
static_assert(offsetof(SmallSceneryObjectData, removalPrice) == 14);
constexpr uint32_t kSmallSceneryObjectMinImages = 4;

// The object loaded in a slot; null for an empty or invalid slot.
const SmallSceneryObjectData* SmallSceneryObjectOf(int slot);
// Its frame list entry, 0 past the list.
uint8_t SmallSceneryFrame(const SmallSceneryObjectData& object, int index);

// Object-type handlers of type 1.
void SmallSceneryObjectLoad(uint8_t* data, uint32_t length, int slot);
void SmallSceneryObjectUnload(uint8_t* data, uint32_t length, int slot);
bool SmallSceneryObjectValidate(uint8_t* data, uint32_t length);
void SmallSceneryObjectPaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text,
                                    char* buffer, size_t capacity);

// Of the small scenery object loaded in a slot: its height (z units) and its
// removal price (whole currency units, may be negative); 0 for an empty slot.
uint8_t SmallSceneryObjectHeight(int slot);
int16_t SmallSceneryObjectRemovalPrice(int slot);

// ---- The element -----------------------------------------------------------------
// Byte 0 bits 6-7 the quadrant; byte 4 the slot; byte 5 the age; byte 6 bits
// 0-4 the primary colour, bit 5 raised; byte 7 bits 0-4 the secondary colour.
constexpr uint8_t kSmallSceneryRaised = 0x20;
constexpr int kMapAnimationSmallScenery = 2;
constexpr uint8_t kSmallSceneryElementType = 3 << 2;
inline uint8_t SmallSceneryQuadrant(const MapElement& e) { return e.typeAndDirection >> 6; }
inline uint8_t SmallScenerySlot(const MapElement& e) { return e.data[0]; }
inline uint8_t SmallSceneryAgeOf(const MapElement& e) { return e.data[1]; }
inline uint8_t SmallSceneryPrimary(const MapElement& e) { return e.data[2] & 0x1F; }
inline uint8_t SmallScenerySecondary(const MapElement& e) { return e.data[3] & 0x1F; }
inline bool SmallSceneryIsRaised(const MapElement& e) { return (e.data[2] & kSmallSceneryRaised) != 0; }

// The occupied quarters of an item of these flags at a quadrant and direction.
uint8_t SmallSceneryQuarters(uint32_t flags, int quadrant, int direction);

// The element the last scenery placement (small, wall or large) inserted.
extern MapElement* g_pSceneryLastPlaced;
// The clearance flags of the last small scenery placement (above ground, underground).
extern uint8_t g_bSceneryLastClearance;

// ---- Commands ----------------------------------------------------------------------
// 14: remove the small scenery item at a base height.
void SmallSceneryRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t baseHeight, int32_t slot,
                        int32_t elementByte0, int32_t, int32_t* cost, int32_t*, int32_t*);
// 15: place an item; placement = quadrant | direction << 8, colours = primary | secondary << 8.
void SmallSceneryPlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t slot, int32_t placement,
                       int32_t colours, int32_t* cost, int32_t*, int32_t*);

// Sets the colours (255 keeps one); false without an element.
bool SmallScenerySetColours(int32_t x, int32_t y, MapElement* element, uint8_t primary, uint8_t secondary);

// One ageing step of a small scenery element (the surface update visits it).
void SmallSceneryAge(int32_t x, int32_t y, MapElement* element);
int SmallSceneryAnimate(int32_t x, int32_t y, int32_t baseHeight); // tile animation kind 2

// ---- Scenery ids, the invented bitmap and the tabs ---------------------------------
constexpr uint16_t kSceneryIdSmallBase = 0;
constexpr uint16_t kSceneryIdPathAdditionBase = 256;
constexpr uint16_t kSceneryIdWallBase = 512;
constexpr uint16_t kSceneryIdLargeBase = 768;
constexpr uint16_t kSceneryIdBannerBase = 1024;
constexpr uint16_t kSceneryIdNone = 0xFFFF;
constexpr int kSceneryTabCount = 20;
constexpr int kSceneryTabMisc = 19;
constexpr int kSceneryTabCapacity = 128; // ids; a 129th cell holds the end mark

bool SceneryIsInvented(uint16_t id);
void SceneryMarkAllInvented(); // every scenery item invented (the editors show everything)
void SceneryTabsBuild();
void SceneryTabsRefresh();     // the same, for start-up, loads, the editors, options and research
// A tab's list: up to 128 ids ended by kSceneryIdNone.
const uint16_t* SceneryTab(int tab);
