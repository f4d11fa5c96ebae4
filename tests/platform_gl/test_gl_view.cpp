// The GL view, programs, utilities and the presenter's GL path on Mesa's
// software renderer, without a window (EGL's surfaceless platform).
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <thread>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "draw/png_writer.h"
#include "draw/presenter.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/GLUtils.h"
#include "platform/linux/LinuxEAGLView.h"
#include "platform/linux/LinuxGLContext.h"
#include "tests/engine/log_capture.h"
#include "tests/platform_gl/gl_fixture.h"

namespace fs = std::filesystem;

namespace {
// The width is a power of two and the height is not, so BufferSizes can tell a buffer's own size
// from its texture's: 64 x 48 needs a 64 x 64 texture. Both divide evenly by the 4 columns and 2
// rows of the palette test, giving cells of 16 x 24 pixels.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

using Pixel = std::array<uint8_t, 4>;

// The fixture's view is 64 x 48 pixels.
class GLFixture : public HeadlessGLTest {
protected:
    GLFixture() : HeadlessGLTest(kWidth, kHeight, "platform-gl") {}

    // Reads from the framebuffer bound at the time, which is why tests call RenderToBackBuffer
    // before they draw and read. GL counts rows from the bottom, so y = 0 is the lowest row and
    // the top of the screen is y = kHeight - 1. The bytes come back as red, green, blue, alpha.
    Pixel ReadPixel(int x, int y)
    {
        Pixel pixel{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }
};

// How many bytes of two read-back pictures differ (all of the longer one's
// extra bytes count).
size_t DifferingBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    // Starting from the difference in length keeps a short read-back from passing as equal to the
    // part it covers: 10 bytes against 12 start at 2. The larger size comes first in either branch
    // because size_t would wrap below zero.
    size_t differing = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        differing += a[i] != b[i] ? 1 : 0;
    return differing;
}
} // namespace

