// A button with a text label whose colour and text follow the button's state.
#pragma once

#include "gui/GUIButton.h"

// Pairs a button image with one label, both driven by looks of type GUIButtonLabelLook that
// NewLook supplies.
class GUIButtonText : public GUIButton {
public:
    ~GUIButtonText() override;

    static GUIButtonText* Cast(GUIObject* object);

    const char* GetTypeName() const override { return "GUIButtonText"; }
    int GetType() const override { return kGUITypeButtonText; }
    void OnSpawned() override;
    void SetSizeAndCenter(const Vector2* center, float width, float height, bool canScaleWidth,
                          bool canScaleHeight) override;
    void ApplyStateLook(int state) override;

    void SetStateLook(int state, DataTexture* texture, int region, bool resizeToRegion, const float* colour,
                      const float* textColour, const char* text);
    // Gives null before spawning and after the label has been destroyed, so test the result.
    // Inside the class, prefer this to m_pLabel, which may still point to a label that is gone.
    GUIText* GetLabel() const { return Live(m_pLabel); }

protected:
    GUIButtonStateLook* NewLook() const override { return new GUIButtonLabelLook(); }

private:
    GUIText* m_pLabel = nullptr;
};
