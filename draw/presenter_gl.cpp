// The presenter's GL path. An opaque frame is turned into colour here, each
// index through the palette, and drawn as a plain RGBA texture: a software
// renderer draws that several milliseconds a 1080p frame faster than a
// second, dependent lookup in the shader. A frame over what is drawn
// already goes as a luminance texture of palette indices, looked up in a
// 256 x 1 palette texture, index 0 discarded. In the rain each of the two is
// drawn by a program of its own that lays the streaks over the frame's
// colours as it draws them (the CPU path's pattern and rounding, exactly);
// the main view of a window, shown pixel for pixel, takes them into its
// colours instead and keeps the plain program.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "draw/palette.h"
#include "draw/presenter.h"

namespace {
constexpr int kProgramCount = 5;
constexpr const char* kProgramNames[kProgramCount] = {"TextureCopy", "8Bit_v3", "TextureUniColor", "RainTextureCopy",
                                                      "Rain8Bit"};
constexpr int kColourProgram = 0;
constexpr int kIndexProgram = 1;
constexpr int kPictureProgram = 2;
constexpr int kRainColourProgram = 3;
constexpr int kRainIndexProgram = 4;
constexpr int kPaletteUnit = 1;
static_assert(kPaletteSize == 256, "the main view's palette is kept as 256 colours");
// The main view's indices are compared in bands of rows, row by row, then in
// blocks of columns where a row changed: the runs of changed blocks are
// uploaded, and drawn.
constexpr int32_t kBandRows = 16;
constexpr int32_t kBandColumns = 32;
// Pixels added around a rectangle of the window that a draw touches, for
// the rounding of its edges.
constexpr int kCoverMargin = 1;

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

// The palette (blue, green, red, x) as the bytes red, green, blue, opaque.
void PaletteColours(const uint8_t (*pPalette)[4], uint32_t* pOut)
{
    for (int i = 0; i < kPaletteSize; ++i) {
        const uint8_t rgba[4] = {pPalette[i][2], pPalette[i][1], pPalette[i][0], 255};
        std::memcpy(&pOut[i], rgba, sizeof rgba);
    }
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
    for (int i = 0; i < kProgramCount; ++i) {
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
        entry.rain = glGetUniformLocation(entry.program, "u_Rain");
        entry.rainColour = glGetUniformLocation(entry.program, "u_RainColour");
    }
    m_uIndexTexture = MakeTexture();
    m_uColourTexture = MakeTexture();
    m_uPictureTexture = MakeTexture();
    m_uPaletteTexture = MakeTexture();
    m_uMainTexture = MakeTexture();
    m_iMainTextureWidth = m_iMainTextureHeight = 0;
    m_bMainTextureBaked = false;
    m_bLastKept = false;
    m_iIndexTextureWidth = m_iIndexTextureHeight = 0;
    m_iColourTextureWidth = m_iColourTextureHeight = 0;
    m_iPictureTextureWidth = m_iPictureTextureHeight = 0;
    m_iPaletteTextureWidth = m_iPaletteTextureHeight = 0;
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
    for (uint32_t* texture :
         {&m_uIndexTexture, &m_uColourTexture, &m_uPaletteTexture, &m_uPictureTexture, &m_uMainTexture}) {
        if (*texture != 0) {
            InterfaceTextureChanged(*texture);
            glDeleteTextures(1, texture);
        }
        *texture = 0;
    }
    for (Picture& picture : m_aPictures)
        if (picture.texture != 0) {
            InterfaceTextureChanged(picture.texture);
            glDeleteTextures(1, &picture.texture);
        }
    m_aPictures.clear();
    m_Interface.Forget();
    // The engine's record of what is bound and in use is stale now.
    if (g_pEngine != nullptr) {
        g_pEngine->SetBoundTexture(0);
        g_pEngine->UseProgram(0);
    }
    m_bGL = false;
    m_bWindowFrame = false;
    m_bLastKept = false;
}

void GameViewPresenter::ShowBlankGL()
{
    if (!m_bWindowFrame)
        m_bLastKept = false;
    DrawWindowWhole();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

GameViewPresenter::Rain GameViewPresenter::RainNow(int rainOverlay) const
{
    Rain rain;
    rain.overlay = std::clamp(rainOverlay, 0, kRainOverlayCount - 1);
    rain.phase = RainPhase(RainPatternOf(rain.overlay), m_uFrames);
    return rain;
}

const GameViewPresenter::GLProgram& GameViewPresenter::UseFrameProgramGL(bool blend, const Rain& rain)
{
    const int index = rain.overlay == 0 ? (blend ? kIndexProgram : kColourProgram)
                                        : (blend ? kRainIndexProgram : kRainColourProgram);
    const GLProgram& program = m_aGLPrograms[index];
    g_pEngine->UseProgram(program.program);
    if (rain.overlay != 0) {
        const RainPattern pattern = RainPatternOf(rain.overlay);
        glUniform4f(program.rain, static_cast<float>(pattern.period), static_cast<float>(pattern.length),
                    static_cast<float>(rain.phase), static_cast<float>(m_iDeviceHeight));
        glUniform3f(program.rainColour, kRainColour[0], kRainColour[1], kRainColour[2]);
    }
    return program;
}

void GameViewPresenter::PresentGL(const DrawTarget& target, const uint8_t (*pPalette)[4], float x, float y,
                                  float width, float height, int rainOverlay, bool blend)
{
    const int32_t sourceWidth = target.width >> target.zoomShift;
    const int32_t sourceHeight = target.height >> target.zoomShift;
    if (sourceWidth <= 0 || sourceHeight <= 0 || !(width > 0.0f) || !(height > 0.0f))
        return;
    // The main view: the first opaque frame of a window frame that covers
    // the window, drawn without a scissor box.
    if (m_bWindowFrame && !m_bMainViewShown && !m_Interface.IsRecording() && !blend && x <= 0.0f && y <= 0.0f &&
        x + width >= static_cast<float>(m_iWindowWidth) && y + height >= static_cast<float>(m_iWindowHeight) &&
        glIsEnabled(GL_SCISSOR_TEST) == GL_FALSE) {
        PresentMainViewGL(target, pPalette, x, y, width, height, RainNow(rainOverlay));
        return;
    }
    CoverWindowArea(x, y, x + width, y + height);
    if (blend)
        UploadIndicesGL(target, sourceWidth, sourceHeight, pPalette);
    else
        UploadColoursGL(target, sourceWidth, sourceHeight, pPalette);
    DrawFrameQuadGL(UseFrameProgramGL(blend, RainNow(rainOverlay)), x, y, width, height);
}

void GameViewPresenter::DrawFrameQuadGL(const GLProgram& program, float x, float y, float width, float height)
{
    const GLboolean blending = glIsEnabled(GL_BLEND);
    glDisable(GL_BLEND);
    DrawQuadGL(program, 0.0f, 0.0f, 1.0f, 1.0f, x, y, width, height);
    if (blending == GL_TRUE)
        glEnable(GL_BLEND);
}

void GameViewPresenter::UploadColoursGL(const DrawTarget& target, int32_t width, int32_t height,
                                        const uint8_t (*pPalette)[4])
{
    uint32_t colours[kPaletteSize];
    PaletteColours(pPalette, colours);
    m_aColours.resize(static_cast<size_t>(width) * height);
    const int32_t stride = width + target.pitch;
    uint32_t* out = m_aColours.data();
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* in = target.pBits + static_cast<ptrdiff_t>(row) * stride;
        for (int32_t column = 0; column < width; ++column)
            *out++ = colours[in[column]];
    }
    UploadPictureGL(0, m_uColourTexture, &m_iColourTextureWidth, &m_iColourTextureHeight, GL_RGBA, width, height,
                    reinterpret_cast<const uint8_t*>(m_aColours.data()));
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
    UploadPictureGL(0, m_uIndexTexture, &m_iIndexTextureWidth, &m_iIndexTextureHeight, GL_LUMINANCE, width, height,
                    m_aUpload.data());

    // The palette (blue, green, red, x) as red, green, blue, opaque.
    uint8_t palette[kPaletteSize * 4];
    for (int i = 0; i < kPaletteSize; ++i) {
        palette[i * 4] = pPalette[i][2];
        palette[i * 4 + 1] = pPalette[i][1];
        palette[i * 4 + 2] = pPalette[i][0];
        palette[i * 4 + 3] = 255;
    }
    UploadPictureGL(kPaletteUnit, m_uPaletteTexture, &m_iPaletteTextureWidth, &m_iPaletteTextureHeight, GL_RGBA,
                    kPaletteSize, 1, palette);
}

uint32_t GameViewPresenter::UploadPictureGL(int unit, uint32_t shared, int32_t* pSharedWidth, int32_t* pSharedHeight,
                                            uint32_t format, int32_t width, int32_t height, const uint8_t* pPixels)
{
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * (format == GL_RGBA ? 4 : 1);
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    uint32_t texture = shared;
    if (m_Interface.IsRecording()) {
        if (m_uNextPicture == m_aPictures.size())
            m_aPictures.emplace_back();
        Picture& picture = m_aPictures[m_uNextPicture++];
        if (picture.texture == 0)
            picture.texture = MakeTexture();
        texture = picture.texture;
        glBindTexture(GL_TEXTURE_2D, texture);
        if (picture.format != format || picture.pixels.size() != size ||
            std::memcmp(picture.pixels.data(), pPixels, size) != 0) {
            if (picture.format != format)
                picture.width = picture.height = 0;   // made anew in the other format
            picture.format = format;
            InterfaceTextureChanged(texture);
            UploadTexture(format, width, height, pPixels, &picture.width, &picture.height);
            picture.pixels.assign(pPixels, pPixels + size);
        }
    } else {
        glBindTexture(GL_TEXTURE_2D, texture);
        InterfaceTextureChanged(texture);
        UploadTexture(format, width, height, pPixels, pSharedWidth, pSharedHeight);
    }
    if (unit == 0)
        g_pEngine->SetBoundTexture(texture);
    glActiveTexture(GL_TEXTURE0);
    return texture;
}

void GameViewPresenter::DrawTextureGL(const PresenterTexture& texture, float u0, float v0, float u1, float v1, float x,
                                      float y, float width, float height)
{
    if (texture.width <= 0 || texture.height <= 0 || !(width > 0.0f) || !(height > 0.0f) ||
        texture.rgba.size() < static_cast<size_t>(texture.width) * texture.height * 4)
        return;
    CoverWindowArea(x, y, x + width, y + height);
    const GLProgram& program = m_aGLPrograms[kPictureProgram];
    g_pEngine->UseProgram(program.program);
    UploadPictureGL(0, m_uPictureTexture, &m_iPictureTextureWidth, &m_iPictureTextureHeight, GL_RGBA, texture.width,
                    texture.height, texture.rgba.data());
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
    if (m_Interface.IsRecording()) {
        float box[4];
        if (!QuadWindowArea(x, y, width, height, box))
            return;
        // The textures the quad reads, bound again should it be drawn at once.
        GLint textures[2] = {};
        glActiveTexture(GL_TEXTURE0 + kPaletteUnit);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &textures[1]);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &textures[0]);
        if (RecordInterfaceDraw(GL_TRIANGLE_STRIP, 0, 4, box[0], box[1], box[2], box[3]))
            return;
        g_pEngine->UseProgram(program.program);
        glActiveTexture(GL_TEXTURE0 + kPaletteUnit);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textures[1]));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textures[0]));
        g_pEngine->SetBoundTexture(static_cast<uint32_t>(textures[0]));
        DrawQuadGL(program, u0, v0, u1, v1, x, y, width, height);
        return;
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

