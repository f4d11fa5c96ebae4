// The commands that shape the land and their tool operations, run through
// the command table with its query and apply passes.
#include <gtest/gtest.h>

#include <vector>

#include "core/objects/object_slots.h"
#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/world/land.h"
#include "core/rides/ride_object.h"
#include "core/rides/track_tables.h"
#include "core/world/picking.h"
#include "draw/sprite.h"
#include "tests/core/world/ride_fixture.h"
#include "tests/core/world_fixture.h"

namespace {


class LandCommandTest : public OwnedWorldTest {};

// ---- Command 1 ---------------------------------------------------------------------------------

TEST_F(LandCommandTest, SetHeightRefusals)
{
    struct Case {
        const char* name;
        int32_t x, y;
        int height;
        uint8_t slope;
        uint8_t paused;
        uint32_t parkFlags;
        uint8_t screenMode;
        uint8_t ownership;
        uint16_t error;
    };
    const Case cases[] = {
        {"paused", T(10), T(10), 16, 0, 1, 0, kScreenModePark, kOwnershipOwned, kTextLandGamePaused},
        {"landscape locked", T(10), T(10), 16, 0, 0, kParkFlagLandscapeLocked, kScreenModePark, kOwnershipOwned,
         kTextLandForbidden},
        {"edge ring", 0, T(10), 16, 0, 0, 0, kScreenModePark, kOwnershipOwned, kTextLandOffMap},
        {"beyond the map", T(149), T(10), 16, 0, 0, 0, kScreenModePark, kOwnershipOwned, kTextLandOffMap},
        {"height 1", T(10), T(10), 1, 0, 0, 0, kScreenModePark, kOwnershipOwned, kTextLandTooLow},
        {"height 64", T(10), T(10), 64, 0, 0, 0, kScreenModePark, kOwnershipOwned, kTextLandTooHigh},
        {"height 62 with a raised corner", T(10), T(10), 62, 0x01, 0, 0, kScreenModePark, kOwnershipOwned,
         kTextLandTooHigh},
        {"height 60 steep", T(10), T(10), 60, 0x1B, 0, 0, kScreenModePark, kOwnershipOwned, kTextLandTooHigh},
        {"not owned", T(10), T(10), 16, 0, 0, 0, kScreenModePark, kOwnershipRights, kTextLandNotOwned},
    };
    for (const Case& c : cases) {
        Reset();
        Surface(10, 10).data[3] = c.ownership;
        g_bGamePaused = c.paused;
        g_uParkFlags = c.parkFlags;
        g_bScreenMode = c.screenMode;
        EXPECT_EQ(Run(kCommandSetLandHeight, c.x, c.y, kCommandFlagApply, c.height, c.slope), g_iMoneyFail) << c.name;
        EXPECT_EQ(g_uErrorMessageId, c.error) << c.name;
        EXPECT_EQ(Surface(10, 10).baseHeight, 14) << c.name;
    }

    // The same refusals that the scenario editor lifts.
    const Case allowed[] = {
        {"height 62 flat", T(10), T(10), 62, 0, 0, 0, kScreenModePark, kOwnershipOwned, 0},
        {"height 60 with a corner", T(10), T(10), 60, 0x01, 0, 0, kScreenModePark, kOwnershipOwned, 0},
        {"locked, in the editor", T(10), T(10), 16, 0, 0, kParkFlagLandscapeLocked, kScreenModeScenarioEditor, 0, 0},
    };
    for (const Case& c : allowed) {
        Reset();
        Surface(10, 10).data[3] = c.ownership;
        g_uParkFlags = c.parkFlags;
        g_bScreenMode = c.screenMode;
        EXPECT_NE(Run(kCommandSetLandHeight, c.x, c.y, kCommandFlagApply, c.height, c.slope), g_iMoneyFail) << c.name;
        EXPECT_EQ(Surface(10, 10).baseHeight, c.height) << c.name;
    }
}

TEST_F(LandCommandTest, LoweringUnderTrackStopsAtItsSupportLimit)
{
    // Ride type 1 lets supports span 31 steps of 16 units when its object
    // names no limit of its own.
    ASSERT_EQ(RideTypeTrackInfoOf(1).maxHeight, 31);
    std::vector<uint8_t> object(sizeof(RideObjectData), 0);
    const int slot = ObjectSlotBase(kObjectTypeRide) + 2;
    struct Case {
        const char* name;
        int clearance;
        uint8_t objectLimit; // 255: no object
        bool refused;
    };
    const Case cases[] = {
        {"the type's limit reached", 4 + 2 * 31, 255, false},
        {"the type's limit passed", 4 + 2 * 32, 255, true},
        {"an object naming none takes the type's", 4 + 2 * 32, 0, true},
        {"the object's own limit", 4 + 2 * 32, 40, false},
        {"the object's own limit passed", 4 + 2 * 41, 40, true},
    };
    for (const Case& c : cases) {
        Reset();
        RideRecord& ride = MakeTestRide(0);
        reinterpret_cast<RideObjectData*>(object.data())->heightLimit = c.objectLimit;
        const bool withObject = c.objectLimit != 255;
        g_apObjectData[slot] = withObject ? object.data() : nullptr;
        g_aObjectSlots[slot].length = withObject ? static_cast<uint32_t>(object.size()) : 0;
        ride.objectIndex = withObject ? 2 : 255;
        MapElement* track = Put(T(10), T(10), MapElementType::Track, c.clearance - 4, c.clearance, 0x0F);
        track->track.rideIndex = 0;
        g_uErrorMessageId = 0;
        const int32_t cost = Run(kCommandSetLandHeight, T(10), T(10), kCommandFlagApply, 4, 0);
        EXPECT_EQ(cost == g_iMoneyFail, c.refused) << c.name;
        if (c.refused) {
            EXPECT_EQ(g_uErrorMessageId, kTextLandSupportsTooTall) << c.name;
        }
    }
    g_apObjectData[slot] = nullptr;
    g_aObjectSlots[slot].length = 0;
}

TEST_F(LandCommandTest, SetHeightQueryPricesAndApplyChangesTheTile)
{
    MapElement& surface = Surface(10, 10);
    surface.data[0] = 0xA0; // edge style bits
    EXPECT_EQ(Run(kCommandSetLandHeight, T(10), T(10), 0, 18, 0x03), kLandSetHeightPrice);
    EXPECT_EQ(Surface(10, 10).baseHeight, 14);

    EXPECT_EQ(Run(kCommandSetLandHeight, T(10), T(10), kCommandFlagApply, 18, 0x03), kLandSetHeightPrice);
    EXPECT_EQ(Surface(10, 10).baseHeight, 18);
    EXPECT_EQ(Surface(10, 10).clearanceHeight, 18);
    EXPECT_EQ(Surface(10, 10).data[0], 0xA3);
    EXPECT_EQ(g_iParkCash, 1000000 - kLandSetHeightPrice);
    EXPECT_EQ(g_bExpenditureCategory, 3);

    g_uParkFlags = kParkFlagNoMoney;
    EXPECT_EQ(Run(kCommandSetLandHeight, T(10), T(10), kCommandFlagApply, 20, 0), 0);
    EXPECT_EQ(Surface(10, 10).baseHeight, 20);
}

TEST_F(LandCommandTest, LandRisingOutOfTheWaterLosesIt)
{
    SetWater(10, 10, 8);
    Run(kCommandSetLandHeight, T(10), T(10), kCommandFlagApply, 14, 0x01);
    EXPECT_EQ(SurfaceWaterLevel(Surface(10, 10)), 8); // 14 / 2 < 8
    Run(kCommandSetLandHeight, T(10), T(10), kCommandFlagApply, 16, 0);
    EXPECT_EQ(SurfaceWaterLevel(Surface(10, 10)), 0);
}

TEST_F(LandCommandTest, SetHeightStopsAtWhatStandsOnTheLand)
{
    PutPath(10, 10, 16);
    EXPECT_NE(Run(kCommandSetLandHeight, T(10), T(10), kCommandFlagApply, 16, 0), g_iMoneyFail); // up to the path
    EXPECT_EQ(Run(kCommandSetLandHeight, T(10), T(10), kCommandFlagApply, 18, 0), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 1179); // the footpath is in the way
    // With a corner raised its top reaches 18.
    EXPECT_EQ(Run(kCommandSetLandHeight, T(10), T(10), kCommandFlagApply, 16, 0x01), g_iMoneyFail);

    // Locked water keeps the land below its surface.
    Surface(11, 10).typeAndDirection |= kSurfaceWaterLocked;
    SetWater(11, 10, 8);
    EXPECT_NE(Run(kCommandSetLandHeight, T(11), T(10), 0, 14, 0), g_iMoneyFail);
    EXPECT_EQ(Run(kCommandSetLandHeight, T(11), T(10), 0, 14, 0x01), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 933);
}

TEST_F(LandCommandTest, SetHeightClearsBuriedSmallScenery)
{
    Put(T(10), T(10), MapElementType::SmallScenery, 14, 18);
    Put(T(10), T(10), MapElementType::SmallScenery, 30, 34); // well above
    EXPECT_NE(Run(kCommandSetLandHeight, T(10), T(10), 0, 16, 0), g_iMoneyFail);
    EXPECT_EQ(Run(T(10), T(10)).size(), 3u);
    EXPECT_NE(Run(kCommandSetLandHeight, T(10), T(10), kCommandFlagApply, 16, 0), g_iMoneyFail);
    const auto run = Run(T(10), T(10));
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run[1].baseHeight, 30);
}

