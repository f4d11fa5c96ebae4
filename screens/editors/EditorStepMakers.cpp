// The makers of the editor's bar and step screens.
#include "screens/editors/EditorStepMakers.h"

#include "hud/framework/HudLayoutTypes.h"
#include "screens/editors/LoEditorLandscape.h"
#include "screens/editors/LoEditorMain01.h"
#include "screens/editors/LoEditorObject.h"
#include "screens/editors/LoEditorSaveLandscape.h"

HudLayout* MakeEditorMain01(const HudLayoutArgs&)
{
    return new LoEditorMain01();
}

// 0 saves a landscape, 1 the scenario.
HudLayout* MakeEditorSaveLandscape(const HudLayoutArgs& args)
{
    return new LoEditorSaveLandscape(args.a);
}

HudLayout* MakeEditorLandscape(const HudLayoutArgs&)
{
    return new LoEditorLandscape();
}

HudLayout* MakeEditorObject(const HudLayoutArgs&)
{
    return new LoEditorObject();
}
