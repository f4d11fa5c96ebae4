// The ride window's test bench: the screens' fake facade with one ride's
// record, which every change call records and refills (a test may make the
// game react to a call, or refuse it with a text), and the steps of a ride
// window test: open the window from a pick, switch pages, send GUI events.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayoutTypes.h"
#include "screen_test_env.h"
#include "screens/info/LoInfoRide.h"

// Plays the game's side of the ride window with a single ride, so a test can check what the window
// asks for and how it takes the answer. RideInfoFake keeps the ride in info, and the change,
// command, view and rename calls all pass through Answer, which logs a RideCall, lets the test's
// react alter the game, and copies info into the window's record. RideInfoTest puts the fake in
// place in SetUp, opens the window from a made-up pick and posts GUI events to the HUD. A test
// then reads the log, directly or through Sent.
struct RideCall {
    std::string call;     // "change", "command", "view", "rename"
    int setting;
    int32_t value;
    bool operator==(const RideCall&) const = default;
};

inline void AddRideEntry(ListModel& list, const char* text, uint32_t value)
{
    // Takes the next free entry and raises the count; the caller keeps the count within the size
    // of entries, as nothing is checked here.
    ListModelEntry& entry = list.entries[list.count++];
    entry = {};
    std::snprintf(entry.text, sizeof entry.text, "%s", text);
    entry.value = value;
}

// Two records are in play: info is the game's ride, which tests change, and out is the window's
// own copy, refilled by Answer. The preview view's id lives only in the window's copy.
class RideInfoFake : public ScreenGameManager {
public:
    RideInfoFake() { MakeRide(); }

    // A coaster of two stations and two trains, closed, every tab offered.
    void MakeRide()
    {
        // Starts from an empty record, as AddRideEntry appends: without this a second call would
        // double the lists. The logs and counters are not reset.
        info = ObjectInfoRecord{};
        info.kind = kThingRide;
        std::snprintf(info.name, sizeof info.name, "%s", "Gullwing Loop");
        RideInfoPart& ride = info.ride;
        ride.previewView = -1;
        ride.rideIndex = 3;
        ride.stationsComplete = 1;
        // The ten lowest bits, for tabs 0 to 9.
        ride.tabMask = 0x3FF;
        ride.features = kRideInfoFeatureOption | kRideInfoFeatureCircuits | kRideInfoFeatureWaiting |
                        kRideInfoFeatureTrackColours | kRideInfoFeaturePrice;
        ride.testable = 1;
        // ApplyRideViewChange selects by position, not by the value given here: position 3 is
        // "Train 1", whose value is 512.
        AddRideEntry(ride.views, "Gullwing Loop", 3);
        AddRideEntry(ride.views, "Station 1", 256);
        AddRideEntry(ride.views, "Station 2", 257);
        AddRideEntry(ride.views, "Train 1", 512);
        AddRideEntry(ride.views, "Train 2", 513);
        ride.views.selected = 0;
        std::snprintf(ride.statusText, sizeof ride.statusText, "%s", "Closed");
        AddRideEntry(ride.operatingModes, "", 1);
        AddRideEntry(ride.operatingModes, "", 12);
        ride.operatingModes.selected = 0;
        ride.optionKind = kRideOptionLaps;
        ride.option = {3, 1, 10, 1, 0};
        ride.circuits = {1, 1, 7, 1, 0};
        ride.minimumWait = {10, 0, 250, 1, 0};
        ride.maximumWait = {60, 0, 250, 1, 0};
        // The entries carry no text, and each one's value equals its position, so the selected 1
        // is also the value 1.
        for (uint32_t kind = 0; kind < 5; ++kind)
            AddRideEntry(ride.waitFor, "", kind);
        ride.waitFor.selected = 1;
        for (uint32_t interval = 0; interval < 7; ++interval)
            AddRideEntry(ride.inspection, "", interval);
        ride.inspection.selected = 2;
        ride.reliability = 87;
        ride.downtime = 4;
        ride.trackColours[0] = 3;
        ride.trackColours[1] = 7;
        ride.trackColours[2] = 255;
        ride.vehicleColours[0] = ride.vehicleColours[1] = ride.vehicleColours[2] = 255;
        ride.graphFlags = kRideGraphsAll;
        ride.priceRange = {20, 0, 200, 1, 0};
        ride.secondaryPriceRange = {0, 0, 200, 1, 0};
        ride.itemsSold[0] = ride.itemsSold[1] = -1;
        ride.incomePerHour = ride.runningCostPerHour = ride.profitPerHour = ride.totalProfit = kMoneyNone;
        ride.popularity = ride.satisfaction = 255;
        AddRideEntry(ride.trains, "1", 1);
        AddRideEntry(ride.trains, "2", 2);
        // A position again: 1 is the second entry, "2", in line with the two trains among the
        // views.
        ride.trains.selected = 1;
        AddRideEntry(ride.carTypes, "Gullwing cars", 40);
        std::snprintf(ride.capacity, sizeof ride.capacity, "%s", "4 riders a car");
        for (uint32_t style = 0; style < 3; ++style)
            AddRideEntry(ride.musicStyles, "", style);
        ride.musicStyles.selected = 0;
    }

