// A widget's extra shader: made and owned by the widget, or handed in from
// outside (owned or not). A shader handed in takes the bindings it lacks
// from the one it replaces.
#pragma once

#include "Shared/BrannicEngine2/BEShader.h"

class GUIOwnedShader {
public:
    GUIOwnedShader() = default;
    ~GUIOwnedShader() { Release(); }
    GUIOwnedShader(const GUIOwnedShader&) = delete;
    GUIOwnedShader& operator=(const GUIOwnedShader&) = delete;

    // A new owned texture-and-colour shader over these bindings (2 floats per position).
    void Create(const float* positions, const float* texCoords, const Matrix43* transform, const float* colour)
    {
        Release();
        auto* shader = new BEShaderTexColor();
        shader->m_pPositions = positions;
        shader->m_iComponents = 2;
        shader->m_pTexCoords = texCoords;
        shader->m_pTransform = transform;
        shader->m_pColour = colour;
        m_pShader = shader;
        m_bOwns = true;
    }
    void Set(BEShader* shader, bool owns)
    {
        if (shader != nullptr)
            shader->CopyMissingFrom(m_pShader);
        if (shader != m_pShader)
            Release();
        m_pShader = shader;
        m_bOwns = owns;
    }
    BEShader* Get() const { return m_pShader; }

private:
    void Release()
    {
        if (m_bOwns)
            delete m_pShader;
        m_pShader = nullptr;
    }

    BEShader* m_pShader = nullptr;
    bool m_bOwns = true;
};