// ---- Corner tables through commands 23 and 24 ---------------------------------------------------

TEST_F(LandCommandTest, CornerRaiseAndLower)
{
    struct Case {
        bool raise;
        int kind;
        uint8_t slope;
        int base;
        uint8_t slopeAfter;
        int baseAfter;
    };
    const Case cases[] = {
        {true, 0, 0x00, 14, 0x01, 14},  // raise corner +x +y of flat land
        {true, 0, 0x0E, 14, 0x00, 16},  // ... of the other three: flat one step up
        {true, 0, 0x01, 14, 0x1B, 14},  // ... again: steep
        {true, 1, 0x02, 14, 0x17, 14},
        {true, 2, 0x04, 14, 0x1E, 14},
        {true, 3, 0x09, 14, 0x1D, 14},
        {true, 3, 0x1D, 14, 0x1D, 16},  // the top of a steep slope lifts the whole slope
        {true, 4, 0x00, 14, 0x00, 16},  // whole tile
        {true, 4, 0x07, 14, 0x00, 16},
        {true, 4, 0x1B, 14, 0x01, 16},
        {false, 0, 0x00, 14, 0x0E, 12}, // lower corner +x +y of flat land
        {false, 0, 0x01, 14, 0x00, 14},
        {false, 1, 0x02, 14, 0x00, 14},
        {false, 2, 0x00, 14, 0x0B, 12},
        {false, 3, 0x08, 14, 0x00, 14},
        {false, 3, 0x17, 14, 0x17, 12},
        {false, 4, 0x00, 14, 0x00, 12},
        {false, 4, 0x0D, 14, 0x00, 14},
        {false, 4, 0x17, 14, 0x07, 14},
    };
    for (const Case& c : cases) {
        Shape(10, 10, c.base, c.slope);
        const int command = c.raise ? kCommandRaiseLand : kCommandLowerLand;
        EXPECT_NE(Run(command, T(10), T(10), kCommandFlagApply, T(10), T(10), c.kind), g_iMoneyFail)
            << c.raise << " " << c.kind << " " << int(c.slope);
        EXPECT_EQ(SurfaceSlope(Surface(10, 10)), c.slopeAfter) << c.raise << " " << c.kind << " " << int(c.slope);
        EXPECT_EQ(Surface(10, 10).baseHeight, c.baseAfter) << c.raise << " " << c.kind << " " << int(c.slope);
    }
}

