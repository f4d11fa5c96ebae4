// The footpath commands: 17 places a path or queue line (or changes the one
// there, or its addition), 18 lays a path with given edges, 19 removes one.
#include <cstdlib>

#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/world/banner.h"
#include "core/world/clearance.h"
#include "core/world/effects.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/paths_internal.h"
#include "core/world/walls.h"
#include "core/world/scenery.h"

// Only lastQueueX tells whether a queue tile is remembered; the other coordinates mean nothing
// while it holds kPathLastQueueNone.
PathCommandState g_PathCommand = {0, 0, kPathLastQueueNone, 0, 0};

namespace {

constexpr uint16_t kTextSlopeUnsuitable = 1178;
constexpr uint16_t kTextPathUnderWater = 1180;
constexpr uint16_t kTextAdditionNotOnSlope = 1175;
constexpr uint16_t kTextAdditionNotOnQueue = 1697;
constexpr uint16_t kTextAdditionQueueOnly = 1698;
constexpr int32_t kPathChangePrice = 60;
constexpr int32_t kPathNewPrice = 120;
constexpr int32_t kPathRemoveRefund = -100;
constexpr int kTallScenery = 64; // z units; kept by park flag bit 3
// Quarters byte of a sloped path by slope direction: the raised corners skip the land test.
constexpr uint8_t kSlopedPathQuarters[4] = {0xCF, 0x9F, 0x3F, 0x6F};

// The running cost and flags of the command in progress, for the clearance callback.
int32_t s_iRunningCost = 0;
// The clearance callback receives nothing but the element, so the flags and the tile reach it
// through these variables. PathClearSmallSceneryBegin must set them before the check starts.
GameCommandFlags s_uFlags = 0;
int32_t s_iTileX = 0;
int32_t s_iTileY = 0;

// Refunds pass through here too, so a park without money neither pays nor gets anything back.
int32_t Cost(int32_t cost) { return (g_uParkFlags & kParkFlagNoMoney) != 0 ? 0 : cost; }

// Every path command: the tile corner, the category and position, the pause check.
bool Begin(int32_t& x, int32_t& y, GameCommandFlags flags, int32_t z, int32_t* cost)
{
    // x and y are references, so the caller goes on with the tile corner: 75 becomes 64. A
    // negative value rounds down and stays negative, so the map test in PathPlace still catches
    // it.
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    s_iRunningCost = 0;
    g_bExpenditureCategory = kExpenditureLandscaping;
    g_CommandPosition = {x + 16, y + 16, z * 8};
    *cost = g_iMoneyFail;
    // The cost already holds the failure value here, so a command can refuse by simply returning;
    // it writes a real cost only on success. Quiet commands pass even while the game is paused.
    if (g_bGamePaused != 0 && (flags & kCommandFlagQuiet) == 0) {
        g_uErrorMessageId = kTextLandGamePaused;
        return false;
    }
    return true;
}

// Sets the message and returns false, so that a check can end with a single return statement.
bool Fail(uint16_t error)
{
    g_uErrorMessageId = error;
    return false;
}

} // namespace

// Small scenery in a new path's way is cleared and charged; everything else
// is for the clearance check to judge.
int PathClearSmallScenery(MapElement** element)
{
    // Returns 1 when the item no longer stands in the way and 0 when the clearance check has to
    // judge it.
    MapElement& item = **element;
    if (item.GetType() != MapElementType::SmallScenery)
        return 0;
    const int slot = item.data[0];
    if ((g_uParkFlags & kParkFlagTallSceneryKept) != 0 && SmallSceneryObjectHeight(slot) > kTallScenery)
        return 0;
    // Charged on a query as well, so the quoted price matches the price when applied.
    s_iRunningCost += Cost(SmallSceneryObjectRemovalPrice(slot) * 10);
    // Only a real placement removes the item; a ghost has the apply flag too, but leaves the
    // scenery standing.
    if ((s_uFlags & (kCommandFlagApply | kCommandFlagGhost)) == kCommandFlagApply) {
        // Comes before the removal because it reads the item's heights.
        MapInvalidateTileHeights(s_iTileX, s_iTileY, item.BaseZ(), item.ClearanceZ(), ZoomFilter::Any);
        // Afterwards the caller's pointer is set one element back, so that its next step lands on
        // the element that moved into this slot instead of skipping it.
        MapElementRemove(&item);
        *element = &item - 1;
    }
    return 1;
}

