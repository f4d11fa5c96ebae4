// The HUD of a running park. It owns the park view overlay, the tool and
// pause objects and the two main bars, turns taps on the park into
// information windows, opens the magnifier on a long press, removes things
// with the right button in the pointer interface, and carries out the
// requests to leave the park once the screens have closed. The HUD manager
// creates it when a game starts, passes it every touch, key, wheel, button
// and GUI event, and runs its update every frame; g_pHudGame points at it
// while it exists.
#pragma once

#include <cstdint>
#include <memory>

#include "hud/facade/FacadeRecords.h"
#include "hud/huds/HudParkHud.h"

class Hud3DView;
class HudMessage;
struct PickResult;
struct ThingRecord;

constexpr float kHudHoldSeconds = 0.5f;          // a press held longer opens the magnifier
constexpr float kHudMagnifierReach = 88.0f;      // GUI units from the finger to the magnifier's point
constexpr int kHudCursorOpenable = 6;            // the pointer over a thing that can be opened
constexpr int kHudLeaveNameSize = 256;           // terminator included

// What the in-game HUD is asked to leave the park for.
enum HudLeaveRequest : int32_t {
    kLeaveNone = 0,
    kLeaveToFrontend = 1,
    kLeaveToScenario = 2,
    kLeaveToSavedPark = 3,
    kLeaveUnderWay = 4,
};

// The tool modes of the HUD manager.
enum HudToolMode : int32_t {
    kToolModeNone = 0,
    kToolModeLand = 1,
    kToolModePath = 2,
    kToolModeScenery = 3,
    kToolModeRide = 4,
};

// Pick masks of the park view.
constexpr uint32_t kPickMagnifier = 2047;
// A tap opens the window of what it lands on, and the pointer shows what a tap
// would open: the masks name the kinds a pick may return (kPickMaskThings,
// rides, people, scenery, paths, signs and banners), and 0x800 adds the land
// unless the view is underground; things on the land win over the land.
constexpr uint32_t kPickInfo = 0x2800 | kPickMaskThings;
constexpr uint32_t kPickRemoval = 0xC4800;
constexpr uint32_t kPickHover = 0x42800 | kPickMaskThings;

class HudGame : public HudParkHud {
public:
    HudGame();
    ~HudGame() override;

    bool Update(float dt) override;

    // Tools, pause and screens --------------------------------------------------------------
    void CloseTools();
    void OpenTerraform();
    void OpenPath();
    void OpenScenery();
    void OpenRide(int ride);
    void CloseScenery();
    void CloseRide();
    void ClosePath();
    void CloseTerraform();
    void OpenPause();
    void ClosePause();
    void OpenParkInfo(const PickResult* record, int flag);
    void OpenRideInfo(const PickResult* pick);
    void OpenGuestInfo(const PickResult* pick);
    void OpenStaffInfo(const PickResult* pick);
    void OpenRideInfoById(const void* id);
    void OpenGuestInfoById(const void* id, int tab);
    void OpenStaffInfoById(const void* id);
    void OpenStaffInfoOnFirstTab(const void* id);
    void OpenRecentMessages();
    void CloseMainBars();
    void CloseInfoScreens();
    void SetMagnifierViewport(int index) { m_iMagnifierViewport = index; }
    int GetMagnifierViewport() const { return m_iMagnifierViewport; }
    void CloseMagnifier();
    void SetPressed(bool pressed) { m_bPressed = pressed; }
    bool IsPressed() const { return m_bPressed; }

    // Leaving the park ------------------------------------------------------------------------
    void RequestQuitToFrontend();
    void RequestLoadScenario(const char* name, int value);
    void RequestLoadPark(const char* name, int value);
    void ClearRequest() { m_iLeaveRequest = kLeaveNone; }
    int GetLeaveRequest() const { return m_iLeaveRequest; }
    const char* GetLeaveName() const { return m_szLeaveName; }
    // The next update makes the view overlay and the main bars again.
    void ResetGameView() { m_bGameViewStarted = false; }
    bool IsGameViewStarted() const { return m_bGameViewStarted; }

    // A touch began somewhere on the screen (also over a screen): no park tap yet.
    void NoteTouchBegan() { m_bPressed = false; }
    // Opens the information of the thing under a screen point (y up); 1 when
    // a window opened or was highlighted, else 0.
    int OpenInfoWindowAtPoint(const Vector2& point, int view);   // view 0 the main view, else a mini view's

    // Input -----------------------------------------------------------------------------------
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    bool IsHoldTimerRunning() const { return m_bHoldRunning; }
    float GetHoldTime() const { return m_fHoldTime; }

private:
    // The touch operations do nothing in the pointer interface while the pointer drags.
    bool TouchesIgnored() const;
    void OpenPart(HudGamePart part, int value);
    void DeletePart(HudGamePart part);
    void CreateMainBars();
    void OpenMagnifier();
    bool MakeLeaveRequest(int request, const char* name, int value);
    bool IsWorldToolActive() const;
    bool HoversWithPointer() const override;
    void HoverStep() override;
    void RemoveUnderPointer(const PickResult& pick, const Vector2& pointer);
    // Opens the information window of a pick: 1 when one opened or was highlighted.
    int OpenInfoForPick(const PickResult& pick);

    std::unique_ptr<HudMessage> m_pMessage;
    bool m_bGameViewStarted = false;
    int32_t m_iLeaveRequest = kLeaveNone;
    char m_szLeaveName[kHudLeaveNameSize] = {};
    int32_t m_iLeaveValue = 0;
    bool m_bPressed = false;
    bool m_bHoldRunning = false;
    float m_fHoldTime = 0.0f;
    int32_t m_iMagnifierViewport = -1;
    bool m_bSavedDragScroll = true;
};

extern HudGame* g_pHudGame;
