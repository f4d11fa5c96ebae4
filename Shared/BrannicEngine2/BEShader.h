// Shader objects: each points at the vertex data, transform and colour of
// what it draws (it owns none of them) and wraps one GL program, whose id
// and input locations its class keeps for all its objects. Apply makes the
// program current and feeds it those data right before a draw call; the GL
// calls go through the engine, so that the engine itself stays free of GL.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/MthUtil.h"

enum BEShaderKind : int32_t {
    kShaderTexColor = 1, kShaderTexColorMod = 2, kShaderUniColor = 3, kShaderTexMonochrome = 6,
    kShaderBlurX = 7, kShaderBlurY = 8, kShaderBrightPass = 9, kShaderTexCombine = 10,
    kShaderLightmap = 11, kShader8Bit = -1,
};

// A class's program and the locations of its inputs (-1: the program has none).
struct BEShaderProgram {
    uint32_t program = 0;
    int position = -1;   // "a_Position"
    int texCoord = -1;   // "a_TexCoord"
    int mvp = -1;        // "u_ModelViewProjection"
    int texture = -1;    // "u_Texture", unit 0
    int colour = -1;     // "u_Color"
    int parameter = -1;  // the effect's parameter uniform
    int second = -1;     // the second texture's sampler, unit 1
};

// What tells one program from another: its names and what Apply feeds it.
struct BEShaderTraits {
    const char* program;
    bool texCoords;              // the program reads "a_TexCoord" and "u_Texture"
    const char* parameter;       // the effect's uniform, or null
    int parameterFloats;         // 1, or 4 for the colour mod
    const char* second;          // the second texture's sampler ("u_BloomTexture", "u_Palette"), or null
    const char* dataNullMessage; // logged when Apply finds data missing; null: no check
    bool needsColour;            // the check asks for a colour too
};

class BEShader {
public:
    explicit BEShader(int32_t kind) : m_iKind(kind) {}
    virtual ~BEShader() = default;

    // Makes the class's program current and feeds it this shader's data.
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

protected:
    // The steps every Apply takes, with the class's program and traits.
    void ApplyProgram(const BEShaderProgram& program, const BEShaderTraits& traits) const;
    // Asks the engine for the program and looks up its inputs.
    static void SetUpProgram(BEShaderProgram& program, const BEShaderTraits& traits);
};

// One class per program: its kind, its program shared by all its objects,
// the set-up that makes that program once the GL context exists, and an
// Apply that feeds it.
template <int32_t Kind, const BEShaderTraits& Traits>
class BEShaderOf : public BEShader {
public:
    BEShaderOf() : BEShader(Kind) {}
    void Apply() override { ApplyProgram(s_Program, Traits); }
    static void SetUp() { SetUpProgram(s_Program, Traits); }
    static const BEShaderProgram& Program() { return s_Program; }
    static void Forget() { s_Program = BEShaderProgram(); }
    static inline BEShaderProgram s_Program;
};

// program, texture coordinates, parameter, its floats, second sampler, data check message, colour checked
inline constexpr BEShaderTraits kShaderTraitsTexColor = {"TextureUniColor", true, nullptr, 0, nullptr,
                                                          "BEShaderTexColor: DATA NULL ERROR!", true};
inline constexpr BEShaderTraits kShaderTraitsTexColorMod = {"TexColorMod", true, "u_ColorMod", 4, nullptr, nullptr, false};
inline constexpr BEShaderTraits kShaderTraitsUniColor = {"UniColor", false, nullptr, 0, nullptr,
                                                          "BEShaderUniColor: DATA NULL ERROR!", true};
inline constexpr BEShaderTraits kShaderTraitsTexMonochrome = {"TexMonochrome", true, "u_Saturation", 1, nullptr,
                                                               nullptr, false};
