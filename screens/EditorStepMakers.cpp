// The makers of the editor's bar and step screens.
#include "screens/EditorStepMakers.h"

#include "hud/HudLayoutTypes.h"
#include "screens/LoEditorLandscape.h"
#include "screens/LoEditorMain01.h"
#include "screens/LoEditorObject.h"
#include "screens/LoEditorSaveLandscape.h"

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
