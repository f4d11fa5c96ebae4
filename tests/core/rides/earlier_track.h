// Track as parks saved before the corkscrews down and the rising diagonals
// were laid as they are now hold it: the tests of the load that lays them
// as they are now put a track laid now back to those heights.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/world/map.h"

// Moves a track element to another height of its tile, keeping its
// clearance above it.
inline void MoveTrackTile(int32_t x, int32_t y, MapElement* e, int baseHeight)
{
    const MapElement kept = *e;
    MapElementRemove(e);
    MapElement* moved = MapElementInsert(x, y, baseHeight, kept.flags & 0x0F);
    ASSERT_NE(moved, nullptr);
    moved->typeAndDirection = kept.typeAndDirection;
    moved->clearanceHeight = static_cast<uint8_t>(baseHeight + kept.clearanceHeight - kept.baseHeight);
    for (int i = 0; i < 4; ++i)
        moved->data[i] = kept.data[i];
}

// How much higher each tile of those pieces lay then, by its sequence: the
// rising diagonals stepped tiles 1-3 up the climb, the corkscrews down lay
// their first two tiles 32 higher.
struct EarlierTiles {
    int trackType;
    int rise[4];
};
constexpr EarlierTiles kEarlierTiles[] = {
    {60, {32, 32, 0, 0}},   {61, {32, 32, 0, 0}},   {142, {0, 8, 8, 16}},   {143, {0, 32, 32, 64}},
    {144, {0, 4, 4, 8}},    {145, {0, 16, 16, 32}}, {146, {0, 16, 16, 32}}, {147, {0, 4, 4, 8}},
};

// Puts every tile of such pieces on the map where it lay then.
inline void AgeTrack()
{
    for (int32_t x = 0; x < kMapUnitsEnd; x += kMapTileUnits)
        for (int32_t y = 0; y < kMapUnitsEnd; y += kMapTileUnits)
            for (const EarlierTiles& earlier : kEarlierTiles)
                for (int s = 0; s < 4; ++s) {
                    MapElement* e = MapTileFind(x, y, [&](const MapElement& m) {
                        return m.GetType() == MapElementType::Track && m.track.trackType == earlier.trackType
                            && m.track.Sequence() == s;
                    });
                    if (e != nullptr && earlier.rise[s] / 8 != 0)
                        MoveTrackTile(x, y, e, e->baseHeight + earlier.rise[s] / 8);
                }
}
