// The steady player of park_player.h: its first build, its monthly round and
// the figures it reads off the park.
#include "tools/parkyears/park_player.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/base/file_system.h"
#include "core/files/park_file_save.h"
#include "core/objects/object_slots.h"
#include "core/park/date.h"
#include "core/park/finance.h"
#include "core/park/objectives.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_types.h"
#include "core/rides/track_design.h"
#include "core/rides/track_design_place.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"
#include "tools/parkgen/park_builder.h"

namespace {

constexpr int kFlatKind = 2;                 // the construction kind of a ride placed whole
constexpr int kStaffHandyman = 0;
constexpr int kStaffMechanic = 1;
constexpr int32_t kBuildCashAbove = 15000;   // tenths: what the player keeps in hand before it builds
constexpr int kGuestsPerHandyman = 50;
constexpr int kMostOfAStaffType = 60;        // a park of 3,000 guests keeps its rule of a handyman for fifty
constexpr int32_t kAdvertiseCashAbove = 50000; // tenths
constexpr int kAdvertiseWeeks = 6;
constexpr int kRidesPerMechanic = 5;
constexpr int kMostFlatRides = 32;           // the avenue and the streets fill before, in most parks
constexpr int kFlatRidesPerStallRound = 3;   // food and drink again after so many rides
constexpr int kMostCoasters = 6;
constexpr int kFlatRidesBeforeCoaster = 8;   // a coaster once the park has so many flat rides (or no room for more)
constexpr int kCoasterSearchStep = 3;        // tiles between the places a design is tried at
constexpr int kMostUnjoinedSites = 4;         // sites tried whose doors no path joined to the walk, in one search
constexpr size_t kMostSideStreets = 8;      // streets laid off the walk for flat rides and stalls
constexpr int kQueueType = 0x80;             // the footpath command's path type: a queue line
constexpr int kFramesPerMonth = 65536 / kMonthProgressPerTick / 10; // a due tick runs ten at the top speed

std::string ObjectName(int slot)
{
    const ObjectHeader& header = g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + slot].header;
    std::string name(header.name, sizeof header.name);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

const RideObjectData* RideObject(int slot)
{
    return reinterpret_cast<const RideObjectData*>(ObjectSlotData(kObjectTypeRide, slot));
}

// The ride objects invented so far, in the invention list's order.
std::vector<int> InventedRideSlots()
{
    std::vector<int> slots;
    for (const ResearchItem& entry : g_ParkState.park.researchList) {
        if (entry.item == kResearchMarkerEnd || entry.item == kResearchMarkerInvented)
            break;
        if (entry.item >= 0 && (entry.item & kResearchItemRide) != 0 && RideObject(entry.item & 0xFF) != nullptr)
            slots.push_back(entry.item & 0xFF);
    }
    return slots;
}

// The first invented object of a stall kind that sells something (toilets
// and cash machines sell nothing).
std::string InventedStall(RideStallKind kind)
{
    for (const int slot : InventedRideSlots()) {
        const int type = RideObject(slot)->rideTypes[0];
        if (RideTypeRowGet(type).stall == kind
            && (kind == RideStallKind::Toilets || kind == RideStallKind::CashMachine
                || RideObjectSoldItem(slot) != kRideObjectNone))
            return ObjectName(slot);
    }
    return {};
}

bool HasMoney() { return (g_uParkFlags & kParkFlagNoMoney) == 0; }

int s_iSitesFound = 0; // sites a design fitted, for PARKYEARS_DEBUG
int32_t Units(int tile) { return tile * kMapTileUnits; }

// What stands on a tile besides its ground: nothing (owned, flat land), a
// plain path of the walk, or something else.
// A player clears the trees and shrubs where it builds: small scenery leaves
// a tile free.
enum class TileUse { Free, Walk, Taken };
TileUse UseOf(int tx, int ty, bool flatOnly = true)
{
    if (!MapIsOnGrid(Units(tx), Units(ty)))
        return TileUse::Taken;
    TileUse use = TileUse::Free;
    for (const MapElement* e = MapGetFirstElement(Units(tx), Units(ty)); e != nullptr; ++e) {
        if (e->GetType() == MapElementType::Surface) {
            if (!SurfaceIsOwned(*e) || (flatOnly && SurfaceSlope(*e) != 0))
                use = TileUse::Taken;
        } else if (e->GetType() == MapElementType::Footpath && !PathIsQueue(*e) && use != TileUse::Taken) {
            use = TileUse::Walk;
        } else if (e->GetType() != MapElementType::SmallScenery) {
            return TileUse::Taken;
        }
        if (e->IsLastOfTile())
            break;
    }
    return use;
}

// Takes the small scenery off the tile.
void ClearSmallScenery(int tx, int ty)
{
    for (bool removed = true; removed;) {
        removed = false;
        const MapElement* tree = MapTileFind(Units(tx), Units(ty), [](const MapElement& m) {
            return m.GetType() == MapElementType::SmallScenery;
        });
        if (tree != nullptr)
            removed = GameCommandExecute(kCommandRemoveSmallScenery, Units(tx), Units(ty), kCommandFlagApply,
                                         tree->baseHeight, SmallScenerySlot(*tree), tree->typeAndDirection, 0) !=
                      g_iMoneyFail;
    }
}

bool HasTrackOf(int ride, int tx, int ty)
{
    for (const MapElement* e = MapGetFirstElement(Units(tx), Units(ty)); e != nullptr; ++e) {
        if (e->GetType() == MapElementType::Track && e->track.rideIndex == ride)
            return true;
        if (e->IsLastOfTile())
            break;
    }
    return false;
}

// Lays a path (a queue line for the entrance) from the tile in front of the
// ride's door on packed tile `door` to the nearest tile of the walk, over
// free ground; false when none is reached or a path is refused.
bool JoinDoor(int ride, uint16_t door, int pathType, std::vector<std::pair<int, int>>* laid)
{
    if (door == kRideTileNull)
        return false;
    const int dx = door & 0xFF, dy = door >> 8;
    int front = -1;
    for (int d = 0; d < 4; ++d)
        if (HasTrackOf(ride, dx + kMapDirectionStepX[d] / kMapTileUnits, dy + kMapDirectionStepY[d] / kMapTileUnits))
            front = d ^ 2;
    if (front < 0)
        return false;
    const int sx = dx + kMapDirectionStepX[front] / kMapTileUnits, sy = dy + kMapDirectionStepY[front] / kMapTileUnits;
    // The way is level with the door, over level ground, to a plain path at that height.
    const MapElement* doorElement = MapTileFind(Units(dx), Units(dy), [ride](const MapElement& m) {
        return m.GetType() == MapElementType::Entrance && m.data[3] == ride;
    });
    if (doorElement == nullptr)
        return false;
    const int height = doorElement->baseHeight;
    const auto level = [height](int x, int y) {
        const TileUse use = UseOf(x, y);
        if (use == TileUse::Free)
            return MapGetSurfaceElement(Units(x), Units(y))->baseHeight == height ? use : TileUse::Taken;
        if (use == TileUse::Walk && MapTileFind(Units(x), Units(y), [height](const MapElement& m) {
                return m.GetType() == MapElementType::Footpath && m.baseHeight == height && !PathIsSloped(m);
            }) != nullptr)
            return use;
        return TileUse::Taken;
    };
    if (level(sx, sy) == TileUse::Taken)
        return false;
    std::map<std::pair<int, int>, std::pair<int, int>> from = {{{sx, sy}, {dx, dy}}};
    std::deque<std::pair<int, int>> open = {{sx, sy}};
    while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop_front();
        if (level(x, y) == TileUse::Walk) {
            for (std::pair<int, int> at = from[{x, y}]; at != std::make_pair(dx, dy); at = from[at]) {
                ClearSmallScenery(at.first, at.second);
                const int ground = MapGetSurfaceElement(Units(at.first), Units(at.second))->baseHeight;
                if (GameCommandExecute(kCommandPlaceFootpath, Units(at.first), Units(at.second), kCommandFlagApply,
                                       ground, pathType, 0, 0) == g_iMoneyFail)
                    return false;
                laid->push_back(at);
            }
            return true;
        }
        if (from.size() > 4000)
            return false;
        for (int d = 0; d < 4; ++d) {
            const std::pair<int, int> next = {x + kMapDirectionStepX[d] / kMapTileUnits,
                                              y + kMapDirectionStepY[d] / kMapTileUnits};
            if (from.count(next) == 0 && level(next.first, next.second) != TileUse::Taken) {
                from[next] = {x, y};
                open.push_back(next);
            }
        }
    }
    return false;
}

