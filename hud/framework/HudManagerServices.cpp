// The HUD manager's services to the screens, the HUD objects and the core.
//
// Sections: dialogs and warnings; selector pop-ups; interface sounds;
// buttons; screenshots; pause; focus and tool memory; shortcuts; touch and
// pointer interface; information windows and the core's requests; texts.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/AppManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudSelectorList.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/huds/Hud3DView.h"
#include "hud/huds/HudCloudManager.h"
#include "hud/huds/HudEditor.h"
#include "hud/huds/HudGame.h"
#include "hud/huds/HudMessage.h"
#include "hud/huds/HudSocialManager.h"
#include "hud/huds/HudTutorialManager.h"

namespace {
constexpr int kSoundButtonPress = 4;      // "BCLICK2"
constexpr int kSoundButtonRelease = 5;    // "BRELESE1"
constexpr int kSoundWindowOpen = 40;      // "window1"
constexpr int kSoundError = 50;           // "error_1"
constexpr int kSoundCameraShutter = 64;   // "Camera_Shutter"
constexpr int kSoundTutorialHint = 65;    // "tutorial_hint"
// Press, release, key, window and error sounds play at this volume; the camera shutter and the
// tutorial hint use the louder one below.
constexpr float kInterfaceVolume = 0.2f;
constexpr float kLoudInterfaceVolume = 0.3f;

constexpr int kKeyboardMaxShort = 32;
// The one screenshot target whose message names the file; ShowScreenshotSaved gives any other
// value the photos text.
constexpr int kScreenshotToDocuments = 1;
// Sizes kViewOptionKeys and bounds the loop in OpenViewOptionsSelector, so the table and the loop
// stay the same length.
constexpr int kViewFlagCount = 10;

// Selector placement modes of HudLayout::ShowAtObject.
constexpr int kShowBelow = 1;
constexpr int kShowBeside = 2;
constexpr int kShowViewOptions = 5;
constexpr float kSpeedSelectorOffset = 4.0f;

constexpr const char* kScreenshotSizeKeys[] = {"HUD_OPTIONS_SCREENSHOT_SMALL", "HUD_OPTIONS_SCREENSHOT_MEDIUM",
                                               "HUD_OPTIONS_SCREENSHOT_LARGE"};
constexpr const char* kDeleteRenameKeys[] = {"HUD_DELETE", "HUD_RENAME"};
// A key's position is its view flag number: OpenViewOptionsSelector reads GetViewFlag(2) for the
// third entry. Moving a key without moving its flag would put the wrong tick beside the text.
constexpr const char* kViewOptionKeys[kViewFlagCount] = {
    "HUD_OPTIONS_UNDERGROUND_VIEW",        "HUD_OPTIONS_REMOVE_BASELAND",    "HUD_OPTIONS_REMOVE_VERTICAL_FACES",
    "HUD_OPTIONS_TRANSPARENT_RIDES",       "HUD_OPTIONS_TRANSPARENT_SCENERY", "HUD_OPTIONS_INVISIBLE_SUPPORTS",
    "HUD_OPTIONS_INVISIBLE_PEOPLE",        "HUD_OPTIONS_LAND_HEIGHT_MARKERS", "HUD_OPTIONS_RIDE_TRACK_HEIGHT_MARKERS",
    "HUD_OPTIONS_PATH_HEIGHT_MARKERS",
};

// Core subjects that name a screen type, not a thing (RefreshLayoutForCore).
enum : int { kRefreshPark = 9, kRefreshRideSelector = 10, kRefreshMessages = 11, kRefreshScenery = 12,
             // These numbers share the subject parameter with thing references (index << 8 |
             // kind). The switch tests them first, so a reference equal to one of 9 to 13 is taken
             // as a screen type and never looked up as a window's owner.
             kRefreshFinance = 13 };

// The information screens CloseInfoWindows closes, in its order.
constexpr int kInfoScreenTypes[] = {kLayoutInfoBanner, kLayoutInfoSign,    kLayoutInfoRide,      kLayoutInfoVisitor,
                                    kLayoutInfoStaff,  kLayoutInfoPark,    kLayoutListRide,      kLayoutListGuest,
                                    kLayoutListStaff,  kLayoutMessageRecent, kLayoutMessage,     kLayoutFinance,
                                    kLayoutFinanceCampaign, kLayoutMap};

// Keys whose texts are used together are copied before the next lookup.
void CopyText(char* buffer, size_t capacity, const char* key)
{
    // The "%s" keeps a percent sign inside a text from being read as a format. A text longer than
    // the buffer is cut, and the result is terminated as long as capacity is above zero.
    std::snprintf(buffer, capacity, "%s", HudText(key));
}

// Shared by the core's refresh requests that name screen types. It asks HudLayouts() for the
// manager and does nothing while there is none, so callers such as RefreshToolWindowsForCore need
// no check of their own.
void RefreshTypes(std::initializer_list<int> types)
{
    if (HudLayoutManager* layouts = HudLayouts())
        for (int type : types)
            layouts->RefreshType(type);
}
} // namespace

// Dialogs and warnings ------------------------------------------------------------------------

void HudManager::ShowDialog(const char* text)
{
    // An empty text returns before CloseDialogs, so a request with nothing to say leaves the open
    // dialog alone.
    if (text == nullptr || text[0] == '\0' || m_pLayoutManager == nullptr)
        return;
    // Has to come before the new dialog is made: CloseDialogs closes by type and would take the
    // new one with it.
    CloseDialogs();
    m_pLayoutManager->CreateDialog(kLayoutDialog, text, 1, false);
}

namespace {
// Whether the dialog is still open, the player not having closed it.
bool DialogOpen(const HudLayoutManager& layouts, const HudLayout* dialog)
{
    // The pointer is only compared with the live slots, never dereferenced, because the layout
    // manager may have removed the dialog already. A layout that still holds its slot but is
    // marked closed counts as closed.
    for (int slot = 0; slot < kHudLayoutSlotCount; ++slot) {
        const HudLayout* layout = layouts.GetLayout(slot);
        if (layout != nullptr && layout == dialog && !layout->IsClosed())
            return true;
    }
    return false;
}
} // namespace

