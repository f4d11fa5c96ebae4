// GUIPreviewView: the file preview drawn by the game.
#include "gui/GUIPreviewView.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIGameFacade.h"

// Casts a GUI object after checking its type, with null passing through silently, and draws the
// game's file preview over the view's own quad while the preview is active.
GUIPreviewView* GUIPreviewView::Cast(GUIObject* object)
{
    if (object == nullptr || object->GetType() == kGUITypePreviewView)
        return static_cast<GUIPreviewView*>(object);
    DebugLog("GUIPreviewView: Can't convert from GUIObject!");
    return nullptr;
}

void GUIPreviewView::Draw()
{
    GUIView::Draw();
    if (!m_bActive || IsDestroyed() || g_pGUIGame == nullptr)
        return;
    const float scale = GetGUIScale();
    // The factors 2 and 0.5 cancel out, leaving size times scale, truncated: 100 at scale 1.5
    // gives 150. The same size is passed twice to the draw call.
    const int width = static_cast<int>(GetWidth() * 2.0f * (scale * 0.5f));
    const int height = static_cast<int>(GetHeight() * 2.0f * (scale * 0.5f));
    const Vector2 corner = GetBoundsCorner();
    g_pGUIGame->DrawPreview(static_cast<int>(corner.x), static_cast<int>(corner.y), width, height, width, height,
                            GetMasterAlpha());
}
