// The facade's ride, track design and footpath construction: creating a
// ride and building its track piece by piece, placing and saving track
// designs and managing their files, and building footpaths. The construction
// screens call these every frame and read the returned record in the same call.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/base/game_clock.h"
#include "core/base/hud_bridge.h"
#include "core/base/lists.h"
#include "core/base/screen_mode.h"
#include "core/files/park_file_info.h"
#include "core/files/scenario_list.h"
#include "core/objects/object_selection.h"
#include "core/rides/rides.h"
#include "core/rides/track_construction.h"
#include "core/rides/track_design.h"
#include "core/rides/track_design_place.h"
#include "core/world/path_tool.h"
#include "core/world/picker_lists.h"
#include "core/world/picking.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"

namespace {
// The pick mask PlaceAtStation passes when it looks for a track element under the display point.
constexpr uint32_t kMaskTrack = 4;
// The width OpenDesignPreviews scales to: a positive width comes out as 370, and the height
// follows in the same proportion.
constexpr int kDesignPreviewScale = 370;

// Shared by ToggleDesignScenery and SaveRideAsDesign, so a call to either overwrites the other's
// result. Byte 0 is a status and the text starts at byte 1, which is why GetDesignSceneryText
// skips one byte.
char s_szDesignText[kTrackDesignResultSize];
// Static so that the pointer SanitiseTrackFileName returns outlives the call; the next call
// overwrites it.
char s_szSanitised[64];
} // namespace

// After a construction step: the preview drawn (which runs the construction
// tick), the core's record taken and turned into the facade's.
const RideConstructionStatus* GameManager::AfterConstructionStep()
{
    // The draw has to come before the record is read. Read first, the screen would be given the
    // state from before the tick, without the result of its own step.
    TrackConstructionDrawPreview();
    // When the core has no record, the last copy in m_CoreConstruction is kept and converted
    // again.
    if (const ConstructionStatus* core = TrackConstructionStatusRecord())
        m_CoreConstruction = *core;
    return TakeConstructionStatus();
}

// The record as the core holds it now: between the screen's calls the
// core's tick changes it too (it places the next piece's ghost and prices
// it), and tells the screen, which reads it here.
const RideConstructionStatus* GameManager::GetConstructionStatus()
{
    // With the tool off the last record is returned untouched, so the result and error text of a
    // refused BeginRideConstruction can still be read here.
    if (!m_abTools[kToolTrackConstruction])
        return &m_RideConstruction;
    // Nothing is drawn here, unlike AfterConstructionStep, so asking for the status does not
    // itself run a construction tick.
    if (const ConstructionStatus* core = TrackConstructionStatusRecord())
        m_CoreConstruction = *core;
    return TakeConstructionStatus();
}

