// The core interface object: its life, the mode requests, the frame (the
// start-up stages, the mode machine and its entry steps, the running modes,
// the loads and saves in steps) and the presenter's life cycle. Drawing and
// the file preview are in TarnelInterfaceDraw.cpp, the hand-over of files in
// TarnelInterfaceImport.cpp, the tool and view services in TarnelInterfaceTools.cpp.
//
// Index: object; requests; the frame; start-up; mode change and entry
// steps; running modes; presenter, pause and speed.
#include "hud/facade/TarnelInterface.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/config.h"
#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/base/hud_bridge.h"
#include "core/base/invalidate.h"
#include "core/base/sound_glue.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_load.h"
#include "core/files/park_file_save.h"
#include "core/files/quick_save.h"
#include "core/files/scenario_records.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/date.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/sim/editor.h"
#include "core/sim/game_modes.h"
#include "core/sim/startup.h"
#include "core/sim/tick.h"
#include "core/text/text.h"
#include "core/world/picking.h"
#include "draw/draw_seam.h"
#include "draw/presenter.h"
#include "draw/sprite.h"
#include "draw/sprite_texture_cache.h"
#include "draw/view_render.h"
#include "draw/viewport.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/ParkFileErrors.h"

TarnelInterface* g_pTarnelInterface = nullptr;

static_assert(kTarnelDetailMissingObject == -kParkFileErrorObject);
static_assert(kTarnelDetailMissingObjectGame == -kParkFileErrorObjectGame);

namespace {
constexpr int kMainViewKind = 1;
constexpr int32_t kForecastTicks = 960;   // the weather shown while this much of it remains

bool PresenterRuns() { return g_pGameViewPresenter != nullptr && g_pGameViewPresenter->IsRunning(); }

void CopyName(char* out, size_t size, const char* name)
{
    std::snprintf(out, size, "%s", name != nullptr ? name : "");
}

// A load or save begins: its state, its progress at 0 of 100, no failure yet.
void BeginFileStatus(GameFrameStatus* status, int state)
{
    status->state = state;
    status->progressMin = 0;
    status->progressMax = 100;
    status->progress = 0;
    status->result = kTarnelResultOk;
    status->errorDetail = 0;
}

// A load or save that cannot start ends at once in its failure state, with
// the error in words.
void FailFileStatus(GameFrameStatus* status, int result, int state, int error)
{
    status->result = result;
    status->state = state;
    ParkFileErrorTextCopy(error, status->errorText, sizeof status->errorText);
}

// One step of a load or save: its progress, then the end it came to, if any:
// the failure state and result with the error in words, or `doneState` at 100.
// True when the step failed.
bool StepFileStatus(GameFrameStatus* status, int done, int progress, int error, int failResult, int failState,
                    int doneState)
{
    status->progress = progress;
    if (error != 0) {
        FailFileStatus(status, failResult, failState, error);
        return true;
    }
    if (done != 0) {
        status->state = doneState;
        status->progress = 100;
    }
    return false;
}
} // namespace

// ---- Object ----------------------------------------------------------------------------------

TarnelInterface* TarnelInterface::Create()
{
    Destroy();
    g_pTarnelInterface = new TarnelInterface();
    return g_pTarnelInterface;
}

void TarnelInterface::Destroy()
{
    delete g_pTarnelInterface;
    g_pTarnelInterface = nullptr;
}

TarnelInterface::TarnelInterface()
{
    // The core's start-up hooks: memory, the file layer with its folders, the presenter.
    m_bOwnMemory = g_pMemoryManager == nullptr;
    if (m_bOwnMemory)
        MemoryManager::Create();
    FileSystemCreate();
    FileSystemInit(g_pCoreFileSystem);
    if (g_pGameViewPresenter == nullptr)
        GameViewPresenter::Create();
    m_pViewports = std::make_unique<ViewportSet>(kTarnelViewCount, kTarnelMainViewWidth, kTarnelMainViewHeight,
                                                 kTarnelViewWidth, kTarnelViewHeight);
    g_pViewportSet = m_pViewports.get();
    m_pSpriteCache = std::make_unique<SpriteTextureCache>();
    m_pPreviewImage = std::make_unique<IndexedImage>(kPreviewImageSide, kPreviewImageSide);
    // The drawing core fills the draw seam before the core starts; each
    // interface object runs the core's start-up from its first stage.
    DrawSeamFill();
    CoreStartupReset();
}