// Stores the text and leaves the showing to UpdateNotice. There is room for one notice: a second
// one replaces the text of a first that is still waiting.
void HudManager::ShowNotice(const char* text)
{
    if (text == nullptr || text[0] == '\0')
        return;
    m_sNotice = text;
    // Lets go of a notice dialog that may still be open without closing it. The new text then
    // waits behind that dialog like behind any other.
    m_pNoticeDialog = nullptr;
    // Tried at once, so with no dialog open the notice shows in this call and does not wait for
    // the next update.
    UpdateNotice();
}

// Tells only the change from working to failing. With failure counts 0, 1, 2, 0, 1 on successive
// calls, the notice is raised at the first 1, kept quiet at 2, armed again by the 0 and raised at
// the last 1.
void HudManager::UpdateAutoSaveNotice()
{
    if (g_pGameManager == nullptr)
        return;
    const GameFrameStatus& status = *g_pGameManager->GetStatus();
    const bool failing = status.autoSaveFailures > 0;
    if (failing && !m_bAutoSaveFailureTold) {
        char text[kHudTextBufferSize];
        const char* why = status.autoSaveError;
        // The reason is made into a sentence of its own: "disk full" is added as " Disk full."
        // after the looked-up text. The cast to unsigned char is needed because toupper is
        // undefined for negative char values.
        if (why[0] != '\0')
            std::snprintf(text, sizeof text, "%s %c%s.", HudText("HUD_ERROR_LOADSAVE_AUTOSAVE"),
                          std::toupper(static_cast<unsigned char>(why[0])), why + 1);
        else
            std::snprintf(text, sizeof text, "%s", HudText("HUD_ERROR_LOADSAVE_AUTOSAVE"));
        // The local buffer may go out of scope afterwards, since ShowNotice keeps its own copy in
        // m_sNotice.
        ShowNotice(text);
    }
    // Set on every call and not just after telling, because a count back at 0 must clear it for
    // the next failure to be told.
    m_bAutoSaveFailureTold = failing;
}

// Ours: a notice that replaced the dialog open before it would hide what
// that said (a park that did not load, and why), so it waits its turn.
void HudManager::UpdateNotice()
{
    // A notice is in one of three states: none (empty text), waiting (text but no dialog pointer)
    // or showing (both). Each call moves it on by at most one step.
    if (m_sNotice.empty() || m_pLayoutManager == nullptr)
        return;
    if (m_pNoticeDialog != nullptr) {
        if (!DialogOpen(*m_pLayoutManager, m_pNoticeDialog)) {
            m_sNotice.clear();   // the player closed it
            m_pNoticeDialog = nullptr;
        }
        // While the notice shows there is nothing more to do, and a notice just closed must not
        // fall through to the creation below.
        return;
    }
    // If CreateDialog gives null, the pointer stays null and the text stays stored, so the next
    // call tries again.
    if (!m_pLayoutManager->IsDialogOpen())
        m_pNoticeDialog = m_pLayoutManager->CreateDialog(kLayoutDialog, m_sNotice.c_str(), 1, false);
}

void HudManager::ShowDialogPlain(const char* text)
{
    if (text == nullptr || text[0] == '\0' || m_pLayoutManager == nullptr)
        return;
    // Same steps as ShowDialog; the two differ in the number handed to CreateDialog, 0 here and 1
    // there.
    CloseDialogs();
    m_pLayoutManager->CreateDialog(kLayoutDialog, text, 0, false);
}

void HudManager::ShowYesNoDialog(const char* text, const char* name, int kind)
{
    // Unlike ShowDialog this closes nothing first, so an open dialog or warning stays. The layout
    // manager takes the name before the text, the reverse of this method's order.
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->CreateDialogYesNo(kLayoutDialogYesNo, name, text, kind, false);
}

void HudManager::ShowWarning(const char* text, float seconds)
{
    if (text == nullptr || text[0] == '\0' || m_pLayoutManager == nullptr)
        return;
    // A warning pushes aside dialogs, questions and earlier warnings alike. A notice closed this
    // way keeps its text and is shown again later.
    CloseDialogs();
    if (HudLayout* warning = m_pLayoutManager->CreateWarning(kLayoutWarning, text, false, seconds))
        warning->PlayInAnim("AlphaInAnim");
}

void HudManager::ShowWarningAtLocation(const char* text, int x, int y, int z, float seconds)
{
    if (text == nullptr || text[0] == '\0' || m_pLayoutManager == nullptr)
        return;
    CloseDialogs();
    // The map point goes to the layout manager with the text; apart from that the steps are those
    // of ShowWarning.
    if (HudLayout* warning = m_pLayoutManager->CreateWarningEx(kLayoutWarning, text, x, y, z, false, seconds))
        warning->PlayInAnim("AlphaInAnim");
}

void HudManager::CloseDialogs()
{
    if (m_pLayoutManager == nullptr)
        return;
    // This test has to run before the CloseType calls below. After them the notice dialog would
    // look closed by the player, and a notice nobody had read would be dropped.
    if (m_pNoticeDialog != nullptr) {
        // A notice closed here unread waits to be shown again; one the
        // player closed already is done with.
        if (!DialogOpen(*m_pLayoutManager, m_pNoticeDialog))
            m_sNotice.clear();
        // With the pointer cleared and the text kept, the notice is back in its waiting state, and
        // UpdateNotice shows it once no dialog is open.
        m_pNoticeDialog = nullptr;
    }
    m_pLayoutManager->CloseType(kLayoutDialog);
    // A question closed unanswered answers "No": its opener must not wait for ever.
    m_pLayoutManager->CancelType(kLayoutDialogYesNo);
    // Warnings are closed here too, so the callers that open a dialog or a warning start with
    // neither on the screen.
    m_pLayoutManager->CloseType(kLayoutWarning);
}

void HudManager::ShowKeyboard(const char* name, const char* text, int maxLength)
{
    // The number after the length picks the keyboard's mode: 0 in the touch interface, 2 when the
    // hardware keyboard switch is on. ShowKeyboardShort uses 1 and 3 in the same way.
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->CreateKeyboard(kLayoutKeyboard, name, text, maxLength,
                                         GetPointerSwitch(kPointerKeyboard) ? 2 : 0, false);
    // From here IsShortcutPressed answers false, so typed letters do not trigger shortcuts. It
    // stays that way until SetTextEntryActive(false) is called.
    m_bTextEntryActive = true;
}

