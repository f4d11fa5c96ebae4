// Large scenery and scenery groups: the large scenery object (type 2) with
// its tile list and sign text block, the element of type 6, the place (43)
// and remove (44) commands, colours, highlighting and the tile animation;
// the scenery group object (type 7) and its items.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/base/game_command.h"
#include "core/byte_order.h"
#include "core/world/map_element.h"

struct DrawTarget;

// ---- Texts ---------------------------------------------------------------------------
constexpr uint16_t kTextLargeSceneryInWater = 1180;
constexpr uint16_t kTextLargeSceneryUnderground = 1033;
constexpr uint16_t kTextLargeSceneryPartlyUnderground = 895;

// ---- The large scenery object ---------------------------------------------------------
constexpr uint8_t kLargeSceneryFlag3dText = 0x04;
constexpr uint8_t kLargeSceneryFlagAnimated = 0x08;
constexpr uint8_t kLargeSceneryNoText = 255;
constexpr int kMapAnimationLargeScenery = 11;

// The fixed part of its data; then the string table, the 16-byte header of
// its scenery group (first byte 0xFF none), with 3D text the sign text
// block, the tile list and the image table (glyphs, 4 previews, 4 per piece).
struct LargeSceneryObjectData {
    uint16_t nameStringId;     // 0: set on load
    uint8_t imageBase[4];      // 2: first image of the item (after the glyphs); set on load
    uint8_t toolId;            // 6
    uint8_t flags;             // 7: kLargeSceneryFlag...
    int16_t price;             // 8: whole currency units
    int16_t removalPrice;      // 10
    uint8_t tileListOffset[4]; // 12: set on load
    uint8_t sceneryGroup;      // 16: set on load; 255 none
    uint8_t scrollMode;        // 17: 255 no text
    uint8_t signOffset[4];     // 18: set on load; 0xFFFFFFFF none
    uint8_t glyphImageBase[4]; // 22: set on load

    uint32_t ImageBase() const { return LoadLe32(imageBase); }
    uint32_t GlyphImageBase() const { return LoadLe32(glyphImageBase); }
    bool HasText() const { return scrollMode != kLargeSceneryNoText; }
};
static_assert(sizeof(LargeSceneryObjectData) == 26);
static_assert(offsetof(LargeSceneryObjectData, tileListOffset) == 12);
static_assert(offsetof(LargeSceneryObjectData, signOffset) == 18);

// One 9-byte entry of the tile list, ended by an x offset of -1.
struct LargeSceneryTile {
    int16_t x;           // world units
    int16_t y;
    int16_t z;           // height offset, world units
    uint8_t height;      // of the piece, world units
    uint16_t flags;      // bits 12-15 quarters, 8-11 wall edges, 5 no supports, 6 flat top
};
constexpr uint16_t kLargeSceneryTileNoSupports = 0x20;
constexpr uint16_t kLargeSceneryTileFlatTop = 0x40;
constexpr size_t kLargeSceneryTileEntrySize = 9;
constexpr int kLargeSceneryMaxPieces = 64; // piece numbers are 6 bits

// The sign text block of a 3D sign.
constexpr size_t kLargeScenerySignBlockSize = 1038;
struct LargeScenerySignGlyph {
    uint8_t image;
    uint8_t width;
    uint8_t height;
    uint8_t extra;
};
struct LargeScenerySign {
    int16_t offsetX[2];  // view direction 0, then 3
    int16_t offsetY[2];
    uint16_t maxWidth;
    uint16_t slope;      // vertical step per pixel of advance, 1/256
    uint8_t flags;       // bit 0 vertical, bit 1 two lines
    uint8_t glyphImageCount;
    LargeScenerySignGlyph glyphs[256];
};
constexpr uint8_t kLargeScenerySignVertical = 0x01;
constexpr uint8_t kLargeScenerySignTwoLines = 0x02;