// The facade's record, filled from the core's construction record.
const RideConstructionStatus* GameManager::TakeConstructionStatus()
{
    // Works from the facade's own copy, so callers must refresh m_CoreConstruction first. The
    // output is a single member: every pointer handed out refers to it, and the next conversion
    // changes what an earlier caller still holds.
    const ConstructionStatus& core = m_CoreConstruction;
    RideConstructionStatus& out = m_RideConstruction;
    out.result = core.statusCode;
    out.rideIndex = core.ride;
    out.errorTitle = core.messageCode;
    // This overwrites the error title and text, so a caller that wants its own error or result in
    // the record must write it after this call. The "%s" keeps percent signs in the message from
    // being read as format codes, and a long message is cut to fit.
    std::snprintf(out.errorText, sizeof out.errorText, "%s", core.message);
    out.piecePrice = core.ghostPrice;
    out.lastCost = core.lastCost;
    out.costX = core.costX;
    out.costY = core.costY;
    out.costZ = core.costZ;
    out.layoutKind = core.constructionKind;
    out.finished = core.complete;
    out.placingByPosition = core.firstPieceMode;
    out.placingEntrance = core.entranceMode;
    out.placingExit = core.exitMode;
    out.buildHidden = core.noPiece;
    out.altTrack = core.alternativeControls;
    out.isBrakes = core.speedMode1;
    out.isBooster = core.speedMode2;
    out.isLsm = core.speedHalved;
    out.isHelix = core.helixAvailable;
    out.curveIcons = core.steepAndVertical;
    out.speed = core.speedReadout;
    out.seatRotation = core.rotationReadout;
    out.pieceX = core.x;
    out.pieceY = core.y;
    out.pieceZ = core.z;
    // The byte counts come from the facade's arrays, so the core's three arrays must be at least
    // as long and keep the same element type and order. Changing one side alone would shift or
    // overrun the flags without a compile error.
    std::memcpy(out.available, core.shown, sizeof out.available);
    std::memcpy(out.allowed, core.enabled, sizeof out.allowed);
    std::memcpy(out.selected, core.selected, sizeof out.selected);
    // The count is clamped before the loop uses it, so a longer list in the core loses its tail
    // instead of writing past the facade's entries. Entries beyond the count keep old contents and
    // must not be read.
    out.specialPieces.count = std::min<int>(core.specialPieces.count, kSpecialPieceCapacity);
    out.specialPieces.selected = core.specialPieces.selected;
    for (int i = 0; i < out.specialPieces.count; ++i) {
        const ListModelEntry& entry = core.specialPieces.entries[i];
        std::snprintf(out.specialPieces.entries[i].name, sizeof out.specialPieces.entries[i].name, "%s", entry.text);
        out.specialPieces.entries[i].pieceType = static_cast<int32_t>(entry.value);
        out.specialPieces.entries[i].unavailable = entry.flag;
    }
    std::snprintf(out.specialPieces.title, sizeof out.specialPieces.title, "%s", core.specialPieces.caption);
    std::snprintf(out.rideName, sizeof out.rideName, "%s", core.rideName);
    out.previewView = core.previewViewport;
    out.nextHeightUp = core.heightAbove;
    out.nextHeightDown = core.heightBelow;
    out.costUp = core.costAbove;
    out.costDown = core.costBelow;
    return &out;
}

// ---- Rides and track ----------------------------------------------------------------------

const RideConstructionStatus* GameManager::RefreshConstructionPreview()
{
    // The copy is passed to the open call and converted after the draw. The core's record is not
    // fetched again in between, as AfterConstructionStep would do.
    TrackConstructionOpenPreview(&m_CoreConstruction);
    TrackConstructionDrawPreview();
    return TakeConstructionStatus();
}

// Switches the tool on before the ride exists and leaves it on when creation fails, so
// EndRideConstruction is still needed to turn it off after a failure.
const RideConstructionStatus* GameManager::CreateRide(uint8_t vehicle, uint8_t rideType, int32_t a, int32_t b)
{
    m_abTools[kToolTrackConstruction] = true;
    const int ride = RideCreate(vehicle, rideType);
    // Both 255, the index used for no ride, and negative values count as failure. Ride 0 is valid.
    if (ride == 255 || ride < 0) {
        // Clearing drops what an earlier ride left. The ride and viewport then need explicit
        // values, because a cleared ride field would name ride 0.
        m_CoreConstruction = {};
        m_CoreConstruction.statusCode = kRideConstructionNotBegun;
        m_CoreConstruction.ride = 255;
        m_CoreConstruction.previewViewport = -1;
        TakeConstructionStatus();
        // Asked for after the conversion, which has just copied the cleared core message into the
        // same two fields and would otherwise erase the error.
        if (m_pTarnel != nullptr)
            m_pTarnel->GetLastCommandError(&m_RideConstruction.errorTitle, m_RideConstruction.errorText,
                                           sizeof m_RideConstruction.errorText, true);
    } else {
        TrackConstructionBeginNew(ride, a, b, &m_CoreConstruction);
        // Status and ride are set here after the begin call, whatever it left in those two fields,
        // so a created ride is reported as running.
        m_CoreConstruction.statusCode = kRideConstructionRunning;
        m_CoreConstruction.ride = static_cast<uint8_t>(ride);
        TakeConstructionStatus();
    }
    // In this file the calls that begin a tool pass false and those that end one pass true, after
    // the tool's flag has been changed.
    UpdateInputMode(false);
    return &m_RideConstruction;
}

