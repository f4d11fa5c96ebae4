// The HUD's test bench: a headless engine with the real GUI manager that
// reads the built data folder (textures, the HUD's text table and object
// animations), a sound manager over a recording audio kit, a fake
// facade, and the HUD manager updated each frame as the application manager
// does. Input comes in through the engine's touch
// slots and the HUD manager's key, wheel and button operations; time is the
// dt each frame is given.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../audio/recording_kit.h"
#include "../engine/log_capture.h"
#include "Shared/BrannicEngine2/BEDataLoader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "fake_game_manager.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"

inline BEConfig HudTestConfig(int width = 480, int height = 320, float contentScale = 1.0f)
{
    BEConfig config;
    config.iDeviceType = 1;
    config.fContentScale = contentScale;
    config.iScreenWidth = width;
    config.iScreenHeight = height;
    config.iGUILayerCount = 20;
    config.iGUISlotsPerLayer = 512;
    config.fUIScale = 2.0f;
    return config;
}

class HudTestEngine : public BrannicEngine {
public:
    explicit HudTestEngine(const BEConfig& config) : BrannicEngine(&config), m_Loader(*this) { Initialise(); }
    ~HudTestEngine() override
    {
        m_Loader.Stop();
        Shutdown();
    }

    std::string GetAppVersion() override { return "1.0.0"; }
    std::string GetResourcePath(const char* name, const char* extension) override
    {
        return std::string(QUARNBY_DATA_DIR) + "/" + name + "." + extension;
    }
    std::string GetDocumentPath() override { return std::string(QUARNBY_TEST_TMP) + "/hud-docs/"; }
    std::string GetSavePath() override { return GetDocumentPath(); }
    std::string GetDeviceID() override { return "HUDTEST"; }
    bool SaveImageToPhotos(const uint8_t*, int, int, int) override { return false; }
    DataTexture* DataLoadTexture(const char* path, int width, int height, bool variants, int format) override
    {
        return m_Loader.LoadTexture(path, width, height, variants, format);
    }
    DataObjectAnimSet* DataLoadObjectAnimSet(const char* path) override { return m_Loader.LoadObjectAnimSet(path); }
    bool IsKeyDown(int key) override { return keys.count(key) != 0; }
    void SetPointerMode(bool on) override { pointerModes.push_back(on); }
    void SetCursor(int cursor) override { cursors.push_back(cursor); }
    bool IsPointerHovering() override { return hovering; }
    // A mail the game sends: "subject|body|path|type".
    void OpenEmail(const char* subject, const char* body, const char* path, const char* type) override
    {
        mails.push_back(std::string(subject) + "|" + body + "|" + path + "|" + type);
    }
    void SetPointer(const Vector2& position) { m_vPointer = position; }
    // The game moves the pointer (a drag keeps it in the window).
    void SetPointerPosition(const Vector2& position) override { m_vPointer = position; }

    GUIManager* GUI() { return static_cast<GUIManager*>(GetGUIManager()); }

    std::set<int> keys;
    std::vector<bool> pointerModes;
    std::vector<int> cursors;
    std::vector<std::string> mails;
    bool hovering = false;

protected:
    IGUIManager* CreateGUIManager() override { return new GUIManager(); }

private:
    BEDataLoader m_Loader;
};

// Runs the HUD manager's update in the engine's frame, as the application
// manager does.
class HudFrameDriver : public IExternalObject {
public:
    void OnUpdate(float dt) override
    {
        if (g_pHudManager != nullptr)
            g_pHudManager->Update(dt);
    }
};

class HudTest : public testing::Test {
protected:
    void SetUp() override { MakeHud(HudTestConfig()); }
    void TearDown() override { DropHud(); }

    void MakeHud(const BEConfig& config)
    {
        DropHud();
        engine = std::make_unique<HudTestEngine>(config);
        auto recording = std::make_unique<RecordingKit>();
        kit = recording.get();
        sound = std::make_unique<SoundManager>(std::move(recording));
        game = std::make_unique<FakeGameManager>();
        hud = std::make_unique<HudManager>();
        engine->AddExternalUpdate(&driver);
    }
    void DropHud()
    {
        if (engine != nullptr)
            engine->RemoveExternalUpdate(&driver);
        hud.reset();
        game.reset();
        sound.reset();
        kit = nullptr;
        engine.reset();
    }

    HudLayoutManager& layouts() { return *hud->GetLayoutManager(); }
    // How often a screen not built yet was asked for; over every type when -1.
    int Asked(int type = -1)
    {
        if (type >= 0)
            return layouts().GetMissingAsked(type);
        int total = 0;
        for (int each = 0; each < kHudLayoutTypeCount; ++each)
            total += layouts().GetMissingAsked(each);
        return total;
    }
    // The screens of a type open and not closing.
    int OpenCount(int type)
    {
        int count = 0;
        for (int slot = 0; slot < kHudLayoutSlotCount; ++slot) {
            const HudLayout* layout = layouts().GetLayout(slot);
            count += layout != nullptr && layout->GetTypeId() == type && !layout->IsClosed() ? 1 : 0;
        }
        return count;
    }
    GUIManager& gui() { return *engine->GUI(); }
    // One frame of dt seconds: the HUD manager's update, then the GUI's.
    void Frame(float dt = 1.0f / 60.0f) { engine->Update(dt); }
    void Frames(int count, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }
    // A touch at a point (pixels, origin bottom left), held until Lift.
    int Touch(float x, float y)
    {
        const Vector2 at{x, y};
        return engine->TouchAddPosition(&at, -1);
    }
    void MoveTouch(int slot, float x, float y)
    {
        const Vector2 to{x, y};
        engine->TouchMovePosition(slot, &to);
    }
    void Lift(int slot) { engine->TouchRemovePosition(slot); }
    // A click: press, a frame, release, a frame.
    void Click(float x, float y)
    {
        const int slot = Touch(x, y);
        Frame();
        Lift(slot);
        Frame();
    }
    std::string Text(const char* key) { return g_pHudResourceManager->GetMLTString(key); }

    LogCapture log;
    HudFrameDriver driver;
    std::unique_ptr<HudTestEngine> engine;
    std::unique_ptr<SoundManager> sound;
    RecordingKit* kit = nullptr;
    std::unique_ptr<FakeGameManager> game;
    std::unique_ptr<HudManager> hud;
};
