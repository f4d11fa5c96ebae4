// The makers of the front end's and the file screens.
#include "screens/FrontScreenMakers.h"

#include "hud/HudLayoutTypes.h"
#include "screens/LoAboutPage.h"
#include "screens/LoEditorLoad.h"
#include "screens/LoEditorLoadLandscape.h"
#include "screens/LoEditorSave.h"
#include "screens/LoEditorTrackDesigner.h"
#include "screens/LoExportFile.h"
#include "screens/LoKeyDefine.h"
#include "screens/LoLoadGame.h"
#include "screens/LoLoadScenarioProgression.h"
#include "screens/LoLoadingHint.h"
#include "screens/LoMainMenu.h"
#include "screens/LoOptions.h"
#include "screens/LoRideDesign.h"
#include "screens/LoSaveGame.h"
#include "screens/LoSaveTrack.h"

// Makers for the front-end, file, sharing and track design screens, all with one signature so that
// each can be held as the same kind of function pointer. Each call allocates a new screen and
// hands back the raw pointer, so ownership goes to the caller and nothing is kept here. The
// arguments a screen doesn't need are left unnamed; the others pass on args.a, or args.a and
// args.b.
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

// args.a reaches the constructor unchecked, so whoever fills the arguments must set it;
// MakeSaveGame needs none.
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

// The maker's name differs from its screen: it builds LoLoadScenarioProgression.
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

// The one maker here that takes two values; a goes first and b second.
HudLayout* MakeRideDesign(const HudLayoutArgs& args)
{
    return new LoRideDesign(args.a, args.b);
}

HudLayout* MakeEditorTrackDesigner(const HudLayoutArgs&)
{
    return new LoEditorTrackDesigner();
}
