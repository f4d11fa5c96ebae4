// The scenery and ride picker lists.
//
// Index: scenery entries by kind; the scenery picker; the ride picker.
#include "core/world/picker_lists.h"

#include <cstdio>
#include <cstring>

#include "core/byte_order.h"
#include "core/base/screen_mode.h"
#include "core/park_state.h"
#include "core/objects/object_slots.h"
#include "core/park/finance.h"
#include "core/park/research.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_design.h"
#include "core/rides/track_tables.h"
#include "core/text/text_format.h"
#include "core/text/text_ids.h"
#include "core/world/banner.h"
#include "core/world/large_scenery.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"

// Builds the contents of the two pickers from the loaded objects and keeps them in these two
// globals. For scenery, the list build orders the invented groups by priority, adds a tab for
// ungrouped items and then closes up empty tabs; each tab is filled by splitting its ids into kind
// and slot and handing the object's data to the filler for that kind. For rides, each tab but the
// last walks the ride types in display order and lists the invented ride objects of its category.
// Entries are appended at the header's entry count, so that count must be zeroed before a tab is
// filled.
SceneryPickerList g_SceneryPickerList;
RidePickerList g_RidePickerList;

namespace {

// Flag bits ORed into an image id. Small offsets are still added afterwards, which works because
// the image number stays below these bits.
constexpr uint32_t kImageRemap = 0x20000000;
constexpr uint32_t kImageRemapSecond = 0x80000000;
// The wall images of the four view rotations, from the wall's first image.
constexpr uint32_t kWallRotationImage[4] = {0, 1, 0, 1};

void FrameImage(ImageSet& set, int frame, int index, uint32_t image)
{
    // The row stride is the fixed capacity, not the set's own imagesPerFrame, so images can be
    // written before that count is decided.
    set.aImageIds[frame * kImageSetImagesPerFrame + index] = image;
}

void NameOf(SceneryPickerEntry* entry, uint16_t nameStringId)
{
    TextFormat(nameStringId, entry->name, sizeof entry->name, nullptr);
}

} // namespace

// ---- Scenery entries by kind --------------------------------------------------------------

void SceneryPickerItemSmall(SceneryPickerEntry* entry, const uint8_t* data)
{
    const auto* object = reinterpret_cast<const SmallSceneryObjectData*>(data);
    const uint32_t flags = object->Flags();
    NameOf(entry, object->nameStringId);
    // Scaled by ten here and for large scenery; path additions, walls and banners store a price
    // that is copied unscaled. 6553 is the largest price that still fits 16 bits after scaling.
    entry->price = static_cast<uint16_t>(object->price * 10);
    entry->tool = object->toolId;
    entry->flags[0] = (flags & kSmallSceneryFullTile) == 0;
    entry->flags[2] = (flags & kSmallSceneryStackable) == 0;
    entry->flags[3] = (flags & kSmallSceneryRotatable) != 0;
    entry->flags[4] = g_bScreenMode == kScreenModeScenarioEditor;
    // Glass alone sets bit 0 of the mask, although the images below get a remap bit only from the
    // primary colour flag: a glass item without it has mask 1 and remap 0.
    entry->colourMask = ((flags & (kSmallSceneryGlass | kSmallSceneryPrimaryColour)) != 0 ? 1 : 0) |
                        ((flags & (1u << 19)) != 0 ? 2 : 0);
    ImageSet& set = entry->images;
    uint32_t remap = 0;
    // The second remap bit depends on the primary colour flag too. With bit 19 alone the mask is 2
    // but the image ids stay plain.
    if ((flags & kSmallSceneryPrimaryColour) != 0)
        remap = kImageRemap | ((flags & (1u << 19)) != 0 ? kImageRemapSecond : 0);
    for (int rotation = 0; rotation < kImageSetFrames; ++rotation) {
        const uint32_t image = (object->ImageBase() + rotation) | remap;
        FrameImage(set, rotation, 0, image);
        // The second layer lies four images after the first, past the four rotations: rotation 2
        // uses base + 2 and base + 6.
        if ((flags & kSmallSceneryPreviewOverlay) != 0 || (flags & kSmallSceneryGlass) != 0)
            FrameImage(set, rotation, 1, image + 4);
    }
    // The overlay case wins when both flags are set, so such an item keeps the offset mode and
    // layout that SceneryPickerTabFill put in beforehand.
    if ((flags & kSmallSceneryPreviewOverlay) != 0) {
        set.imagesPerFrame = 2;
    } else if ((flags & kSmallSceneryGlass) != 0) {
        set.imagesPerFrame = 2;
        set.offsetMode = 1;
        set.layout = 0;
    }
}

