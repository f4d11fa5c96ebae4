// The editor HUD.
//
// Sections: life; tools; steps and screens; files and leaving; the frame;
// taps and information windows; input; the pointer's hover step.
#include "hud/huds/HudEditor.h"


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
#include "hud/huds/Hud3DView.h"
#include "hud/huds/HudGame.h"

// Runs the park editor: its step screens, its tools and its file work, all driven from Update.
// Entering an editor state opens the park view, the main layout and the current step's screen; a
// step change swaps the screen. Load, save and quit requests only record a state, which
// AdvanceFileState acts on from Update once the screens concerned are gone. A finished load or
// failed marked save clears m_bEntered, and the next Update opens everything again. Taps and
// hovering pick things in the park, and only in two of the steps.
HudEditor* g_pHudEditor = nullptr;

namespace {
constexpr float kWarningSeconds = 2.0f;
constexpr int kTapStepLandscape = 1;             // the steps in which the park can be tapped
constexpr int kTapStepTrackDesigner = 6;
constexpr const char* kQuitDialogYes = "HardwareQuitEditorDialogYes";

// The index is the editor step, so the rows must stay in step order. After the type come the
// argument count and the arguments: step 5 has a count of 1 and is created with the argument 1,
// step 7 has a count of 2 and gets -1 and -1, and the others are created without arguments.
constexpr EditorStepScreen kStepScreens[] = {
    {kLayoutEditorObject, 0, 0, 0},            // 0
    {kLayoutEditorLandscape, 0, 0, 0},         // 1
    {kLayoutEditorInvention, 0, 0, 0},         // 2
    {kLayoutEditorOptions, 0, 0, 0},           // 3
    {kLayoutEditorObjective, 0, 0, 0},         // 4
    {kLayoutEditorSaveLandscape, 1, 1, 0},     // 5
    {kLayoutEditorTrackDesigner, 0, 0, 0},     // 6
    {kLayoutRideDesign, 2, -1, -1},            // 7
};

// CloseEditorScreens closes these, in this order.
constexpr int kEditorScreens[] = {kLayoutEditorObject,     kLayoutEditorLandscape,    kLayoutEditorInvention,
                                  kLayoutEditorOptions,    kLayoutEditorObjective,    kLayoutMap,
                                  kLayoutInfoSign,         kLayoutInfoBanner,         kLayoutInfoRide,
                                  kLayoutRideDesign,       kLayoutEditorLoadLandscape, kLayoutEditorSaveLandscape,
                                  kLayoutEditorLoad,       kLayoutEditorSave,         kLayoutEditorTrackDesigner,
                                  kLayoutPause,            kLayoutTerraform};

// What a file state waits for, and what it does then.
struct FileStep {
    int state;
    int waitFor;                                 // the screen that must be gone
    int next;
};
// One row followed through: RequestLoadPark sets kEditorLoadPark, AdvanceFileState waits until
// kLayoutEditorLoadLandscape is closed, starts the load and moves to kEditorParkLoading. That
// state has no row, so nothing more happens until OnLoadFinished. The two plain saves return to
// kEditorIdle at once and do not wait for OnSaveFinished.
constexpr FileStep kFileSteps[] = {
    {kEditorSaveLandscape, kLayoutEditorSaveLandscape, kEditorIdle},
    {kEditorSaveWorkspace, kLayoutEditorSave, kEditorIdle},
    {kEditorSaveLandscapeAndQuit, kLayoutEditorSaveLandscape, kEditorMarkedSaveRunning},
    {kEditorLoadLandscape, kLayoutEditorLoadLandscape, kEditorLandscapeLoading},
    {kEditorLoadPark, kLayoutEditorLoadLandscape, kEditorParkLoading},
    {kEditorLoadWorkspace, kLayoutEditorLoad, kEditorWorkspaceLoading},
};

void SetToolMode(int mode)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetToolMode(mode);
}


