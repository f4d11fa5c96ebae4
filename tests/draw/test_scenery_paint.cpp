// The scenery painters against a recording paint session: small scenery
// boxes, images, layers, supports and support heights; wall edges, glass and
// doors; large scenery pieces, supports and the layout of sign glyphs.
#include <gtest/gtest.h>

#include "core/base/game_clock.h"
#include "core/text/text.h"
#include "core/world/banner.h"
#include "draw/element_paint.h"
#include "draw/paint_recorder.h"
#include "draw/sprite.h"
#include "tests/core/scenery_fixture.h"

namespace {

// Paints one hand-built map element at a time while a recorder is listening, then compares the
// recorded image, box and support calls with fixed numbers. Each test first installs a scenery
// object in the slot that the element's data[0] names, because that byte is what ties the element
// to its object. The direction and height go to the painter as separate arguments, and baseHeight
// counts steps of eight, so 14 stands for the 112 that most tests pass. View rotation, clock and
// support slots are globals and must be set before the paint whose result depends on them.
constexpr uint32_t kBase = 20000;

class SceneryPaintTest : public WorldPaintTest<SceneryTest> {
protected:
    // The direction goes in the low bits of typeAndDirection and the quadrant in bits 6 and 7, so
    // quadrant 1 adds 0x40. Both must stay within 0 to 3, as nothing masks them here and a larger
    // value would change the element type or be cut off.
    static MapElement SmallElement(int slot, int direction = 0, int quadrant = 0, uint8_t age = 0, uint8_t colour = 4)
    {
        MapElement e = {};
        e.typeAndDirection = static_cast<uint8_t>(kSmallSceneryElementType | direction | quadrant << 6);
        e.baseHeight = 14;
        e.clearanceHeight = 20;
        e.data[0] = static_cast<uint8_t>(slot);
        e.data[1] = age;
        e.data[2] = colour;
        return e;
    }
    // Bits 6 and 7 are left clear so that a caller can add a slope to typeAndDirection afterwards.
    // The colour is fixed at 5, which is why 5 turns up in the expected wall image ids.
    static MapElement WallElement(int slot, int edge, uint8_t byte7 = 0)
    {
        MapElement e = {};
        e.typeAndDirection = static_cast<uint8_t>(kWallElementType | edge);
        e.baseHeight = 14;
        e.clearanceHeight = 18;
        e.data[0] = static_cast<uint8_t>(slot);
        e.data[2] = 5;
        e.data[3] = byte7;
        return e;
    }
};

TEST_F(SceneryPaintTest, ASolidTreeTakesItsBoxAndBlocksEverySegment)
{
    InstallSmall(1, kSmallSceneryFullTile | kSmallScenerySolid, 48, 5, 2, kBase);
    const MapElement tree = SmallElement(1, 2);
    g_aSupportSlots[kSupportSlotGeneral].height = 112; // the land's
    PaintRecorder recorder;
    SmallSceneryPaint(&tree, 2, 112);
    const std::vector<std::string> lines = recorder.Lines();
    ASSERT_EQ(lines.size(), 1u);
    // 0x4E22 is 20002: kBase plus direction 2. The box is 44 high, 4 less than the 48 the tree was
    // installed with.
    EXPECT_EQ(lines[0], "AddImageWithBox 0x00004E22 z112 off(3,3) len(26,26,44) box(3,3,112) kind5 parent-1");
    const PaintTileState state = PaintTileStateRead();
    for (int segment = 0; segment < kSupportSegmentCount; ++segment)
        EXPECT_EQ(state.slots[segment].height, kSupportHeightNone) << segment;
    // 112 + 48 = 160, so the top of the tree replaces the land's height in the general slot.
    EXPECT_EQ(state.slots[kSupportSlotGeneral].height, 160);
}

TEST_F(SceneryPaintTest, QuarterItemsStandAtTheirTurnedQuadrant)
{
    InstallSmall(2, kSmallScenerySolid, 16, 5, 2, kBase);
    const MapElement flower = SmallElement(2, 0, 1);
    // The element keeps quadrant 1 while the view turns, so the expected centre is entry (1 +
    // rotation) & 3. At rotation 3 that is 4 & 3 = 0, the centre (7, 7).
    for (int rotation = 0; rotation < 4; ++rotation) {
        g_uViewRotation = static_cast<uint8_t>(rotation);
        PaintRecorder recorder;
        SmallSceneryPaint(&flower, rotation, 112);
        const std::vector<PaintCall> images = recorder.Images();
        ASSERT_EQ(images.size(), 1u);
        constexpr int16_t kCentres[4][2] = {{7, 7}, {7, 23}, {23, 23}, {23, 7}};
        EXPECT_EQ(images[0].xOffset, kCentres[(1 + rotation) & 3][0]) << rotation;
        EXPECT_EQ(images[0].yOffset, kCentres[(1 + rotation) & 3][1]) << rotation;
        EXPECT_EQ(images[0].xLength, 2);
    }
    // The rotation is a global that outlives this test's loop, so it goes back to the unturned
    // view.
    g_uViewRotation = 0;
}

TEST_F(SceneryPaintTest, WitheringColoursAndGlass)
{
    InstallSmall(3, kSmallSceneryFullTile | kSmallSceneryWithers | kSmallSceneryPrimaryColour | kSmallSceneryGlass, 24,
                 5, 2, kBase);
    const MapElement old = SmallElement(3, 1, 0, 60, 9);
    PaintRecorder recorder;
    SmallSceneryPaint(&old, 1, 112);
    const std::vector<PaintCall> images = recorder.Images();
    ASSERT_EQ(images.size(), 2u);
    // Direction 1 adds 1 and the age of 60 adds 8, which is two further sets of four direction
    // images.
    EXPECT_EQ(images[0].imageId, ImageIdWithPrimary(kBase + 1 + 8, 9));
    EXPECT_EQ(images[1].op, PaintOp::AddImageAsChild);
    // The glass lies four images past the withered one and is drawn as its child, so it shares
    // that image's place in the sorting. Its colour word blends through map 115 + 9 = 124, placed
    // from bit 19 up, instead of recolouring with colour 9.
    EXPECT_EQ(images[1].imageId, (kBase + 1 + 8 + 4) | (115u + 9) << 19 | 0x40000000u);
}

TEST_F(SceneryPaintTest, AClockShowsItsHandsAtTheTime)
{
    InstallSmall(4, kSmallSceneryFullTile | kSmallSceneryAnimated | kSmallSceneryClock, 40, 5, 2, kBase);
    // The hand images depend on the time, so it is fixed before the paint. A different hour or
    // minute needs new expected ids below.
    g_uClockHour = 15;
    g_uClockMinute = 42;
    const MapElement clock = SmallElement(4);
    PaintRecorder recorder;
    SmallSceneryPaint(&clock, 0, 112);
    const std::vector<PaintCall> images = recorder.Images();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[1].imageId, kBase + 68 + 15);
    EXPECT_EQ(images[2].imageId, kBase + 50);
    EXPECT_EQ(images[2].zLength, 35);
}

