// The staff, guest and ride lists (see base/lists.h, declared there so that
// every room can ask for a refresh).
//
// Index: shared (hash, names, tabs, the tick); staff; guests; rides.
//
// A person's status line and mood face come from the person code
// (core/people/guests.h).
#include "core/base/lists.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/base/draw_seam.h"
#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/base/hud_bridge.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/people/staff_patrol.h"
#include "core/rides/ride_figures.h"
#include "core/rides/rides.h"
#include "core/text/text_format.h"
#include "core/world/entity_pool.h"

namespace {

// These three records carry the lists' state from one call to the next. The getters at the end of
// each section return pointers to them, so a caller that keeps such a pointer sees later changes
// through it.
StaffListData s_Staff;
GuestListData s_Guests;
RideListData s_Rides;

constexpr uint16_t kPersonListMark = 0x0200;     // bit 9 of the person flags: shown on the park map
constexpr uint16_t kTextThoughtFirst = 1480;
constexpr uint16_t kTextHireTitle = 1704;
constexpr uint8_t kThoughtNone = 255;
// The limit is inclusive: a thought of age 5 still passes the ride thought filter and one of age 6
// does not.
constexpr uint8_t kThoughtRecentAge = 5;
constexpr char kBlankRideName[] = "-blank-";

// ---- Shared ---------------------------------------------------------------------------------

int32_t HashFold(int32_t hash, int32_t index)
{
    // The hash depends on order as well as content: members 2, 5 give 2 and then 66 ^ 5 = 71,
    // while 5, 2 give 167. The product is taken unsigned so that a long list wraps round instead
    // of overflowing a signed integer, which is undefined. Different lists can share a hash, so
    // the refreshes compare the count too.
    return static_cast<int32_t>(static_cast<uint32_t>(hash) * 33u) ^ index;
}

// A null source gives an empty string, and a source that is too long is cut to fit with its
// terminator in place.
void CopyText(char* out, size_t capacity, const char* in)
{
    std::snprintf(out, capacity, "%s", in != nullptr ? in : "");
}

// The arguments go to bytes 0 and 4 of the block, the same eight bytes that PersonTextOf copies
// out, so a person's text can be formatted later from its id and two numbers.
void FormatInto(char* out, size_t capacity, uint16_t textId, int32_t argument0, int32_t argument1 = 0)
{
    TextFormatArgs args = {};
    TextArgsSetInt32(args, 0, argument0);
    TextArgsSetInt32(args, 4, argument1);
    TextFormatToBuffer(out, capacity, textId, &args);
}

bool IsPerson(const Entity& e)
{
    return e.type == static_cast<uint8_t>(EntityType::Person);
}

// The type is tested first, so the person fields are read only from entities that are persons.
// Guests outside the park are in no list, group or count.
bool IsCountedGuest(const Entity& e)
{
    return IsPerson(e) && e.personType == 0 && e.person.outsidePark == 0;
}

// The cast is needed because the bit operations promote the 16-bit flags to int. The other flag
// bits are left as they were.
void SetMark(Entity& e, bool on)
{
    e.person.personFlags = static_cast<uint16_t>(on ? e.person.personFlags | kPersonListMark
                                                    : e.person.personFlags & ~kPersonListMark);
}

void PersonName(const Entity& e, char* out, size_t capacity)
{
    FormatInto(out, capacity, PersonNameId(e), static_cast<int32_t>(e.person.nameArgument));
}

// A person's text of the summary kind: 0 its state, 1 its newest thought.
struct PersonText {
    uint16_t textId;    // kTextIdNone: none
    int32_t arguments[2];
};
// Kind 0: the person code's status line with the arguments it sets; kind 1:
// the newest thought with the name of what it is about (a ride or an item),
// so that the thought groups and their filter compare what the texts say.
PersonText PersonTextOf(const Entity& e, int kind)
{
    if (kind == 1) {
        // A guest without a thought gets no text, which keeps that guest out of the thought groups
        // and leaves the entry's text empty.
        if (e.person.thoughtKind == kThoughtNone)
            return {kTextIdNone, {0, 0}};
        TextFormatArgs args;
        PersonText text = {PeepThoughtText(e.person.thoughtKind, e.person.thoughtArgument, &args), {0, 0}};
        std::memcpy(text.arguments, args.bytes, sizeof text.arguments);
        return text;
    }
    // A status without a subject ("Walking") sets no arguments: clear them, so
    // that another guest's ride name is not read as part of it.
    g_aTextArgs = {};
    const uint16_t id = PeepGetStatusText(&e);
    // The person code's 0 is turned into kTextIdNone, so callers have one value to test for both
    // kinds of text.
    if (id == 0)
        return {kTextIdNone, {0, 0}};
    PersonText text = {id, {0, 0}};
    std::memcpy(text.arguments, g_aTextArgs.bytes, sizeof text.arguments); // the arguments the person code set
    return text;
}

uint8_t MoodFace(const Entity& e)
{
    return PeepGetMoodFace(&e);
}

// Each tab starts from zero with a single frame. The tab number stored here is what the image
// setup functions read to choose the picture, so this has to run before them.
void SetUpTabs(ListTabHeader* tabs, int count, uint8_t kind)
{
    for (int i = 0; i < count; i++) {
        tabs[i] = {};
        tabs[i].icon.frameCount = 1;
        tabs[i].icon.ignoreSpriteOffsets = 1;
        tabs[i].listKind = kind;
        tabs[i].tab = static_cast<uint8_t>(i);
        tabs[i].imageId = 0;
    }
}

// Without a placement the old offsets stay, which are zero after SetUpTabs.
void TabImage(ListTabHeader* tab, uint32_t image, bool placed, int16_t x, int16_t y)
{
    tab->icon.imagesPerFrame = 1;
    tab->icon.aImageIds[0] = image;
    if (placed) {
        tab->icon.aPlaceX[0] = x;
        tab->icon.aPlaceY[0] = y;
    }
}

uint32_t WalkFrame(bool animate, uint32_t frame)
{
    // The mask drops the two low bits, so the result steps through 0, 4, 8 up to 20 and holds each
    // for four ticks. Frame 30 gives 30 % 24 = 6, and 6 & 0x1C = 4. A tab at rest shows step 0.
    return animate ? (frame % 24) & 0x1C : 0;
}

// ---- Staff ------------------------------------------------------------------------------------

constexpr int kStaffTypes = 4;
constexpr uint8_t kStaffEntertainers = 3;
constexpr uint32_t kDefaultTabImage = 5235;

constexpr uint32_t kStaffBustImages = 5124;   // the interface's pictures of a member of staff, turning

// Every type shows the interface's staff picture, in the type's uniform:
// the tab's image is the base + 1 and a frame of the turn.
uint32_t StaffTypeBaseImage(int)
{
    // The base is one below the first picture because the tab setup adds 1: at rest the tab shows
    // 5123 + 1 = 5124. The window gets the base itself in typeImage.
    return kStaffBustImages - 1;
}

uint8_t StaffUniform(int type)
{
    // Entertainers have no uniform colour; 255 says so, and the colour table is not read for them.
    return type == kStaffEntertainers ? 255 : g_ParkState.staffUniformColours[type];
}

// Besides collecting the members, this rewrites the map marks, also when it is called for a mere
// refresh into a scratch array. Members come in the order of the person list, which the hash
// relies on.
void StaffBuild(int32_t* count, int32_t* hash, uint16_t* members)
{
    *count = 0;
    *hash = 0;
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        if (!IsPerson(e) || e.personType != 1)
            return;
        // The mark comes off every member of staff first, so one of another type, or one past the
        // capacity, does not keep a mark from an earlier selection.
        SetMark(e, false);
        if (e.person.staffType != s_Staff.selectedType || *count >= kStaffListCapacity)
            return;
        // Reached after the capacity test, so the marked people are exactly the listed ones.
        SetMark(e, true);
        members[(*count)++] = e.index;
        *hash = HashFold(*hash, e.index);
    });
}

