// The in-game HUD.
//
// Sections: life; tools, pause and screens; leaving the park; the frame;
// the magnifier and information windows; input; the pointer's hover step.
#include "hud/huds/HudGame.h"

#include <cmath>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIManager.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIObject.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/huds/Hud3DView.h"
#include "hud/huds/HudMessage.h"

// Turns touches, GUI events and requests into tool objects, information windows and a staged exit
// from the park. The touch methods keep m_bPressed and the hold timer; Update reads both to open
// the magnifier, and OnTouchEnded reads m_bPressed to decide whether a release opens a window
// through OpenInfoWindowAtPoint and OpenInfoForPick. A leave request is recorded and the screens
// are told to close, then a later Update hands it to the HUD manager. Update also builds the world
// view and the main bars once the park state is reached, so m_pWorldView may be null in many
// methods.
HudGame* g_pHudGame = nullptr;

namespace {
constexpr float kHoldMoveLimit = 2.0f;           // GUI units a held finger may move and still hold
constexpr const char* kQuitDialogYes = "HardwareQuitGameDialogYes";

// The information screens CloseInfoScreens closes, in its order.
constexpr int kInfoScreenOrder[] = {kLayoutInfoBanner,   kLayoutInfoSign,  kLayoutInfoRide,        kLayoutInfoVisitor,
                                    kLayoutInfoStaff,    kLayoutInfoPark,  kLayoutListRide,        kLayoutListGuest,
                                    kLayoutListStaff,    kLayoutMessageRecent, kLayoutMessage,     kLayoutFinance,
                                    kLayoutFinanceCampaign, kLayoutTerraform, kLayoutMap,          kLayoutTutorialHint};

} // namespace

// Life -------------------------------------------------------------------------------------------------

HudGame::HudGame()
{
    // Set before the calls below, so whatever they reach can already find this HUD.
    g_pHudGame = this;
    if (g_pHudManager != nullptr) {
        g_pHudManager->SetTapSuppressed(false);
        g_pHudManager->ResetPointerState();
        g_pHudManager->SetToolMode(kToolModeNone);
        g_pHudManager->ResetGameSpeed();
    }
    if (g_pGameManager != nullptr)
        g_pGameManager->SetParkDisplayFlag(false);
    // m_pMessage stays null when a message object already exists, so the destructor leaves that
    // other object alone.
    if (g_pHudMessage == nullptr)
        m_pMessage = std::make_unique<HudMessage>();
    OpenPart(kPartTutorial, 0);
    if (g_pHudManager != nullptr)
        g_pHudManager->SetTouchInputEnabled(false);
}

HudGame::~HudGame()
{
    // Cleared only while it still names this object: a HUD made before this one is destroyed keeps
    // its registration.
    if (g_pHudGame == this)
        g_pHudGame = nullptr;
    // Must come before m_pWorldView is reset, because it gives drag scrolling and pinch zoom back
    // to that view.
    CloseMagnifier();
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseInfoWindows();
    HudCloseType(kLayoutMain01);
    HudCloseType(kLayoutMain02);
    m_pWorldView.reset();
    if (g_pHudManager != nullptr)
        g_pHudManager->SetToolMode(kToolModeNone);
    HudCloseType(kLayoutTerraform);
    for (std::unique_ptr<HudObject>& part : m_apParts)
        part.reset();
    m_pMessage.reset();
}

// Tools, pause and screens --------------------------------------------------------------------------------

void HudGame::OpenPart(HudGamePart part, int value)
{
    // A part that already exists is kept and value is ignored, so a caller that wants a new value
    // must delete the part first. HudMakePart may return null, which leaves the slot empty.
    if (m_apParts[part] == nullptr)
        m_apParts[part].reset(HudMakePart(part, value));
}

void HudGame::DeletePart(HudGamePart part)
{
    m_apParts[part].reset();
}

// Each method that opens a tool starts here, which keeps the tools exclusive. The pause and
// tutorial parts are left alone.
void HudGame::CloseTools()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetToolMode(kToolModeNone);
    HudCloseType(kLayoutTerraform);
    DeletePart(kPartScenery);
    DeletePart(kPartRide);
    DeletePart(kPartPath);
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseDialogs();
    HudCloseType(kLayoutSpeedSelector);
}

