// Golden pictures of a small park drawn by the view renderer with the built
// sprite file: flat, sloped and raised land, a cliff with a tunnel mouth, a
// lake, the park fence, terrain styles that blend, and the tool selection
// with the construction arrow, in every view rotation at zoom levels 0-2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/config.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/sim/tick.h"
#include "core/world/land.h"
#include "draw/paint_session.h"
#include "draw/palette.h"
#include "draw/sprite.h"
#include "draw/tile_paint.h"
#include "draw/tunnels.h"
#include "draw/view_render.h"
#include "draw/viewport.h"
#include "tests/draw/golden.h"
#include "tests/draw/sprite_map_fixture.h"

namespace {

constexpr int kParkTiles = 8;

// Picture size in screen units; zoom shift z shows it at 1 / 2^z.
constexpr int32_t kPictureWidth = 512;
constexpr int32_t kPictureHeight = 384;

MapElement Land(uint8_t height, uint8_t slope = 0, uint8_t ownership = kOwnershipOwned, uint8_t style = 0,
                uint8_t grass = 1, uint8_t water = 0)
{
    MapElement e = MakeSurface(height, ownership, water, style);
    e.data[0] = slope;
    e.data[2] = grass;
    return e;
}

// The test's track stand-in: a straight piece along map x pushes its tunnel
// mouth on the view side that runs across map x.
void PaintWithTunnels(const MapElement* element, int direction, int height)
{
    if (element->GetType() == MapElementType::Track) {
        PaintPushTunnel(g_uViewRotation & 1, static_cast<uint16_t>(height), 1, 0);
        return;
    }
    PaintElementThroughTable(element, direction, height);
}

class TileGolden : public SpriteMapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        g_uMapSize = kParkTiles;
        m_savedScreenMode = g_bScreenMode;
        m_savedOptions = g_ConfigRecord.optionBits;
        g_bScreenMode = kScreenModePark;
        g_ConfigRecord.optionBits = 0;
        g_pfnPaintElement = PaintWithTunnels;
        ViewsReset();
        BuildPark();
        MapSelectionFlags = kMapSelectionRectangle | kMapSelectionTilesShown | kMapSelectionArrow;
        g_ToolSelection = {3 * 32, 4 * 32, 3 * 32, 4 * 32, kMapSelectionKindTile};
        MapSelectionTiles[0] = {1 * 32, 5 * 32};
        MapSelectionTiles[1] = {-1, -1};
        ConstructionArrow = {4 * 32, 4 * 32, 14 * 8, 0};
    }
    void TearDown() override
    {
        MapSelectionFlags = 0;
        MapSelectionTiles[0] = {-1, -1};
        g_pfnPaintElement = PaintElementThroughTable;
        g_bScreenMode = m_savedScreenMode;
        g_ConfigRecord.optionBits = m_savedOptions;
        ViewsReset();
        MapFixture::TearDown();
    }

    void BuildPark()
    {
        std::vector<TileRun> tiles;
        auto put = [&](int x, int y, std::vector<MapElement> elements) { tiles.push_back({x, y, elements}); };
        for (int y = 0; y < kParkTiles; y++)
            for (int x = 0; x < kParkTiles; x++) {
                const bool edge = x == 0 || y == 0 || x == kParkTiles - 1 || y == kParkTiles - 1;
                if (edge)
                    put(x, y, {Land(2, 0, 0)});
                else
                    put(x, y, {Land(14, 0, kOwnershipOwned, 0, (x * 3 + y) % 7 == 0 ? 6 : 1)});
            }
        // A hill: a raised tile with slopes all round it.
        put(2, 2, {Land(16)});
        put(1, 2, {Land(14, 3)});
        put(3, 2, {Land(14, 12)});
        put(2, 1, {Land(14, 9)});
        put(2, 3, {Land(14, 6)});
        put(1, 1, {Land(14, 1)});
        put(3, 1, {Land(14, 8)});
        put(1, 3, {Land(14, 2)});
        put(3, 3, {Land(14, 4)});
        // A rock outcrop two steps high with a track running through it.
        put(5, 2, {MakeElement(MapElementType::Track, 14), Land(18, 0, kOwnershipOwned, 3)});
        // A lake one step below the land, and sand beside it.
        for (int y = 4; y <= 5; y++)
            for (int x = 1; x <= 2; x++)
                put(x, y, {Land(12, 0, kOwnershipOwned, 0, 1, 7)});
        put(3, 4, {Land(14, 0, kOwnershipOwned, 1)});
        put(3, 5, {Land(14, 0, kOwnershipOwned, 1)});
        // Land for sale outside the park's fence.
        for (int x = 1; x <= 5; x++)
            put(x, 6, {Land(14, 0, kOwnershipForSale | kOwnershipEdgeMinusY)});
        for (int y = 1; y <= 5; y++)
            put(6, y, {Land(14, 0, kOwnershipRightsForSale | kOwnershipEdgeMinusX)});
        put(6, 6, {Land(14, 0, kOwnershipForSale)});
        SetTiles(tiles);
    }

    // The picture of view 0 centred on the park, drawn as the game draws it.
    std::vector<uint8_t> Render(int rotation, uint8_t zoom, uint16_t viewFlags)
    {
        std::vector<uint8_t> pixels = Blank(zoom);
        DrawTarget target = Target(rotation, zoom, pixels);
        g_aViews[0].rotation = static_cast<uint8_t>(rotation);
        ViewRequestFullRedraw(0);
        ViewportRender(&target, 0, rotation, viewFlags);
        ViewsDirtyClear();
        return pixels;
    }

    // The same picture with one dirty column at a time: every column painted
    // as a strip of its own while the others keep their pixels.
    std::vector<uint8_t> RenderByColumns(int rotation, uint8_t zoom)
    {
        std::vector<uint8_t> pixels = Blank(zoom);
        DrawTarget target = Target(rotation, zoom, pixels);
        g_aViews[0].rotation = static_cast<uint8_t>(rotation);
        for (int column = 0; column < kViewColumnCount; column++) {
            ViewsDirtyClear();
            g_aViews[0].dirtyColumns[column / 32] = 1u << (column % 32);
            ViewportRender(&target, 0, rotation, 0);
        }
        ViewsDirtyClear();
        return pixels;
    }

    static std::vector<uint8_t> Blank(uint8_t zoom)
    {
        return std::vector<uint8_t>(static_cast<size_t>(kPictureWidth >> zoom) * (kPictureHeight >> zoom), 0);
    }
    static DrawTarget Target(int rotation, uint8_t zoom, std::vector<uint8_t>& pixels)
    {
        int32_t cx, cy;
        ViewMapToScreen(kParkTiles * 16, kParkTiles * 16, 14 * 8, &cx, &cy, rotation);
        return DrawTarget{pixels.data(), cx - kPictureWidth / 2, cy - kPictureHeight / 2 + 48, kPictureWidth,
                          kPictureHeight, 0, zoom};
    }

    uint8_t m_savedScreenMode = 0;
    uint8_t m_savedOptions = 0;
};

} // namespace

