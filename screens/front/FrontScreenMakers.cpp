// The makers of the front end's and the file screens.
#include "screens/front/FrontScreenMakers.h"

#include "hud/framework/HudLayoutTypes.h"
#include "screens/editors/LoEditorLoad.h"
#include "screens/editors/LoEditorLoadLandscape.h"
#include "screens/editors/LoEditorSave.h"
#include "screens/editors/LoEditorTrackDesigner.h"
#include "screens/editors/LoExportFile.h"
#include "screens/editors/LoRideDesign.h"
#include "screens/editors/LoSaveTrack.h"
#include "screens/front/LoAboutPage.h"
#include "screens/front/LoKeyDefine.h"
#include "screens/front/LoLoadGame.h"
#include "screens/front/LoLoadScenarioProgression.h"
#include "screens/front/LoLoadingHint.h"
#include "screens/front/LoMainMenu.h"
#include "screens/front/LoOptions.h"
#include "screens/front/LoSaveGame.h"

HudLayout* MakeOptions(const HudLayoutArgs&)
{
    return new LoOptions();
}

HudLayout* MakeAboutPage(const HudLayoutArgs&)
{
    return new LoAboutPage();
}

HudLayout* MakeLoadingHint(const HudLayoutArgs&)
{
    return new LoLoadingHint();
}

HudLayout* MakeLoadGame(const HudLayoutArgs& args)
{
    return new LoLoadGame(args.a);
}

HudLayout* MakeMainMenu(const HudLayoutArgs&)
{
    return new LoMainMenu();
}

HudLayout* MakeSaveGame(const HudLayoutArgs&)
{
    return new LoSaveGame();
}

HudLayout* MakeScenarioSelection(const HudLayoutArgs& args)
{
    return new LoLoadScenarioProgression(args.a);
}

// The sharing screens.
HudLayout* MakeKeyDefine(const HudLayoutArgs&)
{
    return new LoKeyDefine();
}

HudLayout* MakeExportFile(const HudLayoutArgs&)
{
    return new LoExportFile();
}

// ---- The editor's file screens, the track designer and the ride designs ----------------------------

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
    return new LoSaveTrack(args.a);
}

HudLayout* MakeRideDesign(const HudLayoutArgs& args)
{
    return new LoRideDesign(args.a, args.b);
}

HudLayout* MakeEditorTrackDesigner(const HudLayoutArgs&)
{
    return new LoEditorTrackDesigner();
}
