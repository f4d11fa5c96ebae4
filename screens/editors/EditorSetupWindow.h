// The base of the scenario editor's objective and options windows: a window
// whose objects sit in one table of slots (the frame's parts first), value
// rows whose minus and plus repeat while held, list selectors that open a
// text selector (at the press in pointer mode), and the window operations
// both share.
#pragma once

#include "hud/framework/HudLayout.h"
#include "hud/framework/HudSelectorList.h"
#include "hud/framework/HudTemplates.h"
#include "screens/editors/EditorSetupParts.h"

class EditorSetupWindow : public HudLayout {
public:
    // The base update, the look of a selector held in pointer mode, and the repeats of a held minus or plus.
    bool Update(float dt) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    bool HitTest(const Vector2& point) override;
    GUIObject* GetRootObject() override { return m_ppSlots[kWindowTitleBar]; }
    GUIObject* GetFrameObject() override { return m_ppSlots[kWindowFrame]; }
    bool OwnsObject(GUIObject* object) override;
    void OnScreenResized() override;

    // What the tests read.
    GUIObject* GetSlot(int slot) const { return slot >= 0 && slot < m_iSlotCount ? m_ppSlots[slot] : nullptr; }
    int GetHeldSelector() const { return m_iHeldSelector; }

protected:
    EditorSetupWindow(GUIObject** slots, int count) : m_ppSlots(slots), m_iSlotCount(count) {}

    // One step of the row whose minus or plus this is, by the concrete window.
    virtual void StepRows(GUIObject* pressed) = 0;

    // The frame, centred across and lift GUI units above the middle, its
    // parts in the first slots; false without one.
    bool BuildFrame(float width, float height, bool tabs, float lift);
    HudWindowParts Parts() const;
    void ResizeContent(float height);
    // Destroys the slots from first on, the last first; from 0 the frame too.
    void DestroySlots(int first);

    // A press or release on the selector in slot, whose text selector answers
    // as name with the list's entries; true when the object was the selector.
    bool SelectorEvent(GUIObject* object, int eventType, int slot, const char* name, const ListModel& list);
    // A press or a cancelled press of a minus or plus: its hold starts or ends.
    // True when the event is done with.
    bool HoldEvent(GUIObject* object, int eventType, bool rowButton);
    // A release: the step of a minus or plus whose press did not repeat.
    void ReleaseStep(GUIObject* object, bool rowButton);

    int m_iLayer = 0;
    EditorHold m_Hold;
    int m_iHeldSelector = -1;
    HudSelectorList m_Selector;

private:
    GUIObject** m_ppSlots;
    int m_iSlotCount;
};