// The entry is emptied and flagged as refreshed before the entity is looked up, so a member that
// is gone shows as a blank row and not as stale text. The status call fills g_aTextArgs itself,
// and it has returned by the time the formatter reads that block.
void StaffFillEntry(StaffListEntry& entry, uint16_t index)
{
    entry = {};
    entry.entity = index;
    entry.flags = kStaffEntryRefreshed;
    const Entity* e = EntityGet(index);
    if (e == nullptr || !IsPerson(*e))
        return;
    PersonName(*e, entry.name, sizeof entry.name);
    // What the member is doing, as the member's window says it.
    TextFormatToBuffer(entry.status, sizeof entry.status, PeepGetStatusText(e), &g_aTextArgs);
    const EntityPerson& p = e->person;
    // Sprite type 4 is costume 0, so sprite type 6 becomes costume 2.
    if (p.staffType == kStaffEntertainers)
        entry.costume = static_cast<uint8_t>(p.spriteType - 4);
    // A handyman's orders keep their bit positions in the entry flags; the mask stops other order
    // bits from landing on the refreshed or patrol flag.
    if (p.staffType == 0)
        entry.flags |= p.staffOrders & kStaffEntryOrdersHandyman;
    // The two lowest order bits of type 1 move up to bits 4 and 5, so orders of 3 become 0x30.
    if (p.staffType == 1)
        entry.flags |= static_cast<uint16_t>((p.staffOrders & 3) << 4);
    // The staff number is clamped to the last slot so that the lookup stays inside the patrol
    // table.
    if ((g_ParkState.park.staffPatrols.staffFlags[std::min<int>(p.staffNumber, kStaffPatrolCapacity - 1)] & 2) != 0)
        entry.flags |= kStaffEntryPatrol;
}

// The view is emptied as well, because its entries belong to the old members. The window sees the
// refresh flag and has to ask for its rows again through StaffListFillView.
void StaffRebuild()
{
    s_Staff.refresh = 1;
    s_Staff.entriesUpdated = 0;
    s_Staff.firstVisible = 0;
    s_Staff.visibleCount = 0;
    StaffBuild(&s_Staff.count, &s_Staff.hash, s_Staff.members);
}

// ---- Guests --------------------------------------------------------------------------------------

bool GuestMatchesFilter(const Entity& e)
{
    const GuestListData& g = s_Guests;
    const EntityPerson& p = e.person;
    // Modes 1 and 2 compare a text, modes 3 and 4 the guest's state and current ride, mode 5 a
    // recent thought about a ride. An unknown mode matches nobody.
    switch (g.filterMode) {
    case 0:
        return true;
    case 1:
    case 2: {
        // The filter mode, not the list's current summary kind, picks the text, so an active
        // filter keeps its meaning when the summary is switched.
        const PersonText t = PersonTextOf(e, g.filterMode == 1 ? 0 : 1);
        // Both arguments must agree as well as the id, since the same sentence about two rides has
        // one id and differs only in them.
        return t.textId == g.filterId && t.arguments[0] == g.filterArguments[0] && t.arguments[1] == g.filterArguments[1];
    }
    case 3:
        return (p.state == 3 || p.state == 7) && p.currentRide == g.filterId;
    case 4:
        return (p.state == 2 || p.state == 6) && p.currentRide == g.filterId;
    case 5:
        // Thoughts about the ride: those whose subject is a ride, not an item of the same number.
        return p.thoughtKind != kThoughtNone && p.thoughtAge <= kThoughtRecentAge
            && GuestThoughtSubjectOf(p.thoughtKind) == GuestThoughtSubject::Ride && p.thoughtArgument == g.filterId;
    default:
        return false;
    }
}

// The same walk serves a full rebuild and a refresh into scratch, and it updates the map marks
// both times.
void GuestBuild(int32_t* count, int32_t* hash, uint16_t* members)
{
    *count = 0;
    *hash = 0;
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        if (!IsCountedGuest(e))
            return;
        const bool match = GuestMatchesFilter(e);
        // Marks are set only under a filter, as without one every guest would be marked. This
        // comes before the capacity test, so matching guests that no longer fit in the list are
        // still marked on the map.
        SetMark(e, match && s_Guests.filterMode != 0 && s_Guests.noHighlight == 0);
        if (!match || *count >= kGuestListCapacity)
            return;
        members[(*count)++] = e.index;
        *hash = HashFold(*hash, e.index);
    });
}

