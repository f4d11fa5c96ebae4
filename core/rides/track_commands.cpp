// The track place and remove commands (3 and 4), the station table kept in
// step with the station pieces, and the track repairs after a load.
//
//   shared helpers | stations | place | remove | load repairs
#include "core/rides/track_commands.h"

#include <cstring>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/draw_seam.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/world/clearance.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"

// Builds and removes track pieces block by block, with the same loop serving the query pass, which
// checks and prices, and the apply pass, which also writes. Station pieces go through a four-slot
// table on the ride: a change frees the slots it touches, adds the new runs, relabels their pieces
// and then renumbers the station index kept in the elements. Scenery in the way is handled by a
// clearance callback that shares the s_ variables with its caller. After a load, pieces in earlier
// shapes are converted first, and then tiles of incomplete pieces are dropped.
bool g_bTrackBuildingDesignPreview = false;
// This and the next flag are cleared when the place command reaches its blocks and raised by any
// block that qualifies, in query passes too. They describe the last placement that got past the
// early checks.
bool g_bTrackPlacedOffGround = false;
bool g_bTrackPlacedUnderground = false;

namespace {


// Bits of the ride's flag word.
constexpr uint32_t kRideHasPhotoSection = 1u << 5;  // a piece of track type 114
constexpr uint32_t kRideReducedRefund = 1u << 12;   // removal refunds 7 tenths
// Stops the placing of track type 1 on the ride.
constexpr uint32_t kRideStationsFixed = 1u << 15;
constexpr uint32_t kRideHasCableLift = 1u << 16;    // a piece of track type 123
constexpr uint8_t kRefreshOperatingMode = 0x10;

// Station length in tiles. It also bounds the walk that renumbers a station's pieces.
constexpr int kStationMaxLength = 12;

RideRecord& Ride(int ride)
{
    return g_ParkState.park.rides[ride];
}

// Track types that count towards the ride's special pieces when they carry a chain lift. Placing
// and removing both ask here, so that the counter goes down for the same pieces it went up for.
// RideRecountSpecialPieces spells out the same four types.
bool IsChainSpecial(int trackType)
{
    return trackType == 9 || trackType == 63 || trackType == 147 || trackType == 155;
}

// Whether a block brake (track type 216) of the ride stands anywhere on the
// map, ghosts of a placement aside.
bool RideHasBlockBrake(int ride)
{
    // Looks at the whole map, so the caller asks only after a block brake was removed and the
    // counter is still above zero.
    for (int ty = 0; ty < kMapTilesPerSide; ++ty)
        for (int tx = 0; tx < kMapTilesPerSide; ++tx)
            if (MapTileFind(tx * kMapTileUnits, ty * kMapTileUnits, [ride](const MapElement& e) {
                    return e.GetType() == MapElementType::Track && e.track.rideIndex == ride
                        && e.track.trackType == 216 && (e.flags & kMapElementFlagPreview) == 0;
                }) != nullptr)
                return true;
    return false;
}

bool IsStationPiece(const MapElement& e, int ride, int baseHeight, int direction)
{
    const int t = e.track.trackType;
    // Ride, height and direction together decide what belongs to one station run. Types 1, 2 and 3
    // are the front, the rear and the middle of it, and change from one to another as the run
    // grows or splits.
    return e.GetType() == MapElementType::Track && e.track.rideIndex == ride && e.baseHeight == baseHeight
        && e.GetDirection() == direction && (t == 1 || t == 2 || t == 3);
}

MapElement* StationPieceAt(int32_t x, int32_t y, int ride, int baseHeight, int direction)
{
    return MapTileFind(x, y, [&](const MapElement& e) { return IsStationPiece(e, ride, baseHeight, direction); });
}

int GroundBase(int32_t x, int32_t y)
{
    const MapElement* surface = MapGetSurfaceElement(x, y);
    return surface != nullptr ? surface->baseHeight : 0;
}

// Price of the ground below a block: one height step per 16 units, or 5
// steps below ground.
int64_t HeightCost(int base, int ground, int heightStepPrice)
{
    // Heights here are in steps of 8 units. A base of 20 over ground at 14 gives 3 steps, a
    // difference of 3 is rounded down to 1, and a base anywhere below the ground costs the flat 5.
    const int steps = base - ground < 0 ? 5 : (base - ground) / 2;
    return static_cast<int64_t>(steps) * heightStepPrice;
}

// (sum + price x factor >> 16) / 2 x 10, in wide arithmetic so that a large
// refund cannot wrap.
int64_t PieceCost(int64_t blockSum, int piecePrice, uint32_t factor)
{
    // The factor is a 16.16 fraction, so 0x8000 is one half. A block sum of 100 and a price of 300
    // at that factor give (100 + 150) / 2 = 125. The final multiplication is left to the callers:
    // 10 when placing, 7 or 10 when removing.
    return (blockSum + ((static_cast<int64_t>(piecePrice) * factor) >> 16)) / 2;
}

int32_t ClampMoney(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    // The lower bound is one above INT32_MIN, so INT32_MIN itself is not returned as an amount.
    if (value < INT32_MIN + 1)
        return INT32_MIN + 1;
    return static_cast<int32_t>(value);
}

void InvalidateTestResults(int ride)
{
    Ride(ride).lifecycleFlags &= ~(kRideFlagTested | kRideFlagTestResults);
}

// Removes the walls on one side of a tile whose height range meets base to top
// (element heights).
void RemoveWallsOnSide(int32_t x, int32_t y, int side, int base, int top)
{
    MapTileWalkWithRemovals(x, y, [&](MapElement* e, int) {
        // The two ranges must truly overlap; touching is not enough. For base 10 and top 14, a
        // wall from 8 to 11 goes, while walls from 6 to 10 and from 14 to 18 stay.
        if (e->GetType() != MapElementType::Wall || e->GetDirection() != side || e->baseHeight >= top
            || e->clearanceHeight <= base)
            return false;
        int32_t unused = 0;
        WallRemove(x, y, kCommandFlagApply | kCommandFlagFree, side, e->baseHeight, 0, 0, &unused, nullptr,
                   nullptr);
        // Tells the tile walk that its element is gone and the ones after it have moved up.
        return true;
    });
}

int FreeStationSlot(const RideRecord& record)
{
    for (int i = 0; i < 4; ++i)
        if (record.stationStarts[i] == kRideTileNull)
            return i;
    return -1;
}

void StationAdd(int ride, int32_t x, int32_t y, int baseHeight, int length)
{
    RideRecord& record = Ride(ride);
    const int slot = FreeStationSlot(record);
    // With the table full nothing is recorded and nothing is reported, so the callers test for
    // room in their query pass.
    if (slot < 0)
        return;
    // The slot holds the tile of the station's front piece. Tile and height together are the key
    // by which StationFreeAt finds the station again.
    record.stationStarts[slot] = RidePackTile(x / kMapTileUnits, y / kMapTileUnits);
    record.stationHeights[slot] = static_cast<uint8_t>(baseHeight);
    record.stationCreated[slot] = 1;
    record.stationLengths[slot] = static_cast<uint8_t>(length);
    // The count has to follow the number of filled slots: it goes up here and down in
    // StationFreeAt, and nowhere else in these functions.
    ++record.stationCount;
}

void StationFreeAt(int ride, int32_t x, int32_t y, int baseHeight)
{
    RideRecord& record = Ride(ride);
    const uint16_t tile = RidePackTile(x / kMapTileUnits, y / kMapTileUnits);
    for (int i = 0; i < 4; ++i) {
        // Both tile and height must match, since two stations may lie one above the other. A
        // position without an entry changes nothing.
        if (record.stationStarts[i] != tile || record.stationHeights[i] != baseHeight)
            continue;
        record.stationStarts[i] = kRideTileNull;
        if (record.stationCount > 0)
            --record.stationCount;
    }
}

void SetStationPieceType(int32_t x, int32_t y, int ride, int baseHeight, int direction, int trackType)
{
    // Rewrites the type in place. The lookup accepts any of the three station types, so the old
    // label of the piece does not matter.
    MapElement* e = StationPieceAt(x, y, ride, baseHeight, direction);
    if (e == nullptr)
        return;
    e->track.trackType = static_cast<uint8_t>(trackType);
    MapInvalidateTileHeights(x, y, e->BaseZ(), e->ClearanceZ(), ZoomFilter::Any);
}

// ---- Scenery cleared by the place command ------------------------------------------------

GameCommandFlags s_placeFlags = 0;
// The clearance callback receives no more than the element pointer, so the price factor, flags and
// tile reach it through these variables and the cost comes back the same way.
// TrackCheckClearanceClearingScenery sets them anew before each check.
int s_sceneryPriceFactor = 2;
int64_t s_sceneryCost = 0;
int32_t s_clearX = 0;
int32_t s_clearY = 0;

// The conflict callback of the place command's clearance check: small
// scenery gives way (unless tall scenery is kept), at its removal price.
int TrackPlaceClearScenery(MapElement** element)
{
    MapElement* e = *element;
    // A result of 0 lets the conflict stand, 1 lets the piece through. Anything but small scenery
    // is a conflict.
    if (e->GetType() != MapElementType::SmallScenery)
        return 0;
    const int slot = e->data[0];
    if ((g_uParkFlags & kParkFlagTallSceneryKept) != 0 && SmallSceneryObjectHeight(slot) > 64)
        return 0;
    // The price is added in the query pass as well, so that the quoted cost includes the scenery.
    if ((g_uParkFlags & kParkFlagNoMoney) == 0)
        s_sceneryCost += static_cast<int64_t>(SmallSceneryObjectRemovalPrice(slot)) * s_sceneryPriceFactor;
    // A query, a quiet call or a ghost leaves the scenery standing and just treats it as absent.
    // After a real removal the following element slides into the freed place, so the pointer is
    // moved back by one to keep that element from being skipped.
    if ((s_placeFlags & kCommandFlagApply) != 0 && (s_placeFlags & (kCommandFlagQuiet | kCommandFlagGhost)) == 0) {
        MapInvalidateTile(s_clearX, s_clearY);
        MapElementRemove(e);
        *element = e - 1;
    }
    return 1;
}

// Where footpaths and queues meet a new piece they join it, and the queues of
// the rides they touched are linked anew.
void TrackConnectFootpaths(int32_t x, int32_t y, MapElement* element, GameCommandFlags flags)
{
    // The reset comes first so that the relinking at the end deals with the rides this connection
    // touched and not with those of an earlier one.
    PathTouchedRidesReset();
    PathConnectEdges(element, x, y, flags);
    PathRelinkTouchedRideQueues();
}

} // namespace

