// The HUD of a running park. The HUD manager creates it when a game starts,
// passes it every touch, key, wheel, button and GUI event, and runs its
// update every frame; g_pHudGame points at it while it exists. It owns the
// pause and tutorial objects (made by kind through the screens' table,
// hud/HudGameParts.h) and opens the two main bars when the park game runs.
#pragma once

#include <cstdint>
#include <memory>

#include "hud/HudGameParts.h"
#include "hud/HudObject.h"

struct PickResult;

// The tool modes of the HUD manager.
enum HudToolMode : int32_t {
    kToolModeNone = 0,
    kToolModeLand = 1,
    kToolModePath = 2,
    kToolModeScenery = 3,
    kToolModeRide = 4,
};

class HudGame : public HudObject {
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
    void OpenPause();
    void ClosePause();
    void OpenParkInfo(const PickResult* record, int flag);
    void OpenRideInfo(const PickResult* pick);
    void OpenGuestInfo(const PickResult* pick);
    void OpenStaffInfo(const PickResult* pick);
    void OpenRideInfoById(const void* id);
    void OpenGuestInfoById(const void* id, int tab);
    void OpenStaffInfoById(const void* id);
    void OpenRecentMessages();
    void CloseMainBars();
    void SetMagnifierViewport(int index) { m_iMagnifierViewport = index; }
    int GetMagnifierViewport() const { return m_iMagnifierViewport; }

    // Leaving the park: the bars and windows close, then the front end comes back.
    void RequestQuitToFrontend();
    int GetLeaveRequest() const { return m_iLeaveRequest; }
    void ResetGameView() { m_bGameViewStarted = false; }

    // A touch on the park sets pressed; in the touch interface a move beyond
    // the drag distance clears it.
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    bool IsPressed() const { return m_bPressed; }
    void NoteTouchBegan() {}
    // Opens the information window of the thing under a screen point; 0 when none opened.
    int OpenInfoWindowAtPoint(const Vector2& /*point*/, int /*mode*/) { return 0; }

    HudObject* GetPart(HudGamePart part) const { return m_apParts[part].get(); }

private:
    void OpenPart(HudGamePart part, int value);
    void DeletePart(HudGamePart part);

    std::unique_ptr<HudObject> m_apParts[kHudGamePartCount];
    bool m_bGameViewStarted = false;
    int32_t m_iLeaveRequest = 0;
    bool m_bPressed = false;
    int32_t m_iMagnifierViewport = -1;
};

extern HudGame* g_pHudGame;
