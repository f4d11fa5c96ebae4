// GameObjectBeam: geometry across the beam, tiled texture coordinates along it.
#include "Shared/BrannicEngine2/GameObjectBeam.h"

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"

// Builds a four-corner band between two points and draws it as a triangle strip. Setters store
// values and raise dirty flags, and Refresh rebuilds vertices and texture coordinates before
// drawing. Vertices are relative to the object's position, which MovedEnds puts at the midpoint of
// the two ends. Geometry is rebuilt before texture coordinates because it measures the length that
// tiling uses. The light pass reuses the texture coordinates on a wider quad with additive
// blending.
GameObjectBeam::GameObjectBeam()
{
    m_iDrawableKind = kDrawableBeam;
    CreateDefaultShader();
}

GameObjectBeam::~GameObjectBeam()
{
    delete m_pLightShader;
}

void GameObjectBeam::CreateDefaultShader()
{
    // The arrays are bound once here; Draw does not pass them again, so rebuilds write into the
    // same arrays in place.
    CreateQuadShader(m_aVertices, m_aTexCoords);
}

void GameObjectBeam::SetTexture(DataTexture* texture)
{
    m_pTexture = texture;
    m_bTexCoordsDirty = true;
}

void GameObjectBeam::SetRegion(int region)
{
    m_iRegion = region;
    m_bTexCoordsDirty = true;
}

void GameObjectBeam::MovedEnds()
{
    SetPosition((m_vStart.x + m_vEnd.x) / 2.0f, (m_vStart.y + m_vEnd.y) / 2.0f, (m_vStart.z + m_vEnd.z) / 2.0f);
    m_bGeometryDirty = true;
    // Without tiling the coordinates do not depend on the length, so moving an end leaves them
    // valid.
    if (m_bTileAlongLength)
        m_bTexCoordsDirty = true;
}

void GameObjectBeam::SetStartPoint(const Vector3& point)
{
    m_vStart = point;
    MovedEnds();
}

void GameObjectBeam::SetEndPoint(const Vector3& point)
{
    m_vEnd = point;
    MovedEnds();
}

void GameObjectBeam::SetWidth(float halfWidth)
{
    m_fWidth = halfWidth;
    m_bGeometryDirty = true;
}

void GameObjectBeam::SetTileScale(float scale)
{
    m_fTileScale = scale;
    m_bTexCoordsDirty = true;
}

void GameObjectBeam::SetTileAlongLength(bool on)
{
    m_bTileAlongLength = on;
    // UpdateGeometry does not measure the length while tiling is off, so the stored value may be
    // out of date when tiling is switched on.
    if (on)
        m_fLength = MthVector3_Distance(m_vStart, m_vEnd);
    m_bTexCoordsDirty = true;
}

void GameObjectBeam::UpdateGeometry()
{
    Vector3 d{m_vEnd.x - m_vStart.x, m_vEnd.y - m_vStart.y, m_vEnd.z - m_vStart.z};
    MthVector3_Normalize(d);
    if (m_bTileAlongLength)
        m_fLength = MthVector3_Distance(m_vStart, m_vEnd);
    Vector3 p;
    GetPosition(p);
    // (a, -b) is the direction turned by a right angle and scaled to the half width. A beam from
    // (0, 0) to (10, 0) with half width 2 has its midpoint at x = 5, so its corners are (-5, -2),
    // (5, -2), (-5, 2) and (5, 2).
    const float a = d.y * m_fWidth;
    const float b = d.x * m_fWidth;
    const float corners[8] = {
        m_vStart.x - p.x + a, m_vStart.y - p.y - b, m_vEnd.x - p.x + a, m_vEnd.y - p.y - b,
        m_vStart.x - p.x - a, m_vStart.y - p.y + b, m_vEnd.x - p.x - a, m_vEnd.y - p.y + b,
    };
    for (int i = 0; i < 8; ++i)
        m_aVertices[i] = corners[i];
    m_bGeometryDirty = false;
}

