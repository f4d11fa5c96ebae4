// The ride tool.
#include "screens/construction/HudRide.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/ToolLinks.h"

// Carries a ride from choice to placed pieces. A tap that stays put goes to PlaceDesignAtPoint
// while the design placement window is open, or to PlaceAtPoint while a position is being chosen.
// Construction answers pass through TakePlacement into m_Status, which the control and mode
// queries read; design answers set the price and ghost ride. m_bConstructionStarted records that a
// construction must be ended, by EndConstruction or at the latest by the destructor.
HudRide* g_pHudRide = nullptr;

namespace {
constexpr int kScrollGlide = 2;

HudLayoutManager* Layouts()
{
    return g_pHudLayoutManager;
}
} // namespace

HudObject* MakeHudRide(int value)
{
    return new HudRide(value != 0);
}

HudRide::HudRide(bool showSelector)
{
    // Set before the selector opens, so that the window can find the tool.
    g_pHudRide = this;
    if (g_pHudManager != nullptr)
        g_pHudManager->ResetGameSpeed();
    // Zero would be a valid ride, view or position, so the empty record holds 255 and -1 for none.
    m_Status.rideIndex = 255;
    m_Status.previewView = -1;
    m_Status.pieceX = -1;
    m_Status.specialPieces.selected = 255;
    if (showSelector)
        OpenSelector();
    else
        m_iSelectorItem = 0;
}

HudRide::~HudRide()
{
    // False after EndConstruction, so the game is not told to end the same construction twice.
    if (m_bConstructionStarted) {
        // Runs before EndRideConstruction because it asks the game for the construction's ride.
        if (m_bReopenRideWindow)
            ReopenRideWindow();
        HudLayoutManager* layouts = Layouts();
        // Tested before the layouts are closed below, so a construction window still open here
        // keeps the info windows docked.
        if (layouts != nullptr && g_pHudManager != nullptr && g_pHudManager->GetToolMode() == 0 &&
            !layouts->IsTypeOpen(kLayoutRideConstruction))
            layouts->UndockInfoWindows();
        if (g_pGameManager != nullptr)
            g_pGameManager->EndRideConstruction();
    }
    if (g_pHudRide == this)
        g_pHudRide = nullptr;
    for (int type : {kLayoutRideSelector, kLayoutRideDesign, kLayoutRideDesignPlace, kLayoutRideConstruction,
                     kLayoutColourSelector})
        ToolCloseLayout(type);
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseDialogs();
}

void HudRide::ReopenRideWindow()
{
    HudLayoutManager* layouts = Layouts();
    if (g_pGameManager == nullptr || layouts == nullptr)
        return;
    const ThingRef ride = g_pGameManager->GetConstructionRideTarget();
    if (ride == 0)
        return;
    // The ride's own window may still be open; a second one is not made.
    if (layouts->FindWindowByOwner(kLayoutClassInfo, m_uOwnerValue) != nullptr)
        return;
    // With 6 windows open the ride window is simply added; with 7, one must close first or nothing
    // opens.
    if (layouts->GetInfoWindowCount() >= kRideInfoWindowRoom && !layouts->MakeRoomForInfoWindow())
        return;
    m_iReopenedRide = ride;
    ToolOpenRideInfo(m_iReopenedRide);
}

// Touches on the park (touch interface) ------------------------------------------------------------

void HudRide::OnTouchBegan(int /*slot*/, const Vector2& position)
{
    if (HudPointerInterface())
        return;
    if (g_pEngine != nullptr && g_pEngine->TouchGetCount() == 1 && !ToolPointOverScreen(position))
        m_bTapCandidate = true;
}

void HudRide::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    if (HudPointerInterface())
        return;
    if (g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to))
        m_bTapCandidate = false;
}

void HudRide::OnTouchEnded(int /*slot*/, const Vector2& position)
{
    if (HudPointerInterface())
        return;
    // Taken and cleared before the other tests, so a touch that ends over a screen leaves no
    // candidate behind.
    const bool tap = m_bTapCandidate;
    m_bTapCandidate = false;
    if (!tap || ToolPointOverScreen(position))
        return;
    // A tap that places nothing also takes back the earlier placement.
    m_bPlaced = false;
    if (ToolLayoutOpen(kLayoutRideDesignPlace))
        m_bPlaced = PlaceDesignAtPoint(position, kRidePickTap);
    else if (m_iSelectorItem != -1 && IsChoosingPosition())
        m_bPlaced = PlaceAtPoint(position, kRidePickTap);
}

// The copy of the record -------------------------------------------------------------------------------

void HudRide::CopyStatus(const RideConstructionStatus& record)
{
    m_Status = record;
    // The special-piece list comes from the core: a longer list is cut to the
    // 64 entries it holds, and a selection past its end names nothing.
    SpecialPieceList& list = m_Status.specialPieces;
    // The count is settled before the selection is compared with it: a count of 70 with selection
    // 66 becomes 64 and 255.
    if (list.count > kSpecialPieceCapacity)
        list.count = kSpecialPieceCapacity;
    // With a count of 0 the next test turns any selection into 255.
    if (list.count < 0)
        list.count = 0;
    if (list.selected >= list.count)
        list.selected = 255;
    m_Status.rideName[sizeof m_Status.rideName - 1] = '\0';
    list.title[sizeof list.title - 1] = '\0';
    // Covers the whole array, entries past the count included.
    for (SpecialPieceEntry& entry : list.entries)
        entry.name[sizeof entry.name - 1] = '\0';
}

