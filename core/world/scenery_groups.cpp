// Scenery groups and tabs: the scenery group object (type 7), the invented
// scenery bitmap and the 20 tabs of the scenery tool built from them.
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/draw_seam.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park_state.h"
#include "core/text/text.h"
#include "core/world/banner.h"
#include "core/world/large_scenery.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"
#include "core/world/scenery_internal.h"
#include "core/world/walls.h"

namespace {

// Byte places within a scenery group's data.
constexpr size_t kGroupImageOffset = 2;
constexpr size_t kGroupItemsOffset = 6;      // 128 16-bit item words
// The 128 item words of 2 bytes each start at 6 and end at 6 + 256 = 262, so the two counts follow
// them directly.
constexpr size_t kGroupItemCountOffset = 262;
// Counts the member headers, including those whose object is not loaded, and stays at 255 when
// there are more.
constexpr size_t kGroupEntryCountOffset = 263;
constexpr uint16_t kGroupKindOther = 0x400;  // banners, footpaths and any other type

// Each tab is a list ended by kSceneryIdNone; the extra place leaves room for that end mark when a
// tab is full.
uint16_t s_aTabs[kSceneryTabCount][kSceneryTabCapacity + 1];

// The kind code of a group's item word by object type.
uint16_t GroupKindOf(int type)
{
    // The member's slot is OR-ed into these codes, so type and slot travel in one 16-bit id: slot
    // 5 of a type outside the four cases becomes 0x405.
    switch (type) {
    case kObjectTypeSmallScenery: return kSceneryIdSmallBase;
    case kObjectTypePathAddition: return kSceneryIdPathAdditionBase;
    case kObjectTypeWall: return kSceneryIdWallBase;
    case kObjectTypeLargeScenery: return kSceneryIdLargeBase;
    default: return kGroupKindOther;
    }
}

// Moves the cursor past the member headers (ended by a first byte of 0xFF).
bool SkipMembers(ObjectCursor* cursor)
{
    // The end mark is tested before the header size because it is a single byte and may have less
    // than a whole header behind it.
    while (cursor->Left() >= 1) {
        if (*cursor->At() == 0xFF) {
            cursor->position++;
            return true;
        }
        if (cursor->Left() < sizeof(ObjectHeader))
            break;
        cursor->position += sizeof(ObjectHeader);
    }
    // Data that stops without the mark, or inside a header, also sets failed, so code that looks
    // at the cursor later sees it too.
    cursor->failed = true;
    return false;
}

// Writes the id over the end mark and puts a new mark behind it. A full tab is left as it is and
// gives false. Duplicates are not looked for; callers ask TabHolds where that matters.
bool TabAppend(uint16_t* tab, uint16_t id)
{
    for (int i = 0; i < kSceneryTabCapacity; ++i) {
        if (tab[i] == kSceneryIdNone) {
            tab[i] = id;
            tab[i + 1] = kSceneryIdNone;
            return true;
        }
    }
    return false;
}

// Stops at the end mark, since the places behind it may still hold ids from an earlier build.
bool TabHolds(const uint16_t* tab, uint16_t id)
{
    for (int i = 0; i < kSceneryTabCapacity && tab[i] != kSceneryIdNone; ++i)
        if (tab[i] == id)
            return true;
    return false;
}

// The scenery group a path addition names, kept in its object's data (255 none).
uint8_t PathAdditionSceneryGroup(int slot)
{
    // An object too short for the structure counts as naming no group, which keeps the cast below
    // within the data.
    if (ObjectSlotLength(kObjectTypePathAddition, slot) < sizeof(PathAdditionObjectData))
        return 255;
    return reinterpret_cast<const PathAdditionObjectData*>(ObjectSlotData(kObjectTypePathAddition, slot))->sceneryGroup;
}

// The group slot the loaded object of an item kind names (255 none), and
// whether the slot holds an object at all.
bool ItemGroup(int type, int slot, uint8_t* group)
{
    const uint8_t* data = ObjectSlotData(type, slot);
    // Without data in the slot, *group stays as the caller set it.
    if (data == nullptr)
        return false;
    switch (type) {
    case kObjectTypeSmallScenery: {
        const SmallSceneryObjectData* object = SmallSceneryObjectOf(slot);
        *group = object != nullptr ? object->sceneryGroup : 255;
        return object != nullptr;
    }
    case kObjectTypeLargeScenery: {
        const LargeSceneryObjectData* object = LargeSceneryObjectOf(slot);
        *group = object != nullptr ? object->sceneryGroup : 255;
        return object != nullptr;
    }
    case kObjectTypeWall: {
        const WallObjectData* object = WallObjectOf(slot);
        *group = object != nullptr ? object->sceneryGroup : 255;
        return object != nullptr;
    }
    case kObjectTypeBanner:
        *group = g_aBannerObjects[slot].sceneryGroupSlot;
        return true;
    case kObjectTypePathAddition:
        *group = PathAdditionSceneryGroup(slot);
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- The scenery group object -------------------------------------------------------------------

int SceneryGroupItemCount(int slot)
{
    const uint8_t* data = ObjectSlotData(kObjectTypeSceneryGroup, slot);
    if (data == nullptr)
        return 0;
    // The stored count is capped, so callers can loop up to it without leaving the item array.
    const int count = data[kGroupItemCountOffset];
    return count < kSceneryGroupItemCapacity ? count : kSceneryGroupItemCapacity;
}

// Gives kSceneryIdNone for an empty slot or an index outside the count. Item i lies at byte 6 + 2
// * i, so item 3 is read from bytes 12 and 13.
uint16_t SceneryGroupItem(int slot, int index)
{
    const uint8_t* data = ObjectSlotData(kObjectTypeSceneryGroup, slot);
    if (data == nullptr || index < 0 || index >= SceneryGroupItemCount(slot))
        return kSceneryIdNone;
    return LoadLe16(data + kGroupItemsOffset + 2 * index);
}

// An empty slot gives 0, the same as a group whose priority byte is 0.
uint8_t SceneryGroupPriority(int slot)
{
    const uint8_t* data = ObjectSlotData(kObjectTypeSceneryGroup, slot);
    return data != nullptr ? data[kSceneryGroupPriorityOffset] : 0;
}

// Fills the fixed part in place: the string id at byte 0, then the item words, the counts and the
// image id. The cursor meanwhile walks the part behind it in its stored order of strings, members
// and images.
void SceneryGroupObjectLoad(uint8_t* data, uint32_t length, int slot)
{
    if (length < kSceneryGroupFixedSize)
        return;
    ObjectCursor cursor = ObjectCursorAt(data, length, kSceneryGroupFixedSize);
    StoreLe16(data, ObjectStringLoad(cursor, kObjectTypeSceneryGroup, slot, 0));
    ObjectStringTableSkip(&cursor);
    ObjectDependenciesClear();
    // The members: each loaded one becomes an item; every header counts as an entry.
    uint8_t* dependencies = g_ObjectLoad.indexMode ? g_ObjectLoad.pDependencies : nullptr;
    int items = 0;
    int entries = 0;
    // The same walk as SkipMembers, but it ends on the 0xFF without passing it; the step after the
    // loop does that.
    while (!cursor.failed && cursor.Left() >= 1 && *cursor.At() != 0xFF) {
        if (cursor.Left() < sizeof(ObjectHeader)) {
            cursor.failed = true;
            break;
        }
        ObjectHeader member;
        std::memcpy(&member, cursor.At(), sizeof member);
        cursor.position += sizeof member;
        // The list has two count bytes and then 16-byte headers, and a new header goes behind
        // those of both counts. With counts 1 and 2 it is written at 2 + 16 * 3 = 50.
        if (dependencies != nullptr && dependencies[1] < kObjectDependencyMax) {
            std::memcpy(dependencies + 2 + 16 * (dependencies[0] + dependencies[1]), &member, sizeof member);
            dependencies[1]++;
        }
        int type = 0;
        int memberSlot = 0;
        // A member that is not loaded, or that comes after the items are full, gets no item word
        // but still adds to entries, so items can be the smaller number.
        if (ObjectFindLoaded(&member, &type, &memberSlot) && items < kSceneryGroupItemCapacity)
            StoreLe16(data + kGroupItemsOffset + 2 * items++, static_cast<uint16_t>(memberSlot | GroupKindOf(type)));
        entries++;
    }
    cursor.position++;
    data[kGroupItemCountOffset] = static_cast<uint8_t>(items);
    data[kGroupEntryCountOffset] = static_cast<uint8_t>(entries < 255 ? entries : 255);
    StoreLe32(data + kGroupImageOffset, ObjectImagesLoad(&cursor));
}

// The string is freed before the clear, which wipes the id needed for it. The clear also brings
// the item count to 0.
void SceneryGroupObjectUnload(uint8_t* data, uint32_t length, int)
{
    if (length < kSceneryGroupFixedSize)
        return;
    ObjectStringFree(LoadLe16(data));
    std::memset(data, 0, kSceneryGroupFixedSize);
}

// Checks the parts in the order the load reads them. Each check starts where the one before left
// the cursor, so their order cannot be changed.
bool SceneryGroupObjectValidate(uint8_t* data, uint32_t length)
{
    auto refuse = [](const char* why) { return SceneryRefuseObject("scenery group", why); };
    if (length < kSceneryGroupFixedSize)
        return refuse("shorter than its fixed part");
    ObjectCursor cursor = ObjectCursorAt(data, length, kSceneryGroupFixedSize);
    if (!ObjectStringTableSkip(&cursor))
        return refuse("its string table runs past the data");
    if (!SkipMembers(&cursor))
        return refuse("its member list does not end within the data");
    if (!ObjectImageTableCheck(&cursor, 1))
        return refuse("its image table is damaged, too short or runs past the data");
    return true;
}

void SceneryGroupObjectPaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text,
                                    char* buffer, size_t capacity)
{
    // The text question comes first, so the buffer is emptied even when the data is too short to
    // draw or there is no target.
    if (SceneryPreviewIsText(text, buffer, capacity) || length < kSceneryGroupFixedSize || target == nullptr)
        return;
    g_DrawSeam.paintObjectPreview(target, kObjectTypeSceneryGroup, data, LoadLe32(data + kGroupImageOffset), x, y);
}

// ---- Invented scenery and the tabs ----------------------------------------------------------------

bool SceneryIsInvented(uint16_t id)
{
    // Ids beyond the bitmap count as not invented. Id 70 is bit 6 of word 2, as 70 / 32 = 2 and 70
    // % 32 = 6.
    if (id / 32 >= sizeof g_ParkState.inventedScenery / sizeof g_ParkState.inventedScenery[0])
        return false;
    return (g_ParkState.inventedScenery[id / 32] & (1u << (id % 32))) != 0;
}

void SceneryMarkAllInvented()
{
    // This also sets the bits of ids with no loaded object; SceneryTabsBuild passes over empty
    // slots itself.
    std::memset(g_ParkState.inventedScenery, 0xFF, sizeof g_ParkState.inventedScenery);
}

// The list ends at kSceneryIdNone. The next SceneryTabsBuild rewrites it in place, so a pointer
// kept across it shows the new contents.
const uint16_t* SceneryTab(int tab)
{
    return tab >= 0 && tab < kSceneryTabCount ? s_aTabs[tab] : nullptr;
}

// Works in two passes: first the items that the groups name, in the groups' order, then the loaded
// objects, which may name a group themselves. Ids that are not invented are left out of both.
void SceneryTabsBuild()
{
    for (auto& tab : s_aTabs)
        tab[0] = kSceneryIdNone;

    for (int group = 0; group < kSceneryGroupSlots; ++group) {
        const int count = SceneryGroupItemCount(group);
        for (int i = 0; i < count; ++i) {
            const uint16_t id = SceneryGroupItem(group, i);
            if (SceneryIsInvented(id))
                TabAppend(s_aTabs[group], id);
        }
    }

    struct Kind {
        int type;
        uint16_t base;
    };
    constexpr Kind kKinds[] = {
        {kObjectTypeSmallScenery, kSceneryIdSmallBase},          {kObjectTypeLargeScenery, kSceneryIdLargeBase},
        {kObjectTypeWall, kSceneryIdWallBase},                   {kObjectTypeBanner, kSceneryIdBannerBase},
        {kObjectTypePathAddition, kSceneryIdPathAdditionBase},
    };
    for (const Kind& kind : kKinds) {
        for (int slot = 0; slot < kObjectSlotCounts[kind.type]; ++slot) {
            uint8_t group = 255;
            const uint16_t id = static_cast<uint16_t>(kind.base + slot);
            if (!ItemGroup(kind.type, slot, &group) || !SceneryIsInvented(id))
                continue;
            // Looked up before the item's own group is tried, and over the group tabs alone. An
            // item whose own tab is full but that another group lists therefore stays out of the
            // misc tab.
            bool listed = false;
            for (int t = 0; t < kSceneryGroupSlots && !listed; ++t)
                listed = TabHolds(s_aTabs[t], id);
            // A group lists each item once: one its group already named is
            // not appended again.
            if (group < kSceneryGroupSlots && (TabHolds(s_aTabs[group], id) || TabAppend(s_aTabs[group], id)))
                continue;
            // Reached by items that name no valid group and by those whose group tab is full. If
            // the misc tab is full too, the item appears in no tab.
            if (!listed)
                TabAppend(s_aTabs[kSceneryTabMisc], id);
        }
    }
}

void SceneryTabsRefresh()
{
    SceneryTabsBuild();
}
