// The widget builders of the style template: each dresses a GUI object the
// caller spawned with the template's values at that moment.
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"

namespace {
// The GUI button state of each look, in the template's order.
constexpr int kLookState[kHudLookCount] = {kButtonNormal, kButtonDown, kButtonDisabled, kButtonOff};

// The inset holds on both sides: a text button's label starts this far in from the left edge, and
// its widest extent leaves as much free at the right.
constexpr float kTextButtonLabelInset = 4.0f;
constexpr float kTextButtonAutoScaleLimit = 0.1f;
constexpr float kBarButtonLabelInset = 27.0f;   // the label stops short of the bar's right end
constexpr float kBarButtonAutoScaleLimit = 0.4f;
// A cut label gets this very wide limit so that the text object's own maximum width never comes
// into play; SetBarButtonText does the fitting instead.
constexpr float kBarButtonCutWidth = 10000.0f;
constexpr float kBarButtonCutCharSize = 0.65f;
constexpr float kTitleInset = 28.0f;
constexpr float kTitleCharSize = 0.8f;
constexpr float kLabelAutoScaleLimit = 0.3f;
constexpr size_t kFitBufferSize = 512;

// Null when there is no resource manager, so a widget can still be built without its textures.
DataTexture* Set(int index)
{
    return g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(index) : nullptr;
}

// Takes an object the caller has already cast, since it follows the pointer unchecked. Each
// builder runs it before setting sizes and positions.
void DressCommon(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor)
{
    object->SetParent(parent);
    object->SetHorzAnchor(horzAnchor);
    object->SetVertAnchor(vertAnchor);
}

// The name serves as the widget's ID and switches its tooltip on. A widget built with a null name
// gets neither, which is how the window frame builds its plain backgrounds.
void Finish(GUIObject* object, const char* name)
{
    if (g_pHudResourceManager != nullptr)
        object->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    if (name != nullptr) {
        object->SetID(name);
        object->SetHasToolTip(true);
    }
}

// The toolkit's checked cast: null for null, null (logged) for another class.
template <typename T> T* As(GUIObject* object)
{
    return T::Cast(object);
}

// The text is left-justified and centred vertically, so the position a builder sets afterwards is
// the middle of the label's left edge. Only the starting colour is set here; the colours of the
// other button states go through SetStateLook.
void DressLabel(GUIText* label, const char* text, const Vector2& charSize, const HudColour& colour)
{
    label->SetFontTexture(Set(kHudSetFont));
    label->SetText(text);
    label->SetCharSize(charSize.x, charSize.y);
    label->SetTextColor(colour.Data());
    label->SetHorzJustify(kTextLeft);
    label->SetVertJustify(kTextVertCenter);
}
} // namespace

GUIFrameView* HudTemplates::CreateFrameView(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                            const char* name, float x, float y, float width, float height)
{
    // The cast comes before any setter, so a wrong object comes back to the caller untouched. The
    // other builders open the same way.
    auto* frame = As<GUIFrameView>(object);
    if (frame == nullptr)
        return nullptr;
    DressCommon(frame, parent, horzAnchor, vertAnchor);
    frame->SetFrameSize(width, height);
    frame->SetPositionXY(x, y);
    frame->SetFrameColor(m_vFrameColour.Data());
    frame->SetFrameCornerSize(m_vFrameCornerSize.x, m_vFrameCornerSize.y);
    frame->SetFrameTexture(Set(m_iFrameResourceSet), m_iFrameImage);
    Finish(frame, name);
    return frame;
}

// Shared body of the two icon button builders, which differ only in withDown. All four looks draw
// icon and back from the same resource set, so image numbers for both must belong to it.
GUIButtonIcon* HudTemplates::DressIconButton(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                             const char* name, float x, float y, bool withDown)
{
    auto* button = As<GUIButtonIcon>(object);
    if (button == nullptr)
        return nullptr;
    DressCommon(button, parent, horzAnchor, vertAnchor);
    button->SetSize(m_vIconButtonSize.x, m_vIconButtonSize.y);
    button->SetPositionXY(x, y);
    DataTexture* sheet = Set(m_iIconButtonResourceSet);
    for (int look = 0; look < kHudLookCount; ++look) {
        // Skipping the Down look leaves whatever the button already held for that state; nothing
        // is cleared or copied from Normal.
        if (look == kLookDown && !withDown)
            continue;
        // The back colour goes in twice: first as the label colour of this state, then as the tint
        // of the back image. Changing a body colour in the template therefore changes the label
        // too.
        button->SetStateLook(kLookState[look], sheet, m_aIconImage[look], false, m_aIconColour[look].Data(),
                             m_aBackColour[look].Data(), nullptr, sheet, m_aBackImage[look], false,
                             m_aBackColour[look].Data());
    }
    Finish(button, name);
    return button;
}