TEST_F(LandCommandTest, CornerTablesLeaveUnusedSlopesAlone)
{
    for (int row = 0; row < 4; ++row) {
        for (int slope : {15, 16, 22, 24, 31}) {
            EXPECT_EQ(LandCornerRaiseTable[row][slope], slope);
            EXPECT_EQ(LandCornerLowerTable[row][slope], slope);
        }
    }
    EXPECT_EQ(LandCornerRaiseTable[4][31], kLandCornerMovesBase);
    EXPECT_EQ(LandCornerLowerTable[4][31], 0);
}

// ---- Areas ---------------------------------------------------------------------------------------

TEST_F(LandCommandTest, RaisingAnAreaRaisesOnlyItsLowestTiles)
{
    for (int ty = 10; ty <= 12; ++ty)
        for (int tx = 10; tx <= 12; ++tx)
            Shape(tx, ty, 18, 0);
    Shape(11, 11, 14, 0);
    Shape(12, 10, 14, 0x01);
    EXPECT_EQ(Run(kCommandRaiseLand, T(10), T(10), 0, T(12), T(12), 4), 2 * kLandSetHeightPrice);
    EXPECT_EQ(Run(kCommandRaiseLand, T(10), T(10), kCommandFlagApply, T(12), T(12), 4), 2 * kLandSetHeightPrice);
    EXPECT_EQ(g_iParkCash, 1000000 - 2 * kLandSetHeightPrice);
    EXPECT_EQ(Surface(11, 11).baseHeight, 16);
    EXPECT_EQ(Surface(12, 10).baseHeight, 16);
    EXPECT_EQ(SurfaceSlope(Surface(12, 10)), 0);
    EXPECT_EQ(Surface(10, 10).baseHeight, 18);
    EXPECT_EQ(g_CommandPosition.x, T(11) + 16);
    EXPECT_EQ(g_CommandPosition.z, 16 * 8 + 16);
}