bool TrackCheckClearanceClearingScenery(int32_t x, int32_t y, int base, int top, uint8_t quarters,
                                        GameCommandFlags flags, int sceneryPriceFactor, int64_t* sceneryCost)
{
    s_placeFlags = flags;
    s_sceneryPriceFactor = sceneryPriceFactor;
    s_sceneryCost = 0;
    s_clearX = x;
    s_clearY = y;
    const bool clear = MapCheckClearanceWithCallback(x, y, base, top, quarters, TrackPlaceClearScenery);
    *sceneryCost = s_sceneryCost;
    return clear;
}

// ---- Stations --------------------------------------------------------------------------

bool TrackStationRegister(int32_t x, int32_t y, int baseHeight, int direction, bool apply, int ride)
{
    RideRecord& record = Ride(ride);
    if ((RideTypeFlagsOf(record.type) & kRideTypeOneTileStations) != 0) {
        // Stations of these rides do not merge, so each one needs a free slot of its own. They are
        // entered with length 0.
        if (record.stationCount >= 4 || FreeStationSlot(record) < 0) {
            g_uErrorMessageId = kTrackErrorTooManyStations;
            return false;
        }
        if (apply)
            StationAdd(ride, x, y, baseHeight, 0);
        return true;
    }
    const int32_t dx = kMapDirectionStepX[direction & 3];
    const int32_t dy = kMapDirectionStepY[direction & 3];
    // Counts the piece being registered, which the two scans leave out because they begin on its
    // neighbours. In the query pass it is not on the map yet.
    int length = 1;
    int32_t rearX = x;
    int32_t rearY = y;
    for (;;) {
        MapElement* e = StationPieceAt(rearX - dx, rearY - dy, ride, baseHeight, direction);
        if (e == nullptr)
            break;
        rearX -= dx;
        rearY -= dy;
        // Type 1 is a station's front, the tile its table entry points at. The station is being
        // absorbed into the new run, so its entry goes and a single one is added for the whole run
        // below.
        if (e->track.trackType == 1 && apply)
            StationFreeAt(ride, rearX, rearY, baseHeight);
        ++length;
    }
    int32_t frontX = x;
    int32_t frontY = y;
    for (;;) {
        MapElement* e = StationPieceAt(frontX + dx, frontY + dy, ride, baseHeight, direction);
        if (e == nullptr)
            break;
        frontX += dx;
        frontY += dy;
        if (e->track.trackType == 1 && apply)
            StationFreeAt(ride, frontX, frontY, baseHeight);
        ++length;
    }
    // A slot is needed only when the piece stands alone. With a neighbour it joins a station that
    // already has one: linking two stations frees two slots and takes one.
    if (length == 1 && record.stationCount > 3) {
        g_uErrorMessageId = kTrackErrorTooManyStations;
        return false;
    }
    if (length > kStationMaxLength) {
        g_uErrorMessageId = kTrackErrorStationTooLong;
        return false;
    }
    if (!apply)
        return true;
    StationAdd(ride, frontX, frontY, baseHeight, length);
    // Runs from the front to the rear and labels the pieces afresh. A run of 4 becomes 1, 3, 3, 2,
    // and a run of 1 is just a front. The new piece must already be on the map by now, or it would
    // keep the type it was placed with.
    for (int32_t tx = frontX, ty = frontY, i = 0; i < length; ++i, tx -= dx, ty -= dy) {
        const int type = i == 0 ? 1 : i == length - 1 ? 2 : 3;
        SetStationPieceType(tx, ty, ride, baseHeight, direction, type);
    }
    return true;
}

