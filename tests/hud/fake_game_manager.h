// A fake game facade for the HUD's tests: a game manager made without its
// core interface object, whose options, speed, view flags, requests and
// records the tests set and read here.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "hud/facade/GameManager.h"

// Answers the HUD from plain public fields and appends what the HUD asks for to vectors, so a test
// sets the answers before a frame and reads the records after it. Setters and getters of an option
// share one field, so a change made through the HUD is visible both to the HUD's next question and
// to the test. Starting a scenario, loading a saved park and starting the title park are recorded
// first and then passed on to the base class, whose own code still runs. Pointers handed out for
// the pick, trail, ride and editor lead to members here, so they are valid only while this object
// lives.
class FakeGameManager : public GameManager {
public:
    // HUD code finds the facade through this global, so constructing the fake is what installs it.
    // The bench therefore makes it before the HUD manager and drops it after.
    FakeGameManager() { g_pGameManager = this; }

    void StartScenario(const char* name, int location) override
    {
        Remember(name, location);
        GameManager::StartScenario(name, location);
    }
    void LoadSavedPark(const char* name, int location) override
    {
        Remember(name, location);
        GameManager::LoadSavedPark(name, location);
    }
    void SetOpenListWindow(int kind) override { openList = kind; }
    int GetGameSpeed() override { return speed; }
    // Anything outside 0 to 3 becomes 3, at both ends: 5 gives 3 and so does -1. The value
    // returned is the one stored, not the one asked for.
    int SetGameSpeed(int value) override { return speed = value >= 0 && value <= 3 ? value : 3; }
    bool IsGamePaused() override { return paused; }
    bool SetGamePaused(bool value) override { return paused = value; }
    // The shift binds tighter than the mask, so with viewFlags at 4 bit 2 reads as set and bit 1
    // as clear. Bits outside 0 to 15 read as off.
    bool GetViewFlag(int bit) override { return bit >= 0 && bit < 16 && (viewFlags >> bit & 1) != 0; }
    void SetViewFlag(int bit, bool on) override
    {
        // Bits out of range are ignored, which also keeps the shift count valid. Other bits
        // survive: with viewFlags at 5, turning bit 3 on gives 13 and turning bit 0 off after that
        // gives 12.
        if (bit >= 0 && bit < 16)
            viewFlags = on ? viewFlags | 1u << bit : viewFlags & ~(1u << bit);
    }
    void ClearSecondViewportTarget(int) override {}
    const ViewportView* SetFocusViewport(int index) override
    {
        focusViewport = index;
        return nullptr;
    }
    const PickResult* GetMapElementInfo(int, int) override { return info; }
    // A map point lands on the screen point of the same numbers, y counted from the bottom like the real one.
    void MapToScreen(int, int32_t x, int32_t y, int32_t z, float* displayX, float* displayY) override
    {
        // The height has no effect on the screen point, so this record is the only place a test
        // can check which z was passed.
        projected.push_back({x, y, z});
        *displayX = static_cast<float>(x);
        *displayY = static_cast<float>(y);
    }
    bool SaveKeyMap() override { return true; }   // nothing is written
    // No files are read: every file passes the check before a load.
    bool CheckFileBeforeLoad(const char*, int, FileLoadKind, char*, size_t, int*) override { return true; }
    bool IsTitleParkLoad() const override { return titleParkLoad; }
    // The start-up's choice refused a quick save (the real one checks each it would offer).
    void RefuseResume(const LoadRefusal& refusal) { m_RefusedResume = refusal; }
    bool AreButtonSoundsOn() override { return buttonSounds; }
    bool SetButtonSoundsOn(bool on) override { return buttonSounds = on; }
    bool AreMessageSoundsOn() override { return messageSounds; }
    bool SetMessageSoundsOn(bool on) override { return messageSounds = on; }
    bool IsTouchScreenUI() override { return touchScreen; }
    bool SetTouchScreenUIOn(bool on) override { return touchScreen = on; }
    bool IsCloudSaveOn() override { return cloudSave; }
    bool SetCloudSaveOn(bool on) override { return cloudSave = on; }
    bool IsConfigLoaded() override { return configLoaded; }
    bool IsLoadingTipsOn() override { return false; }
    bool IsLoadingFactsOn() override { return false; }
    int GetCurrency() override { return currency; }
    void SetCurrency(int value) override { currency = value; }
    int GetDistanceUnit() override { return distance; }
    void SetDistanceUnit(int value) override { distance = value; }
    int GetTemperatureUnit() override { return temperature; }
    void SetTemperatureUnit(int value) override { temperature = value; }
    // Presses and releases go in one vector to keep their order: button 2 pressed and let go
    // leaves "down 2", "up 2".
    void DebugButtonDown(int button) override { debugButtons.push_back("down " + std::to_string(button)); }
    void DebugButtonUp(int button) override { debugButtons.push_back("up " + std::to_string(button)); }