TarnelInterface::~TarnelInterface()
{
    if (g_pGameViewPresenter != nullptr)
        g_pGameViewPresenter->ReleaseTexture(m_pPresenterTexture);
    m_pPresenterTexture = nullptr;
    m_pPreviewImage.reset();
    m_pSpriteCache.reset();
    for (int view = 0; view < kViewCount; ++view)
        ViewSetView(view, nullptr);
    if (g_pViewportSet == m_pViewports.get())
        g_pViewportSet = nullptr;
    m_pViewports.reset();
    TitleSnapshotRelease();
    // A quick save under way is written out and a load or save under way
    // ends before the files and memory they use go.
    ParkFileSystemClose();
    FileSystemDestroy();
    GameViewPresenter::Destroy();
    // The loaded objects live in the memory manager's blocks: when they go,
    // the slots are emptied (the core's release hook), so that nothing that
    // runs next in the process finds them pointing at freed memory.
    if (m_bOwnMemory)
        MemoryManager::Destroy();
    if (g_pTarnelInterface == this)
        g_pTarnelInterface = nullptr;
}

void TarnelInterface::SetLanguage(uint8_t language) { LanguageSet(language); }

// ---- Requests --------------------------------------------------------------------------------

bool TarnelInterface::Request(int mode, int target, const char* name, int location)
{
    m_iRequestedMode = mode;
    m_iTargetMode = target;
    m_iLocation = location;
    // A name cut to fit would load or write another file: the request goes
    // ahead without a name, so that its load or save fails to start and ends
    // in its failure state (ours: names were cut).
    if (name != nullptr && std::strlen(name) >= sizeof m_sFileName) {
        DebugLogWarning("TarnelInterface: file name too long (%zu characters), refused", std::strlen(name));
        m_sFileName[0] = '\0';
        return false;
    }
    CopyName(m_sFileName, sizeof m_sFileName, name);
    return true;
}

void TarnelInterface::RequestTitlePark()
{
    Request(kTarnelModeLoadTitlePark, kTarnelModeTitlePark, CoreFileName(kCoreFileTitlePark), CoreFolderGameData);
}

void TarnelInterface::RequestScenario(const char* name, int location)
{
    Request(kTarnelModeLoadScenario, kTarnelModeParkGame, name, location);
}

void TarnelInterface::RequestSavedPark(const char* name, int location)
{
    const int mode = m_iMode == kTarnelModeLoadSavedPark ? kTarnelModeLoadSavedParkAgain : kTarnelModeLoadSavedPark;
    Request(mode, kTarnelModeParkGame, name, location);
}

void TarnelInterface::RequestParkIntoEditor(const char* name, int location)
{
    Request(kTarnelModeLoadSavedPark, kTarnelModeScenarioEditor, name, location);
}

void TarnelInterface::RequestEditorFile(const char* name, int location, bool workspace)
{
    Request(kTarnelModeLoadEditorFile, workspace ? kTarnelModeDesignWorkspace : kTarnelModeScenarioEditor, name,
            location);
}

bool TarnelInterface::RequestSave(const char* name, bool flagA, bool flagB)
{
    const int mode = flagA ? kTarnelModeSaveScenarioMarked : flagB ? kTarnelModeSaveWorkspace : kTarnelModeSaveLandscape;
    const int target = flagB && !flagA ? kTarnelModeDesignWorkspace : kTarnelModeScenarioEditor;
    return Request(mode, target, name, CoreFolderDocuments);
}

