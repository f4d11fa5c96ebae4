// Small scenery: quarters, the place and remove commands, clearing, colours,
// ageing, the clock's animation, and the scenery tabs.
#include <gtest/gtest.h>

#include "core/base/game_clock.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "draw/element_paint.h"
#include "tests/core/scenery_fixture.h"

namespace {

// Runs the place and remove commands on a fixture's map and checks the price returned, the error
// text and the element bytes left on the tile. SmallSceneryTest installs a tree, a flower and a
// statue, and sends its placements through Place, so a test reads as a command followed by a look
// at the tile. Pure functions, such as the quarter mask and the clock hands, are checked from
// tables without a fixture. SceneryTabsTest starts with nothing invented; its tests install
// objects, mark them invented and then build the tabs, in that order.
constexpr uint32_t kTree = kSmallSceneryFullTile | kSmallScenerySolid;
constexpr uint32_t kFlower = 0;                        // a quarter item
constexpr uint32_t kStatue = kSmallSceneryFullTile | kSmallSceneryStackable;

class SmallSceneryTest : public SceneryTest {
protected:
    void SetUp() override
    {
        SceneryTest::SetUp();
        InstallSmall(1, kTree, 48);
        // The price of 2 and the removal price of -3 come back from the commands as 20 and -30.
        InstallSmall(2, kFlower, 16, 2, -3);
        InstallSmall(3, kStatue, 32);
    }
    // Packs the arguments as the command takes them: the quadrant in the low byte with the
    // direction in the byte above, and 0x0305 as primary colour 5 with secondary colour 3 above
    // it. A z of 0 asks for the ground; any other z used here is a world height, with the land at
    // 112.
    static int32_t Place(GameCommandFlags flags, int slot, int quadrant = 0, int direction = 0, int32_t z = 0,
                         int tx = 10, int ty = 10)
    {
        return Run(kCommandPlaceSmallScenery, T(tx), T(ty), flags, z, slot, quadrant | direction << 8, 0x0305);
    }
};

TEST(SmallSceneryQuarters, ByShape)
{
    struct Case {
        uint32_t flags;
        int quadrant, direction;
        uint8_t quarters;
    };
    // A quarter item sets one bit, two places on from its quadrant: 2 gives bit 0 (0x1), 0 gives
    // bit 2 (0x4), 3 gives bit 1 (0x2). Larger shapes turn their four-bit mask left by the
    // direction, so the diagonal 0xA becomes 0x5 and the three-quarter 0xC becomes 0x9. In the
    // last case 0xD leaves just bit 1 free.
    const Case cases[] = {
        {kFlower, 2, 1, 0x1},
        {kFlower, 0, 0, 0x4},
        {kFlower, 3, 2, 0x2},
        {kTree, 1, 0, 0xF},
        {kSmallSceneryFullTile | kSmallSceneryDiagonal, 0, 0, 0xA},
        {kSmallSceneryFullTile | kSmallSceneryDiagonal, 0, 1, 0x5},
        {kSmallSceneryFullTile | kSmallSceneryThreeQuarter, 0, 0, 0xC},
        {kSmallSceneryFullTile | kSmallSceneryThreeQuarter, 0, 1, 0x9},
        {kSmallSceneryFullTile | kSmallSceneryDiagonal | kSmallSceneryHalfPattern, 0, 1, 0xD},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SmallSceneryQuarters(c.flags, c.quadrant, c.direction), c.quarters)
            << c.flags << " " << c.quadrant << " " << c.direction;
}

TEST_F(SmallSceneryTest, AQuarterItemTakesItsQuadrantAndCostsTenTimesItsPrice)
{
    EXPECT_EQ(Place(kCommandFlagApply, 2, 2, 1), 20);
    const std::vector<MapElement> items = OfType(10, 10, MapElementType::SmallScenery);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GetOccupiedQuarters(), 0x1);
    // The direction lies in the two low bits of the type byte and the quadrant in the two high
    // ones.
    EXPECT_EQ(items[0].typeAndDirection, kSmallSceneryElementType | 1 | 2 << 6);
    // Element heights count in steps of 8: land at 112 gives 14, and the item's height of 16 adds
    // 2 for the clearance.
    EXPECT_EQ(items[0].baseHeight, 14);
    EXPECT_EQ(items[0].clearanceHeight, 16);
    EXPECT_EQ(items[0].data[0], 2);
    EXPECT_EQ(items[0].data[2], 5);  // primary, not raised
    EXPECT_EQ(items[0].data[3], 3);
    EXPECT_EQ(g_CommandPosition.x, T(10) + 16);
    EXPECT_EQ(g_CommandPosition.z, 112 + 16);
    // The quarter next to it is free; the same one is not.
    EXPECT_EQ(Place(kCommandFlagApply, 2, 1, 0), 20);
    // Turning the item from direction 1 to 3 does not move it: quadrant 2 is quarter 0x1 either
    // way, so the two collide.
    EXPECT_EQ(Place(kCommandFlagApply, 2, 2, 3), g_iMoneyFail);
}

