// The owner of the heads-up display: the engine's touch and UI handler. It
// registers the game's widget classes, creates and owns the HUD's service
// objects (sound manager, event queue, resources, style templates, layout
// manager, help), switches between the front end, the in-game HUD and the
// editor HUD, updates its parts each frame in a fixed order, passes input to
// them in a fixed order, turns the facade's start-up and file states into
// HUD changes, and lays the display out again when the screen changes.
// The small services screens and the core ask of it are listed under
// "Services" (HudManagerServices.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hud/facade/GameFrameStatus.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/IHudManager.h"

class DataTexture;
class GUIObject;
class HudCloudManager;
class HudEditor;
class HudEventManager;
class HudFrontend;
class HudGame;
class HudHelp;
class HudImportFile;
class HudLayout;
class HudLayoutManager;
class HudResourceManager;
class HudSocialManager;
class HudTemplates;
class SoundManager;
struct NewsItem;

constexpr int kHudPointerSwitchCount = 9;
constexpr int kHudStatusValueCount = 20;
constexpr int kHudScreenshotNameSize = 256;      // terminator included
// The status's whole text (ours: 31 characters cut the reasons in words short).
constexpr int kHudLoadErrorTextSize = kTarnelErrorTextSize;
constexpr int kHudCursorDefault = 7;             // the engine's default cursor
constexpr int kHudCursorHoldFrames = 2;          // frames a cursor stays unless set again

// The pointer switches, all on in the pointer interface and all off in the
// touch interface; the ones the framework reads are named.
enum HudPointerSwitch : int32_t {
    kPointerFiltersGUIEvents = 0,   // the layout manager drops GUI events while the pointer mode is on
    kPointerCursors = 2,            // cursors are shown
    kPointerKeyboard = 5,           // the keyboard screen takes the hardware keyboard
    kPointerHover = 7,              // help on a resting pointer; windows dragged by their title view
    kPointerHoldViewOptions = 8,    // the view-options pop-up stays open while held
};

// The tool memory: tool settings kept from one use of a tool to the next.
struct HudToolMemory {
    int32_t landTab = 0;
    int32_t footpathTab = 0;
    int32_t sceneryRotation = 0;
    int32_t sceneryColours[3] = {26, 18, 24};
    int32_t statusValues[kHudStatusValueCount] = {};
    float mapScale = 2.0f;
};

// What a failed load leaves for the message shown once the title park is back.
struct HudLoadError {
    int32_t result = 0;
    int32_t startupError = 0;
    int32_t errorDetail = 0;
    char errorText[kHudLoadErrorTextSize] = {};
};

// A screen the HUD was laid out on.
struct HudLaidOutScreen {
    int width = 0;       // pixels
    int height = 0;
    float scale = 0.0f;  // the GUI scale
};

class HudManager : public IHudManager {
public:
    HudManager();
    ~HudManager() override;

    // Parts -----------------------------------------------------------------------------
    void CreateSocialManager();
    void CreateSoundManager();
    void CreateEventManager();
    void CreateResourceManager();
    void CreateTemplates();
    void CreateLayoutManager();
    void CreateHelp();                           // only when there is none
    void CreateImportFile();
    void CreateCloudManager();
    HudGame* GetGameHud() const { return m_pHudGame.get(); }
    HudFrontend* GetFrontend() const { return m_pHudFrontend.get(); }
    HudEditor* GetEditorHud() const { return m_pHudEditor.get(); }
    HudHelp* GetHelp() const { return m_pHelp.get(); }
    HudCloudManager* GetCloudManager() const { return m_pCloudManager.get(); }
    HudSocialManager* GetSocialManager() const { return m_pSocialManager.get(); }
    HudLayoutManager* GetLayoutManager() const { return m_pLayoutManager.get(); }

    // HUD switching -------------------------------------------------------------------------
    void ShowInGameHud();
    void ShowFrontend();
    void ShowEditorHud();
    void ReturnToFrontend();
    void StartScenario(const char* name, int location);
    void LoadSavedPark(const char* name, int location);
    void StartEditorModeA();
    void StartEditorModeB();
    void StartEditorModeC();
    void StartEditorModeD();
    // The park the game plays now goes on under the in-game HUD in place of
    // the front end: the window's start while the menus are not written.
    void PlayCurrentPark();

