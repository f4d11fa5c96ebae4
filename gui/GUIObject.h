// The node of the GUI tree and the base of every widget: a sprite owned by
// the GUI manager with an id and tag, parent and sibling links, anchors,
// a master alpha shared with its subtree, a flag word, the recursive
// layout, update and draw passes, scissoring, loading from layout elements
// and the per-touch state behind the GUI events. A plain GUIObject draws
// nothing and is never hit; GUIView gives it a size and a quad.
//
// Sections of the implementation: GUIObject.cpp (tree, flags, anchors,
// alpha, passes, loading), GUIObjectTouch.cpp (hits, presses, releases,
// swipes, tool tips and the event operations).
#pragma once

#include <cstdint>
#include <string>

#include "Shared/BrannicEngine2/GameObjectSprite.h"
#include "gui/GUIManager.h"

class TiXmlElement;

// GUIObjectFlags: the flag word of every GUI object.
enum GUIObjectFlags : uint64_t {
    kGUIFlagFirstUpdate = 0x2,
    kGUIFlagTransformDirty = 0x4,
    kGUIFlagGeometryDirty = 0x8,
    kGUIFlagTextureDirty = 0x10,
    kGUIFlagTextDirty = 0x20,
    kGUIFlagCanCollide = 0x80,
    kGUIFlagCanDrag = 0x100,
    kGUIFlagCanScissor = 0x200,
    kGUIFlagCanCollideFromBelow = 0x400,
    kGUIFlagCanFocus = 0x800,
    kGUIFlagCanDraw = 0x1000,
    kGUIFlagCheckParentCollision = 0x2000,
    kGUIFlagReleaseOnMove = 0x4000,
    kGUIFlagCheckDrawBounds = 0x8000,
};
constexpr uint64_t kGUIFlagsAtConstruction = 0x3006;

enum GUIHorzAnchor : int32_t { kAnchorLeft = 0, kAnchorHorzCenter = 1, kAnchorRight = 2 };
enum GUIVertAnchor : int32_t { kAnchorTop = 0, kAnchorVertCenter = 1, kAnchorBottom = 2 };

constexpr float kGUIDoubleTapTime = 0.4f;   // seconds between releases for a double tap
constexpr float kGUISwipeTime = 0.2f;       // seconds a last move counts for a swipe
constexpr float kGUIBoundsFar = 3.4e37f;    // start of an empty bounds box

class GUIObject : public GameObjectSprite {
public:
    GUIObject();
    ~GUIObject() override;

    // Game-object operations it changes --------------------------------------------
    Matrix43* GetTransform() override;                  // the local transform, marked dirty
    void SetTag(bool tag) override;
    void PrepareFadeIn() override;
    void PrepareFadeOut() override;
    void ApplyFade() override;
    bool UpdateObjectAnim(float dt) override;
    Vector2 GetObjectAnimBase() const override;          // the layout position