void HudManager::ShowKeyboardShort(const char* name, const char* text)
{
    // The length limit is fixed at kKeyboardMaxShort here, where ShowKeyboard leaves it to the
    // caller.
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->CreateKeyboard(kLayoutKeyboard, name, text, kKeyboardMaxShort,
                                         GetPointerSwitch(kPointerKeyboard) ? 3 : 1, false);
    m_bTextEntryActive = true;
}

void HudManager::ShowMailError(int failed)
{
    // Only a failure is told; a mail that was sent raises no dialog.
    if (failed != 0)
        ShowDialog(HudText("HUD_ERROR_EMAIL_1"));
}

void HudManager::OpenSaveTrack(int value)
{
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->CreateWithArg(kLayoutSaveTrack, value, false);
}

// Selector pop-ups -----------------------------------------------------------------------------------

void HudManager::OpenSpeedSelector(GUIObject* view, const char* prefix, int value)
{
    if (m_pLayoutManager == nullptr)
        return;
    int speed = g_pGameManager != nullptr ? g_pGameManager->GetGameSpeed() : 0;
    // Speeds 0 to 3 are passed on as they are. Any other value, such as 4, becomes 255, so the
    // selector is never given a number between the known speeds and 255.
    if (speed < 0 || speed > 3)
        speed = 255;
    // Closing the old selector first keeps a repeated press from stacking a second one on it.
    m_pLayoutManager->CloseType(kLayoutSpeedSelector);
    if (HudLayout* selector =
            m_pLayoutManager->CreateColourOrSpeedSelector(kLayoutSpeedSelector, prefix, speed, value, false))
        selector->ShowAtObject(view, kShowBelow, kSpeedSelectorOffset);
}

void HudManager::PlaceSpeedSelector(GUIObject* view)
{
    if (m_pLayoutManager == nullptr)
        return;
    // Uses the same mode and offset as OpenSpeedSelector, so a selector that is placed again lands
    // where opening it at that view would have put it. Without an open selector nothing happens.
    if (HudLayout* selector = m_pLayoutManager->FindType(kLayoutSpeedSelector))
        selector->ShowAtObject(view, kShowBelow, kSpeedSelectorOffset);
}

// Needs a layout manager: it uses the pointer unchecked, and both callers test it first. The keys
// array must hold at least count entries.
void HudManager::OpenTextSelectorOf(GUIObject* view, const char* prefix, float width, const char* const* keys,
                                    int count, int mode)
{
    HudLayout* selector = m_pLayoutManager->CreateWithText(kLayoutTextSelector, prefix, false);
    if (selector == nullptr)
        return;
    selector->SetWidth(width);
    // Each text is handed over before the next lookup, which may reuse the buffer HudText answers
    // from.
    for (int i = 0; i < count; ++i)
        selector->AddSelectorEntry(HudText(keys[i]), true, kHudSelectorNone);
    // Placed last, when the width and the entries are already set.
    selector->ShowAtObject(view, mode, 0.0f);
}

void HudManager::OpenScreenshotSizeSelector(GUIObject* view, const char* prefix)
{
    if (m_pLayoutManager != nullptr)
        OpenTextSelectorOf(view, prefix, 96.0f, kScreenshotSizeKeys, 3, kShowBeside);
}

void HudManager::OpenDeleteRenameSelector(GUIObject* view, const char* prefix)
{
    if (m_pLayoutManager == nullptr)
        return;
    // Text selectors share one layout type, so this also closes one that was opened for another
    // button.
    m_pLayoutManager->CloseType(kLayoutTextSelector);
    OpenTextSelectorOf(view, prefix, 120.0f, kDeleteRenameKeys, 2, kShowBeside);
}

void HudManager::OpenViewOptionsSelector(GUIObject* view, const char* prefix)
{
    if (m_pLayoutManager == nullptr)
        return;
    m_pLayoutManager->CloseType(kLayoutTextSelector);
    HudLayout* selector = m_pLayoutManager->CreateWithText(kLayoutTextSelector, prefix, false);
    if (selector == nullptr)
        return;
    selector->SetWidth(148.0f);
    // The pointer interface keeps the pop-up open only while it is held; in the touch interface
    // this switch is off and the call is left out.
    if (GetPointerSwitch(kPointerHoldViewOptions))
        selector->SetPressAndHold(1);
    // Entries are added in flag order, so an entry's position equals its view flag number. Without
    // a game manager they all show unticked.
    for (int flag = 0; flag < kViewFlagCount; ++flag)
        selector->AddCheckEntry(HudText(kViewOptionKeys[flag]),
                                g_pGameManager != nullptr && g_pGameManager->GetViewFlag(flag));
    selector->ShowAtObject(view, kShowViewOptions, 0.0f);
}

// Interface sounds ---------------------------------------------------------------------------------------

void HudManager::PlayUISound(int channel, int sound, float volume, float pan)
{
    // Each Play... method that makes a sound goes through here, so this one test silences the
    // whole interface when the player turns button sounds off. It also covers calls made before
    // the sound or game manager exists.
    if (g_pSoundManager == nullptr || g_pGameManager == nullptr || !g_pGameManager->AreButtonSoundsOn())
        return;
    g_pSoundManager->PlayUISound(channel, sound, volume, pan);
}

// Maps the last touch across the screen to a pan from -1 at the left edge to 1 at the right. On a
// screen 1000 wide, x = 750 gives (0.75 - 0.5) * 2 = 0.5, and x = 500 gives 0.
float HudManager::ButtonPan() const
{
    const float width = HudScreenWidth();
    // A screen width of zero would divide by zero, so the sound is played in the centre instead.
    return width > 0.0f ? (m_vLastTouch.x / width - 0.5f) * 2.0f : 0.0f;
}

void HudManager::PlayButtonPressSound()
{
    PlayUISound(1, kSoundButtonPress, kInterfaceVolume, ButtonPan());
}

void HudManager::PlayButtonReleaseSound()
{
    PlayUISound(2, kSoundButtonRelease, kInterfaceVolume, ButtonPan());
}

void HudManager::PlayKeySound()
{
    // Shares the button release's sound and channel but is centred, since a key press has no place
    // on the screen to pan from.
    PlayUISound(2, kSoundButtonRelease, kInterfaceVolume, 0.0f);
}

void HudManager::PlayWindowOpenSound()
{
    PlayUISound(3, kSoundWindowOpen, kInterfaceVolume, 0.0f);
}

