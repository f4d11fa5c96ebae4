// The tile painter and the view painter: what each tile's elements are
// painted with, which tiles a target asks for and in what order, the
// construction arrow, the highlight list across store changes and the
// invalidation of the selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "core/base/invalidate.h"
#include "core/sim/tick.h"
#include "draw/paint_recorder.h"
#include "draw/paint_session.h"
#include "draw/sprite.h"
#include "draw/supports.h"
#include "draw/tile_paint.h"
#include "draw/tunnels.h"
#include "draw/viewport.h"
#include "tests/draw/map_fixture.h"

namespace {

struct ElementCall {
    int16_t mapX, mapY;
    uint8_t type;
    int direction;
    int height;
    bool interactionNamesIt;
    uint16_t slot9Flags;
    uint8_t tunnelCount;
    bool operator==(const ElementCall&) const = default;
};
std::vector<ElementCall>* s_pCalls;

// Records each element; the first element of a tile leaves state behind that
// the next tile must not see.
void RecordElement(const MapElement* element, int direction, int height)
{
    s_pCalls->push_back({g_PaintSession.mapX, g_PaintSession.mapY, static_cast<uint8_t>(element->GetType()),
                         direction, height, g_PaintSession.interaction.pThing == element &&
                                                g_PaintSession.interaction.mapX == g_PaintSession.mapX,
                         g_aSupportSlots[kSupportSlotGeneral].flags, g_TunnelList.aCount[0]});
    g_aSupportSlots[kSupportSlotGeneral].flags |= kSupportFlagSurface;
    PaintPushTunnel(0, 112, 0, 0);
}

class TilePaint : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        s_pCalls = &m_calls;
        g_pfnPaintElement = RecordElement;
        m_savedTarget = g_pDrawTarget;
        g_uViewRotation = 0;
        PaintArenaSetLimit(0);
        PaintSessionReset();
    }
    void TearDown() override
    {
        g_pfnPaintElement = PaintElementThroughTable;
        g_pDrawTarget = m_savedTarget;
        g_uViewRotation = 0;
        g_bPaintTilePreview = 0;
        g_iCurrentView = -1;
        MapSelectionFlags = 0;
        PaintHighlightClear();
        PaintSessionReset();
        s_pCalls = nullptr;
        MapFixture::TearDown();
    }

    // The tiles the view painter visits for a target, in order.
    std::vector<std::pair<int, int>> TilesFor(DrawTarget target, int rotation)
    {
        m_calls.clear();
        g_uViewRotation = static_cast<uint8_t>(rotation);
        g_pDrawTarget = &target;
        PaintSessionReset();
        ViewPaintRotation();
        g_pDrawTarget = m_savedTarget;
        std::vector<std::pair<int, int>> tiles;
        for (const ElementCall& call : m_calls)
            if (call.type == static_cast<uint8_t>(MapElementType::Surface))
                tiles.emplace_back(call.mapX / 32, call.mapY / 32);
        return tiles;
    }

    std::vector<ElementCall> m_calls;
    DrawTarget* m_savedTarget = nullptr;
};

} // namespace

TEST_F(TilePaint, EveryElementWithItsViewDirectionAndHeightOnAFreshTile)
{
    MapElement track = MakeElement(MapElementType::Track, 10);
    track.SetDirection(3);
    MapElement wall = MakeElement(MapElementType::Wall, 20);
    wall.SetDirection(1);
    SetTile(2, 1, {track, MakeSurface(14), wall});
    g_uViewRotation = 2;
    PaintTileAt(64 + 5, 32 + 7);   // any point of the tile
    PaintTileAt(96, 32);
    const std::vector<ElementCall> expected = {
        {64, 32, 2, 1, 80, true, 0, 0},      // (3 + 2) & 3
        {64, 32, 0, 2, 112, true, 1, 1},     // what the track left is still there
        {64, 32, 5, 3, 160, true, 1, 2},
        {96, 32, 0, 2, 0, true, 0, 0},       // the next tile starts clean
    };
    EXPECT_EQ(m_calls, expected);
    EXPECT_EQ(g_PaintSession.originX, 96 + 32);  // rotation 2: the corner (x + 32, y + 32)
    EXPECT_EQ(g_PaintSession.originY, 32 + 32);
}

TEST_F(TilePaint, ConstructionPreviewMarksSlotNine)
{
    g_bPaintTilePreview = 1;
    PaintTileAt(32, 32);
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].slot9Flags, kSupportFlagPreview);
}

