// SpriteAnimController: frame stepping, passes and loop counts.
#include "Shared/BrannicEngine2/SpriteAnimController.h"

#include <algorithm>
#include <cmath>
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

// The frame steps that are due are worked out at once, not one by one: a
// damaged set's run of two thousand million regions, or a duration of a
// hair, then costs an update no more than any other animation.
void SpriteAnimController::Advance(int64_t steps)
{
    const int64_t total = static_cast<int64_t>(m_iFrame) + steps;
    if (total < m_iFrameCount) {
        m_iFrame = static_cast<int32_t>(total);
        return;
    }
    const int64_t passes = total / m_iFrameCount;   // passes that came to their end
    const bool once = m_Anim.loopCount == 0 || m_Anim.loopCount == 1;
    int64_t finishing = std::numeric_limits<int64_t>::max();   // the pass end that finishes it
    if (once)
        finishing = 1;
    else if (m_Anim.loopCount > 0)
        finishing = std::max<int64_t>(1, static_cast<int64_t>(m_Anim.loopCount) - m_iLoopsDone);
    const int64_t counted = once ? 0 : std::min(passes, finishing);
    m_iLoopsDone = static_cast<int32_t>(std::min<int64_t>(m_iLoopsDone + counted, std::numeric_limits<int32_t>::max()));
    if (passes >= finishing) {
        m_iFrame = m_Anim.resetOnFinish ? 0 : m_iFrameCount - 1;
        m_bPlaying = false;
        return;
    }
    m_iFrame = static_cast<int32_t>(total % m_iFrameCount);
}

bool SpriteAnimController::Update(float dt)
{
    if (!m_bPlaying)
        return true;
    m_fFrameTime += dt;
    m_fTotalTime += dt;
    if (m_Anim.frameDuration > 0.0f) {
        // A frame is left once its time is passed, not when it is reached.
        const double duration = m_Anim.frameDuration;
        const double due = std::ceil(static_cast<double>(m_fFrameTime) / duration) - 1.0;
        if (due >= 1.0) {
            const int64_t steps = due < kStepsMax ? static_cast<int64_t>(due) : static_cast<int64_t>(kStepsMax);
            m_fFrameTime = static_cast<float>(m_fFrameTime - static_cast<double>(steps) * duration);
            Advance(steps);
        }
    } else {
        // An animation without length (a frame duration of 0 or less, as a
        // damaged set may give) has nothing to step through: it ends at its
        // first update, loops or not, on the frame it ends on.
        m_iFrame = m_Anim.resetOnFinish ? 0 : m_iFrameCount - 1;
        m_bPlaying = false;
    }
    ShowFrame();
    return m_bPlaying || !m_bDestroyWhenDone;
}
