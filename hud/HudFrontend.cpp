// The front-end HUD.
#include "hud/HudFrontend.h"

// Keeps g_pHudFrontend on the newest front-end HUD; a destructor clears it only while it still
// points at its own object.
HudFrontend* g_pHudFrontend = nullptr;

HudFrontend::HudFrontend()
{
    g_pHudFrontend = this;
}

HudFrontend::~HudFrontend()
{
    if (g_pHudFrontend == this)
        g_pHudFrontend = nullptr;
}

bool HudFrontend::Update(float /*dt*/)
{
    return false;
}