// Checks two views of the shaders: the platform's table of programs by name, and the static state
// kept by the shader classes. A location of -1 is GL's answer for a name the linked program does
// not use, so a location of 0 or more proves that the name survived linking.
TEST_F(GLFixture, EveryProgramLinksWithItsAttributesAndUniforms)
{
    LinuxShaderProgram* programs = LinuxShaderPrograms();
    for (int i = 0; i < kShaderProgramCount; ++i) {
        LinuxShaderProgram* program = LinuxShaderProgramGet(programs[i].name);
        // Has to be an ASSERT, since the lines below dereference the pointer.
        ASSERT_NE(program, nullptr) << programs[i].name;
        EXPECT_NE(program->program, 0u) << program->name;
        // The name lists end at the first null or, when full, at the array's limit. The limit is
        // tested first so that a full list is not read past its end.
        for (int a = 0; a < kShaderMaxAttributes && program->attributes[a] != nullptr; ++a)
            EXPECT_GE(program->attributeLocations[a], 0) << program->name << " " << program->attributes[a];
        for (int u = 0; u < kShaderMaxUniforms && program->uniforms[u] != nullptr; ++u)
            EXPECT_GE(program->uniformLocations[u], 0) << program->name << " " << program->uniforms[u];
    }
    // The shader classes' programs: the view makes all but the two 8-bit
    // ones, which are made on first use.
    struct Class {
        // Plain function pointers let one loop drive the static functions of unrelated classes. A
        // class with texCoords false, here UniColor, is excused from having a texture coordinate
        // attribute and a texture uniform.
        const char* name;
        void (*setUp)();
        const BEShaderProgram& (*program)();
        bool texCoords;
    };
    const Class classes[] = {
        {"TexColor", BEShaderTexColor::SetUp, BEShaderTexColor::Program, true},
        {"TexColorMod", BEShaderTexColorMod::SetUp, BEShaderTexColorMod::Program, true},
        {"UniColor", BEShaderUniColor::SetUp, BEShaderUniColor::Program, false},
        {"TexMonochrome", BEShaderTexMonochrome::SetUp, BEShaderTexMonochrome::Program, true},
        {"BlurX", BEShaderBlurX::SetUp, BEShaderBlurX::Program, true},
        {"BlurY", BEShaderBlurY::SetUp, BEShaderBlurY::Program, true},
        {"BrightPass", BEShaderBrightPass::SetUp, BEShaderBrightPass::Program, true},
        {"TexCombine", BEShaderTexCombine::SetUp, BEShaderTexCombine::Program, true},
        {"Lightmap", BEShaderLightmap::SetUp, BEShaderLightmap::Program, true},
        {"8Bit_v2", BEShader8Bit_v2::SetUp, BEShader8Bit_v2::Program, true},
        {"8Bit_v3", BEShader8Bit_v3::SetUp, BEShader8Bit_v3::Program, true},
        {"Texture", BEShaderTexture::SetUp, BEShaderTexture::Program, true},
    };
    for (const Class& c : classes) {
        // Finding the text at position 0 makes this a prefix test: "8Bit_v2" and "8Bit_v3" match,
        // "TexColor" does not.
        const bool eightBit = std::string(c.name).rfind("8Bit", 0) == 0;
        // Must come before setUp, which creates the 8-bit programs and would hide whether they
        // existed already. For those two the program is expected to be 0 here, for the others not.
        EXPECT_EQ(c.program().program != 0, !eightBit) << c.name << " before its first use";
        c.setUp();
        const BEShaderProgram& p = c.program();
        EXPECT_NE(p.program, 0u) << c.name;
        EXPECT_GE(p.position, 0) << c.name;
        EXPECT_GE(p.mvp, 0) << c.name;
        if (c.texCoords) {
            EXPECT_GE(p.texCoord, 0) << c.name;
            EXPECT_GE(p.texture, 0) << c.name;
        }
    }
    EXPECT_EQ(g_uTexColorProgram, BEShaderTexColor::GetProgram());
    EXPECT_GE(BEShaderTexColor::GetColorLocation(), 0);
    // The programs that sample two textures keep the location of the other sampler in second. The
    // 8-bit check relies on the loop above having set that class up.
    EXPECT_GE(BEShaderTexCombine::Program().second, 0) << "u_BloomTexture";
    EXPECT_GE(BEShader8Bit_v2::Program().second, 0) << "u_Palette";
}

TEST_F(GLFixture, AMissingShaderIsLoggedAndGivesNoProgram)
{
    // The capture has to exist before the call whose message it is to hold.
    LogCapture log;
    EXPECT_EQ(m_pEngine->CreateShaderProgram("NoSuchProgram"), 0u);
    EXPECT_TRUE(log.Contains("Error loading shader"));
    EXPECT_EQ(LinuxShaderProgramGet("NoSuchProgram"), nullptr);
}

TEST_F(GLFixture, BufferSizes)
{
    EXPECT_EQ(View().GetWindowX(), kWidth);
    EXPECT_EQ(View().GetWindowY(), kHeight);
    // A size of -1 x -1 takes the window's size, 64 x 48. The texture's sides are rounded up to
    // powers of two, so 48 becomes 64, and below 960 x 640 becomes 1024 x 1024.
    m_pEngine->CreateOffScreenBuffer(-1, -1);
    EXPECT_EQ(View().GetOffScreenWidth(), kWidth);
    EXPECT_EQ(View().GetOffScreenHeight(), kHeight);
    EXPECT_EQ(View().GetOffScreenTextureWidth(), 64);
    EXPECT_EQ(View().GetOffScreenTextureHeight(), 64);
    EXPECT_NE(m_pEngine->GetOffScreenTexture(), 0u);
    View().CreateOffScreenBuffer(960, 640);
    EXPECT_EQ(View().GetOffScreenWidth(), 960);
    EXPECT_EQ(View().GetOffScreenTextureWidth(), 1024);
    EXPECT_EQ(View().GetOffScreenTextureHeight(), 1024);
    // One zero side is enough to leave no buffer: the texture name goes back to 0 although a 960 x
    // 640 buffer existed just before.
    View().CreateOffScreenBuffer(0, 10);
    EXPECT_EQ(View().GetOffScreenTexture(), 0u);

    View().CreateScreenDepthBuffer(-1, -1);
    EXPECT_NE(View().GetScreenDepthBuffer(), 0u);
    View().CreateScreenDepthBuffer(0, 480);   // none, and the old one is gone
    EXPECT_EQ(View().GetScreenDepthBuffer(), 0u);
}