TEST_F(TilePaint, ViewPainterFindsEveryTileThatCanReachTheTarget)
{
    g_uMapSize = 12;
    for (int rotation = 0; rotation < 4; rotation++) {
        // A strip 32 units wide somewhere over the map, and a one-pixel pick target.
        int32_t sx, sy;
        ViewMapToScreen(6 * 32, 5 * 32, 0, &sx, &sy, rotation);
        const DrawTarget targets[] = {
            {nullptr, sx - 10, sy - 200, 32, 400, 0, 0},
            {nullptr, sx + 3, sy + 1, 1, 1, 0, 0},
        };
        for (const DrawTarget& target : targets) {
            const auto tiles = TilesFor(target, rotation);
            // Every map tile whose reach meets the target, and nothing else.
            std::set<std::pair<int, int>> expected;
            for (int ty = 0; ty < 12; ty++)
                for (int tx = 0; tx < 12; tx++) {
                    int32_t left = 1 << 30, right = -(1 << 30), top = 1 << 30, bottom = -(1 << 30);
                    for (int corner = 0; corner < 4; corner++) {
                        int32_t cx, cy;
                        ViewMapToScreen(tx * 32 + (corner & 1) * 32, ty * 32 + (corner >> 1) * 32, 0, &cx, &cy,
                                        rotation);
                        left = std::min(left, cx);
                        right = std::max(right, cx);
                        top = std::min(top, cy);
                        bottom = std::max(bottom, cy);
                    }
                    // Images rise at most kTileImageRise above the tile's highest point.
                    left -= kTileReachSide;
                    right += kTileReachSide;
                    top -= MapTileTopZ(MapGetFirstElement(tx * 32, ty * 32)) + kTileImageRise;
                    bottom += kTileReachBelow;
                    if (left < target.x + target.width && right > target.x && top < target.y + target.height &&
                        bottom > target.y)
                        expected.insert({tx, ty});
                }
            const std::set<std::pair<int, int>> painted(tiles.begin(), tiles.end());
            EXPECT_EQ(painted, expected) << "rotation " << rotation;
            EXPECT_EQ(tiles.size(), expected.size()) << "each tile once, rotation " << rotation;
            // Back to front: the view depth of the tiles never falls.
            int32_t lastDepth = -(1 << 30);
            for (const auto& [tx, ty] : tiles) {
                int32_t cx, cy;
                ViewMapToScreen(tx * 32 + 16, ty * 32 + 16, 0, &cx, &cy, rotation);
                EXPECT_GE(cy, lastDepth) << "rotation " << rotation << " tile " << tx << "," << ty;
                lastDepth = cy;
            }
        }
    }
}

// Within one render a tile is painted in the first strip that reaches it and
// its images are learnt; later strips that they miss skip it. A tile holding
// an entity is painted in every strip where entities are drawn (they are
// placed by rectangles of their own), and like any other tile at the zooms
// that draw none.
TEST_F(TilePaint, LaterStripsSkipTilesWhoseImagesMissThem)
{
    g_uMapSize = 12;
    Entity& person = AddPerson(7, 6 * 32 + 16, 5 * 32 + 16);
    person.savedNextInTile = kEntityIndexNull;
    EntityTileLinksReload();
    person.screenLeft = person.screenRight = person.screenTop = person.screenBottom = INT16_MIN; // never drawn
    struct Case {
        uint8_t zoom;
        bool entity;
        int paints;   // of tile (6, 5) in the two strips
    };
    const Case cases[] = {{0, false, 1}, {0, true, 2}, {2, true, 2}, {3, true, 1}};
    for (const Case& c : cases) {
        g_aEntitySpatialHash[EntityBucketOf(person.x, person.y)] = c.entity ? 7 : kEntityIndexNull;
        int32_t sx, sy;
        ViewMapToScreen(6 * 32 + 16, 5 * 32 + 16, 0, &sx, &sy, 0);
        ViewPaintFrameBegin();
        // The recording painter adds no image: the tile's learnt extent is empty.
        auto tiles = TilesFor({nullptr, sx - 32, sy - 200, 32, 400, 0, c.zoom}, 0);
        const auto second = TilesFor({nullptr, sx, sy - 200, 32, 400, 0, c.zoom}, 0);
        ViewPaintFrameEnd();
        tiles.insert(tiles.end(), second.begin(), second.end());
        EXPECT_EQ(std::count(tiles.begin(), tiles.end(), std::make_pair(6, 5)), c.paints)
            << "zoom " << int(c.zoom) << (c.entity ? " with" : " without") << " an entity";
    }
    g_aEntitySpatialHash[EntityBucketOf(person.x, person.y)] = kEntityIndexNull;
}

// What a tile can reach is read from its elements at each render: a tall
// element added after a render is painted in the next.
TEST_F(TilePaint, ATallElementAddedAfterARenderIsPaintedInTheNext)
{
    g_uMapSize = 12;
    int32_t sx, sy;
    ViewMapToScreen(6 * 32 + 16, 9 * 32 + 16, 0, &sx, &sy, 0);
    // A strip well above the tile's ground: out of reach of bare land.
    const DrawTarget strip = {nullptr, sx - 16, sy - 400, 32, 100, 0, 0};
    auto paintsTile = [&] {
        ViewPaintFrameBegin();
        const auto tiles = TilesFor(strip, 0);
        ViewPaintFrameEnd();
        return std::count(tiles.begin(), tiles.end(), std::make_pair(6, 9));
    };
    EXPECT_EQ(paintsTile(), 0);
    MapElement* tower = MapElementInsert(6 * 32, 9 * 32, 0, 0);
    ASSERT_NE(tower, nullptr);
    tower->SetType(MapElementType::SmallScenery);
    tower->clearanceHeight = 40;   // 320 units up
    EXPECT_EQ(paintsTile(), 1);
}

