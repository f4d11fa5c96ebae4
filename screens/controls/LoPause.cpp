// The pause menu.
#include "screens/controls/LoPause.h"

#include <cstdio>
#include <span>

#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudEditor.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ScreenParts.h"
#include "screens/controls/HudPause.h"

namespace {
// Builds the pause menu's shade, panel and button column and turns button releases into screens
// opening and closing. The constructor picks the park game or editor variant once, by whether an
// editor HUD exists. Events enter at OnGUIEvent, which hands releases to OnGameRelease or
// OnEditorRelease. In the park game the open screen is the state of g_pHudPause; in the editors it
// is m_uEditorState. RefreshToggles shows that state on the buttons at every update, and
// GetLeaveButton reads it too. The buttons share one array indexed by PauseButton, where a row
// that was not built stays null.
constexpr int kBackdropLayer = 3;
// In the editors the step's window (or the design manager) fills most of the
// screen: the shade lies over the windows there, on the top window layer
// (windows take the lowest free one), under the editor's bar and the menu.
constexpr int kEditorBackdropLayer = kHudFirstWindowLayer + kHudWindowLayerCount - 1;
// The backdrop's centre is placed 60 units in from the right edge, half this width, so the band
// ends exactly at the edge. Change the -60 in the constructor together with this.
constexpr float kBackdropWidth = 120.0f;
constexpr int kGameLayer = 15;
constexpr int kEditorLayer = 17;
constexpr int kBackdropRegion = 199;
constexpr int kQuitDialogKind = 8;
constexpr float kWarningSeconds = 2.0f;

// One row of the column. The y counts from the anchor given to BuildMenu: the panel's centre in
// the park game, the panel's top in the editors.
struct MenuButton {
    int button;
    const char* name;
    const char* label;
    float y;
    bool autoScale;
    // A row with false here is skipped by BuildMenu. The default lets a table leave the value out.
    bool built = true;
};

// The park game's column, centred on the panel.
constexpr MenuButton kGameButtons[] = {
    {kPauseButtonOptions, "PauseOptions", "HUD_PAUSE_OPTIONS", 50.0f, true},
    {kPauseButtonScreenshot, "PauseScreenshot", "HUD_OPTIONS_SCREENSHOT", 25.0f, true},
    {kPauseButtonLoad, "PauseLoadGame", "HUD_LOAD", 0.0f, false},
    {kPauseButtonSave, "PauseSaveGame", "HUD_SAVE", -25.0f, false},
    {kPauseButtonQuit, "PauseQuit", "HUD_PAUSE_QUIT", -50.0f, true},
};

// Which park-game button shows its off look in which pause state.
struct Toggle {
    int button;
    // Wide enough for both sources it is compared with: the pause object's state and the 8-bit
    // editor state.
    uint32_t state;
};
// Quit has no entry here or in the editor table: it never toggles, and is disabled instead while
// its question is open.
constexpr Toggle kGameToggles[] = {{kPauseButtonOptions, kPauseOptions},
                                   {kPauseButtonScreenshot, kPauseScreenshot},
                                   {kPauseButtonLoad, kPauseLoad},
                                   {kPauseButtonSave, kPauseSave}};
// The landscape and workspace pairs are both listed although at most one pair is built. Users of
// the table must therefore accept a null button.
constexpr Toggle kEditorToggles[] = {{kPauseButtonOptions, kPauseEditorOptions},
                                     {kPauseButtonLoad, kPauseEditorLoadLandscape},
                                     {kPauseButtonSave, kPauseEditorSaveLandscape},
                                     {kPauseButtonLoadWorkspace, kPauseEditorLoadWorkspace},
                                     {kPauseButtonSaveWorkspace, kPauseEditorSaveWorkspace}};

// Open means that the layout manager finds a layout of this type; without a manager nothing counts
// as open.
bool IsOpen(int type)
{
    HudLayoutManager* layouts = HudLayouts();
    return layouts != nullptr && layouts->FindType(type) != nullptr;
}

void CloseTypes(std::initializer_list<int> types)
{
    if (HudLayoutManager* layouts = HudLayouts())
        for (int type : types)
            layouts->CloseType(type);
}

// The off look is toggle state false, so the state is wrong exactly when it equals off. With off
// true and the state true it is set to false; the next call finds false and does nothing, which
// makes a call at every update cheap. A disabled button keeps its look.
void SetOffLook(GUIButtonFrame* button, bool off)
{
    if (button != nullptr && button->IsEnabled() && button->GetToggleState() == off)
        button->SetToggleState(!off);
}

// The panel at the right edge, height high, and its column of buttons (the
// rows built), each y from the panel's anchor.
GUIFrameView* BuildMenu(int layer, float height, int vertAnchor, std::span<const MenuButton> rows,
                        GUIButtonFrame* (&buttons)[kPauseButtonCount])
{
    // Without the templates nothing is built: the panel is null and all button slots keep their
    // null.
    if (g_pHudTemplates == nullptr)
        return nullptr;
    HudTemplates& style = *g_pHudTemplates;
    // The style object is shared with other screens, so it is reset before the frame is described
    // and again before the buttons.
    style.Reset();
    style.SetFrameImage(13);
    // The centre at -36 and the width of 64 put the panel between 68 and 4 units from the right
    // edge, inside the 120 unit backdrop.
    GUIFrameView* panel = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, layer), nullptr, kAnchorRight,
                                                kAnchorVertCenter, nullptr, -36.0f, 0.0f, 64.0f, height);
    if (panel == nullptr)
        return nullptr;
    style.Reset();
    style.SetTextButtonStyle();
    style.SetTextButtonSize(60.0f, 25.0f);
    style.SetTextButtonImages(1, 2, 124, 124);
    style.SetTextButtonTextScale(0.65f, 0.65f);
    for (const MenuButton& row : rows) {
        if (!row.built)
            continue;
        GUIButtonFrame* button = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, layer), panel,
                                                        kAnchorHorzCenter, vertAnchor, HudText(row.label), row.name,
                                                        0.0f, row.y);
        // Stored before the check below, so a button without a label is still found by ButtonOf
        // and still takes taps.
        buttons[row.button] = button;
        if (button == nullptr || button->GetLabel() == nullptr)
            continue;
        CentreButtonLabel(button);
        if (!row.autoScale)
            button->GetLabel()->SetAutoScale(false, -1.0f);
    }
    return panel;
}

