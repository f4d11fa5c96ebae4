// The help bubble beside a control: one help text in a small framed box
// that pops in, stays five seconds and goes on the next touch. It never
// takes a touch itself, so the park view under it goes on working.
#pragma once

#include "hud/framework/HudLayout.h"

class GUIFrameView;
class GUIText;
class GUIView;

constexpr float kHelpBoxSeconds = 5.0f;

class LoHelpBox : public HudLayout {
public:
    explicit LoHelpBox(const char* text);
    ~LoHelpBox() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& /*point*/) override { return false; }
    void OnTouchBegan(int slot, const Vector2& position) override;
    void ShowAtObject(GUIObject* control, int mode, float gap) override;
    GUIObject* GetRootObject() override;

    GUIFrameView* GetBox() const { return m_pBox; }
    GUIText* GetText() const { return m_pText; }
    float GetTimeLeft() const { return m_fTimeLeft; }
    const char* GetPopAnim() const { return m_pszPopAnim; }

private:
    // Run by the constructor with its arguments (the base's Build stays in view).
    using HudLayout::Build;
    void Build(const char* text);

    GUIView* m_pAnchor = nullptr;
    GUIFrameView* m_pBox = nullptr;
    GUIText* m_pText = nullptr;
    float m_fTimeLeft = kHelpBoxSeconds;
    Vector2 m_vTarget{0.0f, 0.0f};    // the control's centre, GUI units
    Vector2 m_vOffset{0.0f, 0.0f};    // from the control's centre to the box's, clear of the control
    const char* m_pszPopAnim = "";
};
