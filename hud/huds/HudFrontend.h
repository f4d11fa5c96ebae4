// The HUD of the title screen. While the title park runs behind the menus
// it steers the main view through a timed title sequence that follows the
// title music, fades the main menu out after ten seconds in which the
// player neither touches it nor moves the pointer nor rests it on a button,
// and brings it back, answering again, on the next of these; it carries out the menus' start
// requests (a scenario, a saved park, one of the four editor modes) once
// the menu screens have gone. The HUD manager creates it when the front end
// is shown; g_pHudFrontend points at it while it exists.
#pragma once

#include <cstdint>

#include "hud/framework/HudObject.h"

class HudLayout;

constexpr float kFrontendIdleSeconds = 10.0f;    // the menu fades after this long without the player's hand
constexpr float kTourTargetSeconds = 9.0f;       // a new camera target this often
constexpr int kFrontendNameSize = 256;           // terminator included

// What the front end is asked to start.
enum HudStartRequest : int32_t {
    kStartNone = 0,
    kStartScenario = 1,
    kStartSavedPark = 2,
    kStartEditorA = 3,
    kStartEditorB = 4,
    kStartEditorC = 5,
    kStartEditorD = 6,
    kStartUnderWay = 7,
};

// The title sequence's times for a title track.
struct TitleTimings {
    float length;                                // seconds of the whole sequence
    float switchTime;                            // the intro's second view from here
    float tourTime;                              // the tour from here
};
TitleTimings TitleTimingsFor(int track);

class HudFrontend : public HudObject {
public:
    HudFrontend();
    ~HudFrontend() override;

    bool Update(float dt) override;

    void ResetTitle() { ShowMenu(); }           // after the title park has (re)loaded
    void ShowMenu();
    // The player is there: the idle count starts again and a faded menu
    // comes back, taking touches again.
    void WakeMenu();
    void HideMenus();
    void OpenScenarioList(int argument);
    void OpenLoadScreen();
    void OpenAboutPage();
    void RequestStartScenario(const char* name, int value);
    void RequestLoadPark(const char* name, int value);
    void RequestEditorModeA();
    void RequestEditorModeB();
    void RequestEditorModeC();
    void RequestEditorModeD();
    // The title sequence starts again (a title track started).
    void ResetTitleCamera();

    void OnTouchBegan(int slot, const Vector2& position) override;

    int GetRequest() const { return m_iRequest; }
    const char* GetRequestName() const { return m_szName; }
    bool IsStarted() const { return m_bStarted; }
    bool IsMenuVisible() const { return m_bMenuVisible; }
    float GetIdleTime() const { return m_fIdleTime; }
    bool IsTourPhase() const { return m_bTourPhase; }
    float GetPhaseTime() const { return m_fPhaseTime; }
    float GetRemainingTime() const { return m_fRemaining; }

private:
    HudLayout* Menu() const;                    // the main menu screen, null when none
    bool MakeRequest(int request, const char* name, int value);
    // Carries out a request whose screens are gone; true when it did (the
    // front end may be gone then).
    bool CarryOutRequest();
    void RunTitleSequence(float dt);
    void ChooseCameraTarget(int mode);
    void ShowIntroView(int tileX, int tileY, int rotation);
    void WakeOnPointerMove();                   // a pointer that moved since the last update wakes the menu

    bool m_bStarted = false;
    int32_t m_iRequest = kStartNone;
    char m_szName[kFrontendNameSize] = {};
    int32_t m_iValue = 0;
    bool m_bMenuVisible = false;
    float m_fIdleTime = 0.0f;
    bool m_bTourPhase = false;
    float m_fPhaseTime = 0.0f;
    float m_fRemaining = 0.0f;
    Vector2 m_vPointer;                          // where the pointer was at the last update
    bool m_bPointerSeen = false;
};

extern HudFrontend* g_pHudFrontend;