TEST_F(LandCommandTest, LoweringAnAreaLowersOnlyItsHighestTiles)
{
    Shape(10, 10, 14, 0x1B); // top at 18
    Shape(11, 10, 16, 0);
    Shape(12, 10, 16, 0x01); // top at 18
    EXPECT_EQ(Run(kCommandLowerLand, T(10), T(10), kCommandFlagApply, T(12), T(10), 4), 2 * kLandSetHeightPrice);
    EXPECT_EQ(SurfaceSlope(Surface(10, 10)), 0x0B);
    EXPECT_EQ(Surface(10, 10).baseHeight, 14);
    EXPECT_EQ(SurfaceSlope(Surface(12, 10)), 0);
    EXPECT_EQ(Surface(12, 10).baseHeight, 16);
    EXPECT_EQ(Surface(11, 10).baseHeight, 16);
}

TEST_F(LandCommandTest, AreaCommandsFailAsAWhole)
{
    // One of the tiles that would move is not the park's.
    Surface(12, 12).data[3] = 0;
    EXPECT_EQ(Run(kCommandRaiseLand, T(10), T(10), kCommandFlagApply, T(12), T(12), 4), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandNotOwned);
    for (int ty = 10; ty <= 12; ++ty)
        for (int tx = 10; tx <= 12; ++tx)
            EXPECT_EQ(Surface(tx, ty).baseHeight, 14) << tx << ", " << ty;
    EXPECT_EQ(g_iParkCash, 1000000);

    // A tile that stays where it is must be the park's too.
    Surface(12, 12).data[3] = kOwnershipOwned;
    Shape(12, 12, 18, 0);
    Surface(12, 12).data[3] = 0;
    EXPECT_EQ(Run(kCommandRaiseLand, T(10), T(10), kCommandFlagApply, T(12), T(12), 4), g_iMoneyFail);
    EXPECT_EQ(Surface(10, 10).baseHeight, 14);
}

TEST_F(LandCommandTest, FreeAndEditorAreaCommandsBookNothing)
{
    EXPECT_EQ(Run(kCommandRaiseLand, T(10), T(10), kCommandFlagApply | kCommandFlagFree, T(11), T(11), 4), 0);
    EXPECT_EQ(Surface(11, 11).baseHeight, 16);
    g_bScreenMode = kScreenModeScenarioEditor;
    EXPECT_EQ(Run(kCommandRaiseLand, T(10), T(10), kCommandFlagApply, T(11), T(11), 4), 0);
    EXPECT_EQ(Surface(11, 11).baseHeight, 18);
    EXPECT_EQ(g_iParkCash, 1000000);
}

