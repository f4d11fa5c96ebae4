// The facade's information windows, things, persons and the staff and guest
// lists: the records of rides, persons, banners and signs and their changes,
// commands on things, trails, carrying persons, patrol areas and the lists.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/base/game_clock.h"
#include "core/base/lists.h"
#include "core/park/finance.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/people/person_info.h"
#include "core/people/staff.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "draw/viewport.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/RideInfo.h"
#include "hud/facade/TarnelInterface.h"
#include "hud/framework/HudResourceManager.h"

namespace {
// The phase is added to this id, so phase 2 shows text 2281. The texts must therefore stay
// consecutive and in the order of the phases.
constexpr uint16_t kTextResearchPhaseFirst = 2279;   // + the research phase
constexpr uint32_t kMaskDropGround = 0x20;
constexpr uint32_t kMaskDropSurface = 0x01;
// Valid kinds are 0 to 3; the list calls below turn anything else into 0.
constexpr int kStaffKinds = 4;

// Does not look at the kind. Callers test IsKind for a person first, since the index of a ride
// would otherwise be taken for an entity.
uint16_t PersonIndex(const ThingRecord& thing) { return static_cast<uint16_t>(ThingRefIndex(thing.code)); }
bool IsKind(const ThingRecord& thing, int kind) { return ThingRefKind(thing.code) == kind; }
} // namespace

const ResearchStatusRecord* GameManager::GetResearchStatus()
{
    // Clearing first matters, because the expected date and the last invention are filled only if
    // they exist. Otherwise the window would show those of an earlier call.
    m_Research = {};
    const uint8_t phase = g_ParkState.researchPhase;
    // A negative item means that nothing is being researched, so item 0 is a valid one.
    if (g_ParkState.researchCurrentItem >= 0)
        TextFormatToBuffer(m_Research.current, sizeof m_Research.current,
                           ResearchItemNameId(g_ParkState.researchCurrentItem), nullptr);
    else
        std::snprintf(m_Research.current, sizeof m_Research.current, "%s", HudText("HUD_NONE"));
    TextFormatToBuffer(m_Research.progress, sizeof m_Research.progress,
                       static_cast<uint16_t>(kTextResearchPhaseFirst + phase), nullptr);
    // The stored day counts from 0. Day 19 with month 4 gives 19 + 1 = 20 and name index 4 + 2 =
    // 6, hence "20 July". The mask keeps the month within 0 to 7, so the name index stays within 2
    // to 9.
    if (g_ParkState.researchExpectedDay != kResearchExpectedNone) {
        // The day and the month's name ("20 July"): the park's months run
        // from March, the language's month names from January.
        std::snprintf(m_Research.expected, sizeof m_Research.expected, "%d %s", g_ParkState.researchExpectedDay + 1,
                      LanguageMonthName((g_ParkState.researchExpectedMonth & 7) + 2));
    }
    // One number packs the whole item. For a ride, bits 8 to 15 are the type and the low byte the
    // vehicle: low bits 0x0512 give type 5 and vehicle 18. For scenery the low byte is the type
    // and the vehicle stays 0. A negative number means no invention yet, and the cleared fields
    // remain.
    const int32_t last = g_ParkState.researchLastInventedItem;
    if (last >= 0) {
        const bool ride = (last & kResearchItemRide) != 0;
        m_Research.lastKind = ride ? kResearchLastRide : kResearchLastScenery;
        m_Research.lastType = static_cast<uint8_t>(ride ? last >> 8 : last);
        m_Research.lastVehicle = static_cast<uint8_t>(ride ? last : 0);
        TextFormatToBuffer(m_Research.lastName, sizeof m_Research.lastName, ResearchItemNameId(last), nullptr);
    }
    return &m_Research;
}

// Rereads a record that a window already shows, after a change. Unlike GetObjectInfo it carries
// the ride preview and the last error over the refill.
ObjectInfoRecord* GameManager::RefillInfo(const ThingRecord& thing, ObjectInfoRecord* info)
{
    if (info == nullptr)
        return nullptr;
    // Both copies must be taken before FacadeThingInfo writes into the record; they are used only
    // if the refilled thing is a ride.
    const int32_t view = info->ride.previewView;
    const RideInfoPart ride = info->ride;
    // Reset first, so the record names no kind unless FacadeThingInfo sets one.
    info->kind = kThingNothing;
    FacadeThingInfo(thing, info, -1);
    // The window's own preview and last refusal stay with the record.
    if (info->kind == kThingRide) {
        // The view has to be back in place before the redraw, which works on this ride part.
        // Without it the window would lose track of the preview it opened.
        info->ride.previewView = view;
        info->ride.errorId = ride.errorId;
        std::memcpy(info->ride.errorText, ride.errorText, sizeof ride.errorText);
        RideInfoRedrawPreview(info->ride);
    }
    return info;
}

