// The HUD manager: its parts, the frame, the facade's states, the HUD
// switching, the input order and the relayout. Its services are in
// HudManagerServices.cpp.
//
// Sections: construction; HUD switching; the frame; the facade's states and
// deferred events; input; relayout.
#include "hud/framework/HudManager.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIManager.h"
#include "gui/GUIRegistry.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/Hud3DView.h"
#include "hud/huds/HudCloudManager.h"
#include "hud/huds/HudEditor.h"
#include "hud/huds/HudFrontend.h"
#include "hud/huds/HudGame.h"
#include "hud/huds/HudHelp.h"
#include "hud/huds/HudImportFile.h"
#include "hud/huds/HudSocialManager.h"

HudManager* g_pHudManager = nullptr;

namespace {
constexpr float kUIScaleStep = 0.1f;
constexpr float kUIScaleMin = 2.0f;
constexpr float kUIScaleMax = 4.0f;

// A desktop window's UI scale is a factor on its fitted interface (BEConfig.h);
// elsewhere the scale keys keep to their own bounds.
float ClampUIScale(int deviceType, float scale)
{
    if (deviceType == kDeviceDesktopWindow)
        return std::clamp(scale, kDesktopUIScaleMin, kDesktopUIScaleMax);
    return std::clamp(scale, kUIScaleMin, kUIScaleMax);
}
constexpr int kTouchCountForPress = 2;     // a press is timed with two or more touches down


// Screens that cannot be laid out again after a resize: closed and made anew.
struct RebuildRow {
    int type;
    bool withArgument;     // CreateWithArg: 0, or the scenario selection's own selection
};
constexpr RebuildRow kRebuildOnResize[] = {
    {kLayoutOptions, false},                  // 7
    {kLayoutLoadGame, true},                  // 18, argument 0
    {kLayoutExportFile, false},               // 21
    {kLayoutLoadScenarioProgression, true},   // 15, its mode
    {kLayoutEditorLoad, false},               // 58
    {kLayoutEditorLoadLandscape, false},      // 55
};

// A part made anew: the old one goes first (its global pointer is the new one's).
template <typename T> void Remake(std::unique_ptr<T>& part)
{
    part.reset();
    part = std::make_unique<T>();
}

template <typename T> bool UpdatePart(std::unique_ptr<T>& part, float dt)
{
    if (part != nullptr && part->Update(dt)) {
        part.reset();
        return true;
    }
    return false;
}
} // namespace

// Construction ------------------------------------------------------------------------

IHudManager* HudManagerCreate()
{
    return new HudManager();
}

HudManager::HudManager()
{
    g_pHudManager = this;
    if (GUIManager* gui = GUIManager::FromEngine())
        GUIRegisterHudClasses(*gui);
    if (g_pEngine != nullptr) {
        g_pEngine->GetWindowSize(&m_LaidOut.width, &m_LaidOut.height);
        m_LaidOut.scale = g_pEngine->GetGUIScale();
        g_pEngine->SetExternalTouchHandler(this);
        g_pEngine->SetExternalUIHandler(this);
    }
    CreateSocialManager();
    CreateSoundManager();
    CreateEventManager();
    CreateResourceManager();
    CreateTemplates();
    CreateLayoutManager();
    CreateHelp();
    CreateImportFile();
    CreateCloudManager();
    m_pResourceManager->LoadResources();
    m_pResourceManager->StartUp();
}

HudManager::~HudManager()
{
    if (g_pEngine != nullptr) {
        g_pEngine->ClearExternalTouchHandler();
        g_pEngine->ClearExternalUIHandler();
    }
    m_pCloudManager.reset();
    m_pImportFile.reset();
    m_pModalObject.reset();
    m_pHudGame.reset();
    m_pHudFrontend.reset();
    m_pHudEditor.reset();
    m_pLayoutManager.reset();
    m_pDebugLayout = nullptr;
    m_pTemplates.reset();
    m_pHelp.reset();
    m_pResourceManager.reset();
    m_pEventManager.reset();
    m_pSoundManager.reset();
    m_pSocialManager.reset();
    if (g_pHudManager == this)
        g_pHudManager = nullptr;
}

