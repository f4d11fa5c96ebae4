// The tile store: runs of elements per tile in one fixed store, found through
// the tile pointer table.
//
// Index: state and tables; tiles and the pointer table; load repair; finding;
// insertion and removal; compaction; tile animations; tab image.
#include "core/world/map.h"

#include <algorithm>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/park_state.h"
#include "core/rides/track.h"
#include "core/world/banner.h"
#include "core/world/entrances.h"
#include "core/world/land.h"
#include "core/world/large_scenery.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"

// ---- State and tables ---------------------------------------------------------------

MapElement* g_pElementStoreBase = g_ParkState.elementStore;
MapElement* g_pNextFreeElement = g_ParkState.elementStore;
MapElement* g_apMapTiles[kMapTileCount];
uint16_t g_uHeightLabelBase = 7;
uint8_t g_bMapRepaired = 0;
uint8_t g_bPaintMode = 0;

const MapAnimationHandler MapAnimationHandlerTable[kMapAnimationKindCount] = {
    RideEntranceAnimate,    // 0 ride entrance
    PathQueueBannerAnimate, // 1 queue-line banner of a footpath
    SmallSceneryAnimate,    // 2 animated small scenery
    ParkEntranceAnimate,    // 3 park entrance middle piece
    TrackAnimateTile112,    // 4
    TrackAnimateTile113,    // 5
    TrackAnimateTile114,    // 6 counts down, then ends
    TrackAnimateTile120,    // 7
    TrackAnimateTile173,    // 8
    MapAnimationKeep,       // 9 stays listed, draws nothing
    BannerAnimate,          // 10
    LargeSceneryAnimate,    // 11 animated large scenery
    WallAnimateDoors,       // 12 walls with doors
    WallAnimateScroll,      // 13 animated or scrolling-text walls
};

namespace {

// The default land of a new map: flat grass at height 14, last of its tile.
constexpr MapElement kDefaultSurface = {0x00, kMapElementFlagLastOfTile, 14, 14, {{0, 0, 1, 0}}};

MapElement* StoreEnd() { return g_pElementStoreBase + kMapElementStoreSlots; }

size_t SlotsInUse() { return static_cast<size_t>(g_pNextFreeElement - g_pElementStoreBase); }

// Types 8-15; and an element at base 255, which compaction would take for a
// free slot and overwrite (a saved store never holds one).
bool IsInvalidOnLoad(const MapElement& element)
{
    return (element.typeAndDirection & 0x20) != 0 || element.baseHeight == kMapElementFreeSlot;
}

// The run that starts at first, bounded by the store's end so that a damaged
// run cannot lead a walk out of the store.
int RunLength(const MapElement* first)
{
    const MapElement* end = StoreEnd();
    int count = 0;
    for (const MapElement* element = first; element < end; ++element) {
        ++count;
        if (element->IsLastOfTile())
            break;
    }
    return count;
}

// Moves the tile's run down over the free slots directly below it.
void CompactTile(uint32_t tile)
{
    MapElement* first = g_apMapTiles[tile];
    if (first == nullptr)
        return;
    MapElement* target = first;
    while (target > g_pElementStoreBase && target[-1].baseHeight == kMapElementFreeSlot)
        --target;
    if (target == first)
        return;

    const int length = RunLength(first);
    for (int i = 0; i < length; ++i) {
        target[i] = first[i];
        first[i].baseHeight = kMapElementFreeSlot;
    }
    g_apMapTiles[tile] = target;
    while (g_pNextFreeElement > g_pElementStoreBase && g_pNextFreeElement[-1].baseHeight == kMapElementFreeSlot)
        --g_pNextFreeElement;
}

bool MatchesByType(const MapElement& element, uint8_t extra)
{
    switch (element.GetType()) {
    case MapElementType::LargeScenery:
        return (element.data[1] ^ extra) < 4; // the same piece index in bits 2-7
    case MapElementType::Banner:
        return element.data[1] == extra;
    default:
        return true;
    }
}

bool RefMatchesByType(const MapElement& element, const MapElement& copy)
{
    switch (element.GetType()) {
    case MapElementType::Footpath:
    case MapElementType::SmallScenery:
    case MapElementType::Wall:
    case MapElementType::Banner:
        return element.data[0] == copy.data[0];
    case MapElementType::LargeScenery:
        return element.data[0] == copy.data[0] && element.data[1] == copy.data[1];
    default:
        return true;
    }
}

} // namespace

