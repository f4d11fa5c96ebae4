// Research: the list of the scenario (invented items, -1, items still to
// research, -2, pairs of alternatives, -3), the progress through the three
// phases of each item, what has been invented, and the editor's operations.
//
// Index: the list; inventing; the tick and the estimates; the editor.
#include "core/park/research.h"

#include <algorithm>
#include <iterator>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/hud_bridge.h"
#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/base/screen_mode.h"
#include "core/constants.h"
#include "core/objects/object_slots.h"
#include "core/park/date.h"
#include "core/park/finance.h"
#include "core/park/news.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"
#include "core/text/text_format.h"
#include "core/world/large_scenery.h"
#include "core/world/path_tool.h"
#include "core/world/scenery.h"

namespace {
constexpr int kListCapacity = static_cast<int>(kResearchListCapacity);
// Valid scenery ids run from 0 to 1,791, which takes 56 words of 32 bits in inventedScenery.
constexpr int kSceneryItemCount = 1792;
constexpr uint32_t kResearchUpdateTicks = 32;

ResearchItem* List()
{
    return g_ParkState.park.researchList;
}

int32_t ItemAt(int index)
{
    return List()[index].item;
}

bool IsMarker(int32_t item)
{
    return item == kResearchMarkerInvented || item == kResearchMarkerResearch || item == kResearchMarkerEnd;
}

// The sign is tested first because markers are negative: -1 has every bit set, so the flag test
// alone would take it for a ride.
bool IsRideItem(int32_t item)
{
    return item >= 0 && (item & kResearchItemRide) != 0;
}

// A ride item holds the ride type in bits 8-15 and the object slot in bits 0-7, so 0x10503 is type
// 5 of the object in slot 3.
int RideItemType(int32_t item)
{
    return (item >> 8) & 0xFF;
}

int RideItemSlot(int32_t item)
{
    return item & 0xFF;
}

// ---- The list ------------------------------------------------------------------------

// The index of a marker, or -1 when the list does not hold it within its bound.
int FindMarker(int32_t marker)
{
    for (int i = 0; i < kListCapacity; ++i) {
        int32_t item = ItemAt(i);
        // The wanted marker is compared before the stop at -3, so a search for -3 itself returns
        // its index.
        if (item == marker)
            return i;
        if (item == kResearchMarkerEnd)
            return -1;
    }
    return -1;
}

// Searches begin up to but not including end. An end of -1 from a failed FindMarker gives an empty
// range and so -1 here too.
int FindItem(int32_t item, int begin, int end)
{
    for (int i = begin; i < end; ++i)
        if (ItemAt(i) == item)
            return i;
    return -1;
}

// Removes the entry at index; the later entries up to -3 move one place earlier.
void RemoveAt(int index)
{
    // Without an end marker end is -1, so any index is refused.
    int end = FindMarker(kResearchMarkerEnd);
    if (index < 0 || index >= end)
        return;
    // The copied range includes -3, so the list stays terminated. Entries behind the new end keep
    // old contents, which no search reaches.
    std::copy(List() + index + 1, List() + end + 1, List() + index);
}

// Inserts an entry at index; the entries from there up to -3 move one place
// later. A full list (-3 in the last place) takes nothing more: that would
// push the end marker out of the saved list.
bool InsertAt(int index, int32_t item, uint8_t category)
{
    int end = FindMarker(kResearchMarkerEnd);
    if (end < 0 || index < 0 || index > end)
        return false;
    if (end + 1 >= kListCapacity) {
        DebugLog("Research: the list is full (%d entries); item 0x%x not added", kListCapacity, item);
        return false;
    }
    // The ranges overlap and the entries move up, so the copy runs from the back; a forward copy
    // would overwrite entries before they were moved. The end marker lands at end + 1, which the
    // capacity test above has kept inside the list.
    std::copy_backward(List() + index, List() + end + 1, List() + end + 2);
    List()[index].item = item;
    List()[index].category = category;
    return true;
}

// Moves the entry at from to index to (an index of the list after the removal).
void MoveTo(int from, int to)
{
    if (from == to)
        return;
    // The entry is held aside because the shift overwrites its place. With A B C D, moving 0 to 2
    // gives B C A D, and moving 2 to 0 gives C A B D. The indexes are not checked here; callers
    // must pass places inside the list.
    ResearchItem entry = List()[from];
    if (from < to)
        std::copy(List() + from + 1, List() + to + 1, List() + from);
    else
        std::copy_backward(List() + to, List() + from, List() + from + 1);
    List()[to] = entry;
}

// ---- Inventing ---------------------------------------------------------------------------

void SetBit(uint8_t* bits, int n)
{
    // Bit 10, for example, is bit 2 of byte 1. There is no range check, so n must fit the array.
    bits[n / 8] = static_cast<uint8_t>(bits[n / 8] | 1u << (n % 8));
}

bool TestBit(const uint8_t* bits, int n)
{
    return (bits[n / 8] >> (n % 8) & 1) != 0;
}

// Ids out of range are ignored. Id 70, for example, is bit 6 of word 2.
void SetSceneryInvented(int id, bool on)
{
    if (id < 0 || id >= kSceneryItemCount)
        return;
    uint32_t& word = g_ParkState.inventedScenery[id / 32];
    uint32_t bit = 1u << (id % 32);
    word = on ? word | bit : word & ~bit;
}

void AddResearchNews(uint16_t stringId, uint16_t nameId, int32_t item)
{
    // The text arguments are shared by the whole program, so they are cleared before the name goes
    // in as the first one; the item itself becomes the subject of the news.
    g_aTextArgs = {};
    TextArgsSetUInt16(g_aTextArgs, 0, nameId);
    NewsItemAdd(kNewsTypeResearch, stringId, static_cast<uint32_t>(item));
}

void FlushSpriteCache()
{
    HudBridgeFlushSpriteTextureCache(g_pHudBridgeHandle);
}

void InventSceneryGroup(int group, uint32_t flags)
{
    // With bit 0 set the group's members are loaded before its items are marked. ResearchUpdate
    // asks for this when an item is completed during play; ResearchReset does not.
    if ((flags & 1) != 0)
        SceneryGroupLoadMembers(group);
    // A group without a loaded object makes nothing available and gives no news.
    if (ObjectSlotData(kObjectTypeSceneryGroup, group) == nullptr)
        return;
    int count = SceneryGroupItemCount(group);
    for (int i = 0; i < count; ++i)
        SetSceneryInvented(SceneryGroupItem(group, i), true);
    AddResearchNews(kTextResearchNewScenery, ObjectStringId(kObjectTypeSceneryGroup, group, 0), group);
    ScreenRefreshRequest(kRefreshScenery, 0);
    PathToolBuildTypeList();
    SceneryTabsRefresh();
    FlushSpriteCache();
}

// A type's default feature words into the park's values, and those of the
// type whose pieces its inverted variant builds with.
void CopyFeatureDefaults(int rideType)
{
    RideTypeCopyDefaultValues(rideType);
    const RideTypeInfo& info = RideTypeInfoOf(rideType);
    // An alternative type of 255 means there is none. Only the partner's feature words are filled;
    // it does not become invented by this.
    if ((info.flags & kRideTypeInfoInverted) != 0 && info.alternativeType != 255)
        RideTypeCopyDefaultValues(info.alternativeType);
}

void InventRide(int32_t item)
{
    int rideType = RideItemType(item);
    int slot = RideItemSlot(item);
    // An unloaded object changes nothing: its type is not marked as invented either.
    if (!RideObjectIsLoaded(slot))
        return;
    SetBit(g_ParkState.inventedRideTypes, rideType);
    // ResearchReset zeroes the feature words, so a type marked as invented without this copy would
    // report no features in play.
    CopyFeatureDefaults(rideType);
    SetBit(g_ParkState.inventedRideObjects, slot);
    uint32_t flags = RideObjectFlags(slot);
    // An object without the separate flag stands for its whole type: every loaded object that also
    // lacks the flag and lists this type in any of its three places is invented with it. A
    // separate object brings in only itself.
    if ((flags & kRideObjectFlagSeparate) == 0) {
        for (int other = 0; other < kObjectSlotCounts[kObjectTypeRide]; ++other) {
            if (!RideObjectIsLoaded(other) || (RideObjectFlags(other) & kRideObjectFlagSeparate) != 0)
                continue;
            for (int which = 0; which < 3; ++which)
                if (RideObjectRideType(other, which) == rideType)
                    SetBit(g_ParkState.inventedRideObjects, other);
        }
    }
    // An object with its own name is announced by that name, the others by the name of their ride
    // type.
    if ((flags & kRideObjectFlagOwnName) != 0) {
        AddResearchNews(kTextResearchNewRide, ObjectStringId(kObjectTypeRide, slot, 0), item);
        ScreenRefreshRequest(kRefreshResearch, 0);
        PathToolBuildTypeList();
        FlushSpriteCache();
    } else {
        AddResearchNews(kTextResearchNewRide, static_cast<uint16_t>(kTextRideTypeNameFirst + rideType), item);
        ScreenRefreshRequest(kRefreshResearch, 0);
    }
}

// A level read from a damaged park counts as no funding.
int FundingLevel()
{
    uint8_t level = g_ParkState.researchFundingLevel;
    return level < kResearchFundingLevels ? level : 0;
}

// Categories from 8 up count as not preferred. ResearchChooseNext can still pick such an item when
// nothing preferred is left.
bool CategoryPreferred(uint8_t category)
{
    return category < 8 && (g_ParkState.researchPriorityCategories >> category & 1) != 0;
}

// Walks the alternative pairs with one bit each of a random word; a set bit
// puts each item of the pair in the other's place among the entries before -2.
void ResolveAlternatives()
{
    int research = FindMarker(kResearchMarkerResearch);
    int end = FindMarker(kResearchMarkerEnd);
    if (research < 0 || end < 0)
        return;
    // One random word serves all pairs. It is rotated after each pair, so from the 33rd pair on
    // the same bits come round again.
    uint32_t bits = RandomNext();
    for (int pair = research + 1; pair + 1 < end; pair += 2) {
        if ((bits & 1) != 0) {
            ResearchItem a = List()[pair];
            ResearchItem b = List()[pair + 1];
            // Both places are looked up before either is written; otherwise the second search
            // could find the entry just put in. The range covers the invented items as well as
            // those to research, so with A invented, B to research and the pair (A, B), a set bit
            // leaves B invented and A to research.
            int placeA = FindItem(a.item, 0, research);
            int placeB = FindItem(b.item, 0, research);
            if (placeA >= 0)
                List()[placeA] = b;
            if (placeB >= 0)
                List()[placeB] = a;
        }
        bits = bits >> 1 | bits << 31;
    }
    // Putting -3 directly after -2 drops all pairs, so a later call finds none left to swap.
    List()[research + 1].item = kResearchMarkerEnd;
    List()[research + 1].category = 0;
}
} // namespace

