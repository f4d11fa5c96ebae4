// The key shortcut screen.
#include "screens/front/LoKeyDefine.h"

#include <array>
#include <cstdio>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudFrontend.h"
#include "screens/common/InfoWindowParts.h"
#include "screens/common/ScreenParts.h"

namespace {
// Lists the key shortcuts and lets the player bind a row's action to a new key. Build makes the
// rows in the order of kListOrder, and RefreshValues fills in the bindings, which live in the game
// manager and not here. Releasing a row opens the capture, a shade and a prompt over the list;
// OnKeyDown then takes the next usable key, frees it from other actions, binds it, saves the map
// and closes the capture. Shortcuts are blocked while the capture is open and, after a key was
// taken, until the next Update.
constexpr float kRowWidth = 252.0f;
constexpr float kRowHeight = 24.0f;
constexpr ScreenRgba kShade{0.0f, 0.0f, 0.0f, 0.5f};
constexpr ScreenRgba kCaptureText{0.25f, 0.25f, 0.25f, 1.0f};
// The capture stands on the dialogs' layer: objects of one layer draw in
// the order of their slots, and a freed lower slot would put it behind the list.
constexpr int kCaptureLayer = 17;

// The actions by number: the text key of each name (the key-map slot is the action number).
constexpr std::array<const char*, kKeyDefineActions> kActionNames = {{
    "HUD_DEFINE_CLOSE_TOPMOST",              // 0
    "HUD_DEFINE_CLOSE_ALL",                  // 1
    "HUD_DEFINE_ADJUST_LAND",                // 2
    "HUD_DEFINE_ADJUST_WATER",               // 3
    "HUD_DEFINE_CLEAR_LAND",                 // 4
    "HUD_DEFINE_BUILD_SCENERY",              // 5
    "HUD_DEFINE_BUILD_PATHS",                // 6
    "HUD_DEFINE_BUILD_NEW_RIDE",             // 7
    "HUD_DEFINE_CANCEL_CONSTRUCTION",        // 8
    "HUD_DEFINE_PAUSE_GAME",                 // 9
    "HUD_DEFINE_ZOOM_OUT",                   // 10
    "HUD_DEFINE_ZOOM_IN",                    // 11
    "HUD_DEFINE_ROTATE",                     // 12
    "HUD_DEFINE_ROTATE_CONSTRUCTION",        // 13
    "HUD_DEFINE_UNDERGROUND_TOGGLE",         // 14
    "HUD_DEFINE_REMOVE_BASE_TOGGLE",         // 15
    "HUD_DEFINE_REMOVE_VERTICAL_TOGGLE",     // 16
    "HUD_DEFINE_SEETHROUGH_RIDES_TOGGLE",    // 17
    "HUD_DEFINE_SEETHROUGH_SCENERY_TOGGLE",  // 18
    "HUD_DEFINE_INVISIBLE_SUPPORT_TOGGLE",   // 19
    "HUD_DEFINE_INVISIBLE_PEOPLE_TOGGLE",    // 20
    "HUD_DEFINE_HEIGHT_MARKS_LAND_TOGGLE",   // 21
    "HUD_DEFINE_HEIGHT_MARKS_RIDE_TOGGLE",   // 22
    "HUD_DEFINE_HEIGHT_MARKS_PATHS_TOGGLE",  // 23
    "HUD_DEFINE_SHOW_FINANCIAL",             // 24
    "HUD_DEFINE_SHOW_RESEARCH",              // 25
    "HUD_DEFINE_SHOW_RIDES_LIST",            // 26
    "HUD_DEFINE_SHOW_PARK_INFORMATION",      // 27
    "HUD_DEFINE_SHOW_GUEST_LIST",            // 28
    "HUD_DEFINE_SHOW_STAFF_LIST",            // 29
    "HUD_DEFINE_SHOW_MESSAGES",              // 30
    "HUD_DEFINE_SHOW_MAP",                   // 31
    "HUD_DEFINE_FULLSCREEN_TOGGLE",          // 32
    "HUD_DEFINE_STACK_WINDOWS",              // 33
    "HUD_DEFINE_UNSTACK_WINDOWS",            // 34
    "HUD_DEFINE_INCREASE_SPEED",             // 35
    "HUD_DEFINE_DECREASE_SPEED",             // 36
    "HUD_DEFINE_UI_DECREASE",                // 37
    "HUD_DEFINE_UI_INCREASE",                // 38
}};

// The rows top to bottom: the closing keys, the view keys, the tools, the windows, the speeds, the interface size.
constexpr std::array<int, kKeyDefineActions> kListOrder = {{
    0,  1,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 2,  3,
    4,  5,  6,  7,  24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 36, 35, 37, 38,
}};

// The keys with a name of their own; digits, capitals and F1-F12 are named from their code.
struct NamedKey {
    // The bare key, without modifier bits, as KeyCodeName has it after masking.
    int code;
    // A key for HudText, not the name itself.
    const char* text;
};
// A key that IsShortcutCapable accepts outside the digits, capitals and F1-F12 needs an entry
// here. Without one its binding would still work, but KeyCodeName would give only the modifiers or
// an empty text.
constexpr std::array<NamedKey, 13> kNamedKeys = {{
    {8, "HUD_KEY_BACKSPACE"},
    {9, "HUD_KEY_TAB"},
    {13, "HUD_KEY_RETURN"},
    {16, "HUD_KEY_SHIFT"},
    {17, "HUD_KEY_CTRL"},
    {19, "HUD_KEY_PAUSE"},
    {20, "HUD_KEY_CAPS_LOCK"},
    {27, "HUD_KEY_ESCAPE"},
    {33, "HUD_KEY_PAGE_UP"},
    {34, "HUD_KEY_PAGE_DOWN"},
    {36, "HUD_KEY_HOME"},
    {187, "HUD_KEY_EQUAL"},
    {189, "HUD_KEY_MINUS"},
}};
constexpr int kF1 = 112;
constexpr int kF12 = 123;

// Takes the sound as a pointer to a HudManager method, so that the callers need no null check of
// their own.
void Sound(void (HudManager::*play)())
{
    if (g_pHudManager != nullptr)
        (g_pHudManager->*play)();
}

void SetShortcutsBlocked(bool blocked)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetShortcutsBlocked(blocked);
}
} // namespace

