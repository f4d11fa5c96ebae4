// A fake game facade for the construction screens' tests: every ride,
// design, footpath, scenery and land call a construction screen makes is
// answered from a record the test fills (or a hook it sets) and written to a
// call log the test reads; no call reaches the core.
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../hud/fake_game_manager.h"

// Answers the facade calls of the construction screens from records held in public members. Many
// overrides first append a line of text to the call log, some then store an argument or run a
// hook, and the status calls return a pointer to the shared record. Because a hook runs before the
// return, what it writes into a record is already there when the screen reads the answer. Returned
// pointers refer to this object's members, so they last as long as the fake and show later changes
// too. A test compares the log by whole lines, kept in the order of the calls.
class ConstructionFake : public FakeGameManager {
public:
    // The members' own initialisers have already zeroed the records, so only the fields that must
    // start at something other than zero are set here.
    ConstructionFake()
    {
        ride.result = kRideConstructionRunning;
        ride.rideIndex = 3;
        ride.pieceX = -1;
        ride.previewView = -1;
        ride.piecePrice = kMoneyNone;
        ride.specialPieces.selected = 255;
        pick.state = -1;
        pick.kind = -1;
        for (uint8_t& byte : pick.pointBytes)
            byte = 255;
        design.status = kDesignPlacementReady;
        design.ghostRide = 255;
        design.outlineViewport = -1;
    }

    // The log --------------------------------------------------------------------------------------
    void Log(const std::string& call) { calls.push_back(call); }
    bool Called(const std::string& call) const
    {
        // Only a whole line matches: after PressConstructionControl(5), "control 5" is found but
        // "control" is not.
        for (const std::string& c : calls)
            if (c == call)
                return true;
        return false;
    }
    int Count(const std::string& call) const
    {
        // Counts whole lines too, so two presses of control 5 and one of control 6 give 2 for
        // "control 5".
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }

    // Views and picking ----------------------------------------------------------------------------
    const PickResult* PickAtScreenPoint(int, float x, float y, uint32_t mask) override
    {
        Log("pick " + std::to_string(mask));
        // A set pickAt takes the place of the fixed pick. Its result is a temporary, so it is
        // copied into a member that outlives the call. The next pick of either kind overwrites
        // that member, and a pointer kept from an earlier pick then shows the new one.
        picked = pickAt ? pickAt(x, y, mask) : pick;
        return &picked;
    }
    const PickResult* PickMapPointAtScreen(int, float, float, int32_t height) override
    {
        // This pick does not consult pickAt: the answer is the fixed record whatever the point or
        // height.
        Log("pick height " + std::to_string(height));
        picked = pick;
        return &picked;
    }
    // One screen unit counts as one map unit, with the fraction cut off: 12.9 gives 12.
    int32_t ScreenLengthToMap(float length) override { return static_cast<int32_t>(length); }
    int GetViewportRotation(int) override { return rotation; }
    void ScrollViewportTo(int, int32_t x, int32_t y, int32_t z, int mode) override
    {
        Log("scroll " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + " " +
            std::to_string(mode));
    }
    float GetViewportPixelScale(int) override { return 20.0f; }

