// Post-processing on Mesa's software renderer: the buffers, the chain's
// pictures, the light map, the warp mesh and the refraction frame.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/LinuxEAGLView.h"
#include "platform/linux/LinuxPostProcess.h"
#include "tests/engine/log_capture.h"
#include "tests/platform_gl/gl_fixture.h"

namespace {
using Pixel = std::array<uint8_t, 4>;

// Drives the engine through whole frames and judges them by single pixels read back. The 960 x 640
// passed to the base class is repeated in the full-screen quads and assumed by the read points, so
// these must change together.
class PostProcessGL : public HeadlessGLTest {
protected:
    PostProcessGL() : HeadlessGLTest(960, 640, "platform-gl-post") {}

    LinuxPostProcess& PP() { return View().GetPostProcess(); }
    // Reads from whichever framebuffer is bound, so the screen's must be bound first. GL counts y
    // from the bottom: (5, 635) is near the top left corner.
    Pixel ReadPixel(int x, int y)
    {
        Pixel pixel{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }
    // One frame whose scene is a full-screen quad of that colour.
    void SceneFrame(const float colour[4])
    {
        View().StartBGDraw();
        View().StartDraw();
        // With blending off the quad's colour is stored unmixed; blending is on again before the
        // composite runs.
        glDisable(GL_BLEND);
        // Corners in zigzag order, as a four-vertex triangle strip needs to cover the rectangle.
        const float quad[] = {0, 0, 960, 0, 0, 640, 960, 640};
        m_pEngine->DrawVertList(0, 4, quad, 2, nullptr, colour, nullptr, 0);
        glEnable(GL_BLEND);
        View().StartUIDraw();   // the composite
        // Binds the screen explicitly so that a following ReadPixel sees the composited result and
        // not an intermediate buffer.
        glBindFramebuffer(GL_FRAMEBUFFER, View().GetScreenFramebuffer());
    }
    // Allows 2 steps of 255 per channel for rounding in the shaders and buffers; alpha is not
    // compared.
    static bool Near(const Pixel& pixel, int r, int g, int b)
    {
        return std::abs(pixel[0] - r) <= 2 && std::abs(pixel[1] - g) <= 2 && std::abs(pixel[2] - b) <= 2;
    }
};

constexpr float kRed[4] = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
} // namespace

TEST_F(PostProcessGL, NothingExistsUntilTheEngineEnablesIt)
{
    EXPECT_FALSE(PP().Exists());
    m_pEngine->SetPPEffect(kPPMonochrome, true, nullptr);   // no lasting effect
    EXPECT_FALSE(PP().IsEffectOn(kPPMonochrome));
    m_pEngine->EnablePostProcessing(true);
    ASSERT_TRUE(PP().Exists());
    EXPECT_NE(m_pEngine->GetPostProcessTexture(0), 0u);
    EXPECT_NE(m_pEngine->GetPostProcessTexture(1), 0u);
    EXPECT_EQ(m_pEngine->GetPostProcessTexture(2), 0u);
    // The 960-pixel width is held in a 1024-wide buffer, the next power of two.
    EXPECT_EQ(PP().GetSizes().ppWidth, 1024);
    EXPECT_EQ(PP().GetSizes().fxHeight, 128);
    SceneFrame(kRed);   // no effect on: the scene is drawn straight to the screen
    EXPECT_TRUE(Near(ReadPixel(480, 320), 255, 0, 0));
    m_pEngine->EnablePostProcessing(false);
    EXPECT_FALSE(PP().Exists());
}

TEST_F(PostProcessGL, MonochromeAloneDrawsGreyStraightToTheScreen)
{
    m_pEngine->EnablePostProcessing(true);
    const PPMonochromeData grey{0.0f};
    m_pEngine->SetPPEffect(kPPMonochrome, true, &grey);
    SceneFrame(kRed);
    // Red's grey is 0.299 of full.
    EXPECT_TRUE(Near(ReadPixel(480, 320), 76, 76, 76));
    // A second point near a corner shows that the pass covers more than the middle of the screen.
    EXPECT_TRUE(Near(ReadPixel(5, 635), 76, 76, 76));
}

TEST_F(PostProcessGL, EveryEffectOfTheChainReachesTheScreen)
{
    m_pEngine->EnablePostProcessing(true);
    // Each setting leaves the red as it is or adds only blue, so a stage that lost the picture
    // would show in the centre pixel: 255, 0, 0 in, 255, 0, 255 out.
    const PPBloomData bloom{0.0f, 0.4f, 1};              // no bloom added
    const PPMonochromeData full{1.0f};                   // colour kept
    const PPColourModData blue{{0.0f, 0.0f, 1.0f, 1.0f}};   // blue added, alpha kept
    m_pEngine->SetPPEffect(kPPBloom, true, &bloom);
    m_pEngine->SetPPEffect(kPPMonochrome, true, &full);
    m_pEngine->SetPPEffect(kPPColourMod, true, &blue);
    m_pEngine->SetPPEffect(kPPScreenWarp, true, nullptr);
    ASSERT_TRUE(PP().IsEffectOn(kPPScreenWarp));
    SceneFrame(kRed);
    const Pixel centre = ReadPixel(480, 320);
    // The scene's red came through bloom, monochrome and the warp, with the blue added.
    EXPECT_TRUE(Near(centre, 255, 0, 255)) << int(centre[0]) << " " << int(centre[1]) << " " << int(centre[2]);
}

TEST_F(PostProcessGL, TheLightMapAloneMultipliesTheScreen)
{
    m_pEngine->EnablePostProcessing(true);
    m_pEngine->SetPPEffect(kPPDynamicLight, true, nullptr);
    // The light map does not count as an active effect, although it still has to change the screen
    // below.
    EXPECT_FALSE(PP().AreEffectsActive());
    SceneFrame(kWhite);
    // The ambient 0.2 at alpha 0.4: 0.2 x 1 + 1 x 0.6 of white.
    EXPECT_TRUE(Near(ReadPixel(480, 320), 204, 204, 204));
}

TEST_F(PostProcessGL, TheWarpMeshIsLoggedOrRefused)
{
    m_pEngine->EnablePostProcessing(true);
    // The capture has to exist before the effect is set, because the mesh's message is logged
    // during that call.
    LogCapture log;
    m_pEngine->SetPPEffect(kPPScreenWarp, true, nullptr);
    EXPECT_TRUE(log.Contains("Screen Mesh Created 22 x 22 (484 verts)"));
    ASSERT_NE(m_pEngine->GetScreenWarpMesh(), nullptr);
    // Separate triangles over 21 x 21 cells would take 2646 indices, so this count also pins how
    // the mesh shares its vertices.
    EXPECT_EQ(m_pEngine->GetScreenWarpMesh()->indices.size(), 966u);
    // A width of 40 is less than the step of 48, so not even one cell fits across and the mesh is
    // refused.
    const PPScreenWarpData narrow{48, 0, 0, 40, 1024};
    m_pEngine->SetPPEffect(kPPScreenWarp, true, &narrow);
    EXPECT_TRUE(log.Contains("Screen Mesh failed to create"));
    // The refusal also undoes the earlier success: the effect goes off and the first mesh is gone,
    // rather than staying in use.
    EXPECT_FALSE(PP().IsEffectOn(kPPScreenWarp));
    EXPECT_EQ(m_pEngine->GetScreenWarpMesh(), nullptr);
}

TEST_F(PostProcessGL, AResizeKeepsTheRecordsAndRemakesTheMesh)
{
    m_pEngine->EnablePostProcessing(true);
    const PPMonochromeData half{0.5f};
    m_pEngine->SetPPEffect(kPPMonochrome, true, &half);
    const PPScreenWarpData small{32, 0, 0, 640, 320};
    m_pEngine->SetPPEffect(kPPScreenWarp, true, &small);
    // Calling Create again with another size stands for the resize; the settings made above must
    // survive it.
    ASSERT_TRUE(PP().Create(800, 600));
    EXPECT_EQ(static_cast<const PPMonochromeData*>(PP().GetRecord(kPPMonochrome))->saturation, 0.5f);
    EXPECT_TRUE(PP().IsEffectOn(kPPMonochrome));
    ASSERT_NE(PP().GetWarpMesh(), nullptr);
    // 640 / 32 gives 20 cells across, hence 21 columns of vertices.
    EXPECT_EQ(PP().GetWarpMesh()->columns, 21);
    // The 800 used pixels of a 1024-wide buffer, scaled to 128, make exactly 100, so comparing
    // floats for equality holds.
    EXPECT_EQ(PP().GetSizes().fxRegionWidth, 800.0f / 1024.0f * 128.0f);
}

TEST_F(PostProcessGL, ARefractionFrameWithNoEffectStillReachesTheScreen)
{
    m_pEngine->EnablePostProcessing(true);
    View().StartBGDraw();
    // Redirects the scene by hand with no effect set, so the quad below goes to a buffer and not
    // to the screen.
    ASSERT_TRUE(PP().RedirectScene(1));   // the previous frame drew refraction objects
    glDisable(GL_BLEND);
    const float quad[] = {0, 0, 960, 0, 0, 640, 960, 640};
    m_pEngine->DrawVertList(0, 4, quad, 2, nullptr, kRed, nullptr, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, View().GetScreenFramebuffer());
    // Clearing the screen to black first means that red can get there only through
    // DrawPostProcessBuffer.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    m_pEngine->DrawPostProcessBuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, View().GetScreenFramebuffer());
    EXPECT_TRUE(Near(ReadPixel(480, 320), 255, 0, 0));
}
