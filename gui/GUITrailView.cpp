// GUITrailView: the marker image drawn by the game.
#include "gui/GUITrailView.h"

#include "gui/GUIGameFacade.h"

void GUITrailView::Draw()
{
    GUIView::Draw();
    if (!m_bActive || IsDestroyed() || m_iKind == -1 || m_iColour == -1 || g_pGUIGame == nullptr)
        return;
    const float s = GetGUIScale();
    // Style 6 draws three quarters as large, one scale unit left of and above the corner.
    const bool small = m_iStyle == 6;
    const Vector2 shift = small ? Vector2{s, s} : Vector2{2.0f * s, 0.0f};
    const float factor = small ? 0.75f : 1.0f;
    const int width = static_cast<int>(factor * GetWidth() * s * 1.6f);
    const int height = static_cast<int>(factor * GetHeight() * s);
    const Vector2 corner = GetBoundsCorner();
    GUIPrepareSprite(GetMasterAlpha());
    g_pGUIGame->DrawMarkerImage(m_iKind, m_iColour, static_cast<int>(corner.x - shift.x),
                                static_cast<int>(corner.y + shift.y), width, height, 0);
}
