// New maps, edges, growing the map and the clean-up of a loaded park.
#include <gtest/gtest.h>

#include "core/base/game_command.h"
#include "tests/core/map_fixture.h"

namespace {

// Adds nothing to the map fixture; it only groups the tests here under a name of their own.
class MapNewTest : public MapTest {};

TEST_F(MapNewTest, ResetMakesFlatLandInsideABareEdgeRing)
{
    // These values are deliberately wrong, so the checks after the reset cannot pass on what the
    // fixture left behind.
    g_uMapAnimationCount = 5;
    g_uCompactCursor = 99;
    g_uHeightLabelBase = 3;
    // Tile 148 is the last one inside the edge of a 150-tile map. A reset that stopped one row
    // early would leave this byte set.
    MapGetSurfaceElement(T(148), T(60))->data[3] = 0x20;
    MapReset();

    // With 150 tiles the inner size is 149 * 32 = 4768.
    EXPECT_EQ(g_uMapSizeUnits, 4768);
    EXPECT_EQ(g_uMapSizeOuterUnits, 5054);
    EXPECT_EQ(g_uMapSize, 150);
    EXPECT_EQ(g_uMapSizeMaxUnits, 4767);
    EXPECT_EQ(g_uMapAnimationCount, 0);
    EXPECT_EQ(g_uCompactCursor, 0u);
    EXPECT_EQ(g_uHeightLabelBase, 7);
    EXPECT_EQ(SlotsInUse(), 65536u);
    // Covers the full 256 by 256 grid and not just the 150 tiles in play. Everything from tile 149
    // on counts as edge and lies at height 2.
    for (int ty = 0; ty < kMapTilesPerSide; ++ty) {
        for (int tx = 0; tx < kMapTilesPerSide; ++tx) {
            const std::vector<MapElement> run = Run(T(tx), T(ty));
            ASSERT_EQ(run.size(), 1u) << tx << ", " << ty;
            const MapElement& surface = run[0];
            const bool edge = tx == 0 || ty == 0 || tx >= 149 || ty >= 149;
            ASSERT_EQ(surface.GetType(), MapElementType::Surface);
            ASSERT_EQ(surface.baseHeight, edge ? 2 : 14) << tx << ", " << ty;
            ASSERT_EQ(surface.clearanceHeight, surface.baseHeight) << tx << ", " << ty;
            ASSERT_EQ(surface.data[0] | surface.data[1], 0) << tx << ", " << ty;
            ASSERT_EQ(surface.data[2], 1) << tx << ", " << ty;
            ASSERT_EQ(surface.data[3], 0) << tx << ", " << ty; // the last interior row too
        }
    }
}

TEST_F(MapNewTest, WorkspaceHasLowLandForItsLake)
{
    MapResetWorkspace();
    EXPECT_EQ(g_uMapSizeUnits, 6368);
    EXPECT_EQ(g_uMapSizeOuterUnits, 6654);
    EXPECT_EQ(g_uMapSize, 200);
    EXPECT_EQ(g_uMapSizeMaxUnits, 6367);
    // The low land starts at tile 177 and runs to 198, the last tile inside the edge. These four
    // lines pin both of its borders.
    EXPECT_EQ(MapGetSurfaceElement(T(176), T(100))->baseHeight, 14);
    EXPECT_EQ(MapGetSurfaceElement(T(177), T(100))->baseHeight, 12);
    EXPECT_EQ(MapGetSurfaceElement(T(198), T(198))->baseHeight, 12);
    EXPECT_EQ(MapGetSurfaceElement(T(199), T(100))->baseHeight, 2);
    EXPECT_EQ(MapGetSurfaceElement(0, T(50))->baseHeight, 2);
}

TEST(MapSizeWordsTest, FollowTheSizeInTiles)
{
    struct Case {
        int tiles;
        uint16_t units, outer, max;
    };
    // The words are (tiles - 1) * 32, the same plus 286, and the same minus 1. For 50 tiles that
    // is 1568, 1854 and 1567; at 256 tiles they still fit 16 bits.
    const Case cases[] = {{50, 1568, 1854, 1567}, {150, 4768, 5054, 4767}, {200, 6368, 6654, 6367},
                          {256, 8160, 8446, 8159}};
    for (const Case& c : cases) {
        MapSetSizeWords(c.tiles);
        EXPECT_EQ(g_uMapSize, c.tiles);
        EXPECT_EQ(g_uMapSizeUnits, c.units) << c.tiles;
        EXPECT_EQ(g_uMapSizeOuterUnits, c.outer) << c.tiles;
        EXPECT_EQ(g_uMapSizeMaxUnits, c.max) << c.tiles;
    }
}

TEST_F(MapNewTest, ClearEdgeTileStripsTheTileAndEnds)
{
    const int32_t x = T(5);
    const int32_t y = T(6);
    MapElement* surface = MapGetSurfaceElement(x, y);
    surface->data[0] = 0x03;
    surface->data[1] = 4;
    surface->data[3] = 0x20;
    Put(x, y, MapElementType::Footpath, 14, 18);
    Put(x, y, MapElementType::Track, 16, 20);
    Put(x, y, MapElementType::SmallScenery, 18, 22);
    Put(x, y, MapElementType::Wall, 20, 26);   // its removal command leaves it in place
    Put(x, y, MapElementType::Banner, 24, 26); // removed by its command
    // Overwriting the type byte after the insertion gives an element of type 11, which has no
    // removal command of its own and must still go.
    Put(x, y, MapElementType::Footpath, 30, 32)->typeAndDirection = 0x2C; // type 11
    // The first spawn point lies inside the tile and is dropped by setting x to -1. The second is
    // 40 units on, in the next tile, and must survive.
    g_ParkState.tail.guestSpawnPoints[0] = {static_cast<int16_t>(x + 10), static_cast<int16_t>(y + 3), 7, 0};
    g_ParkState.tail.guestSpawnPoints[1] = {static_cast<int16_t>(x + 40), static_cast<int16_t>(y), 7, 0};
    // A marker value, so the check for 1158 proves that the clearing set the title itself.
    g_uErrorTitleId = 0xFFFF;

    MapClearEdgeTile(x, y);
    const std::vector<MapElement> run = Run(x, y);
    // The wall stays because its command does not take it away. The clearing must step past such
    // an element; trying it again and again would never end.
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run[0].GetType(), MapElementType::Surface);
    EXPECT_EQ(run[0].baseHeight, 2);
    EXPECT_EQ(run[0].clearanceHeight, 2);
    EXPECT_EQ(run[0].data[0], 0);
    EXPECT_EQ(run[0].data[1], 0);
    EXPECT_EQ(run[0].data[2], 1);
    // This byte is left as it was, unlike the other three, which go back to bare land.
    EXPECT_EQ(run[0].data[3], 0x20);
    EXPECT_EQ(run[1].GetType(), MapElementType::Wall);
    EXPECT_TRUE(run[1].IsLastOfTile());
    EXPECT_EQ(g_uErrorTitleId, 1158);
    EXPECT_EQ(g_ParkState.tail.guestSpawnPoints[0].x, -1);
    EXPECT_EQ(g_ParkState.tail.guestSpawnPoints[1].x, x + 40);
}

