// Large scenery: the base of an item, its clearance errors, clearing small
// scenery, removal of all pieces, finding the first piece, colours and signs.
#include <gtest/gtest.h>

#include "core/park/park.h"
#include "core/world/banner.h"
#include "core/world/map.h"
#include "draw/paint_session.h"
#include "tests/core/scenery_fixture.h"

namespace {

// A 2 x 2 item: four pieces of 32 units, all quarters.
const std::vector<SceneryPiece> kSquare = {
    {0, 0, 0, 32, 0xF000}, {32, 0, 0, 32, 0xF000}, {0, 32, 0, 32, 0xF000}, {32, 32, 0, 32, 0xF000}};

// Fixture for the item and removal commands. Prices follow from the install arguments: the 40 and
// 10 that slot 3 passes later give a cost of 400 and a refund figure of 100, and a small item's
// last argument of 2 gives 20.
class LargeSceneryTest : public SceneryTest {
protected:
    void SetUp() override
    {
        SceneryTest::SetUp();
        InstallLarge(1, kSquare);
        InstallLarge(2, {{0, 0, 0, 64, 0xF000}, {-32, 0, 16, 32, 0xF000}}); // a tower with a raised wing
        // The two small items differ in height only, 40 against 80. The test of
        // kParkFlagTallSceneryKept needs the higher one, so keep slot 2 tall.
        InstallSmall(1, kSmallSceneryFullTile | kSmallScenerySolid, 40, 5, 2);
        InstallSmall(2, kSmallSceneryFullTile | kSmallScenerySolid, 80, 5, 2);
    }
    // With flags of 0 the command only quotes and changes no tile. The colour word 0x0407 holds
    // colour 1 in its low byte (7) and colour 2 in its high byte (4). A z of 0 lets the land
    // decide the base, while another value sets it.
    static int32_t Place(GameCommandFlags flags, int slot, int direction = 0, int32_t z = 0, int tx = 10, int ty = 10)
    {
        return Run(kCommandPlaceLargeScenery, T(tx), T(ty), flags, z, slot, direction, 0x0407);
    }
    // Counts over the 5 by 5 tiles around the default tile (10, 10), so a piece that landed one or
    // two tiles astray still shows in the total. Items placed elsewhere, as at (19, 19), are
    // outside this window.
    static int Pieces()
    {
        int count = 0;
        for (int ty = 8; ty <= 12; ++ty)
            for (int tx = 8; tx <= 12; ++tx)
                count += static_cast<int>(OfType(tx, ty, MapElementType::LargeScenery).size());
        return count;
    }
};

TEST_F(LargeSceneryTest, AnItemOnTheLandStartsAtItsLowestTile)
{
    Shape(10, 10, 16, 0);
    Shape(11, 10, 16, 0);
    Shape(10, 11, 20, 0);
    Shape(11, 11, 18, 0);
    // Heights count 8 units each, so the lowest base of 16 is z 128. The tiles at 18 and 20 rise
    // above that, and the command reports its position even though it fails.
    EXPECT_EQ(Place(0, 1), g_iMoneyFail) << "the higher tiles' land is in the way";
    EXPECT_EQ(g_CommandPosition.z, 128) << "the base is the lowest tile's";
    // Base 10 is z 80, and the raised corner brings it to 96, which is height 12. A piece of 32
    // units then ends at 12 + 4 = 16.
    for (int ty = 10; ty <= 11; ++ty)
        for (int tx = 10; tx <= 11; ++tx)
            Shape(tx, ty, 10, 0x01); // a raised corner counts 16 more
    ASSERT_EQ(Place(kCommandFlagApply, 1), 400);
    EXPECT_EQ(g_CommandPosition.z, 96);
    const MapElement* piece3 = FindOfType(11, 11, MapElementType::LargeScenery);
    ASSERT_NE(piece3, nullptr);
    EXPECT_EQ(piece3->baseHeight, 12);
    EXPECT_EQ(piece3->clearanceHeight, 16);
    // Piece numbers follow the order of kSquare, so the tile at offset (32, 32) holds piece 3.
    EXPECT_EQ(LargeSceneryPieceOf(*piece3), 3);
    EXPECT_EQ(LargeScenerySlot(*piece3), 1);
    EXPECT_EQ(LargeSceneryColour1(*piece3), 7);
    EXPECT_EQ(LargeSceneryColour2(*piece3), 4);
    EXPECT_EQ(Pieces(), 4);
    EXPECT_EQ(g_pSceneryLastPlaced, FindOfType(10, 10, MapElementType::LargeScenery));
}

TEST_F(LargeSceneryTest, PiecesTurnWithTheItem)
{
    ASSERT_EQ(Place(kCommandFlagApply, 2, 1), 400);
    // Direction 1 turns (-32, 0) into (0, 32).
    const MapElement* wing = FindOfType(10, 11, MapElementType::LargeScenery);
    ASSERT_NE(wing, nullptr);
    // The wing's own offset of 16 units adds two height steps to the land's 14.
    EXPECT_EQ(wing->baseHeight, 16);
    // The search starts from the wing and has to turn its offset back by the element's direction
    // to reach piece 0 on (10, 10).
    EXPECT_EQ(LargeSceneryFindFirstPiece(T(10), T(11), const_cast<MapElement*>(wing)),
              FindOfType(10, 10, MapElementType::LargeScenery));
}

TEST_F(LargeSceneryTest, ClearanceErrors)
{
    // Water on one of the four tiles is enough to refuse the whole item. It is taken away again so
    // that the land cases below meet dry tiles.
    SetWater(11, 10, 9);
    EXPECT_EQ(Place(0, 1), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLargeSceneryInWater);
    SetWater(11, 10, 0);

    Shape(10, 10, 14, 0);
    Shape(11, 10, 30, 0);
    // Direction 2 puts the wing on (11, 10), where it spans z 128 to 160 under land at 240. The
    // tower stands on its land at 112, so only part of the item is buried.
    EXPECT_EQ(Place(0, 2, 2, 112), g_iMoneyFail) << "the wing lies under the land of its tile";
    EXPECT_EQ(g_uErrorMessageId, kTextLargeSceneryPartlyUnderground);

    Shape(10, 10, 30, 0);
    // Now the tower, z 112 to 176, is below its land at 240 as well, which changes the message
    // from partly to wholly underground.
    EXPECT_EQ(Place(0, 2, 2, 112), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLargeSceneryUnderground);
}

TEST_F(LargeSceneryTest, SmallSceneryInTheWayIsClearedAndPaidFor)
{
    ASSERT_NE(Run(kCommandPlaceSmallScenery, T(11), T(11), kCommandFlagApply, 0, 1, 0, 0), g_iMoneyFail);
    EXPECT_EQ(Place(kCommandFlagApply | kCommandFlagHandler80, 1), g_iMoneyFail) << "the flag keeps it";
    // The extra 20 is the removal price of the small item. It also proves that the refused attempt
    // before left that item standing.
    EXPECT_EQ(Place(kCommandFlagApply, 1), 400 + 20);
    EXPECT_TRUE(OfType(11, 11, MapElementType::SmallScenery).empty());

    ASSERT_NE(Run(kCommandPlaceSmallScenery, T(20), T(20), kCommandFlagApply, 0, 2, 0, 0), g_iMoneyFail);
    g_uParkFlags |= kParkFlagTallSceneryKept;
    // Piece 3 of an item at (19, 19) falls on (20, 20), where the tall small item stands.
    EXPECT_EQ(Place(0, 1, 0, 0, 19, 19), g_iMoneyFail) << "tall scenery is kept";
    g_uParkFlags &= ~kParkFlagTallSceneryKept;
}

TEST_F(LargeSceneryTest, RemovingAnyPieceRemovesTheItem)
{
    ASSERT_EQ(Place(kCommandFlagApply, 1), 400);
    // The arguments after the flags name the piece to remove: base height 14 and piece 3, which
    // lies on (11, 11).
    EXPECT_EQ(Run(kCommandRemoveLargeScenery, T(11), T(11), kCommandFlagApply | kCommandFlagGhost, 14, 3, 0),
              g_iMoneyFail) << "a ghost removal leaves real items";
    EXPECT_EQ(Run(kCommandRemoveLargeScenery, T(11), T(11), kCommandFlagApply, 14, 3, 0), 100);
    EXPECT_EQ(Pieces(), 0);
}

TEST_F(LargeSceneryTest, AMissingPieceFailsTheRemoval)
{
    ASSERT_EQ(Place(kCommandFlagApply, 1), 400);
    // Taking one element out directly bypasses the command and leaves an item with a gap. Removal
    // must then fail before it touches the other three pieces, and recolouring must fail too.
    MapElementRemove(FindOfType(11, 10, MapElementType::LargeScenery));
    EXPECT_EQ(Run(kCommandRemoveLargeScenery, T(10), T(10), kCommandFlagApply, 14, 0, 0), g_iMoneyFail);
    EXPECT_EQ(Pieces(), 3);
    EXPECT_FALSE(LargeScenerySetColours(T(10), T(10), FindOfType(10, 10, MapElementType::LargeScenery), 1, 1));
}

TEST_F(LargeSceneryTest, ColoursAndHighlightReachEveryPiece)
{
    ASSERT_EQ(Place(kCommandFlagApply, 1), 400);
    MapElement* piece = FindOfType(11, 11, MapElementType::LargeScenery);
    // A colour of 255 means leave unchanged, so colour 2 keeps the 4 it was placed with.
    EXPECT_TRUE(LargeScenerySetColours(T(11), T(11), piece, 12, 255));
    EXPECT_EQ(LargeSceneryColour1(*FindOfType(10, 10, MapElementType::LargeScenery)), 12);
    EXPECT_EQ(LargeSceneryColour2(*FindOfType(10, 10, MapElementType::LargeScenery)), 4);
    LargeSceneryHighlight(piece, T(11), T(11), false);
    EXPECT_EQ(g_PaintHighlight.count, 4);
    EXPECT_EQ(g_PaintHighlight.mode, 4);
}

TEST_F(LargeSceneryTest, ASignKeepsItsBannerInEveryPiece)
{
    InstallLarge(3, kSquare, 40, 10, 5);
    // With record 0 in use the sign gets record 1, so a piece that merely kept a zero index would
    // be caught.
    BannerAllocate(kCommandFlagApply); // record 0 is taken
    ASSERT_EQ(Place(kCommandFlagApply, 3), 400);
    for (int ty = 10; ty <= 11; ++ty)
        for (int tx = 10; tx <= 11; ++tx)
            EXPECT_EQ(LargeSceneryBanner(*FindOfType(tx, ty, MapElementType::LargeScenery)), 1);
    EXPECT_EQ(g_aBanners[1].flags & 0x02, 0x02);
    ASSERT_EQ(Run(kCommandRemoveLargeScenery, T(10), T(11), kCommandFlagApply, 14, 2, 0), 100);
    EXPECT_EQ(g_aBanners[1].objectSlot, kBannerFree);
}

TEST_F(LargeSceneryTest, ClearingAnAreaTakesEveryKindAndChargesItsRemoval)
{
    InstallWall(1, kWallFlagPrimary, 4);
    ASSERT_EQ(Place(kCommandFlagApply, 1), 400);
    ASSERT_NE(Run(kCommandPlaceSmallScenery, T(13), T(10), kCommandFlagApply, 0, 1, 0, 0), g_iMoneyFail);
    ASSERT_NE(Run(kCommandPlaceWall, T(13), T(11), kCommandFlagApply, 0, 1, 2, 0), g_iMoneyFail);
    // The item's four pieces lie in the area but its 100 is charged once. The quote with flags 0
    // removes nothing, so the applied call below comes to the same sum.
    EXPECT_EQ(Run(kCommandClearScenery, T(10), T(10), 0, T(13), T(11)), 100 + 20 + 0);
    EXPECT_EQ(Run(kCommandClearScenery, T(10), T(10), kCommandFlagApply, T(13), T(11)), 100 + 20 + 0);
    EXPECT_EQ(Pieces(), 0);
    EXPECT_TRUE(OfType(13, 10, MapElementType::SmallScenery).empty());
    EXPECT_TRUE(OfType(13, 11, MapElementType::Wall).empty());
}

} // namespace
