// The on-screen keyboard: a text field with a blinking caret over a panel
// of 45 keys in five rows, accented variants after a long press, and the
// keys of an attached hardware keyboard. It keeps the typed text itself
// and posts GUI event 71 when the player confirms it.
#pragma once

#include <cstdint>

#include "gui/GUIView.h"

class GUIButtonFrame;
class GUIFrameView;
class GUIMultiView;
class GUIText;

enum GUIKeyboardKind : int32_t {
    kKeyboardFull = 0, kKeyboardRestricted = 1, kKeyboardFieldFull = 2, kKeyboardFieldRestricted = 3,
};

constexpr int kKeyboardKeyCount = 45;
constexpr int kKeyboardVariantMax = 8;
constexpr int kKeyboardTextBytes = 1024;    // terminator included
constexpr int kKeyDone = 41;
constexpr int kKeyBackspace = 42;
constexpr int kKeyShiftLeft = 43;
constexpr int kKeyShiftRight = 44;
constexpr int kKeySpace = 38;
constexpr float kKeyboardLongPress = 0.5f;  // seconds before variants or backspace repeat
constexpr float kKeyboardRepeat = 0.1f;     // seconds between repeats
constexpr float kHardwareRepeatDelay = 1.0f;

struct GUIKeyboardKey {
    GUIButtonFrame* button = nullptr;
    char label[8] = {};
    char shiftedLabel[8] = {};
    int32_t variantCount = 0;
    char variants[kKeyboardVariantMax][2][5] = {};   // normal, shifted; empty = none
};

class GUIKeyboard : public GUIView {
public:
    ~GUIKeyboard() override;

    static GUIKeyboard* Cast(GUIObject* object);

    const char* GetTypeName() const override { return "GUIKeyboard"; }
    int GetType() const override { return kGUITypeKeyboard; }
    bool Update(float dt) override;
    bool IsPointInside(const Vector2& point) const override;

    virtual void HandleGUIEvent(GUIObject* object, int event);
    virtual void OnKeyDown(int code);
    virtual void OnKeyUp(int code);

    void Setup(DataTexture* font, int kind);
    void Relayout();
    void SetText(const char* text);
    void SetMaxLength(int length);
    const char* GetText() const { return m_szText; }
    bool IsShiftOn() const { return m_bShift; }
    GUIButtonFrame* GetKeyButton(int index) const;
    const GUIKeyboardKey& GetKey(int index) const { return m_aKeys[index]; }
    bool IsShowingVariants() const { return m_pVariantPopup != nullptr; }
    GUIFrameView* GetVariantPopup() const { return m_pVariantPopup; }
    GUIButtonFrame* GetVariantButton(int index) const;
    // The label a key shows now (its shifted label while shift is on).
    const char* GetShownLabel(int index) const;
    const char* GetVariantText(int index) const;   // of the open pop-up, for the current case
    float GetKeySize() const { return m_fKeyWidth; }
    const GUIView* GetCaret() const { return m_pCaret; }
    const GUIText* GetFieldText() const { return m_pFieldText; }

    // Text operations, also used by the event handling.
    void TypeKey(int index);
    void TypeVariant(int index);
    void TypeHardwareKey(int code);
    void Backspace();

private:
    float ScreenUnits() const;          // the screen width in layout units
    bool HasVariants(int index) const;  // for the current case
    int CharacterCount() const;
    void Append(const char* bytes);
    void ShowText();
    void UpdateCaret();
    void AfterTyped();
    void ShiftPressed();
    void ShiftReleased();
    void RefreshKeyLabels();
    void Build();
    void BuildKeys();
    void AddKey(int index, float x, float y, const char* label, const char* shifted, float width);
    void AddVariant(int index, const char* normal, const char* shifted);
    void ShowVariants(int index);
    void CloseVariants();
    void ClearKeys();
    void Destroy();
    GUIButtonFrame* SpawnKeyButton(GUIObject* parent, float width, float height, const char* label);
    void DestroyChildObject(GUIObject* object);

    char m_szText[kKeyboardTextBytes] = {};
    bool m_bShift = false;
    float m_fCaretPhase = 0.0f;
    float m_fHoldTime = 0.0f;
    bool m_bKeyHeld = false;
    int32_t m_iHeldKey = -1;
    bool m_bShiftKeyReleased = false;
    bool m_bTypedWithShift = false;
    float m_fKeyWidth = 0.0f;
    float m_fKeyHeight = 0.0f;
    DataTexture* m_pFont = nullptr;     // not owned
    int32_t m_iMaxCharacters = 31;
    float m_fBackspaceTimer = 0.0f;
    int32_t m_iKind = kKeyboardFull;
    bool m_bHardwareShift = false;
    bool m_bCapsLock = false;
    float m_fRepeatTimer = 0.0f;
    bool m_bRepeating = false;
    int32_t m_iRepeatCode = -1;
    GUIFrameView* m_pKeyPanel = nullptr;
    GUIView* m_pCaret = nullptr;
    GUIMultiView* m_pScroller = nullptr;
    GUIFrameView* m_pFieldFrame = nullptr;
    GUIFrameView* m_pVariantPopup = nullptr;
    GUIButtonFrame* m_apVariantButtons[kKeyboardVariantMax] = {};
    char m_aVariantStrings[kKeyboardVariantMax][2][5] = {};
    int32_t m_iVariantCount = 0;
    GUIText* m_pFieldText = nullptr;
    GUIKeyboardKey m_aKeys[kKeyboardKeyCount];
};
