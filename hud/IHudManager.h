// What the application manager asks of the HUD manager: its frame, its
// modal object, the start-up states, the world-draw hook and the life-cycle
// hooks. The HUD manager implements it; the application manager holds it
// through this interface (and a test through a fake), so that the two need
// not know each other's insides.
#pragma once

#include "Shared/BrannicEngine2/IExternalObject.h"

class IHudManager : public IExternalObject {
public:
    ~IHudManager() override = default;

    // Its frame step; non-zero when the HUD is finished (the application
    // manager then deletes it).
    virtual int Update(float dt) = 0;
    // The optional modal object: while it exists only it is updated.
    virtual bool HasOptionalObject() const = 0;
    virtual void UpdateOptionalObject(float dt) = 0;    // deletes the object once it reports itself done
    // The facade reported start-up finished (state 2) or a load, save or mode
    // change running or ended (states 9-25): the HUD reacts to the progress
    // and ends the request with GameManager::FinishFileOperation.
    virtual void OnStartupState() = 0;
    virtual void DrawWorldOverlay() = 0;                 // after the game's view in the world pass
    virtual void SetBusyScreenSaving(int caption) = 0;   // the busy screen's caption: 0 first, 1 second
    virtual void OnFileImported() = 0;                   // restart the file-import screen
    // Life cycle.
    virtual void OnForegroundHook() = 0;                 // empty in the game's HUD
    virtual void OnResumeHook() = 0;                     // resumes the sound mixer, restarts an import in progress
    virtual void RestoreGamePause() = 0;                 // the paused state remembered on resign
    virtual void PauseGameForMenu() = 0;                 // remembers whether the game was paused, and pauses it
    virtual void SuspendMixer() = 0;
    virtual void OnBackgroundHook() = 0;                 // empty in the game's HUD
};
