// The application side of the game facade, as far as the HUD framework
// reaches it. (Stand-in: the facade's own header replaces this file.)
#pragma once

#include <cstdint>
#include <string>

#include "hud/GameFrameStatus.h"

// Declares the key map entry and the manager through which the HUD starts parks and reads or
// changes settings. Start calls write a state into the status record, and callers follow progress
// through the pointer from GetStatus. Key bindings live in a fixed array of slots, where -1 means
// no key, and lists of bindings end with slot -1. Most operations are virtual, so a derived
// manager can replace them while callers keep using the global pointer.
struct KeyBinding {
    int32_t slot;
    int32_t key;
};
constexpr int kKeyMapSlots = 64;
// The extern matters: without it a const array at namespace scope would be private to its own
// source file.
extern const KeyBinding kDefaultKeyBindings[];

class GameManager {
public:
    GameManager();
    virtual ~GameManager();

    // Points into the manager itself, so it is valid only as long as the manager, and writes
    // through it change the state that FinishFileOperation tests.
    virtual GameFrameStatus* GetStatus() { return &m_Status; }
    virtual StartupRequest* GetStartupRequest() { return &m_Request; }
    virtual void StartTitlePark();
    virtual void StartScenario(const char* name, int location);
    virtual void LoadSavedPark(const char* name, int location);
    virtual void StartEditor() { m_Status.state = 14; }
    virtual void StartWorkspace() { m_Status.state = 14; }
    virtual void StartThirdEditor() { m_Status.state = 14; }
    virtual void StartWorkspaceVariant() { m_Status.state = 14; }
    virtual bool FinishFileOperation();
    virtual void SetOpenListWindow(int which) { m_iOpenList = which; }
    int GetOpenListWindow() const { return m_iOpenList; }

    virtual int GetGameSpeed() { return m_iSpeed; }
    virtual int SetGameSpeed(int speed);
    virtual bool IsGamePaused() { return m_bPaused; }
    // Assigns and returns the new value in one step, as the sound and touch screen setters below
    // also do.
    virtual bool SetGamePaused(bool paused) { return m_bPaused = paused; }
    // The range test comes before the shift, so a flag outside 0 to 15 reads as off. Flag 3 tests
    // the bit with value 8.
    virtual bool GetViewFlag(int flag) { return flag >= 0 && flag < 16 && (m_uViewFlags & (1u << flag)) != 0; }
    virtual void SetViewFlag(int flag, bool on);
    virtual void ClearSecondViewportTarget(int /*view*/) {}
    virtual int FollowTarget(int /*view*/, uint32_t /*target*/, int /*mode*/) { return 0; }
    virtual const void* SetFocusViewport(int view)
    {
        // Remembers the view but has no viewport to hand back, so callers must cope with null.
        m_iFocusViewport = view;
        return nullptr;
    }
    // Gives the same m_pInfo for every kind and index, and null until that is set.
    virtual const void* GetMapElementInfo(int /*kind*/, int /*index*/) { return m_pInfo; }
    virtual void MapToScreen(int view, int32_t x, int32_t y, int32_t z, float* displayX, float* displayY);

    virtual int32_t GetKeyBinding(int slot) const;
    virtual bool SetKeyBinding(int slot, int32_t key);
    virtual int SetKeyBindings(const KeyBinding* bindings);
    virtual void ClearKeyMap();
    virtual bool SaveKeyMap()
    {
        // Writes nothing out; it only marks the key map as saved.
        m_bKeyMapDirty = false;
        return true;
    }

    virtual bool AreButtonSoundsOn() { return m_bButtonSounds; }
    virtual bool AreMessageSoundsOn() { return m_bMessageSounds; }
    virtual bool IsTouchScreenUI() { return m_bTouchScreenUI; }
    virtual bool SetTouchScreenUIOn(bool on) { return m_bTouchScreenUI = on; }
    virtual bool SetButtonSoundsOn(bool on) { return m_bButtonSounds = on; }
    virtual bool SetMessageSoundsOn(bool on) { return m_bMessageSounds = on; }
    virtual bool IsCloudSaveOn() { return false; }
    virtual bool IsConfigLoaded() { return m_bConfigLoaded; }
    virtual bool IsLoadingTipsOn() { return false; }
    virtual bool IsLoadingFactsOn() { return false; }
    virtual int GetCurrency() { return m_iCurrency; }
    virtual void SetCurrency(int currency) { m_iCurrency = currency; }
    virtual int GetDistanceUnit() { return m_iDistance; }
    virtual void SetDistanceUnit(int unit) { m_iDistance = unit; }
    virtual int GetTemperatureUnit() { return m_iTemperature; }
    virtual void SetTemperatureUnit(int unit) { m_iTemperature = unit; }
    virtual void DebugButtonDown(int /*button*/) {}
    virtual void DebugButtonUp(int /*button*/) {}

    bool m_bConfigLoaded = true;
    std::string m_sLoaded;
    int m_iLoadedLocation = 0;
    const void* m_pInfo = nullptr;

private:
    GameFrameStatus m_Status{};
    StartupRequest m_Request{};
    int m_iOpenList = 0;
    int m_iSpeed = 0;
    bool m_bPaused = false;
    uint32_t m_uViewFlags = 0;
    int m_iFocusViewport = 0;
    // Has no initializer here; the constructor fills it with -1 through ClearKeyMap, which also
    // sets the dirty flag, so a new manager starts with an unsaved key map.
    int32_t m_aKeys[kKeyMapSlots];
    bool m_bKeyMapDirty = false;
    bool m_bButtonSounds = true;
    bool m_bMessageSounds = true;
    bool m_bTouchScreenUI = false;
    int m_iCurrency = 0;
    int m_iDistance = 0;
    int m_iTemperature = 0;
};

extern GameManager* g_pGameManager;

class AppManager {
public:
    void SetDrawEnabled(bool on) { m_bDrawEnabled = on; }
    bool m_bDrawEnabled = true;
};

extern AppManager* g_pAppManager;