// The object slot of the walk's path by the first gate.
int WalkPathSlot()
{
    const ParkEntranceTable& gates = g_ParkState.park.parkEntrances;
    const int inward = (gates.direction[0] + 2) & 3;
    const MapElement* path = MapTileFind(gates.x[0] + kMapDirectionStepX[inward], gates.y[0] + kMapDirectionStepY[inward],
                                         [](const MapElement& m) { return m.GetType() == MapElementType::Footpath; });
    return path != nullptr ? PathObjectSlot(*path) : 0;
}

// Places the loaded design on free, owned, flat land next to the walk, the
// first turn and place that fits and that the money allows, and joins its
// entrance and exit to the walk; the new ride's index, or -1.
int PlaceLoadedDesign(int32_t keepCash)
{
    const int slot = WalkPathSlot();
    int unjoined = 0;
    for (int ty = 2; ty < static_cast<int>(g_uMapSize) - 2; ty += kCoasterSearchStep)
        for (int tx = 2; tx < static_cast<int>(g_uMapSize) - 2; tx += kCoasterSearchStep) {
            if (UseOf(tx, ty) != TileUse::Free)
                continue;
            const int ground = MapGetSurfaceElement(Units(tx), Units(ty))->BaseZ();
            for (int rotation = 0; rotation < 4; ++rotation) {
                g_uTrackDesignRotation = static_cast<uint8_t>(rotation);
                TrackDesignPlaceRun(Units(tx), Units(ty), ground, kTrackDesignRunMark, 0, nullptr, nullptr);
                const TrackDesignRunState run = g_TrackDesignRun;
                // The footprint's box free, the walk on a tile round it.
                const int x1 = run.minX / kMapTileUnits, x2 = run.maxX / kMapTileUnits;
                const int y1 = run.minY / kMapTileUnits, y2 = run.maxY / kMapTileUnits;
                bool free = true, walkNear = false;
                for (int y = y1 - 1; y <= y2 + 1 && free; ++y)
                    for (int x = x1 - 1; x <= x2 + 1 && free; ++x) {
                        const TileUse use = UseOf(x, y, false);
                        if (x < x1 || x > x2 || y < y1 || y > y2)
                            walkNear = walkNear || use == TileUse::Walk;
                        else
                            free = use == TileUse::Free;
                    }
                if (!free || !walkNear)
                    continue;
                ++s_iSitesFound;
                for (int y = y1; y <= y2; ++y)
                    for (int x = x1; x <= x2; ++x)
                        ClearSmallScenery(x, y);
                int32_t ride = -1;
                int32_t cost = g_iMoneyFail;
                int z = ground;
                for (; z < ground + 8 * 12 && cost == g_iMoneyFail; z += 8)
                    cost = GameCommandExecute(kCommandPlaceTrackDesign, Units(tx), Units(ty), 0, z, 0, 0, 0, &ride,
                                              nullptr);
                z -= 8;
                if (cost == g_iMoneyFail || FinanceGetCash() - cost < keepCash) {
                    if (std::getenv("PARKYEARS_DEBUG") != nullptr && s_iSitesFound < 20)
                        std::fprintf(stderr, "coaster: at %d,%d turn %d cost %d error %d\n", tx, ty, rotation, cost,
                                     g_uErrorMessageId);
                    continue;
                }
                ride = -1;
                if (GameCommandExecute(kCommandPlaceTrackDesign, Units(tx), Units(ty), kCommandFlagApply, z, 0, 0, 0,
                                       &ride, nullptr) == g_iMoneyFail || ride < 0)
                    continue;
                const RideRecord& record = g_ParkState.park.rides[ride];
                std::vector<std::pair<int, int>> laid;
                if (JoinDoor(ride, record.stationExits[0], slot, &laid) &&
                    JoinDoor(ride, record.stationEntrances[0], slot | kQueueType, &laid))
                    return ride;
                if (std::getenv("PARKYEARS_DEBUG") != nullptr)
                    std::fprintf(stderr, "coaster: at %d,%d the doors were not joined\n", tx, ty);
                // Nothing of it is left: a queue to no ride would hold the
                // guests of the next ride that takes the ride's number.
                GameCommandExecute(kCommandDemolishRide, 0, 0, kCommandFlagApply, ride, 0, 0, 0);
                for (const auto& [px, py] : laid)
                    GameCommandExecute(kCommandRemoveFootpath, Units(px), Units(py), kCommandFlagApply,
                                       MapGetSurfaceElement(Units(px), Units(py))->baseHeight, 0, 0, 0);
                if (++unjoined == kMostUnjoinedSites)
                    return -1;
                break; // the next site
            }
        }
    return -1;
}

