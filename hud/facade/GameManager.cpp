// The game manager: its life, the frame, the mode and file requests, the
// start-up request, the input mode and the key map. The families of
// operations the screens call are in GameManagerViews.cpp,
// GameManagerTools.cpp, GameManagerConstruction.cpp, GameManagerEditor.cpp,
// GameManagerInfo.cpp, GameManagerPark.cpp, GameManagerFiles.cpp and
// GameManagerOptions.cpp.
#include "hud/facade/GameManager.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/file_system.h"
#include "core/base/hud_bridge.h"
#include "core/files/park_file_save.h"
#include "core/files/quick_save.h"
#include "core/park_state.h"
#include "hud/facade/TarnelInterface.h"

// The single instance, owned through this pointer: Create sets it and the destructor clears it.
// Other code, such as the GUI facade, reads it and must allow for null.
GameManager* g_pGameManager = nullptr;

namespace {
// Requests of the tool flags in the order UpdateInputMode tests them.
constexpr uint16_t kToolInputModes[kFacadeToolCount] = {
    kInputModeTool,               // land or water
    kInputModeTool,               // clearing
    kInputModeTool,               // scenery placement
    kInputModeTool,               // track construction
    kInputModeTool,               // track design placement
    kInputModeDesignSelection,    // design selection
    kInputModeTool,               // footpath construction
    kInputModeTool,               // staff patrol
    kInputModeLandRights,         // land rights
    kInputModeConstructionRights, // construction rights
    kInputModeLandOwnership,      // land ownership (editor)
    kInputModeEntrance,           // park entrance selection (editor)
    kInputModeEntrance,           // park entrance placement (editor)
    kInputModeEntrance,           // guests' start (editor)
};

// A null base counts as empty, so FileNameOf(nullptr, ".sv6") gives ".sv6". The extension is added
// as it stands, even if the base already ends in it; it must not be null.
std::string FileNameOf(const char* base, const char* extension)
{
    return std::string(base != nullptr ? base : "") + extension;
}
} // namespace

// ---- Object and frame ----------------------------------------------------------------------

GameManager* GameManager::Create()
{
    // The old manager goes first, so that its destructor shuts down its core interface before a
    // new one can be made. Deleting null does nothing, which covers the first call.
    delete g_pGameManager;
    g_pGameManager = nullptr;
    g_iMoneyNone = kMoneyNone;
    // The new manager has no core interface until Init is called; until then the requests only
    // change the status.
    g_pGameManager = new GameManager();
    return g_pGameManager;
}

// Gives the records start values that mean "nothing yet" wherever plain zero could be read as a
// real value.
GameManager::GameManager()
{
    for (int32_t& key : m_aiKeys)
        key = kKeyNone;
    m_RideConstruction.result = kRideConstructionNotBegun;
    m_RideConstruction.rideIndex = 255;
    m_SharedInfo.kind = kThingNothing;
    m_Trail.person = 0x100FFFF;
    m_ElementInfo.kind = kThingNothing;
    m_Screenshot.success = 255;
    m_Export.result = kExportReset;
    m_Import.status = kImportReset;
    // -1 marks that no map position has been taken, as 0 could be a coordinate.
    m_LandState.anchorX = m_LandState.anchorY = -1;
    m_ClearState.x = m_ClearState.y = -1;
}

GameManager::~GameManager()
{
    // Destroys the interface only if the global one is still the one this manager created, so that
    // an interface made later by someone else survives.
    if (m_pTarnel != nullptr && g_pTarnelInterface == m_pTarnel)
        TarnelInterface::Destroy();
    m_pTarnel = nullptr;
    if (g_pGameManager == this)
        g_pGameManager = nullptr;
}

// Must run once after Create and before the first useful Update, since it makes the core interface
// the other methods pass their work to.
void GameManager::Init(uint8_t language)
{
    m_pTarnel = TarnelInterface::Create();
    m_pTarnel->SetLanguage(language);
    LoadKeyMap();
    m_Status.state = kTarnelStateNone;
    // The flags are cleared directly, without UpdateInputMode, so no input mode is sent to the
    // interface here.
    for (bool& tool : m_abTools)
        tool = false;
}

