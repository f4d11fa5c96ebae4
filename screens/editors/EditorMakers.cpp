// The makers of the editors' screens.
#include "screens/editors/EditorMakers.h"

#include "hud/framework/HudLayoutTypes.h"
#include "screens/editors/LoEditorInvention.h"
#include "screens/editors/LoEditorLandscape.h"
#include "screens/editors/LoEditorLoad.h"
#include "screens/editors/LoEditorLoadLandscape.h"
#include "screens/editors/LoEditorMain01.h"
#include "screens/editors/LoEditorObject.h"
#include "screens/editors/LoEditorObjective.h"
#include "screens/editors/LoEditorOptions.h"
#include "screens/editors/LoEditorSave.h"
#include "screens/editors/LoEditorSaveLandscape.h"
#include "screens/editors/LoEditorTrackDesigner.h"
#include "screens/editors/LoExportFile.h"
#include "screens/editors/LoRideDesign.h"
#include "screens/editors/LoSaveTrack.h"

// Creates the editors' screens, one new object for each call, and hands it back as the HudLayout
// base, so a caller needs none of the concrete headers. The shared signature lets the functions
// stand in one table, which is why those without a use for the arguments still take them. No
// function here keeps a copy of the pointer it returns.
HudLayout* MakeEditorMain01(const HudLayoutArgs&)
{
    return new LoEditorMain01();
}

// 0 saves a landscape, 1 the scenario.
HudLayout* MakeEditorSaveLandscape(const HudLayoutArgs& args)
{
    // One class covers both kinds of save, so the choice travels as a constructor argument, not as
    // a second maker.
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

HudLayout* MakeEditorInvention(const HudLayoutArgs&)
{
    return new LoEditorInvention();
}

HudLayout* MakeEditorOptions(const HudLayoutArgs&)
{
    return new LoEditorOptions();
}

HudLayout* MakeEditorObjective(const HudLayoutArgs&)
{
    return new LoEditorObjective();
}

HudLayout* MakeEditorLoadLandscape(const HudLayoutArgs&)
{
    return new LoEditorLoadLandscape();
}

HudLayout* MakeEditorLoad(const HudLayoutArgs&)
{
    return new LoEditorLoad();
}

HudLayout* MakeEditorSave(const HudLayoutArgs&)
{
    return new LoEditorSave();
}

HudLayout* MakeSaveTrack(const HudLayoutArgs& args)
{
    // Only a is passed on; a value the opener puts in b has no effect on this screen.
    return new LoSaveTrack(args.a);
}

HudLayout* MakeRideDesign(const HudLayoutArgs& args)
{
    // The one maker that reads both fields, and their order here is the constructor's order.
    return new LoRideDesign(args.a, args.b);
}

HudLayout* MakeEditorTrackDesigner(const HudLayoutArgs&)
{
    return new LoEditorTrackDesigner();
}

HudLayout* MakeExportFile(const HudLayoutArgs&)
{
    return new LoExportFile();
}
