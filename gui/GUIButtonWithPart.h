// What the bar button and the framed button share: an icon and a label over
// a bar view or a frame view (the part), all following the button's state.
// Part is GUIBarView or GUIFrameView; the overloads below name its setters.
#pragma once

#include "gui/GUIBarView.h"
#include "gui/GUIButton.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"

// Lets one template serve two kinds of backdrop whose setters have different names. The overloads
// pick the right setter from the pointer type at compile time, so another kind of part needs its
// own set of three. The template spawns part, icon and label, passes size changes to part and
// label, and dresses all three from a single look when the state changes.
inline void GUIPartSetSize(GUIBarView* part, float w, float h, bool sw, bool sh) { part->SetBarSizeEx(w, h, sw, sh); }
inline void GUIPartSetSize(GUIFrameView* part, float w, float h, bool sw, bool sh) { part->SetFrameSizeEx(w, h, sw, sh); }
inline void GUIPartSetColour(GUIBarView* part, const float* colour) { part->SetBarColor(colour); }
inline void GUIPartSetColour(GUIFrameView* part, const float* colour) { part->SetFrameColor(colour); }
inline void GUIPartSetTexture(GUIBarView* part, DataTexture* texture, int region) { part->SetBarTexture(texture, region); }
inline void GUIPartSetTexture(GUIFrameView* part, DataTexture* texture, int region)
{
    part->SetFrameTexture(texture, region);
}

template <typename Part> class GUIButtonWithPart : public GUIButton {
public:
    // The type number must name the same class as Part, because the spawned child is cast to Part
    // without a check. The name is kept as a bare pointer and must outlive the button; a string
    // literal does.
    GUIButtonWithPart(int partType, const char* className) : m_iPartType(partType), m_pClassName(className) {}
    ~GUIButtonWithPart() override
    {
        DestroyChild(m_pPart);
        DestroyChild(m_pIcon);
        DestroyChild(m_pLabel);
    }

    // Alpha is written into the stored looks, so a later state change does not bring the old value
    // back. Part colours are included only while the part lives.
    void SetAlpha(float alpha) override { SetLooksAlpha(alpha, GetPart() != nullptr, GetIcon(), GetLabel()); }
    void OnSpawned() override
    {
        MakeLooks();
        GUIButton::OnSpawned();
        // The button's own image starts fully transparent, leaving the part as the visible
        // backdrop.
        SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        if (m_pPart == nullptr)
            m_pPart = static_cast<Part*>(SpawnCentredChild(m_iPartType));
        if (m_pIcon == nullptr)
            m_pIcon = static_cast<GUIView*>(SpawnCentredChild(kGUITypeView));
        if (m_pLabel == nullptr)
            m_pLabel = SpawnLabel();
    }
    void SetSizeAndCenter(const Vector2* center, float width, float height, bool canScaleWidth,
                          bool canScaleHeight) override
    {
        GUIView::SetSizeAndCenter(center, width, height, canScaleWidth, canScaleHeight);
        if (Part* part = GetPart())
            GUIPartSetSize(part, width, height, canScaleWidth, canScaleHeight);
        if (GUIText* label = GetLabel())
            label->SetSizeEx(width, height, canScaleWidth, canScaleHeight);
    }
    void ApplyStateLook(int state) override
    {
        // Null when the state has no look or one without part fields; the views then keep their
        // present appearance.
        const auto* look = dynamic_cast<const GUIButtonPartLook*>(GetLook(state));
        if (look == nullptr)
            return;
        if (Part* part = GetPart()) {
            if (look->hasPartColour)
                GUIPartSetColour(part, look->partColour);
            // Needs both a texture and a region: region 0 is valid, while the default -1 keeps the
            // part's present texture even if a new one is given.
            if (look->partTexture != nullptr && look->partRegion >= 0)
                GUIPartSetTexture(part, look->partTexture, look->partRegion);
        }
        // Runs even when the part is gone, so icon and label still follow the state.
        ApplyIconLook(state, GetIcon(), GetLabel(), *look, true, m_pClassName);
    }

    // Null arguments leave a field of the look as it is.
    void SetStateLook(int state, DataTexture* texture, int region, bool resizeToRegion, const float* colour,
                      const float* textColour, const char* text, DataTexture* partTexture, int partRegion,
                      const float* partColour)
    {
        GUIButton::SetStateLook(state, texture, region, resizeToRegion, colour);
        // The null resize argument leaves that flag alone, as it concerns only a button's own back
        // image.
        SetPartLook(state, textColour, text, partTexture, partRegion, nullptr, partColour);
    }
    Part* GetPart() const { return Live(m_pPart); }
    GUIView* GetIcon() const { return Live(m_pIcon); }
    GUIText* GetLabel() const { return Live(m_pLabel); }

protected:
    GUIButtonStateLook* NewLook() const override { return new GUIButtonPartLook(); }

private:
    int m_iPartType;
    const char* m_pClassName;
    Part* m_pPart = nullptr;
    GUIView* m_pIcon = nullptr;
    GUIText* m_pLabel = nullptr;
};
