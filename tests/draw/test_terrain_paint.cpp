// The land surface painter, tile by tile: the calls it makes to the paint
// session for hand-checked tiles, and the support slots and tunnel lists it
// leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/base/config.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/world/land.h"
#include "draw/paint_recorder.h"
#include "draw/paint_session.h"
#include "draw/palette.h"
#include "draw/sprite.h"
#include "draw/supports.h"
#include "draw/terrain_paint.h"
#include "draw/tile_paint.h"
#include "draw/tunnels.h"
#include "tests/draw/map_fixture.h"

namespace {

// Heights count in steps of 8 units and water in steps of 16: Land(14) lies at z 112, and water 7
// over Land(10) stands at 112 above land at 80.
MapElement Land(uint8_t height, uint8_t slope = 0, uint8_t style = 0, uint8_t water = 0,
                uint8_t ownership = kOwnershipOwned)
{
    MapElement e = MakeSurface(height, ownership, water, style);
    // This sets the whole byte, the slope in the low five bits and the edge style above them, so
    // land made here has edge style 0 unless a test writes the byte again.
    e.data[0] = slope;
    e.data[2] = 1;   // cut grass: the style's own image
    return e;
}

// "I" PaintAddImage, "B" with box, "A" attached; colour bits shown apart.
std::string CallText(const PaintCall& call)
{
    // A colourless image prints as a bare decimal number. Two tests read the number back out of
    // this text, so the format must not change without them.
    char id[32];
    if (call.imageId & kImageColourBitsMask)
        std::snprintf(id, sizeof id, "0x%08X|%u", call.imageId & kImageColourBitsMask, ImageIdIndex(call.imageId));
    else
        std::snprintf(id, sizeof id, "%u", call.imageId);
    char text[160];
    switch (call.op) {
    // An attached image is drawn with its parent struct and has no z or box of its own, so only
    // its offset is printed.
    case PaintOp::AttachImage:
        std::snprintf(text, sizeof text, "A %s at%d,%d", id, call.xOffset, call.yOffset);
        break;
    case PaintOp::AddImage:
        std::snprintf(text, sizeof text, "I %s z%d off%d,%d len%d,%d,%d", id, call.z, call.xOffset, call.yOffset,
                      call.xLength, call.yLength, call.zLength);
        break;
    // An op the tests do not expect prints as a question mark, so it shows up in a failed
    // comparison instead of passing for a boxed image.
    default:
        std::snprintf(text, sizeof text, "%c %s z%d off%d,%d len%d,%d,%d box%d,%d,%d",
                      call.op == PaintOp::AddImageWithBox ? 'B' : '?', id, call.z, call.xOffset, call.yOffset,
                      call.xLength, call.yLength, call.zLength, call.boxX, call.boxY, call.boxZ);
        break;
    }
    return text;
}

// One tile painted as the view painter paints it, with every struct kept
// (no target, so nothing is culled).
class TerrainPaint : public MapFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since Lay below writes to the map. The globals overwritten
        // after it are saved beforehand, because they outlive a single test.
        MapFixture::SetUp();
        // The size has to agree with the 8 x 8 loops in Lay: it makes tiles 0 and 7 the border
        // that the border test paints.
        g_uMapSize = 8;
        Lay(14, {});
        m_savedTarget = g_pDrawTarget;
        m_savedScreenMode = g_bScreenMode;
        m_savedOptions = g_ConfigRecord.optionBits;
        g_pDrawTarget = nullptr;
        g_bScreenMode = kScreenModePark;
        m_savedLabelUnit = g_ConfigRecord.heightLabelUnit;
        // Blending has a test of its own; elsewhere it would only add lines.
        g_ConfigRecord.optionBits = kOptionSmoothingOff;
        g_ConfigRecord.heightLabelUnit = 0;
        g_PaintSession.viewFlags = 0;
        // Selections are drawn in view 0 alone, so the selection tests need this value; one of
        // their cases changes it to 1 to see the selection disappear.
        g_iCurrentView = 0;
        PaintArenaSetLimit(0);
        PaintSessionReset();
    }
    void TearDown() override
    {
        // Saved globals get their old values back, and the rest return to fixed idle values. The
        // base fixture is torn down last, the reverse of SetUp.
        g_pDrawTarget = m_savedTarget;
        g_bScreenMode = m_savedScreenMode;
        g_ConfigRecord.optionBits = m_savedOptions;
        g_ConfigRecord.heightLabelUnit = m_savedLabelUnit;
        g_uViewRotation = 0;
        g_iCurrentView = -1;
        g_PaintSession.viewFlags = 0;
        // A test may leave selection flags set; without this line the next test to paint a surface
        // could find a selection image among its lines.
        MapSelectionFlags = 0;
        PaintSessionReset();
        MapFixture::TearDown();
    }

    // The painter's own calls for tile (x, y), after `before` ran on the fresh tile.
    template <typename Before>
    std::vector<std::string> Paint(int tileX, int tileY, int rotation, Before before)
    {
        // The rotation is set ahead of the reset and the tile start, so everything after this line
        // sees the same view.
        g_uViewRotation = static_cast<uint8_t>(rotation);
        PaintSessionReset();
        PaintSessionBeginTile(static_cast<int16_t>(tileX * 32), static_cast<int16_t>(tileY * 32));
        // This must run between the tile start and the recorder: earlier, the fresh tile would
        // drop what it pushes, and later, its calls would be listed as the painter's.
        before();
        const MapElement* surface = MapGetSurfaceElement(tileX * 32, tileY * 32);
        PaintRecorder recorder;
        // The surface is painted at its own base height, the height in the map times 8, as the
        // painter would for land at that place.
        PaintSurface(surface, 0, surface->BaseZ());
        std::vector<std::string> texts;
        // Pushing and popping a parent draws nothing and would only clutter the expected lists, so
        // both are left out. A test that needs the parents reads the recorder itself.
        for (const PaintCall& call : recorder.PainterCalls())
            if (call.op != PaintOp::PushParent && call.op != PaintOp::PopParent)
                texts.push_back(CallText(call));
        return texts;
    }
    std::vector<std::string> Paint(int tileX, int tileY, int rotation = 0)
    {
        return Paint(tileX, tileY, rotation, [] {});
    }

    // The 8 x 8 map at one height, then the tiles given.
    void Lay(uint8_t height, std::vector<TileRun> changes)
    {
        std::vector<TileRun> tiles;
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++)
                tiles.push_back({x, y, {Land(height)}});
        // A changed tile is in the list twice, first with the common height and then with its own
        // land. The changes therefore have to come last, so that SetTiles finishes with them.
        tiles.insert(tiles.end(), changes.begin(), changes.end());
        SetTiles(tiles);
    }

    // These hold the globals that SetUp overwrites, from there until TearDown puts them back.
    DrawTarget* m_savedTarget = nullptr;
    uint8_t m_savedScreenMode = 0;
    uint8_t m_savedOptions = 0;
    uint16_t m_savedLabelUnit = 0;
};