bool GameViewPresenter::QuadWindowArea(float x, float y, float width, float height, float* pBox) const
{
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const float columns = static_cast<float>(viewport[2]) / static_cast<float>(m_iDeviceWidth);
    const float rows = static_cast<float>(viewport[3]) / static_cast<float>(m_iDeviceHeight);
    pBox[0] = static_cast<float>(viewport[0]) + x * columns;
    pBox[1] = static_cast<float>(viewport[1]) + y * rows;
    pBox[2] = static_cast<float>(viewport[0]) + (x + width) * columns;
    pBox[3] = static_cast<float>(viewport[1]) + (y + height) * rows;
    return InterfaceClipToScissor(pBox);
}

// ---- Window frames ---------------------------------------------------------------

void GameViewPresenter::BeginWindowFrame(int32_t width, int32_t height, bool keepsPicture, bool whole)
{
    m_bWindowFrame = m_bGL && width > 0 && height > 0;
    if (!m_bWindowFrame)
        return;
    const bool sameSize = width == m_iWindowWidth && height == m_iWindowHeight;
    m_bPartial = keepsPicture && !whole && m_bLastKept && sameSize && width == m_iDeviceWidth &&
                 height == m_iDeviceHeight;
    m_bKeepable = keepsPicture;
    m_bMainViewShown = false;
    m_bInterfacePassBegun = false;
    m_bInterfaceRecorded = false;
    if (!sameSize) {
        m_iWindowWidth = width;
        m_iWindowHeight = height;
        m_Redrawn.Reset(width, height);
        m_Over.Reset(width, height);
        m_LastOver.Reset(width, height);
        m_InterfaceChanges.Reset(width, height);
    } else {
        m_Redrawn.Clear();
        m_Over.Clear();
    }
    // What the last frame drew over the main view goes under this frame's.
    if (m_bPartial)
        m_Redrawn.Add(m_LastOver);
}