// ---- Side streets: room for flat rides and stalls off the walk ----

// A street the player lays off the walk when the avenue has no room left:
// so many tiles long over free, owned, level land at the walk's height, with
// free, owned land either side: the two tiles nearest it level with it (a
// stall beside it, a flat ride's doors, its first tile), the rest as they lie
// (a larger ride takes what of it is level). The longest and widest that
// fits anywhere is taken, nearest the gate first.
struct StreetShape {
    int length, band;
};
constexpr std::array<StreetShape, 5> kStreetShapes = {{{12, 6}, {9, 6}, {9, 4}, {6, 4}, {5, 3}}};
constexpr int kStreetLevelBand = 2;

bool FreeLevelAt(int tx, int ty, int height, bool level = true)
{
    if (UseOf(tx, ty, level) != TileUse::Free)
        return false;
    const MapElement* surface = MapGetSurfaceElement(Units(tx), Units(ty));
    return (!level || surface->baseHeight == height) && SurfaceWaterLevel(*surface) * 2 <= surface->baseHeight;
}

// A tile of a street: `along` it from its first tile, `across` it to the side.
struct SideStreetPlace {
    int x, y, dx, dy;
    int Tx(int along, int across) const { return x + dx * along - dy * across; }
    int Ty(int along, int across) const { return y + dy * along + dx * across; }
    ParkSideStreet Street(const StreetShape& shape, const MapElement& path) const
    {
        return {x, y, Tx(shape.length - 1, 0), Ty(shape.length - 1, 0), shape.band, path.baseHeight,
                PathObjectSlot(path)};
    }
};

