// GUIButtonText: the label child and its part of each look.
#include "gui/GUIButtonText.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIText.h"

// Adds a label child to the plain button. The base class handles the image of each state, and this
// class then puts the text and text colour of the same look on the label. Resizing the button
// resizes the label with it, while a label that is gone is passed over.
GUIButtonText::~GUIButtonText()
{
    DestroyChild(m_pLabel);
}

GUIButtonText* GUIButtonText::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeButtonText) {
        DebugLog("GUIButtonText: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUIButtonText*>(object);
}

void GUIButtonText::OnSpawned()
{
    MakeLooks();
    GUIButton::OnSpawned();
    if (m_pLabel == nullptr)
        m_pLabel = SpawnLabel();
}

void GUIButtonText::SetSizeAndCenter(const Vector2* center, float width, float height, bool canScaleWidth,
                                     bool canScaleHeight)
{
    GUIView::SetSizeAndCenter(center, width, height, canScaleWidth, canScaleHeight);
    if (GUIText* label = GetLabel())
        label->SetSizeEx(width, height, canScaleWidth, canScaleHeight);
}

void GUIButtonText::ApplyStateLook(int state)
{
    GUIButton::ApplyStateLook(state);
    // The base call above has already dressed the image, so a look without label fields still
    // shows its picture and only the label stays unchanged.
    if (const auto* look = dynamic_cast<const GUIButtonLabelLook*>(GetLook(state)))
        ApplyLabelLook(GetLabel(), *look, true);
}

void GUIButtonText::SetStateLook(int state, DataTexture* texture, int region, bool resizeToRegion,
                                 const float* colour, const float* textColour, const char* text)
{
    GUIButton::SetStateLook(state, texture, region, resizeToRegion, colour);
    // A label look has no second image, hence the null part arguments and region -1.
    SetPartLook(state, textColour, text, nullptr, -1, nullptr, nullptr);
}