void HudRide::ResetStatus()
{
    // Blocks PlaceAtPoint and PlaceAtHeight until a new choice is made. Fields of the record not
    // named below keep their values.
    m_iSelectorItem = -1;
    m_bPlaced = false;
    ClearPositionFlags();
    m_Status.rideName[0] = '\0';
    std::memset(m_Status.available, 0, sizeof m_Status.available);
    std::memset(m_Status.allowed, 0, sizeof m_Status.allowed);
}

void HudRide::ClearPositionFlags()
{
    // With all three at 0 and the construction window open, IsChoosingPosition turns false and
    // IsBuildingTrack true.
    m_Status.placingByPosition = 0;
    m_Status.placingEntrance = 0;
    m_Status.placingExit = 0;
}

bool HudRide::IsAvailable(int control) const
{
    // The range test comes first and guards the array; a control outside it counts as not
    // available.
    return control >= 0 && control < kConstructionControlSlots && m_Status.available[control] != 0;
}

bool HudRide::IsAllowed(int control) const
{
    return control >= 0 && control < kConstructionControlSlots && m_Status.allowed[control] != 0;
}

bool HudRide::IsSelected(int control) const
{
    return control >= 0 && control < kConstructionControlSlots && m_Status.selected[control] != 0;
}

bool HudRide::IsChoosingPosition() const
{
    return ToolLayoutOpen(kLayoutRideConstruction) &&
           (m_Status.placingByPosition != 0 || m_Status.placingEntrance != 0 || m_Status.placingExit != 0);
}

bool HudRide::IsBuildingTrack() const
{
    // The opposite of IsChoosingPosition while the construction window is open; with it closed
    // both are false.
    return ToolLayoutOpen(kLayoutRideConstruction) && m_Status.placingByPosition == 0 &&
           m_Status.placingEntrance == 0 && m_Status.placingExit == 0;
}

// The choice and the construction ----------------------------------------------------------------------

void HudRide::EndConstruction()
{
    if (m_bConstructionStarted && g_pGameManager != nullptr)
        g_pGameManager->EndRideConstruction();
    m_bConstructionStarted = false;
}

const RideConstructionStatus* HudRide::CreateRide(uint8_t vehicle, uint8_t rideType, int32_t a, int32_t b)
{
    // Set whatever the game answers, so that the tool's end also ends a creation that gave no
    // record.
    m_bConstructionStarted = true;
    return g_pGameManager != nullptr ? g_pGameManager->CreateRide(vehicle, rideType, a, b) : nullptr;
}

void HudRide::Choose(int tab, int item, uint8_t rideType, uint8_t vehicle, int32_t a, int32_t b, const char* name)
{
    m_iSelectorTab = tab;
    m_iSelectorItem = item;
    m_uChosenRideType = rideType;
    m_uChosenVehicle = vehicle;
    m_aiChosenValues[0] = a;
    m_aiChosenValues[1] = b;
    // Cuts the name to 31 characters and the terminator; a null name is stored as empty.
    std::snprintf(m_szChosenName, sizeof m_szChosenName, "%s", name != nullptr ? name : "");
}

void HudRide::SetSelector(int tab, int item)
{
    // The ride type, vehicle and name of the last Choose stay as they were.
    m_iSelectorTab = tab;
    m_iSelectorItem = item;
}

void HudRide::SetDesign(int64_t price, uint8_t ride)
{
    m_iDesignPrice = price;
    m_uDesignRide = ride;
}

// The ride screens ---------------------------------------------------------------------------------------

void HudRide::OpenSelector()
{
    if (HudLayoutManager* layouts = Layouts())
        layouts->Create(kLayoutRideSelector, false);
}

void HudRide::CloseSelector()
{
    ToolCloseLayout(kLayoutRideSelector);
}

void HudRide::OpenConstruction(const RideConstructionStatus* record, bool forRide, uint64_t ownerValue)
{
    if (record == nullptr)
        return;
    m_bOpenedForRide = forRide;
    if (forRide) {
        // The caller has begun this construction; from here on the tool must end it.
        m_bConstructionStarted = true;
        // A pieceX of -1 means there is no piece to scroll to.
        if (record->pieceX != -1 && g_pGameManager != nullptr)
            g_pGameManager->ScrollViewportTo(kToolMainView, record->pieceX, record->pieceY, record->pieceZ,
                                             kScrollGlide);
    }
    // ReopenRideWindow looks for an open ride window by this value.
    m_uOwnerValue = ownerValue;
    if (HudLayoutManager* layouts = Layouts())
        layouts->CreateRideConstruction(kLayoutRideConstruction, record, false);
}

