// The GL utilities: drawing with a shader, vertex lists.
#include "platform/linux/GLUtils.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "draw/presenter.h"
#include "platform/linux/LinuxEAGLView.h"

namespace {
// A colour that leaves a texture as it is.
bool IsWhite(const float* colour)
{
    return colour != nullptr && colour[0] == 1.0f && colour[1] == 1.0f && colour[2] == 1.0f && colour[3] == 1.0f;
}

// The window rectangle the vertices of a draw cover (x0, y0, x1, y1): their
// bounds through the draw's matrix and the viewport, within the scissor box
// when it is on; not finite when the draw may cover the whole window. False
// when the scissor box leaves nothing of it.
bool DrawnArea(const BEShader& shader, int count, float* pBox)
{
    float matrix[16];
    shader.BuildMatrix(matrix);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int components = shader.m_iComponents >= 3 ? 3 : 2;
    float left = std::numeric_limits<float>::infinity(), bottom = left;
    float right = -left, top = -left;
    for (int i = 0; i < count; ++i) {
        const float* p = shader.m_pPositions + static_cast<ptrdiff_t>(i) * components;
        const float z = components == 3 ? p[2] : 0.0f;
        const float w = matrix[3] * p[0] + matrix[7] * p[1] + matrix[11] * z + matrix[15];
        if (!(w > 0.0f)) {
            left = bottom = right = top = std::numeric_limits<float>::quiet_NaN();   // the whole window
            break;
        }
        const float x = (matrix[0] * p[0] + matrix[4] * p[1] + matrix[8] * z + matrix[12]) / w;
        const float y = (matrix[1] * p[0] + matrix[5] * p[1] + matrix[9] * z + matrix[13]) / w;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    // Normalized device coordinates to window pixels.
    const auto toX = [&](float v) { return static_cast<float>(viewport[0]) + (v + 1.0f) * 0.5f * static_cast<float>(viewport[2]); };
    const auto toY = [&](float v) { return static_cast<float>(viewport[1]) + (v + 1.0f) * 0.5f * static_cast<float>(viewport[3]); };
    pBox[0] = toX(left);
    pBox[1] = toY(bottom);
    pBox[2] = toX(right);
    pBox[3] = toY(top);
    return InterfaceClipToScissor(pBox);
}
} // namespace

uint32_t GLUtilsPrimitive(int primitive)
{
    switch (primitive) {
    case 0: return GL_TRIANGLE_STRIP;
    case 1: return GL_TRIANGLES;
    case 2: return GL_TRIANGLE_FAN;
    case 3: return GL_LINES;
    case 4: return GL_LINE_LOOP;
    case 5: return GL_LINE_STRIP;
    case 6: return GL_POINTS;
    default: return GL_LINES;
    }
}

bool GLUtilsOrientationAllowed(int orientations, int orientation)
{
    if (orientation < 1 || orientation > 4)
        return false;
    return (orientations & (1 << (orientation - 1))) != 0;
}

void GLUtilsDrawWithShaderTexture(int primitive, int count, BEShader* shader, uint32_t texture)
{
    if (shader == nullptr || g_pEngine == nullptr || count <= 0)
        return;
    if (shader->m_pColour != nullptr && shader->m_pColour[3] <= 0.0f) {
        DebugLog("GLUtilsDrawWithShader: Zero alpha draw skipped!");
        return;
    }
    // The park under the draw is drawn first where a frame that draws only
    // what changed has not drawn it yet; in the interface pass the draw is
    // recorded, and drawn at the pass's end where it is needed.
    GameViewPresenter* presenter = g_pGameViewPresenter;
    const bool recording = presenter != nullptr && presenter->IsRecordingInterface();
    float box[4] = {};
    bool touches = true;
    if (presenter != nullptr && shader->m_pPositions != nullptr) {
        touches = DrawnArea(*shader, count, box);
        if (touches && !recording)
            presenter->CoverWindowArea(box[0], box[1], box[2], box[3]);
    }
    // A texture and colour shader drawn without a texture draws in its plain
    // colour: views with and without texture share that kind, and its
    // program would sample whatever texture was bound last.
    BEShaderUniColor plain;
    BEShaderTexture copy;
    BEShader* used = shader;
    if (shader->m_iKind == kShaderTexColor && texture == 0) {
        plain.CopyMissingFrom(shader);
        used = &plain;
    } else if (shader->m_iKind == kShaderTexColor && IsWhite(shader->m_pColour) &&
               BEShaderTexture::Program().program != 0) {
        // In white the texture is drawn as it stands, without the multiply.
        copy.CopyMissingFrom(shader);
        used = &copy;
    }
    const auto setUp = [&] {
        if (texture != 0 && texture != g_pEngine->GetBoundTexture()) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture);
            g_pEngine->SetBoundTexture(texture);
        }
        used->Apply();
    };
    setUp();
    if (used->m_pPositions == nullptr)
        return;
    const GLenum mode = GLUtilsPrimitive(primitive);
    if (recording) {
        if (!touches || presenter->RecordInterfaceDraw(mode, 0, count, box[0], box[1], box[2], box[3]))
            return;
        setUp();   // drawn at once after the pass so far
    }
    glDrawArrays(mode, 0, count);
}

void GLUtilsDrawWithShader(int primitive, int count, BEShader* shader, const DataTexture* texture)
{
    // A texture that has no GL texture (still loading, or failed) draws
    // nothing, not a quad in the plain colour.
    if (texture != nullptr && texture->GetTextureID() == 0)
        return;
    GLUtilsDrawWithShaderTexture(primitive, count, shader, texture != nullptr ? texture->GetTextureID() : 0);
}

void GLUtilsDrawVertList(const float* positions, int count, int components, int primitive, const float* colour,
                         uint32_t texture, const float* texCoords, const Matrix43* model, const Matrix43* projection)
{
    static constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (colour != nullptr && colour[3] <= 0.0f) {
        DebugLog("GLUtilsDrawVertList: Zero alpha draw skipped!");
        return;
    }
    static BEShaderTexColor s_TexColor;
    static BEShaderUniColor s_UniColor;
    BEShader& shader = texture != 0 ? static_cast<BEShader&>(s_TexColor) : static_cast<BEShader&>(s_UniColor);
    shader.m_pPositions = positions;
    shader.m_iComponents = components;
    shader.m_pColour = colour != nullptr ? colour : kWhite;
    shader.m_pTexCoords = texture != 0 ? texCoords : nullptr;
    shader.m_pTransform = nullptr;
    Matrix43 view;
    if (projection != nullptr)
        view = *projection;
    else
        g_pEngine->GetProjectionMatrix(view);
    Matrix43 combined = view;
    if (model != nullptr)
        MthMatrix34_Multiply(combined, *model, view);
    static float s_Matrix[16];
    MthMatrix34_ToMatrix44(combined, s_Matrix);
    shader.m_pMVP = s_Matrix;
    GLUtilsDrawWithShaderTexture(primitive, count, &shader, texture);
}

std::vector<uint8_t> GLUtilsReadPixels(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    // GL gives the bottom row first.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> pixels(row * static_cast<size_t>(height));
    std::vector<uint8_t> flipped(pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[row * static_cast<size_t>(height - 1 - y)], row, &flipped[row * static_cast<size_t>(y)]);
    for (size_t i = 3; i < flipped.size(); i += 4)
        flipped[i] = 255;
    return flipped;
}
