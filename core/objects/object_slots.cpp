// Object slots, the handler table, fixing up and unloading, packed objects
// and the object list of park files.
//
//   1. Slots
//   2. Handler table and dispatchers
//   3. Reset, fix-up, unload
//   4. Park files
#include "core/objects/object_slots.h"

#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/draw_seam.h"
#include "core/base/facade_calls.h"
#include "core/base/file_system.h"
#include "core/base/park_chunks.h"
#include "core/objects/objects.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/text/text.h"

// Keeps loaded objects in one flat array indexed by overall slot number, with parallel arrays for
// their headers, lengths and image ranges. ObjectSlotStore puts a data block in a slot, the type's
// load handler fixes it up and hands out image ids, and ObjectSlotUnload undoes both. A null data
// pointer is what marks a slot empty; the header beside it may be left over from an earlier
// object. For park files, ObjectListWrite saves the headers by slot position, ObjectListRead
// empties the slots and reads such a list back, and repeated ObjectListLoadStep calls then load
// the objects into the same slots.
uint8_t* g_apObjectData[kObjectSlotTotal];
ObjectSlot g_aObjectSlots[kObjectSlotTotal];
uint8_t g_aObjectUsage[kObjectSlotTotal];

namespace {

constexpr int kSceneryGroupSlots = kObjectSlotCounts[kObjectTypeSceneryGroup];

// The scenery group handler rewrites its data; packing writes this copy as read.
uint8_t* s_apSceneryGroupCopy[kSceneryGroupSlots];

// The images each slot's object took at its last fix-up, so that an unload
// can take them out of the sprite table before the data goes.
uint32_t s_aSlotImageFirst[kObjectSlotTotal];
// Together with the first id this gives a half-open range; a count of 0 means there is nothing to
// clear at unload.
uint32_t s_aSlotImageCount[kObjectSlotTotal];

// Filled by ObjectListRead and worked through by ObjectListLoadStep, so it has to last between
// those calls.
ObjectHeader s_aObjectList[kObjectSlotTotal];
// Next record to load. At kObjectSlotTotal no list is pending, and ObjectListLoadStep returns 0 at
// once.
int s_iObjectListCursor = kObjectSlotTotal;

// Takes the pointer by reference so the caller's own variable becomes null, which for a slot's
// data also marks the slot empty. The pointer is cleared even when there is no memory manager left
// to free it.
void FreeBlock(uint8_t*& block)
{
    if (block != nullptr && g_pMemoryManager != nullptr)
        g_pMemoryManager->Free(block);
    block = nullptr;
}

// Only a record with all 16 bytes at 0xFF counts as empty, which is the filler ObjectListWrite
// uses for an empty slot.
bool IsEmptyRecord(const ObjectHeader& header)
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&header);
    for (size_t i = 0; i < sizeof header; i++)
        if (bytes[i] != 0xFF)
            return false;
    return true;
}

// The type of an overall slot number.
int SlotType(int index)
{
    // Finds the first type whose successor starts above the index. Index 508 is not below
    // ObjectSlotBase(3) = 508 but is below ObjectSlotBase(4) = 636, so it is type 3, slot 0.
    for (int type = 0; type < kObjectTypeCount; type++)
        if (index < ObjectSlotBase(type + 1))
            return type;
    return -1;
}

} // namespace

// ---- 1. Slots ----------------------------------------------------------------------------------

uint16_t ObjectGetNameStringId(int type, int slot)
{
    return ObjectSlotData(type, slot) != nullptr ? ObjectStringId(type, slot, 0) : 0;
}

int ObjectFirstFreeSlot(int type)
{
    if (type < 0 || type >= kObjectTypeCount)
        return -1;
    for (int slot = 0; slot < kObjectSlotCounts[type]; slot++)
        if (g_apObjectData[ObjectSlotBase(type) + slot] == nullptr)
            return slot;
    return -1;
}

void ObjectsWatchMemory() { MemoryManager::AddReleaseHook(&ObjectsReset); }