ObjectInfoRecord* GameManager::GetObjectInfo(const ThingRecord& thing, ObjectInfoRecord* info, int flags)
{
    if (info == nullptr)
        return nullptr;
    // A fresh fill that keeps nothing from before. Use it when a window opens; for a record whose
    // ride preview is already open, RefillInfo keeps the view.
    info->kind = kThingNothing;
    FacadeThingInfo(thing, info, flags);
    return info;
}

const ElementInfoRecord* GameManager::GetElementInfo(const ThingRecord& thing)
{
    // The record belongs to the facade and is reused, so a second element's data replaces the
    // first's.
    FacadeElementInfo(thing, &m_ElementInfo);
    return &m_ElementInfo;
}

int GameManager::GetVehicleTrainIndex(const ThingRecord& vehicle) { return FacadeVehicleTrainIndex(vehicle); }

const VehicleRiders* GameManager::GetVehicleRiders(const ThingRecord& vehicle)
{
    FacadeVehicleRiders(vehicle, &m_Riders);
    return &m_Riders;
}

ThingRecord GameManager::GetPickedVehicle(const PickResult* pick)
{
    // No pick gives an empty thing, not an error.
    return pick != nullptr ? FacadePickedVehicle(*pick) : ThingRecord{};
}

int GameManager::GetStationOfElement(const ThingRecord& element) { return FacadeStationOfElement(element); }

const ObjectCommandResult* GameManager::RunObjectCommand(const ThingRecord& thing, int flags)
{
    m_CommandResult = {};
    // Only bit 0 of the flags is passed on; the other bits have no effect here.
    const int32_t cost = FacadeThingCommand(thing, (flags & 1) != 0);
    // Failure is told by the special amount g_iMoneyNone, not by zero: a command that costs 0 is
    // reported as done with cost 0.
    if (cost == g_iMoneyNone) {
        m_CommandResult.status = kObjectCommandFailed;
        // The error code and text are fetched only on failure. Without a Tarnel interface they
        // stay cleared, and the status alone tells the caller.
        if (m_pTarnel != nullptr)
            m_pTarnel->GetLastCommandError(&m_CommandResult.errorCode, m_CommandResult.errorText,
                                           sizeof m_CommandResult.errorText, true);
        return &m_CommandResult;
    }
    m_CommandResult.status = kObjectCommandDone;
    m_CommandResult.cost = cost;
    // The position is fetched only after success; in a failed result x, y and z stay zero.
    if (m_pTarnel != nullptr)
        m_pTarnel->GetLastCommandPosition(&m_CommandResult.x, &m_CommandResult.y, &m_CommandResult.z);
    return &m_CommandResult;
}

void GameManager::FocusMainViewOnObject(const ThingRecord& thing, int value, int mode)
{
    FocusViewportOnObject(0, thing, value, mode);
}

void GameManager::FocusViewportOnObject(int index, const ThingRecord& thing, int /*value*/, int mode)
{
    int32_t x = 0, y = 0, z = 0;
    // Following is ended before the scroll, so the view is not tied to another thing while it
    // moves. This happens even if the thing has no position, in which case the view stays where it
    // is.
    FollowTarget(index, kThingRefNone, mode);
    if (FacadeThingPosition(thing, &x, &y, &z))
        ScrollViewportTo(index, x, y, z, mode);
}

ObjectInfoRecord* GameManager::RenameBanner(const ThingRecord& thing, const char* text)
{
    // Banner and sign changes share one pattern: apply the change, then reread the thing into
    // m_SharedInfo. The returned record shows what the core accepted, and the next such change to
    // any banner or sign overwrites it.
    FacadeBannerRename(thing, text);
    return RefillInfo(thing, &m_SharedInfo);
}