bool PointerSwitch(int index)
{
    return g_pHudManager != nullptr && g_pHudManager->GetPointerSwitch(index);
}
} // namespace

EditorStepScreen EditorStepScreenFor(int step)
{
    // The table has eight rows, so steps 0 to 7 are looked up; -1 or 8 gives type 0, which
    // OpenStepScreen takes as no screen to open.
    if (step < 0 || step >= static_cast<int>(sizeof kStepScreens / sizeof kStepScreens[0]))
        return {0, 0, 0, 0};
    return kStepScreens[step];
}

// Life -------------------------------------------------------------------------------------------------------

HudEditor::HudEditor()
{
    g_pHudEditor = this;
    if (g_pHudManager != nullptr) {
        g_pHudManager->SetTapSuppressed(false);
        g_pHudManager->ResetPointerState();
        g_pHudManager->SetToolMode(kToolModeNone);
    }
    if (g_pGameManager != nullptr)
        g_pGameManager->SetGamePaused(false);
    if (g_pHudManager != nullptr) {
        g_pHudManager->ResetGameSpeed();
        // TouchesIgnored needs this flag to be on, so the editor takes touches until something
        // else turns it on.
        g_pHudManager->SetTouchInputEnabled(false);
    }
}

HudEditor::~HudEditor()
{
    // Cleared only if it still points here, so a newer editor HUD that has taken the pointer over
    // keeps it. This comes before the world view and the tools are destroyed.
    if (g_pHudEditor == this)
        g_pHudEditor = nullptr;
    HudCloseType(kLayoutExportFile);
    m_pWorldView.reset();
    SetToolMode(kToolModeNone);
    HudCloseType(kLayoutTerraform);
    for (std::unique_ptr<HudObject>& tool : m_apParts)
        tool.reset();
}

// Tools ---------------------------------------------------------------------------------------------------------

void HudEditor::CloseTool(HudGamePart part)
{
    // The mode is reset whichever part is named, even when that part is not open.
    SetToolMode(kToolModeNone);
    m_apParts[part].reset();
}

void HudEditor::CloseTerraform()
{
    SetToolMode(kToolModeNone);
    HudCloseType(kLayoutTerraform);
}

void HudEditor::CloseSceneryHud()
{
    CloseTool(kPartScenery);
}

void HudEditor::ClosePathHud()
{
    CloseTool(kPartPath);
}

void HudEditor::CloseRideHud()
{
    CloseTool(kPartRide);
}

// OpenTool and OpenTerraform both begin with this, which is what keeps at most one tool open at a
// time. It also takes down dialogs and the speed selector.
void HudEditor::CloseAllTools()
{
    SetToolMode(kToolModeNone);
    HudCloseType(kLayoutTerraform);
    CloseSceneryHud();
    ClosePathHud();
    CloseRideHud();
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseDialogs();
    HudCloseType(kLayoutSpeedSelector);
}

void HudEditor::OpenTool(HudGamePart part, int mode, int value)
{
    CloseAllTools();
    if (m_apParts[part] == nullptr)
        m_apParts[part].reset(HudMakePart(part, value));
    // Has to follow CloseAllTools, which sets the mode to kToolModeNone; set any earlier, the new
    // tool would lose its mode.
    SetToolMode(mode);
}

void HudEditor::OpenTerraform()
{
    CloseAllTools();
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->Create(kLayoutTerraform, false);
    SetToolMode(kToolModeLand);
}

void HudEditor::OpenSceneryHud()
{
    OpenTool(kPartScenery, kToolModeScenery, 0);
}

void HudEditor::OpenPathHud()
{
    OpenTool(kPartPath, kToolModePath, 0);
}

void HudEditor::OpenRideHud(int rideType)
{
    OpenTool(kPartRide, kToolModeRide, rideType);
}

void HudEditor::CreateWorldView()
{
    // The old view goes before the new one is built. With the assignment alone, the new view would
    // be constructed while the old still existed, and both share the one global g_pHud3DView.
    m_pWorldView.reset();
    m_pWorldView = std::make_unique<Hud3DView>();
}