    // The frame and the facade's states ------------------------------------------------------
    int Update(float dt) override;               // always 0: the HUD manager stays
    void OnStartupState() override;
    void OnSystemEvent(int type);
    void DispatchLayoutEvent(int type, const char* name, const char* text);
    void OnResize(int width, int height);

    // Life cycle hooks of the application manager ---------------------------------------------
    void OnResumeHook() override;                // the sound mixer resumes
    void SuspendMixer() override;
    void OnForegroundHook() override {}
    void OnBackgroundHook() override {}
    void OnFileImported() override { RestartImportFile(); }
    void DrawWorldOverlay() override;            // the in-game HUD's park view draws its overlays here
    void SetBusyScreenSaving(int caption) override;
    bool HasOptionalObject() const override { return m_pModalObject != nullptr; }
    void UpdateOptionalObject(float dt) override;

    // Input ---------------------------------------------------------------------------------
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnTouchCancelled() override {}
    void OnKeyDown(int key, int extra) override;
    void OnKeyUp(int key, int extra) override;
    void OnScrollWheel(float dx, float dy) override;
    void OnSecondaryButtonDown() override;
    void OnSecondaryButtonUp() override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void* OnSystemEvent24(int a, int b, int c) override;
    void OnMailResult(int failed) override { ShowMailError(failed); }
    void OnImageSaved(int failed) override { OnScreenshotResult(failed); }

    // Services: dialogs, warnings, text entry ----------------------------------------------------
    void ShowDialog(const char* text);
    void ShowDialogPlain(const char* text);
    // A dialog that does not push another aside: it waits while one is open,
    // and comes back when another replaces it before the player closed it.
    void ShowNotice(const char* text);
    void ShowYesNoDialog(const char* text, const char* name, int kind);
    // A load that the check before it refused (GameManager::CheckFileBeforeLoad)
    // where the title park comes instead (a file named at start-up, a quick
    // save): its reason is told on the front end once the title park runs,
    // as a failed load's is.
    void KeepLoadRefusal(const LoadRefusal& refusal);
    void ShowWarning(const char* text, float seconds);
    void ShowWarningAtLocation(const char* text, int x, int y, int z, float seconds);
    void CloseDialogs();
    void ShowKeyboard(const char* name, const char* text, int maxLength);
    void ShowKeyboardShort(const char* name, const char* text);
    void ShowMailError(int failed);
    void OpenSaveTrack(int value);
    void SetTextEntryActive(bool active) { m_bTextEntryActive = active; }
    bool IsTextEntryActive() const { return m_bTextEntryActive; }

    // Services: selector pop-ups ------------------------------------------------------------------
    void OpenSpeedSelector(GUIObject* view, const char* prefix, int value);
    void PlaceSpeedSelector(GUIObject* view);
    void OpenScreenshotSizeSelector(GUIObject* view, const char* prefix);
    void OpenDeleteRenameSelector(GUIObject* view, const char* prefix);
    void OpenViewOptionsSelector(GUIObject* view, const char* prefix);

    // Services: interface sounds (only while the game's button sounds are on) -------------------
    void PlayButtonPressSound() override;
    void PlayButtonReleaseSound() override;
    void PlayButtonUpSound() { PlayButtonReleaseSound(); }
    void PlayKeySound() override;
    void PlayWindowOpenSound();
    void PlayErrorSound();
    void PlayCameraShutterSound();
    void PlayTutorialHintSound();
    void PlayListSelectSound() {}

    // Services: buttons ---------------------------------------------------------------------------
    void SelectIconButton(GUIObject* object);
    void DeselectIconButton(GUIObject* object);
    void SelectFrameButton(GUIObject* object);
    void DeselectFrameButton(GUIObject* object);
    void ToggleOffButtonBar(GUIObject* object);
    void ToggleOnButtonBar(GUIObject* object);
    void ToggleOffIconButton(GUIObject* object);

    // Services: screenshots -----------------------------------------------------------------------
    void RequestScreenshot(int target, const char* name);
    void SetScreenshotName(const char* name);
    bool IsScreenshotPending() const { return m_bScreenshotPending; }
    void OnScreenshotResult(int failed);
    void ShowScreenshotSaved(int target, int failed);

