// A ring or arc of equal segments with gaps between them, of which the
// first n from the arc's start are drawn: a round gauge.
#pragma once

#include <vector>

#include "gui/GUIOwnedShader.h"
#include "gui/GUIView.h"

class GUICircularBar : public GUIView {
public:
    GUICircularBar();

    static GUICircularBar* Cast(GUIObject* object);

    void UpdateTexCoords() override;
    void UpdateGeometry() override;
    const char* GetTypeName() const override { return "GUICircularBar"; }
    int GetType() const override { return kGUITypeCircularBar; }
    void OnSpawned() override { SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f); }
    void Draw() override;
    void LoadFromXML(TiXmlElement* element) override;

    virtual void SetSegmentShader(BEShader* shader, bool owns) { m_SegmentShader.Set(shader, owns); }
    virtual void CreateSegmentShader();

    void SetSegmentTexture(DataTexture* texture, int region);
    void SetSegmentColor(const float* colour);
    void SetRadius(float outer, float inner);
    void SetArc(float start, float length);
    void SetGapRatio(float ratio);
    void SetClockwise(bool on);
    void SetSegmentMaxCount(int places) { m_iPlaces = places; }
    void SetSegmentCount(int count);
    void SetBarCoef(float coef);
    int GetSegmentCount() const { return m_iLit; }
    int GetBuiltVertexCount() const { return static_cast<int>(m_Vertices.size() / 2); }
    const float* GetSegmentVertices() const { return m_Vertices.data(); }

private:
    void MarkShapeDirty() { MarkDirty(kGUIFlagGeometryDirty | kGUIFlagTextureDirty, false); }

    float m_fOuterRadius = 0.0f;
    float m_fInnerRadius = 0.0f;
    int32_t m_iPlaces = 0;
    int32_t m_iLit = 0;
    float m_aSegmentColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    DataTexture* m_pSegmentTexture = nullptr;   // not owned
    int32_t m_iRegion = -1;
    GUIOwnedShader m_SegmentShader;
    std::vector<float> m_Vertices;       // 6 points per place, world positions
    std::vector<float> m_TexCoords;      // 12 floats per place
    bool m_bBuilt = false;               // segments were laid out by the last rebuild
    bool m_bClockwise = true;
    float m_fArcStart = 0.0f;            // degrees clockwise from straight up
    float m_fArcLength = 360.0f;
    float m_fGapRatio = 0.0f;
    float m_aDrawColour[4] = {};
};
