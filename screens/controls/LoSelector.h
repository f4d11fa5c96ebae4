// What every selector pop-up shares: a frame placed beside the button that
// opened it, a transparent full-screen background that takes the taps
// outside it, and the protocol by which the opener learns the choice. The
// choice is a release (GUI event 24) on an entry named after the opener's
// prefix, which every screen hears; the selector closes on it. In the
// pointer interface a selector opened with press-and-hold chooses the entry
// under the pointer when the button is let go, broadcasting that release
// itself, and closes two updates later.
#pragma once

#include <cstdint>

#include "hud/framework/HudLayout.h"

class GUIFrameView;
class GUIView;

constexpr int kSelectorNameSize = 256;          // terminator included
constexpr int kSelectorNone = -2;               // the background: nothing chosen
constexpr int kSelectorOther = -1;              // not one of the selector's objects

// Sides of ShowAtObject.
enum SelectorSide : int32_t {
    kSideAbove = 1,
    kSideBelow = 2,
    kSideLeft = 3,
    kSideRight = 4,
    kSideUnderTouch = 5,                        // the first row under the finger
};

class LoSelector : public HudLayout {
public:
    explicit LoSelector(const char* name);
    ~LoSelector() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnScreenResized() override;
    GUIObject* GetRootObject() override;
    void ShowAtObject(GUIObject* button, int side, float gap) override;
    void SetPressAndHold(int hold) override;

    const char* GetName() const { return m_szName; }
    bool IsHeld() const { return m_bHold; }
    int GetHoveredIndex() const { return m_iHoveredIndex; }
    int GetReleaseCountdown() const { return m_iReleaseCountdown; }
    GUIView* GetBackground() const { return m_pBackground; }
    GUIFrameView* GetFrame() const { return m_pFrame; }

protected:
    // The entry index an object stands for, kSelectorNone for the
    // background, kSelectorOther for anything else.
    virtual int EntryOf(GUIObject* object) const = 0;
    // The entry object the hold release reports for an index.
    virtual GUIObject* EntryObject(int index) const = 0;
    // A hold release counts when it lies here (the frame by default).
    virtual bool IsOnEntries(const Vector2& point) const;
    // Pointer hover onto an entry (object may be a touch area of it).
    virtual void ShowHovered(GUIObject* entry) = 0;
    virtual void PlayPressSound();
    virtual void PlayChosenSound();
    virtual bool KeepsOpenFor(int /*index*/) const { return false; }
    // Touch areas that count as an entry: pressing shows the entry pressed.
    virtual void ShowAreaPressed(GUIObject* /*object*/, bool /*pressed*/) {}
    // The hold release of the speed selector may choose its first entry.
    virtual GUIObject* HoldReleaseOverride() const { return nullptr; }
    // After placing: the text selector scrolls to its current entry.
    virtual void AfterPlaced() {}
    virtual float UnderTouchRow() const { return 16.0f; }

    // The transparent background, named "%s<none>" with the prefix.
    void BuildBackground(int layer, const char* noneFormat);
    // The pointer interface's hover frame: moved onto an entry (dy units
    // lower), and hidden each update while the pointer is over no entry.
    void MoveHoverFrame(GUIObject* hoverFrame, GUIObject* entry, float dy);
    void HideHoverFrameAway(GUIObject* hoverFrame, int entryCount) const;

    GUIFrameView* m_pFrame = nullptr;
    GUIView* m_pBackground = nullptr;
    char m_szName[kSelectorNameSize] = {};
    bool m_bHold = false;
    GUIObject* m_pHoveredObject = nullptr;
    int32_t m_iHoveredIndex = -1;
    int32_t m_iReleaseCountdown = -1;
};
