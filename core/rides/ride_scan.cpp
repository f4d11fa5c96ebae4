// The ratings scan: once per tick the scan walks a few rows of the map for
// the ride it is on, counting what lies on and around each of the ride's
// track pieces; when the map is done it rates the ride through its type's
// rating function, checks its settings against the type's limits and works
// out its value. Also the steps every rating function shares (the cut of
// excitement by intensity, the vehicle modifiers, the upkeep, the sheltered
// eighths) and the limits check.
//
// Rules that are our own: the scan counts each piece once, at its block 0,
// eight map rows per tick; a footpath's type is its byte 4; the one rating
// function that serves every rated type for now (GenericRating).
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/base/screen_mode.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/rides_internal.h"
#include "core/world/land.h"
#include "core/world/map.h"

RideRatingsScanCounters g_RideRatingsScanCounters;
uint8_t g_uShelteredEighths;
uint8_t g_uShelteredEighthsMeasured;

namespace {

// ---- Per-type upkeep and limits ------------------------------------------------------------

struct RideUpkeepRow {
    uint16_t base;
    uint16_t perLift;
    uint16_t lengthMultiplier;
    uint16_t perTrain;
    uint16_t perCar;
    uint16_t perStation;
    uint8_t highestOperationValue;
    bool airtime; // the type gets the airtime adjustment
};

constexpr uint16_t kUpkeepTrackType114 = 40;
constexpr uint16_t kUpkeepRunOf99 = 20;

constexpr RideUpkeepRow kRideUpkeepTable[kRideTypeTotal] = {
    { 41, 80, 20, 10, 3, 10,  27, true }, // 0
    { 40, 80, 20, 10, 3, 10,  27, true }, // 1
    { 40, 80, 20, 20, 3, 10,   0, true }, // 2
    { 40, 80, 20, 13, 3, 10,  27, true }, // 3
    { 40, 80, 20,  8, 3,  5,   0, true }, // 4
    { 60,  0, 20, 10, 3,  5,   0, false}, // 5
    { 65,  0, 20, 10, 3, 10,   0, false}, // 6
    { 40, 80, 20, 10, 3, 10,   0, true }, // 7
    { 50,  0,  0,  4, 0,  0,   0, false}, // 8
    { 40, 80, 20,  9, 3, 10,   0, true }, // 9
    { 40, 80, 20, 10, 3, 10,   0, true }, // 10
    { 70,  0, 20,  8, 3,  5,   0, false}, // 11
    { 50,  0, 20, 10, 0,  0,  40, false}, // 12
    { 40, 80, 20, 10, 3, 10,   0, true }, // 13
    { 50,  0, 20, 10, 0,  0,   0, false}, // 14
    { 40, 80, 20, 10, 3, 10,  27, true }, // 15
    { 40, 80, 20,  4, 3, 10,   0, true }, // 16
    { 40, 80, 20, 10, 3, 10,   0, true }, // 17
    { 60,  0, 20,  4, 3, 10,   4, false}, // 18
    { 40, 80, 20, 11, 3, 10,  12, true }, // 19
    { 50,  0,  0,  0, 0,  0,  16, false}, // 20
    { 50,  0,  0,  0, 0,  0,   5, false}, // 21
    { 50,  0, 20,  8, 0,  0,  10, false}, // 22
    { 80,  0, 20,  9, 0, 10,   0, true }, // 23
    { 82,  0, 20, 10, 0, 10,   0, true }, // 24
    { 50,  0,  0,  5, 0,  0, 180, false}, // 25
    { 50,  0,  0,  0, 0,  0,  25, false}, // 26
    { 50,  0,  0,  0, 0,  0,  15, false}, // 27
    { 50,  0,  0,  0, 0,  0,   0, false}, // 28
    { 50,  0,  0,  0, 0,  0,   0, false}, // 29
    { 50,  0,  0,  0, 0,  0,   0, false}, // 30
    { 50,  0,  0,  0, 0,  0,   0, false}, // 31
    { 50,  0,  0,  0, 0,  0,   0, false}, // 32
    { 50,  0,  0,  0, 0,  0,  25, false}, // 33
    { 50,  0,  0,  0, 0,  0,   0, false}, // 34
    { 50,  0,  0,  0, 0,  0,   0, false}, // 35
    { 50,  0,  0,  0, 0,  0,   4, false}, // 36
    { 50,  0,  0,  0, 0,  0,   3, false}, // 37
    { 50,  0,  0,  0, 0,  0,   0, false}, // 38
    { 50,  0,  0,  0, 0,  0,   0, false}, // 39
    { 50,  0,  0,  0, 0,  0,   0, false}, // 40
    { 50,  0,  0,  0, 0,  0,   0, false}, // 41
    { 80,  0, 20,  0, 0, 10,  30, true }, // 42
    { 50,  0, 20, 10, 0,  0,   0, false}, // 43
    { 44, 80, 20, 11, 3, 10,  27, true }, // 44
    { 40,  0,  0,  0, 0,  0,   0, false}, // 45
    { 50,  0,  0,  0, 0,  0,   6, false}, // 46
    { 50,  0,  0,  0, 0,  0,   0, false}, // 47
    { 45,  0,  0,  0, 0,  0,   8, false}, // 48
    { 50,  0,  0,  0, 0,  0,   0, false}, // 49
    { 80,  0, 20,  8, 3,  5,   0, true }, // 50
    { 43, 80, 20, 11, 3, 10,  27, true }, // 51
    { 40, 80, 20, 10, 3, 10,   0, true }, // 52
    { 39, 80, 20, 10, 3, 10,   0, true }, // 53
    { 40, 80, 20,  9, 3, 10,   0, true }, // 54
    { 75, 90, 20, 11, 3, 15,  27, true }, // 55
    { 75, 90, 20, 11, 3, 15,  27, false}, // 56
    { 49, 90, 20, 11, 3, 15,  27, true }, // 57
    { 49, 90, 20, 11, 3, 15,  27, false}, // 58
    { 39, 80, 20, 10, 3, 10,   0, true }, // 59
    { 70,  0, 20,  9, 0, 10,   0, true }, // 60
    { 70,  0, 20,  8, 3,  5,   0, false}, // 61
    { 49, 90, 20, 11, 3, 15,  27, true }, // 62
    { 70,  0, 20, 10, 3, 10,   0, false}, // 63
    { 49, 90, 20, 11, 3, 15,  27, false}, // 64
    { 39, 80, 20, 10, 3, 10,   0, true }, // 65
    { 47, 80, 20, 11, 3, 10,  27, true }, // 66
    { 30, 80, 20, 11, 3, 10,   0, false}, // 67
    { 10, 80, 20, 12, 3, 40,  27, true }, // 68
    { 50,  0, 20, 10, 0,  0,   0, false}, // 69
    { 90,  0,  0,  5, 0,  0, 180, false}, // 70
    { 30,  0,  0,  0, 0,  0,   0, false}, // 71
    { 47,  0, 20,  8, 3,  5,   0, false}, // 72
    { 40, 80, 20, 13, 3, 10,  27, true }, // 73
    { 60, 80, 20,  8, 3, 10,   0, true }, // 74
    { 90,  0, 20,  0, 0, 10,  50, true }, // 75
    { 40, 80, 20,  9, 3, 10,   0, true }, // 76
    { 50,  0,  0,  0, 0,  0,  15, false}, // 77
    { 50,  0,  0,  4, 0,  0,   0, false}, // 78
    { 50,  0, 20,  9, 0, 10,   0, false}, // 79
    { 50,  0,  0,  0, 0,  0,   0, false}, // 80
    { 50,  0,  0,  0, 0,  0,  20, false}, // 81
    { 50,  0,  0,  0, 0,  0,   0, false}, // 82
    { 50,  0,  0,  0, 0,  0,   0, false}, // 83
    { 50,  0,  0,  0, 0,  0,   0, false}, // 84
    { 40, 80, 20, 11, 3, 10,  27, true }, // 85
    {180, 80, 20, 11, 3, 10,  33, true }, // 86
    { 35, 80, 20,  8, 3, 10,   0, true }, // 87
    { 50, 80, 20, 10, 3, 10,   0, true }, // 88
    { 42, 80, 20,  9, 3, 10,   0, true }, // 89
    {180, 80, 20, 10, 3, 10,  31, true }, // 90
};

uint16_t UpkeepPerBrakePiece(int rideType) { return rideType == 65 ? 10 : 80; }

const RideUpkeepRow& UpkeepRow(int rideType)
{
    static constexpr RideUpkeepRow kNone = {};
    return rideType >= 0 && rideType < kRideTypeTotal ? kRideUpkeepTable[rideType] : kNone;
}

// ---- The scan ---------------------------------------------------------------------------

constexpr int kRowsPerTick = 8;
constexpr int kTilesPerSide = 256;

struct ScanState {
    int ride;    // the ride being scanned
    int row;     // the next map row (tile x)
    bool active;
    bool counting; // false while the ride lacks the entrance its scan needs
};
ScanState s_Scan = {0, 0, false, false};

// Tile offsets of the four straight directions.
constexpr int kStepX[4] = {-32, 0, 32, 0};
constexpr int kStepY[4] = {0, 32, 0, -32};

uint16_t& Count(int counter) { return g_RideRatingsScanCounters.counts[counter]; }

bool IsStationPiece(uint8_t trackType) { return trackType >= 1 && trackType <= 3; }

// How many of the two ways (a's top on b's base, b's top on a's base) lie
// within [low, high] height steps.
int GapsWithin(const MapElement& a, const MapElement& b, int low, int high)
{
    const int below = a.baseHeight - b.clearanceHeight;
    const int above = b.baseHeight - a.clearanceHeight;
    return (below >= low && below <= high) + (above >= low && above <= high);
}

template <typename Visit>
void ForEachElement(int32_t x, int32_t y, Visit visit)
{
    MapElement* element = MapGetFirstElement(x, y);
    if (element == nullptr)
        return;
    for (;; ++element) {
        if (element->baseHeight != kMapElementFreeSlot)
            visit(*element);
        if (element->IsLastOfTile())
            break;
    }
}

void CountWater(const MapElement& piece, const MapElement* surface)
{
    const int water = surface != nullptr ? SurfaceWaterLevel(*surface) * 16 : 0;
    if (water == 0)
        return;
    const int base = piece.BaseZ();
    Count(1) += base >= water;
    Count(2) += base == water;
    Count(3) += base == water + 16;
    Count(4) += base >= water + 128;
}

void CountOwnTile(const MapElement& piece, int32_t x, int32_t y)
{
    ForEachElement(x, y, [&](const MapElement& e) {
        if (&e == &piece)
            return;
        switch (e.GetType()) {
        case MapElementType::Footpath:
            if (e.data[0] < 16) {
                Count(6) += e.clearanceHeight <= piece.baseHeight;
                Count(7) += e.clearanceHeight == piece.baseHeight;
                Count(8) += e.baseHeight == piece.clearanceHeight;
            } else {
                Count(9) += e.clearanceHeight == piece.baseHeight;
                Count(10) += e.baseHeight == piece.clearanceHeight;
            }
            break;
        case MapElementType::Track:
            if (e.track.rideIndex == piece.track.rideIndex) {
                const bool station = IsStationPiece(e.track.trackType);
                Count(station ? 18 : 11) += GapsWithin(piece, e, 0, 0);
                Count(station ? 19 : 12) += GapsWithin(piece, e, 2, 10);
            } else {
                Count(13) += 1;
                Count(14) += GapsWithin(piece, e, 0, 0);
                Count(15) += GapsWithin(piece, e, 2, 10);
            }
            break;
        default:
            break;
        }
    });
}

void CountBeside(const MapElement& piece, int32_t x, int32_t y, const MapElement* ownSurface)
{
    const int direction = piece.GetDirection();
    const bool aboveOwnSurface = ownSurface == nullptr || piece.baseHeight >= ownSurface->baseHeight;
    for (int turn : {1, 3}) {
        const int side = (direction + turn) & 3;
        ForEachElement(x + kStepX[side], y + kStepY[side], [&](const MapElement& e) {
            switch (e.GetType()) {
            case MapElementType::SmallScenery:
            case MapElementType::LargeScenery:
                Count(16) += e.baseHeight < piece.clearanceHeight && e.clearanceHeight > piece.baseHeight;
                Count(17) += e.clearanceHeight <= piece.baseHeight;
                break;
            case MapElementType::Footpath:
                Count(24) += std::abs(e.baseHeight - piece.baseHeight) <= 2;
                break;
            case MapElementType::Track:
                Count(25) += e.track.rideIndex != piece.track.rideIndex && std::abs(e.baseHeight - piece.baseHeight) <= 2;
                break;
            case MapElementType::Surface:
                Count(26) += aboveOwnSurface && e.baseHeight + SurfaceSlopeRise(SurfaceSlope(e)) >= piece.clearanceHeight;
                break;
            default:
                break;
            }
        });
    }
}

// Track types 40 and 41: what crosses above them on their tile and the one ahead.
void CountCrossings(const MapElement& piece, int32_t x, int32_t y)
{
    const int direction = piece.GetDirection();
    for (int ahead = 0; ahead < 2; ++ahead) {
        ForEachElement(x + ahead * kStepX[direction], y + ahead * kStepY[direction], [&](const MapElement& e) {
            if (&e == &piece)
                return;
            const int rise = e.BaseZ() - piece.BaseZ();
            if (e.GetType() == MapElementType::Footpath) {
                Count(21) += rise >= 0 && rise <= 16;
                return;
            }
            if (e.GetType() != MapElementType::Track)
                return;
            const bool crossing = ((e.GetDirection() ^ direction) & 1) != 0;
            const bool sameKind = e.track.trackType == 40 || e.track.trackType == 41;
            Count(20) += crossing && rise >= 0 && rise <= 16;
            Count(22) += crossing && sameKind && rise >= 0 && rise <= 16;
            const int overTop = e.BaseZ() - piece.ClearanceZ();
            Count(23) += sameKind && (e.track.Sequence() == 3 || e.track.Sequence() == 6) && overTop >= 0 && overTop <= 10;
        });
    }
}

// A run of track type 99 starts where the tile behind holds no such piece at the same height.
bool StartsRunOf99(const MapElement& piece, int32_t x, int32_t y)
{
    const int back = piece.GetDirection() ^ 2;
    const MapElement* behind = MapTileFind(x + kStepX[back], y + kStepY[back], [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.trackType == 99 && e.baseHeight == piece.baseHeight;
    });
    return behind == nullptr;
}

void CountPiece(const MapElement& piece, int32_t x, int32_t y)
{
    Count(0) += 1;
    const MapElement* surface = MapGetSurfaceElement(x, y);
    CountWater(piece, surface);
    Count(5) += surface != nullptr && surface->baseHeight == piece.baseHeight;
    CountOwnTile(piece, x, y);
    CountBeside(piece, x, y, surface);
    const uint8_t trackType = piece.track.trackType;
    if (trackType == 40 || trackType == 41)
        CountCrossings(piece, x, y);
    if (trackType == 211 || trackType == 212)
        ++g_RideRatingsScanCounters.brakePieces;
    if (trackType == 99 && StartsRunOf99(piece, x, y))
        ++g_RideRatingsScanCounters.speedRuns;
}

void ScanRow(int row)
{
    const int32_t x = row * 32;
    for (int column = 0; column < kTilesPerSide; ++column) {
        const int32_t y = column * 32;
        ForEachElement(x, y, [&](const MapElement& e) {
            if (e.GetType() == MapElementType::Track && e.track.rideIndex == s_Scan.ride && e.track.Sequence() == 0 &&
                !e.IsPreview())
                CountPiece(e, x, y);
        });
    }
}

bool HasEntrance(const RideRecord& ride)
{
    if (!RideTypeNeedsEntrances(ride.type))
        return true;
    for (size_t s = 0; s < kRideStationCount; ++s)
        if (ride.stationStarts[s] != kRideTileNull && ride.stationEntrances[s] != kRideTileNull)
            return true;
    return false;
}

void BeginRide(int ride)
{
    std::memset(&g_RideRatingsScanCounters, 0, sizeof g_RideRatingsScanCounters);
    s_Scan = {ride, 0, true, HasEntrance(g_ParkState.park.rides[ride])};
}

// Rating, limits and value, in that order.
void FinishRide()
{
    s_Scan.active = false;
    RideRecord* ride = RideGet(s_Scan.ride);
    if (ride == nullptr)
        return;
    const RideRatingFunction rate = RideRatingsTable[ride->type];
    if (rate == nullptr)
        return;
    rate(*ride);
    RideCheckOperatingLimits(*ride);
    if (ride->excitement != 0xFFFF)
        ride->value = RideComputeValue(*ride);
}

// ---- The rating function every rated type uses for now ---------------------------------------

uint32_t Capped(uint32_t value, uint32_t cap) { return std::min(value, cap); }

void GenericRating(RideRecord& ride)
{
    const RideRatingsScanCounters& c = g_RideRatingsScanCounters;
    ride.lifecycleFlags |= kRideFlagTested | (1u << 3);
    const RideTypeLiftSpeeds& lift = RideTypeLiftSpeedsGet(ride.type);
    ride.unreliabilityFactor = static_cast<uint8_t>(2 * std::max(0, ride.liftHillSpeed - lift.lowest) + 10);
    uint32_t excitement = 0;
    uint32_t intensity = 0;
    uint32_t nausea = 0;
    if (RideTypeClass(ride.type) == kRideClassRide) {
        const uint32_t inversions = ride.inversions & 0x1F;
        const uint32_t drops = ride.drops & 0x3F;
        excitement = 120 + Capped(c.counts[0] * 4u, 240) + Capped(c.counts[16] * 6u, 120) + Capped(c.counts[1] * 8u, 80) +
                     Capped(c.counts[14] * 10u + c.counts[25] * 5u, 100) + inversions * 30 + drops * 10 +
                     ride.highestDropHeight * 2u;
        intensity = 80 + Capped(c.counts[0] * 2u, 160) + inversions * 40 + drops * 15 +
                    static_cast<uint16_t>(ride.maxPositiveVerticalG) / 4u;
        nausea = 40 + intensity / 3 + inversions * 20;
    }
    RatingsCutExcitementByIntensity(excitement, intensity);
    RatingsApplyVehicleModifiers(ride, excitement, intensity, nausea);
    ride.excitement = static_cast<uint16_t>(excitement);
    ride.intensity = static_cast<uint16_t>(intensity);
    ride.nausea = static_cast<uint16_t>(nausea);
    RideComputeUpkeep(ride);
    RideComputeShelteredEighths(ride);
    ride.inversions = static_cast<uint8_t>((ride.inversions & 0x1F) | g_uShelteredEighths << 5);
}

constexpr RideRatingFunction BuildEntry(int rideType)
{
    switch (rideType) {
    case 80: case 82: case 83: case 84: case 85: case 89:
        return nullptr;
    default:
        return GenericRating;
    }
}

template <size_t... I>
constexpr std::array<RideRatingFunction, sizeof...(I)> BuildTable(std::index_sequence<I...>)
{
    return {BuildEntry(static_cast<int>(I))...};
}

uint32_t SumStationLengths(const RideRecord& ride)
{
    uint32_t total = 0;
    for (uint32_t length : ride.stationLength)
        total += length;
    return total;
}

void Penalise(RideRecord& ride)
{
    ride.unreliabilityFactor = 255;
    ride.reliability >>= 3;
}

} // namespace