void HudGame::OpenTerraform()
{
    CloseTools();
    // Land shaping has no part object: its layout is the whole tool, so it is closed by layout
    // type and not with DeletePart.
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->Create(kLayoutTerraform, false);
    // The mode is set last because CloseTools has just put it back to kToolModeNone; the other
    // tools keep the same order.
    if (g_pHudManager != nullptr)
        g_pHudManager->SetToolMode(kToolModeLand);
}

void HudGame::OpenPath()
{
    CloseTools();
    OpenPart(kPartPath, 0);
    if (g_pHudManager != nullptr)
        g_pHudManager->SetToolMode(kToolModePath);
}

void HudGame::OpenScenery()
{
    CloseTools();
    OpenPart(kPartScenery, 0);
    if (g_pHudManager != nullptr)
        g_pHudManager->SetToolMode(kToolModeScenery);
}

void HudGame::OpenRide(int ride)
{
    // Deletes the previous ride part as well. Without that OpenPart would find the slot taken and
    // go on with the old ride.
    CloseTools();
    OpenPart(kPartRide, ride);
    if (g_pHudManager != nullptr)
        g_pHudManager->SetToolMode(kToolModeRide);
}

// Narrower than CloseTools: dialogs, the speed selector and the other tools' objects stay, but the
// tool mode is cleared whichever tool had set it.
void HudGame::CloseScenery()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetToolMode(kToolModeNone);
    DeletePart(kPartScenery);
}

void HudGame::CloseRide()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetToolMode(kToolModeNone);
    DeletePart(kPartRide);
}

void HudGame::ClosePath()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetToolMode(kToolModeNone);
    DeletePart(kPartPath);
}

void HudGame::CloseTerraform()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetToolMode(kToolModeNone);
    HudCloseType(kLayoutTerraform);
}

void HudGame::OpenPause()
{
    OpenPart(kPartPause, 0);
}

void HudGame::ClosePause()
{
    DeletePart(kPartPause);
}

void HudGame::OpenParkInfo(const PickResult* record, int flag)
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->CreateParkInfo(kLayoutInfoPark, record, flag, false);
}

void HudGame::OpenRideInfo(const PickResult* pick)
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->CreateInfoWindow(kLayoutInfoRide, pick, false);
}

void HudGame::OpenGuestInfo(const PickResult* pick)
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->CreateInfoWindow(kLayoutInfoVisitor, pick, false);
}

void HudGame::OpenStaffInfo(const PickResult* pick)
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->CreateInfoWindow(kLayoutInfoStaff, pick, false);
}

void HudGame::OpenRideInfoById(const void* id)
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->CreateInfoWindowById(kLayoutInfoRide, id, false);
}

void HudGame::OpenGuestInfoById(const void* id, int tab)
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->CreateGuestInfoById(kLayoutInfoVisitor, id, tab, false);
}

void HudGame::OpenStaffInfoById(const void* id)
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->CreateInfoWindowById(kLayoutInfoStaff, id, false);
}

void HudGame::OpenStaffInfoOnFirstTab(const void* id)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr)
        return;
    // The window can be null when none could be made, so the tab is set only on a real one.
    if (HudLayout* window = layouts->CreateInfoWindowById(kLayoutInfoStaff, id, false))
        window->SetTab(0, 0, 0);
}

void HudGame::OpenRecentMessages()
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr)
        return;
    // A second request draws attention to the open list instead of stacking another copy.
    if (HudLayout* recent = layouts->FindType(kLayoutMessageRecent))
        recent->Highlight();
    else
        layouts->Create(kLayoutMessageRecent, false);
}

// Closing kLayoutMain01 also shuts off the park: OnTouchEnded and HoverStep do nothing there
// without it, and a pending leave request waits for it to go.
void HudGame::CloseMainBars()
{
    HudCloseType(kLayoutMain01);
    HudCloseType(kLayoutMain02);
    if (m_pWorldView != nullptr)
        m_pWorldView->ClearPersonTrail();
}

