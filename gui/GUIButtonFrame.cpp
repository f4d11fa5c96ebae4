// GUIButtonFrame: its cast; the rest is the shared button-with-part.
#include "gui/GUIButtonFrame.h"

#include "Shared/BrannicEngine2/DebugLog.h"

GUIButtonFrame* GUIButtonFrame::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeButtonFrame) {
        DebugLog("GUIButtonFrame: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUIButtonFrame*>(object);
}
