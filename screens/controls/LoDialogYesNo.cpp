// The question dialog.
#include "screens/controls/LoDialogYesNo.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"

namespace {
constexpr int kLayer = 17;
constexpr ScreenRgba kShade{0.0f, 0.0f, 0.0f, 0.5f};
constexpr ScreenRgba kTextColour{0.25f, 0.25f, 0.25f, 1.0f};
constexpr float kBoxWidth = 192.0f;
constexpr float kTextWidth = 184.0f;
constexpr float kButtonRow = 26.0f;     // the 20-unit button row and its margins
constexpr int kNameSize = 256;

// One row of labels and looks. The labels are text keys that Build looks up, and the width is that
// of each of the two buttons.
struct DialogKind {
    const char* confirm;
    const char* cancel;
    float width;
    bool action;      // the action look; else the plain red and green look
};

// Kinds 2 to 12; every other kind asks yes or no.
constexpr DialogKind kKinds[] = {
    {"HUD_EDITOR_IMPORT", "HUD_CANCELCAPS", 90.0f, true},                 // 2
    {"HUD_EXPORT", "HUD_CANCELCAPS", 90.0f, true},                        // 3
    {"HUD_DEMOLISH", "HUD_CANCELCAPS", 90.0f, true},                      // 4
    {"HUD_SACK", "HUD_CANCELCAPS", 90.0f, true},                          // 5
    {"HUD_EDITOR_DELETE", "HUD_CANCELCAPS", 90.0f, true},                 // 6
    {"HUD_SAVE_1", "HUD_CANCELCAPS", 90.0f, true},                        // 7
    {"HUD_PAUSE_QUIT_1", "HUD_CANCELCAPS", 90.0f, true},                  // 8
    {"HUD_LOAD_1", "HUD_CANCELCAPS", 90.0f, true},                        // 9
    {"HUD_LOADSAVE_CONVERT_GAME_BUTTON", "HUD_CANCELCAPS", 90.0f, true},  // 10
    {"HUD_OPTIONS_SCREENSHOT_FULL_TAKE", "HUD_CANCELCAPS", 90.0f, true},  // 11
    {"HUD_IMPORT_UPGRADES", "HUD_CANCELCAPS", 90.0f, true},               // 12
};
// A row's place in the table is its kind less this number, so a row put in the middle would shift
// the kinds after it.
constexpr int kFirstKind = 2;
constexpr DialogKind kYesNo = {"HUD_YES", "HUD_NO", 60.0f, false};

// Kind 2 gives row 0 and kind 12 gives row 10. Kind 1 gives -1 and kind 13 gives 11, both outside
// the table, so they fall back to yes or no.
const DialogKind& KindOf(int kind)
{
    const int row = kind - kFirstKind;
    return row >= 0 && row < static_cast<int>(std::size(kKinds)) ? kKinds[row] : kYesNo;
}
} // namespace

LoDialogYesNo::LoDialogYesNo(const char* text, const char* name, int kind) : m_iKind(kind)
{
    Build(text, name);
}

LoDialogYesNo::~LoDialogYesNo()
{
    DestroyObjects();
}