void HudGame::CloseInfoScreens()
{
    for (int type : kInfoScreenOrder)
        HudCloseType(type);
}

// Leaving the park -------------------------------------------------------------------------------------------

bool HudGame::MakeLeaveRequest(int request, const char* name, int value)
{
    // The first request wins. While one is pending or under way the test stops before the copy, so
    // a later call cannot overwrite the stored name: with a scenario waiting, a call to load a
    // park changes nothing. A name that cannot be copied also refuses the request, and no screen
    // is closed.
    if (m_iLeaveRequest != kLeaveNone || !HudCopyFileName(m_szLeaveName, sizeof m_szLeaveName, name, "HudGame"))
        return false;
    // Nothing is started here. Update picks the request up on a later frame, when the screens
    // closed below have gone.
    m_iLeaveRequest = request;
    m_iLeaveValue = value;
    CloseTools();
    DeletePart(kPartPause);
    CloseMainBars();
    CloseInfoScreens();
    HudQuietScreens();
    return true;
}

void HudGame::RequestQuitToFrontend()
{
    MakeLeaveRequest(kLeaveToFrontend, "", 0);
}

// The result of MakeLeaveRequest is not passed on; GetLeaveRequest tells which request is pending.
void HudGame::RequestLoadScenario(const char* name, int value)
{
    MakeLeaveRequest(kLeaveToScenario, name, value);
}

void HudGame::RequestLoadPark(const char* name, int value)
{
    MakeLeaveRequest(kLeaveToSavedPark, name, value);
}

// The frame ---------------------------------------------------------------------------------------------------

void HudGame::CreateMainBars()
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr)
        return;
    // Each bar is tested on its own, so running this again after ResetGameView does not open a
    // second copy of one that is still there.
    if (!layouts->IsTypeOpen(kLayoutMain01))
        layouts->Create(kLayoutMain01, false);
    if (!layouts->IsTypeOpen(kLayoutMain02))
        layouts->Create(kLayoutMain02, false);
    if (g_pHudManager == nullptr || !g_pHudManager->GetShowParkInfoOnStart() || g_pGameManager == nullptr)
        return;
    const PickResult* park = g_pGameManager->GetMapElementInfo(kThingPark, 0);
    g_pHudManager->SetLastTouchPosition(Vector2{0.0f, 0.0f});
    if (HudLayout* window = layouts->CreateParkInfo(kLayoutInfoPark, park, 0, false))
        window->SetTab(5, 0, 0);
}

