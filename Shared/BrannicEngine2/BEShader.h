// Shader objects: each points at the vertex data, transform and colour of
// what it draws (it owns none of them) and, on Apply, makes its program
// current and checks its data. The platform's DrawWithShader feeds the GL
// program from these pointers.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/MthUtil.h"

enum BEShaderKind : int32_t {
    kShaderTexColor = 1, kShaderTexColorMod = 2, kShaderUniColor = 3, kShaderTexMonochrome = 6,
    kShaderBlurX = 7, kShaderBlurY = 8, kShaderBrightPass = 9, kShaderTexCombine = 10,
    kShaderLightmap = 11, kShader8Bit = -1,
};

class BEShader {
public:
    explicit BEShader(int32_t kind) : m_iKind(kind) {}
    virtual ~BEShader() = default;

    virtual void Apply() = 0;
    // Takes every pointer this shader lacks from the other one.
    void CopyMissingFrom(const BEShader* other);
    // The model-view-projection of the next draw: the ready matrix when set,
    // else the engine's projection after the model transform.
    void BuildMatrix(float out[16]) const;
    // Points the shader at a quad of 2-component vertices and its data.
    void BindQuad(const float* vertices, const float* texCoords, const Matrix43* transform, const float* colour);

    int32_t m_iKind;
    const float* m_pPositions = nullptr;
    int32_t m_iComponents = 0;               // 2 or 3 floats per vertex
    const float* m_pTexCoords = nullptr;     // two per vertex
    const Matrix43* m_pTransform = nullptr;
    const float* m_pColour = nullptr;        // r, g, b, a
    const float* m_pMVP = nullptr;           // 16 floats, column-major
    const float* m_pParameter = nullptr;     // the effect's parameter, kinds 2 and 6-11
};

// A texture tinted by a colour ("TextureUniColor").
class BEShaderTexColor : public BEShader {
public:
    BEShaderTexColor() : BEShader(kShaderTexColor) {}
    void Apply() override;
    static uint32_t s_uProgram;
};

// A light map with colour and contrast ("Lightmap").
class BEShaderLightmap : public BEShader {
public:
    BEShaderLightmap() : BEShader(kShaderLightmap) {}
    void Apply() override;
    static uint32_t s_uProgram;
};