void HudManager::CreateSoundManager()
{
    // A test may have made the sound manager over a kit of its own: then
    // the HUD uses that one.
    m_pSoundManager.reset();
    if (g_pSoundManager == nullptr)
        m_pSoundManager = std::make_unique<SoundManager>();
}

void HudManager::CreateEventManager()
{
    Remake(m_pEventManager);
}

void HudManager::CreateResourceManager()
{
    Remake(m_pResourceManager);
}

void HudManager::CreateTemplates()
{
    Remake(m_pTemplates);
}

void HudManager::CreateLayoutManager()
{
    m_pDebugLayout = nullptr;
    Remake(m_pLayoutManager);
}

void HudManager::CreateSocialManager()
{
    Remake(m_pSocialManager);
}

void HudManager::CreateCloudManager()
{
    Remake(m_pCloudManager);
}

void HudManager::CreateHelp()
{
    if (m_pHelp == nullptr)
        m_pHelp = std::make_unique<HudHelp>();
}

// HUD switching ------------------------------------------------------------------------------

void HudManager::ShowInGameHud()
{
    Remake(m_pHudGame);
}

void HudManager::ShowFrontend()
{
    Remake(m_pHudFrontend);
}

void HudManager::ShowEditorHud()
{
    Remake(m_pHudEditor);
}

void HudManager::DeleteHuds(bool game, bool frontend, bool editor)
{
    if (game)
        m_pHudGame.reset();
    if (frontend)
        m_pHudFrontend.reset();
    if (editor)
        m_pHudEditor.reset();
}

void HudManager::ReturnToFrontend()
{
    m_pResourceManager->ShowBusyScreen(true, 0);
    if (g_pGameManager != nullptr)
        g_pGameManager->StartTitlePark();
    if (m_pHudGame != nullptr)
        m_pHudGame.reset();
    else if (m_pHudEditor != nullptr)
        m_pHudEditor.reset();
    else
        return;
    ShowFrontend();
    RestartImportFile();
}

void HudManager::StartScenario(const char* name, int location)
{
    m_bShowParkInfoOnStart = true;
    m_pResourceManager->ShowBusyScreen(true, 0);
    if (g_pGameManager != nullptr)
        g_pGameManager->StartScenario(name, location);
    if (m_pHudFrontend != nullptr) {
        m_pHudFrontend.reset();
        ShowInGameHud();
    } else if (m_pHudGame != nullptr) {
        m_pHudGame->ClearRequest();
        m_pHudGame->ResetGameView();
    }
}

void HudManager::LoadSavedPark(const char* name, int location)
{
    m_bShowParkInfoOnStart = false;
    m_pResourceManager->ShowBusyScreen(true, 0);
    if (g_pGameManager != nullptr)
        g_pGameManager->LoadSavedPark(name, location);
    if (m_pHudFrontend != nullptr) {
        m_pHudFrontend.reset();
        ShowInGameHud();
    } else if (m_pHudGame != nullptr) {
        m_pHudGame->ClearRequest();
        m_pHudGame->ResetGameView();
    }
}

void HudManager::PlayCurrentPark()
{
    m_pHudFrontend.reset();
    if (m_pHudGame == nullptr)
        ShowInGameHud();
}

void HudManager::StartFromFrontend(bool startHint)
{
    m_pResourceManager->ShowBusyScreen(startHint, 0);
    if (m_pHudFrontend != nullptr) {
        m_pHudFrontend.reset();
        ShowEditorHud();
    }
}

void HudManager::StartEditorModeA()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->StartEditor();
    StartFromFrontend(true);
}

void HudManager::StartEditorModeB()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->StartWorkspace();
    StartFromFrontend(true);
}

void HudManager::StartEditorModeC()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->StartThirdEditor();
    StartFromFrontend(true);
}

void HudManager::StartEditorModeD()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->StartWorkspaceVariant();
    StartFromFrontend(false);
}

// The import of handed-over files -------------------------------------------------------------

void HudManager::CreateImportFile()
{
    m_pImportFile.reset();
    m_pImportFile.reset(HudImportFileCreate());
}