// The view is emptied with the old members, and entriesUpdated tells the window to ask for its
// rows again.
void GuestRebuild()
{
    s_Guests.firstVisible = 0;
    s_Guests.visibleCount = 0;
    GuestBuild(&s_Guests.count, &s_Guests.hash, s_Guests.members);
    s_Guests.entriesUpdated = 1;
}

void GuestGroupsBuild()
{
    // The groups come from three steps: mark every counted guest, let each guest still marked
    // found a group and claim all others with the same text, then format the texts and rank the
    // groups by size. The claiming walks the whole person list once per group, which is why this
    // runs on a countdown and not on each tick.
    GuestListData& g = s_Guests;
    g.groupCount = 0;
    // The summary mark (person flag bit 3) picks each guest once.
    constexpr uint16_t kSummaryMark = 0x0008;
    EntityListForEach(EntityList::Persons, [](Entity& e) {
        if (IsCountedGuest(e))
            e.person.personFlags |= kSummaryMark;
    });
    EntityListForEach(EntityList::Persons, [&](Entity& first) {
        if (!IsCountedGuest(first) || (first.person.personFlags & kSummaryMark) == 0)
            return;
        // The mark comes off before the text is looked at, so a guest with no text, or one met
        // when the table is full, is finished with too.
        first.person.personFlags &= static_cast<uint16_t>(~kSummaryMark);
        const PersonText t = PersonTextOf(first, g.summaryKind);
        // Once the groups are full, guests with a new text are left out; those whose text already
        // has a group were counted when that group was founded.
        if (t.textId == kTextIdNone || g.groupCount >= kGuestGroupCapacity)
            return;
        GuestGroup& group = g.groups[g.groupCount++];
        group = {};
        group.textId = t.textId;
        group.arguments[0] = t.arguments[0];
        group.arguments[1] = t.arguments[1];
        // For status groups the thought type is kThoughtNone, so a reader can tell that the group
        // is not about a thought.
        group.thoughtType = g.summaryKind == 1 ? first.person.thoughtKind : kThoughtNone;
        group.guestCount = 1;
        group.faceCount = 1;
        group.faces[0] = MoodFace(first);
        // The walk starts at the head of the list again, but earlier guests have lost their mark
        // by now, so none is counted twice.
        EntityListForEach(EntityList::Persons, [&](Entity& other) {
            if (&other == &first || !IsCountedGuest(other) || (other.person.personFlags & kSummaryMark) == 0)
                return;
            const PersonText o = PersonTextOf(other, g.summaryKind);
            if (o.textId != t.textId || o.arguments[0] != t.arguments[0] || o.arguments[1] != t.arguments[1])
                return;
            other.person.personFlags &= static_cast<uint16_t>(~kSummaryMark);
            group.guestCount++;
            // The count goes on past the last face slot; the faces are just the first few guests
            // met.
            if (group.faceCount < kGuestGroupFaces)
                group.faces[group.faceCount++] = MoodFace(other);
        });
    });
    for (int i = 0; i < g.groupCount; i++) {
        GuestGroup& group = g.groups[i];
        FormatInto(group.text, sizeof group.text, group.textId, group.arguments[0], group.arguments[1]);
        // The ranking is a separate index, so the groups stay where they are and only the one-byte
        // positions move.
        g.groupOrder[i] = static_cast<uint8_t>(i);
    }
    // The largest remaining group is picked for each place. Guest counts 2, 5, 3 turn the order 0,
    // 1, 2 into 1, 0, 2 and then 1, 2, 0. The swaps do not keep equal groups in order: counts 2,
    // 2, 5 end as 2, 1, 0.
    for (int i = 0; i < g.groupCount; i++) {
        int best = i;
        for (int j = i + 1; j < g.groupCount; j++)
            if (g.groups[g.groupOrder[j]].guestCount > g.groups[g.groupOrder[best]].guestCount)
                best = j;
        std::swap(g.groupOrder[i], g.groupOrder[best]);
    }
    // Restarting the countdown here means that any rebuild, not just the timed one, puts off the
    // next.
    g.groupCountdown = kGuestGroupCountdown;
    g.groupsRebuilt = 1;
}

// The text follows the current summary kind and stays empty if the guest has none. A guest that no
// longer exists leaves a blank entry holding its index.
void GuestFillEntry(GuestListEntry& entry, uint16_t index)
{
    entry = {};
    entry.entity = index;
    entry.refreshed = 1;
    const Entity* e = EntityGet(index);
    if (e == nullptr || !IsPerson(*e))
        return;
    PersonName(*e, entry.name, sizeof entry.name);
    const PersonText t = PersonTextOf(*e, s_Guests.summaryKind);
    if (t.textId != kTextIdNone)
        FormatInto(entry.text, sizeof entry.text, t.textId, t.arguments[0], t.arguments[1]);
    entry.face = MoodFace(*e);
    entry.flags[0] = e->person.listFlags[0];
    entry.flags[1] = e->person.listFlags[1];
    // Bit 3 of the byte is brought down to 0 or 1: 0x08 gives 1 and 0x07 gives 0.
    entry.flagBit = static_cast<uint8_t>((e->person.listFlagByte >> 3) & 1);
    entry.tracked = PeepSelected() == index ? 1 : 0;
    s_Guests.viewRefresh = 1;
}

void GuestClearAllMarks()
{
    // This covers guests outside the park too, which GuestBuild passes over, so a guest that left
    // while marked loses the mark here.
    EntityListForEach(EntityList::Persons, [](Entity& e) {
        if (IsPerson(e) && e.personType == 0)
            SetMark(e, false);
    });
}

// ---- Rides -----------------------------------------------------------------------------------------

