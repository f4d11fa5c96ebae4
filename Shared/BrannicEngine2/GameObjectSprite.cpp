// GameObjectSprite: region, size, texture coordinates, geometry, scrolling,
// animations and drawing.
#include "Shared/BrannicEngine2/GameObjectSprite.h"

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/ObjectAnimController.h"
#include "Shared/BrannicEngine2/SpriteAnimController.h"

// Draws one region of a texture as a quad and keeps its size, texture coordinates, scrolling and
// animations up to date. Changes mark texture coordinates or geometry dirty, and RefreshDirty
// rebuilds them just before the normal and light passes. Sizes are stored divided by the texture's
// maximum U and V, and the geometry uses them as a ratio to the region's base size. Update runs
// the fade, object animation, scrolling and sprite animation in that order, and stops when a step
// removes the object.
GameObjectSprite::GameObjectSprite()
{
    m_iDrawableKind = kDrawableSprite;
    // This controller exists for the sprite's whole life, so it is used without null checks; the
    // object animation controller is made on demand and has to be tested.
    m_pSpriteAnim = new SpriteAnimController(this);
    // During construction this virtual call reaches the sprite's own version, even when a derived
    // object is being built.
    CreateDefaultShader();
}

GameObjectSprite::~GameObjectSprite()
{
    delete m_pSpriteAnim;
    delete m_pObjectAnim;
    delete m_pLightShader;
}

void GameObjectSprite::CreateDefaultShader()
{
    CreateQuadShader(m_aVertices, m_aTexCoords);
}

void GameObjectSprite::SetTexture(DataTexture* texture)
{
    // A null texture is ignored and the sprite keeps the one it has.
    if (texture == nullptr)
        return;
    m_pTexture = texture;
    m_bTexCoordsDirty = true;
    m_bGeometryDirty = true;
    // The old region number may not exist in the new texture, and the size reset below reads
    // m_iRegion, so it goes back to 0 first.
    m_iRegion = 0;
    ResetSizeToRegion();
}

void GameObjectSprite::AnimationSetDisplayedRegion(int region, bool resize)
{
    // Asking for the region already shown returns before the resize, so a size set by SetSize
    // survives even when resize is true.
    if (region == m_iRegion || m_pTexture == nullptr)
        return;
    if (region < 0 || region >= m_pTexture->GetRegionCount()) {
        DebugLog("AnimationSetDisplayedRegion: region out of range");
        return;
    }
    m_iRegion = region;
    m_bTexCoordsDirty = true;
    m_bGeometryDirty = true;
    if (resize)
        ResetSizeToRegion();
}

void GameObjectSprite::ResetSizeToRegion()
{
    if (m_pTexture == nullptr)
        return;
    const float maxU = m_pTexture->GetMaxU();
    const float maxV = m_pTexture->GetMaxV();
    // A source width of 50 with a maximum U of 0.5 is stored as 100. A zero maximum gives size 0,
    // which Draw skips.
    m_fWidth = maxU != 0.0f ? m_pTexture->GetRegSourceWidth(m_iRegion) / maxU : 0.0f;
    m_fHeight = maxV != 0.0f ? m_pTexture->GetRegSourceHeight(m_iRegion) / maxV : 0.0f;
    m_bGeometryDirty = true;
}

void GameObjectSprite::SetSize(float width, float height)
{
    // Divides as ResetSizeToRegion does, so that the maximum cancels out in UpdateGeometry's
    // ratio. Without a usable texture the size is stored as given, and a later SetTexture replaces
    // it with the region's size.
    if (m_pTexture != nullptr && m_pTexture->GetMaxU() != 0.0f && m_pTexture->GetMaxV() != 0.0f) {
        m_fWidth = width / m_pTexture->GetMaxU();
        m_fHeight = height / m_pTexture->GetMaxV();
    } else {
        m_fWidth = width;
        m_fHeight = height;
    }
    m_bGeometryDirty = true;
}

void GameObjectSprite::SetTexScrollSpeed(float uPerSecond, float vPerSecond)
{
    m_fScrollSpeedU = uPerSecond;
    m_fScrollSpeedV = vPerSecond;
}

void GameObjectSprite::SetTexOffset(float u, float v)
{
    m_fTexOffsetU = u;
    m_fTexOffsetV = v;
    m_bTexCoordsDirty = true;
}

