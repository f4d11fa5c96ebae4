// The HUD objects by kind (hud/HudGameParts.h): how each is made. A row
// without a maker is an object still to be written.
#include <iterator>

#include "hud/HudGameParts.h"
#include "hud/HudTutorialManager.h"
#include "screens/HudPath.h"
#include "screens/HudPause.h"
#include "screens/HudRide.h"
#include "screens/HudScenery.h"

const HudGamePartRow g_aHudGameParts[kHudGamePartCount] = {
    {kPartScenery, "HudScenery", &MakeHudScenery},
    {kPartRide, "HudRide", &MakeHudRide},
    {kPartPath, "HudPath", &MakeHudPath},
    {kPartPause, "HudPause", &MakeHudPause},
    {kPartTutorial, "HudTutorialManager", &MakeHudTutorialManager},
};

static_assert(std::size(g_aHudGameParts) == kHudGamePartCount);
