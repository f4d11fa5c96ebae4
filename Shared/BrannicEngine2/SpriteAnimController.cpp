// SpriteAnimController: frame stepping, passes and loop counts.
#include "Shared/BrannicEngine2/SpriteAnimController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Shared/BrannicEngine2/DataTypes/DataAnimSet.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/GameObjectSprite.h"

void SpriteAnimController::Play(const BEAnimDefinition* definition, bool destroyWhenDone)
{
    if (definition == nullptr)
        return;
    m_bPlaying = true;
    m_Anim = *definition;
    m_bDestroyWhenDone = destroyWhenDone;
    // Worked out wide: the regions of a damaged set may lie far apart.
    const int64_t span = static_cast<int64_t>(m_Anim.endRegion) - m_Anim.startRegion;
    int64_t frames = 1;
    switch (m_Anim.playbackType) {
    case kAnimNormal:
    case kAnimReverse: frames = span + 1; break;
    case kAnimPingPong: frames = span * 2; break;
    default: DebugLog("SpriteAnimController::Play: Unhandled playback type!"); break;
    }
    // A run whose end lies before its start has one frame: its start.
    m_iFrameCount = static_cast<int>(std::clamp<int64_t>(frames, 1, std::numeric_limits<int>::max()));
    m_fFrameTime = 0.0f;
    m_iLoopsDone = 0;
    m_iFrame = 0;
    m_fTotalTime = 0.0f;
    ShowFrame();
}

void SpriteAnimController::Play(const char* name, bool destroyWhenDone)
{
    if (m_pAnimSet == nullptr) {
        DebugLog("SpriteAnimController::Play: Anim Data is NULL");
        return;
    }
    Play(m_pAnimSet->GetAnim(name), destroyWhenDone);
}

int SpriteAnimController::GetRegionFromFrameID(int frame)
{
    if (frame < 0 || frame >= m_iFrameCount) {
        DebugLog("SpriteAnimController::GetRegionFromFrameID: FrameID %d bad for anim with %d frames", frame,
                 m_iFrameCount);
        return 0;
    }
    switch (m_Anim.playbackType) {
    case kAnimNormal: return m_Anim.startRegion + frame;
    case kAnimReverse: return m_Anim.endRegion - frame;
    case kAnimPingPong: {
        const int64_t a = static_cast<int64_t>(m_Anim.startRegion) + frame;
        return static_cast<int>(a > m_Anim.endRegion ? 2 * static_cast<int64_t>(m_Anim.endRegion) - a : a);
    }
    default:
        DebugLog("SpriteAnimController::GetRegionFromFrameID: Unhandled playback type!");
        return 0;
    }
}

void SpriteAnimController::ShowFrame()
{
    if (m_pSprite != nullptr)
        m_pSprite->AnimationSetDisplayedRegion(GetRegionFromFrameID(m_iFrame), false);
}

bool SpriteAnimController::Update(float dt)
{
    if (!m_bPlaying)
        return true;
    m_fFrameTime += dt;
    m_fTotalTime += dt;
    // A frame duration of 0 or less would never let the loop end.
    const float duration = m_Anim.frameDuration > 0.0f ? m_Anim.frameDuration : 0.0f;
    while (m_bPlaying && m_fFrameTime > duration) {
        m_fFrameTime -= duration;
        ++m_iFrame;
        if (m_iFrame < m_iFrameCount)
            continue;
        bool finished = m_Anim.loopCount == 0 || m_Anim.loopCount == 1;
        if (!finished) {
            ++m_iLoopsDone;
            finished = m_Anim.loopCount >= 0 && m_iLoopsDone >= m_Anim.loopCount;
        }
        if (finished) {
            m_iFrame = m_Anim.resetOnFinish ? 0 : m_iFrameCount - 1;
            ShowFrame();
            m_bPlaying = false;
        } else {
            m_iFrame -= m_iFrameCount;
        }
        if (duration == 0.0f)
            m_fFrameTime = 0.0f;
    }
    if (m_bPlaying) {
        ShowFrame();
        return true;
    }
    return !m_bDestroyWhenDone;
}