const std::array<RideRatingFunction, kRideTypeTotal> RideRatingsTable =
    BuildTable(std::make_index_sequence<kRideTypeTotal>{});

uint8_t RideTypeHighestOperationValue(int rideType)
{
    return UpkeepRow(rideType).highestOperationValue;
}

// ---- The scan -----------------------------------------------------------------------------------

void RideScanReset()
{
    s_Scan = {0, 0, false, false};
    std::memset(&g_RideRatingsScanCounters, 0, sizeof g_RideRatingsScanCounters);
}

void RideScanUpdate()
{
    if (g_bScreenMode == kScreenModeScenarioEditor)
        return;
    if (!s_Scan.active) {
        for (int tries = 0; tries < static_cast<int>(kRideCapacity); ++tries) {
            const int ride = (s_Scan.ride + tries) % static_cast<int>(kRideCapacity);
            if (RideExists(g_ParkState.park.rides[ride])) {
                BeginRide(ride);
                return;
            }
        }
        return;
    }
    if (RideGet(s_Scan.ride) == nullptr) {
        s_Scan.active = false;
        s_Scan.ride = (s_Scan.ride + 1) % static_cast<int>(kRideCapacity);
        return;
    }
    for (int i = 0; i < kRowsPerTick && s_Scan.row < kTilesPerSide; ++i, ++s_Scan.row)
        if (s_Scan.counting)
            ScanRow(s_Scan.row);
    if (s_Scan.row >= kTilesPerSide) {
        FinishRide();
        s_Scan.ride = (s_Scan.ride + 1) % static_cast<int>(kRideCapacity);
    }
}

