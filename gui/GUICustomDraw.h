// A view that draws nothing at all (not even its own image) but takes part
// in layout and touches like any view: screens draw over it themselves.
#pragma once

#include "gui/GUIView.h"

class GUICustomDraw : public GUIView {
public:
    const char* GetTypeName() const override { return "GUICustomDraw"; }
    int GetType() const override { return kGUITypeCustomDraw; }
    void Draw() override {}
};