bool TarnelInterface::RequestParkSave(const char* name)
{
    return Request(kTarnelModeSavePark, kTarnelModeParkGame, name, CoreFolderDocuments);
}

void TarnelInterface::RequestScenarioEditor(const char* name, int location)
{
    Request(kTarnelModeSetUpEditor, kTarnelModeScenarioEditor, nullptr, location);
    EditorSetPendingLoad(name, location);
}

void TarnelInterface::RequestWorkspace(const char* name, int location)
{
    Request(kTarnelModeSetUpEditor, kTarnelModeDesignWorkspace, nullptr, location);
    EditorSetPendingLoad(name, location);
}

void TarnelInterface::RequestThirdEditor()
{
    Request(kTarnelModeSetUpEditor, kTarnelModeThirdEditor, nullptr, 0);
}

void TarnelInterface::RequestWorkspaceVariant()
{
    Request(kTarnelModeSetUpEditor, kTarnelModeWorkspaceVariant, nullptr, 0);
}

void TarnelInterface::FinishRequest() { m_iRequestedMode = m_iTargetMode; }

uint8_t TarnelInterface::FindNewestQuickSave() { return ParkFileQuickSaveNewest(); }

void TarnelInterface::MarkQuickSaveLoaded(const char* name, int location)
{
    ParkFileQuickSaveMarkLoaded(name, location);
    m_bBackgroundSaveOwed = true;
}

// ---- The frame -------------------------------------------------------------------------------

void TarnelInterface::UpdateFrame(GameFrameStatus* status, float dt)
{
    if (!m_bPresenterOn || !PresenterRuns())
        return;
    if (m_iMode == kTarnelModeStartup && g_bCoreStarted == 0) {
        StartupStep(status);
        return;
    }
    m_pViewports->SetMapSize(g_uMapSize);
    // The title park too (ours): a save of it (the headless run's) keeps the view it shows.
    if (m_iMode >= kTarnelModeTitlePark && m_iMode <= kTarnelModeDesignWorkspace)
        RefreshSavedMainView();
    if (m_iRequestedMode != m_iMode)
        ChangeMode(status);
    RunMode(status, dt);
    ScenarioCloudUpdate();
    status->objectScanActive = 0;
    status->objectScanCounters[0] = ObjectIndexCount();
}

// ---- Start-up --------------------------------------------------------------------------------

void TarnelInterface::StartupStep(GameFrameStatus* status)
{
    const bool first = g_bStartupStage == 0;
    if (first)
        FileSystemInit(g_pCoreFileSystem);
    const bool started = CoreStartupStep() != 0;
    if (first && g_pEngine != nullptr) {
        AppVersionSet(g_pEngine->GetAppVersion().c_str());
        DeviceIdHashSet(g_pEngine->GetDeviceID().c_str());
    }
    status->progressMin = 0;
    status->progressMax = kTarnelStartupStages;
    status->progress = started ? kTarnelStartupStages : g_bStartupStage;
    status->objectScanActive = !started && g_bStartupStage == kStartupStageObjectIndex ? 1 : 0;
    status->objectScanCounters[0] = ObjectIndexCount();
    if (started) {
        m_iRequestedMode = kTarnelModeStartupDone;
        status->state = kTarnelStateStartupDone;
        status->result = kTarnelResultOk;
        status->startupError = 0;
        status->objectScanActive = 0;
        return;
    }
    status->state = kTarnelStateStartup;
    if (g_bStartupFailedStage != kStartupNoFailure) {
        status->result = kTarnelResultStartupFailed;
        status->startupError = g_bStartupFailedStage;
    } else {
        status->result = kTarnelResultOk;
    }
}

// ---- Mode change and entry steps -------------------------------------------------------------

