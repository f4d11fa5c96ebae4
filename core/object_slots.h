// The slots that hold the park's loaded objects: 721 in all, numbered per
// object type and also overall in type order. Map elements, rides and
// research entries name objects by type and slot.
#pragma once

#include <cstdint>

#include "core/object_header.h"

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

// The loaded data of a slot; null when empty or out of range.
inline uint8_t* ObjectSlotData(int type, int slot)
{
    if (type < 0 || type >= kObjectTypeCount || slot < 0 || slot >= kObjectSlotCounts[type])
        return nullptr;
    return g_apObjectData[ObjectSlotBase(type) + slot];
}

// The name text id of the object loaded in that slot; 0 when the slot is empty.
uint16_t ObjectGetNameStringId(int type, int slot);

// The first loaded slot of the header's type whose header matches.
bool ObjectFindLoaded(const ObjectHeader* header, int* type, int* slot);

// Loads the member objects a scenery group lists, so that inventing the
// group makes them available.
void SceneryGroupLoadMembers(int slot);

// The built-in list of objects every park needs, ended by a header whose
// flags byte is 255.
const ObjectHeader* ObjectAlwaysRequiredList();
