// Window frames that draw only what changed, on Mesa's software renderer
// without a window: the park's picture (scaled by a step that is not a whole
// number) and draws over it, changed from one frame to the next, must give
// the picture a frame drawn whole gives.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "draw/presenter.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/GLUtils.h"
#include "tests/platform_gl/gl_fixture.h"

namespace {
constexpr int kWindowWidth = 200;
constexpr int kWindowHeight = 120;
constexpr int kSourceWidth = 150;
constexpr int kSourceHeight = 100;
constexpr int kPitch = 5;

class GLPartialFrames : public HeadlessGLTest {
protected:
    GLPartialFrames() : HeadlessGLTest(kWindowWidth, kWindowHeight, "platform-gl-partial") {}

    void SetUp() override
    {
        HeadlessGLTest::SetUp();
        MakePresenter();
        m_aPixels.resize(static_cast<size_t>(kSourceWidth + kPitch) * kSourceHeight);
        for (size_t i = 0; i < m_aPixels.size(); ++i)
            m_aPixels[i] = static_cast<uint8_t>((i * 13 + i / 11) % 256);
        for (int i = 0; i < 256; ++i) {
            m_aPalette[i][0] = static_cast<uint8_t>(i * 5);
            m_aPalette[i][1] = static_cast<uint8_t>(255 - i);
            m_aPalette[i][2] = static_cast<uint8_t>(i * 3);
        }
    }
    void TearDown() override
    {
        GameViewPresenter::Destroy();
        HeadlessGLTest::TearDown();
    }

    // A presenter that has drawn nothing yet (the last one goes).
    void MakePresenter()
    {
        m_pPresenter = GameViewPresenter::Create();
        m_pPresenter->SetDeviceSize(kWindowWidth, kWindowHeight);
        m_pPresenter->SetRunning(true);
        ASSERT_TRUE(m_pPresenter->SetGL(true));
    }

    // What a new presenter's first frame shows: a frame that keeps nothing
    // of those before it.
    std::vector<uint8_t> DrawFirstFrame(float boxX, float boxY)
    {
        MakePresenter();
        Spoil(0, 0, kWindowWidth, kWindowHeight);
        return DrawFrame(true, boxX, boxY);
    }

    // A frame as the view draws one: the park, then a half-transparent box
    // over it at (x, y), 30 x 20 pixels; what the window shows after it.
    std::vector<uint8_t> DrawFrame(bool whole, float boxX, float boxY)
    {
        m_pEngine->RenderToBackBuffer();
        m_pPresenter->BeginWindowFrame(kWindowWidth, kWindowHeight, true, whole);
        const DrawTarget target = {m_aPixels.data(), 0, 0, kSourceWidth, kSourceHeight, kPitch, 0};
        m_pPresenter->Present(target, m_aPalette, 0.0f, 0.0f, kWindowWidth, kWindowHeight, 0, false);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const float box[8] = {boxX, boxY, boxX + 30.0f, boxY, boxX, boxY + 20.0f, boxX + 30.0f, boxY + 20.0f};
        static constexpr float kColour[4] = {0.9f, 0.2f, 0.4f, 0.5f};
        GLUtilsDrawVertList(box, 4, 2, 0, kColour, 0, nullptr, nullptr, nullptr);
        glDisable(GL_BLEND);
        m_pPresenter->EndWindowFrame();
        return GLUtilsReadPixels(kWindowWidth, kWindowHeight);
    }