void HudManager::PlayErrorSound()
{
    PlayUISound(4, kSoundError, kInterfaceVolume, 0.0f);
}

void HudManager::PlayCameraShutterSound()
{
    PlayUISound(5, kSoundCameraShutter, kLoudInterfaceVolume, 0.0f);
}

void HudManager::PlayTutorialHintSound()
{
    PlayUISound(6, kSoundTutorialHint, kLoudInterfaceVolume, 0.0f);
}

// Buttons -------------------------------------------------------------------------------------------------

void HudManager::SelectIconButton(GUIObject* object)
{
    // The sound comes before the type test, so it plays even when the object is not an icon button
    // and no state changes.
    PlayButtonPressSound();
    // dynamic_cast gives null both for a null object and for another type of control, so callers
    // may pass whatever object the event carried.
    if (GUIButtonIcon* button = dynamic_cast<GUIButtonIcon*>(object))
        button->SetState(kButtonDown);
}

void HudManager::DeselectIconButton(GUIObject* object)
{
    // Silent, unlike SelectIconButton: letting go of a selection is not a press.
    if (GUIButtonIcon* button = dynamic_cast<GUIButtonIcon*>(object))
        button->SetState(kButtonNormal);
}

void HudManager::SelectFrameButton(GUIObject* object)
{
    PlayButtonPressSound();
    if (GUIButtonFrame* button = dynamic_cast<GUIButtonFrame*>(object))
        button->SetState(kButtonDown);
}

void HudManager::DeselectFrameButton(GUIObject* object)
{
    if (GUIButtonFrame* button = dynamic_cast<GUIButtonFrame*>(object))
        button->SetState(kButtonNormal);
}

void HudManager::ToggleOffButtonBar(GUIObject* object)
{
    if (GUIButtonBar* button = dynamic_cast<GUIButtonBar*>(object))
        button->SetToggleState(false);
}

void HudManager::ToggleOnButtonBar(GUIObject* object)
{
    if (GUIButtonBar* button = dynamic_cast<GUIButtonBar*>(object))
        button->SetToggleState(true);
}

void HudManager::ToggleOffIconButton(GUIObject* object)
{
    if (GUIButtonIcon* button = dynamic_cast<GUIButtonIcon*>(object))
        button->SetToggleState(false);
}

// Screenshots ----------------------------------------------------------------------------------------------

void HudManager::RequestScreenshot(int target, const char* name)
{
    // Opens a request that OnScreenshotResult closes. The target and the name are kept because the
    // result arrives later and carries neither; a second request before that overwrites both.
    m_bScreenshotPending = true;
    m_iScreenshotTarget = target;
    SetScreenshotName(name);
}

void HudManager::SetScreenshotName(const char* name)
{
    // A null name is stored as an empty string, and a name longer than 255 characters is cut to
    // fit with its terminator.
    std::snprintf(m_szScreenshotName, sizeof m_szScreenshotName, "%s", name != nullptr ? name : "");
}

void HudManager::OnScreenshotResult(int failed)
{
    // Image results can come without a screenshot having been asked for through RequestScreenshot;
    // those raise no dialog.
    if (!m_bScreenshotPending)
        return;
    // Cleared before the dialog is shown, so one request gives one message even if another result
    // follows.
    m_bScreenshotPending = false;
    ShowScreenshotSaved(m_iScreenshotTarget, failed);
}

void HudManager::ShowScreenshotSaved(int target, int failed)
{
    // The longest form joins three texts with a line break, two quotes and a space, which the
    // extra 8 bytes allow for. Anything beyond the buffer is cut by snprintf.
    char text[kHudTextBufferSize * 3 + 8];
    if (failed != 0) {
        CopyText(text, sizeof text, "HUD_OPTIONS_SCREENSHOT_FAILED");
    } else {
        // Each looked-up text is copied before the next lookup reuses the buffer.
        char saved[kHudTextBufferSize];
        char where[kHudTextBufferSize];
        CopyText(saved, sizeof saved, "HUD_OPTIONS_SCREENSHOT_SAVED");
        if (target == kScreenshotToDocuments) {
            CopyText(where, sizeof where, "HUD_OPTIONS_SCREENSHOT_TO_DOCUMENTS_IOS");
            // With the name "park1" the dialog reads: the saved text, then on a new line "park1"
            // in quotes followed by the text for the documents folder.
            std::snprintf(text, sizeof text, "%s\n\"%s\" %s", saved, m_szScreenshotName, where);
        } else {
            CopyText(where, sizeof where, "HUD_OPTIONS_SCREENSHOT_TO_PHOTOS");
            std::snprintf(text, sizeof text, "%s\n%s", saved, where);
        }
    }
    ShowDialog(text);
}

// Pause --------------------------------------------------------------------------------------------------------

void HudManager::PauseGameForMenu()
{
    if (g_pGameManager == nullptr)
        return;
    // Remembers one level only, so each call needs its RestoreGamePause before the next. Called
    // twice in a row, the second call would remember the pause made by the first, and the restore
    // would leave the game paused.
    m_bRememberedPause = g_pGameManager->IsGamePaused();
    g_pGameManager->SetGamePaused(true);
}

void HudManager::RestoreGamePause()
{
    // Puts back what PauseGameForMenu found: a game the player had paused before opening the menu
    // stays paused after it.
    if (g_pGameManager != nullptr)
        g_pGameManager->SetGamePaused(m_bRememberedPause);
}

void HudManager::ResetGameSpeed()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->SetGameSpeed(0);
}

// Focus and tool memory ------------------------------------------------------------------------------------------

void HudManager::SetFocusTarget(int kind, int index, uint64_t id)
{
    // The kind is kept in 8 bits and the index in 16 signed bits. Larger values wrap, a kind of
    // 300 becoming 44, so callers must keep within 0 to 255 and -32768 to 32767.
    m_uFocusKind = static_cast<uint8_t>(kind);
    m_iFocusIndex = static_cast<int16_t>(index);
    // CloseInfoForItem compares this with the subject as an unsigned 32-bit value, so it has to be
    // in that same form for the focus to be dropped with its thing.
    m_uFocusId = id;
}

