// GUISimpleMiniView: fitting the picture and drawing it.
#include "gui/GUISimpleMiniView.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIGameFacade.h"

// Works out once, when the picture is fitted, a size and offset in scaled pixels, which each Draw
// then adds to the view's corner. The fit flags choose between the viewport's own size, the whole
// picture fitted, and one region fitted.
GUISimpleMiniView* GUISimpleMiniView::Cast(GUIObject* object)
{
    // Null passes through silently; only an object of another type is logged.
    if (object == nullptr || object->GetType() == kGUITypeSimpleMiniView)
        return static_cast<GUISimpleMiniView*>(object);
    DebugLog("GUISimpleMiniView: Can't convert from GUIObject!");
    return nullptr;
}

void GUISimpleMiniView::FitImage(bool fit, bool byHeight, float width, float height, float factor)
{
    m_bFit = fit;
    const float scale = GetGUIScale();
    m_fImageWidth = scale * width;
    m_fImageHeight = scale * height;
    const float viewWidth = GetWidth() * scale;
    const float viewHeight = GetHeight() * scale;
    // An image of no size is not stretched (it would divide by zero).
    float s = 0.0f;
    if (byHeight && m_fImageHeight > 0.0f)
        s = viewHeight / m_fImageHeight;
    else if (!byHeight && m_fImageWidth > 0.0f)
        s = viewWidth / m_fImageWidth;
    // By width, a 400x100 image in a 200x100 view at scale 1 gives s = 0.5 and a fitted size of
    // 200x50, with offsets 0 and 25.
    m_fFittedWidth = s * m_fImageWidth * factor;
    m_fFittedHeight = s * m_fImageHeight * factor;
    m_fOffsetX = (viewWidth - m_fFittedWidth) * 0.5f;
    m_fOffsetY = (viewHeight - m_fFittedHeight) * 0.5f;
}

void GUISimpleMiniView::FitImageById(bool regionMode, bool byHeight, float width, float height)
{
    m_bRegionMode = regionMode;
    // Passing false also turns fitting off, so Draw then uses the viewport's own size.
    FitImage(regionMode, byHeight, width, height, 1.0f);
}

void GUISimpleMiniView::Draw()
{
    GUIView::Draw();
    if (!m_bActive || IsDestroyed() || m_iViewport == -1 || g_pGUIGame == nullptr)
        return;
    const Vector2 corner = GetBoundsCorner();
    if (!m_bFit)
        g_pGUIGame->DrawViewport(m_iViewport, static_cast<int>(corner.x), static_cast<int>(corner.y));
    else if (!m_bRegionMode)
        g_pGUIGame->DrawViewportScaled(m_iViewport, corner.x + m_fOffsetX, corner.y + m_fOffsetY, m_fFittedWidth,
                                       m_fFittedHeight);
    else if (m_iRegion != -1)
        g_pGUIGame->DrawViewportRegion(m_iViewport, m_iRegion, corner.x + m_fOffsetX, corner.y + m_fOffsetY,
                                       m_fFittedWidth, m_fFittedHeight);
}
