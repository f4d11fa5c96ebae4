// GUIView: placement by anchor and position, size and center, the quad in
// local and world coordinates, drawing, hit tests, dragging and loading.
#include "gui/GUIView.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataAnimSet.h"
#include "Shared/BrannicEngine2/DataTypes/DataObjectAnimSet.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"
#include "gui/GUIReaders.h"

namespace {

// Turns a layout position, size, anchor and texture region into four screen corners, and draws and
// hit-tests the view with them. Setters store layout values and mark dirty flags; UpdateTransform
// later rebuilds the world matrix, then the corners, then the texture coordinates. Drawing, bounds
// and hit tests read the cached corners, so a change shows up in them only after the next
// UpdateTransform. Touches travel the other way: they are mapped back into layout units and fed to
// SetPosition while a drag lasts. LoadFromXML fills the same state through the same setters.
constexpr uint64_t kPlacementDirty = kGUIFlagTransformDirty | kGUIFlagGeometryDirty;
constexpr float kDegreesToRadians = 0.017453292f;

} // namespace

GUIView::GUIView()
{
    CreateDefaultShader();
}

// Compares the exact type value, so an object that reports another type gets null and a log line,
// even if its class derives from GUIView. A null object gives null without logging.
GUIView* GUIView::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeView) {
        DebugLog("GUIView: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUIView*>(object);
}

// Shader and texture ---------------------------------------------------------------------

void GUIView::CreateDefaultShader()
{
    // One texture-and-colour program serves both kinds of view: the platform
    // draws a view without texture in its plain colour.
    auto* shader = new BEShaderTexColor();
    // The shader keeps pointers into this view's own arrays. UpdateGeometry and Draw therefore
    // change what it draws without a rebuild, and the shader must not be used after the view is
    // gone.
    shader->m_pPositions = m_aWorldCorners;
    shader->m_iComponents = 2;
    shader->m_pTexCoords = m_aTexCoords;
    shader->m_pTransform = &m_Transform;     // identity: the corners are already on the screen
    shader->m_pColour = m_aDrawColour;
    // Only a shader the view owns is deleted; one that belongs to somebody else is just replaced.
    // From here on the view owns its shader.
    if (m_bOwnsShader)
        delete m_pShader;
    m_pShader = shader;
    m_bOwnsShader = true;
}

void GUIView::SetTexture(DataTexture* texture)
{
    // Shows region 0 and keeps the current choice of whether the size follows the region.
    SetTexture(texture, 0, m_bResizeToRegion, true);
}

void GUIView::SetTexture(DataTexture* texture, int region, bool resizeToRegion, bool rebuildShader)
{
    // Texture, region and resize flag must be stored before ResetSizeToRegion runs, since it reads
    // the first two and its result replaces the current size and center.
    m_pTexture = texture;
    m_iRegion = region;
    m_bResizeToRegion = resizeToRegion;
    MarkDirty(kGUIFlagGeometryDirty | kGUIFlagTextureDirty, false);
    if (m_bResizeToRegion)
        ResetSizeToRegion();
    if (rebuildShader)
        CreateDefaultShader();
}

void GUIView::SetHalfTexelInset(bool inset)
{
    m_bHalfTexelInset = inset;
    MarkDirty(kGUIFlagTextureDirty, false);
}

void GUIView::AnimationSetDisplayedRegion(int region, bool resize)
{
    // Showing the same region again costs nothing: no flags are set and no shader is rebuilt.
    if (region == m_iRegion)
        return;
    m_iRegion = region;
    MarkDirty(kGUIFlagGeometryDirty | kGUIFlagTextureDirty, false);
    // The size follows the new region only if both the caller and the view's own setting ask for
    // it; otherwise the new region is stretched to the present size.
    if (resize && m_bResizeToRegion)
        ResetSizeToRegion();
    CreateDefaultShader();
}

void GUIView::ResetSizeToRegion()
{
    // Without a texture the present size stays.
    if (m_pTexture == nullptr)
        return;
    const float maxU = m_pTexture->GetMaxU();
    const float maxV = m_pTexture->GetMaxV();
    const float scale = GetTextureScale(m_pTexture);
    // Dividing by the largest coordinate gives the full natural size: a source width of 50 with a
    // maxU of 0.5 and a scale of 1 gives 100. A maxU of zero gives width 0 instead of a division
    // by zero.
    const float width = maxU > 0.0f ? m_pTexture->GetRegSourceWidth(m_iRegion) / maxU * scale : 0.0f;
    const float height = maxV > 0.0f ? m_pTexture->GetRegSourceHeight(m_iRegion) / maxV * scale : 0.0f;
    const Vector2 center{width / 2.0f, height / 2.0f};
    // Both scale flags go in as false, so GetLocalCornersFor does not multiply this size by the
    // GUI scale. GetWidth and GetHeight rely on those flags to convert it back.
    SetSizeAndCenter(&center, width, height, false, false);
}

// Position and size --------------------------------------------------------------------------

Vector2 GUIView::GetLocalPositionRaw() const
{
    Vector2 position;
    MthMatrix34_GetTranslation2(m_LocalTransform, position);
    return position;
}

void GUIView::SetPosition(const Vector2& position)
{
    SetPositionEx(position, m_bCanScaleX, m_bCanScaleY);
}

void GUIView::SetPositionEx(const Vector2& position, bool canScaleX, bool canScaleY)
{
    // Compares against the unscaled position in the local matrix. Setting the same position and
    // flags again marks nothing dirty, which keeps repeated calls cheap.
    const Vector2 current = GetLocalPositionRaw();
    if (current.x == position.x && current.y == position.y && canScaleX == m_bCanScaleX && canScaleY == m_bCanScaleY)
        return;
    // Only the translation row is written, so a rotation set by SetAngle survives a move. The
    // values stay in layout units; anchor and GUI scale are added in OnTransformChanged.
    m_LocalTransform.M[3][0] = position.x;
    m_LocalTransform.M[3][1] = position.y;
    m_bCanScaleX = canScaleX;
    m_bCanScaleY = canScaleY;
    MarkDirty(kPlacementDirty, true);
}

void GUIView::SetPositionXY(float x, float y)
{
    // Unlike SetPosition, which keeps the current scale flags, this turns scaling on for both
    // axes.
    SetPositionEx(Vector2{x, y}, true, true);
}

void GUIView::SetPositionXYEx(float x, float y, bool canScaleX, bool canScaleY)
{
    SetPositionEx(Vector2{x, y}, canScaleX, canScaleY);
}

void GUIView::GetPosition(Vector2& out) const
{
    out = GetLocalPositionRaw();
}

void GUIView::GetScreenPosition(Vector2& out) const
{
    // Reads the world matrix of the last update and divides by the GUI scale to return layout
    // units. A scale of zero or less leaves the raw world position.
    MthMatrix34_GetTranslation2(m_WorldTransform, out);
    const float scale = GetGUIScale();
    if (scale > 0.0f) {
        out.x /= scale;
        out.y /= scale;
    }
}

void GUIView::SetSize(float width, float height)
{
    SetSizeEx(width, height, true, true);
}

void GUIView::SetSizeEx(float width, float height, bool canScaleWidth, bool canScaleHeight)
{
    // Puts the center in the middle, replacing any center set earlier. A width of 100 gives center
    // 50, and the quad runs from -50 to 50 around the position.
    const Vector2 center{width / 2.0f, height / 2.0f};
    SetSizeAndCenter(&center, width, height, canScaleWidth, canScaleHeight);
}

void GUIView::SetSizeAndCenter(const Vector2* center, float width, float height, bool canScaleWidth,
                               bool canScaleHeight)
{
    const Vector2 newCenter = center != nullptr ? *center : m_vCenter;
    if (m_fWidth == width && m_fHeight == height && newCenter.x == m_vCenter.x && newCenter.y == m_vCenter.y
        && canScaleWidth == m_bCanScaleWidth && canScaleHeight == m_bCanScaleHeight)
        return;
    m_fWidth = width;
    m_fHeight = height;
    m_vCenter = newCenter;
    m_bCanScaleWidth = canScaleWidth;
    m_bCanScaleHeight = canScaleHeight;
    MarkDirty(kPlacementDirty, true);
}

float GUIView::GetWidth() const
{
    const float scale = GetGUIScale();
    // A size fitted to its region is stored without GUI scaling, so it is divided by the scale to
    // match other layout sizes: a stored 100 at scale 2 is reported as 50. Sizes that do scale are
    // returned as stored.
    if (m_pTexture != nullptr && m_bResizeToRegion && !m_bCanScaleWidth && scale > 0.0f)
        return m_fWidth / scale;
    return m_fWidth;
}

float GUIView::GetHeight() const
{
    const float scale = GetGUIScale();
    if (m_pTexture != nullptr && m_bResizeToRegion && !m_bCanScaleHeight && scale > 0.0f)
        return m_fHeight / scale;
    return m_fHeight;
}

void GUIView::SetAngle(float radians)
{
    MthMatrix34_SetRotationZ(m_LocalTransform, radians);
    MarkDirty(kPlacementDirty, true);
}

void GUIView::SetDragOffset(float x, float y)
{
    m_vDragOffset = Vector2{x, y};
    MarkDirty(kPlacementDirty, true);
}

// Quad ------------------------------------------------------------------------------------------

void GUIView::GetLocalCornersFor(const DataTexture* texture, int region, float out[8]) const
{
    float left = -m_vCenter.x;
    float bottom = -m_vCenter.y;
    float width = m_fWidth;
    float height = m_fHeight;
    // A valid region may cover only part of its natural image, so the quad is shrunk and shifted
    // to that part. Without a valid region the quad is the whole rectangle around the center.
    if (texture != nullptr && texture->GetRegion(region) != nullptr) {
        const float maxU = texture->GetMaxU();
        const float maxV = texture->GetMaxV();
        const float naturalW = maxU > 0.0f ? texture->GetRegSourceWidth(region) / maxU : 0.0f;
        const float naturalH = maxV > 0.0f ? texture->GetRegSourceHeight(region) / maxV : 0.0f;
        // Stretch from natural to wanted size; a natural size of zero falls back to a factor of 1.
        const float fx = naturalW > 0.0f ? m_fWidth / naturalW : 1.0f;
        const float fy = naturalH > 0.0f ? m_fHeight / naturalH : 1.0f;
        float offset[2] = {};
        texture->GetTexOffsetForReg(offset, region);
        const float regionW = texture->GetRegWidth(region);
        const float regionH = texture->GetRegHeight(region);
        // Places the region's middle relative to the image's middle, then steps back half the
        // region. With offset 0, natural width 100, view width 200, center 100 and region width
        // 80, the factor is 2, left is 0 + 100 - 100 - 80 = -80 and the width 160, so the quad
        // runs from -80 to 80.
        left = offset[0] * fx + naturalW * fx / 2.0f - m_vCenter.x - regionW * fx / 2.0f;
        bottom = offset[1] * fy + naturalH * fy / 2.0f - m_vCenter.y - regionH * fy / 2.0f;
        width = regionW * fx;
        height = regionH * fy;
    }
    const float scale = GetGUIScale();
    const float sx = m_bCanScaleWidth ? scale : 1.0f;
    const float sy = m_bCanScaleHeight ? scale : 1.0f;
    const float right = left + width;
    const float top = bottom + height;
    // Strip order: the two bottom corners, then the two top ones. Draw and IsPointInShape both
    // treat the corners as a triangle strip, so this order must not change.
    const float corners[8] = {left * sx, bottom * sy, right * sx, bottom * sy,
                              left * sx, top * sy,    right * sx, top * sy};
    for (int i = 0; i < 8; ++i)
        out[i] = corners[i];
}

bool GUIView::GetRegionTexCoords(const DataTexture* texture, int region, float out[8]) const
{
    if (texture == nullptr || texture->GetRegion(region) == nullptr)
        return false;
    float c[8];
    texture->GetTexCoordsForReg(c, region);
    // The inset works on the region's own coordinates, in a local copy, before the texture offset
    // is added to them.
    if (m_bHalfTexelInset)
        GUIApplyHalfTexelInset(texture, c);
    for (int i = 0; i < 8; i += 2) {
        out[i] = c[i] + m_fTexOffsetU;
        out[i + 1] = c[i + 1] + m_fTexOffsetV;
    }
    return true;
}

void GUIView::GetLocalBounds(Vector2& min, Vector2& max) const
{
    float corners[8];
    GetLocalCorners(corners);
    GUIBoundsOfPoints(corners, 4, &min, &max, true);
}

void GUIView::UpdateGeometry()
{
    // Needs an up-to-date world matrix, so UpdateTransform calls it after OnTransformChanged. The
    // result is what the shader, the bounds and the hit tests read.
    float corners[8];
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) {
        Vector2 p{corners[2 * i], corners[2 * i + 1]};
        MthMatrix34_TransformPoint2(m_WorldTransform, p);
        m_aWorldCorners[2 * i] = p.x;
        m_aWorldCorners[2 * i + 1] = p.y;
    }
    m_bGeometryDirty = false;
}