// The smallest list is the three markers in a row, with nothing invented and nothing to research.
// Entries behind -3 are left alone, since every search stops there.
void ResearchListClear()
{
    List()[0] = {};
    List()[0].item = kResearchMarkerInvented;
    List()[1] = {};
    List()[1].item = kResearchMarkerResearch;
    List()[2] = {};
    List()[2].item = kResearchMarkerEnd;
}

bool ResearchRideTypeIsInvented(int rideType)
{
    return rideType >= 0 && rideType < 256 && TestBit(g_ParkState.inventedRideTypes, rideType);
}

// In the editor modes a type has its full default features whether invented or not. In play the
// park's own words count, and these are 0 until the type is invented. A type or word out of range
// gives 0.
uint32_t RideTypeResearchedFeatures(int rideType, int word)
{
    if (word < 0 || word > 1 || rideType < 0 || rideType >= static_cast<int>(kRideTypeCount))
        return 0;
    if (IsEditorMode())
        return RideTypeDefaultFeatures(rideType, word);
    return static_cast<uint32_t>(g_ParkState.rideTypeValues[rideType][word]);
}

void ResearchFeaturesClear()
{
    for (auto& words : g_ParkState.rideTypeValues)
        words[0] = words[1] = 0;
    // The stamp records that the words are in use, which keeps ResearchFeaturesAfterLoad from
    // rebuilding them.
    g_ParkState.rideTypeFeaturesStamp = kRideTypeFeaturesStamp;
}

