// The fake facade of the guest window and guest list tests: one guest's
// information record, the carrying of a guest, and a guest list of as many
// guests and groups as a test wants, all recorded.
#pragma once

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "hud/facade/GameGUIFacade.h"
#include "screen_test_env.h"

// Plays one guest and one guest list for the windows under test, logging the requests in vectors
// and counters. Commands and renames change the fake's state and then refill the caller's record
// through GetObjectInfo, so the reply shows the new state. Carrying starts with PickUpPerson and
// ends with a cancel or with a GetCarriedPersonStatus that finds the place allowed. The list
// methods edit one shared GuestList and return it, so an earlier pointer sees later changes.
// GuestScreenTest installs the fake and supplies picks and taps.
class GuestFake : public ScreenGameManager {
public:
    GuestFake()
    {
        guestInfo.kind = kThingPerson;
        guestInfo.person.tabMask = kPersonGuestTabs;
        std::snprintf(guestInfo.person.name, sizeof guestInfo.person.name, "%s", "Ada Finch");
        std::snprintf(guestInfo.person.status, sizeof guestInfo.person.status, "%s", "Walking about");
        guestInfo.person.canBePickedUp = 1;
        guestInfo.person.guest.newestThought = kGuestNoThought;
        // The same index that GuestPick uses by default, so a default pick and this record mean
        // one guest.
        guestInfo.person.guest.personIndex = 42;
        guestInfo.person.guest.favouriteRide = 255;
        list = std::make_unique<GuestList>();
        list->open = 1;
    }

    // ---- The guest ------------------------------------------------------------------------------
    ObjectInfoRecord* GetObjectInfo(const ThingRecord& thing, ObjectInfoRecord* out, int flags) override
    {
        // Leaves before anything is logged, so a call without a record shows up in neither
        // tabsTold nor asked.
        if (out == nullptr)
            return out;
        // The fake's own refills pass -1, which keeps tabsTold to the values the callers sent.
        if (flags >= 0)
            tabsTold.push_back(flags);
        // Saved because the copy of the whole record overwrites it; without this the refusal text
        // from RenamePerson would be lost before the window could read it.
        const std::string message = out->person.message;
        *out = guestInfo;
        // Only the guest in hand counts as carried; asking about another code meanwhile gives 0.
        out->person.isCarried = carried && thing.code == carriedCode ? 1 : 0;
        out->person.tracked = tracked ? 1 : 0;
        // Reads the isCarried value set just above, so it must come after it. A carried guest is
        // off the map even if guestInfo says otherwise.
        out->person.offMap = guestInfo.person.offMap != 0 || out->person.isCarried != 0 ? 1 : 0;
        std::snprintf(out->person.message, sizeof out->person.message, "%s", message.c_str());
        asked.push_back(thing.code);
        return out;
    }
    void PickUpPerson(const ThingRecord& thing) override
    {
        ++pickUps;
        carried = true;
        carriedCode = thing.code;
    }
    void CancelPersonPickUp() override
    {
        // Counts only when somebody is in hand, so a cancel after a successful placing adds
        // nothing.
        if (carried)
            ++putBacks;
        carried = false;
    }
    void CancelPickUpOfPerson(const ThingRecord& thing) override
    {
        // carriedCode keeps its value after the carrying ends; the check of carried in
        // CancelPersonPickUp stops a late cancel from counting.
        if (thing.code == carriedCode)
            CancelPersonPickUp();
    }
    // Records the point only; whether the guest is put down is decided in GetCarriedPersonStatus.
    void DropPersonAtScreenPoint(float x, float y) override { drops.push_back({x, y}); }
    const CarriedPersonStatus* GetCarriedPersonStatus() override
    {
        // Counts every request, the refused ones included.
        ++commits;
        carriedStatus = {};
        // Success empties the hand, so a second call right after it takes the other branch and
        // gets the refusal text, as does a call with nobody in hand.
        if (carried && placeable) {
            carried = false;
            carriedStatus.placed = 1;
        } else {
            std::snprintf(carriedStatus.text, sizeof carriedStatus.text, "%s", "Can't put the guest here");
        }
        return &carriedStatus;
    }
    ObjectInfoRecord* ApplyPersonInfoCommand(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                             int32_t value) override
    {
        commands.push_back({setting, value});
        // tracked must change before the refill below, which copies it into the caller's record.
        if (setting == kPersonCommandTracking)
            tracked = value != 0;
        GetObjectInfo(thing, info, -1);
        return info;
    }
    ObjectInfoRecord* ApplyPersonInfoChange(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                            int32_t value) override
    {
        // Only view changes are logged; other settings just get the record refilled.
        if (setting == kPersonSettingView)
            viewsTold.push_back(value);
        GetObjectInfo(thing, info, -1);
        return info;
    }
    ObjectInfoRecord* RenamePerson(const ThingRecord& thing, ObjectInfoRecord* info, int, const char* text) override
    {
        renames.push_back(text != nullptr ? text : "");
        // On a refusal guestInfo keeps its old name, so the refill gives the window that name back
        // together with the message.
        if (refuseNames)
            std::snprintf(info->person.message, sizeof info->person.message, "%s", "That name is taken");
        else {
            // Emptied explicitly, because GetObjectInfo carries the caller's message over and an
            // earlier refusal would otherwise stay on show.
            info->person.message[0] = '\0';
            std::snprintf(guestInfo.person.name, sizeof guestInfo.person.name, "%s", text);
        }
        GetObjectInfo(thing, info, -1);
        return info;
    }
    // Rides counted from 1, as the facade does.
    const char* GetRideListName(int index) override
    {
        // Index 1 is rideNames[0]; index 0 or one past the last ride gives an empty string.
        const int ride = index - 1;
        return ride >= 0 && ride < static_cast<int>(rideNames.size()) ? rideNames[static_cast<size_t>(ride)].c_str()
                                                                       : "";
    }
    const PickResult* GetMapElementInfo(int kind, int index) override
    {
        elementPick = {};
        elementPick.state = 1;
        elementPick.subjectKind = static_cast<uint8_t>(kind);
        // The kind sits in the low byte and the index above it: index 3 with kind 1 gives 3 * 256
        // + 1 = 769. GuestPick builds its code the same way.
        elementPick.subjectCode = index << 8 | kind;
        elementPick.kind = 255;
        elementsAsked.push_back(index << 8 | kind);
        // A request for the park is logged like the others but answered with the park pick, not
        // with the one just filled.
        return kind == kThingPark ? &park : &elementPick;
    }
    const PickResult* PickAtScreenPoint(int index, float, float, uint32_t) override
    {
        // Logs the view and ignores the coordinates: the test decides the hit by setting picked.
        pickedViews.push_back(index);
        return &picked;
    }
    // Views of the mini view: numbered from 3.
    int OpenViewport(int) override { return nextView++; }
    // Closing gives no number back, so the next OpenViewport counts on and no two views share one.
    void CloseViewport(int) override {}
    void ResizeViewport(int, float, float) override {}
    void SetViewportZoomScale(int, float) override {}
    int GetViewportRotation(int) override { return 0; }
    void ResetViewportZoom(int) override {}
    void FocusViewportOnObject(int, const ThingRecord&, int, int) override {}

