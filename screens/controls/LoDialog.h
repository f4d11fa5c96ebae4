// The message dialog: one text in a framed box over a darkened screen. A
// dismissable dialog closes on a tap anywhere; the shade takes every touch
// while it is open. The box stands clear of the buttons of the screens under
// it where there is room (a load refused from the main menu is told beside
// the menu's buttons, not over them), else in the middle.
#pragma once

#include <cstdint>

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
    uint64_t m_uPlacedFor = 0;   // what the box last moved clear of
};
