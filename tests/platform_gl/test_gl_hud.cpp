// The HUD drawn by GL on Mesa's software renderer and compared pixel by
// pixel with the pictures in tests/platform_gl/golden/ (written anew with
// QUARNBY_UPDATE_GOLDEN=1): a draggable window frame with its title, the
// warning bubble and the debug panel, each built by the HUD framework from
// the built interface data, over a plain background.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/framework/HudTemplates.h"
#include "platform/linux/GLUtils.h"
#include "tests/audio/recording_kit.h"
#include "tests/hud/fake_game_manager.h"
#include "tests/platform_gl/gl_fixture.h"
#include "tests/platform_gl/golden_picture.h"

namespace {
constexpr int kWidth = 480;
constexpr int kHeight = 320;

class HudPixels : public HeadlessGLTest {
protected:
    HudPixels() : HeadlessGLTest(kWidth, kHeight, "hud-gl") {}

    void SetUp() override
    {
        HeadlessGLTest::SetUp();
        if (HasFatalFailure())
            return;
        m_pSound = std::make_unique<SoundManager>(std::make_unique<RecordingKit>());
        m_pGame = std::make_unique<FakeGameManager>();
        m_pHud = std::make_unique<HudManager>();
        g_pHudResourceManager->OnSystemEvent(2);   // the start-up's busy screen goes
    }
    void TearDown() override
    {
        m_pHud.reset();
        m_pGame.reset();
        m_pSound.reset();
        HeadlessGLTest::TearDown();
    }

    // Frames of the HUD and the GUI (the fades run their course), then one drawn.
    std::vector<uint8_t> Draw()
    {
        for (int i = 0; i < 4; ++i) {
            m_pHud->Update(0.25f);
            m_pEngine->Update(0.25f);
        }
        m_pEngine->DrawFrame();
        return GLUtilsReadPixels(kWidth, kHeight);
    }

    std::unique_ptr<SoundManager> m_pSound;
    std::unique_ptr<FakeGameManager> m_pGame;
    std::unique_ptr<HudManager> m_pHud;
};
} // namespace

TEST_F(HudPixels, AWindowAWarningAndTheDebugPanel)
{
    HudWindowParts parts;
    ASSERT_NE(g_pHudTemplates->CreateWindowFrame(parts, 5, kPlaceCentre, false, false, true, true, 180.0f, 110.0f),
              nullptr);
    g_pHudTemplates->FitTitleText(g_pHudResourceManager->GetMLTString("HUD_OPTIONS_TITLE_GAME"),
                                  parts.Get(kWindowTitleText), 180.0f);
    m_pHud->SetLastTouchPosition({130.0f, 40.0f});
    m_pHud->ShowWarning(g_pHudResourceManager->GetMLTString("HUD_ERROR_NOTENOUGHCASH"), 2.0f);
    m_pHud->OnKeyDown(kKeyDebugPanel, 0);
    m_pHud->SetDebugValue(0, 0x2A);
    m_pHud->SetDebugValue(1, -1);
    ExpectGoldenPicture(*m_pEngine, "hud-gl", "hud_window_warning_debug", Draw(), kWidth, kHeight);
}
