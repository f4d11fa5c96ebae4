// The ride construction window's events, its touch and pointer placement,
// the height drags, and the way it ends the ride tool.
//
// Sections: the frame; button events; the pointer; touches; keys and the
// secondary button; the window's other operations.
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIManager.h"
#include "gui/GUISimpleMiniView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudSelectorList.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolLinks.h"
#include "screens/construction/HudRide.h"
#include "screens/construction/LoRideConstruction.h"

namespace {
constexpr int kCursorPlace = 10;
constexpr int kHintBuildSinglePiece = 12;
constexpr int kHintSlope = 19;
// Clearing the low four bits rounds down to a multiple of 16, for negative numbers too: 116
// becomes 112 and -5 becomes -16.
constexpr int32_t kHeightDragStep = ~15;     // drags move the piece a whole height step (16) at a time
// Clears only the low three bits, so the height a drag is first compared with lies on a grid of 8,
// while the targets of the drag lie on a grid of 16.
constexpr int32_t kHeightDragStart = ~7;

// A pick counts as a hit only if the pointer is set and its kind is not negative. Test this before
// reading any field of a pick.
bool IsPick(const PickResult* pick)
{
    return pick != nullptr && pick->kind >= 0;
}
} // namespace

// ---- The frame ------------------------------------------------------------------------------------------

bool LoRideConstruction::OffEveryWindow(const Vector2& point) const
{
    // Gates the map actions, so that a press or tap on a window does not also act on the park
    // behind it.
    return !ToolPointOverScreen(point);
}

// Condition for the height drags and the height lock. The entrance and exit are excluded, so
// neither of them can be moved in height this way.
bool LoRideConstruction::PlacedByPosition() const
{
    return g_pHudRide != nullptr && g_pHudRide->Status().placingByPosition != 0 &&
           !g_pHudRide->IsPlacingEntranceOrExit();
}

bool LoRideConstruction::Update(float dt)
{
    // The result is kept and returned last, so the title fitting and the pointer step still run in
    // a frame where it is true.
    const bool closed = HudLayout::Update(dt);
    FitTitle();
    if (HudPointerInterface()) {
        // Repeated each frame while m_pBarFocus is set; OnTouchEnded clears it, and
        // OnSelectorEntry switches the bar on again.
        if (m_pBarFocus != nullptr && g_pHudManager != nullptr)
            g_pHudManager->ToggleOffButtonBar(m_pBarFocus);
        UpdatePointer();
        // Asked after UpdatePointer, which may have changed the state of the ride tool, so the
        // cursor matches the placement of this same frame.
        if (g_pHudRide != nullptr && g_pHudManager != nullptr && OffEveryWindow(ToolPointerPosition()) &&
            g_pHudRide->IsChoosingPosition())
            g_pHudManager->SetCursor(kCursorPlace);
    }
    return closed;
}

// ---- Button events ---------------------------------------------------------------------------------------

