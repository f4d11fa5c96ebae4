// BrannicEngineLinux: the GL operations, through the GL view. Without a view
// each one does nothing and gives its empty result.
#include <GLES2/gl2.h>

#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "draw/interface_draws.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/GLUtils.h"
#include "platform/linux/LinuxEAGLView.h"

namespace {
constexpr int kDefaultMaxTextureSize = 1024;   // without a GL view
// GfxContextPush and GfxContextPop both test this bit, so a push and its pop agree on whether
// matrices are included.
constexpr int kPushMatrices = 1;               // GfxContextPush flag: the matrices too

// What glTexImage2D needs to know about a pixel format, plus the size of one pixel, which
// GfxTexImage uses to check that the caller's buffer is long enough.
struct PixelLayout {
    GLenum format;
    GLenum type;
    int bytesPerPixel;
};

// The GL layout of a texture pixel format; false for one GL ES 2 cannot take.
bool LayoutOf(int format, PixelLayout* pOut)
{
    switch (format) {
    case kPixelRGBA8888: *pOut = {GL_RGBA, GL_UNSIGNED_BYTE, 4}; return true;
    case kPixelRGBA4444: *pOut = {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2}; return true;
    case kPixelRGB565: *pOut = {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2}; return true;
    case kPixelRGBA5551: *pOut = {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 2}; return true;
    case kPixelA8: *pOut = {GL_ALPHA, GL_UNSIGNED_BYTE, 1}; return true;
    case kPixelRGB888: *pOut = {GL_RGB, GL_UNSIGNED_BYTE, 3}; return true;
    // pOut is left as it was, so a caller must test the result before reading the layout.
    default: return false;
    }
}

// Turns a filter mode into the GL constant: 1 is nearest, 2 is trilinear when minifying, and
// everything else is linear. GL has no mipmapped magnification filter, so mode 2 for both
// directions gives GL_LINEAR_MIPMAP_LINEAR for minifying and plain GL_LINEAR for magnifying.
GLenum FilterOf(int mode, bool minifying)
{
    if (mode == 1)
        return GL_NEAREST;
    if (mode == 2 && minifying)
        return GL_LINEAR_MIPMAP_LINEAR;
    return GL_LINEAR;
}

GLenum BlendOf(BEBlendFactor factor)
{
    switch (factor) {
    case BEBlendFactor::Zero: return GL_ZERO;
    case BEBlendFactor::One: return GL_ONE;
    case BEBlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BEBlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer.
    return GL_ONE;
}
} // namespace

void BrannicEngineLinux::UseProgram(uint32_t program)
{
    // The current program is remembered so that a repeated request costs no GL call. A
    // glUseProgram made without updating m_uCurrentProgram would leave the record stale, and a
    // needed switch could then be skipped here.
    if (m_pGLView == nullptr || program == m_uCurrentProgram)
        return;
    m_uCurrentProgram = program;
    glUseProgram(program);
}

void BrannicEngineLinux::ActivateVertexArrays(const int* locations, int count)
{
    if (m_pGLView != nullptr)
        m_pGLView->ActivateVertexArrays(locations, count);
}

uint32_t BrannicEngineLinux::GfxGenTexture()
{
    // GL never generates the name 0, so it can stand for "no texture"; the other texture
    // operations here refuse it.
    if (m_pGLView == nullptr)
        return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    return texture;
}

// Gives the texture its storage and first pixels, and resets its filters and wrapping, so
// GfxSetTextureFilter has to come after it. Null pixels are accepted: GL then allocates the
// storage with undefined contents.
bool BrannicEngineLinux::GfxTexImage(uint32_t texture, int format, int width, int height, const void* pixels,
                                     size_t byteCount)
{
    PixelLayout layout{};
    if (m_pGLView == nullptr || texture == 0 || width <= 0 || height <= 0 || !LayoutOf(format, &layout))
        return false;
    // The sides are widened to size_t before multiplying so that a large image can't overflow int.
    // A 100 by 50 image in RGB565 needs 100 * 50 * 2 = 10,000 bytes; with 9,999 it is refused,
    // since GL would read past the end.
    if (pixels != nullptr && byteCount < static_cast<size_t>(width) * static_cast<size_t>(height) * layout.bytesPerPixel)
        return false;
    InterfaceTextureChanged(texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The engine's record of the bound texture must follow each direct glBindTexture, or it would
    // no longer match GL's state.
    SetBoundTexture(texture);
    // Rows are tightly packed. With GL's default alignment of 4, an RGB888 row 3 pixels wide would
    // be read as 12 bytes instead of 9, skewing the picture and overrunning the buffer.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL's default minifying filter expects mipmaps, and a texture with level 0 alone would then
    // be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // GL ES 2 requires the internal format to equal the pixel format, hence layout.format in both
    // places.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout.format), width, height, 0, layout.format, layout.type,
                 pixels);
    return glGetError() == GL_NO_ERROR;
}

void BrannicEngineLinux::GfxSetTextureFilter(uint32_t texture, int minMode, int magMode)
{
    if (m_pGLView == nullptr || texture == 0)
        return;
    InterfaceTextureChanged(texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    SetBoundTexture(texture);
    // Mipmaps are built from the level 0 image present now, so the pixels must already be
    // uploaded; a later upload of level 0 does not refresh the smaller levels.
    if (minMode == 2)
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(FilterOf(minMode, true)));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(FilterOf(magMode, false)));
}