// ---- Tiles and the pointer table --------------------------------------------------

int MapTileElementCount(const MapElement* first) { return first != nullptr ? RunLength(first) : 0; }

void MapRebuildTilePointers()
{
    std::memset(g_apMapTiles, 0, sizeof g_apMapTiles);
    MapElement* slot = g_pElementStoreBase;
    MapElement* end = StoreEnd();
    for (int tile = 0; tile < kMapTileCount; ++tile) {
        if (slot >= end) {
            // Our own state is corrupt: the runs ended early. Point what is left
            // at the last slot so that no lookup meets a null tile.
            DebugLog("Map: element store holds only %d of %d tiles", tile, kMapTileCount);
            for (; tile < kMapTileCount; ++tile)
                g_apMapTiles[tile] = end - 1;
            g_pNextFreeElement = end;
            return;
        }
        g_apMapTiles[tile] = slot;
        slot += RunLength(slot);
    }
    g_pNextFreeElement = slot;
}

// ---- Load repair ------------------------------------------------------------------

void MapElementsDropInvalid()
{
    MapElement* store = g_pElementStoreBase;
    size_t read = 0;
    size_t write = 0;
    for (int tile = 0; tile < kMapTileCount; ++tile) {
        // Room the run may take so that every later tile still gets one slot.
        const size_t tilesAfter = static_cast<size_t>(kMapTileCount - 1 - tile);
        const size_t limit = kMapElementStoreSlots - write - tilesAfter;
        size_t kept = 0;
        while (read < kMapElementStoreSlots) {
            const MapElement element = store[read++];
            if (IsInvalidOnLoad(element) || kept >= limit) {
                g_bMapRepaired = 1;
            } else {
                store[write] = element;
                store[write].SetLastOfTile(false);
                ++write;
                ++kept;
            }
            if (element.IsLastOfTile())
                break;
        }
        if (kept == 0) {
            // Nothing valid was left on this tile (or the store ran out): it
            // gets plain land, and the player is told the park was repaired.
            store[write++] = kDefaultSurface;
            g_bMapRepaired = 1;
        }
        store[write - 1].SetLastOfTile(true);
    }
    std::memset(store + write, 0, (kMapElementStoreSlots - write) * sizeof(MapElement));
}

// ---- Finding ----------------------------------------------------------------------

MapElement* MapGetSurfaceElement(int32_t x, int32_t y)
{
    return MapTileFind(x, y, [](const MapElement& element) { return element.GetType() == MapElementType::Surface; });
}

int MapTileTopZ(const MapElement* first)
{
    if (first == nullptr)
        return 0;
    int top = 0;
    const MapElement* end = StoreEnd();
    for (const MapElement* element = first; element < end; ++element) {
        top = std::max({top, static_cast<int>(element->baseHeight), static_cast<int>(element->clearanceHeight)});
        if (element->GetType() == MapElementType::Surface)
            top = std::max(top, SurfaceWaterLevel(*element) * 2);
        if (element->IsLastOfTile())
            break;
    }
    return top * 8;
}

MapElement* MapElementFind(const MapElementKey& key)
{
    const int base = key.z / 8;
    return MapTileFind(key.x, key.y, [&key, base](const MapElement& element) {
        return element.baseHeight == base && element.typeAndDirection == key.typeAndDirection
               && MatchesByType(element, key.extra);
    });
}

MapElement* MapElementAtPoint(int32_t x, int32_t y, int32_t z)
{
    const bool plusX = (x & 16) != 0;
    const bool plusY = (y & 16) != 0;
    const uint8_t quarter = plusX ? (plusY ? 1 : 2) : (plusY ? 4 : 8);
    const int height = z / 8;
    return MapTileFind(x, y, [quarter, height](const MapElement& element) {
        return element.baseHeight <= height && height < element.clearanceHeight
               && (element.GetOccupiedQuarters() & quarter) != 0;
    });
}

