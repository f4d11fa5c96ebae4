// The application's top object and the engine's system and graphics-context
// handler. The platform makes one after launch and hands it the life-cycle
// events. It makes the game manager (and through it the core interface
// object) and the HUD manager (which makes the sound manager), runs the facade's frame,
// and turns the state the facade reports into the next step of start-up:
// what to start (the title park, a quick save, a scenario, a saved park, an
// editor) and telling the HUD.
#pragma once

#include <cstdint>
#include <memory>

#include "Shared/BrannicEngine2/IExternalObject.h"

class GameGUIFacade;
class IHudManager;

// The core's language number for the engine's language index (2-8); 255 for
// any other index.
uint8_t AppLanguageFromEngine(int engineLanguage);

// How the application is made: a HUD manager (and with it the sound
// manager) is made only where one can be, in a window run (the HUD framework
// supplies the factory); a headless run is silent.
struct AppManagerConfig {
    // Makes the HUD manager; null leaves the application without a HUD.
    IHudManager* (*createHud)() = nullptr;
    // What starts once the start-up has finished, in place of the choice
    // among the quick saves and the title park (the park named on the
    // command line); null: the choice.
    void (*startup)(void* context) = nullptr;
    void* startupContext = nullptr;
};

class AppManager : public IExternalObject {
public:
    explicit AppManager(const AppManagerConfig& config = {});
    ~AppManager() override;

    void OnUpdate(float dt) override { Update(dt); }
    void OnDraw(int worldLayer) override { Draw(worldLayer); }
    bool AcceptsEvent(int type) override { return type == 4 || type == 8; }
    void OnSystemEvent17() override {}
    void OnSystemEvent18(int value) override;
    void OnSystemEvent19() override;
    void OnDataLoaded(DataBase* /*data*/) override {}
    void* OnSystemEvent24(int a, int b, int c) override;
    void OnBecomeActive() override;
    void OnEnterBackground() override;
    void OnMailResult(int failed) override;
    void OnImageSaved(int failed) override;
    void Reserved29() override {}
    void Reserved39() override {}

    void Update(float dt);
    void Draw(int worldLayer = 0);
    void SetDrawEnabled(bool on) { m_bDrawEnabled = on; }
    bool IsDrawEnabled() const { return m_bDrawEnabled; }
    void OnFileImported();
    // Life-cycle steps; each does nothing of the HUD's while there is none.
    void OnEnterForeground();
    void OnBecomeActiveStep();
    void OnWillResignActive();
    void OnEnterBackgroundStep();

    IHudManager* GetHudManager() const { return m_pHudManager; }

    // Starts what the start-up request record names (a quick save, a
    // scenario, a saved park, an editor, or the title park).
    void StartRequest();

private:
    void CreateHudManager();
    void UpdateHudLifetime(float dt);

    IHudManager* m_pHudManager = nullptr;   // owned
    bool m_bDrawEnabled = true;
    bool m_bEnginePaused = false;           // the background paused the engine; coming back resumes it
    AppManagerConfig m_Config;
    std::unique_ptr<GameGUIFacade> m_pGUIFacade;   // the toolkit's way to the game
};

extern AppManager* g_pAppManager;