    // ---- The guest list ------------------------------------------------------------------------------
    const GuestList* OpenGuestList() override
    {
        calls.push_back("open");
        return list.get();
    }
    void CloseGuestList() override { calls.push_back("close"); }
    const GuestList* ResetGuestList() override
    {
        // Clears just the three change marks; rows, groups, tab and title stay as they are.
        list->entriesUpdated = list->viewRefresh = list->groupsRebuilt = 0;
        return list.get();
    }
    const GuestList* GetGuestList() override { return list.get(); }
    const GuestList* SetGuestListTab(int tab) override
    {
        list->shownTab = static_cast<uint8_t>(tab);
        return list.get();
    }
    const GuestList* BuildGuestList(int type) override
    {
        calls.push_back("search " + std::to_string(type));
        // Remembered because MarkGuestRows picks the text of its rows by it.
        list->summaryKind = static_cast<uint8_t>(type);
        return list.get();
    }
    const GuestList* BuildGuestListGroup(int kind, int value) override
    {
        calls.push_back("filter " + std::to_string(kind) + " " + std::to_string(value));
        // Kind 0 removes the filter title; any other kind gives the ride wording, so kind 2 with
        // value 5 reads "On ride 5".
        if (kind == 0)
            list->filterTitle[0] = '\0';
        else
            std::snprintf(list->filterTitle, sizeof list->filterTitle, "On ride %d", value);
        return list.get();
    }
    const GuestList* SelectGuestThought(int thought) override
    {
        calls.push_back("thought " + std::to_string(thought));
        std::snprintf(list->filterTitle, sizeof list->filterTitle, "%s", "I'm lost!");
        return list.get();
    }
    const GuestList* SelectGuestRow(int row) override
    {
        calls.push_back("group " + std::to_string(row));
        // row is a place in the sorted order, so it goes through groupOrder to reach the group. A
        // row out of range is logged but leaves the title unchanged.
        if (row >= 0 && row < list->groupCount)
            std::snprintf(list->filterTitle, sizeof list->filterTitle, "%s", list->groups[list->groupOrder[row]].text);
        return list.get();
    }
    const GuestList* MarkGuestRows(int first, int count) override
    {
        fetches.push_back({first, count});
        list->firstVisible = first;
        // Serves as the write position too: the first row asked for always lands in entries[0],
        // whatever its number in the list.
        list->visibleCount = 0;
        // Stops at the count asked for, the size of the window or the end of the list. With first
        // 10, count 5 and 12 guests, rows 10 and 11 are filled as "Guest 11" and "Guest 12", if
        // the window holds two.
        for (int i = first; i < first + std::min(count, kListVisibleEntries) && i < list->count; ++i) {
            GuestListEntry& entry = list->entries[list->visibleCount++];
            entry = {};
            std::snprintf(entry.name, sizeof entry.name, "Guest %d", i + 1);
            std::snprintf(entry.text, sizeof entry.text, "%s", list->summaryKind == 1 ? "I'm hungry" : "Walking");
            // Follows the list row, not the slot, so row 10 is entity 110 wherever it is shown.
            entry.entity = static_cast<uint16_t>(100 + i);
            entry.face = static_cast<uint8_t>(i % 14);
            entry.tracked = i == trackedRow ? 1 : 0;
        }
        return list.get();
    }
    // Groups of the given sizes, in that order; the order field sorts them.
    void SetGroups(const std::vector<int>& sizes)
    {
        list->groupCount = static_cast<int>(sizes.size());
        for (size_t i = 0; i < sizes.size(); ++i) {
            GuestGroup& group = list->groups[i];
            group = {};
            std::snprintf(group.text, sizeof group.text, "Group of %d", sizes[i]);
            group.guestCount = sizes[i];
            // The faces are capped while guestCount keeps the full size, so a big group does not
            // write past the faces kept for it.
            group.faceCount = std::min(sizes[i], kGuestGroupFaces);
            for (int f = 0; f < group.faceCount; ++f)
                group.faces[f] = static_cast<uint8_t>(f % 13);
            // Starts as the identity, which the sort below then rearranges.
            list->groupOrder[i] = static_cast<uint8_t>(i);
        }
        // Sorts the indices, not the groups, largest first. Sizes 2, 5, 5 give the order 1, 2, 0:
        // being stable, the sort keeps equal groups in the order given.
        std::stable_sort(list->groupOrder, list->groupOrder + sizes.size(),
                         [&](uint8_t a, uint8_t b) { return sizes[a] > sizes[b]; });
    }

