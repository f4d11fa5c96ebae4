// The scenery tools: ghosts and their removal, the random direction, height
// search, signs, scatter, and the removal and repair tools' records.
#include <gtest/gtest.h>

#include <cstring>

#include "core/base/random.h"
#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/world/banner.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/scenery_tools.h"
#include "tests/core/scenery_fixture.h"

namespace {

// Calls the placing tool with and without its apply flag and compares the result with the map, the
// tool's global record and the values it hands back. Without the flag the tool leaves a ghost on
// the tile; with it, a real element is built and paid for. SceneryActionTest extends this fixture
// for the removal and repair tools, where a start call registers a status record, a pick chooses
// the target and fills in the record, and an apply acts on it. Each of those steps relies on the
// one before.
class SceneryToolTest : public SceneryTest {
protected:
    void SetUp() override
    {
        SceneryTest::SetUp();
        InstallSmall(1, kSmallSceneryFullTile | kSmallScenerySolid, 40); // not rotatable
        InstallSmall(2, 0, 16);                                           // a quarter item
        InstallWall(1, kWallFlagPrimary, 4);
        // A price of 6 makes this wall cost 60, which tells it apart from the plain wall at 30.
        InstallWall(2, kWallFlagPrimary, 2, 6, 9); // a sign
        SceneryToolStart();
    }
    // The defaults describe a request on level land at 112, so a test names just what it changes.
    // The tool writes lower, upper and sign on the fixture, where they can be read until the next
    // call.
    int32_t Tool(uint32_t flags, int kind, int item, int tx = 10, int ty = 10, int32_t z = 112, int position = 0,
                 int rotation = 0)
    {
        return SceneryToolPlace(T(tx), T(ty), z, flags, position, kind, item, rotation, 0x0203, &lower, &upper, &sign);
    }
    // -1 is no result the tests expect, so an upper of 0 in the height search shows that the tool
    // wrote it.
    int32_t lower = -1;
    int32_t upper = -1;
    uint8_t sign = 0;
};

TEST_F(SceneryToolTest, GhostsComeAndGo)
{
    EXPECT_NE(Tool(0, kSceneryKindSmall, 1), g_iMoneyFail);
    const std::vector<MapElement> ghosts = OfType(10, 10, MapElementType::SmallScenery);
    ASSERT_EQ(ghosts.size(), 1u);
    EXPECT_TRUE(ghosts[0].IsPreview());
    // The tool records which kinds of ghost it has put down; the removal below goes with this
    // record and must leave it at 0.
    EXPECT_EQ(g_SceneryTool.ghostFlags, kSceneryGhostSmall);
    EXPECT_EQ(sign, kScenerySignNone);
    SceneryToolRemoveGhosts();
    EXPECT_TRUE(OfType(10, 10, MapElementType::SmallScenery).empty());
    EXPECT_EQ(g_SceneryTool.ghostFlags, 0);
}

// A ghost is placed again and again while the pointer rests on a tile. If each call drew a new
// direction, the preview would spin, and the shared random state would move on with it.
TEST_F(SceneryToolTest, TheSameRequestKeepsItsRandomDirection)
{
    Tool(0, kSceneryKindSmall, 1);
    const uint8_t direction = g_SceneryTool.randomDirection;
    const uint32_t state = g_aRandomState[0];
    Tool(0, kSceneryKindSmall, 1);
    EXPECT_EQ(g_aRandomState[0], state);
    EXPECT_EQ(g_SceneryTool.randomDirection, direction);
    EXPECT_EQ(OfType(10, 10, MapElementType::SmallScenery)[0].GetDirection(), direction);
    // A change of tile makes it a new request, so the random state has to advance.
    Tool(0, kSceneryKindSmall, 1, 11);
    EXPECT_NE(g_aRandomState[0], state) << "another tile draws again";
}

TEST_F(SceneryToolTest, RealPlacementsLeaveNoGhostsAndCost)
{
    EXPECT_EQ(Tool(kSceneryToolApply, kSceneryKindSmall, 2, 10, 10, 112, 1), 50);
    const std::vector<MapElement> items = OfType(10, 10, MapElementType::SmallScenery);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items[0].IsPreview());
    EXPECT_EQ(SmallSceneryQuadrant(items[0]), 1);
}