TEST_F(SceneryPaintTest, RaisedItemsStandOnSupportBlocks)
{
    InstallSmall(5, kSmallSceneryFullTile | kSmallSceneryStackable, 16, 5, 2, kBase);
    MapElement raised = SmallElement(5);
    // The raised flag shares data[2] with the colour, so it is added with an or; a plain
    // assignment would lose the colour 4.
    raised.data[2] |= kSmallSceneryRaised;
    PaintRecorder recorder;
    SmallSceneryPaint(&raised, 1, 120);
    const std::vector<PaintCall> calls = recorder.PainterCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].op, PaintOp::SupportBlocksAboveBase);
    // The item is painted at 120, which is no multiple of 16. The supports are expected at 112,
    // with a half block as the top piece to make up the other 8.
    EXPECT_EQ(calls[1].args[0], 112);
    EXPECT_EQ(calls[1].args[1], 1);
    EXPECT_EQ(calls[1].args[3], kSupportTopPieceHalfBlock);
}

TEST_F(SceneryPaintTest, WallEdgesSlopesAndGlass)
{
    InstallWall(1, kWallFlagPrimary | kWallFlagGlass, 4, 3, kWallNoText, kBase);
    struct Case {
        int edge;
        uint8_t slope;
        uint32_t index;
        int16_t offX, offY, lenX, lenY, boxX, boxY;
    };
    // Edges 0 and 2 run along y and have an x length of 1, while edges 1 and 3 run along x. A
    // slope changes the image but not the box length: edge 0 goes from image 1 to 3 with slope
    // 0x80 and stays 28 long.
    const Case cases[] = {
        {0, 0x00, 1, 0, 0, 1, 28, 1, 1},  {0, 0x80, 3, 0, 0, 1, 28, 1, 1},   {1, 0x40, 4, 1, 31, 29, 1, 2, 30},
        {2, 0x00, 1, 31, 0, 1, 29, 30, 2}, {3, 0x80, 4, 2, 1, 28, 1, 1, 1},
    };
    for (const Case& c : cases) {
        MapElement wall = WallElement(1, c.edge);
        wall.typeAndDirection |= c.slope;
        PaintRecorder recorder;
        WallPaint(&wall, c.edge, 112);
        const std::vector<PaintCall> images = recorder.Images();
        ASSERT_EQ(images.size(), 2u) << c.edge;
        EXPECT_EQ(images[0].imageId, ImageIdWithPrimary(kBase + c.index, 5)) << c.edge;
        EXPECT_EQ(images[0].xOffset, c.offX);
        EXPECT_EQ(images[0].yOffset, c.offY);
        EXPECT_EQ(images[0].xLength, c.lenX);
        EXPECT_EQ(images[0].yLength, c.lenY);
        // The wall height of 4 steps is 32, and the box is one less. It also starts one above the
        // paint height, at 113.
        EXPECT_EQ(images[0].zLength, 31);
        EXPECT_EQ(images[0].boxX, c.boxX);
        EXPECT_EQ(images[0].boxY, c.boxY);
        EXPECT_EQ(images[0].boxZ, 113);
        // The pane is six images after its frame, so flat edge 0 pairs image 1 with image 7. Its
        // blend map is 115 + 5 = 120.
        EXPECT_EQ(images[1].imageId, (kBase + c.index + 6) | (115u + 5) << 19 | 0x40000000u);
    }
}

