// A view that reacts to touches with one of five looks (normal, pressed,
// hovered, toggled off, disabled) and works as a push button or a toggle.
// The GUI events are posted by the GUI object itself; the button adds the
// looks and the toggle. The labelled, icon, bar and framed buttons build on it.
#pragma once

#include <string>

#include "gui/GUIView.h"

class GUIText;

enum GUIButtonState : int32_t {
    kButtonNormal = 0, kButtonDown = 1, kButtonOver = 2, kButtonOff = 3, kButtonDisabled = 4,
};
constexpr int kButtonStateCount = 5;

// The look of one state. A null texture or a negative region leaves the
// image as it is; a colour applies only when hasColour is set.
struct GUIButtonStateLook {
    virtual ~GUIButtonStateLook() = default;
    DataTexture* texture = nullptr;        // not owned
    int32_t region = -1;
    bool resizeToRegion = false;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool hasColour = false;
};

// The look of a button with a label.
struct GUIButtonLabelLook : GUIButtonStateLook {
    float textColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool hasTextColour = false;
    std::string text;
    bool hasText = false;
};

// The look of a button with an icon, a label and a second image under them:
// the button's own back image (icon buttons), the bar view (bar buttons) or
// the frame view (framed buttons). The first fields dress the icon.
struct GUIButtonPartLook : GUIButtonLabelLook {
    DataTexture* partTexture = nullptr;    // not owned
    int32_t partRegion = -1;
    bool partResizeToRegion = true;        // the back image only
    float partColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool hasPartColour = false;
};

class GUIButton : public GUIView {
public:
    GUIButton() = default;
    ~GUIButton() override;

    static GUIButton* Cast(GUIObject* object);
    // The state of an XML "state" word; any other word is Normal.
    static int StateOfWord(const char* word);

    void SetShader(BEShader* shader, bool owned) override;
    void CreateDefaultShader() override;
    const char* GetTypeName() const override { return "GUIButton"; }
    int GetType() const override { return kGUITypeButton; }
    void OnSpawned() override;
    void OnFirstUpdate() override;
    void OnTouchEnter() override;
    void OnTouchLeave() override;
    void OnPressed() override;
    void OnReleased() override;
    void LoadFromXML(TiXmlElement* element) override;

    virtual void LoadStateFromXML(TiXmlElement* element, int state);
    virtual void ApplyStateLook(int state);

    void SetStateLook(int state, DataTexture* texture, int region, bool resizeToRegion, const float* colour);
    void SetState(int state);
    void ShowState(int state) { ApplyStateLook(state); }
    int GetState() const { return m_iState; }
    int GetRestingState() const;
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return HasFlag(kGUIFlagCanCollide); }
    bool IsHeld() const { return m_iCapturedTouch != -1; }
    void SetCanToggle(bool on);
    bool GetCanToggle() const { return m_bCanToggle; }
    void SetToggleState(bool on);
    bool GetToggleState() const { return m_bToggleState; }
    GUIButtonStateLook* GetLook(int state) const;

protected:
    virtual GUIButtonStateLook* NewLook() const { return new GUIButtonStateLook(); }
    // The XML keys of the second image of a part look (null: none).
    virtual const char* GetPartTextureKey() const { return nullptr; }
    virtual const char* GetPartColourKey() const { return nullptr; }
    // Sets the part and label fields of a part look; null arguments leave a field as it is.
    void SetPartLook(int state, const float* textColour, const char* text, DataTexture* partTexture, int partRegion,
                     const bool* partResize, const float* partColour);
    void MakeLooks();
    // The child when it is still a live child of this button, else null.
    template <typename T> T* Live(T* child) const { return HasLiveChild(child) ? child : nullptr; }
    // Spawns a child of the given type on layer 0, anchored at the middle.
    GUIObject* SpawnCentredChild(int type);
    GUIText* SpawnLabel();
    void DestroyChild(GUIObject* child);
    // Sets a texture region on a view of this button by the custom-shader rule.
    void ApplyTexture(GUIView* view, DataTexture* texture, int region, bool resizeToRegion, bool alwaysRebuild);
    void WarnNoOffLook(int state, const GUIButtonStateLook& look, const char* className) const;
    // Text colour and text of a look on the label.
    void ApplyLabelLook(GUIText* label, const GUIButtonLabelLook& look, bool fadeWithButton) const;
    // The icon part of an icon, bar or framed button's look, then the size
    // matching of button and icon, then the label.
    void ApplyIconLook(int state, GUIView* icon, GUIText* label, const GUIButtonPartLook& look, bool alwaysRebuildIcon,
                       const char* className);
    // Writes alpha into the stored colours of every look (the part colour
    // when part is set, the icon and text colours while those children live).
    void SetLooksAlpha(float alpha, bool part, const GUIObject* icon, const GUIObject* label);
    // The keys shared by the looks of the labelled buttons.
    void ReadLabelLook(TiXmlElement* element, GUIButtonLabelLook& look);

    GUIButtonStateLook* m_apLooks[kButtonStateCount] = {};
    int32_t m_iState = -1;
    bool m_bCanToggle = false;
    bool m_bToggleState = true;
    bool m_bCustomShader = false;
};
