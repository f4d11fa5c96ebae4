// The movable sheet inside a scrolling list: dragged directly by a finger,
// otherwise moved by its own steering motion toward a target after a drag,
// a flick, a wheel step or a request to show a child; it springs back from
// beyond its limits and can stop with a child in the middle (a carousel).
#pragma once

#include "gui/GUIView.h"

class GUIMultiView;

constexpr float kContentMaxPower = 6000.0f;     // layout units per second
constexpr float kContentSnapSpeed = 2048.0f;    // times the snap speed coefficient

class GUIContentView : public GUIView {
public:
    GUIContentView() = default;

    static GUIContentView* Cast(GUIObject* object);

    void DestroyChildren() override;
    void SetSize(float width, float height) override;
    void SetSizeEx(float width, float height, bool canScaleWidth, bool canScaleHeight) override;
    void GetQuadBounds(Vector2& min, Vector2& max) const override;
    bool CanScrollUp(bool scaleMargin, float margin) const override;
    bool CanScrollDown(bool scaleMargin, float margin) const override;
    bool CanScrollLeft(bool scaleMargin, float margin) const override;
    bool CanScrollRight(bool scaleMargin, float margin) const override;
    const char* GetTypeName() const override { return "GUIContentView"; }
    int GetType() const override { return kGUITypeContentView; }
    void OnChildAdded(GUIObject* child) override;
    bool Update(float dt) override;
    void HandleTouch(const GUITouchRecord& record) override;
    void OnSwipe(float length, const Vector2& direction) override;
    void LoadFromXML(TiXmlElement* element) override;
    void ClampToDragArea(Vector2& point) const override;
    void OnDragEnded() override;

    virtual void ScrollBy(const Vector2& direction, float amount);
    virtual void OnScrollStarted() { PostEvent(kGUIEventScrollStarted); }
    virtual void OnScrolling() { PostEvent(kGUIEventScrolling); }
    virtual void OnScrollEnded() { PostEvent(kGUIEventScrollEnded); }

    void ScrollTo(const Vector2& target, float speed);
    void ScrollToChild(GUIObject* child, bool jump);
    bool IsMoving() const { return m_bMoving; }
    bool IsHeld() const { return m_bHeld; }
    void SetPowerCoef(float value) { m_fPowerCoef = value; }
    void SetSpringDampCoef(float value) { m_fSpringDampCoef = value; }
    void SetSnapSpeedCoef(float value) { m_fSnapSpeedCoef = value; }
    void SetCanSpring(bool on) { m_bCanSpring = on; }
    void SetStopOnChildren(bool on);
    // The limits of the motion: (minX, minY) and (maxX, maxY).
    void GetLimits(Vector2& min, Vector2& max) const;
    // The width and height the rows take (0 by 0 without rows).
    Vector2 GetContentExtent() const;
    Vector2 GetTarget() const { return m_vTarget; }
    Vector2 GetVelocity() const { return m_vVelocity; }
    float GetPower() const { return m_fPower; }
    float GetSlowDownDistance() const { return m_fSlowDownDistance; }

private:
    // The parent as a multi view (the cast logs when it is another kind).
    GUIMultiView* ParentMultiView() const;
    bool OrderedFromTop() const;
    Vector2 ParentSizeInUnits() const;
    void RecomputeChildrenLimits();
    // The child whose center is nearest to p, and its offset from the reference corner.
    GUIObject* NearestChild(const Vector2& p, Vector2& offset) const;
    void ClampIntoLimits(Vector2& point) const;
    void MoveTo(const Vector2& position);
    void StopMotion();

    Vector2 m_vTarget;
    bool m_bMoving = false;
    float m_fPower = 0.0f;
    float m_fSlowDownDistance = 0.0f;
    Vector2 m_vVelocity;
    bool m_bFreshStart = false;
    float m_fDampingMultiplier = 1.0f;
    float m_fPowerCoef = 1.0f;
    float m_fBreakDistanceCoef = 1.0f;
    float m_fSnapSpeedCoef = 1.0f;
    float m_fSpringDampCoef = 0.5f;
    bool m_bCanSpring = true;
    bool m_bStopOnChildren = false;
    bool m_bPlaceAtFirstChild = false;
    GUIObject* m_pScrollTargetChild = nullptr;   // not owned
    bool m_bJumpToTargetChild = false;
    bool m_bRecomputeChildrenLimits = false;
    float m_aChildrenLimits[8] = {};
    bool m_bHeld = false;
};