void GameObjectSprite::UpdateTexCoords()
{
    if (m_pTexture != nullptr && m_iRegion < m_pTexture->GetRegionCount()) {
        float insetU = 0.0f;
        float insetV = 0.0f;
        if (m_bHalfTexelInset && m_pTexture->GetImageWidth() > 0.0f && m_pTexture->GetImageHeight() > 0.0f) {
            // Moves each edge half a texel inwards so that filtered sampling does not pick up
            // neighbouring regions. With a maximum U of 1 and an image 64 wide, the inset is
            // 0.0078125.
            insetU = 0.5f * m_pTexture->GetMaxU() / m_pTexture->GetImageWidth();
            insetV = 0.5f * m_pTexture->GetMaxV() / m_pTexture->GetImageHeight();
        }
        float c[8];
        m_pTexture->GetTexCoordsForReg(c, m_iRegion);
        // The bottom corners come first and lose insetV while the top ones gain it, because the
        // bottom edge has the larger V.
        const float corners[8] = {c[0] + insetU, c[1] - insetV, c[2] - insetU, c[3] - insetV,
                                  c[4] + insetU, c[5] + insetV, c[6] - insetU, c[7] + insetV};
        for (int i = 0; i < 8; i += 2) {
            m_aTexCoords[i] = corners[i] + m_fTexOffsetU;
            m_aTexCoords[i + 1] = corners[i + 1] + m_fTexOffsetV;
        }
        // The pivot is fetched here but used by UpdateGeometry, which is why texture coordinates
        // are rebuilt first.
        float pivot[2] = {};
        m_pTexture->GetTexOffsetForReg(pivot, m_iRegion);
        m_fPivotX = pivot[0];
        m_fPivotY = pivot[1];
    }
    m_bTexCoordsDirty = false;
}

void GameObjectSprite::UpdateGeometry()
{
    if (m_pTexture != nullptr) {
        const float rw = m_pTexture->GetRegWidth(m_iRegion);
        const float rh = m_pTexture->GetRegHeight(m_iRegion);
        const float maxU = m_pTexture->GetMaxU();
        const float maxV = m_pTexture->GetMaxV();
        const float baseW = maxU != 0.0f ? m_pTexture->GetRegSourceWidth(m_iRegion) / maxU : 0.0f;
        const float baseH = maxV != 0.0f ? m_pTexture->GetRegSourceHeight(m_iRegion) / maxV : 0.0f;
        // The ratio of stored size to base size scales the region's quad and its pivot together.
        // With a base width of 100, a stored width of 200 and a region width of 40, sx is 2 and hw
        // is 40; a pivot x of 3 moves to 6.
        const float sx = baseW > 0.0f ? m_fWidth / baseW : 1.0f;
        const float sy = baseH > 0.0f ? m_fHeight / baseH : 1.0f;
        const float hw = rw * sx / 2.0f;
        const float hh = rh * sy / 2.0f;
        const float cx = m_fPivotX * sx;
        const float cy = m_fPivotY * sy;
        const float corners[8] = {cx - hw, cy - hh, cx + hw, cy - hh, cx - hw, cy + hh, cx + hw, cy + hh};
        for (int i = 0; i < 8; ++i)
            m_aVertices[i] = corners[i];
    }
    m_bGeometryDirty = false;
}

void GameObjectSprite::RefreshDirty()
{
    if (m_bTexCoordsDirty)
        UpdateTexCoords();
    if (m_bGeometryDirty)
        UpdateGeometry();
}

void GameObjectSprite::ApplyBlend()
{
    if (g_pEngine == nullptr)
        return;
    // Premultiplied alpha takes precedence over additive blending. Its source factor is One
    // because the colour already contains the alpha.
    if (m_bPremultiplied)
        g_pEngine->SetBlendFunc(BEBlendFactor::One, BEBlendFactor::OneMinusSrcAlpha);
    else if (m_bAdditive)
        g_pEngine->SetBlendFunc(BEBlendFactor::SrcAlpha, BEBlendFactor::One);
    else
        g_pEngine->SetBlendFunc(BEBlendFactor::SrcAlpha, BEBlendFactor::OneMinusSrcAlpha);
}

void GameObjectSprite::Draw()
{
    // Refraction sprites are left out here, as DrawRefraction draws them.
    if (!m_bVisible || m_bRefraction || m_pTexture == nullptr || GetAlpha() <= 0.0f || m_fWidth <= 0.0f
        || m_fHeight <= 0.0f || g_pEngine == nullptr)
        return;
    RefreshDirty();
    ApplyBlend();
    g_pEngine->DrawWithShader(kPrimTriangleStrip, 4, m_pShader, m_pTexture);
}

bool GameObjectSprite::Update(float dt)
{
    if (!GameObject::Update(dt))
        return false;
    // Runs before the texture test, so a sprite without a texture still follows its object
    // animation.
    UpdateObjectAnim(dt);
    if (m_pTexture == nullptr)
        return true;
    if (m_fScrollSpeedU != 0.0f) {
        ScrollOffset(m_fTexOffsetU, m_fScrollSpeedU, dt, m_pTexture->GetMaxU());
        m_bTexCoordsDirty = true;
    }
    if (m_fScrollSpeedV != 0.0f) {
        ScrollOffset(m_fTexOffsetV, m_fScrollSpeedV, dt, m_pTexture->GetMaxV());
        m_bTexCoordsDirty = true;
    }
    // A false result from the controller ends the sprite, and nothing may use its members after
    // DestroyObject.
    if (!m_pSpriteAnim->Update(dt)) {
        if (g_pEngine != nullptr)
            g_pEngine->DestroyObject(this);
        return false;
    }
    return true;
}

