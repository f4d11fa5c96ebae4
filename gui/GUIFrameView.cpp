// GUIFrameView: frame size and corners, the 54 frame vertices and their
// texture coordinates, drawing, hit tests and loading.
#include "gui/GUIFrameView.h"

#include <tinyxml.h>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"

// Keeps a nine-part frame in m_Frame beside the view's own image and gives both the same size and
// centre. The size, texture and part setters store their values and mark what depends on them
// dirty; UpdateGeometry and UpdateTexCoords then rebuild the vertices and texture coordinates used
// for drawing. LoadFromXML passes attributes to the same setters, apart from the hidden parts,
// which it writes itself.
GUIFrameView::GUIFrameView() : m_Frame(&m_Transform) {}

GUIFrameView* GUIFrameView::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    // An exact type match: an object whose GetType returns another number is refused, even if its
    // class derives from this one.
    if (object->GetType() != kGUITypeFrameView) {
        DebugLog("GUIFrameView: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUIFrameView*>(object);
}

void GUIFrameView::OnSpawned()
{
    // The view's own image starts fully transparent, so only the frame shows until a colour is
    // set.
    SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
}

// Size, colour, texture ----------------------------------------------------------------

void GUIFrameView::SetFrameSize(float width, float height)
{
    SetFrameSizeEx(width, height, true, true);
}

void GUIFrameView::SetFrameSizeEx(float width, float height, bool canScaleWidth, bool canScaleHeight)
{
    const Vector2 center{width / 2.0f, height / 2.0f};
    SetFrameSizeAndCenter(&center, width, height, canScaleWidth, canScaleHeight);
}

void GUIFrameView::SetFrameSizeAndCenter(const Vector2* center, float width, float height, bool canScaleWidth,
                                         bool canScaleHeight)
{
    // If the frame turns the new size down, the view keeps its own size and no rebuild is asked
    // for.
    if (!m_Frame.SetSizeAndCenter(center, width, height, canScaleWidth, canScaleHeight))
        return;
    // The frame's centre is passed on, not the argument, which may be null; by now the frame holds
    // the centre to use.
    SetSizeAndCenter(&m_Frame.center, width, height, canScaleWidth, canScaleHeight);
    MarkDirty(kGUIFlagTransformDirty | kGUIFlagGeometryDirty, true);
}

void GUIFrameView::SetFrameColor(float r, float g, float b, float a)
{
    const float colour[4] = {r, g, b, a};
    SetFrameColor(colour);
}

void GUIFrameView::SetFrameTexture(DataTexture* texture, int region)
{
    m_Frame.texture = texture;
    m_Frame.region = region;
    MarkDirty(kGUIFlagTextureDirty, false);
}

void GUIFrameView::SetPartHidden(int part, bool hidden)
{
    if (part < 0 || part >= kNineSliceParts)
        return;
    m_abHiddenParts[part] = hidden;
    MarkDirty(kGUIFlagGeometryDirty, false);
}

// Geometry ------------------------------------------------------------------------------

void GUIFrameView::UpdateGeometry()
{
    GUIView::UpdateGeometry();
    const float scale = GetGUIScale();
    // An axis that can't scale keeps its size: a width of 100 at GUI scale 2 gives 200, or 100
    // with canScaleWidth off.
    const float sx = m_Frame.canScaleWidth ? scale : 1.0f;
    const float sy = m_Frame.canScaleHeight ? scale : 1.0f;
    const float w = m_Frame.width * sx;
    const float h = m_Frame.height * sy;
    float kx = m_vCornerSize.x * sx;
    float ky = m_vCornerSize.y * sy;
    if (w <= 0.0f || h <= 0.0f) {
        m_Frame.ClearVertices();   // nothing of the frame shows: every vertex at the view's position
    } else {
        // Opposite corners may meet but not overlap: with w = 50 and corners of 32, kx becomes 25
        // and the middle has no width.
        if (2.0f * kx > w)
            kx = w / 2.0f;
        if (2.0f * ky > h)
            ky = h / 2.0f;
        GUIBuildNineSliceQuads(m_Frame.vertices, m_abHiddenParts, w, h, kx, ky, m_Frame.center.x * sx,
                               m_Frame.center.y * sy);
    }
    m_Frame.ToWorld(m_WorldTransform);
}

void GUIFrameView::UpdateTexCoords()
{
    GUIView::UpdateTexCoords();
    // Without a texture the last coordinates stay as they are.
    if (m_Frame.texture != nullptr)
        GUIBuildNineSliceUVs(m_Frame.texture, m_Frame.texCoords, m_Frame.region);
}

void GUIFrameView::GetBounds(Vector2& min, Vector2& max, bool withChildren) const
{
    GUIView::GetBounds(min, max, withChildren);
    m_Frame.WidenBounds(min, max);
}

bool GUIFrameView::IsPointInShape(const Vector2& point) const
{
    if (m_pOwner != nullptr)
        return m_Frame.ContainsPoint(point);
    return GUIView::IsPointInShape(point);
}

// Drawing -------------------------------------------------------------------------------

void GUIFrameView::Draw()
{
    // Returning here leaves out the view's own image too, not just the frame.
    if (!m_Frame.IsShown(m_fMasterAlpha) || g_pEngine == nullptr)
        return;
    ApplyBlend();
    m_Frame.Draw(m_fMasterAlpha);
    GUIView::Draw();
}

// Loading --------------------------------------------------------------------------------

void GUIFrameView::LoadFromXML(TiXmlElement* element)
{
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    GUISizeValue size;
    if (GUIReadSizeValue(element, "frameSize", "frameCenter", size)) {
        // Without a centre in the attribute, half the size serves: 100 by 40 gives (50, 20).
        const Vector2 center = size.hasCenter ? size.center : Vector2{size.size.x / 2.0f, size.size.y / 2.0f};
        SetFrameSizeAndCenter(&center, size.size.x, size.size.y, size.canScaleWidth, size.canScaleHeight);
    }
    float colour[4];
    if (GUIReadColor(element, "frameColor", colour))
        SetFrameColor(colour);
    DataTexture* texture = nullptr;
    int region = 0;
    if (GUIReadTextureRegion(element, "frameTexture", texture, region))
        SetFrameTexture(texture, region);
    Vector2 corner;
    if (GUIReadVector2(element, "frameCornerSize", corner))
        SetFrameCornerSize(corner.x, corner.y);
    std::string text;
    if (GUIReadString(element, "hideParts", text)) {
        StringList words;
        StringSplit(words, text.c_str(), ',');
        if (words.empty()) {
            DebugLog("Not enough values for hide parts!");
        } else {
            // Words count by position and missing ones mean shown, so "true,false,true" hides
            // parts 0 and 2 and shows the rest, replacing earlier flags.
            for (int i = 0; i < kNineSliceParts; ++i)
                m_abHiddenParts[i] = static_cast<size_t>(i) < words.size() && words[static_cast<size_t>(i)] == "true";
            MarkDirty(kGUIFlagGeometryDirty, false);
        }
    }
}