void LoRideConstruction::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (g_pHudRide == nullptr || !IsActive() || object == nullptr)
        return;
    GUIObject* close = m_apSlots[kWindowClose];
    GUIObject* closeArea = m_apSlots[kWindowCloseArea];
    GUIObject* bar = m_apSlots[kConsSlotSpecialBar];
    // The close area lends its presses to the close button: a press on it highlights the button's
    // icon, and leaving it takes the highlight away.
    if (eventType == kGUIEventTouchLeave) {
        if (object == closeArea && g_pHudManager != nullptr)
            g_pHudManager->DeselectIconButton(close);
        return;
    }
    if (eventType == kGUIEventPressed) {
        // Only presses are limited to this window's own objects. Releases have no such test,
        // because an object that matches no control here is still offered to OnSelectorEntry.
        if (!OwnsObject(object))
            return;
        if (g_pHudManager != nullptr)
            g_pHudManager->PlayButtonPressSound();
        if (object == closeArea && g_pHudManager != nullptr)
            g_pHudManager->SelectIconButton(close);
        // With a pointer the selector is open only while the bar is held: the press opens it and
        // the release below closes it. With touch the release opens it and it stays open.
        if (object == bar && HudPointerInterface()) {
            m_pBarFocus = bar;
            OpenSpecialSelector();
        }
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    if (object == close || object == closeArea) {
        if (g_pHudManager != nullptr)
            g_pHudManager->PlayButtonReleaseSound();
        CancelTool();
        return;
    }
    if (object == m_apSlots[kWindowBack]) {
        OnBack();
        return;
    }
    if (object == bar) {
        if (g_pHudManager != nullptr)
            g_pHudManager->PlayButtonReleaseSound();
        if (HudPointerInterface()) {
            if (g_pHudLayoutManager != nullptr)
                g_pHudLayoutManager->CloseTextSelector();
        } else {
            OpenSpecialSelector();
        }
        return;
    }
    // Build does not go through the loop below, which skips it, because ClickBuild has to close
    // the tool panels and clear the placed ghost first.
    if (object == GetControl(kConsBuild)) {
        ClickBuild();
        return;
    }
    // The speed buttons have slots of their own but send 29 and 30, the same numbers as
    // kConsRollNone and kConsRollRight. They must therefore be recognised by slot, not by control
    // number.
    if (object == m_apSlots[kConsSlotSpeedUp] || object == m_apSlots[kConsSlotSpeedDown]) {
        PressControl(object == m_apSlots[kConsSlotSpeedUp] ? kConsSpeedUp : kConsSpeedDown);
        return;
    }
    // Controls the layout did not create cannot match by accident, since object is known not to be
    // null here.
    for (int control = 0; control < kConsControlCount; ++control)
        if (control != kConsBuild && object == GetControl(control)) {
            PressControl(control);
            return;
        }
    OnSelectorEntry(object);
}

// Reached from the build button and, with a pointer, from a press on the park while a position is
// being chosen. The ghost is cleared before the game is asked to build.
void LoRideConstruction::ClickBuild()
{
    if (g_pHudRide == nullptr || g_pGameManager == nullptr)
        return;
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseToolPanelsAndUnpause();
    g_pHudRide->ClearPlaced();
    ShowControlResult(g_pGameManager->PressConstructionControl(kConsBuild), true);
    if (m_uLayoutKind == kLayoutKindSinglePiece)
        ToolHint(kHintBuildSinglePiece);
}

// Common path for the controls other than build, and for the rotate shortcut: prepare the tool,
// send the number, show the record that comes back.
void LoRideConstruction::PressControl(int control)
{
    if (g_pHudRide == nullptr || g_pGameManager == nullptr)
        return;
    // Both controls start a new placement, so a ghost left from the previous one is removed first.
    if (control == kConsEntrance || control == kConsExit)
        g_pHudRide->ClearPlaced();
    if (control == kConsDelete && g_pHudManager != nullptr)
        g_pHudManager->CloseToolPanelsAndUnpause();
    // The range relies on the enum order: 20 to 27 are the three climbs, flat, the three descents
    // and the chain. Renumbering the controls would change which buttons give the hint. The chain
    // button is looked at before the press, while it still shows the state the player saw.
    if (control >= kConsUp1 && control <= kConsChain && m_uLayoutKind == kLayoutKindFullTrack &&
        ToolShown(GetControl(kConsChain)))
        ToolHint(kHintSlope);
    ShowControlResult(g_pGameManager->PressConstructionControl(control), true);
}

// Back has two meanings. If the tool was opened for a ride, the tool simply ends; otherwise the
// construction is ended and the player returns to the ride selector.
void LoRideConstruction::OnBack()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonReleaseSound();
    ToolCloseLayout(kLayoutTerraform);
    HudRide* ride = g_pHudRide;
    if (ride == nullptr)
        return;
    if (ride->IsOpenedForRide()) {
        ride->ClearPlaced();
        ToolEndRide();
        // The tool mode is read after ToolEndRide, so this tests the mode which that call leaves
        // behind.
        if (g_pHudManager != nullptr && g_pHudManager->GetToolMode() == 0 && g_pHudLayoutManager != nullptr)
            g_pHudLayoutManager->UndockInfoWindows();
        return;
    }
    // The order matters: the construction ends while its status is still there, and the status is
    // reset before the selector opens. From here on only the local ride pointer is used, no member
    // of this window, whose layout is being closed.
    ride->EndConstruction();
    ToolCloseLayout(kLayoutRideConstruction);
    ride->ResetStatus();
    ride->OpenSelector();
}