// Opens an existing ride for construction. It refuses while the construction tool is already on,
// and the tool is marked on only once the core has accepted the ride.
const RideConstructionStatus* GameManager::BeginRideConstruction(const ThingRecord& ride)
{
    // Set ahead of the check so that a refusal reads as not begun. The other fields keep their
    // earlier values.
    m_RideConstruction.result = kRideConstructionNotBegun;
    if (m_abTools[kToolTrackConstruction]) {
        if (m_pTarnel != nullptr)
            m_pTarnel->GetLastCommandError(&m_RideConstruction.errorTitle, m_RideConstruction.errorText,
                                           sizeof m_RideConstruction.errorText, true);
        return &m_RideConstruction;
    }
    // The ride index sits in bits 8 to 15 of the code: 0x0503 gives ride 5.
    TrackConstructionBegin(static_cast<int>((ride.code >> 8) & 0xFF), &m_CoreConstruction);
    TakeConstructionStatus();
    // Zero and above means begun. On a negative result the flag stays off, so a later attempt is
    // not refused as already running.
    if (m_RideConstruction.result >= 0) {
        m_abTools[kToolTrackConstruction] = true;
        UpdateInputMode(false);
    }
    return &m_RideConstruction;
}

const RideConstructionStatus* GameManager::BeginConstructionAtElement(const PickResult* picked)
{
    // Read before construction starts so that these options can be added back afterwards. With 5
    // set before and 2 set after the start, the final value is 7: options from both moments stay
    // on.
    const uint16_t options = m_pTarnel != nullptr ? m_pTarnel->GetViewOptions() : 0;
    m_RideConstruction.result = kRideConstructionNotBegun;
    // Only a picked map element may go on, since pThing is cast to MapElement below.
    if (picked == nullptr || picked->isElement == 0)
        return &m_RideConstruction;
    int result = kRideConstructionNotBegun;
    // The result starts as not begun and keeps that value if the core does not write it.
    TrackConstructionBeginAt(picked->x, picked->y, static_cast<MapElement*>(picked->pThing), &result);
    if (const ConstructionStatus* core = TrackConstructionStatusRecord())
        m_CoreConstruction = *core;
    TrackConstructionDrawPreview();
    TakeConstructionStatus();
    // Written after the conversion, which put the core's status code in this field. The outcome of
    // this begin call is what the screen must see.
    m_RideConstruction.result = result;
    if (result >= 0) {
        m_abTools[kToolTrackConstruction] = true;
        UpdateInputMode(false);
        if (m_pTarnel != nullptr)
            m_pTarnel->SetViewOptions(static_cast<uint16_t>(m_pTarnel->GetViewOptions() | options));
    }
    return &m_RideConstruction;
}

// Returns 255 when the pick holds no map element, the same value that marks no ride elsewhere in
// the facade.
uint8_t GameManager::GetRideOfElement(const PickResult* picked)
{
    if (picked == nullptr || picked->isElement == 0 || picked->pThing == nullptr)
        return 255;
    return static_cast<uint8_t>(TrackConstructionPickRide(static_cast<const MapElement*>(picked->pThing)));
}

// Does nothing when the tool is off, so a repeated call is harmless.
void GameManager::EndRideConstruction()
{
    if (!m_abTools[kToolTrackConstruction])
        return;
    // Once this is cleared, GetConstructionStatus returns the kept record instead of fetching the
    // core's. The list and the info windows are refreshed last, after the core has left
    // construction.
    m_abTools[kToolTrackConstruction] = false;
    TrackConstructionEnd();
    if (m_pTarnel != nullptr)
        m_pTarnel->ClearToolSelection();
    UpdateInputMode(true);
    RideListRefresh(-1);
    HudBridgeRefreshInfoWindows(g_pHudBridgeHandle);
}

uint8_t GameManager::GetConstructionRideIndex() { return static_cast<uint8_t>(TrackConstructionGetRide()); }

ThingRef GameManager::GetConstructionRideTarget()
{
    // Ride 255 is turned into reference 0 before MakeThingRef is reached, which would otherwise
    // build a reference to a ride that does not exist.
    const int ride = TrackConstructionGetRide();
    return ride == 255 ? 0 : MakeThingRef(kThingRide, ride);
}

const RideConstructionStatus* GameManager::UpdateRideConstruction(int32_t a, int32_t b, int32_t c)
{
    {
        // The inner braces end this guard's life right after the step, so the preview draw and its
        // tick in AfterConstructionStep run outside it.
        const FacadePauseLifted lifted;
        TrackConstructionStep(a, b, c);
    }
    return AfterConstructionStep();
}