void HudManager::ClearFocus()
{
    // Only the id is cleared; GetFocusKind and GetFocusIndex still answer the last target.
    // ResetPointerState clears all three.
    m_uFocusId = 0;
    if (g_pGameManager != nullptr) {
        g_pGameManager->ClearSecondViewportTarget(0);
        g_pGameManager->FollowTarget(0, -1, 2);
    }
    // Tells the screens as well, through the event queue, that no focus target is left. It is
    // queued after the game manager has dropped its own targets.
    if (m_pEventManager != nullptr)
        m_pEventManager->PushLayoutEvent(kLayoutEventFocus, "InfoFocusPressed", "All");
}

void HudManager::ResetPointerState()
{
    // A fresh HudToolMemory brings back the defaults written in the struct, among them the scenery
    // colours 26, 18, 24 and a map scale of 2, and sets every status value to 0.
    m_ToolMemory = HudToolMemory{};
    m_uFocusKind = 0;
    m_iFocusIndex = 0;
    m_uFocusId = 0;
}

void HudManager::SetStatusValue(int index, int value)
{
    // An index outside 0 to 19 is ignored, so nothing beyond the array is written.
    if (index >= 0 && index < kHudStatusValueCount)
        m_ToolMemory.statusValues[index] = value;
}

int HudManager::GetStatusValue(int index) const
{
    // Answers -1 for an index out of range. A stored -1 looks the same to the caller.
    return index >= 0 && index < kHudStatusValueCount ? m_ToolMemory.statusValues[index] : -1;
}

bool HudManager::IsDragDistanceExceeded(const Vector2& a, const Vector2& b) const
{
    // The limit grows with the GUI scale so that a drag needs the same movement on dense screens.
    // At scale 2 a move of (1, 1) is 1.41 long and still a tap, while (2, 1) is 2.24 and a drag; a
    // length equal to the scale is not yet one.
    return std::hypot(b.x - a.x, b.y - a.y) > HudGUIScale();
}

// Shortcuts -------------------------------------------------------------------------------------------------------

bool HudManager::IsShortcutPressed(int key, int shortcut) const
{
    // Two separate blocks apply: text entry, and the flag a caller sets with SetShortcutsBlocked.
    // IsShortcutKey ignores both.
    return !m_bTextEntryActive && !m_bShortcutsBlocked && IsShortcutKey(key, shortcut);
}

bool HudManager::IsShortcutKey(int key, int shortcut) const
{
    if (g_pGameManager == nullptr || g_pEngine == nullptr)
        return false;
    const int binding = g_pGameManager->GetKeyBinding(shortcut);
    // A negative binding means that no key is assigned, and it must be refused before its bits are
    // read: in a negative number the modifier bits could be set by chance.
    if (binding < 0)
        return false;
    const bool want16 = (binding & kKeyShift) != 0;
    const bool want17 = (binding & kKeyCtrl) != 0;
    // Modifiers must match exactly, in both directions. A binding of Ctrl with a key fires neither
    // for the key alone nor with Shift held as well, so two shortcuts can share a key and differ
    // only by modifier.
    if (g_pEngine->IsKeyDown(kEngineKeyShift) != want16 || g_pEngine->IsKeyDown(kEngineKeyControl) != want17)
        return false;
    // The mask removes the modifier bits, leaving the plain key code to compare.
    return key == (binding & kBindingCode);
}

void HudManager::HandleViewOptionShortcuts(int key)
{
    if (m_bTextEntryActive || g_pGameManager == nullptr)
        return;
    for (int i = 0; i < kShortcutViewOptionCount; ++i) {
        // Option i is tied to both the shortcut kShortcutFirstViewOption + i and the view flag i,
        // so the two numberings must keep the same order. SetShortcutsBlocked takes effect here,
        // inside IsShortcutPressed.
        if (!IsShortcutPressed(key, kShortcutFirstViewOption + i))
            continue;
        g_pGameManager->SetViewFlag(i, !g_pGameManager->GetViewFlag(i));
        PlayKeySound();
        // An open options screen has its state refreshed, since the flag was changed behind its
        // back.
        if (m_pLayoutManager != nullptr)
            if (HudLayout* options = m_pLayoutManager->FindType(kLayoutOptions))
                options->RefreshState();
        // One key press switches one option: if two are bound to the same key, the lower index
        // wins.
        return;
    }
}

void HudManager::ResetKeyMap()
{
    if (g_pGameManager == nullptr)
        return;
    // Cleared first so that no old binding is left beside the defaults, and saved last so that the
    // file holds the complete map.
    g_pGameManager->ClearKeyMap();
    g_pGameManager->SetKeyBindings(kDefaultKeyBindings);
    g_pGameManager->SaveKeyMap();
}

void HudManager::OnKeyMapLoaded()
{
    if (g_pGameManager != nullptr && g_pGameManager->CountKeyBindings() == 0)
        ResetKeyMap();
}

// Touch and pointer interface ----------------------------------------------------------------------------------

void HudManager::SetPointerInterface(bool closeWindows)
{
    // Without a game manager the pointer interface is chosen, as the else branch covers that case
    // too.
    if (g_pGameManager != nullptr && g_pGameManager->IsTouchScreenUI()) {
        m_bTouchUi = true;
        for (bool& on : m_abPointerSwitches)
            on = false;
        // Pointer mode belongs to the pointer interface, so it is switched off on the way to
        // touch; the engine is called only if it was on. Going the other way does not turn it on:
        // that is left to SetTouchInputEnabled.
        if (m_bPointerMode) {
            m_bPointerMode = false;
            if (g_pEngine != nullptr)
                g_pEngine->SetPointerMode(false);
        }
    } else {
        m_bTouchUi = false;
        for (bool& on : m_abPointerSwitches)
            on = true;
    }
    // Callers pass true when windows built for the old interface should not stay open across the
    // change.
    if (closeWindows && m_pLayoutManager != nullptr)
        m_pLayoutManager->CloseClosableWindows();
}

bool HudManager::GetPointerSwitch(int index) const
{
    // An index out of range reads as off, which is how every switch reads in the touch interface.
    return index >= 0 && index < kHudPointerSwitchCount && m_abPointerSwitches[index];
}

void HudManager::SetTouchInputEnabled(bool on)
{
    // The argument is the new value of the pointer mode. A call that changes nothing returns here,
    // so the engine hears of real changes only.
    if (on == m_bPointerMode)
        return;
    m_bPointerMode = on;
    if (g_pEngine != nullptr)
        g_pEngine->SetPointerMode(on);
}