TEST_F(LandCommandTest, EdgeKindsMoveTheWholeTile)
{
    EXPECT_NE(Run(kCommandRaiseLand, T(10), T(10), kCommandFlagApply, T(10), T(10), 7), g_iMoneyFail);
    EXPECT_EQ(Surface(10, 10).baseHeight, 16);
    EXPECT_EQ(SurfaceSlope(Surface(10, 10)), 0);
}

// ---- The mountain tool ------------------------------------------------------------------------------

TEST_F(LandCommandTest, MountainRaisesTheCentreAndRampsTheFirstRing)
{
    EXPECT_EQ(Run(kCommandSmoothMountain, T(20), T(20), 0, T(20), T(20), 1), kLandSetHeightPrice);
    EXPECT_EQ(Surface(20, 20).baseHeight, 14);

    EXPECT_EQ(Run(kCommandSmoothMountain, T(20), T(20), kCommandFlagApply, T(20), T(20), 1), kLandSetHeightPrice);
    EXPECT_EQ(g_iParkCash, 1000000 - kLandSetHeightPrice);
    EXPECT_EQ(Surface(20, 20).baseHeight, 16);
    EXPECT_EQ(SurfaceSlope(Surface(20, 20)), 0);
    struct Ring {
        int dx, dy;
        uint8_t slope; // corners facing the centre raised
    };
    const Ring ring[] = {{-1, -1, 0x01}, {-1, 0, 0x03}, {-1, 1, 0x02}, {0, 1, 0x06},
                         {1, 1, 0x04},   {1, 0, 0x0C},  {1, -1, 0x08}, {0, -1, 0x09}};
    for (const Ring& r : ring) {
        EXPECT_EQ(Surface(20 + r.dx, 20 + r.dy).baseHeight, 14) << r.dx << ", " << r.dy;
        EXPECT_EQ(SurfaceSlope(Surface(20 + r.dx, 20 + r.dy)), r.slope) << r.dx << ", " << r.dy;
    }
    // One step is within the second ring's allowance.
    EXPECT_EQ(SurfaceSlope(Surface(22, 20)), 0);
    EXPECT_EQ(SurfaceSlope(Surface(18, 18)), 0);
}

TEST_F(LandCommandTest, MountainBuildsUpWithRepeatedUse)
{
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(Run(kCommandSmoothMountain, T(40), T(40), kCommandFlagApply, T(40), T(40), 1), g_iMoneyFail) << i;
    EXPECT_EQ(Surface(40, 40).baseHeight, 22);
    // Every corner facing the centre is within its ring's allowance.
    for (int d = 1; d <= 4; ++d) {
        const MapElement& west = Surface(40 - d, 40);
        const int top = west.baseHeight + SurfaceCornerRise(SurfaceSlope(west), 0);
        EXPECT_LE(22 - top, 4 * (d - 1)) << d;
    }
    EXPECT_EQ(Surface(30, 40).baseHeight, 14);
}

TEST_F(LandCommandTest, MountainOnASteepCentreRunsTwiceAndPaysForBoth)
{
    Shape(20, 20, 14, 0x1B);
    EXPECT_EQ(Run(kCommandSmoothMountain, T(20), T(20), 0, T(20), T(20), 1), 2 * kLandSetHeightPrice);
    EXPECT_EQ(Run(kCommandSmoothMountain, T(20), T(20), kCommandFlagApply, T(20), T(20), 1), 2 * kLandSetHeightPrice);
    EXPECT_EQ(Surface(20, 20).baseHeight, 18);
    EXPECT_EQ(SurfaceSlope(Surface(20, 20)), 0);
}

TEST_F(LandCommandTest, MountainFailsWhenTheCentreCannotMove)
{
    Surface(20, 20).data[3] = 0;
    EXPECT_EQ(Run(kCommandSmoothMountain, T(20), T(20), kCommandFlagApply, T(20), T(20), -1), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandNotOwned);
    EXPECT_EQ(SurfaceSlope(Surface(19, 19)), 0);
}

