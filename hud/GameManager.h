// The application side of the game facade, as far as the HUD framework
// reaches it. (Stand-in: the facade's own header replaces this file.)
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/MthUtil.h"

struct GameFrameStatus {
    uint8_t state = 0;
    int32_t progressMin = 0;
    int32_t progressMax = 0;
    int32_t progress = 0;
    int32_t result = 0;
    int32_t errorDetail = 0;
    int32_t startupError = 0;
    char errorText[64] = {};
    uint8_t noMoneyOrEditor = 0;
};

struct StartupRequest {
    uint32_t type = 0;
    char fileName[256] = {};
    uint8_t location = 0;
};

class GameManager {
public:
    GameManager();
    ~GameManager();

    GameFrameStatus* GetStatus() { return &m_Status; }
    StartupRequest* GetStartupRequest() { return &m_Request; }
    void StartTitlePark();
    void StartScenario(const char* name, int location);
    void LoadSavedPark(const char* name, int location);
    void StartEditor() { m_Status.state = 14; }
    void StartWorkspace() { m_Status.state = 14; }
    void StartThirdEditor() { m_Status.state = 14; }
    void StartWorkspaceVariant() { m_Status.state = 14; }
    bool FinishFileOperation();
    void SetOpenListWindow(int which) { m_iOpenList = which; }
    int GetOpenListWindow() const { return m_iOpenList; }

    int GetGameSpeed() const { return m_iSpeed; }
    int SetGameSpeed(int speed);
    bool IsGamePaused() const { return m_bPaused; }
    bool SetGamePaused(bool paused) { return m_bPaused = paused; }
    bool GetViewFlag(int flag) const { return flag >= 0 && flag < 16 && (m_uViewFlags & (1u << flag)) != 0; }
    void SetViewFlag(int flag, bool on);
    void ClearSecondViewportTarget(int /*view*/) {}
    void FollowTarget(int /*view*/, int /*target*/, int /*mode*/) {}
    void SetFocusViewport(int view) { m_iFocusViewport = view; }
    const void* GetMapElementInfo(int /*kind*/, int /*index*/) { return nullptr; }
    bool MapToScreen(int view, int x, int y, int z, Vector2& out) const;

    int GetKeyBinding(int slot) const;
    void SetKeyBinding(int slot, int key);
    void SetKeyBindings(const int32_t* pairs);
    void ClearKeyMap();
    void SaveKeyMap() { m_bKeyMapDirty = false; }

    bool AreButtonSoundsOn() const { return m_bButtonSounds; }
    bool AreMessageSoundsOn() const { return m_bMessageSounds; }
    bool IsTouchScreenUI() const { return m_bTouchScreenUI; }
    void SetTouchScreenUIOn(bool on) { m_bTouchScreenUI = on; }
    void SetButtonSoundsOn(bool on) { m_bButtonSounds = on; }
    void SetMessageSoundsOn(bool on) { m_bMessageSounds = on; }
    bool IsCloudSaveOn() const { return false; }
    bool IsConfigLoaded() const { return m_bConfigLoaded; }
    bool IsLoadingTipsOn() const { return false; }
    bool IsLoadingFactsOn() const { return false; }
    int GetCurrency() const { return m_iCurrency; }
    void SetCurrency(int currency) { m_iCurrency = currency; }
    int GetDistanceUnit() const { return m_iDistance; }
    void SetDistanceUnit(int unit) { m_iDistance = unit; }
    int GetTemperatureUnit() const { return m_iTemperature; }
    void SetTemperatureUnit(int unit) { m_iTemperature = unit; }
    void DebugButtonDown(int /*button*/) {}
    void DebugButtonUp(int /*button*/) {}

    bool m_bConfigLoaded = true;

private:
    GameFrameStatus m_Status;
    StartupRequest m_Request;
    int m_iOpenList = 0;
    int m_iSpeed = 0;
    bool m_bPaused = false;
    uint32_t m_uViewFlags = 0;
    int m_iFocusViewport = 0;
    int32_t m_aKeys[64];
    bool m_bKeyMapDirty = false;
    bool m_bButtonSounds = true;
    bool m_bMessageSounds = true;
    bool m_bTouchScreenUI = false;
    int m_iCurrency = 0;
    int m_iDistance = 0;
    int m_iTemperature = 0;
};

extern GameManager* g_pGameManager;
// The default key bindings: (slot, key) pairs ended by slot -1.
extern const int32_t g_aDefaultKeyBindings[];

class AppManager {
public:
    void SetDrawEnabled(bool on) { m_bDrawEnabled = on; }
    bool m_bDrawEnabled = true;
};

extern AppManager* g_pAppManager;
