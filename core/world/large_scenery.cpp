// Large scenery: stand-ins until the large scenery module is built. A
// scenery group's items are read from its loaded data.
#include "core/world/large_scenery.h"

#include <cstring>

#include "core/objects/object_slots.h"

namespace {
// Byte places within a scenery group's data.
constexpr int kSceneryGroupItemsOffset = 6;      // 128 16-bit item words
constexpr int kSceneryGroupItemCountOffset = 262;
constexpr int kSceneryGroupItemCapacity = 128;
} // namespace

int SceneryGroupItemCount(int slot)
{
    const uint8_t* data = ObjectSlotData(kObjectTypeSceneryGroup, slot);
    if (data == nullptr)
        return 0;
    int count = data[kSceneryGroupItemCountOffset];
    return count < kSceneryGroupItemCapacity ? count : kSceneryGroupItemCapacity;
}

uint16_t SceneryGroupItem(int slot, int index)
{
    const uint8_t* data = ObjectSlotData(kObjectTypeSceneryGroup, slot);
    if (data == nullptr || index < 0 || index >= kSceneryGroupItemCapacity)
        return 0xFFFF;
    uint16_t item;
    std::memcpy(&item, data + kSceneryGroupItemsOffset + index * 2, sizeof item);
    return item;
}

void LargeSceneryRemove(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost,
                        int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

int LargeSceneryAnimate(int32_t, int32_t, int32_t) { return 1; }


MapElement* LargeSceneryFindFirstPiece(int32_t, int32_t, MapElement*) { return nullptr; }

void LargeSceneryHighlight(MapElement*, int32_t, int32_t, bool) {}