bool TrackStationUnregister(int32_t x, int32_t y, int baseHeight, int direction, bool apply, int ride)
{
    RideRecord& record = Ride(ride);
    if ((RideTypeFlagsOf(record.type) & kRideTypeOneTileStations) != 0) {
        if (apply)
            StationFreeAt(ride, x, y, baseHeight);
        return true;
    }
    const int32_t dx = kMapDirectionStepX[direction & 3];
    const int32_t dy = kMapDirectionStepY[direction & 3];
    // Walk back over the pieces behind the removed one, then forwards.
    int behind = 0;
    int32_t rearX = x;
    int32_t rearY = y;
    // Begins on the removed tile itself, so that its own entry is freed if it was the front. It is
    // left out of the count of pieces behind.
    for (int32_t tx = x, ty = y;;) {
        MapElement* e = StationPieceAt(tx, ty, ride, baseHeight, direction);
        if (e == nullptr)
            break;
        if (e->track.trackType == 1 && apply)
            StationFreeAt(ride, tx, ty, baseHeight);
        rearX = tx;
        rearY = ty;
        if (tx != x || ty != y)
            ++behind;
        tx -= dx;
        ty -= dy;
    }
    int ahead = 0;
    int32_t frontX = x;
    int32_t frontY = y;
    for (int32_t tx = x + dx, ty = y + dy;; tx += dx, ty += dy) {
        MapElement* e = StationPieceAt(tx, ty, ride, baseHeight, direction);
        if (e == nullptr)
            break;
        if (e->track.trackType == 1 && apply)
            StationFreeAt(ride, tx, ty, baseHeight);
        frontX = tx;
        frontY = ty;
        ++ahead;
    }
    if (!apply) {
        // Taking a piece from the middle turns one station into two, which needs one more slot
        // than before. Taking one from either end does not.
        if (behind > 0 && ahead > 0 && record.stationCount >= 4) {
            g_uErrorMessageId = kTrackErrorTooManyStations;
            return false;
        }
        return true;
    }
    if (ahead > 0)
        StationAdd(ride, frontX, frontY, baseHeight, ahead);
    // The part behind the gap gets a new front, the tile directly behind the removed piece. The
    // part ahead keeps the old front.
    if (behind > 0)
        StationAdd(ride, x - dx, y - dy, baseHeight, behind);
    // Labels both parts in one sweep and skips the gap. If the middle of five pieces goes, the
    // rest become 1, 2, gap, 1, 2 from front to rear. Front is tested before rear, so a part of
    // one piece is labelled 1.
    for (int32_t tx = frontX, ty = frontY;; tx -= dx, ty -= dy) {
        if (tx != x || ty != y) {
            int type = 3;
            if ((tx == frontX && ty == frontY) || (tx == x - dx && ty == y - dy))
                type = 1;
            else if ((tx == x + dx && ty == y + dy) || (tx == rearX && ty == rearY))
                type = 2;
            SetStationPieceType(tx, ty, ride, baseHeight, direction, type);
        }
        if (tx == rearX && ty == rearY)
            break;
    }
    return true;
}

void TrackRenumberStations(int ride)
{
    RideRecord& record = Ride(ride);
    const bool oneTile = (RideTypeFlagsOf(record.type) & kRideTypeOneTileStations) != 0;
    for (int i = 0; i < 4; ++i) {
        if (record.stationStarts[i] == kRideTileNull)
            continue;
        int32_t x = (record.stationStarts[i] & 0xFF) * kMapTileUnits;
        int32_t y = (record.stationStarts[i] >> 8) * kMapTileUnits;
        const int height = record.stationHeights[i];
        // The slot gives just tile and height, so the element is looked up by the station flag of
        // its sequence. A slot whose element cannot be found is passed over.
        MapElement* e = MapTileFind(x, y, [&](const MapElement& m) {
            return m.GetType() == MapElementType::Track && m.track.rideIndex == ride && m.baseHeight == height
                && (TrackSequenceFlagsOf(record.type, m.track.trackType, m.track.Sequence()) & kTrackSequenceStation)
                    != 0;
        });
        if (e == nullptr)
            continue;
        const int direction = e->GetDirection();
        auto mark = [i](MapElement* m) {
            // Bits 4 to 6 take the slot number and the others are kept: slot 2 turns a sequence
            // byte of 0x03 into 0x23.
            m->track.sequence = static_cast<uint8_t>((m->track.sequence & ~kTrackStationIndexMask) | i << 4);
        };
        if (oneTile) {
            const TrackBlock* list = TrackBlocksOf(record.type, e->track.trackType);
            const TrackBlock* own = TrackBlockFind(list, e->track.Sequence());
            if (own == nullptr)
                continue;
            int32_t rx = 0;
            int32_t ry = 0;
            // The table may point at any block of the piece, so its own offset is taken off to get
            // the origin. From there every block in the list is visited, because all of them carry
            // the station number.
            TrackRotateOffset(direction, own->x, own->y, &rx, &ry);
            const int32_t ox = x - rx;
            const int32_t oy = y - ry;
            const int pieceZ = e->BaseZ() - own->z;
            const int trackType = e->track.trackType;
            for (const TrackBlock* b = list; b->sequence != 0xFF; ++b) {
                TrackRotateOffset(direction, b->x, b->y, &rx, &ry);
                MapElement* m = MapTileFind(ox + rx, oy + ry, [&](const MapElement& t) {
                    return t.GetType() == MapElementType::Track && t.track.rideIndex == ride
                        && t.track.trackType == trackType && t.baseHeight == (pieceZ + b->z) / 8;
                });
                if (m != nullptr)
                    mark(m);
            }
            continue;
        }
        const int32_t dx = kMapDirectionStepX[direction];
        const int32_t dy = kMapDirectionStepY[direction];
        // Goes from the front towards the rear until no matching piece follows. The bound ends the
        // loop even if a saved park holds a run longer than a station may be.
        for (int n = 0; e != nullptr && n < kStationMaxLength + 4; ++n) {
            mark(e);
            x -= dx;
            y -= dy;
            e = StationPieceAt(x, y, ride, height, direction);
        }
    }
}

// ---- Place --------------------------------------------------------------------------------

