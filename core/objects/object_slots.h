// The slots that hold the park's loaded objects: 721 in all, numbered per
// object type and also overall in type order. Map elements, rides and
// research entries name objects by type and slot. Also the table of
// object-type handlers with its four dispatchers, fixing up and unloading all
// slots, user-made objects packed into park files, and the object list chunk.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/objects/object_header.h"

struct CoreFileStream;
struct DrawTarget;
struct ObjectCursor;

constexpr int kObjectTypeCount = 11;
constexpr int kObjectTypeRide = 0;
constexpr int kObjectTypeSmallScenery = 1;
constexpr int kObjectTypeLargeScenery = 2;
constexpr int kObjectTypeWall = 3;
constexpr int kObjectTypeBanner = 4;
constexpr int kObjectTypeFootpath = 5;
constexpr int kObjectTypePathAddition = 6;
constexpr int kObjectTypeSceneryGroup = 7;
constexpr int kObjectTypeParkEntrance = 8;
constexpr int kObjectTypeWater = 9;
constexpr int kObjectTypeScenarioText = 10;

constexpr uint16_t kObjectSlotCounts[kObjectTypeCount] = {128, 252, 128, 128, 32, 16, 15, 19, 1, 1, 1};
constexpr uint8_t kObjectStringCounts[kObjectTypeCount] = {3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3};
constexpr int kObjectSlotTotal = 721;
constexpr uint16_t kObjectStringIdFirst = 3509;
// Chunk encoding of a packed object, by type.
constexpr uint8_t kObjectPackEncodings[kObjectTypeCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3};
// Bit base of a type in the invented-scenery bitmap; -1 none.
constexpr int16_t kObjectInventedBitBase[kObjectTypeCount] = {-1, 0, 768, 512, 1024, -1, 256, -1, -1, -1, -1};
constexpr size_t kObjectListSize = kObjectSlotTotal * sizeof(ObjectHeader);
static_assert(kObjectListSize == 11536);
constexpr int kObjectReadsPerListStep = 24; // what the park loaders pass to ObjectListLoadStep

// Overall number of slot 0 of a type.
constexpr int ObjectSlotBase(int type)
{
    int base = 0;
    for (int t = 0; t < type && t < kObjectTypeCount; ++t)
        base += kObjectSlotCounts[t];
    return base;
}
static_assert(ObjectSlotBase(kObjectTypeCount) == kObjectSlotTotal);

// The fixed text id of string s of the object in a slot (string 0 is its name).
constexpr uint16_t ObjectStringId(int type, int slot, int string)
{
    int id = kObjectStringIdFirst;
    for (int t = 0; t < type && t < kObjectTypeCount; ++t)
        id += kObjectSlotCounts[t] * kObjectStringCounts[t];
    return static_cast<uint16_t>(id + slot * kObjectStringCounts[type] + string);
}
static_assert(ObjectStringId(kObjectTypeScenarioText, 0, 2) == 4487);

struct ObjectSlot {
    ObjectHeader header;    // as read from the object's file; kept after an unload
    uint32_t length;        // bytes of decoded data
};

// By overall slot number: the loaded data (null = empty slot) and the record.
extern uint8_t* g_apObjectData[kObjectSlotTotal];
extern ObjectSlot g_aObjectSlots[kObjectSlotTotal];

extern uint8_t g_aObjectUsage[kObjectSlotTotal];    // owned by the object selection

inline bool ObjectSlotIsValid(int type, int slot)
{
    return type >= 0 && type < kObjectTypeCount && slot >= 0 && slot < kObjectSlotCounts[type];
}
// The loaded data of a slot; null when empty or out of range.
inline uint8_t* ObjectSlotData(int type, int slot)
{
    if (!ObjectSlotIsValid(type, slot))
        return nullptr;
    return g_apObjectData[ObjectSlotBase(type) + slot];
}
// Its decoded length; 0 when empty.
inline uint32_t ObjectSlotLength(int type, int slot)
{
    return ObjectSlotData(type, slot) != nullptr ? g_aObjectSlots[ObjectSlotBase(type) + slot].length : 0;
}

// The name text id of the object loaded in that slot; 0 when the slot is empty.
uint16_t ObjectGetNameStringId(int type, int slot);

// The first loaded slot of the header's type whose header matches.
bool ObjectFindLoaded(const ObjectHeader* header, int* type, int* slot);
// Reads the 16-byte header of the scenery group an object names and moves the
// cursor past it: the group's slot when that group is loaded, else 255 (also
// for the "none" header of 0xFF bytes). A header past the data fails the cursor.
uint8_t ObjectSceneryGroupRead(ObjectCursor* cursor);

// Loads the member objects a scenery group lists, so that inventing the
// group makes them available.
void SceneryGroupLoadMembers(int slot);

// The built-in list of objects every park needs, ended by a header whose
// flags byte is 255.
const ObjectHeader* ObjectAlwaysRequiredList();

// --- Handlers ------------------------------------------------------------------------------
// Every handler gets the object's data and its decoded length, and reads its
// tables through an ObjectCursor bounded by that length.
struct ObjectTypeHandlers {
    void (*load)(uint8_t* data, uint32_t length, int slot);
    void (*unload)(uint8_t* data, uint32_t length, int slot);
    bool (*validate)(uint8_t* data, uint32_t length);
    void (*paintPreview)(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text, char* buffer,
                         size_t capacity);
};