void GUIView::GetBounds(Vector2& min, Vector2& max, bool withChildren) const
{
    // The base call has to come first: it fills min and max, and the quad is then merged into that
    // box instead of starting a new one.
    GUIObject::GetBounds(min, max, withChildren);
    GUIBoundsOfPoints(m_aWorldCorners, 4, &min, &max, false);
}

void GUIView::GetQuadBounds(Vector2& min, Vector2& max) const
{
    GUIBoundsOfPoints(m_aWorldCorners, 4, &min, &max, true);
}

void GUIView::OnTransformChanged()
{
    const Vector2 anchor = GetAnchorPosition();
    const float scale = GetGUIScale();
    const Vector2 position = GetLocalPositionRaw();
    // Works on a copy so that the local matrix keeps its layout position, which GetPosition
    // returns. With anchor 100, scale 2 and position 10, x becomes 120, or 110 when scaling is off
    // for that axis.
    Matrix43 placed = m_LocalTransform;
    placed.M[3][0] = anchor.x + (m_bCanScaleX ? scale : 1.0f) * position.x;
    placed.M[3][1] = anchor.y + (m_bCanScaleY ? scale : 1.0f) * position.y;
    if (m_pParent != nullptr)
        MthMatrix34_Multiply(m_WorldTransform, placed, m_pParent->GetWorldTransform());
    else
        m_WorldTransform = placed;
}