// The screen's height less 10 units above and below.
float BackdropHeight()
{
    return ScreenSizeUnits().y - 20.0f;
}

// Gives the editor's stage, or -1 when there is no HUD manager or no editor HUD.
int EditorMode()
{
    HudEditor* editor = g_pHudManager != nullptr ? g_pHudManager->GetEditorHud() : nullptr;
    return editor != nullptr ? editor->GetStage() : -1;
}
} // namespace

// The order matters: the buttons must exist before toggling is switched on for them, and the
// refresh comes last so that their looks are right before the first Update. m_bEditor is set first
// because the layer, the rows and the toggle table all depend on it.
LoPause::LoPause()
{
    m_bEditor = g_pHudManager != nullptr && g_pHudManager->GetEditorHud() != nullptr;
    // The backdrop reaches the screen's right edge, not past it.
    m_pBackdrop = SpawnScreenView(m_bEditor ? kEditorBackdropLayer : kBackdropLayer, nullptr, kAnchorRight,
                                  kAnchorVertCenter, -60.0f, 0.0f, kBackdropWidth, BackdropHeight(),
                                  ScreenRgba{0.0f, 0.0f, 0.0f, 1.0f}, false, kBackdropRegion);
    if (m_bEditor)
        BuildEditor();
    else
        BuildGame();
    // A button with an off look toggles: its look at rest then follows its
    // toggle state, so a pointer passing over it leaves the off look alone.
    auto toggling = [this](const auto& toggles) {
        // Rows left out of the editor's column have no button, hence the null test.
        for (const Toggle& toggle : toggles)
            if (m_apButtons[toggle.button] != nullptr)
                m_apButtons[toggle.button]->SetCanToggle(true);
    };
    if (m_bEditor)
        toggling(kEditorToggles);
    else
        toggling(kGameToggles);
    RefreshToggles();
}

LoPause::~LoPause()
{
    DestroyObjects();
}