    // Something no frame draws over the window's pixels in a rectangle.
    void Spoil(int x, int y, int width, int height)
    {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, width, height);
        glClearColor(0.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    GameViewPresenter* m_pPresenter = nullptr;
    std::vector<uint8_t> m_aPixels;
    uint8_t m_aPalette[256][4] = {};
};

// The pixel of a read-back picture at (x, y) counted from the top left.
std::vector<uint8_t> At(const std::vector<uint8_t>& picture, int x, int y)
{
    const size_t i = (static_cast<size_t>(y) * kWindowWidth + x) * 4;
    return {picture[i], picture[i + 1], picture[i + 2], picture[i + 3]};
}
} // namespace

TEST_F(GLPartialFrames, AFrameDrawnAfterAPartialChangeEqualsAFrameDrawnWhole)
{
    // What changes from one frame to the next: a few of the park's pixels,
    // one colour of its palette (seen wherever its index is), where the box is.
    struct Case {
        bool pixels;
        bool palette;
        float boxX, boxY;
    };
    const Case cases[] = {
        {true, true, 120.5f, 70.25f},    // all three
        {true, false, 120.5f, 70.25f},   // the pixels under the same palette
        {false, true, 20.0f, 30.0f},     // the palette alone
        {false, false, 3.75f, 95.5f},    // the box alone
        {true, false, 20.0f, 30.0f},     // the pixels alone
    };
    for (const Case& c : cases) {
        DrawFrame(true, 20.0f, 30.0f);
        if (c.pixels) {
            m_aPixels[static_cast<size_t>(7) * (kSourceWidth + kPitch) + 140] ^= 0x55;
            m_aPixels[static_cast<size_t>(90) * (kSourceWidth + kPitch) + 3] ^= 0x0F;
        }
        if (c.palette)
            m_aPalette[200][1] ^= 0x33;
        const std::vector<uint8_t> partial = DrawFrame(false, c.boxX, c.boxY);
        const std::vector<uint8_t> whole = DrawFirstFrame(c.boxX, c.boxY);
        ASSERT_EQ(partial.size(), whole.size());
        size_t differing = 0;
        for (size_t i = 0; i < partial.size(); ++i)
            differing += partial[i] != whole[i] ? 1 : 0;
        EXPECT_EQ(differing, 0u) << c.pixels << " " << c.palette << " " << c.boxX << " " << c.boxY;
    }
}

TEST_F(GLPartialFrames, AColourChangedIsSeenWhereAnEarlierFrameBroughtItsIndex)
{
    // A park of one index; then one pixel of another, seen nowhere else;
    // then that index's colour changes, the pixel as it was.
    std::fill(m_aPixels.begin(), m_aPixels.end(), uint8_t{5});
    DrawFrame(true, 20.0f, 30.0f);
    m_aPixels[static_cast<size_t>(60) * (kSourceWidth + kPitch) + 75] = 9;
    DrawFrame(false, 20.0f, 30.0f);
    m_aPalette[9][2] ^= 0x80;
    const std::vector<uint8_t> partial = DrawFrame(false, 20.0f, 30.0f);
    EXPECT_TRUE(partial == DrawFirstFrame(20.0f, 30.0f));
}

TEST_F(GLPartialFrames, AFrameWithoutChangesLeavesTheWindowAsItWas)
{
    DrawFrame(true, 20.0f, 30.0f);
    DrawFrame(false, 20.0f, 30.0f);   // the box drawn again: its tiles are drawn anew
    // Away from the box, what the window shows is not drawn again...
    Spoil(160, 0, 8, 8);
    const std::vector<uint8_t> kept = DrawFrame(false, 20.0f, 30.0f);
    EXPECT_EQ(At(kept, 163, kWindowHeight - 3), (std::vector<uint8_t>{0, 255, 255, 255}));
    // ...while where the box is, the park and the box are.
    Spoil(25, 35, 8, 8);
    const std::vector<uint8_t> boxed = DrawFrame(false, 20.0f, 30.0f);
    EXPECT_NE(At(boxed, 28, kWindowHeight - 38), (std::vector<uint8_t>{0, 255, 255, 255}));
    // A frame that must be whole draws everything.
    const std::vector<uint8_t> whole = DrawFrame(true, 20.0f, 30.0f);
    EXPECT_NE(At(whole, 163, kWindowHeight - 3), (std::vector<uint8_t>{0, 255, 255, 255}));
}

TEST_F(GLPartialFrames, DrawingOutsideAWindowFrameMakesTheNextOneWhole)
{
    DrawFrame(true, 20.0f, 30.0f);
    Spoil(160, 0, 8, 8);
    // A picture drawn between frames (not in a window frame) may be anywhere.
    const DrawTarget target = {m_aPixels.data(), 0, 0, kSourceWidth, kSourceHeight, kPitch, 0};
    m_pPresenter->Present(target, m_aPalette, 0.0f, 0.0f, 10.0f, 10.0f, 0, false);
    const std::vector<uint8_t> next = DrawFrame(false, 20.0f, 30.0f);
    EXPECT_NE(At(next, 163, kWindowHeight - 3), (std::vector<uint8_t>{0, 255, 255, 255}));
}

namespace {
// What the interface pass of a frame draws over the park: a half-transparent
// box, an 8-bit picture over the park (a small view), a texture (an icon),
// a list's box within its scissor box, a second box, and a draw from a
// buffer object, which cannot be kept.
struct Interface {
    int width = kWindowWidth;    // the window's size, within the view's buffer
    int height = kWindowHeight;
    bool pass = true;            // false: the frame has no interface pass
    float boxX = 20.0f;
    float boxY = 30.0f;
    uint8_t pictureShade = 40;
    uint8_t iconShade = 200;
    bool secondBox = false;
    bool buffered = false;
    bool refilled = false;       // a texture drawn red, filled blue and drawn again
    float listScroll = 0.0f;     // how far a list's box is scrolled in its scissor box
    int listHeight = 30;         // the scissor box's height
};

class GLPartialInterface : public GLPartialFrames {
protected:
    // A frame with its interface pass; what the window shows after it.
    std::vector<uint8_t> DrawInterfaceFrame(bool whole, const Interface& hud)
    {
        m_pEngine->RenderToBackBuffer();
        glViewport(0, 0, hud.width, hud.height);
        if (m_pPresenter->GetDeviceWidth() != hud.width || m_pPresenter->GetDeviceHeight() != hud.height)
            m_pPresenter->SetDeviceSize(hud.width, hud.height);   // the window resized
        m_pPresenter->BeginWindowFrame(hud.width, hud.height, true, whole);
        const DrawTarget park = {m_aPixels.data(), 0, 0, kSourceWidth, kSourceHeight, kPitch, 0};
        m_pPresenter->Present(park, m_aPalette, 0.0f, 0.0f, static_cast<float>(hud.width),
                              static_cast<float>(hud.height), 0, false);
        if (hud.pass) {
            m_pPresenter->BeginInterfacePass();
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            DrawBox(hud.boxX, hud.boxY, 0.5f);
            std::vector<uint8_t> picture(24 * 16);
            for (size_t i = 0; i < picture.size(); ++i)
                picture[i] = i % 7 == 0 ? 0 : static_cast<uint8_t>(hud.pictureShade + i % 5);
            const DrawTarget small = {picture.data(), 0, 0, 24, 16, 0, 0};
            m_pPresenter->Present(small, m_aPalette, 130.0f, 10.0f, 48.0f, 32.0f, 0, true);
            PresenterTexture icon = {4, 4, std::vector<uint8_t>(64, hud.iconShade)};
            m_pPresenter->DrawTexture(icon, 0.0f, 0.0f, 1.0f, 1.0f, 60.0f, 80.0f, 16.0f, 16.0f);
            if (hud.secondBox)
                DrawBox(150.0f, 80.0f, 0.7f);
            if (hud.buffered)
                DrawBufferedBox();
            // A list: a box seen through the list's scissor box.
            glEnable(GL_SCISSOR_TEST);
            glScissor(90, 20, 40, hud.listHeight);
            DrawBox(95.0f, 10.0f + hud.listScroll, 0.8f);
            glDisable(GL_SCISSOR_TEST);
            if (hud.refilled) {
                DrawFilledSquare(5.0f, 0xff0000ffu);
                DrawFilledSquare(25.0f, 0xffff0000u);
            }
            glDisable(GL_BLEND);
            m_pPresenter->EndInterfacePass();
        }
        m_pPresenter->EndWindowFrame();
        return GLUtilsReadPixels(hud.width, hud.height);
    }