namespace {
// The entrance or exit moved to a display point at the station's height.
void PlaceAtStation(GameManager& manager, int index, float x, float y)
{
    // Two picks are needed. The first finds the station element under the pointer and tells the
    // core, so that the height read next belongs to that station.
    const PickResult* pick = manager.PickAtScreenPoint(index, x, y, kMaskTrack);
    if (pick->kind >= 0 && pick->isElement != 0)
        TrackConstructionNoteStation(static_cast<const MapElement*>(pick->pThing));
    const int32_t height = TrackConstructionGetStationHeight();
    // The same display point is picked again at the station's height. A point on the ground would
    // fall on a different map position whenever the station stands above it.
    const PickResult* point = manager.PickMapPointAtScreen(index, x, y, height);
    const FacadePauseLifted lifted;
    // 255 in the first byte means that no map point was found, and the entrance or exit then stays
    // where it was.
    if (point->pointBytes[0] != 255)
        TrackConstructionPlaceAt(point->pointX, point->pointY, height);
}
} // namespace

const RideConstructionStatus* GameManager::UpdateEntrancePlacement(int index, float x, float y)
{
    PlaceAtStation(*this, index, x, y);
    return AfterConstructionStep();
}

const RideConstructionStatus* GameManager::UpdateExitPlacement(int index, float x, float y)
{
    // Entrance and exit share one path and no argument tells them apart, so the core must already
    // be in the right mode, which the record shows as placingEntrance or placingExit.
    return UpdateEntrancePlacement(index, x, y);
}

const RideConstructionStatus* GameManager::PressConstructionControl(int control)
{
    TrackConstructionControl(control);
    return AfterConstructionStep();
}

const RideConstructionStatus* GameManager::SelectSpecialPiece(int index)
{
    TrackConstructionSelectSpecialPiece(index);
    return AfterConstructionStep();
}

// ---- Track designs ------------------------------------------------------------------------

const TrackDesignPlacementStatus* GameManager::BeginTrackDesignPlacement(int designIndex)
{
    // Set even if the design then fails to load, so EndTrackDesignPlacement has to follow in
    // either case.
    m_abTools[kToolDesignPlacement] = true;
    m_DesignPlacement = {};
    // Failure is the starting value and stays in the record unless every condition below holds and
    // the placement begins.
    m_DesignPlacement.status = kDesignPlacementFailed;
    const char* name = TrackDesignListGetName(designIndex);
    char fileName[300];
    std::snprintf(fileName, sizeof fileName, "%s.td6", name != nullptr ? name : "");
    // The order matters: the name is tested for null before it is compared, the list's no-entry
    // row is ruled out, and only then is the file loaded. Zero from the load means failure.
    if (name != nullptr && std::strcmp(name, kTrackDesignListNoEntry) != 0 &&
        TrackDesignLoad(TrackDesignListGetValue(designIndex), fileName) != 0)
        TrackDesignPlacementBegin(0, &m_DesignPlacement);
    UpdateInputMode(false);
    return &m_DesignPlacement;
}

const TrackDesignPlacementStatus* GameManager::UpdateTrackDesignPlacement(const PickResult* position, uint32_t /*flags*/)
{
    // A missed pick is passed on as 0x8000 for both coordinates rather than skipped, so the core
    // learns that the pointer has left the map.
    if (position == nullptr || position->kind < 0)
        TrackDesignPlacementMove(0x8000, 0x8000);
    else
        TrackDesignPlacementMove(position->x, position->y);
    return &m_DesignPlacement;
}

const TrackDesignPlacementStatus* GameManager::PlaceTrackDesign()
{
    // Placing, rotating and mirroring differ only in the core function given to AfterStep, which
    // also receives the record they return.
    return AfterStep(&TrackDesignPlacementConfirm, m_DesignPlacement);
}

const TrackDesignPlacementStatus* GameManager::RotateTrackDesign()
{
    return AfterStep(&TrackDesignPlacementRotate, m_DesignPlacement);
}

const TrackDesignPlacementStatus* GameManager::MirrorTrackDesign()
{
    return AfterStep(&TrackDesignPlacementMirror, m_DesignPlacement);
}

void GameManager::EndTrackDesignPlacement()
{
    if (!m_abTools[kToolDesignPlacement])
        return;
    m_abTools[kToolDesignPlacement] = false;
    TrackDesignPlacementEnd();
    UpdateInputMode(true);
    RideListRefresh(-1);
    HudBridgeRefreshInfoWindows(g_pHudBridgeHandle);
}