void ResearchFeaturesAfterLoad()
{
    if (g_ParkState.rideTypeFeaturesStamp == kRideTypeFeaturesStamp)
        return;
    // Without the right stamp the loaded words cannot be relied on, so they are rebuilt from the
    // bits of the invented types. Clearing also sets the stamp, so a second call does nothing.
    ResearchFeaturesClear();
    for (int type = 0; type < static_cast<int>(kRideTypeCount); ++type)
        if (ResearchRideTypeIsInvented(type))
            CopyFeatureDefaults(type);
}

bool ResearchRideObjectIsInvented(int objectSlot)
{
    return objectSlot >= 0 && objectSlot < 256 && TestBit(g_ParkState.inventedRideObjects, objectSlot);
}

bool ResearchSceneryIsInvented(int sceneryId)
{
    return sceneryId >= 0 && sceneryId < kSceneryItemCount &&
           (g_ParkState.inventedScenery[sceneryId / 32] >> (sceneryId % 32) & 1) != 0;
}

void ResearchReset(uint32_t flags)
{
    // The alternatives are settled first, because they can change which items stand before -1 and
    // are therefore invented below.
    if ((flags & 1) != 0)
        ResolveAlternatives();

    std::fill(std::begin(g_ParkState.inventedRideTypes), std::end(g_ParkState.inventedRideTypes), uint8_t{0});
    std::fill(std::begin(g_ParkState.inventedRideObjects), std::end(g_ParkState.inventedRideObjects), uint8_t{0});
    // A type not invented has no features: a ride of it already in the park
    // is not built on until research invents the type again.
    ResearchFeaturesClear();
    // All scenery starts as available, then the items of every group are taken away, and the
    // invented groups give theirs back further down. Scenery that belongs to no group is thus
    // available from the start, and an item shared by two groups needs only one of them invented.
    std::fill(std::begin(g_ParkState.inventedScenery), std::end(g_ParkState.inventedScenery), 0xFFFFFFFFu);
    for (int group = 0; group < kResearchSceneryGroupCount; ++group) {
        int count = SceneryGroupItemCount(group);
        for (int i = 0; i < count; ++i)
            SetSceneryInvented(SceneryGroupItem(group, i), false);
    }

    int invented = FindMarker(kResearchMarkerInvented);
    for (int i = 0; i < invented; ++i)
        ResearchMarkInvented(ItemAt(i), 0);

    // This has to follow the loop, because each ResearchMarkInvented call stores its item here.
    g_ParkState.researchLastInventedItem = -1;
    g_ParkState.researchPhase = kResearchPhaseChoosing;
    g_ParkState.researchProgress = 0;
}

