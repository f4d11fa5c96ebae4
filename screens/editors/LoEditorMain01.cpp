// The editor's bar.
//
// Sections: the steps' names; building; the per-frame work; GUI events and
// keys; hit tests.
#include "screens/editors/LoEditorMain01.h"

#include <cstdio>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudEditor.h"
#include "screens/common/ScreenParts.h"
#include "screens/controls/LoPause.h"
#include "screens/editors/ControlNames.h"

namespace {
constexpr int kBarLayer = 15;
constexpr int kSpeedFirstImage = 246;            // the indicator's image: 246 + the speed
// Highest speed OnReleased accepts from the pop-up. With the indicator's images counted from 246,
// speeds 0 to 3 use images 246 to 249.
constexpr int kMaxSpeed = 3;
constexpr int kSpeedPopUpWithDismiss = 0;
constexpr int kSpeedPopUpPaused = 1;
constexpr int kPauseShortcut = 9;
constexpr int kLastNextStep = kEditorStepObjective;   // the next button shows up to here
// Alpha 0 keeps the view invisible; the speed indicator's touch area uses it to take touches
// without being seen.
constexpr ScreenRgba kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr ScreenRgba kIndicatorTint{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kIndicatorPressed{0.35f, 0.3f, 0.25f, 1.0f};
constexpr ScreenRgba kTitleColour{1.0f, 0.95f, 0.9f, 1.0f};

// The step buttons' names by step (the scenario editor's, then the track designer's and manager's).
constexpr EditorBarStep kSteps[kEditorStepCount] = {
    {nullptr, nullptr, kNameEditObjectNext},
    {nullptr, kNameEditLandscapeBack, kNameEditLandscapeNext},
    {nullptr, kNameEditInventionBack, kNameEditInventionNext},
    {nullptr, kNameEditOptionsBack, kNameEditOptionsNext},
    {nullptr, kNameEditObjectiveBack, kNameEditObjectiveNext},
    {nullptr, kNameEditSaveScenarioBack, nullptr},
    {nullptr, kNameEditLandscapeBack, nullptr},
    {nullptr, nullptr, nullptr},
};

bool IsOpen(int type)
{
    // Without a layout manager every screen counts as closed.
    HudLayoutManager* layouts = HudLayouts();
    return layouts != nullptr && layouts->IsTypeOpen(type);
}

bool IsPaused()
{
    // Without a game manager the game counts as running, so a press on the pause button still
    // starts a hold.
    return g_pGameManager != nullptr && g_pGameManager->IsGamePaused();
}

bool InTrackDesigner()
{
    return g_pGameManager != nullptr && g_pGameManager->GetStatus()->state == kTarnelStateDesignWorkspace;
}

void Fade(GUIButtonIcon* button, bool in)
{
    // Also covers a Build that stopped early and left the step buttons null.
    if (button == nullptr)
        return;
    button->PlayObjectAnim(in ? "AlphaInAnim" : "AlphaOutAnim");
    // Takes effect at once rather than when the animation ends, so a button that is fading out
    // already refuses input.
    button->SetEnabled(in);
}
} // namespace

// The steps' names ----------------------------------------------------------------------------------

EditorBarStep EditorBarStepOf(int step, bool trackDesigner)
{
    // The title key here is an empty string, not null, because Update reads its first character to
    // tell an unknown step from a named one.
    if (step < 0 || step >= kEditorStepCount)
        return {"", nullptr, nullptr};
    // Works on a copy: the table leaves the title column null, and the key is filled in from
    // kEditorStepKeys, which must therefore stay in the same step order as kSteps.
    EditorBarStep names = kSteps[step];
    names.titleKey = kEditorStepKeys[step];
    // Object selection is the one step whose next button has a different name in the track
    // designer; the table holds the scenario editor's name.
    if (step == kEditorStepObjectSelection && trackDesigner)
        names.nextName = kNameEditObjectTrackNext;
    return names;
}

bool EditorBarShowsBack(int step, bool fromSavedPark)
{
    // Exactly one step hides the back button: the objective step when the park came from a save,
    // object selection otherwise. Any other number shows it, even one outside the table.
    return fromSavedPark ? step != kEditorStepObjective : step != kEditorStepObjectSelection;
}

bool EditorBarShowsNext(int step)
{
    // The steps between the objective and the end of the table, such as saving the scenario, have
    // no next button. A number at or past kEditorStepCount passes the second test and does show
    // it, although EditorBarStepOf has no name for it.
    return (step >= kEditorStepObjectSelection && step <= kLastNextStep) || step >= kEditorStepCount;
}

// Building ----------------------------------------------------------------------------------------

LoEditorMain01::LoEditorMain01()
{
    // A call made from a constructor runs this class's own Build, even where a subclass overrides
    // it.
    Build();
}

LoEditorMain01::~LoEditorMain01()
{
    DestroyObjects();
}

void LoEditorMain01::Build()
{
    // Nothing is created without the templates or the engine; the member pointers may then be
    // null, which is why the later code tests them before use.
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    DataObjectAnimSet* anims = g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetObjectAnimSet(0) : nullptr;

    // The pause corner: backdrop, button, and the speed indicator above with its touch area.
    m_pPauseBack = SpawnScreenView(kBarLayer, nullptr, kAnchorRight, kAnchorBottom, -16.0f, 16.0f, 24.0f, 24.0f,
                                   ScreenRgba{0.75f, 0.7f, 0.65f, 1.0f}, true, 44);
    // The template object is shared and keeps its settings from one button to the next, so each
    // new look starts from a reset.
    style.Reset();
    style.SetIconButtonSize(20.0f, 20.0f);
    style.SetIconButtonImages(29, 29, 29, 29, 3, 4, 125, 125);
    style.SetIconButtonGlyphColorOff(1.0f, 0.85f, 0.25f, 1.0f);
    style.SetIconButtonBodyColorOff(0.95f, 0.9f, 0.85f, 1.0f);
    m_pPause = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kBarLayer), m_pPauseBack,
                                      kAnchorHorzCenter, kAnchorVertCenter, "Main01Pause", 0.0f, 0.0f);
    if (m_pPause != nullptr)
        m_pPause->SetCanToggle(true);
    m_pSpeed = SpawnScreenView(kBarLayer, m_pPause, kAnchorHorzCenter, kAnchorTop, 0.0f, 14.0f, 24.0f, 24.0f,
                               kIndicatorTint, true, kSpeedFirstImage);
    // The indicator is 24 by 24; this clear view at the same anchor and offset widens the target
    // to 32 by 25. The event handlers treat both views alike, and HitTest asks only this larger
    // one.
    m_pSpeedArea = SpawnScreenView(kBarLayer, m_pPause, kAnchorHorzCenter, kAnchorTop, 0.0f, 14.0f, 32.0f, 25.0f,
                                   kClear, true);
    // Both views are children of the 20 by 20 pause button but are larger than it and offset from
    // it, so their hits must not depend on the parent's own area.
    for (GUIView* view : {m_pSpeed, m_pSpeedArea})
        if (view != nullptr)
            view->SetCheckParentCollision(false);

    // The bar with its two step buttons and the step's name.
    style.Reset();
    style.SetTextButtonStyle();
    style.SetTextButtonImages(51, 51, 51, 51);
    style.SetTextButtonCornerSize(10.0f, 8.0f);
    style.SetTextButtonSize(204.0f, 24.0f);
    style.SetTextButtonFrameColorUp(0.75f, 0.7f, 0.65f, 1.0f);
    style.SetTextButtonFrameColorState4(0.75f, 0.7f, 0.65f, 1.0f);
    m_pBar = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kBarLayer), nullptr, kAnchorHorzCenter,
                                    kAnchorBottom, "", nullptr, 0.0f, 16.0f);
    // The pause corner already stands at this point and keeps working; the step buttons and the
    // title, which need the bar as parent, stay null.
    if (m_pBar == nullptr)
        return;
    // The bar is a text button used only as a backdrop, so it takes no presses itself; its two
    // step buttons are enabled separately.
    m_pBar->SetEnabled(false);
    style.Reset();
    style.SetIconButtonSize(20.0f, 20.0f);
    style.SetIconButtonImages(111, 111, 111, 111, 127, 128, 128, 128);
    m_pBack = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kBarLayer), m_pBar, kAnchorLeft,
                                     kAnchorVertCenter, nullptr, 12.0f, 0.0f);
    // No reset here: the next button keeps the 20 by 20 size set for the back button and changes
    // only its images.
    style.SetIconButtonImages(112, 112, 112, 112, 131, 132, 132, 132);
    m_pNext = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kBarLayer), m_pBar, kAnchorRight,
                                     kAnchorVertCenter, nullptr, -12.0f, 0.0f);
    for (GUIButtonIcon* button : {m_pBack, m_pNext}) {
        if (button == nullptr)
            continue;
        button->SetObjectAnimSet(anims);
        // Both buttons start invisible and disabled. ShowStepButtons fades one in when its step
        // first calls for it.
        button->PlayObjectAnim("AlphaOffAnim");
        button->SetMasterAlpha(0.0f);
        button->SetEnabled(false);
    }
    m_pTitle = SpawnScreenText(kBarLayer, m_pBar, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.8f,
                               kTitleColour, kTextHorzCenter, kTextVertCenter);
    if (m_pTitle != nullptr)
        m_pTitle->SetMaxWidth(160.0f, true);
}

