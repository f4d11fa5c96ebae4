// The presenter's GL path. An opaque frame is turned into colour here, each
// index through the palette, and drawn as a plain RGBA texture: a software
// renderer draws that several milliseconds a 1080p frame faster than a
// second, dependent lookup in the shader. A frame over what is drawn
// already goes as a luminance texture of palette indices, looked up in a
// 256 x 1 palette texture, index 0 discarded.
#include <GLES2/gl2.h>

#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "draw/palette.h"
#include "draw/presenter.h"

namespace {
constexpr const char* kProgramNames[3] = {"TextureCopy", "8Bit_v3", "TextureUniColor"};
constexpr int kColourProgram = 0;
constexpr int kIndexProgram = 1;
constexpr int kPictureProgram = 2;
constexpr int kPaletteUnit = 1;

// The whole device, one unit per pixel, origin bottom left, as 4 x 4 columns.
void DeviceProjection(int32_t width, int32_t height, float out[16])
{
    std::memset(out, 0, sizeof(float) * 16);
    out[0] = 2.0f / static_cast<float>(width);
    out[5] = 2.0f / static_cast<float>(height);
    out[10] = -1.0f;
    out[12] = -1.0f;
    out[13] = -1.0f;
    out[15] = 1.0f;
}

uint32_t MakeTexture()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Frame pixels (and indices above all) must never be blended: nearest
    // sampling, edges clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Fills the bound texture from pixels of width x height, remade when its size
// changed (the size in *pWidth, *pHeight).
void UploadTexture(uint32_t format, int32_t width, int32_t height, const void* pixels, int32_t* pWidth,
                   int32_t* pHeight)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (width != *pWidth || height != *pHeight) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
        *pWidth = width;
        *pHeight = height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels);
    }
}
} // namespace

bool GameViewPresenter::SetGL(bool on)
{
    if (!on) {
        ReleaseGL();
        return true;
    }
    if (m_bGL)
        return true;
    for (int i = 0; i < 3; ++i) {
        GLProgram& entry = m_aGLPrograms[i];
        entry.program = g_pEngine != nullptr ? g_pEngine->CreateShaderProgram(kProgramNames[i]) : 0;
        if (entry.program == 0) {
            DebugLogWarning("Presenter: the program %s cannot be made; the frame is drawn without GL",
                            kProgramNames[i]);
            ReleaseGL();
            return false;
        }
        entry.position = glGetAttribLocation(entry.program, "a_Position");
        entry.texCoord = glGetAttribLocation(entry.program, "a_TexCoord");
        entry.matrix = glGetUniformLocation(entry.program, "u_ModelViewProjection");
        entry.texture = glGetUniformLocation(entry.program, "u_Texture");
        entry.palette = glGetUniformLocation(entry.program, "u_Palette");
        entry.colour = glGetUniformLocation(entry.program, "u_Color");
    }
    m_uIndexTexture = MakeTexture();
    m_uColourTexture = MakeTexture();
    m_uPictureTexture = MakeTexture();
    m_uPaletteTexture = MakeTexture();
    m_iIndexTextureWidth = m_iIndexTextureHeight = 0;
    m_iColourTextureWidth = m_iColourTextureHeight = 0;
    m_bGL = true;
    return true;
}

void GameViewPresenter::ReleaseGL()
{
    if (!m_bGL && m_aGLPrograms[0].program == 0)
        return;
    for (GLProgram& entry : m_aGLPrograms) {
        if (entry.program != 0)
            glDeleteProgram(entry.program);
        entry = GLProgram();
    }
    for (uint32_t* texture : {&m_uIndexTexture, &m_uColourTexture, &m_uPaletteTexture, &m_uPictureTexture}) {
        if (*texture != 0)
            glDeleteTextures(1, texture);
        *texture = 0;
    }
    // The engine's record of what is bound and in use is stale now.
    if (g_pEngine != nullptr) {
        g_pEngine->SetBoundTexture(0);
        g_pEngine->UseProgram(0);
    }
    m_bGL = false;
}

