// A button showing an icon and a label over a nine-part frame view; the
// keys of the on-screen keyboard are framed buttons.
#pragma once

#include "gui/GUIButtonWithPart.h"

class GUIButtonFrame : public GUIButtonWithPart<GUIFrameView> {
public:
    GUIButtonFrame() : GUIButtonWithPart(kGUITypeFrameView, "GUIButtonFrame") {}

    static GUIButtonFrame* Cast(GUIObject* object);

    const char* GetTypeName() const override { return "GUIButtonFrame"; }
    int GetType() const override { return kGUITypeButtonFrame; }
    GUIFrameView* GetFrame() const { return GetPart(); }

protected:
    const char* GetPartTextureKey() const override { return "frameTexture"; }
    const char* GetPartColourKey() const override { return "frameColor"; }
};