TEST_F(SmallSceneryTest, AFullTileItemKeepsItsQuadrantValue)
{
    EXPECT_EQ(Place(kCommandFlagApply, 1, 3, 2), 50);
    const MapElement* tree = FindOfType(10, 10, MapElementType::SmallScenery);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetOccupiedQuarters(), 0xF);
    // The mask is 0xF for any quadrant, so the number 3 cannot be read back from the quarters; it
    // survives in the type byte.
    EXPECT_EQ(SmallSceneryQuadrant(*tree), 3);
    EXPECT_EQ(g_pSceneryLastPlaced, tree);
    EXPECT_EQ(Place(kCommandFlagApply, 2, 0, 0), g_iMoneyFail) << "the tree takes every quarter";
}

TEST_F(SmallSceneryTest, RequestedHeights)
{
    // Without the apply flag the command just answers with a price or a failure, which leaves the
    // tile free for the real placement below.
    EXPECT_EQ(Place(0, 1, 0, 0, 128), g_iMoneyFail) << "above the land without stacking";
    EXPECT_EQ(g_uErrorMessageId, kTextSceneryLevelLandRequired);
    EXPECT_EQ(Place(kCommandFlagApply, 1, 0, 0, 112), 50) << "exactly on flat land";
    // An explicit z marks the item as raised even when it equals the land height; a z of 0 would
    // leave the mark off.
    EXPECT_TRUE(SmallSceneryIsRaised(*FindOfType(10, 10, MapElementType::SmallScenery)));
    Shape(11, 10, 14, 0x01);
    EXPECT_EQ(Place(0, 1, 0, 0, 112, 11), g_iMoneyFail) << "on sloped land";
    EXPECT_EQ(Place(kCommandFlagApply, 3, 0, 0, 160, 12), 50) << "a stackable item stands anywhere";
    // 160 / 8 = 20: the item floats at the requested height, well above the land at 14.
    EXPECT_EQ(FindOfType(12, 10, MapElementType::SmallScenery)->baseHeight, 20);
}

TEST_F(SmallSceneryTest, WaterTakesOnlyStackableItems)
{
    SetWater(10, 10, 8); // surface at 128, land at 112
    EXPECT_EQ(Place(0, 1), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextSceneryNotOnWater);
    EXPECT_EQ(Place(kCommandFlagApply, 3), 50);
    // With no height requested the item stands on the water, at 128 / 8 = 16, and not on the land
    // below it at 14.
    EXPECT_EQ(FindOfType(10, 10, MapElementType::SmallScenery)->baseHeight, 16);
}

TEST_F(SmallSceneryTest, LevelLandRequiredOnTheGround)
{
    // Same shape as the tree in slot 1, so the extra flag alone explains why one is refused on
    // this slope and the other is not.
    InstallSmall(4, kTree | kSmallSceneryNeedsFlatLand, 48);
    Shape(10, 10, 14, 0x01);
    EXPECT_EQ(Place(0, 4), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextSceneryLevelLandRequired);
    EXPECT_NE(Place(0, 1), g_iMoneyFail);
}

