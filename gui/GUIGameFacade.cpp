// The game's side of the game views and icon widgets, set by the game facade.
#include "gui/GUIGameFacade.h"

GUIGameFacade* g_pGUIGame = nullptr;

void GUIPrepareSprite(float masterAlpha)
{
    if (g_pGUIGame == nullptr)
        return;
    g_pGUIGame->SetIconBackgroundColour(0);
    g_pGUIGame->SetIconPaletteMode(static_cast<uint8_t>(static_cast<int>(masterAlpha * 255.0f)));
}
