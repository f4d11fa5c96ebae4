// A button showing an icon and a label over a three-part bar view.
#pragma once

#include "gui/GUIButtonWithPart.h"

class GUIButtonBar : public GUIButtonWithPart<GUIBarView> {
public:
    GUIButtonBar() : GUIButtonWithPart(kGUITypeBarView, "GUIButtonBar") {}

    static GUIButtonBar* Cast(GUIObject* object);

    const char* GetTypeName() const override { return "GUIButtonBar"; }
    int GetType() const override { return kGUITypeButtonBar; }
    GUIBarView* GetBar() const { return GetPart(); }

protected:
    const char* GetPartTextureKey() const override { return "barTexture"; }
    const char* GetPartColourKey() const override { return "barColor"; }
};