void HudManager::UpdateImportFile()
{
    if (m_pImportFile != nullptr)
        m_pImportFile->StartImport();
}

void HudManager::ResetImportFile()
{
    if (m_pImportFile != nullptr)
        m_pImportFile->DiscardWaiting();
}

void HudManager::RestartImportFile()
{
    if (m_bImportActive && m_pImportFile != nullptr)
        m_pImportFile->Reset();
}

// The frame ------------------------------------------------------------------------------------

int HudManager::Update(float dt)
{
    m_fFrameTime = dt;
    if (m_bPressHeld)
        m_fPressTime += dt;
    if (m_pResourceManager != nullptr)
        m_pResourceManager->UpdateBusyScreen(dt);
    UpdatePart(m_pHudGame, dt);
    UpdatePart(m_pHudFrontend, dt);
    UpdatePart(m_pHudEditor, dt);
    UpdatePart(m_pHelp, dt);
    if (m_pImportFile != nullptr)
        m_pImportFile->Update(dt);
    UpdateAutoSaveNotice();
    // Before the closed screens are deleted: a notice the player closed is seen closed.
    UpdateNotice();
    if (m_pLayoutManager != nullptr && m_pLayoutManager->Update(dt)) {
        m_pLayoutManager.reset();
        m_pDebugLayout = nullptr;
        m_pNoticeDialog = nullptr;
    }
    if (m_pEventManager != nullptr)
        m_pEventManager->Update();
    if (m_pSoundManager != nullptr)   // one the application made is updated by it
        m_pSoundManager->Update();
    UpdateCursorCountdown();
    return 0;
}

void HudManager::UpdateOptionalObject(float dt)
{
    UpdatePart(m_pModalObject, dt);
}

// The facade's states and deferred events ----------------------------------------------------------