// Turns the special pieces of the current record into a selector list. Entry order is kept,
// because the index chosen later goes straight to SelectSpecialPiece.
void LoRideConstruction::OpenSpecialSelector()
{
    if (g_pHudRide == nullptr || g_pHudLayoutManager == nullptr)
        return;
    const SpecialPieceList& pieces = g_pHudRide->Status().specialPieces;
    HudSelectorList list;
    list.count = static_cast<uint8_t>(pieces.count);
    list.selected = pieces.selected;
    for (int i = 0; i < pieces.count && i < kHudSelectorEntryCount; ++i) {
        std::snprintf(list.entries[i].text, sizeof list.entries[i].text, "%s", pieces.entries[i].name);
        // Only the value 1 greys an entry out; any other value leaves it selectable.
        list.entries[i].disabled = pieces.entries[i].unavailable == 1 ? 1 : 0;
    }
    // The prefix passed here is the one OnSelectorEntry uses to recover the index, so both must
    // use the same constant.
    g_pHudLayoutManager->OpenTextSelector(m_apSlots[kConsSlotSpecialBar], kConsSelectorPrefix, &list,
                                          HudPointerInterface() ? 1 : 0);
}

// Last stop for releases that match no control. An index of -1 means the object is no selector
// entry and ends the matter; a lower one selects no piece but still switches the bar back on.
void LoRideConstruction::OnSelectorEntry(GUIObject* object)
{
    const int index = HudLayoutManager::GetTextSelectorIndex(object, kConsSelectorPrefix);
    if (index == -1 || g_pHudRide == nullptr)
        return;
    if (index >= 0 && g_pGameManager != nullptr) {
        // The record is copied directly instead of going through ShowControlResult, so a selection
        // brings up no warning or floating cost. Without a record the old copy stays and the
        // controls are redrawn from it.
        if (const RideConstructionStatus* record = g_pGameManager->SelectSpecialPiece(index))
            g_pHudRide->CopyStatus(*record);
        RefreshControls();
    }
    if (g_pHudManager != nullptr)
        g_pHudManager->ToggleOnButtonBar(m_apSlots[kConsSlotSpecialBar]);
}

// ---- The pointer ----------------------------------------------------------------------------------------

void LoRideConstruction::UpdatePointer()
{
    if (g_pHudRide == nullptr || m_bSecondaryHeld || g_pGameManager == nullptr)
        return;
    HudRide& ride = *g_pHudRide;
    const Vector2 pointer = ToolPointerPosition();
    if (g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(m_vPointer, pointer))
        m_bPointerStill = false;
    m_vPointer = pointer;
    if (m_bShiftDrag) {
        // Measured from the start of the drag and not from the last frame, so rounding never adds
        // up. With a start of 96 and a movement worth 20, 116 is rounded to 112. This comes before
        // the window test, so a drag goes on when the pointer crosses a window.
        const int32_t height = (m_iDragStartHeight + g_pGameManager->ScreenLengthToMap(pointer.y - m_fDragStartY)) &
                               kHeightDragStep;
        DragHeightTo(height, pointer);
        return;
    }
    // Leaving before ClearPlaced keeps the ghost where it was while the pointer is over a window.
    if (!OffEveryWindow(pointer))
        return;
    // The ghost follows the pointer across the map but keeps the height stored when the lock was
    // set.
    if (m_bHeightLock) {
        ride.ClearPlaced();
        if (ride.IsConstructionStarted() && ride.IsChoosingPosition())
            ride.SetPlaced(ride.PlaceAtHeight(pointer, m_iLockedHeight));
        RefreshControls();
        return;
    }
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(kToolMainView, pointer.x, pointer.y, kConsPickPointer);
    // The hit is copied into plain numbers before the placement calls below, so nothing depends on
    // the pick after other game calls have run.
    const bool hit = IsPick(pick);
    const int32_t pickX = hit ? pick->x : -1;
    const int32_t pickY = hit ? pick->y : -1;
    const int32_t pickZ = hit ? pick->z : -1;
    ride.ClearPlaced();
    if (ride.IsChoosingPosition())
        ride.SetPlaced(ride.PlaceAtPoint(pointer, kConsPickPointer));
    RefreshControls();
    m_aiLastPickTile[0] = pickX;
    m_aiLastPickTile[1] = pickY;
    // A Shift drag begun without a height lock starts from this height; it is -1 when the last
    // pick hit nothing.
    m_iLastPickHeight = pickZ;
}

