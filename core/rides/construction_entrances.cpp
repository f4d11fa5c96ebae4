// Placing a ride's entrances and exits during construction: the spot beside
// a station for a touch, the ghost there, the real placement and the move on
// to the next station that still lacks one.
#include <algorithm>

#include "core/base/game_command.h"
#include "core/base/sound_glue.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_construction.h"
#include "core/rides/track_tables.h"
#include "core/view/view_state.h"
#include "core/world/map.h"
#include "core/world/picking.h"

namespace {

// Stored in g_uErrorTitleId before each run of command 12, so that the title is in place if the
// command fails.
constexpr uint16_t kTitleCannotBuild = 927;
constexpr int kSoundPlaced = 6;

// Type 101 is not counted here, so StationPieceAt doesn't find it; BlockOpensTowards tests for it
// by itself.
bool IsStationPiece(int trackType) { return (trackType >= 1 && trackType <= 3) || trackType == 66; }

// A packed tile holds x in the low byte and y in the high byte, in tiles of 32 units: 0x0503 gives
// x 96 and y 160. There is no null test here, so callers compare with kRideTileNull first.
int32_t TileX(uint16_t packed) { return (packed & 0xFF) * 32; }
int32_t TileY(uint16_t packed) { return (packed >> 8) * 32; }

// Ride, height and station index must all match, so a piece of a neighbouring station or on
// another level counts as no piece. That is what ends the walk in StationSideOf.
const MapElement* StationPieceAt(int32_t x, int32_t y, int ride, int station, int baseHeight)
{
    return MapTileFind(x, y, [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.rideIndex == ride && e.baseHeight == baseHeight
            && IsStationPiece(e.track.trackType) && e.track.StationIndex() == station;
    });
}

// One-tile stations (flat rides, mazes): does the tile (tx, ty) lie beside a
// block of the ride at the station's height that opens towards it, in
// direction d (the way from the tile to the block)?
bool BlockOpensTowards(const RideRecord& ride, int rideIndex, int station, int32_t tx, int32_t ty, int d)
{
    const int base = ride.stationHeights[station];
    const int32_t nx = tx + kMapDirectionStepX[d];
    const int32_t ny = ty + kMapDirectionStepY[d];
    return MapTileFind(nx, ny, [&](const MapElement& e) {
        if (e.GetType() != MapElementType::Track || e.track.rideIndex != rideIndex || e.baseHeight != base)
            return false;
        // Type 101 is open on all four sides, so neither its direction nor its sequence is looked
        // at.
        if (e.track.trackType == 101)
            return true;
        const uint8_t sides = TrackSequenceFlagsOf(ride.type, e.track.trackType, e.track.Sequence());
        // The side flags are relative to the piece, so the way from the block back to the tile (d
        // ^ 2) is turned by the piece's own direction. With d = 1 and a piece of direction 2 that
        // is 3 - 2 = 1, so bit 1 decides. The & 3 also wraps negative differences: 0 - 3 becomes
        // 1.
        const int facing = ((d ^ 2) - e.GetDirection()) & 3;
        return ((sides >> facing) & 1) != 0;
    }) != nullptr;
}

// Other rides: the side of the station's rectangle grown by one tile on which
// the tile (tx, ty) lies (0 low x, 1 high y, 2 high x, 3 low y), or -1 for a
// corner, a side parallel to the station, or a tile elsewhere.
int StationSideOf(const RideRecord& ride, int rideIndex, int station, int32_t tx, int32_t ty)
{
    const int base = ride.stationHeights[station];
    const int32_t sx = TileX(ride.stationStarts[station]);
    const int32_t sy = TileY(ride.stationStarts[station]);
    const MapElement* start = StationPieceAt(sx, sy, rideIndex, station, base);
    // The rectangle grows from this piece, so without a station piece at the recorded start and
    // height no side can be told.
    if (start == nullptr)
        return -1;
    const int stationDirection = start->GetDirection();
    int32_t minX = sx, maxX = sx, minY = sy, maxY = sy;
    int32_t x = sx;
    int32_t y = sy;
    // Walks one way only, against the station's direction, and widens the rectangle with each
    // piece until the first gap. Pieces on the other side of the start are not looked at. The
    // count bounds the walk.
    for (int i = 0; i < 255; ++i) {
        x -= kMapDirectionStepX[stationDirection];
        y -= kMapDirectionStepY[stationDirection];
        if (StationPieceAt(x, y, rideIndex, station, base) == nullptr)
            break;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // For a station from x 64 to 128 at y 96, the tile (32, 96) gives side 0 and (96, 128) gives
    // side 1. The corner (32, 128) fits neither range and a tile inside the rectangle matches no
    // edge, so both stay at -1.
    int side = -1;
    if (ty >= minY && ty <= maxY) {
        if (tx == minX - 32)
            side = 0;
        else if (tx == maxX + 32)
            side = 2;
    } else if (tx >= minX && tx <= maxX) {
        if (ty == maxY + 32)
            side = 1;
        else if (ty == minY - 32)
            side = 3;
    }
    // Sides whose parity equals that of the station's direction are its ends: a station of
    // direction 1 accepts sides 0 and 2 alone.
    if (side < 0 || (side & 1) == (stationDirection & 1))
        return -1;
    return side;
}

bool FindBesideBlock(const RideRecord& ride, int station)
{
    TrackConstructionState& c = g_TrackConstruction;
    // Clearing the low five bits rounds down to the tile's corner, as the map search and the
    // comparisons with the rectangle need: 75 becomes 64.
    const int32_t tx = c.touchX & ~31;
    const int32_t ty = c.touchY & ~31;
    // The search starts at the current construction direction, so that one wins when the tile lies
    // beside several fitting blocks. The spot fields are written only on a match.
    for (int i = 0; i < 4; ++i) {
        const int d = (c.direction + i) & 3;
        if (BlockOpensTowards(ride, c.ride, station, tx, ty, d)) {
            c.spotX = tx;
            c.spotY = ty;
            c.spotHeight = ride.stationHeights[station];
            // d leads from the tile to the block, but spotDirection leads from the station
            // outwards, hence the flip. Users of the spot flip it back: d = 1 is stored as 3 and
            // reaches the command as 1 again.
            c.spotDirection = static_cast<uint8_t>(d ^ 2);
            return true;
        }
    }
    return false;
}

bool FindBesideStation(const RideRecord& ride, int station)
{
    TrackConstructionState& c = g_TrackConstruction;
    const int32_t tx = c.touchX & ~31;
    const int32_t ty = c.touchY & ~31;
    const int side = StationSideOf(ride, c.ride, station, tx, ty);
    if (side < 0)
        return false;
    c.spotX = tx;
    c.spotY = ty;
    c.spotHeight = ride.stationHeights[station];
    // The side already points away from the station, so it is stored unflipped and means the same
    // as what FindBesideBlock stores.
    c.spotDirection = static_cast<uint8_t>(side);
    return true;
}

// Begin runs this after the refresh, because both refreshes clear the selected controls and the
// maze one doesn't set the entrance or exit mode again.
void SelectedControl(ConstructionStatus* status)
{
    if (status == nullptr)
        return;
    const bool exit = g_TrackConstruction.entranceIsExit != 0;
    status->selected[kControlEntrance] = !exit;
    status->selected[kControlExit] = exit;
    status->entranceMode = !exit;
    status->exitMode = exit;
}

void Begin(bool exit, bool resetPrice)
{
    TrackConstructionState& c = g_TrackConstruction;
    // Each start goes back to station 0. A caller that wants another station has to set it after
    // this returns, as TrackConstructionPlaceEntrance does.
    c.entranceStation = 0;
    c.entranceIsExit = exit ? 1 : 0;
    c.spotDirection = 255;
    TrackConstructionStopBlink();
    TrackConstructionSetState(kConstructionEntrance, resetPrice);
    const RideRecord* ride = RideGet(c.ride);
    if (ride != nullptr && ride->type == 20)
        TrackConstructionRefreshMaze();
    else
        TrackConstructionRefreshStatus();
    SelectedControl(TrackConstructionStatusRecord());
}

void SetBuildEnabled(bool on)
{
    ConstructionStatus* status = TrackConstructionStatusRecord();
    if (status != nullptr)
        status->enabled[kControlBuild] = on ? 1 : 0;
}

} // namespace

// Checks a given tile without reading or changing the construction state. The direction leads from
// the tile to the station, the opposite of spotDirection: a tile on side 3 passes only with
// direction 1.
bool RideEntranceFacesStation(int ride, int station, int32_t x, int32_t y, int direction)
{
    const RideRecord* record = RideGet(ride);
    if (record == nullptr || station < 0 || station >= static_cast<int>(kRideStationCount)
        || record->stationStarts[station] == kRideTileNull || direction < 0 || direction > 3)
        return false;
    const int32_t tx = x & ~31;
    const int32_t ty = y & ~31;
    if (RideTypeFlagsOf(record->type) & kRideTypeOneTileStations)
        return BlockOpensTowards(*record, ride, station, tx, ty, direction);
    const int side = StationSideOf(*record, ride, station, tx, ty);
    return side >= 0 && (side ^ 2) == direction;
}

void TrackConstructionBeginEntrance(bool resetPrice) { Begin(false, resetPrice); }

void TrackConstructionBeginExit(bool resetPrice) { Begin(true, resetPrice); }

void TrackConstructionNoteStation(const MapElement* element)
{
    // A null element, another ride's track or a piece that isn't a station leaves the chosen
    // station as it was.
    TrackConstructionState& c = g_TrackConstruction;
    if (element == nullptr || element->GetType() != MapElementType::Track || element->track.rideIndex != c.ride
        || !IsStationPiece(element->track.trackType))
        return;
    c.entranceStation = element->track.StationIndex();
}

int32_t TrackConstructionGetStationHeight()
{
    const TrackConstructionState& c = g_TrackConstruction;
    const RideRecord* ride = RideGet(c.ride);
    if (ride == nullptr || c.entranceStation >= kRideStationCount)
        return 0;
    // Station heights are stored in steps of 8 units, so a stored 14 gives 112. A missing ride or
    // a station number out of range gives 0.
    return ride->stationHeights[c.entranceStation] * 8;
}

bool TrackConstructionFindEntranceSpot()
{
    TrackConstructionState& c = g_TrackConstruction;
    // 255 stands for no spot and is set before any test, so each failing path leaves it behind.
    // The other spot fields may still hold an earlier spot, so go by the result or by
    // spotDirection.
    c.spotDirection = 255;
    const RideRecord* ride = RideGet(c.ride);
    if (ride == nullptr || c.entranceStation >= kRideStationCount
        || ride->stationStarts[c.entranceStation] == kRideTileNull)
        return false;
    if (RideTypeFlagsOf(ride->type) & kRideTypeOneTileStations)
        return FindBesideBlock(*ride, c.entranceStation);
    return FindBesideStation(*ride, c.entranceStation);
}

void TrackConstructionMoveEntrance(int32_t x, int32_t y, int32_t)
{
    TrackConstructionState& c = g_TrackConstruction;
    ConstructionStatus* status = TrackConstructionStatusRecord();
    // Invalidated here while the old selection is still set, and again below once the new one is
    // in place, so that both areas are redrawn.
    MapSelectionInvalidate();
    MapSelectionFlags = static_cast<uint16_t>(MapSelectionFlags & ~(kMapSelectionRectangle | kMapSelectionArrow));
    c.touchX = x;
    c.touchY = y;
    // Off the station the selection stays hidden, the old message is cleared, building is switched
    // off and any earlier ghost is taken away.
    if (!TrackConstructionFindEntranceSpot()) {
        if (status != nullptr) {
            status->statusCode = kConstructionStatusReady;
            status->message[0] = '\0';
        }
        SetBuildEnabled(false);
        TrackConstructionRemoveGhost();
        return;
    }
    g_ToolSelection = {c.spotX, c.spotX, c.spotY, c.spotY, kMapSelectionKindTile};
    ConstructionArrow.x = static_cast<int16_t>(c.spotX);
    ConstructionArrow.y = static_cast<int16_t>(c.spotY);
    ConstructionArrow.z = static_cast<int16_t>(c.spotHeight * 8);
    ConstructionArrow.direction = static_cast<uint8_t>(c.spotDirection ^ 2);
    MapSelectionFlags = static_cast<uint16_t>(MapSelectionFlags | kMapSelectionRectangle | kMapSelectionArrow);
    MapSelectionInvalidate();
    // The old ghost goes before the new one is tried and before the fields recording its place are
    // overwritten.
    TrackConstructionRemoveGhost();
    g_uErrorTitleId = kTitleCannotBuild;
    int32_t cost = 0;
    {
        const RideRecordKeeper keep(c.ride);
        // Takes the same arguments as the real placement below except for the flags, 0x61 here and
        // 1 there. The keeper's block ends before the result is examined.
        cost = GameCommandExecute(12, c.spotX, c.spotY, 0x61, c.spotDirection ^ 2, c.ride, c.entranceIsExit,
                                  c.entranceStation);
    }
    // On failure the rectangle and arrow stay on the map, but no ghost is recorded and its price
    // is left alone.
    if (cost == g_iMoneyFail) {
        TrackConstructionReportFailure();
        SetBuildEnabled(false);
        return;
    }
    // Recorded only after success, with the height in map units and the direction as the command
    // received it, not as spotDirection holds it.
    c.entranceGhostX = c.spotX;
    c.entranceGhostY = c.spotY;
    c.entranceGhostZ = c.spotHeight * 8;
    c.entranceGhostDirection = static_cast<uint8_t>(c.spotDirection ^ 2);
    c.entranceGhostStation = c.entranceStation;
    c.blinkFlags |= kBlinkEntranceGhost;
    c.ghostPrice = cost;
    TrackConstructionReportReady();
    if (status != nullptr)
        status->ghostPrice = cost;
    SetBuildEnabled(true);
}

void TrackConstructionPlaceEntrance()
{
    TrackConstructionState& c = g_TrackConstruction;
    ConstructionStatus* status = TrackConstructionStatusRecord();
    TrackConstructionRemoveGhost();
    // The spot is worked out afresh from the last touch, since the station or ride may have
    // changed since the ghost was shown. Without a spot nothing is reported.
    if (!TrackConstructionFindEntranceSpot())
        return;
    g_uErrorTitleId = kTitleCannotBuild;
    const int32_t cost = GameCommandExecute(12, c.spotX, c.spotY, 1, c.spotDirection ^ 2, c.ride, c.entranceIsExit,
                                            c.entranceStation);
    if (cost == g_iMoneyFail) {
        TrackConstructionReportFailure();
        return;
    }
    AudioPlayEffectAt(kSoundPlaced, c.spotX + 16, c.spotY + 16, c.spotHeight * 8);
    const RideRecord* ride = RideGet(c.ride);
    if (ride != nullptr && RideCheckEntrancesAndExits(c.ride) == 0) {
        for (size_t i = 0; i < kRideStationCount; ++i) {
            // The search begins at the station just served and wraps round, so its missing partner
            // comes first. With four stations, starting from 2 gives the order 2, 3, 0, 1.
            const int station = static_cast<int>((c.entranceStation + i) % kRideStationCount);
            if (ride->stationStarts[station] == kRideTileNull)
                continue;
            const bool noEntrance = ride->stationEntrances[station] == kRideTileNull;
            const bool noExit = ride->stationExits[station] == kRideTileNull;
            if (!noEntrance && !noExit)
                continue;
            // A station lacking both gets its entrance first; placing that leads back here and on
            // to its exit.
            if (noEntrance)
                TrackConstructionBeginEntrance(false);
            else
                TrackConstructionBeginExit(false);
            // Must follow the Begin call, which sets the station to 0.
            c.entranceStation = static_cast<uint8_t>(station);
            break;
        }
        // Reported after the switch to the next entrance or exit, whose refresh would otherwise
        // run on top of this report.
        TrackConstructionReportCost(kConstructionStatusReady, cost);
        return;
    }
    TrackConstructionReportCost(kConstructionStatusReady, cost);
    // A flat ride is flagged as complete and skips the refresh, having no further track to lay;
    // other rides go on with a full refresh.
    if (ride != nullptr && (RideTypeFlagsOf(ride->type) & kRideTypeFlatRide)) {
        if (status != nullptr)
            status->complete = 1;
        return;
    }
    TrackConstructionRefresh(true);
}