    // Services: pause and game speed --------------------------------------------------------------
    void PauseGameForMenu() override;
    void RestoreGamePause() override;
    void ResetGameSpeed();

    // Services: focus target, tool memory, small state ---------------------------------------------
    void SetFocusTarget(int kind, int index, uint64_t id);
    int GetFocusKind() const { return m_uFocusKind; }
    int GetFocusIndex() const { return m_iFocusIndex; }
    uint64_t GetFocusId() const { return m_uFocusId; }
    void ClearFocus();
    HudToolMemory* GetPointerStateBlock() { return &m_ToolMemory; }
    void ResetPointerState();
    void SetToolMode(int mode) { m_iToolMode = mode; }
    int GetToolMode() const { return m_iToolMode; }
    void SetStatusValue(int index, int value);
    int GetStatusValue(int index) const;
    void SetMapScale(float scale) { m_ToolMemory.mapScale = scale; }
    float GetMapScale() const { return m_ToolMemory.mapScale; }
    float GetFrameTime() override { return m_fFrameTime; }
    Vector2 GetLastTouchPosition() const { return m_vLastTouch; }
    void SetLastTouchPosition(const Vector2& position) { m_vLastTouch = position; }
    bool IsPressHeld() const { return m_bPressHeldQuery; }
    // Set by a screen that took a tap for itself: the park does not open what lies under it.
    void SetTapSuppressed(bool suppressed) { m_bTapSuppressed = suppressed; }
    bool IsTapSuppressed() const { return m_bTapSuppressed; }
    bool IsDragDistanceExceeded(const Vector2& a, const Vector2& b) const;
    bool IsMultiTouchHeld() const { return m_bPressHeld; }
    float GetPressTime() const { return m_fPressTime; }
    void SetResizing(bool resizing) { m_bResizing = resizing; }
    bool IsResizing() const { return m_bResizing; }
    void SetShortcutsBlocked(bool blocked) { m_bShortcutsBlocked = blocked; }
    void SetShowParkInfoOnStart(bool show) { m_bShowParkInfoOnStart = show; }
    bool GetShowParkInfoOnStart() const { return m_bShowParkInfoOnStart; }
    // Set by the first main menu since the start: it alone offers the files waiting to be imported.
    bool IsMainMenuShownOnce() const { return m_bMainMenuShownOnce; }
    void SetMainMenuShownOnce() { m_bMainMenuShownOnce = true; }
    int GetScreenWidth() const { return m_iScreenWidth; }
    int GetScreenHeight() const { return m_iScreenHeight; }
    // The screen the HUD was last laid out on (its size and GUI scale; at
    // first the one it was made on): during a relayout, what it was before.
    const HudLaidOutScreen& GetLaidOutScreen() const { return m_LaidOut; }

    // Services: keyboard shortcuts -------------------------------------------------------------------
    bool AreShortcutsEnabled() const { return !m_bTextEntryActive; }
    bool IsShortcutPressed(int key, int shortcut) const;
    // The key and the held modifiers match the shortcut's binding, whether
    // or not shortcuts are taken now (the text entry's own keys).
    bool IsShortcutKey(int key, int shortcut) const;
    void HandleViewOptionShortcuts(int key);
    void ResetKeyMap();
    // An empty key map (no "keymap.cfg" yet, or one without a binding) gets the defaults, saved at once.
    void OnKeyMapLoaded() override;

    // Services: touch and pointer interface ------------------------------------------------------------
    void SetPointerInterface(bool closeWindows);
    bool IsTouchUI() const { return m_bTouchUi; }
    bool GetPointerSwitch(int index) const;
    void SetTouchInputEnabled(bool on);
    bool IsTouchInputEnabled() const { return m_bPointerMode; }
    // The loading hint's choice when tips and facts are both on: false (a tip) after each start.
    bool IsLoadingFactNext() const { return m_bLoadingFactNext; }
    void SetLoadingFactNext(bool fact) { m_bLoadingFactNext = fact; }
    void SetCursor(int cursor);
    void UpdateCursorCountdown();
    void UpdateNotice();
    // Ours: a periodic save that could not be written is told once, as a
    // notice, until one is written again.
    void UpdateAutoSaveNotice();

