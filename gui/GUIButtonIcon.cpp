// GUIButtonIcon: the icon and label children, the back image, and the
// shader handed on to the icon.
#include "gui/GUIButtonIcon.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIText.h"

// Draws a button in three layers: its own image as the back, with an icon and a label as child
// views. Spawning makes the looks and both children; from then on a state change reads one look
// and dresses back, icon and label from it. Shader changes are handed on to the icon, size changes
// to the label. Both are reached through getters that give null when the child is absent, and the
// step is then skipped.
GUIButtonIcon::~GUIButtonIcon()
{
    DestroyChild(m_pIcon);
    DestroyChild(m_pLabel);
}

GUIButtonIcon* GUIButtonIcon::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeButtonIcon) {
        DebugLog("GUIButtonIcon: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUIButtonIcon*>(object);
}

void GUIButtonIcon::OnSpawned()
{
    MakeLooks();
    GUIButton::OnSpawned();
    // The back image shows only once a look gives it a colour.
    SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    // Tests the stored pointer, so spawning again keeps the first icon and adds no second one.
    if (m_pIcon == nullptr)
        m_pIcon = static_cast<GUIView*>(SpawnCentredChild(kGUITypeView));
    if (m_pLabel == nullptr)
        m_pLabel = SpawnLabel();
}

void GUIButtonIcon::SetAlpha(float alpha)
{
    SetLooksAlpha(alpha, true, GetIcon(), GetLabel());
}

void GUIButtonIcon::SetShader(BEShader* shader, bool owned)
{
    GUIButton::SetShader(shader, owned);
    // The icon borrows the shader: passing false leaves any ownership with the button alone.
    if (GUIView* icon = GetIcon())
        icon->SetShader(shader, false);
}

void GUIButtonIcon::CreateDefaultShader()
{
    GUIButton::CreateDefaultShader();
    if (GUIView* icon = GetIcon())
        icon->CreateDefaultShader();
}

void GUIButtonIcon::SetSizeAndCenter(const Vector2* center, float width, float height, bool canScaleWidth,
                                     bool canScaleHeight)
{
    GUIView::SetSizeAndCenter(center, width, height, canScaleWidth, canScaleHeight);
    if (GUIText* label = GetLabel())
        label->SetSizeEx(width, height, canScaleWidth, canScaleHeight);
}

void GUIButtonIcon::ApplyStateLook(int state)
{
    // The base version is not called, because here the look's first fields dress the icon and the
    // part fields dress the button itself. A missing or plainer look casts to null and changes
    // nothing.
    const auto* look = dynamic_cast<const GUIButtonPartLook*>(GetLook(state));
    if (look == nullptr)
        return;
    ApplyTexture(this, look->partTexture, look->partRegion, look->partResizeToRegion, false);
    if (look->hasPartColour)
        SetColour(look->partColour);
    ApplyIconLook(state, GetIcon(), GetLabel(), *look, false, "GUIButtonIcon");
}

void GUIButtonIcon::SetStateLook(int state, DataTexture* texture, int region, bool resizeToRegion,
                                 const float* colour, const float* textColour, const char* text,
                                 DataTexture* backTexture, int backRegion, bool backResizeToRegion,
                                 const float* backColour)
{
    GUIButton::SetStateLook(state, texture, region, resizeToRegion, colour);
    // The resize flag goes by address, so unlike a null argument it is overwritten on each call.
    SetPartLook(state, textColour, text, backTexture, backRegion, &backResizeToRegion, backColour);
}