void HudManager::OnStartupState()
{
    if (g_pGameManager == nullptr)
        return;
    const GameFrameStatus& status = *g_pGameManager->GetStatus();
    const StartupRequest& request = *g_pGameManager->GetStartupRequest();
    if (status.state != kTarnelStateScenarioLoadFailed && status.state != kTarnelStateSavedParkLoadFailed)
        m_bTitleParkFailureShown = false;   // a new request: its failure is told anew
    switch (status.state) {
    case kTarnelStateStartupDone:
        m_bImportActive = true;
        // The options are read now: the player's input style takes over
        // from the touch interface the HUD starts in (the desktop's default
        // is the pointer interface).
        SetPointerInterface(false);
        DeleteHuds(true, true, true);
        if (request.type == kStartupTitlePark) {
            ShowFrontend();
            // A quick save the choice refused: the player hears why once the title park runs.
            if (const LoadRefusal* refused = g_pGameManager->GetRefusedResume())
                KeepLoadRefusal(*refused);
        } else if (request.type <= kStartupBackgroundSavePark) {
            ShowInGameHud();
        } else if (request.type <= kStartupBackgroundSaveWorkspace) {
            ShowEditorHud();
        } else {
            DebugLog("Unknown startup state");
        }
        break;
    case kTarnelStateLoadDone:
        if (m_bLoadError) {
            ShowFrontend();
            // Ours: a load that failed midway for another reason than a
            // missing object says the file could not be opened, and why,
            // rather than naming its reason as a missing object.
            int code = m_LoadError.result;
            const bool object = m_LoadError.errorDetail == kTarnelDetailMissingObject ||
                                m_LoadError.errorDetail == kTarnelDetailMissingObjectGame;
            if (code == kTarnelResultLoadFailed && !object)
                code = kTarnelResultLoadNotStarted;
            else if (code == kTarnelResultParkLoadFailed && !object)
                code = kTarnelResultParkNotStarted;
            char text[kHudTextBufferSize];
            GetLoadSaveErrorText(text, sizeof text, code, m_LoadError.errorText);
            ShowDialog(text);
        }
        if (m_pEventManager != nullptr)
            m_pEventManager->PushSystemEvent(kSystemEventBackToFrontend);
        m_bLoadError = false;
        if (m_pHudEditor != nullptr)
            m_pHudEditor->OnLoadFinished();
        ResetPointerState();
        break;
    case kTarnelStateSaveDone:
        if (m_pLayoutManager != nullptr)
            m_pLayoutManager->SetAllInputEnabled(true);
        if (m_pEventManager != nullptr)
            m_pEventManager->PushSystemEvent(kSystemEventFileDone);
        if (m_pHudEditor != nullptr)
            m_pHudEditor->OnSaveFinished();
        break;
    case kTarnelStateSaveFailed: {
        // A save that failed ends like one that went well (the screens take
        // input again, the busy screen goes), and the player is told why;
        // the editor keeps the player where they were.
        char text[kHudTextBufferSize];
        GetLoadSaveErrorText(text, sizeof text, status.result, status.errorText);
        ShowDialog(text);
        if (m_pLayoutManager != nullptr)
            m_pLayoutManager->SetAllInputEnabled(true);
        if (m_pEventManager != nullptr)
            m_pEventManager->PushSystemEvent(kSystemEventFileDone);
        if (m_pHudEditor != nullptr)
            m_pHudEditor->OnSaveFailed();
        break;
    }
    case kTarnelStateScenarioLoadFailed:
    case kTarnelStateSavedParkLoadFailed:
        // Ours: the title park itself failing is told once and left there
        // (falling back to it again would fail again, for ever); the front
        // end stays, from which a scenario or a saved park may still start.
        if (g_pGameManager->IsTitleParkLoad()) {
            if (!m_bTitleParkFailureShown)
                ShowTitleParkFailure(status);
            m_bTitleParkFailureShown = true;
            break;
        }
        KeepLoadError(status);
        // The editor HUD goes too: the title park comes back under the front end.
        DeleteHuds(true, true, true);
        g_pGameManager->StartTitlePark();
        break;
    case kTarnelStateQuickSaveLoadFailed:
        // Ours: a quick save that failed to load is not loaded again (it
        // would fail again, for ever): the title park comes, and then the
        // reason, once, as after any failed load.
        KeepLoadError(status);
        {
            char reason[kHudTextBufferSize];
            GetLoadSaveErrorText(reason, sizeof reason, status.result, status.errorText);
            DebugLogWarning("HudManager: the quick save %s could not be resumed (%s); the title park starts",
                            request.fileName, reason);
        }
        *g_pGameManager->GetStartupRequest() = {};
        DeleteHuds(true, true, true);
        m_pResourceManager->SetBusyScreenSaving(false);
        g_pGameManager->StartTitlePark();
        break;
    default:
        break;
    }
}

void HudManager::KeepLoadRefusal(const LoadRefusal& refusal)
{
    // The record a failed load leaves: a missing object names it (the
    // results of a load that failed midway), any other reason is told as a
    // file that could not be opened.
    GameFrameStatus status = {};
    status.result = refusal.result;
    if (refusal.result == kTarnelResultParkLoadFailed)
        status.errorDetail = kTarnelDetailMissingObjectGame;
    else if (refusal.result == kTarnelResultLoadFailed)
        status.errorDetail = kTarnelDetailMissingObject;
    std::snprintf(status.errorText, sizeof status.errorText, "%s", refusal.reason);
    KeepLoadError(status);
}

void HudManager::KeepLoadError(const GameFrameStatus& status)
{
    m_bLoadError = true;
    m_LoadError.result = status.result;
    m_LoadError.startupError = status.startupError;
    m_LoadError.errorDetail = status.errorDetail;
    const size_t length = strnlen(status.errorText, sizeof m_LoadError.errorText - 1);
    std::memcpy(m_LoadError.errorText, status.errorText, length);
    m_LoadError.errorText[length] = '\0';
}