void HudEditor::OpenRideInfoWindow(const void* id)
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->CreateInfoWindowById(kLayoutInfoRide, id, false);
}

// Steps and screens -----------------------------------------------------------------------------------------------

void HudEditor::OpenEditorScreens()
{
    CreateWorldView();
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->Create(kLayoutEditorMain01, false);
    OpenStepScreen();
}

void HudEditor::OpenStepScreen()
{
    HudLayoutManager* layouts = HudLayouts();
    const EditorStepScreen screen = EditorStepScreenFor(GetEditorMode());
    if (layouts == nullptr || screen.type == 0)
        return;
    if (screen.argumentCount == 1)
        layouts->CreateWithArg(screen.type, screen.a, false);
    else if (screen.argumentCount == 2)
        layouts->CreateWithTwoArgs(screen.type, screen.a, screen.b, false);
    else
        layouts->Create(screen.type, false);
}

// kLayoutEditorMain01 is not in the list, so the main layout stays up across a step change; the
// paths that load or leave close it themselves.
void HudEditor::CloseEditorScreens()
{
    CloseAllTools();
    for (int type : kEditorScreens)
        HudCloseType(type);
}

// Takes the game's answer to a step request. A nonzero result means the step changed, and
// OpenStepScreen then reads the new step through GetEditorMode. A result of 0 leaves the screens
// as they are and shows the game's error text for two seconds. The pointer is kept in m_pStepState
// in either case, null included.
void HudEditor::ApplyStepChange(EditorOptions* state)
{
    m_pStepState = state;
    if (m_pStepState == nullptr)
        return;
    if (m_pStepState->result != 0) {
        CloseEditorScreens();
        OpenStepScreen();
    } else if (g_pHudManager != nullptr) {
        g_pHudManager->ShowWarning(m_pStepState->errorText, kWarningSeconds);
    }
}

void HudEditor::NextStep()
{
    if (g_pGameManager != nullptr)
        ApplyStepChange(g_pGameManager->EditorNextStep());
}

void HudEditor::PreviousStep()
{
    if (g_pGameManager != nullptr)
        ApplyStepChange(g_pGameManager->EditorPreviousStep());
}

// Files and leaving --------------------------------------------------------------------------------------------------

bool HudEditor::CopyName(char* field, const char* name)
{
    return HudCopyFileName(field, kEditorNameSize, name, "HudEditor");
}

// Returns true when file work is under way, which tells the caller not to start the request
// itself. There is one slot: if save "A" and then save "B" are asked for during a load, B is what
// RunDeferred starts afterwards. A name that cannot be copied is not recorded, yet the answer is
// still true.
bool HudEditor::Defer(int request, const char* name, int location)
{
    if (m_iFileState == kEditorIdle)
        return false;
    // A request may not overwrite the load or save under way (its end would
    // never be recognised): it waits for state 0.
    if (CopyName(m_sDeferredName, name)) {
        m_iDeferred = request;
        m_iDeferredLocation = location;
    }
    return true;
}

void HudEditor::RunDeferred()
{
    if (m_iDeferred == kEditorIdle || m_iFileState != kEditorIdle)
        return;
    const int request = m_iDeferred;
    // Emptied before the start, so the same request is not started again on the next idle frame.
    m_iDeferred = kEditorIdle;
    StartFileRequest(request, m_sDeferredName, m_iDeferredLocation);
}