void GameCommandPlaceTrack(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t direction, int32_t ride,
                           int32_t trackType, int32_t* cost, int32_t* extra1, int32_t* extra2)
{
    g_bExpenditureCategory = 0;
    g_CommandPosition = {x + 16, y + 16, z + 24};
    *cost = 0;
    // Word 1 holds the speed in bits 16-23, the colour scheme in 24-27 and the rotation in 28-31;
    // word 2 has the chain lift in bit 16 and the inverted variant in bit 17. For example
    // 0x21060000 is speed 6, scheme 1 and rotation 2. A null pointer reads as 0.
    const uint32_t word1 = extra1 != nullptr ? static_cast<uint32_t>(*extra1) : 0;
    const uint32_t word2 = extra2 != nullptr ? static_cast<uint32_t>(*extra2) : 0;
    const int speed = (word1 >> 16) & 0xFF;
    const int colourScheme = (word1 >> 24) & 0x0F;
    const int rotation = (word1 >> 28) & 0x0F;
    const bool chain = (word2 & 0x10000) != 0;
    const bool inverted = (word2 & 0x20000) != 0;
    direction &= 3;
    auto fail = [cost](uint16_t error) {
        // With kTextIdNone the message id stays as it was, so a text set by a called function is
        // not overwritten.
        if (error != kTextIdNone)
            g_uErrorMessageId = error;
        *cost = g_iMoneyFail;
    };
    if (ride < 0 || ride >= static_cast<int>(kRideCapacity) || !RideExists(Ride(ride)) || trackType < 0
        || trackType >= kTrackTypeCount) {
        fail(kTextIdNone);
        return;
    }
    RideRecord& record = Ride(ride);
    const int rideType = record.type;
    const TrackBlock* list = TrackBlocksOf(rideType, trackType);
    if (list == nullptr) {
        fail(kTextIdNone);
        return;
    }
    if (!g_DrawSeam.trackPieceDrawn(rideType, trackType, inverted))
        return fail(kTrackErrorPieceNotDrawn);
    if (trackType == 1 && (record.lifecycleFlags & kRideStationsFixed) != 0)
        return fail(kTrackErrorStationsFixed);
    if (!MapElementsEnsureSpace())
        return fail(kTextIdNone);
    // A ghost is no change to the park: construction shows the next piece,
    // and its price, while the game is paused.
    if (g_bGamePaused != 0 && (flags & (kCommandFlagQuiet | kCommandFlagGhost)) == 0)
        return fail(kTrackErrorPaused);
    const uint16_t typeFlags = TrackTypeFlagsOf(rideType, trackType);
    const bool odd = (typeFlags & kTrackTypeOddHeight) != 0;
    // Pieces stand on multiples of 16 units, except the odd-height types, which are offset by 8:
    // 48 suits the former and 40 the latter.
    if ((z & 15) != (odd ? 8 : 0))
        return fail(kTrackErrorWrongHeight);
    // Tested once before the block loop. The loop itself sets the flag while applying, so a test
    // inside it would refuse the second block of the same piece.
    if (trackType == 114 && (record.lifecycleFlags & kRideHasPhotoSection) != 0)
        return fail(kTrackErrorOnePhotoSection);
    if (trackType == 123 && (record.lifecycleFlags & kRideHasCableLift) != 0)
        return fail(kTrackErrorOneCableLift);
    if (chain && (kTrackTypeFlagsMain[trackType] & kTrackTypeChainResearched) != 0
        && (RideTypeResearchedFeatures(rideType, 0) & 0x10) == 0)
        return fail(kTrackErrorNoChainLift);

    const uint32_t rideFlags = RideTypeFlagsOf(rideType);
    const RideTypeTrackInfo& trackInfo = RideTypeTrackInfoOf(rideType);
    const RideTypePriceRow& price = RideTypePriceOf(rideType);
    const bool apply = (flags & kCommandFlagApply) != 0;
    const bool ghost = (flags & kCommandFlagGhost) != 0;
    const bool quietOrGhost = (flags & (kCommandFlagQuiet | kCommandFlagGhost)) != 0;
    // Block 0 speaks for the whole piece: its flags say whether the piece is a station and which
    // of its sides join footpaths.
    const uint8_t firstSequenceFlags = TrackSequenceFlagsOf(rideType, trackType, 0);
    g_bTrackPlacedOffGround = false;
    g_bTrackPlacedUnderground = false;
    const bool station = (firstSequenceFlags & kTrackSequenceStation) != 0;
    int64_t sum = 0;
    uint8_t groundReport = 0;
    for (const TrackBlock* b = list; b->sequence != 0xFF; ++b) {
        int32_t rx = 0;
        int32_t ry = 0;
        TrackRotateOffset(direction, b->x, b->y, &rx, &ry);
        const int32_t bx = x + rx;
        const int32_t by = y + ry;
        const uint8_t quarters = TrackRotateQuarters(direction, b->quarters);
        const int32_t blockZ = z + b->z;
        if (static_cast<uint16_t>(blockZ) < 16)
            return fail(kTrackErrorTooLow);
        const int base = blockZ / 8;
        int vehicleClearance = trackInfo.vehicleClearance;
        // Blocks marked for low clearance cap a tall vehicle at 24 units, which is 3 height steps.
        if ((b->flags & kTrackBlockLowClearance) != 0 && vehicleClearance >= 25)
            vehicleClearance = 24;
        const int clearanceSum = vehicleClearance + b->clearance;
        // Units are turned into steps of 8 and rounded down: a base of 10 with 32 for the vehicle
        // and 8 for the block gives 15. The result has to fit the element's one-byte clearance
        // height.
        const int clearance = base + clearanceSum / 8;
        if (clearance >= 255)
            return fail(kTrackErrorTooHigh);
        int64_t sceneryCost = 0;
        // The factor of 2 cancels the halving in PieceCost, so scenery counts in full. A removal
        // price of 20 enters the sum as 40 and comes out as 20 before the final multiplication.
        if (!TrackCheckClearanceClearingScenery(bx, by, base, clearance, quarters, flags, 2, &sceneryCost)) {
            *cost = g_iMoneyFail;
            return;
        }
        // Copied at once, because the flags are a global that belongs to the latest clearance
        // check.
        const uint8_t report = g_bClearanceFlags;
        if (apply && !quietOrGhost) {
            LitterRemoveAtTile(bx, by, blockZ);
            if ((rideFlags & kRideTypeRemovesAllWalls) != 0) {
                WallsRemoveInHeightRange(bx, by, base * 8, clearanceSum - clearanceSum % 8);
            } else {
                // The kept sides are stored relative to the piece and must be turned with it. With
                // 0x5 kept, sides 1 and 3 are cleared, which for direction 1 are the map sides 2
                // and 0.
                const uint8_t keep = TrackWallSidesOf(rideType, trackType, b->sequence);
                for (int side = 0; side < 4; ++side)
                    if ((keep & (1 << side)) == 0)
                        RemoveWallsOnSide(bx, by, (direction + side) & 3, base, clearance);
            }
        }
        if (!LandCanBuildAt(bx, by, base * 8)) {
            *cost = g_iMoneyFail;
            return;
        }
        const uint8_t where = report & (kClearanceAboveGround | kClearanceUnderground);
        if (clearance > base && (where & kClearanceUnderground) != 0)
            g_bTrackPlacedUnderground = true;
        // Each block is compared with the one before it, and they must share above or below
        // ground. A block that reports both can therefore lead a piece from one to the other.
        if (groundReport != 0 && (groundReport & where) == 0)
            return fail(kTrackErrorAboveAndBelowGround);
        groundReport = where;
        if ((typeFlags & kTrackTypeNotUnderground) != 0 && (report & kClearanceUnderground) != 0)
            return fail(kTrackErrorUnderground);
        if ((report & kClearanceInWater) != 0 && (rideFlags & kRideTypeOnWater) == 0)
            return fail(kTrackErrorInWater);
        const MapElement* surface = MapGetSurfaceElement(bx, by);
        const int ground = surface != nullptr ? surface->baseHeight : 0;
        if (base != ground)
            g_bTrackPlacedOffGround = true;
        if ((rideFlags & kRideTypeOnWater) != 0 && !g_bTrackBuildingDesignPreview) {
            const int water = surface != nullptr ? SurfaceWaterLevel(*surface) : 0;
            // Water levels count in units of two height steps. A missing surface counts as no
            // water and is refused here, so the surface pointer below is not null.
            if (water == 0 || base != water * 2)
                return fail(kTrackErrorOnlyOnWater);
            const int slope = surface->data[0] & 0x0F;
            // These slopes have three of their four low bits set. They are refused where the track
            // lies just two height steps above the ground's base.
            if (base == ground + 2 && (slope == 7 || slope == 11 || slope == 13 || slope == 14))
                return fail(kTrackErrorOnlyOnWater);
        }
        // Asked with apply off even in the apply pass, before anything of this block is written.
        // The real registration follows once the element is on the map.
        if (b == list && station && !TrackStationRegister(x, y, base, direction, false, ride)) {
            *cost = g_iMoneyFail;
            return;
        }
        if (b == list && (firstSequenceFlags & kTrackSequenceFootpath) != 0 && apply && !ghost) {
            for (int side = 0; side < 4; ++side) {
                if ((firstSequenceFlags & (1 << side)) == 0)
                    continue;
                const int d = (direction + side) & 3;
                // Clears the wall on the neighbouring tile that faces the entrance. Direction d ^
                // 2 is the opposite one: an entrance towards 1 clears side 3 next door.
                RemoveWallsOnSide(bx + kMapDirectionStepX[d], by + kMapDirectionStepY[d], d ^ 2, base, clearance);
            }
        }
        if (clearance >= ground && !g_bTrackBuildingDesignPreview) {
            // Measured from the top of the block to the ground in steps of 16 units: a clearance
            // height of 30 over ground at 14 makes 8.
            if ((clearance - ground) / 2 > RideMaxSupportHeight(ride))
                return fail(kTrackErrorTooHighForSupports);
        }
        sum += sceneryCost + HeightCost(base, ground, price.heightStep);

        if (!apply)
            continue;
        // Everything above is checking and pricing; from here on the ride's record and the map
        // change. Test results no longer hold once the track differs.
        InvalidateTestResults(ride);
        if (trackType == 114)
            record.lifecycleFlags |= kRideHasPhotoSection;
        if (b == list && trackType == 123) {
            record.lifecycleFlags |= kRideHasCableLift;
            record.specialPieceTile = RidePackTile(bx / kMapTileUnits, by / kMapTileUnits);
            record.specialPieceHeight = static_cast<uint8_t>(base);
        }
        if (trackType == 216) {
            ++record.specialPieceCount;
            record.refreshFlags |= kRefreshOperatingMode;
            // Ride type 90 has its own block-sectioned mode. The remove command turns 36 back into
            // 35 and 34 back into 1.
            record.operatingMode = rideType == 90 ? 36 : 34;
        }
        // Counted on block 0 alone, so a piece of several blocks adds one.
        if (b == list && (trackType == 123 || (chain && IsChainSpecial(trackType))))
            ++record.specialPieceCount;
        // The first piece built gives the ride its origin, and a station placed later takes it
        // over unless flag 0x20 is given.
        if (record.trackOrigin == kRideTileNull || (station && (flags & 0x20) == 0))
            record.trackOrigin = static_cast<uint16_t>(MapTileIndex(bx, by));
        MapElement* element = MapElementInsert(bx, by, base, quarters & 0x0F);
        if (element == nullptr) {
            *cost = g_iMoneyFail;
            return;
        }
        element->clearanceHeight = static_cast<uint8_t>(clearance);
        // The byte combines the chain bit, 0x08 for a track element and the direction: a chained
        // piece facing 2 is 0x8A.
        element->typeAndDirection = static_cast<uint8_t>((chain ? kTrackChainLift : 0) | 0x08 | direction);
        element->track.trackType = static_cast<uint8_t>(trackType);
        element->track.sequence = b->sequence;
        element->track.rideIndex = static_cast<uint8_t>(ride);
        element->track.colour = 0;
        if (ghost)
            element->flags |= kMapElementFlagPreview;
        // Half the speed goes into the upper four bits of the sequence byte, so odd speeds lose
        // their last unit and 30 is the highest that fits. On station pieces some of the same bits
        // hold the station number.
        if (trackType == 99 || (trackType == 100 && (RideTypeInfoOf(rideType).flagByte & 0x02) != 0))
            element->track.sequence |= static_cast<uint8_t>(((speed / 2) & 0x0F) << 4);
        // These four types animate: their tile is entered under the kind that belongs to the type.
        // They do not get the rotation, which takes the upper half of the colour byte on the other
        // types.
        if (trackType == 112 || trackType == 113 || trackType == 120 || trackType == 173) {
            const int kind = trackType == 112 ? 4 : trackType == 113 ? 5 : trackType == 120 ? 7 : 8;
            MapAnimationAdd(bx, by, base, kind);
        } else {
            element->track.colour = static_cast<uint8_t>(rotation << 4);
        }
        element->track.colour |= static_cast<uint8_t>((colourScheme & 3) | (inverted ? kTrackInverted : 0));
        // Must come after the insertion, because registering relabels the run by looking up its
        // pieces, this one included. The renumbering follows, as merging stations may have changed
        // slots.
        if (b == list && station)
            TrackStationRegister(x, y, base, direction, true, ride);
        TrackRenumberStations(ride);
        if ((rideFlags & kRideTypeOnWater) != 0) {
            // Marks the surface as having track on its water. The remove command clears the same
            // bit.
            if (MapElement* water = MapGetSurfaceElement(bx, by))
                water->typeAndDirection |= 0x40;
        }
        // Found again: the insertions may have moved it, and joining a station
        // may have turned it into another station piece.
        element = MapTileFind(bx, by, [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.baseHeight == base && e.track.rideIndex == ride
                && (e.track.trackType == trackType || (station && TrackTypeIsStation(e.track.trackType)))
                && e.track.Sequence() == b->sequence;
        });
        if (element != nullptr)
            TrackConnectFootpaths(bx, by, element, flags);
        MapInvalidateTile(bx, by);
    }
    // The piece may have closed the circuit or added a block section.
    if (apply && !ghost)
        RideRefreshOperatingSettings(ride);
    // The cost is dropped at the very end, so a park without money still goes through the same
    // checks.
    if ((g_uParkFlags & kParkFlagNoMoney) != 0) {
        *cost = 0;
        return;
    }
    *cost = ClampMoney(PieceCost(sum, price.piece, TrackPiecePriceOf(rideType, trackType)) * 10);
}

