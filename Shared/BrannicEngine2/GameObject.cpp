// GameObject: placement, colour, shader ownership and the fade machine.
#include "Shared/BrannicEngine2/GameObject.h"

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"

// Keeps the state shared by drawable objects and runs a timed alpha fade. StartFade records the
// timing and picks the starting alpha through PrepareFadeIn or PrepareFadeOut; Update then counts
// down the delay and the duration, and ApplyFade turns the remaining time into an alpha. The
// shader pointer travels with an ownership flag, and a method that replaces the shader deletes the
// old one only when that flag is set.
GameObject::GameObject()
{
    m_Node.m_pOwner = this;
    MthMatrix34_Identity(m_Transform);
}

GameObject::~GameObject()
{
    if (m_bOwnsShader)
        delete m_pShader;
}

bool GameObject::Update(float dt)
{
    if (m_fFadeRemaining <= 0.0f)
        return true;
    // While the delay runs, the remaining time still equals the duration, so ApplyFade keeps
    // writing the starting alpha.
    if (m_fFadeDelay > 0.0f)
        m_fFadeDelay -= dt;
    else
        m_fFadeRemaining -= dt;
    ApplyFade();
    if (m_fFadeRemaining <= 0.0f && !m_bFadingIn && m_bDestroyWhenFaded && g_pEngine != nullptr) {
        // Members must not be touched after this call; the false result tells overriding Updates
        // to stop as well.
        g_pEngine->DestroyObject(this);
        return false;
    }
    return true;
}

void GameObject::SetShader(BEShader* shader, bool owned)
{
    // Setting the shader it already has must not free it.
    if (shader == m_pShader) {
        m_bOwnsShader = owned;
        return;
    }
    // The new shader is handed the old one here, so this must come before the delete below.
    if (shader != nullptr)
        shader->CopyMissingFrom(m_pShader);
    if (m_bOwnsShader)
        delete m_pShader;
    m_pShader = shader;
    m_bOwnsShader = owned;
}

void GameObject::PrepareFadeIn()
{
    // A fully opaque object restarts from 0, while a partly faded one carries on from its present
    // alpha.
    if (m_Colour[3] == 1.0f)
        SetAlpha(0.0f);
    m_fFadeStartAlpha = m_Colour[3];
}

void GameObject::PrepareFadeOut()
{
    if (m_Colour[3] == 0.0f)
        SetAlpha(1.0f);
    m_fFadeStartAlpha = m_Colour[3];
}

void GameObject::ApplyFade()
{
    // f is the share of the fade still to run. Fading out from 0.8 with 0.5 of 2 seconds left
    // gives 0.25 * 0.8 = 0.2. The last step can push f below zero, which the clamps absorb.
    const float f = m_fFadeDuration > 0.0f ? m_fFadeRemaining / m_fFadeDuration : 0.0f;
    const float s = m_fFadeStartAlpha;
    float alpha = m_bFadingIn ? 1.0f - f * (1.0f - s) : f * s;
    if (alpha < 0.0f)
        alpha = 0.0f;
    if (alpha > 1.0f)
        alpha = 1.0f;
    SetAlpha(alpha);
}

void GameObject::StartFade(bool fadeIn, float delay, float duration, bool destroyWhenFaded)
{
    m_bFadingIn = fadeIn;
    m_fFadeDelay = delay;
    m_fFadeDuration = duration;
    m_fFadeRemaining = duration;
    m_bDestroyWhenFaded = destroyWhenFaded;
    if (fadeIn)
        PrepareFadeIn();
    else
        PrepareFadeOut();
}

void GameObject::SetColourRGBA(float r, float g, float b, float a)
{
    m_Colour[0] = r;
    m_Colour[1] = g;
    m_Colour[2] = b;
    m_Colour[3] = a;
}

void GameObject::SetColour(const float colour[4])
{
    if (colour != nullptr)
        SetColourRGBA(colour[0], colour[1], colour[2], colour[3]);
}

void GameObject::GetColour(float* out) const
{
    if (out == nullptr)
        return;
    for (int i = 0; i < 4; ++i)
        out[i] = m_Colour[i];
}

void GameObject::CreateQuadShader(const float* vertices, const float* texCoords)
{
    auto* shader = new BEShaderTexColor();
    shader->BindQuad(vertices, texCoords, &m_Transform, m_Colour);
    if (m_bOwnsShader)
        delete m_pShader;
    m_pShader = shader;
    m_bOwnsShader = true;
}

void GameObject::ScrollOffset(float& offset, float speed, float dt, float maximum)
{
    offset += speed * dt;
    // With a maximum of 1, an offset of 0.9 moved by 0.2 becomes 1.1 and wraps to 0.1.
    if (offset > maximum)
        offset -= maximum;
    else if (offset < -maximum)
        offset += maximum;
}