void RideScanWhole(int ride)
{
    if (RideGet(ride) == nullptr)
        return;
    BeginRide(ride);
    if (s_Scan.counting)
        for (int row = 0; row < kTilesPerSide; ++row)
            ScanRow(row);
    FinishRide();
}

// ---- Steps every rating function shares -------------------------------------------------------

void RatingsCutExcitementByIntensity(uint32_t& excitement, uint32_t intensity)
{
    for (uint32_t limit : {1000u, 1100u, 1200u, 1320u, 1450u})
        if (intensity >= limit)
            excitement -= excitement / 4;
}

void RatingsApplyVehicleModifiers(const RideRecord& ride, uint32_t& excitement, uint32_t& intensity, uint32_t& nausea)
{
    const RideObjectData* object = RideObjectGet(ride.objectIndex);
    if (object != nullptr) {
        excitement += (excitement * object->excitementModifier) >> 7;
        intensity += (intensity * object->intensityModifier) >> 7;
        nausea += (nausea * object->nauseaModifier) >> 7;
    }
    if (!UpkeepRow(ride.type).airtime)
        return;
    const uint32_t airtime = ride.airTime;
    if ((RideObjectFlags(ride.objectIndex) & kRideObjectFlagLimitedAirtime) == 0) {
        nausea += airtime >> 4;
        excitement += std::min<uint32_t>(airtime >> 3, 25);
    } else if (airtime >= 96) {
        const uint32_t over = airtime - 96;
        nausea += over >> 4;
        // Stops at zero rather than wrapping.
        excitement -= std::min({over >> 3, 25u, excitement});
    }
}