// Prepares a request and sets its state; the game call itself is made by AdvanceFileState. The
// name is copied first, so a name that is refused returns with nothing closed and the state still
// idle. Plain saves keep the park view and the tools, while a load or a save that quits takes them
// all down.
void HudEditor::StartFileRequest(int request, const char* name, int location)
{
    switch (request) {
    case kEditorSaveLandscape:
    case kEditorSaveWorkspace:
        if (!CopyName(m_sSaveName, name))
            return;
        if (g_pHudManager != nullptr)
            g_pHudManager->CloseDialogs();
        m_iFileState = request;
        return;
    case kEditorSaveLandscapeAndQuit:
        if (!CopyName(m_sSaveName, name))
            return;
        CloseEditorScreens();
        HudCloseType(kLayoutEditorMain01);
        m_pWorldView.reset();
        CloseAllTools();
        m_iFileState = request;
        return;
    case kEditorLoadLandscape:
    case kEditorLoadPark:
    case kEditorLoadWorkspace:
        if (!CopyName(m_sLoadName, name))
            return;
        m_iLoadLocation = location;
        CloseEditorScreens();
        HudCloseType(kLayoutEditorMain01);
        if (request == kEditorLoadWorkspace)
            HudCloseType(kLayoutEditorTrackDesigner);
        m_pWorldView.reset();
        CloseAllTools();
        m_iFileState = request;
        return;
    default: return;
    }
}

void HudEditor::RequestSaveLandscape(const char* name)
{
    if (!Defer(kEditorSaveLandscape, name, 0))
        StartFileRequest(kEditorSaveLandscape, name, 0);
}

void HudEditor::RequestSaveWorkspace(const char* name)
{
    if (!Defer(kEditorSaveWorkspace, name, 0))
        StartFileRequest(kEditorSaveWorkspace, name, 0);
}

void HudEditor::RequestSaveLandscapeAndQuit(const char* name)
{
    if (!Defer(kEditorSaveLandscapeAndQuit, name, 0))
        StartFileRequest(kEditorSaveLandscapeAndQuit, name, 0);
}

void HudEditor::RequestLoadLandscape(const char* name, int location)
{
    if (!Defer(kEditorLoadLandscape, name, location))
        StartFileRequest(kEditorLoadLandscape, name, location);
}

void HudEditor::RequestLoadPark(const char* name, int location)
{
    if (!Defer(kEditorLoadPark, name, location))
        StartFileRequest(kEditorLoadPark, name, location);
}

void HudEditor::RequestLoadWorkspace(const char* name, int location)
{
    if (!Defer(kEditorLoadWorkspace, name, location))
        StartFileRequest(kEditorLoadWorkspace, name, location);
}

void HudEditor::OnLoadFinished()
{
    // Only a load this HUD started is recognised; in any other state the call does nothing. With
    // m_bEntered cleared, the next Update in an editor state rebuilds the park view and opens the
    // screens for the step the loaded data is in.
    if (m_iFileState == kEditorLandscapeLoading || m_iFileState == kEditorParkLoading ||
        m_iFileState == kEditorWorkspaceLoading) {
        m_iFileState = kEditorIdle;
        m_bEntered = false;
    }
}

void HudEditor::OnSaveFinished()
{
    // Plain saves are already back at kEditorIdle by now, so only the save that was asked to quit
    // goes on to leave.
    if (m_iFileState == kEditorMarkedSaveRunning)
        m_iFileState = kEditorLeaving;
}

void HudEditor::OnSaveFailed()
{
    // The marked save closed the editor's screens and tools to leave: the
    // next update opens those of the current step again.
    if (m_iFileState == kEditorMarkedSaveRunning) {
        m_iFileState = kEditorIdle;
        m_bEntered = false;
    }
}

void HudEditor::BeginQuit()
{
    // A quit asked for during file work is dropped, not deferred as the file requests are.
    if (m_iFileState != kEditorIdle)
        return;
    m_iFileState = kEditorLeaving;
    HudCloseType(kLayoutEditorMain01);
    CloseAllTools();
    CloseEditorScreens();
    HudQuietScreens();
}

// The frame -----------------------------------------------------------------------------------------------------------