void GameViewPresenter::ShowBlankGL()
{
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GameViewPresenter::PresentGL(const DrawTarget& target, const uint8_t (*pPalette)[4], float x, float y,
                                  float width, float height, bool blend)
{
    const int32_t sourceWidth = target.width >> target.zoomShift;
    const int32_t sourceHeight = target.height >> target.zoomShift;
    if (sourceWidth <= 0 || sourceHeight <= 0 || !(width > 0.0f) || !(height > 0.0f))
        return;
    if (blend)
        UploadIndicesGL(target, sourceWidth, sourceHeight, pPalette);
    else
        UploadColoursGL(target, sourceWidth, sourceHeight, pPalette);
    const GLProgram& program = m_aGLPrograms[blend ? kIndexProgram : kColourProgram];
    g_pEngine->UseProgram(program.program);
    const GLboolean blending = glIsEnabled(GL_BLEND);
    glDisable(GL_BLEND);
    DrawQuadGL(program, 0.0f, 0.0f, 1.0f, 1.0f, x, y, width, height);
    if (blending == GL_TRUE)
        glEnable(GL_BLEND);
}

void GameViewPresenter::UploadColoursGL(const DrawTarget& target, int32_t width, int32_t height,
                                        const uint8_t (*pPalette)[4])
{
    // The palette (blue, green, red, x) as the bytes red, green, blue, opaque.
    uint32_t colours[kPaletteSize];
    for (int i = 0; i < kPaletteSize; ++i) {
        const uint8_t rgba[4] = {pPalette[i][2], pPalette[i][1], pPalette[i][0], 255};
        std::memcpy(&colours[i], rgba, sizeof rgba);
    }
    m_aColours.resize(static_cast<size_t>(width) * height);
    const int32_t stride = width + target.pitch;
    uint32_t* out = m_aColours.data();
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* in = target.pBits + static_cast<ptrdiff_t>(row) * stride;
        for (int32_t column = 0; column < width; ++column)
            *out++ = colours[in[column]];
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_uColourTexture);
    UploadTexture(GL_RGBA, width, height, m_aColours.data(), &m_iColourTextureWidth, &m_iColourTextureHeight);
    g_pEngine->SetBoundTexture(m_uColourTexture);
}

void GameViewPresenter::UploadIndicesGL(const DrawTarget& target, int32_t width, int32_t height,
                                        const uint8_t (*pPalette)[4])
{
    // The indices, row after row without the pitch between them.
    m_aUpload.resize(static_cast<size_t>(width) * height);
    const int32_t stride = width + target.pitch;
    for (int32_t row = 0; row < height; ++row)
        std::memcpy(&m_aUpload[static_cast<size_t>(row) * width], target.pBits + static_cast<ptrdiff_t>(row) * stride,
                    static_cast<size_t>(width));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_uIndexTexture);
    UploadTexture(GL_LUMINANCE, width, height, m_aUpload.data(), &m_iIndexTextureWidth, &m_iIndexTextureHeight);
    g_pEngine->SetBoundTexture(m_uIndexTexture);

    // The palette (blue, green, red, x) as red, green, blue, opaque.
    uint8_t palette[kPaletteSize * 4];
    for (int i = 0; i < kPaletteSize; ++i) {
        palette[i * 4] = pPalette[i][2];
        palette[i * 4 + 1] = pPalette[i][1];
        palette[i * 4 + 2] = pPalette[i][0];
        palette[i * 4 + 3] = 255;
    }
    glActiveTexture(GL_TEXTURE0 + kPaletteUnit);
    glBindTexture(GL_TEXTURE_2D, m_uPaletteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPaletteSize, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, palette);
    glActiveTexture(GL_TEXTURE0);
}

void GameViewPresenter::DrawTextureGL(const PresenterTexture& texture, float u0, float v0, float u1, float v1, float x,
                                      float y, float width, float height)
{
    if (texture.width <= 0 || texture.height <= 0 || !(width > 0.0f) || !(height > 0.0f) ||
        texture.rgba.size() < static_cast<size_t>(texture.width) * texture.height * 4)
        return;
    const GLProgram& program = m_aGLPrograms[kPictureProgram];
    g_pEngine->UseProgram(program.program);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_uPictureTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.rgba.data());
    g_pEngine->SetBoundTexture(m_uPictureTexture);
    static constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glUniform4fv(program.colour, 1, kWhite);
    DrawQuadGL(program, u0, v0, u1, v1, x, y, width, height);
}

void GameViewPresenter::DrawQuadGL(const GLProgram& program, float u0, float v0, float u1, float v1, float x, float y,
                                   float width, float height)
{
    // Texture rows run from the top: v0 is the rectangle's top edge.
    const float positions[8] = {x, y, x + width, y, x, y + height, x + width, y + height};
    const float texCoords[8] = {u0, v1, u1, v1, u0, v0, u1, v0};
    float matrix[16];
    DeviceProjection(m_iDeviceWidth, m_iDeviceHeight, matrix);
    glUniformMatrix4fv(program.matrix, 1, GL_FALSE, matrix);
    glUniform1i(program.texture, 0);
    if (program.palette >= 0)
        glUniform1i(program.palette, kPaletteUnit);
    const int arrays[2] = {program.position, program.texCoord};
    g_pEngine->ActivateVertexArrays(arrays, 2);
    glVertexAttribPointer(static_cast<GLuint>(program.position), 2, GL_FLOAT, GL_FALSE, 0, positions);
    glVertexAttribPointer(static_cast<GLuint>(program.texCoord), 2, GL_FLOAT, GL_FALSE, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