    static void DrawBox(float x, float y, float alpha)
    {
        const float box[8] = {x, y, x + 30.0f, y, x, y + 20.0f, x + 30.0f, y + 20.0f};
        const float colour[4] = {0.9f, 0.2f, 0.4f, alpha};
        GLUtilsDrawVertList(box, 4, 2, 0, colour, 0, nullptr, nullptr, nullptr);
    }

    // The engine's texture filled with one colour (RGBA bytes, red lowest),
    // as a screen's picture is loaded, and drawn as a square at (x, 100).
    void DrawFilledSquare(float x, uint32_t rgba)
    {
        if (m_uTexture == 0)
            m_uTexture = m_pEngine->GfxGenTexture();
        const std::vector<uint32_t> pixels(4, rgba);
        ASSERT_TRUE(m_pEngine->GfxTexImage(m_uTexture, kPixelRGBA8888, 2, 2, pixels.data(), 16));
        const float square[8] = {x, 100.0f, x + 15.0f, 100.0f, x, 115.0f, x + 15.0f, 115.0f};
        static constexpr float kCorners[8] = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
        GLUtilsDrawVertList(square, 4, 2, 0, nullptr, m_uTexture, kCorners, nullptr, nullptr);
    }

    // A box whose vertices are in a buffer object, drawn as a widget would.
    void DrawBufferedBox()
    {
        const float box[8] = {100.0f, 60.0f, 140.0f, 60.0f, 100.0f, 90.0f, 140.0f, 90.0f};
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof box, box, GL_STATIC_DRAW);
        BEShaderUniColor shader;
        static constexpr float kColour[4] = {0.1f, 0.9f, 0.9f, 0.6f};
        Matrix43 model;
        MthMatrix34_Identity(model);
        shader.BindQuad(box, nullptr, &model, kColour);
        shader.Apply();
        glVertexAttribPointer(static_cast<GLuint>(BEShaderUniColor::Program().position), 2, GL_FLOAT, GL_FALSE, 0,
                              nullptr);
        if (!m_pPresenter->RecordInterfaceDraw(GL_TRIANGLE_STRIP, 0, 4, 100.0f, 60.0f, 140.0f, 90.0f)) {
            shader.Apply();
            glVertexAttribPointer(static_cast<GLuint>(BEShaderUniColor::Program().position), 2, GL_FLOAT, GL_FALSE,
                                  0, nullptr);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glDeleteBuffers(1, &buffer);
    }

