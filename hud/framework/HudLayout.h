// The base of every screen (the Lo… classes): the state the layout manager
// and the HUD manager read on every screen (closed, input, animation,
// window and owner), the in, hide and close animations played on the
// screen's root object, the docking slide of information windows, window
// stacking, and the virtual operations through which the managers and
// other screens reach a screen. The base builds no GUI objects.
//
// A screen builds its objects in its constructor (through Build) and
// destroys them from its destructor (through DestroyObjects); it never
// deletes itself: it sets its closed flag and the layout manager deletes it
// in its next update.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/IExternalObject.h"

class GUIMultiView;
class GUIObject;

constexpr int kHudScrollIndicatorCount = 4;
constexpr int kHudPendingAnimSize = 128;    // terminator included

// Animation states of a screen.
enum HudAnimState : int32_t {
    kAnimIdle = 0,
    kAnimIn = 1,
    kAnimHide = 2,
    kAnimClose = 3,          // the screen closes when the animation ends
    kAnimHideQueued = 4,     // waits for the in animation to end
    kAnimCloseQueued = 5,
    kAnimDocking = 6,
    kAnimDocked = 7,
    kAnimUndocking = 8,
};

// Layout classes: information-class screens dock, stack, count against the
// information-window limit and are found by owner.
enum HudLayoutClass : int32_t { kLayoutClassPlain = 0, kLayoutClassInfo = 1 };

constexpr int kHudNoLayer = 16;             // what RegisterAsWindow gives when no window layer is free

// A scroll indicator of a list: a small marker placed along the list for
// its scroll offset that fades after the list comes to rest.
struct HudScrollIndicator {
    int32_t kind = 0;                       // 0 empty, 2 vertical, other horizontal
    float alpha = 0.0f;
    bool fading = false;
    GUIMultiView* list = nullptr;           // not owned
    GUIObject* indicator = nullptr;         // not owned
};

class HudLayout : public IExternalObject {
public:
    HudLayout();
    ~HudLayout() override;

    // Plain state ---------------------------------------------------------------
    void MarkClosed() { m_bClosed = true; }
    bool IsClosed() const { return m_bClosed; }
    void SetTypeId(int type) { m_iTypeId = type; }
    int GetTypeId() const { return m_iTypeId; }
    // Its place in the order screens were opened (the layout manager's count
    // of opened screens once it was added); 0 for a help bubble.
    void SetOpenedNumber(int number) { m_iOpenedNumber = number; }
    int GetOpenedNumber() const { return m_iOpenedNumber; }
    void SetLayoutClass(int layoutClass) { m_iLayoutClass = layoutClass; }
    int GetLayoutClass() const { return m_iLayoutClass; }
    // Called by a window in its Build: the GUI layer it spawns its objects on
    // (5-14), or kHudNoLayer when all ten are taken (logged; not a window).
    int RegisterAsWindow();
    bool IsWindow() const { return m_bIsWindow; }
    bool IsOnTop() const { return m_bOnTop; }
    void SetOnTop(bool onTop) { m_bOnTop = onTop; }
    void ClearScrollIndicator(int index);
    void SetInputEnabled(bool enabled) { m_bInputEnabled = enabled; }
    bool IsInputEnabled() const { return m_bInputEnabled; }
    bool IsActive() const { return !m_bClosed && m_bInputEnabled; }
    void SetOwnerData(uint64_t value);
    uint64_t GetOwnerData() const { return m_uOwnerData; }
    bool HasOwnerData() const { return m_bHasOwnerData; }
    bool IsAnimating() const { return m_iAnimState != kAnimIdle; }
    bool IsHiding() const { return m_iAnimState == kAnimHide || m_iAnimState == kAnimClose; }
    bool IsDockMoving() const;
    int GetAnimState() const { return m_iAnimState; }
    void SetAnimState(int state) { m_iAnimState = state; }
    void SetDockReturnPosition(float x, float y);
    Vector2 GetDockReturnPosition() const { return m_vDockReturn; }
    Vector2 GetDockTargetPosition() const { return m_vDockTarget; }
    void SetClosableByShortcut(bool closable) { m_bClosableByShortcut = closable; }
    bool IsClosableByShortcut() const { return m_bClosableByShortcut; }
    const char* GetPendingAnim() const { return m_szPendingAnim; }
    void BringToTop();
    void Highlight();
    void HighlightWithArgs(int a, int b);
    void PlayHighlight();
    // A new information window steps down below the windows it would cover.
    void PlaceInfoWindow();

    // Input, as passed on by the layout manager --------------------------------------
    void OnTouchBegan(int /*slot*/, const Vector2& /*position*/) override {}
    void OnTouchMoved(int /*slot*/, const Vector2& /*from*/, const Vector2& /*to*/) override {}
    void OnTouchEnded(int /*slot*/, const Vector2& /*position*/) override {}
    void OnKeyDown(int /*key*/, int /*extra*/) override {}
    void OnKeyUp(int /*key*/, int /*extra*/) override {}
    void OnScrollWheel(float /*dx*/, float /*dy*/) override {}
    void OnSecondaryButtonDown() override {}
    void OnSecondaryButtonUp() override {}
    // Ignored while closed or without input; a window's root dropped after a
    // drag is kept on the screen; scroll indicators show and fade. Screens
    // override it and call the base first.
    void OnGUIEvent(GUIObject* object, int eventType) override;

