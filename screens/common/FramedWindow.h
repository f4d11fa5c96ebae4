// The base of the windows in the style template's draggable frame whose
// parts stand in one record (HudWindowParts): the information windows with
// a tab row, the park-wide windows, the recent messages. It answers the
// layout manager's questions about the window from the frame's parts (its
// root and frame, whether a point hits its title bar, content or close
// button) and keeps the frame on the screen when the screen changes.
#pragma once

#include "hud/framework/HudLayout.h"
#include "hud/framework/HudTemplates.h"

class FramedWindow : public HudLayout {
public:
    bool HitTest(const Vector2& point) override;
    GUIObject* GetRootObject() override { return m_Parts.Get(kWindowTitleBar); }
    GUIObject* GetFrameObject() override { return m_Parts.Get(kWindowFrame); }
    void OnScreenResized() override;

    const HudWindowParts& GetParts() const { return m_Parts; }

protected:
    GUIObject* Content() const { return m_Parts.Get(kWindowContent); }

    HudWindowParts m_Parts;
};