void SceneryPickerItemPathAddition(SceneryPickerEntry* entry, const uint8_t* data)
{
    const auto* object = reinterpret_cast<const PathAdditionObjectData*>(data);
    NameOf(entry, object->nameStringId);
    entry->price = object->price;
    entry->tool = object->extra;
    entry->flags[2] = 1;
    entry->flags[5] = 1;
    // The object has a single preview image, the first of its table, so all rotations show the
    // same one.
    for (int rotation = 0; rotation < kImageSetFrames; ++rotation)
        FrameImage(entry->images, rotation, 0, LoadLe32(object->imageBase));
}

void SceneryPickerItemWall(SceneryPickerEntry* entry, const uint8_t* data)
{
    const auto* object = reinterpret_cast<const WallObjectData*>(data);
    NameOf(entry, object->nameStringId);
    entry->price = static_cast<uint16_t>(object->price);
    entry->tool = object->toolId;
    entry->flags[1] = 1;
    entry->colourMask = ((object->flags & kWallFlagPrimary) != 0 ? 1 : 0) |
                        ((object->flags & kWallFlagSecondary) != 0 ? 2 : 0) |
                        ((object->flags & kWallFlagTertiary) != 0 ? 4 : 0);
    // This changes only the colour mask. The remap below tests the object's flags again, so a wall
    // with primary and secondary colours drops from mask 3 to 2 while its images keep both remap
    // bits.
    if ((object->flags2 & 1) != 0)
        entry->colourMask &= static_cast<uint8_t>(~1);
    // Unlike small scenery, the second bit is set even without a primary colour. A tertiary colour
    // suppresses the first bit: primary and tertiary together give no remap, while all three give
    // only the second bit.
    uint32_t remap = (object->flags & kWallFlagSecondary) != 0 ? kImageRemapSecond : 0;
    if ((object->flags & kWallFlagPrimary) != 0 && (object->flags & kWallFlagTertiary) == 0)
        remap |= kImageRemap;
    const uint32_t base = object->ImageBase() | remap;
    ImageSet& set = entry->images;
    // Walls with text use one image per frame at their own offsets and leave here, so door and
    // glass flags have no effect on their preview and the default layout stays.
    if (object->HasText()) {
        constexpr uint32_t kScrolling[4] = {1, 6, 7, 0};
        for (int rotation = 0; rotation < kImageSetFrames; ++rotation)
            FrameImage(set, rotation, 0, base + kScrolling[rotation]);
        return;
    }
    const bool door = (object->flags & kWallFlagDoor) != 0;
    const bool glass = (object->flags & kWallFlagGlass) != 0;
    for (int rotation = 0; rotation < kImageSetFrames; ++rotation) {
        const uint32_t image = door ? base + kWallRotationImage[rotation] : base;
        FrameImage(set, rotation, 0, image);
        if (door)
            FrameImage(set, rotation, 1, image + 1);
        // Glass takes the next free index, 2 after a door's pair and 1 otherwise. The indices must
        // stay contiguous because imagesPerFrame below is a plain count: 3 for a glass door, 2 for
        // a glass wall.
        if (glass)
            FrameImage(set, rotation, door ? 2 : 1, image + 6);
    }
    set.imagesPerFrame = static_cast<uint8_t>(1 + (door ? 1 : 0) + (glass ? 1 : 0));
    if (glass) {
        set.offsetMode = 1;
        set.layout = 0;
    }
}

void SceneryPickerItemLarge(SceneryPickerEntry* entry, const uint8_t* data)
{
    const auto* object = reinterpret_cast<const LargeSceneryObjectData*>(data);
    NameOf(entry, object->nameStringId);
    entry->price = static_cast<uint16_t>(object->price * 10);
    entry->tool = object->toolId;
    entry->flags[3] = 1;
    entry->colourMask = object->flags & 3;
    // The constant is both remap bits together, set whatever the colour mask says.
    for (int rotation = 0; rotation < kImageSetFrames; ++rotation)
        FrameImage(entry->images, rotation, 0, (object->ImageBase() + rotation) | 0xA0000000);
}

