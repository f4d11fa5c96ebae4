// GUILoadingBar: the three parts of the filled length and their draw.
#include "gui/GUILoadingBar.h"

#include <tinyxml.h>

#include <cstdlib>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"
#include "gui/GUIReaders.h"

// Draws a bar as left cap, middle and right cap, its length set by a coefficient from 0 to 1. The
// setters and the XML loader store the texture, regions and coefficient and mark the view dirty;
// UpdateGeometry and UpdateTexCoords then fill the vertex and texture coordinate arrays that were
// handed to the shader here, and Draw issues them as one strip. IsReady gates all three, so an
// incomplete or empty bar leaves just the base view's work.
GUILoadingBar::GUILoadingBar()
{
    CreateSegmentShader();
}

// Null gives null silently, while a type mismatch is logged. The type must match exactly.
GUILoadingBar* GUILoadingBar::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeLoadingBar) {
        DebugLog("GUILoadingBar: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUILoadingBar*>(object);
}

void GUILoadingBar::CreateSegmentShader()
{
    // The vertices are relative to the pivot: the world transform places them.
    m_SegmentShader.Create(m_aVertices, m_aBarTexCoords, &m_WorldTransform, m_aDrawColour);
}

void GUILoadingBar::SetSegmentTexture(DataTexture* texture, int left, int middle, int right)
{
    m_pSegmentTexture = texture;
    m_aRegions[0] = left;
    m_aRegions[1] = middle;
    m_aRegions[2] = right;
    MarkDirty(kGUIFlagGeometryDirty | kGUIFlagTextureDirty, false);
}

// Needs no dirty mark, because Draw reads the colour afresh each time. Null keeps the current
// colour.
void GUILoadingBar::SetSegmentColor(const float* colour)
{
    if (colour != nullptr)
        for (int i = 0; i < 4; ++i)
            m_aSegmentColour[i] = colour[i];
}

void GUILoadingBar::SetBarCoef(float value)
{
    value = value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; // NaN becomes 0 too
    if (value == m_fBarCoef)
        return;
    m_fBarCoef = value;
    // Texture coordinates don't depend on the coefficient, but their update is skipped while it is
    // 0, so a bar growing from 0 to 0.3 needs both rebuilt.
    MarkDirty(kGUIFlagGeometryDirty | kGUIFlagTextureDirty, false);
}

// A negative region index counts as unset.
bool GUILoadingBar::IsReady() const
{
    return m_pSegmentTexture != nullptr && m_aRegions[0] >= 0 && m_aRegions[1] >= 0 && m_aRegions[2] >= 0
           && m_fBarCoef > 0.0f;
}

void GUILoadingBar::UpdateGeometry()
{
    GUIView::UpdateGeometry();
    if (!IsReady())
        return;
    const float scale = GetGUIScale();
    const float cx = m_vCenter.x * (m_bCanScaleWidth ? scale : 1.0f);
    const float width = m_fWidth * (m_bCanScaleWidth ? scale : 1.0f);
    const float cy = m_vCenter.y * (m_bCanScaleHeight ? scale : 1.0f);
    const float height = m_fHeight * (m_bCanScaleHeight ? scale : 1.0f);
    const float a = m_pSegmentTexture->GetRegWidth(m_aRegions[0]);
    const float b = m_pSegmentTexture->GetRegWidth(m_aRegions[2]);
    const float e = width * m_fBarCoef;
    float edges[4];   // left cap, middle, right cap: x0..x1..x2..x3
    // Too short for both full caps: they share the length equally and the middle gets zero width.
    // With caps of 10 and e = 15, each cap is squeezed to 7.5.
    if (e < a + b) {
        edges[0] = -cx;
        edges[1] = e / 2.0f - cx;
        edges[2] = e / 2.0f - cx;
        edges[3] = e - cx;
    } else {
        // Caps keep their full width and the middle takes the rest: with caps of 10 and e = 50,
        // the edges are 0, 10, 40, 50, less cx.
        edges[0] = -cx;
        edges[1] = a - cx;
        edges[2] = e - cx - b;
        edges[3] = e - cx;
    }
    const float low = -cy;
    const float up = height - cy;
    for (int part = 0; part < 3; ++part) {
        const float l = edges[part];
        const float r = edges[part + 1];
        // Each part starts on the two points where the previous one ended, so the triangles
        // joining parts have no area and all 12 vertices can go out as one strip.
        const float strip[8] = {l, low, l, up, r, low, r, up};
        for (int i = 0; i < 8; ++i)
            m_aVertices[part * 8 + i] = strip[i];
    }
}

void GUILoadingBar::UpdateTexCoords()
{
    GUIView::UpdateTexCoords();
    if (!IsReady())
        return;
    for (int part = 0; part < 3; ++part) {
        float c[8] = {};
        m_pSegmentTexture->GetTexCoordsForReg(c, m_aRegions[part]);
        GUIApplyHalfTexelInset(m_pSegmentTexture, c);
        // Region corners are lower-left, lower-right, upper-left, upper-right;
        // the strip takes lower-left, upper-left, lower-right, upper-right.
        const float strip[8] = {c[0], c[1], c[4], c[5], c[2], c[3], c[6], c[7]};
        for (int i = 0; i < 8; ++i)
            m_aBarTexCoords[part * 8 + i] = strip[i];
    }
}

void GUILoadingBar::Draw()
{
    // A zero segment alpha also skips the base view's draw.
    if (m_fMasterAlpha == 0.0f || m_aSegmentColour[3] == 0.0f || g_pEngine == nullptr)
        return;
    GUIView::Draw();
    if (!IsReady())
        return;
    for (int i = 0; i < 3; ++i)
        m_aDrawColour[i] = m_aSegmentColour[i];
    m_aDrawColour[3] = m_aSegmentColour[3] * m_fMasterAlpha;
    g_pEngine->DrawWithShader(kPrimTriangleStrip, 12, m_SegmentShader.Get(), m_pSegmentTexture);
}

void GUILoadingBar::LoadFromXML(TiXmlElement* element)
{
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    std::string text;
    if (GUIReadString(element, "segmentTexture", text)) {
        StringList parts;
        StringSplit(parts, text.c_str(), ',');
        auto* texture = static_cast<DataTexture*>(
            GUIFindResource(text, kDataKindTexture, "Can't find texture while loading GUI! %s", nullptr));
        // The text is a name and three region indices, as in "bar,3,4,5". With fewer parts the
        // regions become -1, which keeps IsReady false.
        if (parts.size() >= 4)
            SetSegmentTexture(texture, std::atoi(parts[1].c_str()), std::atoi(parts[2].c_str()),
                              std::atoi(parts[3].c_str()));
        else
            SetSegmentTexture(texture, -1, -1, -1);
    }
    float value = 0.0f;
    if (GUIReadFloat(element, "barCoef", value))
        SetBarCoef(value);
}