    // Services: information windows and the core's requests ----------------------------------------------
    int OpenInfoWindowAtPoint(const Vector2& point, int mode);
    void OpenInfoBanner(const void* record);
    void OpenInfoSign(const void* record);
    void OpenInfoForItem(int ride, int tab, bool follow) override;
    void OpenParkInfo() override;
    void OpenParkInfoUnpaused();
    void OpenParkInfoUnpaused2();
    void CloseInfoForItem(int subject) override;        // index << 8 | kind
    void RefreshLayoutForCore(int subject, int skip);
    void RefreshWindow(int subject) override { RefreshLayoutForCore(subject, 0); }
    void RefreshInfoWindows() override;
    void RefreshAllScreens() override;
    void RefreshToolWindowsForCore();
    void RefreshToolWindows() override { RefreshToolWindowsForCore(); }
    void CloseToolWindows() override { CloseToolPanels(); }
    void RefreshConstructionWindows() override;
    void RefreshTerraformAndRide() override;
    void RefreshRideConstruction() override;
    void RefreshMessages() override;
    void RefreshParkInfoWindow();
    void ShowNewsMessage(const NewsItem* item) override;
    void CloseNewsMessage() override;
    void CloseInfoWindows();
    void CloseToolPanels();
    void CloseEditorWindows();
    void CloseToolPanelsAndUnpause();
    int GetLayoutCount() const;
    int GetTopMiniViewDrawView() override { return GetLayoutCount(); }
    // Bit 0: the busy screen shows; bit 1: its saving look shows.
    int GetBusyScreenState() override;
    void NotifyFollowAll() override;
    void SetDebugValue(int index, int value) override;
    int GetDebugValue(int index) override;
    void SetDebugLayout(HudLayout* layout) { m_pDebugLayout = layout; }
    // Opens the debug panel, or closes it when it is open (a developer's key).
    void ToggleDebugPanel();
    HudLayout* GetDebugLayout() const { return m_pDebugLayout; }
    void ShowResumingScreen() override;
    void SetGameDrawEnabled(bool on);

    // Services: texts and formatting (into the caller's buffer) --------------------------------------------
    void FormatCurrency(int32_t money, char* buffer, size_t capacity) override;
    void FormatValue(int32_t money, char* buffer, size_t capacity) override;
    void FormatDistance(int metres, char* buffer, size_t capacity) override;
    void ShowUnlockedGroup(char* buffer, size_t capacity, int group) const;
    void ShowUnlockedScenarioInGroup(char* buffer, size_t capacity, int group, const char* scenario) const;
    void ShowUnlockedGroupPair(char* buffer, size_t capacity, int groupA, int groupB) const;
    void ShowUnlockedFinal(char* buffer, size_t capacity, const char* scenario) const;
    void TextUnlockedGroup(int group, char* text, size_t capacity) override { ShowUnlockedGroup(text, capacity, group); }
    void TextUnlockedScenarioInGroup(int group, const char* name, char* text, size_t capacity) override
    {
        ShowUnlockedScenarioInGroup(text, capacity, group, name);
    }
    void TextUnlockedGroupPair(int a, int b, char* text, size_t capacity) override
    {
        ShowUnlockedGroupPair(text, capacity, a, b);
    }
    void TextUnlockedFinal(const char* name, char* text, size_t capacity) override
    {
        ShowUnlockedFinal(text, capacity, name);
    }
    // A floating money text at a map point: the park view overlay shows it.
    void MoveViewTo(int32_t money, int x, int y, int z);
    void ShowFloatingMoney(int32_t money, int x, int y, int z) override { MoveViewTo(money, x, y, z); }
    DataTexture* GetResourceSet(int index) override;

