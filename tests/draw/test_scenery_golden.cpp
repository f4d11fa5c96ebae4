// Golden pictures of the starter scenery drawn by the view renderer with the
// built sprite file and the starter objects: trees, a shrub, flower beds, a
// clock at a fixed time, a pinwheel, fence, glass, door and sign walls, a
// stone keep and a block-letter sign, in two view rotations; sign boards
// that show their own text whatever the sign cache held before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/config.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/sim/tick.h"
#include "core/world/land.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/text/glyphs.h"
#include "core/text/text.h"
#include "core/world/banner.h"
#include "core/world/large_scenery.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"
#include "draw/paint_session.h"
#include "draw/paint_threads.h"
#include "draw/palette.h"
#include "draw/sign_images.h"
#include "draw/sprite.h"
#include "draw/tile_paint.h"
#include "draw/view_render.h"
#include "draw/viewport.h"
#include "tests/draw/golden.h"
#include "tests/draw/golden_park_fixture.h"
#include "tests/draw/map_fixture.h"
#include "tests/draw/starter_objects.h"

namespace {

constexpr int kParkTiles = 8;
constexpr int32_t kPictureWidth = 512;
constexpr int32_t kPictureHeight = 384;
constexpr uint8_t kGround = GoldenParkFixture::kGround;

MapElement Small(int slot, int direction = 0, int quadrant = 0, uint8_t quarters = 0x0F, uint8_t colour = 0,
                 uint8_t height = 8)
{
    MapElement e = MakeElement(MapElementType::SmallScenery, kGround);
    e.typeAndDirection = static_cast<uint8_t>(kSmallSceneryElementType | direction | quadrant << 6);
    e.flags = quarters;
    e.clearanceHeight = static_cast<uint8_t>(kGround + height);
    e.data[0] = static_cast<uint8_t>(slot);
    e.data[2] = colour;
    return e;
}

MapElement Wall(int slot, int edge, uint8_t colour, uint8_t height, uint8_t byte5 = 0)
{
    MapElement e = MakeElement(MapElementType::Wall, kGround);
    e.typeAndDirection = static_cast<uint8_t>(kWallElementType | edge);
    e.clearanceHeight = static_cast<uint8_t>(kGround + height);
    e.data[0] = static_cast<uint8_t>(slot);
    e.data[1] = byte5;
    e.data[2] = colour;
    return e;
}

MapElement Large(int slot, int piece, int direction, uint8_t height, uint8_t banner = 0)
{
    MapElement e = MakeElement(MapElementType::LargeScenery, kGround);
    e.typeAndDirection = static_cast<uint8_t>(kLargeSceneryElementType | direction | (banner & 0xC0));
    e.flags = 0x0F;
    e.clearanceHeight = static_cast<uint8_t>(kGround + height / 8);
    e.data[0] = static_cast<uint8_t>(slot);
    e.data[1] = static_cast<uint8_t>(piece << 2);
    e.data[2] = static_cast<uint8_t>(20 | (banner & 0x38) << 2);
    e.data[3] = static_cast<uint8_t>(27 | (banner & 0x07) << 5);
    return e;
}

class SceneryGolden : public GoldenParkFixture {
protected:
    void SetUp() override
    {
        SetUpPark(kParkTiles);
        g_uClockHour = 15;
        g_uClockMinute = 42;
        BannerTableReset();
        for (const char* name : {"small_scenery/TREEOAK1", "small_scenery/TREEPIN1", "small_scenery/SHRUB1",
                                 "small_scenery/FLOWER1", "small_scenery/CLOCK1", "small_scenery/SPIN1",
                                 "wall/WALLFEN1", "wall/WALLGLS1", "wall/WALLDOR1", "wall/WALLSGN1",
                                 "large_scenery/LSKEEP1", "large_scenery/LSIGN1"})
            Load(name);
        BuildPark();
    }
    void TearDown() override
    {
        BannerTableReset();
        UserStringsClear();
        GoldenParkFixture::TearDown();
    }

    static void Load(const std::string& name) { LoadStarterObject(name); }

    void BuildPark()
    {
        const uint8_t signBanner = BannerAllocate(kCommandFlagApply);
        g_aBanners[signBanner].textId = UserStringAllocate("QUARNBY", 0);
        const uint8_t boardBanner = BannerAllocate(kCommandFlagApply);
        g_aBanners[boardBanner].textId = UserStringAllocate("WELCOME", 0);

        std::vector<TileRun> tiles;
        for (int y = 0; y < kParkTiles; y++)
            for (int x = 0; x < kParkTiles; x++)
                tiles.push_back({x, y, {Land()}});
        auto put = [&](int x, int y, std::vector<MapElement> elements) {
            elements.insert(elements.begin(), Land());
            tiles[static_cast<size_t>(y * kParkTiles + x)] = {x, y, elements};
        };
        put(1, 1, {Small(0, 0, 0, 0x0F, 0, 8)});                        // oak
        put(2, 1, {Small(1, 0, 0, 0x0F, 0, 10)});                       // pine
        put(3, 1, {Small(2, 0, 0, 0x04, 0, 2), Small(2, 1, 2, 0x01)});  // two shrubs
        put(4, 1, {Small(3, 0, 0, 0x0F, 28, 1)});                       // red tulips
        put(5, 1, {Small(4, 0, 0, 0x0F, 0, 5)});                        // clock
        put(6, 1, {Small(5, 0, 0, 0x0F, 30, 5)});                       // pinwheel
        put(1, 3, {Wall(0, 3, 2, 2), Wall(0, 0, 2, 2)});                // fence corner
        put(2, 3, {Wall(0, 3, 2, 2)});
        put(3, 3, {Wall(1, 3, 7, 4)});                                  // glass
        put(4, 3, {Wall(2, 3, 17, 4)});                                 // door
        put(5, 3, {Wall(3, 3, 6, 2, boardBanner)});                     // sign board
        put(2, 5, {Large(0, 0, 0, 64)});                                // keep
        put(3, 5, {Large(0, 1, 0, 64)});
        put(2, 6, {Large(0, 2, 0, 64)});
        put(3, 6, {Large(0, 3, 0, 64)});
        put(5, 5, {Large(1, 0, 0, 48, signBanner)});                    // block-letter sign
        SetTiles(tiles);
    }