void ObjectSlotStore(int type, int slot, const ObjectHeader& header, uint8_t* data, uint32_t length)
{
    ObjectsWatchMemory();
    const int index = ObjectSlotBase(type) + slot;
    g_aObjectSlots[index] = {header, length};
    g_apObjectData[index] = data;
    // The new object has taken no images yet. Without this, an unload before its first fix-up
    // would clear the range of the slot's previous object.
    s_aSlotImageCount[index] = 0;
    if (type == kObjectTypeSceneryGroup) {
        FreeBlock(s_apSceneryGroupCopy[slot]);
        // The copy has to be taken here, before ObjectTypeLoad lets the handler change the data.
        // If the allocation fails, the slot still works and packing falls back to the slot's data.
        s_apSceneryGroupCopy[slot] = static_cast<uint8_t*>(g_pMemoryManager->Alloc(static_cast<int32_t>(length)));
        if (s_apSceneryGroupCopy[slot] != nullptr)
            std::memcpy(s_apSceneryGroupCopy[slot], data, length);
    }
    const int bitBase = kObjectInventedBitBase[type];
    if (bitBase >= 0) {
        // Only types with a bit base have an invented flag. Wall slot 5 gives bit 512 + 5 = 517,
        // which is bit 5 of word 16; clearing it makes a newly stored object start as not
        // invented.
        const int bit = bitBase + slot;
        g_ParkState.inventedScenery[bit / 32] &= ~(1u << (bit % 32));
    }
}

// ---- 2. Handler table and dispatchers ------------------------------------------------------------

namespace {

// Indexed directly by object type, so the rows must stay in the order of the kObjectType
// constants.
const ObjectTypeHandlers* const kObjectHandlerTable[kObjectTypeCount] = {
    &kObjectHandlersRide,          // 0 ride vehicles
    &kObjectHandlersSmallScenery,  // 1 small scenery
    &kObjectHandlersLargeScenery,  // 2 large scenery
    &kObjectHandlersWall,          // 3 walls
    &kObjectHandlersBanner,        // 4 banners
    &kObjectHandlersFootpath,      // 5 footpaths
    &kObjectHandlersPathAddition,  // 6 path additions
    &kObjectHandlersSceneryGroup,  // 7 scenery groups
    &kObjectHandlersParkEntrance,  // 8 park entrance
    &kObjectHandlersWater,         // 9 water
    &kObjectHandlersScenarioText,  // 10 scenario text
};

const ObjectTypeHandlers* Handlers(int type)
{
    return type >= 0 && type < kObjectTypeCount ? kObjectHandlerTable[type] : nullptr;
}

} // namespace

bool ObjectTypeIsSupported(int type)
{
    return Handlers(type) != nullptr;
}

// Runs the type's load handler and notes which image ids it took, measured by how far the shared
// image counter moved.
void ObjectTypeLoad(uint8_t* data, uint32_t length, int type, int slot)
{
    const ObjectTypeHandlers* handlers = Handlers(type);
    if (handlers == nullptr || data == nullptr)
        return;
    const uint32_t before = g_ObjectLoad.imageCounter;
    handlers->load(data, length, slot);
    // The range is recorded only if the slot still holds this very block after the handler ran, so
    // data that is not in the slot cannot overwrite the slot's image range.
    if (ObjectSlotData(type, slot) == data) {
        const int index = ObjectSlotBase(type) + slot;
        s_aSlotImageFirst[index] = before;
        // If the counter goes from 62,125 to 62,133, the slot records first id 62,125 and a count
        // of 8.
        s_aSlotImageCount[index] = g_ObjectLoad.imageCounter - before;
    }
}

void ObjectTypeUnload(uint8_t* data, uint32_t length, int type, int slot)
{
    const ObjectTypeHandlers* handlers = Handlers(type);
    if (handlers != nullptr && data != nullptr)
        handlers->unload(data, length, slot);
}

// Null data and unknown types both fail here, so a handler's validate is called only with a data
// pointer.
bool ObjectTypeValidate(uint8_t* data, uint32_t length, int type)
{
    const ObjectTypeHandlers* handlers = Handlers(type);
    if (handlers == nullptr) {
        DebugLog("Objects: object type %d does not exist", type);
        return false;
    }
    return data != nullptr && handlers->validate(data, length);
}

void ObjectTypePaintPreview(uint8_t* data, uint32_t length, int type, int x, int y, DrawTarget* target, bool text,
                            char* buffer, size_t capacity)
{
    const ObjectTypeHandlers* handlers = Handlers(type);
    if (handlers != nullptr && data != nullptr)
        handlers->paintPreview(data, length, x, y, target, text, buffer, capacity);
}

