// Object slots. Finding a loaded object is here already; loading objects into
// the slots, the member loading of scenery groups and the built-in lists come
// with the object modules.
#include "core/object_slots.h"

uint8_t* g_apObjectData[kObjectSlotTotal];
ObjectSlot g_aObjectSlots[kObjectSlotTotal];

uint16_t ObjectGetNameStringId(int type, int slot)
{
    return ObjectSlotData(type, slot) != nullptr ? ObjectStringId(type, slot, 0) : 0;
}

bool ObjectFindLoaded(const ObjectHeader* header, int* type, int* slot)
{
    if (header == nullptr)
        return false;
    int wantedType = ObjectHeaderType(*header);
    if (wantedType >= kObjectTypeCount)
        return false;
    int base = ObjectSlotBase(wantedType);
    for (int n = 0; n < kObjectSlotCounts[wantedType]; ++n) {
        if (g_apObjectData[base + n] == nullptr || !ObjectHeaderMatches(g_aObjectSlots[base + n].header, *header))
            continue;
        if (type != nullptr)
            *type = wantedType;
        if (slot != nullptr)
            *slot = n;
        return true;
    }
    return false;
}

void SceneryGroupLoadMembers(int) {}

const ObjectHeader* ObjectAlwaysRequiredList()
{
    static const ObjectHeader kEmpty = {kObjectHeaderListEnd, {0, 0, 0}, {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, 0};
    return &kEmpty;
}
