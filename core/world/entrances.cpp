// Ride entrances and exits and the park entrance: the commands that place and
// remove them, the ride evacuation, the maze openings and the tile animations.
// Their painter is draw/entrance_paint.cpp.
//
// Index: tables; ride entrances and exits; evacuation and mazes; park
// entrances; animations.
#include "core/view/view_state.h"
#include "core/world/entrances.h"

#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/base/sound_glue.h"
#include "core/park/finance.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/rides/ride_record.h"
#include "core/rides/rides.h"
#include "core/world/clearance.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/paths_internal.h"
#include "core/world/walls.h"

// ---- Tables ------------------------------------------------------------------------------------

const EntranceStyle kEntranceStyles[kEntranceStyleCount] = {
    {22703, 32, 2, false},  // 0
    {22799, 31, 21, false}, // 1
    {22719, 43, 2, false},  // 2
    {22767, 43, 19, false}, // 3
    {22751, 43, 19, false}, // 4
    {22815, 33, 19, false}, // 5
    {22783, 32, 20, false}, // 6
    {22735, 34, 19, false}, // 7
    {22831, 40, 22, true},  // 8
    {22863, 35, 23, false}, // 9
    {22879, 33, 19, false}, // 10
    {22895, 33, 2, false},  // 11
};

namespace {

constexpr uint16_t kTextCloseRideFirst = 1006;
constexpr uint16_t kTextCannotBuildInWater = 1031;
constexpr uint16_t kTextParkEntrancesFull = 3232;
constexpr uint16_t kTextCannotRemove = 1158;
constexpr int kSoundPlaceItem = 6;
constexpr uint8_t kTrackTypeMaze = 101;

// Sides open to paths by kind and part (bit k: direction + k).
constexpr uint8_t kEntranceOpenings[3][16] = {
    {0x04}, // ride entrance: the side away from the station
    {0x04}, // ride exit
    {0x05}, // park entrance: front and back of the centre; the side pieces never connect
};

// The range test comes before the record is touched, so an index taken from a map element or a
// command argument may be out of range: it gives null, as does a slot that RideExists turns down.
RideRecord* RideAt(int ride)
{
    if (ride < 0 || ride >= static_cast<int>(kRideCapacity) || !RideExists(g_ParkState.park.rides[ride]))
        return nullptr;
    return &g_ParkState.park.rides[ride];
}

// The height is part of the match because one tile may hold entrances at several heights; base
// counts units of 8, as baseHeight does.
bool IsEntranceOfKind(const MapElement& e, int kind, int base)
{
    return e.GetType() == MapElementType::Entrance && e.data[0] == kind && e.baseHeight == base;
}

// The ride of a station command, which must be closed; null (with the error set) otherwise.
RideRecord* ClosedRideStation(int ride, int station)
{
    // An unknown ride or station leaves the error id at none, while a ride whose status is not 0
    // gets a message. The station test also guards the callers, which index the record's station
    // arrays with this number right after.
    RideRecord* record = RideAt(ride);
    if (record == nullptr || station < 0 || station >= static_cast<int>(kRideStationCount)) {
        g_uErrorMessageId = kTextIdNone;
        return nullptr;
    }
    if (record->status != 0) {
        g_uErrorMessageId = kTextCloseRideFirst;
        return nullptr;
    }
    return record;
}

// The start of commands 12 and 13: category, tile corner, the pause check.
bool BeginRideEntranceCommand(int32_t& x, int32_t& y, GameCommandFlags flags, int32_t* cost)
{
    // *cost holds g_iMoneyFail from here on, so every early return of the two commands reports
    // failure without setting it again; they overwrite it once they have succeeded.
    g_bExpenditureCategory = kExpenditureRideConstruction;
    *cost = g_iMoneyFail;
    // Rounds down to the tile's corner: with 32-unit tiles, 100 becomes 96. The arguments are
    // references, so the caller goes on with the rounded values.
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    // Ghosts pass while the game is paused, so the preview under the cursor still works then.
    if (g_bGamePaused != 0 && (flags & kCommandFlagGhost) == 0) {
        g_uErrorMessageId = kTextLandGamePaused;
        return false;
    }
    return true;
}

// Unpacks the tile words of stationEntrances and stationExits: x in the low byte, y in the high
// one. 0x0A05 gives x = 5 * 32 = 160 and y = 10 * 32 = 320. kRideTileNull is not recognised here,
// so callers test for it first.
int32_t TileX(uint16_t tile) { return (tile & 0xFF) * kMapTileUnits; }
int32_t TileY(uint16_t tile) { return (tile >> 8) * kMapTileUnits; }

} // namespace