// ---- Styles --------------------------------------------------------------------------------------------

TEST_F(LandCommandTest, StylesArePricedPerChangedTile)
{
    Surface(11, 10).data[1] = 0x20; // already terrain style 1
    Surface(10, 10).data[2] = 0x35;
    EXPECT_EQ(Run(kCommandSetLandStyle, T(10), T(10), 0, T(11), T(10), 1, -1), TerrainStylePriceTable[1]);
    EXPECT_EQ(Run(kCommandSetLandStyle, T(10), T(10), 0, T(11), T(10), 0, 2),
              2 * kEdgeStylePrice + TerrainStylePriceTable[0]);

    EXPECT_EQ(Run(kCommandSetLandStyle, T(10), T(10), kCommandFlagApply, T(11), T(10), 9, 10),
              2 * TerrainStylePriceTable[9] + 2 * kEdgeStylePrice);
    EXPECT_EQ(SurfaceTerrainStyle(Surface(10, 10)), 9);
    EXPECT_EQ(SurfaceEdgeStyle(Surface(11, 10)), 10);
    EXPECT_EQ(g_bLandStyleChanged, 1);

    // Back to grass: freshly cut.
    Run(kCommandSetLandStyle, T(10), T(10), kCommandFlagApply, T(10), T(10), 0, -1);
    EXPECT_EQ(SurfaceTerrainStyle(Surface(10, 10)), 0);
    EXPECT_EQ(Surface(10, 10).data[2], kGrassLengthCut);
}

TEST_F(LandCommandTest, StylesFailAsAWholeOnUnownedLand)
{
    Surface(11, 11).data[3] = 0;
    EXPECT_EQ(Run(kCommandSetLandStyle, T(10), T(10), kCommandFlagApply, T(11), T(11), 3, -1), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandNotOwned);
    EXPECT_EQ(SurfaceTerrainStyle(Surface(10, 10)), 0);

    g_bGamePaused = 1;
    EXPECT_EQ(Run(kCommandSetLandStyle, T(10), T(10), kCommandFlagApply, T(10), T(10), 3, -1), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandGamePaused);
    g_bGamePaused = 0;
    EXPECT_EQ(Run(kCommandSetLandStyle, T(10), T(10), kCommandFlagApply, T(10), T(10), kTerrainStyleCount, -1),
              g_iMoneyFail);
    g_uParkFlags = kParkFlagLandscapeLocked;
    EXPECT_EQ(Run(kCommandSetLandStyle, T(10), T(10), kCommandFlagApply, T(10), T(10), 3, -1), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandForbidden);
}

// ---- Clearing scenery ---------------------------------------------------------------------------------

TEST_F(LandCommandTest, ClearingAnAreaWithNothingToRemoveFails)
{
    EXPECT_EQ(Run(kCommandClearScenery, T(10), T(10), kCommandFlagApply, T(12), T(12)), g_iMoneyFail);
}

TEST_F(LandCommandTest, ClearingEndsWhenARemovalLeavesItsElement)
{
    // A real removal never takes a preview, so each command refuses: the walk must still end.
    Put(T(10), T(10), MapElementType::SmallScenery, 14, 18, 0x0F | kMapElementFlagPreview);
    Put(T(10), T(10), MapElementType::Wall, 14, 18, kMapElementFlagPreview);
    Put(T(10), T(10), MapElementType::LargeScenery, 14, 18, 0x0F | kMapElementFlagPreview);
    EXPECT_EQ(Run(kCommandClearScenery, T(10), T(10), kCommandFlagApply, T(10), T(10)), g_iMoneyFail);
    EXPECT_EQ(Run(T(10), T(10)).size(), 4u);
}

// ---- Tool operations ------------------------------------------------------------------------------------