TEST_F(SceneryToolTest, HeightSearchReportsTheGround)
{
    // A search returns a cost of 0 and gives its answer through upper.
    EXPECT_EQ(Tool(kSceneryToolHeightSearch, kSceneryKindWall, 1), 0);
    EXPECT_EQ(upper, 0) << "the surface lies at z / 8: the ground is tried first";
    EXPECT_TRUE(OfType(10, 10, MapElementType::Wall).empty()) << "the search's ghosts are gone";
}

TEST_F(SceneryToolTest, ASignWallOpensItsSignWindow)
{
    EXPECT_EQ(Tool(kSceneryToolApply, kSceneryKindWall, 2), 60);
    EXPECT_EQ(sign, kScenerySignOpened);
    // Uses position 1, a different edge from the sign's, so the two walls can stand on one tile.
    EXPECT_EQ(Tool(kSceneryToolApply, kSceneryKindWall, 1, 10, 10, 112, 1), 30);
    EXPECT_EQ(sign, kScenerySignNone);
}

TEST_F(SceneryToolTest, SignGhostsOpenNoWindowButAPlacedLargeSignDoes)
{
    // A single-piece sign with a price of 40, which gives the 400 expected below.
    InstallLarge(3, {{0, 0, 0, 32, 0xF000}}, 40, 10, 5);
    // Cleared first, so a value found later can come only from a placement in this test.
    g_pLastPlacedSign = nullptr;
    EXPECT_EQ(Tool(0, kSceneryKindWall, 2), 0);
    EXPECT_EQ(g_pLastPlacedSign, nullptr);
    EXPECT_EQ(Tool(0, kSceneryKindLarge, 3, 12, 12), 0);
    EXPECT_EQ(g_pLastPlacedSign, nullptr);
    EXPECT_EQ(sign, kScenerySignNone);
    // Same tile as the ghost before it: the ghost must make way, and its banner record with it,
    // before the real sign goes in.
    EXPECT_EQ(Tool(kSceneryToolApply, kSceneryKindLarge, 3, 12, 12), 400);
    EXPECT_EQ(sign, kScenerySignOpened);
    EXPECT_EQ(g_aBanners[0].objectSlot, 0) << "the ghost's banner record was given back and taken again";
}

TEST_F(SceneryToolTest, PathAdditionsNeedAPath)
{
    EXPECT_EQ(Tool(kSceneryToolApply, kSceneryKindPathAddition, 0), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextSceneryNoPath);
    // An unknown kind is turned down like a failed placement.
    EXPECT_EQ(Tool(0, 5, 0), g_iMoneyFail) << "no such kind";
}

TEST_F(SceneryToolTest, ScatterChargesOnlyThePlacedCopies)
{
    // A slope under the target, which a quarter item accepts, as it does not ask for flat land.
    Shape(10, 10, 14, 0x01);
    const int32_t cost = Tool(kSceneryToolApply | kSceneryToolScatter, kSceneryKindSmall, 2);
    ASSERT_NE(cost, g_iMoneyFail);
    int placed = 0;
    // Copies land on tiles around the target, so the count covers the map rather than one tile.
    for (int ty = 1; ty < 149; ++ty)
        for (int tx = 1; tx < 149; ++tx)
            placed += static_cast<int>(OfType(tx, ty, MapElementType::SmallScenery).size());
    EXPECT_GT(placed, 1);
    EXPECT_LE(placed, kSceneryScatterCount);
    // Copies that could not be placed add nothing to the price: 7 placed copies would cost 350,
    // however many were tried.
    EXPECT_EQ(cost, placed * 50);
}

// ---- Removal and repair ----------------------------------------------------------------------

class SceneryActionTest : public SceneryToolTest {
protected:
    void SetUp() override
    {
        SceneryToolTest::SetUp();
        // Fills the record with a pattern first, so that the zeros checked later must have been
        // written by the start call. The tool keeps the pointer: later picks and applies update
        // the record without being given it again.
        std::memset(&status, 0x55, sizeof status);
        SceneryRemoveToolStart(&status);
    }
    SceneryActionStatus status;
};