void LoEditorMain01::DestroyObjects()
{
    // Only the two root objects are destroyed by hand. The others hang from them, the speed views
    // by way of the pause button, so their pointers are just cleared to keep later calls off dead
    // objects.
    DestroyScreenObject(m_pBar);
    DestroyScreenObject(m_pPauseBack);
    m_pTitle = nullptr;
    m_pBack = m_pNext = m_pPause = nullptr;
    m_pSpeed = m_pSpeedArea = nullptr;
    m_pHeld = nullptr;
}

void LoEditorMain01::OnScreenResized()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlaceSpeedSelector(m_pPause);
}

GUIObject* LoEditorMain01::GetLeaveButton()
{
    HudLayoutManager* layouts = HudLayouts();
    // The cast gives null when no pause menu is open, and the pause button is then not offered as
    // the way out.
    auto* menu = layouts != nullptr ? dynamic_cast<LoPause*>(layouts->FindType(kLayoutPause)) : nullptr;
    // A screen the menu opened is left first, by its own button.
    return menu != nullptr && menu->GetEditorState() == kPauseEditorNone ? m_pPause : nullptr;
}

// The per-frame work ------------------------------------------------------------------------------------

bool LoEditorMain01::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    // ShowStepButtons and ShowSpeed use the game manager without testing it, so they rely on this
    // check and must not be called ahead of it.
    if (g_pHudEditor == nullptr || g_pGameManager == nullptr)
        return closed;
    const int step = g_pHudEditor->GetStage();
    const EditorBarStep names = EditorBarStepOf(step, InTrackDesigner());
    if (m_pTitle != nullptr) {
        if (names.titleKey[0] != '\0') {
            m_pTitle->SetText(HudText(names.titleKey));
        } else {
            // The looked-up text serves as the format and must take exactly one int, the step
            // number. A longer result is cut to 127 characters plus the terminator.
            char title[128];
            std::snprintf(title, sizeof title, HudText("HUD_EDITOR_UNKNOWN_STAGE"), step);
            m_pTitle->SetText(title);
        }
    }
    // The toggle is inverted: on while the pause screen is closed, off while it is open. Setting
    // it each frame keeps the button right however that screen was closed.
    if (m_pPause != nullptr)
        m_pPause->SetToggleState(!IsOpen(kLayoutPause));
    ShowStepButtons(step);
    RunHold(dt);
    ShowSpeed(dt, step);
    return closed;
}

