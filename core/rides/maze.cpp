// Mazes: the hedge grid of a maze ride, edited half a tile at a time with
// command 38 and placed tile by tile from a design with command 49.
//
// A maze element (track type 101) holds a 16-bit mask in bytes 5 and 6; a
// set bit is open ground. Bits 3, 7, 11 and 15 are the tile's four cells,
// the other twelve the hedges between and around them.
#include "core/rides/maze.h"

#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/park/finance.h"
#include "core/park_state.h"
#include "core/rides/track.h"
#include "core/rides/track_commands.h"
#include "core/rides/track_tables.h"
#include "core/world/clearance.h"
#include "core/world/effects.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/walls.h"

namespace {

// Bits 3, 7, 11 and 15, one for each cell; MazeTidyTile drops a tile when all four are set.
constexpr uint16_t kMazeCellsMask = 0x8888;

// The wall of cell c (3, 7, 11, 15) towards direction d: entry d + c - 3.
constexpr uint8_t kMazeCellWall[16] = {14, 0, 1, 2, 6, 2, 4, 5, 9, 10, 6, 8, 12, 13, 14, 10};
// The same wall's bit on the neighbouring tile (255: inside the tile).
constexpr uint8_t kMazeNeighbourWall[16] = {5, 12, 255, 255, 9, 0, 255, 255, 13, 4, 255, 255, 1, 8, 255, 255};
// The direction of that neighbouring tile (255: inside the tile).
constexpr uint8_t kMazeNeighbourDirection[16] = {3, 0, 255, 255, 0, 1, 255, 255, 1, 2, 255, 255, 2, 3, 255, 255};

// The mask has no field of its own: the low byte sits in the track element's sequence and the high
// byte in its colour, so neither may be read or written as such on a maze tile.
uint16_t MazeMask(const MapElement& e)
{
    return static_cast<uint16_t>(e.track.sequence | e.track.colour << 8);
}

void SetMazeMask(MapElement* e, uint16_t mask)
{
    e->track.sequence = static_cast<uint8_t>(mask & 0xFF);
    e->track.colour = static_cast<uint8_t>(mask >> 8);
}

// Finds the ride's maze element on the tile that holds (x, y), or null. Any position within the
// tile will do, but the base must match exactly, so tiles of one maze at different heights never
// count as neighbours.
MapElement* MazeElementAt(int32_t x, int32_t y, int ride, int base)
{
    return MapTileFind(x & ~31, y & ~31, [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.rideIndex == ride && e.baseHeight == base
            && e.track.trackType == kMazeTrackType;
    });
}

// The cell of a position within its tile.
int MazeCellAt(int32_t x, int32_t y)
{
    // Bit 4 of a coordinate tells the half of the tile: x 40, y 20 gives halves 8 and 20, so x is
    // low, y is high and the cell is 7.
    const bool xHalf = (x & 31) >= 16;
    const bool yHalf = (y & 31) >= 16;
    if (!xHalf)
        return yHalf ? 7 : 3;
    return yHalf ? 11 : 15;
}

bool ValidRide(int ride)
{
    // The range is tested first because the type test indexes the ride array.
    return ride >= 0 && ride < static_cast<int>(kRideCapacity)
        && g_ParkState.park.rides[ride].type != kRideTypeNull;
}

// The division comes before the factor of 10, so the cost is a whole multiple of 10: a product of
// 1,000,000 gives 15, then 7, then 70. The product is taken in 64 bits so that it does not
// overflow.
int32_t PieceCost(int ride)
{
    const int rideType = g_ParkState.park.rides[ride].type;
    const int64_t price = static_cast<int64_t>(RideTypePriceOf(rideType).piece) * TrackPiecePriceOf(rideType, kMazeTrackType);
    return static_cast<int32_t>(price / 65536 / 2 * 10);
}

MapElement* InsertMazeElement(int32_t x, int32_t y, int base, int ride, uint16_t mask, bool ghost)
{
    MapElement* e = MapElementInsert(x, y, base, 0x0F);
    if (e == nullptr)
        return nullptr;
    // This must read back as a track element through GetType, or MazeElementAt would not find the
    // tile again.
    e->typeAndDirection = 0x08;
    e->clearanceHeight = static_cast<uint8_t>(base + MazeClearanceSteps());
    e->track.trackType = kMazeTrackType;
    e->track.rideIndex = static_cast<uint8_t>(ride);
    SetMazeMask(e, mask);
    if (ghost)
        e->flags |= kMapElementFlagPreview;
    MapInvalidateTile(x, y);
    return e;
}

// Opens a cell and the four hedges around it, with the hedges' halves on the
// neighbouring tiles.
void MazeClearCell(int32_t x, int32_t y, int ride, int base, int direction)
{
    // The cell opened is the one half a tile step (one cell) back from (x, y), against the
    // direction; it can lie on the neighbouring tile, so the element is looked up at the stepped
    // position.
    const int32_t px = x - kMapDirectionStepX[direction] / 2;
    const int32_t py = y - kMapDirectionStepY[direction] / 2;
    MapElement* e = MazeElementAt(px, py, ride, base);
    if (e == nullptr)
        return;
    const int c = MazeCellAt(px, py);
    // The cell's two inner hedges are c - 1 and w. Cell 3 gives 14 & 14 = 14, so bits 2 and 14;
    // cell 7 gives 18 & 14 = 2, so bits 6 and 2.
    const int w = (c + 11) & 14;
    uint16_t mask = MazeMask(*e);
    mask |= static_cast<uint16_t>(1 << c | 1 << (c - 1) | 1 << w);
    SetMazeMask(e, mask);
    const int32_t tileX = px & ~31;
    const int32_t tileY = py & ~31;
    // Walks the cell's two outer hedges, from the odd bit down to the multiple of 4: bits 1 and 0
    // for cell 3, 13 and 12 for cell 15. The mask is read again each time, as it was stored just
    // above.
    for (int i = (w + 3) & 15;; --i) {
        MapElement* own = MazeElementAt(tileX, tileY, ride, base);
        if (own != nullptr)
            SetMazeMask(own, static_cast<uint16_t>(MazeMask(*own) | 1 << i));
        // An outer hedge is held by both tiles and both bits must agree: bit 1 here is bit 12 on
        // the tile in direction 0. Without a maze tile there, only this side changes.
        if (kMazeNeighbourWall[i] != 255) {
            const int d = kMazeNeighbourDirection[i];
            MapElement* other = MazeElementAt(tileX + kMapDirectionStepX[d], tileY + kMapDirectionStepY[d], ride, base);
            if (other != nullptr)
                SetMazeMask(other, static_cast<uint16_t>(MazeMask(*other) | 1 << kMazeNeighbourWall[i]));
        }
        if (i % 4 == 0)
            break;
    }
}

// Closes the cell at (x, y) and, with a direction, the hedge towards it.
void MazeBuildCell(int32_t x, int32_t y, int ride, int base, int direction)
{
    MapElement* e = MazeElementAt(x, y, ride, base);
    if (e == nullptr)
        return;
    const int c = MazeCellAt(x, y);
    uint16_t mask = static_cast<uint16_t>(MazeMask(*e) & ~(1 << c));
    if (direction < 4) {
        // The table gives the hedge on the side a move in this direction comes from: for cell 3
        // and direction 2 it is wall 1, whose neighbour lies in direction 0. Walls shared by two
        // cells of the tile, such as 2 for cells 3 and 7, have no neighbour bit.
        const int wall = kMazeCellWall[direction + c - 3];
        mask = static_cast<uint16_t>(mask & ~(1 << wall));
        if (kMazeNeighbourWall[wall] != 255) {
            const int d = kMazeNeighbourDirection[wall];
            MapElement* other = MazeElementAt((x & ~31) + kMapDirectionStepX[d], (y & ~31) + kMapDirectionStepY[d],
                                              ride, base);
            // Closed on both tiles or on neither: with no maze tile beyond, the bit is set again,
            // so a hedge on the maze's outer edge stays open.
            if (other != nullptr)
                SetMazeMask(other, static_cast<uint16_t>(MazeMask(*other) & ~(1 << kMazeNeighbourWall[wall])));
            else
                mask = static_cast<uint16_t>(mask | 1 << wall);
        }
    }
    SetMazeMask(e, mask);
}

// An element whose four cells are all open goes.
void MazeTidyTile(int32_t x, int32_t y, int ride, int base)
{
    // Comes before the early return, because a tile that stays may have a changed mask and needs
    // redrawing too.
    MapInvalidateTile(x & ~31, y & ~31);
    MapElement* e = MazeElementAt(x, y, ride, base);
    if (e == nullptr || (MazeMask(*e) & kMazeCellsMask) != kMazeCellsMask)
        return;
    // The last element of a tile is never removed.
    if (MapTileElementCount(MapGetFirstElement(x & ~31, y & ~31)) > 1)
        MapElementRemove(e);
    TrackRenumberStations(ride);
    RideRecord& record = g_ParkState.park.rides[ride];
    if (record.mazeTileCount > 0)
        --record.mazeTileCount;
}

// Clears litter and walls from a tile a maze tile is built on (in an apply
// pass that is neither quiet nor a ghost); false when the land may not be
// built on, with the land's error.
bool PrepareTile(int32_t tileX, int32_t tileY, int32_t z, GameCommandFlags flags)
{
    if ((flags & kCommandFlagApply) != 0 && (flags & (kCommandFlagQuiet | kCommandFlagGhost)) == 0) {
        LitterRemoveAtTile(tileX, tileY, z);
        WallsRemoveInHeightRange(tileX, tileY, z, MazeClearanceSteps() * 8);
    }
    return LandCanBuildAt(tileX, tileY, z);
}

// Height above the ground in land steps of the top of a maze tile at z.
int StepsAboveGround(int32_t x, int32_t y, int32_t z)
{
    // A tile without a surface counts as ground height 0. A maze tile level with the ground
    // already scores 2: z 112 over ground 14 gives (18 - 14) / 2.
    const MapElement* surface = MapGetSurfaceElement(x, y);
    const int ground = surface != nullptr ? surface->baseHeight : 0;
    return ((z + 32) / 8 - ground) / 2;
}

} // namespace

