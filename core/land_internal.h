// Helpers the land, water and banner code share: mode tests, areas of tiles,
// the command position, and walks over a tile's run that may remove elements.
// Not for other modules.
#pragma once

#include <cstdint>

#include "core/map.h"

bool LandIsScenarioEditor();  // the scenario editor, where land is free and unowned land may change
bool LandIsEditorMode();      // any editor mode (commands cost nothing there)
bool LandCommandIsNested();   // the running handler was issued by another command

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

void LandSetCommandPosition(int32_t x, int32_t y, int32_t z);
int32_t LandCommandCost(int32_t cost); // 0 when the park runs without money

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