bool HudEditor::AdvanceFileState()
{
    HudLayoutManager* layouts = HudLayouts();
    if (m_iFileState == kEditorLeaving) {
        // Leaving is retried each frame until the main layout and the info windows are gone and
        // the saving indicator is no longer shown, so a save in progress holds the exit back.
        const bool saving = g_pHudResourceManager != nullptr && g_pHudResourceManager->IsSavingShown();
        if (HudIsTypeOpen(kLayoutEditorMain01) || (layouts != nullptr && layouts->CountClass(kLayoutClassInfo) > 0) ||
            saving || g_pHudManager == nullptr)
            return false;
        g_pHudManager->CloseInfoWindows();
        m_iFileState = kEditorLeft;
        // The return deletes this HUD: nothing of it is touched after the call.
        g_pHudManager->ReturnToFrontend();
        return true;
    }
    for (const FileStep& step : kFileSteps) {
        if (step.state != m_iFileState)
            continue;
        // The state stays as it is, so the request is tried again next frame and not lost.
        if (HudIsTypeOpen(step.waitFor) || g_pGameManager == nullptr)
            return false;
        // Relies on the order of the state values: the save states must be numbered up to
        // kEditorSaveLandscapeAndQuit and the load states after it. A save shows the small
        // indicator, a load the busy screen.
        const bool save = step.state <= kEditorSaveLandscapeAndQuit;
        if (g_pHudResourceManager != nullptr) {
            if (save)
                g_pHudResourceManager->ShowSavingIndicator();
            else
                g_pHudResourceManager->ShowBusyScreen(true, 0);
        }
        switch (step.state) {
        case kEditorSaveLandscape: g_pGameManager->SaveLandscape(m_sSaveName); break;
        case kEditorSaveWorkspace: g_pGameManager->SaveWorkspace(m_sSaveName); break;
        case kEditorSaveLandscapeAndQuit: g_pGameManager->SaveLandscapeMarked(m_sSaveName); break;
        case kEditorLoadLandscape: g_pGameManager->LoadLandscape(m_sLoadName, m_iLoadLocation); break;
        case kEditorLoadPark: g_pGameManager->LoadParkIntoEditor(m_sLoadName, m_iLoadLocation); break;
        case kEditorLoadWorkspace: g_pGameManager->LoadWorkspace(m_sLoadName, m_iLoadLocation); break;
        default: break;
        }
        // Set after the game call has returned, so OnLoadFinished and OnSaveFinished must come
        // later than that call. Arriving inside it, they would still see the request state and do
        // nothing.
        m_iFileState = step.next;
        return false;
    }
    return false;
}

bool HudEditor::Update(float dt)
{
    if (m_pWorldView != nullptr && m_pWorldView->Update(dt))
        m_pWorldView.reset();
    // Without a game manager the state is kTarnelStateNone. The unchecked uses of g_pGameManager
    // below depend on that value lying outside the editor states.
    const int state = g_pGameManager != nullptr ? static_cast<int>(g_pGameManager->GetStatus()->state) : static_cast<int>(kTarnelStateNone);
    if ((state == kTarnelStateScenarioEditor || state == kTarnelStateDesignWorkspace) &&
        g_pGameManager->IsParkDataInvalid()) {
        if (g_pHudManager != nullptr && g_pHudResourceManager != nullptr)
            g_pHudManager->ShowDialog(g_pHudResourceManager->GetMLTString("HUD_PARK_INVALID_DATA"));
        g_pGameManager->ClearParkDataInvalid(0);
    }
    // Runs once per entry, on the first frame the game is in one of the editor states, and again
    // whenever m_bEntered has been cleared. The workspace variant gets just the export screen,
    // with no park view or step screen.
    if (!m_bEntered && state >= kTarnelStateScenarioEditor && state <= kTarnelStateWorkspaceVariant) {
        m_bEntered = true;
        m_pStepState = g_pGameManager->GetEditorStepState();
        if (state == kTarnelStateWorkspaceVariant) {
            if (HudLayoutManager* layouts = HudLayouts())
                layouts->Create(kLayoutExportFile, false);
        } else {
            OpenEditorScreens();
        }
        if (g_pHudManager != nullptr)
            g_pHudManager->UpdateCloudState();
    }
    // True means this HUD has been deleted by the return to the front end, so Update must leave
    // without touching a member.
    if (AdvanceFileState())
        return false;
    // Placed after the file step, so a plain save that has just gone back to idle lets the waiting
    // request start in the same frame. Its own game call follows in the next Update at the
    // earliest.
    RunDeferred();
    if (PointerSwitch(kPointerCursors))
        HoverStep();
    return false;
}

