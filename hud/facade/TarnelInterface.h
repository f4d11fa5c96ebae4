// The core side of the game facade: the one object through which the
// application drives the simulation and drawing core. It owns the 15 game
// views, the sprite texture cache, the file-preview picture and the
// presenter's texture; it runs the core's start-up one stage per frame, the
// mode machine (title park, park game, the editor modes and the load, save
// and set-up modes between them), the simulation, the loads and saves in
// steps with progress in percent, the quick saves, and the drawing of the
// changed views. It also brings files handed over by other applications into
// the documents folder under clean names. There is one, g_pTarnelInterface;
// GameManager::Init makes it.
#pragma once

#include <cstdint>
#include <memory>

#include "hud/facade/FacadeRecords.h"
#include "hud/facade/GameFrameStatus.h"

class GameManager;
class IndexedImage;
class SpriteTextureCache;
class ViewportSet;
struct PresenterTexture;

constexpr int kTarnelViewCount = 15;
constexpr int32_t kTarnelMainViewWidth = 2048;
constexpr int32_t kTarnelMainViewHeight = 1024;
constexpr int32_t kTarnelViewWidth = 1024;
constexpr int32_t kTarnelViewHeight = 512;
constexpr int kPreviewImageSide = 512;
constexpr int kTarnelFileNameSize = 128;
constexpr int32_t kAutoQuickSaveTicks = 1200;       // "auto.qds" after this many ticks of play
constexpr int32_t kBackgroundQuickSaveTicks = 200;  // "gtbg.qds" on resign only after more than this
// Where a park without a saved view, and every new editor, is looked at.
constexpr int32_t kDefaultViewX = 2400;
constexpr int32_t kDefaultViewY = 2400;
constexpr int32_t kDefaultViewZ = 112;
constexpr uint8_t kElementToolModeNone = 0;
constexpr uint8_t kElementToolModeRepair = 1;

class TarnelInterface {
public:
    // Deletes an existing instance and makes a new one into g_pTarnelInterface.
    static TarnelInterface* Create();
    static void Destroy();
    TarnelInterface();
    ~TarnelInterface();
    TarnelInterface(const TarnelInterface&) = delete;
    TarnelInterface& operator=(const TarnelInterface&) = delete;

    void SetLanguage(uint8_t language);
    void UpdateFrame(GameFrameStatus* status, float dt);
    int DrawFrame();                                   // 1 when it drew

    // ---- Presenter and life cycle --------------------------------------------------------
    void ResetPresenter();
    void ResumePresenter();
    void ResumePresenterOnce();
    void QuickSaveOnResign();
    void SetGamePaused(bool paused);
    bool IsGamePaused() const;
    void SetGameSpeed(int speed);                      // clamped to 0-3, taken unsigned
    int GetGameSpeed() const;

    // ---- Mode requests ---------------------------------------------------------------------
    void RequestTitlePark();
    void RequestScenario(const char* name, int location);
    void RequestSavedPark(const char* name, int location);
    void RequestParkIntoEditor(const char* name, int location);
    void RequestEditorFile(const char* name, int location, bool workspace);
    // A name that does not fit the file-name field is refused (false): the
    // mode is requested without a name, so that it ends in its failure state.
    bool RequestSave(const char* name, bool flagA, bool flagB);
    bool RequestParkSave(const char* name);
    void RequestScenarioEditor(const char* name, int location);  // name may be null
    void RequestWorkspace(const char* name, int location);
    void RequestThirdEditor();
    void RequestWorkspaceVariant();
    void FinishRequest();
    uint8_t FindNewestQuickSave();
    void MarkQuickSaveLoaded(const char* name, int location);
    // The mode requested, with the file and folder; false when the name was too long.
    bool Request(int mode, int target, const char* name, int location);

    int GetMode() const { return m_iMode; }
    int GetRequestedMode() const { return m_iRequestedMode; }
    int GetTargetMode() const { return m_iTargetMode; }
    const char* GetFileName() const { return m_sFileName; }
    int GetLocation() const { return m_iLocation; }
    int32_t GetTicksSinceAutoSave() const { return m_iTicksSinceAutoSave; }
    int32_t GetTicksSinceBackgroundSave() const { return m_iTicksSinceBackgroundSave; }

    // ---- Input mode and view options -------------------------------------------------------
    void SetInputMode(uint16_t mode) { m_uInputMode = mode; }
    uint16_t GetInputMode() const { return m_uInputMode; }
    void SetViewFlagMask(uint16_t mask) { m_uViewFlagMask = mask; }
    uint16_t GetViewOptions() const;
    void SetViewOptions(uint16_t options);
    void ClearViewOptions();

    // ---- Views (also called by the core) ----------------------------------------------------
    ViewportSet* GetViewports() const { return m_pViewports.get(); }
    SpriteTextureCache* GetSpriteCache() const { return m_pSpriteCache.get(); }
    bool IsLargeScreen() const;
    void FlushSpriteTextureCache();
    uint8_t GetSavedMainViewZoom() const { return m_SavedView.zoom; }
    uint8_t GetSavedMainViewZoomAdjusted() const { return m_SavedView.zoomAdjusted; }
    uint8_t GetSavedMainViewSubZoom() const { return m_SavedView.fineZoom; }

