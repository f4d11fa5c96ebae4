// Land height at a point, ownership and the rights commands, and the surface
// updates of the tick.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/world/land.h"
#include "tests/core/world_fixture.h"

namespace {

// The world of this fixture starts with unowned tiles, so a test that needs owned land sets byte 3
// of the surface itself.
class LandTest : public WorldTest {};


// ---- Height --------------------------------------------------------------------------------

TEST_F(LandTest, HeightFollowsTheSlopeAcrossTheTile)
{
    struct Case {
        uint8_t slope;
        int X, Y;   // point within the tile
        int above;  // expected height above the base, z units
    };
    // The low four slope bits name the raised corners: 1 is +x +y, 2 is +x -y, 4 is -x -y and 8 is
    // -x +y, so 0x03 raises the +x side. Bit 0x10 marks a steep slope that climbs two steps.
    // Opposite slopes are not mirror images: 0x03 runs from 1 to 16, while 0x0C runs from 0 to 15.
    const Case cases[] = {
        {0x00, 17, 9, 0},
        {0x01, 31, 31, 15}, {0x01, 0, 0, 0}, {0x01, 31, 0, 0},     // corner +x +y
        {0x02, 31, 0, 15}, {0x02, 0, 31, 0},                       // corner +x -y
        {0x03, 31, 5, 16}, {0x03, 0, 5, 1},                        // +x side
        {0x04, 0, 0, 15}, {0x04, 31, 31, 0},                       // corner -x -y
        {0x05, 0, 0, 0}, {0x05, 31, 31, 15},                       // +x +y and -x -y
        {0x06, 9, 0, 15}, {0x06, 9, 31, 0},                        // -y side
        {0x07, 31, 0, 16}, {0x07, 0, 31, 1},                       // all but -x +y
        {0x08, 0, 31, 15}, {0x08, 31, 0, 0},                       // corner -x +y
        {0x09, 5, 31, 16}, {0x09, 5, 0, 1},                        // +y side
        {0x0A, 31, 0, 15}, {0x0A, 0, 31, 0},                       // +x -y and -x +y
        {0x0B, 31, 31, 16}, {0x0B, 0, 0, 1},                       // all but -x -y
        {0x0C, 0, 9, 15}, {0x0C, 31, 9, 0},                        // -x side
        {0x0D, 0, 31, 16}, {0x0D, 31, 0, 1},                       // all but +x -y
        {0x0E, 0, 0, 16}, {0x0E, 31, 31, 1},                       // all but +x +y
        {0x17, 31, 0, 32}, {0x17, 0, 31, 1},                       // steep, top +x -y
        {0x1B, 31, 31, 32}, {0x1B, 0, 0, 1},                       // steep, top +x +y
        {0x1D, 0, 31, 32}, {0x1D, 31, 0, 1},                       // steep, top -x +y
        {0x1E, 0, 0, 32}, {0x1E, 31, 31, 1},                       // steep, top -x -y
        {0x1F, 31, 31, 0},                                         // not a slope
    };
    for (const Case& c : cases) {
        Shape(10, 10, 14, c.slope);
        // The call returns the surface and leaves the heights in globals, in z units. Base 14
        // gives 14 * 8 = 112, and slope 0x17 at its top corner gives 112 + 32 = 144.
        const MapElement* surface = LandHeightAt(T(10) + c.X, T(10) + c.Y);
        ASSERT_EQ(surface, &Surface(10, 10));
        EXPECT_EQ(g_iLandHeight, 112 + c.above) << "slope " << int(c.slope) << " at " << c.X << ", " << c.Y;
        EXPECT_EQ(g_iLandBase, 112);
    }
}

TEST_F(LandTest, HeightReportsWaterAndNothingOffTheGrid)
{
    // A water level counts 16 z units, so 9 * 16 = 144.
    SetWater(10, 10, 9);
    LandHeightAt(T(10) + 4, T(10) + 4);
    EXPECT_EQ(g_iWaterHeight, 144);
    // The grid is 256 tiles of 32 units, so 8192 is the first x beyond it. Besides returning null,
    // the call must clear the three globals, or the 144 left by the call before would pass for
    // water here.
    EXPECT_EQ(LandHeightAt(8192, 40), nullptr);
    EXPECT_EQ(g_iLandHeight, 0);
    EXPECT_EQ(g_iWaterHeight, 0);
    EXPECT_EQ(g_iLandBase, 0);
    EXPECT_EQ(LandHeightAt(-1, 40), nullptr);
}

// ---- Ownership tests -----------------------------------------------------------------------

TEST_F(LandTest, BuildingNeedsTheLandOrRightsClearOfIt)
{
    struct Case {
        uint8_t ownership;
        int height; // z / 8; the land's base is 14
        bool allowed;
    };
    // With the land at 14, rights allow building at 13, below it, and at 17, three steps above it,
    // but not at 14, 15 or 16. Being for sale gives no permission, even at 20.
    const Case cases[] = {
        {kOwnershipOwned, 14, true},   {kOwnershipRights, 13, true}, {kOwnershipRights, 14, false},
        {kOwnershipRights, 15, false}, {kOwnershipRights, 16, false}, {kOwnershipRights, 17, true},
        {kOwnershipForSale, 20, false}, {0, 13, false},
    };
    for (const Case& c : cases) {
        Surface(10, 10).data[3] = c.ownership;
        // Cleared before each call, because an allowed one must leave no message and that of an
        // earlier refusal would otherwise still be there.
        g_uErrorMessageId = kTextIdNone;
        EXPECT_EQ(LandCanBuildAt(T(10), T(10), c.height * 8), c.allowed) << int(c.ownership) << " " << c.height;
        EXPECT_EQ(g_uErrorMessageId, c.allowed ? kTextIdNone : kTextLandNotOwned);
    }
    EXPECT_FALSE(LandIsOwned(T(11), T(10)));
    EXPECT_EQ(g_uErrorMessageId, kTextLandNotOwned);
    // An x of 9000 lies past the grid's 8192 units, so there is no surface to ask and the answer
    // is no.
    EXPECT_FALSE(LandCanBuildAt(9000, 0, 0));
}

TEST_F(LandTest, UnownedNeighboursOfOwnedLandGetTheirEdgeBits)
{
    // A neighbour gets the bit for the side on which the owned tile lies: (9, 10) has it in the +x
    // direction and gets the +x bit. Tile (12, 12) shares no side with it and gets nothing.
    Surface(10, 10).data[3] = kOwnershipOwned;
    Surface(10, 10).data[3] |= kOwnershipEdgePlusX; // stale: an owned tile has no edges
    for (auto [tx, ty] : {std::pair{10, 10}, {9, 10}, {11, 10}, {10, 9}, {10, 11}, {12, 12}})
        LandUpdateOwnershipEdges(T(tx), T(ty));
    EXPECT_EQ(Surface(10, 10).data[3], kOwnershipOwned);
    EXPECT_EQ(Surface(9, 10).data[3], kOwnershipEdgePlusX);
    EXPECT_EQ(Surface(11, 10).data[3], kOwnershipEdgeMinusX);
    EXPECT_EQ(Surface(10, 9).data[3], kOwnershipEdgePlusY);
    EXPECT_EQ(Surface(10, 11).data[3], kOwnershipEdgeMinusY);
    EXPECT_EQ(Surface(12, 12).data[3], 0);

    // A park entrance piece never gets a fence.
    MapElement* entrance = Put(T(9), T(10), MapElementType::Entrance, 14, 18);
    entrance->data[0] = 2;
    // Tile (9, 10) still carries its +x bit from the loop above, so the update has to take it
    // away, not merely leave it unset.
    LandUpdateOwnershipEdges(T(9), T(10));
    EXPECT_EQ(Surface(9, 10).data[3], 0);
    // The surface comes first in the tile, so the entrance is the element after it. As a preview
    // it does not count, and the fence comes back.
    entrance = MapGetFirstElement(T(9), T(10)) + 1;
    entrance->SetPreview(true);
    LandUpdateOwnershipEdges(T(9), T(10));
    EXPECT_EQ(Surface(9, 10).data[3], kOwnershipEdgePlusX);
}

TEST_F(LandTest, NoFenceFacesLandPastTheMapEdge)
{
    // Owned land left past the edge after the map shrank.
    Surface(150, 40).data[3] = kOwnershipOwned;
    // This tile is the +y neighbour of (149, 150), so the edge is tested along y here and along x
    // by the tile before. Tile 149 is the last on the map.
    Surface(149, 151).data[3] = kOwnershipOwned;
    LandUpdateOwnershipEdges(T(149), T(40));
    LandUpdateOwnershipEdges(T(149), T(150));
    EXPECT_EQ(Surface(149, 40).data[3], 0);
    EXPECT_EQ(Surface(149, 150).data[3], 0);
    // The edge ring itself is on the map.
    Surface(149, 41).data[3] = kOwnershipOwned;
    LandUpdateOwnershipEdges(T(148), T(41));
    EXPECT_EQ(Surface(148, 41).data[3], kOwnershipEdgePlusX);
}

// ---- Command 35 ----------------------------------------------------------------------------

TEST_F(LandTest, LandRightsTypesWithTheirCostsAndRefusals)
{
    struct Case {
        const char* name;
        int32_t type;
        // For types 6 and 9 this is the new ownership. It ends up in the upper four bits of byte
        // 3: 0xC gives 0xC0, and 2 gives the owned flag.
        int32_t value;
        uint8_t before;
        uint8_t screenMode;
        // The price, 0 when nothing is charged, or g_iMoneyFail for a refusal.
        int32_t result;
        uint16_t error;
        uint8_t after;
    };
    const int32_t fail = g_iMoneyFail;
    // Land costs 300 and rights 150, but asking for what the tile already has, or buying in the
    // editor, costs nothing. Buying adds its bit and keeps the for-sale one, whereas types 6 and 9
    // replace the old ownership. Those charge for the change itself: setting 0xC0 on an unowned
    // tile costs 300 too.
    const Case cases[] = {
        {"buy land for sale", 0, 0, kOwnershipForSale, kScreenModePark, 300, kTextIdNone,
         kOwnershipForSale | kOwnershipOwned},
        {"buy land already owned", 0, 0, kOwnershipOwned, kScreenModePark, 0, kTextIdNone, kOwnershipOwned},
        {"buy land not for sale", 0, 0, kOwnershipRightsForSale, kScreenModePark, fail, kTextLandNotForSale,
         kOwnershipRightsForSale},
        {"buy land in the editor", 0, 0, 0, kScreenModeScenarioEditor, 0, kTextIdNone, kOwnershipOwned},
        {"buy rights for sale", 2, 0, kOwnershipRightsForSale, kScreenModePark, 150, kTextIdNone,
         kOwnershipRightsForSale | kOwnershipRights},
        {"buy rights on owned land", 2, 0, kOwnershipOwned, kScreenModePark, 0, kTextIdNone, kOwnershipOwned},
        {"buy rights not for sale", 2, 0, kOwnershipForSale, kScreenModePark, fail, kTextLandRightsNotForSale,
         kOwnershipForSale},
        {"clear rights", 3, 0, kOwnershipRights | kOwnershipForSale, kScreenModePark, 0, kTextIdNone,
         kOwnershipForSale},
        {"land for sale", 4, 0, 0, kScreenModePark, 0, kTextIdNone, kOwnershipForSale},
        {"rights for sale", 5, 0, 0, kScreenModePark, 0, kTextIdNone, kOwnershipRightsForSale},
        {"set ownership", 6, 2, kOwnershipForSale, kScreenModePark, 300, kTextIdNone, kOwnershipOwned},
        {"set ownership to what it is", 6, 2, kOwnershipOwned, kScreenModePark, 0, kTextIdNone, kOwnershipOwned},
        {"set ownership, high type", 9, 0xC, 0, kScreenModePark, 300, kTextIdNone, 0xC0},
    };
    for (const Case& c : cases) {
        Reset();
        g_bScreenMode = c.screenMode;
        Surface(10, 10).data[3] = c.before;
        const ParkMoney cash = g_iParkCash;
        EXPECT_EQ(Run(kCommandLandRights, T(10), T(10), kCommandFlagApply, c.type, c.value), c.result) << c.name;
        if (c.result == g_iMoneyFail) {
            EXPECT_EQ(g_uErrorMessageId, c.error) << c.name;
        }
        EXPECT_EQ(Surface(10, 10).data[3], c.after) << c.name;
        // A refusal returns g_iMoneyFail, which is not a price, so the cash must then be
        // unchanged.
        EXPECT_EQ(g_iParkCash, cash - (c.result == fail ? 0 : c.result)) << c.name;
        // Category and position are expected from refused commands as well, so they must be set
        // before a refusal returns. The position is the middle of the tile, 16 units in.
        EXPECT_EQ(g_bExpenditureCategory, 2) << c.name;
        EXPECT_EQ(g_CommandPosition.x, T(10) + 16) << c.name;
    }
}

TEST_F(LandTest, LandRightsQueryChangesNothing)
{
    Surface(10, 10).data[3] = kOwnershipForSale;
    // Without the apply flag the command quotes 300 for both ways of getting the land, and neither
    // the ownership nor the starting cash of 1000000 moves.
    EXPECT_EQ(Run(kCommandLandRights, T(10), T(10), 0, 0), 300);
    EXPECT_EQ(Run(kCommandLandRights, T(10), T(10), 0, 6, 2), 300);
    EXPECT_EQ(Surface(10, 10).data[3], kOwnershipForSale);
    EXPECT_EQ(g_iParkCash, 1000000);
}

TEST_F(LandTest, BuyingLandFencesItsNeighbours)
{
    Surface(10, 10).data[3] = kOwnershipForSale;
    Run(kCommandLandRights, T(10), T(10), kCommandFlagApply, 0);
    // The command refreshes the neighbours as well as the tile bought: the one at x 9 has the
    // owned land on its +x side, the one at y 11 on its -y side.
    EXPECT_EQ(Surface(9, 10).data[3], kOwnershipEdgePlusX);
    EXPECT_EQ(Surface(10, 11).data[3], kOwnershipEdgeMinusY);
}

TEST_F(LandTest, LandRightsRefusedWhilePausedOutsideTheEditor)
{
    Surface(10, 10).data[3] = kOwnershipForSale;
    g_bGamePaused = 1;
    EXPECT_EQ(Run(kCommandLandRights, T(10), T(10), kCommandFlagApply, 0), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandGamePaused);
    // The game stays paused; only the screen mode changes. In the editor the pause is no obstacle,
    // and the land that is priced at 300 in the park is free.
    g_bScreenMode = kScreenModeScenarioEditor;
    EXPECT_EQ(Run(kCommandLandRights, T(10), T(10), kCommandFlagApply, 0), 0);
    EXPECT_TRUE(SurfaceIsOwned(Surface(10, 10)));
}

TEST_F(LandTest, OwnershipSettingKeepsOffTheOuterRingsAndEntrances)
{
    // The map is 150 tiles wide, so the two outer rings are tiles 0 and 1 on one side and 148 and
    // 149 on the other. Tile (2, 147), tried after the loop, lies at the inner limit on both axes.
    for (int tile : {0, 1, 148, 149}) {
        EXPECT_EQ(Run(kCommandLandRights, T(tile), T(20), kCommandFlagApply, 6, 2), g_iMoneyFail) << tile;
        EXPECT_EQ(g_uErrorMessageId, kTextLandTooCloseToEdge) << tile;
    }
    EXPECT_EQ(Run(kCommandLandRights, T(2), T(147), kCommandFlagApply, 6, 2), 300);

    Put(T(20), T(20), MapElementType::Entrance, 14, 18);
    // A tile with an entrance is passed over instead of refused: the command returns 0 and leaves
    // the ownership as it was.
    EXPECT_EQ(Run(kCommandLandRights, T(20), T(20), kCommandFlagApply, 6, 2), 0);
    EXPECT_EQ(Surface(20, 20).data[3], 0);
}

TEST_F(LandTest, OwningATileUnsetsItsGuestSpawnPoints)
{
    // Spawn points are kept in map units. Tile 10 covers x 320 to 351, so the point at 336 lies in
    // the tile to be owned and the one at 368 in its neighbour, which must keep its point.
    g_ParkState.tail.guestSpawnPoints[0] = {static_cast<int16_t>(T(10) + 16), static_cast<int16_t>(T(10) + 8), 7, 0};
    g_ParkState.tail.guestSpawnPoints[1] = {static_cast<int16_t>(T(11) + 16), static_cast<int16_t>(T(10) + 8), 7, 0};
    Run(kCommandLandRights, T(10), T(10), kCommandFlagApply, 6, 2);
    // Unset whole: nothing of the point it was stays behind.
    const GuestSpawnPoint& unset = g_ParkState.tail.guestSpawnPoints[0];
    EXPECT_EQ(unset.x, -1);
    EXPECT_EQ(unset.y, -1);
    EXPECT_EQ(unset.z, 0);
    EXPECT_EQ(unset.direction, 0);
    EXPECT_EQ(g_ParkState.tail.guestSpawnPoints[1].x, T(11) + 16);
    // Only bit 0, which records a change of ownership, is looked at here.
    EXPECT_EQ(g_bOwnershipChanged & 1, 1);
}

// ---- Command 56 ----------------------------------------------------------------------------

TEST_F(LandTest, AreaOwnershipAppliesOnlyInTheApplyPassAndCostsNothing)
{
    EXPECT_EQ(Run(kCommandLandRightsArea, T(10), T(10), 0, T(12), T(11), 2), 0);
    EXPECT_FALSE(SurfaceIsOwned(Surface(10, 10)));

    // Both corners belong to the area: x 10 to 12 and y 10 to 11, six tiles. Tile (13, 10) is just
    // outside.
    EXPECT_EQ(Run(kCommandLandRightsArea, T(10), T(10), kCommandFlagApply, T(12), T(11), 2), 0);
    for (int ty = 10; ty <= 11; ++ty)
        for (int tx = 10; tx <= 12; ++tx)
            EXPECT_TRUE(SurfaceIsOwned(Surface(tx, ty))) << tx << ", " << ty;
    EXPECT_FALSE(SurfaceIsOwned(Surface(13, 10)));
    EXPECT_EQ(g_iParkCash, 1000000);
    EXPECT_EQ(g_bOwnershipChanged, 1);

    // Nothing changed this time.
    Run(kCommandLandRightsArea, T(10), T(10), kCommandFlagApply, T(12), T(11), 2);
    // The command rewrites the flag when it is applied, so it drops from 1 to 0 once the tiles
    // already have the ownership asked for.
    EXPECT_EQ(g_bOwnershipChanged, 0);
}

TEST_F(LandTest, AreaOwnershipStaysOnTheMap)
{
    // With the near corner at x 0, in the outer ring, even an interior tile such as (5, 10) stays
    // unowned, yet the command returns 0 and not a failure.
    EXPECT_EQ(Run(kCommandLandRightsArea, 0, T(10), kCommandFlagApply, T(12), T(11), 2), 0);
    EXPECT_FALSE(SurfaceIsOwned(Surface(5, 10)));
    // A far corner beyond the map is held to it (the walk ends).
    EXPECT_EQ(Run(kCommandLandRightsArea, T(140), T(140), kCommandFlagApply, 0x7FFFFF00, 0x7FFFFF00, 2), 0);
    // Tile 147 is the last that may be owned, so the area ends there although the corner asked for
    // lies far beyond.
    EXPECT_TRUE(SurfaceIsOwned(Surface(147, 147)));
    EXPECT_FALSE(SurfaceIsOwned(Surface(148, 147)));
}

TEST_F(LandTest, InteriorLandRightsOwnEverythingButTheOuterRings)
{
    MapSetInteriorLandRights();
    EXPECT_TRUE(SurfaceIsOwned(Surface(2, 2)));
    EXPECT_TRUE(SurfaceIsOwned(Surface(147, 147)));
    EXPECT_FALSE(SurfaceIsOwned(Surface(1, 2)));
    EXPECT_FALSE(SurfaceIsOwned(Surface(148, 100)));
    // Tile (1, 50) stays unowned but borders the owned tile (2, 50), so it gets a fence bit: the
    // call updates the edges too, not just the ownership.
    EXPECT_EQ(Surface(1, 50).data[3], kOwnershipEdgePlusX);
}

// ---- Buying for the facade -----------------------------------------------------------------

TEST_F(LandTest, BuyRightsFillsTheResultRecord)
{
    Surface(10, 10).data[3] = kOwnershipForSale;
    LandBuyResult result = {};
    // True buys the land and false the construction rights. The record takes the price and the
    // position: x is the tile's middle and z the land height, 14 * 8 = 112.
    LandBuyRights(true, T(10), T(10), &result);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.result, 300);
    EXPECT_EQ(result.x, T(10) + 16);
    EXPECT_EQ(result.z, 112);