// Returns a copy, which stays good when a later HudText call reuses its buffer. A number outside
// the table gives a readable stand-by text, such as "UNKNOWN KEYDEFINE 40" for 40.
std::string KeyActionName(int action)
{
    if (action >= 0 && action < kKeyDefineActions)
        return HudText(kActionNames[static_cast<size_t>(action)]);
    char text[64];
    std::snprintf(text, sizeof text, "%s %d", "UNKNOWN KEYDEFINE", action);
    return text;
}

// Decides which keys may be bound, judged without modifiers. Shift and Ctrl are not among them, so
// pressing one during a capture does nothing by itself and the capture waits for the main key.
bool IsShortcutCapable(int key)
{
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= kF1 && key <= kF12))
        return true;
    for (int code : {27, 8, 20, 33, 34, 13, 9, 19, 36, 189, 187})
        if (key == code)
            return true;
    return false;
}

// Turns a binding, a key code with modifier bits, into the text of a row. The Shift part comes
// first, then Ctrl, then the key: code 116 is 116 - 112 + 1 = 5, so "F5", and with the Shift bit
// the held-Shift text and " + " stand before it.
std::string KeyCodeName(int code)
{
    // Tested before the bits are taken apart, so an action without a key shows an empty value.
    if (code == kKeyNone)
        return "";
    std::string name;
    const bool shift = (code & kKeyShift) != 0;
    const bool ctrl = (code & kKeyCtrl) != 0;
    if (shift) {
        name += HudText("HUD_KEY_SHIFT_HELD");
        name += " + ";
    }
    if (ctrl) {
        name += HudText("HUD_KEY_CTRL_HELD");
        name += " + ";
    }
    // The modifier bits have to go first, or the range checks below would fail for every
    // combination.
    const int key = code & kBindingCode;
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return name + static_cast<char>(key);
    if (key >= kF1 && key <= kF12)
        return name + "F" + std::to_string(key - kF1 + 1);
    for (const NamedKey& named : kNamedKeys)
        if (named.code == key)
            return name + HudText(named.text);
    return name;
}

