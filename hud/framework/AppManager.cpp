// The application manager: made once after launch, it makes the game
// manager and the HUD manager (which makes the sound manager), registers with the engine,
// runs the facade's frame and turns the states the facade reports into the
// next step of start-up.
#include "hud/framework/AppManager.h"

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/hud_bridge.h"
#include "gui/GUIManager.h"
#include "hud/facade/GameGUIFacade.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/IHudManager.h"

// Joins the engine, the game manager and an optional HUD. Each frame Update advances the game,
// then reads the state it left to let the HUD react, carry start-up on or close a finished file
// operation; Draw paints the game, then the HUD's overlay. Life-cycle events pause, quick-save and
// suspend on the way out and resume on the way back. The HUD pointer may be null from the start or
// become null after a frame in which the HUD ends, so its users test it first.
AppManager* g_pAppManager = nullptr;

namespace {
constexpr float kGUITextScale = 0.5f;

// The core's language number by the engine's index 2-8: American English,
// British English, French, Italian, German, Spanish, Dutch.
constexpr uint8_t kCoreLanguageOfEngine[] = {1, 0, 2, 5, 3, 4, 6};
// Turns the engine's language index into a table index: engine 5 gives 5 - 2 = 3, whose entry is
// 5, the core's number for Italian.
constexpr int kEngineLanguageFirst = 2;
constexpr uint8_t kNoLanguage = 255;
} // namespace

uint8_t AppLanguageFromEngine(int engineLanguage)
{
    const int index = engineLanguage - kEngineLanguageFirst;
    if (index < 0 || index >= static_cast<int>(sizeof kCoreLanguageOfEngine))
        return kNoLanguage;
    return kCoreLanguageOfEngine[index];
}

AppManager::AppManager(const AppManagerConfig& config) : m_Config(config)
{
    if (g_pEngine != nullptr)
        g_pEngine->CloudSetEnabled(false);
    g_pAppManager = this;
    GameManager::Create();
    HudBridgeCreate();
    m_pGUIFacade = std::make_unique<GameGUIFacade>();
    if (g_pEngine != nullptr)
        if (auto* gui = dynamic_cast<GUIManager*>(g_pEngine->GetGUIManager()))
            gui->SetTextScale(kGUITextScale);
    CreateHudManager();
    // With no engine the language falls back to index 2, which the table maps to 1, American
    // English.
    const int language = g_pEngine != nullptr ? g_pEngine->GetLanguage() : kEngineLanguageFirst;
    g_pGameManager->Init(AppLanguageFromEngine(language));
    if (m_pHudManager != nullptr)
        m_pHudManager->OnKeyMapLoaded();
    // Registration comes last: once the engine knows this object it may call Update and Draw, and
    // both use the game manager without a null test.
    if (g_pEngine != nullptr) {
        g_pEngine->SetExternalGfxContextHandler(this);
        g_pEngine->SetExternalSystemHandler(this);
        g_pEngine->AddExternalUpdate(this);
        g_pEngine->AddExternalDraw(this, 0);
    }
}

AppManager::~AppManager()
{
    // The engine lets go of this object before the managers its callbacks use are deleted. The
    // graphics handler is cleared only while it is still this object.
    if (g_pEngine != nullptr) {
        g_pEngine->RemoveExternalDraw(this);
        g_pEngine->RemoveExternalUpdate(this);
        if (g_pEngine->GetGfxContextHandler() == this)
            g_pEngine->ClearExternalGfxContextHandler();
        g_pEngine->ClearExternalSystemHandler();
    }
    delete m_pHudManager;
    m_pHudManager = nullptr;
    m_pGUIFacade.reset();
    // The game manager lives as long as the application does.
    delete g_pGameManager;
    if (g_pAppManager == this)
        g_pAppManager = nullptr;
}

void AppManager::CreateHudManager()
{
    if (m_pHudManager != nullptr) {
        delete m_pHudManager;
        m_pHudManager = nullptr;
        return;
    }
    if (m_Config.createHud != nullptr)
        m_pHudManager = m_Config.createHud();
}

// ---- The frame ------------------------------------------------------------------------------

void AppManager::Update(float dt)
{
    // While the HUD has its optional object, that object takes the whole frame: the game does not
    // advance, its state is not read and the HUD's own Update does not run.
    if (m_pHudManager != nullptr && m_pHudManager->HasOptionalObject()) {
        m_pHudManager->UpdateOptionalObject(dt);
        return;
    }
    g_pGameManager->Update(dt);
    const int state = g_pGameManager->GetStatus()->state;
    // The order matters: the request is chosen before the HUD hears of the state and started only
    // afterwards. A configured startup callback replaces both the choice and the start.
    if (state == kTarnelStateStartupDone) {
        if (m_pHudManager != nullptr)
            m_pHudManager->SetBusyScreenSaving(0);
        if (m_Config.startup == nullptr)
            g_pGameManager->ChooseStartupRequest();
        if (m_pHudManager != nullptr)
            m_pHudManager->OnStartupState();
        if (m_Config.startup != nullptr)
            m_Config.startup(m_Config.startupContext);
        else
            StartRequest();
    } else if (state >= kTarnelStateTitleParkRequested) {
        // Running states, 3 to 8, match neither branch and need nothing here. From 9 up the HUD is
        // told on every frame the state lasts.
        if (m_pHudManager != nullptr)
            m_pHudManager->OnStartupState();
        // Without a HUD to see the end of a load or save, it ends here.
        else if (state == kTarnelStateLoadDone || state == kTarnelStateSaveDone || state == kTarnelStateSaveFailed)
            g_pGameManager->FinishFileOperation();
    }
    UpdateHudLifetime(dt);
}