TEST_F(MapNewTest, ClearEdgeTileTurnsALoneElementIntoLand)
{
    // The tile's only element cannot be removed, so the clearing has to turn it into a surface in
    // place and keep its last flag.
    MapElement* only = MapGetFirstElement(T(7), T(7));
    only->SetType(MapElementType::Track);
    only->baseHeight = 40;
    MapClearEdgeTile(T(7), T(7));
    const std::vector<MapElement> run = Run(T(7), T(7));
    ASSERT_EQ(run.size(), 1u);
    EXPECT_EQ(run[0].GetType(), MapElementType::Surface);
    EXPECT_EQ(run[0].baseHeight, 2);
    EXPECT_TRUE(run[0].IsLastOfTile());
}

TEST_F(MapNewTest, GrowingFitsTheNewRowToItsInnerNeighbour)
{
    struct Case {
        const char* name;
        uint8_t slope;          // of the inner neighbour p, at base 20
        uint8_t expectedSlope;
        uint8_t expectedBase;
    };
    // Slope bits 1, 2, 4 and 8 are the corners +x +y, +x -y, -x -y and -x +y. The new row touches
    // p along +y, so p's bit 1 becomes the new tile's bit 2 and p's bit 8 becomes its bit 4.
    const Case rowCases[] = {
        {"flat stays flat", 0x00, 0x00, 20},
        {"both facing corners raised: flat, one step up", 0x09, 0x00, 22},
        {"facing corner +x +y", 0x01, 0x02, 20},
        {"facing corner -x +y", 0x08, 0x04, 20},
        {"far side raised: flat", 0x06, 0x00, 20},
        {"steep, top +x +y", 0x1B, 0x02, 22},
        {"steep, top -x +y", 0x1D, 0x04, 22},
    };
    // The new column touches p along +x, so bit 1 turns into 8 and bit 2 into 4. For steep 0x1B
    // both facing corners are up and +x +y is one step higher still: base 22 with bit 8 raised.
    const Case columnCases[] = {
        {"both facing corners raised", 0x03, 0x00, 22},
        {"facing corner +x +y", 0x01, 0x08, 20},
        {"facing corner +x -y", 0x02, 0x04, 20},
        {"steep, top +x +y", 0x1B, 0x08, 22},
        {"steep, top +x -y", 0x17, 0x04, 22},
    };
    for (int pass = 0; pass < 2; ++pass) {
        // The two tables differ in length, so both are copied into vectors to give the choice a
        // single type.
        for (const Case& c : pass == 0 ? std::vector<Case>(std::begin(rowCases), std::end(rowCases))
                                       : std::vector<Case>(std::begin(columnCases), std::end(columnCases))) {
            SetUp();
            // p is inside the old map, q on its old edge row (pass 0) or column (pass 1).
            const int32_t px = pass == 0 ? T(50) : T(148);
            const int32_t py = pass == 0 ? T(148) : T(50);
            const int32_t qx = pass == 0 ? T(50) : T(149);
            const int32_t qy = pass == 0 ? T(149) : T(50);
            MapElement* p = MapGetSurfaceElement(px, py);
            p->baseHeight = p->clearanceHeight = 20;
            // The upper bits 0xA0 are not part of the slope and must be carried over to the new
            // tile unchanged.
            p->data[0] = static_cast<uint8_t>(0xA0 | c.slope);
            p->data[1] = 3;
            p->data[2] = 5;
            p->typeAndDirection = 0x82;
            // Set beforehand, because this byte is the one that must be cleared and not copied
            // from p.
            MapGetSurfaceElement(qx, qy)->data[3] = 0x30;
            // The new size comes first: at 151 tiles, row and column 149 are no longer edge, and
            // these are what the growth has to fit.
            MapSetSizeWords(151);
            MapGrowEdges();
            const MapElement* q = MapGetSurfaceElement(qx, qy);
            EXPECT_EQ(q->data[0], 0xA0 | c.expectedSlope) << c.name;
            EXPECT_EQ(q->baseHeight, c.expectedBase) << c.name;
            EXPECT_EQ(q->clearanceHeight, c.expectedBase) << c.name;
            EXPECT_EQ(q->data[1], 3) << c.name;
            EXPECT_EQ(q->data[2], 5) << c.name;
            EXPECT_EQ(q->data[3], 0) << c.name;
            EXPECT_EQ(q->typeAndDirection, 0x82) << c.name;
            TearDown();
        }
    }
}