// ---- Remove -------------------------------------------------------------------------------

void GameCommandRemoveTrack(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t direction,
                            int32_t trackType, int32_t word, int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = 0;
    g_CommandPosition = {x + 16, y + 16, z + 24};
    *cost = 0;
    // The quiet flag is the one exemption from the pause, which is why RideRemoveAllTrack lifts
    // the pause before its calls.
    if (g_bGamePaused != 0 && (flags & kCommandFlagQuiet) == 0) {
        g_uErrorMessageId = kTrackErrorPaused;
        *cost = g_iMoneyFail;
        return;
    }
    const int sequence = word & 0xFF;
    const int ride = (word >> 16) & 0xFF;
    direction &= 3;
    // Station pieces are relabelled among types 1 to 3 whenever their neighbours change, so the
    // type a caller remembers may be out of date. Any of the three therefore matches any other.
    auto sameType = [trackType](int t) {
        const bool stationA = t >= 1 && t <= 3;
        const bool stationB = trackType >= 1 && trackType <= 3;
        return stationA && stationB ? true : t == trackType;
    };
    MapElement* found = MapTileFind(x, y, [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.BaseZ() == z && e.GetDirection() == direction
            && e.track.Sequence() == sequence && e.track.rideIndex == ride && sameType(e.track.trackType);
    });
    // A piece that is not there is no error: the cost stays 0 and the message is left alone.
    if (found == nullptr || ride >= static_cast<int>(kRideCapacity))
        return;
    if ((found->flags & kTrackIndestructible) != 0) {
        g_uErrorMessageId = kTrackErrorCannotRemove;
        *cost = g_iMoneyFail;
        return;
    }
    RideRecord& record = Ride(ride);
    const int rideType = record.type;
    // Type and chain bit are read now, since the element is gone by the time the counters are
    // adjusted. From here on the type found on the map is used, not the one asked for.
    const int actualType = found->track.trackType;
    const bool chain = found->TrackHasChainLift();
    const TrackBlock* list = TrackBlocksOf(rideType, actualType);
    const TrackBlock* own = TrackBlockFind(list, sequence);
    if (own == nullptr)
        return;
    const bool apply = (flags & kCommandFlagApply) != 0;
    const uint32_t rideFlags = RideTypeFlagsOf(rideType);
    const RideTypePriceRow& price = RideTypePriceOf(rideType);
    int32_t rx = 0;
    int32_t ry = 0;
    // The caller may name any block of the piece. Its turned offset is taken off to reach the
    // origin: a block with offset 16 found at z 80 puts the piece at 64.
    TrackRotateOffset(direction, own->x, own->y, &rx, &ry);
    const int32_t originX = x - rx;
    const int32_t originY = y - ry;
    const int32_t pieceZ = z - own->z;
    const bool station = TrackTypeIsStation(actualType)
        || (TrackSequenceFlagsOf(rideType, actualType, 0) & kTrackSequenceStation) != 0;

    // Every block must be there before anything changes: a piece with a block
    // missing is reported as incomplete, whatever the pass.
    for (const TrackBlock* b = list; b->sequence != 0xFF; ++b) {
        TrackRotateOffset(direction, b->x, b->y, &rx, &ry);
        const int base = (pieceZ + b->z) / 8;
        const MapElement* e = MapTileFind(originX + rx, originY + ry, [&](const MapElement& m) {
            return m.GetType() == MapElementType::Track && m.baseHeight == base && m.GetDirection() == direction
                && m.track.Sequence() == b->sequence && m.track.rideIndex == ride && m.track.trackType == actualType;
        });
        if (e == nullptr) {
            if (!apply)
                return;
            break; // the apply pass removes what it finds
        }
    }

    int64_t sum = 0;
    bool ghostRemoved = false;
    for (const TrackBlock* b = list; b->sequence != 0xFF; ++b) {
        TrackRotateOffset(direction, b->x, b->y, &rx, &ry);
        const int32_t bx = originX + rx;
        const int32_t by = originY + ry;
        const int base = (pieceZ + b->z) / 8;
        // Looked up block by block, since each removal may shift elements and make earlier
        // pointers stale.
        MapElement* e = MapTileFind(bx, by, [&](const MapElement& m) {
            return m.GetType() == MapElementType::Track && m.baseHeight == base && m.GetDirection() == direction
                && m.track.Sequence() == b->sequence && m.track.rideIndex == ride && m.track.trackType == actualType;
        });
        if (e == nullptr)
            continue;
        // Block 0 comes first in the list, so a refusal to split the station is met before any
        // block has been taken away.
        if (b == list && station && !TrackStationUnregister(bx, by, base, direction, false, ride)) {
            *cost = g_iMoneyFail;
            return;
        }
        if (b == list && e->IsPreview())
            ghostRemoved = true;
        if (apply) {
            // Unregistering has to happen while the element still stands: its backward scan begins
            // on this very tile and would end at once without it.
            if (b == list && station)
                TrackStationUnregister(bx, by, base, direction, true, ride);
            if ((rideFlags & kRideTypeOnWater) != 0) {
                if (MapElement* water = MapGetSurfaceElement(bx, by))
                    water->typeAndDirection &= static_cast<uint8_t>(~0x40);
            }
            InvalidateTestResults(ride);
            // The element may have moved when a station piece was rewritten.
            e = MapTileFind(bx, by, [&](const MapElement& m) {
                return m.GetType() == MapElementType::Track && m.baseHeight == base
                    && m.GetDirection() == direction && m.track.Sequence() == b->sequence
                    && m.track.rideIndex == ride;
            });
            if (e != nullptr) {
                // The paths are unlinked first because that needs the element, which the removal
                // below destroys.
                PathUnlinkNeighbours(bx, by, e);
                MapInvalidateTile(bx, by);
                MapElementRemove(e);
            }
            TrackRenumberStations(ride);
        }
        sum += HeightCost(base, GroundBase(bx, by), price.heightStep);
    }
    if (apply) {
        if (chain && IsChainSpecial(actualType) && record.specialPieceCount > 0)
            --record.specialPieceCount;
        if (actualType == 114)
            record.lifecycleFlags &= ~kRideHasPhotoSection;
        if (actualType == 123) {
            record.lifecycleFlags &= ~kRideHasCableLift;
            if (record.specialPieceCount > 0)
                --record.specialPieceCount;
        }
        // The counter holds the chained lift tops too: the block-sectioned
        // mode ends with the ride's last block brake, whatever it still counts.
        if (actualType == 216 && record.specialPieceCount > 0) {
            // The counter is lowered first, and the map is searched only if something is left in
            // it. With one brake and two chained tops it drops from 3 to 2, no brake is found, and
            // the mode ends.
            if (--record.specialPieceCount == 0 || !RideHasBlockBrake(ride)) {
                record.refreshFlags |= kRefreshOperatingMode;
                record.operatingMode = rideType == 90 ? 35 : 1;
            }
        }
        if ((flags & kCommandFlagGhost) == 0)
            RideRefreshOperatingSettings(ride);
    }
    // A ghost was not paid for, so there is nothing to give back.
    if (ghostRemoved || (g_uParkFlags & kParkFlagNoMoney) != 0) {
        *cost = 0;
        return;
    }
    const int64_t amount = PieceCost(sum, price.piece, TrackPiecePriceOf(rideType, actualType));
    // Refunds are negative costs: an amount of 125 gives -1250, or -875 for a ride with the
    // reduced refund.
    const int tenths = (record.lifecycleFlags & kRideReducedRefund) != 0 ? 7 : 10;
    *cost = ClampMoney(-amount * tenths);
}