TEST_F(SceneryActionTest, StartResetsTheRecord)
{
    EXPECT_EQ(status.kind, kSceneryActionKindOk);
    EXPECT_EQ(status.result, 0);
    EXPECT_EQ(status.canAct, 0);
    EXPECT_EQ(status.cost, 0);
    EXPECT_STREQ(status.name, "?");
}

TEST_F(SceneryActionTest, PickQueryAndRemove)
{
    ASSERT_EQ(Tool(kSceneryToolApply, kSceneryKindSmall, 1), 50);
    MapElement* item = FindOfType(10, 10, MapElementType::SmallScenery);
    // The position lies inside the tile, not on its corner, as it would when it comes from a
    // pointer.
    SceneryRemoveToolPick(5, item, T(10) + 5, T(10) + 7);
    EXPECT_EQ(status.canAct, 1);
    EXPECT_EQ(status.cost, 20);
    EXPECT_EQ(g_PaintHighlight.count, 1);
    EXPECT_EQ(g_PaintHighlight.colour, 48u);
    // Works from the target that the pick stored. Afterwards the price moves to lastCost, and
    // canAct drops to 0 so that a second apply has nothing to act on.
    SceneryRemoveToolApply();
    EXPECT_EQ(status.lastCost, 20);
    EXPECT_EQ(status.canAct, 0);
    EXPECT_EQ(g_PaintHighlight.count, 0);
    EXPECT_TRUE(OfType(10, 10, MapElementType::SmallScenery).empty());
}

TEST_F(SceneryActionTest, AnItemRemovedMeanwhileReportsTheError)
{
    ASSERT_EQ(Tool(kSceneryToolApply, kSceneryKindWall, 1), 30);
    MapElement* wall = FindOfType(10, 10, MapElementType::Wall);
    SceneryRemoveToolPick(9, wall, T(10), T(10));
    ASSERT_EQ(status.canAct, 1);
    // The pause falls between pick and apply, so the pick still says yes and the failure comes
    // from the command itself.
    g_bGamePaused = 1;
    SceneryRemoveToolApply();
    EXPECT_EQ(status.kind, kSceneryActionKindFailed);
    EXPECT_EQ(status.result, kSceneryActionResultFailed);
    EXPECT_EQ(g_uErrorMessageId, kTextLandGamePaused);
    EXPECT_NE(FindOfType(10, 10, MapElementType::Wall), nullptr) << "the target stays";
    g_bGamePaused = 0;
}

TEST_F(SceneryActionTest, TouchingTheGroundClearsTheTarget)
{
    ASSERT_EQ(Tool(kSceneryToolApply, kSceneryKindSmall, 1), 50);
    SceneryRemoveToolPick(5, FindOfType(10, 10, MapElementType::SmallScenery), T(10), T(10));
    // Picking the surface is how a target is let go: the record and the highlight are both
    // cleared.
    SceneryRemoveToolPick(1, &Surface(10, 10), T(10), T(10));
    EXPECT_EQ(status.canAct, 0);
    EXPECT_EQ(g_PaintHighlight.count, 0);
}

TEST_F(SceneryActionTest, WithoutMoneyRemovalIsFree)
{
    ASSERT_EQ(Tool(kSceneryToolApply, kSceneryKindSmall, 1), 50);
    g_uParkFlags |= kParkFlagNoMoney;
    SceneryRemoveToolPick(5, FindOfType(10, 10, MapElementType::SmallScenery), T(10), T(10));
    EXPECT_EQ(status.canAct, 1);
    // A cost of 0 does not mean that nothing can be done; canAct alone answers that.
    EXPECT_EQ(status.cost, 0);
    g_uParkFlags &= ~kParkFlagNoMoney;
}

TEST_F(SceneryActionTest, RepairTakesOnlyBrokenAdditions)
{
    SceneryActionStatus repair;
    SceneryRepairToolStart(&repair);
    // The first pick has the right mode but a whole addition; the second follows a change to the
    // flags but uses another mode. Neither may give a target.
    MapElement* path = PutPath(10, 10, 14, 0x0F, 1);
    SceneryRepairToolPick(kSceneryToolModePathAddition, path, T(10), T(10));
    EXPECT_EQ(repair.canAct, 0) << "an unbroken addition";
    path->flags |= 0x20;
    SceneryRepairToolPick(4, path, T(10), T(10));
    EXPECT_EQ(repair.canAct, 0) << "not the addition's mode";
    EXPECT_EQ(g_PaintHighlight.count, 0);
}

