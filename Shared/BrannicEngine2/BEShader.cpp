// BEShader: pointer hand-over, the programs' set-up and what Apply feeds them.
#include "Shared/BrannicEngine2/BEShader.h"

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"


// Collects borrowed data pointers in shader objects and feeds them to a GL program through
// g_pEngine. SetUpProgram must have stored a program and its input locations before ApplyProgram
// can use them; ApplyProgram then makes the program current and sends arrays and uniforms, with
// BuildMatrix supplying the matrix. CopyMissingFrom fills only what is unset, so values already
// present win, and it leaves m_pParameter alone. The vertex data itself is not copied, so it must
// live until the draw.
void BEShader::CopyMissingFrom(const BEShader* other)
{
    if (other == nullptr)
        return;
    if (m_pPositions == nullptr)
        m_pPositions = other->m_pPositions;
    if (m_iComponents == 0 && other->m_iComponents > 0)
        m_iComponents = other->m_iComponents;
    if (m_pTexCoords == nullptr)
        m_pTexCoords = other->m_pTexCoords;
    if (m_pTransform == nullptr)
        m_pTransform = other->m_pTransform;
    if (m_pColour == nullptr)
        m_pColour = other->m_pColour;
    if (m_pMVP == nullptr)
        m_pMVP = other->m_pMVP;
}

// Overwrites these fields even with null, but leaves m_pMVP alone: a ready matrix set earlier
// still wins over the transform in BuildMatrix.
void BEShader::BindQuad(const float* vertices, const float* texCoords, const Matrix43* transform, const float* colour)
{
    m_pPositions = vertices;
    m_iComponents = 2;
    m_pTexCoords = texCoords;
    m_pTransform = transform;
    m_pColour = colour;
}

void BEShader::BuildMatrix(float out[16]) const
{
    if (m_pMVP != nullptr) {
        for (int i = 0; i < 16; ++i)
            out[i] = m_pMVP[i];
        return;
    }
    // Both matrices start as identity, so without an engine or a transform that factor simply
    // drops out.
    Matrix43 projection;
    MthMatrix34_Identity(projection);
    if (g_pEngine != nullptr)
        g_pEngine->GetProjectionMatrix(projection);
    Matrix43 model;
    MthMatrix34_Identity(model);
    if (m_pTransform != nullptr)
        model = *m_pTransform;
    Matrix43 combined;
    MthMatrix34_Multiply(combined, model, projection);
    MthMatrix34_ToMatrix44(combined, out);
}

void BEShader::ApplyProgram(const BEShaderProgram& program, const BEShaderTraits& traits) const
{
    if (g_pEngine != nullptr)
        g_pEngine->UseProgram(program.program);
    // A missing piece is told, and the draw goes on with what there is.
    if (traits.dataNullMessage != nullptr
        && (m_pPositions == nullptr || m_iComponents < 2 || (traits.texCoords && m_pTexCoords == nullptr)
            || (m_pTransform == nullptr && m_pMVP == nullptr) || (traits.needsColour && m_pColour == nullptr)))
        DebugLog("%s", traits.dataNullMessage);
    // The data check comes before this return, so missing data is logged even without an engine.
    if (g_pEngine == nullptr)
        return;
    // Only arrays with data behind them are read: an enabled array without
    // its pointer would make the draw read whatever was pointed at before.
    const bool texCoords = traits.texCoords && m_pTexCoords != nullptr;
    // The position must stay first: with a count of 1 only that entry is passed on.
    const int arrays[2] = {program.position, program.texCoord};
    g_pEngine->ActivateVertexArrays(arrays, texCoords ? 2 : 1);
    // A count below 2 is sent as 2, so 0 becomes 2 while 3 stays 3.
    if (m_pPositions != nullptr)
        g_pEngine->SetShaderVertexArray(program.position, m_iComponents >= 2 ? m_iComponents : 2, m_pPositions);
    if (texCoords)
        g_pEngine->SetShaderVertexArray(program.texCoord, 2, m_pTexCoords);
    float matrix[16];
    BuildMatrix(matrix);
    g_pEngine->SetShaderUniformMatrix(program.mvp, matrix);
    if (traits.texCoords)
        g_pEngine->SetShaderUniformInt(program.texture, 0);
    if (traits.second != nullptr)
        g_pEngine->SetShaderUniformInt(program.second, 1);
    // Only the programs that tint by a colour have "u_Color".
    if (m_pColour != nullptr && program.colour >= 0)
        g_pEngine->SetShaderUniformFloats(program.colour, 4, m_pColour);
    if (traits.parameter != nullptr && m_pParameter != nullptr)
        g_pEngine->SetShaderUniformFloats(program.parameter, traits.parameterFloats, m_pParameter);
}

void BEShader::SetUpProgram(BEShaderProgram& program, const BEShaderTraits& traits)
{
    // A nonzero id means the set-up is done, so repeated calls do nothing. After a failed creation
    // the id is still 0 and the next call tries again.
    if (program.program != 0 || g_pEngine == nullptr)
        return;
    program = BEShaderProgram();
    program.program = g_pEngine->CreateShaderProgram(traits.program);
    if (program.program == 0)
        return;
    const uint32_t id = program.program;
    auto attribute = [&](const char* name) { return g_pEngine->GetShaderAttribLocation(id, name); };
    auto uniform = [&](const char* name) { return name != nullptr ? g_pEngine->GetShaderUniformLocation(id, name) : -1; };
    program.position = attribute("a_Position");
    program.mvp = uniform("u_ModelViewProjection");
    if (traits.texCoords) {
        program.texCoord = attribute("a_TexCoord");
        program.texture = uniform("u_Texture");
    }
    // Asked of every program; where the uniform is missing, the -1 makes ApplyProgram skip the
    // colour.
    program.colour = uniform("u_Color");
    program.parameter = uniform(traits.parameter);
    program.second = uniform(traits.second);
}

// Resets only the stored ids and locations and deletes nothing in GL. Without it SetUpProgram
// would see the old nonzero id and return early, so a new shader class needs its line here too.
void BEShaderForgetPrograms()
{
    BEShaderTexColor::Forget();
    BEShaderTexColorMod::Forget();
    BEShaderUniColor::Forget();
    BEShaderTexMonochrome::Forget();
    BEShaderBlurX::Forget();
    BEShaderBlurY::Forget();
    BEShaderBrightPass::Forget();
    BEShaderTexCombine::Forget();
    BEShaderLightmap::Forget();
    BEShader8Bit_v2::Forget();
    BEShader8Bit_v3::Forget();
    BEShaderTexture::Forget();
}