// Does not reset the running cost, which Begin or PathClearSmallScenerySetCost does. BuildNew
// relies on this, as it has added the path's price before it calls here.
void PathClearSmallSceneryBegin(int32_t x, int32_t y, GameCommandFlags flags)
{
    s_uFlags = flags;
    s_iTileX = x;
    s_iTileY = y;
}

int32_t PathClearSmallSceneryCost() { return s_iRunningCost; }
void PathClearSmallScenerySetCost(int32_t cost) { s_iRunningCost = cost; }

namespace {

// Looks at the base height only, so it finds flat and sloped paths alike; PathPlace has its own
// search that compares the slope too.
MapElement* FindPath(int32_t x, int32_t y, int z)
{
    return MapTileFind(x, y, [z](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath && e.baseHeight == z;
    });
}

// True for a tile exactly one step away along one axis; diagonal tiles and the tile itself fail.
bool IsOrthogonalNeighbour(int32_t x, int32_t y, int32_t ox, int32_t oy)
{
    return (x == ox && std::abs(y - oy) == kMapTileUnits) || (y == oy && std::abs(x - ox) == kMapTileUnits);
}

// The remembered queue tile next to (x, y) at base z, to be joined again after a change; null when none.
MapElement* RememberedQueueBeside(int32_t x, int32_t y, int z)
{
    if (g_PathCommand.lastQueueX == kPathLastQueueNone)
        return nullptr;
    // The remembered height is kept as z * 16, so a path at base 14 matches 224. A tile that is
    // merely not adjacent leaves the memory as it is.
    if (!IsOrthogonalNeighbour(x, y, g_PathCommand.lastQueueX, g_PathCommand.lastQueueY)
        || g_PathCommand.lastQueueZ != z * 16)
        return nullptr;
    MapElement* previous = FindPath(g_PathCommand.lastQueueX, g_PathCommand.lastQueueY, z);
    // The queue tile has gone since it was remembered, so the memory is dropped.
    if (previous == nullptr)
        PathForgetLastQueue();
    return previous;
}

void Reconnect(MapElement* previous, GameCommandFlags flags)
{
    // The position comes from the remembered queue, so this has to run before PathForgetLastQueue.
    const int32_t px = g_PathCommand.lastQueueX;
    const int32_t py = g_PathCommand.lastQueueY;
    PathUnlinkNeighbours(px, py, previous);
    PathConnectEdges(previous, px, py, flags);
    MapInvalidateTile(px, py);
}

// In the editor a new path on the map's outer usable ring is where guests arrive.
void MoveGuestSpawnPoint(int32_t x, int32_t y, int z)
{
    // With 150 tiles this is 4768 - 32 = 4736, tile 148; together with tile 1 it makes up the
    // outer usable ring. A corner tile takes the first side that matches in the chain below.
    const int32_t last = g_uMapSizeUnits - kMapTileUnits;
    int direction = -1;
    if (x == kMapTileUnits)
        direction = 0;
    else if (y == last)
        direction = 1;
    else if (x == last)
        direction = 2;
    else if (y == kMapTileUnits)
        direction = 3;
    // A path further inside leaves the spawn point where it was.
    if (direction < 0)
        return;
    GuestSpawnPoint& spawn = g_ParkState.tail.guestSpawnPoints[0];
    // A direction step of one tile (32) is scaled to 15 units from the centre, so the point stays
    // inside the tile: 16 + 15 = 31 or 16 - 15 = 1.
    spawn.x = static_cast<int16_t>(x + 16 + 15 * kMapDirectionStepX[direction] / kMapTileUnits);
    spawn.y = static_cast<int16_t>(y + 16 + 15 * kMapDirectionStepY[direction] / kMapTileUnits);
    // From steps of 8 z units to units of 16: base 14 becomes 7.
    spawn.z = static_cast<uint8_t>(z / 2);
    spawn.direction = static_cast<uint8_t>(direction);
}

// Steps 12-13 of a placement: walls along a slope go, the path joins its
// neighbours and the queue laid just before is joined to it.
void Finish(int32_t x, int32_t y, int z, GameCommandFlags flags, int slopeBits)
{
    const bool ghost = (flags & kCommandFlagGhost) != 0;
    if (!ghost && (slopeBits & kPathSloped) != 0) {
        const int d = slopeBits & 3;
        // The range z to z + 6 is the full height of a sloped path. The walls at edge d and at the
        // opposite edge (d ^ 2, so 1 becomes 3) would cross the way up or down.
        WallsRemoveAtEdge(x, y, z, z + 6, d ^ 2);
        WallsRemoveAtEdge(x, y, z, z + 6, d);
    }
    // Searched again instead of taking a pointer from the caller, because removing walls can move
    // the elements of the store.
    MapElement* path = MapTileFind(x, y, [z, slopeBits](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath && e.baseHeight == z && (e.data[0] & 7) == (slopeBits & 7);
    });
    if (path == nullptr)
        return;
    // With this flag the path is only redrawn: it joins no neighbours and the remembered queue
    // stays as it is. PathPlace skips the unlinking for the same flag.
    if ((flags & kCommandFlagHandler80) != 0) {
        MapInvalidateTile(x, y);
        return;
    }
    MapElement* previous = nullptr;
    // The queue laid before is unlinked first, so the new tile can join it, and is then connected
    // again itself.
    if (PathIsQueue(*path)) {
        previous = RememberedQueueBeside(x, y, z);
        if (previous != nullptr)
            PathUnlinkNeighbours(g_PathCommand.lastQueueX, g_PathCommand.lastQueueY, previous);
    }
    PathConnectEdges(path, x, y, flags);
    if (previous != nullptr)
        Reconnect(previous, flags);
    // A ghost leaves the remembered queue alone, so the real tile placed after it can still join
    // that queue. A real path replaces the memory, or clears it when it is not a queue.
    if (!ghost) {
        PathForgetLastQueue();
        path = FindPath(x, y, z);
        if (path != nullptr && PathIsQueue(*path)) {
            g_PathCommand.lastQueueX = x;
            g_PathCommand.lastQueueY = y;
            g_PathCommand.lastQueueZ = z * 16;
        }
    }
    // Handles the rides collected since PathTouchedRidesReset, which the command calls before it
    // unlinks anything.
    PathRelinkTouchedRideQueues();
    MapInvalidateTile(x, y);
}

// Step 5: an addition asked for on an unchanged path.
bool PlaceAddition(MapElement* path, int32_t x, int32_t y, GameCommandFlags flags, int addition, int32_t* cost)
{
    const bool ghost = (flags & kCommandFlagGhost) != 0;
    const bool broken = (path->flags & kPathFlagAdditionBroken) != 0;
    // A ghost of the same item is no reason to refuse the real one.
    const bool carried = PathAddition(*path) == addition && (path->data[1] & kPathAdditionGhost) == 0;
    // The same intact item is already there: this succeeds at no cost and changes nothing, unless
    // flag 10 asks for a refusal.
    if (carried && !broken && !ghost) {
        if ((flags & kCommandFlagHandler10) != 0)
            return Fail(kTextIdNone);
        *cost = 0;
        return true;
    }
    // Additions count from 1, so item 1 uses object slot 0. The caller does not come here with 0.
    const int slot = addition - 1;
    if (slot >= kPathAdditionObjectSlots || !g_aPathAdditionObjects[slot].loaded)
        return Fail(kTextIdNone);
    const PathAdditionObject& object = g_aPathAdditionObjects[slot];
    if ((object.flags & kPathAdditionFlagNoSlope) != 0 && PathIsSloped(*path))
        return Fail(kTextAdditionNotOnSlope);
    if ((object.flags & kPathAdditionFlagNoQueue) != 0 && PathIsQueue(*path))
        return Fail(kTextAdditionNotOnQueue);
    // Edges 0x0F means that all four sides are connected; only jets may stand on such a tile.
    if ((object.flags & (kPathAdditionFlagJets | kPathAdditionFlagSnowJets)) == 0 && PathEdges(*path) == 0x0F)
        return Fail(kTextIdNone);
    if ((object.flags & kPathAdditionFlagQueueOnly) != 0 && !PathIsQueue(*path))
        return Fail(kTextAdditionQueueOnly);
    const int32_t running = Cost(object.price);
    // Recorded apart from the cost and not zeroed in a park without money. It is set before the
    // flag 10 refusal, so the price is known even when the command fails there.
    g_PathCommand.additionPrice = !carried || broken ? object.price : 0;
    if ((flags & kCommandFlagHandler10) != 0)
        return Fail(kTextIdNone);
    // A ghost does not take the place of an addition that is already on the path.
    if (ghost && PathAddition(*path) != 0)
        return Fail(kTextIdNone);
    if ((flags & kCommandFlagApply) != 0) {
        // Keeps bits 4-6 and rewrites the item and its ghost bit. Clearing the broken flag is what
        // makes placing the same item again a repair.
        path->data[1] = static_cast<uint8_t>((path->data[1] & 0x70) | addition | (ghost ? kPathAdditionGhost : 0));
        path->flags &= static_cast<uint8_t>(~kPathFlagAdditionBroken);
        // A queue's byte 7 is its ride: the status is kept only on plain paths.
        if ((object.flags & kPathAdditionFlagStatus) != 0 && !PathIsQueue(*path))
            path->data[3] = 255;
        MapInvalidateTile(x, y);
    }
    *cost = running;
    return true;
}

// Steps 8-11: the checks and price of a new path; with apply it is inserted.
MapElement* BuildNew(int32_t x, int32_t y, GameCommandFlags flags, int z, int type, int slopeBits)
{
    MapElementsEnsureSpace();
    // Litter is cleared for a real, non-quiet placement only, not for queries or ghosts.
    if ((flags & (kCommandFlagApply | kCommandFlagQuiet | kCommandFlagGhost)) == kCommandFlagApply)
        LitterRemoveAtTile(x, y, z * 8);
    // Added to the running cost, which the clearance callback raises further for scenery in the
    // way; the height price follows below.
    s_iRunningCost += Cost(kPathNewPrice);
    const bool sloped = (slopeBits & kPathSloped) != 0;
    const int top = z + (sloped ? 6 : 4);
    const uint8_t quarters = sloped ? kSlopedPathQuarters[slopeBits & 3] : 0x0F;
    // Must come before the check, whose callback reads the flags and tile stored here.
    PathClearSmallSceneryBegin(x, y, flags);
    if (!MapCheckClearanceWithCallback(x, y, z, top, quarters, PathClearSmallScenery))
        return nullptr;
    g_PathCommand.clearanceFlags = g_bClearanceFlags;
    if ((g_bClearanceFlags & kClearanceInWater) != 0) {
        Fail(kTextPathUnderWater);
        return nullptr;
    }
    const MapElement* surface = MapGetSurfaceElement(x, y);
    // As a byte, a path below the surface wraps round and has bit 7 set. Base 18 over land at 14
    // gives 4 and costs 100; base 12 gives 254 and costs the flat 200.
    const uint8_t above = static_cast<uint8_t>(z - surface->baseHeight);
    s_iRunningCost += Cost((above & 0x80) != 0 ? 200 : (above / 2) * 50);
    // Stands for the path on a query, so that null can mean refusal. The callers write to the
    // result only when applying.
    static MapElement s_queryOnly;
    if ((flags & kCommandFlagApply) == 0)
        return &s_queryOnly;

    const bool ghost = (flags & kCommandFlagGhost) != 0;
    // The element takes all four quarters, also when sloped; the slope table serves the clearance
    // check alone.
    MapElement* path = MapElementInsert(x, y, z, static_cast<uint8_t>(0x0F | (ghost ? kMapElementFlagPreview : 0)));
    if (path == nullptr) {
        Fail(kTextIdNone);
        return nullptr;
    }
    path->typeAndDirection = static_cast<uint8_t>(static_cast<uint8_t>(MapElementType::Footpath) << 2
                                                  | ((type & 0x80) != 0 ? kPathFlagQueue : 0));
    path->clearanceHeight = static_cast<uint8_t>(top);
    // Low three bits the slope, high four the path type; bit 7 of type has gone into the queue
    // flag above. Type 0x83 with slope 5 is stored as a queue with 0x35.
    path->data[0] = static_cast<uint8_t>((slopeBits & 7) | (type & 0x0F) << 4);
    // No edges are connected yet. data[1] is left to the callers, which both set it straight
    // after.
    path->data[2] = 0;
    path->data[3] = 255;
    return path;
}

} // namespace