bool RideUsed(int ride)
{
    // The range test comes before the array access, so a ride number of -1 is simply not used.
    return ride >= 0 && ride < kRideSlots && RideExists(g_ParkState.park.rides[ride]);
}

// The names are kept as finished text because the name sort compares them, the entries point at
// them and RideListGetName returns them. Nothing else renews a slot, so this must run whenever a
// ride is built, renamed or removed. A number out of range is ignored.
void RideNameFormat(int ride)
{
    if (ride < 0 || ride >= kRideSlots)
        return;
    char* slot = s_Rides.names[ride];
    if (!RideUsed(ride)) {
        CopyText(slot, kListNameSize, kBlankRideName);
        return;
    }
    const RideRecord& r = g_ParkState.park.rides[ride];
    TextFormatArgs args = {};
    // The ride's name text takes two 16-bit arguments at bytes 0 and 2, unlike the 32-bit pair
    // FormatInto packs, so the block is filled by hand.
    TextArgsSetUInt16(args, 0, r.nameArguments[0]);
    TextArgsSetUInt16(args, 2, r.nameArguments[1]);
    TextFormatToBuffer(slot, kListNameSize, r.name, &args);
}

// A figure not known yet (a ride not yet ridden, not yet rated) sorts below
// every known one: the list puts the rides it can say nothing of last.
constexpr int32_t kRideSortUnknown = INT32_MIN;

// The ride number is not checked and must be a valid slot. Key 0, the name, has no number and
// gives 0; RideSortsBefore compares the texts for it.
int32_t RideSortValue(int ride, int key)
{
    const RideRecord& r = g_ParkState.park.rides[ride];
    switch (key) {
    case 1: return r.popularity == kRideFigureNone ? kRideSortUnknown : r.popularity;
    case 2: return r.satisfaction == kRideFigureNone ? kRideSortUnknown : r.satisfaction;
    case 3: return r.profit == g_iMoneyFail ? kRideSortUnknown : r.profit;
    case 4: {
        // A station whose start is 0xFFFF does not count. Two stations with 3 and 5 guests waiting
        // give 8.
        int32_t sum = 0;
        for (int s = 0; s < 4; s++)
            if (r.stationStarts[s] != 0xFFFF)
                sum += r.stationQueueLengths[s];
        return sum;
    }
    case 5: {
        // The longest wait of any station is taken, not the sum: times of 2 and 6 give 6.
        int32_t most = 0;
        for (int s = 0; s < 4; s++)
            if (r.stationStarts[s] != 0xFFFF)
                most = std::max<int32_t>(most, r.stationQueueTimes[s]);
        return most;
    }
    case 6: return r.reliability;
    case 7: return r.downtime;
    case 8: return r.favouriteCount;
    // The shift divides the months since building by eight and rounds down, so 7 months give 0 and
    // 17 give 2.
    case 9: return (g_ParkState.date.monthCounter - r.buildMonth) >> 3;
    case 10: return r.upkeep == 0xFFFF ? kRideSortUnknown : r.upkeep * kRideUpkeepPerHour;
    default: return 0;
    }
}

void RideInfoText(int ride, int column, char* out, size_t capacity)
{
    // The text starts empty, so a column with nothing to say about this ride leaves a blank and
    // not the previous contents.
    out[0] = '\0';
    const RideRecord& r = g_ParkState.park.rides[ride];
    // Columns and sort keys share one numbering, so the sort value is also the figure to print.
    // Cases that show something else, such as a percentage, read the record instead.
    const int32_t value = RideSortValue(ride, column);
    switch (column) {
    case 0: {
        uint16_t id = kTextIdNone;
        uint32_t argument = 0;
        RideGetStatusText(ride, &id, &argument);
        if (id != kTextIdNone)
            FormatInto(out, capacity, id, static_cast<int32_t>(argument));
        break;
    }
    case 1: FormatInto(out, capacity, r.popularity == kRideFigureNone ? 1835 : 1836, RidePopularityPercent(r)); break;
    case 2:
        FormatInto(out, capacity, r.satisfaction == kRideFigureNone ? 1837 : 1838, RideSatisfactionPercent(r));
        break;
    case 3:
        // An unknown profit has no text of its own and leaves the column blank.
        if (r.profit != g_iMoneyFail)
            FormatInto(out, capacity, 1841, r.profit);
        break;
    // Separate texts serve none, one and several: queues of 0, 1 and 4 guests pick 1201, 1202 and
    // 1203.
    case 4: FormatInto(out, capacity, value == 0 ? 1201 : value == 1 ? 1202 : 1203, value); break;
    case 5: FormatInto(out, capacity, value == 1 ? 1204 : 1205, value); break;
    case 6:
    case 7: {
        // Shown only for rides whose object asks for it.
        const RideObjectData* object = RideObjectGet(r.objectIndex);
        // The object's last byte decides, and it is read only after the null test below.
        const auto* bytes = reinterpret_cast<const uint8_t*>(object);
        // Only the upper part of the reliability is shown, so 0x5A80 prints as 90. The sort uses
        // the whole value, so rides showing the same figure can still rank apart.
        if (object != nullptr && bytes[sizeof(RideObjectData) - 1] == 255)
            FormatInto(out, capacity, column == 6 ? 1839 : 1840, column == 6 ? r.reliability >> 8 : r.downtime);
        break;
    }
    case 8:
        if (RideTypeClass(r.type) == 0)
            FormatInto(out, capacity, value == 1 ? 1842 : 1843, value);
        break;
    case 9: FormatInto(out, capacity, value == 0 ? 1853 : value == 1 ? 1854 : 1855, value); break;
    case 10:
        if (r.upkeep == 0xFFFF)
            FormatInto(out, capacity, 1852, 0);
        else
            FormatInto(out, capacity, 1851, RideRunningCostPerHour(r));
        break;
    default: break;
    }
}

