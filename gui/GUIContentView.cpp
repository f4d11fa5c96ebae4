// GUIContentView: limits, the steering motion, drags, flicks and wheel
// steps, carousel stops on children, and the content extent.
//
// Sections: limits and queries; motion; touches; children; loading.
#include "gui/GUIContentView.h"

#include <tinyxml.h>

#include <cmath>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIReaders.h"

namespace {

// Moves a sheet by steering: drags, swipes and child requests set a target and a power, and Update
// turns these into velocity and position. GetLimits chooses between the drag area and limits
// computed from the children's centers, and the scroll tests, clamps and spring-back all read it.
// ScrollToChild and SetStopOnChildren only leave requests, which the next Update handles in a
// fixed order: limits, first placement, child target, motion. A captured touch stops the motion,
// and the end of a drag or a swipe restarts it through ScrollTo.
float Length(const Vector2& v)
{
    return MthVector2_Length(v);
}

} // namespace

GUIContentView* GUIContentView::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeContentView) {
        DebugLog("GUIContentView: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUIContentView*>(object);
}

// Limits and queries -------------------------------------------------------------------------

GUIMultiView* GUIContentView::ParentMultiView() const
{
    return m_pParent != nullptr ? GUIMultiView::Cast(m_pParent) : nullptr;
}

bool GUIContentView::OrderedFromTop() const
{
    const GUIMultiView* list = ParentMultiView();
    return list != nullptr && list->GetOrderType() == kMultiViewOrderTop;
}

Vector2 GUIContentView::ParentSizeInUnits() const
{
    if (m_pParent == nullptr)
        return Vector2{};
    Vector2 min;
    Vector2 max;
    m_pParent->GetBounds(min, max, false);
    const float scale = GetGUIScale();
    // Inverted bounds or a scale that isn't positive give 0 by 0 instead of a meaningless
    // division. Otherwise bounds 600 wide at scale 2 become 300 layout units.
    if (min.x > max.x || scale <= 0.0f)
        return Vector2{};
    return Vector2{(max.x - min.x) / scale, (max.y - min.y) / scale};
}

void GUIContentView::GetLimits(Vector2& min, Vector2& max) const
{
    // Both arrays hold four corners as x, y pairs, with the minimum corner at 0 and 1 and the
    // opposite maximum corner at 4 and 5.
    const float* area = m_bStopOnChildren ? m_aChildrenLimits : m_aDragArea;
    min = Vector2{area[0], area[1]};
    max = Vector2{area[4], area[5]};
}

void GUIContentView::ClampIntoLimits(Vector2& point) const
{
    Vector2 min;
    Vector2 max;
    GetLimits(min, max);
    // The maxima first, then the minima: inverted limits end at the minimum.
    point.x = point.x > max.x ? max.x : point.x;
    point.y = point.y > max.y ? max.y : point.y;
    point.x = point.x < min.x ? min.x : point.x;
    point.y = point.y < min.y ? min.y : point.y;
}

// Only logs; the size stays as it was.
void GUIContentView::SetSize(float, float)
{
    DebugLog("GUIContentView: Please use SetContentSize() in GUIMultiview instead!");
}

void GUIContentView::SetSizeEx(float, float, bool, bool)
{
    DebugLog("GUIContentView: Please use SetContentSize() in GUIMultiview instead!");
}

void GUIContentView::GetQuadBounds(Vector2& min, Vector2& max) const
{
    if (m_pParent == nullptr) {
        min = Vector2{};
        max = Vector2{};
        return;
    }
    GUIView::GetQuadBounds(min, max);
    Vector2 parentMin;
    Vector2 parentMax;
    m_pParent->GetQuadBounds(parentMin, parentMax);
    // The sheet's bounds are cut to the parent's: 0 to 500 inside a parent from 100 to 300 reports
    // 100 to 300. A sheet wholly outside the parent yields a minimum above the maximum.
    min.x = std::fmax(min.x, parentMin.x);
    min.y = std::fmax(min.y, parentMin.y);
    max.x = std::fmin(max.x, parentMax.x);
    max.y = std::fmin(max.y, parentMax.y);
}

static float Margin(const GUIObject& view, bool scaleMargin, float margin)
{
    return scaleMargin ? margin * view.GetGUIScale() : margin;
}

// Up and right measure the travel left to the minimum, down and left the travel left to the
// maximum. Travel no larger than the margin counts as none: with y limits of -100 to 0, a y of -95
// and a margin of 10, up is false and down is true.
bool GUIContentView::CanScrollUp(bool scaleMargin, float margin) const
{
    Vector2 min;
    Vector2 max;
    GetLimits(min, max);
    return GetLocalPositionRaw().y > min.y + Margin(*this, scaleMargin, margin);
}

bool GUIContentView::CanScrollDown(bool scaleMargin, float margin) const
{
    Vector2 min;
    Vector2 max;
    GetLimits(min, max);
    return GetLocalPositionRaw().y < max.y - Margin(*this, scaleMargin, margin);
}

bool GUIContentView::CanScrollLeft(bool scaleMargin, float margin) const
{
    Vector2 min;
    Vector2 max;
    GetLimits(min, max);
    return GetLocalPositionRaw().x < max.x - Margin(*this, scaleMargin, margin);
}

bool GUIContentView::CanScrollRight(bool scaleMargin, float margin) const
{
    Vector2 min;
    Vector2 max;
    GetLimits(min, max);
    return GetLocalPositionRaw().x > min.x + Margin(*this, scaleMargin, margin);
}

// Motion ------------------------------------------------------------------------------------------

void GUIContentView::MoveTo(const Vector2& position)
{
    SetPosition(position);
}

// The target is kept, but with zero power the sheet isn't driven toward it. Because m_bMoving is
// cleared here, Update posts no end event for the interrupted scroll.
void GUIContentView::StopMotion()
{
    m_bMoving = false;
    m_fPower = 0.0f;
    m_vVelocity = Vector2{};
    m_bFreshStart = false;
}

void GUIContentView::ScrollTo(const Vector2& target, float speed)
{
    m_vTarget = target;
    const Vector2 c = GetLocalPositionRaw();
    Vector2 min;
    Vector2 max;
    GetLimits(min, max);
    if (m_bStopOnChildren) {
        const Vector2 parent = ParentSizeInUnits();
        Vector2 offset;
        // The target is turned into the point of the sheet that would lie in the parent's middle,
        // and the nearest child's center is turned back the same way. With a parent 300 wide, a
        // target x of -400 looks at 150 + 400 = 550; a child centered at 600 then moves the target
        // to 150 - 600 = -450.
        if (NearestChild(Vector2{parent.x / 2.0f - m_vTarget.x, -m_vTarget.y - parent.y / 2.0f}, offset) != nullptr) {
            // Each axis snaps only when its target is within the limits; a target beyond them is
            // left for Update to handle.
            if (m_vTarget.x >= min.x && m_vTarget.x <= max.x)
                m_vTarget.x = parent.x / 2.0f - offset.x;
            if (m_vTarget.y >= min.y && m_vTarget.y <= max.y)
                m_vTarget.y = -parent.y / 2.0f - offset.y;
        }
    }
    const float parentWidth = m_pParent != nullptr ? m_pParent->GetWidth() : 0.0f;
    const float parentHeight = m_pParent != nullptr ? m_pParent->GetHeight() : 0.0f;
    // A sheet no wider than its parent that already sits on a limit stays there; the same holds
    // for the height below.
    if (GetWidth() <= parentWidth && (c.x == min.x || c.x == max.x))
        m_vTarget.x = c.x;
    if (GetHeight() <= parentHeight && (c.y == min.y || c.y == max.y))
        m_vTarget.y = c.y;
    m_fPower = std::fmin(speed, kContentMaxPower);
    const bool outside = m_vTarget.x < min.x || m_vTarget.x > max.x || m_vTarget.y < min.y || m_vTarget.y > max.y;
    // A smaller factor brakes later and harder. At the top power of 6000 and a break coefficient
    // of 1, braking starts 4500 units before a target inside the limits, 1500 before one outside,
    // and 600 when stopping on children.
    const float factor = m_bStopOnChildren ? 0.1f : (outside ? 0.25f : 0.75f);
    m_fSlowDownDistance = m_fPower * factor * m_fBreakDistanceCoef;
    m_fDampingMultiplier = 16.0f;
    m_bMoving = true;
    m_bFreshStart = true;
    OnScrollStarted();
}

bool GUIContentView::Update(float dt)
{
    // Done before GetLimits, so that everything below works with the new limits.
    if (m_bRecomputeChildrenLimits) {
        RecomputeChildrenLimits();
        m_bRecomputeChildrenLimits = false;
    }
    Vector2 min;
    Vector2 max;
    GetLimits(min, max);
    if (m_bStopOnChildren && m_bPlaceAtFirstChild) {
        m_bPlaceAtFirstChild = false;
        // The maximum limit is half the parent minus the smallest child offset, so moving there
        // centers the child with that offset.
        MoveTo(max);
        Invalidate(false);
    }
    if (m_pScrollTargetChild != nullptr) {
        // The child may have gone since ScrollToChild stored it, so it is looked up before use.
        // The request is cleared either way and runs once.
        GUIObject* child = HasLiveChild(m_pScrollTargetChild) ? m_pScrollTargetChild : nullptr;
        m_pScrollTargetChild = nullptr;
        if (child != nullptr) {
            Vector2 position;
            child->GetPosition(position);
            // The negated position brings the child to the parent's origin, and half the parent's
            // size then centers it: a child at x 500 in a parent 300 wide gives -500 + 150 = -350.
            Vector2 q{-position.x, -position.y};
            if (m_bStopOnChildren && m_pParent != nullptr && ParentMultiView() != nullptr) {
                q.x += m_pParent->GetWidth() / 2.0f;
                q.y += m_pParent->GetHeight() / 2.0f;
            }
            ScrollTo(q, m_fSnapSpeedCoef * kContentSnapSpeed);
            // A jump still goes through ScrollTo, for its snapping and start event, then places
            // the sheet at once. Clearing m_bMoving means no scrolling or end event follows.
            if (m_bJumpToTargetChild) {
                ClampIntoLimits(m_vTarget);
                MoveTo(m_vTarget);
                Invalidate(false);
                m_bMoving = false;
            }
        }
    }
    const int touches = g_pEngine != nullptr ? g_pEngine->TouchGetCount() : 0;
    // While a captured touch holds a sheet that isn't moving, the whole motion step is skipped, so
    // the dragged position stands even beyond the limits.
    const bool resting = Length(m_vVelocity) <= 0.0001f && !m_bMoving && touches > 0 && m_bHeld;
    if (!resting) {
        const Vector2 c = GetLocalPositionRaw();
        // Beyond a limit, the target becomes that limit. Power is supplied only when no touch is
        // down and none is left, so a running scroll keeps its own.
        if (c.x < min.x || c.x > max.x) {
            m_vTarget.x = c.x < min.x ? min.x : max.x;
            if (touches == 0 && m_fPower == 0.0f)
                m_fPower = 3000.0f;
        }
        if (c.y < min.y || c.y > max.y) {
            m_vTarget.y = c.y < min.y ? min.y : max.y;
            if (touches == 0 && m_fPower == 0.0f)
                m_fPower = 3000.0f;
        }
        // Without springing, the motion may not aim past the limits at all.
        if (!m_bCanSpring)
            ClampIntoLimits(m_vTarget);
        const Vector2 d{m_vTarget.x - c.x, m_vTarget.y - c.y};
        const float distance = Length(d);
        Vector2 steering;
        if (distance > 0.0f) {
            float wanted = m_fPower;
            // Inside the slow-down distance the wanted speed falls with the distance left: power
            // 6000 with 450 of 4500 units to go aims for 600.
            if (distance < m_fSlowDownDistance)
                wanted *= distance / m_fSlowDownDistance;
            // Steering is a correction, the wanted velocity minus the current one, divided by 1.5;
            // it fades to zero once the wanted speed is reached.
            steering = Vector2{(d.x / distance * wanted - m_vVelocity.x) / 1.5f,
                               (d.y / distance * wanted - m_vVelocity.y) / 1.5f};
        }
        // Being close isn't enough to stop: a steering under 16 also means that the wanted and
        // current velocities differ by less than 24. A sheet still rushing past at a small
        // distance from the target therefore keeps going instead of freezing there.
        if (distance <= 0.5f && Length(steering) < 16.0f) {
            m_fPower = 0.0f;
            m_vVelocity = Vector2{};
            MoveTo(m_vTarget);
        } else {
            if (m_bFreshStart) {
                // The first step after ScrollTo takes the steering undamped, so the sheet reacts
                // at once: from rest, far from the target, power 3000 starts it at 2000 units per
                // second.
                m_vVelocity = steering;
                m_bFreshStart = false;
            } else {
                float k = 1.0f;
                if (m_bCanSpring) {
                    const float coef = m_fSpringDampCoef;
                    // k is the share of the correction applied in this step. A coefficient of 0.5
                    // with the multiplier 16 and a step of 1/60 second applies about 0.13 of it;
                    // lower values give a looser, slower response, while 1 or more applies it
                    // whole, as does a sheet that can't spring.
                    k = coef <= 0.0f ? dt : (coef >= 1.0f ? 1.0f : dt * coef * m_fDampingMultiplier);
                }
                m_vVelocity.x += steering.x * k;
                m_vVelocity.y += steering.y * k;
            }
            MoveTo(Vector2{c.x + m_vVelocity.x * dt, c.y + m_vVelocity.y * dt});
        }
        if (m_bMoving) {
            OnScrolling();
            // The distance was measured before this step's move. The end event comes within 4
            // units of the target, and the sheet may still glide the rest of the way without
            // further events.
            if (distance < 4.0f) {
                OnScrollEnded();
                m_bMoving = false;
            }
        }
    }
    return GUIView::Update(dt);
}

// Touches ----------------------------------------------------------------------------------------

void GUIContentView::HandleTouch(const GUITouchRecord& record)
{
    GUIView::HandleTouch(record);
    // Each record clears the hold, and only a begin or move of the captured touch sets it again,
    // so the end of that touch releases the sheet. The index is compared after the base class has
    // handled the record.
    m_bHeld = false;
    if ((record.state & (kGUITouchBegan | kGUITouchMoved)) != 0 && record.index == m_iCapturedTouch) {
        StopMotion();
        m_bHeld = true;
    }
}

// An axis may be dragged past its limits only when springing is on and the sheet is larger than
// its parent there; otherwise the point is clamped. Fractions don't count: 300.6 against 300.2 is
// treated as equal, so that axis is clamped.
void GUIContentView::ClampToDragArea(Vector2& point) const
{
    Vector2 min;
    Vector2 max;
    GetLimits(min, max);
    const float parentWidth = m_pParent != nullptr ? m_pParent->GetWidth() : 0.0f;
    const float parentHeight = m_pParent != nullptr ? m_pParent->GetHeight() : 0.0f;
    // Whole pixels compared, as floats: layout data may make a size larger than any int.
    const bool freeX = std::trunc(GetWidth()) > std::trunc(parentWidth) && m_bCanSpring;
    const bool freeY = std::trunc(GetHeight()) > std::trunc(parentHeight) && m_bCanSpring;
    if (!freeX)
        point.x = point.x < min.x ? min.x : (point.x > max.x ? max.x : point.x);
    if (!freeY)
        point.y = point.y < min.y ? min.y : (point.y > max.y ? max.y : point.y);
}

void GUIContentView::OnDragEnded()
{
    GUIView::OnDragEnded();
    m_bHeld = false;
    // Aiming at the present position leaves a free sheet where it is, but lets ScrollTo pick the
    // nearest child when stopping on children, and lets Update pull back a sheet that was dragged
    // beyond its limits.
    ScrollTo(GetLocalPositionRaw(), m_fSnapSpeedCoef * kContentSnapSpeed);
}

void GUIContentView::OnSwipe(float length, const Vector2& direction)
{
    GUIView::OnSwipe(length, direction);
    if (!HasFlag(kGUIFlagCanDrag))
        return;
    m_bHeld = false;
    const Vector2 c = GetLocalPositionRaw();
    Vector2 min;
    Vector2 max;
    GetLimits(min, max);
    // A swipe throws the sheet only if it lies strictly between the limits on an axis the swipe
    // moves along. At a limit or beyond it, the swipe ends like a drag.
    const bool inX = direction.x != 0.0f && c.x > min.x && c.x < max.x;
    const bool inY = direction.y != 0.0f && c.y > min.y && c.y < max.y;
    if (inX || inY) {
        // The same number serves as distance and speed: a length of 50 with a power coefficient of
        // 1 throws 800 units at power 800. The target is fixed before the snap speed can raise g,
        // so a weak swipe on a carousel gets faster but not longer.
        float g = length * 16.0f * m_fPowerCoef;
        const Vector2 target{c.x + direction.x * g, c.y + direction.y * g};
        if (m_bStopOnChildren)
            g = std::fmax(g, m_fSnapSpeedCoef * kContentSnapSpeed);
        ScrollTo(target, g);
    } else {
        ScrollTo(c, m_fSnapSpeedCoef * kContentSnapSpeed);
    }
}

void GUIContentView::ScrollBy(const Vector2& direction, float amount)
{
    // Calls the base version directly, so this class's own throw isn't started.
    GUIView::OnSwipe(amount, direction);
    m_bHeld = false;
    const float g = amount * 16.0f * m_fPowerCoef;
    const Vector2 c = GetLocalPositionRaw();
    Vector2 target{c.x + direction.x * g, c.y + direction.y * g};
    ClampIntoLimits(target);
    // Target and position are set to the same clamped point, which leaves Update no distance to
    // travel: an amount of 3 moves the sheet 48 units at once, with a power coefficient of 1.
    m_vTarget = target;
    m_bMoving = false;
    MoveTo(target);
    Invalidate(false);
}

// Children ------------------------------------------------------------------------------------------

void GUIContentView::OnChildAdded(GUIObject* child)
{
    child->AddFlags(static_cast<int32_t>(kGUIFlagReleaseOnMove | kGUIFlagCheckDrawBounds), false);
    if (GUIMultiView* list = ParentMultiView())
        list->RequestContentSizeUpdate();
}

void GUIContentView::DestroyChildren()
{
    GUIView::DestroyChildren();
    // Target and position are reset together, so that a motion still under way doesn't head for a
    // place among the destroyed children.
    m_vTarget = Vector2{};
    MoveTo(m_vTarget);
    if (GUIMultiView* list = ParentMultiView(); list != nullptr && list->GetAutoContentSize()) {
        // With automatic sizing the content first falls back to the list's own size, and the
        // requested update follows from there.
        list->SetContentSizeEx(list->GetWidth(), list->GetHeight(), true, true);
        Invalidate(false);
        list->RequestContentSizeUpdate();
    }
}

// Accepts direct children only and leaves the move to the next Update; a second call before then
// replaces the first. A pending placement at the first child is dropped in favour of this request.
void GUIContentView::ScrollToChild(GUIObject* child, bool jump)
{
    if (child == nullptr || child->GetParent() != this)
        return;
    m_pScrollTargetChild = child;
    m_bJumpToTargetChild = jump;
    m_bPlaceAtFirstChild = false;
}

void GUIContentView::SetStopOnChildren(bool on)
{
    // The limits are left to the next Update, so children added before it still count. Switching
    // off also cancels a pending first placement.
    m_bStopOnChildren = on;
    m_bRecomputeChildrenLimits = true;
    m_bPlaceAtFirstChild = on;
}

namespace {

Vector2 BoundsCenter(const GUIObject* object)
{
    Vector2 min;
    Vector2 max;
    object->GetBounds(min, max, false);
    return Vector2{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
}

} // namespace

void GUIContentView::RecomputeChildrenLimits()
{
    const Vector2 parent = ParentSizeInUnits();
    const Vector2 half{parent.x / 2.0f, parent.y / 2.0f};
    Vector2 own;
    Vector2 ownMax;
    GetBounds(own, ownMax, false);
    const float scale = GetGUIScale() > 0.0f ? GetGUIScale() : 1.0f;
    // Starting from inverted extremes lets the first live child set both ends.
    Vector2 rmin{kGUIBoundsFar, kGUIBoundsFar};
    Vector2 rmax{-kGUIBoundsFar, -kGUIBoundsFar};
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->GetNextSibling()) {
        if (child->IsDestroyed())
            continue;
        const Vector2 center = BoundsCenter(child);
        const Vector2 r{(center.x - own.x) / scale, (center.y - own.y) / scale};
        rmin = Vector2{std::fmin(rmin.x, r.x), std::fmin(rmin.y, r.y)};
        rmax = Vector2{std::fmax(rmax.x, r.x), std::fmax(rmax.y, r.y)};
    }
    // The sheet moves against the child it shows, so the largest offset gives the smallest
    // position. Centers at 100 and 700 in a parent 300 wide limit x to between 150 - 700 = -550
    // and 150 - 100 = 50.
    const float limits[8] = {half.x - rmax.x, half.y - rmax.y, half.x - rmin.x, half.y - rmax.y,
                             half.x - rmin.x, half.y - rmin.y, half.x - rmax.x, half.y - rmin.y};
    for (int i = 0; i < 8; ++i)
        m_aChildrenLimits[i] = limits[i];
}

GUIObject* GUIContentView::NearestChild(const Vector2& p, Vector2& offset) const
{
    Vector2 min;
    Vector2 max;
    GetBounds(min, max, false);
    // For a list ordered from the top, offsets are measured from the sheet's top edge, so children
    // below it have a negative y.
    const Vector2 corner{min.x, OrderedFromTop() ? max.y : min.y};
    const float scale = GetGUIScale() > 0.0f ? GetGUIScale() : 1.0f;
    GUIObject* best = nullptr;
    float bestDistance = 0.0f;
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->GetNextSibling()) {
        if (child->IsDestroyed())
            continue;
        const Vector2 center = BoundsCenter(child);
        const Vector2 r{(center.x - corner.x) / scale, (center.y - corner.y) / scale};
        const float distance = MthVector2_DistanceSquared(p, r);
        // Squared distances are enough for comparing, and on a tie the earlier child stays.
        // Without a live child the offset is left untouched and null is returned.
        if (best == nullptr || distance < bestDistance) {
            best = child;
            bestDistance = distance;
            offset = r;
        }
    }
    return best;
}