bool HudGame::Update(float dt)
{
    if (m_pWorldView != nullptr)
        m_pWorldView->Update(dt);
    // A part reports that it is finished by returning true, and it is deleted here at once. The
    // tool parts are not updated in this loop.
    for (HudGamePart part : {kPartPause, kPartTutorial})
        if (m_apParts[part] != nullptr && m_apParts[part]->Update(dt))
            m_apParts[part].reset();

    // Without a game manager the state is kTarnelStateNone, so the park state implies that
    // g_pGameManager exists. The invalid-data check below relies on this and uses the pointer
    // without a test.
    const int state = g_pGameManager != nullptr ? static_cast<int>(g_pGameManager->GetStatus()->state) : static_cast<int>(kTarnelStateNone);
    // Runs once per game view: the flag stays set until ResetGameView clears it.
    if (!m_bGameViewStarted && state == kTarnelStateParkGame) {
        m_bGameViewStarted = true;
        // The old view is destroyed first. Assigning the new one directly would construct it while
        // the old one still existed.
        m_pWorldView.reset();
        m_pWorldView = std::make_unique<Hud3DView>();
        CreateMainBars();
        if (g_pHudManager != nullptr) {
            g_pHudManager->RestartImportFile();
            g_pHudManager->UpdateCloudState();
        }
    }
    if (state == kTarnelStateParkGame && g_pGameManager->IsParkDataInvalid()) {
        if (g_pHudManager != nullptr)
            g_pHudManager->ShowDialog(HudText("HUD_PARK_INVALID_DATA"));
        // Cleared in the frame that shows the dialog, so the message is not raised again on each
        // update.
        g_pGameManager->ClearParkDataInvalid(0);
    }

    if (m_bHoldRunning) {
        m_fHoldTime += dt;
        // The limit must be passed, not just reached: with frames of 0.3 s the time is 0.3 and
        // then 0.6, and the second frame opens the magnifier. The timer is not reset here, so a
        // hold that is blocked now is tried again next frame, and the kLayoutMag test stops an
        // open magnifier from being opened twice.
        if (m_fHoldTime > kHudHoldSeconds && m_bPressed && !IsWorldToolActive() && !HudIsTypeOpen(kLayoutMag) &&
            (HudLayouts() == nullptr || !HudLayouts()->IsRideWindowAwaitingPick()))
            OpenMagnifier();
    }

    if (m_iLeaveRequest >= kLeaveToFrontend && m_iLeaveRequest <= kLeaveToSavedPark) {
        HudLayoutManager* layouts = HudLayouts();
        // Closing may not be complete in the frame that asked for it, so the request waits, frame
        // by frame, until the first main bar and the last information window are gone. With no
        // layout manager there is nothing to wait for.
        if (layouts != nullptr &&
            (layouts->IsTypeOpen(kLayoutMain01) || layouts->CountClass(kLayoutClassInfo) > 0))
            return false;
        if (g_pHudManager == nullptr)
            return false;
        g_pHudManager->CloseInfoWindows();
        const int request = m_iLeaveRequest;
        // kLeaveUnderWay lies outside the range tested above, so the next update does not start
        // the request again. It also differs from kLeaveNone, so MakeLeaveRequest refuses new
        // requests until ClearRequest is called.
        m_iLeaveRequest = kLeaveUnderWay;
        // The manager is given this stack copy and not m_szLeaveName, so the name stays readable
        // even if the call destroys the HUD.
        char name[kHudLeaveNameSize];
        std::memcpy(name, m_szLeaveName, sizeof name);
        const int value = m_iLeaveValue;
        // The return to the front end deletes this HUD: nothing of it is touched after the call.
        if (request == kLeaveToFrontend)
            g_pHudManager->ReturnToFrontend();
        else if (request == kLeaveToScenario)
            g_pHudManager->StartScenario(name, value);
        else
            g_pHudManager->LoadSavedPark(name, value);
        return false;
    }
    // Reached when no request is waiting, or when one is already under way.
    if (HudPointerInterface())
        HoverStep();
    return false;
}

bool HudGame::IsWorldToolActive() const
{
    if (g_pHudManager == nullptr)
        return false;
    const int mode = g_pHudManager->GetToolMode();
    // Relies on land, path and scenery being consecutive (1 to 3). Ride mode (4) is decided below:
    // it counts only while the construction or placement layout is open, so in ride mode without
    // either of them a tap can still open information.
    if (mode >= kToolModeLand && mode <= kToolModeScenery)
        return true;
    return mode == kToolModeRide && (HudIsTypeOpen(kLayoutRideConstruction) || HudIsTypeOpen(kLayoutRideDesignPlace));
}

// The magnifier and information windows --------------------------------------------------------------------

void HudGame::OpenMagnifier()
{
    if (m_pWorldView == nullptr || g_pGameManager == nullptr || g_pHudManager == nullptr)
        return;
    const Vector2 touch = g_pHudManager->GetLastTouchPosition();
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(0, touch.x, touch.y, kPickMagnifier);
    // Forgets the viewport of an earlier magnifier. Until SetMagnifierViewport supplies a new one,
    // -1 makes OpenInfoWindowAtPoint pick in view 0.
    m_iMagnifierViewport = -1;
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr || layouts->IsPointOverLayout(touch))
        return;
    HudLayout* magnifier = layouts->CreateInfoWindow(kLayoutMag, pick, false);
    // Only a magnifier that opened takes the finger from the view: nothing
    // would give it back otherwise.
    if (magnifier == nullptr)
        return;
    magnifier->PlayInAnim("InstantInAnim");
    // Read before the two calls that switch the view's input off, or the saved value would be
    // false. This one flag later restores both drag scrolling and pinch zoom.
    m_bSavedDragScroll = m_pWorldView->IsDragScrollEnabled();
    m_pWorldView->SetDragScrollEnabled(false);
    m_pWorldView->SetPinchZoomEnabled(false);
    layouts->RefreshType(kLayoutMag);
}