// ---- 3. Reset, fix-up, unload --------------------------------------------------------------------

void ObjectsReset()
{
    // Images of an earlier run would point into freed data.
    g_DrawSeam.clearImages(kSpritePreviewImageBase, g_ObjectLoad.imageHighWater);
    // The pointers are dropped without being freed, because as a release hook this runs when the
    // memory manager's blocks all go. Call ObjectsUnloadAll instead when the blocks are still live
    // and must be given back.
    std::memset(g_aObjectSlots, 0, sizeof g_aObjectSlots);
    std::memset(g_apObjectData, 0, sizeof g_apObjectData);
    std::memset(g_aObjectUsage, 0, sizeof g_aObjectUsage);
    std::memset(s_apSceneryGroupCopy, 0, sizeof s_apSceneryGroupCopy);
    std::memset(s_aSlotImageFirst, 0, sizeof s_aSlotImageFirst);
    std::memset(s_aSlotImageCount, 0, sizeof s_aSlotImageCount);
    ObjectModuleReset();
    s_iObjectListCursor = kObjectSlotTotal;
}

// Hands out all image ids afresh, in slot order, so gaps left by unloaded objects close up. Image
// ids held from before this call may no longer belong to the same object.
void ObjectsReloadAll()
{
    RideObjectListsReset();
    // Ids past the new end would still point at images of objects since unloaded.
    g_DrawSeam.clearImages(kSpriteObjectImageBase, g_ObjectLoad.imageHighWater);
    // Must come after the clear above, which needs the old high-water mark to know how far earlier
    // images reached.
    g_ObjectLoad.imageHighWater = kSpriteObjectImageBase;
    g_ObjectLoad.imageCounter = kSpriteObjectImageBase;
    g_ObjectLoad.imageLimit = kSpriteTableSize;
    for (int type = 0; type < kObjectTypeCount; type++)
        for (int slot = 0; slot < kObjectSlotCounts[type]; slot++) {
            const int index = ObjectSlotBase(type) + slot;
            if (g_apObjectData[index] != nullptr)
                ObjectTypeLoad(g_apObjectData[index], g_aObjectSlots[index].length, type, slot);
        }
    // Flushed last, once every loaded object has its new image ids.
    FacadeFlushSpriteTextureCache();
}

// Empties one slot; an invalid or already empty slot is left alone. The order matters: the unload
// handler needs the data, and the images must leave the sprite table before the block is freed.
void ObjectSlotUnload(int type, int slot)
{
    if (!ObjectSlotIsValid(type, slot))
        return;
    const int index = ObjectSlotBase(type) + slot;
    if (g_apObjectData[index] == nullptr)
        return;
    ObjectTypeUnload(g_apObjectData[index], g_aObjectSlots[index].length, type, slot);
    g_DrawSeam.clearImages(s_aSlotImageFirst[index], s_aSlotImageFirst[index] + s_aSlotImageCount[index]);
    s_aSlotImageCount[index] = 0;
    if (type == kObjectTypeSceneryGroup)
        FreeBlock(s_apSceneryGroupCopy[slot]);
    // This also sets the slot's pointer to null, which makes the slot free for
    // ObjectFirstFreeSlot. The slot record is not cleared.
    FreeBlock(g_apObjectData[index]);
}

void ObjectUnload(const ObjectHeader& header)
{
    int type = 0;
    int slot = 0;
    if (ObjectFindLoaded(&header, &type, &slot))
        ObjectSlotUnload(type, slot);
}

void ObjectsUnloadAll()
{
    for (int type = 0; type < kObjectTypeCount; type++)
        for (int slot = 0; slot < kObjectSlotCounts[type]; slot++)
            ObjectSlotUnload(type, slot);
    // With every slot empty this loads nothing, but it resets the ride lists and puts the image
    // counter back to its start.
    ObjectsReloadAll();
}