void BrannicEngineLinux::GfxDeleteTexture(uint32_t texture)
{
    if (m_pGLView == nullptr || texture == 0)
        return;
    InterfaceTextureChanged(texture);
    glDeleteTextures(1, &texture);
    // Deleting a bound texture makes GL fall back to binding 0. The record follows, because GL may
    // hand the same name out again and the new texture would then pass for the bound one.
    if (GetBoundTexture() == texture)
        SetBoundTexture(0);
}

void BrannicEngineLinux::SetBlendFunc(BEBlendFactor source, BEBlendFactor destination)
{
    if (m_pGLView != nullptr)
        glBlendFunc(BlendOf(source), BlendOf(destination));
}

void BrannicEngineLinux::SetTargetFramerate(float framesPerSecond)
{
    // Written as a negated comparison so that NaN is rejected along with zero and negative rates.
    if (!(framesPerSecond > 0.0f)) {
        DebugLogWarning("BrannicEngineLinux: frame rate %f ignored", static_cast<double>(framesPerSecond));
        return;
    }
    BrannicEngine::SetTargetFramerate(framesPerSecond);
    if (m_pGLView != nullptr)
        m_pGLView->SetTargetFramerate(framesPerSecond);
}

void BrannicEngineLinux::CreateScreenDepthBuffer(int width, int height)
{
    BrannicEngine::CreateScreenDepthBuffer(width, height);
    if (m_pGLView != nullptr)
        m_pGLView->CreateScreenDepthBuffer(width, height);
}

void BrannicEngineLinux::CreateOffScreenBuffer(int width, int height)
{
    // Asking again for the size the configuration already holds keeps the existing buffer and its
    // contents. The texture test is needed because the configuration can hold that size before any
    // buffer has been made.
    const BEConfig* config = GetConfig();
    if (m_pGLView != nullptr && width == config->iOffScreenWidth && height == config->iOffScreenHeight &&
        m_pGLView->GetOffScreenTexture() != 0)
        return;
    BrannicEngine::CreateOffScreenBuffer(width, height);
    if (m_pGLView != nullptr)
        m_pGLView->CreateOffScreenBuffer(width, height);
}

void BrannicEngineLinux::CreateOffScreenDepthBuffer(int width, int height)
{
    BrannicEngine::CreateOffScreenDepthBuffer(width, height);
    if (m_pGLView != nullptr)
        m_pGLView->CreateOffScreenDepthBuffer(width, height);
}

void BrannicEngineLinux::GfxContextPush(int flags)
{
    // Kept because GfxContextPop takes no argument and has to restore the same set of state that
    // was pushed.
    m_iPushFlags = flags;
    if (m_pGLView != nullptr)
        m_pGLView->PushContext((flags & kPushMatrices) != 0);
}

void BrannicEngineLinux::GfxContextPop()
{
    if (m_pGLView != nullptr)
        m_pGLView->PopContext((m_iPushFlags & kPushMatrices) != 0);
}

void BrannicEngineLinux::GfxContextRestoreDefaultState()
{
    DebugLog("GfxContextRestoreDefaultState is not yet implemented!");
}

void BrannicEngineLinux::RenderToBackBuffer()
{
    if (m_pGLView != nullptr)
        m_pGLView->RenderToBackBuffer();
}

void BrannicEngineLinux::EnablePostProcessing(bool on)
{
    // The base class is told even without a view, so its own handling of the switch does not
    // depend on GL.
    BrannicEngine::EnablePostProcessing(on);
    if (m_pGLView == nullptr)
        return;
    if (on)
        m_pGLView->CreatePostProcessBuffer();
    else
        m_pGLView->DestroyPostProcessBuffer();
}

void BrannicEngineLinux::SetPPEffect(int effect, bool on, const void* record)
{
    if (m_pGLView != nullptr)
        m_pGLView->GetPostProcess().SetEffect(effect, on, record);
}

uint32_t BrannicEngineLinux::GetPostProcessTexture(int buffer)
{
    return m_pGLView != nullptr ? m_pGLView->GetPostProcess().GetTexture(buffer) : 0;
}

void BrannicEngineLinux::DrawPostProcessBuffer()
{
    if (m_pGLView != nullptr)
        m_pGLView->DrawPostProcessBuffer();
}

PPWarpMesh* BrannicEngineLinux::GetScreenWarpMesh()
{
    return m_pGLView != nullptr ? m_pGLView->GetPostProcess().GetWarpMesh() : nullptr;
}