void HudManager::ShowTitleParkFailure(const GameFrameStatus& status)
{
    char reason[kHudTextBufferSize];
    GetLoadSaveErrorText(reason, sizeof reason, status.result, status.errorText);
    DebugLogWarning("HudManager: the title park could not be loaded: %s", reason);
    // What failed before (the park the title park was to replace) is told too.
    char before[kHudTextBufferSize] = {};
    if (m_bLoadError)
        GetLoadSaveErrorText(before, sizeof before, m_LoadError.result, m_LoadError.errorText);
    m_bLoadError = false;
    DeleteHuds(true, false, true);
    if (m_pHudFrontend == nullptr)
        ShowFrontend();
    if (m_pResourceManager != nullptr)
        m_pResourceManager->OnSystemEvent(kSystemEventFileDone);
    char text[3 * kHudTextBufferSize];
    std::snprintf(text, sizeof text, "%s%s%s %s", before, before[0] != '\0' ? "\n" : "",
                  m_pResourceManager != nullptr ? m_pResourceManager->GetMLTString("HUD_ERROR_LOADSAVE_TITLEPARK") : "",
                  reason);
    ShowDialog(text);
}

void HudManager::OnSystemEvent(int type)
{
    if (type == kSystemEventFileDone) {
        if (g_pGameManager != nullptr)
            g_pGameManager->FinishFileOperation();
    } else if (type == kSystemEventBackToFrontend) {
        if (g_pGameManager != nullptr)
            g_pGameManager->FinishFileOperation();
        if (m_pHudFrontend != nullptr)
            m_pHudFrontend->ResetTitle();
        if (m_pHudGame != nullptr)
            m_pHudGame->ResetGameView();
        if (m_pLayoutManager != nullptr)
            m_pLayoutManager->SetAllInputEnabled(true);
    }
    if (m_pResourceManager != nullptr)
        m_pResourceManager->OnSystemEvent(type);
}

void HudManager::DispatchLayoutEvent(int type, const char* name, const char* text)
{
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->BroadcastTextResult(type, name, text);
}

void* HudManager::OnSystemEvent24(int a, int b, int c)
{
    return m_pModalObject != nullptr ? m_pModalObject->OnSystemEvent24(a, b, c) : nullptr;
}

void HudManager::OnResumeHook()
{
    if (g_pSoundManager != nullptr)
        g_pSoundManager->ResumeMixer();
    RestartImportFile();
}

void HudManager::SuspendMixer()
{
    if (g_pSoundManager != nullptr)
        g_pSoundManager->SuspendMixer();
}

void HudManager::SetBusyScreenSaving(int caption)
{
    if (m_pResourceManager != nullptr)
        m_pResourceManager->SetBusyScreenSaving(caption != 0);
}

// Input ----------------------------------------------------------------------------------------------

template <typename Call> void HudManager::ForEachHudObject(bool withHelp, Call call)
{
    // Each is looked at in its turn: input to one may change the others.
    if (m_pHudGame != nullptr)
        call(*m_pHudGame);
    if (m_pHudFrontend != nullptr)
        call(*m_pHudFrontend);
    if (m_pHudEditor != nullptr)
        call(*m_pHudEditor);
    if (withHelp && m_pHelp != nullptr)
        call(*m_pHelp);
}

void HudManager::OnTouchBegan(int slot, const Vector2& position)
{
    m_vLastTouch = position;
    if (m_pHudGame != nullptr)
        m_pHudGame->NoteTouchBegan();
    const bool onScreen = m_pLayoutManager != nullptr && m_pLayoutManager->IsPointOverLayout(position);
    if (!onScreen) {
        if (g_pEngine != nullptr && g_pEngine->TouchGetCount() >= kTouchCountForPress) {
            m_bPressHeld = true;
            m_fPressTime = 0.0f;
        }
        ForEachHudObject(true, [&](IExternalObject& part) { part.OnTouchBegan(slot, position); });
    }
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->OnTouchBegan(slot, position);
}

void HudManager::OnTouchMoved(int slot, const Vector2& from, const Vector2& to)
{
    m_vLastTouch = to;
    if (IsDragDistanceExceeded(from, to)) {
        m_bPressHeld = false;
        m_fPressTime = 0.0f;
    }
    ForEachHudObject(true, [&](IExternalObject& part) { part.OnTouchMoved(slot, from, to); });
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->OnTouchMoved(slot, from, to);
}

void HudManager::OnTouchEnded(int slot, const Vector2& position)
{
    m_vLastTouch = position;
    m_bPressHeld = false;
    m_fPressTime = 0.0f;
    ForEachHudObject(true, [&](IExternalObject& part) { part.OnTouchEnded(slot, position); });
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->OnTouchEnded(slot, position);
}