GUIButtonIcon* HudTemplates::CreateIconButton(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                              const char* name, float x, float y)
{
    return DressIconButton(object, parent, horzAnchor, vertAnchor, name, x, y, true);
}

GUIButtonIcon* HudTemplates::CreateIconButtonNoDownState(GUIObject* object, GUIObject* parent, int horzAnchor,
                                                         int vertAnchor, const char* name, float x, float y)
{
    return DressIconButton(object, parent, horzAnchor, vertAnchor, name, x, y, false);
}

GUIButtonIcon* HudTemplates::CreateToggleButton(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                                const char* name, float x, float y)
{
    // Checked ahead of the preset so that a wrong object leaves the template unchanged as well. It
    // also guarantees that CreateIconButton returns a button here, which is why its result is used
    // without a test.
    if (As<GUIButtonIcon>(object) == nullptr)
        return nullptr;
    // The preset is written into the shared template and stays there after the return, so icon
    // buttons built next without a Reset start from the toggle look.
    SetToggleButtonStyle();
    GUIButtonIcon* button = CreateIconButton(object, parent, horzAnchor, vertAnchor, name, x, y);
    button->SetCanToggle(true);
    return button;
}

GUIButtonFrame* HudTemplates::CreateTextButton(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                               const char* label, const char* name, float x, float y)
{
    auto* button = As<GUIButtonFrame>(object);
    if (button == nullptr)
        return nullptr;
    const float width = m_vTextButtonSize.x;
    const float height = m_vTextButtonSize.y;
    DressCommon(button, parent, horzAnchor, vertAnchor);
    button->SetSize(width, height);
    button->SetPositionXY(x, y);
    // The background is an object of its own inside the button and does not get its size from the
    // call on the button above, so it is given the same width and height here.
    if (GUIFrameView* frame = button->GetFrame()) {
        frame->SetFrameCornerSize(m_vTextButtonCornerSize.x, m_vTextButtonCornerSize.y);
        frame->SetSize(width, height);
        frame->SetFrameSize(width, height);
    }
    static constexpr float kClear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    DataTexture* sheet = Set(m_iTextButtonResourceSet);
    // A text button has no icon: each look passes a null texture, image -1 and a fully clear
    // colour for it, and puts the template's frame image and tint in the back slot.
    for (int look = 0; look < kHudLookCount; ++look)
        button->SetStateLook(kLookState[look], nullptr, -1, false, kClear, m_aTextButtonTextColour[look].Data(),
                             nullptr, sheet, m_aTextButtonFrameImage[look], m_aTextButtonFrameColour[look].Data());
    // With a null label the button's text object is left as it is: font, size and position are not
    // set either, so a caller who adds text later has to dress it.
    if (label != nullptr)
        if (GUIText* text = button->GetLabel()) {
            DressLabel(text, label, m_vTextButtonTextScale, m_aTextButtonTextColour[kLookNormal]);
            // The offset counts from the button's middle. For a button 80 wide the label starts at
            // -36 and may be 72 wide, which leaves 4 units at each end.
            text->SetPositionXY(-width / 2.0f + kTextButtonLabelInset, 0.0f);
            text->SetMaxWidth(width - 2.0f * kTextButtonLabelInset, true);
            // Text wider than that limit is shrunk to fit, with this constant as the lower bound
            // handed to the scaling.
            text->SetAutoScale(true, kTextButtonAutoScaleLimit);
            text->SetPremultipliedAlpha(true);
        }
    Finish(button, name);
    return button;
}

GUIBarView* HudTemplates::CreateBarView(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                        const char* name, float x, float y, float width, float height)
{
    auto* bar = As<GUIBarView>(object);
    if (bar == nullptr)
        return nullptr;
    DressCommon(bar, parent, horzAnchor, vertAnchor);
    bar->SetBarSize(width, height);
    bar->SetPositionXY(x, y);
    bar->SetBarColor(m_vBarViewColour.Data());
    bar->SetBarWidths(m_vBarViewEndWidths.x, m_vBarViewEndWidths.y);
    bar->SetBarTexture(Set(m_iBarViewResourceSet), m_iBarViewImage);
    Finish(bar, name);
    return bar;
}