void GUIView::UpdateTransform()
{
    // Changes noted in the sprite's own dirty members are turned into flags here, so one pass
    // below handles both sources.
    if (m_bGeometryDirty)
        MarkDirty(kPlacementDirty, true);
    if (m_bTexCoordsDirty)
        MarkDirty(kGUIFlagTextureDirty, false);
    if (HasFlag(kGUIFlagTransformDirty)) {
        // The flag is cleared before the work, so a request made during the work is not lost. The
        // three steps must stay in this order, because the corners are computed from the matrix.
        SetFlag(kGUIFlagTransformDirty, false);
        OnTransformChanged();
    }
    if (HasFlag(kGUIFlagGeometryDirty)) {
        SetFlag(kGUIFlagGeometryDirty, false);
        UpdateGeometry();
    }
    if (HasFlag(kGUIFlagTextureDirty)) {
        SetFlag(kGUIFlagTextureDirty, false);
        UpdateTexCoords();
    }
}

// Drawing and hits ---------------------------------------------------------------------------------

void GUIView::ApplyBlendFlags()
{
    ApplyBlend();
}

void GUIView::Draw()
{
    if (m_fMasterAlpha == 0.0f || m_Colour[3] == 0.0f || g_pEngine == nullptr)
        return;
    ApplyBlendFlags();
    // The faded colour goes into a separate array, so m_Colour is never changed and fading does
    // not build up from draw to draw. A colour alpha of 0.5 with master alpha 0.5 is drawn at
    // 0.25.
    for (int i = 0; i < 3; ++i)
        m_aDrawColour[i] = m_Colour[i];
    m_aDrawColour[3] = m_Colour[3] * m_fMasterAlpha;
    g_pEngine->DrawWithShader(kPrimTriangleStrip, 4, m_pShader, m_pTexture);
}