// Rides are collected in slot order, which is also the order the stable sort falls back on for
// equal values. No capacity is tested, so the array must have room for as many rides as there are
// slots.
void RideBuild(int32_t* count, int32_t* hash, uint8_t* rides)
{
    *count = 0;
    *hash = 0;
    for (int i = 0; i < kRideSlots; i++) {
        if (!RideUsed(i) || RideTypeClass(g_ParkState.park.rides[i].type) != s_Rides.category)
            continue;
        rides[(*count)++] = static_cast<uint8_t>(i);
        *hash = HashFold(*hash, i);
    }
}

// A before b in the chosen order: names ascending (natural, ignoring case),
// values descending; rides of equal value keep their order.
bool RideSortsBefore(int a, int b)
{
    if (s_Rides.sortKey == 0)
        return TextCompareNatural(s_Rides.names[a], s_Rides.names[b]) < 0;
    return s_Rides.sortValues[a] > s_Rides.sortValues[b];
}

void RideSort()
{
    // The order holds positions in rides, not ride numbers, while sortValues is indexed by ride
    // number. With rides 4, 9, 12 and values 10, 30, 20 the order becomes 1, 2, 0, and the top row
    // is rides[order[0]] = 9. The values are all taken before the sort starts, so the comparison
    // cannot change midway.
    RideListData& r = s_Rides;
    for (int i = 0; i < r.count; i++) {
        r.order[i] = static_cast<uint8_t>(i);
        r.sortValues[r.rides[i]] = RideSortValue(r.rides[i], r.sortKey);
    }
    std::stable_sort(r.order, r.order + r.count,
                     [&](uint8_t a, uint8_t b) { return RideSortsBefore(r.rides[a], r.rides[b]); });
}

void RideFillEntry(RideListEntry& entry, uint8_t ride)
{
    entry = {};
    entry.ride = ride;
    entry.refreshed = 1;
    // The entry points at the stored name and does not copy it, so a rename shows without filling
    // the entry again.
    entry.pName = s_Rides.names[ride];
    const uint32_t flags = g_ParkState.park.rides[ride].lifecycleFlags;
    // Bit 10 of the flags becomes bit 0 and bit 7 becomes bit 1: flags of 0x480 give 3.
    entry.lifecycleBits = static_cast<uint8_t>(((flags >> 10) & 1) | ((flags >> 7) & 1) << 1);
    RideInfoText(ride, s_Rides.infoColumn, entry.info, sizeof entry.info);
}

// The members must be built before the sort, which reads their count and numbers. The view is
// emptied and waits for RideListFillView.
void RideRebuild()
{
    RideListData& r = s_Rides;
    r.refresh = 1;
    r.entriesUpdated = 0;
    r.firstVisible = 0;
    r.visibleCount = 0;
    RideBuild(&r.count, &r.hash, r.rides);
    RideSort();
}

void RideRefill()
{
    // Both numbers are passed by value, so the fill can reset the visible count and still know how
    // many rows were asked for. After a rebuild that count is 0 and nothing is filled.
    RideListFillView(s_Rides.firstVisible, s_Rides.visibleCount);
}

// A person list's refresh: the members built again into scratch; when they
// are unchanged and a subject was named, only its visible entry is filled
// again (true); otherwise the new members are taken and the view is cleared.
template <typename List, typename Build, typename Fill>
bool RefreshMembers(List& list, int index, uint16_t* scratch, Build build, Fill fill)
{
    int32_t count = 0, hash = 0;
    // The build runs whatever the outcome, so the people's map marks follow a change even when the
    // member list does not. The scratch array must hold as many members as the list can.
    build(&count, &hash, scratch);
    if (index != kListSubjectAll && count == list.count && hash == list.hash) {
        for (int i = 0; i < list.visibleCount; i++)
            if (list.entries[i].entity == index) {
                fill(list.entries[i], static_cast<uint16_t>(index));
                list.entriesUpdated = 1;
            }
        return true;
    }
    // The old entries may show people no longer listed, so the window has to ask for its rows
    // again.
    list.entriesUpdated = 0;
    list.firstVisible = 0;
    list.visibleCount = 0;
    list.count = count;
    list.hash = hash;
    std::copy(scratch, scratch + count, list.members);
    return false;
}

void CloseAll()
{
    // The closed value must follow the wipe, because the zero it leaves is a real staff type. The
    // guest and ride records are cleared only in part, which keeps settings such as the sort key
    // and the summary kind.
    s_Staff = {};
    s_Staff.selectedType = kListClosed;
    s_Guests.open = 0;
    s_Guests.filterMode = 0;
    s_Guests.count = 0;
    s_Guests.groupCount = 0;
    s_Guests.visibleCount = 0;
    s_Rides.category = kListClosed;
    s_Rides.count = 0;
    s_Rides.visibleCount = 0;
}

} // namespace

// ---- Shared ------------------------------------------------------------------------------------------

void ListsReset()
{
    CloseAll();
    for (char* name : s_Rides.names)
        name[0] = '\0';
}

void ListsResetAndNameRides()
{
    // The reset empties the stored names, so the naming has to come after it. Unused slots get the
    // blank name.
    ListsReset();
    for (int i = 0; i < kRideSlots; i++)
        RideNameFormat(i);
}

void ListsTickUpdate()
{
    // The countdown runs only while the list is open, since the test stops before the decrement.
    // GuestListOpen restarts it through GuestGroupsBuild.
    if (s_Guests.open != 0 && --s_Guests.groupCountdown == 0) {
        GuestGroupsBuild();
        GuestListRefresh(-1); // guests come and go: the list is marked changed when its members differ
    }
    for (int i = 0; i < kRideSlots; i++) {
        RideRecord& r = g_ParkState.park.rides[i];
        // Ride requests are served whether or not a list is open. Several requests raised between
        // two ticks end in one window refresh.
        if (r.refreshRequest == 0)
            continue;
        // The window's subject is packed with the ride above a low byte of 7, so ride 3 is 3 * 256
        // + 7 = 775.
        HudBridgeRefreshWindow(g_pHudBridgeHandle, i << 8 | 7, 0, 0);
        r.refreshRequest = 0;
    }
}

