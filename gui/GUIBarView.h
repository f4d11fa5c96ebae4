// A view that draws, under its own image, a horizontal bar stretched from
// one texture region in three parts: two ends that keep their width and a
// middle that takes the rest. The one-row counterpart of the frame view.
#pragma once

#include "gui/GUIStretchParts.h"
#include "gui/GUIView.h"

constexpr int kBarVertices = 18;   // 3 parts x 2 triangles x 3 vertices

class GUIBarView : public GUIView {
public:
    GUIBarView();

    static GUIBarView* Cast(GUIObject* object);

    void UpdateTexCoords() override;
    void UpdateGeometry() override;
    void GetBounds(Vector2& min, Vector2& max, bool withChildren) const override;
    const char* GetTypeName() const override { return "GUIBarView"; }
    int GetType() const override { return kGUITypeBarView; }
    void OnSpawned() override;
    void Draw() override;
    void LoadFromXML(TiXmlElement* element) override;
    bool IsPointInShape(const Vector2& point) const override;

    virtual void SetBarSize(float width, float height);
    virtual void SetBarSizeEx(float width, float height, bool canScaleWidth, bool canScaleHeight);
    virtual void SetBarSizeAndCenter(const Vector2* center, float width, float height, bool canScaleWidth,
                                     bool canScaleHeight);
    virtual void SetBarShader(BEShader* shader, bool owns) { m_Bar.SetShader(shader, owns); }
    virtual void CreateBarShader() { m_Bar.CreateShader(); }

    void SetBarColor(const float* colour) { m_Bar.SetColour(colour); }
    void SetBarTexture(DataTexture* texture, int region);
    void SetBarWidths(float left, float right);
    const float* GetBarVertices() const { return m_Bar.vertices; }
    const float* GetBarTexCoords() const { return m_Bar.texCoords; }
    const float* GetBarColor() const { return m_Bar.colour; }

private:
    GUIStretchParts<kBarVertices> m_Bar;
    float m_fLeftWidth = 0.0f;
    float m_fRightWidth = 0.0f;
};