bool GameObjectSprite::UpdateObjectAnim(float dt)
{
    if (m_pObjectAnim == nullptr)
        return false;
    if (!m_pObjectAnim->Update(dt))
        return false;
    const int flags = m_pObjectAnim->GetChangeFlags();
    if (flags & kChangeTransform)
        m_Transform = m_pObjectAnim->GetTransform();
    // SetColour also writes alpha, so the separate alpha change has to come after it or it would
    // be overwritten.
    if (flags & kChangeColour)
        SetColour(m_pObjectAnim->GetColour());
    if (flags & kChangeAlpha)
        SetAlpha(m_pObjectAnim->GetAlpha());
    return true;
}

void GameObjectSprite::SetAnimSet(DataAnimSet* set)
{
    m_pSpriteAnim->SetAnimSet(set);
}

void GameObjectSprite::PlayAnim(const char* name, bool resize, bool destroyWhenDone)
{
    m_pSpriteAnim->Play(name, destroyWhenDone);
    // Measured after Play, so the size follows whatever region is displayed by then.
    if (resize)
        ResetSizeToRegion();
}

void GameObjectSprite::SetObjectAnimSet(DataObjectAnimSet* set)
{
    if (m_pObjectAnim == nullptr)
        m_pObjectAnim = new ObjectAnimController(this);
    m_pObjectAnim->SetAnimSet(set);
}

bool GameObjectSprite::PlayObjectAnim(const char* name)
{
    // False means no object animation set was ever assigned; true does not confirm that the name
    // was found.
    if (m_pObjectAnim == nullptr)
        return false;
    m_pObjectAnim->Play(name);
    return true;
}

bool GameObjectSprite::IsObjectAnimPlaying() const
{
    return m_pObjectAnim != nullptr && m_pObjectAnim->IsPlaying();
}

void GameObjectSprite::DrawLightPass(float intensity)
{
    if (m_fLightScale <= 0.0f || GetAlpha() <= 0.0f || m_pTexture == nullptr || g_pEngine == nullptr)
        return;
    RefreshDirty();
    Matrix43 scale;
    MthMatrix34_Scale(scale, m_fLightScale, m_fLightScale, 1.0f);
    // The enlarged placement goes into its own matrix, leaving m_Transform and the shared vertices
    // as they were. It is a member because the shader is given its address.
    MthMatrix34_Multiply(m_LightTransform, scale, m_Transform);
    if (m_pLightShader == nullptr)
        m_pLightShader = new BEShaderLightmap();
    m_fLightIntensity = intensity;
    m_pLightShader->BindQuad(m_aVertices, m_aTexCoords, &m_LightTransform, m_Colour);
    m_pLightShader->m_pParameter = &m_fLightIntensity;
    g_pEngine->SetBlendFunc(BEBlendFactor::SrcAlpha, BEBlendFactor::One);
    g_pEngine->DrawWithShader(kPrimTriangleStrip, 4, m_pLightShader, m_pTexture);
}

void GameObjectSprite::DrawRefraction(int buffer, const Matrix43& transform, float uScale, float vScale)
{
    if (!m_bRefraction || g_pEngine == nullptr)
        return;
    Matrix43 combined;
    MthMatrix34_Multiply(combined, m_Transform, transform);
    const float hw = m_fWidth / 2.0f;
    const float hh = m_fHeight / 2.0f;
    const float corners[8] = {-hw, -hh, hw, -hh, -hw, hh, hw, hh};
    float positions[8];
    float texCoords[8];
    for (int i = 0; i < 4; ++i) {
        // Corners are transformed here because the texture coordinates depend on their final
        // place. Positions from -1 to 1 map to 0 to uScale: x = 0.5 with uScale 0.8 gives 0.75 *
        // 0.8 = 0.6.
        Vector2 p{corners[i * 2], corners[i * 2 + 1]};
        MthMatrix34_TransformPoint2(combined, p);
        positions[i * 2] = p.x;
        positions[i * 2 + 1] = p.y;
        texCoords[i * 2] = (p.x + 1.0f) / 2.0f * uScale;
        texCoords[i * 2 + 1] = (p.y + 1.0f) / 2.0f * vScale;
    }
    Matrix43 identity;
    // The positions already include the transform, so the draw gets an identity matrix to avoid
    // applying it twice.
    MthMatrix34_Identity(identity);
    g_pEngine->DrawVertList(kPrimTriangleStrip, 4, positions, 2, texCoords, m_Colour, &identity,
                            g_pEngine->GetPostProcessTexture(buffer));
}