void SceneryPickerItemBanner(SceneryPickerEntry* entry, const uint8_t* data)
{
    const auto* object = reinterpret_cast<const BannerObjectData*>(data);
    NameOf(entry, object->nameStringId);
    entry->price = static_cast<uint16_t>(object->price);
    entry->tool = 24;
    entry->flags[2] = 1;
    entry->flags[3] = 1;
    entry->colourMask = object->flags & kBannerObjectFlagColour;
    const uint32_t remap = (object->flags & kBannerObjectFlagColour) != 0 ? kImageRemap : 0;
    ImageSet& set = entry->images;
    set.imagesPerFrame = 2;
    for (int rotation = 0; rotation < kImageSetFrames; ++rotation) {
        // Each rotation owns a pair of neighbouring images: rotation 3 uses base + 6 and base + 7.
        const uint32_t image = (LoadLe32(object->imageBase) + 2 * rotation) | remap;
        FrameImage(set, rotation, 0, image);
        FrameImage(set, rotation, 1, image + 1);
    }
}

// ---- The scenery picker --------------------------------------------------------------------

namespace {

// True for a tab without ids, as nothing in it fails the test. The capacity check comes first so
// that a full tab without an end marker is not read past its end.
bool TabAllInvented(const uint16_t* tab)
{
    for (int i = 0; i < kSceneryTabCapacity && tab[i] != kSceneryIdNone; ++i)
        if (!SceneryIsInvented(tab[i]))
            return false;
    return true;
}

// A group's tab lists only what is invented; the group itself must be invented whole.
bool GroupAllInvented(int group)
{
    const int count = SceneryGroupItemCount(group);
    for (int i = 0; i < count; ++i)
        if (!SceneryIsInvented(SceneryGroupItem(group, i)))
            return false;
    // A group without items counts as not invented, which keeps it out of the picker.
    return count > 0;
}

// Sets all but the name, which the callers format afterwards. The entry count starts at zero for
// SceneryPickerTabFill.
void TabHeader(PickerTabHeader& header, int index, uint32_t image, int group)
{
    header.frameCount = 1;
    header.ignoreSpriteOffsets = 1;
    header.kind = kPickerKindScenery;
    header.refresh = 1;
    header.tabIndex = index;
    header.image = image;
    header.entryCount = 0;
    header.group = group;
}

} // namespace

void SceneryPickerTabFill(SceneryPickerTab* tab, int sceneryTab)
{
    using Filler = void (*)(SceneryPickerEntry*, const uint8_t*);
    struct Kind {
        int objectType;
        Filler fill;
    };
    // Indexed by the kind number from the scenery id, so the order of the rows must match the ids.
    constexpr Kind kKinds[5] = {
        {kObjectTypeSmallScenery, SceneryPickerItemSmall}, // 0
        {kObjectTypePathAddition, SceneryPickerItemPathAddition}, // 1
        {kObjectTypeWall, SceneryPickerItemWall},          // 2
        {kObjectTypeLargeScenery, SceneryPickerItemLarge}, // 3
        {kObjectTypeBanner, SceneryPickerItemBanner},      // 4
    };
    // Cleared before the early return, so a tab without ids ends up empty instead of keeping its
    // old entries.
    tab->header.entryCount = 0;
    const uint16_t* ids = SceneryTab(sceneryTab);
    if (ids == nullptr)
        return;
    for (int i = 0; i < kSceneryTabCapacity && ids[i] != kSceneryIdNone; ++i) {
        // An id holds the kind in its high byte and the object slot in the low one: 0x0203 is kind
        // 2, a wall, in slot 3. Kinds past the table are skipped before they can index it.
        const int kind = ids[i] >> 8;
        const int slot = ids[i] & 0xFF;
        if (kind >= 5)
            continue;
        const uint8_t* data = ObjectSlotData(kKinds[kind].objectType, slot);
        if (data == nullptr)
            continue;
        // The count moves on only after an entry is complete, so skipped ids leave no gaps.
        SceneryPickerEntry& entry = tab->entries[tab->header.entryCount];
        entry = SceneryPickerEntry{};
        entry.kind = static_cast<uint8_t>(kind);
        entry.slot = static_cast<uint8_t>(slot);
        // Defaults go in before the filler, which changes only what differs for its object.
        // Measuring has to wait until the filler has set the image ids and the offset mode.
        entry.images.frameCount = kImageSetFrames;
        entry.images.imagesPerFrame = 1;
        entry.images.layout = 1;
        kKinds[kind].fill(&entry, data);
        ImageSetMeasure(&entry.images, entry.images.offsetMode != 0);
        if (++tab->header.entryCount == kPickerTabEntries)
            break;
    }
    // One item not yet invented empties the whole tab. The group test is limited to group slots
    // because the tab for ungrouped items has no group behind it.
    if (!TabAllInvented(ids) || (sceneryTab < kSceneryGroupSlots && !GroupAllInvented(sceneryTab)))
        tab->header.entryCount = 0;
}