    // Tile (11, 10) has no rights for sale. The record tells only that the purchase failed; the
    // reason is in the global message id.
    LandBuyRights(false, T(11), T(10), &result);
    EXPECT_EQ(result.status, kLandBuyFailed);
    EXPECT_EQ(result.result, g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandRightsNotForSale);
}

// ---- Surface updates -------------------------------------------------------------------------

uint16_t CursorOf(int tileX, int tileY)
{
    // Builds the cursor that stands for a tile, the reverse of SurfaceUpdateTileOf, for
    // coordinates 0 to 255. The top bit of x goes to bit 0 and the top bit of y to bit 1, then the
    // next lower pair follows. For (64, 64) bit 6 of both is set, which is i = 1, so the cursor is
    // 4 + 8 = 12.
    uint16_t cursor = 0;
    for (int i = 0; i < 8; ++i) {
        cursor |= static_cast<uint16_t>(((tileX >> (7 - i)) & 1) << (2 * i));
        cursor |= static_cast<uint16_t>(((tileY >> (7 - i)) & 1) << (2 * i + 1));
    }
    return cursor;
}

TEST_F(LandTest, SurfaceUpdateVisitsTilesFarApart)
{
    struct Case {
        uint16_t cursor;
        int x, y;
    };
    // Bit 0 of the cursor moves x by half the grid, while bit 15 moves y by a single tile, so
    // consecutive cursor values land far apart.
    const Case cases[] = {{0, 0, 0}, {1, 128, 0}, {2, 0, 128}, {3, 128, 128}, {4, 64, 0}, {0x8000, 0, 1},
                          {0xFFFF, 255, 255}};
    for (const Case& c : cases) {
        int x = -1;
        int y = -1;
        SurfaceUpdateTileOf(c.cursor, &x, &y);
        EXPECT_EQ(x, c.x) << c.cursor;
        EXPECT_EQ(y, c.y) << c.cursor;
    }
    bool seen[256][256] = {};
    // The counter is 32 bits wide because a 16-bit one would wrap to 0 and never reach 65536. That
    // many cursors without a repeat fill the 256 by 256 grid, so a full round visits each tile
    // exactly once.
    for (uint32_t c = 0; c < 65536; ++c) {
        int x = 0;
        int y = 0;
        SurfaceUpdateTileOf(static_cast<uint16_t>(c), &x, &y);
        ASSERT_EQ(CursorOf(x, y), c); // the bits alternate x and y, highest first
        ASSERT_FALSE(seen[x][y]) << c;
        seen[x][y] = true;
    }
}