// Returns the progress to having no item chosen, none invented last and no date expected. The list
// and the invented bits stay as they are. An item of -1 has no name in ResearchItemNameId.
void ResearchProgressReset()
{
    g_ParkState.researchCurrentItem = -1;
    g_ParkState.researchLastInventedItem = -1;
    g_ParkState.researchProgress = 0;
    g_ParkState.researchCategoriesLeft = 0;
    g_ParkState.researchPhase = kResearchPhaseChoosing;
    g_ParkState.researchCurrentCategory = 0;
    g_ParkState.researchExpectedDay = kResearchExpectedNone;
    g_ParkState.researchExpectedMonth = 0;
}

void ResearchMarkInvented(int32_t item, uint32_t flags)
{
    g_ParkState.researchLastInventedItem = item;
    // Inventing can rebuild the path type list, so the player's selected path type is saved before
    // it and restored after it.
    PathToolSaveSelectedType();
    if (IsRideItem(item))
        InventRide(item);
    else if (item >= 0 && item < kResearchSceneryGroupCount)
        InventSceneryGroup(item, flags);
    PathToolRestoreSelectedType();
}

// ---- The tick and the estimates ----------------------------------------------------------

ParkMoney ResearchMonthlyCost()
{
    return kResearchMonthlyCosts[FundingLevel()];
}