void SceneryPickerListBuild()
{
    SceneryPickerList& list = g_SceneryPickerList;
    SceneryTabsBuild();
    list.tabCount = 0;
    bool used[kSceneryGroupSlots] = {};
    // Each round takes the unused group with the lowest priority value; on a tie the lower slot
    // wins. Priorities 40, 10, 40 in slots 0 to 2 give the order 1, 0, 2. Marking the choice as
    // used makes the loop end.
    for (;;) {
        int chosen = -1;
        for (int group = 0; group < kSceneryGroupSlots; ++group) {
            const uint16_t* ids = SceneryTab(group);
            if (used[group] || ObjectSlotData(kObjectTypeSceneryGroup, group) == nullptr || ids == nullptr ||
                ids[0] == kSceneryIdNone || !GroupAllInvented(group))
                continue;
            if (chosen < 0 || SceneryGroupPriority(group) < SceneryGroupPriority(chosen))
                chosen = group;
        }
        if (chosen < 0 || list.tabCount == kSceneryPickerTabs)
            break;
        used[chosen] = true;
        SceneryPickerTab& tab = list.tabs[list.tabCount++];
        const uint8_t* data = ObjectSlotData(kObjectTypeSceneryGroup, chosen);
        TabHeader(tab.header, chosen, LoadLe32(data + 2), chosen);
        TextFormat(ObjectGetNameStringId(kObjectTypeSceneryGroup, chosen), tab.header.name, sizeof tab.header.name,
                   nullptr);
        SceneryPickerTabFill(&tab, chosen);
    }
    const uint16_t* misc = SceneryTab(kSceneryTabMisc);
    // The ungrouped tab comes after all groups and is left out when they have already filled the
    // list.
    if (misc != nullptr && misc[0] != kSceneryIdNone && list.tabCount < kSceneryPickerTabs) {
        SceneryPickerTab& tab = list.tabs[list.tabCount++];
        TabHeader(tab.header, kPickerTabUngrouped, kImageSceneryPickerOther, kPickerTabUngrouped);
        TextFormat(kTextSceneryPickerOther, tab.header.name, sizeof tab.header.name, nullptr);
        SceneryPickerTabFill(&tab, kSceneryTabMisc);
    }
    // Tabs left empty give way to the later tabs that have entries.
    int kept = 0;
    // Entry counts 5, 0, 3 end as two tabs, the third copied over the second. A moved tab keeps
    // its tabIndex, which names the group and not the position in the list.
    for (int i = 0; i < list.tabCount; ++i) {
        if (list.tabs[i].header.entryCount == 0)
            continue;
        // A tab already in place is skipped, since memcpy must not be given overlapping memory.
        if (kept != i)
            std::memcpy(&list.tabs[kept], &list.tabs[i], sizeof list.tabs[i]);
        ++kept;
    }
    list.tabCount = kept;
}

// ---- The ride picker -------------------------------------------------------------------------