TEST_F(LandTest, SurfaceUpdateRunsOutsideTheEditorsOnly)
{
    g_uSurfaceUpdateCursor = 10;
    SurfaceUpdateTick();
    // A tick moves the cursor on by a fixed number of tiles. In the scenario editor it must stand
    // still, so that updating later goes on from the same tile.
    EXPECT_EQ(g_uSurfaceUpdateCursor, 10 + kSurfaceUpdateTilesPerTick);
    g_bScreenMode = kScreenModeScenarioEditor;
    SurfaceUpdateTick();
    EXPECT_EQ(g_uSurfaceUpdateCursor, 10 + kSurfaceUpdateTilesPerTick);
}

// An odd run: elements below its surface and a second surface above it (a
// damaged store's). The grass of the run's first surface grows wherever that
// surface lies, the second one's stays, and the scenery on both sides of the
// surfaces ages.
TEST_F(LandTest, SurfaceUpdateGrowsTheFirstSurfaceAndVisitsTheWholeRun)
{
    MapElement& surface = Surface(64, 64);
    // The surface is written before the other elements are added. Those put at 4 and 6 go below it
    // in the run, so the reference need not name the surface afterwards.
    surface.data[2] = 0x02;
    surface.data[3] = kOwnershipOwned;
    ASSERT_NE(Put(T(64), T(64), MapElementType::SmallScenery, 4, 6), nullptr);
    ASSERT_NE(PutPath(64, 64, 6), nullptr);
    ASSERT_NE(Put(T(64), T(64), MapElementType::Surface, 20, 20), nullptr);
    ASSERT_NE(Put(T(64), T(64), MapElementType::SmallScenery, 30, 32), nullptr);
    // The tick begins at the cursor's tile, so (64, 64) is sure to be among those it handles.
    g_uSurfaceUpdateCursor = CursorOf(64, 64);
    SurfaceUpdateTick();
    std::vector<std::pair<int, int>> seen; // type, the byte the update changes
    MapTileForEach(T(64), T(64), [&](const MapElement& e) {
        const int type = static_cast<int>(e.GetType());
        // Grass is in byte 2 of a surface and the age of scenery in byte 1. Byte 1 of the path is
        // read as well, to show that it does not change.
        seen.push_back({type, e.GetType() == MapElementType::Surface ? e.data[2] : e.data[1]});
    });
    const int scenery = static_cast<int>(MapElementType::SmallScenery);
    const int path = static_cast<int>(MapElementType::Footpath);
    const int land = static_cast<int>(MapElementType::Surface);
    // From the bottom up, the scenery has aged to 1, the path is unchanged, the first surface went
    // from 0x02 to 0x12, the second is still 0 and the upper scenery has aged too. The path at 6
    // lies under the surface at 14, so it does not cover the grass.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{scenery, 1}, {path, 0}, {land, 0x12}, {land, 0}, {scenery, 1}}));
}