void PathForgetLastQueue() { g_PathCommand.lastQueueX = kPathLastQueueNone; }

void PathPlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t type, int32_t slope, int32_t addition,
               int32_t* cost, int32_t*, int32_t*)
{
    if (!Begin(x, y, flags, z, cost))
        return;
    // Happens before the checks below, so people are released even if the placement is then
    // refused.
    if ((flags & kCommandFlagApply) != 0)
        PeepReleaseAtTile(x, y, z * 8); // whoever stands still there walks on from the tile's centre
    g_PathCommand.additionPrice = 0;
    g_PathCommand.clearanceFlags = 0;
    addition &= 0x0F;
    if (x < 0 || y < 0 || x >= g_uMapSizeUnits || y >= g_uMapSizeUnits) {
        Fail(kTextLandOffMap);
        return;
    }
    // The scenario editor may build without the land check.
    if (!IsScenarioEditor() && !LandCanBuildAt(x, y, z * 8))
        return;
    if ((slope & 0x08) != 0) {
        Fail(kTextSlopeUnsuitable);
        return;
    }
    // With the test below, this leaves base heights 2 to 248.
    if (z <= 1) {
        Fail(kTextLandTooLow);
        return;
    }
    if (z >= 249) {
        Fail(kTextLandTooHigh);
        return;
    }
    const bool apply = (flags & kCommandFlagApply) != 0;
    // The slope must match as well. A path of another slope at this height is not changed but
    // treated as an obstacle to a new one.
    MapElement* path = MapTileFind(x, y, [z, slope](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath && e.baseHeight == z && (e.data[0] & 7) == slope;
    });

    if (path != nullptr) {
        const bool changed = PathObjectSlot(*path) != (type & 0x0F) || PathIsQueue(*path) != ((type & 0x80) != 0);
        if (changed) {
            // A new type or a switch between path and queue is priced here, and any addition asked
            // for is written along with it, without going through PlaceAddition.
            s_iRunningCost += Cost(kPathChangePrice);
        } else if (addition != 0) {
            // PlaceAddition writes the cost itself; when it refuses, the failure value from Begin
            // stands.
            PlaceAddition(path, x, y, flags, addition, cost);
            return;
        }
        if ((flags & kCommandFlagHandler10) != 0) {
            Fail(kTextIdNone);
            return;
        }
        if (apply) {
            // Must come before the unlinking, so that the list holds just the rides this command
            // touches when Finish relinks them.
            PathTouchedRidesReset();
            if ((flags & kCommandFlagHandler80) == 0)
                PathUnlinkNeighbours(x, y, path);
            path->data[0] = static_cast<uint8_t>((path->data[0] & 0x0F) | (type & 0x0F) << 4);
            path->typeAndDirection = static_cast<uint8_t>((path->typeAndDirection & ~kPathFlagQueue)
                                                          | ((type & 0x80) != 0 ? kPathFlagQueue : 0));
            // With addition 0 on an unchanged path, this is how an addition is taken off, at no
            // cost.
            path->data[1] = static_cast<uint8_t>((path->data[1] & 0xF0) | addition);
            path->flags &= static_cast<uint8_t>(~kPathFlagAdditionBroken);
            // The change itself is no placement: a ghost only leaves the walls standing.
            Finish(x, y, z, flags, slope);
        }
        *cost = s_iRunningCost;
        return;
    }

    MapElement* built = BuildNew(x, y, flags, z, type, slope);
    if (built == nullptr)
        return;
    if (apply) {
        // Set at once, while the pointer from the insert still holds; the calls after it may move
        // elements, and Finish searches for the path again.
        built->data[1] = static_cast<uint8_t>(addition);
        PathTouchedRidesReset();
        if ((flags & kCommandFlagHandler80) == 0)
            PathUnlinkNeighbours(x, y, built);
        if (IsScenarioEditor() && (flags & kCommandFlagGhost) == 0)
            MoveGuestSpawnPoint(x, y, z);
        Finish(x, y, z, flags, slope);
    }
    *cost = s_iRunningCost;
}