// The result is relative to the entrance's own direction; a caller turns it by that direction to
// get map sides. An unknown kind has no openings, which also keeps the table index in range.
uint8_t EntranceOpenings(const MapElement& entrance)
{
    const uint8_t kind = entrance.data[0];
    if (kind > kEntranceKindPark)
        return 0;
    // The low four bits of data[1] are the part of a park entrance. Ride entrances and exits keep
    // their station in the bits above, so their index is 0 whatever the station.
    return kEntranceOpenings[kind][entrance.data[1] & 0x0F];
}

// ---- Ride entrances and exits -----------------------------------------------------------------------

namespace {

// The clearance of an entrance or exit: small scenery in the way is cleared
// and charged; the cost goes to *cost.
bool CheckRideEntranceSpace(int32_t x, int32_t y, GameCommandFlags flags, int base, int height, int32_t* cost)
{
    // LandCanBuildAt takes its height in map units, the clearance check in base units of 8: hence
    // the factor here and not below.
    if (!LandCanBuildAt(x, y, base * 8))
        return false;
    // The scenery callback has no cost argument, so the sum is kept outside this function: set to
    // 0 here, added to during the clearance check and read after it. Without the reset a former
    // command's charge would be counted again.
    PathClearSmallScenerySetCost(0);
    PathClearSmallSceneryBegin(x, y, flags);
    if (!MapCheckClearanceWithCallback(x, y, base, base + height, 0x0F, PathClearSmallScenery))
        return false;
    // Read after the clearance check, not before, since the flags describe the tile just checked.
    // A tile that is otherwise free is still refused when it lies in water.
    if ((g_bClearanceFlags & kClearanceInWater) != 0) {
        g_uErrorMessageId = kTextCannotBuildInWater;
        return false;
    }
    *cost = PathClearSmallSceneryCost();
    return true;
}

} // namespace

