// A button showing an icon view and a label over its own back image; the
// icon, the label and the back image follow the button's state.
#pragma once

#include "gui/GUIButton.h"
#include "gui/GUIText.h"

// Keeps an icon and a label as child views and stores one part look per state for them and the
// back image. Callers fill the looks, and applying a state copies the matching one onto the views.
// The children exist only after OnSpawned.
class GUIButtonIcon : public GUIButton {
public:
    ~GUIButtonIcon() override;

    static GUIButtonIcon* Cast(GUIObject* object);

    void SetAlpha(float alpha) override;
    void SetShader(BEShader* shader, bool owned) override;
    void CreateDefaultShader() override;
    const char* GetTypeName() const override { return "GUIButtonIcon"; }
    int GetType() const override { return kGUITypeButtonIcon; }
    void OnSpawned() override;
    void SetSizeAndCenter(const Vector2* center, float width, float height, bool canScaleWidth,
                          bool canScaleHeight) override;
    void ApplyStateLook(int state) override;

    // Hides the five-argument version of GUIButton and is not virtual: a call through a GUIButton
    // pointer sets only the icon's fields.
    void SetStateLook(int state, DataTexture* texture, int region, bool resizeToRegion, const float* colour,
                      const float* textColour, const char* text, DataTexture* backTexture, int backRegion,
                      bool backResizeToRegion, const float* backColour);
    GUIView* GetIcon() const { return Live(m_pIcon); }
    GUIText* GetLabel() const { return Live(m_pLabel); }

protected:
    // Must stay a GUIButtonPartLook, since ApplyStateLook casts to that type and ignores anything
    // else.
    GUIButtonStateLook* NewLook() const override { return new GUIButtonPartLook(); }
    const char* GetPartTextureKey() const override { return "backTexture"; }
    const char* GetPartColourKey() const override { return "backColor"; }

private:
    GUIView* m_pIcon = nullptr;
    GUIText* m_pLabel = nullptr;
};
