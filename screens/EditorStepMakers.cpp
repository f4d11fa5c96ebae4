// The makers of the editor's bar and step screens.
#include "screens/EditorStepMakers.h"

#include "hud/HudLayoutTypes.h"
#include "screens/LoEditorMain01.h"

HudLayout* MakeEditorMain01(const HudLayoutArgs&)
{
    return new LoEditorMain01();
}
