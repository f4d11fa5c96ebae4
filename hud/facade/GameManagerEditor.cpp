// The facade's editor operations: the editor's steps, the object selection,
// the scenario's options, money and texts, the land ownership, park entrance
// and guests' start tools, the map size and the research list. Each returns
// the editor record the core keeps, refreshed, for the screen to redraw from.
#include "core/park/park.h"
#include "core/sim/editor.h"
#include "core/sim/editor_tools.h"
#include "core/sim/game_modes.h"
#include "core/world/picking.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"

namespace {
// In binary this is bits 0 and 15, so the mask lets through two sorts of pick.
constexpr uint32_t kMaskEntrancePoint = 32769;
// The number of valid kinds: ApplyLandOwnership accepts up to 4 and passes over 5 and above.
constexpr int kLandOwnershipTypes = 5;
} // namespace

EditorOptions* GameManager::GetEditorStepState() { return EditorGetState(); }

// Uses the core's test for leaving the current step, so saving is offered exactly when that test
// passes.
bool GameManager::CanSaveLandscape() { return EditorCanLeaveStep(); }

EditorOptions* GameManager::EditorPreviousStep()
{
    // Steps are relative, -1 back and 1 forward. The state is fetched after the change, so the
    // screen gets the step the editor ended up on.
    EditorChangeStep(-1);
    return EditorGetState();
}

EditorOptions* GameManager::EditorNextStep()
{
    EditorChangeStep(1);
    return EditorGetState();
}

EditorOptions* GameManager::ToggleEditorObject(int entry)
{
    EditorObjectToggle(entry);
    return EditorGetState();
}

EditorOptions* GameManager::ShowEditorObjectPreview(int entry)
{
    EditorObjectPreview(entry);
    return EditorGetState();
}

EditorOptions* GameManager::SetEditorFinanceOption(int option, int32_t value)
{
    // Goes straight to the plain number setter. An option chosen from a list has to go through
    // SetEditorOptionValue, which picks the setter by option.
    EditorSetOptionValue(option, value);
    return EditorGetState();
}

EditorOptions* GameManager::SetEditorOptionFlag(int option, bool on)
{
    EditorSetOptionFlag(option, on);
    return EditorGetState();
}

EditorOptions* GameManager::SetEditorScenarioText(int kind, const char* text)
{
    // A null text is passed as an empty one.
    EditorSetText(kind, text != nullptr ? text : "");
    return EditorGetState();
}

const char* GameManager::GetScenarioDetailsPlaceholder()
{
    return GetGameText(kTextScenarioDetailsDefault);
}

EditorOptions* GameManager::SetEditorOptionValue(int option, int32_t value)
{
    // The list options take an entry of their list; the others a number.
    if (option == kEditorOptionEntryType || option == kEditorOptionObjectiveType || option == kEditorOptionClimate ||
        option == kEditorOptionScenarioGroup)
        EditorSetOptionChoice(option, value);
    else
        EditorSetOptionValue(option, value);
    return EditorGetState();
}

// ---- Land ownership -------------------------------------------------------------------------

EditorOptions* GameManager::BeginLandOwnershipTool()
{
    // The editor's tools start in the core before their flag is set, and end there before it is
    // cleared.
    EditorLandRightsToolStart();
    SetTool(kToolLandOwnership, true);
    return EditorGetState();
}

EditorOptions* GameManager::EndLandOwnershipTool()
{
    EditorLandRightsToolEnd();
    SetTool(kToolLandOwnership, false);
    return EditorGetState();
}

EditorOptions* GameManager::SetLandOwnershipArea(int32_t x, int32_t y, int32_t size)
{
    EditorLandRightsToolSetArea(x, y, size);
    return EditorGetState();
}

EditorOptions* GameManager::SetLandOwnershipType(int type)
{
    EditorLandRightsSetKind(type);
    return EditorGetState();
}

EditorOptions* GameManager::ApplyLandOwnership()
{
    // The kind comes from the core's state, as SetLandOwnershipType left it. Other values are
    // skipped and the unchanged record is returned.
    if (EditorGetState()->landRightsKind < kLandOwnershipTypes)
        EditorLandRightsApply();
    return EditorGetState();
}

// ---- Park entrances ----------------------------------------------------------------------------

EditorOptions* GameManager::BeginParkEntranceSelection()
{
    // Selection and placement start the same core tool and differ only in the flag, so each needs
    // its own end call to clear the right one.
    EditorEntranceToolStart();
    SetTool(kToolEntranceSelection, true);
    return EditorGetState();
}

