// The draggable knob of a switch: it tells its switch of every drag notice.
#pragma once

#include "gui/GUIView.h"

class GUISwitchToggle : public GUIView {
public:
    const char* GetTypeName() const override { return "GUISwitchToggle"; }
    int GetType() const override { return kGUITypeSwitchToggle; }
    void OnDragBegan() override;
    void OnDragged() override;
    void OnDragEnded() override;
};