void HudGame::CloseMagnifier()
{
    // This test protects the view's settings. OnTouchEnded calls here after ordinary taps too, and
    // without it a stale m_bSavedDragScroll would be written over the current state.
    if (!HudIsTypeOpen(kLayoutMag))
        return;
    HudCloseType(kLayoutMag);
    if (m_pWorldView != nullptr) {
        m_pWorldView->SetDragScrollEnabled(m_bSavedDragScroll);
        m_pWorldView->SetPinchZoomEnabled(m_bSavedDragScroll);
    }
}

// The view is the one tapped: 0 the main view, or a window's mini view.
int HudGame::OpenInfoWindowAtPoint(const Vector2& point, int view)
{
    if (g_pGameManager == nullptr || g_pHudManager == nullptr)
        return 0;
    const PickResult* pick = nullptr;
    // With the magnifier open, point and view are ignored: the pick is made at the last touch,
    // moved by the magnifier's reach. At a GUI scale of 2 a touch at y 500 picks at 500 - 88 * 2 =
    // 324.
    if (HudIsTypeOpen(kLayoutMag)) {
        const Vector2 touch = g_pHudManager->GetLastTouchPosition();
        const int magnified = m_iMagnifierViewport >= 0 ? m_iMagnifierViewport : 0;
        pick = g_pGameManager->PickAtScreenPoint(magnified, touch.x, touch.y - kHudMagnifierReach * HudGUIScale(),
                                                 kPickInfo);
    } else {
        pick = g_pGameManager->PickAtScreenPoint(view > 0 ? view : 0, point.x, point.y, kPickInfo);
    }
    int opened = 0;
    HudLayoutManager* layouts = HudLayouts();
    // One true condition is enough to drop the tap. The null test on layouts has to stay ahead of
    // the calls made through it.
    const bool blocked = !HudPicked(pick) || IsWorldToolActive() || g_pHudManager->IsTapSuppressed() ||
                         layouts == nullptr || layouts->IsAnyWindowAwaitingPick() ||
                         layouts->IsParkWindowAwaitingPick() ||
                         (m_pWorldView != nullptr && m_pWorldView->IsOverTrailMarker(point));
    if (!blocked)
        opened = OpenInfoForPick(*pick);
    // Suppression lasts for one tap: it is cleared whether or not this tap was blocked, so the
    // next one works.
    g_pHudManager->SetTapSuppressed(false);
    return opened;
}