GUIButtonBar* HudTemplates::CreateBarButton(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                            const char* label, const char* name, bool cut, float x, float y)
{
    auto* button = As<GUIButtonBar>(object);
    if (button == nullptr)
        return nullptr;
    const float width = m_vBarButtonSize.x;
    const float height = m_vBarButtonSize.y;
    DressCommon(button, parent, horzAnchor, vertAnchor);
    button->SetSize(width, height);
    button->SetPositionXY(x, y);
    // Toggling is only ever switched on here. A button that could already toggle keeps doing so
    // when the template's flag is false.
    if (m_bBarButtonToggle)
        button->SetCanToggle(true);
    if (GUIBarView* bar = button->GetBar()) {
        // The bar must have its size before the label is handled below, because a cut label is
        // fitted against the width read back from the bar.
        bar->SetBarWidths(m_vBarButtonEndWidths.x, m_vBarButtonEndWidths.y);
        bar->SetSize(width, height);
        bar->SetBarSize(width, height);
    }
    static constexpr float kClear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    DataTexture* sheet = Set(m_iBarButtonResourceSet);
    for (int look = 0; look < kHudLookCount; ++look)
        button->SetStateLook(kLookState[look], nullptr, -1, false, kClear, m_aBarButtonTextColour[look].Data(),
                             nullptr, sheet, m_aBarButtonImage[look], m_aBarButtonBarColour[look].Data());
    if (label != nullptr)
        if (GUIText* text = button->GetLabel()) {
            DressLabel(text, label, m_vBarButtonTextScale, m_aBarButtonTextColour[kLookNormal]);
            // Anchored to the button's left edge, unlike a text button's label, so the 4 units are
            // a plain distance from that edge and do not depend on the width.
            text->SetHorzAnchor(kAnchorLeft);
            text->SetPositionXY(4.0f, 0.0f);
            // Two ways to handle a long label: cut keeps one character size and fits the string
            // itself through SetBarButtonText, while the other branch keeps the string and lets
            // the text shrink.
            if (cut) {
                text->SetMaxWidth(kBarButtonCutWidth, true);
                text->SetAutoScale(false, -1.0f);
                SetBarButtonText(button, label);
            } else {
                // A button 150 wide allows 123 units of text; starting at 4, the label ends at 127
                // at the latest and leaves 23 free before the right end.
                text->SetMaxWidth(width - kBarButtonLabelInset, true);
                text->SetAutoScale(true, kBarButtonAutoScaleLimit);
            }
        }
    Finish(button, name);
    return button;
}

// Takes only its size from the template, from the icon button fields; images and tint are fixed
// here. Only the Normal and Off looks are set, the two a toggle rests in, so Down and Disabled
// keep what the object had.
GUIButtonTarnelDraw* HudTemplates::CreateTabButton(GUIObject* object, GUIObject* parent, int horzAnchor,
                                                   int vertAnchor, const GameIcon* imageList, const char* name,
                                                   float x, float y)
{
    auto* button = As<GUIButtonTarnelDraw>(object);
    if (button == nullptr)
        return nullptr;
    DressCommon(button, parent, horzAnchor, vertAnchor);
    button->SetSize(m_vIconButtonSize.x, m_vIconButtonSize.y);
    button->SetPositionXY(x, y);
    static constexpr float kTabColour[4] = {0.55f, 0.5f, 0.45f, 1.0f};
    button->SetStateLook(kButtonNormal, Set(kHudSetUI), 15, false, kTabColour);
    button->SetStateLook(kButtonOff, Set(kHudSetUI), 11, false, kTabColour);
    button->SetCanToggle(true);
    button->SetImageList(imageList, true);
    button->SetLayoutStyle(1);
    Finish(button, name);
    return button;
}