ObjectInfoRecord* GameManager::SetBannerNoEntry(const ThingRecord& thing, bool on)
{
    FacadeBannerSetNoEntry(thing, on);
    return RefillInfo(thing, &m_SharedInfo);
}

ObjectInfoRecord* GameManager::SetBannerColour(const ThingRecord& thing, uint8_t colour)
{
    FacadeBannerSetColour(thing, colour);
    return RefillInfo(thing, &m_SharedInfo);
}

ObjectInfoRecord* GameManager::SetBannerTextColour(const ThingRecord& thing, uint8_t colour)
{
    FacadeBannerSetTextColour(thing, colour);
    return RefillInfo(thing, &m_SharedInfo);
}

ObjectInfoRecord* GameManager::RenameSign(const ThingRecord& thing, const char* text)
{
    FacadeSignRename(thing, text);
    return RefillInfo(thing, &m_SharedInfo);
}

ObjectInfoRecord* GameManager::SetSignColour1(const ThingRecord& thing, uint8_t colour)
{
    FacadeSignSetColour1(thing, colour);
    return RefillInfo(thing, &m_SharedInfo);
}

ObjectInfoRecord* GameManager::SetSignColour2(const ThingRecord& thing, uint8_t colour)
{
    FacadeSignSetColour2(thing, colour);
    return RefillInfo(thing, &m_SharedInfo);
}

void GameManager::UpdateRidePreview(ObjectInfoRecord* info, int flags, float dt)
{
    // The ride part has meaning only for kThingRide, so other kinds and null are passed over.
    if (info != nullptr && info->kind == kThingRide)
        RideInfoUpdatePreview(&info->ride, flags, dt);
}

void GameManager::ReleaseObjectInfo(ObjectInfoRecord* info)
{
    if (info == nullptr)
        return;
    // The record leaves the open list before its view is closed, so the list no longer holds it by
    // then. A window must release its record before the memory goes.
    FacadeOpenInfoRemove(info);
    // Tab 0's view is closed by its own page.
    if (info->kind == kThingRide) {
        // Setting -1 afterwards keeps the record from naming a view that is already closed.
        RideInfoClosePreview(info->ride.previewView);
        info->ride.previewView = -1;
    }
}

const RideDetailsRecord* GameManager::GetRideInfoDetails(const ThingRecord& thing)
{
    // Anything but a ride returns the cleared record, never null. The index is cut to its low
    // byte, so rides run from 0 to 255.
    m_RideDetails = {};
    if (IsKind(thing, kThingRide))
        FacadeRideDetails(ThingRefIndex(thing.code) & 0xFF, &m_RideDetails);
    return &m_RideDetails;
}

ObjectInfoRecord* GameManager::ApplyRideInfoChange(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                   int32_t value)
{
    // The ride and person changes below all work this way: a thing of the wrong kind changes
    // nothing, yet the record is still reread, so the window shows the real state after a refused
    // change too. A null record skips the change and returns null.
    if (IsKind(thing, kThingRide) && info != nullptr)
        RideInfoApplySetting(ThingRefIndex(thing.code) & 0xFF, info, setting, value);
    return RefillInfo(thing, info);
}

ObjectInfoRecord* GameManager::ApplyRideInfoCommand(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                    int32_t value)
{
    if (IsKind(thing, kThingRide) && info != nullptr)
        RideInfoApplyCommand(ThingRefIndex(thing.code) & 0xFF, info, setting, value);
    return RefillInfo(thing, info);
}

ObjectInfoRecord* GameManager::RenameRide(const ThingRecord& thing, ObjectInfoRecord* info, int /*setting*/,
                                          const char* text)
{
    // The text goes on as it is, null included, whereas RenamePerson turns null into an empty text
    // first.
    if (IsKind(thing, kThingRide) && info != nullptr)
        RideInfoRename(ThingRefIndex(thing.code) & 0xFF, info, text);
    return RefillInfo(thing, info);
}

ObjectInfoRecord* GameManager::ApplyRideViewChange(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                   int32_t value)
{
    if (IsKind(thing, kThingRide) && info != nullptr)
        RideInfoApplyViewSetting(ThingRefIndex(thing.code) & 0xFF, info, setting, value);
    return RefillInfo(thing, info);
}

ObjectInfoRecord* GameManager::ApplyPersonInfoChange(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                     int32_t value)
{
    // The person functions get only the person part of the record; RefillInfo then rereads the
    // whole of it.
    if (IsKind(thing, kThingPerson) && info != nullptr)
        PersonInfoApplySetting(PersonIndex(thing), &info->person, setting, value);
    return RefillInfo(thing, info);
}

