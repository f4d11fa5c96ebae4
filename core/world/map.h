// The map of at most 256 x 256 tiles: the element store with its tile pointer
// table, finding, inserting and removing elements, the store's compaction and
// its repair after a load, the tile animation list and the element painter
// table.
//
// Every tile's elements form one run in the store that ends with the element
// carrying the last-of-tile flag. Element pointers are valid only until the
// next insertion on the same tile (an insertion moves the whole run); code
// that keeps an element across changes keeps a MapElementRef.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/world/map_element.h"

constexpr int kMapTilesPerSide = 256;
constexpr int kMapTileCount = 65536;
constexpr int kMapTileUnits = 32;          // map units per tile
constexpr int32_t kMapUnitsEnd = 8192;     // coordinates at or above it are off the grid

// Map units of one tile step in directions 0-3.
inline constexpr int32_t kMapDirectionStepX[4] = {-32, 0, 32, 0};
inline constexpr int32_t kMapDirectionStepY[4] = {0, 32, 0, -32};

// With this many slots in use below g_pNextFreeElement the store is nearly full
// (512 or fewer remain) and an insertion tidies it first.
constexpr size_t kMapElementsNearlyFull = 196096;
constexpr int kMapCompactStepsWhenFull = 1000;

// Paint mode byte (g_bPaintMode).
constexpr uint8_t kPaintModeDesignCapture = 0x01; // only the captured ride's track is drawn; compaction suspended
constexpr uint8_t kPaintModeSuppressed = 0x02;    // front-end screens cover the park

extern MapElement* g_pElementStoreBase;   // first slot of the store in use (a preview may lend its own)
extern MapElement* g_pNextFreeElement;    // the slot after the highest slot in use
extern MapElement* g_apMapTiles[kMapTileCount]; // index (y / 32) * 256 + x / 32; not saved, rebuilt
extern uint16_t g_uHeightLabelBase;       // subtracted from height / 16 by height labels; 7 after a reset
extern uint8_t g_bMapRepaired;            // 1 when a load had to drop or repair elements
extern uint8_t g_bPaintMode;              // kPaintMode... bits, read by the element and entity painters

// Search key of MapElementFind.
struct MapElementKey {
    int16_t x;              // map units
    int16_t y;
    int16_t z;              // map z units
    uint8_t typeAndDirection; // the whole byte 0 of the wanted element
    uint8_t extra;          // large scenery and banners: byte 5 of the wanted element
};

// A handle that finds its element again after the store changed.
struct MapElementRef {
    MapElement* pElement;   // null when the element is gone
    MapElement copy;        // the element's 8 bytes when the handle was made
    uint16_t x;             // map units
    uint16_t y;
};

// Tile animation handlers take the tile corner and base height and return
// non-zero to stay listed.
using MapAnimationHandler = int (*)(int32_t x, int32_t y, int32_t baseHeight);
constexpr int kMapAnimationKindCount = 14;
extern const MapAnimationHandler MapAnimationHandlerTable[kMapAnimationKindCount];

// Element painters take the element, the view direction and its height in z units.

// ---- Tiles ----------------------------------------------------------------------

// Tile index of a map position; only meaningful on the grid (0-8191 on both axes).
constexpr int MapTileIndex(int32_t x, int32_t y) { return (y >> 5) * kMapTilesPerSide + (x >> 5); }
constexpr bool MapIsOnGrid(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < kMapUnitsEnd && y < kMapUnitsEnd; }

// The tile's first element; null off the 0-8191 square or before the table is built.
// Inline: the walks of persons, paths and rides ask it of tile after tile.
inline MapElement* MapGetFirstElement(int32_t x, int32_t y)
{
    return MapIsOnGrid(x, y) ? g_apMapTiles[MapTileIndex(x, y)] : nullptr;
}
int MapTileElementCount(const MapElement* first); // length of the run that starts here

void MapRebuildTilePointers();
void MapElementsDropInvalid();  // after a load: drops elements of types 8-15 (and at base 255), repairs the runs

