// The fake facade of the park's information windows (the staff window, the
// staff and ride lists, the park map): the person's record with its carrying
// and patrol state, the lists' records, and every call recorded for the tests.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "screen_test_env.h"

// Answers the game calls of the park's windows from records held in memory. Overrides log their
// arguments in public vectors or counters, change a record, or both, and many return a pointer to
// a record the fake itself owns, so a test can check the calls and the state they left. The person
// calls share info, and a pick-up, a drop and the status poll that completes it are linked by
// carried and dropValid. The staff and ride lists each refill one record from members and rides,
// and the editor calls end in Editor. ParkWindowTest installs the fake and drives the HUD against
// it.
class ParkWindowsFake : public ScreenGameManager {
public:
    ParkWindowsFake()
    {
        editor.mapSize = 128;
        // The tool and entrance positions start at values that SetLandOwnershipArea,
        // MoveGuestStartMarker and PlaceParkEntranceAtScreenPoint replace, so a test can tell
        // whether such a call has come.
        editor.landToolX = editor.landToolY = -1;
        editor.spawnGhostX = 0xFFFF;
        editor.entranceX = -1;
        info.kind = kThingPerson;
        std::snprintf(info.person.name, sizeof info.person.name, "%s", "Handyman 1");
        std::snprintf(info.person.status, sizeof info.person.status, "%s", "Walking");
        info.person.tabMask = kPersonStaffTabs;
        info.person.staffKindBits = 1;
        info.person.canBePickedUp = 1;
        info.person.costumeSelected = 255;
        info.person.hireMonth = 4;
        info.person.hireYear = 0xFFFF;
        info.person.view = -1;
    }

