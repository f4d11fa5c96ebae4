// The object selection of the editors: flags per index entry, dependencies,
// budgets, the screen's lists, the completeness check and applying it.
//
// Index: the built-in lists; state and helpers; building; selecting; the
// screen's lists and preview; completeness; applying and trimming.
#include "core/objects/object_selection.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/base/draw_target.h"
#include "core/base/game_command.h"
#include "core/base/screen_mode.h"
#include "core/objects/objects.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_record.h"
#include "core/rides/track_design.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/world/map.h"
#include "core/world/large_scenery.h"
#include "core/world/paths.h"
#include "core/world/banner.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"

// Keeps a selection as one flag byte per object index entry, next to running totals of selected
// objects and images. ObjectSelectionBegin copies the index, derives the flags from the loaded
// objects and what the park uses, and adds default lists; it must run before entries can be looked
// up or changed. ObjectSelectionSet then changes flags and totals together, following requirements
// and group members. The list and preview functions copy this state into the screen's record.
// Applying or trimming turns the flags into unloads and loads, and then frees the state, after
// which entry numbers mean nothing.
char g_aSelectionMessageArgs[2][32];

// ---- The built-in lists ------------------------------------------------------------------
// Our own starter objects of data/objects. Every header carries source group 8
// and checksum 0, so that it matches an index entry by type and name.

