// GUIFaceListView: one textured quad per face, each half a face plus one
// scale unit right of the one before.
#include "gui/GUIFaceListView.h"

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "gui/GUIGameFacade.h"

namespace {

// Draws the base view, then the same quad once for each counted face, moved right by a transform
// and cut from one shared texture by region. Without an engine, a game facade or the texture, only
// the base view shows.
constexpr int kUIResourceSet = 3;   // the HUD's "UI" texture

} // namespace

void GUIFaceListView::Draw()
{
    GUIView::Draw();
    if (IsDestroyed() || g_pEngine == nullptr || g_pGUIGame == nullptr)
        return;
    DataTexture* texture = g_pGUIGame->GetResourceSet(kUIResourceSet);
    if (texture == nullptr)
        return;
    const float s = GetGUIScale();
    const float w = GetWidth() * s;
    const float h = GetHeight() * s;
    // Corners in strip order from the view's own corner; the transform alone moves the quad, so
    // all faces share it.
    const float quad[8] = {0.0f, 0.0f, w, 0.0f, 0.0f, h, w, h};
    static const float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    g_pEngine->SetBlendFunc(BEBlendFactor::SrcAlpha, BEBlendFactor::OneMinusSrcAlpha);
    Vector2 p = GetBoundsCorner();
    for (int i = 0; i < m_iFaceCount; ++i) {
        Matrix43 transform;
        MthMatrix34_Identity(transform);
        MthMatrix34_SetTranslationXYZ(transform, p.x, p.y, 0.0f);
        float uv[8] = {};
        texture->GetTexCoordsForReg(uv, m_aFaces[i]);
        BEShaderTexColor shader;   // for this draw only
        shader.m_pPositions = quad;
        shader.m_iComponents = 2;
        shader.m_pTexCoords = uv;
        shader.m_pTransform = &transform;
        shader.m_pColour = kWhite;
        g_pEngine->DrawWithShader(kPrimTriangleStrip, 4, &shader, texture);
        // At w = 40 and s = 2 the step is 22, so the next face covers the right 18 of this one.
        p.x += w * 0.5f + s;
    }
}