TEST_F(GLFixture, ScissorOnWithAZeroWidthBoxOffWithNone)
{
    // A box with no width but some height is a real clip that lets nothing through, so the test
    // has to stay on. Zero for both sides is the request to turn clipping off.
    m_pEngine->SetScissorRect(10, 10, 0, 5);
    EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_TRUE);
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[0], 10);
    EXPECT_EQ(box[2], 0);
    EXPECT_EQ(box[3], 5);
    m_pEngine->SetScissorRect(10, 10, 0, 0);
    EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_FALSE);
    // Clipping is already off after the 0 x 0 box, so it is turned on again to give
    // ClearScissorRect something to undo.
    m_pEngine->SetScissorRect(1, 2, 3, 4);
    m_pEngine->ClearScissorRect();
    EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_FALSE);
}

TEST_F(GLFixture, VertexArraysEnabledExactlyAsListed)
{
    // Arrays 1 and 3 are switched on first so that the second list has something to switch off: a
    // call replaces the active set and does not add to it.
    const int first[] = {1, 3};
    m_pEngine->ActivateVertexArrays(first, 2);
    LogCapture log;
    // Index 9 is out of range. It must be logged and passed over without stopping 0 and 2 from
    // being enabled.
    const int second[] = {0, 2, 9};
    m_pEngine->ActivateVertexArrays(second, 3);
    EXPECT_TRUE(log.Contains("GL ERROR! BAD VERTEX ARRAY INDEX OF 9"));
    for (int i = 0; i < kVertexArrayCount; ++i) {
        GLint enabled = 0;
        glGetVertexAttribiv(static_cast<GLuint>(i), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        const bool wanted = i == 0 || i == 2;
        EXPECT_EQ(enabled != 0, wanted) << i;
        // The view keeps its own record of the active arrays, and it has to agree with what GL
        // reports, index by index.
        EXPECT_EQ(View().IsVertexArrayActive(i), wanted) << i;
    }
    m_pEngine->ActivateVertexArrays(nullptr, 2);   // changes nothing
    EXPECT_TRUE(View().IsVertexArrayActive(0));
}

TEST_F(GLFixture, ContextSaveRestoresTheLastSave)
{
    // The two saves differ in blending: on in the first, off in the second. Blending is then
    // turned on again before the pop, so finding it off proves both that the pop restored
    // something and that it used the later save.
    glEnable(GL_BLEND);
    m_pEngine->GfxContextPush(0);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    m_pEngine->GfxContextPush(0);
    glEnable(GL_BLEND);
    m_pEngine->GfxContextPop();
    EXPECT_EQ(glIsEnabled(GL_BLEND), GL_FALSE);
    EXPECT_EQ(glIsEnabled(GL_CULL_FACE), GL_TRUE);
}

TEST_F(GLFixture, ATexturedQuadReadsBackExactly)
{
    // 2 x 2 texels over the whole screen, nearest sampling.
    const uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    // The texels run red, green, then blue, white. Row 0 of the data is at texture coordinate 0.
    DataTexture* texture = m_pEngine->DataCreateTexture(texels, kPixelRGBA8888, 2.0f, 2.0f);
    ASSERT_NE(texture, nullptr);
    m_pEngine->GfxSetTextureFilter(texture->GetTextureID(), 1, 1);
    m_pEngine->RenderToBackBuffer();
    glDisable(GL_BLEND);
    // Four corners in triangle strip order: bottom left, bottom right, top left, top right. The
    // texture coordinates follow the same order, so the first texel row lands at the bottom of the
    // screen and red is read at (5, 5).
    const float positions[] = {0, 0, kWidth, 0, 0, kHeight, kWidth, kHeight};
    const float texCoords[] = {0, 0, 1, 0, 0, 1, 1, 1};
    m_pEngine->DrawVertList(0, 4, positions, 2, texCoords, nullptr, nullptr, texture->GetTextureID());
    EXPECT_EQ(ReadPixel(5, 5), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(kWidth - 5, 5), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(ReadPixel(5, kHeight - 5), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(ReadPixel(kWidth - 5, kHeight - 5), (Pixel{255, 255, 255, 255}));
}

// A texture drawn in white goes without the multiply by the colour: blended
// and filtered, it gives the pixels the tinting program gives.
TEST_F(GLFixture, ATextureInWhiteDrawsAsTheTintingProgramDoes)
{
    // An image of 5 x 3 texels, in a texture of 8 x 4 that the pixels fill whole.
    constexpr int kTexelsWide = 5;
    constexpr int kTexelsHigh = 3;
    // The buffer covers the full 8 x 4 texture at 4 bytes a texel, 128 bytes, and not just the 5 x
    // 3 image.
    std::vector<uint8_t> texels(8 * 4 * 4);
    // Gives 17, 70, 123, 176 and so on, wrapping at 256. The alpha bytes vary too (176, then 132),
    // so blending affects the result.
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = static_cast<uint8_t>(i * 53 + 17);
    DataTexture* texture = m_pEngine->DataCreateTexture(texels.data(), kPixelRGBA8888, kTexelsWide, kTexelsHigh);
    ASSERT_NE(texture, nullptr);
    const uint32_t id = texture->GetTextureID();
    // 0, 0 selects filtered sampling, where the exact quad test passes 1, 1 for nearest.
    m_pEngine->GfxSetTextureFilter(id, 0, 0);
    // The fractional left edge and the uneven scale keep texels from lining up with pixels, so
    // filtering yields in-between colours on which the two programs could disagree.
    const float positions[] = {1.5f, 2.0f, kWidth - 3.0f, 2.0f, 1.5f, kHeight - 1.0f, kWidth - 3.0f, kHeight - 1.0f};
    const float texCoords[] = {0, 0, 1, 0, 0, 1, 1, 1};
    static constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Blending, blend function and clear colour are set afresh for both pictures, leaving the
    // drawing path as the difference between them.
    const auto drawn = [&](bool tinted) {
        m_pEngine->RenderToBackBuffer();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        if (tinted) {
            BEShaderTexColor shader;
            shader.BindQuad(positions, texCoords, nullptr, kWhite);
            glBindTexture(GL_TEXTURE_2D, id);
            // The texture was bound with a direct GL call, so the engine is told of it to keep its
            // record of the bound texture in step.
            m_pEngine->SetBoundTexture(id);
            shader.Apply();
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        } else {
            m_pEngine->DrawVertList(0, 4, positions, 2, texCoords, kWhite, nullptr, id);
            // Asks GL which program the draw left current. Without this, DrawVertList could use
            // the tinting program itself and the comparison would pass while proving nothing.
            GLint program = 0;
            glGetIntegerv(GL_CURRENT_PROGRAM, &program);
            EXPECT_EQ(static_cast<uint32_t>(program), BEShaderTexture::Program().program);
        }
        return GLUtilsReadPixels(kWidth, kHeight);
    };
    const std::vector<uint8_t> tinted = drawn(true);
    EXPECT_EQ(DifferingBytes(tinted, drawn(false)), 0u);
    // Two blank pictures would also be equal. Pixel (0, 0) lies outside the quad, which starts at
    // (1.5, 2), and still has the clear colour, so the centre must differ from it.
    EXPECT_NE(ReadPixel(kWidth / 2, kHeight / 2), ReadPixel(0, 0)) << "the texture was drawn";
}

TEST_F(GLFixture, VertListColoursAndZeroAlpha)
{
    m_pEngine->RenderToBackBuffer();
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Despite the name these are the four corners of a quad that fills the screen.
    const float triangle[] = {0, 0, kWidth, 0, 0, kHeight, kWidth, kHeight};
    LogCapture log;
    // With blending off, a draw that was not skipped would write red with alpha 0. Black with
    // alpha 255 at (10, 10) therefore shows that nothing was drawn.
    const float clear[] = {1.0f, 0.0f, 0.0f, 0.0f};
    m_pEngine->DrawVertList(0, 4, triangle, 2, nullptr, clear, nullptr, 0);
    EXPECT_TRUE(log.Contains("GLUtilsDrawVertList: Zero alpha draw skipped!"));
    EXPECT_EQ(ReadPixel(10, 10), (Pixel{0, 0, 0, 255}));
    m_pEngine->DrawVertList(0, 4, triangle, 2, nullptr, nullptr, nullptr, 0);   // no colour: white
    EXPECT_EQ(ReadPixel(10, 10), (Pixel{255, 255, 255, 255}));
    // A model transform moves the quad: the right half only.
    Matrix43 model;
    MthMatrix34_Identity(model);
    // Moves the quad by 32, so it spans x from 32 to 96 and is cut off at 64. Pixel 10 keeps the
    // white of the draw before, pixel 54 turns green.
    MthMatrix34_SetTranslationXYZ(model, kWidth / 2.0f, 0.0f, 0.0f);
    const float green[] = {0.0f, 1.0f, 0.0f, 1.0f};
    m_pEngine->DrawVertList(0, 4, triangle, 2, nullptr, green, &model, 0);
    EXPECT_EQ(ReadPixel(10, 10), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(ReadPixel(kWidth - 10, 10), (Pixel{0, 255, 0, 255}));
}

TEST_F(GLFixture, FrameClearsOnlyTheFirstFrame)
{
    m_pEngine->DrawFrame();   // the layout drew the first frame already
    m_pEngine->RenderToBackBuffer();
    const float red[] = {1.0f, 0.0f, 0.0f, 1.0f};
    const float quad[] = {0, 0, kWidth, 0, 0, kHeight, kWidth, kHeight};
    m_pEngine->DrawVertList(0, 4, quad, 2, nullptr, red, nullptr, 0);
    // With bClearEachFrame still unset, this frame must leave the red quad standing. Once the flag
    // is set, the next one wipes it to black.
    m_pEngine->DrawFrame();
    EXPECT_EQ(ReadPixel(3, 3), (Pixel{255, 0, 0, 255}));
    m_pEngine->GetConfig()->bClearEachFrame = true;
    m_pEngine->DrawFrame();
    EXPECT_EQ(ReadPixel(3, 3), (Pixel{0, 0, 0, 255}));
}

TEST_F(GLFixture, PalettePresenterReadsBackExactly)
{
    GameViewPresenter* presenter = GameViewPresenter::Create();
    // The order used by the presenter tests: create, give the device size, set it running, then
    // switch to GL, which can fail and is asserted before anything is presented.
    presenter->SetDeviceSize(kWidth, kHeight);
    presenter->SetRunning(true);
    ASSERT_TRUE(presenter->SetGL(true));
    // A 4 x 2 target with a pitch of 2: indices 0-3 on top, 252-255 below.
    uint8_t pixels[] = {0, 1, 2, 3, 99, 99, 252, 253, 254, 255, 99, 99};
    DrawTarget target = {pixels, 0, 0, 4, 2, 2, 0};
    // Entries are stored blue, green, red. The fourth byte stays 0, yet the pixels are expected
    // with alpha 255, so alpha is not taken from the palette.
    uint8_t palette[256][4] = {};
    for (int i = 0; i < 256; ++i) {
        palette[i][0] = static_cast<uint8_t>(i);         // blue
        palette[i][1] = static_cast<uint8_t>(255 - i);   // green
        palette[i][2] = static_cast<uint8_t>(i * 7);     // red
    }
    m_pEngine->RenderToBackBuffer();
    presenter->Present(target, palette, 0.0f, 0.0f, kWidth, kHeight, 0, false);
    // The top row of the target is the top of the screen (GL's last rows).
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 2; ++row) {
            // Traced for row 1, column 3: byte 9 is index 255, sampled at the middle of its cell,
            // x = 56 and y = 11. Its blue is 255, its green 0 and its red 255 * 7 = 1785, which
            // wraps to 249.
            const int index = pixels[row * 6 + column];
            const Pixel expected = {palette[index][2], palette[index][1], palette[index][0], 255};
            const int x = column * (kWidth / 4) + kWidth / 8;
            const int y = kHeight - 1 - (row * (kHeight / 2) + kHeight / 4);
            EXPECT_EQ(ReadPixel(x, y), expected) << "index " << index;
        }
    }
    // With blending, index 0 lets what is there show through.
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Index 0 stands for green in this palette, so reading the blue clear colour in the top left
    // cell proves that it was left out. Index 1 beside it is drawn as usual, as 7, 254, 1.
    presenter->Present(target, palette, 0.0f, 0.0f, kWidth, kHeight, 0, true);
    EXPECT_EQ(ReadPixel(kWidth / 8, kHeight - kHeight / 4), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(ReadPixel(kWidth / 8 + kWidth / 4, kHeight - kHeight / 4), (Pixel{7, 254, 1, 255}));
    presenter->ShowBlank();
    EXPECT_EQ(ReadPixel(1, 1), (Pixel{0, 0, 0, 255}));
    GameViewPresenter::Destroy();
}

// The opaque frame goes in colour, the blended one as indices looked up in
// the palette: scaled by a step that is not a whole number, both must pick
// the same pixels and give the same colours.
TEST_F(GLFixture, PresenterOpaqueFrameMatchesThePaletteLookupPixelForPixel)
{
    GameViewPresenter* presenter = GameViewPresenter::Create();
    presenter->SetDeviceSize(kWidth, kHeight);
    presenter->SetRunning(true);
    ASSERT_TRUE(presenter->SetGL(true));
    constexpr int kSourceWidth = 61;
    constexpr int kSourceHeight = 45;
    constexpr int kPitch = 3;
    // Rows are 61 + 3 = 64 bytes apart, so the buffer holds 64 * 45 = 2880 bytes, padding
    // included.
    std::vector<uint8_t> pixels(static_cast<size_t>(kSourceWidth + kPitch) * kSourceHeight);
    // The remainder is 0 to 254, so adding 1 gives 1 to 255. At i = 7 that is 259 + 1 = 260,
    // remainder 5, value 6. Neighbouring bytes differ, so a sample taken one pixel off shows up.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(1 + (i * 37 + i / 7) % 255);   // never 0, which blending lets through
    DrawTarget target = {pixels.data(), 0, 0, kSourceWidth, kSourceHeight, kPitch, 0};
    uint8_t palette[256][4] = {};
    for (int i = 0; i < 256; ++i) {
        palette[i][0] = static_cast<uint8_t>(i * 3);
        // Green differs for each of the 256 indices, so no two entries share a colour and a wrong
        // index cannot go unnoticed.
        palette[i][1] = static_cast<uint8_t>(255 - i);
        palette[i][2] = static_cast<uint8_t>(i * 11);
    }
    // Both pictures start from the same blue clear, and blend alone chooses between the palette
    // lookup and the colour path.
    const auto drawn = [&](bool blend) {
        m_pEngine->RenderToBackBuffer();
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        presenter->Present(target, palette, 1.5f, 2.0f, kWidth - 3.0f, kHeight - 2.5f, 0, blend);
        return GLUtilsReadPixels(kWidth, kHeight);
    };
    const std::vector<uint8_t> looked = drawn(true);
    EXPECT_EQ(DifferingBytes(looked, drawn(false)), 0u);
    // The frame covered the view but its left column and its top and bottom rows.
    EXPECT_EQ(ReadPixel(0, kHeight / 2), (Pixel{0, 0, 255, 255}));
    // No palette entry equals the clear colour: green is 0 only at index 255, whose blue is 765
    // wrapped to 253. A centre pixel that is not the clear blue must come from the frame, so the
    // equality above was not between two empty pictures.
    EXPECT_NE(ReadPixel(kWidth / 2, kHeight / 2), (Pixel{0, 0, 255, 255}));
    GameViewPresenter::Destroy();
}

TEST_F(GLFixture, TexturesLoadOnTheDataLoadThreadAndUploadOnTheMainThread)
{
    const fs::path folder = fs::path(QUARNBY_TEST_TMP) / "platform-gl-textures";
    // Clears what an earlier run left behind, so that the pictures loaded below are the ones
    // written here.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const uint8_t pixels[] = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255};
    const std::string good = (folder / "good.png").string();
    ASSERT_TRUE(PngWriteRgba(good.c_str(), pixels, 2, 2));
    const std::string bad = (folder / "bad.png").string();
    std::FILE* file = std::fopen(bad.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // The file exists and can be opened, so the failure tested is in reading its contents and not
    // in finding it.
    std::fputs("not a picture", file);
    std::fclose(file);

    DataTexture* loaded = m_pEngine->DataLoadTextureAsync(good.c_str(), 0, 0, false, kPixelRGBA8888);
    // An asynchronous load returns an object even for a file that turns out to be unreadable. The
    // outcome is known later, from its load state.
    DataTexture* failed = m_pEngine->DataLoadTextureAsync(bad.c_str(), 0, 0, false, kPixelRGBA8888);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(failed, nullptr);
    // Counted before the first Update: both must still be pending even if the load thread has
    // already dealt with them, because the last step belongs to the main thread.
    EXPECT_EQ(m_pEngine->DataGetPendingLoadCount(), 2);
    // The main thread's steps, one a frame, until both are final.
    for (int frame = 0; frame < 100000 && m_pEngine->DataGetPendingLoadCount() > 0; ++frame) {
        m_pEngine->Update(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    EXPECT_EQ(loaded->GetLoadState(), kLoadLoaded);
    EXPECT_NE(loaded->GetTextureID(), 0u);
    EXPECT_EQ(failed->GetLoadState(), kLoadFailed);
    EXPECT_FALSE(m_pEngine->GetLoader().IsThreadRunning());

    // A synchronous load makes its GL texture at once.
    DataTexture* now = m_pEngine->DataLoadTexture(good.c_str(), 0, 0, false, kPixelRGBA8888);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->GetLoadState(), kLoadLoaded);
    EXPECT_EQ(glIsTexture(now->GetTextureID()), GL_TRUE);
    // The synchronous call reports failure by returning null, unlike the asynchronous one, which
    // hands back an object in the failed state.
    EXPECT_EQ(m_pEngine->DataLoadTexture(bad.c_str(), 0, 0, false, kPixelRGBA8888), nullptr);
}

TEST_F(GLFixture, PresenterPicturesDrawTheirPartTopRowFirst)
{
    GameViewPresenter* presenter = GameViewPresenter::Create();
    presenter->SetDeviceSize(kWidth, kHeight);
    presenter->SetRunning(true);
    ASSERT_TRUE(presenter->SetGL(true));
    // 2 x 2: red, green on the top row; blue, white below.
    PresenterTexture* picture = presenter->CreateTexture(2, 2);
    // The pixels go straight into the picture's own buffer, 2 * 2 * 4 = 16 bytes, before it is
    // first drawn.
    picture->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    m_pEngine->RenderToBackBuffer();
    glDisable(GL_BLEND);
    // The first four numbers pick the part of the picture as fractions, the last four place it on
    // the screen. The picture's first row goes to the top, so red is read near y = kHeight - 5,
    // whereas DrawVertList above put the first row at the bottom.
    presenter->DrawTexture(*picture, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, kWidth, kHeight);
    EXPECT_EQ(ReadPixel(5, kHeight - 5), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(ReadPixel(kWidth - 5, kHeight - 5), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(ReadPixel(5, 5), (Pixel{0, 0, 255, 255}));
    // The right column only, over the left half of the screen.
    presenter->DrawTexture(*picture, 0.5f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, kWidth / 2.0f, kHeight);
    EXPECT_EQ(ReadPixel(5, kHeight - 5), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(ReadPixel(5, 5), (Pixel{255, 255, 255, 255}));
    // The picture was created by the presenter, so it is given back while the presenter still
    // exists.
    presenter->ReleaseTexture(picture);
    GameViewPresenter::Destroy();
}