LoKeyDefine::LoKeyDefine()
{
    // Must come before Build, which writes the real action numbers into these slots.
    for (int& action : m_aiRowAction)
        action = -1;
    Build();
}

LoKeyDefine::~LoKeyDefine()
{
    DestroyObjects();
}

GUIObject* LoKeyDefine::GetCloseButton() const
{
    return m_pClose;
}

GUIObject* LoKeyDefine::GetBackdrop() const
{
    return m_pBackdrop;
}

GUIObject* LoKeyDefine::GetCaptureBackdrop() const
{
    return m_pCaptureBack;
}

GUIObject* LoKeyDefine::GetResetButton() const
{
    return m_pReset;
}

// Gives an empty text for a row out of range and for one whose value text could not be made.
std::string LoKeyDefine::GetRowValue(int row) const
{
    return row >= 0 && row < m_iRowCount && m_apValues[row] != nullptr ? m_apValues[row]->GetText() : "";
}

void LoKeyDefine::DestroyObjects()
{
    // The capture's shade and frame have no parent in this screen, so destroying the main frame
    // would not remove them.
    CloseCapture();
    // A key was taken and no Update has run since. The release that Update would have made is made
    // here, or the shortcuts would stay blocked after the screen has gone.
    if (m_bUnblockNextFrame) {
        m_bUnblockNextFrame = false;
        SetShortcutsBlocked(false);
    }
    // The rows, the list and the buttons hang from the frame.
    DestroyScreenObject(m_pFrame);
    DestroyScreenObject(m_pBackdrop);
    m_pClose = nullptr;
    m_pReset = nullptr;
    m_pList = nullptr;
    for (int i = 0; i < kKeyDefineRowSlots; ++i) {
        m_apRows[i] = nullptr;
        m_apLabels[i] = nullptr;
        m_apValues[i] = nullptr;
        m_aiRowAction[i] = -1;
    }
    m_iRowCount = 0;
}

// Has two placements. With the front end the frame is centred over a shade that closes the screen
// when touched; without it there is no shade, and a taller frame stands at the right side. The
// list's height follows from the frame's in both cases.
void LoKeyDefine::Build()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    const float h = ScreenSizeUnits().y;
    float frameHeight = 0.0f;
    style.Reset();
    style.SetFrameImage(1);
    if (g_pHudFrontend != nullptr) {
        m_pBackdrop = SpawnScreenShade(kKeyDefineLayer, kShade);
        if (m_pBackdrop != nullptr)
            m_pBackdrop->SetCanCollide(true);
        frameHeight = h - 92.0f;
        m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kKeyDefineLayer), nullptr,
                                         kAnchorHorzCenter, kAnchorVertCenter, nullptr, 0.0f, 0.0f, 256.0f,
                                         frameHeight);
    } else {
        frameHeight = h - 60.0f;
        m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kKeyDefineLayer), nullptr, kAnchorRight,
                                         kAnchorVertCenter, nullptr, -196.0f, 0.0f, 256.0f, frameHeight);
    }
    if (m_pFrame == nullptr)
        return;
    m_pFrame->SetCanCollide(true);
    style.Reset();
    style.SetCloseButtonStyle();
    m_pClose = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kKeyDefineLayer), m_pFrame, kAnchorRight,
                                      kAnchorTop, "KeyDefineClose", -12.0f, -12.0f);
    style.Reset();
    style.SetTextButtonStyle();
    style.SetTextButtonTextScale(0.65f, 0.65f);
    style.SetTextButtonSize(kRowWidth, 20.0f);
    m_pReset = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kKeyDefineLayer), m_pFrame,
                                      kAnchorHorzCenter, kAnchorBottom, HudText("HUD_KEY_RESET_KEYS"),
                                      "KeyDefineReset", 0.0f, 12.0f);
    CentreButtonLabel(m_pReset);
    if (m_pReset != nullptr)
        if (GUIText* label = m_pReset->GetLabel()) {
            label->SetMaxWidth(244.0f, true);
            label->SetMaxHeight(20.0f, true);
        }
    const float listHeight = frameHeight - 48.0f;
    m_pList = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, kKeyDefineLayer));
    if (m_pList == nullptr)
        return;
    m_pList->SetParent(m_pFrame);
    m_pList->SetHorzAnchor(kAnchorHorzCenter);
    m_pList->SetVertAnchor(kAnchorBottom);
    // Positions name the centre of an object. In a frame 300 high the list is 252 high with its
    // centre 150 above the bottom, so it spans 24 to 276 and leaves 24 units at the top for the
    // close button and 24 at the bottom for the reset button.
    m_pList->SetPositionXY(0.0f, listHeight / 2.0f + 24.0f);
    m_pList->SetSize(kRowWidth, listHeight);
    m_pList->SetOrderType(1);
    if (GUIContentView* content = m_pList->GetContentView())
        content->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    m_pList->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -5.0f);
    m_pList->AddVertScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, 24.0f, 0.0f, kRowHeight);
    // Row and action are different numbers: row 2 shows action 8. Everything that reads or sets a
    // binding has to go through m_aiRowAction.
    for (int row = 0; row < kKeyDefineActions; ++row)
        AddRow(row, kListOrder[static_cast<size_t>(row)]);
    m_pList->SetAutoContentSize(true);
    // AddRow leaves the value texts empty; they get their first content here.
    RefreshValues();
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->DisableWindowInput();
}