// Each place a street could start off the walk: beside a plain level path on
// the land, on a side with no path edge. `visit`(place, path) returns true
// to stop; so does this then.
template <typename Visit>
bool ForEachStreetStart(const std::vector<ParkWalkTile>& walk, Visit visit)
{
    for (const auto& [at, path] : walk) {
        const int wx = at.first / kMapTileUnits, wy = at.second / kMapTileUnits;
        const MapElement* ground = MapGetSurfaceElement(at.first, at.second);
        if (!PathIsPlainFlat(*path) || ground == nullptr || ground->baseHeight != path->baseHeight)
            continue;
        for (int d = 0; d < 4; ++d) {
            if ((PathEdges(*path) >> d & 1) != 0)
                continue;
            const int dx = kMapDirectionStepX[d] / kMapTileUnits, dy = kMapDirectionStepY[d] / kMapTileUnits;
            if (visit(SideStreetPlace{wx + dx, wy + dy, dx, dy}, *path))
                return true;
        }
    }
    return false;
}

bool FindSideStreet(ParkSideStreet* street)
{
    const auto walk = ParkWalkTiles();
    for (const StreetShape& shape : kStreetShapes) {
        const bool found = ForEachStreetStart(walk, [&](const SideStreetPlace& place, const MapElement& path) {
            bool fits = UseOf(place.Tx(shape.length, 0), place.Ty(shape.length, 0)) != TileUse::Walk;
            for (int a = 0; a < shape.length && fits; ++a)
                for (int c = -shape.band; c <= shape.band && fits; ++c)
                    fits = FreeLevelAt(place.Tx(a, c), place.Ty(a, c), path.baseHeight,
                                       std::abs(c) <= kStreetLevelBand);
            if (fits)
                *street = place.Street(shape, path);
            return fits;
        });
        if (found)
            return true;
    }
    return false;
}

// Clears the street's plot of trees and shrubs and lays the street in the
// walk's path; false (and nothing of it left) when a tile is refused.
bool LaySideStreet(const ParkSideStreet& street)
{
    const int dx = (street.x2 > street.x1) - (street.x2 < street.x1);
    const int dy = (street.y2 > street.y1) - (street.y2 < street.y1);
    const SideStreetPlace place = {street.x1, street.y1, dx, dy};
    const int length = std::abs(street.x2 - street.x1) + std::abs(street.y2 - street.y1) + 1;
    for (int a = 0; a < length; ++a)
        for (int c = -street.band; c <= street.band; ++c)
            ClearSmallScenery(place.Tx(a, c), place.Ty(a, c));
    for (int a = 0; a < length; ++a)
        if (GameCommandExecute(kCommandPlaceFootpath, Units(place.Tx(a, 0)), Units(place.Ty(a, 0)), kCommandFlagApply,
                               street.height, street.pathSlot, 0, 0) == g_iMoneyFail) {
            for (int b = a - 1; b >= 0; --b)
                GameCommandExecute(kCommandRemoveFootpath, Units(place.Tx(b, 0)), Units(place.Ty(b, 0)),
                                   kCommandFlagApply, street.height, 0, 0, 0);
            return false;
        }
    return true;
}

// ---- Worked sites: a street's plot levelled, or bought, where none lies ready ----

// Where no street finds free level land, the player makes a plot: off the
// walk, over land that is the park's or that the park offers for sale, dry
// at the walk's height and bare but for trees and shrubs. It buys the plot's
// tiles for sale, clears it and levels it with the land tool, a click at a
// time over the plot as a player drags it (the lowest tiles raised, the
// highest lowered), each click paid as the player pays it: the two tiles
// either side of the street flat at its height, the rest no higher. Of the
// plots its money allows, the cheapest of the largest shape is taken.
// Construction rights alone give no plot: a ride stands on the park's land.
constexpr int32_t kPlotReserve = 20000;  // tenths kept back for the ride the plot is for
constexpr int kMostLandClicks = 48;      // clicks of the land tool on one strip of a plot

// The steps of the land tool (each a raise or a lower of the whole tile) that
// bring a tile's land flat at the height, or only down to it.
int LandSteps(const MapElement& surface, int height, bool flat)
{
    const int above = SurfaceTopHeight(surface) - height;
    const int below = flat ? height - surface.baseHeight : 0;
    return (std::max({above, below, 0}) + 1) / 2;
}

struct WorkedPlot {
    ParkSideStreet street;
    int32_t cost = 0;                    // tenths: the land bought and the land tool's steps
    std::vector<std::pair<int, int>> buy; // the tiles for sale it takes
};

