// The pause object of the park game: while it exists the game is paused and
// the pause menu is shown. It keeps which of the menu's screens is open (at
// most one: options, screenshot, load or save) and carries out the save the
// save screen asks for once that screen has gone. The in-game HUD owns it:
// the main bar's pause button makes and deletes it.
#pragma once

#include <cstdint>

#include "hud/framework/HudObject.h"

// The pause state: which of the menu's screens is open.
enum PauseState : uint32_t {
    kPauseMenu = 0,
    kPauseOptions = 1,
    kPauseScreenshot = 2,
    kPauseScenarioList = 3,   // the scenario list, which the menu closes but never opens
    kPauseLoad = 4,
    kPauseSave = 5,
    kPauseSaving = 6,         // the save screen confirmed a name and is closing
};

constexpr int kPauseSaveNameSize = 67;   // terminator included

class HudPause : public HudObject {
public:
    HudPause();
    ~HudPause() override;

    void OpenOptions();
    void OpenScreenshot();
    void OpenLoadGame();
    void OpenSaveGame();
    void CloseOptions();
    void CloseScreenshot();
    void CloseScenarioProgression();
    void CloseLoadGame();
    void CloseSaveGame();
    uint32_t GetState() const { return m_uState; }
    const char* GetSaveName() const { return m_szSaveName; }
    // The save screen's confirmed name: every screen stops taking input and
    // the save starts once the save screen has gone. A name longer than 66
    // bytes is refused (false, logged) and nothing changes.
    bool SaveAs(const char* name);
    // True when the owner shall delete the pause object (the save has started).
    bool Update(float dt) override;

private:
    uint32_t m_uState = kPauseMenu;
    char m_szSaveName[kPauseSaveNameSize] = {};
};

extern HudPause* g_pHudPause;

// The pause object, made for the in-game HUD's table of parts.
HudObject* MakeHudPause(int value);