void LoEditorMain01::ShowStepButtons(int step)
{
    const EditorOptions* state = g_pGameManager->GetEditorStepState();
    // A missing step state counts as not coming from a saved park.
    const bool fromSavedPark = state != nullptr && state->backRefused != 0;
    m_bBackShown = EditorBarShowsBack(step, fromSavedPark);
    m_bNextShown = EditorBarShowsNext(step);
    const EditorBarStep names = EditorBarStepOf(step, InTrackDesigner());
    // Fades start only when the visibility changes; without the comparison the animation would be
    // restarted every frame.
    if (m_bBackShown != m_bBackWasShown)
        Fade(m_pBack, m_bBackShown);
    if (m_bNextShown != m_bNextWasShown) {
        Fade(m_pNext, m_bNextShown);
        if (m_pNext != nullptr)
            m_pNext->SetHasToolTip(m_bNextShown);
    }
    // Stored after both comparisons, ready for the next frame.
    m_bBackWasShown = m_bBackShown;
    m_bNextWasShown = m_bNextShown;
    // Other parts of the HUD (the help, the hints) find the buttons by these names.
    if (m_pBack != nullptr) {
        // One button serves all steps, so its name follows the current one. A hidden button gets
        // no name, so a search by name does not land on it.
        m_pBack->SetID(m_bBackShown ? names.backName : nullptr);
        m_pBack->SetHasToolTip(true);
    }
    if (m_pNext != nullptr) {
        m_pNext->SetID(m_bNextShown ? names.nextName : nullptr);
        m_pNext->SetHasToolTip(true);
    }
}

