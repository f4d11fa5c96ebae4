// GUIBarView: the three-part bar's size, vertices and texture coordinates,
// drawing, hit tests and loading.
#include "gui/GUIBarView.h"

#include <tinyxml.h>

#include <cstdlib>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"

namespace {

// Two triangles of one part, in the order the frame parts use.
void WritePart(float* out, float left, float bottom, float right, float top)
{
    // Six x, y pairs, so one part fills 12 floats. Vertices and texture coordinates both go
    // through here, which keeps each corner matched to its texture point.
    const float quad[12] = {left, bottom, right, bottom, left, top, right, top, left, top, right, bottom};
    for (int i = 0; i < 12; ++i)
        out[i] = quad[i];
}

} // namespace

// The bar works on the view's own transform, which already exists because the base class is
// constructed first.
GUIBarView::GUIBarView() : m_Bar(&m_Transform) {}

// Accepts only the exact type value. An object reporting another type is logged and gives null,
// while a null object gives null silently.
GUIBarView* GUIBarView::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeBarView) {
        DebugLog("GUIBarView: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUIBarView*>(object);
}

void GUIBarView::OnSpawned()
{
    // The view's own image starts fully transparent, leaving the bar visible alone until a colour
    // is set.
    SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
}

void GUIBarView::SetBarSize(float width, float height)
{
    SetBarSizeEx(width, height, true, true);
}

void GUIBarView::SetBarSizeEx(float width, float height, bool canScaleWidth, bool canScaleHeight)
{
    // Without a given centre, the middle of the bar is used.
    const Vector2 center{width / 2.0f, height / 2.0f};
    SetBarSizeAndCenter(&center, width, height, canScaleWidth, canScaleHeight);
}

void GUIBarView::SetBarSizeAndCenter(const Vector2* center, float width, float height, bool canScaleWidth,
                                     bool canScaleHeight)
{
    // When the bar does not take the size, the view is left as it was and nothing is marked for
    // updating.
    if (!m_Bar.SetSizeAndCenter(center, width, height, canScaleWidth, canScaleHeight))
        return;
    SetSizeAndCenter(&m_Bar.center, width, height, canScaleWidth, canScaleHeight);
    MarkDirty(kGUIFlagTransformDirty | kGUIFlagGeometryDirty, true);
}

// Changes only which part of the image is shown, so the geometry is not marked.
void GUIBarView::SetBarTexture(DataTexture* texture, int region)
{
    m_Bar.texture = texture;
    m_Bar.region = region;
    MarkDirty(kGUIFlagTextureDirty, false);
}

// Stores the widths without marking anything dirty. Both UpdateGeometry and UpdateTexCoords read
// them, so the drawn ends and their texture slices must be rebuilt together.
void GUIBarView::SetBarWidths(float left, float right)
{
    m_fLeftWidth = left;
    m_fRightWidth = right;
}

// Lays the three parts out from left to right around the bar's centre. A bar of width 100 with
// centre 50 and ends of 10, at GUI scale 2 and content scale 3, becomes 200 wide with ends of 20,
// giving edges at -100, -80, 80 and 100.
void GUIBarView::UpdateGeometry()
{
    GUIView::UpdateGeometry();
    const float scale = GetGUIScale();
    float w = m_Bar.width;
    float cx = m_Bar.center.x;
    float a = m_fLeftWidth;
    float b = m_fRightWidth;
    float h = m_Bar.height;
    float cy = m_Bar.center.y;
    if (m_Bar.canScaleWidth) {
        w *= scale;
        cx *= scale;
        // End images are drawn at double resolution on high-density displays,
        // except on a phone of display scale exactly 2.
        const BEConfig& config = GetEngineConfig();
        // The ends follow the display's content scale and not the GUI scale, and only when the
        // width may scale.
        if (config.fContentScale >= 2.0f) {
            a *= 2.0f;
            b *= 2.0f;
            if (config.iDeviceType == 1 && config.fContentScale == 2.0f) {
                a /= 2.0f;
                b /= 2.0f;
            }
        }
    }
    if (m_Bar.canScaleHeight) {
        h *= scale;
        cy *= scale;
    }
    if (w <= 0.0f || h <= 0.0f) {
        m_Bar.ClearVertices();
    } else {
        // A bar narrower than its two ends loses the middle, but the ends keep their widths: width
        // 15 with ends of 10 still spans 20.
        const float middle = w > a + b ? w - (a + b) : 0.0f;
        const float x0 = -cx;
        const float x1 = x0 + a;
        const float x2 = x1 + middle;
        const float x3 = x2 + b;
        const float bottom = -cy;
        const float top = h - cy;
        WritePart(m_Bar.vertices, x0, bottom, x1, top);
        WritePart(m_Bar.vertices + 12, x1, bottom, x2, top);
        WritePart(m_Bar.vertices + 24, x2, bottom, x3, top);
    }
    // Comes after the vertices are written, since it works from them.
    m_Bar.ToWorld(m_WorldTransform);
}

// Cuts the texture region into slices matching the three parts. Without a texture the old
// coordinates stay.
void GUIBarView::UpdateTexCoords()
{
    GUIView::UpdateTexCoords();
    DataTexture* texture = m_Bar.texture;
    if (texture == nullptr)
        return;
    float imageWidth = texture->GetImageWidth();
    // The end widths are given in undoubled image units, so each of these two cases halves the
    // image width. A width of 400 with both becomes 100.
    if (texture->IsDoubleResolution())
        imageWidth /= 2.0f;
    if (texture->GetFileVariant() == 3)
        imageWidth /= 2.0f;
    // These are fractions of the whole image, not of the region, because the region's coordinates
    // are too. An end of 10 in an image 200 wide takes 0.05. A zero width gives 0 instead of a
    // division by zero.
    const float a = imageWidth > 0.0f ? m_fLeftWidth / imageWidth : 0.0f;
    const float b = imageWidth > 0.0f ? m_fRightWidth / imageWidth : 0.0f;
    float c[8] = {};
    texture->GetTexCoordsForReg(c, m_Bar.region);
    const float uA = c[0];
    const float uB = c[6];
    const float vA = c[1];
    const float vB = c[7];
    // The middle slice gets what the ends leave. A region from 0.2 to 0.6 with ends of 0.05 is cut
    // at 0.25 and 0.55. If the ends use up the region, the middle slice is empty.
    const float rest = (uB - uA) - (a + b);
    const float middle = rest > 0.0f ? rest : 0.0f;
    WritePart(m_Bar.texCoords, uA, vA, uA + a, vB);
    WritePart(m_Bar.texCoords + 12, uA + a, vA, uA + a + middle, vB);
    WritePart(m_Bar.texCoords + 24, uA + a + middle, vA, uA + a + middle + b, vB);
}

void GUIBarView::GetBounds(Vector2& min, Vector2& max, bool withChildren) const
{
    GUIView::GetBounds(min, max, withChildren);
    m_Bar.WidenBounds(min, max);
}

bool GUIBarView::IsPointInShape(const Vector2& point) const
{
    // With an owner, the bar's shape alone decides the hit; the view's own shape is used only
    // without one.
    if (m_pOwner != nullptr)
        return m_Bar.ContainsPoint(point);
    return GUIView::IsPointInShape(point);
}

void GUIBarView::Draw()
{
    // A bar that is not shown ends the drawing here, before the view's own image.
    if (!m_Bar.IsShown(m_fMasterAlpha) || g_pEngine == nullptr)
        return;
    ApplyBlend();
    // Drawn before the base view, which places the bar under the view's own image.
    m_Bar.Draw(m_fMasterAlpha);
    GUIView::Draw();
}

void GUIBarView::LoadFromXML(TiXmlElement* element)
{
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    GUISizeValue size;
    if (GUIReadSizeValue(element, "barSize", "barCenter", size)) {
        // A size without a centre gets its middle, as in SetBarSizeEx.
        const Vector2 center = size.hasCenter ? size.center : Vector2{size.size.x / 2.0f, size.size.y / 2.0f};
        SetBarSizeAndCenter(&center, size.size.x, size.size.y, size.canScaleWidth, size.canScaleHeight);
    }
    float colour[4];
    if (GUIReadColor(element, "barColor", colour))
        SetBarColor(colour);
    DataTexture* texture = nullptr;
    int region = 0;
    if (GUIReadTextureRegion(element, "barTexture", texture, region))
        SetBarTexture(texture, region);
    std::string text;
    if (GUIReadString(element, "barWidths", text)) {
        StringList values;
        StringSplit(values, text.c_str(), ',');
        // Fewer than two values leave the widths unchanged, and values after the second are
        // ignored. Text that is not a number reads as 0.
        if (values.size() < 2)
            DebugLog("Not enough values for texture parts!");
        else
            SetBarWidths(std::strtof(values[0].c_str(), nullptr), std::strtof(values[1].c_str(), nullptr));
    }
}