void MapElementRefInit(MapElementRef* ref, MapElement* element, int32_t x, int32_t y)
{
    ref->pElement = element;
    ref->copy = *element;
    ref->x = static_cast<uint16_t>(x);
    ref->y = static_cast<uint16_t>(y);
}

MapElement* MapElementRefFind(MapElementRef* ref)
{
    const MapElement& copy = ref->copy;
    ref->pElement = MapTileFind(ref->x, ref->y, [&copy](const MapElement& element) {
        return element.typeAndDirection == copy.typeAndDirection && element.baseHeight == copy.baseHeight
               && element.clearanceHeight == copy.clearanceHeight && RefMatchesByType(element, copy);
    });
    return ref->pElement;
}

// ---- Insertion and removal ------------------------------------------------------------

MapElement* MapElementInsert(int32_t x, int32_t y, int32_t height, uint8_t flags)
{
    if (!MapIsOnGrid(x, y))
        return nullptr;
    if (height < 0 || height >= kMapElementFreeSlot) {
        // Base 255 marks a free slot: such an element would be overwritten.
        DebugLog("Map: no element can stand at height %d", height);
        return nullptr;
    }
    MapElementsEnsureSpace();
    // Compaction may have moved the run: take it only now.
    MapElement* source = g_apMapTiles[MapTileIndex(x, y)];
    if (source == nullptr)
        return nullptr;
    const int length = RunLength(source);
    if (SlotsInUse() + static_cast<size_t>(length) + 1 > kMapElementStoreSlots) {
        DebugLog("Map: element store full, nothing inserted at %d, %d", x, y);
        return nullptr;
    }

    MapElement* destination = g_pNextFreeElement;
    g_apMapTiles[MapTileIndex(x, y)] = destination;
    MapElement* inserted = nullptr;
    for (int i = 0; i < length; ++i) {
        if (inserted == nullptr && source[i].baseHeight > height) {
            inserted = destination++;
            inserted->flags = static_cast<uint8_t>(flags & ~kMapElementFlagLastOfTile);
        }
        *destination++ = source[i];
        source[i].baseHeight = kMapElementFreeSlot;
    }
    if (inserted == nullptr) {
        destination[-1].SetLastOfTile(false);
        inserted = destination++;
        inserted->flags = static_cast<uint8_t>(flags | kMapElementFlagLastOfTile);
    }
    // Byte 0 is left for the caller, who writes type and direction at once.
    inserted->baseHeight = static_cast<uint8_t>(height);
    inserted->clearanceHeight = static_cast<uint8_t>(height);
    std::memset(inserted->data, 0, sizeof inserted->data);
    g_pNextFreeElement = destination;
    return inserted;
}

void MapElementRemove(MapElement* element)
{
    MapElement* end = StoreEnd();
    if (element == nullptr || element < g_pElementStoreBase || element >= end)
        return;
    // Below the free end the slot before a run is another run's last element
    // or a free slot, so a last element after one of those is alone on its tile.
    const bool first = element == g_pElementStoreBase || element[-1].IsLastOfTile()
                       || element[-1].baseHeight == kMapElementFreeSlot;
    if (first && element->IsLastOfTile()) {
        DebugLog("Map: the only element of a tile cannot be removed");
        return;
    }
    MapElement* slot = element;
    while (!slot->IsLastOfTile() && slot + 1 < end) {
        slot[0] = slot[1];
        ++slot;
    }
    // slot is now the run's old last slot; the element before it ends the run.
    slot->baseHeight = kMapElementFreeSlot;
    if (slot > g_pElementStoreBase)
        slot[-1].SetLastOfTile(true);
    if (slot + 1 == g_pNextFreeElement)
        g_pNextFreeElement = slot;
}

// ---- Compaction -------------------------------------------------------------------

int MapElementsEnsureSpace()
{
    if (SlotsInUse() < kMapElementsNearlyFull)
        return 1;
    for (int i = 0; i < kMapCompactStepsWhenFull; ++i)
        MapElementsCompactStep();
    if (SlotsInUse() >= kMapElementsNearlyFull)
        MapElementsCompact();
    return 1;
}

void MapElementsCompactStep()
{
    if ((g_bPaintMode & kPaintModeDesignCapture) != 0)
        return;
    g_uCompactCursor = (g_uCompactCursor + 1) & 0xFFFF;
    CompactTile(g_uCompactCursor);
}

