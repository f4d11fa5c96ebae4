// ObjectAnimController: per-layer tweens between key states, loops, and the
// transform built from the animated values.
#include "Shared/BrannicEngine2/ObjectAnimController.h"

#include "Shared/BrannicEngine2/DataTypes/DataObjectAnimSet.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/GameObject.h"

// Play picks an animation by name and prepares one track per layer; each Update then advances the
// used layers and rebuilds the result matrix if anything changed. A track walks through its
// layer's key states in pairs, and the easing function blends each pair from start value s by
// change c over duration d. All layers write to one shared set of offset, scale, rotation, colour
// and alpha, so a later layer overrides an earlier one that animates the same property. Change
// flags record which of these were written. Play needs an animation set, and Update steps tracks
// only while the state is 1.
float ObjectAnimController::Tween(int type, float t, float d, float s, float c)
{
    // A zero duration jumps straight to the end value and avoids the division.
    if (d == 0.0f)
        return s + c;
    switch (type) {
    // With s = 10, c = 20 and a quarter of the time gone, easing in gives 11.25, while easing out
    // gives 18.75.
    case kTweenEaseIn: {
        const float u = t / d;
        return s + c * u * u;
    }
    case kTweenEaseOut: {
        const float u = t / d;
        return s - c * u * (u - 2.0f);
    }
    case kTweenEaseInOut: {
        // Here u runs from 0 to 2, one unit per half; both formulas give s + c / 2 at u = 1, so
        // the curve has no jump in the middle.
        const float u = t / (d / 2.0f);
        if (u < 1.0f)
            return s + c / 2.0f * u * u;
        const float w = u - 1.0f;
        return s - c / 2.0f * (w * (w - 2.0f) - 1.0f);
    }
    default: return s + c * t / d;
    }
}

// The time a tween takes is stored in the state it leads to. Without a next state the duration is
// zero and the target null, which StepTrack checks before it blends.
void ObjectAnimController::FetchPair(int layer)
{
    Track& track = m_aTracks[layer];
    track.from = m_pAnim->GetState(layer, track.index);
    track.to = track.index + 1 < track.count ? m_pAnim->GetState(layer, track.index + 1) : nullptr;
    if (track.to == nullptr) {
        track.duration = 0.0f;
        DebugLog("ObjectAnimController: Can't get next state to tween to!");
    } else {
        track.duration = track.to->tweenTime;
    }
}

void ObjectAnimController::SetUpTracks()
{
    for (int layer = 0; layer < kObjectAnimLayerCount; ++layer) {
        Track& track = m_aTracks[layer];
        track = Track{};
        if (!m_pAnim->IsLayerUsed(layer))
            continue;
        track.count = m_pAnim->GetStateCount(layer);
        if (track.count >= 2) {
            FetchPair(layer);
            // No tween leads to the first state, so its time serves as the wait before the track
            // starts.
            track.delay = m_pAnim->GetState(layer, 0)->tweenTime;
        } else if (track.count == 1) {
            // A single state is held, never tweened.
            track.from = m_pAnim->GetState(layer, 0);
        }
    }
    // The first states take effect at once, even while a track is still waiting. Colour and alpha
    // are not set here; Play takes them from the owner.
    for (const Track& track : m_aTracks) {
        const BEObjectAnimState* from = track.from;
        if (from == nullptr)
            continue;
        if (from->flags & kStatePosition) {
            m_fOffsetX = from->positionX;
            m_fOffsetY = from->positionY;
            m_iChangeFlags |= kChangeTransform;
        }
        if (from->flags & kStateScale) {
            m_fScaleX = from->scaleX;
            m_fScaleY = from->scaleY;
            m_iChangeFlags |= kChangeTransform;
        }
        if (from->flags & kStateRotation) {
            m_fRotation = from->rotation;
            m_iChangeFlags |= kChangeTransform;
        }
    }
    // This makes the next Update build the matrix and keep the flags raised here, even if no track
    // moves.
    m_bChanged = true;
}

void ObjectAnimController::Play(const char* name)
{
    if (m_pObjectAnimSet == nullptr) {
        DebugLog("ObjectAnimController: Can't play. No object anim set!");
        return;
    }
    const BEObjectAnim* anim = m_pObjectAnimSet->GetAnim(name);
    if (anim == nullptr) {
        DebugLog("ObjectAnimController: Can't find anim %s to play!", name != nullptr ? name : "(null)");
        return;
    }
    m_pAnim = anim;
    m_iLoopsLeft = anim->GetLoopCount();
    SetUpTracks();
    if (m_pOwner != nullptr) {
        m_pOwner->GetColour(m_Colour);
        m_fAlpha = m_pOwner->GetAlpha();
        // Once captured, the base position stays for later plays, so their offsets are added to
        // the same point.
        if (!m_bBaseCaptured) {
            m_vBasePosition = m_pOwner->GetObjectAnimBase();
            m_bBaseCaptured = true;
        }
    }
    m_iState = 1;
}

