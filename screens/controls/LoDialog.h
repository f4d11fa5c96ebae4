// The message dialog: one text in a framed box over a darkened screen. A
// dismissable dialog closes on a tap anywhere; the shade takes every touch
// while it is open.
#pragma once

#include "hud/framework/HudLayout.h"

class GUIFrameView;
class GUIText;
class GUIView;

class LoDialog : public HudLayout {
public:
    LoDialog(const char* text, bool dismissable);
    ~LoDialog() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnScreenResized() override;
    GUIObject* GetRootObject() override;
    GUIObject* GetLeaveButton() override;   // a dismissable dialog's box

    GUIFrameView* GetBox() const { return m_pFrame; }
    GUIText* GetText() const { return m_pText; }
    GUIView* GetShade() const { return m_pBackground; }

private:
    // Run by the constructor with its arguments (the base's Build stays in view).
    using HudLayout::Build;
    void Build(const char* text);

    GUIView* m_pBackground = nullptr;
    GUIFrameView* m_pFrame = nullptr;
    GUIText* m_pText = nullptr;
    bool m_bDismissable = false;
};
