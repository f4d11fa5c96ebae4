// GUIFrameView: frame size and corners, the 54 frame vertices and their
// texture coordinates, drawing, hit tests and loading.
#include "gui/GUIFrameView.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"

GUIFrameView::GUIFrameView()
{
    CreateFrameShader();
}

GUIFrameView::~GUIFrameView()
{
    if (m_bOwnsFrameShader)
        delete m_pFrameShader;
}

GUIFrameView* GUIFrameView::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeFrameView) {
        DebugLog("GUIFrameView: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUIFrameView*>(object);
}

void GUIFrameView::CreateFrameShader()
{
    if (m_bOwnsFrameShader)
        delete m_pFrameShader;
    auto* shader = new BEShaderTexColor();
    shader->m_pPositions = m_aFrameVertices;
    shader->m_iComponents = 2;
    shader->m_pTexCoords = m_aFrameTexCoords;
    shader->m_pTransform = &m_Transform;       // identity: the vertices are already on the screen
    shader->m_pColour = m_aFrameDrawColour;
    m_pFrameShader = shader;
    m_bOwnsFrameShader = true;
}

void GUIFrameView::SetFrameShader(BEShader* shader, bool owns)
{
    if (shader != nullptr)
        shader->CopyMissingFrom(m_pFrameShader);
    if (m_bOwnsFrameShader && shader != m_pFrameShader)
        delete m_pFrameShader;
    m_pFrameShader = shader;
    m_bOwnsFrameShader = owns;
}

void GUIFrameView::OnSpawned()
{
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
    const Vector2 newCenter = center != nullptr ? *center : m_vFrameCenter;
    if (m_bHasFrameSize && width == m_fFrameWidth && height == m_fFrameHeight && newCenter.x == m_vFrameCenter.x
        && newCenter.y == m_vFrameCenter.y && canScaleWidth == m_bFrameCanScaleWidth
        && canScaleHeight == m_bFrameCanScaleHeight)
        return;
    m_fFrameWidth = width;
    m_fFrameHeight = height;
    m_vFrameCenter = newCenter;
    m_bFrameCanScaleWidth = canScaleWidth;
    m_bFrameCanScaleHeight = canScaleHeight;
    m_bHasFrameSize = true;
    SetSizeAndCenter(&newCenter, width, height, canScaleWidth, canScaleHeight);
    MarkDirty(kGUIFlagTransformDirty | kGUIFlagGeometryDirty, true);
}

void GUIFrameView::SetFrameColor(float r, float g, float b, float a)
{
    const float colour[4] = {r, g, b, a};
    SetFrameColor(colour);
}

void GUIFrameView::SetFrameColor(const float* colour)
{
    if (colour == nullptr)
        return;
    for (int i = 0; i < 4; ++i)
        m_aFrameColour[i] = colour[i];
}

void GUIFrameView::SetFrameTexture(DataTexture* texture, int region)
{
    m_pFrameTexture = texture;
    m_iFrameRegion = region;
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
    float w = m_fFrameWidth;
    float cx = m_vFrameCenter.x;
    float kx = m_vCornerSize.x;
    float h = m_fFrameHeight;
    float cy = m_vFrameCenter.y;
    float ky = m_vCornerSize.y;
    if (m_bFrameCanScaleWidth) {
        w *= scale;
        cx *= scale;
        kx *= scale;
    }
    if (m_bFrameCanScaleHeight) {
        h *= scale;
        cy *= scale;
        ky *= scale;
    }
    if (w <= 0.0f || h <= 0.0f) {
        // Nothing of the frame shows: every vertex sits at the view's position.
        static const bool kAllHidden[kNineSliceParts] = {true, true, true, true, true, true, true, true, true};
        GUIBuildNineSliceQuads(m_aFrameVertices, kAllHidden, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    } else {
        if (2.0f * kx > w)
            kx = w / 2.0f;
        if (2.0f * ky > h)
            ky = h / 2.0f;
        GUIBuildNineSliceQuads(m_aFrameVertices, m_abHiddenParts, w, h, kx, ky, cx, cy);
    }
    for (int i = 0; i < kNineSliceVertices; ++i) {
        Vector2 p{m_aFrameVertices[2 * i], m_aFrameVertices[2 * i + 1]};
        MthMatrix34_TransformPoint2(m_WorldTransform, p);
        m_aFrameVertices[2 * i] = p.x;
        m_aFrameVertices[2 * i + 1] = p.y;
    }
}

void GUIFrameView::UpdateTexCoords()
{
    GUIView::UpdateTexCoords();
    if (m_pFrameTexture != nullptr)
        GUIBuildNineSliceUVs(m_pFrameTexture, m_aFrameTexCoords, m_iFrameRegion);
}

void GUIFrameView::GetBounds(Vector2& min, Vector2& max, bool withChildren) const
{
    GUIView::GetBounds(min, max, withChildren);
    if (m_bHasFrameSize)
        GUIBoundsOfPoints(m_aFrameVertices, kNineSliceVertices, &min, &max, false);
}

bool GUIFrameView::IsPointInShape(const Vector2& point) const
{
    if (m_pOwner != nullptr)
        return GUIManager::PointInTriangleStrip(point, m_aFrameVertices, kNineSliceVertices * 2);
    return GUIView::IsPointInShape(point);
}

// Drawing -------------------------------------------------------------------------------

void GUIFrameView::Draw()
{
    if (m_fMasterAlpha == 0.0f || m_aFrameColour[3] == 0.0f || g_pEngine == nullptr)
        return;
    ApplyBlend();
    if (m_pFrameTexture != nullptr) {
        for (int i = 0; i < 3; ++i)
            m_aFrameDrawColour[i] = m_aFrameColour[i];
        m_aFrameDrawColour[3] = m_aFrameColour[3] * m_fMasterAlpha;
        g_pEngine->DrawWithShader(kPrimTriangles, kNineSliceVertices, m_pFrameShader, m_pFrameTexture);
    }
    GUIView::Draw();
}

// Loading --------------------------------------------------------------------------------

void GUIFrameView::LoadFromXML(TiXmlElement* element)
{
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    Vector2 size;
    if (GUIReadVector2(element, "frameSize", size)) {
        TiXmlElement* sizeElement = element->FirstChildElement("frameSize");
        const bool scaleW = GUIReadScaleAttribute(sizeElement, "canScaleWidth");
        const bool scaleH = GUIReadScaleAttribute(sizeElement, "canScaleHeight");
        Vector2 center;
        if (GUIReadVector2(element, "frameCenter", center))
            SetFrameSizeAndCenter(&center, size.x, size.y, scaleW, scaleH);
        else
            SetFrameSizeEx(size.x, size.y, scaleW, scaleH);
    }
    float colour[4];
    if (GUIReadColor(element, "frameColor", colour))
        SetFrameColor(colour);
    std::string text;
    if (GUIReadString(element, "frameTexture", text)) {
        StringList parts;
        StringSplit(parts, text.c_str(), ',');
        const std::string name = parts.empty() ? std::string() : parts[0];
        DataBase* data = g_pEngine != nullptr ? g_pEngine->DataFind(name.c_str()) : nullptr;
        if (data == nullptr || data->GetKind() != kDataKindTexture)
            DebugLog("Can't find texture while loading GUI! %s", name.c_str());
        else
            SetFrameTexture(static_cast<DataTexture*>(data), parts.size() > 1 ? std::atoi(parts[1].c_str()) : 0);
    }
    Vector2 corner;
    if (GUIReadVector2(element, "frameCornerSize", corner))
        SetFrameCornerSize(corner.x, corner.y);
    if (GUIReadString(element, "hideParts", text)) {
        StringList words;
        StringSplit(words, text.c_str(), ',');
        if (words.empty()) {
            DebugLog("Not enough values for hide parts!");
        } else {
            for (int i = 0; i < kNineSliceParts; ++i)
                m_abHiddenParts[i] = static_cast<size_t>(i) < words.size() && words[static_cast<size_t>(i)] == "true";
            MarkDirty(kGUIFlagGeometryDirty, false);
        }
    }
}
