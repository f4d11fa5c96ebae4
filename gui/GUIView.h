// The visible GUI node: a rectangle placed by a position relative to an
// anchor point of its parent (or the screen), optionally turned, filled with
// a colour or a texture region and scaled by the GUI scale on the axes
// chosen for it; hit-tested against its quad and draggable in a drag area.
#pragma once

#include "gui/GUIObject.h"

class GUIView : public GUIObject {
public:
    GUIView();

    static GUIView* Cast(GUIObject* object);

    // Sprite operations it changes -------------------------------------------------------
    void CreateDefaultShader() override;
    void SetTexture(DataTexture* texture) override;
    void SetHalfTexelInset(bool inset) override;
    void AnimationSetDisplayedRegion(int region, bool resize) override;
    void UpdateGeometry() override;
    void ResetSizeToRegion() override;

    // Geometry -------------------------------------------------------------------------------
    void SetPosition(const Vector2& position) override;
    void SetPositionEx(const Vector2& position, bool canScaleX, bool canScaleY) override;
    void SetPositionXY(float x, float y) override;
    void SetPositionXYEx(float x, float y, bool canScaleX, bool canScaleY) override;
    void GetPosition(Vector2& out) const override;
    void GetScreenPosition(Vector2& out) const override;
    void SetSize(float width, float height) override;
    void SetSizeEx(float width, float height, bool canScaleWidth, bool canScaleHeight) override;
    float GetWidth() const override;
    float GetHeight() const override;
    void SetAngle(float radians) override;
    void GetLocalBounds(Vector2& min, Vector2& max) const override;
    void GetBounds(Vector2& min, Vector2& max, bool withChildren) const override;
    void GetQuadBounds(Vector2& min, Vector2& max) const override;
    const char* GetTypeName() const override { return "GUIView"; }
    int GetType() const override { return kGUITypeView; }
    void UpdateTransform() override;
    void Draw() override;
    void DrawOverlay() override {}
    void HandleTouch(const GUITouchRecord& record) override;
    void LoadFromXML(TiXmlElement* element) override;
    void OnTransformChanged() override;
    bool IsPointInside(const Vector2& point) const override;
    bool IsPointInShape(const Vector2& point) const override;

    // Own virtual operations ---------------------------------------------------------------
    virtual void SetDragArea(float minX, float minY, float maxX, float maxY);
    virtual void ClampToDragArea(Vector2& point) const;
    // A null center keeps the current one.
    virtual void SetSizeAndCenter(const Vector2* center, float width, float height, bool canScaleWidth,
                                  bool canScaleHeight);
    virtual void OnDragBegan();
    virtual void OnDragged();
    virtual void OnDragEnded();

    void SetTexture(DataTexture* texture, int region, bool resizeToRegion, bool rebuildShader);
    void SetDragOffset(float x, float y);
    void GetLocalCorners(float out[8]) const { GetLocalCornersFor(m_pTexture, m_iRegion, out); }
    // The untransformed quad this view would have showing that texture region.
    void GetLocalCornersFor(const DataTexture* texture, int region, float out[8]) const;
    // A region's strip-ordered texture coordinates with the sprite's offset and
    // half-texel inset; false (out untouched) when it is not a region of the texture.
    bool GetRegionTexCoords(const DataTexture* texture, int region, float out[8]) const;
    const float* GetWorldCorners() const { return m_aWorldCorners; }
    Vector2 GetCenter() const { return m_vCenter; }
    bool HasDragArea() const { return m_bHasDragArea; }
    int GetDragTouch() const { return m_iDragTouch; }
    bool GetCanScaleX() const { return m_bCanScaleX; }
    bool GetCanScaleY() const { return m_bCanScaleY; }
    bool GetCanScaleWidth() const { return m_bCanScaleWidth; }
    bool GetCanScaleHeight() const { return m_bCanScaleHeight; }
    // The colour handed to the shader at the last draw (alpha times master alpha).
    const float* GetDrawColour() const { return m_aDrawColour; }

protected:
    // The touch position in the parent's frame, in layout units.
    Vector2 MapTouchToParent(const Vector2& position) const;
    void ApplyBlendFlags();
    Vector2 GetLocalPositionRaw() const;

    bool m_bResizeToRegion = true;
    float m_aWorldCorners[8] = {};
    Vector2 m_vDragOffset;
    int32_t m_iDragTouch = -1;
    float m_aDragArea[8] = {};
    bool m_bHasDragArea = false;
    Vector2 m_vCenter;
    bool m_bCanScaleX = true;
    bool m_bCanScaleY = true;
    bool m_bCanScaleWidth = true;
    bool m_bCanScaleHeight = true;
    float m_aDrawColour[4] = {};
};