    // Services: forwarding ------------------------------------------------------------------------------------
    void AchievementProgress(int achievement) override;
    void AchievementCompleteAll() override { AchievementProgress(10); }
    int CloudIsBusy() override;                                   // 1 while the cloud manager can save
    int CloudSaveFile(const void* data, int length) override;
    void UpdateCloudState();
    void ShowTutorialHint(int hint) override;                    // the tutorial manager's request
    void UpdateImportFile();                                      // the player's yes: the import runs
    void ResetImportFile();                                       // the player's no: the waiting files go aside
    // Watches the documents folder afresh (once start-up has finished).
    void RestartImportFile();
    HudImportFile* GetImportFile() const { return m_pImportFile.get(); }

private:
    void DeleteHuds(bool game, bool frontend, bool editor);
    // A failed load's record, for the message shown once the title park is back.
    void KeepLoadError(const GameFrameStatus& status);
    // The title park itself failed: the front end with the reason, once.
    void ShowTitleParkFailure(const GameFrameStatus& status);
    // Input to the in-game HUD, the front end and the editor HUD (and help), in that order.
    template <typename Call> void ForEachHudObject(bool withHelp, Call call);
    // The busy screen with its start hint, then the request; the front end
    // gives way to the HUD of what starts.
    void StartFromFrontend(bool editor);
    void OpenTextSelectorOf(GUIObject* view, const char* prefix, float width, const char* const* keys, int count,
                            int mode);
    void PlayUISound(int channel, int sound, float volume, float pan);
    float ButtonPan() const;
    // The text of the scenario group's title into buffer.
    void GroupTitle(char* buffer, size_t capacity, int group) const;

    // 9.123 members, in order.
    bool m_bShowParkInfoOnStart = false;
    bool m_bMainMenuShownOnce = false;
    bool m_bShortcutsBlocked = false;
    int32_t m_iScreenWidth = 0;
    int32_t m_iScreenHeight = 0;
    HudLaidOutScreen m_LaidOut;   // ours: see GetLaidOutScreen
    bool m_bTouchUi = true;
    bool m_abPointerSwitches[kHudPointerSwitchCount] = {};
    bool m_bTextEntryActive = false;
    bool m_bPressHeld = false;
    float m_fPressTime = 0.0f;
    Vector2 m_vLastTouch{-1.0f, -1.0f};
    std::unique_ptr<HudGame> m_pHudGame;
    std::unique_ptr<HudFrontend> m_pHudFrontend;
    std::unique_ptr<HudEditor> m_pHudEditor;
    std::unique_ptr<HudEventManager> m_pEventManager;
    std::unique_ptr<HudResourceManager> m_pResourceManager;
    std::unique_ptr<HudLayoutManager> m_pLayoutManager;
    std::unique_ptr<HudHelp> m_pHelp;
    HudLayout* m_pDebugLayout = nullptr;          // owned by the layout manager
    std::unique_ptr<SoundManager> m_pSoundManager;
    std::unique_ptr<HudTemplates> m_pTemplates;
    std::unique_ptr<HudObject> m_pModalObject;    // nothing in the HUD makes one
    bool m_bLoadError = false;
    HudLoadError m_LoadError;
    bool m_bTitleParkFailureShown = false;        // ours: its failure is told once, not retried
    bool m_bAutoSaveFailureTold = false;          // the failing periodic saves were told
    float m_fFrameTime = 0.0f;
    bool m_bImportActive = false;
    bool m_bResized = false;

    // 9.126 members, in order.
    HudToolMemory m_ToolMemory;
    int32_t m_iToolMode = 0;
    uint8_t m_uFocusKind = 0;
    int16_t m_iFocusIndex = 0;
    uint64_t m_uFocusId = 0;
    bool m_bRememberedPause = false;
    bool m_bScreenshotPending = false;
    int32_t m_iScreenshotTarget = 0;
    char m_szScreenshotName[kHudScreenshotNameSize] = {};
    bool m_bCloudStateSent = false;
    std::string m_sNotice;                       // the notice the player has still to close; empty: none
    const HudLayout* m_pNoticeDialog = nullptr;  // the dialog showing it; null while it waits
    bool m_bPointerMode = false;
    bool m_bLoadingFactNext = false;
    int32_t m_iCursor = -1;
    int32_t m_iCursorHold = 0;
    bool m_bPressHeldQuery = false;               // IsPressHeld's flag: never set
    bool m_bResizing = false;                     // a window is being resized
    bool m_bTapSuppressed = false;
    std::unique_ptr<HudCloudManager> m_pCloudManager;
    std::unique_ptr<HudSocialManager> m_pSocialManager;
    std::unique_ptr<HudImportFile> m_pImportFile;
};

extern HudManager* g_pHudManager;

// Makes the HUD manager for the application manager (AppManagerConfig::createHud).
IHudManager* HudManagerCreate();