TEST_F(SmallSceneryTest, ClearingOtherSceneryIsPaidOnlyWithItsFlag)
{
    ASSERT_EQ(Place(kCommandFlagApply, 2, 0), 20);
    EXPECT_EQ(Place(kCommandFlagApply, 1), g_iMoneyFail) << "the flower is in the way";
    // The tree costs 50 and the flower's removal is worth -30, so the one command returns 20.
    EXPECT_EQ(Place(kCommandFlagApply | kCommandFlagHandler80, 1), 50 - 30) << "cleared: its refund is added";
    const std::vector<MapElement> items = OfType(10, 10, MapElementType::SmallScenery);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].data[0], 1);
}

// Both items share the tile, height and slot, and differ in quadrant and in being a ghost. Removal
// names its target by base height (14, not the world height 112), slot and type byte, and the
// ghost flag has to agree with the element as well.
TEST_F(SmallSceneryTest, RemovalMatchesGhostsOnlyWithGhosts)
{
    ASSERT_EQ(Place(kCommandFlagApply, 2, 1), 20);
    ASSERT_EQ(Place(kCommandFlagApply | kCommandFlagGhost, 2, 3), 20);
    const uint8_t real = kSmallSceneryElementType | 1 << 6;
    const uint8_t ghost = kSmallSceneryElementType | 3 << 6;
    // The type byte names the ghost exactly, yet a removal without the ghost flag does not find
    // it.
    EXPECT_EQ(Run(kCommandRemoveSmallScenery, T(10), T(10), kCommandFlagApply, 14, 2, ghost), g_iMoneyFail);
    g_bGamePaused = 1;
    EXPECT_EQ(Run(kCommandRemoveSmallScenery, T(10), T(10), kCommandFlagApply, 14, 2, real), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandGamePaused);
    EXPECT_EQ(Run(kCommandRemoveSmallScenery, T(10), T(10), kCommandFlagApply | kCommandFlagGhost, 14, 2, ghost), -30)
        << "a ghost removal works while paused";
    g_bGamePaused = 0;
    EXPECT_EQ(Run(kCommandRemoveSmallScenery, T(10), T(10), kCommandFlagApply, 14, 2, real), -30)
        << "a negative removal price is a refund";
    EXPECT_TRUE(OfType(10, 10, MapElementType::SmallScenery).empty());
}

TEST_F(SmallSceneryTest, TallItemsAreKeptWhenTheParkSaysSo)
{
    // At 80 units this item is taller than the fixture's tree of 48; the park flag then turns its
    // removal down.
    InstallSmall(5, kTree, 80);
    ASSERT_NE(Place(kCommandFlagApply, 5), g_iMoneyFail);
    g_uParkFlags |= kParkFlagTallSceneryKept;
    EXPECT_EQ(Run(kCommandRemoveSmallScenery, T(10), T(10), kCommandFlagApply, 14, 5, kSmallSceneryElementType),
              g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandForbidden);
    // The flags are global, so the bit is taken out again once the check is done.
    g_uParkFlags &= ~kParkFlagTallSceneryKept;
}

TEST_F(SmallSceneryTest, ColoursKeepTheOtherBits)
{
    // Asking for z 112 gives the item the raised mark, which shares data[2] with the primary
    // colour and must survive the recolouring.
    ASSERT_NE(Place(kCommandFlagApply, 1, 0, 0, 112), g_iMoneyFail);
    MapElement* tree = FindOfType(10, 10, MapElementType::SmallScenery);
    // The secondary colour fills the low five bits of data[3]. The three bits above it are set
    // here to show that a colour change leaves them alone.
    tree->data[3] |= 0xE0;
    EXPECT_TRUE(SmallScenerySetColours(T(10), T(10), tree, 9, 255));
    EXPECT_EQ(tree->data[2], 9 | kSmallSceneryRaised);
    // A colour of 255 means "leave as it is": the secondary stays 3, and with the upper bits that
    // makes 0xE3.
    EXPECT_EQ(tree->data[3], 0xE3);
    EXPECT_FALSE(SmallScenerySetColours(T(10), T(10), nullptr, 1, 1));
}