// Uses the layout, HUD and game managers without testing them, so the caller must have checked all
// three, as OpenInfoWindowAtPoint does.
int HudGame::OpenInfoForPick(const PickResult& pick)
{
    HudLayoutManager* layouts = HudLayouts();
    // Going through uint32_t keeps a negative code from being sign-extended: -1 becomes
    // 0xFFFFFFFF, with the upper 32 bits zero.
    const uint64_t owner = static_cast<uint32_t>(pick.subjectCode);
    // A thing whose window is already open gets no second one, and because this comes before the
    // limit check, it works with the maximum number of windows open.
    if (HudLayout* open = layouts->FindWindowByOwner(kLayoutClassInfo, owner)) {
        open->HighlightWithArgs(pick.x, pick.y);
        // The window takes the tap again (a ride's window turns to its view,
        // or opens the window of a rider); when it did nothing, it flashes.
        if (!open->OnReselect(&pick))
            open->PlayHighlight();
        return 1;
    }
    // At the limit a new window depends on MakeRoomForInfoWindow succeeding; otherwise the tap
    // opens nothing and 0 is returned.
    if (layouts->CountClass(kLayoutClassInfo) >= kHudInfoWindowLimit && !layouts->MakeRoomForInfoWindow())
        return 0;
    HudLayout* window = nullptr;
    switch (pick.subjectKind) {
    // Banners and signs go through the HUD manager and count as opened without a window to check,
    // unlike the kinds below, where a null window gives 0.
    case kThingBanner: g_pHudManager->OpenInfoBanner(&pick); return 1;
    case kThingSign: g_pHudManager->OpenInfoSign(&pick); return 1;
    case kThingRide: window = layouts->CreateInfoWindow(kLayoutInfoRide, &pick, false); break;
    case kThingPerson: {
        ObjectInfoRecord info;
        const ThingRecord thing = FacadeThingFromPick(pick);
        g_pGameManager->GetObjectInfo(thing, &info, 0);
        // Staff are people with none of the guest tabs in their mask. If the record does not
        // describe a person, the visitor window is chosen.
        const bool staff = info.kind == kThingPerson && (info.person.tabMask & kPersonGuestTabs) == 0;
        window = layouts->CreateInfoWindow(staff ? kLayoutInfoStaff : kLayoutInfoVisitor, &pick, false);
        break;
    }
    case kThingPark: window = layouts->CreateParkInfo(kLayoutInfoPark, &pick, 0, false); break;
    default: break;
    }
    return window != nullptr ? 1 : 0;
}

// Input ------------------------------------------------------------------------------------------------------

bool HudGame::TouchesIgnored() const
{
    return HudPointerInterface() && g_pHudManager->IsTouchInputEnabled();
}

void HudGame::OnTouchBegan(int slot, const Vector2& position)
{
    if (TouchesIgnored())
        return;
    m_bPressed = true;
    // Only a lone finger can start a hold. A second one stops the timer and closes the magnifier,
    // which gives drag and pinch back to the view before the touch is passed on.
    if (g_pEngine != nullptr && g_pEngine->TouchGetCount() == 1) {
        m_bHoldRunning = true;
        m_fHoldTime = 0.0f;
    } else {
        m_bHoldRunning = false;
        CloseMagnifier();
    }
    PassTouchBegan(slot, position);
}

void HudGame::OnTouchMoved(int slot, const Vector2& from, const Vector2& to)
{
    if (TouchesIgnored())
        return;
    // A touch or a left-button press that travels further than the drag
    // distance is a drag, not a tap: its release opens nothing. (With the
    // pointer too, or a drag over the park with the patrol tool opened the
    // window of whatever lay under the release, over the tool's window.)
    if (g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to))
        m_bPressed = false;
    // Measured as a straight distance: at a GUI scale of 2 the limit is 4, so a move of (3, 0)
    // keeps the hold and (3, 3), about 4.24, ends it. This does not clear m_bPressed, so the
    // release can still count as a tap.
    if (std::hypot(to.x - from.x, to.y - from.y) > kHoldMoveLimit * HudGUIScale())
        m_bHoldRunning = false;
    PassTouchMoved(slot, from, to);
}

void HudGame::OnTouchEnded(int slot, const Vector2& position)
{
    if (TouchesIgnored())
        return;
    m_bHoldRunning = false;
    PassTouchEnded(slot, position);
    HudLayoutManager* layouts = HudLayouts();
    HudLayout* mainBar = layouts != nullptr ? layouts->FindType(kLayoutMain01) : nullptr;
    // A missing HUD manager counts as blocked, so OpenInfoWindowAtPoint is not called without one.
    const bool parkBlocked = g_pHudManager == nullptr || g_pHudManager->IsPressHeld() ||
                             (layouts != nullptr && layouts->GetWindowInputBlocked());
    if (mainBar != nullptr && !parkBlocked) {
        if (m_bPressed) {
            // A tap must miss the open layouts and the main bar, or pressing a control would also
            // open what lies behind it.
            if (!layouts->IsPointOverLayout(position) && !mainBar->HitTest(position))
                OpenInfoWindowAtPoint(position, 0);
        } else if (HudIsTypeOpen(kLayoutMag)) {
            // The finger moved too far for a tap, but the magnifier is open, so the release opens
            // what the magnifier points at.
            OpenInfoWindowAtPoint(position, 0);
        }
    }
    // Closed last, because OpenInfoWindowAtPoint checks whether the magnifier is open to choose
    // its pick point.
    CloseMagnifier();
}

