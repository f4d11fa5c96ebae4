// What every track painter shares: the element's colour words, the empty
// painter, the packed tile steps and the neighbour test of flat rides.
#pragma once

#include <array>
#include <cstdint>

struct MapElement;

// The four colour words of the element being painted; an image id is a colour
// word ORed with a sprite number.
// The struct scopes the names; they index the array without a cast.
struct TrackColour {
    enum : uint8_t {
        Track = 0,     // main | additional colour, remap on (0xA0000000)
        Supports = 1,  // supports colour (0x20000000)
        Third = 2,     // 0x20000000; other values mark a preview or highlight
        Fourth = 3,    // 0x20C00000
    };
};
constexpr int kTrackColourCount = 4;
extern constinit thread_local uint32_t g_aTrackColours[kTrackColourCount]; // per drawing thread
constexpr uint32_t kTrackColourThirdPlain = 0x20000000;

// How far the rail of a ride type's inverted variant (element byte 6 bit 2)
// hangs over its element, the cars under it; its box is 4 high.
constexpr int kTrackHungRailHeight = 24;
// The point a car on inverted track hangs from, over the point of its path:
// the top of the hung rail's box.
constexpr double kTrackHungCarLift = kTrackHungRailHeight + 4;

// Steps added with 16-bit wrap to a packed tile position (tile x | tile y << 8):
// x - 1, y - 1, x + 1, y + 1, twice, so that view rotation + 1 stays in range.
// (Station painters also call it the neighbour offsets; this is its one name.)
constexpr std::array<uint16_t, 8> g_aPackedTileSteps = {{
    0xFFFF, 0xFF00, 0x0001, 0x0100, 0xFFFF, 0xFF00, 0x0001, 0x0100,
}};

// The painter of track types a ride type does not draw: returns at once.
void TrackPaintEmpty(const MapElement* pElement, int direction, int height, int sequence);

// True when the tile one step ahead (ahead 1) or behind (ahead 0) the element,
// in its stored map direction (0 -x, 1 +y, 2 +x, 3 -y), seen from the current
// tile of the paint session, holds a track element of the same ride whose base
// height equals this one's or lies one step (8 units) lower. Reads element
// bytes 0 (direction and type), 1 (last of tile), 2 (base height) and 7 (ride).
bool TrackPaintHasAdjacentPiece(const MapElement* pElement, int ahead);

// The first element of the tile at a map position (world units), for the
// neighbour test: the map's own unless a test puts a fake in. Null (no map,
// or a position off the map): nothing is adjacent.
using PaintTileElementsFn = const MapElement* (*)(int32_t mapX, int32_t mapY);
extern PaintTileElementsFn g_pfnPaintTileElements;