// A quarter of the monthly cost is spent each week. A park without money pays nothing, yet its
// funding level still drives ResearchUpdate.
void ResearchWeeklyCost()
{
    if ((g_uParkFlags & kParkFlagNoMoney) != 0)
        return;
    g_bExpenditureCategory = kExpenditureResearch;
    FinanceSpend(ResearchMonthlyCost() / 4);
}

void ResearchUpdate()
{
    if (IsEditorMode() || g_uGameTicks % kResearchUpdateTicks != 0)
        return;
    // The sum is made in 32 bits because going past 65,535 is what ends a phase: 65,000 plus a
    // step of 1,000 gives 66,000 and ends it, while exactly 65,535 does not. The excess is
    // dropped, as every phase starts again at 0.
    uint32_t progress = g_ParkState.researchProgress + ResearchFundingTable[FundingLevel()];
    g_ParkState.researchProgress = static_cast<uint16_t>(progress);
    if (progress <= 0xFFFF)
        return;
    switch (g_ParkState.researchPhase) {
    case kResearchPhaseDesigning:
        g_ParkState.researchProgress = 0;
        g_ParkState.researchPhase = kResearchPhaseCompleting;
        // The expected date depends on the phase and the progress, so both are set before it is
        // worked out.
        ResearchExpectedDate();
        break;
    case kResearchPhaseCompleting:
        ResearchMarkInvented(g_ParkState.researchCurrentItem, 1);
        g_ParkState.researchProgress = 0;
        g_ParkState.researchPhase = kResearchPhaseChoosing;
        ResearchExpectedDate();
        ResearchCategoriesLeft();
        break;
    // The choosing phase, and any unknown phase value, picks a new item. ResearchChooseNext
    // requests the redraw itself, hence the return.
    default:
        ResearchChooseNext();
        ResearchExpectedDate();
        return;
    }
    ScreenRefreshRequest(kRefreshResearch, 0);
}

void ResearchChooseNext()
{
    int invented = FindMarker(kResearchMarkerInvented);
    int research = FindMarker(kResearchMarkerResearch);
    // Nothing lies between -1 and -2, or a marker is missing. The phase stays at choosing, so the
    // list is looked at again each time the progress overflows.
    if (invented < 0 || research <= invented + 1) {
        g_ParkState.researchProgress = 0;
        g_ParkState.researchPhase = kResearchPhaseChoosing;
        ScreenRefreshRequest(kRefreshResearch, 0);
        return;
    }
    // The first entry stands in when no entry has a preferred category; otherwise the earliest
    // preferred one wins, so the list order matters within the preferred items.
    int chosen = invented + 1;
    for (int i = invented + 1; i < research; ++i) {
        if (CategoryPreferred(List()[i].category)) {
            chosen = i;
            break;
        }
    }
    g_ParkState.researchCurrentItem = ItemAt(chosen);
    g_ParkState.researchCurrentCategory = List()[chosen].category;
    g_ParkState.researchProgress = 0;
    g_ParkState.researchPhase = kResearchPhaseDesigning;
    // The item takes the place of -1, which moves one later: A, -1, B, C, -2 with C chosen becomes
    // A, C, -1, B, -2. It thus counts as invented in the list from now on, while the park's
    // invented bits wait for the completing phase. Its item and category had to be read before
    // this move.
    MoveTo(chosen, invented);
    ScreenRefreshRequest(kRefreshResearch, 0);
}