void LoEditorMain01::RunHold(float dt)
{
    // Time is counted only in the track designer. Elsewhere a press still sets the hold flag, but
    // it leads to nothing and the release simply toggles the pause.
    if (!m_bHold || !InTrackDesigner())
        return;
    m_fHoldTime += dt;
    if (m_fHoldTime <= kEditorBarHoldSeconds)
        return;
    // If the game was paused while the button was held, no pop-up opens, but the hold still ends
    // below.
    if (!IsPaused()) {
        OpenSpeedPopUp(kSpeedPopUpWithDismiss);
        // The release that ends the hold does not pause the game as well.
        if (g_pEngine != nullptr && m_pPause != nullptr)
            g_pEngine->AddGUIEventIgnore(m_pPause, kGUIEventReleased);
    }
    // Makes the hold fire once per press; otherwise the pop-up would be opened again on every
    // following frame.
    ClearHold();
}

void LoEditorMain01::ShowSpeed(float dt, int step)
{
    ShowSpeedIndicator(m_pSpeed, m_pSpeedArea, g_pGameManager->GetGameSpeed(),
                       step == kEditorStepObjectSelection || IsOpen(kLayoutSpeedSelector), dt, kEditorBarBlinkSeconds,
                       m_fBlink);
}

// GUI events and keys ----------------------------------------------------------------------------------------

void LoEditorMain01::ClearHold()
{
    m_bHold = false;
    m_fHoldTime = 0.0f;
    m_pHeld = nullptr;
}

void LoEditorMain01::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    // A drag cancels the hold, so sliding a finger off does not bring up the speed pop-up. Small
    // movements below the drag distance are tolerated.
    if (m_bHold && g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to))
        ClearHold();
}

void LoEditorMain01::OnKeyDown(int key, int /*extra*/)
{
    if (!IsActive() || g_pHudManager == nullptr || !g_pHudManager->IsShortcutPressed(key, kPauseShortcut))
        return;
    // The shortcut takes the release path directly, so it toggles the pause without ever starting
    // a hold. A null pause button is turned away by the check at the top of OnReleased.
    OnReleased(m_pPause);
}

void LoEditorMain01::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    // OnPressed and OnReleased dereference the HUD manager unchecked; this test, like the one in
    // OnKeyDown, is what allows that.
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    switch (eventType) {
    case kGUIEventPressed: OnPressed(object); break;
    case kGUIEventTouchLeave:
        // Undoes the pressed colour when the finger slides off the indicator.
        if ((object == m_pSpeed || object == m_pSpeedArea) && m_pSpeed != nullptr)
            m_pSpeed->SetColourRGBA(1.0f, 1.0f, 1.0f, 1.0f);
        break;
    case kGUIEventReleased: OnReleased(object); break;
    default: break;
    }
}

