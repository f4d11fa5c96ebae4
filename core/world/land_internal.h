// Helpers the land, water and banner code share: the nesting test, the checks and
// costs of the shaping commands, areas of tiles, the command position, the
// tool runs, and walks over a tile's run. Not for other modules.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"
#include "core/base/screen_mode.h"
#include "core/world/land.h"
#include "core/world/map.h"

bool LandCommandIsNested();   // the running handler was issued by another command
// The apply pass of a command the player issued (not nested) while the tools
// are not silenced: the pass that plays the command's sound.
bool LandCommandPlaysSound(GameCommandFlags flags);

// The land may be reshaped now: not while paused, nor when the park forbids
// it outside the scenario editor (else the error is set).
bool LandShapingAllowed();
// The tile lies inside the map's edge ring, where land and water may change.
bool LandTileIsInside(int32_t x, int32_t y);
constexpr int kSoundPlaceItem = 6; // the sound of land bought or shaped
// Walls from the shaped height up to this many z units above go with the land or water.
constexpr int32_t kLandWallsClearedHeight = 48;
// Adds a tile's cost to an area's total: one failure fails the total for good.
void LandAddTileCost(int32_t* total, int32_t cost, GameCommandFlags flags);

// An area of whole tiles, its corners cut to the 0-8191 square; x1 > x2 (or
// y1 > y2) leaves it empty.
struct LandArea {
    int32_t x1;
    int32_t y1;
    int32_t x2;
    int32_t y2;
    int32_t centreX;        // tile corner of the middle tile
    int32_t centreY;
};
LandArea LandAreaOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

template <typename Visit>
void LandAreaForEachTile(const LandArea& area, Visit visit)
{
    for (int32_t y = area.y1; y <= area.y2; y += kMapTileUnits)
        for (int32_t x = area.x1; x <= area.x2; x += kMapTileUnits)
            visit(x, y);
}

// The raise and lower commands of land and water move only the area's lowest
// (raising) or highest (lowering) tiles: value(surface) is a tile's height for
// that choice, move(x, y, surface, value) moves a tile at the level and gives
// its cost. A tile off the level that the park does not own (outside the
// scenario editor) fails the whole area. Returns the total cost.
template <typename Value, typename Move>
int32_t LandAreaMoveLevelTiles(const LandArea& area, bool raise, GameCommandFlags flags, Value value, Move move)
{
    int level = raise ? 255 : 0;
    LandAreaForEachTile(area, [&](int32_t x, int32_t y) {
        const MapElement* surface = MapGetSurfaceElement(x, y);
        if (surface == nullptr)
            return;
        const int height = value(*surface);
        if (raise ? height < level : height > level)
            level = height;
    });
    int32_t total = 0;
    LandAreaForEachTile(area, [&](int32_t x, int32_t y) {
        const MapElement* surface = MapGetSurfaceElement(x, y);
        if (surface == nullptr)
            return;
        const int height = value(*surface);
        int32_t cost = 0;
        if (raise ? height <= level : height >= level)
            cost = move(x, y, *surface, height);
        else if (!IsScenarioEditor() && !LandIsOwned(x, y))
            cost = g_iMoneyFail;
        LandAddTileCost(&total, cost, flags);
    });
    return total;
}

void LandSetCommandPosition(int32_t x, int32_t y, int32_t z);
int32_t LandCommandCost(int32_t cost); // 0 when the park runs without money

// Runs a raise or lower tool operation in its apply pass (free in the scenario
// editor), without its sound when silent, and refreshes the construction
// windows; the result is returned and stored in *result.
int32_t LandToolRunApplied(int32_t (*tool)(GameCommandFlags), int32_t* result, bool silent);

// Calls visit(element) for every element of the tile's run. The visit must
// not change the store.
template <typename Visit>
void LandForEachElement(int32_t x, int32_t y, Visit visit)
{
    MapElement* element = MapGetFirstElement(x, y);
    const int count = MapTileElementCount(element);
    for (int i = 0; i < count; ++i)
        visit(element[i]);
}

