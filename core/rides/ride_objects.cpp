// The handlers of ride objects (object type 0): loading enters the three
// strings and the images and lists the slot under each of its ride types;
// unloading takes all of that back; validation checks the layout and the
// rating modifiers; the preview draws the first image or writes the
// description.
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/draw_seam.h"
#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/rides/rides.h"
#include "core/rides/rides_internal.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/text/text_ids.h"

namespace {

constexpr int kRideObjectStrings = 3;
constexpr uint16_t kTextRideTypeDescriptionFirst = 512; // the description of ride type t is text 512 + t
constexpr uint32_t kSummaryOwnNameBit = 1u << 24;

RideObjectData* Data(uint8_t* data, uint32_t length)
{
    return length >= sizeof(RideObjectData) ? reinterpret_cast<RideObjectData*>(data) : nullptr;
}

bool Refuse(const char* why)
{
    DebugLog("Objects: ride object refused: %s", why);
    return false;
}

void RideObjectLoad(uint8_t* data, uint32_t length, int slot)
{
    RideObjectData* object = Data(data, length);
    if (object == nullptr)
        return;
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(RideObjectData));
    uint16_t* ids[kRideObjectStrings] = {&object->nameStringId, &object->descriptionStringId,
                                         &object->capacityStringId};
    for (int i = 0; i < kRideObjectStrings; ++i) {
        *ids[i] = ObjectStringLoad(cursor, kObjectTypeRide, slot, i);
        ObjectStringTableSkip(&cursor);
    }
    const uint32_t base = ObjectImagesLoad(&cursor);
    StoreLe32(object->imageBase, base);
    const bool vehicleImages = (LoadLe16(object->vehicleFlags) & kRideVehicleFlagHasImages) != 0;
    StoreLe32(object->vehicleImageBase, vehicleImages ? base + kRideObjectPreviewImages : 0);
    if (g_ObjectLoad.indexMode) {
        ObjectDependenciesClear();
        const uint32_t flags = LoadLe32(object->flags);
        g_ObjectLoad.rideSummary = object->rideTypes[0] | object->rideTypes[1] << 8 | object->rideTypes[2] << 16 |
                                   ((flags & kRideObjectFlagOwnName) != 0 ? kSummaryOwnNameBit : 0);
        return;
    }
    // A preview borrows slot 0 without owning it: only the slot's own object is listed.
    if (ObjectSlotData(kObjectTypeRide, slot) != data)
        return;
    for (uint8_t rideType : object->rideTypes)
        if (rideType != kRideObjectNone)
            RideObjectListAdd(rideType, slot);
}

void RideObjectUnload(uint8_t* data, uint32_t length, int slot)
{
    RideObjectData* object = Data(data, length);
    if (object == nullptr)
        return;
    ObjectStringFree(object->nameStringId);
    ObjectStringFree(object->descriptionStringId);
    ObjectStringFree(object->capacityStringId);
    object->nameStringId = object->descriptionStringId = object->capacityStringId = 0;
    StoreLe32(object->imageBase, 0);
    StoreLe32(object->vehicleImageBase, 0);
    if (ObjectSlotData(kObjectTypeRide, slot) == data)
        RideObjectListRemove(slot);
}

bool RideObjectValidate(uint8_t* data, uint32_t length)
{
    const RideObjectData* object = Data(data, length);
    if (object == nullptr)
        return Refuse("shorter than its fixed part");
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(RideObjectData));
    for (int i = 0; i < kRideObjectStrings; ++i)
        if (!ObjectStringTableSkip(&cursor))
            return Refuse("a string table runs past the data");
    if (!ObjectImageTableCheck(&cursor, kRideObjectPreviewImages))
        return Refuse("its image table is damaged, too short or runs past the data");
    if (object->excitementModifier > kRideObjectModifierLimit || object->intensityModifier > kRideObjectModifierLimit ||
        object->nauseaModifier > kRideObjectModifierLimit)
        return Refuse("a rating modifier is above 75");
    for (uint8_t rideType : object->rideTypes)
        if (rideType != kRideObjectNone && rideType >= kRideTypeTotal)
            return Refuse("a ride type is above 90");
    return true;
}

// With the text flag the description: the object's own, or its first ride
// type's; else the first image (the next one or two when the first ride
// type bytes are empty).
void RideObjectPaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text, char* buffer,
                            size_t capacity)
{
    const RideObjectData* object = Data(data, length);
    if (text) {
        if (buffer == nullptr || capacity == 0)
            return;
        buffer[0] = '\0';
        if (object == nullptr)
            return;
        const bool own = (LoadLe32(object->flags) & kRideObjectFlagOwnName) != 0;
        const uint16_t id = own ? object->descriptionStringId
                                : static_cast<uint16_t>(kTextRideTypeDescriptionFirst + object->rideTypes[0]);
        TextFormat(id, buffer, capacity, nullptr);
        return;
    }
    if (object == nullptr || target == nullptr)
        return;
    g_DrawSeam.drawImage(target, RideObjectPreviewImage(*object), x - 56, y - 56, 0, false);
}

} // namespace

uint32_t RideObjectPreviewImage(const RideObjectData& object)
{
    uint32_t image = LoadLe32(object.imageBase);
    if (object.rideTypes[0] == kRideObjectNone)
        image += object.rideTypes[1] == kRideObjectNone ? 2 : 1;
    return image;
}

const ObjectTypeHandlers kObjectHandlersRide = {RideObjectLoad, RideObjectUnload, RideObjectValidate,
                                                RideObjectPaintPreview};