// Moves the piece to a new height at the same x and y. Callers may pass the same height again and
// again: nothing is sent until it differs from m_iDragHeight.
void LoRideConstruction::DragHeightTo(int32_t height, const Vector2& /*point*/)
{
    if (g_pHudRide == nullptr || g_pGameManager == nullptr || height == m_iDragHeight)
        return;
    // Only while the height button of that direction is offered.
    if (!ToolShown(GetControl(height < m_iDragHeight ? kConsHeightDown : kConsHeightUp)))
        return;
    const RideConstructionStatus& status = g_pHudRide->Status();
    const int32_t x = status.pieceX;
    const int32_t y = status.pieceY;
    const RideConstructionStatus* record = g_pGameManager->UpdateRideConstruction(x, y, height);
    // Say the piece goes from 96 to 112 and is refused: the second call sends 96 again, and
    // m_iDragHeight stays 96, so the next move to 112 is tried afresh.
    if (record != nullptr && record->result < 0)
        record = g_pGameManager->UpdateRideConstruction(x, y, m_iDragHeight);   // the piece stays where it was
    else
        m_iDragHeight = height;
    if (record != nullptr)
        g_pHudRide->CopyStatus(*record);
    RefreshControls();
}

// ---- Touches ---------------------------------------------------------------------------------------------

void LoRideConstruction::OnTouchBegan(int /*slot*/, const Vector2& position)
{
    if (g_pHudRide == nullptr)
        return;
    if (HudPointerInterface()) {
        // A press on the park while a position is chosen builds there. A
        // station keeps one entrance and one exit, and the ghost of a second
        // is refused, so a press that cannot build while one is placed goes to
        // the ride tool as a tap would: on the entrance or exit already there
        // it takes that away, to be placed anew.
        if (!IsActive() || !g_pHudRide->IsChoosingPosition() || !OffEveryWindow(position))
            return;
        if (ToolEnabled(GetControl(kConsBuild)))
            ClickBuild();
        else if (g_pHudRide->IsPlacingEntranceOrExit())
            ContinueAtPick(position, true);
        return;
    }
    // Only a single finger off the windows can become a tap; moving too far cancels it in
    // OnTouchMoved.
    if (g_pEngine != nullptr && g_pEngine->TouchGetCount() == 1 && OffEveryWindow(position))
        m_bTapCandidate = true;
    if (!g_pHudRide->IsConstructionStarted() || IsClosed() || !PlacedByPosition() || g_pGameManager == nullptr)
        return;
    if (!IsPick(g_pGameManager->PickAtScreenPoint(kToolMainView, position.x, position.y, kConsPickTouchStart)))
        return;
    m_bTouchHeightDrag = true;
    // The setting is saved before it is switched off, so the same finger does not scroll the view
    // while it drags the piece.
    m_bSavedDragScroll = ToolViewDragScrollOn();
    ToolSetViewDragging(false);
    m_fDragStartY = position.y;
    m_iDragStartHeight = g_pHudRide->Status().pieceZ;
    // The exact height is the base for the arithmetic, the rounded one the value to compare with.
    // For a piece at 100 this gives 96, and an unmoved finger also yields 96, so nothing is sent.
    m_iDragHeight = g_pHudRide->Status().pieceZ & kHeightDragStart;
}