using Lines = std::vector<std::string>;

} // namespace

// The view turns the four corner bits one place to the left per rotation and keeps the steep bit
// 16: slope 1 becomes 2 and then 4, slope 3 in rotation 3 becomes 9, and 0x1B becomes 0x17. The
// turned slope selects the image within a set of 19 that starts with the flat one, for sand at
// 2118: slope 1 is 2120, and turned to 2 it is 2119. The grid set follows 19 later, at 2137.
TEST_F(TerrainPaint, LandImageBySlopeStyleAndView)
{
    struct Case {
        const char* what;
        uint8_t slope;
        uint8_t style;
        int rotation;
        uint16_t viewFlags;
        const char* line;
    };
    const Case cases[] = {
        {"flat sand", 0, 1, 0, 0, "I 2118 z112 off0,0 len32,32,0"},
        {"corner +x +y up", 1, 1, 0, 0, "I 2120 z112 off0,0 len32,32,0"},
        {"the same corner seen as +x -y", 1, 1, 1, 0, "I 2119 z112 off0,0 len32,32,0"},
        {"the same corner seen as -x -y", 1, 1, 2, 0, "I 2126 z112 off0,0 len32,32,0"},
        {"two corners turned to slope 9", 3, 1, 3, 0, "I 2124 z112 off0,0 len32,32,0"},
        {"steep with its top at +x +y", 0x1B, 1, 0, 0, "I 2134 z112 off0,0 len32,32,0"},
        {"the steep slope turned to 0x17", 0x1B, 1, 1, 0, "I 2135 z112 off0,0 len32,32,0"},
        {"steep with its top at -x -y", 0x1E, 1, 0, 0, "I 2133 z112 off0,0 len32,32,0"},
        {"grid lines", 0, 1, 0, kViewFlagGridLines, "I 2137 z112 off0,0 len32,32,0"},
        {"style 5 in an even rotation", 0, 5, 2, 0, "I 2403 z112 off0,0 len32,32,0"},
        {"style 5 in an odd rotation takes row 14", 0, 5, 1, 0, "I 2460 z112 off0,0 len32,32,0"},
        {"style 9: the shared set in colour 18", 0, 9, 0, 0, "I 0x20900000|2289 z112 off0,0 len32,32,0"},
        {"see-through land", 0, 1, 0, kViewFlagSeeThroughLand, "I 0x41A00000|2118 z112 off0,0 len32,32,0"},
        {"an undefined style is drawn as grass", 0, 17, 0, 0, "I 1947 z112 off0,0 len32,32,0"},
    };
    for (const Case& c : cases) {
        SetTile(3, 3, {Land(14, c.slope, c.style)});
        // The flags are set before Paint, which resets the session, so this works only as long as
        // PaintSessionReset leaves viewFlags alone. Many tests below rely on the same.
        g_PaintSession.viewFlags = c.viewFlags;
        const Lines lines = Paint(3, 3, c.rotation);
        // The assertion has to stop the test here, since the next line reads the first element.
        // The land image is the painter's first call unless a height label precedes it.
        ASSERT_FALSE(lines.empty()) << c.what;
        EXPECT_EQ(lines[0], c.line) << c.what;
    }
}

// Lengths 1 and 3 use the style's own image 1947. For the others the image also changes with the
// tile's position or the view: length 0 on one tile gives 2733 in rotation 0 and 2695 in rotation
// 1, and length 6 gives 2999 on tile 2, 3 and 3037 on tile 3, 3. These images lie whole multiples
// of 38 apart.
TEST_F(TerrainPaint, GrassLengthsAtTheClosestZoom)
{
    struct Case {
        uint8_t grass;
        int tileX, tileY, rotation;
        uint32_t image;
    };
    const Case cases[] = {
        {0, 3, 3, 0, 2733}, {0, 3, 3, 1, 2695}, {1, 3, 3, 0, 1947}, {3, 3, 3, 0, 1947},
        {4, 2, 2, 0, 2771}, {5, 3, 2, 0, 2809}, {6, 2, 3, 0, 2999}, {6, 3, 3, 0, 3037},
    };
    for (const Case& c : cases) {
        MapElement e = Land(14);
        // This replaces the length 1 that Land sets.
        e.data[2] = c.grass;
        SetTile(c.tileX, c.tileY, {e});
        const Lines lines = Paint(c.tileX, c.tileY, c.rotation);
        // The cast makes the length print as a number; a uint8_t would print as a character.
        EXPECT_EQ(lines.at(0), "I " + std::to_string(c.image) + " z112 off0,0 len32,32,0") << int(c.grass);
    }
}