// What a plot tile costs the player: the land's price when it is for sale
// and the land tool's steps; -1 where it cannot be had.
int32_t PlotTileCost(int tx, int ty, int height, bool flat, bool* forSale)
{
    *forSale = false;
    if (tx < 1 || ty < 1 || tx > static_cast<int>(g_uMapSize) - 2 || ty > static_cast<int>(g_uMapSize) - 2)
        return -1;
    const MapElement* surface = nullptr;
    for (const MapElement* e = MapGetFirstElement(Units(tx), Units(ty)); e != nullptr; ++e) {
        if (e->GetType() == MapElementType::Surface)
            surface = e;
        else if (e->GetType() != MapElementType::SmallScenery)
            return -1;
        if (e->IsLastOfTile())
            break;
    }
    if (surface == nullptr || SurfaceWaterLevel(*surface) * 2 > height)
        return -1;
    int32_t cost = 0;
    if (!SurfaceIsOwned(*surface)) {
        if ((SurfaceOwnership(*surface) & kOwnershipForSale) == 0)
            return -1;
        *forSale = true;
        cost = g_uLandPrice;
    }
    const int steps = LandSteps(*surface, height, flat);
    if (steps > 0 && (g_uParkFlags & kParkFlagLandscapeLocked) != 0)
        return -1;
    return cost + (HasMoney() ? steps * kLandSetHeightPrice : 0);
}

// The cheapest plot, within the budget (tenths), of the largest street shape
// that has one.
bool FindWorkedPlot(int32_t budget, WorkedPlot* best)
{
    const auto walk = ParkWalkTiles();
    for (const StreetShape& shape : kStreetShapes) {
        best->cost = -1;
        ForEachStreetStart(walk, [&](const SideStreetPlace& place, const MapElement& path) {
            if (UseOf(place.Tx(shape.length, 0), place.Ty(shape.length, 0)) == TileUse::Walk)
                return false;
            int32_t cost = 0;
            std::vector<std::pair<int, int>> buy;
            for (int a = 0; a < shape.length && cost >= 0; ++a)
                for (int c = -shape.band; c <= shape.band && cost >= 0; ++c) {
                    bool forSale = false;
                    const int32_t tile = PlotTileCost(place.Tx(a, c), place.Ty(a, c), path.baseHeight,
                                                      std::abs(c) <= kStreetLevelBand, &forSale);
                    cost = tile < 0 || cost + tile > budget ? -1 : cost + tile;
                    if (forSale)
                        buy.emplace_back(place.Tx(a, c), place.Ty(a, c));
                }
            if (cost >= 0 && (best->cost < 0 || cost < best->cost)) {
                best->street = place.Street(shape, path);
                best->cost = cost;
                best->buy = std::move(buy);
            }
            return false;
        });
        if (best->cost >= 0)
            return true;
    }
    return false;
}

// Clicks of the land tool over a strip of a plot (tiles x1-x2, y1-y2) until
// its land is flat at the height, or no higher; false when a click is
// refused or the land will not come to it.
bool LevelStrip(int x1, int y1, int x2, int y2, int height, bool flat)
{
    const auto [xLow, xHigh] = std::minmax(x1, x2);
    const auto [yLow, yHigh] = std::minmax(y1, y2);
    for (int click = 0; click < kMostLandClicks; ++click) {
        int highest = 0, lowest = 255;
        for (int y = yLow; y <= yHigh; ++y)
            for (int x = xLow; x <= xHigh; ++x) {
                const MapElement* surface = MapGetSurfaceElement(Units(x), Units(y));
                highest = std::max(highest, SurfaceTopHeight(*surface));
                lowest = std::min<int>(lowest, surface->baseHeight);
            }
        const bool lower = highest > height;
        if (!lower && (!flat || lowest >= height))
            return true;
        if (GameCommandExecute(lower ? kCommandLowerLand : kCommandRaiseLand, Units(xLow), Units(yLow), kCommandFlagApply,
                               Units(xHigh), Units(yHigh), kLandWholeTile, 0) == g_iMoneyFail)
            return false;
    }
    return false;
}

// Buys, clears and levels the plot; false when the land is refused on the way
// (what was bought and moved stays, as it would for a player).
bool WorkPlot(const WorkedPlot& plot)
{
    for (const auto& [x, y] : plot.buy)
        if (GameCommandExecute(kCommandLandRights, Units(x), Units(y), kCommandFlagApply, kLandRightsBuyLand, 0, 0, 0) ==
            g_iMoneyFail)
            return false;
    const ParkSideStreet& street = plot.street;
    const int dx = (street.x2 > street.x1) - (street.x2 < street.x1);
    const int dy = (street.y2 > street.y1) - (street.y2 < street.y1);
    const SideStreetPlace place = {street.x1, street.y1, dx, dy};
    const int last = std::abs(street.x2 - street.x1) + std::abs(street.y2 - street.y1);
    for (int a = 0; a <= last; ++a)
        for (int c = -street.band; c <= street.band; ++c)
            ClearSmallScenery(place.Tx(a, c), place.Ty(a, c));
    const auto strip = [&](int c1, int c2, bool flat) {
        return LevelStrip(place.Tx(0, c1), place.Ty(0, c1), place.Tx(last, c2), place.Ty(last, c2), street.height, flat);
    };
    return strip(-kStreetLevelBand, kStreetLevelBand, true) &&
           (street.band <= kStreetLevelBand ||
            (strip(-street.band, -kStreetLevelBand - 1, false) && strip(kStreetLevelBand + 1, street.band, false)));
}