// Runs in three ways: a query (no apply flag) checks and prices, a ghost (apply and ghost) puts in
// a preview element, and a real placement also moves people, litter and walls. All three go
// through the same space check, so a query's price is worked out as the placement's is. *cost
// stays at failure until the end.
void RideEntrancePlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t direction, int32_t ride, int32_t exit,
                       int32_t station, int32_t* cost, int32_t*, int32_t*)
{
    if (!BeginRideEntranceCommand(x, y, flags, cost))
        return;
    g_CommandPosition = {x, y, 0};
    MapElementsEnsureSpace();
    const bool apply = (flags & kCommandFlagApply) != 0;
    const bool ghost = (flags & kCommandFlagGhost) != 0;
    const int height = exit != 0 ? kRideExitHeight : kRideEntranceHeight;
    int32_t clearing = 0;

    if (station == 255) {
        // The query form: would an entrance or exit fit at this height? The
        // ride argument carries the height in steps of 16 units.
        const int32_t steps = ride;
        // This form has no ride or station to attach an element to, so it can't be applied.
        if (apply || steps < 0) {
            g_uErrorMessageId = kTextIdNone;
            return;
        }
        // One step is 16 units or two base units: 5 steps are z = 80 and base 10. The last height
        // accepted is 121 steps, base 242.
        g_CommandPosition.z = steps * 16;
        if (!CheckRideEntranceSpace(x, y, flags, steps * 2, height, &clearing))
            return;
        if (steps > 121) {
            g_uErrorMessageId = kTextLandTooHigh;
            return;
        }
        *cost = clearing;
        return;
    }

    RideRecord* record = ClosedRideStation(ride, station);
    if (record == nullptr)
        return;
    if ((record->lifecycleFlags & kRideFlagPrebuilt) != 0) {
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    // A door that opens away from its platform, or onto the track, is one that
    // no guest or mechanic can pass through.
    if (!RideEntranceFacesStation(ride, station, x, y, direction)) {
        g_uErrorMessageId = kTextEntranceMustFaceStation;
        return;
    }
    // Only a real placement takes the trains off and moves anybody: queries
    // and ghosts run every frame.
    if (apply && !ghost) {
        RideRemoveTrains(ride);
        RideEvictPersons(ride);
    }
    // A reference into the record, so one path serves both kinds. It is read here for an old
    // entrance and written below with the new tile, after the removal has set it to null.
    uint16_t& slot = exit != 0 ? record->stationExits[station] : record->stationEntrances[station];
    if (slot != kRideTileNull) {
        // A ghost is refused where the station already has this kind of door, since making room
        // would take the real one away.
        if (ghost) {
            g_uErrorMessageId = kTextIdNone;
            return;
        }
        // The removal gets the same flags, so in a query it just checks. It reports into its own
        // variable, as it would otherwise put 0 into *cost while this command can still fail.
        int32_t removed = 0;
        RideEntranceRemove(TileX(slot), TileY(slot), flags, ride, station, exit, 0, &removed, nullptr, nullptr);
        if (removed == g_iMoneyFail)
            return;
    }

    // The height comes from the station and not from the caller, so a door is level with its
    // platform. RideEntranceRemove finds the element again by this same height.
    const int base = record->stationHeights[station];
    g_CommandPosition.z = base * 8;
    // Comes before the space check, which then sees the tile without its litter and walls. Queries
    // and ghosts leave both in place, and the quiet flag skips the step for a real placement too.
    if (apply && !ghost && (flags & kCommandFlagQuiet) == 0) {
        LitterRemoveAtTile(x, y, base * 8);
        for (int edge = 0; edge < 4; ++edge)
            WallsRemoveAtEdge(x, y, base, base + height, edge);
    }
    if (!CheckRideEntranceSpace(x, y, flags, base, height, &clearing))
        return;
    // 244 is the highest base accepted; the top of the door, base + height, has to be stored in a
    // one-byte clearanceHeight.
    if (base >= 245) {
        g_uErrorMessageId = kTextLandTooHigh;
        return;
    }

    if (apply) {
        // The low four bits claim all four quarters of the tile, the same 0x0F the space check
        // used. A failed insert returns with *cost still at failure.
        MapElement* element = MapElementInsert(x, y, base, static_cast<uint8_t>(0x0F | (ghost ? kMapElementFlagPreview : 0)));
        if (element == nullptr) {
            g_uErrorMessageId = kTextIdNone;
            return;
        }
        // Type and direction share a byte: the direction in bits 0-1, the type from bit 2 up. The
        // mask keeps a larger direction argument out of the type.
        element->typeAndDirection = static_cast<uint8_t>(static_cast<uint8_t>(MapElementType::Entrance) << 2
                                                         | (direction & 3));
        element->clearanceHeight = static_cast<uint8_t>(base + height);
        element->data[0] = exit != 0 ? kEntranceKindExit : kEntranceKindRide;
        // Station 2 is stored as 0x20. The low four bits stay 0, as EntranceOpenings reads them as
        // the part number.
        element->data[1] = static_cast<uint8_t>((station & 7) << 4);
        element->data[2] = 0;
        element->data[3] = static_cast<uint8_t>(ride);
        // The record holds the tile alone; the height is in stationHeights. Both are needed to
        // find the element again.
        slot = RidePackTile(x / kMapTileUnits, y / kMapTileUnits);
        if (exit == 0) {
            // The queue starts empty, with 0xFFFF as its null head. This comes before the paths
            // are connected, so that the relinking below starts from a clean record.
            record->stationQueueHeads[station] = 0xFFFF;
            record->stationQueueLengths[station] = 0;
            MapAnimationAdd(x, y, base, kRideEntranceAnimation);
        }
        // The touched rides are reset before the edges change and their queues relinked
        // afterwards; relinking earlier would follow paths that are not joined to the door yet.
        PathTouchedRidesReset();
        if (!ghost)
            MazeOpenForEntrance(element, x, y);
        PathConnectEdges(element, x, y, flags);
        PathRelinkTouchedRideQueues();
        MapInvalidateTile(x, y);
    }
    *cost = clearing;
}

void RideEntranceRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t ride, int32_t station, int32_t, int32_t,
                        int32_t* cost, int32_t*, int32_t*)
{
    if (!BeginRideEntranceCommand(x, y, flags, cost))
        return;
    RideRecord* record = ClosedRideStation(ride, station);
    if (record == nullptr)
        return;
    // The query pass finds the element too, so that a query never promises a removal.
    const int base = record->stationHeights[station];
    // Matches an entrance as well as an exit, whichever stands at the station's height on this
    // tile; which of the two it was is read from the element below.
    MapElement* element = MapTileFind(x, y, [base](const MapElement& e) {
        return e.GetType() == MapElementType::Entrance && e.data[0] != kEntranceKindPark && e.baseHeight == base;
    });
    if (element == nullptr) {
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    if ((flags & kCommandFlagApply) != 0) {
        RideRemoveTrains(ride);
        RideEvictPersons(ride);
        RideStationsReset(ride);
        // Read while the element still exists: after MapElementRemove the pointer no longer stands
        // for this door. The maze and path calls take the element too, so they also come before
        // the removal.
        const bool isExit = element->data[0] == kEntranceKindExit;
        PathTouchedRidesReset();
        MazeCloseForEntrance(element, x, y);
        PathUnlinkNeighbours(x, y, element);
        MapElementRemove(element);
        (isExit ? record->stationExits : record->stationEntrances)[station] = kRideTileNull;
        PathRelinkTouchedRideQueues();
        MapInvalidateTile(x, y);
    }
    *cost = 0;
}

// ---- Evacuation and mazes -------------------------------------------------------------------------

void RideEvictPersons(int ride)
{
    RideRecord* record = RideAt(ride);
    if (record == nullptr)
        return;
    bool haveDestination = false;
    int32_t dx = 0;
    int32_t dy = 0;
    int32_t dz = 0;
    uint8_t facing = 0;
    // Only the first station in use counts: the loop ends there even if it has no exit, and
    // everybody then goes to the fallback place below, whichever station they were at.
    for (size_t s = 0; s < kRideStationCount; ++s) {
        if (record->stationStarts[s] == kRideTileNull)
            continue;
        const uint16_t exitTile = record->stationExits[s];
        if (exitTile != kRideTileNull) {
            const int base = record->stationHeights[s];
            const MapElement* exit = MapTileFind(TileX(exitTile), TileY(exitTile), [base](const MapElement& e) {
                return e.GetType() == MapElementType::Entrance && e.baseHeight == base;
            });
            if (exit != nullptr) {
                const int d = exit->GetDirection();
                // The direction points toward the station, so subtracting puts people on the far
                // side. A table step is one tile, 32 units, which 20 / 32 scales to 20: from the
                // centre that is 4 units past the tile's edge, just outside the door.
                dx = TileX(exitTile) + 16 - kMapDirectionStepX[d] * 20 / kMapTileUnits;
                dy = TileY(exitTile) + 16 - kMapDirectionStepY[d] * 20 / kMapTileUnits;
                dz = base * 8 + 2;
                // Facings go round in 32 steps, 8 to a direction, and flipping bit 4 turns by half
                // a circle: direction 1 gives 8 ^ 16 = 24. People so look away from the ride.
                facing = static_cast<uint8_t>((8 * d) ^ 16);
                haveDestination = true;
            }
        }
        break;
    }
    // The walk reads each record's next link before the visit, so moving the person into another
    // tile's bucket does not disturb it.
    EntityListForEach(EntityList::Persons, [&](Entity& walked) {
        Entity* entity = &walked;
        EntityPerson& person = entity->person;
        if (person.currentRide != ride)
            return;
        const uint8_t state = person.state;
        // People tied to the ride in any other state keep their place and state.
        if (state != 2 && state != 3 && state != 4 && state != 7)
            return;
        // Both calls come before state and subState are cleared, while the record still says where
        // in the ride the person was.
        PeepRideCountLeave(entity);
        if (state == 2 && person.subState == 0)
            PersonQueueRemove(entity);
        if (haveDestination) {
            // The move goes through EntityMoveTo and not through the fields, because the spatial
            // index must follow the new place.
            EntityMoveTo(entity, dx, dy, dz);
            entity->spriteDirection = facing;
        } else {
            // Without an exit the person is put at the centre of the tile in its own record.
            EntityMoveTo(entity, person.tileX + 16, person.tileY + 16, (person.tileHeight & 0xFE) * 8);
        }
        person.state = 0;
        person.subState = 0;
        // Both counters become half of the smaller one, rounded down: 10 and 7 give 3 and 3.
        const uint16_t half = (person.evictCounters[0] < person.evictCounters[1] ? person.evictCounters[0]
                                                                                  : person.evictCounters[1])
                              / 2;
        person.evictCounters[0] = half;
        person.evictCounters[1] = half;
        person.refreshFlags |= 0x02;
    });
    record->refreshFlags |= 0x04;
}

namespace {

// The mask makes bit numbers wrap round the 16-bit word, negative ones too: -1 is bit 15 and -7 is
// bit 9. The callers can so subtract from 4 * direction without a range check.
uint16_t WallBit(int bit) { return static_cast<uint16_t>(1u << (bit & 15)); }

// The maze piece one tile ahead of the entrance (same ride, same base) gets
// its wall bits (bytes 5-6) cleared by clear and then set by set.
void ChangeMazeWalls(const MapElement* entrance, int32_t x, int32_t y, uint16_t clear, uint16_t set)
{
    // An entrance faces its station, so the piece to change is one step along its direction. On a
    // ride that is no maze the search finds nothing and the call does nothing, which lets both
    // commands call it for any ride.
    const int d = entrance->GetDirection();
    const int32_t mx = x + kMapDirectionStepX[d];
    const int32_t my = y + kMapDirectionStepY[d];
    const uint8_t ride = entrance->data[3];
    const uint8_t base = entrance->baseHeight;
    MapElement* maze = MapTileFind(mx, my, [ride, base](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.rideIndex == ride && e.baseHeight == base
               && e.track.trackType == kTrackTypeMaze;
    });
    if (maze == nullptr)
        return;
    // The word is kept low byte first. Walls 0xFFFF with clear 0x9E00 become 0x61FF, stored as
    // 0xFF and 0x61.
    const uint16_t walls = static_cast<uint16_t>(((maze->data[1] | maze->data[2] << 8) & ~clear) | set);
    maze->data[1] = static_cast<uint8_t>(walls);
    maze->data[2] = static_cast<uint8_t>(walls >> 8);
    MapInvalidateTile(mx, my);
}

} // namespace

void MazeOpenForEntrance(const MapElement* entrance, int32_t x, int32_t y)
{
    // Each direction turns the pattern by four bits. At direction 0 the cleared bits are 15, 11,
    // 10, 9 and 12, a mask of 0x9E00; at direction 1 they are 3, 15, 14, 13 and 0.
    const int m = 4 * entrance->GetDirection();
    ChangeMazeWalls(entrance, x, y,
                    WallBit(m - 1) | WallBit((m - 6) | 1) | WallBit(m - 6) | WallBit(m - 7) | WallBit(m - 4), 0);
}

void MazeCloseForEntrance(const MapElement* entrance, int32_t x, int32_t y)
{
    // Sets two of the five bits that opening clears, 9 and 12 at direction 0; the other three stay
    // as they are.
    const int m = 4 * entrance->GetDirection();
    ChangeMazeWalls(entrance, x, y, 0, WallBit(m - 7) | WallBit(m - 4));
}

// ---- Park entrances ---------------------------------------------------------------------------------

namespace {

// The tile of each part: the centre, then the sides at direction - 1 and direction + 1.
void PartTile(int32_t x, int32_t y, int direction, int part, int32_t* px, int32_t* py)
{
    // Adding 3 modulo 4 is one less without going negative: at direction 0, part 1 lies on side 3
    // and part 2 on side 1. ParkEntranceRemoveAt relies on this order to get back to the centre.
    const int side = part == 1 ? (direction + 3) & 3 : (direction + 1) & 3;
    *px = part == 0 ? x : x + kMapDirectionStepX[side];
    *py = part == 0 ? y : y + kMapDirectionStepY[side];
}

// The four neighbours are redone too, since an ownership edge depends on the tiles at both its
// sides.
void UpdateFencesAround(int32_t x, int32_t y)
{
    LandUpdateOwnershipEdges(x, y);
    for (int d = 0; d < 4; ++d)
        LandUpdateOwnershipEdges(x + kMapDirectionStepX[d], y + kMapDirectionStepY[d]);
}

} // namespace

void ParkEntrancePlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t height, int32_t direction, int32_t,
                       int32_t, int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = kExpenditureLandPurchase;
    g_CommandPosition = {x, y, height * 16};
    *cost = g_iMoneyFail;
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    direction &= 3;
    MapElementsEnsureSpace();
    // The centre must leave a tile free on every side, because the side pieces stand next to it: x
    // = 32 is refused, while x = 64 puts a side piece at 32 at the lowest.
    if (x <= kMapTileUnits || y <= kMapTileUnits || x >= g_uMapSizeUnits - kMapTileUnits
        || y >= g_uMapSizeUnits - kMapTileUnits) {
        g_uErrorMessageId = kTextLandTooCloseToEdge;
        return;
    }
    ParkEntranceTable& table = g_ParkState.park.parkEntrances;
    int slot = -1;
    // An x of 0x8000 marks a free table slot. The loop condition stops at the first one, so the
    // lowest free slot is taken.
    for (size_t i = 0; i < kParkEntranceCount && slot < 0; ++i)
        if (table.x[i] == static_cast<int16_t>(0x8000))
            slot = static_cast<int>(i);
    if (slot < 0) {
        g_uErrorMessageId = kTextParkEntrancesFull;
        return;
    }
    // The argument counts steps of 16 units, base steps of 8: height 7 is base 14 and z = 112. The
    // table keeps z, the elements keep base.
    const int base = height * 2;
    if (base < 0 || base + kParkEntranceHeight > 254) {
        g_uErrorMessageId = kTextLandTooHigh;
        return;
    }
    // Every tile is checked before anything changes: a refused side piece
    // leaves no slot taken and no piece placed.
    for (int part = 0; part < 3; ++part) {
        int32_t px = 0;
        int32_t py = 0;
        PartTile(x, y, direction, part, &px, &py);
        if (!MapCheckClearance(px, py, base, base + kParkEntranceHeight, 0x0F))
            return;
    }
    if ((flags & kCommandFlagApply) != 0) {
        const bool ghost = (flags & kCommandFlagGhost) != 0;
        table.x[slot] = static_cast<int16_t>(x);
        table.y[slot] = static_cast<int16_t>(y);
        table.z[slot] = static_cast<uint16_t>(height * 16);
        table.direction[slot] = static_cast<uint8_t>(direction);
        for (int part = 0; part < 3; ++part) {
            int32_t px = 0;
            int32_t py = 0;
            PartTile(x, y, direction, part, &px, &py);
            // A ghost leaves the ground's byte alone, so taking the preview away needs no
            // restoring. For a real entrance it is cleared before the ownership edges are worked
            // out below.
            if (!ghost)
                MapGetSurfaceElement(px, py)->data[3] = 0;
            MapElement* element =
                MapElementInsert(px, py, base, static_cast<uint8_t>(0x0F | (ghost ? kMapElementFlagPreview : 0)));
            if (element == nullptr)
                continue;
            element->typeAndDirection =
                static_cast<uint8_t>(static_cast<uint8_t>(MapElementType::Entrance) << 2 | direction);
            element->clearanceHeight = static_cast<uint8_t>(base + kParkEntranceHeight);
            element->data[0] = kEntranceKindPark;
            // The part number is what tells the pieces apart later: for the openings, for the
            // animation, which looks for part 0, and for finding the centre from a side piece.
            element->data[1] = static_cast<uint8_t>(part);
            element->data[2] = g_uPathSelectedType;
            element->data[3] = 0;
            if (!ghost)
                PathConnectEdges(element, px, py, flags);
            UpdateFencesAround(px, py);
            // Redraws the tile's full column, 0 to 2040, as edges may have changed at the ground
            // far below the entrance.
            MapInvalidateTileHeights(px, py, 0, 255 * 8, ZoomFilter::Any);
        }
        // Once for the whole entrance, not per piece: the animation is registered on the centre
        // tile, where ParkEntranceAnimate looks for it.
        if (!ghost) {
            AudioPlayEffectAt(kSoundPlaceItem, g_CommandPosition.x, g_CommandPosition.y, g_CommandPosition.z);
            MapAnimationAdd(x, y, base, kParkEntranceAnimation);
        }
    }
    *cost = 0;
}

void ParkEntranceRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t height, int32_t, int32_t, int32_t,
                        int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = kExpenditureLandPurchase;
    g_CommandPosition = {x, y, height * 16};
    *cost = 0;
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    ParkEntranceTable& table = g_ParkState.park.parkEntrances;
    int slot = -1;
    // All three coordinates must match, so entrances stacked on one tile are told apart by height.
    // A place with no such entry changes nothing and costs 0; it is not reported as a failure.
    for (size_t i = 0; i < kParkEntranceCount && slot < 0; ++i)
        if (table.x[i] == x && table.y[i] == y && table.z[i] == height * 16)
            slot = static_cast<int>(i);
    if (slot < 0 || (flags & kCommandFlagApply) == 0)
        return;
    // Writing x alone frees the slot; the direction stays in the table and is still read on the
    // next line to find the side pieces.
    table.x[slot] = static_cast<int16_t>(0x8000);
    const int direction = table.direction[slot] & 3;
    const int base = height * 2;
    for (int part = 0; part < 3; ++part) {
        int32_t px = 0;
        int32_t py = 0;
        PartTile(x, y, direction, part, &px, &py);
        // Only the pieces that are there go: a damaged entrance is taken away as far as it stands.
        MapElement* element = MapTileFind(px, py, [base](const MapElement& e) {
            return IsEntranceOfKind(e, kEntranceKindPark, base);
        });
        if (element == nullptr)
            continue;
        MapInvalidateTileHeights(px, py, 0, 255 * 8, ZoomFilter::Any);
        MapElementRemove(element);
        UpdateFencesAround(px, py);
    }
}

