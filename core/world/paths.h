// Footpaths and queue lines: the path element's bytes, the footpath and path
// addition objects, connecting paths to their neighbours and chaining queues
// to ride stations, the three path commands, the wide-flag sweep and the
// queue banner animation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/base/game_command.h"
#include "core/world/map_element.h"

struct DrawTarget;

// ---- The path element -----------------------------------------------------------------
// Byte 0: bit 0 queue line, bit 1 wide, bits 6-7 queue banner direction.
// Byte 1: bit 5 the addition is broken. Byte 4 (data[0]): bits 0-1 slope
// direction, bit 2 sloped, bit 3 queue banner, bits 4-7 path object slot.
// Byte 5 (data[1]): bits 0-3 addition slot + 1, bits 4-6 station, bit 7
// ghost addition. Byte 6 (data[2]): edges (0-3) and corners (4-7). Byte 7
// (data[3]): the queue's ride, or a plain path's addition status.
constexpr uint8_t kPathFlagQueue = 0x01;         // byte 0
constexpr uint8_t kPathFlagWide = 0x02;          // byte 0
constexpr uint8_t kPathFlagAdditionBroken = 0x20; // byte 1
constexpr uint8_t kPathSloped = 0x04;            // byte 4
constexpr uint8_t kPathQueueBanner = 0x08;       // byte 4
constexpr uint8_t kPathAdditionGhost = 0x80;     // byte 5
constexpr uint8_t kPathRideNone = 255;
constexpr int kPathQueueBannerAnimation = 1;      // tile animation kind

// ---- Objects (types 5 and 6) ------------------------------------------------------------

constexpr int kPathObjectSlots = 16;
constexpr int kPathAdditionObjectSlots = 15;
constexpr uint8_t kPathObjectSupportBoxes = 0;
constexpr uint8_t kPathObjectSupportPoles = 1;
constexpr uint8_t kPathObjectFlagPoleFeet = 0x01;   // pole supports stand on a foot on sloped land
constexpr uint8_t kPathObjectFlagCornerPosts = 0x02; // filled corners hide posts; surface drawn over decks
constexpr uint8_t kPathObjectFlagEditorOnly = 0x04;  // offered only in the scenario editor
constexpr uint32_t kPathObjectImageCount = 168;       // 109 path images, then 59 of decks and supports
constexpr uint32_t kPathSecondImageOffset = 109;

constexpr uint16_t kPathAdditionFlagStatus = 0x0001;   // placing it sets the path's addition status to 255
constexpr uint16_t kPathAdditionFlagJets = 0x0010;     // a jumping-jet fountain (may stand on a junction)
constexpr uint16_t kPathAdditionFlagSnowJets = 0x0020; // a snow-jet fountain (may stand on a junction)
constexpr uint16_t kPathAdditionFlagNoQueue = 0x0040;
constexpr uint16_t kPathAdditionFlagNoSlope = 0x0080;
constexpr uint16_t kPathAdditionFlagQueueOnly = 0x0100;
constexpr uint32_t kPathAdditionObjectImageCount = 13; // the preview, then up to 12 by draw type

// Fixed parts of the two object types, laid out as in the object file; the
// name's string table and the image table follow (for path additions the
// 16-byte header of their scenery group comes between).
struct PathObjectData {
    uint16_t nameStringId;      // 0: set on load
    uint8_t imageBase[4];       // 2: set on load
    uint8_t secondImageBase[4]; // 6: image base + 109, set on load
    uint8_t supportType;        // 10: kPathObjectSupport...
    uint8_t flags;              // 11: kPathObjectFlag...
    uint8_t scrollingMode;      // 12: base mode of the queue banner's text
    uint8_t reserved;           // 13
};
static_assert(sizeof(PathObjectData) == 14);

struct PathAdditionObjectData {
    uint16_t nameStringId;      // 0: set on load
    uint8_t imageBase[4];       // 2: set on load
    uint16_t flags;             // 6: kPathAdditionFlag...
    uint8_t drawType;           // 8: 0 posts, 1 items with a status, 2 long items, 3 corner pieces
    uint8_t extra;              // 9
    uint16_t price;             // 10: tenths of the currency unit; 0 is invalid
    uint8_t sceneryGroup;       // 12: slot of its scenery group, 255 none; set on load
    uint8_t reserved;           // 13
};
static_assert(sizeof(PathAdditionObjectData) == 14);

// What the commands and painters read of the loaded objects, by slot.
struct PathObject {
    bool loaded;
    uint16_t nameStringId;
    uint32_t imageBase;
    uint32_t secondImageBase;
    uint8_t supportType;
    uint8_t flags;
    uint8_t scrollingMode;
};
struct PathAdditionObject {
    bool loaded;
    uint16_t nameStringId;
    uint32_t imageBase;
    uint16_t flags;
    uint8_t drawType;
    uint16_t price;
    uint8_t sceneryGroupSlot;
};
extern PathObject g_aPathObjects[kPathObjectSlots];
extern PathAdditionObject g_aPathAdditionObjects[kPathAdditionObjectSlots];
extern uint8_t g_uPathSelectedType; // the footpath slot the path tool places and park entrances show

// The object-type handlers (object_slots_handlers.cpp lists them).
void PathObjectLoad(uint8_t* data, uint32_t length, int slot);
void PathObjectUnload(uint8_t* data, uint32_t length, int slot);
bool PathObjectValidate(uint8_t* data, uint32_t length);
void PathObjectPaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text,
                            char* buffer, size_t capacity);