TEST_F(SmallSceneryTest, WetWeatherWatersUncoveredItems)
{
    InstallSmall(6, kFlower | kSmallSceneryWatered | kSmallSceneryWithers, 16);
    ASSERT_NE(Place(kCommandFlagApply, 6, 0), g_iMoneyFail);
    MapElement* flower = FindOfType(10, 10, MapElementType::SmallScenery);
    // data[1] holds the age. Plain ageing would turn 5 into 6; in wet weather the item ends at 1
    // instead.
    flower->data[1] = 5;
    g_ParkState.park.weather.weather = 3;
    SmallSceneryAge(T(10), T(10), flower);
    EXPECT_EQ(flower->data[1], 1);

    flower->data[1] = 5;
    PutPath(10, 10, 20);
    // Adding an element can shift the others on the tile, so the old pointer is not used after the
    // path goes in.
    flower = FindOfType(10, 10, MapElementType::SmallScenery);
    SmallSceneryAge(T(10), T(10), flower);
    EXPECT_EQ(flower->data[1], 6) << "a path above covers it";

    // The age stops at its largest byte value; wrapping to 0 would make the oldest item new again.
    flower->data[1] = 255;
    SmallSceneryAge(T(10), T(10), flower);
    EXPECT_EQ(flower->data[1], 255);
    flower->SetPreview(true);
    flower->data[1] = 7;
    g_ParkState.park.weather.weather = 0;
    SmallSceneryAge(T(10), T(10), flower);
    EXPECT_EQ(flower->data[1], 7) << "a ghost never ages";
}

TEST_F(SmallSceneryTest, AClockAnimatesWhileItStands)
{
    InstallSmall(7, kTree | kSmallSceneryAnimated | kSmallSceneryClock, 40);
    ASSERT_NE(Place(kCommandFlagApply, 7), g_iMoneyFail);
    // The result says whether the animation should go on. The clock is looked up by its base
    // height, so 14 finds it and 15 does not, and after its removal 14 finds nothing either.
    EXPECT_EQ(SmallSceneryAnimate(T(10), T(10), 14), 1);
    EXPECT_EQ(SmallSceneryAnimate(T(10), T(10), 15), 0);
    ASSERT_NE(Run(kCommandRemoveSmallScenery, T(10), T(10), kCommandFlagApply, 14, 7, kSmallSceneryElementType),
              g_iMoneyFail);
    EXPECT_EQ(SmallSceneryAnimate(T(10), T(10), 14), 0);
}

TEST_F(SmallSceneryTest, AClockCallsAWalkingPasserByEveryThousandTwentyFourTicks)
{
    InstallSmall(7, kTree | kSmallSceneryAnimated | kSmallSceneryClock, 40);
    ASSERT_NE(Place(kCommandFlagApply, 7), g_iMoneyFail); // facing direction 0: its front tile is +x
    Entity* walker = EntityCreate(0);
    ASSERT_NE(walker, nullptr);
    walker->type = static_cast<uint8_t>(EntityType::Person);
    walker->person.state = 5;
    // The starting value acts as a marker: it is still there after tick 1023 and has become 0
    // after tick 1024.
    walker->person.action = 254;
    EntityMoveTo(walker, T(11) + 16, T(10) + 16, 112);
    g_uScenarioTicks = 1023;
    EXPECT_EQ(SmallSceneryAnimate(T(10), T(10), 14), 1);
    EXPECT_EQ(walker->person.action, 254);
    g_uScenarioTicks = 1024;
    EXPECT_EQ(SmallSceneryAnimate(T(10), T(10), 14), 1);
    EXPECT_EQ(walker->person.action, 0);
    EXPECT_EQ(walker->person.actionFrame, 0);
}

TEST(SmallSceneryClock, HandImages)
{
    struct Case {
        int direction, hour, minute;
        uint32_t hourImage, minuteImage;
    };
    // Minute hands start at image 8 and step once a minute, with 15 more for each direction: 42 +
    // 15 = 57 gives 65, and 59 + 45 = 104 wraps at 60 to 44 and gives 52. Hour hands start at 68
    // with 48 steps a turn, four to the hour and 12 to a direction: 15:42 is 3 x 4 plus 3, so 15,
    // and direction 1 makes it 27.
    const Case cases[] = {
        {0, 15, 42, 68 + 15, 50},
        {1, 15, 42, 68 + 27, 65},
        {0, 3, 0, 68 + 12, 8},
        {3, 23, 59, 68 + 36, 52}, // past 47 the count wraps
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SmallSceneryClockHourImage(c.direction, c.hour, c.minute), c.hourImage) << c.hour << ":" << c.minute;
        EXPECT_EQ(SmallSceneryClockMinuteImage(c.direction, c.minute), c.minuteImage) << c.hour << ":" << c.minute;
    }
}