// Searches only the slots of the header's own type. The outputs may be null, and they are not
// written when nothing matches.
bool ObjectFindLoaded(const ObjectHeader* header, int* type, int* slot)
{
    if (header == nullptr)
        return false;
    const int wantedType = ObjectHeaderType(*header);
    if (wantedType >= kObjectTypeCount)
        return false;
    for (int s = 0; s < kObjectSlotCounts[wantedType]; s++) {
        const int index = ObjectSlotBase(wantedType) + s;
        // The data pointer is tested first because an unloaded slot keeps its old header, which
        // could otherwise match.
        if (g_apObjectData[index] != nullptr && ObjectHeaderMatches(g_aObjectSlots[index].header, *header)) {
            if (type != nullptr)
                *type = wantedType;
            if (slot != nullptr)
                *slot = s;
            return true;
        }
    }
    return false;
}

uint8_t ObjectSceneryGroupRead(ObjectCursor* cursor)
{
    if (cursor->failed || cursor->Left() < sizeof(ObjectHeader)) {
        cursor->failed = true;
        return 255;
    }
    ObjectHeader group;
    std::memcpy(&group, cursor->At(), sizeof group);
    // The cursor moves on whether or not the group is loaded, so the tables that follow are read
    // from the right place.
    cursor->position += sizeof group;
    int type = 0;
    int slot = 0;
    if (group.flags != 0xFF && ObjectFindLoaded(&group, &type, &slot) && type == kObjectTypeSceneryGroup)
        return static_cast<uint8_t>(slot);
    return 255;
}

// Scenery group members and the built-in lists come with the scenery group
// handler and the object selection.
void SceneryGroupLoadMembers(int) {}

// ObjectAlwaysRequiredList is the object selection's (object_selection.cpp).

// ---- 4. Park files ----------------------------------------------------------------------------------

int ObjectsCountPacked()
{
    int count = 0;
    // The same test as in ObjectsWritePacked, so the count agrees with the records written as long
    // as no slot changes in between. Flags below 16 have an empty upper half: 0x05 is counted,
    // 0x85 is not.
    for (int index = 0; index < kObjectSlotTotal; index++)
        if (g_apObjectData[index] != nullptr && g_aObjectSlots[index].header.flags < 16)
            count++;
    return count;
}

void ObjectsWritePacked(CoreFileStream* stream)
{
    for (int index = 0; index < kObjectSlotTotal; index++)
        if (g_apObjectData[index] != nullptr && g_aObjectSlots[index].header.flags < 16)
            ObjectWritePacked(stream, g_aObjectSlots[index].header);
}

// Writes the plain 16-byte header followed by the data as a chunk. The object stays in its slot,
// but its unload handler has run, so it must be fixed up again before use.
void ObjectWritePacked(CoreFileStream* stream, const ObjectHeader& header)
{
    int type = 0;
    int slot = 0;
    if (!ObjectFindLoaded(&header, &type, &slot))
        return;
    const int index = ObjectSlotBase(type) + slot;
    // Back to the form read from its file; the writer fixes everything up again after the save.
    ObjectTypeUnload(g_apObjectData[index], g_aObjectSlots[index].length, type, slot);
    const ObjectSlot& record = g_aObjectSlots[index];
    FileWrite(g_pCoreFileSystem, stream, sizeof record.header, &record.header);
    // The header goes out through FileWrite rather than as a chunk, so its bytes are added to the
    // sum by hand.
    ParkChunkAddToSum(&record.header, sizeof record.header);
    const uint8_t* data = g_apObjectData[index];
    // Scenery groups are written from the copy made in ObjectSlotStore, which has the same length
    // as the slot's data.
    if (type == kObjectTypeSceneryGroup && s_apSceneryGroupCopy[slot] != nullptr)
        data = s_apSceneryGroupCopy[slot];
    CoreFileStream* savedStream = g_ParkChunk.stream;
    const uint8_t savedEncoding = g_ParkChunk.encoding;
    // ParkChunkWrite takes its stream and encoding from g_ParkChunk, so both are swapped for this
    // one chunk and then restored for the caller's own chunk writing.
    g_ParkChunk.stream = stream;
    g_ParkChunk.encoding = kObjectPackEncodings[type];
    ParkChunkWrite(data, record.length);
    g_ParkChunk.stream = savedStream;
    g_ParkChunk.encoding = savedEncoding;
}

