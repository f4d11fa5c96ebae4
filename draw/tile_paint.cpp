// The tile painter and the view painter.
//
//   tool selection     what lies in the rectangle, the selected tiles, under the arrow
//   height labels      the label image of a height
//   painting           PaintTileAt, ViewPaintRotation
#include "draw/element_paint.h"
#include "draw/tile_paint.h"

#include <algorithm>
#include <memory>

#include "core/base/config.h"
#include "core/base/invalidate.h"
#include "core/park_state.h"
#include "core/world/entity_pool.h"
#include "draw/paint_session.h"
#include "draw/sprite.h"
#include "draw/supports.h"

uint8_t g_bPaintTilePreview;
PaintElementFn g_pfnPaintElement = PaintElementThroughTable;

// --- tool selection ------------------------------------------------------------------

namespace {

int32_t TileCorner(int32_t v) { return v & ~(kMapTileUnits - 1); }

} // namespace

bool MapSelectionContains(int32_t x, int32_t y)
{
    if ((MapSelectionFlags & kMapSelectionRectangle) == 0)
        return false;
    x = TileCorner(x);
    y = TileCorner(y);
    return x >= g_ToolSelection.x1 && x <= g_ToolSelection.x2 && y >= g_ToolSelection.y1 && y <= g_ToolSelection.y2;
}

bool MapSelectionTilesContain(int32_t x, int32_t y)
{
    if ((MapSelectionFlags & kMapSelectionTilesShown) == 0)
        return false;
    x = TileCorner(x);
    y = TileCorner(y);
    bool found = false;
    ForEachMapSelectionTile([&](const MapSelectionTile& tile) {
        found = found || (TileCorner(tile.x) == x && TileCorner(tile.y) == y);
    });
    return found;
}

bool ConstructionArrowOnTile(int32_t x, int32_t y)
{
    return (MapSelectionFlags & kMapSelectionArrow) != 0 && TileCorner(ConstructionArrow.x) == TileCorner(x) &&
           TileCorner(ConstructionArrow.y) == TileCorner(y);
}

// --- height labels -------------------------------------------------------------------

uint32_t PaintHeightLabelImage(uint32_t colourWord, int32_t z)
{
    return colourWord + kHeightLabelImage + g_ConfigRecord.heightLabelUnit + static_cast<uint32_t>(z >> 4) -
           g_uHeightLabelBase;
}

// --- painting --------------------------------------------------------------------------

void PaintElementThroughTable(const MapElement* element, int direction, int height)
{
    ElementPaintTable[static_cast<int>(element->GetType()) & (kElementPaintTableSize - 1)](element, direction, height);
}