TEST_F(LandCommandTest, LandToolsWorkOnTheSelection)
{
    g_ToolSelection = {T(10), T(11), T(10), T(10), 4};
    int32_t raise = 0;
    int32_t lower = 0;
    LandToolQueryCosts(&raise, &lower);
    EXPECT_EQ(raise, 2 * kLandSetHeightPrice);
    EXPECT_EQ(lower, 2 * kLandSetHeightPrice);
    EXPECT_EQ(Surface(10, 10).baseHeight, 14);

    int32_t result = 0;
    EXPECT_EQ(LandToolApply(true, &result, true), 2 * kLandSetHeightPrice);
    EXPECT_EQ(result, 2 * kLandSetHeightPrice);
    EXPECT_EQ(Surface(11, 10).baseHeight, 16);
    EXPECT_EQ(g_bLandToolSilent, 0);
    EXPECT_EQ(g_uErrorTitleId, kTextLandRaiseTitle);

    g_ToolSelection = {T(10), T(10), T(10), T(10), 0};
    LandToolApply(false, &result, false);
    EXPECT_EQ(SurfaceSlope(Surface(10, 10)), 0x0E);
    EXPECT_EQ(g_uErrorTitleId, kTextLandLowerTitle);

    g_uLandToolMode = 0; // the mountain tool
    g_ToolSelection = {T(30), T(30), T(30), T(30), 4};
    LandToolApply(true, &result, false);
    EXPECT_EQ(Surface(30, 30).baseHeight, 16);
    EXPECT_EQ(SurfaceSlope(Surface(29, 30)), 0x03);
}

TEST_F(LandCommandTest, StyleToolReportsWhetherAnythingChanges)
{
    g_ToolSelection = {T(10), T(10), T(10), T(10), 4};
    uint8_t changed = 9;
    EXPECT_EQ(LandStyleToolApply(0, -1, true, &changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(LandStyleToolApply(2, -1, true, &changed), TerrainStylePriceTable[2]);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(SurfaceTerrainStyle(Surface(10, 10)), 0);
    EXPECT_EQ(LandStyleToolApply(2, -1, false, &changed), TerrainStylePriceTable[2]);
    EXPECT_EQ(SurfaceTerrainStyle(Surface(10, 10)), 2);
    g_bScreenMode = kScreenModeScenarioEditor;
    EXPECT_EQ(LandStyleToolApply(3, -1, false, &changed), 0);
}

TEST_F(LandCommandTest, ClearSceneryToolNeedsASelectionAndMarksItsPreview)
{
    int32_t result = 0;
    g_PaintHighlight.count = 5;
    EXPECT_EQ(ClearSceneryTool(true, &result), g_iMoneyFail);
    EXPECT_EQ(g_PaintHighlight.count, 0);
    EXPECT_EQ(g_PaintHighlight.mode, kPreviewClearScenery);
    EXPECT_EQ(g_uErrorTitleId, kTextClearSceneryTitle);
    ClearSceneryTool(false, &result);
    EXPECT_EQ(g_PaintHighlight.mode, 0);
}

TEST_F(LandCommandTest, ToolHeightIsTheWaterOrTheLand)
{
    Shape(10, 10, 14, 0x1B);
    int32_t low = 0;
    int32_t high = 0;
    EXPECT_EQ(LandToolHeightAt(T(10), T(10), &low, &high, false), &Surface(10, 10));
    EXPECT_EQ(low, 112);
    EXPECT_EQ(high, 144);
    SetWater(10, 10, 9);
    LandToolHeightAt(T(10), T(10), &low, &high, false);
    EXPECT_EQ(low, 144);
    EXPECT_EQ(high, 144);
    LandToolHeightAt(T(10), T(10), &low, &high, true);
    EXPECT_EQ(low, 112);
}

TEST_F(LandCommandTest, TerraformIconsNameEachStyle)
{
    ImageSet terrain[kTerrainStyleCount];
    ImageSet edges[kEdgeStyleIconCount];
    TerraformStyleImagesInit({terrain, edges});
    EXPECT_EQ(terrain[0].aImageIds[0], 5614u);
    EXPECT_EQ(terrain[13].aImageIds[0], 5627u);
    EXPECT_EQ(edges[3].aImageIds[0], 5631u);
    EXPECT_EQ(edges[0].frameCount, 1);
    EXPECT_EQ(edges[0].imagesPerFrame, 1);
}

} // namespace
