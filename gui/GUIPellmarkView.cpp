// GUIPellmarkView: the Pellmark image drawn by the game.
#include "gui/GUIPellmarkView.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIGameFacade.h"

// Checks a GUI object's type before casting it, and draws the game's image over the view's own
// quad. A null object passes through as null without a log message.
GUIPellmarkView* GUIPellmarkView::Cast(GUIObject* object)
{
    if (object == nullptr || object->GetType() == kGUITypePellmarkView)
        return static_cast<GUIPellmarkView*>(object);
    DebugLog("GUIPellmarkView: Can't convert from GUIObject!");
    return nullptr;
}

void GUIPellmarkView::Draw()
{
    GUIView::Draw();
    if (!m_bActive || IsDestroyed() || g_pGUIGame == nullptr)
        return;
    const float s = GetGUIScale();
    const Vector2 corner = GetBoundsCorner();
    // Alpha is set up beforehand because the image call takes none. Sizes are scaled, then
    // truncated to whole pixels: 101 at scale 1.5 gives 151.
    GUIPrepareSprite(GetMasterAlpha());
    g_pGUIGame->DrawPellmarkImage(static_cast<int>(corner.x), static_cast<int>(corner.y),
                                  static_cast<int>(GetWidth() * s), static_cast<int>(GetHeight() * s), 0);
}
