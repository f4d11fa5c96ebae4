// The makers of the front end's screens.
#include "screens/front/FrontScreenMakers.h"

#include "hud/framework/HudLayoutTypes.h"
#include "screens/front/LoAboutPage.h"
#include "screens/front/LoKeyDefine.h"
#include "screens/front/LoLoadGame.h"
#include "screens/front/LoLoadScenarioProgression.h"
#include "screens/front/LoLoadingHint.h"
#include "screens/front/LoMainMenu.h"
#include "screens/front/LoOptions.h"
#include "screens/front/LoSaveGame.h"

// Creates the front end's screens, one function to a screen, each returning the new object as a
// plain HudLayout. No pointer is kept here, so the screen belongs to whoever called the maker.
// Only the load and scenario screens take a value from the arguments; the other makers leave the
// parameter unnamed because they ignore it.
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

HudLayout* MakeKeyDefine(const HudLayoutArgs&)
{
    return new LoKeyDefine();
}