// The grass keeps its colour as it grows, is cut and is mown: the land
// images of every length, over the slopes, in every tile block and view and
// with the grid, are as bright and as green as the cut grass's (the park
// would otherwise darken over the years, with bright patches where
// something stood).
TEST_F(TerrainPaint, GrassOfEveryLengthKeepsTheColourOfCutGrass)
{
    // The sprite file may already be loaded by an earlier test. Remembering that lets the end of
    // this test unload only what it loaded itself.
    const bool loaded = g_SpriteFileSpan.pFirst != nullptr;
    ASSERT_TRUE(loaded || SpriteFileLoadFrom((std::string(QUARNBY_DATA_DIR) + "/g1.dat").c_str()) != 0);
    // The mean colour of the land images of tile (x, y) at a grass length
    // over a few slopes, as the painter chooses them.
    const auto meanColour = [&](int x, int y, int rotation, int grass, double out[3]) {
        double sum[3] = {};
        int count = 0;
        for (uint8_t slope : {uint8_t{0}, uint8_t{1}, uint8_t{3}, uint8_t{6}, uint8_t{9}}) {
            MapElement* surface = MapGetSurfaceElement(x * 32, y * 32);
            surface->data[0] = slope;
            surface->data[2] = static_cast<uint8_t>(grass);
            // The text starts with "I ", so the number begins at index 2, and stoul stops at the
            // space after it. This holds for images without colour bits; a leading 0x would be
            // read as 0.
            const uint32_t image = static_cast<uint32_t>(std::stoul(Paint(x, y, rotation).at(0).substr(2)));
            std::vector<uint8_t> pixels(96 * 96, 0);
            int32_t width = 0, height = 0;
            SpriteRenderToBuffer(image, 0, pixels.data(), 96, 96, true, 48, 64, false, &width, &height, false);
            // Index 0 marks a pixel the image did not touch, so it is left out of the mean.
            // Otherwise the empty area around the tile would darken every result.
            for (uint8_t p : pixels)
                if (p != 0) {
                    for (int c = 0; c < 3; ++c)
                        sum[c] += g_aBuiltinPalette[p][c];
                    ++count;
                }
        }
        // An image with no drawn pixel gives black rather than a division by zero.
        for (int c = 0; c < 3; ++c)
            out[c] = count > 0 ? sum[c] / count : 0.0;
    };
    for (bool grid : {false, true}) {
        g_PaintSession.viewFlags = grid ? kViewFlagGridLines : 0;
        for (int rotation = 0; rotation < 4; ++rotation) {
            double cut[3];
            // Cut grass on tile 2, 2 is the reference, taken anew for each rotation and grid
            // setting, so that a difference can only come from length or tile position.
            meanColour(2, 2, rotation, kGrassLengthCut, cut);
            for (int grass = 0; grass <= 6; ++grass)
                for (int tile = 0; tile < 4; ++tile) {
                    double seen[3];
                    // The bits of tile walk a 2 x 2 block, (2,2), (3,2), (2,3) and (3,3), so that
                    // even and odd positions are covered on both axes. The means may differ by 3
                    // palette levels per channel.
                    meanColour(2 + (tile & 1), 2 + (tile >> 1), rotation, grass, seen);
                    for (int c = 0; c < 3; ++c)
                        EXPECT_NEAR(seen[c], cut[c], 3.0) << "length " << grass << " grid " << grid << " tile "
                                                          << tile << " view " << rotation << " channel " << c;
                }
        }
    }
    g_PaintSession.viewFlags = 0;
    // Mismatches above are reported with EXPECT, which does not leave the test, so the file is
    // unloaded even after a failed comparison.
    if (!loaded)
        SpriteFileUnload();
}

// The owned-land mark is scattered dots: a zoomed-out view shows one pixel of
// each block, and dots on a regular grid then line up into white stripes
// over the whole park.
TEST_F(TerrainPaint, TheOwnedLandMarkMakesNoStripesWhenZoomedOut)
{
    const bool loaded = g_SpriteFileSpan.pFirst != nullptr;
    ASSERT_TRUE(loaded || SpriteFileLoadFrom((std::string(QUARNBY_DATA_DIR) + "/g1.dat").c_str()) != 0);
    // The flat image of the mark, the same number that the owned-land case of the overlay test
    // expects; the land image below it supplies the outline of the tile.
    constexpr uint32_t kOwnedMark = 2657;
    constexpr uint32_t kFlatLand = 1947;
    constexpr int kSize = 64;
    for (uint8_t zoom = 0; zoom <= 2; ++zoom) {
        // The four phases move the target's origin by 0 or 1 in x and y: phase 3 starts it at -1,
        // -1. A zoomed-out view then samples other pixels of each block, and a pattern that is
        // harmless in one phase can still form a stripe in another.
        for (int phase = 0; phase < 4; ++phase) {
            std::vector<uint8_t> mark(kSize * kSize, 0), land(kSize * kSize, 0);
            const auto draw = [&](uint32_t image, std::vector<uint8_t>& pixels) {
                // The target's size is given in unzoomed units, so it grows with the zoom while
                // the buffer stays 64 x 64: at zoom 2 it spans 256 units.
                DrawTarget target{pixels.data(), -(phase & 1), -(phase >> 1), kSize << zoom, kSize << zoom, 0, zoom};
                SpriteDraw(&target, image, 0, 0, 0, true);
            };
            draw(kOwnedMark, mark);
            draw(kFlatLand, land);
            for (int x = 0; x < kSize; ++x) {
                // Both counts are per column of the buffer, as the stripes would be vertical. The
                // mark is counted only where land was drawn, so marked cannot exceed tile.
                int tile = 0, marked = 0;
                for (int y = 0; y < kSize; ++y) {
                    tile += land[y * kSize + x] != 0;
                    marked += land[y * kSize + x] != 0 && mark[y * kSize + x] != 0;
                }
                // Very short columns at the tips of the tile are skipped, because a single dot
                // would already fill them. With 4 land pixels, 2 marked ones pass and 3 fail.
                if (tile >= 4) {
                    EXPECT_LE(marked * 2, tile) << "zoom " << int{zoom} << " phase " << phase << " column " << x;
                }
            }
        }
    }
    if (!loaded)
        SpriteFileUnload();
}

