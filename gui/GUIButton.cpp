// GUIButton: looks, the state machine over the touch notifications, enable
// and toggle, loading, and the helpers its labelled subclasses share.
#include "gui/GUIButton.h"

#include <tinyxml.h>

#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIReaders.h"
#include "gui/GUIText.h"

// The button owns its looks, one for each state, and frees them here.
GUIButton::~GUIButton()
{
    for (GUIButtonStateLook*& look : m_apLooks) {
        delete look;
        look = nullptr;
    }
}

// Only the plain button type passes. A subclass that reports its own type is refused, so it needs
// a cast of its own.
GUIButton* GUIButton::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeButton) {
        DebugLog("GUIButton: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUIButton*>(object);
}

// Returns the word's place in the table, so the table must keep the order of the state constants.
// The match is case sensitive, and a null or unknown word counts as Normal.
int GUIButton::StateOfWord(const char* word)
{
    static const char* const kWords[kButtonStateCount] = {"Normal", "Down", "Over", "Off", "Disabled"};
    for (int i = 0; i < kButtonStateCount; ++i)
        if (word != nullptr && std::strcmp(word, kWords[i]) == 0)
            return i;
    return kButtonNormal;
}

// Remembers that the shader was chosen from outside. ApplyTexture then stops asking for a rebuild
// when a look changes the texture.
void GUIButton::SetShader(BEShader* shader, bool owned)
{
    GUIView::SetShader(shader, owned);
    m_bCustomShader = true;
}

void GUIButton::CreateDefaultShader()
{
    m_bCustomShader = false;
    GUIView::CreateDefaultShader();
}

// Fills only the empty slots, so a repeated call keeps the looks already set and leaks none.
void GUIButton::MakeLooks()
{
    for (GUIButtonStateLook*& look : m_apLooks)
        if (look == nullptr)
            look = NewLook();
}

// Until the looks are made here, GetLook gives null, and setting or applying a look has no effect.
void GUIButton::OnSpawned()
{
    SetCanCollide(true);
    MakeLooks();
}

// A state out of range gives null just like a missing look, so callers need only one test.
GUIButtonStateLook* GUIButton::GetLook(int state) const
{
    return state >= 0 && state < kButtonStateCount ? m_apLooks[state] : nullptr;
}

// State machine ----------------------------------------------------------------------------

int GUIButton::GetRestingState() const
{
    // Only a toggle button that is switched off rests in Off. A toggle that is on shares Normal
    // with the ordinary button.
    if (m_bCanToggle && !m_bToggleState)
        return kButtonOff;
    return kButtonNormal;
}

// Applies the look even if the state is unchanged, which lets a caller refresh it. While the look
// is applied, m_iState still holds the former state.
void GUIButton::SetState(int state)
{
    ApplyStateLook(state);
    m_iState = state;
}

void GUIButton::OnFirstUpdate()
{
    // A disabled button is left alone here, so that it does not lose its Disabled look.
    if (IsEnabled())
        SetState(GetRestingState());
}

void GUIButton::OnTouchEnter()
{
    GUIView::OnTouchEnter();
    // A toggle button skips Over, so its on or off look stays visible while a touch enters.
    if (IsEnabled() && !m_bCanToggle)
        SetState(kButtonOver);
}

void GUIButton::OnTouchLeave()
{
    GUIView::OnTouchLeave();
    // Ends both Over and Down: a press dragged off the button returns to the resting look without
    // toggling.
    if (IsEnabled())
        SetState(GetRestingState());
}

void GUIButton::OnPressed()
{
    GUIView::OnPressed();
    if (IsEnabled())
        SetState(kButtonDown);
}

// An ordinary button goes back to Normal, and a toggle flips and shows its new resting look. From
// off, the toggle state becomes true and the look Normal. If the owner ignores the release event
// for this button, neither the toggle state nor the look changes here.
void GUIButton::OnReleased()
{
    if (IsEnabled()) {
        if (!m_bCanToggle) {
            SetState(kButtonNormal);
        } else if (m_pOwner == nullptr || !m_pOwner->IsEventIgnored(this, kGUIEventReleased)) {
            m_bToggleState = !m_bToggleState;
            SetState(GetRestingState());
        }
    }
    // Comes last, so that whatever the base class does on release already finds the new toggle
    // state.
    GUIView::OnReleased();
}

void GUIButton::SetEnabled(bool enabled)
{
    // A call that changes nothing stops here, so enabling an enabled button does not cancel its
    // Down look.
    if (enabled == IsEnabled())
        return;
    SetCanCollide(enabled);
    // A toggle button that was off when disabled returns to Off, because the resting state is
    // worked out again from the toggle state.
    SetState(enabled ? GetRestingState() : kButtonDisabled);
}

void GUIButton::SetCanToggle(bool on)
{
    m_bCanToggle = on;
    // Computed after the flag is stored: turning toggling on with the toggle state false moves the
    // button to Off at once.
    SetState(GetRestingState());
}

void GUIButton::SetToggleState(bool on)
{
    // Stored even while the button is disabled; the matching look then appears when it is enabled
    // again.
    m_bToggleState = on;
    if (IsEnabled())
        SetState(on ? kButtonNormal : kButtonOff);
}

// Looks ----------------------------------------------------------------------------------

void GUIButton::SetStateLook(int state, DataTexture* texture, int region, bool resizeToRegion, const float* colour)
{
    // This only stores the look. The button shows it the next time the state is set or applied.
    GUIButtonStateLook* look = GetLook(state);
    if (look == nullptr)
        return;
    // A null texture or colour means keep what the look has. Region and resize flag belong to the
    // texture and are ignored without one.
    if (texture != nullptr) {
        look->texture = texture;
        look->region = region;
        look->resizeToRegion = resizeToRegion;
    }
    if (colour != nullptr) {
        for (int i = 0; i < 4; ++i)
            look->colour[i] = colour[i];
        look->hasColour = true;
    }
}

void GUIButton::ApplyTexture(GUIView* view, DataTexture* texture, int region, bool resizeToRegion, bool alwaysRebuild)
{
    // A null texture or a region below 0 marks an unset look and leaves the view's present image.
    // The last argument is false only for a custom shader when the caller does not insist on a
    // rebuild.
    if (view != nullptr && texture != nullptr && region >= 0)
        view->SetTexture(texture, region, resizeToRegion, alwaysRebuild || !m_bCustomShader);
}

// Warns only if the Off look has nothing at all set, since a toggle button would then look the
// same on and off.
void GUIButton::WarnNoOffLook(int state, const GUIButtonStateLook& look, const char* className) const
{
    if (state == kButtonOff && look.texture == nullptr && look.region == -1 && !look.hasColour && m_bCanToggle)
        DebugLog("%s: Warning! Toggle set but no OFF state ID:%s", className, GetID());
}

// Parts that the look does not set stay as the former state left them. A state with a texture but
// no colour therefore keeps the colour of the state before it.
void GUIButton::ApplyStateLook(int state)
{
    const GUIButtonStateLook* look = GetLook(state);
    if (look == nullptr)
        return;
    ApplyTexture(this, look->texture, look->region, look->resizeToRegion, false);
    if (look->hasColour) {
        // A fading button stays faded: the look's alpha is scaled by the current one.
        const float colour[4] = {look->colour[0], look->colour[1], look->colour[2], look->colour[3] * m_Colour[3]};
        SetColour(colour);
    }
    WarnNoOffLook(state, *look, "GUIButton");
}

// Children of the labelled buttons ------------------------------------------------------------

GUIObject* GUIButton::SpawnCentredChild(int type)
{
    // Children are spawned by the owner, so a button without one gets none and callers must expect
    // null.
    if (m_pOwner == nullptr)
        return nullptr;
    GUIObject* child = m_pOwner->SpawnObject(type, 0);
    if (child == nullptr)
        return nullptr;
    child->SetParent(this);
    // Centre anchors with a zero offset put the child in the middle of the button.
    child->SetHorzAnchor(kAnchorHorzCenter);
    child->SetVertAnchor(kAnchorVertCenter);
    child->SetPositionXY(0.0f, 0.0f);
    return child;
}

GUIText* GUIButton::SpawnLabel()
{
    // The cast relies on the text type being spawned as a GUIText; null passes through it
    // unchanged.
    auto* label = static_cast<GUIText*>(SpawnCentredChild(kGUITypeText));
    if (label != nullptr)
        label->SetAutoScale(true, 0.0f);
    return label;
}

void GUIButton::DestroyChild(GUIObject* child)
{
    // Only a child still linked here: during the purge the children were
    // unlinked first and may already be gone.
    if (m_pOwner != nullptr && HasLiveChild(child))
        m_pOwner->DestroyObject(child);
}

void GUIButton::ApplyLabelLook(GUIText* label, const GUIButtonLabelLook& look, bool fadeWithButton) const
{
    if (label == nullptr)
        return;
    if (look.hasTextColour) {
        // Works on a copy, so fading does not alter the stored look and repeated calls do not add
        // up. A text alpha of 1.0 on a button at 0.5 gives 0.5 each time.
        float colour[4] = {look.textColour[0], look.textColour[1], look.textColour[2], look.textColour[3]};
        if (fadeWithButton)
            colour[3] *= m_Colour[3];
        label->SetTextColor(colour);
    }
    if (look.hasText)
        label->SetText(look.text.c_str());
}

// Here the look's texture and colour go to the icon, not to the button itself. The label gets its
// text and colour without the button's fade.
void GUIButton::ApplyIconLook(int state, GUIView* icon, GUIText* label, const GUIButtonPartLook& look,
                              bool alwaysRebuildIcon, const char* className)
{
    if (icon != nullptr) {
        ApplyTexture(icon, look.texture, look.region, look.resizeToRegion, alwaysRebuildIcon);
        if (look.hasColour)
            icon->SetColour(look.colour);
    }
    WarnNoOffLook(state, look, className);
    // Runs after the texture is set, since that may have resized the icon. A button of 0 x 0 takes
    // the icon's size, for instance 64 x 32; an icon of 0 x 0 takes the button's. A size with only
    // one side at zero is kept.
    if (icon != nullptr) {
        if (GetWidth() == 0.0f && GetHeight() == 0.0f)
            SetSize(icon->GetWidth(), icon->GetHeight());
        if (icon->GetWidth() == 0.0f && icon->GetHeight() == 0.0f)
            icon->SetSize(GetWidth(), GetHeight());
    }
    ApplyLabelLook(label, look, false);
}

// Writes the alpha into the stored looks of every state as well, so a later state change does not
// bring back the old alpha. The icon and label are only tested for presence, not changed here.
void GUIButton::SetLooksAlpha(float alpha, bool part, const GUIObject* icon, const GUIObject* label)
{
    GUIView::SetAlpha(alpha);
    for (GUIButtonStateLook* base : m_apLooks) {
        // Looks without a second part are skipped. Their alpha is scaled by the button's own when
        // they are applied.
        auto* look = dynamic_cast<GUIButtonPartLook*>(base);
        if (look == nullptr)
            continue;
        // Only colours that were set get the alpha, so an unset one stays unset.
        if (part && look->hasPartColour)
            look->partColour[3] = alpha;
        if (icon != nullptr && look->hasColour)
            look->colour[3] = alpha;
        if (label != nullptr && look->hasTextColour)
            look->textColour[3] = alpha;
    }
}

// Loading --------------------------------------------------------------------------------------

void GUIButton::LoadFromXML(TiXmlElement* element)
{
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    // The looks are read before the flags below, because each of those setters may apply a look at
    // once. An entry without a state attribute is skipped, and one with an unknown word changes
    // the Normal look.
    if (TiXmlElement* states = element->FirstChildElement("buttonStates"))
        for (TiXmlElement* state = states->FirstChildElement("buttonState"); state != nullptr;
             state = state->NextSiblingElement("buttonState"))
            if (const char* word = state->Attribute("state"))
                LoadStateFromXML(state, StateOfWord(word));
    // The order matters: enabling and toggling are settled first, so the toggle state read last
    // decides the look of an enabled button. An absent key leaves its setting alone.
    bool on = false;
    if (GUIReadBool(element, "enabled", on))
        SetEnabled(on);
    if (GUIReadBool(element, "canToggle", on))
        SetCanToggle(on);
    if (GUIReadBool(element, "toggleState", on))
        SetToggleState(on);
}

namespace {

// A look's "texture" key: name and region, with "resizeToRegion".
bool ReadLookTexture(TiXmlElement* element, const char* key, DataTexture*& texture, int& region, bool& resize)
{
    if (!GUIReadTextureRegion(element, key, texture, region))
        return false;
    // Relies on the successful read above having found the child under this key. Only the exact
    // word "true" turns resizing on; a missing attribute means false.
    const char* attribute = element->FirstChildElement(key)->Attribute("resizeToRegion");
    resize = attribute != nullptr && std::strcmp(attribute, "true") == 0;
    return true;
}

} // namespace

// Fills one state's look from its element. The look's actual class decides how much is read: image
// and colour for all, text for labelled looks, and the second image only for part looks. Keys that
// are absent keep the values already there.
void GUIButton::LoadStateFromXML(TiXmlElement* element, int state)
{
    GUIButtonStateLook* look = GetLook(state);
    if (look == nullptr || element == nullptr)
        return;
    DataTexture* texture = nullptr;
    int region = -1;
    bool resize = false;
    if (ReadLookTexture(element, "texture", texture, region, resize)) {
        look->texture = texture;
        look->region = region;
        look->resizeToRegion = resize;
    }
    float colour[4];
    if (GUIReadColor(element, "color", colour)) {
        for (int i = 0; i < 4; ++i)
            look->colour[i] = colour[i];
        look->hasColour = true;
    }
    // Null for a plain look, which then takes no text keys.
    auto* labelled = dynamic_cast<GUIButtonLabelLook*>(look);
    if (labelled != nullptr)
        ReadLabelLook(element, *labelled);
    auto* part = dynamic_cast<GUIButtonPartLook*>(look);
    if (part == nullptr)
        return;
    // The second image: the back image, the bar or the frame.
    const char* textureKey = GetPartTextureKey();
    bool partResize = part->partResizeToRegion;
    // The texture and region variables are reused from the first image, so they are stored only
    // when this read succeeds. A null key means the button has no such setting.
    if (textureKey != nullptr && ReadLookTexture(element, textureKey, texture, region, partResize)) {
        part->partTexture = texture;
        part->partRegion = region;
        part->partResizeToRegion = partResize;
    }
    const char* colourKey = GetPartColourKey();
    if (colourKey != nullptr && GUIReadColor(element, colourKey, colour)) {
        for (int k = 0; k < 4; ++k)
            part->partColour[k] = colour[k];
        part->hasPartColour = true;
    }
}

// Sets the text and second-part settings of one state, where a null pointer means keep the present
// value. An invalid state does nothing, because a dynamic_cast of null gives null.
void GUIButton::SetPartLook(int state, const float* textColour, const char* text, DataTexture* partTexture,
                            int partRegion, const bool* partResize, const float* partColour)
{
    auto* look = dynamic_cast<GUIButtonPartLook*>(GetLook(state));
    auto* labelled = dynamic_cast<GUIButtonLabelLook*>(GetLook(state));
    if (labelled != nullptr) {
        if (textColour != nullptr) {
            for (int i = 0; i < 4; ++i)
                labelled->textColour[i] = textColour[i];
            labelled->hasTextColour = true;
        }
        // An empty string still counts as a text, so applying the look clears the label; null
        // leaves the label's text alone.
        if (text != nullptr) {
            labelled->text = text;
            labelled->hasText = true;
        }
    }
    if (look == nullptr)
        return;
    // The region is taken only together with a texture, and the resize flag is a pointer so that a
    // caller can leave it unchanged.
    if (partTexture != nullptr) {
        look->partTexture = partTexture;
        look->partRegion = partRegion;
        if (partResize != nullptr)
            look->partResizeToRegion = *partResize;
    }
    if (partColour != nullptr) {
        for (int i = 0; i < 4; ++i)
            look->partColour[i] = partColour[i];
        look->hasPartColour = true;
    }
}

// Sets each flag only when its key is read. Without the flag, ApplyLabelLook leaves that property
// of the label as it is.
void GUIButton::ReadLabelLook(TiXmlElement* element, GUIButtonLabelLook& look)
{
    float colour[4];
    if (GUIReadColor(element, "textColor", colour)) {
        for (int i = 0; i < 4; ++i)
            look.textColour[i] = colour[i];
        look.hasTextColour = true;
    }
    std::string text;
    if (GUIReadString(element, "text", text)) {
        look.text = text;
        look.hasText = true;
    }
}
