// GUISlider: the value from touches, the cut middle quad, the front quad.
#include "gui/GUISlider.h"

#include <tinyxml.h>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIReaders.h"

namespace {

// Turns touches into a value from 0 to 1 and shows it by cutting the middle image at that
// fraction. UpdateGeometry stores the world-space ends of the uncut track, and
// SetValueFromPosition measures the touch against them. A new value marks geometry and texture
// coordinates dirty, as both cuts depend on it, and Draw then lays middle and front over the base
// image.
void ToWorld(const Matrix43& world, const float* local, float* out, int count)
{
    for (int i = 0; i < count; ++i) {
        Vector2 p{local[2 * i], local[2 * i + 1]};
        MthMatrix34_TransformPoint2(world, p);
        out[2 * i] = p.x;
        out[2 * i + 1] = p.y;
    }
}

} // namespace

GUISlider::GUISlider()
{
    // A virtual call inside a constructor runs this class's own version, even when a subclass
    // overrides it.
    CreateDefaultShader();
}

GUISlider* GUISlider::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeSlider) {
        DebugLog("GUISlider: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUISlider*>(object);
}

void GUISlider::CreateDefaultShader()
{
    GUIView::CreateDefaultShader();
    // One texture-and-colour program serves the layers with and without texture.
    m_MiddleShader.Create(m_aMiddleCorners, m_aMiddleTexCoords, &m_Transform, m_aLayerColour);
    // The shaders are handed the member arrays by address, and the update methods and Draw refill
    // those arrays in place.
    m_FrontShader.Create(m_aFrontCorners, m_aFrontTexCoords, &m_Transform, m_aLayerColour);
}

void GUISlider::SetMiddleTexture(DataTexture* texture, int region)
{
    m_pMiddleTexture = texture;
    m_iMiddleRegion = region;
    // This rebuilds the shaders of all three layers, not just the middle one.
    CreateDefaultShader();
    MarkDirty(kGUIFlagGeometryDirty | kGUIFlagTextureDirty, false);
}

void GUISlider::SetFrontTexture(DataTexture* texture, int region)
{
    m_pFrontTexture = texture;
    m_iFrontRegion = region;
    CreateDefaultShader();
    MarkDirty(kGUIFlagGeometryDirty | kGUIFlagTextureDirty, false);
}

// Touches ----------------------------------------------------------------------------------------

void GUISlider::SetValueFromPosition(float x)
{
    // With a track from 100 to 300, a touch at 150 gives 0.25, and one at 350 is clamped to 300
    // and gives 1.
    const float left = m_aTrackLeft[0];
    const float right = m_aTrackRight[0];
    x = x < left ? left : (x > right ? right : x);
    // A track without width, as before the first geometry update, counts as full instead of
    // dividing by zero.
    m_fValue = right > left ? (x - left) / (right - left) : 1.0f;
    MarkDirty(kGUIFlagGeometryDirty | kGUIFlagTextureDirty, true);
}

void GUISlider::HandleTouch(const GUITouchRecord& record)
{
    GUIView::HandleTouch(record);
    // A negative m_iDraggingTouch means no drag is running, so a second finger cannot take over
    // one that is.
    if ((record.state & kGUITouchBegan) != 0 && record.index == m_iCapturedTouch && m_iDraggingTouch < 0) {
        m_iDraggingTouch = record.index;
        SetValueFromPosition(record.position.x);
        OnValueChanged();
    }
    if ((record.state & kGUITouchMoved) != 0 && record.index == m_iDraggingTouch) {
        SetValueFromPosition(record.position.x);
        OnValueChanged();
    }
    // Lifting the finger only ends the drag; the value stays as the last move left it.
    if ((record.state & kGUITouchEnded) != 0 && record.index == m_iDraggingTouch)
        m_iDraggingTouch = -1;
}

// Geometry ----------------------------------------------------------------------------------------

void GUISlider::UpdateGeometry()
{
    GUIView::UpdateGeometry();
    if (m_pMiddleTexture != nullptr) {
        float local[8];
        GetLocalCornersFor(m_pMiddleTexture, m_iMiddleRegion, local);
        // The track ends are taken before the cut below. Taken after it, the track would shrink
        // with the value and touches could no longer reach the full range.
        ToWorld(m_WorldTransform, local, m_aTrackLeft, 1);
        ToWorld(m_WorldTransform, local + 2, m_aTrackRight, 1);
        // With local x from -100 to 100 and a value of 0.25, the right edge moves to -50. Indices
        // 2 and 6 are the x of the two right corners in strip order.
        const float right = local[0] + m_fValue * (local[2] - local[0]);
        local[2] = right;
        local[6] = right;
        ToWorld(m_WorldTransform, local, m_aMiddleCorners, 4);
    }
    if (m_pFrontTexture != nullptr) {
        float local[8];
        GetLocalCornersFor(m_pFrontTexture, m_iFrontRegion, local);
        ToWorld(m_WorldTransform, local, m_aFrontCorners, 4);
    }
}

void GUISlider::UpdateTexCoords()
{
    GUIView::UpdateTexCoords();
    float uv[8];
    if (GetRegionTexCoords(m_pMiddleTexture, m_iMiddleRegion, uv)) {
        // The coordinates are cut by the same fraction as the quad, so the image is cropped and
        // not squeezed.
        uv[2] = uv[0] + m_fValue * (uv[2] - uv[0]);
        uv[6] = uv[4] + m_fValue * (uv[6] - uv[4]);
        for (int i = 0; i < 8; ++i)
            m_aMiddleTexCoords[i] = uv[i];
    }
    if (GetRegionTexCoords(m_pFrontTexture, m_iFrontRegion, uv))
        for (int i = 0; i < 8; ++i)
            m_aFrontTexCoords[i] = uv[i];
}

void GUISlider::Draw()
{
    GUIView::Draw();
    if (m_fMasterAlpha == 0.0f || m_Colour[3] == 0.0f || g_pEngine == nullptr)
        return;
    for (int i = 0; i < 3; ++i)
        m_aLayerColour[i] = m_Colour[i];
    m_aLayerColour[3] = m_Colour[3] * m_fMasterAlpha;
    g_pEngine->DrawWithShader(kPrimTriangleStrip, 4, m_MiddleShader.Get(), m_pMiddleTexture);
    // Drawn last so that the front covers the fill. A layer that never got a texture still has all
    // corners at zero, and its quad covers no area.
    g_pEngine->DrawWithShader(kPrimTriangleStrip, 4, m_FrontShader.Get(), m_pFrontTexture);
}

// Loading --------------------------------------------------------------------------------------------

void GUISlider::LoadFromXML(TiXmlElement* element)
{
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    DataTexture* texture = nullptr;
    int region = 0;
    if (GUIReadTextureRegion(element, "backTexture", texture, region)) {
        // The reader returned true, so the child element exists and can be dereferenced here. An
        // absent attribute means no resize, unlike the scale flags, which default to on.
        const char* resize = element->FirstChildElement("backTexture")->Attribute("resizeToRegion");
        SetTexture(texture, region, resize != nullptr && std::string(resize) == "true", true);
    }
    if (GUIReadTextureRegion(element, "middleTexture", texture, region))
        SetMiddleTexture(texture, region);
    if (GUIReadTextureRegion(element, "frontTexture", texture, region))
        SetFrontTexture(texture, region);
}