void ResearchExpectedDate()
{
    int level = FundingLevel();
    if (g_ParkState.researchPhase == kResearchPhaseChoosing || level == 0) {
        g_ParkState.researchExpectedDay = kResearchExpectedNone;
        return;
    }
    // A step of 32 ticks moves the month on by 128; 512 steps make a month.
    uint32_t left = (g_ParkState.researchPhase == kResearchPhaseCompleting ? 65536u : 131072u) - g_ParkState.researchProgress;
    uint32_t steps = left / ResearchFundingTable[level];
    uint32_t d = (steps % 512) * 128 + g_GameDate.monthProgress;
    // The park's year has eight months, so the mask wraps October round to March.
    uint32_t month = (g_GameDate.monthCounter + steps / 512 + d / 65536) & 7;
    g_ParkState.researchExpectedMonth = static_cast<uint8_t>(month);
    g_ParkState.researchExpectedDay = static_cast<uint8_t>(((d % 65536) * MonthDaysTable[month]) >> 16);
}

uint16_t ResearchCategoriesInList()
{
    uint16_t categories = 0;
    int invented = FindMarker(kResearchMarkerInvented);
    int research = FindMarker(kResearchMarkerResearch);
    // Only entries between -1 and -2 count, so an item already being designed is not included.
    // Categories from 16 up have no bit in the result.
    for (int i = invented + 1; invented >= 0 && i < research; ++i)
        if (List()[i].category < 16)
            categories = static_cast<uint16_t>(categories | 1u << List()[i].category);
    return categories;
}

void ResearchCategoriesLeft()
{
    g_ParkState.researchCategoriesLeft = ResearchCategoriesInList();
}

uint16_t ResearchItemNameId(int32_t item)
{
    if (item < 0)   // no item chosen yet, or a marker: no name
        return kTextIdNone;
    if (IsRideItem(item)) {
        int slot = RideItemSlot(item);
        if ((RideObjectFlags(slot) & kRideObjectFlagOwnName) != 0)
            return ObjectStringId(kObjectTypeRide, slot, 0);
        return static_cast<uint16_t>(kTextRideTypeNameFirst + RideItemType(item));
    }
    // The low byte is the group's slot; the mask also drops the editor's marks.
    int group = item & 0xFF;
    return group < kResearchSceneryGroupCount ? ObjectStringId(kObjectTypeSceneryGroup, group, 0) : kTextIdNone;
}

// ---- The editor --------------------------------------------------------------------------

void ResearchListBuild(uint32_t flags)
{
    auto decide = [flags](int32_t item, uint8_t category, bool draw) {
        // Bit 1 makes everything invented and wins over bit 0, which leaves everything to
        // research. With neither bit the random draw decides.
        bool invented = (flags & 2) != 0 || ((flags & 1) == 0 && draw);
        if (invented) {
            ResearchAddInvented(item, category);
            return;
        }
        // A new entry goes in at the place of -2 and so becomes the last one to research. An item
        // already listed on either side of -1 is not added again.
        int research = FindMarker(kResearchMarkerResearch);
        if (research >= 0 && FindItem(item, 0, research) < 0)
            InsertAt(research, item, category);
    };
    // The random draw is made only when it decides.
    auto drawn = [flags](uint32_t mask, uint32_t above) {
        // For rides, 129 to 255 pass, which is 127 chances in 256. For scenery groups the mask
        // leaves only even values, and 86 to 254 pass, which is 85 in 128.
        return (flags & 3) == 0 && (RandomNext() & mask) > above;
    };
    for (int slot = 0; slot < kObjectSlotCounts[kObjectTypeRide]; ++slot) {
        if (!RideObjectIsLoaded(slot))
            continue;
        // An object can carry up to three ride types, and each becomes an item of its own.
        for (int which = 0; which < 3; ++which) {
            uint8_t rideType = RideObjectRideType(slot, which);
            if (rideType == kRideObjectNone)
                continue;
            decide(ResearchRideItem(rideType, slot), RideObjectCategory(slot, 0), drawn(0xFF, 128));
        }
    }
    for (int group = 0; group < kResearchSceneryGroupCount; ++group)
        if (ObjectSlotData(kObjectTypeSceneryGroup, group) != nullptr)
            decide(group, kResearchCategorySceneryGroup, drawn(0xFE, 84));
}