// Also usable on its own to change the text of a finished bar button. It fits at the fixed cut
// character size and not at the template's text scale, so it suits buttons built with cut set.
// Null text empties the label; null or another class does nothing.
void HudTemplates::SetBarButtonText(GUIObject* object, const char* text)
{
    auto* button = As<GUIButtonBar>(object);
    GUIText* label = button != nullptr ? button->GetLabel() : nullptr;
    if (label == nullptr)
        return;
    // The fitting works on a private, writable copy, so the caller's string is never altered. Text
    // beyond 511 bytes is dropped.
    char fitted[kFitBufferSize];
    std::snprintf(fitted, sizeof fitted, "%s", text != nullptr ? text : "");
    label->SetText(fitted);
    // The bar's width is preferred because the bar is what the text is drawn on; the button's own
    // width stands in when it has no bar.
    const float width = button->GetBar() != nullptr ? button->GetBar()->GetWidth() : button->GetWidth();
    FitTextToWidth(fitted, sizeof fitted, label, width - kBarButtonLabelInset, kBarButtonCutCharSize,
                   kBarButtonCutCharSize);
}

void HudTemplates::CreateLabelWithValue(GUIText* out[2], int layer, GUIObject* parent, const char* label, float x,
                                        float y, float rowWidth, float charSize)
{
    // Both entries are cleared first, so the caller can tell how far the work got: both null, the
    // label alone, or both texts.
    out[0] = out[1] = nullptr;
    if (g_pEngine == nullptr)
        return;
    GUIText* name = GUIText::Cast(g_pEngine->SpawnGUIText(layer));
    if (name == nullptr)
        return;
    out[0] = name;
    name->SetParent(parent);
    name->SetPositionXY(x, y);
    name->SetHorzAnchor(kAnchorLeft);
    name->SetVertAnchor(kAnchorTop);
    name->SetCharSize(charSize, charSize);
    name->SetTextColorRGBA(0.95f, 0.9f, 0.85f, 1.0f);
    name->SetFontTexture(Set(kHudSetFont));
    name->SetHorzJustify(kTextLeft);
    name->SetVertJustify(kTextVertCenter);
    name->SetPremultipliedAlpha(true);
    name->SetText(label);
    GUIText* value = GUIText::Cast(g_pEngine->SpawnGUIText(layer));
    if (value == nullptr)
        return;
    out[1] = value;
    // The value hangs from the label's right edge, 2 units beyond it, so it follows the label when
    // that moves or its text changes length.
    value->SetParent(name);
    value->SetPositionXY(2.0f, 0.0f);
    value->SetHorzAnchor(kAnchorRight);
    value->SetVertAnchor(kAnchorVertCenter);
    value->SetCharSize(charSize, charSize);
    value->SetTextColor(kFigureOnBody.Data());
    value->SetFontTexture(Set(kHudSetFont));
    value->SetHorzJustify(kTextLeft);
    value->SetVertJustify(kTextVertCenter);
    value->SetPremultipliedAlpha(true);
    // The bounds are needed now and not at the next update, so the label's transform is worked out
    // at once, after its font, size and text are set.
    name->Invalidate(true);
    name->UpdateTransform();
    Vector2 min;
    Vector2 max;
    name->GetBounds(min, max, false);
    // A label without extent, such as one with no text, counts as zero wide and leaves the whole
    // row to the value.
    const float labelWidth = max.x > min.x ? max.x - min.x : 0.0f;
    // Bounds are in screen units and rowWidth is in GUI units, hence the division. A label
    // measuring 90 at scale 1.5 takes 60 units, which in a row of 200 leaves 140 for the value.
    value->SetMaxWidth(rowWidth - labelWidth / HudGUIScale(), true);
    value->SetAutoScale(true, kLabelAutoScaleLimit);
    // The label was placed at once only to be measured, against its parent's
    // bounds as they stood; it is placed again at the next update, against the
    // parent's bounds as they are then.
    name->Invalidate(false);
}

// A window 200 wide leaves 172 units for its title. The resize methods do not call this, so a
// title is fitted again only when the caller passes the new width. The character size equals the
// one CreateWindowFrame gives the title text.
void HudTemplates::FitTitleText(const char* text, GUIObject* textObject, float windowWidth)
{
    GUIText* title = GUIText::Cast(textObject);
    if (title == nullptr)
        return;
    char fitted[kFitBufferSize];
    std::snprintf(fitted, sizeof fitted, "%s", text != nullptr ? text : "");
    title->SetText(fitted);
    FitTextToWidth(fitted, sizeof fitted, title, windowWidth - kTitleInset, kTitleCharSize, kTitleCharSize);
}