void LoRideConstruction::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    // With a pointer the drags are followed per frame in UpdatePointer instead.
    if (HudPointerInterface() || g_pGameManager == nullptr)
        return;
    if (g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to))
        m_bTapCandidate = false;
    if (!m_bTouchHeightDrag)
        return;
    const int32_t height =
        (m_iDragStartHeight + g_pGameManager->ScreenLengthToMap(to.y - m_fDragStartY)) & kHeightDragStep;
    DragHeightTo(height, to);
}

void LoRideConstruction::OnTouchEnded(int /*slot*/, const Vector2& position)
{
    m_pBarFocus = nullptr;
    // Read and reset before any return, so an old candidate cannot turn a later touch into a tap.
    const bool tap = m_bTapCandidate;
    m_bTapCandidate = false;
    if (HitTest(position))
        return;
    RefreshControls();
    if (m_bTouchHeightDrag) {
        m_bTouchHeightDrag = false;
        // Puts back the saved setting rather than plain true, as dragging may have been off
        // already.
        ToolSetViewDragging(m_bSavedDragScroll);
    }
    // While a map point is being chosen (the first piece, the entrance, the
    // exit) the ride tool takes the tap; the ghost it has just placed there
    // is no piece of the ride to continue from.
    if (HudPointerInterface() || !OffEveryWindow(position) || g_pHudRide == nullptr || !tap || IsClosed() ||
        g_pHudRide->IsChoosingPosition())
        return;
    ContinueAtPick(position, false);
}

// Makes the tapped track piece the current one, if it belongs to the ride of this window. Pieces
// of other rides are ignored.
void LoRideConstruction::ContinueAtPick(const Vector2& point, bool withSound)
{
    if (g_pGameManager == nullptr || g_pHudRide == nullptr)
        return;
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(kToolMainView, point.x, point.y, kConsPickTrack);
    if (!IsPick(pick) || g_pGameManager->GetRideOfElement(pick) != m_uRideIndex)
        return;
    // Copied by value, so the element handed to the game does not depend on the pick result
    // staying unchanged.
    const PickResult picked = *pick;
    const RideConstructionStatus* record = g_pGameManager->BeginConstructionAtElement(&picked);
    // The quiet path only copies the record and redraws. A missing record goes to
    // ShowControlResult even when no sound is wanted, since there is nothing to copy.
    if (withSound || record == nullptr) {
        ShowControlResult(record, withSound);
    } else {
        g_pHudRide->CopyStatus(*record);
        RefreshControls();
    }
    if (const RideConstructionStatus* preview = g_pGameManager->RefreshConstructionPreview()) {
        m_iPreviewView = preview->previewView;
        if (GUISimpleMiniView* view = GUISimpleMiniView::Cast(m_apSlots[kConsSlotPreview]))
            view->SetDrawView(m_iPreviewView);
    }
}

// ---- Keys and the secondary button ----------------------------------------------------------------------

void LoRideConstruction::OnKeyDown(int key, int /*extra*/)
{
    if (!IsActive() || g_pHudManager == nullptr)
        return;
    // Works with touch as well as a pointer, but only in layouts that have a rotate control.
    if (g_pHudManager->IsShortcutPressed(key, kShortcutRotate) && GetControl(kConsRotate) != nullptr)
        PressControl(kConsRotate);
    if (HudUseCancelKey(key)) {
        g_pHudManager->PlayKeySound();
        CancelTool();
        return;
    }
    if (!HudPointerInterface() || g_pGameManager == nullptr)
        return;
    const Vector2 pointer = ToolPointerPosition();
    // Control locks the height of whatever the map pick finds under the pointer. If it finds
    // nothing, the lock state is left alone.
    if (key == kEngineKeyControl && OffEveryWindow(pointer) && PlacedByPosition()) {
        const PickResult* pick =
            g_pGameManager->PickAtScreenPoint(kToolMainView, pointer.x, pointer.y, kConsPickHeightLock);
        if (IsPick(pick)) {
            m_bHeightLock = true;
            m_iLockedHeight = pick->z;
        }
    }
    if (key == kEngineKeyShift) {
        // Reset first, so pressing Shift over a window ends a drag instead of continuing it from
        // old values.
        m_bShiftDrag = false;
        if (OffEveryWindow(pointer) && PlacedByPosition()) {
            m_bShiftDrag = true;
            m_fDragStartY = pointer.y;
            // A drag takes over from a height lock at the locked height. The lock is then dropped,
            // after its height has been read.
            m_iDragStartHeight = m_bHeightLock ? m_iLockedHeight : m_iLastPickHeight;
            m_iDragHeight = m_iDragStartHeight & kHeightDragStart;
            m_bHeightLock = false;
        }
    }
}