const LargeSceneryObjectData* LargeSceneryObjectOf(int slot); // null when empty
int LargeSceneryPieceCount(const LargeSceneryObjectData& object);
bool LargeSceneryPiece(const LargeSceneryObjectData& object, int piece, LargeSceneryTile* tile);
bool LargeScenerySignOf(const LargeSceneryObjectData& object, LargeScenerySign* sign); // false without 3D text

// Object-type handlers of types 2 and 7.
void LargeSceneryObjectLoad(uint8_t* data, uint32_t length, int slot);
void LargeSceneryObjectUnload(uint8_t* data, uint32_t length, int slot);
bool LargeSceneryObjectValidate(uint8_t* data, uint32_t length);
void LargeSceneryObjectPaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text,
                                    char* buffer, size_t capacity);
void SceneryGroupObjectLoad(uint8_t* data, uint32_t length, int slot);
void SceneryGroupObjectUnload(uint8_t* data, uint32_t length, int slot);
bool SceneryGroupObjectValidate(uint8_t* data, uint32_t length);
void SceneryGroupObjectPaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text,
                                    char* buffer, size_t capacity);

// ---- The element -------------------------------------------------------------------------
constexpr uint8_t kLargeSceneryElementType = 6 << 2;
inline int LargeScenerySlot(const MapElement& e) { return e.data[0] | (e.data[1] & 3) << 8; }
inline int LargeSceneryPieceOf(const MapElement& e) { return e.data[1] >> 2; }
inline uint8_t LargeSceneryColour1(const MapElement& e) { return e.data[2] & 0x1F; }
inline uint8_t LargeSceneryColour2(const MapElement& e) { return e.data[3] & 0x1F; }
inline uint8_t LargeSceneryBanner(const MapElement& e)
{
    return static_cast<uint8_t>((e.typeAndDirection & 0xC0) | (e.data[2] & 0xE0) >> 2 | (e.data[3] & 0xE0) >> 5);
}

// A tile entry turned by the item's direction.
void LargeSceneryRotate(int32_t dx, int32_t dy, int direction, int32_t* rx, int32_t* ry);

// ---- Commands and operations ---------------------------------------------------------------
// 43: place a large scenery item; z in units (0 on the land), colours = colour1 | colour2 << 8.
void LargeSceneryPlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t slot, int32_t direction,
                       int32_t colours, int32_t* cost, int32_t*, int32_t*);
// 44: remove a large scenery item by one of its pieces.
void LargeSceneryRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t baseHeight, int32_t piece,
                        int32_t direction, int32_t, int32_t* cost, int32_t*, int32_t*);

bool LargeScenerySetColours(int32_t x, int32_t y, MapElement* element, uint8_t colour1, uint8_t colour2);
// From any piece, the element of piece 0 at the item's origin; null when none.
MapElement* LargeSceneryFindFirstPiece(int32_t x, int32_t y, MapElement* element);
// Puts every piece of the item into the placement preview list (after
// emptying it and setting its mode to 4, unless appending).
void LargeSceneryHighlight(MapElement* element, int32_t x, int32_t y, bool append);

int LargeSceneryAnimate(int32_t x, int32_t y, int32_t baseHeight); // tile animation kind 11

// ---- Scenery groups ---------------------------------------------------------------------------
constexpr int kSceneryGroupSlots = 19;
constexpr int kSceneryGroupItemCapacity = 128;
// The group's data: name, image, 128 item words, item and entry counts
// (264 bytes), then its priority byte; the string table follows.
constexpr size_t kSceneryGroupPriorityOffset = 264;
constexpr size_t kSceneryGroupFixedSize = 265;
// The items of a loaded scenery group (object type 7): each a scenery id,
// the object's slot plus its type's base (0 small scenery, 256 path
// additions, 512 walls, 768 large scenery, 1024 banners).
int SceneryGroupItemCount(int slot); // 0 when the slot is empty
uint16_t SceneryGroupItem(int slot, int index);
uint8_t SceneryGroupPriority(int slot); // the scenery picker lists lower values first; 0 when empty
