// The HUD objects by kind (hud/huds/HudGameParts.h): how each is made. A row
// without a maker is an object still to be written.
#include <iterator>

#include "hud/huds/HudGameParts.h"
#include "hud/huds/HudTutorialManager.h"
#include "screens/construction/HudPath.h"
#include "screens/construction/HudRide.h"
#include "screens/construction/HudScenery.h"
#include "screens/controls/HudPause.h"

const HudGamePartRow g_aHudGameParts[kHudGamePartCount] = {
    {kPartScenery, "HudScenery", &MakeHudScenery},
    {kPartRide, "HudRide", &MakeHudRide},
    {kPartPath, "HudPath", &MakeHudPath},
    {kPartPause, "HudPause", &MakeHudPause},
    {kPartTutorial, "HudTutorialManager", &MakeHudTutorialManager},
};

static_assert(std::size(g_aHudGameParts) == kHudGamePartCount);