TEST_F(LandTest, GrassGrowsOnOwnedOpenLandOnly)
{
    struct Case {
        const char* name;
        // Bits 0 to 2 hold the length, bit 3 marks the wait before growth, and bits 4 to 7 are a
        // count that rises by 0x10 with an update.
        uint8_t grass;
        uint8_t ownership;
        int water;
        int pathBase;      // 0 none
        bool wall;
        uint8_t terrain;   // byte 5 bits 5-7
        uint8_t expected;
        // Leaves out bits with no fixed outcome: 0x8F skips bits 4 to 6 after the wrap into a
        // wait.
        uint8_t mask;      // bits of the result that are checked
    };
    // When the count overflows with bit 3 clear, 0xF2 keeps length 2 and sets bit 3. With bit 3
    // set, 0xFA clears it and grows to 3, while 0xFE stays at length 6. Unowned, covered or
    // flooded grass drops to length 1 with its count cleared; grass already at length 1 keeps its
    // count, as 0x31 shows.
    const Case cases[] = {
        {"counts up", 0x02, kOwnershipOwned, 0, 0, false, 0, 0x12, 0xFF},
        {"wraps into a wait", 0xF2, kOwnershipOwned, 0, 0, false, 0, 0x0A, 0x8F},
        {"wraps into growth", 0xFA, kOwnershipOwned, 0, 0, false, 0, 0x03, 0xFF},
        {"stops at 6", 0xFE, kOwnershipOwned, 0, 0, false, 0, 0x06, 0xFF},
        {"unowned", 0x05, 0, 0, 0, false, 0, 0x01, 0xFF},
        {"unowned, already cut", 0x31, 0, 0, 0, false, 0, 0x31, 0xFF},
        {"under a path", 0x04, kOwnershipOwned, 0, 14, false, 0, 0x01, 0xFF},
        {"path high above", 0x04, kOwnershipOwned, 0, 20, false, 0, 0x14, 0xFF},
        {"a wall does not cover", 0x04, kOwnershipOwned, 0, 0, true, 0, 0x14, 0xFF},
        {"under water", 0x25, kOwnershipOwned, 8, 0, false, 0, 0x01, 0xFF},
        {"not grass", 0x04, kOwnershipOwned, 0, 0, false, 0x20, 0x04, 0xFF},
    };
    for (const Case& c : cases) {
        Reset();
        MapElement& surface = Surface(64, 64);
        surface.data[2] = c.grass;
        surface.data[3] = c.ownership;
        // Byte 1 of the surface holds the terrain in bits 5 to 7 and the water level below them.
        // Level 8 is 128 z units, above the land at 112; level 0 is dry.
        surface.data[1] = static_cast<uint8_t>(c.terrain | c.water);
        // A path at 14 lies on the grass and covers it. One at 20, six steps higher, leaves it
        // open, so 0x04 counts on to 0x14.
        if (c.pathBase != 0)
            PutPath(64, 64, c.pathBase);
        if (c.wall)
            Put(T(64), T(64), MapElementType::Wall, 14, 18);
        g_uSurfaceUpdateCursor = CursorOf(64, 64);
        SurfaceUpdateTick();
        // The surface is looked up again, since a path or wall added above may have moved the
        // elements of the tile.
        EXPECT_EQ(Surface(64, 64).data[2] & c.mask, c.expected & c.mask) << c.name;
    }
}

} // namespace
