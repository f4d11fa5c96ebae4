// Water levels: the per-tile primitive, the raise and lower commands with
// their tools, and the workspace lake.
#include <gtest/gtest.h>

#include "core/park/park.h"
#include "core/world/map_new.h"
#include "core/world/water.h"
#include "tests/core/world_fixture.h"

namespace {


// The tests set water on single tiles through WaterSetLevel and on areas through the raise and
// lower commands and the tools, then read the surface's level back. A level is half a height:
// level 8 is water at 16, and level 0 means dry. The land starts dry at base 14, and the tiles
// inside the edge ring are owned. Area commands move only the lowest or the highest tiles by one
// level and charge for each tile changed, but they check the whole area before they change any of
// it.
class WaterTest : public OwnedWorldTest {};

TEST_F(WaterTest, SetLevelRefusals)
{
    struct Case {
        const char* name;
        int32_t x;
        int height;
        uint8_t paused;
        uint32_t parkFlags;
        uint8_t ownership;
        bool locked;
        uint16_t error;
    };
    // Each row breaks one condition and leaves the others valid, so the message names the check
    // that refused. The locked water row fails with message 0, that is, without a text.
    const Case cases[] = {
        {"paused", T(10), 16, 1, 0, kOwnershipOwned, false, kTextLandGamePaused},
        {"landscape locked", T(10), 16, 0, kParkFlagLandscapeLocked, kOwnershipOwned, false, kTextLandForbidden},
        {"edge ring", 0, 16, 0, 0, kOwnershipOwned, false, kTextLandOffMap},
        {"beyond the map", T(149), 16, 0, 0, kOwnershipOwned, false, kTextLandOffMap},
        {"too low", T(10), 1, 0, 0, kOwnershipOwned, false, kTextLandTooLow},
        {"too high", T(10), 59, 0, 0, kOwnershipOwned, false, kTextLandTooHigh},
        {"not owned", T(10), 16, 0, 0, kOwnershipRights, false, kTextLandNotOwned},
        {"locked water", T(10), 16, 0, 0, kOwnershipOwned, true, 0},
    };
    for (const Case& c : cases) {
        // The state must be set after the reset, because SetUp unpauses the game and gives the
        // tiles back their ownership.
        Reset();
        Surface(10, 10).data[3] = c.ownership;
        if (c.locked)
            Surface(10, 10).typeAndDirection |= kSurfaceWaterLocked;
        g_bGamePaused = c.paused;
        g_uParkFlags = c.parkFlags;
        EXPECT_EQ(WaterSetLevel(c.x, T(10), kCommandFlagApply, c.height), g_iMoneyFail) << c.name;
        EXPECT_EQ(g_uErrorMessageId, c.error) << c.name;
        EXPECT_EQ(SurfaceWaterLevel(Surface(10, 10)), 0) << c.name;
    }
    Reset();
    // 58 is the highest level accepted; 59 in the table is already too high.
    EXPECT_EQ(WaterSetLevel(T(10), T(10), kCommandFlagApply, 58), kWaterSetLevelPrice);
}

TEST_F(WaterTest, SetLevelFillsAboveTheLandOnly)
{
    // Without the apply flag the price comes back and the tile stays dry.
    EXPECT_EQ(WaterSetLevel(T(10), T(10), 0, 18), kWaterSetLevelPrice);
    EXPECT_EQ(SurfaceWaterLevel(Surface(10, 10)), 0);
    EXPECT_EQ(WaterSetLevel(T(10), T(10), kCommandFlagApply, 18), kWaterSetLevelPrice);
    // Height 18 is stored as level 18 / 2 = 9.
    EXPECT_EQ(SurfaceWaterLevel(Surface(10, 10)), 9);
    // At or below the land's base the tile stays dry.
    EXPECT_EQ(WaterSetLevel(T(10), T(10), kCommandFlagApply, 14), kWaterSetLevelPrice);
    EXPECT_EQ(SurfaceWaterLevel(Surface(10, 10)), 0);
    // In a park without money the same change costs 0 but is still made.
    g_uParkFlags = kParkFlagNoMoney;
    EXPECT_EQ(WaterSetLevel(T(10), T(10), kCommandFlagApply, 18), 0);
}

TEST_F(WaterTest, WaterCannotCoverAPath)
{
    // The path's base, 16, lies above the land but below the requested water at 18.
    PutPath(10, 10, 16);
    EXPECT_EQ(WaterSetLevel(T(10), T(10), kCommandFlagApply, 18), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 1179);
}

TEST_F(WaterTest, RaisingFillsOnlyTheLowestPartsOfTheArea)
{
    SetWater(10, 10, 8); // water at 16
    Shape(12, 10, 18, 0); // dry land at 18
    // Tile 11 is dry land at 14: the lowest.
    EXPECT_EQ(Run(kCommandRaiseWater, T(10), T(10), kCommandFlagApply, T(12), T(10)), kWaterSetLevelPrice);
    EXPECT_EQ(SurfaceWaterLevel(Surface(11, 10)), 8);
    EXPECT_EQ(SurfaceWaterLevel(Surface(10, 10)), 8);
    EXPECT_EQ(SurfaceWaterLevel(Surface(12, 10)), 0);
    EXPECT_EQ(g_iParkCash, 1000000 - kWaterSetLevelPrice);

    // Now 10 and 11 are level and both rise.
    EXPECT_EQ(Run(kCommandRaiseWater, T(10), T(10), kCommandFlagApply, T(12), T(10)), 2 * kWaterSetLevelPrice);
    EXPECT_EQ(SurfaceWaterLevel(Surface(10, 10)), 9);
    EXPECT_EQ(SurfaceWaterLevel(Surface(11, 10)), 9);
    EXPECT_EQ(SurfaceWaterLevel(Surface(12, 10)), 0);
    // The command leaves its position one level above the new water: 9 * 16 is the surface, plus
    // 16.
    EXPECT_EQ(g_CommandPosition.z, 9 * 16 + 16);
}

TEST_F(WaterTest, LoweringTakesTheHighestWaterFirst)
{
    SetWater(10, 10, 9);
    SetWater(11, 10, 8);
    // The waters stand at 18 and 16. Only the higher one drops, which makes them level and costs
    // one tile.
    EXPECT_EQ(Run(kCommandLowerWater, T(10), T(10), kCommandFlagApply, T(11), T(10)), kWaterSetLevelPrice);
    EXPECT_EQ(SurfaceWaterLevel(Surface(10, 10)), 8);
    EXPECT_EQ(SurfaceWaterLevel(Surface(11, 10)), 8);
    // Both drop from 16 to 14. Water at the land's base is no water, so the level becomes 0 and
    // not 7.
    EXPECT_EQ(Run(kCommandLowerWater, T(10), T(10), kCommandFlagApply, T(11), T(10)), 2 * kWaterSetLevelPrice);
    EXPECT_EQ(SurfaceWaterLevel(Surface(10, 10)), 0); // 14 is the land's base
    EXPECT_EQ(SurfaceWaterLevel(Surface(11, 10)), 0);
}

TEST_F(WaterTest, LoweringWhereThereIsNoWaterFails)
{
    EXPECT_EQ(Run(kCommandLowerWater, T(10), T(10), kCommandFlagApply, T(11), T(11)), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandTooLow);
}

TEST_F(WaterTest, AreaFailsAsAWhole)
{
    // Clears the ownership of tile 11. Tile 10 could rise on its own, but must not change when
    // another tile of the area is refused.
    Surface(11, 10).data[3] = 0;
    EXPECT_EQ(Run(kCommandRaiseWater, T(10), T(10), kCommandFlagApply, T(11), T(10)), g_iMoneyFail);
    EXPECT_EQ(SurfaceWaterLevel(Surface(10, 10)), 0);
    // A higher tile that stays must be owned too.
    Shape(11, 10, 20, 0);
    // Tile 11 now stands at 20 and would not be raised, yet its missing ownership still refuses
    // the whole area.
    EXPECT_EQ(Run(kCommandRaiseWater, T(10), T(10), kCommandFlagApply, T(11), T(10)), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandNotOwned);
    EXPECT_EQ(SurfaceWaterLevel(Surface(10, 10)), 0);
}

TEST_F(WaterTest, ToolsRunOverTheSelectionFreeInTheEditor)
{
    // The selection is two by two tiles, so prices are four times that of one tile.
    g_ToolSelection = {T(10), T(11), T(10), T(11), 4};
    int32_t raise = 0;
    int32_t lower = 0;
    WaterToolQueryCosts(&raise, &lower);
    EXPECT_EQ(raise, 4 * kWaterSetLevelPrice);
    // The land is dry, so there is nothing to lower. A cost of g_iMoneyFail reports this.
    EXPECT_EQ(lower, g_iMoneyFail);
    int32_t result = 0;
    EXPECT_EQ(WaterToolApply(true, &result, true), 4 * kWaterSetLevelPrice);
    EXPECT_EQ(g_uErrorTitleId, kTextWaterRaiseTitle);
    EXPECT_EQ(SurfaceWaterLevel(Surface(11, 11)), 8);
    g_bScreenMode = kScreenModeScenarioEditor;
    EXPECT_EQ(WaterToolApply(true, &result, false), 0);
    EXPECT_EQ(SurfaceWaterLevel(Surface(11, 11)), 9);
    // Only the first raise was paid for: the cost query charged nothing, and the editor's raise
    // was free.
    EXPECT_EQ(g_iParkCash, 1000000 - 4 * kWaterSetLevelPrice);
    EXPECT_EQ(WaterToolApply(false, &result, false), 0);
    EXPECT_EQ(g_uErrorTitleId, kTextWaterLowerTitle);
    EXPECT_EQ(SurfaceWaterLevel(Surface(11, 11)), 8);
}

TEST_F(WaterTest, WorkspaceLowStripBecomesALake)
{
    MapResetWorkspace();
    // The lake reaches from x = 177 to 198; the tiles on either side of it, 176 and 199, are
    // checked to be dry.
    EXPECT_EQ(SurfaceWaterLevel(Surface(177, 100)), kWaterWorkspaceLevel);
    EXPECT_EQ(SurfaceWaterLevel(Surface(198, 1)), kWaterWorkspaceLevel);
    EXPECT_EQ(SurfaceWaterLevel(Surface(176, 100)), 0);
    EXPECT_EQ(SurfaceWaterLevel(Surface(199, 100)), 0); // the edge ring is bare
}

TEST_F(WaterTest, BirdsVisitWhenTheWaterObjectSaysSo)
{
    // The fixture clears the water object, so no flag is set at first.
    EXPECT_FALSE(WaterObjectBirdsVisit());
    g_WaterObject.flags = kWaterObjectFlagBirds;
    EXPECT_TRUE(WaterObjectBirdsVisit());
}

} // namespace