void HudManager::SetCursor(int cursor)
{
    if (!GetPointerSwitch(kPointerCursors))
        return;
    // The engine is called only when the cursor differs from the last one set, so screens may call
    // this each frame at little cost. -1 stands for the default cursor.
    if (cursor != m_iCursor && g_pEngine != nullptr)
        g_pEngine->SetCursor(cursor == -1 ? kHudCursorDefault : cursor);
    m_iCursor = cursor;
    // Renewed even when the cursor is unchanged; this is what keeps it while a screen goes on
    // asking for it.
    m_iCursorHold = kHudCursorHoldFrames;
}

// Takes a cursor back when nobody asks for it any more. After one SetCursor(3) the hold is 2: the
// first update lowers it to 1, the second to 0, and the default cursor returns. A screen therefore
// has to ask again before the second update.
void HudManager::UpdateCursorCountdown()
{
    if (!GetPointerSwitch(kPointerCursors))
        return;
    if (m_iCursorHold > 0)
        --m_iCursorHold;
    if (m_iCursorHold == 0 && m_iCursor != -1) {
        if (g_pEngine != nullptr)
            g_pEngine->SetCursor(kHudCursorDefault);
        // From now on -1 marks the default as set, so later updates do not send it to the engine
        // again.
        m_iCursor = -1;
        m_iCursorHold = kHudCursorHoldFrames;
    }
}

// Information windows and the core's requests ----------------------------------------------------------------------

int HudManager::OpenInfoWindowAtPoint(const Vector2& point, int mode)
{
    // The in-game HUD is asked first and the editor HUD only when there is none; their answers are
    // passed on unchanged, and 0 means that no HUD could take the point.
    if (m_pHudGame != nullptr)
        return m_pHudGame->OpenInfoWindowAtPoint(point, mode);
    if (m_pHudEditor != nullptr)
        return m_pHudEditor->OpenInfoWindowAtPoint(point, mode);
    return 0;
}

void HudManager::OpenInfoBanner(const void* record)
{
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->CreateInfoWindow(kLayoutInfoBanner, record, false);
}

void HudManager::OpenInfoSign(const void* record)
{
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->CreateInfoWindow(kLayoutInfoSign, record, false);
}

void HudManager::OpenInfoForItem(int ride, int tab, bool follow)
{
    if (g_pGameManager == nullptr || m_pLayoutManager == nullptr)
        return;
    // Done before the ride is looked up, so the game speed goes back to 0 even when no window can
    // be opened.
    g_pGameManager->SetGameSpeed(0);
    const void* info = g_pGameManager->GetMapElementInfo(kThingRide, ride);
    if (info == nullptr)
        return;
    // The reference goes through uint32_t before it is widened, since a negative int would
    // otherwise be extended with ones and never match the owner. CloseInfoForItem and
    // RefreshLayoutForCore convert in the same way.
    const uint64_t subject = static_cast<uint32_t>(MakeThingRef(kThingRide, ride));
    HudLayout* window = m_pLayoutManager->FindWindowByOwner(kLayoutClassInfo, subject);
    // A ride has one information window at most through this path: an open one is turned to the
    // wanted tab and highlighted in place of a second being made.
    if (window != nullptr) {
        window->SetTab(tab, 0, 0);
        window->Highlight();
    } else {
        // At the limit another window has to give way first. If none can, the request ends without
        // opening anything.
        if (m_pLayoutManager->CountClass(kLayoutClassInfo) >= kHudInfoWindowLimit &&
            !m_pLayoutManager->MakeRoomForInfoWindow())
            return;
        window = m_pLayoutManager->CreateInfoWindow(kLayoutInfoRide, info, false);
        if (window == nullptr)
            return;
        window->SetTab(tab, 0, 0);
    }
    if (follow) {
        window->EnableFollow();
        m_pLayoutManager->UpdateFollowedEntity();
        // Comes after the follow is enabled and the followed entity updated, so that the viewport
        // is taken from the new state of the windows.
        g_pGameManager->SetFocusViewport(m_pLayoutManager->GetTopMiniViewDrawView());
    }
}

void HudManager::OpenParkInfo()
{
    if (g_pGameManager == nullptr || m_pLayoutManager == nullptr)
        return;
    const void* info = g_pGameManager->GetMapElementInfo(kThingPark, 0);
    const float s = HudGUIScale();
    // The middle of the screen, lowered by 80 units of GUI scale: on 1000 by 800 at scale 1 this
    // is (500, 480), at scale 2 it is (500, 560).
    const Vector2 centre{HudScreenWidth() / 2.0f, HudScreenHeight() / 2.0f + 80.0f * s};
    HudLayout* park = m_pLayoutManager->FindType(kLayoutInfoPark);
    if (park != nullptr) {
        // The return position is set before Undock, and the state is made docked whatever it was,
        // so an open window and a docked one go through the same steps.
        park->SetDockReturnPosition(centre.x, centre.y);
        park->SetAnimState(kAnimDocked);
        park->BringToTop();
        park->SetTab(5, 0, 0);
        park->Undock();
        park->Highlight();
    } else if (info != nullptr) {
        if (m_pLayoutManager->CountClass(kLayoutClassInfo) >= kHudInfoWindowLimit &&
            !m_pLayoutManager->MakeRoomForInfoWindow())
            return;
        // Overwrites the real last touch. Until the next one, GetLastTouchPosition answers this
        // point and button sounds are panned to the centre.
        m_vLastTouch = centre;
        park = m_pLayoutManager->CreateParkInfo(kLayoutInfoPark, info, 0, false);
        if (park != nullptr) {
            park->BringToTop();
            park->SetTab(5, 0, 0);
            park->Highlight();
        }
    }
    // Runs after both branches, so the other windows are docked whether the park window was found
    // or newly made. The early return above, with no room for a window, skips it.
    m_pLayoutManager->DockAllWindowsExceptPark();
}

void HudManager::OpenParkInfoUnpaused()
{
    // Sets the speed to 0 before the window opens; the pause flag itself is not touched here.
    ResetGameSpeed();
    OpenParkInfo();
}

void HudManager::OpenParkInfoUnpaused2()
{
    ResetGameSpeed();
    OpenParkInfo();
}

