// GUIMiniView: the viewport's set-up, size, turn, scrolling and draw.
#include "gui/GUIMiniView.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIGameFacade.h"

// Shows a game viewport, known by its number, inside a GUI view. Setup stores the centre, opens
// the viewport and gives it size, zoom, turn and scroll position; Resize and Refresh later renew
// these from the view and from viewport 0, and Draw paints the picture at the bounds corner. The
// number -1 stands for no viewport, and closing, resizing and drawing are then skipped.
GUIMiniView::~GUIMiniView()
{
    if (m_iViewport != -1 && g_pGUIGame != nullptr)
        g_pGUIGame->CloseViewport(m_iViewport);
}

GUIMiniView* GUIMiniView::Cast(GUIObject* object)
{
    if (object == nullptr || object->GetType() == kGUITypeMiniView)
        return static_cast<GUIMiniView*>(object);
    DebugLog("GUIMiniView: Can't convert from GUIObject!");
    return nullptr;
}

void GUIMiniView::ComputeViewportSize()
{
    // The game's buffers want widths and heights in multiples of 4.
    const float scale = GetGUIScale();
    // Clearing the two lowest bits rounds down to a multiple of 4: a width of 101 at scale 1.5 is
    // 151.5, cut to 151 and then to 148.
    m_iWidth = static_cast<int>(GetWidth() * scale) & ~3;
    m_iHeight = static_cast<int>(GetHeight() * scale) & ~3;
}

void GUIMiniView::Setup(int x, int y, int z, int kind)
{
    m_aCentre[0] = x;
    m_aCentre[1] = y;
    m_aCentre[2] = z;
    ComputeViewportSize();
    if (g_pGUIGame == nullptr)
        return;
    m_iRotation = g_pGUIGame->GetViewportRotation(0);
    m_iViewport = g_pGUIGame->OpenViewport(kind);
    // On failure the number stays -1, so Draw shows just the plain view.
    if (m_iViewport == -1) {
        DebugLog("GUIMiniView: Unable to allocate draw view");
        return;
    }
    g_pGUIGame->ResizeViewport(m_iViewport, m_iWidth, m_iHeight);
    g_pGUIGame->SetViewportZoomScale(m_iViewport, 1.0f);
    g_pGUIGame->SetViewportRotation(m_iViewport, m_iRotation);
    g_pGUIGame->ScrollViewportTo(m_iViewport, x, y, z, 0);
}

void GUIMiniView::Resize()
{
    if (m_iViewport == -1 || g_pGUIGame == nullptr)
        return;
    ComputeViewportSize();
    g_pGUIGame->ResizeViewport(m_iViewport, m_iWidth, m_iHeight);
}

void GUIMiniView::Refresh()
{
    if (g_pGUIGame == nullptr)
        return;
    m_iRotation = g_pGUIGame->GetViewportRotation(0);
    g_pGUIGame->SetViewportRotation(m_iViewport, m_iRotation);
    // A centre of all zeros counts as not set: the viewport is turned but stays where it was
    // scrolled.
    if (m_aCentre[0] != 0 || m_aCentre[1] != 0 || m_aCentre[2] != 0)
        g_pGUIGame->ScrollViewportTo(m_iViewport, m_aCentre[0], m_aCentre[1], m_aCentre[2], 0);
}

void GUIMiniView::ScrollToScreenPoint(int x, int y)
{
    if (m_iViewport != -1 && g_pGUIGame != nullptr)
        g_pGUIGame->ScrollViewportToScreenPoint(m_iViewport, x, y, 0);
}

void GUIMiniView::Draw()
{
    GUIView::Draw();
    if (!m_bActive || IsDestroyed() || m_iViewport == -1 || g_pGUIGame == nullptr)
        return;
    const Vector2 corner = GetBoundsCorner();
    g_pGUIGame->DrawViewport(m_iViewport, static_cast<int>(corner.x), static_cast<int>(corner.y));
}