// Takes any of the three pieces and issues the removal for the centre, since the table that
// ParkEntranceRemove searches holds centre tiles.
void ParkEntranceRemoveAt(MapElement* element, int32_t x, int32_t y)
{
    const int direction = element->GetDirection();
    const int part = element->data[1] & 0x0F;
    // Undoes PartTile by stepping the opposite way: part 1 was placed at direction - 1, so the
    // centre lies at direction + 1. At direction 0 that is out by side 3 and back by side 1.
    if (part == 1) {
        x += kMapDirectionStepX[(direction + 1) & 3];
        y += kMapDirectionStepY[(direction + 1) & 3];
    } else if (part == 2) {
        x += kMapDirectionStepX[(direction + 3) & 3];
        y += kMapDirectionStepY[(direction + 3) & 3];
    }
    g_uErrorTitleId = kTextCannotRemove;
    GameCommandExecute(kCommandRemoveParkEntrance, x, y, kCommandFlagApply | kCommandFlagFree, element->baseHeight / 2,
                       0, 0, 0);
}

MapElement* ParkEntranceToolHeight(int32_t x, int32_t y, int direction, int32_t* height, int* outDirection)
{
    // Without a surface neither output is written, so the caller must test the result before using
    // them.
    MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface == nullptr)
        return nullptr;
    const uint8_t slope = SurfaceSlope(*surface);
    // The result is in steps of 16 units, as ParkEntrancePlace takes it. Water sets the height
    // where there is any; on land it is the ground rounded up over its slope: baseHeight 14 gives
    // 7 when flat, 8 with a raised corner and 9 when steep.
    if (SurfaceWaterLevel(*surface) > 0) {
        *height = SurfaceWaterLevel(*surface);
    } else {
        *height = surface->baseHeight / 2 + ((slope & 0x0F) != 0 ? 1 : 0) + ((slope & kSlopeSteep) != 0 ? 1 : 0);
    }
    *outDirection = (direction - g_uViewRotation) & 3;
    return surface;
}