namespace {

// The parameter takes exactly eight characters and the closing zero, so a shorter name must be
// padded with blanks or it does not compile. The shift binds before the or: type 3 (wall) gives
// flags 0x83.
constexpr ObjectHeader Builtin(int type, const char (&name)[9])
{
    return ObjectHeader{static_cast<uint8_t>(type | 8 << 4), {0, 0, 0},
                        {name[0], name[1], name[2], name[3], name[4], name[5], name[6], name[7]}, 0};
}
constexpr ObjectHeader kListEnd = {kObjectHeaderListEnd, {0, 0, 0}, {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, 0};

// ObjectSelectionBegin selects these with kSelectAlways, so a later attempt to deselect one of
// them is refused.
constexpr ObjectHeader kAlwaysRequired[] = {
    Builtin(kObjectTypeSceneryGroup, "SGGARDEN"), // trees and gardens
    Builtin(kObjectTypeSceneryGroup, "SGWALLS "), // walls and fences
    Builtin(kObjectTypeFootpath, "PATHQUE1"),     // the queue line every ride needs
    Builtin(kObjectTypeWall, "WALLFEN1"),         // the plain fence
    Builtin(kObjectTypeSmallScenery, "TREEOAK1"), // the plain tree
    Builtin(kObjectTypePathAddition, "BIN1    "), // the litter bin
    kListEnd,
};

// Selected when no loaded ride object ended up selected, outside the design modes. PATHQUE1 also
// stands in the list above; selecting an object twice does no harm.
constexpr ObjectHeader kEditorDefaults[] = {
    Builtin(kObjectTypeRide, "CARPET1 "),     Builtin(kObjectTypeRide, "DRINKS1 "),
    Builtin(kObjectTypeRide, "FOODST1 "),     Builtin(kObjectTypeRide, "GHOSTTR1"),
    Builtin(kObjectTypeRide, "INFOK1  "),     Builtin(kObjectTypeRide, "MINETRN1"),
    Builtin(kObjectTypeRide, "MOUSE1  "),     Builtin(kObjectTypeRide, "PINWHL1 "),
    Builtin(kObjectTypeRide, "SOUVEN1 "),     Builtin(kObjectTypeRide, "TOILET1 "),
    Builtin(kObjectTypeRide, "TOPSPIN1"),     Builtin(kObjectTypeParkEntrance, "PKENT1  "),
    Builtin(kObjectTypeWater, "WATER1  "),    Builtin(kObjectTypeFootpath, "PATHBRD1"),
    Builtin(kObjectTypeFootpath, "PATHQUE1"), Builtin(kObjectTypeFootpath, "PATHSTN1"),
    kListEnd,
};

// Takes the place of the editor list when the track designer starts without a selected ride
// object.
constexpr ObjectHeader kDesignerDefaults[] = {
    Builtin(kObjectTypeParkEntrance, "PKENT1  "), Builtin(kObjectTypeWater, "WATER1  "),
    Builtin(kObjectTypeFootpath, "PATHBRD1"),     Builtin(kObjectTypeFootpath, "PATHQUE1"),
    Builtin(kObjectTypeFootpath, "PATHSTN1"),     Builtin(kObjectTypeSceneryGroup, "SGGARDEN"),
    Builtin(kObjectTypeSceneryGroup, "SGORNAM "), Builtin(kObjectTypeSceneryGroup, "SGWALLS "),
    Builtin(kObjectTypeRide, "CARPET1 "),         Builtin(kObjectTypeRide, "GHOSTTR1"),
    Builtin(kObjectTypeRide, "MINETRN1"),         Builtin(kObjectTypeRide, "MOUSE1  "),
    Builtin(kObjectTypeRide, "PINWHL1 "),         Builtin(kObjectTypeRide, "TOPSPIN1"),
    kListEnd,
};

} // namespace

// Callers get no length with these lists and must stop at the header whose flags byte is
// kObjectHeaderListEnd.
const ObjectHeader* ObjectAlwaysRequiredList() { return kAlwaysRequired; }
const ObjectHeader* ObjectSelectionEditorDefaults() { return kEditorDefaults; }
const ObjectHeader* ObjectSelectionDesignerDefaults() { return kDesignerDefaults; }

// ---- State and helpers --------------------------------------------------------------------

namespace {

// Shares its numbering with s_aEntries: flag byte i belongs to entry i.
std::vector<uint8_t> s_aFlags;                     // one byte per index entry (twice the count, as built)
// Positions here are the entry numbers handed to callers, so the order must not change between
// begin and free; sorting is done on lists of numbers instead.
std::vector<ObjectIndexEntryView> s_aEntries;      // the index entries in order
// Selected entries per type. ObjectSelectionSet keeps this in step with the flags;
// ObjectSelectionRecount rebuilds it from them.
int32_t s_aSelected[kObjectTypeCount];
// Sum of the image counts of the selected entries, held against kObjectImageBudget.
int32_t s_iImagesUsed = 0;
// Set when a group member could not be selected for a reason other than being absent from the
// index. ObjectSelectionToggle clears it beforehand and reads it afterwards.
bool s_bPartialFailure = false;
// Backing store of the screen's record, which keeps a pointer into it; the next list build
// replaces the contents.
std::vector<ObjectSelectionEntry> s_aListEntries;
// Entry numbers per type in display order, also pointed to by the record.
std::vector<int32_t> s_aListed[kObjectTypeCount];

constexpr int kRequirementDepthMax = 32;

int EntryType(int entry) { return ObjectHeaderType(*s_aEntries[entry].header); }

bool DesignModes() { return (g_bScreenMode & (kScreenModeTrackDesigner | kScreenModeTrackDesignsManager)) != 0; }

// The index entry goes in as the stored header, because its source group decides how strict the
// match is: all 16 bytes for a user-made object, type and name otherwise. The first match wins,
// and -1 means none.
int FindEntry(const ObjectHeader& header)
{
    for (size_t i = 0; i < s_aEntries.size(); ++i)
        if (ObjectHeaderMatches(*s_aEntries[i].header, header))
            return static_cast<int>(i);
    return -1;
}

// Required headers stored with a source group match by group and name.
int FindRequiredEntry(const ObjectHeader& header)
{
    // Without a source group the general rule applies, which compares user-made entries in full.
    if ((header.flags & 0xF0) == 0)
        return FindEntry(header);
    for (size_t i = 0; i < s_aEntries.size(); ++i) {
        const ObjectHeader& stored = *s_aEntries[i].header;
        // The type bits are left out of this comparison: a required header with flags 0x81 also
        // finds an entry with 0x87 if the names agree.
        if ((stored.flags & 0xF0) == (header.flags & 0xF0) && std::memcmp(stored.name, header.name, sizeof stored.name) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// Fills message argument 0 or 1 with the readable identity of an object, cut to the 32 bytes of
// the buffer. ObjectSelectionSet uses 0 for an object it cannot find and 1 for one it may not
// select by itself.
void IdentityArg(int which, const ObjectHeader& header)
{
    char text[kObjectIdentityTextSize];
    ObjectIdentityText(header, text);
    std::snprintf(g_aSelectionMessageArgs[which], sizeof g_aSelectionMessageArgs[which], "%s", text);
}

// Walks the requirements depth first and marks what it reaches. The starting entry is not marked
// by its own call, so a selected object that nothing requires can still be deselected.
void MarkRequiredFrom(int entry, int guard)
{
    if (guard > kRequirementDepthMax)
        return; // a cycle of requirements ends here
    const ObjectIndexEntryView& view = s_aEntries[entry];
    for (int r = 0; r < view.requiredCount; ++r) {
        int found = FindRequiredEntry(view.required[r]);
        if (found < 0 || (s_aFlags[found] & kSelectionRequired) != 0)
            continue;
        // The mark is set before going deeper, so it also stops circles: if A needs B and B needs
        // A, starting at A marks B, then A, then finds B marked and returns.
        s_aFlags[found] |= kSelectionRequired;
        MarkRequiredFrom(found, guard + 1);
    }
}

// A header that cannot be selected does not stop the rest of the list; the result is ignored.
void SelectList(const ObjectHeader* list, uint32_t flags)
{
    for (; list->flags != kObjectHeaderListEnd; ++list)
        ObjectSelectionSet(*list, flags, 0);
}

// Ignores slots that ObjectSlotIsValid rejects, so callers can pass numbers straight from map
// elements. The usage table runs over all types: wall slot 5 is at 128 + 252 + 128 + 5 = 513.
void MarkUsed(int type, int slot)
{
    if (ObjectSlotIsValid(type, slot))
        g_aObjectUsage[ObjectSlotBase(type) + slot] |= 1;
}

// Marks (bit 0) every object the map and the rides use.
void MarkUsageFromPark()
{
    for (int tile = 0; tile < kMapTileCount; ++tile) {
        const MapElement* element = g_apMapTiles[tile];
        // The elements of a tile follow one another until one is flagged as the last. The guard
        // bounds the walk by the store size in case that flag is not met.
        for (size_t guard = 0; element != nullptr && guard < kMapElementStoreSlots; ++guard, ++element) {
            switch (element->GetType()) {
            case MapElementType::Footpath:
                MarkUsed(kObjectTypeFootpath, PathObjectSlot(*element));
                // The addition is stored as slot plus one, with 0 for none: a value of 3 means
                // slot 2.
                if (PathAddition(*element) != 0)
                    MarkUsed(kObjectTypePathAddition, PathAddition(*element) - 1);
                break;
            case MapElementType::SmallScenery:
                MarkUsed(kObjectTypeSmallScenery, SmallScenerySlot(*element));
                break;
            case MapElementType::Entrance:
                // Entrance elements of kind 2 use the park entrance object and also carry the slot
                // of a footpath object.
                if (element->data[0] == 2) {
                    MarkUsed(kObjectTypeParkEntrance, 0);
                    MarkUsed(kObjectTypeFootpath, element->data[2]);
                }
                break;
            case MapElementType::Wall:
                MarkUsed(kObjectTypeWall, WallSlot(*element));
                break;
            case MapElementType::LargeScenery:
                MarkUsed(kObjectTypeLargeScenery, LargeScenerySlot(*element));
                break;
            case MapElementType::Banner:
                // The element holds a banner number, not an object slot; the slot is in the
                // banner's record. The range test must come before that lookup.
                if (element->data[0] < kBannerCapacity)
                    MarkUsed(kObjectTypeBanner, g_aBanners[element->data[0]].objectSlot);
                break;
            default:
                break;
            }
            if (element->IsLastOfTile())
                break;
        }
    }
    // Records with the null ride type are free and their object index is not to be read as a use.
    for (const RideRecord& ride : g_ParkState.park.rides)
        if (ride.type != kRideTypeNull)
            MarkUsed(kObjectTypeRide, ride.objectIndex);
}

// The types for which unused objects may be dropped when trimming. Rides, paths, groups and the
// rest stay selected while loaded.
bool IsSceneryItemType(int type)
{
    return type == kObjectTypeSmallScenery || type == kObjectTypeLargeScenery || type == kObjectTypeWall ||
           type == kObjectTypeBanner || type == kObjectTypePathAddition;
}

// Outside the scenario editor: invented scenery and the first item of every
// loaded group count as used; what is loaded but unused gets bit 2.
void MarkInventedAsUsed()
{
    for (int type = 0; type < kObjectTypeCount; ++type) {
        if (!IsSceneryItemType(type))
            continue;
        // Inventions are numbered across the types, so the slot is added to the base of its type
        // to get the number to ask for.
        for (int slot = 0; slot < kObjectSlotCounts[type]; ++slot)
            if (ObjectSlotData(type, slot) != nullptr &&
                SceneryIsInvented(static_cast<uint16_t>(kObjectInventedBitBase[type] + slot)))
                MarkUsed(type, slot);
    }
    for (int group = 0; group < kObjectSlotCounts[kObjectTypeSceneryGroup]; ++group) {
        const uint16_t* tab = SceneryTab(group);
        if (ObjectSlotData(kObjectTypeSceneryGroup, group) == nullptr || tab == nullptr || tab[0] == kSceneryIdNone)
            continue;
        // An item id holds its kind in the high byte and its slot in the low byte: 0x0203 is kind
        // 2, a wall, in slot 3.
        const int kind = tab[0] >> 8;
        // Translates item kinds to object types, since the two are numbered differently: kind 1 is
        // a path addition, while object type 1 is small scenery.
        constexpr int kKindType[5] = {kObjectTypeSmallScenery, kObjectTypePathAddition, kObjectTypeWall,
                                      kObjectTypeLargeScenery, kObjectTypeBanner};
        if (kind < 5)
            MarkUsed(kKindType[kind], tab[0] & 0xFF);
    }
    // Has to follow both marking passes above, as it looks for what they left unmarked: a usage of
    // 2 (loaded) becomes 6, while 3 (loaded and used) stays as it is.
    for (int type = 0; type < kObjectTypeCount; ++type) {
        if (!IsSceneryItemType(type))
            continue;
        for (int slot = 0; slot < kObjectSlotCounts[type]; ++slot) {
            uint8_t& usage = g_aObjectUsage[ObjectSlotBase(type) + slot];
            if ((usage & 2) != 0 && (usage & 1) == 0)
                usage |= 4;
        }
    }
}

} // namespace

// Numbers out of range give 0, and so does everything after ObjectSelectionFree, because the entry
// list is empty then.
uint8_t ObjectSelectionFlags(int entry)
{
    return entry >= 0 && static_cast<size_t>(entry) < s_aEntries.size() ? s_aFlags[entry] : 0;
}
int ObjectSelectionEntryOf(const ObjectHeader& header) { return FindEntry(header); }
int32_t ObjectSelectionImagesUsed() { return s_iImagesUsed; }
int32_t ObjectSelectionSelectedCount(int type) { return type >= 0 && type < kObjectTypeCount ? s_aSelected[type] : 0; }

// The figure shown as the limit of a type. The at-selection bit is masked out first, so that the
// designer gets the same answer with and without it. ObjectSelectionSet does its own check against
// kObjectSlotCounts.
int32_t ObjectSelectionAllowed(int type)
{
    if (type < 0 || type >= kObjectTypeCount)
        return 0;
    switch (g_bScreenMode & ~kScreenModeDesignerAtSelection) {
    case kScreenModeTrackDesigner:
        return type == kObjectTypeRide || type == kObjectTypeFootpath || type == kObjectTypeSceneryGroup
                   ? kObjectSlotCounts[type]
                   : 0;
    case kScreenModeTrackDesignsManager:
        return type == kObjectTypeRide ? 1 : 0;
    default:
        return kObjectSlotCounts[type];
    }
}

// ---- Building -------------------------------------------------------------------------------

void ObjectSelectionBegin(uint32_t mode)
{
    // Drops the former state first; otherwise the entries read below would be appended to the old
    // ones.
    ObjectSelectionFree();
    for (const uint8_t* raw = ObjectIndexFirst(); raw != nullptr; raw = ObjectIndexNext(raw)) {
        ObjectIndexEntryView view{};
        // An unreadable index entry is left out, so entry numbers count the readable entries and
        // can differ from positions in the raw index.
        if (ObjectIndexEntryRead(raw, &view))
            s_aEntries.push_back(view);
    }
    s_aFlags.assign(s_aEntries.size() * 2, 0);

    // The design modes list only the vehicles whose ride types take designs.
    const bool designer = (g_bScreenMode & kScreenModeTrackDesigner) != 0;
    // The designer test looks at one bit and also holds when other mode bits are set; the manager
    // test needs the exact mode.
    const bool manager = g_bScreenMode == kScreenModeTrackDesignsManager;
    if (designer || manager) {
        bool typeShown[256] = {};
        for (size_t i = 0; i < s_aEntries.size(); ++i) {
            if (EntryType(static_cast<int>(i)) != kObjectTypeRide)
                continue;
            // A vehicle starts hidden and is shown again once one of its ride types qualifies.
            s_aFlags[i] |= kSelectionHidden;
            for (int k = 0; k < 3; ++k) {
                // Three ride types are packed into the summary, lowest byte first, with 0xFF for
                // an unused place. 0xFFFF05 gives type 5 and two places that are skipped.
                const int rideType = (s_aEntries[i].rideSummary >> (8 * k)) & 0xFF;
                if (rideType == 0xFF || rideType >= static_cast<int>(kRideTypeCount))
                    continue;
                // The manager lists one vehicle per ride type, the first in the index. A vehicle
                // with several types is still shown if one of them is new.
                if (manager && typeShown[rideType])
                    continue;
                s_aFlags[i] &= static_cast<uint8_t>(~kSelectionHidden);
                typeShown[rideType] = true;
            }
        }
    }

    // The usage table is rebuilt from nothing: value 2 marks a loaded slot, value 1 a used one.
    // The loaded marks are needed by MarkInventedAsUsed below.
    std::memset(g_aObjectUsage, 0, sizeof g_aObjectUsage);
    for (int index = 0; index < kObjectSlotTotal; ++index)
        if (g_apObjectData[index] != nullptr)
            g_aObjectUsage[index] |= 2;
    MarkUsageFromPark();
    // In the scenario editor being invented does not count as use, so such scenery can still be
    // deselected there.
    if (g_bScreenMode != kScreenModeScenarioEditor && (mode & kSelectionModeInvented) != 0)
        MarkInventedAsUsed();

    for (size_t i = 0; i < s_aEntries.size(); ++i) {
        int type = 0;
        int slot = 0;
        if (!ObjectFindLoaded(s_aEntries[i].header, &type, &slot))
            continue;
        const uint8_t usage = g_aObjectUsage[ObjectSlotBase(type) + slot];
        // Used objects start selected and locked against deselecting. With
        // kSelectionModeDropUnused, unused scenery items stay unselected, which makes LoadSelected
        // unload them; other loaded objects start selected but free to be removed.
        if ((usage & 1) != 0)
            s_aFlags[i] |= kSelectionSelected | kSelectionInUse;
        else if ((mode & kSelectionModeDropUnused) != 0 && IsSceneryItemType(type))
            s_aFlags[i] |= kSelectionLoaded;
        else
            s_aFlags[i] |= kSelectionSelected | kSelectionLoaded;
    }

    // The flags above were set directly, so the totals must be rebuilt before SelectList checks
    // them against the limits.
    ObjectSelectionRecount();
    if (!manager) {
        // Rides are the sign of a selection already made: with at least one selected, the default
        // list is skipped.
        if (s_aSelected[kObjectTypeRide] == 0)
            SelectList(designer ? kDesignerDefaults : kEditorDefaults, kSelectSelect | kSelectRequired | kSelectMembers);
        // An object the defaults already selected still becomes locked, because ObjectSelectionSet
        // sets the always-required flag before it returns early for a selected entry.
        SelectList(kAlwaysRequired, kSelectSelect | kSelectRequired | kSelectMembers | kSelectAlways);
    }
    // Needed for the manager too, where neither list runs and the marks would otherwise be
    // missing.
    ObjectSelectionMarkRequired();
}

// Treats the selected flags as the truth and derives both totals from them, whatever the totals
// held before.
void ObjectSelectionRecount()
{
    std::fill(std::begin(s_aSelected), std::end(s_aSelected), 0);
    s_iImagesUsed = 0;
    for (size_t i = 0; i < s_aEntries.size(); ++i) {
        if ((s_aFlags[i] & kSelectionSelected) == 0)
            continue;
        ++s_aSelected[EntryType(static_cast<int>(i))];
        s_iImagesUsed += s_aEntries[i].imageCount;
    }
}

// Reads the loaded objects again, so choices that were not applied yet are lost. Mode 0 neither
// counts invented scenery as used nor drops unused items.
void ObjectSelectionRebuild()
{
    ObjectSelectionBegin(0);
    ObjectSelectionRecount();
}

// Clears and recomputes the marks as a whole, since the flag does not tell how many selected
// objects need an entry; after one is deselected another may still require it.
void ObjectSelectionMarkRequired()
{
    for (uint8_t& flags : s_aFlags)
        flags &= static_cast<uint8_t>(~kSelectionRequired);
    for (size_t i = 0; i < s_aEntries.size(); ++i)
        if ((s_aFlags[i] & kSelectionSelected) != 0)
            MarkRequiredFrom(static_cast<int>(i), 0);
}

// ---- Selecting --------------------------------------------------------------------------------

bool ObjectSelectionSet(const ObjectHeader& header, uint32_t flags, int depth)
{
    // Fails before the entry is touched if the index does not hold the object; the identity goes
    // into argument 0 for the message.
    const int entry = FindEntry(header);
    if (entry < 0) {
        IdentityArg(0, header);
        g_uErrorMessageId = kTextSelectNotFound;
        return false;
    }
    const int type = EntryType(entry);
    const ObjectIndexEntryView& view = s_aEntries[entry];
    // This reference stays valid through the nested calls below, as nothing in them resizes the
    // flag vector.
    uint8_t& bits = s_aFlags[entry];
    // Nested failures rebuild the totals from the flags. Entries selected earlier in the same
    // chain keep their flag; nothing is rolled back.
    const auto fail = [&](uint16_t message) {
        g_uErrorMessageId = message;
        if (depth > 0)
            ObjectSelectionRecount();
        return false;
    };

    // Objects that require one another in a circle would select each other
    // without end; such a chain is refused where it closes.
    if (depth > kRequirementDepthMax)
        return fail(kTextSelectRequiredNotSelected);
    if ((flags & kSelectSelect) != 0) {
        // Limited to depth 0, so the requirements and members of a locked object are not locked
        // along with it.
        if (depth == 0 && (flags & kSelectAlways) != 0)
            bits |= kSelectionAlwaysRequired;
        // Ends the recursion at entries already selected; their requirements and members are not
        // visited again.
        if ((bits & kSelectionSelected) != 0)
            return true;
        if (s_aSelected[type] >= kObjectSlotCounts[type])
            return fail(kTextSelectTypeFull);
        // Requirements come before the object itself, and the first one that fails makes the whole
        // selection fail with its message.
        for (int r = 0; r < view.requiredCount; ++r)
            if (!ObjectSelectionSet(view.required[r], flags, depth + 1))
                return false;
        // Members are optional, unlike requirements: a failure does not stop the group. One
        // missing from the index is passed over silently, other failures are remembered for
        // ObjectSelectionToggle.
        if ((flags & kSelectMembers) != 0)
            for (int m = 0; m < view.memberCount; ++m)
                if (!ObjectSelectionSet(view.members[m], flags, depth + 1) && g_uErrorMessageId != kTextSelectNotFound)
                    s_bPartialFailure = true;
        // Without kSelectRequired a needed object is not pulled in by itself. One that was
        // selected before has already returned true above.
        if (depth > 0 && (flags & kSelectRequired) == 0) {
            IdentityArg(1, *view.header);
            return fail(kTextSelectRequiredNotSelected);
        }
        // The images of requirements and members are in the total by now. Reaching the budget
        // exactly is allowed.
        if (s_iImagesUsed + view.imageCount > kObjectImageBudget)
            return fail(kTextSelectTooManyImages);
        // Checked again because the nested calls may have taken the last place: with 127 of 128
        // rides selected, a ride that requires another unselected ride passes the first test and
        // fails here.
        if (s_aSelected[type] >= kObjectSlotCounts[type])
            return fail(kTextSelectTypeFull);
        s_iImagesUsed += view.imageCount;
        ++s_aSelected[type];
        bits |= kSelectionSelected;
    } else if ((bits & kSelectionSelected) != 0) {
        // The order of these tests decides which reason the player sees when several apply.
        if ((bits & kSelectionInUse) != 0)
            return fail(kTextDeselectInUse);
        if ((bits & kSelectionRequired) != 0)
            return fail(kTextDeselectRequired);
        if ((bits & kSelectionAlwaysRequired) != 0)
            return fail(kTextDeselectAlways);
        // Results are ignored, so a member that is in use or required stays selected while its
        // group goes.
        if ((flags & kSelectMembers) != 0)
            for (int m = 0; m < view.memberCount; ++m)
                ObjectSelectionSet(view.members[m], flags, depth + 1);
        // Must stay after the member loop: a nested failure recounts the totals with this entry
        // still flagged, and they are reduced here for it once.
        s_iImagesUsed -= view.imageCount;
        --s_aSelected[type];
        bits &= static_cast<uint8_t>(~kSelectionSelected);
    }
    // Nested calls leave the marks alone and see those from before the change; the outermost call
    // refreshes them at the end.
    if (depth == 0)
        ObjectSelectionMarkRequired();
    return true;
}

// On failure the title and g_uErrorMessageId together make up the message to show. On success the
// title is left unwritten.
bool ObjectSelectionToggle(int entry, bool select, uint16_t* title)
{
    if (entry < 0 || static_cast<size_t>(entry) >= s_aEntries.size()) {
        *title = select ? kTextCannotSelect : kTextCannotDeselect;
        g_uErrorMessageId = kTextSelectNotFound;
        return false;
    }
    // The manager works with a single vehicle, so the previous choice is cleared first. Leaving
    // out kSelectSelect is what makes the call deselect.
    if (g_bScreenMode == kScreenModeTrackDesignsManager)
        for (size_t i = 0; i < s_aEntries.size(); ++i)
            ObjectSelectionSet(*s_aEntries[i].header, kSelectRequired | kSelectMembers, 0);
    s_bPartialFailure = false;
    const uint32_t flags = select ? kSelectSelect | kSelectRequired | kSelectMembers : kSelectRequired | kSelectMembers;
    if (!ObjectSelectionSet(*s_aEntries[entry].header, flags, 0)) {
        *title = select ? kTextCannotSelect : kTextCannotDeselect;
        return false;
    }
    // The group itself is selected at this point and stays so; false is returned to have the
    // notice shown.
    if (s_bPartialFailure) {
        *title = kTextGroupPartial;
        g_uErrorMessageId = kTextGroupPartialMessage;
        return false;
    }
    return true;
}

// ---- The screen's lists and preview ------------------------------------------------------------

void ObjectSelectionListBuild(ObjectSelectionRecord* record)
{
    const bool manager = g_bScreenMode == kScreenModeTrackDesignsManager;
    // Hidden entries get a place as well, so that the same number addresses the flags, the index
    // entries and these texts.
    s_aListEntries.assign(s_aEntries.size(), ObjectSelectionEntry{});
    for (auto& list : s_aListed)
        list.clear();
    for (size_t i = 0; i < s_aEntries.size(); ++i) {
        const int type = EntryType(static_cast<int>(i));
        if ((s_aFlags[i] & kSelectionHidden) != 0 || (manager && type != kObjectTypeRide))
            continue;
        s_aListed[type].push_back(static_cast<int32_t>(i));
        std::snprintf(s_aListEntries[i].name, sizeof s_aListEntries[i].name, "%s",
                      s_aEntries[i].displayName != nullptr ? s_aEntries[i].displayName : "");
    }
    for (auto& list : s_aListed)
        std::stable_sort(list.begin(), list.end(), [](int32_t a, int32_t b) {
            // Compares by name through the entry numbers. The sort is stable, so equal names stay
            // in index order.
            return TextCompareNatural(s_aListEntries[a].name, s_aListEntries[b].name) < 0;
        });
    record->entryCount = static_cast<int32_t>(s_aListEntries.size());
    // The record borrows this storage and does not own it. Its pointers must be fetched again
    // after each build, since the vectors may move.
    record->entries = s_aListEntries.data();
    for (int type = 0; type < kObjectTypeCount; ++type) {
        record->listedCount[type] = static_cast<int32_t>(s_aListed[type].size());
        record->listed[type] = s_aListed[type].data();
        TextFormatArgs args{};
        // The type's own name text is passed by id as the argument of the tab title, so one title
        // text serves the types of a mode.
        TextArgsSetUInt16(args, 0, static_cast<uint16_t>(kTextObjectTypeNameFirst + type));
        TextFormat(manager ? kTextDesignTabTitle : kTextSelectionTabTitle, record->tabTitle[type],
                   sizeof record->tabTitle[type], &args);
        record->selectedCount[type] = s_aSelected[type];
        record->allowedCount[type] = ObjectSelectionAllowed(type);
    }
    record->imagesUsed = s_iImagesUsed;
    record->imageBudget = kObjectImageBudget;
    // The preview fields are emptied, so ObjectSelectionPreview has to run after the list build to
    // be seen.
    record->previewName[0] = record->previewIdentity[0] = record->previewDescription[0] = '\0';
    record->previewSpare = 0;
    record->previewRequiredCount = 0;
    for (size_t i = 0; i < s_aEntries.size(); ++i) {
        ObjectSelectionEntry& entry = s_aListEntries[i];
        entry.selected = (s_aFlags[i] & kSelectionSelected) != 0;
        entry.inUse = (s_aFlags[i] & kSelectionInUse) != 0;
        entry.required = (s_aFlags[i] & kSelectionRequired) != 0;
        entry.alwaysRequired = (s_aFlags[i] & kSelectionAlwaysRequired) != 0;
    }
}

void ObjectSelectionPreview(int entry, ObjectSelectionRecord* record, DrawTarget* target)
{
    if (entry < 0 || static_cast<size_t>(entry) >= s_aEntries.size())
        return;
    const ObjectIndexEntryView& view = s_aEntries[entry];
    record->previewIdentity[0] = '\0';
    // The identity stays blank in the design modes.
    if (!DesignModes())
        ObjectIdentityText(*view.header, record->previewIdentity);
    std::snprintf(record->previewName, sizeof record->previewName, "%s",
                  view.displayName != nullptr ? view.displayName : "");
    record->previewRequiredCount = view.requiredCount;
    record->previewDescription[0] = '\0';
    // Name and requirement count are filled in before this, so they remain shown when the object
    // cannot be loaded; the description is then empty.
    if (!ObjectLoadTemporary(*view.header))
        return;
    const int type = ObjectHeaderType(*view.header);
    if (target != nullptr) {
        DrawTargetFill(target, 0);
        ObjectTypePaintPreview(g_ObjectTemporary.pData, g_ObjectTemporary.length, type, target->width / 2,
                               target->height / 2, target, false, nullptr, 0);
    }
    // A second call without a target fetches the description, so the text is also available when
    // there is nothing to draw on.
    ObjectTypePaintPreview(g_ObjectTemporary.pData, g_ObjectTemporary.length, type, 0, 0, nullptr, true,
                           record->previewDescription, sizeof record->previewDescription);
    // Must come after both paint calls, which read the temporary data.
    ObjectTemporaryFree();
}

// ---- Completeness ---------------------------------------------------------------------------------

bool ObjectSelectionCheck(int* missingType)
{
    struct Need {
        int type;
        uint16_t message;
        // False for the types the design modes can do without; of the table, they need a ride
        // only.
        bool designModesToo;
    };
    constexpr Need kNeeds[] = {
        {kObjectTypeFootpath, kTextNeedFootpath, false},
        {kObjectTypeRide, kTextNeedRide, true},
        {kObjectTypeParkEntrance, kTextNeedParkEntrance, false},
        {kObjectTypeWater, kTextNeedWater, false},
    };
    for (const Need& need : kNeeds) {
        if ((DesignModes() && !need.designModesToo) || s_aSelected[need.type] != 0)
            continue;
        *missingType = need.type;
        g_uErrorMessageId = need.message;
        return false;
    }
    return true;
}

// ---- Applying and trimming -------------------------------------------------------------------------

namespace {

void LoadSelected(bool fixUp)
{
    for (size_t i = 0; i < s_aEntries.size(); ++i) {
        int type = 0;
        int slot = 0;
        const bool loaded = ObjectFindLoaded(s_aEntries[i].header, &type, &slot);
        const bool selected = (s_aFlags[i] & kSelectionSelected) != 0;
        // Unloading is a pass of its own before loading, so that the slots it frees are there for
        // the new objects. The research entry is removed while the object is still loaded.
        if (!selected && loaded) {
            ResearchRemoveObject(s_aEntries[i].header);
            ObjectUnload(*s_aEntries[i].header);
        }
    }
    for (size_t i = 0; i < s_aEntries.size(); ++i) {
        int type = 0;
        int slot = 0;
        // Objects already in a slot are skipped and keep their slot number, which map elements and
        // rides refer to.
        if ((s_aFlags[i] & kSelectionSelected) != 0 && !ObjectFindLoaded(s_aEntries[i].header, &type, &slot)) {
            g_ObjectLoad.requestedSlot = -1; // the type's first free slot
            ObjectLoad(*s_aEntries[i].header);
        }
    }
    if (fixUp)
        ObjectsReloadAll();
    ObjectTemporaryFree();
}

} // namespace

void ObjectSelectionApply()
{
    // The flags are needed until loading is done, and the research list is built afterwards from
    // the new set of objects.
    LoadSelected(true);
    ObjectSelectionFree();
    ResearchListBuild(1); // the items not yet invented go to the list to research
}

void ObjectsTrimToUse(uint32_t flags)
{
    // Unused scenery items end up unselected here and are unloaded. Bit 0 of the flags leaves out
    // the final reload, for a caller that loads more objects and reloads by itself.
    ObjectSelectionBegin(kSelectionModeInvented | kSelectionModeDropUnused);
    LoadSelected((flags & 1) == 0);
    ObjectSelectionFree();
}

// Stays -1 when the manager finds no vehicle or cannot load it again.
int g_iTrackDesignVehicleSlot = -1;
// Which of the vehicle's three ride types is used, 0 to 2.
int g_iTrackDesignVehicleTypeIndex = 0;

// Takes the first loaded ride object in slot order. If none is loaded, the results are left
// unwritten.
bool ObjectsFindDesignVehicle(int* slot, int* typeIndex, int* rideType)
{
    for (int at = 0; at < kObjectSlotCounts[kObjectTypeRide]; ++at) {
        const uint8_t* data = ObjectSlotData(kObjectTypeRide, at);
        if (data == nullptr)
            continue;
        const auto* vehicle = reinterpret_cast<const RideObjectData*>(data);
        *slot = at;
        *typeIndex = 0;
        *rideType = 255;
        // Counts down so that the lowest used place wins: for types 255, 7, 9 it first takes 9,
        // then 7, and ends with index 1 and type 7. With three unused places the type stays 255.
        for (int which = 2; which >= 0; --which)
            if (vehicle->rideTypes[which] != 255) {
                *typeIndex = which;
                *rideType = vehicle->rideTypes[which];
            }
        return true;
    }
    return false;
}

void ObjectsLoadForTrackDesign()
{
    const bool manager = g_bScreenMode == kScreenModeTrackDesignsManager;
    if (manager) {
        g_iTrackDesignVehicleSlot = -1;
        g_iTrackDesignVehicleTypeIndex = 0;
        int slot = 0;
        int rideType = 0;
        if (ObjectsFindDesignVehicle(&slot, &g_iTrackDesignVehicleTypeIndex, &rideType)) {
            // Copied out of the slot table, because the unloading and loading that follow work on
            // those slots.
            const ObjectHeader header = g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + slot].header;
            ObjectsUnloadAll();
            g_ObjectLoad.requestedSlot = -1;
            int type = 0;
            // The slot is looked up again, as the vehicle may land in another one than before.
            if (!ObjectLoad(header) || !ObjectFindLoaded(&header, &type, &g_iTrackDesignVehicleSlot))
                g_iTrackDesignVehicleSlot = -1;
        }
    }
    // Passes 1 to put off the reload, which is done once at the end after the design's own objects
    // are in.
    ObjectsTrimToUse(1);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&g_TrackDesign);
    // The size test comes first, so the end marker is read only where a whole entry still fits
    // within the design.
    for (size_t at = TrackDesignSceneryOffset(g_TrackDesign);
         at + sizeof(TrackDesignSceneryEntry) <= kTrackDesignSize && bytes[at] != kTrackDesignListEnd;
         at += sizeof(TrackDesignSceneryEntry)) {
        TrackDesignSceneryEntry entry;
        // Copied bytewise, since an entry in the packed list need not be aligned.
        std::memcpy(&entry, bytes + at, sizeof entry);
        const ObjectHeader header = entry.object;
        int type = 0;
        int slot = 0;
        // The manager takes only footpaths from the design's scenery; the designer loads whatever
        // is not in a slot yet.
        if (ObjectFindLoaded(&header, &type, &slot) || (manager && ObjectHeaderType(header) != kObjectTypeFootpath))
            continue;
        g_ObjectLoad.requestedSlot = -1;
        ObjectLoad(header);
    }
    ObjectsReloadAll();
}

// Reads the index directly, so it needs no selection to be open. Null means the object is not
// indexed or its entry cannot be read.
const uint8_t* ObjectSelectionFindEntryEnd(const ObjectHeader& header)
{
    const uint8_t* entry = ObjectIndexFind(header);
    ObjectIndexEntryView view{};
    return entry != nullptr && ObjectIndexEntryRead(entry, &view) ? view.end : nullptr;
}

// Can be called repeatedly. The screen's lists are kept, so pointers in a record stay usable until
// the next list build.
void ObjectSelectionFree()
{
    s_aFlags.clear();
    s_aEntries.clear();
    std::fill(std::begin(s_aSelected), std::end(s_aSelected), 0);
    s_iImagesUsed = 0;
}