DamageRect GameViewPresenter::WindowRect(float x0, float y0, float x1, float y1) const
{
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return {0, 0, m_iWindowWidth, m_iWindowHeight};
    const auto low = [](float v) { return static_cast<int>(std::max(-1.0e6f, std::floor(v))) - kCoverMargin; };
    const auto high = [](float v) { return static_cast<int>(std::min(1.0e6f, std::ceil(v))) + kCoverMargin; };
    return {low(std::min(x0, x1)), low(std::min(y0, y1)), high(std::max(x0, x1)), high(std::max(y0, y1))};
}

void GameViewPresenter::CoverWindowArea(float x0, float y0, float x1, float y1)
{
    if (!m_bWindowFrame) {
        m_bLastKept = false;   // drawn outside a window frame: the next one is drawn whole
        return;
    }
    // The interface pass covers what its draws touch at its end.
    if (m_Interface.IsRecording())
        return;
    CoverWindowRect(WindowRect(x0, y0, x1, y1));
}

void GameViewPresenter::CoverWindowRect(const DamageRect& rect)
{
    if (!m_bMainViewShown) {
        // The main view, drawn later, covers what is drawn before it.
        if (m_bPartial)
            m_Redrawn.Mark(rect);
        return;
    }
    m_Over.Mark(rect);
    if (!m_bPartial)
        return;
    m_aNewly.clear();
    m_Redrawn.Mark(rect, &m_aNewly);
    if (!m_aNewly.empty())
        DrawMainViewRectsGL(m_aNewly);
}