void LoPause::BuildGame()
{
    // Five rows 25 units high and 25 apart touch each other. The top one ends at 50 + 12.5 = 62.5
    // and half the panel is 64.5, which leaves 2 units at each end.
    m_pPanel = BuildMenu(kGameLayer, 129.0f, kAnchorVertCenter, kGameButtons, m_apButtons);
}

void LoPause::BuildEditor()
{
    // Read once, while the menu is built. If the landscape save screen is already open, the column
    // holds only options and quit, and quit moves up into the second row.
    const bool landscapeSave = IsOpen(kLayoutEditorSaveLandscape);
    // Chooses between the landscape and the workspace pair. The two pairs use the same y values,
    // so their conditions must stay exclusive or the buttons would lie on top of each other.
    const bool workspace =
        g_pGameManager != nullptr && g_pGameManager->GetStatus()->state == kTarnelStateDesignWorkspace;
    // The editor's column hangs from the panel's top.
    const MenuButton rows[] = {
        {kPauseButtonOptions, "PauseEditorOptions", "HUD_PAUSE_OPTIONS", -14.5f, false},
        {kPauseButtonLoad, "PauseEditorLoadLandscape", "HUD_LOAD", -39.5f, false, !landscapeSave && !workspace},
        {kPauseButtonSave, "PauseEditorSaveLandscape", "HUD_SAVE", -64.5f, false, !landscapeSave && !workspace},
        {kPauseButtonLoadWorkspace, nullptr, "HUD_LOAD", -39.5f, false, !landscapeSave && workspace},
        {kPauseButtonSaveWorkspace, nullptr, "HUD_SAVE", -64.5f, false, !landscapeSave && workspace},
        {kPauseButtonQuit, "PauseEditorQuit", "HUD_PAUSE_QUIT", landscapeSave ? -39.5f : -89.5f, false},
    };
    // The height follows the number of rows. With four, the last ends at -89.5 - 12.5 = -102 in a
    // panel of 104; with two, at -39.5 - 12.5 = -52 in a panel of 54. Both leave 2 units below.
    m_pPanel = BuildMenu(kEditorLayer, landscapeSave ? 54.0f : 104.0f, kAnchorTop, rows, m_apButtons);
}

void LoPause::DestroyObjects()
{
    // The backdrop is not a child of the panel and has to be destroyed on its own.
    DestroyScreenObject(m_pBackdrop);
    for (GUIButtonFrame*& button : m_apButtons)
        button = nullptr;   // the panel's children
    DestroyScreenObject(m_pPanel);
}

// Null for an index out of range and also for a button this variant did not build, so callers must
// test the result.
GUIButtonFrame* LoPause::GetButton(int button) const
{
    return button >= 0 && button < kPauseButtonCount ? m_apButtons[button] : nullptr;
}

GUIObject* LoPause::GetRootObject()
{
    return m_pPanel;
}

void LoPause::OnScreenResized()
{
    if (m_pBackdrop != nullptr)
        m_pBackdrop->SetSize(kBackdropWidth, BackdropHeight());
}

// Only the panel counts as the menu; a point on the dark band beside it is not a hit.
bool LoPause::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_pPanel, point);
}

bool LoPause::Update(float dt)
{
    // The base result is kept and returned unchanged. The refresh runs at every update because a
    // screen can open or close without a tap on this menu.
    const bool closed = HudLayout::Update(dt);
    RefreshToggles();
    return closed;
}

void LoPause::RefreshToggles()
{
    // The pause object holds one state at a time, so at most one button shows the off look.
    // Without that object the looks stay as they are.
    if (!m_bEditor) {
        if (g_pHudPause == nullptr)
            return;
        for (const Toggle& toggle : kGameToggles)
            SetOffLook(m_apButtons[toggle.button], g_pHudPause->GetState() == toggle.state);
        return;
    }
    // The save screens can go away without a tap on their button. Without this reset the button
    // would keep its off look and the speed selector would stay hidden.
    if ((m_uEditorState == kPauseEditorSaveLandscape && !IsOpen(kLayoutEditorSaveLandscape)) ||
        (m_uEditorState == kPauseEditorSaveWorkspace && !IsOpen(kLayoutEditorSave)))
        m_uEditorState = kPauseEditorNone;
    for (const Toggle& toggle : kEditorToggles)
        SetOffLook(m_apButtons[toggle.button], m_uEditorState == toggle.state);
    // The speed selector is drawn only while none of the editor menu's screens is marked open. It
    // is looked up each time, since it need not exist.
    if (HudLayoutManager* layouts = HudLayouts())
        if (HudLayout* speed = layouts->FindType(kLayoutSpeedSelector))
            if (GUIObject* root = speed->GetRootObject())
                root->SetCanDraw(m_uEditorState == kPauseEditorNone);
}

