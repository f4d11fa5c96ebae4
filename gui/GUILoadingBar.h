// A horizontal bar filled to a fraction of the view's width, drawn from one
// texture in three parts: left cap, stretched middle, right cap.
#pragma once

#include "gui/GUIOwnedShader.h"
#include "gui/GUIView.h"

class GUILoadingBar : public GUIView {
public:
    GUILoadingBar();

    static GUILoadingBar* Cast(GUIObject* object);

    void UpdateTexCoords() override;
    void UpdateGeometry() override;
    const char* GetTypeName() const override { return "GUILoadingBar"; }
    int GetType() const override { return kGUITypeLoadingBar; }
    void OnSpawned() override { SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f); }
    void Draw() override;
    void LoadFromXML(TiXmlElement* element) override;

    virtual void SetSegmentShader(BEShader* shader, bool owns) { m_SegmentShader.Set(shader, owns); }
    virtual void CreateSegmentShader();

    void SetSegmentTexture(DataTexture* texture, int left, int middle, int right);
    void SetSegmentColor(const float* colour);
    void SetBarCoef(float value);
    float GetBarCoef() const { return m_fBarCoef; }
    const float* GetSegmentColor() const { return m_aSegmentColour; }
    const float* GetBarVertices() const { return m_aVertices; }

private:
    bool IsReady() const;

    float m_aSegmentColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    DataTexture* m_pSegmentTexture = nullptr;   // not owned
    int32_t m_aRegions[3] = {-1, -1, -1};       // left, middle, right
    GUIOwnedShader m_SegmentShader;
    float m_fBarCoef = 0.0f;
    float m_aVertices[24] = {};
    float m_aBarTexCoords[24] = {};
    float m_aDrawColour[4] = {};
};