bool GUIView::IsPointInside(const Vector2& point) const
{
    Vector2 min;
    Vector2 max;
    // Tests the upright box around the quad, so for a turned view points beside the quad can count
    // as inside. IsPointInShape tests the quad itself.
    GUIBoundsOfPoints(m_aWorldCorners, 4, &min, &max, true);
    return GUIPointInBox(point, min, max);
}

bool GUIView::IsPointInShape(const Vector2& point) const
{
    return m_pOwner != nullptr && GUIManager::PointInTriangleStrip(point, m_aWorldCorners, 8);
}

// Dragging ------------------------------------------------------------------------------------------

void GUIView::SetDragArea(float minX, float minY, float maxX, float maxY)
{
    // Stored as four corners going round the rectangle. ClampToDragArea uses two opposite ones:
    // indices 0 and 1 hold the minimum, 4 and 5 the maximum.
    const float area[8] = {minX, minY, maxX, minY, maxX, maxY, minX, maxY};
    for (int i = 0; i < 8; ++i)
        m_aDragArea[i] = area[i];
    m_bHasDragArea = true;
}

void GUIView::ClampToDragArea(Vector2& point) const
{
    if (!m_bHasDragArea)
        return;
    // Limits the position itself, not the edges of the quad, so part of the view may still reach
    // outside the area. If a minimum exceeds its maximum, the maximum wins because it is tested
    // last.
    if (point.x < m_aDragArea[0])
        point.x = m_aDragArea[0];
    if (point.x > m_aDragArea[4])
        point.x = m_aDragArea[4];
    if (point.y < m_aDragArea[1])
        point.y = m_aDragArea[1];
    if (point.y > m_aDragArea[5])
        point.y = m_aDragArea[5];
}

