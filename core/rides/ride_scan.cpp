// The ratings scan: once per tick the scan walks a few rows of the map for
// the ride it is on, counting what lies on and around each of the ride's
// track pieces; when the map is done it rates the ride through its type's
// rating function (ride_ratings.cpp), checks its settings against the type's
// limits and works out its value.
//
// Rules that are our own: the scan counts each piece once, at its block 0,
// eight map rows per tick; a footpath's type is its byte 4; the scan's
// progress and counters are saved with the park (RideScanState).
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/base/screen_mode.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/rides_internal.h"
#include "core/rides/track_tables.h"
#include "core/world/land.h"
#include "core/world/map.h"

namespace {

// ---- The scan ---------------------------------------------------------------------------

constexpr int kRowsPerTick = 8;
constexpr int kTilesPerSide = 256;

RideScanState& Scan() { return g_ParkState.park.rideScan; }
bool Has(uint8_t flag) { return (Scan().flags & flag) != 0; }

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

// A run of pieces of one track type starts where the tile behind holds no
// such piece at the same height.
bool StartsRun(const MapElement& piece, int32_t x, int32_t y)
{
    const int back = piece.GetDirection() ^ 2;
    const MapElement* behind = MapTileFind(x + kStepX[back], y + kStepY[back], [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.trackType == piece.track.trackType
            && e.baseHeight == piece.baseHeight;
    });
    return behind == nullptr;
}

// Apart from the scan's loop, which it would crowd: few elements are pieces.
[[gnu::noinline]] void CountPiece(const MapElement& piece, int32_t x, int32_t y)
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
    // Where track type 100 is a speed piece its runs count with the double track
    // pieces 211 and 212 towards the upkeep.
    const RideRecord* ride = RideGet(Scan().ride);
    const bool speedPiece100 = trackType == 100 && ride != nullptr
                            && (RideTypeInfoOf(ride->type).flagByte & kRideTypeInfoSpeedPiece) != 0;
    if (trackType == 211 || trackType == 212 || (speedPiece100 && StartsRun(piece, x, y)))
        ++g_RideRatingsScanCounters.specialPieces;
    if (trackType == 99 && StartsRun(piece, x, y))
        ++g_RideRatingsScanCounters.speedRuns;
}

// Only the map's own tiles can hold track: a smaller map's rows and columns
// past its size are passed over (the scan still takes its rows' ticks).
int ScannedTiles()
{
    return g_uMapSize > 0 && g_uMapSize < kTilesPerSide ? g_uMapSize : kTilesPerSide;
}

// The 8 bytes of an element as one word, for tests of several bytes at once.
uint64_t ElementWord(const MapElement& element)
{
    uint64_t word = 0;
    std::memcpy(&word, &element, sizeof word);
    return word;
}

// The rows [first, end) (tile x) of the map, read in the order the tile table
// and a tidy store hold the tiles, x fastest: one column's tiles of all the
// rows, then the next column's. A piece's counts are sums and nothing counted
// is read back while a tick's rows are scanned, so the order of the pieces
// does not change them.
void ScanRows(int first, int end)
{
    const int tiles = ScannedTiles();
    end = std::min(end, tiles);
    // A counted piece: a track element of the ride at block 0, not a ghost;
    // its bytes 0 (type), 1 (ghost flag), 5 (block) and 7 (ride) are tested
    // together, the one test most elements of the map get.
    MapElement mask{};
    mask.typeAndDirection = 0x3C;
    mask.flags = kMapElementFlagPreview;
    mask.track.sequence = 0x0F;
    mask.track.rideIndex = 0xFF;
    MapElement piece{};
    piece.SetType(MapElementType::Track);
    piece.track.rideIndex = Scan().ride;
    const uint64_t maskWord = ElementWord(mask);
    const uint64_t pieceWord = ElementWord(piece);
    for (int column = 0; column < tiles && first < end; ++column) {
        MapElement* const* tile = &g_apMapTiles[column * kTilesPerSide + first];
        for (int row = first; row < end; ++row, ++tile) {
            MapElement* element = *tile;
            if (element == nullptr)
                continue;
            for (;; ++element) {
                if ((ElementWord(*element) & maskWord) == pieceWord && element->baseHeight != kMapElementFreeSlot)
                    CountPiece(*element, row * 32, column * 32);
                if (element->IsLastOfTile())
                    break;
            }
        }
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
    RideScanState& scan = Scan();
    std::memset(&scan.counters, 0, sizeof scan.counters);
    scan.ride = static_cast<uint8_t>(ride);
    scan.row = 0;
    scan.flags = static_cast<uint8_t>(kRideScanActive | (HasEntrance(g_ParkState.park.rides[ride]) ? kRideScanCounting : 0));
}

// Rating, limits and value, in that order.
void FinishRide()
{
    Scan().flags &= static_cast<uint8_t>(~kRideScanActive);
    RideRecord* ride = RideGet(Scan().ride);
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

} // namespace

// ---- The scan -----------------------------------------------------------------------------------

void RideScanReset()
{
    std::memset(&Scan(), 0, sizeof(RideScanState));
}

void RideScanUpdate()
{
    if (g_bScreenMode == kScreenModeScenarioEditor)
        return;
    RideScanState& scan = Scan();
    if (scan.ride >= kRideCapacity)
        scan.ride = 0; // a damaged park's
    const int current = scan.ride;
    if (!Has(kRideScanActive)) {
        for (int tries = 0; tries < static_cast<int>(kRideCapacity); ++tries) {
            const int ride = (current + tries) % static_cast<int>(kRideCapacity);
            if (RideExists(g_ParkState.park.rides[ride])) {
                BeginRide(ride);
                return;
            }
        }
        return;
    }
    if (RideGet(current) == nullptr) {
        scan.flags &= static_cast<uint8_t>(~kRideScanActive);
        scan.ride = static_cast<uint8_t>((current + 1) % static_cast<int>(kRideCapacity));
        return;
    }
    if (scan.row < kTilesPerSide) {
        const int end = std::min(scan.row + kRowsPerTick, kTilesPerSide);
        if (Has(kRideScanCounting))
            ScanRows(scan.row, end);
        scan.row = static_cast<uint16_t>(end);
    }
    if (scan.row >= kTilesPerSide) {
        FinishRide();
        scan.ride = static_cast<uint8_t>((current + 1) % static_cast<int>(kRideCapacity));
    }
}

void RideScanWhole(int ride)
{
    if (RideGet(ride) == nullptr)
        return;
    BeginRide(ride);
    if (Has(kRideScanCounting))
        ScanRows(0, kTilesPerSide);
    FinishRide();
}