void LoPause::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    // Objects of other layouts come through here too, such as the quit dialog's buttons. Only the
    // menu's own buttons make the press sound.
    bool own = false;
    for (GUIButtonFrame* button : m_apButtons)
        own = own || (button != nullptr && object == button);
    if (eventType == kGUIEventPressed) {
        if (own && g_pHudManager != nullptr)
            g_pHudManager->PlayButtonPressSound();
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    // Releases are passed on even when the object is not one of the menu's own, because the
    // answers to the quit question are recognised by name in both handlers.
    if (m_bEditor)
        OnEditorRelease(object);
    else
        OnGameRelease(object);
}

// The menu button an object is, or -1.
int LoPause::ButtonOf(const GUIObject* object) const
{
    // Skips empty slots, so an index it returns always has a button behind it. The release
    // handlers rely on that when they use the quit button without a null test.
    for (int i = 0; i < kPauseButtonCount; ++i)
        if (m_apButtons[i] != nullptr && object == m_apButtons[i])
            return i;
    return -1;
}

// The quit question answered no: the quit button takes taps again.
void LoPause::EnableQuit()
{
    if (m_apButtons[kPauseButtonQuit] != nullptr)
        m_apButtons[kPauseButtonQuit]->SetEnabled(true);
}

GUIObject* LoPause::GetLeaveButton()
{
    // The screen of each state and the button that toggles it; only while
    // that screen is open.
    struct Opener {
        uint32_t state;
        int type;
        int button;
    };
    constexpr Opener kGameOpeners[] = {
        {kPauseOptions, kLayoutOptions, kPauseButtonOptions},
        {kPauseScreenshot, kLayoutScreenshot, kPauseButtonScreenshot},
        {kPauseLoad, kLayoutLoadGame, kPauseButtonLoad},
        {kPauseSave, kLayoutSaveGame, kPauseButtonSave},
    };
    constexpr Opener kEditorOpeners[] = {
        {kPauseEditorOptions, kLayoutOptions, kPauseButtonOptions},
        {kPauseEditorLoadLandscape, kLayoutEditorLoadLandscape, kPauseButtonLoad},
        {kPauseEditorSaveLandscape, kLayoutEditorSaveLandscape, kPauseButtonSave},
        {kPauseEditorLoadWorkspace, kLayoutEditorLoad, kPauseButtonLoadWorkspace},
        {kPauseEditorSaveWorkspace, kLayoutEditorSave, kPauseButtonSaveWorkspace},
    };
    // Without a pause object the state counts as the bare menu.
    const uint32_t state = m_bEditor ? m_uEditorState : g_pHudPause != nullptr ? g_pHudPause->GetState() : kPauseMenu;
    const auto find = [&](const auto& openers) -> GUIObject* {
        // The state must match and its screen must really be open, because the state can outlast
        // the screen. The lambda is generic since the two tables differ in length.
        for (const Opener& opener : openers)
            if (opener.state == state && HudIsTypeOpen(opener.type))
                return m_apButtons[opener.button];
        return nullptr;
    };
    return m_bEditor ? find(kEditorOpeners) : find(kGameOpeners);
}