void MapElementsCompact()
{
    constexpr int32_t kBlockSize = static_cast<int32_t>(kMapElementStoreSlots * sizeof(MapElement));
    if (g_pMemoryManager == nullptr) {
        DebugLog("Map: no memory manager, the element store stays as it is");
        return;
    }
    MapElement* block = nullptr;
    bool borrowed = false;
    if (g_pMemoryManager->GetScratchBlock() != nullptr && g_pMemoryManager->GetScratchSize() >= kBlockSize) {
        block = reinterpret_cast<MapElement*>(g_pMemoryManager->GetScratchBlock());
        borrowed = true;
    } else {
        block = static_cast<MapElement*>(g_pMemoryManager->Alloc(kBlockSize));
    }
    if (block == nullptr) {
        DebugLog("Map: no memory for a full compaction, the element store stays as it is");
        return;
    }

    std::memset(block, 0, kBlockSize);
    size_t write = 0;
    for (int tile = 0; tile < kMapTileCount; ++tile) {
        const MapElement* first = g_apMapTiles[tile];
        if (first == nullptr) {
            // No table yet: copying back would wipe the store.
            DebugLog("Map: tile pointers not built, the element store stays as it is");
            if (!borrowed)
                g_pMemoryManager->Free(block);
            return;
        }
        const size_t length = static_cast<size_t>(RunLength(first));
        if (write + length > kMapElementStoreSlots)
            break; // cannot happen while every run is counted once
        std::memcpy(block + write, first, length * sizeof(MapElement));
        write += length;
    }
    std::memcpy(g_pElementStoreBase, block, kBlockSize);
    if (!borrowed)
        g_pMemoryManager->Free(block);
    MapRebuildTilePointers();
}

// ---- Tile animations --------------------------------------------------------------

void MapAnimationAdd(int32_t x, int32_t y, int32_t height, int32_t kind)
{
    MapAnimation record;
    record.baseHeight = static_cast<uint8_t>(height);
    record.kind = static_cast<uint8_t>(kind);
    record.x = static_cast<uint16_t>(x & ~31);
    record.y = static_cast<uint16_t>(y & ~31);
    const size_t count = g_uMapAnimationCount;
    for (size_t i = 0; i < count && i < kMapAnimationCapacity; ++i) {
        const MapAnimation& listed = g_aMapAnimations[i];
        if (listed.x == record.x && listed.y == record.y && listed.baseHeight == record.baseHeight
            && listed.kind == record.kind)
            return;
    }
    if (count >= kMapAnimationCapacity)
        return;
    g_aMapAnimations[count] = record;
    g_uMapAnimationCount = static_cast<uint16_t>(count + 1);
}

void MapAnimationsUpdate()
{
    if (g_uMapAnimationCount > kMapAnimationCapacity) {
        DebugLog("Map: %u tile animations listed, keeping the first %zu", g_uMapAnimationCount, kMapAnimationCapacity);
        g_uMapAnimationCount = kMapAnimationCapacity;
    }
    for (size_t i = 0; i < g_uMapAnimationCount; ++i) {
        const MapAnimation record = g_aMapAnimations[i];
        // A kind no handler knows (from a damaged file) is dropped.
        const bool keep = record.kind < kMapAnimationKindCount
                          && MapAnimationHandlerTable[record.kind](record.x, record.y, record.baseHeight) != 0;
        if (keep)
            continue;
        // The record that moves into place i waits until the next tick.
        const size_t count = g_uMapAnimationCount;
        std::memmove(&g_aMapAnimations[i], &g_aMapAnimations[i + 1], (count - i - 1) * sizeof(MapAnimation));
        g_uMapAnimationCount = static_cast<uint16_t>(count - 1);
    }
}

int MapAnimationKeep(int32_t, int32_t, int32_t) { return 1; }

// ---- Painting and the tab image ---------------------------------------------------------


uint32_t MapTabImageId(int subKind, bool animate, uint32_t frame)
{
    switch (subKind) {
    case 0:
        return 5603 + (animate ? ((frame >> 2) & 7) : 0);
    case 1:
        return 5477 + (animate ? ((frame >> 2) & 15) : 0);
    default:
        return 5235;
    }
}