// The core's flag has the opposite sense: turning scenery on clears it.
void GameManager::SetDesignSceneryEnabled(bool on) { g_bTrackDesignPreviewNoScenery = !on; }

void GameManager::BeginDesignSelection(int rideIndex)
{
    m_abTools[kToolDesignSelection] = true;
    // The ride is set before scenery selection begins, and both calls must be given the same
    // index.
    TrackDesignSetRide(rideIndex);
    TrackDesignScenerySelectBegin(rideIndex);
    UpdateInputMode(false);
}

void GameManager::EndSelectionTool()
{
    m_abTools[kToolDesignSelection] = false;
    TrackDesignScenerySelectEnd();
    UpdateInputMode(true);
}

const char* GameManager::GetDesignSaveText()
{
    // m_szText is also used by GetSelectedRideDesignName, so a caller must copy the text before
    // calling the other.
    std::snprintf(m_szText, sizeof m_szText, "%s", TrackDesignDefaultName());
    return m_szText;
}

void GameManager::ToggleDesignSceneryAll() { TrackDesignScenerySelectNearby(); }

bool GameManager::ToggleDesignScenery(const PickResult* picked)
{
    if (picked == nullptr)
        return false;
    // Fills the shared buffer with a status byte and a text; 1 in the first byte means success.
    // After a false result GetDesignSceneryText gives the reason, as long as SaveRideAsDesign has
    // not reused the buffer. A null pick returns earlier and leaves the old text.
    TrackDesignScenerySelectPick(s_szDesignText, sizeof s_szDesignText, picked);
    return s_szDesignText[0] == 1;
}

void GameManager::SetTrackDesignRide(int rideIndex) { TrackDesignSetRide(rideIndex); }

// After the status byte: the refusal's two lines.
const char* GameManager::GetDesignSceneryText() { return s_szDesignText + 1; }

void GameManager::ClearDesignScenery(int /*value*/) { TrackDesignScenerySelectClear(); }

int GameManager::GetDesignObjectCount() { return TrackDesignScenerySelectCount(); }

const char* GameManager::GetSelectedRideDesignName()
{
    const char* name = TrackDesignDefaultName();
    std::snprintf(m_szText, sizeof m_szText, "%s", name != nullptr && name[0] != '\0' ? name : "NoRideName");
    return m_szText;
}

const char* GameManager::SanitiseTrackFileName(const char* text)
{
    FileNameSanitise(s_szSanitised, sizeof s_szSanitised, text != nullptr ? text : "");
    return s_szSanitised;
}

int GameManager::TrackDesignExists(const char* name) { return TrackDesignFileExists(name); }

int GameManager::DeleteTrackDesignFile(const char* name) { return TrackDesignFileDelete(name); }

const char* GameManager::SaveRideAsDesign(int flags, const char* name)
{
    TrackDesignSaveRide(s_szDesignText, sizeof s_szDesignText, flags, name != nullptr ? name : "");
    // Returned from its first byte, status included, unlike GetDesignSceneryText.
    return s_szDesignText;
}

int GameManager::RenameTrackDesign(int listIndex, const char* name)
{
    // A null or empty name is answered with -3 here, before the core or the file is touched.
    if (name == nullptr || name[0] == '\0')
        return -3;
    return TrackDesignFileRename(listIndex, name);
}

int GameManager::DeleteTrackDesign(int listIndex) { return TrackDesignFileDeleteAt(listIndex); }

const RideSelectionList* GameManager::BuildRideDesignList()
{
    RidePickerListBuild();
    return &g_RidePickerList;
}

int GameManager::OpenDesignPreviews(int width, int height)
{
    // Both sizes are divided by the width, which keeps the proportions: 740 by 370 becomes 370 by
    // 185. Multiplying first matters in whole numbers, since 100 / 150 would already be 0. The max
    // keeps a zero width from dividing by zero.
    TrackDesignPreviewViewportsOpen(width * kDesignPreviewScale / std::max(width, 1), height * kDesignPreviewScale /
                                                                                          std::max(width, 1));
    return TrackDesignPreviewViewport(0);
}