    // ---- The person --------------------------------------------------------------------
    ObjectInfoRecord* GetObjectInfo(const ThingRecord& thing, ObjectInfoRecord* out, int tab) override
    {
        // The tab is logged even when there is no record to fill.
        infoTabs.push_back(tab);
        if (out != nullptr) {
            *out = info;
            // Set after the whole copy, which would otherwise bring in the tab stored in info.
            out->tab = tab;
            if (thing.code == guardCode)
                out->person.tabMask = kPersonGuardTabs;
        }
        return out;
    }
    void PickUpPerson(const ThingRecord& thing) override
    {
        calls.push_back("PickUp");
        // A person who cannot be picked up leaves the call in the log but nothing else: carried
        // stays as it was, and a later CancelPickUpOfPerson for that person does nothing.
        if (info.person.canBePickedUp != 0) {
            info.person.isCarried = 1;
            info.person.offMap = 1;
            carried = thing.code;
        }
    }
    void CancelPersonPickUp() override
    {
        // Logged whether or not somebody is carried, unlike CancelPickUpOfPerson, which logs and
        // acts only for the person now in carried.
        calls.push_back("CancelPickUp");
        PutBack();
    }
    void CancelPickUpOfPerson(const ThingRecord& thing) override
    {
        if (carried == thing.code && info.person.isCarried != 0) {
            calls.push_back("CancelPickUpOf");
            PutBack();
        }
    }
    void DropPersonAtScreenPoint(float x, float y) override
    {
        drops.push_back({x, y});
        // Every point counts as a valid one. The person is not put down here; the flag makes the
        // next GetCarriedPersonStatus do it, so a test has to let the window poll before it looks
        // at info.
        dropValid = true;
    }
    const CarriedPersonStatus* GetCarriedPersonStatus() override
    {
        calls.push_back("CarriedStatus");
        // Cleared first, so that the refusal text of an earlier poll does not come back together
        // with placed.
        carriedStatus = {};
        if (dropValid) {
            carriedStatus.placed = 1;
            info.person.isCarried = 0;
            info.person.offMap = 0;
            // Counts the polls answered with a placed person, not the drops.
            ++placed;
        } else {
            std::snprintf(carriedStatus.text, sizeof carriedStatus.text, "%s", "Cannot put the person here");
        }
        return &carriedStatus;
    }
    void BeginStaffPatrolToolForThing(const ThingRecord& thing) override
    {
        patrolStarts.push_back(thing.code);
    }
    void BeginStaffTypePatrolView(int staffType) override { typePatrolViews.push_back(staffType); }
    void EndStaffAreaTool() override { ++patrolEnds; }
    void ToggleStaffPatrolArea(int32_t x, int32_t y) override { toggles.push_back({x, y}); }
    const PickResult* PickAtScreenPoint(int index, float x, float y, uint32_t mask) override
    {
        pickViews.push_back(index);
        pickMasks.push_back(mask);
        (void)x;
        (void)y;
        // The point plays no part: the answer is whatever picked holds, so a test changes picked
        // to say what lies under the finger.
        return &picked;
    }
    const ObjectCommandResult* RunObjectCommand(const ThingRecord& thing, int flags) override
    {
        commands.push_back(thing.code);
        (void)flags;
        return &commandResult;
    }
    ObjectInfoRecord* ApplyPersonInfoCommand(const ThingRecord&, ObjectInfoRecord* out, int setting,
                                             int32_t value) override
    {
        settings.push_back({setting, value});
        // Settings 3 to 8 are the duties 0 to 5, so setting 5 with value 1 writes duties[2] = 1.
        // With a refusal set, the setting is still logged but the duty keeps its value.
        if (setting >= 3 && setting <= 8 && refuse.empty())
            info.person.duties[setting - 3] = static_cast<uint8_t>(value);
        if (setting == kPersonListCostume && refuse.empty())
            info.person.costumeSelected = static_cast<uint8_t>(value);
        // Written on success too: an empty refuse clears the message left by an earlier refusal.
        std::snprintf(info.person.message, sizeof info.person.message, "%s", refuse.c_str());
        if (out != nullptr)
            *out = info;
        return out;
    }
    ObjectInfoRecord* RenamePerson(const ThingRecord&, ObjectInfoRecord* out, int, const char* text) override
    {
        // A refused name leaves the old one in info, and the caller gets that old name back along
        // with the message.
        if (refuse.empty())
            std::snprintf(info.person.name, sizeof info.person.name, "%s", text);
        std::snprintf(info.person.message, sizeof info.person.message, "%s", refuse.c_str());
        if (out != nullptr)
            *out = info;
        return out;
    }
    ObjectInfoRecord* ApplyPersonInfoChange(const ThingRecord&, ObjectInfoRecord* out, int, int32_t) override
    {
        // Neither logged nor applied; the caller's record comes back as it was passed.
        return out;
    }
    const char* GetGameText(int textId) override
    {
        // There is one buffer for all texts, so the pointer from one call shows the text of the
        // next: asking for 7 and then 8 leaves both reading "Costume 8".
        std::snprintf(text, sizeof text, "Costume %d", textId);
        return text;
    }
    int FollowTarget(int, ThingRef thing, int) override
    {
        follows.push_back(thing);
        return 1;
    }

