// Walls: thin scenery on one edge of a tile (fences, hedges, glass, doors
// across track, scrolling signs). The wall object (type 3) with its
// handlers, the element of type 5, the place (41) and remove (42) commands,
// the operations other builders call and the two tile animations.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/base/game_command.h"
#include "core/byte_order.h"
#include "core/world/map_element.h"

struct DrawTarget;

// ---- Texts ---------------------------------------------------------------------------
constexpr uint16_t kTextWallUnderWater = 1180;
constexpr uint16_t kTextWallTooLow = 1033;
constexpr uint16_t kTextWallCannotSlope = 3135;

// ---- The object -----------------------------------------------------------------------
constexpr uint8_t kWallFlagPrimary = 0x01;
constexpr uint8_t kWallFlagGlass = 0x02;
constexpr uint8_t kWallFlagNoSlope = 0x04;
constexpr uint8_t kWallFlagSecondSet = 0x08;  // view directions 1 and 2 use the images 6 further on
constexpr uint8_t kWallFlagDoor = 0x10;
constexpr uint8_t kWallFlagLongDoor = 0x20;   // the long closing sequence
constexpr uint8_t kWallFlagSecondary = 0x40;
constexpr uint8_t kWallFlagTertiary = 0x80;
constexpr uint8_t kWallFlag2Animated = 0x10;  // 8 frames of 2 images
constexpr uint8_t kWallNoText = 255;
constexpr int kMapAnimationWallDoor = 12;
constexpr int kMapAnimationWallScroll = 13;

// Fixed part; then the string table, the 16-byte header of its scenery
// group (first byte 0xFF none) and the image table.
struct WallObjectData {
    uint16_t nameStringId;   // 0: set on load
    uint8_t imageBase[4];    // 2: set on load
    uint8_t toolId;          // 6
    uint8_t flags;           // 7: kWallFlag...
    uint8_t height;          // 8: steps of 8 units
    uint8_t flags2;          // 9: kWallFlag2Animated
    int16_t price;           // 10: whole currency units
    uint8_t sceneryGroup;    // 12: set on load; 255 none
    uint8_t scrollMode;      // 13: 255 no text

    uint32_t ImageBase() const { return LoadLe32(imageBase); }
    bool HasText() const { return scrollMode != kWallNoText; }
};
static_assert(sizeof(WallObjectData) == 14);
static_assert(offsetof(WallObjectData, price) == 10);
static_assert(offsetof(WallObjectData, scrollMode) == 13);

const WallObjectData* WallObjectOf(int slot); // null when empty
uint32_t WallObjectMinImages(const WallObjectData& object);

// Object-type handlers of type 3.
void WallObjectLoad(uint8_t* data, uint32_t length, int slot);
void WallObjectUnload(uint8_t* data, uint32_t length, int slot);
bool WallObjectValidate(uint8_t* data, uint32_t length);
void WallObjectPaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text,
                            char* buffer, size_t capacity);

// ---- The element ------------------------------------------------------------------------
constexpr uint8_t kWallElementType = 5 << 2;
constexpr uint8_t kWallSlopeBits = 0xC0;        // byte 0
constexpr uint8_t kWallDoorAcrossTrack = 0x04;  // byte 7
inline uint8_t WallEdge(const MapElement& e) { return e.typeAndDirection & 3; }
inline uint8_t WallSlot(const MapElement& e) { return e.data[0]; }
inline uint8_t WallColour1(const MapElement& e) { return e.data[2] & 0x1F; }
inline uint8_t WallColour2(const MapElement& e)
{
    return static_cast<uint8_t>(e.data[2] >> 5 | (e.flags & 0x60) >> 2);
}
inline uint8_t WallDoorFrame(const MapElement& e) { return (e.data[3] >> 3) & 0x0F; }

// The slope table: by edge and surface slope, bit 0 raises the wall 16 units
// and bits 6-7 are the element's slope bits.
extern const uint8_t kWallSlopeTable[4][32];
// Door image offsets by view edge and byte 7 >> 3.
extern const uint8_t kWallDoorImageOffsets[4][32];

// How a wall on an edge meets a track element that shares its heights.
enum class WallTrackMeeting : uint8_t {
    Free,    // the piece leaves that edge open
    Door,    // a door may stand across the track there
    Blocked,
};
// The one place the wall code asks about track pieces.
WallTrackMeeting WallMeetsTrack(const MapElement& track, int edge, int wallBase, bool door);

// ---- Commands and operations ---------------------------------------------------------------
// 41: place a wall; z in units (0: on the land), colours = c1 | c2 << 8 | c3 << 16.
void WallPlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t slot, int32_t edge, int32_t colours,
               int32_t* cost, int32_t*, int32_t*);
// 42: remove the wall on an edge at a base height.
void WallRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t edge, int32_t baseHeight, int32_t, int32_t,
                int32_t* cost, int32_t*, int32_t*);

// A wall that is not a preview stands on the edge with base < zHigh and clearance > zLow (steps).
bool WallExistsAt(int32_t x, int32_t y, int32_t zLow, int32_t zHigh, int edge);
int WallSetColours(int32_t x, int32_t y, MapElement* element, uint8_t colour1, uint8_t colour2, uint8_t colour3);
// Removes every wall of the tile whose clearance is above z / 8 and whose
// base is below (z + height) / 8 (z and height in z units).
void WallsRemoveInHeightRange(int32_t x, int32_t y, int32_t z, int32_t height);
void WallsRemoveAround(int32_t x, int32_t y, int32_t z); // height 48
// Removes the walls on an edge whose base is below zHigh and clearance above zLow (steps).
void WallsRemoveAtEdge(int32_t x, int32_t y, int32_t zLow, int32_t zHigh, int edge);

int WallAnimateDoors(int32_t x, int32_t y, int32_t baseHeight);  // tile animation kind 12
// A car of a train moving from one tile to the next at height z (units) swings
// the doors across the track on the edge it crosses: a door that stands shut
// opens for the cars, and the last car of the train closes it behind the
// train (an open door starts closing; one it finds shut swings closed).
void WallDoorsVehicleCrossing(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t z, bool lastCar);
int WallAnimateScroll(int32_t x, int32_t y, int32_t baseHeight); // tile animation kind 13
// The frame after f in a door's sequence (the long sequence runs 13 and 14).
uint8_t WallDoorNextFrame(uint8_t frame, bool longSequence);