void PathPlaceWithEdges(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t type, int32_t shape, int32_t,
                        int32_t* cost, int32_t*, int32_t*)
{
    if (!Begin(x, y, flags, z, cost))
        return;
    if ((flags & kCommandFlagApply) != 0)
        PeepReleaseAtTile(x, y, z * 8);
    if (!IsScenarioEditor() && !LandCanBuildAt(x, y, z * 8))
        return;
    if (z <= 1) {
        Fail(kTextLandTooLow);
        return;
    }
    if (z > 248) {
        Fail(kTextLandTooHigh);
        return;
    }
    // Bits 0-3 of shape are the edges, bit 4 the slope and bits 5-6 its direction. Shape 0x35 is a
    // slope in direction 1 with edges 0x05.
    const int slopeBits = ((shape & 0x10) != 0 ? kPathSloped : 0) | ((shape >> 5) & 3);
    MapElement* built = BuildNew(x, y, flags, z, type, slopeBits);
    if (built == nullptr)
        return;
    if ((flags & kCommandFlagApply) != 0) {
        built->data[1] = 0;
        // The edges are taken as given. Finish is not called, so neighbours are not joined, walls
        // stay and the remembered queue is unchanged.
        built->data[2] = static_cast<uint8_t>(shape & 0x0F);
        MapInvalidateTile(x, y);
    }
    *cost = s_iRunningCost;
}

void PathRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t, int32_t, int32_t, int32_t* cost,
                int32_t*, int32_t*)
{
    if (!Begin(x, y, flags, z, cost))
        return;
    // A query skips the changes below but still reports the refund, as a negative cost.
    const bool apply = (flags & kCommandFlagApply) != 0;
    if (apply) {
        PeepReleaseAtTile(x, y, z * 8);
        LitterRemoveAtTile(x, y, z * 8);
    }
    if (!IsScenarioEditor() && !LandCanBuildAt(x, y, z * 8))
        return;
    MapElement* path = FindPath(x, y, z);
    // Nothing to remove costs nothing (the refund is for a path taken away).
    if (path == nullptr) {
        *cost = 0;
        return;
    }
    if (apply) {
        PathTouchedRidesReset();
        BannersRemoveAbovePath(path, x, y);
        // Removing banners can move the path's element, so it is looked up again before use.
        path = FindPath(x, y, z);
        if (path == nullptr) {
            *cost = 0;
            return;
        }
        PathUnlinkNeighbours(x, y, path);
        MapElement* previous = nullptr;
        // Removing a real path ends the chain of queue tiles being laid. Taking away a ghost queue
        // keeps it, and the tile the ghost was joined to is connected afresh below.
        if (g_PathCommand.lastQueueX != kPathLastQueueNone) {
            if (!path->IsPreview())
                PathForgetLastQueue();
            else if (PathIsQueue(*path))
                previous = RememberedQueueBeside(x, y, z);
        }
        // Redrawn and unlinked while the element still exists; after the removal the pointer no
        // longer stands for this path.
        MapInvalidateTile(x, y);
        MapElementRemove(path);
        if (previous != nullptr) {
            // The removal may have moved the remembered element.
            previous = FindPath(g_PathCommand.lastQueueX, g_PathCommand.lastQueueY, z);
            if (previous != nullptr)
                Reconnect(previous, flags);
        }
        // Comes last, when the path is gone and the remembered queue has its new edges, so the
        // ride queues are linked to the final layout.
        PathRelinkTouchedRideQueues();
    }
    *cost = (flags & kCommandFlagFree) != 0 ? 0 : Cost(kPathRemoveRefund);
}