ObjectInfoRecord* GameManager::ApplyPersonInfoCommand(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                      int32_t value)
{
    if (IsKind(thing, kThingPerson) && info != nullptr)
        PersonInfoApplyCommand(PersonIndex(thing), &info->person, setting, value);
    return RefillInfo(thing, info);
}

ObjectInfoRecord* GameManager::RenamePerson(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                            const char* text)
{
    if (IsKind(thing, kThingPerson) && info != nullptr)
        PersonInfoRename(PersonIndex(thing), &info->person, setting, text != nullptr ? text : "");
    return RefillInfo(thing, info);
}

ObjectInfoRecord* GameManager::ApplyStaffInfoCommand(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                     int32_t value)
{
    // Staff are also things of kind kThingPerson, so this test lets guests through as well; the
    // kind of person is not checked here.
    if (IsKind(thing, kThingPerson) && info != nullptr)
        StaffInfoApplyCommand(PersonIndex(thing), &info->person, setting, value);
    return RefillInfo(thing, info);
}

// ---- Persons ----------------------------------------------------------------------------------

const PersonTrail* GameManager::BeginPersonTrail(int person)
{
    // Only the low 16 bits are kept. The number is stored first because RefreshPersonTrail reads
    // the person from m_Trail and takes no argument.
    m_Trail.person = static_cast<uint32_t>(person & 0xFFFF);
    PeepSelect(static_cast<uint16_t>(person));
    return RefreshPersonTrail();
}

namespace {
// The height of a tile a person walks over: its footpath, else its land.
int32_t TrailHeight(int32_t x, int32_t y)
{
    // The footpath is preferred, so a stop on a raised path is marked at the path's height and not
    // on the land beneath. A tile with neither gives 0.
    const MapElement* path =
        MapTileFind(x, y, [](const MapElement& e) { return e.GetType() == MapElementType::Footpath; });
    if (path != nullptr)
        return path->BaseZ();
    const MapElement* surface = MapGetSurfaceElement(x, y);
    return surface != nullptr ? surface->BaseZ() : 0;
}

// The core records the tiles a person stepped onto, newest last in a ring;
// the newest (at most 100) become the trail's stops, oldest first. A stop
// is a tile passed over: the core keeps no other events.
void FillTrailStops(const PeepTrailRecord* trail, PersonTrail* out)
{
    // Every slot starts as "no event", so slots beyond the recorded stops stay empty, and a null
    // trail yields an empty list.
    PersonTrailEntry entries[kPersonTrailEntries];
    for (PersonTrailEntry& entry : entries)
        entry = PersonTrailEntry{0, 0, 0, kTrailEventNone, {0, 0}, 0, 0};
    if (trail != nullptr) {
        // Positions are stored as x, y pairs, so the ring has half as many stops as the array has
        // numbers.
        constexpr int kRing = static_cast<int>(kPeepTrailPositions / 2);
        const int read = trail->readIndex;
        const int write = trail->writeIndex;
        // An index at or past the ring's length would lead outside the array, so such a trail is
        // shown as empty.
        if (read < kRing && write < kRing) {
            // Adding the ring's length keeps the remainder from going negative when the write
            // index has wrapped. In a ring of 10 with read 8 and write 3, (3 - 8 + 10) % 10 = 5
            // stops. Equal indices mean none.
            const int recorded = (write - read + kRing) % kRing;
            const int shown = std::min(recorded, kPersonTrailEntries);
            for (int i = 0; i < shown; ++i) {
                // The write index stands one past the newest stop. In the same ring with 5 shown,
                // i = 0 to 4 gives 8, 9, 0, 1, 2: oldest first, ending just before write. If there
                // are more stops than slots, the oldest are left out.
                const int at = (write - shown + i + kRing) % kRing;
                // Turns a tile number into the map position of the tile's middle: tile 5 gives 5 *
                // 32 + 16 = 176.
                const int32_t x = trail->positions[at * 2] * 32 + 16;
                const int32_t y = trail->positions[at * 2 + 1] * 32 + 16;
                entries[i] = PersonTrailEntry{x, y, TrailHeight(x, y), kTrailEventPassed, {0, 0}, 0, 0};
            }
        }
    }
    // Must come before the copy, which would make both sides equal. The flag covers only the time
    // since the last fill, so each refresh sets it anew.
    out->changed = std::memcmp(entries, out->entries, sizeof entries) != 0 ? 1 : 0;
    std::memcpy(out->entries, entries, sizeof entries);
    // The entries were already put in order above, so the oldest is at slot 0 and the reader need
    // not wrap.
    out->oldest = 0;
}
} // namespace

