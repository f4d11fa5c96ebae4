// GUIKeyboard: the key tables, building the field and the key panel, typing
// with shift and variants, the long press, and the hardware keys.
//
// Sections: tables; life cycle and building; text; shift and labels;
// events and the long press; variants; hardware keys.
#include "gui/GUIKeyboard.h"

#include <algorithm>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIGameFacade.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"

// Tables -----------------------------------------------------------------------------------------

namespace {

// Runs a text field with an optional panel of key buttons over one UTF-8 buffer, m_szText, which
// typing changes through Append and Backspace. Setup stores font and kind, destroys the old
// widgets and builds new ones. Button events come to HandleGUIEvent, which types on release;
// Update measures the hold time for repeated deletion and the variant popup, and repeats held
// hardware keys. One flag, m_bShift, picks the column for labels, typed text and variants, so
// typing must happen before the flag is cleared.
struct KeyLabels {
    const char* normal;
    const char* shifted;
};

// Layout A (file names) and layout B (names), per key index.
constexpr KeyLabels kLayoutA[kKeyboardKeyCount] = {
    {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"}, {"7", "7"}, {"8", "8"}, {"9", "9"},
    {"0", "0"}, {"q", "Q"}, {"w", "W"}, {"e", "E"}, {"r", "R"}, {"t", "T"}, {"y", "Y"}, {"u", "U"}, {"i", "I"},
    {"o", "O"}, {"p", "P"}, {"a", "A"}, {"s", "S"}, {"d", "D"}, {"f", "F"}, {"g", "G"}, {"h", "H"}, {"j", "J"},
    {"k", "K"}, {"l", "L"}, {"z", "Z"}, {"x", "X"}, {"c", "C"}, {"v", "V"}, {"b", "B"}, {"n", "N"}, {"m", "M"},
    {"-", "_"}, {"+", "+"}, {" ", " "}, {"(", "("}, {")", ")"}, {"}", "}"}, {"|", "|"}, {"{", "{"}, {"{", "{"},
};
constexpr KeyLabels kLayoutB[kKeyboardKeyCount] = {
    {"1", "!"}, {"2", "-"}, {"3", "\xC2\xA3"}, {"4", "$"}, {"5", "%"}, {"6", "+"}, {"7", "&"}, {"8", "*"},
    {"9", "("}, {"0", ")"}, {"q", "Q"}, {"w", "W"}, {"e", "E"}, {"r", "R"}, {"t", "T"}, {"y", "Y"}, {"u", "U"},
    {"i", "I"}, {"o", "O"}, {"p", "P"}, {"a", "A"}, {"s", "S"}, {"d", "D"}, {"f", "F"}, {"g", "G"}, {"h", "H"},
    {"j", "J"}, {"k", "K"}, {"l", "L"}, {"z", "Z"}, {"x", "X"}, {"c", "C"}, {"v", "V"}, {"b", "B"}, {"n", "N"},
    {"m", "M"}, {"/", "\""}, {"?", "'"}, {" ", " "}, {",", "<"}, {".", ">"}, {"}", "}"}, {"|", "|"}, {"{", "{"},
    {"{", "{"},
};

// Extra forms of one key, with the key's index and a normal and a shifted text for each. count
// must match the filled entries: the rest are null pointers, which CopyBounded can't copy.
struct VariantRow {
    int key;
    KeyLabels variants[5];
    int count;
};

// An empty string means no form in that column. The a key thus offers five variants unshifted and
// four shifted, c has one only unshifted and b only shifted.
constexpr VariantRow kVariants[] = {
    {12, {{"\xC3\xAB", "\xC3\x8B"}, {"\xC3\xA9", "\xC3\x89"}, {"\xC3\xA8", "\xC3\x88"}, {"\xC3\xAA", "\xC3\x8A"}}, 4}, // e
    {16, {{"\xC3\xB9", "\xC3\x99"}, {"\xC3\xBA", "\xC3\x9A"}, {"\xC3\xBB", "\xC3\x9B"}, {"\xC3\xBC", "\xC3\x9C"}}, 4}, // u
    {17, {{"\xC3\xAC", "\xC3\x8C"}, {"\xC3\xAD", "\xC3\x8D"}, {"\xC3\xAE", "\xC3\x8E"}, {"\xC3\xAF", "\xC3\x8F"}}, 4}, // i
    {18, {{"\xC3\xB6", "\xC3\x96"}, {"\xC3\xB3", "\xC3\x93"}, {"\xC3\xB2", "\xC3\x92"}, {"\xC3\xB5", "\xC3\x95"},
          {"\xC3\xB4", "\xC3\x94"}}, 5},                                                                         // o
    {20, {{"\xC3\xA4", "\xC3\x84"}, {"\xC3\xA2", "\xC3\x82"}, {"\xC3\xA0", "\xC3\x80"}, {"\xC3\xA1", "\xC3\x81"},
          {"\xC3\xA5", ""}}, 5},                                                                                 // a
    {31, {{"\xC3\xA7", ""}}, 1},                                                                                 // c
    {33, {{"", "\xC3\x9F"}}, 1},                                                                                 // b
    {34, {{"\xC3\xB1", "\xC3\x91"}}, 1},                                                                         // n
};

struct HardwareKey {
    int code;
    const char* normal;
    const char* shifted;
};

// Searched from the top for a matching code until the row with -1, so new rows must go before that
// row; their order is free while codes are unique.
constexpr HardwareKey kFullTable[] = {
    {48, "0", ")"}, {49, "1", "!"}, {50, "2", "\""}, {51, "3", "\xC2\xA3"}, {52, "4", "$"}, {53, "5", "%"},
    {54, "6", "6"}, {55, "7", "&"}, {56, "8", "*"}, {57, "9", "("}, {189, "-", "_"}, {187, "+", "+"},
    {188, ",", "<"}, {190, ".", ">"}, {191, "/", "?"}, {192, "'", "@"}, {186, ";", ":"},
    {65, "a", "A"}, {66, "b", "B"}, {67, "c", "C"}, {68, "d", "D"}, {69, "e", "E"}, {70, "f", "F"},
    {71, "g", "G"}, {72, "h", "H"}, {73, "i", "I"}, {74, "j", "J"}, {75, "k", "K"}, {76, "l", "L"},
    {77, "m", "M"}, {78, "n", "N"}, {79, "o", "O"}, {80, "p", "P"}, {81, "q", "Q"}, {82, "r", "R"},
    {83, "s", "S"}, {84, "t", "T"}, {85, "u", "U"}, {86, "v", "V"}, {87, "w", "W"}, {88, "x", "X"},
    {89, "y", "Y"}, {90, "z", "Z"}, {32, " ", " "}, {-1, "", ""},
};
static_assert(std::size(kFullTable) == 45);   // 44 rows and the end

// Gives the same characters as the keys of kLayoutA: digits, letters, '-', '_', '+', space and
// round brackets, here on shifted 9 and 0. Digits 1 to 8 have the same text in both columns, so
// shift brings in no other symbol.
constexpr HardwareKey kRestrictedTable[] = {
    {48, "0", ")"}, {49, "1", "1"}, {50, "2", "2"}, {51, "3", "3"}, {52, "4", "4"}, {53, "5", "5"},
    {54, "6", "6"}, {55, "7", "7"}, {56, "8", "8"}, {57, "9", "("}, {189, "-", "_"}, {187, "+", "+"},
    {65, "a", "A"}, {66, "b", "B"}, {67, "c", "C"}, {68, "d", "D"}, {69, "e", "E"}, {70, "f", "F"},
    {71, "g", "G"}, {72, "h", "H"}, {73, "i", "I"}, {74, "j", "J"}, {75, "k", "K"}, {76, "l", "L"},
    {77, "m", "M"}, {78, "n", "N"}, {79, "o", "O"}, {80, "p", "P"}, {81, "q", "Q"}, {82, "r", "R"},
    {83, "s", "S"}, {84, "t", "T"}, {85, "u", "U"}, {86, "v", "V"}, {87, "w", "W"}, {88, "x", "X"},
    {89, "y", "Y"}, {90, "z", "Z"}, {32, " ", " "}, {-1, "", ""},
};
static_assert(std::size(kRestrictedTable) == 40);   // 39 rows and the end

constexpr int kKeyboardLayer = 18;   // the field's layer (the host's keyboard layer)
constexpr int kFrameRegion = 51;     // frame image of the "UI" texture
constexpr int kUIResourceSet = 3;
const float kPanelColour[4] = {0.85f, 0.8f, 0.75f, 1.0f};
const float kKeyTextNormal[4] = {0.95f, 0.9f, 0.85f, 1.0f};
const float kKeyTextDown[4] = {0.85f, 0.8f, 0.75f, 1.0f};

// strncpy adds no terminator when the text fills the room, so the last byte is set by hand. The
// cut is by bytes and can split a UTF-8 character; SetText tidies that up.
void CopyBounded(char* out, size_t capacity, const char* text)
{
    std::strncpy(out, text, capacity - 1);
    out[capacity - 1] = '\0';
}

bool IsContinuationByte(char byte)
{
    // Bytes after the first in a UTF-8 character have the top bits 10. For the pound sign, C2 & C0
    // is C0, a lead byte, while A3 & C0 is 80, a continuation.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

void PlaySound(void (GUIGameFacade::*sound)())
{
    if (g_pGUIGame != nullptr)
        (g_pGUIGame->*sound)();
}

DataTexture* FrameTexture()
{
    return g_pGUIGame != nullptr ? g_pGUIGame->GetResourceSet(kUIResourceSet) : nullptr;
}

} // namespace

// Life cycle and building --------------------------------------------------------------------------

GUIKeyboard::~GUIKeyboard()
{
    Destroy();
}

GUIKeyboard* GUIKeyboard::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeKeyboard) {
        DebugLog("GUIKeyboard: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUIKeyboard*>(object);
}

float GUIKeyboard::ScreenUnits() const
{
    const float scale = GetGUIScale();
    // The screen width in layout units: 960 pixels at a GUI scale of 2 are 480. A scale of zero or
    // less counts as 1, which avoids a division by zero.
    return static_cast<float>(GetEngineConfig().iScreenWidth) / (scale > 0.0f ? scale : 1.0f);
}

void GUIKeyboard::DestroyChildObject(GUIObject* object)
{
    // Only objects still below this keyboard: during the purge they may be gone.
    if (m_pOwner != nullptr && HasLiveDescendant(object))
        m_pOwner->DestroyObject(object);
}

void GUIKeyboard::Setup(DataTexture* font, int kind)
{
    // Font and kind are stored before the rebuild because Build chooses by the kind whether there
    // are keys and hands the font to the labels.
    m_pFont = font;
    m_iKind = kind;
    Destroy();
    Build();
}

void GUIKeyboard::Destroy()
{
    ClearKeys();
    DestroyChildObject(m_pFieldFrame);   // the scroller, field text and caret go with it
    DestroyChildObject(m_pKeyPanel);
    m_pFieldFrame = nullptr;
    m_pFieldText = nullptr;
    m_pCaret = nullptr;
    m_pKeyPanel = nullptr;
    m_pScroller = nullptr;
}

void GUIKeyboard::Build()
{
    // The field-only kinds have no key panel; their text comes from the hardware keys and SetText.
    if (m_iKind != kKeyboardFieldFull && m_iKind != kKeyboardFieldRestricted)
        BuildKeys();
    if (m_pOwner == nullptr)
        return;
    const float s = ScreenUnits();
    m_pFieldFrame = static_cast<GUIFrameView*>(m_pOwner->SpawnObject(kGUITypeFrameView, kKeyboardLayer));
    if (m_pFieldFrame == nullptr)
        return;
    m_pFieldFrame->SetParent(this);
    m_pFieldFrame->SetFrameColor(kPanelColour);
    m_pFieldFrame->SetFrameTexture(FrameTexture(), kFrameRegion);
    m_pFieldFrame->SetFrameCornerSize(10.0f, 8.0f);
    m_pFieldFrame->SetHorzAnchor(kAnchorHorzCenter);
    m_pFieldFrame->SetVertAnchor(kAnchorTop);
    // The position is the frame's centre: a height of 38 centred 23 above the keyboard's top edge
    // leaves a gap of 4.
    m_pFieldFrame->SetPositionXY(0.0f, 23.0f);
    m_pFieldFrame->SetFrameSize(s - 8.0f, 38.0f);
    m_pFieldFrame->SetCanCollide(true);
    m_pFieldFrame->SetCheckParentCollision(false);
    m_pScroller = static_cast<GUIMultiView*>(m_pOwner->SpawnObject(kGUITypeMultiView, kKeyboardLayer));
    if (m_pScroller == nullptr)
        return;
    m_pScroller->SetParent(m_pFieldFrame);
    m_pScroller->SetHorzAnchor(kAnchorHorzCenter);
    m_pScroller->SetVertAnchor(kAnchorVertCenter);
    m_pScroller->SetSize(s - 16.0f, 36.0f);
    m_pScroller->SetPositionXY(0.0f, 0.0f);
    m_pScroller->SetOrderType(kMultiViewOrderTop);
    GUIContentView* content = m_pScroller->GetContentView();
    if (content == nullptr)
        return;
    content->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    m_pScroller->SetContentSize(s - 16.0f, 36.0f);
    m_pFieldText = static_cast<GUIText*>(m_pOwner->SpawnObject(kGUITypeText, kKeyboardLayer));
    if (m_pFieldText != nullptr) {
        m_pFieldText->SetParent(content);
        m_pFieldText->SetFontTexture(m_pFont);
        m_pFieldText->SetHorzAnchor(kAnchorLeft);
        m_pFieldText->SetVertAnchor(kAnchorVertCenter);
        m_pFieldText->SetPositionXY(0.0f, 0.0f);
        m_pFieldText->SetTextColorRGBA(0.95f, 0.9f, 0.85f, 1.0f);
        m_pFieldText->SetCharSize(1.0f, 1.0f);
        m_pFieldText->SetText("");
        m_pFieldText->SetPremultipliedAlpha(true);
        m_pFieldText->SetHorzJustify(kTextLeft);
    }
    m_pCaret = static_cast<GUIView*>(m_pOwner->SpawnObject(kGUITypeView, kKeyboardLayer));
    if (m_pCaret != nullptr) {
        m_pCaret->SetParent(content);
        m_pCaret->SetHorzAnchor(kAnchorHorzCenter);
        m_pCaret->SetVertAnchor(kAnchorVertCenter);
        m_pCaret->SetPositionXY(0.0f, 0.0f);
        m_pCaret->SetSize(4.0f, 30.0f);
        m_pCaret->SetColour(kPanelColour);
    }
    UpdateCaret();
}

// Refits the widgets to the present screen width without touching the typed text. The field is
// resized in place; the keys are built anew, since their size and positions all come from the
// width.
void GUIKeyboard::Relayout()
{
    const float s = ScreenUnits();
    if (m_pFieldFrame != nullptr)
        m_pFieldFrame->SetFrameSize(s - 8.0f, 38.0f);
    if (m_pScroller != nullptr)
        m_pScroller->SetSize(s - 16.0f, 36.0f);
    UpdateCaret();
    if (m_iKind == kKeyboardFieldFull || m_iKind == kKeyboardFieldRestricted)
        return;
    // ClearKeys, called by BuildKeys, doesn't take the panel away, so it must go here or a second
    // one would be spawned beside it.
    DestroyChildObject(m_pKeyPanel);
    m_pKeyPanel = nullptr;
    BuildKeys();
}

void GUIKeyboard::ClearKeys()
{
    // The popup must close while the key buttons still exist, as it can be the child of one.
    CloseVariants();
    for (GUIKeyboardKey& key : m_aKeys) {
        DestroyChildObject(key.button);
        // Resetting the entry also zeroes its variant count; otherwise the next BuildKeys would
        // add the same variants again behind the old ones.
        key = GUIKeyboardKey{};
    }
}

// Null comes back without an owner or when spawning fails, and callers must test for it. The
// button is left where it was spawned: placing it is the caller's work.
GUIButtonFrame* GUIKeyboard::SpawnKeyButton(GUIObject* parent, float width, float height, const char* label)
{
    if (m_pOwner == nullptr)
        return nullptr;
    auto* button = static_cast<GUIButtonFrame*>(m_pOwner->SpawnObject(kGUITypeButtonFrame, 0));
    if (button == nullptr)
        return nullptr;
    button->SetParent(parent);
    button->SetSize(width, height);
    button->SetStateLook(kButtonNormal, nullptr, -1, false, nullptr, kKeyTextNormal, nullptr, FrameTexture(),
                         kFrameRegion, kPanelColour);
    // kKeyTextDown and kPanelColour hold the same numbers, so the pressed look differs from the
    // normal one only in the darker text.
    button->SetStateLook(kButtonDown, nullptr, -1, false, nullptr, kKeyTextDown, nullptr, FrameTexture(),
                         kFrameRegion, kKeyTextDown);
    if (GUIText* text = button->GetLabel()) {
        text->SetFontTexture(m_pFont);
        text->SetText(label);
        text->SetHorzJustify(kTextHorzCenter);
        text->SetPositionXY(0.0f, 0.0f);
    }
    return button;
}

void GUIKeyboard::BuildKeys()
{
    ClearKeys();
    const float s = ScreenUnits();
    // The widest row sets the key width: two shift keys of 1.5 and nine keys of 1 make 12 widths,
    // with ten gaps of 2 and two margins of 8. At s = 480, k = 37.
    const float k = (s - 16.0f - 20.0f) / 12.0f;
    const float panelHeight = 5.0f * k + 8.0f + 16.0f;
    SetHorzAnchor(kAnchorHorzCenter);
    SetVertAnchor(kAnchorBottom);
    SetPositionXY(0.0f, panelHeight / 2.0f);
    SetSizeEx(s, panelHeight, true, true);
    SetCanCollide(true);
    SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    m_fKeyWidth = k;
    m_fKeyHeight = k;
    if (m_pOwner != nullptr) {
        m_pKeyPanel = static_cast<GUIFrameView*>(m_pOwner->SpawnObject(kGUITypeFrameView, 0));
        if (m_pKeyPanel != nullptr) {
            // The keys are children of the keyboard and not of this panel, so replacing the panel
            // doesn't destroy them.
            m_pKeyPanel->SetParent(this);
            m_pKeyPanel->SetFrameColor(kPanelColour);
            m_pKeyPanel->SetFrameTexture(FrameTexture(), kFrameRegion);
            m_pKeyPanel->SetFrameCornerSize(10.0f, 10.0f);
            m_pKeyPanel->SetHorzAnchor(kAnchorHorzCenter);
            m_pKeyPanel->SetVertAnchor(kAnchorVertCenter);
            m_pKeyPanel->SetPositionXY(0.0f, 0.0f);
            m_pKeyPanel->SetFrameSize(s, panelHeight);
        }
    }
    const KeyLabels* labels = m_iKind == kKeyboardRestricted ? kLayoutA : kLayoutB;
    const float wide = 1.5f * k;
    const float normalStep = k + 2.0f;
    const float mixedStep = 1.25f * k + 2.0f;   // between a normal and a wide key
    // Centres below the top edge: at k = 37 row 0 lies at -26.5 and row 4 at -182.5, whose keys
    // end 8 above the panel's lower edge.
    auto rowY = [k](int row) { return -(k / 2.0f + 8.0f) - static_cast<float>(row) * (k + 2.0f); };
    auto add = [&](int index, float x, int row, float width) {
        AddKey(index, x, rowY(row), labels[index].normal, labels[index].shifted, width);
    };
    float x = k / 2.0f + 8.0f;
    for (int i = 0; i <= 9; ++i, x += normalStep)
        add(i, x, 0, k);
    // The loop leaves x one step past the last key, so that step is taken back first. At k = 37, x
    // goes from 416.5 to 425.75, and the wide key starts at 398, 2 after the key before it.
    add(kKeyBackspace, x - normalStep + mixedStep, 0, wide);
    x = k + 9.0f;
    for (int i = 10; i <= 19; ++i, x += normalStep)
        add(i, x, 1, k);
    add(kKeyDone, x - normalStep + mixedStep, 1, wide);
    x = 1.5f * k + 9.0f;
    for (int i : {20, 21, 22, 23, 24, 25, 26, 27, 28, 36, 37}) {
        add(i, x, 2, k);
        x += normalStep;
    }
    x = 0.75f * k + 8.0f;
    add(kKeyShiftLeft, x, 3, wide);
    x += mixedStep;
    for (int i : {29, 30, 31, 32, 33, 34, 35, 39, 40}) {
        add(i, x, 3, k);
        x += normalStep;
    }
    add(kKeyShiftRight, x - normalStep + mixedStep, 3, wide);
    add(kKeySpace, 6.5f * k + 8.0f, 4, 6.0f * k);
    for (const VariantRow& row : kVariants)
        for (int i = 0; i < row.count; ++i)
            AddVariant(row.key, row.variants[i].normal, row.variants[i].shifted);
    // AddKey shows the normal labels, but shift may still be on from before a Relayout.
    RefreshKeyLabels();
}

void GUIKeyboard::AddKey(int index, float x, float y, const char* label, const char* shifted, float width)
{
    GUIKeyboardKey& key = m_aKeys[index];
    // The texts are stored even if no button can be spawned, so TypeKey works without one.
    CopyBounded(key.label, sizeof key.label, label);
    CopyBounded(key.shiftedLabel, sizeof key.shiftedLabel, shifted);
    key.button = SpawnKeyButton(this, width, m_fKeyHeight, label);
    if (key.button != nullptr) {
        key.button->SetHorzAnchor(kAnchorLeft);
        key.button->SetVertAnchor(kAnchorTop);
        key.button->SetPositionXY(x, y);
    }
}

void GUIKeyboard::AddVariant(int index, const char* normal, const char* shifted)
{
    GUIKeyboardKey& key = m_aKeys[index];
    if (key.variantCount >= kKeyboardVariantMax)
        return;
    // Each form has 5 bytes: room for one UTF-8 character of up to 4 bytes and the terminator.
    CopyBounded(key.variants[key.variantCount][0], 5, normal);
    CopyBounded(key.variants[key.variantCount][1], 5, shifted);
    ++key.variantCount;
}

GUIButtonFrame* GUIKeyboard::GetKeyButton(int index) const
{
    return index >= 0 && index < kKeyboardKeyCount ? m_aKeys[index].button : nullptr;
}

GUIButtonFrame* GUIKeyboard::GetVariantButton(int index) const
{
    return index >= 0 && index < m_iVariantCount ? m_apVariantButtons[index] : nullptr;
}

const char* GUIKeyboard::GetShownLabel(int index) const
{
    return m_bShift ? m_aKeys[index].shiftedLabel : m_aKeys[index].label;
}

const char* GUIKeyboard::GetVariantText(int index) const
{
    return index >= 0 && index < m_iVariantCount ? m_aVariantStrings[index][m_bShift ? 1 : 0] : "";
}

bool GUIKeyboard::IsPointInside(const Vector2& point) const
{
    Vector2 min;
    Vector2 max;
    GetQuadBounds(min, max);
    if (point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y)
        return true;
    // The field lies above the keyboard's own box, so it's tested by itself; both tests use the
    // bounding boxes, edges included.
    if (m_pFieldFrame == nullptr)
        return false;
    m_pFieldFrame->GetQuadBounds(min, max);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

// Text -----------------------------------------------------------------------------------------------

int GUIKeyboard::CharacterCount() const
{
    int count = 0;
    for (const char* p = m_szText; *p != '\0'; ++p)
        if (!IsContinuationByte(*p))
            ++count;
    return count;
}

// Takes one character at a time: the limit is tested before adding, and not for how many
// characters come. The text goes in whole or not at all, so no character is split, and an empty
// text, such as a variant's missing form, changes nothing.
void GUIKeyboard::Append(const char* bytes)
{
    const size_t length = std::strlen(m_szText);
    const size_t add = std::strlen(bytes);
    // The buffer is never written past its end, whatever the maximum length.
    if (add == 0 || CharacterCount() >= m_iMaxCharacters || length + add >= sizeof m_szText)
        return;
    std::memcpy(m_szText + length, bytes, add + 1);
    ShowText();
}

void GUIKeyboard::ShowText()
{
    if (m_pFieldText != nullptr)
        m_pFieldText->SetText(m_szText);
}

void GUIKeyboard::SetText(const char* text)
{
    // Nothing is taken before Build has made the field text. Only the buffer limits a text set
    // here; beyond m_iMaxCharacters it stays, and Append then adds nothing more.
    if (text == nullptr || m_pFieldText == nullptr)
        return;
    CopyBounded(m_szText, sizeof m_szText, text);
    // A text cut by the buffer loses its last, incomplete character.
    size_t length = std::strlen(m_szText);
    if (length == sizeof m_szText - 1) {
        // If the cut left only C2 of a pound sign at the end, the loop removes nothing and the
        // next test drops that lead byte. An ASCII last byte stays.
        while (length > 0 && IsContinuationByte(m_szText[length - 1]))
            --length;
        if (length > 0 && (static_cast<unsigned char>(m_szText[length - 1]) & 0x80) != 0)
            --length;
        m_szText[length] = '\0';
    }
    ShowText();
    UpdateCaret();
}

void GUIKeyboard::SetMaxLength(int length)
{
    // length includes a terminator: 32 allows 31 characters. A length of 1 or less lets Append add
    // nothing.
    m_iMaxCharacters = length - 1;
    if (m_iMaxCharacters > kKeyboardTextBytes - 1)
        m_iMaxCharacters = kKeyboardTextBytes - 1;
}

void GUIKeyboard::UpdateCaret()
{
    if (m_pFieldFrame == nullptr || m_pFieldText == nullptr || m_pCaret == nullptr)
        return;
    // The text's width as the field draws it, in layout units: its letters'
    // scale is in screen points, which the GUI scale turns into layout
    // units. A quarter of the width at scale 1 fits one screen only, and
    // elsewhere left the caret inside the word.
    m_pFieldText->RebuildTextIfDirty();
    const float scale = m_pFieldText->GetCharWidthScale() / std::max(GetGUIScale(), 1e-3f);
    float width = 0.0f;
    m_pFieldText->MeasureString(m_szText, &width, nullptr, scale, scale);
    Vector2 position;
    m_pFieldText->GetPosition(position);
    // The caret is placed from the content's centre, and the content is 16 wider than the text. A
    // width of 100 puts the centre at 58 and the caret at 58 + 46 = 104, just past the last
    // letter.
    m_pCaret->SetPositionXY(position.x + 0.5f * width - 4.0f, position.y);
    if (m_pScroller != nullptr) {
        // The frame is 38 high, which gives 36, the scroller's own height, so there is no spare
        // height to scroll.
        m_pScroller->SetContentSize(width + 16.0f, m_pFieldFrame->GetHeight() - 2.0f);
        if (GUIContentView* content = m_pScroller->GetContentView())
            content->ScrollToChild(m_pCaret, true);
    }
}

void GUIKeyboard::TypeKey(int index)
{
    // The entries above 40 are commands that HandleGUIEvent carries out itself.
    if (index < 0 || index > 40)
        return;
    const GUIKeyboardKey& key = m_aKeys[index];
    if (key.label[0] == ' ' && m_szText[0] == '\0')
        return;
    Append(m_bShift ? key.shiftedLabel : key.label);
    UpdateCaret();
}

void GUIKeyboard::TypeVariant(int index)
{
    if (index < 0 || index >= m_iVariantCount)
        return;
    Append(m_aVariantStrings[index][m_bShift ? 1 : 0]);
    UpdateCaret();
}

void GUIKeyboard::Backspace()
{
    size_t length = std::strlen(m_szText);
    if (length > 0) {
        // One whole UTF-8 character: its continuation bytes and its lead byte.
        while (length > 1 && IsContinuationByte(m_szText[length - 1]))
            --length;
        // For an a and a pound sign, bytes 61 C2 A3, the length falls from 3 to 2 and the cut at
        // index 1 leaves the a.
        m_szText[length - 1] = '\0';
        ShowText();
    }
    UpdateCaret();
}

// Shift and labels ----------------------------------------------------------------------------------

void GUIKeyboard::AfterTyped()
{
    // A tapped shift holds for one character, a held one until it's released. After a tap
    // m_bShiftKeyReleased is true, so the flag is cleared here. While shift is held, only
    // m_bTypedWithShift is set, and ShiftReleased clears the flag later.
    if (m_bShift)
        m_bTypedWithShift = true;
    if (m_bShiftKeyReleased) {
        m_bTypedWithShift = false;
        m_bShift = false;
        RefreshKeyLabels();
    }
}

void GUIKeyboard::ShiftPressed()
{
    PlaySound(&GUIGameFacade::PlayButtonPressSound);
    m_bShiftKeyReleased = false;
    // A toggle: a second tap without typing in between turns shift off again.
    m_bShift = !m_bShift;
    RefreshKeyLabels();
}

void GUIKeyboard::ShiftReleased()
{
    PlaySound(&GUIGameFacade::PlayButtonReleaseSound);
    m_bShiftKeyReleased = true;
    // Shift stays on after a tap with nothing typed, ready for the next character.
    if (m_bTypedWithShift) {
        m_bTypedWithShift = false;
        m_bShift = false;
        RefreshKeyLabels();
    }
}

void GUIKeyboard::RefreshKeyLabels()
{
    for (int i = 0; i < kKeyboardKeyCount; ++i)
        if (GUIButtonFrame* button = m_aKeys[i].button)
            if (GUIText* label = button->GetLabel())
                label->SetText(GetShownLabel(i));
    static const float kClear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    static const float kShiftOn[4] = {0.25f, 0.2f, 0.15f, 1.0f};
    static const float kShiftOff[4] = {0.75f, 0.7f, 0.65f, 1.0f};
    for (int i : {kKeyShiftLeft, kKeyShiftRight}) {
        GUIButtonFrame* button = m_aKeys[i].button;
        if (button == nullptr)
            continue;
        button->SetStateLook(kButtonNormal, nullptr, -1, false, kClear, kKeyTextNormal, nullptr, FrameTexture(), 1,
                             m_bShift ? kShiftOn : kShiftOff);
        button->ShowState(kButtonNormal);
    }
}

bool GUIKeyboard::HasVariants(int index) const
{
    const GUIKeyboardKey& key = m_aKeys[index];
    // Only forms in the present column count: with shift on, the c key has none and a long press
    // does nothing.
    for (int i = 0; i < key.variantCount; ++i)
        if (key.variants[i][m_bShift ? 1 : 0][0] != '\0')
            return true;
    return false;
}

// Events and the long press ----------------------------------------------------------------------------

void GUIKeyboard::HandleGUIEvent(GUIObject* object, int event)
{
    if (object == nullptr || (event != kGUIEventPressed && event != kGUIEventReleased))
        return;
    int key = -1;
    for (int i = 0; i < kKeyboardKeyCount; ++i)
        if (m_aKeys[i].button != nullptr && object == m_aKeys[i].button)
            key = i;
    int variant = -1;
    for (int i = 0; i < m_iVariantCount; ++i)
        if (object == m_apVariantButtons[i])
            variant = i;
    if (event == kGUIEventPressed) {
        // While the popup is open only its own buttons react to a press.
        if (m_pVariantPopup != nullptr) {
            if (variant >= 0) {
                m_iHeldKey = -1;
                PlaySound(&GUIGameFacade::PlayButtonPressSound);
            }
            return;
        }
        if (key == kKeyDone || key == kKeyBackspace) {
            m_iHeldKey = -1;
            PlaySound(&GUIGameFacade::PlayButtonPressSound);
        }
        if (key >= 0) {
            m_bKeyHeld = true;
            // Update counts from here. The backspace timer starts at 0 so that the first repeat
            // comes as soon as the press counts as long.
            m_fHoldTime = 0.0f;
            m_fBackspaceTimer = 0.0f;
            m_iHeldKey = key;
        }
        if (key == kKeyShiftLeft || key == kKeyShiftRight)
            ShiftPressed();
        else if (key >= 0 && key <= 40)
            PlaySound(&GUIGameFacade::PlayButtonPressSound);
        return;
    }
    // Read before the popup may close below. The release that ends the long press then takes the
    // popupOpen branch, where it types nothing and leaves the popup open; a release on the
    // keyboard itself closes it without typing.
    const bool popupOpen = m_pVariantPopup != nullptr;
    if (object == this && popupOpen)
        CloseVariants();
    m_bKeyHeld = false;
    m_fHoldTime = 0.0f;
    m_fBackspaceTimer = 0.0f;
    if (popupOpen) {
        if (variant >= 0) {
            PlaySound(&GUIGameFacade::PlayButtonReleaseSound);
            // The order matters: TypeVariant needs the count that CloseVariants sets to 0, and
            // AfterTyped may clear the shift flag that picks the column.
            TypeVariant(variant);
            CloseVariants();
            AfterTyped();
        }
        return;
    }
    if (key == kKeyBackspace) {
        PlaySound(&GUIGameFacade::PlayButtonReleaseSound);
        Backspace();
    } else if (key == kKeyDone) {
        PlaySound(&GUIGameFacade::PlayButtonReleaseSound);
        PostEvent(kGUIEventKeyboardDone);
    } else if (key == kKeyShiftLeft || key == kKeyShiftRight) {
        ShiftReleased();
    } else if (key >= 0 && key <= 40) {
        PlaySound(&GUIGameFacade::PlayButtonReleaseSound);
        TypeKey(key);
        AfterTyped();
    }
}

bool GUIKeyboard::Update(float dt)
{
    const bool alive = GUIView::Update(dt);
    // The caret is on for half a second and off for the next half.
    m_fCaretPhase += dt;
    if (m_fCaretPhase > 1.0f)
        m_fCaretPhase = 0.0f;
    if (m_pCaret != nullptr)
        m_pCaret->SetCanDraw(m_fCaretPhase <= 0.5f);
    // Opening the popup ends this branch, so it opens once per press.
    if (m_pVariantPopup == nullptr && m_bKeyHeld) {
        m_fHoldTime += dt;
        if (m_fHoldTime > kKeyboardLongPress && m_iHeldKey != -1) {
            if (m_iHeldKey == kKeyBackspace) {
                m_fBackspaceTimer -= dt;
                if (m_fBackspaceTimer < 0.0f) {
                    m_fBackspaceTimer = kKeyboardRepeat;
                    Backspace();
                }
            } else if (HasVariants(m_iHeldKey)) {
                ShowVariants(m_iHeldKey);
            }
        }
    }
    if (m_bRepeating) {
        // OnKeyDown sets a first wait of kHardwareRepeatDelay, and later ones are kKeyboardRepeat.
        // One call repeats at most once, however long dt is.
        m_fRepeatTimer -= dt;
        if (m_fRepeatTimer < 0.0f) {
            m_fRepeatTimer = kKeyboardRepeat;
            if (m_iRepeatCode == 8) {
                PlaySound(&GUIGameFacade::PlayKeySound);
                Backspace();
            } else {
                TypeHardwareKey(m_iRepeatCode);
            }
        }
    }
    return alive;
}

// Variants -------------------------------------------------------------------------------------------------

void GUIKeyboard::ShowVariants(int index)
{
    if (m_pVariantPopup != nullptr || m_pOwner == nullptr)
        return;
    const GUIKeyboardKey& key = m_aKeys[index];
    const int column = m_bShift ? 1 : 0;
    int n = 0;
    for (int i = 0; i < key.variantCount; ++i)
        if (key.variants[i][column][0] != '\0')
            ++n;
    const float k = m_fKeyWidth;
    // Four variants at k = 37 give 168: four steps of 39 and 12 for the border.
    const float width = (k + 2.0f) * static_cast<float>(n) + 12.0f;
    m_pVariantPopup = static_cast<GUIFrameView*>(m_pOwner->SpawnObject(kGUITypeFrameView, 0));
    if (m_pVariantPopup == nullptr)
        return;
    m_pVariantPopup->SetParent(key.button != nullptr ? static_cast<GUIObject*>(key.button) : this);
    m_pVariantPopup->SetFrameColor(kPanelColour);
    m_pVariantPopup->SetFrameTexture(FrameTexture(), kFrameRegion);
    m_pVariantPopup->SetFrameCornerSize(10.0f, 10.0f);
    m_pVariantPopup->SetHorzAnchor(kAnchorHorzCenter);
    m_pVariantPopup->SetVertAnchor(kAnchorTop);
    m_pVariantPopup->SetPositionXY(0.0f, (k + 12.0f) / 2.0f + 2.0f);
    m_pVariantPopup->SetFrameSize(width, k + 12.0f);
    m_pVariantPopup->Invalidate(true);
    // Kept on the screen: moved right or left until its edge is at the screen's.
    const float screen = ScreenUnits();
    const float scale = GetGUIScale() > 0.0f ? GetGUIScale() : 1.0f;
    Vector2 min;
    Vector2 max;
    m_pVariantPopup->GetQuadBounds(min, max);
    // The bounds are in pixels; dividing by the scale brings them to the units of screen and
    // position. The unshifted a key at k = 37 lies at 64.5 with a popup 207 wide, so left is -39
    // and the popup moves 39 right.
    const float left = min.x / scale;
    const float right = max.x / scale;
    Vector2 position;
    m_pVariantPopup->GetPosition(position);
    if ((left + right) / 2.0f < screen / 2.0f && left < 0.0f)
        m_pVariantPopup->SetPositionXY(position.x - left, position.y);
    else if ((left + right) / 2.0f >= screen / 2.0f && right > screen)
        m_pVariantPopup->SetPositionXY(position.x - (right - screen), position.y);
    m_iVariantCount = 0;
    // Empty forms take no slot, so slots have no gaps but may differ from the variant's place in
    // the key.
    for (int i = 0; i < key.variantCount && m_iVariantCount < n; ++i) {
        if (key.variants[i][column][0] == '\0')
            continue;
        const int slot = m_iVariantCount++;
        // Both columns are copied, as the text is chosen by m_bShift only when it is typed.
        std::memcpy(m_aVariantStrings[slot], key.variants[i], sizeof m_aVariantStrings[slot]);
        GUIButtonFrame* button = SpawnKeyButton(m_pVariantPopup, k, k, key.variants[i][column]);
        m_apVariantButtons[slot] = button;
        if (button != nullptr) {
            button->SetHorzAnchor(kAnchorHorzCenter);
            button->SetVertAnchor(kAnchorVertCenter);
            // Centres the row: four variants at k = 37 lie at -58.5, -19.5, 19.5 and 58.5.
            button->SetPositionXY(k / 2.0f - static_cast<float>(n) * k / 2.0f - static_cast<float>(n - 1)
                                      + static_cast<float>(slot) * (k + 2.0f),
                                  0.0f);
        }
    }
    SetCanCollide(true);
    // Only the variants can be pressed until CloseVariants turns the keys on again.
    for (GUIKeyboardKey& other : m_aKeys)
        if (other.button != nullptr)
            other.button->SetEnabled(false);
}

void GUIKeyboard::CloseVariants()
{
    if (m_pVariantPopup == nullptr)
        return;
    SetCanCollide(false);
    for (GUIKeyboardKey& key : m_aKeys)
        if (HasLiveDescendant(key.button))   // the keys may be gone when the keyboard is being deleted
            key.button->SetEnabled(true);
    DestroyChildObject(m_pVariantPopup);   // its buttons go with it
    m_pVariantPopup = nullptr;
    for (GUIButtonFrame*& button : m_apVariantButtons)
        button = nullptr;
    m_iVariantCount = 0;
}

// Hardware keys --------------------------------------------------------------------------------------------

void GUIKeyboard::TypeHardwareKey(int code)
{
    if (code == 32 && m_szText[0] == '\0')
        return;
    const bool restricted = m_iKind == kKeyboardRestricted || m_iKind == kKeyboardFieldRestricted;
    const HardwareKey* row = restricted ? kRestrictedTable : kFullTable;
    for (; row->code != -1 && row->code != code; ++row) {
    }
    if (row->code == -1)
        return;
    // The three shift flags are joined by or: two together don't cancel, and digits shift too.
    // AfterTyped isn't called, so the screen's shift stays on after a hardware key.
    Append(m_bShift || m_bHardwareShift || m_bCapsLock ? row->shifted : row->normal);
    UpdateCaret();
    PlaySound(&GUIGameFacade::PlayKeySound);
}

void GUIKeyboard::OnKeyDown(int code)
{
    switch (code) {
    case 8:
        PlaySound(&GUIGameFacade::PlayKeySound);
        Backspace();
        break;
    case 13:
        PlaySound(&GUIGameFacade::PlayKeySound);
        // Returning after this sets no repeat, so a held key doesn't post the event again from
        // Update.
        PostEvent(kGUIEventKeyboardDone);
        return;
    case 16:
        m_bHardwareShift = true;
        return;
    case 20:
        m_bCapsLock = !m_bCapsLock;
        return;
    default:
        TypeHardwareKey(code);
        break;
    }
    if (code != 0) {
        // Deleting and typing keys repeat. A new key replaces the one repeating before; a code
        // without a row is stored too, but types nothing.
        m_fRepeatTimer = kHardwareRepeatDelay;
        m_bRepeating = true;
        m_iRepeatCode = code;
    }
}

void GUIKeyboard::OnKeyUp(int code)
{
    // Any key going up ends the repeat, even if the repeating key is still held.
    m_fRepeatTimer = 0.0f;
    m_bRepeating = false;
    m_iRepeatCode = -1;
    if (code == 16)
        m_bHardwareShift = false;
}