    struct Drop {
        float x, y;
    };
    struct Command {
        int setting, value;
    };
    struct Fetch {
        int first, count;
    };
    ObjectInfoRecord guestInfo = {};
    CarriedPersonStatus carriedStatus = {};
    PickResult elementPick = {};
    bool carried = false;
    int64_t carriedCode = -1;   // the guest in hand
    bool tracked = false;
    bool placeable = true;
    bool refuseNames = false;
    int pickUps = 0;
    int putBacks = 0;
    int commits = 0;
    int nextView = 3;
    // Compared with the list row in MarkGuestRows; -1 marks no row.
    int trackedRow = -1;
    std::vector<int> tabsTold;
    std::vector<int64_t> asked;
    std::vector<Drop> drops;
    std::vector<Command> commands;
    std::vector<int> viewsTold;
    std::vector<int> pickedViews;   // the view of each pick
    std::vector<std::string> renames;
    std::vector<std::string> rideNames;
    std::vector<int> elementsAsked;
    std::vector<std::string> calls;
    std::vector<Fetch> fetches;
    std::unique_ptr<GuestList> list;
};

// The screen bench with the guest fake in place of the screens' fake.
class GuestScreenTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        auto fake = std::make_unique<GuestFake>();
        // Both raw pointers are taken before the move, after which fake is null and game owns the
        // object.
        guest = fake.get();
        facade = fake.get();
        game = std::move(fake);
        bridge = std::make_unique<GameGUIFacade>();   // the GUI reaches the fake (mini views)
    }
    void TearDown() override
    {
        // Goes before the base bench is taken down, the reverse of the order in SetUp.
        bridge.reset();
        ScreenTest::TearDown();
    }
    // A pick of guest 42 at a place on the map.
    static PickResult GuestPick(int index = 42)
    {
        PickResult pick = {};
        pick.state = 1;
        pick.kind = 255;
        pick.x = 640;
        pick.y = 800;
        pick.z = 112;
        pick.subjectKind = kThingPerson;
        // For the default index this is 42 * 256 = 10752 with kThingPerson in the low byte.
        pick.subjectCode = index << 8 | kThingPerson;
        return pick;
    }
    // Release (24) with its press (23) before, as a tap brings them.
    static void Tap(HudLayout* window, GUIObject* object)
    {
        // Calls the window directly, so both events are handled before Tap returns and no frame
        // runs.
        window->OnGUIEvent(object, kGUIEventPressed);
        window->OnGUIEvent(object, kGUIEventReleased);
    }

    GuestFake* guest = nullptr;
    std::unique_ptr<GameGUIFacade> bridge;
};