const PersonTrail* GameManager::RefreshPersonTrail()
{
    // The number is checked against the pool before it indexes the trails and before EntityGet, so
    // a trail without a valid person ends up with no stops and no position.
    const uint32_t person = m_Trail.person & 0xFFFF;
    m_Trail.pTrail = person < kEntityPoolSize ? &g_aPeepTrails[person] : nullptr;
    FillTrailStops(static_cast<const PeepTrailRecord*>(m_Trail.pTrail), &m_Trail);
    // Set first as the answer for a person who is gone; PersonPositionGet replaces it if the
    // entity exists.
    m_Trail.personX = kThingOffMap;
    m_Trail.personY = m_Trail.personZ = 0;
    if (const Entity* entity = person < kEntityPoolSize ? EntityGet(static_cast<uint16_t>(person)) : nullptr)
        PersonPositionGet(entity, &m_Trail.personX, &m_Trail.personY, &m_Trail.personZ);
    m_Trail.largeMarker = 0;
    return &m_Trail;
}

void GameManager::EndPersonTrail()
{
    m_Trail.person = kPersonTrailNone;
    m_Trail.pTrail = nullptr;
    // Empties the stops through the same path as a refresh, so the changed flag is set if any were
    // shown and the window can drop them.
    FillTrailStops(nullptr, &m_Trail);
    PeepSelect(kPersonTrailNone);
}

const char* GameManager::GetPersonTrailEventText(int /*person*/, int event, int parameter)
{
    // Only a passed tile has words of its own. Other events, or a call before the resource manager
    // exists, get a plain text with the numbers. Either way the text sits in m_Trail until the
    // next call.
    if (event == kTrailEventPassed && g_pHudResourceManager != nullptr)
        std::snprintf(m_Trail.eventText, sizeof m_Trail.eventText, "%s",
                      g_pHudResourceManager->GetMLTString("HUD_TRAIL_PASSED"));
    else
        std::snprintf(m_Trail.eventText, sizeof m_Trail.eventText, "Trail event type %d event param %d", event,
                      parameter);
    return m_Trail.eventText;
}

void GameManager::PickUpPerson(const ThingRecord& thing)
{
    if (IsKind(thing, kThingPerson))
        PersonPickUp(PersonIndex(thing));
}

void GameManager::CancelPersonPickUp() { PersonPickUpCancel(); }

void GameManager::DropPersonAtScreenPoint(float x, float y)
{
    // The surface is added only while view flag 0 is off: the mask is then 0x20 | 0x01 = 0x21,
    // otherwise 0x20.
    const uint32_t mask = kMaskDropGround | ((GetViewFlag(0)) ? 0 : kMaskDropSurface);
    const PickResult* pick = PickAtScreenPoint(0, x, y, mask);
    // A negative kind means that the point hit nothing; no drop is attempted then.
    if (pick->kind >= 0)
        PersonDropAt(pick->x, pick->y, pick->x, pick->y, pick->z, pick->kind);
}

const CarriedPersonStatus* GameManager::GetCarriedPersonStatus()
{
    PersonPickUpGetStatus(&m_CarriedPerson);
    return &m_CarriedPerson;
}

void GameManager::CancelPickUpOfPerson(const ThingRecord& thing)
{
    // Cancels only if this very person is being carried, so closing one person's window does not
    // put down another.
    if (IsKind(thing, kThingPerson) && PersonPickedUp() == PersonIndex(thing))
        PersonPickUpCancel();
}

void GameManager::BeginStaffPatrolTool(int staffIndex)
{
    // The patrol is begun before the tool is switched on, so the tool never runs without a chosen
    // person or type.
    StaffPatrolBegin(static_cast<uint16_t>(staffIndex));
    SetTool(kToolStaffPatrol, true);
}

void GameManager::BeginStaffPatrolToolForThing(const ThingRecord& thing)
{
    if (IsKind(thing, kThingPerson))
        BeginStaffPatrolTool(PersonIndex(thing));
}