    // Views: what the park view overlay asked of the main view.
    ViewportDrag* ViewDragBegin(int) override
    {
        // Begin, end, pinch and zoom share one vector, so their order can be compared; the steps
        // between go to drags, whose order against these is not kept.
        views.push_back("begin");
        return nullptr;
    }
    ViewportDrag* ViewDragBy(int, float dx, float dy, int mode, float) override
    {
        drags.push_back({dx, dy, mode});
        return nullptr;
    }
    ViewportDrag* ViewDragEnd(int, float) override
    {
        views.push_back("end");
        return nullptr;
    }
    // A scroll has no mode, so the shared Move record gets 0 there.
    void ViewScrollBy(int, float dx, float dy) override { scrolls.push_back({dx, dy, 0}); }
    bool ViewPinch(int, float, float, float, float, float, float, float) override
    {
        views.push_back("pinch");
        return true;
    }
    void ViewPinchEnd(int) override { views.push_back("pinch end"); }
    void ZoomIn(int) override { views.push_back("zoom in"); }
    void ZoomOut(int) override { views.push_back("zoom out"); }
    // Zooming in or out only records the request; a test that needs another level must change
    // zoomStep or fineZoom itself.
    void GetViewZoom(int, int* level, int* fine) override
    {
        *level = zoomStep;
        *fine = fineZoom;
    }
    float GetViewportPixelScale(int) override { return pixelScale; }
    int GetViewScrollSpeed() override { return scrollSpeed; }
    void SetViewScrollSpeed(int value) override { scrollSpeed = value; }
    bool IsReverseRightMouseOn() override { return reverseRightMouse; }
    int FollowTarget(int, ThingRef thing, int mode) override
    {
        follows.push_back({thing, mode});
        return 0;
    }
    void ScrollViewportTo(int index, int32_t x, int32_t y, int32_t z, int mode) override
    {
        scrolledTo.push_back({index, x, y, z, mode});
    }
    void SetViewportRotation(int, int rotation) override { rotations.push_back(rotation); }
    // Tiles are 32 units wide and the centre lies 16 in: tile (3, 5) gives x 112 and y 176. The
    // height is the same for every tile.
    void GetTileCentre(int tileX, int tileY, int32_t* x, int32_t* y, int32_t* z) override
    {
        *x = tileX * 32 + 16;
        *y = tileY * 32 + 16;
        *z = tileCentreZ;
    }
    // Picking: every pick is remembered; the answer is the test's.
    const PickResult* PickAtScreenPoint(int index, float x, float y, uint32_t mask) override
    {
        // The query is kept even though the answer does not depend on it; the same pick is
        // returned for any point and mask.
        picks.push_back({index, x, y, mask});
        return &pick;
    }
    ObjectInfoRecord* GetObjectInfo(const ThingRecord&, ObjectInfoRecord* out, int) override
    {
        // A null record is allowed and is simply returned. Otherwise every thing is described as a
        // person, with staff choosing which tabs it has; other members keep what the caller had in
        // them.
        if (out != nullptr) {
            out->kind = kThingPerson;
            out->person.tabMask = staff ? kPersonStaffTabs : kPersonGuestTabs;
        }
        return out;
    }
    // The person trail: the test fills the record.
    const PersonTrail* BeginPersonTrail(int person) override
    {
        // Only the person is overwritten; the rest of the trail stays as the test filled it, and a
        // refresh returns the same record, so edits between frames show up.
        trail.person = static_cast<uint32_t>(person);
        return &trail;
    }
    const PersonTrail* RefreshPersonTrail() override { return &trail; }
    void EndPersonTrail() override { trailEnded = true; }
    const char* GetPersonTrailEventText(int, int event, int) override
    {
        return event == kTrailEventPassed ? "Walked past here" : "Something else";
    }
    // The front end's title sequence.
    const ThingRecord* PickRandomThing(int) override { return &randomRide; }
    ThingRef GetFollowTarget(const ThingRecord&, int value) override
    {
        followValues.push_back(value);
        return followTarget;
    }
    void FocusMainViewOnObject(const ThingRecord&, int, int mode) override { focuses.push_back(mode); }
    ScenarioFileEntry* UpdateScenarioAchievements() override
    {
        ++achievementUpdates;
        return nullptr;
    }
    void SetParkDisplayFlag(bool on) override { parkDisplay = on; }
    bool IsParkDataInvalid() override { return parkDataInvalid; }
    void ClearParkDataInvalid(int) override { parkDataInvalid = false; }
    // The editor's steps and files.
    EditorOptions* GetEditorStepState() override { return &editor; }
    EditorOptions* EditorNextStep() override
    {
        // A refused step leaves the step number alone and reports result 0: from step 2 the answer
        // is 3 with result 1, or 2 with result 0.
        if (nextStepAllowed)
            ++editor.step;
        editor.result = nextStepAllowed ? 1 : 0;
        return &editor;
    }
    EditorOptions* EditorPreviousStep() override
    {
        editor.result = 1;
        // Going back ignores nextStepAllowed and has no lower bound, so step 0 would become -1.
        --editor.step;
        return &editor;
    }
    // Saves and loads are logged in one vector as the action and then the name, such as "save
    // landscape Hills". The name must not be null, since it is appended to a string.
    void SaveLandscape(const char* name) override { files.push_back(std::string("save landscape ") + name); }
    void SaveWorkspace(const char* name) override { files.push_back(std::string("save workspace ") + name); }
    void SaveLandscapeMarked(const char* name) override { files.push_back(std::string("save marked ") + name); }
    void LoadLandscape(const char* name, int) override { files.push_back(std::string("load landscape ") + name); }
    void LoadParkIntoEditor(const char* name, int) override { files.push_back(std::string("load park ") + name); }
    void LoadWorkspace(const char* name, int) override { files.push_back(std::string("load workspace ") + name); }
    void StartTitlePark() override
    {
        files.push_back("title park");
        GameManager::StartTitlePark();
    }
    // Cloud files.
    const void* CloudImportBegin(const void* pointer) override
    {
        // The caller gets its own pointer back, and the end call answers 1 however many files were
        // added.
        cloud.push_back("begin");
        return pointer;
    }
    void CloudImportAddFile(const char* path) override { cloud.push_back(std::string("file ") + path); }
    int CloudImportEnd() override
    {
        cloud.push_back("end");
        return 1;
    }
    void OnCloudSaveDone(bool ok) override { cloud.push_back(ok ? "saved" : "save failed"); }