// In the track designer's modes every slope draws the designer's land in
// that slope's own shape: it covers every pixel the sand of the slope covers
// (its grid lines may reach one pixel further), never the guest spawn ring
// or an ownership mark.
TEST_F(TerrainPaint, TheDesignersLandTakesTheShapeOfEachSlope)
{
    const bool loaded = g_SpriteFileSpan.pFirst != nullptr;
    ASSERT_TRUE(loaded || SpriteFileLoadFrom((std::string(QUARNBY_DATA_DIR) + "/g1.dat").c_str()) != 0);
    // Renders an image into a 96 x 96 buffer and keeps only which pixels were drawn. Both images
    // are placed at the same point, so equal indices in two masks are the same pixel of the tile.
    const auto covered = [](uint32_t image) {
        std::vector<uint8_t> pixels(96 * 96, 0);
        int32_t width = 0, height = 0;
        SpriteRenderToBuffer(image, 0, pixels.data(), 96, 96, true, 48, 64, false, &width, &height, false);
        std::vector<bool> mask(pixels.size());
        std::transform(pixels.begin(), pixels.end(), mask.begin(), [](uint8_t p) { return p != 0; });
        return mask;
    };
    // Leaves the screen mode changed, so each call states the mode it needs. The text is parsed as
    // in the grass colour test and again needs an image without colour bits.
    const auto landImage = [&](uint8_t mode) {
        g_bScreenMode = mode;
        return static_cast<uint32_t>(std::stoul(Paint(3, 3).at(0).substr(2)));
    };
    for (uint8_t mode : {kScreenModeTrackDesigner, kScreenModeTrackDesignsManager})
        for (uint8_t slope : {0, 1, 2, 3, 5, 7, 8, 14, 0x17, 0x1B, 0x1D, 0x1E}) {
            // Style 1 is sand, whose flat image is 2118, the start of the set that the next
            // comparison counts from.
            SetTile(3, 3, {Land(14, slope, 1)});
            const uint32_t sand = landImage(kScreenModePark);
            const uint32_t designer = landImage(mode);
            // Both images must have the same place within their sets: for slope 1 the sand is
            // 2120, so both differences must be 2. The subtraction is unsigned, so an image below
            // the start of the designer's set wraps to a huge number and fails too.
            EXPECT_EQ(designer - kEditorLandImage, sand - 2118) << "slope " << int{slope};
            const std::vector<bool> land = covered(sand), seen = covered(designer);
            size_t missed = 0;
            // Only one direction is counted: sand without designer land is a miss, while designer
            // land outside the sand is allowed, since grid lines may reach further.
            for (size_t i = 0; i < land.size(); ++i)
                missed += land[i] && !seen[i] ? 1 : 0;
            EXPECT_EQ(missed, 0u) << "mode " << int{mode} << " slope " << int{slope};
        }
    g_bScreenMode = kScreenModePark;
    if (!loaded)
        SpriteFileUnload();
}

// Near sides are built from blocks of 16. Land at 112 beside land at 80 takes two, at 80 and 96. A
// far side gets one attached rim however deep the drop: falls of 32 and 16 give one image each.
// Where a corner is raised on either tile, the plain block gives way to a shaped piece at the top
// or the bottom, such as 1612 at z 112 or 1614 at z 96.
TEST_F(TerrainPaint, CliffFacesDownToLowerNeighbours)
{
    struct Case {
        const char* what;
        // Tile coordinates paired with the land put there. An entry for 3, 3 replaces the painted
        // tile itself.
        std::vector<std::pair<std::pair<int, int>, MapElement>> tiles;
        int rotation;
        Lines lines;
    };
    const Case cases[] = {
        {"two steps down on both near sides: two blocks each, the far sides level",
         {{{4, 3}, Land(10)}, {{3, 4}, Land(10)}}, 0,
         {"I 1947 z112 off0,0 len32,32,0", "I 1611 z80 off30,0 len0,30,15", "I 1611 z96 off30,0 len0,30,15",
          "I 1616 z80 off0,30 len30,0,15", "I 1616 z96 off0,30 len30,0,15"}},
        {"a neighbour as high draws nothing; a lower far side shows its rim only",
         {{{2, 3}, Land(10)}, {{3, 2}, Land(12)}}, 0,
         {"I 1947 z112 off0,0 len32,32,0", "A 1645 at0,0", "A 1642 at0,0"}},
        {"the same tile turned: the lower neighbour now faces the viewer",
         {{{2, 3}, Land(12)}}, 2, {"I 1947 z112 off0,0 len32,32,0", "I 1611 z96 off30,0 len0,30,15"}},
        {"raised corner: blocks, then the top piece whose second corner is lower",
         {{{3, 3}, Land(14, 1)}, {{4, 3}, Land(12)}}, 0,
         {"I 1949 z112 off0,0 len32,32,0", "I 1611 z96 off30,0 len0,30,15", "I 1612 z112 off30,0 len0,30,15",
          "I 1617 z112 off0,30 len30,0,15"}},
        {"a sloped neighbour: the bottom piece under its higher first corner",
         {{{4, 3}, Land(12, 8)}}, 0, {"I 1947 z112 off0,0 len32,32,0", "I 1614 z96 off30,0 len0,30,15"}},
        {"raised far corner: the rim rises to the second corner; the near side gets the top piece",
         {{{3, 3}, Land(14, 8)}, {{2, 3}, Land(12)}}, 0,
         {"I 1951 z112 off0,0 len32,32,0", "A 1643 at0,0", "I 1618 z112 off0,30 len30,0,15"}},
    };
    for (const Case& c : cases) {
        std::vector<TileRun> changes;
        for (const auto& [tile, element] : c.tiles)
            changes.push_back({tile.first, tile.second, {element}});
        // The whole map is laid again for each case, otherwise the lowered neighbours of the
        // previous one would add faces.
        Lay(14, changes);
        // The full list is compared, so a face on a side that should stay empty fails the case as
        // well.
        EXPECT_EQ(Paint(3, 3, c.rotation), c.lines) << c.what;
    }
}