void TarnelInterface::ChangeMode(GameFrameStatus* status)
{
    ParkFileQuickSaveFinish();
    m_pSpriteCache->Reset();
    m_pViewports->CloseAll();
    for (int view = 0; view < kViewCount; ++view)
        ViewSetView(view, nullptr);
    FacadeOpenInfoInvalidate();
    ViewsReset();
    ToolSelectionClear();
    const int previous = m_iMode;
    if (TarnelModeIsEditor(previous))
        EditorEnd();
    // A saved park requested while one loads: the load starts again.
    if (m_iRequestedMode == kTarnelModeLoadSavedParkAgain)
        m_iRequestedMode = kTarnelModeLoadSavedPark;
    const int mode = m_iRequestedMode;
    m_iMode = mode;
    EnterMode(status, mode, previous);
    if (mode == kTarnelModeTitlePark || mode == kTarnelModeParkGame) {
        g_bGamePaused &= static_cast<uint8_t>(~1u);
        AudioPauseGameSounds();
    }
}

void TarnelInterface::EnterMode(GameFrameStatus* status, int mode, int previous)
{
    switch (mode) {
    case kTarnelModeTitlePark:
        ViewSetupA();
        TitleParkEnter(m_sFileName, m_iLocation);
        TakeSavedView();
        break;
    case kTarnelModeParkGame:
        ViewSetupA();
        // A loaded saved park, or the park the core holds (the start-up's new one).
        if (previous == kTarnelModeLoadSavedPark || previous == kTarnelModeStartupDone)
            SavedParkContinue();
        else if (previous == kTarnelModeLoadScenario)
            ScenarioStart(m_sFileName, m_iLocation);
        if (previous >= kTarnelModeSaveScenarioMarked && previous <= kTarnelModeSavePark) {
            // Back from a save: the view where it was before, turned as it
            // was, and drawn anew: the mode change forgot what was waiting
            // to be drawn, and the picture it kept may be of another turn
            // or never drawn at all (a window that draws only some frames).
            m_pViewports->SetRotation(0, m_SavedView.rotation);
            m_pViewports->SetZoom(0, m_SavedView.zoom, m_SavedView.fineZoom);
            m_pViewports->ScrollTo(0, m_SavedView.x, m_SavedView.y, 0, 0);
            ViewSetRotation(0, m_SavedView.rotation);
            ViewRequestFullRedrawAll();
        } else {
            TakeSavedView();
        }
        m_iTicksSinceAutoSave = 0;
        m_iTicksSinceBackgroundSave = 0;
        break;
    case kTarnelModeScenarioEditor: {
        bool fromFile = true;
        if (previous == kTarnelModeLoadSavedPark)
            EditorEnterFromPark(1, 1);
        else if (previous == kTarnelModeLoadEditorFile)
            EditorEnter(0);
        else if (previous >= kTarnelModeSaveScenarioMarked && previous <= kTarnelModeSaveWorkspace)
            EditorAfterSave();
        else {
            EditorEnter(1);
            fromFile = false;
        }
        ViewSetupB();
        if (fromFile)
            TakeSavedView();
        else
            TakeDefaultView();
        StartPendingEditorFile(status);
        break;
    }
    case kTarnelModeDesignWorkspace: {
        const bool loaded = previous == kTarnelModeSaveWorkspace || previous == kTarnelModeLoadEditorFile;
        if (!loaded)
            EditorEnterTrackDesigner();
        else if (previous == kTarnelModeLoadEditorFile)
            EditorAfterLoad();
        ViewSetupB();
        if (loaded)
            TakeSavedView();
        else
            TakeDefaultView();
        StartPendingEditorFile(status);
        break;
    }
    case kTarnelModeThirdEditor:
        EditorEnterDesignWorkspace();
        ViewSetupB();
        TakeDefaultView();
        break;
    case kTarnelModeWorkspaceVariant:
        EditorStartTrackDesignerSelect();
        ViewSetupB();
        TakeDefaultView();
        break;
    case kTarnelModeLoadTitlePark:
    case kTarnelModeLoadScenario:
        BeginFileStatus(status, kTarnelStateScenarioLoading);
        if (mode == kTarnelModeLoadTitlePark)
            BeforeLoadFromFrontEnd();
        else
            BeforeLoadScenario();
        if (ScenarioLoadBegin(m_sFileName, m_iLocation) == 0) {
            // Ours: the failed start ends the request (it used to wait in state 10 for ever).
            FailFileStatus(status, kTarnelResultLoadNotStarted, kTarnelStateScenarioLoadFailed,
                           kParkFileErrorNoFileLoad);
        }
        break;
    case kTarnelModeLoadSavedPark:
        BeginFileStatus(status, kTarnelStateSavedParkLoading);
        BeforeLoadSavedPark();
        if (FileLoadBegin(m_sFileName, m_iLocation) == 0)
            FailFileStatus(status, kTarnelResultParkNotStarted, kTarnelStateSavedParkLoadFailed, kParkFileErrorNoFile);
        break;
    case kTarnelModeLoadEditorFile:
        BeginEditorFileLoad(status);
        break;
    case kTarnelModeSaveScenarioMarked:
    case kTarnelModeSaveLandscape:
    case kTarnelModeSaveWorkspace:
    case kTarnelModeSavePark: {
        BeginFileStatus(status, mode == kTarnelModeSavePark ? kTarnelStateParkSaving : kTarnelStateEditorFileSaving);
        const int started = mode == kTarnelModeSavePark
                                ? FileSaveBegin(m_sFileName, m_iLocation, 0, 0, 0)
                                : FileSaveBegin(m_sFileName, m_iLocation, 1,
                                                mode == kTarnelModeSaveScenarioMarked ? 1 : 0,
                                                mode == kTarnelModeSaveWorkspace ? 1 : 0);
        if (started == 0) {
            // Ours: a save that cannot start ends in the save failure state.
            FailFileStatus(status, kTarnelResultSaveNotStarted, kTarnelStateSaveFailed, kParkFileErrorWrite);
        }
        break;
    }
    case kTarnelModeSetUpEditor:
        BeginFileStatus(status, kTarnelStateEditorPreparing);
        BeforeLoadFromFrontEnd();   // the game's sounds stop, the title snapshot goes
        if (ParkFileObjectsReloadBegin() == 0) {
            status->result = kTarnelResultParkLoadFailed;
            status->state = kTarnelStateSavedParkLoadFailed;
            status->errorDetail = kTarnelDetailMissingObjectGame; // the objects could not be set up
        }
        break;
    default: break;
    }
}

