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

// Tells the presenter the window rectangle the vertices of a draw cover:
// their bounds through the draw's matrix and the viewport, within the
// scissor box when it is on.
void CoverDrawnArea(const BEShader& shader, int count)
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
    float x0 = toX(left), x1 = toX(right), y0 = toY(bottom), y1 = toY(top);
    if (glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE && std::isfinite(x0)) {
        GLint box[4] = {};
        glGetIntegerv(GL_SCISSOR_BOX, box);
        x0 = std::max(x0, static_cast<float>(box[0]));
        y0 = std::max(y0, static_cast<float>(box[1]));
        x1 = std::min(x1, static_cast<float>(box[0] + box[2]));
        y1 = std::min(y1, static_cast<float>(box[1] + box[3]));
        if (x0 >= x1 || y0 >= y1)
            return;   // nothing of it is drawn
    }
    g_pGameViewPresenter->CoverWindowArea(x0, y0, x1, y1);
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
    // what changed has not drawn it yet.
    if (g_pGameViewPresenter != nullptr && shader->m_pPositions != nullptr)
        CoverDrawnArea(*shader, count);
    if (texture != 0 && texture != g_pEngine->GetBoundTexture()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        g_pEngine->SetBoundTexture(texture);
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
    used->Apply();
    if (used->m_pPositions == nullptr)
        return;
    glDrawArrays(GLUtilsPrimitive(primitive), 0, count);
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