// A street off the walk over a plot the player bought or levelled for it.
bool MakeSideStreet(ParkSideStreet* street)
{
    const int32_t budget = HasMoney() ? FinanceGetCash() - kBuildCashAbove - kPlotReserve : INT32_MAX;
    WorkedPlot plot;
    if (budget <= 0 || !FindWorkedPlot(budget, &plot) || !WorkPlot(plot) || !LaySideStreet(plot.street))
        return false;
    if (std::getenv("PARKYEARS_DEBUG") != nullptr)
        std::fprintf(stderr, "plot: %d,%d to %d,%d band %d, %zu tiles bought, %d tenths\n", plot.street.x1,
                     plot.street.y1, plot.street.x2, plot.street.y2, plot.street.band, plot.buy.size(), plot.cost);
    *street = plot.street;
    return true;
}

// The attraction on the first plot along the street that takes it.
bool BuildOnSideStreet(const ParkSideStreet& street, const std::string& object, std::string* error)
{
    const ParkScript script = {
        "side street",
        {{1, "street", {std::to_string(street.x1), std::to_string(street.y1), std::to_string(street.x2),
                        std::to_string(street.y2), "both"}},
         {2, "attractions", {object}}}};
    return ParkAddStatements(script, error);
}

} // namespace

bool ParkPlayer::Start(const char* fileName)
{
    // The random words a front end hands on to a scenario it starts.
    g_aRandomState[0] = 0x2C0FFEEu;
    g_aRandomState[1] = 0x5EED17u;
    BeforeLoadScenario();
    if (ScenarioLoadBegin(fileName, CoreFolderGameData) == 0 || ParkFileRunSteps(ScenarioLoadStep) != 1)
        return false;
    ScenarioStart(fileName, CoreFolderGameData);
    // Nothing is drawn: no view takes the repaint marks of years of moves.
    for (int view = 0; view < kViewCount; ++view)
        ViewSetView(view, nullptr);
    g_fTickAccumulator = 0.0f;
    g_bGameSpeed = 3;
    return true;
}

bool ParkPlayer::Build(const std::vector<std::string>& objects)
{
    bool built = false;
    for (const std::string& object : objects)
        built = (!object.empty() && BuildOne(object)) || built;
    return built;
}

// Along the avenue while it has room, then along the side streets laid off
// the walk, the oldest first, then along a new one.
bool ParkPlayer::BuildOne(const std::string& object)
{
    std::string error;
    if (ParkAddAttractions({object}, &error))
        return true;
    const auto noRoom = [&error] { return error.find("no room") != std::string::npos; };
    for (const ParkSideStreet& street : m_streets) {
        if (!noRoom())
            break;
        if (BuildOnSideStreet(street, object, &error))
            return true;
    }
    ParkSideStreet street;
    if (noRoom() && m_streets.size() < kMostSideStreets &&
        ((FindSideStreet(&street) && LaySideStreet(street)) || MakeSideStreet(&street))) {
        m_streets.push_back(street);
        if (std::getenv("PARKYEARS_DEBUG") != nullptr)
            std::fprintf(stderr, "street: %d,%d to %d,%d\n", street.x1, street.y1, street.x2, street.y2);
        if (BuildOnSideStreet(street, object, &error))
            return true;
    }
    m_refusal = error;
    return false;
}

void ParkPlayer::Hire(int staffType, int wanted)
{
    for (int have = StaffCountOfType(staffType); have < std::min(wanted, kMostOfAStaffType); ++have)
        if (GameCommandExecute(kCommandHireStaff, 0, 0, kCommandFlagApply, staffType, 0, 0, 0) == g_iMoneyFail)
            return;
}