void BrannicEngineLinux::RenderToPPBuffer(int buffer)
{
    if (m_pGLView != nullptr)
        m_pGLView->RenderToPPBuffer(buffer);
}

void BrannicEngineLinux::RenderToOffScreenBuffer()
{
    if (m_pGLView != nullptr)
        m_pGLView->RenderToOffScreenBuffer();
}

uint32_t BrannicEngineLinux::GetOffScreenTexture()
{
    return m_pGLView != nullptr ? m_pGLView->GetOffScreenTexture() : 0;
}

void BrannicEngineLinux::GetWindowSize(int* width, int* height)
{
    // A view not laid out yet (no framebuffer) has the size it was made with.
    if (m_pGLView == nullptr || m_pGLView->GetWindowX() <= 0) {
        // With no view at all, neither output is written, so the caller's initial values stand.
        if (m_pGLView != nullptr)
            BrannicEngine::GetWindowSize(width, height);
        return;
    }
    // Either pointer may be null when the caller wants only one side.
    if (width != nullptr)
        *width = m_pGLView->GetWindowX();
    if (height != nullptr)
        *height = m_pGLView->GetWindowY();
}

int BrannicEngineLinux::GetMaxTextureSize()
{
    return m_pGLView != nullptr ? m_pGLView->GetMaxTextureSize() : kDefaultMaxTextureSize;
}

void BrannicEngineLinux::SetScissorRect(int x, int y, int width, int height)
{
    // Passed on unchanged, including the four zeros by which ClearScissorRect asks for no
    // clipping.
    if (m_pGLView != nullptr)
        m_pGLView->SetScissorRect(x, y, width, height);
}

uint32_t BrannicEngineLinux::CreateShaderProgram(const char* name)
{
    // The 0 given without a view or name carries through safely: the location lookups turn program
    // 0 into -1, and the SetShader functions ignore negative locations.
    return m_pGLView != nullptr && name != nullptr ? m_pGLView->CreateShaderProgram(name) : 0;
}

int BrannicEngineLinux::GetShaderAttribLocation(uint32_t program, const char* name)
{
    return m_pGLView != nullptr && program != 0 && name != nullptr ? glGetAttribLocation(program, name) : -1;
}

int BrannicEngineLinux::GetShaderUniformLocation(uint32_t program, const char* name)
{
    return m_pGLView != nullptr && program != 0 && name != nullptr ? glGetUniformLocation(program, name) : -1;
}

void BrannicEngineLinux::SetShaderVertexArray(int location, int components, const float* data)
{
    // A location of -1 would become a huge unsigned index and raise a GL error. The stride of 0
    // means tightly packed floats. When no array buffer is bound, GL keeps only the pointer and
    // reads it at the draw, so data must stay alive until then.
    if (m_pGLView != nullptr && location >= 0)
        glVertexAttribPointer(static_cast<GLuint>(location), components, GL_FLOAT, GL_FALSE, 0, data);
}

void BrannicEngineLinux::SetShaderUniformMatrix(int location, const float* matrix16)
{
    // GL ES 2 allows no transposing, so the 16 floats must already be in column-major order. Like
    // the other uniform setters, this writes to the program in use, so UseProgram comes first.
    if (m_pGLView != nullptr && location >= 0)
        glUniformMatrix4fv(location, 1, GL_FALSE, matrix16);
}

void BrannicEngineLinux::SetShaderUniformInt(int location, int value)
{
    if (m_pGLView != nullptr && location >= 0)
        glUniform1i(location, value);
}

void BrannicEngineLinux::SetShaderUniformFloats(int location, int count, const float* values)
{
    if (m_pGLView == nullptr || location < 0)
        return;
    // A count of 4 is sent as one vec4, not as four separate floats; for other counts only the
    // first value is sent, so values must hold at least one.
    if (count == 4)
        glUniform4fv(location, 1, values);
    else
        glUniform1f(location, values[0]);
}

void BrannicEngineLinux::GetProjectionMatrix(Matrix43& out)
{
    if (m_pGLView != nullptr)
        out = m_pGLView->GetProjectionMatrix();
    else
        MthMatrix34_Identity(out);
}

void BrannicEngineLinux::DrawVertList(int primitive, int vertexCount, const float* positions, int components,
                                      const float* texCoords, const float* colour, const Matrix43* transform,
                                      uint32_t texture)
{
    if (m_pGLView != nullptr)
        GLUtilsDrawVertList(positions, vertexCount, components, primitive, colour, texture, texCoords, transform,
                            nullptr);
}

void BrannicEngineLinux::DrawWithShader(int primitive, int vertexCount, BEShader* shader, DataTexture* texture)
{
    // Unlike DrawVertList, no vertex data is passed here; SetShaderVertexArray is the call that
    // points a shader's attributes at their arrays.
    if (m_pGLView != nullptr)
        GLUtilsDrawWithShader(primitive, vertexCount, shader, texture);
}