// Adds the row at a fixed height from its number, the centre of row 0 at -12, of row 1 at -36 and
// of row 10 at -252. Rows must be added in ascending order, since each sets the row count to its
// own number plus one. If a view cannot be made its slot stays null while later rows still count
// past it, which is why loops over the rows test for null.
void LoKeyDefine::AddRow(int row, int action)
{
    GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    if (content == nullptr || row >= kKeyDefineRowSlots)
        return;
    const float y = -kRowHeight / 2.0f - kRowHeight * static_cast<float>(row);
    GUIView* view = SpawnScreenView(kKeyDefineLayer, content, kAnchorHorzCenter, kAnchorTop, 0.0f, y, kRowWidth,
                                    kRowHeight, row % 2 == 0 ? kListRowEven : kListRowOdd, true);
    if (view == nullptr)
        return;
    char name[64];
    std::snprintf(name, sizeof name, "KeyDefineView%d", row);
    view->SetID(name);
    m_apRows[row] = view;
    m_aiRowAction[row] = action;
    m_iRowCount = row + 1;
    GUIText* label = SpawnScreenText(kKeyDefineLayer, view, kAnchorLeft, kAnchorVertCenter, 4.0f, 0.0f, 0.65f,
                                     kListTextLight, kTextLeft, kTextVertCenter);
    if (label != nullptr) {
        label->SetID("ListLabel");
        // Label and value share the width: 4 + 122 + 122 + 4 makes the 252 units of the row, so
        // the two cannot run into each other.
        label->SetMaxWidth(122.0f, true);
        label->SetAutoScale(true, 0.2f);
        const std::string text = KeyActionName(action) + ":";
        label->SetText(text.c_str());
    }
    m_apLabels[row] = label;
    GUIText* value = SpawnScreenText(kKeyDefineLayer, view, kAnchorRight, kAnchorVertCenter, -4.0f, 0.0f, 0.65f,
                                     kListTextDim, kTextRight, kTextVertCenter);
    if (value != nullptr) {
        value->SetID("ListVal");
        value->SetMaxWidth(122.0f, true);
    }
    m_apValues[row] = value;
}

// Repaints all rows instead of remembering the last one chosen, so exactly one row is marked
// afterwards. The striping is worked out again from the row number. Passing -1 matches no row and
// so clears the mark.
void LoKeyDefine::HighlightRow(int row)
{
    for (int i = 0; i < m_iRowCount; ++i) {
        const bool chosen = i == row;
        const ScreenRgba& back = chosen ? kListRowSelected : i % 2 == 0 ? kListRowEven : kListRowOdd;
        if (m_apRows[i] != nullptr)
            m_apRows[i]->SetColourRGBA(back.r, back.g, back.b, back.a);
        if (m_apLabels[i] != nullptr)
            m_apLabels[i]->SetTextColor(chosen ? kListTextDark.Data() : kListTextLight.Data());
        if (m_apValues[i] != nullptr)
            m_apValues[i]->SetTextColor(chosen ? kListTextDark.Data() : kListTextDim.Data());
    }
}