    // ---- Tools and errors --------------------------------------------------------------------
    void ClearSelectionHighlight();
    void ClearToolSelectionFlags();
    void ClearToolSelection();
    // Tool selection of tiles at (x, y) (map units), size tiles, by kind; the
    // edge kinds are turned by the main view's rotation.
    void SetToolSelection(int32_t x, int32_t y, int32_t size, int kind);
    // The core's last error: its HUD code (-16382 with a text, -16383 without) and text.
    void GetLastCommandError(int32_t* code, char* text, int length, bool map);
    void GetLastCommandPosition(int32_t* x, int32_t* y, int32_t* z);
    void GetSelectionCentre(bool useHeight, int32_t* x, int32_t* y, int32_t* z);
    // The element tools' mode (kElementToolMode...).
    void SetElementToolMode(uint8_t mode) { m_uElementToolMode = mode; }
    uint8_t GetElementToolMode() const { return m_uElementToolMode; }

    // ---- File preview ------------------------------------------------------------------------
    void ClearFilePreview();
    void LoadFilePreview(const char* name, int location, const ParkFileInfo* info, int grey);
    void DrawFilePreview(float x, float y, float width, float height, int clipWidth, int clipHeight, float alpha);
    const IndexedImage* GetPreviewImage() const { return m_pPreviewImage.get(); }

    // ---- Import and export ---------------------------------------------------------------------
    void ScanImportFiles(ImportStatus* status);
    bool NormaliseImportExtensions();
    void FindNextImportFile(ImportStatus* status);
    void ResetImportStatus(ImportStatus* status);
    int CountImportFiles();
    bool CheckImportName(ImportStatus* status, const char* name);
    void AcceptImportFile(ImportStatus* status);
    void RejectImportFile(ImportStatus* status);
    // Moves a waiting file into the documents' "Import rejected" folder; false when it could not.
    bool SetImportFileAside(const char* name);
    void CheckTrackDesignIndex();
    void GetImportRefresh(ImportRefresh* refresh) const;
    void ResetImportRefresh(ImportRefresh* refresh);
    void StepImportRefresh(ImportRefresh* refresh);
    void CheckExportFile(ExportCheckRecord* record, const char* name, int location);
    void ClearExportFile(ExportCheckRecord* record);

private:
    void StartupStep(GameFrameStatus* status);
    void ChangeMode(GameFrameStatus* status);
    void EnterMode(GameFrameStatus* status, int mode, int previous);
    void RunMode(GameFrameStatus* status, float dt);
    void FillParkFields(GameFrameStatus* status);
    // A periodic save ended, written whole or not: the status counts the
    // failures in a row, with the last one's reason.
    void NoteAutoSave(GameFrameStatus* status, bool written);
    void ViewSetupA();
    void ViewSetupB();
    void TakeSavedView();
    void TakeDefaultView();
    void StartPendingEditorFile(GameFrameStatus* status);
    void BeginEditorFileLoad(GameFrameStatus* status);
    void RefreshSavedMainView();
    void DrawCarriedPerson();

    std::unique_ptr<ViewportSet> m_pViewports;
    std::unique_ptr<SpriteTextureCache> m_pSpriteCache;
    std::unique_ptr<IndexedImage> m_pPreviewImage;
    PresenterTexture* m_pPresenterTexture = nullptr;
    uint8_t m_uPreviewGrey = 0;
    bool m_bPreviewUploaded = false;
    bool m_bResumedOnce = false;
    bool m_bBackgroundSaveOwed = false;   // resumed from a quick save, none written since
    bool m_bPresenterOn = false;
    bool m_bPresenterReset = false;
    bool m_bOwnMemory = false;
    int32_t m_iTicksSinceAutoSave = 0;
    bool m_bAutoSaveRunning = false;   // a periodic save is being written a step at a time
    int32_t m_iTicksSinceBackgroundSave = 0;
    int32_t m_iMode = kTarnelModeStartup;
    int32_t m_iRequestedMode = kTarnelModeStartup;
    int32_t m_iTargetMode = kTarnelModeNone;
    char m_sFileName[kTarnelFileNameSize] = {};
    int32_t m_iLocation = 0;
    uint16_t m_uInputMode = 0;
    uint16_t m_uViewFlagMask = 0;
    uint8_t m_uElementToolMode = 0;
    uint8_t m_uGameSpeed = 0;
    bool m_abImported[4] = {};        // objects, saved parks, scenarios, track designs
    char m_szImportName[256] = {};    // the waiting file
    // The main view as the park-file writers store it (modes 3-5).
    struct SavedMainView {
        int32_t x, y;
        uint8_t zoom;
        uint8_t fineZoom;
        uint8_t zoomAdjusted;
        uint8_t rotation;              // 0-3
    } m_SavedView = {};
};

extern TarnelInterface* g_pTarnelInterface;