TEST_F(TileGolden, ParkInEveryRotationAndZoom)
{
    for (int rotation = 0; rotation < 4; rotation++)
        for (uint8_t zoom = 0; zoom <= 2; zoom++) {
            const std::vector<uint8_t> pixels = Render(rotation, zoom, 0);
            ExpectGolden("tiles_r" + std::to_string(rotation) + "_z" + std::to_string(zoom), pixels.data(),
                         kPictureWidth >> zoom, kPictureHeight >> zoom);
        }
}

// A full redraw skips the tiles whose images cannot reach a strip (by their
// height, and by where their images lay in the strips before): painting one
// column per render, where nothing is known ahead, draws the same pictures.
TEST_F(TileGolden, OneColumnAtATimeDrawsTheSamePictures)
{
    for (int rotation = 0; rotation < 4; rotation++)
        for (uint8_t zoom = 0; zoom <= 3; zoom++) {
            const std::vector<uint8_t> byColumns = RenderByColumns(rotation, zoom);
            if (zoom <= 2)
                ExpectGolden("tiles_r" + std::to_string(rotation) + "_z" + std::to_string(zoom), byColumns.data(),
                             kPictureWidth >> zoom, kPictureHeight >> zoom);
            else
                EXPECT_EQ(byColumns, Render(rotation, zoom, 0)) << "rotation " << rotation;
        }
}

TEST_F(TileGolden, OverlaysOfTheViewOptions)
{
    const uint16_t flags = kViewFlagHeightLabels | kViewFlagLandOwnership | kViewFlagConstructionRights |
                           kViewFlagGridLines;
    const std::vector<uint8_t> pixels = Render(0, 0, flags);
    ExpectGolden("tiles_options", pixels.data(), kPictureWidth, kPictureHeight);
    const std::vector<uint8_t> underground = Render(1, 0, kViewFlagUnderground);
    ExpectGolden("tiles_underground", underground.data(), kPictureWidth, kPictureHeight);
}

TEST_F(TileGolden, PicksFindTheLandAndTheWaterUnderAPixel)
{
    struct Case {
        int32_t x, y, z;        // the map point under the pixel
        uint32_t mask;
        uint8_t kind;
        int16_t tileX, tileY;
    };
    const Case cases[] = {
        {4 * 32 + 16, 5 * 32 + 16, 112, 1u << (kInteractionTerrain - 1), kInteractionTerrain, 128, 160},
        {1 * 32 + 16, 4 * 32 + 16, 112, 1u << (kInteractionWater - 1), kInteractionWater, 32, 128},
        {1 * 32 + 16, 4 * 32 + 16, 112, 1u << (kInteractionTerrain - 1), kInteractionTerrain, 32, 128},
        {5 * 32 + 16, 2 * 32 + 16, 144, 1u << (kInteractionTerrain - 1), kInteractionTerrain, 160, 64},
    };
    for (int rotation = 0; rotation < 4; rotation++)
        for (const Case& c : cases) {
            int32_t sx, sy;
            ViewMapToScreen(c.x, c.y, c.z, &sx, &sy, rotation);
            uint8_t pixel = 0;
            DrawTarget target{&pixel, sx, sy, 1, 1, 0, 0};
            g_uViewRotation = static_cast<uint8_t>(rotation);
            g_PaintSession.viewFlags = 0;
            DrawTarget* saved = g_pDrawTarget;
            PaintSessionReset();
            g_pDrawTarget = &target;
            ViewPaintRotation();
            PaintSortAll();
            PaintInteraction picked{};
            PaintPickTopmost(c.mask, &picked);
            g_pDrawTarget = saved;
            EXPECT_EQ(picked.kind, c.kind) << "rotation " << rotation << " at " << c.x << "," << c.y;
            EXPECT_EQ(picked.mapX, c.tileX) << "rotation " << rotation;
            EXPECT_EQ(picked.mapY, c.tileY) << "rotation " << rotation;
            EXPECT_EQ(picked.pThing, MapGetSurfaceElement(c.tileX, c.tileY)) << "rotation " << rotation;
        }
    PaintSessionReset();
}