void RideComputeUpkeep(RideRecord& ride)
{
    const RideUpkeepRow& row = UpkeepRow(ride.type);
    uint32_t upkeep = row.base + (ride.drops >> 6) * row.perLift + (((SumStationLengths(ride) >> 16) * row.lengthMultiplier) >> 10);
    if ((ride.lifecycleFlags & (1u << 5)) != 0)
        upkeep += kUpkeepTrackType114;
    upkeep += g_RideRatingsScanCounters.brakePieces * UpkeepPerBrakePiece(ride.type) +
              g_RideRatingsScanCounters.speedRuns * kUpkeepRunOf99;
    upkeep += ride.trainCount * row.perTrain + ride.carsPerTrain * row.perCar + ride.stationCount * row.perStation;
    switch (ride.operatingMode) {
    case 2: upkeep += 30; break;
    case 3: upkeep += 160; break;
    case 23: upkeep += 320; break;
    case 35: case 36: upkeep += 220; break;
    default: break;
    }
    ride.upkeep = static_cast<uint16_t>((upkeep * 5) >> 3);
    ride.refreshFlags |= 0x02;
}

void RideComputeShelteredEighths(const RideRecord& ride)
{
    const uint32_t eighth = SumStationLengths(ride) >> 3;
    uint8_t measured = 0;
    for (uint32_t k = 1; k <= 7 && ride.shelteredLength >= k * eighth; ++k)
        measured = static_cast<uint8_t>(k);
    g_uShelteredEighthsMeasured = measured;
    g_uShelteredEighths = (RideObjectFlags(ride.objectIndex) & kRideObjectFlagCovered) != 0 ? 7 : measured;
}

void RideCheckOperatingLimits(RideRecord& ride)
{
    const int index = static_cast<int>(&ride - g_ParkState.park.rides);
    const uint8_t mode = ride.operatingMode;
    const bool optionLimited = mode == 3 || mode == 6 || mode == 23 || mode == 35 || mode == 36;
    if (optionLimited && ride.operationOption > RideTypeHighestOperationValue(ride.type))
        return Penalise(ride);
    RideUpdateMaxTrains(index);
    if (ride.trainCount > ride.maxTrains)
        return Penalise(ride);
    if (ride.liftHillSpeed > RideTypeLiftSpeedsGet(ride.type).highest)
        return Penalise(ride);
    const uint8_t* list = RideTypeObjectList(ride.type);
    bool listed = *list == kRideObjectNone && ride.objectIndex == kRideObjectNone;
    for (; *list != kRideObjectNone; ++list)
        listed = listed || *list == ride.objectIndex;
    if (!listed)
        Penalise(ride);
}
