// A sprite that moves, spins, grows and changes colour over a fixed life and
// then removes itself.
#pragma once

#include "Shared/BrannicEngine2/GameObjectSprite.h"

struct BEParticleParams {
    Vector3 position;
    float startColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float endColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    Vector3 velocity;                  // per second
    Vector3 acceleration;              // per second squared
    float life = 1.0f;                 // seconds
    float startSize = 1.0f;
    float endSize = 1.0f;
    float spin = 0.0f;                 // radians per second
};

class GameObjectSpriteParticle : public GameObjectSprite {
public:
    void Init(const BEParticleParams& params);
    bool Update(float dt) override;
    float GetAge() const { return m_fAge; }

private:
    float m_fAge = 0.0f;
    float m_fLife = 1.0f;
    float m_fStartSize = 1.0f;
    float m_fEndSize = 1.0f;
    float m_StartColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float m_EndColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    Vector3 m_vVelocity;
    Vector3 m_vAcceleration;
    float m_fSpin = 0.0f;
    float m_fAngle = 0.0f;
};