void GameManager::Update(float dt)
{
    // The interface fills m_Status during this call, so the state check has to follow it to see
    // this frame's state and not the last one's.
    if (m_pTarnel != nullptr)
        m_pTarnel->UpdateFrame(&m_Status, dt);
    CheckState();
    // Debug value 0 counts the updates, including those made without an interface; value 1, in
    // Draw, counts only the frames for which DrawFrame returned 1.
    HudBridgeSetDebugValue(g_pHudBridgeHandle, 0, HudBridgeGetDebugValue(g_pHudBridgeHandle, 0) + 1);
}

void GameManager::Draw()
{
    if (m_pTarnel != nullptr && m_pTarnel->DrawFrame() == 1)
        HudBridgeSetDebugValue(g_pHudBridgeHandle, 1, HudBridgeGetDebugValue(g_pHudBridgeHandle, 1) + 1);
}

// Remembers the last state that belonged to a running mode or a finished load or save. Other known
// states leave the memory as it was, so it still tells what came before a request or a load.
void GameManager::CheckState()
{
    const int state = m_Status.state;
    // An unchanged state needs no work. An unknown state is never stored, so it does not stop here
    // and is logged again on each frame.
    if (state == m_iLastRunningState)
        return;
    const bool running = state >= kTarnelStateRunningFirst && state <= kTarnelStateRunningLast;
    const bool ended = state >= kTarnelStateLoadDone && state <= kTarnelStateQuickSaveLoadFailed;
    if (running || ended)
        m_iLastRunningState = state;
    else if (state > kTarnelStateQuickSaveLoadFailed)
        DebugLog("Unknown Tarnel State: %d", state);
}

// Picks what to start with: the newest usable quick save, or else the title park. The result
// points to a member of this manager, so the caller must not free it, and the next call overwrites
// it.
StartupRequest* GameManager::ChooseStartupRequest()
{
    // A zeroed request already means the title park, because kStartupTitlePark is 0. Each early
    // way out below relies on this.
    m_StartupRequest = {};
    m_RefusedResume = {};
    if (m_pTarnel == nullptr)
        return &m_StartupRequest;
    // The row is the mode from the quick save search (park, editor, workspace) and the column is 0
    // for the quick save or 1 for the background save.
    static constexpr uint32_t kTypes[3][2] = {
        {kStartupQuickSavePark, kStartupBackgroundSavePark},
        {kStartupQuickSaveEditor, kStartupBackgroundSaveEditor},
        {kStartupQuickSaveWorkspace, kStartupBackgroundSaveWorkspace},
    };
    // Ours: a quick save that its load would refuse (an object the data
    // folder no longer has, damage its check value does not show) is checked
    // before anything is given up for it, as the load screens check a file:
    // it is kept aside (out of the way of the next choice, its park not lost)
    // and the other quick save, when it may be offered, comes back instead;
    // else the title park, where the player is told why.
    for (int tries = 0; tries < 2; ++tries) {
        // Searched again on each pass, since a refused file has been set aside in the meantime.
        // Two passes are enough for the two quick-save files.
        const uint8_t newest = m_pTarnel->FindNewestQuickSave();
        if (newest == kQuickSaveNone)
            break;
        // The low seven bits hold the mode; whether it is the background save is tested separately
        // below.
        const int mode = newest & 0x7F;
        // kTypes has three rows, so a larger mode must stop here before it is used as an index.
        if (mode >= 3)
            break;
        const bool background = (newest & kQuickSaveNewestBackground) != 0;
        const char* name = CoreFileName(background ? kCoreFileQuickBackground : kCoreFileQuickAuto);
        LoadRefusal refusal = {};
        // Mode 0 is a park game and is checked as a saved park; modes 1 and 2 are both checked as
        // editor files.
        if (!CheckFileBeforeLoad(name, CoreFolderDocuments, mode == 0 ? FileLoadKind::SavedPark : FileLoadKind::EditorFile,
                                 refusal.reason, sizeof refusal.reason, &refusal.result)) {
            DebugLogWarning("GameManager: the quick save %s could not be resumed (%s); it is not loaded", name,
                            refusal.reason);
            ParkFileQuickSaveKeepAside(name, CoreFolderDocuments);
            // Kept even if the second pass finds a good save, so the refusal can still be reported
            // then. If both are refused, the later one replaces the first.
            m_RefusedResume = refusal;
            continue;
        }
        std::snprintf(m_StartupRequest.fileName, sizeof m_StartupRequest.fileName, "%s", name);
        m_StartupRequest.location = CoreFolderDocuments;
        // The save is marked as loaded when it is chosen, before any load has been requested, and
        // from the request's own copy of the name.
        m_pTarnel->MarkQuickSaveLoaded(m_StartupRequest.fileName, m_StartupRequest.location);
        // Mode 1 with the background flag gives kTypes[1][1], kStartupBackgroundSaveEditor. The
        // type is set only once the file has passed its check.
        m_StartupRequest.type = kTypes[mode][background ? 1 : 0];
        return &m_StartupRequest;
    }
    return &m_StartupRequest;
}

