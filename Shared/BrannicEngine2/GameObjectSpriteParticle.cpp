// GameObjectSpriteParticle: motion, spin, size and colour over its life.
#include "Shared/BrannicEngine2/GameObjectSpriteParticle.h"

#include "Shared/BrannicEngine2/BrannicEngine.h"

// Moves, spins, resizes and recolours a sprite over its age and removes it when its life is over.
// Init copies the parameters and sets the starting state. Update runs the sprite's own update
// first, then applies the changes for the age reached so far, and adds dt to the age last.
void GameObjectSpriteParticle::Init(const BEParticleParams& params)
{
    m_fLife = params.life;
    m_fStartSize = params.startSize;
    m_fEndSize = params.endSize;
    for (int i = 0; i < 4; ++i) {
        m_StartColour[i] = params.startColour[i];
        m_EndColour[i] = params.endColour[i];
    }
    m_vVelocity = params.velocity;
    m_vAcceleration = params.acceleration;
    m_fSpin = params.spin;
    SetPositionV(params.position);
    SetSize(m_fStartSize, m_fStartSize);
    SetColour(m_StartColour);
}

bool GameObjectSpriteParticle::Update(float dt)
{
    if (!GameObjectSprite::Update(dt))
        return false;
    // At age 0.5 of a life of 2, t is 0.25, so a size going from 4 to 8 is 5. A life of zero uses
    // the end values.
    const float t = m_fLife > 0.0f ? m_fAge / m_fLife : 1.0f;
    if (m_fStartSize != m_fEndSize) {
        const float size = m_fStartSize + t * (m_fEndSize - m_fStartSize);
        SetSize(size, size);
    }
    float colour[4];
    for (int i = 0; i < 4; ++i)
        colour[i] = m_StartColour[i] + t * (m_EndColour[i] - m_StartColour[i]);
    SetColour(colour);
    // Velocity changes before position, so the move below already includes this step's
    // acceleration.
    m_vVelocity.x += m_vAcceleration.x * dt;
    m_vVelocity.y += m_vAcceleration.y * dt;
    m_vVelocity.z += m_vAcceleration.z * dt;
    Vector3 p;
    GetPosition(p);
    SetPosition(p.x + m_vVelocity.x * dt, p.y + m_vVelocity.y * dt, p.z + m_vVelocity.z * dt);
    if (m_fSpin != 0.0f) {
        m_fAngle += m_fSpin * dt;
        MthMatrix34_SetRotationZ(m_Transform, m_fAngle);
    }
    m_fAge += dt;
    if (m_fAge >= m_fLife) {
        if (g_pEngine != nullptr)
            g_pEngine->DestroyObject(this);
        return false;
    }
    return true;
}
