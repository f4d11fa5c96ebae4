// A small map for drawing tests: tiles built in code and laid out in the
// element store, with the map size, the main view's rotation and the entity
// lists put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <vector>

#include "core/base/invalidate.h"
#include "core/park_state.h"
#include "core/world/entity.h"
#include "core/world/map.h"

// A surface element: base height, ownership byte, water level and terrain style.
inline MapElement MakeSurface(uint8_t baseHeight, uint8_t ownership = 0x20, uint8_t waterLevel = 0,
                              uint8_t terrainStyle = 0)
{
    MapElement e = {};
    e.SetType(MapElementType::Surface);
    e.typeAndDirection = static_cast<uint8_t>(e.typeAndDirection | (terrainStyle >> 3 & 3));
    e.baseHeight = e.clearanceHeight = baseHeight;
    e.data[1] = static_cast<uint8_t>((terrainStyle & 7) << 5 | (waterLevel & 0x1F));
    e.data[3] = ownership;
    return e;
}

inline MapElement MakeElement(MapElementType type, uint8_t baseHeight)
{
    MapElement e = {};
    e.SetType(type);
    e.baseHeight = e.clearanceHeight = baseHeight;
    return e;
}

// Every tile of the store holds a bare, unowned grass surface at height 0
// unless a test lays out its own run.
class MapFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedMapSize = g_uMapSize;
        m_savedRotation = g_aViews[0].rotation;
        std::copy(std::begin(g_ParkState.tail.listHeads), std::end(g_ParkState.tail.listHeads), m_savedHeads);
        std::fill(std::begin(g_ParkState.tail.listHeads), std::end(g_ParkState.tail.listHeads), kEntityIndexNull);
        g_uMapSize = 4;
        g_aViews[0].rotation = 0;
        BuildStore();
    }
    void TearDown() override
    {
        // Back to the state before any park: an empty store and no tiles.
        std::memset(g_pElementStoreBase, 0, kMapElementStoreSlots * sizeof(MapElement));
        std::fill(std::begin(g_apMapTiles), std::end(g_apMapTiles), nullptr);
        g_pNextFreeElement = g_pElementStoreBase;
        std::copy(std::begin(m_savedHeads), std::end(m_savedHeads), g_ParkState.tail.listHeads);
        g_uMapSize = m_savedMapSize;
        g_aViews[0].rotation = m_savedRotation;
    }

    // A tile's elements in run order (the last one marked).
    void SetTile(int tileX, int tileY, std::initializer_list<MapElement> elements)
    {
        m_runs[tileY * kMapTilesPerSide + tileX] = std::vector<MapElement>(elements);
        BuildStore();
    }

    // Many tiles with one layout of the store.
    struct TileRun {
        int tileX;
        int tileY;
        std::vector<MapElement> elements;
    };
    void SetTiles(const std::vector<TileRun>& tiles)
    {
        for (const TileRun& tile : tiles)
            m_runs[tile.tileY * kMapTilesPerSide + tile.tileX] = tile.elements;
        BuildStore();
    }

    // Puts a person (type 1) on the person list at a map position.
    Entity& AddPerson(uint16_t index, int16_t x, int16_t y, uint8_t personType = 0)
    {
        Entity& e = g_aEntities[index];
        e = Entity{};
        e.type = static_cast<uint8_t>(EntityType::Person);
        e.personType = personType;
        e.index = index;
        e.x = x;
        e.y = y;
        e.nextInList = g_ParkState.tail.listHeads[static_cast<size_t>(EntityList::Persons) / 2];
        g_ParkState.tail.listHeads[static_cast<size_t>(EntityList::Persons) / 2] = index;
        return e;
    }

private:
    // Lays the runs out from slot 0 in tile order, as a loaded park has them.
    void BuildStore()
    {
        const std::vector<MapElement> bare = {MakeSurface(0, 0)};
        size_t slot = 0;
        for (int tile = 0; tile < kMapTileCount; ++tile) {
            const auto custom = m_runs.find(tile);
            const std::vector<MapElement>& run = custom != m_runs.end() ? custom->second : bare;
            for (size_t i = 0; i < run.size(); ++i) {
                MapElement& element = g_pElementStoreBase[slot++];
                element = run[i];
                element.SetLastOfTile(i + 1 == run.size());
            }
        }
        std::memset(g_pElementStoreBase + slot, 0, (kMapElementStoreSlots - slot) * sizeof(MapElement));
        MapRebuildTilePointers();
    }

    std::map<int, std::vector<MapElement>> m_runs;
    uint16_t m_savedMapSize = 0;
    uint8_t m_savedRotation = 0;
    uint16_t m_savedHeads[kEntityListCount] = {};
};