void HudManager::CloseInfoForItem(int subject)
{
    if (m_pLayoutManager == nullptr)
        return;
    // For index 5 and kind 1 the subject is 5 << 8 | 1 = 1281, the value the window was registered
    // under as its owner.
    const uint64_t owner = static_cast<uint32_t>(subject);
    if (HudLayout* window = m_pLayoutManager->FindWindowByOwner(kLayoutClassInfo, owner)) {
        // Input goes off first so that the window takes no more taps for a thing that is gone; it
        // is then told through the event, and closed last.
        window->SetInputEnabled(false);
        window->OnTextEntered(kLayoutEventSubjectGone, "", "");
        window->CloseNow();
    }
    // Tested apart from the window, because a thing can hold the focus while no information window
    // shows it.
    if (m_uFocusId == owner)
        ClearFocus();
}

void HudManager::RefreshLayoutForCore(int subject, int skip)
{
    // A nonzero skip turns the request into nothing, which lets the core pass its own condition
    // along with the call.
    if (skip != 0 || m_pLayoutManager == nullptr)
        return;
    switch (subject) {
    case kRefreshPark: RefreshTypes({kLayoutInfoPark}); break;
    case kRefreshRideSelector: RefreshTypes({kLayoutRideSelector}); break;
    case kRefreshMessages: RefreshTypes({kLayoutMessageRecent}); break;
    case kRefreshScenery: RefreshTypes({kLayoutScenerySelector}); break;
    case kRefreshFinance: RefreshTypes({kLayoutFinance, kLayoutFinanceCampaign}); break;
    default:
        // Other subjects are thing references and refresh only the window that owns that thing. If
        // none is open, there is nothing to bring up to date.
        if (HudLayout* window =
                m_pLayoutManager->FindWindowByOwner(kLayoutClassInfo, static_cast<uint64_t>(static_cast<uint32_t>(subject))))
            window->Refresh();
        break;
    }
}

void HudManager::RefreshInfoWindows()
{
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->RefreshInfoWindows();
}

void HudManager::RefreshAllScreens()
{
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->RefreshAll();
}

void HudManager::RefreshToolWindowsForCore()
{
    RefreshTypes({kLayoutTerraform, kLayoutPathConstruction});
}

void HudManager::RefreshConstructionWindows()
{
    RefreshTypes({kLayoutPathConstruction, kLayoutRideConstruction});
}

void HudManager::RefreshTerraformAndRide()
{
    RefreshTypes({kLayoutTerraform, kLayoutRideConstruction});
}

void HudManager::RefreshRideConstruction()
{
    // Sends the open screen an event where RefreshConstructionWindows asks it for a refresh, so
    // the screen decides for itself what to do.
    if (m_pLayoutManager != nullptr)
        if (HudLayout* construction = m_pLayoutManager->FindType(kLayoutRideConstruction))
            construction->OnTextEntered(kLayoutEventRefreshConstruction, "", "");
}

void HudManager::RefreshMessages()
{
    if (m_pLayoutManager != nullptr)
        if (HudLayout* message = m_pLayoutManager->FindType(kLayoutMessage))
            message->OnTextEntered(kLayoutEventRefreshMessages, "", "");
}

void HudManager::RefreshParkInfoWindow()
{
    if (m_pLayoutManager != nullptr)
        if (HudLayout* park = m_pLayoutManager->FindType(kLayoutInfoPark))
            park->RefreshList();
}

void HudManager::ShowNewsMessage(const NewsItem* item)
{
    // News is shown only under the in-game HUD. CloseNewsMessage has no such test, so a message
    // can still be closed once that HUD is gone.
    if (m_pHudGame != nullptr && g_pHudMessage != nullptr)
        g_pHudMessage->ShowMessage(item);
}

void HudManager::CloseNewsMessage()
{
    if (g_pHudMessage != nullptr)
        g_pHudMessage->CloseMessage();
}

void HudManager::CloseInfoWindows()
{
    if (m_pLayoutManager != nullptr)
        for (int type : kInfoScreenTypes)
            m_pLayoutManager->CloseType(type);
}

void HudManager::CloseToolPanels()
{
    // The in-game HUD closes its own panels through ClosePause; without it the editor's windows
    // are closed, also when there is no editor HUD.
    if (m_pHudGame != nullptr)
        m_pHudGame->ClosePause();
    else
        CloseEditorWindows();
}

void HudManager::CloseEditorWindows()
{
    if (m_pLayoutManager == nullptr)
        return;
    m_pLayoutManager->CloseType(kLayoutSpeedSelector);
    // The pause is lifted outright here, not put back to the state PauseGameForMenu remembered.
    if (g_pGameManager != nullptr)
        g_pGameManager->SetGamePaused(false);
    for (int type : {kLayoutOptions, kLayoutEditorLoadLandscape, kLayoutEditorLoad, kLayoutEditorSave})
        m_pLayoutManager->CloseType(type);
    // In the editor's save-landscape stage this screen is the stage's own and has to stay open; at
    // any other time it is closed with the rest.
    if (m_pHudEditor == nullptr || m_pHudEditor->GetStage() != kEditorStageSaveLandscape)
        m_pLayoutManager->CloseType(kLayoutEditorSaveLandscape);
    m_pLayoutManager->CloseType(kLayoutPause);
}

void HudManager::CloseToolPanelsAndUnpause()
{
    CloseToolPanels();
    ResetGameSpeed();
}

int HudManager::GetLayoutCount() const
{
    // The number comes from the layout manager's GetTopMiniViewDrawView and is not a count of open
    // layouts. 0 also stands for having no layout manager.
    return m_pLayoutManager != nullptr ? m_pLayoutManager->GetTopMiniViewDrawView() : 0;
}

void HudManager::NotifyFollowAll()
{
    if (m_pLayoutManager != nullptr)
        m_pLayoutManager->FollowAll();
}

void HudManager::SetDebugValue(int index, int value)
{
    // Values reach the panel only after SetDebugLayout has named it. Without one they are dropped,
    // and GetDebugValue answers 0.
    if (m_pDebugLayout != nullptr)
        m_pDebugLayout->SetDebugValue(index, value);
}

int HudManager::GetDebugValue(int index)
{
    return m_pDebugLayout != nullptr ? m_pDebugLayout->GetDebugValue(index) : 0;
}

void HudManager::ToggleDebugPanel()
{
    if (m_pLayoutManager == nullptr)
        return;
    if (HudLayout* panel = m_pLayoutManager->FindType(kLayoutDebug))
        panel->CloseNow();
    else
        m_pLayoutManager->Create(kLayoutDebug, true);
}