TEST_F(TilePaint, NothingOutsideTheMapOrWithoutATarget)
{
    g_uMapSize = 4;
    int32_t sx, sy;
    ViewMapToScreen(200, 200, 0, &sx, &sy, 0);
    EXPECT_TRUE(TilesFor({nullptr, sx, sy, 32, 32, 0, 0}, 0).empty());
    g_pDrawTarget = nullptr;
    ViewPaintRotation();
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(TilePaint, ConstructionArrowOnItsTileInTheMainView)
{
    struct Case {
        uint8_t direction;
        int rotation;
        int view;
        uint32_t image;   // 0: none
    };
    const Case cases[] = {
        {0, 0, 0, 71}, {1, 3, 0, 71}, {2, 1, 0, 74}, {9, 2, 0, 71 + 8 + 3}, {5, 1, 0, 71 + 4 + 2}, {0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        MapSelectionFlags = kMapSelectionArrow;
        ConstructionArrow = {40, 70, 120, c.direction};
        g_iCurrentView = c.view;
        g_uViewRotation = static_cast<uint8_t>(c.rotation);
        PaintRecorder recorder;
        PaintTileAt(32, 64);
        PaintTileAt(64, 64);
        const std::vector<PaintCall> images = recorder.Images();
        if (c.image == 0) {
            EXPECT_TRUE(images.empty());
            continue;
        }
        ASSERT_EQ(images.size(), 1u) << int(c.direction);
        EXPECT_EQ(images[0].imageId, ImageIdWithPrimary(c.image, kConstructionArrowColour)) << int(c.direction);
        EXPECT_EQ(images[0].z, 120);
    }
}

TEST_F(TilePaint, HighlightedElementsAreFoundAgainAfterTheStoreMoved)
{
    SetTile(3, 3, {MakeSurface(14), MakeElement(MapElementType::SmallScenery, 14)});
    MapElement* scenery = MapGetFirstElement(96, 96) + 1;
    scenery->data[0] = 42;
    MapElement* other = MapGetFirstElement(32, 32);
    PaintHighlightClear();
    ASSERT_TRUE(PaintHighlightAdd(scenery, 96, 96));
    ASSERT_TRUE(PaintHighlightAdd(other, 32, 32));
    g_PaintHighlight.apElements[g_PaintHighlight.count] = other; // a direct entry of a caller
    g_PaintHighlight.count++;

    // An insertion on the tile moves its whole run.
    MapElement* inserted = MapElementInsert(96, 96, 20, 0);
    ASSERT_NE(inserted, nullptr);
    inserted->SetType(MapElementType::Wall);
    RememberedElementsRefind();
    ASSERT_EQ(g_PaintHighlight.count, 3);
    const MapElement* found = g_PaintHighlight.apElements[0];
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetType(), MapElementType::SmallScenery);
    EXPECT_EQ(found->data[0], 42);
    EXPECT_TRUE(PaintHighlightContains(found));

    // An element that is gone leaves the list.
    MapElementRemove(const_cast<MapElement*>(found));
    RememberedElementsRefind();
    EXPECT_EQ(g_PaintHighlight.count, 2);
    EXPECT_EQ(g_PaintHighlight.apElements[0], other);
}

TEST_F(TilePaint, SelectionInvalidatesItsTilesAndTheArrowTile)
{
    auto dirty = [] {
        std::vector<int> columns;
        for (int column = 0; column < kViewColumnCount; ++column)
            if (ViewColumnIsDirty(3, column))
                columns.push_back(column);
        return columns;
    };
    ViewsReset();
    ViewsDirtyClear();
    g_ToolSelection = {0, 32, 0, 0, kMapSelectionKindTile};
    ConstructionArrow = {0, 64, 0, 0};
    MapSelectionFlags = 0;
    MapSelectionInvalidate();
    EXPECT_TRUE(dirty().empty());
    MapSelectionFlags = kMapSelectionRectangle;
    MapSelectionInvalidate();
    EXPECT_EQ(dirty(), (std::vector<int>{254, 255, 256}));    // tiles (0, 0) and (1, 0)
    ViewsDirtyClear();
    MapSelectionFlags = kMapSelectionArrow;
    MapSelectionInvalidate();
    EXPECT_EQ(dirty(), (std::vector<int>{257, 258}));         // the arrow's tile (0, 2)
    ViewsDirtyClear();
    MapSelectionTiles[0] = {32, 32};
    MapSelectionTiles[1] = {-1, -1};
    MapSelectionTilesInvalidate();
    EXPECT_TRUE(dirty().empty());                               // the list is not shown
    MapSelectionFlags = kMapSelectionTilesShown;
    MapSelectionTilesInvalidate();
    EXPECT_EQ(dirty(), (std::vector<int>{255, 256}));
    MapSelectionTiles[0] = {-1, -1};
    ViewsDirtyClear();
}
