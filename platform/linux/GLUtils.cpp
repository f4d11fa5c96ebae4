// The GL utilities: shader data to the programs, vertex lists.
#include "platform/linux/GLUtils.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "platform/linux/LinuxEAGLView.h"

namespace {
// The program of a shader kind; the 8-bit shaders are drawn by the presenter.
const char* ProgramName(int32_t kind)
{
    switch (kind) {
    case kShaderTexColor: return "TextureUniColor";
    case kShaderTexColorMod: return "TexColorMod";
    case kShaderUniColor: return "UniColor";
    case kShaderTexMonochrome: return "TexMonochrome";
    case kShaderBlurX: return "BlurX";
    case kShaderBlurY: return "BlurY";
    case kShaderBrightPass: return "BrightPass";
    case kShaderTexCombine: return "BloomCombine";
    case kShaderLightmap: return "Lightmap";
    default: return nullptr;
    }
}

// The effect parameter's uniform of a kind (one float, or four for the colour mod).
const char* ParameterUniform(int32_t kind)
{
    switch (kind) {
    case kShaderTexColorMod: return "u_ColorMod";
    case kShaderTexMonochrome: return "u_Saturation";
    case kShaderBlurX:
    case kShaderBlurY: return "u_Scale";
    case kShaderBrightPass: return "u_Threshold";
    case kShaderTexCombine: return "u_Intensity";
    case kShaderLightmap: return "u_Contrast";
    default: return nullptr;
    }
}

// The single-colour drawing of vertex lists (the engine's own objects all
// draw textured).
class UniColorShader : public BEShader {
public:
    UniColorShader() : BEShader(kShaderUniColor) {}
    void Apply() override
    {
        if (m_pPositions == nullptr || m_iComponents < 2 || (m_pMVP == nullptr && m_pTransform == nullptr) ||
            m_pColour == nullptr)
            DebugLog("BEShaderUniColor: DATA NULL ERROR!");
    }
};

// Feeds the program of the shader's kind from its pointers. A texture and
// colour shader drawn without a texture draws in its plain colour: views
// with and without texture share that kind, and the texture program would
// sample whatever texture was bound last.
bool ApplyProgram(BEShader& shader, bool textured)
{
    const int32_t kind = shader.m_iKind == kShaderTexColor && !textured ? kShaderUniColor : shader.m_iKind;
    const char* name = ProgramName(kind);
    const LinuxShaderProgram* program = name != nullptr ? LinuxShaderProgramGet(name) : nullptr;
    if (program == nullptr || shader.m_pPositions == nullptr)
        return false;
    g_pEngine->UseProgram(program->program);
    const int position = LinuxShaderAttribute(*program, "a_Position");
    const int texCoord = shader.m_pTexCoords != nullptr ? LinuxShaderAttribute(*program, "a_TexCoord") : -1;
    const int arrays[2] = {position, texCoord};
    g_pEngine->ActivateVertexArrays(arrays, texCoord >= 0 ? 2 : 1);
    glVertexAttribPointer(static_cast<GLuint>(position), shader.m_iComponents >= 2 ? shader.m_iComponents : 2, GL_FLOAT,
                          GL_FALSE, 0, shader.m_pPositions);
    if (texCoord >= 0)
        glVertexAttribPointer(static_cast<GLuint>(texCoord), 2, GL_FLOAT, GL_FALSE, 0, shader.m_pTexCoords);
    float matrix[16];
    shader.BuildMatrix(matrix);
    glUniformMatrix4fv(LinuxShaderUniform(*program, "u_ModelViewProjection"), 1, GL_FALSE, matrix);
    glUniform1i(LinuxShaderUniform(*program, "u_Texture"), 0);
    glUniform1i(LinuxShaderUniform(*program, "u_BloomTexture"), 1);
    if (shader.m_pColour != nullptr)
        glUniform4fv(LinuxShaderUniform(*program, "u_Color"), 1, shader.m_pColour);
    const char* parameter = ParameterUniform(kind);
    if (parameter != nullptr && shader.m_pParameter != nullptr) {
        if (kind == kShaderTexColorMod)
            glUniform4fv(LinuxShaderUniform(*program, parameter), 1, shader.m_pParameter);
        else
            glUniform1f(LinuxShaderUniform(*program, parameter), *shader.m_pParameter);
    }
    return true;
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
    if (texture != 0 && texture != g_pEngine->GetBoundTexture()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        g_pEngine->SetBoundTexture(texture);
    }
    // The shader's own checks and program, then its data into the program.
    shader->Apply();
    if (!ApplyProgram(*shader, texture != 0))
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
    static UniColorShader s_UniColor;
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