Vector2 GUIContentView::GetContentExtent() const
{
    if (m_pFirstChild == nullptr)
        return Vector2{};
    Vector2 lo;
    Vector2 hi;
    GetBounds(lo, hi, false);
    Vector2 clo{kGUIBoundsFar, kGUIBoundsFar};
    Vector2 chi{-kGUIBoundsFar, -kGUIBoundsFar};
    bool any = false;
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->GetNextSibling()) {
        if (child->IsDestroyed())
            continue;
        Vector2 min;
        Vector2 max;
        child->GetBounds(min, max, true);
        // Children with inverted bounds take no space and must not widen the result.
        if (min.x > max.x)
            continue;
        const float points[4] = {min.x, min.y, max.x, max.y};
        GUIBoundsOfPoints(points, 2, &clo, &chi, false);
        any = true;
    }
    if (!any)
        return Vector2{};
    const float width = std::fmax(chi.x, hi.x) - lo.x;
    // Ordered from the top, the height runs down to the lowest child: a top edge at 400 and rows
    // reaching -200 give 600, and the result can be less than the sheet's own height. In the other
    // order it starts at the sheet's lower edge, so it is at least that height, as the width is at
    // least the sheet's width.
    const float height = OrderedFromTop() ? std::fmax(chi.y, hi.y) - clo.y : std::fmax(chi.y, hi.y) - lo.y;
    return Vector2{MthRound(width), MthRound(height)};
}

// Loading ----------------------------------------------------------------------------------------------

void GUIContentView::LoadFromXML(TiXmlElement* element)
{
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    float value = 0.0f;
    if (GUIReadFloat(element, "powerCoef", value))
        m_fPowerCoef = value;
    if (GUIReadFloat(element, "breakDistanceCoef", value))
        m_fBreakDistanceCoef = value;
    if (GUIReadFloat(element, "snapSpeedCoef", value))
        m_fSnapSpeedCoef = value;
    if (GUIReadFloat(element, "springDampCoef", value))
        m_fSpringDampCoef = value;
    bool on = false;
    if (GUIReadBool(element, "canSpring", on))
        m_bCanSpring = on;
    // Uses the setter, unlike the plain values above, because new limits and the first placement
    // have to be requested too.
    if (GUIReadBool(element, "stopOnChildren", on))
        SetStopOnChildren(on);
}
