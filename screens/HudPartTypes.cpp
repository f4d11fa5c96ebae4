// The HUD objects by kind (hud/HudGameParts.h): how each is made. A row
// without a maker is an object still to be written.
#include <iterator>

#include "hud/HudGameParts.h"
#include "hud/HudTutorialManager.h"
#include "screens/HudPause.h"

const HudGamePartRow g_aHudGameParts[kHudGamePartCount] = {
    {kPartScenery, "HudScenery", nullptr},
    {kPartRide, "HudRide", nullptr},
    {kPartPath, "HudPath", nullptr},
    {kPartPause, "HudPause", &MakeHudPause},
    {kPartTutorial, "HudTutorialManager", &MakeHudTutorialManager},
};

static_assert(std::size(g_aHudGameParts) == kHudGamePartCount);