void TarnelInterface::StartPendingEditorFile(GameFrameStatus* status)
{
    int folder = 0;
    const char* pending = EditorPendingLoadName(&folder);
    if (pending == nullptr || pending[0] == '\0')
        return;
    HudBridgeShowResumingScreen(g_pHudBridgeHandle);
    const bool workspace = m_iMode == kTarnelModeDesignWorkspace;
    Request(kTarnelModeLoadEditorFile, workspace ? kTarnelModeDesignWorkspace : kTarnelModeScenarioEditor, pending,
            folder);
    m_iMode = kTarnelModeLoadEditorFile;
    EditorPendingLoadClear();
    BeginEditorFileLoad(status);
}

void TarnelInterface::BeginEditorFileLoad(GameFrameStatus* status)
{
    BeginFileStatus(status, kTarnelStateEditorFileLoading);
    if (LandscapeLoadBegin(m_sFileName, m_iLocation) == 0)
        FailFileStatus(status, kTarnelResultLoadNotStarted, kTarnelStateScenarioLoadFailed, kParkFileErrorNoFileLoad);
}

void TarnelInterface::ViewSetupA()
{
    const int view = m_pViewports->Open(kMainViewKind, true);
    if (view != 0) {
        DebugLogWarning("TarnelInterface: the main view could not be opened");
        return;
    }
    int32_t width = kTarnelMainViewWidth, height = kTarnelMainViewHeight;
    if (g_pGameViewPresenter != nullptr)
        g_pGameViewPresenter->GetBufferSize(&width, &height);
    m_pViewports->SetSize(0, width, height);
    m_pViewports->SetDisplayPosition(0, 0.0f, 0.0f);
}