void GameObjectBeam::UpdateTexCoords()
{
    float c[8];
    // Returning here leaves the dirty flag set, so the rebuild is tried again once texture and
    // region can supply coordinates.
    if (m_pTexture == nullptr || !m_pTexture->GetTexCoordsForReg(c, m_iRegion))
        return;
    const float du = c[2] - c[0];
    const float span = du * m_pTexture->GetImageWidth();
    // r is how many region widths fit along the beam. With du 0.5 and an image width of 128 the
    // span is 64, so a length of 192 at tile scale 1 gives r = 3. A zero span falls back to one
    // repetition.
    const float r = m_bTileAlongLength && span != 0.0f ? m_fTileScale * m_fLength / span : 1.0f;
    const float s = m_fScrollOffset;
    const float coords[8] = {c[0] + s, c[1], c[0] + du * r + s, c[3], c[4] + s, c[5], c[4] + du * r + s, c[7]};
    for (int i = 0; i < 8; ++i)
        m_aTexCoords[i] = coords[i];
    m_bTexCoordsDirty = false;
}

void GameObjectBeam::Refresh()
{
    if (m_bGeometryDirty)
        UpdateGeometry();
    if (m_bTexCoordsDirty)
        UpdateTexCoords();
}

bool GameObjectBeam::CanDraw() const
{
    // Coinciding ends are refused because they give the band no direction to be built across.
    return m_bVisible && m_pTexture != nullptr && GetAlpha() > 0.0f && m_iRegion >= 0
        && m_iRegion < m_pTexture->GetRegionCount() && m_fWidth > 0.0f
        && !(m_vStart.x == m_vEnd.x && m_vStart.y == m_vEnd.y && m_vStart.z == m_vEnd.z) && g_pEngine != nullptr;
}

void GameObjectBeam::Draw()
{
    if (!CanDraw())
        return;
    Refresh();
    g_pEngine->SetBlendFunc(BEBlendFactor::SrcAlpha, m_bAdditive ? BEBlendFactor::One : BEBlendFactor::OneMinusSrcAlpha);
    g_pEngine->DrawWithShader(kPrimTriangleStrip, 4, m_pShader, m_pTexture);
}

bool GameObjectBeam::Update(float dt)
{
    if (!GameObject::Update(dt))
        return false;
    if (m_fScrollSpeed != 0.0f && m_pTexture != nullptr) {
        ScrollOffset(m_fScrollOffset, m_fScrollSpeed, dt, m_pTexture->GetMaxU());
        // The scroll offset is baked into the coordinates, so a new offset means rebuilding them.
        m_bTexCoordsDirty = true;
    }
    return true;
}

void GameObjectBeam::DrawLightPass(float intensity)
{
    if (!CanDraw() || m_fLightScale <= 0.0f)
        return;
    Refresh();
    // A quad along the beam, light scale times as wide, reaching half its
    // width beyond each end.
    Vector3 d{m_vEnd.x - m_vStart.x, m_vEnd.y - m_vStart.y, m_vEnd.z - m_vStart.z};
    MthVector3_Normalize(d);
    Vector3 p;
    GetPosition(p);
    const float w = m_fWidth * m_fLightScale;
    // With half width 2 and light scale 3, w is 6 and the quad reaches 3 beyond each end.
    const float ex = d.x * w / 2.0f;
    const float ey = d.y * w / 2.0f;
    const float a = d.y * w;
    const float b = d.x * w;
    const float sx = m_vStart.x - p.x - ex, sy = m_vStart.y - p.y - ey;
    const float fx = m_vEnd.x - p.x + ex, fy = m_vEnd.y - p.y + ey;
    const float corners[8] = {sx + a, sy - b, fx + a, fy - b, sx - a, sy + b, fx - a, fy + b};
    for (int i = 0; i < 8; ++i)
        m_aLightVertices[i] = corners[i];
    // Created on the first light pass, reused afterwards and deleted by the destructor.
    if (m_pLightShader == nullptr)
        m_pLightShader = new BEShaderLightmap();
    // The shader parameter below is an address, so the intensity is kept in a member instead of
    // the argument, which ends with this call.
    m_fLightIntensity = intensity;
    m_pLightShader->BindQuad(m_aLightVertices, m_aTexCoords, &m_Transform, m_Colour);
    m_pLightShader->m_pParameter = &m_fLightIntensity;
    g_pEngine->SetBlendFunc(BEBlendFactor::SrcAlpha, BEBlendFactor::One);
    g_pEngine->DrawWithShader(kPrimTriangleStrip, 4, m_pLightShader, m_pTexture);
}