// A record's position is its meaning: wall slot 0 has overall number 508 and so lies at byte 508 *
// 16 = 8,128. Empty slots must be written too, or later objects would come back in the wrong
// slots.
void ObjectListWrite()
{
    static uint8_t list[kObjectListSize];
    for (int index = 0; index < kObjectSlotTotal; index++) {
        if (g_apObjectData[index] != nullptr)
            std::memcpy(list + index * sizeof(ObjectHeader), &g_aObjectSlots[index].header, sizeof(ObjectHeader));
        else
            std::memset(list + index * sizeof(ObjectHeader), 0xFF, sizeof(ObjectHeader));
    }
    ParkChunkWrite(list, kObjectListSize);
}

int ObjectListRead()
{
    // The current objects go before anything is read, so they are gone even when this returns -1.
    ObjectsUnloadAll();
    // Stays at the end on both failure paths, so a later ObjectListLoadStep does not work through
    // an old or damaged list.
    s_iObjectListCursor = kObjectSlotTotal;
    if (g_ParkChunk.stream == nullptr)
        return -1;
    const uint32_t length =
        ParkChunkReadWhole(g_ParkChunk.stream, reinterpret_cast<uint8_t*>(s_aObjectList), kObjectListSize);
    if (length != kObjectListSize) {
        DebugLog("Objects: the object list of the park file is %u bytes, not %zu", length, kObjectListSize);
        std::memset(s_aObjectList, 0xFF, sizeof s_aObjectList);
        return -1;
    }
    int count = 0;
    for (const ObjectHeader& header : s_aObjectList)
        if (!IsEmptyRecord(header))
            count++;
    // Only a list of the full length is opened for loading; this starts it at the first slot.
    s_iObjectListCursor = 0;
    return count;
}

namespace {

// Whether the list's record at this index names an object of another type
// than its slot's; if so the object's name is kept for the message and logged.
bool InSlotOfAnotherType(const ObjectHeader& header, int index)
{
    // A record at index 508 must be a wall, since that is wall slot 0; a small scenery header
    // there is reported. Callers pass only non-empty records and indexes below kObjectSlotTotal.
    const int type = SlotType(index);
    if (ObjectHeaderType(header) == type)
        return false;
    std::memcpy(g_ObjectLoad.errorName, header.name, kObjectNameLength);
    // The name has a fixed length in the header, so the terminator is added here.
    g_ObjectLoad.errorName[kObjectNameLength] = '\0';
    DebugLog("Objects: the object list names a %d object in a slot of type %d", ObjectHeaderType(header), type);
    return true;
}

} // namespace

// Stops at the first record that fails, testing the slot's type before asking whether the object
// can be loaded. It leaves the slots and the pending list's cursor alone.
int ObjectListCheck(const ObjectHeader* list, const ObjectHeader* packed, int packedCount)
{
    for (int index = 0; index < kObjectSlotTotal; ++index) {
        const ObjectHeader& header = list[index];
        if (IsEmptyRecord(header))
            continue;
        if (InSlotOfAnotherType(header, index))
            return -2;
        if (const int result = ObjectCheckLoadable(header, packed, packedCount); result != 0)
            return result;
    }
    return 0;
}

// Loads the next objects of the pending list and remembers where it stopped. A full step may have
// more behind it; a result below count, but not -1, means the list is finished.
int ObjectListLoadStep(int count)
{
    int loaded = 0;
    // The limit counts loaded objects, not records, so long runs of empty slots are passed in a
    // single step.
    while (s_iObjectListCursor < kObjectSlotTotal && loaded < count) {
        // The cursor moves on before the record is tried, so a call after a failure would continue
        // with the following record, not retry the failed one.
        const int index = s_iObjectListCursor++;
        const ObjectHeader& header = s_aObjectList[index];
        if (IsEmptyRecord(header))
            continue;
        if (InSlotOfAnotherType(header, index)) {
            g_ObjectLoad.errorCode = -1;
            return -1;
        }
        const int type = SlotType(index);
        // The object must return to its listed slot because map elements, rides and research
        // entries refer to it by type and slot. Index 510 asks for wall slot 510 - 508 = 2.
        g_ObjectLoad.requestedSlot = index - ObjectSlotBase(type);
        if (!ObjectLoad(header))
            return -1;
        loaded++;
    }
    return loaded;
}