void PathAdditionObjectLoad(uint8_t* data, uint32_t length, int slot);
void PathAdditionObjectUnload(uint8_t* data, uint32_t length, int slot);
bool PathAdditionObjectValidate(uint8_t* data, uint32_t length);
void PathAdditionObjectPaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text,
                                    char* buffer, size_t capacity);

// Flags of the path addition object loaded in a slot (0-14; 0 for an empty slot).
uint16_t PathAdditionObjectFlags(int slot);
// The flags of a footpath element's addition; 0 without one, or while it is
// broken or a ghost.
uint16_t PathElementAdditionFlags(const MapElement& path);

// ---- Linking ------------------------------------------------------------------------------
// An operation that changes paths, ride entrances or flat-ride track next to
// paths empties the touched-rides list, lets PathConnectEdges and
// PathUnlinkNeighbours collect the rides whose queues they touched, and ends
// with PathRelinkTouchedRideQueues.

constexpr int kPathTouchedRidesCapacity = 64;
void PathTouchedRidesReset();
void PathTouchedRidesPush(int ride); // a ride listed already, or a full list, is left alone
int PathTouchedRidesCount();
void PathRelinkTouchedRideQueues();

// Writes ride and station into the queue lines reached from start walking in
// direction; ride 255 unlinks.
void PathChainRideQueue(MapElement* start, int32_t x, int32_t y, int ride, int station, int direction);
void PathUnlinkQueueChain(MapElement* element, int32_t x, int32_t y);
// From the entrance at (x, y, z) (z a base height): the outermost queue tile
// of its queue, when there is one, replaces x, y and z.
void PathFindQueueEnd(int32_t* x, int32_t* y, int32_t* z);
// Connects a path, flat-ride track or entrance element to its neighbours.
void PathConnectEdges(MapElement* element, int32_t x, int32_t y, GameCommandFlags flags);
// Takes the connections of the neighbouring paths away from an element that is about to go.
void PathUnlinkNeighbours(int32_t x, int32_t y, MapElement* element);
// Height in z units of a point on a path above its base (0-15 on slopes).
int PathGetSlopeHeight(int32_t x, int32_t y, uint8_t pathByte4);
// The first direction from first on whose neighbour stands a plain flat path
// at z (z units); 255 when none.
int PathFindAdjacentFlatPath(int32_t x, int32_t y, int32_t z, int first);

// ---- Commands -------------------------------------------------------------------------------

// 17: place a path or queue (or change the one there).
void PathPlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t type, int32_t slope, int32_t addition,
               int32_t* cost, int32_t*, int32_t*);
// 18: place a path with explicit edges.
void PathPlaceWithEdges(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t type, int32_t shape, int32_t,
                        int32_t* cost, int32_t*, int32_t*);
// 19: remove a path.
void PathRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t, int32_t, int32_t, int32_t* cost,
                int32_t*, int32_t*);

constexpr int32_t kPathLastQueueNone = 0xFFFF;
struct PathCommandState {
    int32_t additionPrice;   // price of the addition the last command 17 placed or changed
    uint8_t clearanceFlags;  // g_bClearanceFlags of the last placement
    int32_t lastQueueX;      // the last queue tile placed, kPathLastQueueNone when none
    int32_t lastQueueY;
    int32_t lastQueueZ;      // base height x 16
};
extern PathCommandState g_PathCommand;
void PathForgetLastQueue();

// ---- Per tick ----------------------------------------------------------------------------------

void PathWideFlagsSweep(); // once per simulation tick
void PathWideFlagsSweepReset(); // the sweep starts again at (0, 0)
void PathUpdateWideFlags(int32_t x, int32_t y);
int PathQueueBannerAnimate(int32_t x, int32_t y, int32_t baseHeight); // tile animation kind 1

// ---- Inline accessors -----------------------------------------------------------------------------

inline bool PathIsQueue(const MapElement& path) { return (path.typeAndDirection & kPathFlagQueue) != 0; }
inline bool PathIsSloped(const MapElement& path) { return (path.data[0] & kPathSloped) != 0; }
inline uint8_t PathSlopeDirection(const MapElement& path) { return path.data[0] & 0x03; }
inline uint8_t PathObjectSlot(const MapElement& path) { return path.data[0] >> 4; }
inline uint8_t PathEdges(const MapElement& path) { return path.data[2] & 0x0F; }
inline uint8_t PathAddition(const MapElement& path) { return path.data[1] & 0x0F; }
inline bool PathIsPlainFlat(const MapElement& path)
{
    return path.GetType() == MapElementType::Footpath && !PathIsQueue(path) && !PathIsSloped(path);
}
// The land's 5-bit slope as the slope byte of a path lying on it (4 + the
// direction it rises to; 8: unsuitable).
inline uint8_t PathSlopeOfLand(uint8_t landSlope)
{
    switch (landSlope & 0x1F) {
    case 0: return 0;
    case 3: return 6;
    case 6: return 7;
    case 9: return 5;
    case 12: return 4;
    default: return 8;
    }
}
// Edge height of a path towards direction d (base height units).
inline int PathEdgeHeight(const MapElement& path, int d)
{
    return path.baseHeight + (PathIsSloped(path) && PathSlopeDirection(path) == d ? 2 : 0);
}