namespace {

int64_t EstimatedCost(int rideType)
{
    // Outside normal park play, or in a park without money, the estimate is zero.
    if (g_bScreenMode != kScreenModePark || (g_uParkFlags & kParkFlagNoMoney) != 0)
        return 0;
    const int piece = kRideTypeBuildInfo[rideType].startPiece;
    // The product is taken in 64 bits and scaled down by 65536. With g = 196608 and f = 50 it
    // gives 150, half is 75 and the result 750. Halving before the multiplication keeps the result
    // a multiple of ten.
    const int64_t g = TrackPiecePriceOf(rideType, piece);
    const int64_t f = RideTypePriceOf(rideType).piece;
    const int64_t half = (g * f / 65536) / 2; // keeps the sign
    return half * 10;
}

// The slot must hold a loaded object, as the pointer is used unchecked; RidePickerListBuild tests
// it first.
void RideEntryFill(RidePickerEntry& entry, int rideType, int slot)
{
    const RideObjectData* object = RideObjectGet(slot);
    const uint32_t flags = RideObjectFlags(slot);
    entry = RidePickerEntry{};
    entry.vehicleSlot = static_cast<uint8_t>(slot);
    entry.rideType = static_cast<uint8_t>(rideType);
    entry.designCount = static_cast<uint16_t>(TrackDesignListBuild(rideType, slot));
    const uint16_t name = (flags & kRideObjectFlagOwnName) != 0 ? object->nameStringId
                                                                  : static_cast<uint16_t>(kTextRideTypeNameFirst + rideType);
    TextFormat(name, entry.name, sizeof entry.name, nullptr);
    TextFormat(object->descriptionStringId, entry.description, sizeof entry.description, nullptr);
    uint32_t image = LoadLe32(object->imageBase);
    // The preview follows the first used place in rideTypes: the base image for place 0, base + 1
    // if only place 0 is empty, base + 2 if places 0 and 1 both are.
    if (object->rideTypes[0] == kRideObjectNone) {
        ++image;
        if (object->rideTypes[1] == kRideObjectNone)
            ++image;
    }
    entry.images.frameCount = 1;
    entry.images.imagesPerFrame = 1;
    entry.images.layout = 1;
    entry.images.aImageIds[0] = image;
    ImageSetMeasure(&entry.images, false);
    const uint32_t typeFlags = RideTypeFlagsOf(rideType);
    const uint8_t flag = ((typeFlags & (1u << 15)) != 0 && (typeFlags & (1u << 28)) == 0) ? 0 : 1;
    entry.flags[0] = entry.flags[1] = flag;
    entry.estimatedCost = EstimatedCost(rideType);
}

} // namespace

void RidePickerListBuild()
{
    RidePickerList& list = g_RidePickerList;
    for (int i = 0; i < kRidePickerTabs; ++i) {
        RidePickerTab& tab = list.tabs[i];
        // Resetting the header also zeroes entryCount, the append position below; old entries
        // beyond the new count simply stay unused.
        tab.header = PickerTabHeader{};
        tab.header.frameCount = 1;
        tab.header.ignoreSpriteOffsets = 1;
        tab.header.kind = kPickerKindRides;
        tab.header.refresh = 1;
        tab.header.tabIndex = i;
        TextFormat(static_cast<uint16_t>(kTextRidePickerTabFirst + i), tab.header.name, sizeof tab.header.name,
                   nullptr);
        tab.header.image = kRidePickerTabImages[i];
        if (i == kRidePickerTabs - 1)
            continue; // the last tab stays empty
        for (const uint8_t* type = kRideTypeDisplayOrder; *type != 255; ++type) {
            const int rideType = *type;
            if (!ResearchRideTypeIsInvented(rideType))
                continue;
            // Objects of one type without the separate flag share a single entry per tab, the
            // first that qualifies. With A plain, B separate and C plain, A and B are listed and C
            // is dropped.
            bool typeListed = false;
            for (const uint8_t* slot = RideTypeObjectList(rideType); slot != nullptr && *slot != 255; ++slot) {
                const RideObjectData* object = RideObjectGet(*slot);
                // An object with two different categories can appear in both tabs.
                if (object == nullptr || !ResearchRideObjectIsInvented(*slot) ||
                    (object->categories[0] != i && object->categories[1] != i))
                    continue;
                const bool separate = (RideObjectFlags(*slot) & kRideObjectFlagSeparate) != 0;
                if (!separate && typeListed)
                    continue;
                typeListed = typeListed || !separate;
                // This leaves only the slot loop. Later types are still visited but stop at the
                // same test, so a full tab is never written past its end.
                if (tab.header.entryCount == kPickerTabEntries)
                    break;
                RideEntryFill(tab.entries[tab.header.entryCount++], rideType, *slot);
            }
        }
    }
    list.tabCount = kRidePickerTabs;
}