bool ParkPlayer::PlaceCoaster()
{
    // The designs of the invented tracked rides, newest invention first.
    TrackDesignListBuild(kTrackDesignRideTypeRebuildIfStale, 0);
    const std::vector<int> invented = InventedRideSlots();
    for (auto it = invented.rbegin(); it != invented.rend(); ++it) {
        const int type = RideObject(*it)->rideTypes[0];
        if (kRideTypeBuildInfo[type].constructionKind < 4 || RideTypeClass(type) != kRideClassRide)
            continue;
        const int count = TrackDesignListBuild(type, *it);
        if (std::getenv("PARKYEARS_DEBUG") != nullptr)
            std::fprintf(stderr, "coaster: %s type %d designs %d\n", ObjectName(*it).c_str(), type, count);
        std::vector<std::pair<std::string, int>> designs;
        for (int i = 0; i < count; ++i)
            designs.emplace_back(TrackDesignListGetName(i), TrackDesignListGetValue(i));
        const char* only = std::getenv("PARKYEARS_DESIGN");
        for (const auto& [name, folder] : designs) {
            if ((only != nullptr && name != only) || TrackDesignLoad(folder, (name + ".td6").c_str()) == 0)
                continue;
            const int ride = PlaceLoadedDesign(kBuildCashAbove);
            if (std::getenv("PARKYEARS_DEBUG") != nullptr)
                std::fprintf(stderr, "coaster: design %s ride %d fits %d footprint %d x %d\n", name.c_str(), ride, s_iSitesFound,
                             g_TrackDesign.footprintX, g_TrackDesign.footprintY);
            if (ride >= 0) {
                GameCommandExecute(kCommandSetRideStatus, 0, 0, kCommandFlagApply, ride, kRideStatusOpen, 0, 0);
                m_lastCoaster = ride;
                return true;
            }
        }
    }
    return false;
}

void ParkPlayer::FirstBuild()
{
    std::string flat;
    for (const int slot : InventedRideSlots())
        if (kRideTypeBuildInfo[RideObject(slot)->rideTypes[0]].constructionKind == kFlatKind && flat.empty())
            flat = ObjectName(slot);
    if (!flat.empty() && Build({flat})) {
        m_flatRidesBuilt.push_back(flat);
        ++m_flatRides;
    }
    Build({InventedStall(RideStallKind::Food), InventedStall(RideStallKind::Drink),
           InventedStall(RideStallKind::Toilets)});
    Hire(kStaffHandyman, 1);
    Hire(kStaffMechanic, 1);
    if ((g_uParkFlags & kParkFlagOpen) == 0)
        GameCommandExecute(kCommandParkSetOption, 0, 0, kCommandFlagApply, 0, kParkOptionOpen, 0, 0);
}

void ParkPlayer::MonthlyRound()
{
    // A ride closed after a crash or an inspection is opened again once it can be.
    for (int i = 0; i < static_cast<int>(kRideCapacity); ++i) {
        const RideRecord& ride = g_ParkState.park.rides[i];
        if (RideExists(ride) && ride.status == kRideStatusClosed)
            GameCommandExecute(kCommandSetRideStatus, 0, 0, kCommandFlagApply, i, kRideStatusOpen, 0, 0);
    }

    if (m_pricePercent != 100 && HasMoney())
        for (int i = 0; i < static_cast<int>(kRideCapacity); ++i) {
            const RideRecord& ride = g_ParkState.park.rides[i];
            if (!RideExists(ride) || RideTypeClass(ride.type) != kRideClassRide)
                continue;
            const int first = m_firstPrices.emplace(i, ride.price).first->second;
            const int wanted = first * m_pricePercent / 100;
            if (ride.price != wanted)
                GameCommandExecute(kCommandSetRidePrice, 0, 0, kCommandFlagApply, i, 0, wanted, 0);
        }
    if (m_careless)
        return;
    const bool cash = !HasMoney() || FinanceGetCash() > kBuildCashAbove;
    const bool crowded = m_flatRides < 4 || 10 * g_ParkState.guestsInPark > 7 * g_ParkState.suggestedGuestMaximum;
    bool noFlatRide = true;
    if (cash && crowded && m_flatRides < kMostFlatRides) {
        // The invented flat ride built fewest times, the newest of them first.
        std::string next;
        size_t fewest = SIZE_MAX;
        const std::vector<int> invented = InventedRideSlots();
        for (auto it = invented.rbegin(); it != invented.rend(); ++it) {
            if (kRideTypeBuildInfo[RideObject(*it)->rideTypes[0]].constructionKind != kFlatKind)
                continue;
            const std::string name = ObjectName(*it);
            const size_t built = static_cast<size_t>(std::count(m_flatRidesBuilt.begin(), m_flatRidesBuilt.end(), name));
            if (built < fewest) {
                fewest = built;
                next = name;
            }
        }
        noFlatRide = next.empty();
        if (!next.empty() && Build({next})) {
            m_flatRidesBuilt.push_back(next);
            ++m_flatRides;
            if (m_flatRides / kFlatRidesPerStallRound > m_stallRounds) {
                ++m_stallRounds;
                Build({InventedStall(RideStallKind::Food), InventedStall(RideStallKind::Drink)});
                if (m_stallRounds % 2 == 0)
                    Build({InventedStall(RideStallKind::Toilets)});
            }
        }
    }
    // A cash machine once one is invented, in a park with money, where the
    // guests' pockets empty.
    if (!m_cashMachine && HasMoney() && cash) {
        const std::string machine = InventedStall(RideStallKind::CashMachine);
        m_cashMachine = !machine.empty() && Build({machine});
        if (m_cashMachine && std::getenv("PARKYEARS_DEBUG") != nullptr)
            std::fprintf(stderr, "parkyears: a cash machine in month %d\n", g_GameDate.monthCounter);
    }
    // A coaster, when the flat rides are many, the avenue has no room left or
    // no flat ride is invented yet, tried every other month (a search of the
    // map) while the park is full.
    const bool avenueFull = m_refusal.find("no room") != std::string::npos;
    if (cash && crowded && m_coasters < kMostCoasters &&
        (m_flatRides >= kFlatRidesBeforeCoaster || avenueFull || noFlatRide) && (m_coasterTries++ & 1) == 0 &&
        PlaceCoaster())
        ++m_coasters;
    if (m_advertise && HasMoney() && FinanceGetCash() > kAdvertiseCashAbove &&
        g_ParkState.campaignWeeks[kCampaignParkAdvertising] == 0)
        GameCommandExecute(kCommandStartCampaign, 0, 0, kCommandFlagApply, kCampaignParkAdvertising, 0, kAdvertiseWeeks,
                           0);
    int rides = 0;
    for (const RideRecord& ride : g_ParkState.park.rides)
        rides += RideExists(ride) ? 1 : 0;
    Hire(kStaffHandyman, 1 + g_ParkState.guestsInPark / kGuestsPerHandyman);
    Hire(kStaffMechanic, 1 + rides / kRidesPerMechanic);
}

