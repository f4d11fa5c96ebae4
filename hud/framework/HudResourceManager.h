// What every screen shares: the HUD's fonts and textures (the five resource
// sets), the text table of the current language through which every
// visible text is found by key, the HUD's object-animation set, the game's
// sound effects and music (created once at start-up in the sound manager),
// and the busy overlay shown while a park loads or saves.
#pragma once

#include <cstdint>
#include <memory>

class DataMLT;
class DataObjectAnimSet;
class DataTexture;
class HudLoadSaveScreen;

constexpr int kHudResourceSetCount = 5;

// The resource sets, all textures.
enum HudResourceSet : int32_t {
    kHudSetFont = 0,           // "Font1": the font of every HUD text
    kHudSetFontOutlined = 1,   // "FontOutlined"
    kHudSetUIOther = 2,        // "UIOther"
    kHudSetUI = 3,             // "UI": frames, buttons, icons
    kHudSetBeams = 4,          // "Beams": one column of two regions
};

class HudResourceManager {
public:
    HudResourceManager();
    virtual ~HudResourceManager();    // releases the resources, the sounds and the music
    HudResourceManager(const HudResourceManager&) = delete;
    HudResourceManager& operator=(const HudResourceManager&) = delete;

    void LoadResources();
    // Shows the first busy overlay and creates the sounds and music.
    void StartUp();

    DataTexture* GetResourceSet(int index) const;          // null outside 0-4 or when not loaded
    DataObjectAnimSet* GetObjectAnimSet(int index) const;   // the HUD's set for 0, else null
    DataMLT* GetTextTable() const { return m_pHudText; }
    // The text of a key, in one buffer that the next lookup overwrites: copy
    // it before looking up another. A missing key gives "" (logged once).
    const char* GetMLTString(const char* key) const;

    // The busy overlay --------------------------------------------------------------
    void ShowBusyScreen(bool startHint, int mode);
    void ShowSavingIndicator();
    void SetBusyScreenSaving(bool saving);                  // the overlay's second caption
    bool IsBusyScreenShown() const;
    bool IsSavingShown() const;
    void FitBusyScreenToScreen();
    int UpdateBusyScreen(float dt);
    void OnSystemEvent(int code);
    HudLoadSaveScreen* GetBusyScreen() const { return m_pBusyScreen.get(); }

private:
    DataTexture* m_apResourceSets[kHudResourceSetCount] = {};
    DataMLT* m_pHudText = nullptr;
    DataObjectAnimSet* m_pObjectAnimSet = nullptr;
    bool m_bHintHandled = false;
    bool m_bStartHint = false;
    int m_iBusyMode = 1;
    bool m_bDeleteBusyScreen = false;
    std::unique_ptr<HudLoadSaveScreen> m_pBusyScreen;
};

extern HudResourceManager* g_pHudResourceManager;

// The text of a key in the current language, as every screen and HUD part
// shows it: in the resource manager's shared buffer, so copy or format it
// before the next look-up; "" while the resources do not exist.
const char* HudText(const char* key);