void LoPause::OnGameRelease(GUIObject* object)
{
    // The dialog is opened with the id "QuitGame" below, and its buttons carry that id followed by
    // DialogYes or DialogNo. Change the id and these names together. They are tested before
    // ButtonOf, which would give -1 for them.
    if (IsNamed(object, "QuitGameDialogYes")) {
        if (g_pHudGame != nullptr)
            g_pHudGame->RequestQuitToFrontend();
        return;
    }
    if (IsNamed(object, "QuitGameDialogNo")) {
        EnableQuit();
        return;
    }
    const int pressed = ButtonOf(object);
    if (pressed < 0)
        return;
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonReleaseSound();
    if (pressed == kPauseButtonQuit) {
        // Disabled while the question is open, so a second tap cannot ask again. The answer no
        // enables it through EnableQuit.
        m_apButtons[kPauseButtonQuit]->SetEnabled(false);
        if (g_pHudManager != nullptr) {
            // Open dialogs are closed before the question is shown; the other way round would
            // close the question too.
            g_pHudManager->CloseDialogs();
            CloseTypes({kLayoutLoadScenarioProgression, kLayoutOptions});
            char text[kHudTextBufferSize];
            // Copied through "%s", so a percent sign in the translated text is not read as a
            // format, and a text longer than the buffer is cut.
            std::snprintf(text, sizeof text, "%s", HudText("HUD_PAUSE_QUIT_GAME_YOUR_CURRENT"));
            g_pHudManager->ShowYesNoDialog(text, "QuitGame", kQuitDialogKind);
        }
        return;
    }
    HudPause* pause = g_pHudPause;
    if (pause == nullptr)
        return;
    // The pause object is updated with no time passed before its state is read, so the choice
    // below rests on its state as of this tap.
    pause->Update(0.0f);
    // Kept in a local before CloseTypes runs, so closing the other screens cannot change whether
    // this tap opens or closes.
    const uint32_t state = pause->GetState();
    switch (pressed) {
    case kPauseButtonOptions:
        // Each case closes the other screens but leaves its own out of the list, since the pause
        // object opens and closes that one. Tapping save while load is open closes the load
        // screen, finds the state is not kPauseSave and opens the save screen.
        CloseTypes({kLayoutScreenshot, kLayoutLoadScenarioProgression, kLayoutLoadGame, kLayoutSaveGame});
        state == kPauseOptions ? pause->CloseOptions() : pause->OpenOptions();
        break;
    case kPauseButtonScreenshot:
        CloseTypes({kLayoutOptions, kLayoutLoadScenarioProgression, kLayoutLoadGame, kLayoutSaveGame});
        state == kPauseScreenshot ? pause->CloseScreenshot() : pause->OpenScreenshot();
        break;
    case kPauseButtonLoad:
        CloseTypes({kLayoutOptions, kLayoutScreenshot, kLayoutLoadScenarioProgression, kLayoutSaveGame});
        state == kPauseLoad ? pause->CloseLoadGame() : pause->OpenLoadGame();
        // The tools are closed on every tap of load or save, whether the screen opens or closes.
        if (g_pHudGame != nullptr)
            g_pHudGame->CloseTools();
        break;
    case kPauseButtonSave:
        CloseTypes({kLayoutOptions, kLayoutScreenshot, kLayoutLoadScenarioProgression, kLayoutLoadGame});
        state == kPauseSave ? pause->CloseSaveGame() : pause->OpenSaveGame();
        if (g_pHudGame != nullptr)
            g_pHudGame->CloseTools();
        break;
    default: break;
    }
}

// An editor screen's button opens it, or closes it when it is open.
void LoPause::ToggleEditorScreen(int type, uint8_t state, std::initializer_list<int> closing)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr)
        return;
    // The other screens go first, so that one replaces another. The list must not hold the type
    // itself: FindType below could then miss it, and a tap meant to close the screen would open it
    // again.
    CloseTypes(closing);
    if (HudLayout* open = layouts->FindType(type)) {
        open->CloseNow();
        m_uEditorState = kPauseEditorNone;
    } else {
        if (type == kLayoutEditorSaveLandscape)
            layouts->CreateWithArg(type, 0, false);
        else
            layouts->Create(type, false);
        m_uEditorState = state;
    }
}