int MazeClearanceSteps() { return RideTypeTrackInfoOf(kMazeRideType).vehicleClearance / 8; }

// Edits one cell in two passes: without the apply flag it only checks and prices, with it the map
// changes. Mode 0 lays a missing tile and closes the cell, mode 2 opens one, and mode 1 changes no
// hedge. A failure is reported by putting g_iMoneyFail in the cost.
void GameCommandMaze(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t ride, int32_t direction,
                     int32_t mode, int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = 0;
    g_CommandPosition = {x + 8, y + 8, z + 24};
    *cost = 0;
    // With kTextIdNone the error message already set is left alone, so a more exact reason from a
    // called check survives.
    auto fail = [cost](uint16_t error) {
        if (error != kTextIdNone)
            g_uErrorMessageId = error;
        *cost = g_iMoneyFail;
    };
    if (!ValidRide(ride) || !MapIsOnGrid(x, y))
        return fail(kTextIdNone);
    if (!MapElementsEnsureSpace())
        return fail(kTextIdNone);
    if (g_bGamePaused != 0 && (flags & kCommandFlagQuiet) == 0)
        return fail(kTrackErrorPaused);
    // Heights go in land steps of 16 units, so the base, z / 8, is always even.
    if ((z & 15) != 0)
        return fail(kTrackErrorWrongHeight);
    const bool apply = (flags & kCommandFlagApply) != 0;
    const bool ghost = (flags & kCommandFlagGhost) != 0;
    const int32_t tileX = x & ~31;
    const int32_t tileY = y & ~31;
    if (!PrepareTile(tileX, tileY, z, flags))
        return fail(kTextIdNone);
    if (StepsAboveGround(tileX, tileY, z) > RideTypeTrackInfoOf(kMazeRideType).maxHeight)
        return fail(kTrackErrorTooHighForSupports);
    const int base = z / 8;
    RideRecord& record = g_ParkState.park.rides[ride];
    MapElement* element = MazeElementAt(tileX, tileY, ride, base);
    // Only building may start a new tile; moving or clearing where the ride has none fails.
    if (element == nullptr) {
        if (mode != 0)
            return fail(kTextIdNone);
        if (!MapCheckClearance(tileX, tileY, base, base + MazeClearanceSteps(), 0x0F)) {
            if ((g_bClearanceFlags & kClearanceInWater) != 0)
                g_uErrorMessageId = kTrackErrorInWater;
            *cost = g_iMoneyFail;
            return;
        }
        // Passing the clearance check is not enough: its flags can still tell of a place below
        // ground or in water, where no maze may stand.
        if ((g_bClearanceFlags & kClearanceUnderground) != 0)
            return fail(kTrackErrorUnderground);
        if ((g_bClearanceFlags & kClearanceInWater) != 0)
            return fail(kTrackErrorInWater);
        *cost = PieceCost(ride);
        if (!apply)
            return;
        // The new tile starts fully open; MazeBuildCell below then closes the one cell asked for,
        // leaving 0xFFF7 for cell 3, so MazeTidyTile does not remove it again.
        if (InsertMazeElement(tileX, tileY, base, ride, 0xFFFF, ghost) == nullptr)
            return fail(kTextIdNone);
        ++record.mazeTileCount;
        record.stationHeights[0] = static_cast<uint8_t>(base);
        record.stationStarts[0] = 0;
        // Only a real tile laid without a direction sets the ride's origin.
        if (!ghost && direction == 4)
            record.trackOrigin = static_cast<uint16_t>(MapTileIndex(tileX, tileY));
    } else {
        // Editing an existing tile costs nothing, so the query pass ends here with cost 0.
        if (!apply)
            return;
        if (mode == 2 && direction < 4)
            MazeClearCell(x, y, ride, base, direction);
    }
    if (mode == 0)
        MazeBuildCell(x, y, ride, base, direction);
    MazeTidyTile(tileX, tileY, ride, base);
    if ((g_uParkFlags & kParkFlagNoMoney) != 0)
        *cost = 0;
}