// Reads every binding afresh from the game manager, because one change can alter two rows. Without
// a game manager the values become empty.
void LoKeyDefine::RefreshValues()
{
    for (int i = 0; i < m_iRowCount; ++i) {
        if (m_apValues[i] == nullptr)
            continue;
        const int code = g_pGameManager != nullptr ? g_pGameManager->GetKeyBinding(m_aiRowAction[i]) : kKeyNone;
        m_apValues[i]->SetText(KeyCodeName(code).c_str());
    }
}

// Opens the prompt for one action, given by its action number and not by its row. A capture still
// open is closed first, so there is at most one.
void LoKeyDefine::OpenCapture(int action)
{
    CloseCapture();
    Sound(&HudManager::PlayButtonUpSound);
    // Has to follow CloseCapture, which may lift the block.
    SetShortcutsBlocked(true);
    // Drops a release still waiting from the key taken before, as this capture now needs the
    // block.
    m_bUnblockNextFrame = false;
    m_iCaptured = action;
    m_pCaptureBack = SpawnScreenShade(kCaptureLayer, kShade);
    if (m_pCaptureBack != nullptr) {
        m_pCaptureBack->SetID("KeyDefineCapture");
        m_pCaptureBack->SetCanCollide(true);
    }
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(1);
    style.SetFrameColor(1.0f, 0.95f, 0.9f, 1.0f);
    m_pCaptureFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kCaptureLayer), nullptr,
                                            kAnchorHorzCenter, kAnchorVertCenter, nullptr, 0.0f, 0.0f, 256.0f, 64.0f);
    style.Reset();
    if (m_pCaptureFrame == nullptr)
        return;
    m_pCaptureText = SpawnScreenText(kCaptureLayer, m_pCaptureFrame, kAnchorHorzCenter, kAnchorVertCenter, 0.0f,
                                     0.0f, 0.8f, kCaptureText, kTextHorzCenter, kTextVertCenter);
    if (m_pCaptureText == nullptr)
        return;
    m_pCaptureText->SetMaxWidth(248.0f, true);
    // The lookups share one buffer: the first text is copied before the second.
    std::string text = HudText("HUD_PRESS_NEW_SHORTCUT");
    text += "\n\"" + KeyActionName(action) + "\"";
    m_pCaptureText->SetText(text.c_str());
    // Measured only now that the text is set and its width limited: a text of 120 by 30 units
    // shrinks or stretches the frame to 130 by 38.
    const Vector2 size = HudMeasureText(m_pCaptureText);
    m_pCaptureFrame->SetFrameSize(size.x + 10.0f, size.y + 8.0f);
}

// Does nothing when no capture is open, so it can be called at any time without lifting a block
// that is held for another reason, such as the one OnKeyDown leaves for the next Update.
void LoKeyDefine::CloseCapture()
{
    if (m_pCaptureBack == nullptr && m_pCaptureFrame == nullptr)
        return;
    m_pCaptureText = nullptr;   // the frame's child
    DestroyScreenObject(m_pCaptureFrame);
    DestroyScreenObject(m_pCaptureBack);
    m_iCaptured = -1;
    SetShortcutsBlocked(false);
}

void LoKeyDefine::CloseScreen()
{
    Sound(&HudManager::PlayButtonUpSound);
    if (g_pHudFrontend != nullptr)
        g_pHudFrontend->ResetTitle();
    CloseNow();
}

bool LoKeyDefine::Update(float dt)
{
    HudLayout::Update(dt);
    // The second half of what OnKeyDown began: by now the key it took has been handed round, and
    // the shortcuts may work again. If a capture has been opened meanwhile, the block is left to
    // that one.
    if (m_bUnblockNextFrame) {
        m_bUnblockNextFrame = false;
        if (m_pCaptureBack == nullptr)
            SetShortcutsBlocked(false);
    }
    // Keeps the list from being dragged behind an open capture; the wheel is held off in the same
    // way by OnScrollWheel.
    if (m_pList != nullptr)
        if (GUIContentView* content = m_pList->GetContentView())
            content->SetCanDrag(m_pCaptureBack == nullptr);
    return IsClosed();
}