// The same three tiles are painted under three settings. The near neighbour, 16 lower, takes a
// single block at z 96.
TEST_F(TerrainPaint, UndergroundFacesAndEdgeStyles)
{
    MapElement own = Land(14);
    // The edge style begins at bit 5, so this also leaves slope 0.
    own.data[0] = 2 << 5;   // edge style 2
    SetTiles({{3, 3, {own}}, {2, 3, {Land(12)}}, {4, 3, {Land(12)}}});
    EXPECT_EQ(Paint(3, 3), (Lines{"I 1947 z112 off0,0 len32,32,0", "A 1726 at0,0", "I 1695 z96 off30,0 len0,30,15"}));
    // Assigned and not added, here and below, so each painting sees exactly one view flag.
    // Underground the land turns see-through, and the far side gets a block of its own at offset
    // -2 in addition to its rim.
    g_PaintSession.viewFlags = kViewFlagUnderground;
    EXPECT_EQ(Paint(3, 3), (Lines{"I 0x41A00000|1947 z112 off0,0 len32,32,0", "A 1985 at0,0",
                                  "I 1715 z96 off-2,0 len0,30,15", "I 1715 z96 off30,0 len0,30,15"}));
    g_PaintSession.viewFlags = kViewFlagHideLandEdges;
    EXPECT_EQ(Paint(3, 3), (Lines{"I 1947 z112 off0,0 len32,32,0"}));
}

// Past the border there is no neighbour to take a height from, so the face ends at z 16. Land(6)
// at z 48 needs blocks at 16 and 32. Land(2) is already at z 16 and gets neither a block nor a
// rim. The other neighbours are at 112 and add nothing.
TEST_F(TerrainPaint, TilesAtTheMapBorderFaceDownToOneStep)
{
    SetTile(7, 3, {Land(6)});
    EXPECT_EQ(Paint(7, 3), (Lines{"I 1947 z48 off0,0 len32,32,0", "I 1611 z16 off30,0 len0,30,15",
                                  "I 1611 z32 off30,0 len0,30,15"}));
    SetTile(0, 3, {Land(2)});
    EXPECT_EQ(Paint(0, 3), (Lines{"I 1947 z16 off0,0 len32,32,0"}));
}

// The mouth stands on the neighbour's level, 112, and must fit below the tile's own land. Height
// 20 is z 160 and leaves 48, enough for the type 1 mouth of 48. Height 18 leaves 32, so the 32
// high type 0 is drawn. Height 22 leaves 64: type 0 fills the first 32, and blocks at 144 and 160
// close the rest. A mouth is two images, one on each edge of the opening, with boxes at 0 and 31.
TEST_F(TerrainPaint, TunnelMouthsAndTheirFallback)
{
    struct Case {
        const char* what;
        uint8_t height;         // the tile's own height; the neighbour across the side is at 14
        uint8_t type;
        int side;
        Lines lines;
        uint8_t typeAfter;      // the list entry after painting
    };
    // The images come in fours per type from 1647, with side B two further: type 1 starts at 1651,
    // and type 13 uses type 3's, 1647 + 12 = 1659. Its box begins 16 below the mouth, at 96, and
    // its length of 64 ends at the land's 160.
    const Case cases[] = {
        {"a type 1 mouth fits under three steps of land", 20, 1, 0,
         {"I 1947 z160 off0,0 len32,32,0", "B 1651 z112 off0,0 len32,1,48 box0,0,112",
          "B 1652 z112 off0,0 len32,1,48 box0,31,112"},
         1},
        {"under two steps it does not fit: drawn as its fallback, type 0", 18, 1, 0,
         {"I 1947 z144 off0,0 len32,32,0", "B 1647 z112 off0,0 len32,1,32 box0,0,112",
          "B 1648 z112 off0,0 len32,1,32 box0,31,112"},
         0},
        {"a mouth on side B, and blocks above it", 22, 0, 1,
         {"I 1947 z176 off0,0 len32,32,0", "B 1649 z112 off0,0 len1,32,32 box0,0,112",
          "B 1650 z112 off0,0 len1,32,32 box31,0,112", "I 1616 z144 off0,30 len30,0,15",
          "I 1616 z160 off0,30 len30,0,15"},
         0},
        {"types 12 to 15 share the images of 0, 3, 6 and 9; offset boxes start below", 20, 13, 0,
         {"I 1947 z160 off0,0 len32,32,0", "B 1659 z112 off0,0 len32,1,64 box0,0,96",
          "B 1660 z112 off0,0 len32,1,64 box0,31,96"},
         13},
    };
    for (const Case& c : cases) {
        // Side 0 faces the neighbour at +x and side 1 the one at +y; in rotation 0 these are the
        // two near sides.
        const int neighbourX = c.side == 0 ? 4 : 3, neighbourY = c.side == 0 ? 3 : 4;
        Lay(c.height, {{neighbourX, neighbourY, {Land(14)}}});
        // The tunnel goes in through the callback, because Paint starts a fresh tile and would
        // lose one pushed earlier.
        const Lines lines = Paint(3, 3, 0, [&] { PaintPushTunnel(c.side, 112, c.type, 0); });
        EXPECT_EQ(lines, c.lines) << c.what;
        // The fallback type is written back to the list, so whatever reads the list after the land
        // finds the mouth that was really drawn. The at() throws if the list is empty.
        EXPECT_EQ(PaintTileStateRead().sides[c.side].at(0).type, c.typeAfter) << c.what;
    }
}

TEST_F(TerrainPaint, LowMouthBoxesNeverReachBelowTheLowestStep)
{
    // Type 2 at step 1: its box would start 16 below the ground; it starts at
    // 0 instead and is one step shorter.
    Lay(8, {{4, 3, {Land(2)}}});
    // The neighbour at z 16 and the land at z 64 leave three steps for the mouth. The images stay
    // at z 16; only the box moves, and 0 plus 64 still ends at the land's height.
    const Lines lines = Paint(3, 3, 0, [] { PaintPushTunnel(0, 16, 2, 0); });
    EXPECT_EQ(lines, (Lines{"I 1947 z64 off0,0 len32,32,0", "B 1655 z16 off0,0 len32,1,64 box0,0,0",
                            "B 1656 z16 off0,0 len32,1,64 box0,31,0"}));
}

