// GUIMapView: the park map drawn by the game.
#include "gui/GUIMapView.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIGameFacade.h"

// Draws a plain view and, once activated and while a game facade exists, has the game paint the
// park map over it at the bounds corner. Cast passes null through without a message.
GUIMapView* GUIMapView::Cast(GUIObject* object)
{
    if (object == nullptr || object->GetType() == kGUITypeMapView)
        return static_cast<GUIMapView*>(object);
    DebugLog("GUIMapView: Can't convert from GUIObject!");
    return nullptr;
}

void GUIMapView::Draw()
{
    GUIView::Draw();
    if (!m_bActive || IsDestroyed() || g_pGUIGame == nullptr)
        return;
    const Vector2 corner = GetBoundsCorner();
    g_pGUIGame->DrawParkMap(static_cast<int>(corner.x), static_cast<int>(corner.y));
}
