// Plays frame animations of a DataAnimSet on a sprite: steps the sprite's
// displayed region through a run of regions as time passes.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/DataTypes/DataAnimSet.h"

class DataAnimSet;
class GameObjectSprite;

class SpriteAnimController {
public:
    explicit SpriteAnimController(GameObjectSprite* sprite) : m_pSprite(sprite) {}

    void SetAnimSet(DataAnimSet* set) { m_pAnimSet = set; }
    void Play(const BEAnimDefinition* definition, bool destroyWhenDone);
    void Play(const char* name, bool destroyWhenDone);
    bool Update(float dt);                  // false when the sprite must be destroyed
    int GetRegionFromFrameID(int frame);
    bool IsPlaying() const { return m_bPlaying; }
    int GetFrame() const { return m_iFrame; }
    int GetFrameCount() const { return m_iFrameCount; }

private:
    // Steps beyond which a single update need not count: far more than any
    // run of regions has frames, and within an int64 with a frame added.
    static constexpr double kStepsMax = 4.0e18;

    void ShowFrame();
    void Advance(int64_t steps);   // moves on by that many frame steps, through passes and loops

    GameObjectSprite* m_pSprite;
    DataAnimSet* m_pAnimSet = nullptr;
    BEAnimDefinition m_Anim;
    int32_t m_iFrameCount = 0;
    bool m_bPlaying = false;
    float m_fFrameTime = 0.0f;
    int32_t m_iLoopsDone = 0;
    int32_t m_iFrame = 0;
    float m_fTotalTime = 0.0f;
    bool m_bDestroyWhenDone = false;
};