void GameManager::ResumePresenter()
{
    if (m_pTarnel != nullptr)
        m_pTarnel->ResumePresenter();
}

void GameManager::ResumePresenterOnce()
{
    if (m_pTarnel != nullptr)
        m_pTarnel->ResumePresenterOnce();
}

void GameManager::QuickSaveOnResign()
{
    if (m_pTarnel != nullptr)
        m_pTarnel->QuickSaveOnResign();
}

// ---- Mode and file requests ----------------------------------------------------------------

void GameManager::StartTitlePark()
{
    // As in the other requests, the state changes at once, so a screen that reads the status
    // before the next Update already sees the request. It changes even without an interface.
    m_Status.state = kTarnelStateTitleParkRequested;
    if (m_pTarnel == nullptr)
        return;
    // Loads that lead to a running park set the game speed to 0 before the request; the editor
    // requests leave the speed alone.
    m_pTarnel->SetGameSpeed(0);
    m_pTarnel->RequestTitlePark();
}

void GameManager::StartScenario(const char* name, int location)
{
    m_Status.state = kTarnelStateScenarioLoading;
    if (m_pTarnel == nullptr)
        return;
    m_pTarnel->SetGameSpeed(0);
    m_pTarnel->RequestScenario(name, location);
}

void GameManager::LoadSavedPark(const char* name, int location)
{
    m_Status.state = kTarnelStateSavedParkLoading;
    if (m_pTarnel == nullptr)
        return;
    m_pTarnel->SetGameSpeed(0);
    m_pTarnel->RequestSavedPark(name, location);
}

void GameManager::LoadParkIntoEditor(const char* name, int location)
{
    // Shares its state with LoadSavedPark, so the status alone does not tell the two loads apart.
    m_Status.state = kTarnelStateSavedParkLoading;
    if (m_pTarnel != nullptr)
        m_pTarnel->RequestParkIntoEditor(name, location);
}

void GameManager::LoadLandscape(const char* name, int location)
{
    m_Status.state = kTarnelStateEditorFileLoading;
    if (m_pTarnel != nullptr)
        m_pTarnel->RequestEditorFile(name, location, false);
}

void GameManager::LoadWorkspace(const char* name, int location)
{
    m_Status.state = kTarnelStateEditorFileLoading;
    if (m_pTarnel != nullptr)
        m_pTarnel->RequestEditorFile(name, location, true);
}

void GameManager::SaveLandscapeMarked(const char* name)
{
    m_Status.state = kTarnelStateEditorFileSaving;
    // The name is a temporary string that lives only until this call returns, so RequestSave must
    // not keep the bare pointer. The same holds for the other saves that add an extension.
    if (m_pTarnel != nullptr)
        m_pTarnel->RequestSave(FileNameOf(name, ".sc6").c_str(), true, false);
}

void GameManager::SaveLandscape(const char* name)
{
    m_Status.state = kTarnelStateEditorFileSaving;
    if (m_pTarnel != nullptr)
        m_pTarnel->RequestSave(FileNameOf(name, ".sc6").c_str(), false, false);
}

void GameManager::SaveWorkspace(const char* name)
{
    m_Status.state = kTarnelStateEditorFileSaving;
    // The last argument is what sets a workspace save apart from a landscape save, along with the
    // ".rd6" ending.
    if (m_pTarnel != nullptr)
        m_pTarnel->RequestSave(FileNameOf(name, ".rd6").c_str(), false, true);
}

void GameManager::SavePark(const char* name)
{
    m_Status.state = kTarnelStateParkSaving;
    if (m_pTarnel != nullptr)
        m_pTarnel->RequestParkSave(FileNameOf(name, ".sv6").c_str());
}