    std::vector<uint8_t> Render(int rotation)
    {
        int32_t cx, cy;
        ViewMapToScreen(kParkTiles * 16, kParkTiles * 16, kGround * 8, &cx, &cy, rotation);
        std::vector<uint8_t> pixels(static_cast<size_t>(kPictureWidth) * kPictureHeight, 0);
        DrawTarget target{pixels.data(), cx - kPictureWidth / 2, cy - kPictureHeight / 2, kPictureWidth,
                          kPictureHeight, 0, 0};
        g_aViews[0].rotation = static_cast<uint8_t>(rotation);
        ViewRequestFullRedraw(0);
        ViewportRender(&target, 0, rotation, 0);
        ViewsDirtyClear();
        return pixels;
    }

};

} // namespace

TEST_F(SceneryGolden, EveryKindInTwoRotations)
{
    for (int rotation : {0, 1}) {
        const std::vector<uint8_t> pixels = Render(rotation);
        EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p != 0; }), 1000);
        ExpectGolden("scenery_r" + std::to_string(rotation), pixels.data(), kPictureWidth, kPictureHeight);
    }
}

// Sign boards drawn on one drawing thread and on several, the first found in
// the sign cache as an earlier frame left it (built before every other sign
// there) while the second's image is built in the same render: the picture
// is the one drawn from an empty cache.
TEST_F(SceneryGolden, SignsFoundInAnOldCacheShowTheirOwnText)
{
    // The boards show text once the glyphs are measured, the sign font built
    // and the texts there (the fallback ones do); all are put back for the
    // other pictures.
    const std::vector<int8_t> widths(std::begin(g_aGlyphWidths), std::end(g_aGlyphWidths));
    const std::vector<SpriteElement> signImages(&g_aSpriteElements[kImageScrollingSignHalfFirst],
                                                &g_aSpriteElements[kImageScrollingSignTooFar]);
    const bool languageLoaded = LanguageIsLoaded();
    TextInitGlyphs();
    LanguageLoad();
    // A second board right of the first on the screen: another run paints it.
    const uint8_t gateBanner = BannerAllocate(kCommandFlagApply);
    g_aBanners[gateBanner].textId = UserStringAllocate("GATES OPEN", 0);
    const auto secondBoard = [&](bool built) {
        if (built)
            SetTile(1, 6, {Land(), Wall(3, 3, 11, 2, gateBanner)});
        else
            SetTile(1, 6, {Land()});
    };
    const auto signsInCache = [] {
        return std::count_if(std::begin(g_aScrollingSigns), std::end(g_aScrollingSigns),
                             [](const ScrollingSignSlot& slot) { return slot.textId != kScrollingSignEmpty; });
    };
    for (int threads : {1, 4}) {
        ViewRenderSetThreads(threads);
        secondBoard(true);
        TextScrollingReset();
        const std::vector<uint8_t> fresh = Render(0);
        EXPECT_EQ(signsInCache(), 2) << "both boards show text";
        // The earlier frame, before the second board was built; then other
        // signs in every slot but the first board's.
        secondBoard(false);
        TextScrollingReset();
        Render(0);
        EXPECT_EQ(signsInCache(), 1);
        for (uint16_t id = 0; id < kScrollingSignSlots - 1; id++)
            TextScrollingPrepare("", static_cast<uint16_t>(3000 + id), 0, 0);
        secondBoard(true);
        EXPECT_EQ(Render(0), fresh) << threads << " threads";
    }
    ViewRenderSetThreads(0);
    TextScrollingReset();
    std::copy(widths.begin(), widths.end(), std::begin(g_aGlyphWidths));
    std::copy(signImages.begin(), signImages.end(), &g_aSpriteElements[kImageScrollingSignHalfFirst]);
    if (!languageLoaded)
        LanguageUnload();
}

// The block letters are capitals: a sign's small letters show as them, so a
// new sign's text ("Banner") shows whole rather than its first capital alone.
TEST_F(SceneryGolden, ABlockLetterSignShowsSmallLettersAsCapitals)
{
    auto signWith = [&](const char* text) {
        UserStringsClear();
        g_aBanners[0].textId = UserStringAllocate(text, 0);
        return Render(0);
    };
    const std::vector<uint8_t> capitals = signWith("BANNER");
    EXPECT_TRUE(signWith("Banner") == capitals);
    EXPECT_FALSE(signWith("BA") == capitals);
}
