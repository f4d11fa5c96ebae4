// BEShader: pointer hand-over and the program switch before a draw.
#include "Shared/BrannicEngine2/BEShader.h"

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"

uint32_t BEShaderTexColor::s_uProgram = 0;
uint32_t BEShaderLightmap::s_uProgram = 0;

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

void BEShaderTexColor::Apply()
{
    if (g_pEngine != nullptr)
        g_pEngine->UseProgram(s_uProgram);
    if (m_pPositions == nullptr || m_iComponents < 2 || m_pTexCoords == nullptr
        || (m_pTransform == nullptr && m_pMVP == nullptr) || m_pColour == nullptr)
        DebugLog("BEShaderTexColor: DATA NULL ERROR!");
}

void BEShaderLightmap::Apply()
{
    if (g_pEngine != nullptr)
        g_pEngine->UseProgram(s_uProgram);
}