void GameManager::SaveParkTo(const char* fileName, int location)
{
    m_Status.state = kTarnelStateParkSaving;
    // Takes the full file name with its extension and the folder, while SavePark adds ".sv6"
    // itself and names no folder.
    if (m_pTarnel != nullptr)
        m_pTarnel->Request(kTarnelModeSavePark, kTarnelModeParkGame, fileName, location);
}

void GameManager::ContinueCurrentPark()
{
    // No request state of its own: the next frame enters the park game.
    if (m_pTarnel != nullptr)
        m_pTarnel->Request(kTarnelModeParkGame, kTarnelModeParkGame, nullptr, 0);
}

void GameManager::StartEditor()
{
    m_Status.state = kTarnelStateEditorPreparing;
    if (m_pTarnel != nullptr)
        m_pTarnel->RequestScenarioEditor(nullptr, 0);
}

void GameManager::ResumeEditor(const char* name, int location)
{
    m_Status.state = kTarnelStateEditorPreparing;
    // The same request as StartEditor makes, but with a file to resume from; a null name there
    // means a fresh start.
    if (m_pTarnel != nullptr)
        m_pTarnel->RequestScenarioEditor(name, location);
}

void GameManager::StartWorkspace()
{
    m_Status.state = kTarnelStateEditorPreparing;
    if (m_pTarnel != nullptr)
        m_pTarnel->RequestWorkspace(nullptr, 0);
}

void GameManager::ResumeWorkspace(const char* name, int location)
{
    m_Status.state = kTarnelStateEditorPreparing;
    if (m_pTarnel != nullptr)
        m_pTarnel->RequestWorkspace(name, location);
}

void GameManager::StartThirdEditor()
{
    m_Status.state = kTarnelStateEditorPreparing;
    if (m_pTarnel != nullptr)
        m_pTarnel->RequestThirdEditor();
}

void GameManager::StartWorkspaceVariant()
{
    m_Status.state = kTarnelStateEditorPreparing;
    if (m_pTarnel != nullptr)
        m_pTarnel->RequestWorkspaceVariant();
}

// Closes a load or save that has ended. It returns false and does nothing in other states, so a
// screen can call it each frame until it gets true.
bool GameManager::FinishFileOperation()
{
    // A failed save leaves the park as it was: the HUD may return to it too.
    if (m_Status.state != kTarnelStateLoadDone && m_Status.state != kTarnelStateSaveDone &&
        m_Status.state != kTarnelStateSaveFailed)
        return false;
    if (m_pTarnel != nullptr)
        m_pTarnel->FinishRequest();
    return true;
}

bool GameManager::IsTitleParkLoad() const
{
    // Asks the interface for its mode and not m_Status, whose state does not say which kind of
    // load is running.
    return m_pTarnel != nullptr && m_pTarnel->GetMode() == kTarnelModeLoadTitlePark;
}

// ---- Input mode ---------------------------------------------------------------------------

void GameManager::SetTool(FacadeTool tool, bool on)
{
    // The tool is used directly as an index, so it must be below kFacadeToolCount.
    m_abTools[tool] = on;
    // Switching a tool on never clears the view options; switching one off does so only when no
    // other tool is left on.
    UpdateInputMode(!on);
}

// Works the mode out afresh from all the flags, so several tools may be on at once and turning one
// off falls back to the next.
uint16_t GameManager::UpdateInputMode(bool clearWhenIdle)
{
    uint16_t mode = kInputModeNone;
    for (int tool = 0; tool < kFacadeToolCount; ++tool) {
        if (m_abTools[tool]) {
            // The first flag that is set wins. With scenery placement (2) and land rights (8) both
            // on, the mode is kInputModeTool; once scenery goes off it becomes
            // kInputModeLandRights.
            mode = kToolInputModes[tool];
            break;
        }
    }
    if (m_pTarnel != nullptr) {
        // The view flag mask is reset on each change, before the new mode is set, so that a mask
        // set for the previous tool does not carry over.
        m_pTarnel->SetViewFlagMask(0);
        m_pTarnel->SetInputMode(mode);
        if (mode == kInputModeNone && clearWhenIdle)
            m_pTarnel->ClearViewOptions();
    }
    // The mode is returned even without an interface, when nothing could be told of it.
    return mode;
}