    // ---- The staff list ------------------------------------------------------------------
    struct Member {
        std::string name;
        uint16_t flags;
        uint8_t costume;
    };
    const StaffList* ResetStaffList() override
    {
        // The count is not touched here; BuildStaffList and GetStaffList bring it up to date.
        staffList->selectedType = 0;
        return staffList.get();
    }
    const StaffList* BuildStaffList(int type) override
    {
        staffTypesBuilt.push_back(type);
        staffList->selectedType = static_cast<uint8_t>(type);
        // Type 3 answers 255 whatever uniform[3] holds, even after SetStaffUniformColour has
        // written there.
        staffList->uniformColour = type == 3 ? 255 : uniform[type];
        staffList->count = static_cast<int32_t>(members[type].size());
        return staffList.get();
    }
    const StaffList* GetStaffList() override
    {
        // Counted again at every read, so members a test adds after the list was built show up.
        // The mask keeps the index within the four vectors.
        staffList->count = static_cast<int32_t>(members[staffList->selectedType & 3].size());
        return staffList.get();
    }
    const StaffList* MarkStaffRows(int first, int count) override
    {
        ranges.push_back({first, count});
        const auto& list = members[staffList->selectedType & 3];
        // The rows are packed from entry 0 and cut at the end of the list: first 3 and count 4
        // over five members take i = 3 and 4, fill entries 0 and 1, and leave visibleCount at 2.
        staffList->visibleCount = 0;
        for (int i = first; i < first + count && i < static_cast<int>(list.size()); ++i) {
            StaffListEntry& entry = staffList->entries[staffList->visibleCount++];
            // The same entries serve every range, so what an earlier range wrote is wiped first.
            entry = {};
            std::snprintf(entry.name, sizeof entry.name, "%s", list[i].name.c_str());
            std::snprintf(entry.status, sizeof entry.status, "%s", staffStatus.c_str());
            // Made from the position in the whole list, not in the visible range: the third member
            // is 102 however far the list is scrolled.
            entry.entity = static_cast<uint16_t>(100 + i);
            entry.flags = list[i].flags;
            entry.costume = list[i].costume;
        }
        // Stays set until ClearStaffListMarks, so a reader that does not clear the marks sees the
        // same update again.
        staffList->entriesUpdated = 1;
        return staffList.get();
    }
    const StaffList* ClearStaffListMarks() override
    {
        staffList->refresh = staffList->entriesUpdated = staffList->placement = staffList->hireFailed = 0;
        return staffList.get();
    }
    const StaffList* HireStaff(int type) override
    {
        hires.push_back(type);
        // A refused hire is logged, but adds no member and leaves placement alone; the window
        // learns of it from hireFailed and the text.
        if (!hireRefusal.empty()) {
            staffList->hireFailed = 1;
            std::snprintf(staffList->failureText, sizeof staffList->failureText, "%s", hireRefusal.c_str());
            return staffList.get();
        }
        auto& list = members[type & 3];
        // The number is the size after the hire: with two members already there, the new one is
        // "Hired 3".
        list.push_back({"Hired " + std::to_string(list.size() + 1), 0, 0});
        staffList->count = static_cast<int32_t>(list.size());
        staffList->placement = 1;
        // The size now includes the new member, so a third one is person 503. MarkStaffRows gives
        // the same member's row the entity 102, so the two numbers cannot be matched against each
        // other.
        staffList->tool.toolValue = static_cast<uint64_t>(MakeThingRef(kThingPerson, 500 + static_cast<int>(list.size())));
        staffList->tool.x = static_cast<int16_t>(0x8000);
        return staffList.get();
    }
    const StaffList* SetStaffUniformColour(int type, uint8_t colour) override
    {
        uniformSets.push_back({type, colour});
        // Kept outside the list record as well, because BuildStaffList reads the colour from here
        // when the type is shown again.
        uniform[type & 3] = colour;
        staffList->uniformColour = colour;
        return staffList.get();
    }
    int32_t GetStaffWage(int type) override { return type == 1 ? 800 : 500; }
    const StaffSearchRecord* FindStaffAtPatrolPoint(int type, int32_t x, int32_t y) override
    {
        // Setting serves as a plain pair here: the type, then x. The y is not kept.
        patrolFinds.push_back({type, x});
        (void)y;
        // No member is found until a test sets patrolMember to zero or more; then that person is
        // found at every point and for every type.
        if (patrolMember < 0)
            return nullptr;
        search = {};
        search.thing.code = MakeThingRef(kThingPerson, patrolMember);
        return &search;
    }
    const PickResult* GetMapElementInfo(int kind, int index) override
    {
        // Persons and rides are answered here from the kind and index alone, without a look at
        // members or rides; other kinds go to the base fake and are not logged in elementAsked.
        if (kind != kThingPerson && kind != kThingRide)
            return ScreenGameManager::GetMapElementInfo(kind, index);
        element = {};
        element.state = 1;
        element.subjectKind = static_cast<uint8_t>(kind);
        element.subjectCode = MakeThingRef(kind, index);
        elementAsked.push_back(index);
        return &element;
    }
    // ---- The ride list ---------------------------------------------------------------------
    struct Ride {
        std::string name;
        int category;
        uint8_t alerts;
    };
    const RideList* ResetRideList() override
    {
        rideList->category = 0;
        return RideRecord();
    }
    const RideList* SelectRideListTab(int tab) override
    {
        rideList->category = static_cast<uint8_t>(tab);
        // Columns above 3 are kept only on tab 0. With column 5 chosen, going to tab 2 sets the
        // column and the sort key to 0, while going to tab 0 keeps both.
        if (tab != 0 && rideList->infoColumn > 3)
            rideList->infoColumn = rideList->sortKey = 0;
        return RideRecord();
    }
    const RideList* BuildRideList(int type) override
    {
        infoTypes.push_back(type);
        rideList->infoColumn = static_cast<uint8_t>(type);
        return RideRecord();
    }
    const RideList* SetRideListSecondarySort(int key) override
    {
        sorts.push_back(key);
        rideList->sortKey = static_cast<uint8_t>(key);
        return RideRecord();
    }
    const RideList* GetRideList() override { return RideRecord(); }
    const RideList* MarkRideRows(int first, int count) override
    {
        rideRanges.push_back({first, count});
        // Turns a row of the tab into an index of rides. With the categories 0, 1, 0, 1 and tab 1
        // this is {1, 3}, so the second row shows ride 3 and reads "Value 3".
        std::vector<int> shown = RidesOfTab();
        rideList->visibleCount = 0;
        for (int i = first; i < first + count && i < static_cast<int>(shown.size()); ++i) {
            RideListEntry& entry = rideList->entries[rideList->visibleCount++];
            entry = {};
            // Borrowed from the ride's own string, not copied: the pointer holds only while rides
            // is left unchanged, so mark the rows again after a test adds, removes or renames a
            // ride.
            entry.pName = rides[shown[i]].name.c_str();
            std::snprintf(entry.info, sizeof entry.info, "Value %d", shown[i]);
            entry.ride = static_cast<uint8_t>(shown[i]);
            entry.lifecycleBits = rides[shown[i]].alerts;
        }
        rideList->entriesUpdated = 1;
        return rideList.get();
    }
    const RideList* ClearRideListMarks() override
    {
        rideList->refresh = rideList->entriesUpdated = 0;
        return rideList.get();
    }
    const RideList* SetMarkedRidesStatus(int status) override
    {
        openClose.push_back(status);
        // The error text below is written even when no ride refused, so the count alone tells a
        // refusal from a success.
        rideList->openCloseRefused = refusedRides;
        std::snprintf(rideList->openCloseError, sizeof rideList->openCloseError, "%s", "Ride is broken down");
        return rideList.get();
    }
    void ReleaseRideList() override { ++rideListReleases; }
    std::vector<int> RidesOfTab() const
    {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(rides.size()); ++i)
            if (rides[i].category == rideList->category)
                shown.push_back(i);
        // In the order of rides; the sort key and the column do not change it.
        return shown;
    }
    const RideList* RideRecord()
    {
        // Taken from the chosen tab at every call, so a change of category or of rides shows in
        // the next record returned.
        rideList->count = static_cast<int32_t>(RidesOfTab().size());
        return rideList.get();
    }

    // ---- The park map and the editor's map tools ---------------------------------------------
    const ParkMap* OpenParkMap(int width, int height, float scale) override
    {
        // ResizeParkMap comes through here as well, so a resize also marks the map as open.
        parkMap.open = 1;
        parkMap.width = width;
        parkMap.height = height;
        parkMap.scale = scale;
        return &parkMap;
    }
    const ParkMap* SetParkMapMode(int mode, int, float) override
    {
        parkMap.mode = static_cast<uint8_t>(mode);
        ++mapModes;
        return &parkMap;
    }
    const ParkMap* SetParkMapScale(float scale) override
    {
        parkMap.scale = scale;
        mapScales.push_back(scale);
        return &parkMap;
    }
    const ParkMap* ResizeParkMap(int width, int height, float scale) override { return OpenParkMap(width, height, scale); }
    const ParkMap* ScrollParkMap(float dx, float dy) override
    {
        mapScrolls.push_back({dx, dy});
        return &parkMap;
    }
    void ReleaseParkMap() override { parkMap.open = 0; }
    // A fixed mapping that tests can work out by hand: the map point (5, 7) becomes the world
    // point (50, 70, 16). The outputs are written even when pointOffMap makes the answer false,
    // and none of the pointers may be null.
    bool ParkMapPointToWorld(int32_t x, int32_t y, int32_t* wx, int32_t* wy, int32_t* wz) override
    {
        *wx = x * 10;
        *wy = y * 10;
        *wz = 16;
        return !pointOffMap;
    }
    void ScrollViewportTo(int index, int32_t x, int32_t y, int32_t z, int mode) override
    {
        viewScrolls.push_back({index, x, y, z, mode});
    }
    // The common end of the editor calls: logs the name and leaves the outcome in the record. A
    // success empties errorText, so the record tells only of the latest call.
    EditorOptions* Editor(const char* call, bool ok = true)
    {
        editorCalls.push_back(call);
        editor.result = ok ? 1 : 0;
        std::snprintf(editor.errorText, sizeof editor.errorText, "%s", ok ? "" : "Not possible here");
        return &editor;
    }
    EditorOptions* BeginLandOwnershipTool() override { return Editor("BeginLand"); }
    EditorOptions* EndLandOwnershipTool() override { return Editor("EndLand"); }
    EditorOptions* SetLandOwnershipArea(int32_t x, int32_t y, int32_t size) override
    {
        editor.landToolX = x;
        editor.landToolY = y;
        editor.landToolSize = size;
        return Editor("LandArea");
    }
    EditorOptions* SetLandOwnershipType(int type) override
    {
        editor.landRightsKind = static_cast<uint8_t>(type);
        return Editor("LandType");
    }
    EditorOptions* ApplyLandOwnership() override { return Editor("ApplyLand"); }
    EditorOptions* ChangeMapSize(int step) override
    {
        const int next = editor.mapSize + step;
        // Sizes from 50 to 256 are accepted, both ends included: from 128 a step of 128 gives 256,
        // while 129 is refused and the size stays 128. "MapSize" is logged in both cases.
        if (next < 50 || next > 256)
            return Editor("MapSize", false);
        editor.mapSize = next;
        return Editor("MapSize");
    }
    EditorOptions* BeginParkEntrancePlacement() override { return Editor("BeginEntrance"); }
    EditorOptions* EndParkEntrancePlacement() override { return Editor("EndEntrance"); }
    EditorOptions* PlaceParkEntranceAtScreenPoint(float, float) override
    {
        // The same x for every screen point; what a test can vary is existingEntrance, which makes
        // the tool state 2 instead of 1.
        editor.entranceX = 320;
        editor.entranceToolState = existingEntrance ? 2 : 1;
        return Editor("MoveEntrance");
    }
    EditorOptions* SetParkEntranceGhost(int direction) override
    {
        editor.entranceDirection = static_cast<uint8_t>(direction);
        return Editor("RotateEntrance");
    }
    EditorOptions* PlaceParkEntranceFromGhost() override { return Editor("BuildEntrance"); }
    EditorOptions* RemoveSelectedParkEntrance() override { return Editor("RemoveEntrance"); }
    EditorOptions* BeginGuestStartTool() override { return Editor("BeginGuests"); }
    EditorOptions* EndGuestStartTool() override { return Editor("EndGuests"); }
    EditorOptions* MoveGuestStartMarker(int32_t x, int32_t y, int32_t z, int direction) override
    {
        editor.spawnGhostX = x;
        editor.spawnGhostY = y;
        editor.spawnGhostZ = z;
        editor.spawnDirection = static_cast<uint8_t>(direction);
        return Editor("MoveGuests");
    }
    EditorOptions* PlaceGuestStart() override { return Editor("PlaceGuests"); }
    // Counts exact matches of the names given to Editor, refused calls included.
    int CountCalls(const char* call) const
    {
        int count = 0;
        for (const std::string& each : editorCalls)
            count += each == call ? 1 : 0;
        return count;
    }

    void AddStaff(int type, int count, uint16_t flags = 0, uint8_t costume = 0)
    {
        // Numbering goes on from the members already there: adding two to a list of two gives
        // "Member 3" and "Member 4". The type must be 0 to 3, as it is used as the index without a
        // mask.
        for (int i = 0; i < count; ++i)
            members[type].push_back({"Member " + std::to_string(members[type].size() + 1), flags, costume});
    }

    void PutBack()
    {
        info.person.isCarried = 0;
        // With hiredOffMap set, a cancelled pick-up leaves the person off the map instead of back
        // on it.
        info.person.offMap = hiredOffMap ? 1 : 0;
        // Forgotten here so that a second CancelPickUpOfPerson for the same person finds nothing
        // to cancel.
        carried = -1;
    }

    std::vector<int> infoTabs;
    std::vector<std::string> calls;
    struct Point {
        float x, y;
    };
    std::vector<Point> drops;
    bool dropValid = false;
    bool hiredOffMap = false;
    int placed = 0;
    int64_t carried = -1;
    // A test sets this to a thing's code to have GetObjectInfo offer the guard's tabs for it.
    int64_t guardCode = -2;
    CarriedPersonStatus carriedStatus = {};
    std::vector<int64_t> patrolStarts;
    std::vector<int> typePatrolViews;
    int patrolEnds = 0;
    struct Tile {
        int32_t x, y;
    };
    std::vector<Tile> toggles;
    std::vector<int> pickViews;
    std::vector<uint32_t> pickMasks;
    std::vector<int64_t> commands;
    ObjectCommandResult commandResult = {kObjectCommandDone, 0, {}, 0, 0, 0, 0};
    // A pair of numbers used by several logs: setting and value in settings, first and count in
    // the two range logs, type and colour in uniformSets.
    struct Setting {
        int setting, value;
    };
    std::vector<Setting> settings;
    // While not empty, person commands and renames are refused and this text is their message.
    std::string refuse;
    std::vector<ThingRef> follows;
    char text[64] = {};
    // The staff list.
    std::unique_ptr<StaffList> staffList = std::make_unique<StaffList>();
    // One list for each staff type, indexed by the type.
    std::vector<Member> members[4];
    std::string staffStatus = "Walking";   // what every member is doing
    uint8_t uniform[4] = {5, 9, 14, 255};
    std::vector<int> staffTypesBuilt;
    std::vector<Setting> ranges;
    std::vector<int> hires;
    std::string hireRefusal;
    std::vector<Setting> uniformSets;
    std::vector<Setting> patrolFinds;
    int patrolMember = -1;
    StaffSearchRecord search = {};
    PickResult element = {};
    std::vector<int> elementAsked;
    // The ride list.
    std::unique_ptr<RideList> rideList = std::make_unique<RideList>();
    std::vector<Ride> rides;
    std::vector<int> infoTypes;
    std::vector<int> sorts;
    std::vector<Setting> rideRanges;
    std::vector<int> openClose;
    int refusedRides = 0;
    int rideListReleases = 0;
    // The park map and the editor.
    ParkMap parkMap = {};
    int mapModes = 0;
    std::vector<float> mapScales;
    std::vector<Point> mapScrolls;
    bool pointOffMap = false;
    struct ViewScroll {
        int index;
        int32_t x, y, z;
        int mode;
    };
    std::vector<ViewScroll> viewScrolls;
    std::unique_ptr<EditorOptions> editorRecord = std::make_unique<EditorOptions>();
    // Must stay declared after editorRecord: members are initialised in the order of their
    // declaration, and this reference needs the record to exist.
    EditorOptions& editor = *editorRecord;
    std::vector<std::string> editorCalls;
    bool existingEntrance = false;
};

// The screens' bench with the park windows' fake as the facade.
class ParkWindowTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        auto replacement = std::make_unique<ParkWindowsFake>();
        // The plain pointers are taken before the move, which leaves replacement empty. The
        // fixture's game then owns the fake, so park and facade must not be deleted.
        park = replacement.get();
        facade = replacement.get();
        game = std::move(replacement);
        hud->ResetKeyMap();
    }
    // The touch interface, or the pointer one.
    void UsePointer(bool pointer)
    {
        // The choice travels through this flag of the fake; the HUD call after it gets false
        // either way.
        park->SetTouchScreenUIOn(!pointer);
        hud->SetPointerInterface(false);
    }
    // A GUI event straight to the HUD, as the toolkit posts it for an object.
    void Event(GUIObject* object, int type) { hud->OnGUIEvent(object, type); }
    void Release(GUIObject* object) { Event(object, kGUIEventReleased); }
    // The layout events a screen posted reach every screen in the next frame.
    void Deliver() { Frame(); }

    ParkWindowsFake* park = nullptr;
};