void GameViewPresenter::DrawWindowWhole()
{
    if (!m_bWindowFrame) {
        m_bLastKept = false;
        return;
    }
    if (m_Interface.IsRecording())
        DrawInterfaceAtOnce();
    m_bKeepable = false;
    CoverWindowArea(-1.0f, -1.0f, static_cast<float>(m_iWindowWidth) + 1.0f, static_cast<float>(m_iWindowHeight) + 1.0f);
    m_bPartial = false;
}

void GameViewPresenter::BeginInterfacePass()
{
    m_bInterfacePassBegun = true;
    m_uNextPicture = 0;
    if (m_bWindowFrame) {
        m_Interface.Begin([this] {
            TellInterfaceAtOnce("a texture it drew with changed within the pass");
            DrawInterfaceAtOnce();
        });
        m_bInterfaceRecorded = true;
    }
}

bool GameViewPresenter::RecordInterfaceDraw(uint32_t mode, int32_t first, int32_t count, float x0, float y0, float x1,
                                            float y1)
{
    const DamageRect rect = WindowRect(x0, y0, x1, y1);
    if (m_Interface.IsRecording() && m_Interface.Record(mode, first, count, rect))
        return true;
    TellInterfaceAtOnce("a draw of it cannot be kept");
    DrawInterfaceAtOnce();
    CoverWindowRect(rect);
    return false;
}

void GameViewPresenter::TellInterfaceAtOnce(const char* why)
{
    // Told once: a screen that draws so does it every frame.
    if (!m_bToldInterfaceAtOnce)
        DebugLogWarning("Presenter: %s; such frames draw the interface at once", why);
    m_bToldInterfaceAtOnce = true;
}