void ResearchAddInvented(int32_t item, uint8_t category)
{
    int research = FindMarker(kResearchMarkerResearch);
    int invented = FindMarker(kResearchMarkerInvented);
    if (research < 0 || invented < 0 || FindItem(item, 0, research) >= 0)
        return;
    // Inserting at the place of -1 makes the item the last of the invented ones.
    InsertAt(invented, item, category);
}

void ResearchRemoveObject(const ObjectHeader* header)
{
    int type = 0;
    int slot = 0;
    // The items are built from the object's slot and types, so this has to run while the object is
    // still loaded; otherwise nothing is removed.
    if (!ObjectFindLoaded(header, &type, &slot))
        return;
    if (type == kObjectTypeSceneryGroup) {
        ResearchRemoveItem(slot);
        return;
    }
    if (type != kObjectTypeRide)
        return;
    for (int which = 0; which < 3; ++which) {
        uint8_t rideType = RideObjectRideType(slot, which);
        if (rideType != kRideObjectNone)
            ResearchRemoveItem(ResearchRideItem(rideType, slot));
    }
}

// The item leaves the list; a pair of alternatives that holds it goes as a
// whole, the later pairs moving up, so the pairs stay paired.
void ResearchRemoveItem(int32_t item)
{
    int research = FindMarker(kResearchMarkerResearch);
    if (research < 0)
        return;
    int index = FindItem(item, 0, research);
    if (index >= 0) {
        RemoveAt(index);
        // The removal moved -2 one place earlier, so the saved index follows it.
        --research;
    }
    int pair = research + 1;
    // The end is looked up on every pass because each removed pair moves it two places.
    while (pair + 1 < FindMarker(kResearchMarkerEnd)) {
        if (ItemAt(pair) == item || ItemAt(pair + 1) == item) {
            // The first removal brings the second item of the pair to the same index. Afterwards
            // the next pair stands there, so pair does not advance.
            RemoveAt(pair);
            RemoveAt(pair);
        } else {
            pair += 2;
        }
    }
}

void ResearchRemoveDuplicateTypes()
{
    constexpr uint32_t kOwnOrSeparate = kRideObjectFlagOwnName | kRideObjectFlagSeparate;
    int research = FindMarker(kResearchMarkerResearch);
    // Walking from the back keeps the earliest entry of each type, so an invented one wins over
    // one still to research, and a removal does not shift entries that are yet to be visited.
    // Objects with their own name or the separate flag keep their entries.
    for (int i = research - 1; i > 0; --i) {
        int32_t item = ItemAt(i);
        if (!IsRideItem(item) || (RideObjectFlags(RideItemSlot(item)) & kOwnOrSeparate) != 0)
            continue;
        for (int j = 0; j < i; ++j) {
            int32_t earlier = ItemAt(j);
            if (IsRideItem(earlier) && RideItemType(earlier) == RideItemType(item) &&
                (RideObjectFlags(RideItemSlot(earlier)) & kOwnOrSeparate) == 0) {
                RemoveAt(i);
                break;
            }
        }
    }
}

void ResearchMarkDefaultGroups()
{
    for (const ObjectHeader* header = ObjectAlwaysRequiredList(); header->flags != kObjectHeaderListEnd; ++header) {
        int type = 0;
        int slot = 0;
        if (ObjectHeaderType(*header) != kObjectTypeSceneryGroup || !ObjectFindLoaded(header, &type, &slot))
            continue;
        // The search is for the plain slot number, so a group that already carries the mark is not
        // found and not moved again.
        int index = FindItem(slot, 0, FindMarker(kResearchMarkerEnd));
        if (index < 0)
            continue;
        List()[index].item = slot | kResearchMarkDefault;
        // The front of the list is in the invented part, so the group becomes invented wherever it
        // stood before.
        MoveTo(index, 0);
    }
}