// ---- The tabs ---------------------------------------------------------------------------------

class SceneryTabsTest : public SceneryTest {
protected:
    void SetUp() override
    {
        SceneryTest::SetUp();
        std::memset(g_ParkState.inventedScenery, 0, sizeof g_ParkState.inventedScenery);
    }
    // Reads the tab up to its end mark, kSceneryIdNone, so a tab that lost its mark would send
    // this loop past the end.
    static std::vector<uint16_t> Tab(int tab)
    {
        std::vector<uint16_t> ids;
        for (const uint16_t* cell = SceneryTab(tab); *cell != kSceneryIdNone; ++cell)
            ids.push_back(*cell);
        return ids;
    }
    // Builds a group object by hand: little-endian 16-bit ids from byte 6 and their count in byte
    // 262. That leaves room for (262 - 6) / 2 = 128 ids; a longer list would run over the count.
    void InstallGroup(int slot, const std::vector<uint16_t>& items)
    {
        std::vector<uint8_t> data(kSceneryGroupFixedSize, 0);
        for (size_t i = 0; i < items.size(); ++i)
            StoreLe16(data.data() + 6 + 2 * i, items[i]);
        data[262] = static_cast<uint8_t>(items.size());
        Install(kObjectTypeSceneryGroup, slot, data);
    }
};

TEST_F(SceneryTabsTest, WithoutGroupsEverythingGoesToTheLastTabInKindOrder)
{
    InstallWall(4, kWallFlagPrimary, 4);
    InstallLarge(2, {{0, 0, 0, 32, 0xF000}});
    // Slot 9 goes in before slot 3, and walls before the rest, so the expected order can come only
    // from the build and not from the order of installing.
    InstallSmall(9, kTree, 40);
    InstallSmall(3, kTree, 40);
    SceneryMarkAllInvented();
    SceneryTabsBuild();
    EXPECT_EQ(Tab(kSceneryTabMisc), (std::vector<uint16_t>{3, 9, kSceneryIdLargeBase + 2, kSceneryIdWallBase + 4}));
    for (int tab = 0; tab < kSceneryTabMisc; ++tab)
        EXPECT_TRUE(Tab(tab).empty());
}

TEST_F(SceneryTabsTest, TheHundredAndTwentyNinthItemIsDropped)
{
    // Slots 0 to 128 make one item more than a tab holds. The last slot is the one left out, and
    // the end mark still follows the 128 kept.
    for (int slot = 0; slot < 129; ++slot)
        InstallSmall(slot, kTree, 40);
    SceneryMarkAllInvented();
    SceneryTabsBuild();
    const std::vector<uint16_t> misc = Tab(kSceneryTabMisc);
    ASSERT_EQ(misc.size(), 128u);
    EXPECT_EQ(misc.back(), 127);
}

TEST_F(SceneryTabsTest, GroupsListTheirInventedItemsOnce)
{
    // Item 1 is tied to group 0 twice, by its own field and by the group's list.
    InstallSmall(1, kTree, 40)->sceneryGroup = 0;
    InstallSmall(2, kTree, 40);
    InstallSmall(5, kTree, 40);
    InstallWall(0, kWallFlagPrimary, 4);
    InstallGroup(0, {1, 2, kSceneryIdWallBase});
    InstallGroup(3, {5});
    // Each id is one bit in 32-bit words: 1 and 2 fall in word 0, and 512, the first wall, is bit
    // 0 of word 16. Item 5 is left out on purpose.
    for (uint16_t id : {1, 2, 512})
        g_ParkState.inventedScenery[id / 32] |= 1u << (id % 32);
    SceneryTabsBuild();
    EXPECT_EQ(Tab(0), (std::vector<uint16_t>{1, 2, kSceneryIdWallBase})) << "item 1 names group 0 and is not repeated";
    EXPECT_TRUE(Tab(3).empty()) << "nothing of group 3 is invented";
    EXPECT_TRUE(Tab(kSceneryTabMisc).empty()) << "grouped items and uninvented ones stay out";
}

} // namespace
