// GUIObject: hit levels, presses, releases, double taps, swipes, tool tips
// and the event operations that post GUI events through the owner.
#include <cmath>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIObject.h"

namespace {

// Turns each frame's touch records into hit levels, and those into GUI events posted through the
// owner. UpdateTouchHits walks the tree and numbers the hits per touch. UpdateTouchPresses then
// compares those levels with the owner's claims, so it depends on a finished hit pass. A press
// captures its touch, and HandleTouch acts only on that captured touch when it reports a move or a
// release. Swipes and tool tips are decided separately, from the last move and from the hovering
// pointer.
bool PointerHovering()
{
    return g_pEngine != nullptr && g_pEngine->IsPointerHovering();
}

bool HitByAnyTouch(const GUIObject* object)
{
    for (int i = 0; i < kGUITouchCount; ++i)
        if (object->GetTouchLevel(i) > 0)
            return true;
    return false;
}

} // namespace

// Hit levels --------------------------------------------------------------------------

void GUIObject::SetTouchLevel(int touch, int level)
{
    if (touch < 0 || touch >= kGUITouchCount)
        return;
    const int old = m_aTouchLevel[touch];
    // The new level is stored before the callbacks run, so an override of OnTouchEnter or
    // OnTouchLeave already reads it. Only a step from or to zero calls them: 0 to 3 enters, 3 to 5
    // is silent, 5 to 0 leaves.
    m_aTouchLevel[touch] = level;
    if (old == 0 && level > 0)
        OnTouchEnter();
    else if (old > 0 && level == 0)
        OnTouchLeave();
}

int GUIObject::GetTouchLevel(int touch) const
{
    return touch >= 0 && touch < kGUITouchCount ? m_aTouchLevel[touch] : 0;
}

bool GUIObject::IsTouchable() const
{
    // Alpha is compared with exactly zero, so an almost invisible object at 0.01 still takes
    // touches.
    return HasFlag(kGUIFlagCanCollide) && HasFlag(kGUIFlagCanDraw) && m_fMasterAlpha != 0.0f;
}

bool GUIObject::IsHitByAnyTouch() const
{
    return HitByAnyTouch(this);
}

bool GUIObject::IsTopmostForAnyTouch() const
{
    if (m_pOwner == nullptr)
        return false;
    for (int i = 0; i < kGUITouchCount; ++i) {
        const int claim = m_pOwner->GetTouchClaim(i);
        // Both numbers must be at least 1, otherwise an object not hit would match a touch nobody
        // claimed (0 >= 0). With a claim of 3, level 2 fails and level 3 passes.
        if (m_aTouchLevel[i] >= 1 && claim >= 1 && m_aTouchLevel[i] >= claim)
            return true;
    }
    return false;
}

void GUIObject::UpdateTouchHits(GUITouchFrame& frame)
{
    const bool hovering = PointerHovering();
    if (IsTouchable() && frame.highest >= 0) {
        for (int i = 0; i <= frame.highest && i < kGUITouchCount; ++i) {
            const GUITouchRecord& record = frame.records[i];
            // An idle touch is skipped and keeps its level. Touch 0 is the exception while the
            // pointer hovers, since hovering has to produce hits without a press.
            if (record.state == 0 && !(i == 0 && hovering))
                continue;
            bool hit = false;
            if (i == 0 && hovering)
                hit = IsPointInside(record.position) && IsPointInShape(record.position);
            if ((record.state & (kGUITouchBegan | kGUITouchMoved | kGUITouchEnded)) != 0)
                hit = hit || (IsPointInside(record.position) && IsPointInShape(record.position));
            // The parent ran its own loop before handing the frame down, so its levels are already
            // those of this pass. A hit by any touch on the parent is enough, not necessarily
            // touch i.
            if (hit && HasFlag(kGUIFlagCheckParentCollision) && m_pParent != nullptr && m_pParent->IsTouchable()
                && !HitByAnyTouch(m_pParent))
                hit = false;
            if (!hit) {
                if (m_aTouchLevel[i] > 0) {
                    SetTouchLevel(i, 0);
                    m_iCapturedTouch = -1;
                }
                continue;
            }
            // The counter grows in visiting order, so whatever is visited later ranks higher: a
            // parent hit first gets 1, its child 2, and the claim ends at 2.
            const int level = ++frame.hitCounter[i];
            SetTouchLevel(i, level);
            if (frame.claim[i] < level)
                frame.claim[i] = level;
        }
        CheckToolTip(frame);
    }
    // Children are visited even when this object is not touchable, because each one checks its own
    // flags. This must follow the loop above, as the parent check in a child reads these levels.
    UpdateChildTouchHits(frame);
}