void HudManager::ShowTutorialHint(int hint)
{
    if (g_pHudTutorialManager != nullptr)
        g_pHudTutorialManager->RequestHint(hint);
}

void HudManager::ShowResumingScreen()
{
    if (m_pResourceManager == nullptr)
        return;
    m_pResourceManager->ShowBusyScreen(false, 1);
    // The saving look is put on after the busy screen has been shown, so the order of these two
    // calls matters.
    m_pResourceManager->SetBusyScreenSaving(true);
}

void HudManager::SetGameDrawEnabled(bool on)
{
    if (g_pAppManager != nullptr)
        g_pAppManager->SetDrawEnabled(on);
}

void HudManager::UpdateCloudState()
{
    // Sends the cloud setting once, on the first call that finds a game manager. The cloud manager
    // must exist by then, because the flag is set whether or not there was one to tell.
    if (m_bCloudStateSent || g_pGameManager == nullptr)
        return;
    const bool on = g_pGameManager->IsCloudSaveOn();
    if (m_pCloudManager != nullptr)
        m_pCloudManager->SetCloudEnabled(on);
    m_bCloudStateSent = true;
}

int HudManager::CloudIsBusy()
{
    // Answers 1 when the cloud manager is ready to save and 0 when it is not or does not exist, so
    // 1 is the go-ahead.
    return m_pCloudManager != nullptr && m_pCloudManager->CanSave() ? 1 : 0;
}

int HudManager::CloudSaveFile(const void* data, int length)
{
    return m_pCloudManager != nullptr && m_pCloudManager->SaveFile(data, length) ? 1 : 0;
}

void HudManager::AchievementProgress(int achievement)
{
    if (m_pSocialManager != nullptr)
        m_pSocialManager->UnlockAchievement(achievement);
}

void HudManager::MoveViewTo(int32_t money, int x, int y, int z)
{
    // Adds a floating text at the map point and leaves the camera where it is. Without an in-game
    // view the amount is not shown.
    if (m_pHudGame != nullptr && m_pHudGame->GetView() != nullptr)
        m_pHudGame->GetView()->ShowFloatingMoney(money, x, y, z);
}

void HudManager::DrawWorldOverlay()
{
    if (m_pHudGame != nullptr && m_pHudGame->GetView() != nullptr)
        m_pHudGame->GetView()->DrawOverlays();
}

// Texts --------------------------------------------------------------------------------------------------------------

void HudManager::FormatCurrency(int32_t money, char* buffer, size_t capacity)
{
    FormatMoneyWhole(buffer, capacity, money);
}

void HudManager::FormatValue(int32_t money, char* buffer, size_t capacity)
{
    FormatMoney(buffer, capacity, money);
}

void HudManager::FormatDistance(int metres, char* buffer, size_t capacity)
{
    ::FormatDistance(buffer, capacity, metres);
}

DataTexture* HudManager::GetResourceSet(int index)
{
    return m_pResourceManager != nullptr ? m_pResourceManager->GetResourceSet(index) : nullptr;
}

int HudManager::GetBusyScreenState()
{
    if (m_pResourceManager == nullptr)
        return 0;
    // Two independent bits: 1 for the busy screen alone, 3 when it also shows its saving look.
    return (m_pResourceManager->IsBusyScreenShown() ? 1 : 0) | (m_pResourceManager->IsSavingShown() ? 2 : 0);
}

void HudManager::GroupTitle(char* buffer, size_t capacity, int group) const
{
    char key[32];
    // Group 2 gives "HUD_SCENARIOGROUP2". The 17 letters and the longest int, 11 characters with
    // its sign, need 29 bytes with the terminator, so 32 are enough.
    std::snprintf(key, sizeof key, "%s%d", "HUD_SCENARIOGROUP", group);
    CopyText(buffer, capacity, key);
}

void HudManager::ShowUnlockedGroup(char* buffer, size_t capacity, int group) const
{
    char unlocked[kHudTextBufferSize];
    char title[kHudTextBufferSize];
    // Copied before GroupTitle runs, because its lookup may reuse the buffer the first text came
    // from.
    CopyText(unlocked, sizeof unlocked, "HUD_UNOCK_SCENARIO_GROUP_1");
    GroupTitle(title, sizeof title, group);
    // With the texts "Unlocked" and "Beginner" the result is "Unlocked Beginner!". It is cut to
    // capacity if it is longer.
    std::snprintf(buffer, capacity, "%s %s!", unlocked, title);
}

void HudManager::ShowUnlockedScenarioInGroup(char* buffer, size_t capacity, int group, const char* scenario) const
{
    char unlocked[kHudTextBufferSize];
    char title[kHudTextBufferSize];
    CopyText(unlocked, sizeof unlocked, "HUD_UNOCK_SCENARIO_IN_GROUP");
    GroupTitle(title, sizeof title, group);
    // A null scenario name is written as an empty string, since passing null to "%s" is undefined.
    std::snprintf(buffer, capacity, "%s %s - %s !", unlocked, title, scenario != nullptr ? scenario : "");
}

void HudManager::ShowUnlockedGroupPair(char* buffer, size_t capacity, int groupA, int groupB) const
{
    char first[kHudTextBufferSize];
    char titleA[kHudTextBufferSize];
    char second[kHudTextBufferSize];
    char titleB[kHudTextBufferSize];
    // Four lookups, each into its own buffer and in the order in which the sentence is put
    // together; pointers kept from HudText could all end up showing the last text.
    CopyText(first, sizeof first, "HUD_UNOCK_SCENARIO_GROUP_1");
    GroupTitle(titleA, sizeof titleA, groupA);
    CopyText(second, sizeof second, "HUD_UNOCK_SCENARIO_GROUP_2");
    GroupTitle(titleB, sizeof titleB, groupB);
    std::snprintf(buffer, capacity, "%s %s %s %s!", first, titleA, second, titleB);
}

void HudManager::ShowUnlockedFinal(char* buffer, size_t capacity, const char* scenario) const
{
    char unlocked[kHudTextBufferSize];
    CopyText(unlocked, sizeof unlocked, "HUD_UNOCK_SCENARIO_FINAL");
    std::snprintf(buffer, capacity, "%s - %s!", unlocked, scenario != nullptr ? scenario : "");
}
