// The benchmarks' park: a 256 x 256 map of rolling hills with lakes, every
// grass length and terrain style, and (for the busy park) footpaths, scenery
// and tall pieces standing on the land and litter lying on the paths.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/park_state.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "draw/draw_seam.h"
#include "draw/palette.h"
#include "draw/sprite.h"

namespace hilly_park {

constexpr int kSide = kMapTilesPerSide;
constexpr int kWaterStep = 8;        // lakes fill everything below 8 steps (z 128)

// Corner heights in steps on the grid of tile corners: gentle hills, never
// more than a step between neighbouring corners.
inline int VertexStep(int x, int y)
{
    const double h = 9.0 + 3.2 * std::sin(x * 0.11) * std::cos(y * 0.07) + 2.1 * std::sin((x + 2 * y) * 0.045) +
                     1.2 * std::cos(x * 0.23 + y * 0.19);
    return std::max(2, static_cast<int>(std::lround(h)));
}

// A surface fitting the four corner heights: base at the lowest corner, a raised
// bit for each corner a step above it, the steep form for a corner two steps up.
inline MapElement SurfaceFor(int tx, int ty, bool styled)
{
    // Corners 0 (+x +y), 1 (+x -y), 2 (-x -y), 3 (-x +y).
    const int h[4] = {VertexStep(tx + 1, ty + 1), VertexStep(tx + 1, ty), VertexStep(tx, ty), VertexStep(tx, ty + 1)};
    const int low = *std::min_element(h, h + 4);
    uint8_t slope = 0;
    for (int k = 0; k < 4; k++)
        if (h[k] > low)
            slope |= static_cast<uint8_t>(1 << k);
    for (int k = 0; k < 4; k++)
        if (h[k] >= low + 2 && slope == (0x0F & ~(1 << ((k + 2) & 3))))
            slope |= 0x10;
    MapElement e = {};
    const bool edge = tx == 0 || ty == 0 || tx == kSide - 1 || ty == kSide - 1;
    e.baseHeight = e.clearanceHeight = static_cast<uint8_t>(edge ? 2 : low * 2);
    e.data[0] = edge ? 0 : slope;
    e.data[1] = static_cast<uint8_t>(!edge && low < kWaterStep ? kWaterStep : 0);
    e.data[2] = static_cast<uint8_t>((tx * 7 + ty * 13) % 7);   // every grass length
    e.data[3] = 0x20;
    if (styled) {
        // Patches of every terrain style (bits 5-7 of byte 5, the high bits in byte 0).
        const int style = ((tx / 11) * 5 + (ty / 9) * 3) % 14;
        e.typeAndDirection = static_cast<uint8_t>(style >> 3 & 3);
        e.data[1] = static_cast<uint8_t>(e.data[1] | (style & 7) << 5);
    }
    return e;
}

inline MapElement Piece(MapElementType type, int base, int clearance, uint8_t direction)
{
    MapElement e = {};
    e.SetType(type);
    e.typeAndDirection = static_cast<uint8_t>(e.typeAndDirection | (direction & 3));
    e.baseHeight = static_cast<uint8_t>(base);
    e.clearanceHeight = static_cast<uint8_t>(std::min(clearance, 255));
    return e;
}

// The land alone (busy = false) or the busy park: a grid of footpaths every
// fourth row and column, scenery on a third of the other dry tiles, a tall
// tower every 24 tiles, and litter on the paths.
inline void Build(bool busy)
{
    g_uMapSize = kSide;
    g_uMapSizeUnits = static_cast<uint16_t>(kSide * kMapTileUnits);
    MapElement* slot = g_pElementStoreBase;
    for (int ty = 0; ty < kSide; ty++)
        for (int tx = 0; tx < kSide; tx++) {
            const MapElement land = SurfaceFor(tx, ty, busy);
            MapElement* first = slot;
            *slot++ = land;
            const bool inner = tx > 0 && ty > 0 && tx < kSide - 1 && ty < kSide - 1;
            const bool dry = land.data[1] == 0 || (land.data[1] & 0x1F) == 0;
            if (busy && inner && dry) {
                const int base = land.baseHeight + ((land.data[0] & 0x0F) != 0 ? 2 : 0);
                if (tx % 4 == 0 || ty % 4 == 0)
                    *slot++ = Piece(MapElementType::Footpath, base, base + 4, 0);
                else if ((tx * 5 + ty * 3) % 3 == 0)
                    *slot++ = Piece(MapElementType::SmallScenery, base, base + 12, static_cast<uint8_t>(tx + ty));
                if (tx % 24 == 12 && ty % 24 == 12)
                    *slot++ = Piece(MapElementType::LargeScenery, base, base + 120, 0);
            }
            for (MapElement* e = first; e < slot; e++)
                e->SetLastOfTile(e + 1 == slot);
        }
    g_pNextFreeElement = slot;
    MapRebuildTilePointers();

    EntityPoolReset();
    if (!busy)
        return;
    for (int ty = 4; ty < kSide - 1; ty += 4)
        for (int tx = 2; tx < kSide - 1; tx += 3) {
            const MapElement* path = MapTileFind(tx * 32, ty * 32, [](const MapElement& e) {
                return e.GetType() == MapElementType::Footpath;
            });
            Entity* litter = path != nullptr ? EntityCreate(0) : nullptr;
            if (litter == nullptr)
                continue;
            EntityMoveToList(litter, EntityList::Litter);
            litter->type = static_cast<uint8_t>(EntityType::Litter);
            litter->kind = static_cast<uint8_t>((tx + ty) % 12);
            litter->spriteDirection = static_cast<uint8_t>((tx * 8) & 31);
            litter->halfWidth = 6;
            litter->extentAbove = 6;
            litter->extentBelow = 3;
            EntityMoveTo(litter, tx * 32 + 16, ty * 32 + 16, path->BaseZ());
        }
}

// Fills the draw seam and loads the built sprite file once; false when it is
// missing.
inline bool PrepareSprites(const char* dataDir)
{
    static int s_loaded = -1;
    if (s_loaded < 0) {
        DrawSeamFill();
        s_loaded = SpriteFileLoadFrom((std::string(dataDir) + "/g1.dat").c_str()) != 0;
        PaletteRemapsBuild();
    }
    return s_loaded == 1;
}

} // namespace hilly_park