Vector2 GUIView::MapTouchToParent(const Vector2& position) const
{
    Vector2 point = position;
    if (m_pParent != nullptr) {
        // The inverse of the parent's world transform (rotation and scale in
        // the upper 2x2, translation in the last column).
        const Matrix43& m = m_pParent->GetWorldTransform();
        const float a = m.M[0][0];
        const float b = m.M[1][0];
        const float c = m.M[0][1];
        const float d = m.M[1][1];
        const float determinant = a * d - b * c;
        const float x = point.x - m.M[3][0];
        const float y = point.y - m.M[3][1];
        // A parent matrix that can't be inverted leaves the point unmapped by it; only the
        // division by the GUI scale follows.
        if (determinant != 0.0f) {
            point.x = (d * x - b * y) / determinant;
            point.y = (-c * x + a * y) / determinant;
        }
    }
    const float scale = GetGUIScale();
    if (scale > 0.0f) {
        if (m_bCanScaleX)
            point.x /= scale;
        if (m_bCanScaleY)
            point.y /= scale;
    }
    return point;
}

void GUIView::HandleTouch(const GUITouchRecord& record)
{
    GUIObject::HandleTouch(record);
    const int touch = record.index;
    // A drag starts only with the touch this view has captured, and only while neither the view
    // nor its owner has another drag running.
    if ((record.state & kGUITouchBegan) != 0 && touch == m_iCapturedTouch && HasFlag(kGUIFlagCanDrag)
        && m_iDragTouch < 0 && m_pOwner != nullptr && m_pOwner->GetDragObject() == nullptr) {
        m_pOwner->SetDragObject(this);
        const Vector2 mapped = MapTouchToParent(record.position);
        Vector2 position;
        GetPosition(position);
        // Remembers the distance from finger to position, so the view doesn't jump to the finger.
        // With position 50 and touch 70 the offset is -20, and moving the touch to 80 gives 60.
        // The anchor, which MapTouchToParent leaves in, cancels out the same way.
        m_vDragOffset = Vector2{position.x - mapped.x, position.y - mapped.y};
        m_iDragTouch = m_iCapturedTouch;
        OnDragBegan();
    }
    if ((record.state & kGUITouchMoved) != 0) {
        if (touch == m_iCapturedTouch) {
            // Holds the last step only, not the whole path. Each move also restarts the swipe
            // timer.
            m_vLastMoveDelta = Vector2{record.position.x - record.previous.x, record.position.y - record.previous.y};
            m_iSwipeTouch = touch;
            m_fSwipeTimer = kGUISwipeTime;
        }
        if (touch == m_iDragTouch) {
            const Vector2 mapped = MapTouchToParent(record.position);
            Vector2 target{mapped.x + m_vDragOffset.x, mapped.y + m_vDragOffset.y};
            ClampToDragArea(target);
            SetPosition(target);
            OnDragged();
        }
    }
    if ((record.state & kGUITouchEnded) != 0) {
        if (touch == m_iDragTouch) {
            // The drag state is released before OnDragEnded, so its handlers can already start
            // anew. The owner's drag object is cleared only if it is still this view.
            m_iDragTouch = -1;
            if (m_pOwner != nullptr && m_pOwner->GetDragObject() == this)
                m_pOwner->SetDragObject(nullptr);
            OnDragEnded();
        }
        // Set only by a move, so a touch that never moved asks for no swipe check here.
        if (touch == m_iSwipeTouch) {
            m_iSwipeTouch = -1;
            m_bSwipeCheckPending = true;
        }
    }
}

void GUIView::OnDragBegan()
{
    PostEvent(kGUIEventDragBegan);
}

void GUIView::OnDragged()
{
    PostEvent(kGUIEventDragged);
}