void HudGame::OnGUIEvent(GUIObject* object, int eventType)
{
    if (m_pWorldView != nullptr)
        m_pWorldView->OnGUIEvent(object, eventType);
    if (m_apParts[kPartTutorial] != nullptr)
        m_apParts[kPartTutorial]->OnGUIEvent(object, eventType);
    // Handled after the view and the tutorial have had the event, since the request closes the
    // screens. The game is unpaused before the request is made.
    if (IsReleasedOn(object, eventType, kQuitDialogYes)) {
        if (g_pGameManager != nullptr)
            g_pGameManager->SetGamePaused(false);
        RequestQuitToFrontend();
    }
}

// The pointer's hover step -------------------------------------------------------------------------------------

bool HudGame::HoversWithPointer() const
{
    return HudPointerInterface();
}

void HudGame::HoverStep()
{
    // Called ahead of the early returns, so the pointer is still tracked on frames where the park
    // may not react to it.
    const Vector2 pointer = TrackPointer();
    HudLayoutManager* layouts = HudLayouts();
    if (m_pWorldView == nullptr || layouts == nullptr || !layouts->IsTypeOpen(kLayoutMain01) || g_pGameManager == nullptr)
        return;
    if (g_pHudManager == nullptr || g_pHudManager->IsPressHeld() || layouts->GetWindowInputBlocked())
        return;
    const bool overScreen = layouts->IsPointOverLayout(pointer);
    // This branch always returns, so the openable cursor is not set here while a world tool is
    // active.
    if (IsWorldToolActive()) {
        if (overScreen)
            return;
        const PickResult* pick = g_pGameManager->PickAtScreenPoint(0, pointer.x, pointer.y, kPickRemoval);
        if (!HudPicked(pick) || pick->subjectKind < kThingFootpath || pick->subjectKind > kThingRide)
            return;
        RemoveUnderPointer(*pick, pointer);
        return;
    }
    if (m_bSecondaryHeld)
        return;
    // View 0 is used when no mini view is under the pointer, when the object found is of another
    // class (the cast gives null), or when its draw view is negative.
    int view = 0;
    if (auto* mini = dynamic_cast<GUIMiniView*>(layouts->FindMiniViewAt(pointer)))
        view = mini->GetDrawView() >= 0 ? mini->GetDrawView() : 0;
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(view, pointer.x, pointer.y, kPickHover);
    // Repeats some of the tests made for a tap, so that the cursor does not promise a window where
    // the tap would be refused. The upper bound is kThingPark here, against kThingRide for
    // removal.
    if (HudPicked(pick) && pick->subjectKind >= kThingFootpath && pick->subjectKind <= kThingPark &&
        !layouts->IsAnyWindowAwaitingPick() && !m_pWorldView->IsOverTrailMarker(pointer))
        g_pHudManager->SetCursor(kHudCursorOpenable);
}

void HudGame::RemoveUnderPointer(const PickResult& pick, const Vector2& pointer)
{
    const ThingRecord thing = FacadeThingFromPick(pick);
    const ElementInfoRecord* info = g_pGameManager->GetElementInfo(thing);
    // An entrance or exit belongs to the ride being built: only its construction removes it.
    if (pick.subjectKind == kThingRide && info != nullptr && info->flags[0] != 0) {
        HudLayout* construction = HudLayouts()->FindType(kLayoutRideConstruction);
        if (construction == nullptr || g_pGameManager->GetConstructionRideIndex() != info->ride)
            return;
    }
    if (!m_bRemoveOnRelease || !m_bSecondaryHeld)
        return;
    m_pWorldView->RemoveThing(thing, pointer);
    // HoverStep runs on every update in the pointer interface, so the flag is cleared after one
    // removal; otherwise the next thing found under the pointer would go too.
    m_bRemoveOnRelease = false;
}