TEST_F(SceneryActionTest, RepairFindsTheBrokenFlagOfThePath)
{
    SceneryActionStatus repair;
    SceneryRepairToolStart(&repair);
    std::memset(g_aPathObjects, 0, sizeof g_aPathObjects);
    std::memset(g_aPathAdditionObjects, 0, sizeof g_aPathAdditionObjects);
    // The element numbers its additions from 1, so an addition of 1 in the path refers to entry 0
    // of this table.
    g_aPathObjects[0] = {true, 3600, 40000, 40109, kPathObjectSupportBoxes, 0, 1};
    g_aPathAdditionObjects[0] = {true, 3700, 42000, 0, 1, 150, 255}; // a bench
    struct Case {
        const char* what;
        uint8_t flags;   // element byte 1 bits beyond the quarters
        uint8_t byte5;   // bits 0-3 the addition; bit 5 means nothing here
        bool target;
    };
    // The broken state lives in the element's flags byte. The second case sets the same-looking
    // bit 5 in the addition byte, which has to be ignored; the third shows that an addition alone
    // is no target.
    const Case cases[] = {
        {"broken", kPathFlagAdditionBroken, 1, true},
        {"bit 5 of the addition byte is not the broken flag", 0, 1 | 0x20, false},
        {"whole", 0, 1, false},
    };
    for (const Case& c : cases) {
        MapElement* path = PutPath(10, 10, 14, 0x05, 1);
        // Adds to the flags rather than replacing them, as the byte also carries the path's
        // quarters and the last-of-tile mark.
        path->flags = static_cast<uint8_t>(path->flags | c.flags);
        path->data[1] = c.byte5;
        SceneryRepairToolPick(kSceneryToolModePathAddition, path, T(10), T(10));
        EXPECT_EQ(repair.canAct, c.target ? 1 : 0) << c.what;
        EXPECT_EQ(g_PaintHighlight.count, c.target ? 1 : 0) << c.what;
        if (c.target) {
            EXPECT_EQ(repair.kind, kSceneryActionKindOk) << c.what;
            SceneryRepairToolApply();
            // The path is looked up again, so the check reads the element on the map as the repair
            // left it.
            EXPECT_EQ(FindOfType(10, 10, MapElementType::Footpath)->flags & kPathFlagAdditionBroken, 0) << c.what;
        }
        // Drops the target before the path is removed; otherwise the tool and the highlight would
        // still refer to an element that is gone.
        SceneryRepairToolClear();
        MapElementRemove(FindOfType(10, 10, MapElementType::Footpath));
    }
    // These tables are global, so the made-up objects are wiped before another test can use them.
    std::memset(g_aPathObjects, 0, sizeof g_aPathObjects);
    std::memset(g_aPathAdditionObjects, 0, sizeof g_aPathAdditionObjects);
}

TEST_F(SceneryActionTest, RemovingAnItemAlreadyGoneReportsTheCommandsFailure)
{
    ASSERT_EQ(Tool(kSceneryToolApply, kSceneryKindSmall, 1), 50);
    MapElement* item = FindOfType(10, 10, MapElementType::SmallScenery);
    SceneryRemoveToolPick(5, item, T(10), T(10));
    ASSERT_EQ(status.canAct, 1);
    // Taken straight from the map, behind the tool's back, so the tool still holds its old target
    // and canAct is still 1.
    MapElementRemove(item); // another action took it meanwhile
    // Zeroed so that an error left by an earlier command cannot pass for this one's.
    g_uErrorMessageId = 0;
    SceneryRemoveToolApply();
    EXPECT_EQ(status.kind, kSceneryActionKindFailed);
    EXPECT_EQ(status.result, kSceneryActionResultFailed);
    EXPECT_EQ(status.canAct, 0);
    EXPECT_STRNE(status.errorText, "");
    EXPECT_EQ(g_PaintHighlight.count, 0) << "no highlight on an element that is gone";
}

} // namespace