void LoDialogYesNo::Build(const char* text, const char* name)
{
    // The question may stand in the text look-up's shared buffer (an opener
    // passing HudText straight on), which the labels' look-ups below reuse.
    const std::string question = text != nullptr ? text : "";
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    const DialogKind& kind = KindOf(m_iKind);
    // Each label is copied out before the next look-up, since two pointers into the shared buffer
    // would both show the later text. A label too long for its array is cut.
    char confirm[kHudTextBufferSize];
    char cancel[kHudTextBufferSize];
    std::snprintf(confirm, sizeof confirm, "%s", HudText(kind.confirm));
    std::snprintf(cancel, sizeof cancel, "%s", HudText(kind.cancel));
    m_pBackground = SpawnScreenShade(kLayer, kShade);
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(1);
    style.SetFrameColor(1.0f, 0.95f, 0.9f, 1.0f);
    m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLayer), nullptr, kAnchorHorzCenter,
                                     kAnchorVertCenter, nullptr, 0.0f, 0.0f, kBoxWidth, 256.0f);
    if (m_pFrame == nullptr)
        return;
    m_pText = SpawnScreenText(kLayer, m_pFrame, kAnchorHorzCenter, kAnchorTop, 0.0f, -4.0f, 0.8f, kTextColour,
                              kTextHorzCenter, kTextTop);
    // A missing text does not end the build: the box keeps its starting height and still gets its
    // buttons, so the dialog can be answered.
    if (m_pText != nullptr) {
        m_pText->SetMaxWidth(kTextWidth, true);
        m_pText->SetText(question.c_str());
        // Only the height follows the text: a text 40 units high gives a box of 192 by 66.
        m_pFrame->SetFrameSize(kBoxWidth, HudMeasureText(m_pText).y + kButtonRow);
    }
    style.SetTextButtonSize(kind.width, 20.0f);
    style.SetTextButtonImages(1, 2, 1, 2);
    // The style keeps its settings from one button to the next, so these colours must be set
    // before the cancel button is made. The action look leaves that button's frame colour as it
    // stands.
    if (kind.action) {
        style.SetTextButtonTextColorUp(0.15f, 0.15f, 0.15f, 1.0f);
    } else {
        // A red dark enough for the white word on it.
        style.SetTextButtonFrameColorUp(0.8f, 0.15f, 0.0f, 1.0f);
        style.SetTextButtonTextColorUp(1.0f, 1.0f, 1.0f, 1.0f);
    }
    const char* prefix = name != nullptr ? name : "";
    char element[kNameSize];
    // The opener recognises its buttons by these names: "Quit" gives "QuitDialogNo" and
    // "QuitDialogYes", and a null name gives the bare endings. A name of up to 246 characters
    // keeps both endings whole.
    std::snprintf(element, sizeof element, "%sDialogNo", prefix);
    // Half a button plus a 2-unit margin, measured inwards from either side. At width 90 this is
    // 47, so the centres stand at 47 and 145 in the 192-unit box and 8 units stay free between the
    // buttons.
    const float x = kind.width / 2.0f + 2.0f;
    m_pNoButton = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kLayer), m_pFrame, kAnchorLeft,
                                         kAnchorBottom, cancel, element, x, 12.0f);
    // The confirm button is green in both looks, so these two colours replace whatever the branch
    // above chose.
    style.SetTextButtonFrameColorUp(0.75f, 1.0f, 0.25f, 1.0f);
    style.SetTextButtonTextColorUp(0.15f, 0.3f, 0.0f, 1.0f);
    std::snprintf(element, sizeof element, "%sDialogYes", prefix);
    m_pYesButton = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kLayer), m_pFrame, kAnchorRight,
                                          kAnchorBottom, confirm, element, -x, 12.0f);
    CentreButtonLabel(m_pNoButton);
    CentreButtonLabel(m_pYesButton);
}

void LoDialogYesNo::DestroyObjects()
{
    DestroyScreenObject(m_pBackground);
    m_pText = nullptr;   // the box's children
    m_pNoButton = nullptr;
    m_pYesButton = nullptr;
    DestroyScreenObject(m_pFrame);
}

bool LoDialogYesNo::Update(float dt)
{
    return HudLayout::Update(dt);
}

bool LoDialogYesNo::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_pBackground, point);
}

// The one way to an answer, shared by a tapped button and CancelTool. The flag goes up first and
// the buttons go dead, so that a second release cannot answer again.
void LoDialogYesNo::Answer()
{
    m_bAnswered = true;
    for (GUIButtonFrame* button : {m_pNoButton, m_pYesButton})
        if (button != nullptr)
            button->SetEnabled(false);
    CloseNow();
}

void LoDialogYesNo::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || m_bAnswered || object == nullptr || (object != m_pNoButton && object != m_pYesButton))
        return;
    // A press only sounds; the answer waits for the release.
    if (eventType == kGUIEventPressed) {
        if (g_pHudManager != nullptr)
            g_pHudManager->PlayButtonPressSound();
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    // Confirming a screenshot stays silent here because its opener supplies the sound. Cancelling
    // one still sounds like any other button.
    if (g_pHudManager != nullptr && (object == m_pNoButton || m_iKind != kDialogKindScreenshot))
        g_pHudManager->PlayButtonReleaseSound();
    Answer();
}

bool LoDialogYesNo::CancelTool()
{
    // False tells the caller that there was nothing left to cancel.
    if (m_bAnswered || IsClosed())
        return false;
    // Answering comes before the release is sent out: should that release come back to OnGUIEvent,
    // the answered flag stops it there, with no second sound or close.
    Answer();
    if (g_pHudManager != nullptr && m_pNoButton != nullptr)
        g_pHudManager->OnGUIEvent(m_pNoButton, kGUIEventReleased);
    return true;
}

void LoDialogYesNo::OnScreenResized()
{
    // Only the shade needs a new size; the box hangs on the screen's centre anchors.
    FitScreenShade(m_pBackground);
}

GUIObject* LoDialogYesNo::GetRootObject()
{
    return m_pFrame;
}

void LoDialogYesNo::KeepClearOf(const std::vector<GUIObject*>& objects)
{
    // The box is placed once for each call. The result is not kept, as Update here does not place
    // the box again.
    PlaceBoxClear(m_pFrame, objects);
}

GUIObject* LoDialogYesNo::GetLeaveButton()
{
    return m_pNoButton;
}