// Taps and information windows -------------------------------------------------------------------------------------------

int HudEditor::OpenInfoWindowAtPoint(const Vector2& point, int /*mode*/)
{
    HandleTap(point);
    return 0;
}

// Opens or reselects the information window for what lies under the point. A subject that already
// has a window gets that one highlighted, not a second. Banners and signs open in either tap step,
// rides only in the track designer step.
void HudEditor::HandleTap(const Vector2& point)
{
    if (g_pGameManager == nullptr || g_pHudManager == nullptr || HudLayouts() == nullptr)
        return;
    HudLayoutManager* layouts = HudLayouts();
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(0, point.x, point.y, kPickEditorTap);
    if (HudPicked(pick) && g_pHudManager->GetToolMode() == kToolModeNone && !g_pHudManager->IsTapSuppressed() &&
        !layouts->IsAnyWindowAwaitingPick()) {
        // Going through uint32_t keeps the upper 32 bits zero: a code of -1 becomes
        // 0x00000000FFFFFFFF, not a value with all 64 bits set, which would be a different owner.
        const uint64_t owner = static_cast<uint32_t>(pick->subjectCode);
        HudLayout* open = layouts->FindWindowByOwner(kLayoutClassInfo, owner);
        if (open != nullptr) {
            open->OnReselect(pick);
            // MakeRoomForInfoWindow is asked only when the limit is reached, and nothing opens if
            // it cannot free a place.
            open->Highlight();
        } else if (layouts->CountClass(kLayoutClassInfo) < kHudInfoWindowLimit || layouts->MakeRoomForInfoWindow()) {
            if (pick->subjectKind == kThingBanner)
                layouts->CreateInfoWindow(kLayoutInfoBanner, pick, false);
            else if (pick->subjectKind == kThingSign)
                layouts->CreateInfoWindow(kLayoutInfoSign, pick, false);
            else if (pick->subjectKind == kThingRide && GetEditorMode() == kTapStepTrackDesigner)
                layouts->CreateInfoWindow(kLayoutInfoRide, pick, false);
        }
    }
    // Suppression lasts for one tap: the suppressed tap opens nothing but clears the flag here, so
    // the next one works again.
    g_pHudManager->SetTapSuppressed(false);
}

// Input ---------------------------------------------------------------------------------------------------------------

bool HudEditor::TouchesIgnored() const
{
    // PointerSwitch is false without a HUD manager, so the second half is not evaluated on a null
    // pointer.
    return PointerSwitch(kPointerFiltersGUIEvents) && g_pHudManager->IsTouchInputEnabled();
}

void HudEditor::OnTouchBegan(int slot, const Vector2& position)
{
    if (TouchesIgnored())
        return;
    // Assumed to be a tap until a move goes too far; OnTouchEnded reads the flag to tell a tap
    // from a drag.
    m_bTapPending = true;
    PassTouchBegan(slot, position);
}

void HudEditor::OnTouchMoved(int slot, const Vector2& from, const Vector2& to)
{
    if (TouchesIgnored())
        return;
    // With the pointer cursors on, a drag does not cancel the tap here. The distance is measured
    // between the two points of this one move, not from where the touch began.
    if (!PointerSwitch(kPointerCursors) && g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to))
        m_bTapPending = false;
    PassTouchMoved(slot, from, to);
}