namespace {

void PaintConstructionArrow(int32_t x, int32_t y)
{
    if (g_iCurrentView != 0 || !ConstructionArrowOnTile(x, y))
        return;
    const uint32_t direction = ConstructionArrow.direction;
    const uint32_t turned = (direction & ~3u) | ((direction + g_uViewRotation) & 3u);
    g_PaintSession.interaction = {kInteractionNone, static_cast<int16_t>(x), static_cast<int16_t>(y), nullptr};
    PaintAddImage(ImageIdWithPrimary(kConstructionArrowImage + turned, kConstructionArrowColour),
                  static_cast<uint16_t>(ConstructionArrow.z), 0, 0, 32, 32, 1);
}

int32_t FloorDiv(int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Entities keep screen rectangles of their own: a tile holding any is always
// painted while entities are shown. Its bucket is EntityBucketOf the tile.
bool TileHasEntities(int bucket) { return g_aEntitySpatialHash[bucket] != kEntityIndexNull; }

// Whether anything of the tile at (x, y), on view diagonal d, can reach above
// screen row `bottom`: its elements' images rise at most kTileImageRise above
// their highest point, the arrow's above its own height.
bool TileReachesAbove(const MapElement* first, int32_t x, int32_t y, int32_t d, int32_t bottom)
{
    int32_t top = MapTileTopZ(first);
    if (ConstructionArrowOnTile(x, y))
        top = std::max<int32_t>(top, ConstructionArrow.z);
    return 16 * d - top - kTileImageRise < bottom;
}

// Every element of the tile at (x, y) and the construction arrow, then its
// entities where asked (below).
void PaintTile(int32_t x, int32_t y, bool entities);

// Where the images of each tile lie, learnt in the render in progress.
struct TileExtent {
    int32_t left, top, right, bottom;  // empty when left >= right
    uint32_t frame;                    // the render it was learnt in
};
// Each drawing thread learns from its own strips, in a table made on its
// first render.
thread_local TileExtent* s_aTileExtents;
thread_local uint32_t s_uFrame;
thread_local bool s_bFrameOpen;

// Paints the tile at (x, y) on the grid unless the render in progress knows
// its images miss the target. A tile whose entities are painted is always
// painted: an entity is placed by its own rectangle, not the tile's images.
// The entity painter is asked only for those: on the others it finds none
// to paint.
// (tile: its MapTileIndex.)
void PaintTileInFrame(int32_t x, int32_t y, int32_t tile, bool entitiesPainted, const DrawTarget& target)
{
    if (!s_bFrameOpen || entitiesPainted) {
        PaintTile(x, y, entitiesPainted);
        return;
    }
    TileExtent& extent = s_aTileExtents[tile];
    if (extent.frame == s_uFrame) {
        if (extent.left < extent.right && extent.right > target.x && extent.left < target.x + target.width &&
            extent.bottom > target.y && extent.top < target.y + target.height)
            PaintTile(x, y, false);
        return;
    }
    PaintImageExtentReset();
    PaintTile(x, y, false);
    PaintImageExtentGet(&extent.left, &extent.top, &extent.right, &extent.bottom);
    extent.frame = s_uFrame;
}

void PaintTile(int32_t x, int32_t y, bool entities)
{
    x = TileCorner(x);
    y = TileCorner(y);
    PaintSessionBeginTile(static_cast<int16_t>(x), static_cast<int16_t>(y));
    // Set per tile, so that the construction preview's single tiles get them too.
    g_PaintSession.ghostColourIndex = g_ConfigRecord.constructionMarkers;
    g_PaintSession.tickCounter = g_uGameTicks;
    if (g_bPaintTilePreview)
        g_aSupportSlots[kSupportSlotGeneral].flags |= kSupportFlagPreview;
    const MapElement* element = MapGetFirstElement(x, y);
    // A run always ends with its last-of-tile element; the bound only keeps a
    // damaged store from running the painter off the end.
    for (size_t steps = 0; element != nullptr && steps < kMapElementStoreSlots; steps++, element++) {
        g_PaintSession.interaction = {kInteractionNone, static_cast<int16_t>(x), static_cast<int16_t>(y),
                                      const_cast<MapElement*>(element)};
        g_pfnPaintElement(element, (element->GetDirection() + g_uViewRotation) & 3, element->BaseZ());
        if (element->IsLastOfTile())
            break;
    }
    PaintConstructionArrow(x, y);
    if (entities)
        EntityPaintTile(x, y);
}

} // namespace

void PaintTileAt(int32_t x, int32_t y) { PaintTile(x, y, true); }

void ViewPaintFrameBegin()
{
    if (s_aTileExtents == nullptr) {
        thread_local std::unique_ptr<TileExtent[]> t_extents(new TileExtent[kMapTileCount]());
        s_aTileExtents = t_extents.get();
    }
    if (++s_uFrame == 0) {
        std::for_each(s_aTileExtents, s_aTileExtents + kMapTileCount, [](TileExtent& extent) { extent.frame = 0; });
        s_uFrame = 1;
    }
    s_bFrameOpen = true;
}

void ViewPaintFrameEnd() { s_bFrameOpen = false; }

void ViewPaintRotation()
{
    const DrawTarget* target = g_pDrawTarget;
    if (target == nullptr)
        return;
    const int rotation = g_uViewRotation & 3;

    // View tile (i, j) covers view x 32i .. 32i + 32 and view y 32j .. 32j + 32:
    // its column c = j - i puts it at screen x 32c - 32 .. 32c + 32, its
    // diagonal d = i + j at screen y 16d .. 16d + 32 at height 0.
    const int32_t left = target->x, right = target->x + target->width;
    const int32_t top = target->y, bottom = target->y + target->height;
    int32_t cFirst = FloorDiv(left - 32 - kTileReachSide, 32) + 1;
    int32_t cLast = FloorDiv(right + 32 + kTileReachSide - 1, 32);
    int32_t dFirst = FloorDiv(top - 32 - kTileReachBelow, 16) + 1;
    int32_t dLast = FloorDiv(bottom + kTileReachAbove - 1, 16);

    // The view tiles of the map, by rotation.
    const int32_t n = std::min<int32_t>(g_uMapSize, kMapTilesPerSide);
    if (n <= 0)
        return;
    const int32_t iLow = rotation >= 2 ? -n : 0;
    const int32_t jLow = rotation == 1 || rotation == 2 ? -n : 0;
    const int32_t iHigh = iLow + n - 1, jHigh = jLow + n - 1;
    cFirst = std::max(cFirst, jLow - iHigh);
    cLast = std::min(cLast, jHigh - iLow);
    dFirst = std::max(dFirst, iLow + jLow);
    dLast = std::min(dLast, iHigh + jHigh);

    // Stepping c by 2 along a diagonal moves to view tile (i - 1, j + 1). On
    // the grid a tile's index and its entity bucket are linear in its
    // position: along a diagonal each steps by a constant.
    int32_t stepX, stepY;
    MapFromViewFrame(-kMapTileUnits, kMapTileUnits, rotation, &stepX, &stepY);
    const int32_t inner = kMapTileUnits;   // a tile whose step stays on the grid
    const int32_t tileStep = MapTileIndex(inner + stepX, inner + stepY) - MapTileIndex(inner, inner);
    const bool entitiesShown = EntityPaintShown();
    // The buckets are asked for only where entities are painted.
    const int bucketStep =
        entitiesShown ? EntityBucketOf(inner + stepX, inner + stepY) - EntityBucketOf(inner, inner) : 0;

    // Back to front: diagonals away from the viewer first, each from left to right.
    for (int32_t d = dFirst; d <= dLast; d++) {
        // View tiles lie where c and d have the same parity; the map's tiles of
        // the diagonal where iLow <= i <= iHigh and jLow <= j <= jHigh.
        const int32_t c0 = std::max({cFirst + ((cFirst + d) & 1), d - 2 * iHigh, 2 * jLow - d});
        const int32_t c1 = std::min({cLast, d - 2 * iLow, 2 * jHigh - d});
        if (c0 > c1)
            continue;
        // The map point at the view tile's centre lies on the map tile it shows.
        const int32_t i = (d - c0) / 2, j = (d + c0) / 2;
        int32_t x, y;
        MapFromViewFrame(i * kMapTileUnits + kMapTileUnits / 2, j * kMapTileUnits + kMapTileUnits / 2, rotation, &x,
                         &y);
        x = TileCorner(x);
        y = TileCorner(y);
        // Above the target's bottom row by less than the images' rise, every
        // tile reaches it whatever stands on it.
        const bool rowReaches = 16 * d - kTileImageRise < bottom;
        int32_t tile = MapTileIndex(x, y);
        int bucket = entitiesShown ? EntityBucketOf(x, y) : 0;
        for (int32_t c = c0; c <= c1; c += 2, x += stepX, y += stepY, tile += tileStep) {
            const bool entitiesPainted = entitiesShown && TileHasEntities(bucket);
            bucket += bucketStep;
            if (entitiesPainted || rowReaches || TileReachesAbove(g_apMapTiles[tile], x, y, d, bottom))
                PaintTileInFrame(x, y, tile, entitiesPainted, *target);
        }
    }
}