// Stores a design's mask as it comes: unlike command 38 it neither matches the hedges on
// neighbouring tiles nor tidies the tile, so the design must hold both halves of each shared
// hedge.
void GameCommandPlaceMazeDesignTile(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t ride,
                                    int32_t maskLow, int32_t maskHigh, int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = 0;
    g_CommandPosition = {x + 8, y + 8, z + 24};
    *cost = 0;
    auto fail = [cost](uint16_t error) {
        if (error != kTextIdNone)
            g_uErrorMessageId = error;
        *cost = g_iMoneyFail;
    };
    if (!ValidRide(ride) || !MapIsOnGrid(x, y) || (z & 15) != 0)
        return fail(kTextIdNone);
    if (g_bGamePaused != 0 && (flags & kCommandFlagQuiet) == 0)
        return fail(kTrackErrorPaused);
    const bool apply = (flags & kCommandFlagApply) != 0;
    const int32_t tileX = x & ~31;
    const int32_t tileY = y & ~31;
    if (!PrepareTile(tileX, tileY, z, flags))
        return fail(kTextIdNone);
    const int steps = StepsAboveGround(tileX, tileY, z);
    // The steps are negative for a tile deep below the ground, which is not refused here.
    if (steps > 0 && steps > RideTypeTrackInfoOf(kMazeRideType).maxHeight)
        return fail(kTrackErrorTooHighForSupports);
    const int base = z / 8;
    int64_t sceneryCost = 0;
    if (!TrackCheckClearanceClearingScenery(tileX, tileY, base, base + MazeClearanceSteps(), 0x0F, flags, 20,
                                            &sceneryCost)) {
        *cost = g_iMoneyFail;
        return;
    }
    if ((g_bClearanceFlags & kClearanceInWater) != 0)
        return fail(kTrackErrorInWater);
    const int rideType = g_ParkState.park.rides[ride].type;
    // The shift by 17 is the division by 65536 and 2 in PieceCost, so both commands charge the
    // same for a tile.
    const int64_t price = (static_cast<int64_t>(RideTypePriceOf(rideType).piece)
                           * TrackPiecePriceOf(rideType, kMazeTrackType)) >> 17;
    *cost = static_cast<int32_t>(price * 10 + sceneryCost);
    // Done before the query pass returns, so both passes report the same cost.
    if ((g_uParkFlags & kParkFlagNoMoney) != 0)
        *cost = 0;
    if (!apply)
        return;
    // Only the low byte of each argument counts: 0x34 and 0x12 make 0x1234.
    const uint16_t mask = static_cast<uint16_t>((maskLow & 0xFF) | (maskHigh & 0xFF) << 8);
    if (InsertMazeElement(tileX, tileY, base, ride, mask, (flags & kCommandFlagGhost) != 0) == nullptr)
        return fail(kTextIdNone);
    RideRecord& record = g_ParkState.park.rides[ride];
    record.stationHeights[0] = static_cast<uint8_t>(base);
    record.stationStarts[0] = 0;
    ++record.mazeTileCount;
    // Later tiles of the design leave the origin at the first one placed.
    if (record.trackOrigin == kRideTileNull)
        record.trackOrigin = static_cast<uint16_t>(MapTileIndex(tileX, tileY));
}
