// A view that draws, under its own image, a nine-part frame stretched from
// one texture region: corners keep their size, edges stretch along their
// edge and the middle both ways. Windows and panels are frame views.
#pragma once

#include "gui/GUIReaders.h"
#include "gui/GUIStretchParts.h"
#include "gui/GUIView.h"

class GUIFrameView : public GUIView {
public:
    GUIFrameView();

    static GUIFrameView* Cast(GUIObject* object);

    void UpdateTexCoords() override;
    void UpdateGeometry() override;
    void GetBounds(Vector2& min, Vector2& max, bool withChildren) const override;
    const char* GetTypeName() const override { return "GUIFrameView"; }
    int GetType() const override { return kGUITypeFrameView; }
    void OnSpawned() override;
    void Draw() override;
    void LoadFromXML(TiXmlElement* element) override;
    bool IsPointInShape(const Vector2& point) const override;

    virtual void SetFrameSize(float width, float height);
    virtual void SetFrameSizeEx(float width, float height, bool canScaleWidth, bool canScaleHeight);
    // A null center keeps the current one.
    virtual void SetFrameSizeAndCenter(const Vector2* center, float width, float height, bool canScaleWidth,
                                       bool canScaleHeight);
    virtual void SetFrameShader(BEShader* shader, bool owns) { m_Frame.SetShader(shader, owns); }
    virtual void CreateFrameShader() { m_Frame.CreateShader(); }

    void SetFrameColor(float r, float g, float b, float a);
    void SetFrameColor(const float* colour) { m_Frame.SetColour(colour); }
    void SetFrameTexture(DataTexture* texture, int region);
    void SetFrameCornerSize(float width, float height) { m_vCornerSize = Vector2{width, height}; }
    Vector2 GetFrameCornerSize() const { return m_vCornerSize; }
    void SetPartHidden(int part, bool hidden);
    const float* GetFrameVertices() const { return m_Frame.vertices; }
    const float* GetFrameTexCoords() const { return m_Frame.texCoords; }
    const float* GetFrameColor() const { return m_Frame.colour; }
    DataTexture* GetFrameTexture() const { return m_Frame.texture; }
    int GetFrameRegion() const { return m_Frame.region; }
    BEShader* GetFrameShader() const { return m_Frame.GetShader(); }

private:
    GUIStretchParts<kNineSliceVertices> m_Frame;
    Vector2 m_vCornerSize{32.0f, 32.0f};
    bool m_abHiddenParts[kNineSliceParts] = {};
};