// ---- Finding ----------------------------------------------------------------------

MapElement* MapGetSurfaceElement(int32_t x, int32_t y); // null off the grid
// The highest point (map z units) that anything of the run starting at first
// reaches: each element's base and clearance, a surface's water. Read fresh,
// so it holds after any change of the store; 0 for null.
int MapTileTopZ(const MapElement* first);
MapElement* MapElementFind(const MapElementKey& key);
MapElement* MapElementAtPoint(int32_t x, int32_t y, int32_t z);
void MapElementRefInit(MapElementRef* ref, MapElement* element, int32_t x, int32_t y);
MapElement* MapElementRefFind(MapElementRef* ref); // also stored in ref->pElement

// The first element of the run of tile (x, y) that match(element) accepts;
// null off the grid or when none does. A run ends at its last-of-tile
// element, or at the store's end in a damaged store.
template <typename Match>
MapElement* MapTileFind(int32_t x, int32_t y, Match match)
{
    MapElement* element = MapGetFirstElement(x, y);
    if (element == nullptr)
        return nullptr;
    for (const MapElement* end = g_pElementStoreBase + kMapElementStoreSlots; element < end; ++element) {
        if (match(static_cast<const MapElement&>(*element)))
            return element;
        if (element->IsLastOfTile())
            break;
    }
    return nullptr;
}

// Calls visit(element) for every element of the run of tile (x, y), in one
// walk bounded as MapTileFind's; nothing off the grid. The visit may change
// the elements but not their last-of-tile flags or the store.
template <typename Visit>
void MapTileForEach(int32_t x, int32_t y, Visit visit)
{
    MapElement* element = MapGetFirstElement(x, y);
    if (element == nullptr)
        return;
    for (const MapElement* end = g_pElementStoreBase + kMapElementStoreSlots; element < end; ++element) {
        visit(*element);
        if (element->IsLastOfTile())
            break;
    }
}

// ---- Changing ---------------------------------------------------------------------

// A new element in the tile's run, ordered by base height; the caller writes
// byte 0 and the type-specific bytes. Null off the grid, for a height outside
// 0-254, or when even a full compaction leaves no room for the tile's run and
// one more element.
MapElement* MapElementInsert(int32_t x, int32_t y, int32_t height, uint8_t flags);
void MapElementRemove(MapElement* element); // never the only element of a tile
int MapElementsEnsureSpace();               // always 1
void MapElementsCompactStep();              // one tile, once per frame from the tick
void MapElementsCompact();                  // full compaction into tile order

// ---- Tile animations --------------------------------------------------------------

void MapAnimationAdd(int32_t x, int32_t y, int32_t height, int32_t kind);
void MapAnimationsUpdate();                 // once per simulation tick
int MapAnimationKeep(int32_t x, int32_t y, int32_t baseHeight); // kind 9: stays listed, draws nothing

// ---- Painting ---------------------------------------------------------------------


// Image of the map tab in the information screens' tab strip, by the tab's
// sub-kind; frame is the caller's animation counter, read only when animating.
uint32_t MapTabImageId(int subKind, bool animate, uint32_t frame);

// Walks the run of tile (x, y) while the visitor may remove elements of it:
// visit(element, runLength) returns true when it handed something of the tile
// to a removal. When the run got shorter the walk starts again at the tile's
// first element; otherwise it goes on with the next element, so an element
// that its removal left in place cannot make the walk repeat forever. A run
// ends at its last-of-tile element even in a damaged store.
template <typename Visit>
void MapTileWalkWithRemovals(int32_t x, int32_t y, Visit visit)
{
    int index = 0;
    for (;;) {
        MapElement* first = MapGetFirstElement(x, y);
        const int length = MapTileElementCount(first);
        if (index >= length)
            return;
        MapElement* element = first + index;
        const bool last = element->IsLastOfTile();
        if (visit(element, length) && MapTileElementCount(MapGetFirstElement(x, y)) < length) {
            index = 0;
            continue;
        }
        if (last)
            return;
        ++index;
    }
}