TEST_F(SceneryPaintTest, DoorsAcrossTrackSplitIntoFrameAndLeaf)
{
    InstallWall(2, kWallFlagPrimary | kWallFlagDoor, 4, 3, kWallNoText, kBase);
    // The 3 is shifted past the low three bits of the byte, next to the across-track flag. Both
    // images checked below depend on this value.
    const MapElement door = WallElement(2, 1, kWallDoorAcrossTrack | 3 << 3);
    PaintRecorder recorder;
    WallPaint(&door, 1, 112);
    const std::vector<PaintCall> images = recorder.Images();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(ImageIdIndex(images[0].imageId), kBase + 8);
    EXPECT_EQ(ImageIdIndex(images[1].imageId), kBase + 9);
    EXPECT_EQ(images[0].xLength, 3);
    EXPECT_EQ(images[0].zLength, 26);
    EXPECT_EQ(images[1].xLength, 29);
    EXPECT_EQ(images[1].boxZ, 112 + 27);
}

TEST_F(SceneryPaintTest, LargePiecesTakeTheirImageBoxAndSupports)
{
    InstallLarge(1, {{0, 0, 0, 32, 0xF040}, {32, 0, 0, 40, 0x3F00}}, 40, 10, kLargeSceneryNoText, kBase);
    MapElement piece = {};
    piece.typeAndDirection = static_cast<uint8_t>(kLargeSceneryElementType | 1);
    piece.baseHeight = 14;
    piece.clearanceHeight = 19;
    piece.data[0] = 1;
    // The tile's index in the piece list sits above the low two bits, so 1 << 2 picks the second
    // tile, the one 40 high with flags 0x3F00.
    piece.data[1] = 1 << 2;
    piece.data[2] = 3;
    piece.data[3] = 6;
    g_aSupportSlots[kSupportSlotGeneral].height = 112;
    PaintRecorder recorder;
    LargeSceneryPaint(&piece, 1, 112);
    const std::vector<PaintCall> calls = recorder.PainterCalls();
    ASSERT_EQ(calls.size(), 2u);
    // Four images come before the first tile's, then each tile has four, one per direction: 4 + 4
    // x 1 + 1 = 9 past kBase.
    EXPECT_EQ(calls[0].imageId, ImageIdWithColours(kBase + 4 + 4 + 1, 3, 6));
    EXPECT_EQ(calls[0].xOffset, 3); // quarters 0x3 turned once: 0x6
    EXPECT_EQ(calls[0].xLength, 28);
    EXPECT_EQ(calls[0].zLength, 38);
    EXPECT_EQ(calls[1].op, PaintOp::SupportBlocksAboveBase);
    const PaintTileState state = PaintTileStateRead();
    EXPECT_EQ(state.slots[0].height, kSupportHeightNone) << "no flat top";
    // 112 + 40 is 152, and the slot holds the next multiple of 16, which is 160.
    EXPECT_EQ(state.slots[kSupportSlotGeneral].height, 160);
}