TEST_F(MapNewTest, LoadCleanUpFixesFlagsAndEndsOnStubbornPreviews)
{
    const int32_t x = T(30);
    const int32_t y = T(40);
    MapElement* track = Put(x, y, MapElementType::Track, 16, 20);
    track->typeAndDirection |= 0x40;
    Put(x, y, MapElementType::Footpath, 20, 24);
    // The second Put has moved the run, so the element is reached by its index from the start of
    // the tile.
    MapGetFirstElement(x, y)[2].data[1] = 0x93;
    Put(x, y, MapElementType::Footpath, 24, 28);
    MapGetFirstElement(x, y)[3].data[1] = 0x80;
    // A preview whose command does not remove it. The clean-up has to finish anyway, with the
    // element still in the run and still marked.
    Put(x, y, MapElementType::SmallScenery, 28, 30, 0x0F | kMapElementFlagPreview); // its command leaves it
    // Tile 149 is the edge of a 150-tile map, so this track is the counterpart that keeps its 0x40
    // bit.
    MapElement* outside = Put(T(149), y, MapElementType::Track, 16, 20);
    outside->typeAndDirection |= 0x40;

    MapRemovePreviewsAfterLoad();
    const std::vector<MapElement> run = Run(x, y);
    ASSERT_EQ(run.size(), 5u);
    EXPECT_EQ(run[1].typeAndDirection & 0x40, 0);
    // 0x93 & 0x70 = 0x10: both the low nibble and bit 7 are cleared.
    EXPECT_EQ(run[2].data[1], 0x10); // keeps bits 4-6
    EXPECT_EQ(run[3].data[1], 0x80); // no low nibble: unchanged
    EXPECT_TRUE(run[4].IsPreview());
    EXPECT_NE(Run(T(149), y)[1].typeAndDirection & 0x40, 0); // outside the map: untouched
}

} // namespace