void ParkPlayer::PlayMonth(const std::function<void()>& afterFrame)
{
    const uint16_t month = g_GameDate.monthCounter;
    for (int frame = 0; frame < 2 * kFramesPerMonth && g_GameDate.monthCounter == month; ++frame) {
        SimulationFrameUpdate(0.025f);
        if (afterFrame)
            afterFrame();
    }
    MonthlyRound();
}

ParkPlayerFigures ParkPlayer::Figures() const
{
    ParkPlayerFigures f;
    f.month = g_GameDate.monthCounter;
    f.guests = g_ParkState.guestsInPark;
    f.rating = g_ParkState.parkRating;
    f.cash = FinanceGetCash() / 10.0;
    f.loan = g_iParkLoan / 10.0;
    for (const RideRecord& ride : g_ParkState.park.rides) {
        if (!RideExists(ride))
            continue;
        const bool stall = RideTypeClass(ride.type) != kRideClassRide;
        if (ride.status == kRideStatusOpen)
            ++(stall ? f.stalls : f.ridesOpen);
        f.ridesBroken += (ride.lifecycleFlags & kRideFlagBrokenDown) != 0 ? 1 : 0;
    }
    f.litter = EntityListCount(EntityList::Litter);
    f.oldLitter = LitterCountOlderThan(kLitterOldAge);
    f.happyPercent = g_ParkState.guestsInPark > 0 ? 100 * GuestsCountHappy() / g_ParkState.guestsInPark : 0;
    f.lost = GuestsCountLost();
    f.arrivalChance = g_ParkState.guestArrivalChance;
    f.suggestedMaximum = g_ParkState.suggestedGuestMaximum;
    f.heading = g_ParkState.guestsHeadingForPark;
    f.entryFee = g_ParkState.tail.entryFee;
    f.valueSum = g_ParkState.rideValueSum;
    f.penalty = g_ParkState.ratingPenalty;
    for (const AwardSlot& award : g_ParkState.awards) {
        if (award.monthsLeft == 0)
            continue;
        ++(award.type < 16 && (kAwardNegativeTypes >> award.type & 1) != 0 ? f.awardsBad : f.awardsGood);
    }
    f.handymen = StaffCountOfType(kStaffHandyman);
    f.mechanics = StaffCountOfType(kStaffMechanic);
    f.objectiveStatus = g_ParkState.park.objectiveStatus;
    f.weather = g_ParkState.park.weather.weather;
    f.rain = g_ParkState.park.weather.rainLevel;
    long happiness = 0, energy = 0, inPark = 0, lowCash = 0;
    std::array<int, 256> thoughts{};
    const int32_t cashLow = std::max<int32_t>(1, g_ParkState.newGuestCash / 10);
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        const EntityPerson& p = e.person;
        if (e.personType != 0 || p.outsidePark != 0)
            return;
        ++inPark;
        happiness += p.happiness;
        energy += p.energy;
        lowCash += p.cash < cashLow ? 1 : 0;
        if (p.happiness <= 128)
            ++thoughts[p.thoughtKind];
    });
    if (inPark > 0) {
        f.meanHappiness = static_cast<int>(happiness / inPark);
        f.meanEnergy = static_cast<int>(energy / inPark);
        f.lowCashPercent = static_cast<int>(100 * lowCash / inPark);
    }
    thoughts[255] = 0;
    const auto top = std::max_element(thoughts.begin(), thoughts.end());
    f.unhappyThought = *top > 0 ? static_cast<int>(top - thoughts.begin()) : 255;
    return f;
}