// ---- Load repairs ---------------------------------------------------------------------------

namespace {

// The shapes these pieces had in parks saved before their tiles were laid as
// they are now: the heights of their tiles 0-3 above the piece's z. The
// rising diagonals stepped their tiles up along the climb, and the corkscrews
// down lay their first two tiles 32 higher. Their tiles, quarters and
// clearances are as the block tables have them now. (The climbing half turns'
// old tops lay on other tiles than their tops do now, so the track after them
// would join them no more: those are not re-seated but dropped.)
struct EarlierShape {
    uint8_t trackType;
    int16_t z[4];
};
constexpr EarlierShape kEarlierShapes[] = {
    {60, {80, 56, 0, 0}},   {61, {80, 56, 0, 0}},   {142, {0, 8, 8, 16}},   {143, {0, 32, 32, 64}},
    {144, {0, 4, 4, 8}},    {145, {0, 16, 16, 32}}, {146, {0, 16, 16, 32}}, {147, {0, 4, 4, 8}},
    {154, {0, 12, 12, 24}}, {155, {0, 12, 12, 24}}, {162, {0, 4, 4, 8}},    {163, {0, 4, 4, 8}},
    {164, {0, 4, 4, 8}},    {165, {0, 4, 4, 8}},
};

const EarlierShape* EarlierShapeOf(int trackType)
{
    for (const EarlierShape& shape : kEarlierShapes)
        if (shape.trackType == trackType)
            return &shape;
    return nullptr;
}

// The elements of the piece being re-seated pass the clearance check of its
// new place: they leave the old one.
MapElement* s_reseating[4] = {};

int PassTheReseatedPiece(MapElement** element)
{
    // Works as a clearance callback: 1 ignores the element, 0 makes it a conflict. Without it a
    // piece moved by a small step would collide with its own old tiles.
    for (const MapElement* own : s_reseating)
        if (own == *element)
            return 1;
    return 0;
}

struct PieceAt {
    int32_t x, y;
    int baseHeight, direction, trackType, ride;
};

MapElement* PieceTileAt(int32_t x, int32_t y, int baseHeight, const PieceAt& piece, int sequence)
{
    return MapTileFind(x, y, [&](const MapElement& m) {
        return m.GetType() == MapElementType::Track && m.baseHeight == baseHeight
            && m.GetDirection() == piece.direction && m.track.Sequence() == sequence
            && m.track.rideIndex == piece.ride && m.track.trackType == piece.trackType;
    });
}

// NotEarlier and PlaceTaken both leave the piece to the later sweep, which drops it if it is not
// whole. PlaceTaken also has a warning logged.
enum class Reseat { NotEarlier, Reseated, PlaceTaken };

// A piece whose tile 0 lies at (x, y): when all its tiles lie where its
// earlier shape put them, each moves to its height in the present shape,
// keeping its own clearance above it, provided every new place is free. A
// train standing on a tile 0 that moves moves with it.
Reseat ReseatEarlierShape(const PieceAt& piece)
{
    const EarlierShape* shape = EarlierShapeOf(piece.trackType);
    const TrackBlock* list = TrackBlocksOf(Ride(piece.ride).type, piece.trackType);
    if (shape == nullptr || list == nullptr)
        return Reseat::NotEarlier;
    // The table's heights are in map units above the piece's z, and the known height is that of
    // tile 0. For track type 60 with tile 0 at height 30, the piece lies at 240 - 80 = 160 and
    // tile 1 is expected at (160 + 56) / 8 = 27.
    const int32_t pieceZ = piece.baseHeight * 8 - shape->z[0];
    struct Move {
        int32_t x, y;
        int from, to, top;
        uint8_t quarters;
    } moves[4] = {};
    int count = 0;
    for (const TrackBlock* b = list; b->sequence != 0xFF; ++b, ++count) {
        // The arrays hold four tiles and are indexed by sequence, so the list must run 0, 1, 2, 3
        // in order and no further.
        if (count == 4 || b->sequence != count)
            return Reseat::NotEarlier;
        int32_t rx = 0;
        int32_t ry = 0;
        TrackRotateOffset(piece.direction, b->x, b->y, &rx, &ry);
        Move& m = moves[count];
        m.x = piece.x + rx;
        m.y = piece.y + ry;
        m.from = (pieceZ + shape->z[count]) / 8;
        m.to = (pieceZ + b->z) / 8;
        m.quarters = TrackRotateQuarters(piece.direction, b->quarters);
        s_reseating[count] = PieceTileAt(m.x, m.y, m.from, piece, count);
        if (s_reseating[count] == nullptr)
            return Reseat::NotEarlier;
        // The tile keeps its own thickness: moved from 27 to 24, a clearance height of 35 becomes
        // 32.
        m.top = m.to + s_reseating[count]->clearanceHeight - m.from;
    }
    // The trial checks may set an error text. It is put back so that the load does not leave a
    // message nobody asked for.
    const uint16_t errorBefore = g_uErrorMessageId;
    bool free = true;
    // Tiles that stay at their height need no check, and the loop ends at the first place that is
    // taken. Nothing has been moved up to this point.
    for (int i = 0; i < count && free; ++i)
        free = moves[i].to == moves[i].from
            || MapCheckClearanceWithCallback(moves[i].x, moves[i].y, moves[i].to, moves[i].top, moves[i].quarters,
                                             PassTheReseatedPiece);
    g_uErrorMessageId = errorBefore;
    // Cleared before the insertions below, which may move elements and leave these pointers stale.
    for (MapElement*& own : s_reseating)
        own = nullptr;
    if (!free)
        return Reseat::PlaceTaken;
    for (int i = 0; i < count; ++i) {
        const Move& m = moves[i];
        if (m.to == m.from)
            continue;
        MapElement* inserted = MapElementInsert(m.x, m.y, m.to, m.quarters & 0x0F);
        // Looked up after the insertion, because that may have moved the old element.
        MapElement* old = PieceTileAt(m.x, m.y, m.from, piece, i);
        if (inserted == nullptr || old == nullptr)
            return Reseat::PlaceTaken; // the store is full: the tiles left are dropped
        const MapElement kept = *old;
        inserted->typeAndDirection = kept.typeAndDirection;
        // The last-of-tile flag belongs to the place in the list and not to the element, so the
        // new element keeps its own. Copying the old one would end the tile's list early or let it
        // run on into other elements.
        inserted->flags = static_cast<uint8_t>((kept.flags & ~kMapElementFlagLastOfTile)
                                               | (inserted->flags & kMapElementFlagLastOfTile));
        inserted->clearanceHeight = static_cast<uint8_t>(m.top);
        std::memcpy(inserted->data, kept.data, sizeof kept.data);
        MapElementRemove(PieceTileAt(m.x, m.y, m.from, piece, i));
    }
    // A car remembers its piece by the tile, height and type of tile 0. If that height changes,
    // the cars must follow, or they would no longer name a piece on the map.
    if (moves[0].to != moves[0].from) {
        EntityListForEach(EntityList::TrainHeads, [&](Entity& head) {
            VehicleTrainForEach(&head, [&](Entity& car) {
                EntityVehicle& v = car.vehicle;
                if (v.ride == piece.ride && v.trackX == piece.x && v.trackY == piece.y
                    && v.trackType == piece.trackType && v.trackBaseHeight == moves[0].from)
                    v.trackBaseHeight = static_cast<uint8_t>(moves[0].to);
            });
        });
    }
    return Reseat::Reseated;
}

// Parks saved before some pieces were laid as they are now hold them in
// their earlier shapes: those are re-seated in their present ones.
// The first tiles of the pieces of live rides whose track type `saved` picks
// and which do not lie in their present shape.
template <typename Saved>
std::vector<PieceAt> PiecesOutOfShape(Saved saved)
{
    // The pieces are gathered first and changed by the caller afterwards, so the map is not
    // altered during the scan. Testing for sequence 0 lists a piece once.
    std::vector<PieceAt> pieces;
    for (int32_t x = 0; x < kMapUnitsEnd; x += kMapTileUnits) {
        for (int32_t y = 0; y < kMapUnitsEnd; y += kMapTileUnits) {
            MapTileForEach(x, y, [&](const MapElement& e) {
                if (e.GetType() != MapElementType::Track || e.track.Sequence() != 0 || !saved(e.track.trackType)
                    || e.track.rideIndex >= kRideCapacity || !RideExists(Ride(e.track.rideIndex)))
                    return;
                int32_t ox = 0;
                int32_t oy = 0;
                int32_t oz = 0;
                MapElement* origin = nullptr;
                // Called without any flag bits, so it changes nothing and simply tells whether the
                // piece is whole in its present shape.
                if (!TrackPieceLocate(x, y, e.BaseZ(), e.track.trackType, e.GetDirection(), 0, 0, &ox, &oy, &oz,
                                      &origin))
                    pieces.push_back({x, y, e.baseHeight, e.GetDirection(), e.track.trackType, e.track.rideIndex});
            });
        }
    }
    return pieces;
}

void ReseatEarlierShapes()
{
    const std::vector<PieceAt> earlier =
        PiecesOutOfShape([](int trackType) { return EarlierShapeOf(trackType) != nullptr; });
    int reseated = 0;
    for (const PieceAt& piece : earlier) {
        const Reseat result = ReseatEarlierShape(piece);
        if (result == Reseat::Reseated) {
            ++reseated;
            g_bMapRepaired = 1;
        } else if (result == Reseat::PlaceTaken) {
            DebugLogWarning("Track: ride %d's piece of track type %d at tile %d, %d, height %d, is dropped: its "
                            "place in its present shape is taken",
                            piece.ride, piece.trackType, piece.x / kMapTileUnits, piece.y / kMapTileUnits,
                            piece.baseHeight);
        }
    }
    if (reseated > 0)
        DebugLog("Track: %d pieces saved in their earlier shapes are laid in their present ones", reseated);
}

// Parks saved before the large half loops (183-186) were laid as they are now
// hold them in the shapes of the large banked turns on the gentle slope,
// whose tiles and ends are those of 221-224 to this day: a piece whose tiles
// all lie where that shape puts them becomes the turn it is shaped as, so
// the track before and after it still joins. Where the ride type draws no
// such turn it is left alone, and the repair of pieces that are not whole
// takes it away with its warning.
struct EarlierType {
    uint8_t trackType, now;
};
constexpr EarlierType kEarlierTypes[] = {{183, 221}, {184, 222}, {185, 223}, {186, 224}};
constexpr int kEarlierTypeTiles = 7;

int EarlierTypeNow(int trackType)
{
    for (const EarlierType& earlier : kEarlierTypes)
        if (earlier.trackType == trackType)
            return earlier.now;
    return -1;
}

bool RetypeEarlierType(const PieceAt& piece)
{
    const int now = EarlierTypeNow(piece.trackType);
    const RideRecord& ride = Ride(piece.ride);
    const TrackBlock* list = now < 0 ? nullptr : TrackBlocksOf(ride.type, now);
    // Returns before anything is touched if the ride type has no blocks for the turn or does not
    // draw it.
    if (list == nullptr || !g_DrawSeam.trackPieceDrawn(ride.type, now, false))
        return false;
    MapElement* tiles[kEarlierTypeTiles] = {};
    int count = 0;
    const int32_t pieceZ = piece.baseHeight * 8 - list[0].z;
    for (const TrackBlock* b = list; b->sequence != 0xFF; ++b, ++count) {
        if (count == kEarlierTypeTiles || b->sequence != count)
            return false;
        int32_t rx = 0;
        int32_t ry = 0;
        TrackRotateOffset(piece.direction, b->x, b->y, &rx, &ry);
        // All tiles are found before the first one is rewritten, so a piece is converted whole or
        // not at all. The pointers stay good because only a type byte changes.
        tiles[count] = PieceTileAt(piece.x + rx, piece.y + ry, (pieceZ + b->z) / 8, piece, count);
        if (tiles[count] == nullptr)
            return false;
    }
    for (int i = 0; i < count; ++i)
        tiles[i]->track.trackType = static_cast<uint8_t>(now);
    // A car on the piece keeps its place on it: the path is the turn's.
    EntityListForEach(EntityList::TrainHeads, [&](Entity& head) {
        VehicleTrainForEach(&head, [&](Entity& car) {
            EntityVehicle& v = car.vehicle;
            if (v.ride == piece.ride && v.trackX == piece.x && v.trackY == piece.y
                && v.trackType == piece.trackType && v.trackBaseHeight == piece.baseHeight)
                v.trackType = static_cast<uint8_t>(now);
        });
    });
    return true;
}

void RetypeEarlierTypes()
{
    const std::vector<PieceAt> earlier =
        PiecesOutOfShape([](int trackType) { return EarlierTypeNow(trackType) >= 0; });
    int retyped = 0;
    for (const PieceAt& piece : earlier)
        if (RetypeEarlierType(piece)) {
            ++retyped;
            g_bMapRepaired = 1;
        }
    if (retyped > 0)
        DebugLog("Track: %d pieces saved as large half loops in the shapes of large banked turns on the gentle "
                 "slope are those turns",
                 retyped);
}

} // namespace