void LoRideConstruction::OnKeyUp(int key, int /*extra*/)
{
    if (!HudPointerInterface())
        return;
    if (key == kEngineKeyControl)
        m_bHeightLock = false;
    if (key == kEngineKeyShift) {
        m_bShiftDrag = false;
        // Releasing Shift while Control is still down goes back to the lock, at the height held in
        // m_iLockedHeight.
        if (ToolKeyDown(kEngineKeyControl))
            m_bHeightLock = true;
    }
}

void LoRideConstruction::OnSecondaryButtonDown()
{
    if (!IsActive())
        return;
    m_bSecondaryHeld = true;
    m_bPointerStill = true;
}

void LoRideConstruction::OnSecondaryButtonUp()
{
    if (!IsActive())
        return;
    // Cleared before the window test below, so pointer placement resumes even if the button is
    // released over this window.
    m_bSecondaryHeld = false;
    const Vector2 pointer = ToolPointerPosition();
    if (HitTest(pointer))
        return;
    RefreshControls();
    // A release that ends a drag of the view is not a click and must not change the current piece.
    if (!OffEveryWindow(pointer) || g_pHudRide == nullptr || !m_bPointerStill || ToolViewMouseDragged() ||
        IsClosed() || g_pGameManager == nullptr)
        return;
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(kToolMainView, pointer.x, pointer.y, kConsPickTrack);
    if (!IsPick(pick) || g_pGameManager->GetRideOfElement(pick) != m_uRideIndex)
        return;
    g_pHudRide->ClearPlaced();
    const PickResult picked = *pick;
    ShowControlResult(g_pGameManager->BeginConstructionAtElement(&picked), false);
}

// ---- The window's other operations --------------------------------------------------------------------------

void LoRideConstruction::Refresh()
{
    if (g_pGameManager != nullptr)
        ShowControlResult(g_pGameManager->PressConstructionControl(kConsRefresh), true);
}

// Serves here as a notification: only the type counts, and the name and text are unused. It reads
// the status without pressing a control, and shows it without sound or warning.
void LoRideConstruction::OnTextEntered(int type, const char* /*name*/, const char* /*text*/)
{
    if (type != kLayoutEventRefreshConstruction || g_pHudRide == nullptr || g_pGameManager == nullptr)
        return;
    if (const RideConstructionStatus* record = g_pGameManager->GetConstructionStatus())
        g_pHudRide->CopyStatus(*record);
    RefreshControls();
}

// Shared by the close button and the cancel key. The ghost is cleared before the ride tool ends,
// and the result is true even if there was no ride tool.
bool LoRideConstruction::CancelTool()
{
    ToolCloseLayout(kLayoutTerraform);
    if (g_pHudRide != nullptr)
        g_pHudRide->ClearPlaced();
    ToolEnable(m_apSlots[kConsSlotSpecialBar], false);
    ToolEndRide();
    ToolDockInfoWindows();
    return true;
}

void LoRideConstruction::OnScreenResized()
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->FitWindowToScreen(m_Frame);   // below the top bar, too
    FitPreview();
}

// The state reported is the ride index from the record. 255 stands for no ride, the same value
// m_uRideIndex starts with.
int LoRideConstruction::GetConstructionState()
{
    return g_pHudRide != nullptr ? g_pHudRide->Status().rideIndex : 255;
}

// Choosing the place of the first piece does not count as busy; only placing an entrance or exit
// does.
bool LoRideConstruction::IsConstructionBusy()
{
    return g_pHudRide != nullptr && g_pHudRide->IsPlacingEntranceOrExit();
}
