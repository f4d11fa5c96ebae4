// A fresh 150-tile map of an unpaused park with the memory manager up, and small helpers to lay
// out a tile's elements and to fill the element store to a given level.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/game_clock.h"
#include "core/park_state.h"
#include "core/world/map.h"
#include "core/world/map_new.h"

class MapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MemoryManager::Create();
        g_bGamePaused = 0; // the commands that clear tiles refuse a paused game
        g_bPaintMode = 0;
        g_bMapRepaired = 0;
        g_uParkFlags = 0;
        MapReset();
    }
    void TearDown() override { MemoryManager::Destroy(); }

    // Inserts an element of that type; quarters go into byte 1.
    static MapElement* Put(int32_t x, int32_t y, MapElementType type, int base, int clearance,
                           uint8_t quarters = 0x0F, uint8_t direction = 0)
    {
        MapElement* element = MapElementInsert(x, y, base, quarters);
        if (element == nullptr)
            return nullptr;
        element->typeAndDirection = 0;
        element->SetType(type);
        element->SetDirection(direction);
        element->clearanceHeight = static_cast<uint8_t>(clearance);
        return element;
    }

    // The elements of a tile, in run order.
    static std::vector<MapElement> Run(int32_t x, int32_t y)
    {
        std::vector<MapElement> run;
        const MapElement* element = MapGetFirstElement(x, y);
        const int count = MapTileElementCount(element);
        run.assign(element, element + count);
        return run;
    }

    static std::vector<int> Bases(int32_t x, int32_t y)
    {
        std::vector<int> bases;
        for (const MapElement& element : Run(x, y))
            bases.push_back(element.baseHeight);
        return bases;
    }

    static size_t SlotOf(const MapElement* element) { return static_cast<size_t>(element - g_pElementStoreBase); }
    static size_t SlotsInUse() { return SlotOf(g_pNextFreeElement); }

    // Packs runs in tile order from slot 0: a surface, then footpaths at
    // rising heights, lengthOf(tile) elements in all.
    static void FillStore(const std::function<int(int)>& lengthOf)
    {
        size_t slot = 0;
        for (int tile = 0; tile < kMapTileCount; ++tile) {
            const int length = lengthOf(tile);
            for (int i = 0; i < length; ++i) {
                MapElement& element = g_pElementStoreBase[slot++];
                const uint8_t type = i == 0 ? 0x00 : 0x04;
                const uint8_t base = static_cast<uint8_t>(14 + 2 * i);
                element = {type, 0x0F, base, static_cast<uint8_t>(base + 2),
                           {{static_cast<uint8_t>(tile), static_cast<uint8_t>(tile >> 8), 1, 0}}};
                element.SetLastOfTile(i == length - 1);
            }
        }
        std::memset(g_pElementStoreBase + slot, 0, (kMapElementStoreSlots - slot) * sizeof(MapElement));
        MapRebuildTilePointers();
    }
};

// Map units of a tile.
constexpr int32_t T(int tile) { return tile * 32; }