void GUIObject::UpdateChildTouchHits(GUITouchFrame& frame)
{
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
        if (!child->m_bDestroyed)
            child->UpdateTouchHits(frame);
}

void GUIObject::UpdateTouchPresses(GUITouchFrame& frame)
{
    if (!IsTouchable() || frame.highest < 0)
        return;
    for (int i = 0; i <= frame.highest && i < kGUITouchCount; ++i) {
        if ((frame.records[i].state & kGUITouchBegan) == 0 || m_aTouchLevel[i] <= 0)
            continue;
        // A window opened by a release (a ride's, on a click on the park) is
        // spawned under a touch that began and ended in the same frame, as a
        // quick click or a touchpad's tap gives: that touch began on what lay
        // there before, and must not press the window's title or buttons.
        if (frame.records[i].beganSerial <= m_uTouchesBegunAtSpawn)
            continue;
        bool allowed = IsTopmostForAnyTouch();
        // This lets a child be pressed although something else holds the higher claim, as long as
        // its touchable parent is hit too.
        if (!allowed && HasFlag(kGUIFlagCanCollideFromBelow) && m_pParent != nullptr && m_pParent->IsTouchable()
            && HitByAnyTouch(m_pParent))
            allowed = true;
        // One touch is held at a time, so a second finger going down on a held object causes no
        // further press.
        if (allowed && m_iCapturedTouch < 0) {
            m_iCapturedTouch = i;
            OnPressed();
        }
    }
}

void GUIObject::HandleTouch(const GUITouchRecord& record)
{
    const int touch = record.index;
    // Moving beyond the tap distance ends the press as a drag. Clearing the captured touch here
    // makes the release test below fail, so a record that both moved and ended gives
    // OnReleasedByMove and not OnReleased as well.
    if ((record.state & kGUITouchMoved) != 0 && touch == m_iCapturedTouch && HasFlag(kGUIFlagReleaseOnMove)
        && m_pOwner != nullptr && !m_pOwner->IsWithinTapDistance(record.position, record.start)) {
        SetTouchLevel(touch, 0);
        m_iCapturedTouch = -1;
        OnReleasedByMove();
    }
    if ((record.state & kGUITouchEnded) != 0 && touch == m_iCapturedTouch) {
        OnReleased();
        // The timer is still running only if an earlier release set it, so the second of two quick
        // releases reports OnReleased first and OnDoubleTap after it. It is then set again, so a
        // third quick release counts as another double tap.
        if (m_fDoubleTapTimer > 0.0f)
            OnDoubleTap();
        m_fDoubleTapTimer = kGUIDoubleTapTime;
    }
}

void GUIObject::CheckSwipe()
{
    m_bSwipeCheckPending = false;
    const float scale = m_pOwner != nullptr ? m_pOwner->GetGUIScale() : 1.0f;
    const float length = MthVector2_Length(m_vLastMoveDelta);
    // The threshold follows the GUI scale: at scale 2 a move must be longer than 4 units. Passing
    // it also means the larger component is not zero, so the vector normalized below has a length.
    if (!(length > 2.0f * scale) || m_fSwipeTimer <= 0.0f)
        return;
    Vector2 direction = m_vLastMoveDelta;
    // The smaller component is dropped to leave a straight direction, and a tie goes to vertical.
    // A move of (-6, 2) becomes (-1, 0), and (3, 3) becomes (0, 1). The length passed on is still
    // that of the whole move.
    if (std::fabs(direction.x) <= std::fabs(direction.y))
        direction.x = 0.0f;
    else
        direction.y = 0.0f;
    MthVector2_Normalize(direction);
    OnSwipe(length, direction);
}

