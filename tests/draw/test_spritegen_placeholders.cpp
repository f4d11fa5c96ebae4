// No numbered placeholder where the game draws: the ids the track painters
// record, the fixed ids of the other painters and the icons the core's
// choosers give the interface all hold pictures in the built sprite file.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/base/lists.h"
#include "core/park/finance.h"
#include "core/park/objectives.h"
#include "core/park/park.h"
#include "core/people/guests.h"
#include "core/sim/editor.h"
#include "core/text/glyphs.h"
#include "core/view/interface_icons.h"
#include "core/world/entrances.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/picker_lists.h"
#include "draw/draw_target.h"
#include "draw/palette.h"
#include "draw/sprite.h"
#include "draw/station.h"
#include "draw/track/track_paint.h"
#include "draw/terrain_paint.h"
#include "draw/tile_paint.h"
#include "hud/facade/FacadeHelpers.h"
#include "tests/draw/sprite_fixtures.h"
#include "tools/spritegen/spritegen.h"

namespace {

// Ids first .. end - 1 that a painter reads, with the painter's name.
struct PainterRange {
    uint32_t first, end;
    const char* painter;
};

// The ids the interface draws: every tab, frame and still of the core's choosers.
std::set<uint32_t> InterfaceIds()
{
    std::set<uint32_t> ids;
    const auto add = [&](uint32_t image) { ids.insert(ImageIdIndex(image)); };
    for (bool animated : {false, true})
        for (uint32_t frame = 0; frame < 160; frame++) {
            for (int tab = 0; tab <= 7; tab++) {
                ParkTabImages park{};
                ParkAwardImageSetup(tab, animated, frame, &park);
                for (int i = 0; i < park.count && i < 3; i++)
                    add(park.images[i]);
                add(FinanceTabImageSetup(tab, animated, frame));
                add(EditorTabImageSetup(tab, animated, frame));
            }
            for (int kind = 0; kind < 3; kind++)
                add(MapTabImageId(kind, animated, frame));
            for (int tab = 0; tab < 4; tab++) {
                ListTabHeader header{};
                header.tab = static_cast<uint8_t>(tab);
                StaffListTabImageSetup(&header, animated, frame);
                add(header.icon.aImageIds[0]);
                GuestListTabImageSetup(&header, animated, frame);
                add(header.icon.aImageIds[0]);
                RideListTabImageSetup(&header, animated, frame);
                add(header.icon.aImageIds[0]);
            }
        }
    for (int award = 0; award < kAwardTypeCount; award++)
        add(kImageAwardFirst + static_cast<uint32_t>(award));
    for (int style = 0; style < kTerrainStyleCount; style++)
        add(kImageTerrainStyleFirst + static_cast<uint32_t>(style));
    for (int style = 0; style < kEdgeStyleIconCount; style++)
        add(kImageEdgeStyleFirst + static_cast<uint32_t>(style));
    add(kImageSceneryPickerOther);
    for (uint32_t image : kRidePickerTabImages)
        add(image);
    // The ride window's page faces that no chooser above names.
    for (uint32_t image : {kIconCoasterCar, kIconGear, kIconSpanner, kIconPaintPot, kIconNote, kIconStopwatch})
        add(image);
    // The pictures the interface draws of its own: guests and staff, the
    // default icon, the icons of category 10 and the trail markers.
    for (uint32_t k = 0; k < 28; k++) {
        add(5096 + k);
        add(5124 + k);
    }
    for (uint32_t item = 0; item < 11; item++)
        add(kIconCategory10Base + item);
    for (uint32_t frame = 0; frame < 8; frame++)
        add(kIconDefaultSprite + frame);
    add(23264);
    add(29345);
    return ids;
}

// The other painters' fixed ranges.
std::vector<PainterRange> PainterRanges()
{
    std::vector<PainterRange> ranges = {
        {kPersonImageFirst, kPersonImageFirst + kPersonGroupCount * kPersonImagesPerGroup, "persons"},
        {1607, 1611, "land: the vertical shaft"},
        {1611, 1947, "land: edge faces, caps and tunnels"},
        {1947, 2631, "land: the styles' slope sets"},
        {2631, 2650, "land: patrol areas"},
        {2650, 2655, "paths: patrol markers"},
        {2656, 2695, "land: guest spawns, ownership, rights"},
        {2695, 3075, "land: grass by length"},
        {3075, 3132, "land: selections"},
        {3241, 3274, "supports: posts"},
        {3275, 3294, "supports: feet"},
        {kGlyphImageFirst, kGlyphImageFirst + kGlyphFontSizes * kGlyphCount, "text: the glyph fonts"},
        {5083, 5093, "water"},
        {kHeightLabelImage - 7, kHeightLabelImage + 512 + 249, "height labels"},
        {22616, 22702, "effects: debris, steam, balloons"},
        {22911, 22918, "land: the park fence"},
        {22917, 22994, "effects: clouds, flares, splashes"},
        {22994, 22996, "land: for-sale signs"},
        {23012, 23228, "effects: jets, litter, birds"},
        {28932, 29062, "land: blending at tile borders"},
        {kEditorLandImage, kEditorLandImage + 19, "land: the map-editing modes' land"},
    };
    for (const EntranceStyle& style : kEntranceStyles)
        ranges.push_back({style.imageBase, style.imageBase + (style.glass ? 24u : 16u), "ride entrances"});
    return ranges;
}

// Whether the file's image at id is the numbered plate an undrawn id gets.
bool IsPlaceholder(uint32_t id)
{
    const SpriteElement file = g_aSpriteElements[id];
    const SpriteImage plate = PlaceholderImage(id);
    if (file.width != plate.width || file.height != plate.height || file.xOffset != plate.xOffset ||
        file.yOffset != plate.yOffset)
        return false;
    PutTestImage(kTestImageBase + 900, plate);
    TestCanvas fromFile(plate.width, plate.height, 0, 0, 0, 0, 0);
    TestCanvas placeholder(plate.width, plate.height, 0, 0, 0, 0, 0);
    SpriteDraw(&fromFile.target, id, 0, 0, 0, true);
    SpriteDraw(&placeholder.target, kTestImageBase + 900, 0, 0, 0, true);
    return fromFile.pixels == placeholder.pixels;
}

TEST(SpritegenPlaceholders, NoneAmongTheIdsThePaintersAndTheInterfaceDraw)
{
    ASSERT_NE(SpriteFileLoadFrom((std::string(QUARNBY_DATA_DIR) + "/g1.dat").c_str()), 0);
    PaletteRemapsBuild();
    std::set<uint32_t> ids = InterfaceIds();
    for (uint32_t id : TrackPainterImageIds())
        ids.insert(id);
    for (const PainterRange& range : PainterRanges())
        for (uint32_t id = range.first; id < range.end; id++)
            ids.insert(id);
    size_t placeholders = 0;
    for (uint32_t id : ids) {
        if (id >= kSpriteFileImageCount || !IsPlaceholder(id))
            continue;
        ++placeholders;
        ADD_FAILURE() << "image " << id << " is a numbered placeholder";
    }
    std::printf("Numbered placeholders among the %zu ids the painters and the interface draw: %zu\n", ids.size(),
                placeholders);
    EXPECT_EQ(placeholders, 0u);
    // A placeholder is told apart: an id nothing draws is one.
    EXPECT_TRUE(IsPlaceholder(kSpriteFileImageCount - 1));
    SpriteFileUnload();
}

// A station in any style a player may choose is drawn: each style has the
// pictures the canopy style has, at the same places in its run.
TEST(SpritegenPlaceholders, EveryStationStyleHasTheCanopysPictures)
{
    ASSERT_NE(SpriteFileLoadFrom((std::string(QUARNBY_DATA_DIR) + "/g1.dat").c_str()), 0);
    PaletteRemapsBuild();
    const uint32_t canopy = StationStyleTable[1].imageWord & 0x7FFFF;
    int drawn = 0;
    for (uint32_t k = 0; k < 12; k++) {
        if (IsPlaceholder(canopy + k))
            continue;
        ++drawn;
        for (int style = 2; style < kStationStyleCount; style++) {
            const uint32_t id = (StationStyleTable[static_cast<size_t>(style)].imageWord & 0x7FFFF) + k;
            EXPECT_FALSE(IsPlaceholder(id)) << "station style " << style << ": image " << id;
        }
    }
    EXPECT_GE(drawn, 4); // the fences and floors, along x and along y
    SpriteFileUnload();
}

// The maze's wall styles look their own: every wall image of a style differs
// from the same image of each other style.
TEST(SpritegenPlaceholders, EachMazeWallStyleLooksItsOwn)
{
    ASSERT_NE(SpriteFileLoadFrom((std::string(QUARNBY_DATA_DIR) + "/g1.dat").c_str()), 0);
    PaletteRemapsBuild();
    const auto picture = [](uint32_t id) {
        TestCanvas canvas(64, 64, 0, 0, 0, 0, 0);
        SpriteDraw(&canvas.target, id, 32, 48, 0, true);
        return canvas.pixels;
    };
    for (uint32_t k = 0; k < kMazeWallImages; k++)
        for (size_t a = 0; a < kMazeWallStyles.size(); a++)
            for (size_t b = a + 1; b < kMazeWallStyles.size(); b++) {
                EXPECT_NE(picture(kMazeWallStyles[a] + k), picture(kMazeWallStyles[b] + k))
                    << "wall image " << k << ": styles " << a << " and " << b;
            }
    SpriteFileUnload();
}

// The persons' ids are theirs alone: no track painter and no other painter's
// range reads one of them, so the persons drawn first keep them.
TEST(SpritegenPlaceholders, ThePersonsIdsAreTheirsAlone)
{
    const uint32_t first = kPersonImageFirst;
    const uint32_t end = kPersonImageFirst + kPersonGroupCount * kPersonImagesPerGroup;
    for (uint32_t id : TrackPainterImageIds()) {
        EXPECT_FALSE(id >= first && id < end) << "track painter image " << id;
    }
    for (const PainterRange& range : PainterRanges()) {
        if (range.first != first) {
            EXPECT_TRUE(range.end <= first || range.first >= end) << range.painter;
        }
    }
}

} // namespace