void GUIView::OnDragEnded()
{
    if (m_bHasToolTip && g_pEngine != nullptr && g_pEngine->IsPointerHovering()) {
        m_iToolTipHold = 2;
        m_bToolTipShown = true;
    }
    PostEvent(kGUIEventDragEnded);
}

// Loading ------------------------------------------------------------------------------------------

void GUIView::LoadFromXML(TiXmlElement* element)
{
    GUIObject::LoadFromXML(element);
    if (element == nullptr)
        return;
    std::string text;
    if (GUIReadString(element, "size", text)) {
        StringList values;
        StringSplit(values, text.c_str(), ',');
        // Both values are expressions that the owner evaluates. Without an owner, or with a count
        // other than two, the size stays as it was and a message is logged.
        if (values.size() != 2 || m_pOwner == nullptr) {
            DebugLog("Not enough values for size!");
        } else {
            TiXmlElement* sizeElement = element->FirstChildElement("size");
            const float width = m_pOwner->EvaluateExpression(values[0].c_str());
            const float height = m_pOwner->EvaluateExpression(values[1].c_str());
            const bool scaleW = GUIReadScaleAttribute(sizeElement, "canScaleWidth");
            const bool scaleH = GUIReadScaleAttribute(sizeElement, "canScaleHeight");
            Vector2 center;
            // Without a center element, SetSizeEx puts the center in the middle.
            if (GUIReadVector2(element, "center", center))
                SetSizeAndCenter(&center, width, height, scaleW, scaleH);
            else
                SetSizeEx(width, height, scaleW, scaleH);
            m_pOwner->RecordLastSize(Vector2{width, height});
        }
    }
    if (GUIReadString(element, "position", text)) {
        StringList values;
        StringSplit(values, text.c_str(), ',');
        if (values.size() < 2 || m_pOwner == nullptr) {
            DebugLog("Not enough values for position!");
        } else {
            TiXmlElement* positionElement = element->FirstChildElement("position");
            const Vector2 position{m_pOwner->EvaluateExpression(values[0].c_str()),
                                   m_pOwner->EvaluateExpression(values[1].c_str())};
            SetPositionEx(position, GUIReadScaleAttribute(positionElement, "canScaleX"),
                          GUIReadScaleAttribute(positionElement, "canScaleY"));
            m_pOwner->RecordLastPosition(position);
        }
    }
    float degrees = 0.0f;
    if (GUIReadFloat(element, "angle", degrees))
        SetAngle(degrees * kDegreesToRadians);
    if (GUIReadString(element, "texture", text)) {
        std::string region;
        auto* texture = static_cast<DataTexture*>(
            GUIFindResource(text, kDataKindTexture, "Can't find texture while loading GUI! %s", &region));
        const char* resize = element->FirstChildElement("texture")->Attribute("resizeToRegion");
        // Anything but the exact text "true" turns resizing off, including a missing attribute,
        // although the member starts as true.
        const bool resizeToRegion = resize != nullptr && std::strcmp(resize, "true") == 0;
        // Runs after the size was read, so a texture that resizes to its region replaces the size
        // from the XML. A missing region means region 0.
        SetTexture(texture, region.empty() ? 0 : std::atoi(region.c_str()), resizeToRegion, true);
    }
    if (GUIReadString(element, "dragArea", text)) {
        StringList values;
        StringSplit(values, text.c_str(), ',');
        if (values.size() < 4)
            DebugLog("Not enough values for min max!");
        else
            SetDragArea(std::strtof(values[0].c_str(), nullptr), std::strtof(values[1].c_str(), nullptr),
                        std::strtof(values[2].c_str(), nullptr), std::strtof(values[3].c_str(), nullptr));
    }
    if (GUIReadString(element, "anim", text)) {
        std::string anim;
        if (auto* set = static_cast<DataAnimSet*>(
                GUIFindResource(text, kDataKindAnimSet, "Can't find anim while loading GUI! %s", &anim))) {
            SetAnimSet(set);
            // A set without an animation name is attached but not started.
            if (!anim.empty())
                PlayAnim(anim.c_str(), false, false);
        }
    }
    if (GUIReadString(element, "objectAnim", text)) {
        std::string anim;
        if (auto* set = static_cast<DataObjectAnimSet*>(GUIFindResource(
                text, kDataKindObjectAnimSet, "Can't find object anim while loading GUI! %s", &anim))) {
            SetObjectAnimSet(set);
            if (!anim.empty())
                PlayObjectAnim(anim.c_str());
        }
    }
}