// Tool tips ------------------------------------------------------------------------------

void GUIObject::CheckToolTip(GUITouchFrame& frame)
{
    // PointerHovering answers false without an engine, so this test also guards the direct use of
    // g_pEngine further down.
    if (!m_bHasToolTip || !PointerHovering() || m_pOwner == nullptr)
        return;
    const bool hit0 = IsPointInside(frame.records[0].position);
    if (m_bToolTipTopmostOnly) {
        // Leaving the box clears the shown state without a hide event. If another object owns the
        // tip, the state is cleared as well, and OnToolTipShow then refuses to show this one while
        // hovering.
        if (m_pOwner->FindToolTipObject() == this) {
            if (!hit0) {
                m_bToolTipShown = false;
                return;
            }
        } else {
            m_bToolTipShown = false;
        }
    }
    const bool delayElapsed = g_pEngine->IsHoverDelayElapsed();
    if (!m_bToolTipShown && hit0 && delayElapsed)
        OnToolTipShow();
    else if (m_bToolTipShown && !delayElapsed)
        OnToolTipHide();
}

// Event operations --------------------------------------------------------------------------

void GUIObject::PostEvent(int eventType)
{
    if (m_pOwner != nullptr)
        m_pOwner->PostEvent(this, eventType);
}

void GUIObject::OnFocusGained()
{
    PostEvent(kGUIEventFocusGained);
}

void GUIObject::OnFocusLost()
{
    PostEvent(kGUIEventFocusLost);
}

void GUIObject::OnTouchEnter()
{
    PostEvent(kGUIEventTouchEnter);
}

void GUIObject::OnTouchLeave()
{
    if (m_bHasToolTip) {
        // After a press the hold is 2, so two leaves only count it down (2, 1, 0) and the third
        // clears the shown state.
        if (m_iToolTipHold > 0) {
            --m_iToolTipHold;
        } else {
            m_iToolTipHold = 0;
            m_bToolTipShown = false;
        }
    }
    PostEvent(kGUIEventTouchLeave);
}

void GUIObject::OnPressed()
{
    // Pressing marks the tip as shown without posting a show event, which keeps CheckToolTip from
    // raising it over a pressed widget. The hold also blocks OnToolTipShow until it has counted
    // down.
    if (m_bHasToolTip && PointerHovering()) {
        m_iToolTipHold = 2;
        m_bToolTipShown = true;
    }
    PostEvent(kGUIEventPressed);
    // Focus is requested after the pressed event has been posted, and only if the object does not
    // have it yet.
    if (HasFlag(kGUIFlagCanFocus) && !m_bFocused && m_pOwner != nullptr)
        m_pOwner->SetFocus(this);
}

void GUIObject::OnReleased()
{
    PostEvent(kGUIEventReleased);
}

void GUIObject::OnReleasedByMove()
{
    PostEvent(kGUIEventReleasedByMove);
}

void GUIObject::OnDoubleTap()
{
    PostEvent(kGUIEventDoubleTap);
}

// The posted event carries neither length nor direction; an override has to take them from the
// arguments.
void GUIObject::OnSwipe(float /*length*/, const Vector2& /*direction*/)
{
    PostEvent(kGUIEventSwipe);
}

void GUIObject::OnToolTipShow()
{
    if (m_iToolTipHold != 0 || m_pOwner == nullptr)
        return;
    if (PointerHovering() && m_pOwner->FindToolTipObject() != this)
        return;
    m_bToolTipShown = true;
    PostEvent(kGUIEventToolTipShow);
}

void GUIObject::OnToolTipHide()
{
    m_bToolTipShown = false;
    PostEvent(kGUIEventToolTipHide);
}