int GameManager::OpenDesignPreviewsSmall(int width, int height)
{
    TrackDesignPreviewViewportsOpen(width, height);
    return TrackDesignPreviewViewport(0);
}

void GameManager::ReleaseTrackDesignPreviews() { TrackDesignPreviewViewportsClose(); }

int GameManager::RefreshTrackDesignList(uint8_t vehicle, uint8_t rideType)
{
    if (vehicle == 255 && rideType == 255) {
        // The track designs manager lists the designs of the vehicle chosen
        // for it, the only one whose designs it previews with their own
        // trains. Without that one vehicle the player's own designs are listed.
        int slot = 0, typeIndex = 0, type = 0;
        // The screen is tested first, so the vehicle search runs only in the designs manager, and
        // its outputs are used only when it succeeds.
        if (g_bScreenMode != kScreenModeTrackDesignsManager || !ObjectsFindDesignVehicle(&slot, &typeIndex, &type))
            return RefreshTrackDesignListAll();
        vehicle = static_cast<uint8_t>(slot);
        rideType = static_cast<uint8_t>(type);
    }
    // The core takes the ride type before the vehicle, the reverse of this method's order. Both
    // are bytes, so swapping them would compile.
    TrackDesignListRefresh(rideType, vehicle, 0);
    return TrackDesignListCount();
}

int GameManager::RefreshTrackDesignListAll()
{
    TrackDesignListRefresh(0, 0, 1);
    return TrackDesignListCount();
}

const char* GameManager::GetTrackDesignName(int index) { return TrackDesignListGetName(index); }

const TrackDesignPreview* GameManager::LoadTrackDesignPreview(int index, int rotation, int withScenery)
{
    m_DesignPreview = {};
    // On failure the status and name are set again, so nothing the load may have written there is
    // taken for a loaded design.
    if (TrackDesignPreviewLoad(&m_DesignPreview, index, rotation, withScenery) == 0) {
        m_DesignPreview.status = 0;
        m_DesignPreview.name = "FAILTOLOAD";
    }
    return &m_DesignPreview;
}

const TrackDesignPreview* GameManager::SetTrackDesignPreviewRotation(int rotation)
{
    // Works on the record LoadTrackDesignPreview filled, so a design must be loaded first. The
    // scenery switch below relies on the same record.
    TrackDesignPreviewSetRotation(&m_DesignPreview, rotation);
    return &m_DesignPreview;
}

const TrackDesignPreview* GameManager::SetTrackDesignPreviewScenery(bool on)
{
    TrackDesignPreviewSetScenery(&m_DesignPreview, on ? 1 : 0);
    return &m_DesignPreview;
}

// ---- Footpaths ----------------------------------------------------------------------------

PathConstructionStatus* GameManager::BeginPathConstruction()
{
    m_abTools[kToolFootpath] = true;
    PathToolStart(&m_PathConstruction);
    // Set after PathToolStart, which is given the same record, so that its kind reads as begun
    // whatever the start wrote.
    m_PathConstruction.kind = kPathConstructionBegun;
    UpdateInputMode(false);
    return &m_PathConstruction;
}

void GameManager::EndPathConstruction()
{
    m_abTools[kToolFootpath] = false;
    PathToolEnd();
    if (m_pTarnel != nullptr)
        m_pTarnel->ClearToolSelection();
    UpdateInputMode(true);
}

// Empties the message only; the kind and the rest of the record stay.
void GameManager::ClearPathMessage() { m_PathConstruction.errorText[0] = '\0'; }

PathConstructionStatus* GameManager::SelectPathType(int position)
{
    PathToolSelectType(position);
    return &m_PathConstruction;
}

PathConstructionStatus* GameManager::UpdatePathConstruction(int input)
{
    PathToolInput(input);
    return &m_PathConstruction;
}

PathConstructionStatus* GameManager::SetPathConstructionPoint(int32_t x, int32_t y, int32_t height, uint8_t direction,
                                                              MapElement* element)
{
    // The element itself is not passed on, only whether there was one.
    PathToolPickUnpaused(x, y, height, direction, element != nullptr ? 1 : 0);
    return &m_PathConstruction;
}

PathConstructionStatus* GameManager::SetPathSlope()
{
    // The arrows are refreshed only while the tool is active, but the record is returned either
    // way.
    if (PathToolIsActive())
        PathToolRefreshArrows();
    return &m_PathConstruction;
}
