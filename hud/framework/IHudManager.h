// What the application manager and the core's bridge ask of the HUD
// manager: its frame, its modal object, the start-up states, the world-draw
// hook and the life-cycle hooks, and the notices, texts and queries that the
// core sends up through the bridge (core/base/hud_bridge.h). The HUD manager
// implements it; the application manager and the bridge reach it through
// this interface (and a test through a fake), so that they need not know
// its insides. The one instance is g_pHudManagerInterface while it exists.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Shared/BrannicEngine2/IExternalObject.h"

class DataTexture;
struct NewsItem;

class IHudManager : public IExternalObject {
public:
    IHudManager();
    ~IHudManager() override;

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
    virtual void OnKeyMapLoaded() {}                     // the game read its key map: an empty one gets the defaults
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

    // ---- What the game's widgets ask of the HUD -------------------------------------
    virtual DataTexture* GetResourceSet(int /*index*/) { return nullptr; } // 0 "Font1" ... 3 "UI"
    virtual float GetFrameTime() { return 0.0f; }                          // seconds the HUD has run
    virtual void PlayKeySound() {}
    virtual void PlayButtonPressSound() {}
    virtual void PlayButtonReleaseSound() {}

    // ---- The bridge's calls (the defaults answer as if there were no HUD) ----
    virtual void SetDebugValue(int /*counter*/, int /*value*/) {}        // counters 0-7
    virtual int GetDebugValue(int /*counter*/) { return 0; }
    virtual void ShowResumingScreen() {}
    virtual void OpenParkInfo() {}                                       // the objective achieved or failed
    virtual void CloseInfoForItem(int /*subject*/) {}                    // index << 8 | kind
    virtual void RefreshRideConstruction() {}
    virtual void RefreshWindow(int /*kindOrSubject*/) {}
    virtual void OpenInfoForItem(int /*ride*/, int /*tab*/, bool /*focus*/) {}
    virtual void RefreshInfoWindows() {}
    virtual void RefreshAllScreens() {}
    virtual void NotifyFollowAll() {}
    virtual void RefreshToolWindows() {}
    virtual void CloseToolWindows() {}
    virtual void RefreshConstructionWindows() {}
    virtual void RefreshTerraformAndRide() {}
    virtual void AchievementProgress(int /*achievement*/) {}
    virtual void AchievementCompleteAll() {}
    virtual int GetTopMiniViewDrawView() { return 0; }
    virtual int GetBusyScreenState() { return 0; }
    virtual void ShowNewsMessage(const NewsItem* /*item*/) {}
    virtual void RefreshMessages() {}
    virtual void CloseNewsMessage() {}
    // Texts into the caller's buffer (UTF-8); the buffer holds "" when called.
    virtual void FormatCurrency(int32_t /*money*/, char* /*text*/, size_t /*capacity*/) {}
    virtual void FormatValue(int32_t /*money*/, char* /*text*/, size_t /*capacity*/) {}
    virtual void FormatDistance(int /*metres*/, char* /*text*/, size_t /*capacity*/) {}
    virtual void TextUnlockedGroup(int /*group*/, char* /*text*/, size_t /*capacity*/) {}
    virtual void TextUnlockedScenarioInGroup(int /*group*/, const char* /*name*/, char* /*text*/, size_t /*capacity*/) {}
    virtual void TextUnlockedGroupPair(int /*a*/, int /*b*/, char* /*text*/, size_t /*capacity*/) {}
    virtual void TextUnlockedFinal(const char* /*name*/, char* /*text*/, size_t /*capacity*/) {}
    virtual void ShowFloatingMoney(int32_t /*money*/, int /*x*/, int /*y*/, int /*z*/) {}
    virtual int CloudIsBusy() { return 0; }
    virtual int CloudSaveFile(const void* /*data*/, int /*length*/) { return 0; }
    virtual void ShowTutorialHint(int /*hint*/) {}
};

extern IHudManager* g_pHudManagerInterface;
