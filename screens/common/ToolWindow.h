// The base of the construction windows: a window whose objects sit in one
// table of slots, the window frame's parts first (title bar, frame, title
// view, content, close button), with the frame's record beside it. It
// answers the layout manager's questions about the window from the slots
// (its root, frame and title bar, whether a point hits it, which objects
// are its own) and destroys every slot with the window's objects.
#pragma once

#include "hud/framework/HudLayout.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolWidgets.h"

template <int kSlotCount> class ToolWindow : public HudLayout {
public:
    void DestroyObjects() override { DestroySlots(); }
    bool HitTest(const Vector2& point) override { return ToolWindowHit(m_apSlots, point); }
    GUIObject* GetRootObject() override { return m_apSlots[kWindowTitleBar]; }
    GUIObject* GetFrameObject() override { return m_apSlots[kWindowFrame]; }
    GUIObject* GetWindowBar() override { return m_apSlots[kWindowTitleView]; }
    bool OwnsObject(GUIObject* object) override { return ToolWindowOwns(m_apSlots, object); }

    GUIObject* GetSlot(int slot) const { return slot >= 0 && slot < kSlotCount ? m_apSlots[slot] : nullptr; }

protected:
    // The frame made by the style template (HudTemplates::CreateWindowFrame),
    // its parts mirrored into the first slots.
    void CreateFrame(HudTemplates* style, int layer, int placement, bool tallTitle, bool upperPanel, bool closeButton,
                     bool backButton, float width, float height)
    {
        style->CreateWindowFrame(m_Frame, layer, placement, tallTitle, upperPanel, closeButton, backButton, width,
                                 height);
        for (int part = 0; part < kHudWindowPartCount; ++part)
            m_apSlots[part] = m_Frame.parts[part];
    }
    // Every slot's object destroyed, the frame's record cleared.
    void DestroySlots()
    {
        for (GUIObject*& object : m_apSlots)
            ToolDestroy(object);
        m_Frame = HudWindowParts{};
    }

    GUIObject* m_apSlots[kSlotCount] = {};
    HudWindowParts m_Frame;   // the frame's parts, mirrored into the first slots
};