void AppManager::StartRequest()
{
    const StartupRequest& request = *g_pGameManager->GetStartupRequest();
    // A quick save coming back shows the HUD's busy screen while it loads.
    const bool quickSave = request.type >= kStartupQuickSavePark && request.type <= kStartupBackgroundSaveWorkspace;
    // The range test above counts on the enum's order: a request type added between its two ends
    // would bring up the busy screen too.
    if (quickSave && m_pHudManager != nullptr)
        m_pHudManager->SetBusyScreenSaving(1);
    switch (request.type) {
    case kStartupTitlePark: g_pGameManager->StartTitlePark(); break;
    case kStartupScenario: g_pGameManager->StartScenario(request.fileName, request.location); break;
    case kStartupSavedPark:
    case kStartupQuickSavePark:
    case kStartupBackgroundSavePark: g_pGameManager->LoadSavedPark(request.fileName, request.location); break;
    case kStartupQuickSaveEditor:
    case kStartupBackgroundSaveEditor: g_pGameManager->ResumeEditor(request.fileName, request.location); break;
    case kStartupQuickSaveWorkspace:
    case kStartupBackgroundSaveWorkspace: g_pGameManager->ResumeWorkspace(request.fileName, request.location); break;
    default: DebugLog("Unknown startup state"); break;
    }
}

void AppManager::UpdateHudLifetime(float dt)
{
    // A non-zero result ends the HUD. It is deleted only after its Update has returned, and the
    // pointer is cleared so that later events skip it.
    if (m_pHudManager != nullptr && m_pHudManager->Update(dt) != 0) {
        delete m_pHudManager;
        m_pHudManager = nullptr;
    }
}

void AppManager::Draw(int /*worldLayer*/)
{
    // The flag stops only the game's drawing; the HUD's overlay is still drawn.
    if (m_bDrawEnabled)
        g_pGameManager->Draw();
    if (m_pHudManager != nullptr)
        m_pHudManager->DrawWorldOverlay();
}

// ---- Events and life cycle ----------------------------------------------------------------

void AppManager::OnSystemEvent18(int value) { g_pGameManager->OnSystemEvent18(value); }

void AppManager::OnSystemEvent19() { g_pGameManager->ResumePresenter(); }

void* AppManager::OnSystemEvent24(int a, int b, int c)
{
    return m_pHudManager != nullptr ? m_pHudManager->OnSystemEvent24(a, b, c) : nullptr;
}

void AppManager::OnBecomeActive()
{
    OnEnterForeground();
    OnBecomeActiveStep();
}

void AppManager::OnEnterBackground()
{
    // The resign step goes first, so the quick save is made before the second step pauses the
    // engine.
    OnWillResignActive();
    OnEnterBackgroundStep();
}

void AppManager::OnMailResult(int failed)
{
    if (m_pHudManager != nullptr)
        m_pHudManager->OnMailResult(failed);
}

void AppManager::OnImageSaved(int failed)
{
    if (m_pHudManager != nullptr)
        m_pHudManager->OnImageSaved(failed);
}

void AppManager::OnFileImported()
{
    if (m_pHudManager != nullptr)
        m_pHudManager->OnFileImported();
}

void AppManager::OnEnterForeground()
{
    if (m_pHudManager != nullptr)
        m_pHudManager->OnForegroundHook();
    g_pGameManager->ResumePresenterOnce();
}

void AppManager::OnBecomeActiveStep()
{
    if (m_pHudManager != nullptr)
        m_pHudManager->OnResumeHook();
    // The engine resumes only what going into the background paused: the
    // first activation at the start, and one after a resign without the
    // background, found nothing paused.
    if (g_pEngine != nullptr && m_bEnginePaused)
        g_pEngine->OnResume();
    m_bEnginePaused = false;
    g_pGameManager->OnBecomeActive();
    // The pause state is restored last, after the engine and the game manager have resumed; this
    // is the counterpart of PauseGameForMenu in OnWillResignActive.
    if (m_pHudManager != nullptr)
        m_pHudManager->RestoreGamePause();
}

void AppManager::OnWillResignActive()
{
    DebugLog("Appmanager - OnWillResignActive");
    if (m_pHudManager != nullptr)
        m_pHudManager->PauseGameForMenu();
    g_pGameManager->QuickSaveOnResign();
    if (m_pHudManager != nullptr)
        m_pHudManager->SuspendMixer();
}

void AppManager::OnEnterBackgroundStep()
{
    if (m_pHudManager != nullptr)
        m_pHudManager->OnBackgroundHook();
    g_pGameManager->OnEnterBackground();
    // The flag keeps pause and resume in pairs: two background events in a row pause the engine
    // once, and the next activation resumes it once.
    if (g_pEngine != nullptr && !m_bEnginePaused) {
        g_pEngine->OnPause();
        m_bEnginePaused = true;
    }
}