TEST_F(SceneryPaintTest, SignGlyphsRunAlongTheSlopeWithinTheWidth)
{
    LargeSceneryObjectData* object = InstallLarge(2, {{0, 0, 0, 48, 0xF000}}, 40, 10, 0, kBase);
    // The sign block: offsets (-2, -14) and (2, -14), width 14, slope 128, glyphs 'A' 6 wide, 'B' 5 wide.
    std::vector<uint8_t>& data = *m_data.back();
    // The offset is read out before the insert below, which may move the vector's storage and
    // leave the old object pointer dangling.
    const uint32_t tiles = LoadLe32(object->tileListOffset);
    std::vector<uint8_t> block(kLargeScenerySignBlockSize, 0);
    StoreLe16(block.data(), static_cast<uint16_t>(-2));
    StoreLe16(block.data() + 2, static_cast<uint16_t>(-14));
    StoreLe16(block.data() + 4, 2);
    StoreLe16(block.data() + 6, static_cast<uint16_t>(-14));
    StoreLe16(block.data() + 8, 14);
    StoreLe16(block.data() + 10, 128);
    block[13] = 2;
    // The glyph table starts after 14 bytes of header, with four bytes for each character code:
    // the glyph's number first, then its width.
    block[14 + 4 * 'A'] = 0;
    block[14 + 4 * 'A' + 1] = 6;
    block[14 + 4 * 'B'] = 1;
    block[14 + 4 * 'B' + 1] = 5;
    data.insert(data.end(), block.begin(), block.end());
    // From here on the object must be reached through the vector's new storage. The object table's
    // pointer and length are renewed too, or the painter would read the old block.
    object = reinterpret_cast<LargeSceneryObjectData*>(data.data());
    g_apObjectData[ObjectSlotBase(kObjectTypeLargeScenery) + 2] = data.data();
    g_aObjectSlots[ObjectSlotBase(kObjectTypeLargeScenery) + 2].length = static_cast<uint32_t>(data.size());
    StoreLe32(object->tileListOffset, tiles);
    // The sign block was added last, so it starts at the total size less its own.
    StoreLe32(object->signOffset, static_cast<uint32_t>(data.size() - block.size()));
    StoreLe32(object->glyphImageBase, 30000);
    object->flags = kLargeSceneryFlag3dText;

    const uint8_t banner = BannerAllocate(kCommandFlagApply);
    g_aBanners[banner].textId = UserStringAllocate("ABA", 0);
    MapElement sign = {};
    sign.typeAndDirection = kLargeSceneryElementType;
    sign.baseHeight = 14;
    sign.clearanceHeight = 20;
    sign.data[0] = 2;
    // Only the low three bits of the banner number are stored, above the colour 7, so the test
    // relies on a fresh banner having a number below 8.
    sign.data[3] = 7 | static_cast<uint8_t>((banner & 7) << 5);

    PaintRecorder recorder;
    LargeSceneryPaint(&sign, 0, 112);
    std::vector<PaintCall> glyphs;
    for (const PaintCall& call : recorder.calls)
        if (call.op == PaintOp::AttachImageAfter || call.op == PaintOp::AttachImage)
            glyphs.push_back(call);
    // "ABA" is 17 wide; the width of 14 keeps "AB": x from -7, down half a pixel per pixel.
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].xOffset, -2 - 7);
    // -7 x 128 is -896, and the shift rounds down to -4, giving y -18. The part lost is exactly
    // one half, which selects the image 2 further on.
    EXPECT_EQ(glyphs[0].yOffset, -14 + ((-7 * 128) >> 8));
    EXPECT_EQ(ImageIdIndex(glyphs[0].imageId), 30000u + 2); // bit 7 of the fraction: the shifted image
    // The second letter starts 6 further on, the width of 'A': -7 + 6 = -1. Glyph 1 has its images
    // from 30004, four to a glyph.
    EXPECT_EQ(glyphs[1].xOffset, -2 - 1);
    EXPECT_EQ(glyphs[1].yOffset, -14 + ((-1 * 128) >> 8));
    EXPECT_EQ(ImageIdIndex(glyphs[1].imageId), 30004u + 2);
    EXPECT_EQ(glyphs[0].imageId & ~kImageIndexMask, 0x20000000u | 7u << 19);
    UserStringsClear();

    PaintRecorder turned;
    LargeSceneryPaint(&sign, 1, 112);
    for (const PaintCall& call : turned.calls)
        EXPECT_NE(call.op, PaintOp::AttachImageAfter) << "no text in view direction 1";
}

} // namespace