void GameManager::BeginStaffTypePatrolView(int staffType)
{
    // A whole type is passed through the same parameter as a single person, offset by
    // kStaffPatrolDisplayType to tell them apart. The mask keeps the type within 0 to 3.
    StaffPatrolBegin(static_cast<uint16_t>(kStaffPatrolDisplayType + (staffType & 3)));
    SetTool(kToolStaffPatrol, true);
}

void GameManager::EndStaffAreaTool()
{
    // The flag goes first, so UpdateInputMode already runs with the tool off; the patrol ends
    // last, the reverse of the order in which the tool begins.
    m_abTools[kToolStaffPatrol] = false;
    UpdateInputMode(false);
    StaffPatrolEnd();
}

const StaffSearchRecord* GameManager::FindStaffAt(int a, int32_t x, int32_t y)
{
    const uint16_t staff = StaffFindAt(a, x, y);
    // Null means nobody was found, and the previous record is left alone.
    if (staff == 0xFFFF)
        return nullptr;
    m_StaffSearch = {};
    // Only the reference is filled here; position and record pointer stay cleared.
    // FindStaffAtPatrolPoint fills them too, in the same shared record.
    m_StaffSearch.thing.code = MakeThingRef(kThingPerson, staff);
    return &m_StaffSearch;
}

const MechanicSearchRecord* GameManager::FindMechanicForRide(const ThingRecord& ride)
{
    m_MechanicSearch = {};
    // A thing that is not a ride gets 0xFFFF, the same answer as a search without result, and
    // takes the failure branch below.
    const uint16_t mechanic = IsKind(ride, kThingRide) ? StaffFindMechanicForRide(ThingRefIndex(ride.code) & 0xFF)
                                                       : 0xFFFF;
    if (mechanic >= kEntityPoolSize) {
        // found stays 0 from the clearing above; callers must test it before using the mechanic.
        TextFormatToBuffer(m_MechanicSearch.errorText, sizeof m_MechanicSearch.errorText, g_uErrorMessageId, nullptr);
        return &m_MechanicSearch;
    }
    const Entity& e = g_aEntities[mechanic];
    // Settles the entity's step before its coordinates are copied, so the order of these lines
    // matters.
    EntityStepSettle(e);
    m_MechanicSearch.found = 1;
    m_MechanicSearch.mechanic.code = MakeThingRef(kThingPerson, mechanic);
    m_MechanicSearch.mechanic.x = e.x;
    m_MechanicSearch.mechanic.y = e.y;
    m_MechanicSearch.mechanic.z = e.z;
    m_MechanicSearch.mechanic.pRecord = &g_aEntities[mechanic];
    return &m_MechanicSearch;
}

void GameManager::ToggleStaffPatrolArea(int32_t x, int32_t y) { StaffPatrolToggle(x, y); }

void GameManager::SetOpenListWindow(int kind)
{
    // Kinds 1 and 2 are passed on; any other number, negative ones included, becomes 0.
    ListHighlightRequest(kind == 1 ? 1 : kind == 2 ? 2 : 0);
}

// ---- Staff list -------------------------------------------------------------------------------

const StaffList* GameManager::ResetStaffList()
{
    // The list is opened before a type is selected, and it starts with type 0.
    StaffListOpen();
    StaffListSelectType(0);
    return StaffListGetData();
}

// Hands out the list as it stands; the marks are cleared by ClearStaffListMarks.
const StaffList* GameManager::UnmarkStaffList() { return StaffListGetData(); }

const StaffList* GameManager::ClearStaffListMarks()
{
    StaffListClearMarks();
    return StaffListGetData();
}

const StaffList* GameManager::BuildStaffList(int staffKind)
{
    StaffListSelectType(staffKind >= 0 && staffKind < kStaffKinds ? staffKind : 0);
    return StaffListGetData();
}

const StaffList* GameManager::SetStaffUniformColour(int staffKind, uint8_t colour)
{
    StaffListSelectType(staffKind >= 0 && staffKind < kStaffKinds ? staffKind : 0);
    // Narrower than the test above: kind 3 selects its list but gets no colour, and a kind out of
    // range shows list 0 without recolouring it.
    if (staffKind >= 0 && staffKind <= 2)
        StaffListSetUniformColour(staffKind, colour);
    return StaffListGetData();
}