void GameViewPresenter::DrawInterfaceAtOnce()
{
    m_Interface.StopRecording();
    m_bInterfaceRecorded = false;
    // What the last pass drew goes under the park first, as this pass is
    // not matched with it.
    m_InterfaceChanges.Clear();
    m_Interface.MarkLastPass(m_InterfaceChanges);
    std::vector<DamageRect> last;
    m_InterfaceChanges.GetRects(last);
    for (const DamageRect& rect : last)
        CoverWindowRect(rect);
    for (size_t i = 0; i < m_Interface.GetDrawCount(); ++i) {
        CoverWindowRect(m_Interface.GetBounds(i));
        m_Interface.DrawOne(i);
    }
}

void GameViewPresenter::EndInterfacePass()
{
    if (!m_Interface.IsRecording())
        return;
    m_Interface.StopRecording();
    if (m_bPartial && m_bMainViewShown) {
        // Where the draws changed the park is drawn anew; then the draws are
        // drawn wherever the frame drew the park.
        m_InterfaceChanges.Clear();
        if (!m_Interface.MarkChanges(m_InterfaceChanges))
            for (size_t i = 0; i < m_Interface.GetDrawCount(); ++i)
                m_InterfaceChanges.Mark(m_Interface.GetBounds(i));
        std::vector<DamageRect> changes;
        m_InterfaceChanges.GetRects(changes);
        for (const DamageRect& rect : changes) {
            m_aNewly.clear();
            m_Redrawn.Mark(rect, &m_aNewly);
            DrawMainViewRectsGL(m_aNewly);
        }
        m_aNewly.clear();
        m_Redrawn.GetRects(m_aNewly);
        m_Interface.DrawWithin(m_aNewly);
    } else {
        m_Interface.DrawAll();
    }
    // The pictures this pass did not use go.
    for (size_t i = m_uNextPicture; i < m_aPictures.size(); ++i)
        if (m_aPictures[i].texture != 0) {
            InterfaceTextureChanged(m_aPictures[i].texture);
            glDeleteTextures(1, &m_aPictures[i].texture);
        }
    m_aPictures.resize(m_uNextPicture);
}

void GameViewPresenter::EndWindowFrame()
{
    if (!m_bWindowFrame) {
        m_bLastKept = false;
        m_Interface.End(false);
        return;
    }
    // A frame without an interface pass has an empty one: what the last
    // pass drew goes.
    if (!m_bInterfacePassBegun)
        BeginInterfacePass();
    EndInterfacePass();
    m_bWindowFrame = false;
    m_bLastKept = m_bKeepable && m_bMainViewShown;
    m_Interface.End(m_bInterfaceRecorded && m_bLastKept);
    std::swap(m_Over, m_LastOver);
    m_LastMainQuad = m_MainQuad;
    m_LastMainRain = m_MainRain;
}