void LoPause::OnEditorRelease(GUIObject* object)
{
    HudLayoutManager* layouts = HudLayouts();
    if (IsNamed(object, "QuitEditorDialogYes")) {
        // The pause is lifted and the menu closed before the quit begins.
        if (g_pGameManager != nullptr)
            g_pGameManager->SetGamePaused(false);
        CloseNow();
        // The editor leaves through its own quit: its bar, tools, step
        // screens and information windows close first, then the front end
        // (at once when a file of the editor's is still under way).
        if (g_pHudEditor != nullptr && g_pHudEditor->GetFileState() == kEditorIdle)
            g_pHudEditor->BeginQuit();
        else if (g_pHudManager != nullptr)
            g_pHudManager->ReturnToFrontend();
        return;
    }
    if (IsNamed(object, "QuitEditorDialogNo")) {
        EnableQuit();
        return;
    }
    const int pressed = ButtonOf(object);
    if (pressed < 0 || layouts == nullptr)
        return;
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonReleaseSound();
    // While the editor is at its save landscape stage, options and quit leave the landscape save
    // screen open; at other stages they close it.
    const bool keepLandscapeSave = EditorMode() == kEditorStageSaveLandscape;
    switch (pressed) {
    case kPauseButtonOptions:
        if (!keepLandscapeSave)
            CloseTypes({kLayoutEditorSaveLandscape});
        ToggleEditorScreen(kLayoutOptions, kPauseEditorOptions,
                           {kLayoutEditorLoadLandscape, kLayoutEditorLoad, kLayoutEditorSave, kLayoutLoadGame});
        break;
    case kPauseButtonLoad:
        ToggleEditorScreen(kLayoutEditorLoadLandscape, kPauseEditorLoadLandscape,
                           {kLayoutEditorSaveLandscape, kLayoutEditorLoad, kLayoutEditorSave, kLayoutOptions,
                            kLayoutLoadGame});
        break;
    case kPauseButtonSave:
        // A refused save only shows a warning for two seconds. It returns before anything is
        // toggled, so an open screen and the editor state stay as they were.
        if (g_pGameManager != nullptr && !g_pGameManager->CanSaveLandscape()) {
            char text[kHudTextBufferSize];
            std::snprintf(text, sizeof text, "%s", HudText("HUD_LOADSAVE_CANT_SAVE_LANDSCAPE_STAGE"));
            if (g_pHudManager != nullptr)
                g_pHudManager->ShowWarning(text, kWarningSeconds);
            return;
        }
        ToggleEditorScreen(kLayoutEditorSaveLandscape, kPauseEditorSaveLandscape,
                           {kLayoutEditorLoadLandscape, kLayoutEditorLoad, kLayoutEditorSave, kLayoutLoadGame,
                            kLayoutOptions});
        break;
    case kPauseButtonLoadWorkspace:
        ToggleEditorScreen(kLayoutEditorLoad, kPauseEditorLoadWorkspace,
                           {kLayoutEditorLoadLandscape, kLayoutEditorSaveLandscape, kLayoutEditorSave, kLayoutOptions,
                            kLayoutLoadGame});
        break;
    case kPauseButtonSaveWorkspace:
        ToggleEditorScreen(kLayoutEditorSave, kPauseEditorSaveWorkspace,
                           {kLayoutEditorLoadLandscape, kLayoutEditorSaveLandscape, kLayoutEditorLoad, kLayoutOptions,
                            kLayoutLoadGame});
        break;
    case kPauseButtonQuit: {
        // Needs no null test, because ButtonOf has just found this button. It stays disabled until
        // the question is answered with no.
        m_apButtons[kPauseButtonQuit]->SetEnabled(false);
        CloseTypes({kLayoutEditorLoadLandscape, kLayoutEditorLoad, kLayoutEditorSave, kLayoutLoadGame,
                    kLayoutOptions});
        if (!keepLandscapeSave)
            CloseTypes({kLayoutEditorSaveLandscape});
        // The screens this state can name have just been closed, apart from a landscape save
        // screen kept for its stage. The refresh at the end then restores the looks and the speed
        // selector.
        m_uEditorState = kPauseEditorNone;
        char text[kHudTextBufferSize];
        std::snprintf(text, sizeof text, "%s", HudText("HUD_PAUSE_QUIT_YOUR_CURRENT"));
        if (g_pHudManager != nullptr) {
            g_pHudManager->CloseDialogs();
            g_pHudManager->ShowYesNoDialog(text, "QuitEditor", kQuitDialogKind);
        }
        break;
    }
    default: break;
    }
    // Applies the new state with the tap itself, without waiting for the next Update.
    RefreshToggles();
}