void HudManager::OnKeyDown(int key, int extra)
{
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->OnKeyDown(key, extra);
    ForEachHudObject(false, [&](IExternalObject& part) { part.OnKeyDown(key, extra); });
    if (g_pEngine == nullptr)
        return;
    if (IsShortcutPressed(key, kShortcutWindowed)) {
        PlayKeySound();
        g_pEngine->SetWindowed(!g_pEngine->GetConfig()->bWindowed);
    }
    const bool smaller = IsShortcutPressed(key, kShortcutUIScaleDown);
    const bool larger = IsShortcutPressed(key, kShortcutUIScaleUp);
    if (smaller || larger) {
        const BEConfig& config = *g_pEngine->GetConfig();
        const float scale = config.fUIScale + (larger ? kUIScaleStep : -kUIScaleStep);
        g_pEngine->SetUIScale(ClampUIScale(config.iDeviceType, scale));
        int width = 0;
        int height = 0;
        g_pEngine->GetWindowSize(&width, &height);
        OnResize(width, height);
        PlayKeySound();
    }
    if (key == kKeyDebugPanel && AreShortcutsEnabled())
        ToggleDebugPanel();
    // The achievements' key shows them, and hides them again.
    if (key == kKeyAchievements && AreShortcutsEnabled() && g_pEngine != nullptr) {
        if (g_pEngine->SocialIsDashboardLaunched())
            g_pEngine->SocialCloseDashboard();
        else
            g_pEngine->SocialLaunchAchievements();
    }
}

void HudManager::OnKeyUp(int key, int extra)
{
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->OnKeyUp(key, extra);
    ForEachHudObject(false, [&](IExternalObject& part) { part.OnKeyUp(key, extra); });
}

void HudManager::OnScrollWheel(float dx, float dy)
{
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->OnScrollWheel(dx, dy);
    ForEachHudObject(false, [&](IExternalObject& part) { part.OnScrollWheel(dx, dy); });
}

void HudManager::OnSecondaryButtonDown()
{
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->OnSecondaryButtonDown();
    ForEachHudObject(false, [&](IExternalObject& part) { part.OnSecondaryButtonDown(); });
}

void HudManager::OnSecondaryButtonUp()
{
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->OnSecondaryButtonUp();
    ForEachHudObject(false, [&](IExternalObject& part) { part.OnSecondaryButtonUp(); });
}

void HudManager::OnGUIEvent(GUIObject* object, int eventType)
{
    ForEachHudObject(true, [&](IExternalObject& part) { part.OnGUIEvent(object, eventType); });
    if (m_pImportFile != nullptr)
        m_pImportFile->OnGUIEvent(object, eventType);
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->OnGUIEvent(object, eventType);
    if (m_pModalObject != nullptr)
        m_pModalObject->OnGUIEvent(object, eventType);
}

// Relayout --------------------------------------------------------------------------------------------

void HudManager::OnResize(int width, int height)
{
    if (GUIManager* gui = GUIManager::FromEngine())
        gui->InvalidateAll(true);
    // The park's view takes the new size too, or its picture is stretched over
    // the window and a click on the park lands off the pointer.
    if (g_pGameManager != nullptr)
        g_pGameManager->FitMainViewToScreen();
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->OnScreenResized();
    if (m_pResourceManager != nullptr)
        m_pResourceManager->FitBusyScreenToScreen();
    if (m_pImportFile != nullptr)
        m_pImportFile->OnScreenResized();
    if (m_pLayoutManager != nullptr) {
        for (const RebuildRow& row : kRebuildOnResize) {
            HudLayout* open = m_pLayoutManager->FindType(row.type);
            if (open == nullptr)
                continue;
            const int argument = open->GetLayoutArgument();
            open->CloseNow();
            if (row.withArgument)
                m_pLayoutManager->CreateWithArg(row.type, argument, false);
            else
                m_pLayoutManager->Create(row.type, false);
        }
    }
    m_iScreenWidth = width;
    m_iScreenHeight = height;
    m_LaidOut = {width, height, HudGUIScale()};
    m_bResized = true;
}