    ObjectInfoRecord* ApplyRideInfoChange(const ThingRecord&, ObjectInfoRecord* out, int setting, int32_t value) override
    {
        return Answer("change", setting, value, out);
    }
    ObjectInfoRecord* ApplyRideInfoCommand(const ThingRecord&, ObjectInfoRecord* out, int setting, int32_t value) override
    {
        return Answer("command", setting, value, out);
    }
    ObjectInfoRecord* ApplyRideViewChange(const ThingRecord&, ObjectInfoRecord* out, int setting, int32_t value) override
    {
        // Done before Answer copies info, so the window gets the new selection in the same answer.
        // A position outside the list, such as 5 with five views, is still logged but changes
        // nothing.
        if (setting == kRideSettingViewTarget && value >= 0 && value < info.ride.views.count)
            info.ride.views.selected = static_cast<uint8_t>(value);
        return Answer("view", setting, value, out);
    }
    ObjectInfoRecord* RenameRide(const ThingRecord&, ObjectInfoRecord* out, int, const char* text) override
    {
        if (refusal.empty())
            std::snprintf(info.name, sizeof info.name, "%s", text);
        // The log has no room for the text, so it holds zeros; a test finds the new name in
        // info.name.
        return Answer("rename", 0, 0, out);
    }
    ThingRecord GetPickedVehicle(const PickResult*) override
    {
        ThingRecord vehicle;
        // A vehicle exists only when a test sets pickedTrain to zero or more; GetVehicleTrainIndex
        // then answers with that train.
        vehicle.code = pickedTrain >= 0 ? MakeThingRef(kThingFollow, 40) : -1;
        return vehicle;
    }
    int GetVehicleTrainIndex(const ThingRecord&) override { return pickedTrain; }
    int GetStationOfElement(const ThingRecord&) override { return pickedStation; }
    const VehicleRiders* GetVehicleRiders(const ThingRecord&) override { return &riders; }
    ThingRef GetFollowTarget(const ThingRecord&, int) override { return kThingRefNone; }
    uint8_t GetConstructionRideIndex() override { return 255; }
    // The preview view of tabs 1 and 4: opened once (as kPreviewView), its
    // id kept in the window's record.
    void UpdateRidePreview(ObjectInfoRecord* out, int tab, float) override
    {
        previewTabs.push_back(tab);
        // The id in the window's record decides, so repeated calls with the same record open one
        // view. A record whose id was reset opens another and raises previewOpens again.
        if ((tab == 1 || tab == 4) && out->ride.previewView != kPreviewView) {
            out->ride.previewView = kPreviewView;
            ++previewOpens;
        }
    }
    void ReleaseObjectInfo(ObjectInfoRecord* out) override
    {
        // Noted before the base call gets the record, so the log holds the id the window came
        // with.
        releasedViews.push_back(out->ride.previewView);
        GameManager::ReleaseObjectInfo(out);
    }
    const ObjectCommandResult* RunObjectCommand(const ThingRecord&, int) override
    {
        ++demolitions;
        return &demolish;
    }
    bool PickTrackPiece(int, float x, float y, int ride, int scheme) override
    {
        // The casts cut the fraction off, so a touch at 12.7 is logged as 12; expected paints need
        // whole numbers.
        paints.push_back({static_cast<int>(x), static_cast<int>(y), ride, scheme});
        return true;
    }
    const PickResult* PickAtScreenPoint(int, float, float, uint32_t) override { return &sceneryPick; }
    void SetTrackDesignRide(int ride) override { designRide = ride; }
    void BeginDesignSelection(int) override { ++selections; }
    void EndSelectionTool() override { ++selectionEnds; }
    bool ToggleDesignScenery(const PickResult*) override
    {
        // Every toggle adds one, even for the same pick, so the count shows how many calls came,
        // not what is selected.
        ++sceneryCount;
        return true;
    }
    void ToggleDesignSceneryAll() override { sceneryCount += 3; }
    void ClearDesignScenery(int) override { sceneryCount = 0; }
    int GetDesignObjectCount() override { return sceneryCount; }
    const MechanicSearchRecord* FindMechanicForRide(const ThingRecord&) override { return &mechanic; }

