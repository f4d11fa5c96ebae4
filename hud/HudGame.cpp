// The in-game HUD.
#include "hud/HudGame.h"

#include "hud/HudManager.h"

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

void HudGame::OnTouchBegan(int /*slot*/, const Vector2& /*position*/)
{
    m_bPressed = true;
}

void HudGame::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    if (g_pHudManager != nullptr && g_pHudManager->IsTouchUI() && g_pHudManager->IsDragDistanceExceeded(from, to))
        m_bPressed = false;
}