    // Rides ----------------------------------------------------------------------------------------
    const RideConstructionStatus* GetConstructionStatus() override { return &ride; }
    const RideConstructionStatus* RefreshConstructionPreview() override
    {
        // The record is the same one GetConstructionStatus returns; the log line is what tells the
        // two calls apart.
        Log("preview");
        return &ride;
    }
    const RideConstructionStatus* CreateRide(uint8_t vehicle, uint8_t rideType, int32_t, int32_t) override
    {
        // to_string widens the bytes to int, so they appear as numbers: vehicle 4 and type 52 log
        // "create 4 52". The arguments do not change the ride record.
        Log("create " + std::to_string(vehicle) + " " + std::to_string(rideType));
        return &ride;
    }
    const RideConstructionStatus* BeginRideConstruction(const ThingRecord&) override
    {
        Log("begin");
        return &ride;
    }
    const RideConstructionStatus* BeginConstructionAtElement(const PickResult*) override
    {
        Log("begin at element");
        return &ride;
    }
    uint8_t GetRideOfElement(const PickResult*) override { return elementRide; }
    void EndRideConstruction() override { Log("end construction"); }
    ThingRef GetConstructionRideTarget() override { return rideTarget; }
    const RideConstructionStatus* UpdateRideConstruction(int32_t x, int32_t y, int32_t z) override
    {
        Log("update " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
        // An empty std::function throws when called, hence the test before each hook. Running it
        // ahead of the return lets a test move the ride's state on as a result of this update.
        if (onUpdate)
            onUpdate(x, y, z);
        return &ride;
    }
    const RideConstructionStatus* UpdateEntrancePlacement(int, float, float) override
    {
        // Neither the view nor the point is logged, here or for the exit, so a test can only tell
        // that the placement was updated and how often.
        Log("entrance");
        return &ride;
    }
    const RideConstructionStatus* UpdateExitPlacement(int, float, float) override
    {
        Log("exit");
        return &ride;
    }
    const RideConstructionStatus* PressConstructionControl(int control) override
    {
        Log("control " + std::to_string(control));
        if (onControl)
            onControl(control);
        return &ride;
    }
    const RideConstructionStatus* SelectSpecialPiece(int index) override
    {
        Log("special " + std::to_string(index));
        return &ride;
    }

    const RideSelectionList* BuildRideDesignList() override
    {
        Log("ride list");
        return &rides;
    }
    const ResearchStatusRecord* GetResearchStatus() override { return &research; }
    // Adds an entry to a tab of the ride list.
    RidePickerEntry& AddRide(int tab, const char* name, uint8_t rideType, uint8_t vehicle, int designs = 0)
    {
        // The tab count only grows, to cover the highest tab used: a first AddRide with tab 2
        // gives 3 tabs, of which 0 and 1 are empty.
        rides.tabCount = std::max(rides.tabCount, tab + 1);
        RidePickerTab& t = rides.tabs[tab];
        RidePickerEntry& entry = t.entries[t.header.entryCount++];
        entry = RidePickerEntry{};
        std::snprintf(entry.name, sizeof entry.name, "%s", name);
        entry.rideType = rideType;
        entry.vehicleSlot = vehicle;
        entry.designCount = static_cast<uint16_t>(designs);
        return entry;
    }

    // Track designs ----------------------------------------------------------------------------------
    const TrackDesignPlacementStatus* BeginTrackDesignPlacement(int index) override
    {
        Log("design begin " + std::to_string(index));
        return &design;
    }
    const TrackDesignPlacementStatus* UpdateTrackDesignPlacement(const PickResult* at, uint32_t) override
    {
        // A null pick is logged as "design move -1 -1", so a move with no point under it still
        // leaves a line.
        Log("design move " + std::to_string(at != nullptr ? at->x : -1) + " " +
            std::to_string(at != nullptr ? at->y : -1));
        return &design;
    }
    const TrackDesignPlacementStatus* PlaceTrackDesign() override
    {
        Log("design place");
        if (onDesignPlace)
            onDesignPlace();
        return &design;
    }
    const TrackDesignPlacementStatus* RotateTrackDesign() override
    {
        Log("design rotate");
        return &design;
    }
    const TrackDesignPlacementStatus* MirrorTrackDesign() override
    {
        Log("design mirror");
        return &design;
    }
    void EndTrackDesignPlacement() override { Log("design end"); }

    // Footpaths ------------------------------------------------------------------------------------
    PathConstructionStatus* BeginPathConstruction() override
    {
        Log("path begin");
        // Stays set until a test or hook changes it, as ending the construction here only logs.
        path.kind = kPathConstructionBegun;
        return &path;
    }
    void EndPathConstruction() override { Log("path end"); }
    void ClearPathMessage() override { path.errorText[0] = '\0'; }
    PathConstructionStatus* GetPathConstructionStatus() override { return &path; }
    PathConstructionStatus* SelectPathType(int position) override
    {
        Log("path type " + std::to_string(position));
        path.selectedIndex = static_cast<uint8_t>(position);
        return &path;
    }
    PathConstructionStatus* UpdatePathConstruction(int input) override
    {
        Log("path " + std::to_string(input));
        // Cost and error are cleared before the hook so that each input starts fresh and the
        // values the hook writes survive. Cleared afterwards, they would be lost; not cleared, an
        // old error would be read as a new one.
        path.lastCost = 0;
        path.newError = 0;
        if (onPath)
            onPath(input);
        return &path;
    }
    PathConstructionStatus* SetPathConstructionPoint(int32_t x, int32_t y, int32_t height, uint8_t, MapElement*) override
    {
        Log("path point " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(height));
        if (onPathPoint)
            onPathPoint(x, y);
        return &path;
    }
    PathConstructionStatus* SetPathSlope() override
    {
        Log("path slope");
        return &path;
    }
    bool PickForTool(int, float px, float py, int32_t* x, int32_t* y, int32_t* height, uint8_t* direction, MapElement** element,
                     uint32_t) override
    {
        // On a miss the outputs are left untouched, so the caller must go by the return value. Hit
        // or miss, this call is not logged.
        if (!toolPickHit)
            return false;
        *x = toolPick[0];
        *y = toolPick[1];
        *height = toolPick[2];
        // Runs after the fixed tile is stored, so the hook may replace x and y, or leave them to
        // keep the fixed ones. The height always comes from toolPick.
        if (toolPickAt)
            toolPickAt(px, py, x, y);
        *direction = 255;
        // The element output is optional, while the other outputs are written without a check and
        // must be given.
        if (element != nullptr)
            *element = nullptr;
        return true;
    }


    // Scenery ----------------------------------------------------------------------------------------
    const SceneryItemList* GetSceneryItemList() override { return &sceneryList; }
    // Adds an item to a tab of the scenery list.
    SceneryPickerEntry& AddScenery(int tab, const char* name, uint16_t price = 150, uint8_t kind = 0)
    {
        sceneryList.tabCount = std::max(sceneryList.tabCount, tab + 1);
        SceneryPickerTab& t = sceneryList.tabs[tab];
        SceneryPickerEntry& entry = t.entries[t.header.entryCount++];
        entry = SceneryPickerEntry{};
        std::snprintf(entry.name, sizeof entry.name, "%s", name);
        std::snprintf(t.header.name, sizeof t.header.name, "Group %d", tab);
        t.header.group = tab;
        entry.price = price;
        entry.kind = kind;
        // Read after the increment above, so slots start at 1 in each tab and repeat between tabs:
        // the third item added to a tab has slot 3.
        entry.slot = static_cast<uint8_t>(t.header.entryCount);
        return entry;
    }
    void BeginSceneryTool() override { Log("scenery begin"); }
    void EndSceneryTool() override { Log("scenery end"); }
    const SceneryPlacementStatus* PlaceScenery(int32_t x, int32_t y, int32_t z, uint8_t flags, uint8_t, uint8_t,
                                               uint16_t, int rotation, uint8_t colour1, uint8_t, uint8_t) override
    {
        Log("scenery " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + " " +
            std::to_string(flags));
        // Rotation and first colour go to fields instead of the log line, so lines can be matched
        // by position and flags alone; only the latest call's values are kept.
        lastSceneryRotation = rotation;
        lastSceneryColour = colour1;
        // Set afresh at each call, before the hook, so a refusal that a hook wrote for one
        // placement does not carry over to the next.
        placement.status = kSceneryPlacementReady;
        if (onScenery)
            onScenery(z, flags);
        return &placement;
    }
    const SceneryPlacementStatus* ClearSceneryPlacement() override
    {
        Log("scenery clear");
        return &placement;
    }
    void BeginElementToolA() override { Log("remove begin"); }
    void EndElementToolA() override { Log("remove end"); }
    const SceneryTargetStatus* SelectElementToolA(const PickResult*) override
    {
        Log("remove select");
        return &removal;
    }
    // Logs nothing, unlike its counterpart for tool B, so a test cannot count these calls.
    const SceneryTargetStatus* ClearElementToolA() override { return &removal; }
    const SceneryTargetStatus* ApplyElementToolA() override
    {
        Log("remove apply");
        return &removal;
    }
    void BeginElementToolB() override { Log("repair begin"); }
    void EndElementTools() override { Log("repair end"); }
    const SceneryTargetStatus* SelectElementToolB(const PickResult*) override
    {
        Log("repair select");
        return &repair;
    }
    const SceneryTargetStatus* ClearElementToolB() override
    {
        Log("repair clear");
        return &repair;
    }
    const SceneryTargetStatus* ApplyElementToolB() override
    {
        Log("repair apply");
        return &repair;
    }

    // Land, water and clearing -----------------------------------------------------------------------
    void BeginLandTool() override { Log("land begin"); }
    void BeginWaterTool() override { Log("water begin"); }
    void EndLandTool() override { Log("land end"); }
    void EndAreaTool() override { Log("area end"); }
    void BeginClearTool() override { Log("clear begin"); }
    void ResetLandToolSelection() override { Log("land reset"); }
    void ResetClearToolArea() override { Log("clear reset"); }
    const LandToolStatus* GetLandToolStatus() override { return &land; }
    const LandToolStatus* SetLandToolDragging(bool dragging) override
    {
        Log(dragging ? "land dragging" : "land not dragging");
        land.dragging = dragging ? 1 : 0;
        return &land;
    }
    const LandToolStatus* SetLandToolArea(int x, int y, int size, int corner, int half) override
    {
        Log("land area " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(size) + " " +
            std::to_string(corner) + " " + std::to_string(half));
        return &land;
    }
    const LandToolStatus* RaiseLand(int) override
    {
        Log("raise");
        // Set before the hook, which may replace it. Nothing in this class sets the status back,
        // so it stays changed until a test or hook does.
        land.status = kLandToolChanged;
        // Raising and lowering share one hook, told apart by true for up and false for down.
        if (onLand)
            onLand(true);
        return &land;
    }
    const LandToolStatus* LowerLand(int) override
    {
        Log("lower");
        land.status = kLandToolChanged;
        if (onLand)
            onLand(false);
        return &land;
    }
    const LandToolStatus* SetApplySurfaceStyle(bool on) override
    {
        // Not logged: a test checks the flag in the land record.
        land.applySurface = on ? 1 : 0;
        return &land;
    }
    const LandToolStatus* SetApplyEdgeStyle(bool on) override
    {
        land.applyEdge = on ? 1 : 0;
        return &land;
    }
    const LandToolStatus* SetLandSurfaceStyle(int style) override
    {
        Log("surface " + std::to_string(style));
        land.surfaceStyle = style;
        return &land;
    }
    const LandToolStatus* ApplyLandStyles() override
    {
        Log("paint");
        return &land;
    }
    const ClearToolStatus* GetClearToolStatus() override { return &clearing; }
    const ClearToolStatus* SetClearToolArea(int x, int y, int size) override
    {
        Log("clear area " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(size));
        return &clearing;
    }
    const ClearToolStatus* ApplyClearTool() override
    {
        Log("clear");
        return &clearing;
    }

    RideConstructionStatus ride{};
    PathConstructionStatus path{};
    std::function<void(int)> onPath;
    std::function<void(int32_t, int32_t)> onPathPoint;
    bool toolPickHit = false;
    int32_t toolPick[3] = {};
    std::function<void(float, float, int32_t*, int32_t*)> toolPickAt;   // the tool's tile under a point, when set
    RideSelectionList rides{};
    ResearchStatusRecord research{};
    TrackDesignPlacementStatus design{};
    // The answer a test fills in; picked below is the copy handed out, so this one is never
    // exposed to the screens.
    PickResult pick{};
    PickResult picked{};
    std::function<PickResult(float, float, uint32_t)> pickAt;
    std::function<void(int)> onControl;
    std::function<void(int32_t, int32_t, int32_t)> onUpdate;
    std::function<void()> onDesignPlace;
    uint8_t elementRide = 255;
    ThingRef rideTarget = 0;
    int rotation = 0;
    SceneryItemList sceneryList{};
    SceneryPlacementStatus placement{};
    SceneryTargetStatus removal{};
    SceneryTargetStatus repair{};
    std::function<void(int32_t, uint8_t)> onScenery;
    // -1 until the first PlaceScenery, which tells "never placed" from rotation 0.
    int lastSceneryRotation = -1;
    int lastSceneryColour = -1;
    LandToolStatus land{};
    ClearToolStatus clearing{};
    std::function<void(bool)> onLand;
    std::vector<std::string> calls;
};