const StaffList* GameManager::HireStaff(int staffKind)
{
    StaffListHire(staffKind);
    return StaffListGetData();
}

const StaffList* GameManager::MarkStaffRows(int first, int count)
{
    // The row range goes straight to the core, unchecked here.
    StaffListFillView(first, count);
    return StaffListGetData();
}

const StaffList* GameManager::GetStaffList() { return StaffListGetData(); }

void GameManager::ReleaseStaffList() { StaffListClose(); }

// ---- Staff window and staff list lookups -------------------------------------------------------

const char* GameManager::GetGameText(int textId)
{
    // An id out of range therefore returns an empty text, not the previous one. The range is
    // tested before the cast, since 65537 would otherwise wrap to text 1.
    m_szText[0] = '\0';
    if (textId > 0 && textId <= 0xFFFF)
        TextFormatToBuffer(m_szText, sizeof m_szText, static_cast<uint16_t>(textId), nullptr);
    return m_szText;
}

const StaffSearchRecord* GameManager::FindStaffAtPatrolPoint(int staffType, int32_t x, int32_t y)
{
    const uint16_t staff = StaffFindAtPatrolPoint(staffType, x, y);
    // Any index outside the entity pool counts as not found, which also keeps the reads of
    // g_aEntities below within bounds.
    if (staff >= kEntityPoolSize)
        return nullptr;
    m_StaffSearch = {};
    m_StaffSearch.thing.code = MakeThingRef(kThingPerson, staff);
    m_StaffSearch.thing.x = g_aEntities[staff].x;
    m_StaffSearch.thing.y = g_aEntities[staff].y;
    m_StaffSearch.thing.z = g_aEntities[staff].z;
    m_StaffSearch.thing.pRecord = &g_aEntities[staff];
    return &m_StaffSearch;
}

int32_t GameManager::GetStaffWage(int staffType)
{
    // An unknown type costs 0 instead of reading past the wage table.
    return staffType >= 0 && staffType < static_cast<int>(kStaffTypeCount) ? static_cast<int32_t>(kStaffMonthlyWages[staffType])
                                                                  : 0;
}

// ---- Guest list -------------------------------------------------------------------------------

const GuestList* GameManager::OpenGuestList()
{
    // The guest list lives in the core, and the facade keeps no copy. Each call below changes it
    // and then fetches its data again, so use the returned pointer, not one kept from before.
    GuestListOpen();
    return GuestListGetData();
}

void GameManager::CloseGuestList() { GuestListClose(); }

const GuestList* GameManager::ResetGuestList()
{
    GuestListResetView();
    return GuestListGetData();
}

const GuestList* GameManager::UnmarkGuestList()
{
    GuestListSetHighlightOff(true);
    return GuestListGetData();
}

const GuestList* GameManager::RebuildGuestListGroups()
{
    GuestListRefresh(-1);
    return GuestListGetData();
}

const GuestList* GameManager::SetGuestListMode(int mode)
{
    GuestListSetSummaryKind(mode);
    return GuestListGetData();
}

const GuestList* GameManager::BuildGuestList(int tab)
{
    // Does the same as SetGuestListMode: the tab number is used directly as the summary kind, so
    // the two numberings must match.
    GuestListSetSummaryKind(tab);
    return GuestListGetData();
}

const GuestList* GameManager::BuildGuestListGroup(int kind, int row)
{
    // This filter, the thought filter and the group filter are separate core calls; none is
    // cleared here before another is set.
    GuestListFilterByRide(kind, row);
    return GuestListGetData();
}

const GuestList* GameManager::SelectGuestThought(int thought)
{
    GuestListFilterByThought(thought);
    return GuestListGetData();
}

const GuestList* GameManager::SelectGuestRow(int row)
{
    GuestListFilterByGroup(row);
    return GuestListGetData();
}

const GuestList* GameManager::MarkGuestRows(int first, int count)
{
    GuestListFillView(first, count);
    return GuestListGetData();
}

const GuestList* GameManager::GetGuestList() { return GuestListGetData(); }

const GuestList* GameManager::SetGuestListTab(int tab)
{
    // Sets only the shown tab. The summary kind is separate and is changed by BuildGuestList or
    // SetGuestListMode.
    GuestListSetShownTab(tab);
    return GuestListGetData();
}