void LoEditorMain01::OnPressed(GUIObject* object)
{
    HudManager& hud = *g_pHudManager;
    if (object == m_pPause) {
        hud.PlayButtonPressSound();
        // A hold starts only while the game runs; RunHold then does the timing, and a release
        // before the limit toggles the pause instead.
        if (!IsPaused()) {
            m_bHold = true;
            m_fHoldTime = 0.0f;
            m_pHeld = object;
        }
    } else if (object == m_pBack || object == m_pNext) {
        hud.PlayButtonPressSound();
    } else if (object == m_pSpeed || object == m_pSpeedArea) {
        hud.PlayButtonPressSound();
        if (m_pSpeed != nullptr)
            m_pSpeed->SetColourRGBA(kIndicatorPressed.r, kIndicatorPressed.g, kIndicatorPressed.b,
                                    kIndicatorPressed.a);
    }
}

void LoEditorMain01::OnReleased(GUIObject* object)
{
    if (object == nullptr)
        return;
    HudManager& hud = *g_pHudManager;
    if (object == m_pBack) {
        hud.PlayButtonReleaseSound();
        if (g_pHudEditor != nullptr)
            g_pHudEditor->PreviousStep();
        // Changing step in either direction also resumes a paused game.
        if (g_pGameManager != nullptr)
            g_pGameManager->SetGamePaused(false);
    } else if (object == m_pNext) {
        hud.PlayButtonReleaseSound();
        if (g_pHudEditor != nullptr)
            g_pHudEditor->NextStep();
        if (g_pGameManager != nullptr)
            g_pGameManager->SetGamePaused(false);
    } else if (object == m_pPause) {
        hud.PlayButtonReleaseSound();
        // Ends the count before the pause toggles, so a short press cannot grow into a hold after
        // the finger is up.
        ClearHold();
        TogglePause();
    } else if (object == m_pSpeed || object == m_pSpeedArea) {
        if (m_pSpeed != nullptr)
            m_pSpeed->SetColourRGBA(1.0f, 1.0f, 1.0f, 1.0f);
        // While paused, a tap on the indicator only restores its colour.
        if (!IsPaused()) {
            hud.PlayButtonReleaseSound();
            OpenSpeedPopUp(kSpeedPopUpWithDismiss);
        }
    } else {
        // Any other object may be an entry of the speed pop-up. Results outside 0 to 3 are
        // ignored, so unrelated objects end here.
        const int speed = HudLayoutManager::GetSpeedSelectorIndex(object, kEditorSpeedPopUp);
        if (speed < 0 || speed > kMaxSpeed || g_pGameManager == nullptr)
            return;
        g_pGameManager->SetGameSpeed(speed);
        // Unpauses and closes the pause screen with its panels; the save
        // screen stays when it is the step's own (the scenario's save).
        hud.CloseEditorWindows();
    }
}

void LoEditorMain01::TogglePause()
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr || g_pHudManager == nullptr)
        return;
    // The choice follows the pause screen, not the paused flag: a game paused in another way still
    // gets the screen opened on the first press.
    if (IsOpen(kLayoutPause)) {
        g_pHudManager->CloseEditorWindows();
        return;
    }
    layouts->Create(kLayoutPause, false);
    if (g_pGameManager != nullptr)
        g_pGameManager->SetGamePaused(true);
    // In the track designer the pause screen is joined by the speed pop-up, in its paused mode
    // rather than the one used by a hold or a tap.
    if (InTrackDesigner())
        OpenSpeedPopUp(kSpeedPopUpPaused);
}

void LoEditorMain01::OpenSpeedPopUp(int mode)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->OpenSpeedSelector(m_pPause, kEditorSpeedPopUp, mode);
}

// Hit tests ------------------------------------------------------------------------------------------------

bool LoEditorMain01::HitTest(const Vector2& point)
{
    // Three tests cover the whole bar: the 24 by 24 backdrop encloses the centred pause button,
    // the bar holds the step buttons and title, and the touch area covers the smaller indicator.
    return IsDrawnAndHit(m_pPauseBack, point) || IsDrawnAndHit(m_pBar, point) || IsDrawnAndHit(m_pSpeedArea, point);
}