void LoKeyDefine::OnScrollWheel(float dx, float dy)
{
    if (m_pCaptureBack != nullptr || g_pHudTemplates == nullptr || m_pList == nullptr)
        return;
    g_pHudTemplates->ScrollListOnWheelY(m_pList, dx, dy, 1.0f);
}

// Finds the row whose background view was touched, or -1. Null is never matched, although slots of
// rows that failed to build hold null.
int LoKeyDefine::RowOf(GUIObject* object) const
{
    for (int i = 0; i < m_iRowCount; ++i)
        if (object != nullptr && object == m_apRows[i])
            return i;
    return -1;
}

// Takes a key only while a capture is waiting for one. An unsuitable key is ignored and leaves the
// capture open. Escape is a suitable key, so it is bound like any other and does not cancel;
// touching the shade does that.
void LoKeyDefine::OnKeyDown(int key, int /*extra*/)
{
    if (!IsActive() || m_pCaptureBack == nullptr || m_iCaptured < 0 || g_pGameManager == nullptr)
        return;
    const bool shift = g_pEngine != nullptr && g_pEngine->IsKeyDown(kEngineKeyShift);
    const bool ctrl = g_pEngine != nullptr && g_pEngine->IsKeyDown(kEngineKeyControl);
    if (!IsShortcutCapable(key))
        return;
    // The modifiers are part of the binding, so A and Shift + A count as different keys and can
    // belong to two actions.
    const int code = key | (shift ? kKeyShift : 0) | (ctrl ? kKeyCtrl : 0);
    // One key is never bound to two actions: the one that had it loses it.
    for (int slot = 0; slot < kKeyDefineActions; ++slot)
        if (g_pGameManager->GetKeyBinding(slot) == code)
            g_pGameManager->SetKeyBinding(slot, kKeyNone);
    // Must follow the loop. If the action already had this very key, the loop has just cleared it,
    // and binding first would leave the action with none.
    g_pGameManager->SetKeyBinding(m_iCaptured, code);
    g_pGameManager->SaveKeyMap();
    CloseCapture();
    // Still off for the screens that hear this key after this one.
    SetShortcutsBlocked(true);
    // CloseCapture has lifted the block and it was set again just above; this flag makes sure that
    // the next Update, or DestroyObjects, lifts it for good.
    m_bUnblockNextFrame = true;
    RefreshValues();
}

// Pressing a row marks it and releasing it opens the capture, so nothing is opened by the press
// alone. Leaving the list or its content clears the mark, for instance when a touch turns into a
// scroll.
void LoKeyDefine::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    if (eventType == kGUIEventTouchLeave) {
        if (object == m_pList || (object == content && content != nullptr))
            HighlightRow(-1);
        return;
    }
    if (eventType == kGUIEventPressed) {
        if (object == m_pClose || object == m_pReset) {
            Sound(&HudManager::PlayButtonPressSound);
        } else if (object == content && content != nullptr) {
            if (g_pHudLayoutManager != nullptr)
                g_pHudLayoutManager->DisableWindowInput();
        } else if (m_pCaptureBack == nullptr) {
            const int row = RowOf(object);
            if (row >= 0) {
                Sound(&HudManager::PlayListSelectSound);
                HighlightRow(row);
            }
        }
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    // Comes before the buttons and rows are looked at, so an open capture swallows every release;
    // only one on its own shade has an effect, which is to cancel without changing a binding.
    if (m_pCaptureBack != nullptr) {
        if (object == m_pCaptureBack) {
            Sound(&HudManager::PlayButtonUpSound);
            CloseCapture();
        }
        return;
    }
    if (object == m_pClose || (object == m_pBackdrop && m_pBackdrop != nullptr)) {
        CloseScreen();
        return;
    }
    if (object == m_pReset) {
        Sound(&HudManager::PlayButtonUpSound);
        if (g_pHudManager != nullptr)
            g_pHudManager->ResetKeyMap();
        // The reset changes the bindings behind the rows, not their texts, so the values are read
        // again.
        RefreshValues();
        return;
    }
    const int row = RowOf(object);
    if (row >= 0)
        OpenCapture(m_aiRowAction[row]);
}
