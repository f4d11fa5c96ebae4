// A horizontal slider in three layers: the view's own image as the back, a
// middle image cut at the value (the filled track) and a front image over
// both. A touch on it sets the value from its x position while it moves.
#pragma once

#include "gui/GUIOwnedShader.h"
#include "gui/GUIView.h"

class GUISlider : public GUIView {
public:
    GUISlider();

    static GUISlider* Cast(GUIObject* object);

    void CreateDefaultShader() override;
    void UpdateTexCoords() override;
    void UpdateGeometry() override;
    const char* GetTypeName() const override { return "GUISlider"; }
    int GetType() const override { return kGUITypeSlider; }
    void OnSpawned() override { SetCanCollide(true); }
    void Draw() override;
    void HandleTouch(const GUITouchRecord& record) override;
    void LoadFromXML(TiXmlElement* element) override;

    virtual void OnValueChanged() { PostEvent(kGUIEventSliderMoved); }

    float GetValue() const { return m_fValue; }
    void SetMiddleTexture(DataTexture* texture, int region);
    void SetFrontTexture(DataTexture* texture, int region);
    const float* GetMiddleCorners() const { return m_aMiddleCorners; }

private:
    void SetValueFromPosition(float x);

    float m_aMiddleCorners[8] = {};
    float m_aTrackLeft[2] = {};
    float m_aTrackRight[2] = {};
    float m_aMiddleTexCoords[8] = {};
    int32_t m_iMiddleRegion = -1;
    DataTexture* m_pMiddleTexture = nullptr;   // not owned
    float m_aFrontCorners[8] = {};
    float m_aFrontTexCoords[8] = {};
    int32_t m_iFrontRegion = -1;
    DataTexture* m_pFrontTexture = nullptr;    // not owned
    GUIOwnedShader m_MiddleShader;
    GUIOwnedShader m_FrontShader;
    float m_fValue = 1.0f;
    int32_t m_iDraggingTouch = -1;
    float m_aLayerColour[4] = {};
};