    // Own operations (the base does nothing or answers 0) ---------------------------
    virtual void DestroyChildren();
    virtual void SetPosition(const Vector2& /*position*/) {}
    virtual void SetPositionEx(const Vector2& /*position*/, bool /*canScaleX*/, bool /*canScaleY*/) {}
    virtual void SetPositionXY(float /*x*/, float /*y*/) {}
    virtual void SetPositionXYEx(float /*x*/, float /*y*/, bool /*canScaleX*/, bool /*canScaleY*/) {}
    virtual void GetPosition(Vector2& /*out*/) const {}
    virtual void GetScreenPosition(Vector2& /*out*/) const {}
    virtual void SetSize(float /*width*/, float /*height*/) {}
    virtual void SetSizeEx(float /*width*/, float /*height*/, bool /*canScaleWidth*/, bool /*canScaleHeight*/) {}
    virtual float GetWidth() const { return 0.0f; }
    virtual float GetHeight() const { return 0.0f; }
    virtual void SetAngle(float /*radians*/) {}
    virtual void Invalidate(bool immediate);
    virtual const Matrix43& GetLocalTransform() const { return m_LocalTransform; }
    virtual const Matrix43& GetWorldTransform() const { return m_WorldTransform; }
    virtual void GetLocalBounds(Vector2& /*min*/, Vector2& /*max*/) const {}
    virtual void GetBounds(Vector2& min, Vector2& max, bool withChildren) const;
    virtual void GetQuadBounds(Vector2& min, Vector2& max) const { GetBounds(min, max, false); }
    virtual bool CanScrollUp(bool /*scaleMargin*/, float /*margin*/) const { return false; }
    virtual bool CanScrollDown(bool /*scaleMargin*/, float /*margin*/) const { return false; }
    virtual bool CanScrollLeft(bool /*scaleMargin*/, float /*margin*/) const { return false; }
    virtual bool CanScrollRight(bool /*scaleMargin*/, float /*margin*/) const { return false; }
    virtual void PlayChildObjectAnim(const char* childId, const char* animName);
    virtual const char* GetTypeName() const { return "GUIObject"; }
    virtual int GetType() const { return kGUITypeNone; }
    virtual void OnChildAdded(GUIObject* /*child*/) {}
    virtual void OnSpawned() {}
    virtual void UpdateTransform() {}
    virtual void OnFirstUpdate() {}
    bool Update(float dt) override;
    void Draw() override {}
    virtual void DrawOverlay() {}
    virtual void PushScissor();
    virtual void PopScissor();
    virtual void UpdateTouchHits(GUITouchFrame& frame);
    virtual void UpdateTouchPresses(GUITouchFrame& frame);
    virtual void HandleTouch(const GUITouchRecord& record);
    virtual void HandleKey(const GUIKeyEvent& /*event*/) {}
    virtual void OnFocusGained();
    virtual void OnFocusLost();
    virtual void OnTouchEnter();
    virtual void OnTouchLeave();
    virtual void OnPressed();
    virtual void OnReleased();
    virtual void OnReleasedByMove();
    virtual void OnDoubleTap();
    virtual void OnSwipe(float length, const Vector2& direction);
    virtual void OnToolTipShow();
    virtual void OnToolTipHide();
    virtual void LoadFromXML(TiXmlElement* element);
    virtual void LoadChildrenFromXML(TiXmlElement* element);
    virtual Vector2 GetAnchorPosition() const;
    virtual void OnTransformChanged() {}
    virtual void UpdateChildTransforms();
    virtual void UpdateChildren(float dt);
    virtual void DrawChildren();
    virtual void UpdateChildTouchHits(GUITouchFrame& frame);
    virtual bool IsPointInside(const Vector2& /*point*/) const { return false; }
    virtual bool IsPointInShape(const Vector2& /*point*/) const { return false; }

    // Tree ------------------------------------------------------------------------
    void SetParent(GUIObject* parent);
    GUIObject* GetParent() const { return m_pParent; }
    GUIObject* GetFirstChild() const { return m_pFirstChild; }
    GUIObject* GetNextSibling() const { return m_pNextSibling; }
    GUIObject* GetPrevSibling() const { return m_pPrevSibling; }
    GUIObject* FindChild(const char* name, bool recursive) const;
    // True while child is a direct child of this object and not marked destroyed.
    bool HasLiveChild(const GUIObject* child) const;
    // The same anywhere below this object. Both compare pointers only, so a
    // pointer to an object already deleted is safely answered false.
    bool HasLiveDescendant(const GUIObject* object) const;

    // Identity --------------------------------------------------------------------
    const char* GetID() const { return m_bHasID ? m_sID.c_str() : "NO ID SET!"; }
    void SetID(const char* id);
    int GetTagValue() const { return m_iTag; }
    void SetTagValue(int tag) { m_iTag = tag; }
    bool IsDestroyed() const { return m_bDestroyed; }
    GUIManager* GetOwner() const { return m_pOwner; }

    // Flags -------------------------------------------------------------------------
    void SetCanCollide(bool on) { SetFlag(kGUIFlagCanCollide, on); }
    void SetCanDrag(bool on);
    void SetCanScissor(bool on) { SetFlag(kGUIFlagCanScissor, on); }
    void SetCanCollideFromBelow(bool on) { SetFlag(kGUIFlagCanCollideFromBelow, on); }
    void SetCanFocus(bool on) { SetFlag(kGUIFlagCanFocus, on); }
    void SetCheckParentCollision(bool on) { SetFlag(kGUIFlagCheckParentCollision, on); }
    void SetReleaseOnMove(bool on) { SetFlag(kGUIFlagReleaseOnMove, on); }
    void SetCheckDrawBounds(bool on) { SetFlag(kGUIFlagCheckDrawBounds, on); }
    void SetCanDraw(bool on);
    bool GetCanDraw() const { return HasFlag(kGUIFlagCanDraw); }
    void AddFlags(int32_t mask, bool recursive);
    void RemoveFlags(int32_t mask, bool recursive);
    bool HasFlag(uint64_t flag) const { return (m_uFlags & flag) != 0; }
    uint64_t GetFlags() const { return m_uFlags; }
    // Sets dirty bits on this object and, with subtree, on every descendant.
    void MarkDirty(uint64_t bits, bool subtree);

