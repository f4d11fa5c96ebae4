// GUISwitchToggle: drag notices handed on to the parent switch.
#include "gui/GUISwitchToggle.h"

#include "gui/GUISwitch.h"

// Runs the base view's handler for each drag notice first, then the matching knob method on the
// parent; if Cast gives null, the notice ends there.
void GUISwitchToggle::OnDragBegan()
{
    GUIView::OnDragBegan();
    if (GUISwitch* owner = GUISwitch::Cast(m_pParent))
        owner->OnKnobDragBegan();
}

void GUISwitchToggle::OnDragged()
{
    GUIView::OnDragged();
    if (GUISwitch* owner = GUISwitch::Cast(m_pParent))
        owner->OnKnobDragged();
}

void GUISwitchToggle::OnDragEnded()
{
    GUIView::OnDragEnded();
    if (GUISwitch* owner = GUISwitch::Cast(m_pParent))
        owner->OnKnobDragEnded();
}