void GameViewPresenter::PresentMainViewGL(const DrawTarget& target, const uint8_t (*pPalette)[4], float x, float y,
                                          float width, float height, const Rain& rain)
{
    const int32_t sourceWidth = target.width >> target.zoomShift;
    const int32_t sourceHeight = target.height >> target.zoomShift;
    m_MainQuad = {x, y, width, height};
    m_MainRain = rain;
    // A view shown pixel for pixel over the whole device takes its streaks
    // into its texture and is drawn by the plain program (the one a software
    // renderer has a fast path for); otherwise the rain program lays
    // them over it as it draws. A texture that held streaks is filled anew
    // when they are no longer baked into it.
    const bool baked = rain.overlay != 0 && x == 0.0f && y == 0.0f && sourceWidth == m_iDeviceWidth &&
                       sourceHeight == m_iDeviceHeight && width == static_cast<float>(sourceWidth) &&
                       height == static_cast<float>(sourceHeight);
    m_MainDrawRain = baked ? Rain{} : rain;
    const bool whole = sourceWidth != m_iMainTextureWidth || sourceHeight != m_iMainTextureHeight ||
                       (m_bMainTextureBaked && !baked);
    // Streaks that moved (or came, or went) are all over the view: it is
    // drawn whole, as the CPU path draws it every frame. While the game is
    // paused they stand, and only what changed is drawn.
    if (!(m_MainQuad == m_LastMainQuad) || !(m_MainRain == m_LastMainRain) || whole)
        m_bPartial = false;

    uint32_t colours[kPaletteSize];
    PaletteColours(pPalette, colours);
    // With the palette as it was, a part whose indices are as they were is
    // as it was; with some of its colours changed (the water's cycle), such
    // a part is as it was unless it holds one of their indices.
    uint64_t changedColours[4] = {};
    bool paletteChanged = whole;
    for (int i = 0; i < kPaletteSize && !whole; ++i)
        if (colours[i] != m_aMainPalette[i]) {
            changedColours[i >> 6] |= uint64_t{1} << (i & 63);
            paletteChanged = true;
        }
    std::memcpy(m_aMainPalette, colours, sizeof colours);
    m_aMainColours.resize(static_cast<size_t>(sourceWidth) * sourceHeight);
    m_aMainIndices.resize(m_aMainColours.size());
    const int32_t blocksAcross = (sourceWidth + kBandColumns - 1) / kBandColumns;
    const int32_t bands = (sourceHeight + kBandRows - 1) / kBandRows;
    m_aMainBlockIndices.resize(static_cast<size_t>(blocksAcross) * bands);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_uMainTexture);
    g_pEngine->SetBoundTexture(m_uMainTexture);
    InterfaceTextureChanged(m_uMainTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int32_t stride = sourceWidth + target.pitch;
    const float columnScale = width / static_cast<float>(sourceWidth);
    const float rowScale = height / static_cast<float>(sourceHeight);
    const float top = y + height;   // rows are counted from the top
    static_assert(kBandRows <= 32, "a band's rows are told by the bits of a word");
    for (int32_t bandTop = 0; bandTop < sourceHeight; bandTop += kBandRows) {
        const int32_t bandBottom = std::min(sourceHeight, bandTop + kBandRows);
        // The band's rows whose indices changed, each compared whole first.
        uint32_t changedRows = 0;
        for (int32_t row = bandTop; row < bandBottom; ++row)
            if (whole || std::memcmp(target.pBits + static_cast<ptrdiff_t>(row) * stride,
                                     &m_aMainIndices[static_cast<size_t>(row) * sourceWidth],
                                     static_cast<size_t>(sourceWidth)) != 0)
                changedRows |= uint32_t{1} << (row - bandTop);
        if (changedRows == 0 && !paletteChanged)
            continue;
        // The band's colours into the kept frame; where they changed, the
        // window is drawn anew, and the texture takes each run of changed
        // blocks.
        int32_t runLeft = -1, runRight = -1;
        const auto upload = [&] {
            if (runLeft >= 0 && !whole && !baked)
                UploadMainRunGL(sourceWidth, bandTop, bandBottom, runLeft, runRight);
            runLeft = -1;
        };
        for (int32_t left = 0; left < sourceWidth; left += kBandColumns) {
            const int32_t right = std::min(sourceWidth, left + kBandColumns);
            const size_t count = static_cast<size_t>(right - left);
            bool sameIndices = !whole;
            for (int32_t row = bandTop; row < bandBottom && sameIndices; ++row)
                sameIndices = (changedRows & (uint32_t{1} << (row - bandTop))) == 0 ||
                              std::memcmp(target.pBits + static_cast<ptrdiff_t>(row) * stride + left,
                                          &m_aMainIndices[static_cast<size_t>(row) * sourceWidth + left], count) == 0;
            BlockIndices& held = m_aMainBlockIndices[static_cast<size_t>(bandTop / kBandRows) * blocksAcross +
                                                     left / kBandColumns];
            if (sameIndices &&
                (!paletteChanged || ((held.bits[0] & changedColours[0]) | (held.bits[1] & changedColours[1]) |
                                     (held.bits[2] & changedColours[2]) | (held.bits[3] & changedColours[3])) == 0)) {
                upload();
                continue;
            }
            if (!sameIndices)
                held = BlockIndices{};
            uint32_t difference = 0;
            for (int32_t row = bandTop; row < bandBottom; ++row) {
                const uint8_t* in = target.pBits + static_cast<ptrdiff_t>(row) * stride;
                const size_t first = static_cast<size_t>(row) * sourceWidth;
                uint32_t* out = &m_aMainColours[first];
                for (int32_t column = left; column < right; ++column) {
                    const uint32_t colour = colours[in[column]];
                    difference |= colour ^ out[column];
                    out[column] = colour;
                }
                if (!sameIndices) {
                    std::memcpy(&m_aMainIndices[first + left], in + left, count);
                    for (int32_t column = left; column < right; ++column)
                        held.bits[in[column] >> 6] |= uint64_t{1} << (in[column] & 63);
                }
            }
            if (difference == 0) {
                upload();
                continue;
            }
            if (runLeft < 0)
                runLeft = left;
            runRight = right;
            if (m_bPartial)
                m_Redrawn.Mark(WindowRect(x + static_cast<float>(left) * columnScale,
                                          top - static_cast<float>(bandBottom) * rowScale,
                                          x + static_cast<float>(right) * columnScale,
                                          top - static_cast<float>(bandTop) * rowScale));
        }
        upload();
    }
    if (baked) {
        // The streaks, the CPU path's, over a copy of the kept colours.
        m_aMainRun = m_aMainColours;
        const RainPattern pattern = RainPatternOf(rain.overlay);
        for (int32_t row = 0; row < sourceHeight; ++row) {
            const int32_t first = (pattern.period - (row / 2) % pattern.period) % pattern.period;
            if (first >= sourceWidth || !RainStreakAt(pattern, rain.phase, first, row))
                continue;
            auto* out = reinterpret_cast<uint8_t*>(&m_aMainRun[static_cast<size_t>(row) * sourceWidth]);
            for (int32_t column = first; column < sourceWidth; column += pattern.period)
                for (int c = 0; c < 3; ++c)
                    out[column * 4 + c] = static_cast<uint8_t>((out[column * 4 + c] + kRainColour[c]) / 2);
        }
    }
    const uint32_t* pTexels = baked ? m_aMainRun.data() : m_aMainColours.data();
    if (whole) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sourceWidth, sourceHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pTexels);
        m_iMainTextureWidth = sourceWidth;
        m_iMainTextureHeight = sourceHeight;
    } else if (baked) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, sourceWidth, sourceHeight, GL_RGBA, GL_UNSIGNED_BYTE, pTexels);
    }
    m_bMainTextureBaked = baked;
    m_bMainViewShown = true;
    if (m_bPartial) {
        m_aNewly.clear();
        m_Redrawn.GetRects(m_aNewly);
        DrawMainViewRectsGL(m_aNewly);
        return;
    }
    m_Redrawn.MarkAll();
    DrawFrameQuadGL(UseFrameProgramGL(false, m_MainDrawRain), x, y, width, height);
}

