// The loading hint: a strip at the bottom of the screen with one tip or one
// fact while the busy screen is up and for a while after. Tips come in a
// fixed cycle kept with the game options; facts are picked at random.
#pragma once

#include "hud/framework/HudLayout.h"

class GUIFrameView;
class GUIText;
class GUIView;

constexpr int kLoadingHintLayer = 18;
constexpr int kLoadingTipCount = 22;
constexpr int kLoadingFactCount = 10;
constexpr float kLoadingHintSeconds = 12.0f;     // shown at least this long once the busy screen is gone
// The strip, in GUI points: at the bottom, its middle on the screen's, this
// high and as wide as the screen less the inset: twice the date button's 102
// and 8, so that it stands between the tool bar at the bottom left and the
// date at the bottom right, clear of both (three quarters of a wide screen
// reached over them while a park loaded).
constexpr float kLoadingHintHeight = 72.0f;
constexpr float kLoadingHintInset = 212.0f;

class LoLoadingHint : public HudLayout {
public:
    LoLoadingHint();
    ~LoLoadingHint() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    bool HitTest(const Vector2& point) override;
    GUIObject* GetRootObject() override;
    void OnScreenResized() override;

    bool IsFact() const { return m_bFact; }
    const char* GetBodyKey() const { return m_szKey; }
    GUIText* GetBody() const { return m_pBody; }
    GUIFrameView* GetTitleFrame() const { return m_pTitleFrame; }
    float GetDisplayTime() const { return m_fDisplayTime; }

private:
    void CloseOnTouch();

    GUIFrameView* m_pRoot = nullptr;
    GUIFrameView* m_pTitleFrame = nullptr;
    GUIText* m_pTitle = nullptr;
    GUIText* m_pBody = nullptr;
    GUIView* m_pIcon = nullptr;
    float m_fDisplayTime = 0.0f;
    int m_iCloseRequested = 0;
    bool m_bAside = false;          // hidden while a dialog waits for its answer
    bool m_bFact = false;
    char m_szKey[48] = {};
};