void ListHighlightRequest(int kind)
{
    // This only raises a request bit for the map. Rides have no such mark, so their kind does
    // nothing.
    if (kind == kListKindGuests)
        g_uMapHighlightFlags |= kMapHighlightGuestsRequest;
    else if (kind == kListKindStaff)
        g_uMapHighlightFlags |= kMapHighlightStaffRequest;
}

void StaffListTabImageSetup(ListTabHeader* tab, bool animate, uint32_t frame)
{
    const int type = std::min<int>(tab->tab, kStaffTypes - 1);
    const uint32_t image = StaffTypeBaseImage(type) + 1 + WalkFrame(animate, frame);
    // The entertainers' picture goes out without a colour and at its own position; the other types
    // carry their uniform colour in the upper bits of the image number.
    if (type == kStaffEntertainers)
        TabImage(tab, image, true, 18, 24);
    else
        TabImage(tab, image | static_cast<uint32_t>(StaffUniform(type)) << kImagePrimaryShift | kImageFlagPrimary, true,
                 16, 20);
}

void GuestListTabImageSetup(ListTabHeader* tab, bool animate, uint32_t frame)
{
    // The second tab runs through eight pictures, 5603 to 5610, changing every four ticks: frame
    // 13 gives 13 >> 2 = 3, so 5606.
    if (tab->tab == 0)
        TabImage(tab, (GuestAnimationFirstImage() + 1 + WalkFrame(animate, frame)) | 0xA1600000u, true, 16, 20);
    else if (tab->tab == 1)
        TabImage(tab, 5603 + (animate ? (frame >> 2) & 7 : 0), false, 0, 0);
    else
        TabImage(tab, kDefaultTabImage, false, 0, 0);
}

void RideListTabImageSetup(ListTabHeader* tab, bool animate, uint32_t frame)
{
    // The first two tabs have 16 steps and can wrap with a mask. The third has seven, so it wraps
    // with the remainder of 28: frame 30 leaves 2, which is step 0 again. At rest the second tab
    // shows step 4 of its turn, 5390.
    uint32_t image = kDefaultTabImage;
    if (tab->tab == 0)
        image = 5477 + (animate ? (frame >> 2) & 15 : 0);
    else if (tab->tab == 1)
        image = animate ? 5386 + ((frame >> 2) & 15) : 5390;
    else if (tab->tab == 2)
        image = 5402 + (animate ? (frame % 28) >> 2 : 0);
    TabImage(tab, image, false, 0, 0);
}

// ---- Staff list ----------------------------------------------------------------------------------------

void StaffListOpen()
{
    // The tabs are cleared before their pictures are set, and selecting the first type then builds
    // the list.
    SetUpTabs(s_Staff.tabs, kStaffTypes, kListKindStaff);
    for (ListTabHeader& tab : s_Staff.tabs)
        StaffListTabImageSetup(&tab, false, 0);
    StaffListSelectType(0);
}

void StaffListSelectType(int type)
{
    // A type out of range becomes 0, so the closed value cannot be stored by way of this call.
    s_Staff.selectedType = static_cast<uint8_t>(type >= 0 && type < kStaffTypes ? type : 0);
    s_Staff.uniformColour = StaffUniform(s_Staff.selectedType);
    s_Staff.typeImage = StaffTypeBaseImage(s_Staff.selectedType);
    StaffRebuild();
}

void StaffListClose()
{
    // The marks come off all staff, whatever type was selected, so none is left on the map with no
    // list to explain it.
    EntityListForEach(EntityList::Persons, [](Entity& e) {
        if (IsPerson(e) && e.personType == 1)
            SetMark(e, false);
    });
    s_Staff = {};
    s_Staff.selectedType = kListClosed;
}

// The window has seen every change: the list, its entries, a hire and a refusal.
void StaffListClearMarks()
{
    // Just the one bit is cleared, because the same field also holds the orders and the patrol
    // flag. The people's map marks are not touched.
    for (StaffListEntry& entry : s_Staff.entries)
        entry.flags &= static_cast<uint16_t>(~kStaffEntryRefreshed);
    s_Staff.refresh = 0;
    s_Staff.entriesUpdated = 0;
    s_Staff.placement = 0;
    s_Staff.hireFailed = 0;
}

void StaffListSetUniformColour(int type, uint8_t colour)
{
    s_Staff.refresh = 1;
    if (type >= 0 && type < kStaffEntertainers) {
        StaffSetUniformColour(type, colour);
        s_Staff.uniformColour = colour;
        StaffListTabImageSetup(&s_Staff.tabs[type], false, 0);   // the tab wears the new colour
    } else {
        s_Staff.uniformColour = 255;
    }
}

void StaffListHire(int type)
{
    // The title is set before the command so that it is in place if the command refuses.
    g_uErrorTitleId = kTextHireTitle;
    int32_t entity = -1;
    const int32_t cost = GameCommandExecute(kCommandHireStaff, 0x8000, 0, kCommandFlagApply, type, -1, -1, 0, &entity);
    if (cost == g_iMoneyFail) {
        // The reason is copied at once, as the command error is a shared text that a later command
        // can replace.
        s_Staff.hireFailed = 1;
        CopyText(s_Staff.failureText, sizeof s_Staff.failureText, g_szCommandError);
    } else {
        s_Staff.placement = 1;
        // The new member is handed to the placing tool with its number above a low byte of 8:
        // entity 5 gives 5 * 256 + 8 = 1288.
        s_Staff.tool = {static_cast<uint64_t>(entity) * 256 + 8, 0, 2, static_cast<int16_t>(0x8000), 0,
                        EntityGet(static_cast<uint16_t>(entity))};
    }
    // The list is rebuilt after a refusal as well. The placement and failure flags survive it and
    // last until StaffListClearMarks.
    StaffRebuild();
}

int StaffListFillView(int first, int count)
{
    // Rows stop at the end of the list: with 10 members, first 8 and count 5, rows 8 and 9 are
    // filled and 2 is returned. A negative first fills nothing, and the limit keeps the writes
    // inside the entry array.
    s_Staff.visibleCount = 0;
    s_Staff.firstVisible = first;
    const int limit = std::min(count, kListVisibleEntries);
    for (int i = first; i < first + limit && i < s_Staff.count && i >= 0; i++)
        StaffFillEntry(s_Staff.entries[s_Staff.visibleCount++], s_Staff.members[i]);
    s_Staff.entriesUpdated = 1;
    return s_Staff.visibleCount;
}