    // Every change call: recorded, the game's reaction, then the record refilled.
    ObjectInfoRecord* Answer(const char* call, int setting, int32_t value, ObjectInfoRecord* out)
    {
        calls.push_back({call, setting, value});
        // Runs before the copy below, so what a test changes in info or refusal here reaches the
        // window in this very answer. The check is needed because calling an empty std::function
        // throws.
        if (react)
            react(call, setting, value);
        // Saved because the copy overwrites it: info holds -1, and the window would lose the view
        // it has open.
        const int32_t view = out->ride.previewView;
        *out = info;
        // Only a "change" of the preview view sets the id: with view 9 open, a price change keeps
        // 9, while this setting with -1 leaves -1. The std::string makes the comparison one of
        // text rather than of pointers.
        if (setting == kRideSettingPreviewView && std::string(call) == "change")
            out->ride.previewView = value;
        else
            out->ride.previewView = view;
        // An empty refusal clears the text of an earlier one. A refusal set by a test does not
        // keep react from running.
        std::snprintf(out->ride.errorText, sizeof out->ride.errorText, "%s", refusal.c_str());
        return out;
    }
    // The calls of one kind and setting.
    std::vector<int32_t> Sent(const char* call, int setting) const
    {
        // In the order the calls came, repeats included, so both the number of sends and the last
        // value can be checked.
        std::vector<int32_t> values;
        for (const RideCall& each : calls)
            if (each.call == call && each.setting == setting)
                values.push_back(each.value);
        return values;
    }

    std::vector<RideCall> calls;
    std::function<void(const std::string&, int, int32_t)> react;
    // While not empty, this is the error text of every answer, and it keeps RenameRide from
    // changing the name.
    std::string refusal;
    int pickedTrain = -1;
    int pickedStation = -1;
    VehicleRiders riders = {};
    ObjectCommandResult demolish = {};
    int demolitions = 0;
    static constexpr int kPreviewView = 9;
    std::vector<int> previewTabs;
    int previewOpens = 0;
    std::vector<int> releasedViews;
    struct Paint {
        int x, y, ride, scheme;
        bool operator==(const Paint&) const = default;
    };
    std::vector<Paint> paints;
    PickResult sceneryPick = {1, 0, 0, 0, 0, 0, 0, nullptr, 0, {}, 0, 0, 0, 0, 0, 0, 0, {}};
    int designRide = -1;
    int selections = 0;
    int selectionEnds = 0;
    int sceneryCount = 0;
    MechanicSearchRecord mechanic = {};
};

class RideInfoTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        auto fake = std::make_unique<RideInfoFake>();
        // Taken before the move empties fake; the fixture's game owns the object from then on.
        ride = fake.get();
        game = std::move(fake);
        ride->GetStatus()->state = kTarnelStateParkGame;
        // Comes last because it works through ride, which must already point at the fake.
        UsePointer(false);
    }
    // The pointer interface (selectors open on the press) or the touch one.
    void UsePointer(bool pointer)
    {
        ride->SetTouchScreenUIOn(!pointer);
        hud->SetPointerInterface(false);
    }

    // The window from a tap on the park at the ride (or, with train or
    // station set in the fake, on its vehicle or station).
    LoInfoRide* OpenFromPick(int code = MakeThingRef(kThingRide, 3))
    {
        PickResult pick = {};
        pick.state = 1;
        pick.subjectCode = code;
        // The kind stays a ride even when a test passes another code, such as that of a vehicle.
        pick.subjectKind = kThingRide;
        pick.x = 100;
        pick.y = 100;
        // The cast is unchecked and relies on this layout type creating a LoInfoRide.
        LoInfoRide* window = static_cast<LoInfoRide*>(layouts().CreateInfoWindow(kLayoutInfoRide, &pick, false));
        Frame();
        return window;
    }
    LoInfoRide* OpenOnPage(int tab)
    {
        LoInfoRide* window = OpenFromPick();
        window->ShowPage(tab);
        Frame();
        return window;
    }
    void Event(GUIObject* object, int type) { hud->OnGUIEvent(object, type); }
    // A button let go on: pressed, then released, as the toolkit posts them.
    void Press(GUIObject* object)
    {
        // On null this ends only Press, with the failure recorded; the test that called it runs
        // on.
        ASSERT_NE(object, nullptr);
        Event(object, kGUIEventPressed);
        Event(object, kGUIEventReleased);
    }
    static std::string TextOf(GUIObject* object)
    {
        const GUIText* text = GUIText::Cast(object);
        // The marker sets an object that is null or not a text apart from a text that is empty.
        return text != nullptr ? text->GetText() : std::string("<none>");
    }
    static bool Drawn(GUIObject* object) { return object != nullptr && object->GetCanDraw(); }
    // The toolkit's answer of a text selector entry, named for the window.
    GUIObject* SelectorAnswer(LoInfoRide* window, const char* prefix, int index)
    {
        char name[96];
        window->OwnName(name, sizeof name, prefix);
        std::string full = name;
        // Index 2 gives a name ending in "TextSelector2", and a negative index one ending in
        // "TextSelectorNone".
        full += index < 0 ? "TextSelectorNone" : "TextSelector" + std::to_string(index);
        answer = GUIView::Cast(engine->SpawnGUIView(2));
        answer->SetID(full.c_str());
        return answer;
    }

    RideInfoFake* ride = nullptr;
    // The latest object made by SelectorAnswer; each call replaces the pointer.
    GUIView* answer = nullptr;
};