void HudEditor::OnTouchEnded(int slot, const Vector2& position)
{
    if (TouchesIgnored())
        return;
    PassTouchEnded(slot, position);
    const int step = GetEditorMode();
    HudLayoutManager* layouts = HudLayouts();
    // The release counts as a tap only if the step allows it, no press is held, the touch did not
    // turn into a drag and no layout covers the point. The touch itself has been passed on before
    // this, whatever the outcome.
    if ((step == kTapStepLandscape || step == kTapStepTrackDesigner) && g_pHudManager != nullptr &&
        !g_pHudManager->IsPressHeld() && m_bTapPending && layouts != nullptr && !layouts->IsPointOverLayout(position))
        HandleTap(position);
}

void HudEditor::OnGUIEvent(GUIObject* object, int eventType)
{
    if (m_pWorldView != nullptr)
        m_pWorldView->OnGUIEvent(object, eventType);
    if (IsReleasedOn(object, eventType, kQuitDialogYes)) {
        // The pause is lifted even when BeginQuit then refuses because file work is running.
        if (g_pGameManager != nullptr)
            g_pGameManager->SetGamePaused(false);
        BeginQuit();
    }
}

// The pointer's hover step ----------------------------------------------------------------------------------------------

bool HudEditor::HoversWithPointer() const
{
    return PointerSwitch(kPointerCursors);
}

void HudEditor::HoverStep()
{
    // Called ahead of the early returns, so the pointer is tracked each time this step runs, even
    // when nothing can be picked.
    const Vector2 pointer = TrackPointer();
    const int step = GetEditorMode();
    HudLayoutManager* layouts = HudLayouts();
    if (m_pWorldView == nullptr || (step != kTapStepLandscape && step != kTapStepTrackDesigner) ||
        g_pHudManager == nullptr || g_pHudManager->IsPressHeld() || layouts == nullptr || g_pGameManager == nullptr)
        return;
    // While one of these building screens is open, the hover step serves removal only and never
    // reaches the cursor change below.
    const bool construction = HudIsTypeOpen(kLayoutScenerySelector) || HudIsTypeOpen(kLayoutRideDesignPlace) ||
                              HudIsTypeOpen(kLayoutRideConstruction) || HudIsTypeOpen(kLayoutPathConstruction) ||
                              HudIsTypeOpen(kLayoutTerraform);
    if (construction) {
        if (layouts->IsPointOverLayout(pointer))
            return;
        const PickResult* pick = g_pGameManager->PickAtScreenPoint(0, pointer.x, pointer.y, kPickRemoval);
        // The comparison takes every kind numbered from kThingFootpath to kThingSign, both
        // included, so it depends on the order of those values.
        if (!HudPicked(pick) || pick->subjectKind < kThingFootpath || pick->subjectKind > kThingSign)
            return;
        if (m_bRemoveOnRelease && m_bSecondaryHeld)
            m_pWorldView->RemoveThing(FacadeThingFromPick(*pick), pointer);
        // Cleared after the first pick that qualifies, so one setting of the flag removes at most
        // one thing.
        m_bRemoveOnRelease = false;
        return;
    }
    // No pick is made while the pointer is dragging the view.
    if (m_pWorldView->IsMouseDragged())
        return;
    int view = 0;
    // A layout normally hides the park, but a mini view shows part of it, so the pick then goes to
    // the view that it draws. Any other layout ends the step. A negative draw view falls back to
    // view 0, the main one.
    if (layouts->IsPointOverLayout(pointer)) {
        auto* mini = dynamic_cast<GUIMiniView*>(layouts->FindMiniViewAt(pointer));
        if (mini == nullptr)
            return;
        view = mini->GetDrawView() >= 0 ? mini->GetDrawView() : 0;
    }
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(view, pointer.x, pointer.y, kPickHover);
    // These are HandleTap's first conditions, so the cursor is not offered while a tool, a
    // suppressed tap or a window awaiting a pick would keep a tap from opening anything.
    if (HudPicked(pick) && g_pHudManager->GetToolMode() == kToolModeNone && !g_pHudManager->IsTapSuppressed() &&
        !layouts->IsAnyWindowAwaitingPick())
        g_pHudManager->SetCursor(kHudCursorOpenable);
}