void StaffListRefresh(int index)
{
    if (s_Staff.selectedType == kListClosed)
        return;
    // The scratch array is static to keep it off the stack, so this function must not be entered
    // again while it runs.
    static uint16_t scratch[kStaffListCapacity];
    if (!RefreshMembers(s_Staff, index, scratch, StaffBuild, StaffFillEntry))
        s_Staff.refresh = 1;
}

const StaffListData* StaffListGetData()
{
    return &s_Staff;
}

// ---- Guest list ------------------------------------------------------------------------------------------

void GuestListOpen()
{
    SetUpTabs(s_Guests.tabs, 2, kListKindGuests);
    // The filter is not reset here, so one set before opening takes effect in the rebuild below.
    s_Guests.open = 1;
    GuestGroupsBuild();
    GuestRebuild();
}

void GuestListClose()
{
    // The filter is dropped with the list, while the summary kind, the shown tab and the highlight
    // setting stay for the next opening.
    GuestClearAllMarks();
    s_Guests.open = 0;
    s_Guests.filterMode = 0;
    s_Guests.filterId = 0;
    s_Guests.filterArguments[0] = s_Guests.filterArguments[1] = 0;
    s_Guests.filterTitle[0] = '\0';
}

void GuestListResetView()
{
    s_Guests.viewRefresh = 0;
    s_Guests.entriesUpdated = 0;
    s_Guests.groupsRebuilt = 0;
    for (GuestListEntry& entry : s_Guests.entries)
        entry.refreshed = 0;
}

void GuestListSetHighlightOff(bool off)
{
    // Switching the highlight off clears the marks now; switching it on brings them back with the
    // next build of the list.
    s_Guests.noHighlight = off ? 1 : 0;
    if (off)
        GuestClearAllMarks();
}

void GuestListSetSummaryKind(int kind)
{
    s_Guests.summaryKind = static_cast<uint8_t>(kind != 0 ? 1 : 0);
    // The visible rows are filled again in place, so the list keeps its position. The groups must
    // be rebuilt because they are formed by the very text that has changed.
    GuestListFillView(s_Guests.firstVisible, s_Guests.visibleCount);
    GuestGroupsBuild();
}

void GuestListSetShownTab(int tab)
{
    s_Guests.shownTab = static_cast<uint8_t>(tab == 1 ? 1 : 0);
}

void GuestListFilterByRide(int mode, int ride)
{
    GuestListData& g = s_Guests;
    if (mode == 0) {
        // No filter: every guest again.
        g.filterMode = 0;
        g.filterId = 0;
        g.filterArguments[0] = g.filterArguments[1] = 0;
        g.filterTitle[0] = '\0';
        GuestRebuild();
        return;
    }
    // Only the ride modes 3 to 5 are taken here. Any other mode, or an unused ride, leaves the
    // present filter as it is.
    if (mode < 3 || mode > 5 || !RideUsed(ride))
        return;
    g.filterMode = static_cast<uint8_t>(mode);
    g.filterId = static_cast<uint16_t>(ride);
    g.filterArguments[0] = g.filterArguments[1] = 0;
    const RideRecord& r = g_ParkState.park.rides[ride];
    TextFormatArgs args = {};
    uint16_t title = 1820;
    // The title's arguments are packed as 16-bit values: the lead text, or 0xFFFF for mode 5, at
    // byte 0, the ride's name at 2 and that name's own arguments at 4 and 6.
    size_t at = 0;
    if (mode == 5) {
        title = 1822;
        TextArgsSetUInt16(args, at, 0xFFFF);
    } else {
        // Mode 4 has one lead text. In mode 3 a flag of the ride type chooses between two.
        const uint16_t lead = mode == 4 ? 1433 : (RideTypeFlagsGet(r.type) & 0x400000u) != 0 ? 1436 : 1435;
        TextArgsSetUInt16(args, at, lead);
    }
    at += 2;
    TextArgsSetUInt16(args, at, r.name);
    TextArgsSetUInt16(args, at + 2, r.nameArguments[0]);
    TextArgsSetUInt16(args, at + 4, r.nameArguments[1]);
    TextFormatToBuffer(g.filterTitle, sizeof g.filterTitle, title, &args);
    GuestRebuild();
}

void GuestListFilterByThought(int thoughtType)
{
    GuestListData& g = s_Guests;
    // The rows switch to thoughts so that they show what the filter selects by.
    g.summaryKind = 1;
    g.filterMode = 2;
    // The thought texts lie in one run, so type 10 is text 1490. Both arguments are zero, so a
    // thought matches only if its arguments are zero too.
    g.filterId = static_cast<uint16_t>(kTextThoughtFirst + thoughtType);
    g.filterArguments[0] = g.filterArguments[1] = 0;
    FormatInto(g.filterTitle, sizeof g.filterTitle, g.filterId, 0);
    GuestRebuild();
}

void GuestListFilterByGroup(int row)
{
    GuestListData& g = s_Guests;
    if (row >= 0 && row < g.groupCount) {
        // The row counts in ranked order and goes through groupOrder to the group. The text id,
        // arguments and title are copied, so the filter still holds after the groups are rebuilt
        // or ranked anew.
        const GuestGroup& group = g.groups[g.groupOrder[row]];
        g.filterMode = g.summaryKind == 1 ? 2 : 1;
        g.filterId = group.textId;
        g.filterArguments[0] = group.arguments[0];
        g.filterArguments[1] = group.arguments[1];
        CopyText(g.filterTitle, sizeof g.filterTitle, group.text);
    } else {
        // A row outside the groups removes the filter and brings back all guests.
        g.filterMode = 0;
        g.filterId = 0;
        g.filterArguments[0] = g.filterArguments[1] = 0;
        g.filterTitle[0] = '\0';
    }
    GuestRebuild();
}