// Dispatchers: a type outside 0-10 does nothing (validates as false).
void ObjectTypeLoad(uint8_t* data, uint32_t length, int type, int slot);
void ObjectTypeUnload(uint8_t* data, uint32_t length, int type, int slot);
bool ObjectTypeValidate(uint8_t* data, uint32_t length, int type);
void ObjectTypePaintPreview(uint8_t* data, uint32_t length, int type, int x, int y, DrawTarget* target, bool text,
                            char* buffer, size_t capacity);
// Whether the type is one of the object types (0-10), each with its handlers.
bool ObjectTypeIsSupported(int type);

// --- Slots as a whole -------------------------------------------------------------------------
void ObjectsReset();        // start-up: every slot empty, image counter 62,125
// The slots and the object index point into the memory manager's blocks:
// from the first object kept there on, ObjectsReset runs whenever those
// blocks all go (the memory manager's release hook), whoever frees them.
void ObjectsWatchMemory();
void ObjectsReloadAll();    // fixes up every loaded object again, in slot order
void ObjectsUnloadAll();
void ObjectUnload(const ObjectHeader& header);
// Unloads the object of one slot (its unload handler, its images, its data).
void ObjectSlotUnload(int type, int slot);
// Stores a freshly read object in a slot (the slot record, the invented-scenery
// bit, the scenery group copy); the data block passes to the slot.
void ObjectSlotStore(int type, int slot, const ObjectHeader& header, uint8_t* data, uint32_t length);
// The first empty slot of the type, or -1.
int ObjectFirstFreeSlot(int type);

// --- Park files ---------------------------------------------------------------------------------
int ObjectsCountPacked();
void ObjectsWritePacked(CoreFileStream* stream);
void ObjectWritePacked(CoreFileStream* stream, const ObjectHeader& header);
void ObjectListWrite();                 // one chunk of 11,536 bytes to g_ParkChunk.stream
int ObjectListRead();                   // the number of objects listed, or -1
int ObjectListLoadStep(int count);      // the number loaded, or -1 on a failed load
// What ObjectListLoadStep would meet over a whole list (kObjectSlotTotal
// headers), loading nothing: 0 when every listed object is of its slot's type
// and ObjectCheckLoadable passes it (packed: the sound objects the park file
// packs), else -1 (not found) or -2 (damaged, or in a slot of another type),
// the object's name in g_ObjectLoad.errorName.
int ObjectListCheck(const ObjectHeader* list, const ObjectHeader* packed, int packedCount);

// --- Data of the types with handlers -----------------------------------------------------------
// Byte places within each type's data; the tables follow the fixed part.

// Banner (type 4): fixed part, the name's string table, the 16-byte header of
// its scenery group (0xFF first byte = none), the image table (2 per edge).
struct BannerObjectData {
    uint16_t nameStringId;   // 0: set on load
    uint8_t imageBase[4];    // 2: 32-bit first image id, set on load
    uint8_t scrollModeBase;  // 6
    uint8_t flags;           // 7: kBannerObjectFlagColour (core/banner.h)
    int16_t price;           // 8: tenths of the currency unit
    uint8_t sceneryGroup;    // 10: slot of the scenery group, 255 none; set on load
    uint8_t reserved;        // 11
};
static_assert(sizeof(BannerObjectData) == 12);
constexpr uint32_t kBannerObjectImageCount = 8;

// Water (type 9): fixed part, the name's string table, the image table:
// base the palette of the water range, base + 1 the sparkle colours,
// base + 4 the colours of the chasing lights.
struct WaterObjectData {
    uint16_t nameStringId;   // 0
    uint8_t imageBase[4];    // 2
    uint8_t imageBase1[4];   // 6: base + 1
    uint8_t imageBase4[4];   // 10: base + 4
    uint16_t flags;          // 14: kWaterObjectFlagBirds (core/water.h)
};
static_assert(sizeof(WaterObjectData) == 16);
constexpr uint32_t kWaterObjectImageCount = 5;

// Park entrance (type 8): fixed part, the name's string table, 12 images
// (per view v: the arch at 3v, the two sides at 3v + 1 and 3v + 2).
struct ParkEntranceObjectData {
    uint16_t nameStringId;   // 0
    uint8_t imageBase[4];    // 2
    uint8_t scrollMode;      // 6: 255 no sign
    uint8_t signHeight;      // 7
};
static_assert(sizeof(ParkEntranceObjectData) == 8);
constexpr uint32_t kParkEntranceObjectImageCount = 12;

// Scenario text (type 10): fixed part, then three string tables: scenario
// name, park name, scenario details. No images.
struct ScenarioTextObjectData {
    uint16_t stringIds[3];   // 0: set on load
    uint8_t scratch[2];      // 6: cleared on load
};
static_assert(sizeof(ScenarioTextObjectData) == 8);

// The handler rows of the types built so far (object_slots_handlers.cpp;
// ride objects in core/rides/ride_objects.cpp).
extern const ObjectTypeHandlers kObjectHandlersRide;
extern const ObjectTypeHandlers kObjectHandlersBanner;
extern const ObjectTypeHandlers kObjectHandlersFootpath;     // core/world/paths.h holds their data
extern const ObjectTypeHandlers kObjectHandlersPathAddition;
extern const ObjectTypeHandlers kObjectHandlersParkEntrance;
extern const ObjectTypeHandlers kObjectHandlersWater;
extern const ObjectTypeHandlers kObjectHandlersScenarioText;
extern const ObjectTypeHandlers kObjectHandlersSmallScenery;
extern const ObjectTypeHandlers kObjectHandlersLargeScenery;
extern const ObjectTypeHandlers kObjectHandlersWall;
extern const ObjectTypeHandlers kObjectHandlersSceneryGroup;
