// A view showing a viewport its screen opened, in its own size or fitted
// and centred in the view, whole or one preset region of it.
#pragma once

#include "gui/GUIView.h"

class GUISimpleMiniView : public GUIView {
public:
    static GUISimpleMiniView* Cast(GUIObject* object);

    const char* GetTypeName() const override { return "GUISimpleMiniView"; }
    int GetType() const override { return kGUITypeSimpleMiniView; }
    void Draw() override;

    void SetDrawView(int viewport) { m_iViewport = viewport; }
    int GetDrawView() const { return m_iViewport; }
    void SetRegion(int region) { m_iRegion = region; }
    void SetActive(bool on) { m_bActive = on; }
    void FitImage(bool fit, bool byHeight, float width, float height, float factor);
    void FitImageById(bool regionMode, bool byHeight, float width, float height);
    Vector2 GetFittedSize() const { return Vector2{m_fFittedWidth, m_fFittedHeight}; }
    Vector2 GetFitOffset() const { return Vector2{m_fOffsetX, m_fOffsetY}; }

private:
    bool m_bActive = false;
    int32_t m_iViewport = -1;
    int32_t m_iRegion = -1;
    bool m_bFit = false;
    bool m_bRegionMode = false;
    float m_fImageWidth = 0.0f;     // pixels
    float m_fImageHeight = 0.0f;
    float m_fFittedWidth = 0.0f;
    float m_fFittedHeight = 0.0f;
    float m_fOffsetX = 0.0f;
    float m_fOffsetY = 0.0f;
};