void GameViewPresenter::UploadMainRunGL(int32_t sourceWidth, int32_t top, int32_t bottom, int32_t left, int32_t right)
{
    const size_t width = static_cast<size_t>(right - left);
    m_aMainRun.resize(width * static_cast<size_t>(bottom - top));
    for (int32_t row = top; row < bottom; ++row)
        std::memcpy(&m_aMainRun[static_cast<size_t>(row - top) * width],
                    &m_aMainColours[static_cast<size_t>(row) * sourceWidth + left], width * sizeof(uint32_t));
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, right - left, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    m_aMainRun.data());
}

void GameViewPresenter::DrawMainViewRectsGL(const std::vector<DamageRect>& rects)
{
    if (rects.empty())
        return;
    // What the draws over the main view set is put back afterwards.
    const GLboolean blending = glIsEnabled(GL_BLEND);
    const GLboolean scissoring = glIsEnabled(GL_SCISSOR_TEST);
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    GLint unit = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    GLint buffer = 0;   // the quad's vertices are in memory
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const GLProgram& program = UseFrameProgramGL(false, m_MainDrawRain);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_uMainTexture);
    g_pEngine->SetBoundTexture(m_uMainTexture);
    glDisable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const DamageRect& rect : rects) {
        glScissor(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
        DrawQuadGL(program, 0.0f, 0.0f, 1.0f, 1.0f, m_MainQuad.x, m_MainQuad.y, m_MainQuad.width, m_MainQuad.height);
    }
    glScissor(box[0], box[1], box[2], box[3]);
    if (scissoring == GL_FALSE)
        glDisable(GL_SCISSOR_TEST);
    if (blending == GL_TRUE)
        glEnable(GL_BLEND);
    glActiveTexture(static_cast<GLenum>(unit));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffer));
}