void TarnelInterface::ViewSetupB()
{
    ViewSetupA();
    m_pViewports->SetZoom(0, 0, IsLargeScreen() ? 1 : 0);
}

void TarnelInterface::TakeSavedView()
{
    int32_t x = 0, y = 0;
    int zoom = 0, rotation = 0, fineZoom = 0;
    const ::SavedMainView& saved = g_ParkState.park.savedView;
    if (saved.x == 0 && saved.y == 0) {
        TakeDefaultView();
        return;
    }
    MainViewRestore(&x, &y, &zoom, &rotation, &fineZoom);
    m_pViewports->SetRotation(0, rotation);
    m_pViewports->SetZoom(0, zoom, fineZoom);
    m_pViewports->ScrollTo(0, x, y, 0, 0);
    ViewSetRotation(0, rotation);
    ViewRequestFullRedrawAll();
}

void TarnelInterface::TakeDefaultView()
{
    m_pViewports->SetRotation(0, 0);
    // Closest zoom (the editors' set-up may have chosen a fine step already).
    if (m_iMode == kTarnelModeParkGame || m_iMode == kTarnelModeTitlePark)
        m_pViewports->SetZoom(0, 0, 0);
    m_pViewports->ScrollTo(0, kDefaultViewX, kDefaultViewY, kDefaultViewZ, 0);
    ViewSetRotation(0, 0);
    ViewRequestFullRedrawAll();
}

void TarnelInterface::RefreshSavedMainView()
{
    if (!m_pViewports->IsOpen(0))
        return;
    int32_t z = 0;
    m_pViewports->GetPosition(0, &m_SavedView.x, &m_SavedView.y, &z);
    m_SavedView.zoom = m_pViewports->GetZoomShift(0);
    m_SavedView.fineZoom = m_pViewports->GetFineZoom(0);
    m_SavedView.rotation = m_pViewports->GetViewRotation(0);
    // A large screen at fine step 0 shows one level further out than a small one.
    m_SavedView.zoomAdjusted = static_cast<uint8_t>(
        IsLargeScreen() && m_SavedView.fineZoom == 0 && m_SavedView.zoom < 3 ? m_SavedView.zoom + 1 : m_SavedView.zoom);
}

// ---- Running modes ---------------------------------------------------------------------------