    // The screen's own operations (the base answers neutrally) -------------------------
    virtual void Build() {}
    virtual void DestroyObjects() {}
    // Once per frame from the layout manager; true when the screen is closed.
    // Screens override it and call the base first.
    virtual bool Update(float dt);
    virtual void Refresh() {}
    virtual bool HitTest(const Vector2& /*point*/) { return false; }
    virtual bool HitTestMiniView(const Vector2& /*point*/) { return false; }
    virtual bool HitTestOverlay(const Vector2& /*point*/) { return false; }
    virtual void PlayInAnim(const char* name);
    virtual void PlayHideAnim(const char* name);
    virtual void PlayCloseAnim(const char* name);
    virtual void Close(int mode);           // 1: "AlphaOutAnim", else at once
    virtual void CloseNow();
    virtual void Undock();
    virtual void DockAt(int index);         // -1 = no index
    virtual void DockBeside();
    virtual void PlayAnimIfIdle(const char* name);
    virtual void PlayChildAnimIfIdle(const char* name);
    virtual GUIObject* GetRootObject() { return nullptr; }
    virtual GUIObject* GetFrameObject() { return nullptr; }
    virtual GUIObject* GetWindowBar() { return nullptr; }
    virtual GUIObject* GetMiniView() { return nullptr; }
    virtual GUIObject* GetFocusObject() { return nullptr; }
    virtual GUIObject* GetFocusObject2() { return nullptr; }
    // The button that leaves the screen (its close, back or cancel button),
    // which the cancel key presses; none for a screen the key does not leave.
    virtual GUIObject* GetLeaveButton() { return nullptr; }
    virtual bool OwnsObject(GUIObject* /*object*/) { return false; }
    virtual void RefreshOwnerData() {}
    // A layout event (HudEventManager) or a direct notice of the HUD manager.
    virtual void OnTextEntered(int /*type*/, const char* /*name*/, const char* /*text*/) {}
    virtual void SetTab(int /*tab*/, int /*a*/, int /*b*/) {}
    virtual void RefreshList() {}
    virtual void FilterListByThought(int /*thought*/) {}   // the guest list: guests with this newest thought
    virtual void SetPanelMode(int /*mode*/) {}
    virtual void OnClosing() {}
    virtual bool OnReselect(const void* /*pick*/) { return false; }
    virtual bool OnHighlight(int /*a*/, int /*b*/) { return false; }
    virtual bool IsAwaitingPick() { return false; }
    virtual bool IsAwaitingStaffPick() { return false; }
    virtual bool IsInputBlocking() { return false; }
    virtual bool HasMiniView() { return false; }
    virtual void EnableFollow() {}
    virtual bool IsBusy() { return false; }
    virtual void OnFollow() {}
    virtual int GetTabIndex() { return -1; }
    virtual bool IsViewOptionActive() { return false; }
    virtual bool CancelTool() { return false; }     // true: the screen closes itself
    virtual bool IsFullScreen() { return false; }
    // The value the screen was made with, for making it again (after a resize).
    virtual int GetLayoutArgument() const { return 0; }
    virtual void OnScreenResized() {}
    virtual void SetDebugValue(int /*index*/, int /*value*/) {}
    virtual int GetDebugValue(int /*index*/) { return 0; }
    virtual void SetDebugText(const char* /*text*/) {}
    virtual void ShowAtObject(GUIObject* /*button*/, int /*mode*/, float /*offset*/) {}
    virtual void AddSelectorEntry(const char* /*text*/, bool /*enabled*/, int /*selected*/) {}
    virtual void AddCheckEntry(const char* /*text*/, bool /*ticked*/) {}
    virtual void SetKeepOpenEntry(int /*index*/) {}
    virtual void TakeWidthFromObject(GUIObject* /*object*/) {}
    virtual void SetWidth(float /*width*/) {}
    virtual void SetPressAndHold(int /*hold*/) {}
    virtual void RefreshState() {}
    // Re-reads the screen's on/off toggles from the game (after another screen changed one).
    virtual void RefreshToggles() {}
    virtual int GetConstructionState() { return 0; }
    virtual bool IsConstructionBusy() { return false; }
    virtual bool IsWaitingForKey() { return false; }
    virtual int GetSelection() { return -1; }

protected:
    // Scroll indicators a screen fills itself; the base moves and fades them.
    HudScrollIndicator m_aScrollIndicators[kHudScrollIndicatorCount];

private:
    void UpdateScrollIndicator(HudScrollIndicator& indicator, float dt);
    // Moves the root half-way to the target; true on arrival.
    bool SlideRootTowards(GUIObject* root, const Vector2& target);
    // The layers of the top window's root and of this one's, or false when
    // docking cannot start (no root, no top window).
    bool DockLayers(int& top, int& own);
    void SlideToDock(GUIObject* root, int n, float top);
    void SetPendingAnim(const char* name);
    void PlayOrQueue(GUIObject* root, const char* name, int playing, int queued);

    bool m_bClosed = false;
    bool m_bInputEnabled = true;
    int32_t m_iAnimState = kAnimIdle;
    int32_t m_iTypeId = 0;
    int32_t m_iOpenedNumber = 0;
    int32_t m_iLayoutClass = kLayoutClassPlain;
    bool m_bIsWindow = false;
    bool m_bOnTop = false;
    char m_szPendingAnim[kHudPendingAnimSize] = {};
    bool m_bHasOwnerData = false;
    uint64_t m_uOwnerData = 0;
    Vector2 m_vDockReturn;
    Vector2 m_vDockTarget;
    bool m_bClosableByShortcut = true;
};
