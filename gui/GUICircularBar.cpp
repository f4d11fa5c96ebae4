// GUICircularBar: the segments around the arc, their texture coordinates
// and the draw of the lit ones.
#include "gui/GUICircularBar.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdlib>

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"
#include "gui/GUIReaders.h"

namespace {

// Lays out a ring or arc of equal segments, two triangles each, and draws the first m_iLit of
// them. Changes to the arc, gap or direction mark the view dirty; UpdateGeometry then fills the
// world-space vertices and UpdateTexCoords the matching coordinates, both 12 floats per place.
// Draw points the segment shader at those two arrays and sends as many vertices as there are lit
// places. The place count limits the lit count, so it has to be set first.
constexpr float kDegreesToRadians = 0.017453292f;

} // namespace

GUICircularBar::GUICircularBar()
{
    // During construction this virtual call reaches this class's own version, even when the object
    // is of a derived class.
    CreateSegmentShader();
}

GUICircularBar* GUICircularBar::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeCircularBar) {
        DebugLog("GUICircularBar: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUICircularBar*>(object);
}

void GUICircularBar::CreateSegmentShader()
{
    // Positions and texture coordinates are bound at each draw (the arrays follow the places).
    m_SegmentShader.Create(nullptr, nullptr, &m_Transform, m_aDrawColour);
}

void GUICircularBar::SetSegmentTexture(DataTexture* texture, int region)
{
    m_pSegmentTexture = texture;
    m_iRegion = region;
    // The region decides texture coordinates but not positions, so the geometry flag is left
    // alone.
    MarkDirty(kGUIFlagTextureDirty, false);
}

void GUICircularBar::SetSegmentColor(const float* colour)
{
    // Null keeps the current colour.
    if (colour != nullptr)
        for (int i = 0; i < 4; ++i)
            m_aSegmentColour[i] = colour[i];
}

void GUICircularBar::SetRadius(float outer, float inner)
{
    m_fOuterRadius = outer;
    m_fInnerRadius = inner;
    // The view becomes a square around the ring: an outer radius of 40 gives 80 by 80.
    SetSize(2.0f * outer, 2.0f * outer);
}

void GUICircularBar::SetArc(float start, float length)
{
    m_fArcStart = start;
    m_fArcLength = length;
    MarkShapeDirty();
}

void GUICircularBar::SetGapRatio(float ratio)
{
    m_fGapRatio = ratio;
    MarkShapeDirty();
}

void GUICircularBar::SetClockwise(bool on)
{
    m_bClockwise = on;
    MarkShapeDirty();
}

void GUICircularBar::SetSegmentCount(int count)
{
    // The count is cut to the places known at this moment: with m_iPlaces still 0, a count of 5
    // becomes 0.
    count = count < 0 ? 0 : (count > m_iPlaces ? m_iPlaces : count);
    if (count == m_iLit)
        return;
    m_iLit = count;
    MarkShapeDirty();
}

void GUICircularBar::SetBarCoef(float coef)
{
    // A layout's value may be anything: outside 0-1 (and NaN) it is clamped
    // before it becomes a count, which a float too large for an int cannot.
    coef = coef > 0.0f ? (coef < 1.0f ? coef : 1.0f) : 0.0f;
    // Truncation lights a place only when it is fully reached: 10 places at 0.59 light 5.
    SetSegmentCount(static_cast<int>(static_cast<float>(m_iPlaces) * coef));
}

void GUICircularBar::UpdateGeometry()
{
    GUIView::UpdateGeometry();
    // Cleared before the early return below, so Draw skips the segments of a bar whose radius,
    // place count or arc length leaves nothing to build.
    m_bBuilt = false;
    const size_t floats = m_iPlaces >= 1 ? static_cast<size_t>(m_iPlaces) * 12 : 0;
    if (m_Vertices.size() != floats)
        m_Vertices.assign(floats, 0.0f);
    const float scale = GetGUIScale();
    const float outer = m_fOuterRadius * scale;
    const float inner = m_fInnerRadius * scale;
    if (outer <= 0.0f || m_iPlaces < 1 || m_fArcLength <= 0.0f)
        return;
    // A full ring also needs a gap between its last and first segment; an open arc has none after
    // its last.
    const int gaps = m_fArcLength < 360.0f ? m_iPlaces - 1 : m_iPlaces;
    // The gap is a fraction of a segment, so both come from one division: 180 degrees with 5
    // places and a ratio of 0.25 has 4 gaps, giving 180 / (5 + 1) = 30 degrees per segment and 7.5
    // per gap.
    const float segment = m_fArcLength / (static_cast<float>(m_iPlaces) + static_cast<float>(gaps) * m_fGapRatio);
    const float gap = m_fGapRatio * segment;
    // The arc's start runs clockwise from straight up, while cos and sin run counterclockwise from
    // the x axis: a start of 0 becomes 90, and 90 becomes 0.
    float p = 90.0f - m_fArcStart;
    int built = 0;
    // Even steps are segments and odd steps are gaps: 5 places with 4 gaps take steps 0 to 8.
    for (int j = 0; j < m_iPlaces + gaps; ++j) {
        if (j % 2 == 1) {
            p += m_bClockwise ? -gap : gap;
            continue;
        }
        if (built >= m_iPlaces)
            break;
        // a0 is the edge at the larger angle in both directions, so reversing the bar neither
        // mirrors the texture nor changes the order of the corners. p then moves on to the
        // segment's far edge.
        const float a0 = m_bClockwise ? p : p + segment;
        const float a1 = m_bClockwise ? p - segment : p;
        p = m_bClockwise ? a1 : a0;
        const float c0 = std::cos(a0 * kDegreesToRadians);
        const float s0 = std::sin(a0 * kDegreesToRadians);
        const float c1 = std::cos(a1 * kDegreesToRadians);
        const float s1 = std::sin(a1 * kDegreesToRadians);
        // The corner order must match the one in UpdateTexCoords: inner a0, inner a1, outer a0,
        // then outer a1, outer a0, inner a1.
        const float quad[12] = {c0 * inner, s0 * inner, c1 * inner, s1 * inner, c0 * outer, s0 * outer,
                                c1 * outer, s1 * outer, c0 * outer, s0 * outer, c1 * inner, s1 * inner};
        for (int i = 0; i < 6; ++i) {
            Vector2 point{quad[2 * i], quad[2 * i + 1]};
            // Stored points already include the world transform, so they hold only for the
            // transform in force at this rebuild.
            MthMatrix34_TransformPoint2(m_WorldTransform, point);
            m_Vertices[static_cast<size_t>(built * 12 + 2 * i)] = point.x;
            m_Vertices[static_cast<size_t>(built * 12 + 2 * i + 1)] = point.y;
        }
        ++built;
    }
    m_bBuilt = true;
}

void GUICircularBar::UpdateTexCoords()
{
    GUIView::UpdateTexCoords();
    // Sized before the texture is checked, so the array matches the place count even when it stays
    // all zeros.
    m_TexCoords.assign(m_iPlaces >= 1 ? static_cast<size_t>(m_iPlaces) * 12 : 0, 0.0f);
    if (m_pSegmentTexture == nullptr || m_pSegmentTexture->GetRegion(m_iRegion) == nullptr)
        return;
    float c[8];
    m_pSegmentTexture->GetTexCoordsForReg(c, m_iRegion);
    GUIApplyHalfTexelInset(m_pSegmentTexture, c);
    // Lower-left, lower-right, upper-left, upper-right, upper-left, lower-right.
    const float quad[12] = {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[4], c[5], c[2], c[3]};
    // Each place repeats the whole region rather than a slice of it.
    for (size_t place = 0; place < static_cast<size_t>(m_iPlaces > 0 ? m_iPlaces : 0); ++place)
        for (int i = 0; i < 12; ++i)
            m_TexCoords[place * 12 + static_cast<size_t>(i)] = quad[i];
}

void GUICircularBar::Draw()
{
    // A fully transparent segment colour also skips the base view's drawing.
    if (m_fMasterAlpha == 0.0f || m_aSegmentColour[3] == 0.0f || g_pEngine == nullptr)
        return;
    GUIView::Draw();
    if (m_pSegmentTexture == nullptr || !m_bBuilt || m_TexCoords.empty() || m_iLit <= 0 || m_fOuterRadius <= 0.0f)
        return;
    // Never more segments than both arrays hold.
    const int lit = std::min<int>(m_iLit, static_cast<int>(std::min(m_Vertices.size(), m_TexCoords.size()) / 12));
    // The result goes into a separate array so the set colour survives: alpha 0.8 under a master
    // alpha of 0.5 draws at 0.4.
    for (int i = 0; i < 3; ++i)
        m_aDrawColour[i] = m_aSegmentColour[i];
    m_aDrawColour[3] = m_aSegmentColour[3] * m_fMasterAlpha;
    BEShader* shader = m_SegmentShader.Get();
    if (shader == nullptr)
        return;
    shader->m_pPositions = m_Vertices.data();
    shader->m_pTexCoords = m_TexCoords.data();
    // Places are stored from the arc's start, so 3 lit places send the first 18 vertices.
    g_pEngine->DrawWithShader(kPrimTriangles, lit * 6, shader, m_pSegmentTexture);
}

void GUICircularBar::LoadFromXML(TiXmlElement* element)
{
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    DataTexture* texture = nullptr;
    int region = 0;
    if (GUIReadTextureRegion(element, "segmentTexture", texture, region))
        SetSegmentTexture(texture, region);
    int count = 0;
    // Read before the lit count and barCoef, which are both limited by it. barCoef comes last and
    // wins: 10 places, segmentCount 3 and barCoef 0.5 end with 5 lit.
    if (GUIReadInt(element, "segmentMaxCount", count))
        SetSegmentMaxCount(count);
    if (GUIReadInt(element, "segmentCount", count))
        SetSegmentCount(count);
    float colour[4];
    if (GUIReadColor(element, "segmentColor", colour))
        SetSegmentColor(colour);
    float value = 0.0f;
    if (GUIReadFloat(element, "barCoef", value))
        SetBarCoef(value);
    std::string text;
    // Radii are expressions evaluated by the owner, so without one the attribute is ignored; the
    // arc below takes plain numbers.
    if (GUIReadString(element, "radius", text) && m_pOwner != nullptr) {
        StringList values;
        StringSplit(values, text.c_str(), ',');
        if (values.size() < 2)
            SetRadius(0.0f, 0.0f);
        else
            SetRadius(m_pOwner->EvaluateExpression(values[0].c_str()), m_pOwner->EvaluateExpression(values[1].c_str()));
    }
    if (GUIReadString(element, "arc", text)) {
        StringList values;
        StringSplit(values, text.c_str(), ',');
        // A zero length makes UpdateGeometry build no segments.
        if (values.size() < 2)
            SetArc(0.0f, 0.0f);
        else
            SetArc(std::strtof(values[0].c_str(), nullptr), std::strtof(values[1].c_str(), nullptr));
    }
    if (GUIReadFloat(element, "gapRatio", value))
        SetGapRatio(value);
    bool on = false;
    if (GUIReadBool(element, "clockwise", on))
        SetClockwise(on);
}