void TarnelInterface::RunMode(GameFrameStatus* status, float dt)
{
    switch (m_iMode) {
    case kTarnelModeTitlePark:
    case kTarnelModeParkGame:
    case kTarnelModeScenarioEditor:
    case kTarnelModeDesignWorkspace:
    case kTarnelModeThirdEditor:
    case kTarnelModeWorkspaceVariant: {
        status->state = static_cast<uint8_t>(m_iMode + 1);
        m_pViewports->BeginIteration();
        for (int view = m_pViewports->NextOpen(); view >= 0; view = m_pViewports->NextOpen()) {
            const DrawTarget* target = m_pViewports->PrepareDrawTarget(view);
            const ViewRecord record = {target->x, target->y, target->width, target->height, target->zoomShift};
            ViewSetView(view, &record);
        }
        ScreenRefreshBatchBegin();
        g_bGameSpeed = m_uGameSpeed;
        const int32_t due = FrameUpdate(dt);
        const int32_t ran = due > 0 ? g_iTicksToRun : 0;
        if (m_iMode >= kTarnelModeScenarioEditor && m_iMode <= kTarnelModeThirdEditor)
            status->noMoneyOrEditor = 1;
        if (m_iMode == kTarnelModeTitlePark || m_iMode == kTarnelModeParkGame)
            FillParkFields(status);
        m_iTicksSinceAutoSave += ran;
        m_iTicksSinceBackgroundSave += ran;
        // A periodic save that cannot start waits for its next turn like one
        // that ran (it used to be tried again every frame, a warning each
        // time); one that cannot be written is told to the player.
        if (m_iTicksSinceAutoSave >= kAutoQuickSaveTicks && !ParkFileIsBusy()) {
            m_iTicksSinceAutoSave = 0;
            m_bAutoSaveRunning = ParkFileQuickSaveBegin(1) != 0;
            if (!m_bAutoSaveRunning)
                NoteAutoSave(status, false);
        }
        if (ParkFileQuickSaveStep() == 0 && m_bAutoSaveRunning) {
            m_bAutoSaveRunning = false;
            NoteAutoSave(status, ParkFileQuickSaveError() == 0);
        }
        ScreenRefreshFlush();
        break;
    }
    case kTarnelModeLoadTitlePark:
    case kTarnelModeLoadScenario:
    case kTarnelModeLoadEditorFile: {
        if (status->result != kTarnelResultOk ||
            (status->state != kTarnelStateScenarioLoading && status->state != kTarnelStateEditorFileLoading))
            break;
        int progress = 0, error = 0;
        const int done = m_iMode == kTarnelModeLoadEditorFile ? LandscapeLoadStep(&progress, &error)
                                                              : ScenarioLoadStep(&progress, &error);
        if (StepFileStatus(status, done, progress, error,
                           error == kParkFileErrorNoFile ? kTarnelResultLoadFailedDetail : kTarnelResultLoadFailed,
                           kTarnelStateScenarioLoadFailed, kTarnelStateLoadDone)) {
            ParkFileLoadAbort();
            status->errorDetail = -error;
        }
        break;
    }
    case kTarnelModeLoadSavedPark: {
        if (status->result != kTarnelResultOk || status->state != kTarnelStateSavedParkLoading)
            break;
        int progress = 0, error = 0;
        const bool quickSave = ParkFileLoadIsQuickSave() != 0;
        const int done = FileLoadStep(&progress, &error);
        if (StepFileStatus(status, done, progress, error,
                           error == kParkFileErrorNoFile ? kTarnelResultParkFailedDetail : kTarnelResultParkLoadFailed,
                           quickSave ? kTarnelStateQuickSaveLoadFailed : kTarnelStateSavedParkLoadFailed,
                           kTarnelStateLoadDone)) {
            ParkFileLoadAbort();
            status->errorDetail = -error;
        }
        break;
    }
    case kTarnelModeSaveScenarioMarked:
    case kTarnelModeSaveLandscape:
    case kTarnelModeSaveWorkspace:
    case kTarnelModeSavePark: {
        if (status->result != kTarnelResultOk ||
            (status->state != kTarnelStateParkSaving && status->state != kTarnelStateEditorFileSaving))
            break;
        int progress = 0, error = 0;
        const int done = FileSaveStep(&progress, &error);
        // Ours: a save that fails midway ends too (it used to wait for ever).
        StepFileStatus(status, done, progress, error, kTarnelResultSaveFailed, kTarnelStateSaveFailed,
                       kTarnelStateSaveDone);
        // A park saved whole goes by the name it was saved under: the next
        // save offers that name, not the scenario's it was started from.
        if (m_iMode == kTarnelModeSavePark && status->state == kTarnelStateSaveDone)
            ParkFileSetSaveName(m_sFileName);
        break;
    }
    case kTarnelModeSetUpEditor: {
        if (status->result != kTarnelResultOk || status->state != kTarnelStateEditorPreparing)
            break;
        int progress = 0, error = 0;
        const int done = ParkFileObjectsReloadStep(&progress, &error);
        if (StepFileStatus(status, done, progress, error, kTarnelResultParkLoadFailed, kTarnelStateSavedParkLoadFailed,
                           kTarnelStateLoadDone))
            status->errorDetail = -error;
        break;
    }
    default: break;
    }
}

void TarnelInterface::NoteAutoSave(GameFrameStatus* status, bool written)
{
    if (written) {
        status->autoSaveFailures = 0;
        return;
    }
    if (status->autoSaveFailures < 255)
        ++status->autoSaveFailures;
    const int why = FileLastError(g_pCoreFileSystem);
    std::snprintf(status->autoSaveError, sizeof status->autoSaveError, "%s", FileErrorWords(why));
}