// Water at level 7 stands at 7 * 16 = 112 over land at 80. The neighbour at +y lies at 96, so a
// single block from 96 to 112 closes the side of the water.
TEST_F(TerrainPaint, WaterSurfaceAndItsWalls)
{
    // A lake tile two steps below its water, beside land at the water level
    // (+x), lower land (+y) and a tile with the same water (-x).
    SetTiles({{3, 3, {Land(10, 0, 0, 7)}},
              {4, 3, {Land(14)}},
              {3, 4, {Land(12)}},
              {2, 3, {Land(10, 0, 0, 7)}},
              {3, 2, {Land(10, 0, 0, 7)}}});
    const Lines lines = Paint(3, 3);
    // No face of its own land: every neighbour is as high or higher; one
    // water wall, towards the lower land without water.
    EXPECT_EQ(lines, (Lines{"I 1947 z80 off0,0 len32,32,0", "I 0x61000000|5083 z112 off0,0 len32,32,0",
                            "A 5088 at0,0", "I 1616 z96 off0,30 len30,0,15"}));
    // The water slot takes the height of the water, not of the land; on a dry tile it stays at
    // kSupportHeightNone, which the support slot test checks.
    EXPECT_EQ(g_aSupportSlots[kSupportSlotWater].height, 112);
    // Water one step over a three-corner slope shows only the low corner's part.
    SetTile(3, 3, {Land(12, 7, 0, 7)});
    const Lines shore = Paint(3, 3);
    // Searches for the one line instead of comparing the list, as walls and edges are not the
    // subject here.
    EXPECT_NE(std::find(shore.begin(), shore.end(), "I 0x61000000|5085 z112 off0,0 len32,32,0"), shore.end());
}

// Each of the four low ownership bits puts a fence on one edge, and the view turns them as it does
// the corners: 0x01 in rotation 1 stands on the edge that 0x02 has in rotation 0. The box starts
// one unit above the fence's z, 113 over 112. With slope 9 both ends of the edge are raised, so
// the flat image is used at 112 + 16 = 128.
TEST_F(TerrainPaint, ParkFenceTurnsWithTheView)
{
    struct Case {
        uint8_t ownership;
        uint8_t slope;
        int rotation;
        std::string fence;
    };
    const Case cases[] = {
        {0x01, 0, 0, "B 22911 z112 off1,31 len30,1,10 box1,31,113"},
        {0x01, 0, 1, "B 22912 z112 off31,0 len1,30,10 box31,1,113"},
        {0x08, 0, 0, "B 22912 z112 off1,1 len1,30,10 box1,1,113"},
        {0x01, 9, 0, "B 22911 z128 off1,31 len30,1,10 box1,31,129"},  // the edge raised: flat, 16 up
        {0x02, 1, 0, "B 22916 z112 off31,0 len1,30,10 box31,1,113"},  // rising towards +y
        {0x04, 15, 0, "B 22917 z112 off1,0 len30,1,10 box1,1,113"},   // a slope no fence meets
    };
    for (const Case& c : cases) {
        SetTile(3, 3, {Land(14, c.slope, 0, 0, c.ownership)});
        const Lines lines = Paint(3, 3, c.rotation);
        // The fence is expected as the very last call, so anything drawn after it would fail these
        // cases.
        EXPECT_EQ(lines.back(), c.fence) << int(c.ownership) << " slope " << int(c.slope) << " r" << c.rotation;
    }
}