int GuestListFillView(int first, int count)
{
    // Unlike the staff and ride versions this leaves entriesUpdated alone; the change is signalled
    // by viewRefresh, which GuestFillEntry sets.
    s_Guests.visibleCount = 0;
    s_Guests.firstVisible = first;
    const int limit = std::min(count, kListVisibleEntries);
    for (int i = first; i < first + limit && i < s_Guests.count && i >= 0; i++)
        GuestFillEntry(s_Guests.entries[s_Guests.visibleCount++], s_Guests.members[i]);
    return s_Guests.visibleCount;
}

void GuestListRefresh(int index)
{
    if (s_Guests.open == 0)
        return;
    static uint16_t scratch[kGuestListCapacity];
    if (!RefreshMembers(s_Guests, index, scratch, GuestBuild, GuestFillEntry))
        s_Guests.entriesUpdated = 1;
}

const GuestListData* GuestListGetData()
{
    return &s_Guests;
}

// ---- Ride list ---------------------------------------------------------------------------------------------

void RideListOpen()
{
    SetUpTabs(s_Rides.tabs, 3, kListKindRides);
    for (ListTabHeader& tab : s_Rides.tabs)
        RideListTabImageSetup(&tab, false, 0);
    RideListSelectTab(0);
}

void RideListSelectTab(int category)
{
    RideListData& r = s_Rides;
    r.category = static_cast<uint8_t>(category >= 0 && category < 3 ? category : 0);
    // Columns above 3 belong to the first category alone, so leaving it with such a column falls
    // back to column 0 and the order by name.
    if (r.category != 0 && r.infoColumn > 3) {
        r.infoColumn = 0;
        r.sortKey = 0;
    }
    r.count = 0;
    r.hash = 0;
    RideRebuild();
}

void RideListClose()
{
    // The sort key, the column and the stored names stay. RideListGetName goes on answering from
    // those names while the list is closed.
    s_Rides.category = kListClosed;
    s_Rides.count = 0;
    s_Rides.visibleCount = 0;
}

void RideListClearMarks()
{
    for (RideListEntry& entry : s_Rides.entries)
        entry.refreshed = 0;
    s_Rides.refresh = 0;
    s_Rides.entriesUpdated = 0;
}

namespace {
uint8_t ColumnForCategory(int n)
{
    // The number is first brought into 0 to 10, then held to 3 outside the first category: 7 stays
    // 7 in category 0 and becomes 3 in category 1.
    const int column = std::clamp(n, 0, 10);
    return static_cast<uint8_t>(s_Rides.category != 0 && column > 3 ? 3 : column);
}
} // namespace

void RideListSetInfoColumn(int column)
{
    // The column changes only what the rows say, so the rides are not sorted again.
    s_Rides.infoColumn = ColumnForCategory(column);
    RideRefill();
}

void RideListSetSortKey(int key)
{
    s_Rides.sortKey = ColumnForCategory(key);
    // The sort has to come before the refill, which reads its rows through the new order. The list
    // stays at the same scroll position.
    RideSort();
    RideRefill();
}

// A ride that refuses keeps its state; the record says how many did and why the first did.
void RideListOpenCloseAll(bool open)
{
    RideListData& r = s_Rides;
    r.openCloseRefused = 0;
    r.openCloseError[0] = '\0';
    // The rides are taken in displayed order, so the error kept is that of the topmost ride that
    // refused.
    for (int i = 0; i < r.count; i++) {
        const int32_t cost = GameCommandExecute(kCommandSetRideStatus, 0, 0, kCommandFlagApply, r.rides[r.order[i]],
                                                open ? 1 : 0, 0, 0);
        if (cost != g_iMoneyFail)
            continue;
        // The test sees the count before it is raised, so it is 0 for the first refusal alone.
        if (r.openCloseRefused++ == 0)
            CopyText(r.openCloseError, sizeof r.openCloseError, g_szCommandError);
    }
    r.refresh = 1;
}

void RideListNameChanged(int ride)
{
    // The name is renewed even with the list closed, for the callers of RideListGetName. A new
    // sort is needed only under the name order; otherwise visible rows show the new name through
    // their pointer.
    RideNameFormat(ride);
    if (s_Rides.category != kListClosed && s_Rides.sortKey == 0) {
        RideSort();
        RideRefill();
    }
}

int RideListFillView(int first, int count)
{
    RideListData& r = s_Rides;
    r.visibleCount = 0;
    r.firstVisible = first;
    const int limit = std::min(count, kListVisibleEntries);
    // Each row goes through two steps, from the display position to a position in rides and from
    // there to the ride number.
    for (int i = first; i < first + limit && i < r.count && i >= 0; i++)
        RideFillEntry(r.entries[r.visibleCount++], r.rides[r.order[i]]);
    r.entriesUpdated = 1;
    return r.visibleCount;
}

void RideListRefresh(int index)
{
    // This comes before the closed test so that the stored name is right even when no list is
    // shown.
    if (index != kListSubjectAll)
        RideNameFormat(index);
    RideListData& r = s_Rides;
    if (r.category == kListClosed)
        return;
    int32_t count = 0, hash = 0;
    uint8_t scratch[kRideListCapacity];
    RideBuild(&count, &hash, scratch);
    // With the same members only the named ride's row is renewed. Its place in the order stays as
    // it was until the next sort, even if its sort value has changed.
    if (index == kListSubjectAll || count != r.count || hash != r.hash) {
        RideRebuild();
        return;
    }
    for (int i = 0; i < r.visibleCount; i++)
        if (r.entries[i].ride == index) {
            RideFillEntry(r.entries[i], static_cast<uint8_t>(index));
            r.entriesUpdated = 1;
        }
}

const RideListData* RideListGetOrder()
{
    return &s_Rides;
}

const char* RideListGetName(int ride)
{
    // The result points into the stored names, so its text changes when the ride is renamed. A
    // number out of range gives the blank name.
    return ride >= 0 && ride < kRideSlots ? s_Rides.names[ride] : kBlankRideName;
}