void TrackRepairAfterLoad()
{
    // Both conversions must run before the sweep below. Pieces in an earlier shape do not count as
    // whole, and the sweep would take their tiles away.
    ReseatEarlierShapes();
    RetypeEarlierTypes();
    // A park may hold pieces its rides' types draw nothing for (a damaged or
    // foreign file): they stay, unseen, and the rest draws; one warning a ride.
    int undrawn[kRideCapacity] = {};
    int firstUndrawn[kRideCapacity] = {};
    // Tiles of incomplete pieces are taken away: one warning a ride too.
    int dropped[kRideCapacity] = {};
    int firstDropped[kRideCapacity] = {};
    for (int32_t x = 0; x < kMapUnitsEnd; x += kMapTileUnits) {
        for (int32_t y = 0; y < kMapUnitsEnd; y += kMapTileUnits) {
            MapTileWalkWithRemovals(x, y, [&](MapElement* e, int) {
                if (e->GetType() != MapElementType::Track)
                    return false;
                const int ride = e->track.rideIndex;
                // The index is tested before the record is read, and the counting stands last in
                // the chain, so it runs only for pieces that are not drawn. Sequence 0 counts a
                // piece once, not once a tile.
                if (ride < static_cast<int>(kRideCapacity) && RideExists(Ride(ride)) && e->track.Sequence() == 0
                    && !g_DrawSeam.trackPieceDrawn(Ride(ride).type, e->track.trackType, e->track.IsInverted())
                    && undrawn[ride]++ == 0)
                    firstUndrawn[ride] = e->track.trackType;
                if (!e->IsLastOfTile()) {
                    const MapElement& n = e[1];
                    if (n.GetType() == MapElementType::Track && n.baseHeight == e->baseHeight
                        && n.track.trackType == e->track.trackType && n.track.Sequence() == e->track.Sequence()
                        && (n.typeAndDirection & 0x3F) == (e->typeAndDirection & 0x3F))
                        g_bMapRepaired = 1;
                }
                if (e->track.trackType == 101)
                    return false;
                int32_t ox = 0;
                int32_t oy = 0;
                int32_t oz = 0;
                MapElement* origin = nullptr;
                // For a whole piece this also clears the highlight on its blocks. For a broken one
                // each remaining tile fails here in its turn, so the piece goes tile by tile.
                if (TrackPieceLocate(x, y, e->BaseZ(), e->track.trackType, e->GetDirection(), kLocateClearHighlight,
                                     0, &ox, &oy, &oz, &origin))
                    return false;
                // The only element on a tile is kept, so that the sweep cannot leave a tile empty.
                if (MapTileElementCount(MapGetFirstElement(x, y)) <= 1)
                    return false;
                if (ride < static_cast<int>(kRideCapacity) && dropped[ride]++ == 0)
                    firstDropped[ride] = e->track.trackType;
                MapElementRemove(e);
                g_bMapRepaired = 1;
                return true;
            });
        }
    }
    for (int ride = 0; ride < static_cast<int>(kRideCapacity); ++ride)
        if (undrawn[ride] > 0)
            DebugLogWarning("Track: ride %d holds %d pieces its ride type %d draws nothing for (the first of track type %d)",
                            ride, undrawn[ride], Ride(ride).type, firstUndrawn[ride]);
    for (int ride = 0; ride < static_cast<int>(kRideCapacity); ++ride)
        if (dropped[ride] > 0)
            DebugLogWarning("Track: ride %d loses %d tiles of pieces that are not whole (the first of track type %d)",
                            ride, dropped[ride], firstDropped[ride]);
}