    struct Move {
        float dx, dy;
        int mode;
    };
    struct Pick {
        int view;
        float x, y;
        uint32_t mask;
    };
    struct Follow {
        ThingRef thing;
        int mode;
    };
    struct ScrollTo {
        int view;
        int32_t x, y, z;
        int mode;
    };
    std::vector<std::string> views;
    std::vector<Move> drags;
    std::vector<Move> scrolls;
    std::vector<Follow> follows;
    std::vector<ScrollTo> scrolledTo;
    struct MapPoint {
        int32_t x, y, z;
    };
    std::vector<MapPoint> projected;   // the map points asked of MapToScreen
    int32_t tileCentreZ = 0;           // the land height GetTileCentre gives
    std::vector<int> rotations;
    std::vector<Pick> picks;
    std::vector<int> focuses;
    std::vector<std::string> files;
    std::vector<std::string> cloud;
    // Filled by position, so a change in the order of PickResult's members must be followed here.
    // Until a test changes it, a pick reports kSubjectNone.
    PickResult pick = {-1, 255, 0, 0, 0, kSubjectNone, 255, nullptr, 0, {}, 0, 0, 0, 0, 0, 0, 0, {}};
    PersonTrail trail = {};
    ThingRecord randomRide = {};
    ThingRef followTarget = kThingRefNone;
    std::vector<int> followValues;     // the value each follow-target question was asked with
    EditorOptions editor = {};
    bool nextStepAllowed = true;
    bool staff = false;
    bool trailEnded = false;
    bool parkDisplay = false;
    bool parkDataInvalid = false;
    bool reverseRightMouse = false;
    bool cloudSave = false;
    int achievementUpdates = 0;
    int zoomStep = 0;
    int fineZoom = 0;
    float pixelScale = 1.0f;
    int scrollSpeed = -1;
    int openList = 0;
    int speed = 0;
    bool paused = false;
    bool titleParkLoad = false;          // the failing load is the title park's
    uint32_t viewFlags = 0;
    int focusViewport = 0;
    // Not owned: a test points it at a result that must outlive the HUD's use of it. Null is the
    // answer until then.
    const PickResult* info = nullptr;
    bool buttonSounds = true;
    bool messageSounds = true;
    bool touchScreen = false;
    bool configLoaded = true;
    int currency = 0;
    int distance = 0;
    int temperature = 0;
    std::string loaded;
    int loadedLocation = 0;
    std::vector<std::string> debugButtons;

private:
    // Copies the name, so it can be read after the caller's buffer is gone. Null is stored as an
    // empty string, because a string cannot be assigned from a null pointer.
    void Remember(const char* name, int location)
    {
        loaded = name != nullptr ? name : "";
        loadedLocation = location;
    }
};
