// The HUD manager's interface: its one instance is known while it lives.
#include "hud/framework/IHudManager.h"

IHudManager* g_pHudManagerInterface = nullptr;

IHudManager::IHudManager() { g_pHudManagerInterface = this; }

IHudManager::~IHudManager()
{
    if (g_pHudManagerInterface == this)
        g_pHudManagerInterface = nullptr;
}