    uint32_t m_uTexture = 0;
};
} // namespace

TEST_F(GLPartialInterface, FramesThatDrawTheInterfaceWhereItChangedShowWhatFramesDrawnWholeShow)
{
    // Frame after frame, each built on the last: what changes, and the
    // interface the frame draws.
    struct Step {
        const char* what;
        std::function<void(Interface&, std::vector<uint8_t>&, uint8_t (*)[4])> change;
    };
    const Step steps[] = {
        {"the first", [](Interface&, std::vector<uint8_t>&, uint8_t (*)[4]) {}},
        {"nothing", [](Interface&, std::vector<uint8_t>&, uint8_t (*)[4]) {}},
        {"the box moves", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.boxX = 120.5f; h.boxY = 70.25f; }},
        {"the park under the box",
         [](Interface&, std::vector<uint8_t>& p, uint8_t (*)[4]) { p[static_cast<size_t>(25) * (kSourceWidth + kPitch) + 95] ^= 0x55; }},
        {"the picture's pixels", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.pictureShade = 90; }},
        {"the icon's pixels", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.iconShade = 30; }},
        {"the palette", [](Interface&, std::vector<uint8_t>&, uint8_t (*palette)[4]) { palette[45][0] ^= 0x40; }},
        {"a colour of the picture's (the water's cycle)",
         [](Interface&, std::vector<uint8_t>&, uint8_t (*palette)[4]) { palette[92][1] ^= 0x40; }},
        {"the list scrolled", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.listScroll = 17.5f; }},
        {"the list's box taller", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.listHeight = 55; }},
        {"and lower again", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.listHeight = 12; }},
        {"a box comes", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.secondBox = true; }},
        {"a box goes", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.secondBox = false; }},
        {"a draw that cannot be kept", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.buffered = true; }},
        {"and no more", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.buffered = false; }},
        {"the box again", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.secondBox = true; }},
        {"the box gone with a draw that cannot be kept",
         [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.secondBox = false; h.buffered = true; }},
        {"and no more", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.buffered = false; }},
        {"no interface pass", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.pass = false; }},
        {"one again", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.pass = true; }},
        {"the window smaller", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.width = 160; h.height = 100; }},
        {"and as small", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.boxX = 50.0f; }},
        {"the window as it was", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.width = kWindowWidth; h.height = kWindowHeight; }},
        {"and as large", [](Interface& h, std::vector<uint8_t>&, uint8_t (*)[4]) { h.secondBox = true; }},
    };
    // The frames drawn only where they changed, then each of them drawn
    // whole by a presenter that has drawn nothing before.
    std::vector<std::vector<uint8_t>> pictures[2];
    const std::vector<uint8_t> pixels = m_aPixels;
    uint8_t palette[256][4];
    std::memcpy(palette, m_aPalette, sizeof palette);
    for (int run = 0; run < 2; ++run) {
        m_aPixels = pixels;
        std::memcpy(m_aPalette, palette, sizeof palette);
        Interface hud;
        for (const Step& step : steps) {
            step.change(hud, m_aPixels, m_aPalette);
            if (run == 1) {
                MakePresenter();
                Spoil(0, 0, kWindowWidth, kWindowHeight);
            }
            pictures[run].push_back(DrawInterfaceFrame(run == 1, hud));
        }
    }
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_TRUE(pictures[0][i] == pictures[1][i]) << steps[i].what << ": the pictures differ";
    }
}

