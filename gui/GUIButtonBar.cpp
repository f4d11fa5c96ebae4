// GUIButtonBar: its cast; the rest is the shared button-with-part.
#include "gui/GUIButtonBar.h"

#include "Shared/BrannicEngine2/DebugLog.h"

GUIButtonBar* GUIButtonBar::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeButtonBar) {
        DebugLog("GUIButtonBar: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUIButtonBar*>(object);
}