// Slots 0 to 8 take the land's height at their own point. Slope 3 rises 16 along x, so x 4 gives
// 112 + 2 = 114, x 16 gives 120 and x 28 gives 126. The steep 0x1B adds half of x + y: slot 3 at
// (28, 28) gets 112 + 28 = 140. Slot 9 keeps the base height 112 on every slope.
TEST_F(TerrainPaint, SupportSlotsAfterTheSurface)
{
    struct Case {
        uint8_t slope;
        int rotation;
        uint16_t heights[10];
        // The code is the slope as the view turns it, so 3 becomes 6 in rotation 1. Slope 16, the
        // steep bit with no raised corner, counts as flat and is stored as 0.
        uint8_t codes[10];
    };
    const Case cases[] = {
        {0, 0, {112, 112, 112, 112, 112, 112, 112, 112, 112, 112}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Slot 6 of slope 3 is written like slots 0 and 2.
        {3, 0, {114, 126, 114, 126, 120, 120, 114, 126, 120, 112}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {3, 1, {126, 126, 114, 114, 120, 126, 120, 120, 114, 112}, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
        {0x1B, 0, {116, 128, 128, 140, 128, 122, 122, 134, 134, 112}, {27, 27, 27, 27, 27, 27, 27, 27, 27, 27}},
        {16, 0, {112, 112, 112, 112, 112, 112, 112, 112, 112, 112}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SetTile(3, 3, {Land(14, c.slope)});
        // The returned lines are not needed; the slots keep what the painter wrote until the next
        // reset.
        Paint(3, 3, c.rotation);
        for (int slot = 0; slot < 10; slot++) {
            EXPECT_EQ(g_aSupportSlots[slot].height, c.heights[slot]) << int(c.slope) << " slot " << slot;
            EXPECT_EQ(g_aSupportSlots[slot].slope, c.codes[slot]) << int(c.slope) << " slot " << slot;
        }
        // The support functions draw nothing unless this flag is set on slot 9, so the surface has
        // to be painted ahead of whatever stands on supports.
        EXPECT_EQ(g_aSupportSlots[kSupportSlotGeneral].flags & kSupportFlagSurface, kSupportFlagSurface);
        EXPECT_EQ(g_aSupportSlots[kSupportSlotWater].height, kSupportHeightNone);
    }
}

// The label stands 3 above the middle of the tile: slope 3 has its middle at 112 + 8 = 120, which
// gives 123. The signs stand 3 above flat land, at 115. The ownership marks are chosen by slope
// like the land, so the mark for slope 1 lies two after the flat one of its set.
TEST_F(TerrainPaint, OverlaysAndHeightLabel)
{
    struct Case {
        const char* what;
        uint8_t ownership;
        uint8_t slope;
        uint16_t flags;
        Lines lines;
    };
    const Case cases[] = {
        {"height label over the middle of a two-corner slope", kOwnershipOwned, 3, kViewFlagHeightLabels,
         {"I 0x20780000|5804 z123 off16,16 len1,1,1", "I 1950 z112 off0,0 len32,32,0"}},
        {"owned land", kOwnershipOwned, 0, kViewFlagLandOwnership, {"I 1947 z112 off0,0 len32,32,0", "A 2657 at0,0"}},
        {"land for sale: a sign", kOwnershipForSale, 0, kViewFlagLandOwnership | kViewFlagConstructionRights,
         {"I 1947 z112 off0,0 len32,32,0", "I 22994 z115 off16,16 len1,1,0"}},
        {"construction rights owned", kOwnershipRights, 1, kViewFlagConstructionRights,
         {"I 1949 z112 off0,0 len32,32,0", "A 2678 at0,0"}},
        {"construction rights for sale", kOwnershipRightsForSale, 0, kViewFlagConstructionRights,
         {"I 1947 z112 off0,0 len32,32,0", "I 22995 z115 off16,16 len1,1,1"}},
    };
    for (const Case& c : cases) {
        SetTile(3, 3, {Land(14, c.slope, 0, 0, c.ownership)});
        g_PaintSession.viewFlags = c.flags;
        const Lines lines = Paint(3, 3);
        // Only the first lines are compared, since other overlays may follow. The length is
        // asserted first because the next line builds a range of that many elements, which would
        // run past the end of a shorter list.
        ASSERT_GE(lines.size(), c.lines.size()) << c.what;
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(c.lines.size())), c.lines) << c.what;
    }
}

// A sign is added as a struct of its own and so becomes the last one, to which a later attached
// image would go by default. The test paints by hand instead of calling Paint, because it needs
// the parent of each call and not its text.
TEST_F(TerrainPaint, SignsLeaveLaterOverlaysOnTheLand)
{
    // Rights for sale with a selection: the selection attaches to the land, not the sign.
    g_PaintSession.viewFlags = kViewFlagConstructionRights | kViewFlagLandOwnership;
    MapSelectionFlags = kMapSelectionRectangle;
    // The range of x comes first, then that of y, then the kind. All four at 96 select tile 3, 3
    // alone.
    g_ToolSelection = {96, 96, 96, 96, kMapSelectionKindTile};
    MapElement forSale = Land(14, 0, 0, 0, 0x40);
    SetTile(3, 3, {forSale});
    g_uViewRotation = 0;
    PaintSessionReset();
    PaintSessionBeginTile(96, 96);
    PaintRecorder recorder;
    PaintSurface(MapGetSurfaceElement(96, 96), 0, 112);
    int land = -1;
    // The raw call list is walked because a parent is an index into it; a filtered list would
    // shift the positions.
    for (size_t i = 0; i < recorder.calls.size(); i++) {
        const PaintCall& call = recorder.calls[i];
        if (call.op == PaintOp::AddImage && call.imageId == 1947)
            land = static_cast<int>(i);
        if (call.op == PaintOp::AttachImage) {
            // An image attached before the land was added fails too, unless it has no parent at
            // all, as land is still -1 then.
            EXPECT_EQ(call.parent, land) << CallText(call);
        }
    }
    // Without this a run that never drew the land could pass, having compared nothing.
    EXPECT_GE(land, 0);
}

// A selection is an image attached to the land and shaped by the turned slope. Slope 2 is image 1
// of a set, so the whole tile gives 3075 + 1 = 3076, and in rotation 1 it is image 8, 3083. The
// quarter and the edge use sets of their own. The colour bits tell the kinds apart and change when
// the arrow is shown or the listed tiles are marked.
TEST_F(TerrainPaint, ToolSelectionOnlyInTheMainView)
{
    struct Case {
        const char* what;
        uint8_t kind;
        uint16_t flags;
        int rotation;
        int view;
        const char* line;       // null: no selection image
    };
    // The tile's land: slope 2, image 1 (image 8 in rotation 1).
    const Case cases[] = {
        {"whole tile", kMapSelectionKindTile, kMapSelectionRectangle, 0, 0, "A 0x21280000|3076 at0,0"},
        {"whole tile under the arrow", kMapSelectionKindTile, kMapSelectionRectangle | kMapSelectionArrow, 0, 0,
         "A 0x22980000|3076 at0,0"},
        {"corner 1 seen in rotation 1 is view corner 2", 1, kMapSelectionRectangle, 1, 0, "A 0x21180000|3083 at0,0"},
        {"a quarter", 6, kMapSelectionRectangle, 0, 0, "A 0x21380000|3114 at0,0"},
        {"an edge", 10, kMapSelectionRectangle, 0, 0, "A 0x21100000|3095 at0,0"},
        {"a listed tile", kMapSelectionKindTile, kMapSelectionTilesShown, 0, 0, "A 0x21280000|3076 at0,0"},
        {"a marked listed tile", kMapSelectionKindTile, kMapSelectionTilesShown | kMapSelectionTilesMarked, 0, 0,
         "A 0x21580000|3076 at0,0"},
        {"another view shows no selection", kMapSelectionKindTile, kMapSelectionRectangle, 0, 1, nullptr},
        {"a tile outside the rectangle", kMapSelectionKindTile, kMapSelectionRectangle, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SetTile(3, 3, {Land(14, 2)});
        MapSelectionFlags = c.flags;
        // Two cases expect no image, for different reasons. Only the one in view 0 moves the
        // rectangle off the tile; the other keeps the tile selected, so that the view alone has to
        // suppress the image.
        const bool outside = c.line == nullptr && c.view == 0;
        // With x from 64 to 96 the rectangle reaches the tile at 96; with 64 to 64 it ends one
        // tile short.
        g_ToolSelection = {64, outside ? 64 : 96, 64, 128, c.kind};
        MapSelectionTiles[0] = {96, 96};
        // An x and y of -1 end the list, so it holds the painted tile alone. Just the cases with
        // kMapSelectionTilesShown look at it.
        MapSelectionTiles[1] = {-1, -1};
        ConstructionArrow = {100, 100, 112, 0};
        g_iCurrentView = c.view;
        const Lines lines = Paint(3, 3, c.rotation);
        int selections = 0;
        // Every selection line expected above starts with these characters, while the ownership
        // marks carry no colour bits. Counting them catches a selection drawn twice, which the
        // search below would not notice.
        for (const std::string& line : lines)
            selections += line.rfind("A 0x2", 0) == 0;
        EXPECT_EQ(selections, c.line != nullptr ? 1 : 0) << c.what;
        if (c.line != nullptr) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.what;
        }
    }
    // Empties the list again, as TearDown clears the flags but not the tiles.
    MapSelectionTiles[0] = {-1, -1};
}

// The land is at z 80 and the water at 7 * 16 = 112. This kind is a struct of its own at the
// water's height, not an image attached to the land below, and it directly follows the land. Its
// image is the flat one, 3075.
TEST_F(TerrainPaint, WaterLevelSelectionStandsOnTheWater)
{
    SetTile(3, 3, {Land(10, 0, 0, 7)});
    MapSelectionFlags = kMapSelectionRectangle;
    g_ToolSelection = {96, 96, 96, 96, kMapSelectionKindWater};
    const Lines lines = Paint(3, 3);
    EXPECT_EQ(lines.at(1), "I 0x21300000|3075 z112 off0,0 len32,32,2");
}

// Blending hangs pairs of images on the land's struct: a mask for the shape and an image for the
// colour. The mask sets lie 19 apart, 28932 for side A, 28951 for C, 28970 for D and 28989 for B,
// and the slope is added: slope 3 on side A gives 28935. The same offset explains the grid pair,
// 1947 + 19 + 3 = 1969 and 1947 + 38 + 3 = 1988.
TEST_F(TerrainPaint, BlendingIntoTheNeighboursTerrain)
{
    struct Case {
        const char* what;
        uint8_t style;
        uint8_t slope;
        uint8_t neighbourStyle;     // of the four flat neighbours
        uint16_t viewFlags;
        uint8_t options;
        std::vector<std::pair<uint32_t, uint32_t>> masks;   // mask image, colour image, as drawn
    };
    const Case cases[] = {
        {"sand among grass: every side takes grass, in the order C, D, A, B", 1, 0, 0, 0, 0,
         {{28951, 29010}, {28970, 29010}, {28932, 29010}, {28989, 29010}}},
        {"grass sloped among grass: only where the edge shapes differ", 0, 3, 0, 0, 0, {{28935, 29010}}},
        // With the grid the blend would cover the slope's lines along that
        // side: its own grid image (1969) draws them again through the
        // style's overlay (1988), after the blend.
        {"grass sloped among grass with the grid", 0, 3, 0, kViewFlagGridLines, 0, {{28935, 29010}, {1988, 1969}}},
        {"flat grass among grass with the grid: nothing blends, nothing drawn again", 0, 0, 0, kViewFlagGridLines, 0, {}},
        {"rock never blends into itself", 3, 3, 3, 0, 0, {}},
        {"the checkerboard never blends, nor does anything into it", 5, 0, 0, 0, 0, {}},
        {"grass beside the checkerboard", 0, 0, 5, 0, 0, {}},
        {"smoothing switched off", 1, 0, 0, 0, kOptionSmoothingOff, {}},
        {"not in the see-through view", 1, 0, 0, kViewFlagSeeThroughLand, 0, {}},
    };
    for (const Case& c : cases) {
        // The 3 x 3 block gets the neighbour's style first, the middle included. The tile under
        // test is added afterwards and replaces the middle one.
        std::vector<TileRun> tiles;
        for (int y = 2; y <= 4; y++)
            for (int x = 2; x <= 4; x++)
                tiles.push_back({x, y, {Land(14, 0, c.neighbourStyle)}});
        tiles.push_back({3, 3, {Land(14, c.slope, c.style)}});
        SetTiles(tiles);
        // SetUp switched smoothing off; an option value of 0 allows it again for this test, and
        // TearDown restores the saved bits.
        g_ConfigRecord.optionBits = c.options;
        g_PaintSession.viewFlags = c.viewFlags;
        // The result is ignored: the pairs are read from the structs themselves, which the sorting
        // below links into the list that the loop walks.
        Paint(3, 3);
        PaintSortAll();
        // The land: the one 32 x 32 struct whose box lies just under z 112.
        const PaintStruct* land = nullptr;
        for (const PaintStruct* ps = g_PaintSession.pSortedFirst; ps != nullptr; ps = ps->pNext)
            if (ps->boxZ == 112 && ps->boxZEnd == 111 && ps->boxXEnd - ps->boxX == 31 && ps->boxYEnd - ps->boxY == 31)
                land = ps;
        ASSERT_NE(land, nullptr) << c.what;
        std::vector<std::pair<uint32_t, uint32_t>> masks;
        // Ownership marks and other plain attached images hang on the same chain, so only those
        // with the mask flag are collected. The chain's order is kept, and the comparison
        // therefore checks the drawing order too.
        for (const AttachedPaintStruct* a = land->pAttached; a != nullptr; a = a->pNext)
            if (a->flags & kAttachedFlagMask)
                masks.emplace_back(a->imageId, a->colourImageId);
        EXPECT_EQ(masks, c.masks) << c.what;
    }
}