    // Anchors, alpha, scales, visibility ----------------------------------------------
    void SetHorzAnchor(int anchor) { m_iHorzAnchor = anchor; MarkDirty(kGUIFlagTransformDirty | kGUIFlagGeometryDirty, true); }
    void SetVertAnchor(int anchor) { m_iVertAnchor = anchor; MarkDirty(kGUIFlagTransformDirty | kGUIFlagGeometryDirty, true); }
    int GetHorzAnchor() const { return m_iHorzAnchor; }
    int GetVertAnchor() const { return m_iVertAnchor; }
    void SetMasterAlpha(float alpha);
    float GetMasterAlpha() const { return m_fMasterAlpha; }
    float GetGUIScale() const;
    // The owner's configuration, else the engine's, else the defaults.
    const BEConfig& GetEngineConfig() const;
    float GetTextureScale(const DataTexture* texture) const;
    bool IsWithinBounds(const Vector2& min, const Vector2& max) const;
    // The lower-left corner of the object's own bounds (children left out).
    Vector2 GetBoundsCorner() const;
    bool GetVisible() const { return m_bVisible; }

    // Touch state (GUIObjectTouch.cpp) ------------------------------------------------
    void SetTouchLevel(int touch, int level);
    int GetTouchLevel(int touch) const;
    bool IsTouchable() const;
    bool IsTopmostForAnyTouch() const;
    bool IsHitByAnyTouch() const;
    void CheckSwipe();
    bool IsSwipeCheckPending() const { return m_bSwipeCheckPending; }
    int GetCapturedTouch() const { return m_iCapturedTouch; }
    void ClearCapturedTouch() { m_iCapturedTouch = -1; }
    // While set, a press the GUI manager reports for another object ends this
    // object's hold on its touch (a title bar let go when another is pressed).
    void SetTouchHold(bool on) { m_bTouchHold = on; }
    bool GetTouchHold() const { return m_bTouchHold; }
    void SetHasToolTip(bool on) { m_bHasToolTip = on; }
    bool HasToolTip() const { return m_bHasToolTip; }
    void SetToolTipTopmostOnly(bool on) { m_bToolTipTopmostOnly = on; }
    bool IsToolTipTopmostOnly() const { return m_bToolTipTopmostOnly; }
    bool IsToolTipShown() const { return m_bToolTipShown; }
    bool IsFocused() const { return m_bFocused; }

protected:
    friend class GUIManager;

    void SetFlag(uint64_t flag, bool on) { m_uFlags = on ? (m_uFlags | flag) : (m_uFlags & ~flag); }
    void PostEvent(int eventType);
    void CheckToolTip(GUITouchFrame& frame);
    // Loads a named template into this object with LAST recording off.
    void LoadTemplate(const char* name, const char* missingMessage);

    GUIManager* m_pOwner = nullptr;
    bool m_bDestroyed = false;
    bool m_bFocused = false;
    std::string m_sID;
    bool m_bHasID = false;
    int32_t m_iTag = 0;
    GUIObject* m_pParent = nullptr;
    GUIObject* m_pFirstChild = nullptr;
    GUIObject* m_pNextSibling = nullptr;
    GUIObject* m_pPrevSibling = nullptr;
    int32_t m_iHorzAnchor = kAnchorLeft;
    int32_t m_iVertAnchor = kAnchorBottom;
    Matrix43 m_LocalTransform;
    Matrix43 m_WorldTransform;
    int32_t m_aTouchLevel[kGUITouchCount] = {};
    int32_t m_iCapturedTouch = -1;
    uint32_t m_uTouchesBegunAtSpawn = 0;    // a touch begun before the object was there presses nothing in it
    float m_fDoubleTapTimer = 0.0f;
    Vector2 m_vLastMoveDelta;
    int32_t m_iSwipeTouch = -1;
    float m_fSwipeTimer = 0.0f;
    bool m_bSwipeCheckPending = false;
    float m_fMasterAlpha = 1.0f;
    uint64_t m_uFlags = kGUIFlagsAtConstruction;
    bool m_bHasToolTip = false;
    bool m_bTouchHold = false;
    bool m_bToolTipShown = false;
    int32_t m_iToolTipHold = 0;
    bool m_bToolTipTopmostOnly = false;
};
