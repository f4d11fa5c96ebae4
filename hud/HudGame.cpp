// The in-game HUD.
#include "hud/HudGame.h"

HudGame* g_pHudGame = nullptr;

HudGame::HudGame()
{
    g_pHudGame = this;
}

HudGame::~HudGame()
{
    if (g_pHudGame == this)
        g_pHudGame = nullptr;
}

bool HudGame::Update(float /*dt*/)
{
    return false;
}
