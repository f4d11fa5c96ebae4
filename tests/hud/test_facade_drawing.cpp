// The facade's drawing: a view is repainted only where the park changed,
// and that picture is the one a whole repaint makes.
#include <gtest/gtest.h>

#include <vector>

#include "core/base/invalidate.h"
#include "draw/presenter.h"
#include "draw/viewport.h"
#include "tests/hud/facade_test_env.h"

namespace {
std::vector<uint8_t> ViewPixels(int view)
{
    const DrawTarget* target = g_pTarnelInterface->GetViewports()->GetDrawTargetInfo(view);
    const int32_t width = target->width >> target->zoomShift;
    const int32_t height = target->height >> target->zoomShift;
    std::vector<uint8_t> pixels;
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* line = target->pBits + row * (width + target->pitch);
        pixels.insert(pixels.end(), line, line + width);
    }
    return pixels;
}
} // namespace

using FacadeDrawing = FacadeRun;

// Walking guests, running trains and turning flat rides each repaint what
// they cover: every drawn frame equals a whole repaint.
TEST_F(FacadeDrawing, DrawnStripByStripTheViewMatchesAWholeRepaint)
{
    StartToTitlePark();
    g_pGameManager->SetGameSpeed(3);
    for (int round = 0; round < 4; ++round) {
        for (int frame = 0; frame < 100; ++frame) {
            Frame();
            m_app->Draw();
        }
        const std::vector<uint8_t> changed = ViewPixels(0);
        ViewRequestFullRedraw(0);
        m_app->Draw();
        const std::vector<uint8_t> whole = ViewPixels(0);
        size_t differing = 0;
        for (size_t i = 0; i < whole.size(); ++i)
            differing += whole[i] != changed[i] ? 1 : 0;
        EXPECT_EQ(differing, 0u) << "round " << round;
    }
}

// Outside the running modes the presenter shows its blank frame and nothing is drawn.
TEST_F(FacadeDrawing, LoadingShowsTheBlankFrame)
{
    StartToTitlePark();
    const uint32_t frames = g_pGameViewPresenter->GetFrameCount();
    m_app->Draw();
    EXPECT_EQ(g_pGameViewPresenter->GetFrameCount(), frames + 1);
    g_pGameManager->StartScenario("Quarnby Common.sea", CoreFolderGameData);
    Frame();
    ASSERT_EQ(Tarnel().GetMode(), kTarnelModeLoadScenario);
    m_app->Draw();
    EXPECT_EQ(g_pGameViewPresenter->GetFrameCount(), frames + 1);
}