// ---- Animations -----------------------------------------------------------------------------------------

int RideEntranceAnimate(int32_t x, int32_t y, int32_t baseHeight)
{
    const MapElement* entrance = MapTileFind(x, y, [baseHeight](const MapElement& e) {
        return IsEntranceOfKind(e, kEntranceKindRide, baseHeight);
    });
    // 0 tells the caller that no entrance stands here any more, 1 that the animation goes on.
    if (entrance == nullptr)
        return 0;
    const RideRecord* record = RideAt(entrance->data[3]);
    // A missing ride or a style outside the table falls back to style 0, so the table index below
    // holds for any element.
    const int style = record != nullptr && record->stationStyle < kEntranceStyleCount ? record->stationStyle : 0;
    const int sign = baseHeight * 8 + kEntranceStyles[style].signHeight;
    // Redraws just the 16-unit band from 8 above the sign height, not the whole door, as this is
    // called over and over.
    MapInvalidateTileHeights(x, y, sign + 8, sign + 24, ZoomFilter::Zoom0Or1);
    return 1;
}

int ParkEntranceAnimate(int32_t x, int32_t y, int32_t baseHeight)
{
    // The side pieces are left out, because the animation belongs to the centre piece alone.
    const MapElement* centre = MapTileFind(x, y, [baseHeight](const MapElement& e) {
        return IsEntranceOfKind(e, kEntranceKindPark, baseHeight) && (e.data[1] & 0x0F) == 0;
    });
    if (centre == nullptr)
        return 0;
    // For a base of 14 the band is 144 to 208: from 32 to 96 units above the foot of the entrance.
    MapInvalidateTileHeights(x, y, baseHeight * 8 + 32, baseHeight * 8 + 96, ZoomFilter::Zoom0Or1);
    return 1;
}