void TarnelInterface::FillParkFields(GameFrameStatus* status)
{
    status->paused = g_bGamePaused;
    status->noMoneyOrEditor = (g_uParkFlags & kParkFlagNoMoney) != 0 ? 1 : 0;
    status->cash = g_iParkCash;
    status->weeklyProfit = g_ParkState.weeklyProfit;
    status->parkValue = g_ParkState.parkValue;
    status->parkRating = g_ParkState.parkRating;
    status->guestsInPark = g_ParkState.guestsInPark;
    status->guestTrend = g_ParkState.guestTrend;
    int day = 0, month = 0, year = 0;
    DateGet(&day, &month, &year);
    status->day = day;
    status->month = month;
    status->year = year;
    const WeatherState& weather = g_ParkState.park.weather;
    int32_t temperature = weather.temperature;
    if (ConfigGetTemperatureUnit() != 0)
        temperature = temperature + temperature * 8 / 10 + 32;
    status->temperature = temperature;
    status->weather = weather.weather;
    status->weatherForecast = weather.timer >= kForecastTicks ? weather.weather : weather.nextWeather;
}

// ---- Presenter, pause and speed --------------------------------------------------------------

void TarnelInterface::ResetPresenter()
{
    if (g_pGameViewPresenter == nullptr)
        return;
    if (!m_bPresenterOn) {
        m_bPresenterReset = true;
        g_pGameViewPresenter->SetRunning(false);
        return;
    }
    if (m_bPresenterReset) {
        m_pSpriteCache->ReleaseTextures();
        g_pGameViewPresenter->ReleaseTexture(m_pPresenterTexture);
        m_pPresenterTexture = nullptr;
        m_bPreviewUploaded = false;
        m_bPresenterReset = false;
    }
    g_pGameViewPresenter->SetRunning(true);
    m_pSpriteCache->Reset();
    if (m_pPresenterTexture == nullptr)
        m_pPresenterTexture = g_pGameViewPresenter->CreateTexture(kPreviewImageSide, kPreviewImageSide);
}

void TarnelInterface::ResumePresenter()
{
    if (m_bPresenterOn)
        return;
    m_bPresenterOn = true;
    ResetPresenter();
}

void TarnelInterface::ResumePresenterOnce()
{
    if (m_bResumedOnce)
        return;
    m_bResumedOnce = true;
    ResumePresenter();
}

void TarnelInterface::QuickSaveOnResign()
{
    const bool playing = m_iMode == kTarnelModeParkGame || m_iMode == kTarnelModeScenarioEditor ||
                         m_iMode == kTarnelModeDesignWorkspace;
    // A game resumed from a quick save has spent one of that save's loads;
    // left again before the 200 ticks, it writes the save anew all the same
    // (our own rule): three such short visits would use the loads up, and
    // the title park that then starts deletes the quick saves with the park.
    if (playing && (m_iTicksSinceBackgroundSave > kBackgroundQuickSaveTicks || m_bBackgroundSaveOwed)) {
        ParkFileQuickSaveBegin(0);
        m_iTicksSinceBackgroundSave = 0;
        m_bBackgroundSaveOwed = false;
    }
}

void TarnelInterface::SetGamePaused(bool paused)
{
    if (paused)
        g_bGamePaused |= 1;
    else
        g_bGamePaused &= static_cast<uint8_t>(~1u);
    AudioPauseGameSounds();
}

bool TarnelInterface::IsGamePaused() const { return g_bGamePaused != 0; }

void TarnelInterface::SetGameSpeed(int speed)
{
    const unsigned value = static_cast<unsigned>(speed);
    m_uGameSpeed = static_cast<uint8_t>(value > 3 ? 3 : value);
    g_bGameSpeed = m_uGameSpeed;
}

int TarnelInterface::GetGameSpeed() const { return m_uGameSpeed; }