void RideRecountSpecialPieces()
{
    for (int ride = 0; ride < static_cast<int>(kRideCapacity); ++ride) {
        RideRecord& record = Ride(ride);
        if (!RideExists(record) || record.type == 20 || RideTypeUsesFlatSet(record.type))
            continue;
        int station = 0;
        // Finds the first filled slot. Rides without a station are left as they are.
        while (station < 4 && record.stationStarts[station] == kRideTileNull)
            ++station;
        if (station == 4)
            continue;
        int32_t x = (record.stationStarts[station] & 0xFF) * kMapTileUnits;
        int32_t y = (record.stationStarts[station] >> 8) * kMapTileUnits;
        const int height = record.stationHeights[station];
        MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.track.rideIndex == ride && e.baseHeight == height;
        });
        if (element == nullptr)
            continue;
        const MapElement* first = element;
        int count = 0;
        // The walk ends at the track's end, on return to the first element, or after 999 steps if
        // the track loops without passing it.
        for (int steps = 0; steps < 999; ++steps) {
            const int t = element->track.trackType;
            if (t == 216 || (element->TrackHasChainLift() && (t == 9 || t == 63 || t == 123 || t == 147 || t == 155)))
                ++count;
            int32_t nz = 0;
            int nd = 0;
            MapElement* next = nullptr;
            if (!TrackGetNextPiece(x, y, element, &x, &y, &nz, &nd, &next) || next == first)
                break;
            element = next;
        }
        // Values of 128 and above are not taken as counts and are reset before the comparison.
        if (record.specialPieceCount >= 128)
            record.specialPieceCount = 0;
        // The stored count is raised but not lowered, since the walk sees only the track ahead of
        // the station. With 2 pieces found, a stored 3 stays, a 1 becomes 2, and a 200 is reset
        // and becomes 2.
        if (record.specialPieceCount < count)
            record.specialPieceCount = static_cast<uint8_t>(count);
    }
}
