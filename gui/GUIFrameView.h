// A view that draws, under its own image, a nine-part frame stretched from
// one texture region: corners keep their size, edges stretch along their
// edge and the middle both ways. Windows and panels are frame views.
#pragma once

#include "gui/GUIReaders.h"
#include "gui/GUIView.h"

class BEShader;

class GUIFrameView : public GUIView {
public:
    GUIFrameView();
    ~GUIFrameView() override;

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
    virtual void SetFrameShader(BEShader* shader, bool owns);
    virtual void CreateFrameShader();

    void SetFrameColor(float r, float g, float b, float a);
    void SetFrameColor(const float* colour);
    void SetFrameTexture(DataTexture* texture, int region);
    void SetFrameCornerSize(float width, float height) { m_vCornerSize = Vector2{width, height}; }
    void SetPartHidden(int part, bool hidden);
    const float* GetFrameVertices() const { return m_aFrameVertices; }
    const float* GetFrameTexCoords() const { return m_aFrameTexCoords; }
    const float* GetFrameColor() const { return m_aFrameColour; }
    BEShader* GetFrameShader() const { return m_pFrameShader; }

private:
    float m_aFrameColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    DataTexture* m_pFrameTexture = nullptr;    // not owned
    int32_t m_iFrameRegion = -1;
    Vector2 m_vCornerSize{32.0f, 32.0f};
    BEShader* m_pFrameShader = nullptr;
    bool m_bOwnsFrameShader = true;
    float m_aFrameVertices[kNineSliceVertices * 2] = {};
    float m_aFrameTexCoords[kNineSliceVertices * 2] = {};
    float m_fFrameWidth = 0.0f;
    float m_fFrameHeight = 0.0f;
    Vector2 m_vFrameCenter;
    bool m_bFrameCanScaleWidth = true;
    bool m_bFrameCanScaleHeight = true;
    bool m_bHasFrameSize = false;
    bool m_abHiddenParts[kNineSliceParts] = {};
    float m_aFrameDrawColour[4] = {};
};