inline constexpr BEShaderTraits kShaderTraitsBlurX = {"BlurX", true, "u_Scale", 1, nullptr, nullptr, false};
inline constexpr BEShaderTraits kShaderTraitsBlurY = {"BlurY", true, "u_Scale", 1, nullptr, nullptr, false};
inline constexpr BEShaderTraits kShaderTraitsBrightPass = {"BrightPass", true, "u_Threshold", 1, nullptr, nullptr,
                                                            false};
inline constexpr BEShaderTraits kShaderTraitsTexCombine = {"BloomCombine", true, "u_Intensity", 1, "u_BloomTexture",
                                                            nullptr, false};
inline constexpr BEShaderTraits kShaderTraitsLightmap = {"Lightmap", true, "u_Contrast", 1, nullptr, nullptr, false};
inline constexpr BEShaderTraits kShaderTraits8BitV2 = {"8Bit_v2", true, nullptr, 0, "u_Palette",
                                                        "BEShader8Bit_v2: DATA NULL ERROR!", false};
inline constexpr BEShaderTraits kShaderTraits8BitV3 = {"8Bit_v3", true, nullptr, 0, "u_Palette",
                                                        "BEShader8Bit_v3: DATA NULL ERROR!", false};

// A texture tinted by a colour. It also hands its program and locations to
// the GL view, which draws its post-process buffer with them directly.
class BEShaderTexColor : public BEShaderOf<kShaderTexColor, kShaderTraitsTexColor> {
public:
    static uint32_t GetProgram() { return s_Program.program; }
    static int GetPositionLocation() { return s_Program.position; }
    static int GetTexCoordLocation() { return s_Program.texCoord; }
    static int GetMVPLocation() { return s_Program.mvp; }
    static int GetTextureLocation() { return s_Program.texture; }
    static int GetColorLocation() { return s_Program.colour; }
};
class BEShaderTexColorMod : public BEShaderOf<kShaderTexColorMod, kShaderTraitsTexColorMod> {};     // then a colour mod
class BEShaderUniColor : public BEShaderOf<kShaderUniColor, kShaderTraitsUniColor> {};              // one flat colour
class BEShaderTexMonochrome : public BEShaderOf<kShaderTexMonochrome, kShaderTraitsTexMonochrome> {}; // desaturated
class BEShaderBlurX : public BEShaderOf<kShaderBlurX, kShaderTraitsBlurX> {};                       // blur along x
class BEShaderBlurY : public BEShaderOf<kShaderBlurY, kShaderTraitsBlurY> {};                       // blur along y
class BEShaderBrightPass : public BEShaderOf<kShaderBrightPass, kShaderTraitsBrightPass> {};        // above a threshold
class BEShaderTexCombine : public BEShaderOf<kShaderTexCombine, kShaderTraitsTexCombine> {};        // a bloom added
class BEShaderLightmap : public BEShaderOf<kShaderLightmap, kShaderTraitsLightmap> {};              // light, contrast
class BEShader8Bit_v2 : public BEShaderOf<kShader8Bit, kShaderTraits8BitV2> {};  // indices looked up in a palette
class BEShader8Bit_v3 : public BEShaderOf<kShader8Bit, kShaderTraits8BitV3> {};

// What a texture and colour shader draws in plain white, drawn without the
// multiply by the colour: the same pixels, and a software renderer spends a
// good part of a textured pixel's time on that multiply.
inline constexpr BEShaderTraits kShaderTraitsTexture = {"TextureCopy", true, nullptr, 0, nullptr,
                                                         "BEShaderTexture: DATA NULL ERROR!", false};
class BEShaderTexture : public BEShaderOf<kShaderTexColor, kShaderTraitsTexture> {};

// The program ids of the texture and colour and of the flat colour shaders.
inline const uint32_t& g_uTexColorProgram = BEShaderTexColor::s_Program.program;
inline const uint32_t& g_uUniColorProgram = BEShaderUniColor::s_Program.program;

// Every class forgets its program (their GL context is gone).
void BEShaderForgetPrograms();