TEST_F(GLPartialInterface, AnInterfaceThatDidNotChangeIsNotDrawnAgain)
{
    Interface hud;
    DrawInterfaceFrame(true, hud);
    DrawInterfaceFrame(false, hud);
    // Under the box, which is drawn as it was, the window keeps what it shows...
    Spoil(25, 35, 4, 4);
    const std::vector<uint8_t> kept = DrawInterfaceFrame(false, hud);
    EXPECT_EQ(At(kept, 26, kWindowHeight - 37), (std::vector<uint8_t>{0, 255, 255, 255}));
    // ...until the box moves away: the park and the box are drawn where it was and is.
    hud.boxX = 60.0f;
    const std::vector<uint8_t> moved = DrawInterfaceFrame(false, hud);
    EXPECT_NE(At(moved, 26, kWindowHeight - 37), (std::vector<uint8_t>{0, 255, 255, 255}));
}

TEST_F(GLPartialInterface, ATextureFilledAnewWithinThePassShowsWhatItHeldToTheDrawsBeforeIt)
{
    Interface hud;
    hud.refilled = true;
    // Drawn whole, then where it changed, then with nothing changed.
    for (const bool whole : {true, false, false}) {
        const std::vector<uint8_t> picture = DrawInterfaceFrame(whole, hud);
        EXPECT_EQ(At(picture, 12, kWindowHeight - 108), (std::vector<uint8_t>{255, 0, 0, 255})) << whole;
        EXPECT_EQ(At(picture, 32, kWindowHeight - 108), (std::vector<uint8_t>{0, 0, 255, 255})) << whole;
    }
}