bool ObjectAnimController::StepTrack(int layer, float dt)
{
    Track& track = m_aTracks[layer];
    if (track.delay != 0.0f) {
        // A negative delay keeps the track waiting.
        if (track.delay < 0.0f)
            return false;
        track.delay -= dt;
        if (track.delay > 0.0f)
            return false;
        track.delay = 0.0f;
    }
    if (track.index >= track.count - 1 || track.count < 2)
        return false;
    track.elapsed += dt;
    // A long step may pass several states, and the surplus time carries over: with durations 0.5
    // and 0.3, an elapsed 0.6 enters the second tween at 0.1. At the last state the old pair is
    // kept and the time set to its full duration, so the blend below ends exactly on the final
    // values.
    while (track.elapsed > track.duration) {
        track.elapsed -= track.duration;
        ++track.index;
        if (track.index < track.count - 1) {
            FetchPair(layer);
        } else {
            track.elapsed = track.duration;
            break;
        }
    }
    const BEObjectAnimState* from = track.from;
    const BEObjectAnimState* to = track.to;
    if (from == nullptr || to == nullptr)
        return false;
    const int type = to->tweenType;
    const float t = track.elapsed;
    const float d = track.duration;
    // The target state's flags alone decide what is animated; the start values are read whatever
    // the flags of the state they come from.
    if (to->flags & kStatePosition) {
        m_fOffsetX = Tween(type, t, d, from->positionX, to->positionX - from->positionX);
        m_fOffsetY = Tween(type, t, d, from->positionY, to->positionY - from->positionY);
        m_iChangeFlags |= kChangeTransform;
    }
    if (to->flags & kStateScale) {
        m_fScaleX = Tween(type, t, d, from->scaleX, to->scaleX - from->scaleX);
        m_fScaleY = Tween(type, t, d, from->scaleY, to->scaleY - from->scaleY);
        m_iChangeFlags |= kChangeTransform;
    }
    if (to->flags & kStateRotation) {
        m_fRotation = Tween(type, t, d, from->rotation, to->rotation - from->rotation);
        m_iChangeFlags |= kChangeTransform;
    }
    if (to->flags & kStateColour) {
        for (int i = 0; i < 4; ++i)
            m_Colour[i] = Tween(type, t, d, from->colour[i], to->colour[i] - from->colour[i]);
        m_iChangeFlags |= kChangeColour;
    }
    if (to->flags & kStateAlpha) {
        m_fAlpha = Tween(type, t, d, from->alpha, to->alpha - from->alpha);
        m_iChangeFlags |= kChangeAlpha;
    }
    return true;
}

bool ObjectAnimController::Update(float dt)
{
    // Flags raised by Play or by a loop restart must survive until this call reports them, so they
    // are cleared only when no change is pending.
    if (!m_bChanged)
        m_iChangeFlags = 0;
    bool active = false;
    if (m_iState == 1 && m_pAnim != nullptr) {
        bool allDone = true;
        for (int layer = 0; layer < kObjectAnimLayerCount; ++layer) {
            if (!m_pAnim->IsLayerUsed(layer))
                continue;
            // The |= evaluates StepTrack for every used layer, even after one has reported
            // activity; a || would stop the later layers.
            active |= StepTrack(layer, dt);
            const Track& track = m_aTracks[layer];
            // Layers with fewer than two states have nothing to finish and do not hold up the end.
            if (track.count >= 2 && track.index < track.count - 1)
                allDone = false;
        }
        if (allDone) {
            // The count is of repeats after the first run: 2 gives three runs, 0 ends after one,
            // and a negative count repeats without end.
            if (m_iLoopsLeft == 0) {
                m_iState = 0;
            } else {
                if (m_iLoopsLeft > 0)
                    --m_iLoopsLeft;
                SetUpTracks();
            }
        }
    }
    // False means that the matrix was not rebuilt and still holds its earlier value.
    if (!active && !m_bChanged)
        return false;
    m_bChanged = false;
    Matrix43 scale;
    MthMatrix34_Identity(scale);
    MthMatrix34_Scale(scale, m_fScaleX, m_fScaleY, 1.0f);
    Matrix43 rotation;
    MthMatrix34_RotationZ(rotation, m_fRotation);
    Matrix43 scaled;
    // Scaling comes before rotation, so it acts along the object's own axes. The translation is
    // set last and is therefore neither scaled nor turned.
    MthMatrix34_Multiply(scaled, scale, rotation);
    m_Result = scaled;
    MthMatrix34_SetTranslationXYZ(m_Result, m_vBasePosition.x + m_fOffsetX, m_vBasePosition.y + m_fOffsetY, 0.0f);
    return true;
}