EditorOptions* GameManager::EndParkEntranceSelection()
{
    EditorEntranceToolEnd();
    SetTool(kToolEntranceSelection, false);
    return EditorGetState();
}

EditorOptions* GameManager::UpdateParkEntranceToolGhost(int32_t x, int32_t y, int /*value*/, int direction)
{
    // The unnamed third argument is ignored: the ghost is given a map position and a direction,
    // but no height.
    EditorEntranceToolPlaceGhost(x, y, direction);
    return EditorGetState();
}

EditorOptions* GameManager::MoveParkEntrance()
{
    EditorEntrancePlace();
    return EditorGetState();
}

EditorOptions* GameManager::BeginParkEntrancePlacement()
{
    EditorEntranceToolStart();
    SetTool(kToolEntrancePlacement, true);
    return EditorGetState();
}

EditorOptions* GameManager::EndParkEntrancePlacement()
{
    EditorEntranceToolEnd();
    SetTool(kToolEntrancePlacement, false);
    return EditorGetState();
}

EditorOptions* GameManager::PlaceParkEntranceAtScreenPoint(float x, float y)
{
    const PickResult* pick = PickAtScreenPoint(0, x, y, kMaskEntrancePoint);
    // A miss leaves the core's tool as it was. The thing is cast to a map element only when the
    // pick says it is one; otherwise null is passed with the position.
    if (pick->kind >= 0)
        EditorEntranceToolPick(pick->x, pick->y,
                               pick->isElement != 0 ? static_cast<const MapElement*>(pick->pThing) : nullptr);
    return EditorGetState();
}

EditorOptions* GameManager::SetParkEntranceGhost(int direction)
{
    EditorEntranceToolRotate(direction);
    return EditorGetState();
}

EditorOptions* GameManager::PlaceParkEntranceFromGhost()
{
    EditorEntrancePlace();
    return EditorGetState();
}

EditorOptions* GameManager::EndParkEntranceTool()
{
    // Ends the core's tool alone. The two flags are cleared by EndParkEntranceSelection and
    // EndParkEntrancePlacement.
    EditorEntranceToolEnd();
    return EditorGetState();
}

EditorOptions* GameManager::RemoveSelectedParkEntrance()
{
    EditorEntranceRemove();
    return EditorGetState();
}

// ---- Map size and research ----------------------------------------------------------------------

EditorOptions* GameManager::ChangeMapSize(int step)
{
    // Only the sign counts, so one call resizes by one step: -5 acts as -1, 3 as 1, and 0 changes
    // nothing.
    if (step != 0)
        EditorMapResize(step < 0 ? -1 : 1);
    return EditorGetState();
}

EditorOptions* GameManager::ShuffleResearch()
{
    EditorInventionListShuffle();
    return EditorGetState();
}

EditorOptions* GameManager::ToggleResearchItem(int item, int value)
{
    // The same core call as MoveResearchItem, so the second value is a destination in the list
    // rather than an on or off state.
    EditorInventionListMove(item, value);
    return EditorGetState();
}

EditorOptions* GameManager::MoveResearchItem(int from, int to)
{
    EditorInventionListMove(from, to);
    return EditorGetState();
}

EditorOptions* GameManager::PreviewResearchItem(int position)
{
    EditorInventionItemPreview(position);
    return EditorGetState();
}

EditorOptions* GameManager::ShowEditorPreview(int value)
{
    EditorObjectPreview(value);
    return EditorGetState();
}

// ---- The guests' start ------------------------------------------------------------------------

EditorOptions* GameManager::BeginGuestStartTool()
{
    EditorSpawnToolStart();
    SetTool(kToolGuestStart, true);
    return EditorGetState();
}

EditorOptions* GameManager::EndGuestStartTool()
{
    EditorSpawnToolEnd();
    SetTool(kToolGuestStart, false);
    return EditorGetState();
}

EditorOptions* GameManager::MoveGuestStartMarker(int32_t x, int32_t y, int32_t z, int direction)
{
    // Unlike the entrance ghost, the marker is given a height as well.
    EditorSpawnToolGhost(x, y, z, direction);
    return EditorGetState();
}

EditorOptions* GameManager::PlaceGuestStart()
{
    // Takes no position, so MoveGuestStartMarker must have given the core one first.
    EditorSpawnPlace();
    return EditorGetState();
}