void ResearchMoveEntry(int entry, int destination)
{
    int research = FindMarker(kResearchMarkerResearch);
    if (entry < 0 || entry >= research || destination < 0 || destination > research)
        return;
    // The destination is a place in the list as it is before the move, while MoveTo counts without
    // the entry. Moving entry 0 of A B C to destination 2 therefore calls MoveTo(0, 1) and gives B
    // A C. A destination at -2 puts the entry last among those to research.
    MoveTo(entry, destination > entry ? destination - 1 : destination);
}

void ResearchMarkRidesInPark()
{
    bool used[256] = {};
    for (const RideRecord& ride : g_ParkState.park.rides)
        if (RideExists(ride) && ride.objectIndex != kRideObjectNone)
            used[ride.objectIndex] = true;
    // A ride in the park also keeps the other objects of its type in use, unless its own object is
    // separate.
    auto typeInUse = [&](int rideType) {
        for (int slot = 0; slot < kObjectSlotCounts[kObjectTypeRide]; ++slot) {
            if (!used[slot] || !RideObjectIsLoaded(slot) || (RideObjectFlags(slot) & kRideObjectFlagSeparate) != 0)
                continue;
            for (int which = 0; which < 3; ++which)
                if (RideObjectRideType(slot, which) == rideType)
                    return true;
        }
        return false;
    };
    int research = FindMarker(kResearchMarkerResearch);
    for (int i = 0; i < research; ++i) {
        int32_t item = ItemAt(i);
        if (!IsRideItem(item) || (item & kResearchMarkInPark) != 0)
            continue;
        if (used[RideItemSlot(item)] || typeInUse(RideItemType(item))) {
            List()[i].item = item | kResearchMarkInPark;
            // Entries 0 to i - 1 move one later, and all of them have been visited, so the loop
            // can go on at i + 1. The index of -2 does not change, as both places lie before it.
            MoveTo(i, 0);
        }
    }
}

// Keeps the low 24 bits, which hold the item itself, and drops the marks above them. Markers are
// left out because masking -1 would turn it into 0xFFFFFF.
void ResearchClearMarks()
{
    int end = FindMarker(kResearchMarkerEnd);
    for (int i = 0; i < end; ++i)
        if (!IsMarker(ItemAt(i)))
            List()[i].item = ItemAt(i) & 0xFFFFFF;
}

void ResearchShuffle()
{
    int invented = FindMarker(kResearchMarkerInvented);
    int research = FindMarker(kResearchMarkerResearch);
    if (invented < 0 || research < 0)
        return;
    for (uint32_t pass = 997; pass >= 1; --pass)
        for (int i = invented + 2; i < research; ++i)
            if (((RandomNext() ^ pass) & 1) != 0)
                std::swap(List()[i], List()[i - 1]);
}

void ResearchListValidate()
{
    bool valid = false;
    for (int i = 0; i < kListCapacity; ++i) {
        int32_t item = ItemAt(i);
        if (item == kResearchMarkerEnd) {
            valid = true;
            break;
        }
        if (IsMarker(item) || (item >= 0 && item < kResearchSceneryGroupCount))
            continue;
        // The upper half must be exactly 1, so a ride item that still carries an editor mark
        // fails. ResearchClearMarks has to run before this check, or the whole list is emptied.
        bool rideOk = item >= 0 && (item >> 16) == 1 && RideObjectIsLoaded(RideItemSlot(item));
        if (rideOk) {
            rideOk = false;
            for (int which = 0; which < 3; ++which)
                rideOk = rideOk || RideObjectRideType(RideItemSlot(item), which) == RideItemType(item);
        }
        if (!rideOk)
            break;
    }
    // One bad item, or no -3 within the capacity, discards the whole list; there is no repair of
    // single entries.
    if (!valid) {
        DebugLog("Research: the research list is not valid; it is emptied");
        ResearchListClear();
    }
}
