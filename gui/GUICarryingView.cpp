// GUICarryingView: the carried item drawn by the game.
#include "gui/GUICarryingView.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIGameFacade.h"

// Draws nothing of its own beyond the base view: it hands the game a pixel rectangle for the guest
// and item stored by SetItem, which also switches drawing on, and the style picks which game call
// is used.
GUICarryingView* GUICarryingView::Cast(GUIObject* object)
{
    if (object == nullptr || object->GetType() == kGUITypeCarryingView)
        return static_cast<GUICarryingView*>(object);
    DebugLog("GUICarryingView: Can't convert from GUIObject!");
    return nullptr;
}

void GUICarryingView::Draw()
{
    GUIView::Draw();
    if (!m_bActive || IsDestroyed() || m_iGuest == -1 || m_iStyle == -1 || g_pGUIGame == nullptr)
        return;
    const float s = GetGUIScale();
    // Only the width is stretched: a 50 by 50 view at scale 2 asks for 160 by 100 pixels.
    const int width = static_cast<int>(GetWidth() * s * 1.6f);
    const int height = static_cast<int>(GetHeight() * s);
    const Vector2 corner = GetBoundsCorner();
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    GUIPrepareSprite(GetMasterAlpha());
    // A style other than 0 or 1 draws no item.
    if (m_iStyle == 1)
        g_pGUIGame->DrawGuestItemColoured(m_iGuest, m_iItem, x, y, width, height, 0);
    else if (m_iStyle == 0)
        g_pGUIGame->DrawGuestItemPlain(m_iGuest, m_iItem, x, y, width, height, 0);
}