void HudRide::CloseConstruction()
{
    ToolCloseLayout(kLayoutRideConstruction);
}

void HudRide::OpenRideDesign(int vehicle, int rideType)
{
    // Kept after the list closes, for the getters that return its vehicle and ride type.
    m_aiDesignListArgs[0] = vehicle;
    m_aiDesignListArgs[1] = rideType;
    if (HudLayoutManager* layouts = Layouts())
        layouts->CreateWithTwoArgs(kLayoutRideDesign, vehicle, rideType, false);
}

void HudRide::CloseRideDesign()
{
    ToolCloseLayout(kLayoutRideDesign);
}

void HudRide::OpenDesignPlacement(const char* designName)
{
    // The last pick belongs to another placement; RepeatDesignPlacement must not send it for this
    // design.
    m_bPlaced = false;
    if (HudLayoutManager* layouts = Layouts())
        layouts->CreateWithText(kLayoutRideDesignPlace, designName != nullptr ? designName : "", false);
}

void HudRide::CloseDesignPlacement()
{
    ToolCloseLayout(kLayoutRideDesignPlace);
}

// Placing ---------------------------------------------------------------------------------------------------

bool HudRide::TakePlacement(const RideConstructionStatus* record)
{
    if (record == nullptr)
        return false;
    // Copied for a refusal too, so the queries match the game's latest answer.
    CopyStatus(*record);
    if (record->result >= 0)
        return true;
    // A hovering pointer would warn at every step: only a tap warns.
    if (!HudPointerInterface())
        ToolShowError(record->errorTitle, record->errorText);
    return false;
}

bool HudRide::PlaceAtPoint(const Vector2& point, uint32_t pickFlags)
{
    if (m_iSelectorItem == -1 || g_pGameManager == nullptr)
        return false;
    // Entrance and exit take the display point itself, with no pick here, so pickFlags plays no
    // part for them.
    if (m_Status.placingEntrance != 0)
        return TakePlacement(g_pGameManager->UpdateEntrancePlacement(kToolMainView, point.x, point.y));
    if (m_Status.placingExit != 0)
        return TakePlacement(g_pGameManager->UpdateExitPlacement(kToolMainView, point.x, point.y));
    // A tap's flags 0x1001 become 0x81001.
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(kToolMainView, point.x, point.y,
                                                               pickFlags | kRidePickExact);
    if (pick == nullptr || pick->kind < 0)
        return false;
    return TakePlacement(g_pGameManager->UpdateRideConstruction(pick->x, pick->y, pick->z));
}

bool HudRide::PlaceAtHeight(const Vector2& point, int32_t height)
{
    if (m_iSelectorItem == -1 || g_pGameManager == nullptr)
        return false;
    // The height does not apply to these. The 0 is not used either, as PlaceAtPoint returns before
    // its pick.
    if (m_Status.placingEntrance != 0 || m_Status.placingExit != 0)
        return PlaceAtPoint(point, 0);
    const PickResult* pick = g_pGameManager->PickMapPointAtScreen(kToolMainView, point.x, point.y, height);
    // A first byte of 255 marks a pick that found no map point.
    if (pick == nullptr || pick->pointBytes[0] == 255)
        return false;
    return TakePlacement(g_pGameManager->UpdateRideConstruction(pick->pointX, pick->pointY, height));
}

bool HudRide::PlaceDesignAtPoint(const Vector2& point, uint32_t pickFlags)
{
    if (g_pGameManager == nullptr)
        return false;
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(kToolMainView, point.x, point.y,
                                                               pickFlags | kRidePickExact);
    if (pick == nullptr || pick->kind < 0)
        return false;
    // Copied whole because RepeatDesignPlacement sends the same point again later.
    m_DesignPick = *pick;
    m_aiDesignPick[0] = pick->x;
    m_aiDesignPick[1] = pick->y;
    m_aiDesignPick[2] = pick->z;
    const TrackDesignPlacementStatus* record = g_pGameManager->UpdateTrackDesignPlacement(&m_DesignPick, 0);
    if (record != nullptr && record->status >= 0) {
        SetDesign(record->cost, record->ghostRide);
        return true;
    }
    // A refused place has no price; the ghost ride last stored is kept.
    m_iDesignPrice = 0;
    if (record != nullptr && !HudPointerInterface())
        ToolShowError(record->code, record->text);
    return false;
}

void HudRide::RepeatDesignPlacement()
{
    // Needs a placement that succeeded, since the pick is only then known to have been accepted.
    if (!m_bPlaced || g_pGameManager == nullptr)
        return;
    const TrackDesignPlacementStatus* record = g_pGameManager->UpdateTrackDesignPlacement(&m_DesignPick, 0);
    if (record == nullptr)
        return;
    // Warns with the pointer interface too, as this is no hovering step. m_bPlaced stays set, so a
    // later repeat can still succeed.
    if (record->status < 0) {
        m_iDesignPrice = 0;
        ToolShowError(record->code, record->text);
        return;
    }
    SetDesign(record->cost, record->ghostRide);
}
